// The radar panel.
#include "simulator/presentation/radar.h"

#include <algorithm>
#include <cmath>

#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/simulador.h"

const SEsquinasRadar CRadar::kEsquinasSimulador[CRadar::kNumEsquinas] = {
    {0.01171875f, 0.97265625f, 0.015625f, 0.62890625f},   // pitch
    {0.03125f, 0.05859375f, 0.69140625f, 0.71875f},       // side 0
    {0.08984375f, 0.1171875f, 0.69140625f, 0.71875f},     // side 1
    {0.15234375f, 0.171875f, 0.6953125f, 0.71484375f},    // ball
    {0.20703125f, 0.234375f, 0.69140625f, 0.71875f},      // officials
};

namespace {

const char* const kNombreTexturaRadar = "Texradar.bmp";
const char* const kFicheroTexturaRadar = "simuldat\\texturas\\radar.gif";
CRadar g_RadarPartido;
// The veil over the pitch: black at this alpha.
constexpr uint32_t kAlfaVeloRadar = 0x60;
// Two marks' colours stand apart from this distance (red, green, blue, 0..441) on.
constexpr double kDistanciaMarcasRadar = 150.0;

uint32_t VeladoRadar(uint32_t rgb)
{
    auto canal = [rgb](int d) {
        const uint32_t c = (rgb >> d) & 0xFF;
        return static_cast<uint32_t>(std::lround(c * (255.0 - kAlfaVeloRadar) / 255.0)) << d;
    };
    return canal(16) | canal(8) | canal(0);
}


}  // namespace

uint32_t SueloRadar(const CGFX3DTexture* hoja, const SEsquinasRadar& e)
{
    // The sample world's sheet is this green.
    uint32_t medio = 0x1A6A2A;
    if (hoja && !hoja->IsEmpty()) {
        const int w = hoja->Width(), h = hoja->Height();
        const int x0 = std::clamp(static_cast<int>(e.u0 * w), 0, w - 1), x1 = std::clamp(static_cast<int>(e.u1 * w), x0 + 1, w);
        const int y0 = std::clamp(static_cast<int>(e.v0 * h), 0, h - 1), y1 = std::clamp(static_cast<int>(e.v1 * h), y0 + 1, h);
        uint64_t r = 0, g = 0, b = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = hoja->GetPixel(x, y);
                r += (p >> 16) & 0xFF;
                g += (p >> 8) & 0xFF;
                b += p & 0xFF;
                ++n;
            }
        medio = static_cast<uint32_t>((r / n) << 16 | (g / n) << 8 | (b / n));
    }
    return VeladoRadar(medio);
}

uint32_t ColorMarcaRadar(uint32_t propio, uint32_t suelo, const uint32_t* tomados, int n)
{
    auto vale = [&](uint32_t c) {
        if (GFXContraste(CColor(c & 0xFFFFFFu), CColor(suelo & 0xFFFFFFu)) < kContrasteMinimo)
            return false;
        for (int i = 0; i < n; ++i)
            if (GFXDistanciaColor(c, tomados[i]) < kDistanciaMarcasRadar)
                return false;
        return true;
    };
    if (vale(propio & 0xFFFFFFu))
        return propio & 0xFFFFFFu;
    static const uint32_t kSuplentes[] = {0xFFFFFF, 0xFFE000, 0x40E0FF, 0xFF8000, 0xFF60C0, 0xB0B0B0, 0xFF40FF};
    for (const uint32_t c : kSuplentes)
        if (vale(c))
            return c;
    // None stands apart from all: of those that read, the one furthest from its nearest colour
    // taken. The first that read was white even where a side's marks were white: the officials'
    // marks then passed for that side's men.
    uint32_t mejor = 0xFFFFFF;
    double lejos = -1.0;
    for (const uint32_t c : kSuplentes) {
        if (GFXContraste(CColor(c), CColor(suelo & 0xFFFFFFu)) < kContrasteMinimo)
            continue;
        double cerca = 1e9;
        for (int i = 0; i < n; ++i)
            cerca = std::min(cerca, GFXDistanciaColor(c, tomados[i]));
        if (cerca > lejos) {
            lejos = cerca;
            mejor = c;
        }
    }
    return mejor;
}

void CRadar::Configurar(CGFX3DTexture* textura, const SMarcoRadar& campo, const SMarcoRadar& segundo,
                        const SMarcoRadar& tercero, const SEsquinasRadar esquinas[kNumEsquinas])
{
    Vaciar();
    m_pTextura = textura;
    PonerMarco(campo, segundo, tercero);
    for (int i = 0; i < kNumEsquinas; ++i)
        m_Esquinas[i] = esquinas[i];
    m_aIndices.clear();
    for (uint32_t q = 0; q < kMaxCuadros; ++q)
        for (const uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u})
            m_aIndices.push_back(4 * q + k);
    m_bListo = 1;
}

