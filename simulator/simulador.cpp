// CSimulador: construction, set-up from the live match object, the runs by presentation mode, the
// line-up check, the match sound set-up and the holder of the running simulator.
#include "simulator/simulador.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gl/menu3d.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/reloj.h"

int g_nMsTick = 33;

CSimulador* CSimuladorRef::s_pSimulador = nullptr;

namespace {

uint32_t RelojPlataformaSim()
{
    return timeGetTime();
}

}  // namespace

// ---- the match's generator ----

CSimulador::CAzarPartido::CAzarPartido(CSimulador& sim) : m_Sim(sim), m_bActivo(sim.m_nAzarActivo == 0)
{
    ++m_Sim.m_nAzarActivo;
    if (m_bActivo) {
        m_nJuego = klb_rand_estado();
        klb_srand(m_Sim.m_nSemillaPartido);
    }
}

CSimulador::CAzarPartido::~CAzarPartido()
{
    --m_Sim.m_nAzarActivo;
    if (m_bActivo) {
        m_Sim.m_nSemillaPartido = klb_rand_estado();
        klb_srand(m_nJuego);
    }
}

// ---- construction ----

CSimulador::CSimulador(CControlPartido* control) : m_pControl(control)
{
    m_pReloj = &RelojPlataformaSim;
    for (int i = 0; i < 2; ++i) {
        m_aEquipos[i].m_pSim = this;
        m_aEquipos[i].m_nLado = i;
        for (CJugadorSim& j : m_aEquipos[i].m_aJugadores) {
            j.m_pEquipo = &m_aEquipos[i];
            j.m_nEquipo = i;
        }
    }
    m_Arbitro.Enlazar(this);
    m_aLinieres[0].Enlazar(this);
    m_aLinieres[1].Enlazar(this);
    m_Camara.Enlazar(this);
    m_nIdioma = Idioma();
    m_PistaReloj.Redimensionar(CRepeticionGol::kCapacidadFormato2);
    m_PistaBalon.Redimensionar(CRepeticionGol::kCapacidadFormato2);
    for (auto& equipo : m_aPistasJugador)
        for (CAnillo<SEstadoEsqueleto>& a : equipo)
            a.Redimensionar(CRepeticionGol::kCapacidadFormato2);
    for (CAnillo<SEstadoEsqueleto>& a : m_aPistasOficial)
        a.Redimensionar(CRepeticionGol::kCapacidadFormato2);
    CalcularMarcoRadar();
}

CSimulador::~CSimulador()
{
    if (IsCreated())
        Close();
    RestaurarModo2D();
    Descargar();
    LiberarAnimaciones();
    if (CSimuladorRef::Simulador() == this)
        CSimuladorRef::Poner(nullptr);
}

// ---- runs ----

uint8_t CSimulador::Jugar()
{
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    switch (modo) {
    case COpcionesPartido::kModo3D:
    case COpcionesPartido::kModoVer3D: return JugarEnVivo();
    case COpcionesPartido::kModoRapido: return JugarFondo();
    case COpcionesPartido::kModoRepeticion: JugarRepeticion(); return 0;
    default: return 1;
    }
}

uint8_t CSimulador::JugarEnVivo()
{
    // The program is quitting: no window opens again.
    if (m_bSalidaPrograma) {
        m_nCodigoFin = kCodigoSalir;
        return 0;
    }
    // The window over the main window when there is one; else the run goes on without.
    const bool ventana = !m_bSinVentana && EntrarModo3D();
    ComprobarCambios();
    m_bAvanceRapido = 0;
    for (;;) {
        EjecutarModal();
        const int c = m_nCodigoFin;
        if (m_nPausaPendiente != 0 && c != 3 && c != 4 && !(c == kIncFalta && !m_bAmonestacion && !m_bExpulsion))
            break;
        if (c == kCodigoSalir || m_bCambioPedido || m_bSalidaPrograma)
            break;
        // A follower's run ended at a period's end: back to the screens, as the authority's are.
        if (m_nRolRed >= 2 && m_nCodigoModal == kIncTiempo)
            break;
    }
    m_anMarcadorVisto[0] = m_aEquipos[0].m_nGoles;
    m_anMarcadorVisto[1] = m_aEquipos[1].m_nGoles;
    if (ventana || IsCreated())
        SalirModo3D();
    return m_bVolverAPantalla || m_nCodigoFin == kCodigoSalir || m_nCodigoFin == kCodigoRepeticion ? 0 : 1;
}

