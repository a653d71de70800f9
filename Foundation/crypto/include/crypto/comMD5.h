// MD5 message digest (RFC 1321), our own so that the password hashes and the
// structure fingerprints do not depend on which hashes a crypto library offers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace com {

class MD5 : public DisableCopying {
public:
    enum { DigestSize = 16 };

    // Everything zero: call reset before the first update.
    MD5();
    ~MD5() override;

    void reset();
    // Null data fails even for length 0, a negative length fails; neither changes the object.
    void update(const void* data, int length);
    // A NUL-terminated text without its NUL; a null text adds nothing.
    void update(const char* text);
    // The string's characters for its length, NULs included.
    void update(const String& text);
    // Writes the digest, then wipes the object (reset before reusing it).
    void final(uint8_t digest[DigestSize]);
    // final, then 32 lowercase hexadecimal characters into out.
    void hexDigest(String& out);

    static void digest(uint8_t out[DigestSize], const void* data, int length);
    static void digest(uint8_t out[DigestSize], const String& text);
    static void hexDigest(String& out, const String& text);
    static bool isEqual(const uint8_t a[DigestSize], const uint8_t b[DigestSize]);

private:
    // Runs the compression over `count` consecutive 64-byte blocks.
    void transform(const uint8_t* blocks, size_t count);
    void wipe();

    uint8_t _buffer[64];
    uint32_t _count[2];  // bits fed, low word first
    uint32_t _state[4];
};

// Digests whatever is written to it; ready from construction.
class MD5Sink : public Sink {
public:
    MD5Sink();
    void write(const void* data, int count, int& taken) override;
    void digest(uint8_t out[MD5::DigestSize]);
    void hexDigest(String& out);

private:
    MD5 _md5;
};

}  // namespace com
