// The German first division's season end: deciders of title, runner-up and relegation at neutral
// grounds, the European and super-cup places, the board objectives and the season change that
// exchanges clubs with the second division and hands the places to the European cups.
#include "alemania_comun.h"
#include "comun/niveles_liga.h"

#include "competitions/alemania/copaalemana.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/idscompeticion.h"

#include "competitions/temporada.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

const uint16_t* const D = CBundes1::kEquiposDefecto;

std::vector<uint16_t> Defecto()
{
    return std::vector<uint16_t>(D, D + 18);
}

CListaIdsEquipo TablaDefecto()
{
    CListaIdsEquipo t;
    for (int i = 0; i < 18; ++i)
        t.Anadir(D[i]);
    return t;
}

// A cup that stands in for the German cup: its champion and runner-up set by the test.
class CCopaAlemanaPrueba : public CCompeticionPrueba {
public:
    CCopaAlemanaPrueba() : CCompeticionPrueba(3005) { m_nCampeon = s_campeon; }
    uint16_t GetSubcampeon() override { return s_subcampeon; }
    static inline uint16_t s_campeon = 0, s_subcampeon = 0;
};

CCompeticion* CrearCopaPrueba()
{
    return new CCopaAlemanaPrueba();
}

class FinBundes1 : public PruebaAlemania {};

TEST_F(FinBundes1, DesempatesDeTituloYDescensoEnCampoNeutral)
{
    // Two grounds of the division big enough for a decider.
    m_paises.m_equipos.m_equipos[415].aforo = 45000;
    m_paises.m_equipos.m_equipos[421].aforo = 40000;
    m_paises.m_equipos.m_equipos[422].aforo = 39999;
    CPrimeraAbierta l;
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(1, 1); });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    // All level: the title decider T0-T1 and the relegation decider T15-T14, both on the reserve
    // date, set up on the first prepared day after the last matchday.
    CDesempatesIgualados d{CBundes1::kDesempateTitulo, CBundes1::kDesempateDescenso, 15, CNXDate(20, 5, 2001),
                           CNXDate(26, 5, 2001), {415, 421}, 5};
    ASSERT_NO_FATAL_FAILURE(PrepararDesempatesIgualados(l, t, d));
    EXPECT_FALSE(d.preparado);
    EXPECT_EQ(l.GetCampeon(), 0);
    EXPECT_FALSE(l.TemporadaDecidida());
    // The reserve date: both visitors win; the visitor is champion, the 16th goes down.
    GananLosVisitantes(l, d);
    EXPECT_TRUE(l.TemporadaDecidida());
    EXPECT_EQ(l.GetEtapaFinal(), 3);
    EXPECT_EQ(DescendidosLiga(l), (std::vector<uint16_t>{t[17], t[16], t[15]}));
    // Neither cup in the game: the places follow at once; the super cup takes the first six.
    EXPECT_EQ(l.GetPlazaCampeones(0), t[0]);
    EXPECT_EQ(l.GetPlazaCampeones(1), t[1]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l.GetPlazaSupercopa(i), t[i]) << i;
    EXPECT_TRUE(l.TemporadaTerminada());
}

TEST_F(FinBundes1, SubcampeonEnLaMismaPasadaYFechaDelDiaSiguiente)
{
    CPrimeraAbierta l;
    // A clear champion, second and third level on points.
    JugarLiga(l, [](uint16_t h, uint16_t v) {
        if (h == D[0])
            return std::make_pair(1, 0);
        if (v == D[0])
            return std::make_pair(0, 1);
        return std::make_pair(0, 0);
    });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    ASSERT_EQ(t[0], D[0]);
    const CNXDate tarde(27, 5, 2001);
    *CContextoJuego::m_pFechaActual = tarde;
    l.ProcesarFecha(tarde, true);
    EXPECT_EQ(l.GetCampeon(), D[0]);
    EXPECT_EQ(l.GetSubcampeon(), 0);
    CPartido* p = l.Desempate(CBundes1::kDesempateTitulo).m_pPartido;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nLocal, t[1]);
    EXPECT_EQ(p->m_nVisitante, t[2]);
    EXPECT_EQ(l.Desempate(CBundes1::kDesempateTitulo).m_Fecha, CNXDate(28, 5, 2001)) << "past the reserve date";
    // A table that cannot be built (a match missing) decides nothing.
    CPrimeraAbierta corta;
    JugarLiga(corta, [](uint16_t, uint16_t) { return std::make_pair(2, 0); });
    corta.m_aPartidos.SetSize(corta.m_aPartidos.GetNum() - 1);
    EXPECT_FALSE(corta.DecidirCampeon(tarde, true));
    EXPECT_EQ(corta.GetCampeon(), 0);
}

