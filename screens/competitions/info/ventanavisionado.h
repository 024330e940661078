// CVentanaVisionadoPartido (screen 991): the window that announces a match between two computer-managed
// clubs that is about to be watched because its record carries the watch flag: the competition, the
// round, both clubs with badges and flags, the stadium and the competition's big trophy. Continue (915)
// goes on to the match, the match button (998) opens the match options first.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"

class CPartido;

class CVentanaVisionadoPartido : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 991;

    // The factory's Init: the window for the match being played (the game context's current match);
    // 0 without a match or when the base screen cannot be built.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // The window for that match; false only when the base screen cannot be built.
    bool Crear(CRORIridow* padre, CPartido* partido);
    void PaintWindow(CGFXDrawContext& dc) override;

    CGFXStaticControl& Texto() { return m_Texto; }
    bool TieneTrofeo() const { return GetImage(0) != nullptr; }
    const CPartido* GetPartido() const { return m_pPartido; }

private:
    CPartido* m_pPartido = nullptr;
    CGFXStaticControl m_Texto;
    CGFXSurface* m_pEscudoLocal = nullptr;
    CGFXSurface* m_pEscudoVisitante = nullptr;
    CGFXSurface m_MascaraLocal, m_MascaraVisitante;
};

