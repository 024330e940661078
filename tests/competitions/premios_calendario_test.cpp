// The season awards' calendar: which award steps each prepared date runs (the season-start steps,
// the month's awards on the 1st, the closing steps on Mondays once the leagues, the cups and the
// league tables are ready), with the screens and the online sends replaced by recorders; the flags
// the steps leave, the flow codes that end a step, and the three readiness checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "competitions/enlacepremios.h"
#include "competitions/paginacompeticion.h"
#include "competitions/premios.h"
#include "competitions/premiosganadores.h"
#include "core/listamanagers.h"
#include "platform/lienzo/excepcion.h"
#include "prueba_comun.h"

namespace {

// What the recorders saw, and the results the screens give in turn (915 when none is left).
struct CRegistroPremios {
    std::vector<std::string> pasos;
    std::vector<int> resultados;
    // The sends, with copies of their lists (which live only during the send).
    struct CEnvio {
        EPasoPremios m_ePaso;
        CNXDate m_Fecha;
        bool premios = false, finales = false;
        CListaComienzoLiga comienzo;
        CListaPremios listaPremios;
    };
    std::vector<CEnvio> envios;
    int paginasVivas = 0;
};
CRegistroPremios g_premios;

const char* NombrePaso(EPasoPremios p)
{
    static const char* const kNombres[] = {"equipos", "comienzo", "managersMes", "jugadoresMes",
                                           "goleadores", "porteros", "jugadoresAnio", "managersAnio",
                                           "competiciones", "finalesLiga", "global"};
    return kNombres[static_cast<int>(p)];
}

int MostrarPasoPrueba(EPasoPremios paso, int mes, int ano)
{
    std::string s = NombrePaso(paso);
    if (mes != 0 || ano != 0)
        s += " " + std::to_string(mes) + "/" + std::to_string(ano);
    g_premios.pasos.push_back(s);
    if (g_premios.resultados.empty())
        return 915;
    const int r = g_premios.resultados.front();
    g_premios.resultados.erase(g_premios.resultados.begin());
    return r;
}

void EnviarPasoPrueba(const CEnvioPremios& envio)
{
    CRegistroPremios::CEnvio e{envio.m_ePaso, envio.m_Fecha, false, false, {}, {}};
    e.premios = envio.m_pPremios != nullptr;
    if (envio.m_pPremios)
        e.listaPremios = *envio.m_pPremios;
    e.finales = envio.m_pFinales != nullptr;
    if (envio.m_pComienzo)
        e.comienzo = *envio.m_pComienzo;
    g_premios.envios.push_back(e);
}

// An end-of-season window that counts the live ones.
class CVentanaFinPrueba : public CPaginaBase {
public:
    CVentanaFinPrueba() { ++g_premios.paginasVivas; }
    ~CVentanaFinPrueba() override { --g_premios.paginasVivas; }
    bool Crear(CGFXDialog*, CCompeticion*, uint16_t, uint16_t) override { return true; }
    CCompeticion* GetCompeticion() override { return nullptr; }
};

// A league of one or more parts whose end-of-season windows exist once its tables are settled.
class CLigaPremiosPrueba : public CCompeticionPrueba {
public:
    CLigaPremiosPrueba(int32_t id, uint16_t pais, int partes = 1)
        : CCompeticionPrueba(id, CDescriptorCompeticion(8, 16, pais, 1, 0, 1)), m_abCerrada(partes, false)
    {
    }
    std::vector<bool> m_abCerrada;  // per part: its table is settled
    std::map<uint32_t, uint16_t> m_jugadorTemporada;  // per team: its player of the season
    uint16_t GetJugadorTemporadaEquipo(int, uint32_t e) override
    {
        const auto it = m_jugadorTemporada.find(e);
        return it == m_jugadorTemporada.end() ? 0 : it->second;
    }
    int GetNumGrupos() override { return static_cast<int>(m_abCerrada.size()); }
    bool EsLiga(int) override { return true; }
    CPaginaBase* CrearPaginaFinTemporada(int g) override
    {
        return m_abCerrada[static_cast<size_t>(g)] ? new CVentanaFinPrueba() : nullptr;
    }
};

const CNXDate kUltimaLiga(20, 5, 2001);
const CNXDate kUltimaCopa(27, 5, 2001);

class PremiosCalendario : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        g_premios = CRegistroPremios();
        m_Anterior = EnlacePremios();
        EnlacePremios().m_pMostrarPaso = &MostrarPasoPrueba;
        EnlacePremios().m_pEnviarPaso = &EnviarPasoPrueba;
        m_pLiga = new CLigaPremiosPrueba(1000, 22);
        m_pLiga->m_primera = CNXDate(27, 8, 2000);
        m_pLiga->m_ultima = kUltimaLiga;
        m_pCopa = new CCompeticionPrueba(3000, CDescriptorCompeticion(8, 16, 22, 0, 1, 1));
        m_pCopa->m_ultima = kUltimaCopa;
        Lista().m_aCompeticiones.Anadir(m_pLiga);
        Lista().m_aCompeticiones.Anadir(m_pCopa);
        CContextoJuego::m_bMostrarPartidos = 1;
        CContextoJuego::m_bSinMensajes = 0;
        ConManager(true);
    }
    void TearDown() override
    {
        EnlacePremios() = m_Anterior;
        CContextoJuego::m_bMostrarPartidos = 1;
        CContextoJuego::m_bSinMensajes = 0;
        PruebaConContexto::TearDown();
    }
    void ConManager(bool hay)
    {
        CContextoJuego::m_pListaManagers->RemoveAll();
        if (hay)
            CContextoJuego::m_pListaManagers->Add()->m_nEquipo = 5;
    }
    // Prepares (and plays) a date the way the day loop does, the game's date being that date.
    void Dia(const CNXDate& fecha)
    {
        *CContextoJuego::m_pFechaActual = fecha;
        m_Premios.ProcesarFecha(fecha, true);
        m_Premios.ProcesarFecha(fecha, false);
    }
    void InicioHecho() { m_Premios.m_bEquiposEnCompeticiones = m_Premios.m_bComienzoLiga = 1; }
    std::string Indicadores()
    {
        // In the record's order: goleadores, porteros, jugadores, managers, finales, comienzo, global,
        // competiciones, equipos, reservado.
        const uint8_t v[] = {m_Premios.m_bGoleadoresAnio,      m_Premios.m_bPorterosAnio, m_Premios.m_bJugadoresAnio,
                             m_Premios.m_bManagersAnio,        m_Premios.m_bFinalesLiga,  m_Premios.m_bComienzoLiga,
                             m_Premios.m_bClasificacionGlobal, m_Premios.m_bCompeticiones,
                             m_Premios.m_bEquiposEnCompeticiones, m_Premios.m_bReservado};
        std::string s;
        for (uint8_t b : v)
            s += static_cast<char>('0' + b);
        return s;
    }

    CEnlacePremios m_Anterior;
    CLigaPremiosPrueba* m_pLiga = nullptr;
    CCompeticionPrueba* m_pCopa = nullptr;
    CPremios m_Premios;
};

