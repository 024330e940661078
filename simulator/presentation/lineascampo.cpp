// CLineasCampo: the pitch markings built from the pitch's size, the line model, and their drawing.
#include "simulator/presentation/lineascampo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "simulator/ajustepaleta.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiLineas = 3.14159265358979f;
// The line model is drawn for a pitch of 105 by 70 m.
constexpr float kEscalaLargoLineas = 0.01904762f;  // 1 / 52.5
constexpr float kEscalaAnchoLineas = 0.028571429f; // 1 / 35
constexpr float kAnchoLinea = 0.06f;
constexpr float kMedioAnchoLinea = 0.03f;

// A coordinate as the markings' table keeps it: through 16.16 fixed point.
float FijoLineas(float v)
{
    return static_cast<float>(static_cast<int32_t>(v * 65536.0f)) / 65536.0f;
}

CGuiaLinea LineaCampo(float x, float y, float largo, float ancho, float angulo, bool espejo)
{
    CGuiaLinea l;
    l.fX = FijoLineas(x);
    l.fY = FijoLineas(y);
    l.fLargo = largo;
    l.fAncho = ancho;
    l.fAngulo = angulo;
    l.bEspejo = espejo ? 1 : 0;
    return l;
}

CGuiaArco ArcoCampo(float x, float y, float radio, float desde, float hasta, bool espejo)
{
    CGuiaArco a;
    a.fX = FijoLineas(x);
    a.fY = FijoLineas(y);
    a.fRadio = radio;
    a.fAncho = kAnchoLinea;
    a.fDesde = desde;
    a.fHasta = hasta;
    a.bEspejo = espejo ? 1 : 0;
    return a;
}

// The model with every vertex scaled (a map keeps no transformation of its own).
void EscalarModeloLineas(Bsp_Map& modelo, float sx, float sy, float sz)
{
    if (!modelo.Creado() || (sx == 1.0f && sy == 1.0f && sz == 1.0f))
        return;
    Bsp_Map escalado;
    escalado.Nuevo();
    for (int t = 0; t < modelo.GetNumTexturas(); ++t)
        escalado.AnyadeTextura(modelo.GetNombreTextura(t));
    C3DPoint puntos[Bsp_Map::kMaxVerticesPoligono];
    float uv[2 * Bsp_Map::kMaxVerticesPoligono];
    for (int i = 0; i < modelo.GetNumPoligonos(); ++i) {
        const Bsp_Map::SPoligono& p = modelo.GetPoligono(i);
        const int n = static_cast<int>(p.nNum);
        for (int k = 0; k < n; ++k) {
            const Bsp_Map::SVerticeMapa& v = modelo.GetVertice(static_cast<int>(p.nPrimero) + k);
            puntos[k] = C3DPoint(v.vPos.x * sx, v.vPos.y * sy, v.vPos.z * sz);
            uv[2 * k] = v.u;
            uv[2 * k + 1] = v.v;
        }
        escalado.AnyadePoligono(puntos, uv, n, p.nTextura, p.nFlags);
    }
    modelo = escalado;
}

// How wide a marking must be drawn to stay visible. Far from the eye a 6 cm band covers less
// than a pixel and the picture shows it as dashes; each stretch of a marking is widened to cover
// at least kPixelesLinea on screen across it, from the stretch's depth and how obliquely it is
// seen: a flat band's thickness across its own line on the screen is its width times the sine of
// the eye's height over it, divided by how far the line turns from the line of sight (seen along
// its length, the band shows its whole width). From an eye a metre up that is a fiftieth at 50 m,
// so the band there is drawn metres wide to make its pixel and a half. Near the eye the bands keep
// their own width. Without a camera nothing is widened.
class CVistaLineas {
public:
    explicit CVistaLineas(const CGFX3DContexto& ctx)
    {
        if (!ctx.pCamara || ctx.Height() <= 0)
            return;
        const CGFX3DCamera& c = *ctx.pCamara;
        const C3DPoint f = c.m_vObjetivo - c.m_vOjo;
        const float m = f.Modulo();
        if (!(m > 0.0f))
            return;
        m_vOjo = c.m_vOjo;
        m_vFrente = f * (1.0f / m);
        m_fPixel = 2.0f * std::tan(c.CampoVision() * 0.5f) / static_cast<float>(ctx.Height());
        m_bActiva = true;
    }

    void Linea(CGFX3DDevice& d, const CGuiaLinea& l) const
    {
        const C3DPoint inicio(l.fX, l.fY, l.fZ), dir(std::cos(l.fAngulo), std::sin(l.fAngulo), 0.0f);
        const C3DPoint normal(-dir.y, dir.x, 0.0f);
        const int tramos = m_bActiva ? std::clamp(static_cast<int>(std::ceil(l.fLargo / kTramoLinea)), 1, kMaxTramos) : 1;
        if (tramos == 1 || !Ensancha(inicio, inicio + dir * l.fLargo, normal, normal, l.fAncho)) {
            CSimulador::DibujarLinea3D(d, inicio, l.fLargo, Ancho(inicio, inicio + dir * l.fLargo, normal, normal, l.fAncho), l.fAngulo);
            return;
        }
        const float largo = l.fLargo / static_cast<float>(tramos);
        for (int i = 0; i < tramos; ++i) {
            const C3DPoint a = inicio + dir * (largo * static_cast<float>(i)), b = a + dir * largo;
            CSimulador::DibujarLinea3D(d, a, largo, Ancho(a, b, normal, normal, l.fAncho), l.fAngulo);
        }
    }

