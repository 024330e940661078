// The South American club cup's data: a new game's entrants and dates, the entrants of later
// seasons by country with Argentina's four and the holder, the saved record with its damaged forms,
// and the update file shared with the European cups.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../comun/prueba_liga_pais.h"
#include "competitions/fabrica.h"
#include "libertadores_comun.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/crt.h"

namespace {

class LibertadoresDatos : public PruebaLibertadores {
protected:
    std::vector<uint8_t> Registro(CCompeticion& c, const char* nombre = "lib.bin")
    {
        return RegistroEnBytes(c, m_carpeta, nombre);
    }
    // A season change's two passes.
    static void Cambio(CCompeticion& c)
    {
        void* traspaso = nullptr;
        ASSERT_TRUE(c.CambioTemporada(0, true, &traspaso));
        ASSERT_NE(traspaso, nullptr);
        ASSERT_TRUE(c.CambioTemporada(0, false, &traspaso));
        EXPECT_EQ(traspaso, nullptr);
    }
};

TEST_F(LibertadoresDatos, LaFabricaLaCreaSiempreYUnaPartidaNuevaTomaLaListaFija)
{
    // Built in every game, whether Argentina is played or not.
    for (bool argentina : {false, true}) {
        SetOpcion(8, argentina);
        const int32_t id = CCopaLibertadores::kId;
        std::unique_ptr<CCompeticion> creada(CrearCompeticion(&id));
        EXPECT_NE(dynamic_cast<CCopaLibertadores*>(creada.get()), nullptr) << argentina;
    }
    CCopaLibertadoresAbierta c;
    EXPECT_FALSE(c.Preparada());
    EXPECT_EQ(c.GetFase(), CCopaLibertadores::kFaseEspera);
    ASSERT_TRUE(c.EstaLista());
    EXPECT_TRUE(c.Preparada());
    EXPECT_EQ(c.GetFase(), 5);
    EXPECT_EQ(c.GetCampeon(), 303);
    ASSERT_EQ(c.GetNumEquipos(), 32);
    const uint16_t esperados[32] = {5005, 5008, 9009, 9013, 9001, 9002, 2752, 2751, 2753, 3200, 3201,
                                    3203, 2806, 2812, 2802, 2810, 2811, 3000, 3001, 3003, 3101, 3100,
                                    3107, 2652, 2654, 2651, 2901, 2900, 2904, 2604, 2602, 2601};
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(c.GetEquipo(i), esperados[i]) << i;
        EXPECT_EQ(c.EquiposRonda(0)[i], esperados[i]) << i;
        EXPECT_TRUE(c.EsParticipante(esperados[i])) << i;
    }
    EXPECT_FALSE(c.EsParticipante(303));
    EXPECT_EQ(c.GetEquipo(32), 0);
    EXPECT_EQ(c.GetEquipo(-1), 0);
    // The season's fourteen match dates, the second days of the group matchdays left out.
    const CNXDate fechas[14] = {CNXDate(23, 2, 2001), CNXDate(1, 3, 2001), CNXDate(8, 3, 2001), CNXDate(15, 3, 2001),
                                CNXDate(6, 4, 2001),  CNXDate(20, 4, 2001), CNXDate(3, 5, 2001), CNXDate(10, 5, 2001),
                                CNXDate(17, 5, 2001), CNXDate(24, 5, 2001), CNXDate(31, 5, 2001), CNXDate(7, 6, 2001),
                                CNXDate(14, 6, 2001), CNXDate(21, 6, 2001)};
    ASSERT_EQ(c.GetNumFechas(), 14);
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(c.GetFecha(i), nullptr);
        EXPECT_EQ(*c.GetFecha(i), fechas[i]) << i;
        EXPECT_NE(*c.GetFecha(i), CNXDate(21, 4, 2001));
    }
    EXPECT_EQ(c.GetFecha(14), nullptr);
    EXPECT_EQ(c.GetFecha(-1), nullptr);
    CNXDate d;
    EXPECT_EQ(c.GetPrimeraFecha(d), CNXDate(23, 2, 2001));
    EXPECT_EQ(c.GetUltimaFecha(d), CNXDate(21, 6, 2001));
}

