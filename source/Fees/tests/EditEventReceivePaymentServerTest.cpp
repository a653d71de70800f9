// Receiving a payment on the event editor, on MariaDB and PostgreSQL: the enrolment's unpaid
// invoices in the grid with what other payments paid, the row of the invoice the page was opened
// for ticked, the refusals, the receipt number by policy, and what a saved payment stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "DialectText.h"
#include "Fees/EditEventReceivePayment.h"
#include "FeesServerSupport.h"
#include "entries/FabricationApplication.h"
#include "formats/Json.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvProcess.h"
#include "values/comClock.h"
#include "values/varVariable.h"

using namespace vieweventtest;
using namespace feestest;

namespace editeventreceivepaymenttest {

using Payment = EditEventDelegate_receivePayment;

class EditEventReceivePaymentServer : public FeesPagesServerTest {
protected:
    void SetUp() override
    {
        FeesPagesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        insert(schema::table::PaymentMethod, {{"_identity", "1"}, {"name", "'Cash'"}});
        // Oldest first: 500.00 unpaid, 300.00 with 100.00 paid elsewhere, 0.00, and 200.00 paid
        // in full elsewhere.
        first = invoice("2025-03-01", 50000);
        second = invoice("2025-03-02", 30000);
        invoice("2025-03-03", 0);
        paidUp = invoice("2025-03-04", 20000);
        elsewhere = payment({{second, 10000}, {paidUp, 20000}});
    }
    void TearDown() override
    {
        editor.clear();
        Policy::global().load(nullptr);
        FeesPagesServerTest::TearDown();
    }
    void policy(const std::string& text)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text.c_str()))->isObject(object)) << text;
        Policy::global().load(object);
    }
    int invoice(const std::string& date, int total) { return invoiceEvent(date, total); }
    // Dated today with a subject: opened again, it saves without a warning or a blank.
    int payment(const std::vector<std::pair<int, int>>& shares)
    {
        // Dated today with a subject: opened again, it saves without a warning or a blank.
        return storedPayment(shares, {{"date", "current_date"}, {"subject", "'Payment'"}});
    }
    Payment& shown(qv::Page* opened)
    {
        show(opened);
        editor = dynamic_cast<EditEventPage*>(fore());
        Payment* delegate = editor ? dynamic_cast<Payment*>(editor->delegate()) : nullptr;
        if (delegate == nullptr) {
            ADD_FAILURE() << "No payment editor is fore: " << documentText();
            throw e::Failure("No payment editor is fore");
        }
        return *delegate;
    }
    // A new payment opened by name for the invoice, as the invoice lists open it.
    Payment& openedFor(int invoiceEvent)
    {
        PageArguments arguments;
        arguments.number = 1;
        arguments.object = var::Identity::create(invoiceEvent);
        return shown(PageFactories::makePage("EditEventPage.openReceivePayment", arguments));
    }
    // Each row as "invoice ticked amount default".
    static std::vector<std::string> rowsOf(Payment& payment)
    {
        std::vector<std::string> lines;
        for (Payment::Installment* row : payment.rows()) {
            std::int32_t cents = 0;
            const bool filled = row->amountEntry.amountIfSet(cents);
            lines.push_back(std::to_string(row->invoiceEvent) + (row->ticked() ? " on " : " off ") +
                            (filled ? std::to_string(cents) : std::string("-")) + " " +
                            std::to_string(row->defaultAmount));
        }
        // The invoices' events follow their dates in the fixture: the grid's order.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    static Payment::Installment* rowOf(Payment& payment, int invoiceEvent)
    {
        for (Payment::Installment* row : payment.rows())
            if (row->invoiceEvent == invoiceEvent)
                return row;
        return nullptr;
    }
    void tick(Payment& payment, int invoiceEvent, bool on)
    {
        Payment::Installment* row = rowOf(payment, invoiceEvent);
        ASSERT_NE(row, nullptr) << invoiceEvent;
        row->tick.setTicked(on);
        row->tick.tickChanged();
    }
    std::string attention() { return joinedMenu(); }
    std::string joinedMenu()
    {
        std::string text;
        for (const std::string& line : menuLines())
            text += line + "\n";
        return text;
    }
    // The stored instalments of the payment, "invoice amount" in invoice order.
    std::vector<std::string> stored(int event)
    {
        std::vector<std::string> lines;
        for (int invoiceEvent : {first, second, paidUp}) {
            const std::string where =
                " from [ReceivePaymentInstallment] where [receivePayment] in (select [_identity] from "
                "[ReceivePayment] where [event] = " +
                std::to_string(event) + ") and [invoice] = " + std::to_string(invoiceEvent);
            if (single("select count(*)" + where) != "0")
                lines.push_back(std::to_string(invoiceEvent) + " " + single("select [amount]" + where));
        }
        return lines;
    }
    std::string documentText()
    {
        std::string text;
        for (const std::string& line : document())
            text += line + "\n";
        return text;
    }

    int first = 0;
    int second = 0;
    int paidUp = 0;
    int elsewhere = 0;
};

