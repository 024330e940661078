// The replay tracks of the clock, the ball and the nets, stepped through for a saved goal, and the
// goal save itself: a video of the recorded stretch or a numbered goal file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "competitions/controlpartido.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/avi.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/menu3d.h"
#include "platform/win/rutas.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/presentation/menuvcr.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

namespace {

constexpr int kMinutosPeriodoGol[4] = {0, 45, 90, 105};
constexpr int kMaxSufijoVideoGol = 999;

template <class T>
SPistaRepeticion PistaDeAnilloGol(const CAnillo<T>& a)
{
    SPistaRepeticion p;
    p.datos = a.Capacidad() ? reinterpret_cast<const uint8_t*>(&a.Slot(0)) : nullptr;
    p.tamRegistro = static_cast<int>(sizeof(T));
    p.capacidad = a.Capacidad();
    p.cuenta = a.GetNum();
    p.primero = a.GetPrimero();
    p.escritura = a.GetEscritura();
    return p;
}

// The current index one step on (+1) or back (-1) through the entries held: past the newest to
// the oldest, before the oldest to the newest.
template <class T>
void MoverAnilloGol(CAnillo<T>& a, int paso)
{
    const int n = a.GetNum();
    if (n > 0) {
        // From the place before the oldest (the last slot of the ring), one step on is the oldest.
        const int k = (a.GetLectura() - a.GetPrimero() + a.Capacidad()) % a.Capacidad();
        a.SetLectura(a.GetPrimero() + (paso > 0 ? (k + 1) % a.Capacidad() % n : (k % n + n - 1) % n));
    }
}

// A recorded step of a player or an official, written into its ring's new entry: where he
// stands, his heading and the record and frame his figure is posed in (-1: none, the figure takes
// the gait of his pace).
void PoseGol(SEstadoEsqueleto& e, const C3DPoint& p, float rumbo, int registro, int frame)
{
    e.vPos[0] = p.x;
    e.vPos[1] = p.y;
    e.vPos[2] = p.z;
    e.fRumbo = rumbo;
    e.nAnimacion = registro;
    e.nFrame = registro >= 0 ? frame : -1;
}

// A player's recorded step: his figure's record and frame, and the play his drawn figure shows
// over them (its kind and frame, kept in the fields a player's step leaves free: the target
// record and frame of a blend, which the drawing of a replay does not use).
void PoseJugadorGol(SEstadoEsqueleto& e, const CJugadorSim& j)
{
    const CFiguraJugador* f = j.Figura();
    PoseGol(e, j.Posicion(), j.m_fRumbo, f ? f->RegistroActual() : -1, f ? f->m_Esq.GetFrameCnt() : -1);
    int tipo = 0, frame = -1;
    j.JugadaVisible(tipo, frame);
    e.nAnimObjetivo = tipo;
    e.nFrameObjetivo = frame;
}

bool NombreVideoAdmitido(const char* nombre)
{
    return nombre && *nombre && !std::strchr(nombre, '/') && !std::strchr(nombre, '\\') && !std::strchr(nombre, ':') &&
           !std::strstr(nombre, "..") && std::strlen(nombre) < 200;
}

}  // namespace

static_assert(sizeof(SRegistroReloj) == 8, "a clock sample is 8 bytes");
static_assert(sizeof(SMuestraBalon) == 28, "a ball sample is 28 bytes");

// ---- recording and stepping ----

