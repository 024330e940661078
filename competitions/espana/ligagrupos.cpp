// The Spanish divisions in groups: groups and dates, the promotion groups, objectives, values,
// hooks, pictures, pages and the record pieces they share.
#include "competitions/espana/ligagrupos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/clasificacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/esquemacolores.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"

namespace {
// Runs a Spanish league split into parallel groups, followed by promotion groups of four clubs.
// The season's dates are handed to every group, the groups generate and play their own matchdays,
// and the promotion tables are formed once the last league date has passed. Club lookups go
// through a lazily built index from club id to group, checked against change stamps before it is
// believed. Clubs must be placed before calendars are generated, and PrepararAscenso must size the
// promotion lists before they are filled or stored. Reading and writing share one field walk, so
// both keep the same order.
constexpr int32_t kLigaGruposValorAscenso = 100;
constexpr uint32_t kLigaGruposBitsAscenso = 0x5C;
// Weekdays are numbered from Monday as 0, which makes Wednesday 2 and Sunday 6.
constexpr int kLigaGruposDomingo = 6;
constexpr int kLigaGruposMiercoles = 2;

// The lower bound is tested first and both bounds are allowed results: with bounds 0 and 3, -1
// gives 0 and 5 gives 3.
int LigaGruposAcotar(int v, int minimo, int maximo)
{
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}
}  // namespace

// The pointer to the base dates is kept, not just read here: PonerFechasTemporada goes back to it
// for each season, so the table must outlive the league.
CLigaGruposEsp::CLigaGruposEsp(const int32_t& id, const CNXDate* fechas, int numFechas, int grupos,
                               int gruposAscenso, int nivelBase, int umbral1, int umbral2)
    : CCompeticionGrupos(id),
      m_pFechasBase(fechas),
      m_nFechasBase(numFechas),
      m_nNumGrupos(grupos),
      m_nGruposAscenso(gruposAscenso),
      m_nNivelBase(nivelBase),
      m_anUmbrales{umbral1, umbral2}
{
    for (int g = 0; g < grupos; ++g) {
        // The same group pointer goes into two lists, the typed one used throughout this class and
        // the general member list that BorrarMiembros deals with at the end.
        auto* grupo = NuevoObjeto<CGrupoLigaEsp>(id, fechas, numFechas, numFechas - 1);
        m_apGrupos.Anadir(grupo);
        AnadirMiembro(grupo);
    }
    // Until PonerFechasTemporada runs, the league works with the base dates as given.
    m_aFechas.SetSize(numFechas);
    for (int j = 0; j < numFechas; ++j)
        m_aFechas[j] = fechas[j];
    PrepararAscenso();
}

CLigaGruposEsp::~CLigaGruposEsp()
{
    // The typed list is emptied first, so it holds no group pointers by the time BorrarMiembros
    // runs.
    m_apGrupos.RemoveAll();
    BorrarMiembros();
}

// ---- Groups and dates ----

const CNXDate& CLigaGruposEsp::FechaLiga(int i) const
{
    // An index out of range yields a reference to this one empty date. Callers can compare the
    // answer with CNXDate() and need no null check.
    static const CNXDate kNinguna;
    return i >= 0 && i < m_aFechas.GetNum() ? m_aFechas[i] : kNinguna;
}

// The index found here is also the matchday number counted from 0. If a date were listed twice,
// the first place would win.
int CLigaGruposEsp::IndiceFechaLiga(const CNXDate& fecha) const
{
    for (int i = 0; i < m_aFechas.GetNum(); ++i)
        if (m_aFechas[i] == fecha)
            return i;
    return -1;
}

void CLigaGruposEsp::PonerFechasTemporada()
{
    // Each season starts again from the base table, never from the dates already in m_aFechas, so
    // a second call does not convert a converted date.
    m_aFechas.SetSize(m_nFechasBase);
    for (int j = 0; j < m_nFechasBase; ++j)
        m_aFechas[j] = FechaDeTemporada(m_pFechasBase[j]);
    for (CGrupoLigaEsp* g : m_apGrupos)
        g->PonerFechas(m_aFechas.GetDatos(), m_aFechas.GetNum());
}

// A refused list leaves the group's dates alone and returns false. An accepted one is followed by
// the league's dates, so the group does not go on with its earlier ones.
bool CLigaGruposEsp::PonerEquiposDeGrupo(int g, uint16_t n, const uint16_t* ids)
{
    CGrupoLigaEsp* grupo = Grupo(g);
    if (!grupo || !grupo->PonerEquiposGrupo(n, ids))
        return false;
    grupo->PonerFechas(m_aFechas.GetDatos(), m_aFechas.GetNum());
    return true;
}

// For a group number without a group, the caller's array is left untouched.
void CLigaGruposEsp::ClasificacionGrupo(uint16_t* salida, int jornada, int grupo)
{
    if (CGrupoLigaEsp* g = Grupo(grupo))
        g->ClasificacionEnJornada(salida, jornada);
}

