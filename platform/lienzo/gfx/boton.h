// CGFXButtonControl: the engine's button (pressed, pointer-over and check states, images by state, click).
#pragma once
#include "platform/lienzo/gfx/control.h"

// Bits of the button's state word.
enum : uint32_t {
    GFX_BOTON_PULSADO = 0x01,   // the left button is held down on it
    GFX_BOTON_ENCIMA = 0x02,    // the pointer is over it
    GFX_BOTON_MARCADO = 0x10,   // check state set
};

// A button. The pointer entering and leaving it sends the notifications 5
// and 6 to its dialog, and a click (left button pressed and released on it)
// runs Clicked, which sends notification 1 with the button: the button's id
// reaches the dialog's message map. Its images 0..5 are chosen by state
// (ImagenActual); its caption is its text.
class CGFXButtonControl : public CGFXControl {
public:
    uint32_t GetState() const { return m_nEstado; }
    void SetState(uint32_t estado) { m_nEstado = estado; }
    // Check state: 0 clear, anything else set.
    void SetCheck(int marcado, bool repintar = true);
    int GetCheck() const { return (m_nEstado & GFX_BOTON_MARCADO) ? 1 : 0;}
    bool IsPressed() const { return (m_nEstado & GFX_BOTON_PULSADO) != 0; }
    bool IsPointerOver() const { return (m_nEstado & GFX_BOTON_ENCIMA) != 0; }
    // The inner rectangle (in the button's coordinates) that the program may
    // keep with a button; an empty one means the whole button. Presses
    // outside a non-empty inner rectangle do not count.
    void SetInnerRect(const CRectangulo& rc) { m_rcInterior = rc; }
    const CRectangulo& GetInnerRect() const { return m_rcInterior; }

    // The button's action on a click: sends notification 1 to its dialog.
    virtual void Clicked();

    void Close() override;
    // A button with a non-empty inner rectangle is under the pointer only there.
    bool AceptaPunto(const CPunto& pt) const override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    // Background colour (unless the style has 0x800 or 0x4000), the image of
    // the state, then the caption (moved by 1 pixel while pressed).
    void PaintWindow(CGFXDrawContext& dc) override;

protected:
    // Disabled: 4 (else 0); pressed or checked: 2 (else 3, else 0); pointer
    // over it: 1 (else 0); otherwise 0.
    int ImagenActual() const override;

private:
    bool DentroInterior(const CPunto& pt) const;

    uint32_t m_nEstado = 0;
    CRectangulo m_rcInterior;
};
