// The end-of-season windows of the Argentine divisions: the first division's (570 x 400: both halves'
// champions, the South American cup places, the clubs going down and coming up, the winners of the
// second division's groups) and the second division's (570 x 145), each also the page through which
// the screens show it.
#pragma once
#include <cstdint>

#include "screens/competitions/ventanafinalliga.h"

class CCompeticion;
class CLigaArgentina;
class CLigaArgentinaB;

// What both windows share: their maker.
class CVentanaFinArgentina : public CVentanaFinalLiga {
public:
    // The window of a closed first division or a finished second division (null before, or for
    // another competition); installed as the end-of-season page maker of both.
    static CPaginaBase* CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo);
    static void Instalar();
};

class CVentanaFinLigaArgentina : public CVentanaFinArgentina {
public:
    static constexpr int kAncho = 570;
    static constexpr int kAlto = 400;
    CTamano GetTamano() const override { return CTamano(kAncho, kAlto); }
    // Draws only when the window has its league and the South American cup is played.
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CVentanaFinLigaArgentinaB : public CVentanaFinArgentina {
public:
    static constexpr int kAncho = 570;
    static constexpr int kAlto = 145;
    CTamano GetTamano() const override { return CTamano(kAncho, kAlto); }
    // The division's name, each group's winner under its name and the clubs going up.
    void PaintWindow(CGFXDrawContext& dc) override;
};
