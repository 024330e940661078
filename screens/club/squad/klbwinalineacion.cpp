// The line-up screen: building the three blocks of rows, swapping by two clicks, substitutions and
// undo during a match, the automatic line-up, the markers of the pointed-at player and leaving.
#include "screens/club/squad/klbwinalineacion.h"

#include <algorithm>
#include <new>

#include "app/enlacewidgets.h"
#include "app/flujos.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/tactica.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_PRODUCTO.h"
#include "texts/tx_klb8dlgordenacion.h"
#include "texts/tx_klbwinalineacion.h"
#include "texts/tx_klbwintacticas.h"

namespace {

// Runs the line-up screen on slot numbers: 1 to 11 are the eleven, the next m_nB the substitutes,
// and the rest the players not called up. Each row control stands for a slot, and MostrarFilas
// looks up who holds it, so a change only has to rewrite the players' m_nHueco and call
// MostrarFilas again. Init fixes the mode and the block sizes that the other methods rely on. Mode
// 1 is a match in progress, with limited substitutions and undo; mode 0 allows free rearranging
// and the automatic line-up. This table routes clicks, pointer events and scrolling to the
// handlers by control id.
const GFXW_MSGMAP_ENTRY kMapaAlineacion[] = {
    GFXW_CLICK(900, KLBWinAlineacion::OnSalir),
    GFXW_CLICKS(920, 1000, KLBWinAlineacion::OnSalir),
    GFXW_CLICKS(300, 301, KLBWinAlineacion::OnVistaFilas),
    GFXW_CLICK(330, KLBWinAlineacion::OnRealinear),
    GFXW_CLICKS(400, 411, KLBWinAlineacion::OnFila),
    GFXW_CLICKS(430, 441, KLBWinAlineacion::OnFila),
    GFXW_CLICKS(460, 471, KLBWinAlineacion::OnFila),
    {CGFXButtonJugador::kEvFichaJugador, 400, 471, GFXW_HANDLER(KLBWinAlineacion::OnFicha)},
    GFXW_CLICK(600, KLBWinAlineacion::OnDeshacer),
    {GFX_EV_RATON_DENTRO, 400, 471, GFXW_HANDLER(KLBWinAlineacion::OnEntraFila)},
    {GFX_EV_RATON_FUERA, 400, 471, GFXW_HANDLER(KLBWinAlineacion::OnSaleFila)},
    GFXW_SCROLL(1550, KLBWinAlineacion::OnScroll),
    {0, 0, 0, nullptr},
};

// Where the blocks lie: the eleven's heading and rows, then the substitutes'
// and the not-called-up players', each block's heading 14 pixels high.
constexpr int kXFilasAlineacion = 18;
constexpr int kYTituloTitulares = 58;
constexpr int kYCabeceraLista = 72;
constexpr int kYTitulares = 90;
constexpr int kAltoTituloBloque = 14;
// The lists of substitutes and of the players not called up keep their rows
// for the sort and the scroll; their own header strips lie outside the screen.
constexpr int kYListasOcultas = 640;

void CargarAlineacion(CGFXSurface& s, const char* ruta)
{
    s.Create(ruta, 0, -1, GFXGetDepth());
}

}  // namespace

const GFXW_MSGMAP KLBWinAlineacion::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaAlineacion};

KLBWinAlineacion::~KLBWinAlineacion()
{
    // The rows go first because they were given pointers to the pictures destroyed below.
    CerrarControles(m_aTitulares, m_aReservas, m_aFuera);
    for (auto& bloque : m_aMarcos)
        for (CGFXSurface& s : bloque)
            s.Destroy();
    for (CGFXSurface& s : m_aGris)
        s.Destroy();
    Close();
}

CPunto KLBWinAlineacion::PuntoMarcador(int x, int y, int w, int h)
{
    // Scales a tactic point of 454 x 275 units over the pitch less the marker's own size, so a
    // marker at x = 454 ends exactly at the right edge instead of hanging over it. Multiplying
    // before dividing keeps the integer arithmetic from collapsing to zero.
    return CPunto(kCampoX + (kCampoAncho - w) * x / 454, kCampoY + (kCampoAlto - h) * y / 275);
}

