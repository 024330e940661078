// The sample world's brands and goods: the sponsors' and TV channels' logos with their names, and
// the shop's products, each drawn as the thing it is.
#pragma once
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"

constexpr int kNumSponsorsMundo = 8;
constexpr int kNumCanalesMundo = 6;
constexpr int kNumProductosTiendaMundo = 12;

// The fictional brand names (proper names, the same in every language).
const char* NombreSponsorMundo(int marca);
const char* NombreCanalMundo(int canal);

// A sponsor's logo (0..7) filling a canvas: its mark in its colours over its name.
void DibujarSponsorMundo(CLienzoMundo& l, int marca);
// A TV channel's logo (0..5) filling a canvas.
void DibujarCanalMundo(CLienzoMundo& l, int canal);
// The two colours a club's goods are made in. The shop's own, navy and gold, are those of the
// pictures written into the game folder: the shop screen paints them over with the club's own by
// the pictures' colour maps (below).
struct SColoresClubMundo {
    SColorMundo primero, segundo;
};
constexpr SColoresClubMundo kColoresTiendaMundo{{25, 55, 130}, {220, 175, 50}};

// A shop product (0..11: pin, cap, scarf, shirt, tracksuit top, ball, mug, key ring, flag, bag,
// bottle, pen) in the box (x, y, lado x lado), in a club's colours.
void DibujarProductoMundo(CLienzoMundo& l, int producto, double x, double y, double lado,
                          const SColoresClubMundo& club = kColoresTiendaMundo);

constexpr int kNumCateringMundo = 16;
constexpr int kNumArticulosTiendaMundo = 12;
// A catering article (0..15: soft drink, coffee, sandwich, fish and chips, chips, pizza, salad, meat,
// water, tea, hot dog, nuts, burger, cake, fish, pasta) in the box (x, y, lado x lado).
void DibujarCateringMundo(CLienzoMundo& l, int articulo, double x, double y, double lado);
// A line of the shop's accounts (0..11: pins and key rings, gloves, caps, tracksuits, shirts, CD-ROM,
// scarves, mugs, flags, balls, posters, photos) in the box, in the shop's colours or a club's.
void DibujarArticuloTiendaMundo(CLienzoMundo& l, int articulo, double x, double y, double lado);
void DibujarArticuloTiendaMundo(CLienzoMundo& l, int articulo, double x, double y, double lado,
                                const SColoresClubMundo& club);

// The colour map of a picture that `dibujar` draws in a club's colours onto a canvas of ancho x
// alto: each pixel's red is how much of it is the club's first colour (0 to 255), its green how
// much is the second, each in 16 steps (255 / 15 apart; the palette's index is 16 x the first's
// step + the second's); none where the picture is its ground (less than half covered). Drawn
// three times, the colours black and white in turn: the drawing is linear in each colour, so the
// difference is the share.
CImagenMundo MapaColoresClubMundo(int ancho, int alto,
                                  void (*dibujar)(CLienzoMundo&, const SColoresClubMundo&, int), int articulo);

// How an article stands on its light plate: the plate's colour at the top and at the bottom, the
// radius of its corners and the article's box (x, y, lado x lado) on it.
struct SPlatoMundo {
    SColorMundo arriba, abajo;
    double radio;
    double x, y, lado;
};
// The catering's plate colours (cream) and the shop's (a pale blue-grey).
constexpr SColorMundo kPlatoCateringArriba{245, 238, 225}, kPlatoCateringAbajo{205, 190, 165};
constexpr SColorMundo kPlatoTiendaArriba{235, 238, 245}, kPlatoTiendaAbajo{185, 192, 210};
// A picture of ancho x alto filled by the plate, with the article `articulo` that `dibujar`
// (DibujarCateringMundo, DibujarArticuloTiendaMundo) draws on it, over a dark ground; veiled, the
// plate and the article are greyed under a dark film.
CImagenMundo ArticuloEnPlatoMundo(int ancho, int alto, const SPlatoMundo& plato,
                                  void (*dibujar)(CLienzoMundo&, int, double, double, double), int articulo,
                                  bool velado = false);
