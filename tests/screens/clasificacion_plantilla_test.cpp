// The league-base standings pages made from the table of members: each league's layout and markers, the
// opening matchday, the table of a matchday with its clamps, the Italian and French-model orders, the
// first divisions' rebuilt markers and the statistics popup over the matchday lists. The Italian and
// German leagues are not part of the game yet: the French divisions stand in for them (the same league
// operations and calendar members), with Italy's country code where the page looks at it; Serie A is
// the game's own.
#include <algorithm>
#include <memory>
#include <string>

#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "competitions/pequenos/divisionespequenas.h"
#include "entorno_clasificacion.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/jornadaliga.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp_de.h"
#include "texts/tx_comp_fr.h"
#include "texts/tx_comp_it.h"

namespace {

template <class Liga>
class CLigaItalia : public CLigaAbierta<Liga> {
public:
    CLigaItalia()
    {
        m_desc = Liga::GetDescriptor();
        m_desc.m_nPais = 36;
    }
    const CDescriptorCompeticion& GetDescriptor() const override { return m_desc; }
    const char* GetTextoNombre() override { return "GIRONE A"; }

private:
    CDescriptorCompeticion m_desc;
};

const CNXDate kMuchoDespues(1, 1, 2003);

class ClasificacionPlantilla : public PruebaClasificacion {
protected:
    CPaginaClasificacionPlantilla* Pagina(CCompeticion& liga, int32_t id)
    {
        const CMiembrosPlantilla* m = CPaginaClasificacionPlantilla::Miembros(id);
        if (!m)
            return nullptr;
        auto* p = new CPaginaClasificacionPlantilla(*m);
        m_aPaginas.push_back(p);
        return p->Crear(&m_Pantalla, &liga, 0, 0) ? p : nullptr;
    }
    // The league's season played in entry order, the champions' cup won by the club at place `campeon`
    // (0: no final played), long after the season: the page made for it.
    template <class Liga>
    CPaginaClasificacionPlantilla* PaginaTrasLaTemporada(CCopaEuropaPrueba& copa, Liga& liga, int32_t id, int campeon)
    {
        liga.JugarPorEntrada();
        copa.m_bFinal = campeon != 0;
        copa.m_nCampeonCopa = campeon ? liga.GetEquipoEntrada(campeon - 1) : 0;
        Hoy(kMuchoDespues);
        return Pagina(liga, id);
    }
    static int Puesto(CPaginaClasificacionPlantilla& p, uint16_t equipo)
    {
        for (int r = 0; r < p.NumFilas(); ++r)
            if (p.Fila(r).Fila().m_nEquipo == equipo)
                return r;
        return -1;
    }
    // The last match date of matchday j (the day before its end).
    template <class Liga>
    static CNXDate UltimoDia(Liga& liga, int j)
    {
        CNXDate ultimo;
        for (int i = 0; i < liga.GetPartidosPorJornada(); ++i)
            if (ultimo < *liga.FechaPartido(j, i))
                ultimo = *liga.FechaPartido(j, i);
        return ultimo;
    }
};

// ---- the table of members, as each league's page shows it ----------------------------------------------

TEST_F(ClasificacionPlantilla, CadaLigaSegunSuFilaDeLaTabla)
{
    CSerieA serieA;
    CLigaItalia<CFrance1> italia18;
    CLigaItalia<CFrance2> italia20;
    CFrance1 liga18;
    CFrance2 liga20;
    auto entrada = [&](CCompeticion* c, int i) -> uint16_t {
        if (auto* l = dynamic_cast<CLigaBase*>(c))
            return l->GetEquipoEntrada(i);
        return dynamic_cast<CSerieXBase*>(c)->GetEquipoEntrada(i);
    };
    const struct {
        int32_t id;
        CCompeticion* liga;
        int derecha, cabeceras, filas, xBarra, xPosicion;
        const char* titulo;
        const char* marcadores;  // before any matchday is complete
    } casos[] = {
        {IdComp::kSerieA, &serieA, 442, 10, 18, 106, 95, tx_comp_it::TEXTO_LIGA_SERIEA, "CCCCUU........DDDD"},
        {IdComp::kSerieB, &italia20, 442, 10, 20, 106, 95, tx_comp_it::TEXTO_LIGA_SERIEB, "ASSS............DDDD"},
        {IdComp::kSerieC1, &italia18, 442, 10, 18, 106, 95, "GIRONE A", "APPPP............."},
        {IdComp::kFrance1, &liga18, 422, 9, 18, 98, 92, tx_comp_fr::TEXTO_LIGA_FRANCE_1, "CCCUU..........DDD"},
        {IdComp::kFrance2, &liga20, 422, 9, 20, 98, 92, tx_comp_fr::TEXTO_LIGA_FRANCE_2, "aaa................."},
        {IdComp::kBundes1, &liga18, 422, 9, 18, 98, 92, tx_comp_de::TEXTO_LIGA_BUND1, "CCCCUU.........DDD"},
        {IdComp::kBundes2, &liga18, 422, 9, 18, 98, 92, tx_comp_de::TEXTO_LIGA_BUND2, "aaa...........DDDD"},
        // A league of 20 teams on a page of 19 rows: the page fills the rows it owns.
        {IdComp::kBundes3A, &liga20, 422, 9, 19, 98, 92, tx_comp_de::TEXTO_LIGA_BUND3A, "aa................."},
        {IdComp::kBundes3B, &liga18, 422, 9, 18, 98, 92, tx_comp_de::TEXTO_LIGA_BUND3B, "aa................"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        CPaginaClasificacionPlantilla* p = Pagina(*c.liga, c.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Ventana().GetRect(), CRectangulo(8, 147, c.derecha, 536));
        EXPECT_EQ(p->Barra().GetRect(), CRectangulo(c.xBarra, 118, c.xBarra + 333, 137));
        EXPECT_STREQ(p->Barra().EtiquetaTitulo().GetText(), c.titulo);
        EXPECT_EQ(p->NumCabeceras(), c.cabeceras);
        EXPECT_EQ(p->Cabecera(0).GetRect().left, c.xPosicion);
        EXPECT_STREQ(p->Cabecera(2).GetText(), tx_comp::TX_PTS) << "points come third";
        EXPECT_STREQ(p->Cabecera(c.cabeceras - 1).GetText(), c.cabeceras == 10 ? tx_comp_it::TEXTO_MI : tx_MIXED::TX_GC);
        ASSERT_EQ(p->NumFilas(), c.filas);
        const int ultima = c.filas - 1;
        const int derechaFila = c.derecha == 442 ? 432 : 402;
        EXPECT_EQ(p->Fila(ultima).GetRect(), CRectangulo(90, 16 + 17 * ultima, derechaFila + 1, 35 + 17 * ultima));
        EXPECT_EQ(p->Fila(ultima).Posicion(), static_cast<uint32_t>(c.filas));
        EXPECT_EQ(p->Fila(0).m_pPagina, p);
        EXPECT_EQ(MarcadoresDe(*p, c.filas), c.marcadores);
        // Nothing complete: the league's own order, every figure 0, every trend "same".
        for (int r = 0; r < c.filas; ++r) {
            EXPECT_EQ(p->Fila(r).Fila().m_nEquipo, entrada(c.liga, r)) << r;
            EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << r;
            EXPECT_EQ(p->Fila(r).Fila().m_nJugados, 0) << r;
        }
        EXPECT_EQ(p->GetJornada(), 1u);
        EXPECT_EQ(p->Barra().GetMaximo(), 1u);
    }
}

TEST_F(ClasificacionPlantilla, LasLigasDanSuPaginaPorSuFabrica)
{
    CFrance1 primera;
    CFrance2 segunda;
    CSerieA serieA;
    for (CCompeticion* c : std::initializer_list<CCompeticion*>{&primera, &segunda, &serieA}) {
        CPaginaBase* p = c->CrearPaginaClasificacion(0);
        auto* pl = dynamic_cast<CPaginaClasificacionPlantilla*>(p);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(pl->GetMiembros().idCompeticion, c->GetId());
        EXPECT_EQ(pl->GetCompeticion(), nullptr);
        EXPECT_FALSE(pl->Crear(&m_Pantalla, nullptr, 0, 9)) << "no competition";
        EXPECT_FALSE(pl->Ventana().IsCreated());
        LiberarPagina(p);
    }
}

// Serie C1's page is made by the group the index names and created by the screen with Serie C1 itself:
// it reads that group, and its bar carries the group's own name.
TEST_F(ClasificacionPlantilla, LaSerieC1MuestraElGrupoElegido)
{
    ClubesNumerados(CSerieC1::kEquiposGrupoA, 36);
    ClubesNumerados(CSerieC1::kEquiposGrupoB, 36);
    CSerieC1 c1;
    ASSERT_EQ(c1.GetNumGrupos(), 2);
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(PaginasPantalla::TienePaginaClasificacion(&c1, g));
        CPaginaClasificacionMostrada mostrada;
        ASSERT_TRUE(mostrada.Mostrar(m_Pantalla, &c1, g, 0));
        auto* p = dynamic_cast<CPaginaClasificacionPlantilla*>(mostrada.Pagina());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetCompeticion(), &c1);
        CGrupoSerieC1* grupo = c1.Grupo(g);
        ASSERT_NE(grupo, nullptr);
        EXPECT_STREQ(p->Barra().EtiquetaTitulo().GetText(), grupo->GetTextoNombre());
        ASSERT_EQ(p->NumFilas(), 18);
        for (int r = 0; r < 18; ++r)
            EXPECT_EQ(p->Fila(r).Fila().m_nEquipo, grupo->GetEquipoEntrada(r)) << r;
        EXPECT_EQ(MarcadoresDe(*p, 18), "APPPP.............");
    }
}