TEST_P(EditEventReceivePaymentServer, TheGridListsTheUnpaidInvoicesOldestFirstWithTheOpenedOneTicked)
{
    Payment& payment = openedFor(first);
    // The 0.00 invoice and the one paid in full elsewhere are not offered.
    EXPECT_EQ(
        (std::vector<std::string>{std::to_string(first) + " on 50000 50000", std::to_string(second) + " off - 20000"}),
        rowsOf(payment));
    std::int32_t total = 0;
    ASSERT_TRUE(payment.totalEntry.amountIfSet(total));
    EXPECT_EQ(total, 50000);
    const std::string text = documentText();
    for (const char* shown : {"300.00", "100.00", "200.00", "Payment of", "Outstanding", "Not numbered"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    // Ticking fills the outstanding amount; the total, already set, stays.
    tick(payment, second, true);
    EXPECT_EQ(rowsOf(payment)[1], std::to_string(second) + " on 20000 20000");
    ASSERT_TRUE(payment.totalEntry.amountIfSet(total));
    EXPECT_EQ(total, 50000);
}

TEST_P(EditEventReceivePaymentServer, ASavedPaymentStoresItsTickedInstalmentsAndReloadsWithItsOwnNotPaid)
{
    Payment& payment = openedFor(first);
    tick(payment, second, true);
    // Ticked, filled and unticked: kept in its field, not saved.
    tick(payment, second, false);
    ASSERT_TRUE(editor->save()) << attention();
    const int event = editor->record.identity();
    EXPECT_EQ((std::vector<std::string>{std::to_string(first) + " 50000"}), stored(event));
    EXPECT_EQ(single("select count(*) from [ReceiptNumber]"), "0");

    // Opened again: its own 500.00 does not count as paid, so the first invoice stays listed.
    editor.clear();
    Payment& again = shown(EditEventPage::create(var::Identity::create(event)));
    EXPECT_EQ(
        (std::vector<std::string>{std::to_string(first) + " on 50000 50000", std::to_string(second) + " off - 20000"}),
        rowsOf(again));
}

// A payment that pays an invoice others have since paid in full keeps that row: left out, its
// stored instalment would escape the sum check and the stored amounts could differ from the total.
TEST_P(EditEventReceivePaymentServer, AnInvoicePaidInFullElsewhereStaysListedForThePaymentThatPaysIt)
{
    const int own = payment({{first, 10000}, {paidUp, 5000}});
    Payment& payment = shown(EditEventPage::create(var::Identity::create(own)));
    EXPECT_EQ(
        (std::vector<std::string>{std::to_string(first) + " on 10000 50000", std::to_string(second) + " off - 20000",
                                  std::to_string(paidUp) + " on 5000 0"}),
        rowsOf(payment));
    std::int32_t total = 0;
    ASSERT_TRUE(payment.totalEntry.amountIfSet(total));
    EXPECT_EQ(total, 15000);
    // Unticking it must be seen by the sum check.
    tick(payment, paidUp, false);
    EXPECT_FALSE(editor->save());
    EXPECT_NE(
        attention().find(
            framework::localize(com::String("{ReceivePaymentInstallment-|s} and {ReceivePayment.total} do not match"))
                .text()),
        std::string::npos)
        << attention();
    payment.totalEntry.setAmount(10000);
    ASSERT_TRUE(editor->save()) << attention() << documentText();
    EXPECT_EQ((std::vector<std::string>{std::to_string(first) + " 10000"}), stored(own));
}

// Cases whose text or drawing is the same on every server: run on one.
class EditEventReceivePaymentMariaDB : public EditEventReceivePaymentServer {};

// The grid's query as SQL Server and Firebird would read it: the paid-elsewhere sum is a
// sub-query that leaves this payment out.
TEST_P(EditEventReceivePaymentMariaDB, TheInvoiceQueryInTheOtherDialects)
{
    Payment::InvoiceQuery query;
    query.whereFor(1, 7);
    const std::string sql = selectText(query);
    EXPECT_NE(sql.find("(select sum("), std::string::npos) << sql;
    EXPECT_NE(sql.find("[ReceivePaymentInstallment]"), std::string::npos) << sql;
    testsupport::expectSqlServerAndFirebirdText(*application->queryCommand(), sql);
}

TEST_P(EditEventReceivePaymentServer, TheRefusals)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> ticked;  // row of first/second (1, 2), amount (-1 empty)
        int total;  // -1 empty
        const char* message;
    };
    const Case cases[] = {
        {"no row ticked", {}, 100, "{EventType.receivePayment} has no {ReceivePaymentInstallment-|s}"},
        {"sum differs",
         {{1, 10000}, {2, 5000}},
         16000,
         "{ReceivePaymentInstallment-|s} and {ReceivePayment.total} do not match"},
        {"zero amount", {{1, 0}}, 100, "Amount must be positive!"},
        {"zero total", {{1, 100}}, 0, "Total must be more than zero"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        editor.clear();
        Payment& payment =
            shown(EditEventPage::createAddOfType(nullptr, var::Identity::create(1), CHOICE(EventType, receivePayment)));
        for (const auto& [which, amount] : each.ticked) {
            const int invoiceEvent = which == 1 ? first : second;
            tick(payment, invoiceEvent, true);
            rowOf(payment, invoiceEvent)->amountEntry.setAmount(amount);
        }
        payment.totalEntry.setAmount(each.total);
        EXPECT_FALSE(editor->save());
        const std::string localized = framework::localize(com::String(each.message)).text();
        EXPECT_NE(attention().find(localized), std::string::npos) << localized << "\n" << attention();
        editor->discard();
        pump();
    }
    EXPECT_EQ(single("select count(*) from [ReceivePayment]"), "1");
}

TEST_P(EditEventReceivePaymentServer, UnderReceiptNumbersTheNumberIsRequiredAndStored)
{
    policy(R"({"receiptNumbers": true})");
    Payment& payment = openedFor(first);
    EXPECT_EQ(documentText().find("Not numbered"), std::string::npos);
    ASSERT_FALSE(editor->record.receivePayment.number.number.isAutomatic());
    (void)payment;
    EXPECT_FALSE(editor->save());
    EXPECT_NE(attention().find("cannot be left blank!"), std::string::npos) << attention();
    EXPECT_EQ(single("select count(*) from [ReceiptNumber]"), "0");
}

TEST_P(EditEventReceivePaymentServer, APaymentOfTwoInvoicesMatchesItsImage)
try {
    Payment& payment = openedFor(first);
    com::Calendar date;
    date.year = 2025;
    date.month = 3;
    date.day = 6;
    editor->dateEntry.setDate(date);
    tick(payment, second, true);
    payment.totalEntry.setAmount(70000);
    editor->refresh();
    pump();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "payment-of-two-invoices.png",
                                                   "source/Fees/tests/data"),
              "ok\n");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// With no payment method to choose, the required method says so beside its field and links to
