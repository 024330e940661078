// CListaOrdenada: the search side of an array of entries kept in ascending order of an unsigned
// 32-bit key (the notice templates by notice type): the place of a key and the entry with it.
#pragma once
#include <cstdint>

#include "core/busquedaordenada.h"

// A view over `num` entries starting at `datos`, in ascending order of their
// field `kClave`, every key once; the search relies on that and checks nothing.
// Keys compare as unsigned numbers, so 0x80000000 and above sort last.
template <class T, uint32_t T::*kClave>
class CListaOrdenada {
public:
    CListaOrdenada(const T* datos, int num) : m_pDatos(datos), m_nNum(datos && num > 0 ? num : 0) {}

    // The index of the entry with this key, or the index where an entry with
    // it would go to keep the order (the number of smaller keys): 0 for an
    // empty array, the count for a key above every key.
    int BuscarPosicion(uint32_t clave) const
    {
        const int i = BuscarOrdenado(m_nNum, clave, [this](int k) { return m_pDatos[k].*kClave; });
        return i >= 0 ? i : -i - 1;
    }
    // The entry with this key, or null.
    const T* Buscar(uint32_t clave) const
    {
        const int i = BuscarPosicion(clave);
        return i < m_nNum && m_pDatos[i].*kClave == clave ? &m_pDatos[i] : nullptr;
    }

private:
    const T* m_pDatos;
    int m_nNum;
};
