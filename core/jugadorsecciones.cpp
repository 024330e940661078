// The player record's sections of the online player data and the saved game.
#include "core/jugadorsecciones.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>

#include "core/cambioscualidades.h"
#include "core/cuentaflujo.h"
#include "core/jugador.h"
#include "core/tramofijo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"
#include "platform/lienzo/ordenbytes.h"

namespace {

// Writes a player's record as a row of sections and reads it back, for the online data and for the
// saved game. The Poner steps gather fields into a run they are handed, and EscribirSeccion opens
// and ends that run around one step or a chain of them; the Leer functions take the same bytes
// from the input stream. Writer and reader each spell out the layout, so the order and width of a
// field must change in both. The saved record is the archive id, the ten online sections and a
// rest, read in that order because the rest overwrites values the sections have set.
constexpr int kMaxCuentaJugador = 255;
constexpr int kTamMaxNombresJugador = 2 * 1024;  // both names with their terminators, at most

template <class L>
uint8_t CuentaCortaJugador(const L& lista)
{
    // The count travels in one byte: 256 entries would be written as 0, and the reader would take
    // the first entry for the next field. The throw stops the record instead.
    if (lista.GetNum() > kMaxCuentaJugador)
        throw 1;
    return static_cast<uint8_t>(lista.GetNum());
}

// The skills in the order of the attributes section.
constexpr uint8_t CJugador::* kCualidadesEnOrden[] = {
    &CJugador::m_nVelocidad, &CJugador::m_nResistencia, &CJugador::m_nAgresividad, &CJugador::m_nCalidad,
    &CJugador::m_nRegate,    &CJugador::m_nRemate,      &CJugador::m_nPase,        &CJugador::m_nTiro,
    &CJugador::m_nEntrada,   &CJugador::m_nPortero};
// The order of this table is part of the stream, as LeerParametros stores byte i through entry i.
// A skill added to the count without an entry here stops the build.
static_assert(std::size(kCualidadesEnOrden) == NUM_CUALIDADES);

// A player record's fields gather in one run of the writer's buffer, whole sections one after
// another: a saved game writes some 28,000 players, each some seventy fields. The buffer holds a
// record without offers, loans or call-ups (their own writers follow what was gathered).
constexpr std::size_t kTamTramoJugador = 512;
// The room a section's fixed fields take at most (each section asks for it first), and the rest's.
constexpr std::size_t kMaxSeccionJugador = 64;
constexpr std::size_t kMaxRestoJugador = 192;
using CTramoJugador = CTramoContinuo<kTamTramoJugador>;

// Whether the fields at these places of the record follow one another byte after byte.
constexpr bool Seguidos(std::initializer_list<std::size_t> sitios)
{
    // The list needs at least one place, because the first is read at once; PonerSeguidos ensures
    // it with its separate first parameter. Places 10, 11, 12 pass, while 10, 12 fail at the
    // second, where 11 was due.
    std::size_t siguiente = *sitios.begin();
    for (std::size_t s : sitios) {
        if (s != siguiente)
            return false;
        siguiente = s + 1;
    }
    return true;
}

// The bytes at these places of the record, given in the stream's order, as one copy instead of a
// load and a store each: they must lie one after another in the record in that order.
template <std::size_t primero, std::size_t... resto>
[[gnu::always_inline]] inline void PonerSeguidos(const CJugador& jugador, CTramoJugador& tramo)
{
    // Checked while compiling, so that moving a member of CJugador breaks the build and does not
    // quietly change the stream.
    static_assert(Seguidos({primero, resto...}), "the fields do not follow one another in the record");
    // The length is the number of places given, so each must stand for a single byte. A wider
    // field has to be listed byte by byte, as PonerRestoJugador does with its ids.
    tramo.Poner(reinterpret_cast<const uint8_t*>(&jugador) + primero, 1 + sizeof...(resto));
}

// A section written alone, in a run of its own. The sections' steps are inlined into it, so that
// the run's count stays in a register from field to field (see CTramoFijo).
template <void (*Poner)(const CJugador&, CTramoJugador&)>
void EscribirSeccion(const CJugador& jugador, CNXOutputStream& f)
{
    // The run works in this array, which is therefore declared first and outlives it.
    unsigned char bytes[kTamTramoJugador];
    CTramoJugador tramo(f, bytes);
    Poner(jugador, tramo);
    // The steps never end the run themselves, which lets several of them share one; it is ended
    // once, here, after the last field.
    tramo.Terminar();
}

[[gnu::always_inline]] inline void PonerBasicos(const CJugador& jugador, CTramoJugador& tramo)
{
    // The fields gathered here come to 25 bytes at most: 2 for the id, 2 for the size of the
    // names, 4 for the birth date, 12 single bytes and 5 for the last three fields.
    tramo.Asegurar(kMaxSeccionJugador);
    tramo.Poner(static_cast<uint16_t>(jugador.m_nId));
    // The names travel only when the id differs from the archive id. LeerBasicos makes the same
    // comparison with the m_nIdArchivo of the player it fills, so both sides must hold the same
    // archive id or the reader loses its place.
    if (jugador.m_nId != jugador.m_nIdArchivo) {
        tramo.Poner(static_cast<uint16_t>(jugador.GetTamanoNombres()));
        // The names have no fixed length, so they go to the stream itself, behind the fields
        // gathered so far, and do not count against the room asked for.
        CNXOutputStream& f = tramo.Flujo();
        f.EncodeOrThrow(jugador.GetNombre());
        f.EncodeOrThrow(jugador.GetNombreCompleto());
    }
    tramo.Poner(static_cast<uint16_t>(jugador.m_FechaNacimiento.m_nAno));
    tramo.Poner(static_cast<uint8_t>(jugador.m_FechaNacimiento.m_nDia));
    tramo.Poner(static_cast<uint8_t>(jugador.m_FechaNacimiento.m_nMes));
    PonerSeguidos<offsetof(CJugador, m_nPenaltis), offsetof(CJugador, m_nCornerIzq), offsetof(CJugador, m_nCornerDer),
                  offsetof(CJugador, m_nFaltaIzq), offsetof(CJugador, m_nFaltaDer)>(jugador, tramo);
    // These seven bytes and the five before them are the 12 that LeerBasicos takes in one read and
    // deals out in this same order.
    for (uint8_t v : {jugador.m_nDorsal, jugador.m_nPosicion, jugador.m_nHuecoGuardado, jugador.m_nHueco,
                      jugador.m_nNacionalidad, jugador.m_nDemarcacion, jugador.m_nPie})
        tramo.Poner(v);
    tramo.Poner(jugador.m_nEquipo);
    tramo.Poner(jugador.m_nAux);
    tramo.Poner(jugador.m_nNacionalizacion);
}

[[gnu::always_inline]] inline void PonerEstadisticas(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    const uint32_t* c = jugador.m_Estadisticas.m_anContador;
    tramo.Poner(static_cast<uint8_t>(c[0]));
    // The test is on the byte as written and not on the full counter. A counter of 256 goes out as
    // 0, and the reader, seeing 0, expects no block; testing the 32-bit value would write one.
    if (static_cast<uint8_t>(c[0]) != 0) {
        tramo.Poner(static_cast<uint16_t>(c[1]));
        tramo.Poner(static_cast<uint16_t>(c[2]));
        tramo.Poner(static_cast<uint8_t>(c[3]));
        tramo.Poner(static_cast<uint8_t>(c[4]));
        for (int i = 5; i <= 11; ++i)
            tramo.Poner(static_cast<uint16_t>(c[i]));
        for (int i : {12, 13, 14, 16})
            tramo.Poner(static_cast<uint8_t>(c[i]));
    }
    // Counter 15 stands outside the block and is written even when the first counter is 0, which
    // is why the list above skips from 14 to 16.
    tramo.Poner(static_cast<uint8_t>(c[15]));
}

[[gnu::always_inline]] inline void PonerLesion(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    tramo.Poner(jugador.m_nSemanasLesionado);
    jugador.m_Lesion.Poner(tramo);
}

[[gnu::always_inline]] inline void PonerSeguro(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    tramo.Poner(jugador.m_nNivelSeguro);
}

[[gnu::always_inline]] inline void PonerContrato(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    // The team goes first, cut to 16 bits, and the terms follow; LeerContrato takes both back with
    // one call to the contract's reader.
    tramo.Poner(static_cast<uint16_t>(jugador.m_Contrato.m_nEquipo));
    jugador.m_Contrato.PonerTerminos(tramo);
}

[[gnu::always_inline]] inline void PonerOfertas(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    tramo.Poner(CuentaCortaJugador(jugador.m_aOfertasJugador));
    // Each offer writes itself to the stream, so the run's room has to cover only the two counts,
    // however many offers there are.
    for (const COfertaJugador& o : jugador.m_aOfertasJugador)
        o.Escribir(tramo.Flujo());
    tramo.Poner(CuentaCortaJugador(jugador.m_aOfertasClub));
    for (const COfertaClub& o : jugador.m_aOfertasClub)
        o.Escribir(tramo.Flujo());
}

// The section's fields before the agreed contract, at most.
constexpr std::size_t kMaxCesionesJugador = 2 + 1 + 1 + 1 + 1;
// Six bytes go before the contract, which leaves it 58 of the 64 asked for. A contract that grows
// beyond that fails here, before it can overrun the room.
static_assert(kMaxCesionesJugador + static_cast<std::size_t>(CContratoFirmado::kTamMaximoStream) <= kMaxSeccionJugador);

[[gnu::always_inline]] inline void PonerCesiones(const CJugador& jugador, CTramoJugador& tramo)
{
    // The agreed contract goes into the run too: the room asked for holds it.
    tramo.Asegurar(kMaxSeccionJugador);
    tramo.Poner(jugador.m_nEquipoProximo);
    // A next team of 0 means there is none, and its season and flags are left out; LeerCesiones
    // then sets both to 0.
    if (jugador.m_nEquipoProximo != 0) {
        tramo.Poner(jugador.m_nTemporadaProxima);
        tramo.Poner(jugador.m_nFlagsProximo);
    }
    tramo.Poner(jugador.m_nDuracionCesion);
    // The presence byte tells the reader whether to read a contract or to drop the one the player
    // has.
    tramo.Poner(static_cast<uint8_t>(jugador.m_pCesion ? 1 : 0));
    if (jugador.m_pCesion)
        jugador.m_pCesion->Poner(tramo);
}

// The section's three counts lie in the room its start asks for; each list entry asks for its own
// and for the counts of the lists after it, which follow at once when those before them are empty.
[[gnu::always_inline]] inline void PonerIncidencias(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    tramo.Poner(CuentaCortaJugador(jugador.m_aTarjetas));
    for (const CTarjetasCompeticion& t : jugador.m_aTarjetas) {
        // After the last card two counts may follow with no other request between them, when there
        // are no states: hence the 2 bytes on top of the entry.
        tramo.Asegurar(sizeof t + 2);
        tramo.Poner(t.m_nCompeticion);
        tramo.Poner(t.m_nAmarillas);
        tramo.Poner(t.m_nPuntos);
    }
    tramo.Poner(CuentaCortaJugador(jugador.m_aEstados));
    for (const CEstadoCompeticion& e : jugador.m_aEstados) {
        // Only the count of the deferred states can still follow, so one byte more is enough here.
        tramo.Asegurar(sizeof e + 1);
        tramo.Poner(e.m_nCompeticion);
        tramo.Poner(e.m_nEstado);
        tramo.Poner(e.m_nValor);
    }
    tramo.Poner(CuentaCortaJugador(jugador.m_aEstadosPendientes));
    for (const CEstadoPendiente& e : jugador.m_aEstadosPendientes) {
        tramo.Asegurar(sizeof e);
        // The weeks lead the entry here, while the two lists above begin with the competition;
        // LeerIncidencias reads them in this order.
        tramo.Poner(e.m_nSemanas);
        tramo.Poner(e.m_nCompeticion);
        tramo.Poner(e.m_nEstado);
        tramo.Poner(e.m_nValor);
    }
}

[[gnu::always_inline]] inline void PonerConvocatoria(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    // One byte says whether a call-up follows. The call-up writes itself to the stream, outside
    // the room asked for.
    tramo.Poner(static_cast<uint8_t>(jugador.m_pIncidencia ? 1 : 0));
    if (jugador.m_pIncidencia)
        jugador.m_pIncidencia->Escribir(tramo.Flujo());
}

[[gnu::always_inline]] inline void PonerParametros(const CJugador& jugador, CTramoJugador& tramo)
{
    tramo.Asegurar(kMaxSeccionJugador);
    // The skills in the section's order (kCualidadesEnOrden): the four basic ones, dribbling and
    // finishing lie in it as in the record.
    static_assert(kCualidadesEnOrden[0] == &CJugador::m_nVelocidad && kCualidadesEnOrden[1] == &CJugador::m_nResistencia &&
                  kCualidadesEnOrden[2] == &CJugador::m_nAgresividad && kCualidadesEnOrden[3] == &CJugador::m_nCalidad &&
                  kCualidadesEnOrden[4] == &CJugador::m_nRegate && kCualidadesEnOrden[5] == &CJugador::m_nRemate &&
                  kCualidadesEnOrden[6] == &CJugador::m_nPase && kCualidadesEnOrden[7] == &CJugador::m_nTiro &&
                  kCualidadesEnOrden[8] == &CJugador::m_nEntrada && kCualidadesEnOrden[9] == &CJugador::m_nPortero);
    PonerSeguidos<offsetof(CJugador, m_nVelocidad), offsetof(CJugador, m_nResistencia),
                  offsetof(CJugador, m_nAgresividad), offsetof(CJugador, m_nCalidad)>(jugador, tramo);
    PonerSeguidos<offsetof(CJugador, m_nRegate), offsetof(CJugador, m_nRemate)>(jugador, tramo);
    for (uint8_t v : {jugador.m_nPase, jugador.m_nTiro, jugador.m_nEntrada, jugador.m_nPortero})
        tramo.Poner(v);
    // These six bytes end the section and make 16 with the ten skills, the size LeerParametros
    // takes in one read.
    PonerSeguidos<offsetof(CJugador, m_nForma), offsetof(CJugador, m_nForma2), offsetof(CJugador, m_nAnimo1),
                  offsetof(CJugador, m_nAnimo2), offsetof(CJugador, m_nAnimo3), offsetof(CJugador, m_nAnimo4)>(
        jugador, tramo);
}

[[gnu::always_inline]] inline void PonerJugadorOnline(const CJugador& jugador, CTramoJugador& tramo)
{
    // This order is the format of the online data, and LeerJugadorOnline repeats it call by call.
    // Each step asks for its own room, so they can be chained in one run.
    PonerBasicos(jugador, tramo);
    PonerEstadisticas(jugador, tramo);
    PonerLesion(jugador, tramo);
    PonerSeguro(jugador, tramo);
    PonerContrato(jugador, tramo);
    PonerOfertas(jugador, tramo);
    PonerCesiones(jugador, tramo);
    PonerIncidencias(jugador, tramo);
    PonerConvocatoria(jugador, tramo);
    PonerParametros(jugador, tramo);
}

[[gnu::always_inline]] inline void PonerRestoJugador(const CJugador& jugador, CTramoJugador& tramo)
{
    // Asked for once for the whole rest: a field added below has to fit in these 192 bytes
    // together with the others.
    tramo.Asegurar(kMaxRestoJugador);
    // The two ids lie one after the other in memory as their stream form on a little-endian machine.
    if constexpr (std::endian::native == std::endian::little) {
        // Each id is two bytes wide, so both bytes are listed; the check in PonerSeguidos then
        // also proves that the second id starts right after the first.
        constexpr std::size_t tabla = offsetof(CJugador, m_nIdTabla), archivo = offsetof(CJugador, m_nIdArchivo);
        PonerSeguidos<tabla, tabla + 1, archivo, archivo + 1>(jugador, tramo);
    } else {
        tramo.Poner(jugador.m_nIdTabla);
        tramo.Poner(jugador.m_nIdArchivo);
    }
    // From here to m_nReservado go 14 single bytes, which LeerRestoJugador takes in one read and
    // deals out in the same order.
    PonerSeguidos<offsetof(CJugador, m_nPiel), offsetof(CJugador, m_nColorPelo), offsetof(CJugador, m_nTipoPelo),
                  offsetof(CJugador, m_nTipoBarba)>(jugador, tramo);
    tramo.Poner(jugador.m_nPaisLiga);
    PonerSeguidos<offsetof(CJugador, m_nAltura), offsetof(CJugador, m_nPeso)>(jugador, tramo);
    for (uint8_t v : {jugador.m_nNacionalidad2, jugador.m_nFlags, jugador.m_bRecuperacion, jugador.m_nFormaAnterior})
        tramo.Poner(v);
    PonerSeguidos<offsetof(CJugador, m_nEstado), offsetof(CJugador, m_nValorEstado)>(jugador, tramo);
    tramo.Poner(jugador.m_nReservado);
    tramo.Poner(jugador.m_aPosiciones, CJugador::kNumPosiciones);
    tramo.Poner(jugador.m_aOriginales, NUM_CUALIDADES);
    tramo.Poner(jugador.m_nPartidos);
    // The season's counters lie in memory as their stream form on a little-endian machine.
    const uint32_t (&contadores)[CEstadisticasJugador::kNumContadores] = jugador.m_Estadisticas.m_anContador;
    // Here every counter keeps its 32 bits. PonerEstadisticas cuts them to 8 or 16, so a first
    // counter of 300 comes back as 44 from that section and as 300 from this one.
    if constexpr (std::endian::native == std::endian::little)
        tramo.Poner(reinterpret_cast<const uint8_t*>(contadores), sizeof contadores);
    else
        for (uint32_t c : contadores)
            tramo.Poner(c);
    jugador.m_PeticionCesion.Poner(tramo);
    // The contract's values its stream narrows or leaves out.
    const CContrato& c = jugador.m_Contrato;
    for (uint8_t v : {c.m_nAnos, c.m_nAnosRestantes, c.m_nContadorTemporada1, c.m_nContadorTemporada2, c.m_nFlags})
        tramo.Poner(v);
    tramo.Poner(c.m_nGolesTemporada);
}

[[gnu::always_inline]] inline void PonerJugadorPartida(const CJugador& jugador, CTramoJugador& tramo)
{
    // The steps that follow ask for their own fields only, so the room for this leading id is
    // asked for apart.
    tramo.Asegurar(sizeof jugador.m_nIdArchivo);
    tramo.Poner(jugador.m_nIdArchivo);
    PonerJugadorOnline(jugador, tramo);
    PonerRestoJugador(jugador, tramo);
}

}  // namespace

