// The new game's choice of name and club: the club-button layout, one manager per visit, the name
// limit, the manager list growing and shrinking, the show-team dialog on a nameless click and the
// countries offered.
#include <algorithm>
#include <memory>

#include "app_entorno.h"
#include "app_mundo.h"
#include "seleccion_comun.h"
#include "app/seleccion.h"
#include "competitions/competicion.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "texts/tablas.h"

namespace {

// The layouts the screen gives (one row up to ten clubs, two rows after),
// worked by hand from the spare width 344 - 26 per button around x 150.
TEST(BotonesEquipo, FilasDeEscudos)
{
    struct Caso {
        int n, i, x, y;
    } casos[] = {
        {5, 0, 171, 411},  {5, 1, 239, 411},  {5, 2, 308, 411},  {5, 3, 377, 411},  {5, 4, 446, 411},
        {10, 0, 154, 411}, {10, 1, 188, 411}, {10, 9, 463, 411},
        {11, 0, 165, 411}, {11, 5, 451, 411}, {11, 6, 165, 448}, {11, 10, 394, 448},
        {20, 0, 154, 411}, {20, 1, 188, 411}, {20, 10, 154, 448}, {20, 11, 188, 448}, {20, 19, 463, 448},
        // 14 a row or more leave no spare width: the buttons touch.
        {30, 0, 150, 411}, {30, 1, 176, 411}, {30, 15, 150, 448},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " clubs, club " << c.i);
        const CRectangulo rc = RectBotonEquipo(c.i, c.n, 10, 150, 344, 411, 448);
        EXPECT_EQ(rc, CRectangulo(c.x, c.y, c.x + 26, c.y + 36));
    }
}

class Seleccion : public PruebaSeleccionClub<KLBWinSeleccion, kPantallaSeleccion> {};

TEST_F(Seleccion, LaDivisionElegidaPoneSusEscudos)
{
    KLBWinSeleccion& s = Abrir();
    EXPECT_EQ(s.GetPais(), 22);
    ASSERT_NE(s.GetCompeticion(), KLBWinSeleccion::kSinCompeticion) << "the first Spanish division is chosen";
    CCompeticion* c = CContextoJuego::m_pListaCompeticiones->Buscar(static_cast<int32_t>(s.GetCompeticion()));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetDescriptor().m_nPais, 22);
    const int n = c->GetNumEquiposGrupo(s.GetGrupo());
    ASSERT_GT(n, 0);
    EXPECT_EQ(s.GetNumBotonesEquipo(), n);
    for (int i = 0; i < n; ++i) {
        CBotonEscudoEquipo* b = s.BotonEquipo(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->GetEquipo(), c->GetEquipoGrupo(s.GetGrupo(), i));
        EXPECT_EQ(b->GetRect(), RectBotonEquipo(i, n, 10, 150, 344, 411, 448));
        EXPECT_STREQ(b->GetText(), Equipo(b->GetEquipo())->GetNombreCorto());
    }
    EXPECT_EQ(s.BotonEquipo(n), nullptr);
    char nombre[256] = "";
    c->GetNombreGrupo(s.GetGrupo(), nombre, sizeof nombre);
    EXPECT_STREQ(s.TituloDivision().GetText(), nombre);

    // The pointer over a club names it; leaving clears it.
    s.EntrarEquipo(s.BotonEquipo(1));
    EXPECT_STREQ(s.NombreEquipoEncima().GetText(), s.BotonEquipo(1)->GetText());
    s.SalirEquipo(s.BotonEquipo(1));
    EXPECT_STREQ(s.NombreEquipoEncima().GetText(), "");

    // A division of another competition rebuilds the buttons.
    ASSERT_GE(s.BotonDivision().GetNumOpciones(), 2);
    COpcionBoton* otra = s.BotonDivision().GetOpcion(1);
    s.PulsarDivision(otra);
    EXPECT_EQ(s.GetCompeticion() * 65536u + static_cast<uint32_t>(s.GetGrupo()), otra->GetData());
    CCompeticion* c2 = CContextoJuego::m_pListaCompeticiones->Buscar(static_cast<int32_t>(s.GetCompeticion()));
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(s.GetNumBotonesEquipo(), c2->GetNumEquiposGrupo(s.GetGrupo()));
    EXPECT_EQ(s.BotonEquipo(0)->GetEquipo(), c2->GetEquipoGrupo(s.GetGrupo(), 0));
}

// The title (two lines, "enter name and team") stands on the frame's top band without running over
// the border of the right-hand bar (x = 670), in every language: a title wider than the bar stands
// left of it.
TEST_F(Seleccion, ElTituloNoCruzaElBordeDeLaBarraDerecha)
{
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        KLBWinSeleccion& s = Abrir();
        CVentanaImagen& t = s.Titulo();
        ASSERT_FALSE(t.Imagen().IsEmpty());
        const int izquierda = t.GetRect().left;
        const int derecha = izquierda + t.Imagen().Width();
        EXPECT_TRUE(derecha <= 670 || izquierda > 670) << izquierda << " to " << derecha;
        EXPECT_GE(izquierda, 0);
        EXPECT_LE(derecha, 800);
        EXPECT_LE(t.GetRect().top + t.Imagen().Height(), 52) << "below the top band";
    }
}

