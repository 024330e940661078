// What the game says of a damaged data file it reads: one place that every
// reader calls, so that a damaged file is always named with what the game does
// without it. The program installs a hook that adds a message window; with
// none, the line goes to standard error alone (the server, the tools).
#pragma once
#include <string>

#include "platform/win/ficherodatos.h"

// What the game does when a file is damaged.
enum EConsecuenciaDanado {
    kDanadoSinContenido,  // it goes on without what the file holds
    kDanadoNoEmpieza,     // no game starts on it
};

// Whether something under the path cannot be read as a file: a folder in the file's place, or a
// file without read permission. A missing path is none.
bool RutaQueNoSeLee(const char* ruta);
// Whether the path names a regular file that this process may not open for reading (its
// permission bits, for the process's effective user). A missing path, or a folder, is none.
bool FicheroSinPermisoDeLectura(const char* ruta);

// The text of the message in the chosen language: the file as the user sees
// it (a path relative to the game folder, with slashes), why it does not read and what the game
// does. Going on without it, the reason is what stands at the path (MotivoFicheroDanado).
std::string TextoFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia);
// The same for a reader that knows why (a palette cut short): a folder in the file's place, a file
// that may not be read (left as it is), a pipe or a device in its place, a file of 0 bytes, one cut
// short, or damaged for any other reason; the game goes on without it.
std::string TextoFicheroIlegible(const char* ruta, EMotivoIlegible motivo);
// What stands at the path, as a reason for a file that was refused: MotivoSegunRuta, kDanado for a
// file that opens (or for a path with nothing there any more).
EMotivoIlegible MotivoFicheroDanado(const char* ruta);

// Says that a file is damaged: a line "klb: <text>" on standard error, then
// the installed hook with the text (once per file and program run, so that a
// file read at every game start is said once).
void AvisarFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia);

// The same line on standard error alone, for a caller that shows the text on screen itself
// (the help window in place of its page); once per file and program run as well.
void AvisarFicheroDanadoEnTerminal(const char* ruta, EConsecuenciaDanado consecuencia);
// Says a file that does not read with the reason its reader found (TextoFicheroIlegible), as
// AvisarFicheroDanado does; with `ventana` false on standard error alone. The engine's readers
// reach it through their hook (platform/lienzo/fichero.h).
void AvisarFicheroIlegible(const char* ruta, EMotivoIlegible motivo, bool ventana = true);

// Suffix of a damaged file kept beside its place ("manager.ini.danado").
constexpr char kSufijoDanado[] = ".danado";
// Suffix of a file that could not be read, kept beside its place when the game writes the file
// anew ("manager.ini.ilegible").
constexpr char kSufijoIlegible[] = ".ilegible";
// Moves a damaged file aside, under its name with `sufijo` (then "2",
// "3", ... when that name is taken), so that nothing of it is lost and the
// game can write the file anew. The new name in the program's form, or ""
// when the file is no regular file or could not be moved.
std::string ApartarFicheroDanado(const char* ruta, const char* sufijo = kSufijoDanado);
// Before the game writes anew a settings file that it could not read: the file there is moved
// aside (kSufijoIlegible) and said on standard error with its new name, or said as not written
// when it cannot be moved. True when the file may be written (nothing of the user's is lost by it).
bool ApartarIlegibleAntesDeGrabar(const char* ruta);

// For a file of the user's own that the game writes again later (the login, the modem book, a
// tactic slot): moves a damaged one aside as ApartarFicheroDanado does, so that the next save loses
// nothing of it, and says so through the same point as AvisarFicheroDanado, with its new name. A
// file that cannot be moved is said as damaged; the answer is the new name, or "".
std::string ApartarYAvisarFicheroDanado(const char* ruta);

// For a file of the user's own that the game may not read (no read permission): said as such, once,
// through the same point as AvisarFicheroDanado; the file is left where it is, untouched.
void AvisarFicheroSinPermiso(const char* ruta);
// Before the game writes anew such a file of the user's own (a tactic slot saved into): the one there
// is moved aside (kSufijoIlegible) and said with both names through the same point. True when the
// path may be written (nothing there, or moved aside); false, said as not written, when it cannot
// be moved.
bool ApartarSinPermisoAntesDeGrabar(const char* ruta);

// Why a file the game writes did not go out, from the system's error number of the step that
// failed (CNXWriteBinaryFile::ErrorSistema, ErrorUltimaEscritura), as a sentence of its own that
// starts with a space, to follow the message that says the file was not written: its folder (as the
// user sees it, the game folder for a file of its own) may not be written to, is missing or on a
// disk that is only read; the disk is full; a folder has the file's name. "" for any other reason.
std::string TextoMotivoNoGrabado(const char* ruta, int error);

// That the file was not written, naming it as the user sees it, and why (TextoMotivoNoGrabado).
std::string TextoNoGrabado(const char* ruta, int error);

// The hook that shows the text to the user (null: none).
using FAvisoFicheroDanado = void (*)(const char* ruta, const std::string& texto);
void InstalarAvisoFicheroDanado(FAvisoFicheroDanado aviso);

// Forgets which files were said (a test, or a new run of the same process).
void OlvidarFicherosDanados();
