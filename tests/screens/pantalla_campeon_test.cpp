// The champion screen (966) and its launcher, headless: when the launcher shows nothing, its loop
// over scripted screen results, the current competition around it, the screen's picture or name, its
// result value, the champion's name and badge, the page probes and the reduced follow-up menu.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enlacejuego.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepantallascomp.h"
#include "core/enlacecompeticiones.h"
#include "core/idcompeticion.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "core/paginascompeticion.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallacampeon.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "tools/makeworld/graficoscampeon.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/graficospantallas.h"

namespace {

// Goes up in the page constructors and down in their destructors, so it reads 0 once each page
// made has been destroyed. A leaked page leaves it above 0, which is how the page-probe test
// checks ownership.
int g_nPaginasVivas = 0;

// A results page that can open or not, and a standings page; both count themselves.
class CResultadosCampeonPrueba : public CPaginaCompeticion {
public:
    explicit CResultadosCampeonPrueba(bool abre) : m_bAbre(abre) { ++g_nPaginasVivas; }
    ~CResultadosCampeonPrueba() override { --g_nPaginasVivas; }
    bool PuedeAbrir(CGFXDialog*, CCompeticion*) override { return m_bAbre; }
    bool Abrir(CGFXDialog*, CCompeticion*, uint16_t, uint16_t) override { return true; }
    CCompeticion* GetCompeticion() override { return nullptr; }

private:
    bool m_bAbre;
};
class CClasificacionCampeonPrueba : public CPaginaBase {
public:
    CClasificacionCampeonPrueba() { ++g_nPaginasVivas; }
    ~CClasificacionCampeonPrueba() override { --g_nPaginasVivas; }
    bool Crear(CGFXDialog*, CCompeticion*, uint16_t, uint16_t) override { return true; }
    CCompeticion* GetCompeticion() override { return nullptr; }
};

// A competition of groups: team 10 in none, team 20 in the last group; its pages as the test says.
class CCompCampeon : public CCompeticionFalsa {
public:
    // The country goes into the descriptor, where the launcher's country filter can see it. The
    // group count decides which group team 20 belongs to and where valid group indexes end.
    CCompCampeon(int32_t id, uint16_t pais, int grupos) : CCompeticionFalsa(id)
    {
        m_descriptor = CDescriptorCompeticion(8, 16, pais, 1, 0, 1);
        m_nGrupos = grupos;
    }
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override { return equipo == 20 && grupo == m_nGrupos - 1; }
    // Returns a zero-based group, or -1 for a team in none. With 3 groups team 20 gives 2, and
    // team 10 gives -1, which the screen has to turn into a usable group.
    int GetGrupoDeEquipo(uint32_t equipo) override { return equipo == 20 ? m_nGrupos - 1 : -1; }
    char* GetNombre(char* b, int tam) override
    {
        // snprintf writes at most tam - 1 characters and a terminator, so a long name is cut to
        // the caller's buffer. The long-name test relies on this.
        std::snprintf(b, static_cast<size_t>(tam), "%s", m_sNombre.c_str());
        return b;
    }
    const char* GetImagenCampeon(int grupo) override
    {
        // Keeps each group asked for, in order, so a test can check both which group's picture the
        // screen wanted and that it asked just once.
        m_aImagenesPedidas.push_back(grupo);
        return m_szImagen;
    }
    const char* GetImagenTrofeoGrande(int) override { return m_szTrofeo; }
    CPaginaCompeticion* CrearPaginaPrincipal(int) override
    {
        // Makes a new page on each call and hands it to the caller, who must delete it. A null
        // result stands for a competition without that page.
        return m_bResultados ? new CResultadosCampeonPrueba(m_bAbre) : nullptr;
    }
    CPaginaBase* CrearPaginaClasificacion(int) override
    {
        return m_bClasificacion ? new CClasificacionCampeonPrueba() : nullptr;
    }
    std::string m_sNombre = "Liga de Prueba";
    const char* m_szImagen = "graficos\\campeon\\ligaesp_es_fon.jpg";
    const char* m_szTrofeo = "Graficos\\copas\\big\\liga big.bmp";
    std::vector<int> m_aImagenesPedidas;
    bool m_bResultados = true, m_bClasificacion = true, m_bAbre = true;
};

// What the scripted loop saw: each screen made (its id, the flag and the current competition), and
// the results it hands back in turn (a negative one is thrown as that code).
struct CGuionCampeon {
    std::vector<int> resultados;
    // Index of the next result to hand out. It advances across screens, so results follow the
    // order of runs and are not tied to a screen id.
    size_t siguiente = 0;
    std::vector<int> creadas;
    std::vector<bool> banderas;
    std::vector<int32_t> actuales;
};
// Points at the fixture's m_guion from SetUp to TearDown. The scripted screens and EjecutarGuion
// use it without a null check, so they can run only between those two.
CGuionCampeon* g_pGuion = nullptr;

class CPantallaGuionCampeon : public CKlbGFXDialog {
public:
    explicit CPantallaGuionCampeon(int id) : m_nId(id) {}
    int Init(CRORIridow*, CEquipo*, int) override
    {
        // Recorded in Init and not in the constructor, so the lists hold the state at the moment
        // the launcher starts the screen. The three lists grow together and share their indexes.
        g_pGuion->creadas.push_back(m_nId);
        g_pGuion->banderas.push_back(CKlbGFXDialog::s_bPantallaCompeticion);
        g_pGuion->actuales.push_back(CContextoJuego::m_pIdCompeticionActual->m_nValor);
        return 1;
    }

private:
    int m_nId;
};

int EjecutarGuion(CKlbGFXDialog&)
{
    // Once the script runs out, each further run answers kResultadoContinuar, so a loop that asks
    // for more screens than expected ends and fails its comparison instead of running forever.
    const int r = g_pGuion->siguiente < g_pGuion->resultados.size() ? g_pGuion->resultados[g_pGuion->siguiente++]
                                                                    : kResultadoContinuar;
    // A negative entry is thrown with its sign removed: -915 arrives at the launcher as an
    // exception with code 915, while a plain 915 is an ordinary return value.
    if (r < 0)
        throw CGFXException(-r, "");
    return r;
}

// Country of competition 1000. With OPCION_LIGAS_EXTRANJERAS at 0 a competition of this country is
// still shown, while one of country 24 is not.
constexpr uint16_t kEspana = 22;

class PantallaCampeon_ : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines below dereference the options and the
        // current-competition id.
        PruebaPantallasConPrincipal::SetUp();
        COpciones& o = *CContextoJuego::m_pOpciones;
        o.SetOpcion(OPCION_PANTALLA_CAMPEON, 1);
        o.SetOpcion(OPCION_AMISTOSO, 0);
        o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        CContextoJuego::m_bMostrarPartidos = 1;
        CContextoJuego::m_bSinMensajes = 0;
        // 1777 belongs to no competition in the list, so finding it again after a call shows that
        // the launcher restored the id or never touched it.
        CContextoJuego::m_pIdCompeticionActual->m_nValor = 1777;
        // Three groups put team 20 in group 2, so a test can tell the champion's own group from
        // group 0, the one used for a team in no group.
        m_pLiga = &Anadir(1000, kEspana, 3);
        // Each setter returns the value it replaces. TearDown puts these back, so the scripted
        // runner and creators do not reach other tests.
        m_anteriorEjecutar = PantallaCampeon::SetEjecutar(&EjecutarGuion);
        m_anterior966 = FabricaPantallas::SetCreadorPantalla(966, [] () -> CKlbGFXDialog* {
            return new CPantallaGuionCampeon(966);
        });
        m_anterior921 = FabricaPantallas::SetCreadorPantalla(921, [] () -> CKlbGFXDialog* {
            return new CPantallaGuionCampeon(921);
        });
        g_pGuion = &m_guion;
        g_nPaginasVivas = 0;
    }
    void TearDown() override
    {
        // The screen goes before the competitions it was opened on. A test that has already
        // deleted it must have set the pointer to null, or this would delete it twice.
        delete m_pPantalla;
        m_pPantalla = nullptr;
        g_pGuion = nullptr;
        PantallaCampeon::SetEjecutar(m_anteriorEjecutar);
        FabricaPantallas::SetCreadorPantalla(966, m_anterior966);
        FabricaPantallas::SetCreadorPantalla(921, m_anterior921);
        CKlbGFXDialog::s_bPantallaCompeticion = false;
        CContextoJuego::m_bClienteOnline = 0;
        CContextoJuego::m_pCompeticionActual = nullptr;
        // The list holds raw pointers to objects owned by m_aComps, so it is released before the
        // vector destroys them.
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        PruebaPantallasConPrincipal::TearDown();
    }
    // m_aComps owns the competition and the game's list gets a raw pointer. Each object has its
    // own heap allocation, so m_pLiga and returned references stay valid when the vector grows.
    CCompCampeon& Anadir(int32_t id, uint16_t pais, int grupos)
    {
        m_aComps.push_back(std::make_unique<CCompCampeon>(id, pais, grupos));
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_aComps.back().get());
        return *m_aComps.back();
    }
    // The real champion screen of the champion `equipo` of competition `id`.
    CPantallaCampeon& Pantalla(int32_t id, uint16_t equipo)
    {
        FabricaPantallas::SetCreadorPantalla(966, m_anterior966);
        // The launcher does not run here, so its work of setting the current id and competition is
        // done by hand before Init. TearDown clears the pointer, and the next SetUp sets the id
        // again.
        CContextoJuego::m_pIdCompeticionActual->m_nValor = id;
        CContextoJuego::m_pCompeticionActual = CContextoJuego::m_pCompeticiones->Buscar(id);
        auto* p = new CPantallaCampeon();
        // Stored before Init so that TearDown can delete the screen even if Init throws. Only one
        // screen is held: a test that wants a second must first delete this one and null the
        // pointer.
        m_pPantalla = p;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void and this one returns a reference.
        EXPECT_NE(p->Init(&m_Pantalla, CContextoJuego::m_pListaEquipos->GetEquipo(equipo), 0), 0);
        return *p;
    }

    std::vector<std::unique_ptr<CCompCampeon>> m_aComps;
    CCompCampeon* m_pLiga = nullptr;
    CKlbGFXDialog* m_pPantalla = nullptr;
    CGuionCampeon m_guion;
    PantallaCampeon::FnEjecutar m_anteriorEjecutar = nullptr;
    FnCrearPantalla m_anterior966 = nullptr;
    FnCrearPantalla m_anterior921 = nullptr;
};

