// The advanced tactics screen: page tabs, the zone selection and trail, the ball-following preview,
// the plays, the markers' presses and drops, the tactic buttons, the information bar.
#include "screens/club/squad/klbwintacticasav.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/flujos.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "core/tactica.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/squad/selectorroles.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwintacticasav.h"

namespace {

using KTA = KLBWinTacticasAv;

// The handlers for tabs, tactics, arrows and plays get their index by subtracting the block's
// first id from the control's id, so the ids of a block must stay contiguous. Those handlers check
// the index again before they use it. Markers are recognised by a cast instead. The row of zeros
// closes the table.
const GFXW_MSGMAP_ENTRY kMapaTacticasAv[] = {
    GFXW_CLICKS(KTA::kIdPestana, KTA::kIdPestana + 6, KTA::OnPestana),
    GFXW_CLICKS(KTA::kIdTactica, KTA::kIdTactica + 4, KTA::OnTactica),
    GFXW_CLICKS(KTA::kIdFlecha, KTA::kIdFlecha + 11, KTA::OnFlecha),
    GFXW_CLICK(KTA::kIdNombres, KTA::OnNombres),
    {17, KTA::kIdBalon, KTA::kIdBalon, GFXW_HANDLER(KTA::OnArrastreBalon)},
    {7, KTA::kIdTablero, KTA::kIdTablero, GFXW_HANDLER(KTA::OnPulsarTablero)},
    {9, KTA::kIdTablero, KTA::kIdTablero, GFXW_HANDLER(KTA::OnSegundaPulsacion)},
    {7, KTA::kIdAtaque, KTA::kIdAtaque + 11, GFXW_HANDLER(KTA::OnPulsarMarcador)},
    {7, KTA::kIdDefensa, KTA::kIdDefensa + 11, GFXW_HANDLER(KTA::OnPulsarMarcador)},
    {17, KTA::kIdAtaque, KTA::kIdAtaque + 11, GFXW_HANDLER(KTA::OnArrastreMarcador)},
    {17, KTA::kIdDefensa, KTA::kIdDefensa + 11, GFXW_HANDLER(KTA::OnArrastreMarcador)},
    {18, KTA::kIdAtaque, KTA::kIdAtaque + 11, GFXW_HANDLER(KTA::OnSoltarMarcador)},
    {18, KTA::kIdDefensa, KTA::kIdDefensa + 11, GFXW_HANDLER(KTA::OnSoltarMarcador)},
    GFXW_CLICKS(KTA::kIdJugada, KTA::kIdJugada + 7, KTA::OnJugada),
    {0, 0, 0, nullptr},
};

// Left reference of each page tab. The button itself starts 2 pixels to the left of it and the
// captions 40 and 46 pixels to the left, so moving a tab here moves its texts with it.
constexpr int kXPestanas[KTA::kNumPestanas] = {34, 137, 237, 337, 444, 544};
// Top left corner of each tactic button, one row every 20 pixels, each further left than the one
// above it.
constexpr int kPosTacticas[KTA::kNumTacticas][2] = {{51, 495}, {39, 515}, {23, 535}, {0, 555}};

}  // namespace

const GFXW_MSGMAP KLBWinTacticasAv::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaTacticasAv};

// ---- the information bar and the widgets ---------------------------------------------------------

void DibujarDatosJugadorTactica(CGFXDrawContext& dc, const CJugador* j, int pagina, int x, int y)
{
    // The layout is written in coordinates relative to (x, y), so the same figures serve the bar,
    // drawn at (0, 0), and the player popup, drawn at (24, 16).
    auto rc = [&](int x0, int y0, int x1, int y1) { return CRectangulo(x + x0, y + y0, x + x1, y + y1); };
    dc.SetFont("helneb9");
    // The heads in dark blue on the bar's light picture, as its values are dark; over a darker
    // heading bar (the row's player popup draws them on its plain row) in the colour that reads there.
    dc.SetColorFG(dc.ColorLegible(rc(8, 3, 380, 16), CColor(0, 30, 80)));
    using namespace tx_MIXED;
    dc.Text(rc(8, 3, 35, 16), TX_NUMERO, GFX_TXT_LLENO);
    dc.Text(rc(53, 3, 140, 16), TX_JUGADOR, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // Six columns of 21 pixels that touch each other: the first runs from 166 to 187, where the
    // second starts. Heads and figures share this table, so they stay aligned.
    static const int kXColumnas[6] = {166, 187, 208, 229, 250, 271};
    // One row per page, in the same order as the rows of valores below. The third page has five
    // skills, and its null head pairs with the -1 there, so the sixth column stays blank.
    const char* cabeceras[3][6] = {{TX_VE, TX_RE, TX_AG, TX_CA, TX_EF, TX_MO},
                                   {TX_PO, TX_ENT, TX_PA, TX_RG, TX_RM, TX_TI},
                                   {TX_GOLESPENALTY, TX_FIZQ, TX_FDER, TX_CIZQ, TX_CDER, nullptr}};
    // A page number out of range shows the first page. This has to come before both tables are
    // indexed.
    if (pagina < 0 || pagina >= 3)
        pagina = 0;
    for (int k = 0; k < 6; ++k)
        if (cabeceras[pagina][k])
            dc.Text(rc(kXColumnas[k], 3, kXColumnas[k] + 21, 16), cabeceras[pagina][k], GFX_TXT_LLENO);
    // Each head over the figure drawn below it: the energy left of the skills, the average after them.
    dc.Text(rc(144, 3, 167, 16), TX_EN, GFX_TXT_LLENO);
    dc.Text(rc(294, 3, 316, 16), TX_ME, GFX_TXT_LLENO);
    dc.Text(rc(346, 3, 380, 16), TX_DEM, GFX_TXT_LLENO);
    // With no player chosen yet the heads remain and the figures are left out.
    if (!j)
        return;
    // Each figure in its colour where it reads on the row beneath (the popup's lit row is darker
    // than the bar's), else in black or white.
    auto numero = [&](int valor, CColor color, int x0, int x1) {
        DibujarNumero(dc, valor, dc.ColorLegible(rc(x0, 22, x1, 33), color), rc(x0, 22, x1, 33));
    };
    dc.SetFont("helneb10");
    numero(j->m_nDorsal, CColor(0, 52, 112), 8, 35);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(rc(53, 22, 140, 33), j->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helneb10");
    numero(j->m_nForma2, CColor(110, 0, 0), 144, 167);
    // The order must match the heads above. A negative entry means no figure in that column, while
    // a zero is drawn as a real value.
    const int valores[3][6] = {
        {j->m_nVelocidad, j->m_nResistencia, j->m_nAgresividad, j->m_nCalidad, j->m_nForma, j->GetMedia()},
        {j->m_nPortero, j->m_nEntrada, j->m_nPase, j->m_nRegate, j->m_nRemate, j->m_nTiro},
        {j->m_nPenaltis, j->m_nFaltaIzq, j->m_nFaltaDer, j->m_nCornerIzq, j->m_nCornerDer, -1}};
    for (int k = 0; k < 6; ++k)
        if (valores[pagina][k] >= 0)
            numero(valores[pagina][k], CColor(0, 0, 0), kXColumnas[k], kXColumnas[k] + 21);
    // The average is cut to a whole number, not rounded: a sum of 303 shows 75. It is drawn on
    // each of the three pages, like the energy and the position.
    numero(j->SumaBasicas() / 4, CColor(0, 27, 132), 294, 316);
    dc.SetColorFG(CColor(0, 0, 0));
    // A position code of 4 or more uses the first name, which keeps the index inside the four
    // expected codes.
    dc.Text(rc(346, 22, 380, 33), TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0], GFX_TXT_LLENO);
}

// Works without its picture too: Init leaves m_pFondo null when the picture is too narrow, and a
// plain ground is filled instead. The player and the page are read at each paint, so whoever
// changes them has to invalidate the bar.
void CBarraDatosJugador::PaintWindow(CGFXDrawContext& dc)
{
    if (m_pFondo && !m_pFondo->IsEmpty())
        DibujarSiHay(dc, m_pFondo, m_pFondoAlfa, 0, 0);
    else
        dc.FillRect(CliRect(), CColor(200, 210, 225));
    DibujarDatosJugadorTactica(dc, m_pJugador, m_nPagina, 0, 0);
}

// The base class handles the change first, and then the page is copied to the bar, which knows
// nothing of the strip and has to be repainted from here.
void CPestanasBarraTactica::AplicarPestana(bool refrescar)
{
    CPestanas::AplicarPestana(refrescar);
    if (m_pBarra) {
        m_pBarra->m_nPagina = GetPestana();
        m_pBarra->Invalidate();
    }
}

// The picture follows the check state, slot 2 when pressed and slot 0 when not, with a flat colour
// if that picture is missing. The pointer's highlight goes on last so that it lies over either
// one.
void CBotonPaginaTactica::PaintWindow(CGFXDrawContext& dc)
{
    const int estado = GetCheck() ? 2 : 0;
    if (GetImage(estado))
        DibujarSiHay(dc, GetImage(estado), GetImageMask(estado), 0, 0);
    else
        dc.FillRect(CliRect(), GetCheck() ? CColor(240, 200, 60) : CColor(60, 90, 140));
    if (IsPointerOver())
        DibujarSiHay(dc, m_pEncima, m_pEncimaAlfa, 0, 0);
}

// ---- the row's player popup ------------------------------------------------------------------

namespace {

// The two buttons end the popup with different results, which is how OnFlecha tells a request for
// the roles from a plain close.
const GFXW_MSGMAP_ENTRY kMapaVentanaJugador[] = {
    GFXW_CLICK(CVentanaJugadorTactica::kIdIndicador, CVentanaJugadorTactica::OnIndicador),
    GFXW_CLICK(CVentanaJugadorTactica::kIdCerrar, CVentanaJugadorTactica::OnCerrar),
    {0, 0, 0, nullptr},
};

// The popup's rows: the heading line on the plain bar, the values on the lit one below it.
constexpr int kXFilasVentana = 24, kYFilasVentana = 18, kAltoFilaVentana = 17;

}  // namespace

const GFXW_MSGMAP CVentanaJugadorTactica::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaVentanaJugador};

