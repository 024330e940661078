// The play-off pages, headless: the promotion play-offs of the English divisions and the Serie C1 by
// their state (the view they open on, the arrows, the finalists, the winner) and the scores of a leg
// kept back until both its matches are played; the second division B's relegation play-off by round;
// the results pages of the English divisions and the Serie C1 with their play-off button.
#include <filesystem>
#include <memory>
#include <string>

#include "app/klbgfxdialog.h"
#include "competitions/espana/liga2b.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/italia/seriec1.h"
#include "core/partido.h"
#include "entorno_pagina_copa.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/playoff.h"
#include "screens/competitions/resultadosliga.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/graficosseleccion.h"

namespace {

class CLiga2BPlayOff : public CLiga2B {
public:
    using CLiga2B::m_aDescendidos;
    using CLiga2B::m_bPlayOffFormado;
};

class PlayOff : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
    }
    void TearDown() override
    {
        m_pPagina.reset();
        m_pPrincipal.reset();
        PruebaPantallas::TearDown();
    }
    static bool Activa(CGFXButtonControl& b) { return b.IsCreated() && b.IsEnabled(); }
    template <class P>
    P& Abrir(P* pagina, CCompeticion& liga)
    {
        m_pPagina.reset(pagina);
        EXPECT_TRUE(pagina->PuedeAbrir(&m_Pantalla, &liga));
        EXPECT_TRUE(pagina->Abrir(&m_Pantalla, &liga, 2, 10));
        return *pagina;
    }
    void Comando(CVentanaResultadosCopa& p, uint32_t id)
    {
        m_pPrincipal->SetOpenMode(0);
        CGFXButtonControl& b = id == CCabeceraRondas::kIdAnterior ? p.Cabecera().Anterior() : p.Cabecera().Siguiente();
        GFXPostClick(&b);
        GFXProcesarMensajes();
    }
    // The First Division's play-off: semi-final 1 between 10 and 40, semi-final 2 between 20 and 30.
    static void Semifinales(CPlayOffIng& p)
    {
        ASSERT_TRUE(p.Preparar(true));
        p.m_bPreparado = true;
        PonerPartidoEntre(p.m_aIda[0], 40, 10);
        PonerPartidoEntre(p.m_aIda[1], 30, 20);
        PonerPartidoEntre(p.m_aVuelta[0], 10, 40);
        PonerPartidoEntre(p.m_aVuelta[1], 20, 30);
    }

    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    std::unique_ptr<CPaginaCompeticion> m_pPagina;
};