TEST_F(FinBundes1, PlazasEuropeas)
{
    Club(501).pais = 24;  // a French Champions League winner
    struct {
        const char* que;
        uint16_t a, b, c;
        uint16_t poseedor, uefa[3], intertoto[4];
    } casos[] = {
        {"cup winner 12th", 0, D[11], D[12], 0, {D[4], D[5], D[11]}, {D[6], D[7], D[8], D[9]}},
        {"cup winner 3rd: the runner-up", 0, D[2], D[12], 0, {D[4], D[5], D[12]}, {D[6], D[7], D[8], D[9]}},
        {"both finalists placed: the 7th", 0, D[0], D[5], 0, {D[4], D[5], D[6]}, {D[7], D[8], D[9], D[10]}},
        {"German winner 5th", D[4], D[11], 0, D[4], {D[5], D[6], D[11]}, {D[7], D[8], D[9], D[10]}},
        {"German winner 6th, finalists placed", D[5], D[0], D[1], D[5], {D[4], D[6], D[7]}, {D[8], D[9], D[10], D[11]}},
        {"German winner among the first four", D[2], D[11], 0, 0, {D[4], D[5], D[11]}, {D[6], D[7], D[8], D[9]}},
        {"foreign winner", 501, D[11], 0, 0, {D[4], D[5], D[11]}, {D[6], D[7], D[8], D[9]}},
        {"cup winner of another division", 0, 402, 416, 0, {D[4], D[5], 402}, {D[6], D[7], D[8], D[9]}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        CPrimeraAbierta l;
        ASSERT_TRUE(l.RepartirPlazasEuropeas(c.a, c.b, c.c, TablaDefecto()));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(l.GetPlazaCampeones(i), D[i]) << i;
        EXPECT_EQ(l.GetCampeonEuropa(), c.poseedor);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(l.GetClasificadoEuropa(i), c.uefa[i]) << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(l.GetPlazaIntertoto(i), c.intertoto[i]) << i;
        CListaIdsEquipo lista;
        l.GetPlazasContinentales(lista);
        ASSERT_EQ(lista.GetNum(), 3);
        EXPECT_EQ(lista[2], c.uefa[2]);
    }
}

TEST_F(FinBundes1, PlazasDeSupercopa)
{
    Creador(3005, &CrearCopaPrueba);
    struct {
        const char* que;
        bool copa;
        uint16_t w, f;
        uint16_t plazas[6];
    } casos[] = {
        {"no cup: the first six", false, 0, 0, {D[0], D[1], D[2], D[3], D[4], D[5]}},
        {"cup winner 13th", true, D[12], D[3], {D[0], D[1], D[2], D[3], D[4], D[12]}},
        {"winner placed: the runner-up", true, D[3], D[9], {D[0], D[1], D[2], D[3], D[4], D[9]}},
        {"both placed: the sixth", true, D[3], D[4], {D[0], D[1], D[2], D[3], D[4], D[5]}},
        {"cup not finished", true, D[12], 0, {0, 0, 0, 0, 0, 0}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.que);
        Lista().BorrarTodas();
        CCopaAlemanaPrueba::s_campeon = c.w;
        CCopaAlemanaPrueba::s_subcampeon = c.f;
        if (c.copa) {
            ASSERT_TRUE(Lista().AnadirPorId(3005));
        }
        CPrimeraAbierta l;
        JugarPorOrden(l, Defecto());
        l.m_anCampeones[0] = D[0];
        l.m_anCampeones[1] = D[1];
        const CNXDate fecha(27, 5, 2001);
        *CContextoJuego::m_pFechaActual = fecha;
        EXPECT_FALSE(l.FijarPlazasSupercopa(fecha, true));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(l.GetPlazaSupercopa(i), c.plazas[i]) << i;
        EXPECT_EQ(l.Desempate(CBundes1::kDesempateSupercopa).m_pPartido, nullptr);
    }
}

// A German cup over without finalists: the cup of a world short of German clubs.
class CCopaVacia : public CCopaAlemana {
public:
    CCopaVacia() { m_nFase = kFaseTerminada; }
};

CCompeticion* CrearCopaVacia()
{
    return new CCopaVacia();
}

TEST_F(FinBundes1, UnaCopaSinFinalistasDejaSusPlazasALaTabla)
{
    Creador(3005, &CrearCopaVacia);
    ASSERT_TRUE(Lista().AnadirPorId(3005));
    CPrimeraAbierta l;
    JugarPorOrden(l, Defecto());
    Dia(l, CNXDate(20, 5, 2001));
    ASSERT_TRUE(l.TemporadaTerminada()) << "the season settles without the cup's finalists";
    EXPECT_EQ(l.GetClasificadoEuropa(2), D[6]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l.GetPlazaSupercopa(i), D[i]) << i;
}

TEST_F(FinBundes1, LaCopaDeEuropaTerminaAntesDeLasPlazas)
{
    ASSERT_TRUE(Lista().AnadirPorId(IdComp::kCopaEuropa));
    auto* europa = dynamic_cast<CCopaEuropa*>(Lista().Buscar(IdComp::kCopaEuropa));
    ASSERT_NE(europa, nullptr);
    europa->m_nCampeon = D[4];
    CPrimeraAbierta l;
    JugarPorOrden(l, Defecto());
    // The final not played yet: the places wait.
    europa->m_nFase = CCopaEuropa::kFaseTerminada - 1;
    Dia(l, CNXDate(20, 5, 2001));
    EXPECT_EQ(l.GetCampeon(), D[0]);
    EXPECT_EQ(l.GetClasificadoEuropa(0), 0);
    EXPECT_FALSE(l.TemporadaTerminada());
    // Over, won by the 5th: the holder's place, UEFA for the 6th to the 8th.
    europa->m_nFase = CCopaEuropa::kFaseTerminada;
    Dia(l, CNXDate(30, 5, 2001));
    EXPECT_EQ(l.GetCampeonEuropa(), D[4]);
    EXPECT_EQ(l.GetClasificadoEuropa(0), D[5]);
    EXPECT_EQ(l.GetClasificadoEuropa(2), D[7]);
    EXPECT_TRUE(l.TemporadaTerminada());
}

TEST_F(FinBundes1, DesempateDeLaUltimaPlazaDeSupercopa)
{
    Creador(3005, &CrearCopaPrueba);
    CCopaAlemanaPrueba::s_campeon = D[0];
    CCopaAlemanaPrueba::s_subcampeon = D[1];
    ASSERT_TRUE(Lista().AnadirPorId(3005));
    m_paises.m_equipos.m_equipos[429].aforo = 50000;
    // The first five beat everybody below them; the other thirteen draw 1-1 among themselves, so
    // they are level on points, goal difference and goals.
    CPrimeraAbierta l;
    JugarLiga(l, [](uint16_t h, uint16_t v) {
        const auto ih = std::find(D, D + 18, h) - D, iv = std::find(D, D + 18, v) - D;
        if (ih < 5 || iv < 5)
            return ih < iv ? std::make_pair(1, 0) : std::make_pair(0, 1);
        return std::make_pair(1, 1);
    });
    CListaIdsEquipo t;
    l.OrdenFinal(t);
    l.m_anCampeones[0] = t[0];
    l.m_anCampeones[1] = t[1];
    const CNXDate fecha(27, 5, 2001), siguiente(28, 5, 2001);
    *CContextoJuego::m_pFechaActual = fecha;
    klb_srand(9);
    l.FijarPlazasSupercopa(fecha, true);
    l.FijarPlazasSupercopa(fecha, false);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(l.GetPlazaSupercopa(i), t[i]) << i;
    EXPECT_EQ(l.GetPlazaSupercopa(5), 0) << "open until the decider is played";
    CPartido* p = l.Desempate(CBundes1::kDesempateSupercopa).m_pPartido;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nLocal, t[5]);
    EXPECT_EQ(p->m_nVisitante, t[6]);
    EXPECT_EQ(l.Desempate(CBundes1::kDesempateSupercopa).m_Fecha, siguiente);
    EXPECT_NE(p->m_nEstadio, 0);
    EXPECT_NE(p->m_nEstadio, p->m_nLocal);
    EXPECT_NE(p->m_nEstadio, p->m_nVisitante);
    // Played the day after: the visitor wins and takes the place; the match stays with the league.
    *CContextoJuego::m_pFechaActual = siguiente;
    EXPECT_TRUE(l.FijarPlazasSupercopa(siguiente, true));
    EXPECT_TRUE(p->m_bProrroga && p->m_bPenaltis);
    p->m_nGolesLocal = 0;
    p->m_nGolesVisitante = 3;
    EXPECT_TRUE(l.FijarPlazasSupercopa(siguiente, false));
    EXPECT_EQ(l.GetPlazaSupercopa(5), t[6]);
    EXPECT_EQ(l.Desempate(CBundes1::kDesempateSupercopa).m_pPartido, p);
    EXPECT_FALSE(l.FijarPlazasSupercopa(siguiente, true)) << "all six known";
}

