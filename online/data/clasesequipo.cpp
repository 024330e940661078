// The team data classes' bodies, relation answers and the two team actions.
#include "online/data/clasesequipo.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "club/humanoequipoclub.h"
#include "club/movimientos.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/entradacartera.h"
#include "core/equipo.h"
#include "core/equiposecciones.h"
#include "core/flujomemoria.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "online/data/copialectura.h"

namespace {

// Team ids fit in 16 bits while keys travel as 32, so 65536 and above give null without asking the
// list. An id of 0 is passed on to the list, unlike in the player lookup below.
CEquipo* EquipoVTDA(uint32_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && id <= 0xFFFF ? equipos->GetEquipo(id) : nullptr;
}

// Id 0 means no player and gives null at once; the signing list further down relies on this, since
// there 0 marks a free slot.
CJugador* JugadorVTDA(uint32_t id)
{
    CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores;
    return jugadores && id != 0 && id <= 0xFFFF ? jugadores->GetJugador(id) : nullptr;
}

// The club office travels to a client only when the client runs the team; a client always sends
// its own.
bool EnviarOficina(const CVTDABase& o, uint32_t equipo)
{
    if (CContextoJuego::m_bClienteOnline)
        return true;
    // On the host, m_nIdPeer is the user the object is being exchanged with, and the office goes
    // only to the one who owns the team.
    return UsuarioLlevaEquipoVTDA(o, o.m_nIdPeer, equipo);
}

// The order of the calls is the wire format, and LeerSecciones must follow it step by step.
// `oficina` reaches only the calls that write office data. Filiales and Handle add nothing, so
// their body is just the key already written by the caller.
void EscribirSecciones(const CEquipo& e, ESeccionesEquipoVTDA s, bool oficina, CNXOutputStream& f)
{
    using S = ESeccionesEquipoVTDA;
    switch (s) {
    case S::Equipo:
        EscribirCedidosOnline(e, f);
        EscribirCompeticionOnline(e, f);
        EscribirEvaluacionOnline(e, f);
        EscribirTacticasOnline(e, f);
        EscribirEstadioOnline(e, f);
        EscribirOficinaOnline(e, f, oficina);
        EscribirPlantillaOnline(e, f);
        EscribirJuvenilesOnline(e, f);
        EscribirNegociacionesOnline(e, f);
        EscribirFichajesProximaTemporadaOnline(e, f);
        break;
    case S::Competicion: EscribirCompeticionOnline(e, f); break;
    case S::Humano: EscribirOficinaOnline(e, f, oficina); break;
    case S::EmpleadosHumano: EscribirEmpleadosOficinaOnline(e, f, oficina); break;
    case S::Jugadores: EscribirPlantillaOnline(e, f); break;
    case S::Juveniles: EscribirJuvenilesOnline(e, f); break;
    case S::Ofertas: EscribirNegociacionesOnline(e, f); break;
    case S::Tacticas: EscribirTacticasOnline(e, f); break;
    case S::Medias: EscribirMediasTacticasOnline(e, f); break;
    case S::Estadio:
        EscribirCompeticionOnline(e, f);
        EscribirEstadioOnline(e, f);
        break;
    case S::Evaluacion: EscribirEvaluacionOnline(e, f); break;
    case S::Fichajes: EscribirFichajesProximaTemporadaOnline(e, f); break;
    case S::Filiales:
    case S::Handle: break;
    }
}

// Mirrors EscribirSecciones. Errors leave as a thrown int, which LeerEquipoVTDA catches to put the
// team back, so this must not be called without such a handler.
void LeerSecciones(CEquipo& e, ESeccionesEquipoVTDA s, CNXInputStream& f)
{
    using S = ESeccionesEquipoVTDA;
    switch (s) {
    case S::Equipo:
    {
        LeerCedidosOnline(e, f);
        LeerCompeticionOnline(e, f);
        LeerEvaluacionOnline(e, f);
        // Marks where the tactics begin for the second pass. If they start at byte 500 and the
        // youth squad ends at 9000, the stream goes back to 500, reads the tactics again and then
        // jumps to 9000 for the negotiations.
        const int32_t tacticas = f.GetPosition();
        LeerTacticasOnline(e, f);
        LeerEstadioOnline(e, f);
        LeerOficinaOnline(e, f);
        LeerPlantillaOnline(e, f);
        LeerJuvenilesOnline(e, f);
        // The tactics' best takers are squad players, some of whom come only with the squads: the
        // tactics are read once more now that the squads are in.
        const int32_t tras = f.GetPosition();
        if (!f.Seek(tacticas))
            throw CNXStream::kErrorCorto;
        LeerTacticasOnline(e, f);
        // The second reading ends just after the tactics, so without this jump the negotiations
        // would be read from the stadium's bytes.
        if (!f.Seek(tras))
            throw CNXStream::kErrorCorto;
        LeerNegociacionesOnline(e, f);
        LeerFichajesProximaTemporadaOnline(e, f);
        EnlazarFilialOnline(e);
        break;
    }
    case S::Competicion: LeerCompeticionOnline(e, f); break;
    case S::Humano: LeerOficinaOnline(e, f); break;
    case S::EmpleadosHumano: LeerEmpleadosOficinaOnline(e, f); break;
    case S::Jugadores: LeerPlantillaOnline(e, f); break;
    case S::Juveniles: LeerJuvenilesOnline(e, f); break;
    case S::Ofertas: LeerNegociacionesOnline(e, f); break;
    case S::Tacticas: LeerTacticasOnline(e, f); break;
    case S::Medias: LeerMediasTacticasOnline(e, f); break;
    case S::Estadio:
        LeerCompeticionOnline(e, f);
        LeerEstadioOnline(e, f);
        break;
    case S::Evaluacion: LeerEvaluacionOnline(e, f); break;
    case S::Fichajes: LeerFichajesProximaTemporadaOnline(e, f); break;
    // Reads nothing from the stream: the link is worked out from the team alone.
    case S::Filiales: EnlazarFilialOnline(e); break;
    case S::Handle: break;
    }
}

// The team as a saved game holds it, to put it back when a body does not read whole.
bool CopiaEquipo(const CEquipo& e, CFlujoMemoria& copia)
{
    return EscribirCopiaVTDA(copia, [&](CFlujoMemoria& c) { EscribirEquipoPartida(e, c); });
}

void RestaurarEquipo(CEquipo& e, const CFlujoMemoria& copia)
{
    LeerCopiaVTDA(copia, [&](CNXInputStream& r) {
        LeerEquipoPartida(e, r);
        return true;
    });
}

// The human managers brought into line with the club office the team now has: the manager of the
// team gets the office's index, a team that gained an office gets a new manager entry, and an
// absent team or one left without an office makes the object not valid.
void ArreglarManagers(CVTDABase& o, uint32_t clave, CEquipo* e)
{
    // Runs after a read and covers both directions of the pairing: the office holds an index into
    // the managers, and the manager entry holds the team id. The index is a position in the list,
    // so it holds only while the entries keep their order.
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    const bool conOficina = e && e->m_pOficina;
    if (managers && conOficina) {
        for (int k = 0; k < managers->GetNum(); ++k)
            if ((*managers)[k].m_nEquipo == clave) {
                e->m_pOficina->m_nIndiceManager = static_cast<uint32_t>(k);
                return;
            }
        // The new entry's index is the old count: with three managers the list grows to four and
        // the office gets index 3.
        const int k = managers->GetNum();
        managers->SetSize(k + 1);
        (*managers)[k].m_nEquipo = clave;
        e->m_pOficina->m_nIndiceManager = static_cast<uint32_t>(k);
        return;
    }
    // Also reached when there is no manager list at all, even if the team has an office.
    o.m_bValido = false;
}

// The classes that carry one part of a team and share its key. A new section class has to be added
// here, or CVTDAEquipo will not answer for it in either direction.
bool EsSeccion(FabricaVTDA c)
{
    return c == FabricaDe<CVTDACompeticionEquipo>() || c == FabricaDe<CVTDAHumanoEquipo>() ||
           c == FabricaDe<CVTDAEmpleadosHumanoEquipo>() || c == FabricaDe<CVTDAJugadoresEquipo>() ||
           c == FabricaDe<CVTDAJugadoresJuvenilesEquipo>() || c == FabricaDe<CVTDAOfertasJugadoresEquipo>() ||
           c == FabricaDe<CVTDATacticasEquipo>() || c == FabricaDe<CVTDATacticasAttackDefendEquipo>() ||
           c == FabricaDe<CVTDAEstadioEquipo>() || c == FabricaDe<CVTDAEvaluacionManagerEquipo>() ||
           c == FabricaDe<CVTDAFichajesProximaTemporadaEquipo>() || c == FabricaDe<CVTDAFilialesEquipo>() ||
           c == FabricaDe<CVTDAHandleEquipo>();
}

void LogBD(const CVTDABase& o, const char* linea)
{
    if (o.m_pBD)
        o.m_pBD->Log(linea);
}

}  // namespace

