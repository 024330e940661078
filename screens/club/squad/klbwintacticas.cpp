// KLBWinTacticas: building the tactics screen, the row colours by zone, choosing, undoing and
// cancelling tactic changes, player swaps, the passing style, the automatic line-up, and the
// heading bar, tab strip and drag layer of the pitch.
#include "screens/club/squad/klbwintacticas.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/graficosglobales.h"
#include "club/humanoequipoclub.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/club/squad/selectorroles.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwintacticas.h"

namespace {

// Edits the club's current tactic in place and keeps copies from which changes can be taken back.
// Init copies up to four tactics, and MarcarModificada keeps one undo step for each. A drag on the
// layer over the pitch ends in MoverMarcador, which stores that step, moves the marker and
// recolours the row. Undo, cancel and the choice of a tactic end in MostrarTactica, which sets
// markers and colours again. m_nPendiente is the row waiting for a swap partner, -1 when there is
// none. The passing style lives apart, in a map keyed by club id that outlasts the screen.
const CColor kBlancoTacticas(255, 255, 255);
const CColor kNegroTacticas(0, 0, 0);

// The passing style of the clubs whose tactics were edited (the team record keeps none).
std::map<uint32_t, int>& EstilosPaseTacticas()
{
    // Built on the first call and kept until the program ends, so a club's style is still there
    // when the screen is opened again.
    static std::map<uint32_t, int> estilos;
    return estilos;
}

// Can be null; the callers test the pointer before asking for an option.
COpciones* OpcionesTacticas()
{
    return CContextoJuego::m_pOpciones;
}

}  // namespace

int KLBWinTacticas::EstiloPase(const CEquipo* equipo)
{
    if (!equipo)
        return 1;
    // Looks up with find, not with [], so that asking for a style does not add an entry. A club
    // without one, like a null club, gets 1.
    const auto it = EstilosPaseTacticas().find(equipo->m_nId);
    return it == EstilosPaseTacticas().end() ? 1 : it->second;
}

void KLBWinTacticas::PonerEstiloPase(const CEquipo* equipo, int estilo)
{
    // Any value but 0 is stored as 1, so EstiloPase gives only 0 or 1.
    if (equipo)
        EstilosPaseTacticas()[equipo->m_nId] = estilo ? 1 : 0;
}

// ---- heading bar and tabs ----

int CBarraEncabezadosTactica::Crear(CRORIridow* padre, const CPunto& pt)
{
    m_Normal.Create("Graficos\\botones\\Barras\\barra_3.bmp");
    m_Resaltada.Create("Graficos\\botones\\Barras\\barra_4.bmp");
    m_Alfa.Create("Graficos\\botones\\Barras\\barra_3alpha.bmp");
    const auto [ancho, alto] = TamanoDe(m_Normal, CTamano(571, 17));
    if (!Create(padre, CRectangulo(pt.x, pt.y, pt.x + ancho, pt.y + alto), "", 0, 0))
        return 0;
    SetFont("helneb9");
    return 1;
}

void CBarraEncabezadosTactica::PonerPestana(int pestana)
{
    m_nPestana = pestana;
    Invalidate();
}

