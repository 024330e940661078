// CEstadisticas: the player statistics store, its match records and season totals.
#include "core/estadisticas.h"

#include <algorithm>
#include <utility>

#include "core/busquedaordenada.h"
#include "core/cuentaflujo.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/ficheros.h"

namespace {

// Keeps match records per player in an array sorted by player id and condenses them into season
// totals when he leaves his club. CrearRegistroPartido turns a match into a record, GuardarPartido
// appends it to his entry, and CerrarEtapa sums the entry's records into totals and drops them.
// The CJugador methods reach the shared store through CContextoJuego::m_pEstadisticas. Searches
// need the first m_nNum entries in rising id order, so Entrada inserts in place and Leer refuses
// any other order. Each stored structure has one field walk that serves both writing and reading.
constexpr uint32_t kMarcaPartido = 0x40;    // match flag that splits the totals
constexpr uint32_t kCuentaVictoria = 0x2000;  // match flag without which a win is not counted

uint8_t Byte(uint32_t v)
{
    return static_cast<uint8_t>(v & 0xFF);
}

// The sum is made in 32 bits and cut back to the low byte, so a counter wraps instead of stopping
// at 255: 250 plus 10 leaves 4.
void SumarByte(uint8_t& destino, uint32_t v)
{
    destino = static_cast<uint8_t>(destino + v);
}

// Same wrap as SumarByte, at 65536; used for the totals that outgrow a byte, such as minutes.
void SumarPalabra(uint16_t& destino, uint32_t v)
{
    destino = static_cast<uint16_t>(destino + v);
}

// Result is a valid index into m_aGolesPeriodo for any input: 14 gives band 0, 15 gives 1, and 120
// / 15 = 8 is held at the last band, 6. Negative values end in band 0.
int BandaPeriodo(int minuto)
{
    const int banda = minuto / 15;
    return banda < 0 ? 0 : (banda > CTotalesEstadistica::kNumPeriodos - 1 ? CTotalesEstadistica::kNumPeriodos - 1
                                                                            : banda);
}

int Absoluto(int v)
{
    return v < 0 ? -v : v;
}

void BorrarFichero(const char* ruta)
{
    // The result is ignored, so a file that does not exist is no error for Vaciar.
    DeleteFileA(ruta);
}

// The counters a match record adds the same way to the season totals and to the card's running
// totals: minutes, counts by flag, goals, c5..c12 and the goals of both sides, at home or away.
void SumarContadores(CTotalesEstadistica& t, const CPartidoJugador& r)
{
    // Morale, titles, goal bands and best or worst results are left out here because Sumar and
    // AcumularPartido treat them differently.
    SumarPalabra(t.m_nMinutos, r.m_nC1);
    SumarPalabra(t.m_nC2, r.m_nC2);
    SumarByte(t.m_nJugados, (r.m_nFlags & CPartidoJugador::kJugado) ? 1 : 0);
    SumarByte(t.m_nSuplente, (r.m_nFlags & CPartidoJugador::kSuplente) ? 1 : 0);
    SumarByte(t.m_nConEstado, (r.m_nFlags & CPartidoJugador::kConEstado) ? 1 : 0);
    SumarByte(t.m_nLesionado, (r.m_nFlags & CPartidoJugador::kLesionado) ? 1 : 0);
    SumarByte(t.m_nC3, (r.m_nFlags & CPartidoJugador::kC3) ? 1 : 0);
    SumarByte(t.m_nGoles, static_cast<uint32_t>(r.GetGoles()));
    // The record holds eight counters from c5 on, but this loop takes seven, c5 to c11, into
    // 16-bit sums; the eighth, c12, goes to a byte of its own below.
    for (int k = 0; k < CTotalesEstadistica::kNumC5; ++k)
        SumarPalabra(t.m_aC5[k], r.m_aC5[k]);
    SumarByte(t.m_nC12, r.m_aC5[7]);
    // Shifting kC13 by k tests 0x0100, 0x0200 and 0x0400, the flags for c13, c14 and c15.
    for (int k = 0; k < 3; ++k)
        SumarByte(t.m_aBits[k], (r.m_nFlags & (CPartidoJugador::kC13 << k)) ? 1 : 0);
    SumarByte(t.m_nGolesFavor, r.m_nGolesFavor);
    SumarByte(t.m_nGolesContra, r.m_nGolesContra);
    // One flag sends both the player's goals and the goals against to the home or the away pair,
    // so each record feeds one side of the split.
    const bool casa = (r.m_nFlags & CPartidoJugador::kEnCasa) != 0;
    SumarByte(casa ? t.m_nGolesCasa : t.m_nGolesFuera, static_cast<uint32_t>(r.GetGoles()));
    SumarByte(casa ? t.m_nContraCasa : t.m_nContraFuera, r.m_nGolesContra);
}

}  // namespace

