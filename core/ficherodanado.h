// What the game says of a damaged data file it reads: one place that every
// reader calls, so that a damaged file is always named with what the game does
// without it. The program installs a hook that adds a message window; with
// none, the line goes to standard error alone (the server, the tools).
#pragma once
#include <string>

// What the game does when a file is damaged.
enum EConsecuenciaDanado {
    kDanadoSinContenido,  // it goes on without what the file holds
    kDanadoNoEmpieza,     // no game starts on it
};

// The text of the message in the chosen language: the file as the user sees
// it (a path relative to the game folder, with slashes) and what the game does.
std::string TextoFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia);

// Says that a file is damaged: a line "klb: <text>" on standard error, then
// the installed hook with the text (once per file and program run, so that a
// file read at every game start is said once).
void AvisarFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia);

// The same line on standard error alone, for a caller that shows the text on screen itself
// (the help window in place of its page); once per file and program run as well.
void AvisarFicheroDanadoEnTerminal(const char* ruta, EConsecuenciaDanado consecuencia);

// The hook that shows the text to the user (null: none).
using FAvisoFicheroDanado = void (*)(const char* ruta, const std::string& texto);
void InstalarAvisoFicheroDanado(FAvisoFicheroDanado aviso);

// Forgets which files were said (a test, or a new run of the same process).
void OlvidarFicherosDanados();
