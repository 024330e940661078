// Training sessions, progress counters and the daily step.
#include "club/entrenamientoclub.h"
#include "comun.h"
#include "core/jugador.h"

namespace {

using C = CContextoJuego;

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
    CFlujoMemoria f;
    e.Escribir(f);
    EXPECT_EQ(f.Bytes().size(), 105u * 4u + 5u);
    CLectorPrueba l(f.Bytes());
    CEntrenamientoClub leido(&Equipo());
    ASSERT_TRUE(leido.Leer(l));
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
