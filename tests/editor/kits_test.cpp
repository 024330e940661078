// The team editor's kits: templates, colour slots and their arrows, loading with its fallbacks, the
// temporary files and saving, on a temporary game folder with the generated kits and templates.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "comun/escritura_fallida.h"
#include "editor/kitseditor.h"
#include "editor/vistajugador3d.h"
#include "platform/lienzo/gfx/gif.h"
#include "platform/lienzo/gfx/superficie.h"
#include "simulator/presentation/aparienciahumana.h"
#include "tools/simgen/simgen.h"

namespace {

constexpr int kEquipo = 1203;  // a team with generated kits (red and white)

class KitsEditor : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        COpcionesSimgen o;
        o.m_Kits.push_back({kEquipo, 0xD20000, 0xFFFFFF});
        CResumenSimgen r;
        ASSERT_TRUE(GeneraKitsSimgen(o, false, r));
        ASSERT_EQ(m_Kits.CargarPlantillas(), 26);
    }
    CKitsEditor m_Kits;
};

// The pixel indices of an 8-bit picture, row by row.
std::vector<uint8_t> Indices(const CGFXSurface& s)
{
    std::vector<uint8_t> v;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            v.push_back(static_cast<uint8_t>(s.GetPixel(x, y)));
    return v;
}

std::vector<uint32_t> Paleta(const CGFXSurface& s)
{
    std::vector<uint32_t> v;
    for (int i = 0; i < 256; ++i) {
        const CColor c = s.GetPaletteEntry(i);
        v.push_back(static_cast<uint32_t>(c.R()) << 16 | static_cast<uint32_t>(c.G()) << 8 | c.B());
    }
    return v;
}

uint32_t Rgb(int color)
{
    const uint8_t* c = CKitsEditor::kColores[color];
    return static_cast<uint32_t>(c[0]) << 16 | static_cast<uint32_t>(c[1]) << 8 | c[2];
}

bool EnParte(int parte, int x, int y)
{
    int n = 0;
    const CKitsEditor::SRegion* r = CKitsEditor::Regiones(parte, n);
    for (int i = 0; i < n; ++i)
        if (x >= r[i].x0 && x < r[i].x1 && y >= r[i].y0 && y < r[i].y1)
            return true;
    return false;
}

// The back is the body's 97 x 64 rectangle at (157, 8) with the body's palette.
void EsperarDorsalDelCuerpo(const CKitsEditor::SKit& k)
{
    ASSERT_EQ(k.dorsal.Width(), 128);
    ASSERT_EQ(k.dorsal.Height(), 64);
    ASSERT_EQ(k.dorsal.Depth(), 8);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 97; ++x)
            ASSERT_EQ(k.dorsal.GetPixel(x, y), k.cuerpo.GetPixel(157 + x, 8 + y)) << x << "," << y;
    EXPECT_EQ(Paleta(k.dorsal), Paleta(k.cuerpo));
}

}  // namespace

TEST_F(KitsEditor, UnaPlantillaDeOtroTamanoODanadaSeRechaza)
{
    CGFXSurface pequena;
    ASSERT_TRUE(pequena.Create(128, 128, 8));
    ASSERT_TRUE(pequena.SaveGIF(CKitsEditor::RutaPlantilla(5, false).c_str()));
    CrearFichero("graficos/editor_equipos/plantillas_camisetas/portero2.gif", "GIF89a roto");
    CKitsEditor k;
    EXPECT_EQ(k.CargarPlantillas(), 24);
    EXPECT_FALSE(k.PlantillaCargada(4, false));
    EXPECT_FALSE(k.PlantillaCargada(1, true));
    EXPECT_TRUE(k.PlantillaCargada(22, false));
    EXPECT_TRUE(k.PlantillaCargada(2, true));
}

