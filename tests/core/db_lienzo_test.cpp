// Tests of the sample world's vector canvas: the palette that the drawn pictures are written with,
// the transparent key and the mask, and the pictograms of the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/regionesmapa.h"
#include "tools/makeworld/banderasmundo.h"
#include "tools/makeworld/caramundo.h"
#include "tools/makeworld/graficoscampeon.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/graficosseleccion.h"
#include "tools/makeworld/lienzomundo.h"
#include "tools/makeworld/pictogramasmundo.h"
#include "tools/makeworld/trofeosmundo.h"
#include "tools/worldtext/textosmundo.h"

namespace {

uint32_t RgbLienzo(SColorMundo c) { return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b; }

long DistanciaLienzo(uint32_t a, SColorMundo b)
{
    const long dr = static_cast<long>((a >> 16) & 0xFF) - b.r, dg = static_cast<long>((a >> 8) & 0xFF) - b.g,
               db = static_cast<long>(a & 0xFF) - b.b;
    return dr * dr + dg * dg + db * db;
}

// Few colours are kept exactly; many are reduced to the limit with every pixel near its colour, and
// the same pixels always give the same palette.
TEST(PaletaLienzo, ExactaConPocosColoresCercanaConMuchos)
{
    struct Caso {
        int colores;     // distinct colours in the pixels
        int limite;
        long errorMax;   // largest squared distance of a pixel to the palette
    };
    const Caso casos[] = {{1, 255, 0}, {200, 255, 0}, {255, 255, 0}, {4096, 255, 3 * 24 * 24}, {4096, 16, 3 * 56 * 56}};
    for (const Caso& c : casos) {
        std::vector<uint32_t> px;
        for (int i = 0; i < c.colores; ++i) {
            // A cube of colours walked in steps (16 per channel for 4096).
            const uint32_t r = (i % 16) * 17, g = ((i / 16) % 16) * 17, b = ((i / 256) % 16) * 17;
            for (int k = 0; k <= i % 3; ++k)
                px.push_back((r << 16) | (g << 8) | b);
        }
        std::vector<SColorMundo> paleta, otra;
        PaletaMundo(px.data(), px.size(), c.limite, paleta);
        PaletaMundo(px.data(), px.size(), c.limite, otra);
        ASSERT_EQ(paleta.size(), static_cast<std::size_t>(std::min(c.colores, c.limite))) << c.colores;
        for (std::size_t i = 0; i < paleta.size(); ++i)
            EXPECT_EQ(RgbLienzo(paleta[i]), RgbLienzo(otra[i])) << "the same pixels, another palette";
        long peor = 0;
        for (uint32_t p : px) {
            long mejor = -1;
            for (SColorMundo q : paleta)
                if (mejor < 0 || DistanciaLienzo(p, q) < mejor)
                    mejor = DistanciaLienzo(p, q);
            peor = std::max(peor, mejor);
        }
        EXPECT_LE(peor, c.errorMax) << c.colores << " colours in " << c.limite;
    }
}

// A flat area's colour (a club's shirt, a flag's field) survives a picture of many colours exactly,
// whatever the shades around it: the tests of badges and photos look for those colours.
TEST(PaletaLienzo, LosColoresPlanosQuedanExactos)
{
    std::vector<uint32_t> px;
    for (uint32_t i = 0; i < 20000; ++i)
        px.push_back((i * 2654435761u) & 0xFFFFFF);  // scattered shades
    const uint32_t planos[] = {0xC81E1E, 0x1E3CC8, 0xC8C8C8};
    for (uint32_t c : planos)
        px.insert(px.end(), 600, c);
    std::vector<SColorMundo> paleta;
    PaletaMundo(px.data(), px.size(), 255, paleta);
    ASSERT_EQ(paleta.size(), 255u);
    for (uint32_t c : planos) {
        bool esta = false;
        for (SColorMundo q : paleta)
            esta = esta || RgbLienzo(q) == c;
        EXPECT_TRUE(esta) << std::hex << c;
    }
}

// What is left uncovered takes index 0, the key; a drawn colour equal to the key is moved off it, so
// that no part of a badge turns transparent; the mask follows the coverage.
TEST(LienzoMundo, ClaveTransparenteYMascara)
{
    CLienzoMundo l(20, 20);
    l.Color({0, 0, 0});
    l.Circulo(10, 10, 6);  // drawn in the key colour itself
    l.Color({200, 30, 30});
    l.Rectangulo(0, 0, 4, 4);
    const CImagenMundo img = l.Imagen({0, 0, 0});
    const CImagenMundo mascara = l.Mascara();
    EXPECT_EQ(img.Pixel(19, 19), 0) << "an uncovered corner";
    EXPECT_NE(img.Pixel(10, 10), 0) << "the black disc read as transparent";
    EXPECT_EQ(RgbLienzo(img.Paleta()[img.Pixel(1, 1)]), 0xC81E1Eu);
    EXPECT_EQ(RgbLienzo(mascara.Paleta()[mascara.Pixel(10, 10)]), 0xFFFFFFu);
    EXPECT_EQ(RgbLienzo(mascara.Paleta()[mascara.Pixel(19, 19)]), 0u);
    EXPECT_EQ(RgbLienzo(mascara.Paleta()[mascara.Pixel(2, 2)]), 0xFFFFFFu);
}

// Every pictogram draws something of its own: a button with none, or with another's picture, would
// tell the user nothing; the same button drawn twice is the same file.
TEST(PictogramasMundo, CadaUnoDistintoYEstable)
{
    const EPictograma todos[] = {
        EPictograma::Engranaje, EPictograma::Disco,    EPictograma::Puerta,      EPictograma::Bandera,
        EPictograma::Lista,     EPictograma::Ayuda,    EPictograma::Balon,       EPictograma::Avanzar,
        EPictograma::Volver,    EPictograma::Casa,     EPictograma::Silbato,     EPictograma::Monedas,
        EPictograma::Traspaso,  EPictograma::Prismaticos, EPictograma::Corbata,  EPictograma::Pizarra,
        EPictograma::Cruz,      EPictograma::Cerebro,  EPictograma::Maletin,     EPictograma::Carpeta,
        EPictograma::Cono,      EPictograma::Lupa,     EPictograma::Regadera,    EPictograma::Mas,
        EPictograma::Menos,     EPictograma::Estrella, EPictograma::Periodico,   EPictograma::Camiseta,
        EPictograma::Trofeo,    EPictograma::Carrera,  EPictograma::Salto,       EPictograma::Pesas,
        EPictograma::Porteria,  EPictograma::Estadio,  EPictograma::Antena,      EPictograma::Microfono, EPictograma::Escudo,   EPictograma::Diana};
    std::set<std::vector<uint8_t>> vistos;
    for (EPictograma p : todos) {
        CLienzoMundo l(32, 32);
        DibujarPictograma(l, p, 16, 16, 14, {255, 255, 255});
        const CImagenMundo img = l.Mascara();
        int tinta = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                tinta += img.Paleta()[img.Pixel(x, y)].r >= 128;
        EXPECT_GE(tinta, 32) << "pictogram " << static_cast<int>(p) << " draws almost nothing";
        EXPECT_TRUE(vistos.insert(img.Bmp()).second) << "pictogram " << static_cast<int>(p) << " repeats another";
        EXPECT_EQ(BotonRedondoMundo(26, {40, 100, 170}, false, p).Bmp(), BotonRedondoMundo(26, {40, 100, 170}, false, p).Bmp());
    }
}

// Faces of different people differ and a face is the same each time it is drawn; a closed-eyed or
// speaking frame differs from the still one, so that an animation moves.
TEST(CarasMundo, DistintasEstablesYConGestos)
{
    auto cara = [](uint32_t n, int edad, EGestoCara g) {
        CLienzoMundo l(40, 48);
        DibujarCaraMundo(l, 0, 0, 40, 48, RasgosCaraMundo(n, edad), g);
        return l.Imagen().Bmp();
    };
    std::set<std::vector<uint8_t>> vistas;
    for (uint32_t n = 1; n <= 24; ++n)
        vistas.insert(cara(n, 20 + n * 2, EGestoCara::Normal));
    EXPECT_GE(vistas.size(), 22u) << "too many people share a face";
    EXPECT_EQ(cara(7, 30, EGestoCara::Normal), cara(7, 30, EGestoCara::Normal));
    EXPECT_NE(cara(7, 30, EGestoCara::Normal), cara(7, 30, EGestoCara::Ojos_cerrados));
    EXPECT_NE(cara(7, 30, EGestoCara::Normal), cara(7, 30, EGestoCara::Hablando));
    EXPECT_NE(cara(7, 25, EGestoCara::Normal), cara(7, 68, EGestoCara::Normal)) << "age shows nothing";
}

}  // namespace

