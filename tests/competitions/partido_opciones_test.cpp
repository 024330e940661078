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
    // With these starting values PorDefecto yields the full 3D defaults. A test changes just the
    // answers it is about and leaves the rest strong, so a changed default can be traced to one
    // lack.
    bool m_b3D = true;
    bool m_bInterfaz3D = true, m_bInterfaz1 = true;
    // The default device is the last one, so with two the index is 1. Dropping this to 1 makes it
    // device 0, where refused modes are handled differently.
    int m_nDispositivos = 2;
    bool m_b640 = true, m_b320 = true;
    // A size outside the resolution table, with a depth other than the usual 16, so a test can
    // tell when the defaults were taken from here.
    int m_anPrimerModo[3] = {512, 384, 24};
    uint64_t m_nTexturas = 16u << 20;
    // Counts upwards with ability, while m_nFiltroTexturas runs the other way: a machine that
    // supports level 3 can get option 0, and one that stops at level 0 gets option 3.
    int m_nFiltroMaximo = 3;
    uint64_t m_nMemoria = 256u << 20;
    int m_nFamilia = 6;
    int m_nSonidos = 2, m_nSonidoActual = 1;
    bool m_bBuffers = true, m_b3DSonido = false, m_bEAX = true;

    bool Hay3D() override { return m_b3D; }
    // Interface 2 is the one with 3D and interface 1 the one without. Any other index is absent,
    // so with m_bInterfaz3D off the choice can only fall on 1.
    bool HayInterfaz(int i) override { return i == 2 ? m_bInterfaz3D : (i == 1 && m_bInterfaz1); }
    bool Puede3D(int i) override { return i == 2 && m_bInterfaz3D; }
    int NumDispositivos(int) override { return m_nDispositivos; }
    bool HayDispositivo(int, int d) override { return d >= 0 && d < m_nDispositivos; }
    // Depth and interface are ignored. On an existing device 800 x 600 is accepted whatever the
    // switches say, 640 x 480 and 320 x 240 follow theirs, and the other sizes are refused, 1024 x
    // 768 among them.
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

// Returns the record as Guardar writes it to memory, with no file involved. The options are const
// here, so whatever Guardar recomputes on the way out, such as the resolution index, cannot be
// read back from the object afterwards.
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
    // The interface whose Puede3D answers true is preferred to interface 1, though both are
    // present.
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
    // Ends on even though Sonido3D answers false on this machine: the other sound answers,
    // hardware buffers and EAX, are true.
    EXPECT_EQ(o.m_bSonido3D, 1);
    uint16_t teclas[8];
    // Keys are stored by key first and player second, so one player's eight keys are not
    // contiguous in the object. GetControles gathers them into the caller's array, which must have
    // room for eight.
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
        // Both switches go off together: the machine as a whole reports no 3D, and interface 2
        // disappears, which leaves interface 1 as the renderer.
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
        // One byte under the limit, so the comparison is tested at its edge and not merely with a
        // small machine.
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
        // 4 MB is under the 5 MB limit for a single device, so the filter stops at 2 although the
        // machine claims support up to level 3. Memory restricts the choice before the filter
        // support does.
        m.m_nTexturas = 4u << 20;
        m.m_nDispositivos = 1;     // one device: the limit is 5 MB
        COpcionesPartido o;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_nFiltroTexturas, 2);
        EXPECT_EQ(o.m_nDetalleEstadio, 1);
        // The same options object is filled again, so PorDefecto has to overwrite what the
        // previous call left. With only level 0 supported the filter moves from 2 to 3.
        m.m_nFiltroMaximo = 0;
        o.PorDefecto(m);
        EXPECT_EQ(o.m_nFiltroTexturas, 3);
    }
    {
        // Neither mode accepted: the device's first mode, with its depth (on
        // device 0; elsewhere a refused mode falls back to 640 x 480 on device 0).
        CMaquina m;
        m.m_nDispositivos = 1;
        // 640 x 480 and 320 x 240 are the sizes the defaults try. With both refused, 512 x 384
        // comes from PrimerModo, and since the table lacks that size its index is 6.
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
        // Having no sound device sets the volume to 0 instead of 60 and clears both the device
        // flag and 3D sound, even though the buffer and EAX answers are still true.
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
    // Six known sizes have the indices 0 to 5. The last row, 700 x 500, stands for any size
    // outside the table and gets 6.
    const struct {
        uint16_t ancho, alto;
        int indice;
    } casos[] = {{320, 200, 0}, {320, 240, 1}, {640, 400, 2}, {640, 480, 3}, {800, 600, 4}, {1024, 768, 5}, {700, 500, 6}};
    for (const auto& c : casos) {
        COpcionesPartido o;
        o.m_nAncho = c.ancho;
        o.m_nAlto = c.alto;
        // Works from size to index and must leave the size alone, which is why the width is
        // checked again afterwards.
        o.IndiceResolucion();
        EXPECT_EQ(o.m_nIndiceResolucion, c.indice) << c.ancho << "x" << c.alto;
        EXPECT_EQ(o.m_nAncho, c.ancho);
    }
    COpcionesPartido o;
    // The opposite direction, from index to size. Index 6 has no size of its own, so setting it
    // after 5 must leave 1024 x 768 in place.
    o.SetIndiceResolucion(5);
    EXPECT_EQ(o.m_nAncho, 1024);
    EXPECT_EQ(o.m_nAlto, 768);
    o.SetIndiceResolucion(6);
    EXPECT_EQ(o.m_nAncho, 1024);  // "other" keeps the size

    // A mode the engine refuses on a device other than 0 falls back to device 0 at 640 x 480.
    CMaquina m;
    // Device 1 exists on this machine, so it is the 1024 x 768 mode that gets refused and not the
    // device. The index has to follow the new size, hence the 3 expected below.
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
    // Sound flags 0 and 3 are set because the record does not keep their array order: flag 3 goes
    // to byte 131, then flags 0, 1 and 2 to bytes 132 to 134.
    o.m_abSonido[0] = 1;
    o.m_abSonido[3] = 1;
    o.m_anSonido[2] = 0x0203;
    o.m_nRol = 1;  // not written
    o.m_anControles[7][3] = 0x1122;
    o.m_nAncho = 700;  // the index written is recomputed: 6
    const std::vector<uint8_t> b = Fichero(o);
    // Stops the test on a wrong size, because the checks below index the vector directly and a
    // shorter one would be read past its end.
    ASSERT_EQ(b.size(), 149u);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[6], 255);
    EXPECT_EQ(U16(b, 10), 328);           // player 0, key 0
    // A player's keys take 16 bytes, two for each of eight keys. Player 3, key 7 is therefore at
    // 10 + 48 + 14 = 72, the last pair before the tactic shortcuts at 74.
    EXPECT_EQ(U16(b, 10 + 16 * 3 + 14), 0x1122);  // player 3, key 7
    EXPECT_EQ(U16(b, 74), 2);
    // Renderer and device are the four-byte fields of the record, at 90 and 94; the resolution
    // index that follows them takes a single byte.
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

