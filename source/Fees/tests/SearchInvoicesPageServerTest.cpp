// The invoice search on MariaDB and PostgreSQL: the invoices by date bounds and "Due?", the paid
// and due cells (against python3's decimal over generated invoices), what a double click and the
// row links open, the subject tick remembered, the number column by policy, the query as SQL
// Server and Firebird read it, and both workbooks as python3's xlrd reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../source/FeesExports.h"
#include "Application/PageFactories.h"
#include "DialectText.h"
#include "FailureText.h"
#include "Fees/DueToInvoicePage.h"
#include "Fees/SearchInvoicesPage.h"
#include "FeesServerSupport.h"
#include "PageTextSupport.h"
#include "RecordingOpener.h"
#include "Shared/WorkbookTableWriter.h"
#include "SpreadsheetTestSupport.h"
#include "formats/Json.h"
#include "odbc/odbcAnswers.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/comMoney.h"
#include "values/varVariable.h"

using namespace vieweventtest;
using namespace feestest;

namespace searchinvoicestest {

class SearchInvoicesServer : public FeesPagesServerTest {
protected:
    void SetUp() override
    {
        FeesPagesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(dayOf(2025, 8, 1).value() + 10 * com::Clock::Hour);
        insert(schema::table::PaymentMethod, {{"_identity", "1"}, {"name", "'Cash'"}});
        for (const char* name : {"ViewEnrolmentPage", "ViewStudentPage", "EditEventPage.openReceivePayment"}) {
            const std::string key = name;
            PageFactories::addPage(key, [this, key](const PageArguments& given) -> qv::Page* {
                auto* identity = dynamic_cast<var::Identity*>(given.object);
                opened.push_back(key + " " + std::to_string(given.number) +
                                 (identity != nullptr ? " " + std::to_string(identity->identity()) : ""));
                return nullptr;
            });
        }
    }
    void TearDown() override
    {
        for (const char* name : {"ViewEnrolmentPage", "EditEventPage.openReceivePayment"})
            PageFactories::remove(name);
        shown.clear();
        com::pinLocalNow(0);
        Policy::global().load(nullptr);
        FeesPagesServerTest::TearDown();
    }
    int invoice(const std::string& date, int total, int enrolment = 1)
    {
        return invoiceEvent(date, total, enrolment, {{"subject", "'Fees " + date + "'"}});
    }
    int payment(const std::vector<std::pair<int, int>>& shares)
    {
        return storedPayment(shares, {{"date", "'2025-07-31'"}});
    }
    // 100.00 with 60.00 paid, 100.00 paid in full, 0.00 without payments, 100.00 unpaid and
    // 50.00 with two payments of 20.00 and 10.00, over a year from 30 June 2024.
    void writeFixture()
    {
        partly = invoice("2024-06-30", 10000);
        full = invoice("2024-07-01", 10000);
        zero = invoice("2025-06-30", 0);
        unpaid = invoice("2025-07-01", 10000);
        twice = invoice("2025-01-15", 5000, 2);
        payment({{partly, 6000}, {full, 4000}});
        payment({{full, 6000}, {twice, 2000}});
        payment({{twice, 1000}});
    }
    SearchInvoicesPage& showPage()
    {
        shown = SearchInvoicesPage::create();
        show(shown);
        return *shown;
    }
    void search(const com::Clock* from, const com::Clock* thru, bool due)
    {
        from ? shown->search.datesFrom.storage().setClock(*from) : shown->search.datesFrom.setNull();
        thru ? shown->search.datesThru.storage().setClock(*thru) : shown->search.datesThru.setNull();
        shown->search.invoiceDue.storage().setBoolean(due);
        shown->fromEntry.refresh();
        shown->thruEntry.refresh();
        shown->dueEntry.refresh();
        shown->searchClicked();
        pump();
    }
    // The grid's rows as "date total paid due", the header and pager left out.
    std::vector<std::string> listed() const
    {
        std::vector<std::string> rows;
        for (const std::string& row : viewtest::gridRows(shown->grid.grid())) {
            if (row.empty() || row[0] != '*')
                continue;
            std::vector<std::string> cells;
            std::stringstream split(row);
            for (std::string cell; std::getline(split, cell, '|');)
                cells.push_back(cell);
            cells.resize(8);
            rows.push_back(cells[2] + " " + cells[3] + " " + cells[4] + " " + cells[5]);
        }
        return rows;
    }
    static void policy(const std::string& text)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text.c_str()))->isObject(object)) << text;
        Policy::global().load(object);
    }
    static std::string writtenPath(const std::string& line) { return line.substr(2, line.find('\n') - 2); }

    int partly = 0, full = 0, zero = 0, unpaid = 0, twice = 0;
    std::vector<std::string> opened;
    com::Retained<SearchInvoicesPage> shown;
};

