// The engine's growable arrays: CLista {element pointer, count} on the engine's
// memory blocks, grown to the exact new size; each new element starts in its
// type's initial state (value-initialised: member initialisers apply, plain
// fields read as zero). CListaObj is the same two words with an
// append-a-new-entry operation.
#pragma once
#include <cassert>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/memoria.h"

template <class T, class I = int>
class CLista {
public:
    CLista() = default;
    explicit CLista(I n) { SetSize(n); }
    CLista(const CLista& otra) { Append(otra.m_pDatos, otra.m_nNum); }
    CLista(CLista&& otra) noexcept : m_pDatos(otra.m_pDatos), m_nNum(otra.m_nNum)
    {
        otra.m_pDatos = nullptr;
        otra.m_nNum = 0;
    }
    CLista& operator=(const CLista& otra)
    {
        if (this != &otra)
            Copiar(otra);
        return *this;
    }
    CLista& operator=(CLista&& otra) noexcept
    {
        if (this != &otra) {
            RemoveAll();
            std::swap(m_pDatos, otra.m_pDatos);
            std::swap(m_nNum, otra.m_nNum);
        }
        return *this;
    }
    ~CLista() { RemoveAll(); }

    I GetNum() const { return m_nNum; }
    I GetSize() const { return m_nNum; }
    bool IsEmpty() const { return m_nNum == 0; }
    T* GetDatos() { return m_pDatos; }
    const T* GetDatos() const { return m_pDatos; }
    T* GetPuntero(I i) { return &(*this)[i]; }
    const T* GetPuntero(I i) const { return &(*this)[i]; }

    T& operator[](I i)
    {
        assert(i >= 0 && i < m_nNum);
        return m_pDatos[i];
    }
    const T& operator[](I i) const
    {
        assert(i >= 0 && i < m_nNum);
        return m_pDatos[i];
    }
    T* begin() { return m_pDatos; }
    T* end() { return m_pDatos + m_nNum; }
    const T* begin() const { return m_pDatos; }
    const T* end() const { return m_pDatos + m_nNum; }

    // Resizes to exactly n elements: those below n are kept, new ones start in
    // the type's initial state, those past n are destroyed. Throws the
    // failed-allocation exception.
    void SetSize(I n)
    {
        if (RedimensionHecha(n))
            return;
        if constexpr (std::is_trivially_copyable_v<T>) {
            void* bloque = m_pDatos;
            if (!ResizeMemFun(&bloque, sizeof(T) * static_cast<std::size_t>(n)))
                CGFXException::SinMemoria();
            m_pDatos = static_cast<T*>(bloque);
            // The block's growth reads as zero, which is already the initial
            // state of a type without member initialisers; any other type is
            // constructed over it.
            if constexpr (!std::is_trivially_default_constructible_v<T>)
                for (I i = m_nNum; i < n; ++i)
                    new (&m_pDatos[i]) T();
            m_nNum = n;
        } else {
            // An emptied list builds its elements in the block it kept when they fit.
            if (m_nNum == 0 && m_pDatos && MemSizeFun(m_pDatos) >= sizeof(T) * static_cast<std::size_t>(n)) {
                I hechos = 0;
                try {
                    for (; hechos < n; ++hechos)
                        new (&m_pDatos[hechos]) T();
                } catch (...) {
                    while (hechos > 0)
                        m_pDatos[--hechos].~T();
                    throw;
                }
                m_nNum = n;
                return;
            }
            T* nuevo = static_cast<T*>(MemAllocFun(sizeof(T) * static_cast<std::size_t>(n)));
            if (!nuevo)
                CGFXException::SinMemoria();
            const I conservar = n < m_nNum ? n : m_nNum;
            I hechos = 0;
            try {
                for (; hechos < conservar; ++hechos)
                    new (&nuevo[hechos]) T(std::move(m_pDatos[hechos]));
                for (; hechos < n; ++hechos)
                    new (&nuevo[hechos]) T();
            } catch (...) {
                // The list keeps its old contents (moved back); the new buffer goes.
                for (I i = 0; i < hechos && i < conservar; ++i)
                    m_pDatos[i] = std::move(nuevo[i]);
                while (hechos > 0)
                    nuevo[--hechos].~T();
                MemFreeFun(nuevo);
                throw;
            }
            Destruir();
            m_pDatos = nuevo;
            m_nNum = n;
        }
    }

