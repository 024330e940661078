// A whole cup tie between the first two first-division clubs of the sample world, watched headless at
// the 20-minute length: it passes through the opening, open play, every stoppage and restart that
// comes of play, both halves, extra time and a shoot-out, with passes, shots, saves, tackles,
// fouls, cards, corners, throw-ins, goal kicks, offsides and goals; the home club's manager asks
// for a substitution in the second half and the match stops for it at its next stoppage, where the
// change made on the line-up reaches the pitch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "competitions/controlpartido.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/estadio.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/rutas.h"
#include "simulator/simulador.h"
#include "tools/makeworld/clubespartido.h"
#include "tools/makeworld/mundo.h"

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
        ASSERT_TRUE(GenerarMundo(opciones));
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
    partido.m_nLocal = local;
    partido.m_nVisitante = visitante;
    partido.m_nEstadio = casa->m_nIdEstadio;
    partido.m_nSuplentes = 5;
    // A cup tie's second leg that needs a winner.
    partido.m_bProrroga = 1;
    partido.m_bPenaltis = 1;
    partido.m_nIdaLocal = partido.m_nIdaVisitante = 0;
    CContextoJuego::m_pPartidoActual = &partido;
    CControlPartido control;
    control.CopiarOpciones();
    control.Actualizar(true);
    control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
    control.m_Opciones.m_nDuracion = 3;
    control.m_Opciones.m_bRepeticiones = 0;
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

    auto sim = std::make_unique<CSimulador>(&control);
    CSimulador& s = *sim;
    s.m_bSinVentana = 1;
    s.m_pReloj = &RelojCompleto;
    s.m_nSemillaPartido = 4;
    CVigiaCompleto v;
    v.sim = &s;
    v.control = &control;
    v.partido = &partido;
    s.m_pTrasTick = &TrasTickCompleto;
    s.m_pDatosTrasTick = &v;
    s.Cargar();
    ASSERT_EQ(s.m_aEquipos[0].m_bHumano, 1);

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
    using S = CSimulador;
    for (uint32_t e : {S::kJuego, S::kSecFalta, S::kSecInicio, S::kSecBanda, S::kFinPeriodo, S::kSecCorner,
                       S::kSecPuerta, S::kSecGol, S::kSecFueraJuego, S::kSaqueCentro, S::kSaqueBanda, S::kSaqueCorner,
                       S::kTiroLibre, S::kSaquePuerta, S::kPenalti})
        EXPECT_TRUE(s.m_anEstadosEntrados[e] > 0 || v.estados.count(e) ||
                    (e == S::kSecFueraJuego && avisoParada == CSimulador::kIncFueraJuego))
            << "state " << e;
    // Football.
    const CEquipoSim* e = s.m_aEquipos;
    const int* avisos = s.m_anAvisos;
    EXPECT_GT(e[0].m_nPases + e[1].m_nPases, 100);
    EXPECT_GT(e[0].m_nTiros + e[1].m_nTiros, 5);
    EXPECT_GT(e[0].m_nParadas + e[1].m_nParadas, 0);
    EXPECT_GT(e[0].m_nEntradas + e[1].m_nEntradas, 0);
    EXPECT_GT(e[0].m_nGoles + e[1].m_nGoles, 0);
    EXPECT_GT(avisos[CSimulador::kIncFalta], 0) << "fouls";
    EXPECT_GT(s.m_nAmonestaciones, 0) << "cards";
    EXPECT_GT(avisos[CSimulador::kIncCorner], 0) << "corners";
    EXPECT_GT(avisos[CSimulador::kIncBanda], 0) << "throw-ins";
    EXPECT_GT(avisos[CSimulador::kIncPuerta], 0) << "goal kicks";
    EXPECT_GT(avisos[CSimulador::kIncFueraJuego], 0) << "offsides";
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
}

}  // namespace
