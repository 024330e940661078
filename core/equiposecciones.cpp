// The team record's sections of the online team data and the saved game.
#include "core/equiposecciones.h"

#include <cstring>
#include <iterator>
#include <new>

#include "core/contexto.h"
#include "core/cuentaflujo.h"
#include "core/enlaceclub.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/humanoequipo.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/negociacion.h"
#include "core/opciones.h"
#include "core/tramofijo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

namespace {

// Ticket price given back to a team that loses its office, since the price travels in the stream
// only alongside an office.
constexpr uint32_t kPrecioEntradaSinOficina = 1500;
constexpr uint8_t kMaxCuentaCorta = 255;
// Slots in a team's negotiation block. The stream carries no slot count, so writer and reader
// agree only through this constant, and changing it changes the format.
constexpr int kNumNegociaciones = 4;

// An 8-bit count of a list; a longer list cannot travel.
uint8_t CuentaCortaEquipo(int n)
{
    // Narrowing without this check would wrap: 256 entries would be announced as 0, and the reader
    // would then take their bytes for the next section.
    if (n < 0 || n > kMaxCuentaCorta)
        throw 1;
    return static_cast<uint8_t>(n);
}

// Id 0 stands for no player, so it gives null without a lookup, as does a player table that is not
// there yet.
CJugador* JugadorDeTablaSecciones(uint32_t id)
{
    return id != 0 && CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
}

// The u16 id of each of `n` players (0 for none) into a run of fixed fields, which goes to the
// stream whenever it is full: every club's squad goes into each save, an id a write no more.
template <std::size_t N>
void PonerIds(CTramoFijo<N>& tramo, CNXOutputStream& f, const CJugador* const* jugadores, int n)
{
    for (int i = 0; i < n; ++i) {
        // The run is sent when it has no room for two more bytes. Whatever is left after the last
        // id stays in it, so the caller must call Escribir once more.
        if (!tramo.Cabe(sizeof(uint16_t)))
            tramo.Escribir(f);
        tramo.Poner(static_cast<uint16_t>(jugadores[i] ? jugadores[i]->m_nId : 0));
    }
}

// Writes the ids without their count. The caller puts the count first, in the width its own
// section uses: two bytes for the squad, one for the youth players.
void EscribirIds(const CLista<CJugador*>& lista, CNXOutputStream& f)
{
    // Room for 64 ids: a squad of 70 goes out as one run of 64 from PonerIds and a last one of 6
    // from the call below.
    unsigned char bytes[128];
    CTramoFijo<sizeof bytes> tramo(bytes);
    PonerIds(tramo, f, lista.GetDatos(), lista.GetNum());
    tramo.Escribir(f);
}

// Reads n u16 ids into the list, keeping only the players the table holds.
void LeerIds(CLista<CJugador*>& lista, uint32_t n, CNXInputStream& f)
{
    // The count comes from the stream, so it is checked at two bytes an id before anything is read
    // on its strength.
    ComprobarCuentaRestante(f, n, 2);
    // The ids gather in a local list, so a stream that ends early throws before the team's own
    // list is touched.
    CLista<CJugador*> leidos;
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0;
        f.ReadOrThrow(id);
        // An id the table does not know is dropped, not kept as a null, so the list can end
        // shorter than n. The player table must be filled before this runs.
        if (CJugador* j = JugadorDeTablaSecciones(id))
            leidos.Anadir(j);
    }
    lista.Copiar(leidos);
}

// One byte of count, then four bytes a value, which is the layout LeerListaU32 expects.
void EscribirListaU32(const CLista<uint32_t>& lista, CNXOutputStream& f)
{
    f.WriteOrThrow(CuentaCortaEquipo(lista.GetNum()));
    for (uint32_t v : lista)
        f.WriteOrThrow(v);
}

void LeerListaU32(CLista<uint32_t>& lista, CNXInputStream& f)
{
    // The list is replaced after the whole run has been read, because an exception from the read
    // leaves before Copiar is called.
    lista.Copiar(LeerListaContada<uint8_t, uint32_t>(f, 4, [&](uint32_t& v) { f.ReadOrThrow(v); }));
}

}  // namespace

