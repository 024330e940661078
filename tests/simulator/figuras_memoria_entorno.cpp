// The simulator's tests play their matches with the players' figures: where a test's game folder
// lacks the clips, the animation sets make the generator's in memory. Tests of the loader's own
// handling of missing files take the maker away for their time (SinFabricaMemoria).
#include <gtest/gtest.h>

#include "tools/simgen/simgen.h"

namespace {

class CEntornoFigurasMemoria : public ::testing::Environment {
public:
    void SetUp() override { InstalarAnimacionesSimgen(); }
    void TearDown() override { InstalarAnimacionesSimgen(false); }
};

[[maybe_unused]] ::testing::Environment* const g_pEntornoFigurasMemoria =
    ::testing::AddGlobalTestEnvironment(new CEntornoFigurasMemoria);

}  // namespace
