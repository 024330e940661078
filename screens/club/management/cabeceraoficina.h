// The headers the club office's screens share: the club's badge and name, the date line and the
// caption of the competition being played.
#pragma once
#include <cstdint>

#include "app/graficosglobales.h"
#include "platform/lienzo/gfx/control.h"

class CEquipo;

struct CCabeceraOficina {
    CCabeceraJugador m_Escudo;
    CGFXStaticControl m_Fecha;
    CVentanaTexto m_TituloCompeticion;

    // Creates the three on the screen (the badge and caption only with a club).
    void Crear(CRORIridow* pantalla, const CEquipo* equipo);
};
