// The news store: rules of newsworthiness, slot insertion, weekly step, stream.
#include "club/noticias.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listaentrenadores.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "platform/lienzo/flujo.h"

namespace {

// The leagues fall into three groups by how much it takes to make news in them.
const uint32_t kLigasG1[] = {1002, 1005, 1006, 1009, 1016, 1017, 1026};
const uint32_t kLigasG2[] = {1001, 1004, 1008, 1011, 1013, 1015, 1019, 1021, 1023, 1025};
const uint32_t kLigasG3[] = {1000, 1003, 1007, 1010, 1012, 1014, 1018, 1020, 1022, 1024};

// The array length is deduced from the argument, so the league lists can differ in size without a
// count being passed.
template <size_t N>
bool En(const uint32_t (&lista)[N], uint32_t id)
{
    for (uint32_t v : lista)
        if (v == id)
            return true;
    return false;
}

// Answers 0 for an id in none of the lists, including the 0xFFFF of a team without data.
// EstrellaEn and CifraEn are false for group 0, so such a club can't make news through a star or a
// fee.
int GrupoLiga(uint32_t competicion)
{
    if (En(kLigasG1, competicion))
        return 1;
    if (En(kLigasG2, competicion))
        return 2;
    if (En(kLigasG3, competicion))
        return 3;
    return 0;
}

// The three tests nest: every high level is also a prominent one, and the low levels are what
// remains up to 12 (2, 3, 5, 6, 8, 9, 11 and 12). A code above 12 belongs to none, while the
// default level 12 of an unknown team counts as low.
bool NivelAlto(uint32_t nivel) { return nivel == 0 || nivel == 4 || nivel == 7 || nivel == 10; }
bool NivelDestacado(uint32_t nivel) { return nivel == 1 || NivelAlto(nivel); }
bool NivelBajo(uint32_t nivel) { return nivel <= 12 && !NivelDestacado(nivel); }

// Skill sum that makes a star in a league of each group (averages 66, 71, 81).
bool EstrellaEn(int grupoLiga, int suma)
{
    return (grupoLiga == 1 && suma >= 264) || (grupoLiga == 2 && suma >= 284) || (grupoLiga == 3 && suma >= 324);
}
// The limits are exclusive: 150 is not enough in group 1, and 300 makes news in group 1 but not in
// group 2.
bool CifraEn(int grupoLiga, float valor)
{
    return (grupoLiga == 1 && valor > 150.0f) || (grupoLiga == 2 && valor > 500.0f) ||
           (grupoLiga == 3 && valor > 1000.0f);
}

// An unknown team comes back with the defaults. Existence and level are filled in before the
// competition is looked up, so the rules about levels still work for a team without one.
CDatosEquipoNoticia EquipoJuego(uint32_t id)
{
    CDatosEquipoNoticia d;
    CEquipo* equipo = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
    if (!equipo)
        return d;
    d.m_bExiste = true;
    d.m_nNivel = equipo->m_nNivel;
    d.m_nCompeticion = equipo->m_nCompeticion;
    d.m_bCompeticionActiva = equipo->m_bLiga != 0 && equipo->m_nCompeticion != 0xFFFF;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    CCompeticion* competicion =
        d.m_bCompeticionActiva && lista ? lista->Buscar(static_cast<int32_t>(equipo->m_nCompeticion)) : nullptr;
    // An id the competition list doesn't hold counts as no competition at all, which keeps Anadir
    // from filing the event.
    if (!competicion) {
        d.m_bCompeticionActiva = false;
        return d;
    }
    // The group and the standing are asked when first read.
    d.m_pCompeticion = competicion;
    d.m_bGrupoPorPedir = true;
    d.m_bPosicionPorPedir = true;
    return d;
}

// A negative answer becomes 0, the first group index that Crear files under, so the event can
// still find a group.
int GrupoEquipoJuego(const CDatosEquipoNoticia& d, uint32_t id)
{
    const int grupo = d.m_pCompeticion ? d.m_pCompeticion->GetGrupoDeEquipo(id) : 0;
    return grupo < 0 ? 0 : grupo;
}

int PosicionEquipoJuego(const CDatosEquipoNoticia& d, uint32_t id)
{
    return d.m_pCompeticion ? d.m_pCompeticion->GetPosicion(id) : -1;
}

CJugador* JugadorJuego(uint32_t id)
{
    return CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
}

// An unknown player gives -1 rather than 0, and the rules test for it before comparing with the
// star limits.
int SumaJugadorJuego(uint32_t id)
{
    CJugador* jugador = JugadorJuego(id);
    return jugador ? jugador->SumaBasicas() : -1;
}

const char* NombreEquipoJuego(uint32_t id, bool enlace)
{
    CEquipo* equipo = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
    if (!equipo)
        return "";
    return enlace ? equipo->m_szEnlaceCorto : equipo->GetNombreCorto();
}

const char* NombreJugadorJuego(uint32_t id, bool enlace)
{
    CJugador* jugador = JugadorJuego(id);
    if (!jugador)
        return "";
    return enlace ? jugador->Enlace() : jugador->GetNombre();
}

const char* NombreEntrenadorJuego(uint32_t id)
{
    return CContextoJuego::m_pListaEntrenadores ? CContextoJuego::m_pListaEntrenadores->GetNombre(id) : "";
}

const char* NombreCompeticionJuego(uint32_t id)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    // Ids below 1000 read as an empty name without asking the list.
    CCompeticion* competicion = lista && id >= 1000 ? lista->Buscar(static_cast<int32_t>(id)) : nullptr;
    return competicion ? competicion->GetTextoNombre() : "";
}