void EscribirBasicos(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerBasicos>(jugador, f);
}

void LeerBasicos(CJugador& jugador, CNXInputStream& f)
{
    uint16_t id = 0;
    f.ReadOrThrow(id);
    // The id and the names are stored as soon as they are read, while the other fields wait until
    // all of them are in; a throw between the two leaves the player partly changed.
    jugador.m_nId = id;
    if (id != jugador.m_nIdArchivo) {
        uint16_t tam = 0;
        f.ReadOrThrow(tam);
        // Two empty names still take their two terminators, hence the lower limit of 2. The upper
        // one is the size of each buffer below.
        if (tam < 2 || tam > kTamMaxNombresJugador)
            throw 1;
        char nombre[kTamMaxNombresJugador], completo[kTamMaxNombresJugador];
        // The lengths returned have to count the terminator for the check below to hold: names of
        // 3 and 7 characters give 4 and 8, and the size announced must be 12.
        const int n1 = f.DecodeOrThrow(nombre, sizeof nombre);
        const int n2 = f.DecodeOrThrow(completo, sizeof completo);
        // A name ends at its only zero byte: one cut short inside would be
        // kept shorter than the size announced, and written back otherwise.
        if (n1 + n2 != tam || std::strlen(nombre) + 1 != static_cast<size_t>(n1) ||
            std::strlen(completo) + 1 != static_cast<size_t>(n2))
            throw 1;
        jugador.AsignarNombres(nombre, completo);
    }
    uint16_t ano = 0;
    uint8_t dia = 0, mes = 0;
    f.ReadOrThrow(ano);
    f.ReadOrThrow(dia);
    f.ReadOrThrow(mes);
    uint8_t v[12];
    f.ReadOrThrow(v, sizeof v);
    uint16_t equipo = 0, aux = 0;
    uint8_t nacionalizacion = 0;
    f.ReadOrThrow(equipo);
    f.ReadOrThrow(aux);
    f.ReadOrThrow(nacionalizacion);
    // The writer sent these values as unsigned; the casts bring the sign back, so that a year of
    // -1, sent as 65535, is -1 again.
    jugador.m_FechaNacimiento.m_nAno = static_cast<int16_t>(ano);
    jugador.m_FechaNacimiento.m_nDia = static_cast<int8_t>(dia);
    jugador.m_FechaNacimiento.m_nMes = static_cast<int8_t>(mes);
    // The order is the one PonerBasicos writes. All are bytes, so two entries swapped would
    // compile and put the values into each other's fields.
    uint8_t* destinos[] = {&jugador.m_nPenaltis, &jugador.m_nCornerIzq,    &jugador.m_nCornerDer,
                           &jugador.m_nFaltaIzq, &jugador.m_nFaltaDer,     &jugador.m_nDorsal,
                           &jugador.m_nPosicion, &jugador.m_nHuecoGuardado, &jugador.m_nHueco,
                           &jugador.m_nNacionalidad, &jugador.m_nDemarcacion, &jugador.m_nPie};
    for (int i = 0; i < 12; ++i)
        *destinos[i] = v[i];
    jugador.m_nEquipo = equipo;
    jugador.m_nAux = aux;
    jugador.m_nNacionalizacion = nacionalizacion;
    jugador.ConstruirEnlace();
    // The form is not part of this section, so this copies the one the player already has.
    // LeerParametros sets the value again from the form it reads, and in a saved game
    // LeerRestoJugador puts the saved one last.
    jugador.m_nFormaAnterior = jugador.m_nForma;
}