// The popup copies no page number: its painting asks the strip for the current tab, so a repaint
// is enough here.
void CVentanaJugadorTactica::CPestanasVentana::AplicarPestana(bool refrescar)
{
    CPestanas::AplicarPestana(refrescar);
    if (m_pVentana)
        m_pVentana->Invalidate();
}

CVentanaJugadorTactica::~CVentanaJugadorTactica()
{
    CerrarControles(m_Pestanas, m_Indicador, m_Cerrar);
    Close();
}

// Opens the popup against the right side of the row's arrow, reaching kSobreFlecha above it and
// kBajoFlecha below it. Returns 0 without a player or if the window can't be created, and the
// caller must not run it then. The player and the team are kept as plain pointers, so both must
// outlive the popup or be checked with PuedeRefrescar before a refresh.
int CVentanaJugadorTactica::Crear(CRORIridow* padre, const CRectangulo& flecha, CJugador* jugador, const CEquipo* equipo)
{
    if (!jugador)
        return 0;
    const int r = Create(padre,
                         CRectangulo(flecha.right, flecha.top - kSobreFlecha, flecha.right + kAncho,
                                     flecha.bottom + kBajoFlecha),
                         "", 0, 0,
                         CColor::Ninguno(), CColor(255, 255, 255));
    if (!r)
        return 0;
    m_pJugador = jugador;
    m_pEquipo = equipo;
    const int prof = GFXGetDepth();
    m_Fila.Create("Graficos\\botones\\Barras\\barra_3.bmp", 0, -1, prof);
    m_FilaResaltada.Create("Graficos\\botones\\Barras\\barra_4.bmp", 0, -1, prof);
    m_FilaAlfa.CreateAlpha("Graficos\\botones\\Barras\\barra_3alpha.bmp");
    CargarConMascara(m_Linea, m_LineaAlfa, "graficos\\tacticas_avanzadas\\linea2");
    CargarConMascara(m_FlechaIzq, m_FlechaIzqAlfa, "graficos\\tacticas_avanzadas\\flechaizq");
    m_Pestanas.m_pVentana = this;
    m_Pestanas.Crear(this, 200, 1);
    m_Indicador.Crear(this, CPunto(520, 30), 0x800, kIdIndicador);
    m_Indicador.PonerNivel(jugador->GetAdaptacionTactica(equipo));
    m_Cerrar.Create(this, CRectangulo(1, 20, 1 + 22, 20 + 14), "", 0x800, kIdCerrar);
    if (!m_FlechaIzq.IsEmpty())
        m_Cerrar.SetImage(&m_FlechaIzq, SiHay(m_FlechaIzqAlfa), 0);
    SetOpenMode(6);
    return r;
}

// The control's id is the modal result; OnFlecha compares against it to open the roles popup.
void CVentanaJugadorTactica::OnIndicador(CRORIridow*) { EndModal(static_cast<int>(kIdIndicador)); }

// Zero differs from the indicator's result, so OnFlecha stops after this window.
void CVentanaJugadorTactica::OnCerrar(CRORIridow*) { EndModal(0); }

// Looks the player up by id and also compares the pointer: the team must still hold this very
// object, not another one with the same id. Refrescar uses both pointers without checking them, so
// it depends on this answer.
bool CVentanaJugadorTactica::PuedeRefrescar() const
{
    return m_pJugador && m_pEquipo && m_pEquipo->BuscarJugador(m_pJugador->m_nId) == m_pJugador;
}

void CVentanaJugadorTactica::Refrescar()
{
    m_Indicador.PonerNivel(m_pJugador->GetAdaptacionTactica(m_pEquipo));
    Invalidate();
}