bool KLBWinAlineacion::NoPuedeEntrar(const CJugador* jugador) const
{
    return std::find(m_aNoEntran.begin(), m_aNoEntran.end(), jugador) != m_aNoEntran.end();
}

void KLBWinAlineacion::Mensaje(const char* texto)
{
    // A null text becomes an empty one, since a std::string must not be assigned a null pointer.
    m_sUltimoMensaje = texto ? texto : "";
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, m_sUltimoMensaje.c_str(), 1, 0, 0);
}

void KLBWinAlineacion::CrearFila(CGFXButtonJugador& fila, int i, int y, uint32_t id, int bloque, int n)
{
    if (!fila.Create(this, CRectangulo(kXFilasAlineacion, y, kXFilasAlineacion + kAnchoFila, y + kAltoFila), "",
                     0x20800, id))
        return;
    fila.SetFont("helneb9", false);
    // Picks the top, middle or bottom frame. The first row is tested first, so a block of a single
    // row (i = 0, n = 1) takes the top frame.
    const int marco = i == 0 ? 0 : (i == n - 1 ? 2 : 1);
    CGFXSurface* alfa = SiHay(m_aMarcos[marco][2]);
    PonerImagenesBoton(fila, m_aMarcos[marco][1], alfa, m_aMarcos[marco][0], alfa);
    if (!m_aGris[marco].IsEmpty())
        fila.SetImage(&m_aGris[marco], nullptr, 4);
    fila.m_bColores = 1;
    fila.m_bAtenuar = 1;
    // The block number is also the list index: 2 for the eleven, 0 for the substitutes, 1 for the
    // players not called up.
    fila.PonerLista(GetLista(bloque));
}

