// The SVTS student summary on MariaDB and PostgreSQL with today pinned to 31 May 2021 (the cut-off
// the last day of February), read back by python3's xlrd: the completion dates either side of the
// cut-off, the funding types of another state or not disclosed, the assessed hours without a
// credit transfer or a mark, the withdrawn ones' attended hours, two fundings of one enrolment;
// the empty summary; the page's run handing the workbook to the desktop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/AnalysesPages.h"
#include "Analyses/ReportSVTSStudentSummaryPage.h"
#include "AnalysesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "core/comException.h"
#include "odbc/odbcAnswers.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace svtstest {

const std::string Headings = "bold:s:Identifier|bold:s:Student|bold:s:Code|bold:s:Course|bold:s:Funding|bold:s:"
                             "Contract|bold:s:Commence|bold:s:Complete?|bold:s:Complete|bold:s:Assessed|bold:s:"
                             "Withdrawn|bold:s:Training|bold:s:Proposed";

class SVTSServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(com::Clock(dayOf(2021, 5, 31)).value() + 10 * com::Clock::Hour);
    }
    int fundingType(const char* name, const char* code, int reportingTo, bool disclosed)
    {
        return insert(schema::table::FundingType,
                      {{"name", text(name)},
                       {"code", text(code)},
                       {"purchasingContract", text(std::string("PC-") + code)},
                       {"reportTo", id(reportingTo)},
                       {"isDisclosed", disclosed ? "1" : "0"}});
    }
    int funding(int ofEnrolment, int type)
    {
        return insert(schema::table::Funding, {{"enrolment", id(ofEnrolment)}, {"type", id(type)}});
    }
    std::string workbook()
    {
        const file::Path written = ReportSVTSStudentSummaryThread::writeWorkbook(com::ProgressBlackHole::progress());
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths,
                                       written.cString());
    }
};

// No qualifying row: the title, an empty row and the headings at their widths.
TEST_P(SVTSServer, NoRowsGiveTheHeadingsAlone)
{
    EXPECT_EQ(linesOf(workbook()),
              (Lines{"sheet:SVTS Student Summary", "bold:s:SVTS Student Summary", "", Headings,
                     "widths:10,20,10,40,10,10,10,10,10,10,10,10,10"}));
}

TEST_P(SVTSServer, TheDisclosedVictorianFundingsOfEnrolmentsNotLongCompleted)
{
    using namespace schema::item;
    const int victoria = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}});
    const int nsw = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'10001'"}});
    const int first = fundingType("Skills First", "A1", victoria, true);
    const int second = fundingType("Skills Second", "B2", victoria, true);
    const int elsewhere = fundingType("Smart and Skilled", "N1", nsw, true);
    const int undisclosed = fundingType("Fee for service", "F1", victoria, false);
    const int competent = insert(schema::table::Mark, {{"name", "'Competent'"}, {"outcome", "'20'"}});
    const int credit = insert(schema::table::Mark, {{"name", "'Credit transfer'"}, {"outcome", "'60'"}});
    const int course_ = course("BSB1", "Business");
    auto enrolled = [&](const char* identifier, const char* surname, const char* completed) {
        Columns columns{{"course", id(course_)},
                        {"student", id(student(identifier, surname, "Pat"))},
                        {"commencementDate", "'2020-02-03'"},
                        {"proposedCompletionDate", "'2021-02-26'"}};
        if (completed != nullptr)
            columns.emplace_back("completionDate", completed);
        const int made = enrolment(EnrolmentStatus_completedSuccessfully, columns);
        if (completed == nullptr)
            other("update [Enrolment] set [completionDate] = null where [_identity] = " + id(made));
        return made;
    };
    // Completed on the cut-off: left out.
    funding(enrolled("S1", "Adams", "'2021-02-28'"), first);
    // Completed the day after: listed, with its hours.
    const int recent = enrolled("S2", "Brown", "'2021-03-01'");
    const int paid = funding(recent, first);
    struct {
        const framework::ModelOfChoiceItem* status;
        int mark, scheduled, attended;
    } const modules[] = {
        {ModuleEnrolmentStatus_assessed, competent, 10, 9}, {ModuleEnrolmentStatus_assessed, credit, 5, 5},
        {ModuleEnrolmentStatus_assessed, 0, 7, 7},          {ModuleEnrolmentStatus_withdrawn, 0, 8, 3},
        {ModuleEnrolmentStatus_training, 0, 4, 1},          {ModuleEnrolmentStatus_proposed, 0, 6, 0}};
    for (const auto& each : modules) {
        Columns columns{
            {"funding", id(paid)}, {"scheduledHours", id(each.scheduled)}, {"attendedHours", id(each.attended)}};
        if (each.mark != 0)
            columns.emplace_back("mark", id(each.mark));
        moduleEnrolment(recent, each.status, columns);
    }
    // Not completed: listed once for each qualifying funding, not for the others.
    const int open = enrolled("S3", "Cole", nullptr);
    for (int type : {second, first, elsewhere, undisclosed})
        funding(open, type);

    const Lines read = linesOf(workbook());
    ASSERT_EQ(read.size(), 8u) << ::testing::PrintToString(read);
    EXPECT_EQ(read[4],
              "s:S2|s:Brown, Pat|s:BSB1|s:Business|s:A1|s:PC-A1|date:2020-02-03|date:2021-02-26|date:2021-03-"
              "01|n:10|n:3|n:4|n:6");
    EXPECT_EQ(read[5],
              "s:S3|s:Cole, Pat|s:BSB1|s:Business|s:A1|s:PC-A1|date:2020-02-03|date:2021-02-26||n:0|n:0|n:0|n:0");
    EXPECT_EQ(read[6],
              "s:S3|s:Cole, Pat|s:BSB1|s:Business|s:B2|s:PC-B2|date:2020-02-03|date:2021-02-26||n:0|n:0|n:0|n:0");
}