void CVentanaJugadorTactica::PaintWindow(CGFXDrawContext& dc)
{
    // The heading row spans 18 to 35 and the values row 35 to 54, two pixels taller. These
    // rectangles place the pictures and serve as the ground when a picture is missing.
    const CRectangulo cabecera(kXFilasVentana, kYFilasVentana, kAncho - 6, kYFilasVentana + kAltoFilaVentana);
    const CRectangulo valores(kXFilasVentana, cabecera.bottom, kAncho - 6, cabecera.bottom + kAltoFilaVentana + 2);
    if (!m_Fila.IsEmpty())
        DibujarSiHay(dc, &m_Fila, SiHay(m_FilaAlfa), cabecera.left, cabecera.top);
    else
        dc.FillRect(cabecera, CColor(30, 50, 110));
    if (!m_FilaResaltada.IsEmpty())
        DibujarSiHay(dc, &m_FilaResaltada, SiHay(m_FilaAlfa), valores.left, valores.top);
    else
        dc.FillRect(valores, CColor(200, 210, 225));
    if (!m_Linea.IsEmpty())
        DibujarSiHay(dc, &m_Linea, SiHay(m_LineaAlfa), cabecera.left, cabecera.bottom - 1);
    // The heading line in the plain bar, the values in the lit one (which starts 19 pixels lower).
    DibujarDatosJugadorTactica(dc, m_pJugador, m_Pestanas.GetPestana(), kXFilasVentana, kYFilasVentana - 2);
    // How well he suits his place follows every change made meanwhile.
    if (m_pJugador)
        m_Indicador.PonerNivel(m_pJugador->GetAdaptacionTactica(m_pEquipo));
}

// ---- the screen --------------------------------------------------------------------------------

KLBWinTacticasAv::KLBWinTacticasAv() = default;

// The timer and the play go first, so no step can run on controls that are being closed. The
// markers and the ball are children of the board and are closed before the call that takes the
// board itself.
KLBWinTacticasAv::~KLBWinTacticasAv()
{
    KillTimer(kTimerJugada);
    m_pJugada.reset();
    CerrarControles(m_aTacticas, m_PestanasBarra, m_Barra, m_Nombres, m_RotuloNombres, m_Balon);
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aAtaque[k].Close();
        m_aDefensa[k].Close();
        m_aFlechas[k].Close();
        m_aNombresFila[k].Close();
        m_aDorsales[k].Close();
    }
    CerrarControles(m_CapaRecorridos, m_aZonas, m_Tablero, m_Jugadas, m_aRotulos, m_aPestanas);
    Close();
}

