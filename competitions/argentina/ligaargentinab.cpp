// The Argentine second division: its two groups, their calendars and standings, the
// points-per-match table, playing a date, the season end and change, the saved record and the
// update file.
#include "competitions/argentina/ligaargentinab.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/clasificacion.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/idscompeticion.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/lectorbinario.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {
// Two groups, each with its own clubs, calendar, dates and order, run side by side as one
// competition. Set-up has a fixed order: the clubs size the groups, the matchday dates are filled
// in, and the calendar is then generated and the dates copied into its matches. Each processed
// date plays the matchdays that fall on it, sorts those groups again and checks whether the season
// is over. The promoted clubs are handed in through SetAscendidos, and the two group results are
// copied from them. The season change starts again from the clubs the groups hold at that moment,
// and the saved record uses one field list for reading and writing.
constexpr uint16_t kLigaArgBMaxEquipos = 64;  // a record with a bigger group is refused
}  // namespace

// ---- Fixed data ----

const uint16_t CLigaArgentinaB::kParejasI[8][2] = {
    {9016, 9024}, {9031, 9032}, {9033, 9036}, {9039, 9047}, {9048, 9052}, {9053, 9054}, {9055, 9059}, {9060, 9061},
};
// Reiniciar lays the pairs end to end, pair i in places 2i and 2i + 1. The order of this table is
// therefore the order in which the calendar generator receives the clubs.
const uint16_t CLigaArgentinaB::kParejasII[9][2] = {
    {9008, 9015}, {9017, 9018}, {9021, 9022}, {9023, 9025}, {9028, 9034},
    {9035, 9037}, {9043, 9044}, {9051, 9056}, {9057, 9058},
};
// Thirty dates fit 16 clubs meeting twice, 2 * 15 matchdays; the second group's 18 clubs need 2 *
// 17 = 34. The counts 30 and 34 are written out again in Reiniciar, CambioTemporada, GetFecha and
// GetNumFechas and must change together with the tables.
const CNXDate CLigaArgentinaB::kFechasI[30] = {
    {14, 8, 2000},  {21, 8, 2000},  {28, 8, 2000},  {8, 9, 2000},   {11, 9, 2000},  {18, 9, 2000},
    {25, 9, 2000},  {2, 10, 2000},  {9, 10, 2000},  {16, 10, 2000}, {30, 10, 2000}, {6, 11, 2000},
    {13, 11, 2000}, {20, 11, 2000}, {27, 11, 2000}, {4, 12, 2000},  {11, 12, 2000}, {19, 12, 2000},
    {13, 2, 2001},  {20, 2, 2001},  {27, 2, 2001},  {6, 3, 2001},   {13, 3, 2001},  {20, 3, 2001},
    {27, 3, 2001},  {3, 4, 2001},   {10, 4, 2001},  {17, 4, 2001},  {24, 4, 2001},  {8, 5, 2001},
};
// Matchdays 14 to 18 are not in date order: each is played on its own date.
const CNXDate CLigaArgentinaB::kFechasII[34] = {
    {14, 8, 2000},  {28, 8, 2000},  {11, 9, 2000},  {18, 9, 2000},  {25, 9, 2000},  {2, 10, 2000},
    {9, 10, 2000},  {16, 10, 2000}, {30, 10, 2000}, {5, 11, 2000},  {12, 11, 2000}, {19, 11, 2000},
    {26, 11, 2000}, {4, 12, 2000},  {11, 12, 2000}, {28, 11, 2000}, {1, 12, 2000},  {5, 12, 2000},
    {12, 12, 2000}, {19, 12, 2000}, {30, 1, 2001},  {6, 2, 2001},   {13, 2, 2001},  {20, 2, 2001},
    {27, 2, 2001},  {6, 3, 2001},   {13, 3, 2001},  {20, 3, 2001},  {27, 3, 2001},  {3, 4, 2001},
    {10, 4, 2001},  {17, 4, 2001},  {24, 4, 2001},  {8, 5, 2001},
};

// ---- Group ----

CGrupoArgentinaB::CGrupoArgentinaB() : CLigaBase(CLigaArgentinaB::kId) {}

// The matchday list is the master copy and each match holds a copy of its date. After changing the
// list or loading a record this has to run, or the matches keep their old dates.
void CGrupoArgentinaB::SincronizarFechas()
{
    for (int i = 0; i < m_nNumJornadas && i < m_aFechasJornada.GetNum(); ++i)
        for (int j = 0; j < m_nPorJornada; ++j)
            if (CNXDate* d = FechaPartido(i, j))
                *d = m_aFechasJornada[i];
}

// Needs an exact date and gives the first matchday that has it, or -1 on a day without matches.
// JornadaDeFecha, by contrast, also answers for the days in between.
int CGrupoArgentinaB::JornadaEnFecha(const CNXDate& fecha) const
{
    for (int i = 0; i < m_aFechasJornada.GetNum(); ++i)
        if (m_aFechasJornada[i] == fecha)
            return i;
    return -1;
}

// ---- Set-up ----

CLigaArgentinaB::CLigaArgentinaB() : CConReglasArgentina(kId)
{
    Reiniciar(0);
}

CLigaArgentinaB::~CLigaArgentinaB() = default;

