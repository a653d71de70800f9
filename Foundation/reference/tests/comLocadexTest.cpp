// The postcode store and its cursor on a small listing: finding names and postcodes, walking codes,
// suggestions while typing, the shared store, and binding the data library.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "FailureText.h"
#include "LocadexFixture.h"
#include "StreamTestSupport.h"
#include "reference/comLocadex.h"

namespace com_locadex_test {

using com::Locadex;
using testing_support::failureText;

class LocadexCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        store = Locadex::Memory::fromData(locadextest::compileText(locadextest::csv(locadextest::SmallCsv)));
        cursor.adopt(new Locadex(store));
    }

    // Where the cursor stands: name and postcode.
    std::string at() const { return std::string(cursor->name()) + " " + std::to_string(cursor->postcode()); }

    com::AutoreleaseScope scope;
    Locadex::Store* store = nullptr;
    com::Retained<Locadex> cursor;
};

TEST_F(LocadexCursor, FindsNamesAndStandsOnTheNextOneOtherwise)
{
    struct Case {
        const char* text;
        bool found;
        const char* standsOn;
    };
    const Case cases[] = {
        {"BERRY", true, "BERRY 2535"},       {"BERR", false, "BERRY 2535"},   {"AAA", false, "BALD HILLS 2540"},
        {"ZZZ", false, "SYDNEY 2000"},       {"berry", false, "SYDNEY 2000"}, {"DARWIN", true, "DARWIN 800"},
        {nullptr, false, "BALD HILLS 2540"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cursor->findName(c.text), c.found) << (c.text ? c.text : "null");
        EXPECT_EQ(at(), c.standsOn) << (c.text ? c.text : "null");
    }
}

TEST_F(LocadexCursor, FindsPostcodesAndStandsOnTheNextOneOtherwise)
{
    EXPECT_TRUE(cursor->findPostcode(2000));
    EXPECT_EQ(at(), "SYDNEY 2000");
    EXPECT_EQ(cursor->state(), com::State(com::State::NSW));
    EXPECT_EQ(cursor->category(), locadex::DeliveryArea);
    EXPECT_FALSE(cursor->hasSingleCode());
    EXPECT_FALSE(cursor->findPostcode(2002));
    EXPECT_EQ(at(), "BONDI BEACH 2026");
    EXPECT_TRUE(cursor->hasSingleCode());
    EXPECT_FALSE(cursor->findPostcode(0));
    EXPECT_EQ(at(), "DARWIN 800");
    EXPECT_FALSE(cursor->findPostcode(9999));
    EXPECT_EQ(at(), "BOGAN GATE 2876");
}

TEST_F(LocadexCursor, WalksStopAtTheEndAndStayThere)
{
    ASSERT_TRUE(cursor->findName("DARWIN"));
    EXPECT_TRUE(cursor->nextCodeOfName());
    EXPECT_EQ(at(), "DARWIN 801");
    EXPECT_EQ(cursor->category(), locadex::PostOfficeBoxes);
    EXPECT_FALSE(cursor->nextCodeOfName());
    EXPECT_EQ(at(), "DARWIN 801");
    EXPECT_TRUE(cursor->firstCodeOfName());
    EXPECT_EQ(at(), "DARWIN 800");

    cursor->setCodeIndex(store->codeCount() - 1);
    EXPECT_FALSE(cursor->nextCode());
    EXPECT_EQ(at(), "BOGAN GATE 2876");
    EXPECT_TRUE(cursor->firstCode());
    EXPECT_EQ(at(), "DARWIN 800");
    EXPECT_TRUE(cursor->nextCode());
    EXPECT_TRUE(cursor->nextCode());
    EXPECT_EQ(at(), "SYDNEY 2000");
    EXPECT_TRUE(cursor->firstName());
    EXPECT_EQ(at(), "BALD HILLS 2540");
}

TEST_F(LocadexCursor, ABadIndexFailsAndLeavesTheCursorWhereItWas)
{
    ASSERT_TRUE(cursor->findName("DARWIN"));
    EXPECT_EQ(failureText([&] { cursor->setCodeIndex(-1); }),
              "In com::Locadex::setCodeIndex()\nOut of bounds\n - Domain: com::Locadex::Store::code()");
    EXPECT_EQ(at(), "DARWIN 800");
    EXPECT_EQ(failureText([&] { cursor->setNameIndex(store->nameCount()); }),
              "In com::Locadex::setNameIndex()\nOut of bounds\n - Domain: com::Locadex::Store::name()");
    EXPECT_EQ(at(), "DARWIN 800");
    EXPECT_EQ(failureText([&] { store->characterByName(-1); }),
              "Out of bounds\n - Domain: com::Locadex::Store::characterByName()");
    EXPECT_EQ(failureText([&] { store->letter(store->letterCount()); }),
              "Out of bounds\n - Domain: com::Locadex::Store::letter()");
    EXPECT_EQ(failureText([&] { store->suggestionByIndex(-1); }),
              "Out of bounds\n - Domain: com::Locadex::Store::suggestionByIndex()");

    // A store without names has no place for a cursor to stand.
    Locadex::Store* nameless = Locadex::Memory::fromData(locadex::LocadexData::create(0, 0, 26, 0, 0, 0));
    EXPECT_EQ(failureText([&] { com::Retained<Locadex> none(new Locadex(nameless)); }),
              "Out of bounds\n - Domain: com::Locadex::Store::name()");
}

