// Bsp_Map: a scene map (stadium, ground, lines) of textured polygons with reference points, shade and ball collision.
#include "platform/lienzo/3d/mapa.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <strings.h>

#include "platform/lienzo/3d/colision.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/fichero.h"

namespace {
// CreateMemoria holds the counts in a file to these limits, and the building calls apply the
// polygon, vertex and point limits too. A map of 1,048,576 four-sided polygons uses exactly
// 4,194,304 vertices, so with larger polygons the vertex limit is the one reached first.
constexpr uint32_t kMaxTexturasMapa = 4096;
constexpr uint32_t kMaxPoligonosMapa = 1u << 20;
constexpr uint32_t kMaxPuntosMapa = 4096;
constexpr std::size_t kMaxVerticesMapa = 1u << 22;
// Shared by all maps and incremented before use, so two maps do not get the same number until it
// wraps. Numbers handed out start at 1; 0 is left to a map that was never built or cleared.
std::atomic<uint32_t> g_nSerieMapa3D{0};
}  // namespace

void Bsp_Map::Nuevo()
{
    // Destroy clears m_bCreado, so the flag has to be set after it.
    Destroy();
    m_bCreado = true;
}

void Bsp_Map::Destroy()
{
    m_bCreado = false;
    m_nModo = 0;
    m_sMascaras.clear();
    m_nNivelPublico = 0;
    m_aNombres.clear();
    // Only the pointers go: the map does not own the textures and never deletes them.
    m_aTexturas.clear();
    m_aVertices.clear();
    m_aPoligonos.clear();
    m_aPuntos.clear();
    m_Caja = C3DBox();
    // Emptying is a change too: without a new number, a copy made for drawing would still pass as
    // current.
    m_nSerie = ++g_nSerieMapa3D;
}

int Bsp_Map::AnyadeTextura(const char* nombre)
{
    const int i = IndiceTextura(nombre);
    if (i >= 0)
        return i;
    m_aNombres.emplace_back(nombre ? nombre : "");
    // With its terminator, a name of 31 characters fills the 32-byte field that Guardar writes.
    if (m_aNombres.back().size() > 31)
        m_aNombres.back().resize(31);
    // Both lists must grow together: slot i holds the texture of name i, null until CambiarTextura
    // sets it, and GetTextura checks its index against the number of names.
    m_aTexturas.push_back(nullptr);
    return static_cast<int>(m_aNombres.size()) - 1;
}

// All checks come before the first write, so a refused polygon leaves the lists, the box and the
// serial number as they were. Texture -1 means none; any other index must already exist, so
// textures are added before the polygons that use them.
bool Bsp_Map::AnyadePoligono(const C3DPoint* puntos, const float* uv, int n, int textura, uint32_t flags)
{
    if (!puntos || n < 3 || n > kMaxVerticesPoligono || textura < -1 || textura >= GetNumTexturas() ||
        m_aPoligonos.size() >= kMaxPoligonosMapa || m_aVertices.size() + static_cast<std::size_t>(n) > kMaxVerticesMapa)
        return false;
    for (int i = 0; i < n; ++i)
        if (!PuntoValidoL3D(puntos[i]))
            return false;
    SPoligono p;
    p.nTextura = textura;
    p.nFlags = flags;
    // Taken before the vertices are appended, because each polygon's vertices are one unbroken run
    // in the shared list. After a triangle and a quad, the next polygon starts at 7.
    p.nPrimero = static_cast<uint32_t>(m_aVertices.size());
    p.nNum = static_cast<uint32_t>(n);
    for (int i = 0; i < n; ++i) {
        SVerticeMapa v;
        v.vPos = puntos[i];
        if (uv) {
            v.u = uv[2 * i];
            v.v = uv[2 * i + 1];
        }
        m_aVertices.push_back(v);
        p.caja.Union(puntos[i]);
    }
    m_Caja.Union(p.caja);
    m_aPoligonos.push_back(p);
    m_nSerie = ++g_nSerieMapa3D;
    return true;
}

// A point over the limit is dropped without notice. Repeated type and number pairs are kept, but
// PtRef finds only the first.
void Bsp_Map::AnyadePtRef(int tipo, int numero, const C3DPoint& p)
{
    if (m_aPuntos.size() < kMaxPuntosMapa)
        m_aPuntos.push_back({tipo, numero, p});
}

// ---- file -------------------------------------------------------------------------------------

