// CListaCorta: a list of small plain entries that is most often empty or holds one or two (a
// player's cards and states in each competition). As many entries as fit in a pointer's room
// live in the list itself, in its owner's record; a longer list takes a block of the heap, which
// it keeps until the list goes (RemoveAll, or a copy that fits in place). Its count and a
// subscript are read as CLista's are; the list is the same two words.
#pragma once
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lista.h"

template <class T>
class CListaCorta {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "only plain entries are moved as bytes");

public:
    // The entries held in place, without a block.
    static constexpr int kEnSitio = static_cast<int>(sizeof(T*) / sizeof(T));
    static_assert(kEnSitio >= 1, "an entry must fit in a pointer's room");

    CListaCorta() = default;
    CListaCorta(const CListaCorta& otra) { Copiar(otra.GetDatos(), otra.m_nNum); }
    CListaCorta& operator=(const CListaCorta& otra)
    {
        if (this != &otra)
            Copiar(otra.GetDatos(), otra.m_nNum);
        return *this;
    }
    ~CListaCorta() { SoltarBloque(); }

    int GetNum() const { return m_nNum; }
    int GetSize() const { return m_nNum; }
    bool IsEmpty() const { return m_nNum == 0; }
    // True when the entries lie in a block of their own rather than in the list.
    bool EnBloque() const { return m_nCapacidad != 0; }
    T* GetDatos() { return m_nCapacidad ? m_pBloque : EnSitio(); }
    const T* GetDatos() const { return m_nCapacidad ? m_pBloque : EnSitio(); }

    T& operator[](int i)
    {
        assert(i >= 0 && i < m_nNum);
        return GetDatos()[i];
    }
    const T& operator[](int i) const
    {
        assert(i >= 0 && i < m_nNum);
        return GetDatos()[i];
    }
    T* begin() { return GetDatos(); }
    T* end() { return GetDatos() + m_nNum; }
    const T* begin() const { return GetDatos(); }
    const T* end() const { return GetDatos() + m_nNum; }

    // Resizes to n entries; the new ones start in their type's initial state.
    void SetSize(int n)
    {
        if (n < 0)
            n = 0;
        Reservar(n);
        T* datos = GetDatos();
        for (int i = m_nNum; i < n; ++i)
            new (&datos[i]) T();
        m_nNum = n;
    }
    // Resizes to n entries, the new ones left unset: for a caller that writes each before reading.
    void SetSizeSinIniciar(int n)
    {
        if (n < 0)
            n = 0;
        Reservar(n);
        m_nNum = n;
    }
    T* Anadir(const T& valor)
    {
        const T copia = valor;  // the value may live in this list
        Reservar(m_nNum + 1);
        T* p = GetDatos() + m_nNum++;
        *p = copia;
        return p;
    }
    // Inserts a value before index i (0..count); an index past the end appends.
    void Insert(int i, const T& valor)
    {
        assert(i >= 0 && i <= m_nNum);
        i = i < 0 ? 0 : (i > m_nNum ? m_nNum : i);
        const T copia = valor;
        Reservar(m_nNum + 1);
        T* datos = GetDatos();
        std::memmove(static_cast<void*>(datos + i + 1), datos + i, sizeof(T) * static_cast<std::size_t>(m_nNum - i));
        datos[i] = copia;
        ++m_nNum;
    }
    // Removes entry i, moving the later ones down; an index out of range changes nothing.
    void RemoveAt(int i)
    {
        assert(i >= 0 && i < m_nNum);
        if (i < 0 || i >= m_nNum)
            return;
        T* datos = GetDatos();
        std::memmove(static_cast<void*>(datos + i), datos + i + 1, sizeof(T) * static_cast<std::size_t>(m_nNum - i - 1));
        --m_nNum;
    }
    // No entries; a block the list holds is kept for the next ones.
    void Vaciar() { m_nNum = 0; }
    // No entries and no block.
    void RemoveAll()
    {
        SoltarBloque();
        m_nNum = 0;
    }
    void Copiar(const CLista<T>& otra) { Copiar(otra.GetDatos(), otra.GetNum()); }
    void Copiar(const CListaCorta& otra)
    {
        if (this != &otra)
            Copiar(otra.GetDatos(), otra.m_nNum);
    }

private:
    // n entries taken from an array outside this list; a list that fits in place gives its block back.
    void Copiar(const T* valores, int n)
    {
        if (n <= 0 || !valores) {
            RemoveAll();
            return;
        }
        if (n <= kEnSitio)
            SoltarBloque();
        m_nNum = 0;
        Reservar(n);
        std::memcpy(static_cast<void*>(GetDatos()), valores, sizeof(T) * static_cast<std::size_t>(n));
        m_nNum = n;
    }
    // Room for n entries, the present ones kept; throws the failed-allocation exception.
    void Reservar(int n)
    {
        const int capacidad = m_nCapacidad ? m_nCapacidad : kEnSitio;
        if (n <= capacidad)
            return;
        int nueva = 2 * capacidad;
        if (nueva < n)
            nueva = n;
        void* bloque = std::malloc(sizeof(T) * static_cast<std::size_t>(nueva));
        if (!bloque)
            CGFXException::SinMemoria();
        std::memcpy(bloque, GetDatos(), sizeof(T) * static_cast<std::size_t>(m_nNum));
        SoltarBloque();
        m_pBloque = static_cast<T*>(bloque);
        m_nCapacidad = nueva;
    }
    void SoltarBloque()
    {
        if (m_nCapacidad) {
            std::free(m_pBloque);
            m_pBloque = nullptr;
            m_nCapacidad = 0;
        }
    }
    T* EnSitio() { return std::launder(reinterpret_cast<T*>(m_aEnSitio)); }
    const T* EnSitio() const { return std::launder(reinterpret_cast<const T*>(m_aEnSitio)); }

    union {
        T* m_pBloque = nullptr;                                 // with a capacity: the block
        alignas(T) unsigned char m_aEnSitio[sizeof(T*)];  // without: the entries themselves
    };
    int m_nNum = 0;
    int m_nCapacidad = 0;  // the block's entries; 0 while they are held in place
};