// 1 January 2001, 1 October 2001 and 4 June 2001 are Mondays; 1 September 2000 a Friday.
TEST_F(PremiosCalendario, PasosDeCadaFecha)
{
    struct Caso {
        const char* que;
        CNXDate fecha;
        bool mensuales;  // option 23
        bool todos;      // option 8
        bool cerrada;    // the league's table is settled
        std::vector<std::string> pasos;
        const char* indicadores;  // after the date, record order
    };
    const std::string kFin[] = {"goleadores", "porteros", "jugadoresAnio", "managersAnio", "competiciones",
                                "finalesLiga"};
    auto fin = [&](std::vector<std::string> antes, bool global) {
        for (const std::string& s : kFin)
            antes.push_back(s);
        if (global)
            antes.push_back("global");
        return antes;
    };
    const Caso casos[] = {
        {"1 September: August's awards", CNXDate(1, 9, 2000), true, false, false,
         {"managersMes 8/2000", "jugadoresMes 8/2000"}, "0000010010"},
        {"monthly awards off", CNXDate(1, 9, 2000), false, false, false, {}, "0000010010"},
        {"1 July: none", CNXDate(1, 7, 2001), true, false, false, {}, "0000010010"},
        {"1 August: none", CNXDate(1, 8, 2001), true, false, false, {}, "0000010010"},
        {"a Monday in the season, Spain only: the overall standings skipped", CNXDate(1, 1, 2001), true, false,
         false, {"managersMes 12/2000", "jugadoresMes 12/2000"}, "0000011010"},
        {"a Monday in the season, every country: nothing closes", CNXDate(1, 1, 2001), false, true, false, {},
         "0000010010"},
        {"the first Monday after the leagues and cups", CNXDate(4, 6, 2001), false, true, true, fin({}, true),
         "1111111110"},
        {"settled tables are not needed once the leagues are over", CNXDate(4, 6, 2001), false, true, false,
         fin({}, true), "1111111110"},
        {"a Tuesday after them: nothing", CNXDate(5, 6, 2001), true, true, true, {}, "0000010010"},
        {"the 1st and a Monday: the month first", CNXDate(1, 10, 2001), true, false, true,
         fin({"managersMes 9/2001", "jugadoresMes 9/2001"}, false), "1111111110"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        m_Premios.BorrarIndicadores();
        InicioHecho();
        g_premios.pasos.clear();
        SetOpcion(23, c.mensuales);
        SetOpcion(8, c.todos);
        m_pLiga->m_abCerrada[0] = c.cerrada;
        Dia(c.fecha);
        EXPECT_EQ(g_premios.pasos, c.pasos);
        EXPECT_EQ(Indicadores(), c.indicadores);
        EXPECT_EQ(g_premios.paginasVivas, 0) << "every end-of-season window is released";
        EXPECT_TRUE(g_premios.envios.empty()) << "a local game sends nothing";
    }
}

TEST_F(PremiosCalendario, PasosDeInicioConYSinManagers)
{
    // With a human manager the two season-start screens come on the first prepared date, once.
    Dia(CNXDate(27, 8, 2000));
    EXPECT_EQ(g_premios.pasos, (std::vector<std::string>{"equipos", "comienzo"}));
    Dia(CNXDate(28, 8, 2000));
    EXPECT_EQ(g_premios.pasos.size(), 2u);
    // 28 August 2000 is a Monday: with Spain alone the overall standings are skipped.
    EXPECT_EQ(Indicadores(), "0000011010");

    // Without one nothing is shown but the steps count as done, so the season can still end.
    m_Premios.BorrarIndicadores();
    g_premios.pasos.clear();
    ConManager(false);
    Dia(CNXDate(27, 8, 2000));
    EXPECT_TRUE(g_premios.pasos.empty());
    EXPECT_EQ(Indicadores(), "0000010010");

    // With the competitions' screens off every step sets its flag and nothing is shown.
    m_Premios.BorrarIndicadores();
    ConManager(true);
    CContextoJuego::m_bMostrarPartidos = 0;
    SetOpcion(8, true);
    SetOpcion(23, true);
    m_pLiga->m_abCerrada[0] = true;
    Dia(CNXDate(1, 10, 2001));
    EXPECT_TRUE(g_premios.pasos.empty());
    EXPECT_EQ(Indicadores(), "1111111110");
    EXPECT_TRUE(m_Premios.TerminadaEn(CNXDate()));
}

TEST_F(PremiosCalendario, CodigosDeFlujoTerminanElPaso)
{
    SetOpcion(8, false);
    // A season-start step left for the start menu keeps its flag: it is not shown again.
    g_premios.resultados = {20030};
    try {
        Dia(CNXDate(27, 8, 2000));
        ADD_FAILURE() << "the flow code goes on up";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), 20030);
    }
    EXPECT_EQ(m_Premios.m_bEquiposEnCompeticiones, 1);
    EXPECT_EQ(m_Premios.m_bComienzoLiga, 0);
    Dia(CNXDate(28, 8, 2000));
    EXPECT_EQ(g_premios.pasos, (std::vector<std::string>{"equipos", "comienzo"}));

    // A Monday step ended by 20027 keeps its flag clear and runs again on the next Monday; the
    // steps before it are done.
    g_premios.pasos.clear();
    g_premios.resultados = {915, 915, 20027};
    EXPECT_THROW(Dia(CNXDate(4, 6, 2001)), CGFXException);
    EXPECT_EQ(g_premios.pasos, (std::vector<std::string>{"goleadores", "porteros", "jugadoresAnio"}));
    EXPECT_EQ(Indicadores(), "1100011010");
    g_premios.pasos.clear();
    Dia(CNXDate(11, 6, 2001));
    EXPECT_EQ(g_premios.pasos,
              (std::vector<std::string>{"jugadoresAnio", "managersAnio", "competiciones", "finalesLiga"}));
    EXPECT_EQ(Indicadores(), "1111111110");
}

