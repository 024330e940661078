// The check of the database archives a game is loaded from: each one present and whole (its header,
// its entry table and every record inside the file, at least one entry) before the load, and every
// record read by its table after it. A game never starts on part of a database.
#pragma once

enum EEstadoBaseDatos {
    kBaseDatosBien,     // every archive whole
    kBaseDatosFalta,    // an archive is missing
    kBaseDatosDanada,   // an archive is short or damaged
    kBaseDatosIlegible, // an archive's name is taken by something that cannot be read (a folder,
                        // a file without read permission): no archive to delete and make again
};

struct SEstadoBaseDatos {
    EEstadoBaseDatos eEstado = kBaseDatosBien;
    const char* pszArchivo = nullptr;  // the archive at fault (program path); null when all is well

    bool Bien() const { return eEstado == kBaseDatosBien; }
};

// Before the load: the first archive, in the order of the load (stadiums, coaches, players, teams),
// that is missing, or whose header, entry table or records run past its end, or that holds no entry.
SEstadoBaseDatos ComprobarArchivosBaseDatos();

// After the load: the first archive whose table refused a record. `estadiosLeidos` and
// `entrenadoresLeidos` are the results of the stadium and coach loads.
SEstadoBaseDatos ComprobarCargaBaseDatos(bool estadiosLeidos, bool entrenadoresLeidos);
