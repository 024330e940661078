// The English league base: season data, the fixed calendar, weeks and distinct dates, the date's
// league matches and the stored tables, the English standings queries.
#include "competitions/inglaterra/premierbase.h"

#include <cstdint>
#include <new>
#include <vector>

#include "competitions/clasificacion.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/inglaterra/calendariosing.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/partido.h"

namespace {
// Keeps a league season's clubs, matches and dates and answers standings queries from them.
// PonerEquipos sizes the lists, then CopiarCalendarioFijo fills the matches and dates, from which
// the weeks and distinct dates are derived. ProcesarLiga prepares or plays a day's matches and
// refreshes the two stored tables that the quick position lookups read. The other standings
// queries turn a date or week index into a limit date and go through Ordenar, which counts the
// matches before it. m_aPartidos and m_aFechasPartido are parallel: index i is the same match in
// both.
constexpr int kPremierDomingo = 6;
}  // namespace

// The calendar table is kept as a pointer and read again whenever the dates are worked out, so it
// has to outlive this object.
CPremierBase::CPremierBase(const int32_t& id, const CEntradaCalendario* tabla, int numTabla)
    : CCompeticionUnGrupo(id), m_pTabla(tabla), m_nTabla(numTabla)
{
    Reiniciar(0);
}

CPremierBase::~CPremierBase() = default;

// Resets counters and flags and leaves the lists alone; PrepararTemporada resizes those. A -1 in
// m_nNumFechas or m_nNumSemanas means not worked out yet, as distinct from a count of 0.
void CPremierBase::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nNumEquipos = 0;
    m_nNumPartidos = 0;
    m_nNumFechas = -1;
    m_nNumSemanas = -1;
    m_bEquiposPuestos = false;
    m_nCampeon = m_nSubcampeon = 0;
    m_bJugando = false;
}

// ---- Season data ----

bool CPremierBase::TemporadaCerrada()
{
    return LigaJugada();
}

bool CPremierBase::LigaJugada() const
{
    // The last record alone decides, whatever the state of the earlier ones, so the calendar has
    // to end with a match of its closing date. The count test also protects the index when the
    // league is empty.
    return m_nNumPartidos > 0 && m_aPartidos.GetNum() == m_nNumPartidos && m_aPartidos[m_nNumPartidos - 1].m_bJugado;
}

// Sizes the season's lists for m_nNumEquipos, which must be set beforehand, or empties them with
// `liberar`. Fewer than two clubs turns the call into an emptying one, and that still returns true
// when the lists end up empty, so a true result does not prove that there is a season.
bool CPremierBase::PrepararTemporada(bool liberar)
{
    if (!liberar && m_nNumEquipos < 2)
        liberar = true;
    if (liberar) {
        m_nNumSemanas = -1;
        m_nNumEquipos = 0;
        m_nNumPartidos = 0;
    } else {
        // Each club meets each other one home and away: 20 clubs give 20 * 19 = 380 matches.
        m_nNumPartidos = static_cast<int32_t>(m_nNumEquipos) * (m_nNumEquipos - 1);
    }
    m_nNumFechas = -1;
    m_nNumSemanas = -1;
    m_bEquiposPuestos = false;
    for (CLista<uint16_t>* l : {&m_aEquipos, &m_aDesempate, &m_aReservada, &m_aOrdenNombre, &m_aTablaSemanal,
                                &m_aTablaUltima})
        l->SetSize(m_nNumEquipos);
    for (uint16_t& v : m_aReservada)
        v = 0;
    m_aFechasDistintas.RemoveAll();
    m_aFinSemana.RemoveAll();
    // Fresh match records (made new in place, their lists' blocks kept for the season's matches);
    // the dates keep their values where the count stays.
    RehacerPartidos(m_aPartidos, m_nNumPartidos);
    m_aFechasPartido.SetSize(m_nNumPartidos);
    if (liberar)
        return m_nNumEquipos == 0 && m_aPartidos.GetNum() == 0;
    if (m_aEquipos.GetNum() != m_nNumEquipos || m_aDesempate.GetNum() != m_nNumEquipos ||
        m_aReservada.GetNum() != m_nNumEquipos || m_aPartidos.GetNum() != m_nNumPartidos ||
        m_aFechasPartido.GetNum() != m_nNumPartidos) {
        // A list that missed its size empties the whole season, so no half-sized set of lists
        // stays behind. The nested call takes the `liberar` path and returns before this check, so
        // it goes no deeper.
        PrepararTemporada(true);
        return false;
    }
    return true;
}

