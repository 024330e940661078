// CIndicadorMediaEquipo, the team-rating gauge of the line-up and rival screens: badge, caption,
// segment bar and the average of the eleven's basic skills.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/ventana.h"

class CEquipo;

class CIndicadorMediaEquipo : public CRORIridow {
public:
    ~CIndicadorMediaEquipo() override;
    // Creates the gauge in the rectangle for the team (font "helneb14").
    int Crear(CRORIridow* padre, const CRectangulo& rc, CEquipo* equipo);
    void PonerEquipo(CEquipo* equipo);
    CEquipo* GetEquipo() const { return m_pEquipo; }
    // The figure shown: the line-up's sum of averages / 11 (integer); 0
    // without a team.
    static int Valor(const CEquipo* equipo);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CEquipo* m_pEquipo = nullptr;
};
