// CGFX3DRenderer: a frame of a camera drawn through two callbacks (static scene, then moving scene and overlays) and put in a 2D picture.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/gfx/tipos.h"

class CGFX3DDevice;
class CGFX3DCamera;
class CGFXDrawContext;

// What the callbacks of a frame receive.
struct CGFX3DContexto {
    CGFX3DDevice* pDispositivo = nullptr;
    const CGFX3DCamera* pCamara = nullptr;
    // The view direction as turns of (1, 0, 0): about the YZ plane (always 0),
    // then the XZ plane (the elevation), then the XY plane (the heading).
    float fAnguloYZ = 0.0f, fAnguloXZ = 0.0f, fAnguloXY = 0.0f;
    float fEscala = 1.0f;  // world metres per drawing unit
    CGFXDrawContext* pDC = nullptr;  // the 2D context the frame goes to (null: none)
    int Width() const;
    int Height() const;
    // The unit view direction from the three turns.
    C3DPoint Direccion() const;
};

class CGFX3DRenderer {
public:
    CGFX3DRenderer();
    virtual ~CGFX3DRenderer();
    CGFX3DRenderer(const CGFX3DRenderer&) = delete;
    CGFX3DRenderer& operator=(const CGFX3DRenderer&) = delete;

    // A frame into a 2D context: drawn on the current device when it has the
    // area's size, else on a device of the renderer's own of that size (the
    // current device meanwhile), then copied into the context's picture at the
    // area. The area is in the context's coordinates; an empty one takes the
    // whole picture from the context's origin. False without an OpenGL context.
    bool Render(CGFXDrawContext& dc, const CGFX3DCamera& camara);
    // A frame on a device: the camera's view, the device cleared to the
    // background colour, slot 0, then slot 1; copied into `dc` when given.
    bool Render(CGFX3DDevice& d, const CGFX3DCamera& camara, CGFXDrawContext* dc = nullptr);

    void PonAreaRender(const CRectangulo& area) { m_rcArea = area; }
    const CRectangulo& AreaRender() const { return m_rcArea; }
    void PonColorFondo(uint32_t argb) { m_nFondo = argb; }

protected:
    // Slot 0: the static scene (or the background).
    virtual void DibujaPlano0(CGFX3DContexto& ctx) { (void)ctx; }
    // Slot 1: the moving scene and the overlays.
    virtual void DibujaPlano1(CGFX3DContexto& ctx) { (void)ctx; }

private:
    CRectangulo m_rcArea;
    uint32_t m_nFondo = 0xFF000000u;
    std::unique_ptr<CGFX3DDevice> m_pPropio;
};
