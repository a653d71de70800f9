// The documents and actions of the enrolment searches over MariaDB and PostgreSQL: the three
// workbooks as python3's xlrd reads them, a full sheet refused, the found enrolments handed to
// the reports (every one, those with an e-mail address or a mobile), the iterator as the report
// thread drives it, the links by rights and policies, and the traineeship search.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "RecordingOpener.h"
#include "Report/ExecutePage.h"
#include "Searches/SearchEnrolmentsApprenticeshipPage.h"
#include "Searches/SearchEnrolmentsIterator.h"
#include "Searches/SearchEnrolmentsPage.h"
#include "SpreadsheetTestSupport.h"
#include "StudentViewSupport.h"
#include "definition/schemaHandles.h"
#include "formula/FrameworkVariable.h"
#include "io/comMemoryStream.h"
#include "report/TxtReport.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvElectWindow.h"
#include "toolkit/qvPageManager.h"

using namespace peopletest;

namespace searchexportstest {

std::string text(const com::String& string) { return string.text(); }

using Item = framework::ModelOfChoiceItem;

std::string abbreviation(Item* item) { return text(item->abbreviation()); }

// The fixture for both servers: a test writes its enrolments, sets policies or rights where it
// needs them, and then shows a page over them. The identities kept here let the expectations name
// a row, whatever number the server gave it.
class SearchExportsServer : public StudentServerTest {
protected:
    void SetUp() override
    {
        StudentServerTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the rest would run on a half-made fixture.
        if (HasFatalFailure())
            return;
        // The policies are global to the process: loading null here and again in TearDown keeps
        // those set by one test from reaching the next.
        Policy::global().load(nullptr);
        ASSERT_TRUE(opener.ready());
    }
    void TearDown() override
    {
        // The pages are let go while the application and the database of the base fixture still
        // stand.
        search.clear();
        traineeships.clear();
        Policy::global().load(nullptr);
        // One test registers a report-to body with the application; it is taken out again here.
        application->reportToBodies().clear();
        StudentServerTest::TearDown();
    }

    static std::string id(int identity) { return std::to_string(identity); }

    // Three enrolments of one course at one place, of students whose names sort otherwise than their
    // identifiers, and one of another course:
    // S01 Young: training, commenced, with every optional value, a mobile with brackets;
    // S02 Adams: enrolled, only proposed to commence, no mobile;
    // S03 Brown: suspended with a resume date, a plain mobile, no e-mail address;
    // S04 Cole: of the other course.
    void writeEnrolments()
    {
        // The qualified name is needed because the member course hides the inherited function of
        // that name; the local trainer further down hides its function in the same way.
        course = StudentServerTest::course("BSB40120", "Certificate IV in Business");
        otherCourse = StudentServerTest::course("CHC33015", "Certificate III in Individual Support");
        reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
        const int location =
            insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
        const int acme = employer("Acme Builders");
        const int trainer = StudentServerTest::trainer(person("Teach", "Terry"));
        const int intake =
            insert(schema::table::Intake, {{"course", id(course)}, {"identifier", "'I1'"}, {"name", "'March'"}});
        fundingType = insert(schema::table::FundingType, {{"name", "'User Choice'"}, {"isApprenticeship", "0"}});
        // By identifier the order is S01 to S04, by surname it is S02, S03, S04, S01, so a wrong
        // sort shows in the expected rows.
        young = storedStudent("Young", "Pat", "S01", "Lee");
        adams = storedStudent("Adams", "Kim", "S02");
        brown = storedStudent("Brown", "Jo", "S03");
        cole = storedStudent("Cole", "Sam", "S04");
        // The bracketed mobile tests that the SMS address keeps digits alone while the contact
        // columns show the text as stored. S03 loses its e-mail address here; S02 keeps the one
        // storedStudent gives and has no mobile.
        other("update [Person] set [mobile] = '(04) 1234 5678', [homePhone] = '03 9999 0000', [title] = 'Ms', "
              "[postalAddress1] = '1 High St', [postalAddress2] = 'Unit 2', [postalSuburb] = 'Carlton', "
              "[postalState] = 2, [postalPostcode] = '3053' where [_identity] = " +
              id(personOf(young)) + ";update [Person] set [mobile] = '0400 111 222', [email] = NULL " +
              "where [_identity] = " + id(personOf(brown)));
        // more is taken by value, so the columns shared by the enrolments are added to a copy of
        // the caller's list. The result is the new enrolment's identity.
        auto enrol = [&](int student, int of, Item* status, std::vector<std::pair<std::string, std::string>> more) {
            more.insert(more.end(),
                        {{"student", id(student)},
                         {"course", id(of)},
                         {"reportTo", id(reportTo)},
                         {"defaultDeliveryLocation", id(location)},
                         {"status", item(status)}});
            return insert(schema::table::Enrolment, more);
        };
        first = enrol(young, course, CHOICE(EnrolmentStatus, training),
                      {{"enrolmentDate", "'2024-02-01'"},
                       {"commencementDate", "'2024-03-04'"},
                       {"proposedCompletionDate", "'2024-11-30'"},
                       {"employer", id(acme)},
                       {"trainer", id(trainer)},
                       {"intake", id(intake)}});
        second = enrol(adams, course, CHOICE(EnrolmentStatus, enrolled),
                       {{"enrolmentDate", "'2024-02-05'"}, {"proposedCommencementDate", "'2024-04-06'"}});
        third = enrol(brown, course, CHOICE(EnrolmentStatus, suspended),
                      {{"enrolmentDate", "'2024-02-07'"},
                       {"commencementDate", "'2024-02-20'"},
                       {"suspendedDate", "'2024-06-01'"},
                       {"proposedResumeDate", "'2024-07-01'"}});
        fourth = enrol(cole, otherCourse, CHOICE(EnrolmentStatus, enrolled), {{"enrolmentDate", "'2024-03-01'"}});
        // Funding and enrolment refer to each other, so it takes three steps: the enrolment is
        // inserted first, then the funding that names it, and then the enrolment is updated to
        // make that funding its default.
        const int funding = insert(schema::table::Funding, {{"enrolment", id(first)}, {"type", id(fundingType)}});
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(first));
        // The source of the Country of Birth and Employment Status cells, which are filled for S01
        // alone.
        insert(schema::table::StudentAvetmiss,
               {{"student", id(young)}, {"country", "'1101'"}, {"employmentStatus", "'01'"}});
    }

