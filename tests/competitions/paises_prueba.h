// Hand-made countries for the pool and continental-place tests: the clubs of each country (with
// their country in the team records) and which countries are European.
#pragma once
#include <map>
#include <set>
#include <vector>

#include "competitions/equipospais.h"
#include "prueba_comun.h"

class CPaisesPrueba : public CFuentePaises {
public:
    CPaisesPrueba() { m_pAnterior = EquiposPais::InstalarFuente(this); }
    ~CPaisesPrueba() override { EquiposPais::InstalarFuente(m_pAnterior); }

    // Gives the country these clubs, in this order, and records each club's country.
    void Pais(int pais, const std::vector<uint16_t>& equipos, bool europeo = true)
    {
        m_clubes[pais] = equipos;
        if (europeo)
            m_europeos.insert(pais);
        for (uint16_t e : equipos)
            m_equipos.Anadir(e).pais = pais;
    }

    int NumEquiposPais(int pais) override
    {
        auto it = m_clubes.find(pais);
        return it == m_clubes.end() ? 0 : static_cast<int>(it->second.size());
    }
    uint16_t EquipoPais(int pais, int j) override { return m_clubes[pais][static_cast<size_t>(j)]; }
    int NumPaises() override { return m_nNumPaises; }
    bool EsPaisEuropeo(int pais) override { return m_europeos.count(pais) != 0; }

    int m_nNumPaises = 0;
    std::set<int> m_europeos;
    std::map<int, std::vector<uint16_t>> m_clubes;
    CFuenteEquiposPrueba m_equipos;

private:
    CFuentePaises* m_pAnterior = nullptr;
};
