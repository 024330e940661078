// CGFX3DMallaElastica: the skinned mesh of a figure, deformed on the CPU; CGFX3DAnimacionPieza: face gestures.
//
// A mesh's vertices lie in the skeleton's rest pose (every rotation the
// identity, the pelvis at the mesh's rest pelvis point), in model space
// (centimetres, z up, facing -y). Each vertex follows up to two bones:
// v' = sum of w_j (P_j + R_j (v - B_j)), B_j the bone's rest position, P_j and
// R_j its posed absolute position and rotation. Deforma writes the result into
// a vertex array (model space) that the renderer draws with the triangle
// indices, one texture per submodel, under the mesh's world matrix.
//
// Asset data after the container header:
//   "REPO" the rest pelvis point, 3 f32
//   "VERT" u32 count (1..65,536), per vertex: 3 f32 position, 3 f32 normal,
//          2 f32 uv, u8 bone 0, u8 bone 1, 2 bytes zero, f32 weight of bone 0
//   "TRIS" u32 count, per triangle 3 u32 vertex indices
//   "SUBM" u32 count (1..64), per submodel: 16-byte name, u32 first triangle, u32 triangle count
//   "TRIL" (optional, after SUBM) the triangles of the figure seen from afar: u32 count, per
//          triangle 3 u32 vertex indices, then u32 submodels (SUBM's count), per submodel u32
//          first triangle, u32 triangle count
//
// Gesture files (kind 6) hold one gesture of the head piece:
//   "GEST" u32 bases, u32 frames, u32 vertices, then bases x frames x vertices
//          offsets (3 f32) from the head's rest vertices, in the head's order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lienzo/3d/geometria.h"

class CEsqueleto;
class CEscritorL3D;
class CGFX3DTexture;
class CGFX3DDevice;

constexpr int kMaxVerticesMalla = 65536;
constexpr int kMaxTriangulosMalla = 1 << 20;
constexpr int kMaxSubmodelosMalla = 64;

// A vertex as the renderer takes it.
struct SVertice3D {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float nx = 0.0f, ny = 0.0f, nz = 1.0f;
    float u = 0.0f, v = 0.0f;
};

// A stored vertex of a skinned mesh.
struct SVerticePiel {
    C3DPoint vPos, vNormal;
    float u = 0.0f, v = 0.0f;
    uint8_t nHueso[2] = {0, 0};
    float fPeso = 1.0f;  // weight of bone 0; bone 1 takes the rest
};

struct SSubmodelo {
    char szNombre[16] = {};
    uint32_t nPrimero = 0;  // first triangle
    uint32_t nNum = 0;      // triangles
};

// The face gestures of the head piece: per gesture, per base head (hair
// style) and per frame, the offsets of the head's vertices.
class CGFX3DAnimacionPieza {
public:
    // Adds one gesture from a file; its index is the count before. False
    // (nothing added) for a missing, short or damaged file, or one whose
    // vertex count differs from the gestures already held.
    bool AnyadeAnimacion(const char* ruta);
    bool AnyadeAnimacionMemoria(const uint8_t* datos, std::size_t tamano);
    // Adds a gesture from values (tools and tests): bases x frames x vertices offsets.
    bool AnyadeAnimacionDesdeDatos(int bases, int frames, int vertices, const C3DPoint* offsets);
    // Writes gesture i as an asset.
    bool GuardaGesto(int i, CEscritorL3D& w) const;
    void Vacia() { m_aGestos.clear(); }

    int GetNumGestos() const { return static_cast<int>(m_aGestos.size()); }
    int GetNumFrames(int gesto) const;
    int GetNumVertices() const { return m_aGestos.empty() ? 0 : m_aGestos[0].nVertices; }
    // The state that the next deformation of a mesh using this piece reads.
    void SetEstado(int base, int gesto, int frame);
    // Offset of a head vertex in the current state (zero when there is none).
    C3DPoint Offset(int vertice) const;

private:
    struct SGesto {
        int nBases = 0, nFrames = 0, nVertices = 0;
        std::vector<C3DPoint> aOffsets;
    };
    std::vector<SGesto> m_aGestos;
    int m_nBase = 0, m_nGesto = -1, m_nFrame = 0;
};

class CGFX3DMallaElastica {
public:
    CGFX3DMallaElastica() = default;

    // Loads a mesh file. False (mesh empty) for a missing, short, damaged or
    // oversized file: counts beyond the data, indices beyond the vertices,
    // bones beyond 63, submodels beyond the triangles.
    bool Create(const char* ruta);
    bool CreateMemoria(const uint8_t* datos, std::size_t tamano);
    // A mesh from values (tools and tests); the same checks apply.
    bool CreateDesdeDatos(const SVerticePiel* vertices, int nv, const uint32_t* indices, int nt,
                          const SSubmodelo* submodelos, int ns, const C3DPoint& pelvisReposo);
    // A copy that shares the other mesh's data (and its vertex cache) and
    // takes its placement and textures; the copy has no skeleton.
    bool Create(const CGFX3DMallaElastica& compartida);
    void Destroy();
    void Guardar(CEscritorL3D& w) const;
    bool GuardaFichero(const char* ruta) const;
    bool Creada() const { return m_pDatos != nullptr; }

