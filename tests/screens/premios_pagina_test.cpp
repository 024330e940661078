// The award page of the managers, top scorers and goalkeepers, headless: which countries let it
// open, its rows for the selected country, the scroll bar and the first row shown, and the rows of
// an online client's award list, and long names fitted to their boxes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "competitions/listacompeticiones.h"
#include "core/entrenador.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "tools/makeworld/graficospremios.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/competitions/premios/instalarpremios.h"
#include "screens/competitions/premios/nombrepremio.h"
#include "screens/pasoscomunes.h"
#include "screens/competitions/premios/paginajugadores.h"
#include "screens/competitions/premios/paginapremios.h"
#include "texts/tablas.h"
#include "texts/tx_comp_mundo.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"

namespace {

// A league of the test's country with as many parts as it likes and a top scorer per part.
class CLigaPaginaPremios : public CCompeticionFalsa {
public:
    CLigaPaginaPremios(int32_t id, uint16_t pais, int partes) : CCompeticionFalsa(id)
    {
        m_descriptor = CDescriptorCompeticion(8, 16, pais, 1, 0, 1);
        m_nGrupos = partes;
    }
    std::map<int, std::pair<uint16_t, int>> m_goleador;
    uint16_t GetMejorGoleador(int g, int& cuenta) override
    {
        cuenta = m_goleador.count(g) ? m_goleador[g].second : 0;
        return m_goleador.count(g) ? m_goleador[g].first : 0;
    }
    std::map<int, std::pair<uint16_t, int>> m_portero;  // a part's goalkeeper and his goals conceded
    uint16_t GetMejorPortero(int g, int& cuenta) override
    {
        cuenta = m_portero.count(g) ? m_portero[g].second : 0;
        return m_portero.count(g) ? m_portero[g].first : 0;
    }
};

class PaginaPremios : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        for (CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
            e.m_nPais = e.m_nPaisLiga = 22;
        m_pLiga = new CLigaPaginaPremios(1000, 22, 8);
        for (int g = 0; g < 8; ++g)
            m_pLiga->m_goleador[g] = {static_cast<uint16_t>(500 + g), 20 - g};
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_pLiga);
    }
    void TearDown() override
    {
        CContextoJuego::m_bPartidaOnline = 0;
        CContextoJuego::m_pListaCompeticiones->BorrarTodas();
        PruebaPantallas::TearDown();
    }
    void ConManager(uint16_t equipo)
    {
        HacerHumano(equipo);
        CContextoJuego::m_pListaManagers->Add()->m_nEquipo = equipo;
    }
    CLigaPaginaPremios* m_pLiga = nullptr;
};

TEST_F(PaginaPremios, SinPaisQueCalifiqueNoSeAbre)
{
    CPaginaPremios sinManager;
    EXPECT_FALSE(sinManager.CrearGoleadores(&m_Pantalla, 0, 0, 0, {})) << "no human manager";
    ConManager(40);
    m_pLiga->m_goleador.erase(3);
    CPaginaPremios sinGoleador;
    EXPECT_FALSE(sinGoleador.CrearGoleadores(&m_Pantalla, 0, 0, 0, {})) << "a part without a top scorer";
    CPaginaPremios mesMalo;
    EXPECT_FALSE(mesMalo.CrearManagers(&m_Pantalla, 13, 2001, 0, {}));
    CPaginaPremios managers;
    EXPECT_TRUE(managers.CrearManagers(&m_Pantalla, 3, 2001, 0, {})) << "the managers page needs a league only";
    managers.Close();
}

