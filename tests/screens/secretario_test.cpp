// The technical secretary screen driven by clicks on its own controls: the criteria a secretary's
// level leaves usable, the weeks a new search takes by level, the two groups of criteria SEARCH asks
// for, the rules between criteria (position and role, leagues and free agents, region and country),
// the page rebuilt from the office's search, the area's four states with the results and their scroll
// bar, hiring a secretary from the popup, and the pictures the screen loads in the sample world.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "comun/lista_cargada.h"
#include "comun/pintado_comprobado.h"
#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/ventanamensaje.h"
#include "club/busquedajugadores.h"
#include "club/busquedaregiones.h"
#include "club/humanoequipoclub.h"
#include "core/empleados.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "entorno_club.h"
#include "nombre_fila.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/crt.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/club/transfers/klbwinficharentrenador.h"
#include "screens/club/transfers/klbwinsecretario.h"
#include "screens/club/transfers/pantallasfichajes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinsecretario.h"
#include "texts/tx_klbwinseleccionpaises.h"
#include "tools/makeworld/graficosclasificacion.h"
#include "tools/makeworld/graficosfichajes.h"
#include "tools/worldtext/textosmundo.h"
#include "comun/graficos_pantallas.h"

namespace {

// A competition with a descriptor of the test's choice.
class CCompeticionSecretario : public CLigaClubPrueba {
public:
    CCompeticionSecretario(int32_t id, const CDescriptorCompeticion& d) : CLigaClubPrueba(id), m_Descriptor(d) {}
    const CDescriptorCompeticion& GetDescriptor() const override { return m_Descriptor; }
    // A name for the league buttons' captions.
    char* GetNombreCorto(char* buffer, int tam) override
    {
        std::snprintf(buffer, static_cast<size_t>(tam), "Liga %d", static_cast<int>(GetId()));
        return buffer;
    }
    CDescriptorCompeticion m_Descriptor;
};

using S = KLBWinSecretario;

class Secretario : public PruebaClubVentana {
protected:
    static constexpr uint32_t kPrimera = 2001, kSegunda = 2002, kCopa = 2003, kExtranjera = 2004;

    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        ClubDelManager();
        // The club's country (1) has two divisions, listed second division first; a cup of the
        // same country and another country's league are no league buttons.
        Competicion(kSegunda, CDescriptorCompeticion(8, 16, 1, 1, 0, 2));
        Competicion(kCopa, CDescriptorCompeticion(8, 16, 1, 0, 1, 0));
        Competicion(kExtranjera, CDescriptorCompeticion(8, 16, 2, 1, 0, 1));
        Competicion(kPrimera, CDescriptorCompeticion(8, 16, 1, 1, 0, 1));
        Club().m_nCompeticion = kPrimera;
        Club().m_nPaisLiga = 1;
        Club().m_nPais = 1;
    }
    void TearDown() override
    {
        PruebaClubVentana::TearDown();
        m_aCompeticiones.clear();
    }
    void Competicion(uint32_t id, const CDescriptorCompeticion& d)
    {
        AnadirPropia(m_aCompeticiones, static_cast<int32_t>(id), d);
    }
    static CHumanoEquipoClub& Oficina() { return *OficinaClub(Club()); }
    static void Contratado(int nivel)
    {
        ContratarEmpleado(Club(), S::kTipoSecretario, nivel, 5, "Ojeador");
    }
    // The rival's players filed in the game's player table; their ids.
    std::vector<uint16_t> Hallados(int n)
    {
        for (int i = 1; i <= n; ++i)
            NuevoJugador(kRival, i, ("R" + std::to_string(i)).c_str());
        std::vector<uint16_t> ids;
        for (auto& j : m_aJugadores)
            if (j) {
                ids.push_back(static_cast<uint16_t>(j->m_nId));
                EXPECT_NE(CContextoJuego::m_pListaJugadores->Insertar(j.release()), nullptr);
            }
        return ids;
    }
    static CBusquedaJugadores& Guardada(uint8_t semanas, const std::vector<uint16_t>& resultados = {})
    {
        auto* b = new CBusquedaJugadores(kClub);
        b->m_nSemanas = semanas;
        b->m_aResultados = resultados;
        Oficina().SetBusquedaSecretario(b);
        return *b;
    }
    // The league button of a competition, or -1.
    static int BotonLiga(S& p, uint32_t id)
    {
        for (int i = 0; i < p.NumLigas(); ++i)
            if (p.IdCompeticionLiga(i) == id)
                return i;
        return -1;
    }

    std::vector<std::unique_ptr<CCompeticionSecretario>> m_aCompeticiones;
};

