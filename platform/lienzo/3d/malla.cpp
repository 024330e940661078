// CGFX3DMallaElastica: the skinned mesh of a figure, deformed on the CPU; CGFX3DAnimacionPieza: face gestures.
#include "platform/lienzo/3d/malla.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <strings.h>

#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/fichero.h"

namespace {
// Deforms, places and stores skinned meshes, and keeps the per-vertex offset tables of face
// gestures. The creation paths from arrays and from memory end in Inicia, which checks the data
// before an index or bone number is used and leaves the mesh in its rest pose. Deforma or UsaCache
// then fills m_aSalida in model space, and the visibility and shadow code reads that output with
// the placement applied, so the pose must be set first. Geometry and cached frames sit in SDatos,
// which meshes made from one another share, while placement, textures and output belong to each
// mesh.
constexpr int kMaxBasesGesto = 16;
constexpr int kMaxFramesGesto = 1024;
constexpr int kMaxFramesCacheMalla = 1024;
const SSubmodelo kSubmodeloNuloMalla{};
const std::vector<uint32_t> kIndicesVaciosMalla;

bool FinitoMalla(const C3DPoint& p) { return PuntoValidoL3D(p); }
}  // namespace

// ---- gestures -------------------------------------------------------------------------

bool CGFX3DAnimacionPieza::AnyadeAnimacionDesdeDatos(int bases, int frames, int vertices, const C3DPoint* offsets)
{
    if (bases < 1 || bases > kMaxBasesGesto || frames < 1 || frames > kMaxFramesGesto || vertices < 1 ||
        vertices > kMaxVerticesMalla || !offsets)
        return false;
    // Gestures of one piece must agree on the vertex count, because SustituyePieza matches the
    // piece to the mesh by that count once and SetEstado may change the gesture afterwards.
    if (!m_aGestos.empty() && vertices != GetNumVertices())
        return false;
    SGesto g;
    g.nBases = bases;
    g.nFrames = frames;
    g.nVertices = vertices;
    // Stored flat, by base, then frame, then vertex; Offset depends on this order. The cast makes
    // the whole product run in size_t rather than int.
    g.aOffsets.assign(offsets, offsets + static_cast<std::size_t>(bases) * frames * vertices);
    m_aGestos.push_back(std::move(g));
    return true;
}

// Accepts data with exactly one GEST block and passes over other tags. The offsets gather in a
// local vector and join the piece at the very end, so a failure leaves the existing gestures as
// they were.
bool CGFX3DAnimacionPieza::AnyadeAnimacionMemoria(const uint8_t* datos, std::size_t tamano)
{
    CLectorL3D lector;
    if (!lector.Abre(datos, tamano, kL3DGestos))
        return false;
    std::vector<C3DPoint> offsets;
    uint32_t bases = 0, frames = 0, vertices = 0;
    bool visto = false;
    char tag[5];
    CBloqueL3D b;
    while (lector.Siguiente(tag, b)) {
        if (std::memcmp(tag, "GEST", 4) != 0)
            continue;
        if (visto || !b.U32(bases) || !b.U32(frames) || !b.U32(vertices))
            return false;
        // Checked while still unsigned and before the product is formed, so the casts to int
        // further down cannot change a value.
        if (bases < 1 || bases > kMaxBasesGesto || frames < 1 || frames > kMaxFramesGesto || vertices < 1 ||
            vertices > kMaxVerticesMalla)
            return false;
        const uint64_t n = static_cast<uint64_t>(bases) * frames * vertices;
        // Asked before the resize, so that counts from the data do not set the size of an
        // allocation unchecked. Each offset takes 12 bytes, three floats.
        if (!b.Caben(n, 12))
            return false;
        offsets.resize(static_cast<std::size_t>(n));
        for (C3DPoint& p : offsets)
            if (!b.Punto(p) || !FinitoMalla(p))
                return false;
        visto = true;
    }
    if (lector.Error() || !visto)
        return false;
    return AnyadeAnimacionDesdeDatos(static_cast<int>(bases), static_cast<int>(frames), static_cast<int>(vertices),
                                     offsets.data());
}

bool CGFX3DAnimacionPieza::AnyadeAnimacion(const char* ruta)
{
    std::vector<uint8_t> datos;
    // A failed read and a failed parse both end in FicheroIlegible, whose result is then the
    // return value.
    return (LeeFicheroL3D(ruta, datos) && AnyadeAnimacionMemoria(datos.data(), datos.size())) || FicheroIlegible(ruta);
}

// Writes the three counts and then the offsets in stored order, the layout AnyadeAnimacionMemoria
// reads. That reader takes one GEST block, so each gesture needs its own container.
bool CGFX3DAnimacionPieza::GuardaGesto(int i, CEscritorL3D& w) const
{
    if (i < 0 || i >= GetNumGestos())
        return false;
    const SGesto& g = m_aGestos[static_cast<std::size_t>(i)];
    w.AbreBloque("GEST");
    w.U32(static_cast<uint32_t>(g.nBases));
    w.U32(static_cast<uint32_t>(g.nFrames));
    w.U32(static_cast<uint32_t>(g.nVertices));
    for (const C3DPoint& p : g.aOffsets)
        w.Punto(p);
    w.CierraBloque();
    return true;
}

