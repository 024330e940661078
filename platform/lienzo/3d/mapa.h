// Bsp_Map: a scene map (stadium, ground, lines) of textured polygons with reference points, shade and ball collision.
//
// The parts of a scene are drawn in any order with the depth buffer, so no
// partition tree is kept: the map is a list of convex polygons, each with a
// texture (by name) and flags: solid polygons stop the ball, shade polygons
// mark the stadium's shadow on the ground.
//
// Asset data after the container header:
//   "TEXS" u32 count (..4,096), 32-byte texture names
//   "POLS" u32 count (..1,048,576), per polygon: u32 vertices (3..64), i32
//          texture (-1 none), u32 flags, then per vertex 3 f32 position, 2 f32 uv
//   "PREF" u32 count (..4,096), per point: i32 type, i32 number, 3 f32 position
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/3d/geometria.h"

class CEscritorL3D;
class CGFX3DTexture;

class Bsp_Map {
public:
    static constexpr uint32_t kSolido = 1;  // the polygon stops the ball
    static constexpr uint32_t kSombra = 2;  // the polygon is the stadium's shade on the ground
    // The polygon is seen from one side only, the one its corners turn counter-clockwise from (a
    // wall that only a camera beyond it sees: from the other side it lies hidden behind the rest).
    static constexpr uint32_t kUnaCara = 4;
    static constexpr int kMaxVerticesPoligono = 64;

    struct SVerticeMapa {
        C3DPoint vPos;
        float u = 0.0f, v = 0.0f;
    };
    struct SPoligono {
        int32_t nTextura = -1;
        uint32_t nFlags = 0;
        uint32_t nPrimero = 0, nNum = 0;  // its vertices in the map's vertex list
        C3DBox caja;
    };
    struct SPuntoRef {
        int32_t nTipo = 0, nNumero = 0;
        C3DPoint vPos;
    };

    Bsp_Map() = default;
    virtual ~Bsp_Map() = default;

    // Loads a map file. `modo` is the caller's load option; the mask folder and
    // the crowd level are kept for the texture loading that follows. False (map
    // empty) for a missing, short, damaged or oversized file.
    bool Create(const char* ruta, int modo = 0, const char* carpetaMascaras = nullptr, int nivelPublico = 0);
    bool CreateMemoria(const uint8_t* datos, std::size_t tamano);
    void Destroy();
    bool Creado() const { return m_bCreado; }
    void Guardar(CEscritorL3D& w) const;
    bool GuardaFichero(const char* ruta) const;

    // ---- building (tools and tests) ------------------------------------------------------
    // Starts an empty map that the calls below fill.
    void Nuevo();
    // The index of a texture name, added when new.
    int AnyadeTextura(const char* nombre);
    // A convex polygon of 3 to 64 points (uv zero when `uv` is null); false when refused.
    bool AnyadePoligono(const C3DPoint* puntos, const float* uv, int n, int textura, uint32_t flags);
    void AnyadePtRef(int tipo, int numero, const C3DPoint& p);

    // ---- reading --------------------------------------------------------------------------
    int GetNumPoligonos() const { return static_cast<int>(m_aPoligonos.size()); }
    const SPoligono& GetPoligono(int i) const { return m_aPoligonos[static_cast<std::size_t>(i)]; }
    const SVerticeMapa& GetVertice(int i) const { return m_aVertices[static_cast<std::size_t>(i)]; }
    int GetNumTexturas() const { return static_cast<int>(m_aNombres.size()); }
    const char* GetNombreTextura(int i) const { return m_aNombres[static_cast<std::size_t>(i)].c_str(); }
    C3DBox GetBoundBox() const { return m_Caja; }
    const std::string& CarpetaMascaras() const { return m_sMascaras; }
    int NivelPublico() const { return m_nNivelPublico; }
    int Modo() const { return m_nModo; }
    // Changes with every change of the polygons (unique in the program), so
    // that a copy made for drawing knows when it is old.
    uint32_t Serie() const { return m_nSerie; }

    // The reference point of a type and number (benches, tunnel, camera
    // path...); false, and (0, 0, 0), when the map has none.
    bool PtRef(int tipo, int numero, C3DPoint& p) const;
    // The highest number of the reference points of a type (0 when none).
    int NumPtRef(int tipo) const;

    // ---- textures by name (names compare without regard to case) -------------------------
    bool ExisteTextura(const char* nombre) const;
    int IndiceTextura(const char* nombre) const;  // -1 when the map does not use it
    // The texture drawn for a name; false when the map does not use the name.
    bool CambiarTextura(const char* nombre, CGFX3DTexture* textura);
    CGFX3DTexture* GetTextura(int i) const;

    // ---- queries ---------------------------------------------------------------------------
    // Whether the ground point (x, y) lies inside a shade polygon (seen from above).
    bool PuntoDentroPoligono(const C3DPoint& p) const;
    // The ball (a sphere of `radio` at `pos` moving by `vel` this tick) against
    // the solid polygons: on the earliest contact the ball goes there and the
    // velocity's part along the contact normal turns back, scaled by `rebote`.
    // True on a hit.
    bool Choca(C3DPoint& pos, float radio, C3DPoint& vel, float rebote) const;
    // Calls f(a, b, c) for each triangle of the solid polygons whose box meets the sweep of a
    // sphere of `radio` from `pos` by `vel` (each polygon a fan about its first vertex).
    template <class F>
    void ParaCadaTrianguloSolido(const C3DPoint& pos, float radio, const C3DPoint& vel, F&& f) const
    {
        C3DBox barrido(pos, pos + vel);
        barrido.vMin -= C3DPoint(radio, radio, radio);
        barrido.vMax += C3DPoint(radio, radio, radio);
        for (const SPoligono& pol : m_aPoligonos) {
            if (!(pol.nFlags & kSolido) || !pol.caja.Intersecta(barrido))
                continue;
            const C3DPoint& a = m_aVertices[pol.nPrimero].vPos;
            for (uint32_t k = 1; k + 1 < pol.nNum; ++k)
                f(a, m_aVertices[pol.nPrimero + k].vPos, m_aVertices[pol.nPrimero + k + 1].vPos);
        }
    }

    // Draws the map on the current device by texture batches (opaque,
    // alpha-tested, then blended back to front); nothing without a device.
    virtual void Draw();

private:
    bool m_bCreado = false;
    int m_nModo = 0;
    std::string m_sMascaras;
    int m_nNivelPublico = 0;
    std::vector<std::string> m_aNombres;
    std::vector<CGFX3DTexture*> m_aTexturas;
    std::vector<SVerticeMapa> m_aVertices;
    std::vector<SPoligono> m_aPoligonos;
    std::vector<SPuntoRef> m_aPuntos;
    C3DBox m_Caja;
    uint32_t m_nSerie = 0;
};

// The stadium model of the program: a scene map.
class CGFX_BspModelo : public Bsp_Map {};
