// The sample world's mini photos: a drawn head and shoulders per player, from
// his appearance bytes (skin tone, hair colour and style, beard) in his club's
// shirt, written as "dbdat\minifoto\j98%05u.bmp" with the map of where that shirt is, so that the
// game can paint it in his club's colours after he has moved.
#pragma once
#include <cstdint>
#include <vector>

#include "core/fotojugador.h"

#include "tools/makeworld/imagenmundo.h"

constexpr int kAnchoMiniFoto = 40;
constexpr int kAltoMiniFoto = 48;
constexpr unsigned kHilosMiniFotos = 4;

// What a photo shows of a player.
struct SFotoMundo {
    uint32_t id = 0;          // player id (the file name)
    uint8_t piel = 1;         // skin tone 1..4 (other values count as 1)
    uint8_t colorPelo = 1;    // hair colour 1..6 (2: none)
    uint8_t tipoPelo = 2;     // hair style 1..7 (1: bald)
    uint8_t tipoBarba = 1;    // beard 1 (none) .. 4
    int edad = 25;            // years, at the world's start
    SColorMundo camiseta;     // the club's first colour
    SColorMundo cuello;       // the club's second colour
};

// The skin colour of a tone and the hair colour of a colour byte, as the
// photos draw them.
SColorMundo ColorPielMundo(uint8_t piel);
SColorMundo ColorPeloMundo(uint8_t colorPelo);

// Draws one photo in its shirt; small variations (face width, eyes, background) come from the seed
// and the player id. The photo's file is not drawn so but made of the map's three drawings, within
// the canvas's rounding of this one.
CImagenMundo DibujarMiniFotoMundo(uint32_t semilla, const SFotoMundo& foto);

// Where the photo's shirt and collar are (core/fotojugador.h), from the face drawn three times: its
// shirt and collar black, then either white.
SMapaCamisaFoto MapaCamisaMundo(uint32_t semilla, const SFotoMundo& foto);
// The photo's file: the BMP of its picture, made of the map's drawings (each pixel the black
// drawing's plus its shares of the shirt's and the collar's colours), with the map of its shirt.
std::vector<uint8_t> BmpMiniFotoMundo(uint32_t semilla, const SFotoMundo& foto);

// What the player card shows for a player without a photo: a neutral grey head and shoulders on the
// photos' ground, of the photos' size.
CImagenMundo DibujarSinFotoMundo();

// The face parts picture the game composes the faces of players without a photo from: one coverage
// mask per layer and face width, laid out as core/fotojugador.h says.
CImagenMundo DibujarPartesCaraMundo();

// Writes the photos (the folder is created when missing), drawn on up to
// `hilos` threads (no more than the machine has). False when a file cannot be
// written.
bool EscribirMiniFotosMundo(uint32_t semilla, const std::vector<SFotoMundo>& fotos, unsigned hilos = kHilosMiniFotos);
