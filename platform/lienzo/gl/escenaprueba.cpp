// CEscenaPrueba3D: the hand-built match scene, built from values and drawn on the 3D device.
#include "platform/lienzo/gl/escenaprueba.h"

#include <cmath>
#include <cstdio>

#include "platform/lienzo/gl/dispositivo3d.h"

namespace {
// A stadium of about 8,000 triangles: the pitch as a grid and four stands of steps.
void EstadioEscenaPrueba(Bsp_Map& mapa)
{
    mapa.Nuevo();
    // The indices go into each polygon; the names are what the constructor later uses to bind the
    // real textures, so both places must spell them alike.
    const int cesped = mapa.AnyadeTextura("cesped"), grada = mapa.AnyadeTextura("grada"),
              publico = mapa.AnyadeTextura("publico");
    // Each quad takes the whole texture once, whatever its size, so the corners must come in order
    // around its edge.
    const auto quad = [&](C3DPoint a, C3DPoint b, C3DPoint c, C3DPoint d, int t) {
        const C3DPoint q[4] = {a, b, c, d};
        const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
        mapa.AnyadePoligono(q, uv, 4, t, 0);
    };
    // 1,200 cells of 3 x 3 cover x from -60 to 60 and y from -45 to 45 at height 0.
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 30; ++j) {
            const float x = -60 + i * 3.0f, y = -45 + j * 3.0f;
            quad({x, y, 0}, {x + 3, y, 0}, {x + 3, y + 3, 0}, {x, y + 3, 0}, cesped);
        }
    // Stands: 4 sides x 20 steps x 18 segments x (tread + riser) quads; with
    // the pitch's 2,400 that makes 8,160 triangles.
    for (int lado = 0; lado < 4; ++lado)
        for (int escalon = 0; escalon < 20; ++escalon)
            for (int s = 0; s < 18; ++s) {
                // The extra 15 on odd sides suits the pitch's longer x axis: stands begin at 50
                // beyond an edge at 45, and at 65 beyond one at 60, leaving a gap of 5 all round.
                const float d = 50 + escalon * 1.0f + (lado % 2 ? 15 : 0), z = escalon * 0.6f;
                const float a0 = -70 + s * (140.0f / 18), a1 = a0 + 140.0f / 18;
                // Maps (along, outward, height) to the world by quarter turns. These are pure
                // rotations with no mirroring, so the quads wind the same way on all four sides.
                const auto p = [&](float a, float r, float h) {
                    switch (lado) {
                    case 0: return C3DPoint(a, r, h);
                    case 1: return C3DPoint(r, -a, h);
                    case 2: return C3DPoint(-a, -r, h);
                    default: return C3DPoint(-r, a, h);
                    }
                };
                // The tread lies at the top of its riser and ends where the next riser starts.
                // Step 19 of an even side ends at distance 70, height 12. Steps 0, 3, 6 and so on
                // to 18 wear the public's texture.
                quad(p(a0, d, z + 0.6f), p(a1, d, z + 0.6f), p(a1, d + 1, z + 0.6f), p(a0, d + 1, z + 0.6f),
                     escalon % 3 ? grada : publico);
                quad(p(a0, d, z), p(a1, d, z), p(a1, d, z + 0.6f), p(a0, d, z + 0.6f), grada);
            }
}

