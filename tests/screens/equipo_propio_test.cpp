// The own club of a virtual competition (972), headless and driven by posted clicks: what the division,
// club and position filters offer (never the players of the competition's other clubs), players moved
// into and out of the squad within its 17 to 25, ACCEPT composing the squads for real and putting the
// club into the place that asked, CANCEL leaving everything as it was.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/jugador.h"
#include "core/listajugadores.h"
#include "entorno_pantallas.h"
#include "screens/competitions/info/pantallaequipopropio.h"
#include "screens/competitions/info/pantallaseleccionsimuladormundial.h"
#include "tinta_plena.h"

namespace {

using PEP = CPantallaEquipoPropio;

// The last left-out list the stand-in world map was given.
std::vector<uint32_t> g_aExcluidosPropio;
uint32_t g_nClubMapaPropio = 0;

struct CClubPropioPrueba {
    uint16_t id;
    uint8_t pais;
    uint32_t competicion;
    const char* nombre;
};
// The base club 101 and 102 play in division 1000, 103 in 1001, 201 abroad; 9950 holds the free players.
const CClubPropioPrueba kClubesPropios[] = {
    {101, 22, 1000, "Base"}, {102, 22, 1000, "Vecino"}, {103, 22, 1001, "Abajo"}, {201, 36, 1007, "Fuera"},
};

class EquipoPropioPantalla : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        const int n = static_cast<int>(sizeof kClubesPropios / sizeof kClubesPropios[0]);
        equipos.m_aEquipos.SetSize(n + 2);
        for (int i = 0; i < n; ++i) {
            CEquipo& e = equipos.m_aEquipos[i];
            e.Iniciar(kClubesPropios[i].id);
            e.m_nPais = e.m_nPaisLiga = kClubesPropios[i].pais;
            e.m_nCompeticion = kClubesPropios[i].competicion;
            e.SetNombreCorto(kClubesPropios[i].nombre);
        }
        equipos.m_aEquipos[n].Iniciar(CEquipo::kIdFinReales);
        equipos.m_aEquipos[n + 1].Iniciar(CEquipo::kIdLibres);
        // The base club: 15 players (two goalkeepers, five of each other line but forwards: three).
        for (int k = 0; k < 15; ++k)
            Jugador(101, 60 + k, k < 2 ? 0 : (k < 7 ? 1 : (k < 12 ? 2 : 3)));
        // Division mate 102: one of each line, then two more midfielders; averages 70 to 85.
        const int lineas102[6] = {0, 1, 2, 3, 2, 2};
        for (int k = 0; k < 6; ++k)
            Jugador(102, 70 + 3 * k, lineas102[k]);
        for (int k = 0; k < 3; ++k)
            Jugador(103, 50 + k, 1);
        for (int k = 0; k < 3; ++k)
            Jugador(201, 90 + k, 3);
        SeleccionVirtual().Reiniciar();
        SeleccionVirtual().numEquipos = 4;
        EquipoPropio() = {2, 101};
        g_aExcluidosPropio.clear();
        g_nClubMapaPropio = 0;
        PEP::s_pElegirClub = [](PEP*, const CLista<uint32_t>& excluidos) -> uint32_t {
            g_aExcluidosPropio.clear();
            for (int i = 0; i < excluidos.GetNum(); ++i)
                g_aExcluidosPropio.push_back(excluidos[i]);
            return g_nClubMapaPropio;
        };
    }
    void TearDown() override
    {
        PEP::s_pElegirClub = nullptr;
        CerrarPantalla(m_pPantalla);
        GFXIniciarPruebas();
        PruebaPantallas::TearDown();
    }
    // A player with his four basic skills at `media` and that line (0 goalkeeper .. 3 forward).
    CJugador* Jugador(uint16_t club, int media, int linea)
    {
        auto* j = new CJugador;
        j->m_nId = ++m_nUltimoJugador;
        j->m_nEquipo = club;
        j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = static_cast<uint8_t>(media);
        j->m_nDemarcacion = static_cast<uint8_t>(linea);
        CContextoJuego::m_pListaJugadores->Insertar(j);
        CContextoJuego::m_pListaEquipos->GetEquipo(club)->m_aPlantilla.Anadir(j);
        return j;
    }
    static CEquipo& Club(uint32_t id) { return *CContextoJuego::m_pListaEquipos->GetEquipo(id); }
    int Abrir()
    {
        m_pPantalla = std::make_unique<PEP>();
        return m_pPantalla->Init(&m_Pantalla, nullptr, 0);
    }
    // The selector's division, as its drop-down tells the screen.
    void Division(uint16_t competicion)
    {
        m_pPantalla->Selector().PonerDivision(competicion, 0, "");
        m_pPantalla->Notify(GFX_EV_CLICK, &m_pPantalla->Selector());
    }
    bool Clic(uint32_t id)
    {
        if (!GFXPostClickId(m_pPantalla.get(), id))
            return false;
        GFXProcesarMensajes();
        return true;
    }
    // The clubs and worths of the offered players, in order.
    std::vector<std::pair<uint32_t, int>> Ofrecidos() const
    {
        std::vector<std::pair<uint32_t, int>> v;
        for (const CJugador* j : m_pPantalla->Lista())
            v.emplace_back(j->m_nEquipo, j->MediaBasicas());
        return v;
    }
    // Picks the first offered line and adds its player.
    void AnadirPrimero()
    {
        ASSERT_TRUE(Clic(PEP::kIdPrimeraLinea));
        ASSERT_TRUE(Clic(PEP::kIdAnadir));
    }
    bool Activo(uint32_t id) { return m_pPantalla->Boton(id).IsEnabled(); }

    std::unique_ptr<PEP> m_pPantalla;
    uint32_t m_nUltimoJugador = 5000;
};