    // Replaces the page of an earlier call, so a test that changes policies or rights calls it
    // again to see them. pump runs the pending work before the test looks at the page.
    SearchEnrolmentsPage& showSearch()
    {
        search = SearchEnrolmentsPage::create();
        show(search);
        pump();
        return *search;
    }
    // Sets the criteria in the search record directly. A date is either empty, which clears it, or
    // a full ISO date cut at fixed places: "2024-12-31" gives 2024, 12 and 31.
    static void dates(SearchEnrolmentsBasePage& searching, Item* is, const char* from, const char* thru)
    {
        searching.searchRecord.enrolmentIs.setItem(is);
        auto set = [](fabrication::DateValue& value, const char* iso) {
            if (*iso == 0) {
                value.setNull();
                return;
            }
            value.storage().setYear(std::stoi(std::string(iso).substr(0, 4)));
            value.storage().setMonth(std::stoi(std::string(iso).substr(5, 2)));
            value.storage().setDay(std::stoi(std::string(iso).substr(8, 2)));
        };
        set(searching.searchRecord.datesFrom, from);
        set(searching.searchRecord.datesThru, thru);
        // The record was changed behind the entries, so they are told to show its new values.
        searching.enrolmentIsEntry.refresh();
        searching.datesFromEntry.refresh();
        searching.datesThruEntry.refresh();
    }
    // The grid's sort by its place among the four: 1 is by name.
    static void sortBy(SearchEnrolmentsBasePage& searching, int sort)
    {
        searching.grid().sortOption().selectByValue(sort);
    }
    // Python reads the file, so the workbook is checked by a reader other than the code that wrote
    // it. The script parts are joined in the order their output is expected: the sheet with its
    // rows, the column widths, then the text runs of rich cells.
    static std::string workbookRows(const file::Path& path)
    {
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths +
                                           spreadsheettest::xlrdFirstSheetRuns,
                                       path.native());
    }
    // A link of the menu: "on", "off" (greyed for now), "denied" (written as a label), or "-".
    static std::string linkState(qv::Menu* menu, const std::string& text)
    {
        // Holds the menu while it is searched, since callers pass one straight from makeGridMenu.
        com::Retained<qv::Menu> kept = menu;
        if (qv::Link* found = menu == nullptr ? nullptr : shelltest::findLink(menu, text))
            return found->isEnabled() ? "on" : "off";
        // With no link found, the text is sought among the written lines: as a whole line, before
        // a bar, or straight after one.
        for (const std::string& line : menu == nullptr ? std::vector<std::string>() : shelltest::textLines(menu))
            if (line == text || line.find(text + "|") == 0 || line.find("|" + text) != std::string::npos)
                return "denied";
        return "-";
    }
    // A path without a slash comes back whole: npos plus one wraps to 0.
    static std::string fileName(const file::Path& path) { return path.native().substr(path.native().rfind('/') + 1); }

    com::Retained<SearchEnrolmentsPage> search;
    com::Retained<SearchEnrolmentsApprenticeshipPage> traineeships;
    // Records the files handed to the desktop for the tests to read back.
    entriestest::RecordingOpener opener;
    int course = 0, otherCourse = 0, reportTo = 0, fundingType = 0;
    int young = 0, adams = 0, brown = 0, cole = 0;
    int first = 0, second = 0, third = 0, fourth = 0;
};

