// Named events shared between processes (the launcher hand-over), on POSIX named semaphores.
//
// An event is signalled or not signalled and stays so until it is set or reset
// (a manual-reset event): waiting on a signalled event returns at once and
// leaves it signalled. The program opens the two events that its launcher
// created ("KLB5_Loader_Event1", "KLB5_Loader_Event2"), signals them and waits
// on them; the launcher uses the same names and this same class.
//
// A name lives on (as a semaphore under /dev/shm) until Eliminar removes it;
// the side that created the events removes them when the hand-over is over.
#pragma once
#include <cstdint>
#include <string>

class CEventoNombrado {
public:
    static constexpr uint32_t kInfinito = 0xFFFFFFFFu;  // a wait without limit

    CEventoNombrado() = default;
    ~CEventoNombrado();
    CEventoNombrado(const CEventoNombrado&) = delete;
    CEventoNombrado& operator=(const CEventoNombrado&) = delete;

    // Creates the event, or opens it when it already exists (then its state is
    // kept and `senalado` is ignored). False when the name cannot be used.
    bool Crear(const char* nombre, bool senalado);
    // Opens an existing event; false when there is none of that name.
    bool Abrir(const char* nombre);
    // Forgets the event in this process; the event itself lives on.
    void Cerrar();
    bool EstaAbierto() const { return m_pSemaforo != nullptr; }

    // Signals the event (nothing when it already is); false when not open.
    bool Set();
    // Clears the signal; false when not open.
    bool Reset();
    // Waits until the event is signalled or `ms` milliseconds have passed
    // (kInfinito: without limit). True when it is signalled; the event stays
    // signalled.
    bool Esperar(uint32_t ms);

    // Removes the name, so that later Abrir calls fail; processes that have the
    // event open keep it. False when there was no such event.
    static bool Eliminar(const char* nombre);

    // The semaphore name used for an event name: "/" and the name, every
    // character other than letters, digits, '.', '_' and '-' replaced by '_',
    // cut to 200 characters.
    static std::string NombreSemaforo(const char* nombre);

private:
    void* m_pSemaforo = nullptr;  // the open sem_t
};
