// The figures of a watched match as drawn until the real ones exist: the generated player mesh in
// its standing pose, in the team's kit picture when there is one, each with its look index.
#pragma once
#include <memory>

#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/texturas.h"

class CFiguraSim {
public:
    int m_nAspecto = -1;     // look index: 0..10 home, 11..21 away, -1 an official
    float m_fRumbo = 0.0f;   // heading set at the set-up, radians
    CGFX3DMallaElastica m_Malla;
    CGFX3DTexture* m_pKit = nullptr;
};

// The mesh every stand-in figure shares, loaded once per match.
class CFigurasSim {
public:
    // Loads the shared mesh; false (figures not drawn) when it is missing.
    bool Cargar(const char* ruta);
    void Liberar();
    bool Cargadas() const { return m_Base.Creada(); }
    // A side's kit picture (0 home, 1 away), read once from its file; none when it is missing.
    CGFX3DTexture* Kit(int lado, const char* ruta);
    // A figure on the shared mesh with a kit texture (none: the mesh's own).
    void Preparar(CFiguraSim& f, CGFX3DTexture* kit) const;
    // Places the figure at a ground point with a heading (radians) and draws it.
    static void Dibujar(CFiguraSim& f, float x, float y, float z, float rumbo);

private:
    CGFX3DMallaElastica m_Base;
    // The kits are the figures' own (outside the engine's list, whose digit rule would rename them).
    CGFX3DTexture m_aKits[2];
    bool m_abKitLeido[2] = {false, false};
};
