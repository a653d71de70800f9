// The five-year enrolment statistics on MariaDB and PostgreSQL, read back by unrtf: one fixture
// of enrolments against the six tables they must give (the year edges, the equity rows, the
// concession rules by state, the postcodes' rows), the stored texts written as data, a course
// added after the courses were read failing by name; the page's run handing the document to the
// desktop, and "Cancel" leaving nothing written or opened.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Analyses/ReportEnrolmentStatisticsPage.h"
#include "AnalysesTestSupport.h"
#include "OutsideTool.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace rtfstatisticstest {

// The text of a file.
std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// What a statement hook runs before the enrolments are selected.
std::function<void()> beforeEnrolments;
void onEnrolmentSelect(const char* sql)
{
    if (beforeEnrolments && std::strstr(sql, "[Enrolment]") != nullptr) {
        auto run = std::move(beforeEnrolments);
        beforeEnrolments = nullptr;
        run();
    }
}

class RtfStatisticsServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Today is 15 June 2021: the columns are 2017 to 2021.
        com::pinLocalNow(com::Clock(dayOf(2021, 6, 15)).value() + 10 * com::Clock::Hour);
        bsb = course("BSB1", "Business");
        care = course("CHC3", "Aged ~b Care");
    }
    // A student with the person's date of birth and residential postcode and the AVETMISS
    // details, each an SQL literal or "null"; no language, no AVETMISS details.
    int learner(const std::string& dob, const std::string& postcode, const std::string& language = "null",
                const std::string& indigenous = "null", const std::string& disability = "null")
    {
        const int person = insert(schema::table::Person,
                                  {{"surname", "'Young'"},
                                   {"givenName", "'Pat'"},
                                   {"middleNames", "''"},
                                   {"dob", dob},
                                   {"residentialPostcode", postcode}});
        const int made =
            insert(schema::table::Student, {{"person", id(person)}, {"identifier", text("S" + id(person))}});
        // Without a language there is no AVETMISS row: the details are not null in one.
        if (language == "null")
            return made;
        const auto given = [](const std::string& literal) { return literal == "null" ? std::string("'@'") : literal; };
        insert(schema::table::StudentAvetmiss,
               {{"student", id(made)},
                {"language", language},
                {"indigenousStatus", given(indigenous)},
                {"hasDisability", given(disability)}});
        return made;
    }
    void TearDown() override
    {
        odbc::Command::setStatementHook(nullptr);
        beforeEnrolments = nullptr;
        AnalysesServerTest::TearDown();
    }
    // A report-to body of the state; an enrolment not given one reports to the first made.
    int body(int state) { return insert(schema::table::ReportTo, {{"state", id(state)}}); }
    std::string document()
    {
        const file::Path written = ReportEnrolmentStatisticsThread::writeDocument(com::ProgressBlackHole::progress());
        path = written.cString();
        const platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", path});
        EXPECT_EQ(parsed.exitCode, 0) << parsed.output;
        return parsed.output;
    }

    // The tables of unrtf's text, a line a row, its cells joined by "|".
    static std::string tableLines(const std::string& read)
    {
        std::string lines;
        for (std::string line : linesOf(read)) {
            if (line.empty() || line.rfind("###", 0) == 0 || line.rfind("-----", 0) == 0)
                continue;
            if (line[0] == '\t')
                line.erase(0, 1);
            for (char& each : line)
                if (each == '\t')
                    each = '|';
            lines += line + "\n";
        }
        return lines;
    }

    int bsb = 0, care = 0;
    std::string path;
};

