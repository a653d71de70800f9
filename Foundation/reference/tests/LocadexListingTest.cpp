// The real national listing: compiled here, kept as a cache file and built into the data library
// LocadexListing.so. All three answer the same look-ups; the library is exactly the compiled tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LocadexInvariants.h"
#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "reference/LocadexCompile.h"
#include "reference/comLocadex.h"
#include "values/comCalendar.h"

namespace locadex_listing_test {

using com::Locadex;

// The listing is compiled once for the whole suite and shared by its tests, which therefore only
// read the stores. A test that changed one would affect those that run after it.
class RealListing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        com::AutoreleaseScope scope;
        // The scope ends with this function, so each store is retained to outlive it;
        // TearDownTestSuite gives back one reference for each. The cache file has to be saved
        // before it can be read as the second form.
        compiled = com::retain(Locadex::Memory::fromCsv(VANTO_POSTCODE_CSV, nullptr));
        folder = new streamtest::TemporaryFolder();
        compiled->saveToFile(folder->file("Locadex.cache"));
        cached = com::retain(Locadex::Memory::fromCacheFile(folder->file("Locadex.cache")));
        library = com::retain(Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_LIBRARY)));
    }
    static void TearDownTestSuite()
    {
        com::release(compiled);
        com::release(cached);
        com::release(library);
        delete folder;
    }

    // Static because gtest makes a new fixture object for each test, while these must last from
    // the first test to the last.
    static inline Locadex::Memory* compiled = nullptr;
    static inline Locadex::Memory* cached = nullptr;
    // Held as a Store because what open returns need not be a library: a Memory here means that
    // the library did not load.
    static inline Locadex::Store* library = nullptr;
    // Lives as long as the suite, since the outside reader's test opens Locadex.cache again and
    // writes its script beside it.
    static inline streamtest::TemporaryFolder* folder = nullptr;

    struct Form {
        const char* name;
        Locadex::Store* store;
    };
    // The names serve only to tell in a failure message which form gave the wrong answer.
    std::vector<Form> forms() const { return {{"image", compiled}, {"cache file", cached}, {"library", library}}; }
};

TEST_F(RealListing, CompiledTablesHoldTheirInvariants)
{
    EXPECT_EQ(locadextest::invariantFaults(*compiled), "");
    // Both counts belong to this one listing file. Another listing changes them here and again in
    // the output expected from the Python decoder.
    EXPECT_EQ(compiled->nameCount(), 15966);
    EXPECT_EQ(compiled->codeCount(), 18450);
    com::Calendar listed;
    listed.setYear(2020);
    listed.setMonth(2);
    listed.setDay(6);
    EXPECT_EQ(compiled->date(), listed.clock());
}

// The library was built by the same compiler from the same file: every table byte for byte, and the
// listing's date, not the compile time.
TEST_F(RealListing, TheLibraryHoldsTheCompiledTables)
{
    // This must stop the test: a Memory standing in for the library could match the compiled
    // tables below without the library having been looked at.
    ASSERT_EQ(dynamic_cast<Locadex::Memory*>(library), nullptr) << "the library did not load";
    EXPECT_EQ(library->date(), compiled->date());
    // The counts are asserted before the bytes are compared, because memcmp takes its lengths from
    // the compiled image and would read past the end of a shorter table.
    ASSERT_EQ(library->codeCount(), compiled->codeCount());
    ASSERT_EQ(library->letterCount(), compiled->letterCount());
    ASSERT_EQ(library->nameCount(), compiled->nameCount());
    ASSERT_EQ(library->suggestionCount(), compiled->suggestionCount());
    const locadex::LocadexData* data = compiled->data();
    // The sizes are those of the stored entries. A code takes 12 bytes: 4 for the name index, 2
    // for the postcode, 1 each for state and category, and 4 for the next code.
    EXPECT_EQ(std::memcmp(library->codes(), data->codes(), 12 * size_t(data->codeCount())), 0);
    EXPECT_EQ(std::memcmp(library->letters(), data->letters(), 20 * size_t(data->letterCount())), 0);
    EXPECT_EQ(std::memcmp(library->names(), data->names(), 12 * size_t(data->nameCount())), 0);
    EXPECT_EQ(std::memcmp(library->suggestions(), data->suggestions(), 4 * size_t(data->suggestCount())), 0);
    EXPECT_EQ(std::memcmp(library->characters(), data->characters(), size_t(data->characterCount())), 0);

    // The library exports the nine tables and counts and nothing else.
    const std::string symbols = testing_support::runTool({"nm", "-D", "--defined-only", VANTO_LOCADEX_LIBRARY}).output;
    std::set<std::string> names;
    std::istringstream lines(symbols);
    // Each line of nm's output is an address, a type letter and a name. The loop ends when a full
    // set of three can no longer be read, and the set makes the order of the lines irrelevant.
    for (std::string address, type, name; lines >> address >> type >> name;)
        names.insert(name);
    EXPECT_EQ(names,
              (std::set<std::string>{"locadexLetter", "locadexLetterCount", "locadexName", "locadexNameCount",
                                     "locadexString", "locadexSuburb", "locadexSuburbCount", "locadexSuggestion",
                                     "locadexSuggestionCount"}))
        << symbols;
}