void EscribirEstadisticas(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerEstadisticas>(jugador, f);
}

void LeerEstadisticas(CJugador& jugador, CNXInputStream& f)
{
    // Counters the stream leaves out take the values of a new object and not the player's old
    // ones. He gets the result only at the end, so a failed read leaves his statistics as they
    // were.
    CEstadisticasJugador e;
    uint32_t* c = e.m_anContador;
    uint8_t b = 0;
    uint16_t w = 0;
    f.ReadOrThrow(b);
    c[0] = b;
    // The byte just read decides, as in the writer: with 0 the next byte in the stream is already
    // counter 15.
    if (b != 0) {
        for (int i : {1, 2}) {
            f.ReadOrThrow(w);
            c[i] = w;
        }
        for (int i : {3, 4}) {
            f.ReadOrThrow(b);
            c[i] = b;
        }
        for (int i = 5; i <= 11; ++i) {
            f.ReadOrThrow(w);
            c[i] = w;
        }
        for (int i : {12, 13, 14, 16}) {
            f.ReadOrThrow(b);
            c[i] = b;
        }
    }
    f.ReadOrThrow(b);
    c[15] = b;
    jugador.m_Estadisticas = e;
}

void EscribirLesion(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerLesion>(jugador, f);
}

void LeerLesion(CJugador& jugador, CNXInputStream& f)
{
    uint8_t semanas = 0;
    // The weeks wait in a local until the injury has been read, and are not stored if that read
    // throws.
    f.ReadOrThrow(semanas);
    jugador.m_Lesion.Leer(f);
    jugador.m_nSemanasLesionado = semanas;
}

