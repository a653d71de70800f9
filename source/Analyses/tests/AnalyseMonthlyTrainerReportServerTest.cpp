// The monthly trainer report on MariaDB and PostgreSQL, read back by unrtf and by its control
// words: one fixture of units against the month and the Start, End and Actions each must give;
// a section a trainer, two namesakes each with their own, the units without a trainer under
// "Unknown", the page numbers restarted a section; the header with and without the learner
// engagement notice; the document of no rows; the page's run handing the document to the desktop
// and "Cancel" leaving nothing opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/AnalyseMonthlyTrainerReportPage.h"
#include "Analyses/AnalysesPages.h"
#include "AnalysesTestSupport.h"
#include "Application/PageFactories.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

using namespace analysestest;

namespace trainerreporttest {

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class TrainerReportServer : public AnalysesServerTest {
protected:
    void TearDown() override
    {
        privateHome.setMachineValue("Learner Engagement Notice", 0u);
        AnalysesServerTest::TearDown();
    }
    // November 2019, the month of the pinned today.
    static std::int32_t november()
    {
        com::Calendar first;
        first.setYear(2019);
        first.setMonth(11);
        first.setDay(1);
        return first.dayNumber();
    }
    int moduleOf(const std::string& code, const std::string& name)
    {
        return insert(schema::table::Module, {{"identifier", text(code)}, {"name", text(name)}});
    }
    // A unit of the enrolment in the status, its trainer (0: none) and dates ("" for none).
    int unit(int ofEnrolment, const framework::ModelOfChoiceItem* status, int ofTrainer, const std::string& name,
             const std::string& actualStart, const std::string& proposedStart, const std::string& proposedEnd,
             int mark = 0)
    {
        Columns columns{{"module", id(moduleOf("M" + std::to_string(++_modules), name))}};
        if (ofTrainer != 0)
            columns.emplace_back("trainer", id(ofTrainer));
        if (mark != 0)
            columns.emplace_back("mark", id(mark));
        for (const auto& [column, day] : {std::pair<const char*, const std::string&>{"actualStartDate", actualStart},
                                          {"proposedStartDate", proposedStart},
                                          {"proposedEndDate", proposedEnd}})
            if (!day.empty())
                columns.emplace_back(column, text(day));
        return moduleEnrolment(ofEnrolment, status, std::move(columns));
    }
    int enrolmentOf(int ofStudent)
    {
        if (_course == 0)
            _course = course("C1", "Course");
        return enrolment(schema::item::EnrolmentStatus_training, {{"student", id(ofStudent)}, {"course", id(_course)}});
    }
    // The document of November: its raw text, and unrtf's reading of it.
    std::string report(std::string* rtf = nullptr)
    {
        const file::Path written =
            AnalyseMonthlyTrainerReportThread::writeReport(com::ProgressBlackHole::progress(), november());
        EXPECT_NE(std::string(written.cString()).find("/Monthly Trainer Report.rtf"), std::string::npos);
        if (rtf != nullptr)
            *rtf = testing_support::readFile(written.cString());
        platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", written.cString()});
        EXPECT_EQ(parsed.exitCode, 0) << parsed.errors;
        return parsed.output;
    }
    // The lines unrtf reads of the body (it reads neither header nor footer), without their
    // leading tab; blank lines left out.
    static Lines bodyLines(const std::string& read)
    {
        Lines kept;
        bool body = false;
        for (std::string line : linesOf(read)) {
            if (line.rfind("-----", 0) == 0) {
                body = true;
                continue;
            }
            line.erase(0, line.find_first_not_of('\t'));
            if (body && !line.empty())
                kept.push_back(line);
        }
        return kept;
    }

    int _modules = 0;
    int _course = 0;
};

// One trainer's two students: each unit's Start, End and Actions against November 2019 (a
// proposed unit starting after the month not listed, the 60-day edge between overdue and urgent,
// an end in the month "Assessment" even with a mark, after it the mark or the monthly contact);
// statuses other than proposed and training never listed; the students' blocks in name order.
TEST_P(TrainerReportServer, EachUnitShowsItsActionForTheMonth)
{
    using namespace schema::item;
    const int adams = trainer("Adams", "Jo");
    const int young = enrolmentOf(student("S1", "Young", "Pat")), brown = enrolmentOf(student("S2", "Brown", "Kim"));
    const int mark = insert(schema::table::Mark, {{"code", "'C'"}, {"name", "'Competent'"}});
    unit(young, ModuleEnrolmentStatus_proposed, adams, "A later start", "", "2019-12-01", "");
    unit(young, ModuleEnrolmentStatus_proposed, adams, "B overdue contact", "", "2019-10-31", "");
    unit(young, ModuleEnrolmentStatus_proposed, adams, "C first contact", "", "2019-11-30", "2019-12-20");
    unit(young, ModuleEnrolmentStatus_training, adams, "D sixty days", "2019-01-02", "", "2019-09-02");
    unit(young, ModuleEnrolmentStatus_training, adams, "E sixty-one days", "2019-01-02", "", "2019-09-01");
    unit(young, ModuleEnrolmentStatus_training, adams, "F in the month", "2019-01-02", "", "2019-11-30", mark);
    unit(young, ModuleEnrolmentStatus_training, adams, "G monthly contact", "2019-01-02", "", "2019-12-01");
    unit(young, ModuleEnrolmentStatus_training, adams, "H marked", "2019-01-02", "", "2019-12-01", mark);
    unit(young, ModuleEnrolmentStatus_training, adams, "I no end", "2019-01-02", "", "");
    unit(young, ModuleEnrolmentStatus_training, adams, "J no dates", "", "", "");
    unit(young, ModuleEnrolmentStatus_assessed, adams, "K assessed", "2019-01-02", "", "2019-11-05");
    unit(young, ModuleEnrolmentStatus_withdrawn, adams, "L withdrawn", "2019-01-02", "", "2019-11-05");
    unit(brown, ModuleEnrolmentStatus_training, adams, "Z of Brown", "2019-02-03", "", "2019-11-04");

    std::string rtf;
    const std::string read = report(&rtf);
    // The header (which unrtf does not read): the title bold, the trainer and the month at their tabs.
    EXPECT_NE(rtf.find("{\\b Monthly Trainer Report}\\tab\r\nAdams, Jo\\tab\r\nNovember 2019\\par"), std::string::npos)
        << rtf;
    const std::string headings = "Unit Code\tUnit Title\tStart\tEnd\tActions";
    EXPECT_EQ(bodyLines(read),
              (Lines{"S2 Brown, Kim", headings, "M13\tZ of Brown\t03/02/2019\t04/11/2019\tAssessment", "S1 Young, Pat",
                     headings, "M2\tB overdue contact\t31/10/2019\tMissing\tFirst Contact Overdue",
                     "M3\tC first contact\t30/11/2019\t20/12/2019\tFirst Contact",
                     "M4\tD sixty days\t02/01/2019\t02/09/2019\tAssessment Overdue",
                     "M5\tE sixty-one days\t02/01/2019\t01/09/2019\tAssessment Urgent!",
                     "M6\tF in the month\t02/01/2019\t30/11/2019\tAssessment",
                     "M7\tG monthly contact\t02/01/2019\t01/12/2019\tMonthly Contact",
                     "M8\tH marked\t02/01/2019\t01/12/2019\tCompetent", "M9\tI no end\t02/01/2019\tMissing\tAssessment",
                     "M10\tJ no dates\tMissing\tMissing\tError"}))
        << read;
    // The overdue start, the urgent and overdue ends and the actions in bold; one section.
    EXPECT_NE(rtf.find("\\b 31/10/2019"), std::string::npos);
    EXPECT_NE(rtf.find("\\b 02/09/2019"), std::string::npos);
    EXPECT_NE(rtf.find("\\b Assessment Urgent!"), std::string::npos);
    EXPECT_EQ(occurrences(rtf, "\\sect\r\n"), 0u);
    EXPECT_EQ(occurrences(rtf, "{\\header"), 1u);
    // Two blocks apart by one empty paragraph; the student heading the identifier bold, then the
    // names.
    EXPECT_NE(rtf.find("\\row}\r\n\\pard\\plain\\f1\\fs16\r\n\\par\r\n\\pard\\plain\\keepn\\f1\\fs22"),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("{\\b S1} Young, Pat"), std::string::npos) << rtf;
}

// A section a trainer: two namesakes each with their own, the units without a trainer under
// "Unknown"; the second and later sections begin with "\sect" and restart the page numbers, the
// footer counting the section's pages.
TEST_P(TrainerReportServer, EachTrainerHasASectionOfTheirOwn)
{
    using namespace schema::item;
    const int smith = trainer("Smith", "John"), namesake = trainer("Smith", "John");
    const int young = enrolmentOf(student("S1", "Young", "Pat")), brown = enrolmentOf(student("S2", "Brown", "Kim"));
    // Interleaved by the names alone: Young's units of both namesakes, then Brown's.
    unit(young, ModuleEnrolmentStatus_training, smith, "First", "2019-01-02", "", "2019-12-01");
    unit(young, ModuleEnrolmentStatus_training, namesake, "Second", "2019-01-02", "", "2019-12-01");
    unit(brown, ModuleEnrolmentStatus_training, smith, "Third", "2019-01-02", "", "2019-12-01");
    unit(brown, ModuleEnrolmentStatus_training, namesake, "Fourth", "2019-01-02", "", "2019-12-01");
    unit(brown, ModuleEnrolmentStatus_training, 0, "Of nobody", "2019-01-02", "", "2019-12-01");

    std::string rtf;
    const std::string read = report(&rtf);
    EXPECT_EQ(occurrences(rtf, "{\\header"), 3u) << rtf;
    EXPECT_EQ(occurrences(rtf, "\\sect\r\n"), 2u) << rtf;
    EXPECT_EQ(occurrences(rtf, "\\pgnrestart"), 2u) << rtf;
    EXPECT_EQ(occurrences(rtf, "{\\footer"), 1u) << rtf;
    EXPECT_NE(rtf.find("Page {\\field{\\*\\fldinst {PAGE}}} of {\\field{\\*\\fldinst {SECTIONPAGES \\\\* "
                       "MERGEFORMAT}}}"),
              std::string::npos);
    EXPECT_EQ(occurrences(rtf, "Smith, John\\tab\r\nNovember 2019"), 2u) << rtf;
    EXPECT_EQ(occurrences(rtf, "Unknown\\tab\r\nNovember 2019"), 1u) << rtf;
    // Each namesake's section holds one block a student, Brown's before Young's.
    EXPECT_EQ(occurrences(read, "S1 Young, Pat"), 2u) << read;
    EXPECT_EQ(occurrences(read, "S2 Brown, Kim"), 3u) << read;
    const std::size_t first = rtf.find("Smith, John\\tab");
    const std::size_t second = rtf.find("Smith, John\\tab", first + 1);
    const std::string firstSection = rtf.substr(first, second - first);
    const bool ofSmith = firstSection.find("{First") != std::string::npos;
    EXPECT_NE(firstSection.find(ofSmith ? "{Third" : "{Fourth"), std::string::npos) << firstSection;
    EXPECT_EQ(firstSection.find(ofSmith ? "{Second" : "{First"), std::string::npos) << firstSection;
    EXPECT_LT(firstSection.find("{\\b S2} Brown, Kim"), firstSection.find("{\\b S1} Young, Pat")) << firstSection;
}

// The header: with the notice off the first paragraph is spaced below ("\sa120 "); with it on
// the notice follows, spaced instead, its quotation mark Windows-1252's 0x92. No rows: only the
// footer's definition.
TEST_P(TrainerReportServer, TheHeaderAndTheEmptyReport)
{
    std::string rtf;
    report(&rtf);
    EXPECT_EQ(rtf.find("{\\header"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\footer"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("\\trowd"), std::string::npos) << rtf;

    const int adams = trainer("Adams", "Jo");
    unit(enrolmentOf(student("S1", "Young", "Pat")), schema::item::ModuleEnrolmentStatus_training, adams, "Unit",
         "2019-01-02", "", "2019-12-01");
    report(&rtf);
    const std::size_t header = rtf.find("{\\header");
    ASSERT_NE(header, std::string::npos);
    EXPECT_EQ(rtf.find("\\fs28\r\n\\sa120 \\tqc\\tx5387", header), rtf.find("\\fs28", header)) << rtf;
    EXPECT_EQ(rtf.find("learners engage"), std::string::npos);

    privateHome.setMachineValue("Learner Engagement Notice", 1u);
    report(&rtf);
    EXPECT_EQ(rtf.find("\\sa120 \\tqc"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\fs18\r\n\\sa120 It is a requirement that learners engage"), std::string::npos) << rtf;
    // The writer breaks its lines after an escape, which RTF readers skip.
    EXPECT_NE(rtf.find("{\\b It is the trainer\\'92\r\ns responsibility"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("} - via the Trainer Reporting database in moodle.\\par"), std::string::npos) << rtf;
}

// The home page's link opens the page of its month, which runs at once, hands the document to the
// desktop and closes; "Cancel" ends a run at its next row with nothing opened and no error page.
TEST_P(TrainerReportServer, ThePageRunsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    PageArguments arguments;
    arguments.number = november();
    com::Retained<qv::Page> shown = PageFactories::makePage(AnalyseMonthlyTrainerReportPage::FactoryName, arguments);
    ASSERT_NE(dynamic_cast<AnalyseMonthlyTrainerReportPage*>(shown.get()), nullptr);
    show(shown);
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Monthly Trainer Report", "[Cancel]"}));
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Monthly Trainer Report.rtf"), std::string::npos) << opener.opened();
    EXPECT_NE(fore(), shown.get());

    const int adams = trainer("Adams", "Jo"), one = enrolmentOf(student("S1", "Young", "Pat"));
    const int module = moduleOf("M1", "Unit");
    bulkInsert(schema::table::ModuleEnrolment, 50000,
               {{"enrolment", id(one)},
                {"module", id(module)},
                {"trainer", id(adams)},
                {"moduleDate", "{day}"},
                {"uuid", "{text}"},
                {"status", item(schema::item::ModuleEnrolmentStatus_training)}});
    expectCancelled(AnalyseMonthlyTrainerReportPage::create(november()), opener);
}

ODBC_ON_BOTH_SERVERS(TrainerReportServer);

}  // namespace trainerreporttest
