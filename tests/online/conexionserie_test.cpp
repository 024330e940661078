// The modem and serial cable connections over stand-in providers put into the engine's network
// object: the modem caller giving up after its 101st attempt, the answer side's session, nothing
// done while another provider is in use, the caller's join and its outcomes; and the modem and
// serial dialogs driven by posted clicks (what each needs before connecting, the address book's
// delete written to agenda.agd, the end on a connection made).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "core/contexto.h"
#include "online/netplay/conexionserie.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/redtcp.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/netmotor.h"
#include "platform/win/rutas.h"
#include "tests/online/red_memoria.h"
#include "texts/tx_Online.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "entorno_ventanas.h"

using pruebared::CRedMemoria;

namespace {

// Holds the notices in a function-local static because the hook set in SetUp captures nothing and
// needs a fixed place to write. The tests compare the whole list, so it has to be cleared before
// each thing checked.
std::vector<std::string>& AvisosSerie()
{
    static std::vector<std::string> a;
    return a;
}

// The stand-in provider: it takes the line or refuses it, and the test reaches the last one made.
struct SProveedorFalso {
    // Static because the factory takes no arguments: a test sets the answer and reads the count
    // here, without holding the provider object.
    static bool s_bAcepta;
    static int s_nIntentos;
    // Does not own the object. It is set by the constructor and cleared by the destructor of
    // CRedLinea, so it is null once the last one made is gone.
    static CRedMemoria* s_pUltima;
};
bool SProveedorFalso::s_bAcepta = true;
int SProveedorFalso::s_nIntentos = 0;
CRedMemoria* SProveedorFalso::s_pUltima = nullptr;

class CRedLinea : public CRedMemoria {
public:
    CRedLinea() { SProveedorFalso::s_pUltima = this; }
    // Clears the pointer only if it still names this object. When a newer provider is made before
    // the old one is destroyed, the newer one stays reachable.
    ~CRedLinea() override
    {
        if (SProveedorFalso::s_pUltima == this)
            SProveedorFalso::s_pUltima = nullptr;
    }
    // Counts before answering, so refused attempts are counted as well; that count is what shows
    // how often a caller tried.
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

// The session's clock. The second function given to PonerReloj adds one to it, so waits are
// measured in ticks and not in real time. It is not reset between tests, so only differences
// between two readings mean anything.
uint32_t g_nRelojSerie = 0;

class ConexionSerie : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The notices and the local players are program-wide objects. Their values are copied here
        // before being changed, and TearDown puts them back.
        m_Avisos = AvisosRed();
        m_Locales = JugadoresLocales();
        AvisosSerie().clear();
        // A null text is recorded as an empty string, since building a std::string from a null
        // pointer is undefined.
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
        // The session is closed first, while the provider factories and the notice hook it was
        // used with are still in place.
        m_Sesion.Cerrar();
        PonerFabricaProveedorRed(kProveedorRedModem, nullptr);
        PonerFabricaProveedorRed(kProveedorRedSerie, nullptr);
        // SetUp does not set this one, but IniciarPorModoYProveedor installs the program's
        // providers, so it is removed here for the tests that follow.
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
    // Each row gives the mode, the side and the line's answer, then what Iniciar must do. Only the
    // modem caller tries again: refused, it makes kMaxIntentosModem attempts and gives one notice,
    // while a refused serial cable gives its notice after a single attempt.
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
            // A started connection keeps its provider in use: index 7 for the modem, 4 for the
            // serial cable, and 0 when there is none.
            EXPECT_EQ(m_Sesion.ProveedorEnUso(), c.modem ? 7u : 4u);
        }
        // Also called after a failed start: it still answers "cancelled", and the provider in use
        // stays at 0.
        EXPECT_EQ(con.Cancelar(), kResultadoConexionCancelada);
        EXPECT_EQ(m_Sesion.ProveedorEnUso(), 0u);
    }
    // Nothing is done while another provider is in use.
    InstalarProveedoresRed();
    // Puts provider 1 in use first. Iniciar must then return false with no attempt and no notice,
    // and leave that provider as it was.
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
        // Checked before the pointer is used below: it is null if Iniciar made no provider.
        ASSERT_NE(linea, nullptr);
        EXPECT_EQ(con.Paso(), CConexionSerieRed::kSigue);
        // One machine in the session is not yet a connection; the second one, added below, is what
        // turns the next Paso into a finished one.
        linea->m_aJ = {{1, "PC-SALON"}};
        EXPECT_EQ(con.Paso(), CConexionSerieRed::kSigue);
        linea->m_aJ.push_back({2, "PC-COCINA"});
        EXPECT_EQ(con.Paso(), kResultadoConexionHecha);
        // Lets the provider go. The caller cases below start with Iniciar, which does nothing
        // while another provider is in use.
        con.Cancelar();
    }
    // Caller side: nothing listed yet; then a listed game joined, and each outcome of the wait.
    const struct {
        // With 0 nobody answers the join, and the wait still ends as a connection made. A player
        // leaving or the session being lost gives result 0 and its own notice.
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
        // Queued before Paso is called, because a single Paso sends the join request and also does
        // the whole wait for what comes back.
        if (c.tipo)
            linea->Llega(c.de, {}, c.tipo);
        const uint32_t antes = g_nRelojSerie;
        EXPECT_EQ(con.Paso(), c.resultado);
        ASSERT_FALSE(linea->m_aEnviados.empty());
        EXPECT_EQ(linea->m_aEnviados[0].m_aBytes, CodificarValorSala(kSalaUnion, 1)) << "the join request";
        if (c.aviso) {
            EXPECT_EQ(AvisosSerie(), (std::vector<std::string>{c.aviso}));
        } else {
            // Each pause adds one to the clock, so its advance bounds the number of polls; the 50
            // leaves some slack above kMaxSondeosUnion.
            EXPECT_LE(g_nRelojSerie - antes, static_cast<uint32_t>(CConexionSerieRed::kMaxSondeosUnion) + 50)
                << "the wait is bounded";
        }
        con.Cancelar();
    }
}

