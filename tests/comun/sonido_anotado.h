// A sound manager for a test that notes the codes queued on it, in order, as if a device played them.
#pragma once
#include <vector>

#include "simulator/sound/gestorsonido.h"

class CSonidoAnotado : public CGestorSonido {
public:
    bool EncolarEvento(int codigo) override
    {
        m_aCodigos.push_back(codigo);
        return true;
    }
    std::vector<int> m_aCodigos;
};
