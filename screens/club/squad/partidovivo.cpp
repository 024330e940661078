// The live-match loop: the highlights screen driven through a watched match, the team screens it
// opens between the steps, and either the match simulator's runs with their reports to the screen,
// or the hand-over of each period the quick simulation draws to the summary simulator; with a stop
// at half time and at the end.
#include "screens/club/squad/partidovivo.h"

#include <algorithm>
#include <exception>

#include "app/fabricapantallas.h"
#include "app/galeriagoles.h"
#include "app/ventanaprincipal.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"
#include "screens/club/squad/klbwinhighlights.h"
#include "screens/club/squad/simulador.h"
#include "simulator/simulador.h"
#include "simulator/sound/gestorsonido.h"

namespace {

// Incident kinds the loop hands in.
constexpr int kVivoAmarilla = 3;
constexpr int kVivoSegundaAmarilla = 5;
constexpr int kVivoLesion = 6;
constexpr int kVivoGol = 7;
constexpr int kVivoGolPropia = 8;
constexpr int kVivoPenaltiTirado = 10;
constexpr int kVivoFinMitad1 = 28;
constexpr int kVivoFinMitad2 = 29;
constexpr int kVivoFinProrroga1 = 30;
constexpr int kVivoFinProrroga2 = 31;
constexpr int kVivoFinPartido = 32;

// The screens' music around a 3D match: paused for the match (56), on again for the control
// screen (58), paused while the match window plays (59), back when the match is over (57).
constexpr int kMusicaPartidoEmpieza = 56;
constexpr int kMusicaPartidoTermina = 57;
constexpr int kMusicaVuelvePantallas = 58;
constexpr int kMusicaEntraPartido = 59;

void MusicaPartidoVivo(int codigo)
{
    if (CGestorSonido* s = CGFXKlbMainWnd::ObtenerSonidoJuego())
        s->EncolarEvento(codigo);
}

bool ModoConVentanaPartido(int modo)
{
    return modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D;
}

// The loop of the match being watched, while the quick simulation runs.
CBuclePartidoVivo* g_pBucleVivo = nullptr;
int (*g_pPantallasAnteriores)(CControlPartido&, int) = nullptr;

CRORIridow* VentanaPrincipalVivo()
{
    return CGFXKlbMainWnd::Principal();
}

bool EsFlujoSalidaVivo(int r)
{
    return r == 915 || r == 20027 || r == 20030;
}

// The screen loop at an end of period while a watched match runs: at half
// time the highlights show the first half and wait for the manager; other
// ends go to the usual screens.
int PantallasPartidoVivo(CControlPartido& control, int tipo)
{
    CBuclePartidoVivo* bucle = g_pBucleVivo;
    if (bucle && bucle->ConSimulador()) {
        // The simulator's period ends stop play through its reports (below).
        return 915;
    }
    if (bucle && tipo == 1 && !bucle->Terminado()) {
        bucle->MarcarMediaParte();
        bucle->AnadirTramo(false);
        const int r = bucle->Ejecutar();
        if (r == 20027 || r == 20030)
            throw CGFXException(r, "");
        return 915;
    }
    if (bucle)
        return 915;
    return g_pPantallasAnteriores ? g_pPantallasAnteriores(control, tipo) : 0;
}

// The simulator's incident reports: a line on the screen; a period end stops play for the manager.
void EventoPantallaVivo(CControlPartido& control, int tipo, int lado, uint16_t id)
{
    CBuclePartidoVivo* bucle = g_pBucleVivo;
    if (!bucle || !bucle->Pantalla())
        return;
    bucle->Pantalla()->AnadirEvento(tipo, lado, id);
    if (tipo < kVivoFinMitad1 || tipo > kVivoFinPartido)
        return;
    // The play run (modes 0 and 3) goes on through a period end, so the screen waits here, at the
    // whistle; the background run stops for the manager once its step is over.
    const int modo = control.m_Opciones.m_nModo;
    const bool enVivo = modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D;
    if (bucle->ConSimulador() && enVivo && tipo != kVivoFinPartido)
        bucle->EsperarEnParada();
    else
        bucle->PararTrasPaso();
}

// The simulator's minute, the live score and the ball-control share.
void MarcadorPantallaVivo(CControlPartido& control, int minuto, int minutoPeriodo, int posesion)
{
    CBuclePartidoVivo* bucle = g_pBucleVivo;
    if (!bucle || !bucle->Pantalla())
        return;
    KLBWinHighlights& pantalla = *bucle->Pantalla();
    pantalla.PonerMinuto(minuto, minutoPeriodo, true);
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

CSimulador* (*CBuclePartidoVivo::s_pCrearSimulador)(CControlPartido& control) = nullptr;
void (*CBuclePartidoVivo::s_pPrepararSimulador)(CSimulador& simulador) = nullptr;

bool CBuclePartidoVivo::SimuladorPuedeJugar(int modo)
{
    // Mode 1 (highlights) needs the replays, which the simulator does not record yet.
    const bool conRun = modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoRapido ||
                        modo == COpcionesPartido::kModoVer3D;
    return conRun && CapacidadesPartido().SimuladorEnPartidos();
}

CBuclePartidoVivo::CBuclePartidoVivo(CControlPartido& control, int modo, bool simulador)
    : m_Control(control), m_nModo(modo), m_bSimulador(simulador)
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
    if (m_bSimulador) {
        // The holder owns the match simulator.
        if (m_pSimulador && CSimuladorRef::Simulador() == m_pSimulador)
            CSimuladorRef::TerminarPartido();
    } else {
        delete m_pSimulador;
    }
}

void CBuclePartidoVivo::CrearSimulador()
{
    if (m_bSimulador) {
        CSimuladorRef::IniciarPartido(&m_Control);
        m_pSimulador = CSimuladorRef::Simulador();
        if (s_pPrepararSimulador)
            s_pPrepararSimulador(*m_pSimulador);
    } else {
        m_pSimulador = s_pCrearSimulador ? s_pCrearSimulador(m_Control) : new CSimuladorResumen(m_Control);
    }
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
    CKlbGFXDialog* pantalla = CrearPantalla(VentanaPrincipalVivo(), id, club, id == 943 ? lado + 1 : 1);
    if (pantalla) {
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
    }
    if (m_pSimulador && club) {
        if (auto* resumen = dynamic_cast<CSimuladorResumen*>(m_pSimulador))
            resumen->CargarEquipos();
        m_pSimulador->m_aEquipos[lado].SeleccionarTactica(static_cast<int>(club->m_nTactica));
    }
}

int CBuclePartidoVivo::Ejecutar()
{
    if (m_bTerminado)
        return 915;
    for (;;) {
        int r = 0;
        if (m_bReanudar) {
            // The manager pressed play before this stretch was drawn.
            m_bReanudar = false;
        } else {
            // 2. Run the screen: waiting for a command unless the match goes on.
            if (!m_pPantalla->IsCreated() && !m_pPantalla->Init(VentanaPrincipalVivo(), nullptr, 0)) {
                m_bTerminado = true;
                return 915;
            }
            if (!m_bSigue)
                m_pPantalla->Show();
            r = m_pPantalla->Ejecutar(m_bSigue);
        }

        if (r == KLBWinHighlights::kResultadoJugar) {
            // 3. One step of the simulation.
            if (!m_pSimulador)
                CrearSimulador();
            if (m_pSimulador->TramoAgotado()) {
                // The next period must be drawn first: play goes on at once once it is.
                m_bReanudar = true;
                m_bSigue = false;
                return 0;
            }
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
                MusicaPartidoVivo(kMusicaEntraPartido);
            sim->ReanudarModo3D();
        }
    } vuelta{ventana3D, m_pPantalla, musica};
    if (ventana3D)
        ventana3D->SuspenderModo3D();
    if (musica)
        MusicaPartidoVivo(kMusicaVuelvePantallas);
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
    if (!m_bSimulador)
        return;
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
    if (!m_bSimulador)
        return m_pSimulador->Paso(*m_pPantalla);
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
        MusicaPartidoVivo(kMusicaEntraPartido);
    const bool sigue = m_nModo == COpcionesPartido::kModoRapido ? m_pSimulador->Paso(*m_pPantalla)
                                                                : CSimuladorRef::JugarPartido() != 0;
    if (musica)
        MusicaPartidoVivo(kMusicaVuelvePantallas);
    if (cerrada && !m_pPantalla->IsCreated())
        m_pPantalla->Init(VentanaPrincipalVivo(), nullptr, 0);
    const bool parada = m_bParadaPeriodo;
    m_bParadaPeriodo = false;
    // Play stands still at a period's end until the manager plays on: the screen allows changes.
    m_pSimulador->m_bParado = parada ? 1 : 0;
    return sigue && !parada && !m_pSimulador->m_bPartidoTerminado;
}

std::vector<CSucesoResumen> CBuclePartidoVivo::SucesosNuevos()
{
    std::vector<CSucesoResumen> sucesos;
    const uint16_t local = m_Control.m_aEquipos[0].m_nId;
    const int n = m_Control.m_aEventos.GetNum();
    for (int i = m_nEventosVistos; i < n; ++i) {
        const CEventoControl& e = m_Control.m_aEventos[i];
        CSucesoResumen s;
        s.m_nLado = e.m_nEquipo == local ? 0 : 1;
        s.m_nJugador = e.m_nGoleador;
        if (e.m_nTipo == CEventoControl::kPenalti) {
            s.m_nMinuto = m_Control.m_bProrrogaJugada ? 120 : 90;
            s.m_nTipo = kVivoPenaltiTirado;
        } else {
            s.m_nMinuto = e.m_nMinuto;
            s.m_nTipo = e.m_bPropia ? kVivoGolPropia : kVivoGol;
        }
        sucesos.push_back(s);
    }
    m_nEventosVistos = n;
    auto visto = [this](unsigned id, int tipo) {
        const std::pair<unsigned, int> clave(id, tipo);
        if (std::find(m_aVistos.begin(), m_aVistos.end(), clave) != m_aVistos.end())
            return true;
        m_aVistos.push_back(clave);
        return false;
    };
    for (int lado = 0; lado < 2; ++lado)
        for (const CJugadorControl& j : m_Control.m_aEquipos[lado].m_aJugadores) {
            if (!j.Presente())
                continue;
            if (j.m_bAmonestado && !visto(j.m_nId, kVivoAmarilla))
                sucesos.push_back({j.m_nMinutoAmonestacion, kVivoAmarilla, lado, j.m_nId});
            if (j.m_bExpulsado && !visto(j.m_nId, kVivoSegundaAmarilla))
                sucesos.push_back({j.m_nMinutoExpulsion, kVivoSegundaAmarilla, lado, j.m_nId});
            if (j.m_bLesionado && !visto(j.m_nId, kVivoLesion))
                sucesos.push_back({j.m_nMinutoLesion, kVivoLesion, lado, j.m_nId});
        }
    return sucesos;
}

void CBuclePartidoVivo::AnadirTramo(bool final)
{
    std::vector<CSucesoResumen> sucesos = SucesosNuevos();
    int fin = 45;
    if (!final) {
        sucesos.push_back({45, kVivoFinMitad1, 0, 0});
    } else {
        if (!m_bMediaParte)
            sucesos.push_back({45, kVivoFinMitad1, 0, 0});
        fin = 90;
        if (m_Control.m_bProrrogaJugada) {
            sucesos.push_back({90, kVivoFinMitad2, 0, 0});
            sucesos.push_back({105, kVivoFinProrroga1, 0, 0});
            sucesos.push_back({120, kVivoFinProrroga2, 0, 0});
            fin = 120;
        } else if (m_Control.m_bPenaltisJugados) {
            sucesos.push_back({90, kVivoFinMitad2, 0, 0});
        }
        // The end comes after every shoot-out kick of the same minute.
        sucesos.push_back({fin + 1, kVivoFinPartido, 0, 0});
    }
    if (!m_pSimulador)
        CrearSimulador();
    if (auto* resumen = dynamic_cast<CSimuladorResumen*>(m_pSimulador))
        resumen->AnadirTramo(std::move(sucesos), fin, true);
}

void JugarConPantalla(CControlPartido& control)
{
    if (CBuclePartidoVivo::SimuladorPuedeJugar(control.m_Opciones.m_nModo)) {
        EjecutarSimulador(control);
        return;
    }
    CBuclePartidoVivo bucle(control, control.m_Opciones.m_nModo);
    CInstalacionBucleVivo instalacion(&bucle);

    int r = bucle.Ejecutar();  // up to the kick-off
    LanzarFlujoVivo(r);
    control.SimularRapido();
    if (!bucle.Terminado()) {
        bucle.AnadirTramo(true);
        r = bucle.Ejecutar();
    }
    LanzarFlujoVivo(r);
}

void EjecutarSimulador(CControlPartido& control)
{
    CEquipo* clubes[2] = {control.Club(0), control.Club(1)};
    for (CEquipo* club : clubes)
        if (club)
            club->GuardarTacticas();
    const COpcionesPartido copia = control.m_Opciones;
    bool restaurado = false;
    auto despues = [&]() {
        if (restaurado)
            return;
        restaurado = true;
        MusicaPartidoVivo(kMusicaPartidoTermina);
        for (CEquipo* club : clubes)
            if (club)
                club->LiberarCopiasTacticas();
        // The user's configuration again (the match length of a background run among it).
        control.m_Opciones = copia;
    };
    try {
        control.Actualizar(true);
        control.m_bEnJuego = 1;
        const int modo = control.m_Opciones.m_nModo;
        // The background run plays the shortest match.
        if (modo == COpcionesPartido::kModoResumen || modo == COpcionesPartido::kModoRapido)
            control.m_Opciones.m_nDuracion = 0;
        int r = 0;
        MusicaPartidoVivo(kMusicaPartidoEmpieza);
        if (ModoConVentanaPartido(modo))
            MusicaPartidoVivo(kMusicaVuelvePantallas);
        {
            CBuclePartidoVivo bucle(control, modo, true);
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
    EnlacePartido().m_pEventoPantalla = &EventoPantallaVivo;
    EnlacePartido().m_pMarcadorPantalla = &MarcadorPantallaVivo;
}
