// Engine memory blocks. Each block carries its size in a header so that a
// resize can keep the contents and zero the new tail.
#include "platform/lienzo/memoria.h"

#include <cstdlib>
#include <cstring>

namespace {
struct alignas(std::max_align_t) Cabecera {
    std::size_t bytes;      // the block's size as its owner sees it
    std::size_t capacidad;  // bytes reserved after the header, at least `bytes`
};
static_assert(sizeof(Cabecera) == alignof(std::max_align_t), "PedirBloqueMem asks for the header's line");

Cabecera* CabeceraDe(const void* block)
{
    return reinterpret_cast<Cabecera*>(const_cast<char*>(static_cast<const char*>(block)) - sizeof(Cabecera));
}


// A new block, zero-filled or left as the heap gives it.
void* Tomar(std::size_t bytes, bool ceros)
{
    if (bytes > static_cast<std::size_t>(-1) / 2)
        return nullptr;
    const std::size_t total = sizeof(Cabecera) + bytes;
    auto* c = static_cast<Cabecera*>(ceros ? std::calloc(1, total) : std::malloc(total));
    if (!c)
        return nullptr;
    c->bytes = bytes;
    c->capacidad = bytes;
    return c + 1;
}

// ResizeMemFun, with the bytes past the old size zeroed or left as they are.
bool Redimensionar(void** block, std::size_t bytes, bool ceros)
{
    if (!block)
        return false;
    if (bytes == 0) {
        MemFreeFun(*block);
        *block = nullptr;
        return true;
    }
    if (!*block) {
        *block = Tomar(bytes, ceros);
        return *block != nullptr;
    }
    if (bytes > static_cast<std::size_t>(-1) / 2)
        return false;
    Cabecera* viejo = CabeceraDe(*block);
    const std::size_t antes = viejo->bytes;
    // A list grown one element at a time would copy itself on every step: a growing block at
    // least doubles its reserve, and a size within the reserve moves nothing. Shrinking below a
    // quarter of the reserve gives the rest back, but for a small block, whose few bytes would
    // cost the heap more to take back than to keep (a match record's events, refilled each match).
    constexpr std::size_t kReservaPequena = 256;
    const std::size_t reserva = viejo->capacidad;
    if (bytes <= reserva && (bytes >= reserva / 4 || reserva <= kReservaPequena)) {
        if (ceros && bytes > antes)
            std::memset(reinterpret_cast<char*>(viejo + 1) + antes, 0, bytes - antes);
        viejo->bytes = bytes;
        return true;
    }
    std::size_t capacidad = bytes;
    if (bytes > reserva && bytes < 2 * reserva && 2 * reserva <= static_cast<std::size_t>(-1) / 2)
        capacidad = 2 * reserva;
    auto* nuevo = static_cast<Cabecera*>(std::realloc(viejo, sizeof(Cabecera) + capacidad));
    if (!nuevo && capacidad > bytes) {
        capacidad = bytes;
        nuevo = static_cast<Cabecera*>(std::realloc(viejo, sizeof(Cabecera) + capacidad));
    }
    if (!nuevo)
        return false;
    nuevo->capacidad = capacidad;
    if (ceros && bytes > antes)
        std::memset(reinterpret_cast<char*>(nuevo + 1) + antes, 0, bytes - antes);
    nuevo->bytes = bytes;
    *block = nuevo + 1;
    return true;
}
}  // namespace

void* MemAllocFun(std::size_t bytes)
{
    return Tomar(bytes, true);
}

bool ResizeMemFun(void** block, std::size_t bytes)
{
    return Redimensionar(block, bytes, true);
}

bool ResizeMemFunSinCeros(void** block, std::size_t bytes)
{
    return Redimensionar(block, bytes, false);
}

void VaciarMemFun(void* block)
{
    if (block)
        CabeceraDe(block)->bytes = 0;
}

void MemFreeFun(void* block)
{
    if (block)
        std::free(CabeceraDe(block));
}

std::size_t MemSizeFun(const void* block)
{
    return block ? CabeceraDe(block)->bytes : 0;
}