TEST_F(PaginaPremios, FilasYDesplazamiento)
{
    ConManager(40);
    CPaginaPremios pagina;
    ASSERT_TRUE(pagina.CrearGoleadores(&m_Pantalla, 0, 0, 0, {}));
    // The selector started on the user's country and the page took its eight parts.
    EXPECT_EQ(pagina.GetPais(), 22);
    ASSERT_EQ(pagina.GetNumFilas(), 8);
    EXPECT_EQ(pagina.Filas()[5].m_nSub, 5);
    EXPECT_EQ(pagina.Filas()[5].m_nJugador, 505);
    EXPECT_EQ(pagina.Filas()[5].m_nCuenta, 15);
    EXPECT_TRUE(pagina.Scroll().IsEnabled()) << "six rows or more";

    // Eight rows and a scroll position of 5: the first row shown is 8 - 6 = 2, rows 2 to 7 drawn.
    struct Caso {
        int posicion, primera;
    };
    for (const Caso& c : {Caso{0, 0}, Caso{1, 1}, Caso{2, 2}, Caso{5, 2}, Caso{7, 2}}) {
        pagina.Scroll().SetPos(c.posicion, false);
        pagina.Desplazar();
        EXPECT_EQ(pagina.GetPrimeraFila(), c.primera) << c.posicion;
    }
    pagina.Scroll().SetPos(5, false);
    pagina.Desplazar();
    const auto visibles = pagina.FilasVisibles();
    ASSERT_EQ(visibles.size(), 6u);
    EXPECT_EQ(visibles.front().m_nSub, 2);
    EXPECT_EQ(visibles.back().m_nSub, 7);
    // A new choice of country starts again from the first row.
    pagina.CambiarPais();
    EXPECT_EQ(pagina.GetPrimeraFila(), 0);
    pagina.Close();

    // Fewer than six rows: no scroll bar, every row from the first place.
    m_pLiga->m_nGrupos = 3;
    CPaginaPremios corta;
    ASSERT_TRUE(corta.CrearGoleadores(&m_Pantalla, 0, 0, 0, {}));
    EXPECT_EQ(corta.GetNumFilas(), 3);
    EXPECT_FALSE(corta.Scroll().IsEnabled());
    EXPECT_EQ(corta.FilasVisibles().size(), 3u);
    corta.Close();
}

// The page's selector is of countries alone: no division drop-down beside it, and a country chosen
// in its drop-down (foreign leagues on) turns the page to that country's rows.
TEST_F(PaginaPremios, ElegirOtroPaisCambiaLasFilasYNoHayDivisiones)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    auto* italiana = new CLigaPaginaPremios(2000, 36, 2);
    italiana->m_goleador = {{0, {900, 30}}, {1, {901, 25}}};
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(italiana);
    ConManager(40);
    CPaginaPremios pagina;
    ASSERT_TRUE(pagina.CrearGoleadores(&m_Pantalla, 0, 0, 0, {}));
    ASSERT_EQ(pagina.GetPais(), 22);
    ASSERT_EQ(pagina.GetNumFilas(), 8);
    EXPECT_FALSE(pagina.Selector().BotonDivision().IsVisible()) << "a countries-only selector";
    const COpcionBoton* italia = nullptr;
    for (int k = 0; k < pagina.Selector().BotonPais().GetNumOpciones(); ++k)
        if (pagina.Selector().BotonPais().GetOpcion(k)->GetData() == 36u)
            italia = pagina.Selector().BotonPais().GetOpcion(k);
    ASSERT_NE(italia, nullptr) << "Italy is offered";
    PulsarControl(&pagina, static_cast<uint32_t>(italia->GetIdOpcion()), 36);
    EXPECT_EQ(pagina.GetPais(), 36) << "the page follows the country chosen";
    ASSERT_EQ(pagina.GetNumFilas(), 2);
    EXPECT_EQ(pagina.Filas()[0].m_nJugador, 900);
    pagina.Close();
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
}

TEST_F(PaginaPremios, LaFlechaDeLaBarraBajaUnaFilaHastaLasUltimasSeis)
{
    ConManager(40);
    CPaginaPremios pagina;
    ASSERT_TRUE(pagina.CrearGoleadores(&m_Pantalla, 0, 0, 0, {}));
    ASSERT_EQ(pagina.GetNumFilas(), 8);
    // Eight rows, six shown: two clicks reach the last first row (2), a third changes nothing.
    const int primeras[] = {1, 2, 2};
    for (int primera : primeras) {
        GFXPostClick(pagina.Scroll().GetArrowDown());
        GFXProcesarMensajes();
        EXPECT_EQ(pagina.GetPrimeraFila(), primera);
    }
    GFXPostClick(pagina.Scroll().GetArrowUp());
    GFXProcesarMensajes();
    EXPECT_EQ(pagina.GetPrimeraFila(), 1);
    pagina.Close();
}

TEST_F(PaginaPremios, ElPasoDelAnioEjecutaLaPaginaYDevuelveSuResultado)
{
    ConManager(40);
    // The scorers of the year on the main window, ended by the leave-to-menu code.
    int filas = -1;
    CGFXGuion guion;
    guion.Accion([&] {
        auto* pagina = dynamic_cast<CPaginaPremios*>(CGFXSistema::VentanaModal());
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->GetTipo(), CPaginaPremios::ETipo::kGoleadores);
        filas = pagina->GetNumFilas();
    });
    guion.Terminar(20030);
    guion.Encolar();
    EXPECT_EQ(PantallasPremiosJuego::MostrarPaso(EPasoPremios::kGoleadoresAnio, 0, 0), 20030);
    EXPECT_EQ(filas, 8);
    // Without a qualifying country the page is not run: nothing shown.
    m_pLiga->m_goleador.erase(0);
    EXPECT_EQ(PantallasPremiosJuego::MostrarPaso(EPasoPremios::kGoleadoresAnio, 0, 0), 915);
}