// Puts the league back to its built-in clubs and dates. Old groups, results and promoted ids are
// dropped.
void CLigaArgentinaB::Reiniciar(uint16_t numeroFichero)
{
    LiberarDatos(true);
    std::memset(m_anAscendidos, 0, sizeof m_anAscendidos);
    m_nReservado = 0;
    m_nArchivo = numeroFichero;
    uint16_t a[kEquiposGrupoI], b[kEquiposGrupoII];
    // Pair 1, for instance, fills a[2] with 9031 and a[3] with 9032.
    for (int i = 0; i < 8; ++i) {
        a[2 * i] = kParejasI[i][0];
        a[2 * i + 1] = kParejasI[i][1];
    }
    for (int i = 0; i < 9; ++i) {
        b[2 * i] = kParejasII[i][0];
        b[2 * i + 1] = kParejasII[i][1];
    }
    // The dates can only be written after this call, which empties and sizes the date lists. If it
    // refuses, the league stays unprepared.
    if (!PrepararGrupos(kEquiposGrupoI, kEquiposGrupoII, a, b))
        return;
    for (int i = 0; i < 30; ++i)
        m_apGrupos[0]->m_aFechasJornada[i] = kFechasI[i];
    for (int i = 0; i < 34; ++i)
        m_apGrupos[1]->m_aFechasJornada[i] = kFechasII[i];
    // Comes last because it copies the dates set above into the matches.
    GenerarCalendarios();
}

// With true both groups are destroyed and their pointers stay null; with false they are replaced
// by new, empty ones. Either way the league is unprepared until PrepararGrupos succeeds, and
// pointers into the old groups' matches are no longer valid.
bool CLigaArgentinaB::LiberarDatos(bool liberar)
{
    m_bPreparada = false;
    for (auto& g : m_apGrupos)
        g.reset();
    if (liberar)
        return true;
    for (auto& g : m_apGrupos)
        g = std::make_unique<CGrupoArgentinaB>();
    return true;
}

bool CLigaArgentinaB::PrepararGrupos(int a, int b, const uint16_t* equiposA, const uint16_t* equiposB)
{
    // Both counts must be even because every club plays on every matchday, without a bye.
    if (a <= 0 || a % 2 != 0 || b <= 0 || b % 2 != 0 || !equiposA || !equiposB)
        return false;
    if (!m_apGrupos[0] || !m_apGrupos[1])
        LiberarDatos(false);
    const int cuentas[kGrupos] = {a, b};
    const uint16_t* listas[kGrupos] = {equiposA, equiposB};
    for (int g = 0; g < kGrupos; ++g) {
        CGrupoArgentinaB& grupo = *m_apGrupos[g];
        if (!grupo.PonerEquipos(cuentas[g], listas[g]))
            return false;
        // Emptying before sizing makes sure that no date of an earlier season survives in the new
        // list.
        grupo.m_aFechasJornada.RemoveAll();
        grupo.m_aFechasJornada.SetSize(grupo.m_nNumJornadas);
        grupo.m_nResultado = 0;
    }
    m_bPreparada = true;
    return true;
}

// Needs the groups from PrepararGrupos, with their dates already filled in, and stops at the first
// group whose calendar cannot be generated.
bool CLigaArgentinaB::GenerarCalendarios()
{
    if (!m_bPreparada)
        return false;
    for (auto& g : m_apGrupos) {
        CGrupoArgentinaB& grupo = *g;
        const int n = grupo.m_nNumEquipos;
        // Until a matchday is played, the order is the plain team list, so position queries
        // already find every club.
        grupo.m_aOrden = grupo.m_aEquipos;
        // The generator gets one pointer per matchday, to its first match, so the matches of a
        // matchday must lie next to each other in the group's list.
        CLista<CPartido*> jornadas(grupo.m_nNumJornadas);
        for (int i = 0; i < grupo.m_nNumJornadas; ++i)
            jornadas[i] = grupo.Partido(i, 0);
        if (!GenerarCalendario(static_cast<uint16_t>(n), grupo.m_aEquipos.GetDatos(), jornadas.GetDatos(), nullptr, false))
            return false;
        grupo.SincronizarFechas();
    }
    return true;
}

// ---- Groups ----

int CLigaArgentinaB::GrupoDeEquipo(uint32_t equipo)
{
    for (int g = 0; g < kGrupos; ++g)
        if (m_apGrupos[g] && m_apGrupos[g]->m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0)
            return g;
    return -1;
}

// Sorts a group on its played matches from matchday 0 up to and including jornada. On a bad group
// or matchday the list is left untouched, so callers that pass an empty one read the failure as
// size 0 or as a search that finds nothing.
void CLigaArgentinaB::ClasificacionGrupo(CListaIdsEquipo& orden, int jornada, int grupo)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    if (!g || jornada < 0 || jornada >= g->m_nNumJornadas || g->m_aPartidos.GetNum() == 0)
        return;
    // Counted first, so that the list is sized once.
    int jugados = 0;
    for (int i = 0; i <= jornada; ++i)
        for (int j = 0; j < g->m_nPorJornada; ++j)
            jugados += g->Partido(i, j)->m_bJugado != 0;
    // The second walk uses the same test as the count above, so k ends exactly at the size of this
    // list.
    CLista<CPartido*> partidos(jugados);
    for (int i = 0, k = 0; i <= jornada; ++i)
        for (int j = 0; j < g->m_nPorJornada; ++j)
            if (g->Partido(i, j)->m_bJugado)
                partidos[k++] = g->Partido(i, j);
    const int n = g->m_nNumEquipos;
    // With no match played there is nothing to sort, and the clubs come out in team-list order.
    if (partidos.GetNum() == 0) {
        orden = g->m_aEquipos;
        return;
    }
    CClasificacionEsp c(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.GetNum()));
    c.SetDatos(g->m_aEquipos.GetDatos(), g->m_aAzar.GetDatos(), partidos.GetDatos());
    g->UsarTotales(c, partidos);
    orden.SetSize(n);
    c.Ordenar(orden.GetDatos());
}

