// The small windows of the season's information screens: a result box of the cup-finals screen
// (CVentanaPremio) and a window holding the clubs of one competition (CVentanaListaEquipos). What
// they draw is given by the screen that uses them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/lista.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CEquipo;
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

// One result box of the cup-finals screen: the competition, its trophy window (beside the box, on the
// screen), the winner, the match records it shows (up to three, not owned) and its pictures.
class CVentanaPremio : public CRORIridow {
public:
    static constexpr int kAnchoNormal = 192;
    static constexpr int kAnchoAncho = 225;
    static constexpr int kNumImagenes = 12;
    static constexpr int kNumPartidos = 3;
    // The pictures: the title bar and the row bar of the one-match and of the two-legged design, then
    // their masks, then the trophy.
    enum { kTitulo1 = 0, kFila1, kTitulo2, kFila2, kMascaras = 4, kTrofeo = 8 };

    int32_t m_nCompeticion = 0;
    uint8_t m_bAncho = 0;  // a two-legged final: drawn 225 pixels wide instead of 192
    CRORIridow m_Interior;
    uint32_t m_nCampeon = 0;
    const CPartido* m_apPartidos[kNumPartidos] = {};
    CGFXSurface m_aImagenes[kNumImagenes];

    // The width the box is drawn with.
    int AnchoDibujo() const { return m_bAncho ? kAnchoAncho : kAnchoNormal; }
    // The box at (x, y) of the parent: 235 x 60 two-legged, else 205 x 60; the competition's small
    // trophy (when its file exists) centred on x + 10 with its bottom at y + 56. False when the
    // window cannot be made.
    bool Crear(CRORIridow* padre, int x, int y, bool dosPartidos, int32_t competicion);
    // The winner and the match records (the second leg for a two-legged final; either may be null).
    void PonerFinal(uint32_t campeon, const CPartido* ida, const CPartido* vuelta);
    // Closes the inner window first, then the box.
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    // The bars of the design.
    void PintarFondo(CGFXDrawContext& dc);
    // How the final was settled, written after its winner's name: the shoot-out's score (the winner's
    // goals first) or the mark of extra time; empty when the match alone decided it or nothing is known.
    std::string ComoSeDecidio() const;
};

// A window owning the list of clubs it shows (filled by the teams-in-competitions screen), titled by
// its window text.
// One row of a clubs window as it is drawn: the club's name and its manager's, each as it fits the
// width it is given (whole, or shortened with dots).
struct SFilaListaEquipos {
    std::string club, manager;
    int anchoClub = 0, anchoManager = 0;
};

class CVentanaListaEquipos : public CRORIridow {
public:
    static constexpr int kAncho = 223;
    ~CVentanaListaEquipos() override;
    CLista<uint16_t> m_Equipos;
    // The box placed from its anchor: 223 wide, 16 a club (at least one) + 24 high, left of the anchor
    // (its x less 264) or right of it, its middle about the anchor's y. Where a club and its manager
    // do not fit side by side in the rows' face it grows to the right to hold them, to `anchoMaximo`
    // at most (an `anchoMaximo` under 223 narrows it). False when it cannot be made.
    bool Crear(CRORIridow* padre, int x, int y, const char* titulo, bool izquierda, const std::vector<uint32_t>& equipos,
               int anchoMaximo = kAncho);
    void PaintWindow(CGFXDrawContext& dc) override;

    // The width the rows need for every club and its manager whole, side by side in the rows' face.
    int AnchoParaLosNombres() const;
    // How a row of a box `ancho` wide shares its line between a club and its manager in the rows'
    // face: both whole where they fit; else the manager's name shortened, down to half the line, and
    // past that the club's too.
    static SFilaListaEquipos RepartirFila(const char* club, const char* manager, int ancho);

private:
    // Each row's club (null for an id the game does not know) and the name of its manager.
    void NombresDeFilas(std::vector<const CEquipo*>& clubes, std::vector<const char*>& managers) const;

    CGFXSurface m_Barra, m_BarraAlfa, m_Fila, m_FilaAlfa;
};
