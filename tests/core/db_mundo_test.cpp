// Tests of the sample world: the full world loads with every team id that the
// competitions fix, every club's ground, the fixed venues, coaches and
// squads of the right shape and spread levels; the small world, pictures
// included, is the same byte for byte when written twice with one seed.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "core/cargabasedatos.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/jugador.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "db_comun.h"
#include "platform/win/cadenas.h"
#include "tools/makeworld/mundo.h"
#include "tools/makeworld/nombresmundo.h"

namespace {

// Every team id that a competition, a venue list or the database itself
// names, as ranges of ids.
constexpr std::pair<uint16_t, uint16_t> kIdsFijos[] = {
    {1, 64}, {66, 87}, {89, 94}, {96, 96}, {98, 104}, {106, 111}, {113, 119}, {121, 135}, {137, 139},
    {141, 154}, {156, 169}, {174, 208}, {210, 239}, {242, 242}, {244, 247}, {249, 254}, {256, 257},
    {262, 265}, {268, 270}, {272, 275}, {278, 281}, {283, 284}, {286, 288}, {290, 296}, {301, 393},
    {401, 423}, {425, 439}, {441, 443}, {446, 446}, {448, 449}, {451, 452}, {455, 455}, {458, 458},
    {460, 460}, {462, 462}, {464, 486}, {501, 523}, {525, 529}, {531, 531}, {533, 533}, {535, 536},
    {538, 538}, {540, 541}, {543, 543}, {547, 547}, {558, 558}, {601, 619}, {621, 637}, {701, 701},
    {703, 703}, {751, 752}, {754, 759}, {801, 818}, {820, 837}, {851, 854}, {856, 868}, {870, 888},
    {901, 903}, {906, 908}, {952, 952}, {955, 956}, {958, 958}, {961, 961}, {963, 963}, {1001, 1001},
    {1003, 1003}, {1006, 1007}, {1054, 1055}, {1062, 1062}, {1104, 1104}, {1107, 1107}, {1109, 1111},
    {1151, 1157}, {1201, 1201}, {1203, 1203}, {1208, 1208}, {1210, 1210}, {1214, 1214}, {1251, 1272},
    {1301, 1303}, {1305, 1306}, {1312, 1312}, {1314, 1314}, {1351, 1353}, {1356, 1356}, {1360, 1360},
    {1403, 1404}, {1406, 1406}, {1410, 1410}, {1452, 1454}, {1456, 1456}, {1460, 1462}, {1502, 1502},
    {1505, 1505}, {1507, 1508}, {1551, 1552}, {1554, 1554}, {1602, 1605}, {1651, 1652}, {1656, 1656},
    {1708, 1708}, {1710, 1711}, {1751, 1752}, {1756, 1756}, {1758, 1758}, {1805, 1805}, {1853, 1853},
    {1951, 1951}, {1955, 1955}, {2004, 2004}, {2006, 2007}, {2102, 2104}, {2254, 2254}, {2256, 2256},
    {2505, 2505}, {2554, 2554}, {2556, 2556}, {2601, 2602}, {2604, 2604}, {2651, 2652}, {2654, 2654},
    {2751, 2753}, {2800, 2807}, {2809, 2812}, {2900, 2901}, {2904, 2904}, {3000, 3003}, {3100, 3101},
    {3107, 3107}, {3200, 3201}, {3203, 3203}, {3300, 3330}, {4003, 4003}, {4055, 4055}, {4076, 4076},
    {4078, 4078}, {4102, 4103}, {4128, 4128}, {5005, 5005}, {5008, 5008}, {5403, 5403}, {5502, 5779},
    {8800, 8801}, {9001, 9037}, {9039, 9040}, {9043, 9048}, {9051, 9061}, {9900, 9900}, {9950, 9950},
    {9955, 9955},
};

constexpr uint16_t kEstadiosFijos[] = {9956, 309, 9950, 502, 9900, 201, 401, 505, 421, 415, 1014, 9955};

class MundoCompleto : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        SetCarpetaJuego(bd::MundoCompleto());
        ASSERT_TRUE(CargarBaseDatos());
    }
};