TEST_F(EquipoPropioPantalla, AbreConLaPlantillaDelClubYSoloConUnClubQueExiste)
{
    ASSERT_NE(Abrir(), 0);
    EXPECT_EQ(m_pPantalla->Club(), &Club(101));
    EXPECT_EQ(m_pPantalla->Plantilla().size(), 15u);
    EXPECT_FALSE(Activo(PEP::kIdAceptar)) << "15 players are too few";
    EXPECT_FALSE(Activo(PEP::kIdAnadir)) << "nobody chosen yet";
    EXPECT_FALSE(Activo(PEP::kIdQuitar));
    m_pPantalla.reset();

    // A club that arrives with more than 25 players may keep them all, and take no more.
    for (int k = 0; k < 11; ++k)
        Jugador(101, 40, 2);
    ASSERT_NE(Abrir(), 0);
    Division(1000);
    EXPECT_EQ(m_pPantalla->MaxPlantilla(), 26);
    EXPECT_TRUE(Activo(PEP::kIdAceptar));
    ASSERT_TRUE(Clic(PEP::kIdPrimeraLinea));
    EXPECT_FALSE(Activo(PEP::kIdAnadir)) << "26 is the most";
    ASSERT_TRUE(Clic(PEP::kIdPrimeraLineaPlantilla));
    ASSERT_TRUE(Clic(PEP::kIdQuitar));
    ASSERT_TRUE(Clic(PEP::kIdPrimeraLinea));
    EXPECT_TRUE(Activo(PEP::kIdAnadir)) << "one place free again";
    m_pPantalla.reset();

    for (CEquipoPropioVirtual peticion : {CEquipoPropioVirtual{2, 0}, CEquipoPropioVirtual{2, 777},
                                          CEquipoPropioVirtual{-1, 101}, CEquipoPropioVirtual{20, 101}}) {
        SCOPED_TRACE(std::to_string(peticion.hueco) + "/" + std::to_string(peticion.equipo));
        EquipoPropio() = peticion;
        EXPECT_EQ(Abrir(), 0);
        m_pPantalla.reset();
    }
}

