// Tests of the sample world's pictures and biographies: the BMP writer read
// back by the engine, every club's three badges and the id-0 stand-ins, the
// country flags, every player's mini photo and the
// biography archive read through the player record's reader.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/archivofdi.h"
#include "core/cargabasedatos.h"
#include "core/equipo.h"
#include "core/ficheroseditor.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/paises.h"
#include "db_comun.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "tools/makeworld/banderasmundo.h"
#include "tools/makeworld/biografiasmundo.h"
#include "tools/makeworld/caramundo.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/fotosmundo.h"
#include "tools/makeworld/idsmundo.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/mundo.h"
#include "tools/worldtext/textosmundo.h"

namespace {

constexpr uint32_t kSemilla = COpcionesMundo().m_nSemilla;

uint32_t Rgb(SColorMundo c)
{
    return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
}

// The colours a picture shows (0x00RRGGBB).
std::set<uint32_t> Colores(const CGFXSurface& s)
{
    std::set<uint32_t> colores;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            colores.insert(s.ColorVisible(x, y) & 0xFFFFFF);
    return colores;
}

class ImagenesBmp : public PruebaBD {};

// Odd widths need row padding and the rows are stored bottom-up: a picture
// whose every pixel differs from its neighbours shows either fault.
TEST_F(ImagenesBmp, ElMotorLeeLoQueSeEscribio)
{
    for (const auto& [ancho, alto] : {std::pair{5, 3}, std::pair{1, 1}, std::pair{4, 2}, std::pair{7, 6}}) {
        CImagenMundo img(ancho, alto, 0);
        img.Color({0, 0, 0});
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x)
                img.Poner(x, y, img.Color({static_cast<uint8_t>(10 + 30 * x), static_cast<uint8_t>(5 + 40 * y), 77}));
        ASSERT_TRUE(GrabarFicheroMundo("prueba.bmp", img.Bmp()));

        CGFXSurface ocho;
        ASSERT_TRUE(ocho.Create("prueba.bmp", 0, 0, 8)) << ancho << "x" << alto;
        ASSERT_EQ(ocho.Width(), ancho);
        ASSERT_EQ(ocho.Height(), alto);
        EXPECT_EQ(ocho.Depth(), 8);
        CGFXSurface color;
        ASSERT_TRUE(color.Create("prueba.bmp", 0, -1, 32));
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x) {
                EXPECT_EQ(ocho.GetPixel(x, y), img.Pixel(x, y)) << x << "," << y;
                const SColorMundo c = img.Paleta()[img.Pixel(x, y)];
                EXPECT_EQ(color.GetPixel(x, y), Rgb(c)) << x << "," << y;
            }
    }
}

TEST_F(ImagenesBmp, CarpetasAnidadasYRutasRechazadas)
{
    EXPECT_TRUE(CrearCarpetasMundo("uno\\dos\\tres\\"));
    EXPECT_TRUE(std::filesystem::is_directory(Real("uno/dos/tres")));
    EXPECT_TRUE(CrearCarpetasMundo("uno\\dos"));  // already there
    EXPECT_FALSE(GrabarFicheroMundo("..\\fuera.bmp", {1, 2, 3}));
    EXPECT_FALSE(GrabarFicheroMundo("falta\\x.bmp", {1, 2, 3}));
}

// The photos are drawn on several threads: the files are the ones a single thread writes, each
// player's own (a face drawn into another's file, or a torn one, shows here).
TEST_F(ImagenesBmp, MiniFotosIgualesConUnoOVariosHilos)
{
    std::vector<SFotoMundo> fotos;
    for (uint32_t id = 1; id <= 100; ++id) {
        SFotoMundo f;
        f.id = id * 7;
        f.piel = static_cast<uint8_t>(1 + id % 4);
        f.colorPelo = static_cast<uint8_t>(1 + id % 5);
        f.tipoPelo = static_cast<uint8_t>(1 + id / 4 % 5);
        f.tipoBarba = static_cast<uint8_t>(1 + id / 3 % 4);
        f.edad = 18 + static_cast<int>(id % 20);
        f.camiseta = {static_cast<uint8_t>(id * 37), 40, 90};
        fotos.push_back(f);
    }
    auto leer = [&] {
        std::map<uint32_t, std::vector<uint8_t>> bytes;
        for (const SFotoMundo& f : fotos) {
            char nombre[32];
            std::snprintf(nombre, sizeof(nombre), "dbdat/minifoto/j98%05u.bmp", static_cast<unsigned>(f.id));
            bytes[f.id] = LeerFichero(nombre);
        }
        return bytes;
    };
    ASSERT_TRUE(EscribirMiniFotosMundo(kSemilla, fotos, 1));
    const auto uno = leer();
    std::filesystem::remove_all(Real("dbdat/minifoto"));
    ASSERT_TRUE(EscribirMiniFotosMundo(kSemilla, fotos, 4));
    const auto varios = leer();
    std::set<std::vector<uint8_t>> distintas;
    for (const SFotoMundo& f : fotos) {
        ASSERT_FALSE(uno.at(f.id).empty()) << f.id;
        EXPECT_EQ(uno.at(f.id), varios.at(f.id)) << f.id;
        EXPECT_EQ(uno.at(f.id), BmpMiniFotoMundo(kSemilla, f)) << f.id;
        distintas.insert(uno.at(f.id));
    }
    EXPECT_EQ(distintas.size(), fotos.size());
}