    void Arco(CGFX3DDevice& d, const CGuiaArco& a) const
    {
        const C3DPoint centro(a.fX, a.fY, a.fZ);
        const auto punto = [&](float t) {
            return C3DPoint(centro.x + a.fRadio * std::cos(t), centro.y + a.fRadio * std::sin(t), centro.z);
        };
        const auto radial = [](float t) { return C3DPoint(std::cos(t), std::sin(t), 0.0f); };
        const int tramos = m_bActiva ? kTramosArco : 1;
        if (tramos == 1 || !Ensancha(punto(a.fDesde), punto(a.fHasta), radial(a.fDesde), radial(a.fHasta), a.fAncho)) {
            CSimulador::DibujarArco3D(d, centro, a.fRadio, a.fAncho, a.fDesde, a.fHasta);
            return;
        }
        const float paso = (a.fHasta - a.fDesde) / static_cast<float>(tramos);
        for (int i = 0; i < tramos; ++i) {
            const float t0 = a.fDesde + paso * static_cast<float>(i), t1 = t0 + paso;
            CSimulador::DibujarArco3D(d, centro, a.fRadio, Ancho(punto(t0), punto(t1), radial(t0), radial(t1), a.fAncho), t0, t1);
        }
    }

private:
    static constexpr float kPixelesLinea = 1.5f;
    static constexpr float kTramoLinea = 8.0f;   // metres
    static constexpr int kMaxTramos = 16;
    static constexpr int kTramosArco = 8;
    // A band seen from lower than this (a fifth of a degree over the ground, an eye half a metre up
    // 150 m away) is not widened further.
    static constexpr float kMinOblicuo = 0.0035f;
    static constexpr float kFraccionLejania = 0.5f;

    // The width that covers kPixelesLinea at a point for a band whose ground normal is `normal`.
    float Minimo(const C3DPoint& p, const C3DPoint& normal) const
    {
        const C3DPoint q = p - m_vOjo;
        const float profundidad = q.x * m_vFrente.x + q.y * m_vFrente.y + q.z * m_vFrente.z, m = q.Modulo();
        if (!(profundidad > 0.5f) || !(m > 0.0f))
            return 0.0f;
        // The line's own direction on the ground, and its cosine with the line of sight.
        const float a = (normal.x * q.y - normal.y * q.x) / m;
        const float seno = std::fabs(q.z) / m;
        const float oblicuo =
            std::clamp(seno / std::sqrt(std::max(seno * seno, 1.0f - a * a)), kMinOblicuo, 1.0f);
        // Never past half its distance from the eye along the ground: a band as wide as it is far
        // reaches back under the eye and floods the picture (the far lines from low down in a small
        // picture, which cannot all show apart anyway).
        return std::min(kPixelesLinea * m_fPixel * profundidad / oblicuo, kFraccionLejania * std::hypot(q.x, q.y));
    }
    float Ancho(const C3DPoint& a, const C3DPoint& b, const C3DPoint& na, const C3DPoint& nb, float propio) const
    {
        if (!m_bActiva)
            return propio;
        return std::max({propio, Minimo(a, na), Minimo(b, nb)});
    }
    bool Ensancha(const C3DPoint& a, const C3DPoint& b, const C3DPoint& na, const C3DPoint& nb, float propio) const
    {
        return Ancho(a, b, na, nb, propio) > propio;
    }

    bool m_bActiva = false;
    C3DPoint m_vOjo, m_vFrente;
    float m_fPixel = 0.0f;  // metres a pixel spans at a metre's depth
};

}  // namespace

// ---- drawing ----

void CSimulador::DibujarLinea3D(CGFX3DDevice& d, const C3DPoint& inicio, float largo, float ancho, float angulo)
{
    d.Draw3DLine(inicio, largo, ancho, angulo, CGuias3D::kNivelMarcas);
}

void CSimulador::DibujarArco3D(CGFX3DDevice& d, const C3DPoint& centro, float radio, float ancho, float desde,
                               float hasta)
{
    d.Draw3DArc(centro, radio, ancho, desde, hasta, CGuias3D::kNivelMarcas);
}

CGuiaLinea CGuias3D::Espejo(const CGuiaLinea& l)
{
    CGuiaLinea e = l;
    e.fX = -l.fX;
    e.fY = -l.fY;
    e.fAngulo = ANGLE::Normalizar(l.fAngulo + kPiLineas);
    return e;
}

