// The standings rows: their pictures, painting, hovered columns and clicks on numbers and names.
#include "screens/competitions/widgets/filaclasificacion.h"

#include <cstdio>

#include "app/enlacewidgets.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/pasoscomunes.h"

namespace {

// Holds the default row backgrounds and also the trend icons: PonerFila reads the icons from here
// directly, so the Italian row, whose backgrounds live elsewhere, still takes its icons from this
// folder.
constexpr const char* kFilaClasifCarpeta = "Graficos\\comps\\clasificacion primera division\\";
constexpr uint32_t kFilaClasifColorPosicion = 0x003470;
constexpr uint32_t kFilaClasifColorPuntos = 0x6E0000;
// The country ids are compared with a club's m_nPais when a click is resolved. Painting and
// hovering go by the class of the row instead.
constexpr int kFilaClasifPaisInglaterra = 30;
constexpr int kFilaClasifPaisGales = 45;
constexpr int kFilaClasifPaisItalia = 36;
constexpr int kFilaClasifOpcionItalia = 6;

}  // namespace

// ---- column tables ------------------------------------------------------------------

const CFilaClasificacion::CColumnas& CFilaClasificacion::ColumnasEstandar()
{
    // In these tables an index i of `sobre` stands for column i - 1, while `texto` has the points
    // inserted at index 1. The gap between 150 and 173 in `sobre` is the points column, which
    // neither lights up nor answers clicks. The table is a function static, so the reference
    // handed out stays valid.
    static const CColumnas c = {
        {{50, 144}, {148, 168}, {173, 189}, {195, 211}, {216, 232}, {238, 254}, {255, 281}, {277, 303}},
        {{50, 150}, {173, 195}, {195, 216}, {216, 238}, {238, 260}, {260, 282}, {282, 298}},
        false};
    return c;
}

const CFilaClasificacion::CColumnas& CFilaClasificacion::ColumnasItalia()
{
    // The columns after the name sit a few pixels further right than in the standard table, and
    // `media` is true, so PaintWindow adds the average from 310, where the last hover range ends.
    static const CColumnas c = {
        {{56, 150}, {152, 172}, {177, 193}, {199, 215}, {222, 238}, {244, 260}, {261, 287}, {283, 309}},
        {{56, 154}, {177, 199}, {199, 222}, {222, 244}, {244, 266}, {266, 288}, {288, 310}},
        true};
    return c;
}

const CFilaClasificacion::CColumnas& CFilaClasificacion::ColumnasInglesa()
{
    // The points are still at index 1 of `texto` but are drawn at the far right, from 279. That
    // lets the played range start at 150, straight after the name, with no gap.
    static const CColumnas c = {
        {{50, 144}, {279, 301}, {150, 166}, {173, 189}, {195, 211}, {216, 232}, {233, 259}, {255, 281}},
        {{50, 150}, {150, 173}, {173, 195}, {195, 216}, {216, 238}, {238, 260}, {260, 282}},
        false};
    return c;
}

const CFilaClasificacion::CColumnas& CFilaClasificacion::Columnas() const
{
    return ColumnasEstandar();
}

const CFilaClasificacion::CColumnas& CFilaClasificacionInglesa::Columnas() const
{
    return ColumnasInglesa();
}

const CFilaClasificacion::CColumnas& CFilaClasificacionItalia::Columnas() const
{
    return ColumnasItalia();
}

const char* CFilaClasificacion::CarpetaFondo() const
{
    return kFilaClasifCarpeta;
}

const char* CFilaClasificacion::PrefijoFondo() const
{
    return "linea2";
}

const char* CFilaClasificacionItalia::CarpetaFondo() const
{
    // Crear joins this folder to the prefix directly, so the trailing separator is needed.
    return "Graficos\\lineas\\";
}

const char* CFilaClasificacionItalia::PrefijoFondo() const
{
    return "linea08";
}

void CFilaClasificacion::RangosClic(const CEquipo* equipo, int rangos[7][2]) const
{
    // The Italian ranges need an Italian club and option 6 at zero. A null club or missing options
    // falls back to the standard ranges.
    const bool italia = equipo && equipo->m_nPais == kFilaClasifPaisItalia && CContextoJuego::m_pOpciones &&
                        CContextoJuego::m_pOpciones->GetOpcion(kFilaClasifOpcionItalia) == 0;
    const CColumnas& c = italia ? ColumnasItalia() : ColumnasEstandar();
    for (int i = 0; i < 7; ++i) {
        // Only the two edges are copied out, so the caller's array does not depend on the table
        // chosen.
        rangos[i][0] = c.sobre[i][0];
        rangos[i][1] = c.sobre[i][1];
    }
}

