// CPartido: the best player of the match and of each side, from the players'
// match counters and the goal events.
#include "core/partido.h"

#include <cstdint>

#include "core/bufferpila.h"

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

// The mean of the four ratios: involvement against minutes, and the three pairs (0..100).
int Valoracion(const CEstadisticasPartidoJugador& e)
{
    return static_cast<int>((CocienteMejores(CifraMejores(e, kMinutos), CifraMejores(e, kParticipacion)) + CocienteMejores(CifraMejores(e, 5), CifraMejores(e, 6)) + CocienteMejores(CifraMejores(e, 7), CifraMejores(e, 8)) +
            CocienteMejores(CifraMejores(e, 9), CifraMejores(e, 10))) /
           4);
}

// One side's list with what the choice needs of each entry, worked out once for the match's three
// choices: his rating (-1 when he may not be rated) and his goals (counted from the goal events
// when two ratings are first level; -1 until then).
class CListaValorada {
public:
    explicit CListaValorada(const CListaEstadisticasJugador& lista)
        : m_pEntradas(lista.GetDatos()), m_nNum(lista.GetNum()), m_aValoraciones(lista.GetNum()), m_aGoles(lista.GetNum())
    {
        for (int i = 0; i < m_nNum; ++i) {
            m_aValoraciones[i] = Valorable(m_pEntradas[i]) ? Valoracion(m_pEntradas[i]) : -1;
            m_aGoles[i] = -1;
        }
    }
    CListaValorada(const CListaValorada&) = delete;
    CListaValorada& operator=(const CListaValorada&) = delete;

    int GetNum() const { return m_nNum; }
    const CEstadisticasPartidoJugador& Entrada(int i) const { return m_pEntradas[i]; }
    int Valor(int i) { return m_aValoraciones[i]; }
    int Goles(const CPartido& p, int i)
    {
        if (m_aGoles[i] < 0)
            m_aGoles[i] = p.GolesJugador(m_pEntradas[i].m_nIdJugador);
        return m_aGoles[i];
    }

private:
    const CEstadisticasPartidoJugador* m_pEntradas;
    int m_nNum;
    CBufferPila<int, 32> m_aValoraciones;
    CBufferPila<int, 32> m_aGoles;
};

struct CCandidato {
    CListaValorada* m_pLista = nullptr;  // null: nobody yet
    int m_nIndice = 0;
    int m_nValoracion = 0;
    bool m_bVisitante = false;
};

// One list's rated entries compete with the running best. `visitanteGana`:
// on equal rating and goals an away player takes the place of a home one.
void CompetirPorValoracion(const CPartido& p, CListaValorada& lista, bool visitante, bool visitanteGana,
                           CCandidato& mejor)
{
    const int n = lista.GetNum();
    for (int i = 0; i < n; ++i) {
        const int valor = lista.Valor(i);
        if (valor < 0)
            continue;
        bool gana = !mejor.m_pLista || valor > mejor.m_nValoracion;
        if (!gana && valor == mejor.m_nValoracion) {
            const int goles = lista.Goles(p, i), golesMejor = mejor.m_pLista->Goles(p, mejor.m_nIndice);
            if (goles != golesMejor)
                gana = goles > golesMejor;
            else
                gana = visitante && !mejor.m_bVisitante && visitanteGana;
        }
        if (gana)
            mejor = CCandidato{&lista, i, valor, visitante};
    }
}

const CEstadisticasPartidoJugador* EntradaDe(const CCandidato& c)
{
    return c.m_pLista ? &c.m_pLista->Entrada(c.m_nIndice) : nullptr;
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
uint16_t MejorDeLista(const CPartido& p, CListaValorada& lista, const CListaEstadisticasJugador& entradas)
{
    if (const CEstadisticasPartidoJugador* h = HatTrick(entradas, nullptr))
        return h->m_nIdJugador;
    CCandidato mejor;
    CompetirPorValoracion(p, lista, false, false, mejor);
    return IdDe(EntradaDe(mejor));
}

}  // namespace

void CPartido::ElegirMejorJugador()
{
    const int hg = m_nGolesLocal;
    const int ag = m_nGolesVisitante;
    const bool cuentaLocal = ag - hg < 2;      // the home side did not lose by two or more
    const bool cuentaVisitante = hg - ag < 2;  // nor the away side

    // Each entry is rated once for the three choices.
    CListaValorada local(m_aEstadisticasLocal);
    CListaValorada visitante(m_aEstadisticasVisitante);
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
            CompetirPorValoracion(*this, local, false, visitanteGana, c);
        if (cuentaVisitante)
            CompetirPorValoracion(*this, visitante, true, visitanteGana, c);
        mejor = EntradaDe(c);
    }
    m_nMejorJugador = IdDe(mejor);
    m_nMejorLocal = MejorDeLista(*this, local, m_aEstadisticasLocal);
    m_nMejorVisitante = MejorDeLista(*this, visitante, m_aEstadisticasVisitante);
}