// Builds the whole screen and returns the result of creating the dialog. The team goes into
// m_Estado before the markers are created, because they receive a pointer to that shared state.
// The last steps clear the selection and show the first page, which is what enables the markers
// and loads their positions.
int KLBWinTacticasAv::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    // Without a team the dialog may exist but has no controls, which is why handlers such as
    // OnTactica and OnFlecha check GetEquipo again.
    if (!creado || !equipo)
        return creado;
    m_Estado.m_pEquipo = equipo;
    Titulo().PonerTexto(tx_klbwintacticasav::TX_TACTICASAVA);
    const bool virtualComp = OpcionActiva(OPCION_AMISTOSO);
    m_pszAyuda = virtualComp ? "ayuda\\tacticas_avanzadas.competicion.virtual.htm" : "ayuda\\tacticas_avanzadas.htm";
    // During a match the header shows both sides with this team's marked; otherwise the team's own.
    m_Cabeceras.Crear(this, equipo, !m_CabeceraPartido.Crear(this, equipo));
    const int prof = GFXGetDepth();
    const CColor blanco(255, 255, 255);

    // The page tabs and their captions.
    CargarConMascara(m_Encima, m_EncimaAlfa, "graficos\\tacticas_avanzadas\\botsign_mouse");
    // The picture files count from 1 and the tabs from 0: tab 0 loads botsign1_on, botsign1_off
    // and botsign1_alpha.
    for (int t = 0; t < kNumPestanas; ++t) {
        char ruta[80];
        std::snprintf(ruta, sizeof ruta, "graficos\\tacticas_avanzadas\\botsign%d_on.bmp", t + 1);
        m_aPestOn[t].Create(ruta, 0, -1, prof);
        std::snprintf(ruta, sizeof ruta, "graficos\\tacticas_avanzadas\\botsign%d_off.bmp", t + 1);
        m_aPestOff[t].Create(ruta, 0, -1, prof);
        std::snprintf(ruta, sizeof ruta, "graficos\\tacticas_avanzadas\\botsign%d_alpha.bmp", t + 1);
        m_aPestAlfa[t].CreateAlpha(ruta);
        const int x = kXPestanas[t];
        CBotonPaginaTactica& p = m_aPestanas[t];
        p.Create(this, CRectangulo(x - 2, 73, x - 2 + 36, 73 + 40), "", 0x800, kIdPestana + static_cast<uint32_t>(t));
        PonerImagenesBoton(p, m_aPestOff[t], SiHay(m_aPestAlfa[t]), m_aPestOn[t], SiHay(m_aPestAlfa[t]));
        p.m_pEncima = SiHay(m_Encima);
        p.m_pEncimaAlfa = SiHay(m_EncimaAlfa);
        m_aRotulos[t][0].Create(this, CRectangulo(x - 40, 115, x - 40 + 120, 130), tx_klbwintacticasav::TX_TACTICAS_A[t],
                                0x800, 0, blanco);
        m_aRotulos[t][0].SetFont("helneb9", false);
        // The second caption line is optional; a null or empty text leaves that label uncreated.
        const char* segunda = tx_klbwintacticasav::TX_TACTICAS_B[t];
        if (segunda && *segunda) {
            m_aRotulos[t][1].Create(this, CRectangulo(x - 46, 130, x - 46 + 132, 145), segunda, 0x800, 0, blanco);
            m_aRotulos[t][1].SetFont("helneb9", false);
        }
    }
    // The plays' list over tab 5.
    m_Jugadas.CrearConArea(this, CRectangulo(542, 73, 574, 111), "", CRectangulo(542, 108, 662, 127));
    // The play's number is carried in the option's id, from which OnJugada takes it back.
    for (int n = 0; n < CJugadaSimulada::kNumJugadas; ++n)
        m_Jugadas.AnadirOpcion(static_cast<int>(kIdJugada) + n, tx_klbwintacticasav::TX_JUGADAS[n], static_cast<uintptr_t>(n), 0);

    // The rows of the eleven.
    CargarConMascara(m_FleFila, m_FleFilaAlfa, "graficos\\tacticas_avanzadas\\botfle_on");
    // Index k ties together the row, its arrow and both markers: each looks up the player with
    // shirt number k + 1. Rows are 25 pixels apart, so the first is at 162 and the eleventh at
    // 412. A number nobody wears leaves an empty row with its arrow disabled.
    for (int k = 0; k < kNumHuecos; ++k) {
        const int y = 162 + 25 * k;
        CJugador* j = equipo->BuscarJugadorPorDorsal(k + 1);
        char dorsal[8] = "";
        if (j)
            std::snprintf(dorsal, sizeof dorsal, "%u", static_cast<unsigned>(j->m_nDorsal));
        m_aDorsales[k].Create(this, CRectangulo(3, y, 33, y + 16), dorsal, 0x800, 0, blanco);
        m_aDorsales[k].SetFont("helneb9", false);
        m_aNombresFila[k].Crear(this, CRectangulo(30, y, 150, y + 16), j ? j->GetNombre() : "", 0, 0, blanco);
        m_aNombresFila[k].SetJugador(j);
        m_aNombresFila[k].SetFont("helneb9", false);
        // The arrow opens the player's popup; a slot without a player has none to open.
        m_aFlechas[k].Create(this, CRectangulo(153, y, 153 + 28, y + 16), "", 0x800, kIdFlecha + static_cast<uint32_t>(k));
        if (!m_FleFila.IsEmpty())
            m_aFlechas[k].SetImage(&m_FleFila, SiHay(m_FleFilaAlfa), 0);
        if (!j)
            m_aFlechas[k].Enable(false, false);
    }

    // The board, its cells, the markers and the ball.
    m_Tablero.Create(this, CRectangulo(202, 172, 202 + CTableroTactico::kAncho, 172 + CTableroTactico::kAlto), "", 0,
                     kIdTablero);
    for (int i = 0; i < 4; ++i) {
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "graficos\\tacticas_avanzadas\\esquina_%01u.bmp", static_cast<unsigned>(i + 1));
        m_aEsquinas[i].Create(ruta, 0, -1, prof);
        std::snprintf(ruta, sizeof ruta, "graficos\\tacticas_avanzadas\\esquina_%01u_alpha.bmp", static_cast<unsigned>(i + 1));
        m_aEsquinasAlfa[i].CreateAlpha(ruta);
    }
    for (int z = 0; z < CZonaTactica::kNumZonas; ++z) {
        m_aZonas[z].Crear(&m_Tablero, z);
        // The cells share one set of four corner pictures, owned by the screen. If the first
        // failed to load, every cell gets null in place of the set.
        m_aZonas[z].m_pEsquinas = m_aEsquinas[0].IsEmpty() ? nullptr : m_aEsquinas;
        m_aZonas[z].m_pEsquinasAlfa = m_aEsquinasAlfa;
    }
    // The paths go over the cells, under the markers.
    m_CapaRecorridos.m_pPantalla = this;
    m_CapaRecorridos.Create(&m_Tablero, CRectangulo(0, 0, CTableroTactico::kAncho, CTableroTactico::kAlto), "", 0, 0);
    CargarOnOffConMascara(m_FlechaOn, m_FlechaOff, m_FlechaAlfa, "Graficos\\botones\\Flechas2\\flecha_gran");
    m_BolaOff.Create("Graficos\\botones\\Flechas2\\bola_gran2_off.bmp", 0, -1, prof);
    m_BolaOn.Create("Graficos\\botones\\Flechas2\\bola_gran2_on.bmp", 0, -1, prof);
    m_BolaAlfa.CreateAlpha("Graficos\\botones\\Flechas2\\bola_gran_alpha.bmp");
    for (int k = 0; k < kNumHuecos; ++k) {
        CJugador* j = equipo->BuscarJugadorPorDorsal(k + 1);
        // Describes the two markers of a slot so that one loop can build both: the defence one
        // uses the ball pictures, the attack one the arrow pictures. Both belong to the same
        // player and the same slot k.
        struct {
            CMarcadorTablero* m;
            CMarcadorTablero::Conjunto c;
            uint32_t id;
            CGFXSurface *off, *on, *alfa;
        } marcadores[] = {{&m_aDefensa[k], CMarcadorTablero::kDefensa, kIdDefensa, &m_BolaOff, &m_BolaOn, &m_BolaAlfa},
                          {&m_aAtaque[k], CMarcadorTablero::kAtaque, kIdAtaque, &m_FlechaOff, &m_FlechaOn, &m_FlechaAlfa}};
        for (auto& d : marcadores) {
            d.m->Crear(&m_Tablero, &m_Estado, j, k, d.c, d.id + static_cast<uint32_t>(k));
            if (!d.off->IsEmpty())
                d.m->SetImage(d.off, SiHay(*d.alfa), 0);
            if (!d.on->IsEmpty())
                d.m->SetImage(d.on, SiHay(*d.alfa), 2);
            // A slot without a player keeps its markers disabled. MostrarPagina repeats this test,
            // since it enables markers again at each page change.
            if (!j)
                d.m->Enable(false, false);
        }
    }
    CargarConMascara(m_BalonImg, m_BalonAlfa, "graficos\\tacticas_avanzadas\\BALON");
    m_Balon.Create(&m_Tablero, CRectangulo(200, 100, 200 + CBalonTactico::kAncho, 100 + CBalonTactico::kAlto), "", 0x800,
                   kIdBalon);
    if (!m_BalonImg.IsEmpty())
        m_Balon.SetImage(&m_BalonImg, SiHay(m_BalonAlfa), 0);

    // The names box, the information bar and its strip, the tactic buttons.
    CargarConMascara(m_Casilla, m_CasillaAlfa, "graficos\\tacticas_avanzadas\\crunom");
    m_Nombres.Crear(this, CRectangulo(100, 455, 121, 474), "", 0x800, kIdNombres);
    if (!m_Casilla.IsEmpty())
        m_Nombres.SetImage(&m_Casilla, SiHay(m_CasillaAlfa), 2);
    m_RotuloNombres.Create(this, CRectangulo(0, 458, 90, 472), tx_MIXED::TX_MOSTRARNOMBRES, 0x800, 0, blanco);
    m_RotuloNombres.SetFont("Micro8", false);
    m_BarraFondo.Create("Graficos\\botones\\Barras\\barra_1.bmp", 0, -1, prof);
    m_BarraAlfa.CreateAlpha("Graficos\\botones\\Barras\\barra_alpha.bmp");
    // A picture narrower than the bar's figures (the sample world's) leaves a plain ground.
    const bool fondoAncho = m_BarraFondo.Width() >= 380;
    // The figures reach x = 380, so the picture must be at least that wide. One of 400 pixels is
    // used at its own width, while one of 300 is dropped and the bar becomes 390 wide with a
    // filled ground.
    const int anchoBarra = fondoAncho ? m_BarraFondo.Width() : 390;
    m_Barra.m_pFondo = fondoAncho ? &m_BarraFondo : nullptr;
    m_Barra.m_pFondoAlfa = SiHay(m_BarraAlfa);
    m_Barra.Create(this, CRectangulo(224, 467, 224 + anchoBarra, 467 + 36), "", 0, 0);
    m_PestanasBarra.m_pBarra = &m_Barra;
    m_PestanasBarra.Crear(this, 390, 456);
    for (int i = 0; i < kNumTacticas; ++i) {
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "graficos\\tacticas_avanzadas\\bon%d", i + 1);
        CargarConMascara(m_aBon[i], m_aBonAlfa[i], ruta);
        // A team can hold fewer tactics than there are buttons. The spare buttons get no name and
        // are disabled.
        const CTactica* t = i < equipo->m_aTacticas.GetNum() ? &equipo->m_aTacticas[i] : nullptr;
        const int x = kPosTacticas[i][0], y = kPosTacticas[i][1];
        CBotonOpcion& b = m_aTacticas[i];
        b.Crear(this, CRectangulo(x, y, x + 145, y + 19), t ? t->m_szNombre : "", 0x800,
                kIdTactica + static_cast<uint32_t>(i), CColor(0, 0, 0));
        b.SetFont("helneb9", false);
        if (!m_aBon[i].IsEmpty()) {
            b.SetImage(&m_aBon[i], SiHay(m_aBonAlfa[i]), 0);
            b.SetImage(&m_aBon[i], SiHay(m_aBonAlfa[i]), 2);
        }
        b.SetCheck(static_cast<uint32_t>(i) == equipo->m_nTactica ? 1 : 0, false);
        if (!t)
            b.Enable(false, false);
    }

    // The order matters: the reset disables the ball and clears the marks, and then the first page
    // enables the markers and loads their positions.
    ReiniciarZonas();
    m_aPestanas[0].SetCheck(1, false);
    MostrarPagina(0);
    return creado;
}

