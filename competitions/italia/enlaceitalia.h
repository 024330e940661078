// What the Italian competitions ask of each other and of the layers above them: the cup's finished
// state that the first division waits for, the divisions' exchanged clubs, and the round notices of
// the cup, which go through hooks that the club layer installs (not installed: no notice).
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

// The notices a cup sends its clubs at the end of a round: through to the next round, out of the
// cup, into the final. Each carries the competition so that the notice can name it.
struct CEnlaceAvisosItalia {
    void (*m_pPaseRonda)(CCompeticion* competicion, uint16_t equipo) = nullptr;
    void (*m_pEliminacion)(CCompeticion* competicion, uint16_t equipo) = nullptr;
    void (*m_pFinal)(CCompeticion* competicion, uint16_t equipo) = nullptr;
};

CEnlaceAvisosItalia& EnlaceAvisosItalia();

namespace AvisosItalia {
void EnviarAvisoPaseRonda(CCompeticion* competicion, uint16_t equipo);
void EnviarAvisoEliminacion(CCompeticion* competicion, uint16_t equipo);
void EnviarAvisoFinal(CCompeticion* competicion, uint16_t equipo);
}  // namespace AvisosItalia
