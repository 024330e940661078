// The First, Second and Third Divisions' own data: entrants, names, board objectives and the clubs
// they exchange with their neighbours at the season change.
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/calendariosing.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/entorno.h"
#include "texts/tx_comp.h"

namespace {
// The base level 4 gives this division levels 4 to 6; the next two continue with 7 to 9 and 10 to
// 12, so the ranges must not overlap. CDivisionIng keeps a reference to these texts, which
// therefore have to outlive the division.
const CDivisionIng::CTextos kFirstDivisionTextos = {&tx_comp::TX_FIRSTDIVISION_NAME,
                                                    &tx_comp::TX_FIRSTDIVISION_SHORTNAME, 4, {64, 60},
                                                    IdComp::kPremierLeague, IdComp::kSecondDivision};
const CDivisionIng::CTextos kSecondDivisionTextos = {&tx_comp::TX_SECONDDIVISION_NAME,
                                                     &tx_comp::TX_SECONDDIVISION_SHORTNAME, 7, {54, 52},
                                                     IdComp::kFirstDivision, IdComp::kThirdDivision};
// The 0 stands for no division below; RellenarCambio does not look it up because this division
// relegates nobody.
const CDivisionIng::CTextos kThirdDivisionTextos = {&tx_comp::TX_THIRDDIVISION_NAME,
                                                    &tx_comp::TX_THIRDDIVISION_SHORTNAME, 10, {50, 48},
                                                    IdComp::kSecondDivision, 0};

bool DivisionIngHay(int32_t id)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    return lista && lista->Existe(id) && lista->Buscar(id);
}
}  // namespace

// ---- What the three divisions answer from their texts ----

const CDescriptorCompeticion& CDivisionIng::GetDescriptor() const
{
    return DescriptorDeLiga(GetId(), CCompeticion::GetDescriptor());
}

// The texts hold the address of the text pointer, so the name is read at the moment of the call
// and not fixed at construction.
const char* CDivisionIng::GetTextoNombre() { return *m_Textos.m_ppNombre; }
const char* CDivisionIng::GetTextoNombreCorto() { return *m_Textos.m_ppNombreCorto; }

int CDivisionIng::GetNivelPorPorcentaje(int porcentaje)
{
    // In the First Division 64 or more gives level 4, 60 to 63 gives level 5 and anything lower
    // gives level 6. The first threshold must be the higher one, or the middle level could not be
    // reached.
    const int base = m_Textos.m_nNivelBase;
    return porcentaje >= m_Textos.m_anUmbrales[0] ? base : (porcentaje >= m_Textos.m_anUmbrales[1] ? base + 1 : base + 2);
}

const char* CDivisionIng::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, m_Textos.m_nNivelBase);
}

bool CDivisionIng::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    // Places count from 0, so p < 8 means the first eight clubs.
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    // Subtracting the base turns the division's own levels into 0, 1 and 2, which lets the three
    // divisions share these cases; a level from outside its range falls to the default.
    switch (NivelDeEquipo(equipo) - m_Textos.m_nNivelBase) {
    case 0: return cerrada ? EsAscendido(equipo) || p < 8 : p < 8;
    case 1: return p < 18;
    case 2: return m_nDescensos == 0 || (cerrada ? !EsDescendido(equipo) || p < 17 : p < 20);
    default: return false;
    }
}

bool CDivisionIng::RellenarCambio(CCambioDivision& r)
{
    const int32_t abajo = m_Textos.m_nIdAbajo;
    // Neighbours are checked before the record is touched. The one below matters only to a
    // division that relegates clubs.
    if (!DivisionIngHay(m_Textos.m_nIdArriba) || (m_nDescensos > 0 && !DivisionIngHay(abajo)))
        return false;
    const int suben = NumAscensos();
    // The record holds four consecutive blocks. With three going up and four going down, as in the
    // Second Division, ids 0-2 come down from above, 3-6 are its own relegated, 7-9 its own
    // promoted and 10-13 come up from below. AplicarCambio computes the same offsets, so both must
    // change together.
    ListaDe(m_Textos.m_nIdArriba, false, &r.m_anIds[0], suben);
    for (int k = 0; k < m_nDescensos; ++k)
        r.m_anIds[suben + k] = m_anDescendidos[k];
    for (int k = 0; k < suben; ++k)
        r.m_anIds[suben + m_nDescensos + k] = m_anAscendidos[k];
    if (m_nDescensos > 0)
        ListaDe(abajo, true, &r.m_anIds[2 * suben + m_nDescensos], m_nDescensos);
    return true;
}

void CDivisionIng::AplicarCambio(CCambioDivision& r)
{
    const int suben = NumAscensos();
    // Pairs clubs by position within their blocks: the k-th promoted club hands its slot to the
    // k-th club coming down. The number of entrants stays the same as long as the neighbour's list
    // was filled.
    for (int k = 0; k < suben; ++k)
        Sustituir(r.m_aOrden, r.m_anIds[suben + m_nDescensos + k], r.m_anIds[k]);
    for (int k = 0; k < m_nDescensos; ++k)
        Sustituir(r.m_aOrden, r.m_anIds[suben + k], r.m_anIds[2 * suben + m_nDescensos + k]);
}

