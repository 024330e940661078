// The English standings pages: life cycle, layout, the table of a match date with its trends and clamps,
// the zone markers, and the statistics popup over the league's season list.
#include <cstring>
#include <string>

#include "entorno_clasificacion.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp_uk.h"
#include "texts/tx_ventanaclasificacion.h"

namespace {

const uint16_t* const E = CPremierLeague::kEquiposIniciales;
const uint16_t A = E[0], B = E[1], C = E[2], D = E[3];

// Saturday 5 August 2000, the Wednesday after, then three Saturdays. The weeks run Sunday to Saturday,
// so the Wednesday and the following Saturday share the league's second week.
const CNXDate kD1(5, 8, 2000), kMiercoles(9, 8, 2000), kD2(12, 8, 2000), kD3(19, 8, 2000), kD4(26, 8, 2000);

// The match dates are the page's matchdays: 1 kD1, 2 the Wednesday, 3 kD2, 4 kD3, 5 kD4. D-A was fixed
// among the third date's matches and put back to the fifth; B-D, listed among the fourth date's, was
// brought forward to the Wednesday. C-A is the first unplayed match, so four dates are complete.
const std::vector<CPremierAbierta::CFijo> kCalendarioIng = {
    {A, B, 2, 0, true, kD1},          // 0
    {C, D, 1, 0, true, kD1},          // 1
    {B, C, 3, 1, true, kD2},          // 2
    {D, A, 0, 2, true, kD4},          // 3
    {A, C, 1, 0, true, kD3},          // 4
    {B, D, 0, 0, true, kMiercoles},   // 5
    {C, A, 2, 2, false, kD4},         // 6
};

class ClasificacionIng : public PruebaClasificacion {
protected:
    // The Premier League on the small calendar, and its page made by the league and created in the screen.
    CPaginaClasificacionInglesa* Pagina(CPremierBase& liga, uint16_t equipo = 0)
    {
        CPaginaBase* base = liga.CrearPaginaClasificacion(0);
        m_pPagina = base;
        auto* p = dynamic_cast<CPaginaClasificacionInglesa*>(base);
        if (p && !p->Crear(&m_Pantalla, &liga, 0, equipo))
            return nullptr;
        return p;
    }
    // The league started on calendar `calendario` and its page for club `equipo`; null (the failure
    // noted) when the league does not start or the page is not made.
    CPaginaClasificacionInglesa* PaginaDelCalendario(CPremierAbierta& liga, uint16_t equipo = 0,
                                                     const std::vector<CPremierAbierta::CFijo>& calendario = kCalendarioIng)
    {
        if (!liga.Iniciar()) {
            ADD_FAILURE() << "the league does not start";
            return nullptr;
        }
        liga.Calendario(calendario);
        return Pagina(liga, equipo);
    }
    void TearDown() override
    {
        LiberarPagina(m_pPagina);
        PruebaClasificacion::TearDown();
    }
    static int Puesto(CPaginaClasificacionInglesa& p, uint16_t equipo)
    {
        for (int r = 0; r < 20; ++r)
            if (p.Fila(r).Fila().m_nEquipo == equipo)
                return r;
        return -1;
    }
    CPaginaBase* m_pPagina = nullptr;
};

// ---- life cycle ------------------------------------------------------------------------

TEST_F(ClasificacionIng, SinCompeticionNoSeCreaNada)
{
    CPaginaClasificacionInglesa p(CPaginaClasificacionInglesa::kLigas[0]);
    EXPECT_FALSE(p.Crear(&m_Pantalla, nullptr, 0, 7));
    EXPECT_FALSE(p.Ventana().IsCreated());
    EXPECT_FALSE(p.Selector().IsCreated());
    EXPECT_EQ(p.GetPadre(), nullptr);
    EXPECT_EQ(p.GetJornada(), 1u) << "nothing was asked";
}

TEST_F(ClasificacionIng, LasCuatroDivisionesDanSuPaginaYOtraCompeticionNinguna)
{
    CPremierLeague premier;
    CFirstDivision primera;
    CSecondDivision segunda;
    CThirdDivision tercera;
    CCompeticionFalsa otra(2000);
    for (CCompeticion* c : std::initializer_list<CCompeticion*>{&premier, &primera, &segunda, &tercera}) {
        SCOPED_TRACE(c->GetId());
        EXPECT_TRUE(PaginasPantalla::TienePaginaClasificacion(c, 0));
        CPaginaBase* p = c->CrearPaginaClasificacion(0);
        auto* ing = dynamic_cast<CPaginaClasificacionInglesa*>(p);
        ASSERT_NE(ing, nullptr);
        EXPECT_EQ(ing->GetMiembros().idCompeticion, c->GetId());
        EXPECT_EQ(ing->GetJornada(), 1u);
        EXPECT_EQ(ing->GetCompeticion(), nullptr) << "constructed, not created";
        LiberarPagina(p);
    }
    EXPECT_FALSE(PaginasPantalla::TienePaginaClasificacion(&otra, 0));
}

// The group given to Crear is closed when the page goes, and only after a Crear that succeeded.
TEST_F(ClasificacionIng, ElGrupoSeCierraSoloTrasUnCrearLogrado)
{
    CPremierAbierta liga;
    ASSERT_TRUE(liga.Iniciar());
    liga.Calendario(kCalendarioIng);

    CGFXDialog sinCrear;  // a parent that does not exist: the page window cannot be made
    auto* ajeno = new CGFXStaticControl();
    sinCrear.AddCtrlToGroup(ajeno, 0);
    CPaginaBase* fallida = liga.CrearPaginaClasificacion(0);
    ASSERT_NE(fallida, nullptr);
    EXPECT_FALSE(fallida->Crear(&sinCrear, &liga, 0, 0));
    LiberarPagina(fallida);
    EXPECT_EQ(sinCrear.GetGroupCount(0), 1) << "a failed page closes no group";

    auto* propio = new CGFXStaticControl();
    ASSERT_TRUE(propio->Create(&m_Pantalla, CRectangulo(0, 0, 4, 4), "", 0, 0));
    m_Pantalla.AddCtrlToGroup(propio, 0);
    CPaginaBase* buena = liga.CrearPaginaClasificacion(0);
    ASSERT_TRUE(buena->Crear(&m_Pantalla, &liga, 0, 0));
    EXPECT_EQ(m_Pantalla.GetGroupCount(0), 1) << "the group stays while the page is shown";
    LiberarPagina(buena);
    EXPECT_EQ(m_Pantalla.GetGroupCount(0), 0);
}

// A page that counts the pages alive when it is created.
int g_nPaginasVivas = 0;
int g_nVivasAlCrear = -1;
bool g_bFallarCrear = false;

class CPaginaIngVigilada : public CPaginaClasificacionInglesa {
public:
    explicit CPaginaIngVigilada(const CMiembrosPaginaIng& m) : CPaginaClasificacionInglesa(m) { ++g_nPaginasVivas; }
    ~CPaginaIngVigilada() override { --g_nPaginasVivas; }
    bool Crear(CGFXDialog* padre, CCompeticion* c, uint16_t grupo, uint16_t equipo) override
    {
        g_nVivasAlCrear = g_nPaginasVivas;
        return !g_bFallarCrear && CPaginaClasificacionInglesa::Crear(padre, c, grupo, equipo);
    }
};

CPaginaBase* CrearIngVigilada(CCompeticion& c, ETipoPaginaComp, int)
{
    return new CPaginaIngVigilada(*CPaginaClasificacionInglesa::Miembros(c.GetId()));
}

TEST_F(ClasificacionIng, LaPaginaNuevaSeCreaAntesDeLiberarLaAnterior)
{
    FabricaPaginas::SetCreadorBase(IdComp::kPremierLeague, ETipoPaginaComp::kClasificacion, &CrearIngVigilada);
    FabricaPaginas::SetCreadorBase(IdComp::kFirstDivision, ETipoPaginaComp::kClasificacion, &CrearIngVigilada);
    CPremierLeague premier;
    CFirstDivision primera;
    ASSERT_TRUE(premier.Iniciar());
    ASSERT_TRUE(primera.Iniciar());
    g_nPaginasVivas = 0;
    g_bFallarCrear = false;
    {
        CPaginaClasificacionMostrada mostrada;
        ASSERT_TRUE(mostrada.Mostrar(m_Pantalla, &premier, 0, A));
        EXPECT_EQ(g_nVivasAlCrear, 1);
        CPaginaBase* vieja = mostrada.Pagina();
        ASSERT_TRUE(mostrada.Mostrar(m_Pantalla, &primera, 0, A));
        EXPECT_EQ(g_nVivasAlCrear, 2) << "the shown page lives while the new one is created";
        EXPECT_EQ(g_nPaginasVivas, 1);
        EXPECT_NE(mostrada.Pagina(), vieja);

        g_bFallarCrear = true;
        CPaginaBase* actual = mostrada.Pagina();
        EXPECT_FALSE(mostrada.Mostrar(m_Pantalla, &premier, 0, A));
        EXPECT_EQ(mostrada.Pagina(), actual) << "a page that cannot be created leaves the shown one";
        EXPECT_EQ(g_nPaginasVivas, 1);
    }
    EXPECT_EQ(g_nPaginasVivas, 0);
    g_bFallarCrear = false;
}

// ---- layout --------------------------------------------------------------------------------

TEST_F(ClasificacionIng, DisposicionDeLaPrimeraDivision)
{
    CFirstDivision liga;
    ASSERT_TRUE(liga.Iniciar());
    CPaginaClasificacionInglesa* p = Pagina(liga, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPadre(), &m_Pantalla);
    EXPECT_EQ(p->Ventana().GetRect(), CRectangulo(8, 147, 422, 596));
    EXPECT_EQ(p->Selector().GetRect(), CRectangulo(98, 118, 98 + 333, 118 + 19));
    EXPECT_STREQ(p->Selector().EtiquetaTitulo().GetText(), tx_comp_uk::TEXTO_LIGA_FIRST);
    const int x[9] = {92, 140, 236, 261, 283, 306, 328, 350, 372};
    const char* const textos[9] = {tx_MIXED::TX_POS, tx_MIXED::TX_EQUIPO, tx_MIXED::TX_PJ, tx_comp::TX_PG, tx_comp::TX_PE,
                                   tx_comp::TX_PP,   tx_MIXED::TX_GF,     tx_MIXED::TX_GC, tx_comp::TX_PTS};
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(p->Cabecera(c).GetRect().left, x[c]);
        EXPECT_EQ(p->Cabecera(c).GetRect().top, 0);
        EXPECT_STREQ(p->Cabecera(c).GetText(), textos[c]);
    }
    // 24 rows, 17 pixels apart, each in its rectangle grown by a pixel; the end rows carry the end frames.
    EXPECT_TRUE(p->Fila(23).IsCreated());
    EXPECT_EQ(p->Fila(0).GetRect(), CRectangulo(90, 16, 403, 35));
    EXPECT_EQ(p->Fila(23).GetRect(), CRectangulo(90, 407, 403, 426));
    EXPECT_EQ(p->Fila(23).Posicion(), 24u);
    EXPECT_EQ(p->Fila(5).m_pPagina, p);
    EXPECT_EQ(MarcadoresDe(*p, 24), "AAPPPP...............DDD");
}

