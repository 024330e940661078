// The sample world's plain stand-ins for the pictures of the competition widgets: standings row frames
// and trend icons, the results panel's bars, the strips' bars and arrows, the cup round caption bar, the
// round list's bracket pieces and the cup pages' first background.
#pragma once
#include <string>

#include "tools/makeworld/imagenmundo.h"

// Writes every picture into the game folder; false when one could not be written.
bool EscribirGraficosCompeticionesMundo();
// Number of pictures the call writes.
int NumGraficosCompeticionesMundo();

// The competition a cup picture's file name stands for ("r_copa_italia" and "copa_italia big" both
// "copaitalia", as CompeticionDeFicheroMundo gives it): the trophy of all its pictures is chosen by it.
std::string CompeticionDeFicheroComp(std::string nombre);
// A cup's emblem over its round pages (60 x 60) and the winner's trophy of its final page (101 x 151).
CImagenMundo EmblemaCopaComp(const std::string& competicion);
CImagenMundo VitrinaCopaComp(const std::string& competicion);
// A competition's small trophy (20 x 40) on its light plate (the plate alone, for the pictures'
// checks), and its medium one (74 x 104) with its mask.
CImagenMundo TrofeoMiniComp(const std::string& competicion);
CImagenMundo PlacaTrofeoMiniComp();
CImagenMundo TrofeoMedioComp(const std::string& competicion, CImagenMundo& mascara);