// Tells whether the first `hasta` groups still hold the lists the index was made from. It tries
// three checks, cheapest first: the global stamp count, each group's own stamp, then the lists
// themselves. A prefix is enough when the club was found early, since later groups cannot change
// which group is first.
bool CLigaGruposEsp::IndiceGruposVigente(int hasta) const
{
    if (!m_bIndiceGrupos || hasta > m_apGrupos.GetNum())
        return false;
    const std::size_t grupos = static_cast<std::size_t>(m_apGrupos.GetNum());
    const std::size_t comprobados = static_cast<std::size_t>(hasta);
    // No stamp given anywhere since every group was seen with the one it holds here: none moved.
    // The groups themselves are the league's own from its making to its end.
    const uint64_t dados = CLigaCalendario::SellosEquiposDados();
    if (m_nSellosVistos == dados && m_aSellosIndice.size() == grupos)
        return true;
    // The groups still at their places with the stamps they had when last compared hold the
    // same lists; every group asked about: no group added or taken away either.
    bool sellados = comprobados <= m_aSellosIndice.size() &&
                    (hasta < m_apGrupos.GetNum() || m_aSellosIndice.size() == grupos);
    for (std::size_t g = 0; g < comprobados && sellados; ++g) {
        const CGrupoLigaEsp* grupo = m_apGrupos[static_cast<int>(g)];
        sellados = m_aSellosIndice[g].grupo == grupo && m_aSellosIndice[g].sello == grupo->SelloEquipos();
    }
    if (sellados) {
        // Only a check of all groups may record the global count. After a partial check the later
        // groups are still unseen, and the shortcut would wrongly vouch for them.
        if (comprobados == grupos)
            m_nSellosVistos = dados;
        return true;
    }
    // m_anListasIndice holds each list as its length followed by its ids: groups {5, 9} and {7}
    // are stored as 2, 5, 9, 1, 7. Here k stands on a length and moves on by 1 + n, from 0 to 3 to
    // 5.
    std::size_t k = 0;
    for (int g = 0; g < hasta; ++g) {
        const CLista<uint16_t>& equipos = m_apGrupos[g]->EquiposFijos();
        const std::size_t n = static_cast<std::size_t>(equipos.GetNum());
        // The size test comes first because it guards the two reads after it. The n > 0 test keeps
        // an empty last list from indexing one past the end of the vector.
        if (k + 1 + n > m_anListasIndice.size() || m_anListasIndice[k] != n ||
            (n > 0 && std::memcmp(&m_anListasIndice[k + 1], equipos.GetDatos(), n * sizeof(uint16_t)) != 0))
            return false;
        k += 1 + n;
    }
    // Every group asked about: no group added or taken away either.
    if (hasta == m_apGrupos.GetNum() && k != m_anListasIndice.size())
        return false;
    // The lists compared equal: their stamps now stand for them.
    if (m_aSellosIndice.size() < comprobados)
        m_aSellosIndice.resize(comprobados, CSelloGrupo{nullptr, 0});
    for (std::size_t g = 0; g < comprobados; ++g) {
        const CGrupoLigaEsp* grupo = m_apGrupos[static_cast<int>(g)];
        m_aSellosIndice[g] = {grupo, grupo->SelloEquipos()};
    }
    if (comprobados == grupos && m_aSellosIndice.size() == grupos)
        m_nSellosVistos = dados;
    return true;
}

// Builds the flat copy of the lists, the id table and the stamps in one walk over the groups. The
// index is marked invalid first and valid last, so an allocation that throws midway leaves it to
// be rebuilt at the next ask.
void CLigaGruposEsp::RehacerIndiceGrupos() const
{
    m_bIndiceGrupos = false;
    m_nSellosVistos = 0;
    m_anListasIndice.clear();
    m_anGrupoDeId.clear();
    m_aSellosIndice.clear();
    // The stamps are read before the lists: a stamp given while they are read leaves the index
    // to be checked against the lists at the next ask.
    const uint64_t dados = CLigaCalendario::SellosEquiposDados();
    for (int g = 0; g < m_apGrupos.GetNum(); ++g) {
        const CLista<uint16_t>& equipos = m_apGrupos[g]->EquiposFijos();
        m_anListasIndice.push_back(static_cast<uint16_t>(equipos.GetNum()));
        for (int i = 0; i < equipos.GetNum(); ++i) {
            const uint16_t id = equipos[i];
            m_anListasIndice.push_back(id);
            // The table grows to the largest id met, and the gaps are filled with the "no group"
            // mark. Groups {5, 9} and {7, 5} give 5 and 9 group 0 and 7 group 1.
            if (id >= m_anGrupoDeId.size())
                m_anGrupoDeId.resize(static_cast<std::size_t>(id) + 1, kSinGrupoIndice);
            // The groups are walked in order: an id's first group is the first one written.
            if (m_anGrupoDeId[id] == kSinGrupoIndice)
                m_anGrupoDeId[id] = static_cast<uint16_t>(g);
        }
        m_aSellosIndice.push_back({m_apGrupos[g], m_apGrupos[g]->SelloEquipos()});
    }
    m_nSellosVistos = dados;
    m_bIndiceGrupos = true;
}

// Returns the number of the first group holding the club, or -1. The index proposes an answer and
// the stamps or lists confirm it, so a group changed directly, without telling the league, is
// still noticed.
int CLigaGruposEsp::GrupoDe(uint32_t equipo) const
{
    // As each group's EsParticipante answers: no club 0; an id is looked up as 16 bits.
    if (equipo == 0)
        return -1;
    // The index needs at most 65,535 groups and lists of as many clubs; past that, a search.
    if (m_apGrupos.GetNum() > 0xFFFF) {
        for (int g = 0; g < m_apGrupos.GetNum(); ++g)
            if (m_apGrupos[g]->EsParticipante(equipo))
                return g;
        return -1;
    }
    const uint32_t id = static_cast<uint16_t>(equipo);
    // The first round may find an old index, drop it and let the second round rebuild it. If even
    // the fresh index cannot be confirmed, the plain search below gives the answer.
    for (int intento = 0; intento < 2; ++intento) {
        if (!m_bIndiceGrupos)
            RehacerIndiceGrupos();
        const uint16_t enIndice = id < m_anGrupoDeId.size() ? m_anGrupoDeId[id] : kSinGrupoIndice;
        const int g = enIndice == kSinGrupoIndice ? -1 : static_cast<int>(enIndice);
        // The index's first group holding the club is the answer while that group and the ones
        // before it hold what the index was made from; no group holds it while none changed.
        // Most asks find no stamp given since every group was last seen, and read no group.
        if (m_nSellosVistos == CLigaCalendario::SellosEquiposDados() &&
            m_aSellosIndice.size() == static_cast<std::size_t>(m_apGrupos.GetNum()))
            return g;
        // A club found in group 2 needs groups 0 to 2 checked, so 3 are asked about. For a club
        // not found, any group might have gained it, so all are checked.
        if (IndiceGruposVigente(g < 0 ? m_apGrupos.GetNum() : g + 1))
            return g;
        m_bIndiceGrupos = false;
        m_nSellosVistos = 0;
    }
    for (int g = 0; g < m_apGrupos.GetNum(); ++g)
        if (m_apGrupos[g]->EsParticipante(equipo))
            return g;
    return -1;
}