// Returns the board to its resting state: no cell selected or lit, no trail, no ball, no
// highlighted marker and no play. It also unlocks the markers that a play had locked. The markers'
// positions are not reloaded here, so a caller that needs them back has to load them itself, as
// OnPestana does through MostrarPagina.
void KLBWinTacticasAv::ReiniciarZonas()
{
    // This flag in the shared state means there is a path to draw, from the second cell on.
    // m_bRecorridoActivo is set with the first cell already, so the two are cleared together but
    // not set together.
    m_Estado.m_bRecorrido = false;
    for (CZonaTactica& z : m_aZonas) {
        z.m_bMarcada = z.m_bIluminada = false;
        z.Invalidate();
    }
    m_Estado.m_nZona = CEstadoTablero::kSinZona;
    m_bRecorridoActivo = false;
    m_nRecorrido = 0;
    m_Balon.Enable(false);
    for (int k = 0; k < kNumHuecos; ++k)
        for (CMarcadorTablero* m : {&m_aAtaque[k], &m_aDefensa[k]}) {
            m->m_bResaltado = false;
            m->m_bArrastrable = true;
        }
    KillTimer(kTimerJugada);
    m_pJugada.reset();
    m_Tablero.Invalidate();
}

// Loads the positions used while no cell is selected; MarcadoresAZona is its counterpart for a
// selected one.
void KLBWinTacticasAv::CargarMarcadores()
{
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aAtaque[k].Cargar();
        m_aDefensa[k].Cargar();
    }
}

void KLBWinTacticasAv::MarcadoresAZona(int zona)
{
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aAtaque[k].MostrarZona(zona);
        m_aDefensa[k].MostrarZona(zona);
    }
}

// The limits hold for the marker's top left corner, so its size is taken off the board's. With a
// board 400 wide and a marker 20 wide, the corner may go up to 380 and the right edge stops at
// 400.
void KLBWinTacticasAv::ActualizarArrastres()
{
    const CRectangulo rc(0, 0, m_Tablero.Width() - CMarcadorTablero::kAncho, m_Tablero.Height() - CMarcadorTablero::kAlto);
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aAtaque[k].m_rcArrastre = rc;
        m_aDefensa[k].m_rcArrastre = rc;
    }
}

// Takes the ball's top left corner, not its centre, so callers subtract about half its size first.
// It also enables the ball, which ReiniciarZonas had disabled.
void KLBWinTacticasAv::PonerBalon(int x, int y)
{
    m_Balon.Enable(true);
    m_Balon.Colocar(x, y);
}

// Pages 0 to 2 choose which markers take part: both sets, attack alone or defence alone. Page 3
// changes neither the enabled markers nor m_nModo, so the ball preview works with the set chosen
// before. Pages 4 and 5 just repaint the markers.
void KLBWinTacticasAv::MostrarPagina(int pestana)
{
    const bool nombres = m_Nombres.GetCheck() != 0;
    auto activar = [&](bool ataque, bool defensa) {
        for (int k = 0; k < kNumHuecos; ++k) {
            const bool hay = m_aAtaque[k].GetJugador() != nullptr;
            m_aAtaque[k].Enable(ataque && hay);
            m_aDefensa[k].Enable(defensa && hay);
            m_aAtaque[k].MostrarNombre(nombres && ataque && hay);
            // When both sets are shown, only the attack marker carries the name, so a player isn't
            // named twice on the board. OnNombres keeps the same rule.
            m_aDefensa[k].MostrarNombre(nombres && defensa && hay && !ataque);
        }
        CargarMarcadores();
    };
    switch (pestana) {
    case 0: activar(true, true); m_Estado.m_nModo = 0; break;
    case 1: activar(true, false); m_Estado.m_nModo = 1; break;
    case 2: activar(false, true); m_Estado.m_nModo = 2; break;
    // The ball starts in the middle of the board, and the markers move at once to match it instead
    // of waiting for the first drag.
    case 3: {
        const CPunto centro(m_Tablero.Width() / 2 - 5, m_Tablero.Height() / 2 - 4);
        PonerBalon(centro.x, centro.y);
        SeguirBalon(CZonaTactica::ZonaEn(centro), centro);
        break;
    }
    default: break;
    }
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aAtaque[k].Invalidate();
        m_aDefensa[k].Invalidate();
    }
}

// The six tabs form two groups. Tabs 0 to 2 behave as radio buttons, and pressing one also lifts 3
// to 5. Tabs 3 to 5 switch on and off, at most one at a time, and leave the first group alone. For
// example, with 1 and 3 down, pressing 4 lifts 3 and keeps 1; pressing 4 again lifts it and shows
// page 1 once more.
void KLBWinTacticasAv::OnPestana(CRORIridow* control)
{
    const int t = static_cast<int>(control->GetId() - kIdPestana);
    if (t < 0 || t >= kNumPestanas)
        return;
    ReiniciarZonas();
    // The old check state has to be read before SetCheck changes it: a tab of the second group
    // that is already down is being switched off.
    const bool marcada = t < 3 || !m_aPestanas[t].GetCheck();
    m_aPestanas[t].SetCheck(marcada ? 1 : 0);
    if (marcada) {
        // The pressed tab stays alone in its group.
        for (int o = t < 3 ? 0 : 3; o < kNumPestanas; ++o)
            if (o != t)
                m_aPestanas[o].SetCheck(0);
        MostrarPagina(t);
    } else {
        // With the second group's tab lifted, the page of the first group is shown again, which
        // reloads the positions the ball preview may have changed.
        for (int o = 0; o < 3; ++o)
            if (m_aPestanas[o].GetCheck())
                MostrarPagina(o);
    }
    ActualizarArrastres();
}

// Switches the team to another tactic at once, with no confirmation step, and leaves the chosen
// button alone checked. The markers are reloaded because their positions belong to the tactic in
// use; any selection, trail or play ends.
void KLBWinTacticasAv::OnTactica(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kIdTactica);
    // The index has to fit both the team's tactics and the row of buttons, as either count may be
    // the smaller.
    if (!GetEquipo() || i < 0 || i >= GetEquipo()->m_aTacticas.GetNum() || i >= kNumTacticas)
        return;
    GetEquipo()->m_nTactica = static_cast<uint32_t>(i);
    for (int o = 0; o < kNumTacticas; ++o)
        m_aTacticas[o].SetCheck(o == i ? 1 : 0);
    CargarMarcadores();
    ReiniciarZonas();
}

