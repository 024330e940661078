// What the game says of its settings: a settings file that is there but cannot be read, once at
// start-up (a line on standard error and the text of one message window), and a file it could not
// write at shut-down; a first run, with no settings files yet, says nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/ficherosconfig.h"
#include "app/ventanamensaje.h"
#include "comun/idioma_restaurado.h"
#include "comun/proceso_acabado.h"
#include "app_entorno.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/tq4/tq4banco.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

class AvisosAjustes : public PruebaApp {
protected:
    void Escribir(const char* nombre, const std::string& texto) { std::ofstream(Real(nombre), std::ios::binary) << texto; }
    // Runs `f` while the file `nombre` of the game folder is one this process may not read: its
    // permission bits taken away and, as root (whom they do not stop), `f` run as the user nobody,
    // with the game folder and save/ open to it. False when the process cannot be kept from
    // reading the file.
    bool SinPermisoDeLectura(const char* nombre, const std::function<void()>& f)
    {
        const std::string fichero = Real(nombre);
        if (::chmod(fichero.c_str(), 0) != 0)
            return false;
        const bool root = ::geteuid() == 0;
        if (root) {
            ::chmod(m_sCarpeta.c_str(), 0777);
            ::chmod(Real("save").c_str(), 0777);
            if (::seteuid(65534) != 0) {
                ::chmod(fichero.c_str(), 0644);
                return false;
            }
        }
        const bool legible = std::ifstream(fichero).is_open();
        if (!legible)
            f();
        if (root && ::seteuid(0) != 0)
            std::abort();  // the rest of the tests would run as another user
        ::chmod(fichero.c_str(), 0644);
        return !legible;
    }
    // manager.ini, ruv.ini and sound.ini as the game writes them, each with one setting away from its
    // default (the transitions on, the notices' level 1, the sound off), in that order.
    void FicherosUnAjusteFueraDeSuValor(const CClavesIni& claves, std::string (&buenos)[3])
    {
        CAjustesManager m;
        m.bTransiciones = true;
        CAjustesRuv r;
        r.nNivelAvisos = 1;
        CAjustesSonido s;
        s.bSonidoActivo = false;
        ASSERT_TRUE(GrabarManagerIni(m, claves, Real("bueno-manager").c_str()));
        ASSERT_TRUE(GrabarRuvIni(r, claves, Real("bueno-ruv").c_str()));
        ASSERT_TRUE(GrabarSonidoIni(s, claves, Real("bueno-sonido").c_str()));
        buenos[0] = Contenido("bueno-manager");
        buenos[1] = Contenido("bueno-ruv");
        buenos[2] = Contenido("bueno-sonido");
    }
    static int Lineas(const std::string& s)
    {
        int n = 0;
        for (char c : s)
            n += c == '\n';
        return n;
    }
};

}  // namespace

TEST_F(AvisosAjustes, UnPrimerArranqueNoDiceNada)
{
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    EXPECT_EQ(v.AvisosAjustes(), "");
    v.Finalizar();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(std::filesystem::exists(Real("manager.ini")));
    EXPECT_FALSE(std::filesystem::exists(Real(".klb-escritura"))) << "the probe of the folder is gone";
}

TEST_F(AvisosAjustes, FicherosIlegiblesSeDicenUnaVezAlArrancar)
{
    Escribir("manager.ini", std::string("\x89PNG\r\n\x1a\n: ON\r\n"));
    Escribir("ruv.ini", "esto no es un fichero de ajustes");
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lineas(dicho), 2) << dicho;
    EXPECT_NE(dicho.find("manager.ini"), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("ruv.ini"), std::string::npos) << dicho;
    EXPECT_EQ(Lineas(v.AvisosAjustes()), 1) << "the two texts make one message";
    EXPECT_NE(v.AvisosAjustes().find("manager.ini"), std::string::npos);
    EXPECT_NE(v.AvisosAjustes().find("ruv.ini"), std::string::npos);
    // The defaults of a missing file hold: no transitions, whatever the bytes said.
    EXPECT_FALSE(CRORIridow::openModesOn);
}

TEST_F(AvisosAjustes, UnFicheroQueNoSePuedeGrabarSeDiceAlSalir)
{
    // A folder where manager.ini should be: it can be neither read nor written over.
    std::filesystem::create_directory(Real("manager.ini"));
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    v.Finalizar();
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(dicho.find("No se puede leer el archivo de ajustes manager.ini"), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("No se ha podido guardar manager.ini"), std::string::npos) << dicho;
    EXPECT_TRUE(std::filesystem::exists(Real("ruv.ini"))) << "the other files are still written";
}