// The club's place in the group's fixed list is also its place in the tie-break numbers. A club in
// no group gets 0.
uint16_t CLigaGruposEsp::DesempateDe(uint32_t equipo) const
{
    const int g = GrupoDe(equipo);
    if (g < 0)
        return 0;
    CGrupoLigaEsp* grupo = m_apGrupos[g];
    for (int i = 0; i < grupo->GetNumEquipos(); ++i)
        if (grupo->GetEquipoFijo(i) == equipo)
            return grupo->GetDesempate(i);
    return 0;
}

// A club in no group gets -1, which would pass a test such as p < 4. The objective methods
// therefore ask EsParticipante before they compare positions.
int CLigaGruposEsp::PosicionActual(uint32_t equipo) const
{
    const int g = GrupoDe(equipo);
    return g < 0 ? -1 : m_apGrupos[g]->PosicionActual(equipo);
}

// Needs the clubs in place. If one group fails, the groups before it keep the calendars they have
// just generated and the promotion dates are not worked out, so false does not mean that nothing
// changed.
bool CLigaGruposEsp::GenerarCalendarios()
{
    if (!m_bEquiposPuestos)
        return false;
    for (CGrupoLigaEsp* g : m_apGrupos) {
        g->PonerFechas(m_aFechas.GetDatos(), m_aFechas.GetNum());
        if (!g->GenerarCalendarioGrupo())
            return false;
    }
    CalcularFechasAscenso();
    return true;
}

// Each date starts from the day after the one before. That day is kept if it is a Wednesday or
// Sunday; otherwise the date moves on to the next Sunday, passing over any Wednesday on the way.
// From a last matchday on Sunday the next day is Monday, so the dates fall on the following
// Sundays; from a Tuesday the first date is the Wednesday right after.
void CLigaGruposEsp::CalcularFechasAscenso()
{
    CNXDate dia = FechaLiga(m_aFechas.GetNum() - 1);
    for (CNXDate& f : m_aFechasAscenso) {
        dia.SumarDias(1);
        if (dia.DiaSemana() != kLigaGruposDomingo && dia.DiaSemana() != kLigaGruposMiercoles)
            while (dia.DiaSemana() != kLigaGruposDomingo)
                dia.SumarDias(1);
        f = dia;
    }
}

// With the group in play set to -1, UltimaJornada answers 0xFFFF and AnadirEstado adds nothing
// until a matchday is played again.
void CLigaGruposEsp::LimpiarUltimaJornada()
{
    m_nGrupoEnJuego = -1;
    for (CGrupoLigaEsp* g : m_apGrupos)
        g->LimpiarJornadaEnJuego();
}

uint32_t CLigaGruposEsp::UltimaJornada() const
{
    const CGrupoLigaEsp* g = Grupo(m_nGrupoEnJuego);
    return g ? g->JornadaEnJuego() : 0xFFFF;
}

// Returns true whenever the date is a league date, even if some groups have no matchday on it.
bool CLigaGruposEsp::ProcesarLiga(const CNXDate& fecha, bool preparar)
{
    const int i = IndiceFechaLiga(fecha);
    if (i < 0)
        return false;
    for (int g = 0; g < m_apGrupos.GetNum(); ++g) {
        CGrupoLigaEsp* grupo = m_apGrupos[g];
        // Groups may have fewer matchdays than the league has dates: a group with 34 matchdays
        // sits out from index 34 on.
        if (grupo->NumJornadas() <= i)
            continue;
        // Set before the group's matchday runs, so that code asking for the current matchday
        // meanwhile reads the right group. After the loop it stays on the last group played.
        if (!preparar)
            m_nGrupoEnJuego = g;
        grupo->Jornada(fecha, preparar);
    }
    return true;
}

// Returns true when the caller should go on to the promotion phase, and reports through `jornada`
// whether the date was a league matchday. The record of the last matchday is cleared on every
// call, even when nothing is played.
bool CLigaGruposEsp::ProcesarLigaHastaAscenso(const CNXDate& fecha, bool preparar, bool& jornada)
{
    LimpiarUltimaJornada();
    jornada = ProcesarLiga(fecha, preparar);
    if (jornada)
        return false;
    const CNXDate& ultima = FechaLiga(NumFechasLiga() - 1);
    // League dates have already returned above, so a date that gets past this test lies strictly
    // after the last one. The empty date stands for a league without dates, which has no promotion
    // phase to enter.
    if (ultima == CNXDate() || fecha < ultima || !m_bEquiposPuestos)
        return false;
    if (!m_bAscensoFormado)
        FormarAscenso();
    return true;
}

// Ends the season but keeps the groups and the league dates. The promotion lists are left empty,
// not just zeroed, so PrepararAscenso must run before they are filled again; until then
// PartidoAscenso answers null and EquipoAscenso 0.
void CLigaGruposEsp::LiberarTemporada()
{
    for (CGrupoLigaEsp* g : m_apGrupos) {
        g->PrepararTemporada(true);
        g->MarcarEquiposPuestos(false);
    }
    m_bEquiposPuestos = false;
    m_bAscensoFormado = false;
    m_aPartidosAscenso.RemoveAll();
    m_aGruposAscenso.RemoveAll();
    m_aAscendidos.RemoveAll();
    for (CNXDate& f : m_aFechasAscenso)
        f.Clear();
}