void CFilaClasificacionInglesa::RangosClic(const CEquipo* equipo, int rangos[7][2]) const
{
    // An English or Welsh club takes the fixed ranges that the hover also uses; a null club or one
    // from another country goes on to the ranges worked out from the width.
    if (equipo && (equipo->m_nPais == kFilaClasifPaisInglaterra || equipo->m_nPais == kFilaClasifPaisGales)) {
        const CColumnas& c = ColumnasInglesa();
        for (int i = 0; i < 7; ++i) {
            rangos[i][0] = c.sobre[i][0];
            rangos[i][1] = c.sobre[i][1];
        }
        return;
    }
    // Counted back from the row's width.
    const int w = Width() - 2;
    // Distances from the right edge to the column borders. Neighbouring ranges share a border, so
    // there is no gap between them: with w = 340 the name takes 50 to 126, played 126 to 166, won
    // 166 to 191 and goals against 266 to 302.
    static const int kBordes[8] = {214, 174, 149, 124, 99, 74, 38, 0};
    rangos[0][0] = 50;
    rangos[0][1] = w - kBordes[0];
    for (int i = 1; i < 7; ++i) {
        rangos[i][0] = w - kBordes[i - 1];
        rangos[i][1] = w - kBordes[i];
    }
}

// ---- creation and data ------------------------------------------------------------------

bool CFilaClasificacion::Crear(CRORIridow* padre, CRectangulo& rc, uint32_t posicion, int tipo)
{
    // The size is read before the rectangle grows, because m_rcDibujo needs the caller's measures.
    // For 330 by 18 the window asked for is 332 by 20 and the drawn rectangle is (1, 1, 331, 19),
    // cut to the client area.
    const int ancho = rc.Width();
    const int alto = rc.Height();
    rc = CRectangulo(rc.left - 1, rc.top - 1, rc.right + 1, rc.bottom + 1);
    // On failure no picture is loaded, but the caller's rectangle has already been enlarged.
    if (!CGFXControl::Create(padre, rc, "", 0x800, 0))
        return false;
    const char* parte = tipo == 1 ? "up" : tipo == 2 ? "down" : "center";
    char ruta[256];
    // The folder and prefix come from virtual methods, so a derived row changes its pictures
    // without its own Crear. A standard first row loads linea2_up_off.bmp.
    std::snprintf(ruta, sizeof(ruta), "%s%s_%s_off.bmp", CarpetaFondo(), PrefijoFondo(), parte);
    m_apagada.Create(ruta, 0, -1, GFXGetDepth());
    std::snprintf(ruta, sizeof(ruta), "%s%s_%s_Alpha.bmp", CarpetaFondo(), PrefijoFondo(), parte);
    m_apagadaMascara.CreateAlpha(ruta);
    // The lit picture uses the same alpha file as the unlit one, so both must have the same
    // outline.
    m_encendidaMascara.CreateAlpha(ruta);
    std::snprintf(ruta, sizeof(ruta), "%s%s_%s_on.bmp", CarpetaFondo(), PrefijoFondo(), parte);
    m_encendida.Create(ruta, 0, -1, GFXGetDepth());
    SetImage(&m_apagada, SiHay(m_apagadaMascara), 0, 0, 50, 0);
    SetImage(&m_encendida, SiHay(m_encendidaMascara), 1, 0, 50, 0);
    m_rcDibujo = CRectangulo(1, 1, ancho + 1, alto + 1).Interseccion(CliRect());
    m_nPosicion = posicion;
    return true;
}

void CFilaClasificacion::PonerFila(const CDatosFilaClasificacion& fila)
{
    // The whole line is copied, so the caller's structure may go away after the call.
    m_fila = fila;
    static const char* const kIconos[3] = {"ico_sube", "ico_igual", "ico_baja"};
    // The value is unsigned, so this one test keeps the index inside kIconos.
    if (fila.m_nTendencia < 3) {
        char ruta[256];
        std::snprintf(ruta, sizeof(ruta), "%s%s.bmp", kFilaClasifCarpeta, kIconos[fila.m_nTendencia]);
        // The old icon and its mask are released before each is loaded again, since a row is
        // refilled during its life.
        m_tendencia.Destroy();
        m_tendencia.Create(ruta, 0, -1, GFXGetDepth());
        std::snprintf(ruta, sizeof(ruta), "%s%s_alpha.bmp", kFilaClasifCarpeta, kIconos[fila.m_nTendencia]);
        m_tendenciaMascara.Destroy();
        m_tendenciaMascara.CreateAlpha(ruta);
    }
    Invalidate(false);
}