TEST_F(PremiosCalendario, ElServidorEnviaLasListas)
{
    CContextoJuego::m_bSinMensajes = 1;
    SetOpcion(23, true);
    SetOpcion(8, true);
    m_pLiga->m_abCerrada[0] = true;
    m_pLiga->m_equipos = {5, 6};
    m_pLiga->m_jugadorTemporada = {{5, 705}, {6, 706}};
    Dia(CNXDate(1, 9, 2001));  // a Saturday: the start, then August's managers but not its players
    std::vector<EPasoPremios> pasos;
    for (const auto& e : g_premios.envios)
        pasos.push_back(e.m_ePaso);
    EXPECT_EQ(pasos, (std::vector<EPasoPremios>{EPasoPremios::kEquiposEnCompeticiones, EPasoPremios::kComienzoLiga,
                                                EPasoPremios::kManagersMes}));
    EXPECT_TRUE(g_premios.pasos.empty()) << "the server shows no screen";
    ASSERT_EQ(g_premios.envios[1].comienzo.size(), 1u);
    EXPECT_EQ(g_premios.envios[1].comienzo[0].m_aEquipos, (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(g_premios.envios[2].m_Fecha, CNXDate(1, 9, 2001));

    g_premios.envios.clear();
    Dia(CNXDate(1, 10, 2001));  // a Monday: September's two lists, then the closing steps
    pasos.clear();
    for (const auto& e : g_premios.envios)
        pasos.push_back(e.m_ePaso);
    EXPECT_EQ(pasos, (std::vector<EPasoPremios>{
                         EPasoPremios::kManagersMes, EPasoPremios::kJugadoresMes, EPasoPremios::kGoleadoresAnio,
                         EPasoPremios::kPorterosAnio, EPasoPremios::kJugadoresAnio, EPasoPremios::kManagersAnio,
                         EPasoPremios::kCompeticiones, EPasoPremios::kFinalesLiga,
                         EPasoPremios::kClasificacionGlobal}));
    // The year's players and managers travel with the empty date, the others with the day.
    EXPECT_EQ(g_premios.envios[4].m_Fecha, CNXDate());
    EXPECT_EQ(g_premios.envios[5].m_Fecha, CNXDate());
    EXPECT_EQ(g_premios.envios[2].m_Fecha, CNXDate(1, 10, 2001));
    EXPECT_TRUE(g_premios.envios[2].premios);
    EXPECT_TRUE(g_premios.envios[6].finales);
    EXPECT_EQ(Indicadores(), "1111111110");
    // The year's players are the clubs' players of the season, which the clients' page shows.
    const CListaPremios& anio = g_premios.envios[4].listaPremios;
    ASSERT_EQ(anio.size(), 1u);
    ASSERT_EQ(anio[0].m_aLigas.size(), 1u);
    ASSERT_EQ(anio[0].m_aLigas[0].m_aSubs.size(), 1u);
    std::vector<uint32_t> jugadores;
    for (const CEntradaPremio& e : anio[0].m_aLigas[0].m_aSubs[0].m_aEquipos)
        jugadores.push_back(e.m_nJugador);
    EXPECT_EQ(jugadores, (std::vector<uint32_t>{705, 706}));
}

TEST_F(PremiosCalendario, ComprobacionesDeFinDeTemporada)
{
    namespace p = PremiosTemporada;
    auto* segunda = new CLigaPremiosPrueba(1002, 22, 2);  // two groups
    segunda->m_ultima = kUltimaLiga;
    Lista().m_aCompeticiones.Anadir(segunda);
    auto* inglesa = new CLigaPremiosPrueba(1003, 30);
    inglesa->m_ultima = CNXDate(30, 5, 2001);
    Lista().m_aCompeticiones.Anadir(inglesa);

    // The cups: only on a Monday, and once every cup in the list has finished.
    SetOpcion(8, false);
    struct Caso {
        CNXDate hoy;
        bool copas;
    };
    for (const Caso& c : {Caso{CNXDate(21, 5, 2001), false}, Caso{CNXDate(28, 5, 2001), true},
                          Caso{CNXDate(29, 5, 2001), false}, Caso{CNXDate(4, 6, 2001), true}}) {
        *CContextoJuego::m_pFechaActual = c.hoy;
        EXPECT_EQ(p::CopasNacionalesListas(), c.copas) << c.hoy.GetDay() << "/" << c.hoy.GetMonth();
    }

    // The top leagues: at once with option 8 off; with it, each top league in the list has finished
    // (the English one a week after the Spanish one).
    *CContextoJuego::m_pFechaActual = CNXDate(28, 5, 2001);
    EXPECT_TRUE(p::LigasPrincipalesListas());
    SetOpcion(8, true);
    EXPECT_FALSE(p::LigasPrincipalesListas());
    EXPECT_FALSE(p::LigasTerminadas());
    *CContextoJuego::m_pFechaActual = CNXDate(31, 5, 2001);
    EXPECT_TRUE(p::LigasPrincipalesListas());
    EXPECT_TRUE(p::LigasTerminadas());

    // The league tables: before the leagues are over every part must be settled, the second group
    // of the two-group league included.
    *CContextoJuego::m_pFechaActual = CNXDate(1, 3, 2001);
    m_pLiga->m_abCerrada[0] = true;
    inglesa->m_abCerrada[0] = true;
    segunda->m_abCerrada = {true, false};
    EXPECT_FALSE(p::MostrarFinalesLiga());
    segunda->m_abCerrada = {true, true};
    EXPECT_TRUE(p::MostrarFinalesLiga());
    EXPECT_EQ(g_premios.paginasVivas, 0);
    // A knock-out competition or one that is not a league is not asked.
    m_pCopa->m_descriptor.m_bLiga = 1;
    EXPECT_TRUE(p::MostrarFinalesLiga());
}

// The walk over the league parts without their end-of-season window: the list's order, each part
// of a league with groups, the settled parts and the knock-out competitions passed over, and a
// visit that answers false ending the walk.
TEST_F(PremiosCalendario, PartesSinVentanaEnOrden)
{
    auto* segunda = new CLigaPremiosPrueba(1002, 22, 3);
    Lista().m_aCompeticiones.Anadir(segunda);
    auto* inglesa = new CLigaPremiosPrueba(1003, 30);
    Lista().m_aCompeticiones.Anadir(inglesa);
    m_pCopa->m_descriptor.m_bLiga = 1;  // a knock-out cup is never asked
    segunda->m_abCerrada = {false, true, false};
    struct Caso {
        int paraEn;  // the visit (from 0) that answers false, -1 for none
        std::string visitas;
        bool completo;
    };
    for (const Caso& c : {Caso{-1, "1000/0 1002/0 1002/2 1003/0", true}, Caso{0, "1000/0", false},
                          Caso{2, "1000/0 1002/0 1002/2", false}, Caso{3, "1000/0 1002/0 1002/2 1003/0", false}}) {
        std::string visitas;
        int n = 0;
        const bool completo = PremiosTemporada::RecorrerPartesSinVentana(Lista(), [&](CCompeticion* comp, int j) {
            if (!visitas.empty())
                visitas.push_back(' ');
            visitas += std::to_string(comp->GetId()) + "/" + std::to_string(j);
            return n++ != c.paraEn;
        });
        EXPECT_EQ(visitas, c.visitas) << c.paraEn;
        EXPECT_EQ(completo, c.completo) << c.paraEn;
        EXPECT_EQ(g_premios.paginasVivas, 0) << "every end-of-season window is released";
    }
}

}  // namespace
