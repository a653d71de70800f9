// The funding rules by state, without a database: the captions and predicates of every state, the
// contract and student identifier forms with the identifier a contract gives, the tuition fee
// rate's report marker and limit, Victoria's unique supervised hours, the concession and guarantee
// codes, which entries a funding type enables, and the same rules read through a funding type's
// reference (its report-to body's state).

#include <gtest/gtest.h>

#include <string>

#include "Application/FundingRules.h"
#include "SchemaDefinitionSupport.h"
#include "recordclasses/alter/SearchAlter.h"
#include "values/AvetmissState.h"

namespace fundingrulestest {

// Null reads as "null", so a null string can't pass for an empty one: a table entry of "" matches
// only a value that is really empty.
std::string text(const com::String& value) { return value.isNull() ? "null" : value.text(); }

// Two tables drive the checks. In states 1, 4 and 5 an accepted contract overwrites the
// identifier, in states 2 and 6 only its length and digits are tested, and in the other states
// listed any text passes. For example, "123456/1" in state 1 turns "old" into "123456", while
// "12345678" in state 2 leaves "old" alone.
TEST(FundingRules, ContractsAndStudentIdentifiersByState)
{
    // The refused rows mark the edges of each form. Exactly one digit may follow the slash, so
    // "123456/12" fails where "123456/1" passes, and at least one digit must precede it, so "/1"
    // fails. In state 5 the suffix letter is A or T, so "4321B1" fails.
    struct Case {
        int state;
        const char* contract;
        const char* message;  // empty: accepted
        const char* studentId;  // the identifier afterwards, from "old"
    } const cases[] = {
        {1, "", "", ""},
        {1, "123456/1", "", "123456"},
        {1, "1/1", "", "1"},
        {1, "123/45", "Training Contract ID must be digits ending with /1, /2, ...!", "old"},
        {1, "1234", "Training Contract ID must be digits ending with /1, /2, ...!", "old"},
        {4, "", "", ""},
        {5, "1234a1", "TRS Number must be digits ending with A1, A2, ..., T1, T2, ...!", "old"},
        {5, "1234T9", "", "1234"},
        {0, "x/y", "", "old"},
        {7, "anything", "", "old"},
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
        // Set afresh for each case, because the check writes through this reference; an identifier
        // left by one row would otherwise be taken for the result of the next.
        com::String studentId("old");
        com::String message;
        const bool accepted = fundingCheckContract(each.state, com::String(each.contract), studentId, message);
        // The expected message doubles as the expected verdict: a row with an empty message must
        // be accepted, one with a text must be refused.
        EXPECT_EQ(std::string(each.message).empty(), accepted) << each.state << " " << each.contract;
        if (!accepted) {
            // Compared only on refusal, so the test does not fix what an accepted contract leaves
            // in the message. The right side is a std::string, so the characters are compared and
            // not the pointers.
            EXPECT_EQ(each.message, text(message)) << each.state << " " << each.contract;
        }
        // Checked after a refusal too: a contract that fails, such as "1234" in state 1, must
        // leave the identifier as it was.
        EXPECT_EQ(each.studentId, text(studentId)) << each.state << " " << each.contract;
    }

    // State 2 takes exactly 10 digits or an empty identifier, and state 6 takes 9 or 10 digits,
    // with 8 and 11 as the refused neighbours. States 3 and 0 test nothing, so "x" passes.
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
        {0, "x", ""},
    };
    for (const Student& each : students) {
        com::String message;
        // The identifier goes in by itself here; unlike the contract check, nothing is derived, so
        // the verdict and the message are all there is to compare.
        const bool accepted = fundingCheckStudentId(each.state, com::String(each.id), message);
        EXPECT_EQ(std::string(each.message).empty(), accepted) << each.state << " " << each.id;
        if (!accepted) {
            EXPECT_EQ(each.message, text(message)) << each.state << " " << each.id;
        }
    }
    // These are the states whose contract yields the identifier, which is why they have no
    // identifier entry of their own.
    for (int state : {1, 4, 5})
        EXPECT_FALSE(fundingHasStudentId(state)) << state;
    for (int state : {2, 3, 6, 7, 8, 9})
        EXPECT_TRUE(fundingHasStudentId(state)) << state;
    EXPECT_EQ("Apprenticeship Contract", text(fundingContractCaption(9)));
    // State 1 still has a caption although fundingHasStudentId is false for it: the caption
    // functions answer for every state and do not depend on that predicate.
    EXPECT_EQ("Apprenticeship Student", text(fundingStudentIdCaption(1)));
}

