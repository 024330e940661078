// The double round-robin league on fixed matchday dates: season data, calendar, standings, the
// matchday's processing and the root answers shared by the leagues.
#include "competitions/ligacalendario.h"

#include <atomic>
#include <memory>
#include <new>

#include "competitions/calendario.h"
#include "competitions/clasificacion.h"
#include "competitions/cuentaids.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

namespace {

}  // namespace

// Runs a double round-robin league with one date per matchday. AjustarNumEquipos and
// PonerEquiposBase size and fill the lists, GenerarCalendarioInicial pairs the teams into one flat
// block of records, and ProcesarJornada plays the matchday of a given date and stores the
// resulting order in m_aOrden, which the current-position queries read. Tables for any matchday
// are sorted afresh through LigaCalOrdenar, which shares the running totals in m_Totales between
// calls, so code that replaces the records must make them forget. The base dates are held by
// pointer, so their array must outlive the league.
CLigaCalendario::CLigaCalendario(const int32_t& id, const CNXDate* fechasBase, int numFechasBase)
    : CCompeticion(id), m_pFechasBase(fechasBase), m_nFechasBase(numFechasBase)
{
}

CLigaCalendario::~CLigaCalendario() = default;

namespace {

// The next stamp of a calendar's entrants, shared by every calendar of every thread.
std::atomic<uint64_t> g_nSiguienteSelloEquipos{1};

}  // namespace

// Returns the value before the increment, so the first stamp is 1. Relaxed order is enough because
// the atomic step alone keeps stamps distinct; no other data is published through the counter.
uint64_t CLigaCalendario::NuevoSelloEquipos()
{
    return g_nSiguienteSelloEquipos.fetch_add(1, std::memory_order_relaxed);
}

// Reads the next stamp to be given without using it up: after stamps 1, 2 and 3 it answers 4, so a
// stamp below the answer has already been handed out.
uint64_t CLigaCalendario::SellosEquiposDados()
{
    return g_nSiguienteSelloEquipos.load(std::memory_order_relaxed);
}

// ---- Season data ----

bool CLigaCalendario::PrepararTemporada(bool liberar)
{
    // The records are set aside rather than dropped, to be taken back below or by a later call.
    // The test keeps a second release in a row from replacing the kept records with an empty list.
    if (!m_aPartidos.IsEmpty())
        m_aPartidosAnteriores = std::move(m_aPartidos);
    m_aFechas.RemoveAll();
    m_aEquipos.RemoveAll();
    TocarEquipos();
    m_aDesempate.RemoveAll();
    m_aOrden.RemoveAll();
    m_bDatos = false;
    // The totals were counted from the records being replaced, so they must not survive into the
    // new season.
    m_Totales.Olvidar();
    // A release ends here with m_bDatos false and the lists empty; the queries that test the flag
    // then give their neutral answers until the data is prepared again.
    if (liberar)
        return true;
    m_aPartidos = std::move(m_aPartidosAnteriores);
    // Match i of matchday j lives at j * m_nPorJornada + i, so the block needs the full product:
    // 18 teams play 34 matchdays of 9 matches, 306 records.
    RehacerPartidos(m_aPartidos, static_cast<int>(m_nNumJornadas) * m_nPorJornada);
    m_aFechas.SetSize(m_nNumJornadas);
    for (CNXDate& f : m_aFechas)
        f.Clear();
    m_aEquipos.SetSize(m_nNumEquipos);
    m_aDesempate.SetSize(m_nNumEquipos);
    m_aOrden.SetSize(m_nNumEquipos);
    m_bDatos = true;
    return true;
}

void CLigaCalendario::AjustarNumEquipos(uint16_t n)
{
    // The same count with data already in place keeps records, dates and teams; another count, or
    // a league without data, rebuilds them all.
    const bool cambia = n != m_nNumEquipos || !m_bDatos;
    m_nNumEquipos = n;
    m_nNumJornadas = ::NumJornadas(n);
    m_nPorJornada = PartidosPorJornada(n);
    m_anPorVuelta[0] = m_anPorVuelta[1] = NumPartidosVuelta(n);
    if (cambia)
        PrepararTemporada(false);
}

