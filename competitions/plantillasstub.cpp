// The initial rosters of the league stubs, taken from each league's own starting list (the clubs
// of each division, and of each group of the divisions played in groups, in the order of the
// division), and the Argentine two-season averages table.
#include "competitions/plantillasstub.h"

#include <vector>

#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/bundes3.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/italia/seriea.h"
#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "competitions/pequenos/divisionespequenas.h"

namespace {

// A roster row over a fixed array, its length taken from the array itself.
template <int N>
CPlantillaStub Plantilla(int32_t competicion, int grupo, const uint16_t (&ids)[N])
{
    // The row keeps a pointer to the caller's array, not a copy of the ids, so the array must live
    // as long as the roster table. Taking it by reference lets N be deduced; a plain pointer would
    // lose the length.
    return {competicion, grupo, ids, N};
}

// The Argentine second division's clubs: group I's pairs, then group II's, each pair in order.
struct CPlantillaArgentinaB {
    // Room for 34 ids: 8 pairs and 9 pairs of two clubs. The constructor writes by a running index
    // alone, so a change in the number of pairs needs this size changed with it.
    uint16_t m_an[2 * (8 + 9)] = {};
    CPlantillaArgentinaB()
    {
        int k = 0;
        for (const auto& pareja : CLigaArgentinaB::kParejasI)
            for (uint16_t id : pareja)
                m_an[k++] = id;
        for (const auto& pareja : CLigaArgentinaB::kParejasII)
            for (uint16_t id : pareja)
                m_an[k++] = id;
    }
};

// Made on the first question: the leagues' lists are tables of other files.
const std::vector<CPlantillaStub>& Plantillas()
{
    // Static because the row for 1015 points into this object for the rest of the program, and
    // declared first because the list below reads it while being built.
    static const CPlantillaArgentinaB kArgentinaB;
    // Built once and constant afterwards. That keeps the element addresses PlantillaStub hands out
    // valid, since a later push_back could move the rows.
    static const std::vector<CPlantillaStub> kPlantillas = [] {
        std::vector<CPlantillaStub> v = {
            Plantilla(1000, 0, CLiga1::kEquiposDefecto),
            Plantilla(1001, 0, CLiga2::kEquiposDefecto),
        };
        for (int g = 0; g < CLiga2B::kNumGrupos; ++g)
            v.push_back(Plantilla(1002, g, CLiga2B::kEquiposDefecto[g]));
        v.push_back(Plantilla(1003, 0, CPremierLeague::kEquiposIniciales));
        v.push_back(Plantilla(1004, 0, CFirstDivision::kEquiposIniciales));
        v.push_back(Plantilla(1005, 0, CSecondDivision::kEquiposIniciales));
        v.push_back(Plantilla(1006, 0, CThirdDivision::kEquiposIniciales));
        v.push_back(Plantilla(1007, 0, CSerieA::kEquiposDefecto));
        v.push_back(Plantilla(1008, 0, CSerieB::kEquiposDefecto));
        // Both rows carry id 1009 and only the group number tells them apart, so a search has to
        // compare both fields.
        v.push_back(Plantilla(1009, 0, CSerieC1::kEquiposGrupoA));
        v.push_back(Plantilla(1009, 1, CSerieC1::kEquiposGrupoB));
        v.push_back(Plantilla(1010, 0, CFrance1::kEquiposDefecto));
        v.push_back(Plantilla(1011, 0, CFrance2::kEquiposDefecto));
        v.push_back(Plantilla(1012, 0, CBundes1::kEquiposDefecto));
        v.push_back(Plantilla(1013, 0, CBundes2::kEquiposDefecto));
        v.push_back(Plantilla(1014, 0, CLigaArgentina::kEquiposDefecto));
        // The two groups of pairs go in as a single roster of 34 clubs under group 0; asking for
        // group 1 of 1015 finds nothing.
        v.push_back(Plantilla(1015, 0, kArgentinaB.m_an));
        v.push_back(Plantilla(1016, 0, CBundes3A::kEquiposDefecto));
        v.push_back(Plantilla(1017, 0, CBundes3B::kEquiposDefecto));
        // These divisions hold their clubs through a pointer, from which Plantilla cannot deduce a
        // length, so the row is written out with the count from the division's own data.
        for (const CDatosDivision& d : kDivisionesPequenas)
            v.push_back({d.m_nId, 0, d.m_pEquipos, d.m_nNumEquipos});
        // Here the length comes from kTamGrupos, group by group, so it must stay in step with the
        // lists of EquiposDefecto.
        for (int g = 0; g < CLiga3A::kNumGrupos; ++g)
            v.push_back({1026, g, CLiga3A::EquiposDefecto()[g], CLiga3A::kTamGrupos[g]});
        return v;
    }();
    return kPlantillas;
}

// team, matches and points of the season before last, matches and points of last season.
constexpr CPromedioArgentina kPromedios[] = {
    {9001, 38, 59, 38, 47}, {9003, 38, 46, 38, 29}, {9007, 38, 50, 38, 26}, {9011, 38, 51, 38, 22},
    {9013, 38, 89, 38, 44}, {9002, 38, 61, 38, 39}, {9010, 38, 62, 38, 24}, {9004, 38, 49, 38, 22},
    {9009, 38, 57, 38, 46}, {9005, 38, 52, 38, 21}, {9019, 38, 49, 38, 22}, {9040, 0, 0, 38, 24},
    {9027, 38, 44, 38, 31}, {9017, 38, 35, 38, 9},  {9016, 38, 47, 38, 9},  {9006, 38, 44, 38, 20},
    {9030, 38, 54, 38, 24}, {9036, 0, 0, 38, 19},   {9020, 38, 45, 38, 24}, {9012, 38, 55, 38, 33},
    {9045, 0, 0, 0, 0},     {9047, 0, 0, 0, 0},     {9033, 0, 0, 0, 0},     {9039, 0, 0, 0, 0},
    {9048, 0, 0, 0, 0},     {9055, 0, 0, 0, 0},     {9029, 0, 0, 0, 0},     {9031, 0, 0, 0, 0},
    {9054, 0, 0, 0, 0},     {9052, 0, 0, 0, 0},     {9061, 0, 0, 0, 0},     {9059, 0, 0, 0, 0},
    {9053, 0, 0, 0, 0},     {9032, 0, 0, 0, 0},     {9024, 0, 0, 0, 0},     {9060, 0, 0, 0, 0},
    {9028, 0, 0, 0, 0},     {9046, 0, 0, 0, 0},     {9057, 0, 0, 0, 0},     {9022, 0, 0, 0, 0},
    {9008, 0, 0, 0, 0},     {9025, 0, 0, 0, 0},     {9044, 0, 0, 0, 0},     {9018, 0, 0, 0, 0},
    {9021, 0, 0, 0, 0},     {9056, 0, 0, 0, 0},     {9014, 0, 0, 0, 0},     {9026, 0, 0, 0, 0},
    {9035, 0, 0, 0, 0},     {9015, 0, 0, 0, 0},     {9037, 0, 0, 0, 0},     {9043, 0, 0, 0, 0},
    {9058, 0, 0, 0, 0},     {9023, 0, 0, 0, 0},
};
// The array takes its size from its rows, so a row added or lost by mistake stops the build here.
// A repeated club would not be noticed.
static_assert(sizeof kPromedios / sizeof kPromedios[0] == 54);

}  // namespace

const CPlantillaStub* PlantillaStub(int32_t competicion, int grupo)
{
    for (const CPlantillaStub& p : Plantillas())
        if (p.m_nCompeticion == competicion && p.m_nGrupo == grupo)
            return &p;
    return nullptr;
}

// Being found does not mean having played: 9045 answers an entry with four zeros, and 9040 has
// matches in last season only. Whoever works out an average must allow for a sum of 0 matches. For
// 9003 the two seasons give 46 + 29 = 75 points in 76 matches.
const CPromedioArgentina* PromedioArgentina(uint16_t equipo)
{
    for (const CPromedioArgentina& p : kPromedios)
        if (p.m_nEquipo == equipo)
            return &p;
    return nullptr;
}