// The three workbooks of one search, each as the user asks for it: the rows in the grid's sort
// (by name here) or, for the contact details alone, in the query's first (by identifier).
TEST_P(SearchExportsServer, TheThreeWorkbooksReadBackAsTheSearchFoundThem)
{
    writeEnrolments();
    setPolicy(R"({"smsDomain": "sms.example.com"})");
    showSearch();
    search->courseEntry.setIdentity(course);
    dates(*search, CHOICE(EnrolmentIs, all), "", "");
    // Status cells are compared with the schema's own abbreviations, so that a change of wording
    // there does not break the rows.
    const std::string training = abbreviation(CHOICE(EnrolmentStatus, training));
    const std::string enrolled = abbreviation(CHOICE(EnrolmentStatus, enrolled));
    const std::string suspended = abbreviation(CHOICE(EnrolmentStatus, suspended));
    const std::string all = text(CHOICE(EnrolmentIs, all)->title());
    const std::string header = "sheet:Enrolments\nbold:s:Search Enrolments\n\n|bold:s:Course:|bold:s:BSB40120 "
                               "Certificate IV in Business\n|bold:s:" +
        all + ":\n|bold:s:Printed on:|s:Today\n\n";
    const std::string base =
        "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Enrolment Date|bold:s:"
        "Commencement Date|bold:s:Completion Date|bold:s:Course Code|bold:s:Course Name";
    struct Case {
        const char* name;
        std::function<void(file::Path&)> write;
        std::string rows;
    };
    // The rows carry fallbacks: S02 has no actual commencement and shows the proposed 2024-04-06,
    // S01 has no actual completion and shows the proposed 2024-11-30. A row ends at its last
    // filled cell, so S02 stops after the e-mail address where S01 goes on to the postcode. The
    // widths count the columns: 9 in the plain workbook, 17 with the 8 contact columns, 16 with
    // contact details alone.
    const std::vector<Case> cases = {
        {"plain", [&](file::Path& written) { search->exportToExcel(written, false); },
         header + base + "\n" + "s:S02|s:Adams|s:Kim|s:" + enrolled + "|date:2024-02-05|date:2024-04-06||s:BSB40120" +
             "|s:Certificate IV in Business\n" + "s:S03|s:Brown|s:Jo|s:" + suspended +
             "|date:2024-02-07|date:2024-02-20||s:BSB40120|s:Certificate IV in Business\n" +
             "s:S01|s:Young|s:Pat Lee|s:" + training +
             "|date:2024-02-01|date:2024-03-04|date:2024-11-30|s:BSB40120|s:Certificate IV in Business\n" +
             "s:3 Enrolments\nwidths:10,20,25,12,10,10,10,10,40\nruns:BSB40120*/ Certificate IV in Business\n"},
        {"with contact details", [&](file::Path& written) { search->exportToExcel(written, true); },
         header + base +
             "|bold:s:Email|bold:s:Mobile|bold:s:Home Phone|bold:s:Postal Line 1|bold:s:Postal Line 2|bold:s:Postal "
             "Suburb|bold:s:Postal State|bold:s:Postal Postcode\n" +
             "s:S02|s:Adams|s:Kim|s:" + enrolled +
             "|date:2024-02-05|date:2024-04-06||s:BSB40120|s:Certificate IV in Business|s:jo@example.com\n" +
             "s:S03|s:Brown|s:Jo|s:" + suspended +
             "|date:2024-02-07|date:2024-02-20||s:BSB40120|s:Certificate IV in Business||s:0400 111 222\n" +
             "s:S01|s:Young|s:Pat Lee|s:" + training +
             "|date:2024-02-01|date:2024-03-04|date:2024-11-30|s:BSB40120|s:Certificate IV in Business|s:jo@example.com"
             "|s:(04) 1234 5678|s:03 9999 0000|s:1 High St|s:Unit 2|s:Carlton|s:VIC|s:3053\n" +
             "s:3 Enrolments\nwidths:10,20,25,12,10,10,10,10,40,40,15,15,20,20,20,5,5\n"
             "runs:BSB40120*/ Certificate IV in Business\n"},
        {"contact details only", [&](file::Path& written) { search->exportContactDetails(written); },
         "sheet:Enrolments\nbold:s:Identifier|bold:s:Title|bold:s:Surname|bold:s:Given Names|bold:s:Course "
         "Code|bold:s:Course Name|bold:s:Email|bold:s:Mobile|bold:s:Home Phone|bold:s:Postal Line 1|bold:s:Postal "
         "Line 2|bold:s:Postal Suburb|bold:s:Postal State|bold:s:Postal Postcode|bold:s:Date of Birth|bold:s:Country "
         "of Birth\n"
         "s:S01|s:Ms|s:Young|s:Pat Lee|s:BSB40120|s:Certificate IV in Business|s:jo@example.com|s:(04) 1234 "
         "5678|s:03 9999 0000|s:1 High St|s:Unit 2|s:Carlton|s:VIC|s:3053|date:1990-04-03|s:" +
             text(framework::localize(com::String("Australia"))) +
             "\n"
             "s:S02||s:Adams|s:Kim|s:BSB40120|s:Certificate IV in Business|s:jo@example.com|||||||"
             "|date:1990-04-03\n"
             "s:S03||s:Brown|s:Jo|s:BSB40120|s:Certificate IV in Business||s:0400 111 222||||||"
             "|date:1990-04-03\n"
             "widths:10,5,20,25,10,40,40,15,15,20,20,20,5,5,10,20\n"},
    };
    // Sort 1 puts S02 first in the two search workbooks; exportContactDetails does not follow it
    // and starts with S01.
    sortBy(*search, 1);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        file::Path written;
        ASSERT_NO_THROW(each.write(written));
        EXPECT_EQ("Enrolments.xls", fileName(written));
        EXPECT_EQ(each.rows, workbookRows(written));
    }
}

