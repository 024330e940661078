// A club's badge drawn to a design of the case's own (its colours, its shape) and written into the
// game folder's badge folder of one size ("miniesc", "ridiesc", "nanoesc"), where the screens read it.
#pragma once
#include <cstdint>
#include <string>

#include "core/ficheroseditor.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/graficosbase.h"

inline bool GrabarEscudoPrueba(const char* carpeta, uint32_t club, const SDisenoEscudo& d, int ancho, int alto)
{
    char nombre[16];
    int escritos = 0;
    return GraficosMundo::GrabarBytes(std::string("dbdat\\") + carpeta + "\\" + NombreEscudo(club, nombre, 16) + ".bmp",
                                      DibujarEscudoMundo(d, ancho, alto).Bmp(), escritos);
}