TEST_F(ClasificacionIng, MarcadoresFijosDeLasDivisionesInferiores)
{
    CSecondDivision segunda;
    CThirdDivision tercera;
    ASSERT_TRUE(segunda.Iniciar());
    ASSERT_TRUE(tercera.Iniciar());
    CPaginaClasificacionInglesa* p = Pagina(segunda);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(MarcadoresDe(*p, 24), "AAPPPP..............DDDD");
    LiberarPagina(m_pPagina);
    p = Pagina(tercera);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(MarcadoresDe(*p, 24), "AAAPPPP.................") << "no relegation from the third division";
}

// ---- the table of a matchday ------------------------------------------------------------------

struct CFilaEsperada {
    uint16_t equipo;
    uint32_t tendencia;
    uint16_t puntos, jugados, ganados, empatados, perdidos, favor, contra;
};

TEST_F(ClasificacionIng, TablaTrasCadaFechaConSusTendencias)
{
    CPremierAbierta liga;
    CPaginaClasificacionInglesa* p = PaginaDelCalendario(liga, B);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetJornada(), 4u) << "the page opens on the last complete date";
    EXPECT_EQ(p->Selector().GetActual(), 4u);
    EXPECT_EQ(p->Selector().GetMaximo(), 4u);

    // Worked by hand from the calendar. After date 1 A and C lead on 3 points (A on goal difference),
    // the sixteen clubs without a match follow, D (0-1) and B (0-2) are last.
    const struct {
        uint32_t n;
        CFilaEsperada filas[4];  // the first four places
        uint32_t tendenciaResto;  // places 5 to 20
    } casos[] = {
        {1, {{A, 1, 3, 1, 1, 0, 0, 2, 0}, {C, 1, 3, 1, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0}}, 1},
        // The Wednesday: B-D 0-0, brought forward from date 4, counts.
        {2, {{A, 1, 3, 1, 1, 0, 0, 2, 0}, {C, 1, 3, 1, 1, 0, 0, 1, 0}, {D, 0, 1, 2, 0, 1, 1, 0, 1}, {B, 0, 1, 2, 0, 1, 1, 0, 2}}, 2},
        // Date 3: B-C 3-1; D-A, put back to date 5, does not count.
        {3, {{B, 0, 4, 3, 1, 1, 1, 3, 3}, {A, 2, 3, 1, 1, 0, 0, 2, 0}, {C, 2, 3, 2, 1, 0, 1, 2, 3}, {D, 2, 1, 2, 0, 1, 1, 0, 1}}, 1},
        // Date 4: A-C 1-0.
        {4, {{A, 0, 6, 2, 2, 0, 0, 3, 0}, {B, 2, 4, 3, 1, 1, 1, 3, 3}, {C, 1, 3, 3, 1, 0, 2, 2, 4}, {D, 1, 1, 2, 0, 1, 1, 0, 1}}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        p->PonerJornada(c.n);
        EXPECT_EQ(p->GetJornada(), c.n);
        EXPECT_EQ(p->Selector().GetActual(), c.n) << "the page moves its selector";
        for (int r = 0; r < 4; ++r) {
            const CFilaEsperada& e = c.filas[r];
            const CDatosFilaClasificacion& f = p->Fila(r).Fila();
            if (e.equipo == 0) {
                EXPECT_EQ(f.m_nJugados, 0) << r;
                continue;
            }
            EXPECT_EQ(f.m_nEquipo, e.equipo) << r;
            EXPECT_EQ(f.m_nTendencia, e.tendencia) << r;
            EXPECT_EQ(f.m_nPuntos, e.puntos) << r;
            EXPECT_EQ(f.m_nJugados, e.jugados) << r;
            EXPECT_EQ(f.m_nGanados, e.ganados) << r;
            EXPECT_EQ(f.m_nEmpatados, e.empatados) << r;
            EXPECT_EQ(f.m_nPerdidos, e.perdidos) << r;
            EXPECT_EQ(f.m_nGolesFavor, e.favor) << r;
            EXPECT_EQ(f.m_nGolesContra, e.contra) << r;
        }
        for (int r = 4; r < 20; ++r) {
            EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, c.tendenciaResto) << r;
            if (c.n >= 2) {
                EXPECT_EQ(p->Fila(r).Fila().m_nJugados, 0) << r;
            }
        }
    }
    // After date 1, D and B stand 19th and 20th.
    p->PonerJornada(1);
    EXPECT_EQ(Puesto(*p, D), 18);
    EXPECT_EQ(Puesto(*p, B), 19);
}