TEST_F(ClasificacionPlantilla, LaSerieBPorSuFabrica)
{
    CSerieB serieB;
    for (int i = 0; i < serieB.GetNumEquipos(); ++i)
        m_Fuente.Anadir(serieB.GetEquipoEntrada(i), 20000, "CLUB").pais = 36;
    CPaginaBase* base = serieB.CrearPaginaClasificacion(0);
    m_aPaginas.push_back(base);
    auto* p = dynamic_cast<CPaginaClasificacionPlantilla*>(base);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Crear(&m_Pantalla, &serieB, 0, 0));
    EXPECT_EQ(p->Barra().GetRect().left, 106);
    EXPECT_EQ(p->NumFilas(), serieB.GetNumEquipos());
    EXPECT_EQ(MarcadoresDe(*p, 20), "ASSS............DDDD");
}

// ---- the opening matchday --------------------------------------------------------------------

TEST_F(ClasificacionPlantilla, LaJornadaInicialEsperaAlDiaSiguienteDeSuUltimoPartido)
{
    CLigaAbierta<CFrance1> liga;
    liga.EmpatesHasta(12);
    const CNXDate ultimo = UltimoDia(liga, 11);
    const struct {
        CNXDate hoy;
        uint32_t jornada;
    } casos[] = {{ultimo, 11}, {liga.GetFechaJornadaLiga(11), 12}, {kMuchoDespues, 12}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.jornada);
        Hoy(c.hoy);
        CPaginaClasificacionPlantilla* p = Pagina(liga, IdComp::kFrance1);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetJornada(), c.jornada);
        EXPECT_EQ(p->Barra().GetActual(), c.jornada);
        EXPECT_EQ(p->Barra().GetMaximo(), c.jornada);
        EXPECT_EQ(p->Fila(0).Fila().m_nJugados, c.jornada) << "every match a draw";
    }
    // Every matchday complete and its end passed: the last one.
    liga.EmpatesHasta(34);
    Hoy(kMuchoDespues);
    CPaginaClasificacionPlantilla* p = Pagina(liga, IdComp::kFrance1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetJornada(), 34u);
}

