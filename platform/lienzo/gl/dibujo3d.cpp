// CGFX3DDevice: figures, rigid models, scene maps by texture batches, shadows through the stencil, overlays and thumbnails.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/contextogl.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {
C3DPoint NormalTrianguloDibujo3D(const C3DPoint& a, const C3DPoint& b, const C3DPoint& c)
{
    const C3DPoint u = b - a, v = c - a;
    C3DPoint n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return l > 1e-12f ? n / l : C3DPoint(0, 0, 1);
}

SVertice3D VerticeDibujo3D(const C3DPoint& p, const C3DPoint& n, float u, float v);

// A convex polygon of a map once, each corner one vertex with the polygon's
// flat normal (Newell's sum, sound for slightly bent polygons), and the fan
// of triangles over them as indices.
void AnyadePoligonoIndexado3D(const Bsp_Map& mapa, const Bsp_Map::SPoligono& pol, std::vector<SVertice3D>& vertices,
                              std::vector<uint32_t>& indices)
{
    if (pol.nNum < 3)
        return;
    C3DPoint n(0, 0, 0);
    for (uint32_t k = 0; k < pol.nNum; ++k) {
        const C3DPoint& a = mapa.GetVertice(static_cast<int>(pol.nPrimero + k)).vPos;
        const C3DPoint& b = mapa.GetVertice(static_cast<int>(pol.nPrimero + (k + 1) % pol.nNum)).vPos;
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    n = l > 1e-12f ? n / l : C3DPoint(0, 0, 1);
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (uint32_t k = 0; k < pol.nNum; ++k) {
        const Bsp_Map::SVerticeMapa& v = mapa.GetVertice(static_cast<int>(pol.nPrimero + k));
        vertices.push_back(VerticeDibujo3D(v.vPos, n, v.u, v.v));
    }
    for (uint32_t k = 1; k + 1 < pol.nNum; ++k)
        indices.insert(indices.end(), {base, base + k, base + k + 1});
}

// A convex polygon of a map as a fan of triangles with its flat normal.
void AnyadePoligonoDibujo3D(const Bsp_Map& mapa, const Bsp_Map::SPoligono& pol, std::vector<SVertice3D>& destino)
{
    const Bsp_Map::SVerticeMapa& a = mapa.GetVertice(static_cast<int>(pol.nPrimero));
    for (uint32_t k = 1; k + 1 < pol.nNum; ++k) {
        const Bsp_Map::SVerticeMapa& b = mapa.GetVertice(static_cast<int>(pol.nPrimero + k));
        const Bsp_Map::SVerticeMapa& c = mapa.GetVertice(static_cast<int>(pol.nPrimero + k + 1));
        const C3DPoint n = NormalTrianguloDibujo3D(a.vPos, b.vPos, c.vPos);
        destino.push_back(VerticeDibujo3D(a.vPos, n, a.u, a.v));
        destino.push_back(VerticeDibujo3D(b.vPos, n, b.u, b.v));
        destino.push_back(VerticeDibujo3D(c.vPos, n, c.u, c.v));
    }
}

// The box of a figure's vertices, the one C3DBox::Union makes of them a point at a time (on each
// axis the value fminf and fmaxf choose: the new one unless the old lies strictly beyond it or the
// new one is a NaN), worked out here inline: every figure is boxed every frame it is drawn.
C3DBox CajaDeVertices(const std::vector<SVertice3D>& v)
{
    const auto menor = [](float a, float b) { return a < b || b != b ? a : b; };
    const auto mayor = [](float a, float b) { return a > b || b != b ? a : b; };
    C3DBox caja;
    C3DPoint lo = caja.vMin, hi = caja.vMax;
    for (const SVertice3D& p : v) {
        lo = C3DPoint(menor(lo.x, p.x), menor(lo.y, p.y), menor(lo.z, p.z));
        hi = C3DPoint(mayor(hi.x, p.x), mayor(hi.y, p.y), mayor(hi.z, p.z));
    }
    caja.vMin = lo;
    caja.vMax = hi;
    return caja;
}

// Drops the entries of a cache of GL objects not drawn in this picture (number `imagen`) or the
// one before, each through `borra`.
template <class Cache, class Borra>
void OlvidaSinUsoDibujo3D(Cache& cache, unsigned imagen, Borra borra)
{
    for (auto it = cache.begin(); it != cache.end();)
        if (imagen - it->second.nUso > 1) {
            borra(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
}

SVertice3D VerticeDibujo3D(const C3DPoint& p, const C3DPoint& n, float u, float v)
{
    SVertice3D r;
    r.x = p.x;
    r.y = p.y;
    r.z = p.z;
    r.nx = n.x;
    r.ny = n.y;
    r.nz = n.z;
    r.u = u;
    r.v = v;
    return r;
}
}  // namespace

void CGFX3DDevice::DrawMalla(const CGFX3DMallaElastica& malla)
{
    if (!malla.Creada() || malla.m_bOculto || !Listo())
        return;
    const std::vector<SVertice3D>& v = malla.GetVertices();
    // A figure far off draws its coarser set when it has one.
    const std::vector<uint32_t>& ind = malla.IndicesDibujo();
    if (v.empty() || ind.empty())
        return;
    const C3DMatrix mundo = malla.MatrizMundo();
    // A figure wholly out of the view is not sent.
    if (!CajaVisible(CajaDeVertices(v), mundo * m_mVista * Proyeccion()))
        return;
    // The vertices and indices go once; each submodel draws its range with its
    // texture, in its numbered material when it has one.
    // A closed figure hides its own back faces: they are left out. A world matrix that mirrors
    // turns them the other way.
    const float giro = mundo.e[0][0] * (mundo.e[1][1] * mundo.e[2][2] - mundo.e[1][2] * mundo.e[2][1]) -
                       mundo.e[0][1] * (mundo.e[1][0] * mundo.e[2][2] - mundo.e[1][2] * mundo.e[2][0]) +
                       mundo.e[0][2] * (mundo.e[1][0] * mundo.e[2][1] - mundo.e[1][1] * mundo.e[2][0]);
    const int frente = malla.CerradaDibujo() && giro != 0.0f
                           ? (giro > 0.0f ? malla.SentidoCarasDibujo() : -malla.SentidoCarasDibujo())
                           : 0;
    const SMaterial3D material = m_Estados.material;
    const int junta = static_cast<int>(m_aMallasJuntas.size());
    bool enviados = false;
    for (int s = 0; s < malla.GetNumSubmodelos(); ++s) {
        const SSubmodelo& sub = malla.SubmodeloDibujo(s);
        const std::size_t primero = static_cast<std::size_t>(sub.nPrimero) * 3, num = static_cast<std::size_t>(sub.nNum) * 3;
        if (num == 0 || primero + num > ind.size())
            continue;
        bool bien = true;
        for (std::size_t i = primero; i < primero + num && bien; ++i)
            bien = ind[i] < v.size();
        if (!bien)
            continue;
        const SMaterial3D* propio = GetMaterial(malla.MaterialSubmodelo(s));
        CGFX3DTexture* fuente = malla.TexturaSubmodelo(s);
        const STexturaGL* textura = Sube(fuente);
        if (m_bJuntandoMallas) {
            if (!enviados)
                m_aMallasJuntas.push_back({mundo, frente, static_cast<int>(m_aMallasV.size()), &ind});
            m_aPartesMalla.push_back({junta, s, primero, num, textura, textura ? fuente : nullptr, propio ? *propio : material});
            enviados = true;
            continue;
        }
        m_nFrenteMalla = frente;
        m_Estados.material = propio ? *propio : material;
        AplicaEstados(mundo, textura, false);
        if (!enviados) {
            glBindBuffer(GL_ARRAY_BUFFER, m_nVbo);
            LlenaBuffer(GL_ARRAY_BUFFER, v.size() * sizeof(SVertice3D), v.data(), GL_STREAM_DRAW);
            UneIndicesGuardados(ind);
            enviados = true;
        }
        ++m_Cuentas.nDibujos;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(num), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(primero * sizeof(uint32_t)));
    }
    if (m_bJuntandoMallas) {
        if (enviados) {
            m_aMallasV.insert(m_aMallasV.end(), v.begin(), v.end());
            m_aMallasPuesto.insert(m_aMallasPuesto.end(), v.size(), static_cast<float>(junta % kFigurasTanda));
        }
        return;
    }
    if (enviados)
        UneIndicesPropios();
    m_nFrenteMalla = 0;
    m_Estados.material = material;
}

void CGFX3DDevice::TerminaMallas()
{
    m_bJuntandoMallas = false;
    // A device made again since has let go of what was gathered.
    if (!Listo()) {
        OlvidaMallasJuntas();
        return;
    }
    const int n = static_cast<int>(m_aPartesMalla.size());
    // By submodel, and within one by texture in the order they first come: each figure's parts
    // keep their order, and the figures' parts of one texture go together. Where runs are drawn,
    // by index set before texture (each set's parts then go in one run).
    const bool tandas = TandasDisponibles();
    std::vector<const STexturaGL*> texturas;
    std::vector<const std::vector<uint32_t>*> conjuntos;
    std::vector<int> grupo(static_cast<std::size_t>(n)), conjunto(static_cast<std::size_t>(n), 0);
    m_aOrdenPartes.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const SParteMalla& p = m_aPartesMalla[static_cast<std::size_t>(k)];
        const auto it = std::find(texturas.begin(), texturas.end(), p.pTextura);
        grupo[static_cast<std::size_t>(k)] = static_cast<int>(it - texturas.begin());
        if (it == texturas.end())
            texturas.push_back(p.pTextura);
        if (tandas) {
            const std::vector<uint32_t>* indices = m_aMallasJuntas[static_cast<std::size_t>(p.nMalla)].pIndices;
            const auto c = std::find(conjuntos.begin(), conjuntos.end(), indices);
            conjunto[static_cast<std::size_t>(k)] = static_cast<int>(c - conjuntos.begin());
            if (c == conjuntos.end())
                conjuntos.push_back(indices);
        }
        m_aOrdenPartes[static_cast<std::size_t>(k)] = k;
    }
    std::stable_sort(m_aOrdenPartes.begin(), m_aOrdenPartes.end(), [&](int a, int b) {
        const SParteMalla& x = m_aPartesMalla[static_cast<std::size_t>(a)];
        const SParteMalla& y = m_aPartesMalla[static_cast<std::size_t>(b)];
        const std::size_t i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
        if (x.nSub != y.nSub)
            return x.nSub < y.nSub;
        return conjunto[i] != conjunto[j] ? conjunto[i] < conjunto[j] : grupo[i] < grupo[j];
    });
    const SMaterial3D material = m_Estados.material;
    m_pIndicesUnidos = nullptr;
    m_bMallasSubidas = m_bPuestosSubidos = false;
    for (std::size_t i = 0; i < m_aOrdenPartes.size();) {
        const SParteMalla& p = m_aPartesMalla[static_cast<std::size_t>(m_aOrdenPartes[i])];
        std::size_t j = i + 1;
        if (tandas && ParteEnTanda(p))
            while (j < m_aOrdenPartes.size() &&
                   MismaTanda(p, m_aPartesMalla[static_cast<std::size_t>(m_aOrdenPartes[j])]))
                ++j;
        if (j - i > 1 && DibujaTanda(i, j)) {
            i = j;
            continue;
        }
        // On its own: one that goes with no other, or each of a run where the context draws none.
        DibujaParteSuelta(p);
        ++i;
    }
    if (m_bPuestosSubidos)
        glDisableVertexAttribArray(3);
    if (m_pIndicesUnidos)
        UneIndicesPropios();
    m_nFrenteMalla = 0;
    m_Estados.material = material;
    OlvidaMallasJuntas();
}

