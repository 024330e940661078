// A virtual X display of its own for a test: Xvfb picks a free display number and tells it on a
// pipe; its error output is thrown away.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

extern "C" char** environ;

// Starts Xvfb with a screen of the given size ("320x200x24"). The server's process, or -1 where it
// cannot be started (Xvfb not installed); `numero` takes the display's number (empty when the
// server gave none).
inline pid_t ArrancarPantallaVirtual(const char* pantalla, std::string& numero)
{
    numero.clear();
    int tubo[2];
    if (::pipe(tubo) != 0)
        return -1;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(tubo[1]);
    const char* argumentos[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", pantalla, nullptr};
    pid_t pid = -1;
    const int r = ::posix_spawnp(&pid, "Xvfb", &acciones, nullptr, const_cast<char* const*>(argumentos), environ);
    posix_spawn_file_actions_destroy(&acciones);
    ::close(tubo[1]);
    char c;
    while (r == 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n')
        numero += c;
    ::close(tubo[0]);
    return r == 0 ? pid : -1;
}