// A figure of 716 triangles: a tube of 36 rings of 10 around, 1.8 m tall,
// closed by a fan at each end.
void FiguraEscenaPrueba(CGFX3DMallaElastica& malla)
{
    std::vector<SVerticePiel> v;
    std::vector<uint32_t> ind;
    const int anillos = 36, lados = 10;
    for (int a = 0; a < anillos; ++a)
        for (int l = 0; l < lados; ++l) {
            // The radius waves between 0.1 and 0.3 with height and never reaches zero, so no ring
            // collapses.
            const float ang = l * 6.2831853f / lados, r = 0.2f + 0.1f * std::sin(a * 0.3f);
            SVerticePiel p;
            // Dividing by anillos - 1 puts the last ring at exactly 1.8, where the top cap's
            // centre is placed.
            p.vPos = C3DPoint(r * std::cos(ang), r * std::sin(ang), a * 1.8f / (anillos - 1));
            p.vNormal = C3DPoint(std::cos(ang), std::sin(ang), 0);
            p.u = static_cast<float>(l) / lados;
            p.v = static_cast<float>(a) / anillos;
            v.push_back(p);
        }
    for (int a = 0; a + 1 < anillos; ++a)
        for (int l = 0; l < lados; ++l) {
            // The modulo closes the tube: with a = 0 and l = 9 the corners are 9, 0, 19 and 10.
            // The order i0, i1, i3 runs counter-clockwise seen from outside.
            const uint32_t i0 = a * lados + l, i1 = a * lados + (l + 1) % lados, i2 = i0 + lados, i3 = i1 + lados;
            ind.insert(ind.end(), {i0, i1, i3, i0, i3, i2});
        }
    // The end caps, their faces turned out (down and up).
    const uint32_t abajo = static_cast<uint32_t>(v.size()), arriba = abajo + 1, ultimo = (anillos - 1) * lados;
    // The caps add only their centres, 360 and 361, and reuse the rim vertices of the first and
    // last rings, which keep their sideways normals.
    SVerticePiel centro;
    centro.vPos = C3DPoint(0, 0, 0);
    centro.vNormal = C3DPoint(0, 0, -1);
    centro.u = centro.v = 0.5f;
    v.push_back(centro);
    centro.vPos = C3DPoint(0, 0, 1.8f);
    centro.vNormal = C3DPoint(0, 0, 1);
    v.push_back(centro);
    for (uint32_t l = 0; l < lados; ++l) {
        const uint32_t siguiente = (l + 1) % lados;
        ind.insert(ind.end(), {abajo, siguiente, l, arriba, ultimo + l, ultimo + siguiente});
    }
    // One submodel spans all the triangles: 700 on the side and 20 in the caps. The constructor
    // sets the texture through this same name.
    SSubmodelo sub;
    std::snprintf(sub.szNombre, sizeof sub.szNombre, "cuerpo");
    sub.nNum = static_cast<uint32_t>(ind.size() / 3);
    malla.CreateDesdeDatos(v.data(), static_cast<int>(v.size()), ind.data(), static_cast<int>(ind.size() / 3), &sub, 1,
                           C3DPoint());
}

// A goal's net: a grid of 24 x 10 quads (480 triangles) over the goal mouth.
void RedEscenaPrueba(CGFX3DModelo& m)
{
    std::vector<C3DPoint> p;
    std::vector<uint32_t> ind;
    // 25 x 11 points, because 24 x 10 cells need one more each way. The sheet leans: y goes from
    // 1.0 at the ground to 1.5 at the top.
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 24; ++i)
            p.emplace_back(-3.66f + i * 7.32f / 24, 1.0f + 0.5f * j / 10, 2.44f * j / 10);
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 24; ++i) {
            // A row holds 25 points, so a + 25 is the point directly above a.
            const uint32_t a = j * 25 + i;
            ind.insert(ind.end(), {a, a + 1, a + 26, a, a + 26, a + 25});
        }
    m.CreateDesdeDatos(1, static_cast<int>(p.size()), p.data(), ind.data(), static_cast<int>(ind.size() / 3));
}

// Paints a chequer of 8-texel squares. With agujeros, texels off the lines x % 8 == 0 and y % 8 ==
// 0 get zero alpha, leaving a mesh of one-texel threads: 49 of every 64 texels are holes.
void LlenaEscenaPrueba(CGFX3DTexture& t, uint32_t a, uint32_t b, bool agujeros)
{
    t.Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t.SetPixel(x, y, agujeros && (x % 8 && y % 8) ? 0x00FFFFFFu : (((x / 8 + y / 8) % 2) ? a : b));
}
}  // namespace

