// The player data classes' bodies and relation answers.
#include "online/data/clasesjugador.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/jugadorsecciones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listatransferibles.h"
#include "online/data/clasesdatos.h"
#include "online/data/copialectura.h"
#include "platform/lienzo/excepcion.h"

namespace {

// Id 0 stands for no team, and ids above 65,535 are turned away before the table is asked. A null
// answer therefore covers a missing table, an id out of range and a team the table lacks, and
// callers need just the one test.
CEquipo* EquipoJugadorVTDA(uint32_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && id != 0 && id <= 0xFFFF ? equipos->GetEquipo(id) : nullptr;
}

// Walks the list from the start and compares ids. A null list counts as empty, and null entries
// are stepped over, so a gap in the list does not end the search.
bool EnLista(const CListaTransferibles* lista, uint32_t id)
{
    if (!lista)
        return false;
    for (int i = 0; i < lista->GetNum(); ++i) {
        const CJugador* j = lista->GetJugador(i);
        if (j && j->m_nId == id)
            return true;
    }
    return false;
}

void ActualizarEstadoActual(CJugador& j)
{
    // The state is worked out from the thread's competition list and current competition, so
    // without either of them the player is left as he is.
    if (CContextoJuego::m_pListaCompeticiones && CContextoJuego::m_pIdCompeticionActual)
        j.ActualizarEstadoCompeticion();
}

// The player as a saved game holds him, to put him back when a body does not read whole.
bool CopiaJugador(const CJugador& j, CFlujoMemoria& copia)
{
    // This is the saved-game writer, not the online one, and RestaurarJugador reads the copy with
    // the matching saved-game reader. The two must stay a pair, or a rollback would read one
    // layout as another.
    return EscribirCopiaVTDA(copia, [&](CFlujoMemoria& c) { EscribirJugadorPartida(j, c); });
}

// The whole player as the online classes send him; false when the writer gave up or the stream failed.
bool EscribirJugadorEntero(const CJugador& j, CNXOutputStream& f)
{
    // The record writers give up by throwing an int, which is turned into a plain false here. An
    // exception of another type still passes through to the caller.
    try {
        EscribirJugadorOnline(j, f);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

void RestaurarJugador(CJugador& j, const CFlujoMemoria& copia)
{
    LeerCopiaVTDA(copia, [&](CNXInputStream& r) {
        LeerJugadorPartida(j, r);
        return true;
    });
}

// The section readers report trouble in two ways, by throwing an int or by leaving the stream in
// error, and neither is handled here. Callers must wrap the call in a try and test the stream
// afterwards.
void LeerSeccion(CJugador& j, ESeccionJugadorVTDA s, CNXInputStream& f)
{
    using S = ESeccionJugadorVTDA;
    switch (s) {
    case S::Basicos: LeerBasicos(j, f); break;
    case S::Estadisticas: LeerEstadisticas(j, f); break;
    case S::Lesion: LeerLesion(j, f); break;
    case S::Seguro: LeerSeguro(j, f); break;
    case S::Contrato: LeerContrato(j, f); break;
    case S::Ofertas: LeerOfertas(j, f); break;
    case S::Cesiones: LeerCesiones(j, f); break;
    case S::Incidencias: LeerIncidencias(j, f); break;
    case S::Convocatoria: LeerConvocatoria(j, f); break;
    case S::Parametros: LeerParametros(j, f); break;
    case S::EquipoContrato: LeerEquipoContrato(j, f); break;
    }
}

// Mirrors LeerSeccion case by case. A new section needs its case in both switches, since neither
// has a default and a section without a case would carry only the key.
void EscribirSeccion(const CJugador& j, ESeccionJugadorVTDA s, CNXOutputStream& f)
{
    using S = ESeccionJugadorVTDA;
    switch (s) {
    case S::Basicos: EscribirBasicos(j, f); break;
    case S::Estadisticas: EscribirEstadisticas(j, f); break;
    case S::Lesion: EscribirLesion(j, f); break;
    case S::Seguro: EscribirSeguro(j, f); break;
    case S::Contrato: EscribirContrato(j, f); break;
    case S::Ofertas: EscribirOfertas(j, f); break;
    case S::Cesiones: EscribirCesiones(j, f); break;
    case S::Incidencias: EscribirIncidencias(j, f); break;
    case S::Convocatoria: EscribirConvocatoria(j, f); break;
    case S::Parametros: EscribirParametros(j, f); break;
    case S::EquipoContrato: EscribirEquipoContrato(j, f); break;
    }
}

// Reads a body part into a player already in the table: his id must stay the key's (a record
// that re-keys him would collide in the table), names are cleaned, and a part that does not read
// whole puts him back as he was.
template <class F>
bool LeerEnJugador(CJugador& j, uint32_t id, F leer)
{
    CFlujoMemoria copia;
    // The copy has to be taken before leer runs, because the readers write straight into the
    // player in the table and may stop halfway through a section.
    const bool hayCopia = CopiaJugador(j, copia);
    // The saved form leaves out the names of a player whose id is his archive id.
    const std::string nombre = j.GetNombre(), completo = j.GetNombreCompleto();
    bool ok = false;
    try {
        // The id is compared after the read, since the read itself may change it. With key 120 and
        // a record that says 121, the whole body reads well and the player is still rolled back to
        // 120.
        ok = leer() && j.m_nId == id;
    } catch (int) {
        ok = false;
    }
    if (!ok) {
        if (hayCopia)
            RestaurarJugador(j, copia);
        // Runs after the restore, so the names are assigned again only when the saved form did not
        // bring them back. That is why both strings were copied out of the player before the read.
        if (nombre != j.GetNombre() || completo != j.GetNombreCompleto())
            j.AsignarNombres(nombre.c_str(), completo.c_str());
        return false;
    }
    // Cleaning waits until the body is accepted; on the failure path the old names come back
    // exactly as they were.
    LimpiarNombresRecibidosVTDA(j);
    return true;
}

// Lists the classes whose key is the plain player id and whose body is one section.
// CVTDAJugadorGoleadores and CVTDAJugadorPorteros also stream the basic section but are left out,
// so CVTDAJugador does not answer for them.
bool EsSeccionJugador(FabricaVTDA c)
{
    return c == FabricaDe<CVTDABasicosJugador>() || c == FabricaDe<CVTDAEstadisticasJugador>() ||
           c == FabricaDe<CVTDALesionJugador>() || c == FabricaDe<CVTDASeguroJugador>() ||
           c == FabricaDe<CVTDAContratoJugador>() || c == FabricaDe<CVTDAEquipoContratoJugador>() ||
           c == FabricaDe<CVTDAOfertasJugador>() || c == FabricaDe<CVTDACesionesJugador>() ||
           c == FabricaDe<CVTDAIncidenciasJugador>() || c == FabricaDe<CVTDAConvocatoriasJugador>() ||
           c == FabricaDe<CVTDAParametrosJugador>();
}

// The listing actions are keyed by player id as well, so CVTDAJugador::ClaveRelacionada can hand
// them its own key unchanged.
bool EsListado(FabricaVTDA c)
{
    return c == FabricaDe<CVTDAJugadorVenta>() || c == FabricaDe<CVTDAJugadorVentaNo>() ||
           c == FabricaDe<CVTDAJugadorCedible>() || c == FabricaDe<CVTDAJugadorCedibleNo>();
}

// The keys of these actions join a player and a team, so a player id alone cannot produce one.
// CVTDAJugador::ClaveRelacionadaInversa therefore answers them with key 0.
bool EsAccionOferta(FabricaVTDA c)
{
    return c == FabricaDe<CVTDAOfertaJugadorEquipo>() || c == FabricaDe<CVTDAOfertaCesionJugadorEquipo>() ||
           c == FabricaDe<CVTDAAceptarOfertaEquipo>() || c == FabricaDe<CVTDARechazarOfertaEquipo>() ||
           c == FabricaDe<CVTDAAceptarOfertaCesionEquipo>() || c == FabricaDe<CVTDARechazarOfertaCesionEquipo>() ||
           c == FabricaDe<CVTDAEliminarOfertaAJugador>();
}

// The player of the key's team in the key's slot, or null.
CJugador* JugadorDelHueco(uint32_t clave)
{
    // Undoes ClaveTitular. Team 300 and slot 7 give 300 x 256 + 7 = 76,807; shifting right by 8
    // gives 300 back and the low byte gives 7. A low byte of 0 or above 11 names no slot and
    // yields null.
    const CEquipo* e = EquipoJugadorVTDA((clave >> 8) & 0xFFFF);
    const int hueco = static_cast<int>(clave & 0xFF);
    return e && hueco >= 1 && hueco <= 11 ? e->BuscarJugadorPorDorsal(hueco) : nullptr;
}

}  // namespace

CJugador* JugadorDeClaveVTDA(uint32_t id)
{
    CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores;
    // The range test comes before the lookup because ids arrive here straight from keys and bodies
    // read off the stream. Null means no table, an id out of range or an unknown player.
    return jugadores && id != 0 && id <= 0xFFFF ? jugadores->GetJugador(id) : nullptr;
}

void ActualizarMarcasMercadoVTDA(CJugador& j)
{
    // Both marks are cleared first and set again only from list membership, so a mark that came in
    // with a received body does not outlive this call. The other flag bits are kept.
    uint8_t flags = static_cast<uint8_t>(j.m_nFlags & ~(CJugador::kEnTransferibles | CJugador::kEnCedibles));
    if (EnLista(CContextoJuego::m_pListaTransferibles, j.m_nId))
        flags |= CJugador::kEnTransferibles;
    if (EnLista(CContextoJuego::m_pListaCedibles, j.m_nId))
        flags |= CJugador::kEnCedibles;
    j.m_nFlags = flags;
}

void LimpiarNombresRecibidosVTDA(CJugador& j)
{
    // Most names hold no markup, and returning here spares them the two copies and the
    // reassignment.
    auto marcado = [](const char* s) { return std::strpbrk(s, "<>|") != nullptr; };
    if (!marcado(j.GetNombre()) && !marcado(j.GetNombreCompleto()))
        return;
    auto limpiar = [](const char* s) {
        // The result can only be shorter than the source, so the source length plus the terminator
        // is enough. For example, "A<B>C" takes 6 bytes and comes out as "ABC".
        std::unique_ptr<char[]> r(new char[std::strlen(s) + 1]);
        char* d = r.get();
        for (; *s; ++s)
            if (*s != '<' && *s != '>' && *s != '|')
                *d++ = *s;
        *d = 0;
        return r;
    };
    // Both cleaned names are built as separate copies before AsignarNombres runs, so it never gets
    // pointers into the strings it is replacing.
    const std::unique_ptr<char[]> nombre = limpiar(j.GetNombre());
    const std::unique_ptr<char[]> completo = limpiar(j.GetNombreCompleto());
    j.AsignarNombres(nombre.get(), completo.get());
}

char* DescripcionJugadorVTDA(uint32_t id, char* buffer)
{
    const CJugador* j = JugadorDeClaveVTDA(id);
    // The name goes in as an argument, not as the format, so a percent sign in it prints as
    // itself. Names over 255 characters are cut to fit the buffer.
    std::snprintf(buffer, 256, "%s", j ? j->GetNombre() : "");
    return buffer;
}

bool LeerSeccionJugadorVTDA(CVTDABase& o, ESeccionJugadorVTDA s, CNXInputStream& f)
{
    uint32_t clave = 0;
    if (f.Read(clave) != 4)
        return false;
    // The object takes the received key even if the checks below refuse the body. Only a key cut
    // short leaves the old one in place.
    o.SetClave(clave);
    CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores;
    if (!jugadores || clave == 0 || clave > 0xFFFF)
        return false;
    CJugador* j = jugadores->GetJugador(clave);
    // A player already in the table is read in place, with LeerEnJugador keeping a copy for the
    // rollback. A new one needs no copy, because he stays outside the table until his section has
    // read whole.
    if (j) {
        if (!LeerEnJugador(*j, clave, [&] {
                LeerSeccion(*j, s, f);
                return !f.HasError();
            }))
            return false;
    } else {
        // A player the table lacks is made only for an item of a received data group.
        if (!o.m_pCanal || !o.m_pBD)
            return false;
        CJugador* nuevo = NuevoObjeto<CJugador>();
        // Owns the new player through every early return below, so a failed read or a refused
        // insertion deletes him.
        std::unique_ptr<CJugador> dueno(nuevo);
        nuevo->m_nId = clave;
        nuevo->ConstruirEnlace();
        try {
            LeerSeccion(*nuevo, s, f);
        } catch (int) {
            return false;
        }
        if (f.HasError() || nuevo->m_nId != clave)
            return false;
        LimpiarNombresRecibidosVTDA(*nuevo);
        // Insertion comes last, after the stream, the id and the names are settled, so the table
        // does not hold a half-read player. Ownership is released only once the table has accepted
        // him.
        if (!jugadores->Insertar(nuevo))
            return false;
        j = dueno.release();
    }
    ActualizarMarcasMercadoVTDA(*j);
    // Only the receiving side of a channel refreshes the competition state here; the host skips
    // it, and so does a read without a channel.
    if (o.m_pCanal && !EsAnfitrionVTDA(o))
        ActualizarEstadoActual(*j);
    return true;
}

bool EscribirSeccionJugadorVTDA(CVTDABase& o, ESeccionJugadorVTDA s, CNXOutputStream& f)
{
    // The key goes out before the player is looked up, so an unknown player leaves four bytes in
    // the stream together with a false answer.
    f.WriteDWord(o.GetClave());
    CJugador* j = JugadorDeClaveVTDA(o.GetClave());
    if (!j)
        return false;
    try {
        EscribirSeccion(*j, s, f);
    } catch (int) {
        return false;
    }
    ActualizarMarcasMercadoVTDA(*j);
    return !f.HasError();
}

bool RelacionSeccionJugadorVTDA(FabricaVTDA clase, uint32_t clave, uint32_t& salida, bool inversa, bool ranking)
{
    salida = 0;
    // The team is answered the same way in both directions and ahead of the ranking case. Player
    // 1500 of team 20 gives 20 for CVTDAEquipo and 1500 for CVTDAJugador; a player whose team is 0
    // gives false.
    if (clase == FabricaDe<CVTDAEquipo>()) {
        const CJugador* j = JugadorDeClaveVTDA(clave);
        if (!j || j->m_nEquipo == 0)
            return false;
        salida = j->m_nEquipo;
        return true;
    }
    // In the inverse direction a ranking class answers only to the basic section, which is the
    // data it streams, and only for a player the table holds.
    if (ranking && inversa) {
        if (clase != FabricaDe<CVTDABasicosJugador>())
            return false;
        salida = clave;
        return JugadorDeClaveVTDA(clave) != nullptr;
    }
    if (clase == FabricaDe<CVTDAJugador>() || clase == FabricaDe<CVTDAJugadorGoleadores>() ||
        clase == FabricaDe<CVTDAJugadorPorteros>()) {
        salida = clave;
        return clave != 0;
    }
    return false;
}

// ---- The whole player

bool CVTDAJugador::LeerDatos(CNXInputStream& f)
{
    uint32_t clave = 0;
    if (f.Read(clave) != 4)
        return false;
    SetClave(clave);
    CJugador* j = JugadorDeClaveVTDA(clave);
    // Unlike the section reader, this one never creates a player: an unknown key is refused. The
    // lookup must stay first in the condition, since the lambda dereferences the player.
    if (!j || !LeerEnJugador(*j, clave, [&] { return LeerJugadorOnline(*j, f); }))
        return false;
    ActualizarMarcasMercadoVTDA(*j);
    ActualizarEstadoActual(*j);
    return true;
}

bool CVTDAJugador::EscribirDatos(CNXOutputStream& f)
{
    f.WriteDWord(GetClave());
    const CJugador* j = JugadorDeClaveVTDA(GetClave());
    if (!j)
        return false;
    return EscribirJugadorEntero(*j, f);
}

bool CVTDAJugador::ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase == FabricaDe<CVTDAEquipo>()) {
        const CJugador* j = JugadorDeClaveVTDA(clave);
        if (!j || j->m_nEquipo == 0)
            return false;
        salida = j->m_nEquipo;
        return true;
    }
    if (clase == FabricaDe<CVTDAJugadorTitular>()) {
        const CJugador* j = JugadorDeClaveVTDA(clave);
        // A line-up key is given only for slots 1..11 of a team the table holds, so
        // JugadorDelHueco can later take the key apart again.
        if (!j || j->m_nHueco == 0 || j->m_nHueco > 11 || !EquipoJugadorVTDA(j->m_nEquipo))
            return false;
        salida = CVTDAJugadorTitular::ClaveTitular(j->m_nEquipo, j->m_nHueco);
        return true;
    }
    if (EsSeccionJugador(clase) || EsListado(clase)) {
        salida = clave;
        return true;
    }
    return false;
}