// Works without a current match too: the match flags stay clear, and the rival, the goal minutes
// and both scores keep their zero or empty defaults.
CPartidoJugador CrearRegistroPartido(const CJugador& jugador, const CEquipo& equipo,
                                     const CEstadisticasPartidoJugador& entrada, int valoracion)
{
    CPartidoJugador r;
    const uint32_t* c = entrada.m_Estadisticas.m_anContador;
    const CPartido* partido = PartidoActual();
    // False both when the team plays away and when there is no match, so later code that reads it
    // as "away" first checks `partido`.
    const bool enCasa = partido && partido->m_nLocal == equipo.m_nId;
    uint16_t flags = 0;
    if (c[0] == 1)
        flags |= CPartidoJugador::kJugado;
    if (c[3] == 1)
        flags |= CPartidoJugador::kC3;
    const int banquillo = partido ? partido->m_nSuplentes : 5;
    if (jugador.m_nHueco >= 12 && jugador.m_nHueco < 11 + banquillo)
        flags |= CPartidoJugador::kSuplente;
    if (jugador.m_nEstado != 0)
        flags |= CPartidoJugador::kConEstado;
    if (jugador.EstaLesionado())
        flags |= CPartidoJugador::kLesionado;
    if (partido && (partido->m_nCambiosDia & kMarcaPartido))
        flags |= CPartidoJugador::kMarcado;
    if (enCasa)
        flags |= CPartidoJugador::kEnCasa;
    // Ganador answers 1 for the home side and 2 for the visitors. The away case compares the
    // visitor's id itself instead of trusting !enCasa, so a team in neither place never gets
    // kGanado.
    if (partido && (partido->m_nCambiosDia & kCuentaVictoria)) {
        const int ganador = partido->Ganador();
        if ((ganador == 1 && enCasa) || (ganador == 2 && partido->m_nVisitante == equipo.m_nId))
            flags |= CPartidoJugador::kGanado;
    }
    // Counters c13 to c16 land on bits 8 to 11: c[15] == 1 comes at k = 2 and sets 0x0400. The
    // shift is done in int, hence the cast back to 16 bits.
    for (int k = 0; k < 4; ++k)
        if (c[13 + k] == 1)
            flags = static_cast<uint16_t>(flags | (CPartidoJugador::kC13 << k));
    r.m_nFlags = flags;
    r.m_nCompeticion = static_cast<uint16_t>(IdCompeticionActual());
    r.m_nEquipo = static_cast<uint16_t>(equipo.m_nId);
    if (partido) {
        r.m_nRival = enCasa ? partido->m_nVisitante : partido->m_nLocal;
        // His goals, in the order of the match's goal list, at most as many as he is credited with.
        for (const CEventoPartido& e : partido->m_aEventos) {
            // c[4] is the number of goals credited to him, and the test comes before each
            // addition: with c[4] = 0 the list stays empty, with 2 a third matching event is not
            // taken.
            if (static_cast<uint32_t>(r.m_aMinutosGoles.GetNum()) >= c[4])
                break;
            // Own goals are passed over, so the list length can serve as his goal count in
            // GetGoles.
            if (e.EsGol() && !e.m_bPropia && e.m_nGoleador == jugador.m_nId)
                r.m_aMinutosGoles.Anadir(e.m_nMinuto);
        }
        // Scores are turned to his team's view: a 1-3 match is stored as 3 for and 1 against when
        // he played for the visitors.
        r.m_nGolesFavor = enCasa ? partido->m_nGolesLocal : partido->m_nGolesVisitante;
        r.m_nGolesContra = enCasa ? partido->m_nGolesVisitante : partido->m_nGolesLocal;
    }
    r.m_nMoral = Byte(static_cast<uint32_t>(jugador.GetMedia()));
    r.m_nValoracion = Byte(static_cast<uint32_t>(valoracion));
    // Counters are 32-bit in the match entry and one byte here; Byte keeps the low eight bits, so
    // 256 would be stored as 0.
    r.m_nC1 = Byte(c[1]);
    r.m_nC2 = Byte(c[2]);
    for (int k = 0; k < CPartidoJugador::kNumContadoresByte; ++k)
        r.m_aC5[k] = Byte(c[5 + k]);
    return r;
}