TEST_F(MundoCompleto, TieneCadaIdFijoConSuEstadio)
{
    const CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    int ids = 0;
    for (const auto& [desde, hasta] : kIdsFijos) {
        for (uint32_t id = desde; id <= hasta; ++id, ++ids) {
            if (id == 8800 || id == 8801)
                continue;  // loaded only with option 7
            const CEquipo* e = t.GetEquipo(id);
            ASSERT_NE(e, nullptr) << "team " << id;
            EXPECT_TRUE(t.ExisteEquipo(id)) << id;
            ASSERT_NE(e->m_pEstadio, nullptr) << "stadium of team " << id;
            EXPECT_EQ(e->GetIdEstadio(), id);
            EXPECT_GT(e->GetAforo(), 0u);
        }
    }
    EXPECT_GT(ids, 1100);
    for (const CEquipo& e : t.m_aEquipos) {
        EXPECT_NE(e.m_pEstadio, nullptr) << e.m_nId;
        EXPECT_GT(std::strlen(e.GetNombre()), 0u);
    }
    for (uint16_t id : kEstadiosFijos)
        EXPECT_NE(CContextoJuego::m_pListaEstadios->BuscarId(id), nullptr) << "stadium " << id;
    EXPECT_EQ(t.GetNumEquiposReales() + 3, t.GetNum()) << "9900, 9950 and 9955 close the table";
}

TEST_F(MundoCompleto, PlantillasEntrenadoresYNiveles)
{
    const CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    std::set<std::string> cortos;
    std::map<int, int> bandas;  // level band of the Spanish first two divisions
    for (const CEquipo& e : t.m_aEquipos) {
        std::string corto = e.GetNombreCorto();
        CharUpperA(corto.data());
        EXPECT_TRUE(cortos.insert(corto).second) << "short name " << corto << " twice";
        if (e.m_nId >= CEquipo::kIdFinReales)
            continue;
        ASSERT_NE(e.m_pEntrenador, nullptr) << "coach of " << e.m_nId;
        EXPECT_EQ(e.m_pEntrenador->GetIdEquipo(), e.m_nId);
        ASSERT_GE(e.GetNumJugadores(), 16) << e.m_nId;
        EXPECT_LE(e.GetNumJugadores(), 26) << e.m_nId;
        // Shirt 1 is a goalkeeper in slot 1, and every line is there.
        const CJugador* uno = e.BuscarJugadorPorDorsal(1);
        ASSERT_NE(uno, nullptr);
        EXPECT_EQ(uno->m_nDemarcacion, 0);
        EXPECT_EQ(uno->m_nDorsal, 1);
        for (int linea = 0; linea < 4; ++linea)
            EXPECT_GE(e.ContarDemarcacion(linea), linea == 0 ? 2 : 3) << e.m_nId;
        for (const CJugador* j : e.m_aPlantilla)
            EXPECT_EQ(j->m_nEquipo, e.m_nId);
        if (e.m_nPais == 22 && e.m_nId < 200)
            ++bandas[NivelPorMedia(e.GetMediaPlantilla())];
    }
    EXPECT_GE(bandas.size(), 6u) << "the Spanish clubs spread over the level bands";
    // Spare coaches wait in the market.
    CListaEntrenadores& entrenadores = *CContextoJuego::m_pListaEntrenadores;
    entrenadores.ActualizarMercado();
    EXPECT_GE(entrenadores.GetNumMercado(), 30);
    // No two coaches of the world, with a club or in the market, share a full name.
    std::set<std::string> nombres;
    for (const CEntrenador& c : entrenadores.m_aEntrenadores)
        EXPECT_TRUE(nombres.insert(c.GetNombre()).second) << "coach " << c.GetNombre() << " twice";
    EXPECT_EQ(nombres.size(), static_cast<size_t>(entrenadores.GetNum()));
    // The free agents are players of pool 9950; nobody was left without a team.
    EXPECT_GE(t.GetEquipo(CEquipo::kIdLibres)->GetNumJugadores(), 100);
    CLista<CJugador*> todos;
    CContextoJuego::m_pListaJugadores->GetTodos(todos);
    for (const CJugador* j : todos)
        ASSERT_NE(j->m_nEquipo, 0);
}