CNXDate CLigaArgentinaB::GetFechaGrupo(int grupo, int jornada)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    if (!g || jornada < 0 || jornada >= g->m_aFechasJornada.GetNum())
        return CNXDate();
    return g->m_aFechasJornada[jornada];
}

int CLigaArgentinaB::UltimaJornadaJugada(int grupo)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->GetPrimeraJornadaPendiente() : -1;
}

int CLigaArgentinaB::JornadaDeFecha(int grupo, const CNXDate& fecha)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    if (!g)
        return -1;
    // The matchday in progress on a date: the one before the first matchday dated later (-1 before
    // the first). On and after the last matchday's date that is the last matchday: the season's
    // last day is still its last matchday, and what counts the matchdays played must not fall back
    // to none.
    const int n = g->m_aFechasJornada.GetNum();
    // With the built-in dates of the first group, 25 August 2000 is past index 1 (21 August) and
    // before index 2 (28 August), so the answer is 1. The first later date in list order decides,
    // even where the dates are not ascending.
    for (int i = 0; i < n; ++i)
        if (fecha < g->m_aFechasJornada[i])
            return i - 1;
    return n - 1;
}

// Counts three points for a win and one for a draw over matchdays 0 to jornada. A negative
// matchday gives 0, and one past the end counts the whole season.
int CLigaArgentinaB::PuntosEnGrupo(int grupo, uint32_t equipo, int jornada)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    if (!g)
        return 0;
    int puntos = 0;
    for (int i = 0; i <= jornada && i < g->m_nNumJornadas; ++i)
        for (int j = 0; j < g->m_nPorJornada; ++j) {
            const CPartido& p = *g->Partido(i, j);
            if (!p.m_bJugado || !JuegaPartidoLiga(p, equipo))
                continue;
            const int propios = p.m_nLocal == equipo ? p.m_nGolesLocal : p.m_nGolesVisitante;
            const int ajenos = p.m_nLocal == equipo ? p.m_nGolesVisitante : p.m_nGolesLocal;
            puntos += propios > ajenos ? 3 : (propios == ajenos ? 1 : 0);
        }
    return puntos;
}

namespace {
// Each club's first place in a group's list (as the list's search finds it), by a table over the
// ids' span when they lie close together, else by a search of the ids sorted with their places.
class CPrimerLugar {
public:
    // Only a reference to the list is kept, so the list must outlive this object and must not
    // change while it is in use.
    explicit CPrimerLugar(const CListaIdsEquipo& clubes) : m_clubes(clubes)
    {
        const int n = clubes.GetNum();
        if (n <= 0 || n > 0xFFFF)
            return;  // none, or more places than 16 bits hold: the list's own search
        uint16_t minimo = clubes[0], maximo = clubes[0];
        for (int k = 1; k < n; ++k) {
            minimo = std::min(minimo, clubes[k]);
            maximo = std::max(maximo, clubes[k]);
        }
        const size_t span = static_cast<size_t>(maximo - minimo) + 1;
        // The table may take up to 8 entries per club plus 64. The built-in second group has 18
        // clubs with ids 9008 to 9058, a span of 51 against a limit of 208, and uses the table.
        // Swapping in a club with id 100 would stretch the span to 8959 and choose the sorted
        // list.
        if (span <= 8 * static_cast<size_t>(n) + 64) {
            m_anPorId.assign(span, -1);
            m_nMinimo = minimo;
            // Walking backwards lets the earliest place overwrite later ones when an id is
            // repeated. Ids not in the list keep -1.
            for (int k = n - 1; k >= 0; --k)
                m_anPorId[static_cast<size_t>(clubes[k] - minimo)] = k;
        } else {
            // The place fits the low 16 bits because n was limited above. Sorting these numbers
            // orders them by id and then by place.
            for (int k = 0; k < n; ++k)
                m_anOrdenados.push_back(static_cast<uint32_t>(clubes[k]) << 16 | static_cast<uint32_t>(k));
            std::sort(m_anOrdenados.begin(), m_anOrdenados.end());
        }
        m_bHecho = true;
    }
    int Lugar(uint16_t equipo) const
    {
        if (!m_bHecho)
            return m_clubes.Buscar(equipo);
        if (!m_anPorId.empty()) {
            // For an id below the minimum the 16-bit subtraction wraps to a large number, so the
            // comparison with m_nMinimo on the next line is what rejects it.
            const size_t d = static_cast<size_t>(static_cast<uint16_t>(equipo - m_nMinimo));
            return equipo >= m_nMinimo && d < m_anPorId.size() ? m_anPorId[d] : -1;
        }
        // Searching for the id with place 0 lands on its earliest place, or on the next higher id
        // when it is absent; comparing the upper bits tells the two apart.
        const auto it = std::lower_bound(m_anOrdenados.begin(), m_anOrdenados.end(), static_cast<uint32_t>(equipo) << 16);
        return it != m_anOrdenados.end() && (*it >> 16) == equipo ? static_cast<int>(*it & 0xFFFFu) : -1;
    }

private:
    const CListaIdsEquipo& m_clubes;
    std::vector<int> m_anPorId;
    uint16_t m_nMinimo = 0;
    std::vector<uint32_t> m_anOrdenados;  // id << 16 | place, sorted: an id's first place first
    bool m_bHecho = false;
};
}  // namespace

