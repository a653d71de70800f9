// Postcode images as the reader takes them: well-formed ones, the shapes it refuses, entries that
// point outside their tables, and every truncation and byte flip of a small cache file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "FailureText.h"
#include "LocadexFixture.h"
#include "LocadexWalk.h"
#include "StreamTestSupport.h"
#include "io/comMemoryStream.h"
#include "reference/LocadexData.h"

namespace locadex_data_test {

using locadex::LocadexCode;
using locadex::LocadexData;
using locadex::LocadexHeader;
using locadex::LocadexLetter;
using locadex::LocadexName;
using testing_support::assertionText;
using testing_support::failureText;

// Reads bytes as the database copy is read: through a stream.
void readBytes(const std::string& bytes)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll(bytes.data(), int32_t(bytes.size()));
    stream->seekFromBeginning(0);
    LocadexData::read(stream);
}

// The check that refuses the bytes as input ("" when they are taken; the whole text of any other
// failure, an assertion among them).
std::string refusal(const std::string& bytes)
{
    const std::string text = failureText([&] { readBytes(bytes); });
    const std::string mark = "The postcode listing image is damaged\n - Check: ";
    const size_t at = text.find(mark);
    if (at == std::string::npos)
        return text;
    const size_t start = at + mark.size();
    return text.substr(start, text.find('\n', start) - start);
}

std::string smallImage()
{
    com::AutoreleaseScope scope;
    return locadextest::bytesOf(locadextest::compileText(locadextest::csv(locadextest::SmallCsv)));
}

template <class Entry>
Entry& entryAt(std::string& bytes, size_t offset)
{
    return *reinterpret_cast<Entry*>(bytes.data() + offset);
}

TEST(LocadexImage, ShapesTheReaderRefuses)
{
    EXPECT_EQ(refusal(std::string(39, '\0')), "size>=static_cast<int>(sizeof(LocadexHeader))");
    // All counts 0 and the size matches: only the magic word is wrong.
    EXPECT_EQ(refusal(std::string(40, '\0')), "_header->magic[i]==magic[i]");

    const std::string good = smallImage();
    EXPECT_EQ(refusal(good), "");
    const char* const sizeCheck = "size==initializeSize(test->characterCount, test->codeCount, test->letterCount, "
                                  "test->nameCount, test->suggestCount)";
    EXPECT_EQ(refusal(good + '\0'), sizeCheck);
    EXPECT_EQ(refusal(good.substr(0, good.size() - 1)), sizeCheck);
    std::string negative = good;
    entryAt<LocadexHeader>(negative, 0).nameCount = -1;
    EXPECT_EQ(refusal(negative), "test->nameCount>=0");
    // 12 x 0x15555556 is 2^32 + 8: a 32-bit sum would wrap to a 48-byte image and let it through.
    std::string wrapping = good.substr(0, 48);
    entryAt<LocadexHeader>(wrapping, 0) = {{'L', 'o', 'c', 'a', 'd', 'e', 'x', 0}, 0, 0, 0x15555556, 0, 0, 0, 0};
    EXPECT_EQ(refusal(wrapping), sizeCheck);

    const std::string text = failureText([&] { readBytes(std::string(40, '\0')); });
    EXPECT_EQ(text.substr(0, text.find('\n')), "Could not read Locadex data");
}