TEST_F(AvisosAjustes, CarpetasEscribibles)
{
    EXPECT_TRUE(CarpetaEscribible(""));
    EXPECT_TRUE(CarpetaEscribible("save"));
    EXPECT_FALSE(CarpetaEscribible("no_existe"));
    Escribir("fichero", "x");
    EXPECT_FALSE(CarpetaEscribible("fichero")) << "a file is no folder";
    EXPECT_FALSE(std::filesystem::exists(Real("save/.klb-escritura")));
}

// A file named save where the game keeps its saved games: said at start-up (no game could be
// saved), and left as it was.
TEST_F(AvisosAjustes, UnFicheroEnLugarDeLaCarpetaDePartidasSeDice)
{
    std::filesystem::remove_all(Real("save"));
    Escribir("save", "mis notas");
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(v.AvisosAjustes().find("save"), std::string::npos) << v.AvisosAjustes();
    EXPECT_NE(dicho.find("save"), std::string::npos) << dicho;
    EXPECT_EQ(Contenido("save"), "mis notas");
    v.Arrancar();
    v.Finalizar();
    EXPECT_EQ(Contenido("save"), "mis notas") << "shut-down writes nothing over it";
}

// A settings file that is there but damaged (cut short, bytes flipped, emptied) is moved aside
// with its bytes as they were, said on standard error and in the start-up message with both names,
// and the defaults hold; shut-down with nothing changed writes no new file in its place, and one
// with a setting changed writes only the new file.
TEST_F(AvisosAjustes, UnFicheroDanadoSeApartaYSeUsanLosAjustesPorDefecto)
{
    const CClavesIni claves = CClavesIni::DelIdioma();
    // Each file as the game writes it, one setting away from its default, and how to see the
    // setting in force.
    std::string buenos[3];
    ASSERT_NO_FATAL_FAILURE(FicherosUnAjusteFueraDeSuValor(claves, buenos));
    const struct {
        const char* nombre;
        const std::string& bueno;
        // Whether the setting written one away from its default is in force.
        bool (*DelFichero)(CGFXKlbMainWnd&);
    } kFicheros[] = {
        {"manager.ini", buenos[0], [](CGFXKlbMainWnd&) { return CRORIridow::openModesOn; }},
        {"ruv.ini", buenos[1], [](CGFXKlbMainWnd&) { return CContextoJuego::m_pOpciones->m_nNivelAvisos == 1; }},
        {"sound.ini", buenos[2], [](CGFXKlbMainWnd& v) { return !v.ObtenerSonido()->ObtenerSonidoActivo(); }},
    };
    auto volteado = [](std::string b) {
        for (size_t pos : {b.size() / 3, 2 * b.size() / 3})
            b[pos] = static_cast<char>(b[pos] ^ 0xFF);
        return b;
    };
    for (const auto& f : kFicheros) {
        {
            // The file intact is read: the setting is in force.
            SCOPED_TRACE(f.nombre);
            TearDown();
            SetUp();
            Escribir(f.nombre, f.bueno);
            CGFXKlbMainWnd& v = Ventana();
            v.Arrancar();
            EXPECT_TRUE(f.DelFichero(v));
            EXPECT_EQ(v.AvisosAjustes(), "");
            v.Finalizar();
            CRORIridow::openModesOn = false;
        }
        const struct {
            const char* dano;
            std::string bytes;
        } kDanos[] = {
            {"cut in half", f.bueno.substr(0, f.bueno.size() / 2)},
            {"cut at a line's end", f.bueno.substr(0, f.bueno.find('\n') + 1)},
            {"bytes flipped", volteado(f.bueno)},
            {"emptied", ""},
        };
        for (const auto& d : kDanos) {
            for (bool cambiar : {false, true}) {
                SCOPED_TRACE(std::string(f.nombre) + ", " + d.dano + (cambiar ? ", a setting changed" : ""));
                TearDown();
                SetUp();
                Escribir(f.nombre, d.bytes);
                testing::internal::CaptureStderr();
                CGFXKlbMainWnd& v = Ventana();
                v.Arrancar();
                const std::string dicho = testing::internal::GetCapturedStderr();
                const std::string apartado = std::string(f.nombre) + kSufijoDanado;
                EXPECT_NE(dicho.find(f.nombre), std::string::npos) << dicho;
                EXPECT_NE(dicho.find(apartado), std::string::npos) << dicho;
                EXPECT_NE(v.AvisosAjustes().find(apartado), std::string::npos) << v.AvisosAjustes();
                EXPECT_FALSE(f.DelFichero(v)) << "the defaults hold";
                EXPECT_TRUE(std::filesystem::exists(Real(apartado)));
                EXPECT_EQ(Contenido(apartado), d.bytes) << "kept as it was";
                EXPECT_FALSE(std::filesystem::exists(Real(f.nombre)));
                if (cambiar) {
                    CRORIridow::openModesOn = true;
                    CContextoJuego::m_pOpciones->m_nNivelAvisos = 1;
                    v.ObtenerSonido()->PonerSonidoActivo(false);
                }
                v.Finalizar();
                EXPECT_EQ(std::filesystem::exists(Real(f.nombre)), cambiar)
                    << "only a changed setting is written";
                EXPECT_EQ(Contenido(apartado), d.bytes);
                CRORIridow::openModesOn = false;
            }
        }
    }
}

