// The funding rules by state: the contract and student identifier forms with the identifier a
// contract gives, the tuition fee rate's report marker and limit, Victoria's unique supervised
// hours, and which entries a funding type enables.

#include <gtest/gtest.h>

#include <string>

#include "Enrolments/EnrolmentRules.h"

namespace fundingrulestest {

// Runs the funding rule functions directly on tables of inputs and expected outcomes, with no
// database or page. Each loop takes a row, calls the function under test and streams the row's
// inputs into the failure message, so that a failing row can be told from its neighbours. An empty
// expected message stands for acceptance, and message texts are compared only where a row is
// refused. Strings pass through one helper that turns null into "null", so a null result cannot
// pass for an expected empty one.
std::string text(const com::String& value) { return value.isNull() ? "null" : value.text(); }

TEST(FundingRules, ContractsAndStudentIdentifiersByState)
{
    // The state picks the form. State 1 takes the digits before the slash, so "123456/1" gives
    // "123456", and one digit must follow it. State 5 drops the letter and digit at the end, so
    // "4321A1" gives "4321". An empty contract empties the identifier in states 1 and 5 but leaves
    // it alone in state 2.
    struct Case {
        int state;
        const char* contract;
        const char* message;  // empty: accepted
        const char* studentId;  // the identifier afterwards, from "old"
    } const cases[] = {
        {1, "", "", ""},
        {1, "123456/1", "", "123456"},
        {1, "123456/12", "Training Contract ID must be digits ending with /1, /2, ...!", "old"},
        {1, "/1", "Training Contract ID must be digits ending with /1, /2, ...!", "old"},
        {1, "12a456/1", "Training Contract ID must be digits ending with /1, /2, ...!", "old"},
        {4, "98765/3", "", "98765"},
        {4, "98765-3", "COT Number must be digits ending with /1, /2, ...!", "old"},
        {2, "12345678", "", "old"},
        {2, "1234567", "DELTA Registration must be 8 digits long!", "old"},
        {2, "1234567X", "DELTA Registration must be 8 digits long!", "old"},
        {2, "", "", "old"},
        {5, "4321A1", "", "4321"},
        {5, "4321T9", "", "4321"},
        {5, "4321B1", "TRS Number must be digits ending with A1, A2, ..., T1, T2, ...!", "old"},
        {5, "A1", "TRS Number must be digits ending with A1, A2, ..., T1, T2, ...!", "old"},
        {5, "", "", ""},
        {6, "123456789", "", "old"},
        {6, "12345678", "Registration Number must be 9 digits long!", "old"},
        {3, "anything", "", "old"},
        {9, "anything", "", "old"},
    };
    for (const Case& each : cases) {
        // Starts from "old" in each row, so that an identifier left alone can be told from one
        // that was emptied.
        com::String studentId("old");
        com::String message;
        const bool accepted = fundingCheckContract(each.state, com::String(each.contract), studentId, message);
        EXPECT_EQ(std::string(each.message).empty(), accepted) << each.state << " " << each.contract;
        if (!accepted) {
            EXPECT_EQ(each.message, text(message)) << each.state << " " << each.contract;
        }
        // Compared for refused contracts as well: a refusal must leave the identifier at "old".
        EXPECT_EQ(each.studentId, text(studentId)) << each.state << " " << each.contract;
    }

    // The rows stand on both sides of each length limit: 9 and 10 digits for state 2, and 8, 9, 10
    // and 11 for state 6. An empty identifier passes in state 2, and state 3 takes even "x".
    struct Student {
        int state;
        const char* id;
        const char* message;
    } const students[] = {
        {2, "1234567890", ""},
        {2, "123456789", "DELTA Student must be 10 digits long!"},
        {2, "12345678x0", "DELTA Student must be 10 digits long!"},
        {2, "", ""},
        {6, "123456789", ""},
        {6, "1234567890", ""},
        {6, "12345678", "Trainee Identifier must be 9 or 10 digits long!"},
        {6, "12345678901", "Trainee Identifier must be 9 or 10 digits long!"},
        {3, "x", ""},
    };
    for (const Student& each : students) {
        com::String message;
        const bool accepted = fundingCheckStudentId(each.state, com::String(each.id), message);
        EXPECT_EQ(std::string(each.message).empty(), accepted) << each.state << " " << each.id;
        if (!accepted) {
            EXPECT_EQ(each.message, text(message)) << each.state << " " << each.id;
        }
    }
    // In these states an accepted contract writes the identifier, as the first table shows for
    // "123456/1", "98765/3" and "4321A1".
    for (int state : {1, 4, 5})
        EXPECT_FALSE(fundingHasStudentId(state)) << state;
    for (int state : {2, 3, 6, 7, 8, 9})
        EXPECT_TRUE(fundingHasStudentId(state)) << state;
    EXPECT_EQ("Apprenticeship Contract", text(fundingContractCaption(9)));
    // State 1 answers false in the loop above, yet its caption still has a wording.
    EXPECT_EQ("Apprenticeship Student", text(fundingStudentIdCaption(1)));
}

// The marker reports four digits of cents; beyond $99.99, and below nothing, the rate is refused
// and reported as "ERROR".
TEST(FundingRules, TuitionFeeRateMarkerAndLimit)
{
    // Null is a flag apart from the amount: zero cents with the flag set gives "BLANK", and
    // without it "0000".
    struct Case {
        bool null;
        long long cents;
        const char* marker;
        bool accepted;
    } const cases[] = {
        {false, 1234, "1234", true}, {false, 5, "0005", true},    {false, 0, "0000", true},
        {true, 0, "BLANK", true},    {false, 9999, "9999", true}, {false, 10000, "ERROR", false},
        {false, -1, "ERROR", false},
    };
    for (const Case& each : cases) {
        // Short amounts are padded with zeros, so 5 cents give "0005". The limit is checked on the
        // same row, which keeps the "ERROR" marker and the refusal in step at 10000 and at -1.
        EXPECT_EQ(each.marker, text(fundingWriteTuitionFeeRate(each.null, each.cents))) << each.cents;
        EXPECT_EQ(each.accepted, fundingCheckTuitionFeeRate(each.null, each.cents)) << each.cents;
    }
}

TEST(FundingRules, UniqueSupervisedHoursInVictoriaFrom2016)
{
    // The one combination here that needs the hours. The calls after it break it by an earlier
    // year, another code, another state and a code left at its default.
    EXPECT_TRUE(fundingNeedsUniqueSupervisedHours(2, com::String("11"), 2016));
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(2, com::String("11"), 2015));
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(2, com::String("20"), 2020));
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(1, com::String("11"), 2020));
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(2, com::String(), 2020));
    // 99999 is the highest value accepted and 100000 the first refused. With the first flag false
    // the same 100000 passes, so the range binds only when that flag is set.
    EXPECT_TRUE(fundingCheckUniqueSupervisedHours(true, false, 99999));
    EXPECT_FALSE(fundingCheckUniqueSupervisedHours(true, false, 100000));
    EXPECT_FALSE(fundingCheckUniqueSupervisedHours(true, false, -1));
    EXPECT_TRUE(fundingCheckUniqueSupervisedHours(false, false, 100000));
}

