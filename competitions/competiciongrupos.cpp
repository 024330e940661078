// The grouped competition: routing of every operation to its member competitions.
#include "competitions/competiciongrupos.h"

#include "competitions/esquemacolores.h"

// Joins several member competitions into one and forwards each query to them. A group number runs
// across the members in list order; MiembroDeGrupo turns it into a member and that member's own
// group number, and the by-group answers rest on it. Other answers come from the first member that
// says yes, from a sum, from a running index, from the first member alone or from the member a
// team belongs to. Three parallel lists hold the members, their season-change records and their
// done marks. While ProcesarFecha runs, m_nMiembroActual names the member at work, and
// AnadirEstado and NotificarValor depend on it.
CCompeticionGrupos::CCompeticionGrupos(const int32_t& id) : CCompeticion(id) {}

// Empties the lists but deletes no member: only BorrarMiembros does that, so it has to run before
// destruction if the members are to be freed here.
CCompeticionGrupos::~CCompeticionGrupos()
{
    m_aMiembros.RemoveAll();
    m_aResultados.RemoveAll();
    m_aHechos.RemoveAll();
}

// The three lists grow together, so that index i means the same member in each. A new member
// starts with no season-change record and not done. BorrarMiembros later calls delete on the
// pointer, so it must come from new and be added only once.
void CCompeticionGrupos::AnadirMiembro(CCompeticion* pMiembro)
{
    m_aMiembros.Anadir(pMiembro);
    m_aResultados.Anadir(nullptr);
    m_aHechos.Anadir(0);
}

void CCompeticionGrupos::BorrarMiembros()
{
    // Deletion goes through the root's virtual destructor, so each member is destroyed as its real
    // class. The lists are emptied straight afterwards because their pointers are then dangling.
    for (CCompeticion* p : m_aMiembros)
        delete p;
    m_aMiembros.RemoveAll();
    m_aResultados.RemoveAll();
    m_aHechos.RemoveAll();
}

// ---- Routing ----

CCompeticion* CCompeticionGrupos::MiembroDeGrupo(int grupo, int& grupoMiembro) const
{
    // Set before any return, which is why callers can pass an uninitialised variable and still
    // read 0 from it when there are no members.
    grupoMiembro = 0;
    if (m_aMiembros.IsEmpty())
        return nullptr;
    // As unsigned, a negative group becomes a huge number, matches no member's range and ends in
    // the fallback below.
    const unsigned g = static_cast<unsigned>(grupo);
    unsigned antes = 0;
    for (CCompeticion* p : m_aMiembros) {
        const unsigned propios = static_cast<unsigned>(p->GetNumGruposPropios());
        // With members of 1, 2 and 1 own groups, group 2 fails the first test (2 < 1), then passes
        // the second (2 < 1 + 2): the answer is the second member, with 2 - 1 = 1 as its own
        // group. A member with no groups of its own is passed over.
        if (g < antes + propios) {
            grupoMiembro = static_cast<int>(g - antes);
            return p;
        }
        antes += propios;
    }
    // A group outside every range falls back to the first member and its group 0. Null therefore
    // means only that there are no members, not that the group number was bad.
    return m_aMiembros[0];
}

// Goes from team to group and then from group to member. A team in no group gives null and -1, and
// must be stopped here: passed on, the -1 would reach MiembroDeGrupo's fallback and name the first
// member.
CCompeticion* CCompeticionGrupos::MiembroDeEquipo(uint32_t equipo, int& grupoMiembro)
{
    grupoMiembro = -1;
    const int g = GetGrupoDeEquipo(equipo);
    if (g < 0)
        return nullptr;
    return MiembroDeGrupo(g, grupoMiembro);
}

// Asks the members directly, without group numbers. If a team takes part in several members, the
// first in the list wins.
CCompeticion* CCompeticionGrupos::MiembroParticipante(uint32_t equipo) const
{
    for (CCompeticion* p : m_aMiembros)
        if (p->EsParticipante(equipo))
            return p;
    return nullptr;
}

