// The Portuguese, Scottish, Dutch and Belgian national cups: entrant draw, round draws, the date
// operation, the queries from the first played round, identity and season change.
#include "competitions/pequenos/copaspequenas.h"

#include <cstring>
#include <new>

#include "competitions/calendario.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/ligabase.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

namespace {
// The six rounds' dates of the season 2000/01, the same for the four cups.
const CNXDate kFechasCopaPais[CCopaNacional::kNumRondas] = {{25, 8, 2000}, {31, 10, 2000}, {28, 11, 2000},
                                                             {19, 12, 2000}, {7, 2, 2001},  {26, 5, 2001}};
// The day's change bits of a prepared round.
constexpr uint32_t kBitsCopaPais[CCopaNacional::kNumRondas] = {0, 0x280, 0x400, 0x800, 0x1000, 0x2000};
}  // namespace

CCopaPais::CCopaPais(const int32_t& id, const CDatosCopa& datos) : CCopaNacional(id), m_datos(datos) {}

CNXDate CCopaPais::FechaRondaBase(int ronda) const
{
    return ronda >= 0 && ronda < kNumRondas ? kFechasCopaPais[ronda] : CNXDate();
}

const char* CCopaPais::NombreRonda(int ronda) const
{
    return ronda >= 0 && ronda < kNumRondas ? m_datos.m_ppRondas[ronda] : nullptr;
}

// ---- Entrants ----

bool CCopaPais::ElegirParticipantes(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos)
{
    FormarBomboOtros(primera, segunda, excluidos);
    const int pA = m_BomboPrimera.GetNum(), pB = m_BomboSegunda.GetNum(), pC = m_BomboOtros.GetNum();
    const int N = m_datos.m_nEntrantes;
    m_bValidos = pB > 0 && pA + pB + pC >= m_datos.m_nMinimoBombos;
    if (!m_bValidos)
        return false;
    int nA = 0, nB = 0, nC = 0;
    // Every pool taken whole short of the entrants: the country has too few clubs for the cup.
    if (!RepartirPlazas(pA, pB, pC, N, nA, nB, nC)) {
        m_bValidos = false;
        return false;
    }
    m_BomboEntrantes.Vaciar();
    // A pool without a club left to take ends the draw as invalid.
    m_bValidos = TomarDelBombo(m_BomboPrimera, nA) && TomarDelBombo(m_BomboSegunda, nB) &&
                 TomarDelBombo(m_BomboOtros, nC) && m_BomboEntrantes.GetNum() == N;
    return m_bValidos;
}

bool CCopaPais::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        // The second pass needs nothing from the first: the marker only asks for it.
        *ppTraspaso = this;
        return true;
    }
    return EmpezarConDivisiones(ppTraspaso);
}

// ---- Draws ----

void CCopaPais::SortearPrimeraRonda(const CNXDate&)
{
    const int r0 = m_datos.m_nPrimeraRonda, N = m_datos.m_nEntrantes;
    // Without a full set of entrants the cup is not played: no tie goes without a team.
    if (!PrimeraRondaPorSortear(r0) || !m_bValidos || m_BomboEntrantes.GetNum() != N || m_aEquipos[r0].GetNum() != N)
        return;
    CBombo& P = m_BomboEntrantes;
    const int hA = HumanosFuera(m_BomboPrimera, P.GetNum(), N);
    const int hB = HumanosFuera(m_BomboSegunda, P.GetNum() + hA, N);
    while (P.GetNum() + hA + hB > N && HayEntranteQuitable()) {
        const uint16_t t = P.GetId(Entorno::Azar(P.GetNum()));
        if (EsHumano(t))
            continue;
        if (m_BomboPrimera.Contiene(t) && Porcentaje() < 75)
            continue;
        if (m_BomboSegunda.Contiene(t) && Porcentaje() < 50)
            continue;
        if (m_BomboOtros.Contiene(t) && Porcentaje() < 75)
            continue;
        if (t)
            P.Quitar(t);
    }
    for (uint16_t t : m_BomboPrimera.GetIds())
        if (EsHumano(t) && !P.Contiene(t) && P.GetNum() + hA + hB <= N)
            P.Anadir(t);
    for (uint16_t t : m_BomboSegunda.GetIds())
        if (EsHumano(t) && !P.Contiene(t) && P.GetNum() + hA + hB <= N)
            P.Anadir(t);
    CLista<uint16_t>& l = m_aEquipos[r0];
    for (int i = 0; i < l.GetNum(); ++i)
        l[i] = P.GetId(i);
    if (m_datos.m_bLocalPorBombo)
        EmparejarPorBombo(r0);
    else
        EmparejarAlAzar(r0, false);
    MostrarSorteo(r0);
    m_nFase = r0;
}

void CCopaPais::EmparejarRondaSorteada(int r, bool final)
{
    EmparejarAlAzar(r, false);
    if (!final || m_aPartidos[r].IsEmpty())
        return;
    // A neutral ground among the first division's clubs; the home side's own when none qualifies.
    CPartido& p = m_aPartidos[r][0];
    CCompeticion* primera = Entorno::Competicion(m_datos.m_nPrimera);
    const uint16_t neutral = primera ? ElegirEstadioNeutralPartido(primera, m_datos.m_nAforoFinal, p) : 0;
    if (neutral)
        p.m_nEstadio = neutral;
}

// ---- The date ----

const uint32_t* CCopaPais::BitsRondas() const
{
    return kBitsCopaPais;
}

// ---- A date's caption, from the first played round ----

