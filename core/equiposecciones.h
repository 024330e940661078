// The team record's sections as they travel in the online team data and in the
// saved game: one writer and one reader per section, exact mirrors, over any
// binary stream. A reader overwrites the team in place and creates or deletes
// the owned parts (club office, modular stadium, negotiation slots) so that the
// team ends with the writer's shape. A short read or write throws the stream's
// integer (the caller wraps a body in IntentarRegistro); an out-of-range value
// throws 1.
//
// Lists that travel with an 8-bit count (loaned-out players, season
// competitions, tactic blocks, youth squad, next-season signings) hold at most
// 255 entries; the writers refuse a longer list rather than cut it.
#pragma once
#include <cstdint>

class CEquipo;
class CNXInputStream;
class CNXOutputStream;

// 1. Loaned-out players: u8 n, n x u32 player id.
void EscribirCedidosOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerCedidosOnline(CEquipo& equipo, CNXInputStream& f);
// 2. Competition: u8 last league position, u16 competition (0xFFFF none),
//    u8 has a league, u8 n, n x {u16 competition, u8 result}, u8 division
//    level, u8 matches this season, u16 previous season's competition.
void EscribirCompeticionOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerCompeticionOnline(CEquipo& equipo, CNXInputStream& f);
// 3. Manager evaluation: the fifteen values, then the fifteen counters.
void EscribirEvaluacionOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerEvaluacionOnline(CEquipo& equipo, CNXInputStream& f);
// 4. Tactics: u8 current block, u8 n, n x {eleven 168-byte entries, u8 name
//    length L, L bytes}, 7 x u8 style, 11 x u8 man-marking, u16 defensive and
//    u16 attacking line, 25 x u16 best takers (0 none). A name arrives cut to
//    24 characters; a taker the team no longer holds is stored as none.
void EscribirTacticasOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerTacticasOnline(CEquipo& equipo, CNXInputStream& f);
// 5. Tactic averages: u8 current block, u8 n, the four averages of every entry.
void EscribirMediasTacticasOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerMediasTacticasOnline(CEquipo& equipo, CNXInputStream& f);
// 6. Stadium: u32 capacity, u32 extra seats, u8 modular stadium present, the
//    modular stadium. A team without a league gets the extra seats added to
//    its capacity.
void EscribirEstadioOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerEstadioOnline(CEquipo& equipo, CNXInputStream& f);
// 7. Club office: u8 present; when 1 the office, u32 ticket price, u32 squad
//    bonus, u32 win bonus; then the budget as f32 and as f64. The office
//    travels only when the team has one and `enviarOficina` holds; arriving
//    absent it is deleted and the three amounts go back to 1,500, 0 and 0.
void EscribirOficinaOnline(const CEquipo& equipo, CNXOutputStream& f, bool enviarOficina);
void LeerOficinaOnline(CEquipo& equipo, CNXInputStream& f);
// 8. Office staff: u8 present, the office's staff part.
void EscribirEmpleadosOficinaOnline(const CEquipo& equipo, CNXOutputStream& f, bool enviarOficina);
void LeerEmpleadosOficinaOnline(CEquipo& equipo, CNXInputStream& f);
// 9. Squad: u16 n, n x u16 player id. 10. Youth squad: u8 n, n x u16. Ids the
//    player table lacks are dropped, so the squad holds only known players.
void EscribirPlantillaOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerPlantillaOnline(CEquipo& equipo, CNXInputStream& f);
void EscribirJuvenilesOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerJuvenilesOnline(CEquipo& equipo, CNXInputStream& f);
// 11. Negotiations: u8 slots present; when 1, four times u8 used and the thread.
void EscribirNegociacionesOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerNegociacionesOnline(CEquipo& equipo, CNXInputStream& f);
// 12. Next-season signings: u8 n, n x u32.
void EscribirFichajesProximaTemporadaOnline(const CEquipo& equipo, CNXOutputStream& f);
void LeerFichajesProximaTemporadaOnline(CEquipo& equipo, CNXInputStream& f);
// 13. Affiliate link (reads nothing): with option 5 the affiliate the team
//     names takes it as its parent, or the link is cleared when the affiliate
//     does not exist.
void EnlazarFilialOnline(CEquipo& equipo);

// The whole team in the order of the online team data: sections 1 to 7 and 9
// to 12, then the affiliate link. Readers throw as the sections do.
void EscribirEquipoOnline(const CEquipo& equipo, CNXOutputStream& f, bool enviarOficina);
void LeerEquipoOnline(CEquipo& equipo, CNXInputStream& f);

// The whole team as a saved game holds it: squad and youth squad first (so
// that the tactics find the best takers among them), then the other sections
// with the office always, then what the sections leave out.
void EscribirEquipoPartida(const CEquipo& equipo, CNXOutputStream& f);
void LeerEquipoPartida(CEquipo& equipo, CNXInputStream& f);

// What the sections leave out and a saved game needs: the last league
// position in full, the last final league place, continental flag, league country, affiliate and
// parent ids and flag, the slot roles, club rating, computer flag, the coach
// (u8 0 none, 1 from the archive, 2 made during the game; u32 id) and the
// tactic types.
void EscribirRestoEquipo(const CEquipo& equipo, CNXOutputStream& f);
void LeerRestoEquipo(CEquipo& equipo, CNXInputStream& f);
