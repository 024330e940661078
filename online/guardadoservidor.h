// The game a server hosts, kept on disk so that a restart goes on with it: the whole game (as a
// saved game's file), the users' clubs and the season's state. Written under a temporary name,
// flushed and renamed over the last one, so that the old file stays until the new one is whole.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/fecha.h"
#include "online/partida.h"

// Where the season stands between two of its steps.
struct SEstadoTemporadaServidor {
    uint8_t m_nEstado = 0;          // CTemporadaServidor's state (a date waited for is opened again)
    uint32_t m_nDias = 0;
    uint32_t m_nTemporadas = 0;
    bool m_bEntreTemporadas = false;
    bool m_bFin = false;
    CNXDate m_Primera;
};

// The highest state a file may give (CTemporadaServidor's last).
inline constexpr uint8_t kMaxEstadoTemporadaServidor = 4;

// What a server keeps of its game: the game's identifier (a file of another game is refused), the
// users' clubs (the owners, links of a process gone, are not kept) and the season.
struct SPartidaServidorGuardada {
    uint8_t m_aGuid[16] = {};
    std::vector<CUsuarioPartida> m_aUsuarios;
    SEstadoTemporadaServidor m_Temporada;
    std::vector<uint8_t> m_aPartida;  // the whole game, a saved game's file (club/partidaguardada.h)
};

enum EGuardadoServidor {
    kGuardadoServidorBien = 0,
    kGuardadoServidorNoExiste,   // no file: a new game
    kGuardadoServidorIlegible,   // there, and cannot be read (a folder, a pipe or a device, no permission)
    kGuardadoServidorNoEs,       // not such a file, or of a format this program does not read
    kGuardadoServidorDanado,     // short, its CRC wrong, a count or a length out of bounds, a club
                                 // of two users or a user of no account
    kGuardadoServidorOtraPartida,// another game's (its identifier differs from the settings')
};

inline constexpr char kMagiaPartidaServidor[8] = {'K', 'L', 'B', 'S', 'R', 'V', 'P', 'T'};
inline constexpr uint16_t kVersionPartidaServidor = 1;
// Bounds the reader holds a file to before it makes room for anything.
inline constexpr uint32_t kMaxUsuariosPartidaServidor = 4096;
inline constexpr uint32_t kMaxBytesPartidaServidor = 512u << 20;

// The file's bytes.
std::vector<uint8_t> ComponerPartidaServidor(const SPartidaServidorGuardada& p);
// Reads bytes composed so; nothing but `p` changes. `guid`: the game the settings name.
EGuardadoServidor LeerPartidaServidor(const std::vector<uint8_t>& bytes, const uint8_t guid[16],
                                      SPartidaServidorGuardada& p);
// The file at `ruta`: its bytes read whole, then as above.
EGuardadoServidor LeerFicheroPartidaServidor(const std::string& ruta, const uint8_t guid[16],
                                             SPartidaServidorGuardada& p);
// Writes `bytes` at `ruta` through a temporary of this write's own beside it, flushed to the disk,
// then renamed over it; false, with the reason, when any step failed (the file at `ruta` is then as
// it was).
bool EscribirFicheroPartidaServidor(const std::string& ruta, const std::vector<uint8_t>& bytes, std::string& error);
// What a result says, for the server's output.
const char* TextoGuardadoServidor(EGuardadoServidor r);
