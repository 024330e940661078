// The competition data classes' bodies: the list, a competition and its views, the competitions
// by their entrants, the page table and a team's calendar.
#include "online/data/clasescompeticion.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "competitions/competicion.h"
#include "competitions/paginacompeticion.h"
#include "core/competicionesequipossolo.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "core/idcompeticion.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/equipo.h"
#include "core/paginascompeticion.h"
#include "core/partido.h"
#include "online/data/clasesdatos.h"
#include "online/data/copialectura.h"
#include "online/data/lectura.h"

// Moves competition data between the machines of an online game: EscribirDatos turns live
// competitions into bytes and LeerDatos takes them in on the receiver. Full records go through the
// competitions' own Guardar and Cargar while the object's class is the current online class, which
// decides how much of each match is streamed. Before live competitions are overwritten an
// in-memory copy is made to fall back on, while the lighter tables are read into local lists and
// stored only once complete. Writer and reader of a class must keep the same field order and
// widths.
CVTDACalendarioEquipo CVTDACalendarioEquipo::s_UltimoRecibido;

namespace {

// The class being streamed, the previous one put back at the end of the scope.
class CClaseCompeticionEnCurso {
public:
    // Installs the match-form classifier on every entry, so the scope does not depend on an
    // earlier installation, and then makes `clase` current. The destructor also runs when a load
    // throws, so a failed body cannot leave its class current for the next one.
    explicit CClaseCompeticionEnCurso(FabricaVTDA clase) : m_pAnterior(GetClaseOnlineActual())
    {
        InstalarFormasPartidoVTDA();
        SetClaseOnlineActual(clase);
    }
    ~CClaseCompeticionEnCurso() { SetClaseOnlineActual(m_pAnterior); }
    CClaseCompeticionEnCurso(const CClaseCompeticionEnCurso&) = delete;
    CClaseCompeticionEnCurso& operator=(const CClaseCompeticionEnCurso&) = delete;

private:
    FabricaVTDA m_pAnterior;
};

// The classifier receives the class as an untyped pointer, so the factory is cast the same way and
// the two addresses are compared.
template <class T>
bool Es(const void* clase)
{
    return clase == reinterpret_cast<const void*>(FabricaDe<T>());
}

// Picks how much of a match is streamed from the class being sent. The results view and both
// progress views have no test of their own and fall to Resumen, as does a class unknown here; a
// new view that needs more must be added above that last return.
EFormaPartido FormaPartidoVTDA(const void* clase)
{
    if (Es<CVTDACompeticion>(clase) || Es<CVTDAListaCompeticiones>(clase))
        return EFormaPartido::Completa;
    if (Es<CVTDACompeticionClasificacion>(clase))
        return EFormaPartido::Clasificacion;
    if (Es<CVTDACompeticionGoleadores>(clase) || Es<CVTDACompeticionPorteros>(clase))
        return EFormaPartido::Goleadores;
    return EFormaPartido::Resumen;
}

CListaCompeticiones* Lista()
{
    return CContextoJuego::m_pListaCompeticiones;
}

// Looks up a key that came from the wire. Buscar is also called with plain positions 0, 1, 2
// elsewhere in this code, so keys below kPrimerId are refused before they reach it, and keys above
// 0x7FFFFFFF because they would turn negative in the cast to int32_t.
CCompeticion* CompeticionVTDA(uint32_t id)
{
    CListaCompeticiones* lista = Lista();
    if (!lista || id < static_cast<uint32_t>(CIdCompeticion::kPrimerId) || id > 0x7FFFFFFF)
        return nullptr;
    return lista->Existe(static_cast<int32_t>(id)) ? lista->Buscar(static_cast<int32_t>(id)) : nullptr;
}

// Runs a save or load step and turns a thrown int, the kind of error the streams raise, into
// false. An exception of another type passes through to the caller.
template <class F>
bool Intentar(F paso)
{
    try {
        return paso();
    } catch (int) {
        return false;
    }
}

// The page probes of sub-competition `g`, asked of the competition itself (the server holds it whole).
void SondearPaginas(CCompeticion* c, int g, CPaginasCompeticion& r)
{
    // Each page is built only to learn whether it exists and can open, and released before the
    // next one is made.
    CPaginaCompeticion* principal = c->CrearPaginaPrincipal(g);
    r.m_bPaginaResultados = principal ? 1 : 0;
    r.m_bAbrirResultados = principal && principal->PuedeAbrir(nullptr, c) ? 1 : 0;
    LiberarPagina(principal);
    CPaginaBase* clasificacion = c->CrearPaginaClasificacion(g);
    r.m_bPaginaClasificacion = clasificacion ? 1 : 0;
    LiberarPagina(clasificacion);
    // The fourth flag is the same test as the second.
    r.m_bAbrirResultados2 = r.m_bAbrirResultados;
}

// A 16-bit counted text of a calendar entry: every byte consumed, 255 kept.
bool LeerTextoCalendario(CNXInputStream& f, char* campo)
{
    campo[0] = 0;
    return LeerTexto16VTDA(f, campo, CPartidoCalendarioOnline::kTamTexto);
}

}  // namespace