TEST_F(KitsEditor, UnEquipoSinKitsLlevaLaPrimeraPlantillaEnNegroGrisYBlanco)
{
    const int sinKits = 4444;  // no kit file; goalkeeper kit 05 missing too
    m_Kits.Cargar(sinKits);
    CGFXSurface plantilla, portero;
    ASSERT_TRUE(LeerGIF(CKitsEditor::RutaPlantilla(1, false).c_str(), plantilla));
    ASSERT_TRUE(LeerGIF(CKitsEditor::RutaPlantilla(1, true).c_str(), portero));
    for (int kit : {CKitsEditor::kLocal, CKitsEditor::kVisitante, CKitsEditor::kPortero}) {
        SCOPED_TRACE(kit);
        const CKitsEditor::SKit& k = m_Kits.Kit(kit);
        ASSERT_EQ(k.cuerpo.Width(), 256);
        EXPECT_EQ(Indices(k.cuerpo), Indices(kit == CKitsEditor::kPortero ? portero : plantilla));
        const std::vector<uint32_t> p = Paleta(k.cuerpo);
        // Slots (shirt 4, 7, 8; shorts 0, 1, 5; socks 2, 3, 6) in black, dark grey, white.
        const int entradas[9] = {4, 7, 8, 0, 1, 5, 2, 3, 6};
        const uint32_t colores[3] = {0x000000, 0x505050, 0xFFFFFF};
        for (int s = 0; s < 9; ++s) {
            EXPECT_EQ(CKitsEditor::kIndicePaleta[s], entradas[s]);
            EXPECT_EQ(p[static_cast<size_t>(entradas[s])], colores[s % 3]) << s;
        }
        EsperarDorsalDelCuerpo(k);
    }
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(m_Kits.ColorRanura(s), s % 3 == 0 ? 2 : s % 3 == 1 ? 1 : 0);
    // Nothing is written for a new kit.
    EXPECT_FALSE(std::filesystem::exists(Real("simuldat/texturas/camisetas/a/ca4444.gif")));
}

