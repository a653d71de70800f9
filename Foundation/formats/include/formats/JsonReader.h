#pragma once
// The push parser that turns JSON text into the values of Json.h: a sink that
// takes the text in pieces of any size and drives a table-driven state machine
// byte by byte. Integers only (32-bit; larger ones are refused), strings come
// out as Windows-1252: UTF-8 and \u escapes become the Windows-1252 byte of
// their character, or "?" when it has none.

#include <cstdint>

#include "formats/Json.h"
#include "formats/comSharedTexts.h"

namespace json {

class JsonReader : public com::Sink {
public:
    JsonReader();

    void write(const void* data, int length, int& taken) override;

    Json* start(com::Well& well, com::Progress* progress);
    Json* start(const com::String& text);
    Json* finish();

    enum { StackSize = 128 };

private:
    struct Entry {
        JsonArray* array;
        com::Atom* key;
        JsonObject* object;
        int32_t state;
    };

    void feed(const unsigned char* data, int length);
    void enter(int target, const unsigned char* data, int at);
    void act(int target, const unsigned char* data, int at);
    void appendRun(const unsigned char* data, int end);
    void appendCodePoint(uint32_t code);
    void beginUtf8(unsigned char lead);
    void continueUtf8(unsigned char byte);
    [[noreturn]] void unexpected(unsigned char byte) const;

    JsonArray* _array = nullptr;
    int64_t _magnitude = 0;
    com::Atom* _key = nullptr;
    JsonObject* _object = nullptr;
    int32_t _sign = 1;
    int32_t _state;
    Entry _stack[StackSize];
    int32_t _depth = 0;
    com::String _text;
    com::SharedTexts _values;
    int32_t _codePoint = 0;
    Json* _result = nullptr;

    // Where the pending run of plain string bytes begins in the current piece.
    int _runStart = 0;
    // A UTF-8 character being gathered inside a string: continuation bytes
    // still expected, its code point so far and the range of the next byte.
    int _utf8Need = 0;
    uint32_t _utf8Code = 0;
    unsigned char _utf8Low = 0x80, _utf8High = 0xBF;
    // Text length just after the "?" of an escaped high surrogate, so that its
    // low half adds nothing more.
    int _afterHighSurrogate = -1;
};

}  // namespace json