void InstalarFormasPartidoVTDA()
{
    InstalarClasificadorFormaPartido(&FormaPartidoVTDA);
}

// `buffer` must hold at least 256 bytes; a longer name is cut to 255 characters and the
// terminator.
char* DescripcionCompeticionVTDA(uint32_t id, char* buffer)
{
    buffer[0] = 0;
    if (CCompeticion* c = CompeticionVTDA(id)) {
        const char* nombre = c->GetTextoNombreCorto();
        std::snprintf(buffer, 256, "%s", nombre ? nombre : "");
    }
    return buffer;
}

// The key goes out before the competition is looked up, so a missing competition still leaves four
// bytes in the stream together with the false result.
bool EscribirCompeticionVTDA(CVTDABase& o, CNXOutputStream& f)
{
    CClaseCompeticionEnCurso clase(o.GetFabrica());
    f.WriteDWord(o.GetClave());
    CCompeticion* c = CompeticionVTDA(o.GetClave());
    if (!c)
        return false;
    return Intentar([&] { return c->Guardar(f); }) && !f.HasError();
}

// The key is stored in the object before the lookup, so it stays set even when false is returned
// for an unknown competition.
bool LeerCompeticionVTDA(CVTDABase& o, CNXInputStream& f)
{
    uint32_t clave = 0;
    if (f.Read(clave) != 4)
        return false;
    o.SetClave(clave);
    CCompeticion* c = CompeticionVTDA(clave);
    if (!c)
        return false;
    // The whole record as it was, to put back when the body does not read whole.
    CFlujoMemoria copia;
    // The copy is saved before the object's class becomes current and read back after that scope
    // has closed. Moving either call inside the scope would write and read the match records in
    // different forms.
    const bool hayCopia = Intentar([&] { return c->Guardar(copia); });
    bool ok = false;
    {
        CClaseCompeticionEnCurso clase(o.GetFabrica());
        ok = Intentar([&] { return c->Cargar(f); }) && !f.HasError();
    }
    if (!ok && hayCopia)
        LeerCopiaVTDA(copia, [&](CNXInputStream& r) { return c->Cargar(r); });
    return ok;
}

bool CVTDAListaCompeticiones::EscribirDatos(CNXOutputStream& f)
{
    CListaCompeticiones* lista = Lista();
    if (!lista)
        return false;
    CClaseCompeticionEnCurso clase(GetFabrica());
    f.WriteDWord(static_cast<uint32_t>(lista->GetNum()));
    return Intentar([&] { return lista->Guardar(f); });
}

bool CVTDAListaCompeticiones::LeerDatos(CNXInputStream& f)
{
    CListaCompeticiones* lista = Lista();
    if (!lista)
        return false;
    // The current competition is remembered by id and not by pointer, because loading the list may
    // replace the objects it points to.
    const int32_t actual = CContextoJuego::m_pCompeticionActual ? CContextoJuego::m_pCompeticionActual->GetId()
                                                                : CIdCompeticion::kNinguna;
    uint32_t ignorada = 0;
    // A short count skips the load but not the code after it, so the current competition is set
    // again on this path too.
    bool ok = f.Read(ignorada) == 4;
    if (ok) {
        CFlujoMemoria copia;
        const bool hayCopia = Intentar([&] { return lista->Guardar(copia); });
        {
            CClaseCompeticionEnCurso clase(GetFabrica());
            ok = Intentar([&] { return lista->Cargar(f); }) && !f.HasError();
        }
        if (!ok && hayCopia)
            LeerCopiaVTDA(copia, [&](CNXInputStream& r) { return lista->Cargar(r); });
    }
    if (actual != CIdCompeticion::kNinguna) {
        // Looks the competition up again in the list as it now stands, loaded or put back. If the
        // id is gone the pointer becomes null, while the stored id keeps its value.
        CContextoJuego::m_pCompeticionActual = lista->Existe(actual) ? lista->Buscar(actual) : nullptr;
        if (CContextoJuego::m_pIdCompeticionActual)
            CContextoJuego::m_pIdCompeticionActual->m_nValor = actual;
    } else {
        CContextoJuego::m_pCompeticionActual = nullptr;
        if (CContextoJuego::m_pIdCompeticionActual)
            *CContextoJuego::m_pIdCompeticionActual = CIdCompeticion(0);
    }
    return ok;
}

