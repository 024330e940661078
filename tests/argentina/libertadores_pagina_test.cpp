// The South American club cup's results page over a cup played day by day: made by the screens' table
// for the cup, opened only once the groups are drawn, the round of the cup's phase with its header at
// (41, 88), the header's arrows and the groups button that switch what is shown, the final's winner
// named when the champion screen opens the page on the final's day, and a tear-down that closes the
// screen's group only when the page was opened.
#include <string>

#include "competitions/paginacompeticion.h"
#include "libertadores_comun.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/crt.h"
#include "screens/competitions/pages/libertadores.h"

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
        CVentanaLibertadores::Instalar();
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
    EXPECT_NE(dynamic_cast<CVentanaLibertadores*>(p), nullptr);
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

TEST_F(LibertadoresPagina, CadaFaseAbreSuRonda)
{
    // Last day played -> the cup's phase and the round the page opens on.
    const std::tuple<CNXDate, int, int> casos[] = {
        {CNXDate(23, 2, 2001), 0, CCopaLibertadores::kLiguilla},
        {CNXDate(3, 5, 2001), 1, CCopaLibertadores::kOctavos},
        {CNXDate(17, 5, 2001), 2, CCopaLibertadores::kCuartos},
        {CNXDate(31, 5, 2001), 3, CCopaLibertadores::kSemifinales},
        {CNXDate(8, 6, 2001), 4, CCopaLibertadores::kFinal},
        {CNXDate(21, 6, 2001), 6, CCopaLibertadores::kFinal},
    };
    klb_srand(12);
    CNXDate desde(22, 2, 2001);
    for (const auto& [hasta, fase, ronda] : casos) {
        SCOPED_TRACE(fase);
        Dias(m_c, desde, hasta, GanaMenor);
        desde = hasta;
        desde.SumarDias(1);
        ASSERT_EQ(m_c.GetFase(), fase);
        CVentanaLibertadores pagina;
        EXPECT_EQ(pagina.GetCompeticion(), nullptr);
        ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &m_c, 1, 0));
        EXPECT_EQ(pagina.GetCompeticion(), &m_c);
        EXPECT_EQ(pagina.GetRonda(), ronda);
        EXPECT_EQ(pagina.Cabecera().GetRect().left, 41);
        EXPECT_EQ(pagina.Cabecera().GetRect().top, 88);
        EXPECT_EQ(pagina.Cabecera().GetParent(), &m_Pantalla);
        // The round's own parts are up; the others are not.
        EXPECT_EQ(pagina.Tabla(0).IsCreated(), ronda == CCopaLibertadores::kLiguilla);
        EXPECT_EQ(pagina.Marcador().IsCreated(), ronda == CCopaLibertadores::kOctavos);
        EXPECT_EQ(pagina.Panel(0).IsCreated(), ronda == CCopaLibertadores::kCuartos);
        if (ronda == CCopaLibertadores::kOctavos) {
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(pagina.Marcador().Ida(i), &m_c.m_Partidos[1][i]) << i;
                EXPECT_EQ(pagina.Marcador().Vuelta(i), &m_c.m_Partidos[1][i + 8]) << i;
            }
        }
        if (ronda == CCopaLibertadores::kCuartos) {
            EXPECT_EQ(pagina.Panel(3).Primero().m_nLocal, m_c.m_Partidos[2][3].m_nLocal);
            EXPECT_EQ(pagina.Panel(3).Segundo().m_nLocal, m_c.m_Partidos[2][7].m_nLocal);
        }
        // Nothing of a round beyond the cup's phase is built, and the header offers no way there; the
        // earlier rounds open.
        EXPECT_FALSE(pagina.Cabecera().Siguiente().IsCreated() && pagina.Cabecera().Siguiente().IsEnabled());
        if (ronda < CCopaLibertadores::kFinal) {
            pagina.MostrarRonda(ronda + 1);
            EXPECT_EQ(pagina.WidgetsAbiertos(), 0);
            EXPECT_FALSE(pagina.Tabla(0).IsCreated());
        }
        pagina.MostrarRonda(CCopaLibertadores::kLiguilla);
        EXPECT_EQ(pagina.GetRonda(), CCopaLibertadores::kLiguilla);
        EXPECT_TRUE(pagina.Tabla(3).IsCreated());
        EXPECT_FALSE(pagina.Marcador().IsCreated());
    }
}