TEST_F(FinBundes1, ObjetivosYNiveles)
{
    CPrimeraAbierta l;
    Registros(ConNivel(Defecto(), 0, {{402, 4}}));
    // During the season: the place in the current order.
    auto o = [&](int i) { return l.m_aOrden[i]; };
    ComprobarObjetivosAceptables(l,
                                 {{0, 0, true, true}, {0, 2, false, true}, {0, 3, false, false}, {1, 7, true, true},
                                  {1, 8, false, true}, {1, 10, false, true}, {1, 11, false, false}, {2, 11, true, true},
                                  {2, 12, false, true}, {2, 15, false, true}, {2, 16, false, false}, {3, 15, true, true},
                                  {3, 16, false, true}, {3, 17, false, true}, {4, 0, false, false}},
                                 o);
    // Settled: champion the first, UEFA the 5th, 6th and the 13th (the cup's), relegated the
    // 18th, 17th and 16th.
    l.m_nCampeon = o(0);
    l.m_nSubcampeon = o(1);
    l.m_anCampeones[0] = o(0);
    l.m_anCampeones[1] = o(1);
    l.m_anUEFA[0] = o(4);
    l.m_anUEFA[1] = o(5);
    l.m_anUEFA[2] = o(12);
    l.m_anDescendidos[0] = o(17);
    l.m_anDescendidos[1] = o(16);
    l.m_anDescendidos[2] = o(15);
    for (int i = 0; i < 6; ++i)
        l.m_anSupercopa[i] = o(i);
    ASSERT_TRUE(l.TemporadaTerminada());
    ComprobarObjetivosAceptables(l,
                                 {{0, 0, true, true}, {0, 3, false, true}, {0, 12, false, true}, {0, 7, false, false},
                                  {1, 6, true, true}, {1, 7, false, true}, {1, 10, false, true}, {1, 11, false, false},
                                  {1, 12, true, true}, {2, 11, true, true}, {2, 12, true, true}, {2, 13, false, true},
                                  {2, 15, false, true}, {2, 16, false, false}, {3, 14, true, true}, {3, 15, false, false},
                                  {3, 17, false, false}},
                                 o, "settled ");
    EXPECT_FALSE(l.ObjetivoCumplido(402));
    EXPECT_FALSE(l.ObjetivoAceptable(402));
    ComprobarNivelesPorcentaje(l, {{100, 0}, {80, 0}, {79, 1}, {76, 1}, {75, 2}, {72, 2}, {71, 3}, {0, 3}});
    EXPECT_EQ(l.GetTextoNivelObjetivo(-2), tx_comp::TX_OBJETIVO_1[0]);
    EXPECT_EQ(l.GetTextoNivelObjetivo(7), tx_comp::TX_OBJETIVO_1[3]);
}

