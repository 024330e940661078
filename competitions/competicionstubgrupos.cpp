// The stubs of the divisions played in groups and of the Argentine second division.
#include "competitions/competicionstubgrupos.h"

#include "competitions/miembroscomunes.h"
#include "competitions/plantillasstub.h"
#include "core/enesimacadena.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

// ---- Divisions in groups ----

CStubEnGrupos::CStubEnGrupos(const int32_t& id, int grupos) : CCompeticionStub(id), m_aGrupos(grupos) {}

bool CStubEnGrupos::CargarPlantillaGrupos(int bCargar)
{
    // A zero flag leaves the rosters as they are and still counts as success, so true doesn't mean
    // that clubs were loaded.
    if (!bCargar)
        return true;
    for (int g = 0; g < m_aGrupos.GetNum(); ++g) {
        // Each group is emptied before its fixed clubs are appended, so a second start-up or a
        // load doesn't double the roster. A group without an entry in the roster table ends up
        // empty.
        m_aGrupos[g].RemoveAll();
        if (const CPlantillaStub* p = PlantillaStub(GetId(), g))
            m_aGrupos[g].Append(p->m_pIds, p->m_nNum);
    }
    return true;
}

bool CStubEnGrupos::EstaLista()
{
    return CargarPlantillaGrupos(1);
}

int CStubEnGrupos::GetNumEquipos()
{
    return m_aGrupos.GetNum() > 0 ? m_aGrupos[0].GetNum() : 0;
}

// Zero for every index, although GetNumEquipos gives the first group's count: clubs have to be
// read through GetEquipoGrupo.
uint16_t CStubEnGrupos::GetEquipo(int)
{
    return 0;
}

int CStubEnGrupos::GetNumGrupos()
{
    return m_aGrupos.GetNum();
}

uint16_t CStubEnGrupos::GetEquipoGrupo(int grupo, int indice)
{
    // GetGrupo answers null for a group out of range, so one test covers a bad group and the next
    // a bad index. Both give 0, the value for no club.
    const CListaIds* p = GetGrupo(grupo);
    if (!p || indice < 0 || indice >= p->GetNum())
        return 0;
    return (*p)[indice];
}

// ---- Segunda B ----

CStubSegundaB::CStubSegundaB(const int32_t& id) : CStubEnGrupos(id, 4) {}

char* CStubSegundaB::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    // Group 0 and any number outside 1 to 3 take the first group's name; null is not used here for
    // a bad group.
    const char* texto = grupo == 1   ? tx_comp::TX_LIGA2B_II_NAME
                        : grupo == 2 ? tx_comp::TX_LIGA2B_III_NAME
                        : grupo == 3 ? tx_comp::TX_LIGA2B_IV_NAME
                                     : tx_comp::TX_LIGA2B_I_NAME;
    return MiembrosComunes::CopiarTexto(texto, buffer, tam);
}

bool CStubSegundaB::Guardar(CNXOutputStream& fichero)
{
    // The array order is the record's layout: groups, second set, first set. Cargar must list the
    // same twelve in the same order, or the clubs land in the wrong lists. The unqualified
    // kEtiqueta is this class's own tag, which hides the base's.
    CListaIds* const listas[] = {&m_aGrupos[0], &m_aGrupos[1], &m_aGrupos[2], &m_aGrupos[3], &m_aMas2[0], &m_aMas2[1],
                                 &m_aMas2[2],   &m_aMas2[3],   &m_aMas1[0],   &m_aMas1[1],   &m_aMas1[2], &m_aMas1[3]};
    return GuardarListas(fichero, kEtiqueta, listas, 12);
}

bool CStubSegundaB::Cargar(CNXInputStream& fichero)
{
    CListaIds* const listas[] = {&m_aGrupos[0], &m_aGrupos[1], &m_aGrupos[2], &m_aGrupos[3], &m_aMas2[0], &m_aMas2[1],
                                 &m_aMas2[2],   &m_aMas2[3],   &m_aMas1[0],   &m_aMas1[1],   &m_aMas1[2], &m_aMas1[3]};
    return CargarListas(fichero, kEtiqueta, listas, 12);
}