// A game killed while it wrote its match settings or a save leaves the writer's temporary beside the
// file: the next start takes it away, in the game folder and in save/, and leaves a user's files.
TEST_F(AvisosAjustes, ElArranqueQuitaLosTemporalesDeUnaEscrituraInterrumpida)
{
    const pid_t hijo = ProcesoAcabado();  // reaped: its number names no process now
    ASSERT_GT(hijo, 0);
    const std::string muerto = std::to_string(hijo);
    std::filesystem::create_directories(Real("save"));
    const std::string temporales[] = {"save/partido.dat.~" + muerto + ".0", "save/partida04.sav.~" + muerto + ".2",
                                      "manager.ini.~" + muerto + ".1"};
    const std::string delUsuario[] = {"save/notas.txt", "save/partida04.sav.copia"};
    for (const std::string& f : temporales)
        Escribir(f.c_str(), "a medias");
    for (const std::string& f : delUsuario)
        Escribir(f.c_str(), "mio");
    CGFXKlbMainWnd& v = Ventana();
    for (const std::string& f : temporales)
        EXPECT_FALSE(std::filesystem::exists(Real(f))) << f;
    for (const std::string& f : delUsuario)
        EXPECT_EQ(Contenido(f), "mio") << f;
    EXPECT_EQ(v.AvisosAjustes(), "");
}

// An empty settings file and a pipe in a settings file's place are said as what they are, not as
// damage: the empty one moved aside as a damaged one is, the pipe neither waited on nor moved nor
// replaced at shut-down, even with a setting changed; the defaults hold.
TEST_F(AvisosAjustes, UnFicheroVacioOUnaTuberiaSeDicenComoLoQueSon)
{
    for (const char* nombre : {"manager.ini", "ruv.ini", "sound.ini"}) {
        for (bool tuberia : {false, true}) {
            SCOPED_TRACE(std::string(nombre) + (tuberia ? ", a pipe" : ", empty"));
            TearDown();
            SetUp();
            if (tuberia)
                ASSERT_EQ(::mkfifo(Real(nombre).c_str(), 0644), 0);
            else
                Escribir(nombre, "");
            const std::string apartado = std::string(nombre) + kSufijoDanado;
            char esperado[512];
            if (tuberia)
                std::snprintf(esperado, sizeof esperado, tx_gfxklbmainwnd::TEXTO_INI_NO_ES_FICHERO, nombre);
            else
                std::snprintf(esperado, sizeof esperado, tx_gfxklbmainwnd::TEXTO_INI_VACIO, nombre, apartado.c_str());
            testing::internal::CaptureStderr();
            CGFXKlbMainWnd& v = Ventana();
            v.Arrancar();
            const std::string dicho = testing::internal::GetCapturedStderr();
            EXPECT_EQ(v.AvisosAjustes(), esperado);
            EXPECT_EQ(Lineas(dicho), 1) << dicho;
            EXPECT_NE(dicho.find(nombre), std::string::npos) << dicho;
            EXPECT_FALSE(CRORIridow::openModesOn) << "the defaults hold";
            CRORIridow::openModesOn = true;
            CContextoJuego::m_pOpciones->m_nNivelAvisos = 1;
            v.ObtenerSonido()->PonerSonidoActivo(false);
            v.Finalizar();
            CRORIridow::openModesOn = false;
            if (tuberia) {
                EXPECT_TRUE(std::filesystem::is_fifo(Real(nombre))) << "left where it is";
                EXPECT_FALSE(std::filesystem::exists(Real(apartado)));
            } else {
                EXPECT_TRUE(std::filesystem::is_regular_file(Real(apartado)));
                EXPECT_EQ(Contenido(apartado), "");
                EXPECT_TRUE(std::filesystem::is_regular_file(Real(nombre))) << "the changed settings written";
            }
        }
    }
}

