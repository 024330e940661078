// KSV_FileManager: the engine's data packs, as far as the program asks for them.
//
// The engine reads pictures and models straight from the folders of the game
// folder and keeps no pack directory of its own; a part of the program that
// does cache the contents of a data folder (the simulator's resources) names a
// release operation here, and FreePakDir calls it, so that files just written
// into that folder are read from disk afterwards.
#pragma once

class KSV_FileManager {
public:
    using FLiberar = void (*)(const char* carpeta);

    // Forgets whatever is cached of the data folder `carpeta` ("simuldat").
    static void FreePakDir(const char* carpeta);
    // The release operation that FreePakDir calls (null: none).
    static void SetLiberar(FLiberar liberar);
    static FLiberar GetLiberar();
};