void EscribirSeguro(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerSeguro>(jugador, f);
}

void LeerSeguro(CJugador& jugador, CNXInputStream& f)
{
    uint8_t nivel = 0;
    f.ReadOrThrow(nivel);
    // Levels run from 0 to 3; any other value rejects the record before the player is touched.
    if (nivel > 3)
        throw 1;
    jugador.m_nNivelSeguro = nivel;
}

void EscribirContrato(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerContrato>(jugador, f);
}

void LeerContrato(CJugador& jugador, CNXInputStream& f)
{
    // The stream narrows some of the contract's values and leaves others out; in a saved game
    // LeerRestoJugador brings those back afterwards.
    jugador.m_Contrato.Leer(f);
}

void EscribirOfertas(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerOfertas>(jugador, f);
}

void LeerOfertas(CJugador& jugador, CNXInputStream& f)
{
    // Both lists are read whole before either replaces the player's, so a throw in the second
    // leaves him with his two old lists and not with one of each.
    const CLista<COfertaJugador> aJugador =
        LeerListaContada<uint8_t, COfertaJugador>(f, 34, [&](COfertaJugador& o) { o.Leer(f); });
    const CLista<COfertaClub> aClub = LeerListaContada<uint8_t, COfertaClub>(f, 12, [&](COfertaClub& o) { o.Leer(f); });
    jugador.m_aOfertasJugador.Copiar(aJugador);
    jugador.m_aOfertasClub.Copiar(aClub);
}