int CGFX3DAnimacionPieza::GetNumFrames(int gesto) const
{
    if (gesto < 0 || gesto >= GetNumGestos())
        return 0;
    return m_aGestos[static_cast<std::size_t>(gesto)].nFrames;
}

// Stores the state unchecked; Offset deals with values out of range each time it reads them.
void CGFX3DAnimacionPieza::SetEstado(int base, int gesto, int frame)
{
    m_nBase = base;
    m_nGesto = gesto;
    m_nFrame = frame;
}

// An unknown gesture or vertex gives a zero offset, which leaves the vertex at rest.
C3DPoint CGFX3DAnimacionPieza::Offset(int vertice) const
{
    if (m_nGesto < 0 || m_nGesto >= GetNumGestos())
        return C3DPoint();
    const SGesto& g = m_aGestos[static_cast<std::size_t>(m_nGesto)];
    if (vertice < 0 || vertice >= g.nVertices)
        return C3DPoint();
    // The base is clamped while the frame wraps, so an animation loops but a base does not. With 2
    // bases, 10 frames and 100 vertices, base 5 becomes 1, frame -1 becomes 9, and vertex 5 is at
    // (1 * 10 + 9) * 100 + 5 = 1905.
    const int base = m_nBase < 0 ? 0 : (m_nBase >= g.nBases ? g.nBases - 1 : m_nBase);
    // The second % is needed because -1 % 10 is -1 in C++; adding 10 gives 9, and the last %
    // brings 13 back to 3.
    const int frame = ((m_nFrame % g.nFrames) + g.nFrames) % g.nFrames;
    return g.aOffsets[(static_cast<std::size_t>(base) * g.nFrames + frame) * g.nVertices + vertice];
}

// ---- mesh: creation ------------------------------------------------------------------------

bool CGFX3DMallaElastica::MallaCerrada(const SDatos& d, const std::vector<uint32_t>& indices)
{
    if (indices.empty())
        return false;
    // Vertices that share their rest point, bones and weight deform alike:
    // one corner (copies of a vertex differ only in uv or normal).
    std::unordered_map<std::string, uint32_t> puntos;
    std::vector<uint32_t> esquina(d.aVertices.size());
    for (std::size_t i = 0; i < d.aVertices.size(); ++i) {
        const SVerticePiel& v = d.aVertices[i];
        // Twelve bytes of position, four of weight and two of bones. Corners match by their exact
        // bits, not by nearness.
        char clave[18];
        std::memcpy(clave, &v.vPos.x, 4);
        std::memcpy(clave + 4, &v.vPos.y, 4);
        std::memcpy(clave + 8, &v.vPos.z, 4);
        std::memcpy(clave + 12, &v.fPeso, 4);
        clave[16] = static_cast<char>(v.nHueso[0]);
        clave[17] = static_cast<char>(v.nHueso[1]);
        // emplace keeps the entry already there, so each vertex maps to the first one with the
        // same key.
        esquina[i] = puntos.emplace(std::string(clave, sizeof clave), static_cast<uint32_t>(i)).first->second;
    }
    // Each edge counted +1 from the lower corner to the higher, -1 back.
    std::unordered_map<uint64_t, int> aristas;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t c[3] = {esquina[indices[t]], esquina[indices[t + 1]], esquina[indices[t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2])
            continue;  // covers nothing
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = c[k], b = c[(k + 1) % 3];
            // Two neighbours that turn the same way cross their shared edge in opposite
            // directions: 3 to 7 adds 1, 7 to 3 takes it away, and the sum is 0. A border edge
            // leaves 1 or -1, and two triangles turned against each other leave 2 or -2. The key
            // holds the lower corner in the high 32 bits, so both directions meet in one entry.
            aristas[(static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b)] += a < b ? 1 : -1;
        }
    }
    for (const auto& [arista, cuenta] : aristas)
        if (cuenta != 0)
            return false;
    // A mesh whose triangles are all degenerate has no edges and does not count as closed.
    return !aristas.empty();
}

// Returns 1 when the triangles run counterclockwise seen from outside, -1 when clockwise and 0
// when undecided. It is called for closed shells only, where the sum does not depend on where the
// origin lies. For the corners (0,0,0), (1,0,0), (0,1,0), (0,0,1) only the face away from the
// origin counts, giving 1, six times the volume 1/6.
int CGFX3DMallaElastica::SentidoMalla(const SDatos& d, const std::vector<uint32_t>& indices)
{
    // Six times the enclosed volume: each triangle's tetrahedron with the origin, signed by the
    // way its corners turn.
    double volumen = 0.0, escala = 0.0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const C3DPoint& a = d.aVertices[indices[t]].vPos;
        const C3DPoint& b = d.aVertices[indices[t + 1]].vPos;
        const C3DPoint& c = d.aVertices[indices[t + 2]].vPos;
        const double bc[3] = {static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y,
                              static_cast<double>(b.z) * c.x - static_cast<double>(b.x) * c.z,
                              static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x};
        const double v = a.x * bc[0] + a.y * bc[1] + a.z * bc[2];
        volumen += v;
        escala += std::fabs(v);
    }
    // A volume lost in the rounding of its parts (a flat or self-cancelling shell) tells nothing.
    if (!(std::fabs(volumen) > 1e-6 * escala))
        return 0;
    return volumen > 0.0 ? 1 : -1;
}

