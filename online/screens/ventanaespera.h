// CVentanaEsperaOnline: what the online client shows while it waits for the server with no screen
// of its own up (the day being played, the rival's answer, the next match's data): the online
// screens' ground over the whole window and, in the middle, the progress box with the wait's text.
// The client's screens open over it; once one closes, the wait is seen again instead of an empty
// black window. Under the text, CANCEL (or Escape) gives the wait up: the client leaves the game at
// once instead of sitting out a server that does not answer.
#pragma once
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CVentanaEsperaOnline : public CRORIridow {
public:
    static constexpr const char* kFondo = "graficos\\fondos\\fondo01.jpg";
    static constexpr const char* kCaja = "graficos\\Ventana_Analisis\\ventana_analisis.jpg";
    // The box's size when its picture is missing.
    static constexpr int kAnchoCaja = 300;
    static constexpr int kAltoCaja = 180;

    ~CVentanaEsperaOnline() override;
    // Over the whole of `padre`, with `texto` word-wrapped in the box; an open window keeps its place
    // and takes the new text. False when it could not be made.
    bool Mostrar(CRORIridow* padre, const char* texto);
    // Closes it (nothing when it is not open).
    void Quitar();
    const char* Texto() const { return m_Texto.GetText(); }
    // Where the box stands in the window, and its CANCEL in the window's coordinates.
    CRectangulo Caja() const;
    CRectangulo BotonCancelar() const;
    // Whether the user gave the wait up since the last question (CANCEL clicked, or Escape while
    // the wait had the keyboard); asking forgets it. A new text (another wait) forgets it too.
    bool TomarAbandono();

    void PaintWindow(CGFXDrawContext& dc) override;
    // A picture but for its CANCEL: elsewhere the pointer reaches what lies below.
    bool AceptaPunto(const CPunto& pt) const override;
    bool Notify(int evento, CRORIridow* control) override;
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;

private:
    CGFXSurface m_Fondo, m_Caja;
    CGFXStaticControl m_Texto;
    CGFXButtonControl m_Cancelar;
    bool m_bAbandono = false;
};
