// CPartido: the best player of the match and of each side, from the players'
// match counters and the goal events.
#include "core/partido.h"

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Counters of the choice.
constexpr int kMinutos = 1;
constexpr int kParticipacion = 2;
constexpr int kGoles = 4;
constexpr int kTarjetas = 12;
constexpr int kLesionado = 13;
constexpr int kRetirado = 14;  // left the pitch before the end

uint32_t CifraMejores(const CEstadisticasPartidoJugador& e, int i)
{
    return e.m_Estadisticas.m_anContador[i];
}

// Finished the match on the pitch.
bool Elegible(const CEstadisticasPartidoJugador& e)
{
    return CifraMejores(e, kRetirado) == 0;
}

// May be chosen by his rating: on the pitch at the end, fewer than two cards (a count below 2 has
// nothing above its lowest bit), not injured. One test of the three.
bool Valorable(const CEstadisticasPartidoJugador& e)
{
    return (CifraMejores(e, kRetirado) | (CifraMejores(e, kTarjetas) >> 1) | CifraMejores(e, kLesionado)) == 0;
}

#if !defined(__SSE2__)
// 100 x b / (a + b), 0 without a denominator. The sum is 0 only when b is, so dividing by 1 then
// gives the same 0 without a jump on which pairs are empty (a defender's shots often are). The
// counters are below kCifraCorta here: the sum does not wrap.
uint32_t CocienteMejores(uint32_t a, uint32_t b)
{
    const uint32_t d = a + b;
    return 100u * b / std::max(d, 1u);
}
#endif

// The same where the counters may be of any size (they come from files): in 64 bits, where the
// sum cannot wrap either.
uint64_t CocienteMejoresGrande(uint32_t a, uint32_t b)
{
    const uint64_t d = static_cast<uint64_t>(a) + b;
    return 100u * static_cast<uint64_t>(b) / std::max<uint64_t>(d, 1);
}

// Counters below this bound keep every ratio's sum and 100 x b within 32 bits: a + b < 2^26 and
// 100 x b < 100 x 2^25 < 2^32.
constexpr uint32_t kCifraCorta = 1u << 25;

#if defined(__SSE2__)
// The four ratios' sum when every counter is below kCifraCorta, in two divisions of two doubles
// each instead of four of integers. A quotient x / y of integers with x + y below 2^53 is exact
// once truncated: a true quotient just short of an integer k + 1 is at least 1 / y short of it,
// more than half a unit in the last place of k + 1 (k + 1 <= x / y + 1), so it cannot be rounded
// up to k + 1, and an exact integer stays one. Here x = 100 b < 2^32 and y = a + b < 2^26.
uint32_t SumaCocientesCortos(__m128i pares, __m128i medios)
{
    // pares: c1, c2, c9, c10; medios: c5, c6, c7, c8. The first of each pair, then the second.
    const __m128i a = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castsi128_ps(pares), _mm_castsi128_ps(medios), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i b = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castsi128_ps(pares), _mm_castsi128_ps(medios), _MM_SHUFFLE(3, 1, 3, 1)));
    __m128i d = _mm_add_epi32(a, b);
    d = _mm_sub_epi32(d, _mm_cmpeq_epi32(d, _mm_setzero_si128()));  // a sum of 0 divides by 1
    const __m128d cien = _mm_set1_pd(100.0);
    const __m128d qBajo =
        _mm_div_pd(_mm_mul_pd(_mm_cvtepi32_pd(b), cien), _mm_cvtepi32_pd(d));
    const __m128d qAlto = _mm_div_pd(_mm_mul_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(b, _MM_SHUFFLE(3, 2, 3, 2))), cien),
                                     _mm_cvtepi32_pd(_mm_shuffle_epi32(d, _MM_SHUFFLE(3, 2, 3, 2))));
    // Each truncated to an integer of at most 100 in the two low lanes, then the four added.
    const __m128i q = _mm_add_epi32(_mm_cvttpd_epi32(qBajo), _mm_cvttpd_epi32(qAlto));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_add_epi32(q, _mm_shuffle_epi32(q, _MM_SHUFFLE(1, 1, 1, 1)))));
}
#endif

// The mean of the four ratios: involvement against minutes, and the three pairs (0..100).
int Valoracion(const CEstadisticasPartidoJugador& e)
{
    const uint32_t* c = e.m_Estadisticas.m_anContador;
#if defined(__SSE2__)
    const __m128i pares = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + kMinutos)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c + 9)));
    const __m128i medios = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + 5));
    // Every counter below kCifraCorta: no bit at or above it in any of the eight.
    const __m128i altos = _mm_srli_epi32(_mm_or_si128(pares, medios), 25);
    static_assert(kCifraCorta == 1u << 25);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(altos, _mm_setzero_si128())) == 0xFFFF)
        return static_cast<int>(SumaCocientesCortos(pares, medios) / 4);
#else
    if ((c[kMinutos] | c[kParticipacion] | c[5] | c[6] | c[7] | c[8] | c[9] | c[10]) < kCifraCorta)
        return static_cast<int>((CocienteMejores(c[kMinutos], c[kParticipacion]) + CocienteMejores(c[5], c[6]) +
                                 CocienteMejores(c[7], c[8]) + CocienteMejores(c[9], c[10])) /
                                4);
#endif
    return static_cast<int>((CocienteMejoresGrande(c[kMinutos], c[kParticipacion]) +
                             CocienteMejoresGrande(c[5], c[6]) + CocienteMejoresGrande(c[7], c[8]) +
                             CocienteMejoresGrande(c[9], c[10])) /
                            4);
}