// The loaned players travel as plain numbers and are not resolved to players, so this section does
// not depend on the player table.
void EscribirCedidosOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    EscribirListaU32(equipo.m_aCedidos, f);
}

void LeerCedidosOnline(CEquipo& equipo, CNXInputStream& f)
{
    LeerListaU32(equipo.m_aCedidos, f);
}

// Several fields are narrowed here to one or two bytes. In a saved game EscribirRestoEquipo writes
// the previous position and the previous competition again in their full width.
void EscribirCompeticionOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_nPosicionAnterior));
    f.WriteOrThrow(static_cast<uint16_t>(equipo.m_nCompeticion));
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_bLiga ? 1 : 0));
    f.WriteOrThrow(CuentaCortaEquipo(equipo.m_aInscripciones.GetNum()));
    for (const CInscripcionEquipo& e : equipo.m_aInscripciones) {
        f.WriteOrThrow(e.m_nCompeticion);
        f.WriteOrThrow(e.m_nValor);
    }
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_nNivel));
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_nPartidos));
    f.WriteOrThrow(static_cast<uint16_t>(equipo.m_nCompeticionAnterior));
}

void LeerCompeticionOnline(CEquipo& equipo, CNXInputStream& f)
{
    // Everything is read into locals and assigned after the level check, so a short or refused
    // stream leaves the team as it was.
    uint8_t posicion = 0, liga = 0, n = 0, nivel = 0, partidos = 0;
    uint16_t competicion = 0, anterior = 0;
    f.ReadOrThrow(posicion);
    f.ReadOrThrow(competicion);
    f.ReadOrThrow(liga);
    f.ReadOrThrow(n);
    // Three bytes is what one entry takes in the stream, its competition and its value together.
    ComprobarCuentaRestante(f, n, 3);
    CLista<CInscripcionEquipo> inscripciones;
    inscripciones.SetSize(n);
    for (CInscripcionEquipo& e : inscripciones) {
        f.ReadOrThrow(e.m_nCompeticion);
        f.ReadOrThrow(e.m_nValor);
    }
    f.ReadOrThrow(nivel);
    f.ReadOrThrow(partidos);
    f.ReadOrThrow(anterior);
    // A level above the maximum refuses the section before any field is set. The level is also
    // handed to the function that creates an office, later in the stream.
    if (nivel > CEquipo::kNivelMaximo)
        throw 1;
    equipo.m_nPosicionAnterior = posicion;
    equipo.m_nCompeticion = competicion;
    equipo.m_bLiga = liga ? 1 : 0;
    equipo.m_aInscripciones.Copiar(inscripciones);
    equipo.m_nNivel = nivel;
    equipo.m_nPartidos = partidos;
    equipo.m_nCompeticionAnterior = anterior;
}

void EscribirEvaluacionOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    equipo.m_Evaluacion.Escribir(f);
}

void LeerEvaluacionOnline(CEquipo& equipo, CNXInputStream& f)
{
    // Read into a separate object so that a failed read does not leave the team with half an
    // evaluation.
    CEvaluacionManager leida;
    if (!leida.Leer(f))
        throw CNXStream::kErrorCorto;
    equipo.m_Evaluacion = leida;
}