// ---- Season change and dates ----

bool CCompeticionGrupos::CambioTemporada(int32_t n, bool bPrimeraPasada, void** ppTraspaso)
{
    // Starts true, so a competition without members reports its season change as done at once.
    bool todos = true;
    for (int i = 0; i < m_aMiembros.GetNum(); ++i) {
        // A member that has finished the current pass is not asked again while the others catch
        // up, so repeated calls cannot run its step twice. The marks serve both passes in turn:
        // they are cleared once all members are done, which lets the second pass start.
        if (!m_aHechos[i]) {
            // Each member gets its own slot, so the record it hands out in the first pass comes
            // back to the same member in the second, whatever pointer the caller passes.
            m_aHechos[i] = m_aMiembros[i]->CambioTemporada(n, bPrimeraPasada, &m_aResultados[i]) ? 1 : 0;
            // The caller sees only the record of the member that finished last in this call. It is
            // informative: the members never read it back from there.
            if (m_aHechos[i] && ppTraspaso)
                *ppTraspaso = m_aResultados[i];
        }
        todos = todos && m_aHechos[i];
    }
    // A completed cycle starts afresh at the next call.
    if (todos)
        for (uint8_t& h : m_aHechos)
            h = 0;
    return todos;
}

CNXDate& CCompeticionGrupos::GetPrimeraFecha(CNXDate& fecha)
{
    // The cleared date stands for "nothing found yet" and is also the answer when there are no
    // members.
    fecha.Clear();
    const CNXDate vacia;
    for (CCompeticion* p : m_aMiembros) {
        CNXDate f;
        p->GetPrimeraFecha(f);
        // The first member's date is taken as it is, since the date is still empty; later ones
        // replace it only when strictly earlier.
        if (fecha == vacia || f < fecha)
            fecha = f;
    }
    return fecha;
}

CNXDate& CCompeticionGrupos::GetUltimaFecha(CNXDate& fecha)
{
    fecha.Clear();
    const CNXDate vacia;
    for (CCompeticion* p : m_aMiembros) {
        CNXDate f;
        p->GetUltimaFecha(f);
        // "Later" is spelled as neither earlier nor equal, so the comparison needs just the < and
        // == of the date.
        if (fecha == vacia || (!(f < fecha) && !(f == fecha)))
            fecha = f;
    }
    return fecha;
}

bool CCompeticionGrupos::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    bool algo = false;
    for (int i = 0; i < m_aMiembros.GetNum(); ++i) {
        // Set before the member is called, so that a status text or value arriving during its step
        // is routed to that member.
        m_nMiembroActual = i;
        CCompeticion* p = m_aMiembros[i];
        // Calls the member's separate prepare and play operations instead of its ProcesarFecha.
        // The loop does not stop at the first true: every member must get its turn on the date.
        if (bSoloPreparar ? p->PrepararFecha(fecha) : p->JugarFecha(fecha))
            algo = true;
    }
    // Back to no current member; from here on AnadirEstado and NotificarValor do nothing.
    m_nMiembroActual = -1;
    return algo;
}

// Stops at the first member that fails. The members before it have already been read and are not
// rolled back.
bool CCompeticionGrupos::LeerActualizacion()
{
    for (CCompeticion* p : m_aMiembros)
        if (!p->LeerActualizacion())
            return false;
    return true;
}

// Writes the members one after another with no count or separator of its own. Cargar must
// therefore walk the same members in the same order, with the same limit, the smaller of the
// own-group count and the member count.
bool CCompeticionGrupos::Guardar(CNXOutputStream& fichero)
{
    const int grupos = GetNumGruposPropios();
    for (int i = 0; i < grupos && i < m_aMiembros.GetNum(); ++i)
        if (!m_aMiembros[i]->Guardar(fichero))
            return false;
    return true;
}

