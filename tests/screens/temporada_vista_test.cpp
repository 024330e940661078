// A headless season of Spain's sample world in which one first-division club's league matches are
// watched in the summary (the match simulator's background run on the highlights screen) and every
// other match is quick-simulated: each record that counts for statistics, however it was played,
// reaches the league's table, the players' season statistics, the best player of the match and the
// booking counts the same way.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "competitions/enlacepartido.h"
#include "competitions/espana/liga1.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "comun/temporadas_mundo.h"
#include "core/cargabasedatos.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/crt.h"
#include "screens/club/squad/klbwinhighlights.h"
#include "screens/club/squad/partidovivo.h"
#include "simulator/simulador.h"

namespace {

constexpr int32_t kLigaVista = 1000;

// A clock that moves 16 ticks at every reading: the background run plays at full speed.
uint32_t g_nRelojTemporada = 0;
uint32_t RelojTemporadaRapido()
{
    return g_nRelojTemporada += 16 * 33;
}

// What the records of the season said, gathered as each was handed to the clubs.
struct CCuentasRecords {
    struct CFila {
        int ganados = 0, empatados = 0, perdidos = 0, favor = 0, contra = 0;
    };
    std::map<uint16_t, CFila> tabla;                       // league clubs
    std::map<uint16_t, CEstadisticasJugador> base;         // a player's counters before his first record
    std::map<uint16_t, CEstadisticasJugador> sumas;        // the records' counters added up
    std::map<uint16_t, int> unaTarjetaLiga;                // league matches with exactly one booking
    int records = 0;
    int recordsVistos = 0;                                 // of the watched club
    int sinMejor = 0;                                      // records without a best player, or him unmarked
    int expulsionesSinEstado = 0;                          // league sendings-off not kept by the league
    int tarjetasVistas = 0;                                // bookings in the watched club's records
    int sancionadosEnCampo = 0;                            // men barred by their state who took the pitch
    int sancionadosFuera = 0;                              // squad members barred and left out
    uint16_t vigilado = 0;
    void (*anterior)(CEquipo*) = nullptr;
};
CCuentasRecords* g_pCuentas = nullptr;

// At a watched match's start: nobody whose state in the competition bars him (a ban, an injury)
// is among the men the simulator put on the pitch, and how many such squad members were left out.
void MirarSancionados(const CSimulador& s)
{
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!g_pCuentas || !p)
        return;
    std::set<uint32_t> enCampo;
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            enCampo.insert(e.m_aJugadores[i].m_Entrada.m_nId);
    for (uint16_t club : {p->m_nLocal, p->m_nVisitante}) {
        const CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(club);
        if (!e)
            continue;
        for (const CJugador* j : e->m_aPlantilla) {
            if (CJugador::EstadoPermiteJugar(j->GetEstado()))
                continue;
            if (enCampo.count(j->m_nId))
                ++g_pCuentas->sancionadosEnCampo;
            else
                ++g_pCuentas->sancionadosFuera;
        }
    }
}
// The record's player counters were booked to the players (a match that counts for statistics):
// the minutes hook is called only then, just before the clubs are handed the result.
bool g_bRecordConEstadisticas = false;

void MarcarRecordConEstadisticas(CEquipo*, uint32_t)
{
    g_bRecordConEstadisticas = true;
}