// The bounds on the invoice date, both days included, and "Due?": what is still owed, a total of
// 0 without payments and one paid in full never due.
TEST_P(SearchInvoicesServer, TheDatesAndDueSelectTheInvoices)
{
    writeFixture();
    showPage();
    const com::Clock from = dayOf(2024, 7, 1), thru = dayOf(2025, 6, 30), late = dayOf(2025, 7, 2);
    const std::string a = "30/06/2024 $100.00 $60.00 $40.00", b = "01/07/2024 $100.00 $100.00 $0.00",
                      c = "30/06/2025 $0.00  $0.00", d = "01/07/2025 $100.00  $100.00",
                      e = "15/01/2025 $50.00 $30.00 $20.00";
    struct Case {
        const char* name;
        const com::Clock* from;
        const com::Clock* thru;
        bool due;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no criteria: all, newest first", nullptr, nullptr, false, {d, c, e, b, a}},
        {"from and thru inclusive", &from, &thru, false, {c, e, b}},
        {"from only", &from, nullptr, false, {d, c, e, b}},
        {"thru only", nullptr, &thru, false, {c, e, b, a}},
        {"from after thru", &late, &thru, false, {}},
        {"due", nullptr, nullptr, true, {d, e, a}},
        {"due within the dates", &from, &thru, true, {e}},
    };
    for (const Case& each : cases) {
        search(each.from, each.thru, each.due);
        EXPECT_EQ(listed(), each.rows) << each.name;
    }
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew), on either server.
    search(nullptr, nullptr, true);
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "search-invoices.png", "source/Fees/tests/data"),
        "ok\n");
}

// "Due?" tells an invoice without instalments from one whose instalments sum to nothing: an
// instalment of 0.00 is a payment, so only the total's comparison with 0.00 decides.
TEST_P(SearchInvoicesServer, DueTellsNoInstalmentFromInstalmentsOfNothing)
{
    struct Case {
        const char* name;
        int total;
        std::vector<int> shares;
        bool due;
    };
    const Case cases[] = {
        {"100.00 unpaid", 10000, {}, true},
        {"0.00 unpaid", 0, {}, false},
        {"a credit of 50.00 unpaid", -5000, {}, true},
        {"100.00 with 0.00 paid", 10000, {0}, true},
        {"0.00 with 0.00 paid", 0, {0}, false},
        {"a credit of 50.00 with 0.00 paid", -5000, {0}, false},
        {"100.00 paid in full in two", 10000, {6000, 4000}, false},
        {"100.00 overpaid", 10000, {15000}, false},
        {"100.00 with 99.99 paid", 10000, {9999}, true},
    };
    std::map<int, const Case*> invoices;
    for (const Case& each : cases) {
        const int event = invoice("2025-03-04", each.total);
        for (int share : each.shares)
            payment({{event, share}});
        invoices[event] = &each;
    }
    SearchInvoicesPage& list = showPage();
    list.search.invoiceDue.storage().setBoolean(true);
    SearchInvoicesPage::Invoices& query = list.query;
    query.applyCriteria(list.search);
    query.selectSorted(&query.byDate);
    std::set<int> listed;
    while (query.fetch())
        listed.insert(query.event.identity());
    query.close();
    for (const auto& [event, each] : invoices)
        EXPECT_EQ(listed.count(event) == 1, each->due) << each->name;
    EXPECT_EQ(listed.size(), 4u);
}

