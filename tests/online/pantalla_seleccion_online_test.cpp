// The online game selection screen: the directory's list arriving in parts, the rows, scrolling,
// choosing and deselecting a game, "Refrescar", and the options fetched from a game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comun/carpeta_juego_mientras.h"
#include "core/contexto.h"
#include "online/client/entrada.h"
#include "online/partida.h"
#include "online/red/registrored.h"
#include "online/screens/pantallaseleccion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/win/rutas.h"
#include "red_ayuda.h"
#include "texts/tablas.h"
#include "texts/tx_ventanasonline.h"

namespace {

using namespace pruebared;

std::vector<std::string> g_aAvisosSeleccion;
int g_nEsperaUltimoAviso = -1;  // the closing time of the last message (0: its button)

// A directory written by hand: it accepts one link and sends the game list entries the test gives.
class SeleccionOnline : public ::testing::Test {
protected:
    CRelojPrueba m_Reloj;
    SOCKETW m_hEscucha = kSocketInvalido;
    std::unique_ptr<CSocketTCP> m_pEnlace;  // its end of the LOGIN window's link, over TLS
    uint16_t m_nPuerto = 0;
    CGFXDialog m_Raiz;
    std::unique_ptr<CPantallaSeleccionOnline> m_pPantalla;
    std::unique_ptr<CPartidaOnline> m_pServidor;
    char m_szDireccion[256] = {};
    uint8_t m_aGuid[16] = {};
    int m_nPuertoElegido = 0;

    // A game server on a free loopback port with options `o` (five ports tried); its port in
    // `puerto`.
    bool ArrancarServidor(const COpcionesServidor& o, uint16_t& puerto)
    {
        for (int i = 0; i < 5; ++i) {
            puerto = PuertoLibreTCP();
            m_pServidor = std::make_unique<CPartidaOnline>();
            m_pServidor->PonerReloj(m_Reloj.Reloj());
            if (m_pServidor->IniciarServidor("127.0.0.1", puerto, o))
                return true;
        }
        return false;
    }

    void SetUp() override
    {
        GFXIniciarPruebas();
        PonerRegistroRed([](const char*) {});
        CrearContextoJuego();
        g_aAvisosSeleccion.clear();
        CPantallaSeleccionOnline::s_pfnAviso = [](const char* t, int ms) {
            g_aAvisosSeleccion.push_back(t);
            g_nEsperaUltimoAviso = ms;
        };
        ASSERT_NO_FATAL_FAILURE(EscucharEnPuertoLibre(m_hEscucha, m_nPuerto));
        m_Reloj.m_fnAlDormir = [this] { Ronda(); };
        PonerRelojVentanasOnline(m_Reloj.Reloj());
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0));
        m_pPantalla = std::make_unique<CPantallaSeleccionOnline>();
        ASSERT_TRUE(m_pPantalla->CrearPantalla(&m_Raiz));
        m_pPantalla->PonerLugares(m_szDireccion, m_aGuid, &m_nPuertoElegido);
        ASSERT_TRUE(m_pPantalla->Login().Conectar("127.0.0.1", m_nPuerto));
        ASSERT_NE(m_pEnlace, nullptr);
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        m_Raiz.Close();
        ClienteDirectorio().Cerrar();
        m_Reloj.m_fnAlDormir = nullptr;
        m_pServidor.reset();
        PonerRelojVentanasOnline(CRelojRed());
        if (m_pEnlace)
            m_pEnlace->Cerrar();
        SocketCerrarAbortivo(m_hEscucha);
        CPantallaSeleccionOnline::s_pfnAviso = nullptr;
        DestruirContextoJuego();
        PonerRegistroRed(nullptr);
        GFXIniciarPruebas();
    }
    void Ronda()
    {
        if (!m_pEnlace) {
            uint32_t d;
            uint16_t p;
            const SOCKETW aceptado = SocketAceptar(m_hEscucha, d, p);
            if (aceptado != kSocketInvalido)
                m_pEnlace = AceptadoTLS(aceptado);
        }
        if (m_pEnlace)
            m_pEnlace->AvanzarTLS();
        if (m_pServidor)
            m_pServidor->PasoSesion();
    }
    // List entry `numero` of `total`, with games k = 5 numero ... on 127.0.0.(k + 1), port 9000 + k.
    void Entrada(uint32_t numero, uint32_t total, int juegos, uint16_t puertoJuego = 0, const uint8_t* guid = nullptr)
    {
        std::vector<SJuegoLista> lista;
        for (int j = 0; j < juegos; ++j) {
            const int k = static_cast<int>(numero) * 5 + j;
            const char* hex = "0123456789ABCDEF";
            std::string texto = std::string("00112233445566778899AABBCCDDEEF") + hex[k % 16];
            for (int b = 0; guid && b < 16; ++b) {
                texto[static_cast<size_t>(2 * b)] = hex[guid[b] >> 4];
                texto[static_cast<size_t>(2 * b + 1)] = hex[guid[b] & 15];
            }
            lista.push_back({"127.0.0." + std::to_string(k + 1),
                             puertoJuego ? puertoJuego : static_cast<uint16_t>(9000 + k), texto,
                             "Juego " + std::to_string(k)});
        }
        EnviarTodo(*m_pEnlace, EntradaListaJuegos(numero, total, lista), [] { ClienteDirectorio().Procesar(); });
    }
    // One tick of the list timer after the bytes have had time to arrive.
    void Tick()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        GFXAvanzarReloj(250);
    }
    bool TimerLista() const { return CGFXSistema::TieneTemporizador(m_pPantalla.get(), 666); }
};

