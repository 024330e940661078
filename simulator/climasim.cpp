// The match's weather: the rain or snow the loader creates from the live match's weather and the
// drawing of its particles in the moving scene. The effect steps on its own generator and the
// frame's time, so it never touches the football.
#include <cmath>
#include <vector>

#include "competitions/controlpartido.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "simulator/simulador.h"

namespace {

// The box the particles fill, about the centre spot.
const C3DPoint kMinimoClima(-60.0f, -50.0f, 0.0f);
const C3DPoint kMaximoClima(60.0f, 50.0f, 70.0f);
constexpr float kLargoGota = 0.7f;    // metres a drop's streak spans
constexpr float kAnchoGota = 0.03f;
constexpr float kLadoCopo = 0.08f;
constexpr float kOpacidadLluvia = 0.35f;
constexpr float kOpacidadNieve = 0.85f;

}  // namespace

int CSimulador::TipoClimaCarga(bool hardware, bool niebla, bool lluvia, bool nieve)
{
    if (!hardware || !niebla)
        return 0;
    if (lluvia)
        return CGFX3DEfectoAtmosferico::kLluvia;
    return nieve ? CGFX3DEfectoAtmosferico::kNieve : 0;
}

void CSimulador::CargarClima()
{
    m_Escena.clima.Destroy();
    if (!m_pControl)
        return;
    const int tipo = TipoClimaCarga(ModoHardware(), m_pControl->m_Opciones.m_bNiebla != 0, m_pControl->m_nLluvia != 0,
                                    m_pControl->m_nNieve != 0);
    // The effect's own seed: read from the match's, never drawn from it.
    if (tipo)
        m_Escena.clima.Create(tipo, C3DBox(kMinimoClima, kMaximoClima), m_nSemillaPartido ^ 0x5A17C0DEu);
}

void CSimulador::DibujarClima(CGFX3DContexto& ctx, int ms)
{
    CGFX3DEfectoAtmosferico& c = m_Escena.clima;
    if (!c.Creado() || !ctx.pDispositivo)
        return;
    c.Paso(ms);
    // Streaks and flakes face the eye: their sideways direction is across the view.
    C3DPoint lado(1.0f, 0.0f, 0.0f);
    if (ctx.pCamara) {
        const C3DPoint v = ctx.pCamara->m_vObjetivo - ctx.pCamara->m_vOjo;
        const float m = std::sqrt(v.x * v.x + v.y * v.y);
        if (m > 0.0f)
            lado = C3DPoint(-v.y / m, v.x / m, 0.0f);
    }
    const bool lluvia = c.Tipo() == CGFX3DEfectoAtmosferico::kLluvia;
    const float ancho = (lluvia ? kAnchoGota : kLadoCopo) * 0.5f, alto = lluvia ? kLargoGota : kLadoCopo;
    // The particles are kept about the effect's centre.
    const C3DPoint centro = c.Volumen().vMin - kMinimoClima;
    std::vector<SVertice3D>& v = m_aVerticesClima;
    v.clear();
    v.reserve(c.Particulas().size() * 6);
    const auto vertice = [](const C3DPoint& p) {
        SVertice3D s;
        s.x = p.x;
        s.y = p.y;
        s.z = p.z;
        return s;
    };
    for (const CGFX3DEfectoAtmosferico::SParticula& p : c.Particulas()) {
        const C3DPoint b = centro + p.vPos, a = b - lado * ancho, d = b + lado * ancho;
        const C3DPoint arriba(0.0f, 0.0f, alto);
        for (const C3DPoint& q : {a, d, d + arriba, a, d + arriba, a + arriba})
            v.push_back(vertice(q));
    }
    CGFX3DDevice& dev = *ctx.pDispositivo;
    const SEstados3D guardados = dev.GetStateBlock();
    SEstados3D e = guardados;
    e.bTranslucido = true;
    e.bTransparente = false;
    e.bIluminacion = false;
    e.bEscribeProfundidad = false;
    e.bCaras = false;
    e.material.difuso = lluvia ? SColor3D{0.75f, 0.8f, 0.9f} : SColor3D{1.0f, 1.0f, 1.0f};
    e.material.fAlfa = lluvia ? kOpacidadLluvia : kOpacidadNieve;
    dev.SetStateBlock(e);
    dev.DrawTriangulos(v.data(), static_cast<int>(v.size()), nullptr, 0, nullptr, C3DMatrix());
    dev.SetStateBlock(guardados);
}
