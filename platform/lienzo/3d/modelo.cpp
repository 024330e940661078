// CGFX3DModelo: a rigid model of vertex frames (posts, nets, balls, flags) with its sphere collision test and net ripple.
#include "platform/lienzo/3d/modelo.h"

#include <cmath>
#include <cstring>

#include "platform/lienzo/3d/colision.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/fichero.h"

namespace {
// Limits shared by both ways of creating a model. Indices run from 0, so the highest a model can
// use is 65535.
constexpr int kMaxVerticesModelo = 65536;
constexpr int kMaxTriangulosModelo = 1 << 20;
}  // namespace

// ---- creation -----------------------------------------------------------------------------

bool CGFX3DModelo::Inicia(int frames, int vertices, std::vector<C3DPoint> puntos, std::vector<uint32_t> indices)
{
    // Final gate for both creation paths: nothing is stored until every check has passed. Points
    // are laid out frame after frame, so 3 frames of 100 vertices need exactly 300 points, while
    // the triangles are shared by all frames.
    if (frames < 1 || frames > kMaxFramesModelo || vertices < 1 || vertices > kMaxVerticesModelo ||
        puntos.size() != static_cast<std::size_t>(frames) * vertices || indices.size() % 3 != 0 ||
        indices.size() / 3 > static_cast<std::size_t>(kMaxTriangulosModelo))
        return false;
    // The box and collision code index the vertices without checks and relies on this test.
    for (uint32_t i : indices)
        if (i >= static_cast<uint32_t>(vertices))
            return false;
    for (const C3DPoint& p : puntos)
        if (!PuntoValidoL3D(p))
            return false;
    m_nFrames = frames;
    m_nVertices = vertices;
    m_aFrames = std::move(puntos);
    m_aIndices = std::move(indices);
    m_nFrame = 0;
    // Fills the working vertices from frame 0; without it the model would have frames but no
    // current shape.
    RestaurarVertices();
    return true;
}

bool CGFX3DModelo::CreateDesdeDatos(int frames, int vertices, const C3DPoint* puntos, const uint32_t* indices, int nt)
{
    Destroy();
    // The counts are checked here as well as in Inicia, because building the vectors already reads
    // that many elements from the caller's arrays. A null index array is accepted only with zero
    // triangles.
    if (!puntos || frames < 1 || frames > kMaxFramesModelo || vertices < 1 || vertices > kMaxVerticesModelo ||
        nt < 0 || nt > kMaxTriangulosModelo || (nt && !indices))
        return false;
    return Inicia(frames, vertices, std::vector<C3DPoint>(puntos, puntos + static_cast<std::size_t>(frames) * vertices),
                  std::vector<uint32_t>(indices, indices + static_cast<std::size_t>(nt) * 3));
}

bool CGFX3DModelo::CreateMemoria(const uint8_t* datos, std::size_t tamano)
{
    Destroy();
    CLectorL3D lector;
    if (!lector.Abre(datos, tamano, kL3DModelo))
        return false;
    // Blocks may come in any order, so their contents wait in locals until the loop ends and
    // Inicia can check indices against the vertex count. An early return therefore leaves the
    // model empty.
    std::vector<C3DPoint> puntos;
    std::vector<uint32_t> indices;
    uint32_t frames = 0, vertices = 0;
    bool vistoFrames = false, vistoTris = false;
    char textura[32] = {};
    std::vector<float> uv;
    char tag[5];
    CBloqueL3D b;
    while (lector.Siguiente(tag, b)) {
        if (std::memcmp(tag, "FRMS", 4) == 0) {
            if (vistoFrames || !b.U32(frames) || !b.U32(vertices) || frames < 1 || frames > kMaxFramesModelo ||
                vertices < 1 || vertices > kMaxVerticesModelo)
                return false;
            // Multiplied in 64 bits so that the product cannot wrap before it is compared with the
            // data available.
            const uint64_t n = static_cast<uint64_t>(frames) * vertices;
            if (!b.Caben(n, 12))
                return false;
            puntos.resize(static_cast<std::size_t>(n));
            for (C3DPoint& p : puntos)
                b.Punto(p);
            vistoFrames = true;
        } else if (std::memcmp(tag, "TRIS", 4) == 0) {
            uint32_t n;
            if (vistoTris || !b.Cuenta(n, 12, kMaxTriangulosModelo))
                return false;
            indices.resize(static_cast<std::size_t>(n) * 3);
            for (uint32_t& i : indices)
                b.U32(i);
            vistoTris = true;
        } else if (std::memcmp(tag, "TEXT", 4) == 0) {
            // A repeated name block overwrites the earlier one, so the last name stands.
            if (!b.Texto(textura, sizeof(textura), 32))
                return false;
        } else if (std::memcmp(tag, "TUVS", 4) == 0) {
            uint32_t n;
            // The list itself marks the block as seen: a second one is refused once coordinates
            // have been read.
            if (!uv.empty() || !b.Cuenta(n, 8, kMaxVerticesModelo))
                return false;
            uv.resize(static_cast<std::size_t>(n) * 2);
            for (float& f : uv)
                b.F32(f);
        }
    }
    if (lector.Error() || !vistoFrames || !vistoTris)
        return false;
    if (!Inicia(static_cast<int>(frames), static_cast<int>(vertices), std::move(puntos), std::move(indices)))
        return false;
    // Coordinates that do not fit the vertices make the file bad, as any other count.
    if (!uv.empty() && !PonUV(uv)) {
        // Inicia has already filled the model by now, so unlike the earlier failures this one must
        // empty it explicitly.
        Destroy();
        return false;
    }
    PonNombreTextura(textura);
    return true;
}