// Checks everything first and touches the mesh only when all of it holds, so a false return
// changes no member. Later code indexes vertices, bones and triangle ranges on the strength of
// these checks.
bool CGFX3DMallaElastica::Inicia(std::shared_ptr<SDatos> datos)
{
    const SDatos& d = *datos;
    if (d.aVertices.empty() || d.aVertices.size() > static_cast<std::size_t>(kMaxVerticesMalla) ||
        d.aIndices.size() % 3 != 0 || d.aIndices.size() / 3 > static_cast<std::size_t>(kMaxTriangulosMalla) ||
        d.aSubmodelos.size() > static_cast<std::size_t>(kMaxSubmodelosMalla))
        return false;
    for (uint32_t i : d.aIndices)
        if (i >= d.aVertices.size())
            return false;
    // The bone limit is kMaxHuesos, the size of the arrays in Deforma; a skeleton with fewer bones
    // is handled there. The weight belongs to nHueso[0], and nHueso[1] gets the rest.
    for (const SVerticePiel& v : d.aVertices)
        if (v.nHueso[0] >= kMaxHuesos || v.nHueso[1] >= kMaxHuesos || !FinitoMalla(v.vPos) ||
            !FinitoMalla(v.vNormal) || !std::isfinite(v.fPeso) || v.fPeso < 0.0f || v.fPeso > 1.0f)
            return false;
    const uint64_t triangulos = d.aIndices.size() / 3;
    for (const SSubmodelo& s : d.aSubmodelos)
        if (static_cast<uint64_t>(s.nPrimero) + s.nNum > triangulos)
            return false;
    // Must follow the index check above, as both functions use the indices directly.
    datos->bCerrada = MallaCerrada(*datos, datos->aIndices);
    datos->nSentido = datos->bCerrada ? SentidoMalla(*datos, datos->aIndices) : 0;
    m_pDatos = std::move(datos);
    // One entry per submodel, so an index that passes the GetNumSubmodelos test is valid in both
    // vectors.
    m_aTexturas.assign(m_pDatos->aSubmodelos.size(), nullptr);
    m_aMateriales.assign(m_pDatos->aSubmodelos.size(), 0);
    // Gives m_aSalida valid content before the first Deforma.
    PoseReposo();
    return true;
}

bool CGFX3DMallaElastica::CreateDesdeDatos(const SVerticePiel* vertices, int nv, const uint32_t* indices, int nt,
                                           const SSubmodelo* submodelos, int ns, const C3DPoint& pelvisReposo)
{
    // The old mesh goes first, so after a failure the object is empty rather than holding its
    // former figure.
    Destroy();
    if (!vertices || nv < 1 || nv > kMaxVerticesMalla || nt < 0 || nt > kMaxTriangulosMalla || (nt && !indices) ||
        ns < 0 || ns > kMaxSubmodelosMalla || (ns && !submodelos))
        return false;
    auto d = std::make_shared<SDatos>();
    d->aVertices.assign(vertices, vertices + nv);
    d->aIndices.assign(indices, indices + static_cast<std::size_t>(nt) * 3);
    d->aSubmodelos.assign(submodelos, submodelos + ns);
    // The names come from the caller and may fill the whole array; strcasecmp in NumeroSubmodelo
    // needs the terminator.
    for (SSubmodelo& s : d->aSubmodelos)
        s.szNombre[sizeof(s.szNombre) - 1] = '\0';
    d->vPelvisReposo = pelvisReposo;
    return Inicia(std::move(d));
}

