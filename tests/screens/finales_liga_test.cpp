// The end of the leagues (946), headless: the windows of every settled league part gathered by country,
// the screen opening on Spain's first two divisions, Spain's group views from the division list (a view
// chosen again left as it is), the fourth window's place in the fourth country's view, a group's window
// without a ground over its league's other group, Argentina's
// background, a country without windows, a part whose window is refused, and the game's installation.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comun/lista_cargada.h"
#include "app/botones.h"
#include "competitions/enlacepremios.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/finalesliga.h"
#include "screens/competitions/premios/instalarpremios.h"
#include "screens/competitions/ventanafinalliga.h"

namespace {

// An end-of-season window of a fixed size.
class CVentanaFinPrueba : public CVentanaFinalLiga {
public:
    explicit CVentanaFinPrueba(bool fondo = true) : m_bFondo(fondo) {}
    CTamano GetTamano() const override { return Tamano(); }
    bool PintaFondo() const override { return m_bFondo; }
    bool m_bFondo;
    // The size of every test window (the wide windows' test changes it).
    static CTamano& Tamano()
    {
        static CTamano t(120, 60);
        return t;
    }
};

// A league of the tests: its parts, each handing out a window unless the test refuses it.
class CLigaFinPrueba : public CCompeticionFalsa {
public:
    CLigaFinPrueba(int32_t id, uint16_t pais, int partes) : CCompeticionFalsa(id)
    {
        m_descriptor = CDescriptorCompeticion(8, 16, pais, 1, 0, 1);
        m_nGrupos = partes;
    }
    bool EsLiga(int) override { return true; }
    CPaginaBase* CrearPaginaFinTemporada(int parte) override
    {
        if (m_aRechazadas.count(parte))
            return nullptr;
        return new CVentanaFinPrueba(m_aSinFondo.count(parte) == 0);
    }
    // The part of its one club (none by default).
    int GetGrupoDeEquipo(uint32_t e) override { return e == m_nClub ? m_nGrupoClub : -1; }
    std::set<int> m_aRechazadas;
    std::set<int> m_aSinFondo;  // parts whose window paints no ground of its own
    uint32_t m_nClub = 0;
    int m_nGrupoClub = -1;
};

constexpr int kEspana = 22, kItalia = 36, kArgentina = 3, kInglaterra = 30, kAlemania = 2, kFrancia = 24;

class FinalesLiga : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        // Told apart by their widths.
        EscribirBmp("Graficos\\comps\\final liga\\final_liga_esp_fondo.jpg", 640, 20, 0x802020);
        EscribirBmp("Graficos\\comps\\final liga\\final_liga_libertadores_fondo.jpg", 660, 20, 0x205080);
        EscribirBmp("Graficos\\fondos\\fondo22.jpg", 680, 20, 0x404040);
        // Every league of one level keeps the order it was added in: the selector lists Spain, then
        // Italy, Argentina, England (its fourth country), Germany and the league of no country; France
        // has no league at all.
        Anadir(1000, kEspana, 1);
        Anadir(1001, kEspana, 1);
        Anadir(1002, kEspana, 4);
        Anadir(1026, kEspana, 17);
        Anadir(1007, kItalia, 1).m_aRechazadas = {0};
        Anadir(1014, kArgentina, 1);
        for (int32_t id : {1003, 1004, 1005, 1006})
            Anadir(id, kInglaterra, 1);
        Anadir(1009, kAlemania, 4);
        Anadir(1031, 0xFFFF, 1);  // a league of no country is left out
    }
    void TearDown() override
    {
        CVentanaFinPrueba::Tamano() = CTamano(120, 60);
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aLigas.clear();
        PruebaPantallasConPrincipal::TearDown();
    }
    CLigaFinPrueba& Anadir(int32_t id, uint16_t pais, int partes)
    {
        return AnadirPropia(m_aLigas, id, pais, partes);
    }
    CPantallaFinalesLiga& Abrir()
    {
        m_pPantalla = std::make_unique<CPantallaFinalesLiga>();
        EXPECT_TRUE(FinalesLigaJuego::Crear(*m_pPantalla, m_pPrincipal.get(), 0, 0));
        return *m_pPantalla;
    }
    // The windows shown, by key, at their places.
    std::vector<std::pair<uint32_t, CPunto>> Mostradas() const
    {
        std::vector<std::pair<uint32_t, CPunto>> r;
        const CPantallaFinalesLiga& p = *m_pPantalla;
        for (size_t l = 0; l < p.m_aVentanasPais.size(); ++l)
            for (size_t i = 0; i < p.m_aVentanasPais[l].size(); ++i) {
                auto* v = dynamic_cast<CVentanaFinalLiga*>(p.m_aVentanasPais[l][i]);
                if (v && v->IsCreated() && v->IsVisible())
                    r.push_back({p.m_aClavesPais[l][i], CPunto(v->GetRect().left, v->GetRect().top)});
            }
        return r;
    }
    static uint32_t Clave(int32_t id, int parte) { return static_cast<uint32_t>(id) << 16 | static_cast<uint32_t>(parte); }
    // A country chosen in the selector's country list.
    void ElegirPais(int pais)
    {
        CGFXButtonControl opcion;
        opcion.SetData(static_cast<uintptr_t>(pais));
        m_pPantalla->OnElegirPais(&opcion);
    }
    // A division of the list chosen (its value as the list gives it).
    void ElegirDivision(uint16_t id, int parte)
    {
        CGFXButtonControl opcion;
        opcion.SetData(CControlPaisDiv::ValorDivision(id, parte));
        m_pPantalla->OnElegirDivision(&opcion);
    }

    std::unique_ptr<CPantallaFinalesLiga> m_pPantalla;
    std::vector<std::unique_ptr<CLigaFinPrueba>> m_aLigas;
};

