// Tests of the match configuration: its defaults from the machine's answers,
// the screen modes and the 149-byte "save\partido.dat".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/flujomemoria.h"
#include "core/opcionespartido.h"
#include "partido_comun.h"

using partido::U16;
using partido::U32;

namespace {

// A machine whose answers a test sets.
class CMaquina : public CCapacidadesPartido {
public:
    bool m_b3D = true;
    bool m_bInterfaz3D = true, m_bInterfaz1 = true;
    int m_nDispositivos = 2;
    bool m_b640 = true, m_b320 = true;
    int m_anPrimerModo[3] = {512, 384, 24};
    uint64_t m_nTexturas = 16u << 20;
    int m_nFiltroMaximo = 3;
    uint64_t m_nMemoria = 256u << 20;
    int m_nFamilia = 6;
    int m_nSonidos = 2, m_nSonidoActual = 1;
    bool m_bBuffers = true, m_b3DSonido = false, m_bEAX = true;

    bool Hay3D() override { return m_b3D; }
    bool HayInterfaz(int i) override { return i == 2 ? m_bInterfaz3D : (i == 1 && m_bInterfaz1); }
    bool Puede3D(int i) override { return i == 2 && m_bInterfaz3D; }
    int NumDispositivos(int) override { return m_nDispositivos; }
    bool HayDispositivo(int, int d) override { return d >= 0 && d < m_nDispositivos; }
    bool ModoValido(int, int d, int ancho, int alto, int) override
    {
        if (d < 0 || d >= m_nDispositivos)
            return false;
        if (ancho == 640 && alto == 480)
            return m_b640;
        if (ancho == 320 && alto == 240)
            return m_b320;
        return ancho == 800 && alto == 600;
    }
    void PrimerModo(int, int, int& ancho, int& alto, int& profundidad) override
    {
        ancho = m_anPrimerModo[0];
        alto = m_anPrimerModo[1];
        profundidad = m_anPrimerModo[2];
    }
    uint64_t MemoriaTexturas(int, int) override { return m_nTexturas; }
    bool FiltroSoportado(int, int, int nivel) override { return nivel <= m_nFiltroMaximo; }
    uint64_t MemoriaFisica() override { return m_nMemoria; }
    int FamiliaProcesador() override { return m_nFamilia; }
    int NumDispositivosSonido() override { return m_nSonidos; }
    int DispositivoSonidoActual() override { return m_nSonidoActual; }
    bool BuffersHardware(int) override { return m_bBuffers; }
    bool Sonido3D(int) override { return m_b3DSonido; }
    bool EAX(int) override { return m_bEAX; }
};

std::vector<uint8_t> Fichero(const COpcionesPartido& o)
{
    CFlujoMemoria f;
    EXPECT_TRUE(o.Guardar(f));
    return f.Bytes();
}

TEST(OpcionesPartido, DefaultsOfAStrongMachine)
{
    CMaquina m;
    COpcionesPartido o;
    o.PorDefecto(m);
    EXPECT_EQ(o.m_nModo, COpcionesPartido::kModoVer3D);
    EXPECT_EQ(o.m_nRenderizador, 2);
    EXPECT_EQ(o.m_nDispositivo, 1);  // the last device
    EXPECT_EQ(o.m_nAncho, 640);
    EXPECT_EQ(o.m_nAlto, 480);
    EXPECT_EQ(o.m_nIndiceResolucion, 3);
    EXPECT_EQ(o.m_nProfundidad, 16);
    EXPECT_EQ(o.m_nFiltroTexturas, 0);  // trilinear
    EXPECT_EQ(o.m_nDetalleEstadio, 0);
    EXPECT_EQ(o.m_nSombras, 2);
    EXPECT_EQ(o.m_bNiebla, 1);
    EXPECT_EQ(o.m_bTramado, 1);
    EXPECT_EQ(o.m_bInterpolaciones, 1);
    EXPECT_EQ(o.m_bIluminacion, 1);
    EXPECT_EQ(o.m_bArbitros, 1);
    EXPECT_EQ(o.m_nTipoEstadio, 1);  // no context options: real stadiums
    EXPECT_EQ(o.m_nCamara, 8);
    EXPECT_EQ(o.m_nDuracion, 1);
    // Sound: the flags end off even with devices; the master volume is 60.
    for (uint8_t s : o.m_abSonido)
        EXPECT_EQ(s, 0);
    EXPECT_EQ(o.m_nVolumen, 60);
    EXPECT_EQ(o.m_nDispositivoSonido, 1);
    EXPECT_EQ(o.m_bDispositivoSonido, 1);
    EXPECT_EQ(o.m_nCalidadSonido, 0);
    EXPECT_EQ(o.m_bSonido3D, 1);
    uint16_t teclas[8];
    o.GetControles(3, teclas);
    const uint16_t esperadas[8] = {328, 336, 331, 333, 31, 32, 30, 17};
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(teclas[j], esperadas[j]);
    EXPECT_EQ(o.m_anAtajosTactica[7], 11);
    EXPECT_EQ(o.m_abLadoMando[0], 255);
    EXPECT_EQ(o.m_anDuenoMando[2], 1);
}

TEST(OpcionesPartido, DefaultsFollowWhatTheMachineLacks)
{
    {
        // Without 3D every match is quick-simulated.
        CMaquina m;
        m.m_b3D = false;
        m.m_bInterfaz3D = false;
        COpcionesPartido o;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_nModo, COpcionesPartido::kModoSinSimulador);
        EXPECT_EQ(o.m_nRenderizador, 1);
        EXPECT_EQ(o.m_bInterpolaciones, 0);
    }
    {
        // Less than 32 MB: shadows off, no stadium, no fog or dithering, low levels, 320 x 240.
        CMaquina m;
        m.m_nMemoria = (32u << 20) - 1;
        COpcionesPartido o;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_nSombras, 0);
        EXPECT_EQ(o.m_nDetalleEstadio, 2);
        EXPECT_EQ(o.m_bNiebla, 0);
        EXPECT_EQ(o.m_bTramado, 0);
        EXPECT_EQ(o.m_nReducido1 + o.m_nReducido2 + o.m_nReducido3, 3);
        EXPECT_EQ(o.m_bDetalle10 + o.m_bDetalle11, 0);
        EXPECT_EQ(o.m_nAncho, 320);
        EXPECT_EQ(o.m_nIndiceResolucion, 1);
    }
    {
        // Little texture memory: never trilinear or mip-mapping.
        CMaquina m;
        m.m_nTexturas = 4u << 20;
        m.m_nDispositivos = 1;     // one device: the limit is 5 MB
        COpcionesPartido o;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_nFiltroTexturas, 2);
        EXPECT_EQ(o.m_nDetalleEstadio, 1);
        m.m_nFiltroMaximo = 0;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_nFiltroTexturas, 3);
    }
    {
        // Neither mode accepted: the device's first mode, with its depth (on
        // device 0; elsewhere a refused mode falls back to 640 x 480 on device 0).
        CMaquina m;
        m.m_nDispositivos = 1;
        m.m_b640 = m.m_b320 = false;
        COpcionesPartido o;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_nAncho, 512);
        EXPECT_EQ(o.m_nAlto, 384);
        EXPECT_EQ(o.m_nIndiceResolucion, 6);
        EXPECT_EQ(o.m_nProfundidad, 24);
    }
    {
        // An old processor and no sound device.
        CMaquina m;
        m.m_nFamilia = 5;
        m.m_nSonidos = 0;
        COpcionesPartido o;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_bArbitros, 0);
        EXPECT_EQ(o.m_nCalidadSonido, 2);
        EXPECT_EQ(o.m_nVolumen, 0);
        EXPECT_EQ(o.m_bDispositivoSonido, 0);
        EXPECT_EQ(o.m_bSonido3D, 0);
    }
}

