// The metres run by the outfield players of a headless match, for simpartidos' figure of metres
// per outfield player per minute of play, and those run while the ball was in open play (the
// stoppages, the kick-offs' and goal kicks' waits and the interval are walked or stood through).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

// Each man's counter is followed from the first kick-off, or from when he came on: a substitute's
// metres are added to those of the man he replaced, as the minutes of every outfield slot are the
// whole match's (reading each slot's counter at the end kept only the substitute's).
class CRecorridosPartido {
public:
    // From now on: the counters as they stand are the men's metres before it (the walk-out).
    void Empezar(const CSimulador& s)
    {
        m_fMetros = 0.0;
        m_fMetrosJuego = 0.0;
        m_nTicksJuego = 0;
        for (int lado = 0; lado < 2; ++lado) {
            m_aVistos[lado].clear();
            for (int k = 1; k < s.m_aEquipos[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
                const CJugadorSim& j = s.m_aEquipos[lado].m_aJugadores[k];
                m_aVistos[lado].push_back({Id(j, k), j.m_fRecorrido});
            }
        }
    }

    // What they have run since the last call (once a tick: a tick in open play counts its metres
    // as open play's).
    void Contar(const CSimulador& s)
    {
        const double antes = m_fMetros;
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 1; k < s.m_aEquipos[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
                const CJugadorSim& j = s.m_aEquipos[lado].m_aJugadores[k];
                const uint32_t id = Id(j, k);
                auto& vistos = m_aVistos[lado];
                auto v = std::find_if(vistos.begin(), vistos.end(), [&](const SVisto& x) { return x.id == id; });
                if (v == vistos.end()) {
                    // On since the last call: his counter started at 0 when he came on.
                    vistos.push_back({id, j.m_fRecorrido});
                    m_fMetros += std::max(0.0f, j.m_fRecorrido);
                } else {
                    m_fMetros += std::max(0.0f, j.m_fRecorrido - v->metros);
                    v->metros = j.m_fRecorrido;
                }
            }
        if (s.m_nEstado == CSimulador::kJuego) {
            m_fMetrosJuego += m_fMetros - antes;
            ++m_nTicksJuego;
        }
    }

    double Metros() const { return m_fMetros; }
    double MetrosJuego() const { return m_fMetrosJuego; }
    long TicksJuego() const { return m_nTicksJuego; }

private:
    struct SVisto {
        uint32_t id;
        float metros;  // his counter when last seen
    };
    // Whom a counter belongs to: the player's id, or for the made-up sides (whose players have none)
    // his slot.
    static uint32_t Id(const CJugadorSim& j, int k)
    {
        return j.m_Entrada.m_nId != 0 ? j.m_Entrada.m_nId : 0x80000000u | static_cast<uint32_t>(k);
    }

    std::vector<SVisto> m_aVistos[2];
    double m_fMetros = 0.0;
    double m_fMetrosJuego = 0.0;
    long m_nTicksJuego = 0;
};
