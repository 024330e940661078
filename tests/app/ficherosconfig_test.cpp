// Settings files manager.ini, ruv.ini and sound.ini: localized line names, values, defaults and damaged lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ficherosconfig.h"
#include "comun/carpeta_temporal.h"
#include "comun/idioma_restaurado.h"
#include "core/opciones.h"
#include "platform/win/cadenas.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"

namespace {

class FicherosConfig : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CarpetaJuegoTemporal::SetUp());
        m_Claves = CClavesIni::DelIdioma();
        ASSERT_STREQ(m_Claves.manager[0], "TRANSICIONES") << "the tests expect the Spanish texts";
    }

    // Settings as the main window holds them before reading.
    static CAjustesManager Previos()
    {
        CAjustesManager a;
        a.bTransiciones = true;
        a.bPantallaCompleta = false;
        a.nPosX = 7;
        a.nPosY = 8;
        a.nRedManager = 1;
        a.nRedSimulador = 1;
        std::strcpy(a.szServidor, "login.example");
        a.nPuertoServidor = 3600;
        return a;
    }

    CClavesIni m_Claves;
};

TEST_F(FicherosConfig, ManagerIniValuesAndTheirRanges)
{
    CrearFichero("manager.ini",
             "TRANSICIONES: ON\r\nPANTALLA COMPLETA: OFF\r\nPOSICION PANTALLA: 10, 20\r\nNETMANAGER: sockets\r\n"
             "NETSIM: SOCKETS\r\nIPSERVER: :  juego.example.org\r\nNPORTSERVER: 4000\r\n");
    CAjustesManager a = Previos();
    a.nRedSimulador = 0;
    ASSERT_TRUE(LeerManagerIni(a, m_Claves));
    EXPECT_TRUE(a.bTransiciones);
    EXPECT_FALSE(a.bPantallaCompleta);
    EXPECT_EQ(a.nPosX, 10u);
    EXPECT_EQ(a.nPosY, 20u);
    EXPECT_EQ(a.nRedManager, 0u);    // lower case is not "SOCKETS"
    EXPECT_EQ(a.nRedSimulador, 1u);
    EXPECT_STREQ(a.szServidor, "juego.example.org");
    EXPECT_EQ(a.nPuertoServidor, 4000);

    struct {
        const char* linea;
        uint32_t x, y;
        uint16_t puerto;
    } casos[] = {
        {"POSICION PANTALLA: 2500, 20\r\n", 7, 8, 3600},   // out of range: unchanged
        {"POSICION PANTALLA: 20, 2000\r\n", 7, 8, 3600},
        {"POSICION PANTALLA: 1999, 0\r\n", 1999, 0, 3600},
        {"POSICION PANTALLA: 15\r\n", 7, 8, 3600},         // half a position
        {"POSICION PANTALLA: -1, 5\r\n", 7, 8, 3600},
        {"NPORTSERVER: abc\r\n", 7, 8, 3600},
        {"NPORTSERVER: 70000\r\n", 7, 8, 3600},
        {"NPORTSERVER: port 65535\r\n", 7, 8, 65535},
        {"NPORTSERVER: 99999999999999999999\r\n", 7, 8, 3600},
    };
    for (const auto& c : casos) {
        CrearFichero("manager.ini", c.linea);
        CAjustesManager b = Previos();
        ASSERT_TRUE(LeerManagerIni(b, m_Claves));
        EXPECT_EQ(b.nPosX, c.x) << c.linea;
        EXPECT_EQ(b.nPosY, c.y) << c.linea;
        EXPECT_EQ(b.nPuertoServidor, c.puerto) << c.linea;
    }
}

TEST_F(FicherosConfig, SwitchesReadFromTheirCapitalO)
{
    const struct {
        const char* valor;
        bool on;
    } casos[] = {{"ON", true},   {"On", true},   {"oN", false}, {"on", false}, {"OFF", false},
                 {"  xON", true}, {"", false},    {"NO", false}, {"OON", false}, {"1", false}};
    for (const auto& c : casos) {
        CrearFichero("manager.ini", std::string("TRANSICIONES:") + c.valor + "\r\n");
        CAjustesManager a = Previos();
        a.bTransiciones = !c.on;
        ASSERT_TRUE(LeerManagerIni(a, m_Claves));
        EXPECT_EQ(a.bTransiciones, c.on) << '"' << c.valor << '"';
    }
}