// ---- the table of a matchday --------------------------------------------------------------------

TEST_F(ClasificacionPlantilla, TablaDeDosJornadasConSusTendencias)
{
    // Matchday 1: H beats A 2-1 at home, every other match 0-0; matchday 2: A beats O 3-0 on neutral
    // ground, H draws on neutral ground, every other match 0-0. By hand: H 4 points, A 3, O 1, the rest 2.
    auto probar = [&](auto& liga, bool italiana) {
        SCOPED_TRACE(italiana);
        liga.SorteoPorEntrada();
        liga.EmpatesHasta(2);
        CPartido* primero = liga.Partido(0, 0);
        const uint16_t H = primero->m_nLocal, A = primero->m_nVisitante;
        primero->m_nGolesLocal = 2;
        primero->m_nGolesVisitante = 1;
        const uint16_t O = liga.Rival(1, A);
        ASSERT_NE(O, H);
        ASSERT_NE(O, 0);
        liga.Resultado(1, A, 3, 0, 9999);
        liga.Resultado(1, H, 0, 0, 9999);
        Hoy(kMuchoDespues);
        CPaginaClasificacionPlantilla* p = Pagina(liga, italiana ? IdComp::kSerieA : IdComp::kFrance1);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->GetJornada(), 2u);

        p->PonerJornada(1);
        EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, H);
        EXPECT_EQ(p->Fila(17).Fila().m_nEquipo, A);
        for (int r = 0; r < 18; ++r)
            EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << "matchday 1: no trend";

        p->PonerJornada(2);
        const struct {
            int fila;
            uint16_t equipo;
            uint32_t tendencia;
            uint16_t puntos, jugados, ganados, empatados, perdidos, favor, contra;
            int32_t media;  // Italian pages only
        } filas[] = {
            {0, H, 1, 4, 2, 1, 1, 0, 2, 1, 0 /* home win 0, neutral draw 0 */},
            {1, A, 0, 3, 2, 1, 0, 1, 4, 2, 1 /* away loss -1, neutral win +2 */},
            {17, O, 2, 1, 2, 0, 1, 1, 0, 3, 0},
        };
        for (const auto& f : filas) {
            SCOPED_TRACE(f.fila);
            const CDatosFilaClasificacion& d = p->Fila(f.fila).Fila();
            EXPECT_EQ(d.m_nEquipo, f.equipo);
            EXPECT_EQ(d.m_nTendencia, f.tendencia);
            EXPECT_EQ(d.m_nPuntos, f.puntos);
            EXPECT_EQ(d.m_nJugados, f.jugados);
            EXPECT_EQ(d.m_nGanados, f.ganados);
            EXPECT_EQ(d.m_nEmpatados, f.empatados);
            EXPECT_EQ(d.m_nPerdidos, f.perdidos);
            EXPECT_EQ(d.m_nGolesFavor, f.favor);
            EXPECT_EQ(d.m_nGolesContra, f.contra);
            if (italiana && f.fila != 17) {
                EXPECT_EQ(d.m_nMedia, f.media);
            }
            if (!italiana) {
                EXPECT_EQ(d.m_nMedia, 0) << "the French rows have no average";
            }
        }
        for (int r = 2; r < 17; ++r) {
            EXPECT_EQ(p->Fila(r).Fila().m_nPuntos, 2) << r;
            // French order: the level clubs keep the draw order, so none of them climbs.
            if (!italiana) {
                EXPECT_NE(p->Fila(r).Fila().m_nTendencia, 0u) << r;
            }
        }
    };
    CLigaAbierta<CFrance1> francia;
    probar(francia, false);
    CLigaAbierta<CSerieA> serieA;
    probar(serieA, true);
}

