// The fee events on the event view page, on MariaDB and PostgreSQL: the fee lines of a fee row by
// kind and method, the three module grids by stored fee module type with their sub-totals, the
// other fees, the number lines by policy, a fee row deleted between two builds, the payment's
// instalments and method, the contribution fee columns, the totals of invoices saved through the
// editor against what they stored and python's decimal calculator, and the reference images
// (VANTO_UPDATE_GOLDEN=1 makes them anew). The fee rows are written raw: the view computes
// nothing, so what it shows must be what was stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "DialectText.h"
#include "Events/EventsPages.h"
#include "Fees/EditEventInvoice.h"
#include "Fees/ViewEventFees.h"
#include "Fees/ViewEventPayment.h"
#include "FeesServerSupport.h"
#include "formats/Json.h"
#include "records/SqlSelect.h"
#include "values/comMoney.h"

using namespace vieweventtest;
using namespace feestest;

namespace vieweventfeestest {

using Columns = std::vector<std::pair<std::string, std::string>>;

std::string joined(const Lines& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

std::string money(int cents) { return com::formatMoney(cents); }

class ViewEventFeesServer : public FeesPagesServerTest {
protected:
    void SetUp() override
    {
        FeesPagesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        insert(schema::table::OtherFee, {{"_identity", "1"}, {"name", "'Enrolment fee'"}});
        insert(schema::table::OtherFee, {{"_identity", "2"}, {"name", "'Kit'"}});
        insert(schema::table::PaymentMethod, {{"_identity", "1"}, {"name", "'Cash'"}});
        PageFactories::addPage("ViewSimpleTypePage.PaymentMethod", [this](const PageArguments& given) -> qv::Page* {
            caught.push_back({"ViewSimpleTypePage.PaymentMethod", given.number, given.text, given.object});
            return nullptr;
        });
    }
    void TearDown() override
    {
        PageFactories::remove("ViewSimpleTypePage.PaymentMethod");
        for (framework::ModelOfChoiceItem* type :
             {CHOICE(EventType, invoice), CHOICE(EventType, statementOfFees), CHOICE(EventType, receivePayment),
              CHOICE(EventType, studentContributionFee)})
            ViewEventDelegate::registerFactory(type, nullptr);
        FeesPagesServerTest::TearDown();
    }
    void policy(const std::string& text)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text.c_str()))->isObject(object)) << text;
        Policy::global().load(object);
    }
    static bool isInvoice(framework::ModelOfChoiceItem* type) { return type == CHOICE(EventType, invoice); }
    // A fee event of the type with its fee row of the columns given (none for a payment or a
    // contribution fee); the event's identity, the fee row's too.
    int feeEvent(framework::ModelOfChoiceItem* type, Columns fee = {}, const std::string& date = "2025-03-04")
    {
        const int event = addEvent(type, {{"date", "'" + date + "'"}, {"subject", "'Term fees'"}});
        if (isInvoice(type) || type == CHOICE(EventType, statementOfFees)) {
            // Whatever the case leaves out is 0, the tuition method manual: no column is left to the
            // fixture's filler, whose 1 would be a cent.
            Columns row = {{"_identity", std::to_string(event)}, {"event", std::to_string(event)}};
            for (const char* column : {"creditTransferFeeModules",
                                       "creditTransferFeeTotal",
                                       "otherFeeRounding",
                                       "otherFeeTotal",
                                       "resourceFeeHours",
                                       "resourceFeeModules",
                                       "resourceFeeRounding",
                                       "resourceFeeTotal",
                                       "rplFeeHours",
                                       "rplFeeModules",
                                       "rplFeeRounding",
                                       "rplFeeTotal",
                                       "svtsCompliance",
                                       "total",
                                       "totalHours",
                                       "totalModules",
                                       "tuitionFeeHours",
                                       "tuitionFeeModules",
                                       "tuitionFeeRounding",
                                       "tuitionFeeTotal"})
                row.emplace_back(column, "0");
            row.emplace_back("tuitionFeeMethod", item(CHOICE(FeeMethod, manual)));
            if (isInvoice(type))
                row.emplace_back("employerInvoiced", "0");
            for (const auto& [column, value] : fee) {
                bool replaced = false;
                for (auto& each : row)
                    if (each.first == column) {
                        each.second = value;
                        replaced = true;
                    }
                if (!replaced)
                    row.emplace_back(column, value);
            }
            insert(isInvoice(type) ? schema::table::Invoice : schema::table::StatementOfFees, row);
        }
        return event;
    }
    // A module line of the event for a new module enrolment with the scheduled hours, and its row in
    // the module table of the fee type (none when the type is null); the line's identity.
    int line(int event, const std::string& code, int scheduled, framework::ModelOfChoiceItem* feeType,
             Columns fees = {}, bool invoice = true)
    {
        const int row = insert(schema::table::ModuleEvent,
                               {{"event", std::to_string(event)},
                                {"moduleEnrolment", std::to_string(moduleEnrolment(code, scheduled))},
                                {"type", item(CHOICE(ModuleEventType, referenced))}});
        if (feeType != nullptr) {
            fees.emplace_back("_identity", std::to_string(row));
            fees.emplace_back("module", std::to_string(row));
            fees.emplace_back("type", item(feeType));
            insert(invoice ? schema::table::InvoiceModule : schema::table::StatementOfFeesModule, fees);
        }
        return row;
    }
    void otherFee(int event, int type, int amount)
    {
        insert(
            schema::table::InvoiceOtherFee,
            {{"invoice", std::to_string(event)}, {"type", std::to_string(type)}, {"amount", std::to_string(amount)}});
    }
    // The page of the event in a window tall enough for all of it, its stamps fixed, for an image.
    void viewWhole(int event)
    {
        other("update [Event] set [_created] = '2025-03-04 09:00:00', [_modified] = '2025-03-04 09:30:00'");
        view(event);
        window()->resize(1000, 1200);
        pump();
    }
    std::string shown(int event)
    {
        view(event);
        return afterEnrolment(body());
    }
    // The form's part of the page: the first line after the enrolment rows.
    std::string form(int event)
    {
        const std::string all = shown(event);
        return all.substr(0, all.find('\n'));
    }
};

