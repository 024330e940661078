// The French season change between the divisions and the cup, the human-managed club in the cup's
// draw, the draws and deciders of a world short of clubs, and the bans of the caution counts.
#include "francia_comun.h"
#include "comun/enlace_competiciones_juego.h"

#include "core/jugador.h"
#include "platform/win/crt.h"

namespace {

class CambioFrancia : public PruebaFrancia {
protected:
    void Crear()
    {
        AnadirCompeticiones({1010, 1011, 3004});
        m_pPrimera = dynamic_cast<CFrance1*>(Lista().Buscar(1010));
        m_pSegunda = dynamic_cast<CFrance2*>(Lista().Buscar(1011));
        m_pCopa = dynamic_cast<CCopaFrancia*>(Lista().Buscar(3004));
        ASSERT_TRUE(m_pPrimera && m_pSegunda && m_pCopa);
    }
    CFrance1* m_pPrimera = nullptr;
    CFrance2* m_pSegunda = nullptr;
    CCopaFrancia* m_pCopa = nullptr;
};

TEST_F(CambioFrancia, IntercambioDeClubesYCalendarioPorOrdenDeNombres)
{
    Crear();
    JugarPorOrdenDeEntrada(*m_pPrimera);
    JugarPorOrdenDeEntrada(*m_pSegunda);
    Dia(*m_pPrimera, CNXDate(20, 5, 2001));
    Dia(*m_pSegunda, CNXDate(20, 5, 2001));
    const uint16_t* p = CFrance1::kEquiposDefecto;
    const uint16_t* s = CFrance2::kEquiposDefecto;
    uint16_t d1, d2, d3, a1, a2, a3;
    m_pPrimera->GetDescendidosLiga(d1, d2, d3);
    m_pSegunda->GetAscendidosLiga(a1, a2, a3);
    ASSERT_EQ(d1, p[17]);
    ASSERT_EQ(d2, p[16]);
    ASSERT_EQ(d3, p[15]);
    ASSERT_EQ(a1, s[0]);
    ASSERT_EQ(a2, s[1]);
    ASSERT_EQ(a3, s[2]);
    EXPECT_EQ(m_pSegunda->GetCampeon(), s[0]);
    // The old name orders and calendars.
    const auto nombres1 = NombresLiga(*m_pPrimera), nombres2 = NombresLiga(*m_pSegunda);
    const auto cal1 = CalendarioLiga(*m_pPrimera), cal2 = CalendarioLiga(*m_pSegunda);
    const CNXDate fecha1 = *m_pPrimera->FechaPartido(33, 8);

    // Both passes in list order on the two divisions.
    void* t1 = nullptr;
    void* t2 = nullptr;
    ASSERT_TRUE(m_pPrimera->CambioTemporada(0, true, &t1));
    ASSERT_TRUE(m_pSegunda->CambioTemporada(0, true, &t2));
    ASSERT_TRUE(m_pPrimera->CambioTemporada(0, false, &t1));
    ASSERT_TRUE(m_pSegunda->CambioTemporada(0, false, &t2));
    EXPECT_EQ(t1, nullptr);
    EXPECT_EQ(t2, nullptr);

    // First division: the survivors in final order, then the promoted 1, 2, 3.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(m_pPrimera->GetEquipoEntrada(i), p[i]) << i;
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(15), a1);
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(16), a2);
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(17), a3);
    // Second division: relegated 3, 2, 1 first, then the others in the finished order.
    EXPECT_EQ(m_pSegunda->GetEquipoEntrada(0), d3);
    EXPECT_EQ(m_pSegunda->GetEquipoEntrada(1), d2);
    EXPECT_EQ(m_pSegunda->GetEquipoEntrada(2), d1);
    for (int i = 3; i < 20; ++i)
        EXPECT_EQ(m_pSegunda->GetEquipoEntrada(i), s[i]) << i;
    // Each new club takes the fixtures of the club at its index in the old name order; the dates stay.
    ComprobarCalendarioHeredado(*m_pPrimera, nombres1, cal1);
    ComprobarCalendarioHeredado(*m_pSegunda, nombres2, cal2);
    EXPECT_EQ(*m_pPrimera->FechaPartido(33, 8), fecha1);
    EXPECT_EQ(m_pPrimera->GetCampeon(), 0);
    EXPECT_FALSE(m_pSegunda->TemporadaTerminada());
}