// The manager's name is a fixed field that a corrupt record may leave without
// its terminator: a bounded copy.
const char* NombreManagerJuego()
{
    // The caller gets a pointer to this buffer, so the next call on the same thread overwrites the
    // name. The extra byte leaves room for the terminator when the name fills its whole field.
    static thread_local char s_nombre[sizeof(CManager::m_szNombre) + 1];
    s_nombre[0] = '\0';
    CListaManagers* lista = CContextoJuego::m_pListaManagers;
    if (!lista || !CContextoJuego::m_pOpciones)
        return s_nombre;
    const uint32_t i = CContextoJuego::m_pOpciones->m_nManagerActual;
    if (i >= static_cast<uint32_t>(lista->GetNum()))
        return s_nombre;
    const CManager& manager = (*lista)[static_cast<int>(i)];
    const size_t largo = strnlen(manager.m_szNombre, sizeof manager.m_szNombre);
    std::memcpy(s_nombre, manager.m_szNombre, largo);
    s_nombre[largo] = '\0';
    return s_nombre;
}

}  // namespace

// ---- CEventoNoticia ---------------------------------------------------------------------

uint32_t CEventoNoticia::DesenlaceFinal(EFormaFinal forma, int penaltisGanador, int penaltisPerdedor)
{
    // Each count is held to 0..127, its seven bits, so that a larger one can't spill into the
    // other count or into the way of winning.
    auto siete = [](int n) { return static_cast<uint32_t>(n < 0 ? 0 : (n > 0x7F ? 0x7F : n)); };
    uint32_t v = static_cast<uint32_t>(forma) << 14;
    // Only a shoot-out carries kicks. One won 5-4 gives 2 << 14 | 5 | 4 << 7 = 32768 + 5 + 512 =
    // 33285. The largest possible value still fits the 16 bits the player field has on disk.
    if (forma == kEnLosPenaltis)
        v |= siete(penaltisGanador) | (siete(penaltisPerdedor) << 7);
    return v;
}

// Leer reads the same fields in the same order and widths, so the two must change together. Team
// and player ids keep only their low 16 bits, while the competition is written whole.
void CEventoNoticia::Escribir(CNXOutputStream& flujo) const
{
    flujo.Write(m_nTipo);
    flujo.Write(m_nCompeticion);
    m_Fecha.Escribir(flujo);
    flujo.Write(static_cast<uint16_t>(m_nEquipoA));
    flujo.Write(static_cast<uint16_t>(m_nEquipoB));
    flujo.Write(static_cast<uint16_t>(m_nJugador));
    flujo.Write(m_nE);
    flujo.Write(m_nF);
    flujo.Write(static_cast<uint8_t>(m_bMarcado ? 1 : 0));
    flujo.Write(m_fValor);
}