// where the methods are kept; back from there, whichever way the person comes back ("Where am I",
// Back, or the return of the page opened), the method added meanwhile is offered and the payment
// saves with it and with the comment typed before the link was followed, still in its field.
TEST_P(EditEventReceivePaymentServer, WithNoPaymentMethodTheFieldSaysWhereToAddOne)
try {
    for (const char* sql :
         {"delete from [ReceivePaymentInstallment]", "delete from [ReceivePayment]", "delete from [PaymentMethod]"})
        other(sql);
    // Without a page that keeps them the field only says that there are none.
    (void)openedFor(first);
    EXPECT_NE(documentText().find("There are no Payment Methods yet.|"), std::string::npos) << documentText();
    editor->discard();
    pump();

    int opened = 0, method = 1;
    fabrication::FabricationApplication::instance()->setRowsKeptAt(
        [&](const framework::ModelOfTable* table, fabrication::FabricationApplication::RowsKeptAt& out) {
            if (table != schema::table::PaymentMethod)
                return false;
            out.caption = com::String("Manage Payment Methods");
            out.open = [&]() {
                ++opened;
                insert(schema::table::PaymentMethod, {{"_identity", std::to_string(++method)}, {"name", "'Card'"}});
                qv::Process* managing = qv::Process::create(nullptr);
                managing->appendStep(PageFactories::placeholder("ManageSimpleTypesPage.PaymentMethod"));
                return managing;
            };
            return true;
        });
    struct Forget {
        ~Forget() { fabrication::FabricationApplication::instance()->setRowsKeptAt(nullptr); }
    } forget;
    const struct {
        const char* way;
        std::function<void()> back;
    } ways[] = {
        {"Where am I",
         [&] {
             // The editor's own line of the menu, as a person clicks it.
             qv::Link* line = shelltest::findLink(shelltest::sideMenu(window(), "Where am I"), "Add Event");
             ASSERT_TRUE(line) << ::testing::PrintToString(shelltest::sideMenuLines(window()));
             line->click();
         }},
        {"Back", [&] { fore()->previousStep(); }},
        {"the page's return", [&] { fore()->nextStep(); }},
    };
    for (const auto& each : ways) {
        SCOPED_TRACE(each.way);
        for (const char* sql :
             {"delete from [ReceivePaymentInstallment]", "delete from [ReceivePayment]", "delete from [PaymentMethod]"})
            other(sql);
        Payment& payment = openedFor(first);
        EXPECT_NE(documentText().find("There are no Payment Methods yet: add them through [Manage Payment Methods]"),
                  std::string::npos)
            << documentText();
        // A comment typed, the memo still holding the focus as the link is followed.
        ASSERT_TRUE(editor->commentEntry.memo() && editor->commentEntry.memo()->setFocus());
        pump();
        const std::string comment = std::string("Paid by ") + each.way;
        for (char c : comment)
            headless->typeCharacter(static_cast<unsigned char>(c));
        pump();
        qv::Link* manage = shelltest::findWindowLink(window(), "Manage Payment Methods");
        ASSERT_TRUE(manage);
        manage->click();
        pump();
        ASSERT_NE(editor.get(), fore());
        each.back();
        pump();
        ASSERT_EQ(editor.get(), fore());
        EXPECT_EQ(documentText().find("There are no Payment Methods yet"), std::string::npos) << documentText();
        EXPECT_EQ(method, payment.methodEntry.identity());
        ASSERT_TRUE(editor->commentEntry.memo());
        EXPECT_EQ(comment, editor->commentEntry.memo()->text().cString());
        EXPECT_TRUE(editor->save()) << attention() << documentText();
        EXPECT_EQ(comment,
                  single("select [comment] from [Event] where [_identity] = (select [event] from "
                         "[ReceivePayment] where [_identity] = (select max([_identity]) from "
                         "[ReceivePayment]))"));
        editor.clear();
        pump();
    }
    EXPECT_EQ(3, opened);
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

ODBC_ON_BOTH_SERVERS(EditEventReceivePaymentServer);
ODBC_ON_MARIADB(EditEventReceivePaymentMariaDB);

}  // namespace editeventreceivepaymenttest