// ---- Season change ----

CCompeticion* CrearPrimeraPrueba()
{
    return new CPrimeraAbierta();
}
CCompeticion* CrearSegundaPrueba()
{
    return new CSegundaPrueba();
}
template <int32_t kId>
CCompeticion* CrearEuropeaPrueba()
{
    return new CCopaEuropeaPrueba(kId);
}

class CambioBundes1 : public PruebaAlemania {
protected:
    void Crear(bool conSegunda = true)
    {
        Creador(1012, &CrearPrimeraPrueba);
        Creador(1013, &CrearSegundaPrueba);
        Creador(5000, &CrearEuropeaPrueba<5000>);
        Creador(5001, &CrearEuropeaPrueba<5001>);
        Creador(5002, &CrearEuropeaPrueba<5002>);
        ASSERT_TRUE(Lista().AnadirPorId(1012));
        if (conSegunda) {
            ASSERT_TRUE(Lista().AnadirPorId(1013));
        }
        ASSERT_TRUE(AnadirPorIds({5000, 5001, 5002}));
        Lista().Inicializar();
        m_pPrimera = static_cast<CPrimeraAbierta*>(Lista().Buscar(1012));
        m_pSegunda = dynamic_cast<CSegundaPrueba*>(Lista().Buscar(1013));
        for (int i = 0; i < 3; ++i)
            m_pCopas[i] = static_cast<CCopaEuropeaPrueba*>(Lista().Buscar(5000 + i));
    }
    CPrimeraAbierta* m_pPrimera = nullptr;
    CSegundaPrueba* m_pSegunda = nullptr;
    CCopaEuropeaPrueba* m_pCopas[3] = {};  // UEFA, Intertoto, Champions League
};

