// The factory without the makers of some competitions for a while: a league then is played as its
// stub, anything else is not made; or with a competition's maker replaced by a test's for a while.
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

// The maker of competition `id` replaced by `crear` while the object lives, then put back, on an
// assertion's early return as well.
class CConCreador {
public:
    CConCreador(int32_t id, FabricaCompeticiones::FnCrear crear) : m_nId(id), m_pfnAntes(FabricaCompeticiones::SetCreador(id, crear)) {}
    ~CConCreador() { FabricaCompeticiones::SetCreador(m_nId, m_pfnAntes); }
    CConCreador(const CConCreador&) = delete;
    CConCreador& operator=(const CConCreador&) = delete;

private:
    int32_t m_nId;
    FabricaCompeticiones::FnCrear m_pfnAntes;
};