void CGFX3DDevice::DibujaParteSuelta(const SParteMalla& p)
{
    const SMallaJunta& m = m_aMallasJuntas[static_cast<std::size_t>(p.nMalla)];
    m_nFrenteMalla = m.nFrente;
    m_Estados.material = p.material;
    AplicaEstados(m.mundo, p.pTextura, false);
    SubeMallasJuntas();
    if (m.pIndices != m_pIndicesUnidos) {
        UneIndicesGuardados(*m.pIndices);
        m_pIndicesUnidos = m.pIndices;
    }
    ++m_Cuentas.nDibujos;
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(p.nNum), GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(p.nPrimero * sizeof(uint32_t)), m.nBase);
}

void CGFX3DDevice::SubeMallasJuntas()
{
    // After the first states, which send whatever was gathered before.
    if (m_bMallasSubidas)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, m_nVbo);
    LlenaBuffer(GL_ARRAY_BUFFER, m_aMallasV.size() * sizeof(SVertice3D), m_aMallasV.data(), GL_STREAM_DRAW);
    m_bMallasSubidas = true;
}

bool CGFX3DDevice::TandasDisponibles()
{
    if (m_nTandas < 0) {
        // A draw's tables of matrices and layers beside the other uniforms, and texture arrays of
        // a run's layers.
        GLint componentes = 0, capas = 0;
        glGetIntegerv(GL_MAX_VERTEX_UNIFORM_COMPONENTS, &componentes);
        glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &capas);
        m_nTandas = componentes >= kFigurasTanda * (3 * 16 + 1) + 64 && capas >= kCapasTanda &&
                    Programa(kProgramasSueltos + 1 + 3) != nullptr;
    }
    return m_nTandas > 0;
}

bool CGFX3DDevice::ParteEnTanda(const SParteMalla& p) const
{
    // Textures without mip levels (which a run's array would make anew) and without clear texels
    // (whose uploads are bled and cut out).
    return p.pTextura && p.pFuente && !p.pTextura->bAlfa &&
           (m_Estados.nFiltro == kFiltroPunto || m_Estados.nFiltro == kFiltroBilineal);
}

bool CGFX3DDevice::MismaTanda(const SParteMalla& a, const SParteMalla& b) const
{
    const SMallaJunta& x = m_aMallasJuntas[static_cast<std::size_t>(a.nMalla)];
    const SMallaJunta& y = m_aMallasJuntas[static_cast<std::size_t>(b.nMalla)];
    return ParteEnTanda(b) && a.nSub == b.nSub && x.nFrente == y.nFrente && x.pIndices == y.pIndices &&
           a.nMalla / kFigurasTanda == b.nMalla / kFigurasTanda && a.pTextura->nAncho == b.pTextura->nAncho &&
           a.pTextura->nAlto == b.pTextura->nAlto && std::memcmp(&a.material, &b.material, sizeof a.material) == 0;
}

bool CGFX3DDevice::DibujaTanda(std::size_t desde, std::size_t hasta)
{
    const SParteMalla& primera = m_aPartesMalla[static_cast<std::size_t>(m_aOrdenPartes[desde])];
    const SMallaJunta& m0 = m_aMallasJuntas[static_cast<std::size_t>(primera.nMalla)];
    // Each part's texture a layer, in the order they first come (a run of more textures than an
    // array takes goes part by part).
    m_aCapasTanda.clear();
    std::vector<float>& tablas = m_aTablasTanda;
    tablas.assign(static_cast<std::size_t>(kFigurasTanda) * (3 * 16 + 1), 0.0f);
    float* const mvps = tablas.data();
    float* const mvs = mvps + kFigurasTanda * 16;
    float* const mundos = mvs + kFigurasTanda * 16;
    float* const capas = mundos + kFigurasTanda * 16;
    const C3DMatrix proyeccion = Proyeccion();
    std::vector<GLsizei>& num = m_aNumsTanda;
    std::vector<const void*>& primeros = m_aPrimerosTanda;
    std::vector<GLint>& bases = m_aBasesTanda;
    num.clear();
    primeros.clear();
    bases.clear();
    for (std::size_t i = desde; i < hasta; ++i) {
        const SParteMalla& p = m_aPartesMalla[static_cast<std::size_t>(m_aOrdenPartes[i])];
        const SMallaJunta& m = m_aMallasJuntas[static_cast<std::size_t>(p.nMalla)];
        const SCapaGL capa{p.pFuente, p.pTextura->nId, p.pTextura->pDatos, p.pTextura->nVersion};
        auto it = std::find(m_aCapasTanda.begin(), m_aCapasTanda.end(), capa);
        if (it == m_aCapasTanda.end()) {
            if (m_aCapasTanda.size() >= static_cast<std::size_t>(kCapasTanda))
                return false;
            m_aCapasTanda.push_back(capa);
            it = m_aCapasTanda.end() - 1;
        }
        // The same products the figure's own draw sends (AplicaEstados).
        const int puesto = p.nMalla % kFigurasTanda;
        const C3DMatrix mv = m.mundo * m_mVista;
        const C3DMatrix mvp = mv * proyeccion;
        std::memcpy(mvps + puesto * 16, &mvp.e[0][0], 16 * sizeof(float));
        std::memcpy(mvs + puesto * 16, &mv.e[0][0], 16 * sizeof(float));
        std::memcpy(mundos + puesto * 16, &m.mundo.e[0][0], 16 * sizeof(float));
        capas[puesto] = static_cast<float>(it - m_aCapasTanda.begin());
        num.push_back(static_cast<GLsizei>(p.nNum));
        primeros.push_back(reinterpret_cast<const void*>(p.nPrimero * sizeof(uint32_t)));
        bases.push_back(m.nBase);
    }
    m_nFrenteMalla = m0.nFrente;
    m_Estados.material = primera.material;
    m_bProgramaTanda = true;
    m_bSinProgramaTanda = false;
    AplicaEstados(C3DMatrix(), nullptr, false, 1);
    m_bProgramaTanda = false;
    if (m_bSinProgramaTanda) {
        // Not asked again in this context: the parts go on their own from here on.
        m_nTandas = 0;
        return false;
    }
    const unsigned id = CapasDeTanda(m_aCapasTanda, primera.pTextura->nAncho, primera.pTextura->nAlto);
    if (!id)
        return false;
    SubeMallasJuntas();
    if (!m_bPuestosSubidos) {
        // The figures' places go with the vertices, read by the vertex array's fourth input while
        // the gathered figures are sent.
        if (!m_nVboPuestos)
            glGenBuffers(1, &m_nVboPuestos);
        glBindBuffer(GL_ARRAY_BUFFER, m_nVboPuestos);
        LlenaBuffer(GL_ARRAY_BUFFER, m_aMallasPuesto.size() * sizeof(float), m_aMallasPuesto.data(), GL_STREAM_DRAW);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
        glEnableVertexAttribArray(3);
        glBindBuffer(GL_ARRAY_BUFFER, m_nVbo);
        m_bPuestosSubidos = true;
    }
    const GLint* u = m_aUniformes;
    glUniformMatrix4fv(u[kUMVPs], kFigurasTanda, GL_FALSE, mvps);
    glUniformMatrix4fv(u[kUMVs], kFigurasTanda, GL_FALSE, mvs);
    glUniformMatrix4fv(u[kUMundos], kFigurasTanda, GL_FALSE, mundos);
    glUniform1fv(u[kUCapas], kFigurasTanda, capas);
    const GLint filtro = m_Estados.nFiltro == kFiltroPunto ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, filtro);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, filtro);
    if (m0.pIndices != m_pIndicesUnidos) {
        UneIndicesGuardados(*m0.pIndices);
        m_pIndicesUnidos = m0.pIndices;
    }
    ++m_Cuentas.nDibujos;
    glMultiDrawElementsBaseVertex(GL_TRIANGLES, num.data(), GL_UNSIGNED_INT, primeros.data(),
                                  static_cast<GLsizei>(num.size()), bases.data());
    return true;
}