TEST_F(SeleccionOnline, LaListaLlegaPorPartesLlenaLas18FilasYSeDesplaza)
{
    CPantallaSeleccionOnline& p = *m_pPantalla;
    p.PedirLista();
    ASSERT_TRUE(TimerLista());
    Entrada(0, 4, 5);
    Tick();
    EXPECT_STREQ(p.Fila(0).GetText(), "Juego 0 (127.0.0.1)");
    EXPECT_STREQ(p.Fila(4).GetText(), "Juego 4 (127.0.0.5)");
    EXPECT_STREQ(p.Fila(5).GetText(), "");
    EXPECT_EQ(g_aAvisosSeleccion, std::vector<std::string>{"Recibiendo servidores..."});
    EXPECT_TRUE(TimerLista()) << "a partial list keeps the timer";
    Entrada(1, 4, 5);
    Entrada(2, 4, 5);
    Entrada(3, 4, 5);
    Tick();
    EXPECT_FALSE(TimerLista()) << "the complete list stops it";
    EXPECT_EQ(g_aAvisosSeleccion.size(), 2u);
    for (int i = 0; i < CPantallaSeleccionOnline::kFilas; ++i)
        EXPECT_EQ(std::string(p.Fila(i).GetText()),
                  "Juego " + std::to_string(i) + " (127.0.0." + std::to_string(i + 1) + ")");
    EXPECT_EQ(p.Barra().GetRange(), 20);

    // Choose row 3 (no game server there: the fetch ends quietly), then scroll by two.
    p.OnElegirPartida(&p.Fila(3));
    EXPECT_EQ(p.Seleccionada(), 3);
    EXPECT_TRUE(p.HayAceptar());
    EXPECT_STREQ(m_szDireccion, "127.0.0.4");
    EXPECT_EQ(m_nPuertoElegido, 9003);
    EXPECT_EQ(m_aGuid[15], 0xF3);
    p.Barra().SetPos(2);
    p.OnDesplazar(&p.Barra());
    EXPECT_EQ(p.Primera(), 2);
    EXPECT_STREQ(p.Fila(0).GetText(), "Juego 2 (127.0.0.3)") << "a scrolled row keeps the game's name";
    EXPECT_STREQ(p.Fila(17).GetText(), "Juego 19 (127.0.0.20)");
    EXPECT_EQ(p.Seleccionada(), 1) << "the selection moves with its game";
    EXPECT_EQ(p.Fila(1).GetCheck(), 1);
    EXPECT_EQ(p.Fila(3).GetCheck(), 0);

    // A second click on the selected row deselects it and takes the accept button away.
    p.OnElegirPartida(&p.Fila(1));
    EXPECT_EQ(p.Seleccionada(), CPantallaSeleccionOnline::kNinguna);
    EXPECT_FALSE(p.HayAceptar());
    EXPECT_EQ(p.Fila(1).GetCheck(), 0);

    // "Refrescar": the choice goes with its options (no SEGUIR into a game no row shows as
    // chosen), and the list is asked again.
    p.OnElegirPartida(&p.Fila(0));
    ASSERT_TRUE(p.HayAceptar());
    EXPECT_STREQ(m_szDireccion, "127.0.0.3");
    p.OnRefrescar(nullptr);
    EXPECT_EQ(p.Fila(0).GetCheck(), 0);
    EXPECT_EQ(p.Seleccionada(), CPantallaSeleccionOnline::kNinguna);
    EXPECT_FALSE(p.HayAceptar());
    EXPECT_TRUE(TimerLista());
    // While the new list has not come, a click on an old row reads nothing beyond the list.
    p.OnElegirPartida(&p.Fila(5));
    EXPECT_EQ(p.Seleccionada(), CPantallaSeleccionOnline::kNinguna);
    EXPECT_FALSE(p.HayAceptar());
    Entrada(0, 1, 2);
    Tick();
    EXPECT_STREQ(p.Fila(0).GetText(), "Juego 0 (127.0.0.1)") << "the refill shows name and address again";
    EXPECT_STREQ(p.Fila(2).GetText(), "");
    EXPECT_EQ(p.Primera(), 0);
    EXPECT_FALSE(TimerLista());
    // An empty row selects nothing.
    p.OnElegirPartida(&p.Fila(10));
    EXPECT_EQ(p.Seleccionada(), CPantallaSeleccionOnline::kNinguna);
    EXPECT_FALSE(p.HayAceptar());
}