void CBarraEncabezadosTactica::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Normal.IsEmpty()) {
        // The picture is blended through its mask if that was loaded and drawn plain if not;
        // without the picture a dark fill keeps the white heads readable.
        if (!m_Alfa.IsEmpty())
            dc.DrawMix(m_Normal, m_Alfa, 0, 0);
        else
            dc.DrawBitmap(m_Normal, 0, 0);
    } else {
        dc.FillRect(CliRect(), CColor(30, 50, 110));
    }
    dc.SetFont(GetFont());
    dc.SetColorFG(kBlancoTacticas);
    struct Encabezado {
        int x0, x1;
        const char* texto;
    };
    std::string jugador = tx_MIXED::TX_JUGADOR;
    // The average's head runs on over the start of the role's column, whose head stands centred far to
    // its right, so that a three-letter word ("MOY", "AVG") stands whole in the bar's face.
    const Encabezado fijos[] = {{12, 30, tx_MIXED::TX_NUMERO}, {50, 144, jugador.c_str()}, {145, 165, tx_MIXED::TX_EN},
                                {294, 322, tx_MIXED::TX_ME},    {315, 528, tx_MIXED::TX_ROL_LARGO}, {530, 570, tx_MIXED::TX_DEM}};
    // A caption longer in a language than its column takes a narrower face than the others.
    for (const Encabezado& e : fijos) {
        dc.SetFont(FuenteQueCabeOMicro({"helneb9", "helncb9"}, e.texto, e.x1 - e.x0));
        dc.Text(CRectangulo(e.x0, 0, e.x1, 16), e.texto, 0);
    }
    // The loop above leaves the face of its last caption selected, so the bar's own font is put
    // back.
    dc.SetFont(GetFont());
    // Each figure's head centred over the figures of its column: 20 pixels over the skills' columns,
    // and over the set pieces' five columns of 24 pixels the whole column, so that two heads of three
    // letters ("CFG", "CFD" in French) keep a space between them.
    static const int kX[3][6] = {{166, 187, 208, 229, 250, 271}, {166, 187, 208, 229, 250, 271}, {168, 194, 218, 242, 266, -1}};
    // Widths go with the tab, positions with tab and column: on tab 2 the last head runs from 266
    // to 290. Its sixth column is absent, marked by -1 here and by nullptr among the texts.
    static const int kAncho[3] = {20, 20, 24};
    // Not static, unlike the two tables above: the captions are read from the text variables at
    // each painting.
    const char* textos[3][6] = {
        {tx_MIXED::TX_VE, tx_MIXED::TX_RE, tx_MIXED::TX_AG, tx_MIXED::TX_CA, tx_MIXED::TX_EF, tx_MIXED::TX_MO},
        {tx_MIXED::TX_PO, tx_MIXED::TX_ENT, tx_MIXED::TX_PA, tx_MIXED::TX_RG, tx_MIXED::TX_RM, tx_MIXED::TX_TI},
        {tx_MIXED::TX_GOLESPENALTY, tx_MIXED::TX_FIZQ, tx_MIXED::TX_FDER, tx_MIXED::TX_CIZQ, tx_MIXED::TX_CDER, nullptr}};
    // A tab number outside 0 to 2 falls back to the first, which keeps the table indexes in range.
    const int t = m_nPestana >= 0 && m_nPestana < 3 ? m_nPestana : 0;
    // A figure's head is two or three letters ("END" in French) in its column: a longer one takes a
    // narrower face.
    const char* cara = GetFont() ? GetFont()->GetName() : "helneb9";
    for (int k = 0; k < 6; ++k)
        if (kX[t][k] >= 0 && textos[t][k]) {
            dc.SetFont(FuenteQueCabeOMicro({cara, "helncb9", "helncr9"}, textos[t][k], kAncho[t]));
            dc.Text(CRectangulo(kX[t][k], 0, kX[t][k] + kAncho[t], 16), textos[t][k], 0);
        }
}

void CPestanasTactica::AplicarPestana(bool refrescar)
{
    // The base class goes first so that GetPestana already gives the new tab when it is handed to
    // the screen.
    CPestanas::AplicarPestana(refrescar);
    if (m_pPantalla)
        m_pPantalla->PonerPestana(GetPestana());
}

// ---- drag layer ----

void CCapaArrastreTactica::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    // Forgets an earlier drag, so a press that hits no marker leaves nothing to move.
    m_pArrastrado = nullptr;
    if (!m_pCampo)
        return;
    // The topmost enabled marker under the pointer.
    for (int i = m_pCampo->GetChildCount() - 1; i >= 0; --i) {
        // Children that are not buttons give null here and are passed over.
        auto* m = dynamic_cast<CGFXButtonControl*>(m_pCampo->GetChild(i));
        if (!m || !m->IsCreated() || !m->IsEnabled() || !m->GetRect().Contiene(pt))
            continue;
        const uint32_t id = m->GetId();
        // Balls and arrows have eleven ids each; other buttons on the pitch cannot be dragged.
        if ((id >= CCampoTactico::kPrimeraBola && id < CCampoTactico::kPrimeraBola + 11) ||
            (id >= CCampoTactico::kPrimeraFlecha && id < CCampoTactico::kPrimeraFlecha + 11)) {
            m_pArrastrado = m;
            // Remembers where inside the marker it was grabbed, so that it does not jump to the
            // pointer. With the pointer at (110, 60) and the marker at (100, 50) this is (10, 10),
            // and moving to (130, 60) puts the marker at (120, 50).
            m_ptAgarre = CPunto(pt.x - m->GetRect().left, pt.y - m->GetRect().top);
            return;
        }
    }
}

void CCapaArrastreTactica::GFXEvMouseMove(const CPunto& pt, uint32_t teclas)
{
    // Moves only while a marker is held and the left button is reported down.
    if (!m_pArrastrado || !(teclas & GFX_MK_IZQUIERDO))
        return;
    int x = pt.x - m_ptAgarre.x, y = pt.y - m_ptAgarre.y;
    // Largest left and top that keep the whole marker on the layer; positions below 0 or beyond
    // these are pulled back to the edge.
    const int maxX = Width() - CCampoTactico::kAnchoMarcador, maxY = Height() - CCampoTactico::kAltoMarcador;
    x = x < 0 ? 0 : (x > maxX ? maxX : x);
    y = y < 0 ? 0 : (y > maxY ? maxY : y);
    // Only the marker on show moves here; the tactic is not told until the button is released.
    m_pArrastrado->Move(CRectangulo(x, y, x + CCampoTactico::kAnchoMarcador, y + CCampoTactico::kAltoMarcador));
}