TEST_F(LibertadoresDatos, NombresFijosYLimitesDeExtranjeros)
{
    CCopaLibertadores c;
    char b[32];
    EXPECT_STREQ(c.GetNombre(b, sizeof b), "Copa Libertadores");
    EXPECT_STREQ(c.GetNombreCorto(b, sizeof b), "Libertadores");
    // The copy needs room for the zero byte.
    EXPECT_EQ(c.GetNombre(b, 17), nullptr);
    EXPECT_NE(c.GetNombre(b, 18), nullptr);
    EXPECT_EQ(c.GetNombreCorto(b, 12), nullptr);
    EXPECT_EQ(c.GetNombreGrupo(1, b, sizeof b), nullptr);
    EXPECT_STREQ(c.GetNombreGrupo(0, b, sizeof b), "Copa Libertadores");
    EXPECT_EQ(c.GetLimiteExtranjerosPlantilla(), 4);
    EXPECT_EQ(c.GetLimiteExtranjerosAlineacion(), 4);
    for (uint32_t pais : {0u, 3u, 22u, 83u})
        EXPECT_FALSE(c.EsPaisExtranjero(pais)) << pais;
    const CDescriptorCompeticion& des = c.GetDescriptor();
    EXPECT_EQ(des.m_nArea, 2);
    CEsquemaColores e;
    c.GetEsquemaColores(e);
    EXPECT_EQ(e.m_anColor[0], 0xAAFFAAu);
    EXPECT_EQ(e.m_anColor[13], 0x115A22u);
}

TEST_F(LibertadoresDatos, EntrantesDeLasTemporadasSiguientesPorPais)
{
    // Holder, handed-over Argentines -> where the holder ends up (-1: not by entry 31 but by a pick).
    struct Caso {
        const char* que;
        uint16_t campeon;
        std::vector<uint16_t> argentinos;
        int posicionCampeon;
    };
    const Caso casos[] = {
        {"foreign holder outside the picks", 303, {9001, 9002, 9003, 9004}, 31},
        {"holder among the Argentines", 9003, {9001, 9002, 9003, 9004}, 4},
        {"holder handed over first", 9004, {9004, 9013, 9009, 9002}, 2},
    };
    for (int semilla = 1; semilla <= 3; ++semilla)
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(k.que) + " seed " + std::to_string(semilla));
            klb_srand(static_cast<uint32_t>(semilla));
            CCopaLibertadoresAbierta c;
            ASSERT_TRUE(c.EstaLista());
            c.m_nCampeon = k.campeon;
            CListaIds l;
            for (uint16_t t : k.argentinos)
                l.Anadir(t);
            l.Anadir(9005);  // a fifth club is not taken
            c.PonerArgentinos(l);
            Cambio(c);
            EXPECT_TRUE(c.Preparada());
            EXPECT_EQ(c.GetFase(), 5);
            ASSERT_EQ(c.GetNumEquipos(), 32);
            std::set<uint16_t> vistos;
            for (int i = 0; i < 32; ++i) {
                const uint16_t t = c.GetEquipo(i);
                EXPECT_TRUE(vistos.insert(t).second) << "repeated " << t;
                EXPECT_TRUE(c.EsParticipante(t)) << t;
                EXPECT_EQ(c.EquiposRonda(0)[i], t);
                if (i >= 2 && i <= 5) {
                    EXPECT_EQ(t, k.argentinos[static_cast<size_t>(i - 2)]) << i;
                } else if (!(i == 31 && k.posicionCampeon == 31)) {
                    EXPECT_EQ(Entorno::PaisDeEquipo(t), PaisDePosicion(i)) << "position " << i;
                }
            }
            EXPECT_FALSE(vistos.count(9005));
            EXPECT_EQ(c.GetEquipo(k.posicionCampeon), k.campeon);
            // Last season's clubs no longer count as entrants unless picked again.
            if (k.campeon != 303) {
                EXPECT_FALSE(c.EsParticipante(303));
            }
        }
}

