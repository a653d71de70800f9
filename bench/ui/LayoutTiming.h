// The timing the toolkit's benchmarks share: a page manager's full layout and its repaint into
// an off-screen bitmap, as means of rounds, in milliseconds.
#pragma once

#include <chrono>

#include "toolkit/qvPageManager.h"
#include "ui/winBitmap.h"

namespace bench {

inline void timeLayoutAndPaint(qv::PageManager* manager, win::Bitmap::DC& dc, int rounds, double& layout, double& paint)
{
    using Clock = std::chrono::steady_clock;
    auto millisecondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    layout = paint = 0;
    for (int round = 0; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        manager->relayout();
        layout += millisecondsSince(start);
        manager->invalidateAll();
        start = Clock::now();
        manager->paint(dc);
        paint += millisecondsSince(start);
    }
    layout /= rounds;
    paint /= rounds;
}

}  // namespace bench
