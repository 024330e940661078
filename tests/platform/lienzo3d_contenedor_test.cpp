// The 3D asset container: its byte layout, unknown chunks skipped, and a table of short, damaged
// and oversized inputs that every reader refuses.
#include <cstring>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "lienzo_carpetatemporal.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/geometria.h"

TEST(Contenedor3D, CabeceraYBloquesEnElOrdenEscrito)
{
    CEscritorL3D w(kL3DModelo, 7);
    w.AbreBloque("ABCD");
    w.U32(0x01020304u);
    w.AbreBloque("RARO");  // a chunk the reader does not know
    w.F32(1.5f);
    w.AbreBloque("EFGH");
    w.Punto(C3DPoint(1, 2, 3));
    w.Texto("nombre-demasiado-largo", 8);
    const std::vector<uint8_t>& d = w.Datos();
    ASSERT_EQ(d.size(), 12u + (8 + 4) + (8 + 4) + (8 + 12 + 8));
    EXPECT_EQ(std::memcmp(d.data(), "L3D1", 4), 0);
    EXPECT_EQ(d[4], 4);  // kind, little-endian
    EXPECT_EQ(d[5], 0);
    EXPECT_EQ(d[6], 7);  // flags
    EXPECT_EQ(d[8], d.size() - 12);
    EXPECT_EQ(d[16], 0x04);  // first chunk's length 4 at bytes 16..19
    EXPECT_EQ(d[20], 0x04);  // its value, low byte first
    EXPECT_EQ(d[23], 0x01);

    CLectorL3D r;
    ASSERT_TRUE(r.Abre(d.data(), d.size(), kL3DModelo));
    EXPECT_EQ(r.Flags(), 7);
    char tag[5];
    CBloqueL3D b;
    std::vector<std::string> vistos;
    C3DPoint p;
    char texto[32];
    while (r.Siguiente(tag, b)) {
        vistos.push_back(tag);
        if (std::strcmp(tag, "EFGH") == 0) {
            ASSERT_TRUE(b.Punto(p));
            ASSERT_TRUE(b.Texto(texto, sizeof(texto), 8));
            EXPECT_FALSE(b.Salta(1));  // nothing left in the chunk
        }
    }
    EXPECT_FALSE(r.Error());
    EXPECT_EQ(vistos, (std::vector<std::string>{"ABCD", "RARO", "EFGH"}));
    EXPECT_EQ(p, C3DPoint(1, 2, 3));
    EXPECT_STREQ(texto, "nombre-");  // cut to 7 characters and a terminator
}

TEST(Contenedor3D, CabecerasRechazadas)
{
    CEscritorL3D w(kL3DMalla);
    w.AbreBloque("DATO");
    w.U32(5);
    const std::vector<uint8_t> bien = w.Datos();
    CLectorL3D r;
    ASSERT_TRUE(r.Abre(bien.data(), bien.size(), kL3DMalla));
    EXPECT_TRUE(r.Abre(bien.data(), bien.size(), 0));  // any kind

    struct {
        const char* caso;
        std::size_t offset;
        uint8_t valor;
        bool corta;
    } casos[] = {
        {"magic", 0, 'X', false},
        {"version", 3, '2', false},
        {"length too large", 8, 0xFF, false},
        {"length too small", 8, 0x01, false},
        {"short by one byte", 0, 0, true},
    };
    for (const auto& c : casos) {
        std::vector<uint8_t> d = bien;
        if (c.corta)
            d.pop_back();
        else
            d[c.offset] = c.valor;
        EXPECT_FALSE(r.Abre(d.data(), d.size(), kL3DMalla)) << c.caso;
    }
    EXPECT_FALSE(r.Abre(bien.data(), bien.size(), kL3DModelo)) << "another kind";
    EXPECT_FALSE(r.Abre(bien.data(), 11, kL3DMalla)) << "shorter than a header";
    EXPECT_FALSE(r.Abre(nullptr, 0, kL3DMalla));

    // A chunk whose length runs past the data stops the walk with an error.
    std::vector<uint8_t> d = bien;
    d[16] = 9;  // the chunk claims 9 bytes, 4 follow
    ASSERT_TRUE(r.Abre(d.data(), d.size(), kL3DMalla));
    char tag[5];
    CBloqueL3D b;
    EXPECT_FALSE(r.Siguiente(tag, b));
    EXPECT_TRUE(r.Error());
}

TEST(Contenedor3D, CuentasComprobadasContraLoQueQueda)
{
    const uint8_t datos[] = {3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct {
        std::size_t tamElemento;
        uint32_t maximo;
        bool aceptada;
    } casos[] = {
        {4, 100, true},   // 3 x 4 = 12 bytes left: fits
        {5, 100, false},  // 15 bytes needed
        {4, 2, false},    // above the maximum
        {0, 100, true},
    };
    for (const auto& c : casos) {
        CBloqueL3D b(datos, sizeof(datos));
        uint32_t n = 99;
        EXPECT_EQ(b.Cuenta(n, c.tamElemento, c.maximo), c.aceptada) << c.tamElemento << " " << c.maximo;
        EXPECT_EQ(n, c.aceptada ? 3u : 99u);
    }
    // A count near 2^32 does not wrap around the size test.
    const uint8_t enorme[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    CBloqueL3D b(enorme, sizeof(enorme));
    uint32_t n = 0;
    EXPECT_FALSE(b.Cuenta(n, 16, 0xFFFFFFFFu));
    EXPECT_EQ(b.Quedan(), sizeof(enorme));  // a refused count reads nothing
}

class ContenedorFichero3D : public CarpetaMotorTemporal {};

TEST_F(ContenedorFichero3D, FicherosDemasiadoGrandesOAusentes)
{
    CEscritorL3D w(kL3DModelo);
    w.AbreBloque("DATO");
    ASSERT_TRUE(w.Guarda("simuldat\\modelos\\poste.o3d") == false);  // no such folder: nothing written
    CrearCarpeta("simuldat/modelos");
    ASSERT_TRUE(w.Guarda("simuldat\\modelos\\poste.o3d"));
    std::vector<uint8_t> d;
    ASSERT_TRUE(LeeFicheroL3D("SIMULDAT\\Modelos\\POSTE.O3D", d));
    EXPECT_EQ(d, w.Datos());
    EXPECT_FALSE(LeeFicheroL3D("simuldat\\modelos\\falta.o3d", d));
    EXPECT_TRUE(d.empty());
    // A file one byte over the limit (sparse: nothing is written to disk) is
    // refused without being read.
    CrearFichero("grande.o3d", "L3D1");
    std::filesystem::resize_file(Real("grande.o3d"), kL3DTamanoMaximo + 1);
    EXPECT_FALSE(LeeFicheroL3D("grande.o3d", d));
    EXPECT_TRUE(d.empty());
}