TEST_F(ClasificacionIng, UnaFechaSinCompletarMuestraLaUltimaCompletaYGuardaLaPedida)
{
    CPremierAbierta liga;
    CPaginaClasificacionInglesa* p = PaginaDelCalendario(liga);
    ASSERT_NE(p, nullptr);
    p->PonerJornada(2);
    p->PonerJornada(5);  // date 5 is not complete: the table of date 4, trends against date 3
    EXPECT_EQ(p->GetJornada(), 5u);
    EXPECT_EQ(p->Selector().GetActual(), 5u);
    EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, A);
    EXPECT_EQ(p->Fila(0).Fila().m_nPuntos, 6);
    EXPECT_EQ(p->Fila(0).Fila().m_nJugados, 2) << "D-A of date 5 is played but not yet counted";
    EXPECT_EQ(p->Fila(0).Fila().m_nTendencia, 0u);
    // Outside the dates nothing changes, not even the matchday held.
    for (uint32_t fuera : {0u, 6u, 100u}) {
        p->PonerJornada(fuera);
        EXPECT_EQ(p->GetJornada(), 5u) << fuera;
    }
}

TEST_F(ClasificacionIng, SinFechaCompletaElOrdenDeLaLigaConCeros)
{
    std::vector<CPremierAbierta::CFijo> cal = kCalendarioIng;
    cal[0].jugado = false;  // the season's first match not played yet
    CPremierAbierta liga;
    CPaginaClasificacionInglesa* p = PaginaDelCalendario(liga, 0, cal);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetJornada(), 1u);
    EXPECT_EQ(p->Selector().GetMaximo(), 1u);
    for (int r = 0; r < 20; ++r) {
        const CDatosFilaClasificacion& f = p->Fila(r).Fila();
        EXPECT_EQ(f.m_nEquipo, E[r]) << "the league's own order";
        EXPECT_EQ(f.m_nTendencia, 1u);
        EXPECT_EQ(f.m_nPuntos + f.m_nJugados + f.m_nGolesFavor + f.m_nGolesContra, 0);
    }
    EXPECT_EQ(MarcadoresDe(*p, 20), "CCCcU............DDD") << "the markers stand beside the order shown";
}