void EscribirCesiones(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerCesiones>(jugador, f);
}

void LeerCesiones(CJugador& jugador, CNXInputStream& f)
{
    uint16_t equipo = 0;
    // Everything starts at 0 because the season and flags are missing from the stream when there
    // is no next team, and the player's old ones must not stay.
    uint8_t valor = 0, flags = 0, duracion = 0, presente = 0;
    f.ReadOrThrow(equipo);
    if (equipo != 0) {
        f.ReadOrThrow(valor);
        f.ReadOrThrow(flags);
    }
    f.ReadOrThrow(duracion);
    f.ReadOrThrow(presente);
    jugador.m_nEquipoProximo = equipo;
    jugador.m_nTemporadaProxima = valor;
    jugador.m_nFlagsProximo = flags;
    jugador.m_nDuracionCesion = duracion;
    // A player who had an agreed contract before the read must lose it here, or it would survive a
    // record that has none.
    if (!presente) {
        jugador.BorrarCesion();
        return;
    }
    // The player owns this object, and BorrarCesion deletes it. One already there is read over in
    // place; a new one is made only when he has none.
    if (!jugador.m_pCesion)
        jugador.m_pCesion = NuevoObjeto<CContratoFirmado>();
    jugador.m_pCesion->Leer(f);
}

