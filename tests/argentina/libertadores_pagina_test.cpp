// The South American club cup's results page: made by the screens' table for the cup, opened only
// once the groups are drawn, the view of the cup's phase with its header at (41, 88), the round
// buttons that switch views, and a tear-down that closes the screen's group only when it was opened.
#include "competitions/paginacompeticion.h"
#include "libertadores_comun.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/crt.h"
#include "screens/competitions/resultadoslibertadores.h"

namespace {

class LibertadoresPagina : public PruebaLibertadores {
protected:
    void SetUp() override
    {
        PruebaLibertadores::SetUp();
        GFXIniciarPruebas();
        ASSERT_NE(m_Pantalla.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
        Registros({});
        ASSERT_TRUE(m_c.EstaLista());
        CVentanaResultadosLibertadores::Instalar();
    }
    void TearDown() override
    {
        m_Pantalla.Close();
        FabricaPaginas::Vaciar();
        PruebaLibertadores::TearDown();
    }
    // A control of the screen's group, so that closing the group shows.
    void ControlEnGrupo(uint16_t grupo)
    {
        auto* c = new CGFXStaticControl();
        ASSERT_NE(c->Create(&m_Pantalla, CRectangulo(0, 0, 10, 10), "", 0, 0), 0);
        m_Pantalla.AddCtrlToGroup(c, grupo);
    }

    CGFXDialog m_Pantalla;
    CCopaLibertadoresAbierta m_c;
};

TEST_F(LibertadoresPagina, SoloSeAbreConLosGruposSorteados)
{
    CPaginaCompeticion* p = m_c.CrearPaginaPrincipal(0);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(dynamic_cast<CVentanaResultadosLibertadores*>(p), nullptr);
    EXPECT_EQ(p->GetCompeticion(), nullptr);
    EXPECT_FALSE(p->PuedeAbrir(&m_Pantalla, &m_c));
    // Another competition is never this page's.
    CCompeticionPrueba otra(1014);
    EXPECT_FALSE(p->PuedeAbrir(&m_Pantalla, &otra));
    klb_srand(3);
    Dia(m_c, CNXDate(23, 2, 2001), GanaMenor);
    EXPECT_TRUE(p->PuedeAbrir(&m_Pantalla, &m_c));
    LiberarPagina(p);
    EXPECT_EQ(p, nullptr);
    // Without the screens' maker the cup hands out no page.
    FabricaPaginas::Vaciar();
    EXPECT_EQ(m_c.CrearPaginaPrincipal(0), nullptr);
}

TEST_F(LibertadoresPagina, CadaFaseAbreSuVista)
{
    // Last day played -> the cup's phase and the view the page opens with.
    const std::tuple<CNXDate, int, int> casos[] = {
        {CNXDate(23, 2, 2001), 0, CVentanaResultadosLibertadores::kVistaGrupos},
        {CNXDate(3, 5, 2001), 1, CVentanaResultadosLibertadores::kVistaOctavos},
        {CNXDate(17, 5, 2001), 2, CVentanaResultadosLibertadores::kVistaCuartos},
        {CNXDate(31, 5, 2001), 3, CVentanaResultadosLibertadores::kVistaSemifinales},
        {CNXDate(8, 6, 2001), 4, CVentanaResultadosLibertadores::kVistaFinal},
        {CNXDate(21, 6, 2001), 6, CVentanaResultadosLibertadores::kVistaFinal},
    };
    klb_srand(12);
    CNXDate desde(22, 2, 2001);
    for (const auto& [hasta, fase, vista] : casos) {
        SCOPED_TRACE(fase);
        Dias(m_c, desde, hasta, GanaMenor);
        desde = hasta;
        desde.SumarDias(1);
        ASSERT_EQ(m_c.GetFase(), fase);
        CVentanaResultadosLibertadores pagina;
        EXPECT_EQ(pagina.GetVista(), CVentanaResultadosLibertadores::kSinVista);
        EXPECT_EQ(pagina.GetModo(), 1);
        ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &m_c, 1, 0));
        EXPECT_EQ(pagina.GetCompeticion(), &m_c);
        EXPECT_EQ(pagina.GetVista(), vista);
        EXPECT_EQ(pagina.Cabecera().GetRect().left, 41);
        EXPECT_EQ(pagina.Cabecera().GetRect().top, 88);
        EXPECT_EQ(pagina.Cabecera().GetParent(), &m_Pantalla);
        // The view's own parts are up; the others are not.
        EXPECT_EQ(pagina.Tabla(0).IsCreated(), vista == CVentanaResultadosLibertadores::kVistaGrupos);
        EXPECT_EQ(pagina.Marcador().IsCreated(), vista == CVentanaResultadosLibertadores::kVistaOctavos);
        EXPECT_EQ(pagina.Panel(0).IsCreated(), vista == CVentanaResultadosLibertadores::kVistaCuartos);
        if (vista == CVentanaResultadosLibertadores::kVistaOctavos) {
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(pagina.Marcador().Ida(i), &m_c.m_Partidos[1][i]) << i;
        }
        if (vista == CVentanaResultadosLibertadores::kVistaCuartos) {
            EXPECT_EQ(pagina.Panel(3).Primero().m_nLocal, m_c.m_Partidos[2][3].m_nLocal);
            EXPECT_EQ(pagina.Panel(3).Segundo().m_nLocal, m_c.m_Partidos[2][7].m_nLocal);
        }
        // No view beyond the cup's phase; the earlier ones open.
        EXPECT_EQ(pagina.MostrarVista(vista + 1), false);
        EXPECT_EQ(pagina.GetVista(), vista);
        EXPECT_TRUE(pagina.MostrarVista(CVentanaResultadosLibertadores::kVistaGrupos));
        EXPECT_TRUE(pagina.Tabla(3).IsCreated());
        EXPECT_FALSE(pagina.Marcador().IsCreated());
    }
}