bool CPremierBase::PonerEquipos(uint16_t n, const uint16_t* ids)
{
    m_nNumEquipos = n;
    // PrepararTemporada has already cleared m_bEquiposPuestos, so a failure here returns false.
    if (!PrepararTemporada(false))
        return m_bEquiposPuestos;
    // The test of `n` is needed although the call above succeeded: with 0 or 1 clubs it succeeds
    // by emptying the lists.
    if (!ids || n < 2 || m_aEquipos.GetNum() != n || m_aDesempate.GetNum() != n) {
        PrepararTemporada(true);
        return false;
    }
    for (int i = 0; i < n; ++i)
        m_aEquipos[i] = ids[i];
    // Filled once here, after the list has its size; Ordenar hands this same list to its tables.
    MiembrosComunes::SortearDesempates(m_aDesempate.GetDatos(), n);
    // The name order: each club inserted after the clubs whose names do not go after its own.
    m_aOrdenNombre.RemoveAll();
    for (int i = 0; i < n; ++i) {
        // Places below `bajo` hold clubs that stay ahead of the new one, places from `alto` on
        // hold clubs that go after it. When the two meet, that is the insertion point, and a club
        // with an equal name lands behind the one already there.
        int bajo = 0, alto = m_aOrdenNombre.GetNum();
        while (bajo < alto) {
            const int medio = (bajo + alto) / 2;
            if (CClasificacion::CompararNombres(m_aOrdenNombre[medio], ids[i]) <= 0)
                bajo = medio + 1;
            else
                alto = medio;
        }
        m_aOrdenNombre.Insert(bajo, ids[i]);
    }
    if (m_aOrdenNombre.GetNum() != n) {
        PrepararTemporada(true);
        return false;
    }
    // Until results are counted both stored tables show the clubs in entry order, so the position
    // lookups have an answer from the start.
    m_aTablaSemanal.Copiar(m_aEquipos);
    m_aTablaUltima.Copiar(m_aEquipos);
    m_bEquiposPuestos = true;
    return true;
}

// Needs the clubs in place and a table of exactly n * (n - 1) entries, otherwise nothing is
// changed. Table entry i becomes record i and, through FechasDeTemporada, date i. The club ids
// come from the table and are not compared with m_aEquipos.
bool CPremierBase::CopiarCalendarioFijo()
{
    if (!m_bEquiposPuestos || !m_pTabla || m_nTabla != m_nNumPartidos)
        return false;
    for (int i = 0; i < m_nNumPartidos; ++i) {
        CPartido& p = m_aPartidos[i];
        p.m_nLocal = m_pTabla[i].m_nLocal;
        p.m_nVisitante = m_pTabla[i].m_nVisitante;
        p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
    }
    FechasDeTemporada();
    return true;
}

void CPremierBase::FechasDeTemporada()
{
    if (m_pTabla && m_nTabla == m_nNumPartidos) {
        for (int i = 0; i < m_nNumPartidos; ++i)
            m_aFechasPartido[i] = FechaDeTemporada(m_pTabla[i].m_Fecha);
        // A late change that has already passed the opening days moves the whole calendar on by
        // whole weeks: matches dated before the change would never be played.
        AjustarSolapeTemporada(m_aFechasPartido.GetDatos(), m_nNumPartidos);
    }
    // The distinct dates are only marked stale and rebuilt by the next GetNumFechasLiga. The weeks
    // are rebuilt at once, because their const readers cannot do it on demand.
    m_nNumFechas = -1;
    CalcularSemanas();
}

