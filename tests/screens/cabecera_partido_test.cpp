// The match header: created only with a current match, both sides' names in upper case, the marked
// club's side in white with its arrow and the other side grey, whether the club plays at home or away.
#include "app/graficosglobales.h"
#include "entorno_club.h"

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
        const char* gris;    // the rival's, in 0x5C7777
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
                EXPECT_EQ(d.color, CColor(0x5C7777));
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

TEST_F(CabeceraPartido, SinClubMarcadoAmbosLadosVanEnGris)
{
    PartidoActual(true);
    CCabeceraPlantilla cabecera;
    ASSERT_NE(cabecera.Crear(&m_Pantalla, nullptr), 0);
    int grises = 0;
    for (const GFXLlamadaDibujo& d : Dibujar())
        if (d.ventana == &cabecera && d.operacion == "Text" && (d.texto == "NORTE" || d.texto == "SUR")) {
            EXPECT_EQ(d.color, CColor(0x5C7777)) << d.texto;
            ++grises;
        }
    EXPECT_EQ(grises, 2);
}

}  // namespace