void CCapaArrastreTactica::GFXEvMouseLUp(const CPunto& pt, uint32_t teclas)
{
    if (!m_pArrastrado)
        return;
    // The left-button flag is added because GFXEvMouseMove ignores calls without it, and the
    // release point still has to be applied and clamped.
    GFXEvMouseMove(pt, teclas | GFX_MK_IZQUIERDO);
    CGFXButtonControl* m = m_pArrastrado;
    // The drag is over before the screen is called; the local pointer keeps the marker for its id
    // and final position. A press and release without movement takes this path too and so stores
    // an undo step.
    m_pArrastrado = nullptr;
    if (m_pPantalla)
        m_pPantalla->MoverMarcador(m->GetId(), m->GetRect().TopLeft());
}

void CCapaArrastreTactica::GFXEvMouseRDown(const CPunto& pt, uint32_t teclas)
{
    // The point is relative to the layer, so the layer's own corner is added to give the screen
    // its coordinates. Without this call a right click over the pitch would not drop a pending
    // swap.
    if (m_pPantalla)
        m_pPantalla->GFXEvMouseRDown(pt + GetRect().TopLeft(), teclas);
}

// ---- the screen ----

KLBWinTacticas::~KLBWinTacticas()
{
    Close();
}

// Needs a club and a valid m_nTactica, as nothing is tested here. Init ensures both: it refuses a
// club without tactics and sets an index out of range to 0.
CTactica& KLBWinTacticas::Actual()
{
    CEquipo* e = GetEquipo();
    return *e->GetTactica(static_cast<int>(e->m_nTactica));
}

// Runs from Init and again after an automatic line-up, when the pitch has to be built anew from
// the changed players.
void KLBWinTacticas::CrearCampo()
{
    m_Campo.Crear(this, CPunto(74, 356), GetEquipo(), nullptr, 10);
    m_Capa.m_pPantalla = this;
    m_Capa.m_pCampo = &m_Campo;
    // Takes exactly the pitch's rectangle, so pointer positions on the layer can be compared
    // directly with the markers' rectangles.
    m_Capa.Create(this, m_Campo.GetRect(), "", 0, 0);
    // The layer has to lie above the pitch, or the markers would receive the mouse instead of the
    // drag code.
    m_Capa.MoveToTop(false);
    // The third tactic's button reaches a few points into the pitch's corner: it stays above the
    // pitch, so that the whole button takes its clicks.
    for (CBotonCasilla& b : m_aTacticas)
        if (b.IsCreated())
            b.MoveToTop(false);
}

void KLBWinTacticas::CrearFilas()
{
    CEquipo* e = GetEquipo();
    for (int j = 0; j < kNumFilas; ++j) {
        // Row j shows the player found under j + 1. Where there is none the row is not created,
        // which is why later code tests IsCreated or the player.
        CJugador* jugador = e->BuscarJugadorPorDorsal(j + 1);
        if (!jugador)
            continue;
        // Rows are 17 pixels high and start every 18: row 0 spans 93 to 110, row 1 starts at 111.
        const CRectangulo rc(23, 93 + 18 * j, 591, 93 + 18 * j + 17);
        m_aFondosFila[j].Create(this, rc, "", 0, 0, CColor::Ninguno(), CColor(ColorFila(j)));
        CBotonJugadorCampo& fila = m_aFilas[j];
        fila.Crear(this, rc, "", 0, kPrimeraFila + static_cast<uint32_t>(j), kPrimerIndicador + static_cast<uint32_t>(j));
        fila.Indicador().SetId(kPrimerIndicador + static_cast<uint32_t>(j));
        fila.SetFont("helneb9");
        // Picks the top, centre or bottom frame. The on pictures are at 0 to 2, the off ones at 3
        // to 5, and the masks at 6 (top) and 7 (bottom); centre rows have none. The last row
        // therefore uses 5 and 2 with mask 7.
        const int arte = j == 0 ? 0 : (j == kNumFilas - 1 ? 2 : 1);
        CGFXSurface* alfa = arte == 1 ? nullptr : &m_aMarcoFila[6 + (arte == 0 ? 0 : 1)];
        fila.SetImage(&m_aMarcoFila[3 + arte], alfa && !alfa->IsEmpty() ? alfa : nullptr, 0);
        fila.SetImage(&m_aMarcoFila[arte], alfa && !alfa->IsEmpty() ? alfa : nullptr, 2);
        fila.PonerJugador(jugador);
        ColorearFila(j);
    }
}

