// The settings files manager.ini, ruv.ini and sound.ini: their line names,
// the settings they keep, and their reading and writing.
//
// Each file is a list of lines "name: value". Most names are texts of the
// language in force when the file is written; reading takes a line's name in
// any of the seven languages, so a file written under one language reads
// whole under another. Reading leaves every setting whose line is missing,
// unreadable or out of range as it was; writing replaces the whole file.
#pragma once
#include <cstdint>
#include <string>

#include "core/ficherodanado.h"  // ApartarFicheroDanado, kSufijoDanado

class COpciones;

// Line names of the three files, each file's names in the order in which its
// lines are written and matched.
struct CClavesIni {
    static constexpr int kNumManager = 7;
    static constexpr int kNumRuv = 4;
    static constexpr int kNumSonido = 8;

    // manager.ini: transitions, full screen, window position (texts), then the
    // fixed "NETMANAGER", "NETSIM", "IPSERVER", "NPORTSERVER".
    const char* manager[kNumManager];
    // ruv.ini: notice level, spoken messages, speech volume, animated staff.
    const char* ruv[kNumRuv];
    // sound.ini: master switch, master volume, music, music volume, sound
    // quality, effects volume, MIDI device, sound device.
    const char* sonido[kNumSonido];

    // The names of the language chosen at start-up (the INI_ texts); the
    // Spanish name where the language has no text for one.
    static CClavesIni DelIdioma();
};

// What manager.ini keeps: the engine's display flags and the main window's
// position, network providers and online server.
struct CAjustesManager {
    bool bTransiciones = false;         // the engine's screen transitions
    bool bPantallaCompleta = true;      // start in full screen (written from the current state)
    uint32_t nPosX = 0;                 // window position in pixels, each below 2000
    uint32_t nPosY = 0;
    uint32_t nRedManager = 0;           // provider of the online connection: 0 "DPLAY", 1 "SOCKETS"
    uint32_t nRedSimulador = 0;         // provider of networked matches: 0 "DPLAY", 1 "SOCKETS"
    // The online directory's address, at most 63 characters, and port: by default the stand-in
    // directory on this machine (tools/servidor_local.sh). The game's one default for them.
    char szServidor[64] = "127.0.0.1";
    uint16_t nPuertoServidor = 3600;

    bool operator==(const CAjustesManager&) const = default;
};

// What ruv.ini keeps: the staff notices and their speech.
struct CAjustesRuv {
    uint32_t nNivelAvisos = 4;          // notice level 0..4
    bool bMensajesHablados = false;     // option 15, spoken staff messages
    uint32_t nVolumenMensajes = 50;     // speech volume 0..100
    bool bEmpleadosAnimados = true;     // option 16, animated staff

    bool operator==(const CAjustesRuv&) const = default;

    // The options' values: notice level, options 15 and 16, speech volume.
    static CAjustesRuv DeOpciones(const COpciones& opciones);
    // Stores the settings back into the options.
    void AplicarA(COpciones& opciones) const;
};

// What sound.ini keeps: the settings of the sound device manager.
struct CAjustesSonido {
    bool bSonidoActivo = true;          // master sound switch
    uint32_t nVolumenGlobal = 100;      // the sound library's global volume 0..100
    bool bMusica = true;                // music switch
    uint32_t nVolumenMusica = 100;      // 0..100
    uint32_t nCalidad = 3;              // sound quality 1..3 (written as 0..2)
    uint32_t nVolumenSonido = 60;       // effects volume 0..100
    uint32_t nDispositivoMidi = 0;      // MIDI device index, below the number of MIDI devices
    uint32_t nDispositivoSonido = 0;    // sound device index, below the number of sound devices
    bool bDispositivosCambiados = false;  // a device index read differs from the one held

    bool operator==(const CAjustesSonido&) const = default;
};

// Physical memory at or below which a missing ruv.ini switches animated staff off.
constexpr uint64_t kMemoriaPequena = 32ull * 1024 * 1024;

// Longest line that is read; the rest of a longer line is dropped.
constexpr int kLongitudLineaIni = 255;

// Reads manager.ini ("manager.ini" in the game folder unless a path is given).
// A missing file gives full screen on and transitions off and leaves the rest.
// True when the file was read. A file that is no settings file (control
// characters, or no "name: value" line) is not read: false, as if missing.
// `entero`, when given, says whether the file read is whole as the game
// writes it: its last line ended, at least as many "name: value" lines as the
// file has names, and every value of a known name one that its setting takes.
// A file cut short, emptied or with damaged values is not.
bool LeerManagerIni(CAjustesManager& ajustes, const CClavesIni& claves, const char* ruta = "manager.ini",
                    bool* entero = nullptr);

// Reads ruv.ini. A missing file switches animated staff off when the machine
// has at most kMemoriaPequena bytes of physical memory, and leaves the rest.
bool LeerRuvIni(CAjustesRuv& ajustes, const CClavesIni& claves, uint64_t memoriaFisica,
                const char* ruta = "ruv.ini", bool* entero = nullptr);

// Reads sound.ini; the device indexes are checked against the numbers of
// devices (an index beyond them is passed over, and is no damage). A missing
// file gives quality 3, effects volume 60, music on and music volume 100.
bool LeerSonidoIni(CAjustesSonido& ajustes, const CClavesIni& claves, uint32_t numDispositivos,
                   uint32_t numDispositivosMidi, const char* ruta = "sound.ini", bool* entero = nullptr);


// Whether a file can be made in a folder (a program path, "" for the game folder): a probe file is
// created there and deleted again.
bool CarpetaEscribible(const char* carpeta);

// Write the files anew, lines in table order ending in "\r\n". The file is
// written under a temporary name and then renamed over the old one; false
// (and the old file kept) when it cannot be written. manager.ini keeps the
// online transport's own lines ("NETCHECK", "NETAUTH") of the old file.
bool GrabarManagerIni(const CAjustesManager& ajustes, const CClavesIni& claves, const char* ruta = "manager.ini");
bool GrabarRuvIni(const CAjustesRuv& ajustes, const CClavesIni& claves, const char* ruta = "ruv.ini");
// The music line says "ON" only when both music and the master switch are on.
bool GrabarSonidoIni(const CAjustesSonido& ajustes, const CClavesIni& claves, const char* ruta = "sound.ini");

// Takes back the global options that the general-options dialog wrote to "MainOpt.dat" (the 22 bytes
// of options 4 to 25), so that what the user chose there, the coach mode among them, outlives the
// program; with the coach mode on, the club's finances are the manager's again, as on acceptance.
// Only a file of exactly 22 bytes, each 0 or 1, is taken; any other leaves every option as it was
// and answers false.
bool LeerMainOpt(COpciones& opciones, const char* ruta = "MainOpt.dat");