int KLBWinAlineacion::Init(CRORIridow* padre, CEquipo* equipo, int modo)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    // Match mode needs both the caller's request and no navigation loop running; any other
    // combination falls back to mode 0.
    m_nModo = (CGFXKlbMainWnd::s_bBucleNavegacion || modo != 1) ? 0 : 1;
    CPartido* partido = CContextoJuego::m_pPartidoActual;
    const int plantilla = equipo ? equipo->GetNumJugadores() : 0;
    // Sizes the two lower blocks, which together take up at most 11 rows unless the bench alone
    // needs more. With 7 substitutes allowed and a squad of 25, m_nB is min(7, 14) = 7 and m_nR is
    // min(4, 7) = 4, provided kMaxFilasBloque is at least 7. Without a match there is no bench and
    // up to 11 rows go to the rest. The outer max turns a squad of fewer than 11, or no team at
    // all, into zero rows.
    m_nB = partido ? std::max(0, std::min<int>(partido->m_nSuplentes, plantilla - 11)) : 0;
    m_nB = std::min(m_nB, kMaxFilasBloque);
    m_nR = std::max(0, std::min(11 - m_nB, plantilla - m_nB - 11));
    if (m_nModo == 1 && equipo)
        m_nCambios = m_nCambiosInicio = equipo->m_nSustituciones;

    m_pszAyuda = OpcionActiva(OPCION_AMISTOSO) ? "ayuda\\alineacion.competicion.virtual.htm" : "ayuda\\alineacion.htm";
    Titulo().PonerTexto(tx_MIXED::TX_ALINEACION);

    // Pictures of the rows, the buttons and the markers.
    static const char* const kMarcos[3] = {"linea_up", "linea_center", "linea_down"};
    for (int m = 0; m < 3; ++m) {
        const std::string base = std::string("Graficos\\alineacion\\") + kMarcos[m];
        CargarAlineacion(m_aMarcos[m][0], (base + "_a_on.bmp").c_str());
        CargarAlineacion(m_aMarcos[m][1], (base + "_a_off.bmp").c_str());
        m_aMarcos[m][2].CreateAlpha((base + "_a_alpha.bmp").c_str());
        CargarAlineacion(m_aGris[m], (std::string("graficos\\tiradores\\") + kMarcos[m] + "_gris.bmp").c_str());
    }
    CargarAlineacion(m_SupFlecha, "Graficos\\botones\\Flechas2\\flecha_peq.bmp");
    CargarAlineacion(m_SupBola, "Graficos\\botones\\Flechas2\\bola_peq_1.bmp");
    m_SupFlechaAlfa.CreateAlpha("Graficos\\botones\\Flechas2\\flecha_peq_alpha.bmp");
    m_SupBolaAlfa.CreateAlpha("Graficos\\botones\\Flechas2\\bola_peq_alpha.bmp");

    // What the rows show: parameters (300) or rating (301), the captions in the buttons' own face.
    m_Vista.Crear(this, CRectangulo(453, 150, 526, 172), CRectangulo(532, 150, 605, 172), 300, 301,
                  "Graficos\\alineacion\\bot", nullptr);
    // Only one of the two buttons is created, depending on the mode, which is why OnFila checks
    // IsCreated before enabling the undo button.
    if (m_nModo == 1) {
        m_Deshacer.Crear(this, CRectangulo(453, 180, 605, 206), tx_MIXED::TX_DESHACER, 0x800, 600);
        m_Deshacer.Enable(false, false);
    } else {
        m_Realinear.Crear(this, CRectangulo(453, 180, 605, 206), tx_klbwintacticas::TX_REALINEA, 0x800, 330);
    }

    // Headers, gauge, tabs and lists.
    m_CabeceraClub.Crear(this, equipo, !m_Cabecera.Crear(this, equipo));
    m_Indicador.Crear(this, CRectangulo(453, 92, 660, 140), equipo);
    AnadirPestanas(240, kYTituloTitulares - 4);
    // The order of creation sets the list indices used everywhere else: 0 substitutes, 1 not
    // called up, 2 the eleven. Reordering these calls would put players in the wrong block.
    AnadirLista(kXFilasAlineacion, kYListasOcultas, 0, 0, 0);
    AnadirLista(kXFilasAlineacion, kYListasOcultas, 0, 0, 0);
    AnadirLista(kXFilasAlineacion, kYCabeceraLista, 15, 0, 0);
    for (int l = 0; l < 3; ++l)
        AnadirListaAPestanas(l, 0);

    // The eleven.
    m_aEntrada.assign(static_cast<size_t>(11 + m_nB), nullptr);
    for (int i = 0; i < 11; ++i) {
        CJugador* j = equipo ? equipo->BuscarJugadorPorDorsal(i + 1) : nullptr;
        m_aEntrada[static_cast<size_t>(i)] = j;
        // An empty slot gets no row control at all, so later code has to test IsCreated before
        // using a row.
        if (!j)
            continue;
        CrearFila(m_aTitulares[i], i, kYTitulares + i * kAltoFila, kPrimeraTitular + static_cast<uint32_t>(i), 2, 11);
        AnadirFila(j, 2);
    }
    // The substitutes.
    const int yReservas = kYTitulares + 11 * kAltoFila + kAltoTituloBloque;
    for (int i = 0; i < m_nB; ++i) {
        // No null test is needed on equipo: without a team m_nB is 0 and the loop does not run.
        CJugador* j = equipo->BuscarJugadorPorDorsal(12 + i);
        m_aEntrada[static_cast<size_t>(11 + i)] = j;
        if (!j)
            continue;
        CrearFila(m_aReservas[i], i, yReservas + i * kAltoFila, kPrimeraReserva + static_cast<uint32_t>(i), 0, m_nB);
        // During a match a substitute is barred from the start if his state is not 0 or if the
        // match's own lookup already finds him.
        if (m_nModo == 1 && (j->GetEstado() != 0 || (partido && partido->BuscarJugador(static_cast<uint16_t>(j->m_nId)))))
            m_aNoEntran.push_back(j);
    }
    // The players not called up.
    const int yFuera = yReservas + m_nB * kAltoFila + kAltoTituloBloque;
    // These rows are created without looking up players, because scrolling changes whom they show;
    // MostrarFilas fills them.
    for (int i = 0; i < m_nR; ++i)
        CrearFila(m_aFuera[i], i, yFuera + i * kAltoFila, kPrimeraFuera + static_cast<uint32_t>(i), 1, m_nR);
    // The scroll bar exists only when more players are left over than rows. With a squad of 25 and
    // m_nB = 7 there are 7 left for 4 rows, so it covers 7 positions in pages of 4.
    const int fuera = plantilla - 11 - m_nB;
    if (fuera > m_nR) {
        m_Scroll.Crear(this, CRectangulo(kXFilasAlineacion + kAnchoFila + 2, yFuera, kXFilasAlineacion + kAnchoFila + 18,
                                         yFuera + m_nR * kAltoFila),
                       kIdScroll);
        m_Scroll.SetRangeStep(fuera, m_nR, 1, m_nR, false);
        m_Scroll.SetPos(0, false);
    }

    // The markers and the pointed-at player's caption.
    m_Flecha.Create(this, CRectangulo(kCampoX, kCampoY, kCampoX + std::max(1, m_SupFlecha.Width()),
                                      kCampoY + std::max(1, m_SupFlecha.Height())),
                    "", 0, 0);
    m_Flecha.SetImage(SiHay(m_SupFlecha),
                      SiHay(m_SupFlechaAlfa), 0);
    m_Flecha.ShowWindow(false);
    m_Bola.Create(this, CRectangulo(kCampoX, kCampoY, kCampoX + std::max(1, m_SupBola.Width()),
                                    kCampoY + std::max(1, m_SupBola.Height())),
                  "", 0, 0);
    m_Bola.SetImage(SiHay(m_SupBola), SiHay(m_SupBolaAlfa), 0);
    m_Bola.ShowWindow(false);
    m_Nombre.Create(this, CRectangulo(kCampoX, kCampoY + kCampoAlto + 4, kCampoX + kCampoAncho,
                                      kCampoY + kCampoAlto + 22),
                    "", 0x800, 0, CColor(255, 255, 255));
    m_Nombre.SetFont("helncb12", false);

    // Has to come after the rows, lists and gauge exist, since it fills the first, rebuilds the
    // second and repaints the third.
    MostrarFilas();

    // The block headings and the small pitch in the background.
    if (!Fondo().IsEmpty()) {
        // The background's coordinates begin below the top bar, so window positions are moved up
        // by its height when drawing there.
        const int dy = -kAltoBarraArriba;
        {
            // The inner braces end this context before Fondo().Text draws on the same surface.
            CGFXDrawContext dc(Fondo());
            const CRectangulo campo(kCampoX, kCampoY + dy, kCampoX + kCampoAncho, kCampoY + kCampoAlto + dy);
            dc.FillRect(campo, CColor(40, 110, 50));
            dc.Frame(campo, CColor(220, 235, 220));
            const int medio = kCampoX + kCampoAncho / 2;
            dc.Line(medio, campo.top, medio, campo.bottom - 1, CColor(220, 235, 220));
            // The eleven's spots of the current tactic, faint under the
            // pointed-at player's markers.
            CEquipo* equipo = GetEquipo();
            // The spots are painted into the background once, from the defending points, and are
            // left out if the team has no current tactic.
            if (const CTactica* t = equipo ? equipo->GetTactica(static_cast<int>(equipo->m_nTactica)) : nullptr)
                for (int i = 0; i < 11; ++i) {
                    const CEntradaTactica& e = t->m_aEntradas[i];
                    const CPunto p = PuntoMarcador(e.m_nDefensaX, e.m_nDefensaY, kLadoPuntoCampo, kLadoPuntoCampo);
                    dc.FillRect(CRectangulo(p.x, p.y + dy, p.x + kLadoPuntoCampo, p.y + dy + kLadoPuntoCampo),
                                CColor(170, 215, 170));
                }
        }
        Fondo().Text("helncb12", CRectangulo(kXFilasAlineacion, kYTituloTitulares + dy, 238, kYTituloTitulares + 14 + dy),
                     tx_klbwinalineacion::TEXTO_JTIT, CColor(255, 255, 255), 0);
        if (m_nB > 0)
            Fondo().Text("helncb12",
                         CRectangulo(kXFilasAlineacion, yReservas - kAltoTituloBloque + dy, 398, yReservas + dy),
                         tx_klbwinalineacion::TEXTO_JRES, CColor(255, 255, 255), 0);
        if (m_nR > 0 && plantilla > 11 + m_nB)
            Fondo().Text("helncb12", CRectangulo(kXFilasAlineacion, yFuera - kAltoTituloBloque + dy, 398, yFuera + dy),
                         tx_klbwinalineacion::TEXTO_JNCO, CColor(255, 255, 255), 0);
    }
    return 1;
}

