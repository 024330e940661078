// CNXFile: the engine's file services; here the existence test of a file.
#pragma once

class CNXFile {
public:
    // True when the path of the program (Windows form, through the path
    // resolver) names an existing regular file; false for a folder, a missing
    // file or a refused path.
    static bool ExisteFichero(const char* ruta);
};
