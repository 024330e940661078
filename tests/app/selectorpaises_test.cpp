// The world-map team picker: the regions' country lists, the team badges' rows, excluded teams,
// the list in the alphabetical order of the language's names, the choice and the close, and presses
// on the map (land, sea, outside).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app_entorno.h"
#include "app_mundo.h"
#include "app/selectorpaises.h"
#include "competitions/competicion.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/win/cadenas.h"
#include "comun/idioma_restaurado.h"
#include "texts/tablas.h"
#include "comun/graficos_pantallas.h"

namespace {

TEST(RegionesMapa, ListasDePaises)
{
    struct Caso {
        uint32_t region, n, pais;
    } casos[] = {
        {6, 0, 4},    {6, 1, 0},    {0, 0, 2},    {0, 6, 22},  {0, 20, 54}, {0, 21, 0},  {1, 7, 90},
        {1, 23, 58},  {1, 24, 0},   {2, 1, 83},   {2, 2, 0},   {3, 9, 72},  {4, 0, 114}, {5, 0, 193},
        {5, 2, 65},   {7, 4, 121},  {7, 5, 0},
        // Only the low byte of n counts.
        {6, 256, 4},
        // No region above 7.
        {8, 0, 0},    {255, 0, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PaisDeRegion(c.n, c.region), c.pais) << "region " << c.region << ", n " << c.n;

    struct Pertenece {
        uint32_t pais, region;
        bool dentro;
    } pertenencias[] = {
        {22, 0, true}, {22, 1, false}, {30, 0, true},  {112, 1, true}, {4, 6, true}, {121, 7, true},
        {22 + 256, 0, true},  // the low byte of the country number
        {22, 8, false}, {0, 0, false}, {83, 2, true}, {83, 3, false},
    };
    for (const Pertenece& p : pertenencias)
        EXPECT_EQ(PaisEnRegion(p.pais, p.region), p.dentro) << "country " << p.pais << ", region " << p.region;

    // Every region's list: its length and every member in it.
    const int largos[kNumRegionesMapa] = {21, 24, 2, 10, 6, 3, 1, 5};
    for (uint32_t r = 0; r < kNumRegionesMapa; ++r) {
        int n = 0;
        while (PaisDeRegion(static_cast<uint32_t>(n), r))
            EXPECT_TRUE(PaisEnRegion(PaisDeRegion(static_cast<uint32_t>(n++), r), r));
        EXPECT_EQ(n, largos[r]) << "region " << r;
    }
    const int arriba[kNumRegionesMapa] = {90, 88, 145, 100, 115, 76, 176, 100};
    const char* raiz[kNumRegionesMapa] = {"europaocc", "europaori", "noramerica", "sudamerica",
                                          "asiaocc",   "asiaori",   "oceania",    "africa"};
    for (int r = 0; r < kNumRegionesMapa; ++r) {
        EXPECT_EQ(ArribaRegionMapa(r), arriba[r]);
        EXPECT_STREQ(RaizRegionMapa(r), raiz[r]);
    }
    EXPECT_STREQ(TextoRegionMapa(0), "EUROPA OCCIDENTAL");
    EXPECT_STREQ(TextoRegionMapa(7), "AFRICA");
}

// The picker's badges: one row below 11 teams, two rows after, around x 225
// in a width of 392, rows at 245 and 277; worked by hand.
TEST(RegionesMapa, FilasDeEquipos)
{
    struct Caso {
        int n, j, x, y;
    } casos[] = {
        {10, 0, 231, 245}, {10, 1, 270, 245}, {10, 9, 583, 245},
        {11, 0, 244, 245}, {11, 1, 309, 245}, {11, 5, 570, 245}, {11, 6, 244, 277}, {11, 10, 505, 277},
        {1, 0, 408, 245},
        // 31 teams: 16 a row leave no free width, the buttons touch.
        {31, 0, 225, 245}, {31, 1, 251, 245}, {31, 15, 615, 245}, {31, 16, 225, 277}, {31, 30, 589, 277},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " teams, team " << c.j);
        EXPECT_EQ(RectBotonEquipo(c.j, c.n, 10, 225, 392, 245, 277), CRectangulo(c.x, c.y, c.x + 26, c.y + 36));
    }
}

class SelectorPaises : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        CopiarMundoPequeno(m_sCarpeta);
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        Ventana().PrepararJuego();
        CRORIridow::openModesOn = false;
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, 0);
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        CContextoJuego::m_pOpciones->m_nManagerActual = 0;
        managers[0].m_nRegion = 0;
        managers[0].m_nPaisMapa = 22;
    }
    void TearDown() override
    {
        m_pSelector.reset();
        Ventana().TerminarPartida();
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    CSelectorPaises& Abrir(const CLista<uint32_t>* excluidos, bool soloElegibles = false)
    {
        m_pSelector = std::make_unique<CSelectorPaises>();
        EXPECT_NE(m_pSelector->Crear(&Ventana(), excluidos, soloElegibles), 0);
        return *m_pSelector;
    }
    CCompeticion* PrimeraEspanola()
    {
        CLista<int32_t> ids;
        CContextoJuego::m_pListaCompeticiones->GetIdsPorTipo(ids, CFiltroCompeticion(0xFFFF, 0xFFFF, 22, 1, 0, 0));
        return ids.GetNum() ? CContextoJuego::m_pListaCompeticiones->Buscar(ids[0]) : nullptr;
    }
    // A point of the region's map whose country-map value is `pais` and
    // whose mask is `mascara` (255 land); (-1, -1) when none.
    CPunto Punto(CSelectorPaises& s, int pais, int mascara)
    {
        CGFXSurface& p = s.Mapa().Paises();
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x)
                if (static_cast<int>(p.GetPixel(x, y)) == pais &&
                    (mascara < 0 || s.Mapa().Mascara().GetAlpha(x, y) == mascara))
                    return CPunto(x, y);
        return CPunto(-1, -1);
    }
    std::unique_ptr<CSelectorPaises> m_pSelector;
};