TEST_F(KitsEditor, LasFlechasDanLaVueltaYSoloCambiaLaParteElegida)
{
    const int equipo = 4444;
    m_Kits.Cargar(equipo);
    // Templates: 23 forward gives 1, 1 back gives 23; a goalkeeper's cycle through 3.
    struct SPaso {
        bool portero;
        int paso, veces, plantilla;
    };
    for (const SPaso& c : {SPaso{false, 1, 22, 22}, SPaso{false, 1, 1, 0}, SPaso{false, -1, 1, 22},
                           SPaso{true, 1, 3, 0}, SPaso{true, -1, 1, 2}, SPaso{true, 1, 2, 1}}) {
        for (int i = 0; i < c.veces; ++i)
            m_Kits.CambiarPlantilla(c.portero, c.paso);
        EXPECT_EQ(c.portero ? m_Kits.PlantillaPortero() : m_Kits.Plantilla(), c.plantilla);
    }
    EXPECT_EQ(Rgb(16), 0x603080u);
    EXPECT_EQ(Rgb(13), 0x2A40FFu);
    // Colours of the shirt's first slot: 2 (black) back twice to 0 (white), back to 16, forward to 0.
    for (const auto& [paso, color] : std::vector<std::pair<int, int>>{{-1, 1}, {-1, 0}, {-1, 16}, {1, 0}, {1, 1}}) {
        m_Kits.CambiarColor(false, 0, paso);
        EXPECT_EQ(m_Kits.ColorRanura(0), color);
        EXPECT_EQ(Paleta(m_Kits.Kit(CKitsEditor::kLocal).cuerpo)[4], Rgb(color));
    }
    EXPECT_TRUE(m_Kits.LocalModificada());
    EXPECT_TRUE(m_Kits.PorteroModificada());
    EXPECT_FALSE(m_Kits.VisitanteModificada());
    // The part steps around; changing it changes no kit.
    const std::vector<uint8_t> antes = Indices(m_Kits.Kit(CKitsEditor::kLocal).cuerpo);
    for (const auto& [paso, parte] : std::vector<std::pair<int, int>>{{-1, 2}, {1, 0}, {1, 1}}) {
        m_Kits.CambiarParte(paso);
        EXPECT_EQ(m_Kits.Parte(), parte);
    }
    EXPECT_EQ(Indices(m_Kits.Kit(CKitsEditor::kLocal).cuerpo), antes);
    // A template on the shorts (part 1) replaces those pixels only; the shorts step from their own
    // template (the first), not from the shirt's.
    ASSERT_EQ(m_Kits.Plantilla(), 0);
    m_Kits.CambiarPlantilla(false, 2);  // template 1 -> 3
    ASSERT_EQ(m_Kits.Plantilla(), 2);
    EXPECT_EQ(m_Kits.PlantillaDe(CKitsEditor::kLocal, 0), 22) << "the shirt keeps its own";
    CGFXSurface t2;
    ASSERT_TRUE(LeerGIF(CKitsEditor::RutaPlantilla(3, false).c_str(), t2));
    const CKitsEditor::SKit& local = m_Kits.Kit(CKitsEditor::kLocal);
    int cambiados = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const uint8_t ahora = static_cast<uint8_t>(local.cuerpo.GetPixel(x, y));
            if (EnParte(1, x, y)) {
                ASSERT_EQ(ahora, t2.GetPixel(x, y)) << x << "," << y;
                cambiados += ahora != antes[static_cast<size_t>(y) * 256 + x];
            } else {
                ASSERT_EQ(ahora, antes[static_cast<size_t>(y) * 256 + x]) << x << "," << y;
            }
        }
    EXPECT_GT(cambiados, 0) << "templates 1 and 3 differ on the shorts";
    EsperarDorsalDelCuerpo(local);
    // The kit on show went to the temporary files; home/away flips, a goalkeeper shows his own.
    CGFXSurface temporal;
    ASSERT_TRUE(LeerGIF(CVistaJugador3D::kTemporal, temporal, 256, 256));
    EXPECT_EQ(Indices(temporal), Indices(local.cuerpo));
    EXPECT_EQ(Paleta(temporal), Paleta(local.cuerpo));
    m_Kits.CambiarEquipacion(true);
    EXPECT_EQ(m_Kits.Equipacion(), 1);
    EXPECT_EQ(m_Kits.KitEnVista(true), CKitsEditor::kPortero);
    EXPECT_EQ(m_Kits.KitEnVista(false), CKitsEditor::kVisitante);
    ASSERT_TRUE(LeerGIF(CVistaJugador3D::kTemporal, temporal, 256, 256));
    EXPECT_EQ(Paleta(temporal), Paleta(m_Kits.Kit(CKitsEditor::kPortero).cuerpo));
    // The bars show the kit's own palette of the part, not the slot colours.
    CColor barras[3];
    m_Kits.Colores(m_Kits.Kit(CKitsEditor::kLocal), barras);
    const std::vector<uint32_t> p = Paleta(local.cuerpo);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(static_cast<uint32_t>(barras[k].R()) << 16 | static_cast<uint32_t>(barras[k].G()) << 8 | barras[k].B(),
                  p[CKitsEditor::kIndicePaleta[3 + k]]);
}

