// CIndicesVistos: for a table sorted by 16-bit id, the place where a search last found each id, so
// that a lookup asked again and again goes straight to its record. A place is used only while the
// table still has the same id there (it may have been loaded again or changed since).
#pragma once
#include <cstdint>

struct CIndicesVistos {
    static constexpr uint32_t kNumIds = 65536;

    // The place where the id was last found when `datos[place]` still has it; -1 otherwise.
    template <class T>
    int Visto(uint32_t id, const T* datos, int num) const
    {
        if (id >= kNumIds)
            return -1;
        const int visto = m_aIndice[id];
        return visto < num && datos[visto].m_nId == id ? visto : -1;
    }
    // Notes where a search found the id (ids and places beyond 16 bits are not kept).
    void Anotar(uint32_t id, int indice) const
    {
        if (id < kNumIds && indice <= UINT16_MAX)
            m_aIndice[id] = static_cast<uint16_t>(indice);
    }

    mutable uint16_t m_aIndice[kNumIds] = {};
};
