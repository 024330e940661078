// Meshes, gestures, rigid models and scene maps of the simulator data: figures, goals, balls, small models, stadium and grass.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "tools/simgen/catalogo.h"
#include "tools/simgen/simgen.h"

namespace {

constexpr float kPiModelos = 3.14159265f;

// ---- skinned meshes ---------------------------------------------------------------------

struct CMallaModelos {
    std::vector<SVerticePiel> aV;
    std::vector<uint32_t> aT;
    std::vector<SSubmodelo> aS;
    // The figure seen from afar: its triangles over the same vertices (the tubes of eight sides or
    // more with half as many) and each submodel's range in them.
    std::vector<uint32_t> aTLejos;
    std::vector<SSubmodelo> aSLejos;

    void AbreSubmodelo(const char* nombre)
    {
        SSubmodelo s;
        std::snprintf(s.szNombre, sizeof s.szNombre, "%s", nombre);
        s.nPrimero = static_cast<uint32_t>(aT.size() / 3);
        aS.push_back(s);
        s.nPrimero = static_cast<uint32_t>(aTLejos.size() / 3);
        aSLejos.push_back(s);
    }
    void CierraSubmodelo()
    {
        aS.back().nNum = static_cast<uint32_t>(aT.size() / 3) - aS.back().nPrimero;
        aSLejos.back().nNum = static_cast<uint32_t>(aTLejos.size() / 3) - aSLejos.back().nPrimero;
    }