using Colocadas = std::vector<std::pair<uint32_t, CPunto>>;

TEST_F(FinalesLiga, ReuneLasVentanasPorPaisYAbreEnEspana)
{
    CPantallaFinalesLiga& p = Abrir();
    EXPECT_EQ(p.m_aPaisesLista, (std::vector<int>{kEspana, kItalia, kArgentina, kInglaterra, kAlemania, 0xFFFF}));
    // Spain: both divisions, the four groups of 1002 and the seventeen of 1026; Italy's one part refused;
    // the league of no country left out.
    ASSERT_EQ(p.m_aVentanasPais.size(), 6u);
    EXPECT_TRUE(p.m_aVentanasPais[5].empty());
    EXPECT_EQ(p.m_aVentanasPais[0].size(), 2u + 4u + 17u);
    EXPECT_EQ(p.m_aClavesPais[0][2], Clave(1002, 0));
    EXPECT_EQ(p.m_aClavesPais[0][22], Clave(1026, 16));
    EXPECT_TRUE(p.m_aVentanasPais[1].empty());
    EXPECT_EQ(p.m_aVentanasPais[3].size(), 4u);
    // The country view of Spain: its first two divisions only, on the country background.
    EXPECT_EQ(Mostradas(), (Colocadas{{Clave(1000, 0), CPunto(16, 72)}, {Clave(1001, 0), CPunto(16, 244)}}));
    EXPECT_EQ(p.Fondo().Width(), 640);
}

TEST_F(FinalesLiga, VistasDeGruposDeEspana)
{
    CPantallaFinalesLiga& p = Abrir();
    ElegirDivision(1002, 1);
    EXPECT_EQ(p.m_nVistaEspana, CPantallaFinalesLiga::kVistaGrupos2B);
    EXPECT_EQ(Mostradas(), (Colocadas{{Clave(1002, 0), CPunto(16, 72)},
                                      {Clave(1002, 1), CPunto(16, 244)},
                                      {Clave(1002, 2), CPunto(16, 416)},
                                      {Clave(1002, 3), CPunto(297, 416)}}));
    EXPECT_EQ(p.Fondo().Width(), 680);
    // The same view chosen again: nothing is closed or placed again (a window moved stays moved).
    auto* primera = dynamic_cast<CVentanaFinalLiga*>(p.m_aVentanasPais[0][2]);
    ASSERT_NE(primera, nullptr);
    primera->Move(CRectangulo(5, 5, 5, 5));
    ElegirDivision(1002, 3);
    EXPECT_EQ(primera->GetRect().left, 5);
    EXPECT_EQ(Mostradas().size(), 4u);

    // The third division's first groups, then its last ones.
    ElegirDivision(1026, 4);
    EXPECT_EQ(p.m_nVistaEspana, CPantallaFinalesLiga::kVistaTerceraA);
    Colocadas tercera = Mostradas();
    ASSERT_EQ(tercera.size(), 10u);
    EXPECT_EQ(tercera[2], std::make_pair(Clave(1026, 2), CPunto(297, 72)));
    EXPECT_EQ(tercera[9], std::make_pair(Clave(1026, 9), CPunto(297, 416)));
    ElegirDivision(1026, 10);
    EXPECT_EQ(p.m_nVistaEspana, CPantallaFinalesLiga::kVistaTerceraB);
    tercera = Mostradas();
    ASSERT_EQ(tercera.size(), 7u);
    EXPECT_EQ(tercera.front(), std::make_pair(Clave(1026, 10), CPunto(16, 72)));
    EXPECT_EQ(tercera.back(), std::make_pair(Clave(1026, 16), CPunto(297, 416)));

    // Back to the first division: the country view again.
    ElegirDivision(1000, 0);
    EXPECT_EQ(p.m_nVistaEspana, CPantallaFinalesLiga::kVistaPais);
    EXPECT_EQ(Mostradas().size(), 2u);
}