namespace {

// A trophy's picture (its mask) at a fixed size.
std::vector<uint8_t> TrofeoLienzo(int diseno)
{
    CLienzoMundo l(80, 100);
    DibujarTrofeoMundo(l, diseno, 40, 98, 90);
    return l.Mascara().Bmp();
}

}  // namespace

// Each competition has a trophy of its own kind: leagues a cup, a tall cup or a plate, cups a cup
// with handles or a jug, the rest a star or a globe; the same name always the same trophy, and the
// shapes drawn differ from one another.
TEST(TrofeosMundo, CadaClaseDeCompeticionSuForma)
{
    struct SCaso {
        const char* nombre;
        int primera, ultima;  // the shapes (low three bits) its kind draws from
    };
    const SCaso casos[] = {
        {"pmenu_manager_liga.jpg", 0, 2},        {"apertura_es_fon.jpg", 0, 2},
        {"clausura_ar_fon.jpg", 0, 2},           {"pmenu_manager_coparey.jpg", 3, 4},
        {"pmenu_manager_fa_cup.jpg", 3, 4},      {"pmenu_manager_copa_italia.jpg", 3, 4},
        {"charity_es_fon.jpg", 5, 6},            {"pmenu_manager_general.jpg", 5, 6},
    };
    for (const SCaso& c : casos) {
        const int d = DisenoTrofeoMundo(c.nombre);
        EXPECT_GE(d & 7, c.primera) << c.nombre;
        EXPECT_LE(d & 7, c.ultima) << c.nombre;
        EXPECT_EQ(d, DisenoTrofeoMundo(c.nombre)) << c.nombre;
    }
    std::set<std::vector<uint8_t>> formas;
    for (int forma : {0, 1, 2, 5, 6})
        EXPECT_TRUE(formas.insert(TrofeoLienzo(forma)).second) << "shape " << forma << " repeats another";

}

