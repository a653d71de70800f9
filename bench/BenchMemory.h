// The memory figures of a benchmark, read from the process's own resource usage.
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

}  // namespace bench