TEST_F(ClasificacionPlantilla, JornadaPedidaMasAllaDeLaUltimaCompleta)
{
    CLigaAbierta<CFrance1> liga;
    liga.SorteoPorEntrada();
    liga.EmpatesHasta(12);
    // Matchday 13 partly played: a 5-0 dated after the end of matchday 12 does not count.
    liga.Resultado(12, liga.GetEquipoEntrada(17), 5, 0, 9999);
    Hoy(kMuchoDespues);
    CPaginaClasificacionPlantilla* p = Pagina(liga, IdComp::kFrance1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 12u);
    p->PonerJornada(20);
    EXPECT_EQ(p->GetJornada(), 20u);
    EXPECT_EQ(p->Barra().GetActual(), 20u) << "the bar keeps the matchday asked for";
    for (int r = 0; r < 18; ++r) {
        EXPECT_EQ(p->Fila(r).Fila().m_nJugados, 12) << r;
        EXPECT_EQ(p->Fila(r).Fila().m_nGolesFavor, 0) << r;
        EXPECT_EQ(p->Fila(r).Fila().m_nTendencia, 1u) << r;
    }
    // Out of range, or the matchday held: nothing is rebuilt.
    for (uint32_t n : {0u, 35u})
        p->PonerJornada(n);
    EXPECT_EQ(p->GetJornada(), 20u);
    p->PonerJornada(12);
    liga.Resultado(0, liga.GetEquipoEntrada(17), 4, 0, 9999);
    p->PonerJornada(12);
    EXPECT_EQ(p->Fila(0).Fila().m_nPuntos, 12) << "asked again: nothing rebuilt";
    p->PonerJornada(11);
    p->PonerJornada(12);
    EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, liga.GetEquipoEntrada(17));
    EXPECT_EQ(p->Fila(0).Fila().m_nPuntos, 14);
    EXPECT_EQ(p->Fila(0).Fila().m_nTendencia, 1u) << "top after matchday 11 as well";
}

// ---- the two orders ----------------------------------------------------------------------------

