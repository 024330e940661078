// The goal gallery: reading goal files (also damaged or crafted ones), the pictures and list views
// with their scroll bars, the list's selection, deleting a goal and choosing one for playback.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app_entorno.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/bytes_le.h"
#include "comun/pintado_comprobado.h"

#include "app/galeriagoles.h"
#include "app/golesmuestra.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/ficherodanado.h"
#include "simulator/repeticiongol.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "texts/tablas.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/tx_klbwingaleriagoles.h"

namespace {

// A goal file as the simulator writes it: the picture block's length and bytes, the 1,028-byte
// header with the fields the gallery reads, then a few bytes standing for the tracks.
struct SGolPrueba {
    std::string nombre = "Vaselina";
    std::string descripcion = "desde fuera del area";
    std::string captura = "LIGA";
    std::string texto1 = "Jornada 3";
    std::string texto2 = "Estadio";
    std::string equipo1 = "Rojos";
    std::string equipo2 = "Azules";
    int32_t id1 = 0, id2 = 0;
    int32_t goles1 = 2, goles2 = 1;
    std::vector<uint8_t> imagen;

    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> v(4);
        PonerU32(v, 0, static_cast<uint32_t>(imagen.size()));
        v.insert(v.end(), imagen.begin(), imagen.end());
        std::vector<uint8_t> c(1028, 0);
        auto texto = [&c](int off, const std::string& s) { std::copy(s.begin(), s.end(), c.begin() + off); };
        auto entero = [&c](size_t off, int32_t n) { PonerU32(c, off, static_cast<uint32_t>(n)); };
        c[0] = 2;
        texto(4, nombre);
        texto(28, descripcion);
        texto(68, captura);
        texto(100, texto1);
        texto(120, texto2);
        entero(220, id1);
        texto(224, equipo1);
        entero(256, goles1);
        entero(612, id2);
        texto(616, equipo2);
        entero(648, goles2);
        v.insert(v.end(), c.begin(), c.end());
        v.insert(v.end(), 12, 0);
        return v;
    }
};

// A 4 x 2 picture block with red at (0, 0) and rows `paso` bytes apart.
std::vector<uint8_t> BloquePrueba(uint32_t paso)
{
    std::vector<uint8_t> b(28 + paso * 2, 0);
    PonerU32(b, 0, 0x5047462D);
    PonerU32(b, 4, 4);
    PonerU32(b, 8, 2);
    PonerU32(b, 12, 24);
    PonerU32(b, 20, paso);
    b[28 + 2] = 255;                  // (0, 0): blue, green, red
    b[28 + paso + 3 * 3 + 1] = 200;   // (3, 1) green
    return b;
}

class GaleriaGoles : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        Ventana();
        std::filesystem::create_directories(Real("goles"));
    }
    void TearDown() override
    {
        m_pGaleria.reset();
        KLBWinGaleriaGoles::s_pReproducirGol = nullptr;
        CContextoJuego::m_bSinMensajes = 0;
        PruebaApp::TearDown();
    }

    void Escribir(const std::string& nombre, const std::vector<uint8_t>& bytes)
    {
        std::ofstream f(Real("goles/" + nombre), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void EscribirGoles(int n)
    {
        for (int i = 0; i < n; ++i) {
            SGolPrueba g;
            g.nombre = "Gol " + std::to_string(i);
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "klb%05d.rpl", i);
            Escribir(nombre, g.Bytes());
        }
    }
    KLBWinGaleriaGoles& Abrir()
    {
        m_pGaleria = std::make_unique<KLBWinGaleriaGoles>();
        EXPECT_NE(m_pGaleria->Init(&Ventana(), nullptr, 0), 0);
        return *m_pGaleria;
    }

    std::unique_ptr<KLBWinGaleriaGoles> m_pGaleria;
};

TEST_F(GaleriaGoles, LeeLosCamposDeLaCabeceraYLaImagenConCualquierPaso)
{
    for (uint32_t paso : {12u, 16u}) {
        SGolPrueba g;
        g.imagen = BloquePrueba(paso);
        // A text that fills its field without a zero stops at the field's end.
        g.equipo1 = std::string(20, 'R') + "desborde";
        const std::vector<uint8_t> b = g.Bytes();
        CEntradaGaleria e;
        ASSERT_TRUE(e.LeerDatos(b.data(), b.size(), "goles\\klb00001.rpl")) << paso;
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kNombreGol), "Vaselina");
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kDescripcion), "desde fuera del area");
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kCaptura), "LIGA");
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kTextoPartido1), "Jornada 3");
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kTextoPartido2), "Estadio");
        EXPECT_EQ(std::string(e.Texto(CEntradaGaleria::kEquipo1)), std::string(20, 'R'));
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kEquipo2), "Azules");
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kGoles1), "2");
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kGoles2), "1");
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kRuta), "goles\\klb00001.rpl");
        ASSERT_EQ(e.Imagen().Width(), 4);
        ASSERT_EQ(e.Imagen().Height(), 2);
        EXPECT_EQ(e.Imagen().GetPixel(0, 0), 0xFF0000u) << paso;
        EXPECT_EQ(e.Imagen().GetPixel(3, 1), 0x00C800u) << paso;
    }
}