int KLBWinAlineacion::HuecoDeFila(const CRORIridow* fila) const
{
    // Compares addresses to turn a row into its slot number. For the last block the scroll
    // position is added: with m_nB = 7 and m_nPrimeraFuera = 3, its first row is slot 12 + 7 + 3 =
    // 22. The result 0 means the control is not a row.
    for (int i = 0; i < 11; ++i)
        if (fila == &m_aTitulares[i])
            return i + 1;
    for (int i = 0; i < m_nB; ++i)
        if (fila == &m_aReservas[i])
            return 12 + i;
    for (int i = 0; i < m_nR; ++i)
        if (fila == &m_aFuera[i])
            return 12 + m_nB + m_nPrimeraFuera + i;
    return 0;
}

CGFXButtonJugador* KLBWinAlineacion::FilaDeControl(CRORIridow* control)
{
    // The cast is valid only because HuecoDeFila has matched the control with one of the row
    // members.
    return HuecoDeFila(control) != 0 ? static_cast<CGFXButtonJugador*>(control) : nullptr;
}

void KLBWinAlineacion::RellenarListas()
{
    CEquipo* equipo = GetEquipo();
    if (!equipo || NumListas() < 3)
        return;
    VaciarLista(0);
    VaciarLista(1);
    VaciarLista(2);
    // The bound exceeds the squad size so that players are still found when slot numbers have
    // gaps; empty slots are skipped. With 25 players and m_nB = 7 it tries slots 1 to 43, sending
    // 1-11 to list 2, 12-18 to list 0 and the rest to list 1.
    for (int h = 1; h <= equipo->GetNumJugadores() + 11 + m_nB; ++h) {
        CJugador* j = equipo->BuscarJugadorPorDorsal(h);
        if (!j)
            continue;
        AnadirFila(j, h <= 11 ? 2 : (h <= 11 + m_nB ? 0 : 1));
    }
}

