// The scene classes' own drawing on the 3D device: skinned meshes and their shadows, rigid models, model shadows and scene maps.
#include <algorithm>

#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {
// Lets scene objects draw themselves by passing them to a device: the one given, or gDeviceActual
// when null. A given device that is not created is not replaced by the current one; the call then
// draws nothing. Model shadows take two steps: CalculaSombraModelo stores the flattened triangles
// and DrawShadow draws what is stored, so a moved model or light needs the first step again.
CGFX3DDevice* DispositivoObjetos3D(CGFX3DDevice* d)
{
    CGFX3DDevice* r = d ? d : gDeviceActual;
    return r && r->Creado() ? r : nullptr;
}
}  // namespace

void CGFX3DMallaElastica::Dibuja(CGFX3DDevice* dispositivo) const
{
    if (CGFX3DDevice* d = DispositivoObjetos3D(dispositivo))
        d->DrawMalla(*this);
}

void CGFX3DMallaElastica::DibujaSombra(CGFX3DDevice* dispositivo) const
{
    if (CGFX3DDevice* d = DispositivoObjetos3D(dispositivo))
        d->DrawSombraMalla(*this);
}

CGFX3DTexture* CGFX3DModelo::TexturaDibujo() const
{
    // A texture set directly wins over the name; the name is looked up at each call, and an empty
    // one gives null.
    if (m_pTextura)
        return m_pTextura;
    return m_szTextura[0] ? gfxTextureList.Busca(m_szTextura) : nullptr;
}

void CGFX3DModelo::Draw(CGFX3DDevice* dispositivo) const
{
    if (CGFX3DDevice* d = DispositivoObjetos3D(dispositivo))
        d->DrawModelo(*this, TexturaDibujo());
}

void CGFX3DModelo::DrawExt(CGFX3DDevice* dispositivo) const
{
    CGFX3DDevice* d = DispositivoObjetos3D(dispositivo);
    if (!d)
        return;
    SEstados3D& e = d->Estados();
    // Estados() is the device's own state, shared with whatever is drawn next, so the three values
    // changed here are put back after the draw.
    const bool transparente = e.bTransparente, caras = e.bCaras;
    const float referencia = e.fReferenciaAlfa;
    e.bTransparente = true;
    e.fReferenciaAlfa = 0.5f;
    e.bCaras = false;
    d->DrawModelo(*this, TexturaDibujo());
    e.bTransparente = transparente;
    e.fReferenciaAlfa = referencia;
    e.bCaras = caras;
}

void CGFX3DModelo::CalculaSombraModelo(const C3DPoint& luz, const C3DPoint& tope)
{
    // Cleared before the check, so a model that is not created leaves no old shadow for
    // DrawShadow.
    m_aSombra.clear();
    if (!Creado())
        return;
    constexpr float kSueloSombraModelo = 0.001f;
    // The light stands at least a metre above the model's top.
    C3DPoint l = luz;
    const float techo = std::max(tope.z, 0.0f) + 1.0f;
    // Written as a negated >= so that a NaN height is replaced too.
    if (!(l.z >= techo))
        l.z = techo;
    m_aSombra.reserve(m_aIndices.size());
    for (uint32_t i : m_aIndices) {
        const C3DPoint p = VerticeMundo(static_cast<int>(i));
        C3DPoint s(p.x, p.y, kSueloSombraModelo);
        const float dz = l.z - p.z;
        // Vertices at or below the ground, or level with or above the light, keep their own x and
        // y; this also avoids dividing by a dz near zero.
        if (p.z > kSueloSombraModelo && dz > 1e-4f) {
            // Along the ray from the light through the vertex, down to the ground.
            const float t = (l.z - kSueloSombraModelo) / dz;
            // A light at (0, 0, 10) and a vertex at (1, 0, 5) give t of about 2, so the shadow
            // falls near x = 2.
            s = C3DPoint(l.x + (p.x - l.x) * t, l.y + (p.y - l.y) * t, kSueloSombraModelo);
        }
        SVertice3D v;
        v.x = s.x;
        v.y = s.y;
        v.z = s.z;
        m_aSombra.push_back(v);
    }
}

void CGFX3DModelo::DrawShadow(int valor, CGFX3DDevice* dispositivo) const
{
    CGFX3DDevice* d = DispositivoObjetos3D(dispositivo);
    if (!d || m_aSombra.empty())
        return;
    // Limited first, so 300 counts as 255; 128 passes on about 0.5.
    valor = std::clamp(valor, 0, 255);
    d->DrawSombra(m_aSombra.data(), static_cast<int>(m_aSombra.size()), nullptr, 0, valor / 255.0f);
}

void CGFX3DTexture::SetTo(CGFX3DDevice* dispositivo)
{
    if (CGFX3DDevice* d = DispositivoObjetos3D(dispositivo))
        d->PonTexturaActual(this);
}

void Bsp_Map::Draw()
{
    if (CGFX3DDevice* d = DispositivoObjetos3D(nullptr))
        d->DrawMapa(*this);
}