// Runs a popup to its end and closes it on both ways out. On true, resultado holds the modal
// result if the caller asked for it. On false, the screen's own modal run has already been told to
// end and resultado is untouched, so the caller should return without doing more.
bool KLBWinTacticasAv::EjecutarVentana(CGFXDialog& ventana, int* resultado, const std::function<bool()>& puedeRefrescar,
                                       const std::function<void()>& refrescar)
{
    int codigo = 0;
    for (;;) {
        try {
            codigo = ventana.RunModal();
            break;
        } catch (const CGFXException& e) {
            const int c = e.GetCode();
            // The popup runs again only if the code asks for a repeat and both the screen and the
            // popup say their data still holds. An empty puedeRefrescar counts as no; testing it
            // first matters because calling an empty std::function throws. The screen is refreshed
            // before the popup over it.
            if (c == kFlujoOnlineRepetir && PuedeRefrescar() && puedeRefrescar && puedeRefrescar()) {
                Refrescar();
                if (refrescar)
                    refrescar();
                continue;
            }
            // Any other code, or a refused repeat, ends the screen as well: the popup is closed
            // first, and the translated code is passed on as the screen's result.
            ventana.Close();
            EndModal(CodigoCapturado(c));
            return false;
        }
    }
    ventana.Close();
    if (resultado)
        *resultado = codigo;
    return true;
}

// Reloads what a repeated run may have changed. The selected cell survives, so the markers go back
// to that cell's positions, or to the general ones if none is selected.
void KLBWinTacticasAv::Refrescar()
{
    if (m_Estado.m_nZona != CEstadoTablero::kSinZona)
        MarcadoresAZona(m_Estado.m_nZona);
    else
        CargarMarcadores();
    m_Barra.Invalidate();
    for (CBarraEmergente& n : m_aNombresFila)
        n.Invalidate();
    m_Tablero.Invalidate();
}

// Opens the row's player popup and, if it ended through the indicator, the roles popup for the
// same player. The player is taken from the attack marker, which shares the row's index.
void KLBWinTacticasAv::OnFlecha(CRORIridow* control)
{
    const int k = static_cast<int>(control->GetId() - kIdFlecha);
    if (!GetEquipo() || k < 0 || k >= kNumHuecos)
        return;
    CJugador* jugador = m_aAtaque[k].GetJugador();
    if (!jugador)
        return;
    int resultado = 0;
    {
        // The inner block destroys the first popup, with its controls and pictures, before the
        // roles popup is created.
        CVentanaJugadorTactica ventana;
        CRectangulo flecha = m_aFlechas[k].GetRect();
        // A popup that couldn't be created is not run. Either failure leaves the handler, since
        // after a failed run the screen itself is ending.
        if (!ventana.Crear(this, flecha, jugador, GetEquipo()) ||
            !EjecutarVentana(
                ventana, &resultado, [&] { return ventana.PuedeRefrescar(); }, [&] { ventana.Refrescar(); }))
            return;
    }
    if (resultado != static_cast<int>(CVentanaJugadorTactica::kIdIndicador))
        return;
    // The indicator asks for the roles popup: the role chosen there is stored at once.
    CSelectorRoles roles;
    // The roles popup reads its player's figures as it paints: it can always run again.
    if (roles.Crear(this, CPunto(220, 140), jugador) &&
        EjecutarVentana(
            roles, nullptr, [] { return true; }, [&] { roles.Invalidate(); })) {
        // The role may have changed, so the two places that show this player's data are repainted.
        m_Barra.Invalidate();
        m_aNombresFila[k].Invalidate();
    }
}

// Flips the box itself and then applies the naming rule to the markers that are enabled now.
// MostrarPagina reads the box again on a page change, so the choice carries over.
void KLBWinTacticasAv::OnNombres(CRORIridow*)
{
    m_Nombres.SetCheck(m_Nombres.GetCheck() ? 0 : 1);
    m_Estado.m_bNombres = m_Nombres.GetCheck() != 0;
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aAtaque[k].MostrarNombre(m_Estado.m_bNombres && m_aAtaque[k].IsEnabled());
        m_aDefensa[k].MostrarNombre(m_Estado.m_bNombres && m_aDefensa[k].IsEnabled() && !m_aAtaque[k].IsEnabled());
    }
}

void KLBWinTacticasAv::OnArrastreBalon(CRORIridow*)
{
    // The inverse of the offset used to place the ball: with its corner at (100, 50), the followed
    // point is (106, 55).
    const CPunto centro(m_Balon.GetRect().left + 6, m_Balon.GetRect().top + 5);
    SeguirBalon(CZonaTactica::ZonaEn(centro), centro);
}

// Selects a cell, or clears the selection if it is pressed again. The cell number is used directly
// as an index, so it must be a valid one. A selected cell gets the ball at its centre and the
// markers at the positions kept for it; clearing brings back the general positions.
void KLBWinTacticasAv::SeleccionarZona(int zona)
{
    if (zona == m_Estado.m_nZona) {
        m_aZonas[zona].m_bMarcada = false;
        m_aZonas[zona].Invalidate();
        m_Estado.m_nZona = CEstadoTablero::kSinZona;
        m_Balon.Enable(false);
        CargarMarcadores();
        return;
    }
    for (CZonaTactica& z : m_aZonas) {
        const bool esta = z.m_nZona == zona;
        if (z.m_bMarcada != esta) {
            z.m_bMarcada = esta;
            z.Invalidate();
        }
    }
    const CPunto c = m_aZonas[zona].Centro();
    PonerBalon(c.x - 6, c.y - 5);
    m_Estado.m_nZona = zona;
    MarcadoresAZona(zona);
}

// Builds the trail of cells whose paths are drawn. A neighbour of the last cell extends it; a cell
// that isn't one starts a new trail from there. The markers are placed for the first cell and stay
// there while the trail grows, so m_nZona keeps that first cell too.
void KLBWinTacticasAv::PulsarRecorrido(int zona)
{
    const bool vecina = m_bRecorridoActivo && m_nRecorrido > 0 &&
                        CZonaTactica::SonVecinas(m_anRecorrido[m_nRecorrido - 1], zona);
    if (!vecina) {
        ReiniciarZonas();
        m_bRecorridoActivo = true;
        m_anRecorrido[0] = zona;
        m_nRecorrido = 1;
        MarcadoresAZona(zona);
        m_Estado.m_nZona = zona;
        m_aZonas[zona].m_bIluminada = true;
        m_aZonas[zona].Invalidate();
        return;
    }
    // A full trail drops its oldest cell to make room, which keeps the write below inside the
    // array.
    if (m_nRecorrido == kMaxRecorrido) {
        const int vieja = m_anRecorrido[0];
        for (int i = 1; i < kMaxRecorrido; ++i)
            m_anRecorrido[i - 1] = m_anRecorrido[i];
        --m_nRecorrido;
        // A cell can appear more than once. If the limit were four and the trail 4, 5, 4, 8,
        // dropping the first 4 must leave cell 4 lit, because it is still the third step. The same
        // goes for a dropped cell that is the one being added now.
        bool sigue = false;
        for (int i = 0; i < m_nRecorrido; ++i)
            sigue = sigue || m_anRecorrido[i] == vieja;
        if (!sigue && vieja != zona) {
            m_aZonas[vieja].m_bIluminada = false;
            m_aZonas[vieja].Invalidate();
        }
    }
    m_anRecorrido[m_nRecorrido++] = zona;
    m_aZonas[zona].m_bIluminada = true;
    m_aZonas[zona].Invalidate();
    // From the second cell on there is a path, so drawing is turned on and the board is repainted.
    m_Estado.m_bRecorrido = true;
    m_Tablero.Invalidate();
}