// Builds one table for both groups, best average first. Points are divided by the group's full
// number of matchdays, played or not, which makes groups of different length comparable: 60 points
// over 30 matchdays give 2.0, and 62 over 34 only about 1.82.
void CLigaArgentinaB::TablaPromedios()
{
    m_nPromedios = 0;
    for (int g = 0; g < kGrupos; ++g) {
        CGrupoArgentinaB* grupo = Grupo(g);
        if (!grupo || grupo->m_nNumJornadas == 0)
            continue;
        // Every club's points in one pass over the group's played matches (as PuntosEnGrupo
        // counts them club by club): a club's first place in the group's list holds its count.
        const CListaIdsEquipo& clubes = grupo->m_aEquipos;
        std::vector<int> puntos(static_cast<size_t>(clubes.GetNum()), 0);
        const CPrimerLugar primeros(clubes);
        // An empty slot, id 0, or a club that is not in the group's list scores nothing.
        auto sumar = [&](uint16_t equipo, int propios, int ajenos) {
            const int k = equipo ? primeros.Lugar(equipo) : -1;
            if (k >= 0)
                puntos[static_cast<size_t>(k)] += propios > ajenos ? 3 : (propios == ajenos ? 1 : 0);
        };
        for (int i = 0; i < grupo->m_nNumJornadas; ++i)
            for (int j = 0; j < grupo->m_nPorJornada; ++j) {
                const CPartido& p = *grupo->Partido(i, j);
                if (!p.m_bJugado)
                    continue;
                sumar(p.m_nLocal, p.m_nGolesLocal, p.m_nGolesVisitante);
                // A match with the same id on both sides counts once, as it does in PuntosEnGrupo.
                if (p.m_nVisitante != p.m_nLocal)
                    sumar(p.m_nVisitante, p.m_nGolesVisitante, p.m_nGolesLocal);
            }
        for (int k = 0; k < clubes.GetNum(); ++k) {
            // A group read from a record may hold up to 64 clubs, so the rows stop at the size of
            // the two built-in groups together.
            if (m_nPromedios >= kEquiposGrupoI + kEquiposGrupoII)
                break;
            const uint16_t t = clubes[k];
            const int primera = t ? primeros.Lugar(t) : -1;
            m_aPromedios[m_nPromedios].equipo = t;
            m_aPromedios[m_nPromedios].valor = static_cast<float>(primera >= 0 ? puntos[static_cast<size_t>(primera)] : 0) /
                                               static_cast<float>(grupo->m_nNumJornadas);
            ++m_nPromedios;
        }
    }
    // Rows before i are already in descending order, and row i is worked into them by swaps. Equal
    // averages may change places: A 1.5, B 1.5, C 2.0 ends as C, B, A.
    for (int i = 0; i < m_nPromedios; ++i)
        for (int j = 0; j < i; ++j)
            if (m_aPromedios[i].valor > m_aPromedios[j].valor)
                std::swap(m_aPromedios[i], m_aPromedios[j]);
}

// Reads the rows of the last TablaPromedios call, so that must have run after the latest results.
// A club without a row gives -1.
int CLigaArgentinaB::PosicionPorPromedio(uint32_t equipo) const
{
    for (int i = 0; i < m_nPromedios; ++i)
        if (m_aPromedios[i].equipo == equipo)
            return i;
    return -1;
}

uint16_t CLigaArgentinaB::EquipoPorPromedio(int i) const
{
    return i >= 0 && i < m_nPromedios ? m_aPromedios[i].equipo : 0;
}

uint16_t CLigaArgentinaB::EquipoGrupoI(int p)
{
    CListaIdsEquipo orden;
    // Index 29 is the last of 30 matchdays. A group with fewer leaves the list empty, and the
    // answer is then 0; EquipoGrupoII does the same with index 33.
    ClasificacionGrupo(orden, 29, 0);
    return p >= 0 && p < orden.GetNum() ? orden[p] : 0;
}

uint16_t CLigaArgentinaB::EquipoGrupoII(int p)
{
    CListaIdsEquipo orden;
    ClasificacionGrupo(orden, 33, 1);
    return p >= 0 && p < orden.GetNum() ? orden[p] : 0;
}

// The order matters: the first id becomes the first group's result and the second id the second
// group's, when CerrarTemporada next finds the season finished.
void CLigaArgentinaB::SetAscendidos(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    m_anAscendidos[0] = a;
    m_anAscendidos[1] = b;
    m_anAscendidos[2] = c;
    m_anAscendidos[3] = d;
}

// Each group's team list is first put into its final order, and the newcomers then take the exact
// places of the clubs they replace. CambioTemporada later copies these lists, so the exchange has
// to come before it.
void CLigaArgentinaB::IntercambiarEquipos(const uint16_t salen[4], const uint16_t entran[4])
{
    for (int g = 0; g < kGrupos; ++g) {
        CGrupoArgentinaB* grupo = Grupo(g);
        if (!grupo)
            continue;
        CListaIdsEquipo orden;
        ClasificacionGrupo(orden, grupo->m_nNumJornadas - 1, g);
        // ClasificacionGrupo can leave the list empty; the size test then keeps the old team list
        // instead of wiping it.
        if (orden.GetNum() == grupo->m_aEquipos.GetNum())
            grupo->m_aEquipos = orden;
    }
    uint16_t fuera[4], dentro[4];
    int c = 0, d = 0;
    // Zeros are squeezed out so that clubs pair up by rank. Leaving A, 0, B, 0 and entering X, Y,
    // 0, 0 replaces A with X and B with Y.
    for (int i = 0; i < 4; ++i) {
        if (salen[i])
            fuera[c++] = salen[i];
        if (entran[i])
            dentro[d++] = entran[i];
    }
    // Each outgoing club is replaced by the incoming club of its rank; one without a partner stays.
    for (int i = 0; i < c && i < d; ++i)
        for (auto& g : m_apGrupos)
            if (g)
                for (uint16_t& t : g->m_aEquipos)
                    if (t == fuera[i])
                        t = dentro[i];
}