bool CCompeticionGrupos::Cargar(CNXInputStream& fichero)
{
    const int grupos = GetNumGruposPropios();
    // The members must already be in the list, in the order they were saved; nothing here creates
    // them. A failure leaves the earlier members loaded.
    for (int i = 0; i < grupos && i < m_aMiembros.GetNum(); ++i)
        if (!m_aMiembros[i]->Cargar(fichero))
            return false;
    return true;
}

// ---- Rule G: by group ----

char* CCompeticionGrupos::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetNombreGrupo(g, buffer, tam) : nullptr;
}

char* CCompeticionGrupos::DescribirFecha(int32_t n, const CNXDate& fecha, char* buffer, int tam)
{
    int g;
    // The first argument, which the root ignores, is a group number here, and the member receives
    // its own group number in the same place.
    CCompeticion* p = MiembroDeGrupo(n, g);
    return p ? p->DescribirFecha(g, fecha, buffer, tam) : nullptr;
}

int CCompeticionGrupos::GetNumEquiposGrupo(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    // Asks for the member's own-group size, since g is already counted in the member's own
    // numbering.
    return p ? p->GetNumEquiposGrupoPropio(g) : 0;
}

uint16_t CCompeticionGrupos::GetEquipoGrupo(int grupo, int indice)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetEquipoGrupo(g, indice) : 0;
}

bool CCompeticionGrupos::EsEquipoDeGrupo(int grupo, uint32_t equipo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    // Without members no team is in any group. With an out-of-range group the question goes to the
    // first member's group 0, so it can still be answered true.
    return p && p->EsEquipoDeGrupo(g, equipo);
}

uint16_t CCompeticionGrupos::GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetJugadorDelMesEquipo(g, equipo, mes, ano) : 0;
}

bool CCompeticionGrupos::TieneJornadas(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p && p->TieneJornadas(g);
}

int CCompeticionGrupos::GetNumJornadas(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetNumJornadas(g) : 0;
}

int CCompeticionGrupos::GetPosicionGrupo(int grupo, uint32_t equipo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    // -1 means no place, as in the root; 0 would read as the first place.
    return p ? p->GetPosicionGrupo(g, equipo) : -1;
}

int CCompeticionGrupos::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetPosicionGrupoEnJornada(g, equipo, jornada) : -1;
}

// The list is emptied when there is no member, so that the caller does not go on with entries left
// from an earlier use. GetOrdenEnJornada and GetPartidosJornada do the same.
void CCompeticionGrupos::GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    if (p)
        p->GetEquiposGrupoLista(g, lista);
    else
        lista.RemoveAll();
}

void CCompeticionGrupos::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    if (p)
        p->GetOrdenEnJornada(g, lista, jornada);
    else
        lista.RemoveAll();
}

int CCompeticionGrupos::GetPuntosEnJornada(int grupo, uint32_t equipo, int jornada)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetPuntosEnJornada(g, equipo, jornada) : 0;
}

void CCompeticionGrupos::GetPartidosJornada(int grupo, CListaPunterosPartido& lista, int jornada)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    if (p)
        p->GetPartidosJornada(g, lista, jornada);
    else
        lista.RemoveAll();
}

CNXDate& CCompeticionGrupos::GetFechaJornada(int grupo, CNXDate& fecha, int jornada)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    if (p)
        return p->GetFechaJornada(g, fecha, jornada);
    // Without members the caller's date is cleared, so it cannot keep an old value that looks like
    // a matchday.
    fecha.Clear();
    return fecha;
}

int CCompeticionGrupos::GetJornadaDeFecha(int grupo, const CNXDate& fecha)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetJornadaDeFecha(g, fecha) : -1;
}

bool CCompeticionGrupos::JornadaJugada(int grupo, int jornada)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p && p->JornadaJugada(g, jornada);
}

bool CCompeticionGrupos::HayJornadaJugada(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p && p->HayJornadaJugada(g);
}

uint16_t CCompeticionGrupos::GetEquipoDelMes(int grupo, int mes, int ano)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetEquipoDelMes(g, mes, ano) : 0;
}