bool CVTDACompeticionEquiposSolo::EscribirDatos(CNXOutputStream& f)
{
    CListaCompeticiones* lista = Lista();
    const int n = lista ? lista->GetNum() : 0;
    f.WriteDWord(static_cast<uint32_t>(n));
    for (int i = 0; i < n; ++i) {
        CCompeticion* c = lista->Buscar(i);
        f.WriteDWord(static_cast<uint32_t>(c->GetId()));
        CNXDate primera;
        c->GetPrimeraFecha(primera);
        f.Write(&primera, sizeof primera);
        const int m = c->GetNumEquipos();
        // A negative team count is sent as 0, which agrees with the loop below: it runs no times
        // for such a value.
        f.WriteDWord(static_cast<uint32_t>(m < 0 ? 0 : m));
        for (int k = 0; k < m; ++k) {
            const uint16_t equipo = c->GetEquipo(k);
            f.WriteDWord(equipo);
            const int grupo = c->GetGrupoDeEquipo(equipo);
            // One byte carries the group, with 255 kept for none: -1 gives 255, 3 gives 3, 254
            // gives 254 and 300 gives 255.
            f.WriteByte(grupo < 0 || grupo > 254 ? 255 : static_cast<uint8_t>(grupo));
        }
    }
    return true;
}

bool CVTDACompeticionEquiposSolo::LeerDatos(CNXInputStream& f)
{
    CListaCompeticionesEquiposSolo* lista = CContextoJuego::m_pCompeticionesOnline;
    if (!lista)
        return false;
    uint32_t n = 0;
    // 12 is the smallest size of one competition: 4 bytes of id, 4 of date and 4 for a team count
    // of zero. The inner count uses 5, a 4-byte team and a 1-byte group.
    if (!LeerCuentaVTDA(f, n, 12))
        return false;
    // Everything is read into this local vector first; a body that breaks off half way returns
    // before the shared list is touched.
    std::vector<CCompeticionEquiposSolo> leidas(n);
    for (CCompeticionEquiposSolo& c : leidas) {
        uint32_t m = 0;
        if (f.Read(c.m_nId) != 4 || f.Read(&c.m_FechaInicial, sizeof c.m_FechaInicial) != 4 ||
            !LeerCuentaVTDA(f, m, 5))
            return false;
        c.m_aEquipos.SetSize(static_cast<int>(m));
        c.m_aGrupos.SetSize(static_cast<int>(m));
        for (uint32_t k = 0; k < m; ++k) {
            uint32_t equipo = 0;
            uint8_t grupo = 0;
            if (f.Read(equipo) != 4 || f.Read(grupo) != 1)
                return false;
            // Teams travel as 32 bits but the writer takes them from a uint16_t, so narrowing
            // loses nothing of what it sent.
            c.m_aEquipos[static_cast<int>(k)] = static_cast<uint16_t>(equipo);
            c.m_aGrupos[static_cast<int>(k)] = grupo;
        }
    }
    // The competitions already known are replaced, the others appended.
    for (CCompeticionEquiposSolo& c : leidas) {
        if (CCompeticionEquiposSolo* ya = lista->BuscarPorId(c.m_nId)) {
            *ya = std::move(c);
            continue;
        }
        const int k = lista->GetNum();
        lista->SetSize(k + 1);
        (*lista)[k] = std::move(c);
    }
    return true;
}

