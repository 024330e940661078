// A name in a row of the award pages: a manager's, a player's or a club's, in a box the page cannot
// widen.
#pragma once

class CGFXDrawContext;
struct CRectangulo;

// Draws `texto` in `rc` in the row's face where it fits, else in the narrower faces, else shortened
// with dots, so that no letter is cut by the box; the context keeps the row's face (helcb11) after.
void DibujarNombrePremio(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto);