// The champion screen opens the page from inside the final's second-leg day, before the cup moves on
// to its finished phase: the page is on the final and names the champion the cup gave the screen.
TEST_F(LibertadoresPagina, LaPaginaQueAbreElCampeonNombraAlGanadorDeLaFinal)
{
    klb_srand(12);
    Dias(m_c, CNXDate(22, 2, 2001), CNXDate(8, 6, 2001), GanaMenor);
    ASSERT_EQ(m_c.GetFase(), 4);
    // The finalists named, so that the page's winner can be read.
    ASSERT_FALSE(m_c.m_Partidos[CCopaLibertadores::kFinal].IsEmpty());
    const CPartido& ida = m_c.m_Partidos[CCopaLibertadores::kFinal][0];
    for (const auto& [id, nombre] : {std::pair{ida.m_nLocal, "Finalista A"}, std::pair{ida.m_nVisitante, "Finalista B"}}) {
        CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(id);
        ASSERT_NE(e, nullptr) << id;
        e->SetNombreCorto(nombre);
    }
    struct CVista {
        int veces = 0;
        uint32_t equipo = 0;
        int ronda = -1;
        std::string ganador;
    };
    static CVista s_vista;
    static CGFXDialog* s_pantalla;
    static CCopaLibertadoresAbierta* s_copa;
    s_vista = CVista();
    s_pantalla = &m_Pantalla;
    s_copa = &m_c;
    void (*anterior)(int32_t, uint32_t) = EnlacePantallasComp().m_pMostrarPantallaCompeticion;
    EnlacePantallasComp().m_pMostrarPantallaCompeticion = [](int32_t, uint32_t e) {
        CVentanaLibertadores pagina;
        ++s_vista.veces;
        s_vista.equipo = e;
        if (!pagina.Abrir(s_pantalla, s_copa, 1, 0))
            return;
        s_vista.ronda = pagina.GetRonda();
        if (pagina.Ganador().Nombre().IsCreated())
            s_vista.ganador = pagina.Ganador().Nombre().GetText();
    };
    Dias(m_c, CNXDate(9, 6, 2001), CNXDate(21, 6, 2001), GanaMenor);
    EnlacePantallasComp().m_pMostrarPantallaCompeticion = anterior;
    ASSERT_EQ(m_c.GetFase(), CCopaLibertadores::kFaseTerminada);
    ASSERT_NE(m_c.m_nCampeon, 0);
    const CEquipo* campeon = CContextoJuego::m_pListaEquipos->GetEquipo(m_c.m_nCampeon);
    ASSERT_NE(campeon, nullptr);
    ASSERT_STRNE(campeon->GetNombreCorto(), "");
    EXPECT_EQ(s_vista.veces, 1);
    EXPECT_EQ(s_vista.equipo, m_c.m_nCampeon);
    EXPECT_EQ(s_vista.ronda, CCopaLibertadores::kFinal);
    EXPECT_EQ(s_vista.ganador, campeon->GetNombreCorto());
}

TEST_F(LibertadoresPagina, LasFlechasYElBotonDeGruposCambianLoQueSeVe)
{
    klb_srand(21);
    Dias(m_c, CNXDate(22, 2, 2001), CNXDate(17, 5, 2001), GanaMenor);
    CVentanaLibertadores pagina;
    ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &m_c, 1, 0));
    ASSERT_EQ(pagina.GetRonda(), CCopaLibertadores::kCuartos);
    pagina.Cabecera().Anterior().Clicked();
    EXPECT_EQ(pagina.GetRonda(), CCopaLibertadores::kOctavos);
    pagina.Cabecera().Siguiente().Clicked();
    EXPECT_EQ(pagina.GetRonda(), CCopaLibertadores::kCuartos);
    // The semi-finals are not drawn yet: no next arrow to press.
    EXPECT_FALSE(pagina.Cabecera().Siguiente().IsCreated() && pagina.Cabecera().Siguiente().IsEnabled());
    pagina.Cabecera().Anterior().Clicked();
    pagina.Cabecera().Anterior().Clicked();
    ASSERT_EQ(pagina.GetRonda(), CCopaLibertadores::kLiguilla);
    ASSERT_TRUE(pagina.Selector().IsCreated());
    EXPECT_FALSE(pagina.SegundaMitad());
    const int grupoA = pagina.Tabla(0).Titulo().m_nGrupo;
    pagina.Selector().Boton().Clicked();
    EXPECT_TRUE(pagina.SegundaMitad());
    EXPECT_EQ(pagina.Tabla(0).Titulo().m_nGrupo, grupoA + 4);
    pagina.Selector().Boton().Clicked();
    EXPECT_FALSE(pagina.SegundaMitad());
    EXPECT_EQ(pagina.Tabla(0).Titulo().m_nGrupo, grupoA);
}

TEST_F(LibertadoresPagina, ElCierreSoloCierraElGrupoDeUnaPaginaAbierta)
{
    klb_srand(5);
    Dia(m_c, CNXDate(23, 2, 2001), GanaMenor);
    // Never opened: the screen's group stays as it was.
    ControlEnGrupo(1);
    {
        CVentanaLibertadores pagina;
    }
    EXPECT_EQ(m_Pantalla.GetGroupCount(1), 1);
    // Opened in group 1: its end closes that group, not another one.
    ControlEnGrupo(2);
    {
        CVentanaLibertadores pagina;
        ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &m_c, 1, 0));
    }
    EXPECT_EQ(m_Pantalla.GetGroupCount(1), 0);
    EXPECT_EQ(m_Pantalla.GetGroupCount(2), 1);
    // A competition that is not the cup is refused.
    CVentanaLibertadores otra;
    CCompeticionPrueba liga(1014);
    EXPECT_FALSE(otra.Abrir(&m_Pantalla, &liga, 3, 0));
}

}  // namespace
