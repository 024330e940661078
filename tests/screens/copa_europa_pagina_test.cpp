// The champions' cup results page, headless, over the cup put in chosen phases: which stage each phase
// opens on and how the arrows step; the group stages on their last complete matchday with the tables of
// the complete matchdays beside the chosen matchday's matches; the groups button; the standings' order
// (head-to-head before goals, then the cup's tie-break numbers); the semi-finals per leg with the
// finalists; the final's winner; and the page's pictures in a generated world.
#include <filesystem>
#include <memory>
#include <string>

#include "competitions/europa/copaeuropa.h"
#include "core/enesimacadena.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "entorno_pagina_copa.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/rutas.h"
#include "screens/competitions/pages/copaeuropa.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"
#include "tools/makeworld/graficoscompeticiones.h"

namespace {

// The cup with its groups, matches and phase set by the test.
class CCopaEuropaPrueba : public CCopaEuropa {
public:
    CCopaEuropaPrueba() { PrepararRondas(false); }

    // Group g of a stage holds the clubs 10, 20, 30, 40 (g = 0) or 100g + 1 to 100g + 4; each matchday d
    // (1 to 6) pairs them 1-2 and 3-4, 1-3 and 2-4, 1-4 and 2-3, then the same with home and away
    // swapped. The stage's entrants are the clubs in group order.
    void FormarGrupos(int etapa)
    {
        CLiguilla& liguilla = etapa == 0 ? m_Liguilla1 : m_Liguilla2;
        const int grupos = etapa == 0 ? 8 : 4;
        const int ronda = etapa == 0 ? kLiguilla1 : kLiguilla2;
        liguilla.SetNumGrupos(grupos);
        m_EntrantesRonda[ronda].SetSize(4 * grupos);
        for (int g = 0; g < grupos; ++g) {
            CListaEntradas& l = *liguilla.GetGrupo(g);
            l.SetSize(4);
            for (int k = 0; k < 4; ++k) {
                l[k].m_nEquipo = Club(g, k);
                m_EntrantesRonda[ronda][4 * g + k] = Club(g, k);
            }
        }
        static const int kPares[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};
        for (int g = 0; g < grupos; ++g)
            for (int d = 1; d <= 6; ++d)
                for (int k = 0; k < 2; ++k) {
                    const int* par = kPares[(d - 1) % 3][k];
                    const bool vuelta = d > 3;
                    CPartido& p = Grupo(etapa, g, d, k);
                    p = CPartido();
                    p.m_nLocal = Club(g, vuelta ? par[1] : par[0]);
                    p.m_nVisitante = Club(g, vuelta ? par[0] : par[1]);
                }
    }
    static uint16_t Club(int g, int k) { return static_cast<uint16_t>(g == 0 ? 10 * (k + 1) : 100 * g + k + 1); }
    CPartido& Grupo(int etapa, int g, int d, int k)
    {
        return m_PartidosRonda[etapa == 0 ? kLiguilla1 : kLiguilla2][12 * g + 2 * (d - 1) + k];
    }
    // Every match of matchday d of the stage played 1-1.
    void JugarJornada(int etapa, int d)
    {
        for (int g = 0; g < (etapa == 0 ? 8 : 4); ++g)
            for (int k = 0; k < 2; ++k)
                Jugar(Grupo(etapa, g, d, k), 1, 1);
    }
    static void Jugar(CPartido& p, int gl, int gv, bool penaltis = false)
    {
        Jugado(p, gl, gv);
        p.m_bPenaltisJugados = penaltis ? 1 : 0;
    }
    static void Emparejar(CPartido& p, uint16_t local, uint16_t visitante)
    {
        p = CPartido();
        p.m_nLocal = local;
        p.m_nVisitante = visitante;
    }
};

class CopaEuropaPagina : public PruebaPaginaCopa<CVentanaCopaEuropa, CCopaEuropaPrueba> {
protected:
    static uint16_t Fila(CVentanaCopaEuropa& p, int tabla, int fila) { return p.Tabla(tabla).Fila(fila).Datos().equipo; }
};

// Each phase opens its own stage with its caption; the previous arrow from the second stage on, the
// next arrow never past the phase and never on the final; a finished cup shows the final and every stage
// is reachable; a cup not under way refuses the page.
TEST_F(CopaEuropaPagina, CadaFaseAbreSuEtapa)
{
    m_copa.FormarGrupos(0);
    m_copa.FormarGrupos(1);
    ComprobarFases(
        {
            {7, false, 0, "", false, false, false},
            {0, true, 0, tx_comp::TX_RONDA1, false, false, false},
            {1, true, 1, tx_comp::TX_RONDA2, true, false, false},
            {2, true, 2, tx_comp::TX_LIGUILLA1, true, false, true},
            {3, true, 3, tx_comp_eu::TEXTO_LIGUILLA2, true, false, true},
            {4, true, 4, EnesimaCadena(tx_comp::TX_1_4, 1), true, false, false},
            {5, true, 5, tx_comp::TX_1_2, true, false, false},
            {6, true, 6, tx_comp::TX_FINAL, true, false, false},
            {8, true, 6, tx_comp::TX_FINAL, true, false, false},
        },
        [&](int fase) { m_copa.m_nFase = fase; },
        [](CVentanaCopaEuropa& p, const SFase& c) {
            EXPECT_EQ(p.CabeceraCopa().EnGrupos(), c.grupos);
            EXPECT_EQ(p.CabeceraCopa().JornadaAnteriorBoton().IsCreated(), c.grupos);
            EXPECT_EQ(p.Cabecera().Anterior().GetRect().left, c.grupos ? 232 : 235);
            // The stage's name between the two round arrows in both layouts, with room for "Group
            // Stage" in the group layout.
            const CRectangulo nombre = p.Cabecera().NombreRonda().GetRect();
            EXPECT_GE(nombre.left, p.Cabecera().Anterior().GetRect().right);
            EXPECT_LE(nombre.right, p.Cabecera().Siguiente().GetRect().left);
            EXPECT_GE(nombre.Width(), c.grupos ? 100 : 95);
        });
    // After the final every stage can be reached again, each with its next arrow on.
    m_copa.m_nFase = 8;
    CVentanaCopaEuropa* p = Abrir();
    ASSERT_NE(p, nullptr);
    for (int r = 5; r >= 0; --r) {
        Click(p->Cabecera().Anterior());
        EXPECT_EQ(p->GetRonda(), r);
        EXPECT_TRUE(Activa(p->Cabecera().Siguiente())) << r;
        EXPECT_EQ(m_pPrincipal->GetOpenMode(), 4);
    }
    EXPECT_FALSE(Activa(p->Cabecera().Anterior()));
    EXPECT_TRUE(p->ListaRonda().IsCreated());
    p->Cabecera().SetRonda(9);
    EXPECT_STREQ(p->Cabecera().NombreRonda().GetText(), "ERROR");
}

// The first group stage: with no complete matchday it opens on matchday 1 with each group's clubs in
// group order and zeros; a matchday with one unplayed match is not complete, so the tables show the last
// complete one while the boxes show the chosen matchday's matches as they stand; all six complete open
// on matchday 6.
TEST_F(CopaEuropaPagina, LasTablasCuentanLasJornadasCompletas)
{
    m_copa.m_nFase = 2;
    m_copa.FormarGrupos(0);
    {
        CVentanaCopaEuropa* p = Abrir();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->CabeceraCopa().GetJornada(), 1);
        EXPECT_EQ(p->Jornada(), 1);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Fila(*p, 0, k), CCopaEuropaPrueba::Club(0, k));
            EXPECT_EQ(p->Tabla(0).Fila(k).Datos().jugados, 0);
            EXPECT_EQ(Fila(*p, 3, k), CCopaEuropaPrueba::Club(3, k));
        }
        EXPECT_FALSE(Activa(p->CabeceraCopa().JornadaAnteriorBoton()));
        EXPECT_TRUE(Activa(p->CabeceraCopa().JornadaSiguienteBoton()));
    }
    // Matchdays 1 to 3 complete (every match 1-1), matchday 4 missing one match of group 7, and in group
    // 0 matchday 4's first match played 3-0, matchday 5's first match 2-0.
    for (int d = 1; d <= 4; ++d)
        m_copa.JugarJornada(0, d);
    m_copa.Grupo(0, 7, 4, 1).m_bJugado = 0;
    CCopaEuropaPrueba::Jugar(m_copa.Grupo(0, 0, 4, 0), 3, 0);
    CCopaEuropaPrueba::Jugar(m_copa.Grupo(0, 0, 5, 0), 2, 0);
    EXPECT_EQ(CVentanaCopaEuropa::JornadasCompletas(m_copa, 0), 3);
    CVentanaCopaEuropa* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CabeceraCopa().GetJornada(), 3);
    EXPECT_EQ(p->Tabla(0).Fila(0).Datos().jugados, 3);
    EXPECT_EQ(p->Tabla(0).Fila(0).Datos().puntos, 3);
    // Matchday 5 chosen: its matches beside the standings after matchday 3.
    Click(p->CabeceraCopa().JornadaSiguienteBoton());
    Click(p->CabeceraCopa().JornadaSiguienteBoton());
    EXPECT_EQ(p->CabeceraCopa().GetJornada(), 5);
    EXPECT_EQ(p->Jornada(), 5);
    const CPartido& quinta = m_copa.Grupo(0, 0, 5, 0);
    EXPECT_EQ(p->CajaGrupo(0).Equipo(0), quinta.m_nLocal);
    EXPECT_STREQ(p->CajaGrupo(0).Goles(0).GetText(), "2") << "a played match of an incomplete matchday";
    EXPECT_STREQ(p->CajaGrupo(1).Goles(0).GetText(), "0") << "an unplayed match shows its stored goals";
    EXPECT_EQ(p->Tabla(0).Fila(0).Datos().jugados, 3);
    Click(p->CabeceraCopa().JornadaSiguienteBoton());
    EXPECT_EQ(p->CabeceraCopa().GetJornada(), 6);
    EXPECT_FALSE(Activa(p->CabeceraCopa().JornadaSiguienteBoton()));
    Click(p->CabeceraCopa().JornadaSiguienteBoton());
    EXPECT_EQ(p->CabeceraCopa().GetJornada(), 6) << "never past matchday 6";

    m_copa.Grupo(0, 7, 4, 1).m_bJugado = 1;
    for (int d = 5; d <= 6; ++d)
        m_copa.JugarJornada(0, d);
    p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CabeceraCopa().GetJornada(), 6);
    EXPECT_EQ(p->Tabla(0).Fila(0).Datos().jugados, 6);
}

