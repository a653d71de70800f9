// The fee block's form on the event editor, on MariaDB and PostgreSQL: the fee lines and totals,
// the three module grids with their columns and editability, Move To, the bulk fee lightbox, the
// other fees with their menu and save, and the course pricings with their lightbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Fees/FeePricing.h"
#include "FeesServerSupport.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "containers/adtSet.h"
#include "schema/Localize.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvTick.h"

using namespace vieweventtest;
using namespace feestest;

namespace editeventfeegridstest {

std::string localized(const com::String& text) { return framework::localize(text).text(); }

class EditEventFeeGridsServer : public FeesServerTest {
protected:
    // The module enrolments join the grid as the picker's answer would add them.
    void add(EditEventFees::ModuleGrid& grid, const std::vector<int>& moduleEnrolments)
    {
        com::Retained<adt::Set<unsigned int>> chosen;
        chosen.adopt(new adt::Set<unsigned int>);
        for (int each : moduleEnrolments)
            chosen->insert(static_cast<unsigned int>(each));
        grid.modulesChosen(*chosen);
        pump();
    }
    std::vector<EditEventFees::Module*> rowsIn(EditEventFees& fees, EditEventFees::ModuleGrid& grid)
    {
        std::vector<EditEventFees::Module*> rows;
        for (EditEventFees::Module* row : fees.modules())
            if (grid.acceptsRow(*row))
                rows.push_back(row);
        return rows;
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        qv::Field* field = entry.field();
        return field != nullptr && field->isEnabled();
    }
    int otherFeeType(const std::string& name) { return insert(schema::table::OtherFee, {{"name", "'" + name + "'"}}); }
    // A pricing of course 1: tuition by the method with rate and total (-1 none), the credit
    // transfer rate (-1 none), and its other fees (type, cents); its identity.
    int pricing(const std::string& name, framework::ModelOfChoiceItem* tuition, int rate, int total,
                int creditTransferRate, const std::vector<std::pair<int, int>>& otherFees = {})
    {
        auto cents = [](int amount) { return amount < 0 ? std::string("null") : std::to_string(amount); };
        const int made = insert(schema::table::CoursePricing,
                                {{"course", "1"},
                                 {"name", "'" + name + "'"},
                                 {"tuitionFeeMethod", item(tuition)},
                                 {"tuitionFeeRate", cents(rate)},
                                 {"tuitionFeeTotal", cents(total)},
                                 {"rplFeeMethod", item(CHOICE(FeeMethod, ratePerHour))},
                                 {"rplFeeRate", "0"},
                                 {"resourceFeeMethod", item(CHOICE(FeeMethod, ratePerHour))},
                                 {"resourceFeeRate", "0"},
                                 {"creditTransferFeeRate", cents(creditTransferRate)}});
        for (const auto& [type, amount] : otherFees)
            insert(schema::table::CoursePricingOtherFee,
                   {{"pricing", std::to_string(made)}, {"type", std::to_string(type)}, {"amount", cents(amount)}});
        return made;
    }
    // An other fee added as the user does: "Add", the type from the list's picker, the amount typed.
    void addOtherFee(TestFees& fees, int type, const char* amount)
    {
        fees.otherFeeGrid().addClicked(nullptr);
        pump();
        EditEventFees::OtherFee& row = *fees.otherFees().back();
        row.typeEntry.pickerReturned(type);
        pump();
        typeIn(row.amountEntry, amount);
        pump();
    }
    // The tuition rows and total against the oracle's rate per hour over the rows' hours.
    void expectTheOracleAgrees(TestFees& fees)
    {
        std::string hours;
        std::string amounts;
        for (EditEventFees::Module* row : rowsIn(fees, fees.normalGrid())) {
            const odbc::Integer& stored = row->child().invoice.hours.storage();
            hours += (hours.empty() ? "" : ",") + (stored.isNull() ? std::string("-") : std::to_string(stored.value()));
            amounts += (amounts.empty() ? "" : ",") + money(row->child().invoice.tuitionFee);
        }
        EventAlter::Invoice& invoice = editor->record.invoice;
        EXPECT_EQ("amounts=" + amounts + " total=" + money(invoice.tuitionFeeTotal),
                  oracleSays("ratePerHour rate=" + money(invoice.tuitionFeeRate) +
                             " rounding=" + money(invoice.tuitionFeeRounding) + " hours=" + hours));
    }
    qv::Body* box() const { return window()->pageManager()->lightbox(); }
    Lines boxLines() const { return shelltest::textLines(box()); }
    void clickIn(qv::Glyph* glyph, const std::string& text)
    {
        qv::Link* link = shelltest::findLink(glyph, text);
        ASSERT_NE(nullptr, link) << text;
        link->action().call(link);
        pump();
    }
    // The event's other fees as "type amount", a deleted one in brackets.
    Lines otherFeeLines(TestFees& fees)
    {
        Lines lines;
        for (EditEventFees::OtherFee* row : fees.otherFees()) {
            std::string line = std::string(row->type.name.displayText().text()) + " " + money(row->amount);
            lines.push_back(row->active() ? line : "(" + line + ")");
        }
        return lines;
    }
    std::string attention()
    {
        std::string text;
        for (const std::string& line : menuLines())
            text += line + "\n";
        return text;
    }
    std::string shown()
    {
        std::string text;
        for (const std::string& line : document())
            text += line + "\n";
        return text;
    }
};

// Only normal modules: the normal section and the two add lines; each grid's columns under the
// owner's captions; the hours followed by " of " and the scheduled hours.
TEST_P(EditEventFeeGridsServer, SectionsAndColumnsOfTheModuleGrids)
{
    TestFees& fees = openInvoice();
    add(fees.normalGrid(), {moduleEnrolment("N1", 10), moduleEnrolment("N2", 20)});
    const std::string text = shown();
    const Lines sections = {localized(com::String("{FeeModuleType.normal} {Module|s}")),
                            "[" + localized(com::String("Add {FeeModuleType.rpl} {Module|s}")) + "]",
                            "[" + localized(com::String("Add {FeeModuleType.creditTransfer} {Module|s}")) + "]"};
    for (const std::string& line : sections)
        EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
    EXPECT_NE(text.find(" of 20"), std::string::npos) << text;

    // Each grid's columns under the owner's captions ("{InvoiceModule.hours}" and so on).
    add(fees.rplGrid(), {moduleEnrolment("R1", 4)});
    add(fees.creditTransferGrid(), {moduleEnrolment("C1", 5)});
    EditEventFees::Local& local = fees.local();
    EXPECT_EQ(localized(local.hoursCaption), localized(com::String("{InvoiceModule.hours}")));
    const std::pair<EditEventFees::ModuleGrid*, Lines> headings[] = {
        {&fees.normalGrid(),
         {local.hoursCaption.text(), local.tuitionFeeCaption.text(), local.resourceFeeCaption.text()}},
        {&fees.rplGrid(), {local.hoursCaption.text(), local.rplFeeCaption.text(), local.resourceFeeCaption.text()}},
        {&fees.creditTransferGrid(), {local.hoursCaption.text(), local.creditTransferFeeCaption.text()}},
    };
    for (const auto& [grid, captions] : headings) {
        std::string expected;
        for (const std::string& caption : captions)
            expected += "|" + localized(com::String(caption.c_str()));
        const Lines rows = viewtest::gridRows(grid->grid());
        ASSERT_FALSE(rows.empty()) << grid->title().text();
        EXPECT_EQ(rows[0].substr(rows[0].size() - std::min(rows[0].size(), expected.size())), expected) << rows[0];
    }
}

// Editability as one table: the hours by "Edit Hours" (never on credit transfer), each amount only
// while its fee is manual.
TEST_P(EditEventFeeGridsServer, WhatTheRowsLetTheUserType)
{
    TestFees& fees = openInvoice();
    add(fees.normalGrid(), {moduleEnrolment("N1", 10)});
    add(fees.creditTransferGrid(), {moduleEnrolment("C1", 5)});
    struct Case {
        bool editHours;
        bool manual;
        bool normalHours;
        bool tuition;
        bool creditTransferHours;
        bool creditTransfer;
    } cases[] = {
        {false, false, false, false, false, false},
        {true, false, true, false, false, false},
        {true, true, true, true, false, true},
    };
    for (const Case& each : cases) {
        fees.editHours.setTicked(each.editHours);
        for (EditEventFees::Fee* fee : {static_cast<EditEventFees::Fee*>(&fees.tuition()),
                                        static_cast<EditEventFees::Fee*>(&fees.creditTransfer())}) {
            fee->setMethod(each.manual ? CHOICE(FeeMethod, manual) : CHOICE(FeeMethod, ratePerModule));
            fee->methodChanged();
        }
        editor->refresh();
        pump();
        EditEventFees::Module& normal = *rowsIn(fees, fees.normalGrid()).at(0);
        EditEventFees::Module& transfer = *rowsIn(fees, fees.creditTransferGrid()).at(0);
        const std::string label = std::string(each.editHours ? "edit hours" : "") + (each.manual ? " manual" : "");
        EXPECT_EQ(enabled(normal.hours), each.normalHours) << label;
        EXPECT_EQ(enabled(normal.tuitionFee), each.tuition) << label;
        EXPECT_EQ(enabled(transfer.hours), each.creditTransferHours) << label;
        EXPECT_EQ(enabled(transfer.creditTransferFee), each.creditTransfer) << label;
    }
    // Manual: the tuition total follows every change of a row.
    EditEventFees::Module& normal = *rowsIn(fees, fees.normalGrid()).at(0);
    typeIn(normal.tuitionFee, "123.45");
    pump();
    EXPECT_EQ(money(editor->record.invoice.tuitionFeeTotal), "123.45");
}

// Move To: a 20-hour module to credit transfer has 0 hours, back to normal 20 again; the grid's
// own type is greyed among the choices; the moved rows are selected in the target grid and the
// fees recomputed.
TEST_P(EditEventFeeGridsServer, MoveToChangesTheTypeAndTheHours)
{
    TestFees& fees = openInvoice();
    add(fees.normalGrid(), {moduleEnrolment("N1", 20), moduleEnrolment("N2", 10)});
    fees.tuition().rate.setAmount(1000);
    fees.tuition().rateChanged();
    EXPECT_EQ(money(editor->record.invoice.tuitionFeeTotal), "300.00");

    qv::Elect* elect = qv::Elect::create();
    fees.normalGrid().writeMoveChoices(*elect);
    ASSERT_EQ(elect->count(), 3);
    EXPECT_FALSE(elect->item(0).enabled());
    EXPECT_TRUE(elect->item(1).enabled());
    EXPECT_TRUE(elect->item(2).enabled());

    EditEventFees::Module* first = rowsIn(fees, fees.normalGrid()).at(0);
    fees.normalGrid().selectRows({first});
    pump();
    fees.normalGrid().moveTo(CHOICE(FeeModuleType, creditTransfer));
    pump();
    EXPECT_EQ(first->child().invoice.hours.storage().value(), 0);
    EXPECT_TRUE(first->child().invoice.type.is(CHOICE(FeeModuleType, creditTransfer)));
    const std::vector<EditEventDelegate::Module*> selected = fees.creditTransferGrid().selectedRows();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], first);
    EXPECT_EQ(money(editor->record.invoice.tuitionFeeTotal), "100.00");
    EXPECT_EQ(editor->record.invoice.creditTransferFeeModules.storage().value(), 1);

    fees.creditTransferGrid().moveTo(CHOICE(FeeModuleType, normal));
    pump();
    EXPECT_EQ(first->child().invoice.hours.storage().value(), 20);
    EXPECT_EQ(money(editor->record.invoice.tuitionFeeTotal), "300.00");
    expectTheOracleAgrees(fees);
}