TEST_F(CambioFrancia, SinSegundaDivisionNadaCambia)
{
    ASSERT_TRUE(Lista().AnadirPorId(1010));
    auto* primera = dynamic_cast<CFrance1*>(Lista().Buscar(1010));
    ASSERT_NE(primera, nullptr);
    void* t = reinterpret_cast<void*>(1);
    EXPECT_FALSE(primera->CambioTemporada(0, true, &t));
    EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(primera->CambioTemporada(0, false, &t));
    EXPECT_EQ(primera->GetEquipoEntrada(0), CFrance1::kEquiposDefecto[0]);
}

TEST_F(CambioFrancia, ElClubHumanoEntraSiempre)
{
    const uint16_t humano = CFrance2::kEquiposDefecto[19];
    Registros(ConNivel(ClubesDelPais(), 4), {humano});
    Crear();
    ComprobarQueElHumanoEntra(*m_pCopa, humano, 100, [](bool) {});
}

TEST_F(CambioFrancia, MundoCortoDeClubesTerminaClaro)
{
    // France with its two divisions only: no other club for the cup, no ground big enough.
    m_paises.m_clubes[24].clear();
    for (uint16_t t : CFrance1::kEquiposDefecto)
        m_paises.m_clubes[24].push_back(t);
    for (uint16_t t : CFrance2::kEquiposDefecto)
        m_paises.m_clubes[24].push_back(t);
    Crear();
    EXPECT_FALSE(m_pCopa->EntrantesValidos());
    EXPECT_EQ(m_pCopa->GetNumEquipos(), 0);
    EXPECT_FALSE(m_pCopa->LeerActualizacion()) << "no valid entrants and no file";
    // The round-1 draw with no entrants ends and leaves empty places.
    Dia(*m_pCopa, CNXDate(1, 9, 2000));
    EXPECT_EQ(m_pCopa->GetFase(), 1);
    EXPECT_EQ(m_pCopa->EquiposRonda(1)[0], 0);
    // Deciders: no ground of 40,000 seats, the last draw is taken; a club without a ground stops
    // the search and leaves the venue unset.
    klb_srand(2);
    CNXDate fecha;
    std::unique_ptr<CPartido> p(CLigaBase::CrearDesempate(501, 502, m_pPrimera, 40000, CNXDate(1, 6, 2001),
                                                          CNXDate(26, 5, 2001), fecha));
    EXPECT_NE(p->m_nEstadio, 0);
    EXPECT_EQ(fecha, CNXDate(2, 6, 2001));
    for (uint16_t t : CFrance1::kEquiposDefecto)
        m_paises.m_equipos.m_equipos[t].estadio = 0;
    std::unique_ptr<CPartido> q(CLigaBase::CrearDesempate(501, 502, m_pPrimera, 40000, CNXDate(1, 5, 2001),
                                                          CNXDate(26, 5, 2001), fecha));
    EXPECT_EQ(q->m_nEstadio, 0);
    EXPECT_EQ(fecha, CNXDate(26, 5, 2001));
    EXPECT_TRUE(q->m_bProrroga && q->m_bPenaltis);
}

TEST_F(CambioFrancia, SancionesDeLasAmonestaciones)
{
    Crear();
    // The player's competition states find the league through the game's competition hooks.
    const CEnlaceCompeticionesJuego enlaceJuego;
    CJugador j;
    j.m_nId = 4242;
    EXPECT_EQ(CuentasSancionadas(*m_pPrimera, 1010, j, [](int) { return 1; }), (std::vector<int>{4, 8, 11, 13, 15, 16}));
    // A match without a booking counts nothing; an injury never becomes a ban.
    j.m_aEstados.RemoveAll();
    m_pPrimera->AlAmonestacionesPartido(&j, 0, 1);
    m_pPrimera->AlLesionar(&j);
    EXPECT_EQ(j.GetAmonestaciones(1010), 16);
    EXPECT_EQ(j.m_aEstados.GetNum(), 0);
}

}  // namespace