TEST_F(LibertadoresDatos, UnMundoPequenoTerminaLaEleccionConPlazasVacias)
{
    // Country 10 gives five places but has two clubs, country 14 none; Argentina handed nobody over.
    m_paises.m_clubes[10] = {2806, 2812};
    m_paises.m_clubes.erase(14);
    CCopaLibertadoresAbierta c;
    ASSERT_TRUE(c.EstaLista());
    c.m_nCampeon = 0;
    Cambio(c);
    ASSERT_EQ(c.GetNumEquipos(), 32);
    std::set<uint16_t> de10;
    for (int i = 12; i <= 16; ++i)
        if (c.GetEquipo(i))
            de10.insert(c.GetEquipo(i));
    EXPECT_EQ(de10, (std::set<uint16_t>{2806, 2812}));
    for (int i = 17; i <= 19; ++i)
        EXPECT_EQ(c.GetEquipo(i), 0) << i;
    // The places nobody handed over take Argentine clubs, each once.
    std::set<uint16_t> arg;
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(Entorno::PaisDeEquipo(c.GetEquipo(i)), 3) << i;
        arg.insert(c.GetEquipo(i));
    }
    EXPECT_EQ(arg.size(), 4u);
}

TEST_F(LibertadoresDatos, RegistroDeUnaPartidaNuevaIdaYVueltaExacto)
{
    CCopaLibertadoresAbierta c;
    ASSERT_TRUE(c.EstaLista());
    const std::vector<uint8_t> bytes = Registro(c);
    // Its size by fields: tag, phase, reserved word, index, prepared byte, entrants, 32 values,
    // 62 round ids, two empty group containers, 126 matches, 16 dates, holder and runner-up.
    const size_t indice = EscritoEn(m_carpeta, "i.bin", [&](CNXWriteBinaryFile& f) { c.GetIndice().Guardar(f); }).size();
    const size_t partido = EscritoEn(m_carpeta, "p.bin", [](CNXWriteBinaryFile& f) { CPartido().Guardar(f); }).size();
    ASSERT_GT(indice, 0u);
    ASSERT_GT(partido, 0u);
    EXPECT_EQ(bytes.size(), 14 + 1 + 4 + indice + 1 + (2 + 64) + 64 + 124 + 2 + 2 + 126 * partido + 64 + 4);
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "CLIBERTADORES"));
    EXPECT_EQ(bytes[14], 0) << "phase 5 is stored as code 0";
    // Entrant count right after the prepared byte.
    const size_t cuenta = 19 + indice + 1;
    EXPECT_EQ(bytes[cuenta - 1], 1);
    EXPECT_EQ(bytes[cuenta] | bytes[cuenta + 1] << 8, 32);
    EXPECT_EQ(bytes[cuenta + 2] | bytes[cuenta + 3] << 8, 5005);
    EXPECT_EQ(bytes[bytes.size() - 4] | bytes[bytes.size() - 3] << 8, 303);

    CCopaLibertadoresAbierta otra;
    EXPECT_TRUE(RegistroLeido(otra, "lib.bin", kHastaElFinal));
    EXPECT_EQ(Registro(otra, "otra.bin"), bytes);
    EXPECT_EQ(otra.GetNumEquipos(), 32);
    EXPECT_TRUE(otra.EsParticipante(2601));
    EXPECT_EQ(*otra.GetFecha(13), CNXDate(21, 6, 2001));
    // A cup that is not prepared writes nothing.
    CCopaLibertadores sin;
    SinGuardarNada(sin, m_carpeta, "sin.bin");
}

