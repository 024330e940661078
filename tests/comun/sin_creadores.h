// The factory without the makers of some competitions for a while: a league then is played as its
// stub, anything else is not made.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "competitions/fabrica.h"

// The makers of `ids` taken out while the object lives, then put back.
class CSinCreadores {
public:
    explicit CSinCreadores(const std::vector<int32_t>& ids)
    {
        for (int32_t id : ids)
            m_aAntes.emplace_back(id, FabricaCompeticiones::SetCreador(id, nullptr));
    }
    ~CSinCreadores()
    {
        for (const auto& [id, creador] : m_aAntes)
            FabricaCompeticiones::SetCreador(id, creador);
    }
    CSinCreadores(const CSinCreadores&) = delete;
    CSinCreadores& operator=(const CSinCreadores&) = delete;

private:
    std::vector<std::pair<int32_t, FabricaCompeticiones::FnCrear>> m_aAntes;
};
