// A case that changes what it tests one step at a time and checks all of it again after every
// step: each step's change, named, and the walk over them.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct SPasoPrueba {
    const char* nombre;             // what the step did, for the check's failure messages
    std::function<void()> cambiar;  // the change
};

// Makes each step's change in turn and runs `comprobar` with its name after each one.
inline void RecorrerPasos(const std::vector<SPasoPrueba>& pasos, const std::function<void(const std::string&)>& comprobar)
{
    for (const SPasoPrueba& p : pasos) {
        p.cambiar();
        comprobar(p.nombre);
    }
}
