// A squad's match steps look the current competition up once and hand it to every player's step.
// Over a season of every country's competitions, each club's pre-match and post-match step is
// watched through the installed match steps: the current competition is the same after the step
// as before it (so the value looked up once cannot have gone stale inside), each player's cached
// state after the pre-match step is his entry of the competition current then, and the post-match
// step serves the states of that competition: its bookings end and its first suspension loses a
// match, while the bookings of other competitions stay.
#include <cstdint>
#include <vector>

#include "comun/temporadas_mundo.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"

namespace {

// The current competition as a lookup answers it now.
struct CActual {
    CCompeticion* competicion = nullptr;
    uint32_t id = 0;
    static CActual Ahora() { return {CompeticionActual(), IdCompeticionActual()}; }
    bool operator==(const CActual&) const = default;
};

// What the post-match step must do to one player's states, seen before it.
struct CAntes {
    CJugador* jugador = nullptr;
    int amonestacionesActual = 0;  // bookings of the current competition
    int amonestacionesOtras = 0;   // bookings of the others
    int sancionActual = 0;         // what is left of the current competition's other states
};

struct CCuentas {
    int pasosPreparar = 0, pasosResultado = 0;
    int cambios = 0;                  // steps after which the current competition was another
    int estadosMal = 0;               // cached states unlike the current competition's entry
    int estadosVistos = 0;            // players with a state of the current competition before a match
    int amonestacionesServidas = 0;   // bookings of the current competition that had to end
    int amonestacionesQuedan = 0;     // of those, still there after the step
    int otrasPerdidas = 0;            // bookings of other competitions gone
    int sancionesServidas = 0;        // suspensions of the current competition that had to lose a match
    int sancionesSinServir = 0;       // of those, unchanged after the step
    int competicionesDistintas = 0;   // steps whose current competition was not the previous step's
    uint32_t ultimoId = 0;
};
thread_local CCuentas t_Cuentas;

int Amonestaciones(const CJugador& j, uint32_t competicion, bool esa)
{
    int n = 0;
    for (const CEstadoCompeticion& e : j.m_aEstados)
        if (e.m_nEstado == CJugador::kEstadoAmonestado && (e.m_nCompeticion == competicion) == esa)
            ++n;
    return n;
}

int Sancion(const CJugador& j, uint32_t competicion)
{
    int n = 0;
    for (const CEstadoCompeticion& e : j.m_aEstados)
        if (e.m_nEstado != CJugador::kEstadoAmonestado && e.m_nCompeticion == competicion)
            n += e.m_nValor;
    return n;
}

void Anotar(const CActual& antes)
{
    CCuentas& c = t_Cuentas;
    const CActual despues = CActual::Ahora();
    c.cambios += !(despues == antes);
    c.competicionesDistintas += antes.id != c.ultimoId;
    c.ultimoId = antes.id;
}

void PrepararObservado(CEquipo* equipo)
{
    const CActual antes = CActual::Ahora();
    equipo->PrepararPartido();
    Anotar(antes);
    CCuentas& c = t_Cuentas;
    ++c.pasosPreparar;
    for (const CJugador* j : equipo->m_aPlantilla) {
        const CEstadoCompeticion* e = j->BuscarEstado(antes.id);
        c.estadosVistos += e != nullptr;
        if (j->m_nEstado != (e ? e->m_nEstado : 0) || j->m_nValorEstado != (e ? e->m_nValor : 0))
            ++c.estadosMal;
    }
}

void ResultadoObservado(CEquipo* equipo)
{
    const CActual antes = CActual::Ahora();
    std::vector<CAntes> jugadores;
    for (CJugador* j : equipo->m_aPlantilla)
        jugadores.push_back({j, Amonestaciones(*j, antes.id, true), Amonestaciones(*j, antes.id, false),
                             Sancion(*j, antes.id)});
    equipo->ProcesarResultado();
    Anotar(antes);
    CCuentas& c = t_Cuentas;
    ++c.pasosResultado;
    for (const CAntes& a : jugadores) {
        const CJugador& j = *a.jugador;
        if (a.amonestacionesActual > 0) {
            ++c.amonestacionesServidas;
            c.amonestacionesQuedan += Amonestaciones(j, antes.id, true) > 0;
        }
        c.otrasPerdidas += Amonestaciones(j, antes.id, false) < a.amonestacionesOtras;
        if (a.sancionActual > 0) {
            ++c.sancionesServidas;
            c.sancionesSinServir += Sancion(j, antes.id) >= a.sancionActual;
        }
    }
}

class CompeticionDelPartido : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { TodosLosPaises(opciones); }
    void SetUp() override
    {
        PruebaTemporadasMundo::SetUp();
        t_Cuentas = CCuentas{};
        EnlacePartido().m_pPrepararPartido = PrepararObservado;
        EnlacePartido().m_pProcesarResultado = ResultadoObservado;
    }
};

}  // namespace

TEST_F(CompeticionDelPartido, CadaJugadorRecibeLaCompeticionEnCurso)
{
    ASSERT_NO_FATAL_FAILURE(EmpezarPartida(2003));
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    EXPECT_LT(JugarTemporada(fecha), 400);

    const CCuentas& c = t_Cuentas;
    EXPECT_EQ(c.cambios, 0);
    EXPECT_EQ(c.estadosMal, 0);
    EXPECT_EQ(c.amonestacionesQuedan, 0);
    EXPECT_EQ(c.otrasPerdidas, 0);
    EXPECT_EQ(c.sancionesSinServir, 0);
    // The season went through many competitions one after another, with bookings and
    // suspensions to serve, so every check above had cases.
    EXPECT_GT(c.pasosPreparar, 10000);
    EXPECT_EQ(c.pasosResultado, c.pasosPreparar);
    EXPECT_GT(c.competicionesDistintas, 1000);
    EXPECT_GT(c.estadosVistos, 5000);
    EXPECT_GT(c.amonestacionesServidas, 5000);
    EXPECT_GT(c.sancionesServidas, 5000);
    RecordProperty("steps", c.pasosPreparar);
    RecordProperty("bookings", c.amonestacionesServidas);
    RecordProperty("suspensions", c.sancionesServidas);
    RecordProperty("competition_changes", c.competicionesDistintas);
    RecordProperty("states_seen", c.estadosVistos);
}
