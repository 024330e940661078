// CTiraEmpleado, one of the hub's nine staff tabs: whether the club has that member, whether he has
// notices waiting and how many, drawn closed at the screen's edge.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"

class CEquipo;

class CTiraEmpleado : public CGFXDialog {
public:
    static constexpr int kNumTiras = 9;
    static constexpr int kAnchoCerrada = 70;

    ~CTiraEmpleado() override;

    // The tab's place on the hub (origin of its 155 x 45 rectangle), its
    // column (true: left, opening to the right) and its picture stem.
    static CRectangulo Rectangulo(int tipo);
    static bool ColumnaIzquierda(int tipo);
    static const char* Raiz(int tipo);
    // Whether the club office has the member of tab kind 0..8.
    static bool HayMiembro(const CEquipo& equipo, int tipo);

    // The hub's set-up of one tab: absent member, or present with the counts
    // of its queue; the board's and groundsman's tabs without notices are
    // disabled by options 24 and 10 (board) or 10 (groundsman).
    void Preparar(CRORIridow* hub, CEquipo& equipo, int tipo, const char* tooltip, bool presente);
    // Creates the window with its pictures; false when a picture is missing
    // (the tab stays, without it).
    bool Crear(CRORIridow* hub, const CRectangulo& rc, const char* tooltip, int tipo, bool presente, bool avisos);

    int GetTipo() const { return m_nTipo; }
    bool Presente() const { return m_bPresente != 0; }
    bool ConAvisos() const { return m_bAvisos != 0; }
    int GetCuentaA() const { return m_nA; }
    int GetCuentaB() const { return m_nB; }
    // The slide state: 0 closed.
    int GetEstado() const { return m_nEstado; }
    // The font of a counter: "helneb10" below 10, "helner8" from 10.
    static const char* FuenteCuenta(int n) { return n < 10 ? "helneb10" : "helner8"; }

    void PaintWindow(CGFXDrawContext& dc) override;

    // The notice badge shared by every tab, loaded by the hub.
    static CGFXSurface s_Insignia, s_InsigniaAlfa;

private:
    int m_nTipo = 0;
    uint8_t m_bPresente = 0;
    uint8_t m_bAvisos = 0;
    int m_nEstado = 0;
    int m_nA = 0;
    int m_nB = 0;
    CGFXSurface m_Tira, m_TiraAlfa;
};