// The result tells the refusals apart: 0 when messages are suppressed, whatever the other
// settings, and 966 for the other refusals. A screen that was shown and left with continue gives
// 915.
TEST_F(PantallaCampeon_, CuandoNoSeMuestraNada)
{
    // Countries 24, 0 and 0xFFFF probe the filter for foreign leagues. When it is on, only country
    // 24 is refused; 0 and 0xFFFF pass as Spain does.
    Anadir(1024, 24, 1);
    Anadir(1030, 0, 1);
    Anadir(5002, 0xFFFF, 1);
    struct Caso {
        const char* nombre;
        // The fields follow the table's columns: messages suppressed, matches shown, then options
        // 19, 6 and 8. Either 19 or 6 is enough to allow the screen, as the row with option 6
        // alone shows.
        uint8_t sinMensajes, mostrar, op19, op6, op8;
        int32_t competicion;
        int esperado;
        bool pantalla;
    };
    const Caso casos[] = {
        {"messages suppressed", 1, 1, 1, 1, 1, 1000, 0, false},
        {"messages suppressed, nothing else on", 1, 0, 0, 0, 0, 1000, 0, false},
        {"no matches shown", 0, 0, 1, 1, 1, 1000, 966, false},
        {"options 19 and 6 off", 0, 1, 0, 0, 1, 1000, 966, false},
        {"option 6 alone", 0, 1, 0, 1, 1, 1000, 915, true},
        {"not in the list", 0, 1, 1, 0, 1, 1777, 966, false},
        {"only Spain and a country 24 competition", 0, 1, 1, 0, 0, 1024, 966, false},
        {"only Spain and Spain's", 0, 1, 1, 0, 0, 1000, 915, true},
        {"only Spain and country 0", 0, 1, 1, 0, 0, 1030, 915, true},
        {"only Spain and an international one", 0, 1, 1, 0, 0, 5002, 915, true},
        {"foreign leagues and country 24", 0, 1, 1, 0, 1, 1024, 915, true},
    };
    for (const Caso& c : casos) {
        // Assigning in place empties the script but keeps its address, so g_pGuion stays valid
        // from case to case.
        m_guion = CGuionCampeon{};
        m_guion.resultados = {kResultadoContinuar};
        CContextoJuego::m_bSinMensajes = c.sinMensajes;
        CContextoJuego::m_bMostrarPartidos = c.mostrar;
        COpciones& o = *CContextoJuego::m_pOpciones;
        o.SetOpcion(OPCION_PANTALLA_CAMPEON, c.op19);
        o.SetOpcion(OPCION_AMISTOSO, c.op6);
        o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, c.op8);
        EXPECT_EQ(PantallaCampeon::Mostrar(c.competicion, 20), c.esperado) << c.nombre;
        // The return value alone does not prove that nothing opened, so the list of screens
        // started is compared too: just 966, or empty.
        EXPECT_EQ(m_guion.creadas, c.pantalla ? std::vector<int>{966} : std::vector<int>{}) << c.nombre;
        EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1777) << c.nombre << ": restored or untouched";
    }
    CContextoJuego::m_bSinMensajes = 0;
}