TEST_F(Secretario, TheSecretarysLevelLeavesTheCriteriaItAllows)
{
    // The controls each level may use, beside the age band, the quality band and the own league.
    struct Caso {
        int nivel;  // 0: no secretary
        std::set<uint32_t> abiertos;
    };
    const std::set<uint32_t> todos = {308, 311, 314, 317, 325, 326, 327, 331, 332, 333, 337, 340, 4500, 4601};
    const Caso casos[] = {
        {0, {}},
        {1, {}},
        {2, {340}},
        {3, {340, 337, 308}},
        {4, {340, 337, 308, 4601}},
        {5, {340, 337, 308, 4601, 314, 4500}},
        {6, {340, 337, 308, 4601, 314, 4500, 311}},
        {7, {340, 337, 308, 4601, 314, 4500, 311, 317, 325}},
        {8, {340, 337, 308, 4601, 314, 4500, 311, 317, 325, 326}},
        {9, {340, 337, 308, 4601, 314, 4500, 311, 317, 325, 326, 327}},
        {10, todos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        Oficina().SetEmpleado(S::kTipoSecretario, nullptr);
        if (c.nivel > 0)
            Contratado(c.nivel);
        S p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_EQ(p.NumLigas(), 2);
        EXPECT_EQ(p.IdCompeticionLiga(0), kPrimera) << "by division level";
        EXPECT_EQ(p.IdCompeticionLiga(1), kSegunda);
        const bool hay = c.nivel > 0;
        EXPECT_EQ(p.Casilla(S::kEdad).IsEnabled(), hay);
        EXPECT_EQ(p.Casilla(S::kMedia).IsEnabled(), hay);
        EXPECT_EQ(p.Liga(0).IsEnabled(), hay) << "the own league";
        EXPECT_EQ(p.Buscar().IsCreated(), hay);
        EXPECT_EQ(p.Casilla(S::kDemarcacion).IsEnabled(), c.abiertos.count(308) == 1);
        EXPECT_EQ(p.Casilla(S::kRol).IsEnabled(), c.abiertos.count(311) == 1);
        EXPECT_EQ(p.Casilla(S::kPrecio).IsEnabled(), c.abiertos.count(314) == 1);
        EXPECT_EQ(p.Region().IsEnabled(), c.abiertos.count(337) == 1);
        EXPECT_EQ(p.Liga(1).IsEnabled(), c.abiertos.count(4601) == 1);
        for (uint32_t id : {317u, 325u, 326u, 327u, 331u, 332u, 333u, 340u})
            EXPECT_EQ(p.Bandera(id)->IsEnabled(), c.abiertos.count(id) == 1) << id;
        // The country waits for a region; ticking the region opens it only where the level allows.
        EXPECT_FALSE(p.Pais().IsEnabled());
        if (p.Region().IsEnabled()) {
            ASSERT_TRUE(Pulsar(&p.Region()));
            EXPECT_EQ(p.Pais().IsEnabled(), c.abiertos.count(4500) == 1);
        }
        // A disabled box cannot be clicked.
        if (!hay) {
            EXPECT_FALSE(Pulsar(&p.Casilla(S::kEdad)));
        }
        EXPECT_STREQ(p.Mensaje().GetText(), hay ? tx_klbwinsecretario::TX_SELECCIONABUSCARLARGO
                                                : tx_klbwinsecretario::TX_NECESITASSECRETARIOLARGO);
        EXPECT_EQ(p.Contratar().IsCreated(), !hay);
        EXPECT_EQ(p.Ficha().IsCreated(), hay);
    }
}

// SEARCH stands on its picture and shows the whole of it, so that its caption is centred on what
// the player sees (it sat on the lower edge of a picture ten pixels shorter than its box) and the
// plate's right border shows (the general plate is wider than the button and was cut at its edge).
TEST_F(Secretario, TheSearchButtonShowsItsWholePicture)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Contratado(5);
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(p.Buscar().IsCreated());
    const CGFXSurface* imagen = p.Buscar().GetImage(0);
    ASSERT_TRUE(imagen && !imagen->IsEmpty());
    EXPECT_EQ(p.Buscar().Width(), imagen->Width());
    EXPECT_EQ(p.Buscar().Height(), imagen->Height());
    CGFXSurface placa;
    ASSERT_TRUE(placa.Create("Graficos\\botones\\General\\bot_off.bmp", 0, -1, GFXGetDepth()));
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(p.Buscar().Width(), p.Buscar().Height(), 32));
    CGFXDrawContext dc(lienzo);
    p.Buscar().PaintWindow(dc);
    for (int y = 0; y < lienzo.Height(); ++y)
        EXPECT_EQ(lienzo.GetPixel(lienzo.Width() - 1, y), placa.GetPixel(placa.Width() - 1, y)) << "row " << y;
}

TEST_F(Secretario, ANewSearchsWeeksFollowTheSecretarysLevel)
{
    struct Caso {
        int nivel, minimo, maximo;
    };
    for (const Caso& c : {Caso{1, 2, 7}, Caso{5, 2, 7}, Caso{6, 2, 4}, Caso{7, 2, 3}, Caso{8, 2, 2}, Caso{10, 2, 2}}) {
        SCOPED_TRACE(c.nivel);
        Contratado(c.nivel);
        klb_srand(11);
        std::set<int> semanas;
        for (int vez = 0; vez < 60; ++vez) {
            Oficina().SetBusquedaSecretario(nullptr);
            S p;
            ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
            ASSERT_TRUE(Pulsar(&p.Casilla(S::kEdad)));
            ASSERT_TRUE(Pulsar(&p.Liga(0)));
            ASSERT_TRUE(Pulsar(&p.Buscar()));
            const CBusquedaJugadores* b = Oficina().m_pBusqueda;
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->m_nEquipo, kClub);
            semanas.insert(b->m_nSemanas);
        }
        EXPECT_EQ(*semanas.begin(), c.minimo);
        EXPECT_EQ(*semanas.rbegin(), c.maximo);
    }
    // A club without a secretary (no SEARCH on the screen) would wait 2 to 5 weeks.
    klb_srand(3);
    std::set<int> sin;
    for (int vez = 0; vez < 200; ++vez)
        sin.insert(S::SemanasBusqueda(0));
    EXPECT_EQ(*sin.begin(), 2);
    EXPECT_EQ(*sin.rbegin(), 5);
}

TEST_F(Secretario, SearchNeedsWhatThePlayerIsAndWhereHeIs)
{
    struct Caso {
        const char* nombre;
        std::vector<uint32_t> clics;  // 4600 the own league
        bool busca;
    };
    const Caso casos[] = {
        {"the age band alone", {302}, false},
        {"the own league alone", {4600}, false},
        {"free agents and the final year", {327, 317}, false},
        {"age band and own league", {302, 4600}, true},
        {"quality band and nationals", {305, 325}, true},
        {"price band and free agents", {314, 327}, true},
        {"position and region", {308, 337}, true},
        {"the name alone", {340}, true},
        {"a ticked box unticked again", {302, 302, 4600}, false},
    };
    Contratado(10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Oficina().SetBusquedaSecretario(nullptr);
        S p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        for (uint32_t id : c.clics)
            ASSERT_TRUE(PulsarId(&p, id)) << id;
        if (c.busca) {
            ASSERT_TRUE(Pulsar(&p.Buscar()));
            ASSERT_NE(Oficina().m_pBusqueda, nullptr);
            EXPECT_STREQ(p.Mensaje().GetText(), tx_klbwinsecretario::TX_BUSCANDO);
            EXPECT_EQ(p.Mensaje().GetRect().top, 375);
        } else {
            CGFXGuion g;
            g.Click(&p.Buscar());
            Responder(g, GFX_MB_ACEPTAR, tx_MIXED::TX_NECESITORANGO);
            g.Terminar(0);
            EXPECT_EQ(g.EjecutarModal(p), 0);
            EXPECT_EQ(Oficina().m_pBusqueda, nullptr);
            EXPECT_STREQ(p.Mensaje().GetText(), tx_klbwinsecretario::TX_SELECCIONABUSCARLARGO);
        }
    }
}