// ---- The table of view delegates ---------------------------------------------------------------

// With the events' and the fees' delegates registered, as the program's start does, no fee type is
// left on the generic delegate.
TEST_P(ViewEventFeesServer, NoFeeTypeIsLeftOnTheGenericDelegate)
{
    registerEventsPages();
    registerFeesPages();
    const Lines generic = genericViewTypes();
    EXPECT_EQ((Lines{"attendance", "employerComment", "internalTransfer", "licenceReminderSent"}), generic);
    EXPECT_EQ(&ViewEventDelegate_invoice::create, ViewEventDelegate::factoryFor(CHOICE(EventType, invoice)));
    EXPECT_EQ(&ViewEventDelegate_statementOfFees::create,
              ViewEventDelegate::factoryFor(CHOICE(EventType, statementOfFees)));
    EXPECT_EQ(&ViewEventDelegate_receivePayment::create,
              ViewEventDelegate::factoryFor(CHOICE(EventType, receivePayment)));
    EXPECT_EQ(&ViewEventDelegate_studentContributionFee::create,
              ViewEventDelegate::factoryFor(CHOICE(EventType, studentContributionFee)));
    // The Locals bound at the start, to their owners' tables.
    EXPECT_EQ(schema::table::Invoice, invoiceViewLocal().feeTable());
    EXPECT_EQ(schema::table::StatementOfFeesModule, statementOfFeesViewLocal().moduleTable());
    EXPECT_EQ(std::string("{StatementOfFeesOtherFee-|s}"), statementOfFeesViewLocal().otherFeesCaption.text());
}

// ---- Fee lines ----------------------------------------------------------------------------------