// No two competitions of the world show the same trophy (the Spanish, Belgian and Dutch leagues
// shared one, and so did six summer tournaments): their designs differ, and so do the pictures drawn
// (colours and all, not just the outline); the leagues keep to the leagues' shapes.
TEST(TrofeosMundo, CadaCompeticionDelMundoTieneSuTrofeo)
{
    std::map<int, std::string> disenos;
    std::map<std::vector<uint8_t>, std::string> dibujos;
    for (int i = 0; i < kNumTrofeosMundo; ++i) {
        const std::string nombre = kTrofeosMundo[i].competicion;
        const int d = DisenoTrofeoMundo(nombre);
        const auto [otro, nuevo] = disenos.emplace(d, nombre);
        EXPECT_TRUE(nuevo) << nombre << " shows the trophy of " << otro->second;
        CLienzoMundo l(80, 100);
        DibujarTrofeoMundo(l, d, 40, 98, 90);
        const auto [igual, distinto] = dibujos.emplace(l.Imagen().Bmp(), nombre);
        EXPECT_TRUE(distinto) << nombre << " is drawn as " << igual->second;
    }
    EXPECT_GT(disenos.size(), 40u);
    // The leagues keep to the leagues' shapes.
    for (const char* liga : {"ligaesp_es_fon.jpg", "ligabel_es_fon.jpg", "ligahol_es_fon.jpg", "scudetto_es_fon.jpg",
                             "liga_Portugal.bmp", "league big.bmp"})
        EXPECT_LE(DisenoTrofeoMundo(liga) & 7, 2) << liga;
}

