// The look of a human figure: its body scales by build, its skin, its kit and the goalkeepers' and
// officials' kits, the choice of the away kit against the home one, the face (a player's
// photograph or one composed from his appearance values) and the places of the shirt number's
// glyphs on the back.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/lienzo/3d/geometria.h"

class CGFXSurface;
class CGFX3DTexture;

struct SEscalasFigura {
    float fAncho = 1.0f;
    float fAlto = 1.0f;
};
// A player's width and height scales from his height (cm) and weight (kg): the height counts
// between 170 and 180, the weight between 80 and 90.
SEscalasFigura EscalasFigura(int alturaCm, int pesoKg);
SEscalasFigura EscalasOficial();
// The drawn mesh's scale (model centimetres to metres) for a figure's scales. Every player moves as
// the 190 cm figure (204/190 of the model) and the clips are made for it; his build moves his drawn
// size around it by his scales against the middle build's (175 cm, 85 kg): at most 3 % in height
// and 6 % in width, so that his planted feet keep to the ground he moves over.
C3DPoint EscalaMallaFigura(const SEscalasFigura& e);

// Whether a figure wears the goalkeeper's kit and skin: line-up places 0 and 11 of a team.
bool FiguraDePortero(int bando, int puesto);
// The skin texture; a skin value outside 1 to 4 takes the first.
std::string RutaPielFigura(int piel, bool portero);

// A shirt and its back.
struct SKitFigura {
    std::string sCamiseta;
    std::string sDorsal;
};
// Whether a file is there (tests give their own).
using FnExisteKit = std::function<bool(const char* ruta)>;
// The distance of two shirts' mean colours (0..441), -1 when either cannot be read.
using FnDistanciaKit = std::function<int(const char* a, const char* b)>;

// The kit pictures a team id names: its first kit (0), its second (1) or the goalkeepers' kit its
// last digit shares (2). The one place the editor, its preview and the match build these paths;
// the names hold only the id's digits, so no id reaches outside the kits' folder. A kit picture
// missing from its working folder is taken from "camisetas\\original" when it is there.
SKitFigura KitDeEquipo(int idEquipo, int clase);
// The home side's first kit (the shared fallbacks when a file is missing).
SKitFigura KitLocal(int numero, const FnExisteKit& existe);
// Two shirts read apart on the pitch from this distance of their colours on; nearer than the second
// they look alike (red and claret, a purple shirt with white trims and a white one with purple).
constexpr int kDistanciaKitsApartados = 150;
constexpr int kDistanciaKitsParecidos = 100;
// The away side's kit: its first kit when both numbers are equal, or when the first shirt stands
// 150 or more from the home shirt; otherwise the second when it stands at least as far. When that
// one still looks like the home shirt (nearer than 100: the side's two kits both like it), the
// shared light or dark kit of the kits' folder that stands 150 or more from it, the further of the
// two, so that the sides read apart; with neither, the side's own one as before.
SKitFigura KitVisitante(int local, int visitante, const FnExisteKit& existe, const FnDistanciaKit& distancia);
// A side's goalkeeper kit (1 to 10 from the home kit number), from "camisetas\\original" when the
// working picture is missing.
SKitFigura KitPortero(int kitLocal, int lado);
// The officials' kit, d from 1 to 4.
SKitFigura KitOficial(int d);
// Of `candidatos`, the first (the kit the rule gives) unless it looks like a shirt of `rivales`
// (nearer than 100 to it); else the first of the others whose shirt stands 150 or more from every
// rival; with none, the one whose nearest rival stands furthest (the earliest of equals). A
// distance that cannot be measured (-1) does not count.
int KitApartado(const std::vector<SKitFigura>& candidatos, const std::vector<std::string>& rivales,
                const FnDistanciaKit& distancia);
// A side's goalkeeper kit: KitPortero's, or, when it looks like one of `rivales` (both sides'
// shirts, the other goalkeeper's), the next of the ten after it that stands apart from them.
SKitFigura KitPorteroApartado(int kitLocal, int lado, const std::vector<std::string>& rivales,
                              const FnDistanciaKit& distancia);
