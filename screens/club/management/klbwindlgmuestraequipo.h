// KLBWinDlgMuestraEquipo: the show-team dialog, a modal window that shows any team at a glance
// (name, flag and badge, stadium and capacity, coach, competition, squad average) with the first
// rows of its squad.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"

class CEquipo;

class KLBWinDlgMuestraEquipo : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdVolver = 100;
    static constexpr int kFilasVisibles = 7;

    ~KLBWinDlgMuestraEquipo() override;

    // Builds the dialog for a team; `clickable` 1 lets the caller's rows be
    // chosen (the league position is shown then). 0 when the dialog or its
    // background cannot be created; with no team the bare dialog.
    int Crear(CRORIridow* padre, CEquipo* equipo, int clickable);

    void Volver(CRORIridow* control);
    CEquipo* GetEquipo() const { return m_pEquipo; }

    void PaintWindow(CGFXDrawContext& dc) override;
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;

private:
    CGFXSurface m_Fondo, m_BotonOn, m_BotonOff;
    CBotonImagen m_Volver;
    CEquipo* m_pEquipo = nullptr;
    uint8_t m_bClickable = 0;
};

// Installs the dialog as the one the new-game screens run (not clickable).
void InstalarMuestraEquipo();
