// A whole cup tie between the first two first-division clubs of the sample world, watched headless at
// the 20-minute length: it passes through the opening, open play, every stoppage and restart that
// comes of play, both halves, extra time and a shoot-out, with passes, shots, saves, tackles,
// fouls, cards, corners, throw-ins, goal kicks, offsides and goals (those of them the tie's draws do
// not give, in up to three further matches between the clubs); the home club's manager asks
// for a substitution in the second half and the match stops for it at its next stoppage, where the
// change made on the line-up reaches the pitch. A computer club whose player leaves injured brings
// on the substitute its rule names at that stoppage; one whose player is sent off plays on with ten
// in a reworked shape.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/estadio.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "core/tactica.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/rutas.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"
#include "simulator/zonacampo.h"
#include "tools/makeworld/clubespartido.h"
#include "comun/mundo_prueba.h"

namespace {

// What the match went through, noted after every tick.
struct CVigiaCompleto {
    CSimulador* sim = nullptr;
    CControlPartido* control = nullptr;
    CPartido* partido = nullptr;
    std::set<uint32_t> estados;    // as the ticks end
    std::set<int> periodos;
    uint32_t tickPedido = 0;       // the tick of the manager's request (0: not yet)
    bool pedido = false;
};

// The possession the match last showed on the screen (the home side's share in percent).
struct CPosesionOida {
    static inline int ultima = -1;
    static void Oir(CControlPartido&, int, int, int posesion) { ultima = posesion; }
    void (*anterior)(CControlPartido&, int, int, int);
    CPosesionOida() : anterior(EnlacePartido().m_pMarcadorPantalla)
    {
        ultima = -1;
        EnlacePartido().m_pMarcadorPantalla = &Oir;
    }
    ~CPosesionOida() { EnlacePartido().m_pMarcadorPantalla = anterior; }
};

void TrasTickCompleto(const CSimulador& s, void* datos)
{
    auto& v = *static_cast<CVigiaCompleto*>(datos);
    v.estados.insert(s.m_nEstado);
    v.periodos.insert(s.m_nPeriodo);
    // The tie's first leg, written as this match's score turned round as each later period ends:
    // the tie is level on goals and away goals whatever this match's score, so it goes to extra time
    // and then to the shoot-out.
    if (s.m_nEstado == CSimulador::kFinPeriodo && (s.m_nPeriodo == 1 || s.m_nPeriodo == 3)) {
        v.partido->m_nIdaLocal = static_cast<uint8_t>(s.m_aEquipos[1].m_nGoles);
        v.partido->m_nIdaVisitante = static_cast<uint8_t>(s.m_aEquipos[0].m_nGoles);
        v.control->m_anIda[0] = v.partido->m_nIdaLocal;
        v.control->m_anIda[1] = v.partido->m_nIdaVisitante;
    }
    // The home manager's request, in open play a while into the second half.
    if (!v.pedido && s.m_nPeriodo == 1 && s.m_nEstado == CSimulador::kJuego && s.m_nTicksPeriodo > 900) {
        v.pedido = true;
        v.tickPedido = s.m_nTickPartido;
        v.sim->PedirCambio(0);
    }
}

// A clock that moves 16 ticks at every reading: the match plays at full speed.
uint32_t g_nRelojCompleto = 0;
uint32_t RelojCompleto()
{
    return g_nRelojCompleto += 16 * 33;
}

// Every player in full form and fresh, as on a new game's first match day.
void EnFormaCompleto(uint16_t club)
{
    CEquipo* c = CContextoJuego::m_pListaEquipos->GetEquipo(club);
    for (int i = 0; c && i < c->GetNumJugadores(); ++i)
        if (CJugador* j = c->GetJugador(i))
            j->m_nForma = j->m_nFormaAnterior = j->m_nForma2 = 99;
}

// What of football's chances a match gave: the states it entered and how many of each incident.
// Which of them one match holds is its draws' affair (about one 20-minute match in four lacks a
// booking, a corner or an offside): where the tie lacks one, further matches between the clubs show
// it (the same kind missing from four matches in a row is under one chance in 500).
struct CPresenciaPartido {
    std::set<uint32_t> estados;
    int faltas = 0, tarjetas = 0, corners = 0, bandas = 0, puertas = 0, fueras = 0;
    void Anadir(const CPresenciaPartido& o)
    {
        estados.insert(o.estados.begin(), o.estados.end());
        faltas += o.faltas;
        tarjetas += o.tarjetas;
        corners += o.corners;
        bandas += o.bandas;
        puertas += o.puertas;
        fueras += o.fueras;
    }
    void Leer(const CSimulador& s)
    {
        for (uint32_t e = 0; e < std::size(s.m_anEstadosEntrados); ++e)
            if (s.m_anEstadosEntrados[e] > 0)
                estados.insert(e);
        faltas = s.m_anAvisos[CSimulador::kIncFalta];
        tarjetas = s.m_nAmonestaciones;
        corners = s.m_anAvisos[CSimulador::kIncCorner];
        bandas = s.m_anAvisos[CSimulador::kIncBanda];
        puertas = s.m_anAvisos[CSimulador::kIncPuerta];
        fueras = s.m_anAvisos[CSimulador::kIncFueraJuego];
    }
    // The stoppages and restarts that come of play, and the incidents.
    bool Completa() const
    {
        using S = CSimulador;
        for (uint32_t e : {S::kSecFalta, S::kSecBanda, S::kSecCorner, S::kSecPuerta, S::kSecGol, S::kSecFueraJuego,
                           S::kSaqueBanda, S::kSaqueCorner, S::kTiroLibre, S::kSaquePuerta})
            if (!estados.count(e))
                return false;
        return faltas > 0 && tarjetas > 0 && corners > 0 && bandas > 0 && puertas > 0 && fueras > 0;
    }
};

void TrasTickPresencia(const CSimulador& s, void* datos)
{
    static_cast<CPresenciaPartido*>(datos)->estados.insert(s.m_nEstado);
}

// The match between the two clubs at the home club's ground with five substitutes, made the one
// the live match reads.
void PonerPartido(CPartido& partido, uint16_t local, uint16_t visitante)
{
    partido.m_nLocal = local;
    partido.m_nVisitante = visitante;
    partido.m_nEstadio = CContextoJuego::m_pListaEquipos->GetEquipo(local)->m_nIdEstadio;
    partido.m_nSuplentes = 5;
    CContextoJuego::m_pPartidoActual = &partido;
}

// The live match set up from the current match, watched in 3D without replays, of the length given
// (the options' 0 to 3).
void PrepararControl(CControlPartido& control, int32_t duracion)
{
    control.CopiarOpciones();
    control.Actualizar(true);
    control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
    control.m_Opciones.m_nDuracion = duracion;
    control.m_Opciones.m_bRepeticiones = 0;
}

// The simulator of the control's match, played headless on the test clock with that seed.
std::unique_ptr<CSimulador> SimuladorPrueba(CControlPartido& control, uint32_t semilla)
{
    auto sim = std::make_unique<CSimulador>(&control);
    sim->m_bSinVentana = 1;
    sim->m_pReloj = &RelojCompleto;
    sim->m_nSemillaPartido = semilla;
    return sim;
}

// A match between the two clubs at the home club's ground, from the world as it was made (a match
// writes its players' condition back) with every player of both clubs in full form, watched in 3D
// without replays and played headless on the test clock, of the length (the options' 0 to 3) and
// seed given; `antes` changes the world before the set-up reads it. The match and its control
// outlive the simulator; without the world read (`cargado` false) there is no simulator.
struct CPartidoSinVentana {
    CPartido partido;
    CControlPartido control;
    std::unique_ptr<CSimulador> sim;
    bool cargado = false;