// Every generated player's hair reads as the looks' lists give it: a bald man (style 1) has no hair
// colour (2), a haired one a real colour; a player of short hair "of no colour" showed bald in the
// match and a head of hair on his card.
TEST_F(MundoCompleto, UnCalvoNoTieneColorDePeloYUnoConPeloLoTiene)
{
    CLista<CJugador*> todos;
    CContextoJuego::m_pListaJugadores->GetTodos(todos);
    ASSERT_GT(todos.GetNum(), 1000);
    std::set<int> colores, estilos;
    for (const CJugador* j : todos) {
        EXPECT_EQ(j->m_nTipoPelo == 1, j->m_nColorPelo == 2)
            << j->m_nId << ": style " << int(j->m_nTipoPelo) << ", colour " << int(j->m_nColorPelo);
        EXPECT_TRUE(j->m_nColorPelo >= 1 && j->m_nColorPelo <= 6) << j->m_nId;
        colores.insert(j->m_nColorPelo);
        estilos.insert(j->m_nTipoPelo);
    }
    // Every colour and style of the generator's range is met.
    EXPECT_EQ(colores, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(estilos, (std::set<int>{1, 2, 3, 4, 5}));
}

// A club is told apart by its names: no two share a full name anywhere in the world, and no two of
// one country (which meet in its leagues' lists) have short names one letter apart, as "Pontlac" and
// "Pontilac" of the French first division were.
TEST_F(MundoCompleto, NingunClubSeConfundeConOtroPorSuNombre)
{
    const CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    std::set<std::string> nombres;
    std::map<int, std::vector<const CEquipo*>> porPais;
    for (const CEquipo& e : t.m_aEquipos) {
        std::string nombre = e.GetNombre();
        CharUpperA(nombre.data());
        EXPECT_TRUE(nombres.insert(nombre).second) << "name " << nombre << " twice";
        if (e.m_nId < CEquipo::kIdFinReales)
            porPais[e.m_nPais].push_back(&e);
    }
    int pares = 0;
    for (const auto& [pais, clubes] : porPais)
        for (std::size_t i = 0; i < clubes.size(); ++i)
            for (std::size_t k = i + 1; k < clubes.size(); ++k) {
                ++pares;
                EXPECT_FALSE(CercanosMundo(clubes[i]->GetNombreCorto(), clubes[k]->GetNombreCorto()))
                    << "country " << pais << ": " << clubes[i]->m_nId << " " << clubes[i]->GetNombreCorto() << " and "
                    << clubes[k]->m_nId << " " << clubes[k]->GetNombreCorto();
            }
    EXPECT_GT(pares, 100000);  // Spain's clubs alone make some hundred thousand pairs
}

TEST(NombresMundo, DosNombresSeLeenIgualConUnaLetraDeDiferencia)
{
    const struct {
        const char* a;
        const char* b;
        bool cercanos;
    } kCasos[] = {
        {"Pontlac", "Pontilac", true},   // one letter more
        {"Pontilac", "Pontlac", true},   // either way round
        {"Maremont", "Marimont", true},  // one changed
        {"Roeac", "ROEAC", true},        // case alone
        {"Chaiac", "Chaiacs", true},     // one at the end
        {"Xchaiac", "chaiac", true},     // one at the start
        {"Pontlac", "Pontlieu", false},
        {"Maremont", "Marimonte", false},  // one changed and one more
        {"Valdena", "Valardena", false},   // two more
        {"Roicourt", "Roigny", false},
        {"Ab", "Ba", false},               // two changed
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(CercanosMundo(c.a, c.b), c.cercanos) << c.a << " / " << c.b;
}

TEST_F(MundoCompleto, FilialesYEstadiosGrandes)
{
    const CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    for (const SFilialMundo& f : kFilialesMundo) {
        EXPECT_EQ(t.GetEquipo(f.matriz)->m_nFilial, f.filial);
        EXPECT_TRUE(t.SonAfiliados(f.matriz, f.filial));
    }
    // Venues the cups draw need at least three grounds above their thresholds.
    auto grandes = [&](std::initializer_list<uint16_t> ids, uint32_t minimo) {
        int n = 0;
        for (uint16_t id : ids)
            if (t.GetEquipo(id)->GetAforoUtil() >= minimo)
                ++n;
        return n;
    };
    EXPECT_GE(grandes({23, 15, 3, 18, 36, 21, 43, 48, 52, 9, 25, 17, 4, 7, 1, 129, 2, 5, 11, 8}, 40001), 3);
    EXPECT_GE(grandes({302, 303, 305, 306, 307, 308, 309, 310, 311, 312, 313, 316, 317, 318, 319, 320, 323, 329,
                       332, 333},
                      30000),
              3);
    EXPECT_GE(grandes({402, 416, 418, 419, 423, 427, 428, 430, 434, 435, 436, 437, 438, 442, 451, 452, 465, 466},
                      25000),
              3);
    int europeos = 0;
    for (const CEquipo& e : t.m_aEquipos)
        if (e.m_nId < CEquipo::kIdFinReales && e.GetAforoUtil() >= 60000)
            ++europeos;
    EXPECT_GE(europeos, 3);
    // French cup: clubs of France in neither division exist.
    EXPECT_GE(CContextoJuego::m_pListaEquipos->GetEquiposPais(24), 38 + 9);
}

// The youth scout looks in pool 9955 (whose boys the season start keeps at 18 or younger) for
// players of his club's own country who are at their best in the strength he is sent after:
// every country whose leagues a manager can take a club in has two boys for each strength.
TEST_F(MundoCompleto, LaBolsaJuvenilTieneJovenesDeCadaLigaYFuerza)
{
    const CEquipo* bolsa = CContextoJuego::m_pListaEquipos->GetEquipo(CEquipo::kIdSegundaBolsa);
    ASSERT_NE(bolsa, nullptr);
    auto fuerzas = [](const CJugador& j) {
        return std::array<int, 6>{j.m_nPortero, j.m_nRegate, j.m_nEntrada, j.m_nPase, j.m_nRemate, j.m_nTiro};
    };
    for (uint8_t pais : {22, 30, 36, 2, 24, 3, 47, 27, 19, 12}) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << "country " << int(pais) << ", strength " << k);
            int jovenes = 0;
            for (const CJugador* j : bolsa->m_aPlantilla) {
                const std::array<int, 6> f = fuerzas(*j);
                if (j->m_nNacionalidad == pais && *std::max_element(f.begin(), f.end()) == f[static_cast<std::size_t>(k)])
                    ++jovenes;
            }
            EXPECT_GE(jovenes, 2);
        }
    }
}