TEST_F(KitsEditor, GrabarEscribeElKitYSuCopiaLimpiaYElPorteroDeLaUltimaCifra)
{
    const int equipo = 4457;  // goalkeeper kit 8, shared with every id ending in 7
    m_Kits.Cargar(equipo);
    m_Kits.CambiarPlantilla(false, 3);
    m_Kits.CambiarColor(false, 2, 5);  // shirt's third slot: white (0) -> 5
    m_Kits.CambiarColor(true, 1, 1);   // goalkeeper shirt's second slot: 1 -> 2
    ASSERT_TRUE(m_Kits.Modificada());
    ASSERT_TRUE(m_Kits.Grabar(equipo));
    EXPECT_FALSE(m_Kits.Modificada() || m_Kits.LocalModificada() || m_Kits.PorteroModificada());
    struct SFichero {
        const char* ruta;
        int kit;
        bool dorsal;
    };
    for (const SFichero& f : {SFichero{"simuldat\\texturas\\camisetas\\a\\ca4457.gif", CKitsEditor::kLocal, false},
                              SFichero{"simuldat\\texturas\\camisetas\\a\\da4457.gif", CKitsEditor::kLocal, true},
                              SFichero{"simuldat\\texturas\\camisetas\\backup\\a\\ca4457.gif", CKitsEditor::kLocal, false},
                              SFichero{"simuldat\\texturas\\camisetas\\backup\\a\\da4457.gif", CKitsEditor::kLocal, true},
                              SFichero{"simuldat\\texturas\\camisetas\\ropaport08.gif", CKitsEditor::kPortero, false},
                              SFichero{"simuldat\\texturas\\camisetas\\dorsalport08.gif", CKitsEditor::kPortero, true}}) {
        SCOPED_TRACE(f.ruta);
        CGFXSurface leido;
        ASSERT_TRUE(LeerGIF(f.ruta, leido));
        const CGFXSurface& s = f.dorsal ? m_Kits.Kit(f.kit).dorsal : m_Kits.Kit(f.kit).cuerpo;
        EXPECT_EQ(leido.Width(), f.dorsal ? 128 : 256);
        EXPECT_EQ(Indices(leido), Indices(s));
        EXPECT_EQ(Paleta(leido), Paleta(s));
    }
    // The away kit was not changed: nothing written for it.
    EXPECT_FALSE(std::filesystem::exists(Real("simuldat/texturas/camisetas/b/cb4457.gif")));
    EXPECT_FALSE(std::filesystem::exists(Real("simuldat/texturas/camisetas/backup/b/cb4457.gif")));

    // Loaded again: the saved kit's colours are read back and a new away kit takes them; another
    // team ending in 7 wears the saved goalkeeper kit.
    CKitsEditor otra;
    ASSERT_EQ(otra.CargarPlantillas(), 26);
    otra.Cargar(equipo);
    EXPECT_EQ(Paleta(otra.Kit(CKitsEditor::kLocal).cuerpo), Paleta(m_Kits.Kit(CKitsEditor::kLocal).cuerpo));
    EXPECT_EQ(otra.ColorRanura(2), 5);
    const std::vector<uint32_t> local = Paleta(otra.Kit(CKitsEditor::kLocal).cuerpo);
    const std::vector<uint32_t> visitante = Paleta(otra.Kit(CKitsEditor::kVisitante).cuerpo);
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(visitante[CKitsEditor::kIndicePaleta[s]], local[CKitsEditor::kIndicePaleta[s]]) << s;
    otra.Cargar(17);
    EXPECT_EQ(Paleta(otra.Kit(CKitsEditor::kPortero).cuerpo)[7], Rgb(2));
    EXPECT_EQ(Indices(otra.Kit(CKitsEditor::kPortero).cuerpo), Indices(m_Kits.Kit(CKitsEditor::kPortero).cuerpo));
}