    CPartidoSinVentana(uint16_t local, uint16_t visitante, int32_t duracion, uint32_t semilla,
                       const std::function<void()>& antes = nullptr)
    {
        cargado = CargarBaseDatos();
        if (!cargado)
            return;
        EnFormaCompleto(local);
        EnFormaCompleto(visitante);
        if (antes)
            antes();
        PonerPartido(partido, local, visitante);
        PrepararControl(control, duracion);
        sim = SimuladorPrueba(control, semilla);
    }
    // Plays the whole match in at most `vueltas` of the simulator's runs, `tras` called with `datos`
    // after every tick where given; whether the match ended.
    bool JugarEntero(int vueltas, void (*tras)(const CSimulador&, void*) = nullptr, void* datos = nullptr)
    {
        if (tras) {
            sim->m_pTrasTick = tras;
            sim->m_pDatosTrasTick = datos;
        }
        sim->Cargar();
        for (int v = 0; v < vueltas && !sim->m_bPartidoTerminado; ++v)
            sim->Jugar();
        return sim->m_bPartidoTerminado != 0;
    }
    ~CPartidoSinVentana()
    {
        sim.reset();
        CContextoJuego::m_pPartidoActual = nullptr;
    }
    CPartidoSinVentana(const CPartidoSinVentana&) = delete;
    CPartidoSinVentana& operator=(const CPartidoSinVentana&) = delete;
};

CPresenciaPartido JugarPresencia(uint16_t local, uint16_t visitante, uint32_t semilla);

class PartidoCompleto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The world and the match from the generator's first state, whatever tests ran before.
        m_nAzar = klb_rand_estado();
        klb_srand(1);
        // The main window's match configuration is the fixture's own: the live match object writes
        // its configuration back there as it settles, so the thread's fallback would carry the last
        // match's mode into this one's set-up (a quick-mode set-up skips the venue and watches the
        // match in a 30,000-seat stadium of 105 by 70 m).
        m_Principal.PorDefecto();
        m_Principal.m_nModo = COpcionesPartido::kModoVer3D;
        m_Principal.m_nDuracion = 3;
        m_Principal.m_bRepeticiones = 0;
        InstalarOpcionesPartidoPrincipal(&m_Principal);
        m_Anterior = GetCarpetaJuego();
        m_Carpeta = std::filesystem::temp_directory_path() / ("klb_partidocompleto_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Carpeta);
        std::filesystem::create_directories(m_Carpeta / "actliga");
        CrearContextoJuego();
        SetCarpetaJuego(m_Carpeta.string());
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bSinFotos = true;
        ASSERT_TRUE(GenerarMundoPrueba(opciones));
        ASSERT_TRUE(CargarBaseDatos());
    }
    void TearDown() override
    {
        CContextoJuego::m_pPartidoActual = nullptr;
        InstalarOpcionesPartidoPrincipal(nullptr);
        DestruirContextoJuego();
        SetCarpetaJuego(m_Anterior);
        std::filesystem::remove_all(m_Carpeta);
        klb_srand(m_nAzar);
    }
    std::filesystem::path m_Carpeta;
    std::string m_Anterior;
    uint32_t m_nAzar = 1;
    COpcionesPartido m_Principal;
};

