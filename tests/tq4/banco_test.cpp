// The sound bank "SFX.dat": a written bank reads back whole, recipes compose, ADPCM stays close, damaged files are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "comun/bytes_le.h"
#include "comun/carpeta_temporal.h"
#include "comun/danos_fichero.h"
#include "comun/mayor_reserva.h"
#include "platform/win/rutas.h"
#include "tq4/banco_prueba.h"

namespace {

using namespace banco_prueba;

// A game folder of its own holding "SFX.dat", put back as it was at the end.
class CarpetaBanco : public SCarpetaJuegoPropia {
public:
    CarpetaBanco() : SCarpetaJuegoPropia("klb-banco") {}
    void Escribir(const std::vector<uint8_t>& bytes) const
    {
        std::ofstream f(carpeta + "/SFX.dat", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST(BancoTQ4, WrittenBankReadsBackEntryByEntry)
{
    CTQ4Banco b;
    ASSERT_TRUE(b.Cargar(Bytes())) << b.Error();
    EXPECT_EQ(b.NumClips(), 5);
    ASSERT_EQ(b.NumEntradas(), 8);
    // Sorted by id, whatever the order they were added in.
    const int32_t ids[] = {kCorto, kSegundo, kBucle, kNombre, kOtroNombre, kFrase, kCoro, kMensaje};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(b.EntradaN(i).nId, ids[i]);
    const STQ4Entrada* e = b.Buscar(kBucle);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->eTipo, ETQ4Tipo::Clip);
    EXPECT_EQ(e->nVolumen, 60);
    EXPECT_EQ(e->nBanderas, kTQ4Bucle);
    EXPECT_EQ(e->nControl, 1);
    e = b.Buscar(kCoro);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->eTipo, ETQ4Tipo::Receta);
    EXPECT_EQ(e->nCuenta, 3u);
    EXPECT_EQ(e->nBanderas, kTQ4Bucle | kTQ4Posicional);
    EXPECT_EQ(b.Buscar(kNombre)->eTipo, ETQ4Tipo::Tabla);
    EXPECT_EQ(b.Buscar(12), nullptr);

    // PCM16 comes back exactly; a table row gives its own clip.
    TQ4Pcm pcm;
    ASSERT_TRUE(b.Componer(kCorto, -1, pcm));
    EXPECT_EQ(pcm, Tono(1000, 440));
    ASSERT_TRUE(b.Componer(kNombre, 7, pcm));
    EXPECT_EQ(pcm, Tono(4410, 550));
    EXPECT_FALSE(b.Componer(kNombre, 6, pcm));
}

TEST(BancoTQ4, AdpcmStaysCloseToTheSamples)
{
    const TQ4Pcm original = Tono(22050, 220, 12000);
    const std::vector<uint8_t> datos = TQ4CodificarAdpcm(original.data(), 22050);
    EXPECT_EQ(datos.size(), 4u + 11025u);
    TQ4Pcm vuelta;
    ASSERT_TRUE(TQ4DecodificarAdpcm(datos.data(), static_cast<uint32_t>(datos.size()), 22050, vuelta));
    ASSERT_EQ(vuelta.size(), original.size());
    double error = 0, senal = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        error += double(vuelta[i] - original[i]) * (vuelta[i] - original[i]);
        senal += double(original[i]) * original[i];
    }
    EXPECT_LT(error / senal, 0.01);  // better than 20 dB
    // A size that does not match the samples is refused.
    EXPECT_FALSE(TQ4DecodificarAdpcm(datos.data(), static_cast<uint32_t>(datos.size()) - 1, 22050, vuelta));
}

TEST(BancoTQ4, RecipesPlaceTheirPartsInTurnOrAtTheirOffset)
{
    CTQ4Banco b;
    ASSERT_TRUE(b.Cargar(Bytes()));
    TQ4Pcm frase;
    ASSERT_TRUE(b.Componer(kFrase, 5, frase));
    ASSERT_EQ(frase.size(), 2205u + 2205u + 1000u);
    const TQ4Pcm nombre = Tono(2205, 330), corto = Tono(1000, 440);
    EXPECT_TRUE(std::equal(nombre.begin(), nombre.end(), frase.begin()));
    EXPECT_TRUE(std::all_of(frase.begin() + 2205, frase.begin() + 4410, [](int16_t s) { return s == 0; }));
    EXPECT_TRUE(std::equal(corto.begin(), corto.end(), frase.begin() + 4410));

    // The chant: a one-second bed at half gain, the name at 200 ms (sped up 3 %)
    // and the second table's name at 400 ms (slowed 3 %), both at 0.7.
    TQ4Pcm coro;
    ASSERT_TRUE(b.Componer(kCoro, 5, coro));
    ASSERT_EQ(coro.size(), 22050u);
    TQ4Pcm lecho;
    ASSERT_TRUE(b.DecodificarClip(1, lecho));
    EXPECT_EQ(coro[100], lecho[100] * 500 / 1000);  // before the voices come in
    // At 200 ms + 10 samples the first voice adds 0.7 x its sample at 10 x 1.03.
    const int i = 4410 + 10;
    const double voz = nombre[10] * 0.7 + (nombre[11] - nombre[10]) * 0.3 * 0.7;
    EXPECT_NEAR(coro[i], lecho[i] * 0.5 + voz, 2.0);
    EXPECT_FALSE(b.Componer(kCoro, 7, coro));  // 217 has no row for 7
}

// Each case damages a copy of a good bank at one place.
TEST(BancoTQ4, DamagedBanksAreRefused)
{
    const std::vector<uint8_t> bueno = Bytes();
    const uint32_t nClips = LeerU32(&bueno[12]), nEntradas = LeerU32(&bueno[16]), nFilas = LeerU32(&bueno[20]);
    const size_t clips = 32, entradas = clips + 16 * nClips, filas = entradas + 16 * nEntradas,
                 piezas = filas + 8 * nFilas;
    // Entry 5 is kFrase: its first part is keyed (kind 1, ref 216); entry 3 is the table kNombre.
    struct Caso {
        const char* que;
        std::function<void(std::vector<uint8_t>&)> danio;
    };
    const Caso casos[] = {
        {"empty", [](auto& v) { v.clear(); }},
        {"header only, cut", [](auto& v) { v.resize(31); }},
        {"cut in the directories", [&](auto& v) { v.resize(piezas); }},
        {"cut in the last clip", [](auto& v) { v.pop_back(); }},
        {"magic", [](auto& v) { v[0] = 'X'; }},
        {"version", [](auto& v) { v[4] = 2; }},
        {"sample rate", [](auto& v) { PonerU32(v, 8, 44100); }},
        {"clip count past the file", [](auto& v) { PonerU32(v, 12, 0x10000000); }},
        {"entry count past the file", [](auto& v) { PonerU32(v, 16, 0xffffffff); }},
        {"row count past the file", [](auto& v) { PonerU32(v, 20, 0x20000000); }},
        {"clip offset past the file", [&](auto& v) { PonerU32(v, clips, 0xfffffff0); }},
        {"clip offset inside the directories", [&](auto& v) { PonerU32(v, clips, 40); }},
        {"clip bytes against samples", [&](auto& v) { PonerU32(v, clips + 12, LeerU32(&v[clips + 12]) + 1); }},
        {"clip codec", [&](auto& v) { v[clips + 8] = 7; }},
        {"ADPCM step index", [&](auto& v) { v[LeerU32(&v[clips + 16]) + 2] = 89; }},
        {"entries out of order", [&](auto& v) { PonerU32(v, entradas + 16, 5); }},
        {"entry kind", [&](auto& v) { v[entradas + 4] = 3; }},
        {"entry volume", [&](auto& v) { v[entradas + 5] = 101; }},
        {"entry control", [&](auto& v) { v[entradas + 7] = 6; }},
        {"clip entry names a missing clip", [&](auto& v) { PonerU32(v, entradas + 8, nClips); }},
        {"table past its rows", [&](auto& v) { PonerU32(v, entradas + 3 * 16 + 12, 50); }},
        {"table row's clip", [&](auto& v) { PonerU32(v, filas + 4, nClips + 3); }},
        {"table keys out of order", [&](auto& v) { v[filas] = 9; }},
        {"recipe past its parts", [&](auto& v) { PonerU32(v, entradas + 5 * 16 + 8, 0xfffffffe); }},
        {"recipe part kind", [&](auto& v) { v[piezas] = 3; }},
        {"keyed part names no table", [&](auto& v) { PonerU32(v, piezas + 4, kCorto); }},
        {"clip part names a missing clip", [&](auto& v) { PonerU32(v, piezas + 2 * 16 + 4, 99); }},
        {"part speed 0", [&](auto& v) { v[piezas + 12] = 0; v[piezas + 13] = 0; }},
        {"silence too long", [&](auto& v) { PonerU32(v, piezas + 16 + 4, 0x7fffffff); }},
    };
    // Each one given in memory and as a file in the game folder (which is mapped, not read).
    CarpetaBanco carpeta;
    for (const Caso& c : casos) {
        std::vector<uint8_t> v = bueno;
        c.danio(v);
        CTQ4Banco b;
        EXPECT_FALSE(b.Cargar(v)) << c.que;
        EXPECT_FALSE(b.Cargado()) << c.que;
        EXPECT_FALSE(b.Error().empty()) << c.que;
        EXPECT_FALSE(b.Tiene(kCorto, -1)) << c.que;
        carpeta.Escribir(v);
        CTQ4Banco f;
        EXPECT_FALSE(f.CargarFichero("SFX.dat")) << c.que;
        EXPECT_FALSE(f.Cargado()) << c.que;
        EXPECT_FALSE(f.Error().empty()) << c.que;
        EXPECT_FALSE(f.Tiene(kCorto, -1)) << c.que;
    }
    CTQ4Banco b;
    EXPECT_TRUE(b.Cargar(bueno)) << b.Error();
    CTQ4Banco falta;
    EXPECT_FALSE(falta.CargarFichero("falta.dat"));
    EXPECT_EQ(falta.Error(), "the sound bank cannot be opened");
}

// Every byte of the header and the directories, and places spread over the clips, under a huge
// value; the bank cut at every place of its directories and at places spread over its clips;
// every third byte flipped; emptied. Each is refused with why, or (a value in a clip's samples)
// loads and composes every sound within its clips: no allocation, nor a sound, sized by the value.
TEST(BancoTQ4, AnyCutOrHugeValueIsRefusedOrComposesWithinTheFile)
{
    const std::vector<uint8_t> v = Bytes();
    const std::string bueno(v.begin(), v.end());
    const uint32_t nClips = LeerU32(&v[12]), nEntradas = LeerU32(&v[16]), nFilas = LeerU32(&v[20]);
    const size_t piezas = 32 + 16 * nClips + 16 * nEntradas + 8 * nFilas;
    const size_t directorios = LeerU32(&v[32]);  // the first clip's samples follow the directories
    ASSERT_GT(directorios, piezas);
    std::vector<SValorEnorme> casos = ValoresEnormes(bueno, directorios, 64);
    for (size_t n = 0; n < bueno.size(); n += n < directorios ? 1 : 1 + bueno.size() / 64)
        casos.push_back({"cut to " + std::to_string(n) + " bytes", bueno.substr(0, n)});
    for (const SDanoFichero& d : kDanosFichero)
        casos.push_back({d.nombre, d.Aplicar(bueno)});
    const int32_t kIds[] = {kCorto, kSegundo, kBucle, kNombre, kOtroNombre, kFrase, kCoro, kMensaje};
    for (const SValorEnorme& c : casos) {
        SCOPED_TRACE(c.nombre);
        CTQ4Banco b;
        CMayorReserva reserva;
        const bool cargado = b.Cargar(std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(cargado, b.Cargado());
        EXPECT_EQ(cargado, b.Error().empty()) << b.Error();
        if (cargado)
            for (int32_t id : kIds)
                for (int16_t clave : {int16_t{-1}, int16_t{5}, int16_t{7}}) {
                    TQ4Pcm pcm;
                    if (b.Componer(id, clave, pcm))
                        EXPECT_LT(pcm.size(), 4 * kTQ4FrecuenciaBanco) << id << " " << clave << ": longer than its parts";
                }
        EXPECT_LT(reserva.Bytes(), size_t{64} << 20) << "an allocation sized by the value";
        EXPECT_FALSE(cargado && c.bytes.size() != bueno.size()) << "a cut bank is no bank";
    }
}

// A bank read from its file gives what the same bytes give in memory, and a second file loaded into
// the same bank replaces the first whole.
TEST(BancoTQ4, AFileBankComposesAsTheSameBytesInMemory)
{
    CarpetaBanco carpeta;
    const std::vector<uint8_t> bytes = Bytes();
    carpeta.Escribir(bytes);
    CTQ4Banco deFichero, enMemoria;
    ASSERT_TRUE(deFichero.CargarFichero("sfx.DAT")) << deFichero.Error();  // found whatever its case
    ASSERT_TRUE(enMemoria.Cargar(bytes)) << enMemoria.Error();
    ASSERT_EQ(deFichero.NumEntradas(), enMemoria.NumEntradas());
    for (int i = 0; i < enMemoria.NumEntradas(); ++i) {
        const STQ4Entrada& e = enMemoria.EntradaN(i);
        for (int16_t clave : {-1, 5, 7}) {
            TQ4Pcm a, b;
            const bool hay = enMemoria.Componer(e.nId, clave, a);
            EXPECT_EQ(deFichero.Componer(e.nId, clave, b), hay) << e.nId << " " << clave;
            EXPECT_EQ(a, b) << e.nId << " " << clave;
        }
    }
    CTQ4EscritorBanco otro;
    otro.AniadirClipEntrada(kMensaje, otro.AniadirClip(Tono(300, 880), ETQ4Codec::Pcm16), 50, 0, 3);
    carpeta.Escribir(otro.Bytes());
    ASSERT_TRUE(deFichero.CargarFichero("SFX.dat")) << deFichero.Error();
    EXPECT_EQ(deFichero.NumEntradas(), 1);
    TQ4Pcm pcm;
    ASSERT_TRUE(deFichero.Componer(kMensaje, -1, pcm));
    EXPECT_EQ(pcm, Tono(300, 880));
    EXPECT_FALSE(deFichero.Tiene(kCorto, -1));
}

}  // namespace
