// The host's thread helpers: a sleep of the calling thread, which tests can capture instead of
// waiting, and the host's small numbering of the threads that ask for their index.
#pragma once

#include "Array.h"
#include "CoreTypes.h"

// Sleeps the calling thread; under a live FSleepCapture the wait is recorded and skipped.
CORE_API void appSleep(DOUBLE Seconds);

// Records, while it lives, the waits of appSleep from any thread instead of sleeping them.
class CORE_API FSleepCapture
{
public:
    FSleepCapture();
    ~FSleepCapture();
    FSleepCapture(const FSleepCapture&) = delete;
    FSleepCapture& operator=(const FSleepCapture&) = delete;

    // The waits recorded so far, in seconds, in the order they were asked for.
    TArray<DOUBLE> Waits() const;

private:
    friend void appSleep(DOUBLE);
    void Record(DOUBLE Seconds);

    FSleepCapture* Previous;
    TArray<DOUBLE> Recorded;
};

// The host's thread numbering: every thread that asks gets the next index (from 0) once and
// keeps it.
class CORE_API QvThreadUtil
{
public:
    static QvThreadUtil& Get();
    INT GetCurrentThreadIndex();

private:
    INT m_nNextIndex = 0;
};