int CFilaClasificacion::Valor(EColumnaFila c) const
{
    switch (c) {
    case kColumnaJugados: return m_fila.m_nJugados;
    case kColumnaGanados: return m_fila.m_nGanados;
    case kColumnaEmpatados: return m_fila.m_nEmpatados;
    case kColumnaPerdidos: return m_fila.m_nPerdidos;
    case kColumnaGolesFavor: return m_fila.m_nGolesFavor;
    case kColumnaGolesContra: return m_fila.m_nGolesContra;
    // The name and kColumnaNinguna have no figure and give 0, which a click treats as nothing to
    // show.
    default: return 0;
    }
}

EColumnaFila CFilaClasificacion::ColumnaClic(int x) const
{
    int rangos[7][2];
    // The club is looked up at each call because the ranges depend on its country; an id without a
    // club passes null, which the RangosClic variants accept.
    RangosClic(ClubPorId(m_fila.m_nEquipo), rangos);
    // Ranges include the left edge and exclude the right, so a shared border belongs to one
    // column. With the standard table, x = 195 falls in index 2 and gives 1, kColumnaGanados; x =
    // 160 lies in the points gap and gives kColumnaNinguna.
    for (int i = 0; i < 7; ++i)
        if (x >= rangos[i][0] && x < rangos[i][1])
            return static_cast<EColumnaFila>(i - 1);
    return kColumnaNinguna;
}

EColumnaFila CFilaClasificacion::ColumnaSobre(int x) const
{
    // Uses the table of the row's class, the same one PaintWindow draws from, so the lit column
    // matches the drawn figures whatever the club's country.
    const CColumnas& c = Columnas();
    for (int i = 0; i < 7; ++i)
        if (x >= c.sobre[i][0] && x < c.sobre[i][1])
            return static_cast<EColumnaFila>(i - 1);
    return kColumnaNinguna;
}

// ---- pointer ------------------------------------------------------------------------------

void CFilaClasificacion::GFXEvMouseMove(const CPunto& pt, uint32_t teclas)
{
    // The position is kept only while this handler runs. A repaint made inside it can light a
    // column; one that comes later finds (-1, -1) and lights none.
    m_ptRaton = pt;
    CGFXButtonControl::GFXEvMouseMove(pt, teclas);
    Invalidate(true);
    m_ptRaton = CPunto(-1, -1);
}

void CFilaClasificacion::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    // Set before the base handler so that a repaint made by it already knows the column under the
    // pointer.
    m_ptRaton = pt;
    CGFXButtonControl::GFXEvMouseIn(pt, teclas);
    m_ptRaton = CPunto(-1, -1);
}

void CFilaClasificacion::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    // The button's own handling runs first, even for a row with no page or no club, where the rest
    // is skipped.
    CGFXButtonControl::GFXEvMouseLDown(pt, teclas);
    if (!m_pPagina)
        return;
    CEquipo* equipo = ClubPorId(m_fila.m_nEquipo);
    if (!equipo)
        return;
    // The column tables count from the drawn rectangle, not from the window, which starts a pixel
    // earlier on each axis.
    const int x = pt.x - m_rcDibujo.left;
    const int y = pt.y - m_rcDibujo.top;
    // The top and bottom two pixels do not count, as in PaintWindow: with a height of 18, y from 2
    // to 15 is accepted.
    if (!IsPointerOver() || y < 2 || y >= m_rcDibujo.Height() - 2)
        return;
    // The name is handled apart because Valor gives 0 for it. A figure of zero opens no
    // statistics.
    const EColumnaFila c = ColumnaClic(x);
    if (c == kColumnaNombre)
        ClicNombre(equipo);
    else if (c != kColumnaNinguna && Valor(c) > 0)
        m_pPagina->Estadisticas(m_fila.m_nEquipo, c);
}

void CFilaClasificacion::ClicNombre(CEquipo* equipo)
{
    if (!EnlaceWidgets().m_pMuestraEquipo)
        return;
    // The callback gets the grandparent window as its parent when there is one, else the row's own
    // parent.
    CRORIridow* abuelo = GetParent() ? GetParent()->GetParent() : nullptr;
    const int id = EnlaceWidgets().m_pMuestraEquipo(abuelo ? abuelo : GetParent(), equipo);
    // A result of zero or less means that no player was chosen, and the row's screen stays open.
    if (id <= 0 || !CContextoJuego::m_pListaJugadores)
        return;
    CJugador* jugador = CContextoJuego::m_pListaJugadores->GetJugador(static_cast<uint32_t>(id));
    if (!jugador)
        return;
    // A reference to the shared request, not a copy. It is filled completely before EndModal,
    // since the result code carries no player.
    CPeticionFichaJugador& peticion = PeticionFichaJugador();
    peticion.m_pJugador = jugador;
    peticion.m_nPagina = 6;
    peticion.m_bOtroClub = 1;
    peticion.m_bTraspaso = 0;
    peticion.m_bTercero = 0;
    // The loop to end is the screen's: the first dialog or main window above the row.
    if (CRORIridow* pantalla = GetAncestorOfKind(GFX_WK_DIALOGO, GFX_WK_PRINCIPAL))
        pantalla->EndModal(kResultadoFichaJugador);
}

