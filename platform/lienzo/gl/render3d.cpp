// CGFX3DRenderer: the camera's frame through slot 0 and slot 1 on the current or an own device, copied into a 2D picture.
#include "platform/lienzo/gl/render3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"

// Renders a camera's view on a device and copies the pixels into a 2D surface. The overload taking
// a context chooses a device of the area's exact size and makes it current, then calls the
// overload taking a device, which sets the camera, clears, runs the two slots in order and copies.
// The area travels between them in m_rcArea. The angles in the slots' context come from the line
// from eye to target.
int CGFX3DContexto::Width() const { return pDispositivo ? pDispositivo->Width() : 0; }
int CGFX3DContexto::Height() const { return pDispositivo ? pDispositivo->Height() : 0; }

C3DPoint CGFX3DContexto::Direccion() const
{
    // (1, 0, 0) about YZ (unchanged), then XZ, then XY.
    const float x = std::cos(fAnguloXZ), z = std::sin(fAnguloXZ);
    // The length stays 1: an elevation of 30 degrees and a heading of 90 give (0, 0.866, 0.5).
    return C3DPoint(x * std::cos(fAnguloXY), x * std::sin(fAnguloXY), z);
}

CGFX3DRenderer::CGFX3DRenderer() = default;
CGFX3DRenderer::~CGFX3DRenderer() = default;

bool CGFX3DRenderer::Render(CGFXDrawContext& dc, const CGFX3DCamera& camara)
{
    CGFXSurface& s = dc.GetSurface();
    CRectangulo area = m_rcArea;
    if (area.IsEmpty())
        area = CRectangulo(0, 0, s.Width() - dc.GetOrigin().x, s.Height() - dc.GetOrigin().y);
    // Still empty when the context's origin lies at or beyond the surface's right or bottom edge.
    if (area.IsEmpty())
        return false;
    CGFX3DDevice* d = gDeviceActual;
    if (!d || !d->Creado() || d->Width() != area.Width() || d->Height() != area.Height()) {
        if (!m_pPropio)
            m_pPropio = std::make_unique<CGFX3DDevice>();
        // The own device is kept between frames and created again only for another size. A failure
        // returns before the current device is touched.
        if ((m_pPropio->Width() != area.Width() || m_pPropio->Height() != area.Height() || !m_pPropio->Creado()) &&
            !m_pPropio->Create(area.Width(), area.Height()))
            return false;
        d = m_pPropio.get();
    }
    CGFX3DDevice* anterior = gDeviceActual;
    d->PonActual();
    const CRectangulo guardada = m_rcArea;
    // The other overload reads the destination from m_rcArea; restoring it afterwards keeps an
    // empty area meaning the whole picture next time.
    m_rcArea = area;
    const bool ok = Render(*d, camara, &dc);
    m_rcArea = guardada;
    gDeviceActual = anterior && anterior->Creado() ? anterior : d;
    return ok;
}

bool CGFX3DRenderer::Render(CGFX3DDevice& d, const CGFX3DCamera& camara, CGFXDrawContext* dc)
{
    if (!d.Creado())
        return false;
    CGFX3DContexto ctx;
    ctx.pDispositivo = &d;
    ctx.pCamara = &camara;
    ctx.pDC = dc;
    const C3DPoint v = camara.m_vObjetivo - camara.m_vOjo;
    // For a view vector (3, 4, 5) this is 5, so the elevation is 45 degrees and the heading about
    // 53. Looking straight up or down gives 0, which atan2 still handles.
    const float plano = std::sqrt(v.x * v.x + v.y * v.y);
    ctx.fAnguloXY = std::atan2(v.y, v.x);
    ctx.fAnguloXZ = std::atan2(v.z, plano);
    d.SetCamera(camara);
    d.Clear(m_nFondo);
    DibujaPlano0(ctx);
    DibujaPlano1(ctx);
    if (!dc)
        return true;
    CGFXSurface& s = dc->GetSurface();
    // The frame is already on the device, so a surface that is not 32-bit skips the copy and still
    // counts as success.
    if (s.IsEmpty() || s.Depth() != 32)
        return true;
    std::vector<uint32_t> p;
    d.LeePixeles(p);
    const CRectangulo area = m_rcArea.IsEmpty() ? CRectangulo(0, 0, d.Width(), d.Height()) : m_rcArea;
    const int x0 = dc->GetOrigin().x + area.left, y0 = dc->GetOrigin().y + area.top;
    int paso = 0;
    uint8_t* bits = s.Lock(&paso);
    // Clips to the surface: with y0 = -20 the copy starts at frame row 20.
    for (int y = std::max(0, -y0); y < d.Height() && y0 + y < s.Height(); ++y) {
        uint32_t* fila = reinterpret_cast<uint32_t*>(bits + static_cast<std::size_t>(y0 + y) * paso);
        const uint32_t* origen = &p[static_cast<std::size_t>(y) * d.Width()];
        // Copied pixels are made opaque, whatever alpha the device returned.
        for (int x = std::max(0, -x0); x < d.Width() && x0 + x < s.Width(); ++x)
            fila[x0 + x] = origen[x] | 0xFF000000u;
    }
    s.Unlock();
    return true;
}