// Reads the season, league position and titles from the competitions as they stand at the call,
// and the rest from the records. Those must be in place before it runs.
void CTotalesEstadistica::Sumar(const CLista<CPartidoJugador>& partidos, const CEquipo& equipo, int modo)
{
    // Earlier contents are discarded, so a second call does not add to the first; Acumular is the
    // way to join two totals.
    Limpiar();
    CCompeticion* competicion = BuscarCompeticionPorId(equipo.m_nCompeticion);
    CNXDate primera, ultima;
    // Without competition dates the season stays at the 0 left by Limpiar; a first match in 2005
    // gives 5.
    if (FechasDeCompeticion(competicion, primera, ultima))
        m_nTemporada = static_cast<uint16_t>(primera.GetYear() - 2000);
    m_nEquipo = static_cast<uint16_t>(equipo.m_nId);
    m_nCompeticion = static_cast<uint16_t>(equipo.m_nCompeticion);
    if (equipo.m_bLiga)
        m_nPosicion = Byte(static_cast<uint32_t>(PosicionEnCompeticion(competicion, equipo.m_nId)));
    // Titles come from asking every competition for its champion, not from the records' kGanado
    // flag.
    const int num = NumCompeticiones();
    for (int p = 0; p < num; ++p)
        if (CampeonDeCompeticion(CompeticionEnPosicion(p)) == equipo.m_nId)
            SumarByte(m_nTitulos, 1);

    uint32_t sumaMoral = 0;
    uint32_t registros = 0;
    for (const CPartidoJugador& r : partidos) {
        // Records made for another team stay out, so the totals describe one club even if the list
        // mixes several.
        if (r.m_nEquipo != equipo.m_nId)
            continue;
        const bool marcado = (r.m_nFlags & CPartidoJugador::kMarcado) != 0;
        // Mode 0 drops unmarked records and mode 1 drops marked ones; with any other value both
        // kinds pass.
        if ((modo == 0 && !marcado) || (modo == 1 && marcado))
            continue;
        ++registros;
        sumaMoral += r.m_nMoral;
        SumarContadores(*this, r);
        // One is taken off the minute so that a band ends on its multiple of 15: minute 15 gives
        // 14 / 15 = 0, minute 16 gives band 1, and 91 opens the last band.
        for (uint8_t minuto : r.m_aMinutosGoles)
            SumarByte(m_aGolesPeriodo[BandaPeriodo(minuto - 1)], 1);
        const bool casa = (r.m_nFlags & CPartidoJugador::kEnCasa) != 0;
        const int diferencia = r.m_nGolesFavor - r.m_nGolesContra;
        // References, so the assignments below change the home or away member directly.
        CResultadoEstadistica& mejor = casa ? m_MejorCasa : m_MejorFuera;
        CResultadoEstadistica& peor = casa ? m_PeorCasa : m_PeorFuera;
        // The strict comparison keeps the earlier of two equal results: after a 2-0, a 3-1 changes
        // nothing. Draws and defeats cannot replace the initial 0-0 here.
        if (diferencia > mejor.Diferencia())
            mejor = {r.m_nGolesFavor, r.m_nGolesContra};
        if (diferencia < peor.Diferencia())
            peor = {r.m_nGolesFavor, r.m_nGolesContra};
    }
    // The sum is kept in 32 bits until this division, which drops the fraction: 70, 75 and 81 give
    // 226 / 3 = 75. The test avoids dividing by zero when no record passed the filters.
    m_nMoral = registros ? Byte(sumaMoral / registros) : 0;
}