TEST_F(PantallaCampeon_, ElBucleVuelveAlCampeonYTerminaConContinuar)
{
    struct Caso {
        std::vector<int> resultados;
        std::vector<int> creadas;
        int esperado;
    };
    // After 921, results 900 and 902 lead back to 966, while 5001 runs the same screen again:
    // {921, 5001, 915} starts 966, 921, 921. 5002 and 5003 end the loop and are returned as they
    // are. A thrown 915 ends it like a returned one.
    const Caso casos[] = {
        {{921, 900, 915}, {966, 921, 966}, 915},
        {{921, 902, 915}, {966, 921, 966}, 915},
        {{921, 5001, 915}, {966, 921, 921}, 915},
        {{5001, 915}, {966, 966}, 915},
        {{5002}, {966}, 5002},
        {{921, 5003}, {966, 921}, 5003},
        {{950}, {966}, 915},  // a screen the factory cannot make ends the loop
        {{-915}, {966}, 915},
    };
    for (const Caso& c : casos) {
        m_guion = CGuionCampeon{};
        m_guion.resultados = c.resultados;
        EXPECT_EQ(PantallaCampeon::Mostrar(1000, 20), c.esperado) << c.resultados[0];
        EXPECT_EQ(m_guion.creadas, c.creadas) << c.resultados[0];
        // The flag is sampled inside each Init, so this checks that it was on for every screen of
        // the loop, and the check after the loop that it went off again.
        EXPECT_EQ(m_guion.banderas, std::vector<bool>(c.creadas.size(), true)) << "the flag around each screen";
        EXPECT_EQ(m_guion.actuales, std::vector<int32_t>(c.creadas.size(), 1000)) << "the champion's competition";
        EXPECT_FALSE(CKlbGFXDialog::s_bPantallaCompeticion);
        EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1777) << "the id restored";
        EXPECT_EQ(CContextoJuego::m_pCompeticionActual, nullptr);
    }
}

