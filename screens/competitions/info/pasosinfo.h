// Small steps that the competition information screens share: the competitions of a kind, a
// competition's or group's name and the texts cut to what one of their lines holds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/pasoscomunes.h"

class CCompeticion;

// The ids of the game's competitions of that kind (0xFFFF: any area, region or country; a league or
// not, a knock-out or not), in the list's order; none without a list.
std::vector<int32_t> CompeticionesPorTipo(uint16_t area, uint16_t region, uint16_t pais, uint8_t liga,
                                          uint8_t eliminatoria);

// A text read up to its end or `tam` bytes, whichever comes first, and cut to 255 characters.
std::string TextoCortado(const char* texto, size_t tam);

// The first of the information rows' faces, from the widest (helcb11, helncb10, helncr10, euro8), in
// which the text (none: empty) fits the width; Micro8 where none does. The condensed regular face comes
// before the small one: a name a little too long for the condensed bold stays at the rows' height.
const char* FuenteQueCabeInfo(const char* texto, int ancho);
// The same for a list that shows its texts in one face: the first in which every one of them fits,
// and each text as it fits there (shortened with dots where not even Micro8 takes it whole).
STextosEnUnaFuente TextosQueCabenInfo(const std::vector<const char*>& textos, int ancho);
// The same for names that must stay legible: no face below helncr10, a name too long for it
// shortened with dots.
STextosEnUnaFuente TextosLegiblesInfo(const std::vector<const char*>& textos, int ancho);

// The competition's name when it is played as one group, else the name of its group `grupo`; read
// into 500 bytes and cut as TextoCortado does.
std::string NombreCompeticionOGrupo(CCompeticion& c, int grupo);
