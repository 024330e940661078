// The sample world's country flags: designs and the two flag folders.
#include "tools/makeworld/banderasmundo.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tools/makeworld/azarmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/animacionmundo.h"

namespace {

// Only the invented flags further down draw from this table, by position, so reordering, adding or
// removing entries changes the flag a seed gives. It needs at least three entries, because the
// picking loop looks for three different positions.
constexpr SColorMundo kColoresBandera[] = {
    {206, 17, 38},   // red
    {255, 255, 255}, // white
    {0, 56, 147},    // blue
    {0, 122, 61},    // green
    {252, 209, 22},  // yellow
    {20, 20, 20},    // black
    {255, 130, 0},   // orange
    {117, 170, 219}, // sky blue
};
// The count is the bound of the random pick: eight entries give positions 0 to 7.
constexpr int kNumColoresBandera = static_cast<int>(sizeof(kColoresBandera) / sizeof(kColoresBandera[0]));

// The flags' colours.
constexpr SColorMundo kRojo{206, 17, 38}, kBlanco{255, 255, 255}, kAzul{0, 56, 147}, kVerde{0, 122, 61},
    kAmarillo{252, 209, 22}, kNegro{20, 20, 20}, kNaranja{255, 130, 0}, kCeleste{117, 170, 219},
    kMarino{0, 36, 100}, kGranate{158, 48, 57}, kAzulClaro{0, 110, 200},
    kVerdeClaro{0, 150, 70}, kDorado{212, 160, 30};

// One shape of a flag in its own colour, drawn over the ones before it. Positions run over the
// flag's width (u) and height (v) from 0 to 1; sizes of discs and bars are fractions of the height.
struct SCapaBandera {
    // The kind decides how EnCapa reads the four numbers after the colour, so a new kind needs a
    // builder in SBandera and a case in EnCapa.
    enum ETipo { kRect, kDisco, kCruz, kAspa, kTriangulo, kRombo, kRayas, kSemiplano } tipo;
    SColorMundo color;
    // Their meaning depends on the kind: two corners for kRect, centre and radius for kDisco, the
    // factors and limit of an inequality for kSemiplano. Numbers a kind does not use are left at
    // 0.
    double a, b, c, d;
};

// A flag: a field and its shapes.
struct SBandera {
    // Shows wherever no shape covers the point, so many designs use it as their first band or
    // stripe and save a shape.
    SColorMundo campo;
    // Order matters: a later shape hides the earlier ones where they overlap.
    std::vector<SCapaBandera> capas;
    // Takes two opposite corners, not a corner and a size. Like the other builders it returns the
    // same object so that calls can be chained; on a temporary, the chain's result has to be
    // copied within the same expression, as V3 and H3 do by returning it by value.
    SBandera& Rect(double u0, double v0, double u1, double v1, SColorMundo c)
    {
        capas.push_back({SCapaBandera::kRect, c, u0, v0, u1, v1});
        return *this;
    }
    // The centre is given in widths and heights but the radius in heights only, so the disc stays
    // round whatever the shape of the picture.
    SBandera& Disco(double u, double v, double r, SColorMundo c)
    {
        capas.push_back({SCapaBandera::kDisco, c, u, v, r, 0});
        return *this;
    }
    // A bar across the whole width at height v and one down the whole height at u, each `g` thick.
    SBandera& Cruz(double u, double v, double g, SColorMundo c)
    {
        capas.push_back({SCapaBandera::kCruz, c, u, v, g, 0});
        return *this;
    }
    // Both diagonals run from corner to corner of the whole flag; `g` is the full thickness
    // measured across the bar, in heights.
    SBandera& Aspa(double g, SColorMundo c)
    {
        capas.push_back({SCapaBandera::kAspa, c, g, 0, 0, 0});
        return *this;
    }
    // A triangle on the hoist reaching `hondo` of the width at mid-height (on the fly for a
    // negative `hondo`).
    SBandera& Triangulo(double hondo, SColorMundo c)
    {
        capas.push_back({SCapaBandera::kTriangulo, c, hondo, 0, 0, 0});
        return *this;
    }
    // The margins are the gaps between the rhombus's tips and the flag's edges. Both have to stay
    // below 0.5, since EnCapa divides by 0.5 minus the margin.
    SBandera& Rombo(double margenU, double margenV, SColorMundo c)
    {
        capas.push_back({SCapaBandera::kRombo, c, margenU, margenV, 0, 0});
        return *this;
    }
    // Every other one of `n` horizontal stripes (the second, fourth ...) in this colour.
    SBandera& Rayas(int n, SColorMundo c)
    {
        // The count travels as a double because the fields are shared by all kinds. With an odd
        // count the field keeps both the top and the bottom stripe: for 9, the stripes numbered 1,
        // 3, 5 and 7 from zero are painted.
        capas.push_back({SCapaBandera::kRayas, c, static_cast<double>(n), 0, 0, 0});
        return *this;
    }
    // Where a * u + b * v < c.
    SBandera& Semiplano(double a, double b, double c, SColorMundo col)
    {
        // Works on plain fractions without the aspect ratio, so a slanted edge meets the same
        // points of the border on the large and the small flag.
        capas.push_back({SCapaBandera::kSemiplano, col, a, b, c, 0});
        return *this;
    }
};

SBandera Campo(SColorMundo c) { return SBandera{c, {}}; }
SBandera V3(SColorMundo a, SColorMundo b, SColorMundo c)
{
    // Two rectangles are enough, as the field already gives the first third. They share the limit
    // at 2/3 without gap or overlap, because a rectangle leaves out its right and bottom limits.
    return Campo(a).Rect(1 / 3.0, 0, 2 / 3.0, 1, b).Rect(2 / 3.0, 0, 1, 1, c);
}
// `v1` and `v2` are where the second and third bands begin, not their heights: 0.5 and 0.75 give
// bands of a half, a quarter and a quarter.
SBandera H3(SColorMundo a, SColorMundo b, SColorMundo c, double v1 = 1 / 3.0, double v2 = 2 / 3.0)
{
    return Campo(a).Rect(0, v1, 1, v2, b).Rect(0, v2, 1, 1, c);
}
SBandera H2(SColorMundo a, SColorMundo b) { return Campo(a).Rect(0, 0.5, 1, 1, b); }
// A Nordic cross, with an inner cross when `dentro` differs from `cruz`.
SBandera Nordica(SColorMundo campo, SColorMundo cruz, SColorMundo dentro)
{
    // The upright stands left of the middle, at 0.36 of the width. The inner cross shares this
    // centre, so with thicknesses 0.26 and 0.12 an edge of 0.07 of the height stays visible on
    // each side.
    SBandera b = Campo(campo).Cruz(0.36, 0.5, 0.26, cruz);
    if (dentro.r != cruz.r || dentro.g != cruz.g || dentro.b != cruz.b)
        b.Cruz(0.36, 0.5, 0.12, dentro);
    return b;
}
// A crescent (and, close to it, its star) in `c` on a field of `campo`.
SBandera& Media(SBandera& b, double u, double v, double r, SColorMundo c, SColorMundo campo)
{
    // The crescent is a disc with a smaller one in `campo` painted over its right part, so `campo`
    // has to be the colour around it or the cut shows. The third, small disc has to come last or
    // the cut could hide part of it. The shifts count in widths and the radii in heights, so the
    // gap between crescent and small disc grows on a wider flag.
    return b.Disco(u, v, r, c).Disco(u + r * 0.35, v, r * 0.8, campo).Disco(u + r * 1.15, v, r * 0.3, c);
}
// The union flag's pattern within the canton (0, 0)-(u1, v1): blue, white and red saltires, the
// white-edged red cross.
SBandera& Union(SBandera& b, double u1, double v1)
{
    // Only straight rectangles are used, placed as fractions of the canton. The ground comes first
    // because it covers whatever the flag already had there.
    b.Rect(0, 0, u1, v1, kMarino);
    // Both white bars go down before any red one, so that no white edge cuts the red cross where
    // its arms meet. Across the height, white from 0.36 to 0.64 under red from 0.42 to 0.58 leaves
    // an edge of 0.06 of the canton on each side.
    b.Rect(0, v1 * 0.36, u1, v1 * 0.64, kBlanco).Rect(u1 * 0.4, 0, u1 * 0.6, v1, kBlanco);
    b.Rect(0, v1 * 0.42, u1, v1 * 0.58, kRojo).Rect(u1 * 0.45, 0, u1 * 0.55, v1, kRojo);
    return b;
}

// The country's flag, plainly drawn; false for a number that is no country.
bool BanderaPais(unsigned pais, SBandera& f)
{
    // Each case assigns a whole new design, so nothing that `f` held before survives. The number
    // also goes into the file names, so moving a case gives that design to another country's
    // files.
    switch (pais) {
    case 1: f = Campo(kRojo).Disco(0.5, 0.5, 0.22, kNegro); return true;                            // Albania
    case 2: f = H3(kNegro, kRojo, kAmarillo); return true;                                          // Germany
    case 3: f = H3(kCeleste, kBlanco, kCeleste).Disco(0.5, 0.5, 0.1, kDorado); return true;           // Argentina
    // Union and Media change an existing flag through a reference, so `f` is assigned its field
    // first and the call comes as a second statement. The discs after the canton lie outside its
    // quarter.
    case 4: f = Campo(kMarino); Union(f, 0.5, 0.5).Disco(0.25, 0.78, 0.09, kBlanco).Disco(0.78, 0.3, 0.05, kBlanco).Disco(0.7, 0.7, 0.05, kBlanco); return true;  // Australia
    case 5: f = H3(kRojo, kBlanco, kRojo); return true;                                             // Austria
    case 6: f = Campo(kBlanco).Cruz(0.5, 0.5, 0.16, kRojo); return true;                           // Georgia
    // The inequality means u > v + 0.2: yellow starts at 0.2 of the width on the top edge and
    // moves right going down. The blue rectangle then cuts it at 0.78, which the slant reaches at
    // v = 0.58, leaving a triangle.
    case 7: f = Campo(kAzul).Semiplano(-1.0, 1.0, -0.2, kAmarillo).Rect(0.78, 0, 1, 1, kAzul); return true;  // Bosnia
    case 8: f = H3(kRojo, kAmarillo, kVerde); return true;                                          // Bolivia
    case 9: f = H3(kAzulClaro, kRojo, kVerde); Media(f, 0.48, 0.5, 0.12, kBlanco, kRojo); return true;  // Azerbaijan
    case 10: f = Campo(kVerde).Rombo(0.08, 0.1, kAmarillo).Disco(0.5, 0.5, 0.22, kMarino); return true;  // Brazil
    // The first two bands are the same red, so the limit at 0.5 is invisible and only the green's
    // start at 2/3 shows.
    case 11: f = H3(kRojo, kRojo, kVerde, 0.5, 2 / 3.0).Rect(0, 0, 0.1, 1, kBlanco); return true;  // Belarus
    case 12: f = V3(kNegro, kAmarillo, kRojo); return true;                                         // Belgium
    case 13: f = V3(kVerde, kRojo, kAmarillo).Disco(0.5, 0.5, 0.1, kAmarillo); return true;        // Cameroon
    case 14: f = H2(kBlanco, kRojo).Rect(0, 0, 1 / 3.0, 0.5, kAzul).Disco(1 / 6.0, 0.25, 0.08, kBlanco); return true;  // Chile
    case 15: f = H3(kRojo, kAzul, kNaranja); return true;                                           // Armenia
    case 16: f = H3(kAmarillo, kAzul, kRojo, 0.5, 0.75); return true;                               // Colombia
    case 17: f = H3(kBlanco, kVerde, kRojo); return true;                                           // Bulgaria
    case 18: f = Nordica(kRojo, kBlanco, kBlanco); return true;                                     // Denmark
    case 19: f = Campo(kAzulClaro).Aspa(0.16, kBlanco); return true;                               // Scotland
    case 20: f = H3(kRojo, kBlanco, kAzul).Rect(0.42, 0.3, 0.58, 0.62, kRojo).Rect(0.46, 0.36, 0.54, 0.56, kBlanco); return true;  // Croatia
    case 21: f = Campo(kBlanco).Disco(0.5, 0.45, 0.18, kNaranja).Rect(0.36, 0.7, 0.64, 0.76, kVerde); return true;  // Cyprus
    case 22: f = H3(kRojo, kAmarillo, kRojo, 0.25, 0.75); return true;                             // Spain
    case 23: f = Nordica(kBlanco, kMarino, kMarino); return true;                                   // Finland
    case 24: f = V3(kAzul, kBlanco, kRojo); return true;                                            // France
    // The wide white band from 1/6 to 5/6 is covered by red in its middle third, which leaves a
    // white stripe of 1/6 above and below.
    case 25: f = H3(kAzul, kBlanco, kAzul, 1 / 6.0, 5 / 6.0).Rect(0, 1 / 3.0, 1, 2 / 3.0, kRojo); return true;  // Costa Rica
    // The canton covers five of the nine stripes, so its lower edge falls on a stripe limit. The
    // cross's level arm is the third stripe of the five, and its upright from 0.145 to 0.225 is
    // centred on 0.185, half the canton's width.
    case 26: f = Campo(kAzulClaro).Rayas(9, kBlanco).Rect(0, 0, 0.37, 5 / 9.0, kAzulClaro).Rect(0, 2 / 9.0, 0.37, 3 / 9.0, kBlanco).Rect(0.145, 0, 0.225, 5 / 9.0, kBlanco); return true;  // Greece
    case 27: f = H3(kRojo, kBlanco, kAzul); return true;                                            // Netherlands
    case 28: f = H3(kRojo, kAmarillo, kVerde).Disco(0.5, 0.5, 0.12, kNegro); return true;          // Ghana
    case 29: f = H3(kRojo, kBlanco, kVerde); return true;                                           // Hungary
    case 30: f = Campo(kBlanco).Cruz(0.5, 0.5, 0.2, kRojo); return true;                           // England
    case 31: f = V3(kVerde, kBlanco, kNaranja); return true;                                        // Ireland
    case 32: f = Campo(kBlanco).Cruz(0.5, 0.5, 0.2, kRojo).Disco(0.5, 0.5, 0.14, kBlanco).Disco(0.5, 0.52, 0.08, kRojo); return true;  // Northern Ireland
    case 33: f = Nordica(kAzul, kBlanco, kRojo); return true;                                       // Iceland
    // V3 cuts at thirds, so a red rectangle from 0.5 is added over it to bring the limit to the
    // middle.
    case 34: f = V3(kBlanco, kBlanco, kRojo).Rect(0.5, 0, 1, 1, kRojo).Rect(0.1, 0.1, 0.2, 0.25, kDorado); return true;  // Malta
    case 35: f = Campo(kVerde).Rect(0.2, 0.62, 0.8, 0.68, kBlanco).Rect(0.25, 0.3, 0.75, 0.45, kBlanco); return true;  // Saudi Arabia
    case 36: f = V3(kVerde, kBlanco, kRojo); return true;                                           // Italy
    case 37: f = H3(kGranate, kBlanco, kGranate, 0.4, 0.6); return true;                            // Latvia
    case 38: f = H3(kRojo, kBlanco, kCeleste); return true;                                         // Luxembourg
    case 39: f = H3(kAmarillo, kVerde, kRojo); return true;                                         // Lithuania
    case 40: f = H2(kBlanco, kCeleste).Disco(0.5, 0.5, 0.14, kDorado); return true;                   // San Marino
    // A ring is made of two discs with one centre, the inner one in the field's colour: radii 0.2
    // and 0.12 leave a ring 0.08 thick.
    case 41: f = Campo(kRojo).Disco(0.5, 0.5, 0.2, kVerde).Disco(0.5, 0.5, 0.12, kRojo); return true;  // Morocco
    case 42: f = H3(kAzulClaro, kNegro, kBlanco); return true;                                      // Estonia
    case 43: f = V3(kVerde, kBlanco, kVerde); return true;                                          // Nigeria
    case 44: f = Nordica(kRojo, kBlanco, kMarino); return true;                                     // Norway
    case 45: f = H2(kBlanco, kVerde).Disco(0.5, 0.5, 0.28, kRojo); return true;                    // Wales
    case 46: f = H3(kBlanco, kAzul, kRojo).Disco(0.33, 0.5, 0.22, kRojo).Rect(0.3, 0.3, 0.36, 0.7, kBlanco); return true;  // Slovakia
    case 47: f = Campo(kRojo).Rect(0, 0, 0.4, 1, kVerde).Disco(0.4, 0.5, 0.2, kAmarillo).Disco(0.4, 0.5, 0.12, kRojo); return true;  // Portugal
    case 48: f = H2(kBlanco, kRojo); return true;                                                    // Poland
    case 49: f = H2(kBlanco, kRojo).Triangulo(0.5, kAzul); return true;                             // Czech Republic
    case 50: f = V3(kAzul, kAmarillo, kRojo); return true;                                          // Romania
    case 51: f = H3(kBlanco, kAzul, kRojo); return true;                                            // Russia
    // The three triangles go from deepest to shallowest, so each leaves a border of the one
    // before. At mid-height black reaches 0.29 of the width, yellow 0.34 and green 0.45.
    case 52: f = H2(kRojo, kAzul).Rect(0, 0.38, 1, 0.62, kVerde).Triangulo(0.45, kVerde).Triangulo(0.34, kAmarillo).Triangulo(0.29, kNegro); return true;  // South Africa
    case 53: f = Nordica(kAzulClaro, kAmarillo, kAmarillo); return true;                            // Sweden
    case 54: f = Campo(kRojo).Rect(0.42, 0.2, 0.58, 0.8, kBlanco).Rect(0.3, 0.38, 0.7, 0.62, kBlanco); return true;  // Switzerland
    case 55: f = Campo(kRojo); Media(f, 0.38, 0.5, 0.26, kBlanco, kRojo); return true;            // Turkey
    case 56: f = H2(kAzulClaro, kAmarillo); return true;                                            // Ukraine
    case 57: f = H3(kRojo, kBlanco, kAzul).Disco(0.5, 0.5, 0.12, kAmarillo); return true;          // Paraguay
    case 58: f = H3(kAzul, kBlanco, kRojo); return true;                                            // Yugoslavia
    case 59: f = V3(kRojo, kBlanco, kRojo); return true;                                            // Peru
    case 60: f = Campo(kRojo).Rect(0.25, 0, 0.75, 1, kBlanco).Rombo(0.38, 0.28, kRojo); return true;  // Canada
    case 61: f = Campo(kRojo).Rayas(13, kBlanco).Rect(0, 0, 0.42, 7 / 13.0, kMarino); return true;  // United States
    case 62: f = H3(kVerde, kBlanco, kRojo).Disco(0.5, 0.5, 0.1, kRojo); return true;              // Iran
    case 63: f = Campo(kBlanco).Disco(0.5, 0.5, 0.25, kRojo).Disco(0.5, 0.6, 0.17, kAzul).Rect(0.1, 0.12, 0.2, 0.3, kNegro).Rect(0.8, 0.12, 0.9, 0.3, kNegro).Rect(0.1, 0.7, 0.2, 0.88, kNegro).Rect(0.8, 0.7, 0.9, 0.88, kNegro); return true;  // South Korea
    case 64: f = H3(kAmarillo, kAzul, kRojo, 0.5, 0.75).Disco(0.5, 0.5, 0.12, kDorado); return true;  // Ecuador
    case 65: f = Campo(kBlanco).Disco(0.5, 0.5, 0.3, kRojo); return true;                          // Japan
    case 66: f = H3(kRojo, kBlanco, kNegro).Disco(0.5, 0.5, 0.1, kDorado); return true;              // Egypt
    case 67: f = Campo(kRojo).Disco(0.5, 0.5, 0.26, kBlanco); Media(f, 0.48, 0.5, 0.17, kRojo, kBlanco); return true;  // Tunisia
    case 68: f = Campo(kVerde).Rect(0.5, 0, 1, 1, kBlanco); Media(f, 0.47, 0.5, 0.22, kRojo, kBlanco); return true;  // Algeria
    case 69: f = V3(kVerde, kAmarillo, kRojo).Disco(0.5, 0.5, 0.1, kVerde); return true;           // Senegal
    case 70: f = V3(kNaranja, kBlanco, kVerde); return true;                                        // Ivory Coast
    case 71: f = Campo(kRojo).Disco(0.17, 0.27, 0.12, kAmarillo).Disco(0.33, 0.12, 0.04, kAmarillo).Disco(0.4, 0.25, 0.04, kAmarillo).Disco(0.4, 0.42, 0.04, kAmarillo).Disco(0.33, 0.52, 0.04, kAmarillo); return true;  // China
    case 72: f = Campo(kBlanco).Rayas(9, kAzulClaro).Rect(0, 0, 0.38, 5 / 9.0, kBlanco).Disco(0.19, 0.28, 0.16, kDorado); return true;  // Uruguay
    // Triangles of depth 0.5 from both sides meet at the centre with their edges on the diagonals,
    // so the saltire comes last to cover those edges.
    case 73: f = Campo(kVerde).Triangulo(0.5, kNegro).Triangulo(-0.5, kNegro).Aspa(0.14, kAmarillo); return true;  // Jamaica
    case 74: f = H3(kAzulClaro, kBlanco, kAzulClaro).Disco(0.5, 0.5, 0.06, kAzulClaro); return true;  // Honduras
    case 75: f = Nordica(kBlanco, kAzulClaro, kRojo); return true;                                  // Faroe Islands
    case 76: f = V3(kAzul, kAmarillo, kRojo).Disco(0.5, 0.5, 0.12, kDorado); return true;             // Andorra
    case 77: f = H2(kAzul, kRojo).Disco(0.22, 0.25, 0.1, kDorado); return true;                        // Liechtenstein
    case 78: f = H3(kBlanco, kAzul, kRojo).Disco(0.3, 0.4, 0.14, kAzul).Disco(0.3, 0.35, 0.08, kBlanco); return true;  // Slovenia
    case 79: f = H2(kRojo, kNegro).Disco(0.5, 0.5, 0.16, kAmarillo).Disco(0.5, 0.5, 0.1, kRojo); return true;  // Angola
    case 80: f = Campo(kMarino); Union(f, 0.5, 0.5).Disco(0.75, 0.3, 0.05, kRojo).Disco(0.7, 0.55, 0.05, kRojo).Disco(0.82, 0.5, 0.05, kRojo).Disco(0.76, 0.78, 0.05, kRojo); return true;  // New Zealand
    case 81: f = Campo(kRojo).Rayas(11, kBlanco).Rect(0, 0, 5 / 11.0 * 0.8, 5 / 11.0, kMarino).Disco(0.18, 0.23, 0.09, kBlanco); return true;  // Liberia
    case 82: f = V3(kRojo, kAmarillo, kVerde); return true;                                         // Guinea
    case 83: f = V3(kVerde, kBlanco, kRojo).Disco(0.5, 0.5, 0.13, kDorado); return true;              // Mexico
    case 84: f = Campo(kVerde).Rect(0.7, 0.4, 0.8, 1, kRojo).Rect(0.8, 0.4, 0.9, 1, kNegro).Rect(0.9, 0.4, 1, 1, kNaranja).Disco(0.85, 0.22, 0.08, kNaranja); return true;  // Zambia
    case 85: f = V3(kVerde, kAmarillo, kRojo); return true;                                         // Mali
    case 86: f = Campo(kVerde).Rayas(5, kAmarillo).Rect(0, 0, 0.4, 0.6, kRojo).Disco(0.2, 0.3, 0.1, kBlanco); return true;  // Togo
    case 87: f = V3(kCeleste, kBlanco, kCeleste).Disco(0.5, 0.5, 0.1, kVerde); return true;        // Guatemala
    case 88: f = H3(kAzul, kBlanco, kAzul).Disco(0.5, 0.5, 0.1, kDorado); return true;                // El Salvador
    case 89: f = H3(kAmarillo, kAzul, kRojo).Disco(0.42, 0.45, 0.03, kBlanco).Disco(0.5, 0.4, 0.03, kBlanco).Disco(0.58, 0.45, 0.03, kBlanco); return true;  // Venezuela
    case 90: f = V3(kAzul, kAmarillo, kRojo).Disco(0.5, 0.5, 0.12, kGranate); return true;         // Moldova
    case 91: f = Campo(kBlanco).Rect(0.5, 0, 1, 0.5, kRojo).Rect(0, 0.5, 0.5, 1, kAzul).Disco(0.25, 0.25, 0.08, kAzul).Disco(0.75, 0.75, 0.08, kRojo); return true;  // Panama
    // The shapes share one slant and their limits go down, each covering part of the one before.
    // Along v - u this leaves red from 0.22 up, white down to 0.15, black to -0.15, white to -0.22
    // and red below. In another order the wider shapes would hide the narrower ones.
    case 92: f = Campo(kRojo).Semiplano(-1.0, 1.0, 0.22, kBlanco).Semiplano(-1.0, 1.0, 0.15, kNegro).Semiplano(-1.0, 1.0, -0.15, kBlanco).Semiplano(-1.0, 1.0, -0.22, kRojo); return true;  // Trinidad and Tobago
    case 93: f = H3(kNegro, kRojo, kVerde).Rect(0, 0.3, 1, 0.36, kBlanco).Rect(0, 0.64, 1, 0.7, kBlanco).Disco(0.5, 0.5, 0.2, kRojo).Rect(0.46, 0.3, 0.54, 0.7, kNegro); return true;  // Kenya
    // The stripes from zero start as green, yellow, green, yellow and so on. Stripe 3 is then
    // repainted black and stripes 2 and 4 red, giving green, yellow, red, black, red, yellow,
    // green.
    case 94: f = Campo(kVerde).Rayas(7, kAmarillo).Rect(0, 3 / 7.0, 1, 4 / 7.0, kNegro).Rect(0, 2 / 7.0, 1, 3 / 7.0, kRojo).Rect(0, 4 / 7.0, 1, 5 / 7.0, kRojo).Triangulo(0.4, kBlanco); return true;  // Zimbabwe
    case 95: f = Campo(kGranate).Rect(0, 0, 0.3, 1, kBlanco); return true;                          // Qatar
    case 96: f = H3(kVerde, kBlanco, kNegro).Rect(0, 0, 0.25, 1, kRojo); return true;               // United Arab Emirates
    case 97: f = H3(kVerde, kBlanco, kRojo).Triangulo(0.3, kNegro); return true;                    // Kuwait
    case 98: f = H3(kRojo, kBlanco, kNegro).Disco(0.5, 0.5, 0.08, kVerde); return true;           // Iraq
    case 99: f = H3(kAzulClaro, kBlanco, kVerde).Rect(0, 0.32, 1, 0.35, kRojo).Rect(0, 0.65, 1, 0.68, kRojo).Disco(0.15, 0.16, 0.1, kBlanco); return true;  // Uzbekistan
    case 100: f = Campo(kCeleste).Disco(0.5, 0.45, 0.2, kAmarillo).Rect(0.04, 0, 0.1, 1, kAmarillo); return true;  // Kazakhstan
    case 101: f = H3(kNaranja, kBlanco, kVerde).Disco(0.5, 0.5, 0.13, kMarino).Disco(0.5, 0.5, 0.09, kBlanco); return true;  // India
    case 102: f = H3(kRojo, kBlanco, kRojo, 1 / 6.0, 5 / 6.0).Rect(0, 1 / 3.0, 1, 2 / 3.0, kMarino); return true;  // Thailand
    case 103: f = H2(kRojo, kBlanco); return true;                                                   // Indonesia
    case 104: f = Campo(kAzul).Rayas(5, kBlanco).Triangulo(0.45, kRojo).Disco(0.14, 0.5, 0.07, kBlanco); return true;  // Cuba
    case 105: f = H2(kAzul, kRojo).Rect(0.4, 0.35, 0.6, 0.65, kBlanco); return true;                // Haiti
    case 106: f = H2(kRojo, kVerde).Disco(0.5, 0.5, 0.12, kAmarillo); return true;                  // Burkina Faso
    case 107: f = H3(kVerdeClaro, kAmarillo, kAzul); return true;                                   // Gabon
    case 108: f = Campo(kRojo).Semiplano(1.0, 1.0, 1.15, kAmarillo).Semiplano(1.0, 1.0, 0.85, kVerde); return true;  // Congo
    case 109: f = H3(kVerdeClaro, kBlanco, kAzulClaro); return true;                                // Sierra Leone
    // Same method as above along u + v, this time from the lower right: green from 1.2, white to
    // 1.12, red to 0.88, white to 0.8 and blue below.
    case 110: f = Campo(kVerde).Semiplano(1.0, 1.0, 1.2, kBlanco).Semiplano(1.0, 1.0, 1.12, kRojo).Semiplano(1.0, 1.0, 0.88, kBlanco).Semiplano(1.0, 1.0, 0.8, kAzul).Disco(0.2, 0.25, 0.09, kAmarillo); return true;  // Namibia
    case 111: f = H3(kVerde, kNegro, kAmarillo).Rect(0, 0.31, 1, 0.35, kBlanco).Rect(0, 0.65, 1, 0.69, kBlanco).Triangulo(0.4, kRojo); return true;  // Mozambique
    case 112: f = Campo(kRojo).Aspa(0.14, kAmarillo).Cruz(0.5, 0.5, 0.14, kAmarillo).Disco(0.5, 0.5, 0.2, kAmarillo); return true;  // Macedonia
    case 113: f = H3(kVerde, kAmarillo, kRojo).Disco(0.5, 0.5, 0.2, kAzul).Disco(0.5, 0.5, 0.1, kAmarillo); return true;  // Ethiopia
    case 114: f = Campo(kBlanco).Rect(0, 0.1, 1, 0.22, kAzul).Rect(0, 0.78, 1, 0.9, kAzul).Disco(0.5, 0.5, 0.17, kAzul).Disco(0.5, 0.5, 0.11, kBlanco); return true;  // Israel
    // Leaves `f` as it was. The caller takes false as the sign to invent a flag from the seed.
    default: return false;
    }
}

// Whether the point (u, v) of the flag lies in the shape.
bool EnCapa(const SCapaBandera& c, double u, double v, double aspecto)
{
    switch (c.tipo) {
    case SCapaBandera::kRect:
        // The left and top limits belong to the rectangle, the right and bottom ones do not, so
        // shapes that share a limit never both claim a point. A limit of 1 still takes in the last
        // pixel, because the points tested lie below 1.
        return u >= c.a && v >= c.b && u < c.c && v < c.d;
    case SCapaBandera::kDisco: {
        // Multiplying by width over height turns the horizontal distance into heights, the unit of
        // the radius. On a 3:2 flag a radius of 0.3 therefore spans 0.2 of the width on each side.
        const double du = (u - c.a) * aspecto, dv = v - c.b;
        return du * du + dv * dv <= c.c * c.c;
    }
    case SCapaBandera::kCruz:
        // The distance to the bar's middle line is doubled because the thickness is the full one.
        // Only the horizontal distance needs the aspect ratio, which makes both bars equally thick
        // on the picture.
        return std::abs(v - c.b) * 2 < c.c || std::abs(u - c.a) * aspecto * 2 < c.c;
    case SCapaBandera::kAspa: {
        // Distance to each diagonal, in heights.
        const double x = u * aspecto, largo = std::hypot(aspecto, 1.0);
        // Point-to-line distance with both axes in heights: the first diagonal is x = v * aspecto,
        // the second x = aspecto - v * aspecto. Both have a normal of the same length, hence the
        // one divisor.
        const double d1 = std::abs(x * 1.0 - v * aspecto) / largo;
        const double d2 = std::abs(x * 1.0 + v * aspecto - aspecto) / largo;
        // The nearer diagonal decides, which joins the two bars, and doubling again compares with
        // a full thickness.
        return std::min(d1, d2) * 2 < c.a;
    }
    case SCapaBandera::kTriangulo:  // a negative depth: on the fly's side
        // The reach shrinks evenly from the full depth at mid-height to nothing at the top and
        // bottom edges: a depth of 0.45 reaches 0.225 at v = 0.25.
        return (c.a >= 0 ? u : 1.0 - u) < std::abs(c.a) * (1.0 - std::abs(v - 0.5) * 2);
    case SCapaBandera::kRombo:
        // Each distance from the centre is divided by the half-diagonal on its axis, and the
        // rhombus is where the two shares add up to at most 1.
        return std::abs(u - 0.5) / (0.5 - c.a) + std::abs(v - 0.5) / (0.5 - c.b) <= 1.0;
    case SCapaBandera::kRayas:
        // Cutting off the decimals gives the stripe's number from zero: with 9 stripes, v = 0.15
        // gives 1.35, stripe 1, which is painted.
        return static_cast<int>(v * c.a) % 2 == 1;
    case SCapaBandera::kSemiplano:
        return c.a * u + c.b * v < c.c;
    }
    return false;
}

}  // namespace

