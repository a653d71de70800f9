/*
 * Computes MD5 digests of data that arrives in pieces of any size, as raw bytes or as hex text.
 * The calls must run reset, then update as often as needed, then final, since a new or finished
 * object holds zeros and not the starting state. Between updates, _buffer keeps the bytes that do
 * not yet fill a block of 64, _count the message length in bits, and _state the running hash. The
 * static helpers run the whole sequence on one input, and MD5Sink does the same for streamed
 * output.
 */
#include "crypto/comMD5.h"

#include <cstring>

#include "core/comException.h"
#include "core/comText.h"

namespace com {

namespace {

// n must lie between 1 and 31, since a shift by 32 is undefined for a 32-bit value; the steps
// below use 4 to 23.
constexpr uint32_t rotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Built byte by byte, so it works for any alignment and on any host byte order: 01 02 03 04 gives
// 0x04030201.
inline uint32_t readLittle32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void writeLittle32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

void toHex(String& out, const uint8_t digest[MD5::DigestSize])
{
    // Exactly 32 digits without a terminator, so the length is handed over with them.
    char text[2 * MD5::DigestSize];
    writeHex(text, digest, MD5::DigestSize);
    out.setCharacters(text, int(sizeof(text)));
}

}  // namespace

// Leaves the state at zero, which is not a valid start; reset must come before the first update.
MD5::MD5() { wipe(); }

MD5::~MD5() { wipe(); }

void MD5::wipe()
{
    // volatile so that the wipe of a secret-bearing state is not optimised away
    volatile uint8_t* b = _buffer;
    for (size_t i = 0; i < sizeof(_buffer); ++i)
        b[i] = 0;
    volatile uint32_t* c = _count;
    for (int i = 0; i < 2; ++i)
        c[i] = 0;
    volatile uint32_t* s = _state;
    for (int i = 0; i < 4; ++i)
        s[i] = 0;
}

void MD5::reset()
{
    // Also clears the bit count and the buffered bytes, so an unfinished message leaves nothing
    // behind in the next one.
    wipe();
    _state[0] = 0x67452301;
    _state[1] = 0xefcdab89;
    _state[2] = 0x98badcfe;
    _state[3] = 0x10325476;
}

// The four rounds written out step by step (as RFC 1321 gives them), so that the compiler keeps
// the state in registers and folds each step's constant, word and shift into its instructions; a
// loop of 64 steps picks them from tables and branches on the round at every step, which was the
// most of MD5's cost. Whole blocks of the caller's data are taken where they lie.
#define VANTO_MD5_STEP(f, a, b, c, d, x, t, s)                                                                         \
    a += f(b, c, d) + (x) + (t);                                                                                       \
    a = rotateLeft(a, s) + b;
// A bitwise choice without a branch: where a bit of x is 1 the result takes y, elsewhere z.
#define VANTO_MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
// The same choice with z as the selector: x where z is 1, elsewhere y.
#define VANTO_MD5_G(x, y, z) ((y) ^ ((z) & ((x) ^ (y))))
#define VANTO_MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define VANTO_MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))

// Reads count blocks of 64 bytes each and carries the state from one to the next. A count of 0
// leaves the state as it was, which update relies on when no whole block remains.
void MD5::transform(const uint8_t* blocks, size_t count)
{
    uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    uint32_t x[16];
    for (; count > 0; --count, blocks += 64) {
        for (int i = 0; i < 16; ++i)
            x[i] = readLittle32(blocks + 4 * i);
        // The state before the block, added back after its 64 steps.
        const uint32_t a0 = a, b0 = b, c0 = c, d0 = d;
        // The step macro ends in its own semicolon, so none follows here. Each line changes only
        // its first register, and the names rotate from line to line instead of the values being
        // moved; after four steps they are back in place.
        VANTO_MD5_STEP(VANTO_MD5_F, a, b, c, d, x[0], 0xd76aa478, 7)
        VANTO_MD5_STEP(VANTO_MD5_F, d, a, b, c, x[1], 0xe8c7b756, 12)
        VANTO_MD5_STEP(VANTO_MD5_F, c, d, a, b, x[2], 0x242070db, 17)
        VANTO_MD5_STEP(VANTO_MD5_F, b, c, d, a, x[3], 0xc1bdceee, 22)
        VANTO_MD5_STEP(VANTO_MD5_F, a, b, c, d, x[4], 0xf57c0faf, 7)
        VANTO_MD5_STEP(VANTO_MD5_F, d, a, b, c, x[5], 0x4787c62a, 12)
        VANTO_MD5_STEP(VANTO_MD5_F, c, d, a, b, x[6], 0xa8304613, 17)
        VANTO_MD5_STEP(VANTO_MD5_F, b, c, d, a, x[7], 0xfd469501, 22)
        VANTO_MD5_STEP(VANTO_MD5_F, a, b, c, d, x[8], 0x698098d8, 7)
        VANTO_MD5_STEP(VANTO_MD5_F, d, a, b, c, x[9], 0x8b44f7af, 12)
        VANTO_MD5_STEP(VANTO_MD5_F, c, d, a, b, x[10], 0xffff5bb1, 17)
        VANTO_MD5_STEP(VANTO_MD5_F, b, c, d, a, x[11], 0x895cd7be, 22)
        VANTO_MD5_STEP(VANTO_MD5_F, a, b, c, d, x[12], 0x6b901122, 7)
        VANTO_MD5_STEP(VANTO_MD5_F, d, a, b, c, x[13], 0xfd987193, 12)
        VANTO_MD5_STEP(VANTO_MD5_F, c, d, a, b, x[14], 0xa679438e, 17)
        VANTO_MD5_STEP(VANTO_MD5_F, b, c, d, a, x[15], 0x49b40821, 22)

        VANTO_MD5_STEP(VANTO_MD5_G, a, b, c, d, x[1], 0xf61e2562, 5)
        VANTO_MD5_STEP(VANTO_MD5_G, d, a, b, c, x[6], 0xc040b340, 9)
        VANTO_MD5_STEP(VANTO_MD5_G, c, d, a, b, x[11], 0x265e5a51, 14)
        VANTO_MD5_STEP(VANTO_MD5_G, b, c, d, a, x[0], 0xe9b6c7aa, 20)
        VANTO_MD5_STEP(VANTO_MD5_G, a, b, c, d, x[5], 0xd62f105d, 5)
        VANTO_MD5_STEP(VANTO_MD5_G, d, a, b, c, x[10], 0x02441453, 9)
        VANTO_MD5_STEP(VANTO_MD5_G, c, d, a, b, x[15], 0xd8a1e681, 14)
        VANTO_MD5_STEP(VANTO_MD5_G, b, c, d, a, x[4], 0xe7d3fbc8, 20)
        VANTO_MD5_STEP(VANTO_MD5_G, a, b, c, d, x[9], 0x21e1cde6, 5)
        VANTO_MD5_STEP(VANTO_MD5_G, d, a, b, c, x[14], 0xc33707d6, 9)
        VANTO_MD5_STEP(VANTO_MD5_G, c, d, a, b, x[3], 0xf4d50d87, 14)
        VANTO_MD5_STEP(VANTO_MD5_G, b, c, d, a, x[8], 0x455a14ed, 20)
        VANTO_MD5_STEP(VANTO_MD5_G, a, b, c, d, x[13], 0xa9e3e905, 5)
        VANTO_MD5_STEP(VANTO_MD5_G, d, a, b, c, x[2], 0xfcefa3f8, 9)
        VANTO_MD5_STEP(VANTO_MD5_G, c, d, a, b, x[7], 0x676f02d9, 14)
        VANTO_MD5_STEP(VANTO_MD5_G, b, c, d, a, x[12], 0x8d2a4c8a, 20)

        VANTO_MD5_STEP(VANTO_MD5_H, a, b, c, d, x[5], 0xfffa3942, 4)
        VANTO_MD5_STEP(VANTO_MD5_H, d, a, b, c, x[8], 0x8771f681, 11)
        VANTO_MD5_STEP(VANTO_MD5_H, c, d, a, b, x[11], 0x6d9d6122, 16)
        VANTO_MD5_STEP(VANTO_MD5_H, b, c, d, a, x[14], 0xfde5380c, 23)
        VANTO_MD5_STEP(VANTO_MD5_H, a, b, c, d, x[1], 0xa4beea44, 4)
        VANTO_MD5_STEP(VANTO_MD5_H, d, a, b, c, x[4], 0x4bdecfa9, 11)
        VANTO_MD5_STEP(VANTO_MD5_H, c, d, a, b, x[7], 0xf6bb4b60, 16)
        VANTO_MD5_STEP(VANTO_MD5_H, b, c, d, a, x[10], 0xbebfbc70, 23)
        VANTO_MD5_STEP(VANTO_MD5_H, a, b, c, d, x[13], 0x289b7ec6, 4)
        VANTO_MD5_STEP(VANTO_MD5_H, d, a, b, c, x[0], 0xeaa127fa, 11)
        VANTO_MD5_STEP(VANTO_MD5_H, c, d, a, b, x[3], 0xd4ef3085, 16)
        VANTO_MD5_STEP(VANTO_MD5_H, b, c, d, a, x[6], 0x04881d05, 23)
        VANTO_MD5_STEP(VANTO_MD5_H, a, b, c, d, x[9], 0xd9d4d039, 4)
        VANTO_MD5_STEP(VANTO_MD5_H, d, a, b, c, x[12], 0xe6db99e5, 11)
        VANTO_MD5_STEP(VANTO_MD5_H, c, d, a, b, x[15], 0x1fa27cf8, 16)
        VANTO_MD5_STEP(VANTO_MD5_H, b, c, d, a, x[2], 0xc4ac5665, 23)

        VANTO_MD5_STEP(VANTO_MD5_I, a, b, c, d, x[0], 0xf4292244, 6)
        VANTO_MD5_STEP(VANTO_MD5_I, d, a, b, c, x[7], 0x432aff97, 10)
        VANTO_MD5_STEP(VANTO_MD5_I, c, d, a, b, x[14], 0xab9423a7, 15)
        VANTO_MD5_STEP(VANTO_MD5_I, b, c, d, a, x[5], 0xfc93a039, 21)
        VANTO_MD5_STEP(VANTO_MD5_I, a, b, c, d, x[12], 0x655b59c3, 6)
        VANTO_MD5_STEP(VANTO_MD5_I, d, a, b, c, x[3], 0x8f0ccc92, 10)
        VANTO_MD5_STEP(VANTO_MD5_I, c, d, a, b, x[10], 0xffeff47d, 15)
        VANTO_MD5_STEP(VANTO_MD5_I, b, c, d, a, x[1], 0x85845dd1, 21)
        VANTO_MD5_STEP(VANTO_MD5_I, a, b, c, d, x[8], 0x6fa87e4f, 6)
        VANTO_MD5_STEP(VANTO_MD5_I, d, a, b, c, x[15], 0xfe2ce6e0, 10)
        VANTO_MD5_STEP(VANTO_MD5_I, c, d, a, b, x[6], 0xa3014314, 15)
        VANTO_MD5_STEP(VANTO_MD5_I, b, c, d, a, x[13], 0x4e0811a1, 21)
        VANTO_MD5_STEP(VANTO_MD5_I, a, b, c, d, x[4], 0xf7537e82, 6)
        VANTO_MD5_STEP(VANTO_MD5_I, d, a, b, c, x[11], 0xbd3af235, 10)
        VANTO_MD5_STEP(VANTO_MD5_I, c, d, a, b, x[2], 0x2ad7d2bb, 15)
        VANTO_MD5_STEP(VANTO_MD5_I, b, c, d, a, x[9], 0xeb86d391, 21)
        a += a0;
        // These sums wrap modulo 2^32, as the algorithm requires.
        b += b0;
        c += c0;
        d += d0;
    }
    _state[0] = a;
    _state[1] = b;
    _state[2] = c;
    _state[3] = d;
    // The words may be a secret's (a password hash): no copy of them stays on the stack.
    volatile uint32_t* vx = x;
    for (int i = 0; i < 16; ++i)
        vx[i] = 0;
}

#undef VANTO_MD5_STEP
#undef VANTO_MD5_F
#undef VANTO_MD5_G
#undef VANTO_MD5_H
#undef VANTO_MD5_I

void MD5::update(const void* data, int length)
{
    // Tested before the length, so a null pointer is refused even with length 0.
    if (data == nullptr)
        throw e::Failure("MD5 given an NULL input buffer");
    if (length < 0)
        throw e::Failure("MD5 given an input buffer of negative length");
    if (length == 0)
        return;
    const uint8_t* input = static_cast<const uint8_t*>(data);
    // The count is in bits: dividing by 8 and keeping the low six bits gives the number of bytes
    // waiting in _buffer, from 0 to 63.
    unsigned index = (_count[0] >> 3) & 63;
    uint32_t bits = uint32_t(length) << 3;
    _count[0] += bits;
    // After an unsigned addition, a sum smaller than the added part means it wrapped, so one is
    // carried into the high word.
    if (_count[0] < bits)
        ++_count[1];
    // The three bits that the shift by 3 pushed out of the low word: a length of 2^29 adds 0 there
    // and 1 here.
    _count[1] += uint32_t(length) >> 29;
    unsigned partLength = 64 - index;
    int i = 0;
    // With 60 bytes waiting and 200 arriving, 4 complete the buffered block, 192 are hashed in
    // place as three blocks, and the last 4 go to the start of _buffer.
    if (unsigned(length) >= partLength) {
        std::memcpy(_buffer + index, input, partLength);
        transform(_buffer, 1);
        i = int(partLength);
        size_t whole = size_t(length - i) / 64;
        transform(input + i, whole);
        i += int(whole * 64);
        index = 0;
    }
    // At most 63 bytes are left, so they fit behind index; a piece too small to complete the block
    // is simply appended.
    std::memcpy(_buffer + index, input + i, size_t(length - i));
}

void MD5::update(const char* text)
{
    // Null counts as empty text here, unlike in the overload that takes a length.
    if (text == nullptr)
        return;
    update(text, int(std::strlen(text)));
}

void MD5::update(const String& text)
{
    if (text.isEmpty())
        return;
    update(text.cString(), text.length());
}

void MD5::final(uint8_t digest[DigestSize])
{
    uint8_t bits[8];
    // The length must be saved before the padding, because update counts the padding bytes too.
    writeLittle32(bits, _count[0]);
    writeLittle32(bits + 4, _count[1]);
    static const uint8_t padding[64] = {0x80};
    unsigned index = (_count[0] >> 3) & 63;
    // Fills up to 56 bytes modulo 64, leaving 8 for the length. With 3 bytes waiting it adds 53;
    // with 60 it adds 60 and spills into another block. It is never 0, so the 0x80 marker goes in,
    // and at most 64, the size of the array.
    unsigned padLength = index < 56 ? 56 - index : 120 - index;
    update(padding, int(padLength));
    // These 8 bytes complete the last block, so update runs transform and _state holds the result.
    update(bits, 8);
    for (int i = 0; i < 4; ++i)
        writeLittle32(digest + 4 * i, _state[i]);
    // The object cannot go on from here; another message needs reset first.
    wipe();
}

void MD5::hexDigest(String& out)
{
    uint8_t digest[DigestSize];
    // Ends the message just as final does, so the digest can be fetched once.
    final(digest);
    toHex(out, digest);
}

void MD5::digest(uint8_t out[DigestSize], const void* data, int length)
{
    MD5 md5;
    md5.reset();
    md5.update(data, length);
    md5.final(out);
}

void MD5::digest(uint8_t out[DigestSize], const String& text)
{
    MD5 md5;
    md5.reset();
    md5.update(text);
    md5.final(out);
}

void MD5::hexDigest(String& out, const String& text)
{
    MD5 md5;
    md5.reset();
    md5.update(text);
    md5.hexDigest(out);
}

bool MD5::isEqual(const uint8_t a[DigestSize], const uint8_t b[DigestSize])
{
    // Both pointers must lead to 16 bytes; the array size in the parameter list is not enforced by
    // the language.
    return std::memcmp(a, b, DigestSize) == 0;
}

// The only reset in the sink, so one sink serves one message.
MD5Sink::MD5Sink() { _md5.reset(); }

void MD5Sink::write(const void* data, int count, int& taken)
{
    // Stays 0 if update throws, so the caller does not count a refused piece as written.
    taken = 0;
    _md5.update(data, count);
    taken = count;
}

void MD5Sink::digest(uint8_t out[MD5::DigestSize]) { _md5.final(out); }

void MD5Sink::hexDigest(String& out) { _md5.hexDigest(out); }

}  // namespace com
