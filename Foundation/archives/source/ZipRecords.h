// The records of a ZIP archive as the reader and the writer use them: signatures, sizes and
// little-endian field access. Records are read and written as bytes at fixed offsets, never
// through packed structures.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comString.h"

namespace zip {

constexpr uint32_t ZipFileHeader_Signature = 0x04034B50;
constexpr uint32_t ZipDirectory_Signature = 0x02014B50;
constexpr uint32_t ZipEndOfDirectory_Signature = 0x06054B50;
constexpr uint32_t ZipEndOfDirectoryLocator_Signature = 0x07064B50;
constexpr uint32_t ZipEndOfDirectory64_Signature = 0x06064B50;
// The first four bytes of the first part of a split archive.
constexpr uint32_t ZipSplit_Signature = 0x08074B50;

constexpr int ZipFileHeader_Size = 30;
constexpr int ZipDirectory_Size = 46;
constexpr int ZipEndOfDirectory_Size = 22;
constexpr int ZipEndOfDirectoryLocator_Size = 20;
constexpr int ZipEndOfDirectory64_Size = 56;
constexpr int Zip64Extra_Size = 20;
constexpr uint16_t Zip64Extra_Identifier = 0x0001;
// The longest comment an end record can carry.
constexpr int ZipComment_Maximum = 65535;

// Versions needed to extract: stored, deflated, Zip64.
constexpr uint16_t VersionStored = 10;
constexpr uint16_t VersionDeflated = 20;
constexpr uint16_t VersionZip64 = 45;

// General purpose flag: the name is UTF-8.
constexpr uint16_t FlagUtf8Name = 0x0800;
// The host of "version made by" (its upper byte): Windows NTFS, whose attributes are MS-DOS's.
constexpr uint16_t MadeByWindowsNtfs = 10 << 8;

constexpr uint16_t MethodStored = 0;
constexpr uint16_t MethodDeflated = 8;

// Values of the 16- and 32-bit fields that say "see the Zip64 record or extra field".
constexpr uint16_t Zip64Count = 0xFFFF;
constexpr uint32_t Zip64Size = 0xFFFFFFFF;
// The longest name a header's 16-bit length holds, in bytes.
constexpr size_t MaximumNameSize = 0xFFFF;

inline uint16_t get16(const void* at)
{
    const uint8_t* p = static_cast<const uint8_t*>(at);
    return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t get32(const void* at)
{
    const uint8_t* p = static_cast<const uint8_t*>(at);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint64_t get64(const void* at)
{
    const uint8_t* p = static_cast<const uint8_t*>(at);
    return uint64_t(get32(p)) | (uint64_t(get32(p + 4)) << 32);
}

inline void put16(void* at, uint32_t value)
{
    uint8_t* p = static_cast<uint8_t*>(at);
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}
inline void put32(void* at, uint32_t value)
{
    uint8_t* p = static_cast<uint8_t*>(at);
    put16(p, value & 0xFFFF);
    put16(p + 2, value >> 16);
}
inline void put64(void* at, uint64_t value)
{
    uint8_t* p = static_cast<uint8_t*>(at);
    put32(p, uint32_t(value));
    put32(p + 4, uint32_t(value >> 32));
}

// The first entry of a reader or a writer, in order, whose name equals `wanted` ignoring case.
template <class Parent, class Child>
bool findNamed(const Parent* parent, const com::String& wanted, Child*& found)
{
    typename com::Contains<Parent, Child>::Iterate entries(parent);
    while (Child* entry = entries.next()) {
        if (entry->name().compareToIgnoringCase(wanted) == 0) {
            found = entry;
            return true;
        }
    }
    return false;
}

}  // namespace zip