// The groups button switches between A to D and E to H; pressed twice it is back on A to D; leaving the
// stage while E to H show and coming back shows A to D, and one press then shows E to H. The second
// stage has no groups button and its tables are groups A to D.
TEST_F(CopaEuropaPagina, ElBotonDeGrupos)
{
    m_copa.m_nFase = 3;
    m_copa.FormarGrupos(0);
    m_copa.FormarGrupos(1);
    for (int d = 1; d <= 6; ++d)
        m_copa.JugarJornada(0, d);
    CVentanaCopaEuropa* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetRonda(), 3);
    EXPECT_FALSE(p->Selector().IsCreated());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p->Tabla(k).Titulo().m_nGrupo, k);
    EXPECT_EQ(Fila(*p, 3, 0), CCopaEuropaPrueba::Club(3, 0));

    Click(p->Cabecera().Anterior());
    EXPECT_EQ(p->GetRonda(), 2);
    ASSERT_TRUE(p->Selector().IsCreated());
    EXPECT_FALSE(p->SegundaMitad());
    // The button names the half it brings (its pictures carry no caption).
    EXPECT_STREQ(p->Selector().Boton().GetText(), "E - H");
    Click(p->Selector().Boton());
    EXPECT_TRUE(p->SegundaMitad());
    EXPECT_STREQ(p->Selector().Boton().GetText(), "A - D");
    EXPECT_EQ(p->Tabla(0).Titulo().m_nGrupo, 4);
    EXPECT_EQ(p->CajaGrupo(0).Equipo(0), m_copa.Grupo(0, 4, 6, 0).m_nLocal);
    EXPECT_EQ(p->Selector().Letra(4).GetColorFG(), CColor(255, 255, 255));
    EXPECT_EQ(p->Selector().Letra(0).GetColorFG(), CColor(179, 179, 179));
    Click(p->Selector().Boton());
    EXPECT_FALSE(p->SegundaMitad());
    EXPECT_EQ(p->Tabla(0).Titulo().m_nGrupo, 0);
    Click(p->Selector().Boton());
    EXPECT_TRUE(p->SegundaMitad());
    // Away to the second stage and back: A to D again.
    Click(p->Cabecera().Siguiente());
    EXPECT_EQ(p->GetRonda(), 3);
    EXPECT_FALSE(p->Selector().IsCreated());
    Click(p->Cabecera().Anterior());
    EXPECT_FALSE(p->SegundaMitad());
    EXPECT_STREQ(p->Selector().Boton().GetText(), "E - H");
    EXPECT_EQ(p->Tabla(2).Titulo().m_nGrupo, 2);
    Click(p->Selector().Boton());
    EXPECT_TRUE(p->SegundaMitad());
    EXPECT_EQ(p->Tabla(2).Titulo().m_nGrupo, 6);
}

