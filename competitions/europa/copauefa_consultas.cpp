// The UEFA cup's answers: names, the texts of its dates, a club's match on a date, the match dates,
// how far a club got, per-club figures, the per-player hooks, the status text, pictures and colours.
#include <cstdio>
#include <cstring>

#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/europa/copauefa.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {
// The texts of the cup's dates, by round: first leg, second leg (the final has one date).
const char* const* const kTextoFechaUEFA[CCopaUEFA::kNumRondas][2] = {
    {&tx_comp_eu::TEXTO_RONDA1_IDA, &tx_comp_eu::TEXTO_RONDA1_VUE},
    {&tx_comp_eu::TEXTO_RONDA2_IDA, &tx_comp_eu::TEXTO_RONDA2_VUE},
    {&tx_comp_eu::TEXTO_RONDA3_IDA, &tx_comp_eu::TEXTO_RONDA3_VUE},
    {&tx_comp_eu::TEXTO_RONDA4_IDA, &tx_comp_eu::TEXTO_RONDA4_VUE},
    {&tx_comp::TX_1_4_IDA, &tx_comp::TX_1_4_VUE},
    {&tx_comp::TX_1_2_IDA, &tx_comp::TX_1_2_VUE},
    {&tx_comp::TX_FINAL, nullptr},
};
}  // namespace

// ---- Names ----

const char* CCopaUEFA::GetTextoNombre() { return tx_comp_eu::CUEFA_NAME; }
const char* CCopaUEFA::GetTextoNombreCorto() { return tx_comp::TX_CUEFA_SHORTNAME; }

// ---- Dates ----

int CCopaUEFA::GetNumFechas() { return kNumFechas; }

// Thirteen indices: an even one is a first leg and an odd one a second leg of round `indice / 2`,
// so 7 gives m_FechasVuelta[3], the fourth round's second leg. Anything outside 0 to 12 gives
// null, so a caller has to test the result.
const CNXDate* CCopaUEFA::GetFecha(int indice)
{
    if (indice < 0 || indice >= kNumFechas)
        return nullptr;
    // Index 12 is the final, which has one date; it never reaches m_FechasVuelta[kFinal], which
    // stays the zero date.
    if (indice == kNumFechas - 1)
        return &m_FechasIda[kFinal];
    return indice % 2 == 0 ? &m_FechasIda[indice / 2] : &m_FechasVuelta[indice / 2];
}

CNXDate& CCopaUEFA::GetPrimeraFecha(CNXDate& fecha) { return fecha = m_FechasIda[0]; }
CNXDate& CCopaUEFA::GetUltimaFecha(CNXDate& fecha) { return fecha = m_FechasIda[kFinal]; }

CCopaRondasEuropa::CRondas CCopaUEFA::Rondas()
{
    // Hands out the live arrays, not copies, in the same round order as kTamRonda and the date
    // texts; all of them must keep kNumRondas entries.
    return {kNumRondas, kTamRonda, m_Equipos, m_Partidos, m_FechasIda, m_FechasVuelta, kTextoFechaUEFA};
}

bool CCopaUEFA::RondaCompleta(int r) const
{
    return m_Equipos[r].Completa();
}