TEST_F(FicherosConfig, KeysMatchByTheirFirstCharactersIgnoringCase)
{
    // A shortened name, a name in lower case, an empty name (the first setting
    // no named line gives), unknown names and lines without a colon.
    CrearFichero("manager.ini",
             "pantalla: OFF\nsin dos puntos ON\r\nDESCONOCIDO: 1\r\n: ON\r\nPANTALLA COMPLETA Y MAS: ON\r\n"
             "ipserv:otro.example\r\n");
    CAjustesManager a = Previos();
    a.bTransiciones = false;
    a.bPantallaCompleta = true;
    ASSERT_TRUE(LeerManagerIni(a, m_Claves));
    EXPECT_FALSE(a.bPantallaCompleta);
    EXPECT_TRUE(a.bTransiciones);
    EXPECT_STREQ(a.szServidor, "otro.example");
    EXPECT_EQ(a.nPosX, 7u);
}

TEST_F(FicherosConfig, LongLinesAndAddressesAreCutSafely)
{
    // The part of a line beyond 255 characters is dropped, never read as a
    // line of its own.
    std::string linea = "IPSERVER: " + std::string(300, 'a') + "TRANSICIONES: ON";
    CrearFichero("manager.ini", linea + "\r\nNPORTSERVER: 5000\r\n");
    CAjustesManager a = Previos();
    a.bTransiciones = false;
    ASSERT_TRUE(LeerManagerIni(a, m_Claves));
    EXPECT_EQ(std::string(a.szServidor), std::string(63, 'a'));
    EXPECT_FALSE(a.bTransiciones);
    EXPECT_EQ(a.nPuertoServidor, 5000);

    // The address ends at the first control character.
    CrearFichero("manager.ini", std::string("IPSERVER: uno\tdos\r\n"));
    ASSERT_TRUE(LeerManagerIni(a, m_Claves));
    EXPECT_STREQ(a.szServidor, "uno");
    // A file without a final line end.
    CrearFichero("manager.ini", "NPORTSERVER: 6000");
    ASSERT_TRUE(LeerManagerIni(a, m_Claves));
    EXPECT_EQ(a.nPuertoServidor, 6000);
}

// The settings hold the online directory's one default, the stand-in directory on this machine; an
// IPSERVER line with no host in it leaves the address held as it was (it was read as an empty host,
// and the game then looked for "(:3600)").
TEST_F(FicherosConfig, AnAddressLineWithoutAHostKeepsTheAddressHeld)
{
    EXPECT_STREQ(CAjustesManager().szServidor, "127.0.0.1");
    EXPECT_EQ(CAjustesManager().nPuertoServidor, 3600);
    for (const char* linea : {"IPSERVER:\r\n", "IPSERVER: \r\n", "IPSERVER:   :\r\n", "IPSERVER: \t\r\n"}) {
        SCOPED_TRACE(linea);
        CrearFichero("manager.ini", std::string(linea) + "NPORTSERVER: 4100\r\n");
        CAjustesManager porDefecto;
        ASSERT_TRUE(LeerManagerIni(porDefecto, m_Claves));
        EXPECT_STREQ(porDefecto.szServidor, "127.0.0.1");
        CAjustesManager previos = Previos();
        ASSERT_TRUE(LeerManagerIni(previos, m_Claves));
        EXPECT_STREQ(previos.szServidor, "login.example");
        EXPECT_EQ(previos.nPuertoServidor, 4100) << "the lines after it are read";
    }
}