// The pages of the year that the award steps run without showing them first are in front while
// they run: the walks' record notes each (by its screen id) as it comes and as it goes.
TEST_F(PaginaPremios, LasPaginasDelAnioQuedanEnElRegistroDeLosPaseos)
{
    ConManager(40);
    const std::string ruta = (m_Carpeta / "pantallas.txt").string();
    setenv("KLB_PASEO_PANTALLAS", ruta.c_str(), 1);
    const struct {
        EPasoPremios paso;
        const char* registro;
    } casos[] = {
        {EPasoPremios::kGoleadoresAnio, "+936\n-936\n"},
        {EPasoPremios::kJugadoresAnio, "+948\n-948\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        std::filesystem::remove(ruta);
        CGFXGuion guion;
        guion.Terminar(20030);
        guion.Encolar();
        EXPECT_EQ(PantallasPremiosJuego::MostrarPaso(c.paso, 0, 0), 20030);
        std::ifstream f(ruta, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()), c.registro);
    }
    unsetenv("KLB_PASEO_PANTALLAS");
}

TEST_F(PaginaPremios, PrimeraFilaPorPosicion)
{
    struct Caso {
        int posicion, filas, primera;
    };
    for (const Caso& c : {Caso{0, 3, 0}, Caso{2, 3, 2}, Caso{5, 8, 2}, Caso{1, 8, 1}, Caso{0, 6, 0}, Caso{3, 6, 0}})
        EXPECT_EQ(CPaginaPremios::PrimeraFila(c.posicion, c.filas), c.primera) << c.posicion << " " << c.filas;
}

TEST_F(PaginaPremios, FilasDeLaListaDeUnClienteOnline)
{
    ConManager(40);
    CContextoJuego::m_bPartidaOnline = 1;
    // Country 22 with the league's two parts; country 30 is not the selected one.
    CListaPremios lista = {
        {22, {{1000, {{30, {{30, 700, 9}, {20, 700, 9}}}, {10, {{10, 0, 0}}}}}}},
        {30, {{1003, {{40, {{40, 800, 3}}}}}}},
    };
    CPaginaPremios pagina;
    ASSERT_TRUE(pagina.CrearGoleadores(&m_Pantalla, 0, 0, 0, lista)) << "the scorers come from the list";
    ASSERT_EQ(pagina.GetNumFilas(), 2);
    EXPECT_EQ(pagina.Filas()[0].m_nEquipo, 30);
    EXPECT_EQ(pagina.Filas()[0].m_nJugador, 700);
    EXPECT_EQ(pagina.Filas()[0].m_nCuenta, 9);
    EXPECT_EQ(pagina.Filas()[1].m_nJugador, 0) << "a part without a top scorer shows its box and name only";
    EXPECT_FALSE(pagina.Scroll().IsEnabled());
    pagina.Close();
}

TEST_F(PaginaPremios, ImagenesDeLasFilasDeJugadores)
{
    struct Caso {
        int i, n;
        const char* imagen;
        const char* mascara;
    };
    const Caso casos[] = {
        {0, 1, "barra_top_clara.bmp", "barra_top_alpha.bmp"},  // a division of one club: the top picture
        {0, 2, "barra_top_clara.bmp", "barra_top_alpha.bmp"},
        {1, 2, "barra_down_oscura.bmp", "barra_down_alpha.bmp"},
        {4, 5, "barra_down_clara.bmp", "barra_down_alpha.bmp"},
        {1, 5, "barra_med_oscura.bmp", ""},
        {2, 5, "barra_med_clara.bmp", ""},
    };
    const std::string carpeta = "Graficos\\comps\\jugadores_del_año\\";
    for (const Caso& c : casos) {
        EXPECT_EQ(CFilaJugadorPremio::ImagenFila(c.i, c.n), carpeta + c.imagen) << c.i << "/" << c.n;
        EXPECT_EQ(CFilaJugadorPremio::MascaraFila(c.i, c.n), *c.mascara ? carpeta + c.mascara : "") << c.i;
    }
}

