#pragma once
// The push parser that turns JSON text into the values of Json.h: a sink that
// takes the text in pieces of any size and drives a table-driven state machine
// byte by byte. Integers only (32-bit; larger ones are refused), strings come
// out as Windows-1252: UTF-8 and \u escapes become the Windows-1252 byte of
// their character, or "?" when it has none.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/Json.h"
#include "formats/comSharedTexts.h"

namespace json {

class JsonReader : public com::Sink {
public:
    JsonReader();
    ~JsonReader() override;

    void write(const void* data, int length, int& taken) override;

    Json* start(com::Well& well, com::Progress* progress);
    Json* start(const com::String& text);
    Json* finish();

    enum { StackSize = 128 };

private:
    // The open containers and the last value hold references of their own, so that a large
    // document leaves no autorelease entry behind for each of its containers and numbers. Only
    // the innermost open container is in _array or _object; a push moves the others here.
    struct Entry {
        com::Retained<JsonArray> array;
        com::Atom* key;
        com::Retained<JsonObject> object;
        int32_t state;
        int32_t membersStart;
    };

    void feed(const unsigned char* data, int length);
    void enter(int target, const unsigned char* data, int at);
    void act(int target, const unsigned char* data, int at);
    void appendRun(const unsigned char* data, int end);
    com::String sharedText();
    com::Atom* key();
    void appendCodePoint(uint32_t code);
    void beginUtf8(unsigned char lead);
    void continueUtf8(unsigned char byte);
    [[noreturn]] void unexpected(unsigned char byte) const;

    com::Retained<JsonArray> _array;
    int64_t _magnitude = 0;
    com::Atom* _key = nullptr;
    com::Retained<JsonObject> _object;
    int32_t _sign = 1;
    int32_t _state;
    Entry _stack[StackSize];
    int32_t _depth = 0;
    // The text of the string being read, its bytes Windows-1252.
    std::string _text;
    com::SharedTexts _values;
    // The members of the open objects, innermost last, each value's reference owned here until
    // its object closes and takes them; the innermost object's begin at _membersStart.
    std::vector<JsonObject::Member> _members;
    int32_t _membersStart = 0;
    // Keys met lately and their atoms, by a hash of their text.
    static constexpr int RecentKeys = 256;
    com::Atom* _recentKeys[RecentKeys] = {};
    int32_t _codePoint = 0;
    com::Retained<Json> _result;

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