// The page by the play-off's state: 1 the semi-finals with both arrows off and empty finalist cards;
// 2 the final with no winner, the previous arrow leading back to the semi-finals with the finalists named;
// 3 the winner, with no penalties suffix even after a shoot-out.
TEST_F(PlayOff, LaVistaYLasFlechasSegunElEstado)
{
    CFirstDivision liga;
    CPlayOffIng& po = liga.PlayOff();
    EXPECT_FALSE(CVentanaPlayOff(*CVentanaPlayOff::Miembro(CFirstDivision::kId)).PuedeAbrir(&m_Pantalla, &liga))
        << "no play-off set up";
    Semifinales(po);
    ASSERT_EQ(liga.EstadoPlayOff(), 1);
    {
        auto& p = Abrir(dynamic_cast<CVentanaPlayOff*>(PaginasPlayOff::CrearIngles(CFirstDivision::kId)), liga);
        EXPECT_EQ(p.GetRonda(), 1);
        EXPECT_STREQ(p.Cabecera().Titulo().GetText(), tx_comp_uk::TEXTO_FIRSTELIM);
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp_uk::TEXTO_SEMI);
        EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
        EXPECT_FALSE(Activa(p.Cabecera().Siguiente())) << "the finalists are not known";
        EXPECT_EQ(p.Cabecera().GetRect().left, 20) << "the semi-finals move the header";
        EXPECT_EQ(p.Cabecera().GetRect().top, 110);
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(p.Ficha(i).IsCreated());
            EXPECT_STREQ(p.Ficha(i).Nombre().GetText(), "") << i;
        }
        EXPECT_STREQ(p.Ficha(0).Titulo().GetText(), tx_comp::TX_FINALISTA1);
        EXPECT_FALSE(p.Ganador().IsCreated());
    }
    // The finalists known: the page opens on the final.
    po.m_aIda[0].m_bJugado = po.m_aIda[1].m_bJugado = po.m_aVuelta[0].m_bJugado = po.m_aVuelta[1].m_bJugado = 1;
    PonerPartidoEntre(po.m_aFinal[0], 10, 30);
    ASSERT_EQ(liga.EstadoPlayOff(), 2);
    {
        auto& p = Abrir(dynamic_cast<CVentanaPlayOff*>(PaginasPlayOff::CrearIngles(CFirstDivision::kId)), liga);
        ComprobarFinalPorJugar(p, 2);
        Comando(p, CCabeceraRondas::kIdAnterior);
        EXPECT_EQ(p.GetRonda(), 1);
        EXPECT_FALSE(p.Ganador().IsCreated()) << "the final's windows closed";
        EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Norte");
        EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Este");
        EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
        Comando(p, CCabeceraRondas::kIdSiguiente);
        EXPECT_EQ(p.GetRonda(), 2);
    }
    // The final played, won by the away side on penalties.
    PonerPartidoEntre(po.m_aFinal[0], 10, 30, 1, 1);
    po.m_aFinal[0].m_bPenaltis = 1;
    po.m_aFinal[0].m_bPenaltisJugados = 1;
    po.m_aFinal[0].m_nPenaltisLocal = 3;
    po.m_aFinal[0].m_nPenaltisVisitante = 4;
    ASSERT_EQ(liga.EstadoPlayOff(), 3);
    ASSERT_EQ(po.m_aFinal[0].Ganador(), 2);
    {
        auto& p = Abrir(dynamic_cast<CVentanaPlayOff*>(PaginasPlayOff::CrearIngles(CFirstDivision::kId)), liga);
        EXPECT_EQ(p.GetRonda(), 2);
        EXPECT_STREQ(p.Ganador().Nombre().GetText(), "Este");
        EXPECT_STREQ(p.Ganador().Titulo().GetText(), tx_comp::TX_GANADOR) << "no penalties suffix";
    }
}

// The round's name reads on the header's bar, the title's light colour: it was drawn black on the dark
// blue bar ("Finale" at a contrast under 2:1).
TEST_F(PlayOff, ElNombreDeLaRondaSeLeeSobreLaBarra)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    CFirstDivision liga;
    Semifinales(liga.PlayOff());
    ASSERT_EQ(liga.EstadoPlayOff(), 1);
    auto& p = Abrir(dynamic_cast<CVentanaPlayOff*>(PaginasPlayOff::CrearIngles(CFirstDivision::kId)), liga);
    const std::string nombre = p.Cabecera().NombreRonda().GetText();
    ASSERT_FALSE(nombre.empty());
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    GFXRepintarGrabandoDibujo();
    GFXComprobarTextos(false);
    bool visto = false;
    for (const GFXTextoDibujado& t : GFXTextosDibujados())
        visto = visto || t.texto == nombre;
    EXPECT_TRUE(visto) << "the round's name is drawn";
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.texto == nombre)
            ADD_FAILURE() << f.texto << (f.tipo == GFXFaltaTexto::kContraste ? " at contrast " : " cut, ")
                          << f.contraste;
    GFXBorrarFaltasTexto();
}