class MundoPequenoCarga : public PruebaMundoPequeno {};

TEST_F(MundoPequenoCarga, CargaYEsReproducible)
{
    ASSERT_TRUE(CargarBaseDatos());
    const CListaEquipos& t = *CContextoJuego::m_pListaEquipos;
    EXPECT_NE(t.GetEquipo(4), nullptr);
    EXPECT_NE(t.GetEquipo(303), nullptr);
    EXPECT_NE(t.GetEquipo(26), nullptr) << "a reserve side";
    EXPECT_EQ(t.GetEquipo(401), nullptr) << "not in the small world";
    EXPECT_GT(t.GetNum(), 60);
    EXPECT_LT(t.GetNum(), 100);
    // Written again with the same seed: the same files with the same bytes,
    // pictures and biographies included.
    const std::string otra = CarpetaTemporalNueva("klb-mundo-otra");
    SetCarpetaJuego(otra);
    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    ASSERT_TRUE(GenerarMundo(opciones));
    auto contenido = [](const std::string& carpeta) {
        std::map<std::string, std::string> ficheros;
        for (const auto& f : std::filesystem::recursive_directory_iterator(carpeta)) {
            if (!f.is_regular_file())
                continue;
            std::ifstream a(f.path(), std::ios::binary);
            ficheros[std::filesystem::relative(f.path(), carpeta).generic_string()] =
                std::string((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
        }
        return ficheros;
    };
    const std::map<std::string, std::string> x = contenido(bd::MundoPequeno());
    const std::map<std::string, std::string> y = contenido(otra);
    for (const char* nombre : {"dbdat/eq00022.fdi", "dbdat/jug00022.fdi", "dbdat/ent00022.fdi", "dbdat/est00022.fdi",
                               "tactics/predef.004", "dbdat/jug99022.fdi", "dbdat/miniesc/eq980004.bmp",
                               "dbdat/nanoesc/eq980000.bmp", "dbdat/ridiesc/eq980303.bmp", "dbdat/banderas/ba960022.bmp",
                               "dbdat/miniband/ba960030.bmp"})
        EXPECT_FALSE(x.count(nombre) == 0 || x.at(nombre).empty()) << nombre;
    EXPECT_GT(x.size(), 500u);
    EXPECT_EQ(x.size(), y.size());
    for (const auto& [nombre, bytes] : x) {
        auto otro = y.find(nombre);
        ASSERT_NE(otro, y.end()) << nombre;
        EXPECT_TRUE(bytes == otro->second) << nombre;
    }
    std::error_code ec;
    std::filesystem::remove_all(otra, ec);
}

// A human-managed club gets the predefined formations the world writes.
TEST_F(MundoPequenoCarga, TacticasPredefinidas)
{
    ASSERT_TRUE(CargarBaseDatos());
    CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(2);
    ASSERT_NE(e, nullptr);
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.SetSize(1);
    managers[0] = CManager();
    e->AsignarManager(0);
    ASSERT_EQ(e->m_aTacticas.GetNum(), 4);
    // Starting at (2 + 1) mod 7 = 3: "4-4-2", "5-3-2", "5-4-1".
    EXPECT_STREQ(e->m_aTacticas[1].m_szNombre, "4-4-2");
    EXPECT_STREQ(e->m_aTacticas[3].m_szNombre, "5-4-1");
    EXPECT_EQ(e->m_aTacticas[1].m_nTipo, CTactica::kTipoNormal);
}

}  // namespace