TEST_F(CambioBundes1, IntercambioConLaSegundaYPlazasALasCopas)
{
    Crear();
    ASSERT_NE(m_pSegunda, nullptr);
    // The Champions League is won by the 5th of the table.
    m_pCopas[2]->m_nCampeon = D[4];
    JugarPorOrden(*m_pPrimera, Defecto());
    Dia(*m_pPrimera, CNXDate(20, 5, 2001));
    ASSERT_TRUE(m_pPrimera->TemporadaTerminada());
    EXPECT_EQ(m_pPrimera->GetCampeonEuropa(), D[4]);
    m_pSegunda->m_anAscendidos[0] = 416;
    m_pSegunda->m_anAscendidos[1] = 402;
    m_pSegunda->m_anAscendidos[2] = 418;
    std::vector<uint16_t> nombres;
    for (int i = 0; i < 18; ++i)
        nombres.push_back(m_pPrimera->GetEquipo(i));
    std::vector<std::pair<uint16_t, uint16_t>> cal;
    for (const CPartido& p : m_pPrimera->m_aPartidos)
        cal.push_back({p.m_nLocal, p.m_nVisitante});

    ASSERT_TRUE(Lista().CambioTemporada(CNXDate(1, 7, 2001)));
    // The survivors in final order, then the promoted in the second division's order.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(m_pPrimera->GetEquipoEntrada(i), D[i]) << i;
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(15), 416);
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(16), 402);
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(17), 418);
    // The second division saw the relegated clubs in its first pass.
    EXPECT_EQ(m_pSegunda->GetEquipoEntrada(0), D[15]);
    EXPECT_EQ(m_pSegunda->GetEquipoEntrada(1), D[16]);
    EXPECT_EQ(m_pSegunda->GetEquipoEntrada(2), D[17]);
    // Every fixture goes to the new club at the old club's name-order index; the dates move to
    // the next season's same weekday.
    for (size_t k = 0; k < cal.size(); ++k) {
        const auto a = std::find(nombres.begin(), nombres.end(), cal[k].first) - nombres.begin();
        const auto b = std::find(nombres.begin(), nombres.end(), cal[k].second) - nombres.begin();
        const CPartido& p = m_pPrimera->m_aPartidos[static_cast<int>(k)];
        ASSERT_EQ(p.m_nLocal, m_pPrimera->GetEquipoEntrada(static_cast<int>(a))) << k;
        ASSERT_EQ(p.m_nVisitante, m_pPrimera->GetEquipoEntrada(static_cast<int>(b))) << k;
        ASSERT_FALSE(p.m_bJugado);
        ASSERT_EQ(p.m_nEstadio, p.m_nLocal);
    }
    EXPECT_EQ(m_pPrimera->m_aFechas[0], CNXDate(10, 8, 2001));
    EXPECT_EQ(m_pPrimera->m_aFechas[0].DiaSemana(), CNXDate(11, 8, 2000).DiaSemana());
    EXPECT_EQ(m_pPrimera->GetFechaReserva(), AvanzarFechaTemporadas(CNXDate(26, 5, 2001), 1));
    // Places handed over: Champions League 1-2 to its group stage, 3-4 to its qualifying round;
    // UEFA 6th, 7th and 8th (the holder 5th, no cup); Intertoto 9th and 10th.
    EXPECT_EQ(m_pCopas[2]->m_entrantes[0], (std::vector<uint16_t>{D[0], D[1]}));
    EXPECT_EQ(m_pCopas[2]->m_entrantes[1], (std::vector<uint16_t>{D[2], D[3]}));
    EXPECT_EQ(m_pCopas[0]->m_entrantes[0], (std::vector<uint16_t>{D[5], D[6], D[7]}));
    EXPECT_EQ(m_pCopas[1]->m_entrantes[0], (std::vector<uint16_t>{D[8]}));
    EXPECT_EQ(m_pCopas[1]->m_entrantes[1], (std::vector<uint16_t>{D[9]}));
    // A new season: nothing settled.
    EXPECT_EQ(m_pPrimera->GetCampeon(), 0);
    EXPECT_EQ(m_pPrimera->GetCampeonEuropa(), 0);
    EXPECT_EQ(m_pPrimera->GetPlazaSupercopa(0), 0);
    EXPECT_FALSE(m_pPrimera->TemporadaTerminada());
}

