// The largest single allocation the program makes while a test looks, on any thread: a reader that
// sizes a list by a count it read and did not check asks for gigabytes, which the sanitizers' own
// allocator may well grant on a machine with room to spare, so the crash alone does not show it.
// The figure comes from the sanitizers' allocation hook; a build without them measures nothing
// (Medida() false), and the test says so rather than passing on a figure it never took.
#pragma once
#include <atomic>
#include <cstddef>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

class CMayorReserva {
public:
    CMayorReserva()
    {
        Mayor().store(0);
        Mirando().store(Instalado());
    }
    ~CMayorReserva() { Mirando().store(false); }
    CMayorReserva(const CMayorReserva&) = delete;
    CMayorReserva& operator=(const CMayorReserva&) = delete;

    // Whether the allocations are seen at all.
    static bool Medida() { return Instalado(); }
    // The largest block asked for since the object was made or last Reiniciar().
    std::size_t Bytes() const { return Mayor().load(); }
    void Reiniciar() { Mayor().store(0); }

private:
    static std::atomic<std::size_t>& Mayor()
    {
        static std::atomic<std::size_t> m{0};
        return m;
    }
    static std::atomic<bool>& Mirando()
    {
        static std::atomic<bool> m{false};
        return m;
    }
    static void AlReservar(const volatile void*, std::size_t bytes)
    {
        if (!Mirando().load(std::memory_order_relaxed))
            return;
        std::size_t antes = Mayor().load(std::memory_order_relaxed);
        while (bytes > antes && !Mayor().compare_exchange_weak(antes, bytes, std::memory_order_relaxed)) {
        }
    }
    static void AlLiberar(const volatile void*) {}
    // The hook is installed once for the program (the sanitizers keep a few slots and give none back).
    static bool Instalado()
    {
        static const bool instalado =
            __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(AlReservar, AlLiberar) != 0;
        return instalado;
    }
};