// One fee row a case, on a statement of fees (no number line): the lines of the kinds from one cent
// with their method texts, the SVTS line when set, the total always.
TEST_P(ViewEventFeesServer, TheFeeLinesByKindAndMethod)
{
    const std::string head = "Statement Of Fees|Date:|04/03/2025|";
    const std::string perHour = item(CHOICE(FeeMethod, ratePerHour));
    struct Case {
        const char* name;
        Columns fee;
        std::string expected;
    };
    const Case cases[] = {
        {"tuition only, per hour",
         {{"tuitionFeeTotal", "40050"},
          {"tuitionFeeMethod", perHour},
          {"tuitionFeeHours", "20"},
          {"tuitionFeeRate", "2000"},
          {"tuitionFeeRounding", "50"},
          {"rplFeeTotal", "0"},
          {"resourceFeeTotal", "0"},
          {"creditTransferFeeTotal", "0"},
          {"otherFeeTotal", "0"},
          {"total", "40050"}},
         "Tuition Fee:|" + money(40050) + " = 20 hours @ " + money(2000) + " + " + money(50) + " rounding|Total:|" +
             money(40050)},
        {"total per hour reads as per hour",
         {{"tuitionFeeTotal", "100"},
          {"tuitionFeeMethod", item(CHOICE(FeeMethod, totalPerHour))},
          {"tuitionFeeHours", "3"},
          {"tuitionFeeRate", "33"},
          {"tuitionFeeRounding", "1"},
          {"total", "100"}},
         "Tuition Fee:|" + money(100) + " = 3 hours @ " + money(33) + " + " + money(1) + " rounding|Total:|" +
             money(100)},
        {"per module, localized",
         {{"tuitionFeeTotal", "30000"},
          {"tuitionFeeMethod", item(CHOICE(FeeMethod, ratePerModule))},
          {"tuitionFeeModules", "3"},
          {"tuitionFeeRate", "10000"},
          {"tuitionFeeRounding", "0"},
          {"total", "30000"}},
         "Tuition Fee:|" + money(30000) + " = 3 Modules @ " + money(10000) + " + " + money(0) + " rounding|Total:|" +
             money(30000)},
        {"manual",
         {{"tuitionFeeTotal", "12345"}, {"tuitionFeeMethod", item(CHOICE(FeeMethod, manual))}, {"total", "12345"}},
         "Tuition Fee:|" + money(12345) + " manual|Total:|" + money(12345)},
        {"every kind from one cent, SVTS first",
         {{"svtsCompliance", "1"},
          {"tuitionFeeTotal", "1"},
          {"rplFeeTotal", "2"},
          {"rplFeeMethod", item(CHOICE(FeeMethod, manual))},
          {"resourceFeeTotal", "3"},
          {"resourceFeeMethod", item(CHOICE(FeeMethod, manual))},
          {"creditTransferFeeTotal", "4"},
          {"otherFeeTotal", "5"},
          {"total", "15"}},
         "SVTS Compliance?:|Yes|Tuition Fee:|" + money(1) + " manual|RPL Fee:|" + money(2) + " manual|Resource Fee:|" +
             money(3) + " manual|Credit Transfer Fee:|" + money(4) + "|Other Fees:|" + money(5) + "|Total:|" +
             money(15)},
        {"zero and negative totals leave their lines out",
         {{"svtsCompliance", "0"},
          {"tuitionFeeTotal", "0"},
          {"rplFeeTotal", "-5"},
          {"resourceFeeTotal", "0"},
          {"creditTransferFeeTotal", "0"},
          {"otherFeeTotal", "0"},
          {"total", "0"}},
         "Total:|" + money(0)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int event = feeEvent(CHOICE(EventType, statementOfFees), each.fee);
        EXPECT_EQ(head + each.expected + "|Subject:|Term fees|Comment:|", form(event));
    }
}

// ---- Module grids -------------------------------------------------------------------------------

TEST_P(ViewEventFeesServer, TheModuleGridsByStoredTypeWithTheirSubTotals)
{
    const int event = feeEvent(CHOICE(EventType, invoice),
                               {{"tuitionFeeTotal", "60000"},
                                {"tuitionFeeHours", "50"},
                                {"rplFeeTotal", "15000"},
                                {"rplFeeHours", "10"},
                                {"resourceFeeTotal", "0"},
                                {"creditTransferFeeTotal", "2500"},
                                {"total", "77500"}});
    line(event, "N1", 30, CHOICE(FeeModuleType, normal), {{"hours", "20"}, {"tuitionFee", "24000"}});
    line(event, "N2", 30, CHOICE(FeeModuleType, normal), {{"hours", "30"}, {"tuitionFee", "36000"}});
    line(event, "R1", 10, CHOICE(FeeModuleType, rpl), {{"hours", "10"}, {"rplFee", "15000"}});
    line(event, "C1", 40, CHOICE(FeeModuleType, creditTransfer), {{"hours", "0"}, {"creditTransferFee", "2500"}});
    const std::string grids = shown(event);
    // An empty first cell joins the folder row to the header row in the text; "[...]" is the cut of a
    // no-wrap name.
    const std::string expected = "\nNormal Modules\nCode|Name|Hours|Tuition Fee|Core\nN1|Unit N1[...]|20 of 30|" +
        money(24000) + "\nN2|Unit N2[...]|30|" + money(36000) + "\nSub-total:|50|" + money(60000) +
        "\nRPL Modules\nCode|Name|Hours|RPL Fee|Core\nR1|Unit R1[...]|10|" + money(15000) + "\nSub-total:|10|" +
        money(15000) + "\nCredit Transfer Modules\nCode|Name|Hours|Credit Transfer Fee|Core\nC1|Unit C1[...]|0|" +
        money(2500) + "\nSub-total:|0|" + money(2500) + "\n";
    EXPECT_EQ(expected, grids.substr(grids.find('\n'))) << grids;
    EXPECT_EQ(CHOICE(FeeModuleType, creditTransfer), dynamic_cast<ViewEventFees*>(page->delegate())->currentType());

    // With a resource total the normal and RPL grids get the resource column and sub-total cell.
    other("update [Invoice] set [resourceFeeTotal] = 700 where [_identity] = " + std::to_string(event));
    other("update [InvoiceModule] set [resourceFee] = 350 where [type] <> " +
          item(CHOICE(FeeModuleType, creditTransfer)));
    const std::string withResource = afterEnrolment(rebuilt());
    for (const std::string& part :
         Lines{"Code|Name|Hours|Tuition Fee|Resource Fee|Core\n",
               "\nN2|Unit N2[...]|30|" + money(36000) + "|" + money(350) + "\n",
               "Sub-total:|50|" + money(60000) + "|" + money(700) + "\n", "Code|Name|Hours|RPL Fee|Resource Fee|Core\n",
               "Sub-total:|10|" + money(15000) + "|" + money(700) + "\n", "Code|Name|Hours|Credit Transfer Fee|Core\n",
               "Sub-total:|0|" + money(2500) + "\n"})
        EXPECT_NE(std::string::npos, withResource.find(part)) << part << "\n" << withResource;
}

// No module line of a kind: the normal grid alone writes its heading and "None"; lines whose fee
// row is missing are in no grid; without other fees there is no other-fee grid.
TEST_P(ViewEventFeesServer, OnlyTheNormalGridShowsNoneAndLinesWithoutAFeeRowAreInNoGrid)
{
    const int event = feeEvent(CHOICE(EventType, invoice), {{"total", "0"}});
    line(event, "X1", 10, nullptr);
    EXPECT_EQ("\nNormal Modules\nNone\n", shown(event).substr(shown(event).find('\n')));
}

TEST_P(ViewEventFeesServer, TheOtherFeesWithTheirSubTotal)
{
    const int event = feeEvent(CHOICE(EventType, invoice), {{"otherFeeTotal", "7500"}, {"total", "7500"}});
    otherFee(event, 1, 5000);
    otherFee(event, 2, 2500);
    // Another invoice's other fee stays off this one.
    otherFee(feeEvent(CHOICE(EventType, invoice), {{"total", "100"}}), 2, 100);
    const std::string text = shown(event);
    EXPECT_NE(std::string::npos, text.find("|Other Fees:|" + money(7500) + "|Total:|")) << text;
    const std::string grid = text.substr(text.find("\nOther Fees\n"));
    EXPECT_EQ("\nOther Fees\nType|Amount\nEnrolment fee|" + money(5000) + "\nKit|" + money(2500) + "\nSub-total:|" +
                  money(7500) + "\n",
              grid);
}

// ---- Number lines -------------------------------------------------------------------------------

TEST_P(ViewEventFeesServer, TheNumberLinesByPolicyAndNumber)
{
    const int unnumbered = feeEvent(CHOICE(EventType, invoice), {{"total", "0"}, {"employerInvoiced", "0"}});
    const int numbered = feeEvent(CHOICE(EventType, invoice), {{"total", "0"}, {"employerInvoiced", "1"}});
    insert(schema::table::InvoiceNumber,
           {{"_identity", std::to_string(numbered)}, {"invoice", std::to_string(numbered)}, {"number", "'INV-7'"}});
    struct Case {
        const char* policy;
        int event;
        std::string line;
    };
    const Case cases[] = {
        {R"({"invoiceNumbers": false})", unnumbered,
         "Invoice #:|Not numbered|Employer Invoiced?:|No, Student invoiced WA RAPT|"},
        {R"({"invoiceNumbers": true})", unnumbered, "Invoice #:||Employer Invoiced?:|No, Student invoiced WA RAPT|"},
        {R"({"invoiceNumbers": false})", numbered,
         "Invoice #:|INV-7|Employer Invoiced?:|Yes, Employer invoiced WA RAPT|"},
        {R"({"invoiceNumbers": true})", numbered,
         "Invoice #:|INV-7|Employer Invoiced?:|Yes, Employer invoiced WA RAPT|"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.policy) + " " + std::to_string(each.event));
        policy(each.policy);
        page.clear();
        EXPECT_EQ("Invoice|Date:|04/03/2025|" + each.line + "Total:|" + money(0) + "|Subject:|Term fees|Comment:|",
                  form(each.event));
    }
    // A statement of fees has no number line, whatever the policy.
    EXPECT_EQ("Statement Of Fees|Date:|04/03/2025|Total:|" + money(0) + "|Subject:|Term fees|Comment:|",
              form(feeEvent(CHOICE(EventType, statementOfFees), {{"total", "0"}})));
}

