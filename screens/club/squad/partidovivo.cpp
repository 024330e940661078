// The live-match loop: the highlights screen driven through a watched match, the team screens it
// opens between the steps, and the match simulator's runs with their reports to the screen; with a
// stop at half time and at the end.
#include "screens/club/squad/partidovivo.h"

#include <algorithm>
#include <exception>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/galeriagoles.h"
#include "app/pantallaspartido.h"
#include "app/ventanaprincipal.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"
#include "screens/club/squad/klbwinhighlights.h"
#include "screens/pasoscomunes.h"
#include "simulator/simulador.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

// The end-of-period incident kinds the simulator reports.
constexpr int kVivoFinMitad1 = 28;
constexpr int kVivoFinProrroga2 = 31;
constexpr int kVivoFinPartido = 32;

// The screens' music around a 3D match: paused for the match (56), on again for the control
// screen (58), paused while the match window plays (59), back when the match is over (57).
constexpr int kMusicaPartidoEmpieza = 56;
constexpr int kMusicaPartidoTermina = 57;
constexpr int kMusicaVuelvePantallas = 58;
constexpr int kMusicaEntraPartido = 59;

bool ModoConVentanaPartido(int modo)
{
    return modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D;
}

// The loop of the match being watched, while the quick simulation runs.
CBuclePartidoVivo* g_pBucleVivo = nullptr;
int (*g_pPantallasAnteriores)(CControlPartido&, int) = nullptr;

// The main window's analysis box stands uncovered while the match's window opens or comes back (the
// screen is closed by then): it says what is being made ready, the match, its extra time or its
// shoot-out, rather than the text the game's preparation left there.
void AvisarPreparacionVivo(const CSimulador& sim)
{
    CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal();
    if (!principal || !g_pBucleVivo)
        return;
    namespace t = tx_gfxklbmainwnd;
    const char* texto = t::TEXTO_PREPARANDOPARTIDO;
    switch (sim.ParteSiguiente()) {
    case CSimulador::EParteSim::kNoventa: texto = t::TEXTO_PREPARANDOPARTIDO; break;
    case CSimulador::EParteSim::kProrroga: texto = t::TEXTO_PREPARANDOPRORROGA; break;
    case CSimulador::EParteSim::kTanda: texto = t::TEXTO_PREPARANDOTANDA; break;
    }
    principal->TextoPreparacion(texto);
}

CRORIridow* VentanaPrincipalVivo()
{
    return CGFXKlbMainWnd::Principal();
}

bool EsFlujoSalidaVivo(int r)
{
    return r == 915 || r == 20027 || r == 20030;
}

// The screen loop at an end of period: while a watched match runs, the
// simulator's period ends stop play through its reports (below); otherwise
// the usual screens.
int PantallasPartidoVivo(CControlPartido& control, int tipo)
{
    if (g_pBucleVivo)
        return 915;
    return g_pPantallasAnteriores ? g_pPantallasAnteriores(control, tipo) : 0;
}

// A goal's row takes the goal's minute from the live match's record of it, as the match report and
// the 3D board do: the report comes a little after the goal, when the clock may have moved on.
constexpr int kVivoGol = 7, kVivoGolPropia = 8;
int MinutoGolVivo(const CControlPartido& control, int tipo, uint16_t goleador)
{
    if ((tipo != kVivoGol && tipo != kVivoGolPropia) || goleador == 0)
        return -1;
    const CEventosControl& ev = control.m_aEventos;
    for (int i = ev.GetNum() - 1; i >= 0; --i)
        if (ev[i].m_nTipo >= CEventoControl::kPrimeraParte && ev[i].m_nTipo <= CEventoControl::kProrroga2 &&
            ev[i].m_nGoleador == goleador)
            return ev[i].m_nMinuto;
    return -1;
}

// The simulator's incident reports: a line on the screen; a period end stops play for the manager.
void EventoPantallaVivo(CControlPartido& control, int tipo, int lado, uint16_t id)
{
    CBuclePartidoVivo* bucle = g_pBucleVivo;
    if (!bucle || !bucle->Pantalla())
        return;
    bucle->Pantalla()->AnadirEvento(tipo, lado, id, MinutoGolVivo(control, tipo, id));
    switch (CBuclePartidoVivo::ParadaSuceso(tipo, control.m_Opciones.m_nModo, control.m_bProrrogaJugada != 0)) {
    case CBuclePartidoVivo::kEspera: bucle->EsperarEnParada(); break;
    case CBuclePartidoVivo::kPara: bucle->PararTrasPaso(); break;
    default: break;
    }
}