namespace {

class DialogoSerieModem : public ConexionSerie, protected CEntornoVentanasOnline {
protected:
    void SetUp() override
    {
        ConexionSerie::SetUp();
        ASSERT_NO_FATAL_FAILURE(AbrirEntorno("klb_serie_modem"));
        // The hook is a static of the dialog class, shared by all its tests, so the value found
        // here is restored in TearDown.
        m_pConectar = KLBWinSerieModem::s_pConectar;
    }
    // Undoes SetUp in reverse: first the hook, then the window environment, and last the session
    // and the notices of the base fixture.
    void TearDown() override
    {
        KLBWinSerieModem::s_pConectar = m_pConectar;
        CerrarEntorno();
        ConexionSerie::TearDown();
    }
    // Posts the click and runs the message queue, so its effects are done on return. Posting fails
    // on a control covered by another. The ASSERT leaves only this helper: the calling test goes
    // on, marked as failed.
    void Click(CRORIridow& c)
    {
        ASSERT_TRUE(GFXPostClickControl(&c));
        GFXProcesarMensajes();
    }

    decltype(KLBWinSerieModem::s_pConectar) m_pConectar = nullptr;
};

int g_nRespuestaConexion = 0;
std::vector<std::string> g_aConexiones;

}  // namespace

TEST_F(DialogoSerieModem, LoQueCadaUnoPideAntesDeConectar)
{
    // Takes the place of the real connecting: it notes mode and side, as in "modem llama", and
    // returns the result the test has chosen.
    KLBWinSerieModem::s_pConectar = [](CRORIridow*, CConexionSerieRed*, bool modem, bool llamar) {
        g_aConexiones.push_back(std::string(modem ? "modem" : "serie") + (llamar ? " llama" : " espera"));
        return g_nRespuestaConexion;
    };
    CAgendaModem agenda;
    agenda.Poner(0, "Casa", "911111111");
    agenda.Poner(1, "Club", "922222222");
    // Written before the dialogs are made, so that the modem dialog finds these two entries when
    // it reads the book.
    ASSERT_TRUE(agenda.Grabar("agenda.agd"));

    KLBWinSerieModem modem(true, {"Modem interno de 56K", "Otro"}, &m_Sesion);
    ASSERT_EQ(modem.Init(&m_Raiz, nullptr, 0), 1);
    modem.Show();
    GFXProcesarMensajes();
    EXPECT_STREQ(modem.BotonContacto(1).GetText(), "Club  922222222");
    g_aConexiones.clear();
    // A cancelled connection leaves the dialog open, so the steps below can go on with the same
    // one.
    g_nRespuestaConexion = kResultadoConexionCancelada;
    // The steps run in order and each builds on the last. Without a device both buttons ask for
    // one; with device 0 chosen, calling still needs a number but waiting does not; choosing entry
    // 1 supplies the number.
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
    // Read back into a separate book, so the check is on the file and not on the dialog's memory.
    // Entry 0 keeps its place and entry 1 is left blank.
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
    // Starts at 2 so that the 4 checked below can only come from the connection made.
    NumeroJugadoresPartidaRed() = 2;
    g_nRespuestaConexion = kResultadoConexionHecha;
    CGFXGuion guion;
    // The click is posted from inside the modal loop, since EjecutarModal returns only when the
    // dialog has ended.
    guion.Accion([&] { EXPECT_TRUE(GFXPostClickControl(&serie.BotonLlamar())); }).Terminar(-1);
    EXPECT_EQ(guion.EjecutarModal(serie), kResultadoEnPartidaRed);
    EXPECT_EQ(NumeroJugadoresPartidaRed(), 4);
    EXPECT_EQ(g_aConexiones.back(), "serie llama");
    serie.Close();
}