TEST_F(LocadexCursor, SuggestsNamesThatHoldTheTypedText)
{
    auto suggestions = [&](const char* typed) {
        std::string list;
        const char* name = nullptr;
        int start = -1, length = -1;
        for (bool more = cursor->startSuggestions(typed, name, start, length); more;
             more = cursor->nextSuggestion(name, start, length))
            list += std::string(list.empty() ? "" : ", ") + name + "@" + std::to_string(start) + "+" +
                std::to_string(length);
        return list;
    };
    EXPECT_EQ(suggestions("BE"), "BEACONSFIELD@0+2, BELMONT@0+2, BERRY@0+2, BONDI BEACH@6+2");
    // The letter tree stops at BE (four names); the text itself must occur in what it offers.
    EXPECT_EQ(suggestions("BEACH"), "BONDI BEACH@6+5");
    EXPECT_EQ(suggestions("BO"), "BOGAN GATE@0+2, BOMBALA@0+2, BONDI BEACH@0+2, BOOROWA@0+2, BOWRAL@0+2");
    // A single letter offers the root's whole range; the first occurrence is the one shown.
    EXPECT_EQ(suggestions("S"), "SYDNEY@0+1");
    EXPECT_EQ(suggestions("G"), "BOGAN GATE@2+1");
    for (const char* none : {"b", "2", "", " B", "X"})
        EXPECT_EQ(suggestions(none), "") << none;
}

// The shared store: without the data library beside the program, the one-entry listing.
TEST(LocadexShared, WithoutTheLibraryIsTheEmptyListing)
{
    ASSERT_FALSE(Locadex::Library::besideProgram().exists()) << "the tests' folder holds no listing";
    Locadex::Store::setShared(nullptr);
    com::AutoreleaseScope scope;
    com::Retained<Locadex> cursor;
    cursor.adopt(new Locadex());
    EXPECT_STREQ(cursor->name(), "NOT AVAILABLE");
    EXPECT_EQ(cursor->postcode(), 9999);
    EXPECT_EQ(cursor->state(), com::State(com::State::VIC));
    EXPECT_EQ(cursor->store()->date(), 0);
    EXPECT_EQ(cursor->store(), Locadex::Store::shared());
    Locadex::Store::setShared(nullptr);
}

// A reader's store outlives its replacement: shared() hands out a reference taken under the lock.
TEST(LocadexShared, AReplacedStoreLivesWhileItIsRead)
{
    com::AutoreleaseScope outer;
    const std::string small = locadextest::bytesOf(locadextest::compileText(locadextest::csv(locadextest::SmallCsv)));
    auto smallStore = [&] {
        return Locadex::Memory::fromData(locadex::LocadexData::fromBytes(small.data(), int32_t(small.size())));
    };
    {
        com::AutoreleaseScope scope;
        Locadex::Store::setShared(Locadex::Memory::empty());
    }
    {
        com::AutoreleaseScope scope;
        Locadex::Store* read = Locadex::Store::shared();
        Locadex::Store::setShared(smallStore());
        // Only the reader's reference is left, and it is enough.
        EXPECT_EQ(read->retainCount(), 1);
        EXPECT_STREQ(read->characterByName(0), "NOT AVAILABLE");
    }
    EXPECT_STREQ(Locadex::Store::shared()->characterByName(0), "BALD HILLS");

    // Readers on other threads while the store is replaced again and again.
    std::atomic<bool> stop(false);
    std::atomic<long> reads(0);
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i)
        readers.emplace_back([&] {
            while (!stop) {
                com::AutoreleaseScope scope;
                Locadex::Store* store = Locadex::Store::shared();
                reads += store->characterByName(store->nameCount() - 1)[0] != 0;
            }
        });
    for (int i = 0; i < 500; ++i) {
        com::AutoreleaseScope scope;
        Locadex::Store::setShared(i % 2 ? Locadex::Memory::empty() : smallStore());
    }
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_GT(reads.load(), 0);
    Locadex::Store::setShared(nullptr);
}

TEST(LocadexLibrary, BindingFailuresAndAMissingLibrary)
{
    streamtest::TemporaryFolder folder;
    com::AutoreleaseScope scope;
    // No file: the empty listing, and no failure.
    Locadex::Store* missing = Locadex::Library::open(folder.file("LocadexListing.so"));
    EXPECT_STREQ(missing->characterByName(0), "NOT AVAILABLE");
    EXPECT_EQ(missing->nameCount(), 1);

    // A file that is no library.
    const file::Path broken = folder.file("LocadexListing.so");
    streamtest::writeFile(broken.native(), "not a shared library\n");
    const std::string notLoaded = failureText([&] { Locadex::Library::open(broken); });
    EXPECT_NE(notLoaded.find("\n - Win32 # 193\n - Function: Locadex Listing.dll cannot be loaded!\n - Library: " +
                             std::string(broken.cString()) + "\n - Loader: "),
              std::string::npos)
        << notLoaded;

    // A library that lacks an export names the first one missing.
    const std::string partial =
        failureText([] { Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_PARTIAL)); });
    EXPECT_NE(partial.find("\n - Win32 # 127\n - Function: Cannot extract 'locadexString' from Locadex Listing.dll!"),
              std::string::npos)
        << partial;
}

}  // namespace com_locadex_test