// Gives every promotion group its matches, four places and one promoted club, with 0 in the places
// still open. For 4 groups that makes 16 places and 4 promoted clubs. The matches are emptied
// before resizing so that none from an earlier season remains.
void CLigaGruposEsp::PrepararAscenso()
{
    m_aPartidosAscenso.RemoveAll();
    m_aPartidosAscenso.SetSize(m_nGruposAscenso * kPartidosAscenso);
    PonerPlazasVacias(m_aGruposAscenso, m_nGruposAscenso * 4);
    PonerPlazasVacias(m_aAscendidos, m_nGruposAscenso);
}

// ---- Promotion groups ----

uint16_t CLigaGruposEsp::EquipoAscenso(int grupo, int puesto) const
{
    // The length is tested too because the list is empty between LiberarTemporada and
    // PrepararAscenso. With four places a group, group 2 and place 1 read entry 9.
    if (grupo < 0 || grupo >= m_nGruposAscenso || puesto < 0 || puesto > 3 || m_aGruposAscenso.GetNum() < 4 * m_nGruposAscenso)
        return 0;
    return m_aGruposAscenso[grupo * 4 + puesto];
}

// The matches lie in one flat list, by group, then matchday, then match. The pointer leads into
// that list, so it must not be kept across a call that empties or resizes it.
CPartido* CLigaGruposEsp::PartidoAscenso(int grupo, int jornada, int indice)
{
    if (grupo < 0 || grupo >= m_nGruposAscenso || jornada < 0 || jornada >= kJornadasAscenso || indice < 0 ||
        indice >= kPartidosJornadaAscenso || m_aPartidosAscenso.GetNum() < m_nGruposAscenso * kPartidosAscenso)
        return nullptr;
    return &m_aPartidosAscenso[grupo * kPartidosAscenso + jornada * kPartidosJornadaAscenso + indice];
}

uint16_t CLigaGruposEsp::Ascendido(int grupo) const
{
    return grupo >= 0 && grupo < m_aAscendidos.GetNum() ? m_aAscendidos[grupo] : 0;
}

bool CLigaGruposEsp::TodosAscendidosDecididos() const
{
    // A list not yet sized counts as undecided; without this test an empty list would pass the
    // loop and report every place as settled.
    if (m_aAscendidos.GetNum() < m_nGruposAscenso)
        return false;
    for (uint16_t t : m_aAscendidos)
        if (!t)
            return false;
    return true;
}

bool CLigaGruposEsp::EsAscendido(uint32_t equipo) const
{
    // Open places hold 0, so without this test club 0 would count as promoted while a place is
    // undecided.
    if (!equipo)
        return false;
    for (uint16_t t : m_aAscendidos)
        if (t == equipo)
            return true;
    return false;
}

// Only the group number is checked here. The list must already have been sized by PrepararAscenso.
void CLigaGruposEsp::PonerGrupoAscenso(int grupo, const uint16_t ids[4])
{
    if (grupo < 0 || grupo >= m_nGruposAscenso)
        return;
    for (int k = 0; k < 4; ++k)
        m_aGruposAscenso[grupo * 4 + k] = ids[k];
}

void CLigaGruposEsp::GenerarCalendariosAscenso()
{
    for (int p = 0; p < m_nGruposAscenso; ++p) {
        uint16_t parejas[4];
        for (int k = 0; k < 4; ++k)
            parejas[k] = m_aGruposAscenso[p * 4 + k];
        CPartido* jornadas[kJornadasAscenso];
        // Only the first match of each matchday is passed on. The others follow it directly in the
        // flat list, so the layout used by PartidoAscenso must stay contiguous within a matchday.
        for (int j = 0; j < kJornadasAscenso; ++j)
            jornadas[j] = PartidoAscenso(p, j, 0);
        GenerarCalendario(4, parejas, jornadas, nullptr, false);
    }
}

