// The match header: created only with a current match, both sides' names in upper case, the marked
// club's side in white with its arrow and the other side grey, whether the club plays at home or away;
// a badge too wide for the header and a name too long for its box; the manager's name of the club's
// own header and of the match header whole beside the arrow, however long.
#include <algorithm>
#include <cstdio>

#include "app/graficosglobales.h"
#include "comun/pintado_comprobado.h"
#include "core/manager.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/fuentes.h"

namespace {

class CabeceraPartido : public PruebaClub {};

TEST_F(CabeceraPartido, SinPartidoNoSeCrea)
{
    CCabeceraPlantilla cabecera;
    EXPECT_EQ(cabecera.Crear(&m_Pantalla, &Club()), 0);
    EXPECT_FALSE(cabecera.IsCreated());
}

TEST_F(CabeceraPartido, MarcaElLadoDelClubEnCasaYFuera)
{
    // Arrow masks that exist, so that the arrow is drawn.
    EscribirBmp("Graficos\\Navegacion\\jugactivo_der_alpha.bmp", 8, 8);
    EscribirBmp("Graficos\\Navegacion\\jugactivo_izq_alpha.bmp", 8, 8);
    struct Caso {
        bool enCasa;
        const char* blanco;  // the club's name, drawn in white
        const char* gris;    // the rival's, in 0x7F9B9B
        bool flechaIzquierda;
    };
    const Caso casos[] = {{true, "NORTE", "SUR", true}, {false, "NORTE", "SUR", false}};
    for (const Caso& c : casos) {
        PartidoActual(c.enCasa);
        CCabeceraPlantilla cabecera;
        ASSERT_NE(cabecera.Crear(&m_Pantalla, &Club()), 0);
        EXPECT_EQ(cabecera.GetRect(), CRectangulo(256, 21, 558, 55));
        EXPECT_EQ(cabecera.GetIdEquipo(), kClub);
        const std::vector<GFXLlamadaDibujo> l = Dibujar();
        int blancos = 0, grises = 0, flechas = 0;
        for (const GFXLlamadaDibujo& d : l) {
            if (d.ventana != &cabecera)
                continue;
            if (d.operacion == "Text" && d.texto == c.blanco) {
                EXPECT_EQ(d.color, CColor(0xFFFFFF));
                // The home side is the left half of the header.
                EXPECT_EQ(d.rc.left < 256 + 151, c.enCasa) << c.enCasa;
                ++blancos;
            }
            if (d.operacion == "Text" && d.texto == c.gris) {
                EXPECT_EQ(d.color, CColor(0x7F9B9B));
                EXPECT_EQ(d.rc.left < 256 + 151, !c.enCasa) << c.enCasa;
                ++grises;
            }
            if (d.operacion == "DrawMask") {
                EXPECT_EQ(d.rc.left < 256 + 151, c.flechaIzquierda) << c.enCasa;
                ++flechas;
            }
        }
        EXPECT_EQ(blancos, 1) << c.enCasa;
        EXPECT_EQ(grises, 1) << c.enCasa;
        EXPECT_EQ(flechas, 1) << c.enCasa;
        cabecera.Close();
    }
}

// The managers' names (the line above the clubs') never run under the marked side's arrow, at home
// or away, and have the width of the side's name line beside it.
TEST_F(CabeceraPartido, ElNombreDelManagerNoPisaLaFlecha)
{
    EscribirBmp("Graficos\\Navegacion\\jugactivo_der_alpha.bmp", 8, 8);
    EscribirBmp("Graficos\\Navegacion\\jugactivo_izq_alpha.bmp", 8, 8);
    for (bool enCasa : {true, false}) {
        SCOPED_TRACE(enCasa);
        PartidoActual(enCasa);
        CCabeceraPlantilla cabecera;
        ASSERT_NE(cabecera.Crear(&m_Pantalla, &Club()), 0);
        CRectangulo flecha;
        std::vector<CRectangulo> managers;
        for (const GFXLlamadaDibujo& d : Dibujar()) {
            if (d.ventana != &cabecera)
                continue;
            if (d.operacion == "DrawMask")
                flecha = d.rc;
            if (d.operacion == "Text" && d.rc.top == 21 + 3)
                managers.push_back(d.rc);
        }
        ASSERT_FALSE(flecha.IsEmpty());
        ASSERT_EQ(managers.size(), 2u);
        for (const CRectangulo& m : managers) {
            EXPECT_TRUE(m.Interseccion(flecha).IsEmpty()) << "the name runs under the arrow";
            EXPECT_GE(m.left, 256);
            EXPECT_LE(m.right, 558);
            EXPECT_GE(m.Width(), 90) << "the room of the side's line beside the arrow";
        }
        cabecera.Close();
    }
}

TEST_F(CabeceraPartido, SinClubMarcadoAmbosLadosVanEnGris)
{
    PartidoActual(true);
    CCabeceraPlantilla cabecera;
    ASSERT_NE(cabecera.Crear(&m_Pantalla, nullptr), 0);
    int grises = 0;
    for (const GFXLlamadaDibujo& d : Dibujar())
        if (d.ventana == &cabecera && d.operacion == "Text" && (d.texto == "NORTE" || d.texto == "SUR")) {
            EXPECT_EQ(d.color, CColor(0x7F9B9B)) << d.texto;
            ++grises;
        }
    EXPECT_EQ(grises, 2);
}

// The header leaves 29 points for a club's picture between the names: a wider mini badge gives way
// to the nano badge when there is one; a narrow one is drawn itself.
TEST_F(CabeceraPartido, UnEscudoMiniAnchoCedeElSitioAlNano)
{
    struct Caso {
        int anchoMini;
        bool hayNano;       // a 22-point nano badge on disk
        int anchoDibujado;  // width of the home picture drawn
    };
    const Caso casos[] = {{48, true, 22}, {30, true, 22}, {29, true, 29}, {24, true, 24}, {48, false, 48}};
    for (const Caso& c : casos) {
        std::filesystem::remove_all(m_Carpeta / "dbdat");
        EscribirBmp("dbdat\\miniesc\\eq980010.bmp", c.anchoMini, 30);
        if (c.hayNano)
            EscribirBmp("dbdat\\nanoesc\\eq980010.bmp", 22, 28);
        Club().LiberarEscudos();
        PartidoActual(true);
        CCabeceraPlantilla cabecera;
        ASSERT_NE(cabecera.Crear(&m_Pantalla, &Club()), 0);
        int dibujadas = 0;
        for (const GFXLlamadaDibujo& d : Dibujar())
            if (d.ventana == &cabecera && d.operacion == "DrawBitmapEx" && d.rc.left == 256 + 125) {
                EXPECT_EQ(d.rc.Width(), c.anchoDibujado) << c.anchoMini << " " << c.hayNano;
                ++dibujadas;
            }
        EXPECT_EQ(dibujadas, 1) << c.anchoMini << " " << c.hayNano;
        cabecera.Close();
        Club().LiberarEscudos();
    }
}

// A club name wider than its box in the header's font is drawn whole in a smaller face: the
// home name leans right against the badge, so a cut one would run into the header's left edge.
TEST_F(CabeceraPartido, UnNombreLargoSeDibujaEnteroEnSuCaja)
{
    const char* const kNombre = "DEPORTIVO LINOLZARES";
    if (GFXGetFontInfo("helcb11")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    ASSERT_GT(GFXGetFontInfo("helcb11")->TextWidth(kNombre), 121) << "the name must overflow the box at the header's font";
    Club().SetNombre("Deportivo Linolzares");
    PartidoActual(true);
    CCabeceraPlantilla cabecera;
    ASSERT_NE(cabecera.Crear(&m_Pantalla, &Club()), 0);
    Dibujar();
    // Ink of the white name in its rows (21 + 16 to 21 + 27): the leftmost and rightmost columns.
    int izquierda = 800, derecha = -1;
    for (int y = 21 + 16; y < 21 + 27; ++y)
        for (int x = 256; x < 256 + 121; ++x) {
            const uint32_t c = GFXPixel(x, y);
            if (((c >> 16) & 0xFF) > 150 && ((c >> 8) & 0xFF) > 150 && (c & 0xFF) > 150) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
        }
    ASSERT_GE(derecha, 0) << "the name drew no ink";
    EXPECT_GT(izquierda, 256 + 2) << "the name runs into the header's edge: cut";
    EXPECT_GT(derecha, 256 + 100) << "the home name leans on the right of its box";
    cabecera.Close();
}

// The manager's name field takes fourteen characters; a name that fills it (a letter held down while
// typing repeats it to the end of the field) is drawn whole on the line above the club's name, in the
// club's own header and in the match header at home and away, right of the marked side's arrow.
TEST_F(CabeceraPartido, ElNombreDelManagerMasLargoCabeEnteroJuntoALaFlecha)
{
    if (GFXGetFontInfo("Micro8")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    EscribirBmp("Graficos\\Navegacion\\jugactivo_der_alpha.bmp", 12, 10);
    EscribirBmp("Graficos\\Navegacion\\jugactivo_izq_alpha.bmp", 12, 10);
    ClubDelManager();
    char* const nombre = (*CContextoJuego::m_pListaManagers)[0].m_szNombre;
    for (const char* n : {"RRRRRRRRRRRRRR", "Bartolomé Ruíz", "MARÍA ÁLVAREZ", "Ramiro"}) {
        SCOPED_TRACE(n);
        std::snprintf(nombre, CManager::kTamNombre, "%s", n);
        auto comprobar = [n](CRORIridow& cabecera) {
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(cabecera.Width(), cabecera.Height(), 32));
            int vistos = 0;
            for (const GFXTextoDibujado& t : PintarComprobandoTextos(cabecera, lienzo))
                if (t.texto == n)
                    ++vistos;
            EXPECT_EQ(vistos, 1);
        };
        CCabeceraJugador propia;
        ASSERT_NE(propia.Crear(&m_Pantalla, kClub), 0);
        comprobar(propia);
        for (const GFXLlamadaDibujo& d : Dibujar())
            if (d.ventana == &propia && d.operacion == "Text" && d.texto == n)
                EXPECT_GE(d.rc.left, 256 + 31 + 12) << "the name runs under the arrow";
        propia.Close();
        for (bool enCasa : {true, false}) {
            SCOPED_TRACE(enCasa);
            PartidoActual(enCasa);
            CCabeceraPlantilla partido;
            ASSERT_NE(partido.Crear(&m_Pantalla, &Club()), 0);
            comprobar(partido);
            partido.Close();
        }
    }
}

}  // namespace