// A photo's file is made of the three drawings its shirt's map is worked out from, not of one more
// drawing in the player's shirt: its picture is the face drawn in his club's colours within the
// canvas's rounding, whatever the colours (dark, light, alike, a collar of the shirt's colour) and
// looks (long hair over the collar, a beard, bald); a share given to the wrong colour or channel
// is far off.
TEST_F(ImagenesBmp, MiniFotoComoDibujadaEnSusColores)
{
    const struct {
        const char* que;
        SColorMundo camiseta, cuello;
        uint8_t tipoPelo, tipoBarba;
    } casos[] = {
        {"red and white", {200, 30, 30}, {255, 255, 255}, 2, 1},
        {"blue and yellow, long hair", {20, 40, 160}, {250, 220, 0}, 4, 4},
        {"black and white, bald", {0, 0, 0}, {255, 255, 255}, 1, 3},
        {"white and black", {255, 255, 255}, {0, 0, 0}, 2, 2},
        {"one green for both", {30, 140, 60}, {30, 140, 60}, 3, 1},
        {"two near greys", {120, 120, 125}, {128, 128, 128}, 5, 4},
    };
    uint32_t id = 11;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        SFotoMundo f;
        f.id = id += 101;
        f.piel = static_cast<uint8_t>(1 + id % 4);
        f.colorPelo = 3;
        f.tipoPelo = c.tipoPelo;
        f.tipoBarba = c.tipoBarba;
        f.camiseta = c.camiseta;
        f.cuello = c.cuello;
        ASSERT_TRUE(GrabarFicheroMundo("foto.bmp", BmpMiniFotoMundo(kSemilla, f)));
        CGFXSurface foto;
        ASSERT_TRUE(foto.Create("foto.bmp", 0, -1, 32));
        ASSERT_EQ(foto.Width(), kAnchoMiniFoto);
        ASSERT_EQ(foto.Height(), kAltoMiniFoto);
        const CImagenMundo dibujada = DibujarMiniFotoMundo(kSemilla, f);
        int peor = 0, distintos = 0;
        for (int y = 0; y < kAltoMiniFoto; ++y)
            for (int x = 0; x < kAnchoMiniFoto; ++x) {
                const SColorMundo e = dibujada.Paleta()[dibujada.Pixel(x, y)];
                const uint32_t v = foto.GetPixel(x, y);
                const int d = std::max({std::abs(static_cast<int>((v >> 16) & 0xFF) - e.r),
                                        std::abs(static_cast<int>((v >> 8) & 0xFF) - e.g),
                                        std::abs(static_cast<int>(v & 0xFF) - e.b)});
                peor = std::max(peor, d);
                distintos += d > 2;
            }
        EXPECT_LE(peor, 10);
        EXPECT_LE(distintos, kAnchoMiniFoto * kAltoMiniFoto / 50) << "pixels more than two steps off";
    }
}