void CSimulador::EjecutarModal()
{
    m_bAvanceRapido = 0;
    m_bJuegoEnVivo = 1;
    m_nCuentaFin = 0;
    m_nCuentaInicio = 10000;
    m_bFinTramoRed = 0;
    if (!m_bInterrumpido) {
        ComprobarCambios();
        m_bCambioPedido = 0;
    } else {
        m_bInterrumpido = 0;
    }
    MostrarMenuCambio(m_bCambioPedido != 0);
    if (!m_bTrasRepeticion && !m_bRepeticion) {
        m_nCodigoFin = m_nUltimoAviso;
        m_bSinSecuencias = 1;
    }
    m_bTrasRepeticion = 0;
    m_nCodigoModal = 0;
    if (m_nRolRed < 2)
        PasoLocal();

    int r = CorrerModal();
    if (r == -1 || m_bSalidaPrograma)
        r = kCodigoSalir;
    m_nCodigoModal = r;
    if (r == kCodigoSalir)
        m_nCodigoFin = kCodigoSalir;
    else if (r == kCodigoRepeticion || r == kCodigoRepeticionGol)
        m_nCodigoFin = r;
    else if (r != 0 && m_nRolRed < 2) {
        int vueltas = 0;
        while (PasoLocal() && ++vueltas < 100000) {
        }
        if (m_nCodigoFin)
            m_bVolverAPantalla = 1;
    }
    // The instant replay after a goal; then the controlled replay asked for from the pause menu.
    if (m_bRepeticionGolPedida && m_nCodigoFin != kCodigoSalir) {
        m_bRepeticionGolPedida = 0;
        RepeticionInmediata();
        if (m_nCodigoFin == 0)
            m_bTrasRepeticion = 1;
    }
    if (m_nCodigoFin == kCodigoRepeticion || m_nCodigoFin == kCodigoRepeticionGol) {
        const bool controlada = m_nCodigoFin == kCodigoRepeticion;
        m_nCodigoFin = 0;
        if (controlada)
            RepeticionControlada();
        m_bTrasRepeticion = 1;
    }
    // The quit may also have come while a replay ran in the window.
    if (m_bSalidaPrograma)
        m_nCodigoFin = kCodigoSalir;
    // The screens read the ball where the run left it (a frame that ends the run leaves before its
    // own copy).
    CopiarVistaBalon();
}

