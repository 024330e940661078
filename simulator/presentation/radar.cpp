// The radar panel.
#include "simulator/presentation/radar.h"

#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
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

}  // namespace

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

void CRadar::PonerMarco(const SMarcoRadar& campo, const SMarcoRadar& segundo, const SMarcoRadar& tercero)
{
    m_Marcos[0] = campo;
    m_Marcos[1] = segundo;
    m_Marcos[2] = tercero;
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
    m_aCuadros.push_back({l, t, l + w, t + h, campo, 0xFFFFFFFFu});
    m_aCuadros.push_back({l, t, l + w, t + h, campo, 0x60000000u});
    auto marca = [&](const SMarcaRadar& k, int esquina) {
        if (static_cast<int>(m_aCuadros.size()) >= kMaxCuadros + 2)
            return;
        const float cx = l + w * k.u, cy = t + h * k.v;
        m_aCuadros.push_back(
            {cx - k.ancho / 2, cy - k.alto / 2, cx + k.ancho / 2, cy + k.alto / 2, m_Esquinas[esquina], 0xFFFFFFFFu});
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
    // Each run of quads of one colour (the sheet's in white, the veil plain) in one draw.
    for (std::size_t i = 0; i < m_aCuadros.size();) {
        const uint32_t color = m_aCuadros[i].color;
        m_aTramo.clear();
        for (; i < m_aCuadros.size() && m_aCuadros[i].color == color; ++i) {
            const SCuadroRadar& c = m_aCuadros[i];
            m_aTramo.push_back({c.x0, c.y0, c.x1, c.y1, c.uv.u0, c.uv.v0, c.uv.u1, c.uv.v1});
        }
        d.DrawCuadrosTextura(m_aTramo.data(), static_cast<int>(m_aTramo.size()),
                             color == 0xFFFFFFFFu ? m_pTextura : nullptr, color);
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

void DibujarRadarPartido(CSimulador& sim, CGFX3DDevice& d)
{
    // The radar comes with the match's window (its menus' resources loaded).
    if (!ActivoMenus)
        return;
    CRadar& r = g_RadarPartido;
    const int* in = sim.m_anMarcoInteriorRadar;
    const int* ex = sim.m_anMarcoRadar;
    const SMarcoRadar campo{in[0], in[1], in[2], in[3]}, marco{ex[0], ex[1], ex[2], ex[3]};
    if (!r.Listo())
        r.Configurar(gfxTextureList.GetTexture(kNombreTexturaRadar, kFicheroTexturaRadar), campo, marco, marco,
                     CRadar::kEsquinasSimulador);
    else
        r.PonerMarco(campo, marco, marco);
    if (!sim.ModoHardware() || d.Height() != sim.m_nAltoPantalla || ListaMenus.m_bMenuAbierto || sim.m_bMenuAbierto)
        return;
    const float L = 2.0f * sim.m_fMitadLargo, W = 2.0f * sim.m_fMitadAncho;
    const float ancho = sim.m_afEscalaRadar[0], alto = sim.m_afEscalaRadar[1];
    auto aMarca = [&](float x, float y, float escala) {
        return SMarcaRadar{(x + L / 2) / L, (W / 2 - y) / W, ancho * escala, alto * escala};
    };
    SMarcaRadar lados[2][CEquipoSim::kMaxJugadores];
    int n[2] = {0, 0};
    for (int e = 0; e < 2; ++e) {
        const CEquipoSim& eq = sim.m_aEquipos[e];
        for (int i = 0; i < eq.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i)
            lados[e][n[e]++] = aMarca(eq.m_aJugadores[i].m_fX, eq.m_aJugadores[i].m_fY, 1.0f);
    }
    const SMarcaRadar balon = aMarca(sim.m_Balon.m_vPos.x, sim.m_Balon.m_vPos.y, 0.75f);
    const SMarcaRadar oficiales[3] = {aMarca(sim.m_Arbitro.m_vPos.x, sim.m_Arbitro.m_vPos.y, 1.0f),
                                      aMarca(sim.m_aLinieres[0].m_vPos.x, sim.m_aLinieres[0].m_vPos.y, 1.0f),
                                      aMarca(sim.m_aLinieres[1].m_vPos.x, sim.m_aLinieres[1].m_vPos.y, 1.0f)};
    r.Dibujar(d, lados[0], n[0], lados[1], n[1], balon, oficiales);
}
