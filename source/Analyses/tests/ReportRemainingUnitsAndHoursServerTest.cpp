// The remaining units and hours on MariaDB and PostgreSQL, read back by python3's xlrd: one
// fixture of funding rows against the sheets and rows it must give (trainers' sheets, the unknown
// trainer's, two namesakes' of their own, the counts against the servers' own sums), the empty
// workbook, one statement for the report; the page's run handing the workbook to the desktop, and
// "Cancel" leaving nothing saved or opened.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "Analyses/AnalysesPages.h"
#include "Analyses/ReportRemainingUnitsAndHoursPage.h"
#include "AnalysesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "entries/WrittenDocument.h"
#include "odbc/odbcCommand.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace remainingtest {

std::atomic<int> fundingStatements{0};
void countFundingStatements(const char* sql)
{
    if (std::strstr(sql, "[Funding]") != nullptr)
        ++fundingStatements;
}

// Every sheet of the workbook: "sheet:" and its name, a line a row as the pages' tests read them.
const char* const everySheet = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
for sheet in book.sheets():
    print('sheet:' + sheet.name)
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            value = cell_value(cell) or ''
            if cell.ctype == xlrd.XL_CELL_DATE:
                value = 'date:' + '%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
            if book.font_list[book.xf_list[cell.xf_index].font_index].bold and value:
                value = 'bold:' + value
            cells.append(value)
        print('|'.join(cells).rstrip('|'))
    print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

const std::string Headings =
    "bold:s:Identifier|bold:s:Student|bold:s:Status|bold:s:Enrolment Date|bold:s:Commencement Date|bold:s:Completion "
    "Date|bold:s:Course Code|bold:s:Course Name|bold:s:Employer|bold:s:Remaining Units|bold:s:Remaining "
    "Hours|bold:s:Training Units|bold:s:Training Hours|bold:s:Proposed Units|bold:s:Proposed Hours|bold:s:Funding|"
    "bold:s:Trainer";
const std::string Widths = "widths:10,20,10,10,10,10,10,40,10,10,10,10,10,10,10,10,20";

class RemainingServer : public AnalysesServerTest {
protected:
    void TearDown() override
    {
        odbc::Command::setStatementHook(nullptr);
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    int funding(int ofEnrolment)
    {
        return insert(schema::table::Funding, {{"enrolment", id(ofEnrolment)}, {"type", id(fundingType)}});
    }
    std::string workbook()
    {
        const file::Path written =
            ReportRemainingUnitsAndHoursThread::writeWorkbook(com::ProgressBlackHole::progress());
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + everySheet, written.cString());
    }
    // The lines of one sheet of the workbook read, its name line first.
    static Lines sheetOf(const std::string& read, const std::string& name)
    {
        Lines all = linesOf(read), sheet;
        bool in = false;
        for (const std::string& line : all) {
            if (line.rfind("sheet:", 0) == 0)
                in = line == "sheet:" + name;
            if (in)
                sheet.push_back(line);
        }
        return sheet;
    }

    int fundingType = 0;
    com::Retained<ReportRemainingUnitsAndHoursPage> shown;
};

// No funding row of an enrolment in training: one sheet of the title, an empty row and the
// headings at their widths.
TEST_P(RemainingServer, NoRowsGiveTheHeadingsAlone)
{
    const int completed = enrolment(schema::item::EnrolmentStatus_completedSuccessfully, {{"course", "1"}});
    funding(completed);
    EXPECT_EQ(linesOf(workbook()),
              (Lines{"sheet:Remaining Units and Hours", "bold:s:Remaining Units and Hours", "", Headings, Widths}));
}