// A sample goal of the world's tools shows its title, description, competition and round in the
// player's language, whether its file carries the sample's mark or (a file written before the mark)
// the sample's Spanish title over the sample's two sides; a goal the player saved under the same
// title between other sides keeps the texts it was saved with, in every language.
TEST_F(GaleriaGoles, LosGolesDeMuestraHablanElIdiomaDelJugador)
{
    const CIdiomaRestaurado restaurado(true);
    const struct {
        int32_t idioma;
        const char* titulo;
        const char* descripcion;
        const char* competicion;
        const char* ronda;
    } kIdiomas[] = {
        {textos::kIdiomaIngles, "Counter-attack", "three touches", "LEAGUE", "Matchday 30"},
        {textos::kIdiomaEspanol, "Contragolpe", "tres toques", "LIGA", "Jornada 30"},
        {textos::kIdiomaAleman, "Konter", "drei Ballkontakte", "LIGA", "Spieltag 30"},
        {textos::kIdiomaFrances, "Contre-attaque", "trois touches", "CHAMPIONNAT", "Journée 30"},
    };
    auto muestra = [](const std::string& titulo, const char* equipo1) {
        SGolPrueba g;
        g.nombre = titulo;
        g.descripcion = "tres toques";
        g.captura = "LIGA";
        g.texto1 = "Jornada 30";
        g.equipo1 = equipo1;
        g.equipo2 = "Racing Monte";
        return g.Bytes();
    };
    for (const auto& c : kIdiomas) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        const std::string marcaDeNinguna = std::string(1, kMarcaGolMuestra) + "9";
        const struct {
            const char* caso;
            std::string titulo;
            std::vector<uint8_t> bytes;
            bool deMuestra;
        } kFicheros[] = {
            {"marked", TituloGolMuestra(2), muestra(TituloGolMuestra(2), "Deportivo Lago"), true},
            {"written before the mark", "Contragolpe", muestra("Contragolpe", "Deportivo Lago"), true},
            {"the player's own", "Contragolpe", muestra("Contragolpe", "Rojos"), false},
            {"a mark of no sample", marcaDeNinguna, muestra(marcaDeNinguna, "Deportivo Lago"), false},
        };
        for (const auto& f : kFicheros) {
            SCOPED_TRACE(std::to_string(c.idioma) + ", " + f.caso);
            CEntradaGaleria e;
            ASSERT_TRUE(e.LeerDatos(f.bytes.data(), f.bytes.size(), "goles\\klb00001.rpl"));
            if (f.deMuestra) {
                EXPECT_STREQ(e.Texto(CEntradaGaleria::kNombreGol), c.titulo);
                EXPECT_STREQ(e.Texto(CEntradaGaleria::kDescripcion), c.descripcion);
                EXPECT_STREQ(e.Texto(CEntradaGaleria::kCaptura), c.competicion);
                EXPECT_STREQ(e.Texto(CEntradaGaleria::kTextoPartido1), c.ronda);
            } else {
                EXPECT_EQ(e.Texto(CEntradaGaleria::kNombreGol), f.titulo) << "the title as the file holds it";
                EXPECT_STREQ(e.Texto(CEntradaGaleria::kDescripcion), "tres toques");
                EXPECT_STREQ(e.Texto(CEntradaGaleria::kCaptura), "LIGA");
                EXPECT_STREQ(e.Texto(CEntradaGaleria::kTextoPartido1), "Jornada 30");
            }
            EXPECT_STREQ(e.Texto(CEntradaGaleria::kTextoPartido2), "Estadio") << "a stadium's name as it is";
            EXPECT_STREQ(e.Texto(CEntradaGaleria::kEquipo2), "Racing Monte");
        }
    }
}

// A goal file keeps 20 characters of a team's name (a fixed field of the shared format): the
// gallery shows the loaded world's club of the same id whole when its name begins with them, and
// the stored characters when the club is another now or missing.
TEST_F(GaleriaGoles, ElNombreCortadoDeUnEquipoSeMuestraEnteroDelMundo)
{
    CListaEquipos* antes = CContextoJuego::m_pListaEquipos;
    CListaEquipos mundo;
    CContextoJuego::m_pListaEquipos = &mundo;
    CEquipo* club = mundo.m_aEquipos.Add();
    club->m_nId = 77;
    club->SetNombre("Club Atletico Toroguera");
    struct SCaso {
        int32_t id;
        const char* enFichero;
        const char* visto;
    };
    const SCaso casos[] = {
        {77, "Club Atletico Torogu", "Club Atletico Toroguera"},
        {78, "Club Atletico Torogu", "Club Atletico Torogu"},  // no club of that id
        {77, "Club Atletico Torogx", "Club Atletico Torogx"},  // another club now
        {77, "Club", "Club"},                                  // not cut: as stored
    };
    for (const SCaso& c : casos) {
        SGolPrueba g;
        g.id2 = c.id;
        g.equipo2 = c.enFichero;
        const std::vector<uint8_t> b = g.Bytes();
        CEntradaGaleria e;
        ASSERT_TRUE(e.LeerDatos(b.data(), b.size(), "goles\\klb00001.rpl"));
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kEquipo2), c.visto) << c.id << " " << c.enFichero;
        EXPECT_STREQ(e.Texto(CEntradaGaleria::kEquipo1), "Rojos");
    }
    mundo.m_aEquipos.SetSize(0);
    CContextoJuego::m_pListaEquipos = antes;
}

