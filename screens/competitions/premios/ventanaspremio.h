// The small windows of the season's information screens: a result box of the cup-finals screen
// (CVentanaPremio) and a window holding the clubs of one competition (CVentanaListaEquipos). What
// they draw is given by the screen that uses them.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CPartido;
class CVentanaPremio;
class CVentanaListaEquipos;

// The drawing the information screens give these windows; none installed, a window paints only its
// engine background.
struct CEnlaceVentanasPremio {
    void (*m_pPintarPremio)(CVentanaPremio& ventana, CGFXDrawContext& dc) = nullptr;
    void (*m_pPintarListaEquipos)(CVentanaListaEquipos& ventana, CGFXDrawContext& dc) = nullptr;
};
CEnlaceVentanasPremio& EnlaceVentanasPremio();

// One result box of the cup-finals screen: the competition, its inner window, the match records it
// shows (up to three, not owned) and its twelve pictures.
class CVentanaPremio : public CRORIridow {
public:
    static constexpr int kAnchoNormal = 192;
    static constexpr int kAnchoAncho = 225;
    static constexpr int kNumImagenes = 12;
    static constexpr int kNumPartidos = 3;

    int32_t m_nCompeticion = 0;
    uint8_t m_bAncho = 0;  // drawn 225 pixels wide instead of 192
    CRORIridow m_Interior;
    const CPartido* m_apPartidos[kNumPartidos] = {};
    CGFXSurface m_aImagenes[kNumImagenes];

    // The width the box is drawn with.
    int AnchoDibujo() const { return m_bAncho ? kAnchoAncho : kAnchoNormal; }
    // Closes the inner window first, then the box.
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A window owning the list of clubs it shows (filled by the teams-in-competitions screen).
class CVentanaListaEquipos : public CRORIridow {
public:
    ~CVentanaListaEquipos() override;
    CLista<uint16_t> m_Equipos;
    void PaintWindow(CGFXDrawContext& dc) override;
};