bool CGFX3DModelo::PonUV(const std::vector<float>& uv)
{
    // Cleared first, so a refused list leaves the model with no coordinates instead of the
    // previous ones. One pair per vertex serves every frame: 100 vertices need 200 values,
    // whatever the number of frames.
    m_aUV.clear();
    if (uv.size() != static_cast<std::size_t>(m_nVertices) * 2)
        return false;
    for (float f : uv)
        if (!std::isfinite(f))
            return false;
    m_aUV = uv;
    return true;
}

bool CGFX3DModelo::Create(const char* ruta, int modo)
{
    Destroy();
    std::vector<uint8_t> datos;
    if (!LeeFicheroL3D(ruta, datos) || !CreateMemoria(datos.data(), datos.size()))
        return FicheroIlegible(ruta);
    // Loading resets the mode through Destroy, so it is stored last.
    m_nModo = modo;
    return true;
}

// Assigning a fresh object resets everything, placement and current frame included. Since every
// creation call starts here, position, scale and direction must be set after loading.
void CGFX3DModelo::Destroy() { *this = CGFX3DModelo(); }

void CGFX3DModelo::PonNombreTextura(const char* nombre)
{
    // Zeroing the whole buffer and copying at most its size minus one keeps the name terminated; a
    // longer name is cut.
    std::memset(m_szTextura, 0, sizeof(m_szTextura));
    if (nombre)
        std::memcpy(m_szTextura, nombre, strnlen(nombre, sizeof(m_szTextura) - 1));
}

// Writes the stored frames and not the working vertices, so neither a ripple in progress nor the
// placement reaches the file. The name and the texture coordinates are written only when present,
// as the loader treats both as optional.
void CGFX3DModelo::Guardar(CEscritorL3D& w) const
{
    w.AbreBloque("FRMS");
    w.U32(static_cast<uint32_t>(m_nFrames));
    w.U32(static_cast<uint32_t>(m_nVertices));
    for (const C3DPoint& p : m_aFrames)
        w.Punto(p);
    w.AbreBloque("TRIS");
    w.U32(static_cast<uint32_t>(m_aIndices.size() / 3));
    for (uint32_t i : m_aIndices)
        w.U32(i);
    if (m_szTextura[0]) {
        w.AbreBloque("TEXT");
        w.Texto(m_szTextura, 32);
    }
    if (!m_aUV.empty()) {
        w.AbreBloque("TUVS");
        w.U32(static_cast<uint32_t>(m_aUV.size() / 2));
        for (float f : m_aUV)
            w.F32(f);
    }
    w.CierraBloque();
}

bool CGFX3DModelo::GuardaFichero(const char* ruta) const
{
    return GuardarFicheroL3D(*this, kL3DModelo, ruta);
}

// ---- frames and placement -------------------------------------------------------------------

void CGFX3DModelo::SetFrame(int frame)
{
    if (m_nFrames <= 0)
        return;
    // The second remainder brings negative frames into range. With 4 frames, -1 gives (-1 + 4) % 4
    // = 3 and 5 gives 1, so a caller can count on in either direction.
    m_nFrame = ((frame % m_nFrames) + m_nFrames) % m_nFrames;
    // Reloading the frame also discards any ripple applied to the working vertices.
    RestaurarVertices();
}