// What is owed of 500 generated invoices, paid by up to three instalments each (some paying more
// than the total), as python3's decimal works it out from the amounts alone.
TEST_P(SearchInvoicesServer, TheDueAgreesWithDecimalOverGeneratedInvoices)
{
    std::mt19937 random(20250801);
    std::string sql, oracle;
    int payments = 0;
    for (int each = 0; each < 500; ++each) {
        const int event = 1000 + each;
        const int total = int(random() % 300000);
        sql += insertSql(schema::table::Event,
                         {{"_identity", std::to_string(event)},
                          {"type", item(CHOICE(EventType, invoice))},
                          {"enrolment", std::to_string(1 + each % 3)},
                          {"date", "'2025-03-04'"}});
        sql += insertSql(
            schema::table::Invoice,
            {{"_identity", std::to_string(event)}, {"event", std::to_string(event)}, {"total", std::to_string(total)}});
        oracle += std::to_string(event) + " " + std::to_string(total);
        const int count = int(random() % 4);
        for (int share = 0; share < count; ++share) {
            const int amount = 1 + int(random() % 120000);
            const int paying = 5000 + payments++;
            sql += insertSql(schema::table::Event,
                             {{"_identity", std::to_string(paying)},
                              {"type", item(CHOICE(EventType, receivePayment))},
                              {"enrolment", "1"},
                              {"date", "'2025-03-05'"}});
            sql += insertSql(schema::table::ReceivePayment,
                             {{"_identity", std::to_string(paying)},
                              {"event", std::to_string(paying)},
                              {"method", "1"},
                              {"total", std::to_string(amount)}});
            sql += insertSql(schema::table::ReceivePaymentInstallment,
                             {{"receivePayment", std::to_string(paying)},
                              {"invoice", std::to_string(event)},
                              {"amount", std::to_string(amount)}});
            oracle += " " + std::to_string(amount);
        }
        oracle += "\n";
    }
    // In parts: a client's command line holds only so much.
    for (std::size_t at = 0; at < sql.size();) {
        std::size_t end = std::min(sql.size(), at + 60000);
        end = sql.rfind(";\n", end - 1) + 2;
        other(sql.substr(at, end - at));
        at = end;
    }
    const std::string expected = testing_support::runPythonWithInput(R"(
import sys
from decimal import Decimal
for line in sys.stdin:
    event, total, *paid = line.split()
    due = (Decimal(total) - sum(Decimal(p) for p in paid)) / 100
    text = '${:,.2f}'.format(abs(due))
    print(event, ('-' + text) if due < 0 else text)
)",
                                                                     oracle, nullptr, nullptr);
    SearchInvoicesPage& list = showPage();
    SearchInvoicesPage::Invoices& query = list.query;
    query.applyCriteria(list.search);
    query.selectSorted(&query.byDate);
    std::string found;
    std::vector<std::string> lines;
    while (query.fetch())
        lines.push_back(std::to_string(query.event.identity()) + " " + com::formatMoney(query.dueCents()));
    query.close();
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines)
        found += line + "\n";
    EXPECT_EQ(found, expected);
}