bool CEventoNoticia::Leer(CNXInputStream& flujo)
{
    // Everything is read into a local event and copied over only at the end, so a failed read
    // leaves this one as it was.
    CEventoNoticia e;
    uint16_t a = 0, b = 0, p = 0;
    uint8_t marcado = 0;
    try {
        flujo.ReadOrThrow(e.m_nTipo);
        flujo.ReadOrThrow(e.m_nCompeticion);
        e.m_Fecha.Leer(flujo);
        flujo.ReadOrThrow(a);
        flujo.ReadOrThrow(b);
        flujo.ReadOrThrow(p);
        flujo.ReadOrThrow(e.m_nE);
        flujo.ReadOrThrow(e.m_nF);
        flujo.ReadOrThrow(marcado);
        flujo.ReadOrThrow(e.m_fValor);
    } catch (int) {
        return false;
    }
    // The empty type 15 is itself accepted; only larger values are refused.
    if (e.m_nTipo > kVacio)
        return false;
    e.m_nEquipoA = a;
    e.m_nEquipoB = b;
    e.m_nJugador = p;
    e.m_bMarcado = marcado ? 1 : 0;
    *this = e;
    return true;
}

// ---- CNoticias -------------------------------------------------------------------------

CConsultasNoticias CNoticias::ConsultasJuego()
{
    // These functions read the lists of CContextoJuego at each call and keep nothing from them, so
    // a store may be built before the lists exist.
    CConsultasNoticias c;
    c.m_pEquipo = &EquipoJuego;
    c.m_pGrupoEquipo = &GrupoEquipoJuego;
    c.m_pPosicionEquipo = &PosicionEquipoJuego;
    c.m_pSumaJugador = &SumaJugadorJuego;
    c.m_pNombreEquipo = &NombreEquipoJuego;
    c.m_pNombreJugador = &NombreJugadorJuego;
    c.m_pNombreEntrenador = &NombreEntrenadorJuego;
    c.m_pNombreCompeticion = &NombreCompeticionJuego;
    c.m_pNombreManager = &NombreManagerJuego;
    return c;
}

// Without a look-up every team is unknown, and Anadir then stores nothing.
CDatosEquipoNoticia CNoticias::Equipo(uint32_t id) const
{
    return m_Consultas.m_pEquipo ? m_Consultas.m_pEquipo(id) : CDatosEquipoNoticia();
}

int CNoticias::SumaJugador(uint32_t id) const
{
    return m_Consultas.m_pSumaJugador ? m_Consultas.m_pSumaJugador(id) : -1;
}

void CNoticias::Crear()
{
    // Rebuilding drops all the events held so far; with no competition list the store stays
    // without groups, and no event can be filed.
    m_aGrupos.clear();
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!lista)
        return;
    CLista<int32_t> ids;
    const CFiltroCompeticion filtro{0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0};
    lista->GetIdsPorTipo(ids, filtro);
    for (int i = 0; i < ids.GetNum(); ++i) {
        CCompeticion* competicion = lista->Buscar(ids[i]);
        if (!competicion)
            continue;
        const int grupos = competicion->GetNumGrupos();
        // The limit of 255 matches the single byte that Escribir gives the group count.
        for (int k = 0; k < grupos && GetNumGrupos() < kMaxGrupos; ++k)
            AnadirGrupo(static_cast<uint32_t>(ids[i]), k);
    }
}

// Duplicates aren't checked: BuscarGrupo finds the first match, so a second group with the same
// pair would never be reached. Adding one may move the vector's storage, which invalidates
// pointers obtained from GetEvento.
void CNoticias::AnadirGrupo(uint32_t competicion, int grupo)
{
    CGrupo g;
    g.m_nCompeticion = competicion;
    g.m_nGrupo = grupo;
    m_aGrupos.push_back(g);
}

// The reference is writable so that Arriba and GrupoA can complete the same cached record. It
// stays valid as long as the CEquiposEvento, so Regla can hold club a while its standing is being
// filled in.
CDatosEquipoNoticia& CNoticias::CEquiposEvento::Datos(std::optional<CDatosEquipoNoticia>& datos, uint32_t id)
{
    if (!datos)
        datos = m_Noticias.Equipo(id);
    return *datos;
}

const CDatosEquipoNoticia& CNoticias::CEquiposEvento::A()
{
    return Datos(m_A, m_nA);
}

const CDatosEquipoNoticia& CNoticias::CEquiposEvento::B()
{
    return Datos(m_B, m_nB);
}