// The host is the machine whose own channel id equals the server's; an object without a channel
// counts as not the host.
bool EsAnfitrionVTDA(const CVTDABase& o)
{
    return o.m_pCanal && o.m_pCanal->GetIdPropio() == o.m_pCanal->GetIdServidor();
}

// A negative owner means nobody, and is tested before the cast because -1 would become 4294967295
// and could equal a user id. Without a host database the answer is false for everyone.
bool UsuarioLlevaEquipoVTDA(const CVTDABase& o, uint32_t usuario, uint32_t equipo)
{
    const CAnfitrionBD* anfitrion = o.m_pBD ? o.m_pBD->Anfitrion() : nullptr;
    if (!anfitrion)
        return false;
    const int32_t dueno = anfitrion->PropietarioDeEquipo(equipo);
    return dueno >= 0 && static_cast<uint32_t>(dueno) == usuario;
}

// The key is written even for a team that does not exist, and the result is then false. A thrown
// stream error also gives false, with whatever was written so far left in the stream.
bool EscribirEquipoVTDA(CVTDABase& o, ESeccionesEquipoVTDA s, CNXOutputStream& f)
{
    const uint32_t clave = o.GetClave();
    f.WriteDWord(clave);
    const CEquipo* e = EquipoVTDA(clave);
    if (!e)
        return false;
    try {
        EscribirSecciones(*e, s, EnviarOficina(o, clave), f);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

bool LeerEquipoVTDA(CVTDABase& o, ESeccionesEquipoVTDA s, CNXInputStream& f)
{
    using S = ESeccionesEquipoVTDA;
    uint32_t clave = 0;
    if (f.Read(clave) != 4)
        return false;
    o.SetClave(clave);
    CEquipo* e = EquipoVTDA(clave);
    bool ok = false;
    if (e) {
        CFlujoMemoria copia;
        // No copy is made for Handle, which reads nothing, or for Filiales, which only links the
        // team again. The other sections overwrite team data and need a way back.
        const bool hayCopia = s != S::Handle && s != S::Filiales && CopiaEquipo(*e, copia);
        try {
            LeerSecciones(*e, s, f);
            ok = !f.HasError();
        } catch (int) {
            ok = false;
        }
        if (!ok && hayCopia)
            RestaurarEquipo(*e, copia);
    }
    // Only these three sections can change the office. The call comes after the restore, so the
    // managers are matched to the office the team ends up with, and it also runs for a missing
    // team, which marks the object not valid.
    if (s == S::Equipo || s == S::Humano || s == S::EmpleadosHumano)
        ArreglarManagers(o, clave, e);
    return ok;
}

char* DescripcionEquipoVTDA(uint32_t equipo, char* buffer)
{
    const CEquipo* e = EquipoVTDA(equipo);
    std::snprintf(buffer, 256, "%s", e ? e->GetNombreCorto() : "");
    return buffer;
}

// A section and its team share the same key. In the inverse direction the two player lists are
// accepted as well, with 0 left as the key.
bool RelacionSeccionEquipoVTDA(FabricaVTDA clase, uint32_t clave, uint32_t& salida, bool inversa)
{
    salida = 0;
    if (clase == FabricaDe<CVTDAEquipo>()) {
        salida = clave;
        return true;
    }
    return inversa && (clase == FabricaDe<CVTDAListaPlayer>() || clase == FabricaDe<CVTDABasicListaPlayer>());
}

bool CVTDAEquipo::ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase == FabricaDe<CVTDAVerRival>()) {
        // Accepts the class in any case, but gives key 0 when the team does not exist.
        salida = EquipoVTDA(clave) ? clave : 0;
        return true;
    }
    if (EsSeccion(clase)) {
        salida = clave;
        return true;
    }
    return false;
}