bool CVTDACompeticionDialogos::EscribirDatos(CNXOutputStream& f)
{
    CListaCompeticiones* lista = Lista();
    std::vector<CPaginasCompeticion> registros;
    const int n = lista ? lista->GetNum() : 0;
    for (int i = 0; i < n; ++i) {
        CCompeticion* c = lista->Buscar(i);
        const int grupos = c->GetNumGrupos();
        // The record count is sent as 16 bits, so collecting stops at 65535 records and the count
        // always matches the records that follow.
        for (int g = 0; g < grupos && registros.size() < 0xFFFF; ++g) {
            CPaginasCompeticion r;
            r.m_nCompeticion = static_cast<uint32_t>(c->GetId());
            r.m_nSubcompeticion = static_cast<uint32_t>(g);
            SondearPaginas(c, g, r);
            registros.push_back(r);
        }
    }
    f.WriteWord(static_cast<uint16_t>(registros.size()));
    for (const CPaginasCompeticion& r : registros) {
        f.WriteDWord(r.m_nCompeticion);
        f.WriteDWord(r.m_nSubcompeticion);
        f.WriteByte(r.m_bPaginaResultados);
        f.WriteByte(r.m_bAbrirResultados);
        f.WriteByte(r.m_bPaginaClasificacion);
        f.WriteByte(r.m_bAbrirResultados2);
    }
    return true;
}

bool CVTDACompeticionDialogos::LeerDatos(CNXInputStream& f)
{
    CListaPaginasCompeticion* tabla = CContextoJuego::m_pDatosCompeticionesOnline;
    if (!tabla)
        return false;
    uint16_t n = 0;
    if (f.Read(n) != 2)
        return false;
    // A record takes 12 bytes, two 4-byte numbers and four flags. A count of 100 therefore needs
    // 1200 bytes left, and is refused before the list is allocated if there are fewer.
    if (static_cast<int64_t>(n) * 12 > BytesRestantesVTDA(f)) {
        RechazarVTDA(f);
        return false;
    }
    CLista<CPaginasCompeticion> leidos(n);
    for (CPaginasCompeticion& r : leidos)
        if (f.Read(r.m_nCompeticion) != 4 || f.Read(r.m_nSubcompeticion) != 4 || f.Read(r.m_bPaginaResultados) != 1 ||
            f.Read(r.m_bAbrirResultados) != 1 || f.Read(r.m_bPaginaClasificacion) != 1 ||
            f.Read(r.m_bAbrirResultados2) != 1)
            return false;
    // The cast selects the assignment of the base list, which replaces the whole table; a body
    // with zero records empties it.
    static_cast<CLista<CPaginasCompeticion>&>(*tabla) = std::move(leidos);
    return true;
}

// Walks the season day by day and asks each competition in list order for the team's match. With
// no list, no competitions or a key above 65535 it still writes the key and a zero count, so the
// reader gets a valid empty calendar.
bool CVTDACalendarioEquipo::EscribirDatos(CNXOutputStream& f)
{
    const uint32_t equipo = GetClave();
    CListaCompeticiones* lista = Lista();
    CLista<CPartidoCalendarioOnline> entradas;
    if (lista && lista->GetNum() > 0 && equipo <= 0xFFFF) {
        CNXDate dia, ultima;
        lista->PrimeraFecha(dia);
        lista->UltimaFecha(ultima);
        // A season spans a few hundred days; the walk stops at the entry limit whatever the dates.
        for (int paso = 0; dia.EsValida() && !(ultima < dia) && entradas.GetNum() < kMaxEntradas && paso < 4000;
             ++paso, dia.DiaSiguiente()) {
            for (int i = 0; i < lista->GetNum(); ++i) {
                CCompeticion* c = lista->Buscar(i);
                CPartido* p = nullptr;
                char ronda[CPartidoCalendarioOnline::kTamTexto] = {};
                // BuscarPartido may succeed and leave `p` null, which is why each use of `p` below
                // is guarded and the team ids fall back to 0.
                if (!c->BuscarPartido(p, dia, equipo, ronda, sizeof ronda))
                    continue;
                CPartidoCalendarioOnline e;
                e.m_nLocal = p ? p->m_nLocal : 0;
                e.m_nVisitante = p ? p->m_nVisitante : 0;
                e.m_nCompeticion = static_cast<uint32_t>(c->GetId());
                std::snprintf(e.m_szRonda, sizeof e.m_szRonda, "%s", ronda);
                const int grupo = c->GetGrupoDeEquipo(equipo);
                if (grupo >= 0 && !c->GetNombreGrupo(grupo, e.m_szGrupo, sizeof e.m_szGrupo))
                    e.m_szGrupo[0] = 0;
                e.m_Fecha = dia;
                e.m_bJugado = p && p->m_bJugado ? 1 : 0;
                if (p) {
                    e.m_nGolesLocal = p->m_nGolesLocal;
                    e.m_nGolesVisitante = p->m_nGolesVisitante;
                    e.m_bPenaltis = p->m_bPenaltisJugados ? 1 : 0;
                    e.m_bGanaLocal = p->Ganador() == 1 ? 1 : 0;
                }
                e.m_bSinPartido = p ? 0 : 1;
                const int k = entradas.GetNum();
                entradas.SetSize(k + 1);
                entradas[k] = e;
                // Ends the search for this day, so a team gets at most one entry a day even if a
                // later competition also has a match for it.
                break;
            }
        }
    }
    f.WriteDWord(equipo);
    f.WriteWord(static_cast<uint16_t>(entradas.GetNum()));
    for (const CPartidoCalendarioOnline& e : entradas) {
        f.WriteWord(e.m_nLocal);
        f.WriteWord(e.m_nVisitante);
        f.WriteDWord(e.m_nCompeticion);
        EscribirTexto16VTDA(f, e.m_szRonda);
        EscribirTexto16VTDA(f, e.m_szGrupo);
        f.WriteByte(static_cast<uint8_t>(e.m_Fecha.m_nDia));
        f.WriteByte(static_cast<uint8_t>(e.m_Fecha.m_nMes));
        f.WriteWord(static_cast<uint16_t>(e.m_Fecha.m_nAno));
        f.WriteByte(e.m_bJugado);
        // The score and its flags are sent only for a played match, so entries vary in length and
        // the reader must test the same flag at the same place.
        if (e.m_bJugado) {
            f.WriteByte(static_cast<uint8_t>(e.m_nGolesLocal));
            f.WriteByte(static_cast<uint8_t>(e.m_nGolesVisitante));
            f.WriteByte(e.m_bPenaltis);
            f.WriteByte(e.m_bGanaLocal);
            f.WriteByte(e.m_bSinPartido);
        }
    }
    return true;
}