// Season, team, competition and league position are not touched, so the object added to must
// already carry them; CerrarEtapa starts from a copy of the marked totals for that reason.
void CTotalesEstadistica::Acumular(const CTotalesEstadistica& o)
{
    SumarPalabra(m_nMinutos, o.m_nMinutos);
    SumarPalabra(m_nC2, o.m_nC2);
    SumarByte(m_nJugados, o.m_nJugados);
    SumarByte(m_nSuplente, o.m_nSuplente);
    SumarByte(m_nConEstado, o.m_nConEstado);
    SumarByte(m_nLesionado, o.m_nLesionado);
    SumarByte(m_nC3, o.m_nC3);
    SumarByte(m_nGoles, o.m_nGoles);
    for (int k = 0; k < kNumC5; ++k)
        SumarPalabra(m_aC5[k], o.m_aC5[k]);
    SumarByte(m_nC12, o.m_nC12);
    for (int k = 0; k < 3; ++k)
        SumarByte(m_aBits[k], o.m_aBits[k]);
    SumarByte(m_nTitulos, o.m_nTitulos);
    for (int k = 0; k < kNumPeriodos; ++k)
        SumarByte(m_aGolesPeriodo[k], o.m_aGolesPeriodo[k]);
    // Comparing by size serves both kinds because Sumar leaves best differences at zero or above
    // and worst ones at zero or below. A best of 2-0 yields to 4-1 (3 over 2), a worst of 0-1 to
    // 1-4; equal sizes keep the own result.
    auto mayor = [](CResultadoEstadistica& propio, const CResultadoEstadistica& otro) {
        if (Absoluto(otro.Diferencia()) > Absoluto(propio.Diferencia()))
            propio = otro;
    };
    mayor(m_MejorCasa, o.m_MejorCasa);
    mayor(m_MejorFuera, o.m_MejorFuera);
    mayor(m_PeorCasa, o.m_PeorCasa);
    mayor(m_PeorFuera, o.m_PeorFuera);
    SumarByte(m_nGolesFavor, o.m_nGolesFavor);
    SumarByte(m_nGolesContra, o.m_nGolesContra);
    SumarByte(m_nGolesCasa, o.m_nGolesCasa);
    SumarByte(m_nGolesFuera, o.m_nGolesFuera);
    SumarByte(m_nContraCasa, o.m_nContraCasa);
    SumarByte(m_nContraFuera, o.m_nContraFuera);
    // Both sides weigh the same whatever number of records stands behind them: 80 and 71 give 151
    // / 2 = 75.
    m_nMoral = static_cast<uint8_t>((m_nMoral + o.m_nMoral) / 2);
}

void CTotalesEstadistica::AcumularPartido(const CPartidoJugador& r)
{
    SumarContadores(*this, r);
    // In running totals this field grows with each record flagged kGanado, whereas Sumar counts
    // competitions won.
    SumarByte(m_nTitulos, (r.m_nFlags & CPartidoJugador::kGanado) ? 1 : 0);
    for (uint8_t minuto : r.m_aMinutosGoles)
        SumarByte(m_aGolesPeriodo[BandaPeriodo(minuto)], 1);
    // Each new record takes half the weight, so the order of calls matters: a value of 70 followed
    // by 90 becomes 80, and then 60 makes it 70.
    m_nMoral = static_cast<uint8_t>((m_nMoral + r.m_nMoral) / 2);
}

// SetSize prepares places but m_nNum stays 0, so they do not count as entries. With the option off
// the array starts empty, and Entrada grows it on demand.
void CEstadisticas::Iniciar()
{
    Vaciar();
    if (OpcionActiva(OPCION_ESTADISTICAS))
        m_aEntradas.SetSize(kCapacidadInicial);
}