void CGFX3DModelo::SetPosition(const C3DPoint& p)
{
    m_vPos = p;
    // The setters only mark the world vertices as old; the next query recomputes them, so several
    // changes in a row cost one transformation.
    m_bMundoSucio = true;
}

void CGFX3DModelo::SetScale(float sx, float sy, float sz)
{
    m_vEscala = C3DPoint(sx, sy, sz);
    m_bMundoSucio = true;
}

void CGFX3DModelo::SetDirection(float ax, float ay, float az)
{
    m_vAng = C3DPoint(ax, ay, az);
    // Angles replace an earlier matrix. The overload below keeps the angles and MatrizMundo
    // combines both, so to use the two together set the angles first.
    m_mExtra.Identidad();
    m_bMundoSucio = true;
}

void CGFX3DModelo::SetDirection(const C3DMatrix& m)
{
    m_mExtra = m;
    m_bMundoSucio = true;
}

C3DMatrix CGFX3DModelo::MatrizMundo() const { return C3DMatrix::Objeto(m_vPos, m_vAng, m_vEscala) * m_mExtra; }

// The queries are const but refresh these caches on demand. Code that changes the working vertices
// or the placement must set m_bMundoSucio, or the queries go on answering with old positions.
void CGFX3DModelo::ActualizaMundo() const
{
    if (!m_bMundoSucio && m_aMundo.size() == m_aVertices.size())
        return;
    const C3DMatrix m = MatrizMundo();
    m_aMundo.resize(m_aVertices.size());
    for (std::size_t i = 0; i < m_aVertices.size(); ++i)
        m_aMundo[i] = m_aVertices[i].Transforma(m);
    m_bMundoSucio = false;
    // The triangle boxes are derived from the world vertices, so they become old here and are
    // rebuilt only when a collision test needs them.
    m_bCajasSucias = true;
}

// Call ActualizaMundo first: it supplies the vertices read here and raises the flag tested below.
void CGFX3DModelo::ActualizaCajas() const
{
    if (!m_bCajasSucias)
        return;
    const std::size_t n = m_aIndices.size() / 3;
    m_aCajasTri.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        C3DBox caja(m_aMundo[m_aIndices[3 * k]], m_aMundo[m_aIndices[3 * k + 1]]);
        caja.Union(m_aMundo[m_aIndices[3 * k + 2]]);
        m_aCajasTri[k] = caja;
    }
    // The union starts from the first triangle's box (not the empty box's far corners), so that it
    // holds every triangle's box wherever the model lies.
    m_CajaTriangulos = n > 0 ? m_aCajasTri[0] : C3DBox();
    for (std::size_t k = 1; k < n; ++k) {
        m_CajaTriangulos.Union(m_aCajasTri[k].vMin);
        m_CajaTriangulos.Union(m_aCajasTri[k].vMax);
    }
    m_bCajasSucias = false;
}

// The index is not checked, so it must lie between 0 and the number of vertices minus one.
C3DPoint CGFX3DModelo::VerticeMundo(int i) const
{
    ActualizaMundo();
    return m_aMundo[static_cast<std::size_t>(i)];
}

// Covers the vertices as currently placed and rippled, including those that no triangle uses,
// which m_CajaTriangulos leaves out.
C3DBox CGFX3DModelo::GetActualBoundBox() const
{
    ActualizaMundo();
    C3DBox c;
    for (const C3DPoint& p : m_aMundo)
        c.Union(p);
    return c;
}

// ---- collision --------------------------------------------------------------------------------