// A settings file the game may not read is not damaged: it is named as unreadable (on standard
// error and in the start-up message), left where it is with its bytes, and the defaults hold.
// Shut-down with nothing changed leaves it as it is; with a setting changed the new file takes its
// place and the one that could not be read is kept beside it.
TEST_F(AvisosAjustes, UnFicheroQueNoSePuedeLeerSeDejaDondeEsta)
{
    const CClavesIni claves = CClavesIni::DelIdioma();
    std::string buenos[3];
    ASSERT_NO_FATAL_FAILURE(FicherosUnAjusteFueraDeSuValor(claves, buenos));
    const struct {
        const char* nombre;
        const std::string& bueno;
        bool (*DelFichero)(CGFXKlbMainWnd&);
        void (*Cambiar)(CGFXKlbMainWnd&);
    } kFicheros[] = {
        {"manager.ini", buenos[0], [](CGFXKlbMainWnd&) { return CRORIridow::openModesOn; },
         [](CGFXKlbMainWnd&) { CRORIridow::openModesOn = true; }},
        {"ruv.ini", buenos[1], [](CGFXKlbMainWnd&) { return CContextoJuego::m_pOpciones->m_nNivelAvisos == 1; },
         [](CGFXKlbMainWnd&) { CContextoJuego::m_pOpciones->m_nNivelAvisos = 1; }},
        {"sound.ini", buenos[2], [](CGFXKlbMainWnd& v) { return !v.ObtenerSonido()->ObtenerSonidoActivo(); },
         [](CGFXKlbMainWnd& v) { v.ObtenerSonido()->PonerSonidoActivo(false); }},
    };
    for (const auto& f : kFicheros) {
        for (bool cambiar : {false, true}) {
            SCOPED_TRACE(std::string(f.nombre) + (cambiar ? ", a setting changed" : ""));
            TearDown();
            SetUp();
            Escribir(f.nombre, f.bueno);
            testing::internal::CaptureStderr();
            const bool hecho = SinPermisoDeLectura(f.nombre, [&] { Ventana().Arrancar(); });
            const std::string dicho = testing::internal::GetCapturedStderr();
            if (!hecho)
                GTEST_SKIP() << "this process cannot be kept from reading a file";
            CGFXKlbMainWnd& v = Ventana();
            char texto[512];
            std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_INI_SIN_PERMISO, f.nombre);
            EXPECT_NE(dicho.find(GFXAnsiAUtf8(texto)), std::string::npos) << dicho;
            EXPECT_EQ(v.AvisosAjustes(), texto);
            EXPECT_FALSE(f.DelFichero(v)) << "the defaults hold";
            EXPECT_EQ(Contenido(f.nombre), f.bueno) << "left where it is";
            EXPECT_FALSE(std::filesystem::exists(Real(std::string(f.nombre) + kSufijoDanado)));
            if (cambiar)
                f.Cambiar(v);
            testing::internal::CaptureStderr();
            v.Finalizar();
            const std::string alFinal = testing::internal::GetCapturedStderr();
            const std::string aparte = std::string(f.nombre) + kSufijoIlegible;
            EXPECT_EQ(std::filesystem::exists(Real(aparte)), cambiar);
            EXPECT_EQ(alFinal.find(aparte) != std::string::npos, cambiar) << alFinal;
            if (cambiar) {
                EXPECT_EQ(Contenido(aparte), f.bueno) << "kept beside";
                EXPECT_TRUE(std::filesystem::exists(Real(f.nombre))) << "the new settings written";
            } else {
                EXPECT_EQ(Contenido(f.nombre), f.bueno) << "not written over";
            }
            CRORIridow::openModesOn = false;
        }
    }
    // The general options' file: left at start-up, kept beside when the options are accepted.
    TearDown();
    SetUp();
    std::string bueno(COpciones::kNumGlobales, '\0');
    bueno[OPCION_FILIAL - COpciones::kPrimeraGlobal] = 1;  // off by default
    Escribir("MainOpt.dat", bueno);
    testing::internal::CaptureStderr();
    bool grabado = false;
    ASSERT_TRUE(SinPermisoDeLectura("MainOpt.dat", [&] {
        Ventana();
        EXPECT_TRUE(std::filesystem::exists(Real("MainOpt.dat"))) << "left where it is";
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_FILIAL), 0) << "the defaults hold";
        grabado = CContextoJuego::m_pOpciones->GrabarMainOpt();
    }));
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(Ventana().AvisosAjustes().find("MainOpt.dat"), std::string::npos) << Ventana().AvisosAjustes();
    EXPECT_TRUE(grabado);
    EXPECT_EQ(Contenido(std::string("MainOpt.dat") + kSufijoIlegible), bueno) << dicho;
    EXPECT_FALSE(std::filesystem::exists(Real(std::string("MainOpt.dat") + kSufijoDanado)));
    // The update file, which the start menu writes its version over: kept beside at once.
    TearDown();
    SetUp();
    Escribir("update.ini", "V9.99\r\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SinPermisoDeLectura("update.ini", [&] { Ventana(); }));
    testing::internal::GetCapturedStderr();
    const std::string aparte = std::string("update.ini") + kSufijoIlegible;
    EXPECT_EQ(Contenido(aparte), "V9.99\r\n");
    EXPECT_NE(Ventana().AvisosAjustes().find(aparte), std::string::npos) << Ventana().AvisosAjustes();
    EXPECT_FALSE(std::filesystem::exists(Real(std::string("update.ini") + kSufijoDanado)));
}