TEST_F(Secretario, TheSearchHandedOverCarriesEveryCriterionAndTheTypedName)
{
    Contratado(10);
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // Age band 2, quality band 1, role 3, price band 0, foot left, region 1 country 2, the flags,
    // the second division and a name.
    for (uint32_t id : {302u, 303u, 303u, 305u, 306u, 311u, 312u, 312u, 312u, 314u, 331u, 337u, 338u, 4500u, 335u,
                        335u, 317u, 325u, 326u, 4601u, 340u})
        ASSERT_TRUE(PulsarId(&p, id)) << id;
    GFXPostText("rodri");
    GFXProcesarMensajes();
    ASSERT_TRUE(Pulsar(&p.Buscar()));
    const CBusquedaJugadores* b = Oficina().m_pBusqueda;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_nRangoEdad, 2);
    EXPECT_EQ(b->m_nRangoMedia, 1);
    EXPECT_EQ(b->m_nDemarcacion, CBusqueda::kCualquiera);
    EXPECT_EQ(b->m_nPosicion, 3);
    EXPECT_EQ(b->m_nRangoPrecio, 0);
    EXPECT_EQ(b->m_nAtributo, 1);
    EXPECT_EQ(b->m_nRegion, 1);
    EXPECT_EQ(b->m_nIndiceRegion, 2);
    EXPECT_TRUE(b->m_bUltimoAno);
    EXPECT_TRUE(b->m_bNacionales);
    EXPECT_TRUE(b->m_bExtranjeros);
    EXPECT_FALSE(b->m_bSinClub);
    EXPECT_TRUE(b->CompeticionMarcada(kSegunda));
    EXPECT_FALSE(b->CompeticionMarcada(kPrimera));
    EXPECT_TRUE(b->m_bFiltroNombre);
    EXPECT_STREQ(b->m_szNombre, "rodri");
    EXPECT_TRUE(b->m_aResultados.empty());
    // A second search asks first; no keeps the first.
    CGFXGuion g;
    g.Click(&p.Casilla(S::kEdad));
    g.Click(&p.Buscar());
    Responder(g, GFX_MB_NO, tx_MIXED::TX_NUEVA_BUSQUEDA);
    g.Accion([&] { EXPECT_EQ(Oficina().m_pBusqueda, b); });
    g.Click(&p.Buscar());
    Responder(g, GFX_MB_SI, tx_MIXED::TX_NUEVA_BUSQUEDA);
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(p), 0);
    ASSERT_NE(Oficina().m_pBusqueda, nullptr);
    EXPECT_EQ(Oficina().m_pBusqueda->m_nRangoEdad, CBusqueda::kCualquiera);
    EXPECT_EQ(Oficina().m_pBusqueda->m_nRangoMedia, 1);
}

// A region's fixed list holds numbers the world's country table does not name (eastern Asia's
// first two, one of western Asia's): the country steps go over them, so the search never offers a
// country shown under the first country's name, and it starts at the region's first named one.
TEST_F(Secretario, TheCountryStepsOverNumbersTheTableDoesNotName)
{
    ASSERT_TRUE(EscribirTextosMundo());
    CContextoJuego::m_pListaPaises->Cargar();
    ASSERT_EQ(CContextoJuego::m_pListaPaises->GetNumPaises(), static_cast<int>(kNumPaisesMundo));
    Contratado(10);
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(Pulsar(&p.Region()));
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(Pulsar(&p.RegionSiguiente()));
    ASSERT_EQ(p.Copia().m_nRegion, 4);  // western Asia: 114, 6, 15, 62, (119), 35
    ASSERT_TRUE(Pulsar(&p.Pais()));
    std::vector<uint32_t> vistos;
    for (int k = 0; k < 10; ++k) {
        const uint32_t pais = PaisDeRegion(p.Copia().m_nIndiceRegion, 4);
        vistos.push_back(pais);
        EXPECT_STREQ(p.ValorPais().GetText(), CContextoJuego::m_pListaPaises->GetNombre(static_cast<int>(pais)));
        if (!p.PaisSiguiente().IsEnabled())
            break;
        ASSERT_TRUE(Pulsar(&p.PaisSiguiente()));
    }
    EXPECT_EQ(vistos, (std::vector<uint32_t>{114, 6, 15, 62, 35}));
    ASSERT_TRUE(Pulsar(&p.PaisAnterior()));
    EXPECT_EQ(PaisDeRegion(p.Copia().m_nIndiceRegion, 4), 62u) << "back over the unnamed one";
    // Eastern Asia: 193 and 157 have no name; Japan (65) is its only country.
    ASSERT_TRUE(Pulsar(&p.RegionSiguiente()));
    ASSERT_EQ(p.Copia().m_nRegion, 5);
    EXPECT_EQ(PaisDeRegion(p.Copia().m_nIndiceRegion, 5), 65u);
    EXPECT_STREQ(p.ValorPais().GetText(), CContextoJuego::m_pListaPaises->GetNombre(65));
    EXPECT_FALSE(p.PaisAnterior().IsEnabled());
    EXPECT_FALSE(p.PaisSiguiente().IsEnabled());
}

