// The engine's recursive mutex: an owner and a count under a plain mutex, so
// that a time-out and an Unlock from the wrong thread are both handled.
#include "platform/lienzo/cerrojo.h"

#include <chrono>

bool CNXMutex::Lock(int timeout_ms)
{
    const std::thread::id yo = std::this_thread::get_id();
    std::unique_lock<std::mutex> guarda(m_mutex);
    if (m_nVeces > 0 && m_duenio == yo) {
        ++m_nVeces;
        return true;
    }
    auto libre = [this] { return m_nVeces == 0; };
    if (timeout_ms < 0)
        m_liberado.wait(guarda, libre);
    else if (!m_liberado.wait_for(guarda, std::chrono::milliseconds(timeout_ms), libre))
        return false;
    m_duenio = yo;
    m_nVeces = 1;
    return true;
}

bool CNXMutex::Unlock()
{
    std::lock_guard<std::mutex> guarda(m_mutex);
    if (m_nVeces == 0 || m_duenio != std::this_thread::get_id())
        return false;
    if (--m_nVeces == 0) {
        m_duenio = std::thread::id();
        m_liberado.notify_one();
    }
    return true;
}
