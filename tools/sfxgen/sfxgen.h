// The sound bank's generator: speech by libespeak-ng from our text tables, effects, crowd and music synthesised from a seed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tq4/tq4banco.h"

// A name to speak under a 16-bit key (a team id or a player's id).
struct SNombreSfx {
    uint16_t nClave = 0;
    std::string sNombre;  // Windows-1252, as the database keeps it
};

struct COpcionesSfx {
    uint32_t m_nSemilla = 2000;  // the same seed and names give the same bank, byte for byte
    std::vector<SNombreSfx> m_Equipos;
    std::vector<SNombreSfx> m_Jugadores;
    // When not empty, only these ids (and the tables their recipes need) are made.
    std::vector<int32_t> m_Solo;
};

struct CResumenSfx {
    int m_nEntradas = 0;
    int m_nClips = 0;
    uint64_t m_nBytes = 0;
    double m_fSegundos = 0;  // sound held by the clips
};

// Sound ids that the generator makes as plain clips, in ascending order.
std::vector<int32_t> IdsClipsSfx();
// One plain clip by id (speech or synthesis), as the bank would hold it. False
// for an id that is no plain clip of the bank.
bool ClipSfx(int32_t id, uint32_t semilla, TQ4Pcm& salida);
// Makes the whole bank (or the ids of m_Solo) into the writer.
void GenerarBancoSfx(const COpcionesSfx& opciones, CTQ4EscritorBanco& escritor);
// Makes the bank and writes it; false when it cannot be written.
bool GenerarSfx(const COpcionesSfx& opciones, const char* ruta, CResumenSfx* resumen = nullptr);
// The names of every team, and of the players of the ten league countries'
// top divisions, from the database in the game folder ("dbdat\eq00022.fdi",
// "dbdat\jug00022.fdi"). False when an archive cannot be read.
bool LeerNombresSfx(COpcionesSfx& opciones);

// Hidden tables of the bank that recipes key into (ids beyond the game's).
constexpr int32_t kSfxTablaNumeros = 1000;
constexpr int32_t kSfxTablaRondas = 1001;
constexpr int32_t kSfxTablaEquipos = 1002;
constexpr int32_t kSfxTablaJugadores = 1003;
