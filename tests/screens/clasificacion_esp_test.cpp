// The Spanish standings pages: the first and second divisions and the groups of the divisions played in
// groups, each made by its league's page maker: the layout and markers of each league, the opening
// matchday and its bounds, the Spanish order with head-to-head, the trend, the first division's rebuilt
// markers and the statistics popup over the matchdays shown.
#include <algorithm>
#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/mundial/simumundi.h"
#include "comun/jugar_liga.h"
#include "entorno_clasificacion.h"
#include "screens/competitions/clasificacionesp.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "core/enesimacadena.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

namespace {


// Matchdays [desde, hasta) played: the club earlier in the league's own order wins 1-0.
void JugarJornadas(CLigaCalendario& liga, int desde, int hasta)
{
    auto indice = [&](uint16_t t) {
        for (int i = 0; i < liga.GetNumEquipos(); ++i)
            if (liga.GetEquipoFijo(i) == t)
                return i;
        return -1;
    };
    for (int j = desde; j < hasta; ++j)
        for (int i = 0; i < liga.PartidosPorJornadaLiga(); ++i) {
            CPartido* p = liga.Partido(j, i);
            const bool gana = indice(p->m_nLocal) < indice(p->m_nVisitante);
            p->m_nGolesLocal = gana ? 1 : 0;
            p->m_nGolesVisitante = gana ? 0 : 1;
            p->m_bJugado = 1;
        }
}

class ClasificacionEsp : public PruebaClasificacion {
protected:
    void SetUp() override
    {
        PruebaClasificacion::SetUp();
        ClubesNumerados(CLiga1::kEquiposDefecto, 40);
        ClubesNumerados(CLiga2::kEquiposDefecto, 40);
    }
    // The league's page from its own maker, created on the test screen; null when either fails.
    CPaginaClasificacionEsp* Pagina(CCompeticion& liga, int grupo = 0)
    {
        return PaginaCreada<CPaginaClasificacionEsp>(liga, grupo);
    }
    static std::vector<uint16_t> Equipos(CPaginaClasificacionEsp& p)
    {
        std::vector<uint16_t> v;
        for (int r = 0; r < p.NumFilas(); ++r)
            v.push_back(p.Fila(r).Fila().m_nEquipo);
        return v;
    }
};

// ---- each league's page --------------------------------------------------------------------------

TEST_F(ClasificacionEsp, PrimeraYSegundaAntesDeCualquierJornada)
{
    CLiga1 primera;
    ASSERT_TRUE(primera.PonerEquipos(20, CLiga1::kEquiposDefecto, 0, nullptr));
    ASSERT_TRUE(primera.GenerarCalendarioInicial());
    CLiga2 segunda;
    ASSERT_TRUE(segunda.PonerEquipos(22, CLiga2::kEquiposDefecto));
    ASSERT_TRUE(segunda.GenerarCalendarioInicial());
    const struct {
        CLigaCalendario* liga;
        const char* titulo;
        int filas;
        const char* marcadores;
    } casos[] = {
        {&primera, tx_comp_es::TEXTO_LIGA_1_LARGO, 20, "CCCCUU.............."},
        {&segunda, tx_comp_es::TEXTO_LIGA_2, 22, "AAA...............DDDD"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filas);
        CPaginaClasificacionEsp* p = Pagina(*c.liga);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Ventana().GetRect(), CRectangulo(8, 147, 422, 536));
        EXPECT_EQ(p->Barra().GetRect(), CRectangulo(98, 118, 98 + 333, 137));
        EXPECT_STREQ(p->Barra().EtiquetaTitulo().GetText(), c.titulo);
        EXPECT_STREQ(p->Cabecera(2).GetText(), tx_comp::TX_PTS) << "points right after the name";
        EXPECT_EQ(p->Cabecera(2).GetRect().left, 236);
        EXPECT_STREQ(p->Cabecera(8).GetText(), tx_MIXED::TX_GC);
        ASSERT_EQ(p->NumFilas(), c.filas);
        EXPECT_EQ(p->Fila(c.filas - 1).Posicion(), static_cast<uint32_t>(c.filas));
        EXPECT_EQ(MarcadoresDe(*p, c.filas), c.marcadores);
        // Nothing complete: matchday 1, the league's list order, zeros, every trend "same".
        EXPECT_EQ(p->GetJornada(), 1u);
        EXPECT_EQ(p->Barra().GetMaximo(), 1u);
        for (int r = 0; r < c.filas; ++r) {
            EXPECT_EQ(p->Fila(r).Fila().m_nEquipo, c.liga->GetEquipoFijo(r)) << r;
            EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << r;
            EXPECT_EQ(p->Fila(r).Fila().m_nPuntos, 0) << r;
        }
        // The markers of the second division stay where they are on every matchday.
        JugarJornadas(*c.liga, 0, 3);
        CPaginaClasificacionEsp* q = Pagina(*c.liga);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->GetJornada(), 3u);
        if (c.filas == 22) {
            EXPECT_EQ(MarcadoresDe(*q, c.filas), c.marcadores);
        }
    }
}