// The standings' order as a table of cases over group 0's first two matchdays (the other groups 1-1).
TEST_F(CopaEuropaPagina, OrdenDeLosGrupos)
{
    struct Caso {
        const char* que;
        int goles[2][2][2];  // per matchday 1, 2 and match: home and away goals
        uint16_t valores[4];  // the tie-break numbers of 10, 20, 30 and 40
        uint16_t orden[4];
    };
    // Matchday 1: 10-20 and 30-40; matchday 2: 10-30 and 20-40.
    const Caso casos[] = {
        // 40 4 points; 20 and 10 3 points each, 10 with more goals, 20 won their match: 20 first.
        {"head-to-head before goals", {{{0, 1}, {0, 0}}, {{5, 0}, {0, 1}}}, {0, 0, 0, 0}, {40, 20, 10, 30}},
        // Everything level: the larger tie-break number first.
        {"tie-break numbers", {{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}}, {5, 9, 1, 7}, {20, 40, 10, 30}},
        // Level on points and head-to-head: more goals scored first; the pairs level on goals too are
        // split by the away goals of their match (30 and 40 scored theirs away).
        {"goals, then away goals", {{{0, 0}, {0, 0}}, {{3, 3}, {1, 1}}}, {0, 0, 0, 0}, {30, 10, 40, 20}},
    };
    for (const Caso& c : casos) {
        m_copa.m_nFase = 2;
        m_copa.FormarGrupos(0);
        m_copa.m_ValoresLiguilla.SetSize(32);
        for (int i = 0; i < 32; ++i)
            m_copa.m_ValoresLiguilla[i] = i < 4 ? c.valores[i] : 0;
        for (int d = 1; d <= 2; ++d) {
            m_copa.JugarJornada(0, d);
            for (int k = 0; k < 2; ++k)
                CCopaEuropaPrueba::Jugar(m_copa.Grupo(0, 0, d, k), c.goles[d - 1][k][0], c.goles[d - 1][k][1]);
        }
        CVentanaCopaEuropa* p = Abrir();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->CabeceraCopa().GetJornada(), 2) << c.que;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Fila(*p, 0, k), c.orden[k]) << c.que << " row " << k;
    }
}

