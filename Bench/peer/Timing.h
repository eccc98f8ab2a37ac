// Plain timing for the side-by-side benchmark: seconds of one run of some work, and medians.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

using FBenchClock = std::chrono::steady_clock;

template <typename FWork>
double SecondsOf(FWork&& Work)
{
    const FBenchClock::time_point Start = FBenchClock::now();
    Work();
    return std::chrono::duration<double>(FBenchClock::now() - Start).count();
}

// Seconds per run of the work, repeated Runs times in one timed batch.
template <typename FWork>
double SecondsPerRun(int Runs, FWork&& Work)
{
    return SecondsOf([&] {
               for (int Run = 0; Run < Runs; ++Run)
                   Work();
           }) /
           Runs;
}

inline double Median(std::vector<double> Samples)
{
    if (Samples.empty())
        return 0.0;
    const auto Middle = Samples.begin() + Samples.size() / 2;
    std::nth_element(Samples.begin(), Middle, Samples.end());
    return *Middle;
}