bool CVTDAJugador::ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    if (clase == FabricaDe<CVTDADespedirJugadorEquipo>()) {
        salida = clave;
        return true;
    }
    // Answers true with key 0: the relation exists, but the player id cannot name the team half of
    // the action's key.
    if (EsAccionOferta(clase)) {
        salida = 0;
        return true;
    }
    return ClaveRelacionada(clase, clave, salida);
}

// ---- The player in a line-up slot

bool CVTDAJugadorTitular::LeerDatos(CNXInputStream& f)
{
    uint32_t clave = 0, id = 0;
    if (f.Read(clave) != 4)
        return false;
    SetClave(clave);
    if (f.Read(id) != 4)
        return false;
    CJugador* j = JugadorDeClaveVTDA(id);
    // On the host a client's write-back may only be the player in its own team's slot: the key alone
    // names no player, and the id in the body could name anyone.
    if (j && EsAnfitrionVTDA(*this) &&
        (j != JugadorDelHueco(clave) || !UsuarioLlevaEquipoVTDA(*this, m_nIdPeer, (clave >> 8) & 0xFFFF)))
        return false;
    // Read, the player must sit in the slot the key names (a body moving him elsewhere would write
    // back as no slot's player): otherwise he is put back as he was.
    if (!j || !LeerEnJugador(*j, id, [&] { return LeerJugadorOnline(*j, f) && JugadorDelHueco(clave) == j; }))
        return false;
    ActualizarMarcasMercadoVTDA(*j);
    return true;
}