void CRadar::Vaciar()
{
    m_pTextura = nullptr;
    m_Marcos[0] = m_Marcos[1] = m_Marcos[2] = SMarcoRadar{};
    for (SEsquinasRadar& e : m_Esquinas)
        e = SEsquinasRadar{};
    m_aCuadros.clear();
    m_aIndices.clear();
    m_bListo = 0;
}

void ColoresLadosRadar(uint32_t kit0, uint32_t kit1, uint32_t suelo, uint32_t colores[2])
{
    const bool lee0 = ColorMarcaRadar(kit0, suelo, nullptr, 0) == (kit0 & 0xFFFFFFu);
    const bool lee1 = ColorMarcaRadar(kit1, suelo, nullptr, 0) == (kit1 & 0xFFFFFFu);
    const int primero = !lee0 && lee1 ? 1 : 0;
    const uint32_t kits[2] = {kit0, kit1};
    colores[primero] = ColorMarcaRadar(kits[primero], suelo, nullptr, 0);
    colores[1 - primero] = ColorMarcaRadar(kits[1 - primero], suelo, &colores[primero], 1);
}

void CRadar::PonerMarco(const SMarcoRadar& campo, const SMarcoRadar& segundo, const SMarcoRadar& tercero)
{
    m_Marcos[0] = campo;
    m_Marcos[1] = segundo;
    m_Marcos[2] = tercero;
}

void CRadar::PonerColores(uint32_t lado0, uint32_t lado1, uint32_t balon, uint32_t oficiales)
{
    m_anColores[kLado0] = lado0 & 0xFFFFFFu;
    m_anColores[kLado1] = lado1 & 0xFFFFFFu;
    m_anColores[kBalon] = balon & 0xFFFFFFu;
    m_anColores[kOficial] = oficiales & 0xFFFFFFu;
}

const std::vector<SCuadroRadar>& CRadar::Componer(const SMarcaRadar* lado0, int n0, const SMarcaRadar* lado1, int n1,
                                                  const SMarcaRadar& balon, const SMarcaRadar oficiales[3])
{
    m_aCuadros.clear();
    const SMarcoRadar& m = m_Marcos[0];
    const float l = static_cast<float>(m.izquierda), t = static_cast<float>(m.arriba);
    const float w = static_cast<float>(m.derecha - m.izquierda), h = static_cast<float>(m.abajo - m.arriba);
    // The pitch twice: the sheet's pitch opaque, then a dark veil; its corners moved in by a texel.
    SEsquinasRadar campo = m_Esquinas[kCampo];
    const float texel = 1.0f / 256.0f;
    campo.u0 += texel;
    campo.u1 -= texel;
    campo.v0 += texel;
    campo.v1 -= texel;
    m_aCuadros.push_back({l, t, l + w, t + h, campo, 0xFFFFFFFFu, true});
    m_aCuadros.push_back({l, t, l + w, t + h, campo, kAlfaVeloRadar << 24, false});
    // Each mark a plain square of its colour: the colour is what tells the sides apart, whatever
    // the sheet holds at the mark's area.
    auto marca = [&](const SMarcaRadar& k, int esquina) {
        if (static_cast<int>(m_aCuadros.size()) >= kMaxCuadros + 2)
            return;
        const float cx = l + w * k.u, cy = t + h * k.v;
        m_aCuadros.push_back({cx - k.ancho / 2, cy - k.alto / 2, cx + k.ancho / 2, cy + k.alto / 2, m_Esquinas[esquina],
                              0xFF000000u | m_anColores[esquina], false});
    };
    for (int i = 0; i < n0; ++i)
        marca(lado0[i], kLado0);
    for (int i = 0; i < n1; ++i)
        marca(lado1[i], kLado1);
    marca(balon, kBalon);
    for (int i = 0; i < 3; ++i)
        marca(oficiales[i], kOficial);
    return m_aCuadros;
}

void CRadar::Dibujar(CGFX3DDevice& d, const SMarcaRadar* lado0, int n0, const SMarcaRadar* lado1, int n1,
                     const SMarcaRadar& balon, const SMarcaRadar oficiales[3])
{
    if (!m_bListo)
        return;
    Componer(lado0, n0, lado1, n1, balon, oficiales);
    const bool translucido = d.GetEstado(kEstTranslucido);
    d.SetEstado(kEstTranslucido, true);
    // Each run of quads of one colour and texture (the sheet's pitch, the veil, each kind of mark)
    // in one draw.
    for (std::size_t i = 0; i < m_aCuadros.size();) {
        const uint32_t color = m_aCuadros[i].color;
        const bool textura = m_aCuadros[i].textura;
        m_aTramo.clear();
        for (; i < m_aCuadros.size() && m_aCuadros[i].color == color && m_aCuadros[i].textura == textura; ++i) {
            const SCuadroRadar& c = m_aCuadros[i];
            m_aTramo.push_back({c.x0, c.y0, c.x1, c.y1, c.uv.u0, c.uv.v0, c.uv.u1, c.uv.v1});
        }
        d.DrawCuadrosTextura(m_aTramo.data(), static_cast<int>(m_aTramo.size()), textura ? m_pTextura : nullptr,
                             color);
    }
    d.SetEstado(kEstTranslucido, translucido);
}

