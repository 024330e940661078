// The fixed data of the eight Portuguese, Scottish, Dutch and Belgian divisions.
#include "competitions/pequenos/divisionespequenas.h"

#include <new>

#include "competitions/calendario.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

int CEscociBase::JornadasDeTemporada(int numEquipos) const
{
    if (numEquipos == 12)
        return 33;
    if (numEquipos == 10)
        return 36;
    return CLigaPais::JornadasDeTemporada(numEquipos);
}

namespace {
const uint16_t kEquiposPortug1[18] = {601, 602, 603, 604, 605, 606, 607, 608, 609,
                                      610, 611, 612, 613, 621, 622, 623, 624, 625};
const uint16_t kEquiposPortug2[18] = {614, 615, 616, 617, 618, 619, 626, 627, 628,
                                      629, 630, 631, 632, 633, 634, 635, 636, 637};
const uint16_t kEquiposEscoci1[12] = {1251, 1252, 1253, 1254, 1255, 1256, 1258, 1259, 1260, 1261, 1262, 1263};
const uint16_t kEquiposEscoci2[10] = {1257, 1264, 1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272};
const uint16_t kEquiposHoland1[18] = {801, 802, 803, 804, 805, 806, 807, 808, 809,
                                      810, 811, 812, 813, 814, 815, 817, 818, 822};
const uint16_t kEquiposHoland2[18] = {816, 820, 821, 823, 824, 825, 826, 827, 828,
                                      829, 830, 831, 832, 833, 834, 835, 836, 837};
const uint16_t kEquiposBelgic1[18] = {851, 852, 853, 854, 856, 859, 861, 862, 863,
                                      864, 865, 866, 867, 870, 871, 872, 873, 874};
const uint16_t kEquiposBelgic2[18] = {857, 858, 860, 868, 875, 876, 877, 878, 879,
                                      880, 881, 882, 883, 884, 885, 886, 887, 888};
// The foreign-player rules: Portugal's, and none elsewhere.
constexpr CLimitesExtranjeros kLimitesPortug1 = {6, &tx_comp::TX_ERROR_EXTR_6, 4, &tx_comp::TX_ERROR_EXTR_ALI4};
constexpr CLimitesExtranjeros kLimitesPortug2 = {5, &tx_comp::TX_ERROR_EXTR_5, 4, &tx_comp::TX_ERROR_EXTR_ALI4};
constexpr CLimitesExtranjeros kSinLimitesLiga = {kSinLimiteExtranjeros, &tx_comp::TX_ERROR_EXTR_4, kSinLimiteExtranjeros,
                                                 &tx_comp::TX_ERROR_EXTR_ALI4};
}  // namespace