// The tactics' types are not part of this section. A saved game carries them in
// EscribirRestoEquipo, which relies on the tactics being in the same order and number.
void EscribirTacticasOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_nTactica));
    f.WriteOrThrow(CuentaCortaEquipo(equipo.m_aTacticas.GetNum()));
    for (const CTactica& t : equipo.m_aTacticas) {
        if (!t.EscribirTodas(f))
            throw CNXStream::kErrorCorto;
        // The name goes as a length byte and its characters, without the terminator. The search
        // stops one short of the field's size, so a name that fills the field is still bounded.
        const size_t largo = strnlen(t.m_szNombre, CTactica::kTamNombre - 1);
        f.WriteOrThrow(static_cast<uint8_t>(largo));
        f.WriteOrThrow(t.m_szNombre, static_cast<int>(largo));
    }
    f.WriteOrThrow(equipo.m_aEstilo, static_cast<int>(sizeof equipo.m_aEstilo));
    f.WriteOrThrow(equipo.m_aMarcaje, static_cast<int>(sizeof equipo.m_aMarcaje));
    f.WriteOrThrow(static_cast<uint16_t>(equipo.m_nLineaDefensa));
    f.WriteOrThrow(static_cast<uint16_t>(equipo.m_nLineaAtaque));
    // The set-piece takers' lists, row after row, in one write.
    unsigned char bytes[sizeof(uint16_t) * CEquipo::kNumListasMejores * 5];
    CTramoFijo<sizeof bytes> tramo(bytes);
    // Each row must hold five places, because the reader takes five ids a row from its own array
    // and no count is sent.
    for (const auto& fila : equipo.m_aMejores)
        PonerIds(tramo, f, fila, static_cast<int>(std::size(fila)));
    tramo.Escribir(f);
}

void LeerTacticasOnline(CEquipo& equipo, CNXInputStream& f)
{
    uint8_t actual = 0, n = 0;
    f.ReadOrThrow(actual);
    f.ReadOrThrow(n);
    // The least a tactic can take is its entries plus one byte, the length of an empty name.
    ComprobarCuentaRestante(f, n, CTactica::kNumEntradas * CEntradaTactica::kTamStream + 1);
    // Read into a copy of the blocks, so that a short stream leaves the team's
    // tactics as they were (the blocks keep their types).
    CListaTacticas tacticas;
    tacticas.Copiar(equipo.m_aTacticas);
    tacticas.SetSize(n);
    for (CTactica& t : tacticas) {
        if (!t.LeerTodas(f))
            throw CNXStream::kErrorCorto;
        uint8_t largo = 0;
        f.ReadOrThrow(largo);
        // The length byte can reach 255, so 256 places hold the longest name and its terminator.
        // Reading all the announced characters, even more than the team keeps, leaves the stream
        // at the start of the next tactic.
        char nombre[256];
        f.ReadOrThrow(nombre, largo);
        nombre[largo] = 0;
        CopiarNombre24(t.m_szNombre, nombre);
    }
    uint8_t estilo[CEquipo::kNumEstilos], marcaje[CEquipo::kNumPuestos];
    f.ReadOrThrow(estilo, sizeof estilo);
    f.ReadOrThrow(marcaje, sizeof marcaje);
    uint16_t defensa = 0, ataque = 0;
    f.ReadOrThrow(defensa);
    f.ReadOrThrow(ataque);
    uint16_t mejores[CEquipo::kNumListasMejores][5];
    for (auto& fila : mejores)
        for (uint16_t& id : fila)
            f.ReadOrThrow(id);
    // The active tactic must be one of those read: with 3 tactics, 0 to 2 pass and 3 is refused.
    // With none there is no range to check against.
    if (n > 0 && actual >= n)
        throw 1;
    equipo.m_nTactica = actual;
    equipo.m_aTacticas.Copiar(tacticas);
    std::memcpy(equipo.m_aEstilo, estilo, sizeof estilo);
    std::memcpy(equipo.m_aMarcaje, marcaje, sizeof marcaje);
    equipo.m_nLineaDefensa = defensa;
    equipo.m_nLineaAtaque = ataque;
    // The takers are turned from ids into players last, once every read has succeeded. An id of 0
    // is an empty place and is not looked up.
    for (int i = 0; i < CEquipo::kNumListasMejores; ++i)
        for (int k = 0; k < 5; ++k)
            equipo.m_aMejores[i][k] = mejores[i][k] ? equipo.BuscarJugador(mejores[i][k]) : nullptr;
}

// The short form of the tactics section: the active index and each tactic's EscribirMedias data,
// without names, styles, marking, lines or set-piece takers.
void EscribirMediasTacticasOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_nTactica));
    f.WriteOrThrow(CuentaCortaEquipo(equipo.m_aTacticas.GetNum()));
    for (const CTactica& t : equipo.m_aTacticas)
        if (!t.EscribirMedias(f))
            throw CNXStream::kErrorCorto;
}

