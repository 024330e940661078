// The match's weather: the rain or snow the loader creates from the live match's weather and the
// drawing of its particles in the moving scene. The effect steps on its own generator and the
// frame's time, so it never touches the football.
#include <cmath>
#include <vector>

#include "competitions/controlpartido.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/clima.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "simulator/cargador.h"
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
// The puddles: their texture, the ms they take to spread and the largest one's size in cm.
const char* const kRutaCharco = "simuldat\\cespedes\\charco.gif";
const char* const kNombreCharco = "charco.gif";
constexpr int kTiempoCharcos = 3000;
constexpr int kDiametroCharcos = 600;
constexpr float kAlturaCharco = 0.015f;  // above the grass, under the pitch lines' lift
constexpr float kOpacidadCharco = 0.6f;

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
    m_Escena.charcos.Destroy();
    if (m_Escena.pTexturaCharco)
        gfxTextureList.Release(m_Escena.pTexturaCharco);
    m_Escena.pTexturaCharco = nullptr;
    if (!m_pControl)
        return;
    const int tipo = TipoClimaCarga(ModoHardware(), m_pControl->m_Opciones.m_bNiebla != 0, m_pControl->m_nLluvia != 0,
                                    m_pControl->m_nNieve != 0);
    // The effect's own seed: read from the match's, never drawn from it.
    if (tipo)
        m_Escena.clima.Create(tipo, C3DBox(kMinimoClima, kMaximoClima), m_nSemillaPartido ^ 0x5A17C0DEu);
    // Rain leaves puddles over the same ground, spreading over 3 s to at most 6 m; without their
    // texture there are none. The texture's water lies on black, which is clear: its grey is its
    // opacity (taken whole, the black round the water laid a dark square on the grass).
    if (tipo != CGFX3DEfectoAtmosferico::kLluvia)
        return;
    CArchivosSim& f = m_pArchivos ? *m_pArchivos : ArchivosMotor();
    if (!f.Existe(kRutaCharco) || !f.TexturaAlfa(kNombreCharco, kRutaCharco, nullptr))
        return;
    m_Escena.pTexturaCharco = gfxTextureList.Busca(kNombreCharco);
    if (!m_Escena.pTexturaCharco)
        return;
    m_Escena.pTexturaCharco->SetMipmaps(0);
    m_Escena.charcos.Create(kTiempoCharcos, kDiametroCharcos, kMinimoClima.x, kMinimoClima.y, kMaximoClima.x,
                            kMaximoClima.y, m_nSemillaPartido ^ 0x0C4A2C05u);
}

void CSimulador::DibujarCharcos(CGFX3DDevice& dev, int ms)
{
    CGFX3DCharco& c = m_Escena.charcos;
    if (!c.Creado() || !m_Escena.pTexturaCharco)
        return;
    c.Paso(ms);
    // Each puddle a square of its size turned by its heading, just above the grass.
    std::vector<SVertice3D>& v = m_aVerticesClima;
    v.clear();
    const auto vertice = [](float x, float y, float u, float w) {
        SVertice3D s;
        s.x = x;
        s.y = y;
        s.z = kAlturaCharco;
        s.nz = 1.0f;
        s.u = u;
        s.v = w;
        return s;
    };
    for (int i = 0; i < static_cast<int>(c.Charcos().size()); ++i) {
        const float r = c.Diametro(i) * 0.5f;
        if (r <= 0.0f)
            continue;
        const CGFX3DCharco::SCharco& p = c.Charcos()[static_cast<std::size_t>(i)];
        const float ca = std::cos(p.fRumbo) * r, sa = std::sin(p.fRumbo) * r;
        // Corners: centre +- the turned half-sides.
        const SVertice3D a = vertice(p.x - ca + sa, p.y - sa - ca, 0.0f, 0.0f);
        const SVertice3D b = vertice(p.x + ca + sa, p.y + sa - ca, 1.0f, 0.0f);
        const SVertice3D d = vertice(p.x + ca - sa, p.y + sa + ca, 1.0f, 1.0f);
        const SVertice3D e = vertice(p.x - ca - sa, p.y - sa + ca, 0.0f, 1.0f);
        for (const SVertice3D& q : {a, b, d, a, d, e})
            v.push_back(q);
    }
    if (v.empty())
        return;
    const SEstados3D guardados = dev.GetStateBlock();
    SEstados3D s = guardados;
    s.bTranslucido = true;
    s.bTransparente = false;
    s.bIluminacion = false;
    s.bEscribeProfundidad = false;
    s.bCaras = false;
    s.material.difuso = SColor3D{1.0f, 1.0f, 1.0f};
    s.material.fAlfa = kOpacidadCharco;
    dev.SetStateBlock(s);
    dev.DrawTriangulos(v.data(), static_cast<int>(v.size()), nullptr, 0, m_Escena.pTexturaCharco, C3DMatrix());
    dev.SetStateBlock(guardados);
}

void CSimulador::DibujarClima(CGFX3DContexto& ctx, int ms)
{
    if (ctx.pDispositivo)
        DibujarCharcos(*ctx.pDispositivo, ms);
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