// ---- Playing a date ----

bool CLigaArgentinaB::TemporadaTerminadaEn(const CNXDate& fecha)
{
    return TerminadaEn(fecha);
}

bool CLigaArgentinaB::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (!m_bPreparada || !m_apGrupos[0] || !m_apGrupos[1] || m_apGrupos[0]->m_aEquipos.GetNum() == 0 ||
        m_apGrupos[1]->m_aEquipos.GetNum() == 0)
        return false;
    m_nUltimoLocal = m_nUltimoVisitante = 0;
    // 0xFFFF marks that no match has been handled on this date. It stays so when neither group has
    // an unplayed match today.
    m_nUltimaJornada = 0xFFFF;
    bool hecho = false;
    // Both groups can play on the same date, as on the built-in 14 August 2000, so the loop does
    // not stop at the first hit.
    for (int g = 0; g < kGrupos; ++g) {
        CGrupoArgentinaB& grupo = *m_apGrupos[g];
        const int n = grupo.m_nNumJornadas;
        const int jornada = grupo.JornadaEnFecha(fecha);
        if (jornada < 0)
            continue;
        // For 30 matchdays the first step is at (2 * 30) / 3 = 20: indexes 0 to 19 get 75, 20 to
        // 28 get 85 and 29 gets 95. For 34 matchdays the steps are at 22 and 33.
        const int32_t interes = jornada < (2 * n) / 3 ? 75 : (jornada < n - 1 ? 85 : 95);
        for (int j = 0; j < grupo.m_nPorJornada; ++j) {
            CPartido& p = *grupo.Partido(jornada, j);
            if (p.m_bJugado)
                continue;
            if (preparar)
                p.CalcularTaquilla(interes, -1, -1, -1);
            // Set in both passes and overwritten by each match, so after the call it names the
            // last match handled, with the second group coming last.
            m_nUltimoLocal = p.m_nLocal;
            m_nUltimoVisitante = p.m_nVisitante;
            m_nUltimaJornada = static_cast<uint16_t>(jornada);
            CContextoJuego::m_nCambiosDia |= 0x50;
            p.m_nSuplentes = 5;
            p.Jugar(true, preparar, 3);
            p.m_nDato1 = PorteroDorsalLiga(p.m_nLocal);
            p.m_nDato2 = PorteroDorsalLiga(p.m_nVisitante);
        }
        ClasificacionGrupo(grupo.m_aOrden, jornada, g);
        hecho = true;
    }
    // Called on every date, even one without matches, so the season can still close after its last
    // matchday.
    CerrarTemporada(fecha);
    return hecho;
}

void CLigaArgentinaB::CerrarTemporada(const CNXDate& fecha)
{
    if (!TerminadaEn(fecha))
        return;
    // A postponed or unplayed last matchday in either group keeps both results open.
    for (auto& g : m_apGrupos)
        if (!g || !g->JornadaCompleta(g->m_nNumJornadas - 1))
            return;
    for (int g = 0; g < kGrupos; ++g)
        ClasificacionGrupo(m_apGrupos[g]->m_aOrden, m_apGrupos[g]->m_nNumJornadas - 1, g);
    // The results are the promoted clubs, not the leaders of the tables just sorted. They stay 0
    // if SetAscendidos has not been called, and a later date copies them again.
    m_apGrupos[0]->m_nResultado = m_anAscendidos[0];
    m_apGrupos[1]->m_nResultado = m_anAscendidos[1];
}

// ---- Season change ----

bool CLigaArgentinaB::CambioTemporada(int32_t, bool bPrimeraPasada, void**)
{
    if (!bPrimeraPasada || !m_apGrupos[0] || m_apGrupos[0]->m_aEquipos.GetNum() == 0 || m_apGrupos[0]->m_aEquipos[0] == 0)
        return true;
    // These must be real copies, because LiberarDatos destroys the groups that own the lists.
    const CListaIdsEquipo a = m_apGrupos[0]->m_aEquipos;
    const CListaIdsEquipo b = m_apGrupos[1] ? m_apGrupos[1]->m_aEquipos : CListaIdsEquipo();
    LiberarDatos(true);
    if (!PrepararGrupos(a.GetNum(), b.GetNum(), a.GetDatos(), b.GetDatos()))
        return true;
    std::memset(m_anAscendidos, 0, sizeof m_anAscendidos);
    // The next season: the built-in dates moved to it and the calendar of the new team lists,
    // never before the day of the change.
    const CNXDate* hoy = Entorno::FechaActual();
    const CNXDate* fijas[kGrupos] = {kFechasI, kFechasII};
    for (int g = 0; g < kGrupos; ++g) {
        CGrupoArgentinaB& grupo = *m_apGrupos[g];
        // The second limit keeps the loop inside the fixed tables when a group has more matchdays
        // than the built-in one; the extra matchdays keep blank dates.
        for (int i = 0; i < grupo.m_aFechasJornada.GetNum() && i < (g == 0 ? 30 : 34); ++i)
            grupo.m_aFechasJornada[i] = FechaDeTemporada(fijas[g][i]);
    }
    if (hoy && hoy->EsValida()) {
        CNXDate primera;
        GetPrimeraFecha(primera);
        // The earlier of the two opening dates decides, and both groups move by the same number of
        // weeks, so they stay aligned with each other.
        while (primera < *hoy) {
            for (auto& g : m_apGrupos)
                for (CNXDate& d : g->m_aFechasJornada)
                    d.SumarDias(7);
            primera.SumarDias(7);
        }
    }
    // Has to follow the date shifts, since the matches receive copies of the dates here.
    GenerarCalendarios();
    return true;
}

