// The enrolments due to be invoiced on MariaDB and PostgreSQL, today pinned to 31 March 2025: the
// since date (against python3's date arithmetic), which module enrolments count, an invoice of
// them from a row, the narrowing criteria, the query as SQL Server and Firebird read it, and both
// workbooks as python3's xlrd reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialectText.h"
#include "Fees/DueToInvoicePage.h"
#include "Fees/EditEventInvoice.h"
#include "FeesServerSupport.h"
#include "PageTextSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "odbc/odbcAnswers.h"
#include "records/SqlSelect.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

using namespace vieweventtest;
using namespace feestest;

namespace duetoinvoicetest {

using Lines = std::vector<std::string>;

class DueToInvoiceServer : public FeesPagesServerTest {
protected:
    void SetUp() override
    {
        FeesPagesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(dayOf(2025, 3, 31).value() + 10 * com::Clock::Hour);
        competent = insert(schema::table::Mark, {{"name", "'Competent'"}});
        other("update [Enrolment] set [status] = " + item(CHOICE(EnrolmentStatus, enrolled)));
        // Enrolment 1: ended six months ago to the day and in January count; the day before, no
        // end date, in training or on an invoice do not; a training event does not invoice.
        due1 = assessed("A1", "'2024-09-30'");
        assessed("A2", "'2024-09-29'");
        assessed("A3", "null");
        const int training = assessed("A4", "'2025-03-01'");
        other("update [ModuleEnrolment] set [status] = " + item(CHOICE(ModuleEnrolmentStatus, training)) +
              " where [_identity] = " + std::to_string(training));
        const int invoiced = assessed("A5", "'2025-03-30'");
        // The invoice row takes its identity from the table's sequence, as a saved one will.
        const int invoice = addEvent(CHOICE(EventType, invoice), {{"date", "'2025-03-30'"}});
        insert(schema::table::Invoice, {{"event", std::to_string(invoice)}, {"total", "100"}});
        moduleEvent(invoice, invoiced);
        due2 = assessed("A6", "'2025-01-10'");
        moduleEvent(addEvent(CHOICE(EventType, training)), due2);
        // Enrolment 2 (Victoria): one; enrolment 3: none.
        victorian = assessed("V1", "'2025-02-01'", 2);
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        FeesPagesServerTest::TearDown();
    }
    // An assessed module enrolment of the enrolment ended on the date (a literal); its identity.
    int assessed(const std::string& code, const std::string& end, int enrolment = 1)
    {
        const int identity = moduleEnrolment(code, 10, enrolment);
        other("update [ModuleEnrolment] set [status] = " + item(CHOICE(ModuleEnrolmentStatus, assessed)) +
              ", [actualEndDate] = " + end + ", [mark] = " + std::to_string(competent) +
              " where [_identity] = " + std::to_string(identity));
        return identity;
    }
    void moduleEvent(int event, int moduleEnrolment)
    {
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(event)},
                {"moduleEnrolment", std::to_string(moduleEnrolment)},
                {"type", item(CHOICE(ModuleEventType, assessed))}});
    }
    DueToInvoicePage& showPage()
    {
        shown = DueToInvoicePage::create();
        show(shown);
        return *shown;
    }
    // The grid's rows without the pager.
    Lines listed() const
    {
        Lines rows;
        for (const std::string& row : viewtest::gridRows(shown->grid.grid()))
            if (!row.empty() && row[0] == '*')
                rows.push_back(row.substr(1));
        return rows;
    }
    std::string documentText() const
    {
        std::string text;
        for (const std::string& line : document())
            text += line + "\n";
        return text;
    }
    static std::string writtenPath(const std::string& line) { return line.substr(2, line.find('\n') - 2); }
    // Enrolments of every way a module enrolment is or is not due, two to a student; every fifth
    // reports to Victoria.
    void addVariety(int enrolments)
    {
        std::string sql;
        for (int module = 901; module <= 904; ++module)
            sql += insertSql(schema::table::Module,
                             {{"_identity", id(module)},
                              {"identifier", "'M" + id(module) + "'"},
                              {"name", "'Unit " + id(module) + "'"}});
        int moduleEnrolment = 1000, event = 5000;
        for (int at = 0; at < enrolments; ++at) {
            const std::string enrolment = id(101 + at), student = id(101 + at / 2);
            if (at % 2 == 0) {
                sql += insertSql(schema::table::Person, {{"_identity", student}, {"surname", "'Student'"}});
                sql += insertSql(schema::table::Student,
                                 {{"_identity", student}, {"person", student}, {"identifier", "'T0" + student + "'"}});
            }
            // Two enrolments of a student now and then on the same day: the identity breaks the tie.
            sql += insertSql(schema::table::Enrolment,
                             {{"_identity", enrolment},
                              {"student", student},
                              {"course", "1"},
                              {"reportTo", at % 5 == 3 ? "2" : "1"},
                              {"uuid", "'e" + enrolment + "'"},
                              {"status", item(CHOICE(EnrolmentStatus, enrolled))},
                              {"enrolmentDate", "'2024-01-0" + id(1 + at * 7 % 3) + "'"}});
            for (int module = 0; module <= at % 4; ++module) {
                const int kind = at + module;
                const std::string row = id(++moduleEnrolment);
                sql += insertSql(schema::table::ModuleEnrolment,
                                 {{"_identity", row},
                                  {"enrolment", enrolment},
                                  {"module", id(901 + module)},
                                  {"folder", "1"},
                                  {"uuid", "'m" + row + "'"},
                                  {"status",
                                   item(kind % 3 == 0 ? CHOICE(ModuleEnrolmentStatus, training)
                                                      : CHOICE(ModuleEnrolmentStatus, assessed))},
                                  {"actualEndDate", kind % 5 == 0 ? "'2024-09-29'" : "'2025-01-15'"}});
                // On an invoice, on another event, or on none; now and then the event is the
                // enrolment before's, which still invoices the module enrolment it names.
                if (kind % 4 == 1 || kind % 4 == 2) {
                    sql += insertSql(
                        schema::table::Event,
                        {{"_identity", id(++event)},
                         {"enrolment", at % 3 == 1 ? id(100 + at) : enrolment},
                         {"date", "'2025-01-20'"},
                         {"type", item(kind % 4 == 1 ? CHOICE(EventType, invoice) : CHOICE(EventType, training))}});
                    sql += insertSql(schema::table::ModuleEvent,
                                     {{"event", id(event)},
                                      {"moduleEnrolment", row},
                                      {"type", item(CHOICE(ModuleEventType, assessed))}});
                }
            }
        }
        other(sql);
        // Planned before the servers' statistics knew these rows, the count over a few thousand
        // took a minute on MariaDB: a database in use has them.
        for (const char* table : {"Student", "Enrolment", "ModuleEnrolment", "ModuleEvent", "Event"})
            other(isMariaDB() ? std::string("analyze table [") + table + "]" : std::string("analyze [") + table + "]");
    }
    // The rule's own select, with more conditions of the enrolment: the student's identifier and
    // the count of the enrolment's due module enrolments, in the page's order.
    Lines ruleRows(const std::string& conditions)
    {
        return rows("select [Student].[identifier], count(*) from [Enrolment] inner join [Student] on "
                    "[Student].[_identity] = [Enrolment].[student] inner join [ModuleEnrolment] on "
                    "[ModuleEnrolment].[enrolment] = [Enrolment].[_identity] where [ModuleEnrolment].[status] = " +
                    item(CHOICE(ModuleEnrolmentStatus, assessed)) +
                    " and [ModuleEnrolment].[actualEndDate] >= '2024-09-30' and not exists (select * from "
                    "[ModuleEvent] inner join [Event] on [Event].[_identity] = [ModuleEvent].[event] where "
                    "[ModuleEvent].[moduleEnrolment] = [ModuleEnrolment].[_identity] and [Event].[type] = " +
                    item(CHOICE(EventType, invoice)) + ")" + conditions +
                    " group by [Enrolment].[_identity], [Student].[identifier], [Enrolment].[enrolmentDate] order by "
                    "[Student].[identifier], [Enrolment].[enrolmentDate], [Enrolment].[_identity]");
    }
    // The page's rows as the rule's: the identifier and the due count, its first and last columns.
    Lines pageRows() const
    {
        Lines shownRows;
        for (const std::string& row : listed())
            shownRows.push_back(row.substr(0, row.find('|')) + row.substr(row.rfind('|')));
        return shownRows;
    }

    int competent = 0, due1 = 0, due2 = 0, victorian = 0;
    com::Retained<DueToInvoicePage> shown;
};