// Deleting an entry where the book cannot be written (a folder put in its place since the dialog
// read it): said at once, naming the file and why, and the folder left as it is.
TEST_F(DialogoSerieModem, UnBorradoQueNoSeGrabaSeDice)
{
    const CIdiomaRestaurado idioma(true);
    // The language is fixed because the message looked for below is compared by its text.
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
    CAgendaModem agenda;
    agenda.Poner(0, "Casa", "911111111");
    agenda.Poner(1, "Club", "922222222");
    ASSERT_TRUE(agenda.Grabar("agenda.agd"));
    KLBWinSerieModem modem(true, {"Modem interno de 56K"}, &m_Sesion);
    ASSERT_EQ(modem.Init(&m_Raiz, nullptr, 0), 1);
    modem.Show();
    GFXProcesarMensajes();
    Click(modem.BotonContacto(1));
    ASSERT_TRUE(modem.BotonBorrar().IsEnabled());
    std::string real;
    ASSERT_TRUE(ResolverRuta("agenda.agd", real));
    // Done after the dialog has read the book and an entry is chosen: a folder of the same name
    // now stands where the save must write.
    std::filesystem::remove(real);
    std::filesystem::create_directory(real);
    // The dialog's test world has no message window to show (MensajePersonaje gives up there); the
    // line the terminal gets with it names the file and why.
    testing::internal::CaptureStderr();
    Click(modem.BotonBorrar());
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("agenda.agd"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find(GFXAnsiAUtf8(tx_gfxklbmainwnd::TEXTO_NO_GRABADO_ES_CARPETA)), std::string::npos) << terminal;
    EXPECT_TRUE(std::filesystem::is_directory(real)) << "left as it is";
    modem.Close();
}

