#pragma once

#include <sys/resource.h>

// What the whole process has spent so far: the times its threads were woken (each switch to a
// thread that had gone to sleep), its processor time and the most memory it has held.
struct ProcessUsage
{
    static ProcessUsage now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& time)
        { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6; };
        return {usage.ru_nvcsw + usage.ru_nivcsw, seconds(usage.ru_utime) + seconds(usage.ru_stime),
                static_cast<double>(usage.ru_maxrss) / 1024.0};
    }

    long contextSwitches;
    double cpuSeconds;
    double peakResidentMegabytes;
};