uint16_t CCompeticionGrupos::GetJugadorTemporadaEquipo(int grupo, uint32_t equipo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetJugadorTemporadaEquipo(g, equipo) : 0;
}

// Without members the answer is 0 and cuenta is left as the caller set it; the same holds for
// valor in GetMejorPortero.
uint16_t CCompeticionGrupos::GetMejorGoleador(int grupo, int& cuenta)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetMejorGoleador(g, cuenta) : 0;
}

uint16_t CCompeticionGrupos::GetMejorPortero(int grupo, int& valor)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetMejorPortero(g, valor) : 0;
}

uint16_t CCompeticionGrupos::GetMejorEquipoAnual(int grupo, int ano)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetMejorEquipoAnual(g, ano) : 0;
}

// The member builds the page with its own group number, so a page made here is numbered like one
// asked of the member directly.
CPaginaCompeticion* CCompeticionGrupos::CrearPaginaPrincipal(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->CrearPaginaPrincipal(g) : nullptr;
}

CPaginaBase* CCompeticionGrupos::CrearPaginaClasificacion(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->CrearPaginaClasificacion(g) : nullptr;
}

CPaginaBase* CCompeticionGrupos::CrearPaginaFinTemporada(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->CrearPaginaFinTemporada(g) : nullptr;
}

bool CCompeticionGrupos::EsLiga(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p && p->EsLiga(g);
}

// Each member supplies its own pictures; the root's answer without members.
const char* CCompeticionGrupos::ImagenDeGrupo(const char* (CCompeticion::*imagen)(int), int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    // The pointer names a virtual operation of the root, so the call runs the member's own
    // override. This lets one routine serve all the picture answers.
    if (p)
        return (p->*imagen)(g);
    // The root's answers, called directly (through the pointer the call would come back here).
    return imagen == &CCompeticion::GetImagenCampeon ? CCompeticion::GetImagenCampeon(0) : "";
}

const char* CCompeticionGrupos::GetImagenTrofeoMedia(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenTrofeoMedia, grupo);
}

const char* CCompeticionGrupos::GetImagenTrofeoMini(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenTrofeoMini, grupo);
}

const char* CCompeticionGrupos::GetImagenExtra1(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenExtra1, grupo);
}

const char* CCompeticionGrupos::GetImagenExtra2(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenExtra2, grupo);
}

const char* CCompeticionGrupos::GetImagenExtra3(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenExtra3, grupo);
}

const char* CCompeticionGrupos::GetImagenTrofeoGrande(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenTrofeoGrande, grupo);
}

const char* CCompeticionGrupos::GetImagenSorteo(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenSorteo, grupo);
}

// The root takes a picture index here, but this class treats the argument as a group number and
// passes on the member's own group.
const char* CCompeticionGrupos::GetImagenCalendarioIndice(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenCalendarioIndice, grupo);
}

const char* CCompeticionGrupos::GetImagenCalendarioMini(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenCalendarioMini, grupo);
}

const char* CCompeticionGrupos::GetImagenCalendarioGrande(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenCalendarioGrande, grupo);
}

const char* CCompeticionGrupos::GetImagenExtra4(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenExtra4, grupo);
}

const char* CCompeticionGrupos::GetImagenResultados(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenResultados, grupo);
}

const char* CCompeticionGrupos::GetImagenCampeon(int grupo)
{
    return ImagenDeGrupo(&CCompeticion::GetImagenCampeon, grupo);
}

const char* CCompeticionGrupos::GetTextoIntervaloGrupo(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetTextoIntervalo(g) : "";
}

const char* CCompeticionGrupos::GetTextoIntervaloPluralGrupo(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetTextoIntervalo(g) : "";
}

const char* CCompeticionGrupos::GetTextoIntervaloArticuloGrupo(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    // g is 0 when there are no members. The qualified name runs the root's body directly, without
    // virtual dispatch.
    return p ? p->GetTextoIntervaloArticulo(g) : CCompeticion::GetTextoIntervaloArticulo(g);
}