// Sends a press on the board to whichever tab of the second group is down: the ball preview with
// tab 3, the trail with tab 4, and otherwise the selection of a cell.
void KLBWinTacticasAv::OnPulsarTablero(CRORIridow*)
{
    // A press ends a play, even one that has run out, because the object is kept after its last
    // step. The reset also makes the markers draggable again before the press is handled.
    if (m_pJugada)
        ReiniciarZonas();
    const CPunto pt = m_Tablero.m_ptPulsacion;
    const int zona = CZonaTactica::ZonaEn(pt);
    if (m_aPestanas[3].GetCheck()) {
        for (CZonaTactica& z : m_aZonas)
            if (z.m_bMarcada) {
                z.m_bMarcada = false;
                z.Invalidate();
            }
        // The ball is centred on the pressed point, and the markers follow that same point.
        PonerBalon(pt.x - 6, pt.y - 5);
        SeguirBalon(zona, pt);
    } else if (m_aPestanas[4].GetCheck()) {
        PulsarRecorrido(zona);
    } else {
        SeleccionarZona(zona);
    }
}

// Copies the selected cell's positions to the cell pressed here and then selects it. If there is
// no cell to copy from, the point lies outside the cells or the target is already marked, it
// counts as an ordinary press.
void KLBWinTacticasAv::OnSegundaPulsacion(CRORIridow* control)
{
    const CPunto pt = m_Tablero.m_ptPulsacion;
    // ZonaEn gives a cell number to index with, so whether the point really lies within a cell is
    // tested separately.
    bool sobreZona = false;
    for (int z = 0; z < CZonaTactica::kNumZonas; ++z)
        sobreZona = sobreZona || CZonaTactica::Rectangulo(z).Contiene(pt);
    const int nueva = CZonaTactica::ZonaEn(pt);
    const int origen = m_Estado.m_nZona;
    if (origen >= CZonaTactica::kNumZonas || !sobreZona || m_aZonas[nueva].m_bMarcada) {
        OnPulsarTablero(control);
        return;
    }
    // The selected zone's positions of every shown marker become the new zone's.
    for (int k = 0; k < kNumHuecos; ++k)
        for (CMarcadorTablero* m : {&m_aAtaque[k], &m_aDefensa[k]}) {
            CEntradaTactica* e = m->Entrada();
            // Disabled markers are skipped: on the attack page the defence positions of the target
            // cell stay as they were.
            if (!m->IsEnabled() || !e)
                continue;
            // An entry holds four position arrays, 0 and 1 for attack, 2 and 3 for defence. A
            // defence marker thus copies element origen to element nueva in arrays 2 and 3,
            // overwriting what was there.
            const int base = m->GetConjunto() == CMarcadorTablero::kAtaque ? 0 : 2;
            for (int a = base; a < base + 2; ++a)
                CTactica::ArrayEntrada(*e, a)[nueva] = CTactica::ArrayEntrada(*e, a)[origen];
        }
    m_aZonas[origen].Invalidate();
    m_aZonas[nueva].Invalidate();
    SeleccionarZona(nueva);
}

// Highlights both markers of the pressed slot, attack and defence, and clears the others,
// repainting only those that change. The bar then shows that player.
void KLBWinTacticasAv::OnPulsarMarcador(CRORIridow* control)
{
    auto* pulsado = dynamic_cast<CMarcadorTablero*>(control);
    if (!pulsado)
        return;
    for (int k = 0; k < kNumHuecos; ++k)
        for (CMarcadorTablero* m : {&m_aAtaque[k], &m_aDefensa[k]}) {
            const bool resaltar = k == pulsado->GetHueco();
            if (m->m_bResaltado != resaltar) {
                m->m_bResaltado = resaltar;
                m->Invalidate();
            }
        }
    m_Barra.m_pJugador = pulsado->GetJugador();
    m_Barra.Invalidate();
}

// Dragging just repaints the marker; its place is stored once, when it is dropped.
void KLBWinTacticasAv::OnArrastreMarcador(CRORIridow* control) { control->Invalidate(); }

void KLBWinTacticasAv::OnSoltarMarcador(CRORIridow* control)
{
    if (auto* m = dynamic_cast<CMarcadorTablero*>(control))
        m->Guardar(m->GetRect());
}

// Starts a simulated play. The reset must come before the play is created and before the markers
// are locked, because it deletes the current play, stops the timer and unlocks the markers.
void KLBWinTacticasAv::OnJugada(CRORIridow* control)
{
    const int n = static_cast<int>(control->GetId() - kIdJugada);
    if (n < 0 || n >= CJugadaSimulada::kNumJugadas)
        return;
    m_aPestanas[3].SetCheck(0);
    m_aPestanas[4].SetCheck(0);
    ReiniciarZonas();
    m_pJugada.reset(NuevoObjeto<CJugadaSimulada>(n));
    const CPunto p = m_pJugada->GetBalon();
    PonerBalon(p.x - 5, p.y - 4);
    SetTimer(kTimerJugada, kPeriodoJugada_ms);
    // Each step of the play moves the markers, so they can't be dragged meanwhile. ReiniciarZonas
    // lifts this lock.
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aAtaque[k].m_bArrastrable = false;
        m_aDefensa[k].m_bArrastrable = false;
    }
}

// One timer step: moves the play on, puts the ball there and lets the markers follow. At the end
// only the timer stops; the play object stays, so the last picture remains and the markers stay
// locked until the next reset.
void KLBWinTacticasAv::PasoJugada()
{
    if (!m_pJugada)
        return;
    if (!m_pJugada->Avanzar()) {
        KillTimer(kTimerJugada);
        return;
    }
    const CPunto p = m_pJugada->GetBalon();
    m_Balon.Colocar(p.x - 5, p.y - 4);
    SeguirBalon(CZonaTactica::ZonaEn(p), p);
}

void KLBWinTacticasAv::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerJugada) {
        CKlbGFXDialog::GFXEvTimer(id, cuenta);
        return;
    }
    // Not while a window runs over the screen.
    if (CRORIridow::modalWindow && CRORIridow::modalWindow != this)
        return;
    PasoJugada();
}