// The since date of counts and units, as python3's date arithmetic works it out: weeks of seven
// days, months clamped to the month's length, years as the calendar adds them (29 February a
// year back is 1 March), 0 today.
TEST_P(DueToInvoiceServer, TheSinceDateOfCountsAndUnits)
{
    struct Case {
        int year, month, day, count;
        framework::ModelOfChoiceItem* unit;
        const char* name;
    };
    const Case cases[] = {
        {2025, 3, 31, 6, CHOICE(DueType, months), "months"}, {2025, 3, 31, 2, CHOICE(DueType, weeks), "weeks"},
        {2025, 3, 31, 1, CHOICE(DueType, months), "months"}, {2024, 3, 31, 1, CHOICE(DueType, months), "months"},
        {2024, 2, 29, 1, CHOICE(DueType, years), "years"},   {2024, 2, 29, 4, CHOICE(DueType, years), "years"},
        {2025, 1, 10, 12, CHOICE(DueType, days), "days"},    {2025, 3, 31, 0, CHOICE(DueType, months), "months"},
        {2025, 3, 31, 0, CHOICE(DueType, days), "days"},     {2025, 5, 31, 99, CHOICE(DueType, months), "months"},
    };
    std::string input, ours;
    for (const Case& each : cases) {
        com::Calendar today;
        today.setYear(each.year);
        today.setMonth(each.month);
        today.setDay(each.day);
        input += std::to_string(each.year) + " " + std::to_string(each.month) + " " + std::to_string(each.day) + " " +
            std::to_string(each.count) + " " + each.name + "\n";
        com::Calendar since;
        since.setClock(DueToInvoicePage::sinceDateFrom(today, each.count, each.unit));
        ours += std::string(since.isoDateText()) + "\n";
    }
    const std::string python = testing_support::runPythonWithInput(R"(
import sys, calendar
from datetime import date, timedelta
for line in sys.stdin:
    y, m, d, n, unit = line.split()
    y, m, d, n = int(y), int(m), int(d), int(n)
    today = date(y, m, d)
    if unit == 'days':
        since = today - timedelta(days=n)
    elif unit == 'weeks':
        since = today - timedelta(days=7 * n)
    elif unit == 'months':
        months = y * 12 + (m - 1) - n
        year, month = divmod(months, 12)
        since = date(year, month + 1, min(d, calendar.monthrange(year, month + 1)[1]))
    else:
        since = date(y - n, m, 1) + timedelta(days=d - 1)
    print(since.isoformat())
)",
                                                                   input, nullptr, nullptr);
    EXPECT_EQ(ours, python);
}