// ---- First Division ----

const uint16_t CFirstDivision::kEquiposIniciales[kNumEquipos] = {301, 304, 314, 315, 321, 322, 325, 326,
                                                                 327, 328, 331, 334, 337, 340, 342, 343,
                                                                 344, 350, 353, 354, 360, 363, 365, 379};

// Two direct places and three relegated: the final table's indexes 0 and 1 go up, 2 to 5 enter the
// play-offs and 21 to 23 go down. The clubs are not installed here but in Iniciar.
CFirstDivision::CFirstDivision()
    : CDivisionIng(kId, CalendariosIng::kTablaFirstDivision, kEquiposIniciales, "FIRSTDIVISION", "FIRST", 2, 3, 2,
                   false, kFirstDivisionTextos)
{
}

int CFirstDivision::GetNivelObjetivo(uint32_t equipo)
{
    // The 4 repeats the base level in kFirstDivisionTextos, and the cases in ObjetivoCumplido are
    // written for 4 to 6; a change to one has to reach all three.
    return NivelPorPuesto(PosicionSemanal(equipo), 4, {2, 14});
}

bool CFirstDivision::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (NivelDeEquipo(equipo)) {
    // While the season is open the club is judged by its current place, with three promotion
    // places giving p < 3; once closed, only actual promotion counts, since the third place is
    // settled by the play-offs and not by the table.
    case 4: return cerrada ? EsAscendido(equipo) : p < 3;
    case 5: return cerrada ? p < 14 || EsAscendido(equipo) : p < 15;
    // During the season the limit is 18, three places clear of the relegated indexes 21 to 23; at
    // the end it is enough not to be among the relegated.
    case 6: return cerrada ? !EsDescendido(equipo) : p < 18;
    default: return false;
    }
}

// ---- Second Division ----

const uint16_t CSecondDivision::kEquiposIniciales[kNumEquipos] = {330, 335, 336, 338, 339, 341, 346, 347,
                                                                  348, 349, 351, 355, 356, 357, 358, 361,
                                                                  364, 366, 367, 371, 375, 386, 390, 392};

// Four clubs go down here, indexes 20 to 23, matching the four that the Third Division sends up;
// the season change relies on these counts agreeing.
CSecondDivision::CSecondDivision()
    : CDivisionIng(kId, CalendariosIng::kTablaSecondDivision, kEquiposIniciales, "SECONDDIVISION", "SECON", 2, 4, 2,
                   false, kSecondDivisionTextos)
{
}

int CSecondDivision::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(PosicionSemanal(equipo), 7, {2, 14});
}

bool CSecondDivision::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    const int nivel = NivelDeEquipo(equipo);
    // The range has to be checked first, because the nivel >= 8 test below would also let higher
    // levels through.
    if (nivel < 7 || nivel > 9)
        return false;
    // Each level falls back on the one above it.
    if (nivel == 9 && (cerrada ? !EsDescendido(equipo) || p < 13 : p < 18))
        return true;
    if (nivel >= 8 && (cerrada ? p < 14 : p < 15))
        return true;
    // Level 7 is decided by this line alone, while levels 8 and 9 get here after failing their
    // easier tests. At season's end a level 8 club at index 14 or lower passes only if it was
    // promoted.
    return cerrada ? EsAscendido(equipo) : p < 3;
}

// ---- Third Division ----

const uint16_t CThirdDivision::kEquiposIniciales[kNumEquipos] = {324, 345, 352, 359, 362, 368, 369, 370,
                                                                 372, 373, 376, 378, 380, 382, 383, 384,
                                                                 385, 387, 389, 391, 393, 3306, 3310, 3311};

// Three direct places plus the play-off winner make four going up, which fills the whole array of
// promoted clubs. The play-offs take table indexes 3 to 6, and nobody is relegated.
CThirdDivision::CThirdDivision()
    : CDivisionIng(kId, CalendariosIng::kTablaThirdDivision, kEquiposIniciales, "THIRDDIVISION", "THIRD", 3, 0, 1,
                   true, kThirdDivisionTextos)
{
}

int CThirdDivision::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(PosicionSemanal(equipo), 10, {3, 14});
}

bool CThirdDivision::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (NivelDeEquipo(equipo)) {
    // Four promotion places here, hence p < 4 where the two divisions above use p < 3.
    case 10: return cerrada ? EsAscendido(equipo) : p < 4;
    case 11: return cerrada ? p < 14 || EsAscendido(equipo) : p < 15;
    // The lowest objective is staying up, which cannot fail in a division without relegation.
    case 12: return true;
    default: return false;
    }
}