void CEstadisticas::Vaciar()
{
    // The array and m_nNum must be cleared together: Buscar trusts m_nNum and would otherwise
    // index places that are gone.
    m_aEntradas.RemoveAll();
    m_nNum = 0;
    BorrarFichero(kFicheroPartidos);
    BorrarFichero(kFicheroTemporadas);
}

int CEstadisticas::Buscar(uint32_t jugador) const
{
    // The search covers the used entries alone; the spare places behind them hold kVacia and are
    // not compared.
    return BuscarOrdenado(static_cast<int>(m_nNum), jugador,
                          [this](int i) { return m_aEntradas[i].m_nJugador; });
}

// The returned reference holds until the next insertion, which may resize the array or shift
// entries to other places.
CEstadisticasEntrada& CEstadisticas::Entrada(uint32_t jugador)
{
    const int i = Buscar(jugador);
    if (i >= 0)
        return m_aEntradas[i];
    // Undoes Buscar's coding of a missing id: -4 means place 3, and -1 means place 0. Coding the
    // place this way keeps a miss at place 0 distinct from a hit at index 0.
    const int sitio = -i - 1;
    if (static_cast<int>(m_nNum) >= m_aEntradas.GetNum())
        m_aEntradas.SetSize(static_cast<int>(m_nNum) + kPasoCapacidad);
    // Runs from the end down so that each entry is moved out before its place is overwritten.
    // Inserting at place 1 of three entries moves 2 to 3, then 1 to 2.
    for (int k = static_cast<int>(m_nNum); k > sitio; --k)
        m_aEntradas[k] = std::move(m_aEntradas[k - 1]);
    // The place still holds a moved-from entry after the shift, so it is reset before taking the
    // new id.
    m_aEntradas[sitio] = CEstadisticasEntrada();
    m_aEntradas[sitio].m_nJugador = jugador;
    ++m_nNum;
    return m_aEntradas[sitio];
}

void CEstadisticas::AnadirPartido(uint32_t jugador, const CPartidoJugador& partido)
{
    // New records go to the end, which keeps them in the order in which they are handed in. The
    // first record of an unknown player creates his entry.
    Entrada(jugador).m_aPartidos.Anadir(partido);
}

// Must run while EquipoDeJugador still answers the club he is leaving, since Sumar skips records
// of any other team and all records are dropped at the end.
void CEstadisticas::CerrarEtapa(const CJugador& jugador)
{
    // Held across the whole method, which is possible because nothing below inserts into the
    // store.
    CEstadisticasEntrada& e = Entrada(jugador.m_nId);
    const CEquipo* equipo = EquipoDeJugador(&jugador);
    if (equipo) {
        CTotalesEstadistica marcados, sinMarcar;
        marcados.Sumar(e.m_aPartidos, *equipo, 0);
        sinMarcar.Sumar(e.m_aPartidos, *equipo, 1);
        // The three lists get one element each per stay, so totals added here share the same index
        // in all of them.
        e.m_aTotalesMarcados.Anadir(marcados);
        e.m_aTotalesSinMarcar.Anadir(sinMarcar);
        // Built by joining the two halves, not by a third pass over the records in mode 2.
        CTotalesEstadistica todos = marcados;
        todos.Acumular(sinMarcar);
        e.m_aTotales.Anadir(todos);
    }
    // Runs without a team as well: the records then go without leaving any totals.
    e.m_aPartidos.RemoveAll();
}

bool CEstadisticas::TieneDatos(uint32_t jugador) const
{
    const int i = Buscar(jugador);
    // An entry alone is not enough, as CerrarEtapa creates one even for a player without records
    // or team. The split totals need no test because they are added together with m_aTotales.
    return i >= 0 && (m_aEntradas[i].m_aPartidos.GetNum() > 0 || m_aEntradas[i].m_aTotales.GetNum() > 0);
}

