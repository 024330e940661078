// The sample world's club badges: a fictional shield design per club in the
// club's two colours, drawn in the three sizes the screens show and written as
// "dbdat\miniesc\eq98%04u.bmp", "dbdat\nanoesc\..." and "dbdat\ridiesc\...".
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "tools/makeworld/imagenmundo.h"

// Pixel sizes of the three badges. The mini badge fills the champion's badge
// window and the side boxes of the knock-out ties (at most 48 wide, 60 high);
// the nano badge sits left of the names in the 34-pixel headers and cards; the
// smallest one fits the 20 x 23 windows of the result rows and draw lists.
constexpr int kAnchoEscudoMini = 48;
constexpr int kAltoEscudoMini = 60;
constexpr int kAnchoEscudoNano = 22;
constexpr int kAltoEscudoNano = 28;
constexpr int kAnchoEscudoRidi = 20;
constexpr int kAltoEscudoRidi = 23;

// The colour that the badge loader makes transparent (its key colour 0,
// black): palette index 0 of every badge and its top-left pixel; no part of a
// shield is drawn in it.
constexpr SColorMundo kColorClaveEscudo = {0, 0, 0};

// What a badge shows.
struct SDisenoEscudo {
    int forma = 0;   // outline: 0 pointed shield, 1 round, 2 rounded shield, 3 cut corners
    int motivo = 0;  // field: 0 chief, 1 stripes, 2 halves, 3 bend, 4 quarters, 5 fess, 6 chevron
    bool estrella = false;  // a golden disc in the upper part
    SColorMundo primario;   // the club's first colour (never the key colour)
    SColorMundo secundario; // its second colour, different from the first
};

// The design of a club, the same for the same world seed and team id: its colours are the ones its
// badge and kits show, its outline, field and star the ones it keeps unless a team of a lower id has
// them too (DisenosEscudosMundo below). Team 0 (the picture that stands in for a missing badge) is a
// plain grey shield.
SDisenoEscudo DisenoEscudoMundo(uint32_t semilla, uint32_t idEquipo);

// The dark blue of the screens' heads and rows that the badges stand on.
constexpr SColorMundo kFondoOscuroEscudo = {24, 49, 91};
// Whether a club colour reads under 3:1 on that blue.
bool ColorOscuroEscudo(SColorMundo c);
// The outline of a design: dark, or light where most of the field along it is dark, so that the
// shield's shape shows on a dark ground as on a light one.
SColorMundo ContornoEscudoMundo(const SDisenoEscudo& diseno);

// Draws a design at a size: the key colour around the shield, its outline,
// the field inside.
CImagenMundo DibujarEscudoMundo(const SDisenoEscudo& diseno, int ancho, int alto);

// The designs of a world's teams: each team's own (DisenoEscudoMundo), and where a team of a lower
// id already has it, the same two colours in another outline, field or star, so that no two teams
// share a badge.
std::map<uint16_t, SDisenoEscudo> DisenosEscudosMundo(uint32_t semilla, const std::vector<uint16_t>& ids);

// Writes the three badges of every team id (in the designs above) and of id 0
// (folders created when missing). False when a file cannot be written.
bool EscribirEscudosMundo(uint32_t semilla, const std::vector<uint16_t>& ids);
