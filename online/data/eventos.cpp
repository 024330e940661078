// The match-carrying server events: their bodies, with the match record streamed in the form of the class being transferred.
#include "online/data/eventos.h"

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"

namespace {

// Streams the match record with `clase` as the thread's current online class,
// putting the previous one back; false when the record's stream failed.
template <class F>
bool ConClaseEventos(FabricaVTDA clase, F paso)
{
    // The previous class is put back rather than cleared, so a call made while another class is
    // being streamed does not disturb it.
    const FabricaVTDA anterior = GetClaseOnlineActual();
    SetClaseOnlineActual(clase);
    bool ok = true;
    try {
        paso();
    } catch (int) {
        // The match record gives up by throwing an int. Turning it into false here lets the
        // restoring line below run on both paths.
        ok = false;
    }
    SetClaseOnlineActual(anterior);
    return ok;
}

}  // namespace

// The order of the fields is the format, and LeerDatos has to follow it exactly; the second date
// goes before the main one. On a false return the fields before the match are already in the
// stream.
bool CVTDADateReady::EscribirDatos(CNXOutputStream& f)
{
    f.WriteDWord(m_nCompeticion);
    EscribirFechaVTDA(f, m_FechaSegunda);
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteWord(m_nEquipo);
    if (!ConClaseEventos(GetFabrica(), [&] { m_Partido.Guardar(f); }))
        return false;
    f.WriteDWord(m_nValorA);
    EscribirBanderaVTDA(f, m_bBandera);
    f.WriteDWord(m_nValorB);
    f.WriteDWord(m_nSemana);
    return true;
}

bool CVTDADateReady::LeerDatos(CNXInputStream& f)
{
    f.Read(m_nCompeticion);
    LeerFechaVTDA(f, m_FechaSegunda);
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nEquipo);
    // The stream is checked before the match, so the record is never loaded from one that has
    // already failed.
    if (f.HasError() || !ConClaseEventos(GetFabrica(), [&] { m_Partido.Cargar(f); }))
        return false;
    f.Read(m_nValorA);
    LeerBanderaVTDA(f, m_bBandera);
    f.Read(m_nValorB);
    f.Read(m_nSemana);
    return !f.HasError();
}

bool CVTDAJugarPartePartido::EscribirDatos(CNXOutputStream& f)
{
    f.WriteDWord(m_nCompeticion);
    if (!ConClaseEventos(GetFabrica(), [&] { m_Partido.Guardar(f); }))
        return false;
    f.WriteByte(m_nParte);
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteWord(m_nEquipo);
    f.WriteDWord(m_nValor);
    return true;
}

bool CVTDAJugarPartePartido::LeerDatos(CNXInputStream& f)
{
    f.Read(m_nCompeticion);
    // The competition is checked before the match record, and the closing fields are covered by
    // the single check at the end.
    if (f.HasError() || !ConClaseEventos(GetFabrica(), [&] { m_Partido.Cargar(f); }))
        return false;
    f.Read(m_nParte);
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nEquipo);
    f.Read(m_nValor);
    return !f.HasError();
}

// ---- The match facts beside a match part

namespace {

// One limit for two separate stores, the match facts here and the goals and incidents further
// down.
constexpr size_t kFichasGuardadas = 4;
std::vector<CVTDAFichaPartido> g_aFichas;  // newest last

bool EnRango(int32_t v, int32_t minimo, int32_t maximo)
{
    // Both ends are included.
    return v >= minimo && v <= maximo;
}

}  // namespace

bool CVTDAFichaPartido::EscribirDatos(CNXOutputStream& f)
{
    f.WriteWord(m_nLocal);
    f.WriteWord(m_nVisitante);
    for (int32_t v : {m_nAforo, m_nAsistencia, m_nAficionLocal, m_nAficionVisitante, m_nNieve, m_nLluvia,
                      m_nTemperatura, m_nTerreno})
        f.WriteDWord(static_cast<uint32_t>(v));
    f.WriteByte(m_bNoche ? 1 : 0);
    return true;
}

