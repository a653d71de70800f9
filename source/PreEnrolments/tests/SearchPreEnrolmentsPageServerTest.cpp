// The pre-enrolment search headless over MariaDB and PostgreSQL: the pre-enrolments each criterion
// lists (a range of start dates with any status, a funding type without a body, the current
// employer, typed course text), Enter in the student entry, and the workbook as python3's xlrd
// reads it, its criteria and rows those on the screen even when "Search" was not clicked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Application.h"
#include "LookupsTestSupport.h"
#include "People/ViewStudentPage.h"
#include "PreEnrolments/SearchPreEnrolmentsPage.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/AvetmissState.h"

using namespace lookupstest;

namespace searchpreenrolmentstest {

using Item = framework::ModelOfChoiceItem;
using Identities = std::vector<int>;

// Checks a search page by three routes over the same small set of rows: the query run directly,
// the rows held for the grid, and an exported workbook read back as text. The fixture inserts the
// rows and keeps their identities in its fields, so a test can state an expected result as a list
// of identities. A test opens the page with showSearch before anything else, because the helpers
// that set criteria or read results all work through the page it stores. Criteria stay on that
// page until changed, so later checks in a test build on earlier ones.
std::string titleOf(Item* item) { return framework::localize(item->title()).text(); }

// Expected lists depend on the student identifiers: S01 has the cancelled and the later
// pre-enrolment, S02 the started one, S03 the finished one. A row added in SetUp can change the
// results of several tests, including the row counts in the workbooks.
class SearchPreEnrolmentsServer : public LookupsServer {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from that function, so the check after
        // it is needed to stop inserts being tried on a database that was not made ready.
        LookupsServer::SetUp();
        if (HasFatalFailure())
            return;
        reportTo = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'NSW'"}});
        certificate3 = insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Certificate III'"}});
        certificate4 = insert(schema::table::Course, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV'"}});
        acme = placedEmployer("Acme Builders");
        const int elsewhere = placedEmployer("Other Works");
        trainer = insert(schema::table::Trainer, {{"person", id(person("Teach", "Terry"))}});
        young = student(person("Young", "Pat"), "S01");
        adams = student(person("Adams", "Kim"), "S02");
        brown = student(person("Brown", "Jo"), "S03");
        // Brown works for Acme now, while the finished pre-enrolment below names Other Works. That
        // difference lets a test tell the employer of the pre-enrolment from the student's current
        // employer.
        other("update [Student] set [currentEmployer] = " + id(acme) + " where [_identity] = " + id(brown));
        userChoice = insert(schema::table::FundingType, {{"name", "'User Choice'"}, {"isApprenticeship", "0"}});
        feeForService = insert(schema::table::FundingType, {{"name", "'Fee for Service'"}, {"isApprenticeship", "0"}});
        started = preEnrolment(adams, certificate3, CHOICE(PreEnrolmentStatus, started), "2025-03-05", "",
                               {{"employer", id(acme)}, {"trainer", id(trainer)}});
        // Two funding rows on one pre-enrolment make the search return it twice, which is why the
        // started identity appears in pairs in the expected lists.
        insert(schema::table::PreFunding, {{"enrolment", id(started)}, {"type", id(userChoice)}});
        insert(schema::table::PreFunding, {{"enrolment", id(started)}, {"type", id(feeForService)}});
        cancelled =
            preEnrolment(young, certificate3, CHOICE(PreEnrolmentStatus, cancelled), "2025-02-10", "2025-02-20");
        finished = preEnrolment(brown, certificate4, CHOICE(PreEnrolmentStatus, finished), "2025-03-15", "2025-04-01",
                                {{"employer", id(elsewhere)}});
        later = preEnrolment(young, certificate4, CHOICE(PreEnrolmentStatus, started), "2025-04-02", "");
    }
    // The page is released before the base class tears down what it was using. The bodies are
    // emptied because the application holds them, not the page, and a body left there would be
    // preselected when a page is next opened.
    void TearDown() override
    {
        page.clear();
        application->reportToBodies().clear();
        LookupsServer::TearDown();
    }
    // The values in common are appended to those the caller passes, so optional columns such as
    // employer and trainer go in only when given. An empty finish leaves finishDate out of the
    // insert altogether, and the workbook then shows an empty cell for it.
    int preEnrolment(int of, int course, Item* status, const char* start, const char* finish,
                     std::vector<std::pair<std::string, std::string>> more = {})
    {
        more.insert(more.end(),
                    {{"student", id(of)},
                     {"course", id(course)},
                     {"reportTo", id(reportTo)},
                     {"startDate", "'" + std::string(start) + "'"},
                     {"vetInSchools", "0"},
                     {"status", std::to_string(status->identity())}});
        if (*finish != 0)
            more.emplace_back("finishDate", "'" + std::string(finish) + "'");
        return insert(schema::table::PreEnrolment, more);
    }
    SearchPreEnrolmentsPage& showSearch()
    {
        page = SearchPreEnrolmentsPage::create();
        return showPage(page.get());
    }
    // Reads fixed positions of a year-month-day text, so month and day need two digits:
    // "2025-03-05" gives 2025, 3 and 5. An empty text makes the value null, which the search takes
    // as no bound on that side.
    static void day(fabrication::DateValue& value, const char* iso)
    {
        if (*iso == 0) {
            value.setNull();
            return;
        }
        const std::string text(iso);
        value.storage().setYear(std::stoi(text.substr(0, 4)));
        value.storage().setMonth(std::stoi(text.substr(5, 2)));
        value.storage().setDay(std::stoi(text.substr(8, 2)));
    }
    // Sets status and both dates together, so a call also removes whatever an earlier call left: a
    // null status or an empty date clears that criterion. The values go straight into the search
    // record, and the refreshes bring the entries on the screen into line with it.
    void criteria(Item* status, const char* from, const char* thru)
    {
        if (status == nullptr)
            page->searchRecord.preEnrolmentStatus.setNull();
        else
            page->searchRecord.preEnrolmentStatus.setItem(status);
        day(page->searchRecord.datesFrom, from);
        day(page->searchRecord.datesThru, thru);
        page->statusEntry.refresh();
        page->datesFromEntry.refresh();
        page->datesThruEntry.refresh();
    }
    // The report-to criterion: the body of state 1, or none.
    void body(int chosen)
    {
        if (chosen == 0) {
            page->searchRecord.reportTo.setNull();
        } else {
            // The identity alone does not carry the state, so it is set beside it. It must match
            // the state 1 given to the body in SetUp, and its title is what the workbook prints
            // after "Report To:".
            page->searchRecord.reportTo.storeIdentity(chosen);
            page->searchRecord.reportTo.state.set(avetmiss::AvetmissState(1));
        }
        page->reportToEntry.refresh();
    }
    // Runs the page's own query without clicking "Search" or touching the grid. The conditions
    // have to be rebuilt before the select, or the rows would answer the previous criteria. Order
    // and repeats are kept, so a comparison checks the sorting and the doubled funding rows as
    // well as which rows were found.
    Identities found()
    {
        page->restrictQuery();
        com::AutoreleaseScope scope;
        Identities rows;
        page->rows.selectSorted(&page->rows.byIdentifier);
        while (page->rows.fetch())
            rows.push_back(page->rows.identity());
        page->rows.close();
        return rows;
    }
    // The page chooses where to write and hands the path back, so only the name after the last
    // slash is checked. The python scripts then print the first sheet as lines: cells parted by
    // "|", "s:" before text, "date:" before a date and "bold:" before a bold cell, followed by the
    // column widths.
    std::string workbook()
    {
        file::Path written;
        page->writeWorkbook(written);
        EXPECT_EQ("Pre-Enrolments.xls", written.native().substr(written.native().rfind('/') + 1));
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths +
                                           spreadsheettest::xlrdFirstSheetRuns,
                                       written.native());
    }