TEST_F(FinalesLiga, LugaresDeLaVistaDePais)
{
    CPantallaFinalesLiga& p = Abrir();
    // England is the selector's fourth country: its fourth window stands beside the third.
    ElegirPais(kInglaterra);
    EXPECT_EQ(Mostradas(), (Colocadas{{Clave(1003, 0), CPunto(16, 72)},
                                      {Clave(1004, 0), CPunto(16, 244)},
                                      {Clave(1005, 0), CPunto(16, 416)},
                                      {Clave(1006, 0), CPunto(296, 416)}}));
    EXPECT_FALSE(p.m_Selector.BotonDivision().IsEnabled()) << "the division list is Spain's alone";
    EXPECT_FALSE(p.m_BotonPagina.IsCreated() && p.m_BotonPagina.IsVisible()) << "all four fit on one page";
    // Germany, the fifth: its fourth window's place is the third's, so it goes to the second page, at the
    // top, reached with the page button and back.
    ElegirPais(kAlemania);
    EXPECT_EQ(Mostradas(), (Colocadas{{Clave(1009, 0), CPunto(16, 72)},
                                      {Clave(1009, 1), CPunto(16, 244)},
                                      {Clave(1009, 2), CPunto(16, 416)}}));
    ASSERT_TRUE(p.m_BotonPagina.IsCreated());
    EXPECT_TRUE(p.m_BotonPagina.IsVisible());
    GFXPostClick(&p.m_BotonPagina);
    GFXProcesarMensajes();
    EXPECT_EQ(Mostradas(), (Colocadas{{Clave(1009, 3), CPunto(16, 72)}}));
    p.OnPagina(nullptr);
    EXPECT_EQ(Mostradas().size(), 3u);
    EXPECT_EQ(p.Fondo().Width(), 640);
    // Argentina on its own background.
    ElegirPais(kArgentina);
    EXPECT_EQ(Mostradas(), (Colocadas{{Clave(1014, 0), CPunto(16, 72)}}));
    EXPECT_EQ(p.Fondo().Width(), 660);
    EXPECT_FALSE(p.m_BotonPagina.IsVisible()) << "one page only";
    // Italy has no window: nothing shown, the background kept.
    ElegirPais(kItalia);
    EXPECT_TRUE(Mostradas().empty());
    EXPECT_EQ(p.Fondo().Width(), 660);
    // A country the selector does not offer: every window closed, nothing placed.
    ElegirPais(kArgentina);
    p.MostrarPais(kFrancia);
    EXPECT_TRUE(Mostradas().empty());
    // Spain again: the division list back on, the view of its first division.
    ElegirPais(kEspana);
    EXPECT_TRUE(p.m_Selector.BotonDivision().IsEnabled());
    EXPECT_EQ(Mostradas().size(), 2u);
}