TEST_F(Secretario, TheRulesBetweenCriteria)
{
    Contratado(10);
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    // Stepping: the arrows follow the value between 0 and the maximum.
    ASSERT_TRUE(Pulsar(&p.Casilla(S::kDemarcacion)));
    EXPECT_EQ(p.Copia().m_nDemarcacion, 0);
    EXPECT_FALSE(p.Anterior(S::kDemarcacion).IsEnabled());
    EXPECT_TRUE(p.Siguiente(S::kDemarcacion).IsEnabled());
    EXPECT_STREQ(p.Valor(S::kDemarcacion).GetText(), TextoDemarcacion(0));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(Pulsar(&p.Siguiente(S::kDemarcacion)));
    EXPECT_EQ(p.Copia().m_nDemarcacion, 3);
    EXPECT_FALSE(p.Siguiente(S::kDemarcacion).IsEnabled()) << "at the maximum";
    EXPECT_TRUE(p.Anterior(S::kDemarcacion).IsEnabled());
    EXPECT_STREQ(p.Valor(S::kDemarcacion).GetText(), TextoDemarcacion(3));
    // A step past either end changes nothing; down, the arrows follow again.
    p.OnSiguiente(&p.Siguiente(S::kDemarcacion));
    EXPECT_EQ(p.Copia().m_nDemarcacion, 3);
    for (int esperado : {2, 1, 0}) {
        ASSERT_TRUE(Pulsar(&p.Anterior(S::kDemarcacion)));
        EXPECT_EQ(p.Copia().m_nDemarcacion, esperado);
        EXPECT_STREQ(p.Valor(S::kDemarcacion).GetText(), TextoDemarcacion(esperado));
    }
    EXPECT_FALSE(p.Anterior(S::kDemarcacion).IsEnabled()) << "at 0";
    p.OnAnterior(&p.Anterior(S::kDemarcacion));
    EXPECT_EQ(p.Copia().m_nDemarcacion, 0);
    for (int esperado : {1, 2, 3}) {
        ASSERT_TRUE(Pulsar(&p.Siguiente(S::kDemarcacion)));
        EXPECT_EQ(p.Copia().m_nDemarcacion, esperado);
    }
    // Role and position exclude each other.
    ASSERT_TRUE(Pulsar(&p.Casilla(S::kRol)));
    EXPECT_EQ(p.Copia().m_nPosicion, 0);
    EXPECT_EQ(p.Copia().m_nDemarcacion, CBusqueda::kCualquiera);
    EXPECT_EQ(p.Casilla(S::kDemarcacion).GetCheck(), 0);
    EXPECT_FALSE(p.Anterior(S::kDemarcacion).IsEnabled());
    EXPECT_FALSE(p.Siguiente(S::kDemarcacion).IsEnabled());
    EXPECT_STREQ(p.Valor(S::kDemarcacion).GetText(), "");
    ASSERT_TRUE(Pulsar(&p.Casilla(S::kDemarcacion)));
    EXPECT_EQ(p.Copia().m_nPosicion, CBusqueda::kCualquiera);
    EXPECT_EQ(p.Casilla(S::kRol).GetCheck(), 0);
    // The quality band's label.
    ASSERT_TRUE(Pulsar(&p.Casilla(S::kMedia)));
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(Pulsar(&p.Siguiente(S::kMedia)));
    EXPECT_STREQ(p.Valor(S::kMedia).GetText(), "+90");
    // A league unticks free agents; free agents untick every league.
    ASSERT_TRUE(Pulsar(&p.Liga(0)));
    ASSERT_TRUE(Pulsar(&p.Liga(1)));
    EXPECT_TRUE(p.Copia().CompeticionMarcada(kPrimera));
    ASSERT_TRUE(PulsarId(&p, S::kIdLibres));
    EXPECT_TRUE(p.Copia().m_bSinClub);
    EXPECT_EQ(p.Liga(0).GetCheck() + p.Liga(1).GetCheck(), 0);
    EXPECT_FALSE(p.Copia().CompeticionMarcada(kPrimera));
    EXPECT_FALSE(p.Copia().CompeticionMarcada(kSegunda));
    ASSERT_TRUE(Pulsar(&p.Liga(1)));
    EXPECT_FALSE(p.Copia().m_bSinClub);
    EXPECT_EQ(p.Bandera(S::kIdLibres)->GetCheck(), 0);
    // One foot at a time.
    ASSERT_TRUE(PulsarId(&p, S::kIdZurdo));
    ASSERT_TRUE(PulsarId(&p, S::kIdAmbidiestro));
    EXPECT_EQ(p.Copia().m_nAtributo, 2);
    EXPECT_EQ(p.Bandera(S::kIdZurdo)->GetCheck(), 0);
    ASSERT_TRUE(PulsarId(&p, S::kIdAmbidiestro));
    EXPECT_EQ(p.Copia().m_nAtributo, CBusqueda::kCualquiera);
    // Region and country: a region of one country leaves both country arrows disabled.
    ASSERT_TRUE(Pulsar(&p.Region()));
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(Pulsar(&p.RegionSiguiente()));
    EXPECT_EQ(p.Copia().m_nRegion, 6);
    ASSERT_TRUE(Pulsar(&p.Pais()));
    EXPECT_EQ(p.Copia().m_nIndiceRegion, 0);
    EXPECT_FALSE(p.PaisAnterior().IsEnabled());
    EXPECT_FALSE(p.PaisSiguiente().IsEnabled());
    // Stepping back to a region of two countries keeps the country box ticked at its first country.
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(Pulsar(&p.RegionAnterior()));
    EXPECT_EQ(p.Copia().m_nRegion, 2);
    EXPECT_EQ(p.Copia().m_nIndiceRegion, 0);
    EXPECT_TRUE(p.PaisSiguiente().IsEnabled());
    ASSERT_TRUE(Pulsar(&p.PaisSiguiente()));
    EXPECT_EQ(p.Copia().m_nIndiceRegion, 1);
    EXPECT_FALSE(p.PaisSiguiente().IsEnabled()) << "the region's last country";
    EXPECT_TRUE(p.PaisAnterior().IsEnabled());
    // Unticking the region unticks and disables the country.
    ASSERT_TRUE(Pulsar(&p.Region()));
    EXPECT_EQ(p.Copia().m_nRegion, CBusqueda::kCualquiera);
    EXPECT_EQ(p.Copia().m_nIndiceRegion, CBusqueda::kCualquiera);
    EXPECT_EQ(p.Pais().GetCheck(), 0);
    EXPECT_FALSE(p.Pais().IsEnabled());
    EXPECT_FALSE(p.PaisAnterior().IsEnabled());
    EXPECT_FALSE(p.RegionSiguiente().IsEnabled());
    EXPECT_STREQ(p.ValorPais().GetText(), "");
    // The name: ticked the field takes the keyboard, unticked it empties and closes.
    ASSERT_TRUE(PulsarId(&p, S::kIdNombre));
    EXPECT_TRUE(p.Nombre().IsEnabled());
    GFXPostText("abc");
    GFXProcesarMensajes();
    EXPECT_STREQ(p.Nombre().GetText(), "abc");
    ASSERT_TRUE(PulsarId(&p, S::kIdNombre));
    EXPECT_FALSE(p.Nombre().IsEnabled());
    EXPECT_STREQ(p.Nombre().GetText(), "");
}