void LeerMediasTacticasOnline(CEquipo& equipo, CNXInputStream& f)
{
    uint8_t actual = 0, n = 0;
    f.ReadOrThrow(actual);
    f.ReadOrThrow(n);
    ComprobarCuentaRestante(f, n, CTactica::kNumEntradas * 8);
    if (n > 0 && actual >= n)
        throw 1;
    CListaTacticas tacticas;
    // Starting from the team's own tactics keeps what this section does not carry, while
    // LeerMedias fills in the rest. The team receives the result once every tactic has been read.
    tacticas.Copiar(equipo.m_aTacticas);
    tacticas.SetSize(n);
    for (CTactica& t : tacticas)
        if (!t.LeerMedias(f))
            throw CNXStream::kErrorCorto;
    equipo.m_nTactica = actual;
    equipo.m_aTacticas.Copiar(tacticas);
}

// The capacities are sent for every team. The byte after them says whether the data of a stadium
// built in parts follows.
void EscribirEstadioOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    f.WriteOrThrow(static_cast<uint32_t>(equipo.GetAforo()));
    f.WriteOrThrow(static_cast<uint32_t>(equipo.GetAforoExtra()));
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_pEstadioEquipo ? 1 : 0));
    if (equipo.m_pEstadioEquipo)
        equipo.m_pEstadioEquipo->Escribir(f);
}

void LeerEstadioOnline(CEquipo& equipo, CNXInputStream& f)
{
    uint32_t aforo = 0, extra = 0;
    uint8_t modular = 0;
    f.ReadOrThrow(aforo);
    f.ReadOrThrow(extra);
    f.ReadOrThrow(modular);
    // The capacities have been read by now even for a team without a stadium, which keeps the
    // stream in step; here they are simply not stored.
    if (equipo.m_pEstadio) {
        equipo.m_pEstadio->m_nAforo = aforo;
        equipo.m_pEstadio->m_nAforoExtra = extra;
        // Outside the league the extra places count as ordinary ones: 20000 and 5000 become a
        // capacity of 25000 with 0 extra.
        if (!equipo.m_bLiga) {
            equipo.m_pEstadio->m_nAforo = aforo + extra;
            equipo.m_pEstadio->m_nAforoExtra = 0;
        }
    }
    if (modular) {
        // An existing object is reused and read over. A new one comes from the installed club
        // model when there is one, so that it has the type that model works with.
        if (!equipo.m_pEstadioEquipo) {
            if (EnlaceClub().m_pCrearEstadioEquipo)
                equipo.m_pEstadioEquipo = EnlaceClub().m_pCrearEstadioEquipo();
            else
                equipo.m_pEstadioEquipo = NuevoObjeto<CEstadioEquipo>();
        }
        if (!equipo.m_pEstadioEquipo->Leer(f))
            throw CNXStream::kErrorCorto;
    } else {
        // The sender has no stadium in parts, so the team's own goes too. Deleting a null pointer
        // does nothing.
        delete equipo.m_pEstadioEquipo;
        equipo.m_pEstadioEquipo = nullptr;
    }
    // The stadium holds its own copy of this pointer. It is refreshed after both branches, or it
    // would miss a new object or keep pointing at a deleted one.
    if (equipo.m_pEstadio)
        equipo.m_pEstadio->m_pEstadioEquipo = equipo.m_pEstadioEquipo;
}

namespace {

// Creates the office when the team has none (the club model's when installed).
void AsegurarOficina(CEquipo& equipo)
{
    if (equipo.m_pOficina)
        return;
    // The level chosen for the new office is the team's current one, which is why the competition
    // section comes before the office in both reading orders.
    if (EnlaceClub().m_pCrearOficina)
        equipo.m_pOficina = EnlaceClub().m_pCrearOficina(equipo.m_nNivel);
    else
        equipo.m_pOficina = NuevoObjeto<CHumanoEquipo>();
}

// Also resets the price and the two bonuses, since the stream omits these three for a team without
// an office and old values would otherwise stay behind.
void QuitarOficina(CEquipo& equipo)
{
    delete equipo.m_pOficina;
    equipo.m_pOficina = nullptr;
    equipo.m_nPrecioEntrada = kPrecioEntradaSinOficina;
    equipo.m_nSegundaPrima = 0;
    equipo.m_nPrimaPartido = 0;
}

}  // namespace