// The clubs of a division and their players of the month or of the season.
class CDivisionJugadoresPremio : public CLigaPaginaPremios {
public:
    CDivisionJugadoresPremio() : CLigaPaginaPremios(1000, 22, 1) {}
    std::map<uint16_t, uint16_t> m_mes, m_temporada;
    int GetNumEquiposGrupo(int) override { return 3; }
    uint16_t GetEquipoGrupo(int, int i) override { return static_cast<uint16_t>(10 * (i + 1)); }
    uint16_t GetJugadorDelMesEquipo(int, uint32_t e, int, int) override { return m_mes[static_cast<uint16_t>(e)]; }
    uint16_t GetJugadorTemporadaEquipo(int, uint32_t e) override { return m_temporada[static_cast<uint16_t>(e)]; }
};

TEST_F(PaginaPremios, FilasDeUnaDivisionDeJugadores)
{
    auto* division = new CDivisionJugadoresPremio();
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones[0] = division;
    delete m_pLiga;
    m_pLiga = division;
    division->m_mes = {{10, 101}, {20, 201}, {30, 301}};
    division->m_temporada = {{10, 111}};
    ConManager(40);

    CPaginaJugadoresAnio mes;
    ASSERT_TRUE(mes.Crear(3, 2001, {}));
    ASSERT_TRUE(mes.CambiarDivisionMes(1000, 0));
    ASSERT_EQ(mes.GetNumFilas(), 3);
    EXPECT_EQ(mes.Fila(0).m_nJugador, 101);
    EXPECT_EQ(mes.Fila(2).m_nJugador, 301);
    EXPECT_EQ(mes.Fila(1).GetRect().top, 131 + 18) << "rows 18 pixels apart from y 131";
    EXPECT_FALSE(mes.CambiarDivisionMes(1099, 0)) << "a competition not in the list";
    EXPECT_EQ(mes.GetNumFilas(), 0);
    mes.Close();

    // The year: the season's player, else none for a club without a squad.
    CPaginaJugadoresAnio anio;
    ASSERT_TRUE(anio.Init(&m_Pantalla, nullptr, 0));
    ASSERT_TRUE(anio.CambiarDivisionAnio(1000, 0));
    ASSERT_EQ(anio.GetNumFilas(), 3);
    EXPECT_EQ(anio.Fila(0).m_nJugador, 111);
    EXPECT_EQ(anio.Fila(1).m_nJugador, 0);
    anio.Close();

    // No club of the human manager's country with a player for every club: the month page does not open.
    division->m_mes.erase(20);
    CPaginaJugadoresAnio sinJugadores;
    EXPECT_FALSE(sinJugadores.Crear(3, 2001, {}));
}