void CPremierBase::CalcularSemanas()
{
    m_aFinSemana.RemoveAll();
    m_nNumSemanas = -1;
    if (m_aFechasPartido.GetNum() == 0)
        return;
    CNXDate lo = m_aFechasPartido[0], hi = m_aFechasPartido[0];
    for (const CNXDate& f : m_aFechasPartido) {
        // One invalid date leaves the league without weeks: the list stays empty and the count -1.
        if (!f.EsValida())
            return;
        if (f < lo)
            lo = f;
        if (hi < f)
            hi = f;
    }
    // Week ends are Sundays and exclusive. With Sundays on days 4, 11, 18, 25 and 32, a first
    // match on Saturday 10 and a last one on Sunday 25, `lo` becomes 4 and `hi` 32, which gives
    // the ends 11, 18, 25 and 32.
    while (lo.DiaSemana() != kPremierDomingo)
        lo.SumarDias(-1);
    // Without this extra day a last match on a Sunday would fall on the final week's end, and the
    // tables by week would leave it out.
    hi.SumarDias(1);
    while (hi.DiaSemana() != kPremierDomingo)
        hi.SumarDias(1);
    for (CNXDate fin = lo; fin < hi;) {
        fin.SumarDias(7);
        m_aFinSemana.Anadir(fin);
    }
    m_nNumSemanas = m_aFinSemana.GetNum();
}

// ---- Weeks and dates ----

CNXDate CPremierBase::GetFinSemana(int i) const
{
    return i >= 0 && i < m_aFinSemana.GetNum() ? m_aFinSemana[i] : CNXDate();
}

// Picks the first week whose end lies after the date, so a Sunday opens a new week: with ends 11
// and 18, day 10 is week 0 and day 11 week 1. Dates before the season give 0, later ones the last
// week, and without weeks the result is -1.
int CPremierBase::SemanaDeFecha(const CNXDate& fecha) const
{
    const int n = m_aFinSemana.GetNum();
    for (int i = 0; i < n; ++i)
        if (fecha < m_aFinSemana[i])
            return i;
    return n - 1;
}

int CPremierBase::UltimaSemanaCompleta() const
{
    // The first unplayed match in record order decides. If it lies in week 5 the answer is 4; in
    // week 0 it is -1, no week complete.
    for (int i = 0; i < m_nNumPartidos; ++i)
        if (!m_aPartidos[i].m_bJugado)
            return SemanaDeFecha(m_aFechasPartido[i]) - 1;
    return GetNumSemanas() - 1;
}

// Builds the sorted list of distinct dates on first use and keeps it until m_nNumFechas goes back
// to -1. Dates 10, 11 and 10 again give the list 10, 11 and the count 2. Code that changes
// m_aFechasPartido has to reset the counter, or the old list stays in use.
int CPremierBase::GetNumFechasLiga()
{
    if (m_nNumFechas == -1) {
        m_aFechasDistintas.RemoveAll();
        for (const CNXDate& f : m_aFechasPartido) {
            int bajo = 0, alto = m_aFechasDistintas.GetNum();
            while (bajo < alto) {
                const int medio = (bajo + alto) / 2;
                if (m_aFechasDistintas[medio] < f)
                    bajo = medio + 1;
                else
                    alto = medio;
            }
            if (bajo < m_aFechasDistintas.GetNum() && m_aFechasDistintas[bajo] == f)
                continue;
            m_aFechasDistintas.Insert(bajo, f);
        }
        m_nNumFechas = m_aFechasDistintas.GetNum();
    }
    return m_nNumFechas;
}

CNXDate CPremierBase::GetFechaLiga(int i)
{
    const int n = GetNumFechasLiga();
    if (n == 0)
        return CNXDate();
    // An index outside the range is moved to the nearest date instead of being refused.
    i = i < 0 ? 0 : (i >= n ? n - 1 : i);
    return m_aFechasDistintas[i];
}

