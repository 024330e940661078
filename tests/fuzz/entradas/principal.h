// The libFuzzer side of a target: KLB_OBJETIVO_FUZZ(Familia) defines the program's entry points
// over the shared ones of that family (ProbarFamilia, SemillasFamilia). The program names only its
// own family's functions, so that it links only the code they reach: every coverage counter linked
// in is cleared and scanned for each input, and the whole game's were most of the loop's own work.
#pragma once
#include <cstddef>
#include <cstdint>

#include "comun.h"
#include "objetivos.h"

namespace fuzzklb {

// What one fuzz program runs.
struct SProgramaFuzz {
    void (*m_pfnPreparar)();                        // the process's set-up, before the seeds are made
    void (*m_pfnProbar)(const uint8_t*, size_t);    // one input
    void (*m_pfnSemillas)(CSemillas&);              // the seeds, made from the sample world
    const char* const* m_pBanderas;                 // libFuzzer options ahead of the command line's, or null
};

// Puts the program's options in front of the command line's (which still win), prepares the
// process and, when the first corpus folder named on the command line is empty, fills it with the
// program's seeds.
void IniciarFuzz(const SProgramaFuzz& programa, int* argc, char*** argv);
}  // namespace fuzzklb

// The game folder with the sample world and its database loaded (PrepararEntorno), as most readers
// need; KLB_PROGRAMA_FUZZ takes another set-up.
#define KLB_OBJETIVO_FUZZ(familia) KLB_OBJETIVO_FUZZ_CON(familia, nullptr)
#define KLB_OBJETIVO_FUZZ_CON(familia, banderas) KLB_PROGRAMA_FUZZ(familia, ::fuzzklb::PrepararEntorno, banderas)
#define KLB_PROGRAMA_FUZZ(familia, preparar, banderas)                                                       \
    namespace {                                                                                              \
    const ::fuzzklb::SProgramaFuzz kProgramaFuzz = {preparar, ::fuzzklb::Probar##familia,                    \
                                                    ::fuzzklb::Semillas##familia, banderas};                 \
    }                                                                                                        \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                             \
    {                                                                                                        \
        ::fuzzklb::IniciarFuzz(kProgramaFuzz, argc, argv);                                                   \
        return 0;                                                                                            \
    }                                                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)                               \
    {                                                                                                        \
        kProgramaFuzz.m_pfnProbar(datos, tamano);                                                            \
        return 0;                                                                                            \
    }