// Reads tagged blocks in any order and ignores unknown tags. VERT and TRIS must be present, REPO,
// SUBM and TRIL may be missing, and any of them twice is an error. The far triangles wait in local
// vectors until Inicia has accepted the mesh they refer to.
bool CGFX3DMallaElastica::CreateMemoria(const uint8_t* datos, std::size_t tamano)
{
    Destroy();
    CLectorL3D lector;
    if (!lector.Abre(datos, tamano, kL3DMalla))
        return false;
    auto d = std::make_shared<SDatos>();
    bool vistos[4] = {false, false, false, false};
    bool hayLejos = false;
    std::vector<uint32_t> lejos;
    std::vector<SSubmodelo> rangosLejos;
    char tag[5];
    CBloqueL3D b;
    while (lector.Siguiente(tag, b)) {
        uint32_t n;
        if (std::memcmp(tag, "REPO", 4) == 0) {
            if (vistos[0] || !b.Punto(d->vPelvisReposo))
                return false;
            vistos[0] = true;
        } else if (std::memcmp(tag, "VERT", 4) == 0) {
            // 40 bytes a vertex: position 12, normal 12, u and v 8, two bones and two padding
            // bytes 4, weight 4. Guardar must write the same layout.
            if (vistos[1] || !b.Cuenta(n, 40, kMaxVerticesMalla))
                return false;
            d->aVertices.resize(n);
            for (SVerticePiel& v : d->aVertices) {
                uint8_t relleno[2];
                b.Punto(v.vPos);
                b.Punto(v.vNormal);
                b.F32(v.u);
                b.F32(v.v);
                b.U8(v.nHueso[0]);
                b.U8(v.nHueso[1]);
                b.U8(relleno[0]);
                b.U8(relleno[1]);
                b.F32(v.fPeso);
            }
            vistos[1] = true;
        } else if (std::memcmp(tag, "TRIS", 4) == 0) {
            if (vistos[2] || !b.Cuenta(n, 12, kMaxTriangulosMalla))
                return false;
            d->aIndices.resize(static_cast<std::size_t>(n) * 3);
            for (uint32_t& i : d->aIndices)
                b.U32(i);
            vistos[2] = true;
        } else if (std::memcmp(tag, "SUBM", 4) == 0) {
            if (vistos[3] || !b.Cuenta(n, 24, kMaxSubmodelosMalla))
                return false;
            d->aSubmodelos.resize(n);
            for (SSubmodelo& s : d->aSubmodelos) {
                b.Texto(s.szNombre, sizeof(s.szNombre), 16);
                b.U32(s.nPrimero);
                b.U32(s.nNum);
            }
            vistos[3] = true;
        } else if (std::memcmp(tag, "TRIL", 4) == 0) {
            if (hayLejos || !b.Cuenta(n, 12, kMaxTriangulosMalla))
                return false;
            lejos.resize(static_cast<std::size_t>(n) * 3);
            for (uint32_t& i : lejos)
                b.U32(i);
            // The same block carries on with a second count, for the ranges. They hold 8 bytes
            // each and no name, since PonTriangulosLejos takes the names from the near submodels.
            if (!b.Cuenta(n, 8, kMaxSubmodelosMalla))
                return false;
            rangosLejos.resize(n);
            for (SSubmodelo& s : rangosLejos) {
                b.U32(s.nPrimero);
                b.U32(s.nNum);
            }
            hayLejos = true;
        }
    }
    // Inicia comes last in the chain, so it runs only on a complete read.
    if (lector.Error() || !vistos[1] || !vistos[2] || !Inicia(std::move(d)))
        return false;
    // A far set that does not fit the mesh makes the file a damaged one.
    if (hayLejos && !PonTriangulosLejos(lejos.data(), static_cast<int>(lejos.size() / 3), rangosLejos.data(),
                                        static_cast<int>(rangosLejos.size()))) {
        Destroy();
        return false;
    }
    return true;
}

bool CGFX3DMallaElastica::Create(const char* ruta)
{
    Destroy();
    std::vector<uint8_t> datos;
    return (LeeFicheroL3D(ruta, datos) && CreateMemoria(datos.data(), datos.size())) || FicheroIlegible(ruta);
}

// Makes this mesh another user of the same SDatos, so changes to the far triangles or the vertex
// cache through either mesh are seen by both. The skeleton is dropped and has to be set again;
// until then Deforma gives the rest pose.
bool CGFX3DMallaElastica::Create(const CGFX3DMallaElastica& compartida)
{
    if (&compartida == this || !compartida.m_pDatos)
        return false;
    const CGFX3DMallaElastica copia = compartida;
    *this = copia;
    m_pEsqueleto = nullptr;
    m_bMovida = true;
    return true;
}

// Releases this mesh's hold on the shared data; other meshes that use it keep it alive.
void CGFX3DMallaElastica::Destroy()
{
    *this = CGFX3DMallaElastica();
}

void CGFX3DMallaElastica::Guardar(CEscritorL3D& w) const
{
    if (!m_pDatos)
        return;
    const SDatos& d = *m_pDatos;
    w.AbreBloque("REPO");
    w.Punto(d.vPelvisReposo);
    w.AbreBloque("VERT");
    w.U32(static_cast<uint32_t>(d.aVertices.size()));
    for (const SVerticePiel& v : d.aVertices) {
        w.Punto(v.vPos);
        w.Punto(v.vNormal);
        w.F32(v.u);
        w.F32(v.v);
        w.U8(v.nHueso[0]);
        w.U8(v.nHueso[1]);
        // The two padding bytes that CreateMemoria reads and drops; without them the record would
        // not be 40 bytes long.
        w.U8(0);
        w.U8(0);
        w.F32(v.fPeso);
    }
    w.AbreBloque("TRIS");
    w.U32(static_cast<uint32_t>(d.aIndices.size() / 3));
    for (uint32_t i : d.aIndices)
        w.U32(i);
    w.AbreBloque("SUBM");
    w.U32(static_cast<uint32_t>(d.aSubmodelos.size()));
    for (const SSubmodelo& s : d.aSubmodelos) {
        w.Texto(s.szNombre, 16);
        w.U32(s.nPrimero);
        w.U32(s.nNum);
    }
    // Written only when there are far triangles, as PonTriangulosLejos refuses an empty set and
    // the file would then fail to load.
    if (!d.aIndicesLejos.empty()) {
        w.AbreBloque("TRIL");
        w.U32(static_cast<uint32_t>(d.aIndicesLejos.size() / 3));
        for (uint32_t i : d.aIndicesLejos)
            w.U32(i);
        w.U32(static_cast<uint32_t>(d.aSubmodelosLejos.size()));
        for (const SSubmodelo& s : d.aSubmodelosLejos) {
            w.U32(s.nPrimero);
            w.U32(s.nNum);
        }
    }
    w.CierraBloque();
}