bool CNoticias::CEquiposEvento::Arriba(std::optional<CDatosEquipoNoticia>& datos, uint32_t id)
{
    CDatosEquipoNoticia& d = Datos(datos, id);
    if (!d.m_bCompeticionActiva)
        return false;
    if (d.m_bPosicionPorPedir) {
        // The flag is cleared even when no look-up is installed; the standing then remains as the
        // team look-up gave it.
        d.m_bPosicionPorPedir = false;
        if (m_Noticias.m_Consultas.m_pPosicionEquipo)
            d.m_nPosicion = m_Noticias.m_Consultas.m_pPosicionEquipo(d, id);
    }
    // Standings count from 0, so 5 is sixth place; -1 means none and fails.
    return d.m_nPosicion >= 0 && d.m_nPosicion <= 5;
}

// Only club a needs a group, since an event is filed under its first club alone.
int CNoticias::CEquiposEvento::GrupoA()
{
    CDatosEquipoNoticia& d = Datos(m_A, m_nA);
    if (d.m_bGrupoPorPedir) {
        d.m_bGrupoPorPedir = false;
        if (m_Noticias.m_Consultas.m_pGrupoEquipo)
            d.m_nGrupo = m_Noticias.m_Consultas.m_pGrupoEquipo(d, m_nA);
    }
    return d.m_nGrupo;
}

bool CNoticias::EsNoticia(uint32_t tipo, uint32_t competicion, uint32_t equipoA, uint32_t equipoB,
                          uint32_t jugador, float valor, uint16_t e, uint16_t f) const
{
    // The answer covers the given type only. A result (type 2) refused here may still be stored by
    // Anadir, which tries it again as type 13.
    CEquiposEvento equipos(*this, equipoA, equipoB);
    return Regla(tipo, competicion, equipos, jugador, valor, e, f);
}

bool CNoticias::Regla(uint32_t tipo, uint32_t competicion, CEquiposEvento& equipos, uint32_t jugador, float valor,
                      uint16_t e, uint16_t f) const
{
    // These types pass without any look-up, but Anadir still requires club a to exist and to have
    // an active competition.
    if (tipo == 0 || tipo == 5 || tipo == 14)
        return true;
    // Club b is looked up only by the rules that read it (not an injury's or a suspension's).
    const CDatosEquipoNoticia& a = equipos.A();
    const int ga = GrupoLiga(a.m_nCompeticion);
    auto gb = [&]() { return GrupoLiga(equipos.B().m_nCompeticion); };
    // Either club's league is enough. A sum of 270 makes a star in league 1002 (limit 264) but not
    // in 1001 (limit 284). Club b is looked up only when club a's league doesn't settle it.
    auto estrella = [&]() {
        const int suma = SumaJugador(jugador);
        return suma >= 0 && (EstrellaEn(ga, suma) || EstrellaEn(gb(), suma));
    };
    auto cifra = [&]() { return CifraEn(ga, valor) || CifraEn(gb(), valor); };
    switch (tipo) {
    // Outside the two competitions named, each club must have a high level or stand in the first
    // six. Level 1 doesn't help here, unlike in the rules that use NivelDestacado. Levels are
    // tested first, so two high ones settle it without asking for a standing.
    case 2: {
        const CDatosEquipoNoticia& b = equipos.B();
        return (NivelAlto(a.m_nNivel) && NivelAlto(b.m_nNivel)) || (equipos.ArribaA() && equipos.ArribaB()) ||
               (NivelAlto(a.m_nNivel) && equipos.ArribaB()) || (equipos.ArribaA() && NivelAlto(b.m_nNivel)) ||
               competicion == 5000 || competicion == 5002;
    }
    // Club b counts only through its league, in the star and fee tests; its level and standing are
    // not considered.
    case 3:
        return NivelDestacado(a.m_nNivel) || equipos.ArribaA() || estrella() || cifra();
    // The limit on F applies to the star alone: a prominent or top-six club a makes news whatever
    // F is.
    case 6: {
        const int suma = SumaJugador(jugador);
        return (f >= 5 && suma >= 0 && EstrellaEn(ga, suma)) || equipos.ArribaA() || NivelDestacado(a.m_nNivel);
    }
    // A low-level club needs F of 3 or more; a level code above 12 never passes.
    case 7:
        return NivelDestacado(a.m_nNivel) || (NivelBajo(a.m_nNivel) && f >= 3);
    case 10:
        return estrella() || cifra();
    case 12: {
        const CDatosEquipoNoticia& b = equipos.B();
        return NivelDestacado(a.m_nNivel) || NivelDestacado(b.m_nNivel) || equipos.ArribaA() || equipos.ArribaB() ||
               estrella();
    }
    // A margin of four or more is always news, one of exactly three only between clubs of equal
    // level: 3-0 counts for levels 5 and 5, not for 5 and 6.
    case 13: {
        const int d = std::abs(static_cast<int>(e) - static_cast<int>(f));
        return d > 3 || (a.m_nNivel == equipos.B().m_nNivel && d == 3);
    }
    // The remaining types, the empty 15 among them, are never stored.
    default:
        return false;
    }
}

