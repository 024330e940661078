// The season loop: the new-game screens, a game of ten seasons on the small sample world with one
// human-managed club, the date, week counter and competitions at every season change, the end of
// the game by 20030, and the tear-down with the kit textures.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app_entorno.h"
#include "seleccion_primer_club.h"
#include "app_mundo.h"
#include "competitions/competicionstub.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "comun/sin_creadores.h"
#include "core/flujomemoria.h"
#include "core/equipo.h"
#include "core/opciones.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

// What the test league saw of the season loop.
struct CRegistroLiga {
    struct CCambio {
        CNXDate fecha;           // the current date when the change ran
        int temporada = 0;       // the list's season under way after the change
        bool enCurso = true;     // the team table's season-under-way flag
    };
    std::vector<CCambio> cambios;
    std::vector<uint32_t> semanaTrasCambio;  // week counter on the first day after each change
    // The clubs of the first two divisions on the first day of every season,
    // sorted, with the sizes of the two divisions.
    std::vector<std::vector<uint16_t>> clubes;
    std::vector<std::pair<int, int>> tamanos;
    int diasPreparados = 0;
    int diasJugados = 0;
    int desordenes = 0;        // a day played before it was prepared, or a day skipped
    int jornadasHumano = 0;    // match days of the human-managed club
    CNXDate ultimoDia;
    bool esperaPrimerDia = false;
    int temporadasHastaFin = 10;  // after this many changes the game ends with 20030
    CNXDate primerDia;
    CNXDate diaSinOficina;        // on this day the human-managed club loses its office
    uint32_t semanaAlPerderla = 0;  // week counter when it did
    uint16_t equipoHumano = 0;
    // The competition list saved on some days, with the date, the week counter, the season under
    // way and the test league's first date then; the game ends on the day `diaFin`.
    struct CGuardado {
        CNXDate fecha;
        uint32_t semana = 0;
        int temporada = -1;
        CNXDate primera;
        std::vector<uint8_t> bytes;
        bool guardado = false;
    };
    std::vector<CGuardado> guardados;
    CNXDate diaFin;
};
CRegistroLiga g_registro;

// The Spanish first division as a league with the dates of a season (from
// the last Sunday of August to the third Sunday of May, moved forward with
// the seasons) that plays no matches: on its Sundays the human-managed club
// goes through its navigation loop, as before a match.
class CLigaPrueba : public CStubLiga {
public:
    static constexpr int32_t kId = 1000;
    CLigaPrueba() : CStubLiga(kId) {}

    static CNXDate Primera() { return FechaDeTemporada(CNXDate(27, 8, 2000)); }
    static CNXDate Ultima() { return FechaDeTemporada(CNXDate(20, 5, 2001)); }

    CNXDate& GetPrimeraFecha(CNXDate& fecha) override { return fecha = Primera(); }
    CNXDate& GetUltimaFecha(CNXDate& fecha) override { return fecha = Ultima(); }
    bool TerminadaEn(const CNXDate& fecha) override { return !(fecha < Ultima()); }

