// The summary simulator that plays a watched match period by period on the quick simulation and
// reveals it at the summary pace, as a simulator the highlights screen reads.
#pragma once
#include <cstdint>
#include <vector>

#include "simulator/simulador.h"

class CControlPartido;
class CEquipo;
class KLBWinHighlights;

// One incident of the summary's timeline.
struct CSucesoResumen {
    int32_t m_nMinuto = 0;   // match minute
    int32_t m_nTipo = 0;     // incident kind 0..33
    int32_t m_nLado = 0;     // 0 home, 1 away
    uint32_t m_nJugador = 0; // player id, 0 none
};

// The summary presentation on the quick simulation: the match control draws
// each period with its own steps; the incidents of what was drawn are handed
// in as a stretch that the steps reveal minute by minute.
class CSimuladorResumen : public CSimulador {
public:
    // Ticks of the summary clock in one match minute.
    static constexpr int kTicksMinuto = 64;
    // Ticks counted at most in one step.
    static constexpr int kMaxTicksPaso = 16;
    // Milliseconds of one tick.
    static constexpr uint32_t kTick_ms = 33;

    explicit CSimuladorResumen(CControlPartido& control);

    // The players of both sides from the clubs' line-ups as they stand now,
    // on the spots of their current tactics.
    void CargarEquipos();
    // A stretch of the match: its incidents (any order), the minute it ends
    // at and whether play stops there for the manager.
    void AnadirTramo(std::vector<CSucesoResumen> sucesos, int minutoFin, bool parada);

    bool Paso(KLBWinHighlights& pantalla) override;
    bool TramoAgotado() const override;

    int GetMinuto() const { return m_nMinuto; }
    int GetTicks() const { return m_nTicks; }
    // The ticks a step counts for a clock that moved `transcurrido_ms`: at
    // least one, at most 16.
    static int TicksPaso(uint32_t transcurrido_ms);
    // The home side's possession in percent shown for two average ratings.
    static int Posesion(int mediaLocal, int mediaVisitante);

private:
    // The possession report of the current minute (minute, minute of the
    // half, score, possession).
    void InformarPosesion(KLBWinHighlights& pantalla);
    void ColocarEquipo(int lado, const CEquipo* club);

    CControlPartido& m_Control;
    std::vector<CSucesoResumen> m_aPendientes;  // sorted by minute
    size_t m_nSiguiente = 0;
    int m_nMinuto = 0;       // minute shown
    int m_nMinutoFin = 0;    // end of the stretch
    bool m_bParadaFin = false;
    bool m_bFinMostrado = true;  // the stretch's end has been reached
    int m_nTicks = 0;
    int m_anGoles[2] = {0, 0};  // goals revealed so far
    uint32_t m_nUltimo_ms = 0;
    bool m_bReloj = false;
};