int KLBWinTacticas::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    // The rest of the screen indexes the current tactic without testing, so a club with no tactics
    // is refused before anything is created.
    if (!equipo || equipo->m_aTacticas.GetNum() < 1)
        return 0;
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    // A value of 0 has two effects: the button for the automatic line-up is created, and swaps
    // also exchange the players' saved slots.
    m_nObjeto = valor;
    SetData(static_cast<uintptr_t>(valor));
    m_nPendiente = -1;
    // Only a club whose office is a CHumanoEquipoClub has this mark; for others the cast gives
    // null.
    if (auto* oficina = dynamic_cast<CHumanoEquipoClub*>(equipo->m_pOficina))
        oficina->m_bTacticasVistas = 1;
    m_pszAyuda = "ayuda\\tacticas.htm";
    Titulo().PonerTexto(tx_klbwintacticas::TX_TACTICA);

    // During a match the match's header stands where the club's badge goes.
    const bool enPartido = CContextoJuego::m_pPartidoActual != nullptr;
    if (enPartido)
        m_Cabecera.Crear(this, equipo);
    m_Oficina.Crear(this, equipo, !enPartido);

    // PARAM. / CALIF. and Realineación.
    m_BotOn.Create("Graficos\\alineacion\\bot_on.bmp");
    m_BotOff.Create("Graficos\\alineacion\\bot_off.bmp");
    m_BotOnAlfa.Create("Graficos\\alineacion\\bot_on_alpha.bmp");
    m_BotOffAlfa.Create("Graficos\\alineacion\\bot_off_alpha.bmp");
    auto arteAlineacion = [this](CGFXButtonControl& b) {
        b.SetImage(&m_BotOff, SiHay(m_BotOffAlfa), 0);
        b.SetImage(&m_BotOn, SiHay(m_BotOnAlfa), 1);
        b.SetImage(&m_BotOn, SiHay(m_BotOnAlfa), 2);
        // The caption is centred on the button's picture and kept inside it ("Realineación" is
        // wider than the picture in the button's own face).
        if (!m_BotOff.IsEmpty()) {
            const CRectangulo& rc = b.GetRect();
            // Resized to the picture before AjustarFuenteNombre runs, so that the caption is
            // fitted to the final width.
            b.Move(CRectangulo(rc.left, rc.top, rc.left + m_BotOff.Width(), rc.top + m_BotOff.Height()), false);
        }
        AjustarFuenteNombre(b);
    };
    m_Parametros.Crear(this, CRectangulo(498, 293, 593, 327), tx_MIXED::TX_PARAM, 0, 300, kBlancoTacticas);
    m_Calificacion.Crear(this, CRectangulo(498, 321, 593, 355), tx_MIXED::TX_CALIF, 0, 301, kBlancoTacticas);
    arteAlineacion(m_Parametros);
    arteAlineacion(m_Calificacion);
    CParVistaFilas::Marcar(m_Parametros, m_Calificacion);
    if (m_nObjeto == 0) {
        m_Realinear.Crear(this, CRectangulo(498, 349, 593, 383), tx_klbwintacticas::TX_REALINEA, 0, 330, kBlancoTacticas);
        arteAlineacion(m_Realinear);
    }

    // The ten button pictures and the buttons of the tactic.
    for (int n = 1; n <= 10; ++n) {
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "Graficos\\tacticas\\boton%01u_on.bmp", static_cast<unsigned>(n));
        // File numbers start at 1 and the arrays at 0: boton10 lands in entry 9, the passing
        // style's picture.
        m_aImagen[n - 1].Create(ruta);
        std::snprintf(ruta, sizeof ruta, "Graficos\\tacticas\\boton%01u_on_alpha.bmp", static_cast<unsigned>(n));
        m_aImagenAlfa[n - 1].Create(ruta);
    }
    // Takes the picture number from 1 to 10 and uses the same picture for states 1 and 2.
    auto arteImagen = [this](CGFXButtonControl& b, int n) {
        CGFXSurface* alfa = SiHay(m_aImagenAlfa[n - 1]);
        b.SetImage(&m_aImagen[n - 1], alfa, 1);
        b.SetImage(&m_aImagen[n - 1], alfa, 2);
        b.SetFont("helncb12");
    };
    struct BotonImagen {
        CBotonImagen* boton;
        uint32_t id;
        const char* texto;
        CRectangulo rc;
        int imagen;
    };
    const BotonImagen botones[] = {
        {&m_Deshacer, 310, tx_MIXED::TX_DESHACER, CRectangulo(295, 319, 416, 336), 1},
        {&m_Cancelar, 311, tx_MIXED::TX_CANCELAR, CRectangulo(338, 339, 436, 356), 2},
        {&m_Cargar, 904, tx_klbwintacticas::TX_CARGARTACTICABUTTON, CRectangulo(365, 359, 453, 376), 3},
        {&m_Grabar, 903, tx_klbwintacticas::TX_GRABARTACTICABUTTON, CRectangulo(383, 379, 462, 396), 4},
        {&m_Predefinidas, 302, tx_klbwintacticas::TX_TACTICASPREDEF, CRectangulo(397, 461, 537, 478), 5},
    };
    for (const BotonImagen& b : botones) {
        b.boton->Crear(this, b.rc, b.texto, 0, b.id, kNegroTacticas);
        // Also sets helncb12, so it has to come before the width test below, which measures in the
        // button's current font. The undo button is 121 pixels wide, so a caption of 120 takes the
        // smaller face and one of 119 does not.
        arteImagen(*b.boton, b.imagen);
        // A word longer than its picture (the French ENREGISTRER) takes the family's smaller face.
        if (const CGFXFontInfo* f = b.boton->GetFont(); f && f->TextWidth(b.texto) > b.rc.Width() - 2)
            b.boton->SetFont("helncb10");
    }
    // Without its picture the button still gets a usable size, 120 by 17.
    const int anchoEstilo = m_aImagen[9].IsEmpty() ? 120 : m_aImagen[9].Width();
    const int altoEstilo = m_aImagen[9].IsEmpty() ? 17 : m_aImagen[9].Height();
    const bool alToque = EstiloPase(equipo) == 1;
    m_EstiloPase.Crear(this, CRectangulo(403, 439, 403 + anchoEstilo, 439 + altoEstilo),
                       alToque ? tx_klbwintacticas::TX_ALTOQUE : tx_klbwintacticas::TX_BALONLARGO, 0, 540, kNegroTacticas);
    arteImagen(m_EstiloPase, 10);
    // The check mark holds the style, 1 for TX_ALTOQUE; OnEstiloPase reads it back from there.
    m_EstiloPase.SetCheck(alToque ? 1 : 0, false);

    static const CRectangulo kRectTactica[4] = {CRectangulo(385, 483, 483, 500), CRectangulo(367, 503, 474, 520),
                                                CRectangulo(341, 523, 457, 540), CRectangulo(300, 543, 437, 560)};
    for (int i = 0; i < 4; ++i) {
        // Four buttons are created however many tactics the club has; those without a tactic have
        // no name and are disabled.
        const bool existe = i < equipo->m_aTacticas.GetNum();
        const CTactica* t = existe ? &equipo->m_aTacticas[i] : nullptr;
        m_aTacticas[i].Crear(this, kRectTactica[i], t ? t->m_szNombre : "", 0, kPrimeraTactica + static_cast<uint32_t>(i),
                             kNegroTacticas);
        arteImagen(m_aTacticas[i], 6 + i);
        m_aTacticas[i].Enable(existe, false);
        m_abModificada[i] = 0;
        m_anPosicion[i] = 0;
        if (t) {
            // Name and contents as they are on opening; OnCancelar goes back to these.
            CopiarNombre24(m_aszNombres[i], t->m_szNombre);
            m_aCopias[i] = *t;
        }
    }
    // Must precede the uses of m_nTactica as an index below: with 2 tactics and a stored index of
    // 3, tactic 0 is taken.
    if (equipo->m_nTactica >= static_cast<uint32_t>(equipo->m_aTacticas.GetNum()))
        equipo->m_nTactica = 0;
    m_Deshacer.Enable(m_abModificada[equipo->m_nTactica] != 0, false);
    m_aTacticas[equipo->m_nTactica].SetCheck(1, false);

    // Tabs, pitch, heading bar, row frames, legend and rows.
    m_Pestanas.m_pPantalla = this;
    m_Pestanas.Crear(this, 188, 63);
    // Comes after the tactic buttons exist, because CrearCampo raises them above the pitch.
    CrearCampo();
    m_Encabezados.Crear(this, CPunto(23, 74));
    // CrearFilas relies on this order: on pictures, off pictures, then the two masks. They are
    // loaded before it is called.
    static const char* const kMarcos[8] = {"linea_up_on", "linea_center_on", "linea_down_on", "linea_up_off",
                                           "linea_center_off", "linea_down_off", "linea_up_alpha", "linea_down_alpha"};
    for (int k = 0; k < 8; ++k) {
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "Graficos\\tacticas\\%s.bmp", kMarcos[k]);
        m_aMarcoFila[k].Create(ruta);
    }
    m_Leyenda.Crear(this, CPunto(32, 290));
    CrearFilas();
    return 1;
}

