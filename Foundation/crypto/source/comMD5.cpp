#include "crypto/comMD5.h"

#include <cstring>

#include "core/comException.h"
#include "core/comText.h"

namespace com {

namespace {

constexpr uint32_t rotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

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

// Per-step additive constants and shifts of the four rounds.
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void toHex(String& out, const uint8_t digest[MD5::DigestSize])
{
    char text[2 * MD5::DigestSize];
    writeHex(text, digest, MD5::DigestSize);
    out.setCharacters(text, int(sizeof(text)));
}

}  // namespace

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
    wipe();
    _state[0] = 0x67452301;
    _state[1] = 0xefcdab89;
    _state[2] = 0x98badcfe;
    _state[3] = 0x10325476;
}

void MD5::transform(const uint8_t block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = readLittle32(block + 4 * i);
    uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        switch (i >> 4) {
        case 0:
            f = (b & c) | (~b & d);
            g = i;
            break;
        case 1:
            f = (d & b) | (~d & c);
            g = (5 * i + 1) & 15;
            break;
        case 2:
            f = b ^ c ^ d;
            g = (3 * i + 5) & 15;
            break;
        default:
            f = c ^ (b | ~d);
            g = (7 * i) & 15;
            break;
        }
        uint32_t t = d;
        d = c;
        c = b;
        b = b + rotateLeft(a + f + kSine[i] + x[g], kShift[i >> 4][i & 3]);
        a = t;
    }
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
    volatile uint32_t* vx = x;
    for (int i = 0; i < 16; ++i)
        vx[i] = 0;
}

void MD5::update(const void* data, int length)
{
    if (data == nullptr)
        throw e::Failure("MD5 given an NULL input buffer");
    if (length < 0)
        throw e::Failure("MD5 given an input buffer of negative length");
    if (length == 0)
        return;
    const uint8_t* input = static_cast<const uint8_t*>(data);
    unsigned index = (_count[0] >> 3) & 63;
    uint32_t bits = uint32_t(length) << 3;
    _count[0] += bits;
    if (_count[0] < bits)
        ++_count[1];
    _count[1] += uint32_t(length) >> 29;
    unsigned partLength = 64 - index;
    int i = 0;
    if (unsigned(length) >= partLength) {
        std::memcpy(_buffer + index, input, partLength);
        transform(_buffer);
        for (i = int(partLength); i + 63 < length; i += 64)
            transform(input + i);
        index = 0;
    }
    std::memcpy(_buffer + index, input + i, size_t(length - i));
}

void MD5::update(const char* text)
{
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
    writeLittle32(bits, _count[0]);
    writeLittle32(bits + 4, _count[1]);
    static const uint8_t padding[64] = {0x80};
    unsigned index = (_count[0] >> 3) & 63;
    unsigned padLength = index < 56 ? 56 - index : 120 - index;
    update(padding, int(padLength));
    update(bits, 8);
    for (int i = 0; i < 4; ++i)
        writeLittle32(digest + 4 * i, _state[i]);
    wipe();
}

void MD5::hexDigest(String& out)
{
    uint8_t digest[DigestSize];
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
    return std::memcmp(a, b, DigestSize) == 0;
}

MD5Sink::MD5Sink() { _md5.reset(); }

void MD5Sink::write(const void* data, int count, int& taken)
{
    taken = 0;
    _md5.update(data, count);
    taken = count;
}

void MD5Sink::digest(uint8_t out[MD5::DigestSize]) { _md5.final(out); }

void MD5Sink::hexDigest(String& out) { _md5.hexDigest(out); }

}  // namespace com
