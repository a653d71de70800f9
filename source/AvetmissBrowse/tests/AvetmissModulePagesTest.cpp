// The subject pages over collections made in memory and compared by AvetmissCompare: the flag by
// release, the WA code by system under the identifier's label, the nominal hours' no-value mark,
// and the training activities opened by name (a fake that notes what it was asked).
#include "AvetmissBrowse/AvetmissModulePages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using M = AvetmissModule;

// Fills one or two small collections by hand and checks the text that the subject pages draw from
// them. Where a page shows marks or old values, AvetmissCompare runs first, because the changed
// pages draw on the pairs it makes of records with equal identifiers. A page is left with back()
// before the next is shown, so the text read belongs to the page in front. Records are used
// through plain pointers while Retained locals hold their collections.
class AvetmissModulePagesTest : public BrowsePagesTest {
protected:
    AvetmissModulePagesTest() : BrowsePagesTest({"AvetmissViewActivitiesPage.forModule"}) {}

    static AvetmissCollection* collection(int release, int system = 2)
    {
        return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    }
    // Returns the record already inside the collection, so a caller can go on to set the optional
    // fields. Nominal hours have no value until setNominalHours is called.
    static M* module(AvetmissCollection* nat, const char* code, const char* name)
    {
        M* record = nat->addModule();
        record->setIdentifier(com::String(code));
        record->nameText = com::String(name);
        return record;
    }
};

TEST_F(AvetmissModulePagesTest, TheFlagIsTheEarlierReleasesAndTheWaCodeWesternAustraliasOnAllThreePages)
{
    struct Case {
        int release;
        int system;
        std::vector<std::string> rows;
        std::vector<std::string> listTicks;
        std::string listHeading;
        std::string listRow;
        std::vector<std::string> changedTicks;
        std::string changedHeading;
    };
    // Release 3 under system 2 has neither the flag nor the WA code, release 1 adds the flag, and
    // release 2 under system 5 has both. The last heading therefore names Code twice, with U1
    // under the first and WA7 under the second. Name is a fixed column of the list but a tick on
    // the changed page, where OLD and NEW follow the key.
    const std::vector<Case> cases = {
        {3,
         2,
         {"Code:|U1", "Name:|Unit", "Field Of Education:|010101 @", "Is Vet:|Y", "Nominal Hours:|20"},
         {" Show Field Of Education", " Show Is Vet", " Show Nominal Hours"},
         "Code|Name|Field Of Education|Is Vet|Nominal Hours",
         "U1|Unit|010101|Y|20",
         {" Show Name", " Show Field Of Education", " Show Is Vet", " Show Nominal Hours"},
         "Code|OLD|NEW|Name|Field Of Education|Is Vet|Nominal Hours"},
        {1,
         2,
         {"Flag:|C", "Code:|U1", "Name:|Unit", "Field Of Education:|010101 @", "Is Vet:|Y", "Nominal Hours:|20"},
         {" Show Flag", " Show Field Of Education", " Show Is Vet", " Show Nominal Hours"},
         "Flag|Code|Name|Field Of Education|Is Vet|Nominal Hours",
         "C|U1|Unit|010101|Y|20",
         {" Show Flag", " Show Name", " Show Field Of Education", " Show Is Vet", " Show Nominal Hours"},
         "Code|OLD|NEW|Flag|Name|Field Of Education|Is Vet|Nominal Hours"},
        {2,
         5,
         {"Flag:|C", "Code:|U1", "Name:|Unit", "Field Of Education:|010101 @", "Is Vet:|Y", "Nominal Hours:|20",
          "Code:|WA7"},
         {" Show Flag", " Show Field Of Education", " Show Is Vet", " Show Nominal Hours", " Show Code"},
         "Flag|Code|Name|Field Of Education|Is Vet|Nominal Hours|Code",
         "C|U1|Unit|010101|Y|20|WA7",
         {" Show Flag", " Show Name", " Show Field Of Education", " Show Is Vet", " Show Nominal Hours", " Show Code"},
         "Code|OLD|NEW|Flag|Name|Field Of Education|Is Vet|Nominal Hours|Code"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.release) + "/" + std::to_string(each.system));
        com::Retained<AvetmissCollection> base(collection(each.release, each.system));
        com::Retained<AvetmissCollection> with(collection(each.release, each.system));
        module(base, "U1", "Old Unit");
        M* record = module(with, "U1", "Unit");
        // The flag and the WA code are filled in all three cases, so a column missing from a page
        // is missing because of the release and system, not for want of a value.
        record->subjectFlag = com::String("C");
        record->fieldOfEducation = com::String("010101");
        record->vetFlag = com::String("Y");
        record->setNominalHours(20);
        record->waCode = com::String("WA7");
        ASSERT_TRUE(AvetmissCompare(base, with).compare());

        // The rows in their order, every one of them (the form reads as one line).
        show(AvetmissViewModulePage::create(record, 0));
        EXPECT_EQ("Subject", title());
        const std::string foe = record->fieldOfEducationTitle().cString();
        EXPECT_FALSE(foe.empty());
        std::string expected;
        for (const std::string& part : each.rows)
            expected += (expected.empty() ? "" : "|") + part;
        // The @ in a case's rows stands for the title, which is known once the record exists:
        // "010101 @" becomes the code, a blank and the title. A list of rows needs exactly one @,
        // since without it find gives npos and replace throws std::out_of_range.
        expected.replace(expected.find('@'), 1, foe);
        EXPECT_TRUE(has(expected)) << expected << "\n" << all();
        back();

        auto* list = AvetmissViewModulesPage::create(with, 0);
        show(list);
        EXPECT_EQ(each.listTicks, ticks(list));
        // The same captions are passed in all three cases, although release 3 offers neither Flag
        // nor the second Code. The heading must still hold just the columns the case offers.
        tickAll(list, {"Flag", "Field Of Education", "Is Vet", "Nominal Hours", "Code"});
        EXPECT_TRUE(has(each.listHeading)) << all();
        EXPECT_TRUE(has(each.listRow)) << all();
        back();

        auto* changed = AvetmissChangedModulesPage::create(with, 2);
        show(changed);
        EXPECT_EQ("Changed Name", title());
        EXPECT_EQ(each.changedTicks, ticks(changed));
        tickAll(changed, {"Flag", "Name", "Field Of Education", "Is Vet", "Nominal Hours", "Code"});
        EXPECT_TRUE(has(each.changedHeading)) << all();
        back();
    }
}

