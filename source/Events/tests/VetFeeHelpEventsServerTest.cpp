// The VET FEE-HELP kinds: the loan arithmetic against python3's decimal (halves away from zero);
// on MariaDB and PostgreSQL a new invoice notice priced by its enrolment's funding, the
// recalculation after each entry change, the assistance notice whose units follow its invoice
// notice whatever its own rows held, the views, a mark event filled from the given set and a link
// that groups its modules under units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events/EditEventVetFeeHelp.h"
#include "OutsideTool.h"
#include "TrainingEventsTestSupport.h"
#include "toolkit/qvField.h"

namespace trainingeventstest {

namespace {

struct LoanCase {
    std::int64_t tuition;
    std::int64_t upfront;
    std::int32_t percent;
};

// tuition upfront percent -> "loan fee debt" or "none" when an amount leaves 32-bit cents.
const char* const Oracle = R"(
import sys
from decimal import Decimal, ROUND_HALF_UP
LOW, HIGH = -2**31, 2**31 - 1
for line in sys.stdin:
    tuition, upfront, percent = (int(x) for x in line.split())
    loan = tuition - upfront
    fee = int((Decimal(loan) * percent / 10000).quantize(Decimal(1), rounding=ROUND_HALF_UP))
    debt = loan + fee
    print("none" if not all(LOW <= x <= HIGH for x in (loan, fee, debt)) else "%d %d %d" % (loan, fee, debt))
)";

}  // namespace

// One table: every case through loanOf and through the oracle, the answers equal.
TEST(VetFeeHelpLoan, AgreesWithDecimal)
{
    const LoanCase cases[] = {
        {100000, 0, 2000},  // 1,000.00 at 20.00%: fee 200.00, debt 1,200.00
        {33333, 0, 2000},  // 333.33: fee 66.666 -> 66.67
        {66666, 0, 2000},  // two units summed: 133.332 -> 133.33, not 2 x 66.67
        {100000, 0, 0},  // subsidised: no fee
        {25, 0, 5000},  // a half: 12.5 -> 13
        {0, 25, 5000},  // a negative half: -12.5 -> -13
        {50000, 12345, 2000},  // with an upfront payment
        {2147483647, 0, 2000},  // the debt leaves 32 bits
        {2147483647, -1, 0},  // the loan does
        {1999999999, 0, 737},
    };
    std::string input;
    for (const LoanCase& each : cases)
        input += std::to_string(each.tuition) + " " + std::to_string(each.upfront) + " " +
            std::to_string(each.percent) + "\n";
    const std::string expected = testing_support::runPythonWithInput(Oracle, input);
    std::string actual;
    for (const LoanCase& each : cases) {
        vetfeehelp::Loan loan;
        actual += vetfeehelp::loanOf(each.tuition, each.upfront, each.percent, loan)
            ? std::to_string(loan.loan) + " " + std::to_string(loan.fee) + " " + std::to_string(loan.debt) + "\n"
            : std::string("none\n");
    }
    EXPECT_EQ(expected, actual);
    EXPECT_EQ(0, vetfeehelp::loanFeePercentFor(com::String("13")));
    EXPECT_EQ(2000, vetfeehelp::loanFeePercentFor(com::String("20")));
    EXPECT_STREQ("No", vetfeehelp::loanFeeText(0).text());
    EXPECT_STREQ("Yes, 20.00%", vetfeehelp::loanFeeText(2000).text());
}