TEST_F(FicherosConfig, MissingFilesGiveTheirDefaults)
{
    CAjustesManager a = Previos();
    EXPECT_FALSE(LeerManagerIni(a, m_Claves));
    EXPECT_TRUE(a.bPantallaCompleta);
    EXPECT_FALSE(a.bTransiciones);
    EXPECT_EQ(a.nPosX, 7u);  // the rest as the main window set it
    EXPECT_STREQ(a.szServidor, "login.example");
    EXPECT_EQ(a.nPuertoServidor, 3600);

    for (uint64_t memoria : {16ull << 20, 32ull << 20, 33ull << 20, 8ull << 30}) {
        CAjustesRuv r;
        r.nNivelAvisos = 2;
        EXPECT_FALSE(LeerRuvIni(r, m_Claves, memoria));
        EXPECT_EQ(r.bEmpleadosAnimados, memoria > kMemoriaPequena) << memoria;
        EXPECT_EQ(r.nNivelAvisos, 2u);
    }

    CAjustesSonido s;
    s.nCalidad = 1;
    s.nVolumenSonido = 10;
    s.bMusica = false;
    s.nVolumenMusica = 20;
    s.nVolumenGlobal = 30;
    EXPECT_FALSE(LeerSonidoIni(s, m_Claves, 2, 2));
    EXPECT_EQ(s.nCalidad, 3u);
    EXPECT_EQ(s.nVolumenSonido, 60u);
    EXPECT_TRUE(s.bMusica);
    EXPECT_EQ(s.nVolumenMusica, 100u);
    EXPECT_EQ(s.nVolumenGlobal, 30u);
}

