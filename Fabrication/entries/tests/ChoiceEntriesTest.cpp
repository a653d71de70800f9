// The entries that pick: the boolean's tick or three-state menu, the choice list with "---", the
// state and AVETMISS state lists, and the tick for an extension row's presence; their items and
// orders, what they store and the changes they report.

#include <gtest/gtest.h>

#include "ValueEntriesTestSupport.h"
#include "entries/ChoiceEntries.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvTick.h"

using namespace entriestest;
using Items = std::vector<std::string>;
using Reports = std::vector<Report>;

namespace {

// The titles set here are what the tests later look for in labels and messages, such as "Flag*:"
// and "Shown cannot be left blank!". Changing a title means changing those expected texts.
class ChoiceEntries : public ValueEntriesDesk {
protected:
    void SetUp() override
    {
        // The base prepares the desk first; only then are the titles put on the schema's fields.
        ValueEntriesDesk::SetUp();
        schema.flag->setTitle("Flag");
        schema.shown->setTitle("Shown");
        schema.statusField->setTitle("Status");
        schema.state->setTitle("State");
        schema.avetmissState->setTitle("Reporting state");
    }

    framework::ModelOfChoiceItem* status(int identity)
    {
        framework::ModelOfChoiceItem* item = nullptr;
        // The method returns a value, so a fatal ASSERT cannot be used here: a failed lookup is
        // recorded and the test runs on.
        EXPECT_TRUE(schema.status->findItemByIdentity(item, identity));
        return item;
    }