TEST_F(AvetmissModulePagesTest, TheFlagsDifferOtherThanInCaseAndTheKeyNeverDiffers)
{
    com::Retained<AvetmissCollection> base(collection(1));
    com::Retained<AvetmissCollection> with(collection(1));
    module(base, "A", "Alpha")->subjectFlag = com::String("c");
    module(base, "B", "Beta")->subjectFlag = com::String("C");
    module(base, "D", "Delta");
    // A differs from its base by letter case alone (c to C) and B by the letter itself (C to M),
    // so the list of changed flags must hold B and leave out A.
    module(with, "A", "Alpha")->subjectFlag = com::String("C");
    M* flagged = module(with, "B", "Beta");
    flagged->subjectFlag = com::String("M");
    M* zero = module(with, "D", "Delta");
    zero->setNominalHours(0);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    struct Case {
        int field;
        const char* title;
        std::vector<AvetmissRecord*> rows;
        const char* line;
    };
    // Fields 1 and 6 share the title "Changed Code", being the identifier and the WA code. The
    // first cannot differ within a pair matched by it, and no record here has the second, so both
    // lists show the bare heading. For field 5, "D|~|0" reads as the key, a greyed empty old value
    // and the new value 0.
    for (const Case& each : std::vector<Case>{{1, "Changed Code", {}, "Code|OLD|NEW"},
                                              {0, "Changed Flag", {flagged}, "B|~C|M"},
                                              {5, "Changed Nominal Hours", {zero}, "D|~|0"},
                                              {6, "Changed Code", {}, "Code|OLD|NEW"}}) {
        auto* changed = AvetmissChangedModulesPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.rows, rowsOf(changed)) << each.field;
        EXPECT_TRUE(has(each.line)) << each.field << "\n" << all();
        back();
    }
    show(AvetmissViewModulePage::create(zero, 2));
    EXPECT_TRUE(row("Nominal Hours:|~|0")) << all();
    EXPECT_TRUE(row("Flag:||")) << all();
    back();
    // This record joins after the comparison and has no base, which mark 0 does without. Its hours
    // were not set, so the row stays empty instead of reading 0.
    show(AvetmissViewModulePage::create(module(with, "E", "Epsilon"), 0));
    EXPECT_TRUE(row("Nominal Hours:|")) << all();
    EXPECT_EQ("record", assertionOf([] { AvetmissViewModulePage::create(nullptr, 0); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewModulesPage::create(nullptr, 0); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissChangedModulesPage::create(nullptr, 0); }));
}

TEST_F(AvetmissModulePagesTest, TheTrainingActivitiesOpenForTheRecordAndTheSelectedRow)
{
    com::Retained<AvetmissCollection> nat(collection(3));
    module(nat, "A", "Alpha");
    M* second = module(nat, "B", "Beta");
    show(AvetmissViewModulePage::create(second, 0));
    com::Retained<qv::Menu> menu(fore()->makeActionMenu());
    Opened got = openedBy(menu, "View Training Activities");
    EXPECT_EQ("AvetmissViewActivitiesPage.forModule", got.name);
    EXPECT_EQ(second, got.object);
    EXPECT_EQ(0, got.number);
    back();
    auto* list = AvetmissViewModulesPage::create(nat, 0);
    show(list);
    // The row is selected before its link is clicked, since the grid's links act on the selected
    // row. It is the second record, so a link that passed on the first would be noticed.
    select(list, second);
    com::Retained<qv::Menu> grid(list->makeGridMenu(list->listGrid(), true));
    ASSERT_NE(nullptr, shelltest::findLink(grid, "View Subject"));
    got = openedBy(grid, "View Training Activities");
    EXPECT_EQ("AvetmissViewActivitiesPage.forModule", got.name);
    EXPECT_EQ(second, got.object);
}

TEST_F(AvetmissModulePagesTest, TheFileAndCompareTablesOpenTheSubjectPages)
{
    com::Retained<AvetmissCollection> base(collection(3));
    com::Retained<AvetmissCollection> with(collection(3));
    module(base, "A", "Old");
    module(base, "B", "Gone");
    module(with, "A", "New");
    module(with, "C", "Added");
    module(with, "D", "Added Too");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // A is changed, B deleted, C and D added. Two added records lead to the list with its plural
    // title, while a count of one leads to the singular title that the record page gives. The name
    // is all that differs in A, hence "Changed Name".
    expectTablesOpen(base, with,
                     {{"Subjects", "Subjects"},
                      {"2 added", "Added Subjects"},
                      {"1 changed", "Changed Subject"},
                      {"1 deleted", "Deleted Subject"}},
                     "Changed Name");
}

}  // namespace
