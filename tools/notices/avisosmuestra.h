// The fictional notice templates of the sample world: one template with a
// Spanish text (and sometimes a second variant) for every notice type that
// the club model sends, with the queue, category, priority, kind and level
// that file it, written in the template file's format; and the same templates
// with the texts of each other language, in a file of that language's own.
#pragma once
#include <cstdint>
#include <string>

class CPlantillasAvisos;

// Fills the table (emptied first) with the sample templates, sorted by type.
void CrearPlantillasMuestra(CPlantillasAvisos& tabla);
// Fills the table (emptied first) with the sample templates that a language
// (texts/tablas.h's codes) gives texts of its own, in that language, the
// filing bytes and answers those of the Spanish ones. False, table empty, with
// the fault in `error`, when a template's translation leaves out one of its
// variants or does not keep the Spanish text's placeholders in their order.
bool CrearPlantillasMuestraIdioma(CPlantillasAvisos& tabla, int32_t idioma, std::string* error = nullptr);
// Writes "dbdat\aviso022.022" (the Spanish texts) and each language's file
// beside it (CPlantillasAvisos::ArchivoIdioma) under the game folder (the
// folder and dbdat are created when missing). False, with the fault in
// `error`, when a file cannot be written or a language's texts are faulty.
bool GrabarPlantillasMuestra(const char* carpetaJuego, std::string* error = nullptr);