// Every byte of the record from the table of offsets: the numeric fields with distinct values,
// then each flag alone set, so that two fields written in each other's place show.
TEST(OpcionesPartido, EveryByteOfTheFileRecordIsItsField)
{
    COpcionesPartido o;
    o.m_nModo = 4;
    for (int k = 0; k < 4; ++k) {
        o.m_anTipoMando[k] = k + 1;
        o.m_abLadoMando[k] = static_cast<uint8_t>(k == 2 ? 255 : k);
        // The value encodes its own place: player 3, key 7 gets 0x4000 + 0x300 + 0x70 + 1 =
        // 0x4371. Swapping player with key, or the low byte with the high one, would therefore
        // show.
        for (int j = 0; j < 8; ++j)
            o.m_anControles[j][k] = static_cast<uint16_t>(0x4000 + 0x100 * k + 0x10 * j + 1);
    }
    for (int i = 0; i < 8; ++i)
        o.m_anAtajosTactica[i] = static_cast<uint16_t>(0x2100 + i);
    // Four different bytes, so the order of the bytes is tested as well as the position: the
    // record holds 4, 3, 2, 1 from offset 90.
    o.m_nRenderizador = 0x01020304;
    o.m_nDispositivo = 0x05060708;
    o.m_nAncho = 800;
    o.m_nAlto = 600;
    o.m_nIndiceResolucion = 0;  // written as the index of 800 x 600: 4
    o.m_nSombras = 2;
    o.m_nDetalleEstadio = 1;
    o.m_nReducido1 = 1;
    o.m_nReducido2 = 0;
    o.m_nReducido3 = 1;
    o.m_nCamara = 14;
    o.m_nTipoEstadio = 0;
    o.m_nFiltroTexturas = 3;
    o.m_nNivelGamma = 0x1234;
    o.m_nProfundidad = 0x0020;
    o.m_nCalidadSonido = 2;
    o.m_nDispositivoSonido = 0x0A0B;
    o.m_nVolumen = 0x0C0D;
    o.m_anSonido[0] = 0x1516;
    o.m_anSonido[1] = 0x2526;
    o.m_anSonido[2] = 0x3536;
    o.m_nDuracion = 3;
    // Every flag clear.
    uint8_t* banderas[] = {&o.m_bDetalle14, &o.m_bDetalle10, &o.m_bDetalle11, &o.m_bCesped, &o.m_bDetalle15,
                           &o.m_bNiebla, &o.m_bTramado, &o.m_bDetalle9, &o.m_bCamaraAuto, &o.m_bDetalle13,
                           &o.m_bArbitros, &o.m_bInterpolaciones, &o.m_bIluminacion, &o.m_bNocturno,
                           &o.m_bRepeticiones, &o.m_bAntialias, &o.m_bSincroVertical, &o.m_abSonido[3],
                           &o.m_abSonido[0], &o.m_abSonido[1], &o.m_abSonido[2], &o.m_bSonido3D,
                           &o.m_bDispositivoSonido};
    // Their offsets, in the same order.
    const size_t posiciones[] = {1, 103, 104, 106, 111, 112, 113, 114, 116, 117, 118, 119,
                                 120, 121, 122, 123, 124, 131, 132, 133, 134, 146, 147};
    // The loop at the end walks both arrays using the length of this one. A new flag needs its
    // pointer and its offset at the same position in each, and this count raised.
    static_assert(std::size(posiciones) == 23);
    for (uint8_t* b : banderas)
        *b = 0;

    // Starts from zeros, so a byte not assigned below must be written as zero. The numeric fields
    // and the 23 flag offsets together account for the 149 bytes.
    std::vector<uint8_t> esperado(149, 0);
    // Sixteen-bit fields are stored low byte first: 0x4371 becomes 0x71 and then 0x43.
    auto u16 = [&](size_t at, uint16_t v) {
        esperado[at] = static_cast<uint8_t>(v);
        esperado[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    esperado[0] = 4;
    for (int k = 0; k < 4; ++k) {
        esperado[2 + k] = static_cast<uint8_t>(k + 1);
        esperado[6 + k] = static_cast<uint8_t>(k == 2 ? 255 : k);
        for (int j = 0; j < 8; ++j)
            u16(10 + 16 * k + 2 * j, static_cast<uint16_t>(0x4000 + 0x100 * k + 0x10 * j + 1));
    }
    for (int i = 0; i < 8; ++i)
        u16(74 + 2 * i, static_cast<uint16_t>(0x2100 + i));
    const uint8_t renderizador[8] = {4, 3, 2, 1, 8, 7, 6, 5};
    for (int i = 0; i < 8; ++i)
        esperado[90 + i] = renderizador[i];
    esperado[98] = 4;
    u16(99, 800);
    u16(101, 600);
    esperado[105] = 2;
    esperado[107] = 1;
    esperado[108] = 1;
    esperado[109] = 0;
    esperado[110] = 1;
    esperado[115] = 14;
    esperado[125] = 0;
    esperado[126] = 3;
    u16(127, 0x1234);
    u16(129, 0x0020);
    esperado[135] = 2;
    u16(136, 0x0A0B);
    u16(138, 0x0C0D);
    u16(140, 0x1516);
    u16(142, 0x2526);
    u16(144, 0x3536);
    esperado[148] = 3;
    // Settles the numeric fields while the flags are clear. The flag loop then reuses this
    // expectation, so a mistake here would repeat in each of its rounds.
    EXPECT_EQ(Fichero(o), esperado);

    for (size_t i = 0; i < std::size(posiciones); ++i) {
        SCOPED_TRACE(posiciones[i]);
        *banderas[i] = 1;
        // A fresh copy for each flag, so exactly one byte may differ from the base record. For
        // example, i = 17 sets m_abSonido[3] and must change byte 131 alone.
        std::vector<uint8_t> conBandera = esperado;
        conBandera[posiciones[i]] = 1;
        EXPECT_EQ(Fichero(o), conBandera);
        *banderas[i] = 0;
    }
}

class OpcionesPartidoFichero : public PruebaConContexto {};

TEST_F(OpcionesPartidoFichero, SaveFolderFileIsWrittenWhole)
{
    std::filesystem::create_directories(m_carpeta / "save");
    CMaquina m;
    COpcionesPartido o;
    o.PorDefecto(m);
    // Reading back makes sense only after a successful save, so a failure ends the test here.
    ASSERT_TRUE(o.GuardarFichero());
    std::ifstream f(m_carpeta / "save" / "partido.dat", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. Binary mode above matters too, as text mode could translate some bytes on
    // Windows.
    const std::vector<uint8_t> leido((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(leido, Fichero(o));
    // With global option 17 the modular stadium type is the default.
    SetOpcion(17, true);
    // PorDefecto reads the global option on each call, so the same object changes from type 1 to
    // type 0 once the option is set.
    o.PorDefecto(m);
    EXPECT_EQ(o.m_nTipoEstadio, 0);
}

}  // namespace