// Over more due invoices than a page the grid's pages in date order come from the due invoices
// walked newest first and those of the last date walked, and the count from the invoices and
// their instalments alone: the pages, which end within a date, and the count are still the
// query's own, with and without From and Thru.
TEST_P(SearchInvoicesServer, ManyDueInvoicesPageAsTheQueryOrdersThem)
try {
    // Four dates of a hundred invoices each, every total its own (a total identifies its row):
    // paid in full, by half, by two instalments of less, or not at all, and some totals of 0.
    std::string sql;
    std::map<int, int> byTotal;
    for (int each = 0; each < 400; ++each) {
        const int event = 2000 + each;
        const int total = each % 10 == 0 ? 0 : 10000 + 7 * each;
        byTotal[total] = event;
        sql += insertSql(schema::table::Event,
                         {{"_identity", std::to_string(event)},
                          {"type", item(CHOICE(EventType, invoice))},
                          {"enrolment", std::to_string(1 + each % 3)},
                          {"date", "'2025-03-0" + std::to_string(1 + each % 4) + "'"}});
        sql += insertSql(
            schema::table::Invoice,
            {{"_identity", std::to_string(event)}, {"event", std::to_string(event)}, {"total", std::to_string(total)}});
        std::vector<int> amounts;
        if (each % 5 == 1)
            amounts = {total};
        else if (each % 5 == 2)
            amounts = {total / 2};
        else if (each % 5 == 3)
            amounts = {1000, 2000};
        for (std::size_t share = 0; share < amounts.size(); ++share)
            sql += insertSql(schema::table::ReceivePaymentInstallment,
                             {{"receivePayment", std::to_string(3 * each + int(share) + 1)},
                              {"invoice", std::to_string(event)},
                              {"amount", std::to_string(amounts[share])}});
        // In parts of whole invoices: a client's command line holds only so much, and each
        // statement's server setting must go with it.
        if (sql.size() > 50000 || each == 399) {
            other(sql);
            sql.clear();
        }
    }
    SearchInvoicesPage& list = showPage();
    // The query's own select, undriven, in the grid's order to the last tie: the invoices' events.
    auto ordered = [&list] {
        SearchInvoicesPage::Invoices query;
        query.applyCriteria(list.search);
        query.selectSorted(&query.byDate, 1000);
        std::vector<int> events;
        while (query.fetch())
            events.push_back(query.event.identity());
        query.close();
        return events;
    };
    // The grid's rows by their totals.
    auto shownPage = [&] {
        std::vector<int> events;
        for (const std::string& row : listed()) {
            std::stringstream cells(row);
            std::string date, total, cents;
            cells >> date >> total;
            for (char c : total)
                if (c >= '0' && c <= '9')
                    cents += c;
            const auto found = byTotal.find(std::stoi(cents));
            events.push_back(found == byTotal.end() ? 0 : found->second);
        }
        return events;
    };
    search(nullptr, nullptr, true);
    const std::vector<int> due = ordered();
    ASSERT_GE(due.size(), 200u);
    EXPECT_EQ(list.grid.recordCount(), static_cast<int>(due.size()));
    EXPECT_EQ(shownPage(), std::vector<int>(due.begin(), due.begin() + 100));
    list.grid.goToPage(1);
    pump();
    EXPECT_EQ(shownPage(), std::vector<int>(due.begin() + 100, due.begin() + 200));

    list.grid.goToPage(0);
    const com::Clock from = dayOf(2025, 3, 2), thru = dayOf(2025, 3, 3);
    search(&from, &thru, true);
    const std::vector<int> within = ordered();
    ASSERT_GE(within.size(), 100u);
    ASSERT_LT(within.size(), due.size());
    EXPECT_EQ(list.grid.recordCount(), static_cast<int>(within.size()));
    EXPECT_EQ(shownPage(), std::vector<int>(within.begin(), within.begin() + 100));
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// A double click pays the invoice with "Due?", else opens its enrolment; the links say the same
// in bold, and each opens what it names for the first selected row.
TEST_P(SearchInvoicesServer, TheRowOpensThePaymentOrTheEnrolmentByDue)
{
    writeFixture();
    SearchInvoicesPage& list = showPage();
    auto select = [&](int invoiceEvent) {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        set->insert(unsigned(invoiceEvent));
        list.grid.selectSet(set, 0);
        list.setFocusGrid(&list.grid, false);
        list.refresh();
        pump();
        list.grid.focusGrid();
        pump();
    };
    select(twice);
    list.grid.openRecord(var::Identity::create(twice));
    search(nullptr, nullptr, true);
    select(twice);
    list.grid.openRecord(var::Identity::create(twice));
    list.grid.viewStudentClicked();
    EXPECT_EQ(
        opened,
        (std::vector<std::string>{"ViewEnrolmentPage 2", "EditEventPage.openReceivePayment 2 " + std::to_string(twice),
                                  "ViewStudentPage 1"}));
}

// "View {Student}" asks the right to view students at the click: withdrawn after the page was
// drawn with the link live, the student's view is refused and nothing opens.
TEST_P(SearchInvoicesServer, TheStudentsViewIsRefusedOnceTheRightIsWithdrawn)
{
    writeFixture();
    SearchInvoicesPage& list = showPage();
    com::Retained<adt::Set<unsigned int>> set;
    set.adopt(new adt::Set<unsigned int>);
    set->insert(unsigned(twice));
    list.grid.selectSet(set, 0);
    list.grid.focusGrid();
    pump();
    com::Retained<qv::Link> drawn = findLink("View Student");
    ASSERT_NE(nullptr, drawn.get()) << ::testing::PrintToString(menuLines());
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, student), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    EXPECT_EQ("Access Denied\n - Access denied to: View Student\nYour Roles do not give the right to view Students.",
              testing_support::failureText([&] { drawn->click(); }));
    EXPECT_EQ(opened, std::vector<std::string>());
}

