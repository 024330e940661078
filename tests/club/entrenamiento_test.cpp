// Training sessions, progress counters and the daily step.
#include "club/entrenamientoclub.h"
#include "club/instalarclub.h"
#include "comun.h"
#include "core/jugador.h"
#include "platform/win/crt.h"

#include <functional>
#include <vector>

namespace {

using C = CContextoJuego;

// A test on one draw of the run-time generator.
using PruebaTirada = std::function<bool(int)>;
PruebaTirada Cualquiera()
{
    return [](int) { return true; };
}
PruebaTirada Modulo(int n, int v)
{
    return [n, v](int r) { return r % n == v; };
}

// A seed whose first draws of the run-time generator pass the tests in order.
uint32_t SemillaEntrenamiento(const std::vector<PruebaTirada>& pruebas)
{
    for (uint32_t s = 1; s < 5000000; ++s) {
        klb_srand(s);
        bool vale = true;
        for (const PruebaTirada& p : pruebas)
            if (!p(klb_rand())) {
                vale = false;
                break;
            }
        if (vale)
            return s;
    }
    return 0;
}

// A coach of the group of an exercise code, of a level, given to the office.
void ContratarEntrenador(CHumanoEquipoClub& oficina, int tipo, int nivel)
{
    auto* e = new CEmpleado;
    e->m_nTipo = static_cast<uint8_t>(tipo);
    e->SetNombreNivel("T", nivel);
    oficina.SetEmpleado(tipo, e);
}

TEST_F(CPruebaClub, ContadoresDeProgreso)
{
    CJugador j;
    j.m_nId = 5;
    for (int i = 0; i < NUM_CUALIDADES; ++i) {
        j.m_aOriginales[i] = 60;
        j.SetCualidad(i, 60);
    }
    j.m_nForma = 60;
    // Counter 6 is skill 1 (ceiling base + 3, floor base - 8).
    struct Caso {
        int32_t contador;
        int valor;
        int32_t queda;
    };
    const Caso casos[] = {{1011, 60, 1011}, {989, 60, 989}, {1012, 61, 1000}, {988, 59, 1000},
                          {1000 + 12 * 10, 63, 1000}, {1000 - 12 * 20, 52, 1000}};
    for (const Caso& c : casos) {
        j.SetCualidad(0, 60);
        CProgresoEntrenamiento p;
        p.Contador(6) = c.contador;
        p.Aplicar(j, 100);
        EXPECT_EQ(j.GetCualidad(0), c.valor) << c.contador;
        EXPECT_EQ(p.Contador(6), c.queda) << c.contador;
    }
    // Bounds of a base of 60: skill 3 rises to 67 and falls to 35; skill 2 65
    // and 45; skill 4 falls to 50; skill 5 to 54.
    struct Limite {
        int contador, cualidad, techo, suelo;
    };
    const Limite limites[] = {{13, 2, 67, 35}, {7, 1, 65, 45}, {1, 3, 63, 50}, {14, 4, 63, 54}};
    for (const Limite& l : limites) {
        CProgresoEntrenamiento arriba;
        arriba.Contador(l.contador) = 1000 + 12 * 50;
        arriba.Aplicar(j, 100);
        EXPECT_EQ(j.GetCualidad(l.cualidad), l.techo) << l.contador;
        CProgresoEntrenamiento abajo;
        abajo.Contador(l.contador) = 1000 - 12 * 50;
        abajo.Aplicar(j, 100);
        EXPECT_EQ(j.GetCualidad(l.cualidad), l.suelo) << l.contador;
    }
    // A value above its ceiling falls to it even with no whole point.
    j.SetCualidad(0, 70);
    CProgresoEntrenamiento p;
    p.Contador(6) = 1005;
    p.Aplicar(j, 100);
    EXPECT_EQ(j.GetCualidad(0), 63);

    // Counter 12 is the penalties; counter 11 the free kick of his side: the
    // left one for a left-footed player, the right one for the others. Both
    // range over 1..99 whatever their value at load.
    struct Balon {
        int contador;
        uint8_t pie;
        int antes, despues;
        uint8_t CJugador::*valor;
    };
    const Balon balones[] = {
        {12, 0, 60, 62, &CJugador::m_nPenaltis},  {12, 1, 98, 99, &CJugador::m_nPenaltis},
        {11, 1, 60, 62, &CJugador::m_nFaltaIzq},  {11, 0, 60, 62, &CJugador::m_nFaltaDer},
        {11, 2, 60, 62, &CJugador::m_nFaltaDer},  {11, 0, 0, 1, &CJugador::m_nFaltaDer},
    };
    for (const Balon& b : balones) {
        CJugador k;
        k.m_nPie = b.pie;
        k.m_nPenaltis = k.m_nFaltaIzq = k.m_nFaltaDer = k.m_nCornerIzq = k.m_nCornerDer = 30;
        k.*b.valor = static_cast<uint8_t>(b.antes);
        CProgresoEntrenamiento e;
        e.Contador(b.contador) = b.antes == 0 ? 1000 : 1000 + 12 * 2 + (b.antes == 98 ? 12 * 3 : 0);
        e.Aplicar(k, 100);
        EXPECT_EQ(k.*b.valor, b.despues) << "counter " << b.contador << " foot " << int(b.pie);
        // Nothing else of the set pieces moves.
        for (uint8_t CJugador::*otro : {&CJugador::m_nPenaltis, &CJugador::m_nFaltaIzq, &CJugador::m_nFaltaDer,
                                        &CJugador::m_nCornerIzq, &CJugador::m_nCornerDer})
            if (otro != b.valor) {
                EXPECT_EQ(k.*otro, 30) << "counter " << b.contador << " foot " << int(b.pie);
            }
    }
}

TEST_F(CPruebaClub, SesionesYGrupos)
{
    CEntrenamientoClub e(&Equipo());
    EXPECT_EQ(CEntrenamientoClub::GrupoDeEjercicio(4), 0);
    EXPECT_EQ(CEntrenamientoClub::GrupoDeEjercicio(11), 1);
    EXPECT_EQ(CEntrenamientoClub::GrupoDeEjercicio(13), 2);
    EXPECT_EQ(CEntrenamientoClub::GrupoDeEjercicio(27), 3);
    EXPECT_EQ(CEntrenamientoClub::GrupoDeEjercicio(15), 4);
    EXPECT_EQ(CEntrenamientoClub::GrupoDeEjercicio(0), -1);
    EXPECT_EQ(CEntrenamientoClub::GrupoDeEjercicio(28), -1);
    e.AsignarJugador(7, 2, 4);
    e.AsignarJugador(7, 2, 5);  // one exercise per session: the last stays
    EXPECT_EQ(e.GetEjercicioJugador(7, 2), 5u);
    EXPECT_EQ(e.ContarAsignados(2, CEntrenamientoClub::kTodosGrupos), 1);
    EXPECT_TRUE(e.ContarAsignaciones(7, CEntrenamientoClub::kSesionCualquiera));
    e.AsignarJugador(7, 2, 28);  // code 28 only clears the session
    EXPECT_FALSE(e.ContarAsignaciones(7, 2));
    e.AsignarJugador(7, 20, 16);
    e.AsignarJugador(8, 20, 16);
    e.VaciarGrupo(3);
    EXPECT_EQ(e.ContarAsignados(20, 3), 0);
    e.AsignarJugador(9, 0, 1);
    CEntrenamientoClub leido(&Equipo());
    ASSERT_NO_FATAL_FAILURE(Releer(e, 105u * 4u + 5u, leido));
    EXPECT_EQ(leido.GetEjercicioJugador(9, 0), 1u);
}

TEST_F(CPruebaClub, PasoDiarioDesgasteYGanancias)
{
    DarOficina();
    CJugador* sano = AnadirJugador(1, 1.0f);
    CJugador* lesionado = AnadirJugador(2, 1.0f);
    lesionado->m_Lesion.m_nSemanas = 3;
    auto* tecnico = new CEmpleado;
    tecnico->m_nTipo = EMPLEADO_ENTRENADOR_TECNICO;
    tecnico->SetNombreNivel("T", 10);
    Oficina().SetEmpleado(EMPLEADO_ENTRENADOR_TECNICO, tecnico);
    CEntrenamientoClub& e = *Oficina().GetEntrenamiento();
    // Monday's three sessions: exercise 9 (counter 10 gains a + 1) for both.
    for (int s = 0; s < 3; ++s) {
        e.AsignarJugador(sano->m_nId, s, 9);
        e.AsignarJugador(lesionado->m_nId, s, 9);
    }
    e.PasoDiario(0, &Equipo());
    EXPECT_EQ(e.m_nDiasInactivo, 0u);
    CProgresoEntrenamiento* ps = e.BuscarProgreso(1, false);
    CProgresoEntrenamiento* pl = e.BuscarProgreso(2, false);
    ASSERT_NE(ps, nullptr);
    ASSERT_NE(pl, nullptr);
    EXPECT_GE(ps->Contador(10), 1000 + 3 - 9);  // three gains of at least 1 (a wear may hit it)
    // The injured player gains nothing: every counter at or below 1000.
    for (int c = 1; c <= 14; ++c)
        EXPECT_LE(pl->Contador(c), 1000) << c;
    // Without exercises a player still wears every day; idle days grow.
    CEntrenamientoClub vacio(&Equipo());
    for (int d = 0; d < 7; ++d)
        vacio.PasoDiario(d, &Equipo());
    EXPECT_EQ(vacio.m_nDiasInactivo, 7u);
    int32_t total = 0;
    for (int c = 1; c <= 14; ++c)
        total += vacio.BuscarProgreso(1, false)->Contador(c);
    EXPECT_LT(total, 14 * 1000);
}

TEST_F(CPruebaClub, RevisionSemanal)
{
    DarOficina();
    EXPECT_EQ(Oficina().GetEntrenamiento()->RevisionSemanal(Equipo()), 0);  // empty squad
    for (uint32_t id = 1; id <= 4; ++id)
        AnadirJugador(id, 1.0f);
    CEntrenamientoClub& e = *Oficina().GetEntrenamiento();
    auto* tecnico = new CEmpleado;
    tecnico->m_nTipo = EMPLEADO_ENTRENADOR_TECNICO;
    tecnico->SetNombreNivel("T", 5);
    Oficina().SetEmpleado(EMPLEADO_ENTRENADOR_TECNICO, tecnico);
    // Player 1: seven sessions of exercise 7 (load 2): L = 14, k = 7, well loaded.
    for (int s = 0; s < 7; ++s)
        e.AsignarJugador(1, s, 7);
    const uint8_t nota = e.RevisionSemanal(Equipo());
    EXPECT_EQ(nota, (64 / 4) * 1 + 192 / 4);
    // A full squad of perfect weeks does not wrap the byte.
    for (uint32_t id = 2; id <= 4; ++id)
        for (int s = 0; s < 7; ++s)
            e.AsignarJugador(id, s, 7);
    EXPECT_EQ(e.RevisionSemanal(Equipo()), 255);
}

}  // namespace

