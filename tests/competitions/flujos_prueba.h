// Streams of the competition record tests: a memory writer that takes only so many bytes (to make
// a write come up short) and a reader over a byte vector.
#pragma once
#include <cstdint>
#include <vector>

#include "core/flujomemoria.h"
#include "platform/lienzo/lectorbinario.h"

// Accepts at most `capacidad` bytes in all; a write past that comes up short.
class CFlujoLimitado : public CFlujoMemoria {
public:
    explicit CFlujoLimitado(int32_t capacidad) : m_nCapacidad(capacidad) {}

protected:
    int EscribirBytes(const void* origen, int bytes) override
    {
        const int32_t libre = m_nCapacidad - GetPosition();
        if (libre <= 0)
            return 0;
        return CFlujoMemoria::EscribirBytes(origen, bytes < libre ? bytes : libre);
    }

private:
    int32_t m_nCapacidad;
};

// A reader over the bytes (which must outlive it).
class CLectorBytes : public CNXReadBinaryFile {
public:
    explicit CLectorBytes(const std::vector<uint8_t>& bytes, size_t largo = SIZE_MAX)
    {
        OpenMemory(bytes.data(), static_cast<int32_t>(largo < bytes.size() ? largo : bytes.size()));
    }
};