bool CLigaCalendario::PonerEquiposBase(uint16_t n, const uint16_t* ids)
{
    // An odd count would leave a team without an opponent on each matchday, so it is refused
    // before anything is changed.
    if (n == 0 || (n & 1) || !ids)
        return false;
    // The dates survive a change of the team count only when the count stays.
    CLista<CNXDate> fechas;
    fechas.Copiar(m_aFechas);
    const bool mismas = n == m_nNumEquipos && m_bDatos;
    AjustarNumEquipos(n);
    if (mismas)
        m_aFechas.Copiar(fechas);
    // Until a matchday is processed the current order is simply the order of the given ids.
    for (int i = 0; i < n; ++i) {
        m_aEquipos[i] = ids[i];
        m_aOrden[i] = ids[i];
    }
    TocarEquipos();
    MiembrosComunes::SortearDesempates(m_aDesempate.GetDatos(), n);
    m_bEquiposPuestos = true;
    return true;
}

void CLigaCalendario::PonerFechasTemporada()
{
    if (!m_bDatos)
        return;
    // The shorter of the two lists sets the limit: matchdays beyond the base dates keep the date
    // they already had.
    for (int j = 0; j < m_nNumJornadas && j < m_nFechasBase; ++j)
        m_aFechas[j] = FechaDeTemporada(m_pFechasBase[j]);
}

bool CLigaCalendario::GenerarCalendarioInicial()
{
    if (!m_bEquiposPuestos || !m_bDatos || m_nNumEquipos < 2)
        return false;
    // The order goes back to the entry list, dropping whatever table an earlier season left.
    for (int i = 0; i < m_nNumEquipos; ++i)
        m_aOrden[i] = m_aEquipos[i];
    // The generator is handed a copy of the ids, so m_aEquipos keeps its order whatever is done to
    // the array.
    CLista<uint16_t> parejas(m_nNumEquipos);
    for (int i = 0; i < m_nNumEquipos; ++i)
        parejas[i] = m_aEquipos[i];
    // One pointer per matchday to its first record. With 9 matches a matchday, entry 2 points at
    // record 18, and the generator's output lands directly in the flat block.
    CLista<CPartido*> jornadas(m_nNumJornadas);
    for (int j = 0; j < m_nNumJornadas; ++j)
        jornadas[j] = &m_aPartidos[j * m_nPorJornada];
    const bool hecho = GenerarCalendario(m_nNumEquipos, parejas.GetDatos(), jornadas.GetDatos(), nullptr, false);
    CalendarioHechoDeEquipos(hecho);
    return hecho;
}

// ---- Standings ----

CClasificacion* CLigaCalendario::CrearClasificacion(uint16_t equipos, uint16_t partidos)
{
    // The new table belongs to the caller, which must delete it or hold it in a smart pointer.
    return new CClasificacionEsp(equipos, partidos);
}