unsigned CGFX3DDevice::CapasDeTanda(const std::vector<SCapaGL>& capas, int ancho, int alto)
{
    auto it = std::find_if(m_aCapas.begin(), m_aCapas.end(), [&](const SCapasGL& c) { return c.aCapas == capas; });
    if (it == m_aCapas.end()) {
        if (m_aCapas.size() >= kCapasGuardadas) {
            // Full: those not drawn in this picture or the one before go (the oldest, should all
            // have been).
            for (auto c = m_aCapas.begin(); c != m_aCapas.end();)
                if (m_nImagenes - c->nUso > 1) {
                    glDeleteTextures(1, &c->nId);
                    c = m_aCapas.erase(c);
                } else {
                    ++c;
                }
            if (m_aCapas.size() >= kCapasGuardadas) {
                glDeleteTextures(1, &m_aCapas.front().nId);
                m_aCapas.erase(m_aCapas.begin());
            }
        }
        SCapasGL nuevas;
        nuevas.aCapas = capas;
        glGenTextures(1, &nuevas.nId);
        glBindTexture(GL_TEXTURE_2D_ARRAY, nuevas.nId);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, ancho, alto, static_cast<GLsizei>(capas.size()), 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, nullptr);
        // Each layer the texels its texture was uploaded with (opaque: as they are).
        for (std::size_t k = 0; k < capas.size(); ++k) {
            const std::vector<uint32_t>& px = capas[k].pTextura->Pixeles();
            if (px.size() != static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto)) {
                glDeleteTextures(1, &nuevas.nId);
                return 0;
            }
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, static_cast<GLint>(k), ancho, alto, 1, GL_BGRA,
                            GL_UNSIGNED_BYTE, px.data());
            CuentaSubida(px.size() * 4);
        }
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
        m_aCapas.push_back(std::move(nuevas));
        it = m_aCapas.end() - 1;
        ++m_Cuentas.nTexturas;
        m_nCapasGL = it->nId;
    } else if (m_nCapasGL != it->nId) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, it->nId);
        ++m_Cuentas.nTexturas;
        m_nCapasGL = it->nId;
    } else {
        glBindTexture(GL_TEXTURE_2D_ARRAY, it->nId);
    }
    it->nUso = m_nImagenes;
    return it->nId;
}

void CGFX3DDevice::OlvidaCapas()
{
    for (SCapasGL& c : m_aCapas)
        glDeleteTextures(1, &c.nId);
    m_aCapas.clear();
    m_nCapasGL = 0;
}

void CGFX3DDevice::OlvidaMallasJuntas()
{
    m_bJuntandoMallas = false;
    m_aMallasJuntas.clear();
    m_aPartesMalla.clear();
    m_aMallasV.clear();
    m_aMallasPuesto.clear();
}

void CGFX3DDevice::UneIndicesGuardados(const std::vector<uint32_t>& indices)
{
    auto it = m_mIndices.find(indices.data());
    if (it == m_mIndices.end() && m_mIndices.size() >= kIndicesGuardados) {
        // Full: the sets not drawn in this picture or the one before go (all of them, should a
        // picture draw more sets than are kept).
        OlvidaSinUsoDibujo3D(m_mIndices, m_nImagenes, [](SIndicesGL& g) { glDeleteBuffers(1, &g.nEbo); });
        if (m_mIndices.size() >= kIndicesGuardados)
            OlvidaIndices();
    }
    SIndicesGL& g = it != m_mIndices.end() ? it->second : m_mIndices[indices.data()];
    g.nUso = m_nImagenes;
    if (!g.nEbo)
        glGenBuffers(1, &g.nEbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.nEbo);
    // The same address may hold another set since (a mesh made again): the copy tells.
    if (g.aCopia != indices) {
        g.aCopia = indices;
        LlenaBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    }
}

void CGFX3DDevice::UneIndicesPropios() { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_nEbo); }

void CGFX3DDevice::OlvidaIndices()
{
    for (auto& [primero, g] : m_mIndices)
        glDeleteBuffers(1, &g.nEbo);
    m_mIndices.clear();
}

void CGFX3DDevice::DrawModelo(const CGFX3DModelo& modelo, CGFX3DTexture* textura)
{
    if (!modelo.Creado() || !Listo())
        return;
    // A model wholly out of the view is not sent.
    if (!CajaVisible(modelo.GetActualBoundBox(), m_mVista * Proyeccion()))
        return;
    // Flat normals: each triangle gets its own three vertices; uv the model's own, or from its
    // x + y and z (posts and nets are upright).
    const std::vector<uint32_t>& ind = modelo.GetIndices();
    std::vector<SVertice3D> v;
    v.reserve(ind.size());
    for (std::size_t i = 0; i + 2 < ind.size(); i += 3) {
        const C3DPoint& a = modelo.Vertice(static_cast<int>(ind[i]));
        const C3DPoint& b = modelo.Vertice(static_cast<int>(ind[i + 1]));
        const C3DPoint& c = modelo.Vertice(static_cast<int>(ind[i + 2]));
        const C3DPoint n = NormalTrianguloDibujo3D(a, b, c);
        for (int k = 0; k < 3; ++k) {
            const C3DPoint& p = k == 0 ? a : k == 1 ? b : c;
            const int vi = static_cast<int>(ind[i + static_cast<std::size_t>(k)]);
            v.push_back(modelo.TieneUV() ? VerticeDibujo3D(p, n, modelo.U(vi), modelo.V(vi))
                                         : VerticeDibujo3D(p, n, p.x + p.y, p.z));
        }
    }
    DrawTriangulos(v.data(), static_cast<int>(v.size()), nullptr, 0, textura, modelo.MatrizMundo());
}

void CGFX3DDevice::OlvidaMapas()
{
    for (auto& [mapa, gl] : m_mMapas) {
        glDeleteBuffers(1, &gl.nVbo);
        glDeleteBuffers(1, &gl.nEbo);
        glDeleteVertexArrays(1, &gl.nVao);
    }
    m_mMapas.clear();
}

void CGFX3DDevice::OlvidaMapasSinUso()
{
    OlvidaSinUsoDibujo3D(m_mMapas, m_nImagenes, [](SMapaGL& m) {
        glDeleteBuffers(1, &m.nVbo);
        glDeleteBuffers(1, &m.nEbo);
        glDeleteVertexArrays(1, &m.nVao);
    });
}

