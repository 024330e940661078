// The simulator's display settings: the colour depth of each 3D interface, what a display mode
// sets on the device (dithering, filter, ambient colour, fog) and the mode applied to a device.
#include <gtest/gtest.h>

#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gl/dispositivo3d.h"

namespace {

TEST(Modo3DSimulador, ProfundidadPorInterfaz)
{
    struct SCaso {
        int interfaz, profundidad, actual, esperada;
    };
    for (const SCaso& c : {SCaso{0, 32, 16, 8}, SCaso{1, 32, 16, 34}, SCaso{2, 32, 16, 32}, SCaso{2, 16, 8, 34},
                           SCaso{3, 32, 8, 32}, SCaso{3, 8, 8, 34}, SCaso{4, 32, 77, 77}, SCaso{-1, 32, 5, 5}}) {
        EXPECT_EQ(CSimulador::ProfundidadInterfaz(c.interfaz, c.profundidad, c.actual), c.esperada)
            << c.interfaz << " " << c.profundidad;
    }
}

TEST(Modo3DSimulador, TramadoFiltroAmbienteYNiebla)
{
    COpcionesPartido o;
    // Dithering: never in software; in hardware with the fog option on a device with fog, or asked.
    struct STramado {
        bool hw, niebla, tramado, nieblaDispositivo, esperado;
    };
    for (const STramado& c : {STramado{false, true, true, true, false}, STramado{true, true, false, true, true},
                              STramado{true, true, false, false, false}, STramado{true, false, true, false, true},
                              STramado{true, false, false, true, false}}) {
        o.m_bNiebla = c.niebla;
        o.m_bTramado = c.tramado;
        EXPECT_EQ(CSimulador::AjustesModoVideo(o, false, false, false, c.hw, c.nieblaDispositivo).bTramado, c.esperado)
            << c.hw << c.niebla << c.tramado << c.nieblaDispositivo;
    }
    // Texture filter: the option's 0..3 give the device's trilinear .. point.
    const int filtros[4] = {kFiltroTrilineal, kFiltroMipmap, kFiltroBilineal, kFiltroPunto};
    for (int f = 0; f < 4; ++f) {
        o.m_nFiltroTexturas = f;
        EXPECT_EQ(CSimulador::AjustesModoVideo(o, false, false, false, true, true).nFiltro, filtros[f]);
    }
    // Fog only in rain (grey 0.5) or snow (0.7), in hardware with the option on.
    o.m_bNiebla = 1;
    EXPECT_FALSE(CSimulador::AjustesModoVideo(o, false, false, false, true, true).bNiebla);
    EXPECT_FALSE(CSimulador::AjustesModoVideo(o, true, false, false, true, true).bNiebla);
    const SModoVideoSim lluvia = CSimulador::AjustesModoVideo(o, false, true, false, true, true);
    EXPECT_TRUE(lluvia.bNiebla);
    EXPECT_FLOAT_EQ(lluvia.colorNiebla.g, 0.5f);
    const SModoVideoSim nieve = CSimulador::AjustesModoVideo(o, false, false, true, true, true);
    EXPECT_TRUE(nieve.bNiebla);
    EXPECT_FLOAT_EQ(nieve.colorNiebla.r, 0.7f);
    EXPECT_FALSE(CSimulador::AjustesModoVideo(o, false, true, false, false, true).bNiebla);
    o.m_bNiebla = 0;
    EXPECT_FALSE(CSimulador::AjustesModoVideo(o, false, true, false, true, true).bNiebla);
    // Ambient: 93, 129 and 231 of 255 at night, white by day.
    const SModoVideoSim n = CSimulador::AjustesModoVideo(o, true, false, false, true, true);
    EXPECT_NEAR(n.ambiente.r * 255.0f, 93.0f, 0.01f);
    EXPECT_NEAR(n.ambiente.g * 255.0f, 129.0f, 0.01f);
    EXPECT_NEAR(n.ambiente.b * 255.0f, 231.0f, 0.01f);
    EXPECT_FLOAT_EQ(CSimulador::AjustesModoVideo(o, false, false, false, true, true).ambiente.b, 1.0f);
}

TEST(Modo3DSimulador, ElModoDeVideoSeAplicaAlDispositivo)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    d.PonActual();
    auto control = simtest::Control();
    control->m_Opciones.m_nRenderizador = 2;
    control->m_Opciones.m_bNiebla = 1;
    control->m_Opciones.m_nFiltroTexturas = 1;
    control->m_nLluvia = 1;
    CSimulador s(control.get());
    s.m_pReloj = &simtest::Reloj;
    s.m_bSinVentana = 1;
    ASSERT_TRUE(s.Cargar());
    const int ancho = GFXGetWidth(), alto = GFXGetHeight();
    s.CambiarModoVideo(640, 480);
    EXPECT_EQ(d.Width(), 640);
    EXPECT_EQ(d.Height(), 480);
    EXPECT_EQ(control->m_Opciones.m_nAncho, 640);
    EXPECT_EQ(control->m_Opciones.m_nAlto, 480);
    EXPECT_EQ(s.m_nAnchoPantalla, 640);
    EXPECT_EQ(d.Estados().nFiltro, kFiltroMipmap);
    EXPECT_FLOAT_EQ(d.Estados().fLejos, 2500.0f);
    EXPECT_TRUE(d.Estados().bNiebla);
    EXPECT_TRUE(d.Estados().bIluminacion);
    EXPECT_TRUE(d.Estados().luz.bEncendida);
    // The light comes down onto the pitch, with highlights of 0.8 and 0.4 added to the ambient.
    EXPECT_LT(d.Estados().luz.vDireccion.z, 0.0f);
    EXPECT_FLOAT_EQ(d.Estados().luz.especular.g, 0.8f);
    EXPECT_FLOAT_EQ(d.Estados().luz.ambiente.b, 0.4f);
    EXPECT_FLOAT_EQ(d.Estados().luz.color.r, 1.984375f);
    EXPECT_EQ(s.m_bTramado, 1);
    // A mode the device refuses leaves it as it was; the rest still applies.
    s.CambiarModoVideo(123, 45);
    EXPECT_EQ(d.Width(), 640);
    GFXSetWidth(ancho);
    GFXSetHeight(alto);
}

}  // namespace