// Brings the whole screen into line with the current slots. Every change of slots or scroll
// position must end here, because rows, lists, gauge, pending selection and enabled state are all
// derived again from it.
void KLBWinAlineacion::MostrarFilas()
{
    CEquipo* equipo = GetEquipo();
    auto mostrar = [&](CGFXButtonJugador& fila) {
        if (!fila.IsCreated())
            return;
        const int hueco = HuecoDeFila(&fila);
        CJugador* j = equipo ? equipo->BuscarJugadorPorDorsal(hueco) : nullptr;
        fila.SetJugador(j);
        // Before a match, the players of the eleven who cannot play are marked (the hub's
        // continue names them, read as it reads them: injured or away with his national team
        // whatever his state in the competition, and sends the user here).
        fila.m_bMarcada = m_nModo == 0 && CContextoJuego::m_pPartidoActual && j && hueco >= 1 && hueco <= 11 &&
                          !CJugador::EstadoPermiteJugar(j->GetEstado());
        // The text starts empty and is set even for a player in state 0, which clears the tip of
        // whoever the row showed before.
        char texto[256] = "";
        if (j && j->GetEstado() != 0)
            j->TextoEstado(texto);
        fila.SetToolTipText(texto, false);
        fila.Invalidate();
    };
    for (CGFXButtonJugador& f : m_aTitulares)
        mostrar(f);
    for (int i = 0; i < m_nB; ++i)
        mostrar(m_aReservas[i]);
    for (int i = 0; i < m_nR; ++i)
        mostrar(m_aFuera[i]);
    RellenarListas();
    m_Indicador.Invalidate();
    // Runs last because it decides which substitutes are enabled from the players just placed in
    // the rows.
    RefrescarTrasLista();
}

