// Serie A: the factory, the fixed calendar, the title, second-place and relegation play-offs with
// their dates and grounds, the European places, the objectives, the record and the update file.
#include "italia_comun.h"
#include "comun/niveles_liga.h"

#include <set>

#include "competitions/actualizacion.h"
#include "core/registroflujo.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

class SerieA : public PruebaItalia {
protected:
    // The default entrants in id order: the table of JugarPorFuerza is the name order too.
    std::vector<uint16_t> Fuerza() const
    {
        return std::vector<uint16_t>(std::begin(CSerieA::kEquiposDefecto), std::end(CSerieA::kEquiposDefecto));
    }
    // Match j of matchday k of the second half whose home club is `local` and away club `visitante`.
    static CPartido* Buscar(CSerieA& l, uint16_t local, uint16_t visitante)
    {
        for (int j = 0; j < l.GetNumJornadasLiga(); ++j)
            for (int i = 0; i < l.GetPartidosPorJornada(); ++i)
                if (l.Partido(j, i)->m_nLocal == local && l.Partido(j, i)->m_nVisitante == visitante)
                    return l.Partido(j, i);
        return nullptr;
    }
};

TEST_F(SerieA, LaFabricaLaCreaConItaliaActiva)
{
    std::unique_ptr<CCompeticion> a(CrearCompeticion(&CSerieA::kId));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(dynamic_cast<CSerieA*>(a.get()), nullptr);
    ComprobarStubSinLigasExtranjeras<CSerieA>(CSerieA::kId);
}

TEST_F(SerieA, CalendarioFijoConVueltaEspejo)
{
    CSerieA l;
    // Matchday 1 opens with 222-204 on 1 October; matchday 18 replays it the other way round on
    // 11 February, at the new home club's ground; matchday 33 is on 10 June.
    ComprobarCalendarioFijo(l, 18, 34, 9, CNXDate(1, 10, 2000), CNXDate(17, 6, 2001), CNXDate(24, 6, 2001),
                            {{0, 0, 222, 204, {1, 10, 2000}},
                             {17, 0, 204, 222, {11, 2, 2001}},
                             {16, 8, 221, 220, {4, 2, 2001}},
                             {33, 8, 220, 221, {17, 6, 2001}},
                             {32, 3, 221, 202, {10, 6, 2001}},
                             {12, 0, 222, 207, {7, 1, 2001}}});
    // Each matchday: the 18 clubs once, on one date.
    for (int j = 0; j < 34; ++j) {
        std::set<int> dia;
        for (int i = 0; i < 9; ++i) {
            dia.insert(l.Partido(j, i)->m_nLocal);
            dia.insert(l.Partido(j, i)->m_nVisitante);
            EXPECT_EQ(*l.FechaPartido(j, i), *l.FechaPartido(j, 0));
        }
        EXPECT_EQ(dia.size(), 18u) << j;
    }
    char texto[64];
    EXPECT_NE(l.DescribirFecha(0, CNXDate(15, 10, 2000), texto, sizeof texto), nullptr);
    EXPECT_EQ(l.DescribirFecha(0, CNXDate(16, 10, 2000), texto, sizeof texto), nullptr);
}

