// The game as a whole in an online game: the whole-game body that a client loads over a freshly
// reset game, and the list of the human managers (full or reduced records) that a client applies to
// its own list, re-linking the managed clubs and forcing the settings of online play.
#pragma once
#include "online/data/base.h"

class CVTDAPartida : public CVTDAClase<CVTDAPartida, CVTDASinClave> {
public:
    // Read, the game is reset from the database whatever the body holds; false for a version below
    // 79 or a body that does not read whole. The manager list ends empty.
    KLB_CLASE_VTDA(CVTDAPartida, 5);
    // The read without the reset, over a game the caller has just made ready as the reset does
    // (the fuzz target keeps one such game and puts it back between bodies).
    bool LeerSobreJuegoNuevo(CNXInputStream& f);
};

class CVTDAListaPlayer : public CVTDAClase<CVTDAListaPlayer, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAListaPlayer, 2);
};

// The same list with each manager's record in its reduced form.
class CVTDABasicListaPlayer : public CVTDAClase<CVTDABasicListaPlayer, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDABasicListaPlayer, 2);
};

// The settings every manager of an online game plays with, each set for every manager in turn (the
// options object's current manager comes back as it was).
void ForzarOpcionesManagersOnline();