// The page runs the summary at once and hands the workbook to the desktop, then closes; "Cancel"
// ends a run at its next row.
TEST_P(SVTSServer, ThePageHandsTheWorkbookOnOrCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    com::Retained<ReportSVTSStudentSummaryPage> page = ReportSVTSStudentSummaryPage::create();
    show(page);
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/SVTS Student Summary.xls"), std::string::npos) << opener.opened();
    EXPECT_NE(fore(), page.get());

    // A disclosed Victorian funding row for each of many enrolments not completed.
    const int victoria = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}});
    const int type = fundingType("Skills First", "A1", victoria, true);
    const int one = student("S1", "Young", "Pat");
    bulkInsert(schema::table::Enrolment, 50000,
               {{"student", id(one)},
                {"course", id(course("BSB1", "Business"))},
                {"enrolmentDate", "{day}"},
                {"uuid", "{text}"}});
    other("update [Enrolment] set [completionDate] = null");
    bulkInsert(schema::table::Funding, 50000, {{"enrolment", "{n}"}, {"type", id(type)}});
    expectCancelled(ReportSVTSStudentSummaryPage::create(), opener);
}

// More qualifying rows than a sheet holds: the summary is refused, naming it, and nothing is saved.
TEST_P(SVTSServer, MoreRowsThanASheetHoldsAreRefused)
{
    const int victoria = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}});
    const int type = fundingType("Skills First", "A1", victoria, true);
    const int one = student("S1", "Young", "Pat");
    bulkInsert(schema::table::Enrolment, 65536,
               {{"student", id(one)},
                {"course", id(course("BSB1", "Business"))},
                {"enrolmentDate", "{day}"},
                {"uuid", "{text}"}});
    other("update [Enrolment] set [completionDate] = null");
    bulkInsert(schema::table::Funding, 65536, {{"enrolment", "{n}"}, {"type", id(type)}});
    try {
        // On the report's thread, as the program runs it: the sheet's limit is what is asked here,
        // not how long a loaded machine's server takes over 65,536 rows.
        const odbc::UnboundedWaits asTheReportsThread;
        workbook();
        ADD_FAILURE() << "no failure";
    } catch (const com::Exception& failure) {
        const std::string text = failure.traceText().text();
        EXPECT_NE(text.find("The SVTS Student Summary has more rows than an Excel sheet holds"), std::string::npos)
            << text;
    }
}

ODBC_ON_BOTH_SERVERS(SVTSServer);

}  // namespace svtstest