// Gives the last match date on or before `fecha`. The result is also 0 for a day before the first
// date and for a league without dates, so 0 alone does not show that a date was reached.
int CPremierBase::IndiceFecha(const CNXDate& fecha)
{
    const int n = GetNumFechasLiga();
    int indice = 0;
    for (int i = 0; i < n; ++i)
        if (!(fecha < m_aFechasDistintas[i]))
            indice = i;
    return indice;
}

int CPremierBase::UltimaFechaJugada()
{
    // This call comes first because it fills m_aFechasDistintas, which the inner loop reads.
    const int n = GetNumFechasLiga();
    for (int i = 0; i < m_nNumPartidos; ++i)
        if (!m_aPartidos[i].m_bJugado) {
            // A date with a match still to play does not count as played. With dates 10, 11 and 17
            // and the first unplayed match on 17, k is 2 and the result 1.
            for (int k = 0; k < n; ++k)
                if (m_aFechasDistintas[k] == m_aFechasPartido[i])
                    return k - 1;
            return -1;
        }
    return n - 1;
}

// ---- The date's league matches ----

int32_t CPremierBase::Importancia(int semana, int numSemanas)
{
    // Multiplying before dividing keeps the fraction until the end. With 38 weeks the limit is 76
    // / 3 = 25, so weeks 0 to 24 give 75, weeks 25 to 36 give 85 and week 37 gives 95.
    if (semana < 2 * numSemanas / 3)
        return 75;
    return semana < numSemanas - 1 ? 85 : 95;
}

// Handles the league matches of one day in either pass and returns whether there were unplayed
// ones. The play pass also refreshes the stored tables, which has to wait until the day's matches
// are done.
bool CPremierBase::ProcesarLiga(const CNXDate& fecha, bool preparar)
{
    bool alguno = false;
    // The matches each club has played (GetPartidosJugados), counted by id over the records once for
    // the day at its first fixture and brought forward as the day's fixtures are played, rather
    // than counted over every record again for each fixture. The ids counted are those from the
    // lowest entrant's to the highest's; a side outside them is counted by itself.
    std::vector<int> jugados;
    uint32_t idMinimo = 0;
    bool contados = false;
    auto cuenta = [&](uint32_t equipo) -> int* {
        // The subtraction is unsigned, so an id below idMinimo wraps to a huge value and one
        // comparison covers both ends. While `jugados` is empty the answer is null for any club.
        const uint32_t d = equipo - idMinimo;
        return equipo != 0 && d < jugados.size() ? &jugados[d] : nullptr;
    };
    auto anotarJugado = [&](const CPartido& q) {
        if (int* c = cuenta(q.m_nLocal))
            ++*c;
        // A record with the same club on both sides counts once for it.
        if (q.m_nVisitante != q.m_nLocal)
            if (int* c = cuenta(q.m_nVisitante))
                ++*c;
    };
    // The day's fixtures in order, searched for again from the one after each.
    for (int i = SiguienteEnFecha(fecha, 0); i >= 0 && i < m_nNumPartidos; i = SiguienteEnFecha(fecha, i + 1)) {
        CPartido& p = m_aPartidos[i];
        if (p.m_bJugado)
            continue;
        alguno = true;
        if (preparar) {
            p.CalcularTaquilla(Importancia(SemanaDeFecha(fecha), GetNumSemanas()), -1, -1, -1);
            CContextoJuego::m_nCambiosDia |= 0x50;
        } else {
            m_bJugando = true;
            if (!contados) {
                contados = true;
                uint32_t idMaximo = 0;
                // Starting from the largest value leaves idMaximo below idMinimo when no entrant
                // has an id, and the count is then skipped.
                idMinimo = UINT32_MAX;
                for (uint16_t e : m_aEquipos)
                    if (e != 0) {
                        idMinimo = e < idMinimo ? e : idMinimo;
                        idMaximo = e > idMaximo ? e : idMaximo;
                    }
                // Keeps the counting array under 4097 entries. With a wider span it stays empty
                // and each fixture falls back to GetPartidosJugados.
                if (idMaximo >= idMinimo && idMaximo - idMinimo < 4096) {
                    jugados.assign(idMaximo - idMinimo + 1, 0);
                    for (const CPartido& q : m_aPartidos)
                        if (q.m_bJugado)
                            anotarJugado(q);
                }
            }
            const int* c = cuenta(p.m_nLocal);
            // The round is the home club's played matches plus one: after 11 matches it is 12. It
            // is set before Jugar, so it is in place while the match runs.
            m_nJornadaActual = (c ? *c : GetPartidosJugados(p.m_nLocal)) + 1;
        }
        p.m_nSuplentes = 5;
        p.Jugar(true, preparar, 3);
        // Counted only once Jugar has marked the match as played, so the club's next fixture in
        // this loop sees it.
        if (!preparar && p.m_bJugado)
            anotarJugado(p);
        p.m_nDato1 = PorteroDorsalLiga(p.m_nLocal);
        p.m_nDato2 = PorteroDorsalLiga(p.m_nVisitante);
        if (!preparar)
            m_bJugando = false;
    }
    if (!preparar) {
        // Done on a Sunday even without matches that day. If Sunday 11 is played out and the next
        // match is on 17, the last complete week is 0 with end 11, so that Sunday's own results
        // wait for the following week's table.
        if (fecha.DiaSemana() == kPremierDomingo) {
            const int semana = UltimaSemanaCompleta();
            if (semana >= 0 && m_aTablaSemanal.GetNum() == m_nNumEquipos)
                ClasificacionEnSemana(m_aTablaSemanal.GetDatos(), semana);
        }
        if (alguno) {
            const int indice = UltimaFechaJugada();
            // The index is the last date played in full, so while a match of today is pending the
            // stored table stops at an earlier date.
            if (indice >= 0 && m_aTablaUltima.GetNum() == m_nNumEquipos)
                ClasificacionEnFecha(m_aTablaUltima.GetDatos(), indice);
        }
    }
    return alguno;
}