template <class T>
const CLista<T>* CEstadisticas::ListaDe(uint32_t jugador, CLista<T> CEstadisticasEntrada::*lista) const
{
    // The pointer leads into the entry itself, so it must not be kept across an insertion or a
    // reload: after a shift the same place can belong to another player. Null means no entry,
    // while an empty list means an entry with nothing in it.
    const int i = Buscar(jugador);
    return i >= 0 ? &(m_aEntradas[i].*lista) : nullptr;
}

const CLista<CPartidoJugador>* CEstadisticas::GetPartidos(uint32_t jugador) const
{
    // Empties when CerrarEtapa runs, so it shows the current stay; earlier ones are found in the
    // totals.
    return ListaDe(jugador, &CEstadisticasEntrada::m_aPartidos);
}

const CLista<CTotalesEstadistica>* CEstadisticas::GetTotales(uint32_t jugador) const
{
    return ListaDe(jugador, &CEstadisticasEntrada::m_aTotales);
}

const CLista<CTotalesEstadistica>* CEstadisticas::GetTotalesMarcados(uint32_t jugador) const
{
    return ListaDe(jugador, &CEstadisticasEntrada::m_aTotalesMarcados);
}

const CLista<CTotalesEstadistica>* CEstadisticas::GetTotalesSinMarcar(uint32_t jugador) const
{
    return ListaDe(jugador, &CEstadisticasEntrada::m_aTotalesSinMarcar);
}

bool CJugador::TieneEstadisticas() const
{
    // The store pointer is tested first, so without a store the answer is simply false.
    return CContextoJuego::m_pEstadisticas && CContextoJuego::m_pEstadisticas->TieneDatos(m_nId);
}

// Can be const because the record goes to the shared store under m_nId and the player object is
// not changed. Without a store the record is dropped silently.
void CJugador::GuardarPartido(const CPartidoJugador& registro) const
{
    if (CContextoJuego::m_pEstadisticas)
        CContextoJuego::m_pEstadisticas->AnadirPartido(m_nId, registro);
}

void CJugador::GuardarEstadisticas() const
{
    if (CContextoJuego::m_pEstadisticas)
        CContextoJuego::m_pEstadisticas->CerrarEtapa(*this);
}

const CLista<CPartidoJugador>* CJugador::GetPartidos() const
{
    // Null covers two cases, no store and no entry for this player, so callers must test it before
    // walking the list.
    return CContextoJuego::m_pEstadisticas ? CContextoJuego::m_pEstadisticas->GetPartidos(m_nId) : nullptr;
}

const CLista<CTotalesEstadistica>* CJugador::GetTotales() const
{
    return CContextoJuego::m_pEstadisticas ? CContextoJuego::m_pEstadisticas->GetTotales(m_nId) : nullptr;
}

const CLista<CTotalesEstadistica>* CJugador::GetTotalesMarcados() const
{
    return CContextoJuego::m_pEstadisticas ? CContextoJuego::m_pEstadisticas->GetTotalesMarcados(m_nId) : nullptr;
}

const CLista<CTotalesEstadistica>* CJugador::GetTotalesSinMarcar() const
{
    return CContextoJuego::m_pEstadisticas ? CContextoJuego::m_pEstadisticas->GetTotalesSinMarcar(m_nId) : nullptr;
}

