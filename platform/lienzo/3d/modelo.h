// CGFX3DModelo: a rigid model of vertex frames (posts, nets, balls, flags) with its sphere collision test and net ripple.
//
// Asset data after the container header:
//   "FRMS" u32 frames (1..256), u32 vertices (1..65,536), then frames x vertices x 3 f32
//   "TRIS" u32 count, per triangle 3 u32 vertex indices
//   "TEXT" an optional 32-byte texture name
//   "TUVS" optional texture coordinates: u32 vertices (the frames' count), then per vertex u, v f32
//          (without them a model's texture runs along its x + y and z, as posts and nets want)
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/lienzo/3d/colision.h"
#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/malla.h"

class CEscritorL3D;
class CGFX3DDevice;
class CGFX3DTexture;

constexpr int kMaxFramesModelo = 256;

class CGFX3DModelo {
public:
    CGFX3DModelo() = default;

    // Loads a model file (`modo` is the caller's load option, kept). False
    // (model empty) for a missing, short, damaged or oversized file.
    bool Create(const char* ruta, int modo = 0);
    bool CreateMemoria(const uint8_t* datos, std::size_t tamano);
    // A model from values (tools and tests): frames x vertices points, nt triangles.
    bool CreateDesdeDatos(int frames, int vertices, const C3DPoint* puntos, const uint32_t* indices, int nt);
    void Destroy();
    void Guardar(CEscritorL3D& w) const;
    bool GuardaFichero(const char* ruta) const;
    bool Creado() const { return m_nVertices > 0; }
    void PonNombreTextura(const char* nombre);
    const char* NombreTextura() const { return m_szTextura; }
    // Texture coordinates of every vertex (u, v pairs); false, and none kept, unless there are
    // two numbers a vertex, each finite.
    bool PonUV(const std::vector<float>& uv);
    bool TieneUV() const { return !m_aUV.empty(); }
    float U(int i) const { return m_aUV[2 * static_cast<std::size_t>(i)]; }
    float V(int i) const { return m_aUV[2 * static_cast<std::size_t>(i) + 1]; }

    // ---- frames and placement ------------------------------------------------------------
    int GetNumFrames() const { return m_nFrames; }
    int GetNumVertices() const { return m_nVertices; }
    // Shows a frame (modulo the frame count); its vertices are restored.
    void SetFrame(int frame);
    int GetFrame() const { return m_nFrame; }
    void SetPosition(const C3DPoint& p);
    const C3DPoint& GetPosition() const { return m_vPos; }
    void SetScale(float sx, float sy, float sz);
    const C3DPoint& GetScale() const { return m_vEscala; }
    // The three turns about x, y and z; clears a matrix given before.
    void SetDirection(float ax, float ay, float az);
    // A matrix applied after position, scale and turns (a model carried by a bone).
    void SetDirection(const C3DMatrix& m);
    const C3DPoint& GetDirection() const { return m_vAng; }
    C3DMatrix MatrizMundo() const;
    // A vertex of the current frame, model space and world space.
    const C3DPoint& Vertice(int i) const { return m_aVertices[static_cast<std::size_t>(i)]; }
    C3DPoint VerticeMundo(int i) const;
    const std::vector<uint32_t>& GetIndices() const { return m_aIndices; }
    // World bounding box of the current frame as placed now.
    C3DBox GetActualBoundBox() const;

    // ---- collision -----------------------------------------------------------------------
    // A sphere of `radio` at `pos` moving by `vel` this tick, against the
    // triangles as placed now; the earliest contact along the move counts.
    // On a hit the sphere's centre goes to the contact point (pos + vel t) and
    // the velocity is answered by the mode: 0 reverses its part along the
    // contact normal and scales that part by `factor` (a rigid post), 1 and 2
    // scale the whole velocity by `factor` (a net that swallows the ball).
    // `t` receives the contact's share of the move (0..1), `vertice` the model
    // vertex nearest the contact point. Returns kChoqueNinguno, kChoqueCara or kChoqueArista.
    int CheckCrash(C3DPoint& pos, float radio, C3DPoint& vel, float factor, int modo, float* t = nullptr,
                   int* vertice = nullptr) const;

    // ---- ripple ----------------------------------------------------------------------------
    // Moves the current frame's vertices by a wave started at a vertex: a vertex
    // at distance r (world metres) from it is reached kRetrasoOnda steps per
    // metre later and moves along `impulso` (a world vector) by
    // tabla[paso - delay] / (1 + 2 r); vertices the wave has not reached or has
    // passed keep their rest place. Each call starts from the rest vertices.
    void AplicarFuncionOnda(int vertice, const float* tabla, int paso, int pasos, const C3DPoint& impulso);
    static constexpr float kRetrasoOnda = 20.0f;
    // Puts the current frame's vertices back in their rest place.
    void RestaurarVertices();

    // ---- drawing (on the device given, or the current one) ------------------------------
    // The texture drawn: the one given, else the list's texture of the model's texture name.
    void PonTextura(CGFX3DTexture* t) { m_pTextura = t; }
    CGFX3DTexture* TexturaDibujo() const;
    // The current frame as placed, with the device's states.
    void Draw(CGFX3DDevice* dispositivo = nullptr) const;
    // The same, with texels below half alpha left out and both faces shown
    // (nets, marks on the ground).
    void DrawExt(CGFX3DDevice* dispositivo = nullptr) const;
    // The shadow of the current frame as placed: each vertex projected from a
    // point light onto the ground (z = 0, lifted a millimetre). `tope` is the
    // model's highest point (x, y, height); a light lower than 1 m above it is
    // taken as standing 1 m above it, so that no vertex is thrown to infinity.
    void CalculaSombraModelo(const C3DPoint& luz, const C3DPoint& tope);
    const std::vector<SVertice3D>& GetVerticesSombra() const { return m_aSombra; }
    // Draws the shadow computed last with an opacity of valor / 255.
    void DrawShadow(int valor, CGFX3DDevice* dispositivo = nullptr) const;

private:
    bool Inicia(int frames, int vertices, std::vector<C3DPoint> puntos, std::vector<uint32_t> indices);
    void ActualizaMundo() const;
    // The triangles' world boxes and the box of them all, made again after the world vertices change.
    void ActualizaCajas() const;

    int m_nFrames = 0, m_nVertices = 0, m_nFrame = 0;
    int m_nModo = 0;
    std::vector<C3DPoint> m_aFrames;    // frames x vertices, model space
    std::vector<C3DPoint> m_aVertices;  // the current frame, rippled
    std::vector<uint32_t> m_aIndices;
    char m_szTextura[32] = {};
    std::vector<float> m_aUV;  // 2 a vertex, or none
    C3DPoint m_vPos, m_vAng, m_vEscala{1, 1, 1};
    C3DMatrix m_mExtra;
    mutable std::vector<C3DPoint> m_aMundo;  // world vertices of the current placement
    mutable bool m_bMundoSucio = true;
    // The collision test's boxes of the world vertices above: one a triangle and their union.
    mutable std::vector<C3DBox> m_aCajasTri;
    mutable C3DBox m_CajaTriangulos;
    mutable bool m_bCajasSucias = true;
    CGFX3DTexture* m_pTextura = nullptr;
    std::vector<SVertice3D> m_aSombra;
};
