// CEstelaTiro: the shot trail, a bendable arrow laid along the predicted path of a kicked ball: a
// chain of bones placed on the path's points and a ribbon mesh skinned on them.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"

class CGFX3DDevice;
class CGFXPalette;

class CEstelaTiro : public CEsqueleto {
public:
    CEstelaTiro() = default;
    ~CEstelaTiro() override { Liberar(); }
    CEstelaTiro(const CEstelaTiro&) = delete;
    CEstelaTiro& operator=(const CEstelaTiro&) = delete;

    // Loads the bone chain, the ribbon mesh and the arrow texture: its alpha from "alrabo.gif", or,
    // on an 8-bit display (a palette given), "alrabo.gif" kept apart as "ALFAFLECHA" and the
    // arrow's colours fitted to the palette. True when the bone chain was made.
    bool Crear(const char* rutaMalla, const char* rutaEsqueleto, const char* rutaTextura,
               const CGFXPalette* paleta8 = nullptr);
    // Lays the trail on the ball's predicted positions (metres): bone i on point i.
    void Mostrar(const std::vector<C3DPoint>& puntos);
    // Draws the ribbon (only while visible) in the trail's material on the device.
    void Dibujar(CGFX3DDevice& dispositivo);
    // Its shadow from a light point down to the higher of the first and last bones (only while visible).
    void DibujarSombra(const C3DPoint& luz, CGFX3DDevice& dispositivo);
    // Deletes the bone chain, destroys the mesh and forgets the material.
    void Liberar();

    const CGFX3DMallaElastica& Malla() const { return m_Malla; }
    uint8_t m_bVisible = 0;
    uint8_t m_bNoche = 0;       // the shadow is darker at night
    C3DPoint m_vPrimerTramo;    // point 1 - point 0 of the current trail (metres)

private:
    CGFX3DMallaElastica m_Malla;
    CGFX3DTexture* m_pTextura = nullptr;
    CGFX3DTexture* m_pAlfa = nullptr;  // 8-bit display only
};