    bool PrepararFecha(const CNXDate& fecha) override
    {
        CRegistroLiga& r = g_registro;
        if (r.diasPreparados++ == 0)
            r.primerDia = fecha;
        if (r.ultimoDia.EsValida()) {
            CNXDate siguiente = r.ultimoDia;
            siguiente.SumarDias(1);
            if (!(siguiente == fecha))
                ++r.desordenes;
        }
        r.ultimoDia = fecha;
        const bool primerDiaTemporada = r.diasPreparados == 1 || r.esperaPrimerDia;
        if (r.esperaPrimerDia) {
            r.semanaTrasCambio.push_back(CContextoJuego::m_nSemana);
            r.esperaPrimerDia = false;
        }
        if (primerDiaTemporada) {
            CCompeticion* segunda = CContextoJuego::m_pListaCompeticiones->Buscar(1001);
            std::vector<uint16_t> ids;
            for (CCompeticion* c : {static_cast<CCompeticion*>(this), segunda})
                for (int i = 0; c && i < c->GetNumEquipos(); ++i)
                    ids.push_back(c->GetEquipo(i));
            std::sort(ids.begin(), ids.end());
            r.clubes.push_back(ids);
            r.tamanos.push_back({GetNumEquipos(), segunda ? segunda->GetNumEquipos() : 0});
        }
        return true;
    }
    bool JugarFecha(const CNXDate& fecha) override
    {
        CRegistroLiga& r = g_registro;
        ++r.diasJugados;
        if (!(r.ultimoDia == fecha))
            ++r.desordenes;
        if (static_cast<int>(r.cambios.size()) >= r.temporadasHastaFin)
            throw CGFXException(kFlujoMenuInicio, "");
        for (CRegistroLiga::CGuardado& g : r.guardados) {
            if (!(g.fecha == fecha))
                continue;
            CFlujoMemoria flujo;
            g.guardado = CContextoJuego::m_pListaCompeticiones->Guardar(flujo);
            g.bytes = flujo.Bytes();
            g.semana = CContextoJuego::m_nSemana;
            g.temporada = CContextoJuego::m_pListaCompeticiones->GetTemporada();
            GetPrimeraFecha(g.primera);
        }
        if (fecha == r.diaFin)
            throw CGFXException(kFlujoMenuInicio, "");
        if (fecha == r.diaSinOficina) {
            r.semanaAlPerderla = CContextoJuego::m_nSemana;
            CContextoJuego::m_pListaEquipos->GetEquipo(r.equipoHumano)->AsignarManager(CEquipo::kSinManager);
        }
        if (fecha.EsDomingo() && !(fecha < Primera()) && !(Ultima() < fecha)) {
            CEquipo* humano = CContextoJuego::m_pListaEquipos->GetEquipo(r.equipoHumano);
            if (humano && humano->m_pOficina && EnlaceClub().m_pBucleNavegacion) {
                ++r.jornadasHumano;
                EnlaceClub().m_pBucleNavegacion(humano, kPantallaHub);
            }
        }
        return true;
    }
    bool CambioTemporada(int32_t n, bool primera, void** traspaso) override
    {
        if (primera) {
            CRegistroLiga::CCambio c;
            c.fecha = *CContextoJuego::m_pFechaActual;
            c.enCurso = CContextoJuego::m_pListaEquipos->m_bTemporadaEnCurso != 0;
            c.temporada = CContextoJuego::m_pListaCompeticiones->GetTemporada();
            g_registro.cambios.push_back(c);
            g_registro.esperaPrimerDia = true;
        }
        return CStubLiga::CambioTemporada(n, primera, traspaso);
    }
};

CCompeticion* CrearLigaPrueba()
{
    return new CLigaPrueba();
}

// The choice of name and club: the human manager takes the first club of the
// first division.
struct CEleccionPrueba {
    static constexpr int32_t kLiga = CLigaPrueba::kId;
    static constexpr const char* kNombre = "PRUEBA";
    static void Anotar(uint16_t id) { g_registro.equipoHumano = id; }
};

class Temporada : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        g_registro = CRegistroLiga();
        m_pfnLiga = FabricaCompeticiones::SetCreador(CLigaPrueba::kId, &CrearLigaPrueba);
        // The awards record (7000) finishes only through its own steps, which are not part of the
        // game yet: it would keep every season from ending. The loop is tried with the test league
        // alone: the divisions below are their stubs, and the cup, the super cup, the continental
        // cups and the summer tournaments, whose dates would frame the season, are left out.
        m_SinCreadores.emplace(std::vector<int32_t>{7000, 1001, 1002, 1026, 3000, 4000, 5002, 5000, 5001, 5003, 5004,
                                                    6001, 8000, 8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008, 8009,
                                                    8010, 8011, 8012});
    }
    void TearDown() override
    {
        FabricaCompeticiones::SetCreador(CLigaPrueba::kId, m_pfnLiga);
        m_SinCreadores.reset();
        PruebaApp::TearDown();
    }

    // Kit textures: two backups and an edited kit.
    void EscribirKits()
    {
        for (const char* d : {"a", "b", "backup/a", "backup/b"})
            std::filesystem::create_directories(Real(std::string("simuldat/texturas/camisetas/") + d));
        std::ofstream(Real("simuldat/texturas/camisetas/backup/a/k1.gif")) << "uno";
        std::ofstream(Real("simuldat/texturas/camisetas/backup/b/k2.gif")) << "dos";
        std::ofstream(Real("simuldat/texturas/camisetas/a/k1.gif")) << "editado";
        std::ofstream(Real("simuldat/texturas/camisetas/a/nuevo.gif")) << "nuevo";
        std::ofstream(Real("simuldat/texturas/camisetas/b/otro.txt")) << "no es un kit";
    }
    void ComprobarKits()
    {
        const std::string base = "simuldat/texturas/camisetas/";
        EXPECT_EQ(Contenido(base + "a/k1.gif"), "uno");
        EXPECT_EQ(Contenido(base + "b/k2.gif"), "dos");
        EXPECT_EQ(Contenido(base + "a/nuevo.gif"), "nuevo") << "a kit without a clean copy cannot be restored: it stays";
        EXPECT_TRUE(std::filesystem::exists(Real(base + "b/otro.txt"))) << "only the kit pictures are touched";
    }

    FabricaCompeticiones::FnCrear m_pfnLiga = nullptr;
    std::optional<CSinCreadores> m_SinCreadores;
};

