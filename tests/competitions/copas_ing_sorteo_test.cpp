// The English knock-out cups' draw as the draw screen receives it: the cup, its draw title, the
// round's date as the cup describes it (in capitals for the FA Cup), the clubs and both match lists.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "competitions/enlacepantallascomp.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "prueba_comun.h"
#include "texts/tx_comp_uk.h"

namespace {

// The using declaration makes PresentarSorteoRonda public here, so the test can call it on this
// type; a call through a CCopaEliminatoriaIng pointer does not gain that access.
class CCopaFASorteoPrueba : public CCopaInglesa {
public:
    using CCopaEliminatoriaIng::PresentarSorteoRonda;
};
class CCopaLigaSorteoPrueba : public CCopaLigaInglesa {
public:
    using CCopaEliminatoriaIng::PresentarSorteoRonda;
};

// Holds the last draw shown and the number shown so far. The texts are copied into strings of
// their own, so they can still be compared once the call that presented them has returned.
struct CSorteoVisto {
    int veces = 0;
    CDatosSorteo datos;
    std::string titulo, subtitulo;
} g_visto;

bool MostrarSorteoVisto(const CDatosSorteo& d, int& resultado)
{
    ++g_visto.veces;
    g_visto.datos = d;
    g_visto.titulo = d.m_szTitulo;
    g_visto.subtitulo = d.m_szSubtitulo;
    resultado = 0;
    return true;
}

// The context puts the screens' hooks back when the test ends.
class SorteoCopasIng : public PruebaConContexto {};

TEST_F(SorteoCopasIng, LaPantallaRecibeLaRondaComoLaDescribeLaCopa)
{
    // The record is global, so it is cleared before the hook starts filling it.
    g_visto = CSorteoVisto();
    EnlacePantallasComp().m_pMostrarSorteo = &MostrarSorteoVisto;
    CCopaFASorteoPrueba fa;
    CCopaLigaSorteoPrueba liga;
    struct Caso {
        const char* que;
        CCopaEliminatoriaIng* copa;
        const char* titulo;
        CNXDate fecha;
        bool soloIda, mayusculas;
        bool describe;  // the cup gives the date a text
    };
    // The order matters: the first row asks fa for a date, so the cups must exist before the
    // table. In the last row the cup has no text for the date, and the draw is still shown, with
    // an empty subtitle.
    const Caso casos[] = {
        {"FA Cup, a round's date", &fa, tx_comp_uk::TEXTO_SORTEOFACUP, fa.FechaPartido(0, 0), true, true, true},
        {"League Cup, two legs", &liga, tx_comp_uk::TEXTO_SORTEOCCCUP, CNXDate(10, 8, 2000), false, false, true},
        {"League Cup, one match", &liga, tx_comp_uk::TEXTO_SORTEOCCCUP, CNXDate(30, 11, 2000), true, false, true},
        {"a date the cup has not", &fa, tx_comp_uk::TEXTO_SORTEOFACUP, CNXDate(2, 1, 1999), true, true, false},
    };
    // Eight clubs make four ties, hence four matches in each list.
    CPartido primeros[4], segundos[4];
    for (const Caso& c : casos) {
        char descrita[256];
        // When DescribirFecha returns false, descrita is not read, since nothing has initialised
        // it.
        std::string esperado = c.copa->DescribirFecha(0, c.fecha, descrita, sizeof descrita) ? descrita : "";
        // toupper is undefined for negative values other than EOF, which accented letters can be
        // where char is signed; hence the cast.
        if (c.mayusculas)
            for (char& ch : esperado)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // Without this check, a description missing by mistake would leave both texts empty and
        // the subtitle comparison would still pass.
        EXPECT_EQ(!esperado.empty(), c.describe) << c.que;
        const int antes = g_visto.veces;
        if (c.copa == &fa)
            fa.PresentarSorteoRonda(c.titulo, c.fecha, 8, primeros, segundos, c.soloIda, c.mayusculas);
        else
            liga.PresentarSorteoRonda(c.titulo, c.fecha, 8, primeros, segundos, c.soloIda, c.mayusculas);
        // Exactly one more showing proves that the data checked below belongs to this case and is
        // not left from the one before.
        EXPECT_EQ(g_visto.veces, antes + 1) << c.que;
        EXPECT_EQ(g_visto.datos.m_nCompeticion, c.copa->GetId()) << c.que;
        EXPECT_EQ(g_visto.titulo, c.titulo) << c.que;
        EXPECT_EQ(g_visto.subtitulo, esperado) << c.que;
        EXPECT_EQ(g_visto.datos.m_nEquipos, 8) << c.que;
        // Addresses are compared: the screen must get the caller's own arrays, and the second-leg
        // list is passed even when soloIda is true.
        EXPECT_EQ(g_visto.datos.m_pIda, primeros) << c.que;
        EXPECT_EQ(g_visto.datos.m_pVuelta, segundos) << c.que;
        EXPECT_EQ(g_visto.datos.m_bSoloIda, c.soloIda) << c.que;
    }
}

}  // namespace
