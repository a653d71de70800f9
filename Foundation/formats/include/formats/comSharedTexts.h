// The short texts a reader handed out lately, so that equal ones share one buffer, and every text
// in a buffer that fits it.
//
// Codes, flags, states and names repeat through most documents, and each value of a tree would
// otherwise hold a buffer of its own: about 80 bytes for a few characters. Strings are copied on
// write, so a shared buffer never changes under another holder.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comString.h"

namespace com {

class SharedTexts {
public:
    // The text, or an equal one handed out before (texts over 32 characters are never shared). A
    // text is handed out in a buffer of its own length: a reader's buffers grow in steps.
    String shared(const String& text);
    // The same for text given as its characters, no zero byte among them.
    String shared(const char* characters, int length);

private:
    // The slot of a text of 1 to 32 characters, and whether it holds that text.
    String& slot(const char* characters, int length, bool& holds);

    std::vector<String> _slots;
    // Each slot's hash and length, beside the slots: a text that differs from its slot's is told
    // so without reaching into the slot's buffer, which in a large table is seldom in the cache.
    std::vector<uint64_t> _keys;
    uint32_t _misses = 0;
};

}  // namespace com
