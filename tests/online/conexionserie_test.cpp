// The modem and serial cable connections over stand-in providers put into the engine's network
// object: the modem caller giving up after its 101st attempt, the answer side's session, nothing
// done while another provider is in use, the caller's join and its outcomes; and the modem and
// serial dialogs driven by posted clicks (what each needs before connecting, the address book's
// delete written to agenda.agd, the end on a connection made).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/contexto.h"
#include "online/netplay/conexionserie.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/redtcp.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/netmotor.h"
#include "platform/win/rutas.h"
#include "tests/online/red_memoria.h"
#include "texts/tx_Online.h"

using pruebared::CRedMemoria;

namespace {

std::vector<std::string>& AvisosSerie()
{
    static std::vector<std::string> a;
    return a;
}

// The stand-in provider: it takes the line or refuses it, and the test reaches the last one made.
struct SProveedorFalso {
    static bool s_bAcepta;
    static int s_nIntentos;
    static CRedMemoria* s_pUltima;
};
bool SProveedorFalso::s_bAcepta = true;
int SProveedorFalso::s_nIntentos = 0;
CRedMemoria* SProveedorFalso::s_pUltima = nullptr;

class CRedLinea : public CRedMemoria {
public:
    CRedLinea() { SProveedorFalso::s_pUltima = this; }
    ~CRedLinea() override
    {
        if (SProveedorFalso::s_pUltima == this)
            SProveedorFalso::s_pUltima = nullptr;
    }
    bool ElegirProveedorPorIndice(int, const char*, void*) override
    {
        ++SProveedorFalso::s_nIntentos;
        return SProveedorFalso::s_bAcepta;
    }
};

CNet* FabricaLinea()
{
    return new CRedLinea;
}

uint32_t g_nRelojSerie = 0;

class ConexionSerie : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Avisos = AvisosRed();
        m_Locales = JugadoresLocales();
        AvisosSerie().clear();
        AvisosRed().m_pMostrar = [](const char* t, uint32_t) { AvisosSerie().push_back(t ? t : ""); };
        const bool activos[3] = {true, false, false};
        const char* nombres[3] = {"Hugo", "", ""};
        JugadoresLocales().Rellenar("PC-SALON", activos, nombres);
        PonerFabricaProveedorRed(kProveedorRedModem, &FabricaLinea);
        PonerFabricaProveedorRed(kProveedorRedSerie, &FabricaLinea);
        SProveedorFalso::s_bAcepta = true;
        SProveedorFalso::s_nIntentos = 0;
        ASSERT_TRUE(m_Sesion.Abrir(nullptr));
        m_Sesion.PonerReloj([] { return g_nRelojSerie; }, [] { ++g_nRelojSerie; });
    }
    void TearDown() override
    {
        m_Sesion.Cerrar();
        PonerFabricaProveedorRed(kProveedorRedModem, nullptr);
        PonerFabricaProveedorRed(kProveedorRedSerie, nullptr);
        PonerFabricaProveedorRed(kProveedorRedTCP, nullptr);
        AvisosRed() = m_Avisos;
        JugadoresLocales() = m_Locales;
    }

    CSesionRedMulti m_Sesion;
    CAvisosRed m_Avisos;
    SJugadoresLocales m_Locales;
};

}  // namespace

TEST_F(ConexionSerie, IniciarPorModoYProveedor)
{
    const struct {
        bool modem, llamar, acepta;
        bool iniciada;
        int intentos;
        const char* aviso;
    } casos[] = {
        {true, true, false, false, CConexionSerieRed::kMaxIntentosModem, tx_Online::TX_ERROR_MODEM},
        {true, true, true, true, 1, nullptr},
        {false, true, false, false, 1, tx_Online::TX_ERROR_SERIE},
        {false, true, true, true, 1, nullptr},
        {true, false, true, true, 1, nullptr},
        {false, false, false, false, 1, tx_Online::TX_ERROR_SERIE},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.modem) + std::to_string(c.llamar) + std::to_string(c.acepta));
        AvisosSerie().clear();
        SProveedorFalso::s_bAcepta = c.acepta;
        SProveedorFalso::s_nIntentos = 0;
        CConexionSerieRed con(m_Sesion, c.modem, c.llamar, 0, "912345678");
        EXPECT_EQ(con.Iniciar(), c.iniciada);
        EXPECT_EQ(SProveedorFalso::s_nIntentos, c.intentos);
        if (c.aviso) {
            EXPECT_EQ(AvisosSerie(), (std::vector<std::string>{c.aviso}));
            EXPECT_EQ(m_Sesion.ProveedorEnUso(), 0u) << "a failure leaves the provider";
        } else {
            EXPECT_TRUE(AvisosSerie().empty());
            EXPECT_EQ(m_Sesion.ProveedorEnUso(), c.modem ? 7u : 4u);
        }
        EXPECT_EQ(con.Cancelar(), kResultadoConexionCancelada);
        EXPECT_EQ(m_Sesion.ProveedorEnUso(), 0u);
    }
    // Nothing is done while another provider is in use.
    InstalarProveedoresRed();
    ASSERT_TRUE(m_Sesion.ElegirConexion(1, "127.0.0.1:1", 0));
    SProveedorFalso::s_nIntentos = 0;
    AvisosSerie().clear();
    CConexionSerieRed con(m_Sesion, true, true, 0, "912345678");
    EXPECT_FALSE(con.Iniciar());
    EXPECT_EQ(SProveedorFalso::s_nIntentos, 0);
    EXPECT_TRUE(AvisosSerie().empty());
    EXPECT_EQ(m_Sesion.ProveedorEnUso(), 1u);
}

