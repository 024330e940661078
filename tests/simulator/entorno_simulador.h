// A live match object of two made-up sides for the simulator's tests, and a headless simulator on it.
#pragma once
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/opcionespartido.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/simulador.h"

namespace simtest {

// The clock the tests' simulators read.
inline uint32_t g_nReloj = 0;
inline uint32_t Reloj()
{
    return g_nReloj;
}

// Fills a side block: team id, eleven players with ids from `primerId`.
inline void LlenarLado(CEquipoControl& b, uint16_t equipo, uint16_t primerId)
{
    b.m_nId = equipo;
    b.m_anValores[CEquipoControl::kNumValores - 1] = 1;  // the default aggression setting
    for (int i = 0; i < CEquipoControl::kNumJugadores; ++i) {
        CJugadorControl& e = b.m_aJugadores[i];
        e.m_nId = static_cast<uint16_t>(primerId + i);
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "J%u", static_cast<unsigned>(e.m_nId));
        e.SetNombre(nombre);
        e.m_nDemarcacion = i == 0 ? 0 : (i < 5 ? 1 : (i < 9 ? 2 : 3));
        e.m_nMedia = 70;
        e.m_anCualidades[0] = 70;
        e.m_anExtra[5] = 75;
        e.m_anExtra[2] = 70;
    }
}

// A live match in presentation mode 3, shortest length, on a 105 by 68 pitch.
inline std::unique_ptr<CControlPartido> Control(int modo = COpcionesPartido::kModoVer3D, int duracion = 0)
{
    auto c = std::make_unique<CControlPartido>();
    c->m_Opciones.m_nModo = modo;
    c->m_Opciones.m_nDuracion = duracion;
    c->m_Datos.m_nLargo = 105;
    c->m_Datos.m_nAncho = 68;
    c->m_Datos.m_nTerreno = 1;
    LlenarLado(c->m_aEquipos[0], 100, 1000);
    LlenarLado(c->m_aEquipos[1], 200, 2000);
    return c;
}

// Every rating of the home side 99 and of the away side 30: the short match then has a goal in
// about one seed of four or five (between the even sides, one of twenty-five), for the cases that
// need goals.
inline std::unique_ptr<CControlPartido> ControlDesigual()
{
    std::unique_ptr<CControlPartido> c = Control();
    for (int lado = 0; lado < 2; ++lado)
        for (CJugadorControl& j : c->m_aEquipos[lado].m_aJugadores) {
            const int valor = lado == 0 ? 99 : 30;
            j.m_nMedia = valor;
            std::fill(std::begin(j.m_anCualidades), std::end(j.m_anCualidades), valor);
            std::fill(std::begin(j.m_anExtra), std::end(j.m_anExtra), valor);
        }
    return c;
}

// A loaded headless simulator on that match.
struct CPartidoPrueba {
    std::unique_ptr<CControlPartido> control;
    std::unique_ptr<CSimulador> sim;

    explicit CPartidoPrueba(int modo = COpcionesPartido::kModoVer3D, int duracion = 0, uint32_t semilla = 7)
        : CPartidoPrueba(Control(modo, duracion), semilla)
    {
    }
    // On a match block the case has filled.
    CPartidoPrueba(std::unique_ptr<CControlPartido> c, uint32_t semilla)
        : control(std::move(c)), sim(std::make_unique<CSimulador>(control.get()))
    {
        g_nReloj = 0;
        sim->m_pReloj = &Reloj;
        sim->m_bSinVentana = 1;
        sim->m_nSemillaPartido = semilla;
        sim->Cargar();
        sim->PasoLocal();  // the kick-off placement the load asks for
    }
};

// The players as points, without their figures (as in a match without clips): for the tests that
// pin a decision step's own target and speed tick by tick. The figures' motion has tests of its own.
inline void SinFiguras(CSimulador& s)
{
    for (CEquipoSim& e : s.m_aEquipos)
        for (CJugadorSim& j : e.m_aJugadores)
            j.m_Figura.m_p.reset();
}

// Every player out of the way and standing, facing +x: the first side in a line down the left
// touchline near its own corner, the other bunched in the far corner. The ball-play tests then put
// the few players each case needs where it wants them.
inline void ApartarJugadores(CSimulador& s)
{
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoSim& e = s.m_aEquipos[lado];
        for (int i = 0; i < e.m_nNumJugadores; ++i) {
            CJugadorSim& j = e.m_aJugadores[i];
            j.PonerPosicion(lado == 0 ? C3DPoint(-45.0f, -30.0f + 3.0f * static_cast<float>(i), 0.0f)
                                      : C3DPoint(-48.0f, 32.0f - 0.5f * static_cast<float>(i), 0.0f));
            j.m_fVelocidad = 0.0f;
            j.m_fRumbo = 0.0f;
        }
    }
}

