// The millisecond clock on std::chrono::steady_clock.
#include "platform/win/reloj.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<uint32_t>& Desplazamiento()
{
    // Created on first use, so the clock can be read from other static initializers too.
    static std::atomic<uint32_t> desplazamiento{0};
    return desplazamiento;
}

}  // namespace

uint32_t timeGetTime()
{
    // With no shift, a count of 2^32 + 5 ms reads as 5.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Truncation to 32 bits is the wrap.
    return static_cast<uint32_t>(static_cast<uint64_t>(ms.count())) +
           Desplazamiento().load(std::memory_order_relaxed);
}

uint32_t GetTickCount()
{
    return timeGetTime();
}

void Sleep(uint32_t ms)
{
    if (ms == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void DesplazarReloj(uint32_t ms)
{
    // Replaces the earlier shift instead of adding to it: 100 and then 50 leaves 50.
    Desplazamiento().store(ms, std::memory_order_relaxed);
}
