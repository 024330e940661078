// The English promotion play-offs: set-up, date search, the three stages, the state and the saved
// block.
#include "competitions/inglaterra/playoffing.h"

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/partido.h"
#include "platform/lienzo/flujo.h"

namespace {
// Takes four clubs through two-legged semi-finals and a final to one winner. The first prepare
// pass of Jugar fills in both legs and picks their dates with BuscarFecha; later calls compare the
// day with the stored dates and prepare or play what falls on it. The play pass that completes the
// second legs also fills in the final and searches its date. Preparar(true) has to come first,
// since Jugar does nothing without its records, and m_bPreparado keeps the lookups silent until
// the pairings exist.
constexpr int kPlayOffMiercoles = 2;
constexpr int kPlayOffSabado = 5;

// Looks at the day and the one after it, so a play-off date also leaves the clubs free on the
// following day. Zero ids are skipped, and without a competition list no club counts as busy.
bool PlayOffAlgunoJuega(const CNXDate& fecha, const uint16_t* equipos, int n)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (!lista)
        return false;
    CNXDate siguiente = fecha;
    siguiente.SumarDias(1);
    for (int i = 0; i < n; ++i)
        if (equipos[i] && (lista->HayPartidoEnFecha(fecha, equipos[i]) || lista->HayPartidoEnFecha(siguiente, equipos[i])))
            return true;
    return false;
}

void PlayOffJugarPartido(CPartido& p, bool preparar)
{
    p.m_nSuplentes = 5;
    p.Jugar(true, preparar, 3);
}
}  // namespace

CNXDate CPlayOffIng::BuscarFecha(const CNXDate& inicio, const uint16_t* equipos, int n)
{
    CNXDate d = inicio;
    // Bounded: clubs that played every day for a year would otherwise hold the search forever;
    // then the last candidate is taken.
    for (;;) {
        // Weekdays count from Monday as 0. A start on Thursday moves to Saturday; if a club plays
        // that Saturday or Sunday, the search steps to Sunday and runs on to Wednesday.
        while (d.DiaSemana() != kPlayOffMiercoles && d.DiaSemana() != kPlayOffSabado)
            d.SumarDias(1);
        if (!PlayOffAlgunoJuega(d, equipos, n) || d.NumeroDia() - inicio.NumeroDia() >= kMaxDiasBusqueda)
            return d;
        d.SumarDias(1);
    }
}

bool CPlayOffIng::Preparar(bool crear)
{
    m_aIda.RemoveAll();
    m_aFinal.RemoveAll();
    m_aVuelta.RemoveAll();
    m_FechaIda.Clear();
    m_FechaFinal.Clear();
    m_FechaVuelta.Clear();
    m_bPreparado = false;
    if (!crear)
        return true;
    m_aIda.SetSize(2);
    m_aFinal.SetSize(1);
    m_aVuelta.SetSize(2);
    return Listas();
}

int CPlayOffIng::Estado() const
{
    if (!m_bPreparado || !Listas())
        return 0;
    const CPartido& f = m_aFinal[0];
    if (f.m_bJugado)
        return 3;
    // Jugar fills in both finalists together, so the sides stay 0, and the state 1, until both
    // second legs are over.
    return f.m_nLocal && f.m_nVisitante ? 2 : 1;
}

