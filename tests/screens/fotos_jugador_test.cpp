// Players' photos: the mini photo file when there is one, else a face composed from the face parts
// picture the world's generator writes, the same for the same player and different between players,
// and close to the face the generator itself draws for the same features.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/ficheroseditor.h"
#include "core/fotojugador.h"
#include "entorno_club.h"
#include "escudo_prueba.h"
#include "screens/club/coloresclub.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/squad/panelesjugador.h"
#include "tools/makeworld/caramundo.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/fotosmundo.h"
#include "tools/makeworld/imagenmundo.h"
#include "tools/makeworld/lienzomundo.h"

namespace {

class FotosJugador : public PruebaClub {
protected:
    void EscribirPartes()
    {
        std::filesystem::create_directories(m_Carpeta / "Graficos" / "fichaj");
        ASSERT_TRUE(GrabarFicheroMundo(kRutaPartesCara, DibujarPartesCaraMundo().Bmp()));
    }
    static std::unique_ptr<CGFXSurface> Foto(const CJugador& j) { return std::unique_ptr<CGFXSurface>(CargarFotoJugador(j, kCamisaSinClub)); }
    // How many pixels two pictures of one size differ in.
    static int Distintos(const CGFXSurface& a, const CGFXSurface& b)
    {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                n += (a.GetPixel(x, y) & 0xFFFFFF) != (b.GetPixel(x, y) & 0xFFFFFF);
        return n;
    }
};

// Two players without a file: each has a face of the photos' size, drawn again the same, and not the
// other's; a player with a file shows the file; without the parts picture nobody gets a composed face.
TEST_F(FotosJugador, SinFicheroCadaJugadorTieneSuCaraYElFicheroManda)
{
    CJugador& a = NuevoJugador(kClub, 1, "Nuevo");
    CJugador& b = NuevoJugador(kClub, 2, "Otro");
    CJugador& conFoto = NuevoJugador(kClub, 3, "ConFoto");
    for (CJugador* j : {&a, &b}) {
        j->m_nPiel = 2;
        j->m_nColorPelo = 1;
        j->m_nTipoPelo = 1;
        j->m_nTipoBarba = 1;
    }
    char ruta[64];
    RutaMiniFoto(ruta, sizeof ruta, conFoto.m_nId);
    EscribirBmp(ruta, 40, 48, 200, 30, 30);

    EXPECT_EQ(Foto(a), nullptr) << "no parts picture: no composed face";
    ASSERT_NE(Foto(conFoto), nullptr);

    EscribirPartes();
    const auto fa = Foto(a), fa2 = Foto(a), fb = Foto(b), fc = Foto(conFoto);
    ASSERT_TRUE(fa && fa2 && fb && fc);
    EXPECT_EQ(fa->Width(), 40);
    EXPECT_EQ(fa->Height(), 48);
    EXPECT_EQ(Distintos(*fa, *fa2), 0) << "the same player, the same face";
    // Same skin, hair and beard bytes: the id alone (face width, eyes, shirt, ground) tells them apart.
    EXPECT_GT(Distintos(*fa, *fb), 100);
    EXPECT_EQ(fc->GetPixel(20, 24) & 0xFFFFFF, CColor(200, 30, 30).Valor() & 0xFFFFFF) << "the file wins";
    // The face's middle is in the player's skin, the top corner is the ground, not the grey figure.
    const CColor piel(ColorPielFoto(2).r, ColorPielFoto(2).g, ColorPielFoto(2).b);
    EXPECT_EQ(fa->GetPixel(20, 26) & 0xFFFFFF, piel.Valor() & 0xFFFFFF);

    // The contract panel shows it; by id through the player table as well (the news photos).
    CPanelContratoJugador p;
    ASSERT_NE(p.Crear(&m_Pantalla, CRectangulo(352, 95, 670, 335), &a, true), 0);
    EXPECT_TRUE(p.TieneFoto());
    p.Close();
    EXPECT_EQ(std::unique_ptr<CGFXSurface>(CargarFotoJugador(12345u, kCamisaSinClub)), nullptr) << "nobody under that id, no file";
}

// What the record holds shows: skin, hair style and beard each change the face, an old player greys;
// a byte out of its range is made up from the id (a face still, the same each time).
TEST_F(FotosJugador, LosRasgosDelJugadorSeVenEnSuCara)
{
    EscribirPartes();
    auto cara = [](uint8_t piel, uint8_t pelo, uint8_t tipo, uint8_t barba, int edad) {
        return std::unique_ptr<CGFXSurface>(ComponerFotoJugador(PlanFotoJugador(777, piel, pelo, tipo, barba, edad)));
    };
    // Blond, normal hair, no beard; the looks' styles and colours as the editor lists them.
    const auto base = cara(1, 1, 3, 1, 25);
    ASSERT_NE(base, nullptr);
    const struct {
        const char* que;
        uint8_t piel, pelo, tipo, barba;
        int edad;
    } casos[] = {
        {"skin", 4, 1, 3, 1, 25},      {"hair colour", 1, 3, 3, 1, 25}, {"short hair", 1, 1, 2, 1, 25},
        {"long hair", 1, 1, 4, 1, 25}, {"mid-length", 1, 1, 5, 1, 25},  {"bald", 1, 1, 1, 1, 25},
        {"no hair", 1, 2, 3, 1, 25},   {"stubble", 1, 1, 3, 2, 25},     {"moustache", 1, 1, 3, 3, 25},
        {"full beard", 1, 1, 3, 4, 25}, {"age", 1, 1, 3, 1, 68},
    };
    for (const auto& c : casos) {
        const auto f = cara(c.piel, c.pelo, c.tipo, c.barba, c.edad);
        ASSERT_NE(f, nullptr) << c.que;
        EXPECT_GT(Distintos(*base, *f), 5) << c.que;
    }
    // A man of no hair colour is bald whatever style his bytes give (short hair "of no colour" showed
    // a head of hair), and a bald man shows no hair of any colour on top.
    for (uint8_t tipo = 1; tipo <= 7; ++tipo) {
        const auto sinPelo = cara(1, kSinPelo, tipo, 1, 25), calvo = cara(1, kSinPelo, 1, 1, 25);
        ASSERT_TRUE(sinPelo && calvo);
        EXPECT_EQ(Distintos(*sinPelo, *calvo), 0) << "style " << int(tipo);
        EXPECT_EQ(EstiloPeloFoto(tipo, kSinPelo), EstiloPeloFoto(1, 3)) << "style " << int(tipo);
    }
    const auto x1 = cara(0, 0, 0, 0, 25), x2 = cara(0, 0, 0, 0, 25);
    ASSERT_TRUE(x1 && x2);
    EXPECT_EQ(Distintos(*x1, *x2), 0);

    // A parts picture of another size is not used.
    std::filesystem::remove(m_Carpeta / "Graficos" / "fichaj" / "partes_cara.bmp");
    EscribirBmp(kRutaPartesCara, 40, 48);
    EXPECT_EQ(cara(1, 1, 1, 1, 25), nullptr);
}

// Layer by layer the composed face lays down what the generator's whole drawing does: over faces that
// use every layer, the two pictures differ by a few levels at most (the masks' rounding; 3 or 4 levels
// measured), never by a feature.
TEST_F(FotosJugador, LaCaraCompuestaEsLaQueDibujaElGenerador)
{
    EscribirPartes();
    const struct {
        uint32_t id;
        uint8_t piel, pelo, tipo, barba;
        int edad;
    } casos[] = {{11, 1, 1, 1, 1, 22}, {12, 2, 2, 2, 2, 30}, {13, 3, 3, 3, 3, 45},
                 {14, 4, 4, 4, 4, 58}, {15, 2, 5, 5, 3, 70}, {16, 1, 4, 3, 4, 33}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const SPlanFoto plan = PlanFotoJugador(c.id, c.piel, c.pelo, c.tipo, c.barba, c.edad);
        const std::unique_ptr<CGFXSurface> foto(ComponerFotoJugador(plan));
        ASSERT_NE(foto, nullptr);
        auto colorDe = [&](int capa) {
            for (int i = 0; i < plan.numCapas; ++i)
                if (plan.capas[i] == capa)
                    return SColorMundo{plan.colores[i].r, plan.colores[i].g, plan.colores[i].b};
            return SColorMundo{};
        };
        SRasgosCara r;
        r.piel = ColorPielMundo(c.piel);
        r.pelo = ColorPeloMundo(c.pelo);
        r.tipoPelo = EstiloPeloFoto(c.tipo, c.pelo);
        r.barba = c.barba - 1;
        r.edad = c.edad;
        r.anchoCara = kAnchosCara[plan.ancho];
        r.ojos = colorDe(kCapaIris);
        r.ropa = colorDe(kCapaBusto);
        r.cuello = colorDe(kCapaCuello);
        // The ground as the game paints it: a colour a row, from the plan's to 80 % of it.
        CLienzoMundo l(40, 48);
        const CColor arriba(plan.fondo.r, plan.fondo.g, plan.fondo.b);
        const CColor abajo(plan.fondo.r * 8 / 10, plan.fondo.g * 8 / 10, plan.fondo.b * 8 / 10);
        for (int y = 0; y < 48; ++y) {
            auto canal = [&](int a, int b) { return static_cast<uint8_t>(a + (b - a) * y / 47); };
            l.Color({canal(arriba.R(), abajo.R()), canal(arriba.G(), abajo.G()), canal(arriba.B(), abajo.B())});
            l.Rectangulo(0, y, 40, 1);
        }
        DibujarCaraMundo(l, 0, 1, 40, 47, r);
        int peor = 0;
        long suma = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 40; ++x) {
                SColorMundo e;
                uint8_t alfa;
                l.Pixel(x, y, e, alfa);
                const CColor g(foto->GetPixel(x, y));
                const int d = std::max({std::abs(g.R() - e.r), std::abs(g.G() - e.g), std::abs(g.B() - e.b)});
                peor = std::max(peor, d);
                suma += d;
            }
        EXPECT_LE(peor, 8);
        EXPECT_LE(suma / (40.0 * 48.0), 1.0);
    }
}