void CSimulador::GrabarPaso()
{
    SRegistroReloj r;
    const int base = m_nPeriodo >= 0 && m_nPeriodo < 4 ? kMinutosPeriodoGol[m_nPeriodo] : 0;
    r.nTiempo = (m_nTicksMitad > 0 ? m_nTicksPeriodo * 180 / m_nTicksMitad : 0) + 4 * base;
    r.nMarcador = PalabraMarcador();
    m_PistaReloj.Aniadir(r);
    SMuestraBalon b;
    b.vPos = m_Balon.m_vPos;
    b.vVel = m_Balon.m_vVel;
    m_PistaBalon.Aniadir(b);
    for (CPorteriaSim& p : m_aPorterias)
        p.GrabarEstado();
    for (int lado = 0; lado < 2; ++lado) {
        // The count read once: each entry written might, for all the compiler knows, be the side's.
        const CEquipoSim& equipo = m_aEquipos[lado];
        const int n = std::min(equipo.m_nNumJugadores, static_cast<int>(CEquipoSim::kMaxJugadores));
        for (int k = 0; k < n; ++k)
            if (SEstadoEsqueleto* e = m_aPistasJugador[lado][k].Nueva())
                PoseJugadorGol(*e, equipo.m_aJugadores[k]);
    }
    const CArbitroSim* oficiales[3] = {&m_Arbitro, &m_aLinieres[0], &m_aLinieres[1]};
    for (int i = 0; i < 3; ++i)
        if (SEstadoEsqueleto* e = m_aPistasOficial[i].Nueva())
            PoseGol(*e, oficiales[i]->m_vPos, oficiales[i]->m_fRumbo, oficiales[i]->RegistroPose(),
                    oficiales[i]->m_nFrame);
    if (m_pRepeticionGol)
        m_pRepeticionGol->m_nGrabaciones = static_cast<uint32_t>(m_PistaBalon.GetNum());
}

void CSimulador::NombreGolPartido(std::string* nombre, std::string* descripcion) const
{
    // The last goal of the match (the one the recording ends with): its scorer and minute.
    const CEventoControl* gol = nullptr;
    if (m_pControl)
        for (const CEventoControl& e : m_pControl->m_aEventos)
            if (e.m_nTipo != CEventoControl::kPenalti)
                gol = &e;
    const char* goleador = m_pGoleador ? m_pGoleador->m_Entrada.m_szNombre : "";
    if (gol && m_pControl && (!m_pGoleador || m_pGoleador->m_Entrada.m_nId != gol->m_nGoleador))
        for (const CEquipoControl& eq : m_pControl->m_aEquipos)
            for (const CJugadorControl& j : eq.m_aJugadores)
                if (j.m_nId == gol->m_nGoleador && j.m_pszNombre)
                    goleador = j.m_pszNombre;
    const int minuto = gol ? gol->m_nMinuto : 0;
    // The file keeps each text in a fixed field (less its terminator).
    const auto cabe = [](const std::string& t, CRepeticionGol::ETexto campo) {
        return t.size() < static_cast<std::size_t>(CRepeticionGol::TamTexto(campo));
    };
    if (nombre) {
        char texto[96];
        std::snprintf(texto, sizeof texto, tx_menuspartido::TX_NOMBRE_GOL_PARTIDO, goleador, minuto);
        *nombre = *goleador && gol ? texto : "";
        // A longer scorer's name ran the words past the field ("van der Berghuis, 38e M"): the
        // scorer with the minute as the board's scorer lines write it, else the scorer alone.
        if (!cabe(*nombre, CRepeticionGol::kTitulo)) {
            std::snprintf(texto, sizeof texto, "%s %d'", goleador, minuto);
            *nombre = cabe(texto, CRepeticionGol::kTitulo) ? texto : goleador;
        }
    }
    if (descripcion && m_pControl) {
        const char* local = m_pControl->m_aEquipos[0].m_pszNombre ? m_pControl->m_aEquipos[0].m_pszNombre : "";
        const char* visitante = m_pControl->m_aEquipos[1].m_pszNombre ? m_pControl->m_aEquipos[1].m_pszNombre : "";
        *descripcion = std::string(local) + " - " + visitante;
        // The file keeps the description in a fixed field: two whole names that ran past it were
        // cut there ("Racing Club Casarmarca - Sporting Torol" in the gallery). The clubs' short
        // names take their place then.
        if (!cabe(*descripcion, CRepeticionGol::kSubtitulo))
            *descripcion = NombreCortoMarcador(m_pControl->m_aEquipos[0].m_nId, local) + " - " +
                           NombreCortoMarcador(m_pControl->m_aEquipos[1].m_nId, visitante);
    }
}

int32_t CSimulador::PalabraMarcador() const
{
    return (m_aEquipos[1].m_nGoles & 0xFF) * 256 + (m_aEquipos[0].m_nGoles & 0xFF);
}

void CSimulador::BorrarGrabacion()
{
    m_PistaReloj.Vacia();
    m_PistaBalon.Vacia();
    for (auto& equipo : m_aPistasJugador)
        for (CAnillo<SEstadoEsqueleto>& a : equipo)
            a.Vacia();
    for (CAnillo<SEstadoEsqueleto>& a : m_aPistasOficial)
        a.Vacia();
    for (CPorteriaSim& p : m_aPorterias)
        p.DimensionarAnillo(p.Pista().capacidad);
    if (m_pRepeticionGol)
        m_pRepeticionGol->m_nGrabaciones = 0;
}