TEST_F(ClasificacionEsp, SinCompeticionNoSeCrea)
{
    CLiga1 primera;
    CPaginaBase* base = primera.CrearPaginaClasificacion(0);
    m_aPaginas.push_back(base);
    auto* p = dynamic_cast<CPaginaClasificacionEsp*>(base);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Crear(&m_Pantalla, nullptr, 0, 0));
    EXPECT_FALSE(p->Ventana().IsCreated());
    EXPECT_EQ(p->GetPadre(), nullptr) << "a page that was not created records no screen";
}

// ---- the opening matchday and its bounds ------------------------------------------------------------

TEST_F(ClasificacionEsp, AbreEnLaUltimaJornadaCompletaYNoPasaDeElla)
{
    CLiga1 primera;
    ASSERT_TRUE(primera.PonerEquipos(20, CLiga1::kEquiposDefecto, 0, nullptr));
    ASSERT_TRUE(primera.GenerarCalendarioInicial());
    JugarJornadas(primera, 0, 12);
    // Matchday 13 partly played.
    CPartido* suelto = primera.Partido(12, 0);
    suelto->m_nGolesLocal = 1;
    suelto->m_bJugado = 1;
    CPaginaClasificacionEsp* p = Pagina(primera);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetJornada(), 12u);
    EXPECT_EQ(p->Barra().GetMaximo(), 12u);
    const int jugados = p->Fila(0).Fila().m_nJugados;
    EXPECT_EQ(jugados, 12);

    // The popup of the home side of the loose match lists nothing from matchday 13; each row carries its
    // matchday and the footer the matchday shown.
    const uint16_t local = suelto->m_nLocal;
    CVistaPopup v;
    EXPECT_EQ(EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(local, EstadisticasClasificacion::kJugados); }),
              777);
    ASSERT_TRUE(v.abierto);
    ASSERT_EQ(v.jornadas.size(), 12u);
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(v.jornadas[static_cast<size_t>(j)], j + 1);
    EXPECT_EQ(v.pie, std::string(tx_MIXED::TX_DATJOR) + " 12");

    // Out of range: nothing changes. Matchday 13 asked for directly still shows the table of 12.
    for (uint32_t n : {0u, 39u}) {
        p->PonerJornada(n);
        EXPECT_EQ(p->GetJornada(), 12u) << n;
    }
    p->PonerJornada(13);
    EXPECT_EQ(p->GetJornada(), 13u);
    EXPECT_EQ(p->Fila(0).Fila().m_nJugados, 12);
    p->PonerJornada(38);
    EXPECT_EQ(p->GetJornada(), 38u);
}

// ---- the Spanish order and the trend -----------------------------------------------------------------

