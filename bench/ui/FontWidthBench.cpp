// Text measured by a font's width table against Pango layouts.
//
// Layout measures text thousands of times a page from the 256-entry width table of each font;
// only the canvas's text extent asks Pango. This program measures 10 MB of Windows-1252 text in
// runs of words both ways, checks that both give the same widths, and prints the time of each.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//     cmake --build build/bench --target font_width_bench
//     FONTCONFIG_FILE=$PWD/Foundation/ui/tests/data/fonts.conf build/bench/bench/font_width_bench [megabytes]
//
// tools/bench runs it and takes the last line's totals into its table.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "ui/themeNamed.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"
#include "ui/winCanvas.h"
#include "ui/winFont.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Runs of one to eight words of printable Windows-1252 characters, mostly letters, as a page
// lays them out: a run ends where the line breaks or the font changes.
std::vector<std::string> makeRuns(size_t bytes)
{
    std::mt19937 random(20240);
    std::string printable;
    for (int c = 33; c < 256; ++c)
        if (c != 127 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            printable += char(c);
    const std::string letters = "etaoinshrdlucmfwypvbgkjqxzETAOINSHRDLU";
    std::vector<std::string> runs;
    size_t total = 0;
    while (total < bytes) {
        std::string run;
        int words = 1 + int(random() % 8);
        for (int word = 0; word < words; ++word) {
            if (word > 0)
                run += ' ';
            int length = 1 + int(random() % 10);
            for (int i = 0; i < length; ++i)
                run += random() % 8 == 0 ? printable[random() % printable.size()] : letters[random() % letters.size()];
        }
        total += run.size();
        runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv)
{
    size_t megabytes = argc > 1 ? size_t(std::atoi(argv[1])) : 10;
    com::AutoreleaseRoot root;
    theme::Theme theme;
    std::vector<std::string> runs = makeRuns(megabytes * 1024 * 1024);
    size_t bytes = 0;
    for (const std::string& run : runs)
        bytes += run.size();

    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 1, 1);
    win::Bitmap::DC dc(bitmap);
    win::Canvas canvas(dc);

    Clock::time_point start = Clock::now();
    const int realisations = 20;
    for (int i = 0; i < realisations; ++i)
        win::Font::create("Verdana", 900 + i, false, false, false);
    double realise = secondsSince(start) / realisations;

    std::printf("%zu runs, %zu bytes; realising a font with its table: %.2f ms\n", runs.size(), bytes, realise * 1e3);
    std::printf("%-24s %12s %12s %12s %10s\n", "font", "table s", "Pango s", "table MB/s", "Pango MB/s");
    using Family = win::Font* (*)(int);
    const struct {
        const char* name;
        Family family;
    } families[] = {{"Verdana 9 (plain)", win::Font::plain},
                    {"Verdana 9 bold", win::Font::bold},
                    {"Courier New 9 (fixed)", win::Font::fixed}};
    int mismatches = 0;
    double tableTotal = 0, pangoTotal = 0;
    for (const auto& entry : families) {
        win::Font* font = entry.family(1000);
        canvas.selectFont(font);
        start = Clock::now();
        int64_t tableSum = 0;
        for (const std::string& run : runs)
            tableSum += font->width(run.data(), int(run.size()));
        double table = secondsSince(start);
        start = Clock::now();
        int64_t pangoSum = 0;
        for (const std::string& run : runs) {
            int width = canvas.textWidth(run.data(), int(run.size()));
            pangoSum += width;
            if (width != font->width(run.data(), int(run.size())))
                ++mismatches;
        }
        double pango = secondsSince(start);
        tableTotal += table;
        pangoTotal += pango;
        double mb = double(bytes) / (1024 * 1024);
        std::printf("%-24s %12.4f %12.2f %12.0f %10.2f   (sums %lld, %lld)\n", entry.name, table, pango, mb / table,
                    mb / pango, (long long)tableSum, (long long)pangoSum);
    }
    std::printf("runs whose widths differ: %d\n", mismatches);
    // For tools/bench: the three fonts together, ours and Pango's.
    std::printf("seconds %.6f peer %.6f\n", tableTotal, pangoTotal);
    return mismatches == 0 ? 0 : 1;
}
