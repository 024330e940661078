// The player record's sections as they travel in the online player data and
// in the saved game: one writer and one reader per section, exact mirrors,
// over any binary stream. A short read or write throws the stream's integer
// (the caller wraps a record in IntentarRegistro); a value the record cannot
// hold throws 1. Lists travel with 8-bit counts; a longer list is refused.
#pragma once
#include <cstdint>

class CJugador;
class CNXInputStream;
class CNXOutputStream;

// 1. Basic data: u16 id; when the id is not the archive id, u16 names size and
//    both names as encoded texts; birth date (u16 year, u8 day, u8 month);
//    penalties, corners left and right, free kicks left and right; shirt
//    number; position, stored slot, slot, nationality, line, foot; u16 team;
//    u16 replication word; u8 naturalisation byte. The form is copied into
//    the previous-form value afterwards.
void EscribirBasicos(const CJugador& jugador, CNXOutputStream& f);
void LeerBasicos(CJugador& jugador, CNXInputStream& f);
// 2. Statistics: u8 counter 1; when not 0, u16 counters 2 and 3, u8 4 and 5,
//    u16 6 to 12, u8 13, 14, 15 and 17; then u8 counter 16 always.
void EscribirEstadisticas(const CJugador& jugador, CNXOutputStream& f);
void LeerEstadisticas(CJugador& jugador, CNXInputStream& f);
// 3. Injury: u8 weeks injured this season, then the injury record.
void EscribirLesion(const CJugador& jugador, CNXOutputStream& f);
void LeerLesion(CJugador& jugador, CNXInputStream& f);
// 4. Insurance level, u8 0..3.
void EscribirSeguro(const CJugador& jugador, CNXOutputStream& f);
void LeerSeguro(CJugador& jugador, CNXInputStream& f);
// 5. Contract (the contract's own stream form).
void EscribirContrato(const CJugador& jugador, CNXOutputStream& f);
void LeerContrato(CJugador& jugador, CNXInputStream& f);
// 6. Offers: u8 n and the offers to him, u8 m and the offers to his club.
void EscribirOfertas(const CJugador& jugador, CNXOutputStream& f);
void LeerOfertas(CJugador& jugador, CNXInputStream& f);
// 7. Loan data: u16 next-season team (when not 0, u8 value and u8 flags), u8
//    loan length left, u8 agreed contract present and the agreed contract.
void EscribirCesiones(const CJugador& jugador, CNXOutputStream& f);
void LeerCesiones(CJugador& jugador, CNXInputStream& f);
// 8. Competition incidents: cards, states, deferred states (u8 weeks first).
//    The cached state of the current competition follows the states read.
void EscribirIncidencias(const CJugador& jugador, CNXOutputStream& f);
void LeerIncidencias(CJugador& jugador, CNXInputStream& f);
// 9. National call-up: u8 present, the call-up record.
void EscribirConvocatoria(const CJugador& jugador, CNXOutputStream& f);
void LeerConvocatoria(CJugador& jugador, CNXInputStream& f);
// 10. Attributes: speed, stamina, aggression, quality, dribbling, heading,
//     passing, shooting, tackling, goalkeeping, form, second form, the four
//     contentment inputs. The form is copied into the previous-form value.
void EscribirParametros(const CJugador& jugador, CNXOutputStream& f);
void LeerParametros(CJugador& jugador, CNXInputStream& f);
// 11. Contract owner alone (u16); the rest of the contract stays.
void EscribirEquipoContrato(const CJugador& jugador, CNXOutputStream& f);
void LeerEquipoContrato(CJugador& jugador, CNXInputStream& f);

// The whole record: sections 1 to 10 in order. LeerJugadorOnline answers
// whether the stream reports no error afterwards (a short read still throws).
void EscribirJugadorOnline(const CJugador& jugador, CNXOutputStream& f);
bool LeerJugadorOnline(CJugador& jugador, CNXInputStream& f);

// What the sections leave out and a saved game needs: archive and table ids,
// appearance, positions, league country, height, weight, second nationality,
// list flags, matches this season, the full statistics counters, the loan
// request, the recovery flag, the original skills, the previous form and the
// cached competition state.
void EscribirRestoJugador(const CJugador& jugador, CNXOutputStream& f);
void LeerRestoJugador(CJugador& jugador, CNXInputStream& f);

// The whole player as a saved game holds it: u16 archive id (so that the
// reader knows whether the names travel), sections 1 to 10, then the rest.
void EscribirJugadorPartida(const CJugador& jugador, CNXOutputStream& f);
void LeerJugadorPartida(CJugador& jugador, CNXInputStream& f);
