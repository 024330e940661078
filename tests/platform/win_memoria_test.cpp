// Reading how the system hands out transparent large pages.
#include <gtest/gtest.h>

#include "platform/win/memoria.h"

namespace {

TEST(ModoPaginasGrandes, TakesTheModeInBrackets)
{
    struct Caso {
        const char* texto;
        EModoPaginasGrandes modo;
    };
    const Caso casos[] = {
        {"[always] madvise never\n", EModoPaginasGrandes::kSiempre},
        {"always [madvise] never\n", EModoPaginasGrandes::kAPeticion},
        {"always madvise [never]\n", EModoPaginasGrandes::kNunca},
        {"always [madvise] never", EModoPaginasGrandes::kAPeticion},
        // The mode's name whole, not a word it begins with or one that begins with it.
        {"[madv] never", EModoPaginasGrandes::kNoSabido},
        {"[madvisex] never", EModoPaginasGrandes::kNoSabido},
        {"[inherit] always", EModoPaginasGrandes::kNoSabido},
        {"always madvise never", EModoPaginasGrandes::kNoSabido},
        {"always [madvise never", EModoPaginasGrandes::kNoSabido},
        {"", EModoPaginasGrandes::kNoSabido},
        {nullptr, EModoPaginasGrandes::kNoSabido},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ModoPaginasGrandes(c.texto), c.modo) << (c.texto ? c.texto : "(null)");
}

}  // namespace