bool CNoticias::Anadir(uint32_t competicion, uint32_t tipo, uint32_t equipoA, uint32_t equipoB, uint32_t jugador,
                       float valor, uint16_t e, uint16_t f)
{
    // The rules, the retry as a heavy defeat and the filing ask about each club once.
    CEquiposEvento equipos(*this, equipoA, equipoB);
    // A 5-1 between clubs of low level outside the first six fails as type 2, passes as 13 and is
    // filed, and sorted, as 13. A result that passes its own rule stays type 2 whatever the
    // margin.
    if (!Regla(tipo, competicion, equipos, jugador, valor, e, f)) {
        if (tipo != 2 || !Regla(13, competicion, equipos, jugador, valor, e, f))
            return false;
        tipo = 13;
    }
    const CDatosEquipoNoticia& a = equipos.A();
    if (!a.m_bExiste || !a.m_bCompeticionActiva)
        return false;
    // The group comes from club a's current competition, not from the argument, which is only kept
    // in the event. A match in another competition is therefore filed with club a's league.
    CGrupo* g = BuscarGrupo(a.m_nCompeticion, equipos.GrupoA());
    if (!g)
        return false;
    // Unmarked events come first, ordered by rising type, and marked ones follow. The new event
    // goes before the first that is marked or has an equal or higher type: a 3 offered to unmarked
    // 2 and 6 and a marked 10 gives 2, 3, 6, 10. Within one type the newest leads.
    int j = 0;
    while (j < g->m_nNum && !g->m_aEventos[j].m_bMarcado && g->m_aEventos[j].m_nTipo < tipo)
        ++j;
    // Reached only when all 19 events are unmarked and have lower types; the new one is then
    // dropped.
    if (j >= kEventosGrupo)
        return false;
    // A full group loses its last (least urgent) event.
    const int ultimo = g->m_nNum < kEventosGrupo - 1 ? g->m_nNum : kEventosGrupo - 1;
    // Moving from the end backwards copies each event before its slot is overwritten.
    for (int k = ultimo; k > j; --k)
        g->m_aEventos[k] = g->m_aEventos[k - 1];
    CEventoNoticia& ev = g->m_aEventos[j];
    ev.m_nTipo = tipo;
    ev.m_nCompeticion = competicion;
    ev.m_Fecha = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    ev.m_nEquipoA = equipoA;
    ev.m_nEquipoB = equipoB;
    ev.m_nJugador = jugador;
    ev.m_nE = e;
    ev.m_nF = f;
    ev.m_fValor = valor;
    // Type 14 is marked from the start and goes at the next weekly step; the other types last
    // until the one after.
    ev.m_bMarcado = tipo == 14 ? 1 : 0;
    if (g->m_nNum < kEventosGrupo)
        ++g->m_nNum;
    return true;
}

// The pointer leads into the vector, so it holds only until groups are added, rebuilt or read.
CNoticias::CGrupo* CNoticias::BuscarGrupo(uint32_t competicion, int grupo)
{
    for (CGrupo& g : m_aGrupos)
        if (g.m_nCompeticion == competicion && g.m_nGrupo == grupo)
            return &g;
    return nullptr;
}

const CNoticias::CGrupo* CNoticias::BuscarGrupo(uint32_t competicion, int grupo) const
{
    for (const CGrupo& g : m_aGrupos)
        if (g.m_nCompeticion == competicion && g.m_nGrupo == grupo)
            return &g;
    return nullptr;
}

// An unknown group and an empty one both answer 0.
int CNoticias::GetNumEventos(uint32_t competicion, int grupo) const
{
    const CGrupo* g = BuscarGrupo(competicion, grupo);
    return g ? g->m_nNum : 0;
}

// The pointer names a slot, not a lasting event: a later Anadir, Borrar or AvanzarSemana can put a
// different event there.
const CEventoNoticia* CNoticias::GetEvento(uint32_t competicion, int grupo, int i) const
{
    const CGrupo* g = BuscarGrupo(competicion, grupo);
    if (!g || i < 0 || i >= g->m_nNum)
        return nullptr;
    return &g->m_aEventos[i];
}