int CSimulador::CorrerModal()
{
    if (!m_bSinVentana && IsCreated()) {
        const int r = RunModal();
        if (r == kRespuestaSalir) {
            // Said once, on the error output: a game that ends under a watched match says why.
            if (!m_bSalidaPrograma)
                std::fputs("klb: the match's window was told to close (the game's window was closed, its display "
                           "went or the program was told to end); the game quits\n",
                           stderr);
            m_bSalidaPrograma = 1;
        }
        return r;
    }
    // No window: idle calls on a clock of our own, a whole frame of ticks each.
    m_bFinSinVentana = 0;
    m_nResultadoSinVentana = 0;
    uint32_t reloj = m_nTiempoTick;
    for (int vueltas = 0; !m_bFinSinVentana && vueltas < 10000000; ++vueltas) {
        reloj += static_cast<uint32_t>(kMaxTicksFrame * g_nMsTick);
        PasoFrame(reloj);
        if (m_pDispositivoSinVentana && DibujarFrame(*m_pDispositivoSinVentana))
            ++m_nFramesDibujados;
        // A networked match waits for the other machine in real time instead of spinning.
        if (m_pSesionRed && (m_bEsperandoRed || (m_nRolRed == 2 && m_nTicksSinDatos > 0)))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return m_nResultadoSinVentana;
}

void CSimulador::ComprobarCambios()
{
    if (m_nEstado == kSecFalta || m_nEstado == kSecFueraJuego || m_nEstado == kSecPenalti)
        return;
    if (m_pJugadorIncidencia)
        return;
    AplicarCambiosAlineacion();
}

void CSimulador::AplicarCambiosAlineacion()
{
    if (!m_pControl)
        return;
    bool cambio[2] = {false, false};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 11; ++k) {
            const uint16_t id = m_pControl->m_aEquipos[i].m_aJugadores[k].m_nId;
            if (id != m_anAlineacion[i][k]) {
                cambio[i] = true;
                m_nUltimoCambio = id;
            }
        }
    if (!cambio[0] && !cambio[1])
        return;
    m_pJugadorAviso = m_pImplicado = m_pJugadorIncidencia = m_pEjecutor = nullptr;
    m_bFaltaPenalti = m_bFaltaLesion = m_bFaltaAmonestacion = m_bFaltaExpulsion = m_bPuntoFaltaEscrito = 0;
    m_pGoleador = nullptr;
    m_Balon.SoltarPoseedor();
    m_Balon.OlvidarToques();
    for (int i = 0; i < 2; ++i) {
        if (!cambio[i])
            continue;
        // The side's players are made again: a man of theirs noted as lying hurt is gone with them.
        if (m_pJugadorEnSuelo && m_pJugadorEnSuelo->m_nEquipo == i) {
            m_pJugadorEnSuelo = nullptr;
            m_bJugadorEnSuelo = m_bBalonFueraLesion = 0;
        }
        m_aEquipos[i].CrearJugadores();
        if (m_nEstado != kJuego)
            m_bVolverAPantalla = 1;
        else
            m_aEquipos[i].ColocarJugadores();
    }
    for (int i = 0; i < 2; ++i) {
        m_aEquipos[i].RecalcularTactica();
        for (int k = 0; k < 11; ++k)
            m_anAlineacion[i][k] = m_pControl->m_aEquipos[i].m_aJugadores[k].m_nId;
    }
    VestirSustitutos();
}

// ---- the fixed-step loop ----

bool CSimulador::ModalIdle()
{
    PasoFrame(m_pReloj());
    return true;
}

void CSimulador::TicksDebidos(uint32_t ahora, int& ticks)
{
    const uint32_t ms = static_cast<uint32_t>(g_nMsTick);
    const uint32_t debidos = (ahora - m_nTiempoTick) / ms;
    m_nTiempoTick += debidos * ms;
    ticks = debidos > static_cast<uint32_t>(kMaxTicksFrame) ? kMaxTicksFrame : static_cast<int>(debidos);
}