// A league in two groups whose second group's window paints no ground of its own (Serie C1: group B's
// promoted clubs and cup places fill the columns group A's window leaves empty) is one window on the
// page: the second group lies over the first at its place, not alone on a second page, where its black
// heads stood on the dark ground and group A's columns stayed empty.
TEST_F(FinalesLiga, UnGrupoSinFondoSeColocaSobreElOtro)
{
    Anadir(1040, kItalia, 1);
    Anadir(1041, kItalia, 1);
    Anadir(1042, kItalia, 2).m_aSinFondo = {1};
    CPantallaFinalesLiga& p = Abrir();
    ElegirPais(kItalia);
    EXPECT_EQ(Mostradas(), (Colocadas{{Clave(1040, 0), CPunto(16, 72)},
                                      {Clave(1041, 0), CPunto(16, 244)},
                                      {Clave(1042, 0), CPunto(16, 416)},
                                      {Clave(1042, 1), CPunto(16, 416)}}));
    EXPECT_FALSE(p.m_BotonPagina.IsCreated() && p.m_BotonPagina.IsVisible()) << "one page only";
    // Drawn after the window it completes, so that it lies on top.
    auto orden = [&](uint32_t clave) {
        const std::vector<CPaginaBase*>& lista = p.m_aVentanasPais[1];
        for (size_t i = 0; i < lista.size(); ++i)
            if (p.m_aClavesPais[1][i] == clave)
                for (int k = 0; k < p.GetChildCount(); ++k)
                    if (p.GetChild(k) == dynamic_cast<CRORIridow*>(lista[i]))
                        return k;
        return -1;
    };
    EXPECT_GE(orden(Clave(1042, 0)), 0);
    EXPECT_GT(orden(Clave(1042, 1)), orden(Clave(1042, 0)));
    // A window with a ground that would cover another still goes to the second page (Germany's fourth).
    ElegirPais(kAlemania);
    EXPECT_EQ(Mostradas().size(), 3u);
    EXPECT_TRUE(p.m_BotonPagina.IsVisible());
}

// The page button of a country with a second page reads where it stands, at the foot of the dark
// frame (its ">>" was drawn in the default dark ink and could not be seen there), on both pages.
TEST_F(FinalesLiga, ElBotonDePaginaSeLee)
{
    CPantallaFinalesLiga& p = Abrir();
    ElegirPais(kAlemania);
    ASSERT_TRUE(p.m_BotonPagina.IsCreated());
    for (const char* texto : {">>", "<<"}) {
        SCOPED_TRACE(texto);
        ASSERT_STREQ(p.m_BotonPagina.GetText(), texto);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        p.Invalidate(true);
        GFXProcesarMensajes();
        GFXComprobarTextos(false);
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == texto;
        EXPECT_TRUE(visto) << "the button's caption is drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.texto == texto) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast ") << f.contraste;
        GFXBorrarFaltasTexto();
        p.OnPagina(nullptr);
    }
}

// The selector stands clear of every window shown (at its old place, a 570-wide window at x 16 covered
// its left part and the runner-up's name under it) and above them all, inside the screen, so the user
// sees every name and can still choose another country.
TEST_F(FinalesLiga, ElSelectorNoTapaNiQuedaBajoNingunaVentana)
{
    CVentanaFinPrueba::Tamano() = CTamano(570, 160);
    // The selector's size is its background's.
    EscribirBmp("graficos\\CtlPaisDiv\\fondo.bmp", 130, 195, 0x303030);
    CPantallaFinalesLiga& p = Abrir();
    const CRectangulo sel = p.m_Selector.GetRect();
    EXPECT_EQ(sel.left, CPantallaFinalesLiga::kXSelector);
    EXPECT_EQ(sel.top, CPantallaFinalesLiga::kYSelector);
    EXPECT_EQ(sel.Width(), 130);
    EXPECT_LE(sel.right, 800);
    EXPECT_LE(sel.bottom, 600);
    auto orden = [&](const CRORIridow* w) {
        for (int i = 0; i < p.GetChildCount(); ++i)
            if (p.GetChild(i) == w)
                return i;
        return -1;
    };
    auto comprobar = [&](const char* vista) {
        SCOPED_TRACE(vista);
        // The lowest of the selector and its two list buttons, which are the screen's own windows.
        const int selector = std::min({orden(&p.m_Selector), orden(&p.m_Selector.BotonPais()),
                                       orden(&p.m_Selector.BotonDivision())});
        ASSERT_GE(selector, 0);
        int mostradas = 0;
        for (const auto& lista : p.m_aVentanasPais)
            for (CPaginaBase* v : lista) {
                auto* w = dynamic_cast<CVentanaFinalLiga*>(v);
                if (!w || !w->IsCreated() || !w->IsVisible())
                    continue;
                ++mostradas;
                EXPECT_TRUE(w->GetRect().Interseccion(sel).IsEmpty())
                    << "a window at " << w->GetRect().left << ", " << w->GetRect().top << " meets the selector";
                EXPECT_LT(orden(w), selector);
            }
        EXPECT_GT(mostradas, 0);
    };
    comprobar("Spain's first divisions");
    ElegirPais(kInglaterra);
    comprobar("England");
    p.OnPagina(nullptr);
    comprobar("England's second page");
    ElegirPais(kEspana);
    ElegirDivision(1002, 1);
    comprobar("Spain's second division B groups");
}