TEST_F(PartidoCompleto, EliminatoriaConProrrogaTandaYCambioPedido)
{
    // The first two clubs of Spain (country 22) that can field their eleven: its first division's.
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    EnFormaCompleto(local);
    EnFormaCompleto(visitante);
    CEquipo* casa = CContextoJuego::m_pListaEquipos->GetEquipo(local);
    ASSERT_NE(casa, nullptr);
    CPartido partido;
    PonerPartido(partido, local, visitante);
    // A cup tie's second leg that needs a winner.
    partido.m_bProrroga = 1;
    partido.m_bPenaltis = 1;
    partido.m_nIdaLocal = partido.m_nIdaVisitante = 0;
    CControlPartido control;
    PrepararControl(control, 3);
    // The venue is the home club's ground: its usable capacity and pitch, the same in every run.
    const CEstadio* estadio = CContextoJuego::m_pListaEstadios->BuscarId(partido.m_nEstadio);
    ASSERT_NE(estadio, nullptr);
    EXPECT_EQ(control.m_Datos.m_nAforo, static_cast<int32_t>(estadio->GetAforoUtil()));
    EXPECT_EQ(control.m_Datos.m_nAforo, 59100);
    EXPECT_EQ(control.m_Datos.m_nLargo, estadio->m_nLargo ? estadio->m_nLargo : 105);
    ASSERT_EQ(control.m_bProrroga, 1);
    ASSERT_EQ(control.m_bPenaltis, 1);
    // The home club is the manager's: no computer changes of its own.
    control.m_aEquipos[0].m_bHumano = 1;

    auto sim = SimuladorPrueba(control, 7);
    CSimulador& s = *sim;
    CVigiaCompleto v;
    v.sim = &s;
    v.control = &control;
    v.partido = &partido;
    s.m_pTrasTick = &TrasTickCompleto;
    s.m_pDatosTrasTick = &v;
    s.Cargar();
    ASSERT_EQ(s.m_aEquipos[0].m_bHumano, 1);

    CPosesionOida posesionOida;
    uint16_t sale = 0, entra = 0;
    uint32_t tickParada = 0;
    int avisoParada = 0, finParada = 0;
    for (int runs = 0; runs < 200 && !s.m_bPartidoTerminado; ++runs) {
        s.Jugar();
        if (v.pedido && s.m_bCambioPedido && !sale) {
            // Stopped for the request: the manager brings a substitute on for his number 10, as the
            // line-up screen leaves it, and the match goes on.
            tickParada = s.m_nTickPartido;
            avisoParada = s.m_nUltimoAviso;
            finParada = s.m_nCodigoFin;
            sale = control.m_aEquipos[0].m_aJugadores[9].m_nId;
            ASSERT_TRUE(casa->SustituirPuesto(9));
            control.Liquidar();
            control.Actualizar(false);
            entra = control.m_aEquipos[0].m_aJugadores[9].m_nId;
        }
    }
    ASSERT_TRUE(s.m_bPartidoTerminado);

    // Every period, the shoot-out deciding the tie.
    EXPECT_EQ(v.periodos, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(control.m_bProrrogaJugada, 1);
    EXPECT_EQ(control.m_bPenaltisJugados, 1);
    EXPECT_NE(control.Ganador(), 0);
    EXPECT_NE(control.PenaltisLocal(), control.PenaltisVisitante());
    // Every state that play leads to: the opening (the state a match is loaded in), open play, the
    // stoppages and their restarts (a penalty kick at least in the shoot-out). The stoppage at which
    // the match stopped for the substitution goes straight to its restart when the match goes on.
    // Which of the stoppages and incidents come of the tie's play is checked at the end, with
    // further matches where the tie's draws gave none of one.
    using S = CSimulador;
    CPresenciaPartido presencia;
    presencia.Leer(s);
    presencia.estados.insert(v.estados.begin(), v.estados.end());
    if (avisoParada == CSimulador::kIncFueraJuego)
        presencia.estados.insert(S::kSecFueraJuego);
    for (uint32_t e : {S::kJuego, S::kSecInicio, S::kFinPeriodo, S::kSaqueCentro, S::kPenalti})
        EXPECT_TRUE(presencia.estados.count(e)) << "state " << e;
    // Football.
    const CEquipoSim* e = s.m_aEquipos;
    EXPECT_GT(e[0].m_nPases + e[1].m_nPases, 100);
    EXPECT_GT(e[0].m_nTiros + e[1].m_nTiros, 5);
    EXPECT_GT(e[0].m_nParadas + e[1].m_nParadas, 0);
    EXPECT_GT(e[0].m_nEntradas + e[1].m_nEntradas, 0);
    EXPECT_GT(e[0].m_nGoles + e[1].m_nGoles, 0);
    // The goals reached the live match object.
    EXPECT_EQ(control.GolesLocal(), e[0].m_nGoles);
    EXPECT_EQ(control.GolesVisitante(), e[1].m_nGoles);

    // The request stopped the match at its next stoppage, in the second half, and the substitute
    // played on from there while the man he replaced stayed off.
    ASSERT_TRUE(v.pedido);
    ASSERT_NE(sale, 0);
    EXPECT_GE(tickParada, v.tickPedido);
    EXPECT_EQ(finParada, CSimulador::kCodigoSalir);
    EXPECT_TRUE(avisoParada == CSimulador::kIncBanda || avisoParada == CSimulador::kIncPuerta ||
                avisoParada == CSimulador::kIncCorner || avisoParada == CSimulador::kIncFalta ||
                avisoParada == CSimulador::kIncGol || avisoParada == CSimulador::kIncFueraJuego)
        << avisoParada;
    EXPECT_NE(entra, sale);
    bool enCampo = false, salio = true;
    for (int i = 0; i < e[0].m_nNumJugadores; ++i) {
        enCampo = enCampo || e[0].m_aJugadores[i].m_Entrada.m_nId == entra;
        salio = salio && e[0].m_aJugadores[i].m_Entrada.m_nId != sale;
    }
    EXPECT_TRUE(enCampo);
    EXPECT_TRUE(salio);

    // Settled as the match day settles it, the record holds the whole tie: the goals with their
    // halves and minutes (extra time's from the 90th on), the shoot-out apart from the goals, every
    // booking, and both the substitute and the man he replaced among the home side's players.
    control.Liquidar();
    EXPECT_EQ(partido.m_bProrrogaJugada, 1);
    EXPECT_EQ(partido.m_bPenaltisJugados, 1);
    EXPECT_EQ(partido.m_nGolesLocal, e[0].m_nGoles);
    EXPECT_EQ(partido.m_nGolesVisitante, e[1].m_nGoles);
    EXPECT_EQ(partido.m_nPenaltisLocal, control.PenaltisLocal());
    EXPECT_EQ(partido.m_nPenaltisVisitante, control.PenaltisVisitante());
    int golesRegistro[2] = {}, prorrogaRegistro[2] = {}, penaltisRegistro[2] = {};
    for (const CEventoPartido& g : partido.m_aEventos) {
        const int lado = g.m_nEquipo == local ? 0 : 1;
        if (g.m_nTipo == CEventoPartido::kPenalti) {
            ++penaltisRegistro[lado];
            EXPECT_EQ(g.m_nMinuto, 0);
            continue;
        }
        ASSERT_TRUE(g.EsGol()) << g.m_nTipo;
        ++golesRegistro[g.m_bPropia ? 1 - lado : lado];
        const bool enProrroga = g.m_nTipo >= CEventoPartido::kProrroga1;
        prorrogaRegistro[g.m_bPropia ? 1 - lado : lado] += enProrroga;
        // A goal in extra time's first minute is booked at its start, minute 90.
        EXPECT_GE(g.m_nMinuto, enProrroga ? 90 : 1) << "goal of kind " << g.m_nTipo;
        EXPECT_LE(g.m_nMinuto, enProrroga ? 120 : 90 + 10) << "goal of kind " << g.m_nTipo;
        EXPECT_NE(g.m_nGoleador, 0);
    }
    EXPECT_EQ(golesRegistro[0], e[0].m_nGoles);
    EXPECT_EQ(golesRegistro[1], e[1].m_nGoles);
    EXPECT_EQ(prorrogaRegistro[0], partido.m_nGolesProrrogaLocal);
    EXPECT_EQ(prorrogaRegistro[1], partido.m_nGolesProrrogaVisitante);
    EXPECT_EQ(penaltisRegistro[0], control.PenaltisLocal());
    EXPECT_EQ(penaltisRegistro[1], control.PenaltisVisitante());
    int tarjetasRegistro = 0;
    for (const CIncidenciaPartido& i : partido.m_aIncidencias)
        tarjetasRegistro += i.m_nTipo == CIncidenciaPartido::kTarjeta;
    EXPECT_GE(tarjetasRegistro, s.m_nAmonestaciones) << "every booking shown is in the record";
    bool saleEnRegistro = false, entraEnRegistro = false;
    for (const CEstadisticasPartidoJugador& j : partido.m_aEstadisticasLocal) {
        saleEnRegistro = saleEnRegistro || j.m_nIdJugador == sale;
        entraEnRegistro = entraEnRegistro || j.m_nIdJugador == entra;
    }
    EXPECT_TRUE(saleEnRegistro) << "the man taken off keeps his minutes of the match";
    EXPECT_TRUE(entraEnRegistro) << "the substitute's minutes of the match";

    // The players' own counters in the record add up to what the sides did, the man taken off
    // included and nobody's counted twice: tackles won and lost, saves, balls passed on to a
    // team-mate (at least the completed passes) and lost to the other side (each one a ball the
    // other side won without a tackle or took with a standing tackle; a goalkeeper's take credits
    // nobody), and the minutes on the ball (whole minutes of each man's
    // spell, so at most one short per entry and per hand-over).
    const int L = std::max(1, s.m_nTicksMitad);
    uint32_t suma[2][kNumEstadisticasSim] = {};
    int entradasLado[2] = {};
    uint32_t saleContadores[kNumEstadisticasSim] = {};
    for (int lado = 0; lado < 2; ++lado)
        for (const CEstadisticasPartidoJugador& j :
             lado == 0 ? partido.m_aEstadisticasLocal : partido.m_aEstadisticasVisitante) {
            ++entradasLado[lado];
            for (int c = 0; c < kNumEstadisticasSim; ++c) {
                suma[lado][c] += j.m_Estadisticas.m_anContador[c];
                if (lado == 0 && j.m_nIdJugador == sale)
                    saleContadores[c] = j.m_Estadisticas.m_anContador[c];
            }
        }
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado == 0 ? "home" : "away");
        const CEquipoSim& eq = e[lado];
        const CEquipoSim& rival = e[1 - lado];
        const int ganadas = eq.m_anEntradasTipoGanadas[0] + eq.m_anEntradasTipoGanadas[1] + eq.m_anEntradasTipoGanadas[2];
        EXPECT_GT(ganadas + eq.m_nEntradasPerdidas, 0);
        EXPECT_EQ(suma[lado][kEstEntradasGanadas], static_cast<uint32_t>(ganadas));
        EXPECT_EQ(suma[lado][kEstEntradasFalladas], static_cast<uint32_t>(eq.m_nEntradasPerdidas));
        EXPECT_EQ(suma[lado][kEstParadas], static_cast<uint32_t>(eq.m_nParadas));
        EXPECT_GE(suma[lado][kEstPasesRecibidos], static_cast<uint32_t>(eq.m_nPasesCompletos));
        EXPECT_GT(suma[lado][kEstPasesRecibidos], 0u);
        EXPECT_GT(suma[lado][kEstBalonesPerdidos], 0u);
        const int robosRival = rival.m_nEntradas - (rival.m_anEntradasTipoGanadas[0] +
                                                    rival.m_anEntradasTipoGanadas[1] + rival.m_anEntradasTipoGanadas[2]);
        const int tomadasDePie = rival.m_anEntradasTipoGanadas[0];
        EXPECT_LE(suma[lado][kEstBalonesPerdidos], static_cast<uint32_t>(robosRival + tomadasDePie));
        const int minutosPosesion = eq.m_nPosesion * 45 / L;
        EXPECT_LE(suma[lado][kEstMinutosBalon], static_cast<uint32_t>(minutosPosesion));
        EXPECT_GE(suma[lado][kEstMinutosBalon] + static_cast<uint32_t>(2 * entradasLado[lado]),
                  static_cast<uint32_t>(minutosPosesion))
            << minutosPosesion << " minutes of possession";
    }
    // The record keeps the possession the screen last showed, which is the sides' share of the ticks
    // with the ball (reported every 256 ticks of play, so at most a point behind the last ticks):
    // the statistics page reads it there rather than adding up the players' whole minutes.
    ASSERT_GE(CPosesionOida::ultima, 0);
    EXPECT_EQ(partido.m_nPosesionLocal, CPosesionOida::ultima);
    const int ticksBalon = e[0].m_nPosesion + e[1].m_nPosesion;
    ASSERT_GT(ticksBalon, 0);
    EXPECT_NEAR(partido.m_nPosesionLocal, e[0].m_nPosesion * 100 / ticksBalon, 1);
    EXPECT_EQ(CPartido(partido).m_nPosesionLocal, partido.m_nPosesionLocal) << "a copy keeps it";
    EXPECT_GT(saleContadores[1], 0u) << "the man taken off played";
    EXPECT_GT(saleContadores[kEstPasesRecibidos] + saleContadores[kEstBalonesPerdidos], 0u)
        << "the man taken off keeps the balls he played";

    // Every stoppage and restart that comes of play, with fouls, cards, corners, throw-ins, goal
    // kicks and offsides: in the tie, or in up to three further matches between the clubs.
    sim.reset();
    CContextoJuego::m_pPartidoActual = nullptr;
    for (uint32_t semilla = 8; semilla <= 10 && !presencia.Completa(); ++semilla)
        presencia.Anadir(JugarPresencia(local, visitante, semilla));
    for (uint32_t estado : {S::kSecFalta, S::kSecBanda, S::kSecCorner, S::kSecPuerta, S::kSecGol, S::kSecFueraJuego,
                            S::kSaqueBanda, S::kSaqueCorner, S::kTiroLibre, S::kSaquePuerta})
        EXPECT_TRUE(presencia.estados.count(estado)) << "state " << estado;
    EXPECT_GT(presencia.faltas, 0) << "fouls";
    EXPECT_GT(presencia.tarjetas, 0) << "cards";
    EXPECT_GT(presencia.corners, 0) << "corners";
    EXPECT_GT(presencia.bandas, 0) << "throw-ins";
    EXPECT_GT(presencia.puertas, 0) << "goal kicks";
    EXPECT_GT(presencia.fueras, 0) << "offsides";
}

CPresenciaPartido JugarPresencia(uint16_t local, uint16_t visitante, uint32_t semilla)
{
    CPresenciaPartido presencia;
    CPartidoSinVentana juego(local, visitante, 3, semilla);
    if (!juego.cargado)
        return presencia;
    juego.JugarEntero(200, &TrasTickPresencia, &presencia);
    std::set<uint32_t> estados;
    estados.swap(presencia.estados);
    presencia.Leer(*juego.sim);
    presencia.estados.insert(estados.begin(), estados.end());
    return presencia;
}