TEST_F(PantallaCampeon_, LosCodigosDeSalidaSeLanzanSinRestaurar)
{
    struct Caso {
        std::vector<int> resultados;
        int codigo;
    };
    // How a code arrives matters: 20027 returned by a screen comes out as kFlujoSalir, but the
    // same 20027 thrown by a screen comes out as kFlujoMenuInicio.
    const Caso casos[] = {
        {{20030}, kFlujoMenuInicio},
        {{921, 20027}, kFlujoSalir},
        // A code thrown from a screen keeps only the online codes and 915: any other leaves the game.
        {{-20027}, kFlujoMenuInicio},
        {{-7}, kFlujoMenuInicio},
    };
    for (const Caso& c : casos) {
        m_guion = CGuionCampeon{};
        m_guion.resultados = c.resultados;
        // Set again for each case, because the launcher leaves 1000 here when it exits by
        // exception and the next case would otherwise start from that.
        CContextoJuego::m_pIdCompeticionActual->m_nValor = 1777;
        int codigo = 0;
        try {
            PantallaCampeon::Mostrar(1000, 20);
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        EXPECT_EQ(codigo, c.codigo) << c.resultados.back();
        // The two pieces of state differ on this path: the flag is cleared even when an exception
        // leaves the launcher, but the competition id stays at the champion's.
        EXPECT_FALSE(CKlbGFXDialog::s_bPantallaCompeticion);
        EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1000) << "not restored";
    }
}