TEST_F(EquipoPropioPantalla, LosFiltrosOfrecenDivisionClubYPosicionSinLosOtrosClubes)
{
    ASSERT_NE(Abrir(), 0);
    struct Caso {
        const char* nombre;
        uint16_t division;
        uint32_t clubMapa;   // 0: no club chosen on the map
        uint32_t posicion;   // the position filter's button
        uint16_t otroHueco;  // a club of another place, 0 none
        std::vector<std::pair<uint32_t, int>> esperados;
    };
    const Caso casos[] = {
        {"the club's division, best first, without its own squad", 1000, 0, PEP::kIdPosicionTodas, 0,
         {{102, 85}, {102, 82}, {102, 79}, {102, 76}, {102, 73}, {102, 70}}},
        {"another division", 1001, 0, PEP::kIdPosicionTodas, 0, {{103, 52}, {103, 51}, {103, 50}}},
        {"midfielders only", 1000, 0, PEP::kIdPosicionTodas + 3, 0, {{102, 85}, {102, 82}, {102, 76}}},
        {"a club abroad chosen on the map", 1000, 201, PEP::kIdPosicionTodas, 0, {{201, 92}, {201, 91}, {201, 90}}},
        {"the map's club and goalkeepers", 1000, 201, PEP::kIdPosicionTodas + 1, 0, {}},
        {"a club of another place keeps its players", 1000, 0, PEP::kIdPosicionTodas, 102, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SeleccionVirtual().huecos[0].equipo = c.otroHueco;
        ASSERT_TRUE(Clic(c.posicion));
        Division(c.division);
        if (c.clubMapa) {
            g_nClubMapaPropio = c.clubMapa;
            ASSERT_TRUE(Clic(PEP::kIdElegirClub));
            EXPECT_EQ(m_pPantalla->ClubFiltro(), c.clubMapa);
            EXPECT_TRUE(Activo(PEP::kIdTodaDivision));
        }
        EXPECT_EQ(Ofrecidos(), c.esperados);
        // Back to the whole division for the next case.
        if (c.clubMapa) {
            ASSERT_TRUE(Clic(PEP::kIdTodaDivision));
        }
        EXPECT_EQ(m_pPantalla->ClubFiltro(), 0u);
    }
    // The map leaves out the clubs of the other places, not the own one.
    SeleccionVirtual().huecos[0].equipo = 201;
    SeleccionVirtual().huecos[1].equipo = 103;
    SeleccionVirtual().huecos[2].equipo = 101;
    g_nClubMapaPropio = 0;
    ASSERT_TRUE(Clic(PEP::kIdElegirClub));
    EXPECT_EQ(g_aExcluidosPropio, (std::vector<uint32_t>{103, 201}));
    EXPECT_EQ(m_pPantalla->ClubFiltro(), 0u) << "nothing chosen on the map changes nothing";
}

TEST_F(EquipoPropioPantalla, LaPlantillaCreceYMenguaEntre17Y25)
{
    ASSERT_NE(Abrir(), 0);
    Division(1000);
    // A click on an empty line or the same line twice chooses nobody.
    ASSERT_TRUE(Clic(PEP::kIdPrimeraLinea));
    EXPECT_TRUE(Activo(PEP::kIdAnadir));
    ASSERT_TRUE(Clic(PEP::kIdPrimeraLinea));
    EXPECT_FALSE(Activo(PEP::kIdAnadir));

    AnadirPrimero();
    EXPECT_EQ(m_pPantalla->Plantilla().size(), 16u);
    EXPECT_EQ(m_pPantalla->Plantilla().back()->MediaBasicas(), 85);
    EXPECT_EQ(Ofrecidos().size(), 5u);
    EXPECT_FALSE(Activo(PEP::kIdAceptar));
    AnadirPrimero();
    EXPECT_TRUE(Activo(PEP::kIdAceptar)) << "17 players";

    // Up to 25: the rest of 102, then 103 and 201's players from the map.
    for (int k = 0; k < 4; ++k)
        AnadirPrimero();
    Division(1001);
    for (int k = 0; k < 3; ++k)
        AnadirPrimero();
    g_nClubMapaPropio = 201;
    ASSERT_TRUE(Clic(PEP::kIdElegirClub));
    AnadirPrimero();
    EXPECT_EQ(m_pPantalla->Plantilla().size(), 25u);
    ASSERT_TRUE(Clic(PEP::kIdPrimeraLinea));
    EXPECT_FALSE(Activo(PEP::kIdAnadir)) << "the squad is full";
    EXPECT_TRUE(Activo(PEP::kIdAceptar));

    // The squad's first line (the base club's first goalkeeper) leaves it and is offered again with
    // his division.
    const CJugador* portero = m_pPantalla->Plantilla().front();
    ASSERT_EQ(m_pPantalla->LineaPlantilla(0).Jugador(), portero);
    ASSERT_TRUE(Clic(PEP::kIdPrimeraLineaPlantilla));
    EXPECT_TRUE(Activo(PEP::kIdQuitar));
    ASSERT_TRUE(Clic(PEP::kIdQuitar));
    EXPECT_EQ(m_pPantalla->Plantilla().size(), 24u);
    EXPECT_FALSE(Activo(PEP::kIdQuitar));
    EXPECT_EQ(Ofrecidos(), (std::vector<std::pair<uint32_t, int>>{{201, 91}, {201, 90}})) << "still the map's club";
    Division(1000);
    EXPECT_EQ(Ofrecidos(), (std::vector<std::pair<uint32_t, int>>{{101, 60}}));
}

TEST_F(EquipoPropioPantalla, AceptarComponeLasPlantillasYCancelarNoToca)
{
    for (uint32_t boton : {PEP::kIdCancelar, PEP::kIdAceptar}) {
        SCOPED_TRACE(boton);
        ASSERT_NE(Abrir(), 0);
        Division(1000);
        AnadirPrimero();  // 102's best (85)
        AnadirPrimero();  // 102's next (82)
        AnadirPrimero();  // 102's next (79)
        ASSERT_TRUE(Clic(PEP::kIdPrimeraLineaPlantilla + 1));  // the base club's second goalkeeper
        const CJugador* fuera = m_pPantalla->Plantilla()[1];
        ASSERT_TRUE(Clic(PEP::kIdQuitar));
        ASSERT_EQ(m_pPantalla->Plantilla().size(), 17u);
        m_pPantalla->EndModal(-1);
        ASSERT_TRUE(Clic(boton));
        if (boton == PEP::kIdCancelar) {
            EXPECT_EQ(m_pPantalla->GetModalResult(), 900);
            EXPECT_EQ(Club(101).GetNumJugadores(), 15);
            EXPECT_EQ(Club(102).GetNumJugadores(), 6);
            EXPECT_EQ(SeleccionVirtual().huecos[2].equipo, 0) << "the place stays empty";
        } else {
            EXPECT_EQ(m_pPantalla->GetModalResult(), 915);
            EXPECT_EQ(Club(101).GetNumJugadores(), 17);
            EXPECT_EQ(Club(102).GetNumJugadores(), 3);
            for (int i = 0; i < Club(101).GetNumJugadores(); ++i) {
                EXPECT_EQ(Club(101).GetJugador(i)->m_nEquipo, 101);
                EXPECT_NE(Club(101).GetJugador(i), fuera);
            }
            for (int i = 0; i < Club(102).GetNumJugadores(); ++i)
                EXPECT_LT(Club(102).GetJugador(i)->MediaBasicas(), 79);
            EXPECT_EQ(fuera->m_nEquipo, CEquipo::kIdLibres);
            EXPECT_TRUE(Club(CEquipo::kIdLibres).EnPlantilla(fuera->m_nId));
            EXPECT_EQ(SeleccionVirtual().huecos[2].equipo, 101) << "the club goes into the place that asked";
        }
        m_pPantalla->Close();
        m_pPantalla.reset();
    }
}

}  // namespace