TEST_F(LibertadoresPagina, LosBotonesDeLaCabeceraCambianDeVistaYDeGrupos)
{
    klb_srand(21);
    Dias(m_c, CNXDate(22, 2, 2001), CNXDate(17, 5, 2001), GanaMenor);
    CVentanaResultadosLibertadores pagina;
    ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &m_c, 1, 0));
    ASSERT_EQ(pagina.GetVista(), CVentanaResultadosLibertadores::kVistaCuartos);
    auto pulsar = [&](int boton) { pagina.Cabecera().Boton(boton).Clicked(); };
    pulsar(0);
    EXPECT_EQ(pagina.GetVista(), CVentanaResultadosLibertadores::kVistaOctavos);
    pulsar(1);
    EXPECT_EQ(pagina.GetVista(), CVentanaResultadosLibertadores::kVistaCuartos);
    pulsar(1);  // the semi-finals are not drawn yet
    EXPECT_EQ(pagina.GetVista(), CVentanaResultadosLibertadores::kVistaCuartos);
    pulsar(3);
    EXPECT_EQ(pagina.GetVista(), CVentanaResultadosLibertadores::kVistaGrupos);
    EXPECT_EQ(pagina.GetModo(), 2);
    pulsar(2);
    EXPECT_EQ(pagina.GetModo(), 1);
}

TEST_F(LibertadoresPagina, ElCierreSoloCierraElGrupoDeUnaPaginaAbierta)
{
    klb_srand(5);
    Dia(m_c, CNXDate(23, 2, 2001), GanaMenor);
    // Never opened: the screen's group stays as it was.
    ControlEnGrupo(1);
    {
        CVentanaResultadosLibertadores pagina;
    }
    EXPECT_EQ(m_Pantalla.GetGroupCount(1), 1);
    // Opened in group 1: its end closes that group, not another one.
    ControlEnGrupo(2);
    {
        CVentanaResultadosLibertadores pagina;
        ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &m_c, 1, 0));
    }
    EXPECT_EQ(m_Pantalla.GetGroupCount(1), 0);
    EXPECT_EQ(m_Pantalla.GetGroupCount(2), 1);
    // A competition that is not the cup is refused.
    CVentanaResultadosLibertadores otra;
    CCompeticionPrueba liga(1014);
    EXPECT_FALSE(otra.Abrir(&m_Pantalla, &liga, 3, 0));
}

}  // namespace