void EscribirIncidencias(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerIncidencias>(jugador, f);
}

void LeerIncidencias(CJugador& jugador, CNXInputStream& f)
{
    // The number given for each list matches the bytes of an entry in the stream: 4 for cards and
    // states (2 + 1 + 1) and 5 for the deferred ones (1 + 2 + 1 + 1). All three lists are read
    // before the first is replaced.
    const CLista<CTarjetasCompeticion> tarjetas =
        LeerListaContada<uint8_t, CTarjetasCompeticion>(f, 4, [&](CTarjetasCompeticion& t) {
            f.ReadOrThrow(t.m_nCompeticion);
            f.ReadOrThrow(t.m_nAmarillas);
            f.ReadOrThrow(t.m_nPuntos);
        });
    const CLista<CEstadoCompeticion> estados =
        LeerListaContada<uint8_t, CEstadoCompeticion>(f, 4, [&](CEstadoCompeticion& e) {
            f.ReadOrThrow(e.m_nCompeticion);
            f.ReadOrThrow(e.m_nEstado);
            f.ReadOrThrow(e.m_nValor);
        });
    const CLista<CEstadoPendiente> pendientes =
        LeerListaContada<uint8_t, CEstadoPendiente>(f, 5, [&](CEstadoPendiente& e) {
            f.ReadOrThrow(e.m_nSemanas);
            f.ReadOrThrow(e.m_nCompeticion);
            f.ReadOrThrow(e.m_nEstado);
            f.ReadOrThrow(e.m_nValor);
        });
    jugador.m_aTarjetas.Copiar(tarjetas);
    jugador.m_aEstados.Copiar(estados);
    jugador.m_aEstadosPendientes.Copiar(pendientes);
    // This must follow the copies, so that the update for the current competition meets the new
    // lists. In a saved game LeerRestoJugador later overwrites m_nEstado and m_nValorEstado with
    // the saved values.
    jugador.ActualizarEstadoCompeticion();
}

