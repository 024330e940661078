// CInfoPartido, the box that paints one match (stadium, teams with badge, flag and name, goals), and
// CPanelTexto, the panel that names the winner of a competition.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"

class CPartido;

class CInfoPartido : public CRORIridow {
public:
    enum EColorInfo : int {
        kColorTitulo = 0,
        kColorEstadio,
        kColorNombreLocal,
        kColorNombreVisitante,
        kColorGolesLocal,
        kColorGolesVisitante,
        kNumColores
    };

    // The 193 x 156 box at `pos`; false when it cannot be created.
    bool Crear(CRORIridow* padre, const CPunto& pos);
    // The match and the stadium text to paint (both the caller's, read at every repaint; null or an
    // empty text: no stadium lines) and whether the goals are shown; repaints.
    void PonerPartido(const CPartido* partido, const char* estadio, bool mostrarGoles);
    void PonerColores(CColor titulo, CColor estadio, CColor nombreLocal, CColor nombreVisitante, CColor golesLocal,
                      CColor golesVisitante);
    void PaintWindow(CGFXDrawContext& dc) override;

    CColor Color(int i) const { return i >= 0 && i < kNumColores ? m_aColores[i] : CColor::Ninguno(); }

private:
    bool m_bMostrarGoles = true;
    const CPartido* m_pPartido = nullptr;
    const char* m_pEstadio = nullptr;
    CColor m_aColores[kNumColores];
};

// A text drawn from a horizontal offset; with window flag 8 it is drawn with a one-pixel shadow in the
// background colour instead of over a filled background (the winner panel's caption and name).
class CTextoPanel : public CGFXStaticControl {
public:
    static constexpr uint32_t kFlagSombra = 8;
    void PonerDesplazamiento(int x) { m_nDesplazamiento = x; }
    int Desplazamiento() const { return m_nDesplazamiento; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    int m_nDesplazamiento = 0;
};

class CPanelTexto : public CRORIridow {
public:
    // The 313 x 150 panel at `pos`: the caption (the winner text, followed by the on-penalties text when
    // asked), the team's name on `colorNombre` and its badge; team 0 shows the caption only. Returns
    // whether the panel's window was created.
    bool Crear(CRORIridow* padre, const CPunto& pos, uint16_t equipo, CColor colorNombre, bool penaltis);

    CRORIridow* Padre() const { return m_pPadre; }
    CRORIridow& Escudo() { return m_escudo; }
    CTextoPanel& Titulo() { return m_titulo; }
    CTextoPanel& Nombre() { return m_nombre; }

private:
    CRORIridow* m_pPadre = nullptr;
    CRORIridow m_escudo;
    CTextoPanel m_titulo;
    CTextoPanel m_nombre;
};