namespace {

// One player's daily step on seeded draws, worked through the rules: the wear
// (4 points while idle days are few; a second draw once 4 idle days a step
// make the first one reach 4; 2 to 9 points when injured) and the gain of
// the exercise (a + 1 for the exercise's own counter).
TEST_F(CPruebaClub, PasoDiarioCuentaPorCuenta)
{
    DarOficina();
    CJugador* j = AnadirJugador(1, 1.0f);
    // Effect 5: one player in a session trains with the cap 4.
    ContratarEntrenador(Oficina(), EMPLEADO_ENTRENADOR_TACTICO, 10);
    ContratarEntrenador(Oficina(), EMPLEADO_ENTRENADOR_TECNICO, 10);
    struct Caso {
        const char* nombre;
        uint32_t inactivos;  // idle days before the step
        bool lesionado;
        uint32_t codigo;     // Monday's first session, 0 none
        std::vector<PruebaTirada> tiradas;
        std::vector<std::pair<int, int32_t>> contadores;  // counter, value; the rest stay 1000
        uint32_t inactivosDespues;
    };
    const Caso casos[] = {
        // n = 1: the first draw is 0, so 4 points; kind 1 wears counter 4;
        // exercise 9 with a = 2: counter 10 +3, Y +2, Z -8.
        {"exercise 9", 0, false, 9, {Cualquiera(), Modulo(35, 1), Modulo(4, 2)},
         {{4, 996}, {10, 1003}, {2, 1002}, {3, 992}}, 0},
        // Kind 25 wears nothing; exercise 11 with a = 1: penalties' counter 12
        // +2, counters 9, 1 and Y +1, Z -4.
        {"exercise 11", 0, false, 11, {Cualquiera(), Modulo(35, 25), Modulo(4, 1)},
         {{12, 1002}, {9, 1001}, {1, 1001}, {2, 1001}, {3, 996}}, 0},
        // Exercise 10 with a = 3: the free kick's counter 11 +4, counters 9, 1
        // and Y +3, Z -12.
        {"exercise 10", 0, false, 10, {Cualquiera(), Modulo(35, 30), Modulo(4, 3)},
         {{11, 1004}, {9, 1003}, {1, 1003}, {2, 1003}, {3, 988}}, 0},
        // 12 idle days: n = 4, a first draw of 3 stays below 4, so 4 points;
        // kind 16 wears counter 1.
        {"twelve idle days", 11, false, 0, {Modulo(4, 3), Modulo(35, 16)}, {{1, 996}}, 12},
        // 24 idle days: n = 7; a first draw of 6 calls a second one, 5.
        {"twenty-four idle days", 23, false, 0, {Modulo(7, 6), Modulo(7, 5), Modulo(35, 0)}, {{1, 995}}, 24},
        // Injured: 7 + 2 points of kind 18 (Y); his exercise gains nothing,
        // yet it was carried out.
        {"injured", 5, true, 9, {Modulo(8, 7), Modulo(22, 18)}, {{2, 991}}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        j->m_Lesion.Limpiar();
        if (c.lesionado)
            j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 3;
        CEntrenamientoClub e(&Equipo());
        e.m_nDiasInactivo = c.inactivos;
        if (c.codigo != 0)
            e.AsignarJugador(j->m_nId, 0, c.codigo);
        const uint32_t semilla = SemillaEntrenamiento(c.tiradas);
        ASSERT_NE(semilla, 0u);
        klb_srand(semilla);
        e.PasoDiario(0, &Equipo());
        CProgresoEntrenamiento* p = e.BuscarProgreso(j->m_nId, false);
        ASSERT_NE(p, nullptr);
        for (int n = 1; n <= CProgresoEntrenamiento::kNumContadores; ++n) {
            int32_t esperado = 1000;
            for (const auto& [contador, valor] : c.contadores)
                if (contador == n)
                    esperado = valor;
            EXPECT_EQ(p->Contador(n), esperado) << "counter " << n;
        }
        EXPECT_EQ(e.m_nDiasInactivo, c.inactivosDespues);
    }
}

// A coach of effect 1 with more players in a session than his effect trains
// each one less: the cap is 3 up to three players beyond his effect, 2 up to
// six beyond, then 1. The first player's draw is chosen so that his gain
// shows the cap: a draw whose remainder is the cap's largest value, and one
// more than that for the next larger cap.
TEST_F(CPruebaClub, PasoDiarioConElEntrenadorSobrecargado)
{
    DarOficina();
    ContratarEntrenador(Oficina(), EMPLEADO_ENTRENADOR_TECNICO, 1);
    const struct {
        int jugadores, tope;
    } casos[] = {{1, 4}, {2, 3}, {4, 3}, {5, 2}, {7, 2}, {8, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.jugadores << " players");
        while (Equipo().GetNumJugadores() < c.jugadores)
            AnadirJugador(static_cast<uint32_t>(Equipo().GetNumJugadores() + 1), 1.0f);
        CEntrenamientoClub e(&Equipo());
        for (int i = 1; i <= c.jugadores; ++i)
            e.AsignarJugador(static_cast<uint32_t>(i), 0, 9);
        // The wear of every player (the first one's of a kind that wears
        // nothing), then the first entry's gain.
        std::vector<PruebaTirada> tiradas = {Cualquiera(), [](int r) { return r % 35 >= 21; }};
        for (int i = 1; i < c.jugadores; ++i) {
            tiradas.push_back(Cualquiera());
            tiradas.push_back(Cualquiera());
        }
        const int h = c.tope;
        tiradas.push_back([h](int r) { return r % h == h - 1 && (h == 4 || r % (h + 1) == h); });
        const uint32_t semilla = SemillaEntrenamiento(tiradas);
        ASSERT_NE(semilla, 0u);
        klb_srand(semilla);
        e.PasoDiario(0, &Equipo());
        const CProgresoEntrenamiento* p = e.BuscarProgreso(1, false);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_anContadores[10 - 1], 1000 + h);             // a + 1 with a = h - 1
        EXPECT_EQ(p->m_anContadores[3 - 1], 1000 - 4 * (h - 1));  // Z loses 4 a
    }
}

// Training raises the set pieces before the match: a left-footed player's
// week of exercise 10 lifts his left free kick and nothing of the right one.
TEST_F(CPruebaClub, ElEntrenamientoLlegaALasJugadasABalonParado)
{
    DarOficina();
    CJugador* j = AnadirJugador(1, 1.0f);
    j->m_nPie = CJugador::kPieIzquierdo;
    j->m_nFaltaIzq = j->m_nFaltaDer = j->m_nPenaltis = 50;
    ContratarEntrenador(Oficina(), EMPLEADO_ENTRENADOR_TACTICO, 10);
    CEntrenamientoClub& e = *Oficina().GetEntrenamiento();
    CProgresoEntrenamiento* p = e.BuscarProgreso(j->m_nId, true);
    p->Contador(11) = 1000 + 12 * 3;
    p->Contador(12) = 1000 - 12;
    e.AplicarProgreso(*j);
    EXPECT_EQ(j->m_nFaltaIzq, 53);
    EXPECT_EQ(j->m_nFaltaDer, 50);
    EXPECT_EQ(j->m_nPenaltis, 49);
}

// The weekly review of an empty squad counts it as wholly idle: in a week
// that is a multiple of 12 above 10 the manager hears that nobody trains.
TEST_F(CPruebaClub, RevisionDeUnaPlantillaVacia)
{
    DarOficina();
    ASSERT_EQ(Equipo().GetNumJugadores(), 0);
    const struct {
        uint32_t semana;
        bool aviso;
    } casos[] = {{24, true}, {12, true}, {25, false}, {0, false}};
    for (const auto& c : casos) {
        Oficina().VaciarColasAvisos();
        C::m_nSemana = c.semana;
        EXPECT_EQ(Oficina().GetEntrenamiento()->RevisionSemanal(Equipo()), 0) << c.semana;
        bool aviso = false;
        for (int q = 0; q < CColasAvisos::kNumColas; ++q)
            aviso = aviso || Oficina().m_Colas[q].BuscarPrimero(1514) >= 0;
        EXPECT_EQ(aviso, c.aviso) << "week " << c.semana;
    }
}

// The season change starts the training afresh (progress and idle days) but keeps the week the
// manager planned, for the players still in the club; a player gone from it leaves the plan.
TEST_F(CPruebaClub, ElCambioDeTemporadaConservaElPlanDeLaSemana)
{
    DarOficina();
    AnadirJugador(1, 1000.0f);
    AnadirJugador(2, 1000.0f);
    {
        CEntrenamientoClub& antes = *Oficina().GetEntrenamiento();
        antes.AsignarJugador(1, 0, 16);
        antes.AsignarJugador(1, 13, 6);
        antes.AsignarJugador(2, 4, 12);
        antes.AsignarJugador(3, 4, 12);  // a player no longer at the club
        antes.BuscarProgreso(1, true)->Contador(5) = 1200;
        antes.m_nDiasInactivo = 9;
    }
    Fecha(2, 7, 2001);  // the next season's first Monday
    Oficina().CambioTemporada(Equipo());
    const CEntrenamientoClub* e = Oficina().GetEntrenamiento();
    ASSERT_NE(e, nullptr);
    const struct {
        uint32_t jugador;
        int sesion;
        uint32_t codigo;
    } casos[] = {{1, 0, 16}, {1, 13, 6}, {2, 4, 12}, {3, 4, 0}, {2, 0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(e->GetEjercicioJugador(c.jugador, c.sesion), c.codigo)
            << "player " << c.jugador << ", session " << c.sesion;
    EXPECT_EQ(e->ContarAsignados(4, CEntrenamientoClub::kTodosGrupos), 1);
    EXPECT_TRUE(e->m_aProgreso.IsEmpty()) << "the progress starts afresh";
    EXPECT_EQ(e->m_nDiasInactivo, 0u);
    EXPECT_EQ(e->m_pEquipo, &Equipo());
}

// A club office made for a manager (a new game's pick, a club he takes over) starts with its
// staff's week, the plan the training screen's AUTO makes: a manager who never opens the training
// screen still has his squad trained. Without staff there is nobody to plan it, and an office the
// club already has keeps its own week.
TEST_F(CPruebaClub, UnaOficinaNuevaEntrenaDesdeElPrimerDia)
{
    // Ids by line: 1 goalkeeper, 2 defender, 3 midfielder, 4 forward.
    for (uint32_t id = 1; id <= 4; ++id)
        AnadirJugador(id, 1000.0f)->m_nDemarcacion = static_cast<uint8_t>(id - 1);
    Opcion(OPCION_EMPLEADOS_INICIALES, true);
    DarOficina(0);  // the top division's staff: the four coaches and the doctor
    for (int tipo = 0; tipo <= 4; ++tipo)
        ASSERT_NE(Oficina().GetEmpleado(tipo), nullptr) << "staff kind " << tipo;
    CEntrenamientoClub& e = *Oficina().GetEntrenamiento();
    const struct {
        int sesion;
        uint32_t por, def, med, del;
    } casos[] = {{0, 16, 3, 4, 8},   {1, 17, 10, 10, 10}, {4, 24, 12, 12, 12}, {5, 15, 15, 15, 15},
                 {11, 25, 13, 13, 13}, {13, 6, 6, 6, 7},  {15, 9, 11, 11, 9},  {2, 0, 0, 0, 0},
                 {9, 0, 0, 0, 0},    {20, 0, 0, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sesion);
        EXPECT_EQ(e.GetEjercicioJugador(1, c.sesion), c.por);
        EXPECT_EQ(e.GetEjercicioJugador(2, c.sesion), c.def);
        EXPECT_EQ(e.GetEjercicioJugador(3, c.sesion), c.med);
        EXPECT_EQ(e.GetEjercicioJugador(4, c.sesion), c.del);
    }
    // The week is one the weekly review scores as training.
    EXPECT_GT(e.RevisionSemanal(Equipo()), 0);

    // Given again, the office is the club's own: the week its manager changed stays.
    e.QuitarJugador(4);
    ASSERT_TRUE(PrepararOficinaClub(Equipo(), 0));
    EXPECT_EQ(Oficina().GetEntrenamiento(), &e);
    EXPECT_FALSE(e.ContarAsignaciones(4, CEntrenamientoClub::kSesionCualquiera));
    EXPECT_EQ(e.GetEjercicioJugador(1, 0), 16u);
}

TEST_F(CPruebaClub, UnaOficinaNuevaSinPersonalNoTieneQuienPlaneeLaSemana)
{
    for (uint32_t id = 1; id <= 4; ++id)
        AnadirJugador(id, 1000.0f)->m_nDemarcacion = static_cast<uint8_t>(id - 1);
    DarOficina(0);  // the fixture's game starts without staff
    ASSERT_EQ(Oficina().GetNumEmpleados(), 0);
    EXPECT_TRUE(Oficina().GetEntrenamiento()->PlanVacio());
}

}  // namespace
