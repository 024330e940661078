// CVentanaImagen, a window that owns one picture (the screens' shimmering title), CVentanaPiezaAlfa,
// a window that draws a borrowed picture through its mask, and PonerTextoAjustado, which word-wraps a text into a static control.
#pragma once
#include <cstdint>
#include <string>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CGFXStaticControl;

class CVentanaImagen : public CRORIridow {
public:
    // Timer of the title's shimmer and its two periods.
    static constexpr uint32_t kTimerBrillo = 100;
    static constexpr uint32_t kPeriodoReposo_ms = 10000;
    static constexpr uint32_t kPeriodoBrillo_ms = 25;
    static constexpr int kSonidoBrillo = 71;

    CVentanaImagen() = default;
    // Destroys the picture, then the window.
    ~CVentanaImagen() override;

    // Creates the title window over the rectangle: style 0x800, id 0, white,
    // level 3, font "helber16", shimmer timer every ten seconds.
    int CrearTitulo(CRORIridow* padre, const CRectangulo& rc);
    // Renders the title into the window's picture and centres the window on
    // its place (or ends it at x = 800 when it is too narrow). The place is
    // the rectangle the window had before its first title, or the one it was
    // moved to since: a title set again lands where the first one did.
    void PonerTexto(const char* texto);
    // From now on the title is written on one line, its line breaks as spaces, and the title it
    // holds is written again so: an online screen keeps the rows under the title for its clocks,
    // which a title of two lines ran into.
    void PonerEnUnaLinea();
    bool EnUnaLinea() const { return m_bUnaLinea; }

    CGFXSurface& Imagen() { return m_Imagen; }
    int GetNivel() const { return m_nNivel; }
    void SetNivel(int nivel) { m_nNivel = nivel; }
    // The shimmer state shared by every title: 0 idle, +1 rising, -1 falling.
    static int EstadoBrillo() { return s_nBrillo; }
    static void ReiniciarBrillo() { s_nBrillo = 0; }

    void PaintWindow(CGFXDrawContext& dc) override;
    // The shimmer's steps while the title's screen is the modal window; under another window a
    // title caught in its shimmer goes back to rest.
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

private:
    // The title at rest, the shared shimmer idle, the next shimmer a rest period away.
    void Reposar();

    CGFXSurface m_Imagen;
    std::string m_sTexto;     // the title as given
    bool m_bUnaLinea = false;
    int m_nNivel = 3;
    CRectangulo m_Lugar;      // the row the title is centred on
    CRectangulo m_Colocado;   // where the last title put the window
    bool m_bColocado = false;
    static int s_nBrillo;
};

// A window that draws a picture it does not own at its corner, through its alpha mask when it has
// one (a piece of a screen's frame).
class CVentanaPiezaAlfa : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    const CGFXSurface* m_pImagen = nullptr;
    const CGFXSurface* m_pAlfa = nullptr;
};

// Word-wraps a text into a static control: a space becomes a line break
// wherever the line would be wider than the control less twice its margin.
// An empty text changes nothing.
void PonerTextoAjustado(CRORIridow* control, const char* texto);