// ---- Root answers ----

const CDescriptorCompeticion& CLigaArgentinaB::GetDescriptor() const
{
    static const CDescriptorCompeticion d{2, 4, 3, 1, 0, 2};
    return d;
}

char* CLigaArgentinaB::GetNombre(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombre(), buffer, tam);
}

const char* CLigaArgentinaB::GetTextoNombre()
{
    return tx_comp::TX_LIGAARG_1B_NAME;
}

char* CLigaArgentinaB::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombreCorto(), buffer, tam);
}

const char* CLigaArgentinaB::GetTextoNombreCorto()
{
    return tx_comp::TX_LIGAARG_1B_SHORTNAME;
}

char* CLigaArgentinaB::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    if (grupo == 0)
        return CopiarNombre(tx_comp_ar::LIGAARG_1B_I_NAME, buffer, tam);
    if (grupo == 1)
        return CopiarNombre(tx_comp_ar::LIGAARG_1B_II_NAME, buffer, tam);
    return nullptr;
}

char* CLigaArgentinaB::DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam)
{
    // Answers null when the group has no matchday on that date. The number shown counts from 1, so
    // index 0 reads as matchday 1.
    CGrupoArgentinaB* g = Grupo(grupo);
    const int i = g ? g->JornadaEnFecha(fecha) : -1;
    if (i < 0)
        return nullptr;
    char texto[128];
    std::snprintf(texto, sizeof texto, "%s %u", tx_comp_ar::TEXT_JORNADA, static_cast<unsigned>(i + 1));
    return CopiarNombre(texto, buffer, tam);
}

// Hands back the number it replaces, so a caller can restore it afterwards.
uint16_t CLigaArgentinaB::SetNumeroFichero(uint16_t numero)
{
    const uint16_t anterior = m_nArchivo;
    m_nArchivo = numero;
    return anterior;
}

// pPartido is written only when a match is found, and points into the group itself, so it is valid
// until the groups are rebuilt. The text is optional; if the name cannot be copied into the
// buffer, it is left as an empty string.
bool CLigaArgentinaB::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    for (int g = 0; g < kGrupos; ++g) {
        CGrupoArgentinaB* grupo = Grupo(g);
        const int i = grupo ? grupo->JornadaEnFecha(fecha) : -1;
        if (i < 0)
            continue;
        for (int j = 0; j < grupo->m_nPorJornada; ++j)
            if (JuegaPartidoLiga(*grupo->Partido(i, j), equipo)) {
                if (texto && tam > 0) {
                    char linea[128];
                    std::snprintf(linea, sizeof linea, "%s %u", tx_comp_ar::TEXT_JORNADA, static_cast<unsigned>(i + 1));
                    if (!CopiarNombre(linea, texto, tam))
                        texto[0] = '\0';
                }
                pPartido = grupo->Partido(i, j);
                return true;
            }
    }
    return false;
}

bool CLigaArgentinaB::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    // Id 0 stands for an empty side and is never looked up in the query.
    auto juega = [&](const CPartido& p) {
        return (p.m_nLocal && equipos.Contiene(p.m_nLocal)) || (p.m_nVisitante && equipos.Contiene(p.m_nVisitante));
    };
    for (int g = 0; g < kGrupos; ++g) {
        CGrupoArgentinaB* grupo = Grupo(g);
        // A group's first matchday of the date only, as BuscarPartido looks.
        const int i = grupo ? grupo->JornadaEnFecha(fecha) : -1;
        if (i < 0)
            continue;
        for (int j = 0; j < grupo->m_nPorJornada; ++j)
            if (juega(*grupo->Partido(i, j)))
                return true;
    }
    return false;
}

int CLigaArgentinaB::GetNumEquipos()
{
    return GetNumEquiposGrupo(0) + GetNumEquiposGrupo(1);
}

uint16_t CLigaArgentinaB::GetEquipo(int indice)
{
    if (!m_bPreparada || indice < 0)
        return 0;
    const int a = GetNumEquiposGrupo(0);
    // The second group's indexes continue after the first: with 16 and 18 clubs, 15 is the last
    // club of the first group and 16 the first club of the second.
    return indice < a ? GetEquipoGrupo(0, indice) : GetEquipoGrupo(1, indice - a);
}

bool CLigaArgentinaB::EsParticipante(uint32_t equipo)
{
    return GrupoDeEquipo(equipo) >= 0;
}

int CLigaArgentinaB::GetNumEquiposGrupo(int grupo)
{
    // Any group number other than 0 reads the second group here, while GetEquipoGrupo passes the
    // number on as it is.
    CGrupoArgentinaB* g = Grupo(grupo == 0 ? 0 : 1);
    return g ? g->m_nNumEquipos : 0;
}

uint16_t CLigaArgentinaB::GetEquipoGrupo(int grupo, int indice)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g && indice >= 0 && indice < g->m_aEquipos.GetNum() ? g->m_aEquipos[indice] : 0;
}

bool CLigaArgentinaB::EsEquipoDeGrupo(int grupo, uint32_t equipo)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g && g->m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

int CLigaArgentinaB::GetGrupoDeEquipo(uint32_t equipo)
{
    return GrupoDeEquipo(equipo);
}