// The marker reports four digits of cents; beyond $99.99, and below nothing, the rate is refused
// and reported as "ERROR".
TEST(FundingRules, TuitionFeeRateMarkerAndLimit)
{
    // Null is a flag apart from the amount, because zero is a real rate: {false, 0} reports "0000"
    // while {true, 0} reports "BLANK", and both are accepted.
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
    // Writer and check get the same input, which keeps them in step: 9999 is the last amount that
    // fits four digits, and 10000 must give "ERROR" from one and false from the other.
    for (const Case& each : cases) {
        EXPECT_EQ(each.marker, text(fundingWriteTuitionFeeRate(each.null, each.cents))) << each.cents;
        EXPECT_EQ(each.accepted, fundingCheckTuitionFeeRate(each.null, each.cents)) << each.cents;
    }
}

// The need for these hours depends on three conditions together: state 2, national code "11" and a
// year of 2016 or later.
TEST(FundingRules, UniqueSupervisedHoursInVictoriaFrom2016)
{
    EXPECT_TRUE(fundingNeedsUniqueSupervisedHours(2, com::String("11"), 2016));
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(2, com::String("11"), 2015));
    // The year is well past the threshold in this and the next two expectations, so the code or
    // the state alone must cause the refusal.
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(2, com::String("20"), 2020));
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(1, com::String("11"), 2020));
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(2, com::String(), 2020));
    // The accepted range ends at 99999, and 100000 and -1 fall just outside it.
    EXPECT_TRUE(fundingCheckUniqueSupervisedHours(true, false, 99999));
    EXPECT_FALSE(fundingCheckUniqueSupervisedHours(true, false, 100000));
    EXPECT_FALSE(fundingCheckUniqueSupervisedHours(true, false, -1));
    // With the first argument false the range is not applied, so the same 100000 that was refused
    // above passes.
    EXPECT_TRUE(fundingCheckUniqueSupervisedHours(false, false, 100000));
}

// Entries follow from state, apprenticeship flag, codes and course site together, so each case
// supplies a whole set of facts and states all six switches.
TEST(FundingRules, EntriesATypeEnables)
{
    struct Case {
        FundingTypeFacts type;
        FundingEntriesEnabled expected;
    };
    // The last argument becomes hasCourseSiteId, the fact that the booking entry depends on; it
    // does not by itself enable that entry.
    auto facts = [](int state, bool apprenticeship, const char* code, const char* national, bool booking) {
        FundingTypeFacts made;
        made.state = state;
        made.apprenticeship = apprenticeship;
        made.code = com::String(code);
        made.codeNational = com::String(national);
        made.hasCourseSiteId = booking;
        return made;
    };
    // The values are matched to the members of FundingEntriesEnabled by position. All are bool, so
    // reordering that struct would still compile and quietly change what each case expects.
    auto enabled = [](bool apprenticeship, bool student, bool industry, bool booking, bool commitment, bool rate) {
        return FundingEntriesEnabled{apprenticeship, student, industry, booking, commitment, rate};
    };
    // The course site shows how the state decides: with it, state 1 and code "11" enable booking
    // and commitment, but states 6 and 3 enable neither. Likewise the apprenticeship flag brings
    // the student identifier in states 2 and 6, not in 1 or 4.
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
        // The code is part of the label because two cases share state 2 and only "LSG" or "XYZ"
        // tells them apart.
        const std::string label = std::to_string(each.type.state) + " " + text(each.type.code);
        // Compared member by member so that a failure names the entry; a member added to the
        // struct needs its own line here to be covered.
        EXPECT_EQ(each.expected.apprenticeship, got.apprenticeship) << label;
        EXPECT_EQ(each.expected.studentId, got.studentId) << label;
        EXPECT_EQ(each.expected.industryCode, got.industryCode) << label;
        EXPECT_EQ(each.expected.bookingId, got.bookingId) << label;
        EXPECT_EQ(each.expected.commitment, got.commitment) << label;
        EXPECT_EQ(each.expected.tuitionFeeRate, got.tuitionFeeRate) << label;
    }
}