// The subject column by its tick, kept for the next visit; the number column by the policy.
TEST_P(SearchInvoicesServer, TheSubjectTickIsRememberedAndTheNumberFollowsThePolicy)
{
    writeFixture();
    insert(schema::table::InvoiceNumber, {{"invoice", std::to_string(unpaid)}, {"number", "'INV-7'"}});
    SearchInvoicesPage& list = showPage();
    auto header = [&] {
        for (const std::string& row : viewtest::gridRows(list.grid.grid()))
            if (row.find("Identifier") != std::string::npos)
                return row;
        return std::string();
    };
    EXPECT_EQ(header().find("Subject"), std::string::npos) << header();
    EXPECT_EQ(header().find("Number"), std::string::npos) << header();
    list.grid.showSubject.setTicked(true);
    list.grid.subjectTicked();
    pump();
    EXPECT_NE(header().find("Subject"), std::string::npos) << header();

    policy(R"({"invoiceNumbers": true})");
    SearchInvoicesPage& again = showPage();
    EXPECT_TRUE(again.grid.showSubject.isTicked());
    std::string first;
    for (const std::string& row : viewtest::gridRows(again.grid.grid()))
        if (row.find("INV-7") != std::string::npos)
            first = row;
    EXPECT_NE(first.find("Fees 2025-07-01"), std::string::npos) << first;
}

// Cases whose text or drawing is the same on every server: run on one.
class SearchInvoicesMariaDB : public SearchInvoicesServer {};

// The one select holds the paid sum as a joined grouped sub-query, in every dialect.
TEST_P(SearchInvoicesMariaDB, TheQueryInTheOtherDialects)
{
    SearchInvoicesPage& list = showPage();
    list.search.invoiceDue.storage().setBoolean(true);
    list.search.datesFrom.storage().setClock(dayOf(2024, 7, 1));
    SearchInvoicesPage::Invoices& query = list.query;
    query.applyCriteria(list.search);
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, &query.byDate, nullptr);
    command->reset();
    const std::string sql = select.text().text();
    // The paid sum is one grouped sub-select joined on the invoice, which "Due?" names.
    EXPECT_NE(sql.find("left join (select [ReceivePaymentInstallment].[invoice] as [_parent], "
                       "sum([ReceivePaymentInstallment].[amount]) as [_value]"),
              std::string::npos)
        << sql;
    EXPECT_NE(sql.find("([ReceivePaymentInstallment_sum].[_value]) < [Invoice].[total]"), std::string::npos) << sql;
    // Without instalments the joined sum is null: they are not read a second time.
    EXPECT_NE(sql.find("([ReceivePaymentInstallment_sum].[_value]) is null"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("exists (select"), std::string::npos) << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// Python after xlrdCellValue: the rows, the widths, the runs of rich-text cells ("*" before a bold
// run) and the number format of the money cells of the first data row.
const char* const workbookScript = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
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
        runs = sheet.rich_text_runlist_map.get((r, c))
        if runs:
            text = sheet.cell_value(r, c)
            starts = [(0, book.xf_list[cell.xf_index].font_index)] if runs[0][0] else []
            starts += runs
            parts = []
            for i, (at, font) in enumerate(starts):
                end = starts[i + 1][0] if i + 1 < len(starts) else len(text)
                parts.append(('*' if book.font_list[font].bold else '') + text[at:end])
            value = 'runs:' + '|'.join(parts)
        cells.append(value)
    print(','.join(cells).rstrip(','))
print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
if sheet.nrows > 4:
    print('money:' + book.format_map[book.xf_list[sheet.cell_xf_index(4, 5)].format_key].format_str)
)";

