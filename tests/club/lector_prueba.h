// A reader over bytes a memory stream received, kept with it: for reading back what a record wrote.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/lienzo/lectorbinario.h"

class CLectorPrueba : public CNXReadBinaryFile {
public:
    explicit CLectorPrueba(std::vector<uint8_t> bytes) : m_aBytes(std::move(bytes))
    {
        OpenMemory(m_aBytes.data(), static_cast<int32_t>(m_aBytes.size()));
    }

private:
    std::vector<uint8_t> m_aBytes;
};