    com::Retained<SearchPreEnrolmentsPage> page;
    int reportTo = 0, certificate3 = 0, certificate4 = 0, acme = 0, trainer = 0, young = 0, adams = 0, brown = 0;
    int userChoice = 0, feeForService = 0, started = 0, cancelled = 0, finished = 0, later = 0;
};

// Each criterion's rows, by student identifier: a pre-enrolment with two funding rows twice.
TEST_P(SearchPreEnrolmentsServer, TheCriteriaListTheirPreEnrolments)
{
    // The body has to be known to the application before the page is created, since the page picks
    // up the only body as it opens. The started status is preselected too, which leaves out the
    // cancelled and finished rows.
    application->reportToBodies().add(reportTo, 1);
    showSearch();
    EXPECT_EQ(reportTo, page->searchRecord.reportTo.identity());
    EXPECT_EQ((Identities{later, started, started}), found());
    // The grid shows what the query finds.
    EXPECT_EQ((Identities{later, started, started}), listed(page->rows));
    application->reportToBodies().clear();
    body(0);
    struct Case {
        const char* name;
        Item* status;
        const char* from;
        const char* thru;
        Identities rows;
    };
    // With the started status, dates widen the result: the finished pre-enrolment began on 15
    // March, so it counts as started in that month although its status has moved on. Without dates
    // that status lists only what is still started. The thru date is inclusive, as the row of 5
    // March shows. The last case must stay last, because it leaves no status and no dates for the
    // checks after the loop.
    const std::vector<Case> cases = {
        {"cancelled", CHOICE(PreEnrolmentStatus, cancelled), "", "", {cancelled}},
        {"cancelled from", CHOICE(PreEnrolmentStatus, cancelled), "2025-02-01", "", {cancelled}},
        {"cancelled from later", CHOICE(PreEnrolmentStatus, cancelled), "2025-03-01", "", {}},
        {"started in March, finished since",
         CHOICE(PreEnrolmentStatus, started),
         "2025-03-01",
         "2025-03-31",
         {started, started, finished}},
        {"no status thru", nullptr, "", "2025-03-05", {cancelled, started, started}},
        {"no status", nullptr, "", "", {cancelled, later, started, started, finished}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        criteria(each.status, each.from, each.thru);
        EXPECT_EQ(each.rows, found());
    }
    // The employer as the pre-enrolment has it, or as the student has it now.
    page->employerEntry.setIdentity(acme);
    // Acme is the employer on the started pre-enrolment, so that one is found. With the current
    // employer asked for instead, Brown's finished one is found, though it was made with Other
    // Works.
    EXPECT_EQ((Identities{started, started}), found());
    page->searchRecord.employerCurrent.storage().set(1);
    EXPECT_EQ((Identities{finished}), found());
    page->searchRecord.employerCurrent.storage().set(0);
    page->employerEntry.setIdentity(0);
    // A funding type restricts without a body chosen.
    page->fundingTypeEntry.setIdentity(feeForService);
    // Only one of the two funding rows is Fee for Service, yet both come back: the criterion
    // selects the pre-enrolment that has such funding, not the single funding row.
    EXPECT_EQ((Identities{started, started}), found());
    page->fundingTypeEntry.setIdentity(0);
    // Typed course text restricts by the text.
    page->courseEntry.editText().setString(com::String("Certificate IV"));
    EXPECT_EQ((Identities{later, finished}), found());
}

// Enter in the student entry opens the chosen student's view; with text alone it searches by it.
TEST_P(SearchPreEnrolmentsServer, EnterInTheStudentEntry)
{
    showSearch();
    // Clearing the preselected status matters here, as Young's cancelled pre-enrolment would
    // otherwise be missing from the list.
    criteria(nullptr, "", "");
    page->studentEntry.editText().setString(com::String("Young"));
    page->advanceFrom(&page->studentEntry);
    pump();
    EXPECT_EQ(page.get(), fore());
    EXPECT_EQ((Identities{cancelled, later}), listed(page->rows));
    // Choosing a suggestion gives the entry an identity as well as text, and that is what turns
    // the same Enter from a search into opening the student.
    page->studentEntry.suggestionChosen(adams);
    page->advanceFrom(&page->studentEntry);
    pump();
    EXPECT_NE(nullptr, dynamic_cast<ViewStudentPage*>(fore()));
}

// The workbook: the title, the criteria lines, "Printed on:" today, the headings with their widths,
// the rows and their count; the ticked columns in the workbook only.
TEST_P(SearchPreEnrolmentsServer, TheWorkbookReadsBackAsTheSearchFoundIt)
{
    showSearch();
    const std::string status = titleOf(CHOICE(PreEnrolmentStatus, started));
    const std::string abbreviation = CHOICE(PreEnrolmentStatus, started)->abbreviation().text();
    const std::string headings = "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Start "
                                 "Date|bold:s:Finish Date|bold:s:Course Code|bold:s:Course Name";
    const std::string adamsRow =
        "s:S02|s:Adams|s:Kim|s:" + abbreviation + "|date:2025-03-05||s:BSB30120|s:Certificate III";
    // The whole sheet is compared, so blank rows and empty cells count. The count line is of rows,
    // not of distinct pre-enrolments: one for Young and two for Adams make 3. "Today" is read back
    // as text, so the expectation holds on whatever day the test runs.
    EXPECT_EQ("sheet:Pre-Enrolments\nbold:s:Search Pre-Enrolments\n\n|bold:s:" + status +
                  ":\n|bold:s:Printed on:|s:Today\n\n" + headings + "\n" + "s:S01|s:Young|s:Pat|s:" + abbreviation +
                  "|date:2025-04-02||s:BSB40120|s:Certificate IV\n" + adamsRow + "\n" + adamsRow +
                  "\ns:3 Pre-Enrolments\nwidths:10,20,25,12,10,10,10,40\n",
              workbook());
    // Every criterion, the trainer ticked: a column of the workbook, not of the grid.
    page->grid.exportTrainer.setTicked(true);
    page->courseEntry.setIdentity(certificate3);
    body(reportTo);
    page->employerEntry.setIdentity(acme);
    page->trainerEntry.setIdentity(trainer);
    criteria(CHOICE(PreEnrolmentStatus, started), "2025-03-01", "2025-03-31");
    page->refresh();
    pump();
    // The grid has no trainer column, ticked or not.
    EXPECT_EQ(nullptr, page->grid.findColumn(page->rows.trainer));
    const std::string read = workbook();
    // Certificate III leaves the started and cancelled pre-enrolments, and the March dates drop
    // the one begun on 10 February, so two rows remain for the two fundings. The ticked trainer
    // adds a ninth column, with its heading and a width of 20. The "runs:" line covers the mixed
    // formatting within the one cell that holds the dates.
    EXPECT_TRUE(
        spreadsheettest::hasLines(read,
                                  {"|bold:s:Course:|bold:s:BSB30120 Certificate III",
                                   "|bold:s:Report To:|s:" + std::string(avetmiss::AvetmissState(1).title()),
                                   "|bold:s:" + status + ":|bold:s:from 01/03/2025 thru 31/03/2025",
                                   "|bold:s:Enrolment Employer:|s:Acme Builders", "|bold:s:Trainer:|s:Teach, Terry",
                                   "|bold:s:Printed on:|s:Today", headings + "|bold:s:Trainer",
                                   adamsRow + "|s:Teach, Terry", adamsRow + "|s:Teach, Terry", "s:2 Pre-Enrolments",
                                   "widths:10,20,25,12,10,10,10,40,20", "runs:from */01/03/2025/ thru */31/03/2025"}))
        << read;
}

// The export rebuilds the conditions from the criteria on the screen: a status changed without
// "Search" exports the rows it names, under its own line.
TEST_P(SearchPreEnrolmentsServer, TheWorkbookFollowsTheCriteriaNotTheLastSearch)
{
    showSearch();
    criteria(CHOICE(PreEnrolmentStatus, cancelled), "", "");
    const std::string read = workbook();
    EXPECT_TRUE(spreadsheettest::hasLines(
        read,
        {"|bold:s:" + titleOf(CHOICE(PreEnrolmentStatus, cancelled)) + ":",
         "s:S01|s:Young|s:Pat|s:" + std::string(CHOICE(PreEnrolmentStatus, cancelled)->abbreviation().text()) +
             "|date:2025-02-10|date:2025-02-20|s:BSB30120|s:Certificate III",
         "s:1 Pre-Enrolments"}))
        << read;
}

// A sheet holds 65,536 rows: an export that finds more is refused, naming what holds too many, and
// nothing is left to open.
TEST_P(SearchPreEnrolmentsServer, AnExportLongerThanASheetIsRefused)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const bool mariadb = isMariaDB();
    // The values go into the statement as written, so "seq + 100" is evaluated for each generated
    // row and the low identities stay free for the rows of SetUp. With the preselected status the
    // search finds 65,530 + 3 = 65,533 rows. Those alone would fit, but the six lines above them
    // and the count below make 65,540, over the limit of 65,536.
    std::string sql =
        insertSql(schema::table::PreEnrolment,
                  {{"_identity", "seq + 100"},
                   {"student", id(young)},
                   {"course", id(certificate3)},
                   {"reportTo", id(reportTo)},
                   {"vetInSchools", "0"},
                   {"status", std::to_string(CHOICE(PreEnrolmentStatus, started)->identity())},
                   {"startDate", mariadb ? "'1800-01-01' + interval seq day" : "date '1800-01-01' + seq"}});
    // The rows from the server's own series of numbers.
    sql.replace(sql.find(" values ("), 9, " select ");
    sql.replace(sql.rfind(");"), 2, mariadb ? " from seq_1_to_65530;" : " from generate_series(1, 65530) as seq;");
    other(sql);
    showSearch();
    file::Path written;
    try {
        page->writeWorkbook(written);
        ADD_FAILURE() << "written";
    } catch (const e::Failure& failure) {
        const std::string lines = failure.traceText().text();
        EXPECT_NE(std::string::npos, lines.find("The search has more rows than an Excel sheet holds")) << lines;
    }
    EXPECT_FALSE(written.fileExists());
    // The button's handler meets the same failure but has to deal with it itself: an exception
    // leaving it would fail the test, and a file passed on would show in the opener.
    page->exportToExcelClicked();
    pump();
    EXPECT_EQ("", opener.opened());
}

// Tests written with TEST_P run only once their fixture is instantiated, so a new fixture needs a
// line like this of its own.
ODBC_ON_BOTH_SERVERS(SearchPreEnrolmentsServer);

}  // namespace searchpreenrolmentstest