void CSimulador::PasoFrame(uint32_t ahora)
{
    CAzarPartido azar(*this);
    // 1, 2. Frame counting.
    if (m_nCuentaFin != 0)
        m_bMenuAbierto = 0;
    ++m_nFramesContados;
    if (!m_bVentanaFrames) {
        m_nVentanaFrames = ahora;
        m_bVentanaFrames = 1;
    }
    if (ahora - m_nVentanaFrames >= 5000u)
        m_nVentanaFrames = ahora;
    if (ahora - m_nVentanaFrames >= 1000u) {
        m_nFramesSegundo = std::min(m_nFramesContados, 50000);
        m_nFramesContados = 0;
        m_nVentanaFrames += 1000u;
    }
    // 3. Ticks due.
    int ticks = 0;
    TicksDebidos(ahora, ticks);
    m_nMsFrame = ticks * g_nMsTick;
    // 3. The stadium's crowd, by the frame's milliseconds, while no menu holds the match.
    if (!m_bMenuAbierto && !m_bRepeticion && m_Estadio.Creado())
        m_Estadio.m_Publico.Paso(m_nMsFrame);
    // 5. Menu-open flag: an in-match menu that holds the match, or the keyboard pause.
    m_bMenuAbierto = (m_bPausa || ListaMenus.QuieroPararJuego()) && !m_bRepeticion ? 1 : 0;
    CursorMenus();
    // 6. The ticks.
    for (int m = 0; m < ticks && m_nCodigoFin != kCodigoSalir && !m_bFinTramoRed; ++m) {
        if (m_nRolRed <= 1)
            LeerTeclasTick();
        // The human's choice of a set-piece taker, with the controlling device's keys.
        if (m_bEsperaEleccion && !m_bRepeticion && m_pEjecutor && m_pEjecutor->m_pEquipo) {
            const int mando = m_pEjecutor->IndiceMando();
            if (m_pEjecutor->m_pEquipo->m_bEligeEjecutor)
                ElegirEjecutorHumano();
            else if (mando < 0 || mando > 3 || !m_abTeclas[mando][5])
                m_bEsperaEleccion = 0;
        }
        if (!m_bEsperaEleccion) {
            if (m_nRolRed == 0 && m_nPeriodo == 4)
                PasoTanda();
            else if (m_nRolRed == 0)
                PasoLocal();
            else if (m_nRolRed == 1)
                PasoAutoritativo();
            else
                ProcesarMensajesRed();
        }
        // The nets ripple once per tick, so that the ball meets them as the match left them.
        if (!m_bMenuAbierto && !m_bRepeticion)
            for (CPorteriaSim& p : m_aPorterias)
                p.AnimarRedes(1);
        if (m_nRolRed < 2)
            PasoCamara(ticks);
    }
    // 8. Countdowns.
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (!m_bRepeticion && m_nEstado == kJuego && m_nCuentaInicio == 0 && m_nCuentaFin == 0 &&
        modo == COpcionesPartido::kModoResumen && std::fabs(m_Balon.m_vPos.x) < 20.0f)
        m_nCuentaFin = 1000;
    if (m_nCuentaInicio != 0 && (m_nCuentaInicio >= 5000 || !m_bEsperaEleccion)) {
        m_nCuentaInicio = std::max(0, m_nCuentaInicio - m_nMsFrame);
        if (m_nCuentaInicio < 5000 && !m_bAvisoActivo)
            m_nCuentaInicio = 0;
    }
    if (m_nCuentaInicio == 0)
        m_bAvisoActivo = 0;
    if (m_nCodigoFin == kCodigoSalir) {
        TerminarEjecucion(kCodigoSalir);
        return;
    }
    if (m_nCuentaFin != 0 && !m_bRepeticion) {
        m_nCuentaFin = std::max(0, m_nCuentaFin - m_nMsFrame);
        if (!m_Camara.PlanoActivo() && m_nCuentaFin == 0) {
            m_nCuentaFin = 1;
            TerminarEjecucion(m_nCodigoModal != 0 ? m_nCodigoModal : m_nCodigoFin);
        }
    }
    if ((m_bMenuAbierto || (m_bAvisoActivo && m_nCuentaInicio > 0 && m_nCuentaInicio < 5000)) &&
        !m_bEsperaEleccion) {
        m_nTiempoMenu += m_nMsFrame;
        if (m_nTiempoMenu >= m_nUmbralMenu)
            m_nCuentaInicio = std::min(m_nCuentaInicio, 2000);
    } else {
        if (m_nTiempoMenu >= 3 * m_nUmbralMenu)
            m_nTiempoMenu = std::max(0, 6000 - m_nTiempoMenu);
        else if (m_nTiempoMenu > m_nUmbralMenu)
            m_nTiempoMenu = m_nUmbralMenu;
        m_nTiempoMenu = std::max(0, m_nTiempoMenu - m_nMsFrame);
    }
    CopiarVistaBalon();
    // 9. Repaint and pacing (only with a window), in the display mode asked for from the keyboard.
    if (m_bAvanceRapido || m_bSinVentana || !IsCreated())
        return;
    AplicarModoPedido();
    const bool sonido = m_pControl && m_pControl->m_Opciones.m_abSonido[3];
    if (!sonido) {
        Invalidate();
        return;
    }
    if (ticks > 0)
        Invalidate();
    const int32_t espera = static_cast<int32_t>(static_cast<uint32_t>(g_nMsTick) + m_nFinFramePrevio - ahora) - 5;
    if (espera > 0 && espera <= g_nMsTick)
        Sleep(static_cast<uint32_t>(espera));
    m_nFinFramePrevio = m_pReloj();
}

