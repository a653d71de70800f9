// The fee block on the event editor for the server tests: a test owner of the block over the
// invoice's fee fields with the invoice's row lists, and a fixture that opens new and stored
// invoices of the enrolments of the event tests (1 in Queensland, 2 in Victoria, 3 in New South
// Wales).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Events/EditEventPage.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventFeeKinds.h"
#include "Fees/FeesPages.h"
#include "OutsideTool.h"
#include "ViewEventTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/TypedEntry.h"
#include "records/SqlSelect.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace feestest {

using Lines = std::vector<std::string>;

// What python's decimal calculator (data/fee_oracle.py) answers for one operation line, such as
// "ratePerHour rate=12.50 rounding=0.00 hours=10,20".
inline std::string oracleSays(const std::string& operation)
{
    std::ifstream in(std::string(VANTO_SOURCE_DIR) + "/source/Fees/tests/data/fee_oracle.py");
    std::stringstream script;
    script << in.rdbuf();
    int status = -1;
    std::string answer = testing_support::runPythonWithInput(script.str(), operation + "\n", nullptr, &status);
    EXPECT_EQ(status, 0) << operation;
    while (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    return answer;
}

// The user types the text into the entry's field and leaves it (Tab: no Enter, which would run
// the page's default action).
inline void typeIn(fabrication::TypedEntry& entry, const char* text)
{
    ASSERT_NE(entry.field(), nullptr);
    entry.buffer().setString(com::String(text));
    EXPECT_TRUE(entry.validate(false)) << text;
}

// The owner of the tests: the fee block over the invoice's fields, with the invoice's row lists.
class TestFees : public EditEventFees {
public:
    class Row : public EditEventFees::Module {
    public:
        Row(EditEventPage& page, EventAlter::Module& record) : Module(page, record, invoiceFeesLocal()) {}
    };
    class Other : public EditEventFees::OtherFee {
    public:
        Other(EditEventPage& page, EventAlter::Invoice::OtherFee& child)
            : OtherFee(page, child, child.amount, child.type)
        {}
    };
    using ModuleRows = fabrication::EntryRecords<EditEventPage, Row, EventAlter, EventAlter::Module>;
    using OtherFeeRows =
        fabrication::EntryRecords<EditEventPage, Other, EventAlter::Invoice, EventAlter::Invoice::OtherFee>;

    TestFees(EditEventPage& page, Item* type)
        : EditEventFees(page, type, invoiceFeesLocal(), moduleRows, otherFeeRows),
          moduleRows(page, page.record.modules), otherFeeRows(page, page.record.invoice.otherFees)
    {}

    void addOtherFeeRow(OtherFee*& out, fabrication::RecordChild_& child) override
    {
        auto* typed = dynamic_cast<EventAlter::Invoice::OtherFee*>(&child);
        if (typed == nullptr)
            throw e::Assertion("child", __FILE__, __LINE__);
        out = otherFeeRows.add(*typed);
    }
    bool otherFeesFind(OtherFee*& out, fabrication::RecordChild_& child) override
    {
        fabrication::EntryRecord_* entry = nullptr;
        out = otherFeeRows.findRecord(entry, &child) ? dynamic_cast<Other*>(entry) : nullptr;
        return out != nullptr;
    }

    // The invoice's own fields that the database requires (the invoice delegate's to fill).
    void initNew() override
    {
        EditEventFees::initNew();
        event().invoice.employerInvoiced.storage().set(0);
        event().invoice.installmentTotal.storage().set(0);
        event().invoice.reference.set(com::String(""));
    }

    // The credit transfer fee from the stored rows, as the owners rebuild it.
    void initExisting() override
    {
        rebuildCreditTransfer();
        EditEventFees::initExisting();
    }

    static TestFees*& last()
    {
        static TestFees* made = nullptr;
        return made;
    }
    static void create(EditEventPage& page, Item* type)
    {
        com::Retained<TestFees> delegate;
        delegate.adopt(new TestFees(page, type));
        last() = delegate.get();
        delegate->attach();
    }

    ModuleRows moduleRows;
    OtherFeeRows otherFeeRows;
};

// The day as a clock at midnight.
inline com::Clock dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return com::Clock(calendar);
}

