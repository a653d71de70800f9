// A 40-row entry form written, laid out and painted.
//
// The demonstration page of the entries' tests with 40 form rows (labels, edits, values, an
// option strip, a starred heading, a small grid and the save links) is written through the
// section, form and grid writers into a new document, given to a page manager of 1280 x 1024,
// laid out and painted into the off-screen bitmap: what a page does each time it is rebuilt. The
// goal is one frame, 16 ms, for all three; means of 50 rounds.
//
//     FONTCONFIG_FILE=$PWD/Foundation/ui/tests/data/fonts.conf build/bench/bench/form_bench [rows]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "DemoForm.h"
#include "LayoutTiming.h"
#include "core/comObject.h"
#include "toolkit/qvPageManager.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 40;
    const int rounds = 50;
    using Clock = std::chrono::steady_clock;
    com::AutoreleaseScope scope;
    theme::Theme theme;
    entriestest::DemoForm form(rows);
    com::Retained<qv::PageManager> manager = qv::PageManager::create(nullptr);
    manager->resize(1280, 1024);
    win::Font::DC screen;
    com::Retained<win::Bitmap> target = win::Bitmap::createCompatible(screen, 1280, 1024);
    win::Bitmap::DC dc(target);
    manager->setDocument(form.write(), nullptr);
    manager->paint(dc);  // the first paint makes the bitmap and the fonts' width tables

    double writing = 0, layout = 0, paint = 0;
    for (int round = 0; round < rounds; ++round) {
        com::AutoreleaseScope roundScope;
        Clock::time_point start = Clock::now();
        manager->setDocument(form.write(), nullptr);
        writing += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        double roundLayout = 0, roundPaint = 0;
        bench::timeLayoutAndPaint(manager, dc, 1, roundLayout, roundPaint);
        layout += roundLayout;
        paint += roundPaint;
    }
    writing /= rounds;
    layout /= rounds;
    paint /= rounds;
    std::printf("form of %d rows (%d px high) in a page window of 1280 x 1024\n", rows,
                manager->document()->size().height);
    std::printf("written         %8.2f ms\n", writing);
    std::printf("layout          %8.2f ms\n", layout);
    std::printf("paint and copy  %8.2f ms\n", paint);
    std::printf("all three       %8.2f ms (goal 16)\n", writing + layout + paint);
    std::printf("seconds %.6f\n", (writing + layout + paint) / 1000);  // for tools/bench
    return 0;
}
