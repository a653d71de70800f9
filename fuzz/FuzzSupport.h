// What the fuzz targets share: the outcome of one reading, the checks that turn a difference into
// a fault, and the ways of handing the same bytes to a reader in pieces.
//
// A reader of outside input may refuse its input with a com::Exception; that is its job. A fault
// is anything else: a crash or a sanitizer report (the fuzzer sees those itself), an e::Assertion
// raised by the input (an internal check is no place to refuse input), or two readings of the
// same bytes that disagree (whole against piecewise, or a value that does not read back the same
// after writing it out).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace fuzz {

// Reports a fault the input showed. Under the fuzzer it prints and aborts, so that libFuzzer keeps
// the input (FuzzAbort.cpp); in the corpus replay it throws, so that the test names the file.
[[noreturn]] void fault(const char* what, const std::string& detail);

// What a reading gave: the result written out as text, or the trace of the failure that refused
// the input.
struct Outcome {
    bool read = false;
    std::string text;
    bool operator==(const Outcome&) const = default;
};

// Runs one reading, whose function answers the result written out.
template <class Read>
Outcome attempt(Read&& read)
{
    Outcome outcome;
    try {
        com::AutoreleaseScope scope;
        outcome.text = read();
        outcome.read = true;
    } catch (const e::Assertion& assertion) {
        fault("outside input raised an assertion", assertion.traceText().cString());
    } catch (const com::Exception& failure) {
        outcome.text = failure.traceText().cString();
    }
    return outcome;
}

inline std::string describe(const Outcome& outcome) { return (outcome.read ? "read: " : "refused: ") + outcome.text; }

// Two readings that must agree.
inline void expectSame(const Outcome& expected, const Outcome& found, const char* how)
{
    if (!(expected == found))
        fault(how, "expected " + describe(expected) + "\nfound    " + describe(found));
}

inline std::string bytes(const com::String& text)
{
    return text.cString() ? std::string(text.cString(), size_t(text.length())) : std::string();
}

// Keeps every byte written to it.
class TextSink : public com::Sink {
public:
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        text.append(static_cast<const char*>(data), size_t(count));
        taken = count;
    }
    std::string text;
};

// How the input is cut into pieces: whole, one byte at a time, or pieces of 1 to 13 bytes (after
// an empty one) whose sizes follow from the input itself, so that a saved input replays with the
// same cuts.
enum class Cut { Whole, Bytes, Mixed };

inline const char* cutName(Cut cut)
{
    switch (cut) {
    case Cut::Whole: return "read whole";
    case Cut::Bytes: return "read a byte at a time";
    default: return "read in pieces";
    }
}

// Calls give(piece, length) for each piece of the input in turn.
template <class Give>
void cut(const uint8_t* data, size_t size, Cut how, Give&& give)
{
    if (how == Cut::Whole) {
        give(data, size);
        return;
    }
    uint32_t seed = 2166136261u;
    for (size_t i = 0; i < std::min<size_t>(size, 64); ++i)
        seed = (seed ^ data[i]) * 16777619u;
    if (how == Cut::Mixed)
        give(data, 0);
    for (size_t at = 0; at < size;) {
        size_t length = 1;
        if (how == Cut::Mixed) {
            seed = seed * 1103515245u + 12345u;
            length = 1 + (seed >> 16) % 13;
        }
        length = std::min(length, size - at);
        give(data + at, length);
        at += length;
    }
}

// A well that pours the input into its sink in pieces.
class PiecesWell : public com::Well {
public:
    PiecesWell(const uint8_t* data, size_t size, Cut how) : _data(data), _size(size), _how(how) {}
    void writeTo(com::Sink& sink, com::Progress*) override
    {
        cut(_data, _size, _how, [&](const uint8_t* piece, size_t length) { sink.writeAll(piece, int32_t(length)); });
    }

private:
    const uint8_t* _data;
    size_t _size;
    Cut _how;
};

// A read-only stream whose reads hand out at most the rest of the current piece, as a pipe or a
// socket may; the bytes stay the caller's.
class PiecesStream : public com::Stream {
public:
    // Autoreleased.
    static PiecesStream* create(const uint8_t* data, size_t size, Cut how)
    {
        return com::autorelease(new PiecesStream(data, size, how));
    }

    bool streamCanRead() override { return true; }
    void read(void* into, int32_t count, int32_t& read) override
    {
        if (_pieceLeft == 0 && _at < _size)
            _pieceLeft = nextPiece();
        const size_t length = std::min({size_t(std::max(count, 0)), _pieceLeft, _size - _at});
        std::copy(_data + _at, _data + _at + length, static_cast<uint8_t*>(into));
        _at += length;
        _pieceLeft -= length;
        read = int32_t(length);
    }

private:
    PiecesStream(const uint8_t* data, size_t size, Cut how) : _data(data), _size(size), _how(how)
    {
        for (size_t i = 0; i < std::min<size_t>(size, 64); ++i)
            _seed = (_seed ^ data[i]) * 16777619u;
    }
    size_t nextPiece()
    {
        if (_how == Cut::Whole)
            return _size;
        if (_how == Cut::Bytes)
            return 1;
        _seed = _seed * 1103515245u + 12345u;
        return 1 + (_seed >> 16) % 13;
    }

    const uint8_t* _data;
    size_t _size;
    Cut _how;
    size_t _at = 0;
    size_t _pieceLeft = 0;
    uint32_t _seed = 2166136261u;
};

}  // namespace fuzz
