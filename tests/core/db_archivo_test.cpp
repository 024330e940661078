// Tests of the database archives: header and entry table, refusal of broken
// files, the record bounds, the cache of open archives and the alternative
// data folder.
#include <cstring>
#include <string>
#include <vector>

#include "comun/bytes_le.h"
#include "db_comun.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/cadenas.h"

namespace {

std::vector<uint8_t> ArchivoDeTres()
{
    CEscritorFDI e;
    e.Anadir(5, "uno", {1, 2, 3});
    e.Anadir(9, "", {});
    e.Anadir(12, "Tres", {7, 7, 7, 7});
    return e.Bytes();
}

class ArchivoFDI : public PruebaBD {};

TEST_F(ArchivoFDI, AbreCabeceraYEntradas)
{
    EscribirFichero("dbdat/a.fdi", ArchivoDeTres());
    CArchivoFDI a;
    ASSERT_TRUE(a.Abrir("dbdat\\A.FDI"));
    ASSERT_EQ(a.GetNumEntradas(), 3);
    EXPECT_EQ(a.GetEntrada(0).m_nId, 5u);
    EXPECT_STREQ(a.GetNombreEntrada(0), "UNO");
    EXPECT_EQ(a.GetNombreEntrada(1), nullptr);  // no name, no text
    EXPECT_STREQ(a.GetNombreEntrada(2), "TRES");
    ASSERT_EQ(a.GetEntrada(0).m_nTamano, 3u);
    EXPECT_EQ(std::memcmp(a.GetEntrada(0).m_pDatos, "\1\2\3", 3), 0);
    EXPECT_EQ(a.GetEntrada(2).m_pDatos[3], 7);
    EXPECT_EQ(a.GetEntrada(1).m_nTamano, 0u);

    CEscritorFDI vacio;
    EscribirFichero("dbdat/v.fdi", vacio.Bytes());
    CArchivoFDI v;
    EXPECT_TRUE(v.Abrir("dbdat\\v.fdi"));
    EXPECT_EQ(v.GetNumEntradas(), 0);
}

// Every broken file is refused and leaves no entries behind.
TEST_F(ArchivoFDI, RechazaFicherosRotos)
{
    const std::vector<uint8_t> bueno = ArchivoDeTres();
    struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
    };
    std::vector<Caso> casos;
    {
        auto b = bueno;
        b[0] = 'M';
        casos.push_back({"wrong magic", b});
    }
    {
        auto b = bueno;
        b[7] = '1';
        casos.push_back({"wrong version", b});
    }
    {
        auto b = bueno;
        PonerU32(b, 16, 0x10000000u);  // a directory far beyond the file
        casos.push_back({"directory outside the file", b});
    }
    {
        // The table ends in the middle of the third entry, yet the file is
        // long enough for three entries without names.
        auto b = std::vector<uint8_t>(bueno.begin(), bueno.begin() + 20 + 16 + 13 + 10);
        casos.push_back({"truncated entry table", b});
    }
    casos.push_back({"empty file", {}});
    casos.push_back({"header only in part", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 10)});
    for (const Caso& c : casos) {
        EscribirFichero("dbdat/roto.fdi", c.bytes);
        CArchivoFDI a;
        EXPECT_FALSE(a.Abrir("dbdat\\roto.fdi")) << c.que;
        EXPECT_EQ(a.GetNumEntradas(), 0) << c.que;
        EXPECT_FALSE(a.EstaAbierto()) << c.que;
    }
    CArchivoFDI falta;
    EXPECT_FALSE(falta.Abrir("dbdat\\no_existe.fdi"));
}

// A record that points past the end keeps no bytes: its reader fails on it,
// the other entries stay readable.
TEST_F(ArchivoFDI, EntradaFueraDelFicheroNoSeLee)
{
    auto b = ArchivoDeTres();
    // The third entry's offset field: header 20, first entry 4+1+3+8, second 4+1+8, then id 4 and name 1+4.
    const std::size_t tercera = 20 + 16 + 13 + 4 + 1 + 4;
    PonerU32(b, tercera, static_cast<uint32_t>(b.size()) - 2);  // offset near the end, size 4: past it
    EscribirFichero("dbdat/x.fdi", b);
    CArchivoFDI a;
    ASSERT_TRUE(a.Abrir("dbdat\\x.fdi"));
    EXPECT_EQ(a.GetEntrada(2).m_pDatos, nullptr);
    EXPECT_EQ(a.GetEntrada(2).m_nTamano, 0u);
    CNXReadBinaryFile lector;
    lector.OpenMemory(a.GetEntrada(2).m_pDatos, static_cast<int32_t>(a.GetEntrada(2).m_nTamano));
    uint8_t v = 0;
    EXPECT_EQ(lector.Read(v), 0);
    EXPECT_NE(a.GetEntrada(0).m_pDatos, nullptr);

    // An offset and size whose sum wraps round 32 bits is refused as well.
    PonerU32(b, tercera, 0xFFFFFFF0u);
    PonerU32(b, tercera + 4, 0x20u);
    EscribirFichero("dbdat/x.fdi", b);
    ASSERT_TRUE(a.Abrir("dbdat\\x.fdi"));
    EXPECT_EQ(a.GetEntrada(2).m_pDatos, nullptr);
}