void AnotarRecord(CEquipo* equipo)
{
    CCuentasRecords& c = *g_pCuentas;
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    // Once per record, when the home club is handed it (the statistics are booked by then).
    if (p && equipo && equipo->m_nId == p->m_nLocal && g_bRecordConEstadisticas) {
        g_bRecordConEstadisticas = false;
        ++c.records;
        const bool vigilado = p->m_nLocal == c.vigilado || p->m_nVisitante == c.vigilado;
        c.recordsVistos += vigilado;
        const CCompeticion* comp = CContextoJuego::m_pCompeticionActual;
        const bool liga = comp && comp->GetId() == kLigaVista;
        bool mejor = false;
        for (const CListaEstadisticasJugador* lista : {&p->m_aEstadisticasLocal, &p->m_aEstadisticasVisitante})
            for (const CEstadisticasPartidoJugador& e : *lista) {
                const uint16_t id = e.m_nIdJugador;
                CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(id);
                if (!j)
                    continue;
                if (!c.base.count(id)) {
                    CEstadisticasJugador b = j->m_Estadisticas;
                    for (int k = 0; k < CEstadisticasJugador::kNumContadores; ++k)
                        b.m_anContador[k] -= e.m_Estadisticas.m_anContador[k];
                    c.base[id] = b;
                }
                CEstadisticasJugador& s = c.sumas[id];
                for (int k = 0; k < CEstadisticasJugador::kNumContadores; ++k)
                    s.m_anContador[k] += e.m_Estadisticas.m_anContador[k];
                mejor = mejor || (id == p->m_nMejorJugador && e.m_Estadisticas.m_anContador[3] == 1);
                const uint32_t tarjetas = e.m_Estadisticas.m_anContador[12];
                if (vigilado)
                    c.tarjetasVistas += static_cast<int>(tarjetas);
                if (liga && tarjetas == 1)
                    ++c.unaTarjetaLiga[id];
                if (liga && tarjetas >= 2) {
                    bool guardado = false;
                    for (const CEstadoCompeticion& st : j->m_aEstados)
                        guardado = guardado || (st.m_nCompeticion == kLigaVista && st.m_nEstado != 0);
                    c.expulsionesSinEstado += !guardado;
                }
            }
        c.sinMejor += !mejor;
        if (liga) {
            const int gl = p->m_nGolesLocal, gv = p->m_nGolesVisitante;
            CCuentasRecords::CFila& l = c.tabla[p->m_nLocal];
            CCuentasRecords::CFila& v = c.tabla[p->m_nVisitante];
            l.favor += gl, l.contra += gv, v.favor += gv, v.contra += gl;
            l.ganados += gl > gv, l.empatados += gl == gv, l.perdidos += gl < gv;
            v.ganados += gv > gl, v.empatados += gl == gv, v.perdidos += gv < gl;
        }
    }
    if (c.anterior)
        c.anterior(equipo);
}

class TemporadaVista : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { (void)opciones; }  // Spain alone

    void SetUp() override
    {
        PruebaTemporadasMundo::SetUp();
        GFXIniciarPruebas();
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        m_pPrincipal->Initialize();
        InstalarOpcionesPartidoPrincipal(&m_principal);
        m_principal.m_nModo = COpcionesPartido::kModoRapido;
        m_Enlace = EnlacePartido();
        InstalarPartidoVivo();
        CBuclePartidoVivo::s_pPrepararSimulador = [](CSimulador& s) {
            s.m_pReloj = &RelojTemporadaRapido;
            s.m_pEsperaTransicion = [](uint32_t) {};
            MirarSancionados(s);
            ++s_nSimuladores;
        };
        s_nSimuladores = 0;
        CContextoJuego::m_bMostrarPartidos = 1;
    }
    void TearDown() override
    {
        CBuclePartidoVivo::s_pPrepararSimulador = nullptr;
        EnlacePartido() = m_Enlace;
        CContextoJuego::m_bMostrarPartidos = 0;
        InstalarOpcionesPartidoPrincipal(nullptr);
        m_pPrincipal.reset();
        GFXIniciarPruebas();
        g_pCuentas = nullptr;
        PruebaTemporadasMundo::TearDown();
    }
    // Every stop of a watched match: play at full speed, and continue once the match is over. A
    // match that stops for good runs out of these steps, which ends the season with a failure.
    static void PasoPantalla()
    {
        auto* h = dynamic_cast<KLBWinHighlights*>(CRORIridow::modalWindow);
        if (!h) {
            if (CRORIridow::modalWindow)
                CRORIridow::modalWindow->EndModal(0);
            return;
        }
        h->m_nVelocidad = 16;
        h->Notify(GFX_EV_CLICK, &h->BotonJugar());
    }

    static inline int s_nSimuladores = 0;
    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    COpcionesPartido m_principal;
    CEnlacePartido m_Enlace;
};