// Every picture of one competition names that competition, however its file is named: its trophy in
// three sizes and its results emblem (as the world writes them), its champion background and its hub
// pictures; the Spanish cup's hub picture showed one trophy, its champion screen another and its cup
// page a third. A picture of no competition names none of the world's.
TEST(TrofeosMundo, CadaImagenDeUnaCompeticionMuestraSuTrofeo)
{
    std::set<std::string> competiciones;
    for (int i = 0; i < kNumTrofeosMundo; ++i) {
        const STrofeoMundo& t = kTrofeosMundo[i];
        EXPECT_TRUE(competiciones.insert(t.competicion).second) << t.competicion << " twice";
        for (const char* f : {t.emblema, t.grande, t.mini, t.media})
            EXPECT_EQ(CompeticionDeFicheroMundo(f), t.competicion) << f;
        EXPECT_EQ(CompeticionDeFicheroMundo(std::string("Graficos\\copas\\big\\") + t.grande + ".bmp"), t.competicion);
    }
    // The champion backgrounds: each of a competition of the world but the generic one.
    for (int i = 0; i < kNumGraficosCampeonMundo; ++i) {
        const std::string f = kGraficosCampeonMundo[i];
        if (f == "generico.bmp")
            EXPECT_EQ(competiciones.count(CompeticionDeFicheroMundo(f)), 0u);
        else
            EXPECT_EQ(competiciones.count(CompeticionDeFicheroMundo(f)), 1u) << f << " gives " << CompeticionDeFicheroMundo(f);
    }
    const struct {
        const char* fichero;
        const char* competicion;
    } casos[] = {
        {"graficos\\campeon\\coparey_es_fon.jpg", "coparey"},
        {"Graficos\\MenuManager2\\Copas\\pmenu_manager_coparey.jpg", "coparey"},
        {"pmenu_manager_coparey2.jpg", "coparey"},
        {"Graficos\\copas\\resultado_competiciones\\r_coparey.bmp", "coparey"},
        {"copaita_es_fon.jpg", "copaitalia"},
        {"pmenu_manager_copa_italia.jpg", "copaitalia"},
        {"pmenu_manager_liga_italiana.jpg", "escudetto"},
        {"scudetto_es_fon.jpg", "escudetto"},
        {"apertura_es_fon.jpg", "clausura"},
        {"clausura_es_fon.jpg", "clausura"},
        {"pmenu_manager_copa_liga_inglesa.jpg", "cccup"},
        {"cccup_es_fon.jpg", "cccup"},
        {"CUEFA.bmp", "uefa"},
        {"pmenu_manager_sincopa.jpg", "uefa"},
        {"pmenu_manager_supercopa.jpg", "supercopaspana"},
        {"supercopesp_es_fon.jpg", "supercopaspana"},
        {"pmenu_manager_ciudad_mallorca2.jpg", "ciudadmallorca"},
        {"mallorca_es_fon.jpg", "ciudadmallorca"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CompeticionDeFicheroMundo(c.fichero), c.competicion) << c.fichero;
        EXPECT_EQ(DisenoTrofeoMundo(c.fichero), DisenoTrofeoMundo(c.competicion)) << c.fichero;
    }
    EXPECT_NE(DisenoTrofeoMundo("pmenu_manager_coparey.jpg"), DisenoTrofeoMundo("pmenu_manager_copa_italia.jpg"));
    // The hub's general picture (a lower division, a friendly) and the generic champion background
    // stand for no competition and draw no trophy; every competition's own pictures do.
    for (const char* ninguna : {"pmenu_manager_general.jpg", "pmenu_manager_general2.jpg", "generico.bmp"})
        EXPECT_FALSE(EsTrofeoDelMundo(ninguna)) << ninguna;
    for (const auto& c : casos)
        EXPECT_TRUE(EsTrofeoDelMundo(c.fichero)) << c.fichero;
}

