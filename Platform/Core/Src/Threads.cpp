/*
 * Sleeps for the caller or, while a capture is installed, records the requested wait and returns
 * at once; it also numbers threads. Captures nest: each remembers the one before it and puts it
 * back when destroyed. One mutex guards the current capture and its records, another the thread
 * counter.
 */
#include "Threads.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace
{
std::mutex GSleepCaptureMutex;
FSleepCapture* GSleepCapture = nullptr;
std::mutex GThreadIndexMutex;
}

void appSleep(DOUBLE Seconds)
{
    {
        std::lock_guard<std::mutex> Lock(GSleepCaptureMutex);
        if (GSleepCapture)
        {
            GSleepCapture->Record(Seconds);
            return;
        }
    }
    // The lock is released by here, so a real sleep does not hold up other threads.
    if (Seconds > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<DOUBLE>(Seconds));
}

FSleepCapture::FSleepCapture()
{
    std::lock_guard<std::mutex> Lock(GSleepCaptureMutex);
    Previous = GSleepCapture;
    GSleepCapture = this;
}

FSleepCapture::~FSleepCapture()
{
    std::lock_guard<std::mutex> Lock(GSleepCaptureMutex);
    GSleepCapture = Previous;
}

TArray<DOUBLE> FSleepCapture::Waits() const
{
    std::lock_guard<std::mutex> Lock(GSleepCaptureMutex);
    return Recorded;
}

// Called with the capture's lock held.
void FSleepCapture::Record(DOUBLE Seconds)
{
    Recorded.AddItem(Seconds);
}

QvThreadUtil& QvThreadUtil::Get()
{
    static QvThreadUtil Util;
    return Util;
}

INT QvThreadUtil::GetCurrentThreadIndex()
{
    // Each thread keeps its own index, so the lock is taken only on its first call.
    thread_local INT Index = -1;
    if (Index < 0)
    {
        std::lock_guard<std::mutex> Lock(GThreadIndexMutex);
        Index = m_nNextIndex++;
    }
    return Index;
}