// The sample world gives every club a foundation year (the show-team dialog's FOUNDED box).
TEST_F(Seleccion, CadaClubDelMundoTieneSuAnoDeFundacion)
{
    int clubes = 0;
    for (const CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos) {
        if (e.m_nId >= CEquipo::kIdFinReales)
            continue;
        ++clubes;
        EXPECT_GE(e.GetAnoFundado(), 1878) << e.GetNombre();
        EXPECT_LE(e.GetAnoFundado(), 1977) << e.GetNombre();
    }
    EXPECT_GT(clubes, 20);
}

TEST_F(Seleccion, UnManagerPorVisita)
{
    KLBWinSeleccion& s = Abrir();
    EXPECT_FALSE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled()) << "nothing to accept yet";
    EXPECT_STREQ(s.EtiquetaJugador().GetText(), "JUGADOR 1");
    ASSERT_TRUE(s.CampoNombre().IsCreated());
    EXPECT_TRUE(s.CampoNombre().HasKeyboardFocus());
    // Typing stops at 14 characters.
    GFXPostText("ALEJANDRO MARTINEZ");
    GFXProcesarMensajes();
    EXPECT_STREQ(s.CampoNombre().GetText(), "ALEJANDRO MART");

    CBotonEscudoEquipo* primero = s.BotonEquipo(0);
    CBotonEscudoEquipo* segundo = s.BotonEquipo(1);
    const uint32_t club = primero->GetEquipo();
    s.PulsarEquipo(primero);
    ASSERT_EQ(Managers().GetNum(), 1);
    EXPECT_STREQ(Managers()[0].m_szNombre, "ALEJANDRO MART");
    EXPECT_EQ(Managers()[0].m_nEquipo, club);
    EXPECT_EQ(s.GetEntrados(), 1);
    EXPECT_FALSE(primero->IsEnabled()) << "the chosen club cannot be chosen again";
    EXPECT_FALSE(s.CampoNombre().IsCreated()) << "the name field closes";
    EXPECT_TRUE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());
    EXPECT_TRUE(s.BotonBorrar().IsEnabled());
    EXPECT_STREQ(s.EtiquetaJugador().GetText(), "JUGADOR 2");
    EXPECT_EQ(CContextoJuego::m_pOpciones->m_nManagerActual, 0u);
    EXPECT_EQ(Equipo(club)->m_pOficina, nullptr) << "the club is given only on acceptance";

    // A second club click in the same visit adds nobody.
    s.PulsarEquipo(segundo);
    EXPECT_EQ(Managers().GetNum(), 1);
    EXPECT_TRUE(segundo->IsEnabled());

    // BORRAR takes the entry back out and brings the name field back.
    s.PulsarBorrar(&s.BotonBorrar());
    EXPECT_EQ(Managers().GetNum(), 0);
    EXPECT_EQ(s.GetEntrados(), 0);
    EXPECT_TRUE(primero->IsEnabled());
    EXPECT_TRUE(s.CampoNombre().IsCreated());
    EXPECT_FALSE(s.BotonBorrar().IsEnabled());
    EXPECT_FALSE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());
    EXPECT_STREQ(s.EtiquetaJugador().GetText(), "JUGADOR 1");
    // A second BORRAR has nothing of this visit to remove.
    s.PulsarBorrar(&s.BotonBorrar());
    EXPECT_EQ(Managers().GetNum(), 0);

    // Another name and the second club, then acceptance gives the club.
    s.CampoNombre().SetText("ANA");
    s.PulsarEquipo(segundo);
    ASSERT_EQ(Managers().GetNum(), 1);
    EXPECT_STREQ(Managers()[0].m_szNombre, "ANA");
    const uint32_t club2 = segundo->GetEquipo();
    s.PulsarAceptar(&s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir));
    EXPECT_EQ(s.GetModalResult(), kResultadoContinuar);
    ASSERT_NE(Equipo(club2)->m_pOficina, nullptr);
    EXPECT_EQ(Equipo(club2)->GetIndiceManager(), 0u);
    EXPECT_EQ(Equipo(club)->m_pOficina, nullptr);
}

TEST_F(Seleccion, ModoEntrenadorSinBorrar)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    KLBWinSeleccion& s = Abrir();
    EXPECT_FALSE(s.BotonBorrar().IsCreated()) << "in coach mode a chosen club stays";
    s.CampoNombre().SetText("ANA");
    s.PulsarEquipo(s.BotonEquipo(0));
    EXPECT_EQ(Managers().GetNum(), 1);
    EXPECT_TRUE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());
}