TEST_F(SeleccionOnline, LasOpcionesDelServidorLlenanLos13Campos)
{
    COpcionesServidor o;
    o.m_sNombre = "Liga";
    o.m_nMaxJugadores = 0;
    o.m_nMaxJugadoresCliente = 3;
    o.m_nTiempoPreparacion = 0;  // the server's default: what it waits is shown
    o.m_nTiempoJuego = 45;
    o.m_nDuracion = 2;
    o.m_nFormaAviso = 1;
    const uint8_t banderas[9] = {1, 0, 1, 1, 0, 0, 0, 0, 0};
    std::memcpy(o.m_aBanderas, banderas, sizeof banderas);
    uint16_t puerto = 0;
    ASSERT_TRUE(ArrancarServidor(o, puerto));
    // The listed GUID is the server's, as the directory lists it.
    uint8_t guid[16];
    ASSERT_TRUE(m_pServidor->Red()->GetGuidSesion(guid));
    CPantallaSeleccionOnline& p = *m_pPantalla;
    p.PedirLista();
    Entrada(0, 1, 1, puerto, guid);
    Tick();
    ASSERT_STREQ(p.Fila(0).GetText(), "Juego 0 (127.0.0.1)");
    p.OnElegirPartida(&p.Fila(0));
    // The last two, player statistics and coach mode, as the server plays them: off.
    const char* esperado[13] = {"Sin l\xEDmite", "3", "600", "45", "2", "MENSAJES A MOVILES", "S\xCD", "NO", "S\xCD",
                                "S\xCD", "NO", "NO", "NO"};
    for (int i = 0; i < 13; ++i)
        EXPECT_STREQ(p.Valor(i).GetText(), esperado[i]) << i;
    EXPECT_TRUE(g_aAvisosSeleccion.size() == 1u) << "only the list's message";

    // A server that stops answering: after 15 s the fields stay empty, the game stays chosen.
    p.OnElegirPartida(&p.Fila(0));  // deselect
    // Its network still runs (the join is answered) but its round does not.
    m_Reloj.m_fnAlDormir = [this] { m_pServidor->BD()->Procesar(0); };
    const uint32_t antes = m_Reloj.m_nAhora;
    p.OnElegirPartida(&p.Fila(0));
    // Named, game and server, in a message that waits for its button.
    EXPECT_EQ(g_aAvisosSeleccion.back(), "El servidor de la partida Juego 0 (127.0.0.1:" + std::to_string(puerto) +
                                             ") no ha enviado sus opciones a tiempo: puede estar ocupado. Vuelve a "
                                             "elegir la partida para intentarlo de nuevo, o elige otra.");
    EXPECT_EQ(g_nEsperaUltimoAviso, 0);
    EXPECT_GE(m_Reloj.m_nAhora - antes, CPantallaSeleccionOnline::kPlazoOpciones_ms);
    EXPECT_STREQ(p.Valor(0).GetText(), "");
    EXPECT_TRUE(p.HayAceptar());

    // The options' zeros that set no limit: the clubs a client may run, and a game with no end.
    m_Reloj.m_fnAlDormir = [this] { Ronda(); };
    p.OnElegirPartida(&p.Fila(0));  // deselect
    o.m_nMaxJugadoresCliente = 0;
    o.m_nDuracion = 0;
    m_pServidor.reset();
    ASSERT_TRUE(ArrancarServidor(o, puerto));
    ASSERT_TRUE(m_pServidor->Red()->GetGuidSesion(guid));
    p.PedirLista();
    Entrada(0, 1, 1, puerto, guid);
    Tick();
    p.OnElegirPartida(&p.Fila(0));
    EXPECT_STREQ(p.Valor(1).GetText(), "60");
    EXPECT_STREQ(p.Valor(4).GetText(), "Sin l\xEDmite");
}

