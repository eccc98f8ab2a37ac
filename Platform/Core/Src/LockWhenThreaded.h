// A scoped lock that is taken only once the process runs more than one thread: the host's
// tables are used from the game thread nearly always, and an uncontended lock still costs two
// atomic operations. The C library sets the flag before a second thread starts, and never
// clears it.
#pragma once

#include <mutex>
#include <sys/single_threaded.h>

class FLockWhenThreaded
{
public:
    explicit FLockWhenThreaded(std::mutex& InMutex) : Mutex(__libc_single_threaded ? nullptr : &InMutex)
    {
        if (Mutex)
            Mutex->lock();
    }
    ~FLockWhenThreaded()
    {
        if (Mutex)
            Mutex->unlock();
    }
    FLockWhenThreaded(const FLockWhenThreaded&) = delete;
    FLockWhenThreaded& operator=(const FLockWhenThreaded&) = delete;

private:
    std::mutex* Mutex;
};