TEST(FundingRules, EntriesATypeEnables)
{
    struct Case {
        FundingTypeFacts type;
        FundingEntriesEnabled expected;
    };
    // Sets these five facts and leaves whatever else the type holds at its default.
    auto facts = [](int state, bool apprenticeship, const char* code, const char* national, bool booking) {
        FundingTypeFacts made;
        made.state = state;
        made.apprenticeship = apprenticeship;
        made.code = com::String(code);
        made.codeNational = com::String(national);
        made.hasBookingId = booking;
        return made;
    };
    // Fills the result by position. All six values are bool, so a change in the order of the
    // members would still compile and would shift the expectations without notice.
    auto enabled = [](bool apprenticeship, bool student, bool industry, bool booking, bool commitment, bool rate) {
        return FundingEntriesEnabled{apprenticeship, student, industry, booking, commitment, rate};
    };
    // The student entry needs both an apprenticeship and a state with its own identifier: states 2
    // and 6 enable it, state 4 does not, and state 3 without an apprenticeship does not either.
    // Having a booking identifier is not enough for the booking entry: state 1 enables it, states
    // 6 and 3 do not.
    const Case cases[] = {
        {facts(2, true, "LSG", "11", false), enabled(true, true, true, false, false, true)},
        {facts(2, false, "XYZ", "20", false), enabled(false, false, false, false, false, false)},
        {facts(1, true, "", "11", true), enabled(true, false, false, true, true, false)},
        {facts(4, true, "", "", false), enabled(true, false, false, false, false, false)},
        {facts(6, true, "", "", true), enabled(true, true, false, false, false, false)},
        {facts(3, false, "SSG", "11", true), enabled(false, false, false, false, false, false)},
    };
    for (const Case& each : cases) {
        const FundingEntriesEnabled got = fundingEnableEntries(each.type);
        // State 2 has two rows, so the code is needed to tell them apart; the rows with an empty
        // code differ by state.
        const std::string label = std::to_string(each.type.state) + " " + text(each.type.code);
        EXPECT_EQ(each.expected.apprenticeship, got.apprenticeship) << label;
        EXPECT_EQ(each.expected.studentId, got.studentId) << label;
        EXPECT_EQ(each.expected.industryCode, got.industryCode) << label;
        EXPECT_EQ(each.expected.bookingId, got.bookingId) << label;
        EXPECT_EQ(each.expected.commitment, got.commitment) << label;
        EXPECT_EQ(each.expected.tuitionFeeRate, got.tuitionFeeRate) << label;
    }
}

}  // namespace fundingrulestest
