// CBufferPila: a working array of a given size, on the stack while it fits N elements and on the
// heap beyond; for the per-call tables of the weekly and match steps, which a squad nearly always
// fits.
#pragma once
#include <cstddef>
#include <vector>

template <class T, int N>
class CBufferPila {
public:
    explicit CBufferPila(int n)
    {
        if (n > N) {
            m_aGrande.resize(static_cast<std::size_t>(n));
            m_pDatos = m_aGrande.data();
        }
    }
    CBufferPila(const CBufferPila&) = delete;
    CBufferPila& operator=(const CBufferPila&) = delete;

    T* Datos() { return m_pDatos; }
    const T* Datos() const { return m_pDatos; }
    T& operator[](int i) { return m_pDatos[i]; }
    const T& operator[](int i) const { return m_pDatos[i]; }

private:
    T m_aPila[N];
    std::vector<T> m_aGrande;
    T* m_pDatos = m_aPila;
};
