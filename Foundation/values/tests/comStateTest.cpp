/*
 * Checks the tables behind com::State, AvetmissState, AvetmissSystem and AvetmissRelease by
 * walking expected rows and comparing texts, numbers and flags. Valid states are also looked up
 * again from their own texts, so a row has to agree in both directions. Numbers outside a table
 * get in through the unchecked setValue, where placeholder texts are expected, or are refused by a
 * checking constructor, whose message failureText hands back; broken preconditions are compared
 * through assertionText. Iterators are drained with next(), which pins both their order and their
 * length.
 */
#include "values/comState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailureText.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"

using avetmiss::AvetmissRelease;
using avetmiss::AvetmissState;
using avetmiss::AvetmissSystem;
using testing_support::assertionText;
using testing_support::failureText;

namespace {

// Value 0 has empty texts except for the upper camel name "Null". A number outside the table gives
// "<State>" for code, name and AVETMISS code but its own digits as upper camel name, so 50 gives
// "50".
TEST(State, TableTexts)
{
    struct Row {
        int value;
        const char* code;
        const char* name;
        const char* upperCamel;
        const char* avetmiss;
    };
    const Row rows[] = {
        {0, "", "", "Null", ""},
        {1, "NSW", "New South Wales", "NewSouthWales", "01"},
        {2, "VIC", "Victoria", "Victoria", "02"},
        {3, "QLD", "Queensland", "Queensland", "03"},
        {4, "SA", "South Australia", "SouthAustralia", "04"},
        {5, "WA", "Western Australia", "WesternAustralia", "05"},
        {6, "TAS", "Tasmania", "Tasmania", "06"},
        {7, "NT", "Northern Territory", "NorthernTerritory", "07"},
        {8, "ACT", "Australian Capital Territory", "AustralianCapitalTerritory", "08"},
        {9, "Other", "Other", "Other", "09"},
        {99, "Overseas", "Overseas", "Overseas", "99"},
        {50, "<State>", "<State>", "50", "<State>"},
        {10, "<State>", "<State>", "10", "<State>"},
        {100, "<State>", "<State>", "100", "<State>"},
        {-1, "<State>", "<State>", "-1", "<State>"},
    };
    for (const Row& r : rows) {
        com::State state;
        // setValue stores whatever it gets, which is how 50 and -1 reach the text methods here;
        // the constructor fails on such numbers, as CheckedValues shows for 10.
        state.setValue(r.value);
        EXPECT_STREQ(state.code(), r.code) << r.value;
        EXPECT_STREQ(state.name(), r.name) << r.value;
        EXPECT_STREQ(state.upperCamelName(), r.upperCamel) << r.value;
        EXPECT_STREQ(state.avetmissCode(), r.avetmiss) << r.value;
        // Valid and Australian are different ranges: 9 (Other) and 99 (Overseas) are valid but not
        // Australian, and 0 is neither.
        EXPECT_EQ(state.isValid(), (r.value >= 1 && r.value <= 9) || r.value == 99) << r.value;
        EXPECT_EQ(state.isAustralian(), r.value >= 1 && r.value <= 8) << r.value;
        // Text lookups find every valid value and never 0.
        if (state.isValid()) {
            EXPECT_EQ(com::State::fromCode(r.code), r.value);
            EXPECT_EQ(com::State::fromName(r.name), r.value);
            EXPECT_EQ(com::State::fromAvetmissCode(r.avetmiss), r.value);
        }
    }
}

// The checked paths accept 0 as well as the valid values, although isValid() is false for 0.
// validValue maps where the constructor fails: 10 and -1 both become 0.
TEST(State, CheckedValues)
{
    EXPECT_EQ(com::State(99).value(), 99);
    EXPECT_EQ(com::State(0).value(), 0);
    EXPECT_EQ(failureText([] { com::State s(10); }), "Invalid <State> #10");
    com::State state(3);
    // A refused setChecked must leave the old value in place, so the state is still 3 afterwards.
    EXPECT_EQ(failureText([&] { state.setChecked(-5); }), "Invalid <State> #-5");
    EXPECT_EQ(state.value(), 3);
    EXPECT_EQ(com::State::validValue(99), 99);
    EXPECT_EQ(com::State::validValue(9), 9);
    EXPECT_EQ(com::State::validValue(10), 0);
    EXPECT_EQ(com::State::validValue(-1), 0);
}

// fromCode and fromName ignore case and answer 0 when nothing matches. 0 is also the null state's
// value, so callers have to treat it as "not found". A code is no name: "NSW" is unknown to
// fromName.
TEST(State, LookupsByText)
{
    EXPECT_EQ(com::State::fromCode("vic"), 2);
    EXPECT_EQ(com::State::fromCode("overseas"), 99);
    EXPECT_EQ(com::State::fromCode(""), 0);
    // The cast fixes the argument's type as const char*, so the choice of overload does not hang
    // on how a bare nullptr converts.
    EXPECT_EQ(com::State::fromCode(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(com::State::fromName("new south WALES"), 1);
    EXPECT_EQ(com::State::fromName("NSW"), 0);

    struct AvetmissCase {
        const char* text;
        int value;
    };
    // A code has to be exactly two digits that name a state: "9" lacks its leading zero, "099" is
    // too long and " 1" starts with a blank. "10" and "98" have the right form but no state behind
    // them, so they give 0 as well.
    const AvetmissCase codes[] = {{"99", 99}, {"09", 9}, {"00", 0}, {"01", 1}, {"9", 0}, {"10", 0},
                                  {"099", 0}, {"98", 0}, {"0a", 0}, {" 1", 0}, {"", 0},  {nullptr, 0}};
    for (const AvetmissCase& c : codes)
        EXPECT_EQ(com::State::fromAvetmissCode(c.text), c.value) << (c.text ? c.text : "(null)");

    com::State state(4);
    // Here a miss is told by the result and the state is kept: "act" sets 8, and 8 survives both
    // "XYZ" and the null pointer.
    EXPECT_TRUE(state.setFromCode("act"));
    EXPECT_EQ(state.value(), 8);
    EXPECT_FALSE(state.setFromCode("XYZ"));
    EXPECT_FALSE(state.setFromCode(static_cast<const char*>(nullptr)));
    EXPECT_EQ(state.value(), 8);

    struct ThreeLetter {
        const char* text;
        bool found;
        int value;
    };
    // Two-letter codes must be padded with an underscore: "nt_" gives 7, while "NT" is refused.
    // "NIL" counts as found and sets 0, so success has to be read from the result and not from a
    // value other than 0.
    const ThreeLetter three[] = {{"nt_", true, 7}, {"NT", false, 8}, {"NIL", true, 0},
                                 {"nat", true, 9}, {"SA_", true, 4}, {"wa_", true, 5},
                                 {"QLD", true, 3}, {"SA", false, 8}, {nullptr, false, 8}};
    for (const ThreeLetter& c : three) {
        // Each case starts again from 8, which no successful row expects. A miss therefore shows
        // as 8 left untouched, and "NIL" has to overwrite it with 0.
        state.setValue(8);
        EXPECT_EQ(state.setFromThreeLetterCode(c.text), c.found) << (c.text ? c.text : "(null)");
        EXPECT_EQ(state.value(), c.value) << (c.text ? c.text : "(null)");
    }
}

// Drains the iterator it is given, which is then at its end for the caller too. next() fills the
// one state again on each round, so the code is copied into a string before the next call.
std::vector<std::string> iterateCodes(com::State::Iterate& it)
{
    std::vector<std::string> codes;
    com::State state;
    while (it.next(state))
        codes.push_back(state.code());
    return codes;
}

// The lists print codes even for by-name order. Codes and names happen to sort alike here, so
// these lists can't tell the two sort keys apart; the loop further down compares the names
// themselves.
TEST(State, IterationOrders)
{
    using V = std::vector<std::string>;
    com::State::Iterate australianByName(com::State::Australian, com::State::ByName);
    EXPECT_EQ(iterateCodes(australianByName), (V{"ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA"}));
    // A single argument is the order, not the scope. This form yields all ten states, in value
    // order from 1 to 9 and then 99.
    com::State::Iterate standardByCode(com::State::ByCode);
    EXPECT_EQ(iterateCodes(standardByCode),
              (V{"NSW", "VIC", "QLD", "SA", "WA", "TAS", "NT", "ACT", "Other", "Overseas"}));
    com::State::Iterate fullByName(com::State::Full, com::State::ByName);
    EXPECT_EQ(iterateCodes(fullByName), (V{"ACT", "NSW", "NT", "Other", "Overseas", "QLD", "SA", "TAS", "VIC", "WA"}));
    // Names really are in ascending order in every by-name list.
    for (int scope = com::State::Australian; scope <= com::State::Full; ++scope) {
        com::State::Iterate it(scope, com::State::ByName);
        com::State state;
        // An empty string sorts before any name, so the first comparison passes. The strict
        // less-than also rules out a name that comes twice.
        std::string previous;
        while (it.next(state)) {
            EXPECT_LT(previous, state.name());
            previous = state.name();
        }
    }

    // The expected texts are the asserted conditions themselves, so rewording a condition means
    // changing them here. The lone -1 trips the check on the order, because a single argument is
    // taken as the order.
    EXPECT_EQ(assertionText([] { com::State::Iterate it(3, com::State::ByCode); }), "scope>=Australian && scope<=Full");
    EXPECT_EQ(assertionText([] { com::State::Iterate it(com::State::Full, 2); }), "by==ByCode || by==ByName");
    EXPECT_EQ(assertionText([] { com::State::Iterate it(-1); }), "by==ByCode || by==ByName");
}

// Codes differ from com::State's in case ("Vic", "Qld", "Tas"), and 9 is NCVER here. For these
// nine the system's identity equals the state's value.
TEST(AvetmissState, TableTexts)
{
    struct Row {
        int value;
        const char* code;
        const char* lower;
        const char* upper;
        const char* title;
        int system;
    };
    const Row rows[] = {
        {1, "NSW", "newSouthWales", "NewSouthWales", "New South Wales", 1},
        {2, "Vic", "victoria", "Victoria", "Victoria", 2},
        {3, "Qld", "queensland", "Queensland", "Queensland", 3},
        {4, "SA", "southAustralia", "SouthAustralia", "South Australia", 4},
        {5, "WA", "westernAustralia", "WesternAustralia", "Western Australia", 5},
        {6, "Tas", "tasmania", "Tasmania", "Tasmania", 6},
        {7, "NT", "northernTerritory", "NorthernTerritory", "Northern Territory", 7},
        {8, "ACT", "australianCapitalTerritory", "AustralianCapitalTerritory", "Australian Capital Territory", 8},
        {9, "NCVER", "ncver", "NCVER", "NCVER", 9},
    };
    for (const Row& r : rows) {
        const AvetmissState state(r.value);
        EXPECT_STREQ(state.code(), r.code);
        EXPECT_STREQ(state.lowerCamelName(), r.lower);
        EXPECT_STREQ(state.upperCamelName(), r.upper);
        EXPECT_STREQ(state.title(), r.title);
        EXPECT_EQ(state.system().identity(), r.system);
        AvetmissState found;
        EXPECT_TRUE(found.setFromCode(r.code));
        EXPECT_EQ(found.value(), r.value);
        EXPECT_TRUE(found.setFromLowerCamelName(r.lower));
        EXPECT_TRUE(found.setFromUpperCamelName(r.upper));
        EXPECT_TRUE(found.setFromTitle(r.title));
        EXPECT_EQ(found.value(), r.value);
    }
    AvetmissState none;
    // With 12 forced in, code and title fall back to the type name in angle brackets and the camel
    // names to the digits. system() has no such fallback and asserts a valid identity.
    none.setValue(12);
    EXPECT_STREQ(none.code(), "<AvetmissState>");
    EXPECT_STREQ(none.title(), "<AvetmissState>");
    EXPECT_STREQ(none.lowerCamelName(), "12");
    EXPECT_STREQ(none.upperCamelName(), "12");
    EXPECT_EQ(assertionText([&] { none.system(); }), "IS_VALID(_identity)");
}

TEST(AvetmissState, CheckedValuesAndLookups)
{
    // 0 is refused here, whereas com::State(0) can be made.
    EXPECT_EQ(failureText([] { AvetmissState s(0); }), "Invalid <AvetmissState> #0");
    EXPECT_EQ(failureText([] { AvetmissState s(10); }), "Invalid <AvetmissState> #10");
    AvetmissState state(2);
    // These lookups respect case, unlike com::State::fromCode, and a miss leaves the value 2 as it
    // was.
    EXPECT_FALSE(state.setFromCode("vic"));  // the code is "Vic"
    EXPECT_FALSE(state.setFromTitle("victoria"));
    EXPECT_EQ(state.value(), 2);

    EXPECT_EQ(AvetmissState(9).toState().value(), 9);  // NCVER is Other
    EXPECT_STREQ(AvetmissState(9).toState().code(), "Other");
    AvetmissState invalid;
    // An invalid value is not carried over: 42 converts to state 0.
    invalid.setValue(42);
    EXPECT_EQ(invalid.toState().value(), 0);
    // 99 (Overseas) and 0 have no counterpart among 1 to 9, so both are refused and 2 stays; 7
    // exists on both sides and is taken over.
    EXPECT_FALSE(state.setFromState(com::State(99)));
    EXPECT_FALSE(state.setFromState(com::State(0)));
    EXPECT_EQ(state.value(), 2);
    EXPECT_TRUE(state.setFromState(com::State(7)));
    EXPECT_EQ(state.value(), 7);
}

TEST(AvetmissState, Iteration)
{
    std::vector<int> byValue;
    AvetmissState state;
    AvetmissState::Iterate it;
    while (it.next(state))
        byValue.push_back(state.value());
    EXPECT_EQ(byValue, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // A finished iterator goes on answering false instead of starting over.
    EXPECT_FALSE(it.next(state));

    std::vector<std::string> titles;
    // Title order is not value order: NCVER, value 9, comes second and Western Australia, value 5,
    // comes last.
    AvetmissState::IterateByTitle byTitle;
    while (byTitle.next(state))
        titles.push_back(state.title());
    EXPECT_EQ(
        titles,
        (std::vector<std::string>{"Australian Capital Territory", "NCVER", "New South Wales", "Northern Territory",
                                  "Queensland", "South Australia", "Tasmania", "Victoria", "Western Australia"}));
}

// Rows stand in identity order, the first row being identity 1. The first nine pair off with the
// states; the five after them are claim systems that share a state with one of those, as RAPT,
// identity 12, shares state 5 with WA.
TEST(AvetmissSystem, Table)
{
    struct Row {
        const char* code;
        const char* lower;
        const char* title;
        int state;
        bool claim;
    };
    const Row rows[] = {
        {"NSW", "newSouthWales", "New South Wales", 1, false},
        {"Vic", "victoria", "Victoria", 2, false},
        {"Qld", "queensland", "Queensland", 3, false},
        {"SA", "southAustralia", "South Australia", 4, false},
        {"WA", "westernAustralia", "Western Australia", 5, false},
        {"Tas", "tasmania", "Tasmania", 6, false},
        {"NT", "northernTerritory", "Northern Territory", 7, false},
        {"ACT", "australianCapitalTerritory", "Australian Capital Territory", 8, false},
        {"NCVER", "NCVER", "NCVER", 9, false},
        {"APL", "APL", "New South Wales APL", 1, true},
        {"CSQ", "CSQ", "Queensland CSQ", 3, true},
        {"RAPT", "RAPT", "Western Australia RAPT", 5, true},
        {"BERT", "BERT", "Queensland BERT", 3, true},
        {"eReporting", "eReporting", "New South Wales eReporting", 1, true},
    };
    AvetmissSystem::Iterate it;
    AvetmissSystem system;
    int identity = 0;
    while (it.next(system)) {
        // ASSERT ends the test here, because a fifteenth system would otherwise read past the end
        // of rows.
        ASSERT_LT(identity, 14);
        // The index is used before it grows, so the first pass takes rows[0] and leaves identity
        // at 1, the number that system must report.
        const Row& r = rows[identity++];
        EXPECT_EQ(system.identity(), identity);
        EXPECT_STREQ(system.code(), r.code);
        EXPECT_STREQ(system.lowerName(), r.lower);
        EXPECT_STREQ(system.title(), r.title);
        EXPECT_EQ(system.state().value(), r.state);
        EXPECT_EQ(system.isClaim(), r.claim);
        AvetmissState state;
        // Going to a state loses the system: APL, identity 10, gives state 1, just as NSW does.
        EXPECT_EQ(state.setFromSystem(system).value(), r.state);
    }
    // The bound inside the loop catches too many systems; this catches an iterator that stops
    // early.
    EXPECT_EQ(identity, 14);

    // A system made without a number has identity 0. Its texts fall back and state() gives 0, but
    // isClaim() and setFromSystem() assert, so callers must check isValid() before those two.
    AvetmissSystem none;
    EXPECT_FALSE(none.isValid());
    EXPECT_STREQ(none.code(), "<AvetmissSystem>");
    EXPECT_STREQ(none.title(), "<AvetmissSystem>");
    EXPECT_STREQ(none.lowerName(), "0");
    EXPECT_EQ(none.state().value(), 0);
    EXPECT_EQ(assertionText([&] { none.isClaim(); }), "IS_VALID(_identity)");
    EXPECT_EQ(assertionText([&] { AvetmissState().setFromSystem(none); }), "IS_VALID(_identity)");
    EXPECT_EQ(failureText([] { AvetmissSystem s(15); }), "Invalid <AvetmissSystem> #15");
}

TEST(AvetmissRelease, Table)
{
    const char* const expected[][3] = {
        {"6.1", "release61", "Release 6.1"}, {"7.0", "release70", "Release 7.0"}, {"8.0", "release80", "Release 8.0"}};
    AvetmissRelease::Iterate it;
    AvetmissRelease release;
    int count = 0;
    while (it.next(release)) {
        ASSERT_LT(count, 3);
        // Identities start at 1 and the expected array at index 0, hence the offset.
        EXPECT_EQ(release.identity(), count + 1);
        EXPECT_STREQ(release.code(), expected[count][0]);
        EXPECT_STREQ(release.lowerName(), expected[count][1]);
        EXPECT_STREQ(release.title(), expected[count][2]);
        ++count;
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(failureText([] { AvetmissRelease r(4); }), "Invalid <AvetmissRelease> #4");
    EXPECT_STREQ(AvetmissRelease().code(), "<AvetmissRelease>");
}

}  // namespace