// On an online client the players page is the received list's, for a month or for the year: the
// rows are the server's players, not the ones the client's own league would give.
TEST_F(PaginaPremios, ElClienteOnlineMuestraLosJugadoresDelMesODelAnioDeLaLista)
{
    auto* division = new CDivisionJugadoresPremio();
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones[0] = division;
    delete m_pLiga;
    m_pLiga = division;
    division->m_mes = {{10, 101}, {20, 201}, {30, 301}};
    division->m_temporada = {{10, 111}, {20, 211}, {30, 311}};
    ConManager(40);
    CContextoJuego::m_bPartidaOnline = 1;
    const CListaPremios lista = {{22, {{1000, {{10, {{10, 501, 0}, {20, 502, 0}, {30, 503, 0}}}}}}}};
    const struct {
        EPasoPremios paso;
        CNXDate fecha;
        int mes;
    } casos[] = {
        {EPasoPremios::kJugadoresAnio, CNXDate(1, 7, 2001), 0},
        {EPasoPremios::kJugadoresMes, CNXDate(1, 3, 2001), 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        CEnvioPremios envio;
        envio.m_ePaso = c.paso;
        envio.m_Fecha = c.fecha;
        envio.m_pPremios = &lista;
        std::vector<uint16_t> jugadores;
        int mes = -1;
        CGFXGuion guion;
        guion.Accion([&] {
            auto* pagina = dynamic_cast<CPaginaJugadoresAnio*>(CGFXSistema::VentanaModal());
            ASSERT_NE(pagina, nullptr);
            mes = pagina->GetMes();
            ASSERT_TRUE(c.mes == 0 ? pagina->CambiarDivisionAnio(1000, 0) : pagina->CambiarDivisionMes(1000, 0));
            for (int i = 0; i < pagina->GetNumFilas(); ++i)
                jugadores.push_back(pagina->Fila(i).m_nJugador);
        });
        guion.Terminar(20030);
        guion.Encolar();
        EXPECT_EQ(PantallasPremiosJuego::MostrarRecibido(envio), 20030);
        EXPECT_EQ(mes, c.mes);
        EXPECT_EQ(jugadores, (std::vector<uint16_t>{501, 502, 503}));
    }
    // Without the list nothing is shown.
    CEnvioPremios sinLista;
    sinLista.m_ePaso = EPasoPremios::kJugadoresAnio;
    EXPECT_EQ(PantallasPremiosJuego::MostrarRecibido(sinLista), 915);
}

// The division's caption of the players' page reads on the page's own background (the generated
// one is dark under it, where black was lost).
// A league whose part k has one club, clubes[k]: that club is the part's best, so the managers' page
// of the year opens on the country with a row per part.
class CLigaClubesPremios : public CLigaPaginaPremios {
public:
    CLigaClubesPremios(int32_t id, uint16_t pais, std::vector<uint16_t> clubes)
        : CLigaPaginaPremios(id, pais, static_cast<int>(clubes.size())), m_aClubes(std::move(clubes))
    {
    }
    int GetNumEquiposGrupo(int) override { return 1; }
    uint16_t GetEquipoGrupo(int g, int) override { return m_aClubes[static_cast<size_t>(g)]; }
    bool EsEquipoDeGrupo(int g, uint32_t e) override { return e == m_aClubes[static_cast<size_t>(g)]; }
    std::vector<uint16_t> m_aClubes;
};

// The texts of the page cut by their boxes, and the pairs of its texts that run into each other, as
// it paints itself whole.
std::vector<std::string> TextosCortadosOSolapados(CRORIridow& pagina)
{
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    pagina.Invalidate(true);
    GFXProcesarMensajes();
    GFXComprobarTextos(false);
    std::vector<std::string> malos;
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.tipo == GFXFaltaTexto::kCortado)
            malos.push_back("cut: " + f.texto);
    const auto& textos = GFXTextosDibujados();
    if (!textos.empty() && textos[0].superficie)
        for (const auto& [a, b] : GFXTextosSolapados(textos, *textos[0].superficie))
            malos.push_back("overlap: " + textos[a].texto + " / " + textos[b].texto);
    GFXBorrarFaltasTexto();
    return malos;
}

TEST_F(PaginaPremios, LosNombresLargosCabenEnSusCajasSinPisarseNiCortarse)
{
    CContextoJuego::m_pListaCompeticiones->BorrarTodas();
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(new CLigaClubesPremios(1000, 22, {40, 30}));
    ConManager(40);
    // Club 30's coach, whose name is as long as coaches' names come.
    CEntrenador entrenador;
    entrenador.SetNombre("Maximiliano Hernández-Villalobos");
    CContextoJuego::m_pListaEquipos->GetEquipo(30)->m_pEntrenador = &entrenador;
    CManager& manager = (*CContextoJuego::m_pListaManagers)[0];
    const char kLargo[] = "Bartolomé Fernández de la Concepción Villaescusa";
    std::snprintf(manager.m_szNombre, sizeof manager.m_szNombre, "%s", kLargo);
    CContextoJuego::m_pListaEquipos->GetEquipo(40)->m_pOficina->m_nIndiceManager = 0;
    static const char kClubLargo[] = "Real Sociedad Deportiva Ciudad de Villafranca";
    CContextoJuego::m_pListaEquipos->GetEquipo(40)->SetNombreCorto(kClubLargo);
    CContextoJuego::m_pListaEquipos->GetEquipo(30)->SetNombreCorto(kClubLargo);
    CPaginaPremios pagina;
    ASSERT_TRUE(pagina.CrearManagers(&m_Pantalla, 0, 0, 0, {}));
    ASSERT_EQ(pagina.GetNumFilas(), 2);
    EXPECT_EQ(TextosCortadosOSolapados(pagina), std::vector<std::string>());
    // The names are still there, whole or shortened from their ends.
    std::vector<std::string> dibujados;
    for (const SDibujoTexto& t : TextosDe(pagina))
        dibujados.push_back(t.texto);
    auto empieza = [&](const std::string& principio) {
        for (const std::string& t : dibujados)
            if (t.rfind(principio, 0) == 0)
                return true;
        return false;
    };
    std::string todos;
    for (const std::string& t : dibujados)
        todos += "[" + t + "]";
    EXPECT_TRUE(empieza("Bartolomé Fern")) << "the manager's name, among " << todos;
    EXPECT_TRUE(empieza("Real Sociedad")) << "the club's name";
    EXPECT_TRUE(empieza("Maximiliano Hern")) << "the coach's name, among " << todos;
    pagina.Close();
    CContextoJuego::m_pListaEquipos->GetEquipo(30)->m_pEntrenador = nullptr;
    entrenador.Limpiar();  // a coach's name is his own to free
}