// Scores per leg round: shown only once both its matches with known teams are played. The English pages
// put a leg round in a row, the Serie C1's in a column; the Serie C1's header is titled with its name.
TEST_F(PlayOff, LosGolesDeCadaVueltaSegunSuFilaOColumna)
{
    CFirstDivision inglesa;
    Semifinales(inglesa.PlayOff());
    PonerPartidoEntre(inglesa.PlayOff().m_aIda[0], 40, 10, 2, 1);
    PonerPartidoEntre(inglesa.PlayOff().m_aIda[1], 30, 20, 0, 3);
    {
        auto& p = Abrir(dynamic_cast<CVentanaPlayOff*>(PaginasPlayOff::CrearIngles(CFirstDivision::kId)), inglesa);
        struct Caja {
            int i;
            const char* titulo;
            const char* local;
            const char* goles;
        };
        for (const Caja c : {Caja{0, tx_MIXED::TX_IDA, "Oeste", "2"}, Caja{1, tx_MIXED::TX_IDA, "Este", "0"},
                             Caja{2, tx_MIXED::TX_VUELTA, "Norte", ""}, Caja{3, tx_MIXED::TX_VUELTA, "Sur", ""}}) {
            ASSERT_TRUE(p.Caja(c.i).IsCreated()) << c.i;
            EXPECT_STREQ(p.Caja(c.i).Titulo().GetText(), c.titulo) << c.i;
            EXPECT_STREQ(p.Caja(c.i).Nombre(0).GetText(), c.local) << c.i;
            EXPECT_STREQ(p.Caja(c.i).Goles(0).GetText(), c.goles) << c.i;
        }
        EXPECT_EQ(p.Caja(1).GetRect().left, 247);
        EXPECT_EQ(p.Caja(2).GetRect().top, 268);
        EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "") << "the second legs are not played";
    }

    CGrupoSerieC1 grupo;
    grupo.Iniciar("Serie C1/A", "C1/A", 0, nullptr);
    PonerPartidoEntre(grupo.Promocion(CGrupoSerieC1::kIda1), 40, 10, 1, 0);
    PonerPartidoEntre(grupo.Promocion(CGrupoSerieC1::kVuelta1), 10, 40);
    PonerPartidoEntre(grupo.Promocion(CGrupoSerieC1::kIda2), 30, 20, 2, 2);
    PonerPartidoEntre(grupo.Promocion(CGrupoSerieC1::kVuelta2), 20, 30);
    ASSERT_EQ(grupo.EstadoPlayOff(), 1);
    auto& p = Abrir(dynamic_cast<CVentanaPlayOff*>(PaginasPlayOff::CrearSerieC1()), grupo);
    EXPECT_STREQ(p.Cabecera().Titulo().GetText(), "SERIE C1/A");
    EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp::TX_1_2);
    EXPECT_EQ(p.Cabecera().Anterior().GetRect().top, 1) << "the Serie C1's arrows";
    // Row 1 the first semi-final: its first leg left with goals, its second leg right without.
    EXPECT_STREQ(p.Caja(0).Goles(0).GetText(), "1");
    EXPECT_STREQ(p.Caja(0).Titulo().GetText(), tx_MIXED::TX_IDA);
    EXPECT_STREQ(p.Caja(1).Titulo().GetText(), tx_MIXED::TX_VUELTA);
    EXPECT_STREQ(p.Caja(1).Goles(0).GetText(), "");
    EXPECT_STREQ(p.Caja(2).Nombre(0).GetText(), "Este");
    EXPECT_STREQ(p.Caja(2).Goles(1).GetText(), "2");
    EXPECT_STREQ(p.Caja(3).Goles(0).GetText(), "");
}

// The Third Division's header has no emblem and needs none.
TEST_F(PlayOff, LaTerceraDivisionSinEmblema)
{
    CThirdDivision liga;
    Semifinales(liga.PlayOff());
    auto& p = Abrir(dynamic_cast<CVentanaPlayOff*>(PaginasPlayOff::CrearIngles(CThirdDivision::kId)), liga);
    EXPECT_FALSE(p.Cabecera().Emblema().IsCreated());
    EXPECT_STREQ(p.Cabecera().Titulo().GetText(), tx_comp_uk::TEXTO_THIRDELIMMIN);
    EXPECT_EQ(p.GetRonda(), 1);
    EXPECT_EQ(PaginasPlayOff::CrearIngles(IdComp::kPremierLeague), nullptr);
}

