// CGFX3DDevice: the engine's 3D device on OpenGL: capabilities, device states, textures, triangles, shadows, overlays and read-back.
//
// The device draws into an off-screen frame buffer of its size (colour,
// depth and stencil); the picture is read back for the window, thumbnails
// and video capture. Matrices are the engine's (row vectors, world z up).
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/malla.h"

class CGFX3DTexture;
class CGFX3DCamera;
class CGFX3DModelo;
class Bsp_Map;
class CGFXSurface;

// A colour triple, 0..1 each.
struct SColor3D {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

// A material: four colour triples and the specular power. In this order (the
// order in which the device takes a material's four triples) they feed, per
// vertex: ambient x the ambient colour, diffuse x the light, specular x the
// light (a highlight of `fPotencia`; none at 0 or less) and emissive, added
// whatever the light. Textures multiply all but the highlight; without a
// texture the lit colour is the picture's.
struct SMaterial3D {
    SColor3D ambiente{1, 1, 1}, difuso{1, 1, 1}, especular{0, 0, 0}, emisivo{0, 0, 0};
    float fPotencia = 0.0f;
    float fAlfa = 1.0f;  // the diffuse alpha
};

// The one directional light the device keeps, by handle: its colour lights the
// materials' diffuse part; its highlight colour their specular part (the
// colour itself unless one is given) and its ambient colour, added to the
// device's, their ambient part.
struct SLuz3D {
    int nHandle = -1;  // -1: none set
    bool bEncendida = false;
    C3DPoint vDireccion{0, 0, -1};  // the way the light travels (world)
    SColor3D color{1, 1, 1};
    SColor3D especular{1, 1, 1};
    SColor3D ambiente{0, 0, 0};
};

// Texture filter modes: none (nearest texel), bilinear, mip-mapping (bilinear
// in the nearest mipmap level) and trilinear (between the two nearest levels).
enum : int { kFiltroPunto = 0, kFiltroBilineal = 1, kFiltroMipmap = 2, kFiltroTrilineal = 3 };

// Every state of the device, by name. A state block is a copy of this.
struct SEstados3D {
    bool bPerspectiva = true;  // false: parallel projection of the view's size
    float fCampo = 0.7854f;    // vertical field of view (radians)
    float fCerca = 0.5f, fLejos = 2000.0f;
    bool bRecorte = true;      // clip to the view volume (the hardware always does)
    bool bProfundidad = true;  // depth test
    bool bEscribeProfundidad = true;
    bool bTranslucido = false;  // blend by the source alpha
    bool bTransparente = false;  // alpha test: texels below the reference are not drawn
    float fReferenciaAlfa = 0.5f;
    int nFiltro = kFiltroBilineal;
    bool bNiebla = false;
    float fNieblaInicio = 7.0f, fNieblaFin = 250.0f;
    SColor3D nieblaColor{0.5f, 0.5f, 0.5f};
    bool bIluminacion = false;
    SLuz3D luz;
    SColor3D ambiente{0.3f, 0.3f, 0.3f};
    SMaterial3D material;
    bool bCaras = false;  // cull back faces
    int nBrillo = 0;      // brightness, -100..100, applied as a gamma table on read-back
    bool bModoCine = false;  // letterbox bands (the cinema mode)
};

// The flags the program sets by number, each with its state.
enum EEstado3D : int {
    kEstPerspectiva = 0,
    kEstRecorte,
    kEstProfundidad,
    kEstEscribeProfundidad,
    kEstTranslucido,
    kEstTransparente,
    kEstNiebla,
    kEstIluminacion,
    kEstCaras,
    kNumEstados3D
};

class CGFX3DDevice {
public:
    // ---- capabilities ------------------------------------------------------------------
    struct SModo {
        int nAncho, nAlto, nBits;
    };
    static int NumModos();
    static SModo GetModo(int i);
    // A mode the device draws: one of the list (8-bit modes never).
    static bool ValidMode(int ancho, int alto, int bits);
    // Switches the device to a display mode of the list: the frame buffer is
    // made again at its size. False, the device as it was, for a mode not in the list.
    bool CambiaModo(int ancho, int alto, int bits);
    // The one device, of the best kind ("hardware transform and lighting").
    static int NumDispositivos() { return 1; }
    static const char* NombreDispositivo() { return "OpenGL HAL T&L"; }

    CGFX3DDevice() = default;
    virtual ~CGFX3DDevice();
    CGFX3DDevice(const CGFX3DDevice&) = delete;
    CGFX3DDevice& operator=(const CGFX3DDevice&) = delete;

