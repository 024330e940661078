// Picture paths of the competitions whose pictures the framework fixes. An empty path keeps the
// root's answer ("" or, for the champion background, "graficos\campeon\generico.bmp").
#pragma once
#include <cstdint>

struct CImagenesCompeticion {
    const char* m_szTrofeoMedia;       // "Graficos\copas\med\..."
    const char* m_szTrofeoMini;        // "Graficos\copas\mini\..."
    const char* m_szTrofeoGrande;      // "Graficos\copas\big\..."
    const char* m_szSorteo;            // "Graficos\comps\sorteo\..."
    const char* m_szCalendarioMini;    // "Graficos\copas\calendario\mini\..."
    const char* m_szCalendarioGrande;  // "Graficos\copas\calendario\big\..."
    const char* m_szResultados;        // "Graficos\copas\resultado_competiciones\..."
    const char* m_szCampeon;           // "graficos\campeon\..."
};

// The pictures of a competition id; null for an id without an entry (the root's answers).
const CImagenesCompeticion* ImagenesCompeticion(int32_t id);

// Champion backgrounds of the Argentine first division, chosen by its end-of-season test.
namespace ImagenesArgentina {
constexpr const char* kCampeonApertura = "graficos\\campeon\\apertura_es_fon.jpg";
constexpr const char* kCampeonClausura = "graficos\\campeon\\clausura_es_fon.jpg";
}  // namespace ImagenesArgentina
