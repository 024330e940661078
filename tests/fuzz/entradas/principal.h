// The libFuzzer side of a target: KLB_OBJETIVO_FUZZ(nombre) defines the
// program's entry points over the shared one of that name.
#pragma once
#include <cstddef>
#include <cstdint>

namespace fuzzklb {
// Prepares the game folder and, when the first corpus folder named on the
// command line is empty, fills it with the target's seeds from the sample
// world. Stops the program for an unknown target.
// `banderas`, when given, are libFuzzer options put in front of the command
// line's (which still win).
void IniciarFuzz(const char* nombre, int* argc, char*** argv, const char* const* banderas = nullptr);
// Runs one input through the target named at start-up.
void EjecutarFuzz(const uint8_t* datos, size_t tamano);
}  // namespace fuzzklb

#define KLB_OBJETIVO_FUZZ(nombre) KLB_OBJETIVO_FUZZ_CON(nombre, nullptr)
#define KLB_OBJETIVO_FUZZ_CON(nombre, banderas)                                       \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                      \
    {                                                                                 \
        ::fuzzklb::IniciarFuzz(nombre, argc, argv, banderas);                         \
        return 0;                                                                     \
    }                                                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)        \
    {                                                                                 \
        ::fuzzklb::EjecutarFuzz(datos, tamano);                                       \
        return 0;                                                                     \
    }