// Every caption and row predicate of the nine states and of none.
TEST(FundingRules, CaptionsAndRowsOfEveryState)
{
    struct Row {
        int state;
        const char* contract;
        const char* student;
        const char* purchasing;
        // The preBooked column also serves as the expectation for fundingHasBookingId, so both
        // predicates must hold for state 1 alone.
        bool studentId, preBooked, smartAndSkilled, industry, tuition, push;
    } const rows[] = {
        {0, "Apprenticeship Contract", "Apprenticeship Student", "Purchasing Contract", true, false, false, false,
         false, false},
        {1, "Training Contract ID", "Apprenticeship Student", "Purchasing Contract", false, true, true, false, false,
         false},
        {2, "DELTA Registration", "DELTA Student", "Purchasing Contract", true, false, false, true, true, true},
        {3, "Registration Number", "Student Number", "Purchasing Contract", true, false, false, false, false, false},
        {4, "COT Number", "COT Student", "Purchasing Contract", false, false, false, false, false, false},
        {5, "TRS Number", "Apprenticeship Student", "Contracted Program of Study", false, false, false, false, false,
         false},
        {6, "Registration Number", "Trainee Identifier", "Purchasing Contract", true, false, false, false, false,
         false},
        {7, "Apprenticeship Contract", "Apprenticeship Student", "Purchasing Contract", true, false, false, false,
         false, false},
        {8, "Apprenticeship Contract", "Apprenticeship Student", "Purchasing Contract", true, false, false, false,
         false, false},
        {9, "Apprenticeship Contract", "Apprenticeship Student", "Purchasing Contract", true, false, false, false,
         false, false},
    };
    for (const Row& each : rows) {
        // Adds the state to every failure inside this iteration, since the expectations below
        // don't print it themselves.
        SCOPED_TRACE(each.state);
        EXPECT_EQ(each.contract, text(fundingContractCaption(each.state)));
        EXPECT_EQ(each.student, text(fundingStudentIdCaption(each.state)));
        EXPECT_EQ(each.purchasing, text(fundingPurchasingContractCaption(each.state)));
        EXPECT_EQ(each.studentId, fundingHasStudentId(each.state));
        EXPECT_EQ(each.preBooked, fundingHasPreBookedATTP(each.state));
        EXPECT_EQ(each.smartAndSkilled, fundingHasSmartAndSkilled(each.state));
        EXPECT_EQ(each.preBooked, fundingHasBookingId(each.state, false));
        // The second argument rules the booking entry out in every state, even state 1, where it
        // is otherwise present.
        EXPECT_FALSE(fundingHasBookingId(each.state, true));
        EXPECT_EQ(each.industry, fundingHasIndustryCode(each.state));
        EXPECT_EQ(each.tuition, fundingHasTuitionFeeRate(each.state));
        EXPECT_EQ(each.push, fundingHasPushHours(each.state));
        // The code is held fixed while the state varies, so the predicate must hold in exactly one
        // of the ten rows; the next expectations do the same for their own codes.
        EXPECT_EQ(each.state == 1, fundingIsNewSouthWalesCode11(each.state, com::String("11")));
        EXPECT_EQ(each.state == 2, fundingIsVictorianCode11(each.state, com::String("11")));
        EXPECT_FALSE(fundingIsVictorianCode11(each.state, com::String("13")));
        EXPECT_EQ(each.state == 2, fundingIsVictorianGuarantee(each.state, com::String("PSG")));
        EXPECT_EQ(each.state == 3, fundingIsQueenslandGuarantee(each.state, com::String("CLG")));
        // An empty contract is always accepted; it empties the identifier only where the contract
        // gives it.
        com::String studentId("old");
        com::String message;
        EXPECT_TRUE(fundingCheckContract(each.state, com::String(""), studentId, message));
        // The studentId column predicts the outcome: where the state has its own identifier entry
        // "old" survives, and in states 1, 4 and 5 it becomes empty.
        EXPECT_EQ(each.studentId ? "old" : "", text(studentId));
    }
}

// The Queensland guarantee list: the 19 codes, exactly as written, in any state; in Queensland the
// guarantee rule, elsewhere not.
TEST(FundingRules, TheNineteenQueenslandGuaranteeCodes)
{
    const char* const listed[] = {"AP3", "APH", "BW3", "CLG", "ENH", "ENJ", "ENT", "HLS", "HLT", "IP3",
                                  "IPH", "IT3", "ITH", "SJ3", "SQT", "ST3", "ST5", "VIS", "YD3"};
    // Guards the list in this test against a dropped entry; it does not notice a code added to the
    // rules themselves.
    EXPECT_EQ(19u, std::size(listed));
    for (const char* code : listed) {
        EXPECT_TRUE(fundingCodeNeedsConcession(com::String(code))) << code;
        EXPECT_TRUE(fundingIsQueenslandGuarantee(3, com::String(code))) << code;
        // The concession test looks at the code alone, but the guarantee also needs state 3, so
        // the same code fails in state 1.
        EXPECT_FALSE(fundingIsQueenslandGuarantee(1, com::String(code))) << code;
        std::string lower = code;
        // Each code holds at least one letter, so the lowered form always differs: "AP3" becomes
        // "ap3" and must not match. The cast to unsigned char is needed because std::tolower is
        // undefined for negative values other than EOF.
        for (char& each : lower)
            each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
        EXPECT_FALSE(fundingCodeNeedsConcession(com::String(lower.c_str()))) << lower;
    }
    // Near misses: a bare prefix, a trailing space and a neighbour of "ST3" and "ST5" show that
    // the whole code must match, not just its start.
    for (const char* other : {"", "AP", "AP3 ", "ST4", "LSG", "XYZ"})
        EXPECT_FALSE(fundingCodeNeedsConcession(com::String(other))) << other;
    EXPECT_FALSE(fundingCodeNeedsConcession(com::String()));
}

