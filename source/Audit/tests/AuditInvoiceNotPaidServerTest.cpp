// The unpaid invoices audit on real MariaDB and PostgreSQL servers: when an invoice falls due,
// what counts as paid, the page's Due and Due By cells, and the workbook as python3's xlrd reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Audit/AuditInvoiceNotPaid.h"
#include "AuditTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "formats/Json.h"
#include "io/filePath.h"

namespace {

using namespace audittest;

class AuditInvoiceServer : public AuditServerTest {
protected:
    // Today is 30 June 2026; invoices count from 1 January 2026.
    void SetUp() override
    {
        AuditServerTest::SetUp();
        pinToday(2026, 6, 30);
        policy(false, false);
    }
    static void policy(bool numbers, bool references)
    {
        com::Retained<json::JsonObject> object = json::JsonObject::create();
        object->addString("invoiceDueSince", com::String("2026-01-01"));
        object->addNumber("invoiceDueDays", 30);
        object->addBoolean("invoiceNumbers", numbers);
        object->addBoolean("invoiceReferences", references);
        Policy::global().load(object);
    }
    int enrolled(const char* identifier)
    {
        return enrolment(student(identifier), course(identifier, "511"), CHOICE(EnrolmentStatus, enrolled));
    }
    // The employer invoices due, and the student invoices due: what the home page counts.
    void writeFixture()
    {
        // By employer: 30 days old counts, 29 not.
        invoice(enrolled("E1"), daysAgo(30), 10000, true);
        invoice(enrolled("E2"), daysAgo(29), 10000, true);
        // By student: due on its date; paid in part counts, paid exactly or more does not; a total
        // of 0 never counts; a date before invoiceDueSince never counts.
        invoice(enrolled("S1"), daysAgo(0), 5000, false);
        invoice(enrolled("S2"), daysAgo(10), 5000, false, {2000, 1000});
        invoice(enrolled("S3"), daysAgo(10), 5000, false, {2000, 3000});
        invoice(enrolled("S4"), daysAgo(10), 5000, false, {6000});
        invoice(enrolled("S5"), daysAgo(10), 0, false);
        com::Clock before;
        before.setIsoDate("2025-12-31");
        invoice(enrolled("S6"), before, 5000, false);
    }
};

TEST_P(AuditInvoiceServer, EmployerInvoicesFallDueAfterTheDaysAndStudentInvoicesOnTheirDate)
{
    AUDIT_TRACED(writeFixture());
    AuditInvoiceNotPaid check(home);
    std::vector<std::string> cells;
    AUDIT_TRACED(cells = findings({&check}));
    const std::vector<std::string> expected = {"Invoices not paid", "Invoices:", "[1 by Employers]",
                                               "Invoices:", "[2 by Students]"};
    EXPECT_EQ(expected, cells);

    // Without a date to count from the check is off.
    Policy::global().load(nullptr);
    AUDIT_TRACED(cells = findings({&check}));
    EXPECT_TRUE(cells.empty());
}

TEST_P(AuditInvoiceServer, TheListShowsWhatIsOwedAndWhenItFellDue)
{
    AUDIT_TRACED(writeFixture());
    AuditInvoiceNotPaid check(home);
    AUDIT_TRACED(findings({&check}));
    click("2 by Students");
    std::vector<std::string> lines = document();
    ASSERT_FALSE(lines.empty());
    const std::string today = daysAgo(0).dateText(), tenDaysAgo = daysAgo(10).dateText();
    // The grid in its first sort, by invoice date: what is owed, and Due By the invoice date.
    auto row = [&](const std::string& needle) {
        for (const std::string& line : lines)
            if (line.find(needle) != std::string::npos)
                return line;
        return std::string();
    };
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    EXPECT_NE(std::string::npos, row("S2").find("|$50.00|$20.00|" + tenDaysAgo)) << all;
    EXPECT_NE(std::string::npos, row("S1").find("|$50.00|$50.00|" + today)) << row("S1");
    EXPECT_TRUE(row("S3").empty());
    EXPECT_NE(-1, std::find(lines.begin(), lines.end(), "Invoices not paid by Students") - lines.begin());

    show(AuditInvoiceNotPaidPage::create(true));
    const std::string due = daysAgo(0).dateText();
    bool found = false;
    for (const std::string& line : document())
        if (line.find("E1") != std::string::npos) {
            found = true;
            // Due By of an employer invoice: its date and the policy's 30 days.
            EXPECT_NE(std::string::npos, line.find("|$100.00|$100.00|" + due)) << line;
        }
    EXPECT_TRUE(found);
}

TEST_P(AuditInvoiceServer, TheWorkbookHoldsTheListWithTenOrTwelveColumns)
{
    AUDIT_TRACED(writeFixture());
    static const char* const script = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
print('sheet %s of %d' % (sheet.name, book.nsheets))
print('columns %d' % max(sheet.row_len(r) for r in range(sheet.nrows)))
for r in range(sheet.nrows):
    print('|'.join(cell_value(sheet.cell(r, c)) or '' for c in range(sheet.row_len(r))))
xf = book.xf_list[sheet.cell_xf_index(4, sheet.row_len(3) - 2)]
print('money ' + book.format_map[xf.format_key].format_str)
)";
    for (bool both : {false, true}) {
        policy(both, both);
        com::Retained<AuditInvoiceNotPaidPage> page = AuditInvoiceNotPaidPage::create(false);
        show(page);
        file::Path path;
        AUDIT_TRACED(page->writeWorkbook(path));
        const std::string read =
            spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + script, path.native());
        EXPECT_NE(std::string::npos, read.find("sheet Invoices of 1")) << read;
        EXPECT_NE(std::string::npos, read.find(both ? "columns 12" : "columns 10")) << read;
        EXPECT_NE(std::string::npos, read.find("money $#,##0.00;[Red]-$#,##0.00")) << read;
        EXPECT_NE(std::string::npos, read.find("s:Invoices not paid by Students")) << read;
        EXPECT_NE(std::string::npos, read.find("|s:Printed on:|s:Today")) << read;
        // The rows in the grid's first sort, by invoice date: S2 (ten days ago), then S1 (today),
        // total, paid and due in dollars.
        const size_t s2 = read.find("s:S2|"), s1 = read.find("s:S1|");
        ASSERT_NE(std::string::npos, s2) << read;
        ASSERT_NE(std::string::npos, s1) << read;
        EXPECT_LT(s2, s1);
        EXPECT_NE(std::string::npos, read.find("n:50|n:30|n:20|", s2)) << read;
    }
}

}  // namespace

AUDIT_ON_BOTH_SERVERS(AuditInvoiceServer);
