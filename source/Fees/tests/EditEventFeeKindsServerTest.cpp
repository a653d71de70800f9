// The fee kinds on a new invoice of the event editor, on MariaDB and PostgreSQL: a test owner of
// the fee block holds the five kinds over the invoice's fee fields, and the kinds fill the module
// rows, rates, roundings and totals of the event record as the user's changes would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Events/EditEventPage.h"
#include "Fees/EditEventFeeKinds.h"
#include "Fees/FeeRules.h"
#include "FeesServerSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "recordclasses/alter/CoursePricingAlter.h"
#include "schema/Localize.h"

using namespace vieweventtest;
using namespace feestest;

namespace editeventfeekindstest {

class EditEventFeeKindsServer : public FeesServerTest {};

TEST_P(EditEventFeeKindsServer, TotalPerHourSpreadsAndAMethodChangeKeepsTheTotal)
{
    TestFees& fees = openInvoice();
    std::vector<EventAlter::Module*> rows = {
        &row(CHOICE(FeeModuleType, normal), 7), &row(CHOICE(FeeModuleType, normal), 11),
        &row(CHOICE(FeeModuleType, normal), 13), &row(CHOICE(FeeModuleType, rpl), 5)};
    EventAlter::Invoice& invoice = editor->record.invoice;
    EditEventFees::TuitionFee& tuition = fees.tuition();
    tuition.setMethod(CHOICE(FeeMethod, totalPerHour));
    tuition.countModules();
    EXPECT_EQ(invoice.tuitionFeeHours.storage().value(), 31);
    EXPECT_EQ(invoice.tuitionFeeModules.storage().value(), 3);
    tuition.total.setAmount(100000);
    tuition.totalChanged();
    // The rows add up to the total: the division's remainder is on the last.
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "225.75,354.75,419.50,-");
    EXPECT_EQ(money(invoice.tuitionFeeRate), "32.25");
    EXPECT_EQ(money(invoice.tuitionFeeRounding), "0.00");

    tuition.setMethod(CHOICE(FeeMethod, ratePerHour));
    tuition.methodChanged();
    EXPECT_EQ(money(invoice.tuitionFeeRate), "32.25");
    EXPECT_EQ(money(invoice.tuitionFeeRounding), "0.25");
    EXPECT_EQ(money(invoice.tuitionFeeTotal), "1000.00");
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "225.75,354.75,419.25,-");

    // A row without hours clears its own amount, every later one's, the fee's total and the grand
    // total.
    rows[1]->invoice.hours.storage().setNull();
    tuition.recompute();
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "225.75,-,-,-");
    EXPECT_EQ(money(invoice.tuitionFeeTotal), "-");
    EXPECT_EQ(money(invoice.total), "-");

    // An empty method is our own failure, and changes nothing.
    tuition.setMethod(nullptr);
    EXPECT_THROW(tuition.recompute(), e::ShouldNotGetHere);
    EXPECT_THROW(tuition.updateEnabled(), e::ShouldNotGetHere);
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "225.75,-,-,-");
}

TEST_P(EditEventFeeKindsServer, ManualSumsTheRowsAndANegativeRowClearsTheTotal)
{
    TestFees& fees = openInvoice();
    EventAlter::Module& first = row(CHOICE(FeeModuleType, normal), 10);
    EventAlter::Module& second = row(CHOICE(FeeModuleType, normal), 10);
    EventAlter::Invoice& invoice = editor->record.invoice;
    EditEventFees::ResourceFee& resource = fees.resource();
    resource.setMethod(CHOICE(FeeMethod, manual));
    resource.rounding.setAmount(5);
    first.invoice.resourceFee.storage().set(1000);
    second.invoice.resourceFee.storage().set(2000);
    resource.sumManual();
    EXPECT_EQ(money(invoice.resourceFeeRate), "0.00");
    EXPECT_EQ(money(invoice.resourceFeeTotal), "30.05");
    second.invoice.resourceFee.storage().set(-2000);
    resource.sumManual();
    EXPECT_EQ(money(invoice.resourceFeeTotal), "-");
}