// The optional columns by their ticks, the SMS address of a mobile's digits (none without a
// mobile), the criteria block's rows, and a search that finds nothing.
TEST_P(SearchExportsServer, TheTicksCriteriaAndAnEmptySearchShapeTheWorkbook)
{
    writeEnrolments();
    setPolicy(R"({"smsDomain": "sms.example.com", "employer": true})");
    // Gives the enrolments' report-to body state 2, whose title the Report To criterion is
    // expected to show.
    application->reportToBodies().add(reportTo, 2);
    showSearch();
    SearchEnrolmentsBasePage::BaseGridNotSorted& grid = search->grid();
    // The seven ticks add seven columns after the nine base ones, which makes the 16 widths
    // expected below.
    for (qv::TickValue* tick : {&grid.exportDeliveryLocation, &grid.showEmployer, &grid.exportFundingType,
                                &grid.exportTrainer, &grid.exportIntake, &grid.exportSms, &grid.exportEmploymentStatus})
        tick->setTicked(true);
    // S01 alone has a funding of this type, so one row is left. The end date without a start gives
    // the text "thru 31/12/2024", and the mobile "(04) 1234 5678" becomes the digits 0412345678 in
    // front of the SMS domain.
    search->fundingTypeEntry.setIdentity(fundingType);
    dates(*search, CHOICE(EnrolmentIs, commenced), "", "2024-12-31");
    file::Path written;
    ASSERT_NO_THROW(search->exportToExcel(written, false));
    const std::string read = workbookRows(written);
    const std::string commenced = text(CHOICE(EnrolmentIs, commenced)->title());
    EXPECT_TRUE(spreadsheettest::hasLines(
        read,
        {"|bold:s:Report To:|s:" + std::string(avetmiss::AvetmissState(2).title()),
         "|bold:s:Funding Type:|s:User Choice", "|bold:s:" + commenced + ":|bold:s:thru 31/12/2024",
         "|bold:s:Printed on:|s:Today",
         "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Enrolment "
         "Date|bold:s:Commencement Date|bold:s:Completion Date|bold:s:Course Code|bold:s:Course "
         "Name|bold:s:Delivery Location|bold:s:Employer|bold:s:Funding Type|bold:s:Trainer|bold:s:Intake|bold:s:"
         "SMS|bold:s:Employment Status",
         "s:S01|s:Young|s:Pat Lee|s:" + abbreviation(CHOICE(EnrolmentStatus, training)) +
             "|date:2024-02-01|date:2024-03-04|date:2024-11-30|s:BSB40120|s:Certificate IV in "
             "Business|bold:s:MEL Melbourne|s:Acme Builders|s:User Choice|s:Teach, Terry|bold:s:I1 "
             "March|s:0412345678@sms.example.com|s:" +
             text(framework::localize(com::String("Full-time employee"))),
         "s:1 Enrolments", "widths:10,20,25,12,10,10,10,10,40,20,20,20,20,20,20,40", "runs:thru */31/12/2024"}))
        << read;
    // The rich "from … thru …" cell with both dates; the SMS cells of a plain mobile and of none.
    search->fundingTypeEntry.setIdentity(0);
    // Both ends belong to the range: S01 enrolled on 1 February and S03 on 7 February are counted
    // among the 3, while S04 of 1 March is outside.
    dates(*search, CHOICE(EnrolmentIs, enrolled), "2024-02-01", "2024-02-07");
    ASSERT_NO_THROW(search->exportToExcel(written, false));
    const std::string enrolled = workbookRows(written);
    EXPECT_TRUE(spreadsheettest::hasLines(
        enrolled,
        {"|bold:s:" + text(CHOICE(EnrolmentIs, enrolled)->title()) + ":|bold:s:from 01/02/2024 thru 07/02/2024",
         "s:S02|s:Adams|s:Kim|s:" + abbreviation(CHOICE(EnrolmentStatus, enrolled)) +
             "|date:2024-02-05|date:2024-04-06||s:BSB40120|s:Certificate IV in Business|bold:s:MEL Melbourne",
         "s:S03|s:Brown|s:Jo|s:" + abbreviation(CHOICE(EnrolmentStatus, suspended)) +
             "|date:2024-02-07|date:2024-02-20||s:BSB40120|s:Certificate IV in Business|bold:s:MEL "
             "Melbourne|||||s:0400111222@sms.example.com",
         "s:3 Enrolments", "runs:from */01/02/2024/ thru */07/02/2024"}))
        << enrolled;
    // S02 has no mobile: its SMS cell has to stay empty rather than hold the domain with nothing
    // before it.
    EXPECT_EQ(std::string::npos, enrolled.find("|s:@sms.example.com")) << enrolled;
    // Nothing found: the header and the count of none.
    dates(*search, CHOICE(EnrolmentIs, didNotStart), "", "");
    // Finding nothing is no failure for the workbook, unlike printing, which refuses an empty
    // search.
    ASSERT_NO_THROW(search->exportToExcel(written, false));
    const std::string none = workbookRows(written);
    EXPECT_TRUE(spreadsheettest::hasLines(none,
                                          {"bold:s:Search Enrolments",
                                           "|bold:s:" + text(CHOICE(EnrolmentIs, didNotStart)->title()) + ":",
                                           "|bold:s:Printed on:|s:Today", "s:0 Enrolments"}))
        << none;
}

// In suspension view the suspended and resume dates have columns of their own; an enrolment not
// known to have begun has none of the three, even with a suspended date.
TEST_P(SearchExportsServer, TheSuspensionViewWritesTheSuspensionsDates)
{
    writeEnrolments();
    // Makes S02 suspended with both suspension dates but neither an actual nor a proposed
    // commencement. The four empty cells expected in its row are commencement, suspended, resume
    // and completion; S03, which has commenced, shows its dates.
    other("update [Enrolment] set [status] = " + item(CHOICE(EnrolmentStatus, suspended)) +
          ", [suspendedDate] = '2024-05-01', [proposedResumeDate] = '2024-05-20', [proposedCommencementDate] = NULL "
          "where [_identity] = " +
          id(second));
    showSearch();
    dates(*search, CHOICE(EnrolmentIs, suspended), "", "");
    file::Path written;
    ASSERT_NO_THROW(search->exportToExcel(written, false));
    const std::string read = workbookRows(written);
    EXPECT_TRUE(spreadsheettest::hasLines(
        read,
        {"bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Enrolment Date|bold:s:"
         "Commencement Date|bold:s:Suspended Date|bold:s:Resume Date|bold:s:Completion Date|bold:s:Course "
         "Code|bold:s:Course Name",
         "s:S02|s:Adams|s:Kim|s:" + abbreviation(CHOICE(EnrolmentStatus, suspended)) +
             "|date:2024-02-05|||||s:BSB40120|s:Certificate IV in Business",
         "s:S03|s:Brown|s:Jo|s:" + abbreviation(CHOICE(EnrolmentStatus, suspended)) +
             "|date:2024-02-07|date:2024-02-20|date:2024-06-01|date:2024-07-01||s:BSB40120|s:Certificate IV in "
             "Business",
         "s:2 Enrolments"}))
        << read;
}