// The general options' file: one whole is taken; one cut short, grown, with a byte that is no
// switch or emptied is moved aside with its bytes as they were and named at start-up (accepting
// the general options would write over it), and the options keep their defaults.
TEST_F(AvisosAjustes, UnFicheroDeOpcionesGeneralesDanadoSeAparta)
{
    std::string bueno(COpciones::kNumGlobales, '\0');
    bueno[OPCION_FILIAL - COpciones::kPrimeraGlobal] = 1;  // off by default
    std::string volteado = bueno;
    volteado[5] = static_cast<char>(volteado[5] ^ 0xA5);
    const struct {
        const char* caso;
        std::string bytes;
        bool apartado;
    } kCasos[] = {
        {"whole", bueno, false},
        {"cut by one byte", bueno.substr(0, bueno.size() - 1), true},
        {"cut in half", bueno.substr(0, bueno.size() / 2), true},
        {"one byte more", bueno + std::string(1, '\0'), true},
        {"a byte flipped", volteado, true},
        {"emptied", "", true},
    };
    const uint8_t filialPorDefecto = COpciones().GetOpcion(OPCION_FILIAL);
    ASSERT_EQ(filialPorDefecto, 0);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        Escribir("MainOpt.dat", c.bytes);
        testing::internal::CaptureStderr();
        CGFXKlbMainWnd& v = Ventana();
        const std::string dicho = testing::internal::GetCapturedStderr();
        const std::string apartado = std::string("MainOpt.dat") + kSufijoDanado;
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_FILIAL), c.apartado ? filialPorDefecto : 1);
        EXPECT_EQ(std::filesystem::exists(Real(apartado)), c.apartado);
        EXPECT_EQ(dicho.find(apartado) != std::string::npos, c.apartado) << dicho;
        EXPECT_EQ(v.AvisosAjustes().find(apartado) != std::string::npos, c.apartado) << v.AvisosAjustes();
        EXPECT_EQ(Contenido(c.apartado ? apartado : std::string("MainOpt.dat")), c.bytes) << "kept as it was";
        EXPECT_EQ(std::filesystem::exists(Real("MainOpt.dat")), !c.apartado);
    }
    // A folder in its place cannot be moved: it is said as unreadable and left.
    TearDown();
    SetUp();
    std::filesystem::create_directory(Real("MainOpt.dat"));
    testing::internal::CaptureStderr();
    CGFXKlbMainWnd& v = Ventana();
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(v.AvisosAjustes().find("MainOpt.dat"), std::string::npos) << v.AvisosAjustes();
    EXPECT_NE(dicho.find("MainOpt.dat"), std::string::npos) << dicho;
    EXPECT_TRUE(std::filesystem::is_directory(Real("MainOpt.dat")));
}