TEST_F(ClasificacionEsp, ElOrdenEspanolConEnfrentamientoDirecto)
{
    constexpr uint16_t A = 201, B = 202, C = 203, D = 204;
    ClubesNumerados({A, B, C, D}, 40);
    struct CRes {
        uint16_t l, v;
        int gl, gv;
    };
    const struct {
        const char* caso;
        std::vector<CRes> resultados;
        std::vector<uint16_t> orden;
        std::vector<int> puntos;
    } casos[] = {
        // A and B end on 12 points; B has far the better goal difference (+18 against +2) but A won
        // both meetings.
        {"head-to-head",
         {{A, B, 1, 0}, {B, A, 0, 1}, {B, C, 5, 0}, {C, B, 0, 5}, {B, D, 5, 0}, {D, B, 0, 5},
          {A, C, 1, 0}, {C, A, 0, 1}, {A, D, 0, 1}, {D, A, 1, 0}, {C, D, 0, 0}, {D, C, 0, 0}},
         {A, B, D, C},
         {12, 12, 8, 2}},
        // A and B draw both meetings 1-1 and end on 14: goal difference decides (B +8, A +4); C and D
        // end on 2 with D's goal difference -4 against C's -8.
        {"goal difference",
         {{A, B, 1, 1}, {B, A, 1, 1}, {A, C, 1, 0}, {C, A, 0, 1}, {B, C, 3, 0}, {C, B, 0, 3},
          {A, D, 1, 0}, {D, A, 0, 1}, {B, D, 1, 0}, {D, B, 0, 1}, {C, D, 0, 0}, {D, C, 0, 0}},
         {B, A, D, C},
         {14, 14, 2, 2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        CLiga1 liga;
        const uint16_t ids[] = {A, B, C, D};
        ASSERT_TRUE(liga.PonerEquipos(4, ids, 0, nullptr));
        ASSERT_TRUE(liga.GenerarCalendarioInicial());
        for (const CRes& r : c.resultados)
            ResultadoEntre(liga, r.l, r.v, r.gl, r.gv);
        CPaginaClasificacionEsp* p = Pagina(liga);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetJornada(), 6u);
        ASSERT_EQ(p->NumFilas(), 4);
        EXPECT_EQ(Equipos(*p), c.orden);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(p->Fila(r).Fila().m_nPuntos, c.puntos[static_cast<size_t>(r)]) << r;
    }
}

TEST_F(ClasificacionEsp, LaTendenciaComparaConLaJornadaAnterior)
{
    CLiga1 liga;
    const uint16_t ids[] = {201, 202, 203, 204};
    ClubesNumerados(ids, 40);
    ASSERT_TRUE(liga.PonerEquipos(4, ids, 0, nullptr));
    ASSERT_TRUE(liga.GenerarCalendarioInicial());
    // Matchday 1: the first match won at home, the second drawn. Matchday 2: the loser of matchday 1
    // wins 5-0, the other match is drawn.
    CPartido* a = liga.Partido(0, 0);
    CPartido* b = liga.Partido(0, 1);
    a->m_nGolesLocal = 1;
    a->m_bJugado = b->m_bJugado = 1;
    const uint16_t ganador = a->m_nLocal, perdedor = a->m_nVisitante;
    for (int i = 0; i < 2; ++i) {
        CPartido* p = liga.Partido(1, i);
        const bool suyo = p->m_nLocal == perdedor || p->m_nVisitante == perdedor;
        p->m_nGolesLocal = static_cast<uint8_t>(suyo && p->m_nLocal == perdedor ? 5 : 0);
        p->m_nGolesVisitante = static_cast<uint8_t>(suyo && p->m_nVisitante == perdedor ? 5 : 0);
        p->m_bJugado = 1;
    }
    CPaginaClasificacionEsp* p = Pagina(liga);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 2u);
    // After matchday 1 the loser was last; now it leads on goal difference (3 points, +4) or stands
    // second behind the winner of matchday 1 when that one drew (4 points).
    const std::vector<uint16_t> orden = Equipos(*p);
    const int puesto = static_cast<int>(std::find(orden.begin(), orden.end(), perdedor) - orden.begin());
    ASSERT_LE(puesto, 1);
    EXPECT_EQ(p->Fila(puesto).Fila().m_nTendencia, 0u) << "climbed";
    int bajan = 0;
    for (int r = 0; r < 4; ++r)
        bajan += p->Fila(r).Fila().m_nTendencia == 2 ? 1 : 0;
    EXPECT_GE(bajan, 1) << "someone the loser passed went down";
    // Matchday 1: every trend is "same", with the winner first.
    p->PonerJornada(1);
    EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, ganador);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << r;
    EXPECT_EQ(p->Fila(3).Fila().m_nEquipo, perdedor);
}