// A kit that cannot be written (its folder closed to the game, the disk full) leaves the pictures
// there as they were and its marks set, and names the first picture not written with the system's
// error; the next save writes it.
TEST_F(KitsEditor, UnKitQueNoSeEscribeSigueMarcadoYNombraSuImagen)
{
    const int equipo = 4457;
    m_Kits.Cargar(equipo);
    m_Kits.CambiarColor(false, 2, 5);
    ASSERT_TRUE(m_Kits.LocalModificada());
    const std::string carpeta = Real("simuldat/texturas/camisetas/a");
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta + "/ca4457.gif", std::ios::binary) << "antes";
    const int entradas = NumEntradas("simuldat/texturas/camisetas/a");
    const struct {
        const char* caso;
        std::function<bool(const std::function<void()>&)> Fallar;
        int error;
    } kCasos[] = {
        {"the folder closed",
         [&](const std::function<void()>& f) { return escritura_fallida::SinEscrituraEn(carpeta, Real(""), f); }, EACCES},
        {"the disk full",
         [](const std::function<void()>& f) {
             escritura_fallida::ConDiscoLleno(64, f);
             return true;
         },
         EFBIG},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        std::string fallida;
        int error = 0;
        bool grabado = true;
        ASSERT_TRUE(c.Fallar([&] { grabado = m_Kits.Grabar(equipo, &fallida, &error); }));
        EXPECT_FALSE(grabado);
        EXPECT_EQ(fallida, "simuldat\\texturas\\camisetas\\a\\ca4457.gif");
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(m_Kits.Modificada() && m_Kits.LocalModificada()) << "the change is still to save";
        EXPECT_EQ(Leer("simuldat/texturas/camisetas/a/ca4457.gif"), "antes");
        EXPECT_EQ(NumEntradas("simuldat/texturas/camisetas/a"), entradas) << "no temporary picture left";
    }
    ASSERT_TRUE(m_Kits.Grabar(equipo));
    EXPECT_FALSE(m_Kits.Modificada());
    CGFXSurface leido;
    ASSERT_TRUE(LeerGIF("simuldat\\texturas\\camisetas\\a\\ca4457.gif", leido));
    EXPECT_EQ(Indices(leido), Indices(m_Kits.Kit(CKitsEditor::kLocal).cuerpo));
}

TEST_F(KitsEditor, UnKitBorradoSeLeeDelOriginalYSinCarpetaNoSeCargaNada)
{
    const std::string original = "simuldat\\texturas\\camisetas\\original\\a\\ca1203.gif";
    ASSERT_TRUE(std::filesystem::exists(Real("simuldat/texturas/camisetas/original/a/ca1203.gif")));
    EXPECT_EQ(KitDeEquipo(kEquipo, 0).sCamiseta, "simuldat\\texturas\\camisetas\\a\\ca1203.gif");
    // A restore deleted the working kit and found no clean copy.
    std::filesystem::remove(Real("simuldat/texturas/camisetas/a/ca1203.gif"));
    std::filesystem::remove(Real("simuldat/texturas/camisetas/a/da1203.gif"));
    EXPECT_EQ(KitDeEquipo(kEquipo, 0).sCamiseta, original);
    EXPECT_EQ(KitDeEquipo(kEquipo, 0).sDorsal, "simuldat\\texturas\\camisetas\\original\\a\\da1203.gif");
    EXPECT_EQ(KitDeEquipo(kEquipo, 1).sCamiseta, "simuldat\\texturas\\camisetas\\b\\cb1203.gif");
    m_Kits.Cargar(kEquipo);
    CGFXSurface esperado;
    ASSERT_TRUE(LeerGIF(original.c_str(), esperado));
    EXPECT_EQ(Indices(m_Kits.Kit(CKitsEditor::kLocal).cuerpo), Indices(esperado));
    EXPECT_EQ(Paleta(m_Kits.Kit(CKitsEditor::kLocal).cuerpo), Paleta(esperado));
    // Neither working nor shipped: the plain name (the match's own fallback takes over).
    std::filesystem::remove(Real("simuldat/texturas/camisetas/original/a/ca1203.gif"));
    EXPECT_EQ(KitDeEquipo(kEquipo, 0).sCamiseta, "simuldat\\texturas\\camisetas\\a\\ca1203.gif");

    // Without the kits' folder nothing is read or built: the kits keep what they held.
    std::filesystem::remove_all(Real("simuldat/texturas/camisetas"));
    const std::vector<uint8_t> antes = Indices(m_Kits.Kit(CKitsEditor::kLocal).cuerpo);
    m_Kits.Cargar(4444);
    EXPECT_EQ(Indices(m_Kits.Kit(CKitsEditor::kLocal).cuerpo), antes);
}