bool CPlayOffIng::Jugar(const CNXDate& fecha, bool preparar, const uint16_t* plazas, bool fueraTrasProrroga,
                        uint16_t* ganador)
{
    if (!Listas())
        return false;
    // `plazas` is read in this block alone, so once set up the pairings stay the same whatever a
    // later call passes.
    if (!m_bPreparado) {
        if (!preparar)
            return false;
        // Semi-final A: the first against the fourth of the four; B: the second against the third.
        const uint16_t casaIda[2] = {plazas[3], plazas[2]};
        // The visitor of the first leg is at home in the second, so plazas[0] and plazas[1] play
        // the return at their own ground.
        const uint16_t fueraIda[2] = {plazas[0], plazas[1]};
        for (int s = 0; s < 2; ++s) {
            for (CPartido* p : {&m_aIda[s], &m_aVuelta[s]}) {
                p->Copiar(CPartido());
                p->m_bGolesFueraTrasProrroga = fueraTrasProrroga ? 1 : 0;
            }
            m_aIda[s].m_nLocal = casaIda[s];
            m_aIda[s].m_nVisitante = fueraIda[s];
            m_aVuelta[s].m_nLocal = fueraIda[s];
            m_aVuelta[s].m_nVisitante = casaIda[s];
            m_aIda[s].m_nEstadio = Entorno::EstadioDeEquipo(casaIda[s]);
            m_aVuelta[s].m_nEstadio = Entorno::EstadioDeEquipo(fueraIda[s]);
        }
        m_aFinal[0].Copiar(CPartido());
        m_aFinal[0].m_bGolesFueraTrasProrroga = fueraTrasProrroga ? 1 : 0;
        // The search includes its starting day, so the first leg can fall on `fecha` itself and is
        // then prepared further down in this same call. The return is searched from the day after,
        // or it would land on the first leg's date.
        m_FechaIda = BuscarFecha(fecha, plazas, 4);
        CNXDate siguiente = m_FechaIda;
        siguiente.SumarDias(1);
        m_FechaVuelta = BuscarFecha(siguiente, plazas, 4);
        m_FechaFinal.Clear();
        // Set last, so that EsFecha and BuscarPartido answer false until both legs have their
        // teams, grounds and dates.
        m_bPreparado = true;
    }
    bool jugado = false;
    if (m_FechaIda == fecha) {
        for (int s = 0; s < 2; ++s) {
            CPartido& p = m_aIda[s];
            if (p.m_bJugado)
                continue;
            if (preparar) {
                p.CalcularTaquilla(50, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |= 0xC5;
            }
            PlayOffJugarPartido(p, preparar);
            jugado = true;
        }
    }
    if (m_FechaVuelta == fecha) {
        for (int s = 0; s < 2; ++s) {
            CPartido& p = m_aVuelta[s];
            if (p.m_bJugado)
                continue;
            if (preparar) {
                CCompeticion::PrepararVuelta(p, m_aIda[s]);
                p.CalcularTaquilla(50, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |= 0xC6;
            }
            PlayOffJugarPartido(p, preparar);
            jugado = true;
        }
        // The final's pair and date once both second legs are over, in the day's play pass.
        if (!preparar && m_aVuelta[0].m_bJugado && m_aVuelta[1].m_bJugado && !m_aFinal[0].m_nLocal) {
            CPartido& f = m_aFinal[0];
            // A Ganador() of 1 picks the home side, any other value the visitor. plazas[0] is at
            // home in the return of semi-final A, so a 1 there makes it the final's home side.
            f.m_nLocal = m_aVuelta[0].Ganador() == 1 ? m_aVuelta[0].m_nLocal : m_aVuelta[0].m_nVisitante;
            f.m_nVisitante = m_aVuelta[1].Ganador() == 1 ? m_aVuelta[1].m_nLocal : m_aVuelta[1].m_nVisitante;
            f.m_nEstadio = kEstadioFinal;
            f.m_bProrroga = 1;
            f.m_bPenaltis = 1;
            // Starting from the next day keeps the final out of this same call, and the two beaten
            // clubs no longer restrict the choice of date.
            CNXDate siguiente = fecha;
            siguiente.SumarDias(1);
            const uint16_t finalistas[2] = {f.m_nLocal, f.m_nVisitante};
            m_FechaFinal = BuscarFecha(siguiente, finalistas, 2);
        }
    }
    if (m_FechaFinal.EsValida() && m_FechaFinal == fecha) {
        CPartido& f = m_aFinal[0];
        // The winner is written outside this test, so a repeated play pass on the final's date
        // reports it again although no match is played and the result is false.
        if (!f.m_bJugado) {
            if (preparar) {
                f.CalcularTaquilla(50, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |= 0x2044;
            }
            PlayOffJugarPartido(f, preparar);
            jugado = true;
        }
        // The winner goes up in the final's play pass.
        if (!preparar && f.m_bJugado && ganador)
            *ganador = f.Ganador() == 1 ? f.m_nLocal : f.m_nVisitante;
    }
    return jugado;
}

bool CPlayOffIng::EsFecha(const CNXDate& fecha) const
{
    if (!m_bPreparado || !Listas())
        return false;
    return m_FechaIda == fecha || m_FechaVuelta == fecha || (m_FechaFinal.EsValida() && m_FechaFinal == fecha);
}

bool CPlayOffIng::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo)
{
    // An id of 0 is refused because the final's sides are 0 until the finalists are known and
    // would match it.
    if (!m_bPreparado || !Listas() || equipo == 0)
        return false;
    auto busca = [&](CArrayPartidos& lista) {
        for (CPartido& p : lista)
            if (p.m_nLocal == equipo || p.m_nVisitante == equipo) {
                pPartido = &p;
                return true;
            }
        return false;
    };
    if (m_FechaIda == fecha && busca(m_aIda))
        return true;
    if (m_FechaVuelta == fecha && busca(m_aVuelta))
        return true;
    return m_FechaFinal.EsValida() && m_FechaFinal == fecha && busca(m_aFinal);
}

void CPlayOffIng::AmpliarFechas(CNXDate& primera, CNXDate& ultima) const
{
    if (!m_bPreparado)
        return;
    for (const CNXDate* f : {&m_FechaIda, &m_FechaVuelta, &m_FechaFinal}) {
        if (!f->EsValida())
            continue;
        // The size test protects the index, as this method does not go through Listas(). A final
        // without both sides does not stretch the range.
        if (f == &m_FechaFinal && !(m_aFinal.GetNum() == 1 && m_aFinal[0].m_nLocal && m_aFinal[0].m_nVisitante))
            continue;
        if (*f < primera)
            primera = *f;
        if (ultima < *f)
            ultima = *f;
    }
}