char* CCopaPais::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return nullptr;
    for (int r = m_datos.m_nPrimeraRonda; r < kNumRondas; ++r)
        if (m_aFechas[r].Buscar(fecha) >= 0)
            if (char* hecho = CopiarNombre(NombreRonda(r), buffer, tam))
                return hecho;
    if (m_pDesempate && m_FechaDesempate == fecha)
        return CopiarNombre(tx_comp::TX_DESEMPATE, buffer, tam);
    return nullptr;
}

// ---- Identity ----

const char* CCopaPais::GetTextoNombre()
{
    return *m_datos.m_ppNombre;
}

const char* CCopaPais::GetTextoNombreCorto()
{
    return *m_datos.m_ppNombreCorto;
}

CEsquemaColores& CCopaPais::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Copa();
    return esquema;
}

// ---- The four cups ----

namespace {
const uint16_t kCopaPortugPrimera[19] = {601, 602, 603, 604, 605, 606, 607, 608, 609, 610,
                                         611, 612, 613, 621, 622, 623, 624, 625, 0};
const uint16_t kCopaPortugSegunda[19] = {614, 615, 616, 617, 618, 619, 626, 627, 628, 629,
                                         630, 631, 632, 633, 634, 635, 636, 637, 0};
const uint16_t kCopaEscociPrimera[13] = {1251, 1252, 1253, 1254, 1255, 1256, 1258, 1259, 1260, 1261, 1262, 1263, 0};
const uint16_t kCopaEscociSegunda[11] = {1257, 1264, 1265, 1266, 1267, 1268, 1269, 1270, 1271, 1272, 0};
const uint16_t kCopaHolandPrimera[19] = {801, 802, 803, 804, 805, 806, 807, 808, 809, 810,
                                         811, 812, 813, 814, 815, 817, 818, 822, 0};
const uint16_t kCopaHolandSegunda[19] = {816, 820, 821, 823, 824, 825, 826, 827, 828, 829,
                                         830, 831, 832, 833, 834, 835, 836, 837, 0};
const uint16_t kCopaBelgicPrimera[19] = {851, 852, 853, 854, 856, 859, 861, 862, 863, 864,
                                         865, 866, 867, 870, 871, 872, 873, 874, 0};
const uint16_t kCopaBelgicSegunda[19] = {857, 858, 860, 868, 875, 876, 877, 878, 879, 880,
                                         881, 882, 883, 884, 885, 886, 887, 888, 0};
// The foreign-player rules: Portugal's, and none elsewhere.
constexpr CLimitesExtranjeros kLimitesCopaPortug = {6, &tx_comp::TX_ERROR_EXTR_6, 4, &tx_comp::TX_ERROR_EXTR_ALI4};
constexpr CLimitesExtranjeros kSinLimitesCopa = {kSinLimiteExtranjeros, &tx_comp::TX_ERROR_EXTR_4, kSinLimiteExtranjeros,
                                                 &tx_comp::TX_ERROR_EXTR_ALI6};
}  // namespace

// Fields: id, tag, country, divisions, entrants, least pool total, first played round, the final's
// least capacity, first-round home side by the pools, fixed lists, names, round names, foreign-player
// limits and texts, descriptor.
template <>
const CDatosCopa CCopaPequena<3007>::kDatos = {
    3007, "CPORTUG", 47, 1018, 1019, 32, 16, 1, 20000, true, kCopaPortugPrimera, kCopaPortugSegunda,
    &tx_comp::TX_COPA_PORTUGAL_NAME, &tx_comp::TX_COPA_PORTUGAL_SHORTNAME, tx_comp::TX_NOMBRE_FASES_COPA_PORTUGAL,
    kLimitesCopaPortug, CDescriptorCompeticion(8, 16, 47, 0, 1, 0)};

template <>
const CDatosCopa CCopaPequena<3008>::kDatos = {
    3008, "CESCOCI", 19, 1020, 1021, 16, 8, 2, 10000, false, kCopaEscociPrimera, kCopaEscociSegunda,
    &tx_comp::TX_COPA_ESCOCIA_NAME, &tx_comp::TX_COPA_ESCOCIA_SHORTNAME, tx_comp::TX_NOMBRE_FASES_COPA_ESCOCIA,
    kSinLimitesCopa, CDescriptorCompeticion(8, 16, 19, 0, 1, 0)};

template <>
const CDatosCopa CCopaPequena<3009>::kDatos = {
    3009, "CHOLAND", 27, 1022, 1023, 32, 16, 1, 20000, true, kCopaHolandPrimera, kCopaHolandSegunda,
    &tx_comp::TX_COPA_HOLANDA_NAME, &tx_comp::TX_COPA_HOLANDA_SHORTNAME, tx_comp::TX_NOMBRE_FASES_COPA_HOLANDA,
    kSinLimitesCopa, CDescriptorCompeticion(8, 16, 27, 0, 1, 0)};

template <>
const CDatosCopa CCopaPequena<3010>::kDatos = {
    3010, "CBELGIC", 12, 1024, 1025, 32, 16, 1, 20000, true, kCopaBelgicPrimera, kCopaBelgicSegunda,
    &tx_comp::TX_COPA_BELGICA_NAME, &tx_comp::TX_COPA_BELGICA_SHORTNAME, tx_comp::TX_NOMBRE_FASES_COPA_BELGICA,
    kSinLimitesCopa, CDescriptorCompeticion(8, 16, 12, 0, 1, 0)};

template <int32_t Id>
CCopaNacional* CCopaPequena<Id>::CrearVacia() const
{
    return NuevaVacia<CCopaPequena<Id>>();
}

template class CCopaPequena<3007>;
template class CCopaPequena<3008>;
template class CCopaPequena<3009>;
template class CCopaPequena<3010>;
