// Operations that the main window runs but that belong to parts of the program above the
// application (screens, online game, team editor) or to parts of the club model not yet in it.
// Those parts install them at start-up; an operation that is not installed does the neutral
// thing given with it, which is what a program without that part needs.
#pragma once
#include <cstdint>

class CEquipo;
class CGFXKlbMainWnd;
class COpcionesPartido;

struct CEnlaceJuego {
    // ---- online game ---------------------------------------------------------------
    // The online game selection window: made with the main window as parent,
    // the 256-character server text, the 16-byte game identifier and the value
    // it fills, run modally; its result (915 when a game was chosen). Not
    // installed, or not created: 0.
    int (*m_pSeleccionOnline)(CGFXKlbMainWnd* ventana, char* servidor, uint8_t* idPartida, int* valor) = nullptr;
    // Runs a whole online game as a client; flow codes pass through.
    void (*m_pPartidaOnline)(CGFXKlbMainWnd* ventana, const char* servidor, const uint8_t* idPartida, int valor) = nullptr;
    // Around each screen of the navigation loop in an online game: whether the
    // connection lives, the waits for the server's state and the requested
    // data, giving back the held data groups (the waits may throw the flow
    // codes), and giving the top history id to a queued event that returns
    // to a screen (false when no such event waits).
    bool (*m_pConexionViva)() = nullptr;
    void (*m_pEsperarEstadoBD)() = nullptr;
    void (*m_pEsperarDatos)() = nullptr;
    void (*m_pLiberarGruposDatos)() = nullptr;
    bool (*m_pEventoVuelveAPantalla)(int pantalla) = nullptr;

    // ---- screens -----------------------------------------------------------------------
    // The match options on the match configuration; 915 when accepted. Not
    // installed: 900.
    int (*m_pOpcionesPartido)(CGFXKlbMainWnd* ventana, COpcionesPartido* opciones) = nullptr;
    // The screen memories that a navigation loop starts without: the squad's
    // and the transfer search's remembered selections, the player card's
    // wanted player.
    void (*m_pReiniciarMemoriasPantallas)() = nullptr;
    // Pictures of the two sets of animated staff: loaded for a game; released
    // with (1) or without (0) their idle pictures.
    void (*m_pCargarEmpleados)() = nullptr;
    void (*m_pLiberarEmpleados)(int conImagenes) = nullptr;
    // The navigation pictures of the base screen and the global pictures,
    // loaded at start-up and released at shut-down.
    void (*m_pCargarImagenes)() = nullptr;
    void (*m_pLiberarImagenes)() = nullptr;
    // A progress text for the analysis window (shown only with option 22).
    void (*m_pTextoProgreso)(const char* texto) = nullptr;

    // ---- club model ---------------------------------------------------------------------
    // The season step of every human manager (after the career job offers).
    void (*m_pCambioTemporadaManagers)() = nullptr;
    // The release of one human manager's entry (his history, tactics, lists).
    void (*m_pLiberarManager)(int indice) = nullptr;
    // The news store of a new game, and its release at the tear-down.
    void (*m_pCrearNoticias)() = nullptr;
    void (*m_pDestruirNoticias)() = nullptr;
    // Reads the national-team call-up dates of a new game (option 12).
    void (*m_pLeerFechasConvocatoria)() = nullptr;
    // The kit textures of a human-managed club.
    void (*m_pComponerCamisetas)(CEquipo* equipo) = nullptr;
    // Releases the engine's "simuldat" data pack before the kit files change.
    void (*m_pLiberarPaqueteSimulador)() = nullptr;
};

// The installed operations of this program.
CEnlaceJuego& EnlaceJuego();

// Whether an online game is being played and its connection lives.
bool ConexionOnlineViva();
// After a screen of an online game: gives back the held data groups and waits for the server's state.
// A flow code thrown on the way (by the catch rule) is the answer, else `resultado` is.
int PasoOnlineTrasPantalla(int resultado);