bool CVTDAJugadorTitular::EscribirDatos(CNXOutputStream& f)
{
    // The same slot lookup the host uses to check a returned body. For an empty slot the key and
    // id 0 are still written, then the answer is false and no record follows.
    const CJugador* j = JugadorDelHueco(GetClave());
    f.WriteDWord(GetClave());
    f.WriteDWord(j ? j->m_nId : 0);
    if (!j)
        return false;
    return EscribirJugadorEntero(*j, f);
}

bool CVTDAJugadorTitular::ClaveRelacionada(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase == FabricaDe<CVTDAVerRival>()) {
        const uint32_t equipo = (clave >> 8) & 0xFFFF;
        // An unknown team still answers true, with key 0. The CVTDAJugador case below treats an
        // empty slot the same way.
        salida = EquipoJugadorVTDA(equipo) ? equipo : 0;
        return true;
    }
    if (clase == FabricaDe<CVTDAJugador>()) {
        const CJugador* j = JugadorDelHueco(clave);
        salida = j ? j->m_nId : 0;
        return true;
    }
    return false;
}

bool CVTDAJugadorTitular::ClaveRelacionadaInversa(FabricaVTDA clase, uint32_t clave, uint32_t& salida)
{
    salida = 0;
    if (clase != FabricaDe<CVTDAJugador>())
        return false;
    // Key 0 is accepted as naming no slot, whereas any other key must lead to a player standing in
    // his slot.
    if (clave == 0)
        return true;
    const CJugador* j = JugadorDelHueco(clave);
    salida = j ? j->m_nId : 0;
    return j != nullptr;
}