// Row 0 is the goalkeeper whatever his positions. For the others the defending x is tested first:
// 100 gives defence even with an attacking x of 320. From 128 on the attacking x decides: 150 with
// 250 is midfield, 150 with 290 is attack.
uint32_t KLBWinTacticas::ColorFila(int j) const
{
    if (j == 0)
        return kColorPortero;
    const CEquipo* e = GetEquipo();
    const CTactica& t = e->m_aTacticas[static_cast<int>(e->m_nTactica)];
    const CEntradaTactica& b = t.m_aEntradas[j];
    if (b.m_nDefensaX < 128)
        return kColorDefensa;
    if (b.m_nAtaqueX < 290)
        return kColorMedio;
    return kColorAtaque;
}

// The row and the plain control behind it have to carry the same colour, so both are set. The
// colour comes from the club's current tactic, which must hold the new positions before this is
// called.
void KLBWinTacticas::ColorearFila(int j)
{
    if (j < 0 || j >= kNumFilas)
        return;
    const CColor c(ColorFila(j));
    m_aFilas[j].SetColorBG(c, false);
    if (m_aFondosFila[j].IsCreated())
        m_aFondosFila[j].SetColorBG(c);
    m_aFilas[j].Invalidate();
}

// The entries must already be in the current tactic: the markers are set from the argument, but
// ColorearFila reads the tactic itself.
void KLBWinTacticas::MostrarTactica(const char* nombre, const CEntradaTactica* entradas)
{
    CTactica& t = Actual();
    // The name may be the tactic's own buffer, as when OnDeshacer calls, so it goes through a
    // local copy to keep source and target apart.
    char copia[CTactica::kTamNombre];
    CopiarNombre24(copia, nombre);
    CopiarNombre24(t.m_szNombre, copia);
    for (int i = 0; i < kNumFilas; ++i) {
        m_Campo.ColocarMarcadores(i, entradas[i]);
        ColorearFila(i);
    }
    m_Campo.Invalidate();
}

