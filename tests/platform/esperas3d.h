// Checks of the 3D tests: a point or a vertex at the expected coordinates, within a tolerance.
#pragma once
#include <gtest/gtest.h>

// `p` (anything with x, y and z) within `tolerancia` of (x, y, z), each coordinate checked apart.
template <class P>
void EsperaCerca3D(const P& p, float x, float y, float z, float tolerancia)
{
    EXPECT_NEAR(p.x, x, tolerancia);
    EXPECT_NEAR(p.y, y, tolerancia);
    EXPECT_NEAR(p.z, z, tolerancia);
}