// The brightness of a colour (0 to 255).
int Luz(SColorMundo c)
{
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

// A beard leaves the cheeks under the eyes in the skin the eyes sit in, whatever its tone against
// the skin: one cut straight across just under the eyes made the skin a band over them, a mask (dark
// on a dark face with a blond beard, pale on a pale face with a black one). Each look of the photos
// (every skin, hair colour, a few styles, each beard, young and grey) is drawn in the photos' size
// without its beard too: its skin pixels (the skin's tones between its shade and itself) in the rows
// just under the eyes are the cheeks, which the beard must leave within a few steps of the
// brightness of the skin beside the eyes. The eyes' row is where the face with its eyes shut
// differs most.
TEST(MiniFotosMundo, LaBarbaDejaLasMejillasDeLaPiel)
{
    auto distancia = [](SColorMundo a, SColorMundo b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    struct SDibujo {
        CLienzoMundo l{kAnchoMiniFoto, kAltoMiniFoto};
        SColorMundo operator()(int x, int y) const
        {
            SColorMundo c;
            uint8_t alfa = 0;
            l.Pixel(x, y, c, alfa);
            return c;
        }
    };
    auto dibujar = [](SDibujo& d, const SRasgosCara& r, EGestoCara gesto) {
        d.l.Color({186, 198, 214});
        d.l.Pintar();
        DibujarCaraMundo(d.l, 0, 1, kAnchoMiniFoto, kAltoMiniFoto - 1, r, gesto);
    };
    int peor = 0;
    std::string peorCaso;
    for (uint8_t piel = 1; piel <= 4; ++piel)
        for (uint8_t colorPelo = 1; colorPelo <= 6; ++colorPelo)
            for (uint8_t tipoBarba : {2, 3, 4})
                for (uint8_t tipoPelo : {1, 3, 5})
                    for (int edad : {25, 65}) {
                        const std::string caso = "skin " + std::to_string(piel) + ", hair colour " +
                                                 std::to_string(colorPelo) + ", style " + std::to_string(tipoPelo) +
                                                 ", beard " + std::to_string(tipoBarba) + ", age " + std::to_string(edad);
                        SCOPED_TRACE(caso);
                        SRasgosCara r = RasgosCaraMundo(piel * 1000u + colorPelo * 100u + tipoBarba * 10u + tipoPelo, edad);
                        r.piel = ColorPielMundo(piel);
                        r.pelo = ColorPeloMundo(colorPelo);
                        r.tipoPelo = EstiloPeloFoto(tipoPelo, colorPelo);
                        r.gafas = false;
                        r.barba = 0;
                        SDibujo lampino, cerrados, barbudo;
                        dibujar(lampino, r, EGestoCara::Normal);
                        dibujar(cerrados, r, EGestoCara::Ojos_cerrados);
                        r.barba = tipoBarba - 1;
                        dibujar(barbudo, r, EGestoCara::Normal);
                        // The skin's tones: from its shade to itself.
                        const SColorMundo p = r.piel;
                        const SColorMundo s{static_cast<uint8_t>(p.r * 0.78), static_cast<uint8_t>(p.g * 0.78),
                                            static_cast<uint8_t>(p.b * 0.78)};
                        auto esPiel = [&](SColorMundo c) {
                            const double dr = p.r - s.r, dg = p.g - s.g, db = p.b - s.b;
                            const double t = std::clamp(
                                ((c.r - s.r) * dr + (c.g - s.g) * dg + (c.b - s.b) * db) / (dr * dr + dg * dg + db * db),
                                0.0, 1.0);
                            const SColorMundo m{static_cast<uint8_t>(s.r + dr * t), static_cast<uint8_t>(s.g + dg * t),
                                                static_cast<uint8_t>(s.b + db * t)};
                            return distancia(c, m) <= 16;
                        };
                        int filaOjos = -1, masCambio = 0;
                        for (int y = 0; y < kAltoMiniFoto; ++y) {
                            int cambio = 0;
                            for (int x = 0; x < kAnchoMiniFoto; ++x)
                                cambio += distancia(lampino(x, y), cerrados(x, y));
                            if (cambio > masCambio) {
                                masCambio = cambio;
                                filaOjos = y;
                            }
                        }
                        ASSERT_GT(masCambio, 0) << "no eyes found";
                        // The skin beside the eyes (skin with and without the beard), and the cheeks:
                        // the beardless face's skin in the rows down towards the nose's tip.
                        auto media = [&](int y0, int y1, bool soloPiel) {
                            int suma = 0, n = 0;
                            for (int y = y0; y <= y1; ++y)
                                for (int x = 0; x < kAnchoMiniFoto; ++x)
                                    if (esPiel(lampino(x, y)) && (!soloPiel || esPiel(barbudo(x, y)))) {
                                        suma += Luz(barbudo(x, y));
                                        ++n;
                                    }
                            return n > 0 ? suma / n : -1;
                        };
                        const int ojos = media(filaOjos - 1, filaOjos + 1, true);
                        const int mejillas = media(filaOjos + 3, filaOjos + 5, false);
                        ASSERT_GE(ojos, 0) << "no skin beside the eyes";
                        ASSERT_GE(mejillas, 0) << "no cheeks under the eyes";
                        const int d = std::abs(mejillas - ojos);
                        EXPECT_LE(d, 12) << "cheeks " << mejillas << " against the skin by the eyes " << ojos;
                        if (d > peor) {
                            peor = d;
                            peorCaso = caso;
                        }
                    }
    RecordProperty("peor", peorCaso + ": " + std::to_string(peor));
}

class ImagenesMundo : public PruebaMundoPequeno {
protected:
    void SetUp() override
    {
        PruebaMundoPequeno::SetUp();
        ASSERT_TRUE(CargarBaseDatos());
    }
    CListaEquipos& Equipos() { return *CContextoJuego::m_pListaEquipos; }
};

TEST_F(ImagenesMundo, CadaEquipoTieneSusTresEscudos)
{
    struct Tamano {
        const char* carpeta;
        CGFXSurface* (CEquipo::*obtener)();
        int ancho, alto;
    };
    const Tamano kTamanos[] = {{"dbdat/miniesc/", &CEquipo::GetEscudoMini, kAnchoEscudoMini, kAltoEscudoMini},
                               {"dbdat/nanoesc/", &CEquipo::GetEscudoNano, kAnchoEscudoNano, kAltoEscudoNano},
                               {"dbdat/ridiesc/", &CEquipo::GetEscudoRidi, kAnchoEscudoRidi, kAltoEscudoRidi}};
    ASSERT_GT(Equipos().GetNum(), 60);
    std::set<std::vector<uint8_t>> distintos;
    for (CEquipo& e : Equipos().m_aEquipos) {
        char nombre[16];
        NombreEscudo(e.m_nId, nombre, sizeof(nombre));
        const SDisenoEscudo diseno = DisenoEscudoMundo(kSemilla, e.m_nId);
        for (const Tamano& t : kTamanos) {
            // The club's own file, not the stand-in.
            ASSERT_TRUE(std::filesystem::exists(Real(std::string(t.carpeta) + nombre + ".bmp"))) << nombre;
            CGFXSurface* escudo = (e.*t.obtener)();
            ASSERT_NE(escudo, nullptr);
            ASSERT_FALSE(escudo->IsEmpty()) << e.m_nId << " " << t.carpeta;
            EXPECT_EQ(escudo->Depth(), 8);
            EXPECT_EQ(escudo->Width(), t.ancho);
            EXPECT_EQ(escudo->Height(), t.alto);
            // The corner is the key colour, which the screens' masks cut out;
            // the shield itself shows the club's colours.
            EXPECT_EQ(escudo->ColorVisible(0, 0) & 0xFFFFFF, Rgb(kColorClaveEscudo));
            CGFXSurface mascara;
            ASSERT_TRUE(mascara.CreateMask(*escudo, 256));
            int opacos = 0;
            for (int y = 0; y < mascara.Height(); ++y)
                for (int x = 0; x < mascara.Width(); ++x)
                    opacos += mascara.GetPixel(x, y) != 0;
            EXPECT_GT(opacos, t.ancho * t.alto / 3) << e.m_nId;
            EXPECT_LT(opacos, t.ancho * t.alto) << e.m_nId;
            const std::set<uint32_t> colores = Colores(*escudo);
            EXPECT_TRUE(colores.count(Rgb(diseno.primario)) || colores.count(Rgb(diseno.secundario))) << e.m_nId;
        }
        distintos.insert(LeerFichero(std::string("dbdat/miniesc/") + nombre + ".bmp"));
    }
    // No two clubs share a badge: a league's table, a match's two sides, a draw would show the same
    // shield for two clubs.
    EXPECT_EQ(distintos.size(), static_cast<std::size_t>(Equipos().GetNum())) << "the clubs' badges differ";

    // At display depth the badge keeps its colours.
    CGFXSurface color;
    ASSERT_TRUE(color.Create("dbdat\\miniesc\\eq980004.bmp", 0, -1, 32));
    const SDisenoEscudo cuatro = DisenoEscudoMundo(kSemilla, 4);
    const std::set<uint32_t> colores = Colores(color);
    EXPECT_TRUE(colores.count(Rgb(cuatro.primario)) && colores.count(Rgb(cuatro.secundario)));
}

// A badge's shape shows on the screens' dark blue heads and rows as on a light panel: on either
// ground most of its outline, or most of the field along it, reads 3:1. A navy and black field inside
// a dark outline left nothing of the badge on the heads.
TEST(EscudosMundo, LaFormaSeVeSobreElAzulOscuroYSobreElBlanco)
{
    const SColorMundo fondos[] = {kFondoOscuroEscudo, {255, 255, 255}};
    const int tamanos[][2] = {{kAnchoEscudoMini, kAltoEscudoMini},
                              {kAnchoEscudoNano, kAltoEscudoNano},
                              {kAnchoEscudoRidi, kAltoEscudoRidi}};
    int claros = 0;
    for (uint32_t id = 1; id <= 600; ++id) {
        const SDisenoEscudo d = DisenoEscudoMundo(kSemilla, id);
        claros += !ColorOscuroEscudo(ContornoEscudoMundo(d));
        for (const auto& t : tamanos) {
            const CImagenMundo img = DibujarEscudoMundo(d, t[0], t[1]);
            auto opaco = [&img](int x, int y) {
                return x >= 0 && y >= 0 && x < img.Ancho() && y < img.Alto() && img.Pixel(x, y) != 0;
            };
            // How near the outside a pixel of the shield lies (1: touching it), up to 4.
            auto cerca = [&](int x, int y) {
                for (int r = 1; r < 4; ++r)
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx)
                            if (!opaco(x + dx, y + dy))
                                return r;
                return 4;
            };
            const int grosor = t[0] >= 40 ? 2 : 1;
            for (const SColorMundo& fondo : fondos) {
                // [0] the outline, [1] the field along it.
                int pixeles[2] = {0, 0}, legibles[2] = {0, 0};
                for (int y = 0; y < img.Alto(); ++y)
                    for (int x = 0; x < img.Ancho(); ++x) {
                        if (!opaco(x, y))
                            continue;
                        const int r = cerca(x, y);
                        if (r > grosor + 1)
                            continue;
                        const int anillo = r <= grosor ? 0 : 1;
                        const SColorMundo c = img.Paleta()[img.Pixel(x, y)];
                        ++pixeles[anillo];
                        legibles[anillo] +=
                            GFXContraste(CColor(c.r, c.g, c.b), CColor(fondo.r, fondo.g, fondo.b)) >= 3.0;
                    }
                ASSERT_GT(pixeles[0], 0) << id;
                ASSERT_GT(pixeles[1], 0) << id;
                EXPECT_TRUE(legibles[0] * 2 >= pixeles[0] || legibles[1] * 2 >= pixeles[1])
                    << "badge " << id << " (" << Rgb(d.primario) << ", " << Rgb(d.secundario) << ") at " << t[0]
                    << "x" << t[1] << " on " << Rgb(fondo) << ": outline " << legibles[0] << " of " << pixeles[0]
                    << ", field " << legibles[1] << " of " << pixeles[1];
            }
        }
    }
    // Dark fields are among them, so the light outline is put to the test.
    EXPECT_GT(claros, 20);
}

// Every team of the whole sample world, the cups' clubs and the special sides among them, has a
// design of its own, in the colours its kits are made of.
TEST(EscudosMundo, NingunEquipoDelMundoComparteEscudo)
{
    const std::vector<uint16_t> ids = IdsEquiposMundo(COpcionesMundo{});
    ASSERT_GT(ids.size(), 1000u);
    const std::map<uint16_t, SDisenoEscudo> disenos = DisenosEscudosMundo(kSemilla, ids);
    std::map<std::tuple<int, int, bool, uint32_t, uint32_t>, uint16_t> vistos;
    int propios = 0;
    for (uint16_t id : ids) {
        ASSERT_TRUE(disenos.count(id)) << id;
        const SDisenoEscudo& d = disenos.at(id);
        const SDisenoEscudo suyo = DisenoEscudoMundo(kSemilla, id);
        EXPECT_EQ(Rgb(d.primario), Rgb(suyo.primario)) << id;
        EXPECT_EQ(Rgb(d.secundario), Rgb(suyo.secundario)) << id;
        propios += d.forma == suyo.forma && d.motivo == suyo.motivo && d.estrella == suyo.estrella;
        const auto clave = std::make_tuple(d.forma, d.motivo, d.estrella, Rgb(d.primario), Rgb(d.secundario));
        const auto [it, nuevo] = vistos.emplace(clave, id);
        EXPECT_TRUE(nuevo) << "teams " << it->second << " and " << id << " share a badge";
    }
    // Only the teams whose own design an earlier team had take another.
    EXPECT_GT(propios * 10, static_cast<int>(ids.size()) * 8);
}

// Every team of the world gets kits in its badge's colours: the leagues' clubs, and the European
// and South American clubs that only the cups bring, who would otherwise play in the shared kits.
TEST_F(ImagenesMundo, CadaEquipoTieneKitsDeLosColoresDeSuEscudo)
{
    COpcionesMundo pequeno;
    pequeno.m_bPequeno = true;
    std::map<uint16_t, SColoresKitMundo> kits;
    for (const SColoresKitMundo& k : ColoresKitsMundo(pequeno))
        EXPECT_TRUE(kits.emplace(k.id, k).second) << "twice: " << k.id;
    // Beyond the clubs of the team list, only the special sides (the all-star teams, team 9900 and the
    // two pools of players), which have kits all the same.
    std::set<uint16_t> fuera;
    for (const auto& k : kits)
        fuera.insert(k.first);
    for (CEquipo& e : Equipos().m_aEquipos)
        fuera.erase(e.m_nId);
    for (uint16_t id : fuera)
        EXPECT_TRUE(id == 8800 || id == 8801 || id == 9900 || id == 9950 || id == 9955) << id;
    for (CEquipo& e : Equipos().m_aEquipos) {
        ASSERT_TRUE(kits.count(e.m_nId)) << e.m_nId;
        const SDisenoEscudo d = DisenoEscudoMundo(kSemilla, e.m_nId);
        EXPECT_EQ(kits[e.m_nId].primero, Rgb(d.primario)) << e.m_nId;
        EXPECT_EQ(kits[e.m_nId].segundo, Rgb(d.secundario)) << e.m_nId;
    }

    std::set<uint16_t> todos;
    for (const SColoresKitMundo& k : ColoresKitsMundo(COpcionesMundo{}))
        todos.insert(k.id);
    std::vector<uint16_t> faltan;
    for (int i = 0; i < kNumEuropeosMundo; ++i)
        if (!todos.count(kEuropeosMundo[i]))
            faltan.push_back(kEuropeosMundo[i]);
    for (int i = 0; i < kNumSudamericaMundo; ++i)
        for (int k = 0; k < kSudamericaMundo[i].num; ++k)
            if (!todos.count(kSudamericaMundo[i].ids[k]))
                faltan.push_back(kSudamericaMundo[i].ids[k]);
    for (int d = 0; d < kNumDivisionesMundo; ++d)
        for (int k = 0; k < kDivisionesMundo[d].num; ++k)
            if (!todos.count(kDivisionesMundo[d].ids[k]))
                faltan.push_back(kDivisionesMundo[d].ids[k]);
    EXPECT_TRUE(faltan.empty()) << faltan.size() << " teams without kits, the first " << faltan.front();
    EXPECT_GT(todos.size(), kits.size());
}

TEST_F(ImagenesMundo, SinEscudoPropioSaleElDelIdCero)
{
    for (const char* carpeta : {"dbdat/miniesc/", "dbdat/nanoesc/", "dbdat/ridiesc/"})
        ASSERT_TRUE(std::filesystem::exists(Real(std::string(carpeta) + "eq980000.bmp"))) << carpeta;
    CEquipo* e = Equipos().GetEquipo(4);
    ASSERT_NE(e, nullptr);
    std::filesystem::remove(Real("dbdat/nanoesc/eq980004.bmp"));
    e->LiberarEscudos();
    CGFXSurface* escudo = e->GetEscudoNano();
    CGFXSurface cero;
    ASSERT_TRUE(cero.Create("dbdat\\nanoesc\\eq980000.bmp", 0, 0, 8));
    ASSERT_FALSE(escudo->IsEmpty());
    ASSERT_EQ(escudo->Width(), cero.Width());
    ASSERT_EQ(escudo->Height(), cero.Height());
    for (int y = 0; y < cero.Height(); ++y)
        for (int x = 0; x < cero.Width(); ++x)
            ASSERT_EQ(escudo->ColorVisible(x, y), cero.ColorVisible(x, y));
    // The other sizes still show the club's own badge.
    EXPECT_NE(Colores(*e->GetEscudoMini()), Colores(cero));
}

TEST_F(ImagenesMundo, BanderasDeCadaPais)
{
    for (unsigned pais = 0; pais < kNumPaisesMundo; ++pais) {
        char nombre[32];
        std::snprintf(nombre, sizeof(nombre), "ba96%04u.bmp", pais);
        EXPECT_TRUE(std::filesystem::exists(Real(std::string("dbdat/banderas/") + nombre))) << nombre;
        EXPECT_TRUE(std::filesystem::exists(Real(std::string("dbdat/miniband/") + nombre))) << nombre;
    }
    CListaPaises paises;
    paises.Cargar();
    ASSERT_GT(paises.GetNumPaises(), 30);
    for (int pais : {22, 30, 3}) {
        CGFXSurface* grande = paises.GetBandera(pais);
        CGFXSurface* pequena = paises.GetBanderaMini(pais);
        ASSERT_TRUE(grande && pequena);
        EXPECT_EQ(grande->Width(), kAnchoBandera);
        EXPECT_EQ(grande->Height(), kAltoBandera);
        EXPECT_EQ(pequena->Width(), kAnchoBanderaMini);
        EXPECT_EQ(pequena->Height(), kAltoBanderaMini);
        EXPECT_GE(Colores(*grande).size(), 2u) << pais;
    }
}

// Every player of the world has a photo that shows his skin, his hair and his club's shirt, in any
// division, abroad or in the free players' pool; no two of a club's players look the same.
TEST_F(ImagenesMundo, MiniFotosDeTodosLosJugadores)
{
    std::set<uint32_t> primera;
    for (int d = 0; d < kNumDivisionesMundo; ++d)
        if (kDivisionesMundo[d].nivel == 0)
            primera.insert(kDivisionesMundo[d].ids, kDivisionesMundo[d].ids + kDivisionesMundo[d].num);
    int conFoto = 0, fueraDePrimera = 0;
    std::set<uint32_t> equiposFuera;
    for (CEquipo& e : Equipos().m_aEquipos) {
        std::set<std::vector<uint32_t>> caras;
        for (const CJugador* j : e.m_aPlantilla) {
            std::unique_ptr<CGFXSurface> foto(CargarMiniFoto(j->m_nId));
            ASSERT_NE(foto, nullptr) << "player " << j->m_nId << " of team " << e.m_nId;
            EXPECT_EQ(foto->Width(), kAnchoMiniFoto);
            EXPECT_EQ(foto->Height(), kAltoMiniFoto);
            EXPECT_EQ(foto->Depth(), 32);
            const std::set<uint32_t> colores = Colores(*foto);
            EXPECT_TRUE(colores.count(Rgb(ColorPielMundo(j->m_nPiel)))) << j->m_nId;
            EXPECT_TRUE(colores.count(Rgb(ColorPeloMundo(j->m_nColorPelo)))) << j->m_nId;
            EXPECT_TRUE(colores.count(Rgb(DisenoEscudoMundo(kSemilla, e.m_nId).primario))) << "shirt of " << j->m_nId;
            std::vector<uint32_t> pixeles;
            for (int y = 0; y < foto->Height(); ++y)
                for (int x = 0; x < foto->Width(); ++x)
                    pixeles.push_back(foto->ColorVisible(x, y));
            EXPECT_TRUE(caras.insert(pixeles).second) << "player " << j->m_nId << " looks like a team mate";
            ++conFoto;
            if (!primera.count(e.m_nId)) {
                ++fueraDePrimera;
                equiposFuera.insert(e.m_nId);
            }
        }
    }
    EXPECT_GT(conFoto, 1500);
    // The second division and the free players' pool are among them.
    EXPECT_GT(fueraDePrimera, 400);
    EXPECT_TRUE(equiposFuera.count(9950));
    EXPECT_EQ(CargarMiniFoto(999999), nullptr);
}

// The biography archive read entry by entry from its bytes: id, name,
// record offset and size.
struct EntradaBio {
    uint32_t id;
    std::string nombre;
    uint32_t desplazamiento;
    uint32_t tamano;
};

std::vector<EntradaBio> LeerTabla(const std::vector<uint8_t>& b)
{
    auto u32 = [&](std::size_t p) {
        if (p + 4 > b.size())
            return 0u;
        return static_cast<uint32_t>(b[p]) | (static_cast<uint32_t>(b[p + 1]) << 8) |
               (static_cast<uint32_t>(b[p + 2]) << 16) | (static_cast<uint32_t>(b[p + 3]) << 24);
    };
    std::vector<EntradaBio> entradas;
    if (b.size() < 20 || std::memcmp(b.data(), "NXFI", 4) != 0 || std::memcmp(b.data() + 4, "v1.0", 4) != 0)
        return entradas;
    std::size_t p = 20;
    for (uint32_t i = 0, n = u32(16); i < n && p + 13 <= b.size(); ++i) {
        EntradaBio e;
        e.id = u32(p);
        const uint8_t largo = b[p + 4];
        e.nombre.assign(reinterpret_cast<const char*>(b.data()) + p + 5, largo);
        p += 5 + largo;
        e.desplazamiento = u32(p);
        e.tamano = u32(p + 4);
        p += 8;
        entradas.push_back(e);
    }
    return entradas;
}

TEST_F(ImagenesMundo, BiografiasDeLosMejoresDeCadaPais)
{
    const std::vector<uint8_t> bytes = LeerFichero("dbdat/jug99022.fdi");
    const std::vector<EntradaBio> entradas = LeerTabla(bytes);
    ASSERT_FALSE(entradas.empty());
    CArchivoFDI archivo;
    ASSERT_TRUE(archivo.Abrir("dbdat\\jug99022.fdi"));
    EXPECT_EQ(archivo.GetNumEntradas(), static_cast<int>(entradas.size()));

    CListaJugadores& jugadores = *CContextoJuego::m_pListaJugadores;
    std::set<uint32_t> conBiografia;
    std::map<uint8_t, int> peorPorPais;  // lowest four-skill sum with a biography
    auto suma = [](const CJugador* j) { return j->m_nVelocidad + j->m_nResistencia + j->m_nAgresividad + j->m_nCalidad; };
    uint32_t anterior = 0;
    for (const EntradaBio& entrada : entradas) {
        EXPECT_GT(entrada.id, anterior) << "ascending ids";
        anterior = entrada.id;
        const CJugador* j = jugadores.GetJugador(entrada.id);
        ASSERT_NE(j, nullptr) << entrada.id;
        const CEquipo* club = Equipos().GetEquipo(j->m_nEquipo);
        ASSERT_NE(club, nullptr);
        EXPECT_EQ(entrada.nombre, j->GetNombre());

        char texto[2048];
        j->LeerBiografia(entrada.desplazamiento, texto, sizeof(texto));
        ASSERT_EQ(entrada.tamano, std::strlen(texto) + 2) << "u16 length, then the text";
        const std::string leido = texto;
        EXPECT_NE(leido.find(j->GetNombreCompleto()), std::string::npos) << leido;
        EXPECT_NE(leido.find(club->GetNombre()), std::string::npos) << leido;
        EXPECT_NE(leido.find(std::to_string(j->m_FechaNacimiento.GetYear())), std::string::npos) << leido;
        EXPECT_NE(leido.find(PuestoBiografiaMundo(j->m_nDemarcacion)), std::string::npos) << leido;
        EXPECT_NE(leido.find('\n'), std::string::npos) << "paragraphs become lines";
        EXPECT_EQ(leido.find('\r'), std::string::npos);

        // What the generator meant, built again from the loaded records.
        SBiografiaMundo b;
        b.id = j->m_nId;
        b.completo = j->GetNombreCompleto();
        b.club = club->GetNombre();
        b.pais = NombrePaisMundo(j->m_nNacionalidad);
        b.demarcacion = j->m_nDemarcacion;
        b.ano = j->m_FechaNacimiento.GetYear();
        b.dorsal = j->m_nDorsal;
        b.extranjero = j->m_nNacionalidad != club->m_nPais;
        std::string esperado = TextoBiografiaMundo(kSemilla, b);
        std::replace(esperado.begin(), esperado.end(), '\r', '\n');
        EXPECT_EQ(leido, esperado);

        conBiografia.insert(j->m_nId);
        auto [it, nuevo] = peorPorPais.try_emplace(club->m_nPais, suma(j));
        if (!nuevo)
            it->second = std::min(it->second, suma(j));
    }
    // Spain and England, thirty each; nobody left out is better than the
    // worst chosen one of his club's country.
    EXPECT_EQ(peorPorPais.size(), 2u);
    EXPECT_EQ(conBiografia.size(), 60u);
    CLista<CJugador*> todos;
    jugadores.GetTodos(todos);
    for (const CJugador* j : todos) {
        const CEquipo* club = Equipos().GetEquipo(j->m_nEquipo);
        if (!club || conBiografia.count(j->m_nId) || !peorPorPais.count(club->m_nPais))
            continue;
        EXPECT_LE(suma(j), peorPorPais[club->m_nPais]) << j->m_nId;
    }
    // Offset 0, which the player card asks for, reads the empty text.
    char texto[64] = "x";
    todos[0]->LeerBiografia(0, texto, sizeof(texto));
    EXPECT_STREQ(texto, "");
}

// The designs depend on the seed and the club, and the stand-in is fixed.
TEST(DisenosMundo, SemillaYEquipo)
{
    int distintosPorSemilla = 0;
    for (uint32_t id = 1; id <= 40; ++id) {
        const SDisenoEscudo a = DisenoEscudoMundo(kSemilla, id), b = DisenoEscudoMundo(kSemilla + 1, id);
        const SDisenoEscudo otra = DisenoEscudoMundo(kSemilla, id);
        EXPECT_EQ(Rgb(a.primario), Rgb(otra.primario));
        EXPECT_NE(Rgb(a.primario), Rgb(a.secundario)) << id;
        EXPECT_NE(Rgb(a.primario), Rgb(kColorClaveEscudo));
        EXPECT_NE(Rgb(a.secundario), Rgb(kColorClaveEscudo));
        distintosPorSemilla += a.forma != b.forma || a.motivo != b.motivo || Rgb(a.primario) != Rgb(b.primario);
    }
    EXPECT_GT(distintosPorSemilla, 20);
    EXPECT_EQ(DisenoEscudoMundo(kSemilla, 0).motivo, DisenoEscudoMundo(kSemilla + 7, 0).motivo);
    EXPECT_EQ(Rgb(DisenoEscudoMundo(kSemilla, 0).primario), Rgb(DisenoEscudoMundo(kSemilla + 7, 0).primario));
}

}  // namespace
