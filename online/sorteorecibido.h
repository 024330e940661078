// A draw the game server sent, shown on a client through the same entry the competitions use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/enlacepantallascomp.h"
#include "core/partido.h"

class CVTDASorteoCompeticion;

// A competition's name or round as the game server wrote it, upper case and in the server's language,
// as this game's language has it: looked up among the competitions' texts (the tx_comp contexts) by
// what any language writes for them. A text none of them writes (a round named by its date, a name
// the server made up) stays as it came.
std::string TextoCompeticionLocal(const std::string& recibido);

// What a received draw becomes before it reaches the draw screen: the texts cut at their fields' end
// and put in this game's language, the matches as records and the club count kept within what the
// event carries.
struct CSorteoRecibido {
    std::string m_sTitulo, m_sSubtitulo;
    std::vector<CPartido> m_aPartidos;
    std::vector<uint16_t> m_aEquipos;
    CDatosSorteo m_Datos;  // points into the members above

    // False for an event with neither matches nor clubs: nothing to show.
    bool Desde(const CVTDASorteoCompeticion& evento);
    CSorteoRecibido() = default;
    CSorteoRecibido(const CSorteoRecibido&) = delete;
    CSorteoRecibido& operator=(const CSorteoRecibido&) = delete;
};

// Shows the draw on the draw screen (the competitions' entry). An event that holds nothing to show
// counts as shown and gives 1; otherwise the screen's result, 0 when it was not shown.
int MostrarSorteoRecibido(const CVTDASorteoCompeticion& evento);