// The minute the screen's clock shows: the simulator's, which stands at a period's end while time is
// added (the match's records count it so), run on through the added time as the 3D board's clock
// runs: the period's first minute plus the minutes played in it (47:00 two minutes into the first
// half's added time, 92:00 into the second's). The shoot-out keeps the simulator's.
int MinutoDelReloj(const CSimulador* sim, int minuto, int minutoPeriodo)
{
    static constexpr int kPrimerMinutoPeriodo[4] = {0, 45, 90, 105};
    if (!sim || sim->m_nPeriodo < 0 || sim->m_nPeriodo > 3)
        return minuto;
    return std::max(minuto, kPrimerMinutoPeriodo[sim->m_nPeriodo] + minutoPeriodo);
}

// The simulator's minute, the live score and the ball-control share.
void MarcadorPantallaVivo(CControlPartido& control, int minuto, int minutoPeriodo, int posesion)
{
    CBuclePartidoVivo* bucle = g_pBucleVivo;
    if (!bucle || !bucle->Pantalla())
        return;
    KLBWinHighlights& pantalla = *bucle->Pantalla();
    pantalla.PonerMinuto(MinutoDelReloj(bucle->Simulador(), minuto, minutoPeriodo), minutoPeriodo, true);
    pantalla.PonerMarcador(control.GolesLocal(), control.GolesVisitante(), true);
    pantalla.PonerPosesion(posesion, true);
}

// Puts the loop in place of the match day's period-end screens for one match, and back.
class CInstalacionBucleVivo {
public:
    explicit CInstalacionBucleVivo(CBuclePartidoVivo* bucle)
        : m_pAnterior(g_pBucleVivo), m_pPantallas(EnlacePartido().m_pEjecutarPantallas),
          m_pPantallasPrevias(g_pPantallasAnteriores)
    {
        g_pBucleVivo = bucle;
        g_pPantallasAnteriores = m_pPantallas;
        EnlacePartido().m_pEjecutarPantallas = &PantallasPartidoVivo;
    }
    ~CInstalacionBucleVivo()
    {
        g_pBucleVivo = m_pAnterior;
        g_pPantallasAnteriores = m_pPantallasPrevias;
        EnlacePartido().m_pEjecutarPantallas = m_pPantallas;
    }
    CInstalacionBucleVivo(const CInstalacionBucleVivo&) = delete;
    CInstalacionBucleVivo& operator=(const CInstalacionBucleVivo&) = delete;

private:
    CBuclePartidoVivo* m_pAnterior;
    int (*m_pPantallas)(CControlPartido&, int);
    int (*m_pPantallasPrevias)(CControlPartido&, int);
};

void LanzarFlujoVivo(int r)
{
    if (r == 20027 || r == 20030)
        throw CGFXException(r, "");
}

}  // namespace

void (*CBuclePartidoVivo::s_pPrepararSimulador)(CSimulador& simulador) = nullptr;

int CBuclePartidoVivo::ParadaSuceso(int tipo, int modo, bool prorrogaJugada)
{
    if (tipo < kVivoFinMitad1 || tipo > kVivoFinPartido || (tipo == kVivoFinProrroga2 && !prorrogaJugada))
        return kSigue;
    const bool enVivo = modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D;
    return enVivo && tipo != kVivoFinPartido ? kEspera : kPara;
}

bool CBuclePartidoVivo::SimuladorPuedeJugar(int modo)
{
    // The summary's background run draws nothing: every machine plays it. Mode 1 (highlights) needs
    // the replays, which the simulator does not record yet.
    if (modo == COpcionesPartido::kModoRapido)
        return true;
    const bool en3D = modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D;
    return en3D && CapacidadesPartido().SimuladorEnPartidos();
}

int CBuclePartidoVivo::ModoJugado(int modo)
{
    return SimuladorPuedeJugar(modo) ? modo : COpcionesPartido::kModoRapido;
}