    // A tube of `lados` sides from a to b (rest positions), radius ra at a and rb at b, following bone h0
    // (and blending into h1 at the far end), texture rectangle u0..u1, v0..v1.
    void Tubo(const C3DPoint& a, const C3DPoint& b, float ra, float rb, int lados, int h0, int h1, float u0, float u1,
              float v0, float v1, bool tapas = true)
    {
        const C3DPoint eje = (b - a).Normalizado();
        C3DPoint x = std::fabs(eje.z) < 0.9f ? C3DPoint(0, 0, 1) : C3DPoint(1, 0, 0);
        C3DPoint p1(eje.y * x.z - eje.z * x.y, eje.z * x.x - eje.x * x.z, eje.x * x.y - eje.y * x.x);
        p1 = p1.Normalizado();
        const C3DPoint p2(eje.y * p1.z - eje.z * p1.y, eje.z * p1.x - eje.x * p1.z, eje.x * p1.y - eje.y * p1.x);
        const uint32_t base = static_cast<uint32_t>(aV.size());
        for (int anillo = 0; anillo < 2; ++anillo)
            for (int i = 0; i <= lados; ++i) {
                // The seam's second column stands where the first does (only its u differs).
                const float ang = 2.0f * kPiModelos * static_cast<float>(i % lados) / static_cast<float>(lados);
                const C3DPoint n = p1 * std::cos(ang) + p2 * std::sin(ang);
                SVerticePiel v;
                v.vPos = (anillo ? b : a) + n * (anillo ? rb : ra);
                v.vNormal = n;
                v.u = u0 + (u1 - u0) * static_cast<float>(i) / static_cast<float>(lados);
                v.v = anillo ? v1 : v0;
                v.nHueso[0] = static_cast<uint8_t>(h0);
                v.nHueso[1] = static_cast<uint8_t>(h1);
                v.fPeso = anillo ? 0.7f : 1.0f;
                aV.push_back(v);
            }
        const uint32_t fila = static_cast<uint32_t>(lados + 1);
        for (int i = 0; i < lados; ++i) {
            const uint32_t k = base + static_cast<uint32_t>(i);
            aT.insert(aT.end(), {k, k + fila, k + 1, k + 1, k + fila, k + fila + 1});
        }
        // The caps turn the way the sides do (the far one the other way round from the near one),
        // so that the tube closes: a renderer may leave out the faces turned away from the eye.
        if (tapas)
            for (int extremo = 0; extremo < 2; ++extremo)
                for (int i = 1; i + 1 < lados; ++i) {
                    const uint32_t k0 = base + fila * static_cast<uint32_t>(extremo);
                    const uint32_t b1 = k0 + static_cast<uint32_t>(extremo ? i + 1 : i);
                    const uint32_t b2 = k0 + static_cast<uint32_t>(extremo ? i : i + 1);
                    aT.insert(aT.end(), {k0, b1, b2});
                }
        // From afar: every other column (the seam's second column closing the turn), the caps over
        // the same corners.
        const int paso = lados >= 8 && lados % 2 == 0 ? 2 : 1;
        for (int i = 0; i < lados; i += paso) {
            const uint32_t k = base + static_cast<uint32_t>(i), p = static_cast<uint32_t>(paso);
            aTLejos.insert(aTLejos.end(), {k, k + fila, k + p, k + p, k + fila, k + fila + p});
        }
        if (tapas)
            for (int extremo = 0; extremo < 2; ++extremo)
                for (int i = paso; i + paso < lados; i += paso) {
                    const uint32_t k0 = base + fila * static_cast<uint32_t>(extremo);
                    const uint32_t b1 = k0 + static_cast<uint32_t>(extremo ? i + paso : i);
                    const uint32_t b2 = k0 + static_cast<uint32_t>(extremo ? i : i + paso);
                    aTLejos.insert(aTLejos.end(), {k0, b1, b2});
                }
    }
};

// Rest positions of the reference skeleton's bones.
std::vector<C3DPoint> PosicionesReposoModelos()
{
    SHuesoDef h[CEsqHum::kNumHuesos];
    CEsqHum::HuesosReferencia(h);
    std::vector<C3DPoint> p(CEsqHum::kNumHuesos);
    p[0] = C3DPoint(0, 0, CEsqHum::kAlturaPelvis);
    for (int i = 1; i < CEsqHum::kNumHuesos; ++i)
        p[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(h[i].nPadre)] + h[i].vOffset;
    return p;
}

// Vertices of the head piece (bone 5 only); the gestures move these.
constexpr int kLadosCabezaModelos = 12;

// The figure's mesh: skin (a player's forearms and hands, the neck), clothes (shirt, shorts, socks and
// boots on the 256 x 256 kit picture; a goalkeeper's long sleeves and gloves too), the back (a panel on
// the back: the 128 x 64 back texture) and the head (bone 5 only, the gesture piece).
//
// The kit picture is laid out as the team editor's templates are: the shirt's front (0, 0)-(157, 102)
// and back (157, 0)-(256, 102) with its sleeves at (0, 174)-(95, 256), the shorts' waist at
// (54, 102)-(202, 174) and their legs either side of it, the socks at (95, 174)-(177, 256), each piece
// trimmed along its top rows. The boot drawn on the shirt as worn takes (166, 174)-(198, 190).
// Every piece is read half a pixel inside its region, so that the filtering never reaches the next.
void MallaFiguraModelos(CMallaModelos& m, bool portero)
{
    const std::vector<C3DPoint> p = PosicionesReposoModelos();
    const float grosor = portero ? 1.1f : 1.0f;
    const auto px = [](float pixel) { return pixel / 256.0f; };
    m.AbreSubmodelo("Ropa");
    // The shirt round the torso, from the waist to the collar (the front's trim): a tube's first
    // column faces back (+y), so the front's middle (column 78.5) comes half a turn on and the turn
    // closes over the back's middle (206.5), read across the picture's right edge.
    const float uFrente = px(78.5f) - 0.5f, uFin = uFrente + 1.0f;
    m.Tubo(p[0], p[1], 16 * grosor, 15 * grosor, 12, 0, 1, uFrente, uFin, px(101.5f), px(76.0f));
    m.Tubo(p[1], p[2], 15 * grosor, 16 * grosor, 12, 1, 2, uFrente, uFin, px(76.0f), px(42.0f));
    m.Tubo(p[2], p[3], 16 * grosor, 18 * grosor, 12, 2, 3, uFrente, uFin, px(42.0f), px(6.0f));
    m.Tubo(p[3], p[4], 18 * grosor, 8, 12, 3, 4, uFrente, uFin, px(6.0f), px(0.5f));
    // The shorts' waist, on the pelvis: from below the hip joints up to the shirt (the waistband at
    // the top), so that the body closes between the shirt and the thighs (they start 6 cm under
    // the pelvis); the legs of the shorts from the hip to the knee, their hem at the knee.
    m.Tubo(p[0] + C3DPoint(0, 0, -12), p[0], 17 * grosor, 16 * grosor, 12, 0, 0, px(54.5f), px(201.5f), px(140.0f),
           px(102.5f));
    m.Tubo(p[14], p[15], 9, 7, 10, 14, 15, px(0.5f), px(53.5f), px(173.5f), px(102.5f));
    m.Tubo(p[18], p[19], 9, 7, 10, 18, 19, px(202.5f), px(255.5f), px(173.5f), px(102.5f));
    // The socks from under the knee (their top) to the ankle, the left and the right half of their
    // region, clear of the boot's corner.
    m.Tubo(p[15], p[17], 6, 5, 10, 15, 17, px(95.5f), px(130.0f), px(174.5f), px(255.5f));
    m.Tubo(p[19], p[21], 6, 5, 10, 19, 21, px(131.0f), px(165.5f), px(174.5f), px(255.5f));
    // The sleeves from the shoulder, their hem at the elbow (a goalkeeper's at the wrist, his gloves
    // in the sleeves' trim).
    const float codo = portero ? px(215.0f) : px(174.5f);
    m.Tubo(p[7], p[8], 6, 5, 8, 7, 8, px(0.5f), px(47.0f), px(255.5f), codo);
    m.Tubo(p[11], p[12], 6, 5, 8, 11, 12, px(48.0f), px(94.5f), px(255.5f), codo);
    // The boots.
    constexpr float u0 = 168.0f / 256.0f, u1 = 196.0f / 256.0f, v0 = 176.0f / 256.0f, v1 = 188.0f / 256.0f;
    m.Tubo(p[17], p[16], 5, 4, 6, 17, 16, u0, u1, v0, v1);
    m.Tubo(p[21], p[20], 5, 4, 6, 21, 20, u0, u1, v0, v1);
    if (portero) {
        // The goalkeeper's long sleeves and his gloves (wider than bare hands).
        m.Tubo(p[8], p[9], 5.5f, 4.5f, 8, 8, 9, px(0.5f), px(47.0f), codo, px(179.0f));
        m.Tubo(p[12], p[13], 5.5f, 4.5f, 8, 12, 13, px(48.0f), px(94.5f), codo, px(179.0f));
        m.Tubo(p[9], p[9] + C3DPoint(0, 0, -11), 5.5f, 4.5f, 6, 9, 9, px(0.5f), px(47.0f), px(174.5f), px(178.5f));
        m.Tubo(p[13], p[13] + C3DPoint(0, 0, -11), 5.5f, 4.5f, 6, 13, 13, px(48.0f), px(94.5f), px(174.5f),
               px(178.5f));
    }
    m.CierraSubmodelo();
    m.AbreSubmodelo("Piel ");
    if (!portero) {
        m.Tubo(p[8], p[9], 5, 4, 8, 8, 9, 0.0f, 1.0f, 0.0f, 0.5f);
        m.Tubo(p[12], p[13], 5, 4, 8, 12, 13, 0.0f, 1.0f, 0.0f, 0.5f);
        m.Tubo(p[9], p[9] + C3DPoint(0, 0, -10), 4, 3, 6, 9, 9, 0.0f, 1.0f, 0.5f, 1.0f);
        m.Tubo(p[13], p[13] + C3DPoint(0, 0, -10), 4, 3, 6, 13, 13, 0.0f, 1.0f, 0.5f, 1.0f);
    }
    m.Tubo(p[4], p[5], 6, 6, 8, 4, 5, 0.0f, 1.0f, 0.0f, 1.0f);
    m.CierraSubmodelo();
    m.AbreSubmodelo("Dorsal");
    {
        // A panel 30 x 34 cm on the back (+y side), the back texture, read from behind: the
        // picture's left edge on the figure's right side (-x), so that the name reads the right way.
        const uint32_t b = static_cast<uint32_t>(m.aV.size());
        const float y = 17.5f * grosor;
        const C3DPoint esq[4] = {C3DPoint(-15, y, p[3].z + 2), C3DPoint(15, y, p[3].z + 2), C3DPoint(15, y, p[1].z),
                                 C3DPoint(-15, y, p[1].z)};
        // The back picture's first 97 columns are the shirt's back (the team editor cuts them from it).
        const float d = 97.0f / 128.0f;
        const float uv[4][2] = {{d, 0}, {0, 0}, {0, 1}, {d, 1}};
        for (int i = 0; i < 4; ++i) {
            SVerticePiel v;
            v.vPos = esq[i];
            v.vNormal = C3DPoint(0, 1, 0);
            v.u = uv[i][0];
            v.v = uv[i][1];
            v.nHueso[0] = v.nHueso[1] = 2;
            m.aV.push_back(v);
        }
        // Both of its faces, the inner one wound the other way: the mesh stays closed.
        m.aT.insert(m.aT.end(), {b, b + 2, b + 1, b, b + 3, b + 2, b, b + 1, b + 2, b, b + 2, b + 3});
        m.aTLejos.insert(m.aTLejos.end(), {b, b + 2, b + 1, b, b + 3, b + 2, b, b + 1, b + 2, b, b + 2, b + 3});
    }
    m.CierraSubmodelo();
    m.AbreSubmodelo("Cabeza");
    // A rounded head in three rings, the face picture wrapped from the chin (its bottom row) up to
    // the crown (its top row), the face at its middle column, which looks forward (-y).
    m.Tubo(p[5], p[5] + C3DPoint(0, 0, 7), 7.5f, 9.5f, kLadosCabezaModelos, 5, 5, 0.0f, 1.0f, 1.0f, 0.68f);
    m.Tubo(p[5] + C3DPoint(0, 0, 7), p[5] + C3DPoint(0, 0, 15), 9.5f, 9.8f, kLadosCabezaModelos, 5, 5, 0.0f, 1.0f,
           0.68f, 0.3f);
    m.Tubo(p[5] + C3DPoint(0, 0, 15), p[5] + C3DPoint(0, 0, 22), 9.8f, 5.0f, kLadosCabezaModelos, 5, 5, 0.0f, 1.0f,
           0.3f, 0.0f);
    m.CierraSubmodelo();
}

// Head vertices in mesh order (those following bone 5 only), for the gestures.
int VerticesCabezaModelos(const CMallaModelos& m)
{
    int n = 0;
    for (const SVerticePiel& v : m.aV)
        if (v.nHueso[0] == 5 && v.nHueso[1] == 5)
            ++n;
    return n;
}

// ---- rigid models and maps --------------------------------------------------------------

struct CRigidoModelos {
    std::vector<C3DPoint> aP;
    std::vector<uint32_t> aT;
    std::vector<float> aUV;  // texture coordinates, 2 a point, kept when every point has them