// Has to be called before entry k changes, since it saves what is there now. There is one slot for
// each tactic, so a second move replaces the first and only the latest can be undone.
void KLBWinTacticas::MarcarModificada(int k)
{
    CEquipo* e = GetEquipo();
    const int t = static_cast<int>(e->m_nTactica);
    CTactica::CopiarPosiciones(m_aDeshacer[t], Actual().m_aEntradas[k]);
    m_anPosicion[t] = k;
    m_abModificada[t] = 1;
    m_Deshacer.Enable(true);
}

void KLBWinTacticas::MoverMarcador(uint32_t id, const CPunto& pt)
{
    // A player's ball and arrow lead to the same entry: the fifth ball and the fifth arrow both
    // give 4. Any other id leaves -1 and is ignored.
    int k = -1;
    if (id >= CCampoTactico::kPrimeraBola && id < CCampoTactico::kPrimeraBola + 11)
        k = static_cast<int>(id - CCampoTactico::kPrimeraBola);
    else if (id >= CCampoTactico::kPrimeraFlecha && id < CCampoTactico::kPrimeraFlecha + 11)
        k = static_cast<int>(id - CCampoTactico::kPrimeraFlecha);
    if (k < 0)
        return;
    MarcarModificada(k);
    // Gets the id, not k, because the id also tells whether the ball or the arrow was moved.
    m_Campo.MoverJugador(id, pt);
    // The move may have crossed one of the limits in ColorFila, so the row's zone is worked out
    // again.
    ColorearFila(k);
}

void KLBWinTacticas::CancelarPendiente()
{
    if (m_nPendiente < 0)
        return;
    // The row is taken before the index is cleared, as it could not be found afterwards.
    CBotonJugadorCampo& fila = m_aFilas[m_nPendiente];
    m_nPendiente = -1;
    fila.SetCheck(0);
    fila.Invalidate();
}

void KLBWinTacticas::PonerPestana(int pestana)
{
    // Heads and rows must get the same tab, or the figures would stand under the wrong captions.
    m_Encabezados.PonerPestana(pestana);
    for (CBotonJugadorCampo& f : m_aFilas) {
        f.m_nVista = static_cast<uint8_t>(pestana);
        f.Invalidate();
    }
}

void KLBWinTacticas::AplicarAlineacionAutomatica()
{
    CEquipo* e = GetEquipo();
    e->AlineacionAutomatica();
    // The old markers still show the previous line-up, so the pitch is rebuilt after the players
    // have been assigned.
    CrearCampo();
    // Slots count from 1 and rows from 0. A slot without a player leaves its row as it was, and a
    // row that was not created is skipped.
    for (int hueco = 1; hueco <= kNumFilas; ++hueco) {
        CJugador* j = e->BuscarJugadorPorDorsal(hueco);
        if (j && m_aFilas[hueco - 1].IsCreated()) {
            m_aFilas[hueco - 1].PonerJugador(j);
            m_aFilas[hueco - 1].Invalidate();
        }
    }
}

// ---- message map ----