// A fee row deleted by another user between two builds: the second build shows what a first build
// without a row shows (the heading, the number line, an empty total and the grids from the module
// lines), not the amounts of the first.
TEST_P(ViewEventFeesServer, AFeeRowDeletedBeforeALaterBuildShowsTheEmptyState)
{
    const int event = feeEvent(CHOICE(EventType, invoice),
                               {{"tuitionFeeTotal", "9900"},
                                {"tuitionFeeHours", "10"},
                                {"otherFeeTotal", "100"},
                                {"total", "10000"},
                                {"employerInvoiced", "0"}});
    line(event, "D1", 10, CHOICE(FeeModuleType, normal), {{"hours", "10"}, {"tuitionFee", "9900"}});
    otherFee(event, 1, 100);
    const std::string before = shown(event);
    ASSERT_NE(std::string::npos, before.find(money(9900))) << before;
    const std::string empty = "Invoice|Date:|04/03/2025|Invoice #:|Not numbered|Employer Invoiced?:| WA RAPT|Total:||"
                              "Subject:|Term fees|Comment:|\nNormal Modules\nNone\n";
    other("delete from [InvoiceOtherFee]; delete from [InvoiceModule]; delete from [Invoice]");
    EXPECT_EQ(empty, afterEnrolment(rebuilt()));
    // A new page over the same event agrees.
    page.clear();
    EXPECT_EQ(empty, shown(event));
}