    // Makes the frame buffer of a size (1..4096 each way); false, with
    // Error() saying why, when there is no OpenGL context or the size is refused.
    bool Create(int ancho, int alto);
    void Destroy();
    bool Creado() const { return m_nFbo != 0; }
    // Makes this the current device (gDeviceActual), which the scene classes
    // draw on; the first device created becomes it, and a destroyed one stops being it.
    void PonActual();
    int Width() const { return m_nAncho; }
    int Height() const { return m_nAlto; }
    const std::string& Error() const { return m_sError; }

    // ---- states ------------------------------------------------------------------------
    SEstados3D& Estados() { return m_Estados; }
    const SEstados3D& Estados() const { return m_Estados; }
    SEstados3D GetStateBlock() const { return m_Estados; }
    void SetStateBlock(const SEstados3D& bloque) { m_Estados = bloque; }
    // The flags by number; an unknown number is ignored (read as false).
    void SetEstado(int estado, bool valor);
    bool GetEstado(int estado) const;
    // Fog on from `inicio` to `fin` metres from the eye; values outside 7..250 are limited to it.
    void SetNiebla(bool activa, float inicio, float fin, const SColor3D& color);
    void SetLuz(int handle, const C3DPoint& direccion, const SColor3D& color, bool encendida = true);
    // The same light with its highlight and ambient colours.
    void SetLuz(int handle, const C3DPoint& direccion, const SColor3D& color, const SColor3D& especular,
                const SColor3D& ambiente, bool encendida = true);
    void SetMaterial(const SMaterial3D& m) { m_Estados.material = m; }
    // Numbered materials, which the figures' submodels carry: a submodel of
    // number n > 0 is drawn in material n (0, or a number not held: the
    // device's current material). CreaMaterial returns the new number.
    int CreaMaterial(const SMaterial3D& m);
    bool CambiaMaterial(int numero, const SMaterial3D& m);
    void BorraMaterial(int numero);
    const SMaterial3D* GetMaterial(int numero) const;
    void SetFiltro(int filtro) { m_Estados.nFiltro = filtro < 0 ? 0 : (filtro > 3 ? 3 : filtro); }
    // The cinema mode's bands (an eighth of the height above and below) are black on read-back,
    // so nothing is drawn under them while the mode is on: set it before the frame's drawing.
    void PonModoCine(bool activo) { m_Estados.bModoCine = activo; }
    int FilasBandaCine() const { return m_Estados.bModoCine ? m_nAlto / 8 : 0; }
    void SetBrillo(int brillo) { m_Estados.nBrillo = brillo < -100 ? -100 : (brillo > 100 ? 100 : brillo); }
    // The gamma table of the brightness: level in, level out.
    static void TablaGamma(int brillo, uint8_t tabla[256]);

    // ---- view --------------------------------------------------------------------------
    void SetView(const C3DPoint& ojo, const C3DPoint& objetivo);
    // The view of a camera: its eye, target and field of view.
    void SetCamera(const CGFX3DCamera& camara);
    const C3DPoint& Ojo() const { return m_vOjo; }

