// CFlujoMemoria: an output stream that collects its bytes in memory, so that a
// record can be written with its own writer and then placed in an archive or
// compared with what a reader gives back.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/flujo.h"

class CFlujoMemoria : public CNXOutputStream {
public:
    CFlujoMemoria() = default;

    bool IsOpen() const override { return true; }
    int32_t GetPosition() const override { return m_nPos; }
    int32_t GetSize() const override { return static_cast<int32_t>(m_aBytes.size()); }
    // Moves within the bytes written so far (0..size); later writes overwrite.
    bool Seek(int32_t posicion) override;

    const std::vector<uint8_t>& Bytes() const { return m_aBytes; }
    // Forgets every byte and the error flag.
    void Vaciar();

protected:
    int EscribirBytes(const void* origen, int bytes) override;

private:
    std::vector<uint8_t> m_aBytes;
    int32_t m_nPos = 0;  // write position, 0..size
};