// ---- Standings ----

bool CPremierBase::Ordenar(uint16_t* salida, const CNXDate* limite, bool todos, CClasificacion** pTabla)
{
    // Sorts the clubs by the chosen matches into `salida`, which may be null or else needs room
    // for m_nNumEquipos ids. With `pTabla` the caller receives the table and has to delete it; on
    // a false result *pTabla is left untouched.
    const int n = m_nNumEquipos;
    if (n < 2 || m_aEquipos.GetNum() != n || m_aDesempate.GetNum() != n)
        return false;
    // Entry order is written first, so with no match taken `salida` still holds a complete list of
    // clubs.
    if (salida)
        for (int i = 0; i < n; ++i)
            salida[i] = m_aEquipos[i];
    auto tomado = [&](int i) {
        return todos || (m_aPartidos[i].m_bJugado && limite && m_aFechasPartido[i] < *limite);
    };
    // A sort alone reads the running totals, brought up to date over the records where they lie,
    // and gives its table no list of them; a table handed out gets the list as well.
    if (!pTabla && m_nNumPartidos <= m_aPartidos.GetNum() && m_nNumPartidos <= m_aFechasPartido.GetNum()) {
        CClasificacionIng tabla(static_cast<uint16_t>(n), 0);
        if (m_Totales.ActualizarRegistros(m_aEquipos.GetDatos(), n, m_aPartidos.GetDatos(), m_nNumPartidos,
                                          tabla.m_anPuntos, tomado)) {
            if (m_Totales.NumRegistros() > 0 && salida) {
                tabla.SetDatos(m_aEquipos.GetDatos(), m_aDesempate.GetDatos(), nullptr);
                tabla.UsarTotalesCorrientes(&m_Totales);
                tabla.Ordenar(salida);
            }
            // Reached with a null `salida` too; when ActualizarRegistros returns false the code
            // goes on to the full route below.
            return true;
        }
    }
    // Counted first, so that the list is sized once.
    int tomados = 0;
    for (int i = 0; i < m_nNumPartidos; ++i)
        tomados += tomado(i);
    CLista<CPartido*> partidos(tomados);
    // Every record in its place for the running totals, the ones not taken as none.
    CLista<CPartido*> registros(m_nNumPartidos);
    // `registros` keeps match i at index i with null for those left out, while `partidos` is
    // packed. If matches 0 and 2 of three are taken, they hold {0, null, 2} and {0, 2}.
    for (int i = 0, k = 0; i < m_nNumPartidos; ++i) {
        registros[i] = tomado(i) ? &m_aPartidos[i] : nullptr;
        if (registros[i])
            partidos[k++] = registros[i];
    }
    if (partidos.GetNum() == 0 && !pTabla)
        return true;
    auto* tabla = new (std::nothrow) CClasificacionIng(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.GetNum()));
    if (!tabla)
        return false;
    tabla->SetDatos(m_aEquipos.GetDatos(), m_aDesempate.GetDatos(), partidos.GetDatos());
    // The table handed out reads them until the league's next sort.
    if (m_Totales.Actualizar(m_aEquipos.GetDatos(), n, registros.GetDatos(), registros.GetNum(), tabla->m_anPuntos))
        tabla->UsarTotalesCorrientes(&m_Totales);
    if (salida && partidos.GetNum() > 0)
        tabla->Ordenar(salida);
    if (pTabla)
        *pTabla = tabla;
    else
        delete tabla;
    return true;
}