TEST_F(Temporada, DiezTemporadasSeguidas)
{
    CopiarMundoPequeno(m_sCarpeta);
    EscribirKits();
    FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, &CSeleccionPrimerClub<CEleccionPrueba>::Crear);
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    // A league game (no career, no coach mode).
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);

    g_registro.temporadasHastaFin = 10;
    v.BucleTemporada();  // ends by the 20030 of the eleventh season's first day

    const CRegistroLiga& r = g_registro;
    ASSERT_NE(r.equipoHumano, 0) << "no club was taken";
    ASSERT_EQ(r.cambios.size(), 10u);
    EXPECT_EQ(r.desordenes, 0) << "every day is prepared, then played, one after the other";
    EXPECT_EQ(r.diasPreparados, r.diasJugados);
    EXPECT_EQ(r.primerDia, CNXDate(27, 8, 2000)) << "the game starts on the first match date";
    EXPECT_GT(r.jornadasHumano, 10 * 30) << "the human club's match days ran its navigation loop";
    for (size_t i = 0; i < r.cambios.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = r.cambios[i];
        // The season ends on the day after its last date, the season-under-way flag clear.
        const CNXDate ultima = AvanzarFechaTemporadas(CNXDate(20, 5, 2001), static_cast<int>(i));
        CNXDate siguiente = ultima;
        siguiente.SumarDias(1);
        EXPECT_EQ(c.fecha, siguiente);
        EXPECT_FALSE(c.enCurso);
        // The change opens the next season.
        EXPECT_EQ(c.temporada, static_cast<int>(i) + 1);
    }
    // The week counter starts every season at 0.
    ASSERT_EQ(r.semanaTrasCambio.size(), 10u);
    for (uint32_t semana : r.semanaTrasCambio)
        EXPECT_EQ(semana, 0u);
    // The season changes moved clubs between the divisions without losing or
    // doubling any, and kept the divisions' sizes.
    ASSERT_EQ(r.clubes.size(), 11u);
    EXPECT_GT(r.tamanos[0].first, 0);
    EXPECT_GT(r.tamanos[0].second, 0);
    for (size_t i = 0; i < r.clubes.size(); ++i) {
        EXPECT_EQ(r.tamanos[i], r.tamanos[0]) << i;
        EXPECT_EQ(std::adjacent_find(r.clubes[i].begin(), r.clubes[i].end()), r.clubes[i].end()) << i;
    }
    // The date kept going: the game ended on the eleventh season's first day.
    EXPECT_EQ(r.ultimoDia.GetYear(), 2010);
    // The tear-down emptied the game.
    EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0);
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetNum(), 0);
    EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0);
    EXPECT_EQ(GuionPantallas().visitas.size(), 0u) << "no screen of the hub exists yet";
    ComprobarKits();
    v.Finalizar();
}