CEscenaPrueba3D::CEscenaPrueba3D()
{
    LlenaEscenaPrueba(m_Cesped, 0xFF2E8B3Cu, 0xFF36A047u, false);
    LlenaEscenaPrueba(m_Grada, 0xFF808080u, 0xFF707070u, false);
    LlenaEscenaPrueba(m_Publico, 0xFFC03030u, 0xFF3030C0u, false);
    LlenaEscenaPrueba(m_Camiseta, 0xFFFFFFFFu, 0xFFD02020u, false);
    LlenaEscenaPrueba(m_Red, 0xFFFFFFFFu, 0xFFFFFFFFu, true);
    LlenaEscenaPrueba(m_Balon, 0xFFFFFFFFu, 0xFF000000u, false);
    EstadioEscenaPrueba(m_Estadio);
    m_Estadio.CambiarTextura("cesped", &m_Cesped);
    m_Estadio.CambiarTextura("grada", &m_Grada);
    m_Estadio.CambiarTextura("publico", &m_Publico);
    // Sized in one go, and figure 0 is filled before the loop, since the other 24 are created from
    // it.
    m_aFiguras = std::vector<CGFX3DMallaElastica>(25);
    FiguraEscenaPrueba(m_aFiguras[0]);
    for (std::size_t i = 1; i < m_aFiguras.size(); ++i)
        m_aFiguras[i].Create(m_aFiguras[0]);
    for (std::size_t i = 0; i < m_aFiguras.size(); ++i) {
        m_aFiguras[i].PonTexturaSubmodelo("cuerpo", &m_Camiseta);
        // Figures step along x from -40 to 39.2 while y cycles through seven rows 6.8 apart.
        // Figure 8 stands at x = -13.6, y = -13.2.
        m_aFiguras[i].Posicion(C3DPoint(-40 + 3.3f * i, -20 + 1.7f * static_cast<float>(i % 7) * 4, 0));
        m_aFiguras[i].Deforma();
    }
    RedEscenaPrueba(m_Red1);
    RedEscenaPrueba(m_Red2);
    m_Red1.SetPosition(C3DPoint(-52.5f, 0, 0));
    m_Red1.SetDirection(0, 0, 1.5708f);
    m_Red2.SetPosition(C3DPoint(52.5f, 0, 0));
    m_Red2.SetDirection(0, 0, -1.5708f);
    {
        std::vector<C3DPoint> p;
        std::vector<uint32_t> ind;
        // Seven rings from pole to pole, eight points each; the first and last shrink to a point,
        // so one triangle of each quad touching a pole has practically no area.
        for (int a = 0; a <= 6; ++a)
            for (int l = 0; l < 8; ++l) {
                const float t = a * 3.14159f / 6, f = l * 6.28318f / 8;
                p.emplace_back(0.11f * std::sin(t) * std::cos(f), 0.11f * std::sin(t) * std::sin(f), 0.11f * std::cos(t));
            }
        for (int a = 0; a < 6; ++a)
            for (int l = 0; l < 8; ++l) {
                const uint32_t i0 = a * 8 + l, i1 = a * 8 + (l + 1) % 8;
                ind.insert(ind.end(), {i0, i1, i1 + 8, i0, i1 + 8, i0 + 8});
            }
        m_Bola.CreateDesdeDatos(1, static_cast<int>(p.size()), p.data(), ind.data(), static_cast<int>(ind.size() / 3));
        // The height equals the radius, so the ball rests on the pitch.
        m_Bola.SetPosition(C3DPoint(3, 2, 0.11f));
    }
}

void CEscenaPrueba3D::Prepara(CGFX3DDevice& d, int filtro) const
{
    // A reference, so the assignments below change the device's own state. Dibuja sets neither
    // these values nor the light or filter.
    SEstados3D& e = d.Estados();
    e.fCampo = 0.6f;
    e.bIluminacion = true;
    d.SetLuz(0, C3DPoint(0.3f, 0.4f, -1), SColor3D{0.8f, 0.8f, 0.8f});
    d.SetFiltro(filtro);
}

// Draws one frame that depends on paso alone for its view: the eye swings 20 to either side,
// reaching the far right near paso 157 and repeating about every 628.
void CEscenaPrueba3D::Dibuja(CGFX3DDevice& d, int paso)
{
    d.SetView(C3DPoint(std::sin(paso * 0.01f) * 20, -75, 25), C3DPoint(0, 0, 0));
    d.Clear(0xFF6080C0u);
    d.DrawMapa(m_Estadio);
    d.AdelantaDibujo();
    // The figures and the ball are closed: their far sides are never seen.
    d.SetEstado(kEstCaras, true);
    for (auto& f : m_aFiguras)
        d.DrawMalla(f);
    d.DrawModelo(m_Bola, &m_Balon);
    d.SetEstado(kEstCaras, false);
    // The nets come after the solid figures and ball, so that these show through the holes. Face
    // culling is already off, as a net is a single sheet seen from both sides.
    d.SetEstado(kEstTransparente, true);
    d.DrawModelo(m_Red1, &m_Red);
    d.DrawModelo(m_Red2, &m_Red);
    d.SetEstado(kEstTransparente, false);
    d.IniciaSombras();
    for (auto& f : m_aFiguras) {
        // Each shadow mesh is updated just before it is drawn, inside the Inicia/Termina pair.
        // This point is separate from the vector given to SetLuz, so changing one leaves the other
        // as it was.
        f.ModificaMallaSombra(C3DPoint(30, 40, 80), nullptr, 0.0f);
        d.DrawSombraMalla(f);
    }
    d.TerminaSombras();
    // The flat overlay goes last to lie over the scene, and the panel before its text so as not to
    // cover it.
    d.DrawRect(10, 10, 220, 30, 0xC0000000u);
    d.DrawText(20, 16, "REAL 2 - 1 ATLETICO  63:12", "helneb11", 0xFFFFFFFFu);
    d.DrawSprite(700, 10, 64, 64, &m_Camiseta);
}
