// The regulators' audit activity requests on MariaDB and PostgreSQL with today pinned to 29
// February 2024 (the ASQA cut-off 1 March 2023, the VRQA years 2023 and 2024), read back by
// python3's xlrd: the sections courses and modules land in, the based-on chains (a loop among them
// included), the archived records, the dates either side of the periods, equal codes; a database
// without courses; a row naming a course not read; the pages' runs handing the workbook on or
// cancelled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/ReportAuditActivityRequestPages.h"
#include "AnalysesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "core/comException.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace audittest {

using schema::item::CourseReportAs_basedOn;
using schema::item::CourseReportAs_basedOnNoCompletion;
using schema::item::CourseReportAs_blank;
using schema::item::CourseReportAs_self;
using schema::item::ModuleReportAs_basedOn;
using schema::item::ModuleReportAs_self;

class AuditRequestServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(com::Clock(dayOf(2024, 2, 29)).value() + 10 * com::Clock::Hour);
    }
    // A course of the recognition reported as the item says, based on another when given.
    int course(const char* code, const char* recognition, const framework::ModelOfChoiceItem* reportAs, int basedOn = 0)
    {
        Columns columns{{"identifier", text(code)},
                        {"name", text(std::string("Course ") + code)},
                        {"recognition", text(recognition)},
                        {"reportAs", item(reportAs)}};
        if (basedOn != 0)
            columns.emplace_back("basedOn", id(basedOn));
        return insert(schema::table::Course, columns);
    }
    int module(const char* code, const char* type, const framework::ModelOfChoiceItem* reportAs, int basedOn = 0)
    {
        Columns columns{{"identifier", text(code)},
                        {"name", text(std::string("Module ") + code)},
                        {"type", text(type)},
                        {"reportAs", item(reportAs)}};
        if (basedOn != 0)
            columns.emplace_back("basedOn", id(basedOn));
        return insert(schema::table::Module, columns);
    }
    void archive(framework::ModelOfTable* table, int identity)
    {
        other("update [" + std::string(table->name()->text()) +
              "] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(identity));
    }
    // An enrolment in the course, in the status, completed and enrolled on the days given (SQL
    // literals; "null" for none).
    int enrolled(int inCourse, const framework::ModelOfChoiceItem* status, const std::string& completed = "null",
                 const std::string& on = "'2020-01-01'")
    {
        const int made = enrolment(status, {{"course", id(inCourse)}, {"enrolmentDate", on}});
        other("update [Enrolment] set [completionDate] = " + completed + " where [_identity] = " + id(made));
        return made;
    }
    void unit(int ofEnrolment, int ofModule, const framework::ModelOfChoiceItem* status,
              const std::string& ended = "null")
    {
        const int made = moduleEnrolment(ofEnrolment, status, {{"module", id(ofModule)}});
        other("update [ModuleEnrolment] set [actualEndDate] = " + ended + " where [_identity] = " + id(made));
    }
    template <class Thread>
    Lines workbook()
    {
        const file::Path written = Thread::writeWorkbook(com::ProgressBlackHole::progress());
        return linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                                   spreadsheettest::xlrdFirstSheetRows +
                                                   spreadsheettest::xlrdFirstSheetWidths,
                                               written.cString()));
    }
    // The rows of the section of that title up to the next empty row.
    static Lines section(const Lines& read, const std::string& title)
    {
        Lines rows;
        for (std::size_t at = 0; at < read.size(); ++at)
            if (read[at].rfind(title, 0) == 0) {
                for (std::size_t row = at + 2;
                     row < read.size() && !read[row].empty() && read[row] != "widths:15,60,10,10"; ++row)
                    rows.push_back(read[row]);
                break;
            }
        return rows;
    }
};