    void Caja(const C3DPoint& a, const C3DPoint& b)
    {
        const uint32_t k = static_cast<uint32_t>(aP.size());
        for (int i = 0; i < 8; ++i)
            aP.push_back(C3DPoint(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z));
        static const uint32_t kCarasModelos[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        for (uint32_t i : kCarasModelos)
            aT.push_back(k + i);
    }
    // A flat grid of nx x ny cells spanning the rectangle a (corner), ua and va (edges).
    void Rejilla(const C3DPoint& a, const C3DPoint& ua, const C3DPoint& va, int nx, int ny)
    {
        const uint32_t k = static_cast<uint32_t>(aP.size());
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                aP.push_back(a + ua * (static_cast<float>(i) / nx) + va * (static_cast<float>(j) / ny));
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const uint32_t c = k + static_cast<uint32_t>(j * (nx + 1) + i);
                const uint32_t f = static_cast<uint32_t>(nx + 1);
                aT.insert(aT.end(), {c, c + 1, c + f, c + 1, c + f + 1, c + f});
            }
    }
    // A sphere of `anillos` x `lados`, its picture wrapped round it: u the longitude (0 to 1 from
    // +x towards +y; the seam's column is doubled, so that the picture closes), v the colatitude
    // (0 at the top, 1 at the bottom).
    void Esfera(float r, int anillos, int lados)
    {
        const uint32_t k = static_cast<uint32_t>(aP.size());
        const int columnas = lados + 1;
        for (int j = 0; j <= anillos; ++j) {
            const float t = kPiModelos * static_cast<float>(j) / anillos;
            for (int i = 0; i < columnas; ++i) {
                const float a = 2.0f * kPiModelos * static_cast<float>(i % lados) / lados;
                aP.push_back(C3DPoint(r * std::sin(t) * std::cos(a), r * std::sin(t) * std::sin(a), r * std::cos(t)));
                aUV.insert(aUV.end(), {static_cast<float>(i) / lados, static_cast<float>(j) / anillos});
            }
        }
        for (int j = 0; j < anillos; ++j)
            for (int i = 0; i < lados; ++i) {
                const uint32_t a = k + static_cast<uint32_t>(j * columnas + i);
                const uint32_t b = a + 1;
                const uint32_t c = a + static_cast<uint32_t>(columnas), d = b + static_cast<uint32_t>(columnas);
                aT.insert(aT.end(), {a, c, b, b, c, d});
            }
    }
    bool Guarda(const char* ruta, const char* textura, CResumenSimgen& res) const
    {
        CGFX3DModelo m;
        if (!m.CreateDesdeDatos(1, static_cast<int>(aP.size()), aP.data(), aT.data(), static_cast<int>(aT.size() / 3)))
            return false;
        if (textura)
            m.PonNombreTextura(textura);
        if (aUV.size() == 2 * aP.size())
            m.PonUV(aUV);
        CEscritorL3D w(kL3DModelo);
        m.Guardar(w);
        return EscribeFicheroSimgen(ruta, w.Datos(), res);
    }
};

// A scene map being built: quads with a texture each.
struct CMapaModelos {
    Bsp_Map m;
    CMapaModelos() { m.Nuevo(); }
    void Quad(const C3DPoint& a, const C3DPoint& b, const C3DPoint& c, const C3DPoint& d, const char* textura,
              uint32_t flags = 0, float us = 1.0f, float vs = 1.0f)
    {
        const C3DPoint p[4] = {a, b, c, d};
        const float uv[8] = {0, 0, us, 0, us, vs, 0, vs};
        m.AnyadePoligono(p, uv, 4, m.AnyadeTextura(textura), flags);
    }
    // A stand: rows of steps between x0 and x1 rising from distance y0 to y1 from the pitch's middle
    // line (metres), from `base` up to `alto`, each step's riser and tread carrying the crowd
    // texture, solid to the ball; a step is about 1.2 m high. Behind the top row its back wall stands
    // from the ground, closing the stand to a camera behind it. A tier behind another starts at the
    // top of the one in front (its `base`), so that the rows go on rising as one stand: each tier's
    // rows rising from the ground, and a wall 2 m higher leaning away on top of each, hid the
    // tiers behind the first, and from the far side of the ground a stand read as its grey walls.
    // The hoardings (`vallas`, none when null) stand in front of a stand that starts on the ground:
    // 1 m high, boards about 4 m long side by side, each showing one cell of the hoarding texture
    // (the board sold there), and the stand's first row starts on their top edge, so that the two
    // never share a surface.
    void Grada(float x0, float x1, float y0, float y1, float alto, const char* publico, const char* exterior, bool giraXY,
               float base = 0.5f, const char* vallas = "vallas01.gif")
    {
        auto P = [&](float x, float y, float z) { return giraXY ? C3DPoint(y, x, z) : C3DPoint(x, y, z); };
        const bool conVallas = base <= 1.0f && vallas;
        if (conVallas)
            base = 1.0f;
        const int filas = std::max(2, static_cast<int>((alto - base) / 1.2f));
        const float repeticion = std::max(1.0f, (x1 - x0) / 8.0f);
        for (int k = 0; k < filas; ++k) {
            const float z0 = base + (alto - base) * static_cast<float>(k) / static_cast<float>(filas);
            const float z1 = base + (alto - base) * static_cast<float>(k + 1) / static_cast<float>(filas);
            const float ya = y0 + (y1 - y0) * static_cast<float>(k) / static_cast<float>(filas);
            const float yb = y0 + (y1 - y0) * static_cast<float>(k + 1) / static_cast<float>(filas);
            Quad(P(x0, ya, z0), P(x1, ya, z0), P(x1, ya, z1), P(x0, ya, z1), publico, Bsp_Map::kSolido, repeticion, 1);
            Quad(P(x0, ya, z1), P(x1, ya, z1), P(x1, yb, z1), P(x0, yb, z1), publico, Bsp_Map::kSolido, repeticion,
                 0.25f);
        }
        // The back wall is seen from behind the stand only (from the pitch's side the rows hide
        // it): its corners turn counter-clockwise seen from there.
        C3DPoint pared[4] = {P(x0, y1, 0.0f), P(x1, y1, 0.0f), P(x1, y1, alto), P(x0, y1, alto)};
        float uv[8] = {0.0f, 0.0f, repeticion, 0.0f, repeticion, alto / 4.0f, 0.0f, alto / 4.0f};
        if ((pared[1] - pared[0]).Cross(pared[2] - pared[0]).Dot(P(0.0f, y1 - y0, 0.0f)) < 0.0f) {
            std::swap(pared[1], pared[3]);
            std::swap(uv[2], uv[6]);
            std::swap(uv[3], uv[7]);
        }
        m.AnyadePoligono(pared, uv, 4, m.AnyadeTextura(exterior), Bsp_Map::kUnaCara);
        if (conVallas) {
            const int tableros = std::max(1, static_cast<int>((x1 - x0) / 4.0f + 0.5f));
            const int textura = m.AnyadeTextura(vallas);
            for (int k = 0; k < tableros; ++k) {
                const float xa = x0 + (x1 - x0) * static_cast<float>(k) / static_cast<float>(tableros);
                const float xb = x0 + (x1 - x0) * static_cast<float>(k + 1) / static_cast<float>(tableros);
                // Cell j of the texture: 128 x 31 pixels at ((j mod 2) x 128, (j / 2) x 31) of 256 x 256.
                const int j = k % 16;
                const float u0 = static_cast<float>(j % 2) * 0.5f, u1 = u0 + 0.5f;
                const float v0 = static_cast<float>(j / 2) * 31.0f / 256.0f, v1 = v0 + 31.0f / 256.0f;
                const C3DPoint q[4] = {P(xa, y0, 1.0f), P(xb, y0, 1.0f), P(xb, y0, 0.0f), P(xa, y0, 0.0f)};
                const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
                m.AnyadePoligono(q, uv, 4, textura, Bsp_Map::kSolido);
            }
        }
    }
    bool Guarda(const char* ruta, CResumenSimgen& res) const
    {
        CEscritorL3D w(kL3DMapa);
        m.Guardar(w);
        return EscribeFicheroSimgen(ruta, w.Datos(), res);
    }
};

bool GestosModelos(int verticesCabeza, uint32_t semilla, CResumenSimgen& res)
{
    CGFX3DAnimacionPieza pieza;
    for (int g = 0; g < 5; ++g) {
        const int frames = g == 3 ? 30 : 20;
        std::vector<C3DPoint> off(static_cast<std::size_t>(frames) * verticesCabeza);
        for (int f = 0; f < frames; ++f) {
            const float t = std::sin(kPiModelos * static_cast<float>(f) / static_cast<float>(frames - 1));
            for (int v = 0; v < verticesCabeza; ++v) {
                // The lower ring of the face (the mouth and jaw) moves; how depends on the gesture.
                const bool cara = v < kLadosCabezaModelos + 1;
                const float k = cara ? t * (g == 4 ? 2.5f : g == 2 ? 1.2f : g == 3 ? 0.0f : 0.8f) : 0.0f;
                const float lado = ((v + static_cast<int>(semilla)) % 2) ? 0.4f : -0.4f;
                off[static_cast<std::size_t>(f) * verticesCabeza + v] =
                    C3DPoint(lado * k * (g == 0 ? 1.0f : 0.3f), -0.3f * k, -k);
            }
        }
        pieza.AnyadeAnimacionDesdeDatos(1, frames, verticesCabeza, off.data());
        CEscritorL3D w(kL3DGestos);
        if (!pieza.GuardaGesto(g, w))
            return false;
        if (!EscribeFicheroSimgen(g_aCatalogoGestos[g].szFichero, w.Datos(), res))
            return false;
    }
    return true;
}

bool FigurasModelos(uint32_t semilla, CResumenSimgen& res)
{
    int cabeza = 0;
    for (int portero = 0; portero < 2; ++portero) {
        CGFX3DMallaElastica malla;
        cabeza = MallaFiguraSimgen(portero != 0, malla);
        if (cabeza < 0)
            return false;
        CEscritorL3D w(kL3DMalla);
        malla.Guardar(w);
        if (!EscribeFicheroSimgen(portero ? "simuldat\\portero.mpp" : "simuldat\\jugador.mpp", w.Datos(), res))
            return false;
    }
    if (!GestosModelos(cabeza, semilla, res))
        return false;
    // The shot trail: a chain of 8 bones along -y and a ribbon mesh on it.
    SHuesoDef h[8];
    for (int i = 0; i < 8; ++i) {
        h[i].nPadre = i - 1;
        h[i].vOffset = i ? C3DPoint(0, -50, 0) : C3DPoint();
        std::snprintf(h[i].szNombre, sizeof h[i].szNombre, "rabo%d", i);
    }
    CEsqueleto rabo;
    rabo.CreateDesdeHuesos(h, 8, 30, 500, 6);
    {
        CEscritorL3D w(kL3DEsqueleto);
        rabo.Guardar(w);
        if (!EscribeFicheroSimgen("Simuldat\\Esqbiped_Rabo.fsq", w.Datos(), res))
            return false;
    }
    CMallaModelos cinta;
    cinta.AbreSubmodelo("TEXFLECHA");
    for (int i = 0; i < 8; ++i)
        for (int lado = 0; lado < 2; ++lado) {
            SVerticePiel v;
            v.vPos = C3DPoint(lado ? 20.0f : -20.0f, -50.0f * i, 0.0f);
            v.u = static_cast<float>(lado);
            v.v = static_cast<float>(i) / 7.0f;
            v.nHueso[0] = v.nHueso[1] = static_cast<uint8_t>(i);
            cinta.aV.push_back(v);
        }
    for (uint32_t i = 0; i < 7; ++i)
        cinta.aT.insert(cinta.aT.end(), {2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 1, 2 * i + 2, 2 * i + 3});
    cinta.CierraSubmodelo();
    CGFX3DMallaElastica m;
    if (!m.CreateDesdeDatos(cinta.aV.data(), static_cast<int>(cinta.aV.size()), cinta.aT.data(),
                            static_cast<int>(cinta.aT.size() / 3), cinta.aS.data(), 1, C3DPoint()))
        return false;
    CEscritorL3D w(kL3DMalla);
    m.Guardar(w);
    return EscribeFicheroSimgen("simuldat\\flechatiro.mpp", w.Datos(), res);
}

// Goals for a 105 x 70 pitch (the loader scales them to other sizes): posts and four nets, goal at x = +52.5.
bool PorteriasModelos(CResumenSimgen& res)
{
    const float x = 52.5f, y = 3.66f, z = 2.44f, fondo = 2.0f, r = 0.06f;
    for (const char* carpeta : {"simuldat\\cespedes\\", "simuldat\\cespedesSW\\"}) {
        CRigidoModelos postes;
        postes.Caja(C3DPoint(x - r, -y - r, 0), C3DPoint(x + r, -y + r, z + r));
        postes.Caja(C3DPoint(x - r, y - r, 0), C3DPoint(x + r, y + r, z + r));
        postes.Caja(C3DPoint(x - r, -y - r, z - r), C3DPoint(x + r, y + r, z + r));
        CRigidoModelos atras, arriba, izq, der;
        atras.Rejilla(C3DPoint(x + fondo, -y, 0), C3DPoint(0, 2 * y, 0), C3DPoint(0, 0, z * 0.8f), 16, 6);
        arriba.Rejilla(C3DPoint(x, -y, z), C3DPoint(0, 2 * y, 0), C3DPoint(fondo, 0, -z * 0.2f), 16, 4);
        izq.Rejilla(C3DPoint(x, -y, 0), C3DPoint(fondo, 0, 0), C3DPoint(0, 0, z), 4, 6);
        der.Rejilla(C3DPoint(x, y, 0), C3DPoint(fondo, 0, 0), C3DPoint(0, 0, z), 4, 6);
        const std::string c = carpeta;
        if (!postes.Guarda((c + "Postes.o3d").c_str(), "postes.bmp", res) ||
            !atras.Guarda((c + "red_atras.o3d").c_str(), "Red4.gif", res) ||
            !arriba.Guarda((c + "red_arriba.o3d").c_str(), "Red4.gif", res) ||
            !izq.Guarda((c + "red_izquierda.o3d").c_str(), "Red4.gif", res) ||
            !der.Guarda((c + "red_derecha.o3d").c_str(), "Red4.gif", res))
            return false;
    }
    return true;
}

// The card the referee holds up (both colours share it), in centimetres in the frame it is drawn in:
// x the way he faces, y his left, z along his forearm, centred on the point he holds it at (past his
// hand). 8 wide, 11 high and 0.2 thick, its face turned from straight across (facing his left) by 45
// degrees towards his front: it faces 45 degrees off his facing line on his left, as a referee holds
// it up for the cameras, so that the offender in front of him and a camera at his side both see it.
constexpr float kGiroTarjetaModelos = -45.0f * kPiModelos / 180.0f;

CRigidoModelos TarjetaModelos()
{
    CRigidoModelos t;
    t.Caja(C3DPoint(-4, -0.1f, -5.5f), C3DPoint(4, 0.1f, 5.5f));
    const float c = std::cos(kGiroTarjetaModelos), s = std::sin(kGiroTarjetaModelos);
    for (C3DPoint& p : t.aP)
        p = C3DPoint(p.x * c - p.y * s, p.x * s + p.y * c, p.z);
    return t;
}

bool PequenosModelos(CResumenSimgen& res)
{
    // Balls at three levels of detail (radius 0.11 m; the loader scales them by 1.1 itself).
    static const int kDetalleBalon[3][2] = {{10, 16}, {6, 10}, {4, 6}};
    for (int n = 0; n < 3; ++n) {
        CRigidoModelos b;
        b.Esfera(0.1f, kDetalleBalon[n][0], kDetalleBalon[n][1]);
        if (!b.Guarda(("simuldat\\modelos\\balon" + std::to_string(n) + ".o3d").c_str(), "balon.bmp", res))
            return false;
    }
    const CRigidoModelos tarjeta = TarjetaModelos();
    CRigidoModelos banderin;
    banderin.Caja(C3DPoint(-0.02f, -0.02f, 0), C3DPoint(0.02f, 0.02f, 1.5f));
    banderin.Rejilla(C3DPoint(0, 0, 1.5f), C3DPoint(0.4f, 0, 0), C3DPoint(0, 0, -0.3f), 3, 2);
    CRigidoModelos bandera;  // the linesman's flag, cm in the hand
    bandera.Caja(C3DPoint(-1, -1, -5), C3DPoint(1, 1, 50));
    bandera.Rejilla(C3DPoint(0, 0, 50), C3DPoint(0, -35, 0), C3DPoint(0, 0, -25), 3, 2);
    CRigidoModelos sombra;
    sombra.Rejilla(C3DPoint(-0.5f, -0.5f, 0.01f), C3DPoint(1, 0, 0), C3DPoint(0, 1, 0), 1, 1);
    if (!tarjeta.Guarda("simuldat\\modelos\\tarjetaamarilla.o3d", "amarilla.bmp", res) ||
        !tarjeta.Guarda("simuldat\\modelos\\tarjetaRoja.o3d", "roja.bmp", res) ||
        !banderin.Guarda("simuldat\\modelos\\banderin.p3d", "banderin.bmp", res) ||
        !bandera.Guarda("simuldat\\modelos\\banderin.o3d", "banderin.bmp", res) ||
        !sombra.Guarda("simuldat\\Modelos\\ridisombra.p3d", "sombra.bmp", res))
        return false;
    // Cursors: a ring for the players, a disc for the passes, an arrow.
    for (const char* c : {"curjugamarillo", "curjugverde", "curjugazul", "curjugrojo", "curpasazul", "curpasrojo",
                          "flechaverde", "flechaamarilla", "flecharoja"}) {
        CRigidoModelos m;
        if (c[0] == 'f') {
            m.Rejilla(C3DPoint(-0.15f, 0, 0.02f), C3DPoint(0.3f, 0, 0), C3DPoint(0, -1.0f, 0), 1, 4);
        } else {
            const int lados = 16;
            for (int i = 0; i < lados; ++i) {
                const float a = 2 * kPiModelos * i / lados;
                m.aP.push_back(C3DPoint(0.5f * std::cos(a), 0.5f * std::sin(a), 0.02f));
                m.aP.push_back(C3DPoint(0.62f * std::cos(a), 0.62f * std::sin(a), 0.02f));
            }
            for (uint32_t i = 0; i < static_cast<uint32_t>(lados); ++i) {
                const uint32_t j = (i + 1) % lados;
                m.aT.insert(m.aT.end(), {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
            }
        }
        const std::string nombre = std::string(c) + ".o3d";
        if (!m.Guarda(("simuldat\\modelos\\cursores\\" + nombre).c_str(), (std::string(c) + ".bmp").c_str(), res) ||
            !m.Guarda(("simuldat\\cespedesSW\\" + nombre).c_str(), (std::string(c) + ".bmp").c_str(), res))
            return false;
    }
    // Ground marks and mud patches.
    for (const char* marca : {"marcas_suelo", "marcas_suelo_2", "marcas_suelo_3"}) {
        CRigidoModelos m;
        m.Rejilla(C3DPoint(-0.4f, -0.4f, 0.01f), C3DPoint(0.8f, 0, 0), C3DPoint(0, 0.8f, 0), 1, 1);
        if (!m.Guarda((std::string("simuldat\\modelos\\mancha\\") + marca + ".o3d").c_str(),
                      (std::string(marca) + "_alpha.gif").c_str(), res))
            return false;
    }
    for (int n = 1; n <= 5; ++n) {
        CRigidoModelos m;  // scaled by 100 by the loader: patches in hundredths of metres
        for (int k = 0; k < n * 2; ++k) {
            const float cx = -0.4f + 0.08f * k, cy = (k % 2 ? 0.1f : -0.12f);
            m.Rejilla(C3DPoint(cx, cy, 0.0001f), C3DPoint(0.06f, 0, 0), C3DPoint(0, 0.06f, 0), 1, 1);
        }
        if (!m.Guarda(("simuldat\\cespedes\\barro" + std::to_string(n) + ".p3d").c_str(), "barro1alfa.gif", res))
            return false;
    }
    return true;
}

// The pitch's grass: 105 x 70 with a margin, in strips of the pattern texture.
void CespedModelos(CMapaModelos& m, const char* textura)
{
    for (int i = 0; i < 12; ++i) {
        const float x0 = -60.0f + 10.0f * i, x1 = x0 + 10.0f;
        m.Quad(C3DPoint(x0, -42, 0), C3DPoint(x1, -42, 0), C3DPoint(x1, 42, 0), C3DPoint(x0, 42, 0), textura, 0, 2, 16);
    }
}

void LineasModelos(CMapaModelos& m)
{
    const float a = 0.06f, L = 52.5f, W = 35.0f, z = 0.01f;
    auto linea = [&](float x0, float y0, float x1, float y1) {
        m.Quad(C3DPoint(x0 - a, y0 - a, z), C3DPoint(x1 + a, y0 - a, z), C3DPoint(x1 + a, y1 + a, z),
               C3DPoint(x0 - a, y1 + a, z), "linea.bmp");
    };
    linea(-L, -W, L, -W);
    linea(-L, W, L, W);
    linea(-L, -W, -L, W);
    linea(L, -W, L, W);
    linea(0, -W, 0, W);
    for (float s : {-1.0f, 1.0f}) {
        linea(std::min(s * L, s * (L - 16.5f)), -20.16f, std::max(s * L, s * (L - 16.5f)), -20.16f);
        linea(std::min(s * L, s * (L - 16.5f)), 20.16f, std::max(s * L, s * (L - 16.5f)), 20.16f);
        linea(s * (L - 16.5f), -20.16f, s * (L - 16.5f), 20.16f);
    }
    for (int i = 0; i < 24; ++i) {
        const float a0 = 2 * kPiModelos * i / 24, a1 = 2 * kPiModelos * (i + 1) / 24;
        const C3DPoint p[4] = {C3DPoint(9.09f * std::cos(a0), 9.09f * std::sin(a0), z),
                               C3DPoint(9.09f * std::cos(a1), 9.09f * std::sin(a1), z),
                               C3DPoint(9.21f * std::cos(a1), 9.21f * std::sin(a1), z),
                               C3DPoint(9.21f * std::cos(a0), 9.21f * std::sin(a0), z)};
        m.m.AnyadePoligono(p, nullptr, 4, m.m.AnyadeTextura("linea.bmp"), 0);
    }
}

// The sky dome round the stadium: 16 sides, 300 m out at its foot 10 m under the ground, 200 m
// out at its top 150 m up.
constexpr int kLadosCieloModelos = 16;
constexpr float kPieCieloModelos = 300.0f, kBajoCieloModelos = -10.0f;
constexpr float kCimaCieloModelos = 200.0f, kAltoCieloModelos = 150.0f;

// The ground of the generic stadium: a flat ring 5 cm under the grass, out to where the sky dome
// (above; drawn below) passes through its level, each corner just inside one of the dome's edges:
// under and around the stands, at the ends and in the corners, so that no camera looks down into
// the empty background between the stands or past them, and the ground meets the sky all round.
// Paving slabs of 4 m; not solid (the ball never gets there). It stops a metre inside the grass's
// edges: under the pitch it would only be drawn for the grass to hide.
void ExplanadaModelos(CMapaModelos& m)
{
    constexpr int kLados = kLadosCieloModelos;
    constexpr float z = -0.05f,
                    r = kPieCieloModelos - (kPieCieloModelos - kCimaCieloModelos) * (z - kBajoCieloModelos) /
                                               (kAltoCieloModelos - kBajoCieloModelos) -
                        0.1f;
    std::vector<C3DPoint> borde;
    for (int i = 0; i < kLados; ++i) {
        const float a = 2 * kPiModelos * i / kLados;
        borde.push_back(C3DPoint(r * std::cos(a), r * std::sin(a), z));
    }
    // The slab less that rectangle: four convex parts, beyond each end and along each side.
    constexpr float kMedioLargoHueco = 59.0f, kMedioAnchoHueco = 41.0f;
    // The part of a convex polygon on the side of a line where a x + b y >= c.
    const auto corta = [](const std::vector<C3DPoint>& q, float a, float b, float c) {
        std::vector<C3DPoint> r;
        for (std::size_t i = 0; i < q.size(); ++i) {
            const C3DPoint& p0 = q[i];
            const C3DPoint& p1 = q[(i + 1) % q.size()];
            const float d0 = a * p0.x + b * p0.y - c, d1 = a * p1.x + b * p1.y - c;
            if (d0 >= 0.0f)
                r.push_back(p0);
            if ((d0 >= 0.0f) != (d1 >= 0.0f)) {
                const float t = d0 / (d0 - d1);
                r.push_back(C3DPoint(p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t, p0.z));
            }
        }
        return r;
    };
    const int textura = m.m.AnyadeTextura("explanada.gif");
    const float H = kMedioLargoHueco, V = kMedioAnchoHueco;
    const std::vector<C3DPoint> partes[4] = {corta(borde, 0, 1, V), corta(borde, 0, -1, V),
                                             corta(corta(corta(borde, 1, 0, H), 0, 1, -V), 0, -1, -V),
                                             corta(corta(corta(borde, -1, 0, H), 0, 1, -V), 0, -1, -V)};
    for (const std::vector<C3DPoint>& q : partes) {
        std::vector<float> uv;
        for (const C3DPoint& p : q)
            uv.insert(uv.end(), {p.x / 4.0f, p.y / 4.0f});
        m.m.AnyadePoligono(q.data(), uv.data(), static_cast<int>(q.size()), textura, 0);
    }
}

// The generic stadium: the outer ring (exterior) and the ground around the grass, with bench and
// light references, and the numbered stands. The stands of one tier close a ring round the pitch:
// the long stands from one end stand's front to the other's (|x| < 58), the end stands across the
// whole width between the long stands' fronts (|y| < 40), the corners beyond them; every one rises
// away from the pitch, the next tier 6 m further back.
bool EstadioModelos(CResumenSimgen& res)
{
    const std::string gen = "simuldat\\Estadios\\generico\\";
    for (const char* noche : {"", "noche"}) {
        const bool n = *noche != 0;
        CMapaModelos ext;
        // The outer ring stands behind the stands' second tier: no hoardings of its own.
        ext.Grada(-70, 70, 48, 52, 4, n ? "exterior2n.gif" : "exterior2.gif", "Exterior1.GIF", false, 0.5f, nullptr);
        ext.Grada(-70, 70, -48, -52, 4, n ? "exterior2n.gif" : "exterior2.gif", "Exterior1.GIF", false, 0.5f, nullptr);
        ExplanadaModelos(ext);
        ext.Quad(C3DPoint(-8, -37, 0), C3DPoint(-2, -37, 0), C3DPoint(-2, -37, 2), C3DPoint(-8, -37, 2), "banquillo.GIF");
        ext.Quad(C3DPoint(2, -37, 0), C3DPoint(8, -37, 0), C3DPoint(8, -37, 2), C3DPoint(2, -37, 2), "banquillo.GIF");
        ext.m.AnyadePtRef(1, 1, C3DPoint(-5, -37, 0));  // benches
        ext.m.AnyadePtRef(1, 2, C3DPoint(5, -37, 0));
        ext.m.AnyadePtRef(1, 3, C3DPoint(-100, 0, 0));  // light box corners
        ext.m.AnyadePtRef(1, 4, C3DPoint(0, 200, 308));
        if (!ext.Guarda((gen + "exterior" + noche + ".bsp").c_str(), res))
            return false;
        struct SPiezaModelos {
            const char* nombre;
            float x0, x1, y0, y1;
            bool gira;
            const char* publico;
        };
        static const SPiezaModelos kPiezas[8] = {
            {"esquinaSO", -70, -58, -40, -46, false, "a101.gif"}, {"esquinaSE", 58, 70, -40, -46, false, "b101.gif"},
            {"esquinaNO", -70, -58, 40, 46, false, "c101.gif"},   {"esquinaNE", 58, 70, 40, 46, false, "d101.gif"},
            {"fondoS", -40, 40, -58, -64, true, "a201.gif"},      {"fondoN", -40, 40, 58, 64, true, "c201.gif"},
            {"largaE", -58, 58, -40, -46, false, "b201.gif"},     {"largaO", -58, 58, 40, 46, false, "d201.gif"},
        };
        for (const SPiezaModelos& p : kPiezas)
            for (int i = 1; i <= 3; ++i) {
                CMapaModelos m;
                const float d = 6.0f * (i - 1) * (p.y0 < 0 ? -1.0f : 1.0f);
                const float base = i == 1 ? 0.5f : 5.0f + 3.0f * static_cast<float>(i - 1);
                // The long stands carry the first sixteen boards, the ends and corners the other sixteen.
                m.Grada(p.x0, p.x1, p.y0 + d, p.y1 + d, 5.0f + 3.0f * i, p.publico, "Exterior1.GIF", p.gira, base,
                        p.nombre[0] == 'l' ? "vallas01.gif" : "vallas02.gif");
                char nombre[64];
                std::snprintf(nombre, sizeof nombre, "%s0%u%s.bsp", p.nombre, static_cast<unsigned>(i), noche);
                if (!m.Guarda((gen + nombre).c_str(), res))
                    return false;
            }
        for (const char* grua : {"gruaS", "gruaN", "gruaE", "gruaO"}) {
            CMapaModelos m;
            const float s = (grua[4] == 'S' || grua[4] == 'E') ? -1.0f : 1.0f;
            m.Quad(C3DPoint(-1, s * 66, 0), C3DPoint(1, s * 66, 0), C3DPoint(1, s * 66, 30), C3DPoint(-1, s * 66, 30),
                   "Exterior1.GIF", Bsp_Map::kSolido);
            if (!m.Guarda((gen + grua + noche + ".bsp").c_str(), res))
                return false;
        }
        // The software stadium and lines, by day and night.
        CMapaModelos sw;
        sw.Grada(-60, 60, 40, 48, 8, "A101.gif", "Exterior1.GIF", false);
        sw.Grada(-60, 60, -40, -48, 8, "B101.gif", "Exterior1.GIF", false);
        sw.m.AnyadePtRef(1, 1, C3DPoint(-5, -37, 0));
        sw.m.AnyadePtRef(1, 2, C3DPoint(5, -37, 0));
        CMapaModelos lineas;
        LineasModelos(lineas);
        if (!sw.Guarda((std::string("simuldat\\Estadios\\bspSoftWare\\") + (n ? "noche" : "dia") + "\\estadio.bsp").c_str(),
                       res) ||
            !lineas.Guarda(
                (std::string("simuldat\\estadios\\BspSoftWare\\") + (n ? "noche" : "dia") + "\\lineas.bsp").c_str(), res))
            return false;
    }
    // The stadium's shade on the ground, the sky dome, the lines.
    CMapaModelos sombra;
    sombra.Quad(C3DPoint(-60, 20, 0.02f), C3DPoint(60, 20, 0.02f), C3DPoint(60, 42, 0.02f), C3DPoint(-60, 42, 0.02f),
                "sombra.gif", Bsp_Map::kSombra);
    CMapaModelos cielo;
    constexpr int n = kLadosCieloModelos;
    constexpr float R = kPieCieloModelos, Z0 = kBajoCieloModelos, r = kCimaCieloModelos, Z1 = kAltoCieloModelos;
    C3DPoint cima[n];
    float uvCima[2 * n];
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * kPiModelos * i / n, a1 = 2 * kPiModelos * (i + 1) / n;
        cielo.Quad(C3DPoint(R * std::cos(a0), R * std::sin(a0), Z0), C3DPoint(R * std::cos(a1), R * std::sin(a1), Z0),
                   C3DPoint(r * std::cos(a1), r * std::sin(a1), Z1), C3DPoint(r * std::cos(a0), r * std::sin(a0), Z1),
                   "cielo.bmp", 0, 1.0f, 0.99f);
        cima[i] = C3DPoint(r * std::cos(a0), r * std::sin(a0), Z1);
        uvCima[2 * i] = 0.5f;
        uvCima[2 * i + 1] = 0.99f;  // the upper edge's (1 itself would wrap to the picture's first rows)
    }
    // The dome's top, in the colour of its upper edge: a low eye's wide view (a goal kick framed
    // from the goal line) looked past the upper edge into the empty background.
    cielo.m.AnyadePoligono(cima, uvCima, n, cielo.m.AnyadeTextura("cielo.bmp"), 0);
    CMapaModelos lineas;
    LineasModelos(lineas);
    if (!sombra.Guarda((gen + "sombra.bsp").c_str(), res) || !cielo.Guarda("simuldat\\cespedes\\cielo.bsp", res) ||
        !lineas.Guarda("simuldat\\cespedes\\lineas.bsp", res))
        return false;
    // Grass by condition, day and night; the software grass.
    for (const char* parte : {"dia", "noche"}) {
        for (const char* palabra : {"seco", "lluvia", "nieve"}) {
            // The grass of the condition in its own picture (the grey picture alone would leave
            // the pitch grey: only the normal grass has its stadium's green under that name).
            CMapaModelos m;
            CespedModelos(m, (std::string("cesped") + palabra + ".bmp").c_str());
            if (!m.Guarda((std::string("simuldat\\cespedes\\") + palabra + "\\CESPED" + palabra + parte + ".bsp").c_str(), res))
                return false;
        }
        for (int d = 1; d <= 3; ++d) {
            CMapaModelos m;
            CespedModelos(m, "gris1a.bmp");
            if (!m.Guarda((std::string("simuldat\\cespedes\\normal\\CESPEDnormal") + parte + "0" + std::to_string(d) + ".bsp").c_str(),
                          res))
                return false;
        }
    }
    for (const char* palabra : {"normal", "nieve"})
        for (const char* noche : {"", "noche"}) {
            CMapaModelos m;
            CespedModelos(m, "hierba.bmp");
            if (!m.Guarda((std::string("simuldat\\cespedesSW\\") + palabra + noche + "\\CESPED" + palabra + ".bsp").c_str(), res))
                return false;
        }
    return true;
}

}  // namespace

bool GeneraModelosSimgen(const COpcionesSimgen& opciones, CResumenSimgen& resumen)
{
    return FigurasModelos(opciones.m_nSemilla, resumen) && PorteriasModelos(resumen) && PequenosModelos(resumen) &&
           EstadioModelos(resumen);
}

bool ModeloTarjetaSimgen(CGFX3DModelo& modelo)
{
    const CRigidoModelos t = TarjetaModelos();
    return modelo.CreateDesdeDatos(1, static_cast<int>(t.aP.size()), t.aP.data(), t.aT.data(),
                                   static_cast<int>(t.aT.size() / 3));
}

int MallaFiguraSimgen(bool portero, CGFX3DMallaElastica& malla)
{
    CMallaModelos m;
    MallaFiguraModelos(m, portero);
    const int cabeza = VerticesCabezaModelos(m);
    if (!malla.CreateDesdeDatos(m.aV.data(), static_cast<int>(m.aV.size()), m.aT.data(),
                                static_cast<int>(m.aT.size() / 3), m.aS.data(), static_cast<int>(m.aS.size()),
                                C3DPoint(0, 0, CEsqHum::kAlturaPelvis)) ||
        !malla.PonTriangulosLejos(m.aTLejos.data(), static_cast<int>(m.aTLejos.size() / 3), m.aSLejos.data(),
                                  static_cast<int>(m.aSLejos.size())))
        return -1;
    return cabeza;
}

int TriangulosFiguraSimgen(bool portero)
{
    CMallaModelos m;
    MallaFiguraModelos(m, portero);
    return static_cast<int>(m.aT.size() / 3);
}
