// Results written straight into a league's open match records, and its order and calendar read
// back, for the league tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competitions/ligabase.h"
#include "competitions/ligacalendario.h"
#include "comun/partido_prueba.h"
#include "core/partido.h"

// Every match of the league played with the result `resultado`(home, away) -> {home goals, away goals}.
template <class Liga, class Fn>
void JugarLiga(Liga& liga, Fn resultado)
{
    for (CPartido& p : liga.m_aPartidos) {
        const auto g = resultado(p.m_nLocal, p.m_nVisitante);
        Jugado(p, g.first, g.second);
    }
}

// A case of a league's table order: the result every match gets, and the places (0 first) the
// clubs checked take in the final order (-1: not checked).
struct CCasoOrdenTabla {
    const char* que;
    std::function<std::pair<int, int>(uint16_t, uint16_t)> resultado;
    std::vector<int> esperado;
};

// The league played with each case's results in turn: the clubs `equipos` take their places.
template <class Liga>
void ComprobarOrdenTabla(Liga& liga, std::initializer_list<uint16_t> equipos, const std::vector<CCasoOrdenTabla>& casos)
{
    for (const CCasoOrdenTabla& k : casos) {
        SCOPED_TRACE(k.que);
        JugarLiga(liga, k.resultado);
        CListaIdsEquipo t;
        liga.OrdenFinal(t);
        size_t i = 0;
        for (uint16_t e : equipos) {
            if (k.esperado[i] >= 0) {
                EXPECT_EQ(t.Buscar(e), k.esperado[i]) << i;
            }
            ++i;
        }
    }
}

// The result of the match of `local` at home to `visitante`, whichever matchday holds it, written
// into the calendar as played.
inline void ResultadoEntre(CLigaCalendario& liga, uint16_t local, uint16_t visitante, int gl, int gv)
{
    for (int j = 0; j < liga.NumJornadas(); ++j)
        for (int i = 0; i < liga.PartidosPorJornadaLiga(); ++i) {
            CPartido* p = liga.Partido(j, i);
            if (p->m_nLocal == local && p->m_nVisitante == visitante) {
                Jugado(*p, gl, gv);
                return;
            }
        }
    ADD_FAILURE() << local << " never hosts " << visitante;
}

// Every match of the calendar: the club earlier in the entry order wins 1-0, so that the final
// table is the entry order with 6 points between neighbours (rest days change nothing).
inline void JugarPorOrdenDeEntrada(CLigaBase& l)
{
    auto indice = [&](uint16_t t) {
        for (int i = 0; i < l.GetNumEquipos(); ++i)
            if (l.GetEquipoEntrada(i) == t)
                return i;
        return -1;
    };
    for (int j = 0; j < l.GetNumJornadasLiga(); ++j)
        for (int i = 0; i < l.GetPartidosPorJornada(); ++i) {
            CPartido* p = l.Partido(j, i);
            const bool gana = indice(p->m_nLocal) < indice(p->m_nVisitante);
            p->m_nGolesLocal = gana ? 1 : 0;
            p->m_nGolesVisitante = gana ? 0 : 1;
            p->m_bJugado = 1;
        }
}

// The league's clubs in its name order.
inline std::vector<uint16_t> NombresLiga(CLigaBase& l)
{
    std::vector<uint16_t> v;
    for (int i = 0; i < l.GetNumEquipos(); ++i)
        v.push_back(l.GetEquipo(i));
    return v;
}

// The league's calendar as (home, away), matchday by matchday.
inline std::vector<std::pair<uint16_t, uint16_t>> CalendarioLiga(CLigaBase& l)
{
    std::vector<std::pair<uint16_t, uint16_t>> v;
    for (int j = 0; j < l.GetNumJornadasLiga(); ++j)
        for (int i = 0; i < l.GetPartidosPorJornada(); ++i)
            v.push_back({l.Partido(j, i)->m_nLocal, l.Partido(j, i)->m_nVisitante});
    return v;
}

// After the change of season each new club plays the fixtures of the club that held its place in
// the old name order `viejos` (old calendar `cal`), unplayed, at its home club's stadium.
inline void ComprobarCalendarioHeredado(CLigaBase& l, const std::vector<uint16_t>& viejos,
                                        const std::vector<std::pair<uint16_t, uint16_t>>& cal)
{
    int k = 0;
    for (int j = 0; j < l.GetNumJornadasLiga(); ++j)
        for (int i = 0; i < l.GetPartidosPorJornada(); ++i, ++k) {
            const auto a = std::find(viejos.begin(), viejos.end(), cal[static_cast<size_t>(k)].first) - viejos.begin();
            const auto b = std::find(viejos.begin(), viejos.end(), cal[static_cast<size_t>(k)].second) - viejos.begin();
            const CPartido* m = l.Partido(j, i);
            EXPECT_EQ(m->m_nLocal, l.GetEquipoEntrada(static_cast<int>(a))) << "matchday " << j << ", match " << i;
            EXPECT_EQ(m->m_nVisitante, l.GetEquipoEntrada(static_cast<int>(b))) << "matchday " << j << ", match " << i;
            EXPECT_FALSE(m->m_bJugado) << "matchday " << j << ", match " << i;
            EXPECT_EQ(m->m_nEstadio, m->m_nLocal) << "matchday " << j << ", match " << i;
        }
}

// The first half of the calendar of a league of `equipos` clubs: on each of its equipos - 1
// matchdays every club plays once, and every pair meets once in the half. Returns each club's
// sequence of home ('H') and away ('A') matches in the half.
inline std::map<uint16_t, std::string> SecuenciasPrimeraVuelta(CLigaBase& l, int equipos)
{
    std::set<std::pair<uint16_t, uint16_t>> parejas;
    std::map<uint16_t, std::string> secuencia;
    for (int jd = 0; jd < equipos - 1; ++jd) {
        std::set<uint16_t> juegan;
        for (int j = 0; j < equipos / 2; ++j) {
            const CPartido* p = l.Partido(jd, j);
            EXPECT_TRUE(juegan.insert(p->m_nLocal).second) << "matchday " << jd;
            EXPECT_TRUE(juegan.insert(p->m_nVisitante).second) << "matchday " << jd;
            parejas.insert({std::min(p->m_nLocal, p->m_nVisitante), std::max(p->m_nLocal, p->m_nVisitante)});
            secuencia[p->m_nLocal] += 'H';
            secuencia[p->m_nVisitante] += 'A';
        }
        EXPECT_EQ(static_cast<int>(juegan.size()), equipos) << "matchday " << jd;
    }
    EXPECT_EQ(static_cast<int>(parejas.size()), equipos * (equipos - 1) / 2) << "every pair once";
    return secuencia;
}

// How often a club's sequence of home and away matches repeats the one before.
inline int Rupturas(const std::string& secuencia)
{
    int rupturas = 0;
    for (size_t i = 1; i < secuencia.size(); ++i)
        rupturas += secuencia[i] == secuencia[i - 1];
    return rupturas;
}