// Bulk fees: three rows of 10, 10 and 12 hours under "Edit Hours" open an empty hours column whose
// change box is off; 15 with the box ticked sets all three and recomputes. A disabled column may
// stay blank; the amounts only under manual; a lightbox of another class is our own failure.
TEST_P(EditEventFeeGridsServer, BulkFeesSetTheHoursOfTheSelectedRows)
{
    TestFees& fees = openInvoice();
    add(fees.normalGrid(), {moduleEnrolment("N1", 10), moduleEnrolment("N2", 10), moduleEnrolment("N3", 12)});
    fees.tuition().rate.setAmount(100);
    fees.tuition().rateChanged();
    fees.editHours.setTicked(true);
    std::vector<EditEventDelegate::Module*> rows;
    for (EditEventFees::Module* row : rowsIn(fees, fees.normalGrid()))
        rows.push_back(row);
    fees.normalGrid().selectRows(rows);
    pump();
    com::Retained<EditEventBulk> made = fees.normalGrid().makeBulkLightbox();
    auto* bulk = dynamic_cast<EditEventBulk_fees*>(made.get());
    ASSERT_NE(bulk, nullptr);
    EXPECT_TRUE(bulk->hoursEnabled);
    EXPECT_FALSE(bulk->resourceEnabled);
    EXPECT_FALSE(bulk->tuitionEnabled);
    for (EditEventDelegate::Module* row : fees.normalGrid().selectedRows())
        bulk->gather(row->child());
    EXPECT_FALSE(bulk->hours.applies());
    EXPECT_TRUE(bulk->values.hours.storage().isNull());
    EXPECT_TRUE(bulk->allowsNull(&bulk->tuitionFee.entry()));
    EXPECT_TRUE(bulk->allowsNull(&bulk->resourceFee.entry()));

    bulk->values.hoursChange.storage().set(1);
    bulk->values.hours.storage().set(15);
    fees.normalGrid().applyBulkEntry(*bulk);
    pump();
    for (EditEventDelegate::Module* row : rows)
        EXPECT_EQ(row->child().invoice.hours.storage().value(), 15);
    EXPECT_EQ(money(editor->record.invoice.tuitionFeeTotal), "45.00");
    expectTheOracleAgrees(fees);

    fees.tuition().setMethod(CHOICE(FeeMethod, manual));
    fees.tuition().methodChanged();
    com::Retained<EditEventBulk> manual = fees.normalGrid().makeBulkLightbox();
    EXPECT_TRUE(dynamic_cast<EditEventBulk_fees&>(*manual).tuitionEnabled);

    com::Retained<EditEventBulk> foreign;
    foreign.adopt(new EditEventBulk(CHOICE(EventType, invoice), CHOICE(ModuleEventType, referenced)));
    try {
        fees.normalGrid().applyBulk(*rows[0], *foreign);
        ADD_FAILURE() << "no failure";
    } catch (const e::Assertion& failure) {
        EXPECT_NE(std::string(failure.traceText().text()).find("bulk->as<EditEventBulk_fees>(lightbox)"),
                  std::string::npos);
    }
}

