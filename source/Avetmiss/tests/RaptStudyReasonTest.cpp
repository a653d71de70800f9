// The RAPT codes of the AVETMISS study reasons and back, and the failure of a code without one.
#include <gtest/gtest.h>

#include <string>

#include "Avetmiss/RaptStudyReason.h"
#include "core/comException.h"

namespace {

// Both lookups run on the same codes: raptStudyReason reports a missing code by throwing,
// findRaptStudyReason by returning false.
TEST(RaptStudyReason, EachCodeHasItsRaptCodeAndAnyOtherFails)
{
    // Each row is an AVETMISS code, then its RAPT code. The same digits can differ in meaning: 03
    // becomes 23, while 05 becomes 03.
    const char* const table[][2] = {{"@@", "@@"}, {"01", "01"}, {"02", "22"}, {"03", "23"}, {"04", "04"}, {"05", "03"},
                                    {"06", "26"}, {"07", "27"}, {"08", "06"}, {"11", "08"}, {"12", "30"}};
    for (const auto& row : table) {
        EXPECT_STREQ(raptStudyReason(com::String(row[0])).text(), row[1]) << row[0];
        com::String found;
        EXPECT_TRUE(findRaptStudyReason(com::String(row[0]), found)) << row[0];
        EXPECT_STREQ(found.text(), row[1]) << row[0];
    }
    // Codes match whole, without padding or trimming: "1" is not 01, and "12 " with its trailing
    // space is not 12.
    for (const char* code : {"", "09", "10", "13", "1", "12 "}) {
        // The preset value shows that a failed lookup leaves the output argument untouched.
        com::String found("kept");
        EXPECT_FALSE(findRaptStudyReason(com::String(code), found)) << code;
        EXPECT_STREQ(found.text(), "kept") << code;
        try {
            raptStudyReason(com::String(code));
            // Reached only when nothing was thrown, so a silent return also fails the test.
            ADD_FAILURE() << "no RAPT code for \"" << code << "\"";
        } catch (e::Failure& failure) {
            EXPECT_EQ(std::string(failure.traceText().text()),
                      std::string("Cannot convert Study Reason from AVETMISS to RAPT\n - Study Reason: ") + code);
        }
    }
}

TEST(RaptStudyReason, EachRaptCodeHasItsCodeAndAnyOtherFails)
{
    // The reverse is not one to one: 30 and 29 both give 12, so 29 converted there and back ends
    // as 30.
    const char* const table[][2] = {{"@@", "@@"}, {"01", "01"}, {"22", "02"}, {"23", "03"}, {"04", "04"}, {"03", "05"},
                                    {"26", "06"}, {"27", "07"}, {"06", "08"}, {"08", "11"}, {"30", "12"}, {"29", "12"}};
    for (const auto& row : table) {
        com::String found;
        studyReasonFromRapt(found, com::String(row[0]));
        EXPECT_STREQ(found.text(), row[1]) << row[0];
    }
    // 02 and 12 are AVETMISS codes but not RAPT ones, so a code passed in the wrong direction can
    // fail here.
    for (const char* code : {"", "02", "13", "12", "3", "30 "}) {
        com::String found("kept");
        try {
            studyReasonFromRapt(found, com::String(code));
            ADD_FAILURE() << "no AVETMISS code for \"" << code << "\"";
        } catch (e::Failure& failure) {
            EXPECT_EQ(std::string(failure.traceText().text()),
                      std::string("Cannot convert Study Reason from RAPT to AVETMISS\n - Study Reason: ") + code);
        }
        // Checked after the catch, since the throw must come before anything is written to found.
        EXPECT_STREQ(found.text(), "kept") << code;
    }
}

}  // namespace