// The concession type's "none" code by state: Queensland has two, South Australia none.
TEST(FundingRules, ConcessionByState)
{
    // A code counts as a concession unless it is the "none" code of that very state: "Z" is none
    // in state 2 but a concession in state 1, and "N" the other way round. States 6, 0 and 9 treat
    // the code tried here as a concession.
    struct Case {
        int state;
        const char* code;
        bool concession;
    } const cases[] = {
        {1, "N", false}, {1, "Z", true}, {2, "Z", false}, {2, "N", true}, {3, "N", false},
        {3, "@", false}, {3, "Z", true}, {4, "N", true},  {4, "@", true}, {4, "Z", true},
        {5, "Z", false}, {5, "N", true}, {6, "N", true},  {0, "Z", true}, {9, "N", true},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.concession, concessionTypeIsConcession(each.state, com::String(each.code)))
            << each.state << " " << each.code;
}

// The rules read through a funding type's reference: its report-to body's state (none for no
// type or no body), its codes and its course site ID.
TEST(FundingRules, ThroughAFundingTypesReference)
{
    // The schema goes with the test: the program's later tests start without one.
    struct Release {
        // A destructor does the release because a failed ASSERT_TRUE returns from the test at
        // once. The object is declared before search, so it is destroyed after it and the schema
        // outlasts the record.
        ~Release() { schemadefinitiontest::releaseBuiltSchema(); }
    } const release;
    ASSERT_TRUE(schemadefinitiontest::builtSchema());
    SearchAlter search;
    // A reference into search, so every value stored below changes the one record that all the
    // later expectations read.
    FundingTypeRefer& type = search.fundingType;
    EXPECT_EQ(0, fundingTypeState(type));
    EXPECT_FALSE(fundingTypeSetAndVictorian(type));
    EXPECT_FALSE(fundingCodeNeedsConcession(type));
    type.storeIdentity(7);
    // An identity alone gives no state: the type is now set, but its report-to body is not, so the
    // answer is still 0.
    EXPECT_EQ(0, fundingTypeState(type));
    EXPECT_TRUE(fundingHasStudentId(fundingTypeState(type)));
    type.reportTo.storeIdentity(3);
    type.reportTo.state.set(avetmiss::AvetmissState(2));
    type.codeNational.set(com::String("11"));
    type.code.set(com::String("SSG"));
    EXPECT_EQ(2, fundingTypeState(type));
    EXPECT_TRUE(fundingTypeIsVictorian(type));
    EXPECT_TRUE(fundingTypeSetAndVictorian(type));
    EXPECT_TRUE(fundingTypeIsVictorianCode11(type));
    EXPECT_TRUE(fundingIsVictorianGuarantee(type));

    // The search's from date stands in for an enrolment date; the rule only needs a date value.
    fabrication::DateValue& enrolled = search.datesFrom;
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(type, enrolled)) << "no date: not tested";
    // The date is filled in part by part to 1 January 2016, the first day on which the rule
    // applies.
    enrolled.storage().setYear(2016);
    enrolled.storage().setMonth(1);
    enrolled.storage().setDay(1);
    EXPECT_TRUE(fundingNeedsUniqueSupervisedHours(type, enrolled));
    // Only the year changes, so 1 January 2015 fails on the year while the state and code still
    // qualify.
    enrolled.storage().setYear(2015);
    EXPECT_FALSE(fundingNeedsUniqueSupervisedHours(type, enrolled));

    const FundingTypeFacts facts = fundingTypeFacts(type);
    EXPECT_EQ(2, facts.state);
    EXPECT_EQ("11", text(facts.codeNational));
    EXPECT_FALSE(facts.hasCourseSiteId);
    // The national code "11" set earlier is still in place, so moving the body to state 1 and
    // adding a course site completes the conditions for booking and commitment. The facts are
    // gathered again below because those taken above describe state 2.
    type.reportTo.state.set(avetmiss::AvetmissState(1));
    type.courseSiteId.set(com::String("CS1"));
    EXPECT_TRUE(fundingEnableEntries(fundingTypeFacts(type)).bookingId);
    EXPECT_TRUE(fundingEnableEntries(fundingTypeFacts(type)).commitment);
    EXPECT_EQ("Purchasing Contract", text(fundingPurchasingContractCaption(type.reportTo.state)));
    type.reportTo.state.set(avetmiss::AvetmissState(5));
    EXPECT_EQ("Contracted Program of Study", text(fundingPurchasingContractCaption(type.reportTo.state)));
    // Course site and code are unchanged, so the move to state 5 alone takes the booking entry
    // away.
    EXPECT_FALSE(fundingEnableEntries(fundingTypeFacts(type)).bookingId);
}

}  // namespace fundingrulestest
