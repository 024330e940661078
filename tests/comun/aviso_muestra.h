// A notice's text as the sample world's templates write it in a language.
#pragma once
#include <cstdint>
#include <string>

#include "core/aviso.h"
#include "core/plantillasavisos.h"
#include "texts/tablas.h"
#include "tools/notices/avisosmuestra.h"

// The game put in language `idioma` (texts and code; a CIdiomaRestaurado gives it back) and the text
// of `aviso` from that language's sample templates, the Spanish ones for Spanish; empty where the
// language has none.
inline std::string TextoAvisoMuestra(int32_t idioma, const CNXAviso& aviso)
{
    textos::principal::AplicarIdiomaJuego(idioma);
    textos::principal::g_nIdioma = idioma;
    CPlantillasAvisos tabla;
    if (idioma == textos::kIdiomaEspanol)
        CrearPlantillasMuestra(tabla);
    else if (!CrearPlantillasMuestraIdioma(tabla, idioma))
        return {};
    char texto[512];
    return tabla.GetTexto(texto, sizeof texto, aviso);
}