void CSimulador::PasoAdelante()
{
    PasoGrabacion(1);
    ++m_nPosicionRepeticion;
}

void CSimulador::PasoAtras()
{
    PasoGrabacion(-1);
    m_nPosicionRepeticion = std::max(0, m_nPosicionRepeticion - 1);
}

int CSimulador::PasoGrabacionActual() const
{
    const CAnillo<SMuestraBalon>& a = m_PistaBalon;
    return a.GetNum() > 0 ? (a.GetLectura() - a.GetPrimero() + a.Capacidad()) % a.Capacidad() % a.GetNum() : 0;
}

const SRegistroReloj* CSimulador::RelojRepeticion()
{
    CAnillo<SRegistroReloj>& a = m_PistaReloj;
    const int n = a.GetNum();
    if (n == 0)
        return nullptr;
    const int k = (a.GetLectura() - a.GetPrimero() + a.Capacidad()) % a.Capacidad();
    return a.En(k < n ? k : n - 1);
}

void CSimulador::PasoGrabacion(int paso)
{
    MoverAnilloGol(m_PistaReloj, paso);
    MoverAnilloGol(m_PistaBalon, paso);
    for (CPorteriaSim& p : m_aPorterias) {
        if (paso > 0)
            p.PasoAdelanteReproduccion();
        else
            p.PasoAtrasReproduccion();
    }
    for (auto& equipo : m_aPistasJugador)
        for (CAnillo<SEstadoEsqueleto>& a : equipo)
            MoverAnilloGol(a, paso);
    for (CAnillo<SEstadoEsqueleto>& a : m_aPistasOficial)
        MoverAnilloGol(a, paso);
    AplicarPasoGrabado();
}

void CSimulador::AplicarPasoGrabado()
{
    if (m_PistaBalon.GetNum() > 0) {
        const SMuestraBalon& b = m_PistaBalon.Slot(m_PistaBalon.GetLectura());
        m_Balon.m_vPos = b.vPos;
        m_Balon.m_vVel = b.vVel;
    }
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < m_aEquipos[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
            const CAnillo<SEstadoEsqueleto>& a = m_aPistasJugador[lado][k];
            if (a.GetNum() > 0) {
                CJugadorSim& j = m_aEquipos[lado].m_aJugadores[k];
                const SEstadoEsqueleto& e = a.Slot(a.GetLectura());
                j.PonerPosicion(C3DPoint(e.vPos[0], e.vPos[1], e.vPos[2]));
                j.m_fRumbo = e.fRumbo;
            }
        }
    CArbitroSim* oficiales[3] = {&m_Arbitro, &m_aLinieres[0], &m_aLinieres[1]};
    for (int i = 0; i < 3; ++i) {
        const CAnillo<SEstadoEsqueleto>& a = m_aPistasOficial[i];
        if (a.GetNum() > 0) {
            const SEstadoEsqueleto& e = a.Slot(a.GetLectura());
            oficiales[i]->m_vPos = C3DPoint(e.vPos[0], e.vPos[1], e.vPos[2]);
            oficiales[i]->m_fRumbo = e.fRumbo;
        }
    }
}

const SEstadoEsqueleto* CSimulador::PoseRepeticion(const CAnillo<SEstadoEsqueleto>& pista) const
{
    if (!m_bRepeticion || pista.GetNum() <= 0)
        return nullptr;
    const int i = pista.GetLectura();
    return i >= 0 && i < pista.Capacidad() ? &pista.Slot(i) : nullptr;
}

void CSimulador::Buscar(int pasos)
{
    // The step before the start, then `pasos` steps (modulo each track's count) and one more.
    auto antesDelInicio = [](auto& a) { a.SetLectura(a.GetPrimero() + a.Capacidad() - 1); };
    antesDelInicio(m_PistaReloj);
    antesDelInicio(m_PistaBalon);
    for (auto& equipo : m_aPistasJugador)
        for (CAnillo<SEstadoEsqueleto>& a : equipo)
            antesDelInicio(a);
    for (CAnillo<SEstadoEsqueleto>& a : m_aPistasOficial)
        antesDelInicio(a);
    for (CPorteriaSim& p : m_aPorterias)
        p.IniciarReproduccion();
    const int n = m_PistaBalon.GetNum();
    const int k = pasos <= 0 || n == 0 ? 0 : pasos % n;
    for (int i = 0; i <= k; ++i)
        PasoAdelante();
    m_nPosicionRepeticion = k;
}