TEST_F(DialogoSerieModem, ElCampoDelNombreSeAbreSobreLaFilaElegida)
{
    CAgendaModem agenda;
    agenda.Poner(0, "Casa", "911111111");
    agenda.Poner(1, "Club", "922222222");
    // Fills the last six entries, 26 to 31, so that the rows shown at the end of the scroll have
    // names to check.
    for (int k = 26; k < CAgendaModem::kEntradas; ++k)
        agenda.Poner(k, ("Fila " + std::to_string(k)).c_str(), std::to_string(900000000 + k).c_str());
    ASSERT_TRUE(agenda.Grabar("agenda.agd"));

    KLBWinSerieModem modem(true, {"Modem interno de 56K"}, &m_Sesion);
    ASSERT_EQ(modem.Init(&m_Raiz, nullptr, 0), 1);
    modem.Show();
    GFXProcesarMensajes();
    CGFXEditControl& nombre = modem.CampoNombre();
    EXPECT_FALSE(nombre.IsVisible()) << "no field before a row is chosen";

    // A click near the row's edge, where its name field leaves it uncovered.
    const auto borde = [&](int fila) {
        // Clicks at (1, 1) in the row and not through Click, which fails on a row covered by the
        // name field.
        GFXPostClick(&modem.BotonContacto(fila), CPunto(1, 1));
        GFXProcesarMensajes();
    };
    const auto fila = [&](int i) { Click(modem.BotonContacto(i)); };
    const auto bajar = [&](int veces) {
        for (int i = 0; i < veces; ++i)
            Click(modem.BotonAbajo());
    };
    // Each step starts from the state the one before left. From the top, two clicks down hide
    // entry 1 and one click up brings it back as row 0. Forty more stop at the end, where the six
    // rows show entries 26 to 31, so row 5 is entry 31. A null text is not checked.
    const struct {
        const char* paso;
        std::function<void()> hacer;
        int contacto;     // -1: none chosen
        int filaCampo;    // the row the name field covers; -1: not shown
        const char* texto;
        const char* numero;
    } pasos[] = {
        {"choose row 1", [&] { fila(1); }, 1, 1, "Club", "922222222"},
        {"choose row 0", [&] { fila(0); }, 0, 0, "Casa", "911111111"},
        {"Return releases", [&] { GFXPostKey(GFX_TECLA_ENTER, 13); GFXProcesarMensajes(); }, -1, -1, nullptr,
         "911111111"},
        {"an empty entry", [&] { fila(2); }, 2, 2, "", ""},
        {"the chosen row again", [&] { borde(2); }, -1, -1, nullptr, ""},
        {"choose row 1 again", [&] { fila(1); }, 1, 1, "Club", "922222222"},
        {"scrolled out of view", [&] { bajar(2); }, 1, -1, nullptr, "922222222"},
        {"back in view", [&] { Click(modem.BotonArriba()); }, 1, 0, nullptr, "922222222"},
        {"scrolled past the end", [&] { bajar(40); }, 1, -1, nullptr, "922222222"},
        {"the last row is the last entry", [&] { fila(5); }, 31, 5, "Fila 31", "900000031"},
        {"the first row shown", [&] { fila(0); }, 26, 0, "Fila 26", "900000026"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.paso);
        p.hacer();
        EXPECT_EQ(modem.Contacto(), p.contacto);
        EXPECT_EQ(modem.BotonBorrar().IsEnabled(), p.contacto >= 0);
        EXPECT_STREQ(modem.CampoNumero().GetText(), p.numero);
        ASSERT_EQ(nombre.IsVisible(), p.filaCampo >= 0);
        if (p.filaCampo < 0)
            continue;
        const CRectangulo r = modem.BotonContacto(p.filaCampo).GetRect();
        const CRectangulo c = nombre.GetRect();
        EXPECT_TRUE(c.left >= r.left && c.right <= r.right && c.top >= r.top && c.bottom <= r.bottom &&
                    c.Width() > r.Width() / 2)
            << "the field lies over its row";
        // The click is refused because the field lies over the point where it would land, which
        // also proves that the field is on top.
        EXPECT_FALSE(GFXPostClickControl(&modem.BotonContacto(p.filaCampo))) << "the field covers the row";
        if (p.texto) {
            EXPECT_STREQ(nombre.GetText(), p.texto);
        }
        EXPECT_TRUE(nombre.HasKeyboardFocus());
    }

    // Typing goes into the field, at most 32 characters; the book keeps its entry.
    GFXPostKey(GFX_TECLA_KP_FIN);
    GFXPostText(" de campo con un nombre mucho mas largo que treinta y dos");
    GFXProcesarMensajes();
    // The limit counts the text already there: "Fila 26" is 7 characters, so 25 typed ones fit and
    // the field ends in "nombre m".
    EXPECT_EQ(std::string(nombre.GetText()), std::string("Fila 26 de campo con un nombre mucho").substr(0, 32));
    // The field holds its own copy of the name: typing alone does not change the entry in the
    // book.
    EXPECT_STREQ(modem.Agenda().Entrada(26).m_szNombre, "Fila 26");
    modem.Close();
}