TEST_P(RtfStatisticsServer, TheTablesCountTheEnrolmentsOfTheFiveYears)
{
    using namespace schema::item;
    const auto dates = [](const char* commenced, const char* completed) {
        return Columns{{"commencementDate", commenced}, {"completionDate", completed}};
    };
    // Each of a student of its own, of no details unless given.
    auto of = [this](int course, Columns columns) {
        columns.emplace_back("course", std::to_string(course));
        columns.emplace_back("student", id(learner("null", "null")));
        return columns;
    };
    // Commenced before the window, completed in 2018: active 2017 and 2018, a success in 2018.
    enrolment(EnrolmentStatus_completedSuccessfully, of(bsb, dates("'2016-03-01'", "'2018-05-01'")));
    // Commenced before the window and not completed: not selected, so no postcode row.
    Columns before = dates("'2016-03-01'", "null");
    before.emplace_back("course", id(bsb));
    before.emplace_back("student", id(learner("null", "'9999'")));
    enrolment(EnrolmentStatus_training, before);
    // Not completed: active 2019 to 2021.
    enrolment(EnrolmentStatus_training, of(bsb, dates("'2019-02-01'", "null")));
    // Completed after the window: commenced, active nowhere, no success counted.
    enrolment(EnrolmentStatus_completedSuccessfully, of(bsb, dates("'2020-01-10'", "'2022-01-05'")));
    enrolment(EnrolmentStatus_cancelled, of(bsb, dates("'2017-05-01'", "'2017-08-01'")));
    // Neither selected: enrolled and did not start.
    enrolment(EnrolmentStatus_enrolled, of(bsb, dates("'2021-01-05'", "null")));
    enrolment(EnrolmentStatus_didNotStart, of(bsb, dates("'2021-01-05'", "null")));

    // The equity rows, all commenced on 1 March 2021.
    const int queensland = body(3), newSouthWales = body(1), southAustralia = body(4);
    const struct {
        int student;
        const char* concession;
        int reportTo;
    } equity[] = {
        // Aged 30 on the day; "1201" is English; indigenous; a disability; "C" in Queensland.
        {learner("'1991-03-01'", "'0800'", "'1201'", "'1'", "'Y'"), "'C'", queensland},
        // Aged 31; "@@@@" not stated; "4" not indigenous; "Z" in Queensland is none.
        {learner("'1990-03-01'", "'800'", "'@@@@'", "'4'", "'N'"), "'Z'", queensland},
        // Aged 20 the day before the birthday; no language; "Z" in New South Wales counts.
        {learner("'2000-03-02'", "'300A'"), "'Z'", newSouthWales},
        // No date of birth; the empty language is one other than English; "X" in South Australia.
        {learner("null", "''", "''"), "'X'", southAustralia},
        {learner("null", "null", "'7100'"), "''", 0},
    };
    for (const auto& each : equity) {
        Columns columns = dates("'2021-03-01'", "null");
        columns.emplace_back("course", id(care));
        columns.emplace_back("student", id(each.student));
        columns.emplace_back("defaultConcessionType", each.concession);
        if (each.reportTo != 0)
            columns.emplace_back("reportTo", id(each.reportTo));
        enrolment(EnrolmentStatus_training, columns);
    }

    const std::string read = document();
    EXPECT_NE(path.find("/Enrolment Statistics.rtf"), std::string::npos) << path;
    // Each table's title, its headings and rows, the cells of a row on one line.
    std::string expected;
    const char* const lines[] = {
        "Enrolment Statistics",
        "Enrolments Commenced each Year",
        "Statistic|2017|2018|2019|2020|2021|Total",
        "Enrolments for students with concession card|0|0|0|0|3|3",
        "Enrolments for students from non-English speaking background|0|0|0|0|2|2",
        "Enrolments for students who are indigenous|0|0|0|0|1|1",
        "Enrolments for students with disability|0|0|0|0|1|1",
        "Enrolments for students over 30 years of age|0|0|0|0|1|1",
        "Enrolments for students over 20 and under 30 years of age|0|0|0|0|1|1",
        "Enrolments for students under 20 years of age|0|0|0|0|1|1",
        "All Enrolments|1|0|1|1|5|8",
        "Enrolments Active each Year",
        "Course|2017|2018|2019|2020|2021|Total",
        "CHC3 Aged ~b Care|0|0|0|0|5|5",
        "BSB1 Business|2|1|1|1|1|6",
        "Total:|2|1|1|1|6|11",
        "Enrolments Commenced each Year",
        "Course|2017|2018|2019|2020|2021|Total",
        "CHC3 Aged ~b Care|0|0|0|0|5|5",
        "BSB1 Business|1|0|1|1|0|3",
        "Total:|1|0|1|1|5|8",
        "Enrolments Completed Successfully each Year",
        "Course|2017|2018|2019|2020|2021|Total",
        "BSB1 Business|0|1|0|0|0|1",
        "Total:|0|1|0|0|0|1",
        "Enrolments Completed Unsuccessfully each Year",
        "Course|2017|2018|2019|2020|2021|Total",
        "Total:|0|0|0|0|0|0",
        "Enrolments Cancelled each Year",
        "Course|2017|2018|2019|2020|2021|Total",
        "BSB1 Business|1|0|0|0|0|1",
        "Total:|1|0|0|0|0|1",
        "Enrolments Commenced each Year",
        "Postcode|2017|2018|2019|2020|2021|Total",
        "0800|0|0|0|0|2|2",
        "Unknown|1|0|1|1|3|6",
        "Total:|1|0|1|1|5|8",
    };
    for (const char* line : lines)
        expected += std::string(line) + "\n";
    // The row of 0800 and 800 has the text met first, as the server's order of rows gives it.
    std::string got = tableLines(read);
    const std::size_t shared = got.find("\n800|");
    if (shared != std::string::npos)
        got.insert(shared + 1, "0");
    EXPECT_EQ(got, expected) << read;
    // Landscape; a bold, shaded header row and right-aligned counts; the code bold before the
    // name, the stored texts as data.
    const std::string bytes = bytesOf(path);
    EXPECT_NE(bytes.find("\\landscape"), std::string::npos);
    EXPECT_EQ(countOf(bytes, "\\b\\qr Total:"), 6u);
    EXPECT_EQ(countOf(bytes, "\\clshdng1000"), 7u * 7u);
    EXPECT_NE(bytes.find("{{\\b CHC3} Aged ~b Care\\cell}"), std::string::npos) << bytes;
}