// A game saved in its fifth season (2004/05) and loaded again: the loaded competitions are dated
// in the fifth season, at its first day (week 0), in its autumn and after the new year.
TEST_F(Temporada, PartidaGuardadaEnLaQuintaTemporada)
{
    CopiarMundoPequeno(m_sCarpeta);
    FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, &CSeleccionPrimerClub<CEleccionPrueba>::Crear);
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    // The fourth season change comes on the day after the fourth season's last date.
    CNXDate cambio = AvanzarFechaTemporadas(CNXDate(20, 5, 2001), 3);
    cambio.SumarDias(1);
    for (const CNXDate& f : {cambio, CNXDate(15, 10, 2004), CNXDate(10, 3, 2005)}) {
        CRegistroLiga::CGuardado g;
        g.fecha = f;
        g_registro.guardados.push_back(g);
    }
    g_registro.diaFin = CNXDate(10, 3, 2005);
    v.BucleTemporada();
    ASSERT_EQ(g_registro.cambios.size(), 4u);

    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    ASSERT_EQ(lista.GetNum(), 0) << "the game was torn down";
    const CNXDate primera = AvanzarFechaTemporadas(CNXDate(27, 8, 2000), 4);
    EXPECT_EQ(primera, CNXDate(29, 8, 2004));
    for (const CRegistroLiga::CGuardado& g : g_registro.guardados) {
        SCOPED_TRACE(g.fecha.GetYear() * 10000 + g.fecha.GetMonth() * 100 + g.fecha.GetDay());
        ASSERT_TRUE(g.guardado);
        EXPECT_EQ(g.temporada, 4);
        EXPECT_EQ(g.primera, primera);
        // A saved game brings back its date and week counter with the competitions.
        *CContextoJuego::m_pFechaActual = g.fecha;
        CContextoJuego::m_nSemana = g.semana;
        CNXReadBinaryFile lector;
        ASSERT_TRUE(lector.OpenMemory(g.bytes.data(), static_cast<int32_t>(g.bytes.size())));
        ASSERT_TRUE(lista.Cargar(lector));
        EXPECT_EQ(lista.GetTemporada(), 4);
        CCompeticion* liga = lista.Buscar(CLigaPrueba::kId);
        ASSERT_NE(liga, nullptr);
        CNXDate f;
        EXPECT_EQ(liga->GetPrimeraFecha(f), primera);
        lista.BorrarTodas();
    }
    EXPECT_EQ(g_registro.guardados.front().semana, 0u) << "a season starts at week 0";
    v.Finalizar();
}

TEST_F(Temporada, SinManagerAlFrenteTerminaLaPartida)
{
    CopiarMundoPequeno(m_sCarpeta);
    FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, &CSeleccionPrimerClub<CEleccionPrueba>::Crear);
    FabricaPantallas::SetCreadorPantalla(kPantallaOfertasCarrera, &CSeleccionPrimerClub<CEleccionPrueba>::Crear);
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    // The club loses its office on a Sunday: a league game ends that same
    // day before the Sunday passes; a career game ends at the start of the
    // next day, after them.
    for (int carrera : {0, 1}) {
        SCOPED_TRACE(carrera);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, static_cast<uint32_t>(carrera));
        g_registro = CRegistroLiga();
        g_registro.diaSinOficina = CNXDate(10, 9, 2000);
        ASSERT_TRUE(g_registro.diaSinOficina.EsDomingo());
        v.BucleTemporada();
        EXPECT_EQ(g_registro.ultimoDia, g_registro.diaSinOficina) << "no later day was played";
        EXPECT_EQ(CContextoJuego::m_nSemana, g_registro.semanaAlPerderla + (carrera ? 1 : 0));
        EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0);
    }
    v.Finalizar();
}

TEST_F(Temporada, PantallaDePartidaNueva)
{
    CopiarMundoPequeno(m_sCarpeta);  // no game starts without a whole database
    PantallasPrueba<kPantallaOfertasCarrera, kPantallaSeleccion>();
    CGFXKlbMainWnd& v = Ventana();
    auto& g = GuionPantallas();
    // A career game opens the job offers, a league game the choice of club;
    // anything but 915 there ends the game before it starts.
    for (int carrera : {1, 0}) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, static_cast<uint32_t>(carrera));
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_PARTIDO_SUELTO, 1);
        g = CGuionPantallas();
        g.pasos.push_back([](CKlbGFXDialog&) {
            EXPECT_EQ(CContextoJuego::m_nSemana, 0u) << "the preparation starts the week counter at 0";
            EXPECT_EQ(*CContextoJuego::m_pFechaActual, CNXDate(1, 1, 2000));
            return kResultadoAtras;
        });
        CContextoJuego::m_nSemana = 9;
        v.BucleTemporada();
        EXPECT_EQ(g.Ids(), std::vector<int>{carrera ? kPantallaOfertasCarrera : kPantallaSeleccion});
        EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(OPCION_PARTIDO_SUELTO), 0);
        EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0) << "torn down";
        EXPECT_EQ(CContextoJuego::m_nSemana, 0u);
    }
    // A game whose new-game screen continues without a club for any manager
    // ends on its first day.
    g = CGuionPantallas();
    g.Resultados({kResultadoContinuar});
    v.BucleTemporada();
    EXPECT_EQ(g.Ids(), std::vector<int>{kPantallaSeleccion});
    EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0);
    // 20027 from there quits: the game is torn down and the code goes on.
    g = CGuionPantallas();
    g.Resultados({kFlujoSalir});
    EXPECT_THROW(v.BucleTemporada(), CGFXException);
    EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0);
}

}  // namespace

