// Damaged data files (cut short, bytes flipped, emptied, a folder or a pipe in their place): each
// reader names the file in a message saying why it does not read and what the game does without it,
// keeps nothing of it, and leaves the file as it was. The
// files read at start-up are said in the start-up message; those read during a game between two
// days; a help page in the help window in its place. The table holds one file of every kind the
// game reads through its readers of data files (the database archives, the settings files, the
// sound bank and the saved games, which the game refuses or sets aside as a whole, have their
// own tests: base_datos_rota, avisos_ajustes and ventanapartidas).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>
#include <SDL_image.h>

#include "app_entorno.h"
#include "app_mundo.h"
#include "comun/danos_fichero.h"
#include "comun/mayor_reserva.h"

#include "competitions/competicion.h"
#include "competitions/fabrica.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/ficherodanado.h"
#include "core/ficheroseditor.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listacadenas.h"
#include "core/plantillasavisos.h"
#include "texts/tablas.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "core/tactica.h"
#include "../comun/activos3d_muestra.h"
#include "app/ventanaayuda.h"
#include "app/ventanaprincipal.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/win/rutas.h"
#include "simulator/estadiosim.h"
#include "simulator/presentation/aparienciahumana.h"

namespace {

class FicherosDanados : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        CopiarMundoPequeno(m_sCarpeta);
        OlvidarFicherosDanados();
        Ventana();
        TomarAvisosFicheros();
    }
    void TearDown() override
    {
        OlvidarFicherosDanados();
        TomarAvisosFicheros();
        PruebaApp::TearDown();
    }
    void Escribir(const std::string& nombre, const std::string& bytes)
    {
        std::ofstream(Real(nombre), std::ios::binary) << bytes;
    }
};

// The competitions of a new game on 1 July 2000, made for a test and gone at its end.
class CCompeticionesDeUnaPartida {
public:
    explicit CCompeticionesDeUnaPartida(CListaCompeticiones& lista) : m_Lista(lista)
    {
        *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2000);
        m_Lista.CrearCompeticionesPartida();
    }
    ~CCompeticionesDeUnaPartida() { m_Lista.BorrarTodas(); }
    CCompeticionesDeUnaPartida(const CCompeticionesDeUnaPartida&) = delete;
    CCompeticionesDeUnaPartida& operator=(const CCompeticionesDeUnaPartida&) = delete;

private:
    CListaCompeticiones& m_Lista;
};

// A folder emptied of what the last case left in it.
void VaciarCarpeta(const std::filesystem::path& carpeta)
{
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
}

// The damages a file is put through: those of kDanosFichero, then the cuts at its edges and inside it.
std::vector<SDanoFichero> Danos()
{
    std::vector<SDanoFichero> d(std::begin(kDanosFichero), std::end(kDanosFichero));
    d.insert(d.end(), std::begin(kCortesFichero), std::end(kCortesFichero));
    d.insert(d.end(), std::begin(kCortesInteriores), std::end(kCortesInteriores));
    return d;
}
// Which of them (bits in the order of Danos()) a file is put through.
constexpr unsigned kTodos = 255u;       // every damage
constexpr unsigned kSinVolteo = 253u;   // all but the flipped bytes: any 768 bytes are a palette
constexpr unsigned kCortado = 249u;     // cut short alone (in half, after its first byte, its last byte off, and inside)

// An allocation no file of the sample world's sizes needs: one this large was sized by a damaged value.
constexpr size_t kReservaGrande = size_t{256} << 20;

std::string Texto(const std::vector<uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

}  // namespace