TEST_F(SerieA, DesempatesDeTituloYDescensoTodosIgualados)
{
    // Two grounds big enough for a play-off; every match a draw, every club level.
    m_paises.m_equipos.m_equipos[236].aforo = 45000;
    m_paises.m_equipos.m_equipos[246].aforo = 41000;
    CSerieAAbierta l;
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(1, 1); });
    CListaIdsEquipo t;
    ASSERT_TRUE(l.TablaFinal(t));
    const CNXDate reserva(24, 6, 2001);
    // The title decider T0-T1 and the relegation decider with the fifteenth at home to the
    // fourteenth.
    CDesempatesIgualados d{CSerieA::kDesempateCampeon, CSerieA::kDesempateDescenso, 14, CNXDate(18, 6, 2001), reserva,
                           {236, 246}, 3};
    ASSERT_NO_FATAL_FAILURE(PrepararDesempatesIgualados(l, t, d));
    EXPECT_EQ(l.Desempate(CSerieA::kDesempateUEFA).m_pPartido, nullptr);
    EXPECT_EQ(l.GetCampeon(), 0);
    EXPECT_FALSE(l.TemporadaTerminada());
    EXPECT_FALSE(l.TerminadaEn(CNXDate(20, 6, 2001)));
    CNXDate f;
    EXPECT_EQ(l.GetUltimaFecha(f), reserva);
    char texto[64];
    EXPECT_STREQ(l.DescribirFecha(0, reserva, texto, sizeof texto), tx_comp::TX_DESEMPATE);
    EXPECT_TRUE(l.TienePartido(reserva, t[0]));
    EXPECT_FALSE(l.TienePartido(reserva, t[5]));
    // The away sides win: the second of the table is champion, the first runner-up (the third is
    // level too, but no second-place play-off follows); the fifteenth loses at home and goes down.
    CContextoJuego::m_nCambiosDia = 0;
    GananLosVisitantes(l, d, [&] {
        EXPECT_EQ(d.pTitulo->m_anTaquilla[0], 100);
        EXPECT_EQ(d.pTitulo->m_anReglas[0], 7);
    });
    EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x48u, 0x48u);
    EXPECT_EQ(l.GetCampeon(), t[1]);
    EXPECT_EQ(l.GetSubcampeon(), t[0]);
    EXPECT_TRUE(l.CampeonDecidido());
    EXPECT_EQ(l.Desempate(CSerieA::kDesempateCampeon).m_pPartido, nullptr);
    EXPECT_EQ(l.GetEstadoDesempate(), 3) << "the relegation play-off came last";
    const uint16_t bajan[4] = {t[17], t[16], t[15], t[14]};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.GetDescendido(i), bajan[i]) << i;
    EXPECT_EQ(l.IndiceEquipo(t[1]), 0);
    EXPECT_EQ(l.IndiceEquipo(t[0]), 1);
    // Neither the cup nor the champions' cup in the game: the places follow at once from the table.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.GetPlazaChampions(i), t[i]) << i;
    EXPECT_EQ(l.GetPlazaUEFA(0), t[4]);
    EXPECT_EQ(l.GetPlazaUEFA(2), t[6]);
    EXPECT_EQ(l.GetPlazaIntertoto(0), t[7]);
    EXPECT_TRUE(l.TemporadaTerminada());
    EXPECT_TRUE(l.TerminadaEn(CNXDate(25, 6, 2001)));
}

TEST_F(SerieA, SegundoPuestoYDescensoPorPuntosIguales)
{
    CSerieAAbierta l;
    // The stronger club wins 1-0, except that the third beats the second at home and the fifteenth
    // beats the fourteenth at home: second and third level on 93, fourteenth and fifteenth on 21.
    const std::vector<uint16_t> f = Fuerza();
    JugarPorFuerza(l, f);
    for (auto par : {std::make_pair(f[2], f[1]), std::make_pair(f[14], f[13])}) {
        CPartido* p = Buscar(l, par.first, par.second);
        ASSERT_NE(p, nullptr);
        p->m_nGolesLocal = 1;
        p->m_nGolesVisitante = 0;
    }
    EXPECT_EQ(l.PuntosFinales(f[1]), 93);
    EXPECT_EQ(l.PuntosFinales(f[2]), 93);
    EXPECT_EQ(l.PuntosFinales(f[13]), 21);
    EXPECT_EQ(l.PuntosFinales(f[14]), 21);
    // Past the reserve date: the play-offs are dated the day after.
    const CNXDate tarde(30, 6, 2001);
    *CContextoJuego::m_pFechaActual = tarde;
    l.ProcesarFecha(tarde, true);
    EXPECT_EQ(l.GetCampeon(), f[0]);
    EXPECT_EQ(l.GetSubcampeon(), 0);
    CSerieXBase::CDesempate& d = l.Desempate(CSerieA::kDesempateCampeon);
    ASSERT_NE(d.m_pPartido, nullptr);
    EXPECT_EQ(d.m_pPartido->m_nLocal, f[1]);
    EXPECT_EQ(d.m_pPartido->m_nVisitante, f[2]);
    EXPECT_EQ(d.m_Fecha, CNXDate(1, 7, 2001));
    CSerieXBase::CDesempate& b = l.Desempate(CSerieA::kDesempateDescenso);
    ASSERT_NE(b.m_pPartido, nullptr);
    EXPECT_EQ(b.m_pPartido->m_nLocal, f[14]);
    EXPECT_EQ(b.m_pPartido->m_nVisitante, f[13]);
    l.ProcesarFecha(tarde, false);
    EXPECT_EQ(l.GetPlazaChampions(0), f[0]) << "the champion's place follows in the play pass";
    EXPECT_EQ(l.GetPlazaChampions(1), 0);
    CPartido* sub = d.m_pPartido;
    CPartido* baja = b.m_pPartido;
    Dia(l, CNXDate(1, 7, 2001), [&] {
        sub->m_nGolesLocal = 0;
        sub->m_nGolesVisitante = 3;
        baja->m_nGolesLocal = 2;
        baja->m_nGolesVisitante = 0;
    });
    EXPECT_EQ(l.GetSubcampeon(), f[2]);
    EXPECT_EQ(l.GetDescendido(3), f[13]);
    EXPECT_EQ(l.GetDescendido(0), f[17]);
    // A clear fifteenth goes down at once: the same table without the home win.
    CSerieAAbierta m;
    JugarPorFuerza(m, f);
    *CContextoJuego::m_pFechaActual = tarde;
    m.ProcesarFecha(tarde, true);
    EXPECT_EQ(m.Desempate(CSerieA::kDesempateDescenso).m_pPartido, nullptr);
    EXPECT_EQ(m.GetDescendido(3), f[14]);
    EXPECT_EQ(m.GetSubcampeon(), f[1]);
}