// ---- The payment --------------------------------------------------------------------------------

class ViewEventPaymentServer : public ViewEventFeesServer {
protected:
    // An invoice of the date with its number; its event.
    int invoice(const std::string& date, const std::string& number)
    {
        const int event = feeEvent(CHOICE(EventType, invoice), {{"total", "0"}}, date);
        insert(
            schema::table::InvoiceNumber,
            {{"_identity", std::to_string(event)}, {"invoice", std::to_string(event)}, {"number", "'" + number + "'"}});
        return event;
    }
    // A payment of the shares (invoice event, cents) by cash; its event.
    int payment(const std::vector<std::pair<int, int>>& shares, const char* receipt = nullptr)
    {
        const int event = storedPayment(shares, {{"date", "'2025-03-10'"}, {"subject", "'Term fees'"}});
        if (receipt != nullptr)
            insert(schema::table::ReceiptNumber,
                   {{"receivePayment", std::to_string(event)}, {"number", "'" + std::string(receipt) + "'"}});
        return event;
    }
    ViewEventDelegate_receivePayment& delegate()
    {
        auto* found = dynamic_cast<ViewEventDelegate_receivePayment*>(page->delegate());
        if (found == nullptr)
            throw e::Failure("No payment view");
        return *found;
    }
};

// Instalments by the invoice's date, then its number; another payment's are not listed; the grid
// grants no right and writes no link.
TEST_P(ViewEventPaymentServer, TheInstalmentsByInvoiceDateThenNumberWithoutLinks)
{
    const int later = invoice("2025-03-05", "INV-1");
    const int sameDayB = invoice("2025-03-02", "INV-9");
    const int sameDayA = invoice("2025-03-02", "INV-3");
    const int paid = payment({{later, 10000}, {sameDayB, 2000}, {sameDayA, 3000}}, "R-100");
    payment({{later, 999}});
    const std::string text = shown(paid);
    EXPECT_EQ("Receive Payment|Date:|10/03/2025|Receipt #:|R-100|Method:|[Cash]|Subject:|Term fees|Comment:|\n"
              "Installments\nDate|Invoice #|Amount\n02/03/2025|INV-3|" +
                  money(3000) + "\n02/03/2025|INV-9|" + money(2000) + "\n05/03/2025|INV-1|" + money(10000) + "\n",
              text);
    EXPECT_EQ(fabrication::GridLinkRights::noLinks, delegate().installments().linkRights());
    // The page's own menu stays; nothing in it is the grid's.
    for (const std::string& menu : menuLines())
        EXPECT_EQ(std::string::npos, menu.find("Installment")) << menu;

    // The method opens its view page.
    click("Cash");
    ASSERT_FALSE(caught.empty());
    EXPECT_EQ("ViewSimpleTypePage.PaymentMethod", caught.back().name);
    EXPECT_EQ(1, caught.back().number);
    // Without the view right on payment methods (the invoices' rights) the method is greyed.
    denyEvent(CHOICE(EventType, invoice), false, false, false, true);
    page.clear();
    const std::string greyed = shown(paid);
    EXPECT_NE(std::string::npos, greyed.find("|Method:|Cash|")) << greyed;
    EXPECT_EQ(nullptr, findLink("Cash"));
}

