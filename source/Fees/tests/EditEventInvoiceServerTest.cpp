// The invoice and statement-of-fees delegates on the event editor, on MariaDB and PostgreSQL: the
// invoice's number, reference and employer rows by policy, the credit transfer fee rebuilt when
// either is opened again, the modules a new one takes, what a statement writes, and the money of
// generated events read back and checked by python's decimal calculator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DialectText.h"
#include "Fees/EditEventInvoice.h"
#include "FeesServerSupport.h"
#include "entries/DeletePage.h"
#include "formats/Json.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "toolkit/qvEdit.h"
#include "values/comClock.h"

using namespace vieweventtest;
using namespace feestest;

namespace editeventinvoicetest {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class EditEventInvoiceServer : public FeesPagesServerTest {
protected:
    void SetUp() override
    {
        FeesPagesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // An enrolment in Western Australia.
        insert(schema::table::ReportTo, {{"_identity", "4"}, {"state", "5"}, {"identifier", "'WA'"}});
        insert(schema::table::Enrolment,
               {{"_identity", "4"},
                {"student", "1"},
                {"course", "1"},
                {"reportTo", "4"},
                {"enrolmentDate", "'2025-02-06'"}});
    }
    void TearDown() override
    {
        com::pinLocalNow(0);
        FeesPagesServerTest::TearDown();
    }

