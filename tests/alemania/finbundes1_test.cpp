// The German first division's end-of-season window: none before the season is settled, then its
// heading, champion, runner-up and three columns painted where they belong (headless).
#include "alemania_comun.h"

#include <map>

#include "comun/ventanas_fin.h"
#include "platform/lienzo/gfx/contexto.h"
#include "texts/tx_comp.h"

namespace {

using FinBundes1Ventana = PruebaVentanasFin<PruebaAlemania>;

const uint16_t* const kVentanaD = CBundes1::kEquiposDefecto;

TEST_F(FinBundes1Ventana, NadaHastaElFinYLuegoSusColumnas)
{
    CPrimeraAbierta l;
    JugarPorOrden(l, std::vector<uint16_t>(kVentanaD, kVentanaD + 18));
    EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "not settled";
    *CContextoJuego::m_pFechaActual = CNXDate(20, 5, 2001);
    l.ProcesarFecha(CNXDate(20, 5, 2001), true);
    ASSERT_TRUE(l.TemporadaTerminada());
    const CPaginaFin<CVentanaFinLigaFilas> pagina(l.CrearPaginaFinTemporada(0));
    CVentanaFinLigaFilas* v = pagina.Ventana();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->Crear(nullptr, 30, 40, &l));
    EXPECT_EQ(v->GetCompeticion(), &l);
    EXPECT_EQ(v->GetRect().Width(), 570);
    EXPECT_EQ(v->GetRect().Height(), 145);
    auto textos = Pintar(*v);
    auto nombre = [](uint16_t t) { return std::string("CLUB ") + std::to_string(t); };
    EXPECT_EQ(textos[std::make_pair(102, 4)], "BUNDESLIGA 1");
    EXPECT_EQ(textos[std::make_pair(7, 26)], tx_comp::TX_JUEGANEUROPA);
    EXPECT_EQ(textos[std::make_pair(138, 26)], tx_comp::TX_JUEGANUEFA);
    EXPECT_EQ(textos[std::make_pair(269, 26)], tx_comp::TX_DESCIENDEN);
    EXPECT_EQ(textos[std::make_pair(400, 80)], tx_comp::TX_SUBCAMPEON);
    EXPECT_EQ(textos[std::make_pair(400, 44)], nombre(kVentanaD[0]));
    EXPECT_EQ(textos[std::make_pair(400, 98)], nombre(kVentanaD[1]));
    // Rows 44 + 18 r: the first four, no holder in row 4; UEFA 5th to 7th; relegated 18th, 17th, 16th.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(textos[std::make_pair(5, 44 + 18 * r)], nombre(kVentanaD[r])) << r;
    EXPECT_EQ(textos.count(std::make_pair(5, 44 + 18 * 4)), 0u);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(textos[std::make_pair(138, 44 + 18 * r)], nombre(kVentanaD[4 + r])) << r;
        EXPECT_EQ(textos[std::make_pair(269, 44 + 18 * r)], nombre(kVentanaD[17 - r])) << r;
    }
    // A German Champions League winner 5th takes row 4.
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    l.m_anUEFA[0] = l.m_anUEFA[1] = l.m_anUEFA[2] = 0;
    ASSERT_TRUE(l.RepartirPlazasEuropeas(kVentanaD[4], 0, 0, t));
    textos = Pintar(*v);
    EXPECT_EQ(textos[std::make_pair(5, 44 + 18 * 4)], nombre(kVentanaD[4]));
    EXPECT_EQ(textos[std::make_pair(138, 44)], nombre(kVentanaD[5]));
}

}  // namespace