const CGFX3DDevice::SMapaGL* CGFX3DDevice::MapaEnGL(const Bsp_Map& mapa)
{
    auto it = m_mMapas.find(&mapa);
    if (it != m_mMapas.end() && it->second.nSerie == mapa.Serie()) {
        it->second.nUso = m_nImagenes;
        return &it->second;
    }
    // A handful of maps are drawn at a time (a stadium of pieces draws more than that in every
    // picture, and keeps them all); the copies of those no longer drawn go.
    if (it == m_mMapas.end() && m_mMapas.size() >= kMapasGuardados)
        OlvidaMapasSinUso();
    SMapaGL& m = m_mMapas[&mapa];
    m.nUso = m_nImagenes;
    if (!m.nVao) {
        CreaVerticesGL(m.nVao, m.nVbo, m.nEbo);
        glBindVertexArray(m_nVao);
    }
    // Triangles by texture (fans of the convex polygons), every polygon, in
    // pieces of the polygons whose middles share a square of the ground; the
    // polygons seen from one side apart, after the others' batches.
    const int nt = mapa.GetNumTexturas();
    constexpr float kLadoTrozoMapa = 20.0f;
    std::vector<std::map<std::pair<int, int>, std::vector<int>>> celdas(2 * (static_cast<std::size_t>(nt) + 1));
    for (int i = 0; i < mapa.GetNumPoligonos(); ++i) {
        const Bsp_Map::SPoligono& pol = mapa.GetPoligono(i);
        const int t = (pol.nTextura >= 0 && pol.nTextura < nt ? pol.nTextura : nt) +
                      (pol.nFlags & Bsp_Map::kUnaCara ? nt + 1 : 0);
        const C3DPoint c = (pol.caja.vMin + pol.caja.vMax) * 0.5f;
        const std::pair<int, int> celda(static_cast<int>(std::floor(c.x / kLadoTrozoMapa)),
                                        static_cast<int>(std::floor(c.y / kLadoTrozoMapa)));
        celdas[static_cast<std::size_t>(t)][celda].push_back(i);
    }
    std::vector<SVertice3D> todo;
    std::vector<uint32_t> indices;
    m.aTrozos.assign(celdas.size(), {});
    for (std::size_t t = 0; t < celdas.size(); ++t)
        for (const auto& [celda, poligonos] : celdas[t]) {
            STrozoMapa trozo;
            trozo.nPrimero = static_cast<int>(indices.size());
            for (int i : poligonos) {
                const Bsp_Map::SPoligono& pol = mapa.GetPoligono(i);
                AnyadePoligonoIndexado3D(mapa, pol, todo, indices);
                for (uint32_t k = 0; k < pol.nNum; ++k)
                    trozo.caja.Union(mapa.GetVertice(static_cast<int>(pol.nPrimero + k)).vPos);
            }
            trozo.nNum = static_cast<int>(indices.size()) - trozo.nPrimero;
            if (trozo.nNum > 0)
                m.aTrozos[t].push_back(trozo);
        }
    glBindBuffer(GL_ARRAY_BUFFER, m.nVbo);
    LlenaBuffer(GL_ARRAY_BUFFER, todo.size() * sizeof(SVertice3D), todo.data(), GL_STATIC_DRAW);
    glBindVertexArray(m.nVao);
    LlenaBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(m_nVao);
    m.nSerie = mapa.Serie();
    return &m;
}

bool CGFX3DDevice::CajaVisible(const C3DBox& caja, const C3DMatrix& vp) const
{
    // (A flat box, as of a piece of ground, is not empty here.)
    if (caja.vMin.x > caja.vMax.x || caja.vMin.y > caja.vMax.y || caja.vMin.z > caja.vMax.z)
        return false;
    // Clip coordinates of the eight corners; out when all lie beyond one plane.
    int fuera[6] = {};
    for (int k = 0; k < 8; ++k) {
        const float p[3] = {k & 1 ? caja.vMax.x : caja.vMin.x, k & 2 ? caja.vMax.y : caja.vMin.y,
                            k & 4 ? caja.vMax.z : caja.vMin.z};
        float c[4];
        for (int j = 0; j < 4; ++j)
            c[j] = p[0] * vp.e[0][j] + p[1] * vp.e[1][j] + p[2] * vp.e[2][j] + vp.e[3][j];
        fuera[0] += c[0] < -c[3];
        fuera[1] += c[0] > c[3];
        fuera[2] += c[1] < -c[3];
        fuera[3] += c[1] > c[3];
        fuera[4] += c[2] < -c[3];
        fuera[5] += c[2] > c[3];
    }
    for (int f : fuera)
        if (f == 8)
            return false;
    return true;
}

void CGFX3DDevice::DibujaLote(const SMapaGL& m, int lote, CGFX3DTexture* textura)
{
    const std::vector<STrozoMapa>& trozos = m.aTrozos[static_cast<std::size_t>(lote)];
    if (trozos.empty())
        return;
    const C3DMatrix vp = m_mVista * Proyeccion();
    // The visible pieces nearest first: what is hidden behind them then fails
    // the depth test before it is shaded.
    m_aVisiblesLote.clear();
    for (const STrozoMapa& t : trozos)
        if (CajaVisible(t.caja, vp)) {
            const C3DPoint c = (t.caja.vMin + t.caja.vMax) * 0.5f, d = c - m_vOjo;
            m_aVisiblesLote.push_back({d.x * d.x + d.y * d.y + d.z * d.z, &t});
        }
    if (m_aVisiblesLote.empty())
        return;
    std::sort(m_aVisiblesLote.begin(), m_aVisiblesLote.end(),
              [](const SVisibleLote& a, const SVisibleLote& b) { return a.fDistancia < b.fDistancia; });
    m_aPrimerosLote.clear();
    m_aNumsLote.clear();
    for (const SVisibleLote& v : m_aVisiblesLote) {
        m_aPrimerosLote.push_back(
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(v.pTrozo->nPrimero) * sizeof(uint32_t)));
        m_aNumsLote.push_back(v.pTrozo->nNum);
    }
    AplicaEstados(C3DMatrix(), Sube(textura), false);
    glBindVertexArray(m.nVao);
    ++m_Cuentas.nDibujos;
    glMultiDrawElements(GL_TRIANGLES, m_aNumsLote.data(), GL_UNSIGNED_INT, m_aPrimerosLote.data(),
                        static_cast<GLsizei>(m_aPrimerosLote.size()));
    glBindVertexArray(m_nVao);
}

void CGFX3DDevice::DrawMapa(const Bsp_Map& mapa)
{
    DrawMapaSolido(mapa);
    DrawMapaMezclado(mapa);
}

void CGFX3DDevice::ClasesMapa(const Bsp_Map& mapa, std::vector<int>& clase)
{
    const int nt = mapa.GetNumTexturas();
    clase.assign(static_cast<std::size_t>(nt) + 1, 0);
    for (int t = 0; t < nt; ++t)
        if (const STexturaGL* tex = Sube(mapa.GetTextura(t)))
            clase[static_cast<std::size_t>(t)] = tex->bMezcla ? 2 : (tex->bAlfa ? 1 : 0);
}

void CGFX3DDevice::DrawMapaSolido(const Bsp_Map& mapa)
{
    const Bsp_Map* m = &mapa;
    DrawMapasSolidos(&m, 1);
}

void CGFX3DDevice::DrawMapasSolidos(const Bsp_Map* const* mapas, std::size_t n)
{
    if (!Listo())
        return;
    std::vector<SLoteSolido>& lotes = m_aLotesSolidos;
    std::vector<CGFX3DTexture*>& texturas = m_aTexturasLotes;
    lotes.clear();
    texturas.clear();
    for (std::size_t k = 0; k < n; ++k) {
        if (!mapas[k] || !mapas[k]->Creado())
            continue;
        const Bsp_Map& mapa = *mapas[k];
        const SMapaGL* gl = MapaEnGL(mapa);
        const int nt = mapa.GetNumTexturas();
        std::vector<int>& clase = m_aClasesMapa;  // 0 opaque, 1 alpha-tested, 2 blended
        ClasesMapa(mapa, clase);
        for (int t = 0; t <= nt; ++t) {
            const int pasada = clase[static_cast<std::size_t>(t)];
            if (pasada > 1)
                continue;
            CGFX3DTexture* tex = t < nt ? mapa.GetTextura(t) : nullptr;
            const auto visto = std::find(texturas.begin(), texturas.end(), tex);
            const int orden = static_cast<int>(visto - texturas.begin());
            if (visto == texturas.end())
                texturas.push_back(tex);
            lotes.push_back({pasada, orden, static_cast<int>(lotes.size()), gl, t, nt, tex});
        }
    }
    std::sort(lotes.begin(), lotes.end(), [](const SLoteSolido& a, const SLoteSolido& b) {
        return std::tie(a.nPasada, a.nOrdenTextura, a.nOrden) < std::tie(b.nPasada, b.nOrdenTextura, b.nOrden);
    });
    const SEstados3D guardados = m_Estados;
    for (const SLoteSolido& l : lotes) {
        m_Estados.bTranslucido = false;
        m_Estados.bTransparente = l.nPasada == 1;
        DibujaLote(*l.pGL, l.nLote, l.pTextura);
        // Those seen from one side: their back faces are left out.
        m_nFrenteMalla = 1;
        DibujaLote(*l.pGL, l.nLote + l.nTexturas + 1, l.pTextura);
        m_nFrenteMalla = 0;
    }
    m_Estados = guardados;
}