// There are three ways out: a grey picture for country 0, the drawn design for a known number, and
// otherwise a design invented from the seed. The same arguments give the same picture, and the
// seed matters only in the third case.
CImagenMundo DibujarBanderaMundo(uint32_t semilla, unsigned pais, int ancho, int alto)
{
    CImagenMundo img(ancho, alto, 0);
    const int w = img.Ancho(), h = img.Alto();
    if (pais == 0) {
        // The stand-in: a plain grey field with a light border.
        img.Color({150, 150, 150});
        const uint8_t borde = img.Color({210, 210, 210});
        img.Rectangulo(0, 0, w, 1, borde);
        img.Rectangulo(0, h - 1, w, h, borde);
        img.Rectangulo(0, 0, 1, h, borde);
        img.Rectangulo(w - 1, 0, w, h, borde);
        return img;
    }
    SBandera bandera;
    if (BanderaPais(pais, bandera)) {
        // Taken from the picture's real size, so the discs and bars keep their proportions in each
        // of the sizes the flags are drawn in.
        const double aspecto = static_cast<double>(w) / h;
        const uint8_t campo = img.Color(bandera.campo);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The pixel's centre is tested, not its corner, so u and v stay strictly between 0
                // and 1 and the sampling is even: three columns give 0.17, 0.5 and 0.83, one in
                // each third.
                const double u = (x + 0.5) / w, v = (y + 0.5) / h;
                // Starts as the field and is replaced by each shape that holds the point. The loop
                // must not stop at the first match, since the last one is the one on top.
                uint8_t p = campo;
                for (const SCapaBandera& c : bandera.capas)
                    if (EnCapa(c, u, v, aspecto))
                        p = img.Color(c.color);
                img.Poner(x, y, p);
            }
        return img;
    }
    // Every flag gets a sequence of its own from seed and country, so it does not depend on which
    // flags were drawn before. The size takes no part either, which is why the large, small and
    // waving pictures of a country agree. The seed is widened before the shift so that its upper
    // bits are kept.
    CAzarMundo azar((static_cast<uint64_t>(semilla) << 24) ^ (static_cast<uint64_t>(pais) * 0xC2B2AE35ull) ^ 0xBA96ull);
    // Three different colours; the design uses two or three of them.
    uint8_t c[3];
    // Positions in the colour table, kept apart from `c`, which holds what the picture returned
    // for each colour.
    int elegidos[3];
    for (int i = 0; i < 3; ++i) {
        int k;
        bool repetido;
        // Draws again while the position is already taken, so the number of draws varies with the
        // seed. Comparing only with the first `i` entries avoids reading those not yet set.
        do {
            k = static_cast<int>(azar.Entero(kNumColoresBandera));
            repetido = false;
            for (int j = 0; j < i; ++j)
                repetido = repetido || elegidos[j] == k;
        } while (repetido);
        elegidos[i] = k;
        c[i] = img.Color(kColoresBandera[k]);
    }
    // Drawn after the colours; swapping the two steps would change all the invented flags. The
    // values 1 to 5 and 0 have their own cases and 6 falls to the default.
    const int diseno = static_cast<int>(azar.Entero(7));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t p = c[0];
            switch (diseno) {
            // Multiplying before dividing keeps the result within 0 to 2 for every column and
            // spreads the remainder: a width of 10 gives bands of 4, 3 and 3 pixels.
            case 0: p = c[x * 3 / w]; break;                     // vertical tricolour
            case 1: p = c[y * 3 / h]; break;                     // horizontal tricolour
            case 2: p = y * 2 < h ? c[0] : c[1]; break;           // two bands
            case 3: {                                            // off-centre cross
                // `g` is a half thickness that counts the middle pixel, so a bar is 2g - 1 pixels
                // wide: a height of 40 gives g = 6 and 11 pixels. The added 1 keeps the cross
                // visible on a flag less than 8 pixels high.
                const int cx = w * 3 / 8, cy = h / 2, g = h / 8 + 1;
                p = (std::abs(x - cx) < g || std::abs(y - cy) < g) ? c[1] : c[0];
                break;
            }
            // Compares x / w with y / h by cross-multiplying, so no fraction is lost. The part
            // below the diagonal from the top left corner takes the first colour.
            case 4: p = x * h < y * w ? c[0] : c[1]; break;       // diagonal halves
            case 5: {                                            // disc on a field
                // Distances from the centre are doubled to stay whole numbers when the centre
                // falls between two pixels. The limit of 4/9 of the squared height is therefore a
                // doubled radius of 2/3, a real one of a third of the height.
                const int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
                p = dx * dx + dy * dy <= h * h * 4 / 9 ? c[1] : c[0];
                break;
            }
            default:                                             // canton over stripes
                p = (x * 2 < w && y * 2 < h) ? c[2] : ((y * 4 / h) % 2 ? c[1] : c[0]);
                break;
            }
            img.Poner(x, y, p);
        }
    return img;
}

