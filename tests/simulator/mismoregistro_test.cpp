// One script of goals, cards and an injury played twice: through the match simulator's own stops
// (the goal found behind the line, the foul with its card or injury, the final whistle) and through
// the calls the quick simulation makes. Both leave the same match record, the same standings, the
// same notices to the competition (which keeps the bans) and the same players' statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../competitions/partido_comun.h"
#include "competitions/clasificacion.h"
#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/simulador.h"

using partido::kLocal;
using partido::kVisitante;

namespace {

uint32_t g_nRelojRegistro = 0;
uint32_t RelojRegistro()
{
    return g_nRelojRegistro;
}

// A competition that notes the cards and injuries it is told of (its bans come from them).
class CCompeticionNotas : public CCompeticionPrueba {
public:
    using CCompeticionPrueba::CCompeticionPrueba;
    void AlAmonestar(CJugador* j) override { m_notas.push_back("booked " + std::to_string(j->m_nId)); }
    void AlExpulsar(CJugador* j) override { m_notas.push_back("sent off " + std::to_string(j->m_nId)); }
    void AlLesionar(CJugador* j) override { m_notas.push_back("injured " + std::to_string(j->m_nId)); }
    std::vector<std::string> m_notas;
};

enum class EQue { Gol, Propia, Amarilla, Roja, Lesion };

struct SPaso {
    EQue que;
    int periodo;  // 0 or 1
    int minuto;   // within the period, 0..44
    int lado;     // of the player
    int hueco;    // his slot, 0..10
};

// Home: a goal, a straight red. Away: a booking, an injury, an own goal, a second booking, a goal.
const SPaso kGuion[] = {
    {EQue::Gol, 0, 10, 0, 9},      {EQue::Amarilla, 0, 20, 1, 3}, {EQue::Lesion, 0, 30, 1, 7},
    {EQue::Propia, 1, 5, 1, 2},    {EQue::Amarilla, 1, 15, 1, 3}, {EQue::Roja, 1, 25, 0, 5},
    {EQue::Gol, 1, 35, 1, 10},
};

class MismoRegistro : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        CContextoJuego::m_pCompeticionActual = &m_competicion;
    }
    void TearDown() override
    {
        CContextoJuego::m_pCompeticionActual = nullptr;
        CContextoJuego::m_pPartidoActual = nullptr;
        PruebaPartido::TearDown();
    }

    // The script through the simulator (mode 2, headless), then the final whistle.
    void PorElSimulador(CPartido& p)
    {
        CContextoJuego::m_pPartidoActual = &p;
        CControlPartido control;
        control.CargarDesdePartido();
        control.m_Opciones.m_nModo = COpcionesPartido::kModoRapido;
        control.m_Opciones.m_nDuracion = 0;
        CSimulador s(&control);
        g_nRelojRegistro = 0;
        s.m_pReloj = &RelojRegistro;
        s.m_bSinVentana = 1;
        s.m_nSemillaPartido = 3;
        s.Cargar();
        s.PasoLocal();
        const int T = s.m_nTicksMitad;
        // The next run deals with the pending stop; then play restarts at the script's minute (the
        // restart clears the stop's offender and card flags).
        auto reloj = [&](int periodo, int minuto) {
            s.PasoFlujo();
            s.m_nPeriodo = periodo;
            s.m_nTicksPrevios = periodo * T;
            s.m_nTicksPeriodo = minuto * T / 45;
            s.PonerEstado(CSimulador::kJuego);
            s.PasoFlujo();
        };
        for (const SPaso& paso : kGuion) {
            SCOPED_TRACE(testing::Message() << "minute " << paso.periodo * 45 + paso.minuto);
            reloj(paso.periodo, paso.minuto);
            CJugadorSim& j = s.m_aEquipos[paso.lado].m_aJugadores[paso.hueco];
            ASSERT_FALSE(j.m_bFueraPartido);
            if (paso.que == EQue::Gol || paso.que == EQue::Propia) {
                // The ball just over the goal line, his last touch.
                const C3DPoint porteria = paso.que == EQue::Gol ? j.PorteriaRival() : j.PropiaPorteria();
                s.m_Balon.SoltarPoseedor();
                s.m_Balon.ColocarEn(C3DPoint(porteria.x + (porteria.x > 0 ? 0.5f : -0.5f), 0.5f, 0.3f));
                s.m_Balon.PonerUltimoToque(&j);
                s.m_Balon.PonerUltimoJugador(&j);
                ASSERT_TRUE(s.DetectarGol());
                s.MostrarMenu(CSimulador::kIncGol);
                s.m_nEventoFuera = 0;
            } else {
                // A foul by him in midfield, with its card or injury.
                s.m_Balon.SoltarPoseedor();
                s.m_Balon.ColocarEn(C3DPoint(0.0f, 10.0f, 0.0f));
                s.m_pImplicado = &j;
                s.m_bFaltaAmonestacion = paso.que == EQue::Amarilla;
                s.m_bFaltaExpulsion = paso.que == EQue::Roja;
                s.m_bFaltaLesion = paso.que == EQue::Lesion;
                s.FaltaCometida();
                s.m_pImplicado = nullptr;
            }
        }
        reloj(1, 45);
        s.m_nTicksPeriodo = T;
        s.MostrarMenu(CSimulador::kIncTiempo);
        EXPECT_TRUE(s.m_bPartidoTerminado);
        control.m_bJugado = 1;
        control.Liquidar();
    }

    // The same script through the quick simulation's calls.
    void PorLasLlamadas(CPartido& p)
    {
        CContextoJuego::m_pPartidoActual = &p;
        CControlPartido control;
        control.CargarDesdePartido();
        control.m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
        for (const SPaso& paso : kGuion) {
            const CEquipoControl& suyo = control.m_aEquipos[paso.lado];
            const uint16_t id = suyo.m_aJugadores[paso.hueco].m_nId;
            const int minuto = paso.periodo * 45 + paso.minuto;
            switch (paso.que) {
            case EQue::Gol:
                control.AnadirEvento(paso.periodo, paso.minuto, 0, suyo.m_nId, id,
                                     control.m_aEquipos[1 - paso.lado].m_aJugadores[0].m_nId);
                break;
            case EQue::Propia:
                control.AnadirEvento(paso.periodo, paso.minuto, 1, suyo.m_nId, id, suyo.m_aJugadores[0].m_nId);
                break;
            case EQue::Amarilla: control.AmonestarJugador(paso.lado, paso.hueco, minuto); break;
            case EQue::Roja:  // a straight red is a booking and a sending-off in the record
                control.AmonestarJugador(paso.lado, paso.hueco, minuto);
                control.AmonestarJugador(paso.lado, paso.hueco, minuto);
                break;
            case EQue::Lesion: control.LesionarJugador(paso.lado, paso.hueco, minuto); break;
            }
        }
        control.AcumularEstadisticas(45, 0, 0);
        control.AcumularEstadisticas(45, 0, 0);
        control.m_bJugado = 1;
        control.LiquidarRapido();
    }

    CCompeticionNotas m_competicion{1};
};