bool CVTDAEquipo::ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase == FabricaDe<CVTDAListaPlayer>())
        return true;
    if (EsSeccion(clase)) {
        salida = clave;
        return true;
    }
    return false;
}

bool CVTDAEmpleados::LeerDatos(CNXInputStream& f)
{
    CEmpleados* mercado = CContextoJuego::m_pMercadoEmpleados;
    // A body that does not read whole leaves the market as it was.
    return mercado && LeerEnteroVTDA(f, *mercado);
}

bool CVTDAEmpleados::EscribirDatos(CNXOutputStream& f)
{
    const CEmpleados* mercado = CContextoJuego::m_pMercadoEmpleados;
    if (!mercado)
        return false;
    mercado->Escribir(f);
    return true;
}

// The release happens as a side effect of writing. Each path returns false and nothing goes into
// the stream, so the result does not tell whether the player was released. A squad of exactly
// kMinimoPlantilla players is refused; one more is enough.
bool CVTDADespedirJugadorEquipo::EscribirDatos(CNXOutputStream&)
{
    CJugador* j = JugadorVTDA(GetClave());
    CEquipo* e = j ? EquipoVTDA(j->m_nEquipo) : nullptr;
    if (!e || e->GetNumJugadores() <= kMinimoPlantilla)
        return false;
    // The host writes this class when a client reads it: the release is the team's own manager's.
    if (EsAnfitrionVTDA(*this) && !UsuarioLlevaEquipoVTDA(*this, m_nIdPeer, e->m_nId)) {
        char linea[96];
        std::snprintf(linea, sizeof linea, "DESPIDO DEL JUGADOR %u RECHAZADO: EL EQUIPO %u NO ES DEL USUARIO %u",
                      GetClave(), e->m_nId, m_nIdPeer);
        LogBD(*this, linea);
        return false;
    }
    DespedirJugador(*e, j->m_nId);
    return false;
}

