// libFuzzer target: any bytes as NAT and RAPT lines, read field by field by every reader of the
// field codec, the key readers too, with widths and field indexes the input chooses. The readers
// never throw; each takes exactly its field (its width, or up to and including the next tab), so
// the line shrinks by what it should; every problem they report names a place inside the line and
// writes its text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Avetmiss/NatField.h"
#include "FuzzSupport.h"
#include "NatFuzz.h"

namespace {

void readLine(const uint8_t* control, size_t controlSize, const com::String& original, bool tabbed)
{
    const fuzz::Outcome outcome = fuzz::attempt([&] {
        AvetmissReadProblems problems;
        NatReadContext context(problems, tabbed ? "RAPT Enrolment.txt" : "NAT00120.txt", tabbed ? 11 : 8, 1, original);
        // The fields are read from the line as its bytes above 0x7F read.
        com::String line = context.line();
        for (size_t i = 0; i < controlSize && !line.isEmpty(); ++i) {
            const int before = line.length();
            const int width = 1 + control[i] % 16;
            NatReadContext* at = context.at(int(control[i] % 29));
            com::String text;
            int32_t number = 0;
            bool isNull = false;
            com::Clock date;
            com::State state;
            int expected = 0;
            switch ((control[i] >> 4) % 4) {
            case 0:
                // The top bits choose the key readers, which keep a byte no reader can give.
                if ((control[i] >> 6) == 3) {
                    NatLine rest(line);
                    if (tabbed)
                        NatField::readTabKey(line, text, width, at);
                    else
                        NatField::readKey(rest, text, width, at);
                    if (!tabbed)
                        rest.dropTakenFrom(line);
                    if (!text.isEmpty() && text.text()[text.length() - 1] == ' ')
                        fuzz::fault("a key kept a trailing blank", std::to_string(text.length()));
                } else {
                    tabbed ? NatField::readTabText(line, text, width, at) : NatField::readText(line, text, width, at);
                }
                expected = width;
                break;
            case 1:
                tabbed ? NatField::readTabNumber(line, number, isNull, width, at)
                       : NatField::readNumber(line, number, isNull, width, at);
                if (isNull && number != 0)
                    fuzz::fault("a null number is not 0", std::to_string(number));
                expected = width;
                break;
            case 2:
                tabbed ? NatField::readTabDate(line, date, at) : NatField::readDate(line, date, at);
                expected = 8;
                break;
            default:
                tabbed ? NatField::readTabState(line, state, at) : NatField::readState(line, state, at);
                if (state.value() != 0 && !state.isValid())
                    fuzz::fault("a state outside the codes", std::to_string(state.value()));
                expected = 2;
                break;
            }
            if (!tabbed && line.length() != (before > expected ? before - expected : 0))
                fuzz::fault("a fixed-width reader took the wrong width", std::to_string(before - line.length()));
            if (tabbed && line.length() >= before)
                fuzz::fault("a tab reader took nothing", std::to_string(before));
        }
        std::string texts;
        for (const AvetmissReadProblem& problem : problems.list()) {
            if (problem.column < 1 || (!tabbed && problem.column > original.length()))
                fuzz::fault("a problem outside the line", std::to_string(problem.column));
            texts += problem.text().cString();
            texts += '\n';
        }
        return texts;
    });
    if (!outcome.read)
        fuzz::fault("a field reader threw", outcome.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    // The first byte says how many control bytes follow; the rest is the line.
    const size_t controlSize = data[0] % 64 < size - 1 ? data[0] % 64 : size - 1;
    const com::String line = fuzz::natBytes(data + 1 + controlSize, size - 1 - controlSize);
    readLine(data + 1, controlSize, line, false);
    readLine(data + 1, controlSize, line, true);
    return 0;
}
