// Texts of the text tables that the competition framework answers or formats.
#pragma once

namespace TextosComp {
const char* ErrorExtr5();      // squad limit of five non-EU players
const char* ErrorExtr6();      // squad limit of six non-EU players
const char* ErrorExtrAli3();   // line-up limit of three
const char* ErrorExtrAli4();   // line-up limit of four
const char* IntervaloArtLa();  // the interval word's article
const char* CompNoIniciada();  // "... '%s' ..." naming a competition that did not start

// The text of level `nivel` from a competition's table of text slots (null outside the table).
template <int N>
const char* TextoDeNivel(const char* const* const (&tabla)[N], int nivel)
{
    return nivel >= 0 && nivel < N ? *tabla[nivel] : nullptr;
}

// The levels of the continental cups: champion, final, semi-finals, quarter-finals, the group
// stage, the first round, the preliminary round; a cup without a preliminary round gives
// `niveles` 6 (null from `niveles` on).
const char* TextoNivelContinental(int nivel, int niveles = 7);
}  // namespace TextosComp