// Every value a criterion shows between its arrows fits its label in every language: a region's
// name ("EASTERN EUROPE", "EUROPA OCCIDENTAL") was cut at both ends, a country's or a role's may be
// as long. The whole value where a face holds it, else shortened with its dots.
TEST_F(Secretario, EveryCriterionsValueFitsBetweenItsArrows)
{
    Contratado(10);
    CIdiomaRestaurado idioma(true);
    const auto cabe = [](const CGFXStaticControl& v, const std::string& entero, const std::string& donde) {
        SCOPED_TRACE(donde);
        std::string shown = v.GetText();
        ASSERT_NE(v.GetFont(), nullptr);
        EXPECT_LE(v.GetFont()->TextWidth(shown.c_str()), v.Width()) << "'" << shown << "' in " << v.GetFont()->GetName();
        // A name on two lines is whole: its lines are its words, and both stand in the label.
        const size_t lineas = 1 + static_cast<size_t>(std::count(shown.begin(), shown.end(), '\n'));
        EXPECT_LE(lineas, 2u) << shown;
        EXPECT_LE(static_cast<int>(lineas) * v.GetFont()->GetLineSkip(), v.Height() + 2) << shown;
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        if (shown != entero) {
            ASSERT_GE(shown.size(), 3u) << "'" << entero << "' shown as '" << shown << "'";
            EXPECT_EQ(shown.substr(shown.size() - 3), "...") << "'" << entero << "' shown as '" << shown << "'";
            EXPECT_EQ(entero.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
        }
    };
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        const char* const regiones[] = {
            tx_klbwinseleccionpaises::TX_EUROPAOCCIDENTAL, tx_klbwinseleccionpaises::TX_EUROPAORIENTAL,
            tx_klbwinseleccionpaises::TX_NORTEAMERICA,     tx_klbwinseleccionpaises::TX_SUDAMERICA,
            tx_klbwinseleccionpaises::TX_ASIAOCCIDENTAL,   tx_klbwinseleccionpaises::TX_ASIAORIENTAL,
            tx_klbwinseleccionpaises::TX_OCEANIA,          tx_klbwinseleccionpaises::TX_AFRICA,
        };
        S p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        for (int c = 0; c < S::kNumEscalonados; ++c) {
            ASSERT_TRUE(Pulsar(&p.Casilla(c)));
            for (int v = 0; v <= S::Maximo(c); ++v) {
                std::string entero;
                switch (c) {
                case S::kEdad: entero = TextoRangoEdad(static_cast<uint8_t>(v)); break;
                case S::kDemarcacion: entero = TextoDemarcacion(static_cast<uint8_t>(v)); break;
                case S::kRol: entero = TextoRol(static_cast<uint8_t>(v)); break;
                case S::kPrecio: entero = TextoRangoPrecio(static_cast<uint8_t>(v)); break;
                default: {
                    char banda[48];
                    entero = p.Copia().TextoRangoMedia(banda, sizeof banda);
                    break;
                }
                }
                cabe(p.Valor(c), entero, "criterion " + std::to_string(c) + " at " + std::to_string(v));
                if (v < S::Maximo(c))
                    ASSERT_TRUE(Pulsar(&p.Siguiente(c)));
            }
            ASSERT_TRUE(Pulsar(&p.Casilla(c)));
        }
        ASSERT_TRUE(Pulsar(&p.Region()));
        for (int r = 0; r < 8; ++r) {
            ASSERT_EQ(p.Copia().m_nRegion, r);
            cabe(p.ValorRegion(), regiones[r], "region " + std::to_string(r));
            // In a bold face as the country's beside it: "EASTERN EUROPE" stood in a tiny one.
            const std::string cara = p.ValorRegion().GetFont()->GetName();
            EXPECT_TRUE(cara == "helncb12" || cara == "helncb10") << regiones[r] << " in " << cara;
            if (p.Pais().IsEnabled()) {
                ASSERT_TRUE(Pulsar(&p.Pais()));
                for (int k = 0; k < 40; ++k) {
                    const std::string pais = p.ValorPais().GetText();
                    cabe(p.ValorPais(), pais, "a country of region " + std::to_string(r));
                    if (!p.PaisSiguiente().IsEnabled())
                        break;
                    ASSERT_TRUE(Pulsar(&p.PaisSiguiente()));
                }
                ASSERT_TRUE(Pulsar(&p.Pais()));
            }
            if (r < 7)
                ASSERT_TRUE(Pulsar(&p.RegionSiguiente()));
        }
    }
}

// Every tick box stands on its caption's line: the caption's capitals (both lines of a caption on
// two) are centred on the box, in every language, and no caption is cut (the captions were set at
// the box's top, their line 4 to 7 pixels below the box's middle, the leagues' the worst). The
// screen is painted and each caption's ink measured in its own rectangle: the rows that hold a good
// part of the widest row's ink are its capitals' body (an accent or a descender holds little).
TEST_F(Secretario, EveryTickBoxStandsOnItsCaptionsLine)
{
    Contratado(10);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        S p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(p.Width(), p.Height(), 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarLlamadasDibujo();
        GFXBorrarFaltasTexto();
        GFXGrabarDibujo(true);
        GFXComprobarTextos(true);
        p.PaintWindow(dc);
        GFXComprobarTextos(false);
        GFXGrabarDibujo(false);
        const std::vector<GFXLlamadaDibujo> llamadas = GFXLlamadasDibujo();
        const std::vector<GFXFaltaTexto> faltas = GFXFaltasTexto();
        const std::vector<GFXTextoDibujado> dibujados = GFXTextosDibujados();
        GFXBorrarFaltasTexto();
        std::vector<std::pair<std::string, CGFXButtonControl*>> casillas;
        for (uint32_t id : {317u, 325u, 326u, 327u, 331u, 332u, 333u, 340u})
            casillas.emplace_back("box " + std::to_string(id), p.Bandera(id));
        ASSERT_GE(p.NumLigas(), 2);
        for (int i = 0; i < p.NumLigas() && i < 4; ++i)
            casillas.emplace_back("league " + std::to_string(i), &p.Liga(i));
        for (const auto& [que, casilla] : casillas) {
            SCOPED_TRACE(que);
            ASSERT_NE(casilla, nullptr);
            ASSERT_TRUE(casilla->IsCreated());
            const CRectangulo caja = casilla->GetRect();
            // The caption: the text painted just right of the box whose rectangle spans its middle.
            const GFXLlamadaDibujo* etiqueta = nullptr;
            for (const GFXLlamadaDibujo& l : llamadas)
                if (l.operacion == "Text" && l.rc.left > caja.right && l.rc.left <= caja.right + 20 &&
                    2 * l.rc.top <= caja.top + caja.bottom && 2 * l.rc.bottom >= caja.top + caja.bottom)
                    etiqueta = &l;
            ASSERT_NE(etiqueta, nullptr) << "no caption beside the box";
            SCOPED_TRACE(etiqueta->texto);
            // Its lines' ink, as it was drawn: the band from its first line's top to its last's foot.
            // (A text checked may carry its key before it.)
            const auto esEtiqueta = [&](const std::string& t) {
                const std::string& e = etiqueta->texto;
                return t.size() >= e.size() && t.compare(t.size() - e.size(), e.size(), e) == 0;
            };
            const GFXTextoDibujado* dibujado = nullptr;
            for (const GFXTextoDibujado& t : dibujados)
                if (t.superficie == &lienzo && esEtiqueta(t.texto))
                    dibujado = &t;
            ASSERT_NE(dibujado, nullptr);
            ASSERT_FALSE(dibujado->lineas.empty());
            CRectangulo rc = dibujado->lineas.front();
            for (const CRectangulo& l : dibujado->lineas)
                rc = CRectangulo(std::min(rc.left, l.left), std::min(rc.top, l.top), std::max(rc.right, l.right),
                                 std::max(rc.bottom, l.bottom));
            std::vector<int> filas;
            for (int y = rc.top; y < rc.bottom; ++y) {
                int n = 0;
                for (int x = rc.left; x < rc.right; ++x) {
                    const uint32_t c = lienzo.GetPixel(x, y);
                    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                    n += r > 150 && g > 150 && b > 150;
                }
                filas.push_back(n);
            }
            const int mayor = *std::max_element(filas.begin(), filas.end());
            ASSERT_GT(mayor, 2) << "the caption left no ink";
            int arriba = -1, abajo = -1;
            for (int k = 0; k < static_cast<int>(filas.size()); ++k)
                if (filas[static_cast<size_t>(k)] * 5 >= mayor) {
                    if (arriba < 0)
                        arriba = k;
                    abajo = k;
                }
            for (const GFXFaltaTexto& f : faltas)
                if (f.tipo == GFXFaltaTexto::kCortado && esEtiqueta(f.texto))
                    ADD_FAILURE() << "cut: " << f.pixelesFuera << " pixels outside its rectangle";
            // Twice the middles, so that half pixels count.
            const int medioTexto = 2 * rc.top + arriba + abajo + 1;
            const int medioCaja = caja.top + caja.bottom;
            EXPECT_LE(std::abs(medioTexto - medioCaja), 3)
                << "caption rows " << rc.top + arriba << ".." << rc.top + abajo << ", box " << caja.top << ".."
                << caja.bottom - 1;
        }
    }
}