// The option labels stand in one face in every language, the largest of the column's in which each
// label fits whole before the value fields.
TEST_F(SeleccionOnline, LasEtiquetasDeLasOpcionesCabenEnUnaSolaFuenteEnCadaIdioma)
{
    const int32_t idiomas[] = {textos::kIdiomaEspanol,  textos::kIdiomaArgentino, textos::kIdiomaIngles,
                               textos::kIdiomaItaliano, textos::kIdiomaFrances,   textos::kIdiomaCatalan,
                               textos::kIdiomaAleman};
    for (const int32_t idioma : idiomas) {
        textos::principal::AplicarIdiomaJuego(idioma);
        const char* fuente = FuenteEtiquetasOpciones();
        ASSERT_NE(fuente, nullptr);
        const CGFXFontInfo* info = GFXGetFontInfo(fuente);
        for (const char* etiqueta : tx_ventanasonline::TX_ETIQUETAS_OPCIONES) {
            ASSERT_NE(etiqueta, nullptr);
            EXPECT_NE(*etiqueta, '\0') << "language " << idioma;
            EXPECT_LE(info->TextWidth(etiqueta) + 1, kAnchoEtiquetaOpcion)
                << "language " << idioma << ", " << fuente << ": " << etiqueta;
        }
        // No larger face would do: one of the labels runs past the column in it.
        const auto* elegida = std::find_if(std::begin(kFuentesEtiquetasOpciones), std::end(kFuentesEtiquetasOpciones),
                                           [&](const char* f) { return std::strcmp(f, fuente) == 0; });
        ASSERT_NE(elegida, std::end(kFuentesEtiquetasOpciones)) << fuente;
        if (elegida != std::begin(kFuentesEtiquetasOpciones)) {
            const CGFXFontInfo* mayor = GFXGetFontInfo(*(elegida - 1));
            EXPECT_TRUE(std::any_of(std::begin(tx_ventanasonline::TX_ETIQUETAS_OPCIONES),
                                    std::end(tx_ventanasonline::TX_ETIQUETAS_OPCIONES), [&](const char* e) {
                                        return mayor->TextWidth(e) + 1 > kAnchoEtiquetaOpcion;
                                    }))
                << "language " << idioma << ": " << *(elegida - 1) << " would do";
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

// The screen's own buttons, LOG OUT and the list's refresh, and LOG OUT's tooltip in the status line,
// are drawn whole and legible in every language.
TEST_F(SeleccionOnline, SusBotonesSeLeenEnterosEnCadaIdioma)
{
    const int32_t idiomas[] = {textos::kIdiomaEspanol,  textos::kIdiomaArgentino, textos::kIdiomaIngles,
                               textos::kIdiomaItaliano, textos::kIdiomaFrances,   textos::kIdiomaCatalan,
                               textos::kIdiomaAleman};
    m_pPantalla.reset();
    for (const int32_t idioma : idiomas) {
        textos::principal::AplicarIdiomaJuego(idioma);
        SCOPED_TRACE("language " + std::to_string(idioma));
        CPantallaSeleccionOnline p;
        ASSERT_TRUE(p.CrearPantalla(&m_Raiz));
        p.Show();
        EXPECT_NE(*tx_ventanasonline::TX_CERRAR_SESION, '\0');
        EXPECT_NE(*tx_ventanasonline::TX_CERRAR_SESION_AYUDA, '\0');
        EXPECT_STREQ(p.BotonCerrarSesion().GetToolTipText(), tx_ventanasonline::TX_CERRAR_SESION_AYUDA);
        // The tooltip as the pointer over the button shows it, in the status line.
        p.LineaEstado().SetText(p.BotonCerrarSesion().GetToolTipText());
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "faint: ") << f.texto;
        for (const char* texto : {tx_ventanasonline::TX_CERRAR_SESION, tx_ventanasonline::TX_REFRESCAR,
                                  tx_ventanasonline::TX_CERRAR_SESION_AYUDA})
            EXPECT_TRUE(std::any_of(GFXTextosDibujados().begin(), GFXTextosDibujados().end(),
                                    [&](const GFXTextoDibujado& t) { return t.texto == texto; }))
                << texto << " is drawn";
        p.Close();
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

// The players per client the options screen shows are the clubs a client may run there: 0, no limit
// of the game's own, is the most any client runs, as is an option above it.
TEST(OpcionesServidor, LosJugadoresPorClienteSonLosClubesQueUnClientePuedeLlevar)
{
    const struct {
        uint32_t opcion, clubes;
    } casos[] = {{0, 60}, {1, 1}, {3, 3}, {59, 59}, {60, 60}, {61, 60}, {0xFFFFFFFFu, 60}};
    for (const auto& c : casos) {
        COpcionesServidor o;
        o.m_nMaxJugadoresCliente = c.opcion;
        EXPECT_EQ(o.EquiposPorCliente(), c.clubes) << c.opcion;
    }
}

// A list the directory cannot be asked for (its link gone) is said for as long as a refusal of
// the directory is, not for a second; REFRESH says it the same way.
TEST_F(SeleccionOnline, SinListaSeDiceCincoSegundos)
{
    CPantallaSeleccionOnline& p = *m_pPantalla;
    ClienteDirectorio().Cerrar();
    g_aAvisosSeleccion.clear();
    p.PedirLista();
    ASSERT_EQ(g_aAvisosSeleccion.size(), 1u);
    EXPECT_EQ(g_aAvisosSeleccion[0], "No pude obtener lista de servers");
    EXPECT_EQ(g_nEsperaUltimoAviso, static_cast<int>(CVentanaIPManager::kLecturaFallo_ms));
    g_nEsperaUltimoAviso = -1;
    p.OnRefrescar(nullptr);
    ASSERT_EQ(g_aAvisosSeleccion.size(), 2u);
    EXPECT_EQ(g_aAvisosSeleccion[1], "No pude obtener lista de servers");
    EXPECT_EQ(g_nEsperaUltimoAviso, static_cast<int>(CVentanaIPManager::kLecturaFallo_ms));
}

// A listed game whose server does not answer: one message names the game and its server and
// waits for its button (not a message that is gone before it is read); the fields stay empty.
TEST_F(SeleccionOnline, UnaPartidaCuyoServidorNoRespondeSeNombraEnUnMensajeConBoton)
{
    const uint16_t muerto = PuertoLibreTCP();
    static std::vector<int> tiempos;
    tiempos.clear();
    CPantallaSeleccionOnline::s_pfnAviso = [](const char* t, int ms) {
        g_aAvisosSeleccion.push_back(t);
        tiempos.push_back(ms);
    };
    CPantallaSeleccionOnline& p = *m_pPantalla;
    p.PedirLista();
    Entrada(0, 1, 1, muerto);
    Tick();
    ASSERT_STREQ(p.Fila(0).GetText(), "Juego 0 (127.0.0.1)");
    g_aAvisosSeleccion.clear();
    tiempos.clear();
    // While the server is waited for, the screen says so.
    bool esperaVista = false;
    m_Reloj.m_fnAlDormir = [&] {
        Ronda();
        esperaVista = esperaVista || (p.PanelEspera().IsCreated() && p.PanelEspera().GetParent() == &p &&
                                      std::string(p.PanelEspera().Texto().GetText()).find("OPCIONES") != std::string::npos);
    };
    const uint32_t antes = m_Reloj.m_nAhora;
    p.OnElegirPartida(&p.Fila(0));
    m_Reloj.m_fnAlDormir = [this] { Ronda(); };
    // Nobody listens there: the first refused try ends the join, not half a minute of retries.
    EXPECT_LT(m_Reloj.m_nAhora - antes, 2000u);
    EXPECT_TRUE(esperaVista);
    EXPECT_FALSE(p.PanelEspera().IsCreated()) << "closed once the wait is over";
    ASSERT_EQ(g_aAvisosSeleccion.size(), 1u);
    EXPECT_EQ(g_aAvisosSeleccion[0], "No se ha podido conectar con el servidor de la partida Juego 0 (127.0.0.1:" +
                                         std::to_string(muerto) +
                                         "): no responde. Comprueba que está en marcha y vuelve a intentarlo, o "
                                         "elige otra partida.");
    EXPECT_EQ(tiempos, std::vector<int>{0}) << "shown until its button";
    EXPECT_STREQ(p.Valor(0).GetText(), "");
}

// With no directory where manager.ini says, the LOGIN window ends at once and one message, on the
// message window that waits for its button, names the address and says what to check; nothing is
// shown over the LOGIN fields, and the screen answers false (back to the start menu). A file that
// names no address, or an empty one, means the game's default one, and the message names it (it read
// "(:3600)").
TEST_F(SeleccionOnline, SinDirectorioUnSoloMensajeEnSuVentanaYLaVuelta)
{
    for (const char* lineaDireccion : {"IPSERVER: 127.0.0.1\r\n", "", "IPSERVER: \r\n"}) {
        SCOPED_TRACE(*lineaDireccion ? lineaDireccion : "no IPSERVER line");
        g_aAvisosSeleccion.clear();
        const std::string carpeta = ::testing::TempDir() + "sin_directorio";
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        const uint16_t muerto = PuertoLibreTCP();
        std::ofstream(carpeta + "/manager.ini", std::ios::binary)
            << "NETMANAGER: SOCKETS\r\nNETSIM: SOCKETS\r\n" << lineaDireccion
            << "NPORTSERVER: " << muerto << "\r\n";
        // The folder is the game folder only while the screen is made: given back on leaving the
        // block, however it is left.
        std::optional<CCarpetaJuegoMientras> juego(std::in_place, carpeta);
        static std::vector<int> tiempos;
        tiempos.clear();
        CPantallaSeleccionOnline::s_pfnAviso = [](const char* t, int ms) {
            g_aAvisosSeleccion.push_back(t);
            tiempos.push_back(ms);
        };
        // The message stands over the picture of the cut link, taken away once it is answered.
        static std::vector<std::string> imagen;
        imagen.clear();
        OperacionesClienteOnline().m_pImagenConexionPerdida = [](bool poner) {
            imagen.push_back(poner ? "up" : "down");
            // The message comes while the picture stands.
            imagen.back() += " after " + std::to_string(g_aAvisosSeleccion.size());
        };
        CPantallaSeleccionOnline p;
        char direccion[256] = {};
        uint8_t guid[16] = {};
        int puerto = 0;
        CGFXGuion().Avanzar(60).Encolar();  // the LOGIN window's connection timer falls due
        EXPECT_FALSE(p.Crear(&m_Raiz, direccion, guid, &puerto, (carpeta + "/login.dat").c_str()));
        juego.reset();
        EXPECT_FALSE(p.Login().IsCreated());
        EXPECT_FALSE(p.IsCreated()) << "the empty selection screen is not left behind the message";
        EXPECT_TRUE(p.Login().MensajesMostrados().empty()) << "nothing over the LOGIN fields";
        const std::string esperado = "No se ha podido conectar con el servidor de partidas online (127.0.0.1:" +
                                     std::to_string(muerto) +
                                     "). Comprueba la conexi\xF3n a Internet y la direcci\xF3n del servidor (IPSERVER y "
                                     "NPORTSERVER en manager.ini) y vuelve a intentarlo.";
        EXPECT_EQ(g_aAvisosSeleccion, std::vector<std::string>{esperado});
        EXPECT_EQ(tiempos, std::vector<int>{0}) << "the message waits for its button";
        EXPECT_EQ(imagen, (std::vector<std::string>{"up after 0", "down after 1"}));
        OperacionesClienteOnline().m_pImagenConexionPerdida = nullptr;
        std::filesystem::remove_all(carpeta);
    }
}

}  // namespace