// The top bar of each award page names its award, in the language of the game.
// The top bar's title shows `texto`: its picture is the text's size in the title's face (empty
// without a title).
void ComprobarTituloPantalla(CKlbGFXDialog& pantalla, const char* texto)
{
    const CGFXFontInfo* fuente = pantalla.Titulo().GetFont();
    ASSERT_NE(fuente, nullptr);
    const CTamano esperado = fuente->TextSize(texto);
    ASSERT_GT(esperado.cx, 0);
    EXPECT_EQ(pantalla.Titulo().Imagen().Size(), esperado) << texto;
}

TEST_F(PaginaPremios, LaBarraDeArribaNombraElPremioDeLaPagina)
{
    ConManager(40);
    {
        CPaginaPremios goleadores;
        ASSERT_TRUE(goleadores.CrearGoleadores(&m_Pantalla, 0, 0, 0, {}));
        ComprobarTituloPantalla(goleadores, tx_comp_mundo::TEXTO_TITULO_GOLEADORES);
        goleadores.Close();
        CPaginaJugadoresAnio anio;
        ASSERT_TRUE(anio.Init(&m_Pantalla, nullptr, 0));
        ComprobarTituloPantalla(anio, tx_comp_mundo::TEXTO_TITULO_JUGADORES);
        anio.Close();
    }
    // The managers' page opens on a league whose parts have a best club.
    CContextoJuego::m_pListaCompeticiones->BorrarTodas();
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(new CLigaClubesPremios(1000, 22, {40, 40}));
    CPaginaPremios managers;
    ASSERT_TRUE(managers.CrearManagers(&m_Pantalla, 0, 0, 0, {}));
    ComprobarTituloPantalla(managers, tx_comp_mundo::TEXTO_TITULO_MANAGERS);
    managers.Close();
    // Each title has its own text in every language, the Spanish one and the English one as these.
    const struct {
        const char* const& titulo;
        const char* espanol;
        const char* ingles;
    } titulos[] = {
        {tx_comp_mundo::TEXTO_TITULO_JUGADORES, "MEJORES JUGADORES", "BEST PLAYERS"},
        {tx_comp_mundo::TEXTO_TITULO_MANAGERS, "MEJORES MANAGERS", "BEST MANAGERS"},
        {tx_comp_mundo::TEXTO_TITULO_GOLEADORES, "MÁXIMOS GOLEADORES", "TOP SCORERS"},
        {tx_comp_mundo::TEXTO_TITULO_PORTEROS, "MEJORES PORTEROS", "BEST GOALKEEPERS"},
    };
    for (const auto& t : titulos) {
        EXPECT_STREQ(textos::principal::TextoEnIdioma(t.titulo, textos::kIdiomaEspanol), t.espanol);
        EXPECT_STREQ(textos::principal::TextoEnIdioma(t.titulo, textos::kIdiomaIngles), t.ingles);
        for (int32_t idioma = textos::kIdiomaIngles; idioma <= textos::kIdiomaAleman; ++idioma) {
            const char* texto = textos::principal::TextoEnIdioma(t.titulo, idioma);
            ASSERT_NE(texto, nullptr) << t.espanol << ", language " << idioma;
            EXPECT_STRNE(texto, t.espanol) << "language " << idioma << " has a translation of its own";
        }
    }
}