// No instalment: the heading over the empty grid; the receipt number line by policy.
TEST_P(ViewEventPaymentServer, APaymentWithoutInstalmentsAndItsNumberLineByPolicy)
{
    const int event = payment({});
    const std::string text = shown(event);
    EXPECT_EQ("Receive Payment|Date:|10/03/2025|Receipt #:|Not numbered|Method:|[Cash]|Subject:|Term fees|Comment:|\n"
              "Installments\nNo Installments found.\n",
              text);
    policy(R"({"receiptNumbers": true})");
    EXPECT_NE(std::string::npos, afterEnrolment(rebuilt()).find("|Receipt #:||Method:|")) << afterEnrolment(body());
    // A payment event without its payment row still shows the heading and the empty grid.
    page.clear();
    EXPECT_EQ("Receive Payment|Date:|10/03/2025|Receipt #:||Method:||Subject:|Term fees|Comment:|\n"
              "Installments\nNo Installments found.\n",
              shown(feeEvent(CHOICE(EventType, receivePayment), {}, "2025-03-10")));
}

// Cases whose text or drawing is the same on every server: run on one.
class ViewEventPaymentMariaDB : public ViewEventPaymentServer {};

// The instalment select as SQL Server and Firebird would read it.
TEST_P(ViewEventPaymentMariaDB, TheInstalmentQueryInTheOtherDialects)
{
    ViewEventDelegate_receivePayment::InstallmentQuery query;
    query.receivePayment.whereEquals(7);
    const std::string sql = selectText(query, &query.byDate);
    EXPECT_NE(sql.find("[InvoiceNumber]"), std::string::npos) << sql;
    EXPECT_NE(sql.find(" order by "), std::string::npos) << sql;
    testsupport::expectSqlServerAndFirebirdText(*application->queryCommand(), sql);
}

// ---- The contribution fee -----------------------------------------------------------------------

TEST_P(ViewEventFeesServer, TheContributionFeeAndScheduledHoursColumns)
{
    const int event = feeEvent(CHOICE(EventType, studentContributionFee));
    other("update [ModuleEvent] set [studentContributionFee] = 4500 where [_identity] = " +
          std::to_string(line(event, "S1", 20, nullptr)));
    other("update [ModuleEvent] set [studentContributionFee] = null where [_identity] = " +
          std::to_string(line(event, "S2", 15, nullptr)));
    const std::string text = shown(event);
    EXPECT_EQ("Student Contribution Fee|Date:|04/03/2025|Subject:|Term fees|Comment:|\n"
              "Referenced Modules\nCode|Name|Student Contribution Fee|Scheduled Hours|Core\nS1|Unit S1[...]|" +
                  money(4500) + "|20\nS2|Unit S2[...]||15\n",
              text);
}

// ---- Agreement with what the editor stored ------------------------------------------------------