// A photo follows its man to his present club: the world's photo of a player drawn in his first
// club's shirt shows, once he has moved (bought or on loan: the squad he is in), the other club's
// colours, as the world would have drawn him in them, face and ground untouched; a player without a
// club that shows its colours is in a plain grey shirt; a composed face wears the club's shirt as
// well; a real picture file stays as it is, and so does a photo file whose map does not fit it.
TEST_F(FotosJugador, LaCamisaDeLaFotoEsLaDelClubDondeJuega)
{
    EscribirPartes();
    std::filesystem::create_directories(m_Carpeta / "dbdat" / "miniesc");
    std::filesystem::create_directories(m_Carpeta / "dbdat" / "minifoto");
    const SColorMundo rojo{200, 30, 30}, blanco{240, 240, 240}, azul{30, 60, 170}, amarillo{230, 200, 40};
    auto escudo = [](uint32_t club, SColorMundo a, SColorMundo b) {
        SDisenoEscudo d;
        d.motivo = 2;
        d.primario = a;
        d.secundario = b;
        Equipo(club).LiberarEscudos();
        ASSERT_TRUE(GrabarEscudoPrueba("miniesc", club, d, kAnchoEscudoMini, kAltoEscudoMini));
    };
    escudo(kClub, rojo, blanco);
    escudo(kRival, azul, amarillo);

    CJugador& j = NuevoJugador(kClub, 1, "Traspasado");
    CJugador& real = NuevoJugador(kClub, 2, "ConFoto");
    CJugador& sinFichero = NuevoJugador(kClub, 3, "Compuesto");
    SFotoMundo f;
    f.id = j.m_nId;
    f.piel = 2;
    f.colorPelo = 3;
    f.tipoPelo = 4;  // long hair over the shoulders and the collar
    f.tipoBarba = 4;
    f.camiseta = rojo;
    f.cuello = blanco;
    char ruta[64];
    ASSERT_TRUE(GrabarFicheroMundo(RutaMiniFoto(ruta, sizeof ruta, j.m_nId), BmpMiniFotoMundo(7, f)));
    EscribirBmp(RutaMiniFoto(ruta, sizeof ruta, real.m_nId), 40, 48, 200, 30, 30);

    auto enPanel = [&](CJugador& quien) {
        CPanelContratoJugador p;
        EXPECT_NE(p.Crear(&m_Pantalla, CRectangulo(352, 95, 670, 335), &quien, true), 0);
        EXPECT_NE(p.Foto(), nullptr);
        auto copia = std::make_unique<CGFXSurface>();
        if (p.Foto())
            copia->Create(*p.Foto());
        p.Close();
        return copia;
    };
    // How far a photo is from the world's drawing of the same player in a shirt, at worst.
    auto lejos = [&](const CGFXSurface& foto, SColorMundo camiseta, SColorMundo cuello) {
        SFotoMundo g = f;
        g.camiseta = camiseta;
        g.cuello = cuello;
        const CImagenMundo esperada = DibujarMiniFotoMundo(7, g);
        int peor = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 40; ++x) {
                const SColorMundo e = esperada.Paleta()[esperada.Pixel(x, y)];
                const CColor c(foto.GetPixel(x, y));
                peor = std::max({peor, std::abs(c.R() - e.r), std::abs(c.G() - e.g), std::abs(c.B() - e.b)});
            }
        return peor;
    };
    auto camisa = [](const CGFXSurface& foto) { return CColor(foto.GetPixel(3, 46)).Valor() & 0xFFFFFF; };
    auto color = [](SColorMundo c) { return CColor(c.r, c.g, c.b).Valor() & 0xFFFFFF; };

    const auto antes = enPanel(j);
    ASSERT_EQ(antes->Width(), 40);
    EXPECT_LE(lejos(*antes, rojo, blanco), 12) << "at his first club, his photo as drawn";
    // A badge whose two colours read the other way round is still the club he was drawn for.
    escudo(kClub, blanco, rojo);
    EXPECT_LE(lejos(*enPanel(j), rojo, blanco), 12) << "the badge's colours in the other order: the photo as drawn";
    escudo(kClub, rojo, blanco);

    // Sold to the rival.
    j.m_nEquipo = j.m_Contrato.m_nEquipo = static_cast<uint16_t>(kRival);
    const auto despues = enPanel(j);
    EXPECT_EQ(camisa(*despues), color(azul));
    EXPECT_LE(lejos(*despues, azul, amarillo), 12) << "the rival's shirt and collar, the face as it was";
    EXPECT_EQ(CColor(despues->GetPixel(20, 24)).Valor(), CColor(antes->GetPixel(20, 24)).Valor()) << "the face";
    EXPECT_EQ(CColor(despues->GetPixel(2, 2)).Valor(), CColor(antes->GetPixel(2, 2)).Valor()) << "the ground";
    // On loan from the rival at a club without a badge of its own: no club's colours to show.
    j.m_nEquipo = static_cast<uint16_t>(kOtro);
    EXPECT_EQ(camisa(*enPanel(j)), color({kCamisaSinClub.camiseta.r, kCamisaSinClub.camiseta.g, kCamisaSinClub.camiseta.b}));

    // A composed face in the rival's shirt; the real picture moved to the rival stays as it is.
    sinFichero.m_nEquipo = static_cast<uint16_t>(kRival);
    EXPECT_EQ(camisa(*enPanel(sinFichero)), color(azul));
    real.m_nEquipo = static_cast<uint16_t>(kRival);
    const auto deFichero = enPanel(real);
    EXPECT_EQ(CColor(deFichero->GetPixel(3, 46)).Valor() & 0xFFFFFF, CColor(200, 30, 30).Valor() & 0xFFFFFF);

    // The map read back as written, and refused where it does not fit the file.
    const std::vector<uint8_t> bytes = BmpMiniFotoMundo(7, f);
    SMapaCamisaFoto mapa;
    ASSERT_TRUE(LeerMapaCamisaFoto(bytes.data(), bytes.size(), mapa));
    EXPECT_EQ(mapa.cuotas.size(), 40u * 48u);
    EXPECT_EQ(mapa.cuotas[46 * 40 + 3], 0xF0) << "the shirt alone at the bottom";
    EXPECT_EQ(mapa.cuotas[2 * 40 + 2], 0x00) << "the ground";
    // The map lies right before the pixels, from the first row the shirt reaches.
    const uint32_t pixeles = bytes[10] | (bytes[11] << 8) | (bytes[12] << 16) | (static_cast<uint32_t>(bytes[13]) << 24);
    const std::size_t inicio = static_cast<std::size_t>(
        std::search(bytes.begin(), bytes.end(), kMarcaCamisaFoto, kMarcaCamisaFoto + sizeof kMarcaCamisaFoto) - bytes.begin());
    ASSERT_LT(inicio, bytes.size());
    EXPECT_EQ(pixeles - inicio, kCabeceraMapaCamisa + 40u * (48u - bytes[inicio + 10])) << "rows above the shirt left out";
    EXPECT_GT(bytes[inicio + 10], 20) << "the shirt starts below the face";
    const struct {
        const char* que;
        std::size_t pos;
        uint8_t valor;
    } danados[] = {{"the mark", inicio + 3, 'X'},
                   {"the width it gives", inicio + 8, 41},
                   {"the first row it gives", inicio + 10, 3},
                   {"the pixels' offset past the file", 13, 0x7F},
                   {"the information header's size", 14, 12}};
    for (const auto& d : danados) {
        std::vector<uint8_t> b = bytes;
        b[d.pos] = d.valor;
        SMapaCamisaFoto m;
        EXPECT_FALSE(LeerMapaCamisaFoto(b.data(), b.size(), m)) << d.que;
    }
    EXPECT_FALSE(LeerMapaCamisaFoto(bytes.data(), 60, mapa)) << "cut short";
}

}  // namespace