namespace {
// Sorts the league's table over the first `jornadas` matchdays into `salida`; false when nothing
// of them is played. The table reads the league's running totals, brought up to date first over
// the matchdays' records where they lie, when they can be kept for its teams; it is then given no
// list of the records. The table handed out reads them until the league's next sort.
bool LigaCalOrdenar(CLigaCalendario& liga, CTotalesCorrientes& totales, int jornadas, uint16_t* salida,
                    CClasificacion** pTabla = nullptr)
{
    const int porJornada = liga.PartidosPorJornadaLiga();
    const int n = liga.GetNumEquipos();
    // A count of matchdays, not an index: 3 matchdays of 9 matches cover 27 records, and a zero or
    // negative value covers none.
    const int nRegistros = jornadas > 0 && porJornada > 0 ? jornadas * porJornada : 0;
    // The teams and their tie-break numbers as the league keeps them (0 past the lists' ends).
    CLista<uint16_t> idsCopia, desempateCopia;
    const uint16_t* ids = liga.EquiposFijos().GetDatos();
    const uint16_t* desempate = liga.Desempates().GetDatos();
    // If either list is short, both are rebuilt through the getters, so that ids and tie-break
    // numbers still pair up index by index over all n teams.
    if (liga.EquiposFijos().GetNum() < n || liga.Desempates().GetNum() < n) {
        idsCopia.SetSize(n);
        desempateCopia.SetSize(n);
        for (int i = 0; i < n; ++i) {
            idsCopia[i] = liga.GetEquipoFijo(i);
            desempateCopia[i] = liga.GetDesempate(i);
        }
        ids = idsCopia.GetDatos();
        desempate = desempateCopia.GetDatos();
    }
    // The matchdays' records lie one after another from the first one's.
    const CPartido* registros = nRegistros > 0 ? liga.Partido(0, 0) : nullptr;
    // Comparing the last record's address with the first one's proves the block has the expected
    // length: for 3 matchdays of 9, Partido(2, 8) must be registros + 26. A null from either end
    // sends the work to the list of pointers instead.
    const bool seguidos = registros && liga.Partido(jornadas - 1, porJornada - 1) == registros + (nRegistros - 1);
    // Built for 0 matches because this path passes no record list; it is needed this early since
    // the totals take the points scale from its m_anPuntos.
    std::unique_ptr<CClasificacion> tabla(liga.CrearClasificacion(static_cast<uint16_t>(n), 0));
    if (seguidos && totales.ActualizarRegistros(ids, n, registros, nRegistros, tabla->m_anPuntos, [](int) { return true; })) {
        // Nothing played means no table: salida and pTabla stay unwritten, and the caller supplies
        // its own fallback.
        if (totales.NumJugados() == 0)
            return false;
        tabla->SetDatos(ids, desempate, nullptr);
        tabla->UsarTotalesCorrientes(&totales);
    } else {
        // Sized once: the list takes every record of the matchdays, played or not.
        CLista<CPartido*> partidos(nRegistros);
        bool alguno = false;
        for (int j = 0, k = 0; j < jornadas; ++j)
            for (int i = 0; i < porJornada; ++i, ++k) {
                CPartido* p = liga.Partido(j, i);
                partidos[k] = p;
                alguno = alguno || (p && p->m_bJugado);
            }
        if (!alguno)
            return false;
        tabla.reset(liga.CrearClasificacion(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.GetNum())));
        tabla->SetDatos(ids, desempate, partidos.GetDatos());
        if (totales.Actualizar(ids, n, partidos.GetDatos(), partidos.GetNum(), tabla->m_anPuntos))
            tabla->UsarTotalesCorrientes(&totales);
    }
    if (salida)
        tabla->Ordenar(salida);
    // Ownership passes to the caller, which has to delete the table; without pTabla the unique_ptr
    // frees it on return.
    if (pTabla)
        *pTabla = tabla.release();
    return true;
}
}  // namespace

void CLigaCalendario::ClasificacionEnJornada(uint16_t* salida, int jornada)
{
    if (!salida || jornada < 0 || jornada >= m_nNumJornadas || !m_bDatos)
        return;
    // The helper wants a number of matchdays, so index 0 is passed as 1. When none of them has a
    // played match, the teams are given in entry order, so salida is filled either way.
    if (!LigaCalOrdenar(*this, m_Totales, jornada + 1, salida))
        for (int i = 0; i < m_nNumEquipos; ++i)
            salida[i] = m_aEquipos[i];
}

void CLigaCalendario::ClasificacionFinal(uint16_t* salida)
{
    if (m_nNumJornadas > 0)
        ClasificacionEnJornada(salida, m_nNumJornadas - 1);
}

int16_t CLigaCalendario::ClasificacionHastaJornada(uint32_t equipo, int jornada)
{
    // The answer 0 covers a bad matchday, missing data and a stretch with nothing played as well
    // as a team with no points; callers cannot tell these apart.
    if (jornada < 0 || jornada >= m_nNumJornadas || !m_bDatos)
        return 0;
    CClasificacion* tabla = nullptr;
    if (!LigaCalOrdenar(*this, m_Totales, jornada + 1, nullptr, &tabla))
        return 0;
    // The points are read straight away because the table may lean on m_Totales, which the next
    // sort changes.
    const int puntos = tabla->Puntos(equipo);
    delete tabla;
    return static_cast<int16_t>(puntos);
}