// A file of only the lines whose names are the same in every language (as tools/partida_local.sh
// writes one into a fresh game folder for the online walks) is whole; with one of them missing it is
// not, and the start-up sets it aside as damaged.
TEST_F(FicherosConfig, TheLanguageFreeLinesAloneMakeAWholeManagerIni)
{
    struct Caso {
        const char* texto;
        bool entero;
    };
    const Caso casos[] = {
        {"NETMANAGER: DPLAY\r\nNETSIM: DPLAY\r\nIPSERVER: 127.0.0.1\r\nNPORTSERVER: 3700\r\n", true},
        {"NETSIM: DPLAY\r\nIPSERVER: 127.0.0.1\r\nNPORTSERVER: 3700\r\n", false},
        {"IPSERVER: 127.0.0.1\r\nNPORTSERVER: 3700\r\n", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        CrearFichero("manager.ini", c.texto);
        CAjustesManager a = Previos();
        bool entero = !c.entero;
        ASSERT_TRUE(LeerManagerIni(a, m_Claves, "manager.ini", &entero));
        EXPECT_EQ(entero, c.entero);
        EXPECT_STREQ(a.szServidor, "127.0.0.1");
        EXPECT_EQ(a.nPuertoServidor, 3700);
    }
}

TEST_F(FicherosConfig, RuvIniRanges)
{
    const struct {
        const char* contenido;
        uint32_t nivel, volumen;
        bool hablados, animados;
    } casos[] = {
        {"NIVEL RUV: 5\r\nVOLUMEN MENSAJES: 101\r\n", 2, 40, false, true},
        {"NIVEL RUV: 4\r\nVOLUMEN MENSAJES: 100\r\n", 4, 100, false, true},
        {"NIVEL RUV: 0\r\nVOLUMEN MENSAJES: 0\r\nMENSAJES HABLADOS: ON\r\nEMPLEADOS ANIMADOS: OFF\r\n", 0, 0, true, false},
        {"NIVEL RUV:\r\nVOLUMEN MENSAJES: -3\r\n", 2, 40, false, true},
    };
    for (const auto& c : casos) {
        CrearFichero("ruv.ini", c.contenido);
        CAjustesRuv r;
        r.nNivelAvisos = 2;
        r.nVolumenMensajes = 40;
        ASSERT_TRUE(LeerRuvIni(r, m_Claves, 0));
        EXPECT_EQ(r.nNivelAvisos, c.nivel) << c.contenido;
        EXPECT_EQ(r.nVolumenMensajes, c.volumen) << c.contenido;
        EXPECT_EQ(r.bMensajesHablados, c.hablados) << c.contenido;
        EXPECT_EQ(r.bEmpleadosAnimados, c.animados) << c.contenido;
    }
}

TEST_F(FicherosConfig, SoundIniQualityAndDevices)
{
    const struct {
        const char* contenido;
        uint32_t calidad, midi, dispositivo;
        bool cambiados;
    } casos[] = {
        {"SONIDO: 0\r\n", 1, 0, 0, false},
        {"SONIDO: 1\r\n", 2, 0, 0, false},
        {"SONIDO: 2\r\n", 3, 0, 0, false},
        {"SONIDO: 9\r\n", 3, 0, 0, false},
        {"DISPOSITIVO DE MIDI: 1\r\nDISPOSITIVO DE SONIDO: 2\r\n", 2, 1, 2, true},
        {"DISPOSITIVO DE MIDI: 2\r\nDISPOSITIVO DE SONIDO: 3\r\n", 2, 0, 0, false},  // beyond the devices
        {"DISPOSITIVO DE MIDI: 0\r\n", 2, 0, 0, false},
    };
    for (const auto& c : casos) {
        CrearFichero("sound.ini", c.contenido);
        CAjustesSonido s;
        s.nCalidad = 2;
        ASSERT_TRUE(LeerSonidoIni(s, m_Claves, 3, 2));
        EXPECT_EQ(s.nCalidad, c.calidad) << c.contenido;
        EXPECT_EQ(s.nDispositivoMidi, c.midi) << c.contenido;
        EXPECT_EQ(s.nDispositivoSonido, c.dispositivo) << c.contenido;
        EXPECT_EQ(s.bDispositivosCambiados, c.cambiados) << c.contenido;
    }
    // "SONIDO" is the start of "SONIDO" and of nothing before it; "VOLUMEN"
    // alone is the start of "VOLUMEN GLOBAL", the first key it fits.
    CrearFichero("sound.ini", "VOLUMEN: 55\r\nGLOBAL: OFF\r\nMUSICA: ON\r\nVOLUMEN MUSICA: 70\r\nVOLUMEN SONIDO: 80\r\n");
    CAjustesSonido s;
    ASSERT_TRUE(LeerSonidoIni(s, m_Claves, 1, 1));
    EXPECT_EQ(s.nVolumenGlobal, 55u);
    EXPECT_FALSE(s.bSonidoActivo);
    EXPECT_TRUE(s.bMusica);
    EXPECT_EQ(s.nVolumenMusica, 70u);
    EXPECT_EQ(s.nVolumenSonido, 80u);
}

TEST_F(FicherosConfig, WrittenFilesHaveTheirLinesInOrder)
{
    CAjustesManager a = Previos();
    a.nPosX = 10;
    a.nPosY = 20;
    a.nRedManager = 0;
    ASSERT_TRUE(GrabarManagerIni(a, m_Claves));
    EXPECT_EQ(Leer("manager.ini"),
              "TRANSICIONES: ON\r\nPANTALLA COMPLETA: OFF\r\nPOSICION PANTALLA: 10, 20\r\nNETMANAGER: DPLAY\r\n"
              "NETSIM: SOCKETS\r\nIPSERVER: login.example\r\nNPORTSERVER: 3600\r\n");

    CAjustesRuv r;
    r.nNivelAvisos = 1;
    r.bMensajesHablados = true;
    r.nVolumenMensajes = 75;
    r.bEmpleadosAnimados = false;
    ASSERT_TRUE(GrabarRuvIni(r, m_Claves));
    EXPECT_EQ(Leer("ruv.ini"),
              "NIVEL RUV: 1\r\nMENSAJES HABLADOS: ON\r\nVOLUMEN MENSAJES: 75\r\nEMPLEADOS ANIMADOS: OFF\r\n");

    CAjustesSonido s;
    s.bSonidoActivo = false;  // music is written on only with the master switch on
    s.nVolumenGlobal = 90;
    s.nCalidad = 2;
    s.nDispositivoMidi = 1;
    ASSERT_TRUE(GrabarSonidoIni(s, m_Claves));
    EXPECT_EQ(Leer("sound.ini"),
              "GLOBAL: OFF\r\nVOLUMEN GLOBAL: 90\r\nMUSICA: OFF\r\nVOLUMEN MUSICA: 100\r\nSONIDO: 1\r\n"
              "VOLUMEN SONIDO: 60\r\nDISPOSITIVO DE MIDI: 1\r\nDISPOSITIVO DE SONIDO: 0\r\n");

    // Read back, each file gives what was written.
    CAjustesManager a2;
    ASSERT_TRUE(LeerManagerIni(a2, m_Claves));
    EXPECT_EQ(a2.bTransiciones, a.bTransiciones);
    EXPECT_EQ(a2.bPantallaCompleta, a.bPantallaCompleta);
    EXPECT_EQ(a2.nPosX, 10u);
    EXPECT_EQ(a2.nRedSimulador, 1u);
    EXPECT_STREQ(a2.szServidor, "login.example");
    CAjustesRuv r2;
    ASSERT_TRUE(LeerRuvIni(r2, m_Claves, 0));
    EXPECT_EQ(r2.nNivelAvisos, 1u);
    EXPECT_TRUE(r2.bMensajesHablados);
    EXPECT_EQ(r2.nVolumenMensajes, 75u);
    EXPECT_FALSE(r2.bEmpleadosAnimados);
    CAjustesSonido s2;
    ASSERT_TRUE(LeerSonidoIni(s2, m_Claves, 1, 2));
    EXPECT_EQ(s2.nCalidad, 2u);
    EXPECT_EQ(s2.nDispositivoMidi, 1u);
    EXPECT_FALSE(s2.bMusica);
}

TEST_F(FicherosConfig, RewritingManagerIniKeepsTheOnlineLinesOnly)
{
    CrearFichero("manager.ini", "TRANSICIONES: OFF\r\nNETCHECK: clave-de-prueba\r\nOTRA: 1\r\nnetauth : 77\r\n"
                            "NETCHECKX: no\r\nNPORTSERVER: 1\r\n");
    CAjustesManager a = Previos();
    a.nPosX = 10;
    a.nPosY = 20;
    a.nRedManager = 0;
    ASSERT_TRUE(GrabarManagerIni(a, m_Claves));
    const std::string fijas =
        "TRANSICIONES: ON\r\nPANTALLA COMPLETA: OFF\r\nPOSICION PANTALLA: 10, 20\r\nNETMANAGER: DPLAY\r\n"
        "NETSIM: SOCKETS\r\nIPSERVER: login.example\r\nNPORTSERVER: 3600\r\n";
    EXPECT_EQ(Leer("manager.ini"), fijas + "NETCHECK: clave-de-prueba\r\nnetauth : 77\r\n");
    // Written again, the kept lines are there once.
    ASSERT_TRUE(GrabarManagerIni(a, m_Claves));
    EXPECT_EQ(Leer("manager.ini"), fijas + "NETCHECK: clave-de-prueba\r\nnetauth : 77\r\n");
}

// The files are written in the language in force and read whole, every setting taken, under each
// of the seven languages.
TEST_F(FicherosConfig, AFileWrittenInOneLanguageReadsWholeInEveryOther)
{
    CAjustesManager m = Previos();
    m.nPosX = 100;
    m.nPosY = 200;
    CAjustesRuv r;
    r.nNivelAvisos = 1;
    r.bMensajesHablados = true;
    r.nVolumenMensajes = 30;
    r.bEmpleadosAnimados = false;
    CAjustesSonido s;
    s.bSonidoActivo = true;
    s.nVolumenGlobal = 70;
    s.bMusica = false;
    s.nVolumenMusica = 20;
    s.nCalidad = 2;
    s.nVolumenSonido = 10;
    s.nDispositivoMidi = 1;
    s.nDispositivoSonido = 1;
    const CIdiomaRestaurado restaurado(true);
    for (int32_t escrito = textos::kIdiomaEspanol; escrito <= textos::kIdiomaAleman; ++escrito) {
        textos::principal::AplicarIdioma(escrito);
        const CClavesIni deEscritura = CClavesIni::DelIdioma();
        ASSERT_TRUE(GrabarManagerIni(m, deEscritura));
        ASSERT_TRUE(GrabarRuvIni(r, deEscritura));
        ASSERT_TRUE(GrabarSonidoIni(s, deEscritura));
        const std::string ruv = Leer("ruv.ini");
        EXPECT_EQ(ruv.find("\r\n:"), std::string::npos) << "every line has a name: " << ruv;
        EXPECT_NE(ruv.rfind(deEscritura.ruv[0], 0), std::string::npos) << "written in the language in force";
        for (int32_t leido = textos::kIdiomaEspanol; leido <= textos::kIdiomaAleman; ++leido) {
            SCOPED_TRACE("written under language " + std::to_string(escrito) + ", read under " +
                         std::to_string(leido));
            textos::principal::AplicarIdioma(leido);
            const CClavesIni deLectura = CClavesIni::DelIdioma();
            bool entero = false;
            CAjustesManager m2;
            EXPECT_TRUE(LeerManagerIni(m2, deLectura, "manager.ini", &entero));
            EXPECT_TRUE(entero);
            EXPECT_EQ(m2, m);
            CAjustesRuv r2;
            EXPECT_TRUE(LeerRuvIni(r2, deLectura, 0, "ruv.ini", &entero));
            EXPECT_TRUE(entero);
            EXPECT_EQ(r2, r);
            CAjustesSonido s2;
            s2.nDispositivoMidi = 1;
            s2.nDispositivoSonido = 1;
            EXPECT_TRUE(LeerSonidoIni(s2, deLectura, 2, 2, "sound.ini", &entero));
            EXPECT_TRUE(entero);
            EXPECT_EQ(s2, s);
        }
    }
}

// The files as a text editor saves them again: in UTF-8 (the German names' letters in two bytes
// each), with or without UTF-8's mark at the start, or the mark before the game's own bytes. Each
// reads whole, with its settings, under its own language.
TEST_F(FicherosConfig, AFileSavedAgainInUtf8ReadsWhole)
{
    CAjustesManager m = Previos();
    m.bTransiciones = false;
    m.nPosX = 30;
    CAjustesSonido s;
    s.nVolumenMusica = 20;
    const struct {
        const char* caso;
        std::string (*Pasar)(const std::string&);
    } kCodificaciones[] = {
        {"UTF-8", [](const std::string& b) { return AnsiAUtf8(b.c_str()); }},
        {"UTF-8 with its mark", [](const std::string& b) { return "\xEF\xBB\xBF" + AnsiAUtf8(b.c_str()); }},
        {"the mark before Windows-1252", [](const std::string& b) { return "\xEF\xBB\xBF" + b; }},
    };
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaAleman}) {
        textos::principal::AplicarIdioma(idioma);
        const CClavesIni claves = CClavesIni::DelIdioma();
        ASSERT_TRUE(GrabarManagerIni(m, claves));
        ASSERT_TRUE(GrabarSonidoIni(s, claves));
        const std::string manager = Leer("manager.ini"), sonido = Leer("sound.ini");
        if (idioma == textos::kIdiomaAleman)
            ASSERT_NE(AnsiAUtf8(manager.c_str()), manager) << "the German names have accented letters";
        for (const auto& c : kCodificaciones) {
            SCOPED_TRACE(std::string(c.caso) + ", language " + std::to_string(idioma));
            std::ofstream(m_sRaiz + "/manager.ini", std::ios::binary | std::ios::trunc) << c.Pasar(manager);
            std::ofstream(m_sRaiz + "/sound.ini", std::ios::binary | std::ios::trunc) << c.Pasar(sonido);
            bool entero = false;
            CAjustesManager m2;
            EXPECT_TRUE(LeerManagerIni(m2, claves, "manager.ini", &entero));
            EXPECT_TRUE(entero);
            EXPECT_EQ(m2, m);
            CAjustesSonido s2;
            EXPECT_TRUE(LeerSonidoIni(s2, claves, 1, 1, "sound.ini", &entero));
            EXPECT_TRUE(entero);
            EXPECT_EQ(s2, s);
        }
    }
}