void CSimulador::IrAlInicio()
{
    // One step lands on the oldest sample.
    m_bPasoPendiente = 0;
    Buscar(0);
    if (CMenuVCR* e = MenuVCR()) {
        e->MarcarBoton(CMenuVCR::kInicio);
        e->PonerPosicion(0);
    }
}

void CSimulador::IrAlFinal()
{
    m_PistaReloj.SetLectura(m_PistaReloj.GetEscritura() + m_PistaReloj.Capacidad() - 1);
    m_PistaBalon.SetLectura(m_PistaBalon.GetEscritura() + m_PistaBalon.Capacidad() - 1);
    for (CPorteriaSim& p : m_aPorterias) {
        p.IrAlFinal();
        p.AplicarEstado();
    }
    for (auto& equipo : m_aPistasJugador)
        for (CAnillo<SEstadoEsqueleto>& a : equipo)
            a.SetLectura(a.GetEscritura() + a.Capacidad() - 1);
    for (CAnillo<SEstadoEsqueleto>& a : m_aPistasOficial)
        a.SetLectura(a.GetEscritura() + a.Capacidad() - 1);
    AplicarPasoGrabado();
    m_nPosicionRepeticion = m_PistaBalon.GetNum();
    m_bPasoPendiente = 0;
    if (CMenuVCR* e = MenuVCR()) {
        e->MarcarBoton(CMenuVCR::kFinal);
        e->PonerPosicion(m_PistaBalon.GetNum());
    }
}

// ---- the replay of a saved goal ----

int CSimulador::JugarRepeticion()
{
    const bool ventana = !m_bSinVentana && EntrarModo3D();
    m_bRepeticion = 1;
    m_bAvanceContinuo = 1;
    m_nPasosReproducidos = 0;
    IrAlInicio();
    CorrerModal();
    m_bAvanceContinuo = 0;
    m_bRepeticion = 0;
    if (ventana || IsCreated())
        SalirModo3D();
    return m_nPasosReproducidos;
}

void CSimulador::PasoReproduccion()
{
    // Forward to the newest step, which stays a second on the screen before the run ends.
    if (m_nPosicionRepeticion + 1 < m_PistaBalon.GetNum()) {
        PasoAdelante();
        ++m_nPasosReproducidos;
        m_nTicksPasada = 0;
    } else if (++m_nTicksPasada >= 30) {
        m_bAvanceContinuo = 0;
        TerminarEjecucion(0);
    }
}

// ---- the instant replay ----

void CSimulador::PasoRepeticionGol()
{
    // The letter "R" of the indicator blinks: shown while the shared counter stood at 9 or less
    // before this call (10 of every 21 ticks).
    if (auto* f = dynamic_cast<CMenuIndicador*>(ListaMenus.ObtenerMenu("f")))
        f->PonVisible(m_nParpadeoRepeticion <= 9);
    m_nParpadeoRepeticion = m_nParpadeoRepeticion >= 20 ? 0 : m_nParpadeoRepeticion + 1;
    const int n = m_PistaBalon.GetNum();
    const int largo = std::min(n, kTicksRepeticionGol);
    const int inicio = n > kTicksRepeticionGol ? n - kTicksRepeticionGol : 0;
    if (n == 0) {
        m_bRepeticionCorriendo = 0;
        m_nPasadaRepeticion = 5;
    }
    if (m_nPasadaRepeticion == 0) {
        m_nTicksPasada = 0;
        m_Camara.m_bCorteRepeticion = 1;
        Buscar(inicio);
        m_nPasadaRepeticion = 1;
        EnviarRepeticionRed(2, 1);
    } else if (m_nPasadaRepeticion >= 1 && m_nPasadaRepeticion <= 4) {
        PasoAdelante();
        if (++m_nTicksPasada >= largo) {
            m_nTicksPasada = 0;
            Buscar(inicio);
            m_Camara.m_bCorteRepeticion = 1;
            ++m_nPasadaRepeticion;
            EnviarRepeticionRed(2, m_nPasadaRepeticion);
        }
    }
    if (m_nPasadaRepeticion >= 5) {
        m_bRepeticionCorriendo = 0;
        g_nMsTick = 33;
        TerminarEjecucion(0);
    }
}

