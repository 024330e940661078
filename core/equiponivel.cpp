// CEquipo: division detection, level categories, budget bands and the team's standing.
#include "core/equipo.h"

#include <array>
#include <cstring>
#include <limits>

#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "texts/tx_MIXED.h"

namespace {

constexpr uint32_t kCompeticionAmistosos = 8000;

// The competition a team without a league takes when nothing else holds it:
// 8000 when the list holds it, else the last of the list (none when empty).
uint32_t CompeticionPorDefecto()
{
    if (BuscarCompeticionPorId(kCompeticionAmistosos))
        return kCompeticionAmistosos;
    const int num = NumCompeticiones();
    return num > 0 ? IdDeCompeticion(CompeticionEnPosicion(num - 1)) : CEquipo::kSinCompeticion;
}

// The floors of the budget bands, from the highest: the first five listed, then 5,000 million
// less 250 million a row, then 225 million less 25 million a row. Every floor is a whole number
// far within a double's exact integers, so each is held exactly; the rows after the 45th are
// minus infinity.
constexpr int kFilasPresupuesto = 45;
constexpr std::array<double, 64> SuelosPresupuesto()
{
    constexpr double kPrimeras[5] = {12.5e9, 10e9, 8.75e9, 7.5e9, 6.25e9};
    std::array<double, 64> suelos{};
    for (int fila = 0; fila < 64; ++fila) {
        if (fila < 5)
            suelos[fila] = kPrimeras[fila];
        else if (fila < 25)
            suelos[fila] = 5e9 - 250e6 * (fila - 5);
        else if (fila < kFilasPresupuesto)
            suelos[fila] = 225e6 - 25e6 * (fila - 25);
        else
            suelos[fila] = -std::numeric_limits<double>::infinity();
    }
    return suelos;
}
constexpr std::array<double, 64> kSuelosPresupuesto = SuelosPresupuesto();

}  // namespace

double CEquipo::GetPresupuestoDivision() const
{
    switch (m_nNivel) {
    case 0: return 1e10;
    case 1: return 7e9;
    case 2: return 4e9;
    case 3: return 2e9;
    case 4: return 1.5e9;
    case 5: return 8e8;
    case 6: return 5e8;
    case 7: return 3e8;
    case 8: return 2e8;
    default: return 1e8;
    }
}

int CEquipo::GetBandaPresupuesto() const
{
    // The band of the first of the 45 rows whose floor the budget is above (10 below them all).
    // The floors fall from row to row, so the rows whose floor the budget is not above all come
    // first and their count is that row. The count is found by halving over the table's 64 rows,
    // each step adding its length times one comparison instead of jumping on it: a budget may lie
    // anywhere among the floors, so such a jump goes either way. The padding rows lie below every
    // budget but not a number or minus infinity, whose count, as for a budget above no floor,
    // passes 45.
    const double p = m_dPresupuesto;
    int filas = 0;
    for (int paso = 32; paso > 0; paso /= 2)
        filas += paso * static_cast<int>(!(p > kSuelosPresupuesto[filas + paso - 1]));
    return filas < kFilasPresupuesto ? 100 - 2 * filas : 10;
}

int CEquipo::CalcularNivel() const
{
    return CalcularNivelConValorMedio(GetValorMedio());
}

int CEquipo::CalcularNivelConValorMedio(int valorMedio) const
{
    return (3 * m_nValorClub + 5 * GetBandaPresupuesto() + 7 * valorMedio) / (15 + m_bComputador);
}

void CEquipo::SetPresupuesto(double presupuesto)
{
    m_dPresupuesto = presupuesto;
    m_fPresupuesto = static_cast<float>(presupuesto);
}

void CEquipo::AsignarCompeticion()
{
    m_bLiga = 0;
    const uint32_t anterior = m_nCompeticion;
    if (m_nId == kIdFinReales || m_nId == kIdLibres || m_nId == kIdSegundaBolsa) {
        m_nCompeticion = CompeticionPorDefecto();
        m_nNivel = m_nId == kIdFinReales ? 0 : kNivelMaximo;
        return;
    }
    const int media = GetMediaPlantilla();
    CCompeticion* alternativa = nullptr;
    bool hecho = false;
    const int num = NumCompeticiones();
    for (int p = 0; p < num && !hecho; ++p) {
        CCompeticion* c = CompeticionEnPosicion(p);
        if (!TieneParticipante(c, m_nId))
            continue;
        if (EsLigaCompeticion(c)) {
            m_nCompeticion = IdDeCompeticion(c);
            m_bLiga = 1;
            const int nivel = NivelPorPorcentaje(c, media);
            m_nNivel = static_cast<uint32_t>(nivel < 0 ? 0 : nivel);
            hecho = true;
        } else if (!alternativa) {
            const uint16_t pais = PaisDeCompeticion(c);
            if (pais == 0 || pais == 0xFFFF)
                alternativa = c;
        }
    }
    if (!hecho) {
        m_nCompeticion = alternativa ? IdDeCompeticion(alternativa) : CompeticionPorDefecto();
        m_nNivel = static_cast<uint32_t>(NivelPorMedia(media));
    }
    if (m_nNivel > static_cast<uint32_t>(kNivelMaximo))
        m_nNivel = kNivelMaximo;

    // Career mode: a move to a lower id (a higher division) lifts the
    // manager's best category, a move to a higher id caps it.
    COpciones* opciones = CContextoJuego::m_pOpciones;
    CManager* manager = GetManager();
    if (!opciones || !opciones->GetOpcion(OPCION_CARRERA) || !m_pOficina || !manager)
        return;
    CCompeticion* nueva = BuscarCompeticionPorId(m_nCompeticion);
    auto categoria = [](int x) { return x > kNivelMaximo ? kNivelMaximo : kNivelMaximo - x; };
    if (m_nCompeticion < anterior) {
        const uint32_t minimo = static_cast<uint32_t>(categoria(NivelPorPorcentaje(nueva, 0)));
        if (manager->m_nPrestigio < minimo)
            manager->m_nPrestigio = minimo;
    } else if (m_nCompeticion > anterior) {
        const uint32_t maximo = static_cast<uint32_t>(categoria(NivelPorPorcentaje(nueva, 99)));
        if (manager->m_nPrestigio > maximo)
            manager->m_nPrestigio = maximo;
    }
}

int CEquipo::GetPosicionLiga() const
{
    if (!m_bLiga)
        return 0;
    CCompeticion* c = BuscarCompeticionPorId(m_nCompeticion);
    if (!c)
        return 0;
    if (std::strcmp(NombreDeCompeticion(c), tx_MIXED::TX_LIGAARG_1A_NAME) == 0)
        return PosicionPromedioEnCompeticion(c, m_nId);
    return PosicionEnCompeticion(c, m_nId);
}

bool CEquipo::ObjetivoCumplido() const
{
    if (!m_bLiga)
        return true;
    return ObjetivoCumplidoEnCompeticion(BuscarCompeticionPorId(m_nCompeticion), m_nId);
}
