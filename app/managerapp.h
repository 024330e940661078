// CManagerApp: the game's application object: it prepares the display and the command line,
// installs the operations the lower parts of the game call upward, and makes the main window.
#pragma once
#include "platform/lienzo/gfx/ventanaprincipal.h"

class CManagerApp : public CRORIriApp {
public:
    // The engine's colour-depth codes asked for on a processor of family 6 or
    // more, and on an older one (and for the team editor).
    static constexpr int kProfundidadNormal = 33;
    static constexpr int kProfundidadEditor = 34;

    // Clears the exit code, splits the command line into its arguments, asks
    // for an 800 by 600 display with the depth code of the processor family,
    // sets the engine's language from the start-up one and installs the upward operations.
    // Answers 1.
    int InitApp() override;
    // A new CGFXKlbMainWnd with no server address, providers and port 0, no
    // match configuration and no sound manager.
    CGFXMainWindow* CreateMainWindow() override;
    // The launcher's second event: signalled for an exit code of 2 or more,
    // otherwise closed. Answers 0.
    int ExitApp() override;
};

// Installs the operations that the lower parts of the game call upward: the
// competitions' answers to the database and to the team steps, the club
// model's steps, and the navigation loop of a human-managed club. Done once
// at start-up (tests call it for themselves).
void InstalarEnlacesAplicacion();

// A message of the club model to the human manager (installed as the club model's message): shown
// between screens, it has a background of the game's screens behind it while it is up.
void MensajeClub(const char* texto);
