// The scene a load builds from generated simulator data in a temporary game folder: the shot
// trail and the attack sprites of the last loading step, and the control cursors drawn under the
// players the input devices control, only while a user plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "tools/simgen/simgen.h"

namespace {

class EscenaDatos : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        COpcionesSimgen o;
        CResumenSimgen r;
        ASSERT_TRUE(GeneraModelosSimgen(o, r));
        ASSERT_TRUE(GeneraImagenesSimgen(o, r));
    }

    std::unique_ptr<CSimulador> Cargar(CControlPartido& control)
    {
        auto s = std::make_unique<CSimulador>(&control);
        s->m_pReloj = &simtest::Reloj;
        s->m_bSinVentana = 1;
        s->m_nSemillaPartido = 7;
        EXPECT_TRUE(s->Cargar());
        return s;
    }
};

TEST_F(EscenaDatos, ElUltimoPasoCargaLaEstelaYLosSpritesDeAtaque)
{
    auto control = simtest::Control();
    control->m_Opciones.m_nRenderizador = 2;
    auto s = Cargar(*control);
    EXPECT_TRUE(s->m_Estela.Malla().Creada());
    for (const char* nombre : {"AzulAtaque.gif", "RojaAtaque.gif"}) {
        const CGFX3DTexture* t = gfxTextureList.GetTexture(nombre, nullptr);
        ASSERT_NE(t, nullptr) << nombre;
        EXPECT_FALSE(t->IsEmpty()) << nombre;
    }
    // Unloading gives the trail back.
    s->Descargar();
    EXPECT_FALSE(s->m_Estela.Malla().Creada());
}

TEST_F(EscenaDatos, ElCursorDelMandoBajoSuJugadorSoloAlJugar)
{
    CGFX3DDevice d;
    ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
    // Near a player, with the grass off so that the picture is the plain background but for
    // what stands there.
    struct SCaso {
        int modo;
        uint32_t estado;
        int mando;
        bool cursor;
    };
    // The first case has no cursor: the others are compared with its picture (the figure and the
    // halfway line under him show in every one).
    const SCaso casos[] = {
        {COpcionesPartido::kModo3D, CSimulador::kJuego, -1, false},
        {COpcionesPartido::kModo3D, CSimulador::kJuego, 0, true},
        {COpcionesPartido::kModo3D, CSimulador::kJuego, 3, true},
        {COpcionesPartido::kModo3D, CSimulador::kSecCorner, 0, false},
        {COpcionesPartido::kModoVer3D, CSimulador::kJuego, 0, false},
    };
    // One load; the mode, the state and the device change between frames.
    auto control = simtest::Control(COpcionesPartido::kModo3D);
    control->m_Opciones.m_nRenderizador = 2;
    control->m_Opciones.m_bCesped = 0;
    control->m_Opciones.m_nDetalleEstadio = 2;
    // The figures stand unanimated, as without clips: the frames compare their pixels.
    struct SSinClipsEnMemoria {
        SSinClipsEnMemoria() { InstalarAnimacionesSimgen(false); }
        ~SSinClipsEnMemoria() { InstalarAnimacionesSimgen(true); }
    } sinClips;
    auto s = Cargar(*control);
    s->m_bIndicadores = 0;
    s->m_Balon.m_vPos = C3DPoint(0, 0, -50);
    for (CEquipoSim& e : s->m_aEquipos)
        for (int k = 0; k < e.m_nNumJugadores; ++k) {
            e.m_aJugadores[k].m_fX = 40.0f;  // everyone else out of sight
            e.m_aJugadores[k].m_nMando = -1;
        }
    s->m_aEquipos[0].m_bHumano = 1;
    CJugadorSim& j = s->m_aEquipos[0].m_aJugadores[5];
    j.m_fX = 0.0f;
    j.m_fY = 0.0f;
    // From in front and above: the ring's near half lies before his feet.
    s->m_Camara.Motor().SetEye(C3DPoint(0.0f, -3.0f, 1.5f));
    s->m_Camara.Motor().SetTarget(C3DPoint(0.0f, 0.0f, 0.3f));
    int base = -1;
    for (const SCaso& c : casos) {
        control->m_Opciones.m_nModo = c.modo;
        s->m_nEstado = c.estado;
        j.m_nMando = c.mando;
        ASSERT_TRUE(s->DibujarFrame(d));
        d.Finish();
        const uint32_t fondo = d.GetPixel(0, 0);
        int encendidos = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                encendidos += d.GetPixel(x, y) != fondo ? 1 : 0;
        if (base < 0) {
            base = encendidos;
            continue;
        }
        if (c.cursor) {
            EXPECT_GT(encendidos, base + 20) << c.modo << " " << c.estado << " " << c.mando;
        } else {
            EXPECT_EQ(encendidos, base) << c.modo << " " << c.estado << " " << c.mando;
        }
    }
}

}  // namespace