// A friendly game: the set-up screen runs again (after the own club's screen it asks for) until it
// answers otherwise, and anything but 915 ends the game before it starts. However it ends the game
// is torn down; only a request to quit goes on up.
TEST_F(Temporada, AmistosoQueNoEmpieza)
{
    CopiarMundoPequeno(m_sCarpeta);  // no game starts without a whole database
    PantallasPrueba<kPantallaConfigVirtual, kPantallaVirtualSiguiente>();
    CGFXKlbMainWnd& v = Ventana();
    auto& g = GuionPantallas();
    const struct {
        std::vector<int> resultados;  // of the screens in turn
        std::vector<int> pantallas;
        bool lanza;
    } casos[] = {
        // The own club's screen accepted (915) and left (900): the set-up comes back either way.
        {{kPantallaVirtualSiguiente, kResultadoContinuar, kPantallaVirtualSiguiente, kResultadoAtras, kResultadoAtras},
         {kPantallaConfigVirtual, kPantallaVirtualSiguiente, kPantallaConfigVirtual, kPantallaVirtualSiguiente,
          kPantallaConfigVirtual},
         false},
        {{kFlujoMenuInicio}, {kPantallaConfigVirtual}, false},
        {{kFlujoSalir}, {kPantallaConfigVirtual}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultados.front());
        g = CGuionPantallas();
        for (int r : c.resultados)
            g.pasos.push_back([r](CKlbGFXDialog&) {
                EXPECT_GT(CContextoJuego::m_pListaCompeticiones->GetNum(), 0) << "the game was prepared";
                return r;
            });
        if (c.lanza)
            EXPECT_THROW(v.BucleAmistoso(), CGFXException);
        else
            EXPECT_NO_THROW(v.BucleAmistoso());
        EXPECT_EQ(g.Ids(), c.pantallas);
        EXPECT_EQ(g.inesperadas, 0);
        EXPECT_TRUE(g.pasos.empty());
        EXPECT_EQ(CContextoJuego::m_pListaCompeticiones->GetNum(), 0) << "torn down";
    }
}

// However a friendly game ends (it does not start, the user leaves for the start menu, or quits
// from inside it), the options it changed come back.
TEST_F(Temporada, AmistosoDevuelveLasOpcionesComoQuieraQueTermine)
{
    CopiarMundoPequeno(m_sCarpeta);  // no game starts without a whole database
    PantallasPrueba<kPantallaConfigVirtual>();
    CGFXKlbMainWnd& v = Ventana();
    auto& g = GuionPantallas();
    // Values before the game, each unlike what the friendly game sets.
    const std::vector<std::pair<int, int>> antes = {{10, 0}, {18, 0}, {0, 1}, {12, 1}, {13, 0}, {16, 1},
                                                    {11, 0}, {5, 1},  {17, 1}, {20, 1}, {24, 1}};
    for (int resultado : {kResultadoAtras, kFlujoMenuInicio, kFlujoSalir}) {
        SCOPED_TRACE(resultado);
        COpciones& o = *CContextoJuego::m_pOpciones;
        for (auto [n, valor] : antes)
            o.SetOpcion(n, static_cast<uint32_t>(valor));
        o.SetOpcion(OPCION_AMISTOSO, 1);
        g = CGuionPantallas();
        g.pasos.push_back([&](CKlbGFXDialog&) {
            EXPECT_EQ(CContextoJuego::m_pOpciones->GetOpcion(16), 0) << "the game runs with its own options";
            return resultado;
        });
        if (resultado == kFlujoSalir)
            EXPECT_THROW(v.JugarAmistoso(), CGFXException);
        else
            EXPECT_NO_THROW(v.JugarAmistoso());
        EXPECT_TRUE(g.pasos.empty());
        for (auto [n, valor] : antes)
            EXPECT_EQ(o.GetOpcion(n), valor) << n;
        EXPECT_EQ(o.GetOpcion(OPCION_AMISTOSO), 0);
    }
}
