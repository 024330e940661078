// Language-neutral pictograms that the sample world's buttons, tabs and pictures carry: a thing per
// action or trade, drawn in one ink on a canvas.
#pragma once
#include "tools/makeworld/lienzomundo.h"

enum class EPictograma {
    Engranaje,   // options
    Disco,       // save
    Puerta,      // quit
    Bandera,     // leave the game (a white flag)
    Lista,       // the start menu
    Ayuda,       // help: a question mark
    Balon,       // the match options
    Avanzar,     // continue: a play arrow
    Volver,      // back: an arrow turning left
    Casa,        // the club's hub
    Silbato,     // the coach
    Monedas,     // the finances
    Traspaso,    // the market: a shirt between two arrows
    Prismaticos, // the follow-up
    Corbata,     // the managers: a man in a tie
    Pizarra,     // tactics: a board with a move
    Cruz,        // medicine
    Cerebro,     // the psychologist: a head with a spark
    Maletin,     // the director: a briefcase
    Carpeta,     // the secretary: papers
    Cono,        // the youth coach: a training cone
    Lupa,        // the scout
    Regadera,    // the groundsman
    Mas,
    Menos,
    Estrella,
    Periodico,   // news
    Camiseta,    // a shirt
    Trofeo,      // a cup
    Carrera,     // running: a runner
    Salto,       // jumps: hurdles
    Pesas,       // strength: a dumbbell
    Porteria,    // a goal with its net
    Estadio,     // a stadium's stands
    Antena,      // television: a screen with an aerial
    Microfono,   // the press
    Escudo,      // defence: a shield
    Diana,       // positions: a target
    Teclado,     // the keyboard: rows of keys
    Mando,       // the gamepad: a pad with its cross and buttons
    Palanca,     // the joystick: a stick on its base
    Repetir,     // a replay: an arrow going round
    JugarPausa,  // play or pause: a play arrow and two bars
    Lento,       // slower: a hollow play arrow
    Rapido,      // faster: two play arrows
    Aspa,        // remove: a diagonal cross
};

// Draws the pictogram centred on (cx, cy) inside a circle of radius r, in `tinta`; the holes of its
// shapes show what lies below.
void DibujarPictograma(CLienzoMundo& l, EPictograma p, double cx, double cy, double r, SColorMundo tinta);

// A round button of side `lado` on the ground colour: a disc shaded in `color` with a light rim
// and the pictogram in white; lit (pointed at or pressed) brighter with a dark pictogram.
// `alto` above 0 makes the picture that high (the disc stays round, at the top).
CImagenMundo BotonRedondoMundo(int lado, SColorMundo color, bool encendido, EPictograma p,
                               SColorMundo fondo = {8, 16, 32}, int alto = 0);

// Which way a button's arrow points.
enum class EFlechaBoton { Arriba, Abajo, Izquierda, Derecha };

// A square-cornered button's ground on the canvas: `borde` all over, then a vertical ramp from
// `arriba` to `abajo` inside a one-pixel border; the caller draws its sign over it.
void BaldosaBotonMundo(CLienzoMundo& l, SColorMundo borde, SColorMundo arriba, SColorMundo abajo);

// A small rectangular button on BaldosaBotonMundo's ground with the pictogram in `tinta`, centred
// and as large as the button's smaller side allows within a margin of two pixels.
CImagenMundo BotonPictogramaMundo(int ancho, int alto, SColorMundo borde, SColorMundo arriba, SColorMundo abajo,
                                  SColorMundo tinta, EPictograma p);

// A small rectangular button: a one-pixel border in `borde`, a vertical ramp from `arriba` to
// `abajo` inside it and a filled triangle in `tinta` pointing `d` (the drop-down buttons: their lists
// open the way the arrow points), centred on the column `cx` (the middle when below 0) and sized
// to fit `anchoFlecha` pixels across when that is above 0.
CImagenMundo BotonFlechaMundo(int ancho, int alto, SColorMundo arriba, SColorMundo abajo, SColorMundo borde,
                              SColorMundo tinta, EFlechaBoton d, double cx = -1, int anchoFlecha = 0);