TEST_F(SelectorPaises, EquiposDeLaDivisionYExcluidos)
{
    CCompeticion* liga = PrimeraEspanola();
    ASSERT_NE(liga, nullptr);
    const int n = liga->GetNumEquiposGrupo(0);
    ASSERT_GE(n, 3);
    CLista<uint32_t> excluidos;
    excluidos.Anadir(liga->GetEquipoGrupo(0, 2));
    excluidos.Anadir(liga->GetEquipoGrupo(0, 0));  // given unsorted
    CSelectorPaises& s = Abrir(&excluidos);
    EXPECT_EQ(s.GetRegion(), 0);
    EXPECT_EQ(s.GetPais(), 22);
    EXPECT_EQ(s.GetCompeticion(), static_cast<uint16_t>(liga->GetId()));
    EXPECT_EQ(s.GetParte(), 0);
    EXPECT_TRUE(s.BotonDivision().IsEnabled());
    ASSERT_EQ(s.GetNumEquipos(), n);
    for (int j = 0; j < n; ++j) {
        CBotonEscudoEquipo* b = s.BotonEquipo(j);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetEquipo(), liga->GetEquipoGrupo(0, j));
        EXPECT_EQ(b->GetRect(), RectBotonEquipo(j, n, 10, 225, 392, 245, 277));
        EXPECT_EQ(b->IsEnabled(), j != 0 && j != 2) << "team " << j;
        EXPECT_EQ(b->GetSonido(CBotonSonido::kEntra), 74);
        EXPECT_EQ(b->GetSonido(CBotonSonido::kSale), 75);
        EXPECT_EQ(b->GetSonido(CBotonSonido::kIzqAbajo), 76);
    }
    // The region drop-down lists the eight regions; the country one the region's countries.
    ASSERT_EQ(s.BotonRegion().GetNumOpciones(), 8);
    EXPECT_EQ(s.BotonPais().GetNumOpciones(), 21);
    EXPECT_EQ(s.BotonPais().GetOpcion(5)->GetData(), 22u) << "Spain after Alemania, Austria, Bélgica, Dinamarca, Escocia";
    EXPECT_STREQ(s.ValorColumna(0).GetText(), "EUROPA OCCIDENTAL");

    // The pointer over a team names it.
    s.EntrarEquipo(s.BotonEquipo(1));
    EXPECT_STREQ(s.NombreEquipo().GetText(), s.BotonEquipo(1)->GetText());
    s.SalirEquipo(s.BotonEquipo(1));
    EXPECT_STREQ(s.NombreEquipo().GetText(), "");

    // Choosing a team ends with its id and remembers region and country.
    CContextoJuego::m_pListaManagers->operator[](0).m_nPaisMapa = 99;
    CBotonEscudoEquipo* elegido = s.BotonEquipo(1);
    s.ElegirEquipo(elegido);
    EXPECT_EQ(s.GetResultado(), elegido->GetEquipo());
    EXPECT_EQ(s.GetModalResult(), static_cast<int>(elegido->GetEquipo()));
    EXPECT_EQ(CContextoJuego::m_pListaManagers->operator[](0).m_nPaisMapa, 22u);
}