// Returns true for a promotion date even when no match is left to play. Before the tables are
// formed nothing is played, because the matches are missing or have no home club.
bool CLigaGruposEsp::ProcesarAscenso(const CNXDate& fecha, bool preparar)
{
    int j = -1;
    for (int k = 0; k < kJornadasAscenso && j < 0; ++k)
        if (m_aFechasAscenso[k] == fecha)
            j = k;
    if (j < 0)
        return false;
    for (int p = 0; p < m_nGruposAscenso; ++p)
        for (int i = 0; i < kPartidosJornadaAscenso; ++i) {
            CPartido* partido = PartidoAscenso(p, j, i);
            // A match already played is passed over, so handling the same date again does not play
            // it twice.
            if (!partido || partido->m_bJugado || !partido->m_nLocal)
                continue;
            if (preparar) {
                partido->CalcularTaquilla(kLigaGruposValorAscenso, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |= kLigaGruposBitsAscenso;
            }
            partido->Jugar(true, preparar, 3);
        }
    return true;
}

void CLigaGruposEsp::ClasificacionAscenso(int grupo, uint16_t salida[4])
{
    uint16_t ids[4], desempate[4];
    for (int k = 0; k < 4; ++k) {
        // The output starts out in the order of the places, so it holds defined values even if the
        // method returns early. The tie-break numbers are the ones the clubs had in their league
        // groups.
        ids[k] = salida[k] = EquipoAscenso(grupo, k);
        desempate[k] = DesempateDe(ids[k]);
    }
    CPartido* partidos[kPartidosAscenso];
    for (int j = 0; j < kJornadasAscenso; ++j)
        for (int i = 0; i < kPartidosJornadaAscenso; ++i)
            partidos[j * kPartidosJornadaAscenso + i] = PartidoAscenso(grupo, j, i);
    // Checking the first match is enough: within the table's bounds, PartidoAscenso answers null
    // depending only on the group number and the list's length, which are the same for all of
    // them.
    if (!partidos[0])
        return;
    CClasificacionEsp tabla(4, kPartidosAscenso);
    tabla.SetDatos(ids, desempate, partidos);
    tabla.Ordenar(salida);
}

// ---- Objectives ----

namespace {
// Without a club list or a club the level is -1. With a base level of 0 or more, the relative
// level then falls below 0 and the objective methods take their default answer.
int LigaGruposNivelEquipo(uint32_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(equipo) : nullptr;
    return e ? static_cast<int>(e->m_nNivel) : -1;
}
}  // namespace

// Levels are taken relative to the division's base: 0 is the most demanding objective, 2 the
// least. During the season the current position decides; once the season is settled, the outcome
// does. A level 0 club at position 2 meets its objective meanwhile, but in the end only if it was
// promoted.
bool CLigaGruposEsp::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int nivel = LigaGruposNivelEquipo(equipo) - m_nNivelBase;
    const int p = PosicionActual(equipo);
    if (TemporadaDecidida()) {
        switch (nivel) {
        case 0: return EsAscendido(equipo);
        case 1: return p < 14 || EsAscendido(equipo);
        case 2: return !EsDescendidoPropio(equipo);
        default: return false;
        }
    }
    switch (nivel) {
    case 0: return p < 4;
    case 1: return p < 14;
    case 2: return p < 16;
    default: return false;
    }
}

// A wider margin than ObjetivoCumplido: a level 0 club at position 6 misses its objective but is
// still acceptable. A promoted club is acceptable whatever its league position, and level 2 always
// is.
bool CLigaGruposEsp::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int nivel = LigaGruposNivelEquipo(equipo) - m_nNivelBase;
    const int p = PosicionActual(equipo);
    switch (nivel) {
    case 0: return p < 8 || (TemporadaDecidida() && EsAscendido(equipo));
    case 1: return p < 16;
    case 2: return true;
    default: return false;
    }
}

bool CLigaGruposEsp::ObjetivoFallado(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int nivel = LigaGruposNivelEquipo(equipo) - m_nNivelBase;
    // Clubs outside the three levels have no objective to fail. Without this test they would count
    // as failed, since ObjetivoAceptable answers false for them.
    if (nivel < 0 || nivel > 2)
        return false;
    return !ObjetivoAceptable(equipo);
}

// Both limits belong to the better level: position 8 gives the base level, 9 to 15 the next and 16
// onwards the last.
int CLigaGruposEsp::NivelPorPosicion(int p) const
{
    if (p <= 8)
        return m_nNivelBase;
    if (p <= 15)
        return m_nNivelBase + 1;
    return m_nNivelBase + 2;
}

// ---- Root answers ----

int CLigaGruposEsp::GetNumEquiposGrupo(int grupo)
{
    CGrupoLigaEsp* g = Grupo(grupo);
    return g ? g->GetNumEquipos() : 0;
}

uint16_t CLigaGruposEsp::GetEquipoGrupo(int grupo, int indice)
{
    CGrupoLigaEsp* g = Grupo(grupo);
    return g ? g->GetEquipo(indice) : 0;
}

bool CLigaGruposEsp::EsEquipoDeGrupo(int grupo, uint32_t equipo)
{
    CGrupoLigaEsp* g = Grupo(grupo);
    return g && g->EsParticipante(equipo);
}

int CLigaGruposEsp::GetNumGrupos()
{
    return m_apGrupos.GetNum();
}

bool CLigaGruposEsp::EsParticipante(uint32_t equipo)
{
    return GrupoDe(equipo) >= 0;
}

int CLigaGruposEsp::GetGrupoDeEquipo(uint32_t equipo)
{
    // The walk asks the groups below GetNumGrupos() in order, each through EsEquipoDeGrupo: the
    // first of them holding the club is GrupoDe's answer when it lies below that count, and none
    // does otherwise.
    const int g = GrupoDe(equipo);
    return g >= 0 && g < GetNumGrupos() ? g : -1;
}

int CLigaGruposEsp::GetNumFechas()
{
    return m_aFechas.GetNum();
}

// Covers the league dates only, not the promotion dates. The pointer leads into m_aFechas and is
// good until that list is resized.
const CNXDate* CLigaGruposEsp::GetFecha(int indice)
{
    if (indice < 0 || indice >= m_aFechas.GetNum())
        return nullptr;
    return &m_aFechas[indice];
}

int CLigaGruposEsp::GetLimiteExtranjerosPlantilla()
{
    return 0;
}

int CLigaGruposEsp::GetLimiteExtranjerosAlineacion()
{
    return 3;
}

const char* CLigaGruposEsp::GetTextoLimiteAlineacion()
{
    // The text has to match the limit of 3 returned just above; changing one means changing the
    // other.
    return TextosComp::ErrorExtrAli3();
}

bool CLigaGruposEsp::EsPaisExtranjero(uint32_t pais)
{
    return MiembrosComunes::PaisNoComunitario(pais);
}

const char* CLigaGruposEsp::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, m_nNivelBase);
}

int CLigaGruposEsp::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPosicion(PosicionActual(equipo));
}

int CLigaGruposEsp::GetPosicion(uint32_t equipo)
{
    return PosicionActual(equipo);
}

int CLigaGruposEsp::GetPuestoActual(uint32_t equipo)
{
    return PosicionActual(equipo);
}

