// The Italian cup's results page, headless: closed before the cup starts; the group stage on its last
// complete matchday with tables counting the complete matchdays only and the later matchday's matches
// without results; the matchday arrows; groups A to D and E to H; the semi-finals' scores per leg; the
// finished cup on its final, never past it; the champion named as soon as the final's second leg is won.
#include <filesystem>
#include <memory>
#include <string>

#include "competitions/idscompeticion.h"
#include "competitions/italia/coppaitalia.h"
#include "competitions/verano/torneoverano.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "core/partido.h"
#include "entorno_pagina_copa.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/copaitalia.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

namespace {

class CCoppaItaliaPrueba : public CCoppaItalia {
public:
    using CCoppaItalia::m_nCampeon;
    using CCoppaItalia::m_nFase;
    // Eight groups of four: group 0 the clubs 10, 20, 30 and 40, group g the clubs 100g + 1 to 100g + 4.
    void FormarGrupos()
    {
        m_Grupos.SetNumGrupos(kNumGrupos);
        for (int g = 0; g < kNumGrupos; ++g) {
            CListaEntradas& l = *m_Grupos.GetGrupo(g);
            l.SetSize(4);
            for (int k = 0; k < 4; ++k)
                l[k].m_nEquipo = static_cast<uint16_t>(g == 0 ? 10 * (k + 1) : 100 * g + k + 1);
        }
        // Matchday d: 1-2 and 3-4, then 1-3 and 2-4, then 1-4 and 2-3 (by place in the group).
        static const int kPares[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};
        for (int g = 0; g < kNumGrupos; ++g)
            for (int d = 0; d < 3; ++d)
                for (int k = 0; k < 2; ++k) {
                    CPartido& p = Ida(0)[6 * g + 2 * d + k];
                    p = CPartido();
                    p.m_nLocal = (*m_Grupos.GetGrupo(g))[kPares[d][k][0]].m_nEquipo;
                    p.m_nVisitante = (*m_Grupos.GetGrupo(g))[kPares[d][k][1]].m_nEquipo;
                }
    }
    // Every match of matchday d (0-based) played, the home side winning 2-0.
    void JugarJornada(int d)
    {
        for (int g = 0; g < kNumGrupos; ++g)
            for (int k = 0; k < 2; ++k)
                Jugar(Ida(0)[6 * g + 2 * d + k], 2, 0);
    }
    static void Jugar(CPartido& p, int gl, int gv) { Jugado(p, gl, gv); }
};

class CopaItalia : public PruebaPaginaResultados<CVentanaCopaItalia> {
protected:
    // The cup's page, which answers that it opens, opened for club 10.
    CVentanaCopaItalia& Abrir(CCoppaItalia& copa)
    {
        m_pPagina.reset(dynamic_cast<CVentanaCopaItalia*>(copa.CrearPaginaPrincipal(0)));
        EXPECT_NE(m_pPagina, nullptr);
        EXPECT_TRUE(m_pPagina->PuedeAbrir(&m_Pantalla, &copa));
        EXPECT_TRUE(m_pPagina->Abrir(&m_Pantalla, &copa, 1, 10));
        return *m_pPagina;
    }
};

TEST_F(CopaItalia, AntesDeEmpezarNoSeAbre)
{
    CCoppaItaliaPrueba copa;
    ASSERT_EQ(copa.RondaVisible(), CCoppaItalia::kFaseSinGrupos);
    CVentanaCopaItalia p;
    EXPECT_FALSE(p.PuedeAbrir(&m_Pantalla, &copa));
}

// One complete matchday and part of the second: the stage opens on matchday 1; matchday 2's matches show
// as not played (goals 0) and the tables still count matchday 1 only.
TEST_F(CopaItalia, LaLiguillaCuentaSoloLasJornadasCompletas)
{
    CCoppaItaliaPrueba copa;
    copa.m_nFase = 0;
    copa.FormarGrupos();
    copa.JugarJornada(0);
    CCoppaItaliaPrueba::Jugar(copa.Ida(0)[2], 3, 1);  // group 0, matchday 2: 10 - 30 played 3-1
    CVentanaCopaItalia& p = Abrir(copa);
    EXPECT_EQ(p.GetRonda(), 0);
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp_it::TEXTO_LIGUILLA);
    EXPECT_EQ(p.Jornada(), 1);
    EXPECT_FALSE(Activa(p.CabeceraCopa().JornadaAnteriorBoton()));
    EXPECT_TRUE(Activa(p.CabeceraCopa().JornadaSiguienteBoton()));
    EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
    EXPECT_FALSE(Activa(p.Cabecera().Siguiente())) << "the visible round is the group stage";
    // Group 0 after matchday 1: 10 and 30 won 2-0 (3 points), 20 and 40 lost.
    ASSERT_TRUE(p.Tabla(0).IsCreated());
    const CDatosFilaGrupo& primero = p.Tabla(0).Fila(0).Datos();
    EXPECT_EQ(primero.puntos, 3);
    EXPECT_EQ(primero.jugados, 1);
    EXPECT_STREQ(p.CajaGrupo(0).Nombre(0).GetText(), "Norte");
    EXPECT_STREQ(p.CajaGrupo(0).Goles(0).GetText(), "2");

