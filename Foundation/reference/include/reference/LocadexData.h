// The postcode listing as one image: a 40-byte header and five flat tables behind it.
//
// The listing is built once from the national postcode file (LocadexCompile.h) and then only read.
// It reaches the program in two forms that share every entry layout below: the data library
// LocadexListing.so, which exports the five tables and their counts (comLocadex.h binds it), and an
// image, which a cache file or the database keeps and LocadexData owns.
//
// Image layout, little-endian, no padding: LocadexHeader, then codeCount LocadexCode entries,
// letterCount LocadexLetter entries, nameCount LocadexName entries, suggestCount LocadexSuggest
// entries and characterCount bytes of character pool (every name's text and a NUL, in name order).
//
// What the readers rely on:
//  - codes stand in ascending postcode order, equal postcodes by name (byte order);
//  - names stand in strcmp order and are unique; a name's codes are chained from codeFirst through
//    codeNext in rising index order, codeCount of them, the last one's codeNext 0;
//  - letters 0 to 25 are the root letters "A" to "Z"; a letter's children are the letterCount
//    entries from letterStart, sorted by character as a signed byte; its suggestions the
//    suggestCount entries from suggestStart.
//
// Damaged images. An image read from outside (a cache file, the database) is checked entry by entry
// before anyone sees it: every index lies inside its table, every chain rises, every range lies
// inside, the 26 roots are there and every name ends inside the pool. So no walk of a LocadexData
// that was read can leave its buffer or go round a loop.
//
// Ownership: a LocadexData is counted; it owns its one buffer, and every table pointer points into
// it, valid while the object lives.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {
class MemoryStream;
class Stream;
}  // namespace com

namespace file {
class Path;
}

namespace locadex {

static_assert(std::endian::native == std::endian::little, "the listing's entries are read in place");

struct LocadexHeader {
    char magic[8];  // "Locadex" and a NUL
    int64_t date;  // Windows file time of the listing (local time); 0 when unknown
    int32_t characterCount;
    int32_t codeCount;
    int32_t letterCount;
    int32_t nameCount;
    int32_t suggestCount;
    int32_t reserved;  // 0
};

// One (postcode, locality) pair.
struct LocadexCode {
    int32_t nameIndex;
    uint16_t postcode;  // 0200 is 200
    uint8_t state;  // com::State: 1 NSW ... 8 ACT
    uint8_t category;  // 1 "Delivery Area", 2 "Post Office Boxes", 3 "LVR"
    int32_t codeNext;  // next code of the same name; 0 after the last
};

// One distinct locality name.
struct LocadexName {
    int32_t characterIndex;
    int32_t codeCount;  // at least 1
    int32_t codeFirst;
};

// One node of the type-ahead tree.
struct LocadexLetter {
    char character;
    char zero[3];
    int32_t suggestCount;
    int32_t suggestStart;
    int32_t letterCount;  // children; 0 for none
    int32_t letterStart;
};

struct LocadexSuggest {
    int32_t nameIndex;
};

static_assert(sizeof(LocadexHeader) == 40 && offsetof(LocadexHeader, date) == 8 &&
              offsetof(LocadexHeader, characterCount) == 16 && offsetof(LocadexHeader, reserved) == 36);
static_assert(sizeof(LocadexCode) == 12 && offsetof(LocadexCode, postcode) == 4 && offsetof(LocadexCode, state) == 6 &&
              offsetof(LocadexCode, category) == 7 && offsetof(LocadexCode, codeNext) == 8);
static_assert(sizeof(LocadexName) == 12);
static_assert(sizeof(LocadexLetter) == 20 && offsetof(LocadexLetter, suggestCount) == 4 &&
              offsetof(LocadexLetter, letterStart) == 16);
static_assert(sizeof(LocadexSuggest) == 4);

// The categories of a code.
enum Category : uint8_t { DeliveryArea = 1, PostOfficeBoxes = 2, LargeVolumeReceiver = 3 };

// The root letters "A" to "Z" are entries 0 to 25.
constexpr int32_t RootLetterCount = 26;

[[noreturn]] void throwOutOfBounds(const char* domain);

// The entry at an index of a table of `count` entries; e::OutOfBounds naming `domain` outside it.
template <class Entry>
const Entry& entryAt(const Entry* table, int32_t count, int32_t index, const char* domain)
{
    if (index < 0 || index >= count)
        throwOutOfBounds(domain);
    return table[index];
}

class LocadexData : public com::Object {
public:
    // The image size that the counts give, in 64 bits so that no count can wrap it.
    static int64_t initializeSize(int32_t characterCount, int32_t codeCount, int32_t letterCount, int32_t nameCount,
                                  int32_t suggestCount);