// A stand-in online session for the launcher's waits: whether the connection is alive, how often each
// wait ran, and which call of a wait throws which code.
struct CSesionFalsa {
    bool viva = true;
    int datos = 0, liberar = 0, estado = 0;
    int lanzarDatosEn = -1, codigoDatos = 0;    // the data wait's call (1-based) that throws
    int lanzarEstadoEn = -1, codigoEstado = 0;  // the database-state wait's call that throws
};
// Global because the hooks below are lambdas without captures and can reach their counters and
// settings only this way.
CSesionFalsa g_sesion;

// In an online game whose connection is alive the launcher waits for the data before each screen and
// hands the data back and waits for the database after it; a flow code from the first wait takes the
// place of the screen (which the factory cannot make: the loop ends with 915), one from the second wait
// ends the loop with it. With the connection down, or outside an online game, nothing is waited for.
TEST_F(PantallaCampeon_, LasEsperasDeUnaPartidaEnLinea)
{
    CEnlaceJuego& enlace = EnlaceJuego();
    // A full copy of the hooks, put back at the end. Without it later tests would keep calling
    // lambdas that count in g_sesion.
    const CEnlaceJuego antes = enlace;
    enlace.m_pConexionViva = [] { return g_sesion.viva; };
    enlace.m_pEsperarDatos = [] {
        // Counted before the comparison, so the call that throws is included. With lanzarDatosEn
        // at 2 the first wait passes, the second throws and the counter ends at 2; -1 never
        // matches.
        if (++g_sesion.datos == g_sesion.lanzarDatosEn)
            throw CGFXException(g_sesion.codigoDatos, "");
    };
    enlace.m_pLiberarGruposDatos = [] { ++g_sesion.liberar; };
    enlace.m_pEsperarEstadoBD = [] {
        if (++g_sesion.estado == g_sesion.lanzarEstadoEn)
            throw CGFXException(g_sesion.codigoEstado, "");
    };
    struct Caso {
        const char* que;
        bool online, viva;
        int lanzarDatosEn, codigoDatos, lanzarEstadoEn, codigoEstado;
        std::vector<int> resultados, creadas;
        int esperado, datos, liberar, estado;
    };
    // In the data-wait event, 966 runs and asks for 921, then the second wait throws 5002 and 921
    // is never started. The data is still handed back and the state wait still runs, hence 2, 2,
    // 2. In the lost row, 5003 replaces the 921 that 966 had just returned, so the loop ends after
    // one screen.
    const Caso casos[] = {
        {"alive", true, true, -1, 0, -1, 0, {921, 900, 915}, {966, 921, 966}, 915, 3, 3, 3},
        {"connection down", true, false, -1, 0, -1, 0, {921, 900, 915}, {966, 921, 966}, 915, 0, 0, 0},
        {"not online", false, true, -1, 0, -1, 0, {921, 915}, {966, 921}, 915, 0, 0, 0},
        {"event in the data wait", true, true, 2, 5002, -1, 0, {921, 915}, {966}, 915, 2, 2, 2},
        {"lost in the state wait", true, true, -1, 0, 1, 5003, {921, 915}, {966}, 5003, 1, 1, 1},
        {"event in the state wait", true, true, -1, 0, 2, 5002, {921, 900, 915}, {966, 921}, 5002, 2, 2, 2},
    };
    for (const Caso& c : casos) {
        g_sesion = CSesionFalsa{};
        g_sesion.viva = c.viva;
        g_sesion.lanzarDatosEn = c.lanzarDatosEn;
        g_sesion.codigoDatos = c.codigoDatos;
        g_sesion.lanzarEstadoEn = c.lanzarEstadoEn;
        g_sesion.codigoEstado = c.codigoEstado;
        // This flag governs the launcher's waits. It is separate from m_bClienteOnline, which the
        // page probes read.
        CContextoJuego::m_bPartidaOnline = c.online ? 1 : 0;
        m_guion = CGuionCampeon{};
        m_guion.resultados = c.resultados;
        EXPECT_EQ(PantallaCampeon::Mostrar(1000, 20), c.esperado) << c.que;
        EXPECT_EQ(m_guion.creadas, c.creadas) << c.que;
        EXPECT_EQ(g_sesion.datos, c.datos) << c.que;
        EXPECT_EQ(g_sesion.liberar, c.liberar) << c.que;
        EXPECT_EQ(g_sesion.estado, c.estado) << c.que;
        EXPECT_FALSE(CKlbGFXDialog::s_bPantallaCompeticion) << c.que;
    }
    CContextoJuego::m_bPartidaOnline = 0;
    enlace = antes;
}

