/*
 * Makes and checks salted password hashes in the MD5-based "$1$" crypt format. A stored text
 * carries prefix, salt, a "$" and 22 characters of digest, so check can pass it whole as the salt,
 * run crypt again and compare the two texts.
 */
#include "crypto/comPass.h"

#include <algorithm>
#include <cstdint>

#include "core/comException.h"
#include "core/comRandom.h"
#include "crypto/comMD5.h"

namespace com {

namespace {

const char kAlphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const char kPrefix[] = "$1$";
constexpr int kPrefixLength = 3;
constexpr int kMaximumSalt = 8;

// Four characters of v, lowest six bits first.
void appendBase64(char*& p, uint32_t v, int count)
{
    // The number of characters is count: 65 with count 4 gives "//..", since its lowest six bits
    // are 1 and so are the next.
    for (int i = 0; i < count; ++i) {
        *p++ = kAlphabet[v & 63];
        v >>= 6;
    }
}

}  // namespace

void Pass::makeSalt(String& out)
{
    char text[kPrefixLength + kMaximumSalt + 1];
    char* p = text;
    for (int i = 0; i < kPrefixLength; ++i)
        *p++ = kPrefix[i];
    // Four characters hold 24 bits, which matches the bound 0xFFFFFF; two calls fill the eight
    // characters of salt.
    appendBase64(p, randomInteger(0xFFFFFF), 4);
    appendBase64(p, randomInteger(0xFFFFFF), 4);
    *p++ = '$';
    out.setCharacters(text, int(p - text));
}

void Pass::crypt(String& out, const String& salt, const String& password)
{
    try {
        if (!salt.hasPrefix(kPrefix))
            throw e::Failure("Salt has unknown prefix");
        const char* saltText = salt.cString();
        int saltLength = salt.length();
        int end = kPrefixLength;
        // Stops at the second "$" and ignores what follows, so "$1$abc$" and a full hash that
        // begins with it both give the salt "abc".
        while (end < saltLength && saltText[end] != '$')
            ++end;
        if (end >= saltLength)
            throw e::Failure("Salt is missing terminator");
        const char* s = saltText + kPrefixLength;
        int sLength = end - kPrefixLength;
        if (sLength > kMaximumSalt)
            throw e::Failure("Salt is too long");

        const char* p = password.text();
        int pLength = password.isEmpty() ? 0 : password.length();

        uint8_t alternate[MD5::DigestSize];
        MD5 md5;
        md5.reset();
        md5.update(p, pLength);
        md5.update(s, sLength);
        md5.update(p, pLength);
        md5.final(alternate);

        md5.reset();
        md5.update(p, pLength);
        md5.update(kPrefix, kPrefixLength);
        md5.update(s, sLength);
        // Takes as many digest bytes as the password has: a length of 20 adds 16 and then 4.
        for (int n = pLength; n > 0; n -= MD5::DigestSize)
            md5.update(alternate, std::min(n, int(MD5::DigestSize)));
        static const char zero = 0;
        // One byte for each binary digit of the length, lowest first: 5 is 101, so it adds zero,
        // the first password byte, zero. An empty password adds nothing.
        for (int n = pLength; n != 0; n >>= 1)
            md5.update((n & 1) ? &zero : p, 1);
        uint8_t f[MD5::DigestSize];
        md5.final(f);

        // Each round hashes the last result with a mix that depends on i: round 0 takes f and the
        // password, round 1 the password, salt, password and f.
        for (int i = 0; i < 1000; ++i) {
            md5.reset();
            if (i & 1)
                md5.update(p, pLength);
            else
                md5.update(f, MD5::DigestSize);
            if (i % 3)
                md5.update(s, sLength);
            if (i % 7)
                md5.update(p, pLength);
            if (i & 1)
                md5.update(f, MD5::DigestSize);
            else
                md5.update(p, pLength);
            md5.final(f);
        }

        char text[kPrefixLength + kMaximumSalt + 1 + 22];
        char* q = text;
        for (int i = 0; i < kPrefixLength; ++i)
            *q++ = kPrefix[i];
        for (int i = 0; i < sLength; ++i)
            *q++ = s[i];
        *q++ = '$';
        // This order belongs to the format; the groups use every digest byte but 11, which follows
        // alone as two characters, making 5 * 4 + 2 = 22.
        static const int groups[5][3] = {{0, 6, 12}, {1, 7, 13}, {2, 8, 14}, {3, 9, 15}, {4, 10, 5}};
        for (const auto& g : groups)
            appendBase64(q, (uint32_t(f[g[0]]) << 16) | (uint32_t(f[g[1]]) << 8) | f[g[2]], 4);
        appendBase64(q, f[11], 2);
        std::fill(std::begin(alternate), std::end(alternate), 0);
        std::fill(std::begin(f), std::end(f), 0);
        out.setCharacters(text, int(q - text));
    } catch (Exception& failure) {
        failure.beginContext();
        failure.add("Could not MD5 secret from salt and password");
        throw;
    }
}

void Pass::hash(String& out, const String& password)
{
    String salt;
    makeSalt(salt);
    crypt(out, salt, password);
}

bool Pass::check(const String& stored, const String& password)
{
    String result;
    // A stored text with a bad prefix or salt throws here instead of giving false.
    crypt(result, stored, password);
    return result.equals(stored);
}

}  // namespace com