// The fields are filled first and judged afterwards, so after a false return the object holds the
// rejected values and must not be used.
bool CVTDAFichaPartido::LeerDatos(CNXInputStream& f)
{
    f.Read(m_nLocal);
    f.Read(m_nVisitante);
    for (int32_t* v : {&m_nAforo, &m_nAsistencia, &m_nAficionLocal, &m_nAficionVisitante, &m_nNieve, &m_nLluvia,
                       &m_nTemperatura, &m_nTerreno})
        f.Read(*v);
    f.Read(m_bNoche);
    // Snow and rain accept just these three values; a 50 rejects the whole record.
    auto precipitacion = [](int32_t v) { return v == -1 || v == 0 || v == 100; };
    return !f.HasError() && EnRango(m_nAforo, 0, kMaxAforo) && EnRango(m_nAsistencia, 0, 100) &&
           EnRango(m_nAficionLocal, 0, 100) && EnRango(m_nAficionVisitante, 0, 100) && precipitacion(m_nNieve) &&
           precipitacion(m_nLluvia) && EnRango(m_nTemperatura, -60, 60) && EnRango(m_nTerreno, 0, 4) && m_bNoche <= 1;
}

// The two clubs are copied along with the facts because they are the key by which Completar finds
// the record again.
void CVTDAFichaPartido::TomarDe(const CPartido& p)
{
    m_nLocal = p.m_nLocal;
    m_nVisitante = p.m_nVisitante;
    m_nAforo = p.m_nAforo;
    m_nAsistencia = p.m_nAsistencia;
    m_nAficionLocal = p.m_nAficionLocal;
    m_nAficionVisitante = p.m_nAficionVisitante;
    m_nNieve = p.m_nNieve;
    m_nLluvia = p.m_nLluvia;
    m_nTemperatura = p.m_nTemperatura;
    m_nTerreno = p.m_nTerreno;
    m_bNoche = p.m_bNoche ? 1 : 0;
}

// The clubs are not written back: Completar calls this only for a match that already has the same
// pair.
void CVTDAFichaPartido::PonerEn(CPartido& p) const
{
    p.m_nAforo = m_nAforo;
    p.m_nAsistencia = m_nAsistencia;
    p.m_nAficionLocal = m_nAficionLocal;
    p.m_nAficionVisitante = m_nAficionVisitante;
    p.m_nNieve = m_nNieve;
    p.m_nLluvia = m_nLluvia;
    p.m_nTemperatura = m_nTemperatura;
    p.m_nTerreno = m_nTerreno;
    p.m_bNoche = m_bNoche;
}

void CVTDAFichaPartido::Recibida(const CVTDAFichaPartido& f)
{
    // Removing the same pair first keeps one record per match and frees its place before the size
    // is tested. With A, B, C and D stored, a new B gives A, C, D, B and pushes nobody out; a new
    // E pushes out A.
    std::erase_if(g_aFichas, [&](const CVTDAFichaPartido& x) {
        return x.m_nLocal == f.m_nLocal && x.m_nVisitante == f.m_nVisitante;
    });
    if (g_aFichas.size() >= kFichasGuardadas)
        g_aFichas.erase(g_aFichas.begin());
    g_aFichas.push_back(f);
}

// Home and away both have to agree, so facts for 5 against 8 do not serve 8 against 5. The record
// stays stored and can fill the same match again; on false the match is untouched.
bool CVTDAFichaPartido::Completar(CPartido& p)
{
    for (const CVTDAFichaPartido& f : g_aFichas)
        if (f.m_nLocal == p.m_nLocal && f.m_nVisitante == p.m_nVisitante) {
            f.PonerEn(p);
            return true;
        }
    return false;
}