TEST_F(FicherosDanados, CadaFicheroDanadoSeNombraYElJuegoSigueSinElContenido)
{
    // A notice-template file and a biography file of the test's own, beside the world's files.
    std::string plantillas;
    {
        CPlantillasAvisos tabla;
        tabla.SetSize(3);
        for (int i = 0; i < 3; ++i)
            tabla[i].m_nTipo = static_cast<uint32_t>(10 + i);
        CFlujoMemoria f;
        EscribirPlantillasAvisos(f, tabla);
        plantillas.assign(f.Bytes().begin(), f.Bytes().end());
    }
    // The biography at byte 4: its length, then its text (ciphered as the readers expect; the
    // test looks only at whether one is given).
    std::string biografias(4, '\0');
    const std::string texto(120, 'b');
    biografias += static_cast<char>(texto.size());
    biografias += '\0';
    biografias += texto;

    // The 3D assets, small and whole, as the game's tools write them.
    CEsqHum esqueleto;
    ASSERT_TRUE(muestras3d::Esqueleto(esqueleto));
    const std::string esqueletoL3D = Texto(muestras3d::EsqueletoL3D(esqueleto));
    const std::string malla = Texto(muestras3d::MallaL3D());
    const std::string modelo = Texto(muestras3d::ModeloL3D());
    const std::string mapa = Texto(muestras3d::MapaL3D());
    const std::string gestos = Texto(muestras3d::GestosL3D());
    // A kit is a picture of the world's own; a palette any 768 bytes.
    std::string kit;
    {
        CGFXSurface s;
        ASSERT_TRUE(s.Create(24, 16, 8));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                s.SetPixel(x, y, CColor(40 + 8 * x, 200 - 10 * y, 90));
        ASSERT_TRUE(s.SaveGIF("kit.gif"));
        kit = Contenido("kit.gif");
    }
    std::string paleta(768, '\0');
    for (size_t i = 0; i < paleta.size(); ++i)
        paleta[i] = static_cast<char>(i * 7);
    const std::string pagina =
        "<html><head><title>Gu\xED" "a</title></head><body><h1>Gu\xED" "a del juego</h1><p>Desde el men\xFA de inicio se "
        "empieza una partida nueva.</p></body></html>";
    // The team editor's override files of a team of the world and of one of its players, as the
    // editor writes them.
    ASSERT_TRUE(Ventana().CargarBaseDatos());
    CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipoPosicion(0);
    ASSERT_NE(equipo, nullptr);
    ASSERT_GT(equipo->GetNumJugadores(), 0);
    CJugador* jugador = equipo->m_aPlantilla[0];
    std::filesystem::create_directories(Real("dbdat/editor"));
    ASSERT_TRUE(equipo->GrabarEditor(false));
    ASSERT_TRUE(jugador->GrabarEditor(false));
    char ruta[64];
    const std::string rutaEquipo = RutaParaUsuario(RutaEditorEquipo(ruta, sizeof ruta, equipo->m_nId, false));
    const std::string rutaJugador = RutaParaUsuario(RutaEditorJugador(ruta, sizeof ruta, jugador->m_nId, false));
    const std::string editorEquipo = Contenido(rutaEquipo), editorJugador = Contenido(rutaJugador);
    // A screen's picture in the other three forms, a background, a button and a panel, written by the picture library.
    std::string jpg, bmp, png;
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                    0xFF000000u | static_cast<uint32_t>(40 + 8 * x) << 16 | static_cast<uint32_t>(200 - 10 * y) << 8 | 90u;
        const bool hechos = IMG_SaveJPG(s, Real("fondo.jpg").c_str(), 90) == 0 && SDL_SaveBMP(s, Real("boton.bmp").c_str()) == 0 &&
                            IMG_SavePNG(s, Real("panel.png").c_str()) == 0;
        SDL_FreeSurface(s);
        ASSERT_TRUE(hechos) << SDL_GetError();
        jpg = Contenido("fondo.jpg");
        bmp = Contenido("boton.bmp");
        png = Contenido("panel.png");
    }
    auto LeerImagen = [](const char* ruta) {
        CGFXSurface s;
        return s.Create(ruta) && !s.IsEmpty();
    };
    // The help window shows the page's text, or the message in its place.
    std::string ayuda;
    auto Ayuda = [this, &ayuda] {
        CVentanaAyuda v;
        EXPECT_NE(v.Crear(&Ventana(), "ayuda\\guia.htm"), 0) << "the window opens all the same";
        ayuda = v.Explorador().GetTextoPlano();
        return ayuda.find("a del juego") != std::string::npos;
    };

    const struct {
        const char* ruta;  // as the user sees it
        const std::string* propio;  // the file's good bytes when the test writes them (else the world's)
        // Reads the file as the game does; true when what it holds is in force.
        std::function<bool()> Leer;
        unsigned danos = kTodos;  // the damages the file's form can show
        // The text shown in the reader's own window (the help page's) instead of the reporting
        // point's window; null for the others.
        const std::string* propioDicho = nullptr;
        // The least bytes the reader takes, when it knows it: a file cut below it is said as cut
        // short (0: a damaged file is said as damaged, an emptied one as empty).
        size_t minimo = 0;
    } kFicheros[] = {
        {"dbdat/FECHCONV.22", nullptr,
         [] {
             CFechasConvocatoria& f = *CContextoJuego::m_pFechasConvocatoria;
             const bool leido = f.Cargar();
             EXPECT_EQ(leido, f.m_pPrimera != nullptr) << "nothing of a damaged file stays";
             return leido;
         }},
        {"dbdat/aviso022.022", &plantillas,
         [] {
             CPlantillasAvisos& p = *CContextoJuego::m_pPlantillasAvisos;
             const bool leido = p.Cargar();
             EXPECT_EQ(leido, p.GetNum() > 0);
             return leido;
         }},
        // A language's notice texts, over the Spanish templates above.
        {"dbdat/aviso022.en", &plantillas,
         [] {
             CPlantillasAvisos& p = *CContextoJuego::m_pPlantillasAvisos;
             p.Cargar();
             return p.CargarIdioma(textos::kIdiomaIngles);
         }},
        {"dbdat/textos/nombres.0", nullptr,
         [] {
             CListaCadenas l;
             const bool leido = l.Cargar("dbdat\\textos\\nombres.0") == CListaCadenas::kCargada;
             EXPECT_EQ(leido, l.GetNum() > 0);
             return leido;
         }},
        {"dbdat/textos/apellido.0", nullptr,
         [] {
             CListaCadenas l;
             return l.Cargar("dbdat\\textos\\apellido.0") == CListaCadenas::kCargada;
         }},
        {"dbdat/jug99022.fdi", &biografias,
         [] {
             CJugador j;
             char b[256];
             j.LeerBiografia(4, b, sizeof b);
             return b[0] != '\0';
         }},
        {"tactics/predef.001", nullptr,
         [] {
             CTactica t;
             return CargarTacticaPredefinida(0, t);
         }},
        // The simulator's figures, models, stadiums and kits, read by the engine's readers.
        {"simuldat/Esqbiped_Rabo.fsq", &esqueletoL3D,
         [] {
             CEsqueleto e;
             return e.Create("simuldat\\Esqbiped_Rabo.fsq", 30, 500, 6);
         }},
        {"simuldat/jugador.mpp", &malla,
         [] {
             CGFX3DMallaElastica m;
             return m.Create("simuldat\\jugador.mpp") && m.Creada();
         }},
        {"simuldat/gestos/alegria.pma", &gestos,
         [] {
             CGFX3DAnimacionPieza p;
             return p.AnyadeAnimacion("simuldat\\gestos\\alegria.pma") && p.GetNumGestos() == 1;
         }},
        {"simuldat/modelos/cursores/curjugazul.o3d", &modelo,
         [] {
             CGFX3DModelo m;
             return m.Create("simuldat\\modelos\\cursores\\curjugazul.o3d");
         }},
        {"simuldat/estadios/propio/estadio.bsp", &mapa,
         [] {
             CEstadioSim e;
             e.CargarEstadio("simuldat\\estadios\\propio\\estadio.bsp", "simuldat\\estadios\\texturas\\mask", 1, 0);
             return e.Creado() != 0;
         }},
        {"simuldat/texturas/camisetas/a/0001.gif", &kit,
         [] {
             CGFXSurface s;
             return ComponerCamiseta("simuldat\\texturas\\camisetas\\a\\0001.gif", s) && !s.IsEmpty();
         }},
        {"simuldat/cespedes/Red4.gif", &kit,
         [] {
             CGFX3DTextureList lista;
             return lista.GetTexture("Red4.gif", "simuldat\\cespedes\\Red4.gif") != nullptr;
         }},
        {"simuldat/simulklb6.pal", &paleta,
         [] {
             CGFXPalette p;
             return p.Load("simuldat\\simulklb6.pal");
         },
         kSinVolteo, nullptr, 768},
        // A screen's picture.
        {"graficos/creditos/mask.gif", &kit,
         [] {
             CGFXSurface s;
             return s.Create("graficos\\creditos\\mask.gif") && !s.IsEmpty();
         }},
        // The world's own pictures of the other three kinds.
        {"graficos/fondos/fondo01.jpg", &jpg, [LeerImagen] { return LeerImagen("graficos\\fondos\\fondo01.jpg"); }},
        {"graficos/botones/General/bot_on.bmp", &bmp,
         [LeerImagen] { return LeerImagen("graficos\\botones\\General\\bot_on.bmp"); }},
        {"graficos/paneles/panel.png", &png, [LeerImagen] { return LeerImagen("graficos\\paneles\\panel.png"); }},
        {"ayuda/guia.htm", &pagina, Ayuda, kTodos, &ayuda},
        // The editor's overrides (any bytes are a name or a skill, and the game passes over a file
        // of at most one byte: only a file cut short shows).
        {rutaEquipo.c_str(), &editorEquipo, [equipo] { return equipo->LeerEditor(false); }, kCortado},
        {rutaJugador.c_str(), &editorJugador, [jugador] { return jugador->LeerEditor(false); }, kCortado},
    };
    for (const auto& f : kFicheros) {
        const std::string bueno = f.propio ? *f.propio : Contenido(f.ruta);
        ASSERT_FALSE(bueno.empty()) << f.ruta;
        std::filesystem::create_directories(std::filesystem::path(Real(f.ruta)).parent_path());
        Escribir(f.ruta, bueno);
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(f.Leer()) << f.ruta << " intact";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << f.ruta << " intact says nothing";
        EXPECT_TRUE(TomarAvisosFicheros().empty()) << f.ruta << " intact says nothing";
        const std::vector<SDanoFichero> danos = Danos();
        for (size_t k = 0; k < danos.size(); ++k) {
            if (!(f.danos & (1u << k)))
                continue;
            const SDanoFichero& d = danos[k];
            SCOPED_TRACE(std::string(f.ruta) + ", " + d.nombre);
            const std::string danado = d.Aplicar(bueno);
            Escribir(f.ruta, danado);
            OlvidarFicherosDanados();
            testing::internal::CaptureStderr();
            EXPECT_FALSE(f.Leer());
            const std::string terminal = testing::internal::GetCapturedStderr();
            const std::string texto = !danado.empty() && danado.size() < f.minimo
                                          ? TextoFicheroIlegible(f.ruta, EMotivoIlegible::kCorto)
                                          : TextoFicheroDanado(f.ruta, kDanadoSinContenido);
            if (danado.empty()) {
                char vacio[512];
                std::snprintf(vacio, sizeof vacio, tx_gfxklbmainwnd::TEXTO_FICHERO_VACIO_SIGUE, f.ruta);
                EXPECT_EQ(texto, vacio) << "an emptied file is said as empty";
            }
            EXPECT_NE(terminal.find(f.ruta), std::string::npos) << "named on the terminal: " << terminal;
            const std::vector<std::string> dichos = TomarAvisosFicheros();
            if (f.propioDicho) {
                EXPECT_TRUE(dichos.empty()) << "said in the reader's window, not once more";
                EXPECT_NE(f.propioDicho->find(f.ruta), std::string::npos) << *f.propioDicho;
            } else {
                ASSERT_EQ(dichos.size(), 1u);
                EXPECT_EQ(dichos[0], texto);
                EXPECT_NE(dichos[0].find(f.ruta), std::string::npos) << dichos[0];
            }
            EXPECT_EQ(Contenido(f.ruta), danado) << "the file is left as it was";
            // Read again in the same run (a second game): not said twice.
            testing::internal::CaptureStderr();
            f.Leer();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_TRUE(TomarAvisosFicheros().empty());
        }
        // A huge value over a length or a count: read or refused by name, with no huge allocation
        // (a page of text holds no counts: its bytes are letters whatever they are).
        for (const SValorEnorme& e : f.propioDicho ? std::vector<SValorEnorme>() : ValoresEnormes(bueno)) {
            SCOPED_TRACE(std::string(f.ruta) + ", " + e.nombre);
            Escribir(f.ruta, e.bytes);
            OlvidarFicherosDanados();
            testing::internal::CaptureStderr();
            CMayorReserva reserva;
            const bool leido = f.Leer();
            const size_t mayor = reserva.Bytes();
            const std::string terminal = testing::internal::GetCapturedStderr();
            EXPECT_LT(mayor, kReservaGrande) << "an allocation sized by the value";
            const std::vector<std::string> dichos = TomarAvisosFicheros();
            if (leido) {
                EXPECT_TRUE(dichos.empty()) << "a file read whole is not said damaged: " << UnirAvisosFicheros(dichos);
            } else {
                EXPECT_NE(terminal.find(f.ruta), std::string::npos) << "named on the terminal: " << terminal;
                ASSERT_EQ(dichos.size(), 1u);
                EXPECT_NE(dichos[0].find(f.ruta), std::string::npos) << dichos[0];
            }
            EXPECT_EQ(Contenido(f.ruta), e.bytes) << "the file is left as it was";
        }
        Escribir(f.ruta, bueno);
    }
    if (!CMayorReserva::Medida())
        std::printf("allocations not measured: a build without the sanitizers' hook\n");
    // A file that may not be read is said as such, and left with its bytes. As root, whom permission
    // bits do not stop, the readers run as the user nobody, with the game folder open to pass.
    const bool root = ::geteuid() == 0;
    if (root)
        for (std::filesystem::path c = m_sCarpeta; !c.empty() && c != c.parent_path(); c = c.parent_path()) {
            struct stat st {};
            if (::stat(c.c_str(), &st) == 0)
                ::chmod(c.c_str(), (st.st_mode & 07777) | 0555);
            if (c == std::filesystem::path(m_sCarpeta).parent_path())
                break;
        }
    for (const auto& f : kFicheros) {
        if (f.propioDicho)
            continue;  // the help window names it above another language's page (the start menu's tests)
        SCOPED_TRACE(std::string(f.ruta) + ", no permission to read it");
        const std::string antes = Contenido(f.ruta);
        ASSERT_EQ(::chmod(Real(f.ruta).c_str(), 0), 0);
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        if (root && ::seteuid(65534) != 0) {
            testing::internal::GetCapturedStderr();
            GTEST_SKIP() << "the readers cannot be run as another user";
        }
        const bool leido = f.Leer();
        if (root && ::seteuid(0) != 0)
            std::abort();  // the rest of the tests would run as another user
        const std::string terminal = testing::internal::GetCapturedStderr();
        ::chmod(Real(f.ruta).c_str(), 0644);
        EXPECT_FALSE(leido);
        EXPECT_NE(terminal.find(f.ruta), std::string::npos) << "named on the terminal: " << terminal;
        char sinPermiso[512];
        std::snprintf(sinPermiso, sizeof sinPermiso, tx_gfxklbmainwnd::TEXTO_FICHERO_SIN_PERMISO, f.ruta);
        EXPECT_EQ(TomarAvisosFicheros(), std::vector<std::string>{sinPermiso});
        EXPECT_EQ(Contenido(f.ruta), antes) << "left with its bytes";
    }
    // A folder where the file should be is there and does not read: named as what it is.
    for (const auto& f : kFicheros) {
        if (f.propioDicho)
            continue;  // the help window names it above another language's page (the start menu's tests)
        SCOPED_TRACE(std::string(f.ruta) + ", a folder in its place");
        std::filesystem::remove(Real(f.ruta));
        std::filesystem::create_directory(Real(f.ruta));
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(f.Leer());
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_NE(terminal.find(f.ruta), std::string::npos) << "named on the terminal: " << terminal;
        char ilegible[512];
        std::snprintf(ilegible, sizeof ilegible, tx_gfxklbmainwnd::TEXTO_FICHERO_CARPETA_SIGUE, f.ruta);
        EXPECT_EQ(TomarAvisosFicheros(), std::vector<std::string>{ilegible});
        EXPECT_TRUE(std::filesystem::is_directory(Real(f.ruta))) << "left where it is";
        std::filesystem::remove(Real(f.ruta));
    }
    // A pipe where the file should be (a user's mistake, or a tool left running) is refused at once,
    // not waited on for a writer that never comes, and named as what it is.
    for (const auto& f : kFicheros) {
        if (f.propioDicho)
            continue;  // the help window names it as it does a folder
        SCOPED_TRACE(std::string(f.ruta) + ", a pipe in its place");
        std::filesystem::remove(Real(f.ruta));
        ASSERT_EQ(::mkfifo(Real(f.ruta).c_str(), 0644), 0);
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(f.Leer());
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_NE(terminal.find(f.ruta), std::string::npos) << "named on the terminal: " << terminal;
        char tuberia[512];
        std::snprintf(tuberia, sizeof tuberia, tx_gfxklbmainwnd::TEXTO_FICHERO_NO_REGULAR_SIGUE, f.ruta);
        EXPECT_EQ(TomarAvisosFicheros(), std::vector<std::string>{tuberia});
        EXPECT_TRUE(std::filesystem::is_fifo(Real(f.ruta))) << "left where it is";
        std::filesystem::remove(Real(f.ruta));
    }
    // A file far larger than any the game reads in its place (something else copied there; sparse,
    // it takes no room on the disk) is refused by its name without being taken into memory.
    for (const auto& f : kFicheros) {
        if (f.propioDicho)
            continue;  // the help window names it above another language's page
        SCOPED_TRACE(std::string(f.ruta) + ", a huge file in its place");
        const std::uintmax_t kEnorme = std::uintmax_t{300} << 20;
        Escribir(f.ruta, f.propio ? *f.propio : "x");
        std::filesystem::resize_file(Real(f.ruta), kEnorme);
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        CMayorReserva reserva;
        EXPECT_FALSE(f.Leer());
        EXPECT_LT(reserva.Bytes(), size_t{64} << 20) << "the file taken into memory";
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_NE(terminal.find(f.ruta), std::string::npos) << "named on the terminal: " << terminal;
        const std::vector<std::string> dichos = TomarAvisosFicheros();
        ASSERT_EQ(dichos.size(), 1u);
        EXPECT_NE(dichos[0].find(f.ruta), std::string::npos) << dichos[0];
        EXPECT_EQ(std::filesystem::file_size(Real(f.ruta)), kEnorme) << "left as it was";
        std::filesystem::remove(Real(f.ruta));
    }
    // A file that is not there is no damage: the readers go on without it and say nothing.
    for (const auto& f : kFicheros) {
        if (f.propioDicho)
            continue;  // the help window is not made for a missing page
        std::filesystem::remove(Real(f.ruta));
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(f.Leer()) << f.ruta;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << f.ruta;
        EXPECT_TRUE(TomarAvisosFicheros().empty()) << f.ruta;
    }
}

