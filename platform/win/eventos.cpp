// Named manual-reset events on POSIX named semaphores: a value of 0 is not signalled, 1 or more signalled.
#include "platform/win/eventos.h"

#include <fcntl.h>
#include <semaphore.h>

#include <cerrno>
#include <ctime>

namespace {

sem_t* Semaforo(void* p)
{
    return static_cast<sem_t*>(p);
}

// Deadline `ms` milliseconds from now on the monotonic clock.
timespec Limite(uint32_t ms)
{
    // The deadline is an absolute time, so a wait restarted after an interruption still ends at
    // the same moment.
    timespec t;
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    t.tv_sec += static_cast<time_t>(ms / 1000);
    t.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    // Both parts are below one second, so a single carry is enough: 2500 ms from 10.7 s gives 12 s
    // and 1200000000 ns, which becomes 13.2 s.
    if (t.tv_nsec >= 1000000000L) {
        t.tv_sec += 1;
        t.tv_nsec -= 1000000000L;
    }
    return t;
}

}  // namespace

CEventoNombrado::~CEventoNombrado()
{
    Cerrar();
}

std::string CEventoNombrado::NombreSemaforo(const char* nombre)
{
    std::string s = "/";
    // The slash already counts in the size, so the loop stops at 201 characters: the slash and 200
    // of the name. Null gives just "/".
    for (const char* p = nombre ? nombre : ""; *p && s.size() <= 200; ++p) {
        const char c = *p;
        const bool valido = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '.' || c == '_' || c == '-';
        s += valido ? c : '_';
    }
    return s;
}

bool CEventoNombrado::Crear(const char* nombre, bool senalado)
{
    Cerrar();
    if (!nombre || !*nombre)
        return false;
    const std::string n = NombreSemaforo(nombre);
    // Without O_EXCL an existing semaphore is opened as it stands, and the mode and initial value
    // apply only to a new one. Mode 0600 limits it to the same user.
    sem_t* s = ::sem_open(n.c_str(), O_CREAT, 0600, senalado ? 1u : 0u);
    if (s == SEM_FAILED)
        return false;
    m_pSemaforo = s;
    return true;
}

bool CEventoNombrado::Abrir(const char* nombre)
{
    Cerrar();
    if (!nombre || !*nombre)
        return false;
    const std::string n = NombreSemaforo(nombre);
    sem_t* s = ::sem_open(n.c_str(), 0);
    if (s == SEM_FAILED)
        return false;
    m_pSemaforo = s;
    return true;
}

void CEventoNombrado::Cerrar()
{
    if (m_pSemaforo)
        ::sem_close(Semaforo(m_pSemaforo));
    m_pSemaforo = nullptr;
}

bool CEventoNombrado::Set()
{
    if (!m_pSemaforo)
        return false;
    int valor = 0;
    if (::sem_getvalue(Semaforo(m_pSemaforo), &valor) != 0)
        return false;
    // Posting again would only raise the count, which Reset would then have to drain.
    if (valor > 0)
        return true;
    return ::sem_post(Semaforo(m_pSemaforo)) == 0;
}

bool CEventoNombrado::Reset()
{
    if (!m_pSemaforo)
        return false;
    // The count can exceed 1, for instance when two processes signal at once, so it is taken down
    // until nothing is left. The call never blocks.
    while (::sem_trywait(Semaforo(m_pSemaforo)) == 0) {
    }
    return true;
}

bool CEventoNombrado::Esperar(uint32_t ms)
{
    if (!m_pSemaforo)
        return false;
    sem_t* s = Semaforo(m_pSemaforo);
    int r;
    if (ms == kInfinito) {
        do
            r = ::sem_wait(s);
        while (r != 0 && errno == EINTR);
    } else {
        // With 0 ms the deadline is already reached, yet a signalled event is still taken, so this
        // works as a poll.
        const timespec limite = Limite(ms);
        do
            r = ::sem_clockwait(s, CLOCK_MONOTONIC, &limite);
        while (r != 0 && errno == EINTR);
    }
    if (r != 0)
        return false;
    // Taking the signal was only the way to wait for it: give it back, so that
    // the event stays signalled until someone resets it.
    ::sem_post(s);
    return true;
}

bool CEventoNombrado::Eliminar(const char* nombre)
{
    if (!nombre || !*nombre)
        return false;
    return ::sem_unlink(NombreSemaforo(nombre).c_str()) == 0;
}