// Every kind of course and module in the section its recognition, report-as choice and type give;
// the based-on chains counted on their last course; the archived ones kept only with activity.
TEST_P(AuditRequestServer, TheASQASectionsOfCoursesAndModules)
{
    using namespace schema::item;
    const int qualification = course("Q1", "11", CourseReportAs_self);
    course("A1", "12", CourseReportAs_self);
    course("S1", "13", CourseReportAs_self);
    const int blank = course("B1", "11", CourseReportAs_blank);
    course("N1", "11", CourseReportAs_basedOnNoCompletion);
    // A chain of two to the qualification, and one whose based-on course is empty.
    const int onQualification = course("X1", "12", CourseReportAs_basedOn, qualification);
    const int onThat = course("Y1", "13", CourseReportAs_basedOn, onQualification);
    course("E1", "11", CourseReportAs_basedOn);
    // Two courses based on each other, and one based on them.
    const int loop = course("L1", "12", CourseReportAs_basedOn);
    const int back = course("L2", "12", CourseReportAs_basedOn, loop);
    other("update [Course] set [basedOn] = " + id(back) + " where [_identity] = " + id(loop));
    const int intoLoop = course("L3", "12", CourseReportAs_basedOn, back);
    archive(schema::table::Course, course("R1", "11", CourseReportAs_self));
    const int archivedActive = course("R2", "11", CourseReportAs_self);
    archive(schema::table::Course, archivedActive);
    // Codes byte for byte, "d" after "Z".
    const int zed = course("Z1", "13", CourseReportAs_self);
    course("d0", "13", CourseReportAs_self);
    course("D1", "13", CourseReportAs_self);

    // Completions exactly on the cut-off and the day before, without a date; current enrolments
    // whatever their dates.
    enrolled(qualification, EnrolmentStatus_completedSuccessfully, "'2023-03-01'");
    enrolled(qualification, EnrolmentStatus_completedSuccessfully, "'2023-02-28'");
    enrolled(qualification, EnrolmentStatus_completedSuccessfully);
    enrolled(qualification, EnrolmentStatus_enrolled, "'2001-01-01'", "'2001-01-01'");
    enrolled(onQualification, EnrolmentStatus_training);
    enrolled(onThat, EnrolmentStatus_completedSuccessfully, "'2024-02-29'");
    enrolled(qualification, EnrolmentStatus_cancelled);
    enrolled(archivedActive, EnrolmentStatus_training);
    enrolled(intoLoop, EnrolmentStatus_training);
    enrolled(zed, EnrolmentStatus_training);

    // Units of enrolments in other courses count under the module's root, others nowhere.
    const int unitC = module("U1", "C", ModuleReportAs_self);
    module("U2", "C", ModuleReportAs_self);
    archive(schema::table::Module, module("U3", "C", ModuleReportAs_self));
    const int other_ = module("M1", "E", ModuleReportAs_self);
    const int onOther = module("M2", "C", ModuleReportAs_basedOn, other_);
    const int inBlank = enrolled(blank, EnrolmentStatus_training);
    unit(inBlank, unitC, ModuleEnrolmentStatus_training);
    unit(inBlank, unitC, ModuleEnrolmentStatus_proposed);
    unit(inBlank, other_, ModuleEnrolmentStatus_assessed, "'2023-03-01'");
    unit(inBlank, other_, ModuleEnrolmentStatus_assessed, "'2023-02-28'");
    unit(inBlank, onOther, ModuleEnrolmentStatus_assessed, "'2024-01-01'");
    unit(inBlank, unitC, ModuleEnrolmentStatus_withdrawn);
    unit(enrolled(qualification, EnrolmentStatus_training), unitC, ModuleEnrolmentStatus_training);

    const Lines read = workbook<ReportASQAAuditActivityRequestThread>();
    ASSERT_GE(read.size(), 8u) << ::testing::PrintToString(read);
    EXPECT_EQ(Lines(read.begin(), read.begin() + 6),
              (Lines{"sheet:ASQA Audit Activity Request", "bold:s:ASQA Audit Activity Request",
                     "s:A list of Qualifications, Units of Competencies, Accredited Courses & Skill Sets on scope",
                     "s:Enrolments = Number of Current Enrolments", "s:Completions = Completions in the last 12 months",
                     "s:As at 29/02/2024"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Qualifications"),
              (Lines{"s:E1|s:Course E1|n:0|n:0", "s:Q1|s:Course Q1|n:3|n:2", "s:R2|s:Course R2|n:1|n:0"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Accredited Courses"),
              (Lines{"s:A1|s:Course A1|n:0|n:0", "s:L1|s:Course L1|n:0|n:0", "s:L2|s:Course L2|n:1|n:0"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Skill Sets"),
              (Lines{"s:D1|s:Course D1|n:0|n:0", "s:S1|s:Course S1|n:0|n:0", "s:Z1|s:Course Z1|n:1|n:0",
                     "s:d0|s:Course d0|n:0|n:0"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Units of Competency"), (Lines{"s:U1|s:Module U1|n:2|n:0"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Other Courses"), (Lines{"s:B1|s:Course B1|n:1|n:0", "s:N1|s:Course N1|n:0|n:0"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Other Modules"), (Lines{"s:M1|s:Module M1|n:0|n:2"}))
        << ::testing::PrintToString(read);
}

// The Victorian form: the notes, its section order and year headings, and the enrolment dates of
// last year and this year counted by year, earlier ones nowhere, whatever the status.
TEST_P(AuditRequestServer, TheVRQAYearsAndSectionOrder)
{
    using namespace schema::item;
    const int other_ = course("O1", "", CourseReportAs_self);
    const int unitC = module("U1", "C", ModuleReportAs_self);
    for (const char* day : {"'2022-12-31'", "'2023-01-01'", "'2023-12-31'", "'2024-01-01'", "'2024-02-29'"}) {
        const int made = enrolled(other_, EnrolmentStatus_cancelled, "null", day);
        unit(made, unitC, ModuleEnrolmentStatus_withdrawn);
    }
    const Lines read = workbook<ReportVRQAAuditActivityRequestThread>();
    ASSERT_GE(read.size(), 9u) << ::testing::PrintToString(read);
    EXPECT_EQ(read[2], "s:A list of Qualifications, Units of Competencies, Accredited Courses & Skill Sets on scope");
    EXPECT_EQ(read[3],
              "s:NOTE: Enrolments are counted as those signed up in the year (based on Enrolment Date in Vanto)");
    EXPECT_EQ(read[7], "s:As at 29/02/2024");
    Lines titles;
    for (std::size_t at = 1; at < read.size(); ++at)
        if (read[at - 1].empty())
            titles.push_back(read[at] + " / " + read[at + 1]);
    EXPECT_EQ(titles,
              (Lines{"bold:s:Qualifications||bold:s:Enrolments / bold:s:Code|bold:s:Name|bold:n:2023|bold:n:2024",
                     "bold:s:Accredited Courses||bold:s:Enrolments / bold:s:Code|bold:s:Name|bold:n:2023|bold:n:2024",
                     "bold:s:Skill Sets||bold:s:Enrolments / bold:s:Code|bold:s:Name|bold:n:2023|bold:n:2024",
                     "bold:s:Other Courses||bold:s:Enrolments / bold:s:Code|bold:s:Name|bold:n:2023|bold:n:2024",
                     "bold:s:Units of Competency||bold:s:Enrolments / bold:s:Code|bold:s:Name|bold:n:2023|bold:n:2024",
                     "bold:s:Other Modules||bold:s:Enrolments / bold:s:Code|bold:s:Name|bold:n:2023|bold:n:2024"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Other Courses"), (Lines{"s:O1|s:Course O1|n:2|n:2"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(section(read, "bold:s:Units of Competency"), (Lines{"s:U1|s:Module U1|n:2|n:2"}))
        << ::testing::PrintToString(read);
}

// Without courses, the six sections' title and heading rows alone.
TEST_P(AuditRequestServer, NoCoursesGiveTheSectionsHeadingsAlone)
{
    const Lines read = workbook<ReportASQAAuditActivityRequestThread>();
    ASSERT_EQ(read.size(), 6u + 6 * 3 + 1) << ::testing::PrintToString(read);
    EXPECT_EQ(read.back(), "widths:15,60,10,10");
    for (std::size_t at = 6; at + 1 < read.size(); at += 3)
        EXPECT_EQ(read[at + 2], "bold:s:Code|bold:s:Name|bold:s:Enrolments|bold:s:Completions") << at;
}

// Each page runs its form at once and hands the workbook to the desktop, then closes; "Cancel"
// ends a run at its next row.
TEST_P(AuditRequestServer, ThePagesHandTheWorkbookOnOrCancel)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    for (WorkbookReportPage* page : std::vector<WorkbookReportPage*>{ReportASQAAuditActivityRequestPage::create(),
                                                                     ReportVRQAAuditActivityRequestPage::create()}) {
        com::Retained<WorkbookReportPage> shown = page;
        show(page);
        waitForThread();
        EXPECT_NE(fore(), page);
    }
    EXPECT_NE(opener.opened(true).find("/ASQA Audit Activity Request.xls"), std::string::npos) << opener.opened();
    EXPECT_NE(opener.opened(true).find("/VRQA Audit Activity Request.xls"), std::string::npos) << opener.opened();

    const int one = course("O1", "", CourseReportAs_self);
    bulkInsert(schema::table::Enrolment, 50000,
               {{"student", "1"},
                {"course", id(one)},
                {"enrolmentDate", "{day}"},
                {"uuid", "{text}"},
                {"status", item(schema::item::EnrolmentStatus_training)}});
    expectCancelled(ReportVRQAAuditActivityRequestPage::create(), opener);
}

ODBC_ON_BOTH_SERVERS(AuditRequestServer);

// The chains of "based on" links as the lines resolve them: to the chain's last line, a loop's
// lines each as itself and a chain into the loop to the first of them it meets; a link to a line
// not read fails naming the table and the identity.
TEST(AuditRequestLines, ChainsLoopsAndALineNotRead)
{
    audit::Lines lines("Course");
    // 1 -> 2 -> 3; 4 -> 5 -> 4; 6 -> 5; 7 -> 7.
    const std::pair<int, int> links[] = {{1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 4}, {6, 5}, {7, 7}};
    for (const auto& [identity, basedOn] : links)
        lines.add({.basedOnIdentity = basedOn, .identity = identity});
    lines.resolveRoots();
    std::vector<int> roots;
    for (const auto& [identity, basedOn] : links)
        roots.push_back(lines.find(identity).target().identity);
    EXPECT_EQ(roots, (std::vector<int>{3, 3, 3, 4, 5, 5, 7}));

    lines.add({.basedOnIdentity = 99, .identity = 8});
    try {
        lines.resolveRoots();
        ADD_FAILURE() << "no failure";
    } catch (const e::Failure& failure) {
        const std::string said = failure.traceText().text();
        EXPECT_NE(said.find("Table: Course"), std::string::npos) << said;
        EXPECT_NE(said.find("Identity: 99"), std::string::npos) << said;
    }
}

}  // namespace audittest
