// Load, a keystroke in the middle and save of a 2 MB memo.
//
// A note of 40,000 lines (2,000,000 bytes, every line a paragraph; nine in ten of 38 bytes, the
// tenth of 158, long enough to wrap) is set into a memo laid out 900 pixels wide, a character is typed in the middle
// and the text is read back whole; the saved text must equal the note with that one character.
// The keystroke is timed as the memo does it (its paragraph rewrapped) and, as the peer, with
// every line wrapped again as a whole rewrap would. Means over several rounds are printed, and
// "seconds KEYSTROKE peer FULL" for tools/bench.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//     cmake --build build/bench --target memo_bench
//     FONTCONFIG_FILE=$PWD/Foundation/ui/tests/data/fonts.conf build/bench/bench/memo_bench
#include <chrono>
#include <cstdio>
#include <string>

#include "core/comObject.h"
#include "toolkit/qvMemo.h"
#include "ui/themeTheme.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string note()
{
    std::string text;
    text.reserve(2000000);
    for (int line = 0; line < 40000; ++line) {
        std::string one = "Note " + std::to_string(line) + ": rang about the unit results ";
        // One line in ten is a long paragraph that wraps.
        const size_t length = line % 10 == 0 ? 157 : 37;
        while (one.size() < length)
            one += "abcdefgh "[one.size() % 9];
        one.resize(length);
        text += one + "\n";
    }
    return text;
}

}  // namespace

int main()
{
    com::AutoreleaseScope scope;
    theme::Theme theme;
    const std::string text = note();
    const int rounds = 5, keys = 50;
    double load = 0, keystroke = 0, full = 0, save = 0;
    bool same = true;
    int lines = 0;
    for (int round = 0; round < rounds; ++round) {
        com::Retained<qv::Memo> memo = qv::Memo::create(false, false);
        memo->measure();
        memo->layout(900);
        memo->rewrapAll();
        Clock::time_point start = Clock::now();
        memo->setText(text.data(), static_cast<int>(text.size()));
        load += secondsSince(start);
        lines = memo->lineCount();

        const int middle = static_cast<int>(text.size() / 2);
        start = Clock::now();
        for (int k = 0; k < keys; ++k)
            memo->insertCharacter(middle, 'z');
        keystroke += secondsSince(start) / keys;
        start = Clock::now();
        for (int k = 0; k < keys; ++k) {
            memo->insertCharacter(middle, 'z');
            memo->rewrapAll();
        }
        full += secondsSince(start) / keys;

        start = Clock::now();
        const com::String saved = memo->text();
        save += secondsSince(start);
        std::string expected = text;
        expected.insert(static_cast<size_t>(middle), std::string(2 * keys, 'z'));
        same = same && saved.length() == static_cast<int>(expected.size()) &&
            expected.compare(0, expected.size(), saved.cString(), expected.size()) == 0;
    }
    std::printf("memo of %zu bytes, %d display lines at 900 pixels\n", text.size(), lines);
    std::printf("load            %9.3f ms\n", 1000 * load / rounds);
    std::printf("keystroke       %9.3f ms (its paragraph rewrapped)\n", 1000 * keystroke / rounds);
    std::printf("keystroke, full %9.3f ms (every line rewrapped)\n", 1000 * full / rounds);
    std::printf("save            %9.3f ms\n", 1000 * save / rounds);
    std::printf("saved text %s\n", same ? "identical apart from the typed characters" : "DIFFERS");
    std::printf("seconds %.6f peer %.6f\n", keystroke / rounds, full / rounds);
    return same ? 0 : 1;
}