void CSimulador::TerminarEjecucion(int codigo)
{
    if (m_bSinVentana || !IsCreated()) {
        m_bFinSinVentana = 1;
        m_nResultadoSinVentana = codigo;
    } else {
        EndModal(codigo);
    }
}

int CSimulador::PuntosVueloInicio() const
{
    return m_Estadio.Creado() ? m_Estadio.NumPtRef(CGFX3DCamera::kTipoCaminoCamara) : 0;
}

void CSimulador::PasoCamara(int ticks)
{
    if (m_bMenuAbierto && m_Camara.PlanoActivo())
        return;
    m_Camara.LeerControles();
    m_Camara.Actualizar((m_bAvanceRapido ? 33 : m_nMsFrame) / std::max(1, ticks));
    m_Camara.Rumbo(m_fRumboCamara);
}

uint8_t CSimulador::JugarFondo()
{
    CAzarPartido azar(*this);
    // A stop that ended the last call (a substitution asked for, a sending-off) has been shown to
    // the manager by now: play goes on from it, as a play run starts afresh.
    if (m_nCodigoFin == kCodigoSalir && !m_bPartidoTerminado)
        m_nCodigoFin = 0;
    ComprobarCambios();
    m_bAvanceRapido = 1;
    m_bJuegoEnVivo = 0;
    const uint32_t ahora = m_pReloj();
    if (!m_bVentanaFondo || ahora - m_nVentanaFondo >= 5000u) {
        m_nVentanaFondo = ahora;
        m_bVentanaFondo = 1;
    }
    int ticks = 0;
    TicksDebidos(ahora, ticks);
    const int pasos = ticks * static_cast<int>(m_nVelocidadFondo) / 4;
    for (int i = 0; i < pasos && m_nCodigoFin != kCodigoSalir; ++i) {
        if (!PasoLocal())
            m_bVolverAPantalla = 1;
        PasoCamara(1);
        if ((m_pJugadorIncidencia && m_pJugadorIncidencia->m_pEquipo && m_pJugadorIncidencia->m_pEquipo->m_bHumano))
            m_bCambioPedido = 1;
        if (m_bVolverAPantalla && m_bCambioPedido) {
            m_nPausaPendiente = 0;
            m_anMarcadorVisto[0] = m_aEquipos[0].m_nGoles;
            m_anMarcadorVisto[1] = m_aEquipos[1].m_nGoles;
            CopiarVistaBalon();
            return 0;
        }
    }
    CopiarVistaBalon();
    return m_nCodigoFin != kCodigoSalir ? 1 : 0;
}

bool CSimulador::Paso(KLBWinHighlights&)
{
    const bool sigue = JugarFondo() != 0;
    return sigue && !m_bPartidoTerminado;
}

void CSimulador::CopiarVistaBalon()
{
    m_fBalonX = m_Balon.m_vPos.x;
    m_fBalonY = m_Balon.m_vPos.y;
    m_fBalonAltura = m_Balon.m_vPos.z;
    m_pJugadorActual = m_Balon.m_pPoseedor;
    m_fReferenciaX = m_Balon.m_vPos.x;
    m_fReferenciaY = m_Balon.m_vPos.y;
}

// ---- the holder ----

uint8_t CSimuladorRef::IniciarPartido(CControlPartido* control, const char*, void*, uint8_t, uint32_t semilla)
{
    TerminarPartido();
    CSimulador* sim = new (std::nothrow) CSimulador(control);
    if (!sim)
        throw CGFXException(-65534, "");
    s_pSimulador = sim;
    LimpiarTextosMarcador();
    sim->m_nSemillaPartido = semilla ? semilla : static_cast<uint32_t>(klb_rand());
    return sim->Cargar() ? 1 : 0;
}