    Click(p.CabeceraCopa().JornadaSiguienteBoton());
    EXPECT_EQ(p.Jornada(), 2);
    EXPECT_EQ(m_pPrincipal->GetOpenMode(), 4);
    EXPECT_EQ(p.CajaGrupo(0).Equipo(1), 30);
    EXPECT_STREQ(p.CajaGrupo(0).Goles(0).GetText(), "0") << "matchday 2 is not complete";
    EXPECT_EQ(p.Tabla(0).Fila(0).Datos().jugados, 1) << "the tables count matchday 1 only";
    EXPECT_TRUE(Activa(p.CabeceraCopa().JornadaAnteriorBoton()));
    Click(p.CabeceraCopa().JornadaSiguienteBoton());
    EXPECT_EQ(p.Jornada(), 3);
    EXPECT_FALSE(Activa(p.CabeceraCopa().JornadaSiguienteBoton()));
}

// The group stage's matchday in the header stands between its two arrows and reads on the sample
// world's bar (it was black on the bar's dark blue, its first letter under the left arrow).
TEST_F(CopaItalia, LaJornadaSeLeeEntreSusFlechas)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    CCoppaItaliaPrueba copa;
    copa.m_nFase = 0;
    copa.FormarGrupos();
    copa.JugarJornada(0);
    CVentanaCopaItalia& p = Abrir(copa);
    ASSERT_EQ(p.GetRonda(), 0);
    CCabeceraJornadas& c = p.CabeceraCopa();
    const CRectangulo texto = c.TextoJornada().GetRect();
    EXPECT_LE(c.JornadaAnteriorBoton().GetRect().right, texto.left);
    EXPECT_GE(c.JornadaSiguienteBoton().GetRect().left, texto.right);
    EXPECT_LE(c.JornadaSiguienteBoton().GetRect().right, c.Width()) << "the right arrow stays on the bar";
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    c.Invalidate(true);
    GFXProcesarMensajes();
    GFXComprobarTextos(false);
    bool visto = false;
    for (const GFXTextoDibujado& t : GFXTextosDibujados())
        visto = visto || t.texto == c.TextoJornada().GetText();
    EXPECT_TRUE(visto) << c.TextoJornada().GetText();
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        EXPECT_NE(f.texto, c.TextoJornada().GetText()) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast ")
                                                       << f.contraste;
    GFXBorrarFaltasTexto();
}

// The toggle shows groups E to H in the same tables and boxes, and back; leaving the stage and coming
// back opens it on A to D.
TEST_F(CopaItalia, LosGruposAaDyEaH)
{
    CCoppaItaliaPrueba copa;
    copa.m_nFase = 1;
    copa.FormarGrupos();
    for (int d = 0; d < 3; ++d)
        copa.JugarJornada(d);
    // The first round drawn, so that it is the visible round.
    copa.Ida(1)[0].m_nLocal = 10;
    copa.Ida(1)[0].m_nVisitante = 101;
    CVentanaCopaItalia& p = Abrir(copa);
    EXPECT_EQ(p.GetRonda(), 1);
    EXPECT_FALSE(p.Selector().IsCreated());
    p.Cabecera().SetRonda(0);
    EXPECT_EQ(p.Jornada(), 3) << "every matchday complete";
    EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
    ASSERT_TRUE(p.Selector().IsCreated());
    EXPECT_EQ(p.Tabla(0).Titulo().m_nGrupo, 0);
    EXPECT_EQ(p.Tabla(0).Fila(0).Datos().jugados, 3);
    EXPECT_STREQ(p.Selector().Boton().GetText(), "E - H");
    Click(p.Selector().Boton());
    EXPECT_EQ(p.Mitad(), 1);
    EXPECT_STREQ(p.Selector().Boton().GetText(), "A - D");
    EXPECT_EQ(p.Tabla(0).Titulo().m_nGrupo, 4);
    EXPECT_EQ(p.CajaGrupo(0).Equipo(0), 401) << "group E's first club at home on matchday 3";
    EXPECT_EQ(p.Selector().Letra(4).GetColorFG(), CColor(255, 255, 255));
    EXPECT_EQ(p.Selector().Letra(0).GetColorFG(), CColor(179, 179, 179));
    p.Cabecera().SetRonda(1);
    EXPECT_FALSE(p.Tabla(0).IsCreated());
    EXPECT_FALSE(p.CabeceraCopa().TextoJornada().IsVisible());
    p.Cabecera().SetRonda(0);
    EXPECT_EQ(p.Mitad(), 0);
    EXPECT_EQ(p.Tabla(3).Titulo().m_nGrupo, 3);
}