// A team's generated kit in the editor (team 1203: red D20000, the table's colour 3, with white): the
// bars show its colours part by part, its slots find them in the table, an arrow changes the colour
// on show, and the saved kit is read back by the editor and worn by the match's figure: the shirt as
// the match composes it, sampled in every pixel of each part's regions, shows that part's colours.
TEST_F(KitsEditor, UnKitGeneradoMuestraSusColoresYElCambioSeGrabaYSeLeeEnElPartido)
{
    constexpr uint32_t R = 0xD20000, W = 0xFFFFFF, G = 0x8C1414;  // G: the table's colour 4
    m_Kits.Cargar(kEquipo);
    const auto rgb = [](const CColor& c) {
        return static_cast<uint32_t>(c.R()) << 16 | static_cast<uint32_t>(c.G()) << 8 | c.B();
    };
    const auto barras = [&](const CKitsEditor& k) {
        CColor c[3];
        k.Colores(k.Kit(CKitsEditor::kLocal), c);
        return std::vector<uint32_t>{rgb(c[0]), rgb(c[1]), rgb(c[2])};
    };
    // The shirt red with white, the shorts white with red, the socks red with a white top.
    const std::vector<uint32_t> esperadas[3] = {{R, W, W}, {W, R, R}, {R, W, W}};
    for (int parte = 0; parte < 3; ++parte) {
        EXPECT_EQ(barras(m_Kits), esperadas[parte]) << "part " << parte;
        m_Kits.CambiarParte(1);
    }
    // The slots hold the colours of the last kit read, the away one (white with red).
    const int ranuras[9] = {0, 3, 3, 3, 0, 0, 0, 3, 3};
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(m_Kits.ColorRanura(s), ranuras[s]) << s;
    CGFXSurface plantilla;
    ASSERT_TRUE(LeerGIF(CKitsEditor::RutaPlantilla(8, false).c_str(), plantilla));
    EXPECT_EQ(Indices(m_Kits.Kit(CKitsEditor::kLocal).cuerpo), Indices(plantilla)) << "1203's home template";

    // The shorts' first colour one step on from its slot's red (3): the home shorts' white becomes 4.
    m_Kits.CambiarParte(1);
    ASSERT_EQ(m_Kits.Parte(), 1);
    m_Kits.CambiarColor(false, 0, 1);
    EXPECT_EQ(barras(m_Kits), (std::vector<uint32_t>{G, R, R}));
    ASSERT_TRUE(m_Kits.Grabar(kEquipo));

    CKitsEditor otra;
    ASSERT_EQ(otra.CargarPlantillas(), 26);
    otra.Cargar(kEquipo);
    otra.CambiarParte(1);
    EXPECT_EQ(barras(otra), (std::vector<uint32_t>{G, R, R}));
    EXPECT_EQ(otra.ColorRanura(3), 3) << "the away kit, read last, is unchanged";
    EXPECT_EQ(Paleta(otra.Kit(CKitsEditor::kVisitante).cuerpo)[0], R);

    CGFXSurface camiseta;
    ASSERT_TRUE(ComponerCamiseta(KitDeEquipo(kEquipo, 0).sCamiseta.c_str(), camiseta));
    const std::vector<uint32_t> paleta = Paleta(otra.Kit(CKitsEditor::kLocal).cuerpo);
    const std::set<uint32_t> colores[3] = {{R, W}, {G, R}, {R, W}};
    for (int parte = 0; parte < 3; ++parte) {
        int n = 0;
        const CKitsEditor::SRegion* r = CKitsEditor::Regiones(parte, n);
        std::set<uint32_t> vistos;
        for (int i = 0; i < n; ++i)
            for (int y = r[i].y0; y < r[i].y1; ++y)
                for (int x = r[i].x0; x < r[i].x1; ++x) {
                    const uint32_t c = camiseta.ColorVisible(x, y) & 0xFFFFFF;
                    ASSERT_EQ(c, paleta[plantilla.GetPixel(x, y)]) << "part " << parte << " (" << x << "," << y << ")";
                    vistos.insert(c);
                }
        EXPECT_EQ(vistos, colores[parte]) << "part " << parte;
    }
}