TEST_F(ClasificacionIng, FechaPorIndiceFueraDeLasFechasEsLaFechaCero)
{
    CPremierAbierta liga;
    CPaginaClasificacionInglesa* p = PaginaDelCalendario(liga);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->FechaPorIndice(-1), CNXDate());
    EXPECT_EQ(p->FechaPorIndice(5), CNXDate());
    EXPECT_EQ(p->FechaPorIndice(0), kD1);
    EXPECT_EQ(p->FechaPorIndice(1), kMiercoles);
    EXPECT_EQ(p->FechaJornada(3), kD2);
    EXPECT_STREQ(p->Selector().EtiquetaValor().GetText(), "19/8/2000") << "date 4 shown on opening";
}

// ---- Premier League markers ---------------------------------------------------------------------

TEST_F(ClasificacionIng, MarcadoresDeLaPremier)
{
    // The season played so that the final table is the entrant order (E[0] first).
    const struct {
        const char* nombre;
        bool copa;            // the champions' cup is in the game
        bool finalDecidida;
        int campeon;          // place (from 1) of its champion; 0 a foreign one
        int uefa0, uefa1;     // places of the European-place list's first two entries; 0 empty
        const char* marcadores;
    } casos[] = {
        {"no cup, list empty", false, false, 0, 0, 0, "CCCcU............DDD"},
        {"holder 7th", true, true, 7, 0, 0, "CCCcU.C..........DDD"},
        {"holder 5th", true, true, 5, 0, 0, "CCCcCU...........DDD"},
        {"final not decided", true, false, 7, 0, 0, "CCCcU............DDD"},
        {"foreign holder", true, true, 0, 0, 0, "CCCcU............DDD"},
        {"holder 19th", true, true, 19, 0, 0, "CCCcU............DCD"},
        {"list filled", false, false, 0, 10, 11, "CCCc.....U.......DDD"},
        {"list entry 19th", false, false, 0, 19, 12, "CCCc.......U.....DDD"},
        {"list entry 18th first", false, false, 0, 18, 20, "CCCc.............UDD"},
    };
    CCopaEuropaPrueba* copa = nullptr;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.copa && !copa)
            copa = &CopaEuropa();
        if (copa) {
            copa->m_bFinal = c.finalDecidida;
            copa->m_nCampeonCopa = c.campeon ? E[c.campeon - 1] : 999;
        }
        CPremierLeague liga;
        ASSERT_TRUE(liga.Iniciar());
        for (int i = 0; i < liga.GetNumPartidos(); ++i) {
            CPartido& m = liga.PartidoLiga(i);
            int il = 0, iv = 0;
            for (int k = 0; k < 20; ++k) {
                if (E[k] == m.m_nLocal)
                    il = k;
                if (E[k] == m.m_nVisitante)
                    iv = k;
            }
            m.m_nGolesLocal = il < iv ? 1 : 0;
            m.m_nGolesVisitante = il < iv ? 0 : 1;
            m.m_bJugado = 1;
        }
        if (c.uefa0) {
            // The list takes the 4th and 5th clubs of the table it is given.
            uint16_t tabla[20];
            for (int k = 0; k < 20; ++k)
                tabla[k] = E[k];
            std::swap(tabla[3], tabla[c.uefa0 - 1]);
            std::swap(tabla[4], tabla[c.uefa1 - 1]);
            liga.AsignarPlazasEuropeas(tabla, 20, CPremierLeague::CFinalistas{});
            ASSERT_EQ(liga.EquipoPorIndice(0), E[c.uefa0 - 1]);
            ASSERT_EQ(liga.EquipoPorIndice(1), E[c.uefa1 - 1]);
        }
        CPaginaClasificacionInglesa* p = Pagina(liga);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, E[0]);
        EXPECT_EQ(p->Fila(19).Fila().m_nEquipo, E[19]);
        EXPECT_EQ(MarcadoresDe(*p, 20), c.marcadores);
        LiberarPagina(m_pPagina);
    }
}

