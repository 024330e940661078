// A name in a row of the award pages: a manager's, a player's or a club's, in a box the page cannot
// widen; and the title of a month's page.
#pragma once
#include <string>

class CGFXDrawContext;
struct CRectangulo;

// Draws `texto` in `rc` in the row's face where it fits, else in the narrower faces, else shortened
// with dots, so that no letter is cut by the box; the context keeps the row's face (helcb11) after.
void DibujarNombrePremio(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto);

// A month's page title: the key's template with the month's name in capitals put in, joined to the
// words before it as the language joins them ("DU MOIS D'AVRIL", "DEL MES D'OCTUBRE").
std::string TituloMesPremio(const char* plantilla, int mes, int ano);