void CNoticias::Borrar(uint32_t competicion, int grupo, int i)
{
    CGrupo* g = BuscarGrupo(competicion, grupo);
    if (!g || i < 0 || i >= g->m_nNum)
        return;
    // The gap is closed without changing the order, which the search in Anadir relies on, and the
    // freed last slot is emptied.
    for (int k = i; k + 1 < g->m_nNum; ++k)
        g->m_aEventos[k] = g->m_aEventos[k + 1];
    --g->m_nNum;
    g->m_aEventos[g->m_nNum].Vaciar();
}

void CNoticias::BorrarTipo(uint32_t competicion, int grupo, uint32_t tipo)
{
    // Going backwards keeps the indices still to visit valid, since Borrar shifts only the events
    // after the one removed.
    for (int i = GetNumEventos(competicion, grupo) - 1; i >= 0; --i)
        if (GetEvento(competicion, grupo, i)->m_nTipo == tipo)
            Borrar(competicion, grupo, i);
}

// The groups themselves stay, so new events can be filed straight away, without another Crear.
void CNoticias::Vaciar()
{
    for (CGrupo& g : m_aGrupos) {
        for (CEventoNoticia& e : g.m_aEventos)
            e.Vaciar();
        g.m_nNum = 0;
    }
}

// New groups carry competition 0 and group 0 until the caller fills them in, as Leer does.
void CNoticias::SetGrupos(int n)
{
    m_aGrupos.clear();
    if (n > 0)
        m_aGrupos.resize(static_cast<size_t>(n));
}

void CNoticias::AvanzarSemana()
{
    // Survivors are packed to the front in their order: unmarked 2 and 7 followed by a marked 14
    // become a marked 2 and 7, with n = 2. As n never passes i, no event is overwritten before it
    // has been read.
    for (CGrupo& g : m_aGrupos) {
        int n = 0;
        for (int i = 0; i < g.m_nNum; ++i) {
            if (g.m_aEventos[i].m_bMarcado)
                continue;
            g.m_aEventos[n] = g.m_aEventos[i];
            g.m_aEventos[n].m_bMarcado = 1;
            ++n;
        }
        for (int i = n; i < g.m_nNum; ++i)
            g.m_aEventos[i].Vaciar();
        g.m_nNum = n;
    }
}

bool CNoticias::Escribir(CNXOutputStream& flujo) const
{
    // The count goes out as one byte, so groups beyond 255, possible through AnadirGrupo or
    // SetGrupos, are not written.
    const int grupos = GetNumGrupos() < kMaxGrupos ? GetNumGrupos() : kMaxGrupos;
    flujo.Write(static_cast<uint8_t>(grupos));
    for (int i = 0; i < grupos; ++i) {
        const CGrupo& g = m_aGrupos[static_cast<size_t>(i)];
        flujo.Write(static_cast<uint16_t>(g.m_nCompeticion));
        flujo.Write(static_cast<uint16_t>(g.m_nGrupo));
        flujo.Write(static_cast<uint8_t>(g.m_nNum));
        for (int k = 0; k < g.m_nNum; ++k)
            g.m_aEventos[k].Escribir(flujo);
    }
    return !flujo.HasError();
}

bool CNoticias::Leer(CNXInputStream& flujo)
{
    // The old contents go before anything is read, so a failed load doesn't bring them back.
    m_aGrupos.clear();
    uint8_t grupos = 0;
    if (flujo.Read(grupos) != 1)
        return false;
    // All groups are created up front; after a failure, those not reached remain empty with
    // competition 0.
    SetGrupos(grupos);
    for (CGrupo& g : m_aGrupos) {
        uint16_t competicion = 0, indice = 0;
        uint8_t num = 0;
        if (flujo.Read(competicion) != 2 || flujo.Read(indice) != 2 || flujo.Read(num) != 1)
            return false;
        g.m_nCompeticion = competicion;
        g.m_nGrupo = indice;
        // A group holds 19 slots: a larger count is a corrupt stream, never
        // read past the slots.
        if (num > kEventosGrupo)
            return false;
        for (int k = 0; k < num; ++k) {
            if (!g.m_aEventos[k].Leer(flujo))
                return false;
            // The count rises only after an event has been read whole, so after a failure it
            // covers just the complete ones.
            g.m_nNum = k + 1;
        }
    }
    return true;
}