// The workbook: the dates line as runs, "Printed on:", the headings and widths, the rows in the
// grid's sort with money cells, the concession as runs; the number written whatever the policy;
// the entries as they are now though not searched. The extra details add seven columns.
TEST_P(SearchInvoicesServer, TheWorkbooks)
{
    writeFixture();
    other("update [Enrolment] set [defaultConcessionType] = '' where [_identity] = 1");
    other("update [Enrolment] set [defaultConcessionType] = '1', [defaultDeliveryLocation] = 1 where [_identity] = 2");
    other("update [Person] set [postalAddress1] = '1 Main St', [postalSuburb] = 'Brisbane', [postalState] = '3', "
          "[postalPostcode] = '4000' where [_identity] = 1");
    other("update [Event] set [comment] = 'Called' where [_identity] = " + std::to_string(twice));
    // Numbered although the policy does not number invoices: the workbook writes it all the same.
    insert(schema::table::InvoiceNumber, {{"invoice", std::to_string(twice)}, {"number", "'INV-9'"}});
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    SearchInvoicesPage& list = showPage();
    list.search.datesFrom.storage().setClock(dayOf(2024, 7, 1));
    list.search.datesThru.storage().setClock(dayOf(2025, 6, 30));
    // The export checks the entries first: they show what the record holds.
    list.fromEntry.refresh();
    list.thruEntry.refresh();
    list.exportToExcelClicked();
    pump();
    std::string line = opener.opened(true);
    ASSERT_EQ(0u, line.find("1|")) << line;
    std::string path = writtenPath(line);
    EXPECT_NE(std::string::npos, path.find("/Invoices.xls")) << path;
    std::string book = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + workbookScript, path);
    const std::string student = "s:S0001,s:Citizen,s:Jane,";
    const std::string course = "s:BSB30120,s:Certificate III in Business";
    std::vector<std::string> expected{
        "sheet:Invoices",
        "bold:s:Search Invoices",
        ",bold:s:Dates:,runs:*from |01/07/2024|* thru |30/06/2025",
        ",bold:s:Printed on:,s:Today",
        "bold:s:Identifier,bold:s:Surname,bold:s:Given Names,bold:s:Date,bold:s:Number,bold:s:Total,bold:s:Paid,"
        "bold:s:Due,bold:s:Course Code,bold:s:Course Name,bold:s:Concession",
        student + "date:2025-06-30,,n:0,n:0,n:0," + course,
        student + "date:2025-01-15,s:INV-9,n:50,n:30,n:20," + course + ",runs:*1| ",
        student + "date:2024-07-01,,n:100,n:100,n:0," + course,
        "widths:10,20,25,10,10,10,10,10,10,40,20",
        "money:$#,##0.00;[Red]-$#,##0.00"};
    EXPECT_TRUE(spreadsheettest::hasLines(book, expected)) << book;

    // Thru alone, not searched; with the details; a payment makes the 0.00 invoice's total paid.
    list.search.datesFrom.setNull();
    list.fromEntry.refresh();
    list.exportWithDetailsClicked();
    pump();
    line = opener.opened(true);
    path = writtenPath(line.substr(line.rfind("1|", line.size() - 2)));
    book = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + workbookScript, path);
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {",bold:s:Dates:,runs:*thru |30/06/2025",
         "bold:s:Identifier,bold:s:Surname,bold:s:Given Names,bold:s:Date,bold:s:Number,bold:s:Total,"
         "bold:s:Paid,bold:s:Due,bold:s:Course Code,bold:s:Course Name,bold:s:Concession,bold:s:Postal Line "
         "1,bold:s:Postal Line 2,bold:s:Postal Suburb,bold:s:Postal State,bold:s:Postal Postcode,bold:s:"
         "Default Delivery Location,bold:s:Comment",
         student + "date:2025-01-15,s:INV-9,n:50,n:30,n:20," + course +
             ",runs:*1| ,s:1 Main St,,s:Brisbane,s:QLD,s:4000,s:Campus,s:Called",
         "widths:10,20,25,10,10,10,10,10,10,40,20,20,20,20,5,5,30,50"}))
        << book;
}