    // Resizes to exactly n elements as SetSize does, except that the new elements are left unset:
    // neither the block's growth nor what an emptied block held is zeroed or constructed first.
    // For a plain type whose caller writes every new element before anything reads it.
    void SetSizeSinIniciar(I n)
    {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                      "only a plain element may start unset");
        if (RedimensionHecha(n))
            return;
        void* bloque = m_pDatos;
        if (!ResizeMemFunSinCeros(&bloque, sizeof(T) * static_cast<std::size_t>(n)))
            CGFXException::SinMemoria();
        m_pDatos = static_cast<T*>(bloque);
        m_nNum = n;
    }

    // Grows by one and returns the new last element, in its initial state.
    T* Add()
    {
        SetSize(m_nNum + 1);
        return &m_pDatos[m_nNum - 1];
    }
    // Appends one value and returns the new last element.
    T* Anadir(const T& valor)
    {
        T copia(valor);  // the value may live in this list
        T* p = Add();
        *p = std::move(copia);
        return p;
    }
    // Appends n values taken from an array, which may be part of this list.
    void Append(const T* valores, I n)
    {
        if (n <= 0 || !valores)
            return;
        const I base = m_nNum;
        // Growing moves the elements: values taken from this list are found
        // again at the same index afterwards.
        const bool propios = m_pDatos && !std::less<const T*>()(valores, m_pDatos) &&
                             std::less<const T*>()(valores, m_pDatos + m_nNum);
        const I desde = propios ? static_cast<I>(valores - m_pDatos) : 0;
        SetSize(base + n);
        if (propios)
            valores = m_pDatos + desde;
        for (I i = 0; i < n; ++i)
            m_pDatos[base + i] = valores[i];
    }
    // Inserts a value before index i (0..count); an index past the end appends.
    void Insert(I i, const T& valor)
    {
        assert(i >= 0 && i <= m_nNum);
        if (i < 0)
            i = 0;
        if (i > m_nNum)
            i = m_nNum;
        T copia(valor);
        SetSize(m_nNum + 1);
        for (I k = m_nNum - 1; k > i; --k)
            m_pDatos[k] = std::move(m_pDatos[k - 1]);
        m_pDatos[i] = std::move(copia);
    }
    // Removes element i, moving the later ones down; an index out of range
    // changes nothing.
    void RemoveAt(I i)
    {
        assert(i >= 0 && i < m_nNum);
        if (i < 0 || i >= m_nNum)
            return;
        for (I k = i; k + 1 < m_nNum; ++k)
            m_pDatos[k] = std::move(m_pDatos[k + 1]);
        SetSize(m_nNum - 1);
    }
    // Index of the first element equal to the value, or -1.
    I Buscar(const T& valor) const
    {
        for (I i = 0; i < m_nNum; ++i)
            if (m_pDatos[i] == valor)
                return i;
        return -1;
    }
    // Makes this list a copy of another, element by element, in order.
    void Copiar(const CLista& otra)
    {
        if (this == &otra)
            return;
        RemoveAll();
        Append(otra.m_pDatos, otra.m_nNum);
    }
    // Makes this list a copy of another as Copiar does, in the block it holds where the copy fits:
    // a list copied over again and again (a match record made new for each season) takes no new
    // block each time.
    void CopiarEnSuBloque(const CLista& otra)
    {
        if (this == &otra)
            return;
        Vaciar();
        Append(otra.m_pDatos, otra.m_nNum);
    }
    // Sets the count to 0 and keeps the element buffer, so that a list filled
    // again and again (a match's statistics) is not allocated each time; the
    // buffer goes with RemoveAll, a copy or the list. What it held reads as
    // the block's growth does: zero for a plain type, destroyed for a class.
    // A plain type's block is not zeroed here: its size goes to 0 with its room
    // kept, so that a later SetSize zeroes what it takes and SetSizeSinIniciar
    // (which writes every element) nothing.
    void Vaciar()
    {
        if (!m_pDatos || m_nNum == 0)
            return;
        if constexpr (std::is_trivially_copyable_v<T>) {
            VaciarMemFun(m_pDatos);
        } else {
            for (I i = m_nNum; i > 0; --i)  // from the last down
                m_pDatos[i - 1].~T();
        }
        m_nNum = 0;
    }
    // Frees the element buffer and sets the count to 0.
    void RemoveAll()
    {
        Destruir();
        m_pDatos = nullptr;
        m_nNum = 0;
    }

protected:
    // The start of both resizes: a negative size is taken as 0; true when that leaves nothing to do
    // (the list already holds n elements, or n is 0 and its block was freed).
    bool RedimensionHecha(I& n)
    {
        if constexpr (std::is_signed_v<I>)
            if (n < 0)
                n = 0;
        if (n == m_nNum)
            return true;
        if (n == 0) {
            RemoveAll();
            return true;
        }
        return false;
    }

    void Destruir()
    {
        if (!m_pDatos)
            return;
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (I i = m_nNum; i > 0; --i)  // from the last down
                m_pDatos[i - 1].~T();
        MemFreeFun(m_pDatos);
    }

    T* m_pDatos = nullptr;  // element buffer, exactly m_nNum elements (or kept empty by Vaciar)
    I m_nNum = 0;           // element count
};

// Appends `propio` to a list that owns what its pointers point to; when the list cannot grow the
// object is deleted and the exception passes on, so that it is never lost.
template <class T, class I, class U>
void AnadirPropio(CLista<T*, I>& lista, U* propio)
{
    try {
        lista.Anadir(propio);
    } catch (...) {
        delete propio;
        throw;
    }
}

template <class T, class I = int>
class CListaObj : public CLista<T, I> {
public:
    using CLista<T, I>::CLista;
    // Appends one new entry (in its initial state) and returns it.
    T* Aniadir() { return this->Add(); }
};