TEST_F(PantallaCampeon_, ElHookDeLasCompeticionesAbreElBucle)
{
    // Plain auto makes a copy of the hooks, not a reference, so assigning it back at the end
    // undoes what Instalar changed.
    const auto anterior = EnlacePantallasComp();
    PantallaCampeon::Instalar();
    ASSERT_NE(FabricaPantallas::Buscar(966)->m_pfnCrear, nullptr);
    // Instalar has registered its own creator for 966, so the scripted one goes in again after it;
    // in the other order the real screen would be made. Screen 921 still comes from the creator
    // set in SetUp.
    FabricaPantallas::SetCreadorPantalla(966, [] () -> CKlbGFXDialog* { return new CPantallaGuionCampeon(966); });
    m_guion.resultados = {921, 900, 915};
    // Enters through the competitions' hook instead of calling Mostrar. The three scripted screens
    // in order prove that the hook leads to the same loop.
    PantallasComp::MostrarPantallaCompeticion(1000, 20);
    EXPECT_EQ(m_guion.creadas, (std::vector<int>{966, 921, 966}));
    EnlacePantallasComp() = anterior;
}

TEST_F(PantallaCampeon_, ConSuImagenOConElNombreDeLaCompeticion)
{
    ASSERT_TRUE(EscribirGraficosCampeonMundo());
    EXPECT_EQ(NumGraficosCampeonMundo(), kNumGraficosCampeonMundo);
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    {
        CPantallaCampeon& p = Pantalla(1000, 20);
        EXPECT_EQ(m_pLiga->m_aImagenesPedidas, std::vector<int>{2}) << "the champion's group's picture";
        // The screen's result value packs the competition id in the high 16 bits and the group in
        // the low 16: 1000 * 65536 + 2 = 65536002.
        EXPECT_EQ(p.GetData(), (1000u << 16) | 2u);
        EXPECT_EQ(p.Fondo().Width(), 800);
        EXPECT_FALSE(p.NombreCompeticion().IsCreated()) << "the picture and the trophy show the competition";
        // The league's trophy (101 x 151) stands in the middle of the picture.
        EXPECT_EQ(p.RutaTrofeoMostrado(), m_pLiga->m_szTrofeo);
        // The rectangle has the bitmap's own size: 350 + 101 = 451 and 255 + 151 = 406. Across the
        // 800-pixel background, (800 - 101) / 2 is 349.5, which gives the left edge of 350.
        EXPECT_EQ(p.Trofeo().GetRect(), CRectangulo(350, 255, 451, 406));
        EXPECT_STREQ(p.NombreCampeon().GetText(), "Sur");
        EXPECT_EQ(p.NombreCampeon().GetRect(), CRectangulo(250, 505, 470, 525));
        EXPECT_EQ(p.Escudo().GetRect(), CRectangulo(503, 469, 551, 533));
        EXPECT_TRUE(p.TituloCompeticion().IsCreated());
        EXPECT_TRUE(p.Fecha().IsCreated());
        // Pantalla overwrites m_pPantalla, so the first screen is deleted here. The enclosing
        // block ends the reference to it at the same point.
        delete m_pPantalla;
        m_pPantalla = nullptr;
    }
    // A missing picture: the base background with the competition's name at 213, 133.
    m_pLiga->m_szImagen = "graficos\\campeon\\no_existe.jpg";
    // Emptied so that the next comparison sees only the second screen's request and not the
    // earlier 2.
    m_pLiga->m_aImagenesPedidas.clear();
    CPantallaCampeon& p = Pantalla(1000, 10);
    EXPECT_EQ(m_pLiga->m_aImagenesPedidas, std::vector<int>{0}) << "in no group: the first group's";
    // Team 10 has group -1, which becomes 0 before it is packed. Otherwise the low half would not
    // be zero, and the value is exactly 1000 * 65536.
    EXPECT_EQ(p.GetData(), 1000u << 16);
    ASSERT_TRUE(p.NombreCompeticion().IsCreated());
    EXPECT_STREQ(p.NombreCompeticion().GetText(), "Liga de Prueba");
    EXPECT_EQ(p.NombreCompeticion().GetRect().left, 213);
    EXPECT_EQ(p.NombreCompeticion().GetRect().top, 133);
    EXPECT_STREQ(p.NombreCampeon().GetText(), "Norte");
}

