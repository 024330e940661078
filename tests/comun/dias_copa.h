// A cup played day by day in a test with its results forced: the match records each pass prepares
// get the test's scores between the prepare and the play pass, and the clubs the cup asks about get
// team records; a fixture of a cup test holds the forced matches and puts the hooks back.
#pragma once
#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "../competitions/prueba_comun.h"
#include "competitions/competicion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"

// One day of the cup: the prepare pass, then every match it prepared (in its first `numRondas`
// rounds of records, `rondas`[r]) that `forzados` does not hold yet gets its result from
// `resultado`(home, away) -> {home goals, away goals} and joins `forzados`, then the play pass.
// Answers the two passes' answers.
template <class Rondas, class Fn>
std::pair<bool, bool> DiaCopaForzado(CCompeticion& c, const CNXDate& fecha, std::set<const CPartido*>& forzados,
                                     Rondas& rondas, int numRondas, Fn&& resultado)
{
    *CContextoJuego::m_pFechaActual = fecha;
    CContextoJuego::m_pCompeticionActual = &c;
    const bool a = c.ProcesarFecha(fecha, true);
    for (int r = 0; r < numRondas; ++r)
        for (CPartido& p : rondas[r]) {
            if (p.m_anTaquilla[0] == -1 || forzados.count(&p))
                continue;
            forzados.insert(&p);
            const auto g = resultado(p.m_nLocal, p.m_nVisitante);
            p.m_nGolesLocal = static_cast<uint8_t>(g.first);
            p.m_nGolesVisitante = static_cast<uint8_t>(g.second);
            p.m_bJugado = 1;
        }
    const bool b = c.ProcesarFecha(fecha, false);
    CContextoJuego::m_pCompeticionActual = nullptr;
    return {a, b};
}

// Every day from `desde` to `hasta` (both included), each as DiaCopaForzado.
template <class Rondas, class Fn>
void DiasCopaForzados(CCompeticion& c, CNXDate desde, const CNXDate& hasta, std::set<const CPartido*>& forzados,
                      Rondas& rondas, int numRondas, Fn&& resultado)
{
    for (; !(hasta < desde); desde.SumarDias(1))
        DiaCopaForzado(c, desde, forzados, rondas, numRondas, resultado);
}

// The lower id wins every match, 2-0 at home or 0-1 away.
inline std::pair<int, int> GanaMenor(uint16_t local, uint16_t visitante)
{
    return local < visitante ? std::make_pair(2, 0) : std::make_pair(0, 1);
}

// Team records (ids ascending) for the given clubs, each made by `preparar`(record); those in
// `humanos` get an office.
template <class Preparar>
void RegistrosCopa(std::vector<uint16_t> ids, const std::set<uint16_t>& humanos, Preparar&& preparar)
{
    std::sort(ids.begin(), ids.end());
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.m_aEquipos.SetSize(static_cast<int>(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) {
        CEquipo& e = equipos.m_aEquipos[static_cast<int>(i)];
        e.m_nId = ids[i];
        preparar(e);
        if (humanos.count(ids[i]))
            e.m_pOficina = new CHumanoEquipo();
    }
}

// What the prize hook gave a cup test's clubs (club, key, amount), in the registry `R` a case makes
// current (R derives from it), and a club's total in `Suma` (the type its cases compare in).
template <class R, class Suma>
struct CRegistroCopa {
    std::vector<std::tuple<uint16_t, uint32_t, float>> ingresos;
    static R*& Actual()
    {
        static R* p = nullptr;
        return p;
    }
    Suma Total(uint16_t equipo) const
    {
        Suma t = 0;
        for (const auto& i : ingresos)
            if (std::get<0>(i) == equipo)
                t += std::get<2>(i);
        return t;
    }
};

// A cup test on a game context: the registry `Registro` of what the hooks received is current while
// a case runs (the prize hook writes into it), the match and cup-notice hooks are put back as they were when it ends, and the day
// drivers force the results of the matches the cup prepares (each match once).
template <class Registro>
class PruebaCopaForzada : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        Registro::Actual() = &m_registro;
        m_enlace = EnlacePartido();
        m_enlaceAvisos = EnlaceAvisosCopa();
        EnlacePartido().m_pAnotarIngreso = [](CEquipo* e, uint32_t c, float x) {
            Registro::Actual()->ingresos.emplace_back(static_cast<uint16_t>(e->m_nId), c, x);
        };
    }
    void TearDown() override
    {
        EnlacePartido() = m_enlace;
        EnlaceAvisosCopa() = m_enlaceAvisos;
        Registro::Actual() = nullptr;
        PruebaConContexto::TearDown();
    }

    // The cup's rounds of match records: the champions' cup keeps them in a member of its own name.
    template <class Copa>
    static auto& Rondas(Copa& c)
    {
        if constexpr (requires { c.m_PartidosRonda; })
            return c.m_PartidosRonda;
        else
            return c.m_Partidos;
    }
    // One day of the cup (DiaCopaForzado over every round's records): the two passes' answers.
    template <class Copa, class Fn>
    std::pair<bool, bool> DiaCopa(Copa& c, const CNXDate& fecha, Fn resultado)
    {
        return DiaCopaForzado(c, fecha, m_forzados, Rondas(c), Copa::kNumRondas, resultado);
    }
    // The same day; true when a pass answered so.
    template <class Copa, class Fn>
    bool Dia(Copa& c, const CNXDate& fecha, Fn resultado)
    {
        const auto [a, b] = DiaCopa(c, fecha, resultado);
        return a || b;
    }
    // Every day from `desde` to `hasta` (both included).
    template <class Copa, class Fn>
    void Dias(Copa& c, const CNXDate& desde, const CNXDate& hasta, Fn resultado)
    {
        DiasCopaForzados(c, desde, hasta, m_forzados, Rondas(c), Copa::kNumRondas, resultado);
    }

    Registro m_registro;
    CEnlacePartido m_enlace;
    CEnlaceAvisosCopa m_enlaceAvisos;
    std::set<const CPartido*> m_forzados;
};