void CGFX3DDevice::DrawMapaMezclado(const Bsp_Map& mapa)
{
    if (!mapa.Creado() || !Listo())
        return;
    const int nt = mapa.GetNumTexturas();
    std::vector<int>& clase = m_aClasesMapa;
    ClasesMapa(mapa, clase);
    const SEstados3D guardados = m_Estados;
    // Blended polygons, farthest first, without writing depth.
    struct SMezclado {
        float fDistancia;
        int nPoligono;
    };
    std::vector<SMezclado> mezclados;
    for (int i = 0; i < mapa.GetNumPoligonos(); ++i) {
        const Bsp_Map::SPoligono& pol = mapa.GetPoligono(i);
        if (pol.nTextura < 0 || pol.nTextura >= nt || clase[static_cast<std::size_t>(pol.nTextura)] != 2)
            continue;
        const C3DPoint c = (pol.caja.vMin + pol.caja.vMax) * 0.5f, d = c - m_vOjo;
        mezclados.push_back({d.x * d.x + d.y * d.y + d.z * d.z, i});
    }
    std::sort(mezclados.begin(), mezclados.end(),
              [](const SMezclado& a, const SMezclado& b) { return a.fDistancia > b.fDistancia; });
    m_Estados.bTranslucido = true;
    m_Estados.bTransparente = false;
    m_Estados.bEscribeProfundidad = false;
    std::vector<SVertice3D> v;
    const C3DMatrix identidad;
    for (const SMezclado& m : mezclados) {
        const Bsp_Map::SPoligono& pol = mapa.GetPoligono(m.nPoligono);
        v.clear();
        AnyadePoligonoDibujo3D(mapa, pol, v);
        DrawTriangulos(v.data(), static_cast<int>(v.size()), nullptr, 0, mapa.GetTextura(pol.nTextura), identidad);
    }
    m_Estados = guardados;
}

void CGFX3DDevice::AdelantaDibujo()
{
    if (!Listo())
        return;
    VuelcaMarcas();
    VuelcaSombras();
    ++m_Cuentas.nEntregas;
    glFlush();
}

void CGFX3DDevice::DrawFondo(const Bsp_Map& mapa)
{
    if (!mapa.Creado() || !Listo())
        return;
    // What was gathered goes first, at its own depth.
    VuelcaMarcas();
    VuelcaSombras();
    // Every fragment at the far end of the depth range passes the test only where the depth is
    // still the Clear's; none is written, so its own polygons overlap in their order, as without
    // the test.
    const SEstados3D guardados = m_Estados;
    m_Estados.bProfundidad = true;
    m_Estados.bEscribeProfundidad = false;
    glDepthRange(1.0, 1.0);
    DrawMapa(mapa);
    glDepthRange(0.0, 1.0);
    m_Estados = guardados;
}

// ---- shadows ----------------------------------------------------------------------------

namespace {
// What lies flat on the ground (shadows, markings) is blended over it in one colour, unlit, both
// faces, leaving the depth as the ground wrote it.
void EstadosSobreElSuelo(SEstados3D& e, const SColor3D& color, float alfa)
{
    e.bTranslucido = true;
    e.bTransparente = false;
    e.bIluminacion = false;
    e.bEscribeProfundidad = false;
    e.bCaras = false;
    e.material.difuso = color;
    e.material.fAlfa = alfa;
}
}  // namespace

void CGFX3DDevice::IniciaSombras()
{
    if (!Listo())
        return;
    VuelcaMarcas();
    VuelcaSombras();
    // A stencil-only clear rewrites the whole depth buffer with it: skip it
    // while no shadow has marked the stencil since the picture was cleared.
    if (m_bStencilSucio) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        m_bStencilSucio = false;
    }
    m_bSombras = true;
}

void CGFX3DDevice::DrawSombra(const SVertice3D* v, int nv, const uint32_t* indices, int ni, float opacidad)
{
    AnyadeSombra(v, nv, indices, ni, opacidad, false);
}

void CGFX3DDevice::AnyadeSombra(const SVertice3D* v, int nv, const uint32_t* indices, int ni, float opacidad,
                                bool cerrada)
{
    if (!Listo() || nv <= 0 || !v)
        return;
    if (indices && ni > 0) {
        // The largest index, without a branch per index.
        uint32_t mayor = 0;
        for (int i = 0; i < ni; ++i)
            mayor = std::max(mayor, indices[i]);
        if (mayor >= static_cast<uint32_t>(nv))
            return;
    }
    opacidad = opacidad < 0 ? 0 : (opacidad > 1 ? 1 : opacidad);
    // Markings gathered before it go first.
    VuelcaMarcas();
    if (!m_aSombraV.empty() && opacidad != m_fSombraOpacidad)
        VuelcaSombras();
    const uint32_t base = static_cast<uint32_t>(m_aSombraV.size());
    const std::size_t antesI = m_aSombraI.size();
    if (indices && ni > 0 && cerrada) {
        // A closed mesh flattened onto the ground covers its shadow twice over:
        // once with the triangles that turn one way seen from above, once with
        // the others. Only the first go, and only their vertices, each once. The
        // lists are grown to the most they can take and cut back to what was kept.
        m_aSombraLugar.assign(static_cast<std::size_t>(nv), kSinLugarSombra);
        m_aSombraV.resize(base + static_cast<std::size_t>(nv));
        m_aSombraI.resize(antesI + static_cast<std::size_t>(ni));
        SVertice3D* const sv = m_aSombraV.data();
        uint32_t* si = m_aSombraI.data() + antesI;
        uint32_t* const lugares = m_aSombraLugar.data();
        uint32_t siguiente = base;
        for (int i = 0; i + 2 < ni; i += 3) {
            const uint32_t t[3] = {indices[i], indices[i + 1], indices[i + 2]};
            const SVertice3D &a = v[t[0]], &b = v[t[1]], &c = v[t[2]];
            if (!((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f))
                continue;
            for (uint32_t k : t) {
                uint32_t& lugar = lugares[k];
                if (lugar == kSinLugarSombra) {
                    lugar = siguiente++;
                    sv[lugar] = v[k];
                }
                *si++ = lugar;
            }
        }
        m_aSombraV.resize(siguiente);
        m_aSombraI.resize(static_cast<std::size_t>(si - m_aSombraI.data()));
    } else if (indices && ni > 0) {
        m_aSombraV.insert(m_aSombraV.end(), v, v + nv);
        m_aSombraI.resize(antesI + static_cast<std::size_t>(ni));
        for (int i = 0; i < ni; ++i)
            m_aSombraI[antesI + static_cast<std::size_t>(i)] = base + indices[i];
    } else {
        m_aSombraV.insert(m_aSombraV.end(), v, v + nv);
        m_aSombraI.resize(antesI + static_cast<std::size_t>(nv));
        for (int i = 0; i < nv; ++i)
            m_aSombraI[antesI + static_cast<std::size_t>(i)] = base + static_cast<uint32_t>(i);
    }
    m_fSombraOpacidad = opacidad;
    if (!m_bSombras)
        VuelcaSombras();
}

void CGFX3DDevice::VuelcaSombras()
{
    if (m_aSombraV.empty() || m_bVolcandoSombras)
        return;
    if (!Listo()) {
        m_aSombraV.clear();
        m_aSombraI.clear();
        return;
    }
    m_bVolcandoSombras = true;
    const SEstados3D guardados = m_Estados;
    // Flattened, they cover the ground whichever way they turn.
    const int frente = m_nFrenteMalla;
    m_nFrenteMalla = 0;
    EstadosSobreElSuelo(m_Estados, SColor3D{0, 0, 0}, m_fSombraOpacidad);
    AplicaEstados(C3DMatrix(), nullptr, false);
    // A pixel takes a shadow only while its stencil is 0; the first shadow sets it.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    m_bStencilSucio = true;
    // Shadows lie on the ground: pulled slightly towards the eye so they win over it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    Envia(m_aSombraV.data(), static_cast<int>(m_aSombraV.size()), m_aSombraI.data(), static_cast<int>(m_aSombraI.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    m_Estados = guardados;
    m_nFrenteMalla = frente;
    m_aSombraV.clear();
    m_aSombraI.clear();
    m_bVolcandoSombras = false;
}

void CGFX3DDevice::DrawSombraMalla(const CGFX3DMallaElastica& malla)
{
    if (!malla.Creada() || malla.m_bOculto)
        return;
    const std::vector<SVertice3D>& v = malla.GetVerticesSombra();
    const std::vector<uint32_t>& ind = malla.IndicesDibujo();
    AnyadeSombra(v.data(), static_cast<int>(v.size()), ind.data(), static_cast<int>(ind.size()), malla.OpacidadSombra(),
                 malla.CerradaDibujo());
}

void CGFX3DDevice::TerminaSombras()
{
    VuelcaSombras();
    m_bSombras = false;
}

// ---- markings on the ground -----------------------------------------------------------------

void CGFX3DDevice::DrawMarca(const SVertice3D* v, int nv, const uint32_t* indices, int ni, float nivel)
{
    if (nv <= 0 || ni <= 0 || !Listo())
        return;
    // Shadows gathered before it go first.
    VuelcaSombras();
    SEstados3D e = m_Estados;
    EstadosSobreElSuelo(e, SColor3D{1, 1, 1}, nivel >= 0.0f ? (nivel <= 1.0f ? nivel : 1.0f) : 0.0f);
    // The markings drawn one after another at one level and in one view go together in one draw
    // (blended in their order all the same).
    if (!m_aMarcaV.empty() && !MismaPasadaMarcas(e))
        VuelcaMarcas();
    if (m_aMarcaV.empty()) {
        m_MarcaEstados = e;
        m_mMarcaVista = m_mVista;
    }
    const uint32_t base = static_cast<uint32_t>(m_aMarcaV.size());
    m_aMarcaV.insert(m_aMarcaV.end(), v, v + nv);
    for (int i = 0; i < ni; ++i)
        m_aMarcaI.push_back(base + indices[i]);
}

bool CGFX3DDevice::MismaPasadaMarcas(const SEstados3D& e) const
{
    const SEstados3D& m = m_MarcaEstados;
    if (e.bPerspectiva != m.bPerspectiva || e.fCampo != m.fCampo || e.fCerca != m.fCerca || e.fLejos != m.fLejos ||
        e.bProfundidad != m.bProfundidad || e.bNiebla != m.bNiebla || e.material.fAlfa != m.material.fAlfa)
        return false;
    if (e.bNiebla && (e.fNieblaInicio != m.fNieblaInicio || e.fNieblaFin != m.fNieblaFin ||
                      e.nieblaColor.r != m.nieblaColor.r || e.nieblaColor.g != m.nieblaColor.g ||
                      e.nieblaColor.b != m.nieblaColor.b))
        return false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m_mVista.e[i][j] != m_mMarcaVista.e[i][j])
                return false;
    return true;
}