// The start-up message and the message of the damaged files read later each come with an OK
// button, so that a player with the mouse alone can close them.
TEST_F(AvisosAjustes, LosMensajesDeFicherosSeCierranConSuBoton)
{
    Escribir("manager.ini", "");
    CGFXKlbMainWnd& v = Ventana();
    ASSERT_NE(v.AvisosAjustes(), "");
    OlvidarFicherosDanados();
    const std::function<void()> kMostrar[] = {
        [&v] { v.MostrarAvisosAjustes(); },
        [&v] {
            AvisarFicheroDanado("dbdat/FECHCONV.22", kDanadoSinContenido);
            v.MostrarAvisosFicheros();
        },
    };
    for (const auto& Mostrar : kMostrar) {
        std::string texto;
        bool pulsado = false;
        CGFXGuion g;
        g.Accion([&] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr);
            texto = m->Texto().GetText();
            for (int i = 0; i < m->GetNumBotones(); ++i)
                if (m->GetBoton(i)->GetId() == GFX_MB_ACEPTAR) {
                    GFXPostClick(m->GetBoton(i));
                    pulsado = true;
                }
            if (!pulsado)
                m->EndModal(0);  // no button: closed here so that the test goes on
        });
        g.Encolar();
        Mostrar();
        EXPECT_TRUE(pulsado) << "a message with no OK button: " << texto;
        EXPECT_FALSE(texto.empty());
    }
    OlvidarFicherosDanados();
    TomarAvisosFicheros();
}

// A file that is whole but was written under another language is no damage: it stays where it is
// and its settings are taken.
TEST_F(AvisosAjustes, UnFicheroDeOtroIdiomaNoEsUnDano)
{
    Escribir("ruv.ini", "PIS LEVEL: 2\r\nSTAFF SPEECH: OFF\r\nSPEECH VOLUME: 40\r\nANIMATED STAFF: ON\r\n");
    CGFXKlbMainWnd& v = Ventana();
    EXPECT_EQ(v.AvisosAjustes(), "");
    EXPECT_FALSE(std::filesystem::exists(Real(std::string("ruv.ini") + kSufijoDanado)));
    ASSERT_NE(CContextoJuego::m_pOpciones, nullptr);
    EXPECT_EQ(CContextoJuego::m_pOpciones->m_nNivelAvisos, 2u);
    EXPECT_EQ(CContextoJuego::m_pOpciones->m_nVolumenVoz, 40u);
}

// An update file whose line is no version is moved aside at start-up, where the start menu would
// write its own version over it; one that begins with a version, or an empty one, stays.
TEST_F(AvisosAjustes, UnFicheroDeVersionDanadoSeAparta)
{
    const struct {
        const char* contenido;
        bool apartado;
    } kCasos[] = {
        {"V3.5\r\n", false},
        {"V12.40", false},
        {"V4.0\xE9xyz\r\n", false},
        {"", false},
        {"V3.\r\n", true},
        {"3.5\r\n", true},
        {"\x89PNG\r\n", true},
        {"Vx.5\r\n", true},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.contenido);
        TearDown();
        SetUp();
        Escribir("update.ini", c.contenido);
        testing::internal::CaptureStderr();
        CGFXKlbMainWnd& v = Ventana();
        const std::string dicho = testing::internal::GetCapturedStderr();
        const std::string apartado = std::string("update.ini") + kSufijoDanado;
        EXPECT_EQ(std::filesystem::exists(Real(apartado)), c.apartado);
        EXPECT_EQ(dicho.find(apartado) != std::string::npos, c.apartado) << dicho;
        EXPECT_EQ(v.AvisosAjustes().find("update.ini") != std::string::npos, c.apartado);
        if (c.apartado)
            EXPECT_EQ(Contenido(apartado), c.contenido);
        else
            EXPECT_EQ(Contenido("update.ini"), c.contenido);
    }
}