// A match's trace, tick by tick: the state, the ball and every player's place, folded into one value.
struct CHuellaPartido {
    uint64_t valor = 1469598103934665603ull;
    uint32_t ticks = 0;
    void Mezclar(uint32_t x)
    {
        for (int k = 0; k < 4; ++k) {
            valor ^= (x >> (8 * k)) & 0xFFu;
            valor *= 1099511628211ull;
        }
    }
    void Mezclar(float f)
    {
        uint32_t x = 0;
        std::memcpy(&x, &f, sizeof x);
        Mezclar(x);
    }
};

void TrasTickHuella(const CSimulador& s, void* datos)
{
    auto& h = *static_cast<CHuellaPartido*>(datos);
    ++h.ticks;
    h.Mezclar(s.m_nEstado);
    h.Mezclar(s.m_Balon.m_vPos.x);
    h.Mezclar(s.m_Balon.m_vPos.y);
    h.Mezclar(s.m_Balon.m_vPos.z);
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i) {
            h.Mezclar(e.m_aJugadores[i].m_fX);
            h.Mezclar(e.m_aJugadores[i].m_fY);
        }
}

// One seed gives the same match twice between the two clubs, another seed's match played between
// the two runs: the same trace tick by tick, the same length, score, cards and injuries in the
// record, the same match figures; the other seed's match is another one.
TEST_F(PartidoCompleto, UnaSemillaDaDosVecesElMismoPartido)
{
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    auto jugar = [&](uint32_t semilla, CHuellaPartido& h, std::string& registro) {
        CPartidoSinVentana juego(local, visitante, 0, semilla);
        ASSERT_TRUE(juego.cargado);
        ASSERT_TRUE(juego.JugarEntero(50, &TrasTickHuella, &h));
        const CSimulador* sim = juego.sim.get();
        const CEquipoSim* e = sim->m_aEquipos;
        const CControlPartido& control = juego.control;
        registro = std::to_string(control.GolesLocal()) + "-" + std::to_string(control.GolesVisitante()) + " ticks " +
                   std::to_string(sim->m_nTickPartido) + " shots " + std::to_string(e[0].m_nTiros + e[1].m_nTiros) +
                   " passes " + std::to_string(e[0].m_nPases + e[1].m_nPases) + " fouls " +
                   std::to_string(e[0].m_nFaltas + e[1].m_nFaltas) + " bookings " +
                   std::to_string(sim->m_nAmonestaciones);
        for (const CIncidenciaPartido& i : juego.partido.m_aIncidencias)
            registro += " i" + std::to_string(i.m_nTipo) + ":" + std::to_string(i.m_nMinuto) + ":" +
                        std::to_string(i.m_nJugador);
    };
    CHuellaPartido a, otra, b;
    std::string ra, rotra, rb;
    jugar(11, a, ra);
    jugar(12, otra, rotra);
    jugar(11, b, rb);
    EXPECT_GT(a.ticks, 1000u);
    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_EQ(a.valor, b.valor) << "the same trace";
    EXPECT_EQ(ra, rb);
    EXPECT_NE(a.valor, otra.valor) << "another seed, another match";
}

// A computer club's player leaves the pitch in the first half of a watched league match between
// two computer clubs: injured, or sent off. The foul is written as a tackle writes it.
// Or brought down hurt with no foul given, as the players' code names such a man: play stops for
// him; or the ball runs over the touchline before that whistle, and he leaves as play stops for
// the throw-in.
enum class ESalida { Lesion, Expulsion, LesionEntrada, LesionEntradaFuera };

struct CVigiaSalida {
    ESalida que = ESalida::Lesion;
    int indice = 0;            // the away side's line-up index of the man who leaves
    bool hecho = false;
    uint32_t tick = 0;
    C3DPoint antes[11];        // the away players' base points as he left
    bool capturar = false;     // the next tick notes the away side
    bool capturado = false;
    uint32_t ids[11] = {};
    bool fuera[11] = {};
    C3DPoint despues[11];
    bool faltaDespues = false;    // a foul given after the change (LesionEntradaFuera)
    bool infractorFuera = false;  // ... whose offender left the pitch with it
    bool sueloSinHerido = false;  // the match noted a man lying hurt who was not (the ball goes out for him)
    bool heridoEnSuelo = false;   // ... and noted the hurt man lying there before he left
};

void TrasTickSalida(const CSimulador& cs, void* datos)
{
    auto& v = *static_cast<CVigiaSalida*>(datos);
    auto& s = const_cast<CSimulador&>(cs);
    if (v.capturar && !v.capturado) {
        v.capturado = true;
        for (int i = 0; i < 11; ++i) {
            const CJugadorSim& j = s.m_aEquipos[1].m_aJugadores[i];
            v.ids[i] = j.m_Entrada.m_nId;
            v.fuera[i] = j.m_bFueraPartido;
            v.despues[i] = j.m_vPuntosBase[0];
        }
    }
    // Whoever the match notes as lying hurt (every holder kicks the ball out for him) lies hurt on
    // the pitch: not a man carried off, nor the one made in his slot.
    if (v.hecho && s.m_pJugadorEnSuelo && (s.m_pJugadorEnSuelo->m_bFueraPartido || !s.m_pJugadorEnSuelo->HeridoEnElSuelo()))
        v.sueloSinHerido = true;
    if (v.hecho && !v.capturar && s.m_pJugadorEnSuelo == &s.m_aEquipos[1].m_aJugadores[v.indice])
        v.heridoEnSuelo = true;
    // Later, a plain foul by an away defender, written as a tackle writes it: nothing of the
    // foul that the throw-in cut short may come with it.
    if (v.que == ESalida::LesionEntradaFuera && v.capturado && !v.faltaDespues && s.m_nEstado == CSimulador::kJuego &&
        !s.m_pImplicado && !s.m_nEventoFuera && !s.m_bVolverAPantalla && !s.m_nRetrasoFueraJuego &&
        !s.m_nPeticionFueraJuego) {
        CJugadorSim& infractor = s.m_aEquipos[1].m_aJugadores[2];
        if (infractor.m_bFueraPartido || &infractor == s.m_Balon.m_pPoseedor)
            return;
        v.faltaDespues = true;
        s.m_Balon.SoltarPoseedor();
        s.m_pImplicado = &infractor;
        s.m_bFaltaExpulsion = s.m_bFaltaAmonestacion = s.m_bFaltaPenalti = 0;
        s.m_Balon.m_vPuntoSaque = infractor.Posicion();
        s.m_bPuntoFaltaEscrito = 1;
        s.FaltaCometida();
        v.infractorFuera = infractor.m_bFueraPartido != 0;
        return;
    }
    if (v.hecho || s.m_nPeriodo != 0 || s.m_nEstado != CSimulador::kJuego || s.m_nTicksPeriodo < 200 ||
        s.m_pImplicado || s.m_nEventoFuera || s.m_nRetrasoFueraJuego || s.m_nPeticionFueraJuego || s.m_bVolverAPantalla)
        return;
    v.hecho = true;
    v.tick = s.m_nTickPartido;
    for (int i = 0; i < 11; ++i)
        v.antes[i] = s.m_aEquipos[1].m_aJugadores[i].m_vPuntosBase[0];
    if (v.que == ESalida::LesionEntrada || v.que == ESalida::LesionEntradaFuera) {
        // He goes down to stay down, the incident's victim, no foul given.
        CJugadorSim& victima = s.m_aEquipos[1].m_aJugadores[v.indice];
        s.m_Balon.SoltarPoseedor();
        s.m_Balon.ColocarEn(C3DPoint(victima.m_fX + 1.0f, victima.m_fY, 0.0f));
        victima.Derribar(true);
        s.m_pJugadorIncidencia = &victima;
        s.m_pImplicado = &victima;
        s.m_bFaltaLesion = 1;
        s.m_bFaltaExpulsion = s.m_bFaltaAmonestacion = s.m_bFaltaPenalti = 0;
        s.m_bPuntoFaltaEscrito = 0;
        ASSERT_TRUE(victima.HeridoEnElSuelo());
        victima.m_nEspera = 1;
        // The ball, loose, over the touchline before the whistle for him.
        if (v.que == ESalida::LesionEntradaFuera) {
            s.m_Balon.SoltarPoseedor();
            s.m_Balon.ColocarEn(C3DPoint(victima.m_fX, s.m_fMitadAncho + 2.0f, 0.0f));
        }
        return;
    }
    s.m_Balon.SoltarPoseedor();
    s.m_pImplicado = &s.m_aEquipos[1].m_aJugadores[v.indice];
    s.m_bFaltaLesion = v.que == ESalida::Lesion;
    s.m_bFaltaExpulsion = v.que == ESalida::Expulsion;
    s.FaltaCometida();
}

