// The engine's recursive mutex with a time-out and its scoped lock.
#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "platform/lienzo/cerrojo.h"

namespace {
// Tries the mutex from another thread and answers whether that thread got it
// (giving it back at once when it did).
bool OtroHiloLoObtiene(CNXMutex& m, int timeout_ms)
{
    return std::async(std::launch::async, [&] {
               const bool ok = m.Lock(timeout_ms);
               if (ok)
                   m.Unlock();
               return ok;
           })
        .get();
}
}  // namespace

TEST(CNXMutex, IsRecursiveInTheThreadThatHoldsIt)
{
    CNXMutex m;
    ASSERT_TRUE(m.Lock());
    ASSERT_TRUE(m.Lock(0));
    ASSERT_TRUE(m.Lock(10));
    EXPECT_TRUE(m.Unlock());
    EXPECT_TRUE(m.Unlock());
    EXPECT_FALSE(OtroHiloLoObtiene(m, 0));  // still held once
    EXPECT_TRUE(m.Unlock());
    EXPECT_TRUE(OtroHiloLoObtiene(m, 0));
    EXPECT_FALSE(m.Unlock());  // one Unlock too many is refused
}

TEST(CNXMutex, TimesOutWhileAnotherThreadHoldsIt)
{
    CNXMutex m;
    std::promise<void> tomado;
    std::promise<void> soltar;
    std::thread duenio([&] {
        m.Lock(CNXMutex::kSinLimite);
        tomado.set_value();
        soltar.get_future().wait();
        m.Unlock();
    });
    tomado.get_future().wait();
    EXPECT_FALSE(m.Lock(0));
    EXPECT_FALSE(m.Lock(20));
    EXPECT_FALSE(m.Unlock());  // not the holder: nothing changes
    EXPECT_FALSE(m.Lock(0));

    // A waiter without a limit gets it as soon as the holder lets go.
    std::atomic<bool> obtenido{false};
    std::thread esperando([&] {
        obtenido = m.Lock(CNXMutex::kSinLimite);
        m.Unlock();
    });
    soltar.set_value();
    duenio.join();
    esperando.join();
    EXPECT_TRUE(obtenido);
    EXPECT_TRUE(m.Lock(0));
    EXPECT_TRUE(m.Unlock());
}

TEST(CLockStub, HoldsTheMutexForItsScope)
{
    CNXMutex m;
    {
        CLockStub cerrojo(m);
        EXPECT_FALSE(OtroHiloLoObtiene(m, 0));
        {
            CLockStub otraVez(&m);  // recursive
            EXPECT_FALSE(OtroHiloLoObtiene(m, 0));
        }
        EXPECT_FALSE(OtroHiloLoObtiene(m, 0));
    }
    EXPECT_TRUE(OtroHiloLoObtiene(m, 0));
    CLockStub nulo(static_cast<CNXMutex*>(nullptr));  // accepted, does nothing
}