// The date itself is excluded: matches played on `fecha` do not count.
bool CPremierBase::ClasificacionHastaFecha(uint16_t* salida, const CNXDate& fecha)
{
    return Ordenar(salida, &fecha, false);
}

bool CPremierBase::ClasificacionEnFecha(uint16_t* salida, int i)
{
    const int ultima = UltimaFechaJugada();
    if (i > ultima)
        i = ultima;
    if (i < 0) {
        if (salida)
            for (int k = 0; k < m_aEquipos.GetNum(); ++k)
                salida[k] = m_aEquipos[k];
        return true;
    }
    CNXDate limite = GetFechaLiga(i);
    // The limit is exclusive, so one day is added to bring in the matches of the chosen date
    // itself.
    limite.SumarDias(1);
    return Ordenar(salida, &limite, false);
}

// Returns the week really used, after lowering `i` to the last complete one; a null `salida` asks
// for that number alone. A result below 0 means no week is complete, and `salida` then holds entry
// order.
int CPremierBase::ClasificacionEnSemana(uint16_t* salida, int i)
{
    const int ultima = UltimaSemanaCompleta();
    if (i > ultima)
        i = ultima;
    if (!salida)
        return i;
    if (i < 0) {
        for (int k = 0; k < m_aEquipos.GetNum(); ++k)
            salida[k] = m_aEquipos[k];
        return i;
    }
    const CNXDate limite = GetFinSemana(i);
    Ordenar(salida, &limite, false);
    return i;
}

bool CPremierBase::TablaFinal(CLista<uint16_t>& orden)
{
    orden.SetSize(m_nNumEquipos);
    if (orden.GetNum() != m_nNumEquipos || m_nNumEquipos < 2 || m_aEquipos.GetNum() != m_nNumEquipos)
        return false;
    // Takes the whole calendar without a date limit, so it gives the final order only once the
    // league has been played.
    const std::unique_ptr<CClasificacion> tabla = Tabla(orden.GetDatos(), nullptr, true);
    return tabla && tabla->GetNumEquipos() == m_nNumEquipos;
}

// Hands ownership of the table to the caller. Read what is needed from it before the next
// standings query, because that query updates the totals the table may be using.
std::unique_ptr<CClasificacion> CPremierBase::Tabla(uint16_t* salida, const CNXDate* limite, bool todos)
{
    CClasificacion* tabla = nullptr;
    if (!Ordenar(salida, limite, todos, &tabla))
        return nullptr;
    return std::unique_ptr<CClasificacion>(tabla);
}

// Builds a whole table for one club's points, so use a single table when many clubs are needed, as
// PuntosActuales does. A failed table also gives 0.
int CPremierBase::PuntosHasta(uint32_t equipo, const CNXDate& limite)
{
    const std::unique_ptr<CClasificacion> tabla = Tabla(nullptr, &limite, false);
    return tabla ? tabla->Puntos(equipo) : 0;
}