// A file read at start-up that is damaged is said in the start-up message, with the settings'.
TEST_F(FicherosDanados, LosDeLaArrancadaVanEnSuMensaje)
{
    Escribir("dbdat/aviso022.022", "NX");
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    EXPECT_NE(v.AvisosAjustes().find("dbdat/aviso022.022"), std::string::npos) << v.AvisosAjustes();
    EXPECT_EQ(CContextoJuego::m_pPlantillasAvisos->GetNum(), 0);
    v.Finalizar();
}

// Every competition's own update file, as its writer makes it for a new game of the sample world,
// cut short (in half, after its first byte, without its last, after eight bytes, to a quarter and to
// three quarters) or emptied: the competition that reads it names it once, and the file stays as it was
// for a later look (a new game deletes only a file it has read).
TEST_F(FicherosDanados, CadaFicheroDeActualizacionDanadoSeNombraYSeQueda)
{
    ASSERT_TRUE(Ventana().CargarBaseDatos());
    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    const CCompeticionesDeUnaPartida competiciones(lista);
    const std::filesystem::path carpeta = Real("actliga");
    auto Vaciar = [&] { VaciarCarpeta(carpeta); };
    int probados = 0;
    for (CCompeticion* c : lista.m_aCompeticiones) {
        const int32_t id = c->GetId();
        Vaciar();
        if (!c->EscribirActualizacion())
            continue;  // a class that keeps no update file
        std::vector<std::filesystem::path> hechos;
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            hechos.push_back(e.path());
        if (hechos.empty())
            continue;  // nothing of this class's to carry into a new game
        ASSERT_EQ(hechos.size(), 1u) << id;
        const std::string nombre = "actliga/" + hechos[0].filename().string();
        const std::string bueno = Contenido(nombre);
        ++probados;
        for (const SDanoFichero& d : {kDanosFichero[0], kDanosFichero[2], kCortesFichero[0], kCortesFichero[1],
                                      kCortesInteriores[0], kCortesInteriores[1], kCortesInteriores[2]}) {
            SCOPED_TRACE(nombre + " of " + std::to_string(id) + ", " + d.nombre);
            const std::string danado = d.Aplicar(bueno);
            Escribir(nombre, danado);
            OlvidarFicherosDanados();
            std::unique_ptr<CCompeticion> nueva(CrearCompeticion(&id));
            ASSERT_NE(nueva, nullptr);
            testing::internal::CaptureStderr();
            nueva->LeerActualizacion();
            const std::string terminal = testing::internal::GetCapturedStderr();
            ASSERT_TRUE(std::filesystem::exists(Real(nombre))) << "a damaged file is not deleted";
            EXPECT_EQ(Contenido(nombre), danado) << "the file is left as it was";
            EXPECT_NE(terminal.find(nombre), std::string::npos) << "named on the terminal: " << terminal;
            const std::vector<std::string> dichos = TomarAvisosFicheros();
            ASSERT_EQ(dichos.size(), 1u);
            EXPECT_EQ(dichos[0], TextoFicheroDanado(nombre.c_str(), kDanadoSinContenido));
        }
    }
    Vaciar();
    EXPECT_GT(probados, 10) << "the new game's competitions write their update files";
}