TEST_F(PantallaCampeon_, UnNombreLargoSeCortaYUnCampeonDesconocidoNoPintaNada)
{
    m_pLiga->m_szImagen = "";
    m_pLiga->m_sNombre = std::string(700, 'L');
    // The badge of club 20 and the one a club without a badge of its own would take.
    EscribirBmp("dbdat\\miniesc\\eq980020.bmp", 48, 64, 0x3050A0);
    // With this file on disk, a null badge for club 99 means that the screen chose to draw none,
    // not merely that no fallback image could be found.
    EscribirBmp("dbdat\\miniesc\\eq980000.bmp", 48, 64, 0x808080);
    {
        CPantallaCampeon& p = Pantalla(1000, 20);
        ASSERT_NE(p.Escudo().GetImage(0), nullptr) << "the champion's badge";
        EXPECT_EQ(p.Escudo().GetImage(0)->Width(), 48);
        delete m_pPantalla;
        m_pPantalla = nullptr;
    }
    CPantallaCampeon& p = Pantalla(1000, 99);
    ASSERT_TRUE(p.NombreCompeticion().IsCreated());
    const std::string nombre = p.NombreCompeticion().GetText();
    EXPECT_FALSE(nombre.empty()) << "a long name is cut, not dropped";
    // Strictly less, because the buffer of kTamNombre characters must also hold the terminator.
    // The next check, that the text is nothing but the letter L, catches stray characters after
    // the cut.
    EXPECT_LT(nombre.size(), static_cast<size_t>(CPantallaCampeon::kTamNombre));
    EXPECT_EQ(nombre, std::string(nombre.size(), 'L'));
    EXPECT_STREQ(p.NombreCampeon().GetText(), "") << "an unknown champion has no name";
    EXPECT_EQ(p.Escudo().GetImage(0), nullptr) << "nor a badge";
}