    // A new zero-filled image of the counts' size with magic, date and counts written, autoreleased.
    // Assertions "characterCount>=0" ... "suggestCount>=0"; an image of 2 GiB or more is refused.
    static LocadexData* create(int32_t characterCount, int32_t codeCount, int32_t letterCount, int32_t nameCount,
                               int32_t suggestCount, int64_t date);
    // A new image copied from a block and checked (see the file comment), autoreleased.
    static LocadexData* fromBytes(const void* bytes, int32_t size);
    // The whole content of a stream as an image; failures get "Could not read Locadex data".
    static LocadexData* read(com::Stream* stream);
    // A cache file as an image; failures get "Could not read Locadex data from cache file" and
    // " - Cache file: %s".
    static LocadexData* readCacheFile(const file::Path& path);
    // Creates or truncates the file and writes the image; failures get "Could not write Locadex data
    // to cache file" and " - Cache file: %s".
    void writeCacheFile(const file::Path& path) const;
    // A new memory stream holding a copy of the image, positioned at 0 (autoreleased).
    com::MemoryStream* stream() const;

    // Entries by index; e::OutOfBounds naming "LocadexData::code()" and so on outside the table.
    const LocadexCode& code(int32_t index) const { return entryAt(_codes, _codeCount, index, "LocadexData::code()"); }
    const LocadexLetter& letter(int32_t index) const
    {
        return entryAt(_letters, _letterCount, index, "LocadexData::letter()");
    }
    const LocadexName& name(int32_t index) const { return entryAt(_names, _nameCount, index, "LocadexData::name()"); }
    const LocadexSuggest& suggest(int32_t index) const
    {
        return entryAt(_suggestions, _suggestCount, index, "LocadexData::suggest()");
    }
    const char* character(int32_t index) const
    {
        return &entryAt(_characters, _characterCount, index, "LocadexData::character()");
    }

    const LocadexHeader* header() const { return _header; }
    int64_t date() const { return _header->date; }
    const char* characters() const { return _characters; }
    int32_t characterCount() const { return _characterCount; }
    const LocadexCode* codes() const { return _codes; }
    int32_t codeCount() const { return _codeCount; }
    const LocadexLetter* letters() const { return _letters; }
    int32_t letterCount() const { return _letterCount; }
    const LocadexName* names() const { return _names; }
    int32_t nameCount() const { return _nameCount; }
    const LocadexSuggest* suggestions() const { return _suggestions; }
    int32_t suggestCount() const { return _suggestCount; }
    const char* bytes() const { return _image.get(); }
    int32_t size() const { return _size; }

    // Writable tables, for the compiler that fills a new image.
    LocadexCode* mutableCodes() { return const_cast<LocadexCode*>(_codes); }
    LocadexLetter* mutableLetters() { return const_cast<LocadexLetter*>(_letters); }
    LocadexName* mutableNames() { return const_cast<LocadexName*>(_names); }
    LocadexSuggest* mutableSuggestions() { return const_cast<LocadexSuggest*>(_suggestions); }
    char* mutableCharacters() { return const_cast<char*>(_characters); }

private:
    LocadexData() = default;
    // Points the tables into the buffer from the header's counts.
    void setTables();
    // The entry checks of an image read from outside.
    void checkEntries() const;

    const char* _characters = nullptr;
    int32_t _characterCount = 0;
    const LocadexCode* _codes = nullptr;
    int32_t _codeCount = 0;
    std::unique_ptr<char[]> _image;
    const LocadexHeader* _header = nullptr;
    const LocadexLetter* _letters = nullptr;
    int32_t _letterCount = 0;
    const LocadexName* _names = nullptr;
    int32_t _nameCount = 0;
    int32_t _size = 0;
    const LocadexSuggest* _suggestions = nullptr;
    int32_t _suggestCount = 0;
};

}  // namespace locadex