// The typed name's field stands on its box's line right of its caption, to the column's right edge,
// in every language: the caption stood above the box's line with its foot on the field, and a field
// under the caption would stand against the results list's scroll bar.
TEST_F(Secretario, TheNameFieldFollowsItsCaptionOnItsLine)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Contratado(10);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua << " " << tx_MIXED::TX_NOMBRE);
        S p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(p.Width(), p.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(p, lienzo);
        const std::string nombre = tx_MIXED::TX_NOMBRE;
        const GFXTextoDibujado* etiqueta = nullptr;
        for (const GFXTextoDibujado& t : dibujados)
            if (t.superficie == &lienzo && t.texto.size() >= nombre.size() &&
                t.texto.compare(t.texto.size() - nombre.size(), nombre.size(), nombre) == 0)
                etiqueta = &t;
        ASSERT_NE(etiqueta, nullptr);
        ASSERT_EQ(etiqueta->lineas.size(), 1u);
        const CRectangulo tinta = etiqueta->lineas.front();
        const CRectangulo campo = p.Nombre().GetRect();
        const CRectangulo caja = p.Bandera(KLBWinSecretario::kIdNombre)->GetRect();
        EXPECT_GE(campo.left - tinta.right, 4) << "caption ends " << tinta.right << ", field starts " << campo.left;
        EXPECT_LE(std::abs((campo.top + campo.bottom) - (caja.top + caja.bottom)), 2) << "on the box's line";
        EXPECT_EQ(campo.Height(), 14);
        EXPECT_GE(campo.Width(), 120) << "room for a name";
        EXPECT_LE(campo.right, 640) << "inside the page's right column";
        ASSERT_TRUE(p.Buscar().IsCreated());
        EXPECT_GE(p.Buscar().GetRect().top - campo.bottom, 3) << "clear of SEARCH";
        EXPECT_LE(campo.bottom, 436) << "clear of the results list's scroll bar from y 438";
    }
}

// A typed name keeps a margin from its field's left border, as the game's other text fields keep
// theirs, and stands whole inside the field: its first letter touched the border. Names that start
// with a capital reaching left (J) or an accent (Á) among them.
TEST_F(Secretario, TheTypedNameKeepsAMarginInsideItsField)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Contratado(10);
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(PulsarId(&p, S::kIdNombre));
    ASSERT_TRUE(p.Nombre().IsEnabled());
    for (const char* nombre : {"Ruiz", "Jimenez", "\xC1vila", "Wolf", "Ibarra"}) {
        SCOPED_TRACE(nombre);
        p.Nombre().SetText(nombre, false);
        // The field painted alone, in its own coordinates.
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(p.Nombre().Width(), p.Nombre().Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(p.Nombre(), lienzo);
        const GFXTextoDibujado* texto = nullptr;
        for (const GFXTextoDibujado& t : dibujados)
            if (t.superficie == &lienzo && t.texto == nombre)
                texto = &t;
        ASSERT_NE(texto, nullptr);
        ASSERT_EQ(texto->lineas.size(), 1u);
        const CRectangulo tinta = texto->lineas.front();
        const CRectangulo campo = p.Nombre().CliRect();
        EXPECT_GE(tinta.left - campo.left, 4) << "ink from " << tinta.left << ", field from " << campo.left;
        EXPECT_LE(tinta.right, campo.right);
        EXPECT_GE(tinta.top, campo.top);
        EXPECT_LE(tinta.bottom, campo.bottom);
    }
}

TEST_F(Secretario, ThePageShowsTheOfficesSearchAgain)
{
    Contratado(10);
    CBusquedaJugadores& b = Guardada(3);
    b.m_nDemarcacion = 3;
    b.m_nRangoEdad = 0;
    b.m_nRegion = 6;
    b.m_nIndiceRegion = 0;
    b.m_bSinClub = true;
    b.m_nAtributo = 0;
    b.MarcarCompeticion(kSegunda, true);
    b.m_bFiltroNombre = true;
    b.SetNombre("Ruiz");
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.Casilla(S::kDemarcacion).GetCheck(), 1);
    EXPECT_FALSE(p.Siguiente(S::kDemarcacion).IsEnabled()) << "position 3 is the last";
    EXPECT_TRUE(p.Anterior(S::kDemarcacion).IsEnabled());
    EXPECT_EQ(p.Casilla(S::kEdad).GetCheck(), 1);
    EXPECT_FALSE(p.Anterior(S::kEdad).IsEnabled());
    EXPECT_TRUE(p.Siguiente(S::kEdad).IsEnabled());
    EXPECT_EQ(p.Casilla(S::kRol).GetCheck(), 0);
    EXPECT_FALSE(p.Siguiente(S::kRol).IsEnabled());
    EXPECT_EQ(p.Region().GetCheck(), 1);
    EXPECT_EQ(p.Pais().GetCheck(), 1);
    EXPECT_TRUE(p.Pais().IsEnabled());
    EXPECT_EQ(p.Bandera(S::kIdLibres)->GetCheck(), 1);
    EXPECT_EQ(p.Bandera(S::kIdDiestro)->GetCheck(), 1);
    EXPECT_EQ(p.Liga(BotonLiga(p, kSegunda)).GetCheck(), 1);
    EXPECT_EQ(p.Liga(BotonLiga(p, kPrimera)).GetCheck(), 0);
    EXPECT_TRUE(p.Nombre().IsEnabled());
    EXPECT_STREQ(p.Nombre().GetText(), "Ruiz");
    EXPECT_STREQ(p.Mensaje().GetText(), tx_klbwinsecretario::TX_BUSCANDO);
    // Leaving without SEARCH changes nothing in the office.
    ASSERT_TRUE(Pulsar(&p.Casilla(S::kEdad)));
    EXPECT_EQ(b.m_nRangoEdad, 0);
    EXPECT_EQ(Oficina().m_pBusqueda, &b);
}

