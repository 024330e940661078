// The sound device manager in the program: the music chosen for each screen, nothing queued
// without a sound bank, and sound.ini read into it and written from it by the main window.
#include "app_entorno.h"
#include "core/opciones.h"
#include "simulator/sound/gestorsonido.h"
#include "tq4/banco_prueba.h"

namespace {

TEST(GestorSonido, MusicaDeCadaPantalla)
{
    struct Caso {
        int pantalla, fondo, siguiente;
    };
    const Caso casos[] = {{969, 48, -1},  {970, 52, -1}, {971, 52, -1}, {975, 52, -1},   {976, 48, -1},
                          {984, 52, -1},  {985, 48, -1}, {995, 53, -1}, {20030, 49, 51}, {900, 48, -1},
                          {0, 48, -1}};
    CGestorSonido sonido;
    EXPECT_EQ(sonido.GetFondo(), CGestorSonido::kNinguno);
    for (const Caso& c : casos) {
        sonido.MusicaPantalla(c.pantalla);
        EXPECT_EQ(sonido.GetFondo(), c.fondo) << c.pantalla;
        EXPECT_EQ(sonido.GetFondoSiguiente(), c.siguiente) << c.pantalla;
    }
}

class SonidoVentana : public PruebaApp {};

TEST_F(SonidoVentana, SinBancoNoSuenaNada)
{
    // No sound data file in the game folder: the library does not start.
    CGestorSonido sonido;
    EXPECT_EQ(sonido.ObtenerDispositivoMidi(), -1) << "the library's default MIDI device";
    EXPECT_TRUE(sonido.DispositivosCambiados()) << "a first start always opens the devices";
    EXPECT_FALSE(sonido.Iniciar(nullptr, -1, -1));
    EXPECT_FALSE(sonido.Iniciado());
    EXPECT_FALSE(sonido.EstaActivo());
    for (int id : {25, 26, 74, 72})
        EXPECT_FALSE(sonido.EncolarEvento(id)) << id;
    EXPECT_EQ(sonido.GetNumEncolados(), 0);
    // Volume setters do nothing and getters give 100; the quality is kept in 1..3.
    sonido.PonerVolumen3(10);
    sonido.PonerVolumen4(-3);
    sonido.PonerVolumen5(77);
    sonido.PonerCalidad(0);
    EXPECT_EQ(sonido.ObtenerVolumen3(), 100);
    EXPECT_EQ(sonido.ObtenerVolumen4(), 100);
    EXPECT_EQ(sonido.ObtenerVolumen5(), 100);
    EXPECT_EQ(sonido.ObtenerCalidad(), 1);
    EXPECT_TRUE(sonido.Terminar()) << "the library's manager was created, and is destroyed";
    EXPECT_FALSE(sonido.Terminar()) << "harmless twice";
    EXPECT_EQ(sonido.ObtenerVolumenGlobal(), 100);
}

TEST_F(SonidoVentana, SoundIniAlArrancarYAlTerminar)
{
    ASSERT_TRUE(banco_prueba::Escritor().Escribir(Real("SFX.dat").c_str()));
    std::ofstream(Real("sound.ini"), std::ios::binary) << "GLOBAL: OFF\r\nVOLUMEN GLOBAL: 40\r\nMUSICA: ON\r\n"
                                                           "VOLUMEN MUSICA: 30\r\nSONIDO: 1\r\nVOLUMEN SONIDO: 20\r\n"
                                                           "DISPOSITIVO DE MIDI: 0\r\nDISPOSITIVO DE SONIDO: 0\r\n";
    // A whole manager.ini (one cut short would be kept aside as damaged, its defaults in force).
    std::ofstream(Real("manager.ini"), std::ios::binary)
        << "TRANSICIONES: ON\r\nPANTALLA COMPLETA: OFF\r\nPOSICION PANTALLA: 0, 0\r\nNETMANAGER: DPLAY\r\n"
           "NETSIM: DPLAY\r\nIPSERVER: 127.0.0.1\r\nNPORTSERVER: 3600\r\n";
    CGFXKlbMainWnd& v = Ventana();
    CContextoJuego::m_pOpciones->m_nVolumenVoz = 65;
    v.Arrancar();
    CGestorSonido* s = v.ObtenerSonido();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(CGFXKlbMainWnd::ObtenerSonidoJuego(), s);
    EXPECT_TRUE(s->Iniciado());
    EXPECT_FALSE(s->ObtenerSonidoActivo());
    EXPECT_EQ(s->ObtenerVolumenGlobal(), 40);
    EXPECT_TRUE(s->ObtenerFondoActivo());
    EXPECT_EQ(s->ObtenerVolumen4(), 30);
    EXPECT_EQ(s->ObtenerCalidad(), 2);
    EXPECT_EQ(s->ObtenerVolumen5(), 20);
    EXPECT_EQ(s->ObtenerVolumen3(), 65) << "the speech volume comes from the options";
    EXPECT_TRUE(s->ObtenerTransiciones()) << "and the transitions from manager.ini";

    s->PonerVolumen3(12);
    v.Finalizar();
    const std::string sonido = Contenido("sound.ini");
    // The music is written ON only with the master switch on too.
    EXPECT_EQ(sonido, "GLOBAL: OFF\r\nVOLUMEN GLOBAL: 40\r\nMUSICA: OFF\r\nVOLUMEN MUSICA: 30\r\nSONIDO: 1\r\n"
                      "VOLUMEN SONIDO: 20\r\nDISPOSITIVO DE MIDI: 0\r\nDISPOSITIVO DE SONIDO: 0\r\n");
    EXPECT_NE(Contenido("ruv.ini").find("VOLUMEN MENSAJES: 12\r\n"), std::string::npos)
        << "ruv.ini takes the speech volume of the sound manager";
    EXPECT_EQ(v.ObtenerSonido(), nullptr);
    EXPECT_EQ(v.GetOpcionesPartido(), nullptr);
    EXPECT_FALSE(v.IsCreated()) << "the main window is closed at the end";
}

TEST_F(SonidoVentana, ManagerIniAlArrancarYAlTerminar)
{
    std::ofstream(Real("manager.ini"), std::ios::binary)
        << "TRANSICIONES: ON\r\nPANTALLA COMPLETA: OFF\r\nPOSICION PANTALLA: 10, 20\r\nNETMANAGER: SOCKETS\r\n"
           "NETSIM: DPLAY\r\n"
           "IPSERVER: juego.example.org\r\nNPORTSERVER: 4000\r\n";
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    EXPECT_EQ(v.m_nPosX, 10u);
    EXPECT_EQ(v.m_nPosY, 20u);
    EXPECT_EQ(v.m_nRedManager, 1u);
    EXPECT_EQ(v.m_nRedSimulador, 0u);
    EXPECT_STREQ(v.m_szServidor, "juego.example.org");
    EXPECT_EQ(v.m_nPuertoServidor, 4000);

    // What the window holds at the end is what the file keeps.
    v.m_nPosX = 30;
    v.m_nRedManager = 0;
    v.m_nRedSimulador = 1;
    v.Finalizar();
    const std::string manager = Contenido("manager.ini");
    for (const char* linea : {"TRANSICIONES: ON\r\n", "POSICION PANTALLA: 30, 20\r\n", "NETMANAGER: DPLAY\r\n",
                              "NETSIM: SOCKETS\r\n", "IPSERVER: juego.example.org\r\n", "NPORTSERVER: 4000\r\n"})
        EXPECT_NE(manager.find(linea), std::string::npos) << linea << " in " << manager;
}

TEST_F(SonidoVentana, CadaPantallaPoneSuMusica)
{
    // The screens reach the sound manager of the program's main window.
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    PantallasPrueba<995, 927>();
    delete CrearPantalla(&v, 995, nullptr, 0);
    EXPECT_EQ(v.ObtenerSonido()->GetFondo(), 53);
    delete CrearPantalla(&v, 927, nullptr, 0);
    EXPECT_EQ(v.ObtenerSonido()->GetFondo(), 48);
    v.Finalizar();
}

}  // namespace