TEST_P(EditEventFeeKindsServer, TheSvtsFeeSplitsItsTotalAndRoundingByHours)
{
    defaultFunding(2, "11");
    TestFees& fees = openInvoice(2);
    ASSERT_TRUE(fees.svtsOn());
    EXPECT_TRUE(fees.svtsOffered());
    EXPECT_TRUE(fees.svtsAllowed());
    std::vector<EventAlter::Module*> rows = {&row(CHOICE(FeeModuleType, normal), 2),
                                             &row(CHOICE(FeeModuleType, rpl), 1)};
    EventAlter::Invoice& invoice = editor->record.invoice;
    for (EditEventFees::Fee* fee :
         {static_cast<EditEventFees::Fee*>(&fees.tuition()), static_cast<EditEventFees::Fee*>(&fees.rpl()),
          static_cast<EditEventFees::Fee*>(&fees.svts())})
        fee->countModules();
    fees.svts().setMethod(CHOICE(FeeMethod, totalPerHour));
    fees.svts().methodChanged();
    EXPECT_TRUE(invoice.tuitionFeeMethod.is(CHOICE(FeeMethod, totalPerHour)));
    EXPECT_TRUE(invoice.rplFeeMethod.is(CHOICE(FeeMethod, totalPerHour)));
    fees.svts().total.setAmount(10000);
    fees.svts().totalChanged();
    EXPECT_EQ(money(invoice.tuitionFeeTotal), "66.67");
    EXPECT_EQ(money(invoice.rplFeeTotal), "33.33");
    // The tuition total then spreads by its own hours, its remainder on its last row.
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "66.67,-");
    EXPECT_EQ(money(invoice.tuitionFeeRounding), "0.00");
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::rplFee), "-,33.33");

    // By rate per hour the rounding is shared: 1.00 over 2 and 1 hours.
    fees.svts().setMethod(CHOICE(FeeMethod, ratePerHour));
    fees.svts().methodChanged();
    fees.svts().rate.setAmount(1000);
    fees.svts().rateChanged();
    fees.svts().rounding.setAmount(100);
    fees.svts().roundingChanged();
    EXPECT_EQ(money(invoice.tuitionFeeRounding), "0.67");
    EXPECT_EQ(money(invoice.rplFeeRounding), "0.33");
    EXPECT_EQ(money(invoice.tuitionFeeTotal), "20.67");
    EXPECT_EQ(money(invoice.rplFeeTotal), "10.33");

    // Every SVTS entry may stay empty exactly while the tick is off.
    bool answer = false;
    EXPECT_TRUE(fees.svts().allowsNull(&fees.svts().rate, answer));
    EXPECT_FALSE(answer);
    fees.svtsComplianceToggled(false);
    EXPECT_TRUE(fees.svts().allowsNull(&fees.svts().total, answer));
    EXPECT_TRUE(answer);
    EXPECT_FALSE(fees.tuition().allowsNull(&fees.svts().rate, answer));
}

// Rate per module leaves the rounding typed for tuition but read-only for credit transfer, whose
// rounding the database does not keep; a credit transfer fee without modules is zeroed.
TEST_P(EditEventFeeKindsServer, RatePerModuleRoundingAndAFeeWithoutModules)
{
    TestFees& fees = openInvoice();
    row(CHOICE(FeeModuleType, normal), 10);
    EventAlter::Invoice& invoice = editor->record.invoice;
    EXPECT_TRUE(fees.tuition().roundingStored());
    EXPECT_FALSE(fees.creditTransfer().roundingStored());
    fees.tuition().setMethod(CHOICE(FeeMethod, ratePerModule));
    fees.creditTransfer().setMethod(CHOICE(FeeMethod, ratePerModule));
    EXPECT_TRUE(fees::editable(fees.tuition().method(), fees.tuition().roundingStored()).rounding);
    EXPECT_FALSE(fees::editable(fees.creditTransfer().method(), fees.creditTransfer().roundingStored()).rounding);

    fees.creditTransfer().countModules();
    fees.creditTransfer().total.setAmount(500);
    fees.creditTransfer().zeroIfNoModules();
    EXPECT_TRUE(invoice.creditTransferFeeMethod.is(CHOICE(FeeMethod, ratePerHour)));
    EXPECT_EQ(money(invoice.creditTransferFeeRate) + " " + money(invoice.creditTransferFeeRounding) + " " +
                  money(invoice.creditTransferFeeTotal),
              "0.00 0.00 0.00");
    fees.tuition().countModules();
    fees.tuition().total.setAmount(500);
    fees.tuition().zeroIfNoModules();
    EXPECT_EQ(money(invoice.tuitionFeeTotal), "5.00");
}

