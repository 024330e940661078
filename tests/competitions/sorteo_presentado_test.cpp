// A draw shown: the draw's screen gets the competition's name and the round in capitals, and the
// draw's record keeps pointing at its own texts after the call (not at the call's buffers).
#include <gtest/gtest.h>

#include <string>

#include "competitions/enlacepantallascomp.h"

namespace {

std::string g_sTitulo, g_sSubtitulo;

bool MostrarSorteoPrueba(const CDatosSorteo& d, int& resultado)
{
    g_sTitulo = d.m_szTitulo;
    g_sSubtitulo = d.m_szSubtitulo;
    resultado = 0;
    return true;
}

TEST(SorteoPresentado, LaPantallaRecibeLosTextosYElSorteoNoSeQuedaConLosDeLaLlamada)
{
    auto* anterior = EnlacePantallasComp().m_pMostrarSorteo;
    EnlacePantallasComp().m_pMostrarSorteo = &MostrarSorteoPrueba;
    static const char kPropio[] = "propio";
    CDatosSorteo d;
    d.m_szTitulo = kPropio;
    d.m_szSubtitulo = kPropio;
    PantallasComp::PresentarSorteo(d, "Copa del Rey", "octavos de final");
    EnlacePantallasComp().m_pMostrarSorteo = anterior;
    EXPECT_EQ(g_sTitulo, "COPA DEL REY");
    EXPECT_EQ(g_sSubtitulo, "OCTAVOS DE FINAL");
    EXPECT_EQ(d.m_szTitulo, kPropio);
    EXPECT_EQ(d.m_szSubtitulo, kPropio);
}

}  // namespace