TEST_F(ConexionSerie, PasosDeQuienEsperaYDeQuienLlama)
{
    // Answer side: connected once the session has two machines.
    {
        CConexionSerieRed con(m_Sesion, false, false, 1, "");
        ASSERT_TRUE(con.Iniciar());
        CRedMemoria* linea = SProveedorFalso::s_pUltima;
        ASSERT_NE(linea, nullptr);
        EXPECT_EQ(con.Paso(), CConexionSerieRed::kSigue);
        linea->m_aJ = {{1, "PC-SALON"}};
        EXPECT_EQ(con.Paso(), CConexionSerieRed::kSigue);
        linea->m_aJ.push_back({2, "PC-COCINA"});
        EXPECT_EQ(con.Paso(), kResultadoConexionHecha);
        con.Cancelar();
    }
    // Caller side: nothing listed yet; then a listed game joined, and each outcome of the wait.
    const struct {
        int32_t tipo;       // what arrives while waiting (0 nothing)
        uint32_t de;
        int resultado;
        const char* aviso;
    } casos[] = {{0, 0, kResultadoConexionHecha, nullptr},
                 {kMensajeJugadorSale, 2, 0, tx_Online::TX_PARTIDA_COMPLETA},
                 {kMensajeSesionPerdida, 1, 0, tx_Online::TX_PARTIDA_PERDIDA}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        AvisosSerie().clear();
        CConexionSerieRed con(m_Sesion, true, true, 0, "912345678");
        ASSERT_TRUE(con.Iniciar());
        CRedMemoria* linea = SProveedorFalso::s_pUltima;
        ASSERT_NE(linea, nullptr);
        linea->m_bHost = false;
        EXPECT_EQ(con.Paso(), CConexionSerieRed::kSigue) << "no game listed";
        EXPECT_TRUE(linea->m_aEnviados.empty());
        SSesionRed s;
        std::strcpy(s.m_szNombre, "Partida Modem");
        linea->m_aS = {s};
        if (c.tipo)
            linea->Llega(c.de, {}, c.tipo);
        const uint32_t antes = g_nRelojSerie;
        EXPECT_EQ(con.Paso(), c.resultado);
        ASSERT_FALSE(linea->m_aEnviados.empty());
        EXPECT_EQ(linea->m_aEnviados[0].m_aBytes, CodificarValorSala(kSalaUnion, 1)) << "the join request";
        if (c.aviso) {
            EXPECT_EQ(AvisosSerie(), (std::vector<std::string>{c.aviso}));
        } else {
            EXPECT_LE(g_nRelojSerie - antes, static_cast<uint32_t>(CConexionSerieRed::kMaxSondeosUnion) + 50)
                << "the wait is bounded";
        }
        con.Cancelar();
    }
}

namespace {

class DialogoSerieModem : public ConexionSerie {
protected:
    void SetUp() override
    {
        ConexionSerie::SetUp();
        GFXIniciarPruebas();
        CrearContextoJuego();
        m_sAnterior = GetCarpetaJuego();
        m_Carpeta = std::filesystem::temp_directory_path() /
                    ("klb_serie_modem_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Carpeta);
        std::filesystem::create_directories(m_Carpeta);
        SetCarpetaJuego(m_Carpeta.string());
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0));
        m_pConectar = KLBWinSerieModem::s_pConectar;
    }
    void TearDown() override
    {
        KLBWinSerieModem::s_pConectar = m_pConectar;
        m_Raiz.Close();
        SetCarpetaJuego(m_sAnterior);
        std::filesystem::remove_all(m_Carpeta);
        DestruirContextoJuego();
        GFXIniciarPruebas();
        ConexionSerie::TearDown();
    }
    void Click(CRORIridow& c)
    {
        ASSERT_TRUE(GFXPostClickControl(&c));
        GFXProcesarMensajes();
    }