    // ---- placement ---------------------------------------------------------------
    void Posicion(const C3DPoint& p);
    const C3DPoint& Posicion() const { return m_vPos; }
    // The three turns about x, y and z; the one about z is the figure's heading + pi/2.
    void Orientacion(float ax, float ay, float az);
    const C3DPoint& Orientacion() const { return m_vAng; }
    float OrientacionZ() const { return m_vAng.z; }
    // Scale and inverse scale; written (and the mesh marked moved) only when different.
    void Escala(const C3DPoint& escala, const C3DPoint& inversa);
    const C3DPoint& Escala() const { return m_vEscala; }
    void Detalle(float d) { m_fDetalle = d; }
    float Detalle() const { return m_fDetalle; }
    bool Movida() const { return m_bMovida; }
    void LimpiaMovida() { m_bMovida = false; }
    // Model space to world and back: scale, the three turns, the position.
    C3DPoint ModeloAMundo(const C3DPoint& p) const;
    C3DPoint MundoAModelo(const C3DPoint& p) const;
    // MundoAModelo(Posicion()), bit for bit: turned about z alone, a finite position comes out
    // the inverse scale times zero without the inverse turn being made.
    C3DPoint PosicionEnModelo() const;
    void ModeloAMundo(const C3DPoint& p, C3DPoint& mundo) const { mundo = ModeloAMundo(p); }
    void MundoAModelo(const C3DPoint& p, C3DPoint& modelo) const { modelo = MundoAModelo(p); }
    C3DMatrix MatrizMundo() const;

    // ---- skeleton, pieces and textures ---------------------------------------------
    void SetEsqueleto(CEsqueleto* esq) { m_pEsqueleto = esq; }
    CEsqueleto* GetEsqueleto() const { return m_pEsqueleto; }
    // Replaces the piece of the vertices that follow only bone `hueso` (the
    // head) by a gesture piece. False when the piece's vertex count is not that
    // of the piece.
    bool SustituyePieza(int hueso, CGFX3DAnimacionPieza* pieza);
    // The share of the gesture offsets applied (0..1).
    void PonValorPieza(float valor) { m_fValorPieza = valor; }
    float ValorPieza() const { return m_fValorPieza; }
    int NumeroSubmodelo(const char* nombre) const;  // -1 when none has that name
    int GetNumSubmodelos() const;
    const SSubmodelo& GetSubmodelo(int i) const;
    // Gives a submodel (by name) a texture and a material number; false for an unknown name.
    bool PonTexturaSubmodelo(const char* nombre, CGFX3DTexture* textura, int material = 0);
    CGFX3DTexture* TexturaSubmodelo(int i) const;
    int MaterialSubmodelo(int i) const;

    // ---- the figure seen from afar -------------------------------------------------
    // A second set of triangles over the same vertices (fewer of them: a coarser outline), with
    // each submodel's range in it, one range for each submodel: drawn, and its shadow cast, instead
    // of the whole set while the mesh's detail is 0. False, nothing kept, for indices beyond the
    // vertices, ranges beyond the triangles or another number of ranges than of submodels.
    bool PonTriangulosLejos(const uint32_t* indices, int nt, const SSubmodelo* rangos, int ns);
    bool TieneLejos() const { return m_pDatos && !m_pDatos->aIndicesLejos.empty(); }
    // What is drawn now: the far set while the detail is 0 and the mesh has one, else the whole
    // set; a submodel's range in it, and whether it closes (and which way its faces turn) as
    // Cerrada and SentidoCaras say of the whole set.
    bool DibujaLejos() const { return m_fDetalle <= 0.0f && TieneLejos(); }
    const std::vector<uint32_t>& IndicesDibujo() const { return DibujaLejos() ? m_pDatos->aIndicesLejos : GetIndices(); }
    const SSubmodelo& SubmodeloDibujo(int i) const;
    bool CerradaDibujo() const { return DibujaLejos() ? m_pDatos->bCerradaLejos : Cerrada(); }
    int SentidoCarasDibujo() const { return DibujaLejos() ? m_pDatos->nSentidoLejos : SentidoCaras(); }

    // ---- deformation ---------------------------------------------------------------
    // Poses the vertices from the bound skeleton's absolute bones (run its
    // CalcVPosQuatAbs first). A mesh without a skeleton keeps its rest pose.
    void Deforma();
    const std::vector<SVertice3D>& GetVertices() const { return m_aSalida; }
    const std::vector<uint32_t>& GetIndices() const;
    int GetNumVertices() const;
    // Bounding sphere of the deformed vertices, world space.
    void EsferaMundo(C3DPoint& centro, float& radio) const;
    // True when the deformed mesh lies at least partly inside the view volume.
    bool Visible(const CPiramideVision& vision) const;