TEST_F(CambioBundes1, SinSegundaDivisionNadaCambia)
{
    Crear(false);
    JugarPorOrden(*m_pPrimera, Defecto());
    Dia(*m_pPrimera, CNXDate(20, 5, 2001));
    void* traspaso = reinterpret_cast<void*>(1);
    EXPECT_FALSE(m_pPrimera->CambioTemporada(0, true, &traspaso));
    EXPECT_EQ(traspaso, nullptr);
    EXPECT_FALSE(m_pPrimera->CambioTemporada(0, false, &traspaso));
    EXPECT_TRUE(m_pCopas[0]->m_entrantes[0].empty());
    EXPECT_EQ(m_pPrimera->GetCampeon(), D[0]);
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(17), D[17]);
    EXPECT_TRUE(m_pPrimera->m_aPartidos[0].m_bJugado);
}

TEST_F(CambioBundes1, UnClubFueraDelCalendarioNoCambiaNada)
{
    Crear();
    JugarPorOrden(*m_pPrimera, Defecto());
    Dia(*m_pPrimera, CNXDate(20, 5, 2001));
    m_pSegunda->m_anAscendidos[0] = 416;
    m_pSegunda->m_anAscendidos[1] = 402;
    m_pSegunda->m_anAscendidos[2] = 418;
    void* traspaso = nullptr;
    ASSERT_TRUE(m_pPrimera->CambioTemporada(0, true, &traspaso));
    ASSERT_NE(traspaso, nullptr);
    // A fixture whose club is in no list: the second pass checks before it changes anything.
    m_pPrimera->m_aPartidos[40].m_nLocal = 999;
    EXPECT_FALSE(m_pPrimera->CambioTemporada(0, false, &traspaso));
    EXPECT_EQ(traspaso, nullptr);
    EXPECT_EQ(m_pPrimera->GetCampeon(), D[0]);
    EXPECT_EQ(m_pPrimera->GetEquipoEntrada(17), D[17]);
    EXPECT_TRUE(m_pPrimera->m_aPartidos[0].m_bJugado);
}

}  // namespace