void KLBWinAlineacion::RefrescarTrasLista()
{
    // The pending row is found again from the check marks rather than trusted, so clearing the
    // marks is enough to cancel a half-made swap. The first checked row wins, with the eleven
    // searched before the bench.
    m_pPendiente = nullptr;
    for (CGFXButtonJugador& f : m_aTitulares)
        if (!m_pPendiente && f.IsCreated() && f.GetCheck())
            m_pPendiente = &f;
    for (int i = 0; i < m_nB && !m_pPendiente; ++i)
        if (m_aReservas[i].IsCreated() && m_aReservas[i].GetCheck())
            m_pPendiente = &m_aReservas[i];
    if (m_nModo == 0)
        for (int i = 0; i < m_nR && !m_pPendiente; ++i)
            if (m_aFuera[i].IsCreated() && m_aFuera[i].GetCheck())
                m_pPendiente = &m_aFuera[i];
    if (m_nModo != 1)
        return;
    // During a match the players not called up can never come in, so their rows are switched off
    // each time, while bench rows depend on the substitutions left and on the barred list.
    for (int i = 0; i < m_nR; ++i)
        if (m_aFuera[i].IsCreated())
            m_aFuera[i].Enable(false);
    for (int i = 0; i < m_nB; ++i) {
        CGFXButtonJugador& f = m_aReservas[i];
        if (f.IsCreated())
            f.Enable(m_nCambios > 0 && !NoPuedeEntrar(f.GetJugador()));
    }
}

// Decides whether two players may trade slots, showing a message for some refusals. A swap within
// the eleven, or between two players outside it, passes at once because it does not change who
// plays; the other checks apply only when one comes in for the other.
bool KLBWinAlineacion::CambioValido(CJugador* a, CJugador* b)
{
    if (!a || !b)
        return false;
    const bool aDentro = a->m_nHueco <= 11;
    const bool bDentro = b->m_nHueco <= 11;
    if (aDentro == bDentro)
        return true;
    CJugador* x = aDentro ? a : b;  // leaves the eleven
    CJugador* y = aDentro ? b : a;  // comes in
    if (m_nModo == 1) {
        const int estado = x->GetEstado();
        // During a match the player going off must be in state 0, state 1 or kEstadoAmonestado;
        // otherwise he cannot be replaced.
        if (estado != 0 && estado != 1 && estado != CJugador::kEstadoAmonestado) {
            Mensaje(tx_klbwinalineacion::TEXTO_EXPULSADO);
            return false;
        }
        // A player barred from coming on, or no substitution left: the rows
        // are disabled for that, and a swap never gets round it.
        if (NoPuedeEntrar(y) || m_nCambios <= 0)
            return false;
    }
    CEquipo* equipo = GetEquipo();
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    if (equipo && c && y->EsExtranjeroActual()) {
        const int limite = c->GetLimiteExtranjerosAlineacion();
        // The foreigner going off frees his place before the count is compared. With a limit of 3
        // and 3 already in the eleven, a foreigner may replace a foreigner (2 < 3) but not another
        // player (3 >= 3). The value 0xFFFF means no limit.
        const int n = equipo->GetNumExtranjerosAlineados() - (x->EsExtranjeroActual() ? 1 : 0);
        if (limite != 0xFFFF && n >= limite) {
            Mensaje(c->GetTextoLimiteAlineacion());
            return false;
        }
    }
    return true;
}

void KLBWinAlineacion::OnFila(CRORIridow* control)
{
    CGFXButtonJugador* fila = FilaDeControl(control);
    if (!fila)
        return;
    // The first click leaves the row checked and pending, a second click on the same row cancels,
    // and a click on another row attempts the swap.
    fila->SetCheck(fila->GetCheck() ? 0 : 1);
    if (!m_pPendiente) {
        m_pPendiente = fila;
        return;
    }
    if (m_pPendiente == fila) {
        fila->SetCheck(0);
        m_pPendiente = nullptr;
        return;
    }
    CGFXButtonJugador* otra = m_pPendiente;
    CJugador* a = otra->GetJugador();
    CJugador* b = fila->GetJugador();
    // Both marks are cleared before the check, so a refused swap leaves nothing selected.
    otra->SetCheck(0);
    fila->SetCheck(0);
    m_pPendiente = nullptr;
    if (!CambioValido(a, b)) {
        RefrescarTrasLista();
        return;
    }
    // Both sides are read before the slots are exchanged, as the substitution count below depends
    // on where the players were. CambioValido has already ruled out null players.
    const bool aDentro = a->m_nHueco <= 11;
    const bool bDentro = b->m_nHueco <= 11;
    CJugador* sale = aDentro ? a : b;
    if (!NoPuedeEntrar(sale))
        m_aNoEntran.push_back(sale);
    std::swap(a->m_nHueco, b->m_nHueco);
    // The saved slot follows only outside match mode, so substitutions during a match leave
    // m_nHuecoGuardado as it was.
    if (m_nModo == 0)
        std::swap(a->m_nHuecoGuardado, b->m_nHuecoGuardado);
    // Only a swap across the eleven's boundary costs a substitution; two starters trading places
    // is free.
    if (m_nModo == 1 && aDentro != bDentro)
        --m_nCambios;
    if (m_Deshacer.IsCreated())
        m_Deshacer.Enable(true);
    MostrarFilas();
}

