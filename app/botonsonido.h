// CBotonSonido, the engine button with a sound for each mouse event, and CBotonNavegacion, the
// screens' standard and section buttons that play through the main window's sound manager.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"

class CGestorSonido;

class CBotonSonido : public CGFXButtonControl {
public:
    // The eight events, in the order of the sound ids.
    enum Evento {
        kIzqArriba = 0,
        kIzqAbajo = 1,
        kIzqDoble = 2,
        kDerArriba = 3,
        kDerAbajo = 4,
        kDerDoble = 5,
        kEntra = 6,
        kSale = 7,
        kNumEventos = 8,
    };

    CBotonSonido();

    // Creates the engine control after choosing the pointer-in and the
    // left-down sounds from the button's area (larger buttons sound deeper);
    // the other six sounds keep their values.
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    // The sounds the area of a button gives to the pointer entering it and to
    // the left button going down on it.
    static void SonidosPorArea(int area, int& entra, int& abajo);

    // The sound manager the button queues its sounds on.
    virtual CGestorSonido* ObtenerSonido() = 0;

    int GetSonido(int evento) const { return m_anSonidos[evento]; }
    void SetSonido(int evento, int sonido) { m_anSonidos[evento] = sonido; }

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseRUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseRDblClick(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;

private:
    void Sonar(int evento);

    int m_anSonidos[kNumEventos];
};

// A standard or section button of a screen: its sounds go to the main
// window's sound manager.
class CBotonNavegacion : public CBotonSonido {
public:
    static constexpr int kNivelDesactivado = 90;  // blend level (of 256) of a disabled button's picture

    CGestorSonido* ObtenerSonido() override;
    // A disabled button (its screen is not part of the program) shows its picture faded.
    void PaintWindow(CGFXDrawContext& dc) override;
};
