// Starting another program as a new process (the launcher hand-over), without a shell.
//
// The hand-over starts the launcher with its path and one argument ("KLB5" and
// the exit code in upper-case hexadecimal). The program is started directly
// (posix_spawn): the arguments are passed as they are, and nothing in them is
// interpreted by a shell.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CProceso {
public:
    static constexpr uint32_t kInfinito = 0xFFFFFFFFu;  // a wait without limit

    // Starts `programa` (a real path, not resolved against the game folder: it
    // is the launcher's own path as it was given on the command line) with
    // `argumentos` after the program name, inheriting the environment. False
    // when the program cannot be started (missing, not executable).
    bool Crear(const std::string& programa, const std::vector<std::string>& argumentos);

    // Waits up to `ms` milliseconds for the process to end; true when it has
    // ended, with its exit code in *codigo (128 + the signal number when a
    // signal ended it). A process is waited for once: later calls answer with
    // the code kept.
    bool Esperar(uint32_t ms, int* codigo = nullptr);

    // Forgets the process (it runs on); the object may start another.
    void Cerrar();

    int Id() const { return m_nPid; }  // 0 when none was started

private:
    int m_nPid = 0;
    bool m_bTerminado = false;
    int m_nCodigo = 0;
};
