#include "formats/comSharedTexts.h"

#include <cstring>

namespace com {

namespace {

constexpr int longest = 32;
constexpr size_t fewest = 1 << 10;
constexpr size_t most = 1 << 16;

// The characters in a buffer of their own length, copied whole (a string's own copy would stop
// at a zero byte, which a leniently read value may hold).
String made(const char* characters, int length)
{
    String::Ref* ref = String::Ref::createExact(length);
    std::memcpy(ref->characters(), characters, size_t(length));
    ref->setLength(length);
    return String(ref);
}

// The text in a buffer of its own length.
String fitted(const String& text)
{
    if (text.ref()->capacity() == text.length())
        return text;
    return made(text.cString(), text.length());
}

}  // namespace

String& SharedTexts::slot(const char* characters, int length, bool& holds)
{
    // A small document needs a small table; a large one with many different texts gets a larger
    // one (its texts then start again).
    if (_slots.empty() || (_misses > 2 * _slots.size() && _slots.size() < most)) {
        _slots.assign(_slots.empty() ? fewest : 2 * _slots.size(), String());
        _keys.assign(_slots.size(), 0);
        _misses = 0;
    }
    // FNV-1a; a text takes the place of the one before it in its slot.
    uint32_t hash = 2166136261u;
    for (int i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(characters[i])) * 16777619u;
    const size_t index = hash & (_slots.size() - 1);
    const uint64_t key = uint64_t(hash) << 32 | uint32_t(length);
    String& slot = _slots[index];
    holds = _keys[index] == key && std::memcmp(slot.cString(), characters, size_t(length)) == 0;
    if (!holds) {
        _keys[index] = key;
        ++_misses;
    }
    return slot;
}

String SharedTexts::shared(const String& text)
{
    const int length = text.length();
    if (length == 0)
        return text;
    if (length > longest)
        return fitted(text);
    bool holds = false;
    String& found = slot(text.cString(), length, holds);
    if (!holds)
        found = fitted(text);
    return found;
}

String SharedTexts::shared(const char* characters, int length)
{
    if (length == 0)
        return String();
    if (length > longest)
        return made(characters, length);
    bool holds = false;
    String& found = slot(characters, length, holds);
    if (!holds)
        found = made(characters, length);
    return found;
}

}  // namespace com