bool CGFX3DMallaElastica::GuardaFichero(const char* ruta) const
{
    return GuardarFicheroL3D(*this, kL3DMalla, ruta);
}

// ---- placement ---------------------------------------------------------------------------

void CGFX3DMallaElastica::Posicion(const C3DPoint& p)
{
    if (p != m_vPos) {
        m_vPos = p;
        m_bMovida = true;
    }
}

void CGFX3DMallaElastica::Orientacion(float ax, float ay, float az)
{
    const C3DPoint a(ax, ay, az);
    if (a != m_vAng) {
        m_vAng = a;
        m_bMovida = true;
    }
}

// The inverse is taken as given, not worked out here. It must be the reciprocal on each axis, such
// as 0.5 for 2, or MundoAModelo will not undo ModeloAMundo.
void CGFX3DMallaElastica::Escala(const C3DPoint& escala, const C3DPoint& inversa)
{
    if (escala != m_vEscala || inversa != m_vEscalaInv) {
        m_vEscala = escala;
        m_vEscalaInv = inversa;
        m_bMovida = true;
    }
}

namespace {
// Compares bits instead of values: 0 and -0 differ, as they can lead to different signed zeros in
// the matrix, and a NaN matches itself, so it does not force a new matrix on every call.
bool MismosBitsMalla(const C3DPoint& a, const C3DPoint& b)
{
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}
}  // namespace

// Keeps the matrices of the last two poses, so a mesh that swaps between two of them computes
// nothing anew. The reference points into that store, so a later call with another pose may
// overwrite it. The store changes although the method is const, so one mesh must not be asked from
// two threads at once.
const C3DMatrix& CGFX3DMallaElastica::EscalaGiroGuardada() const
{
    for (int i = 0; i < 2; ++i) {
        const SMatrizGuardada& g = m_aEscalaGiro[i];
        if (g.bHecha && MismosBitsMalla(g.vAng, m_vAng) && MismosBitsMalla(g.vEscala, m_vEscala)) {
            m_nEscalaGiroUltima = i;
            return g.m;
        }
    }
    // Replaces the entry that was not used last: with 0 the latest, 1 is overwritten.
    m_nEscalaGiroUltima = 1 - m_nEscalaGiroUltima;
    SMatrizGuardada& g = m_aEscalaGiro[m_nEscalaGiroUltima];
    g.m = C3DMatrix::EscalaGiro(m_vAng, m_vEscala);
    g.vAng = m_vAng;
    g.vEscala = m_vEscala;
    g.bHecha = true;
    return g.m;
}

const C3DMatrix& CGFX3DMallaElastica::GiroInversoGuardado() const
{
    SMatrizGuardada& g = m_GiroInverso;
    // Keyed by the angles alone, since MundoAModelo applies the inverse scale separately.
    if (!g.bHecha || !MismosBitsMalla(g.vAng, m_vAng)) {
        // The turns undone in reverse order. Turned about z alone, the other two are the identity but
        // for signed zeros: each entry is the z turn's, added to the product's starting 0.
        if (m_vAng.x == 0.0f && m_vAng.y == 0.0f && std::isfinite(m_vAng.z)) {
            const C3DMatrix rz = C3DMatrix::RotacionZ(-m_vAng.z);
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    g.m.e[i][j] = 0.0f + rz.e[i][j];
        } else {
            g.m = C3DMatrix::RotacionZ(-m_vAng.z) * C3DMatrix::RotacionY(-m_vAng.y) * C3DMatrix::RotacionX(-m_vAng.x);
        }
        g.vAng = m_vAng;
        g.bHecha = true;
    }
    return g.m;
}

C3DMatrix CGFX3DMallaElastica::MatrizMundo() const
{
    // Takes a copy, so the stored matrix stays free of translation and a figure that only moves
    // needs no new one.
    C3DMatrix m = EscalaGiroGuardada();
    m.PonTraslacion(m_vPos);
    return m;
}

C3DPoint CGFX3DMallaElastica::ModeloAMundo(const C3DPoint& p) const
{
    const C3DMatrix& m = EscalaGiroGuardada();
    const C3DPoint q = p.TransformaVector(m);
    // As p.Transforma(MatrizMundo()): the position added last to each sum.
    return {q.x + m_vPos.x, q.y + m_vPos.y, q.z + m_vPos.z};
}

C3DPoint CGFX3DMallaElastica::MundoAModelo(const C3DPoint& p) const
{
    // The turns undone, then the inverse scale.
    C3DPoint q = (p - m_vPos).TransformaVector(GiroInversoGuardado());
    return {q.x * m_vEscalaInv.x, q.y * m_vEscalaInv.y, q.z * m_vEscalaInv.z};
}