const char* CCompeticionGrupos::GetTextoIntervaloArticuloPluralGrupo(int grupo)
{
    int g;
    CCompeticion* p = MiembroDeGrupo(grupo, g);
    return p ? p->GetTextoIntervaloArticuloPlural(g) : CCompeticion::GetTextoIntervaloArticuloPlural(g);
}

// ---- Rules A and S: any member, sum over the members ----

bool CCompeticionGrupos::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // Members are asked in list order and the search ends at the first match found, so the match
    // and the caption both come from the same member.
    for (CCompeticion* p : m_aMiembros)
        if (p->BuscarPartido(pPartido, fecha, equipo, texto, tam))
            return true;
    return false;
}

bool CCompeticionGrupos::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    for (CCompeticion* p : m_aMiembros)
        if (p->TienePartido(fecha, equipo))
            return true;
    return false;
}

bool CCompeticionGrupos::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    // Hands over the whole set, not one team at a time, so a member that can check its fixtures in
    // one pass does so.
    for (CCompeticion* p : m_aMiembros)
        if (p->AlgunoTienePartido(fecha, equipos))
            return true;
    return false;
}

bool CCompeticionGrupos::EsParticipante(uint32_t equipo)
{
    return MiembroParticipante(equipo) != nullptr;
}

// Asks each member this question and not EsParticipante, because a member may show in a team's
// calendar by a rule of its own.
bool CCompeticionGrupos::JuegaEnCalendario(uint32_t equipo)
{
    for (CCompeticion* p : m_aMiembros)
        if (p->JuegaEnCalendario(equipo))
            return true;
    return false;
}

namespace {
// Adds fn's answer over all members; 0 without any. Nothing is filtered, so a club that two
// members both count is counted twice.
template <class Fn>
int Sumar(const CLista<CCompeticion*>& miembros, Fn fn)
{
    int total = 0;
    for (CCompeticion* p : miembros)
        total += fn(p);
    return total;
}
}  // namespace

int CCompeticionGrupos::GetNumEquipos()
{
    return Sumar(m_aMiembros, [](CCompeticion* p) { return p->GetNumEquipos(); });
}

// Adds the same own-group counts that MiembroDeGrupo steps through, so the groups from 0 up to
// this sum less one are those that reach a member without the fallback. Change both together.
int CCompeticionGrupos::GetNumGrupos()
{
    return Sumar(m_aMiembros, [](CCompeticion* p) { return p->GetNumGruposPropios(); });
}

int CCompeticionGrupos::GetNumFechas()
{
    return Sumar(m_aMiembros, [](CCompeticion* p) { return p->GetNumFechas(); });
}

// A club's figures are summed over all members, so matches played in different members add up; a
// member that answers 0 for the club changes nothing.
int CCompeticionGrupos::GetPartidosJugados(uint32_t e)
{
    return Sumar(m_aMiembros, [e](CCompeticion* p) { return p->GetPartidosJugados(e); });
}

int CCompeticionGrupos::GetPartidosGanados(uint32_t e)
{
    return Sumar(m_aMiembros, [e](CCompeticion* p) { return p->GetPartidosGanados(e); });
}

int CCompeticionGrupos::GetPartidosEmpatados(uint32_t e)
{
    return Sumar(m_aMiembros, [e](CCompeticion* p) { return p->GetPartidosEmpatados(e); });
}

int CCompeticionGrupos::GetPartidosPerdidos(uint32_t e)
{
    return Sumar(m_aMiembros, [e](CCompeticion* p) { return p->GetPartidosPerdidos(e); });
}

int CCompeticionGrupos::GetGolesFavor(uint32_t e)
{
    return Sumar(m_aMiembros, [e](CCompeticion* p) { return p->GetGolesFavor(e); });
}

int CCompeticionGrupos::GetGolesContra(uint32_t e)
{
    return Sumar(m_aMiembros, [e](CCompeticion* p) { return p->GetGolesContra(e); });
}

int CCompeticionGrupos::GetRondasSuperadas(uint32_t e)
{
    return Sumar(m_aMiembros, [e](CCompeticion* p) { return p->GetRondasSuperadas(e); });
}

