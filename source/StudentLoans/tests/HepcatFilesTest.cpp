// The HEPCAT file layer without a database: the field writers as one table, read back through the
// outside reader (data/hepcat.py) as lines; file names, periods, the replacement of earlier files
// by provider and kind, the provider code's check and the files' permissions.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StudentLoans/HEPCAT.h"
#include "StudentLoansTestSupport.h"
#include "core/comException.h"

namespace hepcatfilestest {

using studentloanstest::hepcatReader;
using studentloanstest::TemporaryFolder;

namespace {

// A file of the kind with nothing replaced, for writing field cases into.
struct OneFile {
    OneFile(const std::string& folder, const char* code, const char* kind = "VCU")
        : submission(folder, com::String(code)), file(submission, kind)
    {}
    HEPCAT::Submission submission;
    HEPCAT::File file;
};

void touch(const std::string& path) { studentloanstest::writeWhole(path, "x\r\n"); }

}  // namespace

TEST(HepcatFields, EachWriterFillsExactlyItsField)
{
    TemporaryFolder folder;
    struct Case {
        const char* name;
        std::function<void(HEPCAT::File&)> write;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"text of the width whole", [](HEPCAT::File& f) { f.writeText(4, "ABCD"); }, "ABCD"},
        {"a longer text cut", [](HEPCAT::File& f) { f.writeText(4, "ABCDEF"); }, "ABCD"},
        {"a shorter text padded", [](HEPCAT::File& f) { f.writeText(4, "AB"); }, "AB  "},
        {"no text blanks", [](HEPCAT::File& f) { f.writeText(3, nullptr); }, "   "},
        {"control characters as blanks", [](HEPCAT::File& f) { f.writeText(6, "a\nb\rc\t"); }, "a b c "},
        {"blanks", [](HEPCAT::File& f) { f.writeBlank(5); }, "     "},
        {"formatted padded", [](HEPCAT::File& f) { f.writeFormatted(6, "%04d", 7); }, "0007  "},
        {"whole text padded", [](HEPCAT::File& f) { f.writeWhole(5, com::String("X1201")); }, "X1201"},
    };
    OneFile out(folder.path, "1234");
    out.file.openTruncate(2019, 2);
    for (const Case& each : cases) {
        out.file.beginRecord(com::String("S1"));
        each.write(out.file);
        out.file.endRecord();
    }
    out.file.close();
    out.submission.commit();
    int status = 0;
    const std::string lines = hepcatReader({"lines", folder.path + "/1234VCU2019.200001"}, &status);
    ASSERT_EQ(0, status) << lines;
    std::string expected = "[";
    for (size_t i = 0; i < cases.size(); ++i)
        expected += (i == 0 ? "\"" : ", \"") + cases[i].expected + "\"";
    EXPECT_EQ(expected + "]\n", lines);
}

// A key, a code or a number that does not fit its field is an error of the submission at its kind,
// column and field, with the record's student and notice, and the record keeps its width; the
// commit refuses a submission holding errors, naming each, and moves nothing in.
TEST(HepcatFields, WhatDoesNotFitIsAnErrorOfTheSubmission)
{
    TemporaryFolder folder;
    OneFile out(folder.path, "1234", "VEN");
    out.file.openTruncate(2019, 1);
    out.file.beginRecord(com::String("S0001"), "notice 01/07/2019");
    out.file.writeBlank(30);
    out.file.writeWhole(5, com::String("A30001"));
    out.file.writeKey(10, com::String("BSB40120-2020"), "Course code");
    out.file.writeFormatted(8, "%08d", 123456789);
    out.file.writeFormatted(8, "%08d", -10000000);
    out.file.refuse(2, "Student status", "no published form");
    EXPECT_EQ(30 + 5 + 10 + 8 + 8 + 2 + 1, out.file.column());
    out.file.writeKey(10, com::String("ABCDEFGHIJ"), "Course code");
    const std::vector<std::string> expected = {
        "VEN column 31, student S0001, notice 01/07/2019: HEPCAT field too long: \"A30001\" does not fit its 5 columns",
        "VEN column 36 (Course code), student S0001, notice 01/07/2019: HEPCAT field too long: \"BSB40120-2020\" does "
        "not fit its 10 columns",
        "VEN column 46, student S0001, notice 01/07/2019: HEPCAT field too long: \"123456789\" does not fit its 8 "
        "columns",
        "VEN column 54, student S0001, notice 01/07/2019: HEPCAT field too long: \"-10000000\" does not fit its 8 "
        "columns",
        "VEN column 62 (Student status), student S0001, notice 01/07/2019: no published form"};
    std::vector<std::string> problems;
    for (const HEPCAT::Problem& each : out.submission.problems()) {
        EXPECT_FALSE(each.isWarning);
        problems.push_back(each.text());
    }
    EXPECT_EQ(expected, problems);
    out.file.endRecord();
    out.file.close();
    try {
        out.submission.commit();
        FAIL() << "a submission with errors was committed";
    } catch (e::Failure& failure) {
        std::string text = failure.traceText().text();
        EXPECT_EQ(0u, text.find("HEPCAT files not written\n - 5 errors:\n")) << text;
        for (const std::string& line : expected)
            EXPECT_NE(std::string::npos, text.find(" - " + line)) << text;
    }
    // Nothing committed: the folder holds nothing.
    EXPECT_EQ(std::vector<std::string>{}, studentloanstest::namesIn(folder.path));
}