int CGFX3DModelo::CheckCrash(C3DPoint& pos, float radio, C3DPoint& vel, float factor, int modo, float* t,
                             int* vertice) const
{
    if (!Creado() || radio < 0.0f)
        return kChoqueNinguno;
    ActualizaMundo();
    // Only triangles near the swept sphere are tested.
    C3DBox barrido(pos, pos + vel);
    // Growing the box by the radius covers the whole sphere along its path: from x = 0 moving by
    // 10 with radius 1, the box spans -1 to 11.
    barrido.vMin -= C3DPoint(radio, radio, radio);
    barrido.vMax += C3DPoint(radio, radio, radio);
    ActualizaCajas();
    // A sweep clear of every triangle's box meets none of them.
    if (m_aCajasTri.empty() || !m_CajaTriangulos.Intersecta(barrido))
        return kChoqueNinguno;
    // The best face and edge contacts are gathered over all nearby triangles, and the ball is
    // moved only afterwards, so each triangle is tested against the same movement.
    SContacto3D cara, borde;
    for (std::size_t k = 0; k < m_aCajasTri.size(); ++k) {
        if (!m_aCajasTri[k].Intersecta(barrido))
            continue;
        const C3DPoint& a = m_aMundo[m_aIndices[3 * k]];
        const C3DPoint& b = m_aMundo[m_aIndices[3 * k + 1]];
        const C3DPoint& d = m_aMundo[m_aIndices[3 * k + 2]];
        ChocaEsferaTriangulo(pos, vel, radio, a, b, d, cara, borde);
    }
    const SContacto3D& c = ContactoAnterior3D(cara, borde);
    if (c.tipo == kChoqueNinguno)
        return kChoqueNinguno;
    // The model vertex nearest the touched point.
    int cerca = 0;
    // A squared distance is never negative, so -1 means that no vertex has been measured yet.
    // Squares are enough to compare distances. The resulting index can be passed to
    // AplicarFuncionOnda to start a ripple where the ball hit.
    float mejor = -1.0f;
    for (std::size_t i = 0; i < m_aMundo.size(); ++i) {
        const float d2 = (m_aMundo[i] - c.punto).Modulo2();
        if (mejor < 0.0f || d2 < mejor) {
            mejor = d2;
            cerca = static_cast<int>(i);
        }
    }
    RespondeContacto3D(c, pos, vel, factor, modo);
    // Both outputs are optional and written only on a hit; otherwise the caller's values stay
    // untouched.
    if (t)
        *t = c.t;
    if (vertice)
        *vertice = cerca;
    return c.tipo;
}

// ---- ripple ------------------------------------------------------------------------------------

void CGFX3DModelo::RestaurarVertices()
{
    if (m_nVertices <= 0)
        return;
    // Frame f starts at f times the vertex count: with 100 vertices, frame 2 covers points 200 to
    // 299. The copy lets a ripple move vertices while the stored frame stays intact.
    const auto inicio = m_aFrames.begin() + static_cast<std::ptrdiff_t>(m_nFrame) * m_nVertices;
    m_aVertices.assign(inicio, inicio + m_nVertices);
    m_bMundoSucio = true;
}

void CGFX3DModelo::AplicarFuncionOnda(int vertice, const float* tabla, int paso, int pasos, const C3DPoint& impulso)
{
    if (!Creado() || !tabla || pasos <= 0 || vertice < 0 || vertice >= m_nVertices)
        return;
    // Each call starts from the frame at rest, so displacements do not add up from one step to the
    // next, and a call past the end of the wave leaves the shape at rest.
    RestaurarVertices();
    const C3DMatrix m = MatrizMundo();
    C3DMatrix inv;
    // Without an inverse the impulse cannot be brought into model space; the vertices stay at
    // rest, as restored above.
    if (!m.Inversa(inv))
        return;
    // The impulse arrives in world space but is added to model vertices, hence the inverse.
    // Distances are measured in world space, so the model's scale affects how the wave spreads.
    const C3DPoint impulsoModelo = impulso.TransformaVector(inv);
    const C3DPoint origen = m_aVertices[static_cast<std::size_t>(vertice)].Transforma(m);
    for (std::size_t i = 0; i < m_aVertices.size(); ++i) {
        const float r = (m_aVertices[i].Transforma(m) - origen).Modulo();
        const float retraso = r * kRetrasoOnda;
        // Written as a negated comparison so that a NaN delay is skipped too. It also keeps delays
        // beyond the current step away from the conversion to int below.
        if (!(retraso <= static_cast<float>(paso)))
            continue;  // not reached yet (or no finite distance)
        // Each vertex reads the table late by its whole steps of delay: at step 10 a delay of 3.7
        // gives entry 7, while the origin reads entry 10. Once the entry passes the end of the
        // table, the vertex is back at rest.
        const int k = paso - static_cast<int>(retraso);
        if (k < 0 || k >= pasos)
            continue;
        // The push fades with distance: full at the origin, half at 0.5 and one fifth at 2.
        m_aVertices[i] += impulsoModelo * (tabla[k] / (1.0f + 2.0f * r));
    }
    // The next collision test or box query then uses the rippled shape.
    m_bMundoSucio = true;
}