TEST_F(Secretario, TheAreaShowsTheSearchUnderWayOrItsResults)
{
    Contratado(4);
    const std::vector<uint16_t> ids = Hallados(9);
    struct Caso {
        const char* nombre;
        uint8_t semanas;
        int resultados;
        bool lista, scroll;
    };
    const Caso casos[] = {
        {"under way with old results", 2, 9, false, false},
        {"finished with eight", 0, 8, true, false},
        {"finished with nine", 0, 9, true, true},
        {"finished with none", 0, 0, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Guardada(c.semanas, std::vector<uint16_t>(ids.begin(), ids.begin() + c.resultados));
        S p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.Mensaje().IsCreated(), !c.lista);
        if (!c.lista) {
            EXPECT_STREQ(p.Mensaje().GetText(), tx_klbwinsecretario::TX_BUSCANDO);
        }
        EXPECT_FALSE(p.Contratar().IsCreated());
        EXPECT_EQ(p.Fila(0).IsCreated(), c.lista);
        EXPECT_EQ(p.Info().IsCreated(), c.lista);
        EXPECT_EQ(p.Scroll().IsCreated(), c.scroll);
        if (c.lista) {
            EXPECT_EQ(p.NumFilas(0), c.resultados);
            for (int i = 0; i < S::kFilas; ++i)
                EXPECT_EQ(p.Fila(i).GetJugador(), i < c.resultados ? CContextoJuego::m_pListaJugadores->GetJugador(ids[i])
                                                                   : nullptr)
                    << i;
        }
        if (c.scroll) {
            EXPECT_EQ(p.Scroll().GetRange(), 9);
            EXPECT_EQ(p.Scroll().GetPage(), 8);
            ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
            EXPECT_EQ(p.Scroll().GetPos(), 1);
            EXPECT_EQ(p.Fila(7).GetJugador(), CContextoJuego::m_pListaJugadores->GetJugador(ids[8]));
        }
    }
}

TEST_F(Secretario, AResultRowOpensThePlayersCardAndANewSearchClosesTheList)
{
    Contratado(10);
    const std::vector<uint16_t> ids = Hallados(3);
    Guardada(0, ids);
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    CJugador* segundo = CContextoJuego::m_pListaJugadores->GetJugador(ids[1]);
    // Hovering shows the player on the line below; leaving clears it.
    GFXPostMouseMove(&p.Fila(1));
    GFXProcesarMensajes();
    EXPECT_EQ(p.Info().GetJugador(), segundo);
    GFXPostMouseMove(&p.Casilla(S::kEdad));
    GFXProcesarMensajes();
    EXPECT_EQ(p.Info().GetJugador(), nullptr);
    // An empty row cannot be clicked.
    EXPECT_FALSE(Pulsar(&p.Fila(5)));
    EXPECT_EQ(p.GetModalResult(), 0);
    PeticionFichaJugador() = CPeticionFichaJugador();
    ASSERT_TRUE(Pulsar(&p.Fila(1)));
    EXPECT_EQ(p.GetModalResult(), 955);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, segundo);
    // SEARCH (confirmed) closes the results and shows the message.
    CGFXGuion g;
    g.Click(&p.Casilla(S::kEdad));
    g.Click(&p.Liga(0));
    g.Click(&p.Buscar());
    Responder(g, GFX_MB_SI, tx_MIXED::TX_NUEVA_BUSQUEDA);
    g.Terminar(0);
    g.EjecutarModal(p);
    EXPECT_FALSE(p.Fila(0).IsCreated());
    EXPECT_FALSE(p.Info().IsCreated());
    EXPECT_STREQ(p.Mensaje().GetText(), tx_klbwinsecretario::TX_BUSCANDO);
    ASSERT_NE(Oficina().m_pBusqueda, nullptr);
    EXPECT_GE(Oficina().m_pBusqueda->m_nSemanas, 2) << "under way";
    EXPECT_EQ(Oficina().m_pBusqueda->m_nRangoEdad, 0);
}

TEST_F(Secretario, HiringASecretaryRebuildsThePage)
{
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_TRUE(p.Contratar().IsCreated());
    EXPECT_FALSE(p.Casilla(S::kEdad).IsEnabled());
    CGFXGuion g;
    g.Click(&p.Contratar());
    g.Accion([] {
        auto* d = dynamic_cast<CDlgContratarEmpleado*>(CRORIridow::modalWindow);
        ASSERT_NE(d, nullptr) << "the hire popup";
        EXPECT_EQ(d->GetTipo(), S::kTipoSecretario);
        Contratado(3);  // as the popup's SIGN would
        ASSERT_TRUE(GFXPostClickId(d, CDlgContratarEmpleado::kIdOk));
    });
    g.Terminar(0);
    g.EjecutarModal(p);
    EXPECT_FALSE(p.Contratar().IsCreated());
    EXPECT_STREQ(p.Mensaje().GetText(), tx_klbwinsecretario::TX_SELECCIONABUSCARLARGO);
    EXPECT_TRUE(p.Casilla(S::kEdad).IsEnabled());
    EXPECT_TRUE(p.Region().IsEnabled()) << "level 3";
    EXPECT_FALSE(p.Liga(1).IsEnabled());
    EXPECT_TRUE(p.Buscar().IsCreated());
    EXPECT_TRUE(p.Ficha().IsCreated());
}

// The cells of the market rows that the secretary's results share with the transfer list, and the
// coach market's division cell.
class CeldasMercado : public Secretario {};

TEST_F(CeldasMercado, TheShirtNumberLiesBetweenTheFootIconAndTheFlag)
{
    Contratado(10);
    const std::vector<uint16_t> ids = Hallados(1);
    CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(ids[0]);
    ASSERT_NE(j, nullptr);
    j->m_nDorsal = 88;
    Guardada(0, ids);
    S p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    ASSERT_EQ(p.Fila(0).GetJugador(), j);
    const CRectangulo fila = p.Fila(0).GetAbsRect();
    bool visto = false;
    for (const GFXLlamadaDibujo& d : Dibujar())
        if (d.ventana == &p.Fila(0) && d.operacion == "Text" && d.texto == "88") {
            visto = true;
            EXPECT_GE(d.rc.left - fila.left, 15) << "clear of the foot icon";
            EXPECT_LE(d.rc.right - fila.left, 33) << "clear of the flag";
        }
    EXPECT_TRUE(visto);
}