TEST_F(PantallaCampeon_, LasPruebasDePaginas)
{
    using namespace PaginasPantalla;
    CListaPaginasCompeticion& online = *CContextoJuego::m_pDatosCompeticionesOnline;
    struct Caso {
        const char* nombre;
        bool resultados, clasificacion, abre, cliente;
        int indice;
        bool tieneRes, tieneClas, puedeAbrir;
    };
    // Indexes count from zero, so with 3 groups 0 to 2 are valid and 3 and -1 fail every probe.
    // Having a results page and being able to open it are separate answers: a page that refuses to
    // open still counts as present.
    const Caso casos[] = {
        {"both pages", true, true, true, false, 1, true, true, true},
        {"no standings page", true, false, true, false, 0, true, false, true},
        {"no results page", false, true, true, false, 2, false, true, false},
        {"a page that cannot open", true, true, false, false, 0, true, true, false},
        {"index = group count", true, true, true, false, 3, false, false, false},
        {"negative index", true, true, true, false, -1, false, false, false},
        {"online: the record", false, false, false, true, 1, true, false, true},
        {"online: no record for that index", true, true, true, true, 2, false, false, false},
    };
    online.RemoveAll();
    // The only online record is for competition 1000, index 1, with a results page that opens and
    // no standings flag set. That is why index 1 answers true, false, true and index 2 finds
    // nothing.
    CPaginasCompeticion r;
    r.m_nCompeticion = 1000;
    r.m_nSubcompeticion = 1;
    r.m_bPaginaResultados = 1;
    r.m_bAbrirResultados = 1;
    online.Anadir(r);
    for (const Caso& c : casos) {
        m_pLiga->m_bResultados = c.resultados;
        m_pLiga->m_bClasificacion = c.clasificacion;
        m_pLiga->m_bAbre = c.abre;
        // Selects the source of the answers. For an online client the records decide and the
        // competition's own pages are ignored: the last row has all of them on and still gets
        // three times false.
        CContextoJuego::m_bClienteOnline = c.cliente ? 1 : 0;
        EXPECT_EQ(TienePaginaResultados(m_pLiga, c.indice), c.tieneRes) << c.nombre;
        EXPECT_EQ(TienePaginaClasificacion(m_pLiga, c.indice), c.tieneClas) << c.nombre;
        EXPECT_EQ(PuedeAbrirPaginaResultados(m_pLiga, c.indice), c.puedeAbrir) << c.nombre;
        // Outside the online case a probe has to create a page to ask about it, so it must also
        // delete it before returning, including when the page says it cannot open.
        EXPECT_EQ(g_nPaginasVivas, 0) << c.nombre << ": every page made was released";
    }
    // Before the records came every probe is false.
    online.RemoveAll();
    EXPECT_FALSE(TienePaginaResultados(m_pLiga, 1));
    EXPECT_FALSE(PuedeAbrirPaginaResultados(m_pLiga, 1));
}

// Keeps the panel's own order, so comparing the result checks the position of each entry as well
// as its presence.
std::vector<int> IdsPanelCampeon(CKlbGFXDialog& p)
{
    std::vector<int> ids;
    for (int i = 0; i < p.GetNumOpcionesPanel(); ++i)
        ids.push_back(static_cast<int>(p.GetOpcionPanel(i)->GetId()));
    return ids;
}

TEST_F(PantallaCampeon_, ElMenuReducidoConYSinClasificacion)
{
    // The base screen finds the current competition through the competitions' lookup.
    const CEnlaceCompeticiones enlace = EnlaceCompeticiones();
    InstalarEnlaceCompeticiones();
    InstalarPaginasCompeticion();
    struct Caso {
        bool resultados, clasificacion;
        std::vector<int> ids;
    };
    // 920 appears with the results page and 921 with the standings page, while 966 and 911 stay in
    // all three rows. Entries without a page are left out and the rest close up in the same order.
    const Caso casos[] = {
        {true, true, {920, 921, 966, 911}},
        {true, false, {920, 966, 911}},
        {false, false, {966, 911}},
    };
    for (const Caso& c : casos) {
        m_pLiga->m_bResultados = c.resultados;
        m_pLiga->m_bClasificacion = c.clasificacion;
        // Set by hand because the launcher is bypassed, and before the screen is built, since the
        // reduced menu and the absent exit button depend on it.
        CKlbGFXDialog::s_bPantallaCompeticion = true;
        CPantallaCampeon& p = Pantalla(1000, 20);
        EXPECT_EQ(IdsPanelCampeon(p), c.ids);
        EXPECT_FALSE(p.BotonNavegacion(CKlbGFXDialog::kBotonSalirMenu).IsCreated()) << "no way out of the competition";
        delete m_pPantalla;
        m_pPantalla = nullptr;
    }
    CKlbGFXDialog::s_bPantallaCompeticion = false;
    // Undoes the page installation: the probe hook is cleared and the page factory emptied, and
    // then the saved competition lookup goes back, so later tests start without them.
    CKlbGFXDialog::s_pTienePagina = nullptr;
    FabricaPaginas::Vaciar();
    EnlaceCompeticiones() = enlace;
}

}  // namespace
