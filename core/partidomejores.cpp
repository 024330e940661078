// CPartido: the best player of the match and of each side, from the players'
// match counters and the goal events.
#include "core/partido.h"

#include <cstdint>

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

// May be chosen by his rating: on the pitch at the end, fewer than two cards, not injured.
bool Valorable(const CEstadisticasPartidoJugador& e)
{
    return Elegible(e) && CifraMejores(e, kTarjetas) < 2 && CifraMejores(e, kLesionado) == 0;
}

// 100 x b / (a + b), 0 without a denominator.
uint32_t CocienteMejores(uint32_t a, uint32_t b)
{
    const uint32_t d = a + b;
    return d == 0 ? 0 : 100u * b / d;
}

// The same where the counters may be of any size (they come from files): in 64 bits.
uint64_t CocienteMejoresGrande(uint32_t a, uint32_t b)
{
    const uint64_t d = static_cast<uint64_t>(a) + b;
    return d == 0 ? 0 : 100u * static_cast<uint64_t>(b) / d;
}

// Counters below this bound keep every ratio's sum and 100 x b within 32 bits: a + b < 2^26 and
// 100 x b < 100 x 2^25 < 2^32.
constexpr uint32_t kCifraCorta = 1u << 25;

// The mean of the four ratios: involvement against minutes, and the three pairs (0..100).
int Valoracion(const CEstadisticasPartidoJugador& e)
{
    const uint32_t* c = e.m_Estadisticas.m_anContador;
    if ((c[kMinutos] | c[kParticipacion] | c[5] | c[6] | c[7] | c[8] | c[9] | c[10]) < kCifraCorta)
        return static_cast<int>((CocienteMejores(c[kMinutos], c[kParticipacion]) + CocienteMejores(c[5], c[6]) +
                                 CocienteMejores(c[7], c[8]) + CocienteMejores(c[9], c[10])) /
                                4);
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
    int m_nValoracion = 0;
    int m_nGoles = -1;  // the best's goals; -1 until a tie first asks for them

    int GolesMejor(const CPartido& p)
    {
        if (m_nGoles < 0)
            m_nGoles = p.GolesJugador(m_pMejor->m_nIdJugador);
        return m_nGoles;
    }
};

CMejoresLado MejoresLado(const CPartido& p, const CListaEstadisticasJugador& lista)
{
    CMejoresLado r;
    for (const CEstadisticasPartidoJugador& e : lista) {
        if (Elegible(e) && CifraMejores(e, kGoles) > 2)
            r.m_pHatTrick = &e;
        if (!Valorable(e))
            continue;
        const int valor = Valoracion(e);
        if (!r.m_pMejor || valor > r.m_nValoracion) {
            r.m_pMejor = &e;
            r.m_nValoracion = valor;
            r.m_nGoles = -1;
        } else if (valor == r.m_nValoracion) {
            const int goles = p.GolesJugador(e.m_nIdJugador);
            if (goles > r.GolesMejor(p)) {
                r.m_pMejor = &e;
                r.m_nGoles = goles;
            }
        }
    }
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
