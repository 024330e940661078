// An output stream that keeps what it is given up to a limit and then takes nothing more (a full
// disk, a short buffer), or nothing at all while closed: for the writers' checks of short and
// failed writes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/lienzo/flujo.h"

class CFlujoLimitado : public CNXOutputStream {
public:
    // `limite` bytes at most (-1: no limit); `abierto` false, a stream that never opened.
    explicit CFlujoLimitado(int limite = -1, bool abierto = true) : m_nLimite(limite), m_bAbierto(abierto) {}
    bool IsOpen() const override { return m_bAbierto; }
    int32_t GetPosition() const override { return static_cast<int32_t>(m_aBytes.size()); }
    int32_t GetSize() const override { return static_cast<int32_t>(m_aBytes.size()); }
    bool Seek(int32_t) override { return false; }
    std::vector<uint8_t> m_aBytes;  // what was taken

protected:
    int EscribirBytes(const void* origen, int bytes) override
    {
        if (!m_bAbierto || bytes <= 0)
            return 0;
        const int libre = m_nLimite < 0 ? bytes : m_nLimite - static_cast<int>(m_aBytes.size());
        const int n = std::max(0, std::min(bytes, libre));
        const auto* p = static_cast<const uint8_t*>(origen);
        m_aBytes.insert(m_aBytes.end(), p, p + n);
        return n;
    }

private:
    int m_nLimite;
    bool m_bAbierto;
};