void EscribirOficinaOnline(const CEquipo& equipo, CNXOutputStream& f, bool enviarOficina)
{
    // With enviarOficina false a team that has an office is sent as having none, and the receiving
    // side then removes the one it holds for that team.
    const bool oficina = equipo.m_pOficina && enviarOficina;
    f.WriteOrThrow(static_cast<uint8_t>(oficina ? 1 : 0));
    if (oficina) {
        equipo.m_pOficina->EscribirOnline(f);
        equipo.m_pOficina->EscribirEmpleadosOnline(f);
        f.WriteOrThrow(equipo.m_nPrecioEntrada);
        f.WriteOrThrow(equipo.m_nSegundaPrima);
        f.WriteOrThrow(equipo.m_nPrimaPartido);
    }
    // The budget stands outside the condition: it travels for every team, with or without an
    // office.
    f.WriteOrThrow(equipo.m_fPresupuesto);
    f.WriteOrThrow(equipo.m_dPresupuesto);
}

void LeerOficinaOnline(CEquipo& equipo, CNXInputStream& f)
{
    uint8_t presente = 0;
    f.ReadOrThrow(presente);
    if (presente) {
        AsegurarOficina(equipo);
        // The office is read before its staff, in the order EscribirOficinaOnline writes them,
        // with nothing in the stream to mark where one ends.
        equipo.m_pOficina->LeerOnline(equipo.m_nId, f);
        equipo.m_pOficina->LeerEmpleadosOnline(f);
        f.ReadOrThrow(equipo.m_nPrecioEntrada);
        f.ReadOrThrow(equipo.m_nSegundaPrima);
        f.ReadOrThrow(equipo.m_nPrimaPartido);
    } else {
        QuitarOficina(equipo);
    }
    f.ReadOrThrow(equipo.m_fPresupuesto);
    f.ReadOrThrow(equipo.m_dPresupuesto);
}

// The staff alone, behind the same presence byte as the full office section but without price,
// bonuses or budget.
void EscribirEmpleadosOficinaOnline(const CEquipo& equipo, CNXOutputStream& f, bool enviarOficina)
{
    const bool oficina = equipo.m_pOficina && enviarOficina;
    f.WriteOrThrow(static_cast<uint8_t>(oficina ? 1 : 0));
    if (oficina)
        equipo.m_pOficina->EscribirEmpleadosOnline(f);
}

void LeerEmpleadosOficinaOnline(CEquipo& equipo, CNXInputStream& f)
{
    uint8_t presente = 0;
    f.ReadOrThrow(presente);
    if (presente) {
        AsegurarOficina(equipo);
        equipo.m_pOficina->LeerEmpleadosOnline(f);
    } else {
        // As in the full section, a missing office means the team loses its own, with the price
        // and bonuses reset.
        QuitarOficina(equipo);
    }
}

void EscribirPlantillaOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    // The squad's count has two bytes, so its limit is 65535 and not the 255 of CuentaCortaEquipo.
    if (equipo.m_aPlantilla.GetNum() > 0xFFFF)
        throw 1;
    f.WriteOrThrow(static_cast<uint16_t>(equipo.m_aPlantilla.GetNum()));
    EscribirIds(equipo.m_aPlantilla, f);
}

void LeerPlantillaOnline(CEquipo& equipo, CNXInputStream& f)
{
    uint16_t n = 0;
    f.ReadOrThrow(n);
    LeerIds(equipo.m_aPlantilla, n, f);
}

void EscribirJuvenilesOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    f.WriteOrThrow(CuentaCortaEquipo(equipo.m_aJuveniles.GetNum()));
    EscribirIds(equipo.m_aJuveniles, f);
}