// The mask goes through the same steps as the picture with white in place of the colours, so the
// two outlines coincide. Any change to the cloth's or the pole's shape has to stay common to both.
CImagenMundo DibujarBanderaOndeandoMundo(uint32_t semilla, unsigned pais, int ancho, int alto, bool mascara)
{
    // The cloth: from the pole (a tenth of the width) to the right edge, two thirds of the height,
    // each column moved up and down by the wave and shaded by its slope.
    const int x0 = std::max(2, ancho / 10), anchoTela = ancho - x0 - 1;
    // The cloth is centred, with about a sixth of the height free above and below. The wave moves
    // it by at most a fourteenth, so it does not run out of the picture.
    const int altoTela = alto * 2 / 3, y0 = (alto - altoTela) / 2;
    const CImagenMundo tela = DibujarBanderaMundo(semilla, pais, anchoTela, altoTela);
    CLienzoMundo l(ancho, alto);
    const double amplitud = alto / 14.0;
    for (int x = 0; x < anchoTela; ++x) {
        // One wave takes 0.8 of the cloth, so a width shows one and a quarter waves.
        const double fase = 2 * M_PI * x / (anchoTela * 0.8);
        // The factor x / anchoTela makes the movement zero at the pole, where the cloth is held,
        // and lets it grow towards the free edge.
        const double dy = amplitud * std::sin(fase) * x / anchoTela;
        // The cosine follows the slope of the sine, so the light changes with the folds, between
        // 0.78 and 1.22 of the flat colour.
        const double luz = 1.0 + 0.22 * std::cos(fase);
        for (int y = 0; y < alto; ++y) {
            // Works backwards from the picture's pixel to the cloth's row, so a moved column has
            // no holes. The test for v < 0 has to come before the cast, which would turn -0.5 into
            // row 0.
            const double v = y - y0 - dy;
            if (v < 0 || v >= altoTela)
                continue;
            const SColorMundo c = tela.Paleta()[tela.Pixel(x, static_cast<int>(v))];
            // The cap is needed because the light can pass 1: a channel of 255 would reach 311,
            // which does not fit in a byte.
            auto k = [luz](uint8_t a) { return static_cast<uint8_t>(std::min(255.0, a * luz)); };
            l.PonerPixel(x0 + x, y, mascara ? SColorMundo{255, 255, 255} : SColorMundo{k(c.r), k(c.g), k(c.b)});
        }
    }
    // The pole, with its knob.
    l.Color(mascara ? SColorMundo{255, 255, 255} : SColorMundo{150, 120, 80});
    // Drawn after the cloth, just left of its first column; the minimum of 2 for `x0` keeps this
    // position from going negative.
    l.Rectangulo(x0 - 2, 2, 2, alto - 2);
    l.Circulo(x0 - 1, 2.5, 2.5);
    return mascara ? l.Mascara() : l.Imagen();
}

