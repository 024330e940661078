// The simulator's tests play their matches with the players' figures: where a test's game folder
// lacks the clips, the animation sets make the generator's in memory. Tests of the loader's own
// handling of missing files take the maker away for their time (SinFabricaMemoria).
//
// No test hands the thread's generator on to the next: many drive a player's steps and searches
// directly (outside a match, whose own generator is swapped in and out), so they draw from the
// thread's, and a test whose outcome turns on a draw passed or failed by the order the tests ran in.
// Each test's draws are put back when it ends, so every test starts from the same state whatever
// ran before it (and within a test the draws go on as they fall).
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "tools/simgen/simgen.h"

namespace {

class CEntornoFigurasMemoria : public ::testing::Environment {
public:
    void SetUp() override { InstalarAnimacionesSimgen(); }
    void TearDown() override { InstalarAnimacionesSimgen(false); }
};

[[maybe_unused]] ::testing::Environment* const g_pEntornoFigurasMemoria =
    ::testing::AddGlobalTestEnvironment(new CEntornoFigurasMemoria);

class CAzarPorPrueba : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_nEstado = klb_rand_estado(); }
    // After the test's fixture is gone: whatever it drew, the next test starts where this one did.
    void OnTestEnd(const ::testing::TestInfo&) override { klb_srand(m_nEstado); }

private:
    uint32_t m_nEstado = 0;
};

[[maybe_unused]] const bool g_bAzarPorPrueba = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CAzarPorPrueba);
    return true;
}();

}  // namespace