// Fields: id, tag, country, level, other division, cup, clubs, team list, fixed list and its size,
// second-half dates, tie-break date, whether it follows the seasons, deciders the queries look at,
// clubs exchanged, Champions League places (of them group stage), UEFA places from the table,
// Intertoto places, UEFA entries, decider for the last place, places filled, objective figures,
// position texts, foreign-player limits and texts, names, descriptor. One row a division, in id
// order from kPrimeraDivisionPequena; the Dutch tie-break dates lie before the season (1999) and
// stay there.
const CDatosDivision kDivisionesPequenas[kNumDivisionesPequenas] = {
    {1018, "PORTUG1", 47, 1, 1019, 3007, 18, kEquiposPortug1, kCalendarioPortug1, 153, kSegundaVueltaPortug1, CNXDate(3, 6, 2001), true, 3, 3, {2, 1, 1, 1, 2}, true, 3, {11, 4, 15, 7, 12}, 18, kLimitesPortug1, &tx_comp::TX_PORTUGAL1_NAME, &tx_comp::TX_PORTUGAL1_SHORTNAME, CDescriptorCompeticion(8, 16, 47, 1, 0, 1)},
    {1019, "PORTUG2", 47, 2, 1018, 3007, 18, kEquiposPortug2, kCalendarioPortug2, 153, kSegundaVueltaPortug2, CNXDate(3, 6, 2001), true, 2, 3, kSinPlazasEuropa, true, 3, {0, 0, 0, 0, 0}, 20, kLimitesPortug2, &tx_comp::TX_PORTUGAL2_NAME, &tx_comp::TX_PORTUGAL2_SHORTNAME, CDescriptorCompeticion(8, 16, 47, 1, 0, 2)},
    {1020, "ESCOCI1", 19, 1, 1021, 3008, 12, kEquiposEscoci1, kCalendarioEscoci1, 198, nullptr, CNXDate(14, 4, 2001), true, 3, 2, {1, 0, 2, 1, 3}, false, 2, {8, 4, 10, 7, 7}, 12, kSinLimitesLiga, &tx_comp::TX_ESCOCIA1_NAME, &tx_comp::TX_ESCOCIA1_SHORTNAME, CDescriptorCompeticion(8, 16, 19, 1, 0, 1)},
    {1021, "ESCOCI2", 19, 2, 1020, 3008, 10, kEquiposEscoci2, kCalendarioEscoci2, 180, nullptr, CNXDate(19, 5, 2001), true, 2, 2, kSinPlazasEuropa, true, 3, {0, 0, 0, 0, 0}, 20, kSinLimitesLiga, &tx_comp::TX_ESCOCIA2_NAME, &tx_comp::TX_ESCOCIA2_SHORTNAME, CDescriptorCompeticion(8, 16, 19, 1, 0, 2)},
    {1022, "HOLAND1", 27, 1, 1023, 3009, 18, kEquiposHoland1, kCalendarioHoland1, 153, kSegundaVueltaHoland1, CNXDate(31, 5, 1999), false, 3, 3, {3, 2, 2, 2, 3}, true, 3, {11, 6, 15, 9, 12}, 18, kSinLimitesLiga, &tx_comp::TX_HOLANDA1_NAME, &tx_comp::TX_HOLANDA1_SHORTNAME, CDescriptorCompeticion(8, 16, 27, 1, 0, 1)},
    {1023, "HOLAND2", 27, 2, 1022, 3009, 18, kEquiposHoland2, kCalendarioHoland2, 153, kSegundaVueltaHoland2, CNXDate(21, 6, 1999), false, 2, 3, kSinPlazasEuropa, true, 3, {0, 0, 0, 0, 0}, 20, kSinLimitesLiga, &tx_comp::TX_HOLANDA2_NAME, &tx_comp::TX_HOLANDA2_SHORTNAME, CDescriptorCompeticion(8, 16, 27, 1, 0, 2)},
    {1024, "BELGIC1", 12, 1, 1025, 3010, 18, kEquiposBelgic1, kCalendarioBelgic1, 153, kSegundaVueltaBelgic1, CNXDate(27, 5, 2001), true, 2, 2, {1, 0, 3, 2, 4}, false, 2, {12, 5, 16, 8, 13}, 18, kSinLimitesLiga, &tx_comp::TX_BELGICA1_NAME, &tx_comp::TX_BELGICA1_SHORTNAME, CDescriptorCompeticion(8, 16, 12, 1, 0, 1)},
    {1025, "BELGIC2", 12, 2, 1024, 3010, 18, kEquiposBelgic2, kCalendarioBelgic2, 153, kSegundaVueltaBelgic2, CNXDate(13, 5, 2001), true, 1, 2, kSinPlazasEuropa, false, 2, {0, 0, 0, 0, 0}, 20, kSinLimitesLiga, &tx_comp::TX_BELGICA2_NAME, &tx_comp::TX_BELGICA2_SHORTNAME, CDescriptorCompeticion(8, 16, 12, 1, 0, 2)},
};

template <class Base, int32_t Id>
CLigaPais* CDivisionPequena<Base, Id>::CrearVacia() const
{
    return CCompeticion::NuevaVacia<CDivisionPequena<Base, Id>>();
}

template class CDivisionPequena<CPortugBase, 1018>;
template class CDivisionPequena<CPortugBase, 1019>;
template class CDivisionPequena<CEscociBase, 1020>;
template class CDivisionPequena<CEscociBase, 1021>;
template class CDivisionPequena<CHolandBase, 1022>;
template class CDivisionPequena<CHolandBase, 1023>;
template class CDivisionPequena<CBelgicBase, 1024>;
template class CDivisionPequena<CBelgicBase, 1025>;