C3DPoint CGFX3DMallaElastica::PosicionEnModelo() const
{
    // The position less itself is +0 in each axis; the inverse turn about z alone has +0 in the
    // third row and column, so each sum of the turned zeros holds a +0 term and is +0 however the
    // other terms' signs fall.
    if (m_vAng.x == 0.0f && m_vAng.y == 0.0f && std::isfinite(m_vAng.z) && std::isfinite(m_vPos.x) &&
        std::isfinite(m_vPos.y) && std::isfinite(m_vPos.z))
        return {0.0f * m_vEscalaInv.x, 0.0f * m_vEscalaInv.y, 0.0f * m_vEscalaInv.z};
    return MundoAModelo(m_vPos);
}

// ---- pieces and textures -----------------------------------------------------------------

bool CGFX3DMallaElastica::SustituyePieza(int hueso, CGFX3DAnimacionPieza* pieza)
{
    if (!m_pDatos || !pieza)
        return false;
    std::vector<int> vertices;
    for (std::size_t i = 0; i < m_pDatos->aVertices.size(); ++i) {
        const SVerticePiel& v = m_pDatos->aVertices[i];
        // At weight 1 the second bone has no effect, so it may be any; below 1 it has to be the
        // same bone.
        const bool soloHueso = v.nHueso[0] == hueso && (v.fPeso >= 1.0f || v.nHueso[1] == hueso);
        // The list ends up in ascending order, which the single pass in Deforma needs.
        if (soloHueso)
            vertices.push_back(static_cast<int>(i));
    }
    if (vertices.empty() || static_cast<int>(vertices.size()) != pieza->GetNumVertices())
        return false;
    m_aVerticesPieza = std::move(vertices);
    m_nHuesoPieza = hueso;
    m_pPieza = pieza;
    return true;
}

int CGFX3DMallaElastica::GetNumSubmodelos() const
{
    return m_pDatos ? static_cast<int>(m_pDatos->aSubmodelos.size()) : 0;
}

const SSubmodelo& CGFX3DMallaElastica::GetSubmodelo(int i) const
{
    if (i < 0 || i >= GetNumSubmodelos())
        return kSubmodeloNuloMalla;
    return m_pDatos->aSubmodelos[static_cast<std::size_t>(i)];
}

// Adds a second, far set of triangles over the same vertices. It needs one range per submodel,
// because SubmodeloDibujo uses the same number in both lists. All checks come before the first
// assignment, so a refused set leaves the former one in place.
bool CGFX3DMallaElastica::PonTriangulosLejos(const uint32_t* indices, int nt, const SSubmodelo* rangos, int ns)
{
    if (!m_pDatos || !indices || !rangos || nt < 1 || nt > kMaxTriangulosMalla || ns != GetNumSubmodelos())
        return false;
    SDatos& d = *m_pDatos;
    std::vector<uint32_t> ind(indices, indices + static_cast<std::size_t>(nt) * 3);
    for (uint32_t i : ind)
        if (i >= d.aVertices.size())
            return false;
    for (int s = 0; s < ns; ++s)
        if (static_cast<uint64_t>(rangos[s].nPrimero) + rangos[s].nNum > static_cast<uint64_t>(nt))
            return false;
    d.aIndicesLejos = std::move(ind);
    d.aSubmodelosLejos.assign(rangos, rangos + ns);
    for (int s = 0; s < ns; ++s)
        std::memcpy(d.aSubmodelosLejos[static_cast<std::size_t>(s)].szNombre, d.aSubmodelos[static_cast<std::size_t>(s)].szNombre,
                    sizeof(SSubmodelo::szNombre));
    d.bCerradaLejos = MallaCerrada(d, d.aIndicesLejos);
    d.nSentidoLejos = d.bCerradaLejos ? SentidoMalla(d, d.aIndicesLejos) : 0;
    return true;
}

// Falls back to GetSubmodelo, which also answers a number out of range with the empty submodel.
const SSubmodelo& CGFX3DMallaElastica::SubmodeloDibujo(int i) const
{
    if (!DibujaLejos() || i < 0 || i >= GetNumSubmodelos())
        return GetSubmodelo(i);
    return m_pDatos->aSubmodelosLejos[static_cast<std::size_t>(i)];
}

// Ignores case and returns the first match, so a later submodel with the same name cannot be
// reached by name.
int CGFX3DMallaElastica::NumeroSubmodelo(const char* nombre) const
{
    for (int i = 0; nombre && i < GetNumSubmodelos(); ++i)
        if (strcasecmp(m_pDatos->aSubmodelos[static_cast<std::size_t>(i)].szNombre, nombre) == 0)
            return i;
    return -1;
}

bool CGFX3DMallaElastica::PonTexturaSubmodelo(const char* nombre, CGFX3DTexture* textura, int material)
{
    const int i = NumeroSubmodelo(nombre);
    if (i < 0)
        return false;
    m_aTexturas[static_cast<std::size_t>(i)] = textura;
    m_aMateriales[static_cast<std::size_t>(i)] = material;
    return true;
}

CGFX3DTexture* CGFX3DMallaElastica::TexturaSubmodelo(int i) const
{
    return i >= 0 && i < GetNumSubmodelos() ? m_aTexturas[static_cast<std::size_t>(i)] : nullptr;
}