TEST(OpcionesPartido, ScreenSizesAndTheirIndex)
{
    const struct {
        uint16_t ancho, alto;
        int indice;
    } casos[] = {{320, 200, 0}, {320, 240, 1}, {640, 400, 2}, {640, 480, 3}, {800, 600, 4}, {1024, 768, 5}, {700, 500, 6}};
    for (const auto& c : casos) {
        COpcionesPartido o;
        o.m_nAncho = c.ancho;
        o.m_nAlto = c.alto;
        o.IndiceResolucion();
        EXPECT_EQ(o.m_nIndiceResolucion, c.indice) << c.ancho << "x" << c.alto;
        EXPECT_EQ(o.m_nAncho, c.ancho);
    }
    COpcionesPartido o;
    o.SetIndiceResolucion(5);
    EXPECT_EQ(o.m_nAncho, 1024);
    EXPECT_EQ(o.m_nAlto, 768);
    o.SetIndiceResolucion(6);
    EXPECT_EQ(o.m_nAncho, 1024);  // "other" keeps the size

    // A mode the engine refuses on a device other than 0 falls back to device 0 at 640 x 480.
    CMaquina m;
    o.m_nDispositivo = 1;
    o.m_nAncho = 1024;
    o.m_nAlto = 768;
    o.ValidarResolucion(m);
    EXPECT_EQ(o.m_nDispositivo, 0);
    EXPECT_EQ(o.m_nAncho, 640);
    EXPECT_EQ(o.m_nIndiceResolucion, 3);
}

