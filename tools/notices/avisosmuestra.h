// The fictional notice templates of the sample world: one template with a
// Spanish text (and sometimes a second variant) for every notice type that
// the club model sends, with the queue, category, priority, kind and level
// that file it, written in the template file's format.
#pragma once

class CPlantillasAvisos;

// Fills the table (emptied first) with the sample templates, sorted by type.
void CrearPlantillasMuestra(CPlantillasAvisos& tabla);
// Writes "dbdat\aviso022.022" under the game folder (the folder and dbdat are
// created when missing). False when the file cannot be written.
bool GrabarPlantillasMuestra(const char* carpetaJuego);
