// The simulator's loader against a recording file access: which files each kind of match asks
// for, what it derives from the live match, the loading captions and the networked wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "entorno_simulador.h"
#include "simulator/cargador.h"

namespace {

// Only the ASCII letters A to Z change, so accented bytes pass through as they are. It is used for
// the list of existing files; the request log keeps the case the loader wrote.
std::string Minusculas(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// Records every request; a file exists when the test listed it.
class CArchivosGrabados : public CArchivosSim {
public:
    // Keys are stored in lower case, which is what Esta looks for. Add paths through Hay: one
    // inserted directly with a capital in it would never be found.
    std::set<std::string> existentes;
    // Requests in the order they came, one line each, spelled exactly as asked. Calls to Existe
    // leave no line here, so a mere existence check cannot be mistaken for a load.
    std::vector<std::string> registro;

    void Hay(const std::string& ruta) { existentes.insert(Minusculas(ruta)); }
    bool Esta(const std::string& ruta) const { return existentes.count(Minusculas(ruta)) > 0; }
    // Compares the whole line, so the expected text must carry the verb, the path's exact case and
    // the trailing number, as in "mapa ...\sombra.bsp 0".
    bool Pidio(const std::string& linea) const
    {
        return std::find(registro.begin(), registro.end(), linea) != registro.end();
    }
    // Finds a fragment anywhere in a line, with case significant. An expectation that something
    // was not asked for only means something when the fragment is spelled as the loader would
    // spell it.
    bool PidioAlgo(const std::string& trozo) const
    {
        for (const std::string& r : registro)
            if (r.find(trozo) != std::string::npos)
                return true;
        return false;
    }

    bool Existe(const char* ruta) override { return Esta(ruta); }
    bool Textura(const char* nombre, const char* ruta, int mipmaps) override
    {
        // The request is logged before the answer is given, so a load that fails for lack of the
        // file still appears in the log. The other loading calls do the same.
        registro.push_back(std::string("textura ") + nombre + " " + ruta + " " + std::to_string(mipmaps));
        return Esta(ruta);
    }
    bool TexturaAlfa(const char* nombre, const char* ruta, const char* mascara) override
    {
        // A null mask is logged as "negro"; building the string from the null pointer itself would
        // be undefined.
        registro.push_back(std::string("alfa ") + nombre + " " + ruta + " " + (mascara ? mascara : "negro"));
        return Esta(ruta);
    }
    void LiberarTextura(const char* nombre) override { registro.push_back(std::string("libera ") + nombre); }
    void RenombrarCero(int digito) override { registro.push_back("digito " + std::to_string(digito)); }
    bool Mapa(Bsp_Map&, const char* ruta, const char*, int nivel) override
    {
        registro.push_back(std::string("mapa ") + ruta + " " + std::to_string(nivel));
        return Esta(ruta);
    }
    bool Estadio(CEstadioSim&, const char* ruta, const char*, int nivel) override
    {
        registro.push_back(std::string("estadio ") + ruta + " " + std::to_string(nivel));
        return Esta(ruta);
    }
    bool EstadioModular(CEstadioSim&, const char* carpeta, const char*, const SBloqueModularSim&, int nivel,
                        bool noche) override
    {
        // Succeeds without consulting the listed files, so a venue that falls back to the pieces
        // needs no set-up in a test.
        registro.push_back(std::string("modular ") + carpeta + " " + std::to_string(nivel) + (noche ? " noche" : ""));
        return true;
    }
    void TexturasMapa(Bsp_Map&, const std::vector<std::string>&, std::vector<CGFX3DTexture*>&) override {}
    bool Modelo(CGFX3DModelo&, const char* ruta) override
    {
        registro.push_back(std::string("modelo ") + ruta);
        return Esta(ruta);
    }
    bool Porteria(CPorteriaSim&, const char* carpeta, int) override
    {
        // Goals are reported as not loaded in every test, and the load is still expected to
        // succeed: the loader has to carry on without them.
        registro.push_back(std::string("porteria ") + carpeta);
        return false;
    }
    bool Vallas(const char* carpeta, const uint8_t* tableros) override
    {
        // Logs only boards 0 and 31, so the caller's array must hold at least 32 entries. With 5
        // and 9 sold there the line ends in "5 9".
        registro.push_back(std::string("vallas ") + carpeta + " " + std::to_string(tableros[0]) + " " +
                           std::to_string(tableros[31]));
        return true;
    }
    bool Paleta(const char* ruta, int desde, int hasta, uint32_t*) override
    {
        // The range goes into the log as "10-63", while the colours the caller passed in are left
        // unwritten even when the file is listed.
        registro.push_back(std::string("paleta ") + ruta + " " + std::to_string(desde) + "-" + std::to_string(hasta));
        return Esta(ruta);
    }
};

// A match of the test sides, loaded through a recording file access.
struct CCarga {
    // Declared before sim because members are destroyed in reverse order: the simulator goes
    // first, while the match and the file access it points to still exist.
    std::unique_ptr<CControlPartido> control = simtest::Control();
    CArchivosGrabados archivos;
    std::unique_ptr<CSimulador> sim;

    // Base settings that the tests change before calling Cargar: hardware rendering (2), grass on,
    // stadium detail 0 and daytime.
    CCarga()
    {
        control->m_Opciones.m_nRenderizador = 2;
        control->m_Opciones.m_bCesped = 1;
        control->m_Opciones.m_nDetalleEstadio = 0;
        control->m_bNoche = 0;
    }
    // Each call builds a new simulator but keeps the same match and the same log, so a second load
    // sees changes made to control and adds its requests after the earlier ones. The fixed default
    // seed makes the draws repeatable.
    bool Cargar(uint32_t semilla = 7)
    {
        sim = std::make_unique<CSimulador>(control.get());
        sim->m_pReloj = &simtest::Reloj;
        sim->m_bSinVentana = 1;
        // The simulator keeps the address of this member, so a CCarga has to stay where it is once
        // it has loaded.
        sim->m_pArchivos = &archivos;
        sim->m_nSemillaPartido = semilla;
        return sim->Cargar();
    }
};

TEST(CargadorSimulador, RutasDelEstadioYDelCespedSegunElPartido)
{
    struct SCaso {
        const char* nombre;
        int estadio;
        bool conEstadio;   // simuldat\estadios\NNNN\estadio.bsp exists
        bool noche;
        int terreno;
        int renderizador;
        int detalle;
        // Fragments, not whole lines, since they are looked up with PidioAlgo: "digito 6" or a
        // path without its trailing level is enough.
        std::vector<std::string> piden;
        std::vector<std::string> noPiden;
        // Expected value of bEstadioPropio. It is 1 in software too, although the stadium file
        // asked for there is the shared one, and 0 when detail 2 leaves the stadium out.
        int propio;
    };
    // The terrain picks the grass folder and the digit: 0 gives "seco" and 6, 3 gives "normal" and
    // 8, 4 gives "nieve" and 9. Night changes the file names, and renderer 1 moves the grass to
    // cespedesSW.
    const SCaso casos[] = {
        {"estadio 7 sin su fichero: el genérico", 7, false, false, 2, 2, 0,
         {"textura Exterior1.GIF simuldat\\Estadios\\generico\\Exterior1.GIF 2",
          "textura exterior2.gif simuldat\\Estadios\\generico\\exterior2.gif 2",
          "textura cielo.bmp simuldat\\estadios\\generico\\cielodianubes.BMP 1",
          "vallas simuldat\\estadios\\texturas 5 9"},
         {"estadio simuldat\\estadios\\0007\\estadio.bsp"},
         0},
        {"estadio 7 con su fichero, de noche", 7, true, true, 0, 2, 0,
         {"estadio simuldat\\estadios\\0007\\estadionoche.bsp 1", "mapa simuldat\\estadios\\0007\\suelonoche.bsp 0",
          "textura cielo.bmp simuldat\\estadios\\0007\\cielonoche.BMP 1",
          "mapa simuldat\\cespedes\\seco\\CESPEDseconoche.bsp 0", "digito 6"},
         {"textura Exterior1.GIF simuldat\\Estadios\\generico\\Exterior1.GIF 2"},
         1},
        {"nieve: césped de nieve y dígito 9", 7, true, false, 4, 3, 0,
         {"mapa simuldat\\cespedes\\nieve\\CESPEDnievedia.bsp 0", "digito 9",
          "estadio simuldat\\estadios\\0007\\estadio.bsp"},
         {},
         1},
        {"por software: estadio y cursores de software", 7, true, false, 3, 1, 0,
         {"estadio simuldat\\Estadios\\bspSoftWare\\dia\\estadio.bsp 1",
          "modelo simuldat\\cespedesSW\\curjugamarillo.o3d", "porteria simuldat\\cespedesSW\\",
          "paleta simuldat\\cespedesSW\\normal\\hierbanormal.pal 10-63",
          "mapa simuldat\\cespedesSW\\normal\\CESPEDnormal.bsp 0", "digito 8"},
         {"textura cielo.bmp", "modelo simuldat\\modelos\\cursores\\curjugamarillo.o3d", "vallas "},
         1},
        {"sin estadio: solo la paleta de g0", 7, true, false, 2, 2, 2,
         {"paleta simuldat\\estadios\\g0\\paleta.pal 160-191", "mapa simuldat\\cespedes\\lluvia\\CESPEDlluviadia.bsp 0",
          "vallas simuldat\\estadios\\texturas 5 9"},
         {"simuldat\\estadios\\0007\\estadio.bsp", "paleta simuldat\\paletasoft.pal",
          "simuldat\\estadios\\bspSoftware\\sombra.bsp"},
         0},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CCarga g;
        g.control->m_Datos.m_nEstadio = static_cast<uint16_t>(c.estadio);
        g.control->m_bNoche = c.noche;
        g.control->m_nNieve = c.terreno == 4 ? 1 : 0;
        // Rain is set in the first case only. The last case has terrain 2 with no rain and still
        // expects the "lluvia" grass, so the folder follows the terrain and not this value.
        g.control->m_nLluvia = c.estadio == 7 && !c.conEstadio ? 1 : 0;
        g.control->m_Datos.m_nTerreno = c.terreno;
        // The boards sold: the hoardings are composed from these (in hardware mode only).
        g.control->m_Datos.m_aVallas[0] = 5;
        g.control->m_Datos.m_aVallas[31] = 9;
        g.control->m_Opciones.m_nRenderizador = c.renderizador;
        g.control->m_Opciones.m_nDetalleEstadio = c.detalle;
        // Only the daytime file is listed, even for the night case. That is enough to select
        // folder 0007, from which estadionoche.bsp is then requested.
        if (c.conEstadio)
            g.archivos.Hay("simuldat\\estadios\\0007\\estadio.bsp");
        // Nearly every path is missing from the list, so this also holds the loader to finishing
        // when models, maps and textures fail to load.
        ASSERT_TRUE(g.Cargar());
        for (const std::string& p : c.piden)
            EXPECT_TRUE(g.archivos.PidioAlgo(p)) << p;
        for (const std::string& p : c.noPiden)
            EXPECT_FALSE(g.archivos.PidioAlgo(p)) << p;
        EXPECT_EQ(g.sim->m_Escena.bEstadioPropio, c.propio);
    }
}

// The nets find their texture by name each time they are drawn: in hardware rendering it stays
// loaded until the match is unloaded (released with the scene's other named textures), never
// released as soon as the goals are loaded; software rendering does not load it.
TEST(CargadorSimulador, LaTexturaDeLasRedesSeQuedaHastaDescargar)
{
    for (int renderizador : {2, 1}) {
        SCOPED_TRACE(renderizador);
        CCarga g;
        g.control->m_Opciones.m_nRenderizador = renderizador;
        g.archivos.Hay("simuldat\\cespedes\\Red4.gif");
        ASSERT_TRUE(g.Cargar());
        const bool hw = renderizador == 2;
        EXPECT_EQ(g.archivos.Pidio("textura Red4.gif simuldat\\cespedes\\Red4.gif 5"), hw);
        // Both spellings are searched because the lookup respects case; a release logged under
        // either name would break the test.
        EXPECT_FALSE(g.archivos.PidioAlgo("libera red4.gif"));
        EXPECT_FALSE(g.archivos.PidioAlgo("libera Red4.gif"));
        const std::vector<std::string>& tomados = g.sim->m_Escena.aNombresTomados;
        // The count has to be exactly one in hardware: zero would mean the texture is not noted
        // for release at unload, and two that it is noted twice.
        EXPECT_EQ(std::count(tomados.begin(), tomados.end(), std::string("Red4.gif")), hw ? 1 : 0);
    }
}

TEST(CargadorSimulador, LosColoresDeTarjetasYBanderinesSeQuedanHastaDescargar)
{
    // The cards and flags find their pictures by name while drawn: asked for beside their models,
    // kept until the match is unloaded when they load, nothing kept when they are missing.
    for (const bool hay : {true, false}) {
        SCOPED_TRACE(hay);
        CCarga g;
        for (const char* t : {"amarilla.bmp", "roja.bmp", "banderin.bmp"})
            if (hay)
                g.archivos.Hay(std::string("simuldat\\modelos\\") + t);
        ASSERT_TRUE(g.Cargar());
        const std::vector<std::string>& tomados = g.sim->m_Escena.aNombresTomados;
        for (const char* t : {"amarilla.bmp", "roja.bmp", "banderin.bmp"}) {
            // The request is expected in both rounds, since it is logged whether or not the
            // picture exists. Only the noted names differ: one entry when it loads, none when it
            // does not.
            EXPECT_TRUE(g.archivos.Pidio(std::string("textura ") + t + " simuldat\\modelos\\" + t + " 1")) << t;
            EXPECT_EQ(std::count(tomados.begin(), tomados.end(), std::string(t)), hay ? 1 : 0) << t;
            EXPECT_FALSE(g.archivos.PidioAlgo(std::string("libera ") + t)) << t;
        }
    }
}

TEST(CargadorSimulador, ElEstadioSieteSinFicheroVaAlGenericoYBorraElPropio)
{
    CCarga g;
    // No file is listed for venue 7, so its own folder is rejected and the loader goes to
    // "generico" with the modular stadium.
    g.control->m_Datos.m_nEstadio = 7;
    ASSERT_TRUE(g.Cargar());
    EXPECT_STREQ(g.sim->m_Escena.szCarpetaEstadio, "simuldat\\estadios\\generico\\");
    EXPECT_EQ(g.sim->m_Escena.bEstadioPropio, 0);
    EXPECT_EQ(g.sim->m_Escena.bModular, 1);
    EXPECT_TRUE(g.archivos.Pidio("modular simuldat\\Estadios\\generico 1"));
    // The shade comes from the generic folder when the match does not force the pieces.
    EXPECT_TRUE(g.archivos.Pidio("mapa simuldat\\estadios\\generico\\sombra.bsp 0"));
    g.control->m_Datos.m_bModelo = 1;
    // The log survives from the first load, whose sombra.bsp line would otherwise make the next
    // check fail.
    g.archivos.registro.clear();
    ASSERT_TRUE(g.Cargar());
    EXPECT_FALSE(g.archivos.PidioAlgo("sombra.bsp"));
}

// Gathers the grass maps requested over 40 seeds. Comparing sets demands that all three models
// turn up and that no fourth one does, without fixing which seed gives which.
TEST(CargadorSimulador, UnCespedNormalDeDiaUsaUnoDeLosTresModelos)
{
    std::set<std::string> modelos;
    for (uint32_t semilla = 1; semilla <= 40; ++semilla) {
        CCarga g;
        g.control->m_Datos.m_nTerreno = 1;
        ASSERT_TRUE(g.Cargar(semilla));
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        for (const std::string& r : g.archivos.registro)
            if (r.rfind("mapa simuldat\\cespedes\\normal\\", 0) == 0)
                modelos.insert(r);
        // For terrain 1 the digit lies from 0 to 5, apart from the fixed 6, 8 and 9 that other
        // terrains give.
        EXPECT_GE(g.sim->m_Escena.nDigitoCesped, 0);
        EXPECT_LE(g.sim->m_Escena.nDigitoCesped, 5);
    }
    const std::set<std::string> esperados = {"mapa simuldat\\cespedes\\normal\\CESPEDnormaldia01.bsp 0",
                                             "mapa simuldat\\cespedes\\normal\\CESPEDnormaldia02.bsp 0",
                                             "mapa simuldat\\cespedes\\normal\\CESPEDnormaldia03.bsp 0"};
    EXPECT_EQ(modelos, esperados);
}

TEST(CargadorSimulador, LaHierbaDelEstadioCaeALaGenericaSiFalta)
{
    // The stadium file is listed both times, so the venue's folder is in use in both rounds; only
    // grass.bmp falls back by itself to the generic folder when it is missing.
    for (bool tiene : {false, true}) {
        CCarga g;
        g.control->m_Datos.m_nEstadio = 12;
        g.control->m_Datos.m_nTerreno = 1;
        g.archivos.Hay("simuldat\\estadios\\0012\\estadio.bsp");
        if (tiene)
            g.archivos.Hay("simuldat\\estadios\\0012\\grass.bmp");
        ASSERT_TRUE(g.Cargar());
        EXPECT_TRUE(g.archivos.Pidio(tiene ? "textura gris1a.bmp simuldat\\estadios\\0012\\grass.bmp 4"
                                           : "textura gris1a.bmp simuldat\\estadios\\generico\\grass.bmp 4"));
        // Unlike the net texture, this one is released during the load, whichever folder it came
        // from.
        EXPECT_TRUE(g.archivos.Pidio("libera gris1a.bmp"));
    }
    // Other conditions draw a grey pattern letter a to f.
    CCarga g;
    g.control->m_Datos.m_nTerreno = 2;
    ASSERT_TRUE(g.Cargar());
    EXPECT_TRUE(g.archivos.PidioAlgo("textura gris1a.bmp simuldat\\cespedes\\grises\\gris1"));
}

TEST(CargadorSimulador, PublicoYBarro)
{
    struct SCaso {
        int publico, nivel, digito;
    };
    // The values sit on the edges of the steps: 32 is still level 1 and 33 is level 2, 65 is level
    // 2 and 66 level 3. The digit changes elsewhere, from 1 at 38 to 2 at 39, so the two scales
    // must not be merged.
    for (const SCaso& c : {SCaso{0, 1, 1}, SCaso{32, 1, 1}, SCaso{33, 2, 1}, SCaso{38, 2, 1}, SCaso{39, 2, 2},
                           SCaso{65, 2, 3}, SCaso{66, 3, 3}, SCaso{79, 3, 4}, SCaso{100, 3, 4}}) {
        SCOPED_TRACE(c.publico);
        EXPECT_EQ(NivelPublicoSim(c.publico), c.nivel);
        EXPECT_EQ(DigitoPublicoSim(c.publico), c.digito);
    }
    // Covers both ends of the valid range 1 to 5 and values outside it, up to the largest a byte
    // can hold.
    for (int barro : {0, 1, 3, 5, 6, 255}) {
        SCOPED_TRACE(barro);
        CCarga g;
        g.control->m_Datos.m_nBarro = static_cast<uint8_t>(barro);
        g.control->m_Datos.m_nAsistencia = 66;
        g.control->m_Datos.m_nEstadio = 3;
        g.archivos.Hay("simuldat\\estadios\\0003\\estadio.bsp");
        ASSERT_TRUE(g.Cargar());
        // Zero and anything above 5 fall back to model 1, so 6 and 255 both ask for barro1.p3d
        // while 5 asks for barro5.p3d.
        const int nivel = barro == 0 || barro > 5 ? 1 : barro;
        EXPECT_TRUE(g.archivos.Pidio("modelo simuldat\\cespedes\\barro" + std::to_string(nivel) + ".p3d"));
        // The mud picture and its mask are the "barro1" pair at every level; only the model
        // changes with the value.
        EXPECT_TRUE(g.archivos.Pidio(
            "alfa barro1alfa.gif simuldat\\cespedes\\barro1.gif simuldat\\cespedes\\barro1alfa.gif"));
        EXPECT_TRUE(g.archivos.Pidio("alfa sombra.gif simuldat\\estadios\\0003\\sombra.gif negro"));
        // The trailing 3 is the crowd level for an attendance of 66, the first value of that level
        // in the table above.
        EXPECT_TRUE(g.archivos.Pidio("estadio simuldat\\estadios\\0003\\estadio.bsp 3"));
    }
}

TEST(CargadorSimulador, SinCespedNoHayHierbaSombraBarroNiLeyenda)
{
    CCarga g;
    g.control->m_Opciones.m_bCesped = 0;
    g.control->m_Datos.m_nTerreno = 3;
    ASSERT_TRUE(g.Cargar());
    // Upper case matters here: it matches the grass maps, such as CESPEDnormal.bsp, but not the
    // folder "cespedes", from which other files are still loaded.
    EXPECT_FALSE(g.archivos.PidioAlgo("CESPED"));
    EXPECT_FALSE(g.archivos.PidioAlgo("sombra.bsp"));
    EXPECT_FALSE(g.archivos.PidioAlgo("barro"));
    EXPECT_FALSE(g.archivos.PidioAlgo("gris1a.bmp"));
    // The grass digit is still set.
    EXPECT_TRUE(g.archivos.Pidio("digito 8"));
    // Bit n of m_nPasosMostrados is set once caption n has been shown, so this looks at caption 7.
    EXPECT_EQ(g.sim->m_nPasosMostrados & (1u << 7), 0u);
    // The same match with grass on must show caption 7; without this half, the check above would
    // also pass if the bit were never set at all.
    CCarga con;
    con.control->m_Datos.m_nTerreno = 3;
    ASSERT_TRUE(con.Cargar());
    EXPECT_NE(con.sim->m_nPasosMostrados & (1u << 7), 0u);
}

TEST(CargadorSimulador, LasTreceLeyendasLlevanAlCien)
{
    // Built with no match at all, so showing a caption must not depend on one.
    CSimulador s(nullptr);
    for (int i = 0; i < 12; ++i)
        s.MostrarPasoCarga(i);
    // Twelve captions make 96, an average of 8 each. A thirteenth step of that size would give
    // 104, and the bar is expected to stop at 100.
    EXPECT_EQ(s.m_nProgresoCarga, 96);
    s.MostrarPasoCarga(12);
    EXPECT_EQ(s.m_nProgresoCarga, 100);
    s.MostrarPasoCarga(15);
    EXPECT_EQ(s.m_nProgresoCarga, 100);
    EXPECT_STREQ(s.m_szPasoCarga, "Carga completa");
    s.MostrarPasoCarga(14, "ANA");
    EXPECT_STREQ(s.m_szPasoCarga, "Jugador ANA conectado");
    // Captions run from 0 to 15; the first number past them clears the text.
    s.MostrarPasoCarga(16);
    EXPECT_STREQ(s.m_szPasoCarga, "");

    // A whole load in 3D fills the bar and ends on the last caption.
    CCarga g;
    ASSERT_TRUE(g.Cargar());
    EXPECT_EQ(g.sim->m_nProgresoCarga, 100);
    EXPECT_EQ(g.sim->m_nPasoCarga, 15);
    EXPECT_EQ(g.sim->m_bCargando, 0);
    // The animation set's load shows the heads' caption itself.
    EXPECT_NE(g.sim->m_nPasosMostrados & (1u << 1), 0u);

    // The summary and fast modes show none.
    for (int modo : {COpcionesPartido::kModoResumen, COpcionesPartido::kModoRapido}) {
        CCarga r;
        r.control->m_Opciones.m_nModo = modo;
        ASSERT_TRUE(r.Cargar());
        EXPECT_EQ(r.sim->m_nProgresoCarga, 0);
        EXPECT_STREQ(r.sim->m_szPasoCarga, "");
    }
}

TEST(CargadorSimulador, LeyendasPorIdioma)
{
    EXPECT_STREQ(CSimulador::TextoPasoCarga(1, 10), "Loading advertising hoardings...");
    EXPECT_STREQ(CSimulador::TextoPasoCarga(6, 14), "Spieler %s hat sich angemeldet.");
    EXPECT_STREQ(CSimulador::TextoPasoCarga(4, 8), "Cargando arcos...");
    EXPECT_STREQ(CSimulador::TextoPasoCarga(4, 0), "Cargando animaciones...");
    EXPECT_STREQ(CSimulador::TextoPasoCarga(2, 13), "In attesa dei giocatori...");
    EXPECT_STREQ(CSimulador::TextoPasoCarga(2, 15), "Caricamento completato");
    EXPECT_STREQ(CSimulador::TextoPasoCarga(5, 3), "Chargement des actions prédéfinies...");
    EXPECT_STREQ(CSimulador::TextoPasoCarga(3, 14), "Jugador %s connectat");
    // Every step in every language is a caption of its own: no stand-in naming a language, and a
    // language other than the two Spanish ones does not show the Spanish caption; the connected
    // player's step keeps its one name.
    for (int idioma = 0; idioma < 7; ++idioma)
        for (int paso = 0; paso < 16; ++paso) {
            // Copied into a string because the checks below inspect its first character and search
            // it; front() needs a text that is not empty.
            const std::string texto = CSimulador::TextoPasoCarga(idioma, paso);
            SCOPED_TRACE(testing::Message() << "language " << idioma << ", step " << paso << ": " << texto);
            EXPECT_FALSE(texto.empty());
            EXPECT_NE(texto.front(), '(');
            if (idioma != 0 && idioma != 4)
                EXPECT_NE(texto, CSimulador::TextoPasoCarga(0, paso));
            EXPECT_EQ(texto.find("%s") != std::string::npos, paso == 14);
        }
}

TEST(CargadorSimulador, ElEquipoSecretoSoloConSuNombreExacto)
{
    struct SCaso {
        const char* primero;
        const char* segundo;
        int oculto;
    };
    // Either side may carry the name, but case and a trailing blank count. In the fourth case the
    // first team's name is not set here, and the second team's match is then not enough.
    for (const SCaso& c : {SCaso{"GLOW TRICK", "B", 1}, SCaso{"A", "GLOW TRICK", 1}, SCaso{"glow trick", "B", 0},
                           SCaso{nullptr, "GLOW TRICK", 0}, SCaso{"GLOW TRICK ", "B", 0}}) {
        CCarga g;
        if (c.primero)
            g.control->m_aEquipos[0].SetNombre(c.primero);
        g.control->m_aEquipos[1].SetNombre(c.segundo);
        ASSERT_TRUE(g.Cargar());
        EXPECT_EQ(g.sim->m_bDibujoOculto, c.oculto) << (c.primero ? c.primero : "(none)") << " / " << c.segundo;
    }
}

TEST(EscenaSimulador, TicksPorParteSegunLaDuracion)
{
    // Indexed by the duration option. The last value is five times the first, not four, so the
    // ticks cannot be computed as 3600 times d + 1.
    const int esperados[4] = {3600, 7200, 10800, 18000};
    for (int d = 0; d < 4; ++d) {
        simtest::CPartidoPrueba p(COpcionesPartido::kModoVer3D, d);
        EXPECT_EQ(p.sim->m_nTicksMitad, esperados[d]) << d;
    }
}

TEST(EscenaSimulador, UnPartidoSoloDePenaltisEmpiezaEnLaTanda)
{
    for (int modo : {COpcionesPartido::kModoVer3D, COpcionesPartido::kModoRepeticion}) {
        CCarga g;
        g.control->m_Opciones.m_nModo = modo;
        // This flag sends the match straight to the shoot-out, period 4. The goals added next are
        // two for each side, with 30 and 1009 for side 0, and 31 and 2009 for side 1.
        g.control->m_bProrrogaJugada = 1;
        // The record's 2-2: the shoot-out's boards show it, not a fresh 0-0.
        for (int lado : {0, 1, 0, 1})
            g.control->AnadirEvento(CEventoControl::kSegundaParte, 30 + lado, 0, g.control->m_aEquipos[lado].m_nId,
                                    static_cast<uint16_t>(1009 + lado * 1000), 0);
        ASSERT_TRUE(g.Cargar());
        // Replay mode ignores the flag: it begins at period 0 with no goals, although the record
        // holds the same four events.
        const bool tanda = modo != COpcionesPartido::kModoRepeticion;
        EXPECT_EQ(g.sim->m_nPeriodo, tanda ? 4 : 0);
        EXPECT_EQ(g.sim->m_aEquipos[0].m_nGoles, tanda ? 2 : 0);
        EXPECT_EQ(g.sim->m_aEquipos[1].m_nGoles, tanda ? 2 : 0);
    }
    CCarga normal;
    ASSERT_TRUE(normal.Cargar());
    EXPECT_EQ(normal.sim->m_nPeriodo, 0);
    EXPECT_EQ(normal.sim->m_nEstado, CSimulador::kSecInicio);
}

TEST(EscenaSimulador, ElSaqueInicialYLosAspectosSalenDelGeneradorDelPartido)
{
    std::set<int> lados;
    for (uint32_t semilla = 1; semilla <= 20; ++semilla) {
        CCarga g;
        ASSERT_TRUE(g.Cargar(semilla));
        lados.insert(g.sim->m_nLadoPrimerSaque);
        for (int lado = 0; lado < 2; ++lado)
            for (const CFiguraSim& f : g.sim->m_aFiguras[lado]) {
                // Each side has its own block of eleven looks: 0 to 10 for side 0 and 11 to 21 for
                // side 1, so the two teams never share one. Officials have -1.
                EXPECT_GE(f.m_nAspecto, 11 * lado);
                EXPECT_LE(f.m_nAspecto, 11 * lado + 10);
                EXPECT_GT(f.m_fRumbo, -3.1416f);
                EXPECT_LE(f.m_fRumbo, 3.1416f);
            }
        for (const CFiguraSim& f : g.sim->m_aFigurasOficiales)
            EXPECT_EQ(f.m_nAspecto, -1);
    }
    // Both sides must have kicked off at least once over the twenty seeds, which a fixed choice
    // would not achieve.
    EXPECT_EQ(lados, (std::set<int>{0, 1}));
    // One seed gives the same draws twice.
    CCarga a, b;
    ASSERT_TRUE(a.Cargar(99));
    ASSERT_TRUE(b.Cargar(99));
    EXPECT_EQ(a.sim->m_nLadoPrimerSaque, b.sim->m_nLadoPrimerSaque);
    EXPECT_EQ(a.sim->m_aFiguras[1][4].m_nAspecto, b.sim->m_aFiguras[1][4].m_nAspecto);
    EXPECT_EQ(a.sim->m_nSemillaPartido, b.sim->m_nSemillaPartido);
}

// The engine's file access answers for files that are there, not for paths it could make.
class ArchivosMotorSim : public CarpetaJuegoTemporal {};

TEST_F(ArchivosMotorSim, ExisteSoloUnFicheroQueEsta)
{
    std::filesystem::create_directories(Real("simuldat/Estadios/0007"));
    // The temporary stream is destroyed at the end of the statement, so the file is closed before
    // anything looks for it. Its capitals differ from the path asked for below, which must match
    // regardless of case and with backslashes.
    std::ofstream(Real("simuldat/Estadios/0007/Estadio.BSP")) << "x";
    CArchivosSim& f = ArchivosMotor();
    EXPECT_TRUE(f.Existe("simuldat\\estadios\\0007\\estadio.bsp"));
    EXPECT_FALSE(f.Existe("simuldat\\estadios\\0008\\estadio.bsp"));
    EXPECT_FALSE(f.Existe("simuldat\\estadios\\0007\\suelo.bsp"));
    // This folder was created above, yet the answer is no: a directory does not count as a file.
    EXPECT_FALSE(f.Existe("simuldat\\estadios\\0007"));
    EXPECT_FALSE(f.Existe("..\\fuera.bsp"));
    // So the venue's own stadium is found, and a venue without one goes to the generic folder.
    auto control = simtest::Control();
    CSimulador s(control.get());
    char carpeta[256];
    control->m_Datos.m_nEstadio = 7;
    EXPECT_STREQ(s.CarpetaEstadio(carpeta), "simuldat\\estadios\\0007\\");
    // The venue changes after the simulator was built and the answer follows, so the folder is
    // worked out from the live match on each call.
    control->m_Datos.m_nEstadio = 8;
    EXPECT_STREQ(s.CarpetaEstadio(carpeta), "simuldat\\estadios\\generico\\");
}

// ---- the networked wait ----

uint32_t g_nRelojRed = 0;
// Time moves only when CRedPrueba::Recibir is called, so waits finish at once in real time. The
// counter is shared by the blocks below, which set it before they start waiting.
uint32_t RelojRed()
{
    return g_nRelojRed;
}

// Delivers its queued messages one per call; with none left each call lets a second pass.
class CRedPrueba : public CSesionRedSim {
public:
    std::vector<SMensajeRedSim> cola;
    // Holds the number last passed to EnviarListo; -1 means that nothing has been announced.
    int listos = -1;
    void EnviarListo(int jugador) override { listos = jugador; }
    bool Recibir(SMensajeRedSim& m, uint32_t ms) override
    {
        // No single wait may be asked to last longer than the whole limit, which would also catch
        // a remaining time that had wrapped below zero.
        EXPECT_LE(ms, kEsperaRedMaxMs);
        if (cola.empty()) {
            g_nRelojRed += 1000;
            return false;
        }
        // The message is copied out first, because erasing the front element invalidates the
        // reference to it.
        m = cola.front();
        cola.erase(cola.begin());
        g_nRelojRed += 10;
        return true;
    }
};

// The data pointer must be the vector of strings given to the wait. The name is copied into it, so
// the text need not outlive the call.
void AnotarNombre(void* datos, const char* nombre)
{
    static_cast<std::vector<std::string>*>(datos)->push_back(nombre);
}

TEST(CargadorSimulador, LaEsperaDeRedTerminaConTodosOALosTreintaSegundos)
{
    {
        // Machines 2 and 3 announce themselves (3 twice, and a message of another type between).
        CRedPrueba red;
        // Each entry is type, machine and name, and only type 6 announces a machine. "X" is
        // therefore ignored, although it comes from machine 2, and the second "TRES" adds no name.
        // The wait ends with "DOS", when 2 and 3 have joined machine 1.
        red.cola = {{6, 3, "TRES"}, {5, 2, "X"}, {6, 3, "TRES"}, {6, 2, "DOS"}};
        std::vector<std::string> nombres;
        g_nRelojRed = 0;
        EXPECT_TRUE(EsperarMaquinasSim(red, 1, 3, &RelojRed, &AnotarNombre, &nombres));
        EXPECT_EQ(red.listos, 1);
        EXPECT_EQ(nombres, (std::vector<std::string>{"TRES", "DOS"}));
    }
    {
        // Machine 3 never comes: the wait gives up after 30 s.
        CRedPrueba red;
        red.cola = {{6, 2, "DOS"}};
        std::vector<std::string> nombres;
        // Starting away from zero shows that the limit is counted from the beginning of the wait.
        // The message takes the clock to 5010, and thirty empty calls then take it to 35010, past
        // the limit at 35000.
        g_nRelojRed = 5000;
        EXPECT_FALSE(EsperarMaquinasSim(red, 1, 3, &RelojRed, &AnotarNombre, &nombres));
        EXPECT_GE(g_nRelojRed, 5000u + kEsperaRedMaxMs);
        EXPECT_LT(g_nRelojRed, 5000u + kEsperaRedMaxMs + 2000u);
    }
    {
        // The load fails with it, and shows who connected.
        CCarga g;
        g.control->m_Opciones.m_nRol = 1;
        g.control->m_Opciones.m_nNumMaquinas = 2;
        CRedPrueba red;
        g_nRelojRed = 0;
        // Set up by hand because CCarga::Cargar passes no network session and installs another
        // clock; the wait needs the one that the session moves forward.
        g.sim = std::make_unique<CSimulador>(g.control.get());
        g.sim->m_pReloj = &RelojRed;
        g.sim->m_bSinVentana = 1;
        g.sim->m_pArchivos = &g.archivos;
        // Two machines are expected and the queue is empty, so the wait runs out and the whole
        // load returns false.
        EXPECT_FALSE(g.sim->Cargar(nullptr, &red));
        CRedPrueba red2;
        // Machine 2 completes the pair, so the same match now loads. The clock is not reset in
        // between, which is harmless because the limit is relative to the start.
        red2.cola = {{6, 2, "ANA"}};
        CSimulador s2(g.control.get());
        s2.m_pReloj = &RelojRed;
        s2.m_bSinVentana = 1;
        s2.m_pArchivos = &g.archivos;
        EXPECT_TRUE(s2.Cargar(nullptr, &red2));
        EXPECT_EQ(red2.listos, 1);
    }
}

}  // namespace