// The names of the country list as it shows them, top to bottom.
std::vector<std::string> NombresLista(CSelectorPaises& s)
{
    std::vector<std::string> v;
    for (int i = 0; i < s.BotonPais().GetNumOpciones(); ++i)
        v.push_back(s.BotonPais().GetOpcion(i)->GetTexto());
    return v;
}

TEST_F(SelectorPaises, LaListaDePaisesVaPorElOrdenAlfabeticoDeSusNombresEnElIdioma)
{
    const CIdiomaRestaurado restaurado(true);
    struct Caso {
        int32_t idioma;
        std::vector<std::string> tramo;  // consecutive rows of western Europe's list
    } casos[] = {
        {textos::kIdiomaEspanol, {"Islandia", "Islas Feroe", "Italia", "Liechtenstein"}},
        {textos::kIdiomaIngles, {"England", "Faroe Islands", "France", "Germany"}},
    };
    for (const Caso& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        CSelectorPaises& s = Abrir(nullptr);
        for (int r = 0; r < kNumRegionesMapa; ++r) {
            COpcionBoton region(static_cast<int>(CSelectorPaises::kIdRegion), "", static_cast<uintptr_t>(r), 0);
            s.ElegirRegion(&region);
            const std::vector<std::string> nombres = NombresLista(s);
            for (size_t i = 1; i < nombres.size(); ++i)
                EXPECT_LE(lstrcmpA(nombres[i - 1].c_str(), nombres[i].c_str()), 0)
                    << "language " << c.idioma << ", region " << r << ": " << nombres[i - 1] << " before " << nombres[i];
            if (r != 0)
                continue;
            auto it = std::find(nombres.begin(), nombres.end(), c.tramo.front());
            ASSERT_NE(it, nombres.end()) << c.tramo.front();
            ASSERT_LE(static_cast<size_t>(nombres.end() - it), nombres.size());
            ASSERT_GE(static_cast<size_t>(nombres.end() - it), c.tramo.size());
            EXPECT_EQ(std::vector<std::string>(it, it + static_cast<std::ptrdiff_t>(c.tramo.size())), c.tramo);
        }
        m_pSelector.reset();
    }
}

// Each region lists the countries of that part of the world, by their names: none under the first
// country's name, which the table gives a number it does not name (eastern Asia listed two
// "Otros" before Japan), and the continents' own (North America listed Japan and Uruguay).
TEST_F(SelectorPaises, CadaRegionListaSusPaisesConNombre)
{
    const CIdiomaRestaurado restaurado(true);
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
    textos::principal::g_nIdioma = textos::kIdiomaEspanol;
    CSelectorPaises& s = Abrir(nullptr);
    const std::string otros = CContextoJuego::m_pListaPaises->GetNombre(0);
    const std::vector<std::vector<std::string>> esperados = {
        {}, {}, {"Estados Unidos", "México"}, {}, {"Arabia Saudí", "Armenia", "Georgia", "Irán", "Israel"},
        {"Japón"}, {"Australia"}, {"Egipto", "Marruecos", "Nigeria", "Sudáfrica"}};
    for (int r = 0; r < kNumRegionesMapa; ++r) {
        COpcionBoton region(static_cast<int>(CSelectorPaises::kIdRegion), "", static_cast<uintptr_t>(r), 0);
        s.ElegirRegion(&region);
        const std::vector<std::string> nombres = NombresLista(s);
        ASSERT_FALSE(nombres.empty()) << "region " << r;
        for (const std::string& n : nombres) {
            EXPECT_FALSE(n.empty()) << "region " << r;
            EXPECT_NE(n, otros) << "region " << r;
        }
        if (!esperados[static_cast<size_t>(r)].empty()) {
            EXPECT_EQ(nombres, esperados[static_cast<size_t>(r)]) << "region " << r;
        }
    }
    COpcionBoton region3(static_cast<int>(CSelectorPaises::kIdRegion), "", 3, 0);
    s.ElegirRegion(&region3);
    const std::vector<std::string> nombres = NombresLista(s);
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "Uruguay"), nombres.end());
    EXPECT_EQ(std::find(nombres.begin(), nombres.end(), "Canadá"), nombres.end());
}

