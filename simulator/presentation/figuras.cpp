// The stand-in figures: one shared player mesh, copied per figure, placed and drawn in metres.
#include "simulator/presentation/figuras.h"

#include <cmath>

#include "platform/lienzo/gl/dispositivo3d.h"

namespace {
// Model space is in centimetres; every player moves as a 190 cm figure drawn from the 185 cm one.
constexpr float kEscalaFigura = 0.01f * 204.0f / 190.0f;
}  // namespace

bool CFigurasSim::Cargar(const char* ruta)
{
    if (m_Base.Creada())
        return true;
    return m_Base.Create(ruta);
}

void CFigurasSim::Liberar()
{
    m_Base.Destroy();
    for (int i = 0; i < 2; ++i) {
        m_aKits[i].Destroy();
        m_abKitLeido[i] = false;
    }
}

CGFX3DTexture* CFigurasSim::Kit(int lado, const char* ruta)
{
    if (lado < 0 || lado > 1)
        return nullptr;
    if (!m_abKitLeido[lado]) {
        m_abKitLeido[lado] = true;
        m_aKits[lado].Create(ruta);
    }
    return m_aKits[lado].IsEmpty() ? nullptr : &m_aKits[lado];
}

void CFigurasSim::Preparar(CFiguraSim& f, CGFX3DTexture* kit) const
{
    f.m_pKit = kit;
    if (!m_Base.Creada())
        return;
    f.m_Malla.Create(m_Base);
    const float s = kEscalaFigura;
    f.m_Malla.Escala(C3DPoint(s, s, s), C3DPoint(1.0f / s, 1.0f / s, 1.0f / s));
    if (kit)
        f.m_Malla.PonTexturaSubmodelo("Ropa", kit);
}

void CFigurasSim::Dibujar(CFiguraSim& f, float x, float y, float z, float rumbo)
{
    if (!f.m_Malla.Creada() || !gDeviceActual)
        return;
    f.m_Malla.Posicion(C3DPoint(x, y, z));
    // A mesh faces -y: its turn is the heading plus a quarter turn.
    f.m_Malla.Orientacion(0.0f, 0.0f, rumbo + static_cast<float>(M_PI) / 2.0f);
    f.m_Malla.Deforma();
    gDeviceActual->DrawMalla(f.m_Malla);
}