void CGFX3DDevice::VuelcaMarcas()
{
    if (m_aMarcaV.empty() || m_bVolcandoMarcas)
        return;
    if (!Listo()) {
        m_aMarcaV.clear();
        m_aMarcaI.clear();
        return;
    }
    m_bVolcandoMarcas = true;
    const SEstados3D guardados = m_Estados;
    const C3DMatrix vista = m_mVista;
    // Flat on the ground, they show whichever way they turn.
    const int frente = m_nFrenteMalla;
    m_nFrenteMalla = 0;
    m_Estados = m_MarcaEstados;
    m_mVista = m_mMarcaVista;
    AplicaEstados(C3DMatrix(), nullptr, false);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    Envia(m_aMarcaV.data(), static_cast<int>(m_aMarcaV.size()), m_aMarcaI.data(), static_cast<int>(m_aMarcaI.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_Estados = guardados;
    m_mVista = vista;
    m_nFrenteMalla = frente;
    m_aMarcaV.clear();
    m_aMarcaI.clear();
    m_bVolcandoMarcas = false;
}

void CGFX3DDevice::Draw3DLine(const C3DPoint& inicio, float longitud, float ancho, float angulo, float nivel)
{
    if (!(longitud > 0.0f) || !(ancho > 0.0f))
        return;
    const C3DPoint d(std::cos(angulo), std::sin(angulo), 0), n(-d.y * ancho * 0.5f, d.x * ancho * 0.5f, 0);
    const C3DPoint a(inicio.x, inicio.y, inicio.z + 0.001f), b = a + d * longitud, arriba(0, 0, 1);
    const SVertice3D v[4] = {VerticeDibujo3D(a - n, arriba, 0, 0), VerticeDibujo3D(b - n, arriba, 1, 0),
                             VerticeDibujo3D(b + n, arriba, 1, 1), VerticeDibujo3D(a + n, arriba, 0, 1)};
    static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawMarca(v, 4, kIndices, 6, nivel);
}

void CGFX3DDevice::Draw3DArc(const C3DPoint& centro, float radio, float ancho, float desde, float hasta, float nivel)
{
    if (!(radio > 0.0f) || !(ancho > 0.0f) || !(hasta > desde) || hasta - desde > 7.0f)
        return;
    // Segments of at most a 64th of a turn.
    const int partes = std::max(1, static_cast<int>(std::ceil((hasta - desde) / 0.0981748f)));
    const float r0 = std::max(radio - ancho * 0.5f, 0.0f), r1 = radio + ancho * 0.5f, z = centro.z + 0.001f;
    const C3DPoint arriba(0, 0, 1);
    // The inner and outer point at each cut (2k and 2k + 1); a segment's two triangles between
    // its cuts, the neighbours sharing the points of their cut.
    std::vector<SVertice3D>& v = m_aArcoV;
    std::vector<uint32_t>& indices = m_aArcoI;
    v.clear();
    indices.clear();
    const auto punto = [&](float r, float a) {
        return VerticeDibujo3D(C3DPoint(centro.x + r * std::cos(a), centro.y + r * std::sin(a), z), arriba, 0, 0);
    };
    for (int k = 0; k <= partes; ++k) {
        const float a = desde + (hasta - desde) * k / partes;
        v.push_back(punto(r0, a));
        v.push_back(punto(r1, a));
    }
    for (int i = 0; i < partes; ++i) {
        const uint32_t p00 = 2 * static_cast<uint32_t>(i), p01 = p00 + 1, p10 = p00 + 2, p11 = p00 + 3;
        for (const uint32_t p : {p00, p10, p11, p00, p11, p01})
            indices.push_back(p);
    }
    DrawMarca(v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()), nivel);
}

// ---- overlays ---------------------------------------------------------------------------

void CGFX3DDevice::Cuadro(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1)
{
    const SCuadro2D c{x0, y0, x1, y1, u0, v0, u1, v1};
    Cuadros(&c, 1);
}

void CGFX3DDevice::Cuadros(const SCuadro2D* cuadros, int n)
{
    // Each overlay's pixels, within the picture, out of the cinema bands and above kept rows
    // copied in (one wholly over them is not sent), or within them when drawn again into them.
    const int banda = FilasBandaCine();
    const bool repite = m_bRepitiendoEncima, corta = !repite && CortaFilas();
    const int arriba = repite ? std::max(m_nDesdeFilas, banda) : banda;
    const int abajo = corta ? std::min(m_nDesdeFilas, m_nAlto - banda) : m_nAlto - banda;
    const C3DPoint normal(0, 0, 1);
    m_aCuadrosV.clear();
    for (int i = 0; i < n; ++i) {
        const SCuadro2D& c = cuadros[i];
        if (!(c.x1 > c.x0) || !(c.y1 > c.y0) || (corta && c.y0 >= static_cast<float>(m_nDesdeFilas)) ||
            (repite && c.y1 <= static_cast<float>(m_nDesdeFilas)))
            continue;
        const float ancho = std::min(c.x1, static_cast<float>(m_nAncho)) - std::max(c.x0, 0.0f);
        const float alto = std::min(c.y1, static_cast<float>(abajo)) - std::max(c.y0, static_cast<float>(arriba));
        if (ancho > 0.0f && alto > 0.0f)
            (m_bMezclaGL ? m_Cuentas.nPixelesMezclados : m_Cuentas.nPixelesOpacos) += std::llround(ancho * alto);
        const SVertice3D a = VerticeDibujo3D({c.x0, c.y0, 0}, normal, c.u0, c.v0);
        const SVertice3D b = VerticeDibujo3D({c.x1, c.y0, 0}, normal, c.u1, c.v0);
        const SVertice3D d = VerticeDibujo3D({c.x1, c.y1, 0}, normal, c.u1, c.v1);
        const SVertice3D e = VerticeDibujo3D({c.x0, c.y1, 0}, normal, c.u0, c.v1);
        m_aCuadrosV.insert(m_aCuadrosV.end(), {a, b, d, a, d, e});
    }
    Envia(m_aCuadrosV.data(), static_cast<int>(m_aCuadrosV.size()), nullptr, 0);
}

namespace {
void ColorSuperpuesto3D(GLint lugar, uint32_t argb)
{
    glUniform4f(lugar, ((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                (argb >> 24) / 255.0f);
}
}  // namespace

void CGFX3DDevice::DrawRect(int x, int y, int ancho, int alto, uint32_t argb)
{
    if (!Listo() || ancho <= 0 || alto <= 0)
        return;
    SSuperpuesto s;
    s.nArgb = argb;
    const SCuadro2D c{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + ancho),
                      static_cast<float>(y + alto), 0, 0, 0, 0};
    Superpone(s, &c, 1);
}

void CGFX3DDevice::DrawLine(int x0, int y0, int x1, int y1, uint32_t argb)
{
    if (!Listo())
        return;
    AplicaEstados(C3DMatrix(), nullptr, true);
    ColorSuperpuesto3D(m_aUniformes[kUColor], argb);
    const C3DPoint n(0, 0, 1);
    const SVertice3D l[2] = {VerticeDibujo3D({x0 + 0.5f, y0 + 0.5f, 0}, n, 0, 0),
                             VerticeDibujo3D({x1 + 0.5f, y1 + 0.5f, 0}, n, 0, 0)};
    Envia(l, 2, nullptr, 0, GL_LINES);
}

void CGFX3DDevice::DrawLineas3D(const C3DPoint* puntos, int n, uint32_t rgb)
{
    if (!Listo() || !puntos || n < 2)
        return;
    // Unlit, in the plain colour, depth-tested like the scene.
    const bool luz = m_Estados.bIluminacion;
    m_Estados.bIluminacion = false;
    AplicaEstados(C3DMatrix(), nullptr, false, 0);
    m_Estados.bIluminacion = luz;
    ColorSuperpuesto3D(m_aUniformes[kUColor], rgb | 0xFF000000u);
    std::vector<SVertice3D> v;
    v.reserve(static_cast<std::size_t>(n & ~1));
    const C3DPoint normal(0, 0, 1);
    for (int i = 0; i + 1 < n; i += 2) {
        v.push_back(VerticeDibujo3D(puntos[i], normal, 0, 0));
        v.push_back(VerticeDibujo3D(puntos[i + 1], normal, 0, 0));
    }
    Envia(v.data(), static_cast<int>(v.size()), nullptr, 0, GL_LINES);
}

void CGFX3DDevice::DrawSprite(int x, int y, int ancho, int alto, CGFX3DTexture* textura, uint32_t argb)
{
    if (ancho <= 0 || alto <= 0)
        return;
    DrawCuadroTextura(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + ancho),
                      static_cast<float>(y + alto), 0, 0, 1, 1, textura, argb);
}

void CGFX3DDevice::DrawCuadroTextura(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                                     CGFX3DTexture* textura, uint32_t argb, bool opaco)
{
    const SCuadro2D c{x0, y0, x1, y1, u0, v0, u1, v1};
    DrawCuadrosTextura(&c, 1, textura, argb, opaco);
}

void CGFX3DDevice::DrawCuadrosTextura(const SCuadro2D* cuadros, int n, CGFX3DTexture* textura, uint32_t argb, bool opaco)
{
    if (!Listo() || !cuadros || n <= 0)
        return;
    bool alguno = false;
    for (int i = 0; i < n && !alguno; ++i)
        alguno = cuadros[i].x1 > cuadros[i].x0 && cuadros[i].y1 > cuadros[i].y0;
    if (!alguno)
        return;
    SSuperpuesto s;
    s.nModo = 1;
    s.nArgb = argb;
    s.bOpaco = opaco;
    s.nFiltro = m_Estados.nFiltro;
    if (const STexturaGL* t = Sube(textura)) {
        s.pTextura = textura;
        s.gl = *t;
    }
    Superpone(s, cuadros, n);
}

void CGFX3DDevice::Superpone(SSuperpuesto s, const SCuadro2D* cuadros, int n, const char* fuente, const char* texto)
{
    if (m_nEstadoFilas >= kFilasEncima) {
        // Markings or shadows still to send go under it, drawn where the rows stand as they should.
        if (!m_aMarcaV.empty() || !m_aSombraV.empty())
            AsientaEncima();
        else
            GrabaEncima(s, cuadros, n, fuente, texto);
    }
    m_bDibujandoEncima = true;
    DibujaSuperpuesto(s, cuadros, n);
    m_bDibujandoEncima = false;
}

void CGFX3DDevice::DibujaSuperpuesto(const SSuperpuesto& s, const SCuadro2D* cuadros, int n)
{
    // Nothing of it left above rows copied in: not sent at all.
    if (CortaFilas() && !m_bRepitiendoEncima) {
        bool queda = false;
        for (int i = 0; i < n && !queda; ++i)
            queda = cuadros[i].y1 > cuadros[i].y0 && cuadros[i].y0 < static_cast<float>(m_nDesdeFilas);
        if (!queda)
            return;
    }
    const uint32_t argb = s.nArgb;
    if (s.nModo == 0) {
        AplicaEstados(C3DMatrix(), nullptr, true);
        ColorSuperpuesto3D(m_aUniformes[kUColor], argb);
        if (argb >> 24 == 0xFF)
            Mezcla(false);
    } else if (s.nModo == 1) {
        const STexturaGL* t = s.gl.nId ? &s.gl : nullptr;
        const SEstados3D guardados = m_Estados;
        // A texture that cannot be drawn leaves the rectangle in its plain colour.
        m_Estados.material.difuso =
            SColor3D{((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f};
        m_Estados.material.fAlfa = (argb >> 24) / 255.0f;
        m_Estados.nFiltro = s.nFiltro;
        AplicaEstados(C3DMatrix(), t, true);
        if (t)
            ColorSuperpuesto3D(m_aUniformes[kUColor], argb);
        // Opaque over what lies under it: written without reading it back (the same picture).
        if (argb >> 24 == 0xFF && (!t || !t->bAlfa || s.bOpaco))
            Mezcla(false);
        m_Estados = guardados;
    } else {
        AplicaEstados(C3DMatrix(), nullptr, true, 2);
        UneTextura(s.gl.nId);
        ColorSuperpuesto3D(m_aUniformes[kUColor], argb);
    }
    Cuadros(cuadros, n);
}

int CGFX3DDevice::DrawText(int x, int y, const char* texto, const char* fuente, uint32_t argb)
{
    if (!texto)
        return 0;
    CGFXFontInfo* f = GFXGetFontInfo(fuente);
    const int ancho = f->TextWidth(texto);
    if (!Listo())
        return ancho;
    const CGFXSurface* cobertura = f->Cobertura(texto);
    if (!cobertura || cobertura->IsEmpty() || cobertura->Depth() != 8)
        return ancho;
    SSuperpuesto s;
    s.nModo = 2;
    s.nArgb = argb;
    s.gl.nId = TexturaTexto(fuente, texto, *cobertura);
    s.gl.nAncho = cobertura->Width();
    s.gl.nAlto = cobertura->Height();
    const SCuadro2D c{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + cobertura->Width()),
                      static_cast<float>(y + cobertura->Height()), 0, 0, 1, 1};
    Superpone(s, &c, 1, fuente, texto);
    return ancho;
}

unsigned CGFX3DDevice::TexturaTexto(const char* fuente, const char* texto, const CGFXSurface& cobertura)
{
    std::string clave = fuente ? fuente : "";
    clave += '\n';
    clave += texto;
    auto it = m_mTextos.find(clave);
    if (it != m_mTextos.end() && it->second.nAncho == cobertura.Width() && it->second.nAlto == cobertura.Height()) {
        it->second.nUso = m_nImagenes;
        return it->second.nId;
    }
    if (it == m_mTextos.end() && m_mTextos.size() >= kMaxTextos) {
        // Full: the lines not drawn in this picture or the one before go (all of them, should a
        // picture draw more lines than the cache holds).
        OlvidaSinUsoDibujo3D(m_mTextos, m_nImagenes, [](STextoGL& t) { glDeleteTextures(1, &t.nId); });
        if (m_mTextos.size() >= kMaxTextos) {
            // The lines over kept rows go into them before their textures do.
            AsientaEncima();
            OlvidaTextos();
        }
        it = m_mTextos.end();
    }
    if (it == m_mTextos.end())
        it = m_mTextos.emplace(std::move(clave), STextoGL()).first;
    STextoGL& t = it->second;
    if (!t.nId)
        glGenTextures(1, &t.nId);
    t.nAncho = cobertura.Width();
    t.nAlto = cobertura.Height();
    t.nUso = m_nImagenes;
    UneTextura(t.nId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, cobertura.Pitch());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, cobertura.Width(), cobertura.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 cobertura.Bits());
    CuentaSubida(static_cast<std::size_t>(cobertura.Width()) * static_cast<std::size_t>(cobertura.Height()));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t.nId;
}

bool CGFX3DDevice::EmpiezaFilasGuardadas(const std::string& clave, int desde)
{
    AsientaEncima();
    PonFilasPendientes();
    m_nEstadoFilas = kFilasNinguna;
    if (!Listo() || desde < 0 || desde >= m_nAlto)
        return false;
    // What was gathered goes first, in its order.
    VuelcaMarcas();
    VuelcaSombras();
    char propio[64];
    std::snprintf(propio, sizeof propio, "\n%d %d %d %d %d", m_nAncho, m_nAlto, desde, m_Estados.nFiltro,
                  FilasBandaCine());
    std::string k = clave + propio;
    m_nDesdeFilas = desde;
    if (m_nAltoFilas == m_nAlto - desde && k == m_sClaveFilas) {
        // In the menus' pass the rows with the panels on may come in instead, at its close.
        m_bFilasPendientes = true;
        if (!m_bEncimaAbierta)
            PonFilasPendientes();
        m_nEstadoFilas = kFilasCopiadas;
        return true;
    }
    // Nothing is kept until the rows are drawn.
    m_nAltoFilas = 0;
    m_sClaveFilas = std::move(k);
    m_nEstadoFilas = kFilasDibujando;
    return false;
}

void CGFX3DDevice::TerminaFilasGuardadas()
{
    const int estado = m_nEstadoFilas;
    m_nEstadoFilas = kFilasNinguna;
    if ((estado != kFilasDibujando && estado != kFilasCopiadas) || !Listo())
        return;
    if (estado == kFilasDibujando) {
        if (!GuardaFilas(m_nFboFilas, m_nColorFilas))
            return;
        m_nAltoFilas = m_nAlto - m_nDesdeFilas;
    }
    if (!m_bEncimaAbierta)
        return;
    // The overlays over them from here on; the kept ones are of no use over other rows.
    if (m_sClaveEncima != m_sClaveFilas)
        m_EncimaGuardada.Vacia();
    m_sClaveEncima = m_sClaveFilas;
    m_Encima.Vacia();
    m_nEstadoFilas = kFilasEncima;
}

void CGFX3DDevice::PonFilasPendientes()
{
    if (!m_bFilasPendientes)
        return;
    m_bFilasPendientes = false;
    CopiaFilas(m_nFboFilas, true);
    m_Cuentas.nPixelesCopiados += static_cast<long long>(m_nAncho) * m_nAltoFilas;
}

bool CGFX3DDevice::GuardaFilas(unsigned& fbo, unsigned& color)
{
    if (!fbo) {
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &color);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_nAncho, m_nAlto - m_nDesdeFilas);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    const bool completo = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    if (completo)
        CopiaFilas(fbo, false);
    return completo;
}