void KLBWinAlineacion::OnDeshacer(CRORIridow*)
{
    if (m_nModo != 1)
        return;
    // Gives back the allowance held on entry and puts each remembered player in his old slot.
    // Swaps in match mode stay among the eleven and the bench, so these slots are refilled without
    // two players sharing one.
    m_nCambios = m_nCambiosInicio;
    for (size_t i = 0; i < m_aEntrada.size(); ++i)
        if (m_aEntrada[i])
            m_aEntrada[i]->m_nHueco = static_cast<uint8_t>(i + 1);
    for (CGFXButtonJugador& f : m_aTitulares) {
        f.SetCheck(0, false);
        if (f.IsCreated() && !f.IsEnabled())
            f.Enable(true, false);
    }
    for (int i = 0; i < m_nB; ++i)
        m_aReservas[i].SetCheck(0, false);
    m_Deshacer.Enable(false);
    MostrarFilas();
    Invalidate();
}

void KLBWinAlineacion::OnRealinear(CRORIridow*)
{
    CEquipo* equipo = GetEquipo();
    if (!equipo || m_nModo != 0)
        return;
    equipo->AlineacionAutomatica();
    // All marks are removed before MostrarFilas, which would otherwise take a checked row as the
    // first half of a swap whose player may have changed.
    for (CGFXButtonJugador& f : m_aTitulares)
        f.SetCheck(0, false);
    for (int i = 0; i < m_nB; ++i)
        m_aReservas[i].SetCheck(0, false);
    for (int i = 0; i < m_nR; ++i)
        m_aFuera[i].SetCheck(0, false);
    // The offset and the scroll bar go back to the top together, so the rows and the bar agree.
    m_nPrimeraFuera = 0;
    if (m_Scroll.IsCreated())
        m_Scroll.SetPos(0);
    MostrarFilas();
    Invalidate();
}

void KLBWinAlineacion::OnVistaFilas(CRORIridow* control)
{
    // Repaints only when Elegir reports a result other than zero.
    if (m_Vista.Elegir(control))
        Invalidate();
}

void KLBWinAlineacion::OnScroll(CRORIridow*)
{
    if (!m_Scroll.IsCreated())
        return;
    // The offset must be stored before MostrarFilas, since HuecoDeFila uses it to work out which
    // players the last block shows.
    m_nPrimeraFuera = m_Scroll.GetPos();
    if (NumListas() > 1)
        SeleccionarFila(m_nPrimeraFuera, 1, false);
    MostrarFilas();
}

void KLBWinAlineacion::OnEntraFila(CRORIridow* control)
{
    const int hueco = HuecoDeFila(control);
    CEquipo* equipo = GetEquipo();
    // Only the eleven have a place in the tactic; pointing at any other row leaves the markers as
    // they are.
    if (hueco < 1 || hueco > 11 || !equipo)
        return;
    CJugador* j = static_cast<CGFXButtonJugador*>(control)->GetJugador();
    const CTactica* t = equipo->GetTactica(static_cast<int>(equipo->m_nTactica));
    if (!t)
        return;
    // Slots count from 1 and tactic entries from 0, so slot 1 reads entry 0.
    const CEntradaTactica& e = t->m_aEntradas[hueco - 1];
    const int w = m_Flecha.Width();
    const int h = m_Flecha.Height();
    const CPunto a = PuntoMarcador(e.m_nAtaqueX, e.m_nAtaqueY, w, h);
    const CPunto d = PuntoMarcador(e.m_nDefensaX, e.m_nDefensaY, w, h);
    m_Flecha.Move(CRectangulo(a.x, a.y, a.x + w, a.y + h), false);
    m_Bola.Move(CRectangulo(d.x, d.y, d.x + m_Bola.Width(), d.y + m_Bola.Height()), false);
    m_Flecha.ShowWindow(true);
    m_Bola.ShowWindow(true);
    m_Nombre.SetText(j ? j->GetNombre() : "");
}

