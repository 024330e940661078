// The European places of the countries without a played league and the choice of their clubs.
#include "competitions/plazaseuropeas.h"

#include "competitions/entorno.h"
#include "competitions/equipospais.h"

namespace {
// The order is the order of the search: depth 0 tries country 26, depth 4 country 27.
constexpr uint16_t kFallback[CPlazasEuropeas::kNumFallback] = {26, 47, 12, 31, 27};

// Each country with its places in the champions' cup, the UEFA cup and the Intertoto cup, in the
// order of the champions' cup's table.
constexpr struct {
    // The three figures are indexed by the cup constants, so {26, {2, 7, 6}} means 2, 7 and 6
    // places. A 0, as for country 77 in the champions' cup, is still a row, unlike a country that
    // is absent.
    uint16_t pais;
    int32_t plazas[CPlazasEuropeas::kNumCopas];
} kPlazas[] = {
    {26, {2, 7, 6}},  {5, {2, 2, 2}},   {50, {2, 2, 2}},  {17, {2, 2, 2}},  {18, {3, 2, 2}},   {53, {1, 2, 2}},
    {44, {2, 2, 2}},  {48, {2, 2, 2}},  {54, {1, 3, 3}},  {46, {1, 3, 3}},  {19, {1, 2, 2}},   {49, {1, 2, 2}},
    {12, {6, 7, 8}},  {56, {1, 3, 3}},  {15, {1, 2, 2}},  {35, {1, 2, 2}},  {29, {2, 3, 3}},   {62, {1, 2, 2}},
    {20, {1, 3, 3}},  {112, {1, 1, 1}}, {27, {6, 10, 7}}, {47, {5, 8, 8}},  {55, {2, 2, 2}},   {21, {1, 2, 2}},
    {23, {1, 1, 1}},  {7, {1, 2, 2}},   {33, {1, 2, 2}},  {11, {1, 2, 2}},  {39, {1, 2, 2}},   {37, {1, 2, 2}},
    {42, {1, 2, 2}},  {32, {1, 2, 2}},  {58, {2, 3, 3}},  {90, {1, 3, 3}},  {40, {1, 2, 2}},   {31, {2, 3, 3}},
    {114, {1, 2, 2}}, {38, {1, 2, 2}},  {34, {1, 2, 2}},  {6, {1, 2, 2}},   {77, {0, 1, 1}},   {9, {1, 2, 2}},
    {75, {0, 1, 1}},  {1, {1, 2, 2}},
};
static_assert(sizeof kPlazas / sizeof kPlazas[0] == CPlazasEuropeas::kNumPaisesTabla);
constexpr uint16_t kPortugal = 47;
constexpr int kPosicionPortugal = 21;  // its place in the champions' cup's order

// An index below n from the generator's next value.
int IndiceAzarPlazas(int n)
{
    // Widened to 64 bits so that the product cannot overflow. With a generator value from 0 to
    // 32767 the result stays below n: for n = 39, 39 * 32767 / 32768 gives 38.
    return static_cast<int>(static_cast<int64_t>(n) * Entorno::Rand() / 32768);
}
}  // namespace

CPlazasEuropeas::CPlazasEuropeas()
{
    Rellenar();
}

void CPlazasEuropeas::Rellenar()
{
    for (int i = 0; i < kNumFallback; ++i)
        m_anFallback[i] = kFallback[i];
    // Stops the build if a row inserted above moves Portugal, because the loop below skips and
    // copies by position.
    static_assert(kPlazas[kPosicionPortugal].pais == kPortugal);
    for (int copa = 0; copa < kNumCopas; ++copa) {
        CLista<CPlazaPais>& tabla = m_aTablas[copa];
        // The UEFA cup and Intertoto tables place Portugal second, right after the first country.
        const bool portugalSegundo = copa != kCopaEuropa;
        // For the last two cups, i = 0 appends country 26 and then 47, and i = 21 is skipped, so
        // each table still ends with 44 rows and none twice.
        for (int i = 0; i < kNumPaisesTabla; ++i) {
            if (portugalSegundo && i == kPosicionPortugal)
                continue;
            tabla.Add()->Poner(kPlazas[i].pais, kPlazas[i].plazas[copa]);
            if (portugalSegundo && i == 0)
                tabla.Add()->Poner(kPortugal, kPlazas[kPosicionPortugal].plazas[copa]);
        }
    }
}