void CGFX3DDevice::CopiaFilas(unsigned fbo, bool haciaLaImagen)
{
    // The picture's bottom rows are the frame buffer's first (its rows go upwards); a copy of the
    // same size, which the scissor would otherwise cut.
    const int alto = m_nAlto - m_nDesdeFilas;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, haciaLaImagen ? fbo : m_nFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, haciaLaImagen ? m_nFbo : fbo);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, m_nAncho, alto, 0, 0, m_nAncho, alto, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
}

bool CGFX3DDevice::MismoSuperpuesto(const SListaEncima& x, const SListaEncima& y, std::size_t i)
{
    const SSuperpuesto& a = x.a[i];
    const SSuperpuesto& b = y.a[i];
    if (a.nModo != b.nModo || a.nArgb != b.nArgb || a.nNum != b.nNum ||
        std::memcmp(&x.cuadros[static_cast<std::size_t>(a.nPrimero)], &y.cuadros[static_cast<std::size_t>(b.nPrimero)],
                    sizeof(SCuadro2D) * static_cast<std::size_t>(a.nNum)) != 0)
        return false;
    if (a.nModo == 1)
        return a.bOpaco == b.bOpaco && a.nFiltro == b.nFiltro && a.pTextura == b.pTextura && a.gl.nId == b.gl.nId &&
               a.gl.pDatos == b.gl.pDatos && a.gl.nVersion == b.gl.nVersion && a.gl.nAncho == b.gl.nAncho &&
               a.gl.nAlto == b.gl.nAlto;
    if (a.nModo == 2)
        return a.gl.nAncho == b.gl.nAncho && a.gl.nAlto == b.gl.nAlto &&
               x.textos.compare(a.nTexto, a.nLargoTexto, y.textos, b.nTexto, b.nLargoTexto) == 0;
    return true;
}