// By default six months back, the marker says so; only the due module enrolments count, per
// enrolment in "Assessments"; an invoice of them from the row takes them off the list.
TEST_P(DueToInvoiceServer, TheDueModuleEnrolmentsAndAnInvoiceOfThem)
try {
    DueToInvoicePage& list = showPage();
    EXPECT_EQ(list.search.dueCount.storage().value(), 6);
    EXPECT_EQ(list.search.dueType.item(), CHOICE(DueType, months));
    EXPECT_NE(documentText().find(" Since 30th of September 2024"), std::string::npos) << documentText();
    const std::string first = "S0001|Citizen, Jane|", course = "|BSB30120 Certificate III in Business|";
    const Lines both{first + "Enrolled|03/02/2025" + course + "2", first + "Enrolled|04/02/2025" + course + "1"};
    EXPECT_EQ(listed(), both);
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew), on either server.
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "due-to-invoice.png", "source/Fees/tests/data"),
        "ok\n");

    // A change of the count rewrites the marker at once, without a search.
    list.search.dueCount.storage().set(2);
    list.entryChangedOwn(&list.dueCountEntry, false, true);
    pump();
    EXPECT_NE(documentText().find(" Since 31st of January 2025"), std::string::npos) << documentText();
    EXPECT_EQ(listed(), both);
    list.searchClicked();
    pump();
    EXPECT_EQ(listed(), Lines{first + "Enrolled|04/02/2025" + course + "1"});

    // The invoice of the Victorian enrolment's due modules, saved; the enrolment leaves.
    com::Retained<adt::Set<unsigned int>> set;
    set.adopt(new adt::Set<unsigned int>);
    set->insert(2u);
    list.grid.selectSet(set, 0);
    list.setFocusGrid(&list.grid, false);
    list.refresh();
    pump();
    list.grid.focusGrid();
    pump();
    list.grid.openRecord(var::Identity::create(2));
    pump();
    editor = dynamic_cast<EditEventPage*>(fore());
    ASSERT_NE(editor, nullptr) << documentText();
    auto* invoice = dynamic_cast<EditEventDelegate_invoice*>(editor->delegate());
    ASSERT_NE(invoice, nullptr);
    EXPECT_TRUE(invoice->dueModulesMode());
    invoice->tuition().rate.setAmount(0);
    invoice->tuition().rateChanged();
    editor->saveAndFinish();
    editor.clear();
    pump();
    ASSERT_EQ(fore(), shown.get()) << documentText();
    list.searchClicked();
    pump();
    EXPECT_EQ(listed(), Lines{});
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// The course narrows by the one chosen or by typed text; the report-to narrows, and only with it
// the funding type: without one its entry is cleared and greyed.
TEST_P(DueToInvoiceServer, TheCriteriaNarrowTheList)
{
    insert(schema::table::Course, {{"_identity", "9"}, {"identifier", "'CHC33021'"}, {"name", "'Individual Support'"}});
    DueToInvoicePage& list = showPage();
    // The footer's count is taken apart from the rows on both servers: each narrowing holds for both.
    auto listedAndCounted = [&](std::size_t rows) {
        EXPECT_EQ(listed().size(), rows) << list.courseEntry.text().cString();
        EXPECT_EQ(list.grid.recordCount(), static_cast<int>(rows)) << list.courseEntry.text().cString();
    };
    ASSERT_EQ(listed().size(), 2u);
    list.search.course.loadReferred(9);
    list.courseEntry.refresh();
    list.searchClicked();
    pump();
    listedAndCounted(0);
    list.courseEntry.clear();
    list.courseEntry.setSearchText(com::String("Certificate III"));
    list.courseEntry.prepare(false);
    list.searchClicked();
    pump();
    listedAndCounted(2);
    list.courseEntry.setSearchText(com::String("CHC"));
    list.courseEntry.prepare(false);
    list.searchClicked();
    pump();
    listedAndCounted(0);
    list.courseEntry.setSearchText(com::String(""));
    list.courseEntry.prepare(false);

    ASSERT_TRUE(list.search.fundingType.loadReferred(1));
    list.entryChangedOwn(&list.reportToEntry, true, true);
    EXPECT_TRUE(list.search.fundingType.isNull());
    ASSERT_TRUE(list.search.reportTo.loadReferred(2));
    list.entryChangedOwn(&list.reportToEntry, false, true);
    list.searchClicked();
    pump();
    listedAndCounted(1);
    // Enrolment 2 has no funding of the type: the funding type narrows to nothing.
    ASSERT_TRUE(list.search.fundingType.loadReferred(1));
    list.fundingTypeEntry.refresh();
    list.searchClicked();
    pump();
    listedAndCounted(0);
    insert(schema::table::Funding, {{"_identity", "30"}, {"enrolment", "2"}, {"type", "1"}});
    list.searchClicked();
    pump();
    listedAndCounted(1);
}

