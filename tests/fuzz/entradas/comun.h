// Shared pieces of the fuzz entry points: the broken-promise check, the game
// folder with the small sample world that every target reads in, readers over
// exact copies of the input and the check that a record read from outside
// bytes keeps its reader's promises.
#pragma once
#include <cstddef>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/entrenador.h"
#include "core/flujomemoria.h"
#include "online/red/relojred.h"
#include "platform/lienzo/lectorbinario.h"

class CCompeticion;

namespace fuzzklb {

// Stops on a broken promise, naming the target's file and line. The fuzzers
// trap; the corpus replay installs a handler that throws instead, so that it
// can name the input and go on with the next one.
#define FUZZ_EXIGIR(condicion) ::fuzzklb::Comprobar((condicion), __FILE__, __LINE__)
void Comprobar(bool condicion, const char* fichero, int linea);
using FnFallo = void (*)(const char* mensaje);
void InstalarManejadorFallo(FnFallo fn);

// The game folder of this process: a temporary folder holding the small
// sample world, with a game context on this thread whose database is loaded
// and the club model installed. Built on first use; removed at exit.
void PrepararEntorno();
const std::string& CarpetaEntorno();
// Only the game folder (with its empty "fuzz" folder), for a reader that needs neither the world
// nor a game: PrepararEntorno adds them later should the process ask for them.
void PrepararCarpetaFuzz();

// A thread of the target's own that keeps a game context of its own for the life of the process:
// `preparar` runs once on it (with the context made) and `liberar` at the end, so that a reader
// that needs a game apart from the process's is set up once, not once per input. Each task runs
// on that thread; what it throws is thrown again in the caller.
//
// In a fuzz program whose target needs no game of the process's own (CederContextoProceso), the
// game is made on the calling thread instead, over a context made anew there as the thread's
// would be, and each task runs there: handing an input to another thread and back took two
// wake-ups an input, each a wait for a core on a loaded machine.
class CHiloJuegoFuzz {
public:
    CHiloJuegoFuzz(std::function<bool()> preparar, std::function<void()> liberar);
    ~CHiloJuegoFuzz();
    CHiloJuegoFuzz(const CHiloJuegoFuzz&) = delete;
    CHiloJuegoFuzz& operator=(const CHiloJuegoFuzz&) = delete;
    // Runs the task there and waits for it; false (the task not run) when the game could not be
    // prepared.
    bool Ejecutar(const std::function<void()>& tarea);

private:
    void Bucle();
    std::function<bool()> m_fnPreparar;
    std::function<void()> m_fnLiberar;
    std::mutex m_Cerrojo;
    std::condition_variable m_Aviso;
    const std::function<void()>* m_pTarea = nullptr;
    std::exception_ptr m_Fallo;
    bool m_bHecha = false, m_bFin = false, m_bPreparado = false, m_bListo = false;
    std::thread m_Hilo;
    bool m_bEnLlamante = false;  // the game is the calling thread's (CederContextoProceso)
};

// The process's own game context (PrepararEntorno's, on this thread) is let go for a target's
// CHiloJuegoFuzz to make its game in: called by a fuzz program's set-up when its target uses no
// other game of this thread's. The replay test, which runs every target in one process, never
// calls it.
void CederContextoProceso();

// Writes the bytes to a file below the game folder (a game path with
// backslashes), replacing it.
void EscribirFicheroJuego(const char* rutaJuego, const uint8_t* datos, size_t tamano);
void BorrarFicheroJuego(const char* rutaJuego);
// The bytes of a file below the game folder (empty when missing).
std::vector<uint8_t> LeerFicheroJuego(const char* rutaJuego);

// A reader over an exact-size heap copy of the bytes, so that a read past them
// shows up under the address sanitizer.
class CLectorExacto {
public:
    CLectorExacto(const uint8_t* datos, size_t tamano);
    CNXReadBinaryFile& Flujo() { return m_Flujo; }
    int32_t Tamano() const { return m_nTamano; }

private:
    std::unique_ptr<uint8_t[]> m_pBloque;
    int32_t m_nTamano = 0;
    CNXReadBinaryFile m_Flujo;
};

// The bytes a writer gives.
template <class F>
std::vector<uint8_t> Bytes(F escribir)
{
    CFlujoMemoria f;
    escribir(f);
    return f.Bytes();
}

// `leer(flujo)` over an exact copy of the bytes, checked to stop within them; answers its answer.
template <class FnLeer>
bool LeerDentro(const uint8_t* datos, size_t tamano, FnLeer leer)
{
    CLectorExacto lector(datos, tamano);
    const bool ok = leer(lector.Flujo());
    const int32_t posicion = lector.Flujo().GetPosition();
    FUZZ_EXIGIR(posicion >= 0 && posicion <= lector.Tamano());
    return ok;
}

// An online message's or link record's body (its LeerDatos) read from the bytes so.
template <class T>
bool LeerCuerpoExacto(T& objeto, const uint8_t* datos, size_t tamano)
{
    return LeerDentro(datos, tamano, [&](CNXReadBinaryFile& f) { return objeto.LeerDatos(f); });
}

// The point where input that arrives in two parts is cut: the first byte's share of the rest, which
// `datos` and `tamano` are left to hold (an empty input is cut at 0).
inline size_t CorteEnDosPartes(const uint8_t*& datos, size_t& tamano)
{
    if (tamano == 0)
        return 0;
    const size_t corte = (static_cast<size_t>(datos[0]) * (tamano - 1)) / 255;
    ++datos;
    --tamano;
    return corte > tamano ? tamano : corte;
}

// A coach record that frees its name (the coach table frees those of its
// own records).
struct CEntrenadorFuzz : CEntrenador {
    ~CEntrenadorFuzz() { delete[] m_pszNombre; }
};

// What a record reader promises on a false answer.
enum EPromesaFallo : unsigned {
    kNadaPrometido = 0,
    kFlujoAlInicio = 1,   // the stream is back where the record began
    kSinCambios = 2,      // the record is as it was (its written form unchanged)
    // Not a promise: a refused record is not written again (the game drops a record it refuses,
    // and a league's written form is its every fixture); else it is, whatever the read left.
    kRechazadoSinEscribir = 4,
};

// Reads a record of type T from the bytes into the record `dame(0)` answers and checks the
// reader's promises. On false: those of `promesa`. On true: the record written again is read back
// whole by `dame(1)`, so that whatever a damaged file let in can be saved and loaded again; and
// from then on the written form is stable, read by `dame(2)` (a reader may fill a value it finds
// missing once, drawn at random, but not change what it wrote itself). Answers the reader's
// answer. `dame` makes each record for the input, or gives one that the target keeps between
// inputs (a league made anew is thousands of matches): a reader that replaces every value it reads
// gives the same either way. `dame(1)` and `dame(2)` are asked for only after a read taken.
template <class T, class FnDame, class FnLeer, class FnEscribir>
bool ProbarRegistroEn(const uint8_t* datos, size_t tamano, FnDame dame, FnLeer leer, FnEscribir escribir,
                      unsigned promesa)
{
    T& registro = dame(0);
    // The written form before the read, only when it is to be compared (a large record costs).
    std::vector<uint8_t> antes;
    if (promesa & kSinCambios)
        antes = Bytes([&](CFlujoMemoria& f) { escribir(registro, f); });
    CLectorExacto lector(datos, tamano);
    const bool ok = leer(registro, lector.Flujo());
    const int32_t posicion = lector.Flujo().GetPosition();
    FUZZ_EXIGIR(posicion >= 0 && posicion <= lector.Tamano());
    if (!ok) {
        if (promesa & kFlujoAlInicio)
            FUZZ_EXIGIR(posicion == 0);
        if ((promesa & kSinCambios) || !(promesa & kRechazadoSinEscribir)) {
            const std::vector<uint8_t> despues = Bytes([&](CFlujoMemoria& f) { escribir(registro, f); });
            if (promesa & kSinCambios)
                FUZZ_EXIGIR(despues == antes);
        }
        return false;
    }
    const std::vector<uint8_t> despues = Bytes([&](CFlujoMemoria& f) { escribir(registro, f); });
    T& otro = dame(1);
    CLectorExacto relector(despues.data(), despues.size());
    FUZZ_EXIGIR(leer(otro, relector.Flujo()));
    FUZZ_EXIGIR(relector.Flujo().GetPosition() == relector.Tamano());
    const std::vector<uint8_t> otra = Bytes([&](CFlujoMemoria& f) { escribir(otro, f); });
    T& tercero = dame(2);
    CLectorExacto lector3(otra.data(), otra.size());
    FUZZ_EXIGIR(leer(tercero, lector3.Flujo()));
    FUZZ_EXIGIR(lector3.Flujo().GetPosition() == lector3.Tamano());
    FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { escribir(tercero, f); }) == otra);
    return true;
}