// The record as text: score, goal events, incidents.
std::string Acta(const CPartido& p)
{
    std::string r = std::to_string(p.m_nGolesLocal) + "-" + std::to_string(p.m_nGolesVisitante) +
                     (p.m_bJugado ? " played" : " unplayed") + " |";
    for (const CEventoPartido& e : p.m_aEventos)
        r += " goal " + std::to_string(e.m_nTipo) + "/" + std::to_string(e.m_nMinuto) + "/" +
             std::to_string(e.m_nEquipo) + "/" + std::to_string(e.m_nGoleador) + "/" +
             std::to_string(e.m_nPortero) + (e.m_bPropia ? "og" : "");
    r += " |";
    // The incidents as a set: the record lists first those of players no longer in a line-up (an
    // injured man leaves his once his record is injured), then the line-ups' in slot order.
    std::vector<std::string> incidencias;
    for (const CIncidenciaPartido& i : p.m_aIncidencias)
        incidencias.push_back(" inc " + std::to_string(i.m_nTipo) + "/" + std::to_string(i.m_nMinuto) + "/" +
                              std::to_string(i.m_nEquipo) + "/" + std::to_string(i.m_nJugador));
    std::sort(incidencias.begin(), incidencias.end());
    for (const std::string& i : incidencias)
        r += i;
    return r;
}