TEST_F(EquipoPropioPantalla, SoloLoDesactivadoSeVeAMediaIntensidad)
{
    ASSERT_NE(Abrir(), 0);
    Division(1000);
    ASSERT_TRUE(m_pPantalla->Linea(0).Jugador());
    ASSERT_TRUE(Activo(PEP::kIdCancelar));
    ASSERT_FALSE(Activo(PEP::kIdAceptar)) << "16 players";
    const uint32_t blanco = 0xFFFFFF;
    CGFXSurface lienzo;
    // A button's caption is white at full strength while the button works, faded into its plate when
    // it is off.
    struct Boton {
        uint32_t id;
        bool pleno;
    };
    for (const Boton& b : {Boton{PEP::kIdCancelar, true}, Boton{PEP::kIdAceptar, false}}) {
        CBotonEquipoPropio& boton = m_pPantalla->Boton(b.id);
        PintarSobreFondo(boton, lienzo, 0x000000);
        EXPECT_EQ(AlcanzaColor(lienzo, boton.CliRect(), blanco), b.pleno) << b.id;
    }
    // A player's line: his position and his average are drawn at full strength, like his name.
    CLineaEquipoPropio& linea = m_pPantalla->Linea(0);
    PintarSobreFondo(linea, lienzo, 0x000000);
    const CRectangulo rc = linea.CliRect();
    EXPECT_TRUE(AlcanzaColor(lienzo, CRectangulo(rc.right - 56, 0, rc.right - 28, rc.bottom), blanco)) << "position";
    EXPECT_TRUE(AlcanzaColor(lienzo, CRectangulo(rc.right - 26, 0, rc.right - 2, rc.bottom), 0xFFE678)) << "average";
}