// The same over records that `crear` makes for this input alone.
template <class T, class FnCrear, class FnLeer, class FnEscribir>
bool ProbarRegistro(const uint8_t* datos, size_t tamano, FnCrear crear, FnLeer leer, FnEscribir escribir,
                    unsigned promesa)
{
    std::unique_ptr<T> hechos[3];
    return ProbarRegistroEn<T>(
        datos, tamano,
        [&](int k) -> T& {
            hechos[k] = crear();
            return *hechos[k];
        },
        leer, escribir, promesa);
}

// The first byte of an input chooses among `n` readers of a target (the rest
// is the record); answers the choice and moves past it.
int Elegir(const uint8_t*& datos, size_t& tamano, int n);

// The k-th competition of the factory's class `id` that the targets keep between inputs (the
// competition records' target takes 0 to 2 for its records and 5 for its update files, the update
// files' target 3 and 4, and 6 is the one an update file is tried in first while
// `CPrestamoPruebaFuzz` lends it, so that none meets what another left), made at its first use
// (null when the factory makes none): a league made anew is its every fixture and calendar (the
// lowest Spanish division some seven thousand matches), which cost each input more than most
// records' reads. Every reader replaces what it reads, so that a record read into a kept
// competition gives what it gives in a new one (the replay test holds them to it).
CCompeticion* CompeticionGuardadaFuzz(int32_t id, int k);