// ---- the first division's markers ------------------------------------------------------------------

TEST_F(ClasificacionEsp, LosMarcadoresDePrimeraSiguenAlCampeonDeEuropa)
{
    CLiga1 primera;
    ASSERT_TRUE(primera.PonerEquipos(20, CLiga1::kEquiposDefecto, 0, nullptr));
    ASSERT_TRUE(primera.GenerarCalendarioInicial());
    JugarJornadas(primera, 0, primera.NumJornadas());  // the table is the league's own order
    CCopaEuropaPrueba& copa = CopaEuropa();
    const struct {
        bool decidida;
        int puestoCampeon;  // 0-based place of the cup's champion
        const char* marcadores;
    } casos[] = {
        {true, 8, "CCCCUU..C..........."},
        {true, 4, "CCCCCUU............."},
        {true, 5, "CCCCUCU............."},
        {false, 8, "CCCCUU.............."},
        {true, 2, "CCCCUU.............."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marcadores);
        copa.m_bFinal = c.decidida;
        copa.m_nCampeonCopa = primera.GetEquipoFijo(c.puestoCampeon);
        CPaginaClasificacionEsp* p = Pagina(primera);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->Fila(c.puestoCampeon).Fila().m_nEquipo, copa.m_nCampeonCopa);
        EXPECT_EQ(MarcadoresDe(*p, 20), c.marcadores);
        // Rebuilt with every table: the same on an earlier matchday with another order.
        p->PonerJornada(1);
        int puesto = -1;
        for (int r = 0; r < 20; ++r)
            if (p->Fila(r).Fila().m_nEquipo == copa.m_nCampeonCopa)
                puesto = r;
        ASSERT_GE(puesto, 0);
        const std::string marcas = MarcadoresDe(*p, 20);
        EXPECT_EQ(marcas.substr(0, 4), "CCCC");
        const bool extra = c.decidida && puesto >= 4;
        if (extra) {
            EXPECT_EQ(marcas[static_cast<size_t>(puesto)], 'C');
        }
        EXPECT_EQ(std::count(marcas.begin(), marcas.end(), 'C'), extra ? 5 : 4);
        EXPECT_EQ(std::count(marcas.begin(), marcas.end(), 'U'), 2);
    }
}

// ---- the groups ------------------------------------------------------------------------------------

TEST_F(ClasificacionEsp, PonerGrupoIgnoraLosGruposQueNoHay)
{
    const struct {
        int32_t id;
        uint16_t ultimo;
    } casos[] = {{IdComp::kLiga2B, 3}, {IdComp::kLiga3A, 16}, {IdComp::kLiga1, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const CMiembrosPaginaEsp* m = CPaginaClasificacionEsp::Miembros(c.id);
        ASSERT_NE(m, nullptr);
        CPaginaClasificacionEsp p(*m);
        p.PonerGrupo(static_cast<uint16_t>(c.ultimo + 1));
        EXPECT_EQ(p.GetGrupoLiga(), 0);
        EXPECT_EQ(p.GetJornada(), 1u) << "an ignored group changes nothing";
        if (m->grupos == 0)
            continue;
        p.PonerGrupo(c.ultimo);
        EXPECT_EQ(p.GetGrupoLiga(), c.ultimo);
        EXPECT_EQ(p.GetJornada(), 0u);
    }
}

TEST_F(ClasificacionEsp, LosGruposDeTerceraSegunSuTamano)
{
    CLiga3A tercera;
    const struct {
        int grupo, equipos;
        uint32_t ultimaJornada;
    } casos[] = {{2, 19, 38}, {12, 22, 42}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipos);
        CGrupoLigaEsp* g = tercera.Grupo(c.grupo);
        ASSERT_NE(g, nullptr);
        std::vector<uint16_t> ids;
        for (int i = 0; i < c.equipos; ++i) {
            ids.push_back(static_cast<uint16_t>(300 + 30 * c.grupo + i));
            m_Fuente.Anadir(ids.back(), 20000, "CLUB").pais = 40;
        }
        ASSERT_TRUE(g->PonerEquiposGrupo(static_cast<uint16_t>(c.equipos), ids.data()));
        ASSERT_TRUE(g->GenerarCalendarioGrupo());
        ASSERT_EQ(g->NumJornadas(), static_cast<int>(c.ultimaJornada));
        CPaginaClasificacionEsp* p = Pagina(tercera, c.grupo);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetGrupoLiga(), c.grupo);
        ASSERT_EQ(p->NumFilas(), c.equipos);
        for (int r = 0; r < c.equipos; ++r)
            EXPECT_EQ(p->Fila(r).Fila().m_nEquipo, ids[static_cast<size_t>(r)]) << r;
        EXPECT_EQ(MarcadoresDe(*p, c.equipos), "LLLL" + std::string(static_cast<size_t>(c.equipos - 4), '.'));
        EXPECT_STREQ(p->Barra().EtiquetaTitulo().GetText(),
                     *tx_MIXED::TX_LIGA_3 ? tx_MIXED::TX_LIGA_3 : tercera.GetTextoNombre());
        p->PonerJornada(c.ultimaJornada + 1);
        EXPECT_EQ(p->GetJornada(), 1u);
        p->PonerJornada(c.ultimaJornada);
        EXPECT_EQ(p->GetJornada(), c.ultimaJornada);
    }
}

