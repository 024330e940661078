// Table of the league divisions: country and static descriptor.
#include "competitions/ligas.h"

namespace {
// European national leagues: area 8, region 16; Argentine ones: area 2, region 4.
constexpr CDescriptorCompeticion Europea(uint16_t pais, uint8_t nivel)
{
    return CDescriptorCompeticion(8, 16, pais, 1, 0, nivel);
}
constexpr CDescriptorCompeticion Argentina(uint8_t nivel)
{
    return CDescriptorCompeticion(2, 4, 3, 1, 0, nivel);
}

constexpr CInfoLiga kLigas[] = {
    {1000, 22, Europea(22, 1), false}, {1001, 22, Europea(22, 2), false}, {1002, 22, Europea(22, 3), true},
    {1003, 30, Europea(30, 1), false}, {1004, 30, Europea(30, 2), false}, {1005, 30, Europea(30, 3), false},
    {1006, 30, Europea(30, 4), false}, {1007, 36, Europea(36, 1), false}, {1008, 36, Europea(36, 2), false},
    {1009, 36, Europea(36, 3), true},  {1010, 24, Europea(24, 1), false}, {1011, 24, Europea(24, 2), false},
    {1012, 2, Europea(2, 1), false},   {1013, 2, Europea(2, 2), false},   {1014, 3, Argentina(1), false},
    {1015, 3, Argentina(2), false},    {1016, 2, Europea(2, 3), false},   {1017, 2, Europea(2, 3), false},
    {1018, 47, Europea(47, 1), false}, {1019, 47, Europea(47, 2), false}, {1020, 19, Europea(19, 1), false},
    {1021, 19, Europea(19, 2), false}, {1022, 27, Europea(27, 1), false}, {1023, 27, Europea(27, 2), false},
    {1024, 12, Europea(12, 1), false}, {1025, 12, Europea(12, 2), false}, {1026, 22, Europea(22, 4), true},
};

// The ids run on from the first one in the table's order, so an id finds its row by its distance
// from the first (asked for every division's descriptor, many times a day).
constexpr bool LigasSeguidas()
{
    for (const CInfoLiga& l : kLigas)
        if (l.m_nId != kLigas[0].m_nId + (&l - kLigas))
            return false;
    return true;
}
static_assert(LigasSeguidas(), "the division table lists its ids one after another");

}  // namespace

const CInfoLiga* InfoLiga(int32_t id)
{
    const int64_t i = static_cast<int64_t>(id) - kLigas[0].m_nId;
    constexpr int64_t n = static_cast<int64_t>(sizeof kLigas / sizeof kLigas[0]);
    return i >= 0 && i < n ? &kLigas[i] : nullptr;
}

const CDescriptorCompeticion& DescriptorDeLiga(int32_t id, const CDescriptorCompeticion& otro)
{
    const CInfoLiga* info = InfoLiga(id);
    return info ? info->m_descriptor : otro;
}

const CInfoLiga* Ligas(int& cuenta)
{
    cuenta = static_cast<int>(sizeof kLigas / sizeof kLigas[0]);
    return kLigas;
}