bool Bsp_Map::CreateMemoria(const uint8_t* datos, std::size_t tamano)
{
    Destroy();
    CLectorL3D lector;
    if (!lector.Abre(datos, tamano, kL3DMapa))
        return false;
    Nuevo();
    bool texturas = false, poligonos = false, puntos = false, malo = false;
    char tag[5];
    CBloqueL3D b;
    // Blocks with other tags are passed over. Each known block may appear only once.
    while (lector.Siguiente(tag, b)) {
        uint32_t n;
        if (std::memcmp(tag, "TEXS", 4) == 0) {
            // Names must come before the polygons, since AnyadePoligono checks every texture index
            // against the names read so far.
            if (texturas || poligonos || !b.Cuenta(n, 32, kMaxTexturasMapa)) {
                malo = true;
                break;
            }
            for (uint32_t i = 0; i < n; ++i) {
                char nombre[33];
                b.Texto(nombre, sizeof(nombre), 32);
                // Stored directly instead of through AnyadeTextura, because polygons refer to
                // names by their position in the file. With names A, a, B, merging the first two
                // would move B from index 2 to 1.
                m_aNombres.emplace_back(nombre);
                m_aTexturas.push_back(nullptr);
            }
            texturas = true;
        } else if (std::memcmp(tag, "POLS", 4) == 0) {
            // The smallest polygon takes 72 bytes: 12 of header and three vertices of 20.
            if (poligonos || !b.Cuenta(n, 12 + 3 * 20, kMaxPoligonosMapa)) {
                malo = true;
                break;
            }
            bool bien = true;
            for (uint32_t i = 0; i < n && bien; ++i) {
                uint32_t nv, flags;
                int32_t tex;
                // The vertex count is bounded before the fixed arrays below are filled, and the
                // space for all vertices is checked once, so the reads in the loop are not tested
                // one by one.
                if (!b.U32(nv) || !b.I32(tex) || !b.U32(flags) || nv < 3 || nv > kMaxVerticesPoligono ||
                    !b.Caben(nv, 20)) {
                    bien = false;
                    break;
                }
                C3DPoint pts[kMaxVerticesPoligono];
                float uv[2 * kMaxVerticesPoligono];
                for (uint32_t k = 0; k < nv; ++k) {
                    b.Punto(pts[k]);
                    b.F32(uv[2 * k]);
                    b.F32(uv[2 * k + 1]);
                }
                bien = AnyadePoligono(pts, uv, static_cast<int>(nv), tex, flags);
            }
            if (!bien) {
                malo = true;
                break;
            }
            poligonos = true;
        } else if (std::memcmp(tag, "PREF", 4) == 0) {
            if (puntos || !b.Cuenta(n, 20, kMaxPuntosMapa)) {
                malo = true;
                break;
            }
            for (uint32_t i = 0; i < n && !malo; ++i) {
                SPuntoRef p;
                b.I32(p.nTipo);
                b.I32(p.nNumero);
                b.Punto(p.vPos);
                malo = !PuntoValidoL3D(p.vPos);
                m_aPuntos.push_back(p);
            }
            if (malo)
                break;
            puntos = true;
        }
    }
    // A refused chunk refuses the whole map.
    if (malo || lector.Error() || !poligonos) {
        // TEXS and PREF may be absent, but a POLS block is required. What was read before the
        // failure is discarded here.
        Destroy();
        return false;
    }
    return true;
}

bool Bsp_Map::Create(const char* ruta, int modo, const char* carpetaMascaras, int nivelPublico)
{
    Destroy();
    std::vector<uint8_t> datos;
    if (!LeeFicheroL3D(ruta, datos) || !CreateMemoria(datos.data(), datos.size()))
        return FicheroIlegible(ruta);
    // Set only after loading, because CreateMemoria calls Destroy, which resets these three
    // values.
    m_nModo = modo;
    m_sMascaras = carpetaMascaras ? carpetaMascaras : "";
    m_nNivelPublico = nivelPublico;
    return true;
}

// The block order matters: CreateMemoria refuses TEXS after POLS. Boxes are not written, as
// loading rebuilds them through AnyadePoligono.
void Bsp_Map::Guardar(CEscritorL3D& w) const
{
    w.AbreBloque("TEXS");
    w.U32(static_cast<uint32_t>(m_aNombres.size()));
    for (const std::string& s : m_aNombres)
        w.Texto(s.c_str(), 32);
    w.AbreBloque("POLS");
    w.U32(static_cast<uint32_t>(m_aPoligonos.size()));
    for (const SPoligono& p : m_aPoligonos) {
        w.U32(p.nNum);
        w.I32(p.nTextura);
        w.U32(p.nFlags);
        for (uint32_t k = 0; k < p.nNum; ++k) {
            const SVerticeMapa& v = m_aVertices[p.nPrimero + k];
            w.Punto(v.vPos);
            w.F32(v.u);
            w.F32(v.v);
        }
    }
    w.AbreBloque("PREF");
    w.U32(static_cast<uint32_t>(m_aPuntos.size()));
    for (const SPuntoRef& p : m_aPuntos) {
        w.I32(p.nTipo);
        w.I32(p.nNumero);
        w.Punto(p.vPos);
    }
    w.CierraBloque();
}

