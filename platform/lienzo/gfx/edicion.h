// CGFXEditControl: the engine's one-line text field (typing, caret, length limit, focus).
#pragma once
#include <algorithm>
#include <string>

#include "platform/lienzo/gfx/control.h"

// A one-line field of Windows-1252 text, as text fields behave. A click gives
// it the keyboard focus and puts the caret between the letters clicked; a
// double click selects the word clicked. While it has the focus, typed
// characters (32 and above) replace the selection and are inserted at the
// caret up to the length limit; Backspace and Delete remove the selection or
// the character before or after the caret; the arrows, Home and End move the
// caret, with Shift held they stretch the selection; Ctrl+A selects all; and
// Enter sends notification 1 to its dialog. The caret blinks; the selection
// is drawn in inverse colours.
//
// With the style bit GFX_ES_CLAVE (a password field) the field keeps and gives
// its text as typed but draws one '*' for each character.
enum : uint32_t {
    GFX_ES_CLAVE = 0x10000,
};

class CGFXEditControl : public CGFXControl {
public:
    int Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
               CColor frente = CColor::Ninguno(), CColor fondo = CColor::Ninguno()) override;
    // Replaces the text (cut to the limit); the caret goes to its end.
    void SetText(const char* texto, bool repintar = true) override;
    // Most characters the field takes (0: no limit); a longer text is cut.
    void SetTextLimit(int limite);
    int GetTextLimit() const { return m_nLimite; }
    int GetCaret() const { return m_nCaret; }
    // Puts the caret at pos; the selection is dropped unless `extender`, which stretches it.
    void SetCaret(int pos, bool extender = false);
    // The selection [inicio, fin) (empty when inicio == fin); the caret is at one of its ends.
    int GetSeleccionInicio() const { return std::min(m_nAncla, m_nCaret); }
    int GetSeleccionFin() const { return std::max(m_nAncla, m_nCaret); }
    void Seleccionar(int desde, int hasta);

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas) override;
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    void GFXEvKeyUp(int tecla, uint32_t flags) override;
    bool GFXEvChar(unsigned char c, int repeticion) override;
    void GFXEvKeyboardFocus() override;
    bool GFXEvLooseKeyboardFocus() override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    // The id of the caret's blink timer (kept clear of the program's ids).
    static constexpr uint32_t kTimerCaret = 0x7FFF0E01u;

    // The text as the field draws it: the text, or as many '*' for a password field.
    std::string TextoMostrado() const;

private:
    int AnchoHasta(int n) const;
    int PosicionEn(const CPunto& pt) const;
    // Removes the selection from t (the caret at its start); false when there is none.
    bool BorrarSeleccion(std::string& t);
    void PonerTextoConCaret(const std::string& t, int caret);

    int m_nLimite = 0;
    int m_nCaret = 0;
    int m_nAncla = 0;       // the selection's other end
    bool m_bMayusculas = false;
    bool m_bControl = false;
    bool m_bCaretVisible = false;
};