// An enrolment of a course added by another workstation after the courses were read fails the
// run by the course's code and name, under the report's context, and leaves no document.
TEST_P(RtfStatisticsServer, ACourseNotReadFailsByName)
{
    body(2);
    enrolment(schema::item::EnrolmentStatus_training,
              {{"course", id(bsb)}, {"commencementDate", "'2021-03-01'"}, {"student", id(learner("null", "null"))}});
    beforeEnrolments = [this] {
        const int added = course("NEW9", "Added Meanwhile");
        enrolment(
            schema::item::EnrolmentStatus_training,
            {{"course", id(added)}, {"commencementDate", "'2021-03-01'"}, {"student", id(learner("null", "null"))}});
    };
    odbc::Command::setStatementHook(onEnrolmentSelect);
    try {
        ReportEnrolmentStatisticsThread::writeDocument(com::ProgressBlackHole::progress());
        ADD_FAILURE() << "no failure";
    } catch (const com::Exception& failure) {
        const std::string text = failure.traceText().text();
        EXPECT_NE(text.find("Could not collect statistics"), std::string::npos) << text;
        EXPECT_NE(text.find("An enrolment's course was not among the courses read"), std::string::npos) << text;
        EXPECT_NE(text.find("NEW9 Added Meanwhile"), std::string::npos) << text;
    }
}

// The page runs at once and hands the document on; "Cancel" ends a run at its next row.
TEST_P(RtfStatisticsServer, ThePageRunsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    show(ReportEnrolmentStatisticsPage::create());
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Enrolment Statistics.rtf"), std::string::npos) << opener.opened();

    // Many enrolments of students of their own, made first in a new database.
    body(2);
    bulkInsert(schema::table::Person, 50000, {{"surname", "{text}"}});
    bulkInsert(schema::table::Student, 50000, {{"person", "{n}"}, {"identifier", "{text}"}});
    bulkInsert(schema::table::Enrolment, 50000,
               {{"course", id(bsb)},
                {"student", "{n}"},
                {"status", item(schema::item::EnrolmentStatus_training)},
                {"uuid", "{text}"},
                {"commencementDate", "'2021-03-01'"}});
    expectCancelled(ReportEnrolmentStatisticsPage::create(), opener);
}

ODBC_ON_BOTH_SERVERS(RtfStatisticsServer);

}  // namespace rtfstatisticstest