// What the three choices need of one side's list, found in one walk over it: the last eligible
// player with more than two goals, and the side's best by rating alone (on an equal rating more
// goals, counted from the goal events, win; on equal goals the earlier entry stays).
struct CMejoresLado {
    const CEstadisticasPartidoJugador* m_pHatTrick = nullptr;
    const CEstadisticasPartidoJugador* m_pMejor = nullptr;  // null: nobody could be rated
    // The best's rating; below every rating (0..100) until somebody is rated, so that the first
    // rated entry takes the place as a higher rating does.
    int m_nValoracion = -1;
    int m_nGoles = -1;  // the best's goals; -1 until a tie first asks for them

    int GolesMejor(const CPartido& p)
    {
        if (m_nGoles < 0)
            m_nGoles = p.GolesJugador(m_pMejor->m_nIdJugador);
        return m_nGoles;
    }
};

// A tie on the rating: the entry takes the place from `mejor` on more goals. Out of the walk's
// line, whose registers it would crowd: ties are rare.
[[gnu::noinline]] const CEstadisticasPartidoJugador* DesempatarMejores(const CPartido& p,
                                                                     const CEstadisticasPartidoJugador& e,
                                                                     const CEstadisticasPartidoJugador* mejor)
{
    return p.GolesJugador(e.m_nIdJugador) > p.GolesJugador(mejor->m_nIdJugador) ? &e : mejor;
}

CMejoresLado MejoresLado(const CPartido& p, const CListaEstadisticasJugador& lista)
{
    // The hat-trick, the place and its rating are taken by choices rather than jumps (the ratings
    // come in as good as random order), in locals: a choice stored into the returned struct is
    // compiled as a jump. Only a tie, which is rare, takes one.
    const CEstadisticasPartidoJugador* hatTrick = nullptr;
    const CEstadisticasPartidoJugador* mejor = nullptr;
    int valoracion = -1;
    for (const CEstadisticasPartidoJugador& e : lista) {
        hatTrick = Elegible(e) & (CifraMejores(e, kGoles) > 2) ? &e : hatTrick;
        if (!Valorable(e))
            continue;
        const int valor = Valoracion(e);
        if (valor == valoracion) [[unlikely]] {
            mejor = DesempatarMejores(p, e, mejor);
            continue;
        }
        const bool mas = valor > valoracion;
        mejor = mas ? &e : mejor;
        valoracion = mas ? valor : valoracion;
    }
    CMejoresLado r;
    r.m_pHatTrick = hatTrick;
    r.m_pMejor = mejor;
    r.m_nValoracion = valoracion;
    return r;
}

uint16_t IdDe(const CEstadisticasPartidoJugador* e)
{
    return e ? e->m_nIdJugador : 0;
}

// A side's own best: its hat-trick, else its best by rating.
uint16_t MejorDelLado(const CMejoresLado& lado)
{
    return IdDe(lado.m_pHatTrick ? lado.m_pHatTrick : lado.m_pMejor);
}

// The match's best by rating when both sides count. The choice runs over the home list and then the
// away list, each entry taking the place of the running best when it rates higher, or rates the
// same with more goals, or (an away player after a home one) rates the same with as many goals and
// the away side won. Within the away list a later entry takes the place of an earlier one only on
// a higher rating or more goals, so the away player who can take the home best's place is the away
// side's own best: the choice is the home best against the away best.
const CEstadisticasPartidoJugador* MejorPorValoracion(const CPartido& p, CMejoresLado& local,
                                                     CMejoresLado& visitante)
{
    if (!local.m_pMejor || !visitante.m_pMejor)
        return local.m_pMejor ? local.m_pMejor : visitante.m_pMejor;
    if (visitante.m_nValoracion != local.m_nValoracion)
        return visitante.m_nValoracion > local.m_nValoracion ? visitante.m_pMejor : local.m_pMejor;
    const int golesVisitante = visitante.GolesMejor(p), golesLocal = local.GolesMejor(p);
    if (golesVisitante != golesLocal)
        return golesVisitante > golesLocal ? visitante.m_pMejor : local.m_pMejor;
    return p.Ganador() == 2 ? visitante.m_pMejor : local.m_pMejor;
}

}  // namespace

void CPartido::ElegirMejorJugador()
{
    const int hg = m_nGolesLocal;
    const int ag = m_nGolesVisitante;
    const bool cuentaLocal = ag - hg < 2;      // the home side did not lose by two or more
    const bool cuentaVisitante = hg - ag < 2;  // nor the away side

    CMejoresLado local = MejoresLado(*this, m_aEstadisticasLocal);
    CMejoresLado visitante = MejoresLado(*this, m_aEstadisticasVisitante);
    // A hat-trick of a side that counts comes first, the away side's before the home side's; then
    // the ratings of the sides that count (at least one always does).
    const CEstadisticasPartidoJugador* mejor = nullptr;
    if (cuentaVisitante && visitante.m_pHatTrick)
        mejor = visitante.m_pHatTrick;
    else if (cuentaLocal && local.m_pHatTrick)
        mejor = local.m_pHatTrick;
    else if (cuentaLocal && cuentaVisitante)
        mejor = MejorPorValoracion(*this, local, visitante);
    else
        mejor = cuentaLocal ? local.m_pMejor : visitante.m_pMejor;
    m_nMejorJugador = IdDe(mejor);
    m_nMejorLocal = MejorDelLado(local);
    m_nMejorVisitante = MejorDelLado(visitante);
}