// What the automatic substitutions give for an injured man: the bench player (slots 12 on) who
// has not played and is not injured (the cases before have left men hurt on the bench), scored by
// his four basic skills, doubled in the injured man's line, halved for a goalkeeper in place of an
// outfield player; the first of equal scores.
CJugador* SuplenteEsperado(const CEquipo& club, const CJugador& lesionado, int banquillo)
{
    CJugador* mejor = nullptr;
    int puntos = 0;
    for (int h = 12; h <= 11 + banquillo; ++h) {
        CJugador* j = club.BuscarJugadorPorDorsal(h);
        if (!j || j->EstaLesionado())
            continue;
        int p = j->SumaBasicas();
        if (j->m_nDemarcacion == lesionado.m_nDemarcacion)
            p *= 2;
        if (j->m_nDemarcacion == 0 && lesionado.m_nDemarcacion != 0)
            p /= 2;
        if (!mejor || p > puntos) {
            mejor = j;
            puntos = p;
        }
    }
    return mejor;
}

// Every player of the club healed: each case starts with nobody injured, whatever the matches of
// the cases before left (their men who left injured, and any a tackle hurt as those matches played
// on to their end).
void SinLesionados(uint16_t club)
{
    CEquipo* c = CContextoJuego::m_pListaEquipos->GetEquipo(club);
    for (int i = 0; c && i < c->GetNumJugadores(); ++i)
        if (CJugador* j = c->GetJugador(i))
            j->m_Lesion.Limpiar();
}

TEST_F(PartidoCompleto, UnClubDeLaMaquinaCambiaAlLesionadoYSeRehaceConDiez)
{
    const uint32_t azar = klb_rand_estado();
    for (ESalida que : {ESalida::Lesion, ESalida::Expulsion, ESalida::LesionEntrada, ESalida::LesionEntradaFuera}) {
        SCOPED_TRACE(que == ESalida::Lesion      ? "injured"
                     : que == ESalida::Expulsion ? "sent off"
                     : que == ESalida::LesionEntrada ? "brought down hurt"
                                                     : "brought down hurt, the ball out before the whistle");
        const bool lesion = que != ESalida::Expulsion;
        uint16_t local = 0, visitante = 0;
        ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
        EnFormaCompleto(local);
        EnFormaCompleto(visitante);
        SinLesionados(local);
        SinLesionados(visitante);
        CEquipo* casa = CContextoJuego::m_pListaEquipos->GetEquipo(local);
        CEquipo* fuera = CContextoJuego::m_pListaEquipos->GetEquipo(visitante);
        ASSERT_TRUE(casa && fuera);
        ASSERT_FALSE(fuera->EsHumano());
        CPartido partido;
        PonerPartido(partido, local, visitante);
        // The saved tactics a 3D match plays with, as the match screen keeps them.
        casa->GuardarTacticas();
        fuera->GuardarTacticas();
        fuera->m_nSustituciones = 3;
        CControlPartido control;
        control.CopiarOpciones();
        control.Actualizar(true);
        control.m_Opciones.m_nDuracion = 0;
        ASSERT_EQ(control.m_aEquipos[1].m_bHumano, 0);

        // Who leaves: an outfield player of the away side; sent off, a midfielder (the shape keeps
        // its midfield by bringing a forward back while the score is level).
        const CTactica& tactica = fuera->m_aTacticas[0];
        int indice = 6, medios = 0, delanteros = 0;
        if (que == ESalida::Expulsion) {
            for (int i = 10; i >= 1; --i)
                if (tactica.GetLinea(i) == 1)
                    indice = i;
        }
        for (int i = 1; i < 11; ++i) {
            medios += tactica.GetLinea(i) == 1;
            delanteros += tactica.GetLinea(i) == 0;
        }
        ASSERT_EQ(tactica.GetLinea(indice), que == ESalida::Expulsion ? 1 : tactica.GetLinea(indice));
        if (que == ESalida::Expulsion) {
            ASSERT_GT(delanteros, 0);
        }
        CJugador* sale = fuera->BuscarJugadorPorDorsal(indice + 1);
        ASSERT_NE(sale, nullptr);
        const uint16_t idSale = static_cast<uint16_t>(sale->m_nId);
        CJugador* entra = lesion ? SuplenteEsperado(*fuera, *sale, 5) : nullptr;
        if (lesion) {
            ASSERT_NE(entra, nullptr);
        }
        uint16_t antes[11];
        for (int i = 0; i < 11; ++i)
            antes[i] = control.m_aEquipos[1].m_aJugadores[i].m_nId;

        auto sim = SimuladorPrueba(control, 4);
        CSimulador& s = *sim;
        CVigiaSalida v;
        v.que = que;
        v.indice = indice;
        s.m_pTrasTick = &TrasTickSalida;
        s.m_pDatosTrasTick = &v;
        s.Cargar();

        // The run that stops at the foul's stoppage; what the club and the live match object hold
        // there, and the pitch at the first tick after it.
        bool parado = false;
        uint32_t tickParada = 0;
        int avisoParada = 0, periodoParada = -1, sustitucionesParada = -1;
        uint16_t enHueco[11] = {};
        bool lesionadoParada = false, expulsadoParada = false;
        int huecoEntraParada = -1, huecoSaleParada = -1;
        uint32_t marcaExpulsion = 0;
        int mediosDespues = 0, delanterosDespues = 0;
        bool formaIgual = true;
        int runs = 0;
        for (; runs < 200 && !s.m_bPartidoTerminado && !parado; ++runs) {
            s.Jugar();
            if (!v.hecho || s.m_nCodigoFin != CSimulador::kCodigoSalir)
                continue;
            parado = true;
            tickParada = s.m_nTickPartido;
            avisoParada = s.m_nUltimoAviso;
            periodoParada = s.m_nPeriodo;
            sustitucionesParada = fuera->m_nSustituciones;
            for (int i = 0; i < 11; ++i)
                enHueco[i] = control.m_aEquipos[1].m_aJugadores[i].m_nId;
            lesionadoParada = sale->EstaLesionado();
            huecoSaleParada = sale->m_nHueco;
            if (entra)
                huecoEntraParada = entra->m_nHueco;
            expulsadoParada = control.m_aEquipos[1].m_aJugadores[indice].m_bExpulsado;
            marcaExpulsion = g_aExpulsados[indice];
            ASSERT_EQ(fuera->m_aCopiasTacticas.GetNum(), fuera->m_aTacticas.GetNum());
            const CTactica& jugada = *fuera->m_aCopiasTacticas[0];
            for (int i = 1; i < 11; ++i)
                if (i != indice) {
                    mediosDespues += jugada.GetLinea(i) == 1;
                    delanterosDespues += jugada.GetLinea(i) == 0;
                }
            for (int i = 0; i < 11; ++i) {
                const CEntradaTactica &a = jugada.m_aEntradas[i], &b = tactica.m_aEntradas[i];
                formaIgual = formaIgual && a.m_nDefensaX == b.m_nDefensaX && a.m_nDefensaY == b.m_nDefensaY &&
                             a.m_nAtaqueX == b.m_nAtaqueX && a.m_nAtaqueY == b.m_nAtaqueY;
            }
        }
        ASSERT_TRUE(v.hecho);
        ASSERT_TRUE(parado) << "the match did not stop for the man who left";
        EXPECT_GE(tickParada, v.tick);
        EXPECT_EQ(avisoParada, que == ESalida::LesionEntradaFuera ? CSimulador::kIncBanda : CSimulador::kIncFalta);
        EXPECT_EQ(periodoParada, 0);
        v.capturar = true;
        s.Jugar();  // play goes on with the changes
        ASSERT_TRUE(v.capturado);
        int enCampo = 0;
        for (int i = 0; i < 11; ++i) {
            enCampo += !v.fuera[i];
            EXPECT_FALSE(v.ids[i] == idSale && !v.fuera[i]);
        }

        if (lesion) {
            // Injured: his record too, and the substitute the club's rule names came on in his
            // place, one substitution spent; eleven on the pitch in the club's shape as it was.
            EXPECT_TRUE(lesionadoParada);
            EXPECT_EQ(marcaExpulsion, 0u);
            EXPECT_TRUE(formaIgual);
            EXPECT_EQ(enHueco[indice], entra->m_nId);
            EXPECT_EQ(sustitucionesParada, 2);
            // (At the stop: a later stop, half time among them, may see the club change again.)
            EXPECT_EQ(huecoEntraParada, indice + 1);
            EXPECT_GE(huecoSaleParada, 12);
            EXPECT_EQ(v.ids[indice], entra->m_nId);
            EXPECT_FALSE(v.fuera[indice]);
            EXPECT_EQ(enCampo, 11);
            for (int i = 0; i < 11; ++i)
                EXPECT_TRUE(i == indice || enHueco[i] == antes[i]) << "slot " << i + 1;
        } else {
            // Sent off: no substitute, ten on the pitch; the club was told his slot and its saved
            // tactic keeps the midfield's number with a forward brought back over his place (the
            // score level), and the players on the pitch took the new shape.
            EXPECT_EQ(sustitucionesParada, 3);
            for (int i = 0; i < 11; ++i)
                EXPECT_EQ(enHueco[i], antes[i]) << "slot " << i + 1;
            EXPECT_EQ(enCampo, 10);
            EXPECT_TRUE(expulsadoParada);
            EXPECT_EQ(marcaExpulsion, 1u);
            EXPECT_EQ(mediosDespues, medios);
            EXPECT_EQ(delanterosDespues, delanteros - 1);
            int movidos = 0;
            for (int i = 1; i < 11; ++i)
                if (i != indice && !v.fuera[i] && v.despues[i].Distancia(v.antes[i]) > 0.5f)
                    ++movidos;
            EXPECT_GT(movidos, 0) << "the new shape did not reach the pitch";
        }

        // The match plays on to its end with the change, and the record keeps it.
        for (; runs < 200 && !s.m_bPartidoTerminado; ++runs)
            s.Jugar();
        ASSERT_TRUE(s.m_bPartidoTerminado);
        EXPECT_FALSE(v.sueloSinHerido) << "a man noted as lying hurt after he was carried off";
        if (que == ESalida::LesionEntrada || que == ESalida::LesionEntradaFuera) {
            EXPECT_TRUE(v.heridoEnSuelo);
        }
        if (que == ESalida::LesionEntradaFuera) {
            EXPECT_TRUE(v.faltaDespues);
            EXPECT_FALSE(v.infractorFuera) << "the next foul's offender left as the hurt man did";
        }
        bool incidencia = false, tarjeta = false;
        for (const CIncidenciaPartido& i : partido.m_aIncidencias) {
            incidencia = incidencia || (i.m_nJugador == idSale &&
                                        i.m_nTipo == (lesion ? CIncidenciaPartido::kLesion : CIncidenciaPartido::kTarjeta));
            tarjeta = tarjeta || (i.m_nJugador == idSale && i.m_nTipo == CIncidenciaPartido::kTarjeta);
        }
        EXPECT_TRUE(incidencia);
        EXPECT_EQ(tarjeta, !lesion) << "a man who left injured booked";
        if (lesion) {
            const CEstadisticasPartidoJugador* st = partido.BuscarJugador(static_cast<uint16_t>(entra->m_nId));
            ASSERT_NE(st, nullptr);
            EXPECT_NE(st->m_Estadisticas.m_anContador[0], 0u);
        }
        sim.reset();
        casa->LiberarCopiasTacticas();
        fuera->LiberarCopiasTacticas();
        CContextoJuego::m_pPartidoActual = nullptr;
    }
    klb_srand(azar);
}

}  // namespace