CNXDate& CLigaGruposEsp::GetPrimeraFecha(CNXDate& fecha)
{
    fecha = FechaLiga(0);
    return fecha;
}

// The season ends with the last promotion date, not the last league date. It is empty until
// CalcularFechasAscenso has run.
CNXDate& CLigaGruposEsp::GetUltimaFecha(CNXDate& fecha)
{
    fecha = m_aFechasAscenso[kJornadasAscenso - 1];
    return fecha;
}

bool CLigaGruposEsp::TerminadaEn(const CNXDate& fecha)
{
    if (!CCompeticion::TerminadaEn(fecha))
        return false;
    // A season without dates (none built) is over at once; otherwise it waits for its places.
    return TemporadaDecidida() || m_aFechasAscenso[kJornadasAscenso - 1] == CNXDate();
}

int CLigaGruposEsp::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return ValoresLigaEsp::ValorResultado(nivelLocal, nivelVisitante, equipo, CContextoJuego::m_pPartidoActual);
}

int CLigaGruposEsp::GetExpectativa(uint32_t equipo, int nivel)
{
    const CNXDate primera = FechaLiga(0);
    return ValoresLigaEsp::ConfianzaEnFecha(PosicionActual(equipo), nivel, primera, false);
}

const char* CLigaGruposEsp::GetTextoIntervalo(int32_t)
{
    return tx_comp::TX_INTERVALO;
}

const char* CLigaGruposEsp::GetTextoIntervaloPlural(int32_t)
{
    return tx_comp::TX_INTERVALO_PLURAL;
}

// The division as a whole names no champion or runner-up and answers 0 for both; each group names
// its own through the methods below.
uint16_t CLigaGruposEsp::GetCampeon()
{
    return 0;
}

uint16_t CLigaGruposEsp::GetSubcampeon()
{
    return 0;
}

uint16_t CLigaGruposEsp::GetCampeonGrupo(int grupo)
{
    CGrupoLigaEsp* g = Grupo(grupo);
    return g ? g->GetCampeon() : 0;
}

uint16_t CLigaGruposEsp::GetSubcampeonGrupo(int grupo)
{
    CGrupoLigaEsp* g = Grupo(grupo);
    return g ? g->GetSubcampeon() : 0;
}

void CLigaGruposEsp::AlAmonestar(CJugador* pJugador) { MiembrosComunes::AnotarAmonestacion(pJugador, IdEnJuego()); }
void CLigaGruposEsp::AlExpulsar(CJugador* pJugador) { MiembrosComunes::AnotarExpulsion(pJugador, IdEnJuego()); }

void CLigaGruposEsp::AlLesionar(CJugador* pJugador)
{
    static constexpr int32_t kOtras[] = {IdComp::kLiga1, IdComp::kLiga2, IdComp::kCopaRey, IdComp::kSupercopaEspana};
    // The count is passed by hand and must follow the length of kOtras.
    MiembrosComunes::AnotarLesion(pJugador, IdEnJuego(), kOtras, 4);
}

void CLigaGruposEsp::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    ValoresLigaEsp::AnotarTarjetas(pJugador, amonestaciones, IdEnJuego());
}

// Writes only while a group is in play. The call takes no buffer size, so the caller must leave
// room for the addition.
void CLigaGruposEsp::AnadirEstado(char* texto, int32_t, int32_t)
{
    const CGrupoLigaEsp* g = Grupo(m_nGrupoEnJuego);
    if (!texto || !g)
        return;
    MiembrosComunes::EstadoJornada(texto, static_cast<int>(g->JornadaEnJuego()), g->NumJornadas());
}

CPaginaCompeticion* CLigaGruposEsp::CrearPaginaPrincipal(int grupo)
{
    // Group numbers out of range are brought to the nearest group instead of being refused: with 4
    // groups, 7 opens the page of group 3.
    return PantallasComp::CrearPaginaResultados(this, LigaGruposAcotar(grupo, 0, m_nNumGrupos - 1));
}

CPaginaBase* CLigaGruposEsp::CrearPaginaClasificacion(int grupo)
{
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kClasificacion,
                                      LigaGruposAcotar(grupo, 0, m_nNumGrupos - 1));
}

CPaginaBase* CLigaGruposEsp::CrearPaginaFinTemporada(int grupo)
{
    return PaginaFinTemporadaSi(TemporadaDecidida(), grupo);
}

bool CLigaGruposEsp::EsLiga(int)
{
    return true;
}

const char* CLigaGruposEsp::GetImagenTrofeoMedia(int)
{
    return "Graficos\\copas\\med\\liga med.bmp";
}

const char* CLigaGruposEsp::GetImagenTrofeoMini(int)
{
    return "Graficos\\copas\\mini\\liga mini.bmp";
}

const char* CLigaGruposEsp::GetImagenExtra1(int) { return ""; }
const char* CLigaGruposEsp::GetImagenExtra2(int) { return ""; }
const char* CLigaGruposEsp::GetImagenExtra3(int) { return ""; }
const char* CLigaGruposEsp::GetImagenSorteo(int) { return ""; }
const char* CLigaGruposEsp::GetImagenExtra4(int) { return ""; }

const char* CLigaGruposEsp::GetImagenTrofeoGrande(int)
{
    return "Graficos\\copas\\big\\liga big.bmp";
}

const char* CLigaGruposEsp::GetImagenCalendarioIndice(int indice)
{
    return GetImagenCalendarioMini(indice);
}

const char* CLigaGruposEsp::GetImagenCalendarioMini(int)
{
    return "Graficos\\copas\\calendario\\mini\\liga calendario.bmp";
}

const char* CLigaGruposEsp::GetImagenCalendarioGrande(int)
{
    return "Graficos\\copas\\calendario\\big\\liga calendario big.bmp";
}