int CLigaCalendario::PosicionActual(uint32_t equipo) const
{
    // Positions count from 0, so the leader answers 0 and a team outside the list -1. This reads
    // the stored order and sorts nothing.
    for (int i = 0; i < m_aOrden.GetNum(); ++i)
        if (m_aOrden[i] == equipo)
            return i;
    return -1;
}

int CLigaCalendario::PosicionEnJornada(uint32_t equipo, int jornada)
{
    if (jornada < 0 || jornada >= m_nNumJornadas || !m_bDatos)
        return -1;
    // Unlike PosicionActual, this sorts a whole table on each call and leaves m_aOrden alone, so
    // past matchdays can be asked about freely.
    CLista<uint16_t> orden(m_nNumEquipos);
    ClasificacionEnJornada(orden.GetDatos(), jornada);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

// ---- Calendar ----

CPartido* CLigaCalendario::Partido(int jornada, int indice)
{
    // Each index is checked by itself, since a product in range is not enough: with 9 matches a
    // matchday, match 9 of matchday 0 would silently be the first match of matchday 1.
    if (!m_bDatos || jornada < 0 || jornada >= m_nNumJornadas || indice < 0 || indice >= m_nPorJornada)
        return nullptr;
    return &m_aPartidos[jornada * m_nPorJornada + indice];
}

const CNXDate& CLigaCalendario::FechaJornada(int jornada) const
{
    // A static empty date gives the returned reference something lasting to refer to when the
    // index is out of range.
    static const CNXDate kNinguna;
    if (jornada < 0 || jornada >= m_aFechas.GetNum())
        return kNinguna;
    return m_aFechas[jornada];
}

int CLigaCalendario::JornadaDeFecha(const CNXDate& fecha) const
{
    // Only an exact match counts, so a day between two matchdays answers -1; ProcesarJornada uses
    // this to ignore days without play.
    for (int j = 0; j < m_aFechas.GetNum(); ++j)
        if (m_aFechas[j] == fecha)
            return j;
    return -1;
}

bool CLigaCalendario::TodosJugados() const
{
    if (!m_bDatos)
        return false;
    for (const CPartido& p : m_aPartidos)
        if (!p.m_bJugado)
            return false;
    return true;
}

int32_t CLigaCalendario::ValorProgramacion(int jornada) const
{
    // A third of the season at 75, then 85 up to the last matchday, which is played at 95.
    const int k = jornada;
    // The division drops the remainder: with 34 matchdays the limit is 68 / 3 = 22, so indexes 0
    // to 21 give 75, 22 to 32 give 85 and 33 gives 95.
    if (k < (2 * m_nNumJornadas) / 3)
        return 75;
    if (k < m_nNumJornadas - 1)
        return 85;
    return 95;
}

bool CLigaCalendario::ProcesarJornada(const CNXDate& fecha, bool preparar)
{
    const int k = JornadaDeFecha(fecha);
    if (k < 0 || !m_bDatos)
        return false;
    for (int i = 0; i < m_nPorJornada; ++i) {
        CPartido& p = m_aPartidos[k * m_nPorJornada + i];
        // Matches already played are passed over, so a repeated call for the same date does not
        // play them again.
        if (p.m_bJugado)
            continue;
        if (preparar) {
            // The takings are worked out before Jugar runs, and in the preparing pass alone.
            p.CalcularTaquilla(ValorProgramacion(k), -1, -1, -1);
            CContextoJuego::m_nCambiosDia |= BitsDia();
        } else {
            // Kept counting from 1, so index 0 is stored as 1. It moves on just when the matchday
            // still has a match to play.
            m_nJornadaEnJuego = static_cast<uint32_t>(k + 1);
        }
        p.Jugar(true, preparar, 3);
        p.m_nDato1 = PorteroDorsalLiga(p.m_nLocal);
        p.m_nDato2 = PorteroDorsalLiga(p.m_nVisitante);
    }
    // The preparing pass leaves the standings as they were; the playing pass sorts up to this
    // matchday, even if every match had been played before the call.
    if (!preparar)
        ClasificacionEnJornada(m_aOrden.GetDatos(), k);
    return true;
}

// ---- The awards ----

uint16_t CLigaCalendario::EquipoDelMes(int mes, int ano)
{
    uint16_t candidato = 0;
    int puntosCandidato = 0;
    for (int e = 0; e < m_aEquipos.GetNum(); ++e) {
        const uint16_t equipo = m_aEquipos[e];
        int puntos = 0;
        for (int j = 0; j < m_nNumJornadas; ++j) {
            // Dates belong to matchdays, so a matchday falls wholly inside or outside the month.
            if (m_aFechas[j].GetMonth() != mes || m_aFechas[j].GetYear() != ano)
                continue;
            for (int i = 0; i < m_nPorJornada; ++i) {
                const CPartido& p = m_aPartidos[j * m_nPorJornada + i];
                if (!p.m_bJugado || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
                    continue;
                // Goals are turned to the team's own side before comparing: a 1-2 result gives the
                // visitors propios 2 and ajenos 1, hence 3 points, and the home team 0.
                const int propios = p.m_nLocal == equipo ? p.m_nGolesLocal : p.m_nGolesVisitante;
                const int ajenos = p.m_nLocal == equipo ? p.m_nGolesVisitante : p.m_nGolesLocal;
                puntos += propios > ajenos ? 3 : (propios == ajenos ? 1 : 0);
            }
        }
        // A team without points never becomes a candidate, so a month with no matches played
        // returns 0.
        if (puntos <= 0)
            continue;
        // Equal points go to the team placed higher in the current table, not in the table of that
        // month; asking again later can therefore give another winner.
        if (candidato == 0 || puntos > puntosCandidato ||
            (puntos == puntosCandidato && PosicionActual(equipo) < PosicionActual(candidato))) {
            candidato = equipo;
            puntosCandidato = puntos;
        }
    }
    return candidato;
}

namespace {
// The club's best player of each played match (of the month when mes > 0) whose best player of
// the match is set.
uint16_t LigaCalMejorDelEquipo(CLigaCalendario& liga, uint32_t equipo, int mes, int ano)
{
    CCuentaIds cuenta;
    for (int j = 0; j < liga.NumJornadas(); ++j) {
        const CNXDate& f = liga.FechaJornada(j);
        // With mes at 0 the date test is skipped and the whole season counts, which is how
        // JugadorTemporada uses it.
        if (mes > 0 && (f.GetMonth() != mes || f.GetYear() != ano))
            continue;
        for (int i = 0; i < liga.PartidosPorJornadaLiga(); ++i) {
            const CPartido* p = liga.Partido(j, i);
            if (!p || !p->m_bJugado || !p->m_nMejorJugador)
                continue;
            // The count takes the best player of the club's own side, so he need not be the best
            // player of the match.
            if (p->m_nLocal == equipo)
                cuenta.Sumar(p->m_nMejorLocal);
            else if (p->m_nVisitante == equipo)
                cuenta.Sumar(p->m_nMejorVisitante);
        }
    }
    return cuenta.Mayor();
}
}  // namespace

uint16_t CLigaCalendario::JugadorDelMes(uint32_t equipo, int mes, int ano)
{
    // A month of 0 or less would make the helper count the whole season, so it is stopped here.
    if (mes <= 0)
        return 0;
    return LigaCalMejorDelEquipo(*this, equipo, mes, ano);
}

uint16_t CLigaCalendario::JugadorTemporada(uint32_t equipo)
{
    return LigaCalMejorDelEquipo(*this, equipo, 0, 0);
}

uint16_t CLigaCalendario::MaximoGoleador(int& goles)
{
    return CuentasPartidos::MaximoGoleador(m_aPartidos, goles);
}

int CLigaCalendario::PartidosComoPortero(uint32_t jugador)
{
    if (jugador == 0)
        return 0;
    int n = 0;
    // A match adds one at most, whichever side he kept goal for. The records are not tested for
    // having been played.
    for (const CPartido& p : m_aPartidos)
        if (PorteroLocal(p) == jugador || PorteroVisitante(p) == jugador)
            ++n;
    return n;
}

uint16_t CLigaCalendario::PorteroMenosGoleado(int& goles)
{
    constexpr int kPartidosMinimos = 20;
    CCuentaIds cuenta;
    CuentasPartidos::GolesEncajados(m_aPartidos, cuenta);
    goles = 0;
    if (cuenta.ids.GetNum() == 0)
        return 0;
    // mejor is an index into the parallel lists ids and cuentas, not a player id; -1 means nobody
    // has qualified yet.
    int mejor = -1;
    for (int i = 0; i < cuenta.ids.GetNum(); ++i) {
        if (PartidosComoPortero(cuenta.ids[i]) < kPartidosMinimos)
            continue;
        // The strict comparison keeps the goalkeeper met first when two have conceded the same
        // number.
        if (mejor < 0 || cuenta.cuentas[i] < cuenta.cuentas[mejor])
            mejor = i;
    }
    // Nobody played enough: the first goalkeeper met.
    if (mejor < 0)
        mejor = 0;
    goles = cuenta.cuentas[mejor];
    return cuenta.ids[mejor];
}

// ---- Root answers ----

uint16_t CLigaCalendario::SetNumeroFichero(uint16_t numero)
{
    return MiembrosComunes::CambiarNumeroFichero(m_nNumeroFichero, numero);
}

int CLigaCalendario::GetNumEquipos()
{
    // m_nNumEquipos keeps its value after a release, so the data flag decides whether there are
    // teams to report.
    return m_bDatos ? m_nNumEquipos : 0;
}

uint16_t CLigaCalendario::GetEquipo(int indice)
{
    return GetEquipoFijo(indice);
}

bool CLigaCalendario::EsParticipante(uint32_t equipo)
{
    // Id 0 means no club and is refused before the search, where it could match a slot not yet
    // filled.
    return equipo != 0 && m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

int CLigaCalendario::GetNumGrupos()
{
    return 1;
}

int CLigaCalendario::GetNumEquiposGrupo(int grupo)
{
    // The league is a single group numbered 0; other group numbers are answered as empty.
    return grupo == 0 ? GetNumEquipos() : 0;
}

uint16_t CLigaCalendario::GetEquipoGrupo(int grupo, int indice)
{
    return grupo == 0 ? GetEquipo(indice) : 0;
}

bool CLigaCalendario::EsEquipoDeGrupo(int grupo, uint32_t equipo)
{
    return grupo == 0 && EsParticipante(equipo);
}

uint16_t CLigaCalendario::GetJugadorDelMesEquipo(int, uint32_t equipo, int mes, int ano)
{
    return JugadorDelMes(equipo, mes, ano);
}

int CLigaCalendario::GetNumFechas()
{
    return m_nNumJornadas;
}

const CNXDate* CLigaCalendario::GetFecha(int indice)
{
    if (indice < 0 || indice >= m_aFechas.GetNum())
        return nullptr;
    // The pointer leads into m_aFechas and holds until that list is resized or cleared.
    return &m_aFechas[indice];
}

int CLigaCalendario::GetPosicion(uint32_t equipo)
{
    return PosicionActual(equipo);
}

int CLigaCalendario::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    return PosicionEnJornada(equipo, jornada);
}

CNXDate& CLigaCalendario::GetPrimeraFecha(CNXDate& fecha)
{
    fecha = FechaJornada(0);
    return fecha;
}

int CLigaCalendario::GetPuestoActual(uint32_t equipo)
{
    return PosicionActual(equipo);
}

int CLigaCalendario::GetNumJornadas(int)
{
    return m_nNumJornadas;
}

int CLigaCalendario::GetPosicionGrupo(int grupo, uint32_t equipo)
{
    // Another group answers 0, which is also the leader's position in group 0, so the group number
    // must be right for the answer to mean anything.
    return grupo == 0 ? PosicionActual(equipo) : 0;
}

int CLigaCalendario::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    // A matchday out of range answers 0 here, whereas PosicionEnJornada by itself would answer -1.
    if (grupo != 0 || jornada < 0 || jornada >= m_nNumJornadas)
        return 0;
    return PosicionEnJornada(equipo, jornada);
}

void CLigaCalendario::GetEquiposGrupoLista(int, CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    // This is the order stored by the last matchday played, not a fresh sort.
    lista.Append(m_aOrden.GetDatos(), m_aOrden.GetNum());
}

void CLigaCalendario::GetOrdenEnJornada(int, CListaIdsEquipo& lista, int jornada)
{
    lista.RemoveAll();
    if (!m_bDatos || jornada < 0 || jornada >= m_nNumJornadas)
        return;
    // Sized first because ClasificacionEnJornada writes m_nNumEquipos ids through a bare pointer
    // and cannot grow the list.
    lista.SetSize(m_nNumEquipos);
    ClasificacionEnJornada(lista.GetDatos(), jornada);
}

int CLigaCalendario::GetPuntosEnJornada(int, uint32_t equipo, int jornada)
{
    return ClasificacionHastaJornada(equipo, jornada);
}

void CLigaCalendario::GetPartidosJornada(int, CListaPunterosPartido& lista, int jornada)
{
    lista.RemoveAll();
    if (!m_bDatos || m_nNumJornadas == 0)
        return;
    // The shared helper expects a pointer to the first record of each matchday, so the flat block
    // is presented in that form.
    CLista<CPartido*> jornadas(m_nNumJornadas);
    for (int j = 0; j < m_nNumJornadas; ++j)
        jornadas[j] = &m_aPartidos[j * m_nPorJornada];
    MiembrosComunes::PartidosJornada(lista, jornadas.GetDatos(), m_nNumJornadas, m_nPorJornada, jornada);
}

CNXDate& CLigaCalendario::GetFechaJornada(int, CNXDate& fecha, int jornada)
{
    return MiembrosComunes::FechaJornada(fecha, m_aFechas.GetDatos(), m_aFechas.GetNum(), jornada);
}

int CLigaCalendario::Estadistica(uint32_t equipo, int tipo)
{
    if (!m_bEquiposPuestos || !m_bDatos)
        return 0;
    // A club that is none of the teams of a calendar made from them has no match in it (asked of
    // every group of a league in groups, it is one group's club).
    if (m_bCalendarioDeEquipos && m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) < 0)
        return 0;
    int n = 0;
    for (const CPartido& p : m_aPartidos) {
        if (!p.m_bJugado || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
            continue;
        // The club's side is passed along because the same score reads differently for the home
        // and the away team.
        n += MiembrosComunes::FiguraPorGoles(p, p.m_nLocal == equipo, tipo);
    }
    return n;
}


uint16_t CLigaCalendario::GetEquipoDelMes(int, int mes, int ano)
{
    return EquipoDelMes(mes, ano);
}

uint16_t CLigaCalendario::GetJugadorTemporadaEquipo(int, uint32_t equipo)
{
    return JugadorTemporada(equipo);
}

uint16_t CLigaCalendario::GetMejorGoleador(int, int& cuenta)
{
    return MaximoGoleador(cuenta);
}

uint16_t CLigaCalendario::GetMejorPortero(int, int& valor)
{
    return PorteroMenosGoleado(valor);
}

bool CLigaCalendario::EsLiga(int)
{
    return true;
}

// ---- Record pieces ----

void CLigaCalendario::EscribirPartidosYFechas(CNXOutputStream& f) const
{
    // All matches come first, then all dates, with no counts written between them;
    // LeerPartidosYFechas has to read in the same order.
    for (const CPartido& p : m_aPartidos)
        p.Guardar(f);
    for (const CNXDate& d : m_aFechas)
        d.Escribir(f);
}

void CLigaCalendario::LeerPartidosYFechas(CNXInputStream& f)
{
    // The matches read replace every result: the standings' totals are counted again from them.
    m_Totales.Olvidar();
    CalendarioHechoDeEquipos(false);
    // Reads as many records as the lists now hold, so they must already have the size they had
    // when written, or the stream falls out of step.
    for (CPartido& p : m_aPartidos)
        p.Cargar(f);
    for (CNXDate& d : m_aFechas)
        d.Leer(f);
}

uint16_t CLigaCalendario::LeerNumEquipos(CNXInputStream& f, uint16_t maximo)
{
    uint16_t n = 0;
    // The count is checked before it is returned, so a caller can size its lists from it. Zero,
    // odd numbers and anything over maximo leave by an exception of type int.
    f.ReadOrThrow(n);
    // A count the calendar cannot hold sizes nothing: the record is refused.
    if (n == 0 || (n & 1) || n > maximo)
        throw 1;
    return n;
}
