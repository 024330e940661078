// CArenaJugadores: the block of a database load's players and the headers that tell where
// each object's room came from.
#include "core/arenajugadores.h"

#include <climits>
#include <new>

// Plain new gives room aligned for the header.
static_assert(alignof(CArenaJugadores::CCabecera) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

namespace {
// The innermost batch of hand-backs of this thread, if any.
thread_local CArenaJugadores::CDevolucionEnLote* t_pLote = nullptr;
}  // namespace

struct CArenaJugadores::CBloque {
    // The objects still in the block, plus one while the arena object holds it and, while it does,
    // one for each room it may still hand out (counted ahead, so that taking room is no atomic step).
    std::atomic<int> m_nVivos{1};
    char* m_pMemoria = nullptr;

    void Soltar(int n = 1) noexcept
    {
        if (m_nVivos.fetch_sub(n, std::memory_order_acq_rel) == n) {
            ::operator delete(m_pMemoria);
            delete this;
        }
    }
};

CArenaJugadores::CArenaJugadores(int capacidad, std::size_t tam)
{
    if (capacidad <= 0 || tam == 0)
        return;
    constexpr std::size_t alineacion = alignof(CCabecera);
    m_nTam = tam;
    m_nPaso = kCabecera + (tam + alineacion - 1) / alineacion * alineacion;
    if (static_cast<std::size_t>(capacidad) > static_cast<std::size_t>(-1) / m_nPaso)
        return;
    if (!TomarBloque(m_nPaso * static_cast<std::size_t>(capacidad)))
        return;
    m_nCapacidad = capacidad;
    Reservar(capacidad);
}

CArenaJugadores::CArenaJugadores(std::size_t bytes)
{
    if (bytes == 0)
        return;
    if (!TomarBloque(bytes))
        return;
    m_nBytes = bytes;
    // A text takes a header at least.
    const std::size_t textos = bytes / kCabecera;
    Reservar(textos < static_cast<std::size_t>(INT_MAX / 2) ? static_cast<int>(textos) : INT_MAX / 2);
}

bool CArenaJugadores::TomarBloque(std::size_t bytes)
{
    CBloque* bloque = new (std::nothrow) CBloque();
    if (!bloque)
        return false;
    bloque->m_pMemoria = static_cast<char*>(::operator new(bytes, std::nothrow));
    if (!bloque->m_pMemoria) {
        delete bloque;
        return false;
    }
    m_pBloque = bloque;
    m_pMemoria = bloque->m_pMemoria;
    return true;
}

void CArenaJugadores::Reservar(int n)
{
    if (n <= 0 || n >= INT_MAX - 1)
        return;
    m_nReservados = n;
    m_pBloque->m_nVivos.store(1 + n, std::memory_order_relaxed);  // nobody else sees the block yet
}

void CArenaJugadores::ContarFueraDeReserva()
{
    m_pBloque->m_nVivos.fetch_add(1, std::memory_order_relaxed);
}

CArenaJugadores::~CArenaJugadores()
{
    // The arena's own hold and the rooms counted ahead that were never taken.
    if (m_pBloque)
        m_pBloque->Soltar(1 + (m_nReservados > m_nTomados ? m_nReservados - m_nTomados : 0));
}

void* CArenaJugadores::TomarDelMonton(std::size_t tam) noexcept
{
    if (tam > static_cast<std::size_t>(-1) - kCabecera)
        return nullptr;
    char* sitio = static_cast<char*>(::operator new(kCabecera + tam, std::nothrow));
    if (!sitio)
        return nullptr;
    new (sitio) CCabecera{};
    return sitio + kCabecera;
}

void CArenaJugadores::Devolver(void* objeto) noexcept
{
    if (!objeto)
        return;
    char* sitio = static_cast<char*>(objeto) - kCabecera;
    CBloque* bloque = reinterpret_cast<CCabecera*>(sitio)->m_pBloque;
    if (!bloque) {
        ::operator delete(sitio);
        return;
    }
    CDevolucionEnLote* lote = t_pLote;
    if (!lote) {
        bloque->Soltar();
        return;
    }
    // Counted for one of the batch's two blocks (a table's players and their names take turns).
    for (int i = 0; i < 2; ++i)
        if (lote->m_apBloques[i] == bloque) {
            ++lote->m_anCuentas[i];
            return;
        }
    lote->Anotar(bloque);
}

CArenaJugadores::CDevolucionEnLote::CDevolucionEnLote() noexcept : m_pAnterior(t_pLote)
{
    t_pLote = this;
}

CArenaJugadores::CDevolucionEnLote::~CDevolucionEnLote()
{
    t_pLote = m_pAnterior;
    for (int i = 0; i < 2; ++i)
        Soltar(m_apBloques[i], m_anCuentas[i]);
}

void CArenaJugadores::CDevolucionEnLote::Soltar(CBloque*& bloque, int& n) noexcept
{
    if (bloque)
        bloque->Soltar(n);
    bloque = nullptr;
    n = 0;
}

void CArenaJugadores::CDevolucionEnLote::Anotar(CBloque* bloque) noexcept
{
    // A block neither of the two is counting for: the one counted second goes back, the first
    // takes its place.
    Soltar(m_apBloques[1], m_anCuentas[1]);
    m_apBloques[1] = m_apBloques[0];
    m_anCuentas[1] = m_anCuentas[0];
    m_apBloques[0] = bloque;
    m_anCuentas[0] = 1;
}