// Entries whose indexes would lead a reader outside the image, or round a loop, are refused when the
// image is read, each by the check that names its fault.
TEST(LocadexImage, EntriesPointingOutsideAreRefused)
{
    const std::string good = smallImage();
    const LocadexHeader header = entryAt<LocadexHeader>(const_cast<std::string&>(good), 0);
    const size_t codes = sizeof(LocadexHeader);
    const size_t letters = codes + sizeof(LocadexCode) * size_t(header.codeCount);
    const size_t names = letters + sizeof(LocadexLetter) * size_t(header.letterCount);
    const size_t suggestions = names + sizeof(LocadexName) * size_t(header.nameCount);
    ASSERT_GE(header.codeCount, 3);

    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* check;
    };
    const Case cases[] = {
        {"name index past the names",
         [&](std::string& b) { entryAt<LocadexCode>(b, codes).nameIndex = header.nameCount; },
         "code.nameIndex>=0 && code.nameIndex<nameCount"},
        {"negative name index", [&](std::string& b) { entryAt<LocadexCode>(b, codes).nameIndex = -1; },
         "code.nameIndex>=0 && code.nameIndex<nameCount"},
        {"chain back to itself", [&](std::string& b) { entryAt<LocadexCode>(b, codes + 12).codeNext = 1; },
         "code.codeNext==0 || (code.codeNext>index && code.codeNext<codeCount)"},
        {"chain past the codes", [&](std::string& b) { entryAt<LocadexCode>(b, codes).codeNext = header.codeCount; },
         "code.codeNext==0 || (code.codeNext>index && code.codeNext<codeCount)"},
        {"first code past the codes",
         [&](std::string& b) { entryAt<LocadexName>(b, names).codeFirst = header.codeCount; },
         "name.codeFirst>=0 && name.codeFirst<codeCount"},
        {"name without codes", [&](std::string& b) { entryAt<LocadexName>(b, names).codeCount = 0; },
         "name.codeCount>=1"},
        {"text past the pool",
         [&](std::string& b) { entryAt<LocadexName>(b, names).characterIndex = header.characterCount; },
         "name ends inside the character pool"},
        {"pool without its last NUL", [&](std::string& b) { b.back() = 'X'; }, "name ends inside the character pool"},
        {"suggestions past the table",
         [&](std::string& b) { entryAt<LocadexLetter>(b, letters).suggestCount = header.suggestCount + 1; },
         "letter.suggestStart+letter.suggestCount<=suggestCount"},
        {"negative suggestion count", [&](std::string& b) { entryAt<LocadexLetter>(b, letters).suggestCount = -1; },
         "letter.suggestStart+letter.suggestCount<=suggestCount"},
        {"children whose end wraps in 32 bits",
         [&](std::string& b) {
             entryAt<LocadexLetter>(b, letters).letterStart = INT32_MAX;
             entryAt<LocadexLetter>(b, letters).letterCount = 2;
         },
         "letter.letterCount==0 || letter.letterStart+letter.letterCount<=letterCount"},
        {"suggested name past the names", [&](std::string& b) { entryAt<int32_t>(b, suggestions) = header.nameCount; },
         "suggest.nameIndex>=0 && suggest.nameIndex<nameCount"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        EXPECT_EQ(refusal(bytes), c.check) << c.what;
    }

    // Fewer than the 26 root letters.
    com::AutoreleaseScope scope;
    EXPECT_EQ(refusal(locadextest::bytesOf(LocadexData::create(0, 0, 25, 0, 0, 0))), "letterCount>=26");
}

TEST(LocadexImage, EntriesByIndex)
{
    com::AutoreleaseScope scope;
    LocadexData* data = LocadexData::fromBytes(smallImage().data(), int32_t(smallImage().size()));
    EXPECT_EQ(data->code(data->codeCount() - 1).postcode, 2876);
    const std::function<void()> outside[] = {
        [&] { data->code(data->codeCount()); }, [&] { data->letter(-1); }, [&] { data->name(data->nameCount()); },
        [&] { data->suggest(data->suggestCount()); }, [&] { data->character(data->characterCount()); }};
    const char* const domains[] = {"LocadexData::code()", "LocadexData::letter()", "LocadexData::name()",
                                   "LocadexData::suggest()", "LocadexData::character()"};
    for (size_t i = 0; i < std::size(outside); ++i)
        EXPECT_EQ(failureText(outside[i]), std::string("Out of bounds\n - Domain: ") + domains[i]);
    EXPECT_EQ(assertionText([] { LocadexData::create(-1, 0, 26, 0, 0, 0); }), "characterCount>=0");
}

