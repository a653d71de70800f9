// The memory and processor figures of a benchmark, read from the process's own resource usage.
#pragma once

#include "platform/System.h"

namespace bench {

// The peak resident memory of the process so far, in MiB (the kernel counts it in KiB); 0 where
// the usage cannot be read, so that a figure never stops a run.
inline double peakMegabytes()
{
    auto usage = platform::system::getrusage(RUSAGE_SELF);
    return usage ? double(usage->ru_maxrss) / 1024.0 : 0.0;
}

// The processor time of the process so far, user and system, in seconds; 0 where the usage cannot
// be read.
inline double processorSeconds()
{
    auto usage = platform::system::getrusage(RUSAGE_SELF);
    if (!usage)
        return 0.0;
    return double(usage->ru_utime.tv_sec + usage->ru_stime.tv_sec) +
        double(usage->ru_utime.tv_usec + usage->ru_stime.tv_usec) / 1e6;
}

}  // namespace bench
