// The index of a table of dates, checked against a copy of the table at every ask.
#include "competitions/indicefechas.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

// Finds the next record on a date by binary search over sorted 64-bit keys. Siguiente checks its
// stored copy against the caller's table, rebuilds copy and keys when they differ, and scans the
// table directly if the rebuild runs out of memory.
static_assert(sizeof(CNXDate) == sizeof(uint32_t) && std::is_trivially_copyable_v<CNXDate>,
              "a date is compared and copied as one word");

bool CIndiceFechas::Vigente(const CNXDate* fechas, int n) const
{
    // The size is compared before the bytes, so memcmp never reads past the copy.
    return m_bHecho && m_aCopia.size() == static_cast<std::size_t>(n) &&
           std::memcmp(m_aCopia.data(), fechas, static_cast<std::size_t>(n) * sizeof(CNXDate)) == 0;
}

bool CIndiceFechas::Rehacer(const CNXDate* fechas, int n)
{
    // Cleared first, so a failed rebuild leaves the index unmade and the next ask tries again.
    m_bHecho = false;
    ++m_nRehechos;
    try {
        m_aCopia.assign(fechas, fechas + n);
        m_anOrden.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        m_aCopia.clear();
        m_anOrden.clear();
        return false;
    }
    for (int k = 0; k < n; ++k)
        m_anOrden[static_cast<std::size_t>(k)] = static_cast<uint64_t>(fechas[k].Palabra()) << 32 | static_cast<uint32_t>(k);
    // Equal dates end up in record order, because the record number fills the low half of the key.
    std::sort(m_anOrden.begin(), m_anOrden.end());
    m_bHecho = true;
    return true;
}

int CIndiceFechas::Siguiente(const CNXDate* fechas, int n, const CNXDate& fecha, int desde)
{
    if (!fechas || n <= 0)
        return -1;
    if (desde < 0)
        desde = 0;
    if (desde >= n)
        return -1;
    if (!Vigente(fechas, n) && !Rehacer(fechas, n)) {
        // No room for the index: the plain scan.
        for (int k = desde; k < n; ++k)
            if (fechas[k] == fecha)
                return k;
        return -1;
    }
    const uint64_t palabra = fecha.Palabra();
    // For date word 7 on records 2 and 5 with desde 3, the first key not below 7 << 32 | 3 is
    // record 5's.
    const auto it = std::lower_bound(m_anOrden.begin(), m_anOrden.end(), palabra << 32 | static_cast<uint32_t>(desde));
    if (it == m_anOrden.end() || (*it >> 32) != palabra)
        return -1;
    return static_cast<int>(*it & 0xFFFFFFFFu);
}