TEST_F(GaleriaGoles, LosFicherosDanadosSeRechazanSinLeerFueraDeSusBytes)
{
    SGolPrueba g;
    g.imagen = BloquePrueba(12);
    const std::vector<uint8_t> bueno = g.Bytes();
    struct SCaso {
        const char* nombre;
        std::vector<uint8_t> bytes;
        bool leido;
        bool conImagen;
    };
    std::vector<SCaso> casos;
    casos.push_back({"whole", bueno, true, true});
    casos.push_back({"empty", {}, false, false});
    casos.push_back({"cut after its first byte", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 1), false, false});
    // The entry reads the length, the picture block and the header; the 12 bytes of tracks after them
    // are read when the goal is played.
    casos.push_back({"header's last byte cut off", std::vector<uint8_t>(bueno.begin(), bueno.end() - 13), false, false});
    casos.push_back({"header cut short", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 4 + 52 + 1000), false, false});
    {
        std::vector<uint8_t> b = bueno;
        b[3] = 0x7F;  // a picture longer than the file
        casos.push_back({"picture past the end", b, false, false});
    }
    {
        std::vector<uint8_t> b = bueno;
        b[4 + 20] = 200;  // rows beyond the picture block
        casos.push_back({"rows past the block", b, false, false});
    }
    {
        std::vector<uint8_t> b = bueno;
        b[4 + 8] = 0;  // height 0
        casos.push_back({"no rows", b, false, false});
    }
    {
        SGolPrueba otra = g;
        otra.imagen = {'K', 'L', 'B', 'M', 1, 0, 1, 0, 1, 2, 3};
        casos.push_back({"picture of another kind", otra.Bytes(), true, false});
    }
    {
        SGolPrueba sin = g;
        sin.imagen.clear();
        casos.push_back({"no picture", sin.Bytes(), true, false});
    }
    for (const SCaso& c : casos) {
        CEntradaGaleria e;
        EXPECT_EQ(e.LeerDatos(c.bytes.data(), c.bytes.size(), "x"), c.leido) << c.nombre;
        if (c.leido) {
            EXPECT_EQ(!e.Imagen().IsEmpty(), c.conImagen) << c.nombre;
            EXPECT_STREQ(e.Texto(CEntradaGaleria::kNombreGol), "Vaselina") << c.nombre;
        }
    }
    // The same through the files: the damaged ones are left out of the gallery, named, and kept.
    Escribir("bueno.rpl", bueno);
    Escribir("roto.rpl", casos[5].bytes);
    Escribir("otro.txt", bueno);
    std::vector<std::string> nombres;
    ListarRepeticiones("goles\\", nombres);
    EXPECT_EQ(nombres, (std::vector<std::string>{"bueno.rpl", "roto.rpl"}));
    OlvidarFicherosDanados();
    TomarAvisosFicheros();
    testing::internal::CaptureStderr();
    KLBWinGaleriaGoles& v = Abrir();
    const std::string terminal = testing::internal::GetCapturedStderr();
    ASSERT_EQ(v.NumEntradas(), 1);
    EXPECT_STREQ(v.EntradaEn(0).Texto(CEntradaGaleria::kRuta), "goles\\bueno.rpl");
    EXPECT_NE(terminal.find("goles/roto.rpl"), std::string::npos) << terminal;
    EXPECT_EQ(TomarAvisosFicheros(), std::vector<std::string>{TextoFicheroDanado("goles\\roto.rpl", kDanadoSinContenido)});
    std::ifstream roto(Real("goles/roto.rpl"), std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(roto), std::istreambuf_iterator<char>()), casos[5].bytes)
        << "the file is left as it was";
    // A pipe among the goal files: passed over at once (the replay reader's plain open waited for
    // a writer and held the gallery), named as what it is and left where it is.
    std::filesystem::remove(Real("goles/roto.rpl"));
    ASSERT_EQ(::mkfifo(Real("goles/tubo.rpl").c_str(), 0644), 0);
    OlvidarFicherosDanados();
    TomarAvisosFicheros();
    testing::internal::CaptureStderr();
    KLBWinGaleriaGoles& w = Abrir();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(w.NumEntradas(), 1);
    EXPECT_STREQ(w.EntradaEn(0).Texto(CEntradaGaleria::kRuta), "goles\\bueno.rpl");
    char tubo[512];
    std::snprintf(tubo, sizeof tubo, tx_gfxklbmainwnd::TEXTO_FICHERO_NO_REGULAR_SIGUE, "goles/tubo.rpl");
    EXPECT_EQ(TomarAvisosFicheros(), std::vector<std::string>{tubo});
    EXPECT_TRUE(std::filesystem::is_fifo(Real("goles/tubo.rpl")));
    OlvidarFicherosDanados();
}

