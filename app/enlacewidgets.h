// What the shared widgets ask of the screens above them: the player-card request they fill, and the
// windows and online actions that those screens and the online game install at start-up.
#pragma once
#include <cstdint>

class CEquipo;
class CJugador;
class CRORIridow;

// The player card screen's request: the player and the page to open, read
// when screen 955 opens.
struct CPeticionFichaJugador {
    CJugador* m_pJugador = nullptr;
    int m_nPagina = 0;          // 1 position, 2 physio and insurance, 3 training, 4 history, 5 renewal, 6 offers
    uint8_t m_bOtroClub = 0;    // another-club byte
    uint8_t m_bTraspaso = 0;    // transfer byte
    uint8_t m_bTercero = 0;
};
CPeticionFichaJugador& PeticionFichaJugador();

// Online actions the player menu sends instead of changing the data.
enum EAccionWidgetOnline : int {
    kAccionCedible = 1,
    kAccionCedibleNo,
    kAccionVenta,
    kAccionVentaNo,
    kAccionDespedir,
    kAccionMeterEnCartera,
    kAccionOfertaCesion,
};

struct CEnlaceWidgets {
    // The quick player card over the current screen, run modally: its result.
    // Not installed: 0.
    int (*m_pFichaJugadorRival)(CRORIridow* padre, CJugador* jugador, CEquipo* equipo) = nullptr;
    // The loan window, run modally: 0 cancel, else the chosen value. Not installed: 0.
    int (*m_pDialogoCesion)(CRORIridow* padre) = nullptr;
    // The show-team window of another club, run modally: a player id or 0.
    // Not installed: 0.
    int (*m_pMuestraEquipo)(CRORIridow* padre, CEquipo* equipo) = nullptr;
    // Sends an action to the game server (online game). Not installed: nothing.
    void (*m_pAccionOnline)(int accion, CJugador* jugador, CEquipo* equipo, uint32_t valor) = nullptr;
};
CEnlaceWidgets& EnlaceWidgets();
