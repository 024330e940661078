// The head of a club page: the club's badge and name, the date line and the caption of the competition
// being played.
#pragma once
#include <cstdint>

#include "app/graficosglobales.h"
#include "platform/lienzo/gfx/control.h"

class CEquipo;

struct CCabeceraOficina {
    CCabeceraJugador m_Escudo;
    CGFXStaticControl m_Fecha;
    CVentanaTexto m_TituloCompeticion;

    // Creates the badge, the date and the caption on the screen in that order (the badge and caption
    // only with a club; the badge not with `conEscudo` false, where the match's header stands instead).
    void Crear(CRORIridow* pantalla, const CEquipo* equipo, bool conEscudo = true);
    // The same for club `club` (none: 0) with the caption before the date.
    void CrearTituloAntes(CRORIridow* pantalla, uint32_t club);
    // Closes the three, as a screen's destructor does.
    void Close();
};