// The semi-finals: the first legs' goals once both are played, the second legs' likewise, the finalists
// (each second leg's winner) once all four are; a human-managed club's name in its colour.
TEST_F(CopaEuropaPagina, LasSemifinalesPorVuelta)
{
    m_copa.m_nFase = 5;
    CLista<CPartido>& s = m_copa.m_PartidosRonda[CCopaEuropa::kSemifinales];
    CCopaEuropaPrueba::Emparejar(s[0], 10, 20);
    CCopaEuropaPrueba::Emparejar(s[1], 30, 40);
    CCopaEuropaPrueba::Emparejar(s[2], 20, 10);
    CCopaEuropaPrueba::Emparejar(s[3], 40, 30);
    CCopaEuropaPrueba::Jugar(s[0], 1, 0);
    CCopaEuropaPrueba::Jugar(s[1], 2, 2);
    CCopaEuropaPrueba::Jugar(s[2], 0, 2);
    HacerHumano(40);
    CVentanaCopaEuropa* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Caja(0).Titulo().GetText(), tx_MIXED::TX_IDA);
    EXPECT_STREQ(p->Caja(0).Goles(0).GetText(), "1");
    EXPECT_STREQ(p->Caja(1).Goles(1).GetText(), "2");
    EXPECT_STREQ(p->Caja(2).Titulo().GetText(), tx_MIXED::TX_VUELTA);
    EXPECT_STREQ(p->Caja(2).Goles(1).GetText(), "") << "one second leg unplayed";
    EXPECT_STREQ(p->Ficha(0).Nombre().GetText(), "");
    EXPECT_STREQ(p->Ficha(1).Nombre().GetText(), "");
    EXPECT_EQ(p->Caja(1).Nombre(1).GetColorFG(), CColor(CCajaPartido::kColorHumano));

    CCopaEuropaPrueba::Jugar(s[3], 1, 0);
    p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Caja(2).Goles(1).GetText(), "2");
    EXPECT_STREQ(p->Ficha(0).Nombre().GetText(), "Norte");
    EXPECT_STREQ(p->Ficha(1).Nombre().GetText(), "Oeste");
}