// Files written where the language had no text for some names: the lines without a name take,
// in order, the settings that no named line gives.
TEST_F(FicherosConfig, LinesWithoutANameTakeTheSettingsNoNamedLineGives)
{
    // sound.ini under the Catalan texts (no names for the master switch and volume and the two
    // devices) and under the French ones (no names at all); ruv.ini and manager.ini under French.
    CrearFichero("sound.ini", ": OFF\r\n: 80\r\nMUSICA: OFF\r\nVOLUM MUSICA: 30\r\nSO: 0\r\nVOLUM SO: 40\r\n: 1\r\n: 1\r\n");
    CAjustesSonido s;
    bool entero = false;
    ASSERT_TRUE(LeerSonidoIni(s, m_Claves, 2, 2, "sound.ini", &entero));
    EXPECT_TRUE(entero);
    EXPECT_FALSE(s.bSonidoActivo);
    EXPECT_EQ(s.nVolumenGlobal, 80u);
    EXPECT_FALSE(s.bMusica);
    EXPECT_EQ(s.nVolumenMusica, 30u);
    EXPECT_EQ(s.nCalidad, 1u);
    EXPECT_EQ(s.nVolumenSonido, 40u);
    EXPECT_EQ(s.nDispositivoMidi, 1u);
    EXPECT_EQ(s.nDispositivoSonido, 1u);

    CrearFichero("ruv.ini", ": 2\r\n: ON\r\n: 35\r\n: OFF\r\n");
    CAjustesRuv r;
    ASSERT_TRUE(LeerRuvIni(r, m_Claves, 0, "ruv.ini", &entero));
    EXPECT_TRUE(entero);
    EXPECT_EQ(r.nNivelAvisos, 2u);
    EXPECT_TRUE(r.bMensajesHablados);
    EXPECT_EQ(r.nVolumenMensajes, 35u);
    EXPECT_FALSE(r.bEmpleadosAnimados);

    CrearFichero("manager.ini", ": ON\r\n: OFF\r\n: 12, 34\r\nNETMANAGER: SOCKETS\r\nNETSIM: DPLAY\r\nIPSERVER: x.example\r\n"
                            "NPORTSERVER: 4000\r\n");
    CAjustesManager a = Previos();
    ASSERT_TRUE(LeerManagerIni(a, m_Claves, "manager.ini", &entero));
    EXPECT_TRUE(entero);
    EXPECT_TRUE(a.bTransiciones);
    EXPECT_FALSE(a.bPantallaCompleta);
    EXPECT_EQ(a.nPosX, 12u);
    EXPECT_EQ(a.nPosY, 34u);
    EXPECT_EQ(a.nRedManager, 1u);
    EXPECT_EQ(a.nRedSimulador, 0u);

    // A nameless line beyond the settings left over is passed over.
    CrearFichero("ruv.ini", "NIVEL RUV: 1\r\n: ON\r\n: 35\r\n: OFF\r\n: 99\r\n");
    CAjustesRuv r2;
    ASSERT_TRUE(LeerRuvIni(r2, m_Claves, 0, "ruv.ini", &entero));
    EXPECT_EQ(r2.nNivelAvisos, 1u);
    EXPECT_TRUE(r2.bMensajesHablados);
    EXPECT_EQ(r2.nVolumenMensajes, 35u);
    EXPECT_FALSE(r2.bEmpleadosAnimados);
}