TEST_F(ClasificacionPlantilla, OrdenItalianoYOrdenFrances)
{
    // X and Y on 3 points each after two matchdays, every other match 0-0. Grounds: 'n' neutral,
    // 'c' the team's own. English average: own ground win 0, loss -3; elsewhere win +2, loss -1.
    struct CRes {
        int propios, ajenos;
        char campo;
    };
    const struct {
        const char* nombre;
        CRes x[2], y[2];
        bool sorteoParaY;          // Y has the higher draw number
        const char* nombreY;       // Y's name for the case (its own otherwise)
        bool xDelanteItaliano, xDelanteFrances;
    } casos[] = {
        // X: goals 3-5, Y: 1-1. Italian: goal difference first; French: goals scored first.
        {"difference against goals", {{1, 0, 'n'}, {2, 5, 'n'}}, {{1, 0, 'n'}, {0, 1, 'n'}}, false, nullptr, false, true},
        // Level on goals: X's average +1, Y's -1 (its win at home); French: the draw number.
        {"English average", {{1, 0, 'n'}, {0, 1, 'n'}}, {{1, 0, 'c'}, {0, 1, 'n'}}, true, nullptr, true, false},
        // All level: the Italian order takes the name ("abc" before "CLUB 501" in upper case), the French
        // the draw number.
        {"names against draw", {{1, 0, 'n'}, {0, 1, 'n'}}, {{1, 0, 'n'}, {0, 1, 'n'}}, false, "abc", false, true},
        {"draw against names", {{1, 0, 'n'}, {0, 1, 'n'}}, {{1, 0, 'n'}, {0, 1, 'n'}}, true, "zz", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto probar = [&](auto& liga, bool italiana) {
            SCOPED_TRACE(italiana);
            liga.SorteoPorEntrada();
            liga.EmpatesHasta(2);
            const uint16_t X = liga.GetEquipoEntrada(0);
            uint16_t Y = 0;
            int iy = 1;
            for (; iy < 18; ++iy) {
                const uint16_t t = liga.GetEquipoEntrada(iy);
                if (liga.Rival(0, X) != t && liga.Rival(1, X) != t) {
                    Y = t;
                    break;
                }
            }
            ASSERT_NE(Y, 0);
            if (c.sorteoParaY)
                std::swap(liga.m_aAzar[0], liga.m_aAzar[iy]);
            const std::string nombreAntes = m_Fuente.m_equipos[Y].nombre;
            if (c.nombreY)
                m_Fuente.m_equipos[Y].nombre = c.nombreY;
            for (int j = 0; j < 2; ++j) {
                liga.Resultado(j, X, c.x[j].propios, c.x[j].ajenos, c.x[j].campo == 'c' ? X : 9999);
                liga.Resultado(j, Y, c.y[j].propios, c.y[j].ajenos, c.y[j].campo == 'c' ? Y : 9999);
            }
            Hoy(kMuchoDespues);
            CPaginaClasificacionPlantilla* p = Pagina(liga, italiana ? IdComp::kSerieA : IdComp::kFrance1);
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(p->GetJornada(), 2u);
            const int px = Puesto(*p, X), py = Puesto(*p, Y);
            ASSERT_GE(px, 0);
            ASSERT_GE(py, 0);
            EXPECT_EQ(p->Fila(px).Fila().m_nPuntos, 3);
            EXPECT_EQ(p->Fila(py).Fila().m_nPuntos, 3);
            EXPECT_EQ(px < py, italiana ? c.xDelanteItaliano : c.xDelanteFrances);
            m_Fuente.m_equipos[Y].nombre = nombreAntes;
        };
        CLigaAbierta<CFrance1> francia;
        probar(francia, false);
        CLigaAbierta<CSerieA> serieA;
        probar(serieA, true);
    }
}

// ---- the first divisions' markers ------------------------------------------------------------------

TEST_F(ClasificacionPlantilla, MarcadoresDeLasPrimerasDivisiones)
{
    // The season played so that the final table is the entry order.
    const struct {
        const char* nombre;
        int32_t id;
        int campeon;        // the champions' cup champion's place, its final decided; 0 none
        int europeos[3];    // places of the league's European-place teams; 0 not marked
        const char* marcadores;
    } casos[] = {
        {"Serie A", IdComp::kSerieA, 0, {0, 0, 0}, "CCCCUU........DDDD"},
        {"Serie A, holder 7th", IdComp::kSerieA, 7, {0, 0, 0}, "CCCCUUC.......DDDD"},
        {"Serie A, holder 5th", IdComp::kSerieA, 5, {0, 0, 0}, "CCCCCUU.......DDDD"},
        {"Serie A, holder 16th", IdComp::kSerieA, 16, {0, 0, 0}, "CCCCUU........DCDD"},
        {"France", IdComp::kFrance1, 0, {0, 0, 0}, "CCCUU..........DDD"},
        {"France, holder 2nd", IdComp::kFrance1, 2, {0, 0, 0}, "CCCUU..........DDD"},
        {"Germany, not marked", IdComp::kBundes1, 0, {0, 0, 0}, "CCCCUU.........DDD"},
        {"Germany, 5th 8th 11th", IdComp::kBundes1, 0, {5, 8, 11}, "CCCCU..U.......DDD"},
        {"Germany, 5th 16th 17th", IdComp::kBundes1, 0, {5, 16, 17}, "CCCCU..........UDD"},
    };
    CCopaEuropaPrueba& copa = CopaEuropa();
    auto probar = [&](auto& liga, const auto& c) {
        CPaginaClasificacionPlantilla* p = PaginaTrasLaTemporada(copa, liga, c.id, c.campeon);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->GetJornada(), 34u);
        EXPECT_EQ(p->Fila(0).Fila().m_nEquipo, liga.GetEquipoEntrada(0));
        EXPECT_EQ(p->Fila(17).Fila().m_nEquipo, liga.GetEquipoEntrada(17));
        EXPECT_EQ(MarcadoresDe(*p, 18), c.marcadores);
        // Another matchday rebuilds them beside its own table, without doubling any.
        p->PonerJornada(33);
        EXPECT_EQ(MarcadoresDe(*p, 18), c.marcadores);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.id == IdComp::kSerieA) {
            CLigaAbierta<CSerieA> liga;
            probar(liga, c);
            continue;
        }
        CLigaAbierta<CFrance1> liga;
        for (int i = 0; i < 3; ++i)
            liga.SetClasificadoEuropa(i, c.europeos[i] ? liga.GetEquipoEntrada(c.europeos[i] - 1) : 0);
        probar(liga, c);
    }
}

