// The replay control strip "e": eight video-recorder buttons, two background pieces and a bar
// showing how far into the recording the replay stands. It takes no keys: the replay mode moves
// through the recording and tells the strip which button to light and where the bar stands.
#pragma once
#include <cstdint>

#include "platform/lienzo/gl/menu3d.h"

class CGFX3DTexture;

// One button: a highlighted and a normal sprite over the same screen area.
class CBotonVCR : public CGFX3DMenuOption {
public:
    ~CBotonVCR() override;
    // Both sprites on the screen area, each with its texture area (fractions of the texture).
    bool CrearSprites(const SArea3D& pantalla, const SArea3D& resaltado, const SArea3D& normal, CGFX3DTexture* t);
    void DestruirSprites();
    void Destroy() override;
    // The highlighted sprite in state 2, the normal one in any other.
    void Dibujar(CGFX3DDevice& d, int x, int y) override;
    const CGFX3DSprite& SpriteVisible() const { return Estado() == OPC3D_RESALTADA ? m_Resaltado : m_Normal; }

private:
    CGFX3DSprite m_Resaltado, m_Normal;
};

class CMenuVCR : public CGFX3DMenu {
public:
    // The buttons in menu order.
    enum : int { kGrabar = 0, kInicio, kRebobinar, kAtras, kPlay, kStop, kAdelantar, kFinal, kNumBotones };
    static constexpr int kAncho = 320, kAlto = 33;

    // Built hidden and inactive, its sprites over the texture given (the menus' "vcr.gif").
    explicit CMenuVCR(CGFX3DTexture* textura);
    ~CMenuVCR() override;
    void Destroy() override;
    // The number of recorded steps the bar counts against.
    void PonerTotal(int n);
    int Total() const { return m_nTotal; }
    // The bar at n of the total (kept within 0..1; empty for a total of 0); true.
    bool PonerPosicion(int n);
    float Posicion() const { return m_Barra.Valor(); }
    // Every button normal, then the one given highlighted.
    void MarcarBoton(int boton);
    void LimpiarBotones();
    // The highlighted button, -1 when none.
    int BotonMarcado() const;
    CBotonVCR& Boton(int i) { return m_aBotones[i]; }
    // Placed at the bottom centre of the screen by its own width, drawn, and every button back to
    // normal: a highlight lasts one drawn frame.
    void Dibuja(CGFX3DDevice& d) override;
    // Where Dibuja places the strip on a screen of that size.
    static void Lugar(int anchoPantalla, int altoPantalla, int& x, int& y);

private:
    CBotonVCR m_aBotones[kNumBotones];
    CGFX3DBarraProgreso m_Barra;
    CGFX3DSprite m_aFondo[2];
    int m_nTotal = 0;
};

// Makes the strip "e" (hidden, inactive, at the bottom centre of the configured screen) unless it
// exists; none in presentation mode 2.
class CSimulador;
CMenuVCR* CrearMenuVCR(CSimulador& sim);