// A goal file as the game writes it (the stadium's whole name closing it) cut short in its tracks or
// at its end is left out of the list as it is made, named in a message once the gallery is up, and
// kept; the whole goals beside it are listed, and a file of an older format with tracks still is.
TEST_F(GaleriaGoles, UnGolCortadoSeNombraAlHacerLaListaYLosDemasSeQuedan)
{
    CRepeticionGol gol;
    gol.PonerTexto(CRepeticionGol::kTitulo, "Chilena");
    gol.PonerTexto(CRepeticionGol::kTextoPartido2, "Estadio Municipal de Caslejo");
    std::vector<uint8_t> anillo(40 * 16, 0x5A);
    SPistaRepeticion pista;
    pista.datos = anillo.data();
    pista.tamRegistro = 16;
    pista.capacidad = 40;
    pista.cuenta = 3;
    pista.escritura = 3;
    const std::string ruta = gol.Grabar({pista, pista});
    ASSERT_EQ(ruta, "goles\\klb00000.rpl");
    std::vector<uint8_t> entero;
    {
        std::ifstream f(Real("goles/klb00000.rpl"), std::ios::binary);
        entero.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const size_t pistas = 4 + gol.Imagen().size() + 1028;
    ASSERT_GT(entero.size(), pistas + 2 * (12 + anillo.size()));
    struct SCaso {
        const char* nombre;
        size_t largo;
        bool listado;
    };
    const SCaso casos[] = {
        {"whole", entero.size(), true},
        {"cut in its second track", pistas + 12 + anillo.size() + 100, false},
        {"cut in its first track", pistas + 20, false},
        {"its last byte cut off", entero.size() - 1, false},
        {"its header alone", pistas, false},
    };
    SGolPrueba antiguo;
    antiguo.nombre = "Antiguo";
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove_all(Real("goles"));
        std::filesystem::create_directories(Real("goles"));
        Escribir("klb00001.rpl", antiguo.Bytes());
        Escribir("klb00002.rpl", std::vector<uint8_t>(entero.begin(), entero.begin() + static_cast<std::ptrdiff_t>(c.largo)));
        OlvidarFicherosDanados();
        TomarAvisosFicheros();
        testing::internal::CaptureStderr();
        static std::string s_mensaje;
        static int s_listados;
        s_mensaje = "(no message)";
        s_listados = -1;
        CGFXGuion g;
        g.Accion([] {
            if (auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow)) {
                s_mensaje = m->Texto().GetText();
                std::replace(s_mensaje.begin(), s_mensaje.end(), '\n', ' ');
                m->EndModal(0);
            }
        });
        g.Accion([] {
            auto* v = dynamic_cast<KLBWinGaleriaGoles*>(CRORIridow::modalWindow);
            ASSERT_NE(v, nullptr);
            s_listados = v->NumEntradas();
            v->EndModal(900);
        });
        g.Encolar();
        FabricaPantallas::SetCreadorPantalla(KLBWinGaleriaGoles::kIdPantalla, &CrearPantallaGaleriaGoles);
        Ventana().GaleriaGoles();
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(s_listados, c.listado ? 2 : 1);
        if (c.listado) {
            EXPECT_EQ(s_mensaje, "(no message)");
        } else {
            EXPECT_NE(s_mensaje.find("goles/klb00002.rpl"), std::string::npos) << s_mensaje;
            EXPECT_NE(terminal.find("goles/klb00002.rpl"), std::string::npos) << terminal;
        }
        std::ifstream f(Real("goles/klb00002.rpl"), std::ios::binary);
        EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()).size(), c.largo)
            << "the file is kept as it was";
        EXPECT_TRUE(std::filesystem::exists(Real("goles/klb00001.rpl")));
    }
    OlvidarFicherosDanados();
}

TEST_F(GaleriaGoles, LasBarrasDeDesplazamientoAparecenConUnGolMasDeLosQueCaben)
{
    struct SCaso {
        int goles;
        bool lista;
        bool barra;
    };
    for (const SCaso& c : {SCaso{0, false, false}, SCaso{3, false, false}, SCaso{4, false, true},
                           SCaso{14, true, false}, SCaso{15, true, true}}) {
        std::filesystem::remove_all(Real("goles"));
        std::filesystem::create_directories(Real("goles"));
        EscribirGoles(c.goles);
        KLBWinGaleriaGoles& v = Abrir();
        ASSERT_EQ(v.NumEntradas(), c.goles);
        EXPECT_EQ(v.Modo(), KLBWinGaleriaGoles::kModoFotos);
        if (c.lista)
            v.VerLista(nullptr);
        EXPECT_EQ(v.Scroll().IsCreated(), c.barra) << c.goles << (c.lista ? " in the list" : " as pictures");
        if (c.goles == 0) {
            for (int i = 0; i < KLBWinGaleriaGoles::kNumPaneles; ++i) {
                EXPECT_EQ(v.Panel(i).Entrada(), nullptr);
                for (int b = 0; b < 3; ++b)
                    EXPECT_FALSE(v.Panel(i).Boton(b).IsEnabled());
            }
        }
        if (!c.lista && c.goles == 4) {
            // Scrolling one goal down shows goals 1 to 3.
            v.Scroll().SetPos(1, false);
            v.MoverScroll(&v.Scroll());
            EXPECT_STREQ(v.Panel(0).Entrada()->Texto(CEntradaGaleria::kNombreGol), "Gol 1");
            EXPECT_STREQ(v.Panel(2).Entrada()->Texto(CEntradaGaleria::kNombreGol), "Gol 3");
        }
        if (c.lista) {
            EXPECT_FALSE(v.Panel(1).IsCreated());
            EXPECT_TRUE(v.Fila(13).IsEnabled());
        }
    }
}

