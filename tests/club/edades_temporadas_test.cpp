// The ages of the small sample world over several headless seasons of every country's
// competitions, the players ageing and retiring: a retiring player comes back born 17 to 20 years
// before the year of the season change that regenerates him, so the clubs keep young players and
// their mean age stays that of a football world.
#include <cstdio>
#include <map>

#include "core/cargabasedatos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "temporadas_todos_paises.h"

namespace {

// The clubs' players as a season leaves them: how many, the share under 21 and the mean age.
struct SEdades {
    int jugadores = 0;
    double menores21 = 0;  // percent
    double media = 0;
};

SEdades EdadesDeLosClubes()
{
    CLista<CJugador*> todos;
    CContextoJuego::m_pListaJugadores->GetTodos(todos);
    SEdades e;
    int menores = 0;
    long suma = 0;
    for (int i = 0; i < todos.GetNum(); ++i) {
        const CJugador* j = todos[i];
        // The pools' players (free agents and the like) never retire.
        if (!j->m_nEquipo || j->m_nEquipo >= CEquipo::kIdFinReales)
            continue;
        ++e.jugadores;
        menores += j->GetEdad() < 21;
        suma += j->GetEdad();
    }
    if (e.jugadores) {
        e.menores21 = 100.0 * menores / e.jugadores;
        e.media = static_cast<double>(suma) / e.jugadores;
    }
    return e;
}

class EdadesTemporadas : public PruebaTemporadasTodosLosPaises {};

TEST_F(EdadesTemporadas, LosRetiradosVuelvenJovenesYQuedanMenoresDeVeintiUno)
{
    klb_srand(7);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    OpcionesTemporadasSinVer();
    // Option 11 off: the players age and retire.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, 0);
    Lista().CrearCompeticionesPartida();
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    Lista().PrimeraFecha(fecha);

    const SEdades inicio = EdadesDeLosClubes();
    ASSERT_GT(inicio.jugadores, 0);
    ASSERT_GT(inicio.menores21, 0.0);
    int regenerados = 0;
    double primera = 0;  // the mean age after the first season
    for (int temporada = 1; temporada <= 6; ++temporada) {
        SCOPED_TRACE(temporada);
        // The season's start (which retires and regenerates) runs on this year's date.
        const int ano = fecha.GetYear();
        std::map<const CJugador*, int16_t> nacidos;
        {
            CLista<CJugador*> todos;
            CContextoJuego::m_pListaJugadores->GetTodos(todos);
            for (int i = 0; i < todos.GetNum(); ++i)
                nacidos[todos[i]] = todos[i]->m_FechaNacimiento.m_nAno;
        }
        ASSERT_LT(JugarTemporada(fecha), 400);
        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        fecha.SumarDias(1);

        // A player born later than before was regenerated: 17 to 20 years before that year.
        CLista<CJugador*> todos;
        CContextoJuego::m_pListaJugadores->GetTodos(todos);
        int fuera = 0;
        const CJugador* ejemplo = nullptr;
        for (int i = 0; i < todos.GetNum(); ++i) {
            const CJugador* j = todos[i];
            const auto antes = nacidos.find(j);
            if (antes == nacidos.end() || j->m_FechaNacimiento.m_nAno <= antes->second)
                continue;
            ++regenerados;
            const int anos = ano - j->m_FechaNacimiento.m_nAno;
            if (anos < 17 || anos > 20) {
                ++fuera;
                ejemplo = j;
            }
        }
        EXPECT_EQ(fuera, 0) << "regenerated players born outside " << ano - 20 << "-" << ano - 17 << ", one born in "
                            << (ejemplo ? ejemplo->m_FechaNacimiento.m_nAno : 0);
        const SEdades e = EdadesDeLosClubes();
        std::printf("after season %d: %d players at a club, mean age %.2f, under 21 %.1f %%\n", temporada,
                    e.jugadores, e.media, e.menores21);
        // Coming back 10 to 12 years younger, the last under-21s were gone by the fourth season.
        EXPECT_GE(e.menores21, 5.0);
        // Nor does the mean age keep rising (a third of a year a season, before).
        if (temporada == 1)
            primera = e.media;
        EXPECT_LT(e.media, primera + 1.0);
    }
    EXPECT_GT(regenerados, 100) << "players retired and came back";
}

}  // namespace
