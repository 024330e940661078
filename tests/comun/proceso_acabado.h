// The number of a process that has just ended (a child started and waited for): a writer's temporary
// named with it stands for a write whose process is gone. -1 when no child could be started.
#pragma once
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline pid_t ProcesoAcabado()
{
    const pid_t hijo = ::fork();
    if (hijo < 0)
        return -1;
    if (hijo == 0)
        ::_exit(0);
    int estado = 0;
    return ::waitpid(hijo, &estado, 0) == hijo ? hijo : -1;
}
