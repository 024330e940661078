// The fictional sample world: a deterministic generator (one seed, one world)
// that writes the football database in the game's own formats into the game
// folder: the archives "dbdat\eq00022.fdi" (teams), "dbdat\jug00022.fdi"
// (players), "dbdat\ent00022.fdi" (coaches) and "dbdat\est00022.fdi"
// (stadiums), the text lists of "dbdat\textos", the predefined tactics, the
// pictures (club badges, country flags, players' mini photos), the biography
// archive "dbdat\jug99022.fdi" and the folders the game writes into.
#pragma once
#include <cstdint>
#include <vector>

// A generated player's hair colour for his hair style and a draw of 1..5: a bald man's (style 1) is
// "no hair" (2), a haired man's one of the five real colours (blond 1, dark 3, grey 4, red 5,
// brown 6), the draw picking it.
uint8_t ColorPeloMundoDeTipo(uint8_t tipoPelo, int sorteo);

struct COpcionesMundo {
    uint32_t m_nSemilla = 2000;  // the same seed gives the same world, byte for byte
    // A small world for tests: the Spanish first and second divisions with
    // the reserve sides, the English Premier League, the pools, team 9900,
    // the special teams and the fixed grounds.
    bool m_bPequeno = false;
    // With the small world: every English club too (the four divisions and the clubs outside
    // the leagues), for the English competitions' tests and benchmarks.
    bool m_bInglaterra = false;
    // With the small world: every French club too (both divisions and the clubs outside them), for
    // the French competitions' tests.
    bool m_bFrancia = false;
    // With the small world: every Italian club too (Serie A, Serie B, both Serie C1 groups and the
    // clubs outside them), for the Italian competitions' tests.
    bool m_bItalia = false;
    // With the small world: every Portuguese, Scottish, Dutch and Belgian club too (both divisions
    // of each country and the clubs outside them), for those countries' competitions' tests.
    bool m_bPequenos = false;
    // With the small world: every German club too (the four divisions), for the German
    // competitions' tests and the European cups' runs.
    bool m_bAlemania = false;
    // With the small world, every Spanish division: also the second division B and the third
    // division in groups.
    bool m_bEspanaCompleta = false;
    // With the small world: every Argentine club too (both divisions and the clubs outside them),
    // for the Argentine competitions' tests.
    bool m_bArgentina = false;
    // Mini photos of the top divisions' players alone, not of every player: for a test that opens no
    // other player's card (drawing the photos is most of the whole world's time).
    bool m_bFotosSoloPrimera = false;
    // No mini photo at all: for a program or test that never shows a player's card.
    bool m_bSinFotos = false;
};

struct CResumenMundo {
    int m_nEquipos = 0;
    int m_nJugadores = 0;
    int m_nEntrenadores = 0;
    int m_nEstadios = 0;
    int m_nFotos = 0;        // players with a mini photo
    int m_nBiografias = 0;   // players with a biography
};

// Writes the world below the game folder (the path resolver's). False when a
// file or folder cannot be written.
bool GenerarMundo(const COpcionesMundo& opciones, CResumenMundo* resumen = nullptr);

// The ids of every team the world of these options holds (the database's, whose badges it draws),
// in ascending order.
std::vector<uint16_t> IdsEquiposMundo(const COpcionesMundo& opciones);

// The two colours a team's kits are made in (0xRRGGBB): its badge's first and second colours, so
// that a club plays in the colours its badge shows.
struct SColoresKitMundo {
    uint16_t id;
    uint32_t primero, segundo;
};
// Those of every team of the world of these options, in the ids' order.
std::vector<SColoresKitMundo> ColoresKitsMundo(const COpcionesMundo& opciones);

// Fixed grounds that are no club's: the English neutral ground, the French cup
// final, the Intercontinental cup, the Argentine play-off and the default one.
constexpr uint16_t kEstadiosFijosMundo[] = {1014, 9900, 9950, 9955, 9956};
// The reserve sides of Spanish clubs: {parent, reserve side}. The reserve
// sides play in the third tier; the cup never admits them.
struct SFilialMundo {
    uint16_t matriz;
    uint16_t filial;
};
extern const SFilialMundo kFilialesMundo[12];
