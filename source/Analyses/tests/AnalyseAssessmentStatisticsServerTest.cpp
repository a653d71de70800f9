// The assessment statistics on MariaDB and PostgreSQL, read back by unrtf and by the document's
// control words: one fixture of module enrolments against the counts of the assessor table, the
// funding and mark tables and the combinations (two namesake assessors each with their own part,
// "Unknown", credit transfer and withdrawn hours, the period's ends, funding types sharing a
// code); the empty period; an eighth industry and a mark that is gone failing under the run's
// context lines; the page printing, showing its form again, and "Cancel".

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Analyses/AnalyseAssessmentStatisticsPage.h"
#include "Analyses/AnalysesPages.h"
#include "AnalysesTestSupport.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "core/comException.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

using namespace analysestest;

namespace assessmentstatisticstest {

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class AssessmentServer : public AnalysesServerTest {
protected:
    // October 2019, last month of the pinned today.
    static com::Clock day(int month, int date)
    {
        com::Calendar calendar;
        calendar.setYear(2019);
        calendar.setMonth(month);
        calendar.setDay(date);
        return com::Clock(calendar);
    }
    int courseIn(const std::string& code, const std::string& industry)
    {
        const int made = course(code, "Course " + code);
        if (!industry.empty())
            other("update [Course] set [industry] = " +
                  id(insert(schema::table::Industry, {{"name", text(industry)}})) + " where [_identity] = " + id(made));
        return made;
    }
    int markOf(const std::string& name, const std::string& outcome)
    {
        return insert(schema::table::Mark,
                      {{"code", text(name.substr(0, 2))}, {"name", text(name)}, {"outcome", text(outcome)}});
    }
    int fundingTypeOf(const std::string& code)
    {
        return insert(schema::table::FundingType,
                      {{"code", text(code)}, {"name", text("Type " + std::to_string(++_types))}});
    }
    int _types = 0;
    // The enrolment's one funding row of the type.
    int fundingOf(int ofEnrolment, int fundingType)
    {
        int& row = _fundings[{ofEnrolment, fundingType}];
        if (row == 0)
            row = insert(schema::table::Funding, {{"enrolment", id(ofEnrolment)}, {"type", id(fundingType)}});
        return row;
    }
    std::map<std::pair<int, int>, int> _fundings;
    int enrolmentOf(int ofStudent, int ofCourse)
    {
        return enrolment(schema::item::EnrolmentStatus_training,
                         {{"student", id(ofStudent)}, {"course", id(ofCourse)}});
    }
    // A module enrolment of the enrolment ended on the day, its assessor (0: none), mark, funding
    // type and hours.
    int assessed(int ofEnrolment, const framework::ModelOfChoiceItem* status, const std::string& end, int assessor,
                 int mark, int fundingType, int scheduled, int attended = 0)
    {
        Columns columns{{"actualEndDate", text(end)},
                        {"mark", id(mark)},
                        {"scheduledHours", id(scheduled)},
                        {"attendedHours", id(attended)},
                        {"funding", id(fundingOf(ofEnrolment, fundingType))}};
        if (assessor != 0)
            columns.emplace_back("assessor", id(assessor));
        return moduleEnrolment(ofEnrolment, status, std::move(columns));
    }
    // The document of October: its raw text, and unrtf's lines of it without their leading tabs.
    Lines report(std::string* rtf = nullptr)
    {
        const file::Path written =
            AnalyseAssessmentStatisticsThread::writeReport(com::ProgressBlackHole::progress(), day(10, 1), day(10, 31));
        EXPECT_NE(std::string(written.cString()).find("/Assessment Statistics.rtf"), std::string::npos);
        if (rtf != nullptr)
            *rtf = testing_support::readFile(written.cString());
        platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", written.cString()});
        EXPECT_EQ(parsed.exitCode, 0) << parsed.errors;
        Lines kept;
        for (std::string line : linesOf(parsed.output)) {
            line.erase(0, line.find_first_not_of('\t'));
            if (!line.empty() && line[0] != '#')
                kept.push_back(line);
        }
        return kept;
    }
    static std::string joined(const Lines& lines)
    {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }
    // The failure's lines.
    static std::string failureOf(const com::Exception& failure) { return com::Thread::messageText(failure); }
};

TEST_P(AssessmentServer, TheCountsOfEachAssessorFundingCodeAndMark)
{
    using namespace schema::item;
    const int adams = trainer("Adams", "Jo"), smith = trainer("Smith", "John"), namesake = trainer("Smith", "John");
    const int health = courseIn("C1", "Health");
    const int competent = markOf("Competent", "20"), transfer = markOf("Credit transfer", "60");
    const int a1 = fundingTypeOf("A1"), alsoA1 = fundingTypeOf("A1"), b2 = fundingTypeOf("B2");
    const int first = enrolmentOf(student("S1", "Young", "Pat"), health);
    const int second = enrolmentOf(student("S2", "Brown", "Kim"), health);
    const int third = enrolmentOf(student("S3", "Green", "Lee"), health);
    assessed(first, ModuleEnrolmentStatus_assessed, "2019-10-10", adams, competent, a1, 10);
    assessed(first, ModuleEnrolmentStatus_assessed, "2019-10-11", adams, competent, a1, 20);
    assessed(first, ModuleEnrolmentStatus_assessed, "2019-10-12", adams, transfer, alsoA1, 15);
    assessed(second, ModuleEnrolmentStatus_withdrawn, "2019-10-12", smith, competent, b2, 50, 7);
    assessed(second, ModuleEnrolmentStatus_assessed, "2019-10-31", 0, competent, b2, 5);
    assessed(third, ModuleEnrolmentStatus_assessed, "2019-10-01", namesake, competent, b2, 4);
    // Neither in training nor outside the period.
    assessed(third, ModuleEnrolmentStatus_training, "2019-10-05", namesake, competent, b2, 100);
    assessed(third, ModuleEnrolmentStatus_assessed, "2019-11-01", namesake, competent, b2, 100);
    assessed(third, ModuleEnrolmentStatus_assessed, "2019-09-30", namesake, competent, b2, 100);

    std::string rtf;
    const Lines read = report(&rtf);
    const std::string all = joined(read);
    // The assessor table: each namesake its own row, in identity order; "Unknown"; the totals.
    const Lines assessorTable = {"Health",
                                 "Assessor\tStu\tMod\tHours\tMod\tHours",
                                 "Adams, Jo\t1\t3\t30\t3\t30",
                                 "Smith, John\t1\t1\t7\t1\t7",
                                 "Smith, John\t1\t1\t4\t1\t4",
                                 "Unknown\t1\t1\t5\t1\t5",
                                 "Total:\t3\t6\t46\t6\t46"};
    std::size_t at = 0;
    for (const std::string& line : assessorTable) {
        const std::size_t found = all.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << all;
        at = found + line.size();
    }
    // All assessors' funding codes: the two types of A1 one row; and the marks by name.
    EXPECT_NE(all.find("Funding Code\tStu\tMod\tHours\tMod\tHours\nA1\t1\t3\t30\t3\t30\nB2\t2\t3\t16\t3\t16\n"
                       "Total:\t3\t6\t46\t6\t46\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Mark\tStu\tMod\tHours\tMod\tHours\nCompetent\t3\t4\t39\t4\t39\nCredit transfer\t1\t1\t0\t1\t0\n"
                       "Withdrawn\t1\t1\t7\t1\t7\nTotal:\t3\t6\t46\t6\t46\n"),
              std::string::npos)
        << all;
    // A part an assessor and "Unknown", each on a new page; then the landscape "Statistics".
    EXPECT_EQ(occurrences(rtf, "\\page\r\n"), 4u) << rtf;
    EXPECT_EQ(std::count(read.begin(), read.end(), "Statistics"), 1) << all;
    EXPECT_NE(rtf.find("\\sect"), std::string::npos);
    EXPECT_NE(all.find("Credit Transfer contributes zero hours, Withdrawn contributes attended hours"),
              std::string::npos);
    EXPECT_NE(all.find("01/10/2019 to 31/10/2019"), std::string::npos) << all;
    // The combinations in the order first met: Adams's two, then a namesake's each, then Unknown's.
    EXPECT_NE(all.find("Assessor\tCourse\tIndustry\tFunding Code\tMark\tMod\tHours\n"
                       "Adams, Jo\tC1\tHealth\tA1\tCompetent\t2\t30\n"
                       "Adams, Jo\tC1\tHealth\tA1\tCredit transfer\t1\t0\n"
                       "Smith, John\tC1\tHealth\tB2\tWithdrawn\t1\t7\n"
                       "Smith, John\tC1\tHealth\tB2\tCompetent\t1\t4\n"
                       "Unknown\tC1\tHealth\tB2\tCompetent\t1\t5\n"),
              std::string::npos)
        << all;
    // Up to three industries: portrait; the statistics landscape.
    EXPECT_EQ(rtf.find("\\landscape"), rtf.find("\\landscape", rtf.find("\\sect")));
}

// No module enrolment in the period: the "Unknown" row with zeros and the totals, no funding and
// mark tables, the statistics table its headings alone.
TEST_P(AssessmentServer, AnEmptyPeriodGivesTheEmptyTotals)
{
    const Lines read = report();
    const std::string all = joined(read);
    EXPECT_NE(all.find("Assessor\tStu\tMod\tHours\nUnknown\t0\t0\t0\nTotal:\t0\t0\t0\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("Funding Code\tStu"), std::string::npos) << all;
    EXPECT_NE(all.find("Assessor\tCourse\tIndustry\tFunding Code\tMark\tMod\tHours\n"), std::string::npos) << all;
    EXPECT_EQ(read.back(), "Assessor\tCourse\tIndustry\tFunding Code\tMark\tMod\tHours") << all;
}

// Names, codes and marks are the stored texts, printed as typed: no "~b" of theirs turns bold.
TEST_P(AssessmentServer, StoredTextsPrintAsTyped)
{
    const int smith = trainer("~b Smith", "Jo"), mark = markOf("~n Pass", "20");
    assessed(enrolmentOf(student("S1", "Young", "Pat"), courseIn("C~b1", "Health")),
             schema::item::ModuleEnrolmentStatus_assessed, "2019-10-10", smith, mark, fundingTypeOf("A1"), 3);
    std::string rtf;
    const std::string all = joined(report(&rtf));
    EXPECT_NE(all.find("~b Smith, Jo\tC~b1\tHealth\tA1\t~n Pass\t1\t3\n"), std::string::npos) << all;
    EXPECT_EQ(rtf.find("\\b Smith"), std::string::npos) << rtf;
}

// LibreOffice lays the document out: the first section portrait A4 with one industry, a page
// each for all assessors and for "Unknown", then the statistics on landscape A4.
TEST_P(AssessmentServer, LibreOfficeTurnsTheStatisticsPageLandscape)
{
    assessed(enrolmentOf(student("S1", "Young", "Pat"), courseIn("C1", "Health")),
             schema::item::ModuleEnrolmentStatus_assessed, "2019-10-10", 0, markOf("Competent", "20"),
             fundingTypeOf("A1"), 3);
    const file::Path written =
        AnalyseAssessmentStatisticsThread::writeReport(com::ProgressBlackHole::progress(), day(10, 1), day(10, 31));
    const std::string out = std::string(privateHome.folder) + "/pdf";
    platform::CapturedRun converted = testing_support::runTool(
        {"soffice", "-env:UserInstallation=file://" + std::string(privateHome.folder) + "/profile", "--headless",
         "--convert-to", "pdf", "--outdir", out, written.cString()});
    ASSERT_EQ(converted.exitCode, 0) << converted.errors;
    platform::CapturedRun pages =
        testing_support::runTool({"pdfinfo", "-f", "1", "-l", "9", out + "/Assessment Statistics.pdf"});
    ASSERT_EQ(pages.exitCode, 0) << pages.errors;
    Lines sizes;
    for (const std::string& line : linesOf(pages.output))
        if (line.rfind("Page ", 0) == 0 && line.find(" size: ") != std::string::npos)
            sizes.push_back(line.substr(line.find_first_not_of(' ', line.find(" size: ") + 6)));
    EXPECT_EQ(sizes, (Lines{"595.304 x 841.89 pts (A4)", "595.304 x 841.89 pts (A4)", "841.89 x 595.304 pts (A4)"}))
        << pages.output;
}

// Seven industries print landscape; an eighth, and a mark that is gone, fail under the context
// lines with no document.
TEST_P(AssessmentServer, FailuresNameTheirCause)
{
    using namespace schema::item;
    const int mark = markOf("Competent", "20"), type = fundingTypeOf("A1"), pat = student("S1", "Young", "Pat");
    for (int i = 1; i <= 7; ++i)
        assessed(enrolmentOf(pat, courseIn("C" + std::to_string(i), "Industry " + std::to_string(i))),
                 ModuleEnrolmentStatus_assessed, "2019-10-10", 0, mark, type, 1);
    std::string rtf;
    report(&rtf);
    EXPECT_LT(rtf.find("\\landscape"), rtf.find("\\sect")) << rtf;

    const int eighth = enrolmentOf(pat, courseIn("C8", ""));
    assessed(eighth, ModuleEnrolmentStatus_assessed, "2019-10-10", 0, mark, type, 1);
    try {
        AnalyseAssessmentStatisticsThread::writeReport(com::ProgressBlackHole::progress(), day(10, 1), day(10, 31));
        ADD_FAILURE() << "an eighth industry was accepted";
    } catch (const com::Exception& failure) {
        EXPECT_EQ(failureOf(failure),
                  "Could not print Assessment Statistics\nCould not collect statistics\nToo many industries involved!");
    }
    other("delete from [ModuleEnrolment] where [enrolment] = " + id(eighth));
    // A mark gone from under its module enrolments, as the foreign key would not allow.
    other(std::string(isMariaDB() ? "set foreign_key_checks = 0; " : "set session_replication_role = replica; ") +
          "update [ModuleEnrolment] set [mark] = 999999");
    try {
        AnalyseAssessmentStatisticsThread::writeReport(com::ProgressBlackHole::progress(), day(10, 1), day(10, 31));
        ADD_FAILURE() << "a mark that is gone was read";
    } catch (const com::Exception& failure) {
        const std::string text = failureOf(failure);
        EXPECT_EQ(text.rfind("Could not print Assessment Statistics\nCould not collect statistics\n", 0), 0u) << text;
        EXPECT_NE(text.find("Record Not Found"), std::string::npos) << text;
    }
}

// The page asks for last month; "Print" runs, hands the document to the desktop and shows the
// form again; "Cancel" ends a run at its next row with nothing opened and no error page.
TEST_P(AssessmentServer, ThePagePrintsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    com::Retained<AnalyseAssessmentStatisticsPage> page = AnalyseAssessmentStatisticsPage::create();
    show(page);
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Assessment Statistics", "[Print]"}));
    EXPECT_EQ(page->search.datesFrom.storage().toText(), com::String("01/10/2019"));
    EXPECT_EQ(page->search.datesThru.storage().toText(), com::String("31/10/2019"));
    // Read before the loop runs: over these few rows the run can end before the first pump is done.
    page->print();
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Assessment Statistics", "[Cancel]"}));
    waitForThread();
    pump();
    EXPECT_NE(opener.opened(true).find("/Assessment Statistics.rtf"), std::string::npos) << opener.opened();
    EXPECT_EQ(fore(), page.get());
    EXPECT_FALSE(page->running());
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Assessment Statistics", "[Print]"}));

    const int one = enrolmentOf(student("S1", "Young", "Pat"), courseIn("C1", "Health"));
    const int mark = markOf("Competent", "20");
    bulkInsert(schema::table::ModuleEnrolment, 50000,
               {{"enrolment", id(one)},
                {"module", "1"},
                {"mark", id(mark)},
                {"actualEndDate", "'2019-10-10'"},
                {"moduleDate", "{day}"},
                {"uuid", "{text}"},
                {"status", item(schema::item::ModuleEnrolmentStatus_assessed)}});
    const std::string before = opener.opened();
    page->print();
    pump();
    ASSERT_NE(page->thread(), nullptr);
    page->cancel();
    waitForThread();
    pump();
    EXPECT_TRUE(page->thread()->endedByStop());
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(opener.opened(), before);
}

ODBC_ON_BOTH_SERVERS(AssessmentServer);

}  // namespace assessmentstatisticstest