// ---- Serie C1 ----

CStubSerieC1::CStubSerieC1(const int32_t& id) : CStubEnGrupos(id, 2) {}

char* CStubSerieC1::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    return MiembrosComunes::CopiarTexto(grupo == 0 ? tx_comp::TX_SERIEC1A_NAME : tx_comp::TX_SERIEC1B_NAME, buffer, tam);
}

bool CStubSerieC1::Guardar(CNXOutputStream& fichero)
{
    // Same layout rule as Segunda B with two groups, but under the base's tag, since this class
    // declares none.
    CListaIds* const listas[] = {&m_aGrupos[0], &m_aGrupos[1], &m_aMas2[0], &m_aMas2[1], &m_aMas1[0], &m_aMas1[1]};
    return GuardarListas(fichero, CCompeticionStub::kEtiqueta, listas, 6);
}

bool CStubSerieC1::Cargar(CNXInputStream& fichero)
{
    CListaIds* const listas[] = {&m_aGrupos[0], &m_aGrupos[1], &m_aMas2[0], &m_aMas2[1], &m_aMas1[0], &m_aMas1[1]};
    return CargarListas(fichero, CCompeticionStub::kEtiqueta, listas, 6);
}

// ---- Tercera ----

namespace {
// Indexed by group from 0: group 2 has 19 clubs, group 12 has 22, group 15 has 21 and the others
// 20.
constexpr int kTamGruposTercera[CStubTercera::kNumGrupos] = {20, 20, 19, 20, 20, 20, 20, 20, 20,
                                                            20, 20, 20, 22, 20, 20, 21, 20};
}

CStubTercera::CStubTercera(const int32_t& id) : CStubEnGrupos(id, kNumGrupos) {}

char* CStubTercera::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    // The range is checked first because the number selects the nth text of a packed series.
    if (grupo < 0 || grupo >= kNumGrupos)
        return nullptr;
    return MiembrosComunes::CopiarTexto(EnesimaCadena(tx_comp::TX_LIGA3_GRUPO_NAME, grupo), buffer, tam);
}

int CStubTercera::GetNumEquipos()
{
    return 0;
}

int CStubTercera::GetNumEquiposGrupo(int grupo)
{
    // The size comes from the table and not from the loaded roster, so it is the same before and
    // after the start-up.
    return grupo >= 0 && grupo < kNumGrupos ? kTamGruposTercera[grupo] : 0;
}

bool CStubTercera::Guardar(CNXOutputStream&)
{
    return true;
}

bool CStubTercera::Cargar(CNXInputStream&)
{
    // Guardar writes nothing, so nothing may be read here either; the stream stays in place for
    // the next record.
    return EstaLista();
}

// ---- Argentine second division ----

bool CStubArgentinaB::CargarPlantillaGrupos(int bCargar)
{
    // Both zones live in the base's single roster, which is filled whole; the zones are only
    // ranges of it.
    return !bCargar || PonerPlantillaFija();
}

bool CStubArgentinaB::EstaLista()
{
    return CargarPlantillaGrupos(1);
}

char* CStubArgentinaB::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    return MiembrosComunes::CopiarTexto(grupo == 0 ? tx_comp_ar::LIGAARG_1B_I_NAME : tx_comp_ar::LIGAARG_1B_II_NAME, buffer, tam);
}

int CStubArgentinaB::GetNumGrupos()
{
    return 2;
}

int CStubArgentinaB::GetNumEquiposGrupo(int grupo)
{
    return grupo == 0 ? kEquiposZona1 : kEquiposZona2;
}

uint16_t CStubArgentinaB::GetEquipoGrupo(int grupo, int indice)
{
    // Zone 2 starts after zone 1's 16 clubs: its index 0 is roster position 16 and its index 17 is
    // position 33, the last of the 34.
    return GetEquipo(grupo == 0 ? indice : indice + kEquiposZona1);
}