// ---- the small countries' divisions -----------------------------------------------------------------

// A small country's division whose season-end European list the test sets.
template <class Liga>
class CLigaPaisEuropea : public CLigaAbierta<Liga> {
public:
    uint16_t GetClasificadoEuropa(int i) override { return i >= 0 && i < 4 ? m_aEuropeos[i] : 0; }
    uint16_t m_aEuropeos[4] = {};
};

// The eight divisions' rows: the name in capitals, the rows each has, the first divisions' markers over
// a season played in entry order (in season, with the champions' cup holder, with the league's
// European-place teams) and the second divisions' fixed promotion places.
TEST_F(ClasificacionPlantilla, LasDivisionesDeLosPaisesPequenos)
{
    const struct {
        const char* nombre;
        int32_t id;
        int campeon;       // the champions' cup champion's place, its final decided; 0 none
        int europeos[4];   // places of the league's European-place teams; 0 none
        const char* marcadores;
    } casos[] = {
        {"Portugal", IdComp::kPortugal1, 0, {}, "CCUU...........DDD"},
        {"Portugal, holder 3rd", IdComp::kPortugal1, 3, {}, "CCCUU..........DDD"},
        {"Portugal, 5th 7th 9th", IdComp::kPortugal1, 0, {5, 7, 9, 0}, "CC..U.U........DDD"},
        {"Portugal 2", IdComp::kPortugal2, 0, {}, "aaa..............."},
        {"Scotland", IdComp::kEscocia1, 0, {}, "CUUU......DD"},
        {"Scotland 2", IdComp::kEscocia2, 0, {}, "aa........"},
        {"Netherlands", IdComp::kHolanda1, 0, {}, "CCCUUU.........DDD"},
        {"Netherlands 2", IdComp::kHolanda2, 0, {}, "aaa..............."},
        {"Belgium", IdComp::kBelgica1, 0, {}, "CUUUU...........DD"},
        {"Belgium, 3rd 6th 9th 12th", IdComp::kBelgica1, 0, {3, 6, 9, 12}, "C.U..U..U..U....DD"},
        {"Belgium 2", IdComp::kBelgica2, 0, {}, "aa................"},
    };
    CCopaEuropaPrueba& copa = CopaEuropa();
    auto probar = [&](auto& liga, const auto& c) {
        for (int i = 0; i < 4; ++i)
            liga.m_aEuropeos[i] = c.europeos[i] ? liga.GetEquipoEntrada(c.europeos[i] - 1) : 0;
        CPaginaClasificacionPlantilla* p = PaginaTrasLaTemporada(copa, liga, c.id, c.campeon);
        ASSERT_NE(p, nullptr);
        const int filas = static_cast<int>(std::string(c.marcadores).size());
        ASSERT_EQ(p->NumFilas(), filas);
        EXPECT_EQ(p->GetJornada(), static_cast<uint32_t>(liga.GetNumJornadasLiga()));
        EXPECT_EQ(p->Fila(filas - 1).Fila().m_nEquipo, liga.GetEquipoEntrada(filas - 1));
        EXPECT_EQ(MarcadoresDe(*p, filas), c.marcadores);
        char nombre[128] = "";
        liga.GetNombre(nombre, sizeof nombre);
        EXPECT_EQ(std::string(p->Barra().EtiquetaTitulo().GetText()), MayusculasAnsi(nombre));
        EXPECT_STRNE(nombre, p->Barra().EtiquetaTitulo().GetText()) << "the caption is in capitals";
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        switch (c.id) {
        case IdComp::kPortugal1: { CLigaPaisEuropea<CPortug1> l; probar(l, c); break; }
        case IdComp::kPortugal2: { CLigaPaisEuropea<CPortug2> l; probar(l, c); break; }
        case IdComp::kEscocia1: { CLigaPaisEuropea<CEscoci1> l; probar(l, c); break; }
        case IdComp::kEscocia2: { CLigaPaisEuropea<CEscoci2> l; probar(l, c); break; }
        case IdComp::kHolanda1: { CLigaPaisEuropea<CHoland1> l; probar(l, c); break; }
        case IdComp::kHolanda2: { CLigaPaisEuropea<CHoland2> l; probar(l, c); break; }
        case IdComp::kBelgica1: { CLigaPaisEuropea<CBelgic1> l; probar(l, c); break; }
        default: { CLigaPaisEuropea<CBelgic2> l; probar(l, c); break; }
        }
    }
    // The divisions ask the page-maker table for both their pages.
    CPortug1 portugal;
    std::unique_ptr<CPaginaBase> clasificacion(portugal.CrearPaginaClasificacion(0));
    EXPECT_NE(dynamic_cast<CPaginaClasificacionPlantilla*>(clasificacion.get()), nullptr);
    std::unique_ptr<CPaginaCompeticion> jornada(portugal.CrearPaginaPrincipal(0));
    EXPECT_NE(dynamic_cast<CPaginaJornadaLiga*>(jornada.get()), nullptr);
}