// The pixels of a panel's empty-gallery area that its painting gives differently from another's.
int PixelesDistintosEnAreaVacia(CPanelGol& a, CPanelGol& b, const CRectangulo& area = CPanelGol::AreaGaleriaVacia())
{
    CGFXSurface sa, sb;
    EXPECT_TRUE(sa.Create(a.Width(), a.Height(), 32));
    EXPECT_TRUE(sb.Create(b.Width(), b.Height(), 32));
    CGFXDrawContext da(sa), db(sb);
    a.PaintWindow(da);
    b.PaintWindow(db);
    int distintos = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            distintos += sa.GetPixel(x, y) != sb.GetPixel(x, y);
    return distintos;
}

// An empty gallery says in its first panel, in both views, that no goal is saved yet and how one
// is; the other panels, and a gallery that has goals, show no such words.
TEST_F(GaleriaGoles, LaGaleriaVaciaDiceComoSeGuardaUnGol)
{
    KLBWinGaleriaGoles& v = Abrir();
    ASSERT_EQ(v.NumEntradas(), 0);
    EXPECT_GT(PixelesDistintosEnAreaVacia(v.Panel(0), v.Panel(1)), 100) << "the words in the first panel";
    EXPECT_EQ(PixelesDistintosEnAreaVacia(v.Panel(1), v.Panel(2)), 0);
    // The goal's name and description fields at the top of the slot stay clear of the words.
    for (const CRectangulo& campo : {CRectangulo(111, 30, 255, 43), CRectangulo(260, 30, 376, 43)})
        EXPECT_EQ(PixelesDistintosEnAreaVacia(v.Panel(0), v.Panel(1), campo), 0)
            << "the words over a field at " << campo.left << "," << campo.top;
    v.VerLista(nullptr);
    ASSERT_TRUE(v.Panel(0).IsCreated());
    CPanelGol& otro = m_pGaleria->Panel(0);
    EscribirGoles(1);
    KLBWinGaleriaGoles& con = *new KLBWinGaleriaGoles();
    std::unique_ptr<KLBWinGaleriaGoles> guarda(&con);
    ASSERT_NE(con.Init(&Ventana(), nullptr, 0), 0);
    ASSERT_EQ(con.NumEntradas(), 1);
    EXPECT_GT(PixelesDistintosEnAreaVacia(otro, con.Panel(1)), 100) << "the words in the list view's panel";
    EXPECT_EQ(PixelesDistintosEnAreaVacia(con.Panel(1), con.Panel(2)), 0) << "a gallery with goals";

    // The words are broken at spaces into lines that fit the area.
    const int ancho = CPanelGol::AreaGaleriaVacia().Width();
    const std::vector<std::string> lineas = LineasQueCaben(tx_klbwingaleriagoles::TX_GALERIAVACIA, "helneb11", ancho);
    ASSERT_GT(lineas.size(), 1u);
    EXPECT_LE(lineas.size() * 15, static_cast<size_t>(CPanelGol::AreaGaleriaVacia().Height()));
    std::string juntas;
    for (const std::string& l : lineas) {
        EXPECT_LE(GFXGetFontInfo("helneb11")->TextWidth(l.c_str()), ancho) << l;
        juntas += (juntas.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(juntas, tx_klbwingaleriagoles::TX_GALERIAVACIA);
}

// The empty gallery's words stand on their dark plate clear of the panel's light strip above it, in
// every language: the plate stood against the strip's foot, so that the strip seemed to lie on it.
// The first panel is painted over its picture and the plate's and the strip's pixels measured; the
// words' ink stays inside the plate.
TEST_F(GaleriaGoles, LaGaleriaVaciaDejaLibreLaFranjaDeArriba)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        KLBWinGaleriaGoles& v = Abrir();
        ASSERT_EQ(v.NumEntradas(), 0);
        ASSERT_FALSE(v.ImagenPanel().IsEmpty());
        CPanelGol& panel = v.Panel(0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(panel.Width(), panel.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(panel, lienzo);
        // The plate's dark blue, and the strip's light blue left showing above it.
        const auto es = [&](int x, int y, int r, int g, int b) {
            const uint32_t c = lienzo.GetPixel(x, y);
            return std::abs(static_cast<int>((c >> 16) & 0xFF) - r) <= 6 &&
                   std::abs(static_cast<int>((c >> 8) & 0xFF) - g) <= 6 && std::abs(static_cast<int>(c & 0xFF) - b) <= 6;
        };
        CRectangulo placa(lienzo.Width(), lienzo.Height(), 0, 0);
        for (int y = 0; y < lienzo.Height(); ++y)
            for (int x = 0; x < lienzo.Width(); ++x)
                if (es(x, y, 20, 34, 68))
                    placa = CRectangulo(std::min(placa.left, x), std::min(placa.top, y), std::max(placa.right, x + 1),
                                        std::max(placa.bottom, y + 1));
        ASSERT_LT(placa.left, placa.right) << "no plate";
        int pieFranja = -1;
        for (int y = 0; y < placa.top; ++y)
            for (int x = placa.left; x < placa.right; ++x)
                if (es(x, y, 200, 215, 235))
                    pieFranja = y + 1;
        ASSERT_GT(pieFranja, 0) << "the strip above the plate";
        EXPECT_GE(placa.top - pieFranja, 4) << "the plate's top " << placa.top << ", the strip's foot " << pieFranja;
        EXPECT_LE(placa.bottom, lienzo.Height() - 3) << "clear of the panel's foot";
        size_t lineas = 0;
        for (const GFXTextoDibujado& t : dibujados) {
            if (t.superficie != &lienzo)
                continue;
            for (const CRectangulo& l : t.lineas) {
                ++lineas;
                EXPECT_TRUE(placa.Contiene(l)) << t.texto << " at " << l.left << "," << l.top << "-" << l.right
                                               << "," << l.bottom;
            }
        }
        EXPECT_GE(lineas, 2u);
    }
}

// Breaking a text into lines: at its spaces, never within a word; a word wider than the box alone.
TEST(PanelGaleriaGoles, LasLineasSeCortanEnLosEspacios)
{
    const int w = GFXGetFontInfo("helneb11")->TextWidth("aaaa aaaa");
    const struct {
        const char* texto;
        int ancho;
        std::vector<std::string> lineas;
    } kCasos[] = {
        {"", w, {}},
        {"aaaa", w, {"aaaa"}},
        {"aaaa aaaa", w, {"aaaa aaaa"}},
        {"aaaa aaaa aaaa", w, {"aaaa aaaa", "aaaa"}},
        {"aaaa  aaaa", w, {"aaaa aaaa"}},
        {"aaaaaaaaaaaaaaaaaaaa aa", w, {"aaaaaaaaaaaaaaaaaaaa", "aa"}},
        {"aaaa aaaa", 1, {"aaaa", "aaaa"}},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(LineasQueCaben(c.texto, "helneb11", c.ancho), c.lineas) << c.texto << " in " << c.ancho;
}

TEST_F(GaleriaGoles, LaFilaElegidaLlenaElPanelYSeSueltaAlPulsarlaOtraVezOAlDesplazar)
{
    EscribirGoles(16);
    KLBWinGaleriaGoles& v = Abrir();
    CGFXGuion().Click(&v.BotonModo(0)).Terminar(1).EjecutarModal(v);
    ASSERT_EQ(v.Modo(), KLBWinGaleriaGoles::kModoLista);
    v.PulsarFila(&v.Fila(2));
    EXPECT_EQ(v.FilaSeleccionada(), 2);
    ASSERT_NE(v.Panel(0).Entrada(), nullptr);
    EXPECT_STREQ(v.Panel(0).Entrada()->Texto(CEntradaGaleria::kNombreGol), "Gol 2");
    EXPECT_TRUE(v.Panel(0).Boton(1).IsEnabled());
    EXPECT_FALSE(v.Panel(0).Boton(0).IsEnabled()) << "no replay player: play stays off";
    v.PulsarFila(&v.Fila(2));
    EXPECT_EQ(v.FilaSeleccionada(), -1);
    EXPECT_EQ(v.Panel(0).Entrada(), nullptr);
    EXPECT_FALSE(v.Panel(0).Boton(1).IsEnabled());
    v.PulsarFila(&v.Fila(5));
    v.Scroll().SetPos(2, false);
    v.MoverScroll(&v.Scroll());
    EXPECT_EQ(v.FilaSeleccionada(), -1);
    EXPECT_EQ(v.Panel(0).Entrada(), nullptr);
    EXPECT_STREQ(v.Fila(0).Entrada()->Texto(CEntradaGaleria::kNombreGol), "Gol 2");
}

TEST_F(GaleriaGoles, BorrarPideConfirmacionYSoloBorraElFicheroListado)
{
    EscribirGoles(4);
    KLBWinGaleriaGoles& v = Abrir();
    CPanelGol& panel = v.Panel(0);
    ASSERT_STREQ(panel.Entrada()->Texto(CEntradaGaleria::kRuta), "goles\\klb00000.rpl");
    for (uint32_t respuesta : {static_cast<uint32_t>(GFX_MB_NO), static_cast<uint32_t>(GFX_MB_SI)}) {
        CGFXGuion g;
        g.Accion([respuesta] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr);
            for (int i = 0; i < m->GetNumBotones(); ++i)
                if (m->GetBoton(i)->GetId() == respuesta)
                    GFXPostClick(m->GetBoton(i));
        });
        g.Encolar();
        panel.Borrar(nullptr);
        const bool borrado = respuesta == static_cast<uint32_t>(GFX_MB_SI);
        EXPECT_EQ(std::filesystem::exists(Real("goles/klb00000.rpl")), !borrado);
        EXPECT_EQ(v.NumEntradas(), borrado ? 3 : 4);
    }
    // The view was rebuilt in its mode: three goals need no scroll bar.
    EXPECT_EQ(v.Modo(), KLBWinGaleriaGoles::kModoFotos);
    EXPECT_FALSE(v.Scroll().IsCreated());
    EXPECT_STREQ(v.Panel(0).Entrada()->Texto(CEntradaGaleria::kNombreGol), "Gol 1");
    EXPECT_TRUE(std::filesystem::exists(Real("goles/klb00001.rpl")));
    // Messages switched off answer 0: nothing is deleted.
    CContextoJuego::m_bSinMensajes = 1;
    v.Panel(0).Borrar(nullptr);
    EXPECT_EQ(v.NumEntradas(), 3);
}

// The button that names a goal's file says where the file is on this machine: its whole path in
// the game folder, in every language, and no file manager of another system.
TEST_F(GaleriaGoles, ElFicheroDelGolSeNombraConSuRutaEnEstaMaquina)
{
    const CIdiomaRestaurado restaurado(true);
    EscribirGoles(1);
    const std::string esperada =
        std::filesystem::absolute(Real("goles/klb00000.rpl")).lexically_normal().string();
    EXPECT_EQ(RutaDelGolEnDisco("goles\\klb00000.rpl"), esperada);
    EXPECT_EQ(RutaDelGolEnDisco("..\\fuera.rpl"), "../fuera.rpl") << "a path it refuses is named as given";
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        KLBWinGaleriaGoles& v = Abrir();
        std::string dicho;
        CGFXGuion g;
        g.Accion([&dicho] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr);
            dicho = m->Texto().GetText();
            m->EndModal(0);
        });
        g.Encolar();
        v.Panel(0).MostrarFichero(nullptr);
        EXPECT_NE(dicho.find(esperada), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("Windows"), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("goles\\"), std::string::npos) << "a program path: " << dicho;
        m_pGaleria.reset();
    }
}