int CSimuladorRef::ReproducirGol(const char* ruta)
{
    auto gol = std::make_unique<CRepeticionGol>();
    int capacidad = 0;
    // A file gone bad since the gallery listed it is said once, by the gallery's message that names it.
    if (!gol->LeerCabecera(ruta, &capacidad, false))
        return kGolIlegible;
    if (!gol->ConPistas())
        return kGolSinPistas;
    auto control = std::make_unique<CControlPartido>();
    control->CopiarOpciones();
    gol->RestaurarPartido(*control, CapacidadesPartido().Hay3D());
    if (control->m_Opciones.m_nModo != COpcionesPartido::kModoRepeticion)
        return kGolSin3D;
    TerminarPartido();
    CSimulador* sim = new (std::nothrow) CSimulador(control.get());
    if (!sim)
        throw CGFXException(-65534, "");
    s_pSimulador = sim;
    sim->m_pRepeticionGol = gol.get();
    if (s_pPrepararRepeticion)
        s_pPrepararRepeticion(*sim);
    int pasos = kGolSinPartido;
    bool salir = false;
    try {
        if (!sim->Cargar()) {
            pasos = kGolSinPartido;
        } else if (!sim->CargarPistasGol(*gol, ruta, capacidad)) {
            pasos = kGolSinPistas;
        } else {
            pasos = sim->JugarRepeticion();
            salir = sim->m_bSalidaPrograma != 0;
        }
    } catch (...) {
        sim->m_pRepeticionGol = nullptr;
        TerminarPartido();
        throw;
    }
    sim->m_pRepeticionGol = nullptr;
    TerminarPartido();
    // The display was closed (or the program told to terminate) during the replay: the program
    // quits, as from the screen that asked for it.
    if (salir)
        throw CGFXException(CSimulador::kRespuestaSalir, "");
    return pasos;
}

uint8_t CSimuladorRef::JugarPartido()
{
    return s_pSimulador ? s_pSimulador->Jugar() : 0;
}

void CSimuladorRef::TerminarPartido()
{
    CSimulador* sim = s_pSimulador;
    s_pSimulador = nullptr;
    delete sim;
}

CControlPartido* CSimuladorRef::ObtenerPartido()
{
    return s_pSimulador ? s_pSimulador->Control() : nullptr;
}

CSimuladorRef::SMedidas CSimuladorRef::MedidasCampo()
{
    SMedidas m;
    if (!s_pSimulador)
        return m;
    m.fMitadLargo = s_pSimulador->m_fMitadLargo;
    m.fMitadAncho = s_pSimulador->m_fMitadAncho;
    m.nMitadLargo16 = static_cast<int32_t>(m.fMitadLargo * 65536.0f);
    m.nMitadAncho16 = static_cast<int32_t>(m.fMitadAncho * 65536.0f);
    return m;
}

const C3DPoint* CSimuladorRef::PosicionBalon()
{
    return s_pSimulador ? &s_pSimulador->m_Balon.m_vPos : nullptr;
}

const C3DPoint* CSimuladorRef::GetVectorEstado()
{
    return s_pSimulador ? &s_pSimulador->m_Balon.m_vPuntoSaque : nullptr;
}

int CSimuladorRef::Periodo()
{
    return s_pSimulador ? s_pSimulador->m_nPeriodo : 0;
}

CBalon* CSimuladorRef::Balon()
{
    return s_pSimulador ? &s_pSimulador->m_Balon : nullptr;
}

CJugadorSim* CSimuladorRef::JugadorMasRetrasado(int equipo)
{
    if (!s_pSimulador || equipo < 0 || equipo > 1)
        return nullptr;
    CEquipoSim& e = s_pSimulador->m_aEquipos[equipo];
    if (e.m_nNumJugadores < 2)
        return nullptr;
    const float L = s_pSimulador->m_fMitadLargo;
    const float linea = equipo == (s_pSimulador->m_nPeriodo & 1) ? -L : L;
    CJugadorSim* mejor = nullptr;
    float distancia = 4.0f * L;
    for (int i = 1; i < e.m_nNumJugadores; ++i) {
        const float d = std::fabs(e.m_aJugadores[i].m_fX - linea);
        if (d < distancia) {
            distancia = d;
            mejor = &e.m_aJugadores[i];
        }
    }
    return mejor;
}