class VetFeeHelpEventsServer : public TrainingEventsServer {
protected:
    void SetUp() override
    {
        TrainingEventsServer::SetUp();
        if (HasFatalFailure())
            return;
        other("update [Enrolment] set [defaultFunding] = 1 where [_identity] = 1");
        funding("20");
    }
    void funding(const std::string& code)
    {
        other("update [FundingType] set [codeNational] = '" + code + "' where [_identity] = 1");
    }
    // A unit of study with its full and subsidised fee, and the enrolment's enrolment in it with
    // the census date; the enrolment's identity.
    int unit(const std::string& code, int fee, int subsidised, const std::string& census = "'2025-07-31'")
    {
        const int row = insert(schema::table::UnitOfStudy,
                               {{"identifier", "'" + code + "'"},
                                {"name", "'Unit " + code + "'"},
                                {"tuitionFee", std::to_string(fee)},
                                {"tuitionFeeSubsidised", std::to_string(subsidised)}});
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", "1"},
                       {"unitOfStudy", std::to_string(row)},
                       {"unitOfStudyDate", "'2025-07-01'"},
                       {"censusDate", census}});
    }
    EditEventDelegate_vetFeeHelpIn& notice() const
    {
        auto* found = dynamic_cast<EditEventDelegate_vetFeeHelpIn*>(editor->delegate());
        if (found == nullptr)
            throw std::runtime_error("No invoice notice delegate: " + form());
        return *found;
    }
    static std::string cents(const fabrication::MoneyValue& value)
    {
        return value.isNull() ? "-" : std::to_string(value.storage().value());
    }
    static std::string amounts(const EventAlter::UnitOfStudy& unit)
    {
        const auto& part = unit.vetFeeHelpIn;
        return cents(part.tuitionFee) + " " + cents(part.upfrontPayment) + " " + cents(part.loan) + " " +
            cents(part.loanFee) + " " + cents(part.debt);
    }
    std::string totals() const
    {
        const auto& part = editor->record.vetFeeHelpIn;
        return cents(part.tuitionFeeTotal) + " " + cents(part.upfrontPaymentTotal) + " " + cents(part.loanTotal) + " " +
            cents(part.loanFeeTotal) + " " + cents(part.debtTotal);
    }
    std::vector<std::string> unitAmounts() const
    {
        std::vector<std::string> out;
        for (auto* row : notice().unitRows())
            out.push_back(amounts(row->child()));
        return out;
    }
    // What the user's typing or ticking reports to the page.
    void typed(fabrication::MoneyEntry& entry, int cents)
    {
        entry.setAmount(cents);
        editor->entryChanged(&entry, false, true);
        pump();
    }
    void emptied(fabrication::MoneyEntry& entry)
    {
        entry.clear();
        editor->entryChanged(&entry, true, true);
        pump();
    }
    void ticked(fabrication::BooleanEntry& entry, bool on)
    {
        entry.setValue(on);
        editor->entryChanged(&entry, false, true);
        pump();
    }
    EditEventDelegate_vetFeeHelpIn::UnitOfStudy& row(int unitOfStudyEnrolment) const
    {
        for (auto* each : notice().unitRows())
            if (each->child().unitOfStudyEnrolment.identity() == unitOfStudyEnrolment)
                return *each;
        throw std::runtime_error("no row of " + std::to_string(unitOfStudyEnrolment));
    }
    // The first line of the document that holds the text, empty for none.
    std::string lineWith(const std::string& text) const
    {
        for (const std::string& line : document())
            if (line.find(text) != std::string::npos)
                return line;
        return "";
    }
    // The count and sum of the unit-of-study enrolments of an event's rows.
    std::string unitsOf(int event)
    {
        return single("select count(*) from [UnitOfStudyEvent] where [event] = " + std::to_string(event)) + ":" +
            single("select coalesce(sum([unitOfStudyEnrolment]), 0) from [UnitOfStudyEvent] where [event] = " +
                   std::to_string(event));
    }
};