TEST_F(ArchivoFDI, CacheUnaVezPorNombreSinImportarMayusculas)
{
    EscribirFichero("dbdat/a.fdi", ArchivoDeTres());
    EXPECT_EQ(AbrirArchivoFDI("dbdat\\a.fdi"), nullptr) << "no cache, no archive";
    CrearCacheArchivos();
    CArchivoFDI* a = AbrirArchivoFDI("dbdat\\a.fdi");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(AbrirArchivoFDI("DBDAT\\A.FDI"), a);
    EXPECT_EQ(CContextoJuego::m_pCacheArchivos->m_aArchivos.GetNum(), 1);

    // A file that cannot be opened is not kept: the next request tries again.
    EXPECT_EQ(AbrirArchivoFDI("dbdat\\b.fdi"), nullptr);
    EXPECT_EQ(CContextoJuego::m_pCacheArchivos->m_aArchivos.GetNum(), 1);
    EscribirFichero("dbdat/b.fdi", ArchivoDeTres());
    CArchivoFDI* b = AbrirArchivoFDI("dbdat\\b.fdi");
    ASSERT_NE(b, nullptr);
    // Sorted by name, whatever the order of opening.
    EscribirFichero("dbdat/0.fdi", ArchivoDeTres());
    ASSERT_NE(AbrirArchivoFDI("dbdat\\0.fdi"), nullptr);
    const auto& lista = CContextoJuego::m_pCacheArchivos->m_aArchivos;
    ASSERT_EQ(lista.GetNum(), 3);
    EXPECT_STREQ(lista[0]->m_pszNombre, "DBDAT\\0.FDI");
    EXPECT_STREQ(lista[2]->m_pszNombre, "DBDAT\\B.FDI");

    CerrarArchivoFDI("dbdat\\nunca.fdi");  // not cached: nothing changes
    EXPECT_EQ(lista.GetNum(), 3);
    CerrarArchivoFDI("Dbdat\\A.fdi");
    EXPECT_EQ(lista.GetNum(), 2);
    DestruirCacheArchivos();
    EXPECT_EQ(CContextoJuego::m_pCacheArchivos, nullptr);
}

TEST_F(ArchivoFDI, CarpetaAlternativa)
{
    const std::string alternativa = CarpetaTemporalNueva("klb-alt");
    std::filesystem::create_directories(alternativa + "/dbdat");
    {
        std::ofstream f(alternativa + "/dbdat/solo.fdi", std::ios::binary);
        const auto b = ArchivoDeTres();
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    CArchivoFDI a;
    EXPECT_FALSE(a.Abrir("dbdat\\solo.fdi"));
    ::setenv("KLB_ALTPATH", alternativa.c_str(), 1);
    EXPECT_TRUE(a.Abrir("dbdat\\solo.fdi"));
    EXPECT_EQ(a.GetNumEntradas(), 3);
    EXPECT_EQ(a.GetEntrada(2).m_pDatos[0], 7);
    ::unsetenv("KLB_ALTPATH");
    std::error_code ec;
    std::filesystem::remove_all(alternativa, ec);
}

}  // namespace

