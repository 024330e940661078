// CFlujoMemoria: an output stream that collects its bytes in memory, so that a
// record can be written with its own writer and then placed in an archive or
// compared with what a reader gives back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/lienzo/flujo.h"

class CFlujoMemoria : public CNXOutputStream {
public:
    CFlujoMemoria() = default;

    bool IsOpen() const override { return true; }
    int32_t GetPosition() const override;
    int32_t GetSize() const override;
    // Moves within the bytes written so far (0..size); later writes overwrite.
    bool Seek(int32_t posicion) override;

    // Exactly the bytes written.
    const std::vector<uint8_t>& Bytes() const;
    // The bytes written, GetSize() of them, where they lie (until the next write): unlike Bytes,
    // the room after them is kept, so a stream emptied and filled again record after record
    // grows its room once.
    const uint8_t* Datos() const { return m_aBytes.data(); }
    // Forgets every byte and the error flag.
    void Vaciar();
    // Room for `bytes` bytes in all, given now in one block (none of it touched, the bytes kept).
    void Reservar(std::size_t bytes);
    // Puts `bytes` bytes over some already written, from `posicion` on, and leaves the position
    // where it was: a length known only once what follows it is written. False, nothing changed,
    // for bytes not all written yet.
    bool Reescribir(int32_t posicion, const void* origen, int bytes)
    {
        // Every byte before the position lies in the vector, whichever way it went in.
        if (origen && posicion >= 0 && bytes > 0 && static_cast<int64_t>(posicion) + bytes <= Posicion()) [[likely]] {
            std::memcpy(m_aBytes.data() + posicion, origen, static_cast<std::size_t>(bytes));
            return true;
        }
        return ReescribirFuera(posicion, origen, bytes);
    }
    // GetPosition without the virtual call: the bytes written so far, or up to where Seek went.
    int32_t Posicion() const { return m_pHueco ? static_cast<int32_t>(m_pHueco - m_aBytes.data()) : 0; }
    // Asks for the lines of the room up to `adelanto` bytes past the position, to be written, each
    // line once: `hasta` is the caller's mark of how far the asking went (0 at first). A stream
    // filled again and again (the day's start of a game) finds its room long gone from the
    // caches, and each run copied in would wait for the lines it lands on. Nothing past the room.
    void AnticiparEscritura(std::size_t adelanto, std::uintptr_t& hasta) const
    {
        if (!m_pHueco)
            return;
        const std::size_t libre = static_cast<std::size_t>(m_pFinHueco - m_pHueco);
        const std::uintptr_t desde = reinterpret_cast<std::uintptr_t>(m_pHueco);
        const std::uintptr_t fin = desde + (adelanto < libre ? adelanto : libre);
        // A mark outside this room (none yet, or left in a room the stream has since moved out of,
        // which may lie above this one) starts again from the position's line.
        if (hasta < desde || hasta - desde > libre + kLinea)
            hasta = desde & ~std::uintptr_t{kLinea - 1};
        for (; hasta < fin; hasta += kLinea)
            __builtin_prefetch(reinterpret_cast<const void*>(hasta), 1);
    }

protected:
    int EscribirBytes(const void* origen, int bytes) override;

private:
    static constexpr std::uintptr_t kLinea = 64;  // a cache line
    // Reescribir of bytes past the position (or of none).
    bool ReescribirFuera(int32_t posicion, const void* origen, int bytes);
    // Whether writes may go into the window (see ConHueco), and the position moved to `posicion`
    // with the window from it.
    bool ConHueco() const;
    void Situar(int32_t posicion);
    // Makes the vector exactly the bytes written.
    void Ajustar();

    // Every write goes into the window from the position to the end of the vector's room
    // (zero-filled once, when it grows); the stream's size is the furthest byte written.
    std::vector<uint8_t> m_aBytes;  // the bytes written, then room for more
    int32_t m_nTam = 0;             // the size, but for what the window took since the last look
};