bool CVTDACalendarioEquipo::LeerDatos(CNXInputStream& f)
{
    uint32_t clave = 0;
    uint16_t n = 0;
    if (f.Read(clave) != 4)
        return false;
    SetClave(clave);
    if (f.Read(n) != 2)
        return false;
    // An entry takes at least 17 bytes.
    if (static_cast<int64_t>(n) * 17 > BytesRestantesVTDA(f)) {
        RechazarVTDA(f);
        return false;
    }
    CLista<CPartidoCalendarioOnline> leidas(n);
    for (CPartidoCalendarioOnline& e : leidas) {
        uint8_t dia = 0, mes = 0;
        uint16_t ano = 0;
        if (f.Read(e.m_nLocal) != 2 || f.Read(e.m_nVisitante) != 2 || f.Read(e.m_nCompeticion) != 4 ||
            !LeerTextoCalendario(f, e.m_szRonda) || !LeerTextoCalendario(f, e.m_szGrupo) || f.Read(dia) != 1 ||
            f.Read(mes) != 1 || f.Read(ano) != 2 || f.Read(e.m_bJugado) != 1)
            return false;
        e.m_Fecha = CNXDate(dia, mes, ano);
        if (e.m_bJugado) {
            uint8_t local = 0, visitante = 0;
            if (f.Read(local) != 1 || f.Read(visitante) != 1 || f.Read(e.m_bPenaltis) != 1 ||
                f.Read(e.m_bGanaLocal) != 1 || f.Read(e.m_bSinPartido) != 1)
                return false;
            // Any nonzero byte counts as true on the wire; the flags are brought to exactly 0 or 1
            // before they are kept.
            e.m_bJugado = 1;
            e.m_nGolesLocal = local;
            e.m_nGolesVisitante = visitante;
            e.m_bPenaltis = e.m_bPenaltis ? 1 : 0;
            e.m_bGanaLocal = e.m_bGanaLocal ? 1 : 0;
            e.m_bSinPartido = e.m_bSinPartido ? 1 : 0;
        }
    }
    m_aEntradas = std::move(leidas);
    // The shared object may itself be the one reading, and then there is nothing to copy.
    // Otherwise it gets its own copy of the entries and this object keeps the ones it read. A
    // failed read returns earlier and leaves the last calendar as it was.
    if (this != &s_UltimoRecibido) {
        s_UltimoRecibido.CopiarBase(*this);
        s_UltimoRecibido.m_nClave = m_nClave;
        s_UltimoRecibido.m_aEntradas = m_aEntradas;
    }
    return true;
}

char* CVTDACalendarioEquipo::GetDescripcion(char* buffer)
{
    const CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos && m_nClave <= 0xFFFF ? equipos->GetEquipo(m_nClave) : nullptr;
    std::snprintf(buffer, 256, "%s", e ? e->GetNombreCorto() : "");
    return buffer;
}