namespace {

// The smallest record and totals as written, for the counts' checks.
constexpr int kBytesMinPartido = 4 * 2 + 1 + 4 + CPartidoJugador::kNumContadoresByte + 2;
// Comes to 58 bytes, which is also the exact size, as totals have no variable part. It must follow
// any field added to RecorrerTotales.
constexpr int kBytesMinTotales = 5 * 2 + 8 + 2 * CTotalesEstadistica::kNumC5 + 1 + 3 + 1 +
                                 CTotalesEstadistica::kNumPeriodos + 4 * 2 + 6;
// 20 bytes: the player id and the four list counts, which are present even when the lists are
// empty.
constexpr int kBytesMinEntrada = 4 + 4 * 4;

// One match record's fields in the order they are stored, for the writer and the reader alike; the
// goal minutes, a counted list between the record's ids and its figures, go through `goles`.
template <class Flujo, class Registro, class Fn, class FnGoles>
void RecorrerPartidoEstadistica(Flujo& f, Registro& r, Fn campo, FnGoles goles)
{
    // The order of these calls is the saved format, and each field's type sets its width; changing
    // either makes existing saves unreadable.
    campo(f, r.m_nFlags);
    campo(f, r.m_nCompeticion);
    campo(f, r.m_nEquipo);
    campo(f, r.m_nRival);
    goles(f, r);
    campo(f, r.m_nMoral);
    campo(f, r.m_nValoracion);
    campo(f, r.m_nC1);
    campo(f, r.m_nC2);
    for (auto& c : r.m_aC5)
        campo(f, c);
    campo(f, r.m_nGolesFavor);
    campo(f, r.m_nGolesContra);
}

void EscribirPartidoEstadistica(CNXOutputStream& f, const CPartidoJugador& r)
{
    RecorrerPartidoEstadistica(
        f, r, [](CNXOutputStream& s, auto v) { s.WriteOrThrow(v); },
        [](CNXOutputStream& s, const CPartidoJugador& p) {
            // A match record keeps at most 255 goal minutes: more cannot have been scored in one match.
            const int goles = std::min(p.m_aMinutosGoles.GetNum(), 255);
            // The length goes first in a single byte, hence the cap above: a list of 300 minutes
            // would be written as 255 followed by its first 255 values.
            s.WriteOrThrow(static_cast<uint8_t>(goles));
            for (int i = 0; i < goles; ++i)
                s.WriteOrThrow(p.m_aMinutosGoles[i]);
        });
}

void LeerPartidoEstadistica(CNXInputStream& f, CPartidoJugador& r)
{
    RecorrerPartidoEstadistica(
        f, r, [](CNXInputStream& s, auto& v) { s.ReadOrThrow(v); },
        [](CNXInputStream& s, CPartidoJugador& p) {
            uint8_t goles = 0;
            s.ReadOrThrow(goles);
            // The count is checked against the bytes left, one per minute, before it is used to
            // size the list.
            ComprobarCuentaRestante(s, goles, 1);
            p.m_aMinutosGoles.SetSize(goles);
            for (int i = 0; i < goles; ++i)
                s.ReadOrThrow(p.m_aMinutosGoles[i]);
        });
}

// Takes const totals for writing and mutable ones for reading, so both directions follow one order
// and cannot drift apart.
template <class Flujo, class Totales, class Fn>
void RecorrerTotales(Flujo& f, Totales& t, Fn campo)
{
    campo(f, t.m_nTemporada);
    campo(f, t.m_nEquipo);
    campo(f, t.m_nCompeticion);
    campo(f, t.m_nMinutos);
    campo(f, t.m_nC2);
    campo(f, t.m_nJugados);
    campo(f, t.m_nSuplente);
    campo(f, t.m_nConEstado);
    campo(f, t.m_nLesionado);
    campo(f, t.m_nC3);
    campo(f, t.m_nMoral);
    campo(f, t.m_nPosicion);
    campo(f, t.m_nGoles);
    for (auto& c : t.m_aC5)
        campo(f, c);
    campo(f, t.m_nC12);
    for (auto& b : t.m_aBits)
        campo(f, b);
    campo(f, t.m_nTitulos);
    for (auto& g : t.m_aGolesPeriodo)
        campo(f, g);
    // Walks pointers, not copies, so that reading fills the members themselves. The stored order
    // is best home, best away, worst home, worst away.
    for (auto* r : {&t.m_MejorCasa, &t.m_MejorFuera, &t.m_PeorCasa, &t.m_PeorFuera}) {
        campo(f, r->m_nFavor);
        campo(f, r->m_nContra);
    }
    campo(f, t.m_nGolesFavor);
    campo(f, t.m_nGolesContra);
    campo(f, t.m_nGolesCasa);
    campo(f, t.m_nGolesFuera);
    campo(f, t.m_nContraCasa);
    campo(f, t.m_nContraFuera);
}

void EscribirTotalesEstadistica(CNXOutputStream& f, const CLista<CTotalesEstadistica>& lista)
{
    f.WriteOrThrow(static_cast<uint32_t>(lista.GetNum()));
    for (const CTotalesEstadistica& t : lista)
        RecorrerTotales(f, t, [](CNXOutputStream& s, auto v) { s.WriteOrThrow(v); });
}

void LeerTotalesEstadistica(CNXInputStream& f, CLista<CTotalesEstadistica>& lista)
{
    uint32_t n = 0;
    f.ReadOrThrow(n);
    // At 58 bytes each, 116 bytes left allow two totals at most; checking before SetSize keeps a
    // damaged count from asking for a huge list.
    ComprobarCuentaRestante(f, n, kBytesMinTotales);
    lista.SetSize(static_cast<int>(n));
    for (CTotalesEstadistica& t : lista)
        RecorrerTotales(f, t, [](CNXInputStream& s, auto& v) { s.ReadOrThrow(v); });
}

}  // namespace

