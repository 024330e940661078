// Generated faces: a head and shoulders drawn from a person's features (skin, hair, beard, age), in a
// few expressions so that a picture can blink and speak.
#pragma once
#include <cstdint>

#include "tools/makeworld/lienzomundo.h"

struct SRasgosCara {
    SColorMundo piel{225, 185, 150};
    SColorMundo pelo{60, 40, 25};
    int tipoPelo = 0;       // 0 short, 1 cropped, 2 long, 3 curly, 4 bald on top
    int barba = 0;          // 0 none, 1 stubble, 2 moustache, 3 full beard
    int edad = 25;          // years: lines and grey hair from 45 on
    double anchoCara = 1.0; // the face's width against its height's standard (0.85 .. 1.15)
    SColorMundo ojos{70, 50, 30};
    SColorMundo ropa{40, 50, 90};   // shirt or jacket
    SColorMundo cuello{230, 230, 230};
    bool corbata = false;   // a staff member's shirt and tie
    bool gafas = false;
};

enum class EGestoCara { Normal, Sonrisa, Hablando, Ojos_cerrados };

// The features of a person from a number (a seed and an id): the same number gives the same face.
SRasgosCara RasgosCaraMundo(uint32_t numero, int edad);

// Draws the head and shoulders in the box (x, y, ancho, alto): the head in the upper part, the
// shoulders reaching the bottom edge.
void DibujarCaraMundo(CLienzoMundo& l, double x, double y, double ancho, double alto, const SRasgosCara& rasgos,
                      EGestoCara gesto = EGestoCara::Normal);

// One layer of a player's face (ECapaCara) alone, in white on the canvas's transparency: its coverage,
// for the face parts picture the game composes faces from. `anchoCara` as in SRasgosCara.
void DibujarCapaCaraMundo(CLienzoMundo& l, double x, double y, double ancho, double alto, double anchoCara, int capa);
