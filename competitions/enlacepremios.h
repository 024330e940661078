// What the season awards ask of the screens and of the online game above them: the screen or page
// of each award step, and the send of the list that the thread serving an online game builds in
// its place. The application installs them at start-up; one that is not installed does the neutral
// thing (nothing shown, nothing sent), which is what a game without screens needs.
#pragma once
#include <cstdint>

#include "competitions/premiosganadores.h"
#include "core/fecha.h"


// The once-a-month and once-a-season steps of the awards, in the order they run.
enum class EPasoPremios : int {
    kEquiposEnCompeticiones,  // the clubs of each country in the international competitions
    kComienzoLiga,            // the start of the leagues: clubs, managers, objectives
    kManagersMes,             // managers of a month
    kJugadoresMes,            // players of a month
    kGoleadoresAnio,          // top scorers of the year
    kPorterosAnio,            // goalkeepers of the year
    kJugadoresAnio,           // players of the year
    kManagersAnio,            // managers of the year
    kCompeticiones,           // the summary of the cup finals
    kFinalesLiga,             // the end of the leagues
    kClasificacionGlobal,     // the overall standings of the top leagues
};

// What the serving thread sends for a step: the date and the step's list (the one the step
// builds; the others stay null).
struct CEnvioPremios {
    EPasoPremios m_ePaso = EPasoPremios::kEquiposEnCompeticiones;
    CNXDate m_Fecha;
    const CListaPremios* m_pPremios = nullptr;                    // award steps
    const CListaEquiposEnCompeticiones* m_pEquipos = nullptr;     // teams in competitions
    const CListaComienzoLiga* m_pComienzo = nullptr;              // start of league
    const CListaFinalesCopas* m_pFinales = nullptr;               // cup finals
};

struct CEnlacePremios {
    // Creates the step's screen or page on the main window (month and year name the period of a
    // monthly step, 0 for the year), runs it modally when it could be built and deletes it;
    // answers the modal result, 915 when nothing was shown.
    int (*m_pMostrarPaso)(EPasoPremios paso, int mes, int ano) = nullptr;
    // Hands a step's list to the online session (nothing when no session runs).
    void (*m_pEnviarPaso)(const CEnvioPremios& envio) = nullptr;
    // On an online client: shows an information step's screen built from the list the game server
    // sent (one of the information steps; the list copied into the screen); answers the modal result,
    // 915 when nothing was shown.
    int (*m_pMostrarRecibido)(const CEnvioPremios& recibido) = nullptr;
};

CEnlacePremios& EnlacePremios();

namespace PantallasPremios {
// The installed screen of a step, or 915 without one.
int MostrarPaso(EPasoPremios paso, int mes, int ano);
// Whether a send is installed (the serving thread builds its lists only then).
bool HayEnvio();
void Enviar(const CEnvioPremios& envio);
// The installed screen of a received step, or 915 without one.
int MostrarRecibido(const CEnvioPremios& recibido);
}  // namespace PantallasPremios