static const GFXW_MSGMAP_ENTRY kMapaTacticas[] = {
    GFXW_CLICKS(300, 301, KLBWinTacticas::OnVistaFilas),
    GFXW_CLICK(330, KLBWinTacticas::OnRealinear),
    GFXW_CLICK(310, KLBWinTacticas::OnDeshacer),
    GFXW_CLICK(311, KLBWinTacticas::OnCancelar),
    GFXW_CLICKS(903, 904, KLBWinTacticas::OnGrabarCargar),
    GFXW_CLICK(302, KLBWinTacticas::OnPredefinidas),
    GFXW_CLICK(540, KLBWinTacticas::OnEstiloPase),
    GFXW_CLICKS(630, 634, KLBWinTacticas::OnElegirTactica),
    GFXW_CLICKS(400, 411, KLBWinTacticas::OnFila),
    GFXW_CLICKS(4500, 4511, KLBWinTacticas::OnFicha),
    GFXW_CLICKS(690, 701, KLBWinTacticas::OnRoles),
    {GFX_EV_RATON_DENTRO, 400, 411, GFXW_HANDLER(KLBWinTacticas::OnEntrarFila)},
    {GFX_EV_RATON_FUERA, 400, 411, GFXW_HANDLER(KLBWinTacticas::OnSalirFila)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP KLBWinTacticas::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaTacticas};

void KLBWinTacticas::OnVistaFilas(CRORIridow* control)
{
    // The button clicked tells which of the two is wanted; the rows are then repainted to show it.
    CParVistaFilas::Poner(control == &m_Parametros, m_Parametros, m_Calificacion);
    for (CBotonJugadorCampo& f : m_aFilas)
        f.Invalidate();
}

void KLBWinTacticas::OnRealinear(CRORIridow*)
{
    AplicarAlineacionAutomatica();
}

void KLBWinTacticas::OnDeshacer(CRORIridow*)
{
    // A half-made swap is dropped first, even if there turns out to be nothing to undo.
    CancelarPendiente();
    CEquipo* e = GetEquipo();
    const int t = static_cast<int>(e->m_nTactica);
    if (!m_abModificada[t])
        return;
    // The step is used up here, so a second click does nothing until another marker is moved.
    m_abModificada[t] = 0;
    m_Deshacer.Enable(false);
    CTactica& actual = Actual();
    // Puts back the one saved entry, then the whole tactic is shown again. If player entry 7 was
    // moved last, only entry 7 returns to its earlier positions.
    CTactica::CopiarPosiciones(actual.m_aEntradas[m_anPosicion[t]], m_aDeshacer[t]);
    MostrarTactica(actual.m_szNombre, actual.m_aEntradas);
}

// Returns the current tactic to its state when the screen opened; the other tactics and the
// passing style are not touched.
void KLBWinTacticas::OnCancelar(CRORIridow*)
{
    CancelarPendiente();
    CEquipo* e = GetEquipo();
    const int t = static_cast<int>(e->m_nTactica);
    CTactica& actual = Actual();
    // Restored before MostrarTactica is called, because the row colours are read from the tactic.
    std::memcpy(actual.m_aEntradas, m_aCopias[t].m_aEntradas, sizeof actual.m_aEntradas);
    actual.m_nTipo = m_aCopias[t].m_nTipo;
    MostrarTactica(m_aszNombres[t], actual.m_aEntradas);
    // MostrarTactica has just written the old name back into the tactic, so the button's caption
    // can be taken from there.
    m_aTacticas[t].SetText(actual.m_szNombre);
}

void KLBWinTacticas::OnGrabarCargar(CRORIridow* control)
{
    if (control && control->GetId() == 903)
        GrabarTacticaPropia();
    else if (control && control->GetId() == 904)
        CargarTacticaPropia();
}

void KLBWinTacticas::OnPredefinidas(CRORIridow*)
{
    CargarPredefinida();
}

void KLBWinTacticas::OnEstiloPase(CRORIridow*)
{
    // The check is turned over first; caption and stored style are then derived from it, so the
    // three agree.
    m_EstiloPase.SetCheck(m_EstiloPase.GetCheck() ? 0 : 1);
    const bool alToque = m_EstiloPase.GetCheck() != 0;
    m_EstiloPase.SetText(alToque ? tx_klbwintacticas::TX_ALTOQUE : tx_klbwintacticas::TX_BALONLARGO);
    PonerEstiloPase(GetEquipo(), alToque ? 1 : 0);
}

void KLBWinTacticas::OnElegirTactica(CRORIridow* control)
{
    CEquipo* e = GetEquipo();
    const int i = static_cast<int>(control->GetId() - kPrimeraTactica);
    // Besides the club's own count, the index may not pass 3, since there are four buttons and
    // four sets of copies.
    if (i < 0 || i >= e->m_aTacticas.GetNum() || i > 3)
        return;
    // Has to be set before Actual is called, which would otherwise still give the previous tactic.
    // The choice is written to the club, so it remains after the screen closes.
    e->m_nTactica = static_cast<uint32_t>(i);
    // Makes the four buttons act as one choice: only the chosen one stays checked.
    for (int k = 0; k < 4; ++k)
        m_aTacticas[k].SetCheck(k == i ? 1 : 0);
    CTactica& actual = Actual();
    MostrarTactica(actual.m_szNombre, actual.m_aEntradas);
    // Undo steps are kept for each tactic, so the button follows the one now shown.
    m_Deshacer.Enable(m_abModificada[i] != 0);
    if (OpcionesTacticas() && OpcionesTacticas()->GetOpcion(OPCION_ALINEACION_AUTOMATICA))
        AplicarAlineacionAutomatica();
}

void KLBWinTacticas::OnFila(CRORIridow* control)
{
    const int r = static_cast<int>(control->GetId() - kPrimeraFila);
    if (r < 0 || r >= kNumFilas)
        return;
    CBotonJugadorCampo& R = m_aFilas[r];
    // Three cases: a click on the waiting row lets it go, a click with none waiting makes this row
    // wait, and a click on another row swaps the two players.
    if (m_nPendiente == r) {
        m_nPendiente = -1;
        m_Campo.SeleccionarJugador(nullptr);
        R.SetCheck(0);
    } else if (m_nPendiente < 0) {
        m_nPendiente = r;
        R.SetCheck(1);
        m_Campo.SeleccionarJugador(R.GetJugador());
    } else {
        CBotonJugadorCampo& P = m_aFilas[m_nPendiente];
        CJugador* p = P.GetJugador();
        CJugador* q = R.GetJugador();
        if (p && q) {
            // The slots trade places in the players, and the two rows are then given each other's
            // player to match.
            std::swap(p->m_nHueco, q->m_nHueco);
            // Only with m_nObjeto at 0 does the swap reach the saved slots too; otherwise these
            // keep the earlier line-up.
            if (m_nObjeto == 0)
                std::swap(p->m_nHuecoGuardado, q->m_nHuecoGuardado);
            P.PonerJugador(q);
            R.PonerJugador(p);
            // The markers of the two positions now carry the other player's number.
            for (CJugador* j : {p, q}) {
                // Read after the swap, so it is the new place: players from slots 3 and 9 now
                // update markers 8 and 2 respectively. A slot outside the rows has no marker to
                // change.
                const int k = j->m_nHueco - 1;
                if (k < 0 || k >= kNumFilas)
                    continue;
                char numero[8];
                std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(j->m_nDorsal));
                for (CMarcadorTactico* m : {&m_Campo.Bola(k), &m_Campo.Flecha(k)}) {
                    m->SetDataPtr(j);
                    m->SetText(numero);
                }
            }
        }
        P.SetCheck(0);
        R.SetCheck(0);
        P.Invalidate();
        m_nPendiente = -1;
        // After a swap this row holds the player who was picked first, so he stays the one marked
        // on the pitch.
        m_Campo.SeleccionarJugador(R.GetJugador());
    }
    R.Invalidate();
}