// A new notice takes the next census date's units and prices them by the default funding: code
// "20" the full fee at 20.00% (two units of 333.33: 66.67 each, a total fee of 133.33), "11" the
// subsidised fee without a fee (the tick unticked), any other code no amounts and no totals.
TEST_P(VetFeeHelpEventsServer, ANewNoticeIsPricedByItsFunding)
{
    unit("U1", 33333, 50000);
    unit("U2", 33333, 50000);
    unit("U3", 99999, 99999, "'2025-09-30'");
    struct Case {
        const char* code;
        int percent;
        std::vector<std::string> units;
        const char* totals;
        bool ticked;
    } const cases[] = {
        {"20", 2000, {"33333 0 33333 6667 40000", "33333 0 33333 6667 40000"}, "66666 0 66666 13333 79999", true},
        {"11", 0, {"50000 0 50000 0 50000", "50000 0 50000 0 50000"}, "100000 0 100000 0 100000", false},
        {"99", 2000, {"- 0 - - -", "- 0 - - -"}, "- 0 - - -", true},
    };
    for (const Case& each : cases) {
        funding(each.code);
        openNew(CHOICE(EventType, vetFeeHelpIn));
        EXPECT_EQ("31/07/2025", std::string(editor->record.vetFeeHelpIn.censusDate.displayText().text())) << each.code;
        EXPECT_EQ(each.percent, editor->record.vetFeeHelpIn.loanFeePercent.storage().value()) << each.code;
        EXPECT_EQ(each.ticked, notice().loanFeeAddedEntry.booleanValue()) << each.code;
        EXPECT_EQ(each.units, unitAmounts()) << each.code;
        EXPECT_EQ(each.totals, totals()) << each.code;
    }
}

// The recalculation: a cleared upfront payment clears its unit's loan and what depends on the
// upfront total only; a credit transfer zeroes and disables both amounts, and unticking enables
// them without restoring them; unticking the loan fee makes every debt its loan, ticking gives
// 20.00% again; deleting a unit takes it out of the totals.
TEST_P(VetFeeHelpEventsServer, EntryChangesRecalculate)
{
    const int full = unit("U1", 100000, 100000);
    const int part = unit("U2", 33333, 33333);
    openNew(CHOICE(EventType, vetFeeHelpIn));
    EditEventDelegate_vetFeeHelpIn& in = notice();
    ASSERT_EQ(2u, in.unitRows().size());
    EditEventDelegate_vetFeeHelpIn::UnitOfStudy& first = row(full);
    EditEventDelegate_vetFeeHelpIn::UnitOfStudy& second = row(part);
    EXPECT_EQ("133333 0 133333 26667 160000", totals());

    emptied(first.upfrontPaymentEntry);
    EXPECT_EQ("100000 - - - -", amounts(first.child()));
    EXPECT_EQ("33333 0 33333 6667 40000", amounts(second.child()));
    EXPECT_EQ("133333 - - - -", totals());
    typed(first.upfrontPaymentEntry, 25000);
    EXPECT_EQ("100000 25000 75000 15000 90000", amounts(first.child()));
    EXPECT_EQ("133333 25000 108333 21667 130000", totals());

    ticked(second.creditTransferEntry, true);
    EXPECT_EQ("0 0 0 0 0", amounts(second.child()));
    ASSERT_NE(nullptr, second.tuitionFeeEntry.field()) << form();
    EXPECT_FALSE(second.tuitionFeeEntry.field()->isEnabled());
    EXPECT_FALSE(second.upfrontPaymentEntry.field()->isEnabled());
    ticked(second.creditTransferEntry, false);
    EXPECT_TRUE(second.tuitionFeeEntry.field()->isEnabled());
    EXPECT_TRUE(second.upfrontPaymentEntry.field()->isEnabled());
    EXPECT_EQ("0 0 0 0 0", amounts(second.child()));
    typed(second.tuitionFeeEntry, 33333);

    ticked(in.loanFeeAddedEntry, false);
    EXPECT_EQ(0, editor->record.vetFeeHelpIn.loanFeePercent.storage().value());
    EXPECT_EQ("100000 25000 75000 0 75000", amounts(first.child()));
    EXPECT_EQ("33333 0 33333 0 33333", amounts(second.child()));
    ticked(in.loanFeeAddedEntry, true);
    EXPECT_EQ(2000, editor->record.vetFeeHelpIn.loanFeePercent.storage().value());
    EXPECT_EQ("133333 25000 108333 21667 130000", totals());

    // An emptied percent is no loan fee, not an internal error.
    in.loanFeePercentEntry.clear();
    in.recalculate();
    EXPECT_EQ("133333 25000 108333 0 108333", totals());
    in.loanFeePercentEntry.setPercent(2000);

    in.grid().selectRows({&second});
    in.grid().deleteSelected();
    pump();
    EXPECT_EQ("100000 25000 75000 15000 90000", totals());
}