void EscribirConvocatoria(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerConvocatoria>(jugador, f);
}

void LeerConvocatoria(CJugador& jugador, CNXInputStream& f)
{
    uint8_t presente = 0;
    f.ReadOrThrow(presente);
    if (!presente) {
        // Deleting null does nothing, so a player without a call-up can take this path too. The
        // pointer is cleared because later code tests it to tell whether there is one.
        delete jugador.m_pIncidencia;
        jugador.m_pIncidencia = nullptr;
        return;
    }
    // A call-up already there is read over in place and keeps its address; a new one is made only
    // when the player has none.
    if (!jugador.m_pIncidencia) {
        jugador.m_pIncidencia = NuevoObjeto<CIncidencia>();
        jugador.m_pIncidencia->m_nIndice = 255;
    }
    jugador.m_pIncidencia->Leer(f);
}

void EscribirParametros(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerParametros>(jugador, f);
}

void LeerParametros(CJugador& jugador, CNXInputStream& f)
{
    uint8_t v[NUM_CUALIDADES + 6];
    // All 16 bytes are read before the first is stored, so a short stream leaves the skills and
    // the form unchanged.
    f.ReadOrThrow(v, sizeof v);
    for (int i = 0; i < NUM_CUALIDADES; ++i)
        jugador.*kCualidadesEnOrden[i] = v[i];
    // Called once, when all ten skills already hold their new values, and not for each of them.
    AnotarCambioCualidades();
    uint8_t* resto[] = {&jugador.m_nForma,  &jugador.m_nForma2, &jugador.m_nAnimo1,
                        &jugador.m_nAnimo2, &jugador.m_nAnimo3, &jugador.m_nAnimo4};
    for (int i = 0; i < 6; ++i)
        *resto[i] = v[NUM_CUALIDADES + i];
    // The form just read also becomes the previous one, as the online data carries no previous
    // form of its own.
    jugador.m_nFormaAnterior = jugador.m_nForma;
}

void EscribirEquipoContrato(const CJugador& jugador, CNXOutputStream& f)
{
    // Only the contract's team is written, straight to the stream and without a run.
    jugador.m_Contrato.EscribirEquipo(f);
}

void LeerEquipoContrato(CJugador& jugador, CNXInputStream& f)
{
    jugador.m_Contrato.LeerEquipo(f);
}

void EscribirJugadorOnline(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerJugadorOnline>(jugador, f);
}