// Without the view right on students the details export is greyed and refused.
TEST_P(SearchInvoicesServer, TheDetailsNeedTheStudentViewRight)
{
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, student), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    showPage();
    // Greyed: drawn as its caption, a link that says why when followed.
    EXPECT_EQ(findLink("Export to Excel with Extra details"), nullptr);
    EXPECT_NE(findLink("Export to Excel"), nullptr);
    // Followed all the same, the export is refused in the link's name before any workbook is written.
    const std::string refused = "Access Denied\n - Access denied to: Export to Excel with Extra details\nYour Roles "
                                "do not give the right to view Students.";
    EXPECT_EQ(refused, shelltest::followGreyed(window(), "Export to Excel with Extra details"));
    pump();
    EXPECT_EQ(opener.opened(), "");
}

// The file name of titles with "Search " and "/": every "/" a space.
TEST(SearchInvoicesFileName, SearchIsDroppedAndEverySlashIsASpace)
{
    EXPECT_STREQ(WorkbookTableWriter::searchFileName(com::String("Search Invoices")).cString(), "Invoices.xls");
    EXPECT_STREQ(WorkbookTableWriter::searchFileName(com::String("Search Fee/Charge/Bills")).cString(),
                 "Fee Charge Bills.xls");
    EXPECT_STREQ(WorkbookTableWriter::searchFileName(com::String("Invoices Due")).cString(), "Invoices Due.xls");
    EXPECT_STREQ(WorkbookTableWriter::searchFileName(com::String("A Search ")).cString(), "A Search .xls");
}

// A caption overridden with "/" in it: the workbooks' names hold a space in each place.
TEST_P(SearchInvoicesServer, AnOverriddenCaptionWithSlashesNamesTheWorkbooks)
{
    const com::String kept = schema::table::Invoice->title();
    schema::table::Invoice->setTitle(com::String("Fee/Charge/Notice"));
    SearchInvoicesPage& list = showPage();
    file::Path invoices, due;
    list.writeWorkbook(invoices, false);
    com::Retained<DueToInvoicePage> dueList = DueToInvoicePage::create();
    dueList->writeWorkbook(due);
    schema::table::Invoice->setTitle(kept);
    EXPECT_NE(std::string(invoices.cString()).find("/Fee Charge Notices.xls"), std::string::npos) << invoices.cString();
    EXPECT_NE(std::string(due.cString()).find("/Fee Charge Notices Due.xls"), std::string::npos) << due.cString();
    EXPECT_TRUE(invoices.fileExists());
    EXPECT_TRUE(due.fileExists());
}

// A list longer than an Excel sheet is refused with what holds it, and nothing is written.
TEST_P(SearchInvoicesServer, AListLongerThanASheetIsRefused)
{
    // The title, dates, printed and heading rows leave 65,532 rows.
    other(
        insertSeriesSql(schema::table::Event, 1, 65533,
                        {{"_identity", "seq"},
                         {"type", item(CHOICE(EventType, invoice))},
                         {"enrolment", "1"},
                         {"date", "'2025-02-10'"}}) +
        insertSeriesSql(schema::table::Invoice, 1, 65533, {{"_identity", "seq"}, {"event", "seq"}, {"total", "100"}}));
    SearchInvoicesPage& list = showPage();
    file::Path written;
    try {
        // The sheet's limit is what is asked here, not how long a loaded machine's server takes
        // over a sheet's rows.
        const odbc::UnboundedWaits unbounded;
        list.writeWorkbook(written, false);
        FAIL() << "written";
    } catch (const e::Failure& failure) {
        const std::string lines = failure.traceText().text();
        EXPECT_NE(std::string::npos, lines.find("The list has more rows than an Excel sheet holds")) << lines;
    }
    EXPECT_FALSE(written.fileExists());
}

ODBC_ON_BOTH_SERVERS(SearchInvoicesServer);
ODBC_ON_MARIADB(SearchInvoicesMariaDB);

}  // namespace searchinvoicestest