TEST_F(ClasificacionEsp, ElGrupoDeSegundaBAbreEnSuPropiaJornada)
{
    CLiga2B segundaB;
    for (int g = 0; g < 4; ++g) {
        std::vector<uint16_t> ids;
        for (int i = 0; i < 20; ++i) {
            ids.push_back(static_cast<uint16_t>(600 + 20 * g + i));
            m_Fuente.Anadir(ids.back(), 20000, "CLUB").pais = 40;
        }
        CGrupoLigaEsp* grupo = segundaB.Grupo(g);
        ASSERT_NE(grupo, nullptr);
        ASSERT_TRUE(grupo->PonerEquiposGrupo(20, ids.data()));
        ASSERT_TRUE(grupo->GenerarCalendarioGrupo());
        // Group 1 has 12 matchdays complete and matchday 13 partly played; the others all 38.
        JugarJornadas(*grupo, 0, g == 1 ? 12 : 38);
        if (g == 1) {
            grupo->Partido(12, 3)->m_bJugado = 1;
        }
    }
    // The screen's road: the division's maker with the group index, then Crear with the division.
    CPaginaClasificacionMostrada mostrada;
    ASSERT_TRUE(mostrada.Mostrar(m_Pantalla, &segundaB, 1, 0));
    auto* p = dynamic_cast<CPaginaClasificacionEsp*>(mostrada.Pagina());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetGrupoLiga(), 1);
    EXPECT_EQ(p->GetJornada(), 12u);
    EXPECT_EQ(p->Barra().GetMaximo(), 12u);
    ASSERT_EQ(p->NumFilas(), 20);
    EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, 620) << "the group's own table: its first club won every match";
    EXPECT_EQ(p->Fila(0).Fila().m_nPuntos, 36);
    EXPECT_EQ(MarcadoresDe(*p, 20), "LLLL...........RDDDD");
    // The popup numbers the group's matchdays and stops at the one shown.
    CVistaPopup v;
    EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(620, EstadisticasClasificacion::kGanados); });
    ASSERT_TRUE(v.abierto);
    ASSERT_EQ(v.jornadas.size(), 12u);
    EXPECT_EQ(v.jornadas.back(), 12);
    EXPECT_EQ(v.pie, std::string(tx_MIXED::TX_DATJOR) + " 12");
    // Another group on the same division: all 38 played.
    CPaginaClasificacionMostrada otra;
    ASSERT_TRUE(otra.Mostrar(m_Pantalla, &segundaB, 3, 0));
    auto* q = dynamic_cast<CPaginaClasificacionEsp*>(otra.Pagina());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetJornada(), 38u);
    EXPECT_EQ(q->Fila(19).Fila().m_nEquipo, 679);
}

// ---- the world simulator's virtual league -----------------------------------------------------------

