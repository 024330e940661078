// The saved game: the whole-game and manager-list bodies, and the file of a
// slot, "save\partida%02u.sav" (slot 0 the automatic save, 1 to 8 the user's).
//
// File (little-endian): a header of kTamCabeceraPartida bytes
//    8 bytes magic "KLBPART" and 0x1A   u16 format version
//    u32 body length                     u32 CRC-32 (see below)
//    u32 checksum of the database archives and the editor overrides
//    16 bytes manager name, 32 bytes club name (zero-padded, always ended)
//    u16 season's first year             4 bytes date (u8 day, u8 month, u16 year)
// then the body: the options with every manager's bytes and the country
// settings; the whole-game body; the player table's ids and every player (u16
// id, u32 length, the player's sections), players made during play included;
// every team (u16 id, u32 length, the team's sections, u8 group); the players
// come first so that a squad finds the players made during play; the coaches' saved
// form; the transfer and loan lists, the latest transfers, the name tables'
// last draws and the team table's season-under-way flag; the manager-list
// body; the state of the game's random generator; (sixth format on) what each manager's club
// office holds beyond its own form (the day he first ran it, the training's progress), and last
// the point of the day the game stands at: between two days, or a human club's hub inside one (core/puntodia.h),
// where a game loaded from it enters that day, nothing of the day before the hub running again.
//
// The CRC covers the whole file but its own four bytes (from the fifth format
// on; files of the first four formats carry the CRC of the body alone and are
// still read). Reading checks the whole header and the CRC before anything of
// the game is touched, so a file with a wrong magic, version or database, a
// short file or a flipped byte, in the header as in the body, is refused with
// the game as it was; a body that fails further on is undone as well. Saved games travel like
// any file: every count is checked against the bytes left before a list is
// sized, every text is bounded, records of ids the tables lack are dropped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/fecha.h"

class CNXInputStream;
class CNXOutputStream;

constexpr int kNumRanurasPartida = 9;            // slot 0 automatic, 1..8 the user's
constexpr uint16_t kVersionFicheroPartida = 6;   // format of the file this program writes (3: the clubs' past seasons; 4: the call-up dates; 5: the CRC covers the header; 6: the point of the day)
constexpr uint16_t kVersionFicheroPartidaMinima = 1;  // the oldest format it still reads (no statistics store)
constexpr uint16_t kVersionFicheroPartidaCrcEntero = 5;  // the first format whose CRC covers the whole file
constexpr uint16_t kVersionFicheroPartidaPuntoDia = 6;   // the first format that may be saved inside a day
constexpr uint32_t kVersionCuerpoPartida = 79;   // version word of the whole-game body (the only one a saved game may hold)
constexpr int kTamPuntoDiaPartida = 1 + 4 + 4 + 2 + 2 + 2 + 4 + 4 + 4;  // the point of the day itself, the body's last bytes
// The bytes of the sections that end a body of the sixth format for the game as it stands: what
// each manager's club office holds beyond its own form, then the point of the day.
size_t LargoFinSextoFormato();
constexpr int kTamNombreManagerPartida = 16;
constexpr int kTamNombreClubPartida = 32;
constexpr int kTamCabeceraPartida = 8 + 2 + 4 + 4 + 4 + kTamNombreManagerPartida + kTamNombreClubPartida + 2 + 4;

// What a slot's header says, for the save and load windows.
struct CCabeceraPartida {
    uint16_t m_nVersion = 0;
    uint32_t m_nLargo = 0;          // body bytes
    uint32_t m_nCrc = 0;            // CRC-32 of the file (of the body before the fifth format)
    uint32_t m_nBaseDatos = 0;      // checksum of the database it was played on
    char m_szManager[kTamNombreManagerPartida] = {};
    char m_szClub[kTamNombreClubPartida] = {};
    uint16_t m_nTemporada = 0;      // first year of the season (2000 for 2000/01)
    CNXDate m_Fecha;

    // Whether the season and the date read as a game's: a season from 2000 on, a date of the
    // calendar, and the date's year the season's first or second. A header whose season and date
    // disagree has both said unreadable, for it does not tell which of the two went bad. The body
    // carries the game's own date, so a header that fails here may still load.
    bool TemporadaLegible() const;
    bool FechaLegible() const;
};

enum EResultadoPartida {
    kPartidaBien = 0,
    kPartidaNoExiste,      // the slot holds no file
    kPartidaNoEsPartida,   // wrong magic
    kPartidaVersion,       // a format or body version this program does not read
    kPartidaDanada,        // short, CRC wrong, or a body that does not read
    kPartidaBaseDatos,     // saved on another database
    kPartidaNoEscrita,     // the file could not be written (what it held stays)
    kPartidaIlegible,      // the slot's name is taken by something that cannot be read (a folder, a
                           // file without read permission)
    kPartidaSinCabecera,   // a saved game's file whose header does not read: it opens as one does (or
                           // is empty) and is cut short inside its header; no header to show
};