// ---- statistics popup -------------------------------------------------------------------------

TEST_F(ClasificacionIng, LasSeisClasesDePartidosDeUnEquipo)
{
    CPremierAbierta liga;
    CPaginaClasificacionInglesa* p = PaginaDelCalendario(liga, B);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 4u);
    // B up to date 4 (19 August): A-B 0-2 (week 1), B-C 3-1 (week 2) and B-D 0-0 (Wednesday of week 2),
    // listed in the league's match order; the matchday shown is the week's number.
    const struct {
        int tipo;
        std::vector<int> partidos;  // indexes into the calendar
        std::vector<int32_t> jornadas;
    } casos[] = {
        {0, {0, 2, 5}, {1, 2, 2}}, {1, {2}, {2}},       {2, {5}, {2}},
        {3, {0}, {1}},             {4, {2}, {2}},       {5, {0, 2}, {1, 2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        CVistaPopup v;
        EXPECT_EQ(EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(B, c.tipo); }), 777);
        ASSERT_TRUE(v.abierto);
        ASSERT_EQ(v.partidos.size(), c.partidos.size());
        for (size_t i = 0; i < c.partidos.size(); ++i)
            EXPECT_EQ(v.partidos[i], &liga.PartidoLiga(c.partidos[i])) << i;
        EXPECT_EQ(v.jornadas, c.jornadas);
        EXPECT_EQ(v.titulo, EstadisticasClasificacion::Titulo(c.tipo));
        EXPECT_EQ(v.pie, std::string(tx_ventanaclasificacion::TX_DATDATE) + " 19/8/2000");
        EXPECT_EQ(v.filasLlenas, static_cast<int>(c.partidos.size()));
    }
    // A's D-A, played on date 5, is past the date shown.
    CVistaPopup a;
    EjecutarEstadisticas(m_Pantalla, a, [&] { p->Estadisticas(A, 0); });
    ASSERT_EQ(a.partidos.size(), 2u);
    EXPECT_EQ(a.partidos[1], &liga.PartidoLiga(4));
}