TEST_F(LibertadoresDatos, CodigoDeFaseEnElRegistro)
{
    // Phase -> its byte in the record, and back.
    const std::pair<int, uint8_t> casos[] = {{5, 0}, {0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {6, 8}};
    for (const auto& [fase, codigo] : casos) {
        CCopaLibertadoresAbierta c;
        ASSERT_TRUE(c.EstaLista());
        c.m_nFase = fase;
        const std::vector<uint8_t> bytes = Registro(c);
        EXPECT_EQ(bytes[14], codigo) << fase;
        CCopaLibertadoresAbierta otra;
        EXPECT_TRUE(RegistroLeido(otra, "lib.bin"));
        EXPECT_EQ(otra.GetFase(), fase);
    }
}

TEST_F(LibertadoresDatos, RegistrosDanadosDevuelvenElFlujoYFallan)
{
    CCopaLibertadoresAbierta c;
    ASSERT_TRUE(c.EstaLista());
    const std::vector<uint8_t> bytes = Registro(c);
    const size_t indice = EscritoEn(m_carpeta, "i.bin", [&](CNXWriteBinaryFile& f) { c.GetIndice().Guardar(f); }).size();
    const size_t cuenta = 19 + indice + 1;
    // The first group stage's count: after the entrants, their 32 values and the 62 round ids.
    const size_t grupos = cuenta + 2 + 64 + 64 + 124;
    struct Caso {
        const char* que;
        size_t posicion;
        int valor;           // -1: cut the record at `posicion`
        bool palabra = false;  // `valor` written as a 16-bit word
    };
    const Caso casos[] = {
        {"tag ending in a zero byte", 13, 0},
        {"another tag letter", 1, 'X'},
        {"phase code 1", 14, 1},
        {"phase code 2", 14, 2},
        {"phase code 9", 14, 9},
        {"team index count past the record", 22, 0x7F},
        {"prepared byte 0", cuenta - 1, 0},
        {"prepared byte 2", cuenta - 1, 2},
        {"entrant count 33", cuenta, 33},
        {"entrant count 0xFFFF", cuenta, 0xFFFF, true},
        // A group stage that refuses its part refuses the record, not read on from the part's start.
        {"group count 0xFFFF", grupos, 0xFFFF, true},
        {"second group stage's count 0xFFFF", grupos + 2, 0xFFFF, true},
        {"short inside the tag", 10, -1},
        {"short inside the matches", bytes.size() / 2, -1},
        {"short in the runner-up", bytes.size() - 1, -1},
    };
    ASSERT_EQ(bytes[grupos] | bytes[grupos + 1] << 8 | bytes[grupos + 2] | bytes[grupos + 3] << 8, 0)
        << "both group stages are empty in a new game";
    for (const Caso& k : casos) {
        std::vector<uint8_t> roto = bytes;
        if (k.valor < 0) {
            roto.resize(k.posicion);
        } else if (k.palabra) {
            roto[k.posicion] = static_cast<uint8_t>(k.valor & 0xFF);
            roto[k.posicion + 1] = static_cast<uint8_t>(k.valor >> 8);
        } else {
            roto[k.posicion] = static_cast<uint8_t>(k.valor);
        }
        ComprobarRegistroTrasPrefijo<CCopaLibertadores>(roto, m_carpeta, {0xAB, 0xCD, 0xEF}, k.que);
    }
}

TEST_F(LibertadoresDatos, FicheroDeActualizacionCompartidoConLasCopasEuropeas)
{
    CCopaLibertadoresAbierta c;
    ASSERT_TRUE(c.EstaLista());
    const auto disco = m_carpeta / "actliga" / "CEURO000.CPT";
    // No file: the start-up's answer.
    EXPECT_TRUE(c.LeerActualizacion());
    // Its own record: read, then deleted.
    c.m_nCampeon = 2601;
    EscribirBytesEn(disco, Registro(c, "propio.bin"));
    c.m_nCampeon = 303;
    EXPECT_TRUE(c.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(c.GetCampeon(), 2601);
    // A damaged one of its own stays on disk and the cup is as it was.
    std::vector<uint8_t> roto = Registro(c, "propio2.bin");
    roto.resize(roto.size() / 2);
    EscribirBytesEn(disco, roto);
    c.m_nCampeon = 2602;
    EXPECT_FALSE(c.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(c.GetCampeon(), 2602);
    EXPECT_EQ(c.GetNumEquipos(), 32);
    EXPECT_TRUE(c.Preparada());
    // Another cup's record under the same name is not this cup's: it stays and changes nothing.
    std::vector<uint8_t> otra = {'C', 'E', 'U', 'R', 'O', 'P', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EscribirBytesEn(disco, otra);
    EXPECT_TRUE(c.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(c.GetCampeon(), 2602);
    // Writing the update file releases the round storage.
    std::filesystem::remove(disco);
    EXPECT_TRUE(c.EscribirActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_FALSE(c.Preparada());
    EXPECT_EQ(c.EquiposRonda(0).GetNum(), 0);
    CCopaLibertadores nueva;
    EXPECT_TRUE(nueva.LeerActualizacion());
    EXPECT_EQ(nueva.GetCampeon(), 2602);
    EXPECT_EQ(nueva.GetNumEquipos(), 32);
    EXPECT_FALSE(std::filesystem::exists(disco));
}

}  // namespace