// A course pricing's method and amounts: a total per module spread over the rows; a rate method
// starts from a zero rounding; an empty pricing rate clears the fee's.
TEST_P(EditEventFeeKindsServer, APricingTakesItsMethodAndAmounts)
{
    TestFees& fees = openInvoice();
    std::vector<EventAlter::Module*> rows = {&row(CHOICE(FeeModuleType, normal), 10),
                                             &row(CHOICE(FeeModuleType, normal), 20),
                                             &row(CHOICE(FeeModuleType, normal), 30)};
    EventAlter::Invoice& invoice = editor->record.invoice;
    fees.tuition().countModules();
    fees.tuition().setMethod(CHOICE(FeeMethod, ratePerHour));
    fees.tuition().rounding.setAmount(99);
    CoursePricingAlter pricing;
    pricing.tuitionFeeMethod.setItem(CHOICE(FeeMethod, totalPerModule));
    pricing.tuitionFeeTotal.storage().set(10000);
    fees.tuition().applyPricing(pricing.tuitionFeeMethod, pricing.tuitionFeeRate, pricing.tuitionFeeTotal);
    EXPECT_TRUE(invoice.tuitionFeeMethod.is(CHOICE(FeeMethod, totalPerModule)));
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "33.33,33.33,33.34");
    EXPECT_EQ(money(invoice.tuitionFeeRate) + " " + money(invoice.tuitionFeeRounding), "33.33 0.00");

    pricing.tuitionFeeMethod.setItem(CHOICE(FeeMethod, ratePerHour));
    pricing.tuitionFeeRate.storage().set(1250);
    fees.tuition().applyPricing(pricing.tuitionFeeMethod, pricing.tuitionFeeRate, pricing.tuitionFeeTotal);
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "125.00,250.00,375.00");
    EXPECT_EQ(money(invoice.tuitionFeeRounding) + " " + money(invoice.tuitionFeeTotal), "0.00 750.00");

    pricing.tuitionFeeRate.storage().setNull();
    fees.tuition().applyPricing(pricing.tuitionFeeMethod, pricing.tuitionFeeRate, pricing.tuitionFeeTotal);
    EXPECT_EQ(column(rows, &EventAlter::Module::Invoice::tuitionFee), "-,-,-");
    EXPECT_EQ(money(invoice.tuitionFeeRate) + " " + money(invoice.tuitionFeeTotal), "- -");
}