// Looks the match up in the dated index by day and club, then swaps in the round's own record when
// the day is past. Returns false with pPartido null when the club has nothing filed for that date.
bool CCopaUEFA::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    pPartido = nullptr;
    bool encontrado = false;
    char leido[CEntradaIndiceUEFA::kTamTexto] = {};
    // The index's record is copied into a member so that the pointer handed back outlives this
    // call. The next call overwrites it, so a caller must not keep it across two queries.
    m_PartidoConsulta = m_IndicePartidos.Buscar(CIndiceEquiposUEFA::Cubeta(fecha), static_cast<uint16_t>(equipo), leido,
                                                sizeof leido, encontrado);
    if (!encontrado)
        return false;
    if (texto && tam > 0)
        std::snprintf(texto, static_cast<size_t>(tam), "%s", leido);
    pPartido = &m_PartidoConsulta;
    // A date gone by: the record as it was played.
    const CNXDate* hoy = Entorno::FechaActual();
    // Strictly before today: a match of the current day is still answered from the index. If no
    // round holds the club on that date, the index's record also stays as the answer.
    if (hoy && fecha < *hoy) {
        const uint16_t t = static_cast<uint16_t>(equipo);
        for (int r = 0; r < kNumRondas; ++r) {
            const int n = m_Partidos[r].GetNum();
            // A round's list keeps its first legs in the first half and the second legs in the
            // second half, so 96 matches split at 48. The final is a single match.
            const int mitad = r == kFinal ? 1 : n / 2;
            auto buscar = [&](int desde, int hasta) {
                for (int k = desde; k < hasta && k < n; ++k)
                    if (m_Partidos[r][k].m_nLocal == t || m_Partidos[r][k].m_nVisitante == t) {
                        pPartido = &m_Partidos[r][k];
                        return;
                    }
            };
            // The date picks the half to search; without that split a club's first leg would be
            // found for both dates, as it appears in both halves.
            if (fecha == m_FechasIda[r])
                buscar(0, mitad);
            if (r != kFinal && fecha == m_FechasVuelta[r])
                buscar(mitad, n);
        }
    }
    return true;
}

// ---- Entrants ----


// ---- Progress and figures ----

int CCopaUEFA::GetPuestoActual(uint32_t equipo)
{
    // By the furthest round reached: the first round 6, rounds 2 to 4 level 5, then 3, 2, 1.
    static constexpr int kNivelRondaUEFA[kNumRondas] = {6, 5, 5, 5, 3, 2, 1};
    return EliminatoriasEuropa::NivelRondaAlcanzada(m_Equipos, kNumRondas, kNivelRondaUEFA, m_nFase,
                                                    m_nFase == kFaseTerminada, kFinal, m_nCampeon, equipo);
}

const char* CCopaUEFA::GetTextoNivel(int nivel)
{
    return TextosComp::TextoNivelContinental(nivel);
}


int CCopaUEFA::Estadistica(uint32_t equipo, int tipo)
{
    if (m_nFase == kFaseEspera || !equipo)
        return 0;
    // With the final played the phase is 8, which is no round, so the count goes up to the final.
    // During the cup it stops at the round under way.
    const int r = m_nFase == kFaseTerminada ? kFinal : m_nFase;
    int n = 0;
    for (int i = 0; i <= r && i < kNumRondas; ++i)
        for (int k = 0; k < (i == kFinal ? 1 : m_Partidos[i].GetNum()); ++k)
            n += EliminatoriasEuropa::CifraPartido(m_Partidos[i][k], equipo, tipo);
    return n;
}


// ---- Per-player hooks ----


void CCopaUEFA::AnadirEstado(char* texto, int32_t, int32_t)
{
    // m_nFaseTexto is 64 halved once per round, so 64 to 8 stand for rounds 1 to 4. From the
    // quarter-finals on (4, 2, 1) nothing is added to the text.
    switch (m_nFaseTexto) {
    case 64: AnadirValorTexto(texto, "RONDA", 1); break;
    case 32: AnadirValorTexto(texto, "RONDA", 2); break;
    case 16: AnadirValorTexto(texto, "RONDA", 3); break;
    case 8: AnadirValorTexto(texto, "RONDA", 4); break;
    default: break;
    }
}

// ---- Pages and pictures ----

const char* CCopaUEFA::GetImagenCampeon(int) { return "graficos\\campeon\\uefa_es_fon.jpg"; }


void CCopaUEFA::ListaEntrantes(CListaIds& lista)
{
    GetEntrantes(lista);
}

std::unique_ptr<CCompeticion> CCopaUEFA::CopaDePrueba() const
{
    return std::make_unique<CCopaUEFA>();
}