TEST_F(FinalesLiga, SinPaisesExtranjerosSoloEspana)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    CPantallaFinalesLiga& p = Abrir();
    EXPECT_EQ(p.m_aPaisesLista, std::vector<int>{kEspana});
    EXPECT_EQ(Mostradas().size(), 2u);
}

// The screen opens on the manager's own league, not on Spain's first divisions: its part's view in
// Spain, its country's view abroad; without a manager on Spain's country view.
TEST_F(FinalesLiga, AbreEnLaLigaDelManager)
{
    const struct {
        int32_t liga;
        uint16_t pais;
        int parte;
        int paisMostrado;
        int vista;
        size_t mostradas;
    } casos[] = {
        {1002, kEspana, 2, kEspana, CPantallaFinalesLiga::kVistaGrupos2B, 4},
        {1026, kEspana, 12, kEspana, CPantallaFinalesLiga::kVistaTerceraB, 7},
        {1001, kEspana, 0, kEspana, CPantallaFinalesLiga::kVistaPais, 2},
        {1005, kInglaterra, 0, kInglaterra, CPantallaFinalesLiga::kVistaPais, 3},
        // Germany's fourth part stands on its country's second page: that page opens.
        {1009, kAlemania, 3, kAlemania, CPantallaFinalesLiga::kVistaPais, 1},
    };
    CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(20);
    ASSERT_NE(club, nullptr);
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "league " << c.liga << " part " << c.parte);
        auto liga = std::find_if(m_aLigas.begin(), m_aLigas.end(), [&](const auto& l) { return l->GetId() == c.liga; });
        ASSERT_NE(liga, m_aLigas.end());
        (*liga)->m_nClub = 20;
        (*liga)->m_nGrupoClub = c.parte;
        club->m_nPaisLiga = static_cast<uint8_t>(c.pais);
        club->m_nCompeticion = static_cast<uint32_t>(c.liga);
        managers.SetSize(1);
        managers[0].m_nEquipo = 20;
        CPantallaFinalesLiga& p = Abrir();
        EXPECT_EQ(p.m_nPaisMostrado, c.paisMostrado);
        EXPECT_EQ(p.m_nVistaEspana, c.vista);
        const Colocadas mostradas = Mostradas();
        EXPECT_EQ(mostradas.size(), c.mostradas);
        EXPECT_TRUE(std::any_of(mostradas.begin(), mostradas.end(),
                                [&](const auto& m) { return m.first == Clave(c.liga, c.parte); }));
        (*liga)->m_nClub = 0;
        managers.SetSize(0);
    }
}

TEST_F(FinalesLiga, ElJuegoLaInstala)
{
    const CPantallasCompInfo::CEnlace info = CPantallasCompInfo::Enlace();
    const CEnlacePremios premios = EnlacePremios();
    CPantallasCompInfo::Enlace().m_pFinalesLiga = nullptr;
    InstalarPantallasPremios();
    EXPECT_EQ(CPantallasCompInfo::Enlace().m_pFinalesLiga, &FinalesLigaJuego::Crear);
    {
        CPantallaFinalesLiga p;
        EXPECT_EQ(p.Init(m_pPrincipal.get(), nullptr, 0), 1);
        EXPECT_STREQ(p.GetPaginaAyuda(), "ayuda\\final_de_liga.htm");
        EXPECT_EQ(p.m_aVentanasPais.size(), 6u);
    }
    CPantallasCompInfo::Enlace() = info;
    EnlacePremios() = premios;
}

}  // namespace
