// The roles popup: each role's suitability as 100 less the player's penalty (worked out from the
// penalty table), the colours of his positions' roles, a choice stored at once and cancelling.
#include "comun/graficos_pantallas.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/club/squad/selectorroles.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"

namespace {

class SelectorRoles : public PruebaClub {};

TEST_F(SelectorRoles, AdecuacionYColoresDeLasPosiciones)
{
    CJugador& j = NuevoJugador(kClub, 2, "Lateral");
    // Right back (1), then right midfielder (6).
    j.m_aPosiciones[0] = 1;
    j.m_aPosiciones[1] = 6;
    j.m_aPosiciones[2] = 20;  // empty
    CSelectorRoles s;
    ASSERT_NE(s.Crear(&m_Pantalla, CPunto(220, 87), &j), 0);
    EXPECT_EQ(s.GetRect(), CRectangulo(220, 87, 462, 476));
    struct Caso {
        int rol;
        int adecuacion;  // 100 - the smaller penalty of positions 1 and 6 for the role
    };
    const Caso casos[] = {{0, 30}, {1, 100}, {2, 76}, {5, 85}, {6, 100}, {7, 95}, {8, 60}, {14, 76}};
    for (const Caso& c : casos)
        EXPECT_EQ(s.Rol(c.rol).GetAdecuacion(), c.adecuacion) << c.rol;
    for (int k = 0; k < CSelectorRoles::kNumRoles; ++k) {
        EXPECT_STREQ(s.Rol(k).GetText(), tx_MIXED::TX_ROLES[k]) << k;
        EXPECT_EQ(s.Rol(k).GetId(), 600u + k);
        EXPECT_EQ(s.Rol(k).GetRect(), CRectangulo(24, 24 + 18 * k, 237, 41 + 18 * k)) << k;
        const CColor esperado = k == 1 ? CColor(0x3E0000) : (k == 6 ? CColor(0x0000B3) : CColor(0, 0, 0));
        EXPECT_EQ(s.Rol(k).GetColorFG(), esperado) << k;
    }
    EXPECT_EQ(s.Cancelar().GetId(), 599u);
}

// CANCEL takes its picture's size, its caption centred on it (the layout's box, taller than the
// picture, set the caption on its lower edge).
TEST_F(SelectorRoles, CancelarCabeEnSuImagen)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CJugador& j = NuevoJugador(kClub, 2, "Lateral");
    CSelectorRoles s;
    ASSERT_NE(s.Crear(&m_Pantalla, CPunto(220, 87), &j), 0);
    const CGFXSurface* imagen = s.Cancelar().GetImage(0);
    ASSERT_TRUE(imagen && !imagen->IsEmpty());
    EXPECT_LE(s.Cancelar().Width(), imagen->Width());
    EXPECT_LE(s.Cancelar().Height(), imagen->Height());
}

TEST_F(SelectorRoles, SinPosicionesValidasNadaSeColorea)
{
    CJugador& j = NuevoJugador(kClub, 1, "Nadie");
    for (uint8_t& p : j.m_aPosiciones)
        p = 18;
    CSelectorRoles s;
    ASSERT_NE(s.Crear(&m_Pantalla, CPunto(0, 0), &j), 0);
    for (int k = 0; k < CSelectorRoles::kNumRoles; ++k) {
        EXPECT_EQ(s.Rol(k).GetColorFG(), CColor(0, 0, 0)) << k;
        EXPECT_EQ(s.Rol(k).GetAdecuacion(), 1) << k;  // no listed position: penalty 99
    }
    CSelectorRoles ninguno;
    EXPECT_EQ(ninguno.Crear(&m_Pantalla, CPunto(0, 0), nullptr), 0);
}

TEST_F(SelectorRoles, ElegirGuardaElRolYCancelarLoDeja)
{
    CJugador& j = NuevoJugador(kClub, 1, "Portero");  // goalkeeper: main position 0
    j.m_nPosicion = 0;
    {
        CSelectorRoles s;
        ASSERT_NE(s.Crear(&m_Pantalla, CPunto(220, 87), &j), 0);
        EXPECT_EQ(s.Rol(0).GetAdecuacion(), 100);
        EXPECT_EQ(s.Rol(0).GetColorFG(), CColor(0x3E0000));
        // A scripted click on role 9 ends the run with 9 and stores it.
        const int r = CGFXGuion().Click(&s.Rol(9)).EjecutarModal(s);
        EXPECT_EQ(r, 9);
        EXPECT_EQ(j.m_nPosicion, 9);
    }
    {
        j.m_nPosicion = 200;  // never set
        CSelectorRoles s;
        ASSERT_NE(s.Crear(&m_Pantalla, CPunto(220, 87), &j), 0);
        const int r = CGFXGuion().Click(&s.Cancelar()).EjecutarModal(s);
        EXPECT_EQ(r, 200);
        EXPECT_EQ(j.m_nPosicion, 200);
    }
}

// Every role's name shows whole beside its percentage in every language ("CENTROCAMPISTA DERECHO",
// "RIGHT ATTACKING MIDFIELDER" ran under it), all in one face.
TEST_F(SelectorRoles, LosNombresDeLosRolesCabenEnCadaIdioma)
{
    CJugador& j = NuevoJugador(kClub, 2, "Lateral");
    const int32_t antes = textos::principal::g_nIdioma;
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        CSelectorRoles s;
        ASSERT_NE(s.Crear(&m_Pantalla, CPunto(220, 87), &j), 0);
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado) << f.texto << ": " << f.pixelesFuera << " pixels outside its box";
        // The player's name over the popup's light head reads (it was white on light blue).
        int nombres = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            nombres += t.texto == j.GetNombre();
        EXPECT_GT(nombres, 0) << "the player's name is drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kContraste && f.texto == j.GetNombre())
                << f.texto << ": contrast " << f.contraste;
        for (int k = 1; k < CSelectorRoles::kNumRoles; ++k)
            EXPECT_EQ(s.Rol(k).GetFont(), s.Rol(0).GetFont()) << k;
        GFXBorrarFaltasTexto();
    }
    textos::principal::AplicarIdiomaJuego(antes);
}

}  // namespace