CRadar& RadarPartido()
{
    return g_RadarPartido;
}

void VaciarRadarPartido()
{
    if (g_RadarPartido.Listo())
        gfxTextureList.ReleaseTexture(kNombreTexturaRadar);
    g_RadarPartido.Vaciar();
}

bool DibujarRadarPartido(CSimulador& sim, CGFX3DDevice& d)
{
    // The radar comes with the match's window (its menus' resources loaded).
    if (!ActivoMenus)
        return false;
    CRadar& r = g_RadarPartido;
    const int* in = sim.m_anMarcoInteriorRadar;
    const int* ex = sim.m_anMarcoRadar;
    const SMarcoRadar campo{in[0], in[1], in[2], in[3]}, marco{ex[0], ex[1], ex[2], ex[3]};
    if (!r.Listo()) {
        CGFX3DTexture* hoja = gfxTextureList.GetTexture(kNombreTexturaRadar, kFicheroTexturaRadar);
        r.Configurar(hoja, campo, marco, marco, CRadar::kEsquinasSimulador);
        // The marks' colours once a match, from the sides' kits as they are worn.
        const uint32_t suelo = SueloRadar(hoja, CRadar::kEsquinasSimulador[CRadar::kCampo]);
        uint32_t tomados[3];
        ColoresLadosRadar(sim.m_Figuras.ColorKit(0, 0xFFFFFF), sim.m_Figuras.ColorKit(1, 0xFFE000), suelo, tomados);
        tomados[2] = ColorMarcaRadar(0xFFFFFF, suelo, tomados, 2);
        const uint32_t oficiales = ColorMarcaRadar(0x101010, suelo, tomados, 3);
        r.PonerColores(tomados[0], tomados[1], tomados[2], oficiales);
    } else {
        r.PonerMarco(campo, marco, marco);
    }
    if (!sim.ModoHardware() || d.Height() != sim.m_nAltoPantalla || ListaMenus.m_bMenuAbierto || sim.m_bMenuAbierto)
        return false;
    // The board after a goal takes the bottom of the picture: a radar in a bottom corner would stand
    // half under its strip and against its scorer boxes, so it waits until the board goes.
    if (ex[3] > d.Height() / 2 && FilasTapadasMarcador3D(d) > 0)
        return false;
    const float L = 2.0f * sim.m_fMitadLargo, W = 2.0f * sim.m_fMitadAncho;
    const float ancho = sim.m_afEscalaRadar[0], alto = sim.m_afEscalaRadar[1];
    auto aMarca = [&](float x, float y, float escala) {
        return SMarcaRadar{(x + L / 2) / L, (W / 2 - y) / W, ancho * escala, alto * escala};
    };
    // A man whose mark would stand outside the radar's frame (off the pitch beyond its margins: a
    // scorer's run to the stands, a replay's walk to the tunnel) gets none: it would sit on the
    // picture beside the radar.
    auto enMarco = [&](const SMarcaRadar& k) {
        const float cx = static_cast<float>(in[0]) + static_cast<float>(in[2] - in[0]) * k.u;
        const float cy = static_cast<float>(in[1]) + static_cast<float>(in[3] - in[1]) * k.v;
        return cx > static_cast<float>(ex[0]) && cx < static_cast<float>(ex[2]) && cy > static_cast<float>(ex[1]) &&
               cy < static_cast<float>(ex[3]);
    };
    SMarcaRadar lados[2][CEquipoSim::kMaxJugadores];
    int n[2] = {0, 0};
    for (int e = 0; e < 2; ++e) {
        const CEquipoSim& eq = sim.m_aEquipos[e];
        for (int i = 0; i < eq.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i) {
            const SMarcaRadar k = aMarca(eq.m_aJugadores[i].m_fX, eq.m_aJugadores[i].m_fY, 1.0f);
            if (enMarco(k))
                lados[e][n[e]++] = k;
        }
    }
    const SMarcaRadar balon = aMarca(sim.m_Balon.m_vPos.x, sim.m_Balon.m_vPos.y, 0.75f);
    const SMarcaRadar oficiales[3] = {aMarca(sim.m_Arbitro.m_vPos.x, sim.m_Arbitro.m_vPos.y, 1.0f),
                                      aMarca(sim.m_aLinieres[0].m_vPos.x, sim.m_aLinieres[0].m_vPos.y, 1.0f),
                                      aMarca(sim.m_aLinieres[1].m_vPos.x, sim.m_aLinieres[1].m_vPos.y, 1.0f)};
    r.Dibujar(d, lados[0], n[0], lados[1], n[1], balon, oficiales);
    return true;
}