TEST_F(FicherosConfig, AFileThatIsNoSettingsFileIsPassedOverAsMissing)
{
    // Control characters (a picture, a cut download) or no "name: value" line at all: nothing of
    // the file is taken, not even a line that would match a shortened name, and the defaults of a
    // missing file hold.
    const std::string basura[] = {std::string("\x89PNG\r\n\x1a\n: ON\r\nPANTALLA: OFF\r\n"),
                                  std::string("\0\0\0\0: ON", 8), "hola\r\nmundo\r\n", ""};
    for (const std::string& b : basura) {
        SCOPED_TRACE(b.size());
        CrearFichero("manager.ini", b);
        CAjustesManager a = Previos();
        EXPECT_FALSE(LeerManagerIni(a, m_Claves));
        EXPECT_FALSE(a.bTransiciones);
        EXPECT_TRUE(a.bPantallaCompleta);
        CrearFichero("ruv.ini", b);
        CAjustesRuv r;
        r.nNivelAvisos = 2;
        EXPECT_FALSE(LeerRuvIni(r, m_Claves, 8ull << 30));
        EXPECT_EQ(r.nNivelAvisos, 2u);
    }
    // A file of "name: value" lines with a stray line among them is read.
    CrearFichero("manager.ini", "suelta\r\nPANTALLA: OFF\r\n");
    CAjustesManager a = Previos();
    EXPECT_TRUE(LeerManagerIni(a, m_Claves));
    EXPECT_FALSE(a.bPantallaCompleta);
}

