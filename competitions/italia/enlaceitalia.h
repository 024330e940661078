// What the Italian competitions ask of each other: the cup's finished state that the first division
// waits for, and the divisions' exchanged clubs. The cup's round notices go through the knock-out
// cups' notice hook (competitions/enlacepantallascomp.h).
#pragma once
#include <cstdint>

class CCompeticion;

// A national cup whose end the first division waits for before it gives out its European places.
class CConCopaTerminada {
public:
    virtual bool CopaTerminada() = 0;

protected:
    ~CConCopaTerminada() = default;
};