void KLBWinTacticas::OnFicha(CRORIridow* control)
{
    const int j = static_cast<int>(control->GetId()) - 4500;
    if (j < 0 || j >= kNumFilas)
        return;
    CJugador* jugador = m_aFilas[j].GetJugador();
    if (!jugador)
        return;
    const COpciones* o = OpcionesTacticas();
    // With OPCION_AMISTOSO set, the card opens through the hook, if one is installed, and this
    // screen stays. Otherwise, also when there are no options at all, a request is filled in and
    // the screen ends with 955.
    if (!(o && o->GetOpcion(OPCION_AMISTOSO))) {
        CPeticionFichaJugador& peticion = PeticionFichaJugador();
        peticion.m_pJugador = jugador;
        peticion.m_nPagina = 1;
        peticion.m_bOtroClub = 1;
        peticion.m_bTraspaso = 0;
        EndModal(955);
    } else if (EnlaceWidgets().m_pFichaJugadorRival) {
        EnlaceWidgets().m_pFichaJugadorRival(this, jugador, GetEquipo());
    }
}

void KLBWinTacticas::OnRoles(CRORIridow* control)
{
    const int j = static_cast<int>(control->GetId() - kPrimerIndicador);
    if (j < 0 || j >= kNumFilas)
        return;
    CJugador* jugador = m_aFilas[j].GetJugador();
    if (!jugador)
        return;
    // The popup stores the chosen role itself; a flow code ends this screen too.
    CSelectorRoles selector;
    if (selector.Crear(this, CPunto(220, 87), jugador)) {
        int codigo = 0;
        try {
            // The popup can end by an exception carrying a code. It is caught here so that the
            // popup is closed before this screen ends in its turn.
            selector.RunModal();
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        selector.Close();
        // Only 915 and 5001 to 5003 are passed on; after any other code the tactics screen goes
        // on.
        if (codigo == 915 || (codigo >= 5001 && codigo <= 5003))
            EndModal(codigo);
    }
    // The role may have changed, so the row is painted again.
    m_aFilas[j].Invalidate();
}

void KLBWinTacticas::OnEntrarFila(CRORIridow* control)
{
    // While a row waits for its partner its player stays marked on the pitch, so passing over
    // other rows must not change that; OnSalirFila keeps the same rule.
    if (m_nPendiente >= 0)
        return;
    const int j = static_cast<int>(control->GetId() - kPrimeraFila);
    if (j >= 0 && j < kNumFilas)
        m_Campo.SeleccionarJugador(m_aFilas[j].GetJugador());
}

void KLBWinTacticas::OnSalirFila(CRORIridow*)
{
    if (m_nPendiente < 0)
        m_Campo.SeleccionarJugador(nullptr);
}

void KLBWinTacticas::GFXEvMouseRDown(const CPunto& pt, uint32_t teclas)
{
    // A right click first lets go of a waiting row, then gets the dialog's usual handling.
    CancelarPendiente();
    CKlbGFXDialog::GFXEvMouseRDown(pt, teclas);
}

// Must return some button because it gives a reference: an id that matches none yields the first
// tactic's button.
CGFXButtonControl& KLBWinTacticas::Boton(uint32_t id)
{
    switch (id) {
    case 300:
        return m_Parametros;
    case 301:
        return m_Calificacion;
    case 330:
        return m_Realinear;
    case 310:
        return m_Deshacer;
    case 311:
        return m_Cancelar;
    case 903:
        return m_Grabar;
    case 904:
        return m_Cargar;
    case 302:
        return m_Predefinidas;
    case 540:
        return m_EstiloPase;
    default:
        return m_aTacticas[id >= kPrimeraTactica && id < kPrimeraTactica + 4 ? id - kPrimeraTactica : 0];
    }
}

void InstalarPantallaTacticas()
{
    InstalarPantallas<KLBWinTacticas>();
}