void LeerJuvenilesOnline(CEquipo& equipo, CNXInputStream& f)
{
    uint8_t n = 0;
    f.ReadOrThrow(n);
    LeerIds(equipo.m_aJuveniles, n, f);
}

void EscribirNegociacionesOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    // Two levels of presence: one byte for the whole block, then one for each slot, with a
    // negotiation's data following the slots in use.
    f.WriteOrThrow(static_cast<uint8_t>(equipo.m_pNegociaciones ? 1 : 0));
    if (!equipo.m_pNegociaciones)
        return;
    // Slots known free, as every slot's byte says: their block is not read.
    if (equipo.m_bNegociacionesVacias) {
        // Four zero bytes are just what the loop below writes when every slot is free, so the
        // reader needs no special case: the section is 1, 0, 0, 0, 0 either way.
        const uint8_t libres[kNumNegociaciones] = {};
        f.WriteOrThrow(libres, static_cast<int>(sizeof libres));
        return;
    }
    for (int i = 0; i < kNumNegociaciones; ++i) {
        const CNegociacion& n = equipo.m_pNegociaciones[i];
        f.WriteOrThrow(static_cast<uint8_t>(n.Libre() ? 0 : 1));
        if (!n.Libre() && !n.Escribir(f))
            throw CNXStream::kErrorCorto;
    }
}

void LeerNegociacionesOnline(CEquipo& equipo, CNXInputStream& f)
{
    // The old negotiations go first, so a stream without a block leaves the team with none.
    equipo.LiberarNegociaciones();
    uint8_t presentes = 0;
    f.ReadOrThrow(presentes);
    if (!presentes)
        return;
    CNegociacion* huecos = new (std::nothrow) CNegociacion[kNumNegociaciones];
    if (!huecos)
        CGFXException::SinMemoria();
    // The team owns the block before its slots are read, so an exception from a short stream does
    // not leak it.
    equipo.m_pNegociaciones = huecos;
    for (int i = 0; i < kNumNegociaciones; ++i) {
        uint8_t usado = 0;
        f.ReadOrThrow(usado);
        // A slot marked free has no data in the stream and stays as its constructor left it.
        if (usado && !huecos[i].Leer(f))
            throw CNXStream::kErrorCorto;
    }
}

void EscribirFichajesProximaTemporadaOnline(const CEquipo& equipo, CNXOutputStream& f)
{
    EscribirListaU32(equipo.m_aFichados, f);
}

void LeerFichajesProximaTemporadaOnline(CEquipo& equipo, CNXInputStream& f)
{
    LeerListaU32(equipo.m_aFichados, f);
}

// Connects a team with its reserve team. It needs the office already in place, because the reserve
// team is marked as such only while its parent has one; otherwise the mark is cleared, though the
// parent's id is still set.
void EnlazarFilialOnline(CEquipo& equipo)
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (!opciones || !opciones->GetOpcion(OPCION_FILIAL) || equipo.m_nFilial == 0)
        return;
    if (CEquipo* filial = equipo.GetFilial()) {
        filial->m_nMatriz = static_cast<uint16_t>(equipo.m_nId);
        filial->m_bEsFilial = equipo.m_pOficina ? 1 : 0;
    } else {
        // The id leads to no team, so it is dropped and later calls stop at the check above.
        equipo.m_nFilial = 0;
    }
}

// The order of these calls is the format. Sections carry no marks or lengths, so a change here
// must be made in LeerEquipoOnline at the same place.
void EscribirEquipoOnline(const CEquipo& equipo, CNXOutputStream& f, bool enviarOficina)
{
    EscribirCedidosOnline(equipo, f);
    EscribirCompeticionOnline(equipo, f);
    EscribirEvaluacionOnline(equipo, f);
    EscribirTacticasOnline(equipo, f);
    EscribirEstadioOnline(equipo, f);
    EscribirOficinaOnline(equipo, f, enviarOficina);
    EscribirPlantillaOnline(equipo, f);
    EscribirJuvenilesOnline(equipo, f);
    EscribirNegociacionesOnline(equipo, f);
    EscribirFichajesProximaTemporadaOnline(equipo, f);
}