TEST(OpcionesPartido, TheFileRecordHas149BytesAtTheirOffsets)
{
    CMaquina m;
    COpcionesPartido o;
    o.PorDefecto(m);
    o.m_abSonido[0] = 1;
    o.m_abSonido[3] = 1;
    o.m_anSonido[2] = 0x0203;
    o.m_nRol = 1;  // not written
    o.m_anControles[7][3] = 0x1122;
    o.m_nAncho = 700;  // the index written is recomputed: 6
    const std::vector<uint8_t> b = Fichero(o);
    ASSERT_EQ(b.size(), 149u);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[6], 255);
    EXPECT_EQ(U16(b, 10), 328);           // player 0, key 0
    EXPECT_EQ(U16(b, 10 + 16 * 3 + 14), 0x1122);  // player 3, key 7
    EXPECT_EQ(U16(b, 74), 2);
    EXPECT_EQ(U32(b, 90), 2u);
    EXPECT_EQ(U32(b, 94), 1u);
    EXPECT_EQ(b[98], 6);
    EXPECT_EQ(U16(b, 99), 700);
    EXPECT_EQ(U16(b, 101), 480);
    EXPECT_EQ(b[105], 2);   // shadows
    EXPECT_EQ(b[115], 8);   // camera
    EXPECT_EQ(b[121], 1);   // night
    EXPECT_EQ(b[125], 1);   // stadium type
    EXPECT_EQ(U16(b, 127), 50);
    EXPECT_EQ(U16(b, 129), 16);
    EXPECT_EQ(b[131], 1);   // sound on first
    EXPECT_EQ(b[132], 1);   // then effects
    EXPECT_EQ(b[133], 0);
    EXPECT_EQ(U16(b, 138), 60);
    EXPECT_EQ(U16(b, 144), 0x0203);
    EXPECT_EQ(b[148], 1);   // length
}

class OpcionesPartidoFichero : public PruebaConContexto {};

TEST_F(OpcionesPartidoFichero, SaveFolderFileIsWrittenWhole)
{
    std::filesystem::create_directories(m_carpeta / "save");
    CMaquina m;
    COpcionesPartido o;
    o.PorDefecto(m);
    ASSERT_TRUE(o.GuardarFichero());
    std::ifstream f(m_carpeta / "save" / "partido.dat", std::ios::binary);
    const std::vector<uint8_t> leido((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(leido, Fichero(o));
    // With global option 17 the modular stadium type is the default.
    SetOpcion(17, true);
    o.PorDefecto(m);
    EXPECT_EQ(o.m_nTipoEstadio, 0);
}

}  // namespace