// The other fees: the menu by selection (two active and one deleted), deleting drops the amount
// from the total and the rows' shares at once, and saving keeps the active rows only, removing a
// stored one that was deleted.
TEST_P(EditEventFeeGridsServer, OtherFeesByTheMenuAndOnSave)
try {
    TestFees& fees = openInvoice();
    add(fees.normalGrid(), {moduleEnrolment("N1", 10), moduleEnrolment("N2", 10), moduleEnrolment("N3", 10)});
    fees.tuition().rate.setAmount(0);
    fees.tuition().rateChanged();
    EditEventFees::OtherFeeGrid& grid = fees.otherFeeGrid();
    EXPECT_NE(shown().find(localized(fees.local().noOtherFees)), std::string::npos);
    const int types[] = {otherFeeType("Materials"), otherFeeType("Uniform"), otherFeeType("Excursion")};
    const char* amounts[] = {"30.00", "15.00", "6.00"};
    for (int at = 0; at < 3; ++at)
        addOtherFee(fees, types[at], amounts[at]);
    EventAlter::Invoice& invoice = editor->record.invoice;
    EXPECT_EQ(money(invoice.otherFeeTotal), "51.00");
    EXPECT_EQ(money(fees.modules()[0]->child().invoice.otherFee), "17.00");
    std::vector<EditEventFees::OtherFee*> rows = fees.otherFees();
    grid.selectRows({rows[2]});
    pump();
    grid.deleteClicked(nullptr);
    pump();
    EXPECT_EQ(money(invoice.otherFeeTotal), "45.00");
    EXPECT_EQ(money(fees.modules()[0]->child().invoice.otherFee), "15.00");
    EXPECT_EQ(money(editor->record.invoice.total), "45.00");

    grid.selectRows(rows);
    pump();
    auto state = [&](const com::String& text) { return fieldState(grid.makeGridMenu(true), localized(text)); };
    EditEventFees::Local& local = fees.local();
    EXPECT_EQ(state(local.deleteOtherFees), localized(local.deleteOtherFees));
    EXPECT_EQ(state(local.undeleteOtherFee), localized(local.undeleteOtherFee));
    EXPECT_EQ(localized(local.deleteOtherFees), localized(com::String("Delete {InvoiceOtherFee-|s}")));
    grid.selectRows({rows[2]});
    pump();
    EXPECT_EQ(state(local.addOtherFee), localized(local.addOtherFee));
    EXPECT_EQ(state(local.deleteOtherFee), "-");
    EXPECT_EQ(state(local.undeleteOtherFee), localized(local.undeleteOtherFee));

    ASSERT_TRUE(editor->save()) << attention();
    const int saved = editor->record.identity();
    const std::string count = "select count(*) from [InvoiceOtherFee] where [invoice] = " + std::to_string(saved);
    EXPECT_EQ(single(count), "2");

    // Opened again, one stored fee deleted: the save removes it.
    editor.clear();
    show(EditEventPage::create(var::Identity::create(saved)));
    editor = dynamic_cast<EditEventPage*>(fore());
    ASSERT_TRUE(editor) << shown();
    TestFees& again = *TestFees::last();
    ASSERT_EQ(again.otherFees().size(), 2u);
    again.otherFeeGrid().selectRows({again.otherFees()[0]});
    pump();
    again.otherFeeGrid().deleteClicked(nullptr);
    pump();
    ASSERT_TRUE(editor->save()) << attention();
    EXPECT_EQ(single(count), "1");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// Module rows added through the grid are saved with the event and come back from the database.
TEST_P(EditEventFeeGridsServer, ModuleRowsComeBackAfterASave)
try {
    TestFees& fees = openInvoice();
    add(fees.normalGrid(), {moduleEnrolment("N1", 10)});
    add(fees.rplGrid(), {moduleEnrolment("R1", 4)});
    fees.tuition().rate.setAmount(100);
    fees.tuition().rateChanged();
    ASSERT_TRUE(editor->save()) << attention();
    const int saved = editor->record.identity();
    EXPECT_EQ(single("select count(*) from [ModuleEvent] where [event] = " + std::to_string(saved)), "2");
    EventAlter loaded;
    loaded.load(saved);
    Lines back;
    EventAlter::Module* each;
    for (decltype(loaded.modules)::Iterate rows(loaded.modules); (each = rows.next());)
        back.push_back(std::string(each->moduleEnrolment.module.identifier.displayText().text()) + " " +
                       (each->invoice.type.is(CHOICE(FeeModuleType, rpl)) ? "rpl" : "normal") + " " +
                       money(each->invoice.tuitionFee));
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (Lines{"N1 normal 10.00", "R1 rpl -"}));
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// The pricings of the course by name; under SVTS those not per hour are greyed. A course without
// pricings opens no box by itself, and the menu link's box says so.
TEST_P(EditEventFeeGridsServer, ThePricingLightboxListsTheCoursePricings)
{
    TestFees& fees = openInvoice();
    pump();
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(fees.openPricingPending());
    clickIn(editor->makeActionMenu(), localized(com::String("Apply {CoursePricing-}")));
    EXPECT_EQ(boxLines(), (Lines{localized(com::String("Apply {CoursePricing-}")), "No pricing found."}));
    window()->pageManager()->dismissLightbox();
    pump();
    pricing("B", CHOICE(FeeMethod, ratePerModule), 500, -1, -1);
    pricing("A", CHOICE(FeeMethod, ratePerHour), 1250, -1, -1);
    std::vector<std::string> listed;
    for (const SelectFeesPricingLightbox::Pricing& each : SelectFeesPricingLightbox::pricingsOf(1, true))
        listed.push_back(std::string(each.name.text()) + (each.enabled ? "" : " greyed"));
    EXPECT_EQ(listed, (Lines{"A", "B greyed"}));
    for (const SelectFeesPricingLightbox::Pricing& each : SelectFeesPricingLightbox::pricingsOf(1, false))
        EXPECT_TRUE(each.enabled) << each.name.text();
}

// A new invoice of a course with pricings opens their box once by itself; choosing one applies
// it, and the box does not come back.
TEST_P(EditEventFeeGridsServer, TheAutomaticBoxOpensOncePerNewInvoice)
{
    pricing("A", CHOICE(FeeMethod, ratePerHour), 1250, -1, -1);
    TestFees& fees = openInvoice();
    pump();
    ASSERT_NE(box(), nullptr);
    clickIn(box(), "A");
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(money(editor->record.invoice.tuitionFeeRate), "12.50");
    editor->didBecomeFore();
    pump();
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(fees.openPricingPending());
}

// Applying pricings: the credit transfer method follows the rate; the other fees of the pricing's
// types take its amounts (a new row for a new type, a deleted one restored), the others are
// deleted and no longer count; a pricing deleted meanwhile fails as not found and changes
// nothing.
TEST_P(EditEventFeeGridsServer, APricingTakesItsFeesAndOtherFees)
try {
    const int materials = otherFeeType("Materials");
    const int uniform = otherFeeType("Uniform");
    const int excursion = otherFeeType("Excursion");
    const int first =
        pricing("First", CHOICE(FeeMethod, ratePerHour), 1250, -1, -1, {{materials, 5000}, {uniform, 2000}});
    const int second = pricing("Second", CHOICE(FeeMethod, totalPerModule), -1, 10000, 500, {{excursion, 1500}});
    TestFees& fees = openInvoice();
    pump();
    ASSERT_NE(box(), nullptr);
    window()->pageManager()->dismissLightbox();
    pump();
    EXPECT_EQ(editor->record.invoice.tuitionFeeRate.storage().isNull(), true);
    add(fees.normalGrid(), {moduleEnrolment("N1", 10), moduleEnrolment("N2", 20)});
    const std::pair<int, const char*> held[] = {{materials, "40.00"}, {excursion, "10.00"}};
    for (const auto& [type, amount] : held)
        addOtherFee(fees, type, amount);
    EventAlter::Invoice& invoice = editor->record.invoice;
    EXPECT_EQ(money(invoice.otherFeeTotal), "50.00");

    com::Retained<var::Identity> answer;
    answer.adopt(new var::Identity(first));
    fees.applyPricing(answer.get());
    pump();
    EXPECT_EQ(otherFeeLines(fees), (Lines{"Materials 50.00", "(Excursion 10.00)", "Uniform 20.00"}));
    EXPECT_EQ(money(invoice.otherFeeTotal), "70.00");
    EXPECT_TRUE(invoice.creditTransferFeeMethod.is(CHOICE(FeeMethod, manual)));
    EXPECT_EQ(money(invoice.tuitionFeeTotal), "375.00");
    EXPECT_EQ(money(invoice.total), "445.00");

    answer->setIdentity(second);
    fees.applyPricing(answer.get());
    pump();
    EXPECT_EQ(otherFeeLines(fees), (Lines{"(Materials 50.00)", "Excursion 15.00", "(Uniform 20.00)"}));
    EXPECT_EQ(money(invoice.otherFeeTotal), "15.00");
    EXPECT_TRUE(invoice.creditTransferFeeMethod.is(CHOICE(FeeMethod, ratePerModule)));
    EXPECT_EQ(money(invoice.creditTransferFeeRate), "5.00");
    EXPECT_TRUE(invoice.tuitionFeeMethod.is(CHOICE(FeeMethod, totalPerModule)));
    EXPECT_EQ(money(invoice.tuitionFeeTotal), "100.00");

    other("delete from [CoursePricingOtherFee] where [pricing] = " + std::to_string(first));
    other("delete from [CoursePricing] where [_identity] = " + std::to_string(first));
    answer->setIdentity(first);
    EXPECT_THROW(fees.applyPricing(answer.get()), com::Exception);
    EXPECT_TRUE(invoice.tuitionFeeMethod.is(CHOICE(FeeMethod, totalPerModule)));
    EXPECT_EQ(otherFeeLines(fees), (Lines{"(Materials 50.00)", "Excursion 15.00", "(Uniform 20.00)"}));
    // A refused box, or an answer without a pricing, changes nothing either.
    answer->setIdentity(0);
    fees.applyPricing(answer.get());
    fees.applyPricing(nullptr);
    EXPECT_EQ(money(invoice.otherFeeTotal), "15.00");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

// The fee lines: tuition and resource always, RPL and credit transfer only with their modules,
// the SVTS line in place of tuition and RPL; the totals in detail by the tick; the method lists of
// credit transfer and SVTS compliance cut down. Each line's label carries the mark of what must be
// given: a new invoice's tuition rate starts empty.
TEST_P(EditEventFeeGridsServer, TheFeeLinesFollowTheModulesAndTheTicks)
{
    TestFees& fees = openInvoice();
    EditEventFees::Local& local = fees.local();
    auto has = [this](const com::String& caption) {
        return shown().find(localized(caption) + "*:") != std::string::npos;
    };
    EXPECT_TRUE(has(local.tuitionFeeCaption));
    EXPECT_TRUE(has(local.resourceFeeCaption));
    EXPECT_FALSE(has(local.rplFeeCaption));
    EXPECT_FALSE(has(local.creditTransferFeeCaption));
    EXPECT_FALSE(has(com::String("{Invoice.totalHours}")));
    add(fees.rplGrid(), {moduleEnrolment("R1", 4)});
    add(fees.creditTransferGrid(), {moduleEnrolment("C1", 5)});
    fees.showDetailedTotals.setTicked(true);
    editor->refresh();
    pump();
    EXPECT_TRUE(has(local.rplFeeCaption)) << shown();
    EXPECT_TRUE(has(local.creditTransferFeeCaption));
    for (const char* total :
         {"{Invoice.otherFeeTotal}", "{Invoice.total}", "{Invoice.totalHours}", "{Invoice.totalModules}"})
        EXPECT_NE(shown().find(localized(com::String(total))), std::string::npos) << total << "\n" << shown();
    EXPECT_FALSE(has(local.svtsComplianceFeeCaption));
    // The formula of a rate per hour: the hours, the rate and the rounding.
    EXPECT_NE(shown().find(" @ "), std::string::npos);
    EXPECT_NE(shown().find(" + rounding of "), std::string::npos);

    // With SVTS compliance the one SVTS line stands for tuition and RPL.
    editor->discard();
    pump();
    defaultFunding(2, "11");
    TestFees& svts = openInvoice(2);
    ASSERT_TRUE(svts.svtsOn());
    add(svts.rplGrid(), {moduleEnrolment("R2", 4, 2)});
    editor->refresh();
    pump();
    EXPECT_TRUE(has(local.svtsComplianceFeeCaption)) << shown();
    EXPECT_FALSE(has(local.tuitionFeeCaption));
    EXPECT_FALSE(has(local.rplFeeCaption));

    auto offered = [](EditEventFees::Fee& fee) {
        Lines items;
        qv::OptionItem* option = nullptr;
        for (int at = 0; fee.methodEntry.options().itemAt(at, option); ++at)
            items.push_back(option->text().text());
        return items;
    };
    EXPECT_EQ(
        offered(fees.creditTransfer()),
        (Lines{localized(com::String("{FeeMethod.manual}")), localized(com::String("{FeeMethod.ratePerModule}"))}));
    EXPECT_EQ(
        offered(fees.svts()),
        (Lines{localized(com::String("{FeeMethod.ratePerHour}")), localized(com::String("{FeeMethod.totalPerHour}"))}));
}

// The options: "Show Detailed Totals" and "Edit Hours" everywhere, "SVTS Compliance?" only for an
// enrolment reporting to Victoria, changeable there only with the funding code "11"; the menu's
// "Apply {CoursePricing-}".
TEST_P(EditEventFeeGridsServer, TheOptionsAndTheMenuLink)
{
    defaultFunding(2, "11");
    defaultFunding(3, "12");
    // The menu's lines, and its ticks as "on" or "greyed".
    auto ticks = [](qv::Glyph* menu) {
        Lines found;
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (auto* tick = dynamic_cast<qv::Tick*>(each))
                found.push_back(tick->isEnabled() ? "on" : "greyed");
            if (qv::Glyph::Iterate* children = each->iterate())
                while (qv::Glyph* child = children->next())
                    walk(child);
        };
        walk(menu);
        return found;
    };
    struct Case {
        int enrolment;
        Lines ticks;
        bool svts;
    } cases[] = {{1, {"on", "on"}, false}, {2, {"on", "on", "on"}, true}, {3, {"on", "on"}, false}};
    for (const Case& each : cases) {
        openInvoice(each.enrolment);
        pump();
        qv::Menu* options = editor->makeOptionsMenu();
        std::string lines;
        for (const std::string& line : shelltest::textLines(options))
            lines += line + "\n";
        EXPECT_EQ(ticks(options), each.ticks) << each.enrolment << "\n" << lines;
        for (const char* text : {"Show Detailed Totals", "Edit Hours"})
            EXPECT_NE(lines.find(localized(com::String(text))), std::string::npos) << text;
        EXPECT_EQ(lines.find(localized(com::String("SVTS Compliance?"))) != std::string::npos, each.svts)
            << each.enrolment;
        EXPECT_EQ(fieldState(editor->makeActionMenu(), localized(com::String("Apply {CoursePricing-}"))),
                  localized(com::String("Apply {CoursePricing-}")));
        editor->discard();
        pump();
        editor.clear();
    }
}

// The reference images (VANTO_UPDATE_GOLDEN=1 makes them anew): a new invoice's fee lines with
// the detailed totals; a fee block with all three module grids and two other fees.
TEST_P(EditEventFeeGridsServer, TheFeeBlockMatchesItsImages)
try {
    TestFees& fees = openInvoice();
    // A date of its own: a new event takes today's.
    com::Calendar date;
    date.year = 2025;
    date.month = 3;
    date.day = 4;
    editor->dateEntry.setDate(date);
    fees.showDetailedTotals.setTicked(true);
    editor->refresh();
    pump();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "fee-lines.png", "source/Fees/tests/data"),
              "ok\n");

    add(fees.normalGrid(), {moduleEnrolment("BSBOPS301", 20), moduleEnrolment("BSBTEC301", 15)});
    add(fees.rplGrid(), {moduleEnrolment("BSBWHS311", 10)});
    add(fees.creditTransferGrid(), {moduleEnrolment("BSBCRT311", 25)});
    fees.tuition().rate.setAmount(1250);
    fees.tuition().rateChanged();
    const std::pair<const char*, const char*> held[] = {{"Materials", "40.00"}, {"Uniform", "25.50"}};
    for (const auto& [name, amount] : held)
        addOtherFee(fees, otherFeeType(name), amount);
    editor->refresh();
    pump();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "fee-block.png", "source/Fees/tests/data"),
              "ok\n");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().text();
}

ODBC_ON_BOTH_SERVERS(EditEventFeeGridsServer);

}  // namespace editeventfeegridstest