void LeerEquipoOnline(CEquipo& equipo, CNXInputStream& f)
{
    LeerCedidosOnline(equipo, f);
    LeerCompeticionOnline(equipo, f);
    LeerEvaluacionOnline(equipo, f);
    LeerTacticasOnline(equipo, f);
    LeerEstadioOnline(equipo, f);
    LeerOficinaOnline(equipo, f);
    LeerPlantillaOnline(equipo, f);
    LeerJuvenilesOnline(equipo, f);
    LeerNegociacionesOnline(equipo, f);
    LeerFichajesProximaTemporadaOnline(equipo, f);
    // Not a section and reads nothing. It comes after the office section, whose result decides how
    // the reserve team is marked.
    EnlazarFilialOnline(equipo);
}

namespace {

constexpr uint8_t kEntrenadorArchivo = 1;
// Also the highest kind LeerRestoEquipo accepts, so a further kind must raise that check as well
// as be written here.
constexpr uint8_t kEntrenadorCreado = 2;

// Archive coaches and coaches made during the game may share an id.
uint8_t TipoEntrenadorEquipo(const CEntrenador* e)
{
    if (!e)
        return 0;
    // The search compares the object itself and not its id, since a shared id could not tell the
    // two kinds apart. A coach not found among the created ones counts as an archive coach.
    if (const CListaEntrenadores* lista = CContextoJuego::m_pListaEntrenadores)
        for (const CEntrenador* creado : lista->m_aCreados)
            if (creado == e)
                return kEntrenadorCreado;
    return kEntrenadorArchivo;
}

}  // namespace

void EscribirRestoEquipo(const CEquipo& equipo, CNXOutputStream& f)
{
    // The members are passed as they are, without casts, so their declared types set how many
    // bytes go out. Changing a member's type means changing the matching local in LeerRestoEquipo
    // too.
    f.WriteOrThrow(equipo.m_nPosicionAnterior);
    f.WriteOrThrow(equipo.m_nCompeticionAnterior);
    f.WriteOrThrow(equipo.m_nPosicionFinal);
    f.WriteOrThrow(equipo.m_bContinental);
    f.WriteOrThrow(equipo.m_nPaisLiga);
    f.WriteOrThrow(equipo.m_nFilial);
    f.WriteOrThrow(equipo.m_nMatriz);
    f.WriteOrThrow(equipo.m_bEsFilial);
    f.WriteOrThrow(equipo.m_aRolPuesto, sizeof equipo.m_aRolPuesto);
    f.WriteOrThrow(equipo.m_nValorClub);
    f.WriteOrThrow(equipo.m_bComputador);
    // The coach: 0 none, 1 an archive coach, 2 a coach made during the game
    // (a manager's, linked again when the manager is read); then his id.
    f.WriteOrThrow(TipoEntrenadorEquipo(equipo.m_pEntrenador));
    // The id is written even without a coach, as 0, so the section keeps one layout.
    f.WriteOrThrow(static_cast<uint32_t>(equipo.m_pEntrenador ? equipo.m_pEntrenador->m_nId : 0));
    // No count is sent: the reader goes by the number of tactics the team already has, which
    // LeerTacticasOnline must have set beforehand.
    for (const CTactica& t : equipo.m_aTacticas) {
        f.WriteOrThrow(t.m_nTipo);
        f.WriteOrThrow(t.m_nReservado);
    }
}