const char* CLigaGruposEsp::GetImagenResultados(int)
{
    return "Graficos\\copas\\resultado_competiciones\\r_liga.bmp";
}

const char* CLigaGruposEsp::GetImagenCampeon(int)
{
    return "graficos\\campeon\\ligaesp_es_fon.jpg";
}

CEsquemaColores& CLigaGruposEsp::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::PorDefecto();
    return esquema;
}

uint16_t CLigaGruposEsp::SetNumeroFichero(uint16_t numero)
{
    return MiembrosComunes::CambiarNumeroFichero(m_nNumeroFichero, numero);
}

// Packs the non-zero ids of both lists and returns how many pairs they make. From {0, 12, 30} and
// {7} it writes 12, 30 and 7 and returns 1, so 30 is written but has no partner. Callers should
// use only the first entries up to the returned count. Both arrays need room for `maximo` ids.
int CLigaGruposEsp::ParesIntercambio(const CListaIdsEquipo& salen, const CListaIdsEquipo& entran, uint16_t* s,
                                     uint16_t* e, int maximo)
{
    int ns = 0, ne = 0;
    for (uint16_t t : salen)
        if (t && ns < maximo)
            s[ns++] = t;
    for (uint16_t t : entran)
        if (t && ne < maximo)
            e[ne++] = t;
    return ns < ne ? ns : ne;
}

// ---- Names, dates and update file ----

const CDescriptorCompeticion& CLigaGruposEsp::GetDescriptor() const
{
    return DescriptorDeLiga(GetId(), CCompeticion::GetDescriptor());
}

// The first threshold must not be lower than the second, or the middle level could not be reached.
// With thresholds 70 and 40, 75 gives the base level, 50 the next and 30 the last.
int CLigaGruposEsp::GetNivelPorPorcentaje(int porcentaje)
{
    if (porcentaje >= m_anUmbrales[0])
        return m_nNivelBase;
    if (porcentaje >= m_anUmbrales[1])
        return m_nNivelBase + 1;
    return m_nNivelBase + 2;
}

// The groups' matchdays, then the promotion groups' matches (the second division B adds its
// relegation play-offs).
bool CLigaGruposEsp::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    return CCompeticionGrupos::AlgunoTienePartido(fecha, equipos) || AlgunoEnAscenso(fecha, equipos);
}

bool CLigaGruposEsp::AlgunoEnAscenso(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    // The promotion dates are worked out with the calendars, long before the tables are formed, so
    // a matching date alone does not mean there are matches to look at.
    if (!m_bAscensoFormado)
        return false;
    for (int j = 0; j < kJornadasAscenso; ++j) {
        if (FechaAscenso(j) != fecha)
            continue;
        for (int p = 0; p < m_nGruposAscenso; ++p)
            for (int i = 0; i < kPartidosJornadaAscenso; ++i) {
                const CPartido* partido = PartidoAscenso(p, j, i);
                if (partido && (equipos.Contiene(partido->m_nLocal) || equipos.Contiene(partido->m_nVisitante)))
                    return true;
            }
    }
    return false;
}

bool CLigaGruposEsp::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    CPartido* p = nullptr;
    // Only whether a match exists matters here, so the match found is dropped and no text buffer
    // is passed.
    return BuscarPartido(p, fecha, equipo, nullptr, 0);
}

// League dates are tried first and shown counted from 1, so index 0 reads as matchday 1. Null
// means the date belongs to neither phase, which lets a caller go on to dates of its own.
char* CLigaGruposEsp::DescribirFechaLigaAscenso(const CNXDate& fecha, char* buffer, int tam)
{
    const int i = IndiceFechaLiga(fecha);
    if (i >= 0) {
        char texto[64];
        std::snprintf(texto, sizeof texto, tx_comp::TX_JORN, static_cast<unsigned>(i + 1));
        return CopiarNombre(texto, buffer, tam);
    }
    for (int j = 0; j < kJornadasAscenso; ++j)
        if (FechaAscenso(j) == fecha)
            return CopiarNombre(tx_comp::TX_ASCENSO, buffer, tam);
    return nullptr;
}

CPartido* CLigaGruposEsp::PartidoAscensoDe(const CNXDate& fecha, uint32_t equipo)
{
    if (!m_bAscensoFormado)
        return nullptr;
    for (int j = 0; j < kJornadasAscenso; ++j) {
        if (FechaAscenso(j) != fecha)
            continue;
        for (int p = 0; p < m_nGruposAscenso; ++p)
            for (int i = 0; i < kPartidosJornadaAscenso; ++i) {
                CPartido* partido = PartidoAscenso(p, j, i);
                if (partido && (partido->m_nLocal == equipo || partido->m_nVisitante == equipo))
                    return partido;
            }
    }
    return nullptr;
}

namespace {
// The callback below captures nothing, so it reports through this flag. The flag is shared by all
// leagues of this kind, so reads have to run one at a time.
bool g_bLigaGruposEspLeyendo = false;
}  // namespace

// Gives two answers: the return value says whether the callback was reached, and `leido` holds the
// result of the read itself. The flag is cleared on both sides of the call so that no earlier read
// shows through.
bool CLigaGruposEsp::LeerFicheroActualizacion(const char* prefijo, bool& leido)
{
    g_bLigaGruposEspLeyendo = false;
    leido = ::LeerActualizacion(*this, prefijo, m_nNumeroFichero, [](CCompeticion&) {
        g_bLigaGruposEspLeyendo = true;
    });
    const bool abierto = g_bLigaGruposEspLeyendo;
    g_bLigaGruposEspLeyendo = false;
    return abierto;
}

bool CLigaGruposEsp::EscribirActualizacionGrupos(const char* prefijo)
{
    if (!::EscribirActualizacion(*this, prefijo, m_nNumeroFichero))
        return false;
    // The season is released only after the file was written, so a failed write leaves it as it
    // was.
    LiberarTemporada();
    return true;
}