// A font face cut short is said at start-up with the other files of the start, naming its file, and
// the game's texts are drawn in the plain face.
TEST_F(AvisosAjustes, UnaCaraDeLetraCortadaSeDiceAlArrancar)
{
    const std::filesystem::path sistema = "/usr/share/fonts/truetype/dejavu";
    if (!std::filesystem::exists(sistema / "DejaVuSans.ttf") || !std::filesystem::exists(sistema / "DejaVuSansMono.ttf"))
        GTEST_SKIP() << "no DejaVu faces to copy";
    const std::string carpeta = Real("fuentes");
    std::filesystem::create_directory(carpeta);
    for (const auto& e : std::filesystem::directory_iterator(sistema))
        if (e.path().extension() == ".ttf")
            std::filesystem::copy_file(e.path(), carpeta + "/" + e.path().filename().string());
    const std::string mono = carpeta + "/DejaVuSansMono.ttf";
    std::filesystem::resize_file(mono, std::filesystem::file_size(mono) / 2);
    const char* antes = std::getenv("KLB_FONTS_DIR");
    const std::string fuentesAntes = antes ? antes : "";
    ::setenv("KLB_FONTS_DIR", carpeta.c_str(), 1);
    CGFXKlbMainWnd& v = Ventana();
    testing::internal::CaptureStderr();
    v.Arrancar();
    const std::string dicho = testing::internal::GetCapturedStderr();
    if (antes)
        ::setenv("KLB_FONTS_DIR", fuentesAntes.c_str(), 1);
    else
        ::unsetenv("KLB_FONTS_DIR");
    char texto[512];
    std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_FICHERO_DANADO_SIGUE, mono.c_str());
    EXPECT_NE(v.AvisosAjustes().find(texto), std::string::npos) << v.AvisosAjustes();
    EXPECT_NE(dicho.find(mono), std::string::npos) << dicho;
    EXPECT_EQ(dicho.find("DejaVuSans.ttf"), std::string::npos) << "only the cut face is said: " << dicho;
    v.Finalizar();
}

// A font face that is missing is said on the terminal in the player's language, naming its file:
// the game's line, not the engine's English one.
TEST_F(AvisosAjustes, UnaCaraDeLetraQueFaltaSeDiceEnElIdiomaDelJugador)
{
    const std::filesystem::path sistema = "/usr/share/fonts/truetype/dejavu";
    if (!std::filesystem::exists(sistema / "DejaVuSans.ttf"))
        GTEST_SKIP() << "no DejaVu faces to copy";
    const char* antes = std::getenv("KLB_FONTS_DIR");
    const std::string fuentesAntes = antes ? antes : "";
    CIdiomaRestaurado idioma(true);
    for (const int32_t id : {textos::kIdiomaEspanol, textos::kIdiomaIngles,
                             textos::kIdiomaAleman}) {
        SCOPED_TRACE(id);
        textos::principal::AplicarIdiomaJuego(id);
        const std::string carpeta = Real("fuentes_sin_mono_" + std::to_string(id));
        std::filesystem::create_directory(carpeta);
        for (const auto& e : std::filesystem::directory_iterator(sistema))
            if (e.path().extension() == ".ttf" && e.path().filename() != "DejaVuSansMono.ttf")
                std::filesystem::copy_file(e.path(), carpeta + "/" + e.path().filename().string());
        ::setenv("KLB_FONTS_DIR", carpeta.c_str(), 1);
        testing::internal::CaptureStderr();
        GFXComprobarCaras();
        const std::string dicho = testing::internal::GetCapturedStderr();
        const std::string mono = carpeta + "/DejaVuSansMono.ttf";
        char esperado[1024];
        std::snprintf(esperado, sizeof esperado, GFXAnsiAUtf8(tx_gfxklbmainwnd::TEXTO_FUENTE_FALTA).c_str(), mono.c_str());
        EXPECT_NE(dicho.find(std::string("klb: ") + esperado), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("DejaVuSans.ttf"), std::string::npos) << "only the missing face is said: " << dicho;
    }
    if (antes)
        ::setenv("KLB_FONTS_DIR", fuentesAntes.c_str(), 1);
    else
        ::unsetenv("KLB_FONTS_DIR");
}