CBuclePartidoVivo::CBuclePartidoVivo(CControlPartido& control, int modo) : m_Control(control), m_nModo(modo)
{
    // 1. The screen, the live match, an empty simulator, the view and the speed.
    m_pPantalla = new KLBWinHighlights();
    m_pPantalla->m_pControl = &m_Control;
    m_pPantalla->m_nModoPartido = m_nModo;
    m_pPantalla->PonerPartido(nullptr);
    m_pPantalla->RefrescarMarcadores();
    m_pPantalla->PonerVelocidad();
}

CBuclePartidoVivo::~CBuclePartidoVivo()
{
    if (m_pPantalla)
        m_pPantalla->PonerPartido(nullptr);
    delete m_pPantalla;
    // The holder owns the match simulator.
    if (m_pSimulador && CSimuladorRef::Simulador() == m_pSimulador)
        CSimuladorRef::TerminarPartido();
}

void CBuclePartidoVivo::CrearSimulador()
{
    CSimuladorRef::IniciarPartido(&m_Control);
    m_pSimulador = CSimuladorRef::Simulador();
    if (s_pPrepararSimulador)
        s_pPrepararSimulador(*m_pSimulador);
    m_pSimulador->m_nVelocidadFondo = static_cast<uint32_t>(4 * m_pPantalla->m_nVelocidad);
    for (int lado = 0; lado < 2; ++lado)
        if (const CEquipo* club = m_Control.Club(lado))
            m_pSimulador->m_aEquipos[lado].SeleccionarTactica(static_cast<int>(club->m_nTactica));
    m_pPantalla->PonerPartido(m_pSimulador);
}

void CBuclePartidoVivo::AbrirPantallaEquipo(int id)
{
    const int lado = static_cast<int>(m_pPantalla->GetData()) == 1 ? 1 : 0;
    CEquipo* club = m_Control.Club(lado);
    m_pPantalla->Close();
    // A team screen may end by asking for a player's card (a right click on his row): the card
    // opens in its place, and its back arrow leads to the screen that asked for it, made again on
    // the line-up as the screen left it. Any other end goes back to the match.
    int pedidaPor = 0;
    for (int actual = id; actual != 0;) {
        CKlbGFXDialog* pantalla = CrearPantalla(VentanaPrincipalVivo(), actual, club, actual == 943 ? lado + 1 : 1);
        if (!pantalla)
            break;
        int r = 0;
        try {
            r = pantalla->RunModal();
        } catch (...) {
            delete pantalla;
            throw;
        }
        delete pantalla;
        if (r == 20027 || r == 20030)
            throw CGFXException(r, "");
        if (m_pSimulador && club) {
            // The line-up as the screen left it reaches the live match (what was played so far
            // settled first, as at a stoppage): the simulator takes the changes at its next run.
            m_Control.Liquidar();
            m_Control.Actualizar(false);
            m_pSimulador->m_aEquipos[lado].SeleccionarTactica(static_cast<int>(club->m_nTactica));
        }
        if (r == kPantallaFichaJugador && actual != kPantallaFichaJugador) {
            pedidaPor = actual;
            actual = kPantallaFichaJugador;
        } else if (actual == kPantallaFichaJugador && r == kResultadoAtras && pedidaPor) {
            actual = pedidaPor;
            pedidaPor = 0;
        } else {
            actual = 0;
        }
    }
}

int CBuclePartidoVivo::Ejecutar()
{
    if (m_bTerminado)
        return 915;
    for (;;) {
        // 2. Run the screen: waiting for a command unless the match goes on.
        if (!m_pPantalla->IsCreated() && !m_pPantalla->Init(VentanaPrincipalVivo(), nullptr, 0)) {
            m_bTerminado = true;
            return 915;
        }
        if (!m_bSigue)
            m_pPantalla->Show();
        const int r = m_pPantalla->Ejecutar(m_bSigue);

        if (r == KLBWinHighlights::kResultadoJugar) {
            // 3. One step of the simulation.
            if (!m_pSimulador)
                CrearSimulador();
            m_bSigue = PasoSimulacion();
            m_pPantalla->RefrescarMarcadores();
            if (!m_bSigue) {
                if (m_nModo == COpcionesPartido::kModoResumen && m_pPantalla->m_bGol) {
                    m_pSimulador->Paso(*m_pPantalla);
                    m_bSigue = true;
                } else {
                    m_pPantalla->ActualizarEstado(true);
                    for (int lado = 0; lado < 2; ++lado)
                        if (CEquipo* club = m_Control.Club(lado))
                            club->m_nTactica = static_cast<uint32_t>(m_pSimulador->m_aEquipos[lado].m_nTactica);
                }
            }
            continue;
        }
        if (r == 923 || r == 924 || r == 940 || r == 967 || r == 979) {
            // 4. A team screen for the selected side.
            m_bSigue = false;
            AbrirPantallaEquipo(r);
            continue;
        }
        if (r == 943 || r == 955) {
            if (!m_bSigue)
                AbrirPantallaEquipo(r);
            continue;
        }
        if (EsFlujoSalidaVivo(r)) {
            // 5. The end of the loop.
            m_bTerminado = true;
            m_pPantalla->Close();
            return r;
        }
        // Any other result (the replay button among them): the screen again.
    }
}

