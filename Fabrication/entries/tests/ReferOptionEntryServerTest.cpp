// The option-menu reference entries on MariaDB and PostgreSQL: every candidate row in a menu,
// the restriction and the archive honoured except for the row chosen, a single row chosen at
// once, and rows listed by the caption of their choice with "Any" for none.
#include <gtest/gtest.h>

#include "ReferEntriesTestSupport.h"
#include "entries/ReferOptionEntries.h"

namespace {

using namespace entriestest;
using fabrication::ReferEntryAsOption;
using fabrication::ReferEntryWithChoice;
using fabrication::ReferEntryWithName;
using Mode = framework::ModelOfTableRefer;
using Items = std::vector<std::string>;

class ReferOptionEntryServerTest : public ReferServerTest {};

TEST_P(ReferOptionEntryServerTest, ARequiredEntryOverOneRowChoosesIt)
{
    const std::int32_t only = addBranch("Only");
    Staff staff(refer);
    // Required has to be set before the entry is written. An optional entry does not choose a lone
    // live row: the next test lists "*" and "Beta", the empty item being the chosen one.
    root.allowsEmpty = 0;
    ReferEntryAsOption entry(root, staff.branch, staff.branch.name);
    written(entry);
    // itemsOf marks the chosen item with an asterisk, so "*Only" shows that writing the entry made
    // the choice; no select is called.
    EXPECT_EQ(Items{"*Only"}, itemsOf(entry.options()));
    EXPECT_EQ(only, staff.branch.identity());
    EXPECT_EQ("Only", text(staff.branch.name.displayText()));
    EXPECT_TRUE(entry.field()->isEnabled());
}

TEST_P(ReferOptionEntryServerTest, TheArchivedCurrentRowStaysListed)
{
    addBranch("Beta");
    const std::int32_t gone = addBranch("Alpha gone", nullptr, 1, 0, true);
    addBranch("Omega gone", nullptr, 1, 0, true);
    Staff staff(refer);
    ReferEntryAsOption entry(root, staff.branch, staff.branch.name);
    written(entry);
    // Without a current row neither archived branch is listed. The bare asterisk is the no-row
    // item, chosen, with an empty caption.
    EXPECT_EQ((Items{"*", "Beta"}), itemsOf(entry.options()));

    staff.branch.loadReferred(gone);
    // loadReferred changes the reference directly, so prepare is called to list the rows again.
    // Only the archived row now referred to comes in; "Omega gone" stays out.
    entry.prepare(false);
    EXPECT_EQ((Items{"", "*Alpha gone", "Beta"}), itemsOf(entry.options()));
    // Choosing the no-row item makes the reference null; a row sets it without a read.
    entry.options().select(2);
    EXPECT_EQ("Beta", text(staff.branch.name.displayText()));
    entry.options().select(0);
    EXPECT_TRUE(staff.branch.isNull());
    // One report for each select; neither loading the archived row nor preparing the entry added
    // one.
    EXPECT_EQ((std::vector<Report>{{false, true}, {false, true}}), root.reports);
    EXPECT_TRUE(entry.check());
}

TEST_P(ReferOptionEntryServerTest, ARequiredEntryNeedsAChoice)
{
    addBranch("Beta");
    addBranch("Gamma");
    Staff staff(refer);
    root.allowsEmpty = 0;
    ReferEntryAsOption entry(root, staff.branch, staff.branch.name);
    written(entry);
    // Two candidates leave the choice open, and a required entry offers no no-row item, so nothing
    // is marked and check() has to refuse.
    EXPECT_EQ((Items{"Beta", "Gamma"}), itemsOf(entry.options()));
    EXPECT_FALSE(entry.check());
    EXPECT_EQ("Branch cannot be left blank!", root.lastMessage());
}

TEST_P(ReferOptionEntryServerTest, TheRestrictingValueReloadsTheRows)
{
    const std::int32_t north = addRegion("North");
    const std::int32_t south = addRegion("South");
    addBranch("Bay North", nullptr, 1, north);
    addBranch("Bay South", nullptr, 0, south);
    addBranch("Cove North", nullptr, 0, north);
    // refer holds the mode, so each block builds its Staff and entries after the mode is set. Here
    // the branches follow the region; under RestrictYes below the third argument of addBranch
    // decides, and only "Bay North" was given 1.
    refer.restrict(Mode::RestrictField);
    {
        Staff staff(refer);
        ReferEntryWithName region(root, staff.region, staff.region.name);
        ReferEntryAsOption entry(root, staff.branch, staff.branch.name);
        written(region);
        written(entry);
        EXPECT_FALSE(entry.field()->isEnabled());
        region.setIdentity(north);
        EXPECT_TRUE(entry.field()->isEnabled());
        EXPECT_EQ((Items{"*", "Bay North", "Cove North"}), itemsOf(entry.options()));
        region.setIdentity(south);
        EXPECT_EQ((Items{"*", "Bay South"}), itemsOf(entry.options()));
        region.clear();
        // Clearing is reported to the root by hand here, unlike setIdentity above. Without a
        // region the branch entry loses even its no-row item.
        root.entryChanged(&region, true, false);
        EXPECT_FALSE(entry.field()->isEnabled());
        EXPECT_EQ(Items{}, itemsOf(entry.options()));
    }
    refer.restrict(Mode::RestrictYes);
    {
        Staff staff(refer);
        ReferEntryAsOption entry(root, staff.branch, staff.branch.name);
        written(entry);
        EXPECT_EQ((Items{"*", "Bay North"}), itemsOf(entry.options()));
    }
    // The mode lives in refer and not in the objects of the blocks, so leaving their scope does
    // not undo it.
    refer.restrict(Mode::RestrictNone);
}

TEST_P(ReferOptionEntryServerTest, RowsByTheCaptionOfTheirChoice)
{
    run("insert into [Grade] ([_ordinal], [level]) values (1, 2)");
    const std::int32_t senior = lastIdentity("Grade");
    Staff staff(refer);
    {
        // One row and a required entry: the row is chosen and loaded.
        root.allowsEmpty = 0;
        ReferEntryWithChoice entry(root, staff.grade, staff.grade.level);
        written(entry);
        EXPECT_EQ(Items{"*Senior"}, itemsOf(entry.options()));
        EXPECT_EQ(senior, staff.grade.identity());
        EXPECT_TRUE(entry.isEntryFor(&staff.grade.level));
    }
    run("insert into [Grade] ([_ordinal], [level]) values (1, 1)");
    const std::int32_t junior = lastIdentity("Grade");
    root.allowsEmpty = 1;
    // The inner entry chose and loaded the senior grade into staff, which outlives it. Without
    // this reset the new entry would start with "Senior" chosen instead of "Any".
    staff.grade.setNull();
    ReferEntryWithChoice entry(root, staff.grade, staff.grade.level);
    written(entry);
    EXPECT_EQ((Items{"*Any", "Junior", "Senior"}), itemsOf(entry.options()));
    entry.options().select(1);
    EXPECT_EQ(junior, staff.grade.identity());
    entry.options().select(0);
    EXPECT_TRUE(staff.grade.isNull());
    // The choice of "Senior" that the inner entry made by itself is absent here: the two reports
    // belong to the two selects.
    EXPECT_EQ((std::vector<Report>{{false, true}, {false, false}}), root.reports);
    // A level the choice does not know is a fault of the data.
    run("insert into [Grade] ([_ordinal], [level]) values (1, 7)");
    // The failure is recognised by the text of the asserted expression, so rewording that
    // expression in the entry breaks this test.
    EXPECT_NE(std::string::npos,
              failureOf([&] { entry.prepare(false); }).find("choice->findItemByIdentity(item, value.asIdentity())"));
}

ODBC_ON_BOTH_SERVERS(ReferOptionEntryServerTest);

}  // namespace