// ---- Rule I: an index across the members ----

uint16_t CCompeticionGrupos::GetEquipo(int indice)
{
    unsigned antes = 0;
    // A negative index turns into a huge unsigned one, lies past every member and gives 0, no
    // team.
    const unsigned i = static_cast<unsigned>(indice);
    for (CCompeticion* p : m_aMiembros) {
        const unsigned n = static_cast<unsigned>(p->GetNumEquiposTotal());
        // If the first member's total is 20 and the second's 22, index 25 fails 25 < 20, passes 25
        // < 42 and asks the second member for its team 25 - 20 = 5.
        if (i < antes + n)
            return p->GetEquipo(static_cast<int>(i - antes));
        antes += n;
    }
    return 0;
}

const CNXDate* CCompeticionGrupos::GetFecha(int indice)
{
    // One shared empty date, static so that its address stays valid after the return. An index out
    // of range gets this pointer and never null from here.
    static const CNXDate kFechaCero;
    int antes = 0;
    for (CCompeticion* p : m_aMiembros) {
        const int n = p->GetNumFechas();
        // The offsets come from the same counts that GetNumFechas adds up. Dates run member by
        // member, so they are not in date order across members: with 10 and 8 dates, index 12 is
        // the second member's date 2.
        if (indice >= antes && indice < antes + n)
            return p->GetFecha(indice - antes);
        antes += n;
    }
    return &kFechaCero;
}

// ---- Rule F: the first member's settings ----

int CCompeticionGrupos::GetLimiteExtranjerosPlantilla()
{
    // Without members the limit is a real one of 6, not the 0xFFFF that means no limit; the
    // line-up limit below likewise falls back to 3.
    return Primero() ? Primero()->GetLimiteExtranjerosPlantilla() : 6;
}

const char* CCompeticionGrupos::GetTextoLimitePlantilla()
{
    return Primero() ? Primero()->GetTextoLimitePlantilla() : CCompeticion::GetTextoLimitePlantilla();
}

int CCompeticionGrupos::GetLimiteExtranjerosAlineacion()
{
    return Primero() ? Primero()->GetLimiteExtranjerosAlineacion() : 3;
}

const char* CCompeticionGrupos::GetTextoLimiteAlineacion()
{
    return Primero() ? Primero()->GetTextoLimiteAlineacion() : CCompeticion::GetTextoLimiteAlineacion();
}

int CCompeticionGrupos::GetNivelPorPorcentaje(int porcentaje)
{
    return Primero() ? Primero()->GetNivelPorPorcentaje(porcentaje) : -1;
}

const char* CCompeticionGrupos::GetTextoNivelObjetivo(int nivel)
{
    return Primero() ? Primero()->GetTextoNivelObjetivo(nivel) : nullptr;
}

bool CCompeticionGrupos::EsPaisExtranjero(uint32_t pais)
{
    // Without members every country counts as foreign.
    return Primero() ? Primero()->EsPaisExtranjero(pais) : true;
}

const char* CCompeticionGrupos::GetTextoNivel(int nivel)
{
    return Primero() ? Primero()->GetTextoNivel(nivel) : nullptr;
}

int CCompeticionGrupos::GetConstante1()
{
    return Primero() ? Primero()->GetConstante1() : 3;
}

int CCompeticionGrupos::GetConstante2()
{
    return Primero() ? Primero()->GetConstante2() : 1;
}

// Bookings, sendings-off and injuries go to the first member, whichever member m_nMiembroActual
// points to. Without members they are dropped.
void CCompeticionGrupos::AlAmonestar(CJugador* pJugador)
{
    if (Primero())
        Primero()->AlAmonestar(pJugador);
}

void CCompeticionGrupos::AlExpulsar(CJugador* pJugador)
{
    if (Primero())
        Primero()->AlExpulsar(pJugador);
}

void CCompeticionGrupos::AlLesionar(CJugador* pJugador)
{
    if (Primero())
        Primero()->AlLesionar(pJugador);
}