// The link hands the workbook to the desktop once.
TEST_P(SearchExportsServer, TheLinkOpensTheWorkbookOnce)
{
    writeEnrolments();
    showSearch();
    click("Export to Excel");
    const std::string handed = opener.opened(true);
    // One line means one file handed over; a second opening would add a line.
    ASSERT_EQ(1, std::count(handed.begin(), handed.end(), '\n')) << handed;
    EXPECT_NE(std::string::npos, handed.find("/Enrolments.xls\n")) << handed;
    // The line is cut down to the path: it starts after a prefix of 2 characters, and the length
    // of size minus 3 also drops the newline at the end.
    const file::Path written = file::Path::fromNative(handed.substr(2, handed.size() - 3));
    // No course is chosen here, so the four enrolments are found.
    EXPECT_NE(std::string::npos, workbookRows(written).find("s:4 Enrolments")) << workbookRows(written);
}

// A sheet holds 65,536 rows: a search that finds more is refused, naming what holds too many, and
// no file is left to open.
TEST_P(SearchExportsServer, ASearchLongerThanASheetIsRefused)
{
    // The two servers write the series and the date arithmetic differently.
    const bool mariadb = isMariaDB();
    writeEnrolments();
    // The values are SQL expressions over seq rather than fixed texts. The identities start at
    // 101, to keep clear of the four written before, and 65,530 rows with the three of this course
    // make 65,533: few enough for a sheet by themselves, but not with the title, criteria and
    // column headings above them.
    std::string sql =
        insertSql(schema::table::Enrolment,
                  {{"_identity", "seq + 100"},
                   {"student", id(cole)},
                   {"course", id(course)},
                   {"reportTo", id(reportTo)},
                   {"status", item(CHOICE(EnrolmentStatus, enrolled))},
                   {"enrolmentDate", mariadb ? "'1900-01-01' + interval seq day" : "date '1900-01-01' + seq"}});
    // The rows from the server's own series of numbers.
    sql.replace(sql.find(" values ("), 9, " select ");
    // insertSql writes "values (...);" for a single row. Here that becomes "select ... from" the
    // series, so the server itself makes the 65,530 rows in one statement, with seq running from
    // 1.
    sql.replace(sql.rfind(");"), 2, mariadb ? " from seq_1_to_65530;" : " from generate_series(1, 65530) as seq;");
    other(sql);
    showSearch();
    search->courseEntry.setIdentity(course);
    file::Path written;
    try {
        search->exportToExcel(written, false);
        // Reached when the export does not throw, which would otherwise pass unnoticed.
        ADD_FAILURE() << "written";
    } catch (const e::Failure& failure) {
        const std::string lines = failure.traceText().text();
        EXPECT_NE(std::string::npos, lines.find("The search has more rows than an Excel sheet holds")) << lines;
    }
    // written must not name a file left half done, and nothing may have been handed to the opener.
    EXPECT_FALSE(written.fileExists());
    EXPECT_EQ("", opener.opened());
}

// "Print All" takes every found enrolment in the grid's order; the messages go to the students
// that can take one; an empty search prints nothing.
TEST_P(SearchExportsServer, TheReportsTakeTheFoundEnrolmentsInTheGridsOrder)
{
    writeEnrolments();
    showSearch();
    search->courseEntry.setIdentity(course);
    sortBy(*search, 1);
    std::vector<std::int32_t> found;
    search->collectIdentities(found);
    EXPECT_EQ((std::vector<std::int32_t>{second, third, first}), found);
    // found is used again without clearing, so a collector has to replace its contents. S03 drops
    // out here for want of an e-mail address, S02 in the next call for want of a mobile.
    search->collectIdentitiesWithEmail(found);
    EXPECT_EQ((std::vector<std::int32_t>{second, first}), found);
    search->collectIdentitiesWithMobile(found);
    EXPECT_EQ((std::vector<std::int32_t>{third, first}), found);
    // Print and PDF are expected to differ in asPdf; both hand over the found enrolments in the
    // sort by name.
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF" : "print");
        if (pdf)
            search->pdfAllChosen(77, nullptr);
        else
            search->printAllChosen(77, nullptr);
        auto* run = dynamic_cast<reports::ExecuteReportPage*>(fore());
        ASSERT_NE(nullptr, run);
        EXPECT_TRUE(run->detail()->hasBulk());
        EXPECT_EQ("Enrolment", text(run->detail()->bulkTable));
        EXPECT_EQ((std::vector<int>{second, third, first}), run->detail()->bulkIdentities);
        EXPECT_EQ(pdf, run->detail()->asPdf);
        // 77 is a made-up version identity: what counts is that it reaches the run unchanged.
        EXPECT_EQ(77, run->detail()->versionIdentity);
        // Back to the search, or the next round would start from the run's page.
        run->previousStep();
        pump();
    }
    search->smsAllChosen(78, nullptr);
    EXPECT_NE(nullptr, dynamic_cast<reports::ExecuteReportPage*>(fore()));
    fore()->previousStep();
    pump();
    // Nothing found: nothing to print, said as a failure rather than a run over no one.
    search->courseEntry.setIdentity(0);
    dates(*search, CHOICE(EnrolmentIs, didNotStart), "", "");
    try {
        search->printAllChosen(77, nullptr);
        ADD_FAILURE() << "printed no one";
    } catch (e::Failure& failure) {
        EXPECT_NE(std::string::npos, text(failure.traceText()).find("No Enrolments were found to print"))
            << text(failure.traceText());
    }
    // The refusal came before a run was opened, so the search is still in front.
    EXPECT_EQ(search.get(), fore());
}