TEST_F(GaleriaGoles, ElGolElegidoLlegaAlReproductorAlTerminarLaGaleria)
{
    EscribirGoles(2);
    static std::string s_reproducido;
    s_reproducido.clear();
    KLBWinGaleriaGoles::s_pReproducirGol = [](const char* ruta) {
        s_reproducido = ruta;
        return 120;
    };
    FabricaPantallas::SetCreadorPantalla(KLBWinGaleriaGoles::kIdPantalla, &CrearPantallaGaleriaGoles);
    CGFXGuion g;
    g.Accion([] {
        auto* v = dynamic_cast<KLBWinGaleriaGoles*>(CRORIridow::modalWindow);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->Panel(1).Boton(0).IsEnabled());
        GFXPostClick(&v->Panel(1).Boton(0));
    });
    g.Encolar();
    Ventana().GaleriaGoles();
    EXPECT_EQ(s_reproducido, "goles\\klb00001.rpl");
}

// A goal the player could not play (a sample goal with no replay in its file, a machine without 3D
// ...) is not dropped in silence: after the gallery a message says why, by the player's answer.
TEST_F(GaleriaGoles, UnGolQueNoSePuedeReproducirDiceElPorque)
{
    EscribirGoles(1);
    FabricaPantallas::SetCreadorPantalla(KLBWinGaleriaGoles::kIdPantalla, &CrearPantallaGaleriaGoles);
    struct Caso {
        int fallo;
        const char* texto;
        bool nombraFichero;  // the file (gone bad since the listing, or without a replay) is named
    };
    const Caso casos[] = {
        {KLBWinGaleriaGoles::kGolIlegible, tx_klbwingaleriagoles::TX_MSG_ILEGIBLE, true},
        {KLBWinGaleriaGoles::kGolSin3D, tx_klbwingaleriagoles::TX_MSG_SIN_3D, false},
        {KLBWinGaleriaGoles::kGolSinPartido, tx_klbwingaleriagoles::TX_MSG_SIN_PARTIDO, false},
        {KLBWinGaleriaGoles::kGolSinPistas, tx_klbwingaleriagoles::TX_MSG_SIN_REPETICION, true},
    };
    const std::string fichero = RutaDelGolEnDisco("goles\\klb00000.rpl");
    ASSERT_NE(fichero.find("klb00000.rpl"), std::string::npos);
    // The four texts differ, and none is empty.
    for (const Caso& a : casos)
        for (const Caso& b : casos) {
            EXPECT_GT(std::strlen(a.texto), 0u);
            if (&a != &b) {
                EXPECT_STRNE(a.texto, b.texto);
            }
        }
    static int s_fallo = 0;
    static uint32_t s_boton = 0;
    static std::string s_visto;
    for (const Caso& c : casos) {
        s_fallo = c.fallo;
        s_visto = "(no message)";
        KLBWinGaleriaGoles::s_pReproducirGol = [](const char*) {
            CGFXGuion m;
            m.Accion([] {
                auto* v = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                ASSERT_NE(v, nullptr);
                s_visto = v->Texto().GetText();
                // The box breaks long lines where there was a space.
                std::replace(s_visto.begin(), s_visto.end(), '\n', ' ');
                // A notice: one button, OK.
                ASSERT_EQ(v->GetNumBotones(), 1);
                s_boton = v->GetBoton(0)->GetId();
                GFXPostClick(v->GetBoton(0));
            });
            m.Encolar();
            return s_fallo;
        };
        CGFXGuion g;
        g.Accion([] {
            auto* v = dynamic_cast<KLBWinGaleriaGoles*>(CRORIridow::modalWindow);
            ASSERT_NE(v, nullptr);
            GFXPostClick(&v->Panel(0).Boton(0));
        });
        g.Encolar();
        Ventana().GaleriaGoles();
        EXPECT_NE(s_visto.find(c.texto), std::string::npos) << c.fallo << ": " << s_visto;
        EXPECT_EQ(s_visto.find(fichero) != std::string::npos, c.nombraFichero) << c.fallo << ": " << s_visto;
        EXPECT_EQ(s_boton, GFX_MB_ACEPTAR) << c.fallo;
        EXPECT_EQ(KLBWinGaleriaGoles::TextoFalloReproduccion(c.fallo), std::string(c.texto));
    }
}

}  // namespace