TEST_F(TemporadaVista, LosPartidosVistosLleganALaCompeticionComoLosRapidos)
{
    klb_srand(11);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    // Spain's league and cups only, as the country's season test plays them.
    const int32_t fuera[] = {7000, 5002, 6001, 5000, 5001, 5003, 5004, 1002, 1026, 8000};
    std::vector<std::pair<int32_t, decltype(FabricaCompeticiones::SetCreador(0, nullptr))>> creadores;
    for (int32_t id : fuera)
        creadores.emplace_back(id, FabricaCompeticiones::SetCreador(id, nullptr));
    Lista().CrearCompeticionesPartida();
    for (const auto& [id, creador] : creadores)
        FabricaCompeticiones::SetCreador(id, creador);
    auto* liga = dynamic_cast<CLiga1*>(Lista().Buscar(kLigaVista));
    ASSERT_NE(liga, nullptr);
    CContextoJuego::m_pListaEquipos->IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    Lista().PrimeraFecha(fecha);

    // One club's league matches are watched.
    CCuentasRecords cuentas;
    cuentas.vigilado = liga->GetEquipo(0);
    ASSERT_NE(cuentas.vigilado, 0);
    int vistos = 0;
    for (int jornada = 0; jornada < liga->NumJornadas(); ++jornada)
        for (int i = 0; i < liga->PartidosPorJornadaLiga(); ++i) {
            CPartido* p = liga->Partido(jornada, i);
            if (p && (p->m_nLocal == cuentas.vigilado || p->m_nVisitante == cuentas.vigilado)) {
                p->m_bVer = 1;
                ++vistos;
            }
        }
    ASSERT_EQ(vistos, 38);
    cuentas.anterior = EnlacePartido().m_pProcesarResultado;
    g_pCuentas = &cuentas;
    EnlacePartido().m_pProcesarResultado = &AnotarRecord;
    ASSERT_EQ(EnlacePartido().m_pSumarMinutos, nullptr);
    EnlacePartido().m_pSumarMinutos = &MarcarRecordConEstadisticas;

    CGFXGuion guion;
    for (int k = 0; k < 100 * vistos; ++k)
        guion.Accion(&PasoPantalla);
    guion.Encolar();
    try {
        JugarTemporada(fecha);
    } catch (const CGFXException& e) {
        FAIL() << "flow code " << e.GetCode() << " on " << fecha.GetDay() << "/" << fecha.GetMonth();
    }

    EXPECT_EQ(s_nSimuladores, vistos) << "each watched match is the simulator's";
    EXPECT_EQ(m_principal.m_nModo, COpcionesPartido::kModoRapido) << "the summary stays chosen";
    EXPECT_GE(cuentas.recordsVistos, vistos);
    EXPECT_GT(cuentas.records, 380);
    EXPECT_GT(cuentas.tarjetasVistas, 0) << "the watched matches gave bookings";

    // The table is the records'.
    ASSERT_EQ(cuentas.tabla.size(), 20u);
    for (const auto& [club, f] : cuentas.tabla) {
        SCOPED_TRACE(club);
        EXPECT_EQ(liga->GetPartidosGanados(club), f.ganados);
        EXPECT_EQ(liga->GetPartidosEmpatados(club), f.empatados);
        EXPECT_EQ(liga->GetPartidosPerdidos(club), f.perdidos);
        EXPECT_EQ(liga->GetGolesFavor(club), f.favor);
        EXPECT_EQ(liga->GetGolesContra(club), f.contra);
    }
    // Every record named a best player, marked in his line.
    EXPECT_EQ(cuentas.sinMejor, 0);
    // The season's counters are the records' added up.
    int distintos = 0;
    for (const auto& [id, suma] : cuentas.sumas) {
        const CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(id);
        ASSERT_NE(j, nullptr);
        const CEstadisticasJugador& b = cuentas.base[id];
        for (int k = 0; k < CEstadisticasJugador::kNumContadores; ++k)
            if (j->m_Estadisticas.m_anContador[k] != b.m_anContador[k] + suma.m_anContador[k] && distintos++ < 10)
                ADD_FAILURE() << "player " << id << " counter " << k << ": " << j->m_Estadisticas.m_anContador[k]
                              << " for " << b.m_anContador[k] << " + " << suma.m_anContador[k];
    }
    EXPECT_EQ(distintos, 0);
    // The league's booking count: one a match with a single booking, a cycle of five.
    for (const auto& [id, n] : cuentas.unaTarjetaLiga) {
        const CJugador* j = CContextoJuego::m_pListaJugadores->GetJugador(id);
        EXPECT_EQ(j->GetAmonestaciones(kLigaVista), n % 5) << id;
    }
    EXPECT_FALSE(cuentas.unaTarjetaLiga.empty());
    EXPECT_EQ(cuentas.expulsionesSinEstado, 0);
    // A man barred from a watched match (banned or hurt) does not play it.
    EXPECT_EQ(cuentas.sancionadosEnCampo, 0);
    EXPECT_GT(cuentas.sancionadosFuera, 0) << "some watched match had a barred man to leave out";
}

}  // namespace