bool Bsp_Map::GuardaFichero(const char* ruta) const
{
    return GuardarFicheroL3D(*this, kL3DMapa, ruta);
}

// ---- reading ------------------------------------------------------------------------------------

bool Bsp_Map::PtRef(int tipo, int numero, C3DPoint& p) const
{
    for (const SPuntoRef& r : m_aPuntos)
        if (r.nTipo == tipo && r.nNumero == numero) {
            p = r.vPos;
            return true;
        }
    // The output is written on a miss as well, so the caller's old value does not survive.
    p = C3DPoint();
    return false;
}

int Bsp_Map::NumPtRef(int tipo) const
{
    // This is the highest number, not a count: points 1, 2 and 7 give 7, so a caller looping up to
    // it must expect PtRef to fail for the gaps.
    int n = 0;
    for (const SPuntoRef& r : m_aPuntos)
        if (r.nTipo == tipo && r.nNumero > n)
            n = r.nNumero;
    return n;
}

int Bsp_Map::IndiceTextura(const char* nombre) const
{
    if (!nombre)
        return -1;
    for (std::size_t i = 0; i < m_aNombres.size(); ++i)
        if (strcasecmp(m_aNombres[i].c_str(), nombre) == 0)
            return static_cast<int>(i);
    return -1;
}

bool Bsp_Map::ExisteTextura(const char* nombre) const { return IndiceTextura(nombre) >= 0; }

bool Bsp_Map::CambiarTextura(const char* nombre, CGFX3DTexture* textura)
{
    const int i = IndiceTextura(nombre);
    if (i < 0)
        return false;
    // The serial number stays the same, since the polygons have not changed.
    m_aTexturas[static_cast<std::size_t>(i)] = textura;
    return true;
}

CGFX3DTexture* Bsp_Map::GetTextura(int i) const
{
    // An index of -1 gives null, so a polygon's nTextura can be passed without a test.
    return i >= 0 && i < GetNumTexturas() ? m_aTexturas[static_cast<std::size_t>(i)] : nullptr;
}

bool Bsp_Map::PuntoDentroPoligono(const C3DPoint& p) const
{
    for (const SPoligono& pol : m_aPoligonos) {
        // The height of the point is ignored, and the box rejects most distant polygons before the
        // edge loop.
        if (!(pol.nFlags & kSombra) || p.x < pol.caja.vMin.x || p.x > pol.caja.vMax.x || p.y < pol.caja.vMin.y ||
            p.y > pol.caja.vMax.y)
            continue;
        // Crossings of a ray towards +x with the outline, seen from above.
        bool dentro = false;
        // j trails i and starts at the last vertex, so the closing edge is included.
        for (uint32_t i = 0, j = pol.nNum - 1; i < pol.nNum; j = i++) {
            const C3DPoint& a = m_aVertices[pol.nPrimero + i].vPos;
            const C3DPoint& b = m_aVertices[pol.nPrimero + j].vPos;
            // Counting only one end of the height range makes a vertex level with the point count
            // once and skips horizontal edges, which would divide by zero. For a square from (0,
            // 0) to (4, 4) and the point (1, 2), only the edge at x = 4 lies to the right: one
            // crossing, so inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                dentro = !dentro;
        }
        if (dentro)
            return true;
    }
    return false;
}

bool Bsp_Map::Choca(C3DPoint& pos, float radio, C3DPoint& vel, float rebote) const
{
    if (!m_bCreado || radio < 0.0f)
        return false;
    // Both contacts persist across all triangles, so the choice between face and edge is made once
    // for the whole map. The response waits until then because it changes pos and vel, which every
    // test must read unchanged.
    SContacto3D cara, borde;
    ParaCadaTrianguloSolido(pos, radio, vel, [&](const C3DPoint& a, const C3DPoint& b, const C3DPoint& c3) {
        ChocaEsferaTriangulo(pos, vel, radio, a, b, c3, cara, borde);
    });
    const SContacto3D& c = ContactoAnterior3D(cara, borde);
    if (c.tipo == kChoqueNinguno)
        return false;
    RespondeContacto3D(c, pos, vel, rebote, 0);
    return true;
}