// A stored notice opens with the tick as its percent says and shows the stored amounts until an
// entry changes; saved, it keeps them; its view says "No" for a 0 percent.
TEST_P(VetFeeHelpEventsServer, AStoredNoticeAndItsView)
{
    const int enrolled = unit("U1", 100000, 100000);
    const int event = addEvent(CHOICE(EventType, vetFeeHelpIn));
    insert(schema::table::VetFeeHelpIn,
           {{"event", std::to_string(event)},
            {"loanFeePercent", "0"},
            {"tuitionFeeTotal", "100000"},
            {"upfrontPaymentTotal", "0"},
            {"loanTotal", "100000"},
            {"loanFeeTotal", "0"},
            {"debtTotal", "100000"}});
    const int row = insert(schema::table::UnitOfStudyEvent,
                           {{"event", std::to_string(event)}, {"unitOfStudyEnrolment", std::to_string(enrolled)}});
    insert(schema::table::VetFeeHelpInUnitOfStudy,
           {{"unitOfStudy", std::to_string(row)},
            {"tuitionFee", "100000"},
            {"upfrontPayment", "0"},
            {"loan", "100000"},
            {"loanFee", "0"},
            {"debt", "100000"}});
    open(event);
    EXPECT_FALSE(notice().loanFeeAddedEntry.booleanValue());
    typed(notice().unitRows().front()->upfrontPaymentEntry, 40000);
    EXPECT_EQ("100000 40000 60000 0 60000", totals());
    ASSERT_TRUE(editor->save()) << attention() << form();
    EXPECT_EQ("60000",
              single("select [debt] from [VetFeeHelpInUnitOfStudy] where [unitOfStudy] = " + std::to_string(row)));
    view(event);
    EXPECT_NE(std::string::npos, lineWith("Loan Fee").find("No")) << form();
    EXPECT_NE(std::string::npos, form().find("Total:")) << form();
}

// An assistance notice repeats its invoice notice's units: a new one whose event was given other
// units first, and a stored one holding a stale unit, both save exactly the invoice notice's.
TEST_P(VetFeeHelpEventsServer, AnAssistanceNoticeFollowsItsInvoiceNotice)
{
    const int one = unit("U1", 100000, 100000);
    const int two = unit("U2", 50000, 50000);
    const int stray = unit("U3", 10000, 10000, "'2025-09-30'");
    openNew(CHOICE(EventType, vetFeeHelpIn));
    ASSERT_TRUE(editor->save()) << attention() << form();
    const int invoice = editor->record.identity();
    ASSERT_EQ(std::to_string(2) + ":" + std::to_string(one + two), unitsOf(invoice));

    shown(EditEventPage::createVetFeeHelpCan(var::Identity::create(1), var::Identity::create(invoice)));
    EventAlter::UnitOfStudy* extra = nullptr;
    editor->record.unitsOfStudy.addNew(extra);
    extra->record().setPresent(true);
    extra->unitOfStudyEnrolment.loadReferred(stray);
    editor->refresh();
    pump();
    EXPECT_NE(std::string::npos, form().find("Linked to Invoice Notice")) << form();
    ASSERT_TRUE(editor->save()) << attention() << form();
    const int can = editor->record.identity();
    EXPECT_EQ(unitsOf(invoice), unitsOf(can));
    EXPECT_EQ(single("select [_identity] from [VetFeeHelpIn] where [event] = " + std::to_string(invoice)),
              single("select [in] from [VetFeeHelpCan] where [event] = " + std::to_string(can)));

    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(can)}, {"unitOfStudyEnrolment", std::to_string(stray)}});
    open(can);
    ASSERT_TRUE(editor->save()) << attention() << form();
    EXPECT_EQ(unitsOf(invoice), unitsOf(can));

    view(can);
    EXPECT_NE(std::string::npos, lineWith("HEPCAT").find("Export")) << form();
    EXPECT_NE(std::string::npos, form().find("U2")) << form();
}

