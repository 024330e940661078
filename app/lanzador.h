// The launcher hand-over: the program-wide launcher state, the two named events the launcher shares
// with the program, and the start of the launcher again with the exit code.
//
// The launcher starts the program with its own path as the last argument and
// creates the events "KLB5_Loader_Event1" and "KLB5_Loader_Event2". The
// program signals the first once it runs; at the end, for an exit code of 2 or
// more, it starts the launcher again with the command line "%s KLB5%X" and
// waits until the launcher signals the first event, and it signals the second
// as its very last step. Started without a launcher, none of the events exists
// and nothing of this happens.
#pragma once
#include <cstdint>

#include "club/lineacomandos.h"

// The events and the process start, as the platform offers them; a test
// installs a recorder in their place.
class CSistemaLanzador {
public:
    static constexpr int kEvento1 = 0;
    static constexpr int kEvento2 = 1;

    virtual ~CSistemaLanzador() = default;
    // Opens an existing event by name; false when there is none.
    virtual bool AbrirEvento(int evento, const char* nombre) = 0;
    virtual bool EventoAbierto(int evento) const = 0;
    virtual void SenalarEvento(int evento) = 0;
    virtual void ReiniciarEvento(int evento) = 0;
    virtual void CerrarEvento(int evento) = 0;
    // Waits without limit until the event is signalled.
    virtual void EsperarEvento(int evento) = 0;
    // Starts the command line as a new process; `programa` and `argumento`
    // are its two parts (the launcher path and "KLB5" with the code). False
    // when it cannot be started.
    virtual bool IniciarProceso(const char* lineaComandos, const char* programa, const char* argumento) = 0;
    // Closes the handles of the started process.
    virtual void CerrarProceso() = 0;
};

// The platform's events and processes (named semaphores, posix_spawn).
CSistemaLanzador& SistemaLanzador();
// Installs another (null: the platform's); answers the previous one.
CSistemaLanzador* InstalarSistemaLanzador(CSistemaLanzador* sistema);

// The program-wide launcher state.
struct CEstadoLanzador {
    static constexpr int kTamRuta = 260;

    CLineaComandos m_Linea;              // the arguments of the command line
    char m_szRutaLanzador[kTamRuta] = {};  // the last argument; empty when there is none
    uint32_t m_nCodigoSalida = 0;        // set by the main routine
    char m_cUnidad = 'C';                // drive letter of the update files ('A' is drive 1)
};
CEstadoLanzador& EstadoLanzador();

// The events' names.
constexpr const char* kEventoLanzador1 = "KLB5_Loader_Event1";
constexpr const char* kEventoLanzador2 = "KLB5_Loader_Event2";

// "%s KLB5%X": the launcher path, a blank, "KLB5" and the code in upper-case
// hexadecimal, into a buffer of `tam` bytes (cut to fit); gives the buffer.
char* ComponerLineaLanzador(char* buffer, int tam, const char* ruta, uint32_t codigo);

// The main routine's first steps: keeps the last argument as the launcher
// path (at most 259 characters), opens both events and signals the first
// when it opened.
void AbrirLanzador();
// The shut-down's hand-over: only when the first event is open. With an exit
// code below 2 (a signed comparison) the event is closed; with 2 or more the
// launcher is started with "%s KLB5%X", the first event reset before, and when
// it started, the program waits until the launcher signals the first event,
// resets it and closes the process handles. When the launcher cannot be
// started the program goes on without waiting.
void EntregarAlLanzador();
// The very last step: the second event, when open, is signalled for an exit
// code of 2 or more, otherwise closed.
void CerrarLanzador();