    void policy(const std::string& text)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text.c_str()))->isObject(object)) << text;
        Policy::global().load(object);
    }
    template <class Delegate>
    Delegate& shown(qv::Page* opened)
    {
        show(opened);
        editor = dynamic_cast<EditEventPage*>(fore());
        Delegate* delegate = editor ? dynamic_cast<Delegate*>(editor->delegate()) : nullptr;
        if (delegate == nullptr) {
            ADD_FAILURE() << "No fee editor is fore: " << joined(document());
            throw e::Failure("No fee editor is fore");
        }
        return *delegate;
    }
    EditEventDelegate_invoice& newInvoice(int enrolment = 1)
    {
        return shown<EditEventDelegate_invoice>(
            EditEventPage::createAddOfType(nullptr, var::Identity::create(enrolment), CHOICE(EventType, invoice)));
    }
    EditEventDelegate_statementOfFees& newStatement(int enrolment = 1)
    {
        return shown<EditEventDelegate_statementOfFees>(EditEventPage::createAddOfType(
            nullptr, var::Identity::create(enrolment), CHOICE(EventType, statementOfFees)));
    }
    template <class Delegate>
    Delegate& stored(int event)
    {
        editor.clear();
        return shown<Delegate>(EditEventPage::create(var::Identity::create(event)));
    }
    // A grand total: tuition at no rate over whatever rows there are.
    void priced(EditEventFees& fees)
    {
        fees.tuition().rate.setAmount(0);
        fees.tuition().rateChanged();
    }
    // The user types into the number field.
    void typeNumber(fabrication::IdentifierEntry& entry, const char* text)
    {
        auto* edit = dynamic_cast<qv::Edit*>(entry.field());
        ASSERT_NE(edit, nullptr);
        edit->text().setString(com::String(text));
        entry.textChanged(edit);
        pump();
    }
    void typeReference(fabrication::StringEntry& entry, const char* text)
    {
        ASSERT_NE(entry.field(), nullptr);
        entry.buffer().setString(com::String(text));
        entry.textChanged(nullptr);
        pump();
    }
    std::string attention() { return joined(menuLines()); }
    std::string numberOf(int event)
    {
        return single("select count(*) from [InvoiceNumber] where [invoice] = " + std::to_string(event)) == "0"
            ? "-"
            : single("select [number] from [InvoiceNumber] where [invoice] = " + std::to_string(event));
    }
    // A mark with the outcome code; its identity.
    int mark(const std::string& outcome)
    {
        return insert(schema::table::Mark, {{"name", "'Outcome " + outcome + "'"}, {"outcome", "'" + outcome + "'"}});
    }
    // A module enrolment of the enrolment with its status, mark (0 none) and hours; its identity.
    int enrolledIn(const std::string& code, framework::ModelOfChoiceItem* status, int withMark, int hours,
                   int enrolment = 1)
    {
        const int made = moduleEnrolment(code, hours, enrolment);
        other("update [ModuleEnrolment] set [status] = " + item(status) +
              (withMark ? ", [mark] = " + std::to_string(withMark) : std::string()) +
              " where [_identity] = " + std::to_string(made));
        return made;
    }
    // A stored event of the type on enrolment 1 whose module events carry the credit transfer
    // amounts given in the fee table ("-" for none), each on a credit transfer row; its identity.
    int storedWithCreditTransfers(framework::ModelOfChoiceItem* type, const std::vector<std::string>& amounts)
    {
        const bool invoice = type == CHOICE(EventType, invoice);
        const int event = addEvent(type);
        insert(invoice ? schema::table::Invoice : schema::table::StatementOfFees,
               {{"_identity", std::to_string(event)}, {"event", std::to_string(event)}, {"total", "0"}});
        int at = 0;
        for (const std::string& amount : amounts) {
            const int enrolled = moduleEnrolment("CT" + std::to_string(event) + "x" + std::to_string(++at), 10);
            const int row = insert(schema::table::ModuleEvent,
                                   {{"event", std::to_string(event)},
                                    {"moduleEnrolment", std::to_string(enrolled)},
                                    {"type", item(CHOICE(ModuleEventType, referenced))}});
            insert(invoice ? schema::table::InvoiceModule : schema::table::StatementOfFeesModule,
                   {{"_identity", std::to_string(row)},
                    {"module", std::to_string(row)},
                    {"type", item(CHOICE(FeeModuleType, creditTransfer))},
                    {"hours", "0"},
                    {"creditTransferFee", amount == "-" ? "null" : amount}});
        }
        return event;
    }

    // The module enrolments of the event's rows, as "identity type hours", sorted.
    Lines rowsOf(EditEventFees& fees)
    {
        Lines lines;
        for (EditEventFees::Module* row : fees.modules()) {
            EventAlter::Module& record = row->child();
            fabrication::ChoiceValue& type = fees.local().module_type(record);
            const odbc::Integer& hours = fees.local().module_hours(record).storage();
            lines.push_back(std::to_string(record.moduleEnrolment.identity()) + " " +
                            (type.is(CHOICE(FeeModuleType, rpl))                  ? "rpl"
                                 : type.is(CHOICE(FeeModuleType, creditTransfer)) ? "ct"
                                                                                  : "normal") +
                            " " + (hours.isNull() ? std::string("-") : std::to_string(hours.value())));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// The number by "invoiceNumbers", one case a row: what the form shows, whether the save goes
// through and what InvoiceNumber then holds for the invoice.
TEST_P(EditEventInvoiceServer, TheInvoiceNumberByPolicy)
try {
    const std::string on = R"({"invoiceNumbers": true})";
    const std::string blank = framework::localize(com::String("{InvoiceNumber.number} cannot be left blank!")).text();
    ASSERT_EQ(blank.find('{'), std::string::npos);
    struct Case {
        const char* name;
        std::string policy;
        bool automatic;
        const char* typed;  // nullptr: nothing typed
        const char* shows;  // a line of the form
        const char* proposed;  // the number field's text
        bool saves;
        const char* stored;  // "-": no InvoiceNumber row
    } const cases[] = {
        {"off", "{}", false, nullptr, "Invoice #:|Not numbered", "", true, "-"},
        {"off, numbering enabled", "{}", true, nullptr, "Invoice #:|Not numbered", "", true, "-"},
        {"on, left blank", on, false, "", "Invoice #*:", "", false, "-"},
        {"on, typed", on, false, "INV-7", "Invoice #*:", "", true, "INV-7"},
        // The number the numbering gives: no mark, as it may be left to it.
        {"on, automatic", on, true, nullptr, "Invoice #:||", "N0001", true, "N0001"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        other("delete from [FrameworkIdentifier] where [name] = 'InvoiceNumber.number'");
        if (each.automatic)
            other("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values "
                  "(1, 'InvoiceNumber.number', 'N####', 0, 1)");
        policy(each.policy);
        const std::string before =
            single("select count(*) from [Event] where [type] = " + item(CHOICE(EventType, invoice)));
        EditEventDelegate_invoice& invoice = newInvoice();
        const std::string form = joined(document());
        EXPECT_NE(form.find(each.shows), std::string::npos) << form;
        // The form's text leaves out what its fields hold.
        EXPECT_EQ(std::string(invoice.numberEntry.text().text()), each.proposed);
        if (each.typed != nullptr)
            typeNumber(invoice.numberEntry, each.typed);
        priced(invoice);
        const bool saved = editor->save();
        EXPECT_EQ(saved, each.saves) << attention();
        if (!saved) {
            EXPECT_NE(attention().find(blank), std::string::npos) << attention();
            EXPECT_EQ(single("select count(*) from [Event] where [type] = " + item(CHOICE(EventType, invoice))),
                      before);
            editor->discard();
            pump();
            continue;
        }
        EXPECT_EQ(numberOf(editor->record.identity()), each.stored);
        editor.clear();
        pump();
    }
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// A number another invoice holds shows the duplicate page and writes nothing; with the policy off
// a stored number still shows, and clearing it deletes the invoice's number row.
TEST_P(EditEventInvoiceServer, ATakenNumberAndAClearedOne)
try {
    policy(R"({"invoiceNumbers": true})");
    EditEventDelegate_invoice& first = newInvoice();
    typeNumber(first.numberEntry, "A100");
    priced(first);
    ASSERT_TRUE(editor->save()) << attention();
    const int numbered = editor->record.identity();
    editor.clear();

    EditEventDelegate_invoice& second = newInvoice();
    typeNumber(second.numberEntry, "A100");
    priced(second);
    EditEventPage* refused = editor.get();
    EXPECT_FALSE(editor->save());
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Invoice # \"A100\" is already used: another Invoice Number holds \"A100\""}));
    EXPECT_EQ(single("select count(*) from [Event] where [type] = " + item(CHOICE(EventType, invoice))), "1");
    EXPECT_EQ(single("select count(*) from [InvoiceNumber]"), "1");
    EXPECT_EQ(fore(), refused);
    editor->discard();
    pump();

    policy("{}");
    EditEventDelegate_invoice& again = stored<EditEventDelegate_invoice>(numbered);
    const std::string form = joined(document());
    EXPECT_EQ(form.find("Not numbered"), std::string::npos) << form;
    EXPECT_EQ(std::string(again.numberEntry.text().text()), "A100");
    typeNumber(again.numberEntry, "");
    ASSERT_TRUE(editor->save()) << attention();
    EXPECT_EQ(numberOf(numbered), "-");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// The reference and the employer flag: with "invoiceReferences" the reference is needed exactly
// for an invoice to the employer; without it an empty reference has no row and is saved as the
// empty text; the flag's row shows by policy, for Western Australia and for a stored yes; an
// empty instalment total is saved as 0.
TEST_P(EditEventInvoiceServer, TheReferenceAndTheEmployerRows)
try {
    const std::string employer = "Employer Invoiced?";
    const std::string reference = "Reference #";
    struct Case {
        const char* name;
        std::string policy;
        int enrolment;
        bool employerRow;
        bool referenceRow;
    } const cases[] = {
        {"no policy", "{}", 1, false, false},
        {"references", R"({"invoiceReferences": true})", 1, false, true},
        {"to employer", R"({"invoiceToEmployer": true})", 1, true, false},
        {"Western Australia", "{}", 4, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        policy(each.policy);
        EditEventDelegate_invoice& invoice = newInvoice(each.enrolment);
        const std::string form = joined(document());
        EXPECT_EQ(form.find(employer) != std::string::npos, each.employerRow) << form;
        EXPECT_EQ(form.find(reference) != std::string::npos, each.referenceRow) << form;
        EXPECT_TRUE(invoice.entryAllowsNull(&invoice.referenceEntry));
        editor->discard();
        pump();
    }

    // With the policy, an invoice to the employer needs its reference.
    policy(R"({"invoiceReferences": true, "invoiceToEmployer": true})");
    EditEventDelegate_invoice& invoice = newInvoice();
    invoice.employerInvoicedEntry.setValue(true);
    pump();
    EXPECT_FALSE(invoice.entryAllowsNull(&invoice.referenceEntry));
    EXPECT_NE(joined(document()).find(reference + "*:"), std::string::npos) << joined(document());
    priced(invoice);
    EXPECT_FALSE(editor->save());
    const std::string blank = framework::localize(com::String("{Invoice.reference} cannot be left blank!")).text();
    EXPECT_NE(attention().find(blank), std::string::npos) << attention();
    typeReference(invoice.referenceEntry, "PO-1");
    ASSERT_TRUE(editor->save()) << attention();
    const int toEmployer = editor->record.identity();
    EXPECT_EQ(single("select [reference] from [Invoice] where [event] = " + std::to_string(toEmployer)), "PO-1");

    // Without the policies: no reference row, the empty text stored, the instalment total 0; the
    // stored yes still shows its row, and the stored reference its own.
    policy("{}");
    EditEventDelegate_invoice& plain = newInvoice();
    priced(plain);
    ASSERT_TRUE(editor->save()) << attention();
    const std::string where = " from [Invoice] where [event] = " + std::to_string(editor->record.identity());
    EXPECT_EQ(single("select count(*)" + where + " and [reference] = ''"), "1");
    EXPECT_EQ(single("select [installmentTotal]" + where), "0");
    EXPECT_EQ(single("select count(*)" + where + " and [employerInvoiced] = 0"), "1");
    stored<EditEventDelegate_invoice>(toEmployer);
    const std::string form = joined(document());
    EXPECT_NE(form.find(employer), std::string::npos) << form;
    EXPECT_NE(form.find(reference), std::string::npos) << form;
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// The credit transfer fee of a stored invoice or statement, which the database does not keep,
// rebuilt from its rows' amounts.
TEST_P(EditEventInvoiceServer, TheCreditTransferFeeRebuiltOnLoad)
try {
    struct Case {
        std::vector<std::string> amounts;
        const char* method;
        const char* rate;
    } const cases[] = {
        {{"5000", "5000", "5000"}, "ratePerModule", "50.00"},
        {{"5000", "4000", "5000"}, "manual", "-"},
        {{"5000", "-"}, "manual", "-"},
        {{}, "ratePerModule", "0.00"},
    };
    for (framework::ModelOfChoiceItem* type : {CHOICE(EventType, invoice), CHOICE(EventType, statementOfFees)}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(type->name()->text()) + " " + ::testing::PrintToString(each.amounts));
            const int event = storedWithCreditTransfers(type, each.amounts);
            EditEventFees& fees = type == CHOICE(EventType, invoice)
                ? static_cast<EditEventFees&>(stored<EditEventDelegate_invoice>(event))
                : stored<EditEventDelegate_statementOfFees>(event);
            EventAlter& record = editor->record;
            framework::ModelOfChoiceItem* method = fees.local().creditTransferFeeMethod(record).item();
            EXPECT_STREQ(method != nullptr ? method->name()->text() : "-", each.method);
            EXPECT_EQ(money(fees.local().creditTransferFeeRate(record)), each.rate);
            EXPECT_EQ(money(fees.local().creditTransferFeeRounding(record)), "0.00");
            editor->discard();
            pump();
        }
    }
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// Due modules: the enrolment's assessed module enrolments on no invoice, RPL for an outcome "5...",
// credit transfer of no hours for "6...".
TEST_P(EditEventInvoiceServer, ADueModulesInvoiceTakesTheAssessedModulesNotInvoiced)
try {
    using Status = framework::ModelOfChoiceItem*;
    const Status assessed = CHOICE(ModuleEnrolmentStatus, assessed);
    const int competent = mark("20");
    const int recognised = mark("51");
    const int credited = mark("60");
    const int normal = enrolledIn("D1", assessed, competent, 12);
    const int rpl = enrolledIn("D2", assessed, recognised, 8);
    const int credit = enrolledIn("D3", assessed, credited, 9);
    const int onTraining = enrolledIn("D4", assessed, competent, 5);
    enrolledIn("D5", CHOICE(ModuleEnrolmentStatus, training), 0, 5);
    enrolledIn("D6", assessed, competent, 5, 2);
    const int invoiced = enrolledIn("D7", assessed, competent, 5);
    // D7 is on an invoice already; D4 only on a training event.
    for (const auto& [type, enrolled] :
         {std::pair{CHOICE(EventType, invoice), invoiced}, std::pair{CHOICE(EventType, training), onTraining}}) {
        const int event = addEvent(type);
        insert(schema::table::ModuleEvent,
               {{"event", std::to_string(event)},
                {"moduleEnrolment", std::to_string(enrolled)},
                {"type", item(CHOICE(ModuleEventType, referenced))}});
    }
    EditEventDelegate_invoice& invoice = shown<EditEventDelegate_invoice>(
        EditEventDelegate_invoice::createInvoiceFor(nullptr, var::Identity::create(1)));
    EXPECT_TRUE(invoice.dueModulesMode());
    EXPECT_EQ(rowsOf(invoice),
              (Lines{std::to_string(normal) + " normal 12", std::to_string(rpl) + " rpl 8",
                     std::to_string(credit) + " ct 0", std::to_string(onTraining) + " normal 5"}));
    priced(invoice);
    ASSERT_TRUE(editor->save()) << attention();
    editor.clear();

    // Saved, those modules are invoiced: the next due invoice has none.
    EditEventDelegate_invoice& next = shown<EditEventDelegate_invoice>(
        EditEventDelegate_invoice::createInvoiceFor(nullptr, var::Identity::create(1)));
    EXPECT_EQ(rowsOf(next), Lines{});
    editor->discard();
    pump();

    // The query as SQL Server and Firebird would read it.
    if (isMariaDB()) {
        EditEventDelegate_invoice::DueModules query;
        EventAlter record;
        record.enrolment.storeIdentity(1);
        query.whereDue(record);
        odbc::Command* command = application->queryCommand();
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        query.writeSelectText(select, *command, parameter, nullptr, nullptr);
        command->reset();
        const std::string sql = select.text().text();
        EXPECT_NE(sql.find("not exists (select"), std::string::npos) << sql;
        EXPECT_NE(sql.find("[ModuleEvent]"), std::string::npos) << sql;
        testsupport::expectSqlServerAndFirebirdText(*command, sql);
    }
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// A plain new invoice takes this year's fee modules only under SVTS compliance with the tuition
// rated each year; otherwise, and a statement always, every fee module.
TEST_P(EditEventInvoiceServer, ThePlainFillAndTheCurrentYear)
try {
    com::Calendar today;
    today.setYear(2025);
    today.setMonth(7);
    today.setDay(15);
    com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
    defaultFunding(2, "11");
    const int thisYear = moduleEnrolment("Y1", 10, 2);
    const int lastYear = moduleEnrolment("Y2", 10, 2);
    const int nextYear = moduleEnrolment("Y3", 10, 2);
    other("update [ModuleEnrolment] set [actualStartDate] = '2025-03-01' where [_identity] = " +
          std::to_string(thisYear));
    other("update [ModuleEnrolment] set [actualStartDate] = '2024-03-01', [actualEndDate] = '2024-06-01' where "
          "[_identity] = " +
          std::to_string(lastYear));
    other("update [ModuleEnrolment] set [proposedStartDate] = '2026-02-01' where [_identity] = " +
          std::to_string(nextYear));
    const std::vector<int> all = {thisYear, lastYear, nextYear};
    auto enrolled = [](EditEventFees& fees) {
        std::vector<int> ids;
        for (EditEventFees::Module* row : fees.modules())
            ids.push_back(row->child().moduleEnrolment.identity());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    struct Case {
        std::string policy;
        int enrolment;
        bool statement;
        std::vector<int> taken;
    } const cases[] = {
        {R"({"tuitionFeeRateEachYear": true})", 2, false, {thisYear}},
        {"{}", 2, false, all},
        {R"({"tuitionFeeRateEachYear": true})", 2, true, all},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.policy + (each.statement ? " statement" : " invoice"));
        policy(each.policy);
        EditEventFees& fees =
            each.statement ? static_cast<EditEventFees&>(newStatement(each.enrolment)) : newInvoice(each.enrolment);
        EXPECT_TRUE(fees.svtsOn());
        EXPECT_EQ(enrolled(fees), each.taken);
        editor->discard();
        pump();
    }
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// A statement writes its own tables only, shows none of the invoice's rows, and keeps the fee
// types of its modules by their marks.
TEST_P(EditEventInvoiceServer, AStatementWritesOnlyItsOwnTables)
try {
    policy(R"({"invoiceNumbers": true, "invoiceReferences": true, "invoiceToEmployer": true})");
    moduleEnrolment("S1", 10);
    const int recognised = enrolledIn("S2", CHOICE(ModuleEnrolmentStatus, assessed), mark("51"), 6);
    EditEventDelegate_statementOfFees& statement = newStatement();
    const std::string form = joined(document());
    for (const char* row : {"Invoice #", "Not numbered", "Reference #", "Employer Invoiced?"})
        EXPECT_EQ(form.find(row), std::string::npos) << row << "\n" << form;
    EXPECT_EQ(rowsOf(statement).size(), 2U);
    EXPECT_NE(std::find(rowsOf(statement).begin(), rowsOf(statement).end(), std::to_string(recognised) + " rpl 6"),
              rowsOf(statement).end())
        << ::testing::PrintToString(rowsOf(statement));
    // An other fee, added as the user does.
    const int materials = insert(schema::table::OtherFee, {{"name", "'Materials'"}});
    statement.otherFeeGrid().addClicked(nullptr);
    pump();
    EditEventFees::OtherFee& fee = *statement.otherFees().back();
    fee.typeEntry.pickerReturned(materials);
    pump();
    typeIn(fee.amountEntry, "12.00");
    pump();
    statement.tuition().rate.setAmount(250);
    statement.tuition().rateChanged();
    ASSERT_TRUE(editor->save()) << attention();
    const std::string event = std::to_string(editor->record.identity());
    EXPECT_EQ(single("select count(*) from [StatementOfFees] where [event] = " + event), "1");
    // 2.50 an hour over the normal row's 10 hours, and the other fee.
    EXPECT_EQ(single("select [total] from [StatementOfFees] where [event] = " + event), "3700");
    EXPECT_EQ(single("select count(*) from [StatementOfFeesOtherFee] where [statementOfFees] = " + event), "1");
    EXPECT_EQ(single("select count(*) from [StatementOfFeesModule] S inner join [ModuleEvent] M on M.[_identity] = "
                     "S.[module] where M.[event] = " +
                     event),
              "2");
    for (const char* table : {"Invoice", "InvoiceModule", "InvoiceNumber", "InvoiceOtherFee"})
        EXPECT_EQ(single(std::string("select count(*) from [") + table + "]"), "0") << table;
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// Generated invoices and statements saved through the page and read back: each kind's module
// amounts plus its rounding give its stored total, the grand total is the sum of the kinds that
// count, and python's decimal calculator agrees with every amount.
TEST_P(EditEventInvoiceServer, GeneratedEventsAddUpWhenReadBack)
try {
    std::mt19937 random(20261220);
    auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const int recognised = mark("51");
    const int credited = mark("60");
    struct Made {
        int event;
        bool statement;
        std::vector<std::string> oracle;
    };
    std::vector<Made> made;
    std::string operations;
    for (int n = 0; n < 50; ++n) {
        SCOPED_TRACE(n);
        const int enrolment = 100 + n;
        ownEnrolment(enrolment, "2024-0" + std::to_string(1 + n / 18) + "-" + std::to_string(10 + n % 18));
        const int rows = 1 + below(6);
        for (int at = 0; at < rows; ++at) {
            const int kind = below(4);
            enrolledIn("G" + std::to_string(n) + "x" + std::to_string(at), CHOICE(ModuleEnrolmentStatus, assessed),
                       kind == 1       ? recognised
                           : kind == 2 ? credited
                                       : 0,
                       1 + below(120), enrolment);
        }
        const bool statement = n % 2 == 1;
        EditEventFees& fees = statement ? static_cast<EditEventFees&>(newStatement(enrolment)) : newInvoice(enrolment);
        EditEventFees::TuitionFee& tuition = fees.tuition();
        tuition.setMethod(CHOICE(FeeMethod, totalPerHour));
        tuition.countModules();
        tuition.total.setAmount(10000 + below(900000));
        tuition.totalChanged();
        EditEventFees::ResourceFee& resource = fees.resource();
        resource.rate.setAmount(below(2000));
        resource.rateChanged();
        EditEventFees::RPLFee& rpl = fees.rpl();
        rpl.setMethod(CHOICE(FeeMethod, totalPerModule));
        rpl.countModules();
        rpl.total.setAmount(below(100000));
        rpl.totalChanged();
        EditEventFees::CreditTransferFee& credit = fees.creditTransfer();
        credit.rate.setAmount(below(10000));
        credit.rateChanged();
        fees.recalculate();
        if (!editor->save()) {
            ADD_FAILURE() << attention() << joined(document());
            break;
        }
        made.push_back({editor->record.identity(), statement, {}});
        editor.clear();
        pump();
    }
    // Read back: each kind's column over its rows with its rounding and total, and the grand total.
    for (Made& each : made) {
        const std::string part = each.statement ? "StatementOfFees" : "Invoice";
        const std::string event = std::to_string(each.event);
        // The whitespace-separated numbers of the client's answer, whatever separates its columns.
        auto numbers = [this](const std::string& sql) {
            std::string text = other(sql);
            for (char& c : text)
                if (c == '|' || c == '\t')
                    c = ' ';
            std::vector<long long> found;
            std::istringstream in(text);
            for (std::string field; in >> field;)
                found.push_back(std::stoll(field));
            return found;
        };
        const std::vector<long long> stored =
            numbers("select [tuitionFeeTotal], [tuitionFeeRounding], [resourceFeeTotal], [resourceFeeRounding], "
                    "[rplFeeTotal], [rplFeeRounding], [rplFeeModules], [creditTransferFeeTotal], "
                    "[creditTransferFeeModules], [otherFeeTotal], [total] from [" +
                    part + "] where [event] = " + event);
        ASSERT_EQ(stored.size(), 11U) << event;
        // Each row: its type, hours and the three amounts (-1 for none), in the rows' order.
        const std::vector<long long> rows = numbers(
            "select F.[type], F.[hours], coalesce(F.[tuitionFee], -1), coalesce(F.[resourceFee], -1), "
            "coalesce(F.[rplFee], -1) from [" +
            part + "Module] F inner join [ModuleEvent] M on M.[_identity] = F.[module] where M.[event] = " + event +
            " order by M.[_identity]");
        ASSERT_EQ(rows.size() % 5, 0U) << event;
        long long tuitionSum = 0, resourceSum = 0, rplSum = 0;
        std::string hours, tuition;
        for (std::size_t at = 0; at < rows.size(); at += 5) {
            const bool normal = rows[at] == CHOICE(FeeModuleType, normal)->identity();
            const bool credit = rows[at] == CHOICE(FeeModuleType, creditTransfer)->identity();
            if (normal) {
                tuitionSum += rows[at + 2];
                hours += (hours.empty() ? "" : ",") + std::to_string(rows[at + 1]);
                tuition += (tuition.empty() ? "" : ",") + dollars(rows[at + 2]);
            } else if (!credit) {
                rplSum += rows[at + 4];
            }
            if (!credit)
                resourceSum += rows[at + 3];
        }
        EXPECT_EQ(tuitionSum + stored[1], stored[0]) << event;
        EXPECT_EQ(resourceSum + stored[3], stored[2]) << event;
        EXPECT_EQ(rplSum + stored[5], stored[4]) << event;
        const long long grand =
            stored[0] + stored[2] + stored[9] + (stored[8] != 0 ? stored[7] : 0) + (stored[6] != 0 ? stored[4] : 0);
        EXPECT_EQ(grand, stored[10]) << event;
        operations += "totalPerHour total=" + dollars(stored[0]) + " hours=" + hours + "\n";
        each.oracle.push_back("amounts=" + tuition + " rate=");
        operations += "grandTotal tuition=" + dollars(stored[0]) + " resource=" + dollars(stored[2]) +
            " other=" + dollars(stored[9]) + " ct=" + dollars(stored[7]) + " ctModules=" + std::to_string(stored[8]) +
            " rpl=" + dollars(stored[4]) + " rplModules=" + std::to_string(stored[6]) + "\n";
        each.oracle.push_back("total=" + dollars(stored[10]));
    }
    std::istringstream answers(oracleSays(operations));
    for (const Made& each : made) {
        std::string line;
        std::getline(answers, line);
        // The tuition rows as the calculator divides the stored total over the hours.
        EXPECT_EQ(line.substr(0, line.find(" rate=") + 6), each.oracle[0]) << each.event;
        std::getline(answers, line);
        EXPECT_EQ(line, each.oracle[1]) << each.event;
    }
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// The reference image (VANTO_UPDATE_GOLDEN=1 makes it anew): a new invoice with its number,
// reference and employer rows.
TEST_P(EditEventInvoiceServer, ANewInvoiceMatchesItsImage)
try {
    policy(R"({"invoiceNumbers": true, "invoiceReferences": true, "invoiceToEmployer": true})");
    EditEventDelegate_invoice& invoice = newInvoice();
    com::Calendar date;
    date.year = 2025;
    date.month = 3;
    date.day = 4;
    editor->dateEntry.setDate(date);
    typeNumber(invoice.numberEntry, "INV-0042");
    typeReference(invoice.referenceEntry, "PO-77");
    editor->refresh();
    pump();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "new-invoice.png", "source/Fees/tests/data"),
              "ok\n");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

ODBC_ON_BOTH_SERVERS(EditEventInvoiceServer);

}  // namespace editeventinvoicetest
