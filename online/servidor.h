// The program's server mode: a headless online game server read from a settings file, run until
// SIGTERM or SIGINT.
#pragma once
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "online/data/base.h"
#include "online/opcionesservidor.h"

class CCanalMensajes;
class CPartidaOnline;
class CVTDADB;

struct SAjustesServidor {
    std::string m_sEscucha = "127.0.0.1";  // listen address
    uint32_t m_nPuerto = 0;
    uint8_t m_aGuid[16] = {};               // the game's identifier as the directory lists it
    bool m_bGuid = false;
    std::string m_sHostDirectorio;          // empty: no directory link (every user is then refused)
    uint32_t m_nPuertoDirectorio = 0;
    std::string m_sMundo;                   // the game folder with the world; empty: the current one
    std::string m_sVolcado;                 // where SIGUSR1 writes the records; empty: no records
    // Where the server keeps its TLS key and certificate (made at its first start) and its pin of the
    // directory's certificate: "tls", else the settings file's folder.
    std::string m_sCarpetaTLS;
    // The hosted game's file ("guardado"; else the settings file's name with ".partida" for its
    // extension): read at the start, written when the users' clubs change, after each day played and
    // at the stop.
    std::string m_sGuardado;
    COpcionesServidor m_Opciones;
};

// Reads "key=value" lines: escucha, puerto, guid, nombre, directorio (host:port), mundo,
// maxjugadores, maxjugadorescliente, tiempopreparacion, tiempojuego (seconds; 0 the defaults), duracion
// (the seasons the game lasts; 0 no end), campeones (0 or 1: the champions are sent), premios (0 or
// 1: the month's award pages are sent as well as the year's), volcado, tls,
// guardado. Lines
// starting with '#' or ';' are comments. False, with a reason, for an unreadable file (what stands in
// its place, or one longer than kMaxBytesAjustesServidor), an unknown key or a bad value.
constexpr uint64_t kMaxBytesAjustesServidor = 1u << 20;
bool LeerAjustesServidor(const char* ruta, SAjustesServidor& ajustes, std::string& error);

// The body of one record as its writer gives it to link `destino` over `canal` (what the server
// sends that link); false when the class is unknown or the writer fails.
bool CuerpoRegistroServidor(CCanalMensajes& canal, CVTDADB* bd, FabricaVTDA clase, uint32_t clave, uint32_t destino,
                            std::vector<uint8_t>& bytes);

// The records each user of the game would be sent, written into a new folder `carpeta`/volcado<n>
// (made under a temporary name, then renamed): for each user's link "<link id>.<class>.<key>" with
// the whole game, the manager list, every competition and, for every human team, the whole team, its
// sections and each of its players (squad and second list). False when a file could not be written
// (the folder is then not renamed).
bool VolcarRegistrosServidor(CPartidaOnline& partida, const std::string& carpeta, uint32_t n);

// Runs the server until `parar` is set, or until its game is over (the options' seasons played) and
// the dismissed users' links have gone (a minute at most): loads the world, listens, pumps the
// session and prints the session's log lines. The exit status: 0 after a stop or the game's end, 1
// when it could not start.
int EjecutarServidor(const SAjustesServidor& ajustes, volatile std::sig_atomic_t& parar);

// "--server <settings> --certificado": the server's TLS key made in its folder when missing and its
// certificate's SHA-256 written alone on standard output, for the directory's `anfitrion=` line.
// "--server <settings>": the whole mode, signals included (SIGUSR1 writes the records when the
// settings name a folder for them).
int MainServidor(int argc, char** argv);