// A cup's emblem and its final page's trophy show the cup's trophy, the same in both pictures: the
// two file names of a cup give one competition, a row through the trophy holds the trophy's metal and
// not one colour (the pictures were a plain ramp, one colour a row), and another kind of cup gives
// another picture; the same cup, the same bytes.
TEST(TrofeosMundo, LasPaginasDeCopaMuestranSuTrofeo)
{
    const char* const pares[][3] = {{"r_copa_italia", "copa_italia big", "copaitalia"},
                                    {"r_super_copa spana", "super_copa spana big", "supercopaspana"},
                                    {"r_copa_Portugal", "copa_Portugal", "copaportugal"},
                                    {"ciudadvigo", "ciudadvigo", "ciudadvigo"}};
    for (const auto& p : pares) {
        EXPECT_EQ(CompeticionDeFicheroComp(p[0]), p[2]);
        EXPECT_EQ(CompeticionDeFicheroComp(p[1]), p[2]);
    }
    auto colores = [](const CImagenMundo& img, int y) {
        std::set<uint8_t> c;
        for (int x = 1; x < img.Ancho() - 1; ++x)
            c.insert(img.Pixel(x, y));
        return c.size();
    };
    const CImagenMundo emblema = EmblemaCopaComp("coparey"), vitrina = VitrinaCopaComp("coparey");
    ASSERT_EQ(emblema.Ancho(), 60);
    ASSERT_EQ(emblema.Alto(), 60);
    ASSERT_EQ(vitrina.Ancho(), 101);
    ASSERT_EQ(vitrina.Alto(), 151);
    // The emblem's trophy stands on y 50, 40 high; the show case's on y 134, 104 high.
    EXPECT_GE(colores(emblema, 30), 4u);
    EXPECT_GE(colores(vitrina, 90), 4u);
    EXPECT_EQ(VitrinaCopaComp("coparey").Bmp(), vitrina.Bmp());
    EXPECT_EQ(EmblemaCopaComp("coparey").Bmp(), emblema.Bmp());
    ASSERT_NE(DisenoTrofeoMundo("coparey") & 7, DisenoTrofeoMundo("uefa") & 7);
    EXPECT_NE(VitrinaCopaComp("uefa").Bmp(), vitrina.Bmp());
    EXPECT_NE(EmblemaCopaComp("uefa").Bmp(), emblema.Bmp());
}

// The region maps' countries are lands, not a grid of rectangles: every country of each region the
// world's table names has land enough to point at (150 pixels or more), nothing but those countries
// and the sea is
// on the map, some sea lies round them, and no country fills the box round its land (the blocks
// of the grid did, to the last pixel). The same every run.
TEST(MapaMundo, LosPaisesSonTierrasConCostaYNoRectangulos)
{
    for (int r = 0; r < kNumRegionesMapa; ++r) {
        SCOPED_TRACE(testing::Message() << "region " << r);
        int ancho = 0, alto = 0;
        const std::vector<uint32_t> tierra = TierraRegionMapaMundo(r, ancho, alto);
        ASSERT_EQ(tierra.size(), static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto));
        int otro = 0;
        EXPECT_EQ(TierraRegionMapaMundo(r, otro, otro), tierra);
        std::set<uint32_t> paises;
        for (uint32_t k = 0; PaisDeRegion(k, static_cast<uint32_t>(r)); ++k)
            if (PaisDeRegion(k, static_cast<uint32_t>(r)) < kNumPaisesMundo)
                paises.insert(PaisDeRegion(k, static_cast<uint32_t>(r)));
        ASSERT_FALSE(paises.empty());
        int mar = 0;
        for (uint32_t p : tierra) {
            mar += p == 0;
            EXPECT_TRUE(p == 0 || paises.count(p)) << "country " << p << " on the map";
        }
        EXPECT_GT(mar, ancho * alto / 10) << "sea round the lands";
        for (uint32_t pais : paises) {
            int n = 0, x0 = ancho, y0 = alto, x1 = -1, y1 = -1;
            for (int y = 0; y < alto; ++y)
                for (int x = 0; x < ancho; ++x)
                    if (tierra[static_cast<std::size_t>(y) * ancho + x] == pais) {
                        ++n;
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                        x1 = std::max(x1, x);
                        y1 = std::max(y1, y);
                    }
            EXPECT_GE(n, 150) << "country " << pais;
            if (n > 0) {
                EXPECT_LT(n, (x1 - x0 + 1) * (y1 - y0 + 1)) << "country " << pais << " is a rectangle";
            }
        }
    }
}

