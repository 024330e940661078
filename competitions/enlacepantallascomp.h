// What the competitions ask of the screens above them: the competition screen of a new champion,
// the draw screen of a cup round, a staff message, the online game's draw and the pages a
// competition creates. The application installs them at start-up; one that is not installed does
// the neutral thing (no screen, a draw counts as not shown, no page), which is what a game without
// screens (the headless season, the tests) needs.
#pragma once
#include <cstdint>

#include "competitions/paginacompeticion.h"

class CCompeticion;
class CNXDate;
class CPartido;

// A drawn round as the draw screen and the online game receive it.
struct CDatosSorteo {
    int32_t m_nCompeticion = 0;
    const char* m_szTitulo = "";     // 256-byte texts
    const char* m_szSubtitulo = "";
    int m_nEquipos = 0;              // clubs of the round
    const CPartido* m_pIda = nullptr;     // first matches (equipos / 2 records)
    const CPartido* m_pVuelta = nullptr;  // second legs (the records from the middle on)
    bool m_bSoloIda = false;         // single matches
    const uint16_t* m_pGrupos = nullptr;  // a group draw: the m_nEquipos clubs group by group (no matches)
};

struct CEnlacePantallasComp {
    // Opens the competition screen of that competition for that club.
    void (*m_pMostrarPantallaCompeticion)(int32_t competicion, uint32_t equipo) = nullptr;
    // Builds the draw screen: false when no human-managed club was drawn (nothing shown). When it
    // is shown, `resultado` takes the screen's result (915, or a flow code).
    bool (*m_pMostrarSorteo)(const CDatosSorteo& sorteo, int& resultado) = nullptr;
    // Hands a draw to the online game in place of the screen.
    void (*m_pEnviarSorteoOnline)(const CNXDate& fecha, const CDatosSorteo& sorteo) = nullptr;
    // A game server's thread sends a champion to its clients in place of the champion screen;
    // false (nothing sent) on a thread that serves no online game.
    bool (*m_pEnviarCampeonOnline)(int32_t competicion, uint32_t equipo) = nullptr;
    // The staff message window over the main window (a name and a text).
    void (*m_pMensajePersonaje)(const char* nombre, const char* texto) = nullptr;
    // A new standings or end-of-season page for the competition, owned by the caller, when the table of
    // page makers has none for it; null without screens.
    CPaginaBase* (*m_pCrearPagina)(CCompeticion* competicion, ETipoPaginaComp tipo, int grupo) = nullptr;
    // The club model: the manager of that index loses his club (the career keeps his entry); not
    // installed, his entry is removed.
    void (*m_pDespedirManager)(int indice) = nullptr;
};

CEnlacePantallasComp& EnlacePantallasComp();

// The notices a knock-out cup sends a club as it settles a round: out of the cup, through to the next
// round, into the final. Each names the cup that sends it; the application installs the senders, and
// without them no notice goes out.
struct CEnlaceAvisosCopa {
    void (*m_pEliminacion)(CCompeticion* competicion, uint16_t equipo) = nullptr;
    void (*m_pPaseRonda)(CCompeticion* competicion, uint16_t equipo) = nullptr;
    void (*m_pFinal)(CCompeticion* competicion, uint16_t equipo) = nullptr;
};

CEnlaceAvisosCopa& EnlaceAvisosCopa();

namespace AvisosCopa {
// The installed senders; nothing for team 0 or without a sender.
void EnviarAvisoEliminacion(CCompeticion* competicion, uint16_t equipo);
void EnviarAvisoPaseRonda(CCompeticion* competicion, uint16_t equipo);
void EnviarAvisoFinal(CCompeticion* competicion, uint16_t equipo);
}  // namespace AvisosCopa

namespace PantallasComp {
// The installed operations, or their neutral answers.
void MostrarPantallaCompeticion(int32_t competicion, uint32_t equipo);
// The draw's presentation: the result of the screen, 915 when it was not shown.
int MostrarSorteo(const CDatosSorteo& sorteo);
void EnviarSorteoOnline(const CNXDate& fecha, const CDatosSorteo& sorteo);
// A cup's draw as the day shows it: the draw titled with the competition's name and the round's
// name in capitals; in an online game it goes to the clients, dated today, in place of the screen.
// Leaving for the start menu (20030) or quitting the game (20027) from the screen is thrown as that
// code, to end the day.
void PresentarSorteo(CDatosSorteo& datos, const char* nombre, const char* subtitulo);
void MensajePersonaje(const char* nombre, const char* texto);
// A standings or end-of-season page: the table of page makers first, then the installed operation.
// Null for kJornada (results pages come from CrearPaginaResultados).
CPaginaBase* CrearPagina(CCompeticion* competicion, ETipoPaginaComp tipo, int grupo);
// A results page from the table of page makers; null without a maker.
CPaginaCompeticion* CrearPaginaResultados(CCompeticion* competicion, int grupo);
void DespedirManager(int indice);
// The result of a screen that was not shown.
constexpr int kResultadoSinPantalla = 915;
}  // namespace PantallasComp