CGuiaArco CGuias3D::Espejo(const CGuiaArco& a)
{
    // The start turns by pi and the span stays, so that the arc never runs backwards when the
    // end angle wraps past pi.
    CGuiaArco e = a;
    e.fX = -a.fX;
    e.fY = -a.fY;
    e.fDesde = ANGLE::Normalizar(a.fDesde + kPiLineas);
    e.fHasta = e.fDesde + (a.fHasta - a.fDesde);
    return e;
}

void CGuias3D::Dibujar(CGFX3DContexto& ctx, bool marcas) const
{
    CGFX3DDevice* d = ctx.pDispositivo;
    if (!d)
        return;
    if (marcas) {
        const CVistaLineas vista(ctx);
        for (const CGuiaLinea& l : m_aLineas) {
            vista.Linea(*d, l);
            if (l.bEspejo)
                vista.Linea(*d, Espejo(l));
        }
        for (const CGuiaArco& a : m_aArcos) {
            vista.Arco(*d, a);
            if (a.bEspejo)
                vista.Arco(*d, Espejo(a));
        }
    }
    if (m_Modelo.Creado())
        d->DrawMapa(m_Modelo);
}

// ---- loading ----

CLineasCampo::~CLineasCampo()
{
    Liberar();
}

bool CLineasCampo::Cargar(float mitadLargo, float mitadAncho, bool hardware, bool noche)
{
    Liberar();
    bool leido;
    if (hardware) {
        m_pTextura = gfxTextureList.GetTexture("linea.bmp", "simuldat\\cespedes\\linea.bmp");
        if (m_pTextura)
            m_pTextura->ConvertToAlpha(0);
        leido = m_Modelo.Create("simuldat\\cespedes\\lineas.bsp");
    } else {
        leido = m_Modelo.Create(noche ? "simuldat\\estadios\\BspSoftWare\\noche\\lineas.bsp"
                                      : "simuldat\\estadios\\BspSoftWare\\dia\\lineas.bsp");
    }
    EscalarModeloLineas(m_Modelo, mitadLargo * kEscalaLargoLineas, mitadAncho * kEscalaAnchoLineas, 1.0f);
    if (leido && m_pTextura)
        m_Modelo.CambiarTextura("linea.bmp", m_pTextura);
    Construir(mitadLargo, mitadAncho);
    return leido;
}

void CLineasCampo::Construir(float mitadLargo, float mitadAncho)
{
    const float L = mitadLargo, W = mitadAncho, medioPi = kPiLineas / 2.0f;
    const float ancho = kAnchoLinea, m = kMedioAnchoLinea;
    CGuiaLinea* l = m_aLineas;
    l[0] = LineaCampo(0.0f, -W - m, 2.0f * W + ancho, ancho, medioPi, false);       // halfway line
    l[1] = LineaCampo(-L, -W - m, 2.0f * W + ancho, ancho, medioPi, true);          // goal line
    l[2] = LineaCampo(-L - m, -W, 2.0f * L + ancho, ancho, 0.0f, true);             // touchline
    l[3] = LineaCampo(-L, 20.0f, 16.5f, ancho, 0.0f, true);                         // penalty area sides
    l[4] = LineaCampo(-L, -20.0f, 16.5f, ancho, 0.0f, true);
    l[5] = LineaCampo(-L + 16.5f, -20.0f - m, 40.06f, ancho, medioPi, true);        // penalty area front
    l[6] = LineaCampo(-L, 9.0f, 5.53f, ancho, 0.0f, true);                          // goal area sides
    l[7] = LineaCampo(-L, -9.0f, 5.53f, ancho, 0.0f, true);
    l[8] = LineaCampo(-L + 5.6f, -9.0f - m, 18.06f, ancho, medioPi, true);          // goal area front
    l[9] = LineaCampo(-0.12f, 0.0f, 0.24f, 0.12f, 0.0f, false);                      // centre spot
    l[10] = LineaCampo(-L + 11.0f - 0.12f, 0.0f, 0.24f, 0.12f, 0.0f, true);         // penalty spot
    l[11] = LineaCampo(-L, -W + 9.25f, 1.03f, ancho, kPiLineas, true);              // corner distance marks
    l[12] = LineaCampo(-L, W - 9.25f, 1.03f, ancho, kPiLineas, true);
    m_aArcos[0] = ArcoCampo(0.0f, 0.0f, 9.1f, 0.0f, 2.0f * kPiLineas, false);       // centre circle
    m_aArcos[1] = ArcoCampo(-L + 11.0f, 0.0f, 9.1f, -0.92502f, 0.92502f, true);     // penalty arc
    m_aArcos[2] = ArcoCampo(-L, -W, 1.0f, 0.0f, medioPi, true);                     // corner arcs
    m_aArcos[3] = ArcoCampo(-L, W, 1.0f, -medioPi, 0.0f, true);
}

void CLineasCampo::AjustarPaleta(const CGFXPalette& paleta, int primero, int cuenta)
{
    AjustarMapaPaleta(m_Modelo, paleta, primero, cuenta);
}

void CLineasCampo::Liberar()
{
    if (m_pTextura) {
        gfxTextureList.Release(m_pTextura);
        m_pTextura = nullptr;
    }
    m_Modelo.Destroy();
}