void KLBWinAlineacion::OnSaleFila(CRORIridow*)
{
    m_Flecha.ShowWindow(false);
    m_Bola.ShowWindow(false);
    m_Nombre.SetText("");
}

void KLBWinAlineacion::GuardarCambios()
{
    // Writes the remaining substitutions back to the team, only during a match. The floor at 0
    // keeps a negative count from wrapping in the 8-bit field, where -1 would become 255.
    if (m_nModo == 1 && CContextoJuego::m_pPartidoActual && GetEquipo())
        GetEquipo()->m_nSustituciones = static_cast<uint8_t>(std::max(0, m_nCambios));
}

void KLBWinAlineacion::OnFicha(CRORIridow* control)
{
    CGFXButtonJugador* fila = FilaDeControl(control);
    CJugador* j = fila ? fila->GetJugador() : nullptr;
    if (!j)
        return;
    SonidoPantalla(74);
    // In a friendly the card runs on top of this screen through a function hook, and nothing
    // happens if none is set. Otherwise this screen closes and the card is opened as the next one.
    if (OpcionActiva(OPCION_AMISTOSO)) {
        if (!EnlaceWidgets().m_pFichaJugadorRival)
            return;
        int r = 0;
        try {
            r = EnlaceWidgets().m_pFichaJugadorRival(this, j, GetEquipo());
        } catch (const CGFXException& e) {
            // An exception from the card is turned into a result code, so it goes through the same
            // test as a normal return.
            r = CodigoCapturado(e.GetCode());
        }
        // Only the continue result and the online flow codes close this screen as well; any other
        // result returns the user to the line-up.
        if (r == kResultadoContinuar || (r >= kFlujoOnlineRepetir && r <= kFlujoOnlineDesconexion))
            EndModal(r);
        return;
    }
    GuardarCambios();
    // The request for the card has to be made before EndModal hands control to the caller with
    // that screen's code.
    PedirFichaJugador(j, 1, 1, 0);
    EndModal(kPantallaFichaJugador);
}

void KLBWinAlineacion::OnSalir(CRORIridow* control)
{
    const int id = static_cast<int>(control->GetId());
    // These two exits skip the line-up checks below, but are refused with a message in a friendly.
    if (id == 932 || id == 933) {
        if (OpcionActiva(OPCION_AMISTOSO)) {
            Mensaje(tx_PRODUCTO::TEXTO_OPCIONNODISPONIBLEAMISTOSO);
            return;
        }
        GuardarCambios();
        EndModal(id);
        return;
    }
    CEquipo* equipo = GetEquipo();
    CJugador* portero = equipo ? equipo->BuscarJugadorPorDorsal(1) : nullptr;
    // Slot 1 is the goalkeeper's: leaving is blocked while it is empty or its player's state does
    // not let him play. Passing this test also proves that equipo is not null for the calls below.
    if (!portero || !CJugador::EstadoPermiteJugar(portero->GetEstado())) {
        Mensaje(tx_MIXED::TX_NECESITASPORTERO);
        return;
    }
    // At most one warning appears, in this order of priority, and none of them stops the user from
    // leaving.
    if (equipo->HayAlineadoLesionado())
        Mensaje(tx_klbwinalineacion::TEXTO_AVISONOVALIDOLESIONADO);
    else if (equipo->HayAlineadoConEstado())
        Mensaje(tx_klbwinalineacion::TEXTO_AVISONOVALIDOSANCIONADO);
    else if (equipo->HayAlineadoConIncidencia())
        Mensaje(tx_klbwinalineacion::TEXTO_AVISONOVALIDOCONVOCADO);
    GuardarCambios();
    EndModal(id);
}