void CVTDAFichaPartido::Olvidar()
{
    // The store is shared by the whole program and is not tied to a session, so records stay
    // available to later matches between the same clubs until they are cleared.
    g_aFichas.clear();
}

// ---- The match's goals and incidents beside a match part

namespace {

std::vector<CVTDASucesosPartido> g_aSucesos;  // newest last

bool DeUnLado(uint16_t equipo, uint16_t local, uint16_t visitante)
{
    return equipo == local || equipo == visitante;
}

}  // namespace

bool CVTDASucesosPartido::EscribirDatos(CNXOutputStream& f)
{
    // Checked before the first write, so an oversized list leaves nothing in the stream.
    if (m_aGoles.size() > kMaxGoles || m_aIncidencias.size() > kMaxIncidencias)
        return false;
    f.WriteWord(m_nLocal);
    f.WriteWord(m_nVisitante);
    f.WriteDWord(static_cast<uint32_t>(m_aGoles.size()));
    for (const CEventoPartido& e : m_aGoles) {
        f.WriteWord(e.m_nGoleador);
        f.WriteWord(e.m_nEquipo);
        f.WriteWord(e.m_nPortero);
        // Type and own-goal mark share a byte: the mark is the top bit, the type the seven below.
        // An own goal of type 2 is written as 0x82.
        f.WriteByte(static_cast<uint8_t>((e.m_nTipo & 0x7F) | (e.m_bPropia ? 0x80 : 0)));
        f.WriteByte(e.m_nMinuto);
    }
    f.WriteDWord(static_cast<uint32_t>(m_aIncidencias.size()));
    for (const CIncidenciaPartido& i : m_aIncidencias) {
        f.WriteByte(static_cast<uint8_t>(i.m_nTipo));
        f.WriteByte(i.m_nMinuto);
        f.WriteWord(i.m_nEquipo);
        f.WriteWord(i.m_nJugador);
    }
    return true;
}

bool CVTDASucesosPartido::LeerDatos(CNXInputStream& f)
{
    // The object may be reused, so the old lists go first and an early return cannot leave goals
    // from another match.
    m_aGoles.clear();
    m_aIncidencias.clear();
    f.Read(m_nLocal);
    f.Read(m_nVisitante);
    uint32_t n = 0;
    // The count is limited before the resize, so a corrupt number cannot ask for a huge list.
    if (f.HasError() || !LeerCuentaVTDA(f, n, CPartido::kBytesEvento) || n > kMaxGoles)
        return false;
    m_aGoles.resize(n);
    for (CEventoPartido& e : m_aGoles) {
        uint8_t tipo = 0;
        f.Read(e.m_nGoleador);
        f.Read(e.m_nEquipo);
        f.Read(e.m_nPortero);
        f.Read(tipo);
        f.Read(e.m_nMinuto);
        // Undoes the packing of the writer: 0x82 gives type 2 and the own-goal mark.
        e.m_nTipo = tipo & 0x7F;
        e.m_bPropia = (tipo & 0x80) ? 1 : 0;
        // Each goal is checked as it is read. One of an unknown type, or for a club that is not
        // playing this match, rejects the body.
        if (f.HasError() || e.m_nTipo < CEventoPartido::kPrimeraParte || e.m_nTipo > CEventoPartido::kPenalti ||
            !DeUnLado(e.m_nEquipo, m_nLocal, m_nVisitante))
            return false;
    }
    // The counter is reused; from here it is the number of incidents.
    if (!LeerCuentaVTDA(f, n, CPartido::kBytesIncidencia) || n > kMaxIncidencias)
        return false;
    m_aIncidencias.resize(n);
    for (CIncidenciaPartido& i : m_aIncidencias) {
        uint8_t tipo = 0;
        f.Read(tipo);
        f.Read(i.m_nMinuto);
        f.Read(i.m_nEquipo);
        f.Read(i.m_nJugador);
        i.m_nTipo = tipo;
        // The types accepted run from 0 to 3, and as with goals the club must be one of the two.
        if (f.HasError() || tipo > 3 || !DeUnLado(i.m_nEquipo, m_nLocal, m_nVisitante))
            return false;
    }
    return !f.HasError();
}

