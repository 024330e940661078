// The life cycle of the competition pages between the competition that makes them and the screen that
// shows them, the table of page makers, and the picture window placed centred on a point.
#include <filesystem>

#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "screens/competitions/widgets/ventanagrafico.h"

namespace {

// What the pages of a test did: pages alive, pages opened, and what the next page answers.
struct CRegistroPaginas {
    // Raised by the page constructors and lowered by their destructors, so a value above zero once
    // the holders are gone means a page leaked.
    int vivas = 0;
    // Never lowered by a page, so it also counts pages made and released again within one call.
    int hechas = 0;
    // Answered by both Abrir and Crear after they have stored their arguments, so false imitates a
    // page that fails late.
    bool abrir = true;
    bool puedeAbrir = true;
    // An int rather than the pages' uint16_t, so that -1 can mean that no page was opened yet.
    int ultimoGrupo = -1;
    uint16_t ultimoEquipo = 0;
};
// Global because the makers are plain functions with no context to carry a record; SetUp replaces
// it before each test.
CRegistroPaginas g_registroPaginas;

// A matchday page that puts one control of its own into its control group, as the leagues' pages do.
class CPaginaJornadaPrueba : public CPaginaJornada {
public:
    CPaginaJornadaPrueba()
    {
        ++g_registroPaginas.vivas;
        ++g_registroPaginas.hechas;
    }
    ~CPaginaJornadaPrueba() override
    {
        // Takes the label added in Abrir out of the dialog's group. It must also cope with a page
        // whose Abrir never ran.
        CerrarGrupo();
        --g_registroPaginas.vivas;
    }
    bool PuedeAbrir(CGFXDialog*, CCompeticion*) override { return g_registroPaginas.puedeAbrir; }
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override
    {
        // Kept before anything can fail: the parent and group are what the page needs to close its
        // group on destruction.
        m_pantalla.Guardar(padre, grupo);
        m_pCompeticion = competicion;
        m_nEquipo = equipo;
        g_registroPaginas.ultimoGrupo = grupo;
        g_registroPaginas.ultimoEquipo = equipo;
        auto* rotulo = new CGFXStaticControl();
        rotulo->Create(padre, CRectangulo(0, 0, 10, 10), "", 0, 0);
        padre->AddCtrlToGroup(rotulo, grupo);
        // The label is already in the group here, so a false answer leaves a half-open page that
        // its destructor has to clean up.
        return g_registroPaginas.abrir;
    }
};

// A standings page that adds no control, so its destructor has no group to close and tests follow
// it through the counters alone.
class CPaginaClasificacionPrueba : public CPaginaClasificacion {
public:
    CPaginaClasificacionPrueba()
    {
        ++g_registroPaginas.vivas;
        ++g_registroPaginas.hechas;
    }
    ~CPaginaClasificacionPrueba() override { --g_registroPaginas.vivas; }
    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override
    {
        m_pantalla.Guardar(padre, grupo);
        m_pCompeticion = competicion;
        m_nEquipo = equipo;
        g_registroPaginas.ultimoGrupo = grupo;
        return g_registroPaginas.abrir;
    }
};

// Ignores the index and makes a page for whatever it is asked; refusing bad indices is left to the
// callers.
CPaginaCompeticion* CrearJornadaPrueba(CCompeticion&, int)
{
    return new CPaginaJornadaPrueba();
}

CPaginaBase* CrearClasificacionPrueba(CCompeticion&, ETipoPaginaComp, int)
{
    return new CPaginaClasificacionPrueba();
}

// Registers both test makers under the id of a league with two groups, so pages come from the same
// table the screens use.
class Paginas : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        g_registroPaginas = CRegistroPaginas();
        m_Liga.m_nGrupos = 2;
        // The table is keyed by competition id and outlives a test, so registering here also
        // restores a maker that another test removed.
        FabricaPaginas::SetCreadorResultados(m_Liga.GetId(), CrearJornadaPrueba);
        FabricaPaginas::SetCreadorBase(m_Liga.GetId(), ETipoPaginaComp::kClasificacion, CrearClasificacionPrueba);
    }
    CCompeticionFalsa m_Liga{1000};
};