// A sheet a trainer, the two namesakes' each with its own rows, the unknown trainer's; the
// superseded enrolment's date, an empty completion date keeping the columns after it; only module
// enrolments in training or proposed counted, a row of no hours as a unit; the
// counts and hours those of the servers' own sums; one statement.
TEST_P(RemainingServer, EachTrainerHasASheetOfTheirRows)
{
    using namespace schema::item;
    fundingType = insert(schema::table::FundingType, {{"name", "'Skills First'"}, {"code", "'A1'"}});
    const int course_ = course("BSB1", "Business");
    const int acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
    const int smith = trainer("Smith", "John"), namesake = trainer("Smith", "John");
    const int earlier =
        enrolment(EnrolmentStatus_completedSuccessfully, {{"course", id(course_)}, {"enrolmentDate", "'2018-05-05'"}});
    const int first = enrolment(EnrolmentStatus_enrolled,
                                {{"course", id(course_)},
                                 {"student", id(student("S1", "Young", "Pat"))},
                                 {"employer", id(acme)},
                                 {"trainer", id(smith)},
                                 {"enrolmentDate", "'2019-02-01'"},
                                 {"commencementDate", "'2019-02-04'"},
                                 {"proposedCompletionDate", "'2019-12-20'"}});
    const int second = enrolment(EnrolmentStatus_training,
                                 {{"course", id(course_)},
                                  {"student", id(student("S2", "Adams", "Sam"))},
                                  {"trainer", id(namesake)},
                                  {"supersede", id(earlier)},
                                  {"enrolmentDate", "'2019-03-01'"}});
    other("update [Enrolment] set [proposedCompletionDate] = null where [_identity] = " + id(second));
    const int untrained =
        enrolment(EnrolmentStatus_training, {{"course", id(course_)}, {"student", id(student("S3", "Brown", "Kim"))}});
    for (const auto* status : {EnrolmentStatus_suspended, EnrolmentStatus_completedSuccessfully})
        funding(enrolment(status, {{"course", id(course_)}, {"trainer", id(smith)}}));
    const int paid = funding(first), unpaid = funding(second), unknown = funding(untrained);
    struct {
        const framework::ModelOfChoiceItem* status;
        const char* hours;
    } const modules[] = {{ModuleEnrolmentStatus_training, "10"}, {ModuleEnrolmentStatus_training, "0"},
                         {ModuleEnrolmentStatus_proposed, "5"},  {ModuleEnrolmentStatus_assessed, "7"},
                         {ModuleEnrolmentStatus_withdrawn, "3"}, {ModuleEnrolmentStatus_didNotStart, "2"}};
    for (const auto& each : modules) {
        const int made = moduleEnrolment(first, each.status, {{"funding", id(paid)}});
        other("update [ModuleEnrolment] set [scheduledHours] = " + std::string(each.hours) +
              " where [_identity] = " + id(made));
    }
    moduleEnrolment(untrained, ModuleEnrolmentStatus_proposed, {{"funding", id(unknown)}, {"scheduledHours", "4"}});

    // The oracle: the servers' own counts and sums a funding row, training then proposed.
    auto sums = [&](int row) {
        std::string line;
        for (const framework::ModelOfChoiceItem* status :
             {ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_proposed})
            line += "|" +
                rows("select count(*), coalesce(sum([scheduledHours]), 0) from [ModuleEnrolment] where "
                     "[funding] = " +
                     id(row) + " and [status] = " + item(status))
                    .at(0);
        return line;
    };
    EXPECT_EQ(sums(paid), "|2|10|1|5");
    EXPECT_EQ(sums(unpaid), "|0|0|0|0");

    fundingStatements = 0;
    odbc::Command::setStatementHook(countFundingStatements);
    const std::string read = workbook();
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(fundingStatements.load(), 1);
    EXPECT_EQ(sheetOf(read, "Smith, John"),
              (Lines{"sheet:Smith, John", "bold:s:Remaining Units and Hours", "bold:s:Trainer:|bold:s:Smith, John", "",
                     Headings,
                     "s:S1|s:Young, Pat|s:Enrolled|date:2019-02-01|date:2019-02-04|date:2019-12-20|s:BSB1|s:Business|s:"
                     "Acme|n:3|n:15|n:2|n:10|n:1|n:5|s:A1|s:Smith, John",
                     Widths}))
        << read;
    // The superseded enrolment's date; no completion date, the columns after it in their places.
    EXPECT_EQ(sheetOf(read, "Smith, John (2)"),
              (Lines{"sheet:Smith, John (2)", "bold:s:Remaining Units and Hours", "bold:s:Trainer:|bold:s:Smith, John",
                     "", Headings,
                     "s:S2|s:Adams, Sam|s:Training|date:2018-05-05|||s:BSB1|s:Business||n:0|n:0|n:0|n:0|"
                     "n:0|n:0|s:A1|s:Smith, John",
                     Widths}))
        << read;
    const Lines unknownSheet = sheetOf(read, "Unknown");
    ASSERT_EQ(unknownSheet.size(), 7u) << read;
    EXPECT_EQ(unknownSheet[2], "bold:s:Trainer:|bold:s:Unknown");
    EXPECT_EQ(unknownSheet[5].rfind("s:S3|s:Brown, Kim|s:Training|", 0), 0u) << unknownSheet[5];
    EXPECT_NE(unknownSheet[5].find("|n:1|n:4|n:0|n:0|n:1|n:4|s:A1"), std::string::npos) << unknownSheet[5];
    // No trainer: the last cell empty.
    EXPECT_EQ(unknownSheet[5].substr(unknownSheet[5].size() - 5), "|s:A1") << unknownSheet[5];
    // Three sheets only: no one else's rows.
    EXPECT_EQ(linesOf(read).size(), 7u * 3) << read;
}