// Real places found both ways: by name, then among its codes; by postcode, then among its names.
TEST_F(RealListing, PlacesAreFoundByNameAndByPostcode)
{
    struct Place {
        const char* name;
        com::State::Value state;
        int postcode;
    };
    // FITZROY stands here twice, so one name must lead to codes in two states. Postcodes are
    // written without a leading zero: 0800 would be read as an octal number and would not compile.
    const Place places[] = {
        {"SYDNEY", com::State::NSW, 2000},        {"MELBOURNE", com::State::VIC, 3000},
        {"BRISBANE CITY", com::State::QLD, 4000}, {"ADELAIDE", com::State::SA, 5000},
        {"PERTH", com::State::WA, 6000},          {"HOBART", com::State::TAS, 7000},
        {"DARWIN", com::State::NT, 800},          {"CANBERRA", com::State::ACT, 2600},
        {"PARRAMATTA", com::State::NSW, 2150},    {"O'CONNOR", com::State::ACT, 2602},
        {"WAGGA WAGGA", com::State::NSW, 2650},   {"ALICE SPRINGS", com::State::NT, 870},
        {"FREMANTLE", com::State::WA, 6160},      {"FITZROY", com::State::VIC, 3065},
        {"FITZROY", com::State::SA, 5082},        {"BONDI BEACH", com::State::NSW, 2026},
        {"KALGOORLIE", com::State::WA, 6430},     {"ST KILDA", com::State::VIC, 3182},
        {"MOUNT GAMBIER", com::State::SA, 5290},  {"TOWNSVILLE", com::State::QLD, 4810},
    };
    for (const Form& form : forms()) {
        com::Retained<Locadex> cursor;
        // One cursor serves all places of a form, so each find must set its position afresh,
        // whatever the search before it left.
        cursor.adopt(new Locadex(form.store));
        for (const Place& place : places) {
            const std::string where = std::string(form.name) + ": " + place.name;
            bool byName = false;
            // A successful find already stands on the first code, so the body looks before it
            // steps. An earlier match is kept while the rest of the chain is walked.
            if (cursor->findName(place.name))
                do
                    byName = byName || (cursor->postcode() == place.postcode && cursor->state().value() == place.state);
                while (cursor->nextCodeOfName());
            EXPECT_TRUE(byName) << where;
            bool byPostcode = false;
            // Codes with equal postcodes lie side by side, but nextCode runs on into the next
            // postcode, so the loop also ends when the postcode changes. The step comes first in
            // the condition so that the new entry is the one compared.
            if (cursor->findPostcode(place.postcode))
                do
                    byPostcode = byPostcode ||
                        (std::strcmp(cursor->name(), place.name) == 0 && cursor->state().value() == place.state);
                while (cursor->nextCode() && cursor->postcode() == place.postcode);
            EXPECT_TRUE(byPostcode) << where;
        }
    }
}

// The look-ups halve their tables: for every postcode and name of the listing, and for the gaps
// between them, they stand where a walk from the start stands and answer the same.
TEST_F(RealListing, LookUpsStandWhereAWalkStands)
{
    const Locadex::Store* store = compiled;
    // The plain answer to compare with: the first code whose postcode is not below the one sought,
    // or the last code when all are below. For 99999 that is entry codeCount - 1, with found
    // false.
    auto walkPostcode = [&](int postcode, bool& found) {
        for (int32_t i = 0; i < store->codeCount(); ++i)
            if (store->code(i).postcode >= postcode) {
                found = store->code(i).postcode == postcode;
                return i;
            }
        found = false;
        return store->codeCount() - 1;
    };
    com::Retained<Locadex> cursor;
    cursor.adopt(new Locadex(compiled));
    std::set<int> postcodes{-1, 0, 99999};
    for (int32_t i = 0; i < store->codeCount(); ++i) {
        postcodes.insert(store->code(i).postcode);
        // One above a listed postcode is either the next listed one or falls in a gap, where the
        // look-up must fail and still stand on the next higher code.
        postcodes.insert(store->code(i).postcode + 1);
    }
    for (const int postcode : postcodes) {
        bool walked = false;
        const int32_t at = walkPostcode(postcode, walked);
        ASSERT_EQ(walked, cursor->findPostcode(postcode)) << postcode;
        ASSERT_EQ(at, cursor->codeIndex()) << postcode;
        ASSERT_EQ(store->code(at).nameIndex, cursor->nameIndex()) << postcode;
    }
    // Texts for the edges: the empty one sorts before any other, while "~" and "a" sort after the
    // capital letters in strcmp order.
    std::vector<std::string> names{"", "A", "ZZZZZZ", "~", "a"};
    for (int32_t i = 0; i < store->nameCount(); ++i) {
        const std::string name = store->characterByName(i);
        names.push_back(name);
        names.push_back(name + "A");
        // A name less its last letter sorts before the name, and the name with an A added sorts
        // after it. SYDNEY thus also tries SYDNE and SYDNEYA.
        names.push_back(name.substr(0, name.size() - 1));
    }
    // The walk stands on the first name not below the text, so for texts in ascending order it
    // never goes back: one pass walks for every name and gap, where a walk from the start for
    // each would be quadratic.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; });
    int32_t walked = 0;
    for (const std::string& text : names) {
        // The comparison is strict, so the walk stops on an equal name and a text that occurs
        // twice finds it again. The texts must be sorted by strcmp as well, or the walk could
        // already have passed the right name.
        while (walked < store->nameCount() && std::strcmp(store->characterByName(walked), text.c_str()) < 0)
            ++walked;
        const bool found =
            walked < store->nameCount() && std::strcmp(store->characterByName(walked), text.c_str()) == 0;
        // Past the last name the cursor is expected to stay on the last one, as with postcodes.
        const int32_t at = walked < store->nameCount() ? walked : store->nameCount() - 1;
        ASSERT_EQ(found, cursor->findName(text.c_str())) << text;
        ASSERT_EQ(at, cursor->nameIndex()) << text;
        ASSERT_EQ(store->name(at).codeFirst, cursor->codeIndex()) << text;
    }
    // A null text finds nothing, yet it moves the cursor to the first name and its first code
    // instead of leaving it where the loop ended.
    EXPECT_FALSE(cursor->findName(nullptr));
    EXPECT_EQ(0, cursor->nameIndex());
    EXPECT_EQ(store->name(0).codeFirst, cursor->codeIndex());
}

