// CArenaJugadores: room for the players of a database load, taken as one block sized for the
// whole archive instead of one allocation per player. A player made in it lives and dies like
// any other (transferred, deleted one by one): his class's delete hands his room back to the
// block, and the block goes when its last player does (it may outlive the arena object).
#pragma once
#include <atomic>
#include <cstddef>
#include <new>

class CArenaJugadores {
public:
    // Room for `capacidad` objects of `tam` bytes each; none when the block cannot be had (the
    // players then come one by one from the heap, as elsewhere).
    CArenaJugadores(int capacidad, std::size_t tam);
    // Room for texts of `bytes` bytes in all, headers included (see TomarTexto); none when the
    // block cannot be had.
    explicit CArenaJugadores(std::size_t bytes);
    ~CArenaJugadores();
    CArenaJugadores(const CArenaJugadores&) = delete;
    CArenaJugadores& operator=(const CArenaJugadores&) = delete;

    // The room of one more object, behind its header; null when the block is full or missing,
    // or the size is not the block's. (Inline: a load takes one for each of its players.)
    void* Tomar(std::size_t tam)
    {
        if (!m_pMemoria || m_nTam == 0 || tam != m_nTam || m_nTomados >= m_nCapacidad)
            return nullptr;
        char* sitio = m_pMemoria + m_nPaso * static_cast<std::size_t>(m_nTomados);
        new (sitio) CCabecera{m_pBloque};
        Contar();
        return sitio + kCabecera;
    }
    // The room of a text of n bytes, behind its header (the header and the text take
    // Paso(n) bytes of the block); null when the block cannot hold it or is not a text block.
    char* TomarTexto(std::size_t n)
    {
        if (!m_pMemoria || m_nBytes == 0)
            return nullptr;
        const std::size_t paso = Paso(n);
        if (paso > m_nBytes - m_nUsados)
            return nullptr;
        char* sitio = m_pMemoria + m_nUsados;
        m_nUsados += paso;
        new (sitio) CCabecera{m_pBloque};
        Contar();
        return sitio + kCabecera;
    }
    static std::size_t Paso(std::size_t n)
    {
        constexpr std::size_t alineacion = alignof(CCabecera);
        if (n > static_cast<std::size_t>(-1) - kCabecera - alineacion)
            return static_cast<std::size_t>(-1);
        return kCabecera + (n + alineacion - 1) / alineacion * alineacion;
    }
    int Tomados() const { return m_nTomados; }
    int Capacidad() const { return m_nCapacidad; }

    // Every object made through a class's new of this scheme is preceded by this header: the
    // block that holds it, or null for one taken from the heap by itself.
    struct CBloque;
    struct alignas(16) CCabecera {
        CBloque* m_pBloque = nullptr;
    };
    static constexpr std::size_t kCabecera = sizeof(CCabecera);

    // An object of `tam` bytes from the heap, behind a header saying so; null when out of memory.
    static void* TomarDelMonton(std::size_t tam) noexcept;
    // Hands back an object's room, wherever it came from (null: nothing).
    static void Devolver(void* objeto) noexcept;

    // While one lives on a thread, the rooms that thread hands back to blocks are counted by block
    // and given back to each in one step when it goes: a table that deletes all its players at
    // once then takes no atomic step per player and per name. A block whose last object went in
    // the meantime goes with it (or, when a third block is handed back to, as the one it counted
    // second makes way). They nest; each counts what is handed back while it is the innermost.
    class CDevolucionEnLote {
    public:
        CDevolucionEnLote() noexcept;
        ~CDevolucionEnLote();
        CDevolucionEnLote(const CDevolucionEnLote&) = delete;
        CDevolucionEnLote& operator=(const CDevolucionEnLote&) = delete;

    private:
        friend class CArenaJugadores;
        // A room of a block it is not counting for yet.
        void Anotar(CBloque* bloque) noexcept;
        static void Soltar(CBloque*& bloque, int& n) noexcept;

        CBloque* m_apBloques[2] = {};
        int m_anCuentas[2] = {};
        CDevolucionEnLote* m_pAnterior;
    };

private:
    // A block of `bytes` from the heap made the arena's memory; false, the arena left empty, when
    // the heap has none.
    bool TomarBloque(std::size_t bytes);
    // Counts n rooms ahead in the block's count of live objects (taken back, less those taken, when
    // the arena object goes).
    void Reservar(int n);
    // One more room taken: room past the counted-ahead rooms is counted as it is taken.
    void Contar()
    {
        if (m_nTomados++ >= m_nReservados)
            ContarFueraDeReserva();
    }
    void ContarFueraDeReserva();

    CBloque* m_pBloque = nullptr;
    char* m_pMemoria = nullptr;    // the block's room
    std::size_t m_nTam = 0;        // an object's size
    std::size_t m_nPaso = 0;       // header plus object, rounded to the header's alignment
    std::size_t m_nBytes = 0;      // a text block's size, and what its texts have taken
    std::size_t m_nUsados = 0;
    int m_nCapacidad = 0;
    int m_nTomados = 0;
    int m_nReservados = 0;  // rooms counted ahead in the block
};