    // ---- drawing -----------------------------------------------------------------------
    // Clears colour (0xAARRGGBB), depth and stencil.
    void Clear(uint32_t argb);
    // Triangles of vertices placed by a world matrix, textured (or in the
    // material's colour when the texture is null, empty or cannot be uploaded).
    void DrawTriangulos(const SVertice3D* v, int nv, const uint32_t* indices, int ni, CGFX3DTexture* textura,
                        const C3DMatrix& mundo);
    // A skinned figure from its deformed vertices, one texture per submodel.
    void DrawMalla(const CGFX3DMallaElastica& malla);
    // The skinned meshes drawn from EmpiezaMallas to TerminaMallas (opaque figures, drawn with the
    // states of the time) are sent at TerminaMallas, the parts of one texture one after another
    // where each figure's own parts keep their order: the same picture, with fewer changes of
    // texture. Nothing else is drawn between the two.
    void EmpiezaMallas() { m_bJuntandoMallas = true; }
    void TerminaMallas();
    // A rigid model's current frame with flat normals.
    void DrawModelo(const CGFX3DModelo& modelo, CGFX3DTexture* textura = nullptr);
    // A scene map by texture batches: opaque, then alpha-tested, then blended back to front.
    virtual void DrawMapa(const Bsp_Map& mapa);
    // The same in two steps: the opaque and alpha-tested batches, then the blended polygons (a
    // background, or other maps' solid parts, can go between the two).
    void DrawMapaSolido(const Bsp_Map& mapa);
    void DrawMapaMezclado(const Bsp_Map& mapa);
    // Several maps' solid parts at once (those not yet made skipped): the opaque batches of all,
    // then the alpha-tested, each texture's batches across the maps one after another (the
    // textures in the order they first come, the maps in the order given), so each is bound once.
    void DrawMapasSolidos(const Bsp_Map* const* mapas, std::size_t n);
    // A map behind everything drawn since the Clear (the sky): on the pixels no depth was written
    // to, as if it had been drawn first without the depth test, and it writes no depth. Drawn
    // after the solid scene it shades only the pixels where it shows.
    void DrawFondo(const Bsp_Map& mapa);
    // Hands what has been drawn so far to the rasteriser, whose threads start on it while the rest
    // of the picture is prepared: once a picture, after the scene that covers most of it (each
    // hand-over ends a batch of the rasteriser's work, which the next one starts anew).
    void AdelantaDibujo();
    // Shadows (world-space triangles) darkening each pixel once, however many
    // overlap, from one Clear (or IniciaSombras) to the next.
    void IniciaSombras();
    void DrawSombra(const SVertice3D* v, int nv, const uint32_t* indices, int ni, float opacidad);
    void DrawSombraMalla(const CGFX3DMallaElastica& malla);
    void TerminaSombras();

    // Flat markings on the ground plane of their point (lifted a millimetre),
    // white at an opacity of `nivel` (0..1), blended, depth-tested: a band of
    // `ancho` metres centred on the line from `inicio` along `angulo` (radians
    // from +x) for `longitud` metres, or on the arc of `radio` about `centro`
    // from angle `desde` to `hasta`. These and DrawMapa are virtual so that a
    // test can record what a caller draws.
    virtual void Draw3DLine(const C3DPoint& inicio, float longitud, float ancho, float angulo, float nivel);
    virtual void Draw3DArc(const C3DPoint& centro, float radio, float ancho, float desde, float hasta, float nivel);
    // Lines in world space, one from each pair of points (a last odd point is left out), one pixel
    // wide, unlit, in a plain colour (0xRRGGBB), depth-tested.
    void DrawLineas3D(const C3DPoint* puntos, int n, uint32_t rgb);

    // The texture that the callers' screen rectangles use (CGFX3DTexture::SetTo).
    void PonTexturaActual(CGFX3DTexture* t) { m_pTexturaActual = t; }
    CGFX3DTexture* TexturaActual() const { return m_pTexturaActual; }

    // ---- overlays (pixels, origin top left) --------------------------------------------
    void DrawRect(int x, int y, int ancho, int alto, uint32_t argb);
    void DrawLine(int x0, int y0, int x1, int y1, uint32_t argb);
    void DrawSprite(int x, int y, int ancho, int alto, CGFX3DTexture* textura, uint32_t argb = 0xFFFFFFFF);
    // A textured rectangle from (x0, y0) to (x1, y1) with its texture area,
    // the texels multiplied by a colour and blended by their alpha; the plain
    // colour when the texture cannot be drawn. `opaco`: written over what lies
    // under it without blending (the caller knows the texels of the area opaque).
    void DrawCuadroTextura(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                           CGFX3DTexture* textura, uint32_t argb = 0xFFFFFFFF, bool opaco = false);
    // A rectangle of the picture, (x0, y0) to (x1, y1), with its texture area.
    struct SCuadro2D {
        float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    };
    // Rectangles of one texture and colour, each as DrawCuadroTextura draws it and in their order
    // (each blended over those before it), sent in one draw.
    void DrawCuadrosTextura(const SCuadro2D* cuadros, int n, CGFX3DTexture* textura, uint32_t argb = 0xFFFFFFFF,
                            bool opaco = false);
    // A line of Windows-1252 text in an engine font; returns its width (the 2D layer's).
    int DrawText(int x, int y, const char* texto, const char* fuente, uint32_t argb);
    // A 2D surface shown over the whole view (the 2D screens while a context is up).
    void DrawSurface(const CGFXSurface& superficie);
    // The part of the picture the 3D drawing reaches, in pixels from the top left (what lies
    // outside it an opaque overlay covers): the overlays are drawn everywhere. Until QuitaRecorte.
    void PonRecorte(int x, int y, int ancho, int alto);
    void QuitaRecorte() { m_bRecorte = false; }
    // Overlays across the bottom rows of the picture, from row `desde` down, that come out the
    // same picture after picture (a board's opaque strip with its texts): kept once drawn and
    // copied in after. EmpiezaFilasGuardadas answers true when the rows kept under `clave` still
    // hold: they are copied into the picture, and the overlays drawn until TerminaFilasGuardadas
    // are cut to the rows above them (their pixels below are in the copy). Otherwise the overlays
    // are drawn whole and TerminaFilasGuardadas keeps the rows. The caller covers every pixel of
    // the rows with opaque overlays between the two calls, nothing under them showing through, and
    // puts into the key everything its drawing there depends on; the device adds its size, the
    // filter and the cinema bands. False, with nothing kept, for rows outside the picture.
    bool EmpiezaFilasGuardadas(const std::string& clave, int desde);
    void TerminaFilasGuardadas();
    // The overlays that follow kept rows over them (a menu list's panels drawn after the board's
    // strip), from AbreEncimaFilas to CierraEncimaFilas: while the ones reaching into the rows are
    // those of the last picture over the same kept rows (the same rectangles, colours, textures
    // as they were uploaded, texts in their fonts, in the same order), the rows come in with them
    // already on, and only what lies above the rows is drawn. From the first that differs on, they
    // are drawn whole (those before it put into the rows first), and the rows are kept with them.
    // Any other drawing, a texture dropped or the close puts the rows as they should be first.
    // The textures drawn meanwhile are not changed before the close.
    void AbreEncimaFilas() { m_bEncimaAbierta = true; }
    void CierraEncimaFilas();