// ---- painting ------------------------------------------------------------------------------

void CFilaClasificacion::PaintWindow(CGFXDrawContext& dc)
{
    // Worked out before the base class paints, from the position the pointer handlers left.
    const int x = m_ptRaton.x - m_rcDibujo.left;
    const int y = m_ptRaton.y - m_rcDibujo.top;
    // The test on x rejects the (-1, -1) that marks an unknown position, even while the pointer is
    // over the row.
    const bool dentro = IsPointerOver() && m_ptRaton.x >= 0 && y >= 2 && y < m_rcDibujo.Height() - 2;
    const EColumnaFila sobre = dentro ? ColumnaSobre(x) : kColumnaNinguna;
    // The background goes first; the texts and the icon are drawn over it.
    CGFXButtonControl::PaintWindow(dc);

    const CColumnas& c = Columnas();
    const int dx = m_rcDibujo.left;
    const int dy = m_rcDibujo.top;
    // Moves a column of the table to window coordinates, with a fixed text height of 18.
    auto rect = [&](int i) { return CRectangulo(c.texto[i][0] + dx, dy, c.texto[i][1] + dx, 18 + dy); };
    // Keeps just the left and right bits of the window style. The name adds the left bit for its
    // own text and then puts the row's alignment back for the numbers.
    const int alineacion = static_cast<int>(GetStyle()) & (GFX_TXT_IZQUIERDA | GFX_TXT_DERECHA);
    dc.SetFont("helcb11");
    char texto[16];

    dc.SetTextFlags(alineacion);
    std::snprintf(texto, sizeof(texto), "%u", m_nPosicion);
    dc.SetColorFG(CColor(kFilaClasifColorPosicion));
    dc.Text(CRectangulo(8 + dx, dy, 24 + dx, 18 + dy), texto);

    // With no club for the id the name stays blank, but the figures are still drawn.
    if (CEquipo* equipo = ClubPorId(m_fila.m_nEquipo)) {
        // The hover white wins over the colour of a human-managed club, which wins over black.
        const CColor color = sobre == kColumnaNombre ? CColor(255, 255, 255)
                             : equipo->EsHumano()   ? CColor(kColorNombreHumano)
                                                    : CColor(0, 0, 0);
        dc.SetColorFG(color);
        dc.SetTextFlags(alineacion | GFX_TXT_IZQUIERDA);
        dc.Text(rect(0), equipo->GetNombreCorto());
        dc.SetTextFlags(alineacion);
    }

    std::snprintf(texto, sizeof(texto), "%u", static_cast<unsigned>(m_fila.m_nPuntos));
    dc.SetColorFG(CColor(kFilaClasifColorPuntos));
    dc.Text(rect(1), texto);
    for (int i = 0; i < 6; ++i) {
        // Columns 0 to 5 use the rectangles 2 to 7, past the name and the points: goals for is
        // column 4 and rectangle 6.
        const EColumnaFila col = static_cast<EColumnaFila>(i);
        std::snprintf(texto, sizeof(texto), "%u", static_cast<unsigned>(Valor(col)));
        const CColor color = sobre == col                  ? CColor(255, 255, 255)
                             : col == kColumnaGolesFavor ? CColor(kColorNombreHumano)
                                                         : CColor(0, 0, 0);
        dc.SetColorFG(color);
        dc.Text(rect(2 + i), texto);
    }
    if (c.media) {
        std::snprintf(texto, sizeof(texto), "%d", static_cast<int>(m_fila.m_nMedia));
        dc.SetColorFG(CColor(0, 0, 0));
        dc.Text(CRectangulo(310 + dx, dy, 329 + dx, 18 + dy), texto);
    }
    // Empty until PonerFila has loaded an icon. It sits between the position, which ends at 24,
    // and the name, which starts at 50 or later.
    if (!m_tendencia.IsEmpty()) {
        if (!m_tendenciaMascara.IsEmpty())
            dc.DrawMix(m_tendencia, m_tendenciaMascara, 25 + dx, 2 + dy);
        else
            dc.DrawBitmap(m_tendencia, 25 + dx, 2 + dy);
    }
}

// ---- framed box and caption ------------------------------------------------------------------

void CVentanaMarco::PaintWindow(CGFXDrawContext& dc)
{
    // Filled before framing, or the fill would cover the border.
    dc.FillRect(CliRect(), GetColorBG());
    dc.Frame(CliRect(), GetColorFG());
}