void LeerRestoEquipo(CEquipo& equipo, CNXInputStream& f)
{
    uint32_t posicion = 0, anterior = 0, entrenador = 0;
    int32_t final = 0;
    uint8_t continental = 0, paisLiga = 0, esFilial = 0, valor = 0, computador = 0;
    uint16_t filial = 0, matriz = 0;
    uint8_t roles[CEquipo::kNumPuestos];
    f.ReadOrThrow(posicion);
    f.ReadOrThrow(anterior);
    f.ReadOrThrow(final);
    f.ReadOrThrow(continental);
    f.ReadOrThrow(paisLiga);
    f.ReadOrThrow(filial);
    f.ReadOrThrow(matriz);
    f.ReadOrThrow(esFilial);
    f.ReadOrThrow(roles, sizeof roles);
    f.ReadOrThrow(valor);
    f.ReadOrThrow(computador);
    uint8_t tipoEntrenador = 0;
    f.ReadOrThrow(tipoEntrenador);
    f.ReadOrThrow(entrenador);
    // Refuses an unknown kind of coach before any of the values read so far reaches the team.
    if (tipoEntrenador > kEntrenadorCreado)
        throw 1;
    ComprobarCuentaRestante(f, static_cast<uint32_t>(equipo.m_aTacticas.GetNum()), 2);
    for (CTactica& t : equipo.m_aTacticas) {
        f.ReadOrThrow(t.m_nTipo);
        f.ReadOrThrow(t.m_nReservado);
    }
    equipo.m_nPosicionAnterior = posicion;
    equipo.m_nCompeticionAnterior = anterior;
    equipo.m_nPosicionFinal = final;
    equipo.m_bContinental = continental;
    equipo.m_nPaisLiga = paisLiga;
    equipo.m_nFilial = filial;
    equipo.m_nMatriz = matriz;
    equipo.m_bEsFilial = esFilial;
    std::memcpy(equipo.m_aRolPuesto, roles, sizeof roles);
    equipo.m_nValorClub = valor;
    equipo.m_bComputador = computador;
    CListaEntrenadores* entrenadores = CContextoJuego::m_pListaEntrenadores;
    // Cleared first, so a coach who is not found in his list leaves the team with none and not
    // with the one it had before.
    equipo.m_pEntrenador = nullptr;
    // The archive coaches live in the list itself, so the team points into it without owning
    // anything. The list must be filled before this and its elements must stay where they are.
    if (tipoEntrenador == kEntrenadorArchivo && entrenadores) {
        for (CEntrenador& e : entrenadores->m_aEntrenadores)
            if (e.m_nId == entrenador)
                equipo.m_pEntrenador = &e;
    } else if (tipoEntrenador == kEntrenadorCreado && entrenadores) {
        // The created coaches are held as pointers, which may be null, hence the extra test.
        for (CEntrenador* e : entrenadores->m_aCreados)
            if (e && e->m_nId == entrenador)
                equipo.m_pEntrenador = e;
    }
}

// The saved game uses the same sections as the online data in another order, with the office
// always requested and the remaining fields at the end. The two streams cannot be read by each
// other's reader.
void EscribirEquipoPartida(const CEquipo& equipo, CNXOutputStream& f)
{
    EscribirPlantillaOnline(equipo, f);
    EscribirJuvenilesOnline(equipo, f);
    EscribirCedidosOnline(equipo, f);
    EscribirCompeticionOnline(equipo, f);
    EscribirEvaluacionOnline(equipo, f);
    EscribirTacticasOnline(equipo, f);
    EscribirEstadioOnline(equipo, f);
    EscribirOficinaOnline(equipo, f, true);
    EscribirNegociacionesOnline(equipo, f);
    EscribirFichajesProximaTemporadaOnline(equipo, f);
    EscribirRestoEquipo(equipo, f);
}

void LeerEquipoPartida(CEquipo& equipo, CNXInputStream& f)
{
    // The squad comes before the tactics, whose set-piece takers are looked up through the team by
    // id.
    LeerPlantillaOnline(equipo, f);
    LeerJuvenilesOnline(equipo, f);
    LeerCedidosOnline(equipo, f);
    LeerCompeticionOnline(equipo, f);
    LeerEvaluacionOnline(equipo, f);
    LeerTacticasOnline(equipo, f);
    LeerEstadioOnline(equipo, f);
    LeerOficinaOnline(equipo, f);
    LeerNegociacionesOnline(equipo, f);
    LeerFichajesProximaTemporadaOnline(equipo, f);
    // Last for two reasons: it needs the number of tactics, and it replaces the narrowed position
    // and competition from the competition section. It also restores the reserve team's links
    // directly, so EnlazarFilialOnline is not called here.
    LeerRestoEquipo(equipo, f);
}