TEST(HepcatFiles, NamesPeriodsAndTheOpenFile)
{
    TemporaryFolder folder;
    OneFile out(folder.path, "1234", "VEN");
    out.file.openAppend(2019, 1);
    out.file.openAppend(2019, 2);
    EXPECT_EQ(folder.path + "/1234VEN2019.200001", out.file.path());
    EXPECT_EQ(2019, out.file.year());
    EXPECT_EQ(2, out.file.half());
    out.file.openTruncate(2019, 2);  // the same period writes on
    EXPECT_EQ(2, out.file.half());
    int year = 0, half = 0;
    HEPCAT::periodOf(2019, 6, year, half);
    EXPECT_EQ(1, half);
    HEPCAT::periodOf(2019, 7, year, half);
    EXPECT_EQ(2, half);
    out.file.close();
    out.submission.commit();
    const std::string read = hepcatReader({"flat", folder.path}, nullptr);
    EXPECT_NE(std::string::npos, read.find("names: 1234VEN2019.100001 1234VEN2019.200001\n")) << read;
    EXPECT_NE(std::string::npos, read.find("mode 1234VEN2019.100001 0600\n")) << read;
    EXPECT_NE(std::string::npos, read.find("mode 1234VEN2019.200001 0600\n")) << read;

    // A staging folder a run that died left behind goes with the next submission.
    const std::string abandoned = folder.base + "/" + HEPCAT::StagingPrefix + "dead00";
    std::filesystem::create_directory(abandoned);
    touch(abandoned + "/1234VDU2019.200001");

    OneFile empty(folder.path, "", "VDU");
    empty.file.openAppend(2020, 1);
    EXPECT_EQ(folder.path + "/VDU2020.100001", empty.file.path());
    EXPECT_FALSE(std::filesystem::exists(abandoned));
}

// Replacing the earlier files takes every year and half of the kind, of this provider only.
TEST(HepcatFiles, EarlierFilesGoByProviderAndKindExactly)
{
    TemporaryFolder folder;
    for (const char* name : {"1234VDU2018.100001", "1234VDU2019.200001", "12VDU2019.200001", "1234VEN2019.200001",
                             "1234VDU2019.200001.bak", "91234VDU2019.200001"})
        touch(folder.path + "/" + name);
    OneFile out(folder.path, "1234", "VDU");
    out.file.deleteAll();
    out.submission.commit();
    EXPECT_EQ((std::vector<std::string>{"1234VDU2019.200001.bak", "1234VEN2019.200001", "12VDU2019.200001",
                                        "91234VDU2019.200001"}),
              studentloanstest::namesIn(folder.path));
    EXPECT_TRUE(HEPCAT::isFileOf("1234VCU2020.200001", "1234", "VCU"));
    EXPECT_FALSE(HEPCAT::isFileOf("1234VCU2020.300001x", "1234", "VCU"));
    EXPECT_FALSE(HEPCAT::isFileOf("1234VCU20a0.200001", "1234", "VCU"));
}

TEST(HepcatFiles, AProviderCodeThatCouldLeaveTheFolderIsRefusedFirst)
{
    TemporaryFolder folder;
    for (const char* code : {"12/..", "12*", "..", "12 3", "12?"}) {
        try {
            HEPCAT::Submission refused(folder.path, com::String(code));
            ADD_FAILURE() << code;
        } catch (e::Failure& failure) {
            const std::string text = failure.traceText().text();
            EXPECT_NE(std::string::npos,
                      text.find("VET Student Loan Provider Code can only contain letters and digits"))
                << text;
            EXPECT_NE(std::string::npos, text.find(std::string(" - Code: ") + code)) << text;
        }
    }
    EXPECT_EQ(std::vector<std::string>{}, studentloanstest::namesIn(folder.path));
    // Nor was a staging folder made beside it.
    EXPECT_EQ(std::vector<std::string>{"VET Student Loans"}, studentloanstest::namesIn(folder.base));
}

}  // namespace hepcatfilestest