// The region maps put the countries where a player looks for them: the middle of each one's land
// lies on the right side of its neighbour's (a map laid out as a grid in list order put Spain in
// the middle of the first row and Iceland beside Italy).
TEST(MapaMundo, LosPaisesEstanDondeEnElMundo)
{
    struct Caso {
        int region;
        uint32_t pais, otro;
        int oeste;  // 1: `pais` lies west of `otro`, 0: no claim
        int norte;  // 1: `pais` lies north of `otro`, -1: south of it, 0: no claim
    } casos[] = {
        {0, 22, 24, 1, -1},  // Spain south-west of France
        {0, 47, 22, 1, 0},   // Portugal west of Spain
        {0, 33, 30, 1, 1},   // Iceland north-west of England
        {0, 30, 2, 1, 0},    // England west of Germany
        {0, 36, 54, 0, -1},  // Italy south of Switzerland
        {0, 34, 36, 0, -1},  // Malta south of Italy
        {1, 53, 48, 1, 1},   // Sweden north-west of Poland
        {1, 26, 17, 1, -1},  // Greece south-west of Bulgaria
        {1, 23, 42, 0, 1},   // Finland north of Estonia
        {2, 61, 83, 0, 1},   // United States north of Mexico
        {3, 10, 3, 0, 1},    // Brazil north of Argentina
        {3, 64, 57, 1, 1},   // Ecuador north-west of Paraguay
        {7, 41, 66, 1, 0},   // Morocco west of Egypt
        {7, 66, 52, 0, 1},   // Egypt north of South Africa
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "region " << c.region << ", " << c.pais << " and " << c.otro);
        int ancho = 0, alto = 0;
        const std::vector<uint32_t> tierra = TierraRegionMapaMundo(c.region, ancho, alto);
        auto centro = [&](uint32_t pais, double& cx, double& cy) {
            double sx = 0, sy = 0;
            int n = 0;
            for (int y = 0; y < alto; ++y)
                for (int x = 0; x < ancho; ++x)
                    if (tierra[static_cast<std::size_t>(y) * ancho + x] == pais) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
            ASSERT_GT(n, 0);
            cx = sx / n;
            cy = sy / n;
        };
        double ax = 0, ay = 0, bx = 0, by = 0;
        centro(c.pais, ax, ay);
        centro(c.otro, bx, by);
        if (c.oeste) {
            EXPECT_LT(ax, bx);
        }
        if (c.norte > 0) {
            EXPECT_LT(ay, by);
        }
        if (c.norte < 0) {
            EXPECT_GT(ay, by);
        }
    }
}

// A country's flag is its own: sampled points of a few flags have the flag's colours (the flags were
// designs drawn at random, Spain's sky blue and white), at both sizes, whatever the world's seed.
TEST(BanderasMundo, CadaPaisTieneSuBandera)
{
    struct Punto {
        double u, v;
        SColorMundo color;
    };
    const SColorMundo rojo{206, 17, 38}, amarillo{252, 209, 22}, azul{0, 56, 147}, blanco{255, 255, 255},
        negro{20, 20, 20}, verde{0, 122, 61};
    struct Caso {
        unsigned pais;
        std::vector<Punto> puntos;
    } casos[] = {
        {22, {{0.5, 0.1, rojo}, {0.5, 0.5, amarillo}, {0.5, 0.9, rojo}}},                      // Spain
        {24, {{0.1, 0.5, azul}, {0.5, 0.5, blanco}, {0.9, 0.5, rojo}}},                        // France
        {36, {{0.1, 0.5, verde}, {0.5, 0.5, blanco}, {0.9, 0.5, rojo}}},                       // Italy
        {2, {{0.5, 0.1, negro}, {0.5, 0.5, rojo}, {0.5, 0.9, amarillo}}},                      // Germany
        {30, {{0.1, 0.1, blanco}, {0.5, 0.5, rojo}, {0.1, 0.5, rojo}, {0.9, 0.9, blanco}}},     // England
        {65, {{0.05, 0.1, blanco}, {0.5, 0.5, rojo}}},                                          // Japan
        {18, {{0.1, 0.1, rojo}, {0.36, 0.5, blanco}, {0.8, 0.8, rojo}}},                       // Denmark
    };
    for (const Caso& c : casos)
        for (const auto& [ancho, alto] : {std::pair{30, 20}, std::pair{16, 11}})
            for (uint32_t semilla : {1u, 77u}) {
                const CImagenMundo b = DibujarBanderaMundo(semilla, c.pais, ancho, alto);
                for (const Punto& p : c.puntos) {
                    const SColorMundo v = b.Paleta()[b.Pixel(static_cast<int>(p.u * ancho), static_cast<int>(p.v * alto))];
                    EXPECT_TRUE(v.r == p.color.r && v.g == p.color.g && v.b == p.color.b)
                        << "country " << c.pais << " at " << p.u << "," << p.v << ", " << ancho << "x" << alto
                        << ": " << int(v.r) << "," << int(v.g) << "," << int(v.b);
                }
            }
}