// The final: the winner only once it is played, with the penalties line when it went to penalties.
TEST_F(CopaEuropaPagina, LaFinal)
{
    CPartido& f = m_copa.m_PartidosRonda[CCopaEuropa::kFinal][0];
    CCopaEuropaPrueba::Emparejar(f, 10, 30);
    m_copa.m_nFase = 6;
    m_copa.m_nCampeon = 10;
    CVentanaCopaEuropa* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Ganador().IsCreated());
    EXPECT_STREQ(p->Ganador().Nombre().GetText(), "");
    EXPECT_EQ(std::string(p->Ganador().Titulo().GetText()), tx_comp::TX_GANADOR);
    CCopaEuropaPrueba::Jugar(f, 1, 1, true);
    m_copa.m_nFase = 8;
    p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Ganador().Nombre().GetText(), "Norte");
    EXPECT_EQ(std::string(p->Ganador().Titulo().GetText()), std::string(tx_comp::TX_GANADOR) + tx_comp::TX_PORPENALTIES);
    EXPECT_TRUE(p->InfoFinal().IsCreated());
}

// The fixed pictures the page loads are in a generated world.
TEST_F(CopaEuropaPagina, ElMundoGeneradoTieneSusImagenes)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    const std::string liguilla = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";
    for (const char* f : {"barra_arriba2.bmp", "barra_arriba2_alpha.bmp", "bot_grupos_off.bmp", "bot_grupos_on.bmp",
                          "bot_grupos_alpha.bmp", "caja_selecc_grupos.bmp", "caja_selecc_grupos_alpha.bmp",
                          "fondo_liguilla1y2.jpg"})
        EXPECT_TRUE(HayFicheroJuego(liguilla + f)) << f;
    for (const char* f : {"Graficos\\comps\\fondo_001.jpg",
                          "Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg",
                          "Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg",
                          "Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg"})
        EXPECT_TRUE(HayFicheroJuego(f)) << f;
    EXPECT_TRUE(HayFicheroJuego(m_copa.GetImagenResultados(0))) << m_copa.GetImagenResultados(0);
    EXPECT_TRUE(HayFicheroJuego(m_copa.GetImagenTrofeoGrande(0))) << m_copa.GetImagenTrofeoGrande(0);
}

}  // namespace
