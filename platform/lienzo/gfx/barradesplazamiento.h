// CGFXScrollBarControl: the engine's scroll bar (range, page, steps, position, arrows and thumb).
#pragma once
#include "platform/lienzo/gfx/boton.h"

// A scroll bar, vertical when it is at least as high as wide, horizontal
// otherwise. Two arrow buttons at its ends move the position by the step; a
// press on the track before or after the thumb moves it by the page step;
// the thumb can be dragged. Each move sends its notification to the dialog
// with the bar as the control (12 and 13 a step back and on, 14 and 15 a
// page back and on, 16 a new position from the thumb, 17 and 18 the thumb
// taken and let go); the handler reads GetPos. SetRangeStep and SetPos send
// nothing.
//
// Positions run from 0 to range - page (0 when the page holds the whole range).
class CGFXScrollBarControl : public CGFXControl {
public:
    // Makes the bar with its two arrows; colours: the track (first) and the
    // thumb (second) when the bar has no thumb pictures.
    int Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
               CColor frente = CColor::Ninguno(), CColor fondo = CColor::Ninguno()) override;
    void Close() override;
    void Move(const CRectangulo& rc, bool repintar = true) override;

    // Range (number of entries), page (entries in view), step and page step
    // (at least 1 each); the position is brought into the new bounds.
    void SetRangeStep(int rango, int pagina, int paso, int pasoPagina, bool repintar = true);
    void SetPos(int pos, bool repintar = true);
    int GetPos() const { return m_nPos; }
    int GetMaxPos() const;
    int GetRange() const { return m_nRango; }
    int GetPage() const { return m_nPagina; }
    // The thumb's pictures: its middle (stretched) and its two ends.
    void SetBtnCenter(CGFXSurface* centro, CGFXSurface* arriba, CGFXSurface* abajo);
    // The arrow buttons, for their pictures.
    CGFXButtonControl* GetArrowUp() { return &m_FlechaArriba; }
    CGFXButtonControl* GetArrowDown() { return &m_FlechaAbajo; }
    // The thumb's rectangle in the bar's coordinates.
    CRectangulo GetThumbRect() const;

    // The wheel's notches (up positive) as the arrows' steps, three a notch, told to the dialog as
    // one step back or on; nothing at the bar's end. False when the position did not move.
    bool Rueda(int pasos);
    void GFXEvMouseWheel(const CPunto& pt, int pasos, uint32_t teclas) override;

    bool Notify(int evento, CRORIridow* control) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    bool Vertical() const { return Height() >= Width(); }
    // The track between the arrows, along the bar: first pixel and length.
    int InicioPista() const;
    int LargoPista() const;
    int LargoPulgar() const;
    void Desplazar(int delta, int evento);
    void ColocarFlechas();

    CGFXButtonControl m_FlechaArriba;
    CGFXButtonControl m_FlechaAbajo;
    int m_nRango = 0, m_nPagina = 1, m_nPaso = 1, m_nPasoPagina = 1, m_nPos = 0;
    CGFXSurface* m_pCentro = nullptr;
    CGFXSurface* m_pExtremoArriba = nullptr;
    CGFXSurface* m_pExtremoAbajo = nullptr;
    bool m_bArrastrando = false;
    int m_nAgarre = 0;  // where the thumb was taken, from its start
};