// The detail panel's names: each in the largest of the panel's faces in which it fits its box; a
// text too wide for all of them gets the smallest.
// The list's rows show each column's text whole, in a smaller face where the usual one runs past
// the column: the description of two long club names lost its end there.
TEST_F(GaleriaGoles, LasColumnasDeLaListaMuestranSuTextoEntero)
{
    SGolPrueba g;
    g.nombre = "Gol de Villalobos, 88'";                        // 22 of the field's 23
    g.descripcion = "Racing Club Casarmarca - Sporting Torol";  // 39 of the field's 39
    Escribir("klb00000.rpl", g.Bytes());
    KLBWinGaleriaGoles& v = Abrir();
    ASSERT_EQ(v.NumEntradas(), 1);
    v.VerLista(nullptr);
    CFilaGol& fila = v.Fila(0);
    ASSERT_TRUE(fila.IsCreated());
    ASSERT_NE(fila.Entrada(), nullptr);
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(fila.Width(), fila.Height(), 32));
    const std::vector<GFXTextoDibujado> textos = PintarComprobandoTextos(fila, lienzo);
    int vistos = 0;
    for (const GFXTextoDibujado& t : textos)
        vistos += t.texto == g.nombre || t.texto == g.descripcion;
    EXPECT_EQ(vistos, 2) << "both columns drawn";

    // The panel under the list names both clubs whole, a 23-character name too.
    CListaEquipos* antes = CContextoJuego::m_pListaEquipos;
    CListaEquipos mundo;
    CContextoJuego::m_pListaEquipos = &mundo;
    for (const int32_t id : {77, 78}) {
        CEquipo* club = mundo.m_aEquipos.Add();
        club->m_nId = static_cast<uint16_t>(id);
        club->SetNombre(id == 77 ? "Club Atletico Toroguera" : "Club Atletico Solajales");
    }
    g.id1 = 77;
    g.equipo1 = "Club Atletico Torogu";
    g.id2 = 78;
    g.equipo2 = "Club Atletico Solaja";
    g.descripcion = "de volea";  // the panel's own box for it is narrower than the list's column
    Escribir("klb00000.rpl", g.Bytes());
    KLBWinGaleriaGoles& w = Abrir();
    ASSERT_EQ(w.NumEntradas(), 1);
    w.VerLista(nullptr);
    w.PulsarFila(&w.Fila(0));
    CPanelGol& panel = w.Panel(0);
    ASSERT_NE(panel.Entrada(), nullptr);
    CGFXSurface lienzoPanel;
    ASSERT_TRUE(lienzoPanel.Create(panel.Width(), panel.Height(), 32));
    int clubes = 0;
    for (const GFXTextoDibujado& t : PintarComprobandoTextos(panel, lienzoPanel))
        clubes += t.texto == "Club Atletico Toroguera" || t.texto == "Club Atletico Solajales";
    EXPECT_EQ(clubes, 2);
    mundo.m_aEquipos.SetSize(0);
    CContextoJuego::m_pListaEquipos = antes;
}