int CGFX3DMallaElastica::MaterialSubmodelo(int i) const
{
    return i >= 0 && i < GetNumSubmodelos() ? m_aMateriales[static_cast<std::size_t>(i)] : 0;
}

// ---- deformation ---------------------------------------------------------------------------

void CGFX3DMallaElastica::PoseReposo()
{
    m_aSalida.resize(m_pDatos->aVertices.size());
    for (std::size_t i = 0; i < m_aSalida.size(); ++i) {
        const SVerticePiel& v = m_pDatos->aVertices[i];
        m_aSalida[i] = {v.vPos.x, v.vPos.y, v.vPos.z, v.vNormal.x, v.vNormal.y, v.vNormal.z, v.u, v.v};
    }
}

const std::vector<uint32_t>& CGFX3DMallaElastica::GetIndices() const
{
    return m_pDatos ? m_pDatos->aIndices : kIndicesVaciosMalla;
}

int CGFX3DMallaElastica::GetNumVertices() const
{
    return m_pDatos ? static_cast<int>(m_pDatos->aVertices.size()) : 0;
}

// Computes the output vertices from the skeleton's current pose: a linear blend of at most two
// bones per vertex, always starting from the rest data, so errors do not build up from call to
// call. Without bones it writes the rest pose, with no gesture offsets.
void CGFX3DMallaElastica::Deforma()
{
    if (!m_pDatos)
        return;
    const CEsqueleto* esq = m_pEsqueleto;
    const int huesos = esq ? esq->GetNumHuesos() : 0;
    if (huesos == 0) {
        PoseReposo();
        return;
    }
    // Rest positions of the bones: forward kinematics with no rotations.
    C3DPoint reposo[kMaxHuesos];
    reposo[0] = m_pDatos->vPelvisReposo;
    // Orden() must list a parent before its children, with bone 0 first, since each rest position
    // builds on the parent's.
    for (int k = 1; k < huesos; ++k) {
        const int i = esq->Orden()[static_cast<std::size_t>(k)];
        reposo[i] = reposo[esq->GetDefHueso(i).nPadre] + esq->GetDefHueso(i).vOffset;
    }
    const std::vector<SVerticePiel>& vs = m_pDatos->aVertices;
    m_aSalida.resize(vs.size());
    // The gesture piece's offsets on the rest vertices of the head.
    std::vector<C3DPoint> posPieza;
    if (m_pPieza) {
        posPieza.resize(m_aVerticesPieza.size());
        for (std::size_t k = 0; k < m_aVerticesPieza.size(); ++k)
            posPieza[k] = vs[static_cast<std::size_t>(m_aVerticesPieza[k])].vPos +
                          m_pPieza->Offset(static_cast<int>(k)) * m_fValorPieza;
    }
    // Each bone as one affine map: v' = v R + T, with R its rotation matrix and
    // T its posed position less its turned rest position.
    C3DMatrix mat[kMaxHuesos];
    for (int h = 0; h < huesos; ++h) {
        esq->GetQuatAbs(h).mat(mat[h]);
        // TransformaVector reads only the rotation part, so the matrix can serve here before its
        // translation is set. With a rest position (0, 0, 2), a quarter turn about x and a posed
        // position (1, 0, 2), the turned rest is (0, -2, 0) and T = (1, 2, 2), which carries the
        // bone's rest point exactly to its posed one.
        mat[h].PonTraslacion(esq->GetHueso(h) - reposo[h].TransformaVector(mat[h]));
    }
    std::size_t siguientePieza = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const SVerticePiel& v = vs[i];
        C3DPoint pos = v.vPos;
        // Both lists ascend, so one cursor is enough. It moves on only when a piece vertex is met.
        if (siguientePieza < m_aVerticesPieza.size() && m_aVerticesPieza[siguientePieza] == static_cast<int>(i))
            pos = posPieza[siguientePieza++];
        // A bone number beyond this skeleton falls back to bone 0, which keeps the index within
        // the matrices filled above.
        const int h0 = v.nHueso[0] < huesos ? v.nHueso[0] : 0;
        C3DPoint p = pos.Transforma(mat[h0]);
        C3DPoint n = v.vNormal.TransformaVector(mat[h0]);
        if (v.fPeso < 1.0f) {
            const int h1 = v.nHueso[1] < huesos ? v.nHueso[1] : 0;
            const float w = v.fPeso;
            p = p * w + pos.Transforma(mat[h1]) * (1.0f - w);
            n = n * w + v.vNormal.TransformaVector(mat[h1]) * (1.0f - w);
            // The blend of two unit normals is shorter than one: at weight 0.5 and 90 degrees
            // apart it is 0.707 long. A single bone only rotates the normal, so that case needs no
            // division.
            n.Normaliza();
        }
        m_aSalida[i] = {p.x, p.y, p.z, n.x, n.y, n.z, v.u, v.v};
    }
}