// A new invoice: credit transfer by rate per module, the other kinds by rate per hour, their
// amounts 0 where the defaults give them, the tuition rate and total left to the user.
TEST_P(EditEventFeeKindsServer, ANewInvoicesDefaults)
{
    TestFees& fees = openInvoice();
    // Queensland: no SVTS tick.
    EXPECT_FALSE(fees.svtsOffered());
    EXPECT_FALSE(fees.svtsOn());
    EventAlter::Invoice& invoice = editor->record.invoice;
    EXPECT_TRUE(invoice.creditTransferFeeMethod.is(CHOICE(FeeMethod, ratePerModule)));
    for (fabrication::ChoiceValue* method : {&invoice.resourceFeeMethod, &invoice.rplFeeMethod,
                                             &invoice.svtsComplianceFeeMethod, &invoice.tuitionFeeMethod})
        EXPECT_TRUE(method->is(CHOICE(FeeMethod, ratePerHour)));
    struct Case {
        const char* name;
        fabrication::MoneyValue& value;
        const char* expected;
    } cases[] = {
        {"credit transfer rate", invoice.creditTransferFeeRate, "0.00"},
        {"credit transfer rounding", invoice.creditTransferFeeRounding, "0.00"},
        {"credit transfer total", invoice.creditTransferFeeTotal, "0.00"},
        {"resource rate", invoice.resourceFeeRate, "0.00"},
        {"resource rounding", invoice.resourceFeeRounding, "0.00"},
        {"resource total", invoice.resourceFeeTotal, "0.00"},
        {"RPL rate", invoice.rplFeeRate, "0.00"},
        {"RPL rounding", invoice.rplFeeRounding, "0.00"},
        {"RPL total", invoice.rplFeeTotal, "0.00"},
        {"SVTS rounding", invoice.svtsComplianceFeeRounding, "0.00"},
        {"tuition rate", invoice.tuitionFeeRate, "-"},
        {"tuition rounding", invoice.tuitionFeeRounding, "0.00"},
        {"tuition total", invoice.tuitionFeeTotal, "-"},
        {"other-fee rounding", invoice.otherFeeRounding, "0.00"},
        {"other-fee total", invoice.otherFeeTotal, "0.00"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(money(each.value), each.expected) << each.name;
    EXPECT_TRUE(invoice.isPresent());
}

// The SVTS tick of another Victorian funding shows what was stored and cannot be changed (with
// code "11" it is on and changeable, and outside Victoria not offered: the tests above).
TEST_P(EditEventFeeKindsServer, AnotherVictorianFundingKeepsTheStoredTick)
{
    defaultFunding(2, "13");
    TestFees& fees = openInvoice(2);
    EXPECT_TRUE(fees.svtsOffered());
    EXPECT_FALSE(fees.svtsAllowed());
    EXPECT_FALSE(fees.svtsOn());
    bool allowsNull = false;
    EXPECT_TRUE(fees.svts().allowsNull(&fees.svts().rate, allowsNull));
    EXPECT_TRUE(allowsNull);
}

// Turning SVTS compliance on refuses with the first failing check and leaves the tick off and
// every amount as it was; when the checks pass the SVTS fee takes the tuition and RPL fees.
TEST_P(EditEventFeeKindsServer, TurningSvtsOnRefusesOrTakesTheFees)
{
    TestFees& fees = openInvoice();
    row(CHOICE(FeeModuleType, normal), 3);
    row(CHOICE(FeeModuleType, rpl), 1);
    EventAlter::Invoice& invoice = editor->record.invoice;
    fees.recalculate();
    fees.rpl().setMethod(CHOICE(FeeMethod, totalPerHour));
    fees.svtsComplianceToggled(true);
    EXPECT_FALSE(fees.svtsOn());
    EXPECT_NE(menuLines().empty(), true);
    std::string shown;
    for (const std::string& line : menuLines())
        shown += line + "\n";
    EXPECT_NE(shown.find(framework::localize("{Fees.tuitionFee} must match {Fees.rplFee}!").text()), std::string::npos)
        << shown;
    EXPECT_EQ(money(invoice.svtsComplianceFeeRounding), "0.00");

    fees.rpl().setMethod(CHOICE(FeeMethod, ratePerHour));
    fees.tuition().rate.setAmount(1000);
    fees.rpl().rate.setAmount(1000);
    fees.tuition().rounding.setAmount(60);
    fees.rpl().rounding.setAmount(40);
    fees.svtsComplianceToggled(true);
    ASSERT_TRUE(fees.svtsOn());
    EXPECT_EQ(money(invoice.svtsComplianceFeeRate), "10.00");
    EXPECT_EQ(money(invoice.svtsComplianceFeeRounding), "1.00");
    // The shared rounding is split again by hours: 3 and 1.
    EXPECT_EQ(money(invoice.tuitionFeeRounding) + " " + money(invoice.rplFeeRounding), "0.75 0.25");
}

// An empty or negative grand total refuses the save with the owner's message.
TEST_P(EditEventFeeKindsServer, AGrandTotalMustBeSetAndNotNegative)
{
    TestFees& fees = openInvoice();
    const std::string message = framework::localize("{Invoice.total} cannot be negative!").text();
    ASSERT_EQ(message.find('{'), std::string::npos);
    for (int cents : {-1, -100}) {
        if (cents == -1)
            fees.total.clear();
        else
            fees.total.setAmount(cents);
        EXPECT_FALSE(fees.canSave()) << cents;
        std::string shown;
        for (const std::string& line : menuLines())
            shown += line + "\n";
        EXPECT_NE(shown.find(message), std::string::npos) << shown;
    }
    fees.total.setAmount(0);
    EXPECT_TRUE(fees.canSave());
}

// Saving leaves each module row only the amounts of its type and zeroes a credit transfer fee
// without modules; the fee part read back holds the SVTS flag and the tuition and RPL totals, and
// the invoice opened again in Victoria with funding "11" rebuilds its SVTS fee from them.
TEST_P(EditEventFeeKindsServer, SavingKeepsTheAmountsOfEachTypeAndAReloadRebuildsTheSvtsFee)
try {
    defaultFunding(2, "11");
    TestFees& fees = openInvoice(2);
    const std::vector<std::pair<framework::ModelOfChoiceItem*, const char*>> kinds = {
        {CHOICE(FeeModuleType, normal), "N1"}, {CHOICE(FeeModuleType, rpl), "R1"}};
    for (const auto& [type, code] : kinds) {
        const int enrolled = moduleEnrolment(code, 0, 2);
        EventAlter::Module& added = row(type, type == CHOICE(FeeModuleType, normal) ? 3 : 1);
        added.moduleEnrolment.storeIdentity(enrolled);
        added.type.setItem(CHOICE(ModuleEventType, referenced));
        // Amounts in every column, so that saving shows which stay.
        for (fabrication::MoneyValue* amount : {&added.invoice.creditTransferFee, &added.invoice.resourceFee,
                                                &added.invoice.rplFee, &added.invoice.tuitionFee})
            amount->storage().set(111);
    }
    fees.recalculate();
    fees.svts().rate.setAmount(1000);
    fees.svts().rateChanged();
    ASSERT_TRUE(fees.svtsOn());
    EXPECT_EQ(money(editor->record.invoice.total), "40.00");
    ASSERT_TRUE(editor->save()) << [this] {
        std::string shown;
        for (const std::string& line : menuLines())
            shown += line + "\n";
        return shown;
    }();
    const int saved = editor->record.identity();
    // What the save kept of the rows, read back: the normal row resource and tuition, the RPL row
    // resource and RPL.
    EventAlter loaded;
    loaded.load(saved);
    std::vector<std::string> shown;
    EventAlter::Module* each;
    for (decltype(loaded.modules)::Iterate rows(loaded.modules); (each = rows.next());)
        shown.push_back(money(each->invoice.creditTransferFee) + " " + money(each->invoice.resourceFee) + " " +
                        money(each->invoice.rplFee) + " " + money(each->invoice.tuitionFee));
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"- 0.00 - 30.00", "- 0.00 10.00 -"}));

    EXPECT_TRUE(loaded.invoice.svtsCompliance.storage().isTrue());
    EXPECT_EQ(money(loaded.invoice.creditTransferFeeTotal), "0.00");
    EXPECT_EQ(money(loaded.invoice.tuitionFeeTotal) + " " + money(loaded.invoice.rplFeeTotal), "30.00 10.00");
    editor.clear();
    show(EditEventPage::create(var::Identity::create(saved)));
    editor = dynamic_cast<EditEventPage*>(fore());
    ASSERT_TRUE(editor);
    EventAlter::Invoice& again = editor->record.invoice;
    EXPECT_TRUE(again.svtsComplianceFeeMethod.is(CHOICE(FeeMethod, ratePerHour)));
    EXPECT_EQ(money(again.svtsComplianceFeeRate) + " " + money(again.svtsComplianceFeeRounding) + " " +
                  money(again.svtsComplianceFeeTotal),
              "10.00 0.00 40.00");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

ODBC_ON_BOTH_SERVERS(EditEventFeeKindsServer);

}  // namespace editeventfeekindstest