TEST(LocadexImage, CacheFileAndStreamKeepEveryByte)
{
    streamtest::TemporaryFolder folder;
    const file::Path path = folder.file("Locadex.cache");
    com::AutoreleaseScope scope;
    LocadexData* data = locadextest::compileText(locadextest::csv(locadextest::SmallCsv));
    data->writeCacheFile(path);
    EXPECT_EQ(streamtest::readFile(path.native()), locadextest::bytesOf(data));
    EXPECT_EQ(locadextest::bytesOf(LocadexData::readCacheFile(path)), locadextest::bytesOf(data));
    EXPECT_EQ(locadextest::bytesOf(LocadexData::read(data->stream())), locadextest::bytesOf(data));
    // The header as its fields lie, read independently of our structures.
    const std::string header = streamtest::readFile(path.native()).substr(0, 40);
    EXPECT_EQ(header.substr(0, 8), std::string("Locadex\0", 8));
    EXPECT_EQ(header[20] | header[21] << 8, data->codeCount());

    const file::Path missing = folder.file("missing.cache");
    const std::string text = failureText([&] { LocadexData::readCacheFile(missing); });
    EXPECT_EQ(
        text.rfind(
            "Could not read Locadex data from cache file\n - Cache file: " + std::string(missing.cString()) + "\n", 0),
        0u)
        << text;
    EXPECT_NE(text.find("Open existing file for read"), std::string::npos) << text;

    const file::Path nowhere = folder.file("no folder/Locadex.cache");
    const std::string written = failureText([&] { data->writeCacheFile(nowhere); });
    EXPECT_EQ(
        written.rfind(
            "Could not write Locadex data to cache file\n - Cache file: " + std::string(nowhere.cString()) + "\n", 0),
        0u)
        << written;
}

// A damaged cache file is refused when it is read, or, where the damage leaves a well-formed image
// (a date, a letter of a name, a postcode), read and walked without a step outside its tables.
TEST(LocadexImage, EveryTruncationAndByteFlipOfACacheFile)
{
    streamtest::TemporaryFolder folder;
    const file::Path path = folder.file("damaged.cache");
    const std::string good = smallImage();
    const std::string opening =
        "Could not read Locadex data from cache file\n - Cache file: " + std::string(path.cString()) +
        "\nCould not read Locadex data\nThe postcode listing image is damaged\n";
    auto readAndWalk = [&](const std::string& bytes) -> std::string {
        streamtest::writeFile(path.native(), bytes);
        std::string refused = failureText([&] {
            com::AutoreleaseScope scope;
            com::Locadex::Memory::fromCacheFile(path);
        });
        if (!refused.empty())
            return refused;
        try {
            com::AutoreleaseScope scope;
            locadextest::walkStore(com::Locadex::Memory::fromCacheFile(path));
        } catch (com::Exception&) {
            // A well-formed image with a state outside the list: the walk stops with a failure.
        }
        return {};
    };
    for (size_t size = 0; size < good.size(); ++size) {
        const std::string text = readAndWalk(good.substr(0, size));
        EXPECT_EQ(text.compare(0, opening.size(), opening), 0) << "truncated to " << size << ": " << text;
    }
    int refused = 0;
    for (size_t at = 0; at < good.size(); ++at) {
        std::string bytes = good;
        bytes[at] = char(bytes[at] ^ 0xA5);
        const std::string text = readAndWalk(bytes);
        if (!text.empty()) {
            ++refused;
            EXPECT_EQ(text.compare(0, opening.size(), opening), 0) << "byte " << at << ": " << text;
        }
    }
    // The counts, the magic word and most indexes are caught; the rest are data the reader takes.
    EXPECT_GT(refused, 0);
}

}  // namespace locadex_data_test