// The relegation play-off: closed until the league forms it; round 1 with the two losers named once both
// ties are decided; opened on round 2 once its teams are known; the relegated card only with the list.
TEST_F(PlayOff, ElPlayOffDeDescensoPorRondas)
{
    CLiga2BPlayOff liga;
    {
        CVentanaPlayOffDescenso p;
        EXPECT_FALSE(p.PuedeAbrir(&m_Pantalla, &liga));
    }
    liga.m_bPlayOffFormado = true;
    CArrayPartidos& r1 = liga.PlayOff1();
    CArrayPartidos& r2 = liga.PlayOff2();
    r1.SetSize(4);
    r2.SetSize(2);
    PonerPartidoEntre(r1[0], 10, 20, 1, 0);
    PonerPartidoEntre(r1[1], 30, 40, 0, 0);
    PonerPartidoEntre(r1[2], 20, 10);
    PonerPartidoEntre(r1[3], 40, 30);
    {
        auto& p = Abrir(dynamic_cast<CVentanaPlayOffDescenso*>(PaginasPlayOff::CrearDescenso2B()), liga);
        EXPECT_EQ(p.GetRonda(), 0);
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp::TX_RONDA1);
        const std::string titulo = p.Cabecera().Titulo().GetText();
        EXPECT_NE(titulo.find(std::string(" - ") + tx_comp::TX_PLAYOFFS), std::string::npos) << titulo;
        EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
        EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
        EXPECT_FALSE(p.Cabecera().Emblema().IsCreated());
        EXPECT_STREQ(p.Caja(0).Goles(0).GetText(), "1");
        EXPECT_STREQ(p.Caja(2).Goles(0).GetText(), "") << "the second legs are not played";
        EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "");
    }
    // Both ties decided: the losers meet in round 2, which the next arrow reaches.
    PonerPartidoEntre(r1[2], 20, 10, 0, 0);
    PonerPartidoEntre(r1[3], 40, 30, 2, 0);
    PonerPartidoEntre(r2[0], 20, 30);
    PonerPartidoEntre(r2[1], 30, 20);
    {
        auto& p = Abrir(dynamic_cast<CVentanaPlayOffDescenso*>(PaginasPlayOff::CrearDescenso2B()), liga);
        EXPECT_EQ(p.GetRonda(), 1) << "opened on round 2 once its teams are known";
        EXPECT_TRUE(Activa(p.Cabecera().Anterior()));
        EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
        EXPECT_FALSE(p.Ficha(2).IsCreated()) << "nobody relegated yet";
        EXPECT_STREQ(p.Caja(4).Nombre(0).GetText(), "Sur");
        Comando(p, CCabeceraRondas::kIdAnterior);
        EXPECT_EQ(p.GetRonda(), 0);
        EXPECT_FALSE(p.Caja(4).IsCreated());
        EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Sur");
        EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Este");
        EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
        Comando(p, CCabeceraRondas::kIdSiguiente);
        EXPECT_EQ(p.GetRonda(), 1);
    }
    PonerPartidoEntre(r2[0], 20, 30, 2, 0);
    liga.m_aDescendidos.Anadir(30);
    auto& p = Abrir(dynamic_cast<CVentanaPlayOffDescenso*>(PaginasPlayOff::CrearDescenso2B()), liga);
    EXPECT_STREQ(p.Caja(4).Goles(0).GetText(), "2");
    EXPECT_STREQ(p.Caja(5).Goles(0).GetText(), "") << "the second leg is not played";
    ASSERT_TRUE(p.Ficha(2).IsCreated());
    EXPECT_STREQ(p.Ficha(2).Titulo().GetText(), tx_comp::TX_DESCIENDE);
    EXPECT_STREQ(p.Ficha(2).Nombre().GetText(), "Este");
}