int CLigaArgentinaB::GetNumFechas()
{
    return 30 + 34;
}

const CNXDate* CLigaArgentinaB::GetFecha(int indice)
{
    // Indexes 0 to 29 are the first group's dates and the rest belong to the second, so 31 is the
    // second group's matchday index 1. The dates run group by group, not in time order.
    CGrupoArgentinaB* g = Grupo(indice < 30 ? 0 : 1);
    const int i = indice < 30 ? indice : indice - 30;
    if (!g || indice < 0 || i >= g->m_aFechasJornada.GetNum())
        return nullptr;
    return &g->m_aFechasJornada[i];
}

int CLigaArgentinaB::GetPosicion(uint32_t equipo)
{
    // Reads the order kept from the last matchday processed, without sorting again;
    // GetPosicionEnJornada below sorts for the matchday it is asked about.
    CGrupoArgentinaB* g = Grupo(GrupoDeEquipo(equipo));
    return g ? g->m_aOrden.Buscar(static_cast<uint16_t>(equipo)) : -1;
}

int CLigaArgentinaB::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    const int g = GrupoDeEquipo(equipo);
    CListaIdsEquipo orden;
    ClasificacionGrupo(orden, jornada, g);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

void CLigaArgentinaB::GetAscendidos(CListaIdsEquipo& lista)
{
    // Ids are added to whatever the caller's list already holds; unset places are skipped.
    for (uint16_t t : m_anAscendidos)
        if (t)
            lista.Anadir(t);
}

uint16_t CLigaArgentinaB::GetCampeon()
{
    // The champion is the first group's result, and GetSubcampeon answers with the second group's.
    // Both are 0 until CerrarTemporada has filled them.
    return m_apGrupos[0] ? m_apGrupos[0]->m_nResultado : 0;
}

uint16_t CLigaArgentinaB::GetSubcampeon()
{
    return m_apGrupos[1] ? m_apGrupos[1]->m_nResultado : 0;
}

CNXDate& CLigaArgentinaB::GetPrimeraFecha(CNXDate& fecha)
{
    fecha = GetFechaGrupo(0, 0);
    const CNXDate otra = GetFechaGrupo(1, 0);
    if (otra < fecha)
        fecha = otra;
    return fecha;
}

CNXDate& CLigaArgentinaB::GetUltimaFecha(CNXDate& fecha)
{
    // Indexes 29 and 33 are the last matchdays of the built-in groups. In a shorter group that
    // index is out of range and gives a blank date.
    fecha = GetFechaGrupo(0, 29);
    const CNXDate otra = GetFechaGrupo(1, 33);
    if (fecha < otra)
        fecha = otra;
    return fecha;
}

bool CLigaArgentinaB::TieneJornadas(int)
{
    return true;
}

int CLigaArgentinaB::GetNumJornadas(int grupo)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->m_nNumJornadas : 0;
}

int CLigaArgentinaB::GetPosicionGrupo(int grupo, uint32_t equipo)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g ? g->m_aOrden.Buscar(static_cast<uint16_t>(equipo)) : -1;
}

int CLigaArgentinaB::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    CListaIdsEquipo orden;
    ClasificacionGrupo(orden, jornada, grupo);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

void CLigaArgentinaB::GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    if (CGrupoArgentinaB* g = Grupo(grupo))
        lista = g->m_aOrden;
    lista.SetSize(20);  // the pages' 20 rows; the entries past the group are 0
    // With 16 clubs, rows 16 to 19 become 0. A group of more than 20 clubs is cut to its first 20.
    for (int i = GetNumEquiposGrupo(grupo); i < 20; ++i)
        lista[i] = 0;
}

void CLigaArgentinaB::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    if (!g)
        return;
    ClasificacionGrupo(lista, jornada, grupo);
    // The count is taken before resizing, because it marks where the real rows end and the zeros
    // begin.
    const int n = lista.GetNum();
    lista.SetSize(20);
    for (int i = n; i < 20; ++i)
        lista[i] = 0;
}

int CLigaArgentinaB::GetPuntosEnJornada(int grupo, uint32_t equipo, int jornada)
{
    return PuntosEnGrupo(grupo, equipo, jornada);
}

void CLigaArgentinaB::GetPartidosJornada(int grupo, CListaPunterosPartido& lista, int jornada)
{
    lista.RemoveAll();
    CGrupoArgentinaB* g = Grupo(grupo);
    if (!g || g->m_nNumJornadas == 0)
        return;
    // Matchdays outside the calendar are pulled to the nearest end: with 30 of them, -3 reads as 0
    // and 40 as 29.
    const int j = jornada < 0 ? 0 : (jornada >= g->m_nNumJornadas ? g->m_nNumJornadas - 1 : jornada);
    for (int k = 0; k < g->m_nPorJornada; ++k)
        lista.Anadir(g->Partido(j, k));
}

CNXDate& CLigaArgentinaB::GetFechaJornada(int grupo, CNXDate& fecha, int jornada)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    // The caller's date is cleared first, so a missing group or an empty date list gives a blank
    // date and not an old value.
    fecha.Clear();
    if (!g || g->m_aFechasJornada.GetNum() == 0)
        return fecha;
    const int n = g->m_aFechasJornada.GetNum();
    return fecha = g->m_aFechasJornada[jornada < 0 ? 0 : (jornada >= n ? n - 1 : jornada)];
}

int CLigaArgentinaB::GetJornadaDeFecha(int grupo, const CNXDate& fecha)
{
    return JornadaDeFecha(grupo, fecha);
}

