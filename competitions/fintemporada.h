// The season-end steps the divisions of every country share: reading a final table, waiting for the country's cup and the champions' cup before the European
// places are given out, and the season change's two passes with their hand-over record.
#pragma once
#include <cstdint>
#include <memory>

#include "competitions/competicion.h"

namespace FinTemporada {

// Place i of a table; 0 outside it.
uint16_t En(const CListaIdsEquipo& t, int i);
// The `n` places a final table gives next, in its order from place `desde` on: its clubs, passing
// over empty entries, those `conPlaza` names and those taken already (a club once); the places
// left over are 0.
template <class ConPlaza>
void PlazasSiguientes(uint16_t* plazas, int n, const CListaIdsEquipo& t, int desde, ConPlaza&& conPlaza)
{
    int k = 0;
    for (int i = desde; i < t.GetNum() && k < n; ++i) {
        const uint16_t x = En(t, i);
        if (x == 0 || conPlaza(x) || CCompeticion::EnLista(x, plazas, k))
            continue;
        plazas[k++] = x;
    }
    for (; k < n; ++k)
        plazas[k] = 0;
}

// Whether a competition is over by today's date (false with no date).
bool TerminadaHoy(CCompeticion& competicion);
// Whether a national cup is over: a knock-out national cup by its phase, any other by today's date.
bool CopaNacionalTerminada(CCompeticion& copa);

// What the country's cup (id `idCopa`) lets a first division know for its European places: true
// with its champion and runner-up once it is over (`terminada` says so), or with none when the game
// has no such cup; false while it must still be waited for. With `exigirFinalistas` an over cup
// must also name both finalists.
bool FinalistasCopa(int32_t idCopa, bool (*terminada)(CCompeticion&), bool exigirFinalistas, uint16_t& campeon,
                    uint16_t& subcampeon);

// What the champions' cup lets a first division know: true with its champion (0 for none) once its
// final is played, or its edition is over by today; true with 0 when the game has no such cup;
// false while it must still be waited for. An idle edition (the competition list says so) is not
// waited for: its champion is read with `campeonSiInactiva`, else 0.
bool CampeonEuropa(bool campeonSiInactiva, uint16_t& campeon);

// How a first division's European places wait for its country's cup and the champions' cup: the
// cup's id and the test that it is over, whether an over cup must name both finalists (as
// `FinalistasCopa`), and whether an idle champions' cup still gives its champion (as `CampeonEuropa`).
struct CEsperaPlazasEuropeas {
    int32_t idCopa;
    bool (*copaTerminada)(CCompeticion&);
    bool exigirFinalistas;
    bool campeonEuropaSiInactiva;
};
// The cups' finalists and the champions' cup's winner the European places are given from.
struct CFinalistasEuropa {
    uint16_t campeonCopa = 0;
    uint16_t subcampeonCopa = 0;
    uint16_t campeonEuropa = 0;
};
// Whether a first division gives its European places now: its title decided with the champion and
// runner-up known and in its two top places (`primeros`), its first three places (`plazas`) not all
// given yet, and neither cup still waited for; then `f` holds what the cups let it know.
bool EsperaPlazasEuropeas(bool tituloDecidido, uint16_t campeon, uint16_t subcampeon, const uint16_t* primeros,
                          const uint16_t* plazas, const CEsperaPlazasEuropeas& espera, CFinalistasEuropa& f);

// The season change of a division in its two passes over a hand-over record of type T: the first
// pass makes the record and `dar` fills it (false: nothing is handed over), the second takes the
// record back (whatever happens, it is used up there) and `tomar` puts the next season in place.
template <class T, class Dar, class Tomar>
bool DosPasadas(bool primeraPasada, void** ppTraspaso, Dar&& dar, Tomar&& tomar)
{
    if (!ppTraspaso)
        return false;
    if (primeraPasada) {
        *ppTraspaso = nullptr;
        auto r = std::make_unique<T>();
        if (!dar(*r))
            return false;
        *ppTraspaso = r.release();
        return true;
    }
    std::unique_ptr<T> r(static_cast<T*>(*ppTraspaso));
    *ppTraspaso = nullptr;
    return r && tomar(*r);
}

// The places of the clubs that leave a final order are emptied (0) and moved, the other clubs
// keeping their order: the empty entries from `desde` on to the front (the entries before `desde`
// move back as needed, but are not examined themselves), or those before the last `ultimas` to the
// end, where the clubs coming in take them.
void VaciosAlPrincipio(CListaIdsEquipo& lista, int desde);
void VaciosAlFinal(CListaIdsEquipo& lista, int ultimas);

// The hand-over record between a division and the one below, N clubs each way: the final table,
// the clubs relegated from the upper division and the clubs promoted in their stead.
template <int N>
struct CRelevoDivisiones {
    CListaIdsEquipo m_aEquipos;
    uint16_t m_anDescendidos[N] = {};
    uint16_t m_anAscendidos[N] = {};
};

}  // namespace FinTemporada