    // ---- read-back ---------------------------------------------------------------------
    // Waits until everything sent has been drawn.
    void Finish() const;
    // The picture, rows top to bottom, 0xAARRGGBB, with the brightness and cinema bands applied.
    void LeePixeles(std::vector<uint32_t>& argb) const;
    uint32_t GetPixel(int x, int y) const;  // 0 outside
    // The picture scaled to 112 x 84 (or any size) into a 32-bit surface.
    bool GetThumbNail(CGFXSurface& destino, int ancho = 112, int alto = 84) const;

    // Drops the uploaded copy of a texture (before it is freed or changed).
    void OlvidaTextura(const CGFX3DTexture* textura);

    // ---- counts ------------------------------------------------------------------------
    // What the device has handed the driver since the picture's Clear (the frame so far).
    struct SCuentas {
        int nDibujos = 0;    // draw calls (a multi-draw of a map's pieces is one)
        int nProgramas = 0;  // changes of the program in use
        int nTexturas = 0;   // changes of the bound texture
        int nSubidas = 0;    // buffer and texture uploads
        long long nBytesSubidos = 0;
        long long nPixelesMezclados = 0;  // overlay pixels blended over what lies under them
        long long nPixelesOpacos = 0;     // overlay pixels written over it
        int nEntregas = 0;                // hand-overs to the rasteriser (AdelantaDibujo)
        long long nPixelesCopiados = 0;   // overlay pixels copied in from kept rows
    };
    const SCuentas& Cuentas() const { return m_Cuentas; }

private:
    struct STexturaGL {
        unsigned nId = 0;
        int nAncho = 0, nAlto = 0;
        const void* pDatos = nullptr;
        uint32_t nVersion = 0;
        bool bAlfa = false;     // some texel is not opaque
        bool bMezcla = false;   // some texel is neither clear nor opaque
    };
    bool IniciaRecursos();
    // Created, its context current, and its frame buffer made in that context
    // (made again, states kept, after the context changed).
    bool Listo() const;
    bool Recrea();
    // A scene map's polygons as triangles grouped by texture, kept in a vertex
    // buffer of their own until the map changes.
    // Each texture's triangles go in pieces of nearby polygons with their box,
    // so that the pieces out of the view are not sent.
    struct STrozoMapa {
        int nPrimero = 0, nNum = 0;  // first index and index count
        C3DBox caja;
    };
    struct SMapaGL {
        uint32_t nSerie = 0;
        unsigned nUso = 0;  // the picture (Clear) it was last drawn in
        unsigned nVao = 0, nVbo = 0, nEbo = 0;
        std::vector<std::vector<STrozoMapa>> aTrozos;  // per texture index (the last: none), twice: both sides, one side
    };
    // False when the box lies wholly outside the view volume.
    bool CajaVisible(const C3DBox& caja, const C3DMatrix& vistaProyeccion) const;
    const SMapaGL* MapaEnGL(const Bsp_Map& mapa);
    // A figure's set of triangles kept in an index buffer of its own while it stays as it was (the
    // figures sharing a mesh share it): bound to the device's vertex array until UneIndicesPropios.
    struct SIndicesGL {
        unsigned nEbo = 0;
        std::vector<uint32_t> aCopia;  // what the buffer holds
        unsigned nUso = 0;             // the picture (Clear) it was last drawn in
    };
    std::map<const uint32_t*, SIndicesGL> m_mIndices;
    static constexpr std::size_t kIndicesGuardados = 16;
    void UneIndicesGuardados(const std::vector<uint32_t>& indices);
    // The meshes gathered from EmpiezaMallas on: each one's place, facing and index set, and
    // each part with its texture and material, their vertices one after another.
    struct SMallaJunta {
        C3DMatrix mundo;
        int nFrente = 0;
        int nBase = 0;  // its first vertex among the gathered ones
        const std::vector<uint32_t>* pIndices = nullptr;
    };
    struct SParteMalla {
        int nMalla = 0;
        int nSub = 0;  // its submodel
        std::size_t nPrimero = 0, nNum = 0;  // its indices
        const STexturaGL* pTextura = nullptr;
        const CGFX3DTexture* pFuente = nullptr;  // the texture it was uploaded from
        SMaterial3D material;
    };
    bool m_bJuntandoMallas = false;
    std::vector<SMallaJunta> m_aMallasJuntas;
    std::vector<SParteMalla> m_aPartesMalla;
    std::vector<SVertice3D> m_aMallasV;
    std::vector<float> m_aMallasPuesto;  // each gathered vertex's figure's place in its draw's tables
    std::vector<int> m_aOrdenPartes;
    // Nothing gathered, nor gathering (the picture cleared, the device made again).
    void OlvidaMallasJuntas();
    // A run of gathered parts, one after another in the order they are sent, that goes in one draw
    // (the figures' places and each part's texture as a layer of one texture array read from
    // tables): parts of one submodel, index set, material, facing and group of figures, each with
    // an opaque texture of the same size, under a filter without mip levels.
    static constexpr int kFigurasTanda = 32;    // the figures of a draw's tables
    static constexpr int kCapasTanda = 64;      // the textures of a run
    bool ParteEnTanda(const SParteMalla& p) const;
    bool MismaTanda(const SParteMalla& a, const SParteMalla& b) const;
    // Draws the parts m_aOrdenPartes[desde .. hasta) as one run; false, nothing drawn, when the
    // context has no program for it.
    bool DibujaTanda(std::size_t desde, std::size_t hasta);
    void DibujaParteSuelta(const SParteMalla& p);
    // Whether the context draws runs (its programs compile and its vertex tables hold a draw's
    // places): -1 not asked yet.
    int m_nTandas = -1;
    bool TandasDisponibles();
    unsigned m_nVboPuestos = 0;  // the gathered vertices' places
    bool m_bProgramaTanda = false;  // AplicaEstados picks the runs' programs
    bool m_bSinProgramaTanda = false;  // and found none
    // The texture arrays of runs lately drawn, by their layers' textures as uploaded.
    struct SCapaGL {
        const CGFX3DTexture* pTextura = nullptr;
        unsigned nId = 0;
        const void* pDatos = nullptr;
        uint32_t nVersion = 0;
        bool operator==(const SCapaGL& o) const
        {
            return pTextura == o.pTextura && nId == o.nId && pDatos == o.pDatos && nVersion == o.nVersion;
        }
    };
    struct SCapasGL {
        unsigned nId = 0;
        std::vector<SCapaGL> aCapas;
        unsigned nUso = 0;  // the picture (Clear) it was last drawn in
    };
    std::vector<SCapasGL> m_aCapas;
    static constexpr std::size_t kCapasGuardadas = 8;
    unsigned CapasDeTanda(const std::vector<SCapaGL>& capas, int ancho, int alto);
    void OlvidaCapas();
    // Kept to spare allocations: a run's layers, tables and ranges.
    std::vector<SCapaGL> m_aCapasTanda;
    std::vector<float> m_aTablasTanda;
    std::vector<int> m_aNumsTanda;
    std::vector<const void*> m_aPrimerosTanda;
    std::vector<int> m_aBasesTanda;
    unsigned m_nCapasGL = 0;  // the texture array this device last bound
    // While the gathered figures are sent: their vertices uploaded, the index set bound.
    bool m_bMallasSubidas = false, m_bPuestosSubidos = false;
    const std::vector<uint32_t>* m_pIndicesUnidos = nullptr;
    void SubeMallasJuntas();
    void UneIndicesPropios();
    void OlvidaIndices();
    void OlvidaMapas();
    // The copies of the maps not drawn in this picture or the one before.
    void OlvidaMapasSinUso();
    static constexpr std::size_t kMapasGuardados = 8;
    void DibujaLote(const SMapaGL& m, int lote, CGFX3DTexture* textura);
    const STexturaGL* Sube(CGFX3DTexture* textura);
    // Sets the program and uniforms for the states; `modoTex` >= 0 makes the
    // caller bind its own texture (1 colour, 2 coverage) instead of `tex`.
    void AplicaEstados(const C3DMatrix& mundo, const STexturaGL* tex, bool enPixeles, int modoTex = -1);
    void Envia(const SVertice3D* v, int nv, const uint32_t* indices, int ni, unsigned modo = 0x0004);
    C3DMatrix Proyeccion() const;
    void Cuadro(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1);
    // An overlay as the device sends it: its kind (0 a plain colour, 1 a texture's texels, or its
    // plain colour with no texture, 2 a text's coverage), colour, texture and rectangles.
    struct SSuperpuesto {
        int nModo = 0;
        uint32_t nArgb = 0;
        bool bOpaco = false;  // kind 1: the caller knows the texels of its areas opaque
        int nFiltro = 0;      // kind 1: the texture filter
        const CGFX3DTexture* pTextura = nullptr;  // kind 1: the texture drawn (null: none)
        STexturaGL gl;        // kind 1: its uploaded copy; kind 2: the text's texture and size
        int nPrimero = 0, nNum = 0;  // over kept rows: its rectangles in the list's
        std::size_t nTexto = 0, nLargoTexto = 0;  // kind 2 over kept rows: its font and text there
    };
    // Draws an overlay, first put on the list of those over kept rows when it reaches them;
    // kind 2 names its font and text.
    void Superpone(SSuperpuesto s, const SCuadro2D* cuadros, int n, const char* fuente = nullptr,
                   const char* texto = nullptr);
    void DibujaSuperpuesto(const SSuperpuesto& s, const SCuadro2D* cuadros, int n);
    // The rectangles in one draw (those of no area left out), their pixels counted.
    void Cuadros(const SCuadro2D* cuadros, int n);
    std::vector<SVertice3D> m_aCuadrosV;  // their vertices (kept to spare allocations)
    // A new vertex array with its vertex and index buffers, left bound, laid out as SVertice3D
    // (position, normal, texture place).
    static void CreaVerticesGL(unsigned& vao, unsigned& vbo, unsigned& ebo);