// A sound bank cut short (in half, after its first byte, without its last), with its header
// damaged, emptied, a folder in its place or one the game may not read: the start-up message names
// it and why (damaged, empty, a folder, no permission), and the game runs silent; the bank intact
// plays and says nothing, and no bank at all says nothing.
TEST_F(AvisosAjustes, UnBancoDeSonidosDanadoSeDiceYElJuegoSigueSinSonido)
{
    CTQ4EscritorBanco w;
    const uint32_t clip = w.AniadirClip(TQ4Pcm(kTQ4FrecuenciaBanco / 10, 800), ETQ4Codec::Pcm16);
    for (int id = 0; id < 4; ++id)
        w.AniadirClipEntrada(id, clip, 90, 0, 0);
    const std::vector<uint8_t> bueno = w.Bytes();
    auto cabecera = [&](size_t pos) {
        std::vector<uint8_t> b = bueno;
        b[pos] ^= 0x5A;
        return b;
    };
    auto texto = [](const char* formato) {
        char t[512];
        std::snprintf(t, sizeof t, formato, "SFX.dat");
        return std::string(t);
    };
    namespace t = tx_gfxklbmainwnd;
    const std::string danado = texto(t::TEXTO_SONIDO_DANADO);
    enum ELugar { kFichero, kCarpeta, kSinPermiso };
    const struct {
        const char* que;
        const std::vector<uint8_t>* bytes;  // null: no bank
        std::vector<uint8_t> danado;
        std::string dicho;  // the start-up message; empty: nothing said
        ELugar lugar = kFichero;
    } kCasos[] = {
        {"intact", &bueno, {}, ""},
        {"missing", nullptr, {}, ""},
        {"halved", nullptr, std::vector<uint8_t>(bueno.begin(), bueno.begin() + static_cast<std::ptrdiff_t>(bueno.size() / 2)), danado},
        {"signature flipped", nullptr, cabecera(1), danado},
        {"clip count flipped", nullptr, cabecera(12), danado},
        {"emptied", nullptr, std::vector<uint8_t>{}, texto(t::TEXTO_FICHERO_VACIO_SIGUE)},
        {"cut after its first byte", nullptr, std::vector<uint8_t>(bueno.begin(), bueno.begin() + 1), danado},
        {"last byte cut off", nullptr, std::vector<uint8_t>(bueno.begin(), bueno.end() - 1), danado},
        {"a folder in its place", nullptr, {}, texto(t::TEXTO_FICHERO_CARPETA_SIGUE), kCarpeta},
        {"no permission to read it", nullptr, bueno, texto(t::TEXTO_FICHERO_SIN_PERMISO), kSinPermiso},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        OlvidarFicherosDanados();  // each case's bank is said anew
        const std::vector<uint8_t>& bytes = c.bytes ? *c.bytes : c.danado;
        if (c.lugar == kCarpeta)
            std::filesystem::create_directory(Real("SFX.dat"));
        else if (c.bytes || !c.dicho.empty())
            Escribir("SFX.dat", std::string(bytes.begin(), bytes.end()));
        CGFXKlbMainWnd& v = Ventana();
        testing::internal::CaptureStderr();
        if (c.lugar == kSinPermiso) {
            if (!SinPermisoDeLectura("SFX.dat", [&] { v.Arrancar(); })) {
                testing::internal::GetCapturedStderr();
                v.Finalizar();
                continue;  // this process cannot be kept from reading a file
            }
        } else {
            v.Arrancar();
        }
        const std::string dicho = testing::internal::GetCapturedStderr();
        const std::string avisos = v.AvisosAjustes();
        if (c.dicho.empty()) {
            EXPECT_EQ(dicho.find("SFX.dat"), std::string::npos) << dicho;
            EXPECT_EQ(avisos.find("SFX.dat"), std::string::npos) << avisos;
        } else {
            EXPECT_NE(dicho.find(GFXAnsiAUtf8(c.dicho.c_str())), std::string::npos) << dicho;
            EXPECT_NE(avisos.find(c.dicho), std::string::npos) << avisos;
            EXPECT_EQ(avisos.find("SFX.dat"), avisos.rfind("SFX.dat")) << "named once: " << avisos;
        }
        EXPECT_EQ(v.ObtenerSonido()->EstaActivo(), c.bytes != nullptr) << "silent unless the bank reads";
        v.Finalizar();
        if (c.lugar == kCarpeta) {
            EXPECT_TRUE(std::filesystem::is_directory(Real("SFX.dat"))) << "left where it is";
        } else if (!c.dicho.empty()) {
            EXPECT_EQ(Contenido("SFX.dat"), std::string(bytes.begin(), bytes.end())) << "the bank is left as it was";
        }
    }
}