// The openers' objects are required: a new assistance notice without its invoice notice, or a
// stored one without its part, is our own mistake, which the page shows; nothing is saved.
TEST_P(VetFeeHelpEventsServer, AnAssistanceNoticeNeedsItsInvoiceNotice)
{
    openNew(CHOICE(EventType, vetFeeHelpCan));
    EXPECT_NE(std::string::npos, form().find("Assertion: _addWithInvoiceNoticeEvent")) << form();
    EXPECT_EQ("0", single("select count(*) from [VetFeeHelpCan]"));
}

TEST_P(VetFeeHelpEventsServer, AStoredAssistanceNoticeNeedsItsPart)
{
    open(addEvent(CHOICE(EventType, vetFeeHelpCan)));
    EXPECT_NE(std::string::npos, form().find("Assertion: _record.vetFeeHelpCan.exist()")) << form();
}

// A mark event opened for a set takes exactly those units; a link lists its module rows under
// the unit of their unit-of-study enrolment.
TEST_P(VetFeeHelpEventsServer, MarkAndLinkEvents)
{
    const int one = unit("U1", 100000, 100000);
    const int two = unit("U2", 50000, 50000);
    com::Retained<adt::SetOfInt> set;
    set.adopt(new adt::SetOfInt);
    set->insert(static_cast<adt::SetOfInt::Value>(two));
    shown(EditEventPage::createVetFeeHelpMark(var::Identity::create(1), set.get(), nullptr));
    std::vector<int> filled;
    decltype(editor->record.unitsOfStudy)::Iterate each(editor->record.unitsOfStudy);
    while (EventAlter::UnitOfStudy* row = each.next())
        filled.push_back(row->unitOfStudyEnrolment.identity());
    EXPECT_EQ(std::vector<int>{two}, filled);
    EXPECT_NE(std::string::npos, form().find("Unit U2")) << form();

    const int module = moduleEnrolment("BSB101", CHOICE(ModuleEnrolmentStatus, training));
    other("update [ModuleEnrolment] set [unitOfStudyEnrolment] = " + std::to_string(one) +
          " where [_identity] = " + std::to_string(module));
    const int link = addEvent(CHOICE(EventType, vetFeeHelpLink));
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(link)}, {"unitOfStudyEnrolment", std::to_string(one)}});
    moduleEvent(link, module, CHOICE(ModuleEventType, referenced), {{"unitOfStudyEnrolment", std::to_string(one)}});
    open(link);
    auto& delegate = dynamic_cast<EditEventDelegate_vetFeeHelpLink&>(*editor->delegate());
    const std::vector<EditEventDelegate::UnitOfStudy*> units = delegate.unitGrid.sortedUnits();
    ASSERT_EQ(1u, units.size()) << form();
    ASSERT_EQ(1u, delegate.unitGrid.sortedModules(units.front()).size()) << form();
    EXPECT_TRUE(delegate.unitGrid.sortedModules(nullptr).empty());
    const std::string shown = form();
    EXPECT_LT(shown.find("Unit U1"), shown.find("BSB101")) << shown;
}

// The reference image: a new invoice notice of three units with its totals
// (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(VetFeeHelpEventsServer, TheInvoiceNoticeMatchesItsImage)
{
    unit("U1", 100000, 100000);
    unit("U2", 33333, 33333);
    unit("U3", 125050, 125050);
    openNew(CHOICE(EventType, vetFeeHelpIn));
    ASSERT_EQ(3u, notice().unitRows().size());
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "event-vet-fee-help-invoice-notice.png",
                                                   "source/Events/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(VetFeeHelpEventsServer);

}  // namespace trainingeventstest
