// Where a day stands while a human club's hub is open inside it, so that a save asked for there
// holds the game as it stands and the point of the day, and a game loaded from it enters the day
// at that point: nothing of the day before the hub runs again.
//
// The hub opens in two places: a human club's build-up to a match (its pre-match step, during
// a competition's play pass, after the computer-managed away club's), and a manager's turn on a
// Sunday out of season, after the day's play. The day's passes mark where they stand as they go
// (the competition's list position, the match, the side, the manager's turn); the point is
// nameable only where the rest of the day can be run from it as the uninterrupted game runs it.
#pragma once
#include <cstdint>
#include <vector>

enum class EPuntoDia : uint8_t {
    kEntreDias = 0,  // no day under way: a game loaded from it begins the next day
    kPrevia = 1,     // a human club's pre-match hub, in a competition's play pass
    kTurno = 2,      // a manager's Sunday turn out of season
};

struct SPuntoDia {
    EPuntoDia m_eTipo = EPuntoDia::kEntreDias;
    int32_t m_nPosicion = -1;       // the competition's list position (kPrevia)
    int32_t m_nIdCompeticion = -1;  // and its id
    uint16_t m_nLocal = 0;          // the match: home and away clubs (kPrevia)
    uint16_t m_nVisitante = 0;
    uint16_t m_nEquipo = 0;         // the club whose hub it is
    uint32_t m_nTurno = 0;          // the manager whose turn it is (kTurno)
    uint32_t m_nCambiosDia = 0;     // the day's bits of the context at the hub
    uint32_t m_nManagerActual = 0;  // the options' current manager at the hub

    bool operator==(const SPuntoDia&) const = default;
};

// A match of the day prepared with its weather drawn (a human club's, or one watched), not yet
// played: it plays the weather its pre-match screens told. The flag is the match record's own,
// held in memory only; a save inside the day carries these.
struct STiempoGuardado {
    int32_t m_nPosicion = -1;  // its competition's list position
    uint16_t m_nLocal = 0, m_nVisitante = 0;
    bool operator==(const STiempoGuardado&) const = default;
};

// What the passes mark as the day runs; the hub reads it.
struct SMarcaDia {
    std::vector<STiempoGuardado> m_aTiempos;  // the day's prepared weathers not yet played
    bool m_bJugando = false;         // inside the competitions' play pass
    bool m_bReanudable = false;      // the competition playing now resumes at a match's hub
    int32_t m_nPosicion = -1;        // the competition playing now
    int32_t m_nIdCompeticion = -1;
    bool m_bPrevia = false;          // inside a match's preparation of its two clubs
    uint16_t m_nLocal = 0, m_nVisitante = 0;
    bool m_bTurnos = false;          // inside the managers' Sunday turns, run by the season loop
    bool m_bHub = false;             // a hub is open now
    SPuntoDia m_Hub;                 // where, when it is nameable
    bool m_bHubNombrable = false;
};

// The marks of the thread's day (cleared by the season loop between two days).
SMarcaDia& MarcaDia();
// The point of the day a loaded game enters the next day at (kEntreDias: none, the day begins
// as every day does). Set by the saved game's reader, consumed by the passes as they reach it.
SPuntoDia& PuntoReanudar();
// The day's prepared weathers a loaded game found in its file: each match of them keeps its weather
// when it is played (and leaves the list).
std::vector<STiempoGuardado>& TiemposReanudar();
// Whether a loaded game is still on its way to its hub.
inline bool Reanudando()
{
    return PuntoReanudar().m_eTipo != EPuntoDia::kEntreDias;
}
// The point a save asked for now holds: the open hub's, when it can be named (with the day's
// prepared weathers not yet played, `tiempos`); kEntreDias when no hub is open. `nombrable` false: a hub is open whose point cannot be named (the save waits
// for the day's end).
SPuntoDia PuntoDiaParaGrabar(bool& nombrable, std::vector<STiempoGuardado>* tiempos = nullptr);
// Opens and closes the hub's mark around the hook (the pre-match's and the Sunday turn's).
void AbrirHub(uint16_t equipo, EPuntoDia tipo, uint32_t turno);
void CerrarHub();
// Everything cleared: no marks, nothing to resume (a game ended or torn down).
void OlvidarPuntoDia();