namespace {

// Whole matches of the shortest length (45 match minutes a half in 3,600 ticks) between the two
// clubs, from twelve seeds: the football stays plausible. Over the twelve, 0.6 to 3 goals a match
// (twice the goals or a third of them leaves the band), a shot in every match, five a match and at
// least twice as many as the goals, and the goalkeepers' saves in most matches, at least eight over
// the twelve and at most 25 a match. These matches save about two shots a match (1.9 to 2.3 over
// 200 seeds of each fixture) and about one in six saves none, so six seeds alone put three without
// a save one run in fifteen; a match whose keepers save nothing, or whose goals double, leaves the
// band.
TEST_F(PartidoCompleto, LosPartidosDanGolesTirosYParadasCreibles)
{
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    constexpr int kPartidos = 12;
    int goles = 0, tiros = 0, paradas = 0, conParada = 0;
    for (uint32_t semilla = 1; semilla <= kPartidos; ++semilla) {
        SCOPED_TRACE(semilla);
        CPartidoSinVentana juego(local, visitante, 0, semilla);
        ASSERT_TRUE(juego.cargado);
        ASSERT_TRUE(juego.JugarEntero(50));
        const CEquipoSim* e = juego.sim->m_aEquipos;
        const int g = juego.control.GolesLocal() + juego.control.GolesVisitante();
        const int t = e[0].m_nTiros + e[1].m_nTiros;
        const int p = e[0].m_nParadas + e[1].m_nParadas;
        EXPECT_GT(t, 0) << "a match without a shot";
        goles += g;
        tiros += t;
        paradas += p;
        conParada += p > 0 ? 1 : 0;
    }
    EXPECT_GE(goles * 10, 6 * kPartidos);
    EXPECT_LE(goles, 3 * kPartidos);
    EXPECT_GE(tiros, 5 * kPartidos);
    EXPECT_GE(tiros, 2 * goles);
    EXPECT_GE(paradas, 8);
    EXPECT_LE(paradas, 25 * kPartidos);
    EXPECT_GT(conParada, kPartidos / 2);
}

}  // namespace

namespace {

// Goals and shots of whole headless matches between the two clubs, from seeds 1 to n, at a length
// (the options' 0 to 3).
struct CGolesTiros {
    int goles = 0;
    int tiros = 0;
};

CGolesTiros JugarSemillas(uint16_t local, uint16_t visitante, int32_t duracion, uint32_t n)
{
    CGolesTiros r;
    for (uint32_t semilla = 1; semilla <= n; ++semilla) {
        SCOPED_TRACE(semilla);
        CPartidoSinVentana juego(local, visitante, duracion, semilla);
        EXPECT_TRUE(juego.cargado);
        if (!juego.cargado)
            continue;
        EXPECT_TRUE(juego.JugarEntero(200));
        r.goles += juego.control.GolesLocal() + juego.control.GolesVisitante();
        r.tiros += juego.sim->m_aEquipos[0].m_nTiros + juego.sim->m_aEquipos[1].m_nTiros;
    }
    return r;
}

}  // namespace

namespace {

// Every length plays its minutes at real pace, so the longest match has five times the shortest's
// play; its players strike first time from further out, and fewer of its shots go in. Twenty
// matches of 4 minutes against six of 20: a shot of the short matches scores at least one and a half
// times as often as one of the long matches (with one reach for every length about as often), and
// the long matches give fewer than four times the short ones' goals a match (with one reach about
// 4.6). Over 200 seeds the long ones give some 2.2 times the short ones' goals, but a long match's
// goals spread by 1.8 either way: against ten short ones, three long ones crossed the bound on 3 to
// 15 of the 191 runs of seeds among seeds 1 to 200 (as the simulator's play changed), six against
// twenty on at most one of 181.
TEST_F(PartidoCompleto, LosPartidosLargosNoMultiplicanLosGoles)
{
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    constexpr uint32_t kCortos = 20, kLargos = 6;
    const CGolesTiros cortos = JugarSemillas(local, visitante, 0, kCortos);
    const CGolesTiros largos = JugarSemillas(local, visitante, 3, kLargos);
    ASSERT_GT(cortos.tiros, 0);
    ASSERT_GT(largos.tiros, 0);
    EXPECT_GT(cortos.goles * largos.tiros * 2, 3 * largos.goles * cortos.tiros)
        << "short " << cortos.goles << " goals of " << cortos.tiros << " shots, long " << largos.goles << " of "
        << largos.tiros;
    EXPECT_LT(largos.goles * kCortos, 4 * cortos.goles * kLargos)
        << "short " << cortos.goles << " goals in " << kCortos << ", long " << largos.goles << " in " << kLargos;
}

}  // namespace

namespace {

// The sample world's clubs carry their aggression setting in the values the match reads (0 calm,
// 1, 2 rough), each value at a fair share of the clubs; a club's setting reaches its side of the
// live match, and the simulator's players play with their aggression moved by it: halfway to 50 at
// 0, halfway to 100 at 2, their own at 1.
TEST_F(PartidoCompleto, LaAgresividadDelClubLlegaALosJugadores)
{
    int porValor[3] = {};
    int clubes = 0;
    const CListaEquipos& lista = *CContextoJuego::m_pListaEquipos;
    for (int i = 0; i < lista.GetNum(); ++i) {
        const uint8_t v = lista.m_aEquipos[i].m_aEstilo[3];
        ASSERT_LE(v, 2) << "club " << lista.m_aEquipos[i].m_nId;
        ++porValor[v];
        ++clubes;
    }
    for (int v = 0; v < 3; ++v)
        EXPECT_GT(porValor[v] * 5, clubes) << "setting " << v << " on a fifth of the clubs at least";
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    for (int ajuste = 0; ajuste < 3; ++ajuste) {
        SCOPED_TRACE(ajuste);
        CPartidoSinVentana juego(local, visitante, 0, 1, [&] {
            CContextoJuego::m_pListaEquipos->GetEquipo(visitante)->m_aEstilo[3] = static_cast<uint8_t>(ajuste);
        });
        ASSERT_TRUE(juego.cargado);
        CSimulador* sim = juego.sim.get();
        const CControlPartido& control = juego.control;
        EXPECT_EQ(control.m_aEquipos[1].m_anValores[CEquipoControl::kNumValores - 1], ajuste);
        sim->Cargar();
        const CEquipoSim& e = sim->m_aEquipos[1];
        int vistos = 0;
        for (int k = 1; k < e.m_nNumJugadores; ++k) {
            const CJugadorSim& j = e.m_aJugadores[k];
            if (j.m_bFueraPartido)
                continue;
            // The entry's aggression, capped by his condition rating (99: no cap here).
            const int propia = control.m_aEquipos[1].m_aJugadores[k].m_anCualidades[2];
            const int esperada = ajuste == 0 ? (propia + 50) / 2 : (ajuste == 2 ? (propia + 100) / 2 : propia);
            EXPECT_EQ(j.m_nCualidad3, esperada) << "player " << k << " of aggression " << propia;
            ++vistos;
        }
        EXPECT_GE(vistos, 10);
    }
}

}  // namespace