// More due enrolments than a page holds, with every way a module enrolment is or is not due: the
// first page and the count the footer shows are the rule's own select read through the server's
// client (student identifier, enrolment date, identity; the count of each one's due modules).
TEST_P(DueToInvoiceServer, AFullPageAndItsCountAreTheRulesOwn)
try {
    addVariety(150);
    const Lines rule = ruleRows("");
    ASSERT_GT(rule.size(), 100u);
    showPage();
    EXPECT_EQ(shown->grid.recordCount(), static_cast<int>(rule.size()));
    EXPECT_EQ(pageRows(), Lines(rule.begin(), rule.begin() + 100));
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// Over ten times a page's due enrolments MariaDB reads a page from the students in the order of
// their identifiers, and both servers count in ranges of the enrolments at once: the first pages
// and the count are still the rule's, with and without a report-to whose condition leaves out
// students whose due enrolments are all elsewhere.
TEST_P(DueToInvoiceServer, ManyDueEnrolmentsPageAsTheRuleOrdersThem)
try {
    addVariety(3000);
    const Lines rule = ruleRows("");
    ASSERT_GE(rule.size(), 2000u);
    DueToInvoicePage& list = showPage();
    EXPECT_EQ(list.grid.recordCount(), static_cast<int>(rule.size()));
    EXPECT_EQ(pageRows(), Lines(rule.begin(), rule.begin() + 100));
    list.grid.goToPage(1);
    pump();
    EXPECT_EQ(pageRows(), Lines(rule.begin() + 100, rule.begin() + 200));

    const Lines queensland = ruleRows(" and [Enrolment].[reportTo] = 1");
    ASSERT_GE(queensland.size(), 1000u);
    ASSERT_LT(queensland.size(), rule.size());
    list.grid.goToPage(0);
    ASSERT_TRUE(list.search.reportTo.loadReferred(1));
    list.entryChangedOwn(&list.reportToEntry, false, true);
    list.searchClicked();
    pump();
    EXPECT_EQ(list.grid.recordCount(), static_cast<int>(queensland.size()));
    EXPECT_EQ(pageRows(), Lines(queensland.begin(), queensland.begin() + 100));
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// Cases whose text or drawing is the same on every server: run on one.
class DueToInvoiceMariaDB : public DueToInvoiceServer {};

// The counted sub-select and the nested not-exists in every dialect.
TEST_P(DueToInvoiceMariaDB, TheQueryInTheOtherDialects)
{
    DueToInvoicePage& list = showPage();
    DueToInvoicePage::Enrolments query;
    list.applyConditions(query);
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, &query.byIdentifier, nullptr);
    command->reset();
    const std::string sql = select.text().text();
    EXPECT_NE(sql.find("(select count("), std::string::npos) << sql;
    EXPECT_NE(sql.find("not exists (select"), std::string::npos) << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// Both workbooks: the title, the criteria applied, the headings and widths, the rows in the grid's
// sort; the employment status column only when ticked.
TEST_P(DueToInvoiceServer, TheWorkbooks)
{
    insert(schema::table::StudentAvetmiss, {{"student", "1"}, {"employmentStatus", "'01'"}});
    other("update [Enrolment] set [defaultFunding] = 1 where [_identity] = 1");
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    DueToInvoicePage& list = showPage();
    list.search.course.loadReferred(1);
    list.courseEntry.refresh();
    list.grid.sortOption().selectByValue(2);
    list.grid.sortChanged();
    list.grid.exportEmployment.setTicked(true);
    list.exportToExcelClicked();
    pump();
    std::string line = opener.opened(true);
    ASSERT_EQ(0u, line.find("1|")) << line;
    std::string path = writtenPath(line);
    EXPECT_NE(std::string::npos, path.find("/Invoices Due.xls")) << path;
    const std::string script = std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
        spreadsheettest::xlrdFirstSheetWidths;
    std::string book = spreadsheettest::python(script, path);
    const std::string student = "s:S0001|s:Citizen|s:Jane|s:Enrolled|";
    const std::string course = "|s:BSB30120|s:Certificate III in Business|";
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Invoices Due", "bold:s:Invoices Due", "", "|bold:s:Course:|bold:s:BSB30120 Certificate III in Business",
         "|bold:s:Printed on:|s:Today", "",
         "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Enrolment "
         "Date|bold:s:Course Code|bold:s:Course Name|bold:s:Assessments|bold:s:Funding|bold:s:Employment "
         "Status",
         student + "date:2025-02-03" + course + "n:2|s:Fee for service|s:Full-time employee",
         student + "date:2025-02-04" + course + "n:1||s:Full-time employee", "widths:10,20,25,12,10,10,40,10,40,40"}))
        << book;

    // The modules, with a report-to and a funding type applied and named.
    ASSERT_TRUE(list.search.reportTo.loadReferred(2));
    list.entryChangedOwn(&list.reportToEntry, false, true);
    ASSERT_TRUE(list.search.fundingType.loadReferred(1));
    insert(schema::table::Funding, {{"_identity", "30"}, {"enrolment", "2"}, {"type", "1"}});
    list.exportModuleEnrolmentsClicked();
    pump();
    line = opener.opened(true);
    path = writtenPath(line.substr(line.rfind("1|", line.size() - 2)));
    book = spreadsheettest::python(script, path);
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"|bold:s:Report To:|s:Victoria", "|bold:s:Funding Type:|s:Fee for service",
         "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Enrolment "
         "Date|bold:s:Course Code|bold:s:Course Name|bold:s:Module Code|bold:s:Module "
         "Name|bold:s:Date|bold:s:Mark|bold:s:Funding",
         student + "date:2025-02-04" + course + "s:V1|s:Unit V1|date:2025-02-01|s:Competent|s:Fee for service",
         "widths:10,20,25,12,10,10,40,10,40,10,20,40"}))
        << book;
    EXPECT_EQ(book.find("s:A1|"), std::string::npos) << book;
}