TEST(PanelGaleriaGoles, LosNombresCabenEnSuCaja)
{
    static const char* const kCaras[] = {"helncb12", "helncb11", "helncb10", "helncb9", "helncb8"};
    struct SCaso {
        const char* texto;
        int ancho;
    };
    const SCaso casos[] = {
        {"Rojos", 93},
        {"", 93},
        {"Deportivo Villanueva", 93},
        {"Atletico Montesierra", 96},
        {"WWWWWWWWWWWWWWWWWWWW", 96},
        {"Un gol de cabeza en el ultimo minuto", 144},
    };
    for (const SCaso& c : casos) {
        const std::string cara = FuenteQueCabe(c.texto, c.ancho);
        int i = 0;
        while (i < 5 && cara != kCaras[i])
            ++i;
        ASSERT_LT(i, 5) << c.texto << ": " << cara;
        for (int j = 0; j < i; ++j)
            EXPECT_GT(GFXGetFontInfo(kCaras[j])->TextWidth(c.texto), c.ancho) << c.texto << " fits " << kCaras[j];
        if (i < 4) {
            EXPECT_LE(GFXGetFontInfo(cara.c_str())->TextWidth(c.texto), c.ancho) << c.texto;
        }
    }
    EXPECT_STREQ(FuenteQueCabe("Rojos", 93), "helncb12");
    EXPECT_STREQ(FuenteQueCabe("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 93), "helncb8");
    // The 20-character names the goal files hold are drawn smaller than the panel's 12-pixel face
    // where that face overflows, never with their ends cut.
    EXPECT_STRNE(FuenteQueCabe("Deportivo Villanueva", 93), "helncb12");
    EXPECT_LE(GFXGetFontInfo(FuenteQueCabe("Deportivo Villanueva", 93))->TextWidth("Deportivo Villanueva"), 93);
}