TEST_F(FicherosConfig, AFileThatCannotBeWrittenIsSkipped)
{
    CAjustesRuv r;
    EXPECT_FALSE(GrabarRuvIni(r, m_Claves, "carpeta_sin_crear\\ruv.ini"));
    EXPECT_FALSE(std::filesystem::exists(m_sRaiz + "/carpeta_sin_crear"));
    // A folder in the file's place is not replaced.
    std::filesystem::create_directory(m_sRaiz + "/sound.ini");
    EXPECT_FALSE(GrabarSonidoIni(CAjustesSonido(), m_Claves));
    EXPECT_TRUE(std::filesystem::is_directory(m_sRaiz + "/sound.ini"));
}

TEST_F(FicherosConfig, RuvSettingsGoToAndFromTheOptions)
{
    COpciones opciones;
    CAjustesRuv r = CAjustesRuv::DeOpciones(opciones);
    EXPECT_EQ(r.nNivelAvisos, 4u);
    EXPECT_EQ(r.nVolumenMensajes, 50u);
    EXPECT_FALSE(r.bMensajesHablados);
    EXPECT_TRUE(r.bEmpleadosAnimados);
    r.nNivelAvisos = 1;
    r.nVolumenMensajes = 90;
    r.bMensajesHablados = true;
    r.bEmpleadosAnimados = false;
    r.AplicarA(opciones);
    EXPECT_EQ(opciones.m_nNivelAvisos, 1u);
    EXPECT_EQ(opciones.m_nVolumenVoz, 90);
    EXPECT_EQ(opciones.GetOpcion(OPCION_MENSAJES_HABLADOS), 1);
    EXPECT_EQ(opciones.GetOpcion(OPCION_EMPLEADOS_ANIMADOS), 0);
}