// ---- the statistics popup ---------------------------------------------------------------------------

TEST_F(ClasificacionPlantilla, PopupPorLasListasDeCadaJornada)
{
    CLigaAbierta<CFrance1> liga;
    liga.EmpatesHasta(2);
    const uint16_t X = liga.GetEquipoEntrada(0);
    const CNXDate finJornada2 = liga.GetFechaJornadaLiga(1);
    // X wins 2-1 on matchday 1 and draws 1-1 on matchday 2; its matchday-3 match, a 3-0 win, is brought
    // forward to matchday 2's last day.
    CPartido* primero = liga.Resultado(0, X, 2, 1, 9999);
    CPartido* empate = liga.Resultado(1, X, 1, 1, 9999);
    CPartido* adelantado = liga.Resultado(2, X, 3, 0, 9999);
    ASSERT_TRUE(primero && empate && adelantado);
    auto fechaDe = [&](CPartido* m) -> CNXDate& {
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < liga.GetPartidosPorJornada(); ++i)
                if (liga.Partido(j, i) == m)
                    return *liga.FechaPartido(j, i);
        return *liga.FechaPartido(0, 0);
    };
    fechaDe(adelantado) = UltimoDia(liga, 1);
    Hoy(kMuchoDespues);
    CPaginaClasificacionPlantilla* p = Pagina(liga, IdComp::kFrance1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 2u);
    const int fila = Puesto(*p, X);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(p->Fila(fila).Fila().m_nJugados, 3) << "the brought-forward match counts";

    // Fixture order (matchday by matchday); the brought-forward match numbered with the matchday of its date.
    const struct {
        int tipo;
        std::vector<const CPartido*> partidos;
        std::vector<int32_t> jornadas;
    } casos[] = {
        {0, {primero, empate, adelantado}, {1, 2, 2}}, {1, {primero, adelantado}, {1, 2}},
        {2, {empate}, {2}},                            {3, {}, {}},
        {4, {primero, empate, adelantado}, {1, 2, 2}}, {5, {primero, empate}, {1, 2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        CVistaPopup v;
        EXPECT_EQ(EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(X, c.tipo); }), 777);
        EXPECT_EQ(v.abierto, !c.partidos.empty());
        if (!v.abierto)
            continue;
        EXPECT_EQ(v.partidos, c.partidos);
        EXPECT_EQ(v.jornadas, c.jornadas);
        EXPECT_EQ(v.pie, std::string(tx_MIXED::TX_DATJOR) + " 2") << "no date: the footer names the matchday";
        EXPECT_EQ(v.titulo, EstadisticasClasificacion::Titulo(c.tipo));
    }

    // The matchday-1 win put back past matchday 2: outside the bound of matchday 2. It stretches matchday
    // 1 to its new date, so every date up to then now belongs to matchday 1.
    fechaDe(primero) = finJornada2;
    CVistaPopup v;
    EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(X, 0); });
    ASSERT_TRUE(v.abierto);
    EXPECT_EQ(v.partidos, (std::vector<const CPartido*>{empate, adelantado}));
    EXPECT_EQ(v.jornadas, (std::vector<int32_t>{1, 1}));
    // Asked for matchday 5 (the table stays at 2, all later matchdays being unplayed) the list reaches
    // the end of matchday 5 and takes the put-back match in again.
    p->PonerJornada(5);
    CVistaPopup v5;
    EjecutarEstadisticas(m_Pantalla, v5, [&] { p->Estadisticas(X, 0); });
    ASSERT_TRUE(v5.abierto);
    EXPECT_EQ(v5.partidos, (std::vector<const CPartido*>{primero, empate, adelantado}));
    EXPECT_EQ(v5.pie, std::string(tx_MIXED::TX_DATJOR) + " 5");
    for (int kind : {-1, 6}) {
        CVistaPopup nada;
        EjecutarEstadisticas(m_Pantalla, nada, [&] { p->Estadisticas(X, kind); });
        EXPECT_FALSE(nada.abierto) << kind;
    }
}