std::string money(const fabrication::MoneyValue& value)
{
    if (value.storage().isNull())
        return "-";
    std::int32_t cents = value.storage().value();
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", cents < 0 ? "-" : "", std::abs(cents) / 100, std::abs(cents) % 100);
    return text;
}

// Cents as the calculator writes dollars.
inline std::string dollars(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                  std::llabs(cents) % 100);
    return text;
}

class FeesServerTest : public vieweventtest::ViewEventServerTest {
protected:
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The signed-in user a new event takes, and the enrolment's defaults that the editor reads.
        insert(schema::table::Person, {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}});
        application->setLoginIdentity(
            insert(schema::table::User, {{"_identity", "50"}, {"login", "'clerk'"}, {"person", "50"}}));
        application->loadPreferences(application->queryCommand());
        insert(schema::table::DeliveryLocation, {{"_identity", "1"}, {"name", "'Campus'"}});
        insert(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        insert(schema::table::Funding, {{"_identity", "1"}, {"enrolment", "1"}, {"type", "1"}});
        // Every module enrolment is filed under a folder of its enrolment's course: the schema
        // requires one, and a module row's load joins it.
        insert(schema::table::CourseFolder,
               {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
        EditEventDelegate::registerFactory(CHOICE(EventType, invoice), &TestFees::create);
    }
    // A stored payment event of enrolment 1 with the event's columns given, by method 1, of the
    // shares (invoice event, cents) and their sum; its event's identity, the payment's too.
    int storedPayment(const std::vector<std::pair<int, int>>& shares,
                      std::vector<std::pair<std::string, std::string>> eventColumns)
    {
        const int event = addEvent(CHOICE(EventType, receivePayment), std::move(eventColumns));
        int total = 0;
        for (const auto& share : shares)
            total += share.second;
        insert(schema::table::ReceivePayment,
               {{"_identity", std::to_string(event)},
                {"event", std::to_string(event)},
                {"method", "1"},
                {"total", std::to_string(total)}});
        for (const auto& [invoiceEvent, amount] : shares)
            insert(schema::table::ReceivePaymentInstallment,
                   {{"receivePayment", std::to_string(event)},
                    {"invoice", std::to_string(invoiceEvent)},
                    {"amount", std::to_string(amount)}});
        return event;
    }
    // The select of the query with the sort as the application's command writes it.
    std::string selectText(fabrication::Query& query, fabrication::Sort* sort = nullptr)
    {
        odbc::Command* command = application->queryCommand();
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        query.writeSelectText(select, *command, parameter, sort, nullptr);
        command->reset();
        return select.text().text();
    }
    // A module enrolment of the enrolment with its scheduled hours; its identity.
    int moduleEnrolment(const std::string& code, int hours, int enrolment = 1)
    {
        const int module =
            insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'Unit " + code + "'"}});
        return insert(schema::table::ModuleEnrolment,
                      {{"enrolment", std::to_string(enrolment)},
                       {"module", std::to_string(module)},
                       {"folder", "1"},
                       {"status", item(CHOICE(ModuleEnrolmentStatus, training))},
                       {"scheduledHours", std::to_string(hours)},
                       {"uuid", "'uuid-" + code + "'"}});
    }
    // The enrolment's default funding of a type with the national code (identities of their own:
    // PostgreSQL's sequences do not count the rows given one).
    void defaultFunding(int enrolment, const std::string& code)
    {
        const std::string own = std::to_string(20 + enrolment);
        const int type =
            insert(schema::table::FundingType,
                   {{"_identity", own}, {"name", "'Code " + code + "'"}, {"codeNational", "'" + code + "'"}});
        const int funding =
            insert(schema::table::Funding,
                   {{"_identity", own}, {"enrolment", std::to_string(enrolment)}, {"type", std::to_string(type)}});
        other("update [Enrolment] set [defaultFunding] = " + std::to_string(funding) +
              " where [_identity] = " + std::to_string(enrolment));
    }
    void TearDown() override
    {
        EditEventDelegate::registerFactory(CHOICE(EventType, invoice), nullptr);
        TestFees::last() = nullptr;
        editor.clear();
        ViewEventServerTest::TearDown();
    }

    // A new invoice of the enrolment: 1 reports to Queensland, 2 to Victoria, 3 to New South Wales.
    TestFees& openInvoice(int enrolment = 1)
    {
        show(EditEventPage::createAddOfType(nullptr, var::Identity::create(enrolment), CHOICE(EventType, invoice)));
        editor = dynamic_cast<EditEventPage*>(fore());
        if (!editor || !TestFees::last()) {
            std::string shown;
            for (const std::string& line : document())
                shown += line + "\n";
            ADD_FAILURE() << "No invoice editor is fore: " << shown;
            throw e::Failure("No invoice editor is fore");
        }
        return *TestFees::last();
    }
    // A module row of the type with the hours (-1 none), included in the event.
    EventAlter::Module& row(framework::ModelOfChoiceItem* type, int hours)
    {
        EventAlter::Module* added = nullptr;
        editor->record.modules.addNew(added);
        added->invoice.setPresent(true);
        added->invoice.type.setItem(type);
        if (hours >= 0)
            added->invoice.hours.storage().set(hours);
        return *added;
    }
    std::string column(std::vector<EventAlter::Module*> rows,
                       fabrication::MoneyValue EventAlter::Module::Invoice::*amount)
    {
        std::string text;
        for (EventAlter::Module* each : rows)
            text += (text.empty() ? "" : ",") + money(each->invoice.*amount);
        return text;
    }

    com::Retained<EditEventPage> editor;
};

// The program's own fee delegates in the event editor's table, in place of the tests' owner.
class FeesPagesServerTest : public FeesServerTest {
protected:
    void SetUp() override
    {
        FeesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerFeesPages();
    }
    void TearDown() override
    {
        for (framework::ModelOfChoiceItem* type :
             {CHOICE(EventType, statementOfFees), CHOICE(EventType, studentContributionFee),
              CHOICE(EventType, receivePayment)})
            EditEventDelegate::registerFactory(type, nullptr);
        PageFactories::remove("EditEventPage.createInvoiceFor");
        PageFactories::remove("EditEventPage.openReceivePayment");
        PageFactories::remove("SearchInvoicesPage");
        PageFactories::remove("DueToInvoicePage");
        FeesServerTest::TearDown();
    }
    // An invoice event of the enrolment with its total and the columns given; the event's
    // identity (the invoice's too).
    int invoiceEvent(const std::string& date, int total, int enrolment = 1,
                     std::vector<std::pair<std::string, std::string>> columns = {})
    {
        columns.emplace_back("date", "'" + date + "'");
        const int event = addEvent(CHOICE(EventType, invoice), std::move(columns), enrolment);
        insert(
            schema::table::Invoice,
            {{"_identity", std::to_string(event)}, {"event", std::to_string(event)}, {"total", std::to_string(total)}});
        return event;
    }
    // An enrolment of the student in the course, reporting to Queensland, with its own identity
    // and enrolment date (the three make a unique key).
    void ownEnrolment(int identity, const std::string& date)
    {
        insert(schema::table::Enrolment,
               {{"_identity", std::to_string(identity)},
                {"student", "1"},
                {"course", "1"},
                {"reportTo", "1"},
                {"enrolmentDate", "'" + date + "'"}});
    }
};

}  // namespace feestest