void CVTDASucesosPartido::TomarDe(const CPartido& p)
{
    m_nLocal = p.m_nLocal;
    m_nVisitante = p.m_nVisitante;
    m_aGoles.assign(p.m_aEventos.begin(), p.m_aEventos.end());
    m_aIncidencias.assign(p.m_aIncidencias.begin(), p.m_aIncidencias.end());
    // Cutting to the limits keeps the object within what EscribirDatos accepts. The entries at the
    // front are the ones kept.
    if (m_aGoles.size() > kMaxGoles)
        m_aGoles.resize(kMaxGoles);
    if (m_aIncidencias.size() > kMaxIncidencias)
        m_aIncidencias.resize(kMaxIncidencias);
}

void CVTDASucesosPartido::PonerEn(CPartido& p) const
{
    // Whatever the match held is replaced, not added to. Clearing first matters when the goal list
    // is empty, as SetEventos is then not called.
    p.BorrarEventos();
    if (!m_aGoles.empty())
        p.SetEventos(m_aGoles.data(), static_cast<int>(m_aGoles.size()));
    p.m_aIncidencias.SetSize(static_cast<int>(m_aIncidencias.size()));
    for (size_t i = 0; i < m_aIncidencias.size(); ++i)
        p.m_aIncidencias[static_cast<int>(i)] = m_aIncidencias[i];
}

bool CVTDASucesosPartido::Recibida(const CVTDASucesosPartido& s, uint32_t de, uint32_t servidor)
{
    // Only the server's word counts: a record from any other sender is refused and the store stays
    // as it was.
    if (de != servidor)
        return false;
    // Kept like the match facts: one record per pair of clubs, with the oldest leaving when the
    // store is full.
    std::erase_if(g_aSucesos, [&](const CVTDASucesosPartido& x) {
        return x.m_nLocal == s.m_nLocal && x.m_nVisitante == s.m_nVisitante;
    });
    if (g_aSucesos.size() >= kFichasGuardadas)
        g_aSucesos.erase(g_aSucesos.begin());
    g_aSucesos.push_back(s);
    return true;
}

bool CVTDASucesosPartido::Completar(CPartido& p)
{
    for (const CVTDASucesosPartido& s : g_aSucesos)
        if (s.m_nLocal == p.m_nLocal && s.m_nVisitante == p.m_nVisitante) {
            // Overwrites the goals and incidents the match already had. Without a stored record
            // they are left alone.
            s.PonerEn(p);
            return true;
        }
    return false;
}

void CVTDASucesosPartido::Olvidar()
{
    // Separate from the store of match facts, which has its own Olvidar; clearing one leaves the
    // other.
    g_aSucesos.clear();
}

// ---- End and start of the season's screens

bool CVTDAPantFinalComp::EscribirDatos(CNXOutputStream& f)
{
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteDWord(static_cast<uint32_t>(m_aFinales.size()));
    for (SFinal& e : m_aFinales) {
        f.WriteDWord(e.m_nCompeticion);
        f.WriteDWord(e.m_nEquipo);
        f.WriteDWord(e.m_nPalabra);
        f.WriteDWord(e.m_nPartidos);
        if (!ConClaseEventos(GetFabrica(), [&] {
                e.m_Primero.Guardar(f);
                // The second match is written only when there is more than one. The number of
                // matches goes out before it, because the reader needs it to know whether a second
                // record follows.
                if (e.m_nPartidos > 1)
                    e.m_Segundo.Guardar(f);
            }))
            return false;
    }
    return true;
}