TEST_F(RealListing, TypingSuggestsNames)
{
    for (const Form& form : forms()) {
        com::Retained<Locadex> cursor;
        cursor.adopt(new Locadex(form.store));
        auto suggestions = [&](const char* typed) {
            std::string list;
            const char* name = nullptr;
            int start = 0, length = 0;
            // startSuggestions gives the first name and nextSuggestion each further one; both
            // return false when there is none, and then name is not used.
            for (bool more = cursor->startSuggestions(typed, name, start, length); more;
                 more = cursor->nextSuggestion(name, start, length))
                list += std::string(list.empty() ? "" : ", ") + name;
            return list;
        };
        // NORTH PARRAMATTA comes last although N sorts before P, because PARR begins only its
        // second word.
        EXPECT_EQ(suggestions("PARR"),
                  "PARRAKIE, PARRAMATTA, PARRAMATTA PARK, PARRAMATTA WESTFIELD, PARRAWE, "
                  "PARRAWEENA, PARREARRA, PARRYVILLE, NORTH PARRAMATTA")
            << form.name;
        // Small letters match nothing here, so a caller has to pass capitals.
        EXPECT_EQ(suggestions("parr"), "") << form.name;
    }
}

// The cache file read by an independent decoder (Python's struct module): the header, the sizes and
// one name followed through its chain of codes.
TEST_F(RealListing, ACacheFileAsAnOutsideReaderSeesIt)
{
    // The raw string keeps \0 as two characters for Python; as an ordinary escape it would be a
    // NUL and end the text there. In the formats, < means little-endian without padding, so the
    // header is 8 + 8 + 6 x 4 = 40 bytes. A following index of 0 ends a chain, which works because
    // a chain only leads to higher entries.
    const std::string script = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
magic, date, chars, codes, letters, names, suggests, reserved = struct.unpack_from('<8sq6i', data, 0)
assert magic == b'Locadex\0' and reserved == 0
assert len(data) == 40 + 12 * codes + 20 * letters + 12 * names + 4 * suggests + chars
name_at = 40 + 12 * codes + 20 * letters
pool_at = name_at + 12 * names + 4 * suggests
for n in range(names):
    text_at, count, first = struct.unpack_from('<3i', data, name_at + 12 * n)
    if data[pool_at + text_at:data.index(b'\0', pool_at + text_at)] == b'ST KILDA':
        at, found = first, []
        while True:
            name, postcode, state, category, following = struct.unpack_from('<iHBBi', data, 40 + 12 * at)
            assert name == n
            found.append('%04d/%d/%d' % (postcode, state, category))
            if following == 0:
                break
            at = following
        print(codes, names, ' '.join(found))
)";
    const std::string path = folder->file("Locadex.cache").native();
    std::string scriptPath = folder->file("decode.py").native();
    streamtest::writeFile(scriptPath, script);
    // Each item is postcode/state/category with the numbers as stored, so renumbering the states
    // or categories fails here. If an assert in the script fails, this line is not printed and the
    // comparison fails too.
    EXPECT_EQ(testing_support::runTool({"/usr/bin/python3", scriptPath, path}).output,
              "18450 15966 3182/2/1 4671/3/1 5110/4/1\n");
}

}  // namespace locadex_listing_test
