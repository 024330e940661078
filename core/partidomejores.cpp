// CPartido: the best player of the match and of each side, from the players'
// match counters and the goal events.
#include "core/partido.h"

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

// 100 x b / (a + b), 0 without a denominator (64-bit: the counters come from files).
uint64_t CocienteMejores(uint32_t a, uint32_t b)
{
    const uint64_t d = static_cast<uint64_t>(a) + b;
    return d == 0 ? 0 : 100u * static_cast<uint64_t>(b) / d;
}

// The mean of the four ratios: involvement against minutes, and the three pairs.
uint64_t Valoracion(const CEstadisticasPartidoJugador& e)
{
    return (CocienteMejores(CifraMejores(e, kMinutos), CifraMejores(e, kParticipacion)) + CocienteMejores(CifraMejores(e, 5), CifraMejores(e, 6)) + CocienteMejores(CifraMejores(e, 7), CifraMejores(e, 8)) +
            CocienteMejores(CifraMejores(e, 9), CifraMejores(e, 10))) /
           4;
}

struct CCandidato {
    const CEstadisticasPartidoJugador* m_pEntrada = nullptr;
    bool m_bVisitante = false;
    uint64_t m_nValoracion = 0;
    int m_nGoles = -1;  // counted from the goal events when two ratings are level; -1 until then
};

int GolesCandidato(const CPartido& p, CCandidato& c)
{
    if (c.m_nGoles < 0)
        c.m_nGoles = p.GolesJugador(c.m_pEntrada->m_nIdJugador);
    return c.m_nGoles;
}

// One list's rated entries compete with the running best. `visitanteGana`:
// on equal rating and goals an away player takes the place of a home one.
void CompetirPorValoracion(const CPartido& p, const CListaEstadisticasJugador& lista, bool visitante,
                           bool visitanteGana, CCandidato& mejor)
{
    for (const CEstadisticasPartidoJugador& e : lista) {
        if (!Valorable(e))
            continue;
        CCandidato c{&e, visitante, Valoracion(e)};
        bool gana = !mejor.m_pEntrada || c.m_nValoracion > mejor.m_nValoracion;
        if (!gana && c.m_nValoracion == mejor.m_nValoracion) {
            const int goles = GolesCandidato(p, c), golesMejor = GolesCandidato(p, mejor);
            if (goles != golesMejor)
                gana = goles > golesMejor;
            else
                gana = visitante && !mejor.m_bVisitante && visitanteGana;
        }
        if (gana)
            mejor = c;
    }
}

// Every eligible player with more than two goals; the last one found stays.
const CEstadisticasPartidoJugador* HatTrick(const CListaEstadisticasJugador& lista,
                                           const CEstadisticasPartidoJugador* actual)
{
    for (const CEstadisticasPartidoJugador& e : lista)
        if (Elegible(e) && CifraMejores(e, kGoles) > 2)
            actual = &e;
    return actual;
}

uint16_t IdDe(const CEstadisticasPartidoJugador* e)
{
    return e ? e->m_nIdJugador : 0;
}

// The best of one side's list alone.
uint16_t MejorDeLista(const CPartido& p, const CListaEstadisticasJugador& lista)
{
    if (const CEstadisticasPartidoJugador* h = HatTrick(lista, nullptr))
        return h->m_nIdJugador;
    CCandidato mejor;
    CompetirPorValoracion(p, lista, false, false, mejor);
    return IdDe(mejor.m_pEntrada);
}

}  // namespace

void CPartido::ElegirMejorJugador()
{
    const int hg = m_nGolesLocal;
    const int ag = m_nGolesVisitante;
    const bool cuentaLocal = ag - hg < 2;      // the home side did not lose by two or more
    const bool cuentaVisitante = hg - ag < 2;  // nor the away side

    const CEstadisticasPartidoJugador* mejor = nullptr;
    if (cuentaLocal)
        mejor = HatTrick(m_aEstadisticasLocal, mejor);
    if (cuentaVisitante)
        mejor = HatTrick(m_aEstadisticasVisitante, mejor);
    if (!mejor) {
        // The running best starts at the first rated entry, so that a player who
        // could not be chosen never holds the place.
        CCandidato c;
        const bool visitanteGana = Ganador() == 2;
        if (cuentaLocal)
            CompetirPorValoracion(*this, m_aEstadisticasLocal, false, visitanteGana, c);
        if (cuentaVisitante)
            CompetirPorValoracion(*this, m_aEstadisticasVisitante, true, visitanteGana, c);
        mejor = c.m_pEntrada;
    }
    m_nMejorJugador = IdDe(mejor);
    m_nMejorLocal = MejorDeLista(*this, m_aEstadisticasLocal);
    m_nMejorVisitante = MejorDeLista(*this, m_aEstadisticasVisitante);
}