// ---- Record pieces ----

template <class Paso>
void CLigaGruposEsp::CamposLiga(Paso r)
{
    // The same walk serves both directions, so a change of order or width here changes the stored
    // record for both. No counts are stored: when reading, the lists must already have the sizes
    // they had when written.
    constexpr bool kLee = Paso::kLee;
    // A value of each group's clubs: read into the group's own list, written through the group's
    // answer for each of its clubs.
    const auto porClub = [&](auto lista, auto valor) {
        for (CGrupoLigaEsp* g : m_apGrupos) {
            if constexpr (kLee) {
                for (uint16_t& v : (g->*lista)())
                    r.Campo(v);
            } else {
                for (int i = 0; i < g->GetNumEquipos(); ++i)
                    r.Campo((g->*valor)(i));
            }
        }
    };
    // Each group's ids, then each group's order, then each group's tie-break numbers.
    porClub(&CGrupoLigaEsp::EquiposEditables, &CGrupoLigaEsp::GetEquipoFijo);
    for (CGrupoLigaEsp* g : m_apGrupos)
        for (uint16_t& v : g->OrdenEditable())
            r.Campo(v);
    porClub(&CGrupoLigaEsp::DesempateEditable, &CGrupoLigaEsp::GetDesempate);
    for (CGrupoLigaEsp* g : m_apGrupos)
        for (CPartido& p : g->PartidosEditables())
            r.Partido(p);
    for (CNXDate& d : m_aFechas)
        r.Fecha(d);
    // Read, the groups take the dates.
    if constexpr (kLee)
        for (CGrupoLigaEsp* g : m_apGrupos)
            g->PonerFechas(m_aFechas.GetDatos(), m_aFechas.GetNum());
    // One 16-bit zero is written for each group, and the value is read back and ignored. It has to
    // stay, or everything stored after it would shift.
    for (int g = 0; g < m_nNumGrupos; ++g) {
        uint16_t reservado = 0;
        r.Campo(reservado);
    }
}

// The record may have room for more matchdays or matches than a table uses. Reader and writer must
// pass the same two sizes, neither smaller than the table's own, and PrepararAscenso must have
// sized the lists, since the matches are indexed directly here.
template <class Paso>
void CLigaGruposEsp::CamposAscenso(Paso r, int jornadas, int partidos)
{
    r.BanderaUno(m_bAscensoFormado);
    for (uint16_t& t : m_aGruposAscenso)
        r.Campo(t);
    // Each promotion table as `jornadas` x `partidos` records: those beyond the table's own are new
    // records, skipped when read.
    for (int p = 0; p < m_nGruposAscenso; ++p)
        for (int j = 0; j < jornadas; ++j)
            for (int i = 0; i < partidos; ++i) {
                if (j < kJornadasAscenso && i < kPartidosJornadaAscenso) {
                    r.Partido(m_aPartidosAscenso[p * kPartidosAscenso + j * kPartidosJornadaAscenso + i]);
                } else if constexpr (Paso::kLee) {
                    // Reading into a spare match moves the stream past the filler without touching
                    // the table.
                    CPartido descartado;
                    r.Partido(descartado);
                } else {
                    // Filler records are written from one blank match, so the record keeps its
                    // full size.
                    static const CPartido kVacio;
                    r.Partido(kVacio);
                }
            }
    for (CNXDate& d : m_aFechasAscenso)
        r.Fecha(d);
    for (uint16_t& t : m_aAscendidos)
        r.Campo(t);
}

// The template bodies live in this source file, so both directions are instantiated here for other
// source files to link against.
template void CLigaGruposEsp::CamposLiga(CEscrituraCompeticion);
template void CLigaGruposEsp::CamposLiga(CLecturaCompeticion);
template void CLigaGruposEsp::CamposAscenso(CEscrituraCompeticion, int, int);
template void CLigaGruposEsp::CamposAscenso(CLecturaCompeticion, int, int);

// Stores the label, the "clubs placed" byte and then whatever CamposTrasCabecera adds.
template <class Paso>
void CLigaGruposEsp::CamposDivision(Paso r, const char* etiqueta)
{
    r.Etiqueta(etiqueta, 6);
    uint8_t puestos = m_bEquiposPuestos ? 1 : 0;
    r.Campo(puestos);
    CamposTrasCabecera(r);
    // The flags are set only once the whole record has been read, so an exception on the way
    // leaves them as they were. Any byte other than 1 counts as clubs not placed.
    if constexpr (Paso::kLee) {
        for (int g = 0; g < m_nNumGrupos; ++g)
            Grupo(g)->MarcarEquiposPuestos(puestos == 1);
        m_bEquiposPuestos = puestos == 1;
    }
}

// The field walk runs inside IntentarRegistro, which supplies the success answer; CargarDivision
// mirrors it with the reading pass.
bool CLigaGruposEsp::GuardarDivision(CNXOutputStream& f, const char* etiqueta)
{
    return IntentarRegistro(f, [&] { CamposDivision(CEscrituraCompeticion(f), etiqueta); });
}

bool CLigaGruposEsp::CargarDivision(CNXInputStream& f, const char* etiqueta)
{
    return IntentarRegistro(f, [&] { CamposDivision(CLecturaCompeticion(f), etiqueta); });
}

// These two run the league fields without IntentarRegistro, so an exception from the stream
// reaches the caller.
void CLigaGruposEsp::EscribirLiga(CNXOutputStream& f) { CamposLiga(CEscrituraCompeticion(f)); }
void CLigaGruposEsp::LeerLiga(CNXInputStream& f) { CamposLiga(CLecturaCompeticion(f)); }