// The template each part shows is the one its pixels are made of, kit by kit and part by part, when
// a team's kits are loaded: the generated kits' own (team 1203: home 8, away 19), a saved kit's
// parts each with the template given it, and a plain kit none; a part of none steps from the ends.
TEST_F(KitsEditor, CadaParteMuestraLaPlantillaDeQueEstaHechoSuKitAlCargarlo)
{
    m_Kits.Cargar(kEquipo);
    for (int parte = 0; parte < 3; ++parte) {
        EXPECT_EQ(m_Kits.PlantillaDe(CKitsEditor::kLocal, parte), 7) << parte;
        EXPECT_EQ(m_Kits.PlantillaDe(CKitsEditor::kVisitante, parte), 18) << parte;
    }
    EXPECT_EQ(m_Kits.Plantilla(), 7);
    m_Kits.CambiarEquipacion(false);
    EXPECT_EQ(m_Kits.Plantilla(), 18) << "the away kit shows its own";
    m_Kits.CambiarEquipacion(false);

    // Home: the shirt to template 13, the shorts to 3, the socks left; the goalkeeper's shirt one on.
    m_Kits.CambiarPlantilla(false, 5);
    m_Kits.CambiarParte(1);
    m_Kits.CambiarPlantilla(false, -5);
    EXPECT_EQ(m_Kits.Plantilla(), 2);
    m_Kits.CambiarParte(1);
    EXPECT_EQ(m_Kits.Plantilla(), 7) << "the socks are as they were";
    m_Kits.CambiarParte(1);
    const int portero = m_Kits.PlantillaPortero();
    m_Kits.CambiarPlantilla(true, 1);
    const int porteroNuevo = m_Kits.PlantillaPortero();
    ASSERT_NE(porteroNuevo, portero);
    ASSERT_TRUE(m_Kits.Grabar(kEquipo));

    CKitsEditor otra;
    ASSERT_EQ(otra.CargarPlantillas(), 26);
    otra.Cargar(kEquipo);
    const int esperadas[3] = {12, 2, 7};
    for (int parte = 0; parte < 3; ++parte) {
        EXPECT_EQ(otra.PlantillaDe(CKitsEditor::kLocal, parte), esperadas[parte]) << parte;
        EXPECT_EQ(otra.PlantillaDe(CKitsEditor::kVisitante, parte), 18) << parte;
    }
    EXPECT_EQ(otra.PlantillaDe(CKitsEditor::kPortero, 0), porteroNuevo);

    // A kit drawn of no template: none shown, the arrows step from the first or the last.
    const int liso = 4444;
    CGFXSurface s;
    ASSERT_TRUE(s.Create(256, 256, 8));
    ASSERT_TRUE(s.SaveGIF("simuldat\\texturas\\camisetas\\a\\ca4444.gif"));
    otra.Cargar(liso);
    EXPECT_EQ(otra.Plantilla(), -1);
    EXPECT_EQ(otra.PlantillaDe(CKitsEditor::kVisitante, 0), 0) << "a kit built anew is the first template's";
    otra.CambiarPlantilla(false, -1);
    EXPECT_EQ(otra.Plantilla(), CKitsEditor::kNumPlantillas - 1);
    otra.Cargar(liso);
    otra.CambiarPlantilla(false, 1);
    EXPECT_EQ(otra.Plantilla(), 0);
}