// Builds a sphere round the current output, centred on its box, with the farthest vertex as
// radius. It goes through all vertices twice on every call.
void CGFX3DMallaElastica::EsferaMundo(C3DPoint& centro, float& radio) const
{
    C3DBox caja;
    for (const SVertice3D& v : m_aSalida)
        caja.Union(C3DPoint(v.x, v.y, v.z));
    if (m_aSalida.empty()) {
        centro = m_vPos;
        radio = 0.0f;
        return;
    }
    const C3DPoint c = caja.Centro();
    float r2 = 0.0f;
    for (const SVertice3D& v : m_aSalida)
        r2 = std::fmax(r2, (C3DPoint(v.x, v.y, v.z) - c).Modulo2());
    // The largest scale of the three axes keeps the sphere big enough in any direction: radius 2
    // under scale (1, -3, 2) becomes 6.
    const float escala = std::fmax(std::fabs(m_vEscala.x), std::fmax(std::fabs(m_vEscala.y), std::fabs(m_vEscala.z)));
    centro = ModeloAMundo(c);
    radio = std::sqrt(r2) * escala;
}

// Judges the output as last set by Deforma, UsaCache or the rest pose, so a new skeleton pose
// counts only after it is deformed.
bool CGFX3DMallaElastica::Visible(const CPiramideVision& vision) const
{
    if (!m_pDatos || m_bOculto)
        return false;
    C3DPoint c;
    float r;
    EsferaMundo(c, r);
    return vision.ContieneEsfera(c, r);
}

// ---- vertex cache --------------------------------------------------------------------------

void CGFX3DMallaElastica::ConfiguraCache(int frames)
{
    if (!m_pDatos)
        return;
    m_pDatos->aCache.clear();
    m_pDatos->bCacheCerrada = false;
    m_pDatos->nCacheFrames = frames < 0 ? 0 : (frames > kMaxFramesCacheMalla ? kMaxFramesCacheMalla : frames);
    m_pDatos->aCache.reserve(static_cast<std::size_t>(m_pDatos->nCacheFrames));
}

// Does nothing once the cache is full or closed. Otherwise it deforms the mesh, so m_aSalida
// changes as well.
void CGFX3DMallaElastica::CapturaEstadoCache()
{
    if (!m_pDatos || m_pDatos->bCacheCerrada ||
        static_cast<int>(m_pDatos->aCache.size()) >= m_pDatos->nCacheFrames)
        return;
    Deforma();
    m_pDatos->aCache.push_back(m_aSalida);
}

void CGFX3DMallaElastica::CierraCache()
{
    if (m_pDatos)
        m_pDatos->bCacheCerrada = !m_pDatos->aCache.empty();
}

bool CGFX3DMallaElastica::CacheCerrada() const { return m_pDatos && m_pDatos->bCacheCerrada; }

const std::vector<SVertice3D>* CGFX3DMallaElastica::FrameCache(int frame) const
{
    if (!CacheCerrada())
        return nullptr;
    const int n = static_cast<int>(m_pDatos->aCache.size());
    // Wraps in both directions: with 5 frames, 7 gives 2 and -1 gives 4.
    return &m_pDatos->aCache[static_cast<std::size_t>(((frame % n) + n) % n)];
}

bool CGFX3DMallaElastica::UsaCache(int frame)
{
    const std::vector<SVertice3D>* f = FrameCache(frame);
    if (!f)
        return false;
    // Copies the frame, so later changes to this mesh's output leave the shared cache untouched.
    m_aSalida = *f;
    return true;
}

// ---- shadow ----------------------------------------------------------------------------------

void CGFX3DMallaElastica::ConfiguraSombra(float desplazamiento, float opacidad)
{
    m_fDespSombra = desplazamiento;
    m_fOpacidadSombra = opacidad < 0.0f ? 0.0f : (opacidad > 1.0f ? 1.0f : opacidad);
}

// Flattens the current output onto the height altura plus the offset, as seen from a point light.
// The result is in world coordinates, unlike m_aSalida, and must be rebuilt when the pose, the
// placement or the light changes.
void CGFX3DMallaElastica::ModificaMallaSombra(const C3DPoint& luz, void* /*dispositivo*/, float altura)
{
    const float suelo = altura + m_fDespSombra;
    m_aSombra.resize(m_aSalida.size());
    const C3DMatrix m = MatrizMundo();
    for (std::size_t i = 0; i < m_aSalida.size(); ++i) {
        const C3DPoint p = C3DPoint(m_aSalida[i].x, m_aSalida[i].y, m_aSalida[i].z).Transforma(m);
        C3DPoint s(p.x, p.y, suelo);
        const float dz = luz.z - p.z;
        // A vertex level with the light or above it casts no ray down to the floor, and dz would
        // be zero or negative; it drops straight down instead, as all vertices do when the light
        // is not above the floor.
        if (dz > 1e-6f && luz.z > suelo) {
            // t = 1 is the vertex itself. With the light at (0, 0, 10), a vertex at (2, 0, 5) and
            // the floor at 0, t = 10 / 5 = 2 and the shadow falls at (4, 0, 0).
            const float t = (luz.z - suelo) / dz;  // along the ray from the light through the vertex
            s = C3DPoint(luz.x + (p.x - luz.x) * t, luz.y + (p.y - luz.y) * t, suelo);
        }
        m_aSombra[i] = {s.x, s.y, s.z, 0.0f, 0.0f, 1.0f, m_aSalida[i].u, m_aSalida[i].v};
    }
}