// Open play in the first period just under way: every player from index `desde` on stands where
// `sitio(side, index)` says, and the ball lies loose and untouched by either side at `balon`.
template <class Sitio>
inline void JuegoAbierto(CSimulador& s, Sitio sitio, const C3DPoint& balon = C3DPoint(0.0f, 0.0f, 0.0f), int desde = 0)
{
    s.m_nPeriodo = 0;
    s.m_nEstado = CSimulador::kJuego;
    s.m_nTicksTrasReanudar = 0;
    for (int lado = 0; lado < 2; ++lado) {
        CEquipoSim& e = s.m_aEquipos[lado];
        for (int i = desde; i < e.m_nNumJugadores; ++i)
            e.m_aJugadores[i].PonerPosicion(sitio(lado, static_cast<float>(i)));
    }
    CBalon& b = s.m_Balon;
    b.SoltarPoseedor();
    b.ColocarEn(balon);
    b.m_nUltimoEquipo = -1;
    b.m_pReceptorDesignado = nullptr;
}

// A test match whose players move as points (see SinFiguras).
struct CPartidoSinFiguras : CPartidoPrueba {
    explicit CPartidoSinFiguras(int modo = COpcionesPartido::kModoVer3D, int duracion = 0, uint32_t semilla = 7)
        : CPartidoPrueba(modo, duracion, semilla)
    {
        SinFiguras(*sim);
    }
};

// A match (by default without figures) with handles on its sides and its ball, for the fixtures
// of the ball-play tests.
template <class Partido = CPartidoSinFiguras>
struct CJuegoPrueba {
    Partido p;
    CSimulador& s = *p.sim;
    CEquipoSim& nos = s.m_aEquipos[0];
    CEquipoSim& ellos = s.m_aEquipos[1];
    CBalon& b = s.m_Balon;
};

// Runs the match to its end as the match day does: a run, and another while it is not over.
inline void JugarHastaElFinal(CSimulador& s)
{
    for (int runs = 0; runs < 50 && !s.m_bPartidoTerminado; ++runs)
        s.Jugar();
}

// The match's goals as text (period, minute, scorer and club, keeper, own goal), to compare two runs.
inline std::string RegistroGoles(const CControlPartido& c)
{
    std::string r;
    for (const CEventoControl& e : c.m_aEventos)
        r += std::to_string(e.m_nTipo) + ":" + std::to_string(e.m_nMinuto) + ":" + std::to_string(e.m_nGoleador) + ":" +
             std::to_string(e.m_nEquipo) + ":" + std::to_string(e.m_nPortero) + (e.m_bPropia ? "p" : "") + " ";
    return r;
}

// The match's events and bookings as text, to compare two runs.
inline std::string Registro(const CControlPartido& c)
{
    std::string r = RegistroGoles(c);
    for (int lado = 0; lado < 2; ++lado)
        for (const CJugadorControl& j : c.m_aEquipos[lado].m_aJugadores)
            if (j.m_bAmonestado || j.m_bExpulsado || j.m_bLesionado)
                r += "c" + std::to_string(j.m_nId) + ":" + std::to_string(j.m_bAmonestado) +
                     std::to_string(j.m_bExpulsado) + std::to_string(j.m_bLesionado) + " ";
    return r;
}

// The sound messages the authoritative side sends, recorded (it receives nothing).
class CSesionSonidosGrabados : public CSesionRedSim {
public:
    void EnviarListo(int) override {}
    bool Recibir(SMensajeRedSim&, uint32_t) override { return false; }
    void EnviarSonido(const SMensajeSonidoRed& m) override { m_Enviados.push_back(m); }
    // The messages of one type, in the order sent.
    std::vector<SMensajeSonidoRed> DeTipo(int tipo) const
    {
        std::vector<SMensajeSonidoRed> r;
        for (const SMensajeSonidoRed& m : m_Enviados)
            if (m.nTipo == tipo)
                r.push_back(m);
        return r;
    }
    std::vector<SMensajeSonidoRed> m_Enviados;
};

// The kinds of report the match screen's hook hears while it lives (none at its start); the hook
// that was there is put back at its end.
struct CSucesosOidos {
    static inline std::vector<int> tipos;
    static void Oir(CControlPartido&, int tipo, int, uint16_t) { tipos.push_back(tipo); }
    void (*anterior)(CControlPartido&, int, int, uint16_t) = EnlacePartido().m_pEventoPantalla;
    CSucesosOidos()
    {
        tipos.clear();
        EnlacePartido().m_pEventoPantalla = &Oir;
    }
    ~CSucesosOidos() { EnlacePartido().m_pEventoPantalla = anterior; }
    CSucesosOidos(const CSucesosOidos&) = delete;
    CSucesosOidos& operator=(const CSucesosOidos&) = delete;
};

}  // namespace simtest