// Every competition's own update file whole: read and taken away by its competition, and left
// without a word by the others that share its name (the continental cups, the summer tournaments).
// With its bytes flipped or a huge value over its tag or its counts: read (and then taken away) and
// said nothing of, or refused by name and left with its bytes; never an allocation sized by the value.
TEST_F(FicherosDanados, UnFicheroDeActualizacionConValoresEnormesSeLeeOSeNombra)
{
    ASSERT_TRUE(Ventana().CargarBaseDatos());
    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    const CCompeticionesDeUnaPartida competiciones(lista);
    const std::filesystem::path carpeta = Real("actliga");
    auto Vaciar = [&] { VaciarCarpeta(carpeta); };
    struct SActualizacion {
        int32_t id;
        std::string nombre, bueno;
    };
    std::vector<SActualizacion> ficheros;
    for (CCompeticion* c : lista.m_aCompeticiones) {
        Vaciar();
        if (!c->EscribirActualizacion())
            continue;
        std::vector<std::filesystem::path> hechos;
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            hechos.push_back(e.path());
        if (hechos.size() == 1)
            ficheros.push_back({c->GetId(), "actliga/" + hechos[0].filename().string(), ""});
        if (hechos.size() == 1)
            ficheros.back().bueno = Contenido(ficheros.back().nombre);
    }
    // The competition of `id` reads what the file holds now: whether it took the file away, what
    // it said, and the largest allocation it made.
    auto LeerCon = [&](int32_t id, const std::string& nombre, std::vector<std::string>& dichos, std::string& terminal) {
        OlvidarFicherosDanados();
        std::unique_ptr<CCompeticion> nueva(CrearCompeticion(&id));
        EXPECT_NE(nueva, nullptr);
        testing::internal::CaptureStderr();
        CMayorReserva reserva;
        if (nueva)
            nueva->LeerActualizacion();
        EXPECT_LT(reserva.Bytes(), kReservaGrande) << "an allocation sized by the value";
        terminal = testing::internal::GetCapturedStderr();
        dichos = TomarAvisosFicheros();
        return !std::filesystem::exists(Real(nombre));
    };
    std::vector<std::string> dichos;
    std::string terminal;
    for (const SActualizacion& a : ficheros) {
        SCOPED_TRACE(a.nombre + " of " + std::to_string(a.id));
        Escribir(a.nombre, a.bueno);
        EXPECT_TRUE(LeerCon(a.id, a.nombre, dichos, terminal)) << "read and taken away";
        EXPECT_TRUE(dichos.empty()) << UnirAvisosFicheros(dichos);
        for (const SActualizacion& otra : ficheros) {
            if (otra.id == a.id || otra.nombre != a.nombre)
                continue;
            Escribir(a.nombre, a.bueno);
            EXPECT_FALSE(LeerCon(otra.id, a.nombre, dichos, terminal)) << "another's record is left to it, by " << otra.id;
            EXPECT_TRUE(dichos.empty()) << otra.id << ": " << UnirAvisosFicheros(dichos);
            EXPECT_EQ(Contenido(a.nombre), a.bueno);
        }
        std::vector<SValorEnorme> casos = ValoresEnormes(a.bueno, 32, 16);
        casos.push_back({kDanosFichero[1].nombre, kDanosFichero[1].Aplicar(a.bueno)});
        for (const SValorEnorme& e : casos) {
            SCOPED_TRACE(e.nombre);
            Escribir(a.nombre, e.bytes);
            if (LeerCon(a.id, a.nombre, dichos, terminal)) {
                EXPECT_TRUE(dichos.empty()) << "a file read is not said damaged: " << UnirAvisosFicheros(dichos);
                continue;
            }
            EXPECT_EQ(Contenido(a.nombre), e.bytes) << "a refused file is left as it was";
            EXPECT_NE(terminal.find(a.nombre), std::string::npos) << "named on the terminal: " << terminal;
            EXPECT_EQ(dichos, std::vector<std::string>{TextoFicheroDanado(a.nombre.c_str(), kDanadoSinContenido)});
        }
    }
    EXPECT_FALSE(ficheros.empty());
    Vaciar();
}