    std::string m_sAnterior;
    std::filesystem::path m_Carpeta;
    CGFXDialog m_Raiz;
    decltype(KLBWinSerieModem::s_pConectar) m_pConectar = nullptr;
};

int g_nRespuestaConexion = 0;
std::vector<std::string> g_aConexiones;

}  // namespace

TEST_F(DialogoSerieModem, LoQueCadaUnoPideAntesDeConectar)
{
    KLBWinSerieModem::s_pConectar = [](CRORIridow*, CConexionSerieRed*, bool modem, bool llamar) {
        g_aConexiones.push_back(std::string(modem ? "modem" : "serie") + (llamar ? " llama" : " espera"));
        return g_nRespuestaConexion;
    };
    CAgendaModem agenda;
    agenda.Poner(0, "Casa", "911111111");
    agenda.Poner(1, "Club", "922222222");
    ASSERT_TRUE(agenda.Grabar("agenda.agd"));

    KLBWinSerieModem modem(true, {"Modem interno de 56K", "Otro"}, &m_Sesion);
    ASSERT_EQ(modem.Init(&m_Raiz, nullptr, 0), 1);
    modem.Show();
    GFXProcesarMensajes();
    EXPECT_STREQ(modem.BotonContacto(1).GetText(), "Club  922222222");
    g_aConexiones.clear();
    g_nRespuestaConexion = kResultadoConexionCancelada;
    const struct {
        std::function<void()> antes;
        CGFXButtonControl* boton;
        const char* aviso;
        const char* conexion;
    } pasos[] = {
        {[] {}, &modem.BotonLlamar(), tx_Online::TX_ELIJE_MODEM, nullptr},
        {[] {}, &modem.BotonEsperar(), tx_Online::TX_ELIJE_MODEM, nullptr},
        {[&] { Click(modem.BotonDispositivo(0)); }, &modem.BotonLlamar(), tx_Online::TX_MARCA_NUMERO, nullptr},
        {[] {}, &modem.BotonEsperar(), nullptr, "modem espera"},
        {[&] { Click(modem.BotonContacto(1)); }, &modem.BotonLlamar(), nullptr, "modem llama"},
    };
    for (const auto& p : pasos) {
        AvisosSerie().clear();
        g_aConexiones.clear();
        p.antes();
        Click(*p.boton);
        EXPECT_EQ(AvisosSerie(), p.aviso ? std::vector<std::string>{p.aviso} : std::vector<std::string>{});
        EXPECT_EQ(g_aConexiones, p.conexion ? std::vector<std::string>{p.conexion} : std::vector<std::string>{});
    }
    EXPECT_STREQ(modem.CampoNumero().GetText(), "922222222") << "the chosen entry's number";
    EXPECT_EQ(modem.Dispositivo(), 0);

    // Deleting the chosen entry writes the whole book.
    ASSERT_TRUE(modem.BotonBorrar().IsEnabled());
    Click(modem.BotonBorrar());
    CAgendaModem leida;
    ASSERT_EQ(leida.Leer("agenda.agd"), CAgendaModem::kLeida);
    EXPECT_STREQ(leida.Entrada(0).m_szNombre, "Casa");
    EXPECT_STREQ(leida.Entrada(1).m_szNombre, "");
    EXPECT_STREQ(leida.Entrada(1).m_szNumero, "");
    EXPECT_FALSE(modem.BotonBorrar().IsEnabled());
    modem.Close();

    // The serial dialog needs a port; a connection made ends it with 6017 and a game of four.
    KLBWinSerieModem serie(false, {"/dev/ttyS0", "/dev/ttyS1"}, &m_Sesion);
    ASSERT_EQ(serie.Init(&m_Raiz, nullptr, 0), 1);
    serie.Show();
    AvisosSerie().clear();
    Click(serie.BotonLlamar());
    EXPECT_EQ(AvisosSerie(), (std::vector<std::string>{tx_Online::TX_ELIJE_PUERTO}));
    Click(serie.BotonDispositivo(1));
    NumeroJugadoresPartidaRed() = 2;
    g_nRespuestaConexion = kResultadoConexionHecha;
    CGFXGuion guion;
    guion.Accion([&] { EXPECT_TRUE(GFXPostClickControl(&serie.BotonLlamar())); }).Terminar(-1);
    EXPECT_EQ(guion.EjecutarModal(serie), kResultadoEnPartidaRed);
    EXPECT_EQ(NumeroJugadoresPartidaRed(), 4);
    EXPECT_EQ(g_aConexiones.back(), "serie llama");
    serie.Close();
}