bool LeerJugadorOnline(CJugador& jugador, CNXInputStream& f)
{
    // The sections carry no mark or length of their own, so these calls must match
    // PonerJugadorOnline one for one: with one skipped or moved, the next would read its bytes as
    // other fields.
    LeerBasicos(jugador, f);
    LeerEstadisticas(jugador, f);
    LeerLesion(jugador, f);
    LeerSeguro(jugador, f);
    LeerContrato(jugador, f);
    LeerOfertas(jugador, f);
    LeerCesiones(jugador, f);
    LeerIncidencias(jugador, f);
    LeerConvocatoria(jugador, f);
    LeerParametros(jugador, f);
    // Failure reaches the caller in two ways: as an exception from a section's reader, or as false
    // when the stream reports an error at the end. LeerJugadorPartida turns the second into a
    // throw as well.
    return !f.HasError();
}

void EscribirRestoJugador(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerRestoJugador>(jugador, f);
}

void LeerRestoJugador(CJugador& jugador, CNXInputStream& f)
{
    // The whole rest is read into locals and stored only after the last read, so a throw on the
    // way leaves the player as the online sections left him.
    uint16_t idTabla = 0, idArchivo = 0, partidos = 0, goles = 0;
    uint8_t v[14], posiciones[CJugador::kNumPosiciones], originales[NUM_CUALIDADES], contrato[5];
    uint32_t contadores[CEstadisticasJugador::kNumContadores];
    CPeticionCesion peticion;
    f.ReadOrThrow(idTabla);
    f.ReadOrThrow(idArchivo);
    f.ReadOrThrow(v, sizeof v);
    f.ReadOrThrow(posiciones, sizeof posiciones);
    f.ReadOrThrow(originales, sizeof originales);
    f.ReadOrThrow(partidos);
    // The counters are read value by value and not as one block, so the reader needs no separate
    // branch for the machine's byte order.
    for (uint32_t& c : contadores)
        f.ReadOrThrow(c);
    peticion.Leer(f);
    f.ReadOrThrow(contrato, sizeof contrato);
    f.ReadOrThrow(goles);
    jugador.m_nIdTabla = idTabla;
    jugador.m_nIdArchivo = idArchivo;
    // The 14 targets stand in the order PonerRestoJugador writes them, and an entry added there
    // needs its place here and in the size of v.
    uint8_t* destinos[] = {&jugador.m_nPiel,       &jugador.m_nColorPelo,  &jugador.m_nTipoPelo,
                           &jugador.m_nTipoBarba,  &jugador.m_nPaisLiga,   &jugador.m_nAltura,
                           &jugador.m_nPeso,       &jugador.m_nNacionalidad2, &jugador.m_nFlags,
                           &jugador.m_bRecuperacion, &jugador.m_nFormaAnterior, &jugador.m_nEstado,
                           &jugador.m_nValorEstado, &jugador.m_nReservado};
    for (int i = 0; i < 14; ++i)
        *destinos[i] = v[i];
    std::memcpy(jugador.m_aPosiciones, posiciones, sizeof posiciones);
    std::memcpy(jugador.m_aOriginales, originales, sizeof originales);
    jugador.m_nPartidos = partidos;
    // The full counters replace the narrowed ones that LeerEstadisticas stored, so this function
    // has to run after the online sections.
    std::memcpy(jugador.m_Estadisticas.m_anContador, contadores, sizeof contadores);
    jugador.m_PeticionCesion = peticion;
    CContrato& c = jugador.m_Contrato;
    // These five bytes follow the order of the writer's loop. They too go over what LeerContrato
    // left in the contract, and would be lost if it ran later.
    c.m_nAnos = contrato[0];
    c.m_nAnosRestantes = contrato[1];
    c.m_nContadorTemporada1 = contrato[2];
    c.m_nContadorTemporada2 = contrato[3];
    c.m_nFlags = contrato[4];
    c.m_nGolesTemporada = goles;
}

void EscribirJugadorPartida(const CJugador& jugador, CNXOutputStream& f)
{
    EscribirSeccion<PonerJugadorPartida>(jugador, f);
}

void LeerJugadorPartida(CJugador& jugador, CNXInputStream& f)
{
    uint16_t idArchivo = 0;
    f.ReadOrThrow(idArchivo);
    // This must be in the player before LeerBasicos runs: with the archive id he had before, it
    // could look for names that are not there, or miss those that are.
    jugador.m_nIdArchivo = idArchivo;
    if (!LeerJugadorOnline(jugador, f))
        throw 1;
    LeerRestoJugador(jugador, f);
    // The archive id leads the record, telling whether the names travel, and
    // comes again in the rest: a record whose two disagree would be written
    // back with names where it had none, or without the ones it had.
    if (jugador.m_nIdArchivo != idArchivo)
        throw 1;
}