// Many damaged files at once (a world copied in part): the window names the first few and says how
// many more there are, every one of them named on the terminal; a few are all named.
TEST_F(FicherosDanados, MuchosFicherosDanadosSeCuentanEnLaVentana)
{
    const std::vector<std::string> kRutas = {"graficos/a.gif", "graficos/b.gif", "graficos/c.gif",
                                             "graficos/d.gif", "graficos/e.gif", "graficos/f.gif"};
    for (size_t n : {size_t{0}, size_t{1}, kAvisosFicherosEnVentana, kAvisosFicherosEnVentana + 1, kRutas.size()}) {
        SCOPED_TRACE(std::to_string(n) + " files");
        OlvidarFicherosDanados();
        TomarAvisosFicheros();
        testing::internal::CaptureStderr();
        for (size_t i = 0; i < n; ++i)
            AvisarFicheroDanado(kRutas[i].c_str(), kDanadoSinContenido);
        const std::string terminal = testing::internal::GetCapturedStderr();
        const std::string ventana = UnirAvisosFicheros(TomarAvisosFicheros());
        const size_t nombrados = std::min(n, kAvisosFicherosEnVentana);
        for (size_t i = 0; i < n; ++i) {
            EXPECT_NE(terminal.find(kRutas[i]), std::string::npos) << kRutas[i] << " on the terminal";
            EXPECT_EQ(ventana.find(kRutas[i]) != std::string::npos, i < nombrados) << ventana;
        }
        char mas[512];
        std::snprintf(mas, sizeof mas, tx_gfxklbmainwnd::TEXTO_MAS_FICHEROS_DANADOS, static_cast<int>(n - nombrados));
        EXPECT_EQ(ventana.find(mas) != std::string::npos, n > nombrados) << ventana;
        EXPECT_EQ(static_cast<size_t>(std::count(ventana.begin(), ventana.end(), '\n')),
                  n == 0 ? 0 : n > nombrados ? nombrados : n - 1)
            << "a line each, and one for the others";
    }
}
