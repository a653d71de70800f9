#include "formats/RtfFields.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <limits>

namespace rtf {

namespace {

const char* const TakingIn[] = {"INCLUDEPICTURE", "INCLUDETEXT", "INCLUDE", "IMPORT", "LINK", "DDE",
                                "DDEAUTO",        "DATABASE",    "RD"};

constexpr size_t ShownLength = 200;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    static const char digits[] = "0123456789abcdef";
    const char* at = c != 0 ? std::strchr(digits, std::tolower(static_cast<unsigned char>(c))) : nullptr;
    return at != nullptr ? int(at - digits) : -1;
}

// A field instruction being read: from its "\fldinst" to the end of the group that holds it.
struct Instruction {
    int depth;
    int line;
    int column;
    std::string word;
    std::string shown;
    bool wordDone = false;

    void take(char c)
    {
        if (shown.size() < ShownLength && !(shown.empty() && c == ' '))
            shown += c;
        if (wordDone)
            return;
        if (word.empty() && (c == ' ' || c == '\t'))
            return;
        if (isLetter(c))
            word += char(std::toupper(static_cast<unsigned char>(c)));
        else
            wordDone = true;
    }
    bool takesIn() const
    {
        return std::any_of(std::begin(TakingIn), std::end(TakingIn), [&](const char* each) { return word == each; });
    }
};

}  // namespace

std::vector<OutsideField> fieldsTakingInFromOutside(std::string_view document)
{
    std::vector<OutsideField> found;
    std::vector<Instruction> open;
    int depth = 0, line = 1;
    size_t lineStart = 0;
    int unicodeSkip = 1;  // \ucN: the characters that stand for a \u character where it cannot be
    int skipping = 0;  // fallback characters of the last \u still to pass
    const auto take = [&](char c) {
        if (skipping > 0) {
            --skipping;
            return;
        }
        for (Instruction& each : open)
            each.take(c);
    };
    const auto close = [&](int below) {
        while (!open.empty() && open.back().depth > below) {
            const Instruction& ended = open.back();
            if (ended.takesIn())
                found.push_back({ended.shown, ended.line, ended.column});
            open.pop_back();
        }
    };
    const size_t size = document.size();
    for (size_t at = 0; at < size;) {
        const char c = document[at];
        if (c == '\n') {
            ++line;
            lineStart = at + 1;
            ++at;
            continue;
        }
        if (c == '\r') {
            ++at;
            continue;
        }
        if (c == '{') {
            ++depth;
            ++at;
            continue;
        }
        if (c == '}') {
            --depth;
            close(depth);
            ++at;
            continue;
        }
        if (c != '\\') {
            take(c);
            ++at;
            continue;
        }
        // A control word or symbol.
        const size_t backslash = at;
        ++at;
        if (at >= size)
            break;
        const char next = document[at];
        if (!isLetter(next)) {
            ++at;
            if (next == '\'') {
                const int high = at < size ? hexValue(document[at]) : -1;
                const int low = at + 1 < size ? hexValue(document[at + 1]) : -1;
                if (high >= 0 && low >= 0) {
                    take(char(high * 16 + low));
                    at += 2;
                }
            } else if (next == '\\' || next == '{' || next == '}') {
                take(next);
            } else if (next == '~') {
                take(' ');
            } else if (next == '\n') {
                ++line;
                lineStart = at;
            }
            continue;
        }
        const size_t wordStart = at;
        while (at < size && isLetter(document[at]))
            ++at;
        const std::string_view word = document.substr(wordStart, at - wordStart);
        bool negative = false;
        if (at < size && document[at] == '-' && at + 1 < size && isDigit(document[at + 1])) {
            negative = true;
            ++at;
        }
        long long value = 0;
        bool hasValue = false;
        while (at < size && isDigit(document[at])) {
            if (value < 100000000)
                value = value * 10 + (document[at] - '0');
            hasValue = true;
            ++at;
        }
        if (negative)
            value = -value;
        if (at < size && document[at] == ' ')
            ++at;
        if (word == "fldinst") {
            open.push_back({depth, line, int(backslash - lineStart) + 1, {}, {}, false});
        } else if (word == "bin" && hasValue && value > 0) {
            at += std::min<size_t>(size_t(value), size - at);
        } else if (word == "uc" && hasValue && value >= 0) {
            unicodeSkip = int(std::min<long long>(value, 8));
        } else if (word == "u" && hasValue) {
            const long long code = value < 0 ? value + 65536 : value;
            take(code > 0 && code < 128 ? char(code) : '?');
            skipping = unicodeSkip;
        }
    }
    close(std::numeric_limits<int>::min());
    // Those ended by their groups came out innermost first: the order they stand in.
    std::sort(found.begin(), found.end(), [](const OutsideField& one, const OutsideField& other) {
        return one.line != other.line ? one.line < other.line : one.column < other.column;
    });
    return found;
}

}  // namespace rtf