    SEstados3D m_Estados;
    SCuentas m_Cuentas;
    // The program and texture this device last bound (0: not known), for the counts.
    unsigned m_nProgramaGL = 0, m_nTexturaGL = 0;
    bool m_bMezclaGL = false;  // blending on, as this device last set it
    void UsaPrograma(unsigned id);
    void UneTextura(unsigned id);
    void Mezcla(bool activa);
    // Fills the bound buffer of a target (GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER).
    void LlenaBuffer(unsigned destino, std::size_t bytes, const void* datos, unsigned uso);
    // Counts a texture level's upload of so many bytes.
    void CuentaSubida(std::size_t bytes);
    std::string m_sError;
    int m_nAncho = 0, m_nAlto = 0;
    unsigned m_nGeneracion = 0;  // the context's generation its GL objects belong to
    unsigned m_nFbo = 0, m_nColor = 0, m_nProfundidad = 0;
    unsigned m_nVao = 0, m_nVbo = 0, m_nEbo = 0, m_nTexTexto = 0;
    C3DPoint m_vOjo{0, -10, 5}, m_vObjetivo{0, 0, 0};
    C3DMatrix m_mVista;
    bool m_bRecorte = false;
    int m_aRecorte[4] = {};  // x, y from the bottom (the frame buffer's rows), width, height
    bool m_bSombras = false;
    // Shadows of one opacity gathered from IniciaSombras on and sent as one
    // draw: at TerminaSombras, before anything else is drawn, or on read-back.
    std::vector<SVertice3D> m_aSombraV;
    std::vector<uint32_t> m_aSombraI;
    float m_fSombraOpacidad = 0.0f;
    bool m_bVolcandoSombras = false;
    bool m_bStencilSucio = true;  // shadows marked the stencil since the last Clear
    void VuelcaSombras();
    // Gathers a shadow; of a closed mesh's only the triangles turned one way.
    void AnyadeSombra(const SVertice3D* v, int nv, const uint32_t* indices, int ni, float opacidad, bool cerrada);
    // Where each vertex of the closed mesh being gathered went among the shadows' (kept to spare
    // allocations).
    std::vector<uint32_t> m_aSombraLugar;
    static constexpr uint32_t kSinLugarSombra = 0xFFFFFFFFu;
    bool m_bTextoAlfa = false;  // the bound texture is a one-channel coverage picture
    // The lines of text drawn lately, each in a texture of its own by font and text: the same
    // line drawn frame after frame is uploaded once. (One texture written again for every line
    // would also make the driver finish the picture drawn so far from it before each write.)
    struct STextoGL {
        unsigned nId = 0;
        int nAncho = 0, nAlto = 0;
        unsigned nUso = 0;  // the picture (Clear) it was last drawn in
    };
    std::unordered_map<std::string, STextoGL> m_mTextos;
    unsigned m_nImagenes = 0;
    static constexpr std::size_t kMaxTextos = 64;
    unsigned TexturaTexto(const char* fuente, const char* texto, const CGFXSurface& cobertura);
    void OlvidaTextos();
    std::map<const CGFX3DTexture*, STexturaGL> m_mTexturas;
    std::map<const Bsp_Map*, SMapaGL> m_mMapas;
    // The visible pieces of a batch, nearest first (kept to spare allocations).
    struct SVisibleLote {
        float fDistancia;
        const STrozoMapa* pTrozo;
    };
    std::vector<SVisibleLote> m_aVisiblesLote;
    // Each texture's class in a map, 0 opaque, 1 alpha-tested, 2 blended (the last entry for
    // polygons without a texture).
    void ClasesMapa(const Bsp_Map& mapa, std::vector<int>& clase);
    std::vector<int> m_aClasesMapa;
    // A batch of DrawMapasSolidos: its pass (0 opaque, 1 alpha-tested), its texture's place in the
    // order the textures come, its place among the batches gathered.
    struct SLoteSolido {
        int nPasada, nOrdenTextura, nOrden;
        const SMapaGL* pGL;
        int nLote, nTexturas;
        CGFX3DTexture* pTextura;
    };
    std::vector<SLoteSolido> m_aLotesSolidos;
    std::vector<CGFX3DTexture*> m_aTexturasLotes;
    std::vector<const void*> m_aPrimerosLote;
    std::vector<int> m_aNumsLote;
    CGFX3DTexture* m_pTexturaActual = nullptr;
    // The kept rows (EmpiezaFilasGuardadas): a colour buffer of the picture's width and the rows'
    // height, the key they were drawn under, and the state between the two calls.
    // Over kept rows after them (AbreEncimaFilas): kFilasEncima while the overlays are the kept
    // list's so far (cut to the rows above), kFilasEncimaNuevas after one differed (drawn whole).
    enum : int { kFilasNinguna = 0, kFilasDibujando, kFilasCopiadas, kFilasEncima, kFilasEncimaNuevas };
    unsigned m_nFboFilas = 0, m_nColorFilas = 0;
    int m_nAltoFilas = 0;  // the rows the buffer holds; 0: nothing kept
    std::string m_sClaveFilas;
    int m_nEstadoFilas = kFilasNinguna;
    int m_nDesdeFilas = 0;  // the first kept row (from the top) while EstadoFilas is not Ninguna
    void OlvidaFilas();
    // The kept rows' objects and lists let go (those of a context that is gone).
    void SueltaFilas();
    // Copies the rows between the picture and a kept buffer.
    void CopiaFilas(unsigned fbo, bool haciaLaImagen);
    // The picture's rows from m_nDesdeFilas down copied into a buffer made for them; false when it
    // cannot be made.
    bool GuardaFilas(unsigned& fbo, unsigned& color);
    // Overlays are cut to the rows above the kept ones.
    bool CortaFilas() const { return m_nEstadoFilas == kFilasCopiadas || m_nEstadoFilas == kFilasEncima; }
    // The overlays over kept rows, in their order, with their rectangles and their texts' fonts
    // and texts (each a font's name, a line break and the text).
    struct SListaEncima {
        std::vector<SSuperpuesto> a;
        std::vector<SCuadro2D> cuadros;
        std::string textos;
        void Vacia()
        {
            a.clear();
            cuadros.clear();
            textos.clear();
        }
    };
    static bool MismoSuperpuesto(const SListaEncima& x, const SListaEncima& y, std::size_t i);
    // This picture's and those the kept rows of m_nFboEncima hold over the rows kept under
    // m_sClaveEncima.
    SListaEncima m_Encima, m_EncimaGuardada;
    std::string m_sClaveEncima;
    unsigned m_nFboEncima = 0, m_nColorEncima = 0;
    bool m_bEncimaAbierta = false;
    bool m_bDibujandoEncima = false;  // an overlay of the list is being drawn
    bool m_bRepitiendoEncima = false;  // drawn again into the rows alone
    void GrabaEncima(SSuperpuesto s, const SCuadro2D* cuadros, int n, const char* fuente, const char* texto);
    // The first `n` of this picture's list drawn into the rows.
    void RepiteEncima(std::size_t n);
    // The rows made what the overlays over them make, the list ended for this picture.
    void AsientaEncima();
    // Kept rows whose copy waits (in the menus' pass: the copy with the panels on may do instead)
    // copied in now.
    bool m_bFilasPendientes = false;
    void PonFilasPendientes();
    // A marking's triangles: `indices` into its vertices `v`.
    void DrawMarca(const SVertice3D* v, int nv, const uint32_t* indices, int ni, float nivel);
    // Markings gathered from one DrawMarca to the next while their level and view hold, sent as
    // one draw before anything else is drawn or read back (their vertices and the indices into all of them).
    std::vector<SVertice3D> m_aMarcaV;
    std::vector<uint32_t> m_aMarcaI;
    std::vector<SVertice3D> m_aArcoV;  // an arc's points and triangles, made anew for each
    std::vector<uint32_t> m_aArcoI;
    SEstados3D m_MarcaEstados;
    C3DMatrix m_mMarcaVista;
    bool m_bVolcandoMarcas = false;
    bool MismaPasadaMarcas(const SEstados3D& e) const;
    void VuelcaMarcas();
    // While a closed figure is drawn: its faces turned away from the eye are left out, the front
    // ones turning counter-clockwise on the screen (1) or clockwise (-1); 0 otherwise.
    int m_nFrenteMalla = 0;
    std::vector<SMaterial3D> m_aMateriales;  // number - 1
    std::vector<bool> m_aMaterialUsado;
    enum EUniforme : int {
        kUMVP, kUMV, kUMundo, kUTex, kUColor, kUDirLuz, kUColorLuz, kUAmbiente, kUEspecular, kUPotencia, kUPosOjo,
        kUAlfaRef, kUNieblaIni, kUNieblaFin, kUNieblaColor, kUMVPs, kUMVs, kUMundos, kUCapas, kUNumUniformes
    };
    // The programs by combination: texture mode (0..2) + 3 x lighting (0 none,
    // 1 diffuse, 2 with the highlight) + 9 x fog + 18 x alpha test, and those of the figures' runs
    // after them (+ 36).
    static constexpr int kProgramasSueltos = 36;
    static constexpr int kNumProgramas3D = 2 * kProgramasSueltos;
    struct SPrograma {
        unsigned nId = 0;
        int aUniformes[kUNumUniformes] = {};
    };
    SPrograma m_aProgramas[kNumProgramas3D];
    const SPrograma* Programa(int clave);  // compiled on first use; null if it fails
    void BorraProgramas();
    const int* m_aUniformes = m_aProgramas[0].aUniformes;  // those of the program in use
};

// The device the scene classes draw on (null when none).
extern CGFX3DDevice* gDeviceActual;

// The colour a texture is given to the graphics card with: each clear texel (alpha 0) takes the mean
// colour of the visible texels among its eight neighbours (the picture wrapping round), or, with none
// there, the mean colour of every visible texel; visible texels and alphas stay as they are. A picture
// all clear or all visible is left alone.
void SangraTexelesClaros(std::vector<uint32_t>& pixeles, int ancho, int alto);
// The mip levels after the first (half the size each, down to 1 x 1) of a cut-out picture (texels
// wholly clear or wholly opaque) of `ancho` x `alto`: each texel the mean colour of the visible
// texels of the picture it covers, its alpha their share raised to the power 0.75 (more than the
// share itself), so that thin threads (a goal net's) keep showing as a veil at a distance instead of
// fading out; the clear texels coloured as SangraTexelesClaros colours them. A cut-out is drawn with
// these levels whatever the texture filter.
std::vector<std::vector<uint32_t>> NivelesMipRecorte(const std::vector<uint32_t>& pixeles, int ancho, int alto);