// While one lives (and `prestar`), an update file's record is tried first in the competition kept
// for the class (CompeticionGuardadaFuzz(id, 6)) rather than in a new one that the read makes and
// deletes (but for the first read of each class, which reaches a new one's destruction): the third
// division's constructor builds every group's calendar and match lists, a seventh of an update
// file's read.
class CPrestamoPruebaFuzz {
public:
    explicit CPrestamoPruebaFuzz(bool prestar = true);
    ~CPrestamoPruebaFuzz();
    CPrestamoPruebaFuzz(const CPrestamoPruebaFuzz&) = delete;
    CPrestamoPruebaFuzz& operator=(const CPrestamoPruebaFuzz&) = delete;

private:
    bool m_bAntes;
};

// Leaves the game of this thread's context with the `n` competitions whose saved records are the
// smallest, and of those only the ones of at most `maximoBytes`, read back through the list's own
// reader: a whole game's body is every league's fixtures (megabytes in the sample world), and a
// target whose seeds are such bodies makes every input that grows from them as slow. False when
// the list does not read back.
bool DejarCompeticionesMenores(int n, size_t maximoBytes = SIZE_MAX);

// A clock for the online code that only moves when a wait sleeps (or the target moves it), so that
// the servers' and the directory's long waits cost nothing.
struct SRelojQuieto {
    uint32_t m_nAhora = 1000;
    CRelojRed Reloj()
    {
        CRelojRed r;
        r.m_pContexto = this;
        r.m_pfnAhora = [](void* c) { return static_cast<SRelojQuieto*>(c)->m_nAhora; };
        r.m_pfnDormir = [](void* c, uint32_t ms) { static_cast<SRelojQuieto*>(c)->m_nAhora += ms; };
        return r;
    }
};

}  // namespace fuzzklb
