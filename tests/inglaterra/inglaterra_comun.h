// Shared pieces of the English competition tests: hand-made English clubs, the divisions in the
// game's list, results written into a calendar, the play-offs' matches settled by hand and a
// knock-out cup's new edition.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "competitions/fabrica.h"
#include "competitions/flujos_prueba.h"
#include "comun/partido_prueba.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/prueba_comun.h"
#include "core/partido.h"

// The four divisions' initial entrants.
inline std::vector<uint16_t> EquiposIngleses()
{
    std::vector<uint16_t> ids;
    for (const uint16_t* l : {CPremierLeague::kEquiposIniciales, CFirstDivision::kEquiposIniciales,
                              CSecondDivision::kEquiposIniciales, CThirdDivision::kEquiposIniciales}) {
        const int n = l == CPremierLeague::kEquiposIniciales ? CPremierLeague::kNumEquipos : CDivisionIng::kNumEquipos;
        ids.insert(ids.end(), l, l + n);
    }
    return ids;
}

// A game context with every English club made by hand (country 30, stadium = id) and England
// active.
class PruebaIng : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (uint16_t id : EquiposIngleses())
            m_Fuente.Anadir(id).pais = 30;
        SetOpcion(8, true);
    }

    // The division of that id created by the factory and added to the game's list.
    template <class T>
    T* Anadir(int32_t id)
    {
        EXPECT_TRUE(Lista().AnadirPorId(id));
        return dynamic_cast<T*>(Lista().Buscar(id));
    }

    CFuenteEquiposPrueba m_Fuente;
};

// The position of a club in the division's entrant order; -1 none.
inline int IndiceEntrante(CPremierBase& liga, uint16_t t)
{
    const CLista<uint16_t>& e = liga.Entrantes();
    for (int i = 0; i < e.GetNum(); ++i)
        if (e[i] == t)
            return i;
    return -1;
}

// Every league match played: the club earlier in the entrant order wins by `goles` to 0, so that
// the final table is the entrant order.
inline void JugarPorOrden(CPremierBase& liga, int goles = 1)
{
    for (int i = 0; i < liga.GetNumPartidos(); ++i) {
        CPartido& p = liga.PartidoLiga(i);
        const bool ganaLocal = IndiceEntrante(liga, p.m_nLocal) < IndiceEntrante(liga, p.m_nVisitante);
        Jugado(p, ganaLocal ? goles : 0, ganaLocal ? 0 : goles);
    }
}

// Writes a result into the league match between the two clubs (home first).
inline CPartido* Resultado(CPremierBase& liga, uint16_t local, uint16_t visitante, int gl, int gv)
{
    for (int i = 0; i < liga.GetNumPartidos(); ++i) {
        CPartido& p = liga.PartidoLiga(i);
        if (p.m_nLocal == local && p.m_nVisitante == visitante) {
            Jugado(p, gl, gv);
            return &p;
        }
    }
    ADD_FAILURE() << "no fixture " << local << " v " << visitante;
    return nullptr;
}

// The day's two passes over the division, every play-off match prepared that day then played by
// hand with the home side winning `goles` to 0 (second legs and the final included).
inline void DiaConPlayOffAMano(CCompeticion& c, CPlayOffIng* playOff, const CNXDate& fecha, int goles = 2)
{
    c.ProcesarFecha(fecha, true);
    if (playOff && playOff->Listas()) {
        for (CArrayPartidos* l : {&playOff->m_aIda, &playOff->m_aVuelta, &playOff->m_aFinal})
            for (CPartido& p : *l) {
                const CNXDate& f = l == &playOff->m_aIda ? playOff->m_FechaIda
                                   : l == &playOff->m_aVuelta ? playOff->m_FechaVuelta
                                                              : playOff->m_FechaFinal;
                if (!p.m_bJugado && f == fecha && p.m_nLocal)
                    Jugado(p, goles, 0);
            }
    }
    c.ProcesarFecha(fecha, false);
}

// A knock-out cup's new edition from its fixed lists: valid, no round begun, `equipos` entrants
// and rounds of these sizes, each with half as many ties.
template <class Copa>
void ComprobarEdicionNueva(Copa& c, int equipos, std::initializer_list<int> tamanos)
{
    EXPECT_TRUE(c.m_bEquiposValidos);
    EXPECT_EQ(c.m_nFase, Copa::kFaseNueva);
    EXPECT_EQ(c.GetNumEquipos(), equipos);
    int r = 0;
    for (int tamano : tamanos) {
        EXPECT_EQ(c.Equipos(r).GetNum(), tamano) << r;
        EXPECT_EQ(c.Partidos(r).GetNum(), tamano / 2) << r;
        ++r;
    }
}
