// CNXMutex, the engine's recursive mutex with a time-out, and CLockStub, a scoped lock over it.
#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

class CNXMutex {
public:
    static constexpr int kSinLimite = -1;  // time-out that waits for ever

    CNXMutex() = default;
    CNXMutex(const CNXMutex&) = delete;
    CNXMutex& operator=(const CNXMutex&) = delete;

    // Takes the mutex, waiting at most `timeout_ms` milliseconds (a negative
    // value waits for ever, 0 only tries). The thread that holds it may take it
    // again; every successful Lock needs one Unlock. Returns whether the mutex
    // was taken.
    bool Lock(int timeout_ms = kSinLimite);
    // Gives back one Lock of the calling thread. False, and nothing changes,
    // when the calling thread does not hold the mutex.
    bool Unlock();

private:
    std::mutex m_mutex;                    // guards the two fields below
    std::condition_variable m_liberado;    // signalled when the count drops to 0
    std::thread::id m_duenio;              // holder; default id when free
    int m_nVeces = 0;                      // Locks held by the holder
};

// Takes a mutex for the lifetime of the object, waiting without a limit, and
// gives it back when the object goes. A null mutex is accepted and does nothing.
class CLockStub {
public:
    explicit CLockStub(CNXMutex& mutex) : m_pMutex(&mutex) { m_pMutex->Lock(CNXMutex::kSinLimite); }
    explicit CLockStub(CNXMutex* mutex) : m_pMutex(mutex)
    {
        if (m_pMutex)
            m_pMutex->Lock(CNXMutex::kSinLimite);
    }
    ~CLockStub()
    {
        if (m_pMutex)
            m_pMutex->Unlock();
    }
    CLockStub(const CLockStub&) = delete;
    CLockStub& operator=(const CLockStub&) = delete;

private:
    CNXMutex* m_pMutex;
};
