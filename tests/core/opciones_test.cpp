// Tests of the options object: defaults, per-manager addressing, numbers
// without a byte, and the two option files in a temporary game folder.
#include "comun/carpeta_temporal.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "comun/flujo_limitado.h"
#include "core/opciones.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/rutas.h"

namespace {

TEST(Opciones, ValoresPorDefecto)
{
    const COpciones o;
    // Option n: its default, 0 for 3 (no byte) and for 9 and 25 (not set by
    // any screen).
    const uint8_t defecto[26] = {
        0, 1, 0, 0,                                         // 0..3
        1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0,  // 4..20
        0, 1, 0, 1, 0,                                      // 21..25
    };
    for (int n = 0; n < 26; ++n)
        EXPECT_EQ(o.GetOpcion(n), defecto[n]) << "option " << n;
    EXPECT_EQ(o.m_nManagerActual, 0u);
    EXPECT_EQ(o.m_nNivelAvisos, 4u);
    EXPECT_EQ(o.m_nVolumenVoz, 50);
    for (uint32_t m = 0; m < COpciones::kMaxManagers; ++m) {
        EXPECT_EQ(o.GetOpcionManager(OPCION_ALINEACION_AUTOMATICA, m), 0) << m;
        EXPECT_EQ(o.GetOpcionManager(OPCION_VISTA, m), 1) << m;
        EXPECT_EQ(o.GetOpcionManager(OPCION_EUROS, m), 0) << m;
    }
}

TEST(Opciones, CadaManagerTieneSusOpciones)
{
    COpciones o;
    o.m_nManagerActual = 2;
    o.SetOpcion(OPCION_ALINEACION_AUTOMATICA, 1);
    o.SetOpcion(OPCION_EUROS, 1);
    EXPECT_EQ(o.GetOpcion(OPCION_ALINEACION_AUTOMATICA), 1);
    EXPECT_EQ(o.GetOpcionManager(OPCION_ALINEACION_AUTOMATICA, 2), 1);
    EXPECT_EQ(o.GetOpcionManager(OPCION_EUROS, 2), 1);
    EXPECT_EQ(o.GetOpcionManager(OPCION_ALINEACION_AUTOMATICA, 0), 0);
    EXPECT_EQ(o.GetOpcionManager(OPCION_ALINEACION_AUTOMATICA, 1), 0);
    EXPECT_EQ(o.GetOpcionManager(OPCION_ALINEACION_AUTOMATICA, 3), 0);
    EXPECT_EQ(o.m_aManagers[3 * 2 + 0], 1);
    EXPECT_EQ(o.m_aManagers[3 * 2 + 2], 1);

    o.m_nManagerActual = 0;
    EXPECT_EQ(o.GetOpcion(OPCION_ALINEACION_AUTOMATICA), 0);
    EXPECT_EQ(o.GetOpcion(OPCION_EUROS), 0);

    // Global options are the same whoever the current manager is.
    o.SetOpcion(OPCION_ESTADISTICAS, 1);
    o.m_nManagerActual = 7;
    EXPECT_EQ(o.GetOpcion(OPCION_ESTADISTICAS), 1);
    EXPECT_EQ(o.GetOpcionManager(OPCION_ESTADISTICAS, 99), 1);
    EXPECT_EQ(o.m_aGlobales[OPCION_ESTADISTICAS - 4], 1);
}

TEST(Opciones, SoloSeGuardaElByteBajoYNadaFueraDeLaTabla)
{
    COpciones o;
    o.SetOpcion(OPCION_PROGRESO, 0x100);  // low byte 0
    EXPECT_EQ(o.GetOpcion(OPCION_PROGRESO), 0);
    o.SetOpcion(OPCION_PROGRESO, 0x201);
    EXPECT_EQ(o.GetOpcion(OPCION_PROGRESO), 1);

    // Numbers and managers that have no byte are neither read nor written.
    const COpciones antes;
    COpciones fuera;
    for (int n : {3, 26, 27, -1, 1000}) {
        fuera.SetOpcion(n, 1);
        EXPECT_EQ(fuera.GetOpcion(n), 0) << n;
    }
    fuera.m_nManagerActual = COpciones::kMaxManagers;
    fuera.SetOpcion(OPCION_ALINEACION_AUTOMATICA, 1);
    EXPECT_EQ(fuera.GetOpcion(OPCION_VISTA), 0);
    EXPECT_EQ(fuera.GetOpcionManager(OPCION_VISTA, 1000), 0);
    fuera.m_nManagerActual = 0;
    for (int i = 0; i < COpciones::kNumGlobales; ++i)
        EXPECT_EQ(fuera.m_aGlobales[i], antes.m_aGlobales[i]) << i;
    for (uint32_t i = 0; i < COpciones::kMaxManagers * 3; ++i)
        EXPECT_EQ(fuera.m_aManagers[i], antes.m_aManagers[i]) << i;
    EXPECT_EQ(fuera.m_nNivelAvisos, 4u);
    EXPECT_EQ(fuera.m_nVolumenVoz, 50);
}

class OpcionesFicheros : public CarpetaJuegoTemporal {
protected:
    // Options that differ from the defaults, so that the file shows its order.
    static COpciones Cambiadas()
    {
        COpciones o;
        o.SetOpcion(OPCION_CARRERA, 0);
        o.SetOpcion(OPCION_FILIAL, 1);
        o.SetOpcion(OPCION_ESTADISTICAS, 1);
        o.SetOpcion(OPCION_RESERVADA, 1);
        o.m_nManagerActual = 1;
        o.SetOpcion(OPCION_EUROS, 1);  // per-manager options are not in the files
        return o;
    }
    static std::string Globales()
    {
        //                 4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25
        const char b[] = {0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1};
        return std::string(b, sizeof b);
    }
};

TEST_F(OpcionesFicheros, MainOptTieneLos22Bytes)
{
    ASSERT_TRUE(Cambiadas().GrabarMainOpt());
    const std::string bytes = Leer("MainOpt.dat");
    EXPECT_EQ(bytes.size(), 22u);
    EXPECT_EQ(bytes, Globales());

    // Written again with the defaults: still 22 bytes, the new values.
    ASSERT_TRUE(COpciones().GrabarMainOpt());
    const std::string otra = Leer("MainOpt.dat");
    ASSERT_EQ(otra.size(), 22u);
    EXPECT_EQ(otra[0], 1);
    EXPECT_EQ(otra[1], 0);
}

TEST_F(OpcionesFicheros, DefaultCfgEsElByte3YLos22Bytes)
{
    std::filesystem::create_directory(m_sRaiz + "/save");
    ASSERT_TRUE(Cambiadas().GrabarDefaultCfg());
    const std::string bytes = Leer("save/default.cfg");
    ASSERT_EQ(bytes.size(), 23u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes.substr(1), Globales());
}

TEST_F(OpcionesFicheros, SinCarpetaNoSeGrabaNada)
{
    // No "save" folder: the file cannot be written, and nothing is left.
    EXPECT_FALSE(COpciones().GrabarDefaultCfg());
    EXPECT_FALSE(std::filesystem::exists(m_sRaiz + "/save"));
}

TEST(Opciones, GrabarEnUnFlujoCortoFalla)
{
    for (int limite : {0, 1, 21}) {
        CFlujoLimitado flujo(limite);
        EXPECT_FALSE(COpciones().Grabar(flujo)) << limite;
        EXPECT_EQ(flujo.m_aBytes.size(), static_cast<size_t>(limite));
    }
    CFlujoLimitado holgado(100);
    EXPECT_TRUE(COpciones().Grabar(holgado));
    EXPECT_EQ(holgado.m_aBytes.size(), 22u);
}

}  // namespace