// Clamps to the range first and to the last played index second. With n = 38 and ultima = 12, -3
// gives 0 and 50 gives 37, then 12; an ultima of -1 gives -1.
int CPremierBase::IndiceJugado(int i, int n, int ultima)
{
    i = i < 0 ? 0 : (i >= n ? n - 1 : i);
    if (i > ultima)
        i = ultima;
    return i < 0 ? -1 : i;
}

namespace {
// Positions count from 0, and -1 means the club is not in the table.
int PremierPosicionEn(const CLista<uint16_t>& tabla, uint32_t equipo)
{
    for (int i = 0; i < tabla.GetNum(); ++i)
        if (tabla[i] == equipo)
            return i;
    return -1;
}
}  // namespace

// Reads the table stored by the last play pass and sorts nothing.
int CPremierBase::PosicionActual(uint32_t equipo) const
{
    return PremierPosicionEn(m_aTablaUltima, equipo);
}

// Follows the weekly table, so it can lag behind PosicionActual within a week.
int CPremierBase::PosicionSemanal(uint32_t equipo) const
{
    return PremierPosicionEn(m_aTablaSemanal, equipo);
}

int CPremierBase::PosicionEnFecha(uint32_t equipo, int i)
{
    if (!EsParticipante(equipo) || i < 0 || i >= GetNumSemanas())
        return -1;
    const int n = GetNumFechasLiga();
    if (i > n - 1)
        i = n - 1;
    // Sorted into a local list, so the stored tables keep their order.
    CLista<uint16_t> orden(m_nNumEquipos);
    ClasificacionEnFecha(orden.GetDatos(), i);
    return PremierPosicionEn(orden, equipo);
}

int CPremierBase::PosicionEnSemana(uint32_t equipo, int i)
{
    // A week outside the season gives -1, but one inside it that is not complete yet gives the
    // position of the last complete week.
    if (!EsParticipante(equipo) || i < 0 || i >= GetNumSemanas())
        return -1;
    CLista<uint16_t> orden(m_nNumEquipos);
    ClasificacionEnSemana(orden.GetDatos(), i);
    return PremierPosicionEn(orden, equipo);
}

// The points come out in the order of m_aOrdenNombre, not in table order. They are zeroed first,
// so the early returns leave a full list of zeros.
void CPremierBase::PuntosActuales(CLista<int>& puntos)
{
    puntos.SetSize(m_aOrdenNombre.GetNum());
    for (int& p : puntos)
        p = 0;
    const int semana = UltimaSemanaCompleta();
    if (semana < 0)
        return;
    const CNXDate limite = GetFinSemana(semana);
    const std::unique_ptr<CClasificacion> tabla = Tabla(nullptr, &limite, false);
    if (!tabla)
        return;
    for (int i = 0; i < puntos.GetNum(); ++i)
        puntos[i] = tabla->Puntos(m_aOrdenNombre[i]);
}

int CPremierBase::PuntosEnFecha(uint32_t equipo, int i)
{
    if (!EsParticipante(equipo))
        return 0;
    const int n = GetNumFechasLiga();
    // A negative index is moved to the first date here, where PosicionEnFecha answers -1. The
    // result is below 0 when no date has been played in full.
    const int jugada = IndiceJugado(i, n, UltimaFechaJugada());
    if (jugada < 0)
        return 0;
    CNXDate limite = GetFechaLiga(jugada);
    limite.SumarDias(1);
    return PuntosHasta(equipo, limite);
}

int CPremierBase::PuntosEnSemana(uint32_t equipo, int i)
{
    if (!EsParticipante(equipo) || GetNumSemanas() == 0)
        return 0;
    const int w = GetNumSemanas();
    const int semana = IndiceJugado(i, w, UltimaSemanaCompleta());
    if (semana < 0)
        return 0;
    // The plain end of the week: every played match dated before it counts.
    return PuntosHasta(equipo, GetFinSemana(semana));
}
