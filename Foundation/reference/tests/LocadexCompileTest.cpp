// The postcode compiler on small CSV files: what it refuses and with which lines, and the tables it
// makes (checked by the invariant walker and by looking at the entries).
#include <gtest/gtest.h>

#include <string>

#include "FailureText.h"
#include "LocadexFixture.h"
#include "LocadexInvariants.h"
#include "reference/LocadexCompile.h"
#include "reference/comLocadex.h"
#include "values/comCalendar.h"

namespace locadex_compile_test {

using locadex::LocadexCompile;
using locadex::LocadexData;
using locadextest::compileText;
using locadextest::csv;
using testing_support::failureText;

// The failure of compiling the text, without the source line of an assertion.
std::string compileFailure(const std::string& text)
{
    std::string failure = failureText([&] {
        com::AutoreleaseScope scope;
        compileText(text);
    });
    // The cut runs from the last such line to the end of the text, so a source path and line
    // number, which shift with edits, stay out of the expected texts. A failure without that line
    // comes back whole, and a compile that succeeds should give an empty text.
    const size_t source = failure.rfind("\n - File: ");
    return source == std::string::npos ? failure : failure.substr(0, source);
}

// Nothing here retains the store, so the caller opens an AutoreleaseScope first and keeps it open
// as long as it uses the result.
com::Locadex::Memory* listing(const std::string& text) { return com::Locadex::Memory::fromData(compileText(text)); }

// Months count from 1: the file date 06022020 is midnight(2020, 2, 6). The time of day is left as
// a new Calendar has it, and the file name dates below must equal that to the last unit of the
// clock.
int64_t midnight(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return calendar.clock();
}

// The header is compared as one whole line, so a byte order mark, an extra column and a small p
// all fail alike, on row 1. With the empty header the SYDNEY row itself becomes row 1 and is
// compared in its place.
TEST(LocadexCompile, RefusesAHeaderThatDiffersInAnyCharacter)
{
    const std::string refused =
        "Could not compile postcode file\nCould not read postcode file\n - Row: 1\n"
        "Unknown postcode file header\n - Check: line.equals(\"Pcode,Locality,State,Comment,Category\")";
    // Each literal becomes a std::string here, which lets the + below join texts. The escape \xBF
    // ends before the P because P is no hex digit; a letter from A to F in that place would be
    // read as part of the escape.
    for (const std::string header :
         {"\xEF\xBB\xBFPcode,Locality,State,Comment,Category\r\n", "Pcode,Locality,State,Comment,Category,Extra\r\n",
          "pcode,Locality,State,Comment,Category\r\n", ""})
        EXPECT_EQ(compileFailure(header + "2000,SYDNEY,NSW,,Delivery Area\r\n"), refused) << header;
}

// Each row failure carries the row (empty lines counted) and, once the Pcode is read, the code.
TEST(LocadexCompile, RowFailuresNameTheRowAndTheCode)
{
    struct Case {
        const char* rows;
        // Only the part after the two opening lines, which are the same for each case and are
        // added in the loop.
        const char* failure;
    };
    // The header is row 1, so the first data row reports row 2; in the second case a good row 2
    // and an empty row 3 put the failure on row 4. Codes are printed four wide with zeros, hence
    // 0200 and -001. 2OOO is spelt with letters O and fails while the Pcode is still being read,
    // so no Code line appears. Category names must match in case: "delivery area" is refused.
    const Case cases[] = {
        {"0200,ANU,ACT,,delivery area\r\n",
         " - Row: 2\nCould not read postcode\n - Code: 0200\nUnknown postcode category"},
        {"2000,SYDNEY,NSW,,Delivery Area\r\n\r\n0200,ANU,ACT,,Post office boxes\r\n",
         " - Row: 4\nCould not read postcode\n - Code: 0200\nUnknown postcode category"},
        // 65736 would wrap to 200 in the entry's 16 bits, and 10000 is no postcode.
        {"65736,PHANTOM,NSW,,Delivery Area\r\n",
         " - Row: 2\nCould not read postcode\n - Code: 65736\nPostcode out of range"},
        {"10000,PHANTOM,NSW,,Delivery Area\r\n",
         " - Row: 2\nCould not read postcode\n - Code: 10000\nPostcode out of range"},
        {"-1,PHANTOM,NSW,,Delivery Area\r\n",
         " - Row: 2\nCould not read postcode\n - Code: -001\nPostcode out of range"},
        {"2OOO,SYDNEY,NSW,,Delivery Area\r\n", " - Row: 2\nInvalid format\n - String: 2OOO"},
        {"2000,SYDNEY,NSX,,Delivery Area\r\n",
         " - Row: 2\nCould not read postcode\n - Code: 2000\nUnknown state\n - Found: NSX\n"
         " - Check: state.setFromAbbreviation(s.asAscii())"},
        {"2000,\"SYDNEY\"X,NSW,,Delivery Area\r\n",
         " - Row: 2\nCould not read postcode\n - Code: 2000\nText after a closing quote\n - Check: s[at+1]==','"},
        {"2000,\"SYDNEY,NSW,,Delivery Area\r\n",
         " - Row: 2\nCould not read postcode\n - Code: 2000\nQuoted text does not end\n"
         " - Check: line.findFrom(1, '\"', at)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compileFailure(csv(c.rows)),
                  std::string("Could not compile postcode file\nCould not read postcode file\n") + c.failure)
            << c.rows;

    const std::string missing = failureText([] {
        com::AutoreleaseScope scope;
        LocadexCompile::compileFile("/nonexistent/standard_postcode_file_pc001_06022020.csv", nullptr);
    });
    // With start position 0, rfind can match only at the very beginning, so this tests how the
    // text starts. Just the opening and one inner phrase are compared, not the whole failure.
    EXPECT_EQ(missing.rfind("Could not compile postcode file\n", 0), 0u) << missing;
    EXPECT_NE(missing.find("Open existing file for read"), std::string::npos) << missing;
}

TEST(LocadexCompile, FieldsAndRowsBecomeCodesAndNames)
{
    com::AutoreleaseScope scope;
    // The rows cover a state in small letters, fields after the fifth (dropped), a comma inside
    // quotes, an empty line and a last row without a line end. Five rows carry data, which gives
    // five codes, and they share three names.
    com::Locadex::Memory* store = listing(csv("0801,DARWIN,NT,,Post Office Boxes\r\n"
                                              "0800,DARWIN,nt,,Delivery Area,ignored,fields\r\n"
                                              "2000,\"SYDNEY, CITY\",NSW,,LVR\r\n"
                                              "2000,\"SYDNEY, CITY\",NSW,,LVR\r\n"
                                              "\r\n"
                                              "2000,ALPHA,VIC,a comment,Delivery Area"));
    EXPECT_EQ(locadextest::invariantFaults(*store), "");
    // These two stop the test on a wrong count, because the lines below index into both tables and
    // would otherwise fail on an index out of range.
    ASSERT_EQ(store->nameCount(), 3);
    ASSERT_EQ(store->codeCount(), 5);
    EXPECT_STREQ(store->characterByName(0), "ALPHA");
    EXPECT_STREQ(store->characterByName(2), "SYDNEY, CITY");
    // DARWIN: one name, its codes chained in postcode order whatever the order of the rows.
    const locadex::LocadexName& darwin = store->name(1);
    EXPECT_EQ(darwin.codeCount, 2);
    // The codes stand in the order 0800, 0801, 2000 ALPHA, 2000 SYDNEY, 2000 SYDNEY. The name
    // gives its first code and each code gives the next one, so DARWIN leads from 800 to 801
    // although the 0801 row came first.
    EXPECT_EQ(store->code(darwin.codeFirst).postcode, 800);
    EXPECT_EQ(store->code(darwin.codeFirst).category, locadex::DeliveryArea);
    EXPECT_EQ(store->code(darwin.codeFirst).state, com::State::NT);
    EXPECT_EQ(store->code(store->code(darwin.codeFirst).codeNext).postcode, 801);
    // A repeated row is a repeated code; equal postcodes stand by name.
    EXPECT_EQ(store->name(2).codeCount, 2);
    EXPECT_STREQ(store->characterByName(store->code(2).nameIndex), "ALPHA");
    EXPECT_EQ(store->code(3).category, locadex::LargeVolumeReceiver);
}

TEST(LocadexCompile, LettersGrowChildrenFromSixteenRecords)
{
    // The second letter runs from A, so each name would need a child of its own under Q. Counts
    // above 26 would run past Z.
    auto rows = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "3000,Q" + std::string(1, char('A' + i)) + "X,VIC,,Delivery Area\r\n";
        return csv(text);
    };
    com::AutoreleaseScope scope;
    com::Locadex::Memory* fifteen = listing(rows(15));
    // The first 26 letter entries are the roots A to Z, so Q is entry 16. With 15 names it has no
    // children and its suggestions are one plain run; one more name splits it.
    EXPECT_EQ(fifteen->letter('Q' - 'A').letterCount, 0);
    EXPECT_EQ(fifteen->letter('Q' - 'A').suggestCount, 15);
    com::Locadex::Memory* sixteen = listing(rows(16));
    EXPECT_EQ(sixteen->letter('Q' - 'A').letterCount, 16);  // one child each, A to P
    EXPECT_EQ(locadextest::invariantFaults(*sixteen), "");
    EXPECT_EQ(locadextest::suggestionsOf(*sixteen, "QC"), "QCX");
}

TEST(LocadexCompile, SuggestionsPutNamesTheTextBeginsFirst)
{
    com::AutoreleaseScope scope;
    com::Locadex::Memory* store = listing(csv(locadextest::SmallCsv));
    EXPECT_EQ(locadextest::invariantFaults(*store), "");
    // BONDI BEACH has two words under B and is offered once; names that start with B come before
    // names in which B starts a later word, each in name order.
    EXPECT_EQ(locadextest::suggestionsOf(*store, "B"),
              "BALD HILLS, BANKSIA, BARTON, BEACONSFIELD, BELMONT, BERRY, BINGARA, BLACKTOWN, BLAYNEY, BOGAN GATE, "
              "BOMBALA, BONDI BEACH, BOOROWA, BOWRAL, BRAIDWOOD, BULLI");
    // BONDI BEACH matches BE through its second word alone.
    EXPECT_EQ(locadextest::suggestionsOf(*store, "BE"), "BEACONSFIELD, BELMONT, BERRY, BONDI BEACH");
    EXPECT_EQ(locadextest::suggestionsOf(*store, "G"), "BOGAN GATE");
}

TEST(LocadexCompile, TheFileNameDatesTheListing)
{
    struct Case {
        const char* path;
        int64_t date;  // 0: the name carries no date
    };
    // The digits are day, month, year, eight of them, so 0602202 is refused. Neither the case of
    // the name nor a folder in front of it, with either kind of slash, matters.
    const Case cases[] = {
        {"standard_postcode_file_pc001_06022020.csv", midnight(2020, 2, 6)},
        {"/data/STANDARD_POSTCODE_FILE_PC001_03122013.CSV", midnight(2013, 12, 3)},
        {"C:\\data\\standard_postcode_file_pc001_03122013.csv", midnight(2013, 12, 3)},
        // Year first: 20 is read as the day and 13 as the month, which fails.
        {"standard_postcode_file_pc001_20131203.csv", 0},
        {"standard_postcode_file_pc001_0602202.csv", 0},
        {"postcodes.csv", 0},
    };
    for (const Case& c : cases) {
        // Starting from 0 lets the second check also show that a refused name leaves no half-read
        // date behind.
        int64_t date = 0;
        EXPECT_EQ(LocadexCompile::dateOfFileName(c.path, date), c.date != 0) << c.path;
        EXPECT_EQ(date, c.date) << c.path;
    }

    com::AutoreleaseScope scope;
    const std::string rows = csv("2000,SYDNEY,NSW,,Delivery Area\r\n");
    EXPECT_EQ(compileText(rows, "STANDARD_POSTCODE_FILE_PC001_03122013.CSV")->date(), midnight(2013, 12, 3));
    com::Calendar before;
    before.setNow();
    // A name without a usable date gives the listing the time of the compile. That moment cannot
    // be known exactly, so it is held between two clock readings, and the bounds include equality
    // because the clock may not advance between them.
    const int64_t compiled = compileText(rows, "standard_postcode_file_pc001_20131203.csv")->date();
    com::Calendar after;
    after.setNow();
    EXPECT_GE(compiled, before.clock());
    EXPECT_LE(compiled, after.clock());
}

TEST(LocadexCompile, TheEmptyListing)
{
    com::AutoreleaseScope scope;
    for (LocadexData* data : {LocadexCompile::compileEmpty(), LocadexCompile::compileFile("", nullptr)}) {
        EXPECT_EQ(data->date(), 0);
        // An empty listing still has one code and one name, so a look-up that stands on the last
        // entry, count - 1, has an entry to stand on.
        EXPECT_EQ(data->codeCount(), 1);
        EXPECT_EQ(data->nameCount(), 1);
        EXPECT_EQ(data->letterCount(), 26);
        // One suggestion for each word of the name, under N and under A, which the two look-ups
        // below confirm.
        EXPECT_EQ(data->suggestCount(), 2);
        // NOT AVAILABLE is 13 characters, and its closing NUL makes 14.
        EXPECT_EQ(data->characterCount(), 14);
        EXPECT_EQ(data->code(0).postcode, 9999);
        EXPECT_EQ(data->code(0).state, com::State::VIC);
        EXPECT_EQ(data->code(0).category, locadex::DeliveryArea);
        EXPECT_STREQ(data->character(0), "NOT AVAILABLE");
        // The reader takes it as it takes any image from outside.
        EXPECT_EQ(locadextest::bytesOf(LocadexData::fromBytes(data->bytes(), data->size())),
                  locadextest::bytesOf(data));
        com::Locadex::Memory* store = com::Locadex::Memory::fromData(data);
        EXPECT_EQ(locadextest::suggestionsOf(*store, "N"), "NOT AVAILABLE");
        EXPECT_EQ(locadextest::suggestionsOf(*store, "A"), "NOT AVAILABLE");
        EXPECT_EQ(locadextest::invariantFaults(*store), "");
    }
}

}  // namespace locadex_compile_test
