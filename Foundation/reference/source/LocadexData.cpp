/*
 * Holds a compiled listing as one block of bytes: a header, then the tables of codes, letters,
 * names and suggestions, then the characters. A block is either made zeroed for the compiler to
 * fill, or copied from outside and checked before it is handed out; streams and cache files both
 * load through the same checking path. The tables are pointers into the block, so saving it is a
 * plain copy of its bytes.
 */
#include "reference/LocadexData.h"

#include <cstring>

#include "core/comException.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"

namespace locadex {

namespace {

// All eight bytes are compared on loading, the closing zero included.
const char Magic[8] = {'L', 'o', 'c', 'a', 'd', 'e', 'x', 0};

// A check of the counts the program itself gives; the expression names what broke.
void require(bool condition, const char* expression)
{
    if (!condition)
        throw e::Assertion(expression, __FILE__, __LINE__);
}

// A check of an image read from outside the program (a cache file, the database's copy): a damaged
// image is refused as input, the expression naming what is wrong; the callers name the source.
void check(bool condition, const char* expression)
{
    if (!condition) {
        e::Failure failure("The postcode listing image is damaged");
        failure.add(" - Check: %s", expression);
        throw failure;
    }
}

// [start, start + count) lies inside a table of `total` entries (in 64 bits: no sum can wrap).
bool rangeInside(int32_t start, int32_t count, int32_t total)
{
    // With 32 bits, a start of 2147483647 and a count of 1 would overflow; widening start first
    // makes the sum 2147483648, which is correctly found too large.
    return start >= 0 && count >= 0 && int64_t(start) + count <= total;
}

}  // namespace

// Gives the bytes needed for a header and these counts. It must cover the same tables as
// setTables, since one sizes the block and the other divides it. Each product is taken in 64 bits,
// so large counts do not wrap before the caller compares the result.
int64_t LocadexData::initializeSize(int32_t characterCount, int32_t codeCount, int32_t letterCount, int32_t nameCount,
                                    int32_t suggestCount)
{
    return int64_t(sizeof(LocadexHeader)) + int64_t(sizeof(LocadexCode)) * codeCount +
        int64_t(sizeof(LocadexLetter)) * letterCount + int64_t(sizeof(LocadexName)) * nameCount +
        int64_t(sizeof(LocadexSuggest)) * suggestCount + characterCount;
}

// Makes an image with its header set and its entries zero, for the caller to fill through the
// mutable tables. The counts are final, since the block is never resized.
LocadexData* LocadexData::create(int32_t characterCount, int32_t codeCount, int32_t letterCount, int32_t nameCount,
                                 int32_t suggestCount, int64_t date)
{
    require(characterCount >= 0, "characterCount>=0");
    require(codeCount >= 0, "codeCount>=0");
    require(letterCount >= 0, "letterCount>=0");
    require(nameCount >= 0, "nameCount>=0");
    require(suggestCount >= 0, "suggestCount>=0");
    const int64_t size = initializeSize(characterCount, codeCount, letterCount, nameCount, suggestCount);
    // Streams and the database column hold less than 2 GiB.
    require(size <= INT32_MAX, "size<=INT32_MAX");
    com::Retained<LocadexData> data;
    data.adopt(new LocadexData());
    // The trailing parentheses zero the block, so bytes that nobody writes, such as padding inside
    // entries, are the same in each image.
    data->_image.reset(new char[size_t(size)]());
    data->_size = int32_t(size);
    LocadexHeader* header = reinterpret_cast<LocadexHeader*>(data->_image.get());
    std::memcpy(header->magic, Magic, sizeof Magic);
    // The counts must be in the header before setTables runs, as it divides the block by reading
    // them from there.
    header->date = date;
    header->characterCount = characterCount;
    header->codeCount = codeCount;
    header->letterCount = letterCount;
    header->nameCount = nameCount;
    header->suggestCount = suggestCount;
    data->setTables();
    return com::autorelease(data.take());
}

// Copies and checks an image from outside. The order matters: the size must cover a header before
// the header is read, the counts must be plausible before the tables are laid out, and the tables
// must be in place before their entries are checked.
LocadexData* LocadexData::fromBytes(const void* bytes, int32_t size)
{
    check(size >= static_cast<int>(sizeof(LocadexHeader)), "size>=static_cast<int>(sizeof(LocadexHeader))");
    // The header may sit at any address of the caller's block: read it from a copy.
    LocadexHeader head;
    std::memcpy(&head, bytes, sizeof head);
    const LocadexHeader* test = &head;
    check(test->characterCount >= 0, "test->characterCount>=0");
    check(test->codeCount >= 0, "test->codeCount>=0");
    check(test->letterCount >= 0, "test->letterCount>=0");
    check(test->nameCount >= 0, "test->nameCount>=0");
    check(test->suggestCount >= 0, "test->suggestCount>=0");
    // The size must match exactly, so both a truncated image and one with extra bytes at the end
    // are refused. The comparison is made in 64 bits, so counts too large for a real block cannot
    // wrap to a matching size.
    check(size ==
              initializeSize(test->characterCount, test->codeCount, test->letterCount, test->nameCount,
                             test->suggestCount),
          "size==initializeSize(test->characterCount, test->codeCount, test->letterCount, test->nameCount, "
          "test->suggestCount)");
    com::Retained<LocadexData> data;
    data.adopt(new LocadexData());
    // The image gets its own block: the caller's bytes may go away after the call, and their
    // address need not suit the entry types.
    data->_image.reset(new char[size_t(size)]);
    std::memcpy(data->_image.get(), bytes, size_t(size));
    data->_size = size;
    data->_header = reinterpret_cast<const LocadexHeader*>(data->_image.get());
    for (size_t i = 0; i < sizeof Magic; ++i)
        check(data->_header->magic[i] == Magic[i], "_header->magic[i]==magic[i]");
    data->setTables();
    data->checkEntries();
    return com::autorelease(data.take());
}

// Lays the table pointers over the block from the counts in its header. It checks nothing itself,
// so the block must already be known to have the size that initializeSize gives for those counts.
void LocadexData::setTables()
{
    char* at = _image.get();
    _header = reinterpret_cast<const LocadexHeader*>(at);
    _characterCount = _header->characterCount;
    _codeCount = _header->codeCount;
    _letterCount = _header->letterCount;
    _nameCount = _header->nameCount;
    _suggestCount = _header->suggestCount;
    at += sizeof(LocadexHeader);
    _codes = reinterpret_cast<const LocadexCode*>(at);
    at += sizeof(LocadexCode) * size_t(_codeCount);
    _letters = reinterpret_cast<const LocadexLetter*>(at);
    at += sizeof(LocadexLetter) * size_t(_letterCount);
    _names = reinterpret_cast<const LocadexName*>(at);
    at += sizeof(LocadexName) * size_t(_nameCount);
    _suggestions = reinterpret_cast<const LocadexSuggest*>(at);
    at += sizeof(LocadexSuggest) * size_t(_suggestCount);
    // The characters come last because they need no alignment; placed earlier, their odd length
    // could misalign the tables behind them.
    _characters = at;
}

// Every index that a reader follows without a check of its own is checked here, once: the store
// reads entries in place and walks chains and ranges as they stand.
void LocadexData::checkEntries() const
{
    for (int32_t i = 0; i < _codeCount; ++i) {
        const LocadexCode& entry = _codes[i];
        check(entry.nameIndex >= 0 && entry.nameIndex < _nameCount, "code.nameIndex>=0 && code.nameIndex<nameCount");
        // A chain that only rises ends, whatever its entries say.
        check(entry.codeNext == 0 || (entry.codeNext > i && entry.codeNext < _codeCount),
              "code.codeNext==0 || (code.codeNext>index && code.codeNext<codeCount)");
    }
    for (int32_t i = 0; i < _nameCount; ++i) {
        const LocadexName& entry = _names[i];
        // A name without codes is refused, because codeFirst has no value that means none.
        check(entry.codeCount >= 1, "name.codeCount>=1");
        check(entry.codeFirst >= 0 && entry.codeFirst < _codeCount, "name.codeFirst>=0 && name.codeFirst<codeCount");
        // The index is tested first, so the search for the zero starts inside the pool and stops
        // at its end. A name without a terminator would otherwise be read past the block.
        check(entry.characterIndex >= 0 && entry.characterIndex < _characterCount &&
                  std::memchr(_characters + entry.characterIndex, 0, size_t(_characterCount - entry.characterIndex)),
              "name ends inside the character pool");
    }
    // The roots are the first 26 letters, so they have to exist even when nothing is listed under
    // them.
    check(_letterCount >= RootLetterCount, "letterCount>=26");
    for (int32_t i = 0; i < _letterCount; ++i) {
        const LocadexLetter& entry = _letters[i];
        check(rangeInside(entry.suggestStart, entry.suggestCount, _suggestCount),
              "letter.suggestStart+letter.suggestCount<=suggestCount");
        // The start matters only when there are children; a letter with none may hold any value
        // there.
        check(entry.letterCount == 0 || rangeInside(entry.letterStart, entry.letterCount, _letterCount),
              "letter.letterCount==0 || letter.letterStart+letter.letterCount<=letterCount");
    }
    for (int32_t i = 0; i < _suggestCount; ++i)
        check(_suggestions[i].nameIndex >= 0 && _suggestions[i].nameIndex < _nameCount,
              "suggest.nameIndex>=0 && suggest.nameIndex<nameCount");
}

// Loads an image from any stream by way of memory, since fromBytes needs the whole block at once.
// The result has its own copy and does not depend on the stream.
LocadexData* LocadexData::read(com::Stream* stream)
{
    try {
        COM_ASSERT_VALID(stream);
        com::MemoryStream* memory = stream->cloneAsMemoryStream(nullptr);
        return fromBytes(memory->bytes(), memory->size());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not read Locadex data");
        throw;
    }
}

LocadexData* LocadexData::readCacheFile(const file::Path& path)
{
    try {
        // Kept outside the scope so that the image outlives the pool that holds the file stream
        // and the memory copy.
        com::Retained<LocadexData> data;
        {
            com::AutoreleaseScope scope;
            data = read(com::FileStream::openForReadShared(path));
        }
        return com::autorelease(data.take());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not read Locadex data from cache file");
        failure.add(" - Cache file: %s", path.cString());
        throw;
    }
}

// Writes the block as it stands, with no conversion, so the file carries the byte order and entry
// layout of the program that wrote it.
void LocadexData::writeCacheFile(const file::Path& path) const
{
    try {
        com::AutoreleaseScope scope;
        com::FileStream* file = com::FileStream::createAlways(path);
        file->writeAll(_image.get(), _size);
        // Closed inside the try, so that an exception raised while closing also gets the file's
        // name.
        file->close();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not write Locadex data to cache file");
        failure.add(" - Cache file: %s", path.cString());
        throw;
    }
}

// Returns a separate copy of the bytes, so reading or changing the stream does not touch the
// image.
com::MemoryStream* LocadexData::stream() const
{
    com::MemoryStream* copy = com::MemoryStream::create(_size);
    copy->writeAll(_image.get(), _size);
    // Writing leaves the position at the end; going back lets the receiver read from the header
    // on.
    copy->seekFromBeginning(0);
    return copy;
}

void throwOutOfBounds(const char* domain) { throw e::OutOfBounds(domain); }

}  // namespace locadex