// A module export past the rows of a sheet is refused before anything is opened.
TEST_P(DueToInvoiceServer, AModuleListLongerThanASheetIsRefused)
{
    other(insertSeriesSql(schema::table::Module, 1000, 66600,
                          {{"_identity", "seq"}, {"identifier", "concat('M', seq)"}, {"name", "'Unit'"}}) +
          insertSeriesSql(schema::table::ModuleEnrolment, 1000, 66600,
                          {{"_identity", "seq"},
                           {"enrolment", "3"},
                           {"module", "seq"},
                           {"folder", "1"},
                           {"status", item(CHOICE(ModuleEnrolmentStatus, assessed))},
                           {"actualEndDate", "'2025-03-01'"},
                           {"uuid", "concat('u', seq)"}}));
    DueToInvoicePage& list = showPage();
    file::Path written;
    try {
        // The sheet's limit is what is asked here, not how long a loaded machine's server takes
        // over a sheet's rows.
        const odbc::UnboundedWaits unbounded;
        list.writeModuleEnrolmentsWorkbook(written);
        FAIL() << "written";
    } catch (const e::Failure& failure) {
        const std::string lines = failure.traceText().text();
        EXPECT_NE(std::string::npos, lines.find("The list has more rows than an Excel sheet holds")) << lines;
    }
    EXPECT_FALSE(written.fileExists());
}

ODBC_ON_BOTH_SERVERS(DueToInvoiceServer);
ODBC_ON_MARIADB(DueToInvoiceMariaDB);

}  // namespace duetoinvoicetest
