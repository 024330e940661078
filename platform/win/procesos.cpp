// New processes through posix_spawn and waiting for their end.
#include "platform/win/procesos.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/win/reloj.h"

extern char** environ;

bool CProceso::Crear(const std::string& programa, const std::vector<std::string>& argumentos)
{
    Cerrar();
    if (programa.empty())
        return false;
    // The pointers borrow the strings of programa and argumentos, which outlive the call; the
    // reserve leaves room for the program name and the closing null.
    std::vector<char*> argv;
    argv.reserve(argumentos.size() + 2);
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : argumentos)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn reports a program that cannot be run as an error code.
    if (::posix_spawn(&pid, programa.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    m_nPid = pid;
    return true;
}

bool CProceso::Esperar(uint32_t ms, int* codigo)
{
    if (m_nPid == 0)
        return false;
    const uint32_t inicio = timeGetTime();
    while (!m_bTerminado) {
        int estado = 0;
        const pid_t r = ::waitpid(m_nPid, &estado, WNOHANG);
        if (r == m_nPid) {
            // The system hands out a child's status only once, so the result is kept here for
            // later calls.
            m_bTerminado = true;
            // An exit(3) gives 3; a process ended by SIGKILL (9) gives 137.
            m_nCodigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
            break;
        }
        if (r < 0 && errno != EINTR)
            return false;
        const uint32_t pasado = timeGetTime() - inicio;
        // Checked after waitpid, so a wait of 0 ms still asks once before giving up.
        if (ms != kInfinito && pasado >= ms)
            return false;
        // Short naps notice a quick exit early; from 100 ms on, longer ones wake the thread less
        // often.
        Sleep(pasado < 100 ? 1 : 10);
    }
    if (codigo)
        *codigo = m_nCodigo;
    return true;
}

void CProceso::Cerrar()
{
    m_nPid = 0;
    m_bTerminado = false;
    m_nCodigo = 0;
}
