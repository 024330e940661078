// The search for a day on which a competition's clubs play nothing else.
#include "competitions/diaslibres.h"

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"
#include "core/fecha.h"
#include "core/partido.h"

namespace {
// Days tried after the first: a week, so that a cup never runs into the next round of its own.
constexpr int kDiasBusquedaLibre = 7;
}  // namespace

// Finds and moves match dates on which a club is already taken by another competition.
// JuegaOtraCompeticion is the test the searches rest on, trying one day after another.
// AplazarADiaLibre applies the shift found to a date and pushes later ones along;
// AplazarDiaDeEliminatorias gathers the clubs of one day of a round and moves its ties together.
// Dates are changed in place in the caller's data.
bool JuegaOtraCompeticion(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (!lista || !equipos || !fecha.EsValida())
        return false;
    const CEquiposConsulta consulta(equipos, n);
    for (CCompeticion* c : lista->m_aCompeticiones)
        if (c != propia && c->AlgunoTienePartido(fecha, consulta))
            return true;
    return false;
}

CNXDate PrimerDiaLibre(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia)
{
    CNXDate d = fecha;
    // Tries the date itself and the seven days after it, eight in all.
    for (int k = 0; k <= kDiasBusquedaLibre; ++k, d.SumarDias(1))
        if (!JuegaOtraCompeticion(d, equipos, n, propia))
            return d;
    return fecha;
}

int DiasHastaDiaLibre(const CNXDate& fecha, const uint16_t* equipos, int n, const CCompeticion* propia)
{
    if (!JuegaOtraCompeticion(fecha, equipos, n, propia))
        return 0;
    CNXDate d = fecha;
    for (int k = 1; k <= kDiasBusquedaLibre; ++k)
        if (!JuegaOtraCompeticion(d.SumarDias(1), equipos, n, propia))
            return k;
    // The same answer as for a day that is already free, so callers read 0 as "do not move".
    return 0;
}

void AnadirClubesPorJugar(std::vector<uint16_t>& clubes, const CPartido& partido)
{
    if (partido.m_nLocal && partido.m_nVisitante && !partido.m_bJugado)
        clubes.insert(clubes.end(), {partido.m_nLocal, partido.m_nVisitante});
}

int AplazarADiaLibre(CNXDate& fecha, const std::vector<uint16_t>& clubes, const CCompeticion& propia,
                     const std::vector<std::pair<CNXDate*, int>>& siguientes)
{
    const int dias = clubes.empty() ? 0 : DiasHastaDiaLibre(fecha, clubes.data(), static_cast<int>(clubes.size()), &propia);
    if (dias == 0)
        return 0;
    fecha.SumarDias(dias);
    const CNXDate* anterior = &fecha;
    for (const auto& [siguiente, hueco] : siguientes) {
        if (!siguiente || !siguiente->EsValida())
            continue;
        // The gap is measured from the date before, as already moved. If a match goes from the
        // 10th to the 12th and the next, on the 13th, needs 3 days, it falls short of the 15th and
        // moves 2 days to it; one on the 20th then keeps its gap and ends the loop.
        CNXDate limite = *anterior;
        limite.SumarDias(hueco);
        if (!(*siguiente < limite))
            break;
        siguiente->SumarDias(dias);
        anterior = siguiente;
    }
    return dias;
}

bool AplazarDiaDeEliminatorias(const CNXDate& fecha, const CLista<CPartido>& partidos, CLista<CNXDate>& fechas,
                               CLista<CNXDate>* siguientes, const CCompeticion& propia)
{
    std::vector<uint16_t> clubes;
    for (int j = 0; j < partidos.GetNum() && j < fechas.GetNum(); ++j)
        if (fechas[j] == fecha)
            AnadirClubesPorJugar(clubes, partidos[j]);
    CNXDate nueva = fecha;
    // No later dates are passed, since the ones in siguientes are checked one by one against the
    // new day below.
    const int dias = AplazarADiaLibre(nueva, clubes, propia);
    if (dias == 0)
        return false;
    for (CNXDate& d : fechas)
        if (d == fecha)
            d = nueva;
    if (siguientes)
        for (CNXDate& d : *siguientes)
            if (d.EsValida() && !(nueva < d))
                d.SumarDias(dias);
    return true;
}
