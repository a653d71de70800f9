/*
 * Holds a UUID as a record of one 32-bit part, two 16-bit parts and eight single bytes, and
 * converts it to and from text and a 16-byte array. The array has the high byte of each part
 * first, the order of the digits in the text, so parsed text and random bytes both enter through
 * setBytes. Comparison works on the parts as numbers, while the hash takes their bytes low byte
 * first.
 */
#include "system/comUuid.h"

#include <cstdio>
#include <cstring>
#include <uuid/uuid.h>

#include "core/comException.h"
#include "core/comReserve.h"
#include "core/comText.h"

namespace com {

namespace {

// Reads the 8-4-4-4-12 form into bytes; nothing more and nothing less.
bool parse(const char* text, uint8_t bytes[16])
{
    // The exact length also keeps the reads of text[i + 1] below inside the string.
    if (!text || std::strlen(text) != 36)
        return false;
    int out = 0;
    for (int i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-')
                return false;
            ++i;
            continue;
        }
        // Each group has an even number of digits, so a pair never straddles a hyphen. The 32
        // digits fill exactly 16 bytes.
        if (!isHexDigit(text[i]) || !isHexDigit(text[i + 1]))
            return false;
        bytes[out++] = static_cast<uint8_t>(hexValue(text[i]) * 16 + hexValue(text[i + 1]));
        i += 2;
    }
    return true;
}

}  // namespace

UUID::UUID() { zero(); }

// The base is default-constructed, so only the record is taken from the other object.
UUID::UUID(const UUID& other) : DisableCopying(), _record(other._record) {}

UUID& UUID::operator=(const UUID& other)
{
    _record = other._record;
    return *this;
}

void UUID::getBytes(uint8_t bytes[16]) const
{
    bytes[0] = static_cast<uint8_t>(_record.data1 >> 24);
    bytes[1] = static_cast<uint8_t>(_record.data1 >> 16);
    bytes[2] = static_cast<uint8_t>(_record.data1 >> 8);
    bytes[3] = static_cast<uint8_t>(_record.data1);
    bytes[4] = static_cast<uint8_t>(_record.data2 >> 8);
    bytes[5] = static_cast<uint8_t>(_record.data2);
    bytes[6] = static_cast<uint8_t>(_record.data3 >> 8);
    bytes[7] = static_cast<uint8_t>(_record.data3);
    std::memcpy(bytes + 8, _record.data4, 8);
}

void UUID::setBytes(const uint8_t bytes[16])
{
    // Bytes 12 34 56 78 (hex) give 0x12345678. The widening comes before the shift because a byte
    // of 0x80 or more, promoted to int, would reach the sign bit.
    _record.data1 = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
    _record.data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    _record.data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(_record.data4, bytes + 8, 8);
}

void UUID::generate()
{
    uuid_t bytes;
    uuid_generate_random(bytes);
    setBytes(bytes);
}

void UUID::zero() { std::memset(&_record, 0, sizeof _record); }

bool UUID::isZero() const
{
    static const Record nil{};
    return std::memcmp(&_record, &nil, sizeof nil) == 0;
}

bool UUID::equals(const UUID& other) const { return compare(other) == 0; }

int UUID::compare(const UUID& other) const
{
    // The first differing part decides. A memcmp would not give this order on a little-endian
    // machine: it would put 0x00000100 before 0x00000001.
    auto order = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
    if (int c = order(_record.data1, other._record.data1))
        return c;
    if (int c = order(_record.data2, other._record.data2))
        return c;
    if (int c = order(_record.data3, other._record.data3))
        return c;
    for (int i = 0; i < 8; ++i)
        if (int c = order(_record.data4[i], other._record.data4[i]))
            return c;
    return 0;
}

uint16_t UUID::hash() const
{
    // The DCE checksum over the record's bytes as they lie in memory (parts low byte first).
    uint8_t bytes[16];
    bytes[0] = static_cast<uint8_t>(_record.data1);
    bytes[1] = static_cast<uint8_t>(_record.data1 >> 8);
    bytes[2] = static_cast<uint8_t>(_record.data1 >> 16);
    bytes[3] = static_cast<uint8_t>(_record.data1 >> 24);
    bytes[4] = static_cast<uint8_t>(_record.data2);
    bytes[5] = static_cast<uint8_t>(_record.data2 >> 8);
    bytes[6] = static_cast<uint8_t>(_record.data3);
    bytes[7] = static_cast<uint8_t>(_record.data3 >> 8);
    std::memcpy(bytes + 8, _record.data4, 8);
    int c0 = 0, c1 = 0;
    for (uint8_t byte : bytes) {
        c0 += byte;
        c1 += c0;
    }
    // The remainder of a negative number is zero or negative in C++, so 255 is added to bring x
    // into 0 to 254. With data1 = 1 and all else zero, c0 is 1 and c1 is 16, so x is 239, y is 15
    // and the hash is 4079.
    int x = -c1 % 255;
    if (x < 0)
        x += 255;
    int y = (c1 - c0) % 255;
    if (y < 0)
        y += 255;
    return static_cast<uint16_t>(y * 256 + x);
}

const char* UUID::toString() const
{
    // The text takes 36 characters and a terminating null, 37 in all.
    Reserve reserve(40);
    std::snprintf(reserve.buffer(), reserve.size(), "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", _record.data1,
                  _record.data2, _record.data3, _record.data4[0], _record.data4[1], _record.data4[2], _record.data4[3],
                  _record.data4[4], _record.data4[5], _record.data4[6], _record.data4[7]);
    return reserve.keep();
}

String UUID::asString() const { return String(toString()); }

void UUID::fromString(const char* text)
{
    if (!tryFromString(text))
        throw e::Win32(InvalidStringStatus, String("com::UUID::fromString"));
}

bool UUID::tryFromString(const char* text)
{
    // Parsing goes to a local array because a bad digit can turn up after some bytes are written;
    // on failure, null text included, the record keeps its old value.
    uint8_t bytes[16];
    if (!parse(text, bytes))
        return false;
    setBytes(bytes);
    return true;
}

}  // namespace com
