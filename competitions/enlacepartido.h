// What the match day asks of the parts of the game above it or beside it: the
// teams' match steps and counters, the club model (notices, the modular
// stadium, hoardings), and the application (screens around a match, the 3D
// simulator, the analysis window). The news go through the team records'
// news operation (core/enlaceequipo.h). Each is an operation that
// its owner installs at start-up; one that is not installed does the neutral
// thing (nothing happens, a question answers "none"), which is what a match
// between computer clubs without screens needs.
#pragma once
#include <cstdint>

class CControlPartido;
class CEquipo;
class CEstadioEquipo;
class CJugador;
class CPartido;

// The ticketing figures of a club's modular stadium, by seat type 0..3.
struct CDatosTaquillaEstadio {
    int32_t m_anPlazas[4] = {};    // seats of each type over the three stands
    int32_t m_anPrecios[4] = {};   // ticket price of each type, pesetas
    int32_t m_anAbonados[4] = {};  // season-ticket holders, percent of the type's seats
    int32_t m_nAforo = 0;          // the stadium's capacity
    int32_t m_nAforoExtra = 0;     // and its extra capacity
};

// The look of a stadium for the simulator: three tiers of five pieces, each a
// piece code (0 = no piece in that tier).
struct CModeloEstadio {
    uint8_t m_aCodigos[3][5] = {};
};

struct CEnlacePartido {
    // ---- The team records' steps ----
    // Each of these, when installed, takes the place of the team record's own
    // step, which runs when it is not (CEquipo::PrepararPartido,
    // CEquipo::ProcesarResultado, CEquipo::SustitucionesAutomaticas,
    // CJugador::Lesionar, CEquipo::CambioTacticoPartido).
    void (*m_pPrepararPartido)(CEquipo* equipo) = nullptr;
    void (*m_pProcesarResultado)(CEquipo* equipo) = nullptr;
    void (*m_pSustitucionesAutomaticas)(CEquipo* equipo) = nullptr;
    void (*m_pLesionar)(CJugador* jugador) = nullptr;
    void (*m_pCambioTactica)(CEquipo* equipo, int tipo, int indiceHueco, int minuto) = nullptr;
    // Adds the minutes of a match to the club's minutes counter (the team
    // record keeps none yet: not installed, nothing is counted).
    void (*m_pSumarMinutos)(CEquipo* equipo, uint32_t minutos) = nullptr;

    // ---- The club model ----
    // Files a notice of that type for the club; not installed, the team
    // record's own filing (CEquipo::EnviarAviso) takes it.
    void (*m_pEnviarAviso)(CEquipo* equipo, uint32_t tipo) = nullptr;
    // Books prize money of a competition (the key) on a human-managed club's weekly statement; not
    // installed, nothing is booked.
    void (*m_pAnotarIngreso)(CEquipo* equipo, uint32_t competicion, float importe) = nullptr;
    // The host's manager entry asks for the stadium model whatever the options say.
    bool (*m_pModeloPorManager)(CEquipo* equipo) = nullptr;
    // The ticketing figures of a modular stadium; false when it has none.
    bool (*m_pDatosTaquilla)(const CEstadioEquipo* estadio, CDatosTaquillaEstadio& datos) = nullptr;
    // Extra places of a modular stadium (0 without).
    int32_t (*m_pPlazasExtra)(const CEstadioEquipo* estadio) = nullptr;
    // The occupancy in percent of each seat type, spread by the stadium over its sectors.
    void (*m_pOcupacionSectores)(CEstadioEquipo* estadio, const int32_t ocupacion[4]) = nullptr;
    // The pitch band 0..4 of a modular stadium (4 best).
    int (*m_pBandaCesped)(const CEstadioEquipo* estadio) = nullptr;
    // The pieces of a modular stadium; false when it has none.
    bool (*m_pModeloEstadio)(const CEstadioEquipo* estadio, CModeloEstadio& modelo) = nullptr;
    // A stadium model designed for a capacity and a club level.
    bool (*m_pModeloDesdeAforo)(int32_t aforo, int nivel, CModeloEstadio& modelo) = nullptr;
    // Fills the 32 hoarding slots of a home club's ground; false when it has no hoardings.
    bool (*m_pVallas)(CEquipo* equipo, uint8_t vallas[32]) = nullptr;

    // ---- The application ----
    // The analysis window's progress (home, away, home goals, away goals).
    void (*m_pProgresoAnalisis)(uint32_t local, uint32_t visitante, int golesLocal, int golesVisitante) = nullptr;
    // The pre-match panel of a watched match between computer clubs.
    void (*m_pPanelPrevio)(CControlPartido& control) = nullptr;
    // The screen loop of an end of period (type 1..6); answers its last result.
    int (*m_pEjecutarPantallas)(CControlPartido& control, int tipo) = nullptr;
    // The match in the 3D simulator; without it a watched match is played by
    // the quick simulation.
    void (*m_pJugar3D)(CControlPartido& control) = nullptr;
    // The simulator's incidents and score reports, for the screen that shows the match.
    void (*m_pEventoPantalla)(CControlPartido& control, int tipo, int lado, uint16_t id) = nullptr;
    void (*m_pMarcadorPantalla)(CControlPartido& control, int minuto, int minutoPeriodo, int posesion) = nullptr;
};

// The installed operations of this program.
CEnlacePartido& EnlacePartido();

// The weather the match day draws for a match that a human club plays or that is watched (the
// temperature by the stadium's latitude and the month, the pitch, rain or snow, night), from the
// game's generator; CPartido::Jugar draws it before the clubs' pre-match steps.
void SortearTiempoPartido(CPartido& partido);

// The team records' match steps, through the installed operations when there are some.
void PrepararPartidoEquipo(CEquipo* equipo);
void ProcesarResultadoEquipo(CEquipo* equipo);
// The team record's own post-match step (CEquipo::ProcesarResultado) as the operation to install:
// installed, match play knows that the post-match step is that and nothing more.
void ProcesarResultadoPropio(CEquipo* equipo);
void SustitucionesAutomaticasEquipo(CEquipo* equipo);
void LesionarJugadorPartido(CJugador* jugador);
void CambioTacticaEquipo(CEquipo* equipo, int tipo, int indiceHueco, int minuto);
// A notice of that type to a club.
void EnviarAvisoEquipo(CEquipo* equipo, uint32_t tipo);
// Prize money of a competition for a club, through the installed operation.
void AnotarIngresoEquipo(CEquipo* equipo, uint32_t competicion, float importe);