    // Both records are built with the fixture, after the base's schema and before SetUp runs.
    kindstest::Sample sample{schema};
    kindstest::Export exported{schema};
};

TEST_F(ChoiceEntries, AnOptionalBooleanOffersNotSpecifiedNoAndYes)
{
    fabrication::BooleanEntry entry(root, sample.flag);
    written(entry);
    EXPECT_TRUE(entry.showsOptionMenu());
    EXPECT_NE(dynamic_cast<qv::OptionMenu*>(entry.field()), nullptr);
    // The star marks the selected item. A null value selects the empty item, which has the value
    // 0.
    EXPECT_EQ(itemsOf(entry.options()), (Items{"*Not specified", "No", "Yes"}));
    EXPECT_TRUE(entry.offersNotSpecified());

    entry.options().selectByValue(2);
    EXPECT_TRUE(entry.booleanValue());
    entry.options().selectByValue(0);
    EXPECT_TRUE(sample.flag.isNull());
    // Each selection reaches the value and is reported at once, with no store() between.
    EXPECT_EQ(root.reports, (Reports{{false, true}, {false, false}}));
    EXPECT_TRUE(entry.validate(true));

    // The quiet forms change the value and the menu without a report.
    root.forget();
    entry.setValueQuietly(false);
    // False is a stored zero and differs from null: the menu shows "No" here, and "Not specified"
    // after clearQuietly().
    EXPECT_TRUE(sample.flag.storage().isZero());
    EXPECT_EQ(itemsOf(entry.options()), (Items{"Not specified", "*No", "Yes"}));
    entry.clearQuietly();
    EXPECT_TRUE(sample.flag.isNull());
    EXPECT_EQ(entry.options().selectedValue(), 0);
    EXPECT_TRUE(root.reports.empty());
}

TEST_F(ChoiceEntries, ARequiredBooleanIsATickAndStoresNullAsFalse)
{
    // The same field was a menu while it was nullable; without a null state to offer, two states
    // fit a tick.
    schema.flag->setNullable(false);
    fabrication::BooleanEntry entry(root, sample.flag);
    written(entry);
    EXPECT_FALSE(entry.showsOptionMenu());
    EXPECT_NE(dynamic_cast<qv::Tick*>(entry.field()), nullptr);
    EXPECT_FALSE(entry.tickState().isTicked());
    // A tick has no way to show null, so storing the untouched entry turns the null into false.
    entry.store();
    EXPECT_TRUE(sample.flag.storage().isZero());

    entry.tickState().setTicked(true);
    EXPECT_TRUE(entry.booleanValue());
    EXPECT_EQ(root.reports, (Reports{{false, true}}));

    // Forced options: no empty item on a required field.
    entry.setForceOptions(true);
    // The entry already holds its tick. Releasing it before writing again lets the forced menu
    // take its place, and the value true carries over as "*Yes".
    entry.releaseFields();
    written(entry);
    EXPECT_EQ(itemsOf(entry.options()), (Items{"No", "*Yes"}));
}

TEST_F(ChoiceEntries, TheAutomaticLabelMarksARequiredMenuOnly)
{
    schema.flag->setNullable(false);
    // Both entries share one required value, so the forced menu is the only difference between
    // their labels.
    fabrication::BooleanEntry tick(root, sample.flag);
    fabrication::BooleanEntry menu(root, sample.flag);
    menu.setForceOptions(true);
    tick.prepare(false);
    menu.prepare(false);
    fabrication::PageWriter page(document);
    fabrication::FormWriter writer(page, false);
    writer.writeEntryAutoLabel(tick);
    writer.writeEntryAutoLabel(menu);
    writer.closeBlock();
    const std::vector<CellPlan> cells = cellsOf(writer.grid()->firstBlock());
    // Each entry gives two cells, so the labels stand at 0 and 2. The count is fatal because the
    // lines below index into the list.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].text, "Flag:");
    // A menu can be left with nothing selected and needs the mark; a tick always has an answer.
    EXPECT_EQ(cells[2].text, "Flag*:");
}

TEST_F(ChoiceEntries, ABooleanWithTextsOfItsOwnShowsThem)
{
    schema.shown->setNullable(false);
    fabrication::BooleanEntry entry(root, sample.shown);
    written(entry);
    EXPECT_TRUE(entry.showsOptionMenu());
    // No star: the value is null and a required menu has no empty item to stand for it, so the
    // check below refuses it.
    EXPECT_EQ(itemsOf(entry.options()), (Items{"Hidden", "Shown"}));
    EXPECT_FALSE(entry.validate(false));
    EXPECT_EQ(root.lastMessage(), "Shown cannot be left blank!");
    entry.clear();
    EXPECT_TRUE(entry.options().isNothingSelected());

    schema.shown->setNullable(true);
    fabrication::BooleanEntry optional(root, sample.shown);
    written(optional);
    EXPECT_EQ(itemsOf(optional.options()), (Items{"*Unknown", "Hidden", "Shown"}));

    // A forced tick ignores the texts of a required field, never the empty state of an optional one.
    optional.setForceTick(true);
    optional.releaseFields();
    written(optional);
    // The field is nullable again, and a tick could not show its third state, so the menu stays in
    // spite of the force.
    EXPECT_TRUE(optional.showsOptionMenu());
    schema.shown->setNullable(false);
    fabrication::BooleanEntry tick(root, sample.shown);
    tick.setForceTick(true);
    written(tick);
    EXPECT_FALSE(tick.showsOptionMenu());
    EXPECT_NE(dynamic_cast<qv::Tick*>(tick.field()), nullptr);
    // The required menu failed this check while blank. An unticked box counts as an answer.
    EXPECT_TRUE(tick.validate(false));
}

TEST_F(ChoiceEntries, AnOptionalChoiceStartsWithDashes)
{
    fabrication::ChoiceEntry entry(root, exported.status);
    written(entry);
    EXPECT_EQ(itemsOf(entry.options()), (Items{"*---", "Active", "Closed"}));
    entry.options().selectByValue(2);
    // The menu's values are the item numbers of the choice, with 0 kept for the dashes, which
    // store null.
    EXPECT_EQ(exported.status.itemNumber(), 2);
    entry.options().selectByValue(0);
    EXPECT_TRUE(exported.status.isNull());
    entry.options().selectNothing();
    EXPECT_EQ(root.reports, (Reports{{false, true}, {true, true}, {false, false}}));

    // A number that is no item of the choice shows the dashes.
    exported.status.setItemNumber(99);
    // The number was set on the record directly, so the menu has to read it again.
    entry.refresh();
    EXPECT_EQ(entry.options().selectedIndex(), 0);
    // Storing writes back what the menu shows: the dashes replace the 99 with null.
    entry.store();
    EXPECT_TRUE(exported.status.isNull());
    EXPECT_TRUE(entry.validate(true));
}

TEST_F(ChoiceEntries, ARequiredChoiceNeedsAnItem)
{
    schema.statusField->setNullable(false);
    fabrication::ChoiceEntry entry(root, exported.status);
    written(entry);
    EXPECT_EQ(itemsOf(entry.options()), (Items{"Active", "Closed"}));
    EXPECT_FALSE(entry.validate(false));
    EXPECT_EQ(root.lastMessage(), "Status cannot be left blank!");

    entry.setChoice(status(1));
    EXPECT_EQ(itemsOf(entry.options()), (Items{"*Active", "Closed"}));
    EXPECT_TRUE(entry.validate(false));
    // Removing the selected item selects nothing; an item not listed changes nothing.
    entry.removeItem(status(1));
    entry.removeItem(status(1));
    entry.removeItem(nullptr);
    EXPECT_EQ(itemsOf(entry.options()), (Items{"Closed"}));
    // store() does not enforce the required field: with nothing selected it writes null, and only
    // validate() refuses that.
    entry.store();
    EXPECT_TRUE(exported.status.isNull());
    // Removed items come back with the next prepare.
    entry.prepare(false);
    EXPECT_EQ(entry.options().itemCount(), 2);

    kindstest::Export other(schema);
    fabrication::ChoiceEntry copy(root, other.status);
    exported.status.setItemNumber(2);
    // The copy needs its items before copyFrom(), which must select one of them as well as set the
    // record.
    copy.prepare(false);
    copy.copyFrom(entry);
    // The 2 was put on the source's record after its last prepare, without a refresh, so the
    // number copied comes from that record.
    EXPECT_EQ(other.status.itemNumber(), 2);
    EXPECT_EQ(copy.options().selectedValue(), 2);
}

TEST_F(ChoiceEntries, StatesAreListedByNameWithNcverLast)
{
    fabrication::StateEntry entry(root, exported.state);
    written(entry);
    EXPECT_EQ(itemsOf(entry.options()),
              (Items{"Australian Capital Territory", "New South Wales", "Northern Territory", "Queensland",
                     "South Australia", "Tasmania", "Victoria", "Western Australia", "NCVER"}));
    // Menu values are state numbers, not positions: Victoria stands seventh and has the value 2.
    // NCVER, 9, comes last, outside the alphabetical order.
    EXPECT_EQ(numbersOf(entry.options()), (std::vector<int>{8, 1, 7, 3, 4, 6, 2, 5, 9}));
    entry.options().selectByValue(2);
    EXPECT_EQ(exported.state.get().value(), 2);
    EXPECT_EQ(root.reports, (Reports{{false, true}}));

    // This entry shares the state value with the first, so its menu opens with "*VIC" selected.
    fabrication::StateEntry address(root, exported.state);
    address.setShortNames(true);
    address.setOffersNcver(false);
    written(address);
    EXPECT_EQ(itemsOf(address.options()), (Items{"ACT", "NSW", "NT", "QLD", "SA", "TAS", "*VIC", "WA"}));
    address.selectNothing();
    entry.copyFrom(address);
    EXPECT_TRUE(exported.state.isNull());

    // The field becomes required after the entry was written, and validate() still follows it,
    // refusing the null left by the copy.
    schema.state->setNullable(false);
    EXPECT_FALSE(entry.validate(true));
    EXPECT_EQ(root.lastMessage(), "State cannot be left blank!");
}

TEST_F(ChoiceEntries, AvetmissStatesAreListedByTitleAndStoredOnStore)
{
    fabrication::AvetmissStateEntry entry(root, exported.avetmissState);
    written(entry);
    // Here NCVER, 9, is sorted in by its title, right after the Australian Capital Territory.
    EXPECT_EQ(numbersOf(entry.options()), (std::vector<int>{8, 9, 1, 7, 3, 4, 6, 2, 5}));
    EXPECT_EQ(itemsOf(entry.options())[0], "Australian Capital Territory");
    EXPECT_EQ(itemsOf(entry.options())[1], "NCVER");
    entry.options().selectByValue(9);
    // Unlike the state entry above, a selection is reported but the record stays null until
    // store().
    EXPECT_TRUE(exported.avetmissState.isNull());
    EXPECT_EQ(root.reports, (Reports{{false, true}}));
    entry.store();
    EXPECT_EQ(exported.avetmissState.get().value(), 9);
}

TEST_F(ChoiceEntries, TheExistTickIsTheRecordsPresentFlag)
{
    fabrication::ExistEntry entry(root, exported);
    exported.setPresent(true);
    entry.prepare(false);
    // Preparing alone does not read the record: the tick follows its present flag once the entry
    // is written.
    EXPECT_FALSE(entry.isTicked());
    written(entry);
    EXPECT_TRUE(entry.isTicked());

    entry.setTicked(false);
    EXPECT_FALSE(exported.isPresent());
    EXPECT_EQ(root.reports, (Reports{{false, true}}));
    exported.setPresent(true);
    // The flag was set behind the entry's back. store() writes the tick's own state over it, so
    // the record is absent again.
    entry.store();
    EXPECT_FALSE(exported.isPresent());
    EXPECT_TRUE(entry.validate(true));
}

}  // namespace