// ---- Bodies (shared with the online game data) ----
// Whole-game body: u32 version 79, u16 current competition, u8 week, date,
// staff market, u8 n and n manager records, u8 news present and the news,
// every competition's record. The reader does not reset the game (the caller
// has one freshly loaded); it refuses a version below 79 before reading on,
// and leaves the manager list empty whatever happens (the manager-list body
// brings the managers). With `propiasNoticias` the reader owns the news store:
// it makes one for a body with news and deletes it for a body without (an
// online game's receiver); otherwise a body without news empties the store.
bool EscribirCuerpoPartida(CNXOutputStream& f);
bool LeerCuerpoPartida(CNXInputStream& f, bool propiasNoticias = false);
// Manager-list body: u32 week, staff market, u32 n, n manager records (the
// reduced form with `basica`). The reader sizes the manager list to n and
// re-links every manager's club office (a team that has none gets one); a
// team that no manager holds any more loses its office. The online-only
// option changes are not made here. With `temporadaAlAsignar` a team that gets
// a new office also runs its season-change update (an online game's receiver).
bool EscribirCuerpoListaManagers(CNXOutputStream& f, bool basica = false);
bool LeerCuerpoListaManagers(CNXInputStream& f, bool basica = false, bool temporadaAlAsignar = false);

// ---- The file ----
// Checksum of "dbdat\est00022.fdi", "ent00022.fdi", "jug00022.fdi",
// "eq00022.fdi" and every file of "dbdat\editor" (name and bytes, by name).
// Summed again only when one of those files is not where and as it was at the last sum of this
// thread (size, times, file number), or changed within the seconds before that sum.
uint32_t ChecksumBaseDatos();
// The clock, in nanoseconds since 1970, that tells the checksum how recently a file changed; null
// gives the system's. For tests.
void SetRelojChecksumBaseDatos(int64_t (*reloj)());
// "save\partida%02u.sav" of a slot 0..8.
std::string RutaPartidaGuardada(int ranura);
// The whole file of the game as it stands (header and body).
bool ComponerPartidaGuardada(std::vector<uint8_t>& bytes);
// Writes the game into a slot, under a temporary name renamed at the end.
EResultadoPartida GuardarPartida(int ranura);
// The CRC that a file of the given format carries: the whole file but the CRC
// field, or (before the fifth format) the body alone.
uint32_t CrcPartidaGuardada(const uint8_t* datos, size_t bytes, uint16_t version);
// Writes a composed file into a slot the same way.
EResultadoPartida EscribirRanura(int ranura, const std::vector<uint8_t>& bytes);
// The system's error number that failed the last slot written (ENOSPC, EACCES, ...), for the
// message that says why; 0 after a slot written, or one that failed for another reason.
int ErrorUltimaGrabacionPartida();
// Reads and checks a header (magic, version, length and CRC against the
// bytes, the body's version word, database checksum); nothing of the game is
// touched.
EResultadoPartida ComprobarPartidaGuardada(const uint8_t* datos, size_t bytes, CCabeceraPartida& cabecera);
// A slot's header alone, for the windows' list (kPartidaNoExiste, kPartidaIlegible, or the
// outcome of the header's own checks).
EResultadoPartida LeerCabeceraRanura(int ranura, CCabeceraPartida& cabecera);
// Loads checked bytes into the game, which must be freshly loaded from the
// database (no managers, the fixed competitions or none). A body that does not
// read answers kPartidaDanada, with the options, the country settings and the
// random generator (which outlive a game) put back as they were; the caller
// then tears the game down.
EResultadoPartida CargarPartidaGuardada(const uint8_t* datos, size_t bytes);
// Reads a slot's file whole and loads it; the file is never changed.
EResultadoPartida CargarPartida(int ranura);

// ---- Saves asked for during a day ----
// The hub runs inside a day's passes. A save asked for there is written at once, the game as it
// stands with the point of the day (the hub it was asked at): a game loaded from it enters that day
// at that hub and goes on with the rest of the day. Where the hub's point cannot be named
// (PuntoDiaParaGrabar, core/puntodia.h: an online game, a competition whose day cannot be entered
// part-way) the save waits for the end of the day (after its last step), when the season loop
// writes it. PedirGrabacion(-1) drops a pending save.
void PedirGrabacion(int ranura);
// The slot of the pending save, or -1.
int GrabacionPendiente();
// Whether a save asked for now is written at once (between two days, or at a hub whose point can
// be named); false: it waits for the day's end.
bool GrabacionInmediata();
// The game as it stood when the day began, kept by the season loop on a day whose hub may open in a
// competition a loaded game cannot enter part-way (HayPartidoSinPuntoEnFecha), so that a save asked
// for at such a hub is still written at once: a game loaded from it plays the day again from its
// start to the same hub. FijarInicioDia keeps it (false when the game cannot be composed);
// OlvidarInicioDia drops it (a day with no such hub, the game's end); GuardarInicioDia writes it.
bool FijarInicioDia();
void OlvidarInicioDia();
bool HayInicioDia();
EResultadoPartida GuardarInicioDia(int ranura);
