// CVentanaEsperaOnline: what the online client shows while it waits for the server with no screen
// of its own up (the day being played, the rival's answer, the next match's data): the online
// screens' ground over the whole window and, in the middle, the progress box with the wait's text.
// The client's screens open over it; once one closes, the wait is seen again instead of an empty
// black window.
#pragma once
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
    // Where the box stands in the window.
    CRectangulo Caja() const;

    void PaintWindow(CGFXDrawContext& dc) override;
    // A picture only: the pointer reaches what lies below.
    bool AceptaPunto(const CPunto&) const override { return false; }

private:
    CGFXSurface m_Fondo, m_Caja;
    CGFXStaticControl m_Texto;
};