// The fallback countries stay, but until Rellenar runs again every country answers -1 and no
// search can succeed. Clearing the taken lists makes their clubs eligible again.
void CPlazasEuropeas::Vaciar()
{
    for (int copa = 0; copa < kNumCopas; ++copa) {
        m_aTablas[copa].RemoveAll();
        m_aTomados[copa].RemoveAll();
    }
}

int32_t CPlazasEuropeas::GetPlazas(int copa, int pais) const
{
    for (const CPlazaPais& p : m_aTablas[IndiceCopa(copa)])
        if (p.m_nPais == pais)
            return p.m_nPlazas;
    return -1;
}

// All three cups are looked at, so a club chosen for one cup is not drawn for another.
bool CPlazasEuropeas::EstaTomado(uint16_t equipo) const
{
    for (const CListaIds& tomados : m_aTomados)
        if (tomados.Contiene(equipo))
            return true;
    return false;
}

// Depth -1 asks the given country; 0 to 4 replace it with a fallback, so one search makes at most
// six attempts.
bool CPlazasEuropeas::BuscarPlaza(int copa, int pais, uint16_t& equipo, int profundidad)
{
    const int c = IndiceCopa(copa);
    if (profundidad >= 0 && profundidad < kNumFallback)
        pais = m_anFallback[profundidad];

    const int32_t plazas = GetPlazas(c, pais);
    if (plazas >= 0) {
        // The country's clubs the cup has already taken, counted until they exceed its places.
        int32_t tomados = 0;
        // Only this cup's list counts against the places. With 7 places, six clubs taken allow one
        // more, and a seventh sends the search to the fallbacks.
        for (uint16_t t : m_aTomados[c]) {
            if (Entorno::PaisDeEquipo(t) == pais)
                ++tomados;
            if (tomados > plazas)
                break;
        }
        if (tomados < plazas) {
            // The limit applies to free clubs, not to the country's list: taken ones are passed
            // over without using a slot, and free clubs after the 39th are never drawn.
            uint16_t candidatos[kMaxCandidatos];
            int n = 0;
            const int clubes = EquiposPais::NumEquipos(pais);
            for (int j = 0; j < clubes && n < kMaxCandidatos; ++j) {
                const uint16_t club = EquiposPais::Equipo(pais, j);
                if (!EstaTomado(club))
                    candidatos[n++] = club;
            }
            if (n > 0) {
                equipo = candidatos[IndiceAzarPlazas(n)];
                // Recorded at once, so the next search counts this club and cannot draw it again.
                m_aTomados[c].Anadir(equipo);
                return true;
            }
        }
    }
    if (profundidad < kNumFallback - 1)
        return BuscarPlaza(copa, pais, equipo, profundidad + 1);
    equipo = 0;
    return false;
}

bool CPlazasEuropeas::Rellenar(int copa, int cuenta, int numPaises, const uint16_t* paises, uint16_t* equipos)
{
    if (cuenta <= 0)
        return true;
    if (!paises || !equipos)
        return false;
    constexpr int kPasadas = 8;
    int llenos = 0;
    // Each pass takes at most one club per country, which spreads the places. Three countries and
    // cuenta 7 give three, three and one, finishing in pass 3. A failed search leaves no gap, as
    // llenos moves only on success.
    for (int pasada = 1; pasada <= kPasadas; ++pasada)
        for (int j = 0; j < numPaises; ++j) {
            uint16_t equipo = 0;
            if (!BuscarPlaza(copa, paises[j], equipo, -1))
                continue;
            equipos[llenos++] = equipo;
            if (llenos == cuenta)
                return pasada < kPasadas;
        }
    return false;
}

void CPlazasEuropeas::AnadirClasificado(uint16_t equipo)
{
    m_aTomados[kCopaEuropa].Anadir(equipo);
    const int pais = Entorno::PaisDeEquipo(equipo);
    // The row is changed through a reference. A country with 2 places goes to 3 with one club
    // taken, so 2 are still open; a country without a row gains nothing, though its club still
    // counts as taken.
    for (CPlazaPais& p : m_aTablas[kCopaEuropa])
        if (p.m_nPais == pais)
            ++p.m_nPlazas;
}