TEST_F(Seleccion, UnaVisitaConManagersSoloLosConfirma)
{
    KLBWinSeleccion& primera = Abrir();
    const uint32_t club = primera.BotonEquipo(2)->GetEquipo();
    m_pPantalla.reset();
    CManager* m = Managers().Add();
    std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "YA ESTABA");
    m->m_nEquipo = club;

    KLBWinSeleccion& s = Abrir();
    EXPECT_EQ(s.GetEntrados(), 1);
    EXPECT_EQ(s.GetEntradosAlEntrar(), 1);
    EXPECT_TRUE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());
    s.CampoNombre().SetText("OTRO");
    s.PulsarEquipo(s.BotonEquipo(0));
    EXPECT_EQ(Managers().GetNum(), 1) << "club clicks are ignored";
    s.PulsarBorrar(&s.BotonBorrar());
    EXPECT_EQ(Managers().GetNum(), 1) << "the managers already there cannot be removed";
    s.PulsarAceptar(nullptr);
    ASSERT_NE(Equipo(club)->m_pOficina, nullptr);
    EXPECT_EQ(Equipo(club)->GetIndiceManager(), 0u);
}

TEST_F(Seleccion, SinNombreMuestraElEquipo)
{
    static std::vector<uint32_t> s_vistos;
    static int s_resultado = 0;
    s_vistos.clear();
    s_resultado = 0;
    EnlaceSeleccion().m_pMuestraEquipo = [](CKlbGFXPopup*, CEquipo* e) {
        s_vistos.push_back(e->m_nId);
        return s_resultado;
    };
    KLBWinSeleccion& s = Abrir();
    CBotonEscudoEquipo* b = s.BotonEquipo(3);
    s.PulsarEquipo(b);
    ASSERT_EQ(s_vistos.size(), 1u);
    EXPECT_EQ(s_vistos[0], b->GetEquipo());
    EXPECT_EQ(Managers().GetNum(), 0) << "a look at a club adds nobody";
    EXPECT_TRUE(b->IsEnabled());

    // Leaving the game from the dialog leaves the screen as the flow code.
    for (int codigo : {kFlujoMenuInicio, kFlujoSalir}) {
        s_resultado = codigo;
        try {
            s.PulsarEquipo(b);
            ADD_FAILURE() << "no exception for " << codigo;
        } catch (const CGFXException& e) {
            EXPECT_EQ(e.GetCode(), codigo);
        }
    }
    EXPECT_EQ(Managers().GetNum(), 0);
}

TEST_F(Seleccion, PaisesOfrecidos)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    {
        KLBWinSeleccion& s = Abrir();
        EXPECT_FALSE(s.BotonPais().IsEnabled());
        EXPECT_EQ(s.BotonPais().GetNumOpciones(), 0);
        for (int i = 0; i < s.BotonDivision().GetNumOpciones(); ++i) {
            CCompeticion* c = CContextoJuego::m_pListaCompeticiones->Buscar(
                static_cast<int32_t>(s.BotonDivision().GetOpcion(i)->GetData() / 65536u));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->GetDescriptor().m_nPais, 22) << "only Spain's divisions";
        }
    }
    m_pPantalla.reset();
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    KLBWinSeleccion& s = Abrir();
    EXPECT_TRUE(s.BotonPais().IsEnabled());
    ASSERT_GE(s.BotonPais().GetNumOpciones(), 1);
    EXPECT_EQ(s.BotonPais().GetOpcion(0)->GetIdOpcion(), 4500);
    EXPECT_EQ(s.BotonPais().GetOpcion(0)->GetData(), 22u);
    std::vector<uintptr_t> paises;
    for (int i = 0; i < s.BotonPais().GetNumOpciones(); ++i) {
        const uintptr_t p = s.BotonPais().GetOpcion(i)->GetData();
        EXPECT_EQ(std::count(paises.begin(), paises.end(), p), 0) << "country " << p << " listed twice";
        paises.push_back(p);
    }
    // Choosing a country by its item in the opened list shows its name and its first division.
    for (int i = 1; i < s.BotonPais().GetNumOpciones(); ++i) {
        COpcionBoton* o = s.BotonPais().GetOpcion(i);
        EXPECT_EQ(o->GetIdOpcion(), 4500 + i);
        ASSERT_TRUE(GFXPostClickControl(&s.BotonPais()));
        GFXProcesarMensajes();
        ASSERT_TRUE(GFXPostClickControl(o)) << "item " << i;
        GFXProcesarMensajes();
        GFXAvanzarReloj(2 * CBotonKlb::kPeriodoLista_ms);  // the chosen item closes the list
        ASSERT_FALSE(o->IsCreated()) << "item " << i;
        EXPECT_EQ(s.GetPais(), static_cast<int>(o->GetData()));
        EXPECT_STREQ(s.NombrePais().GetText(), CContextoJuego::m_pListaPaises->GetNombre(s.GetPais()));
        CCompeticion* c = CContextoJuego::m_pListaCompeticiones->Buscar(static_cast<int32_t>(s.GetCompeticion()));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetDescriptor().m_nPais, s.GetPais());
    }
}

}  // namespace
