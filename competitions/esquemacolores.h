// Colour scheme of a competition's screens: 14 colour words 0x00BBGGRR, copied as a block.
#pragma once
#include <cstdint>

struct CEsquemaColores {
    static constexpr int kNumColores = 14;
    uint32_t m_anColor[kNumColores] = {};

    // Takes the colours of a table and answers the scheme.
    CEsquemaColores& Asignar(const uint32_t (&colores)[kNumColores])
    {
        for (int i = 0; i < kNumColores; ++i)
            m_anColor[i] = colores[i];
        return *this;
    }
};

// The schemes the framework fixes.
namespace EsquemasColores {
// The root's default: light grey, dark grey, black and white.
const CEsquemaColores& PorDefecto();
// The scheme shared by the national cups of Spain, Italy, Germany, Portugal, Scotland, the
// Netherlands and Belgium.
const CEsquemaColores& Copa();
// The League Cup's own scheme, in tones of red.
const CEsquemaColores& CopaLigaInglesa();
// Silver, black and white: the Charity Shield, the Spanish and German super cups, the French cup
// and the summer tournaments.
const CEsquemaColores& Plata();
// Light blues on dark blue: the German, French and small countries' leagues.
const CEsquemaColores& Ligas();
// Light greens on dark green: the champions', UEFA, Intertoto and South American cups.
const CEsquemaColores& Continentales();
}  // namespace EsquemasColores
