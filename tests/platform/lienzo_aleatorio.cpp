// The engine's random number follows the seeded run-time sequence.
#include <gtest/gtest.h>

#include "platform/lienzo/aleatorio.h"
#include "platform/win/crt.h"

TEST(Random, FollowsTheSeededRunTimeSequenceWithinItsRange)
{
    klb_srand(1);
    // The run-time library's first values after seed 1.
    EXPECT_EQ(Random(), 41);
    EXPECT_EQ(Random(), 18467);
    EXPECT_EQ(Random(), 6334);

    klb_srand(12345);
    int primeros[50];
    for (int& v : primeros) {
        v = Random();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRandomMax);
    }
    klb_srand(12345);
    for (int v : primeros)
        EXPECT_EQ(Random(), v);
    klb_srand(1);
}