// What the general options wrote comes back at the next start (the coach mode unticked stays so);
// a file of another length or with a byte other than 0 or 1 changes nothing.
TEST_F(FicherosConfig, MainOptSeLeeAlArrancar)
{
    COpciones sinEntrenador;
    sinEntrenador.SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    sinEntrenador.SetOpcion(OPCION_FILIAL, 1);
    ASSERT_TRUE(sinEntrenador.GrabarMainOpt());
    COpciones leidas;
    ASSERT_EQ(leidas.GetOpcion(OPCION_MODO_ENTRENADOR), 1);  // the default
    EXPECT_TRUE(LeerMainOpt(leidas));
    for (int n = COpciones::kPrimeraGlobal; n < COpciones::kPrimeraGlobal + COpciones::kNumGlobales; ++n)
        EXPECT_EQ(leidas.GetOpcion(n), sinEntrenador.GetOpcion(n)) << n;
    EXPECT_EQ(leidas.GetOpcion(OPCION_MODO_ENTRENADOR), 0);
    EXPECT_EQ(leidas.GetOpcion(OPCION_FILIAL), 1);

    // The coach mode written with the automatic finances on: the finances are the manager's again.
    COpciones entrenador;
    entrenador.SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    entrenador.SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 1);
    ASSERT_TRUE(entrenador.GrabarMainOpt());
    COpciones otra;
    EXPECT_TRUE(LeerMainOpt(otra));
    EXPECT_EQ(otra.GetOpcion(OPCION_MODO_ENTRENADOR), 1);
    EXPECT_EQ(otra.GetOpcion(OPCION_FINANZAS_AUTOMATICAS), 0);

    std::string bueno(22, '\0');  // every option off, the coach mode too
    std::string malo = bueno;
    malo[3] = 7;  // a byte that is no switch
    for (const std::string& bytes : {bueno.substr(0, 21), bueno + std::string(1, '\0'), malo}) {
        std::ofstream(m_sRaiz + "/MainOpt.dat", std::ios::binary | std::ios::trunc) << bytes;
        COpciones intacta;
        EXPECT_FALSE(LeerMainOpt(intacta)) << bytes.size();
        for (int n = COpciones::kPrimeraGlobal; n < COpciones::kPrimeraGlobal + COpciones::kNumGlobales; ++n)
            EXPECT_EQ(intacta.GetOpcion(n), COpciones().GetOpcion(n)) << n;
    }
    std::filesystem::remove(m_sRaiz + "/MainOpt.dat");
    EXPECT_FALSE(LeerMainOpt(leidas));
}

}  // namespace