// The small countries' pages list a club's matches as the other leagues' do; the Scottish base's fixed
// matchday count plays no part.
TEST_F(ClasificacionPlantilla, PopupDeLasDivisionesPequenas)
{
    CLigaAbierta<CEscoci1> liga;
    liga.EmpatesHasta(3);
    const uint16_t X = liga.GetEquipoEntrada(0);
    // Matchday 1 won 3-0, matchday 2 goalless, matchday 3 lost 1-2.
    CPartido* gana = liga.Resultado(0, X, 3, 0, 9999);
    CPartido* empata = liga.Resultado(1, X, 0, 0, 9999);
    CPartido* pierde = liga.Resultado(2, X, 1, 2, 9999);
    ASSERT_TRUE(gana && empata && pierde);
    Hoy(kMuchoDespues);
    CPaginaClasificacionPlantilla* p = Pagina(liga, IdComp::kEscocia1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetJornada(), 3u);
    const struct {
        int tipo;
        std::vector<const CPartido*> partidos;
        std::vector<int32_t> jornadas;
    } casos[] = {
        {0, {gana, empata, pierde}, {1, 2, 3}}, {1, {gana}, {1}}, {2, {empata}, {2}}, {3, {pierde}, {3}},
        {4, {gana, pierde}, {1, 3}},  // the 3-0 is one row; the 0-0 is in neither goals list
        {5, {pierde}, {3}},           {6, {}, {}}, {-1, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        CVistaPopup v;
        EjecutarEstadisticas(m_Pantalla, v, [&] { p->Estadisticas(X, c.tipo); });
        EXPECT_EQ(v.abierto, !c.partidos.empty());
        EXPECT_EQ(v.partidos, c.partidos);
        EXPECT_EQ(v.jornadas, c.jornadas);
    }
}

// ---- what counts for each kind --------------------------------------------------------------------

TEST(EstadisticasClasificacion, QuePartidosCuentanParaCadaClase)
{
    // From the side of club 7; goals as unsigned bytes.
    const struct {
        uint16_t local, visitante;
        int gl, gv;
        const char* clases;  // kinds 0 to 5 that list the match
    } casos[] = {
        {7, 8, 1, 1, "0245"}, {8, 7, 1, 1, "0245"}, {7, 8, 0, 0, "02"},   {7, 8, 3, 1, "0145"},
        {8, 7, 3, 1, "0345"}, {8, 7, 0, 2, "014"},  {7, 8, 0, 200, "035"}, {8, 9, 2, 0, ""},
    };
    for (const auto& c : casos) {
        CPartido p;
        p.m_nLocal = c.local;
        p.m_nVisitante = c.visitante;
        p.m_nGolesLocal = static_cast<uint8_t>(c.gl);
        p.m_nGolesVisitante = static_cast<uint8_t>(c.gv);
        std::string clases;
        for (int k = -1; k <= 6; ++k)
            if (EstadisticasClasificacion::Cuenta(p, 7, k))
                clases += static_cast<char>('0' + k);
        EXPECT_EQ(clases, c.clases) << c.local << "-" << c.visitante << " " << c.gl << "-" << c.gv;
    }
}

}  // namespace