namespace {

// The live match as it stands (every figure's place and heading, the ball), given back whole
// after a replay: a replay changes nothing of the match.
class CFotoPartidoGol {
public:
    explicit CFotoPartidoGol(CSimulador& s) : m_Sim(s)
    {
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k) {
                const CJugadorSim& j = s.m_aEquipos[lado].m_aJugadores[k];
                m_aJugadores[lado][k] = {j.Posicion(), j.m_fRumbo};
            }
        for (int i = 0; i < 3; ++i)
            m_aOficiales[i] = Oficial(i)->m_vPos;
        m_vBalon = s.m_Balon.m_vPos;
        m_vVelocidad = s.m_Balon.m_vVel;
        m_bEnVivo = s.m_bJuegoEnVivo;
    }
    // The tracks at their end (the nets as they were last), and every figure and the ball where
    // the match left them.
    void Devolver()
    {
        CSimulador& s = m_Sim;
        s.m_bJuegoEnVivo = m_bEnVivo;
        s.IrAlFinal();
        s.m_Balon.m_vPos = m_vBalon;
        s.m_Balon.m_vVel = m_vVelocidad;
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k) {
                CJugadorSim& j = s.m_aEquipos[lado].m_aJugadores[k];
                j.PonerPosicion(m_aJugadores[lado][k].pos);
                j.m_fRumbo = m_aJugadores[lado][k].rumbo;
            }
        for (int i = 0; i < 3; ++i)
            Oficial(i)->m_vPos = m_aOficiales[i];
    }

private:
    CArbitroSim* Oficial(int i) const { return i == 0 ? &m_Sim.m_Arbitro : &m_Sim.m_aLinieres[i - 1]; }
    struct SFigura {
        C3DPoint pos;
        float rumbo = 0.0f;
    };
    CSimulador& m_Sim;
    SFigura m_aJugadores[2][CEquipoSim::kMaxJugadores];
    C3DPoint m_aOficiales[3];
    C3DPoint m_vBalon, m_vVelocidad;
    uint8_t m_bEnVivo = 0;
};

}  // namespace

void CSimulador::RepeticionInmediata()
{
    CFotoPartidoGol foto(*this);
    m_bRepeticion = 1;
    m_bRepeticionCorriendo = 1;
    EnviarRepeticionRed(2, 0);
    m_nPasadaRepeticion = 0;
    m_nTicksPasada = 0;
    m_bJuegoEnVivo = 0;
    ++m_nRepeticionesVistas;
    // The tracks at the first step the replay shows before anything is drawn: a frame drawn
    // before its first step showed the oldest recorded step (its clock, its figures) instead.
    const int n = m_PistaBalon.GetNum();
    Buscar(n > kTicksRepeticionGol ? n - kTicksRepeticionGol : 0);
    // The indicator says "R" while the replay runs, then shows the substitution request again when
    // one is waiting.
    auto* f = dynamic_cast<CMenuIndicador*>(ListaMenus.ObtenerMenu("f"));
    if (f) {
        // Shown, not made the active menu: the keys stay the replay's.
        PonerTextoMenu3D(f, "R");
        f->PonActivado(false);
        f->PonVisible(true);
    }
    CorrerModal();
    if (f) {
        PonerTextoMenu3D(f, "R");
        f->PonActivado(false);
        f->PonVisible(false);
        if (m_bCambioPedido)
            MostrarMenuCambio(true);
    }
    m_bRepeticionCorriendo = 0;
    m_bRepeticion = 0;
    foto.Devolver();
    EnviarRepeticionRed(0, 0);
    // The pause asked for while it played: the match stands under the menu from the next run on
    // (not when a substitution waits, which puts the pause menu away: the match stops for it).
    if (m_bPausaTrasRepeticion) {
        m_bPausaTrasRepeticion = 0;
        if (!m_bSalidaPrograma && m_nCodigoFin != kCodigoSalir && !m_bCambioPedido)
            AbrirMenuPausa();
    }
}