void CCompeticionGrupos::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t n)
{
    if (Primero())
        Primero()->AlAmonestacionesPartido(pJugador, amonestaciones, n);
}

CEsquemaColores& CCompeticionGrupos::GetEsquemaColores(CEsquemaColores& esquema)
{
    if (Primero())
        return Primero()->GetEsquemaColores(esquema);
    return CCompeticion::GetEsquemaColores(esquema);
}

// ---- Rules T and P: by team ----

int CCompeticionGrupos::GetNivelObjetivo(uint32_t equipo)
{
    int g;
    CCompeticion* p = MiembroDeEquipo(equipo, g);
    // The member is asked by team id, so its group number g is not needed further; -1 for a team
    // in no group.
    return p ? p->GetNivelObjetivo(equipo) : -1;
}

int CCompeticionGrupos::GetPosicion(uint32_t equipo)
{
    const int g = GetGrupoDeEquipo(equipo);
    // The group is used directly as a member number below, without MiembroDeGrupo, so it has to
    // lie under this competition's own group count; any other group gives -1. Negative values are
    // ruled out first, before the unsigned comparison.
    if (g < 0 || static_cast<unsigned>(g) >= static_cast<unsigned>(GetNumGruposPropios()))
        return -1;
    CCompeticion* p = GetMiembro(g);
    return p ? p->GetPosicion(equipo) : -1;
}

int CCompeticionGrupos::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    const int g = GetGrupoDeEquipo(equipo);
    if (g < 0 || static_cast<unsigned>(g) >= static_cast<unsigned>(GetNumGruposPropios()))
        return -1;
    CCompeticion* p = GetMiembro(g);
    return p ? p->GetPosicionEnJornada(equipo, jornada) : -1;
}

int CCompeticionGrupos::ValorResultado(int categoria, int categoriaRival, uint32_t equipo)
{
    int g;
    CCompeticion* p = MiembroDeEquipo(equipo, g);
    return p ? p->ValorResultado(categoria, categoriaRival, equipo) : 0;
}

int CCompeticionGrupos::GetExpectativa(uint32_t equipo, int tipo)
{
    int g;
    CCompeticion* p = MiembroDeEquipo(equipo, g);
    // A team in no group gets 99 here, unlike the -1 or 0 of the neighbouring answers, so callers
    // cannot test for a negative value.
    return p ? p->GetExpectativa(equipo, tipo) : 99;
}

// Finds the member by participation, not by group. A team in no member gets false both here and
// from ObjetivoFallado, so one answer is not the opposite of the other.
bool CCompeticionGrupos::ObjetivoCumplido(uint32_t equipo)
{
    CCompeticion* p = MiembroParticipante(equipo);
    return p && p->ObjetivoCumplido(equipo);
}

bool CCompeticionGrupos::ObjetivoFallado(uint32_t equipo)
{
    CCompeticion* p = MiembroParticipante(equipo);
    return p && p->ObjetivoFallado(equipo);
}

int CCompeticionGrupos::GetPuestoActual(uint32_t equipo)
{
    CCompeticion* p = MiembroParticipante(equipo);
    return p ? p->GetPuestoActual(equipo) : -1;
}

// ---- The member whose date is being processed ----

void CCompeticionGrupos::AnadirEstado(char* texto, int32_t n1, int32_t n2)
{
    // The range test covers the -1 held outside ProcesarFecha. The text is then left unchanged.
    if (m_nMiembroActual >= 0 && m_nMiembroActual < m_aMiembros.GetNum())
        m_aMiembros[m_nMiembroActual]->AnadirEstado(texto, n1, n2);
}

// Reaches only the member whose date is being processed; a value sent at any other time is
// ignored.
void CCompeticionGrupos::NotificarValor(int32_t valor)
{
    if (m_nMiembroActual >= 0 && m_nMiembroActual < m_aMiembros.GetNum())
        m_aMiembros[m_nMiembroActual]->NotificarValor(valor);
}