bool CVTDAPantFinalComp::LeerDatos(CNXInputStream& f)
{
    m_aFinales.clear();
    uint32_t n = 0;
    // 16 bytes is what the four double words at the head of each final take, before its match
    // records.
    if (!LeerFechaVTDA(f, m_Fecha) || !LeerCuentaVTDA(f, n, 16))
        return false;
    m_aFinales.resize(n);
    for (SFinal& e : m_aFinales) {
        f.Read(e.m_nCompeticion);
        f.Read(e.m_nEquipo);
        f.Read(e.m_nPalabra);
        f.Read(e.m_nPartidos);
        if (f.HasError() || !ConClaseEventos(GetFabrica(), [&] {
                e.m_Primero.Cargar(f);
                // With a single match m_Segundo keeps its default contents, so it must not be read
                // without looking at m_nPartidos.
                if (e.m_nPartidos > 1)
                    e.m_Segundo.Cargar(f);
            }))
            return false;
    }
    return !f.HasError();
}

bool CVTDAPantFinalComp::MismoContenido(const CVTDAPantFinalComp& o) const
{
    if (!(m_Fecha == o.m_Fecha) || m_aFinales.size() != o.m_aFinales.size())
        return false;
    // Finals are compared place by place, so the same ones in another order count as different.
    // Matches are compared by their clubs alone, and the second only when there is one.
    for (size_t i = 0; i < m_aFinales.size(); ++i) {
        const SFinal& a = m_aFinales[i];
        const SFinal& b = o.m_aFinales[i];
        if (a.m_nPalabra != b.m_nPalabra || a.m_nCompeticion != b.m_nCompeticion || a.m_nEquipo != b.m_nEquipo ||
            a.m_nPartidos != b.m_nPartidos || a.m_Primero.m_nLocal != b.m_Primero.m_nLocal ||
            a.m_Primero.m_nVisitante != b.m_Primero.m_nVisitante ||
            (a.m_nPartidos > 1 && (a.m_Segundo.m_nLocal != b.m_Segundo.m_nLocal ||
                                   a.m_Segundo.m_nVisitante != b.m_Segundo.m_nVisitante)))
            return false;
    }
    return true;
}

namespace {

// The leagues whose state the end-of-league screens carry, in the list's order.
std::vector<CCompeticion*> LigasPantFinal()
{
    std::vector<CCompeticion*> ligas;
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    // Without a competition list the result is empty, and the end-of-league body is then just the
    // date.
    if (!l)
        return ligas;
    CFiltroCompeticion filtro;
    filtro.Set(0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0);
    CLista<int32_t> ids;
    l->GetIdsPorTipo(ids, filtro);
    // An id that yields no competition is skipped, so the pointers collected are never null.
    for (int i = 0; i < ids.GetNum(); ++i)
        if (CCompeticion* c = l->GetCompeticion(ids[i]))
            ligas.push_back(c);
    return ligas;
}

}  // namespace

bool CVTDAPantFinalLiga::EscribirDatos(CNXOutputStream& f)
{
    EscribirFechaVTDA(f, m_Fecha);
    bool ok = true;
    return ConClaseEventos(GetFabrica(), [&] {
               // Neither a count nor an id is written between leagues, so the reader must find the
               // same leagues in the same order. After the first failure ok stops the rest from
               // being written.
               for (CCompeticion* c : LigasPantFinal())
                   ok = ok && c->Guardar(f);
           }) &&
           ok;
}

bool CVTDAPantFinalLiga::LeerDatos(CNXInputStream& f)
{
    if (!LeerFechaVTDA(f, m_Fecha))
        return false;
    bool ok = true;
    return ConClaseEventos(GetFabrica(), [&] {
               // The states are loaded straight into the competitions of the current game; the
               // object itself keeps only the date. An error in the stream stops the remaining
               // leagues from loading.
               for (CCompeticion* c : LigasPantFinal())
                   ok = ok && !f.HasError() && c->Cargar(f);
           }) &&
           ok && !f.HasError();
}
