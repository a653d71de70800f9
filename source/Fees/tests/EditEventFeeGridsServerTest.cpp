// The fee block's form on the event editor, on MariaDB and PostgreSQL: the fee lines and totals,
// the three module grids with their columns and editability, Move To, the bulk fee lightbox, the
// other fees with their menu and save, and the course pricings with their lightbox.
#include <gtest/gtest.h>

#include <algorithm>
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
    for (const char* line : {"Normal Modules", "Add RPL Modules", "Add Credit Transfer Modules"})
        EXPECT_NE(text.find(localized(com::String::formatted(line[0] == 'A' ? "Add %s {Module|s}" : "%s {Module|s}",
                                                             line[0] == 'N' || line[4] == 'N' ? "{FeeModuleType.normal}"
                                                                 : line[4] == 'R'             ? "{FeeModuleType.rpl}"
                                                                                  : "{FeeModuleType.creditTransfer}"))),
                  std::string::npos)
            << line << "\n"
            << text;
    EditEventFees::Local& local = fees.local();
    const Lines rows = viewtest::gridRows(fees.normalGrid().grid());
    ASSERT_FALSE(rows.empty()) << text;
    EXPECT_NE(rows[0].find(localized(local.hoursCaption) + "|" + localized(local.tuitionFeeCaption) + "|" +
                           localized(local.resourceFeeCaption)),
              std::string::npos)
        << rows[0];
    EXPECT_NE(text.find(" of 20"), std::string::npos) << text;
    EXPECT_EQ(localized(local.hoursCaption), localized(com::String("{InvoiceModule.hours}")));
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
    for (int at = 0; at < 3; ++at) {
        grid.addClicked(nullptr);
        pump();
        EditEventFees::OtherFee& row = *fees.otherFees().back();
        row.typeEntry.pickerReturned(types[at]);
        pump();
        typeIn(row.amountEntry, amounts[at]);
        pump();
    }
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

ODBC_ON_BOTH_SERVERS(EditEventFeeGridsServer);

}  // namespace editeventfeegridstest
