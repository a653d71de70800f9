// The site code descrambler against the scrambler python3 runs from the algorithm backwards, and
// the key's two installation values read as they are written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Import/ImportVantoDescrambler.h"
#include "SiteCodeScrambler.h"
#include "core/comException.h"
#include "odbc/odbcBuffer.h"

namespace importvantodescrambler {

SiteCodeKey testKey()
{
    return SiteCodeKey::parse(com::String(sitecodetest::TestLetters), com::String(sitecodetest::TestBytes));
}

std::string descrambled(const std::string& scrambled)
{
    odbc::Char<32> fetched;
    fetched.setText(scrambled.data(), static_cast<int>(scrambled.size()));
    return descrambleSiteCode(fetched, testKey()).text();
}

TEST(ImportVantoDescrambler, CodesTheScramblerMadeComeBackWholeAndAZeroByteEndsTheText)
{
    const std::vector<sitecodetest::Pair> pairs = sitecodetest::scrambledCodes(200, 273);
    ASSERT_EQ(pairs.size(), 202u) << "the python3 scrambler did not run";
    for (std::size_t each = 0; each < 200; ++each)
        EXPECT_EQ(descrambled(pairs[each].scrambled), pairs[each].clear) << each;
    // The clear text "SITE", a zero byte and five more: the text ends at the zero.
    ASSERT_EQ(pairs[200].clear.substr(0, 5), std::string("SITE\0", 5));
    EXPECT_EQ(descrambled(pairs[200].scrambled), "SITE");
    // No bytes, or none fetched: the empty text.
    odbc::Char<32> none;
    EXPECT_STREQ(descrambleSiteCode(none, testKey()).text(), "");
}

TEST(ImportVantoDescrambler, TheKeyIsNineLettersAndThreeBytesOfTheInstallation)
{
    struct Case {
        const char* letters;
        const char* bytes;
        const char* failure;  // null: read as 1, 2, 255
    };
    const Case cases[] = {
        {"ABCDEFGHI", "1 2 255", nullptr},
        {"abcdefghi", "  1   2 255 ", nullptr},
        {"", "1 2 3", "The older product's site code key is not configured"},
        {"ABCDEFGHI", "", "The older product's site code key is not configured"},
        {"ABCDEFGH", "1 2 3", "The older product's site code key is not nine letters"},
        {"ABCDEFGH1", "1 2 3", "The older product's site code key is not nine letters"},
        {"ABCDEFGHIJ", "1 2 3", "The older product's site code key is not nine letters"},
        {"ABCDEFGHI", "1 2", "The older product's site code bytes are not three numbers from 0 to 255"},
        {"ABCDEFGHI", "1 2 256", "The older product's site code bytes are not three numbers from 0 to 255"},
        {"ABCDEFGHI", "1,2,3", "The older product's site code bytes are not three numbers from 0 to 255"},
        {"ABCDEFGHI", "1 2 3 4", "The older product's site code bytes are not three numbers from 0 to 255"},
        {"ABCDEFGHI", "1 -2 3", "The older product's site code bytes are not three numbers from 0 to 255"},
    };
    for (const Case& each : cases) {
        try {
            const SiteCodeKey key = SiteCodeKey::parse(com::String(each.letters), com::String(each.bytes));
            EXPECT_EQ(each.failure, nullptr) << each.letters << " " << each.bytes;
            EXPECT_EQ(key.letters, each.letters);
            EXPECT_EQ(std::vector<int>({key.tableStart, key.firstChaining, key.secondChaining}),
                      std::vector<int>({1, 2, 255}));
        } catch (e::Failure& failure) {
            ASSERT_NE(each.failure, nullptr) << each.letters << " " << each.bytes;
            EXPECT_STREQ(failure.traceText().text(), each.failure) << each.letters << " " << each.bytes;
        }
    }
}

}  // namespace importvantodescrambler
