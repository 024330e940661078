// The pictures shared by every screen: the standard and section buttons, the frame bars and the
// section panel's pieces, loaded once and released at shut-down.
#pragma once
#include "platform/lienzo/gfx/superficie.h"

struct CGraficosNavegacion {
    // Standard buttons: off (normal) and on (lit) pictures.
    CGFXSurface salirMenu[2], salir[2], salirWin[2], ayuda[2], config[2], partido[2], volver[2], avanzar[2];
    // Hub button (both from the same file) and the section buttons.
    CGFXSurface menuManager[2], seguimiento[2], entrenamiento[2], mercadoJugadores[2], finanzas[2];
    // The manager hub's three statements: on, off and alpha each.
    CGFXSurface declaracion3[3], declaracion2[3], declaracion1[3];
    CGFXSurface mercadoEntrenadores[2];
    // Section panel: row picture, closing piece with its mask, mask source
    // and the mask made from it.
    CGFXSurface botonOpciones, cierreOpciones, cierreOpcionesAlfa, alfaOpciones, mascaraPanel;
    // Frame bars, each an opaque picture and an alpha picture: bottom, right, top.
    CGFXSurface abajo, abajoAlfa, barraDer, barraDerAlfa, arriba, arribaAlfa;
    // The section panel's two composed menu pictures.
    CGFXSurface panel[2];
};

// The program's shared pictures.
CGraficosNavegacion& GraficosNavegacion();
// Loads the button and panel pictures (once at start-up). A missing file
// leaves its picture empty.
void CargarGraficosNavegacion();
// Releases the pixels of every shared picture, frame and panel included.
void LiberarGraficosNavegacion();
// Loads the six frame pictures when one of them is empty or when the colour
// depth differs from the one of the previous call; true when it loaded them.
bool CargarGraficosMarco(int profundidad);