namespace {

// The home side's man-to-man pairing as the match ended: the marker's line-up index, and the side and
// index of the man he follows (-1: none). Read while the simulator lives, whose players they are.
struct SMarcajeVisto {
    int marcador = -1;
    int ladoMarcado = -1;
    int marcado = -1;
};

// The trace of a match up to its first `ticksJuego` ticks of play (900: 30 s of the ball in play)
// between the two clubs with that seed, the home club's tactics changed by `cambiar` before the
// set-up reads them.
template <class F>
uint64_t HuellaConTactica(uint16_t local, uint16_t visitante, uint32_t semilla, F&& cambiar,
                          SMarcajeVisto* marcaje = nullptr, int ticksJuego = 900)
{
    CPartidoSinVentana juego(local, visitante, 0, semilla,
                             [&] { cambiar(*CContextoJuego::m_pListaEquipos->GetEquipo(local)); });
    if (!juego.cargado)
        return 0;
    CSimulador* sim = juego.sim.get();
    CHuellaPartido h;
    sim->m_pTrasTick = &TrasTickHuella;
    sim->m_pDatosTrasTick = &h;
    sim->Cargar();
    while (sim->m_nTicksEnJuego < static_cast<uint32_t>(ticksJuego) &&
           h.ticks < static_cast<uint32_t>(20000 + 3 * ticksJuego) && !sim->m_bPartidoTerminado)
        sim->PasoLocal();
    if (marcaje) {
        *marcaje = SMarcajeVisto{};
        for (const CJugadorSim& j : sim->m_aEquipos[0].m_aJugadores)
            if (j.m_pMarcaFija)
                *marcaje = SMarcajeVisto{j.m_nIndice, j.m_pMarcaFija->m_nEquipo, j.m_pMarcaFija->m_nIndice};
    }
    return h.valor;
}

}  // namespace

// What the manager sets on his tactic screens reaches the match: the same seed with the club's
// tactic as stored and with each change the screens make (a predefined formation loaded into the
// current tactic, one player's zone positions moved on the advanced tactics board, two line-up
// slots swapped, a man-to-man pairing) plays another match from the first seconds on; the same
// seed with nothing changed plays the same one. A marker keeps his place in the shape until his
// man has the ball near goal, so the pairing is looked for over 3 minutes of play rather than 30 s,
// and over sixteen seeds, most of which it changes: a seed whose marked man never has the ball near
// goal with his marker free to go at him plays the same match (about one in four, and as many as
// half of eight seeds in a row).
TEST_F(PartidoCompleto, LasTacticasDelManagerLleganAlPartido)
{
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    const uint64_t base = HuellaConTactica(local, visitante, 3, [](CEquipo&) {});
    ASSERT_NE(base, 0u);
    EXPECT_EQ(HuellaConTactica(local, visitante, 3, [](CEquipo&) {}), base) << "the same seed, the same match";
    struct SCaso {
        const char* nombre;
        void (*cambiar)(CEquipo&);
    };
    const SCaso casos[] = {
        {"predefined 5-4-1 in the current tactic",
         [](CEquipo& c) { ASSERT_TRUE(c.CargarTacticaPredefinida(5, static_cast<int>(c.m_nTactica))); }},
        {"a midfielder's attacking positions 60 units forward",
         [](CEquipo& c) {
             CTactica& t = c.m_aTacticas[static_cast<int>(c.m_nTactica)];
             t.DesplazarAtaque(6, t.m_aEntradas[6].m_nAtaqueX + 60, t.m_aEntradas[6].m_nAtaqueY);
         }},
        {"the players of slots 2 and 10 swapped",
         [](CEquipo& c) {
             CJugador* a = c.BuscarJugadorPorDorsal(2);
             CJugador* b = c.BuscarJugadorPorDorsal(10);
             ASSERT_TRUE(a && b);
             std::swap(a->m_nHueco, b->m_nHueco);
         }},
    };
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_NE(HuellaConTactica(local, visitante, 3, caso.cambiar), base);
    }
    constexpr int kTicksMarcaje = 5400;
    constexpr uint32_t kSemillasMarcaje = 16;
    uint32_t cambiados = 0;
    for (uint32_t semilla = 1; semilla <= kSemillasMarcaje; ++semilla) {
        const uint64_t sin = HuellaConTactica(local, visitante, semilla, [](CEquipo&) {}, nullptr, kTicksMarcaje);
        ASSERT_NE(sin, 0u);
        const uint64_t con =
            HuellaConTactica(local, visitante, semilla, [](CEquipo& c) { c.m_aMarcaje[4] = 10; }, nullptr, kTicksMarcaje);
        cambiados += con != sin ? 1 : 0;
    }
    EXPECT_GT(cambiados, kSemillasMarcaje / 2) << "the left back marking the rival's slot 10 changed " << cambiados
                                              << " of " << kSemillasMarcaje << " matches";
    // The pairing names the man: the marker of slot 5 follows the rival made from slot 10's entry.
    SMarcajeVisto marcaje;
    HuellaConTactica(local, visitante, 3, [](CEquipo& c) { c.m_aMarcaje[4] = 10; }, &marcaje);
    EXPECT_EQ(marcaje.marcador, 4);
    EXPECT_EQ(marcaje.ladoMarcado, 1);
    EXPECT_EQ(marcaje.marcado, 9);
}

namespace {

// Who kicks a restart the home side is given in a match between the two clubs, with the home
// club's set-piece lists changed by `cambiar` before the set-up reads them: the match is played
// until the ball has been in play for two seconds, then the incident's restart is given to the home
// side at `punto` (a free kick with `barrera` men in the wall), and played on until it is taken.
// The player id of the chosen taker and of the one who struck the restart, 0 when none did.
template <class F>
std::pair<uint32_t, uint32_t> TiradorEnPartido(uint16_t local, uint16_t visitante, F&& cambiar, int incidente,
                                               const C3DPoint& punto, int barrera)
{
    CPartidoSinVentana juego(local, visitante, 0, 5,
                             [&] { cambiar(*CContextoJuego::m_pListaEquipos->GetEquipo(local)); });
    if (!juego.cargado)
        return {0, 0};
    CSimulador* sim = juego.sim.get();
    sim->Cargar();
    for (int t = 0; t < 20000 && (sim->m_nTicksEnJuego < 60 || sim->m_nEstado != CSimulador::kJuego); ++t)
        sim->PasoLocal();
    std::pair<uint32_t, uint32_t> r{0, 0};
    if (sim->m_nEstado == CSimulador::kJuego && sim->m_nPeriodo == 0) {
        // The home side attacks +x in the first period.
        sim->m_Balon.SoltarPoseedor();
        sim->m_nLadoSaque = 0;
        sim->m_pEjecutor = nullptr;
        sim->m_nTamanoBarrera = barrera;
        sim->m_Balon.m_vPuntoSaque = punto;
        // Given as the flow step gives a restart whose sequence is skipped.
        sim->m_bSinSecuencias = 1;
        sim->m_nCodigoFin = incidente;
        sim->PasoFlujo();
        r.first = sim->m_pEjecutor ? sim->m_pEjecutor->m_Entrada.m_nId : 0;
        const uint32_t estado = sim->m_nEstado;
        for (int t = 0; t < 3000 && sim->m_nEstado == estado; ++t)
            sim->PasoLocal();
        if (sim->m_nEstado == CSimulador::kJuego && sim->m_Balon.m_pUltimoToque)
            r.second = sim->m_Balon.m_pUltimoToque->m_Entrada.m_nId;
    }
    return r;
}

}  // namespace

