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
const CDivisionIng::CTextos kFirstDivisionTextos = {&tx_comp::TX_FIRSTDIVISION_NAME,
                                                    &tx_comp::TX_FIRSTDIVISION_SHORTNAME, 4, {64, 60}};
const CDivisionIng::CTextos kSecondDivisionTextos = {&tx_comp::TX_SECONDDIVISION_NAME,
                                                     &tx_comp::TX_SECONDDIVISION_SHORTNAME, 7, {54, 52}};
const CDivisionIng::CTextos kThirdDivisionTextos = {&tx_comp::TX_THIRDDIVISION_NAME,
                                                    &tx_comp::TX_THIRDDIVISION_SHORTNAME, 10, {50, 48}};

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

const char* CDivisionIng::GetTextoNombre() { return *m_Textos.m_ppNombre; }
const char* CDivisionIng::GetTextoNombreCorto() { return *m_Textos.m_ppNombreCorto; }

int CDivisionIng::GetNivelPorPorcentaje(int porcentaje)
{
    const int base = m_Textos.m_nNivelBase;
    return porcentaje >= m_Textos.m_anUmbrales[0] ? base : (porcentaje >= m_Textos.m_anUmbrales[1] ? base + 1 : base + 2);
}

const char* CDivisionIng::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, m_Textos.m_nNivelBase);
}

// ---- First Division ----

const uint16_t CFirstDivision::kEquiposIniciales[kNumEquipos] = {301, 304, 314, 315, 321, 322, 325, 326,
                                                                 327, 328, 331, 334, 337, 340, 342, 343,
                                                                 344, 350, 353, 354, 360, 363, 365, 379};

CFirstDivision::CFirstDivision()
    : CDivisionIng(kId, CalendariosIng::kTablaFirstDivision, kEquiposIniciales, "FIRSTDIVISION", "FIRST", 2, 3, 2,
                   false, kFirstDivisionTextos)
{
}

bool CFirstDivision::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (NivelDeEquipo(equipo)) {
    case 4: return cerrada ? EsAscendido(equipo) : p < 3;
    case 5: return cerrada ? p < 14 || EsAscendido(equipo) : p < 15;
    case 6: return cerrada ? !EsDescendido(equipo) : p < 18;
    default: return false;
    }
}

bool CFirstDivision::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (NivelDeEquipo(equipo)) {
    case 4: return cerrada ? EsAscendido(equipo) || p < 8 : p < 8;
    case 5: return p < 18;
    case 6: return cerrada ? !EsDescendido(equipo) || p < 17 : p < 20;
    default: return false;
    }
}

// The record: the Premier League's relegated (0-2), own relegated (3-5), own promoted (6-8) and
// the Second Division's promoted (9-11).
bool CFirstDivision::RellenarCambio(CCambioDivision& r)
{
    if (!DivisionIngHay(IdComp::kPremierLeague) || !DivisionIngHay(IdComp::kSecondDivision))
        return false;
    ListaDe(IdComp::kPremierLeague, false, &r.m_anIds[0], 3);
    for (int k = 0; k < 3; ++k) {
        r.m_anIds[3 + k] = m_anDescendidos[k];
        r.m_anIds[6 + k] = m_anAscendidos[k];
    }
    ListaDe(IdComp::kSecondDivision, true, &r.m_anIds[9], 3);
    return true;
}

void CFirstDivision::AplicarCambio(CCambioDivision& r)
{
    for (int k = 0; k < 3; ++k)
        Sustituir(r.m_aOrden, r.m_anIds[6 + k], r.m_anIds[k]);
    for (int k = 0; k < 3; ++k)
        Sustituir(r.m_aOrden, r.m_anIds[3 + k], r.m_anIds[9 + k]);
}

// ---- Second Division ----

const uint16_t CSecondDivision::kEquiposIniciales[kNumEquipos] = {330, 335, 336, 338, 339, 341, 346, 347,
                                                                  348, 349, 351, 355, 356, 357, 358, 361,
                                                                  364, 366, 367, 371, 375, 386, 390, 392};