TEST_F(SelectorPaises, CerrarNoRecuerdaNada)
{
    CSelectorPaises& s = Abrir(nullptr);
    COpcionBoton inglaterra(static_cast<int>(CSelectorPaises::kIdPais), "", 30, 0);
    s.ElegirPais(&inglaterra);
    EXPECT_EQ(s.GetPais(), 30);
    s.Cerrar(nullptr);
    EXPECT_EQ(s.GetResultado(), 0u);
    EXPECT_EQ(CContextoJuego::m_pListaManagers->operator[](0).m_nPaisMapa, 22u);
}

TEST_F(SelectorPaises, PaisSinLigas)
{
    CSelectorPaises& s = Abrir(nullptr);
    // Andorra-like country 75 of region 0 has no league: its own teams, if any.
    COpcionBoton sinLiga(static_cast<int>(CSelectorPaises::kIdPais), "", 75, 0);
    s.ElegirPais(&sinLiga);
    EXPECT_EQ(s.GetPais(), 75);
    EXPECT_EQ(s.GetCompeticion(), CSelectorPaises::kSinCompeticion);
    EXPECT_FALSE(s.BotonDivision().IsEnabled());
    EXPECT_EQ(s.BotonDivision().GetNumOpciones(), 0);
    EXPECT_STREQ(s.ValorColumna(2).GetText(), "");
    const int propios = CContextoJuego::m_pListaEquipos->GetEquiposPais(75);
    EXPECT_EQ(s.GetNumEquipos(), propios < 0 ? 0 : propios);

    // A region change lists the new region's countries.
    COpcionBoton oceania(static_cast<int>(CSelectorPaises::kIdRegion), "", 6, 0);
    s.ElegirRegion(&oceania);
    EXPECT_EQ(s.GetRegion(), 6);
    ASSERT_EQ(s.BotonPais().GetNumOpciones(), 1);
    EXPECT_EQ(s.BotonPais().GetOpcion(0)->GetData(), 4u);
    COpcionBoton fuera(static_cast<int>(CSelectorPaises::kIdRegion), "", 8, 0);
    s.ElegirRegion(&fuera);
    EXPECT_EQ(s.GetRegion(), 6) << "no region 8";
}