void CGFX3DDevice::GrabaEncima(SSuperpuesto s, const SCuadro2D* cuadros, int n, const char* fuente, const char* texto)
{
    bool alcanza = false;
    for (int i = 0; i < n && !alcanza; ++i)
        alcanza = cuadros[i].x1 > cuadros[i].x0 && cuadros[i].y1 > cuadros[i].y0 &&
                  cuadros[i].y1 > static_cast<float>(m_nDesdeFilas);
    if (!alcanza)
        return;
    s.nPrimero = static_cast<int>(m_Encima.cuadros.size());
    s.nNum = n;
    m_Encima.cuadros.insert(m_Encima.cuadros.end(), cuadros, cuadros + n);
    if (s.nModo == 2) {
        s.nTexto = m_Encima.textos.size();
        m_Encima.textos += fuente ? fuente : "";
        m_Encima.textos += '\n';
        m_Encima.textos += texto ? texto : "";
        s.nLargoTexto = m_Encima.textos.size() - s.nTexto;
    }
    const std::size_t i = m_Encima.a.size();
    m_Encima.a.push_back(s);
    if (m_nEstadoFilas == kFilasEncima && (i >= m_EncimaGuardada.a.size() || !MismoSuperpuesto(m_Encima, m_EncimaGuardada, i))) {
        // The first that differs: the rows take those before it, and it and the rest are drawn whole.
        PonFilasPendientes();
        RepiteEncima(i);
        m_nEstadoFilas = kFilasEncimaNuevas;
    }
}

void CGFX3DDevice::RepiteEncima(std::size_t n)
{
    m_bRepitiendoEncima = m_bDibujandoEncima = true;
    for (std::size_t i = 0; i < n; ++i) {
        const SSuperpuesto& s = m_Encima.a[i];
        DibujaSuperpuesto(s, &m_Encima.cuadros[static_cast<std::size_t>(s.nPrimero)], s.nNum);
    }
    m_bRepitiendoEncima = m_bDibujandoEncima = false;
}

void CGFX3DDevice::AsientaEncima()
{
    const int estado = m_nEstadoFilas;
    if (estado != kFilasEncima && estado != kFilasEncimaNuevas)
        return;
    m_nEstadoFilas = kFilasNinguna;
    const std::size_t n = m_Encima.a.size();
    if (estado == kFilasEncima && n == m_EncimaGuardada.a.size()) {
        // All of them as kept: the rows with them on (those without them not needed).
        if (n > 0) {
            m_bFilasPendientes = false;
            CopiaFilas(m_nFboEncima, true);
            m_Cuentas.nPixelesCopiados += static_cast<long long>(m_nAncho) * m_nAltoFilas;
        }
        return;
    }
    PonFilasPendientes();
    // Fewer than kept, each as it was: the rows take them all.
    if (estado == kFilasEncima)
        RepiteEncima(n);
    std::swap(m_Encima, m_EncimaGuardada);
    m_Encima.Vacia();
    if (n == 0 || !GuardaFilas(m_nFboEncima, m_nColorEncima))
        m_EncimaGuardada.Vacia();
}

void CGFX3DDevice::CierraEncimaFilas()
{
    AsientaEncima();
    PonFilasPendientes();
    m_bEncimaAbierta = false;
}

void CGFX3DDevice::OlvidaFilas()
{
    for (unsigned* fbo : {&m_nFboFilas, &m_nFboEncima})
        if (*fbo)
            glDeleteFramebuffers(1, fbo);
    for (unsigned* color : {&m_nColorFilas, &m_nColorEncima})
        if (*color)
            glDeleteRenderbuffers(1, color);
    SueltaFilas();
}

void CGFX3DDevice::SueltaFilas()
{
    m_nFboFilas = m_nColorFilas = m_nFboEncima = m_nColorEncima = 0;
    m_nAltoFilas = 0;
    m_sClaveFilas.clear();
    m_sClaveEncima.clear();
    m_Encima.Vacia();
    m_EncimaGuardada.Vacia();
    m_nEstadoFilas = kFilasNinguna;
    m_bFilasPendientes = false;
}

void CGFX3DDevice::OlvidaTextos()
{
    for (auto& [clave, t] : m_mTextos)
        glDeleteTextures(1, &t.nId);
    m_mTextos.clear();
}

void CGFX3DDevice::DrawSurface(const CGFXSurface& superficie)
{
    if (!Listo() || superficie.IsEmpty() || superficie.Depth() != 32)
        return;
    AplicaEstados(C3DMatrix(), nullptr, true, 1);
    Mezcla(false);
    UneTextura(m_nTexTexto);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, superficie.Pitch() / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, superficie.Width(), superficie.Height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 superficie.Bits());
    CuentaSubida(static_cast<std::size_t>(superficie.Width()) * static_cast<std::size_t>(superficie.Height()) * 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glUniform4f(m_aUniformes[kUColor], 1, 1, 1, 1);
    Cuadro(0, 0, static_cast<float>(m_nAncho), static_cast<float>(m_nAlto), 0, 0, 1, 1);
}

// ---- thumbnails -------------------------------------------------------------------------

bool CGFX3DDevice::GetThumbNail(CGFXSurface& destino, int ancho, int alto) const
{
    if (!Creado() || ancho < 1 || alto < 1 || !destino.Create(ancho, alto, 32))
        return false;
    std::vector<uint32_t> p;
    LeePixeles(p);
    int paso = 0;
    uint8_t* bits = destino.Lock(&paso);
    // Each thumbnail pixel is the mean of the picture's pixels it covers.
    for (int y = 0; y < alto; ++y) {
        const int y0 = y * m_nAlto / alto, y1 = std::max(y0 + 1, (y + 1) * m_nAlto / alto);
        uint32_t* fila = reinterpret_cast<uint32_t*>(bits + static_cast<std::size_t>(y) * paso);
        for (int x = 0; x < ancho; ++x) {
            const int x0 = x * m_nAncho / ancho, x1 = std::max(x0 + 1, (x + 1) * m_nAncho / ancho);
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const uint32_t c = p[static_cast<std::size_t>(yy) * m_nAncho + xx];
                    r += (c >> 16) & 0xFF;
                    g += (c >> 8) & 0xFF;
                    b += c & 0xFF;
                    ++n;
                }
            fila[x] = 0xFF000000u | ((r / n) << 16) | ((g / n) << 8) | (b / n);
        }
    }
    destino.Unlock();
    destino.RevisarAlfa();
    return true;
}