// Stops at the first failure and leaves the files written until then. With `numPaises` of 0 it
// only opens the folders and returns true.
bool EscribirBanderasMundo(uint32_t semilla, unsigned numPaises)
{
    CCarpetaMundo grandes, pequenas;
    if (!grandes.Abrir("dbdat\\banderas") || !pequenas.Abrir("dbdat\\miniband"))
        return false;
    // Starts at 0, so the grey picture is written as a file too.
    for (unsigned pais = 0; pais < numPaises; ++pais) {
        char nombre[24];
        std::snprintf(nombre, sizeof(nombre), "ba96%04u.bmp", pais);
        // The small flag is drawn anew at its own size rather than shrunk from the large one; both
        // calls take the same seed and country, so the design is the same.
        if (!grandes.Grabar(nombre, DibujarBanderaMundo(semilla, pais, kAnchoBandera, kAltoBandera).Bmp()) ||
            !pequenas.Grabar(nombre, DibujarBanderaMundo(semilla, pais, kAnchoBanderaMini, kAltoBanderaMini).Bmp()))
            return false;
    }
    // The selector's waving flags (a GIF each, the form the selector reads).
    CCarpetaMundo ondeando;
    if (!ondeando.Abrir("dbdat\\aniband"))
        return false;
    // Starts at 1, unlike the loop above: the grey picture has no waving version.
    for (unsigned pais = 1; pais < numPaises; ++pais) {
        char nombre[24];
        std::snprintf(nombre, sizeof(nombre), "ba%04u.gif", pais);
        // The list holds a single frame, so the GIF is a still picture of the wave. The list of
        // times needs one entry for each frame.
        const std::vector<uint8_t> gif = GifAnimadoMundo(
            {DibujarBanderaOndeandoMundo(semilla, pais, kAnchoBanderaOndeando, kAltoBanderaOndeando, false)}, {0});
        // An empty result means that no GIF could be made, and testing it first avoids writing an
        // empty file.
        if (gif.empty() || !ondeando.Grabar(nombre, gif))
            return false;
    }
    return true;
}