    // The vertex cache of a looping clip: ConfiguraCache(frames) empties it,
    // each CapturaEstadoCache stores the current deformation as the next frame,
    // CierraCache closes it. A closed cache serves its frames in place of
    // deforming (shared by every copy of the mesh).
    void ConfiguraCache(int frames);
    void CapturaEstadoCache();
    void CierraCache();
    bool CacheCerrada() const;
    // The cached vertices of a frame (modulo the frames held); null when the cache is not closed.
    const std::vector<SVertice3D>* FrameCache(int frame) const;
    // Takes a cached frame as the current deformation; false without a closed cache.
    bool UsaCache(int frame);

    // ---- shadow -------------------------------------------------------------------
    // The lift of the shadow above the ground and its opacity (0..1).
    void ConfiguraSombra(float desplazamiento, float opacidad);
    float OpacidadSombra() const { return m_fOpacidadSombra; }
    // Projects the deformed vertices (world space) from a light point onto the
    // plane z = altura + lift; vertices at or above the light are put under it.
    // The device is the renderer's and is not used here.
    void ModificaMallaSombra(const C3DPoint& luz, void* dispositivo, float altura);
    const std::vector<SVertice3D>& GetVerticesSombra() const { return m_aSombra; }
    // True when the triangles close the mesh: every edge is crossed as often
    // one way as the other (vertices at one rest point following the same
    // bones counted as one). The faces of a closed mesh turned towards a light
    // then cover its whole shadow, and the renderer draws only those.
    bool Cerrada() const { return m_pDatos && m_pDatos->bCerrada; }
    // How a closed mesh's triangles turn seen from outside, in its own axes (x, y, z right-handed):
    // 1 counter-clockwise, -1 clockwise, 0 for a mesh that is not closed or encloses nothing.
    // The renderer leaves out the faces turned away from the eye by it.
    int SentidoCaras() const { return m_pDatos ? m_pDatos->nSentido : 0; }

    // ---- drawing (on the device given, or the current one) ----------------------------
    // The deformed mesh, one texture per submodel; nothing while hidden.
    void Dibuja(CGFX3DDevice* dispositivo = nullptr) const;
    // The shadow made by the last ModificaMallaSombra, at the mesh's opacity;
    // overlapping shadows darken the ground once.
    void DibujaSombra(CGFX3DDevice* dispositivo = nullptr) const;

    uint8_t m_bOculto = 0;  // hidden flag: a hidden mesh is not drawn

private:
    struct SDatos {
        std::vector<SVerticePiel> aVertices;
        std::vector<uint32_t> aIndices;
        std::vector<SSubmodelo> aSubmodelos;
        C3DPoint vPelvisReposo;
        std::vector<std::vector<SVertice3D>> aCache;
        bool bCacheCerrada = false;
        int nCacheFrames = 0;
        bool bCerrada = false;
        int nSentido = 0;
        std::vector<uint32_t> aIndicesLejos;
        std::vector<SSubmodelo> aSubmodelosLejos;
        bool bCerradaLejos = false;
        int nSentidoLejos = 0;
    };
    bool Inicia(std::shared_ptr<SDatos> datos);
    static bool MallaCerrada(const SDatos& d, const std::vector<uint32_t>& indices);
    // The way a closed mesh's faces turn, by the sign of the volume they enclose at rest.
    static int SentidoMalla(const SDatos& d, const std::vector<uint32_t>& indices);
    void PoseReposo();

    std::shared_ptr<SDatos> m_pDatos;
    CEsqueleto* m_pEsqueleto = nullptr;
    CGFX3DAnimacionPieza* m_pPieza = nullptr;
    int m_nHuesoPieza = -1;
    std::vector<int> m_aVerticesPieza;  // vertices of the replaced piece, in order
    float m_fValorPieza = 1.0f;
    std::vector<CGFX3DTexture*> m_aTexturas;
    std::vector<int> m_aMateriales;
    std::vector<SVertice3D> m_aSalida;
    std::vector<SVertice3D> m_aSombra;
    C3DPoint m_vPos, m_vAng, m_vEscala{1, 1, 1}, m_vEscalaInv{1, 1, 1};
    // The world matrix's scale and turns, and the turns undone, kept with the values they were
    // made of (bit for bit): a figure asks for them several times a tick while its heading holds.
    struct SMatrizGuardada {
        C3DPoint vAng, vEscala;
        C3DMatrix m;
        bool bHecha = false;
    };
    const C3DMatrix& EscalaGiroGuardada() const;
    const C3DMatrix& GiroInversoGuardado() const;
    // Two world matrices: a figure's contact searches ask for points with its body turned another
    // way between its own (the one not asked for last is replaced).
    mutable SMatrizGuardada m_aEscalaGiro[2], m_GiroInverso;
    mutable int m_nEscalaGiroUltima = 0;
    float m_fDetalle = 1.0f;
    bool m_bMovida = true;
    float m_fDespSombra = 0.001f, m_fOpacidadSombra = 0.5f;
};