// The officials' kit: the drawn one (d, 1 to 4), or, when it looks like one of `rivales` (both
// sides' and both goalkeepers' shirts), the next of the four after it that stands apart from them.
SKitFigura KitOficialApartado(int d, const std::vector<std::string>& rivales, const FnDistanciaKit& distancia);
// How far apart two kit pictures read (0..441): the nearer of the distances of their mean colours
// and of their fullest colours (each taken 16 levels a channel, as the mean of its pixels), over the
// pixels of alpha 120 or more; -1 when either has none. A striped or trimmed shirt thus reads by its
// main colour as well as by its mixture.
int DistanciaColorKits(const CGFX3DTexture& a, const CGFX3DTexture& b);
// The fullest colour of a picture (0xRRGGBB) over its pixels of alpha `alfaMinimo` or more, or
// `sinColor` when it has none.
uint32_t ColorDominanteKit(const CGFX3DTexture& t, int alfaMinimo, uint32_t sinColor);

// The shirt's and the back's shading pictures and the boot drawn on every shirt.
extern const char* const kRutaSombrasCamiseta;
extern const char* const kRutaBrillosCamiseta;
extern const char* const kRutaSombrasDorsal;
extern const char* const kRutaBrillosDorsal;
extern const char* const kRutaBota;
// A shirt as worn: the kit picture multiplied by the shadows, screened by the highlights, the boot
// drawn on it at (166, 174). A back: multiplied by its own shadows, screened by its highlights. A
// missing shading picture or boot is left out; false when the kit picture cannot be read.
bool ComponerCamiseta(const char* ruta, CGFXSurface& camiseta);
bool ComponerDorsal(const char* ruta, CGFXSurface& dorsal);

// A photograph's file name gives the face's base mesh (its 7th character, 0 to 4) when it is long
// enough and its 8th character (upper-cased) is A to C; false (generic face) otherwise.
bool MallaBaseDeFoto(const char* nombre, int& mallaBase);

// A face composed from the appearance values, with the pictures that make it.
struct SCaraGenerica {
    char cPiel = 'B';
    char cColorPelo = 'M';
    char cEstilo = 0;     // 0: no hair
    char cBarba = 0;      // 0: no beard
    int nMallaBase = 0;
    std::string sBase, sPelo, sMascaraPelo, sBarba, sMascaraBarba;  // empty: no such part
};
// `contador` is the match-wide count of composed faces.
SCaraGenerica CaraGenerica(int piel, int colorPelo, int estilo, int barba, int contador);
// An official's face from one random value 0..99.
SCaraGenerica CaraGenericaOficial(int v, int contador);
// Composes a face's picture: its base with the hair and the beard mixed on through their masks
// (255 all hair or beard). A missing part is left out; false when the base cannot be read.
bool ComponerCara(const SCaraGenerica& c, CGFXSurface& cara);

// The boxes of the shirt number's glyphs on the back picture: one box below 10, two from 10.
struct SCajaGlifo {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
int CajasDorsal(int numero, SCajaGlifo cajas[2]);

// The name fonts of the back, tried in order; the number's font.
extern const char* const kFuentesNombreDorsal[4];
extern const char* const kFuenteNumeroDorsal;
// The first name font whose width of the name is at most 72 pixels; the last when none is.
const char* FuenteNombreDorsal(const char* nombre);
// Whether the back's writing is white (the back's mean colour stands 150 or more from white) or
// near-black.
bool DorsalEnBlanco(const CGFXSurface& dorsal);
// Writes a player's name and shirt number on his back picture with a one-pixel edge of the other
// colour: the name in the band (12, 0)-(84, 26), the number in its glyph boxes (0: none; past 99
// its last two digits).
void EscribirDorsal(CGFXSurface& dorsal, const char* nombre, int numero);
