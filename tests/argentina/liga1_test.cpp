// The Argentine first division: its dates, the tables of each half, the relegation average and its
// history, the promotion exchange, title play-offs and mini-leagues, the cup entrants, objectives,
// result values, the saved record and the update file.
#include "argentina_comun.h"
#include "comun/niveles_liga.h"
#include "comun/sin_creadores.h"

#include <functional>
#include <set>
#include <vector>

#include "competitions/actualizacion.h"
#include "competitions/fabrica.h"
#include "competitions/flujos_prueba.h"
#include "core/partido.h"
#include "platform/win/crt.h"

namespace {

class Liga1Argentina : public PruebaArgentina {
protected:
    void Crear()
    {
        {
            const CConCreador abierta(1014, []() -> CCompeticion* { return new CLigaArgentinaAbierta(); });
            ASSERT_TRUE(Lista().AnadirPorId(1014));
        }
        Lista().Inicializar();
        Lista().CargarTodas();
        m_pLiga = dynamic_cast<CLigaArgentinaAbierta*>(Lista().Buscar(1014));
        ASSERT_NE(m_pLiga, nullptr);
    }
    // The Apertura's 19 matchdays played: 9001, 9002 and 9003 each beat one club (9004, 9005, 9006,
    // at home and away), every other match goalless: the three lead level.
    void AperturaConTresLideres()
    {
        JugarJornadas(*m_pLiga, 0, 19, [](uint16_t a, uint16_t b) {
            for (auto [g, v] : {std::pair<uint16_t, uint16_t>{9001, 9004}, {9002, 9005}, {9003, 9006}}) {
                if (a == g && b == v)
                    return std::pair(1, 0);
                if (a == v && b == g)
                    return std::pair(0, 1);
            }
            return std::pair(0, 0);
        });
    }
    CLigaArgentinaAbierta* m_pLiga = nullptr;
};

TEST_F(Liga1Argentina, LaFabricaLaCreaConArgentinaActiva)
{
    ASSERT_TRUE(Lista().AnadirPorId(1014));
    auto* liga = dynamic_cast<CLigaArgentina*>(Lista().Buscar(1014));
    ASSERT_NE(liga, nullptr);
    EXPECT_EQ(liga->GetNumEquipos(), 20);
    EXPECT_EQ(liga->GetDescriptor().m_nPais, 3);
    // Without the multi-country option Argentina is not played: the league is its stub.
    ComprobarStubSinLigasExtranjeras<CLigaArgentina>(1014);
}

TEST_F(Liga1Argentina, FechasYJornadaDeUnaFecha)
{
    Crear();
    EXPECT_EQ(m_pLiga->GetFechaJornadaArg(-1), CNXDate());
    EXPECT_EQ(m_pLiga->GetFechaJornadaArg(38), CNXDate());
    EXPECT_EQ(m_pLiga->GetFechaJornadaArg(0), CNXDate(30, 7, 2000));
    EXPECT_EQ(m_pLiga->GetFechaJornadaArg(37), CNXDate(15, 7, 2001));
    const struct {
        CNXDate fecha;
        int jornada;
    } casos[] = {
        {{29, 7, 2000}, -1}, {{30, 7, 2000}, 0},  {{5, 8, 2000}, 0},   {{1, 1, 2001}, 18},
        {{26, 2, 2001}, 19}, {{14, 7, 2001}, 36}, {{15, 7, 2001}, 37}, {{20, 9, 2001}, 37},
    };
    // On and after the last matchday's date the answer is the last matchday (it was -1, as before
    // the season: the matchdays played, read as this + 1, fell to none on the season's last day).
    for (const auto& c : casos) {
        EXPECT_EQ(m_pLiga->JornadaDeFecha(c.fecha), c.jornada) << c.fecha.GetDay() << "/" << c.fecha.GetMonth();
        EXPECT_EQ(m_pLiga->GetJornadaDeFecha(0, c.fecha), c.jornada) << c.fecha.GetDay() << "/" << c.fecha.GetMonth();
    }
    // The 22nd matchday's caption is the Clausura's third; the cup-place play-off is index 38.
    char texto[64];
    ASSERT_NE(m_pLiga->DescribirFecha(0, CNXDate(25, 2, 2001), texto, sizeof texto), nullptr);
    EXPECT_STREQ(texto, "Clau. Fecha 3");
    char corto[4] = "xyz";
    EXPECT_EQ(m_pLiga->DescribirFecha(0, CNXDate(25, 2, 2001), corto, sizeof corto), nullptr);
    EXPECT_STREQ(corto, "xyz");
    EXPECT_EQ(m_pLiga->GetNumFechas(), 39);
    EXPECT_EQ(*m_pLiga->GetFecha(38), CNXDate(7, 1, 2001));
}

TEST_F(Liga1Argentina, TablasDeCadaMitad)
{
    Crear();
    CListaIdsEquipo orden;
    m_pLiga->OrdenClasificacion(orden, 5);
    ASSERT_EQ(orden.GetNum(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(orden[i], m_pLiga->m_aEquipos[i]) << "nothing played: the team list";
    // The whole Apertura goalless: everyone level, the higher draw number first.
    JugarJornadas(*m_pLiga, 0, 19, [](uint16_t, uint16_t) { return std::pair(0, 0); });
    m_pLiga->OrdenClasificacion(orden, 18);
    for (int i = 1; i < 20; ++i) {
        const int a = m_pLiga->m_aEquipos.Buscar(orden[i - 1]), b = m_pLiga->m_aEquipos.Buscar(orden[i]);
        EXPECT_GT(m_pLiga->m_aAzar[a], m_pLiga->m_aAzar[b]);
    }
    // Nothing of the Clausura played: its table is the Apertura's final one.
    CListaIdsEquipo clausura;
    m_pLiga->OrdenClasificacion(clausura, 25);
    ASSERT_EQ(clausura.GetNum(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(clausura[i], orden[i]) << i;
    // Points before a matchday: the Clausura fallback counts all 19 Apertura matchdays.
    EXPECT_EQ(m_pLiga->ClasificacionHastaJornada(9001, 5), 5);
    EXPECT_EQ(m_pLiga->ClasificacionHastaJornada(9001, 20), 19);
    // One Clausura matchday won at home by every home side.
    JugarJornadas(*m_pLiga, 19, 20, [](uint16_t, uint16_t) { return std::pair(2, 0); });
    m_pLiga->OrdenClasificacion(orden, 25);
    std::set<uint16_t> primeros(orden.GetDatos(), orden.GetDatos() + 10);
    for (int j = 0; j < 10; ++j)
        EXPECT_TRUE(primeros.count(m_pLiga->Partido(19, j)->m_nLocal));
    EXPECT_EQ(m_pLiga->ClasificacionHastaJornada(m_pLiga->Partido(19, 0)->m_nLocal, 20), 3);
}

TEST_F(Liga1Argentina, PartidosDeCadaJornadaYJornadasJugadas)
{
    Crear();
    // Each matchday's ten records in their order; a matchday before the first or past the last
    // answers the nearest one's; the list is emptied before it is filled.
    const struct {
        int pedida, leida;
    } casos[] = {{-1, 0}, {-50, 0}, {0, 0}, {7, 7}, {18, 18}, {19, 19}, {37, 37}, {38, 37}, {400, 37}};
    for (const auto& c : casos) {
        CListaPunterosPartido lista;
        lista.Anadir(nullptr);
        m_pLiga->GetPartidosJornada(0, lista, c.pedida);
        ASSERT_EQ(lista.GetNum(), 10) << c.pedida;
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(lista[k], m_pLiga->Partido(c.leida, k)) << c.pedida << " " << k;
    }
    // Every club once in a matchday, the matchday's own date on each record.
    CListaPunterosPartido lista;
    m_pLiga->GetPartidosJornada(0, lista, 21);
    std::set<uint16_t> clubes;
    for (const CPartido* p : lista) {
        clubes.insert(p->m_nLocal);
        clubes.insert(p->m_nVisitante);
        EXPECT_TRUE(m_pLiga->TienePartido(m_pLiga->GetFechaJornadaArg(21), p->m_nLocal));
    }
    EXPECT_EQ(clubes.size(), 20u);

    // Played matchdays as the screens ask them: the first two whole, the third but one match.
    EXPECT_FALSE(m_pLiga->JornadaJugada(0, 0));
    EXPECT_FALSE(m_pLiga->HayJornadaJugada(0));
    JugarJornadas(*m_pLiga, 0, 2, [](uint16_t, uint16_t) { return std::pair(1, 1); });
    for (int j = 0; j < 9; ++j)
        Resultado(*m_pLiga->Partido(2, j), 2, 1);
    EXPECT_TRUE(m_pLiga->JornadaJugada(0, 0));
    EXPECT_TRUE(m_pLiga->JornadaJugada(0, 1));
    EXPECT_FALSE(m_pLiga->JornadaJugada(0, 2)) << "one match of it left";
    EXPECT_FALSE(m_pLiga->JornadaJugada(0, 3));
    EXPECT_TRUE(m_pLiga->JornadaJugada(0, -1)) << "the first matchday";
    EXPECT_TRUE(m_pLiga->HayJornadaJugada(0));
    Resultado(*m_pLiga->Partido(2, 9), 0, 0);
    EXPECT_TRUE(m_pLiga->JornadaJugada(0, 2));
}

TEST_F(Liga1Argentina, OrdenDePromediosYUnaTemporadaEnCurso)
{
    Crear();
    CListaIdsEquipo orden;
    m_pLiga->OrdenPromedios(orden, 38);
    ASSERT_EQ(orden.GetNum(), 20);
    // By hand, points over matches of the two seasons before: 9013 133/76, 9001 106/76, 9009 103/76,
    // 9002 100/76, 9012 88/76, 9010 86/76, 9030 78/76, 9007 76/76 ... 9020 69/76, 9006 64/76,
    // 9040 24/38, then three clubs without a match (0).
    const uint16_t cabeza[] = {9013, 9001, 9009, 9002, 9012, 9010, 9030, 9007};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(orden[i], cabeza[i]) << i;
    EXPECT_EQ(orden[14], 9020);
    EXPECT_EQ(orden[15], 9006);
    EXPECT_EQ(orden[16], 9040);
    EXPECT_EQ((std::set<uint16_t>{orden[17], orden[18], orden[19]}), (std::set<uint16_t>{9014, 9026, 9046}));
    EXPECT_FLOAT_EQ(m_pLiga->Promedio(9046), 0.0f) << "a zero record and no match: 0";
    // 9040 wins its first match: (24 + 3) / (38 + 1).
    for (int j = 0; j < 10; ++j) {
        CPartido& p = *m_pLiga->Partido(0, j);
        if (p.m_nLocal == 9040 || p.m_nVisitante == 9040)
            Resultado(p, p.m_nLocal == 9040 ? 1 : 0, p.m_nLocal == 9040 ? 0 : 1);
    }
    EXPECT_FLOAT_EQ(m_pLiga->Promedio(9040), 27.0f / 39.0f);
    EXPECT_EQ(m_pLiga->PosicionPromedio(9040), 16);
    EXPECT_EQ(m_pLiga->PosicionPromedio(9999), -1);
    // Three more wins, while 9006 loses its three and the rest draw: 9040 (24 + 12) / (38 + 4) =
    // 0.857 passes 9006, 64 / 79 = 0.810, and the places asked again follow (the clubs without a
    // match before gain on the draws and climb too).
    JugarJornadas(*m_pLiga, 1, 4, [](uint16_t local, uint16_t visitante) {
        if (local == 9040 || visitante == 9006)
            return std::pair(1, 0);
        if (visitante == 9040 || local == 9006)
            return std::pair(0, 1);
        return std::pair(0, 0);
    });
    EXPECT_FLOAT_EQ(m_pLiga->Promedio(9040), 36.0f / 42.0f);
    EXPECT_FLOAT_EQ(m_pLiga->Promedio(9006), 64.0f / 79.0f);
    EXPECT_LT(m_pLiga->PosicionPromedio(9040), m_pLiga->PosicionPromedio(9006));
    CListaIdsEquipo despues;
    m_pLiga->OrdenPromedios(despues, 38);
    EXPECT_EQ(despues.Buscar(9040), m_pLiga->PosicionPromedio(9040));
    EXPECT_EQ(despues.Buscar(9006), m_pLiga->PosicionPromedio(9006));
}

// The kept order by averages after each kind of change of what it is sorted from, against the
// order sorted afresh (asked over another number of matchdays first, so that nothing is kept).
TEST_F(Liga1Argentina, ElOrdenDePromediosGuardadoSigueCadaCambio)
{
    auto ordenDe = [this](int jornadas) {
        CListaIdsEquipo orden;
        m_pLiga->OrdenPromedios(orden, jornadas);
        return std::vector<uint16_t>(orden.begin(), orden.end());
    };
    auto partidoDe = [this](uint16_t equipo, int jornada) -> CPartido& {
        for (int i = 0; i < m_pLiga->GetPartidosPorJornada(); ++i) {
            CPartido& p = *m_pLiga->Partido(jornada, i);
            if (p.m_nLocal == equipo || p.m_nVisitante == equipo)
                return p;
        }
        return *m_pLiga->Partido(jornada, 0);
    };
    const struct {
        const char* nombre;
        std::function<void(CLigaArgentinaAbierta&)> cambiar;
    } casos[] = {
        {"a result turned round",
         [&](CLigaArgentinaAbierta&) {
             CPartido& p = partidoDe(9046, 2);
             std::swap(p.m_nGolesLocal, p.m_nGolesVisitante);
         }},
        {"the last club's first two results turned",
         [&](CLigaArgentinaAbierta&) {
             for (int jornada : {0, 1}) {
                 CPartido& p = partidoDe(9014, jornada);
                 std::swap(p.m_nGolesLocal, p.m_nGolesVisitante);
             }
         }},
        {"the first club's matches no longer played",
         [&](CLigaArgentinaAbierta&) {
             for (int jornada = 0; jornada < 5; ++jornada)
                 partidoDe(9046, jornada).m_bJugado = 0;
         }},
        {"a later matchday played", [&](CLigaArgentinaAbierta& l) { Resultado(*l.Partido(30, 4), 5, 0); }},
        {"the last club's away records' sides exchanged",
         [&](CLigaArgentinaAbierta&) {
             for (int jornada = 0; jornada < 5; ++jornada) {
                 CPartido& p = partidoDe(9014, jornada);
                 if (p.m_nVisitante == 9014)
                     std::swap(p.m_nLocal, p.m_nVisitante);
             }
         }},
        {"a club in another's place",
         [&](CLigaArgentinaAbierta& l) {
             for (int i = 0; i < l.m_aEquipos.GetNum(); ++i)
                 if (l.m_aEquipos[i] == 9046)
                     l.m_aEquipos[i] = 9045;
         }},
        {"the history a season on",
         [&](CLigaArgentinaAbierta& l) {
             CListaIdsEquipo lista;
             l.OrdenPromedios(lista, 38);
             l.ActualizarHistorial(lista, 37);
         }},
    };
    for (const auto& caso : casos) {
        Lista().BorrarTodas();
        Crear();
        // Five matchdays: 9046 wins each match, 9014 loses each, the rest draw.
        JugarJornadas(*m_pLiga, 0, 5, [](uint16_t local, uint16_t visitante) {
            if (local == 9046 || visitante == 9014)
                return std::pair(2, 0);
            if (visitante == 9046 || local == 9014)
                return std::pair(0, 1);
            return std::pair(1, 1);
        });
        const std::vector<uint16_t> antes = ordenDe(38);
        caso.cambiar(*m_pLiga);
        const std::vector<uint16_t> guardado = ordenDe(38);
        ordenDe(37);
        const std::vector<uint16_t> fresco = ordenDe(38);
        EXPECT_NE(fresco, antes) << caso.nombre << ": the change must move the order";
        EXPECT_EQ(guardado, fresco) << caso.nombre;
    }
}

TEST_F(Liga1Argentina, ElHistorialAvanzaUnaTemporada)
{
    Crear();
    JugarJornadas(*m_pLiga, 0, 38, [](uint16_t, uint16_t) { return std::pair(1, 1); });
    CListaIdsEquipo lista;
    m_pLiga->OrdenPromedios(lista, 38);
    m_pLiga->ActualizarHistorial(lista, 37);
    const CHistorialPromedio* h = m_pLiga->Historial();
    const struct {
        int indice;
        CHistorialPromedio esperado;
    } casos[] = {
        {0, {9001, 38, 47, 38, 38}},   // in the division: 38 draws
        {12, {9040, 38, 24, 38, 38}},  // one season before
        {14, {9017, 38, 9, 0, 0}},     // not in the division: last season becomes 0
        {20, {9045, 0, 0, 0, 0}},
        {37, {9046, 0, 0, 38, 38}},
        {53, {9023, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        const CHistorialPromedio& r = h[c.indice];
        EXPECT_EQ(r.m_nEquipo, c.esperado.m_nEquipo);
        EXPECT_EQ(r.m_nPartidos1, c.esperado.m_nPartidos1) << r.m_nEquipo;
        EXPECT_EQ(r.m_nPuntos1, c.esperado.m_nPuntos1) << r.m_nEquipo;
        EXPECT_EQ(r.m_nPartidos2, c.esperado.m_nPartidos2) << r.m_nEquipo;
        EXPECT_EQ(r.m_nPuntos2, c.esperado.m_nPuntos2) << r.m_nEquipo;
    }
}

TEST_F(Liga1Argentina, IntercambioDeLaPromocion)
{
    Crear();
    CListaIdsEquipo orden;
    m_pLiga->OrdenPromedios(orden, 38);
    m_pLiga->IntercambiarEquipos(0, 0, 9016, 9024);
    EXPECT_EQ(m_pLiga->m_aEquipos[16], orden[16]);
    EXPECT_EQ(m_pLiga->m_aEquipos[17], orden[17]);
    EXPECT_EQ(m_pLiga->m_aEquipos[18], 9016);
    EXPECT_EQ(m_pLiga->m_aEquipos[19], 9024);
    m_pLiga->IntercambiarEquipos(9031, 9032, 9033, 9036);
    std::set<uint16_t> ultimos(m_pLiga->m_aEquipos.GetDatos() + 16, m_pLiga->m_aEquipos.GetDatos() + 20);
    EXPECT_EQ(ultimos, (std::set<uint16_t>{9031, 9032, 9033, 9036}));
}

// The Apertura with two leaders level on points: 9001 beats 9004, 9002 beats 9005, all else 0-0.
TEST_F(Liga1Argentina, FinalDelTituloEnMiercolesODomingo)
{
    Crear();
    JugarJornadas(*m_pLiga, 0, 19, [](uint16_t a, uint16_t b) {
        if ((a == 9001 && b == 9004) || (a == 9002 && b == 9005))
            return std::pair(1, 0);
        if ((b == 9001 && a == 9004) || (b == 9002 && a == 9005))
            return std::pair(0, 1);
        return std::pair(0, 0);
    });
    CListaIdsEquipo tabla;
    m_pLiga->OrdenClasificacion(tabla, 18);
    EXPECT_FALSE(Dia(*m_pLiga, CNXDate(18, 12, 2000))) << "set up, nothing played";
    const CPartido* final = m_pLiga->Apertura().m_pFinal;
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(m_pLiga->Apertura().m_FechaFinal, CNXDate(20, 12, 2000));
    EXPECT_EQ(final->m_nLocal, tabla[0]);
    EXPECT_EQ(final->m_nVisitante, tabla[1]);
    EXPECT_TRUE(final->m_bProrroga && final->m_bPenaltis);
    EXPECT_NE(final->m_nEstadio, 0);
    EXPECT_NE(final->m_nEstadio, Entorno::EstadioDeEquipo(tabla[0]));
    EXPECT_NE(final->m_nEstadio, Entorno::EstadioDeEquipo(tabla[1]));
    EXPECT_FALSE(Dia(*m_pLiga, CNXDate(19, 12, 2000)));
    EXPECT_EQ(m_pLiga->Apertura().m_nCampeon, 0);
    CPartido* p = m_pLiga->Apertura().m_pFinal;
    EXPECT_TRUE(Dia(*m_pLiga, CNXDate(20, 12, 2000), [&] {
        EXPECT_EQ(m_pLiga->Apertura().m_nCampeon, 0) << "open until the play pass";
        p->m_nGolesLocal = 0;
        p->m_nGolesVisitante = 2;
    }));
    EXPECT_EQ(m_pLiga->Apertura().m_nCampeon, tabla[1]);
    EXPECT_EQ(m_pLiga->Apertura().m_nSegundo, tabla[0]);
    EXPECT_EQ(m_pLiga->Apertura().m_nTercero, tabla[2]);
    char texto[32];
    ASSERT_NE(m_pLiga->DescribirFecha(0, CNXDate(20, 12, 2000), texto, sizeof texto), nullptr);
    EXPECT_STREQ(texto, "Desempate");
}

// Three leaders level: 9001, 9002 and 9003 each win one match, the rest goalless.
TEST_F(Liga1Argentina, MiniligaDeTresEnTresFechas)
{
    Crear();
    klb_srand(7);
    AperturaConTresLideres();
    Dia(*m_pLiga, CNXDate(18, 12, 2000));
    const auto& t = m_pLiga->Apertura();
    ASSERT_EQ(t.m_aEmpatados.GetNum(), 3);
    EXPECT_EQ((std::set<uint16_t>(t.m_aEmpatados.GetDatos(), t.m_aEmpatados.GetDatos() + 3)),
              (std::set<uint16_t>{9001, 9002, 9003}));
    ASSERT_EQ(t.m_aLiguilla.GetNum(), 3);
    std::set<CNXDate> fechas;
    for (int k = 0; k < 3; ++k) {
        fechas.insert(t.m_aFechasLiguilla[k]);
        const CPartido& p = t.m_aLiguilla[k];
        EXPECT_NE(p.m_nEstadio, 0);
        EXPECT_NE(p.m_nEstadio, Entorno::EstadioDeEquipo(p.m_nLocal));
        EXPECT_NE(p.m_nEstadio, Entorno::EstadioDeEquipo(p.m_nVisitante));
    }
    EXPECT_EQ(fechas, (std::set<CNXDate>{CNXDate(20, 12, 2000), CNXDate(24, 12, 2000), CNXDate(27, 12, 2000)}));
    // Each date: the home side wins 1-0, so each team wins once; the table of the mini-league
    // then goes by the goal difference of the whole half (level) and the draw numbers.
    for (const CNXDate& d : {CNXDate(20, 12, 2000), CNXDate(24, 12, 2000)}) {
        EXPECT_TRUE(Dia(*m_pLiga, d, [&] {
            for (int k = 0; k < 3; ++k)
                if (t.m_aFechasLiguilla[k] == d)
                    m_pLiga->Apertura().m_aLiguilla[k].m_nGolesLocal = 1;
        }));
        EXPECT_EQ(t.m_nCampeon, 0);
    }
    uint16_t ganadorUltimo = 0;
    EXPECT_TRUE(Dia(*m_pLiga, CNXDate(27, 12, 2000), [&] {
        for (int k = 0; k < 3; ++k)
            if (t.m_aFechasLiguilla[k] == CNXDate(27, 12, 2000)) {
                m_pLiga->Apertura().m_aLiguilla[k].m_nGolesLocal = 3;
                ganadorUltimo = t.m_aLiguilla[k].m_nLocal;
            }
    }));
    // The last winner has the best goal difference of the mini-league (+3 against +1 and -3...).
    EXPECT_EQ(t.m_nCampeon, ganadorUltimo);
    EXPECT_NE(t.m_nSegundo, 0);
    EXPECT_NE(t.m_nTercero, 0);
}

TEST_F(Liga1Argentina, EntrantesDeLaCopaSudamericana)
{
    uint16_t campeonCopa = 0;
    static uint16_t* s_campeon = nullptr;
    s_campeon = &campeonCopa;
    {
        const CConCreador copa(5004, []() -> CCompeticion* {
            auto* c = new CCompeticionPrueba(5004);
            c->m_nCampeon = *s_campeon;
            return c;
        });
        ASSERT_TRUE(Lista().AnadirPorId(5004));
    }
    Crear();
    auto* copa = static_cast<CCompeticionPrueba*>(Lista().Buscar(5004));
    Club(777, 20000, 10);
    const struct {
        uint16_t apertura[3], clausura[3];
        uint16_t campeonCopa;
        std::vector<uint16_t> esperado;
    } casos[] = {
        {{9001, 9002, 9003}, {9004, 9005, 9006}, 0, {9001, 9004, 9005, 9002}},
        // The same champion of both halves: the runners-up, then the thirds.
        {{9001, 9002, 9003}, {9001, 9005, 9006}, 0, {9001, 9005, 9002, 9006}},
        // Runners-up equal as well: the Clausura's third, the Apertura's third.
        {{9001, 9002, 9003}, {9001, 9002, 9006}, 0, {9001, 9002, 9006, 9003}},
        // An Argentine cup holder outside the four takes the fourth place; another does not.
        {{9001, 9002, 9003}, {9004, 9005, 9006}, 9040, {9001, 9004, 9005, 9040}},
        {{9001, 9002, 9003}, {9004, 9005, 9006}, 777, {9001, 9004, 9005, 9002}},
    };
    for (const auto& c : casos) {
        copa->m_nCampeon = c.campeonCopa;
        auto& a = m_pLiga->Apertura();
        auto& b = m_pLiga->Clausura();
        a.m_nCampeon = c.apertura[0], a.m_nSegundo = c.apertura[1], a.m_nTercero = c.apertura[2];
        b.m_nCampeon = c.clausura[0], b.m_nSegundo = c.clausura[1], b.m_nTercero = c.clausura[2];
        m_pLiga->ElegirClasificados();
        CListaIdsEquipo x, y;
        m_pLiga->GetClasificados(x, y);
        ASSERT_EQ(x.GetNum(), 2);
        ASSERT_EQ(y.GetNum(), 2);
        EXPECT_EQ((std::vector<uint16_t>{x[0], x[1], y[0], y[1]}), c.esperado);
    }
    // Both halves from the same three clubs: the Clausura's table from its fourth place.
    auto& a = m_pLiga->Apertura();
    auto& b = m_pLiga->Clausura();
    copa->m_nCampeon = 0;
    a.m_nCampeon = b.m_nCampeon = 9001, a.m_nSegundo = b.m_nSegundo = 9002, a.m_nTercero = b.m_nTercero = 9003;
    m_pLiga->ElegirClasificados();
    CListaIdsEquipo x, y, tabla;
    m_pLiga->GetClasificados(x, y);
    m_pLiga->OrdenClasificacion(tabla, 37);
    uint16_t cuarto = 0;
    for (int k = 3; k < tabla.GetNum() && !cuarto; ++k)
        if (tabla[k] != 9001 && tabla[k] != 9002 && tabla[k] != 9003)
            cuarto = tabla[k];
    EXPECT_EQ(y[1], cuarto);
}

TEST_F(Liga1Argentina, ObjetivosYValoresDeResultado)
{
    Crear();
    // Result values for the home side at class 0 against 1 and the away side at 0 against home 1.
    ComprobarValoresResultado(*m_pLiga, 9001, 9002, {
        {0, 1, 9001, 3, 0, 4}, {0, 1, 9001, 1, 0, 4}, {0, 2, 9001, 1, 1, -6}, {0, 3, 9001, 0, 1, -24},
        {1, 0, 9001, 0, 0, 1}, {0, 0, 9002, 0, 1, 10}, {1, 0, 9002, 1, 1, 3}, {2, 0, 9002, 1, 0, -7},
        {3, 1, 9002, 0, 1, 4}, {10, 1, 9001, 1, 0, 0}, {1, 10, 9002, 0, 1, 0},
    });
    ComprobarNivelesPorcentaje(*m_pLiga, {{80, 0}, {99, 0}, {79, 1}, {76, 1}, {75, 2}, {0, 2}});
    EXPECT_STREQ(m_pLiga->GetTextoNivel(19), "POS 20");
    EXPECT_EQ(m_pLiga->GetTextoNivel(20), nullptr);
    // Expectation: 99 before the first matchday, then by the position in the table.
    *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2000);
    EXPECT_EQ(m_pLiga->GetExpectativa(m_pLiga->m_aOrden[12], 1), 99);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
    EXPECT_EQ(m_pLiga->GetExpectativa(m_pLiga->m_aOrden[12], 1), 50);
    EXPECT_EQ(m_pLiga->GetExpectativa(m_pLiga->m_aOrden[14], 1), 20);
    EXPECT_EQ(m_pLiga->GetExpectativa(m_pLiga->m_aOrden[3], 0), 70);
}

TEST_F(Liga1Argentina, RegistroIdaYVuelta)
{
    Crear();
    klb_srand(3);
    AperturaConTresLideres();
    Dia(*m_pLiga, CNXDate(18, 12, 2000));
    Dia(*m_pLiga, CNXDate(20, 12, 2000));
    m_pLiga->PonerAscienden(9016, 0, 9024, 0);
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pLiga, m_carpeta, "liga.bin");
    ASSERT_GT(bytes.size(), 7u);
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "LIGA1A"));
    // Into a fresh league: the same bytes again, the mini-league continues on its dates.
    CLigaArgentina otra;
    EXPECT_TRUE(RegistroLeido(otra, "liga.bin", kHastaElFinal));
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "otra.bin"), bytes);
    EXPECT_EQ(otra.Apertura().m_aEmpatados.GetNum(), 3);
    EXPECT_EQ(otra.GetAscienden()[2], 9024);
    // Damaged records: the stream goes back to where the record began and the answer is false.
    auto fallido = [&](const std::vector<uint8_t>& roto, const char* que) {
        ComprobarRegistroTrasPrefijo<CLigaArgentina>(roto, m_carpeta, {0xAB, 0xCD, 0xEF}, que);
    };
    fallido(ConByte(bytes, 6, 0), "tag ending in a zero byte");
    fallido(PrimerosBytes(bytes, bytes.size() - 5), "short");
    fallido(ConByte(ConByte(bytes, 8, 0xFF), 9, 0xFF), "oversized team count");  // 0xFF14 teams
}

TEST_F(Liga1Argentina, FicheroDeActualizacion)
{
    Crear();
    // Without a file the new game pairs the team list in twos on the fixed dates.
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(m_pLiga->Partido(0, j)->m_nLocal, CLigaArgentina::kEquiposDefecto[2 * j]);
        EXPECT_EQ(m_pLiga->Partido(0, j)->m_nVisitante, CLigaArgentina::kEquiposDefecto[2 * j + 1]);
        EXPECT_EQ(m_pLiga->Partido(19, j)->m_nLocal, CLigaArgentina::kEquiposDefecto[2 * j + 1]);
    }
    EXPECT_EQ(m_pLiga->GetFechaJornadaArg(0), CNXDate(30, 7, 2000));
    // Its own file: read, then deleted.
    Resultado(*m_pLiga->Partido(3, 3), 4, 4);
    const auto disco = m_carpeta / "actliga" / "LIG1A000.CPT";
    EscribirBytesEn(disco, RegistroEnBytes(*m_pLiga, m_carpeta, "l.bin"));
    m_pLiga->Partido(3, 3)->m_nGolesLocal = 0;
    EXPECT_TRUE(m_pLiga->LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(m_pLiga->Partido(3, 3)->m_nGolesLocal, 4);
    // A damaged one stays on disk and the league is as it was.
    std::vector<uint8_t> roto = RegistroEnBytes(*m_pLiga, m_carpeta, "l2.bin");
    roto.resize(roto.size() / 2);
    EscribirBytesEn(disco, roto);
    Resultado(*m_pLiga->Partido(3, 3), 6, 6);
    EXPECT_FALSE(m_pLiga->LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(m_pLiga->Partido(0, 0)->m_nLocal, 9001);
}

TEST_F(Liga1Argentina, VentanaFinDeTemporadaSoloConLaTemporadaCerrada)
{
    Crear();
    EXPECT_EQ(m_pLiga->CrearPaginaFinTemporada(0), nullptr);
    EXPECT_FALSE(m_pLiga->TemporadaCerrada());
}

}  // namespace