TEST_F(ClasificacionEsp, LaLigaVirtualSegunSuTamanoYSuPropioOrden)
{
    const struct {
        int equipos;
        int abajo;  // the page window's bottom: 165 + 18 per team
    } casos[] = {{2, 201}, {20, 525}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipos);
        std::vector<uint16_t> ids;
        for (int i = 0; i < c.equipos; ++i)
            ids.push_back(CLiga2::kEquiposDefecto[i]);
        CSimuMundiLiga liga;
        ASSERT_TRUE(liga.Configurar(c.equipos, ids.data(), false));
        ASSERT_TRUE(liga.ConstruirCalendario());
        // Every match drawn 0-0: the league's own order comes down to its tie numbers alone.
        for (int j = 0; j < liga.GetNumJornadasLiga(); ++j)
            for (int i = 0; i < liga.GetPartidosPorJornada(); ++i) {
                CPartido* p = liga.Partido(j, i);
                p->m_nGolesLocal = p->m_nGolesVisitante = 0;
                p->m_bJugado = 1;
            }
        CPaginaClasificacionEsp* p = Pagina(liga);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Ventana().GetRect(), CRectangulo(8, 147, 422, c.abajo));
        EXPECT_STREQ(p->Barra().EtiquetaTitulo().GetText(), tx_comp::TX_SIMULADORMUNDIAL);
        ASSERT_EQ(p->NumFilas(), c.equipos);
        EXPECT_EQ(p->GetJornada(), static_cast<uint32_t>(liga.GetNumJornadasLiga()));
        EXPECT_EQ(MarcadoresDe(*p, c.equipos), std::string(static_cast<size_t>(c.equipos), '.'));
        CLista<uint16_t> orden;
        liga.ClasificacionEnJornada(orden, liga.GetNumJornadasLiga() - 1);
        ASSERT_EQ(orden.GetNum(), c.equipos);
        for (int r = 0; r < c.equipos; ++r)
            EXPECT_EQ(p->Fila(r).Fila().m_nEquipo, orden[r]) << r;
        // One win for the team the tie numbers put last lifts it to the top.
        const uint16_t ultimo = orden[c.equipos - 1];
        CPartido* suyo = nullptr;
        for (int i = 0; i < liga.GetPartidosPorJornada() && !suyo; ++i)
            if (liga.Partido(0, i)->m_nLocal == ultimo || liga.Partido(0, i)->m_nVisitante == ultimo)
                suyo = liga.Partido(0, i);
        ASSERT_NE(suyo, nullptr);
        (suyo->m_nLocal == ultimo ? suyo->m_nGolesLocal : suyo->m_nGolesVisitante) = 1;
        CPaginaClasificacionEsp* q = Pagina(liga);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Fila(0).Fila().m_nEquipo, ultimo);
    }
}

// A zone marker's text stands clear of the symbol at the ground's right end in every language, in a
// condensed face where the usual one would run under it (the Italian "PROMOZIONE" and "RETROCESSA").
TEST_F(ClasificacionEsp, ElTextoDelMarcadorNoPisaSuSimbolo)
{
    CGFXSurface icono, mascara;
    ASSERT_TRUE(icono.Create(81, 18, 32));
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const char* texto : {tx_comp::TX_DESCIENDE, tx_comp::TX_ASCIENDE, EnesimaCadena(tx_comp::TX_LIGA_ASCENSO, 1),
                                  tx_comp::TX_PLAYOFFS_MAYS, tx_comp::TX_CEUROPA_SHORTNAME, tx_comp::TX_CUEFA_SHORTNAME}) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << texto);
            for (bool margenCero : {false, true}) {
                CGFXStaticControl marcador;
                ASSERT_TRUE(CabecerasClasificacion::CrearMarcador(marcador, &m_Pantalla, 3, texto, icono, mascara,
                                                                  kColorMarcadorOtros, margenCero));
                ASSERT_NE(marcador.GetFont(), nullptr);
                EXPECT_LE(marcador.GetFont()->TextWidth(texto), 81 - 16 - 2 * marcador.GetMargin());
                marcador.Close();
            }
        }
    }
}

}  // namespace
