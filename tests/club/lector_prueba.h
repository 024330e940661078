// A reader over bytes a memory stream received, kept with it: for reading back what a record wrote;
// a record written and read back, and its every cut short of its whole refused.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/flujomemoria.h"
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

// A new record of class R reading each cut of `bytes` shorter than the whole fails.
template <class R>
void CadaCorteFalla(const std::vector<uint8_t>& bytes)
{
    for (size_t corte = 0; corte < bytes.size(); ++corte) {
        CLectorPrueba lc(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(corte)));
        R r;
        EXPECT_FALSE(r.Leer(lc)) << corte;
    }
}

// `r` written with its own writer into `tamano` bytes and read back whole into `leido`.
template <class R>
void Releer(const R& r, size_t tamano, R& leido)
{
    CFlujoMemoria f;
    r.Escribir(f);
    ASSERT_EQ(f.Bytes().size(), tamano);
    CLectorPrueba l(f.Bytes());
    ASSERT_TRUE(leido.Leer(l));
}
