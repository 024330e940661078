// CPanelEliminatoria: one knock-out tie in a band of the quarter-final screens: both teams with badge,
// flag and name, and three result columns (first leg, second leg, total; or result, extra time, total;
// or first match, replay, total).
#pragma once
#include <cstdint>

#include "core/partido.h"
#include "platform/lienzo/gfx/ventana.h"

class CPanelEliminatoria : public CRORIridow {
public:
    static constexpr uint32_t kColorHumano = 0xFFB400;
    static constexpr uint32_t kColorHumanoOscuro = 0x8A3C00;  // on a panel too light for the orange
    static constexpr uint32_t kColorTexto = 0x170A4B;
    static constexpr uint32_t kColorPerdedor = 0x26205A;  // also the dashes
    static constexpr uint32_t kColorTotal = 0xB4C8DC;     // caption of the total column

    // The 458 x 72 panel at `pos`, painting its own copies of the two matches (a null record stands for
    // an empty one). A copy counts as played only when its show flag is set and the match is played.
    // `replay`: the second match is a replay; `soloPartido`: the tie is one match. False when the window
    // cannot be created.
    bool Crear(CRORIridow* padre, const CPunto& pos, const CPartido* primero, const CPartido* segundo,
               bool mostrarPrimero, bool mostrarSegundo, bool replay, bool soloPartido);
    void PaintWindow(CGFXDrawContext& dc) override;

    const CPartido& Primero() const { return m_primero; }
    const CPartido& Segundo() const { return m_segundo; }

private:
    bool m_bReplay = false;
    bool m_bSoloPartido = false;
    CPartido m_primero;
    CPartido m_segundo;
};