// A one-match table's lines: points, goals for and against, disciplinary points, place.
std::string Tabla(CPartido& p)
{
    const uint16_t equipos[2] = {kLocal, kVisitante};
    const uint16_t valores[2] = {1, 2};
    CPartido* partidos[1] = {&p};
    CClasificacion tabla(2, 1);
    tabla.SetDatos(equipos, valores, partidos);
    uint16_t orden[2] = {};
    EXPECT_TRUE(tabla.Ordenar(orden));
    std::string r;
    for (uint16_t e : orden)
        r += std::to_string(e) + ": " + std::to_string(tabla.Puntos(e)) + " pts " + std::to_string(tabla.GolesFavor(e)) +
             "-" + std::to_string(tabla.GolesContra(e)) + " disc " + std::to_string(tabla.PuntosDisciplina(e)) + "; ";
    return r;
}

// Each player's played flag, minutes, goals, cards, injury and retirement as the record keeps them.
std::string Estadisticas(const CPartido& p)
{
    std::string r;
    for (const CListaEstadisticasJugador* lista : {&p.m_aEstadisticasLocal, &p.m_aEstadisticasVisitante})
        for (const CEstadisticasPartidoJugador& e : *lista) {
            const uint32_t* c = e.m_Estadisticas.m_anContador;
            r += std::to_string(e.m_nIdJugador) + ":";
            for (int k : {0, 1, 4, 12, 13, 14})
                r += " " + std::to_string(c[k]);
            r += "; ";
        }
    return r;
}

TEST_F(MismoRegistro, ElSimuladorYLasLlamadasRapidasDejanLoMismo)
{
    // The injured man's club has no substitution left, so the simulator's stop does not replace
    // him (the quick simulation's calls make no changes).
    CEquipo* fuera = CContextoJuego::m_pListaEquipos->GetEquipo(kVisitante);
    ASSERT_NE(fuera, nullptr);
    fuera->m_nSustituciones = 0;
    CJugador* lesionado = fuera->BuscarJugadorPorDorsal(8);
    ASSERT_NE(lesionado, nullptr);
    ASSERT_FALSE(lesionado->EstaLesionado());
    CPartido simulado = NuevoPartido();
    PorElSimulador(simulado);
    // The simulator's stop gave his record the injury; the quick calls start from the same fit
    // squad.
    EXPECT_TRUE(lesionado->EstaLesionado());
    lesionado->m_Lesion.Limpiar();
    const std::vector<std::string> notasSimulador = m_competicion.m_notas;
    m_competicion.m_notas.clear();
    CPartido rapido = NuevoPartido();
    PorLasLlamadas(rapido);

    // The script's own figures, worked by hand: 2-1 (the away own goal counts for the home side);
    // 20204 booked at 20' and sent off at 60', 20208 injured at 30', 10106 sent off at 70' (a
    // straight red: a booking and a sending-off in the record).
    EXPECT_EQ(simulado.m_nGolesLocal, 2);
    EXPECT_EQ(simulado.m_nGolesVisitante, 1);
    EXPECT_EQ(notasSimulador, (std::vector<std::string>{"booked 20204", "injured 20208", "sent off 20204",
                                                         "booked 10106", "sent off 10106"}))
        << "the competition hears of every card and injury once, in order";

    EXPECT_EQ(Acta(simulado), Acta(rapido));
    EXPECT_EQ(Tabla(simulado), Tabla(rapido));
    EXPECT_EQ(notasSimulador, m_competicion.m_notas);
    EXPECT_EQ(Estadisticas(simulado), Estadisticas(rapido));
}

}  // namespace