// The set-piece takers the manager names reach the match: with every list of the home club headed
// by one outfield player whom the club's own lists put first on none, he takes a corner from
// either flag, a free kick with a wall on either side and a penalty; with the lists the club works
// out for itself, each list's first man takes it instead.
TEST_F(PartidoCompleto, LosLanzadoresDelManagerSacanEnElPartido)
{
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    // The chosen man, and the first of each list as the club has them.
    CJugador* elegido = nullptr;
    uint32_t primeros[CEquipo::kNumListasMejores] = {};
    // The lists a club works out at the season's start (the made world has none yet).
    auto propias = [](CEquipo& c) { c.CalcularMejores(true); };
    {
        CEquipo& c = *CContextoJuego::m_pListaEquipos->GetEquipo(local);
        propias(c);
        for (int l = 0; l < CEquipo::kNumListasMejores; ++l) {
            ASSERT_NE(c.m_aMejores[l][0], nullptr) << "list " << l;
            primeros[l] = c.m_aMejores[l][0]->m_nId;
        }
        for (int hueco = 2; hueco <= 11 && !elegido; ++hueco) {
            CJugador* j = c.BuscarJugadorPorDorsal(hueco);
            if (j && std::find(std::begin(primeros), std::end(primeros), j->m_nId) == std::end(primeros))
                elegido = j;
        }
        ASSERT_NE(elegido, nullptr);
    }
    const uint32_t id = elegido->m_nId;
    auto todasEl = [id](CEquipo& c) {
        CJugador* j = nullptr;
        for (int i = 0; i < c.GetNumJugadores(); ++i)
            if (c.GetJugador(i) && c.GetJugador(i)->m_nId == id)
                j = c.GetJugador(i);
        ASSERT_NE(j, nullptr);
        for (auto& lista : c.m_aMejores) {
            for (CJugador*& k : lista)
                k = nullptr;
            lista[0] = j;
        }
    };
    // {restart, spot, wall, list read: penalty 0, free kicks 1 and 2, corners 3 and 4}. Side 0's
    // left-hand list serves spots whose x and y have the same sign.
    struct SCaso {
        const char* nombre;
        int incidente;
        C3DPoint punto;
        int barrera;
        int lista;
    };
    const SCaso casos[] = {
        {"corner from the left flag", CSimulador::kIncCorner, C3DPoint(52.0f, 33.3f, 0.0f), 0, 3},
        {"corner from the right flag", CSimulador::kIncCorner, C3DPoint(52.0f, -33.3f, 0.0f), 0, 4},
        {"free kick with a wall, left", CSimulador::kIncFalta, C3DPoint(30.0f, 8.0f, 0.0f), 4, 1},
        {"free kick with a wall, right", CSimulador::kIncFalta, C3DPoint(30.0f, -8.0f, 0.0f), 4, 2},
        {"penalty", CSimulador::kIncPenalti, C3DPoint(41.5f, 0.0f, 0.0f), 0, 0},
    };
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto nombrado = TiradorEnPartido(local, visitante, todasEl, caso.incidente, caso.punto, caso.barrera);
        EXPECT_EQ(nombrado.first, id) << "chosen";
        EXPECT_EQ(nombrado.second, id) << "struck it";
        const auto propio = TiradorEnPartido(local, visitante, propias, caso.incidente, caso.punto, caso.barrera);
        EXPECT_EQ(propio.first, primeros[caso.lista]) << "chosen from the club's own list";
        EXPECT_EQ(propio.second, primeros[caso.lista]) << "struck by him";
    }
}

// A computer club's change of shape by the score reaches its players on the pitch: with its copies
// of the tactics taken, as the game's 3D match takes them, the side two goals down at minute 60
// plays its tactic as type 3 (every outfield attacking point of the board 6 % further from its own
// goal line, at most 430 of the board's 454), the side two up as type 1 (6 % nearer); each player's
// zone points move by that much of the 105 m pitch.
TEST_F(PartidoCompleto, UnClubDeLaMaquinaCambiaSuTacticaPorElMarcador)
{
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    CEquipo* clubes[2] = {};
    CPartidoSinVentana juego(local, visitante, 0, 1, [&] {
        CListaEquipos& lista = *CContextoJuego::m_pListaEquipos;
        clubes[0] = lista.GetEquipo(local);
        clubes[1] = lista.GetEquipo(visitante);
        for (CEquipo* c : clubes) {
            ASSERT_EQ(c->m_aTacticas.GetNum(), 1);
            c->GuardarTacticas();
            c->m_nSustituciones = 0;  // the shape alone changes
        }
    });
    ASSERT_TRUE(juego.cargado);
    ASSERT_FALSE(HasFatalFailure());
    CSimulador* sim = juego.sim.get();
    CControlPartido& control = juego.control;
    CPartido& partido = juego.partido;
    sim->Cargar();
    partido.m_nGolesLocal = 2;
    partido.m_nGolesVisitante = 0;
    C3DPoint antes[2][CEquipoSim::kMaxJugadores][CZonaCampo::kNumZonas];
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 1; k < CEquipoSim::kMaxJugadores; ++k)
            for (int z = 0; z < CZonaCampo::kNumZonas; ++z)
                antes[lado][k][z] = sim->m_aEquipos[lado].m_aJugadores[k].m_vPuntosZonaA[z];
    for (int lado = 0; lado < 2; ++lado) {
        control.CambioTactica(lado, 0, 0, 60);
        sim->m_aEquipos[lado].RecargarPuntos();
    }
    const int porcentaje[2] = {-6, 6};
    for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(lado);
        const CTactica& guardada = clubes[lado]->m_aTacticas[0];
        int movidos = 0;
        for (int k = 1; k < CEquipoSim::kMaxJugadores; ++k) {
            const CJugadorSim& j = sim->m_aEquipos[lado].m_aJugadores[k];
            ASSERT_FALSE(j.m_bFueraPartido);
            for (int z = 0; z < CZonaCampo::kNumZonas; ++z) {
                const int g = CTactica::ArrayEntrada(guardada.m_aEntradas[k], 0)[z];
                const int nuevo = std::clamp(g + g * porcentaje[lado] / 100, 1, 430);
                const float esperado = 105.0f * static_cast<float>(nuevo - g) / 454.0f;
                EXPECT_NEAR(j.m_vPuntosZonaA[z].x - antes[lado][k][z].x, esperado, 0.01f) << "player " << k << " zone " << z;
                EXPECT_FLOAT_EQ(j.m_vPuntosZonaA[z].y, antes[lado][k][z].y);
                movidos += nuevo != g;
            }
        }
        EXPECT_GT(movidos, 150) << "most points move";
    }
    for (CEquipo* c : clubes)
        c->LiberarCopiasTacticas();
}

namespace {

// The kick-offs a match took and the fouls given in the first two seconds after one of them (as
// the tackle is judged; the whistle may come later).
struct CVigiaSaques {
    uint32_t anterior = CSimulador::kSecInicio;
    uint32_t tickSaque = 0;
    int faltas = 0;
    int saques = 0;
    int faltasTrasSaque = 0;
};

constexpr uint32_t kTicksTrasSaque = 60;

void TrasTickSaques(const CSimulador& s, void* datos)
{
    auto& v = *static_cast<CVigiaSaques*>(datos);
    const int faltas = s.m_aEquipos[0].m_nFaltas + s.m_aEquipos[1].m_nFaltas;
    if (v.anterior == CSimulador::kSaqueCentro && s.m_nEstado == CSimulador::kJuego) {
        ++v.saques;
        v.tickSaque = s.m_nTickPartido;
    } else if (v.saques > 0 && faltas > v.faltas && s.m_nTickPartido - v.tickSaque <= kTicksTrasSaque) {
        v.faltasTrasSaque += faltas - v.faltas;
    }
    v.faltas = faltas;
    v.anterior = s.m_nEstado;
}

// The tap of a kick-off is played back by the team-mate beside the taker as it reaches him: the
// rivals run in from the centre circle as the kick is taken, and one who carried the ball on into
// their half was brought down by a slide some 1.4 s after the kick in about one kick-off in ten.
// Over eight seeded 8-minute matches between two first-division clubs, no kick-off brings a foul
// in its first two seconds.
TEST_F(PartidoCompleto, UnSaqueDeCentroNoAcabaEnFaltaAlPrimerReceptor)
{
    uint16_t local = 0, visitante = 0;
    ASSERT_TRUE(ElegirClubesPartido(22, local, visitante));
    CVigiaSaques v;
    for (uint32_t semilla = 1; semilla <= 8; ++semilla) {
        SCOPED_TRACE(semilla);
        CPartidoSinVentana juego(local, visitante, 1, semilla);
        ASSERT_TRUE(juego.cargado);
        v.anterior = CSimulador::kSecInicio;
        v.faltas = 0;
        EXPECT_TRUE(juego.JugarEntero(200, &TrasTickSaques, &v));
    }
    // Two halves a match and a kick-off after each goal.
    EXPECT_GE(v.saques, 16 + 8);
    EXPECT_EQ(v.faltasTrasSaque, 0) << "of " << v.saques << " kick-offs";
}

}  // namespace