void CSimulador::EmpezarTeclasReplay()
{
    std::memset(m_abPulsadasReplay, 0, sizeof m_abPulsadasReplay);
    // The Enter that chose REPLAYS, not yet let go when the replay's first tick read the keys, was
    // taken for the strip's record button as well and opened the goal-saving dialog at once.
    const int retenida = m_nTeclaMenuReplay - 1;
    if (retenida < 0 || retenida >= 512 || !CRORIridow::keyboardMap[retenida])
        m_nTeclaMenuReplay = 0;
}

void CSimulador::RepeticionControlada()
{
    CFotoPartidoGol foto(*this);
    m_Camara.GuardarAjustes();
    m_bRepeticion = 1;
    m_bRepeticionControlada = 1;
    m_bVolverAPantalla = 0;
    m_bJuegoEnVivo = 0;
    m_bAvanceContinuo = m_bRetrocesoContinuo = m_bPasoPendiente = 0;
    EmpezarTeclasReplay();
    m_bAvisoActivo = 0;
    const bool ventana = !m_bSinVentana && !IsCreated() && EntrarModo3D();
    if (!m_bSinVentana && IsCreated())
        CrearMenusPartido(*this);
    CMenuVCR* e = CrearMenuVCR(*this);
    // The replay starts from the player's camera type; the digits pick the replay camera's views,
    // looking at the goal the recording holds.
    m_bRepeticionVistas = 0;
    m_nPorteriaRepeticion = PorteriaDeLaGrabacion();
    // The follower learns the replay with the view it starts in and the goal its views look at.
    EnviarRepeticionRed(1, 0);
    constexpr uint32_t kMsAyudaVistas = 4000;  // the views' keys are named this long
    MostrarLeyendaRepeticion(*this, tx_menuspartido::TX_AYUDA_VISTAS, kMsAyudaVistas);
    IrAlInicio();
    if (e) {
        e->PonerTotal(m_PistaBalon.GetNum());
        e->PonerPosicion(0);
        e->PonVisible(true);
        e->PonActivado(false);
    }
    CorrerModal();
    if ((e = MenuVCR()) != nullptr) {
        e->PonVisible(false);
        e->PonActivado(false);
    }
    m_Camara.RestaurarAjustes();
    m_bRepeticionVistas = 0;
    if (CGFX3DMenu* w = ListaMenus.ObtenerMenu("w"))
        w->PonVisible(false);
    m_bAvanceContinuo = m_bRetrocesoContinuo = m_bPasoPendiente = 0;
    m_bRepeticionControlada = 0;
    std::memset(m_abPulsadasReplay, 0, sizeof m_abPulsadasReplay);
    m_nTeclaMenuReplay = 0;
    m_bRepeticion = 0;
    foto.Devolver();
    EnviarRepeticionRed(0, 0);
    if (ventana)
        SalirModo3D();
}

CMenuVCR* CSimulador::MenuVCR() const { return dynamic_cast<CMenuVCR*>(ListaMenus.ObtenerMenu("e")); }

std::vector<SPistaRepeticion> CSimulador::PistasRepeticion() const
{
    constexpr int kRegistroFigura = static_cast<int>(sizeof(SEstadoEsqueleto));
    std::vector<SPistaRepeticion> p;
    p.push_back(PistaDeAnilloGol(m_PistaReloj));
    p.push_back(PistaDeAnilloGol(m_PistaBalon));
    for (const CPorteriaSim& g : m_aPorterias)
        p.push_back(g.Pista());
    // The referee, the linesmen and the players on the pitch, each team after its count.
    static_assert(sizeof(SEstadoEsqueleto) == kRegistroFigura, "a pose is written as it is held");
    for (const CAnillo<SEstadoEsqueleto>& a : m_aPistasOficial)
        p.push_back(PistaDeAnilloGol(a));
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = m_aEquipos[lado];
        const int n = std::min(e.m_nNumJugadores, static_cast<int>(CEquipoSim::kMaxJugadores));
        SPistaRepeticion cuenta;
        cuenta.bSoloCuenta = true;
        cuenta.cuenta = n;
        p.push_back(cuenta);
        for (int k = 0; k < n; ++k)
            p.push_back(PistaDeAnilloGol(m_aPistasJugador[lado][k]));
    }
    return p;
}