TEST_F(Paginas, OnlyTheIndicesOfTheSubCompetitionsGiveAPage)
{
    const struct {
        int indice;
        bool mostrada;
    } casos[] = {{-1, false}, {0, true}, {1, true}, {2, false}, {100, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        // Reset for each case because the standings page made further down raises the same
        // counter.
        g_registroPaginas.hechas = 0;
        CPaginaResultadosMostrada resultados;
        EXPECT_EQ(resultados.Mostrar(m_Pantalla, &m_Liga, c.indice, 40), c.mostrada);
        EXPECT_EQ(resultados.Pagina() != nullptr, c.mostrada);
        EXPECT_EQ(g_registroPaginas.hechas, c.mostrada ? 1 : 0) << "no page is even made for a bad index";
        CPaginaClasificacionMostrada clasificacion;
        EXPECT_EQ(clasificacion.Mostrar(m_Pantalla, &m_Liga, c.indice, 40), c.mostrada);
        EXPECT_EQ(PaginasPantalla::TienePaginaResultados(&m_Liga, c.indice), c.mostrada);
        EXPECT_EQ(PaginasPantalla::TienePaginaClasificacion(&m_Liga, c.indice), c.mostrada);
    }
    // Both holders are local to the loop body, so each round has released its pages by now.
    EXPECT_EQ(g_registroPaginas.vivas, 0);
}

TEST_F(Paginas, AResultsPageOpensInGroupOneForTheScreensClubAndIsReleasedWithItsGroup)
{
    {
        CPaginaResultadosMostrada resultados;
        ASSERT_TRUE(resultados.Mostrar(m_Pantalla, &m_Liga, 1, 40));
        EXPECT_EQ(g_registroPaginas.ultimoGrupo, 1);
        EXPECT_EQ(g_registroPaginas.ultimoEquipo, 40);
        EXPECT_EQ(resultados.Pagina()->GetCompeticion(), &m_Liga);
        // The one control is the label from Abrir; a page left behind by the next Mostrar would
        // make it two.
        EXPECT_EQ(m_Pantalla.GetGroupCount(1), 1);
        // Showing another entry releases the first page before the second is made.
        ASSERT_TRUE(resultados.Mostrar(m_Pantalla, &m_Liga, 0, 40));
        EXPECT_EQ(g_registroPaginas.vivas, 1);
        EXPECT_EQ(m_Pantalla.GetGroupCount(1), 1);
    }
    EXPECT_EQ(g_registroPaginas.vivas, 0);
    EXPECT_EQ(m_Pantalla.GetGroupCount(1), 0) << "the released page closed its control group";
}

TEST_F(Paginas, APageThatCannotOpenIsReleasedAtOnce)
{
    CPaginaResultadosMostrada resultados;
    ASSERT_TRUE(resultados.Mostrar(m_Pantalla, &m_Liga, 0, 40));
    // Changed after the first page opened, so the second Mostrar fails with a page already held.
    g_registroPaginas.abrir = false;
    EXPECT_FALSE(resultados.Mostrar(m_Pantalla, &m_Liga, 1, 40));
    EXPECT_EQ(resultados.Pagina(), nullptr) << "the screen holds no page after a failure";
    EXPECT_EQ(g_registroPaginas.vivas, 0);
    // The failed page had put its label into group 1 before answering false, so zero shows that
    // its destructor ran and removed it.
    EXPECT_EQ(m_Pantalla.GetGroupCount(1), 0);
}

TEST_F(Paginas, AStandingsPageThatCannotBeBuiltLeavesTheOldPageShown)
{
    CPaginaClasificacionMostrada clasificacion;
    ASSERT_TRUE(clasificacion.Mostrar(m_Pantalla, &m_Liga, 0, 40));
    EXPECT_EQ(g_registroPaginas.ultimoGrupo, 0);
    // Kept to check identity: the same address afterwards means the old page was neither released
    // nor rebuilt.
    CPaginaBase* antes = clasificacion.Pagina();
    g_registroPaginas.abrir = false;
    EXPECT_FALSE(clasificacion.Mostrar(m_Pantalla, &m_Liga, 1, 40));
    EXPECT_EQ(clasificacion.Pagina(), antes);
    EXPECT_EQ(clasificacion.Indice(), 0);
    // Unlike the results holder, this one builds the new page while the old is alive: the count
    // goes 1, 2 and back to 1.
    EXPECT_EQ(g_registroPaginas.vivas, 1) << "the page that failed was released";
    g_registroPaginas.abrir = true;
    EXPECT_TRUE(clasificacion.Mostrar(m_Pantalla, &m_Liga, 1, 40));
    EXPECT_NE(clasificacion.Pagina(), nullptr);
    EXPECT_EQ(clasificacion.Indice(), 1);
    EXPECT_EQ(g_registroPaginas.vivas, 1) << "the page shown before was released";
}

TEST_F(Paginas, APageNeverOpenedClosesNoControlGroup)
{
    // A control of the screen's own in group 0, the group that a page closing by a zero default
    // would empty.
    auto* ajeno = new CGFXStaticControl();
    ajeno->Create(&m_Pantalla, CRectangulo(0, 0, 5, 5), "", 0, 0);
    m_Pantalla.AddCtrlToGroup(ajeno, 0);
    CPaginaCompeticion* p = m_Liga.CrearPaginaPrincipal(0);
    ASSERT_NE(p, nullptr);
    // The competition is set on opening, not by the maker, so it is still null here, while the
    // matchday already starts at 1.
    EXPECT_EQ(p->GetCompeticion(), nullptr);
    EXPECT_EQ(static_cast<CPaginaJornada*>(p)->GetJornada(), 1u);
    // Takes the pointer by reference and nulls it, which makes the second call below harmless.
    LiberarPagina(p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(g_registroPaginas.vivas, 0);
    EXPECT_EQ(m_Pantalla.GetGroupCount(0), 1);
    LiberarPagina(p);  // a null page: nothing
}

TEST_F(Paginas, ProbesReleaseTheirPageAndAskWhetherItCanOpen)
{
    EXPECT_TRUE(PaginasPantalla::PuedeAbrirPaginaResultados(&m_Liga, 0));
    g_registroPaginas.puedeAbrir = false;
    EXPECT_FALSE(PaginasPantalla::PuedeAbrirPaginaResultados(&m_Liga, 0));
    // One page per probe, even for the one that answered false: the question is put to a real
    // page.
    EXPECT_EQ(g_registroPaginas.hechas, 2);
    EXPECT_EQ(g_registroPaginas.vivas, 0);

    // SetUp registers makers for id 1000, so 1001 has none even though index 0 is asked.
    CCompeticionFalsa sinPaginas(1001);
    EXPECT_FALSE(PaginasPantalla::TienePaginaResultados(&sinPaginas, 0)) << "no maker: no page, as before";
    EXPECT_FALSE(PaginasPantalla::TienePaginaClasificacion(&sinPaginas, 0));
    EXPECT_FALSE(PaginasPantalla::TienePaginaResultados(nullptr, 0));
}

TEST_F(Paginas, TheTableOfMakersAnswersThePreviousMakerAndRefusesResultsAsAStandingsKind)
{
    // The setter returns the maker it replaces, and a null maker unregisters the entry.
    EXPECT_EQ(FabricaPaginas::SetCreadorResultados(m_Liga.GetId(), nullptr), &CrearJornadaPrueba);
    EXPECT_EQ(m_Liga.CrearPaginaPrincipal(0), nullptr);
    EXPECT_EQ(FabricaPaginas::SetCreadorBase(m_Liga.GetId(), ETipoPaginaComp::kJornada, CrearClasificacionPrueba),
              nullptr);
    EXPECT_EQ(m_Liga.CrearPaginaFinTemporada(0), nullptr) << "only the standings kind has a maker";
    CPaginaBase* p = m_Liga.CrearPaginaClasificacion(0);
    EXPECT_NE(p, nullptr);
    LiberarPagina(p);
}

TEST_F(Paginas, ThePictureWindowIsPlacedHalfThePictureBeforeThePointAndTwiceItsSize)
{
    const std::string ruta = "diez_por_seis.gif";
    CGFXSurface imagen;
    ASSERT_TRUE(imagen.Create(10, 6, 8));
    ASSERT_TRUE(imagen.SaveGIF(ruta.c_str()));

    CVentanaGrafico ventana;
    ASSERT_TRUE(ventana.CrearCentrada(&m_Pantalla, 30, 90, ruta.c_str()));
    // A 10 by 6 picture at (30, 90): left 30 - 5 = 25, top 90 - 3 = 87, then 20 by 12 gives right
    // 45 and bottom 99.
    EXPECT_EQ(ventana.GetRect(), CRectangulo(25, 87, 45, 99));

    CVentanaGrafico impar;
    const std::string ruta2 = "siete_por_cinco.gif";
    ASSERT_TRUE(imagen.Create(7, 5, 8));
    ASSERT_TRUE(imagen.SaveGIF(ruta2.c_str()));
    ASSERT_TRUE(impar.CrearCentrada(&m_Pantalla, 30, 90, ruta2.c_str()));
    // Doubling uses the full size, not the truncated half: 14 by 10 from (27, 88) ends at (41,
    // 98).
    EXPECT_EQ(impar.GetRect(), CRectangulo(27, 88, 41, 98)) << "halves truncated: 7/2 = 3, 5/2 = 2";

    CVentanaGrafico sinPadre;
    CRORIridow nunca;
    EXPECT_FALSE(sinPadre.CrearCentrada(&nunca, 30, 90, ruta.c_str())) << "a parent never created";
}

}  // namespace