void CBuclePartidoVivo::EsperarEnParada()
{
    m_bParadaPeriodo = false;
    if (m_bTerminado)
        return;
    // The simulator's window steps aside while the screen waits, and comes back after it.
    CSimulador* ventana3D = m_pSimulador && m_pSimulador->IsCreated() ? m_pSimulador : nullptr;
    // The screens' music plays while the screen waits between the run's periods.
    const bool musica = ventana3D && ModoConVentanaPartido(m_nModo);
    struct SVuelta3D {
        CSimulador* sim;
        KLBWinHighlights* pantalla;
        bool musica;
        ~SVuelta3D()
        {
            if (!sim || std::uncaught_exceptions() > 0)
                return;
            pantalla->Close();
            if (musica)
                SonidoPantalla(kMusicaEntraPartido);
            sim->ReanudarModo3D();
        }
    } vuelta{ventana3D, m_pPantalla, musica};
    if (ventana3D)
        ventana3D->SuspenderModo3D();
    if (musica)
        SonidoPantalla(kMusicaVuelvePantallas);
    // Play stands still at the whistle until the manager plays on: the screen allows changes.
    struct SParado {
        CSimulador* sim;
        ~SParado()
        {
            if (sim)
                sim->m_bParado = 0;
        }
    } parado{m_pSimulador};
    if (m_pSimulador)
        m_pSimulador->m_bParado = 1;
    m_pPantalla->ActualizarEstado(true);
    for (;;) {
        if (!m_pPantalla->IsCreated() && !m_pPantalla->Init(VentanaPrincipalVivo(), nullptr, 0))
            return;
        m_pPantalla->Show();
        const int r = m_pPantalla->Ejecutar(false);
        if (r == 923 || r == 924 || r == 940 || r == 967 || r == 979 || r == 943 || r == 955) {
            AbrirPantallaEquipo(r);
            continue;
        }
        LanzarFlujoVivo(r);
        if (r == KLBWinHighlights::kResultadoJugar || r == 915)
            return;
        // Any other result (the replay button among them): the screen again.
    }
}

void CBuclePartidoVivo::JugarHastaElFinal()
{
    if (!m_pSimulador)
        CrearSimulador();
    // The play run without a window goes from stop to stop on a clock of its own; a match has far
    // fewer stops than the bound.
    const int32_t modo = m_Control.m_Opciones.m_nModo;
    m_Control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
    m_pSimulador->m_bSinVentana = 1;
    for (int runs = 0; runs < 10000 && !m_pSimulador->m_bPartidoTerminado; ++runs)
        m_pSimulador->Jugar();
    m_Control.m_Opciones.m_nModo = modo;
}

bool CBuclePartidoVivo::PasoSimulacion()
{
    // A match that has ended is not stepped again.
    if (m_pSimulador->m_bPartidoTerminado)
        return false;
    m_bParadaPeriodo = false;
    // The background run in mode 2, the play run in modes 0 and 3 (in the simulator's window, which
    // takes the screen's place: the screen comes back after the run).
    const bool cerrada =
        m_nModo != COpcionesPartido::kModoRapido && m_pPantalla->IsCreated() && !m_pSimulador->m_bSinVentana;
    if (cerrada)
        m_pPantalla->Close();
    const bool musica = ModoConVentanaPartido(m_nModo) && !m_pSimulador->m_bSinVentana;
    if (musica)
        SonidoPantalla(kMusicaEntraPartido);
    const bool sigue = m_nModo == COpcionesPartido::kModoRapido ? m_pSimulador->Paso(*m_pPantalla)
                                                                : CSimuladorRef::JugarPartido() != 0;
    if (musica)
        SonidoPantalla(kMusicaVuelvePantallas);
    // The display was closed (or the program told to terminate) while the match's window ran: the
    // program quits, as from any screen.
    if (m_pSimulador->m_bSalidaPrograma)
        LanzarFlujoVivo(20027);
    if (cerrada && !m_pPantalla->IsCreated())
        m_pPantalla->Init(VentanaPrincipalVivo(), nullptr, 0);
    const bool parada = m_bParadaPeriodo;
    m_bParadaPeriodo = false;
    // Play stands still at a period's end until the manager plays on: the screen allows changes.
    m_pSimulador->m_bParado = parada ? 1 : 0;
    return sigue && !parada && !m_pSimulador->m_bPartidoTerminado;
}