// Shares a total weight of 1 between the ball's cell and the neighbours it leans towards, so that
// the markers glide instead of jumping from cell to cell. An invalid cell leaves each weight at
// zero. The notes below follow one case: cells 80 by 60 in a regular grid, the ball's cell centred
// at (100, 100) and the ball at (120, 115).
void KLBWinTacticasAv::PesosSeguimiento(int zona, const CPunto& balon, float pesos[CZonaTactica::kNumZonas])
{
    for (int z = 0; z < CZonaTactica::kNumZonas; ++z)
        pesos[z] = 0.0f;
    if (zona < 0 || zona >= CZonaTactica::kNumZonas)
        return;
    auto centro = [](int z) {
        const CRectangulo rc = CZonaTactica::Rectangulo(z);
        return CPunto(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
    };
    const CRectangulo rcZona = CZonaTactica::Rectangulo(zona);
    const CPunto c = centro(zona);
    uint8_t vecinas[CZonaTactica::kNumVecinas];
    CZonaTactica::GetVecinas(zona, vecinas);
    // Empty neighbour slots keep false here, so the later loops that test aporta need no check for
    // kSinVecina.
    bool aporta[CZonaTactica::kNumVecinas] = {};
    bool hayFila = false, hayOtra = false;
    for (int i = 0; i < CZonaTactica::kNumVecinas; ++i) {
        if (vecinas[i] == CZonaTactica::kSinVecina)
            continue;
        const CPunto n = centro(vecinas[i]);
        if (n.y == c.y) {
            // In the same row a neighbour counts if the ball has moved towards it. The right one,
            // at x = 180, is 60 from the ball against 80 from the centre and counts; the left one,
            // at x = 20, is 100 away and doesn't. With the ball right on the centre neither does.
            aporta[i] = std::abs(n.x - balon.x) < std::abs(c.x - n.x);
            hayFila = hayFila || aporta[i];
            continue;
        }
        bool excluida = false;
        for (int j = 0; j < CZonaTactica::kNumVecinas; ++j) {
            if (j == i || vecinas[j] == CZonaTactica::kSinVecina)
                continue;
            const CPunto m = centro(vecinas[j]);
            // In the other rows a neighbour drops out when another one in its row is closer to it
            // than the ball is, measured across. Below, the cell at x = 20 is 100 from the ball
            // but 80 from the cell at x = 100, so it is out; those at 100 and 180 stay.
            excluida = excluida || (m.y == n.y && std::abs(n.x - m.x) < std::abs(n.x - balon.x));
        }
        // It must also lie on the side the ball leans to: the row below, at y = 160, is 45 from
        // the ball against 60 from the centre, while the row above, at y = 40, is 75 away.
        aporta[i] = !excluida && std::abs(n.y - balon.y) < std::abs(n.y - c.y);
        hayOtra = hayOtra || aporta[i];
    }
    // The share kept along each axis, 1 at the centre and 0.5 at the edge. In the example both
    // come to 0.75: 20 of 40 across and 15 of 30 down.
    float wx = 1.0f - static_cast<float>(std::abs(balon.x - c.x)) / static_cast<float>(rcZona.Width() / 2) * 0.5f;
    float wy = 1.0f - static_cast<float>(std::abs(balon.y - c.y)) / static_cast<float>(rcZona.Height() / 2) * 0.5f;
    if (!hayFila)
        wx = 1.0f;
    // If no other row takes part, the vertical distance must not thin out the neighbour beside the
    // cell: with wx at 0.75 it gets the full 0.25 and not 0.1875.
    if (!hayOtra)
        wy = 1.0f;
    float suma = 0.0f;
    for (int i = 0; i < CZonaTactica::kNumVecinas; ++i) {
        if (!aporta[i])
            continue;
        const int v = vecinas[i];
        const CPunto n = centro(v);
        float w;
        if (n.y == c.y) {
            w = (1.0f - wx) * wy;
        } else {
            // g: how far across the ball lies, when a neighbour of n in n's row also takes part.
            bool vecinaEnFila = false;
            for (int j = 0; j < CZonaTactica::kNumVecinas; ++j)
                if (j != i && aporta[j] && centro(vecinas[j]).y == n.y && CZonaTactica::SonVecinas(v, vecinas[j]))
                    vecinaEnFila = true;
            // Two neighbouring cells of that row split its share by how near the ball is to each.
            // In the example the cell below gets 0.25 * 0.75 = 0.1875 and the diagonal one 0.25 *
            // 0.25 = 0.0625. A cell on its own takes the row's whole share.
            const float g = vecinaEnFila ? 1.0f - static_cast<float>(std::abs(balon.x - n.x)) /
                                                      static_cast<float>(CZonaTactica::Rectangulo(v).Width())
                                         : 1.0f;
            w = (1.0f - wy) * g;
        }
        pesos[v] = w;
        suma += w;
    }
    // The ball's cell takes what is left, which makes the sum 1. In the example 0.1875 + 0.1875 +
    // 0.0625 go to the neighbours and 0.5625 stays.
    pesos[zona] = 1.0f - suma;
}

// Places each marker at the weighted mean of its positions in the cells. With weights 0.75 and
// 0.25 and positions x = 100 and x = 140 it goes to 110. Guardar is not called, so this is just a
// preview. Disabled markers are moved too.
void KLBWinTacticasAv::SeguirBalon(int zona, const CPunto& balon)
{
    float pesos[CZonaTactica::kNumZonas];
    PesosSeguimiento(zona, balon, pesos);
    for (int k = 0; k < kNumHuecos; ++k)
        for (CMarcadorTablero* m : {&m_aAtaque[k], &m_aDefensa[k]}) {
            float x = 0.0f, y = 0.0f;
            for (int z = 0; z < CZonaTactica::kNumZonas; ++z)
                if (pesos[z] != 0.0f) {
                    const CPunto p = m->PosicionZona(z);
                    x += pesos[z] * static_cast<float>(p.x);
                    y += pesos[z] * static_cast<float>(p.y);
                }
            // Adding 0.5 before floor rounds to the nearest pixel, where a plain cast would cut
            // the fraction off.
            m->Mover(static_cast<int>(std::floor(x + 0.5f)), static_cast<int>(std::floor(y + 0.5f)));
        }
}

// Draws the trail's paths for the markers in use. Mode 1 leaves out the defence and mode 2 the
// attack; in mode 0 both are drawn, the attack path of a slot after its defence one. A single cell
// has no path, hence the minimum of two.
void KLBWinTacticasAv::DibujarRecorridos(CGFXDrawContext& dc)
{
    if (!m_Estado.m_bRecorrido || m_nRecorrido < 2)
        return;
    for (int k = 0; k < kNumHuecos; ++k) {
        if (m_Estado.m_nModo != 1 && m_aDefensa[k].IsEnabled())
            m_aDefensa[k].DibujarRecorrido(dc, m_anRecorrido, m_nRecorrido, SiHay(m_BolaOff),
                                           SiHay(m_BolaAlfa));
        if (m_Estado.m_nModo != 2 && m_aAtaque[k].IsEnabled())
            m_aAtaque[k].DibujarRecorrido(dc, m_anRecorrido, m_nRecorrido, SiHay(m_FlechaOff),
                                          SiHay(m_FlechaAlfa));
    }
}
