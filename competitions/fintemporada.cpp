// The season-end steps the divisions share.
#include "competitions/fintemporada.h"

#include "competitions/clasificadosporpais.h"
#include "competitions/copanacional.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"

namespace FinTemporada {

// Helpers the divisions call while settling a season: they read a final table, test whether cups
// are over and close gaps in a club list. EsperaPlazasEuropeas is the gate for the European places
// and combines FinalistasCopa and CampeonEuropa, which look competitions up through Entorno.
// Nothing is stored here: results leave through reference arguments, so a division can ask again
// later while the answer is false. Club id 0 stands for an empty place.
uint16_t En(const CListaIdsEquipo& t, int i)
{
    return i >= 0 && i < t.GetNum() ? t[i] : 0;
}

bool TerminadaHoy(CCompeticion& competicion)
{
    const CNXDate* hoy = Entorno::FechaActual();
    return hoy && competicion.TerminadaEn(*hoy);
}

bool CopaNacionalTerminada(CCompeticion& copa)
{
    auto* nacional = dynamic_cast<CCopaNacional*>(&copa);
    return nacional ? nacional->GetFase() == CCopaNacional::kFaseTerminada : TerminadaHoy(copa);
}

bool FinalistasCopa(int32_t idCopa, bool (*terminada)(CCompeticion&), bool exigirFinalistas, uint16_t& campeon,
                    uint16_t& subcampeon)
{
    // Cleared first, so a missing or unfinished cup leaves no finalists from an earlier call.
    campeon = subcampeon = 0;
    CCompeticion* copa = Entorno::Competicion(idCopa);
    if (!copa)
        return true;
    if (!terminada(*copa))
        return false;
    campeon = copa->GetCampeon();
    subcampeon = copa->GetSubcampeon();
    // With exigirFinalistas an over cup lacking a finalist still gives false, and one output may
    // then be set: use them only on true.
    return !exigirFinalistas || (campeon && subcampeon);
}

bool CampeonEuropa(bool campeonSiInactiva, uint16_t& campeon)
{
    campeon = 0;
    CCompeticion* europa = Entorno::Competicion(IdComp::kCopaEuropa);
    if (!europa)
        return true;
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (lista && lista->CopaEuropaInactiva(europa)) {
        if (campeonSiInactiva)
            campeon = europa->GetCampeon();
        return true;
    }
    // A competition with a final is judged by that match, not by its dates.
    if (auto* conFinal = dynamic_cast<CConFinalEuropa*>(europa)) {
        if (!conFinal->FinalJugada())
            return false;
    } else if (!TerminadaHoy(*europa)) {
        return false;
    }
    campeon = europa->GetCampeon();
    return true;
}

bool EsperaPlazasEuropeas(bool tituloDecidido, uint16_t campeon, uint16_t subcampeon, const uint16_t* primeros,
                          const uint16_t* plazas, const CEsperaPlazasEuropeas& espera, CFinalistasEuropa& f)
{
    if (!tituloDecidido || !campeon || !subcampeon || !primeros[0] || !primeros[1])
        return false;
    // Three filled places mean the award was already made; without this test later calls would
    // make it again.
    if (plazas[0] && plazas[1] && plazas[2])
        return false;
    return FinalistasCopa(espera.idCopa, espera.copaTerminada, espera.exigirFinalistas, f.campeonCopa,
                          f.subcampeonCopa) &&
           CampeonEuropa(espera.campeonEuropaSiInactiva, f.campeonEuropa);
}

void VaciosAlPrincipio(CListaIdsEquipo& lista, int desde)
{
    // From the last entry down: an empty entry goes to the front, the entries before it moving one
    // place back, and the same place is looked at again. A place with nothing but empty entries
    // before it is left as it is (the shifting would go on for ever).
    for (int i = lista.GetNum() - 1; i >= desde && i >= 0; --i) {
        int vueltas = 0;
        while (lista[i] == 0 && vueltas++ <= i) {
            for (int k = i; k > 0; --k)
                lista[k] = lista[k - 1];
            lista[0] = 0;
        }
    }
}

void VaciosAlFinal(CListaIdsEquipo& lista, int ultimas)
{
    const int n = lista.GetNum();
    // {A, 0, B, C} with ultimas 1 becomes {A, B, C, 0}. The place is looked at again after each
    // shift because the entry pulled in may be empty too; vueltas ends this when only empty
    // entries remain.
    for (int i = 0; i < n - ultimas; ++i) {
        int vueltas = 0;
        while (lista[i] == 0 && vueltas++ < n - i) {
            for (int k = i; k < n - 1; ++k)
                lista[k] = lista[k + 1];
            lista[n - 1] = 0;
        }
    }
}

}  // namespace FinTemporada
