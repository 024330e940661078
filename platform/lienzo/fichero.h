// CNXFile: the engine's file services; here the existence test of a file, and the hook through
// which the engine's readers say a data file that is there and does not read.
#pragma once
#include <string>

#include "platform/win/ficherodatos.h"

class CNXFile {
public:
    // True when the path of the program (Windows form, through the path
    // resolver) names an existing regular file; false for a folder, a missing
    // file or a refused path.
    static bool ExisteFichero(const char* ruta);
};

// A data file that is there and does not read (a 3D asset, a picture, a palette), as the engine's
// readers find it: the game installs the hook that names it to the user with the reason; with none,
// nothing is said. The hook may be called from any thread.
using FAvisoFicheroIlegible = void (*)(const char* ruta, EMotivoIlegible motivo);
void InstalarAvisoFicheroIlegible(FAvisoFicheroIlegible aviso);

// A reader's failure on `ruta`: when something is there under its name (a file, or a folder, a
// pipe or a device in its place), the installed hook is called with it and what stands there
// (MotivoSegunRuta). Always false, for the reader to answer.
bool FicheroIlegible(const char* ruta);
// The same for a reader that resolved the path already (`real`, a path on disk): a missing file
// costs no second resolution.
bool FicheroIlegibleEn(const char* ruta, const std::string& real);
// The same with the reason the reader found (the opener's, or kDanado for contents it refused);
// nothing is said for kNinguno or kFalta.
bool FicheroIlegiblePor(const char* ruta, EMotivoIlegible motivo);