TEST_F(ClasificacionIng, NadaQueMostrarNoAbreElPopup)
{
    CPremierAbierta liga;
    CPaginaClasificacionInglesa* p = PaginaDelCalendario(liga);
    ASSERT_NE(p, nullptr);
    const struct {
        uint16_t equipo;
        int tipo;
    } casos[] = {{B, -1}, {B, 6}, {D, 1} /* D never won */, {E[10], 0} /* no match */, {C, 99}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        CVistaPopup v;
        EXPECT_EQ(EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(c.equipo, c.tipo); }), 777);
        EXPECT_FALSE(v.abierto);
    }
}

// A flow code thrown while the popup runs ends it and the screen below with the same code; the back
// button and any other code return to the page.
TEST_F(ClasificacionIng, CodigosDeFlujoDelPopupTerminanLaPantalla)
{
    CPremierAbierta liga;
    CPaginaClasificacionInglesa* p = PaginaDelCalendario(liga);
    ASSERT_NE(p, nullptr);
    const struct {
        int codigo;  // thrown inside the popup's run; 0: the back button
        int pantalla;
    } casos[] = {{5001, 5001}, {5002, 5002}, {5003, 5003}, {915, 915}, {0, 777}, {1234, 777}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        bool visto = false;
        auto enPopup = [&](CVentanaClasificacion&) {
            visto = true;
            if (c.codigo)
                throw CGFXException(c.codigo, "");
        };
        EXPECT_EQ(EjecutarConPopup(m_Pantalla, enPopup, [&] { p->Estadisticas(B, 0); }), c.pantalla);
        EXPECT_TRUE(visto);
        EXPECT_EQ(p->GetJornada(), 4u) << "the page is left as it was";
    }
}

}  // namespace