// The entry names are upper-cased as CharUpperA does a copy of them: every byte value 1..255 in
// names of every length up to the longest, and names with a zero byte inside (nothing after it is
// upper-cased, and the name ends there for its readers).
TEST_F(ArchivoFDI, NombresEnMayusculasComoCharUpperA)
{
    std::vector<std::string> nombres;
    std::string todos;
    for (int c = 1; c < 256; ++c)
        todos.push_back(static_cast<char>(c));
    nombres.push_back(todos);
    for (std::size_t largo = 1; largo <= 255; largo += 7)
        nombres.push_back(todos.substr(255 - largo));
    const int kAb = static_cast<int>(nombres.size());
    nombres.push_back(std::string("ab\0cd", 5));
    nombres.push_back(std::string("\0xyz", 4));
    nombres.push_back(std::string("\xe9l\xe8ve\0\xe9t\xe9", 9));
    // Long plain-letter names around each edge of the lower-case run, from every start within
    // eight bytes, with a zero or a byte above 0x7F at each place of the first sixteen.
    const std::string bordes = "`az{@AZ[0aZ~mz`a\x7f yqb";
    for (std::size_t inicio = 0; inicio < 8; ++inicio) {
        const std::string base = bordes.substr(inicio) + bordes + bordes;
        nombres.push_back(base);
        for (std::size_t sitio = 0; sitio < 16; ++sitio)
            for (char raro : {'\0', '\x80', '\xe1', '\xff'}) {
                std::string n = base;
                n[sitio] = raro;
                nombres.push_back(n);
            }
    }
    // Every length up to 24 (so every count of last bytes after whole words), plain and with a
    // zero or a byte above 0x7F at each place: a name's last bytes are tested and changed together.
    // The last name of the table is a short plain one, whose last word goes to the end of the
    // block of names.
    const std::string letras = "azAZ`{@[mq0~ zy`a{Zbc";
    for (std::size_t largo = 1; largo <= 24; ++largo) {
        std::string base;
        for (std::size_t k = 0; k < largo; ++k)
            base.push_back(letras[(k * 5 + largo) % letras.size()]);
        nombres.push_back(base);
        for (std::size_t sitio = 0; sitio < largo; ++sitio)
            for (char raro : {'\0', '\x80', '\xff'}) {
                std::string n = base;
                n[sitio] = raro;
                nombres.push_back(n);
            }
    }
    nombres.push_back("xyz");
    CEscritorFDI e;
    for (std::size_t i = 0; i < nombres.size(); ++i)
        e.Anadir(static_cast<uint32_t>(100 + i), nombres[i], {1});
    EscribirFichero("dbdat/nombres.fdi", e.Bytes());
    auto comprobar = [&](const CArchivoFDI& a) {
        ASSERT_EQ(a.GetNumEntradas(), static_cast<int>(nombres.size()));
        for (std::size_t i = 0; i < nombres.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "name " << i);
            std::vector<char> esperado(nombres[i].begin(), nombres[i].end());
            esperado.push_back('\0');
            CharUpperA(esperado.data());
            const char* leido = a.GetNombreEntrada(static_cast<int>(i));
            ASSERT_NE(leido, nullptr);
            // Byte for byte over the whole name and its terminator, past any zero inside.
            EXPECT_EQ(std::memcmp(leido, esperado.data(), esperado.size()), 0);
        }
        // Two of them compared as text.
        EXPECT_STREQ(a.GetNombreEntrada(kAb), "AB");
        EXPECT_STREQ(a.GetNombreEntrada(kAb + 2), "\xc9L\xc8VE");
    };
    CArchivoFDI a;
    ASSERT_TRUE(a.Abrir("dbdat\\nombres.fdi"));
    {
        SCOPED_TRACE("asked while open");
        comprobar(a);
    }
    // The names outlive the bytes: first asked after the archive closed, or one asked before and
    // the rest after.
    CArchivoFDI b;
    ASSERT_TRUE(b.Abrir("dbdat\\nombres.fdi"));
    b.Cerrar();
    {
        SCOPED_TRACE("first asked after closing");
        comprobar(b);
    }
    ASSERT_TRUE(a.Abrir("dbdat\\nombres.fdi"));
    EXPECT_STREQ(a.GetNombreEntrada(kAb), "AB");
    a.Cerrar();
    {
        SCOPED_TRACE("one asked before closing");
        comprobar(a);
    }
    // Opened again over names made and over names never made: the new file's names.
    CEscritorFDI otro;
    otro.Anadir(1, "nuevo", {1});
    EscribirFichero("dbdat/otro.fdi", otro.Bytes());
    for (CArchivoFDI* x : {&a, &b}) {
        ASSERT_TRUE(x->Abrir("dbdat\\otro.fdi"));
        ASSERT_EQ(x->GetNumEntradas(), 1);
        EXPECT_STREQ(x->GetNombreEntrada(0), "NUEVO");
    }
    ASSERT_TRUE(b.Abrir("dbdat\\nombres.fdi"));
    ASSERT_TRUE(b.Abrir("dbdat\\nombres.fdi"));
    {
        SCOPED_TRACE("opened twice");
        comprobar(b);
    }
}