// The grid's four sorts, each as the found enrolments come for the reports: by identifier, by
// name, by the first known commencement and by the first known completion (actual, else proposed).
TEST_P(SearchExportsServer, TheFourSortsOrderTheFoundEnrolments)
{
    writeEnrolments();
    // S01 already has a completion date; with these two the three differ, so the fourth sort gives
    // one definite order.
    other("update [Enrolment] set [proposedCompletionDate] = '2024-12-31' where [_identity] = " + id(second) +
          ";update [Enrolment] set [proposedCompletionDate] = '2024-08-01' where [_identity] = " + id(third));
    showSearch();
    search->courseEntry.setIdentity(course);
    const std::vector<std::int32_t> expected[] = {
        {first, second, third},  // S01, S02, S03
        {second, third, first},  // Adams, Brown, Young
        {third, first, second},  // 20 Feb, 4 Mar, 6 Apr proposed
        {third, first, second},  // 1 Aug, 30 Nov, 31 Dec, all proposed
    };
    // The sort's value is also the index of the expected order: 0 is by identifier, 1 by name, 2
    // by commencement and 3 by completion.
    for (int sort = 0; sort < 4; ++sort) {
        SCOPED_TRACE(sort);
        sortBy(*search, sort);
        std::vector<std::int32_t> found;
        search->collectIdentities(found);
        EXPECT_EQ(expected[sort], found);
    }
}

// The iterator as the report thread drives it: one identity of the report's enrolment question a
// run, the run's record named, a step an enrolment, false at the end; a report that asks for no
// enrolment is refused with its name before anything goes.
TEST_P(SearchExportsServer, TheIteratorAnswersEachEnrolmentInTurn)
{
    // Builds a report from its source text alone, with no report stored in the database, by
    // passing the text through a memory stream into the analysis. The name matters: it is what the
    // refusal quotes.
    auto analysed = [](const char* name, const std::string& source) {
        com::MemoryStream* stream = com::MemoryStream::create(0);
        std::int32_t written = 0;
        stream->write(source.data(), std::int32_t(source.size()), written);
        reports::ExecuteReport* detail = reports::ExecuteReport::create(0, 1);
        detail->name = com::String(name);
        detail->kind = reports::SmsKind;
        detail->setAnalysed(framework::TxtReport::create(stream->takeBlock(), detail->name));
        return detail;
    };
    com::Progress* progress = com::ProgressBlackHole::progress();
    reports::ExecuteReport* detail = analysed("Notice", "{Ask For Course}{Ask For Enrolment}Hello");
    // No enrolments are written in this test: the iterator passes the identities on without
    // looking them up, so made-up numbers will do.
    SearchEnrolmentsIterator* iterator = SearchEnrolmentsIterator::create({11, 12, 13});
    com::Progress* step = iterator->begin(detail, progress);
    ASSERT_NE(nullptr, step);
    std::vector<int> answered;
    com::Retained<reports::AnswerSet> answers;
    // next puts a new answer set into answers whenever it returns true, so nothing of the run
    // before is carried over.
    while (iterator->next(answers, step)) {
        ASSERT_TRUE(answers);
        framework::FrameworkVariable* single = nullptr;
        // The report asks for a course too, but the iterator answers the enrolment question alone.
        ASSERT_TRUE(answers->single(single));
        auto* answer = dynamic_cast<framework::FrameworkVariableIdentity*>(single);
        ASSERT_NE(nullptr, answer);
        answered.push_back(answer->identity());
        // next has already named the record in the detail by the time it returns, so the run sees
        // the context that belongs to its answer.
        EXPECT_EQ("Enrolment", text(detail->contextName));
        EXPECT_EQ(answer->identity(), detail->contextIdentity);
    }
    EXPECT_EQ((std::vector<int>{11, 12, 13}), answered);
    // Past the end the position stays at 3, so a further call gives false again.
    EXPECT_FALSE(iterator->next(answers, step));
    iterator->finish(step);
    try {
        // The failure has to come from begin, before a first next.
        SearchEnrolmentsIterator::create({11})->begin(analysed("Course notice", "{Ask For Course}Hello"), progress);
        ADD_FAILURE() << "ran without an enrolment question";
    } catch (e::Failure& failure) {
        EXPECT_NE(std::string::npos, text(failure.traceText()).find("Course notice asks for no Enrolment"))
            << text(failure.traceText());
    }
}