// The English divisions' results page: the league's dates under the division's caption, the play-off
// button enabled once the play-off is set up, pressed the play-off page, pressed again the dates.
TEST_F(PlayOff, LaPaginaDeResultadosInglesaAbreElPlayOff)
{
    CSecondDivision liga;
    ASSERT_TRUE(liga.Iniciar());
    FabricaPaginas::Vaciar();
    CPantallaResultadosLiga::Instalar();
    auto* pagina = dynamic_cast<CPantallaResultadosIng*>(liga.CrearPaginaPrincipal(0));
    ASSERT_NE(pagina, nullptr);
    Abrir(pagina, liga);
    EXPECT_EQ(pagina->GetJornada(), 1u) << "nothing played: the first date";
    EXPECT_TRUE(pagina->Tira().IsCreated());
    EXPECT_GT(pagina->NumPartidos(), 0);
    EXPECT_FALSE(pagina->Boton(0).Boton().IsEnabled()) << "no play-off yet";
    EXPECT_STREQ(pagina->Boton(0).Boton().GetText(), tx_comp::TX_PLAYOFFS);

    Semifinales(liga.PlayOff());
    Abrir(dynamic_cast<CPantallaResultadosIng*>(liga.CrearPaginaPrincipal(0)), liga);
    pagina = dynamic_cast<CPantallaResultadosIng*>(m_pPagina.get());
    ASSERT_TRUE(pagina->Boton(0).Boton().IsEnabled());
    pagina->Boton(0).Alternar(nullptr);
    EXPECT_EQ(pagina->Vista(), 1);
    EXPECT_FALSE(pagina->Tira().IsCreated());
    auto* po = dynamic_cast<CVentanaPlayOff*>(pagina->PaginaFase(0));
    ASSERT_NE(po, nullptr);
    EXPECT_STREQ(po->Cabecera().Titulo().GetText(), tx_comp_uk::TEXTO_SECONDELIM);
    EXPECT_STREQ(pagina->Boton(0).Boton().GetText(), tx_comp_uk::TEXTO_LIGA_MIN);
    pagina->Boton(0).Alternar(nullptr);
    EXPECT_EQ(pagina->Vista(), 0);
    EXPECT_EQ(pagina->PaginaFase(0), nullptr);
    EXPECT_TRUE(pagina->Tira().IsCreated());
}

// The Serie C1's results page keeps the group that made it, even opened with the whole league.
TEST_F(PlayOff, LaPaginaDeResultadosDeLaSerieC1GuardaSuGrupo)
{
    CSerieC1 serie;
    serie.Iniciar(0);
    CGrupoSerieC1* grupo = serie.Grupo(1);
    ASSERT_NE(grupo, nullptr);
    FabricaPaginas::Vaciar();
    CPantallaResultadosLiga::Instalar();
    auto* pagina = dynamic_cast<CPantallaResultadosLiga*>(serie.CrearPaginaPrincipal(1));
    ASSERT_NE(pagina, nullptr);
    Abrir(pagina, serie);
    EXPECT_EQ(pagina->GetCompeticion(), grupo);
    EXPECT_EQ(pagina->NumPartidos(), 9);
    EXPECT_EQ(pagina->Panel().Partido(0), grupo->Partido(0, 0));
    EXPECT_FALSE(pagina->Boton(0).Boton().IsEnabled());
    PonerPartidoEntre(grupo->Promocion(CGrupoSerieC1::kIda1), 40, 10);
    Abrir(dynamic_cast<CPantallaResultadosLiga*>(serie.CrearPaginaPrincipal(1)), serie);
    pagina = dynamic_cast<CPantallaResultadosLiga*>(m_pPagina.get());
    EXPECT_TRUE(pagina->Boton(0).Boton().IsEnabled());
    EXPECT_TRUE(pagina->CambiarVista(1));
    ASSERT_NE(pagina->PaginaFase(0), nullptr);
    EXPECT_EQ(pagina->PaginaFase(0)->GetCompeticion(), grupo);
}

// Every fixed picture the play-off pages and the English and Serie C1 view buttons load is in a generated
// world.
TEST_F(PlayOff, ElMundoGeneradoTieneSusImagenes)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    ASSERT_TRUE(EscribirGraficosSeleccionMundo());
    const std::string botones = "Graficos\\botones\\general\\";
    const std::string rutas[] = {
        botones + "bot_off.bmp",
        botones + "bot_off_alpha.bmp",
        botones + "bot_on.bmp",
        botones + "bot_on_alpha.bmp",
        "Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg",
        "Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg",
        "Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg"};
    for (const std::string& r : rutas) {
        EXPECT_TRUE(HayFicheroJuego(r)) << r;
    }
}

}  // namespace