TEST_F(SelectorPaises, PulsacionesEnElMapa)
{
    CSelectorPaises& s = Abrir(nullptr);
    ASSERT_FALSE(s.Mapa().Paises().IsEmpty()) << "the sample world draws the region maps";
    EXPECT_EQ(s.Mapa().GetRect().top, 90);
    const CPunto tierra = Punto(s, 30, 255);
    const CPunto mar = Punto(s, 0, -1);
    ASSERT_NE(tierra, CPunto(-1, -1));
    ASSERT_NE(mar, CPunto(-1, -1));

    // The sea and outside the map select nothing.
    for (CPunto pt : {mar, CPunto(-3, 5), CPunto(5, -3), CPunto(s.Mapa().Width() + 2, 5),
                      CPunto(5, s.Mapa().Height() + 2)}) {
        s.Mapa().GFXEvMouseLDown(pt, 0);
        EXPECT_EQ(s.GetPais(), 22) << pt.x << "," << pt.y;
    }
    // Moving over a country names it; over the sea the name goes.
    s.Mapa().GFXEvMouseMove(tierra, 0);
    EXPECT_STREQ(s.NombrePaisEncima().GetText(), CContextoJuego::m_pListaPaises->GetNombre(30));
    s.Mapa().GFXEvMouseMove(mar, 0);
    EXPECT_STREQ(s.NombrePaisEncima().GetText(), "");
    // Leaving the map straight from a country (to the region list above it) takes its name and
    // flag away too: they stayed, as if that country were the one chosen.
    s.Mapa().GFXEvMouseMove(tierra, 0);
    ASSERT_STRNE(s.NombrePaisEncima().GetText(), "");
    s.Mapa().GFXEvMouseOut(CPunto(tierra.x, -5), 0);
    EXPECT_STREQ(s.NombrePaisEncima().GetText(), "");
    // A press on the land of a country selects it.
    s.Mapa().GFXEvMouseLDown(tierra, 0);
    EXPECT_EQ(s.GetPais(), 30);
    CCompeticion* c = CContextoJuego::m_pListaCompeticiones->Buscar(s.GetCompeticion());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetDescriptor().m_nPais, 30);
}

// Offering only what may be chosen (the job search's clubs of the leagues the game plays): the
// region and country lists hold only those with a team that is not excluded, it opens on one of
// them whatever the manager saw last, and the map's other countries are not taken.
TEST_F(SelectorPaises, SoloLoElegibleSeOfrece)
{
    // Every club but the Spanish ones' is excluded, and one Spanish club too.
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CLista<uint32_t> excluidos;
    for (int p = 0; const CEquipo* e = equipos.GetEquipoPosicion(p); ++p)
        if (e->m_nPais != 22)
            excluidos.Anadir(e->m_nId);
    CCompeticion* liga = PrimeraEspanola();
    ASSERT_NE(liga, nullptr);
    excluidos.Anadir(liga->GetEquipoGrupo(0, 0));
    const struct {
        uint32_t region, pais;  // what the manager saw last
    } casos[] = {{0, 22}, {6, 4}, {0, 30}, {3, 3}, {9, 22}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "last seen: region " << c.region << ", country " << c.pais);
        (*CContextoJuego::m_pListaManagers)[0].m_nRegion = c.region;
        (*CContextoJuego::m_pListaManagers)[0].m_nPaisMapa = c.pais;
        CSelectorPaises& s = Abrir(&excluidos, true);
        EXPECT_EQ(s.GetRegion(), 0);
        EXPECT_EQ(s.GetPais(), 22);
        ASSERT_EQ(s.BotonRegion().GetNumOpciones(), 1);
        EXPECT_EQ(s.BotonRegion().GetOpcion(0)->GetData(), 0u);
        ASSERT_EQ(s.BotonPais().GetNumOpciones(), 1);
        EXPECT_EQ(s.BotonPais().GetOpcion(0)->GetData(), 22u);
        EXPECT_STREQ(s.BotonPais().GetOpcion(0)->GetTexto(), CContextoJuego::m_pListaPaises->GetNombre(22));
        EXPECT_STREQ(s.ValorColumna(1).GetText(), CContextoJuego::m_pListaPaises->GetNombre(22));
        EXPECT_TRUE(s.PaisElegible(22));
        EXPECT_FALSE(s.PaisElegible(30));
        EXPECT_FALSE(s.BotonEquipo(0)->IsEnabled());
        EXPECT_TRUE(s.BotonEquipo(1)->IsEnabled());
        // A press on England's land selects nothing.
        const CPunto inglaterra = Punto(s, 30, 255);
        ASSERT_NE(inglaterra, CPunto(-1, -1));
        s.Mapa().GFXEvMouseLDown(inglaterra, 0);
        EXPECT_EQ(s.GetPais(), 22);
    }
    // Without the choice every region and country is offered, the excluded teams disabled.
    CSelectorPaises& todo = Abrir(&excluidos);
    EXPECT_EQ(todo.BotonRegion().GetNumOpciones(), 8);
    EXPECT_EQ(todo.BotonPais().GetNumOpciones(), 21);
    EXPECT_TRUE(todo.PaisElegible(30));
}

}  // namespace