TEST_F(SerieA, SedeDelDesempateSinEstadioGrande)
{
    // No ground of 40,000: after 9,999 refused draws the 10,000th is taken, whatever it is.
    CSerieAAbierta l;
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    klb_srand(11);
    *CContextoJuego::m_pFechaActual = CNXDate(18, 6, 2001);
    l.ProcesarFecha(CNXDate(18, 6, 2001), true);
    ASSERT_NE(l.Desempate(CSerieA::kDesempateCampeon).m_pPartido, nullptr);
    const uint16_t estadio = l.Desempate(CSerieA::kDesempateCampeon).m_pPartido->m_nEstadio;
    EXPECT_TRUE(l.EsParticipante(estadio)) << estadio;
    // A club without a ground ends the search: the venue stays unset.
    for (uint16_t t : CSerieA::kEquiposDefecto)
        m_paises.m_equipos.m_equipos[t].estadio = 0;
    CSerieAAbierta m;
    JugarLiga(m, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    m.ProcesarFecha(CNXDate(18, 6, 2001), true);
    ASSERT_NE(m.Desempate(CSerieA::kDesempateCampeon).m_pPartido, nullptr);
    EXPECT_EQ(m.Desempate(CSerieA::kDesempateCampeon).m_pPartido->m_nEstadio, 0);
}

TEST_F(SerieA, PlazasEuropeas)
{
    CListaIdsEquipo t;
    for (uint16_t i = 601; i <= 618; ++i) {
        t.Anadir(i);  // 601 first .. 618 last
        Club(i);
    }
    Club(777).pais = 24;  // a French club
    struct {
        const char* que;
        uint16_t cl, cw, cr;
        uint16_t poseedor, uefa[3], intertoto[4];
    } casos[] = {
        {"cup winner without a place", 0, 612, 613, 0, {605, 606, 612}, {607, 608, 609, 610}},
        {"cup winner in the Champions League: its runner-up", 0, 602, 613, 0, {605, 606, 613}, {607, 608, 609, 610}},
        {"winner and runner-up placed: the table's 7th", 0, 601, 605, 0, {605, 606, 607}, {608, 609, 610, 611}},
        {"Italian holder 5th: an extra place, UEFA to the 6th and 7th", 605, 612, 0, 605, {606, 607, 612}, {608, 609, 610, 611}},
        {"holder among the four: no extra place", 603, 0, 0, 0, {605, 606, 607}, {608, 609, 610, 611}},
        {"a foreign holder: no extra place", 777, 0, 0, 0, {605, 606, 607}, {608, 609, 610, 611}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        CSerieAAbierta liga;
        liga.AsignarPlazasEuropeas(c.cl, c.cw, c.cr, t);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(liga.GetPlazaChampions(i), 601 + i) << i;
        EXPECT_EQ(liga.GetPlazaCampeonEuropa(), c.poseedor);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(liga.GetPlazaUEFA(i), c.uefa[i]) << i;
        EXPECT_EQ(liga.GetPlazaUEFA(3), 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(liga.GetPlazaIntertoto(i), c.intertoto[i]) << i;
    }
}

TEST_F(SerieA, ObjetivosYNiveles)
{
    CSerieAAbierta l;
    Registros(ConNivel(CSerieA::kEquiposDefecto, 0));
    // During the season: the place in the current order.
    const std::vector<CCasoObjetivo> durante = {
        {0, 0, true, true}, {0, 3, false, true}, {0, 4, false, false}, {1, 7, true, true},
        {1, 8, false, true}, {1, 11, false, false}, {2, 11, true, true}, {2, 15, false, true},
        {2, 16, false, false}, {3, 15, true, true}, {3, 17, false, true}, {4, 0, false, false},
    };
    ComprobarObjetivosAceptables(l, durante, [&](int p) { return l.m_aOrden[p]; });
    EXPECT_FALSE(l.ObjetivoCumplido(999));
    ComprobarNivelesPorcentaje(l, {{80, 0}, {79, 1}, {76, 1}, {75, 2}, {72, 2}, {71, 3}});
    EXPECT_STREQ(l.GetTextoNivel(-3), tx_comp::TX_OBJPOS0);
    EXPECT_STREQ(l.GetTextoNivel(17), tx_comp::TX_OBJPOS17);
    EXPECT_STREQ(l.GetTextoNivel(40), tx_comp::TX_OBJPOS17);
    EXPECT_STREQ(l.GetTextoNivelObjetivo(9), tx_comp::TX_OBJETIVO_1[3]);
}

TEST_F(SerieA, RegistroYActualizacion)
{
    CSerieAAbierta l;
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(2, 2); });
    klb_srand(5);
    *CContextoJuego::m_pFechaActual = CNXDate(18, 6, 2001);
    l.ProcesarFecha(CNXDate(18, 6, 2001), true);
    ASSERT_NE(l.Desempate(CSerieA::kDesempateCampeon).m_pPartido, nullptr);
    ComprobarRegistro(l, m_carpeta, 7);
    // The base part follows the tag: "SERIEXBASE" and 0x1A.
    const std::vector<uint8_t> bytes = RegistroEnBytes(l, m_carpeta, "a.bin");
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "SERIEA");
    EXPECT_EQ(std::string(bytes.begin() + 7, bytes.begin() + 17), "SERIEXBASE");
    EXPECT_EQ(bytes[17], 0x1A);
    // The stored matchday count must be the one of the stored team count (34 for 18 clubs): tag 7,
    // base tag 11, calendar flag, team count, five lists of 18 ids, then the matchdays.
    ASSERT_EQ(bytes[201] | (bytes[202] << 8), 34);
    ASSERT_EQ(bytes[203] | (bytes[204] << 8), 9);
    for (int campo : {201, 203}) {
        auto malo = bytes;
        malo[static_cast<size_t>(campo)] = static_cast<uint8_t>(malo[static_cast<size_t>(campo)] + 1);
        EscribirBytesEn(m_carpeta / "malo.bin", malo);
        CSerieAAbierta x;
        EXPECT_TRUE(RegistroRechazado(x, "malo.bin")) << campo;
    }
    // The update file: read, then deleted; a damaged one stays and changes nothing.
    char ruta[260];
    ASSERT_TRUE(RutaActualizacion("SERIA", 0, ruta, sizeof ruta));
    const auto disco = m_carpeta / "actliga" / "SERIA000.CPT";
    EscribirBytesEn(disco, bytes);
    CSerieAAbierta otra;
    EXPECT_TRUE(otra.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(otra.Partido(0, 0)->m_nGolesLocal, 2) << "the record replaced the state";
    ASSERT_NE(otra.Desempate(CSerieA::kDesempateCampeon).m_pPartido, nullptr);
    std::vector<uint8_t> roto(bytes.begin(), bytes.end() - 30);
    EscribirBytesEn(disco, roto);
    CSerieAAbierta nueva;
    EXPECT_FALSE(nueva.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_FALSE(nueva.Partido(0, 0)->m_bJugado);
    // No file: nothing to read, no failure.
    std::filesystem::remove(disco);
    EXPECT_TRUE(nueva.LeerActualizacion());
}

}  // namespace