CSecondDivision::CSecondDivision()
    : CDivisionIng(kId, CalendariosIng::kTablaSecondDivision, kEquiposIniciales, "SECONDDIVISION", "SECON", 2, 4, 2,
                   false, kSecondDivisionTextos)
{
}

bool CSecondDivision::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    const int nivel = NivelDeEquipo(equipo);
    if (nivel < 7 || nivel > 9)
        return false;
    // Each level falls back on the one above it.
    if (nivel == 9 && (cerrada ? !EsDescendido(equipo) || p < 13 : p < 18))
        return true;
    if (nivel >= 8 && (cerrada ? p < 14 : p < 15))
        return true;
    return cerrada ? EsAscendido(equipo) : p < 3;
}

bool CSecondDivision::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (NivelDeEquipo(equipo)) {
    case 7: return cerrada ? EsAscendido(equipo) || p < 8 : p < 8;
    case 8: return p < 18;
    case 9: return cerrada ? !EsDescendido(equipo) || p < 17 : p < 20;
    default: return false;
    }
}

// The record: the First Division's relegated (0-2), own relegated (3-6), own promoted (7-9) and
// the Third Division's promoted (10-13).
bool CSecondDivision::RellenarCambio(CCambioDivision& r)
{
    if (!DivisionIngHay(IdComp::kFirstDivision) || !DivisionIngHay(IdComp::kThirdDivision))
        return false;
    ListaDe(IdComp::kFirstDivision, false, &r.m_anIds[0], 3);
    for (int k = 0; k < 4; ++k)
        r.m_anIds[3 + k] = m_anDescendidos[k];
    for (int k = 0; k < 3; ++k)
        r.m_anIds[7 + k] = m_anAscendidos[k];
    ListaDe(IdComp::kThirdDivision, true, &r.m_anIds[10], 4);
    return true;
}

void CSecondDivision::AplicarCambio(CCambioDivision& r)
{
    for (int k = 0; k < 3; ++k)
        Sustituir(r.m_aOrden, r.m_anIds[7 + k], r.m_anIds[k]);
    for (int k = 0; k < 4; ++k)
        Sustituir(r.m_aOrden, r.m_anIds[3 + k], r.m_anIds[10 + k]);
}

// ---- Third Division ----

const uint16_t CThirdDivision::kEquiposIniciales[kNumEquipos] = {324, 345, 352, 359, 362, 368, 369, 370,
                                                                 372, 373, 376, 378, 380, 382, 383, 384,
                                                                 385, 387, 389, 391, 393, 3306, 3310, 3311};

CThirdDivision::CThirdDivision()
    : CDivisionIng(kId, CalendariosIng::kTablaThirdDivision, kEquiposIniciales, "THIRDDIVISION", "THIRD", 3, 0, 1,
                   true, kThirdDivisionTextos)
{
}

bool CThirdDivision::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (NivelDeEquipo(equipo)) {
    case 10: return cerrada ? EsAscendido(equipo) : p < 4;
    case 11: return cerrada ? p < 14 || EsAscendido(equipo) : p < 15;
    case 12: return true;
    default: return false;
    }
}

bool CThirdDivision::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (NivelDeEquipo(equipo)) {
    case 10: return cerrada ? EsAscendido(equipo) || p < 8 : p < 8;
    case 11: return p < 18;
    case 12: return true;
    default: return false;
    }
}

// The record: the Second Division's relegated (0-3) and own promoted (4-7).
bool CThirdDivision::RellenarCambio(CCambioDivision& r)
{
    if (!DivisionIngHay(IdComp::kSecondDivision))
        return false;
    ListaDe(IdComp::kSecondDivision, false, &r.m_anIds[0], 4);
    for (int k = 0; k < 4; ++k)
        r.m_anIds[4 + k] = m_anAscendidos[k];
    return true;
}

void CThirdDivision::AplicarCambio(CCambioDivision& r)
{
    for (int k = 0; k < 4; ++k)
        Sustituir(r.m_aOrden, r.m_anIds[4 + k], r.m_anIds[k]);
}