bool CVTDADespedirJugadorEquipo::ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase == FabricaDe<CVTDAEquipo>()) {
        const CJugador* j = JugadorVTDA(clave);
        if (!j)
            return false;
        // The team is read from the player as he is now, so the answer can change once he has been
        // released or moved.
        salida = j->m_nEquipo;
        return true;
    }
    if (clase == FabricaDe<CVTDAJugador>()) {
        salida = clave;
        return true;
    }
    return false;
}

// The request travels from client to host only: a client sends the key, while the host writes
// nothing and still reports success.
bool CVTDAMeterEnCarteraEquipo::EscribirDatos(CNXOutputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        f.WriteDWord(GetClave());
    return true;
}

// Only the host acts on the request. Once the key is read the result is true even if the request
// is turned down, because false is kept for a body that could not be read.
bool CVTDAMeterEnCarteraEquipo::LeerDatos(CNXInputStream& f)
{
    if (!EsAnfitrionVTDA(*this))
        return true;
    uint32_t clave = 0;
    if (f.Read(clave) != 4)
        return false;
    SetClave(clave);
    // The key packs two 16-bit ids, the player in the high half and the team in the low half:
    // 0x04D20011 is player 1234 and team 17.
    const uint32_t jugadorId = clave >> 16, equipoId = clave & 0xFFFF;
    CJugador* j = JugadorVTDA(jugadorId);
    CEquipo* e = EquipoVTDA(equipoId);
    if (!j || !e)
        return true;
    if (!UsuarioLlevaEquipoVTDA(*this, m_nIdPeer, equipoId)) {
        char linea[96];
        std::snprintf(linea, sizeof linea, "CARTERA DEL EQUIPO %u RECHAZADA: NO ES DEL USUARIO %u", equipoId, m_nIdPeer);
        LogBD(*this, linea);
        return true;
    }
    // Gives null both when the team has no office and when its office is of another type; neither
    // has a list to add to.
    auto* oficina = dynamic_cast<CHumanoEquipoClub*>(e->m_pOficina);
    if (!oficina)
        return true;
    CEntradaCartera nueva;
    nueva.Iniciar(j);
    CEntradaCartera* libre = nullptr;
    for (CEntradaCartera& entrada : oficina->m_aCartera) {
        // The loop goes on after finding a free slot because the player may already stand in a
        // later one, and he must not be listed twice.
        if (entrada.m_nJugador == jugadorId)
            return true;
        if (!libre && entrada.m_nJugador == 0)
            libre = &entrada;
    }
    // With no free slot the list stays as it is and no entry is pushed out.
    if (libre)
        *libre = nueva;
    return true;
}

bool CVTDAMeterEnCarteraEquipo::ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase != FabricaDe<CVTDAHumanoEquipo>())
        return false;
    // Keeps the team half of the packed key, so 0x04D20011 relates to the office of team 17. A
    // team half of 0 gives no relation.
    salida = clave & 0xFFFF;
    return salida != 0;
}
