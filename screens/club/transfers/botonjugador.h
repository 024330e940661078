// CGFXButtonJugador, the standard player row of the squad lists: foot, shirt number, flag, name in
// its availability colour, state or energy, the skill group of the column view, average and position.
#pragma once
#include <cstdint>

#include "app/listamulticolumna.h"

class CJugador;

class CGFXButtonJugador : public CVentanaFila {
public:
    // What a right click sends to the parent: the request for the card of the
    // row's player, with the row as control.
    static constexpr int kEvFichaJugador = 40;

    enum Modo : int32_t { kBasicas = 0, kEspecificas = 1, kBalonParado = 2 };

    ~CGFXButtonJugador() override;
    // The player shown (or none); no repaint. Kept in the data word, as the
    // lists keep their records.
    void SetJugador(CJugador* jugador) { SetDataPtr(jugador); }
    CJugador* GetJugador() const { return GetDataPtr<CJugador>(); }
    // The column view the row follows: the view of this list when set (0, 1
    // or 2, and 15 to 17 for the lists with fixed headers), else m_nModo.
    void PonerLista(const CListaMultiColumna* lista) { m_pLista = lista; }
    int ModoActual() const;

    // Image state 4 disabled, 2 pressed or checked, else 0.
    int EstadoImagen() const;
    // The name's colour by the player's availability.
    static CColor ColorNombre(const CJugador& jugador);
    // The segment bar's value of a display mode (integer averages).
    static int ValorModo(const CJugador& jugador, int modo);

    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;
    // The standard row, then the face and ink of a screen's further columns (black helncb12): the row's
    // player, or null without one (nothing more to draw).
    const CJugador* PintarConColumnas(CGFXDrawContext& dc);

    int32_t m_nModo = kBasicas;
    int32_t m_bAtenuar = 0;  // the disabled image is drawn at blend level 100
    int32_t m_bColores = 0;  // the name takes its availability colour
    int32_t m_bMarcada = 0;  // framed in red: a player of the eleven who cannot play
    // The player's age (from his birth date and the game's date) in the energy's place, the name's
    // box ending where it starts (the lists of variant 4: a club looked at, not one's own).
    int32_t m_bEdad = 0;
    static constexpr int kXEdad = 140;
    // Where the name's box ends when a screen draws something over its end (0: the box's own end).
    // The name takes a narrower face where it needs one, and is shortened only where none fits.
    int32_t m_nFinNombre = 0;
    static constexpr int kXNombre = 50, kFinNombre = 144;

private:
    const CListaMultiColumna* m_pLista = nullptr;
};