// The page runs the report at once and hands the workbook to the desktop, then closes, or offers
// the workbook's folder when no desktop opener is found; "Cancel" ends a run at its next row, with
// nothing saved, opened or shown as an error.
TEST_P(RemainingServer, ThePageRunsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    shown = ReportRemainingUnitsAndHoursPage::create();
    show(shown);
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Remaining Units and Hours", "[Cancel]"}));
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Remaining Units and Hours.xls"), std::string::npos) << opener.opened();
    EXPECT_NE(fore(), shown.get());

    // Saved but not opened, with no desktop opener to be found: the page that offers its folder,
    // in place of the report's page, which held nothing more; back from it, the page it was opened
    // from.
    {
        testing_support::EnvironmentScope environment;
        environment.set("PATH", std::string(privateHome.folder) + "/nowhere");
        com::Retained<ReportRemainingUnitsAndHoursPage> unopened = ReportRemainingUnitsAndHoursPage::create();
        show(unopened);
        waitForThread();
        auto* notOpened = dynamic_cast<fabrication::DocumentNotOpenedPage*>(fore());
        ASSERT_NE(notOpened, nullptr);
        EXPECT_NE(std::string(unopened->thread()->written().cString()).find(notOpened->folder().cString()),
                  std::string::npos);
        notOpened->previousStep();
        pump();
        EXPECT_NE(fore(), unopened.get());
        EXPECT_EQ(fore(), home.get());
    }

    // Enrolments in training of one student and course, a day each, with a funding row each.
    const int one = student("S1", "Young", "Pat"), course_ = course("BSB1", "Business");
    fundingType = insert(schema::table::FundingType, {{"name", "'Skills First'"}});
    bulkInsert(schema::table::Enrolment, 50000,
               {{"student", id(one)},
                {"course", id(course_)},
                {"enrolmentDate", "{day}"},
                {"uuid", "{text}"},
                {"status", item(schema::item::EnrolmentStatus_training)}});
    bulkInsert(schema::table::Funding, 50000, {{"enrolment", "{n}"}, {"type", id(fundingType)}});
    ASSERT_EQ(single("select count(*) from [Funding]"), "50000");
    expectCancelled(ReportRemainingUnitsAndHoursPage::create(), opener);
}

ODBC_ON_BOTH_SERVERS(RemainingServer);

}  // namespace remainingtest