// The sending links by policy and rights; the grid's one-enrolment links by its selection.
TEST_P(SearchExportsServer, TheLinksFollowThePoliciesRightsAndSelection)
{
    writeEnrolments();
    struct Case {
        const char* name;
        const char* policy;
        framework::ModelOfChoiceItem* denied;
        bool add;
        std::string email, sms;
    };
    // A policy that is off takes the links away ("-"), while a missing right leaves them as labels
    // ("denied"). Sending needs the right to add sent events, and the e-mail and SMS links also
    // need the right to view refresher letters.
    const std::vector<Case> cases = {
        {"both on", R"({"email": true, "sms": true})", nullptr, false, "on", "on"},
        {"both off", R"({"email": false, "sms": false})", nullptr, false, "-", "-"},
        {"no sent events added", R"({"email": true, "sms": true})", CHOICE(EventType, sent), true, "denied", "denied"},
        {"no refresher letters viewed", R"({"email": true, "sms": true})", CHOICE(EventType, refresherLetter), false,
         "denied", "denied"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        setPolicy(each.policy);
        PermissionTables::Rows rows;
        // The row denies one right for 1, the number resolved below. The first of the four
        // permissions is the right to add and the last the right to view: the third case sets Deny
        // in the first place, the fourth in the last.
        if (each.denied != nullptr)
            rows.event.push_back({each.denied, 1, each.add ? Permission::Deny : Permission::Skip, Permission::Skip,
                                  Permission::Skip, each.add ? Permission::Skip : Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        showSearch();
        com::Retained<qv::Menu> menu = search->makeActionMenu();
        EXPECT_EQ(each.email, linkState(menu, "Send All an Email"));
        EXPECT_EQ(each.sms, linkState(menu, "Send All an SMS"));
        // Printing depends on neither the sending policies nor these two rights.
        EXPECT_EQ("on", linkState(menu, "Print All"));
    }
    // Clears the denial of the last case, which would otherwise still hold for the checks below.
    application->permissions().resolve({1}, PermissionTables::schemaItems(), {});
    // The row selected: its student, and the print of the enrolment; the student's link follows
    // the right to view students.
    showSearch();
    // The grid's links below are for one enrolment, so a row is selected before the menu is made.
    search->grid().select(first, 0);
    search->refresh();
    pump();
    EXPECT_EQ("on", linkState(search->grid().makeGridMenu(true), "View Student"));
    EXPECT_EQ("on", linkState(search->grid().makeGridMenu(true), "Print Enrolment"));
    EXPECT_EQ("on", linkState(search->grid().makeGridMenu(true), "PDF"));
    // Deny in the last place takes away viewing students, so "View Student" turns into a label
    // although the row is still selected.
    PermissionTables::Rows denied;
    denied.entry.push_back(
        {CHOICE(Entry, student), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    EXPECT_EQ("denied", linkState(search->grid().makeGridMenu(true), "View Student"));
    application->permissions().resolve({1}, PermissionTables::schemaItems(), {});
}

// The reports offered: every one of the type that asks for an enrolment for every found enrolment,
// the bulk-only ones left out for the one enrolment of the grid, whose links wait for one row.
TEST_P(SearchExportsServer, TheOneEnrolmentPrintLeavesOutTheBulkOnlyReports)
{
    writeEnrolments();
    std::string sql;
    // Adds one report with its version and its question to the statement, numbered so that they
    // can be told apart: report 2 has version 102 and question 202. current ties the report to its
    // version.
    auto report = [&](int number, const char* name, bool bulk) {
        sql += insertSql(schema::table::Report,
                         {{"_identity", id(number)},
                          {"name", quoted(name)},
                          {"current", id(100 + number)},
                          {"type", item(schema::item::ReportType_rtf)},
                          {"bulkOnly", bulk ? "1" : "0"}});
        sql += insertSql(schema::table::ReportVersion, {{"_identity", id(100 + number)}, {"report", id(number)}});
        sql += insertSql(schema::table::ReportAsk,
                         {{"_identity", id(200 + number)},
                          {"report", id(100 + number)},
                          {"name", "'Asked'"},
                          {"type", "'Enrolment'"},
                          {"typed", "''"}});
    };
    report(1, "Letter", false);
    report(2, "Bulk letter", true);
    report(3, "Course letter", false);
    // Question 203 belongs to the third report, which now asks for a course and so must be missing
    // from both lists.
    other(sql + "update [ReportAsk] set [type] = 'Course' where [_identity] = 203;");
    viewtest::grantRights(*application);
    showSearch();
    using Items = std::vector<std::pair<std::string, int>>;
    // The choices in the open list with their numbers, or none when no list is open.
    auto offered = [&]() {
        qv::ElectWindow* list = window()->pageManager()->electWindow();
        return list == nullptr ? Items{} : viewtest::electItems(list->elect());
    };
    qv::Link* all = findLink("Print All");
    ASSERT_NE(nullptr, all);
    all->click();
    pump();
    // The numbers are the versions' identities, not the reports', and the names come in
    // alphabetical order.
    EXPECT_EQ((Items{{"Bulk letter", 102}, {"Letter", 101}}), offered());
    search->grid().select(first, 0);
    search->grid().printEnrolment(all, false);
    pump();
    // Report 2 is marked bulkOnly, so it falls out for a single enrolment.
    EXPECT_EQ((Items{{"Letter", 101}}), offered());
    // The one-enrolment links act on the grid's row only while the grid has the focus.
    EXPECT_EQ("off", linkState(search->grid().makeGridMenu(false), "View Student"));
    EXPECT_EQ("off", linkState(search->grid().makeGridMenu(false), "Print Enrolment"));
}

// The traineeship search lists only enrolments whose default funding is an apprenticeship's; the
// centre narrows it, and its criterion, tick and columns follow the policies.
TEST_P(SearchExportsServer, TheTraineeshipSearchListsApprenticeshipsOnly)
{
    writeEnrolments();
    const int apprenticeship =
        insert(schema::table::FundingType, {{"name", "'Traineeship'"}, {"isApprenticeship", "1"}});
    const int north = insert(schema::table::ApprenticeshipCentre, {{"name", "'North AAC'"}});
    const int south = insert(schema::table::ApprenticeshipCentre, {{"name", "'South AAC'"}});
    // Gives an enrolment a funding and makes it the default. dates is a piece of SQL put after
    // "set", so it can fill the contract number in place of the dates, as for S03.
    auto fund = [&](int enrolment, int type, int centre, const char* dates) {
        const int funding =
            insert(schema::table::Funding,
                   {{"enrolment", id(enrolment)}, {"type", id(type)}, {"apprenticeshipCentre", id(centre)}});
        other("update [Funding] set " + std::string(dates) + " where [_identity] = " + id(funding));
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(enrolment));
    };
    // The first keeps its funding of another type; the fourth has none; a funding row of an
    // apprenticeship that is not the default counts for nothing.
    fund(second, apprenticeship, north,
         "[apprenticeshipCommencementDate] = '2024-04-10', [apprenticeshipCompletionDate] = '2025-04-09'");
    fund(third, apprenticeship, south, "[apprenticeshipContract] = 'C3'");
    insert(schema::table::Funding, {{"enrolment", id(first)}, {"type", id(apprenticeship)}});
    auto listed = [&](SearchEnrolmentsBasePage& searching) {
        std::vector<std::int32_t> found;
        // restrictQuery adds to the conditions already there, so they are cleared first. The
        // result is sorted because the comparison is by identity, whatever order the grid has.
        searching.rows().Where::clear();
        searching.restrictQuery();
        searching.collectIdentities(found);
        std::sort(found.begin(), found.end());
        return found;
    };
    // The same question put to the server in plain SQL, as an independent check on the page's own
    // query. The output is text: a line is taken when it starts with a digit, which passes over
    // headings and empty lines.
    auto bySql = [&](const std::string& where) {
        std::vector<std::int32_t> found;
        std::istringstream lines(
            other("select [e].[_identity] from [Enrolment] [e] join [Funding] [f] on [f].[_identity] = "
                  "[e].[defaultFunding] join [FundingType] [t] on [t].[_identity] = [f].[type] where "
                  "[t].[isApprenticeship] = 1" +
                  where + " order by [e].[_identity]"));
        std::string line;
        while (std::getline(lines, line))
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
                found.push_back(std::stoi(line));
        return found;
    };
    struct Case {
        const char* name;
        const char* policy;
        int centre;
        std::string where;
        bool offered;
    };
    // The first and third cases find S02 and S03, the second S03 alone. With the policy off the
    // centre's criterion and tick disappear, but the search still keeps to apprenticeships.
    const std::vector<Case> cases = {
        {"every apprenticeship", R"({"apprenticeshipCentre": true})", 0, "", true},
        {"one centre's", R"({"apprenticeshipCentre": true})", south, " and [f].[apprenticeshipCentre] = " + id(south),
         true},
        {"no centres offered", R"({"apprenticeshipCentre": false})", 0, "", false},
    };
    const std::string centre = text(framework::localize(com::String("{ApprenticeshipCentre}")));
    const std::string centreLabel = text(framework::localize(com::String("{Search.apprenticeshipCentre}")));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        setPolicy(each.policy);
        traineeships = SearchEnrolmentsApprenticeshipPage::create();
        show(traineeships);
        traineeships->apprenticeshipCentreEntry.setIdentity(each.centre);
        const std::vector<std::int32_t> expected = bySql(each.where);
        // Two empty lists would be equal, so the check below would prove nothing without this.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(expected, listed(*traineeships));
        traineeships->refresh();
        pump();
        const std::vector<std::string> lines = document();
        EXPECT_EQ(each.offered, holdsText(lines, centreLabel + ":")) << joined(lines);
        EXPECT_TRUE(holdsText(lines, text(framework::localize(com::String("{FundingType.isApprenticeship}")))))
            << joined(lines);
        // Counted even on a single page.
        if (expected.size() > 1) {
            // With two enrolments found the text ends in "2 records."; the case with one enrolment
            // is left out of this check.
            EXPECT_TRUE(holdsText(
                lines, "Page 1 of 1: First Previous 1 Next Last, " + std::to_string(expected.size()) + " records."))
                << joined(lines);
        }
        com::Retained<qv::Menu> menu = traineeships->grid().makeGridMenu(true);
        EXPECT_EQ(each.offered, holdsText(shelltest::textLines(menu), "Export " + centre))
            << joined(shelltest::textLines(menu));
    }
    // The export: the apprenticeship dates after the base's, empty without them, the centre last.
    setPolicy(R"({"apprenticeshipCentre": true, "apprenticeshipDates": true})");
    // A new page, made after the policies were set, so that it takes the apprenticeship dates in.
    traineeships = SearchEnrolmentsApprenticeshipPage::create();
    show(traineeships);
    traineeships->grid().exportFundingType.setTicked(true);
    // grid() gives the base type; the tick for the centre belongs to this page's own grid, hence
    // the cast.
    static_cast<SearchEnrolmentsApprenticeshipPage::Grid&>(traineeships->grid())
        .exportApprenticeshipCentre.setTicked(true);
    // North leaves S02 alone. Its row has 13 columns: the nine base ones, two contract dates
    // between Completion Date and Course Code, the funding type and the centre.
    traineeships->apprenticeshipCentreEntry.setIdentity(north);
    file::Path written;
    ASSERT_NO_THROW(traineeships->exportToExcel(written, false));
    EXPECT_EQ("Traineeship Apprenticeship Enrolments.xls", fileName(written));
    const std::string read = workbookRows(written);
    EXPECT_TRUE(spreadsheettest::hasLines(
        read,
        {"bold:s:Search Traineeship/Apprenticeship Enrolments", "|bold:s:" + centre + ":|s:North AAC",
         "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Enrolment "
         "Date|bold:s:Commencement Date|bold:s:Completion Date|bold:s:AAC Commencement|bold:s:AAC "
         "Completion|bold:s:Course Code|bold:s:Course Name|bold:s:Funding Type|bold:s:" +
             text(schema::table::ApprenticeshipCentre->title()),
         "s:S02|s:Adams|s:Kim|s:" + abbreviation(CHOICE(EnrolmentStatus, enrolled)) +
             "|date:2024-02-05|date:2024-04-06||date:2024-04-10|date:2025-04-09|s:BSB40120|s:Certificate IV in "
             "Business|s:Traineeship|s:North AAC",
         "s:1 Enrolments", "widths:10,20,25,12,10,10,10,10,10,10,40,20,20"}))
        << read;
    // South leaves S03, whose funding has a contract number but no dates. Three cells stay empty
    // in its row: the completion date and the two contract dates.
    traineeships->apprenticeshipCentreEntry.setIdentity(south);
    ASSERT_NO_THROW(traineeships->exportToExcel(written, false));
    const std::string south_ = workbookRows(written);
    EXPECT_TRUE(spreadsheettest::hasLines(
        south_,
        {"s:S03|s:Brown|s:Jo|s:" + abbreviation(CHOICE(EnrolmentStatus, suspended)) +
         "|date:2024-02-07|date:2024-02-20||||s:BSB40120|s:Certificate IV in Business|s:Traineeship|s:South "
         "AAC"}))
        << south_;
}

// Makes the tests run once for MariaDB and once for PostgreSQL; without it the parameterized tests
// would have no instances.
ODBC_ON_BOTH_SERVERS(SearchExportsServer);

}  // namespace searchexportstest