// A month's page names its month as the language joins it to the words before it: French and
// Catalan elide "de" before April, August and October, and keep it before the other months.
TEST_F(PaginaPremios, ElTituloDelMesUneElNombreDelMesALaPreposicion)
{
    CIdiomaRestaurado idioma(true);
    struct Caso {
        int32_t idioma;
        const char* const& plantilla;
        int mes;
        const char* esperado;
    };
    namespace t = tx_comp_mundo;
    const Caso casos[] = {
        {textos::kIdiomaFrances, t::TEXTO_GOLEADORESMES, 4, "LES BUTEURS DU MOIS D'AVRIL"},
        {textos::kIdiomaFrances, t::TEXTO_MANAGERSMES, 8, "LES MANAGERS DU MOIS D'AOÛT"},
        {textos::kIdiomaFrances, t::TEXTO_JUGADORESMES, 10, "LES JOUEURS DU MOIS D'OCTOBRE"},
        {textos::kIdiomaFrances, t::TEXTO_GOLEADORESMES, 3, "LES BUTEURS DU MOIS DE MARS"},
        {textos::kIdiomaCatalan, t::TEXTO_GOLEADORESMES, 4, "ELS GOLEJADORS DEL MES D'ABRIL"},
        {textos::kIdiomaCatalan, t::TEXTO_JUGADORESMES, 8, "ELS JUGADORS DEL MES D'AGOST"},
        {textos::kIdiomaCatalan, t::TEXTO_MANAGERSMES, 10, "ELS MÀNAGERS DEL MES D'OCTUBRE"},
        {textos::kIdiomaCatalan, t::TEXTO_GOLEADORESMES, 5, "ELS GOLEJADORS DEL MES DE MAIG"},
        {textos::kIdiomaItaliano, t::TEXTO_GOLEADORESMES, 4, "I CANNONIERI DEL MESE DI APRILE"},
        {textos::kIdiomaEspanol, t::TEXTO_GOLEADORESMES, 4, "LOS GOLEADORES DEL MES DE ABRIL"},
        {textos::kIdiomaIngles, t::TEXTO_JUGADORESMES, 8, "PLAYERS OF AUGUST"},
    };
    for (const Caso& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        EXPECT_EQ(TituloMesPremio(c.plantilla, c.mes, 2001), c.esperado) << "language " << c.idioma;
    }
}

// Every text of the managers' and the scorers' pages reads on the world's own boxes: the division's
// name over a box was white on its light grey.
// A scorer's count reads as his goals, a goalkeeper's as the goals he conceded ("35 Goals" under a
// goalkeeper read as goals of his own), whole in its place in every language.
TEST_F(PaginaPremios, LaCuentaDelPorteroSonLosGolesEncajados)
{
    for (int g = 0; g < 8; ++g) {
        m_pLiga->m_portero[g] = {static_cast<uint16_t>(500 + g), 30 + g};
        auto* j = new CJugador();
        j->m_nId = static_cast<uint16_t>(500 + g);
        j->AsignarNombres("Larino", "I. Larino");
        ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(j), nullptr);
    }
    ConManager(40);
    CIdiomaRestaurado idioma(true);
    for (int32_t l = textos::kIdiomaEspanol; l <= textos::kIdiomaAleman; ++l) {
        textos::principal::AplicarIdiomaJuego(l);
        for (const bool porteros : {false, true}) {
            SCOPED_TRACE(testing::Message() << "language " << l << (porteros ? " goalkeepers" : " scorers"));
            CPaginaPremios pagina;
            ASSERT_TRUE(porteros ? pagina.CrearPorteros(&m_Pantalla, 0, 0, 0, {})
                                 : pagina.CrearGoleadores(&m_Pantalla, 0, 0, 0, {}));
            const std::string esperado =
                std::string(porteros ? "30 " : "20 ") +
                (porteros ? tx_comp_mundo::TEXTO_ENCAJADOS_ABRE : tx_comp_mundo::TEXTO_GOLES_ABRE);
            EXPECT_STRNE(tx_comp_mundo::TEXTO_ENCAJADOS_ABRE, tx_comp_mundo::TEXTO_GOLES_ABRE);
            // The word follows a number inside the line: lower case wherever the language writes its
            // nouns so ("28 Goles" read as a heading); German keeps its capital.
            const char* const palabra = porteros ? tx_comp_mundo::TEXTO_ENCAJADOS_ABRE : tx_comp_mundo::TEXTO_GOLES_ABRE;
            const bool mayuscula = palabra[0] >= 'A' && palabra[0] <= 'Z';
            EXPECT_EQ(mayuscula, l == textos::kIdiomaAleman) << palabra;
            EXPECT_EQ(TextosCortadosOSolapados(pagina), std::vector<std::string>());
            bool visto = false;
            const std::string micro = FuenteQueCabeOMicro({}, "", 0);
            for (const SDibujoTexto& t : TextosDe(pagina)) {
                if (t.texto != esperado)
                    continue;
                visto = true;
                // Its place holds it in a face that reads, never in the micro face kept for what fits
                // nowhere else ("32 conceded" came out in it under the goalkeepers).
                EXPECT_NE(FuenteQueCabeOMicro({"helcb11", "helncb10"}, esperado.c_str(), t.rc.Width()), micro)
                    << esperado << " in " << t.rc.Width() << " pixels";
            }
            EXPECT_TRUE(visto) << esperado;
            pagina.Close();
        }
    }
}