// A name beside the money icon ends before it ("M. Holmheim" ran under the icon): in a narrower face
// where the row's own does not hold it, shortened with its dots only where none does; without the
// icon the name keeps the whole cell.
TEST_F(CeldasMercado, ANameBesideTheMoneyIconEndsBeforeIt)
{
    Contratado(10);
    const struct {
        const char* nombre;
        bool ofertas;
    } casos[] = {
        {"M. Holmheim", true}, {"M. Holmheim", false}, {"Holmheimsdottirssonsen", true}, {"Ruiz", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nombre << (c.ofertas ? " with offers" : " without"));
        const std::vector<uint16_t> ids = Hallados(1);
        CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(ids[0]);
        ASSERT_NE(j, nullptr);
        j->AsignarNombres(c.nombre, c.nombre);
        j->m_nEquipoProximo = c.ofertas ? static_cast<uint16_t>(kRival) : 0;
        ASSERT_EQ(CBotonJugadorVenta::TieneOfertas(*j), c.ofertas);
        Guardada(0, ids);
        S p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_EQ(p.Fila(0).GetJugador(), j);
        const SNombreFila nombre = NombreDibujadoEnFila(p.Fila(0), CBotonJugadorVenta::kXNombre);
        const std::string& dibujado = nombre.texto;
        ASSERT_FALSE(dibujado.empty()) << "the name is drawn";
        EXPECT_EQ(nombre.derecha, c.ofertas ? CBotonJugadorVenta::kXIconoOfertas - 1 : CBotonJugadorVenta::kFinNombre);
        if (dibujado != c.nombre) {
            ASSERT_GT(dibujado.size(), 3u);
            EXPECT_EQ(dibujado.substr(dibujado.size() - 3), "...");
            EXPECT_EQ(std::string(c.nombre).rfind(dibujado.substr(0, dibujado.size() - 3), 0), 0u) << dibujado;
        }
        EXPECT_FALSE(nombre.cortado) << "'" << dibujado << "' cut";
        Oficina().SetBusquedaSecretario(nullptr);
    }
}

TEST_F(CeldasMercado, TheCoachMarketsDivisionIsItsLeaguesLevel)
{
    struct Caso {
        uint32_t competicion;
        int division;
    };
    // The club's own level (a budget class) never shows as its division.
    Club().m_nNivel = 5;
        // 1004 and 1007 are other countries' leagues the game does not play: their own divisions.
    for (const Caso& c : {Caso{kPrimera, 1}, Caso{kSegunda, 2}, Caso{kCopa, 0}, Caso{0xFFFF, 0}, Caso{1004, 2},
                          Caso{1007, 1}}) {
        SCOPED_TRACE(c.competicion);
        Club().m_nCompeticion = c.competicion;
        EXPECT_EQ(CFilaMercadoEntrenador::DivisionClub(Club()), c.division);
    }
}

TEST_F(CeldasMercado, ADisabledImageButtonsCaptionIsFaded)
{
    // The coach market's NEGOTIATE and DELETE and the criteria arrows are image buttons: disabled,
    // their caption is no longer drawn at full white.
    CBotonImagen b;
    const CRectangulo rc(100, 100, 195, 124);
    ASSERT_NE(b.Crear(&m_Pantalla, rc, "WWWW", 0x800, 77, CColor(255, 255, 255)), 0);
    b.SetFont("helncb12", false);
    auto blancos = [&rc] {
        Dibujar();
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += GFXPixel(x, y) == 0xFFFFFFu;
        return n;
    };
    const uint32_t fondo = GFXPixel(rc.left, rc.top);
    EXPECT_GT(blancos(), 0) << "enabled: full white";
    b.Enable(false);
    EXPECT_EQ(blancos(), 0) << "disabled: faded";
    EXPECT_GT(GFXPixelesDistintos(rc, CColor(fondo)), 0) << "the caption is still there";
    b.Close();
}

TEST_F(Secretario, TheMarketSectionOpensTheScreen)
{
    InstalarPantallasFichajes();
    EXPECT_TRUE(FabricaPantallas::PuedeCrear(S::kIdPantalla));
    const FabricaPantallas::CEntrada* e = FabricaPantallas::Buscar(S::kIdPantalla);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->m_pfnCrear, nullptr);
    std::unique_ptr<CKlbGFXDialog> p(e->m_pfnCrear());
    EXPECT_NE(dynamic_cast<S*>(p.get()), nullptr);
    QuitarPantallasClub();
    FabricaPantallas::SetCreadorPantalla(S::kIdPantalla, nullptr);
}

TEST_F(Secretario, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    ASSERT_TRUE(EscribirGraficosClasificacionMundo());
    ASSERT_TRUE(EscribirGraficosFichajesMundo());
    std::vector<std::string> rutas = {
        "graficos\\fondos\\fondo40.jpg",
        "Graficos\\Secretario\\secre_dialogo.bmp",
        "Graficos\\Secretario\\linea_abajo.bmp",
        "Graficos\\Empleados\\4\\foto_normal.bmp",
        "Graficos\\Fichar\\ico_din.bmp",
        "Graficos\\Fichar\\ico_din_alpha.bmp",
        "Graficos\\botones\\General\\bot_on.bmp",
        "Graficos\\botones\\General\\bot_off.bmp",
    };
    for (const char* m : {"boton_on", "boton_rojo", "boton_inactivo", "boton_rojo_alpha"})
        rutas.push_back(std::string("Graficos\\Juveniles\\") + m + ".bmp");
    for (const char* m : {"fle_der_off", "fle_der_on", "fle_izq_off", "fle_izq_on"}) {
        rutas.push_back(std::string("Graficos\\botones\\Flechas\\") + m + ".bmp");
        rutas.push_back(std::string("Graficos\\botones\\Flechas\\") + m + "_alpha.bmp");
    }
    for (const char* m : {"up", "center", "down"})
        for (const char* e : {"_On", "_Off"})
            rutas.push_back(std::string("Graficos\\Fichar\\linea06_") + m + e + ".bmp");
    rutas.push_back("Graficos\\Fichar\\linea06_up_Alpha.bmp");
    rutas.push_back("Graficos\\Fichar\\linea06_down_Alpha.bmp");
    for (const std::string& r : rutas) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

}  // namespace