bool CEstadisticas::Escribir(CNXOutputStream& f) const
{
    try {
        // Writes the number of entries in use, not the array's capacity, so spare places never
        // reach the save.
        f.WriteOrThrow(m_nNum);
        for (uint32_t i = 0; i < m_nNum; ++i) {
            const CEstadisticasEntrada& e = m_aEntradas[static_cast<int>(i)];
            f.WriteOrThrow(e.m_nJugador);
            f.WriteOrThrow(static_cast<uint32_t>(e.m_aPartidos.GetNum()));
            for (const CPartidoJugador& r : e.m_aPartidos)
                EscribirPartidoEstadistica(f, r);
            EscribirTotalesEstadistica(f, e.m_aTotales);
            EscribirTotalesEstadistica(f, e.m_aTotalesMarcados);
            EscribirTotalesEstadistica(f, e.m_aTotalesSinMarcar);
        }
    } catch (int) {
        // The stream may already hold part of the store at this point, so its contents are of no
        // use after a false.
        return false;
    }
    return true;
}

bool CEstadisticas::Leer(CNXInputStream& f)
{
    // Everything is read into this local list, so each early exit below leaves the current store
    // as it was.
    CLista<CEstadisticasEntrada> entradas;
    uint32_t n = 0;
    try {
        f.ReadOrThrow(n);
        ComprobarCuentaRestante(f, n, kBytesMinEntrada);
        entradas.SetSize(static_cast<int>(n));
        for (uint32_t i = 0; i < n; ++i) {
            CEstadisticasEntrada& e = entradas[static_cast<int>(i)];
            f.ReadOrThrow(e.m_nJugador);
            // The entries are searched by halves: their ids must rise.
            if (e.m_nJugador == CEstadisticasEntrada::kVacia ||
                (i > 0 && e.m_nJugador <= entradas[static_cast<int>(i) - 1].m_nJugador))
                return false;
            uint32_t partidos = 0;
            f.ReadOrThrow(partidos);
            ComprobarCuentaRestante(f, partidos, kBytesMinPartido);
            e.m_aPartidos.SetSize(static_cast<int>(partidos));
            for (CPartidoJugador& r : e.m_aPartidos)
                LeerPartidoEstadistica(f, r);
            LeerTotalesEstadistica(f, e.m_aTotales);
            LeerTotalesEstadistica(f, e.m_aTotalesMarcados);
            LeerTotalesEstadistica(f, e.m_aTotalesSinMarcar);
        }
    } catch (int) {
        return false;
    }
    // Called once the whole stream has been accepted, because it empties the store and deletes the
    // working files.
    Iniciar();
    // Iniciar leaves 9,000 places or none, depending on the option; the array grows when the save
    // needs more and keeps its spare places when it needs fewer.
    if (m_aEntradas.GetNum() < static_cast<int>(n))
        m_aEntradas.SetSize(static_cast<int>(n));
    for (uint32_t i = 0; i < n; ++i)
        m_aEntradas[static_cast<int>(i)] = std::move(entradas[static_cast<int>(i)]);
    // Set after the moves, since Iniciar put it back to 0; until then the entries do not count as
    // used.
    m_nNum = n;
    return true;
}