TEST_F(PaginaPremios, LosTextosDeLasCajasSeLeenSobreSuFondo)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    CContextoJuego::m_pListaCompeticiones->BorrarTodas();
    // Each part named, as a league's groups are.
    struct CLigaConPartes : CLigaClubesPremios {
        CLigaConPartes() : CLigaClubesPremios(1000, 22, {40, 30}) {}
        char* GetNombreGrupo(int g, char* buffer, int tam) override
        {
            std::snprintf(buffer, static_cast<size_t>(tam), "Liga Norte %c", 'A' + g);
            return buffer;
        }
    };
    auto* liga = new CLigaConPartes();
    liga->m_goleador[0] = {500, 12};
    liga->m_goleador[1] = {501, 9};
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(liga);
    ConManager(40);
    for (const bool managers : {true, false}) {
        SCOPED_TRACE(managers ? "managers" : "scorers");
        CPaginaPremios pagina;
        ASSERT_TRUE(managers ? pagina.CrearManagers(&m_Pantalla, 0, 0, 0, {})
                             : pagina.CrearGoleadores(&m_Pantalla, 0, 0, 0, {}));
        ASSERT_EQ(pagina.GetNumFilas(), 2);
        GFXRepintarComprobandoTextos();
        int divisiones = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            divisiones += t.control.find("CPaginaPremios") != std::string::npos && t.texto.rfind("LIGA NORTE", 0) == 0;
        EXPECT_GT(divisiones, 0) << "the division's names were drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kContraste) << f.texto << ": " << f.contraste;
        GFXBorrarFaltasTexto();
        pagina.Close();
    }
}

TEST_F(PaginaPremios, LaDivisionDeLosJugadoresSeLeeSobreElFondo)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    CPaginaJugadoresAnio anio;
    ASSERT_TRUE(anio.Init(&m_Pantalla, nullptr, 0));
    CGFXSurface fondo;
    ASSERT_TRUE(fondo.Create("Graficos\\comps\\jugadores_del_año\\fondo_jugadores.jpg", 0, -1, 32));
    const CRectangulo rc = anio.Division().GetRect();
    const CColor debajo(fondo.GetPixel((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 - CKlbGFXDialog::kAltoBarraArriba));
    EXPECT_GE(GFXContraste(anio.Division().GetColorFG(), debajo), kContrasteMinimo);
    anio.Close();
}

// Two pixels alike but for the picture's compression.
bool ColorCercano(uint32_t a, uint32_t b)
{
    for (int d = 0; d < 24; d += 8)
        if (std::abs(static_cast<int>((a >> d) & 0xFF) - static_cast<int>((b >> d) & 0xFF)) > 6)
            return false;
    return true;
}

// The division and the heads of the columns stand wholly on the table's panel, the colour under the
// first row (the division stood across the panel's top edge), and are drawn whole.
TEST_F(PaginaPremios, LaDivisionYLasCabecerasDeLosJugadoresQuedanEnElPanel)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    CPaginaJugadoresAnio anio;
    ASSERT_TRUE(anio.Init(&m_Pantalla, nullptr, 0));
    CGFXSurface fondo;
    ASSERT_TRUE(fondo.Create("Graficos\\comps\\jugadores_del_año\\fondo_jugadores.jpg", 0, -1, 32));
    const int barra = CKlbGFXDialog::kAltoBarraArriba;
    const uint32_t panel = fondo.GetPixel(250, CPaginaJugadoresAnio::kPrimeraYFila + 5 - barra);
    const std::initializer_list<const CGFXStaticControl*> textos = {&anio.Division(), &anio.CabeceraEquipo(),
                                                                     &anio.CabeceraJugador()};
    for (const CGFXStaticControl* t : textos) {
        const CRectangulo rc = t->GetRect();
        SCOPED_TRACE(t->GetText());
        int fuera = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                fuera += !ColorCercano(fondo.GetPixel(x, y - barra), panel);
        EXPECT_EQ(fuera, 0) << "pixels of the box off the panel";
        EXPECT_LE(rc.bottom, CPaginaJugadoresAnio::kPrimeraYFila) << "above the rows";
    }
    for (CGFXStaticControl* t : {&anio.CabeceraEquipo(), &anio.CabeceraJugador()}) {
        ASSERT_STRNE(t->GetText(), "");
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(t->Width(), t->Height(), 32));
        EXPECT_FALSE(PintarComprobandoTextos(*t, lienzo).empty()) << t->GetText() << " was drawn";
    }
    anio.Close();
}

}  // namespace
