// The command line of the game's program and of the walks' builds of it (klb_penalti, klb_tanda,
// klb_derrotas, klb_temporadas), which take the same arguments: --help or -h anywhere prints the
// build's own usage and ends it, and an option the game does not take is refused with the usage,
// before anything is read or written. A walk build's installer names the build and says what it
// changes.
#pragma once
#include <string>

struct SProgramaJuego {
    const char* nombre;       // the program's file name
    const char* descripcion;  // what it is, one sentence
};

// The build's name and description: the game's own unless a walk build's installer set its own.
SProgramaJuego& ProgramaJuego();

// The usage text, ending with a line end.
std::string UsoProgramaJuego();

// What RevisarLineaProgramaJuego answers.
constexpr int kSeguirProgramaJuego = -1;
constexpr int kSalidaAyudaProgramaJuego = 0;
constexpr int kSalidaMalaLineaProgramaJuego = 2;

// Looks over argv[1..argc-1]: kSeguirProgramaJuego when the game may start; kSalidaAyudaProgramaJuego
// after the usage was printed on standard output; kSalidaMalaLineaProgramaJuego after an option the
// game does not take was refused on standard error with the usage. The game takes no option but
// "--server SETTINGS [--certificado]" (the online server, which checks its own arguments) and the
// check it runs of itself for the 3D match ("--comprobar-3d"); its other arguments are words ("0",
// the launcher's path).
int RevisarLineaProgramaJuego(int argc, char** argv);