// Fifty invoices saved through the editor and then viewed: every sub-total and total shown is the
// stored value, and python's decimal calculator agrees with the tuition cells shown and with the
// grand total from the kinds.
TEST_P(ViewEventFeesServer, InvoicesSavedThroughTheEditorShowWhatTheyStored)
try {
    std::mt19937 random(20261221);
    auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const int recognised = insert(schema::table::Mark, {{"name", "'Recognised'"}, {"outcome", "'51'"}});
    const int credited = insert(schema::table::Mark, {{"name", "'Credited'"}, {"outcome", "'60'"}});
    std::vector<int> events;
    for (int n = 0; n < 50; ++n) {
        SCOPED_TRACE(n);
        const int enrolment = 100 + n;
        ownEnrolment(enrolment, "2024-0" + std::to_string(1 + n / 18) + "-" + std::to_string(10 + n % 18));
        for (int at = 1 + below(5); at > 0; --at) {
            const int kind = below(3);
            const int made =
                moduleEnrolment("V" + std::to_string(n) + "x" + std::to_string(at), 1 + below(90), enrolment);
            other("update [ModuleEnrolment] set [status] = " + item(CHOICE(ModuleEnrolmentStatus, assessed)) +
                  (kind == 0 ? std::string() : ", [mark] = " + std::to_string(kind == 1 ? recognised : credited)) +
                  " where [_identity] = " + std::to_string(made));
        }
        show(EditEventPage::createAddOfType(nullptr, var::Identity::create(enrolment), CHOICE(EventType, invoice)));
        editor = dynamic_cast<EditEventPage*>(fore());
        auto* fees = editor ? dynamic_cast<EditEventFees*>(editor->delegate()) : nullptr;
        ASSERT_NE(fees, nullptr) << joined(document());
        fees->tuition().setMethod(CHOICE(FeeMethod, totalPerHour));
        fees->tuition().countModules();
        fees->tuition().total.setAmount(5000 + below(500000));
        fees->tuition().totalChanged();
        fees->resource().rate.setAmount(below(3) == 0 ? 0 : below(1500));
        fees->resource().rateChanged();
        fees->rpl().setMethod(CHOICE(FeeMethod, totalPerModule));
        fees->rpl().countModules();
        fees->rpl().total.setAmount(below(80000));
        fees->rpl().totalChanged();
        fees->creditTransfer().rate.setAmount(below(5000));
        fees->creditTransfer().rateChanged();
        fees->recalculate();
        ASSERT_TRUE(editor->save()) << joined(menuLines()) << joined(document());
        events.push_back(editor->record.identity());
        editor.clear();
        pump();
    }
    std::string operations;
    std::vector<std::string> totals;
    int spreads = 0;
    for (int event : events) {
        SCOPED_TRACE(event);
        const std::string where = " from [Invoice] where [_identity] = " + std::to_string(event);
        auto stored = [&](const char* column) {
            return std::stoi(single(std::string("select [") + column + "]" + where));
        };
        const int tuition = stored("tuitionFeeTotal"), resource = stored("resourceFeeTotal"),
                  rpl = stored("rplFeeTotal"), credit = stored("creditTransferFeeTotal"),
                  other = stored("otherFeeTotal"), total = stored("total");
        page.clear();
        const std::string text = shown(event);
        EXPECT_NE(std::string::npos, text.find("|Total:|" + money(total) + "|")) << text;
        // Each grid's sub-total row, with the resource cell where there is a resource total.
        const std::string withResource = resource >= 1 ? "|" + money(resource) : "";
        auto subTotal = [&](int hours, int amount, const std::string& tail) {
            return "\nSub-total:|" + std::to_string(hours) + "|" + money(amount) + tail + "\n";
        };
        const std::string gridsText = text.substr(text.find('\n'));
        auto section = [&](const std::string& heading) {
            const size_t at = gridsText.find("\n" + heading + "\n");
            if (at == std::string::npos)
                return std::string();
            const size_t end = gridsText.find(" Modules\n", at + heading.size() + 2);
            return gridsText.substr(at, end == std::string::npos ? std::string::npos : end - at);
        };
        const std::string normal = section("Normal Modules"), rplGrid = section("RPL Modules"),
                          creditGrid = section("Credit Transfer Modules");
        if (normal.find("\nNone\n") == std::string::npos) {
            EXPECT_NE(std::string::npos, normal.find(subTotal(stored("tuitionFeeHours"), tuition, withResource)))
                << normal;
        }
        if (!rplGrid.empty()) {
            EXPECT_NE(std::string::npos, rplGrid.find(subTotal(stored("rplFeeHours"), rpl, withResource))) << rplGrid;
        }
        if (!creditGrid.empty()) {
            EXPECT_NE(std::string::npos, creditGrid.find("\nSub-total:|0|" + money(credit) + "\n")) << creditGrid;
        }
        // The fee lines shown are the stored totals, each from one cent.
        for (const auto& [caption, amount] :
             std::vector<std::pair<std::string, int>>{{"Tuition Fee:|", tuition},
                                                      {"RPL Fee:|", rpl},
                                                      {"Resource Fee:|", resource},
                                                      {"Credit Transfer Fee:|", credit}})
            EXPECT_EQ(amount >= 1, text.find(caption + money(amount)) != std::string::npos) << caption << text;
        // The tuition cells of the normal rows as the calculator spreads the stored total over their
        // hours (each row's first number in its hours cell): the rows add up to the total, each at
        // the rate, the remainder of the division on one of them (the editor's last, which the
        // view may show elsewhere), and the calculator gives that rate.
        std::string hours, fees;
        std::int64_t hoursSum = 0, feesSum = 0;
        std::vector<std::pair<std::int64_t, std::int64_t>> cents;
        std::istringstream rows(normal);
        for (std::string row; std::getline(rows, row);) {
            if (row.find("[...]|") == std::string::npos)
                continue;
            std::vector<std::string> cells;
            std::istringstream split(row);
            for (std::string cell; std::getline(split, cell, '|');)
                cells.push_back(cell);
            ASSERT_GE(cells.size(), 4u) << row;
            const std::string rowHours = cells[2].substr(0, cells[2].find(' '));
            hours += (hours.empty() ? "" : ",") + rowHours;
            std::string plain;
            for (char c : cells[3])
                if (c != '$' && c != ',' && c != '.')
                    plain += c;
            cents.emplace_back(std::stoll(rowHours), std::stoll(plain));
            hoursSum += cents.back().first;
            feesSum += cents.back().second;
        }
        if (!hours.empty()) {
            ++spreads;
            EXPECT_EQ(tuition, feesSum) << normal;
            const std::int64_t unit = hoursSum > 0 ? tuition / hoursSum : 0;
            int carrying = 0;
            for (const auto& [rowHours, fee] : cents)
                if (fee != unit * rowHours) {
                    ++carrying;
                    EXPECT_EQ(tuition - unit * hoursSum, fee - unit * rowHours) << normal;
                }
            EXPECT_LE(carrying, 1) << normal;
            operations += "totalPerHour total=" + dollars(tuition) + " hours=" + hours + "\n";
            totals.push_back("rate=" + dollars(static_cast<int>(unit)) + " ");
        }
        operations += "grandTotal tuition=" + dollars(tuition) + " resource=" + dollars(resource) +
            " other=" + dollars(other) + " ct=" + dollars(credit) +
            " ctModules=" + std::to_string(stored("creditTransferFeeModules")) + " rpl=" + dollars(rpl) +
            " rplModules=" + std::to_string(stored("rplFeeModules")) + "\n";
        totals.push_back("total=" + dollars(total));
    }
    // Most invoices have normal rows: an unread grid must not pass for an agreeing one.
    EXPECT_GT(spreads, 25);
    std::istringstream answers(oracleSays(operations));
    for (const std::string& expected : totals) {
        std::string answer;
        std::getline(answers, answer);
        // A spread's rate, not shown in the grid, is the one the rows were compared at.
        const size_t rate = answer.find(" rate=");
        EXPECT_EQ(expected,
                  expected.rfind("rate=", 0) == 0 && rate != std::string::npos
                      ? answer.substr(rate + 1, expected.size())
                      : answer);
    }
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// ---- Reference images ---------------------------------------------------------------------------

TEST_P(ViewEventFeesServer, AnInvoiceWithThreeModuleGridsAndOtherFeesMatchesItsImage)
try {
    const int event = feeEvent(CHOICE(EventType, invoice),
                               {{"tuitionFeeTotal", "60000"},
                                {"tuitionFeeMethod", item(CHOICE(FeeMethod, ratePerHour))},
                                {"tuitionFeeHours", "50"},
                                {"tuitionFeeRate", "1200"},
                                {"tuitionFeeRounding", "0"},
                                {"rplFeeTotal", "15000"},
                                {"rplFeeMethod", item(CHOICE(FeeMethod, manual))},
                                {"rplFeeHours", "10"},
                                {"resourceFeeTotal", "1500"},
                                {"resourceFeeMethod", item(CHOICE(FeeMethod, manual))},
                                {"creditTransferFeeTotal", "2500"},
                                {"otherFeeTotal", "7500"},
                                {"total", "86500"},
                                {"employerInvoiced", "1"}});
    line(event, "N1", 30, CHOICE(FeeModuleType, normal),
         {{"hours", "20"}, {"tuitionFee", "24000"}, {"resourceFee", "500"}});
    line(event, "N2", 30, CHOICE(FeeModuleType, normal),
         {{"hours", "30"}, {"tuitionFee", "36000"}, {"resourceFee", "500"}});
    line(event, "R1", 10, CHOICE(FeeModuleType, rpl), {{"hours", "10"}, {"rplFee", "15000"}, {"resourceFee", "500"}});
    line(event, "C1", 40, CHOICE(FeeModuleType, creditTransfer), {{"hours", "0"}, {"creditTransferFee", "2500"}});
    otherFee(event, 1, 5000);
    otherFee(event, 2, 2500);
    viewWhole(event);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "view-invoice.png", "source/Fees/tests/data"),
              "ok\n");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

TEST_P(ViewEventPaymentServer, APaymentOfTwoInvoicesMatchesItsImage)
try {
    const int first = invoice("2025-03-01", "INV-1");
    const int second = invoice("2025-03-02", "INV-2");
    viewWhole(payment({{first, 50000}, {second, 20000}}, "R-7"));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "view-payment.png", "source/Fees/tests/data"),
              "ok\n");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

ODBC_ON_BOTH_SERVERS(ViewEventFeesServer);
ODBC_ON_BOTH_SERVERS(ViewEventPaymentServer);
ODBC_ON_MARIADB(ViewEventPaymentMariaDB);

}  // namespace vieweventfeestest