// The semi-finals: each leg's scores only once both its matches are played; the finalists once all four.
TEST_F(CopaItalia, LasSemifinalesPorVuelta)
{
    CCoppaItaliaPrueba copa;
    copa.m_nFase = 4;
    for (int i = 0; i < 2; ++i) {
        CPartido& ida = copa.Ida(4)[i];
        CPartido& vuelta = copa.Vuelta(4)[i];
        ida.m_nLocal = vuelta.m_nVisitante = static_cast<uint16_t>(i == 0 ? 10 : 30);
        ida.m_nVisitante = vuelta.m_nLocal = static_cast<uint16_t>(i == 0 ? 20 : 40);
        CCoppaItaliaPrueba::Jugar(ida, 1, 0);
    }
    CCoppaItaliaPrueba::Jugar(copa.Vuelta(4)[0], 0, 2);
    CVentanaCopaItalia& p = Abrir(copa);
    EXPECT_EQ(p.GetRonda(), 4);
    EXPECT_STREQ(p.Caja(0).Goles(0).GetText(), "1");
    EXPECT_STREQ(p.Caja(2).Titulo().GetText(), tx_MIXED::TX_VUELTA);
    EXPECT_STREQ(p.Caja(2).Goles(1).GetText(), "") << "one second leg unplayed";
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "");
}

// A finished cup opens on its final, the next arrow off; the champion named once both legs are played.
TEST_F(CopaItalia, LaCopaTerminadaEnSuFinal)
{
    CCoppaItaliaPrueba copa;
    copa.m_nFase = CCoppaItalia::kFaseTerminada;
    CPartido& ida = copa.Ida(5)[0];
    CPartido& vuelta = copa.Vuelta(5)[0];
    ida.m_nLocal = vuelta.m_nVisitante = 10;
    ida.m_nVisitante = vuelta.m_nLocal = 30;
    CCoppaItaliaPrueba::Jugar(ida, 1, 1);
    CCoppaItaliaPrueba::Jugar(vuelta, 0, 2);
    copa.m_nCampeon = 10;
    CVentanaCopaItalia& p = Abrir(copa);
    EXPECT_EQ(p.GetRonda(), 5);
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp::TX_FINAL);
    EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
    EXPECT_TRUE(Activa(p.Cabecera().Anterior()));
    EXPECT_STREQ(p.Ganador().Nombre().GetText(), "Norte");
    EXPECT_STREQ(p.Caja(5).Goles(1).GetText(), "2");
    p.Cabecera().SetRonda(7);
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), "ERROR");
    EXPECT_TRUE(p.Ganador().IsCreated()) << "the view left as it was";
}

// The champion screen opens the page as the final's second leg is won, while the cup is still in its
// final's phase: the page is on the final and names the champion; with the second leg unplayed, no one.
TEST_F(CopaItalia, LaFinalRecienGanadaNombraASuCampeon)
{
    for (const bool vueltaJugada : {false, true}) {
        SCOPED_TRACE(vueltaJugada ? "second leg played" : "second leg to play");
        CCoppaItaliaPrueba copa;
        copa.m_nFase = 5;
        CPartido& ida = copa.Ida(5)[0];
        CPartido& vuelta = copa.Vuelta(5)[0];
        ida.m_nLocal = vuelta.m_nVisitante = 10;
        ida.m_nVisitante = vuelta.m_nLocal = 30;
        CCoppaItaliaPrueba::Jugar(ida, 2, 0);
        if (vueltaJugada) {
            CCoppaItaliaPrueba::Jugar(vuelta, 1, 0);
            copa.m_nCampeon = 10;
        }
        CVentanaCopaItalia& p = Abrir(copa);
        EXPECT_EQ(p.GetRonda(), 5);
        EXPECT_STREQ(p.Ganador().Nombre().GetText(), vueltaJugada ? "Norte" : "");
        m_pPagina.reset();
    }
}

// Every fixed picture of the Italian cup's page and the emblems and big trophies of the Italian cup and
// the four-club tournaments are in a generated world.
TEST_F(CopaItalia, ElMundoGeneradoTieneSusImagenes)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    const std::string liguilla = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";
    for (const char* f : {"bot_grupos_off.bmp", "bot_grupos_on.bmp", "bot_grupos_alpha.bmp", "caja_selecc_grupos.bmp",
                          "caja_selecc_grupos_alpha.bmp", "fondo_liguilla1y2.jpg"})
        EXPECT_TRUE(HayFicheroJuego(liguilla + f)) << f;
    CCoppaItalia copa;
    EXPECT_TRUE(HayFicheroJuego(copa.GetImagenResultados(0))) << copa.GetImagenResultados(0);
    EXPECT_TRUE(HayFicheroJuego(copa.GetImagenTrofeoGrande(0))) << copa.GetImagenTrofeoGrande(0);
    for (int32_t id : {IdComp::kTrofeoMorvela, IdComp::kTrofeoValderno, IdComp::kTrofeoSalineros, IdComp::kTrofeoPalma}) {
        CTorneoCuatro t(*MiembrosVerano::Buscar(id));
        EXPECT_TRUE(HayFicheroJuego(t.GetImagenResultados(0))) << t.GetImagenResultados(0);
        EXPECT_TRUE(HayFicheroJuego(t.GetImagenTrofeoGrande(0))) << t.GetImagenTrofeoGrande(0);
    }
}

}  // namespace