void JugarConPantalla(CControlPartido& control)
{
    // From the screen's first wait before the kick-off to the settlement, the screens the live
    // match opens see it in play.
    CPartidoEnJuego enJuego;
    EjecutarSimulador(control);
}

void EjecutarSimulador(CControlPartido& control)
{
    CEquipo* clubes[2] = {control.Club(0), control.Club(1)};
    // The in-match changes of a computer club rework the copy of the block it plays.
    for (CEquipo* club : clubes)
        if (club) {
            club->GuardarTacticas();
            if (club->m_nTactica < static_cast<uint32_t>(club->m_aTacticas.GetNum()))
                club->m_nCopiaTactica = club->m_nTactica;
        }
    const COpcionesPartido copia = control.m_Opciones;
    bool restaurado = false;
    auto despues = [&]() {
        if (restaurado)
            return;
        restaurado = true;
        SonidoPantalla(kMusicaPartidoTermina);
        for (CEquipo* club : clubes)
            if (club)
                club->LiberarCopiasTacticas();
        // The user's configuration again (the match length of a background run among it).
        control.m_Opciones = copia;
    };
    try {
        control.Actualizar(true);
        control.m_bEnJuego = 1;
        // A mode this machine cannot show is watched in the summary; the configuration is the
        // user's again afterwards.
        const int modo = CBuclePartidoVivo::ModoJugado(control.m_Opciones.m_nModo);
        control.m_Opciones.m_nModo = modo;
        // The background run plays the shortest match.
        if (modo == COpcionesPartido::kModoResumen || modo == COpcionesPartido::kModoRapido)
            control.m_Opciones.m_nDuracion = 0;
        int r = 0;
        SonidoPantalla(kMusicaPartidoEmpieza);
        if (ModoConVentanaPartido(modo))
            SonidoPantalla(kMusicaVuelvePantallas);
        {
            CBuclePartidoVivo bucle(control, modo);
            CInstalacionBucleVivo instalacion(&bucle);
            r = bucle.Ejecutar();  // from before the kick-off to the manager's continue after the end
            if (r != 20027 && r != 20030)
                bucle.JugarHastaElFinal();
        }
        despues();
        LanzarFlujoVivo(r);
    } catch (...) {
        despues();
        throw;
    }
    control.Liquidar();
}

namespace {

// The goal gallery's play button: the saved goal's replay in the simulator's window.
// The gallery's player: the simulator's answer in the gallery's terms.
int ReproducirGolGaleria(const char* ruta)
{
    static_assert(int(CSimuladorRef::kGolIlegible) == int(KLBWinGaleriaGoles::kGolIlegible) &&
                      int(CSimuladorRef::kGolSin3D) == int(KLBWinGaleriaGoles::kGolSin3D) &&
                      int(CSimuladorRef::kGolSinPartido) == int(KLBWinGaleriaGoles::kGolSinPartido) &&
                      int(CSimuladorRef::kGolSinPistas) == int(KLBWinGaleriaGoles::kGolSinPistas),
                  "the simulator and the gallery name the same failures");
    return CSimuladorRef::ReproducirGol(ruta);
}

}  // namespace

void InstalarPartidoVivo()
{
    KLBWinGaleriaGoles::s_pReproducirGol = &ReproducirGolGaleria;
    EnlacePartido().m_pJugar3D = &JugarConPantalla;
    CSimulador::s_pAntesDeAbrir = &AvisarPreparacionVivo;
    EnlacePartido().m_pEventoPantalla = &EventoPantallaVivo;
    EnlacePartido().m_pMarcadorPantalla = &MarcadorPantallaVivo;
}