bool CLigaArgentinaB::JornadaJugada(int grupo, int jornada)
{
    CGrupoArgentinaB* g = Grupo(grupo);
    return g && g->JornadaCompleta(jornada);
}

CPaginaCompeticion* CLigaArgentinaB::CrearPaginaPrincipal(int grupo)
{
    return CCompeticion::CrearPaginaPrincipal(GrupoPagina(grupo));
}

CPaginaBase* CLigaArgentinaB::CrearPaginaClasificacion(int grupo)
{
    return CCompeticion::CrearPaginaClasificacion(GrupoPagina(grupo));
}

CPaginaBase* CLigaArgentinaB::CrearPaginaFinTemporada(int grupo)
{
    const CNXDate* hoy = Entorno::FechaActual();
    // The end-of-season page exists only once the season has ended on the current date; before
    // that, or without a current date, the answer is null.
    if (!hoy || !TerminadaEn(*hoy))
        return nullptr;
    return CCompeticion::CrearPaginaFinTemporada(grupo);
}

// ---- Saved record and update file ----

template <class Paso>
void CLigaArgentinaB::CamposRegistro(Paso r)
{
    // Reading and writing share this one sequence, so the order of the calls is the record's
    // layout. Moving or adding a field makes existing records unreadable.
    constexpr bool kLee = Paso::kLee;
    // Writing follows both group pointers below, so a league whose groups were freed cannot be
    // saved.
    if constexpr (!kLee)
        if (!m_apGrupos[0] || !m_apGrupos[1])
            throw 1;
    r.Etiqueta(kEtiqueta, static_cast<int>(std::strlen(kEtiqueta)));
    // Read into a local first; the member is set on the last line, once all the other fields have
    // been read.
    bool preparada = m_bPreparada;
    r.BanderaUno(preparada);
    uint16_t n[kGrupos] = {};
    if constexpr (!kLee)
        for (int g = 0; g < kGrupos; ++g)
            n[g] = m_apGrupos[g]->m_nNumEquipos;
    r.Campo(n);
    if constexpr (kLee) {
        for (uint16_t v : n)
            if (v < 2 || v % 2 != 0 || v > kLigaArgBMaxEquipos)
                throw 1;
        // Each club takes at least 8 bytes, four lists of 16-bit values. Groups of 16 and 18 clubs
        // need 34 * 8 = 272 bytes, and a record with less left is refused before anything is
        // resized.
        if (r.Flujo().GetSize() - r.Flujo().GetPosition() < static_cast<int32_t>(n[0] + n[1]) * 8)
            throw 1;
        // If either size differs, both groups are replaced, so no match of the earlier calendar
        // remains in them. Groups of the right size are reused and overwritten.
        if (!m_apGrupos[0] || !m_apGrupos[1] || m_apGrupos[0]->m_nNumEquipos != n[0] ||
            m_apGrupos[1]->m_nNumEquipos != n[1])
            LiberarDatos(false);
        for (int g = 0; g < kGrupos; ++g) {
            CGrupoArgentinaB& grupo = *m_apGrupos[g];
            if (grupo.m_nNumEquipos != n[g]) {
                // The count has to be in place before PrepararTemporada, which is not given one.
                grupo.m_nNumEquipos = n[g];
                if (!grupo.PrepararTemporada(false))
                    throw 1;
                grupo.m_aFechasJornada.RemoveAll();
                grupo.m_aFechasJornada.SetSize(grupo.m_nNumJornadas);
            }
        }
    }
    // Each id list, both groups' in turn, as many as each group's clubs.
    using ListaIds = CLista<uint16_t> CGrupoArgentinaB::*;
    for (ListaIds lista : {ListaIds{&CGrupoArgentinaB::m_aEquipos}, ListaIds{&CGrupoArgentinaB::m_aOrden},
                           ListaIds{&CGrupoArgentinaB::m_aAzar}, ListaIds{&CGrupoArgentinaB::m_aReservado}})
        for (auto& g : m_apGrupos)
            r.Primeros((*g).*lista, g->m_nNumEquipos);
    // The number of matches is not stored: it follows from the club count, for example 30
    // matchdays of 8 matches for 16 clubs. The groups must therefore have been sized above.
    for (auto& g : m_apGrupos)
        for (CPartido& p : g->m_aPartidos)
            r.Partido(p);
    for (auto& g : m_apGrupos) {
        for (CNXDate& d : g->m_aFechasJornada)
            r.Fecha(d);
        // The dates just read go into the matches here, so both copies agree after loading.
        if constexpr (kLee)
            g->SincronizarFechas();
    }
    r.Campo(m_apGrupos[0]->m_nResultado);
    r.Campo(m_apGrupos[1]->m_nResultado);
    r.BanderaUno(m_nReservado);
    r.Campo(m_anAscendidos);
    if constexpr (kLee)
        m_bPreparada = preparada;
}

bool CLigaArgentinaB::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CLigaArgentinaB::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

// Without a record of its own, a prepared league only has its calendars generated again from the
// clubs it holds; an unprepared one answers false.
bool CLigaArgentinaB::LeerActualizacion()
{
    // The prefix is shared with the Spanish second division B: the record's tag decides.
    return LeerActualizacionOPropia(
        *this, kEtiqueta, "LIG2B", m_nArchivo, nullptr, [] { return std::make_unique<CLigaArgentinaB>(); },
        [this] { return m_bPreparada && GenerarCalendarios(); });
}

bool CLigaArgentinaB::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, "LIG2B", m_nArchivo))
        return false;
    // After a successful write the groups are gone, and the league has to be set up or loaded
    // again before use. If the write fails, they stay as they were.
    return LiberarDatos(true);
}
