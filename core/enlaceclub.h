// Steps of the club model and of the application that the database records
// and the team table's passes run. The club model and the application install
// them when they start; a step that is not installed does nothing (and a
// question answers "none"), which is what a game without human-managed clubs
// needs.
#pragma once
#include <cstdint>

class CEquipo;
class CEntrenador;
class CEstadioEquipo;
class CHumanoEquipo;
class CNXDate;

struct CEnlaceClub {
    // The team took a new coach: its pending job offers to human managers in
    // the states 0 to 2 lapse (state 6).
    void (*m_pOfertasTrabajoCubiertas)(CEquipo* equipo) = nullptr;
    // The navigation loop of the application for a team, from a screen id
    // (the out-of-season turns start it at screen 900).
    void (*m_pBucleNavegacion)(CEquipo* equipo, int pantalla) = nullptr;
    // Weekly pass: the staff market is regenerated, the statistics file
    // written (option 20), the news store and the latest transfers step on.
    void (*m_pMercadoEmpleadosSemanal)() = nullptr;
    void (*m_pEstadisticasSemanal)() = nullptr;
    void (*m_pNoticiasSemanal)() = nullptr;
    void (*m_pUltimosFichajesSemanal)() = nullptr;
    // The call-up step of the call-up dates when due (option 12): the date of
    // the current entry, and the step itself.
    bool (*m_pFechaConvocatoria)(CNXDate& fecha) = nullptr;
    void (*m_pConvocar)() = nullptr;
    // A human manager's coach record is dismissed from the team: the finished
    // job goes into the manager's history (before the office is deleted).
    void (*m_pAnotarHistorial)(CEntrenador* entrenador, CEquipo* equipo) = nullptr;
    // A news event of type 5 (coach change): competition, team, new and old coach.
    void (*m_pNoticiaCambioEntrenador)(uint32_t competicion, uint32_t equipo, uint32_t nuevo, uint32_t viejo) = nullptr;
    // The coach-market screen (mode 1002) for a human manager without a club;
    // answers the screen's result.
    int (*m_pPantallaMercadoEntrenadores)(uint32_t indiceManager) = nullptr;
    // The difficulty (0 easy .. 3 the hardest) of a human manager; normal (1)
    // when not installed.
    int (*m_pDificultadManager)(uint32_t indiceManager) = nullptr;
    // The message window with the program's title and a text (a coach of a
    // human-managed club was dismissed).
    void (*m_pMensaje)(const char* texto) = nullptr;
    // A human manager's coach took a team: the club model sets up the new
    // office (training plans, the week's allowance of 70 % of the budget) and
    // deletes the manager's job offers.
    void (*m_pOficinaNueva)(CEquipo* equipo, uint32_t indiceManager) = nullptr;
    // A team was given to a human manager (a new game's pick, a career's new
    // club, a loaded manager): the club model turns its plain office into the
    // club's own (statements, cash, staff, contracts, the modular stadium).
    void (*m_pOficinaClub)(CEquipo* equipo, uint32_t indiceManager) = nullptr;
    // A computer club whose coach is warned offers its job to the human
    // managers (the club model values and files the offers, notice 1524).
    void (*m_pOfrecerPuesto)(CEquipo* equipo) = nullptr;
    // An empty club office (for a division level) and an empty modular
    // stadium of the club model, for a team whose office or stadium arrives
    // in a saved game or the online team data; the plain records when not
    // installed.
    CHumanoEquipo* (*m_pCrearOficina)(uint32_t nivel) = nullptr;
    CEstadioEquipo* (*m_pCrearEstadioEquipo)() = nullptr;
};

// The installed steps of this program (one set, installed at start-up before
// any game runs).
CEnlaceClub& EnlaceClub();