namespace {

template <class T>
bool CargarAnilloGol(CAnillo<T>& a, const SPistaLeida& l)
{
    CAnillo<T> nuevo;
    nuevo.Redimensionar(a.Capacidad());
    if (l.datos.size() != static_cast<std::size_t>(a.Capacidad()) * sizeof(T) ||
        !nuevo.PonIndices(l.cuenta, l.primero, l.escritura))
        return false;
    for (int i = 0; i < nuevo.Capacidad(); ++i)
        std::memcpy(static_cast<void*>(&nuevo.Slot(i)), l.datos.data() + static_cast<std::size_t>(i) * sizeof(T), sizeof(T));
    a = std::move(nuevo);
    return true;
}

}  // namespace

bool CSimulador::CargarPistasGol(const CRepeticionGol& gol, const char* ruta, int capacidad)
{
    if (capacidad <= 0)
        return false;
    // The shape the file must have: this match's rings at the file's capacity.
    CAnillo<SRegistroReloj> reloj = m_PistaReloj;
    CAnillo<SMuestraBalon> balon = m_PistaBalon;
    reloj.Redimensionar(capacidad);
    balon.Redimensionar(capacidad);
    std::vector<CAnillo<SEstadoEsqueleto>> poses;
    std::vector<SPistaRepeticion> forma = PistasRepeticion();
    for (SPistaRepeticion& p : forma)
        if (!p.bSoloCuenta)
            p.capacidad = capacidad;
    std::vector<SPistaLeida> leidas;
    if (!gol.CargarPistas(ruta, forma, leidas) || leidas.size() != forma.size() || leidas.size() < 4 ||
        !CargarAnilloGol(reloj, leidas[0]) || !CargarAnilloGol(balon, leidas[1]))
        return false;
    // The officials' and players' poses, in the file's order (the team counts were checked).
    for (std::size_t i = 4; i < leidas.size(); ++i) {
        if (forma[i].bSoloCuenta)
            continue;
        CAnillo<SEstadoEsqueleto> a;
        a.Redimensionar(capacidad);
        if (!CargarAnilloGol(a, leidas[i]))
            return false;
        poses.push_back(std::move(a));
    }
    // The nets' tracks were checked against the same capacity: they fit.
    for (int i = 0; i < 2; ++i) {
        const SPistaLeida& l = leidas[static_cast<std::size_t>(2 + i)];
        m_aPorterias[i].DimensionarAnillo(capacidad);
        m_aPorterias[i].CargarPista(l.datos.data(), l.datos.size(), l.cuenta, l.primero, l.escritura);
    }
    // Files of the formats before kept no record or frame in the poses: their figures take the
    // gait of their pace.
    if (gol.Formato() < CRepeticionGol::kFormatoNombreEstadio)
        for (CAnillo<SEstadoEsqueleto>& a : poses)
            for (int i = 0; i < a.Capacidad(); ++i) {
                SEstadoEsqueleto& e = a.Slot(i);
                e.nAnimacion = e.nFrame = -1;
                e.nAnimObjetivo = 0;
            }
    m_PistaReloj = std::move(reloj);
    m_PistaBalon = std::move(balon);
    std::size_t siguiente = 0;
    for (CAnillo<SEstadoEsqueleto>& a : m_aPistasOficial)
        a = std::move(poses[siguiente++]);
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < m_aEquipos[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
            m_aPistasJugador[lado][k] = std::move(poses[siguiente++]);
    if (m_pRepeticionGol)
        m_pRepeticionGol->m_nGrabaciones = static_cast<uint32_t>(m_PistaBalon.GetNum());
    return true;
}

// ---- the goal save ----

CGFX3DDevice* CSimulador::DispositivoDibujo() const
{
    return m_pDispositivoSinVentana ? m_pDispositivoSinVentana : gDeviceActual;
}

void CSimulador::TamanoVideoGol(int eleccion, int& ancho, int& alto)
{
    static constexpr int kTamanos[6][2] = {{160, 120}, {176, 144}, {320, 200}, {352, 288}, {640, 480}, {720, 576}};
    if (eleccion >= 0 && eleccion < 6) {
        ancho = kTamanos[eleccion][0];
        alto = kTamanos[eleccion][1];
    } else {
        ancho = 320;
        alto = 240;
    }
}

std::string CSimulador::RutaVideoGol(const char* nombre)
{
    if (!NombreVideoAdmitido(nombre))
        return "";
    for (int n = 1; n <= kMaxSufijoVideoGol; ++n) {
        char ruta[256];
        if (n == 1)
            std::snprintf(ruta, sizeof ruta, "goles\\%s.avi", nombre);
        else
            std::snprintf(ruta, sizeof ruta, "goles\\%s_%d.avi", nombre, n);
        std::string real;
        if (!ResolverRuta(ruta, real))
            return "";
        std::error_code ec;
        if (!std::filesystem::exists(real, ec) && !ec && !std::filesystem::exists(real + ".tmp", ec))
            return ruta;
    }
    return "";
}

std::string CSimulador::GrabarVideoGol(const SGuardarGol& g)
{
    m_bGuardarGolPedido = 0;
    CGFX3DDevice* d = DispositivoDibujo();
    std::string escrito;
    if (g.nEleccion == 1) {
        // The video: the recorded stretch from its start, two steps a frame, at 15 frames a second.
        const std::string ruta = RutaVideoGol(g.pszNombre);
        if (ruta.empty() || !d || !d->Creado())
            return "";
        int ancho = 0, alto = 0;
        TamanoVideoGol(g.nTamano, ancho, alto);
        CAviOut::MakeCompressorList();
        const uint32_t compresor = CAviOut::Compressor(g.nCompresor);
        CAviOut avi;
        // The camera's moves while filming draw nothing from the match.
        const uint32_t semilla = m_nSemillaPartido;
        const uint8_t repeticion = m_bRepeticion;
        m_bRepeticion = 1;
        IrAlInicio();
        if (avi.Init(ancho, alto, 32, ruta.c_str(), compresor) == 0 && avi.InitSave() == 0) {
            bool ok = true;
            const int n = m_PistaBalon.GetNum() / 2;
            for (int i = 0; ok && i < n; ++i) {
                PasoAdelante();
                PasoAdelante();
                m_Camara.Actualizar(60);
                ok = DibujarFrame(*d);
                d->Finish();
                ok = ok && avi.CopyStreamData(*d) == 0;
            }
            if (avi.Close() == 0 && ok)
                escrito = ruta;
        }
        IrAlFinal();
        m_bRepeticion = repeticion;
        m_nSemillaPartido = semilla;
        CAviOut::CleanCompressorList();
        return escrito;
    }
    // The goal file: a thumbnail of the screen, the texts, the match and the tracks.
    CRepeticionGol r;
    if (m_pControl)
        r.RellenarCabecera(*m_pControl, m_aEquipos, m_Escena.nDigitoCesped);
    // The thumbnail is of the match alone: the frame is drawn again with the in-match menus (the
    // dialog, the replay strip, the pause menu) put away, and they come back as they were.
    CGFXSurface miniatura;
    if (d && d->Creado()) {
        std::vector<CGFX3DMenu*> vistos;
        for (int i = 0; i < ListaMenus.NumMenus(); ++i)
            if (CGFX3DMenu* m = ListaMenus.Menu(i); m && m->Visible()) {
                vistos.push_back(m);
                m->PonVisible(false);
            }
        const bool dibujado = DibujarFrame(*d);
        d->Finish();
        for (CGFX3DMenu* m : vistos)
            m->PonVisible(true);
        if (dibujado && d->GetThumbNail(miniatura, CRepeticionGol::kAnchoMiniatura, CRepeticionGol::kAltoMiniatura))
            r.PonerMiniatura(miniatura);
    }
    std::string titulo = g.pszTitulo ? g.pszTitulo : "", subtitulo = g.pszSubtitulo ? g.pszSubtitulo : "";
    if (titulo.empty() || subtitulo.empty())
        NombreGolPartido(titulo.empty() ? &titulo : nullptr, subtitulo.empty() ? &subtitulo : nullptr);
    r.PonerTexto(CRepeticionGol::kTitulo, titulo.c_str());
    r.PonerTexto(CRepeticionGol::kSubtitulo, subtitulo.c_str());
    if (m_pControl) {
        r.PonerTexto(CRepeticionGol::kTextoPartido1, m_pControl->m_szTexto1);
        r.PonerTexto(CRepeticionGol::kTextoPartido3, m_pControl->m_szTexto3);
        r.PonerTexto(CRepeticionGol::kTextoPartido2, m_pControl->m_szTexto2);
    }
    return r.Grabar(PistasRepeticion());
}
