// Tests of the stadium record and the stadium table: reading, the drawn
// capacity and the latitude default, refusal of long names, the table's load
// and its lookups with their fallbacks, and the usable capacity under works.
#include <cstring>
#include <functional>
#include <string>

#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/listaestadios.h"
#include "db_comun.h"
#include "platform/lienzo/flujo.h"

namespace {

std::vector<uint8_t> RegistroEstadio(const std::string& nombre, int8_t latitud, uint8_t pais, uint32_t a, uint32_t b)
{
    return bd::Bytes([&](CNXOutputStream& f) {
        f.Encode(nombre.c_str());
        f.Write(uint16_t{0xABCD});
        f.Write(latitud);
        f.Write(pais);
        f.Write(uint16_t{0x1234});
        f.Write(a);
        f.Write(b);
    });
}

CEstadio Vacio()
{
    CEstadio e;
    std::memset(&e, 0, sizeof(e));
    return e;
}

class Estadios : public PruebaBD {};

TEST_F(Estadios, LeeRegistroConSusReglas)
{
    struct Caso {
        int8_t latitud;
        uint32_t a, b;
        int8_t latitudLeida;
        uint32_t aforo;  // 0: drawn
    } casos[] = {
        {40, 30000, 12500, 40, 42500}, {120, 1, 2, 40, 3},  {-100, 7, 0, 40, 7}, {90, 5, 0, 90, 5},
        {-90, 5, 0, -90, 5},           {-91, 5, 0, 40, 5},  {0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const auto bytes = RegistroEstadio("Campo Nuevo", c.latitud, 22, c.a, c.b);
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bytes);
        CEstadio e = Vacio();
        e.m_nAforoExtra = 99;
        ASSERT_TRUE(e.Leer(lector));
        EXPECT_STREQ(e.m_szNombre, "Campo Nuevo");
        EXPECT_EQ(e.m_nLatitud, c.latitudLeida);
        EXPECT_EQ(e.m_nPais, 22);
        EXPECT_EQ(e.m_nAncho, 70);
        EXPECT_EQ(e.m_nLargo, 105);
        EXPECT_EQ(e.m_nAforoExtra, 0u);
        if (c.aforo) {
            EXPECT_EQ(e.m_nAforo, c.aforo);
        } else {
            // Both parts 0: a capacity drawn from 1,000 to 15,900 in hundreds.
            EXPECT_GE(e.m_nAforo, 1000u);
            EXPECT_LE(e.m_nAforo, 15900u);
            EXPECT_EQ(e.m_nAforo % 100, 0u);
        }
    }
}

TEST_F(Estadios, RechazaNombreLargoYRegistroCorto)
{
    // A name of 256 characters needs 257 bytes: refused, the record untouched.
    const auto largo = RegistroEstadio(std::string(256, 'x'), 40, 22, 100, 0);
    CNXReadBinaryFile lector;
    bd::Abrir(lector, largo);
    CEstadio e = Vacio();
    std::strcpy(e.m_szNombre, "antes");
    EXPECT_FALSE(e.Leer(lector));
    EXPECT_STREQ(e.m_szNombre, "antes");

    const auto justo = RegistroEstadio(std::string(255, 'y'), 40, 22, 100, 0);
    bd::Abrir(lector, justo);
    EXPECT_TRUE(e.Leer(lector));
    EXPECT_EQ(std::strlen(e.m_szNombre), 255u);

    auto corto = RegistroEstadio("Corto", 40, 22, 100, 0);
    corto.resize(corto.size() - 3);
    bd::Abrir(lector, corto);
    EXPECT_FALSE(e.Leer(lector));
}

TEST_F(Estadios, TablaYBusquedas)
{
    CEscritorFDI archivo;
    archivo.Anadir(10, "Diez", RegistroEstadio("Estadio Diez", 40, 22, 20000, 0));
    archivo.Anadir(20, "Veinte", RegistroEstadio("Estadio Veinte", 52, 30, 45000, 0));
    archivo.Anadir(9955, "Defecto", RegistroEstadio("Estadio Central", 40, 22, 30000, 0));
    EscribirFichero("dbdat/est00022.fdi", archivo.Bytes());

    CListaEstadios& t = *CContextoJuego::m_pListaEstadios;
    EXPECT_FALSE(t.Cargar()) << "no cache: no archive";
    CrearCacheArchivos();
    ASSERT_TRUE(t.Cargar());
    ASSERT_EQ(t.GetNum(), 3);
    // The archive is released from the cache once read.
    EXPECT_EQ(CContextoJuego::m_pCacheArchivos->m_aArchivos.GetNum(), 0);
    EXPECT_STREQ(t.GetNombre(20), "Estadio Veinte");
    EXPECT_STREQ(t.GetNombre(21), "X");
    EXPECT_EQ(t.GetAforo(20), 45000u);
    EXPECT_EQ(t.GetAforo(21), 0u);
    EXPECT_EQ(t.GetLatitud(20), 52);
    EXPECT_EQ(t.GetLatitud(21), 0);
    EXPECT_EQ(t.Buscar(10)->m_nId, 10u);

    // A team id stands for its ground; an id of nothing gives the default.
    CEquipo& equipo = *CContextoJuego::m_pListaEquipos->m_aEquipos.Add();
    equipo.Iniciar(77);
    equipo.m_pEstadio = t.BuscarId(20);
    EXPECT_EQ(t.Buscar(77)->m_nId, 20u);
    EXPECT_EQ(t.Buscar(78)->m_nId, 9955u);
    equipo.m_pEstadio = nullptr;
    EXPECT_EQ(t.Buscar(77)->m_nId, 9955u);
}

// A stadium is found at the place it was last found only while that place still holds its id:
// after each change of the table every id finds what a plain search of the table as it stands
// finds (the record, or nothing), ids past 16 bits included.
TEST_F(Estadios, ElSitioVistoSoloSirveMientrasGuardaSuId)
{
    CListaEstadios& t = *CContextoJuego::m_pListaEstadios;
    // The search of the table as it stands, by halving.
    auto buscado = [&t](uint32_t id) -> const CEstadio* {
        int bajo = 0;
        int alto = t.GetNum() - 1;
        while (bajo <= alto) {
            const int medio = (bajo + alto) / 2;
            if (t[medio].m_nId == id)
                return &t[medio];
            if (t[medio].m_nId < id)
                bajo = medio + 1;
            else
                alto = medio - 1;
        }
        return nullptr;
    };
    auto poner = [&t](int sitio, uint32_t id, uint32_t aforo) {
        CEstadio e = Vacio();
        e.m_nId = id;
        e.m_nAforo = aforo;
        t.Insert(sitio, e);
    };
    t.RemoveAll();
    for (uint32_t k = 1; k <= 40; ++k)
        poner(t.GetNum(), 3 * k, 1000 + k);
    poner(t.GetNum(), 70000, 77);
    struct CCambio {
        const char* nombre;
        std::function<void()> hacer;
    };
    const CCambio cambios[] = {
        {"as loaded", [] {}},
        {"one put in front", [&] { poner(0, 1, 5); }},
        {"one taken out in the middle", [&] { t.RemoveAt(t.GetNum() / 2); }},
        {"an id changed in place", [&] { t[7].m_nId = t[7].m_nId + 1; }},
        {"the first two swapped", [&] { std::swap(t[0], t[1]); }},
        {"emptied", [&] { t.RemoveAll(); }},
        {"filled again with other ids", [&] {
             for (uint32_t k = 1; k <= 30; ++k)
                 poner(t.GetNum(), 2 * k + 1, 2000 + k);
         }},
    };
    for (const CCambio& cambio : cambios) {
        SCOPED_TRACE(cambio.nombre);
        cambio.hacer();
        // Twice over: the first asks may note places, the second reads them.
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (uint32_t id : {0u, 1u, 2u, 3u, 4u, 6u, 21u, 22u, 24u, 57u, 60u, 61u, 120u, 121u, 70000u, 70001u}) {
                const CEstadio* esperado = buscado(id);
                EXPECT_EQ(t.BuscarId(id), esperado) << "id " << id << ", round " << vuelta;
                EXPECT_EQ(t.GetAforo(id), esperado ? esperado->m_nAforo : 0u) << "id " << id;
            }
    }
}

TEST_F(Estadios, RegistroFallidoVaciaLaTabla)
{
    CEscritorFDI archivo;
    archivo.Anadir(10, "Diez", RegistroEstadio("Estadio Diez", 40, 22, 20000, 0));
    archivo.Anadir(11, "Roto", {1, 0});
    archivo.Anadir(9955, "Defecto", RegistroEstadio("Estadio Central", 40, 22, 30000, 0));
    EscribirFichero("dbdat/est00022.fdi", archivo.Bytes());
    CrearCacheArchivos();
    CListaEstadios& t = *CContextoJuego::m_pListaEstadios;
    EXPECT_FALSE(t.Cargar());
    EXPECT_EQ(t.GetNum(), 0);
    EXPECT_EQ(t.Buscar(10), nullptr);
    EXPECT_STREQ(t.GetNombre(10), "X");
}

TEST_F(Estadios, AforoUtilDuranteObras)
{
    struct Caso {
        uint32_t aforo;
        bool obras;
        uint32_t util;
    } casos[] = {{9999, true, 9999}, {10000, true, 9500}, {45000, true, 43000}, {45000, false, 45000}};
    for (const Caso& c : casos) {
        CEstadio e = Vacio();
        CEstadioEquipo modular;
        e.m_nAforo = c.aforo;
        e.m_pEstadioEquipo = &modular;
        modular.m_bObrasGradas = c.obras ? 1 : 0;
        EXPECT_EQ(e.GetAforoUtil(), c.util) << c.aforo;
    }
    CEstadio sinClub = Vacio();
    sinClub.m_nAforo = 45000;
    EXPECT_EQ(sinClub.GetAforoUtil(), 45000u);
}

}  // namespace
