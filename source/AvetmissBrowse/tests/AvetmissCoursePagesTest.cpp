// The program pages over collections made in memory and compared by AvetmissCompare: the WA code
// by system, the nominal hours' no-value mark, the codes alone on the lists, and the related lists
// opened by name (fakes that note what they were asked).
#include "AvetmissBrowse/AvetmissCoursePages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using C = AvetmissCourse;

class AvetmissCoursePagesTest : public BrowsePagesTest {
protected:
    AvetmissCoursePagesTest()
        : BrowsePagesTest({"AvetmissViewActivitiesPage.forCourse", "AvetmissViewQualificationsPage.forCourse"})
    {}

    static AvetmissCollection* collection(int system, int release = 3)
    {
        return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    }
    static C* course(AvetmissCollection* nat, const char* code, const char* name)
    {
        C* record = nat->addCourse();
        record->setIdentifier(com::String(code));
        record->nameText = com::String(name);
        return record;
    }
    std::vector<std::string> gridMenu(AvetmissListPage* list) const
    {
        com::Retained<qv::Menu> menu(list->makeGridMenu(list->listGrid(), true));
        return menuLines(menu);
    }
    static bool offers(const std::vector<std::string>& menu, const char* tick)
    {
        return std::find(menu.begin(), menu.end(), tick) != menu.end();
    }
};

TEST_F(AvetmissCoursePagesTest, TheWaCodeIsWesternAustraliasOnAllThreePages)
{
    for (int system : {5, 2, 1}) {
        const bool wa = system == 5;
        com::Retained<AvetmissCollection> base(collection(system));
        com::Retained<AvetmissCollection> with(collection(system));
        course(base, "BSB1", "Business")->waCode = com::String("W1");
        C* record = course(with, "BSB1", "Business");
        record->waCode = com::String("W2");
        ASSERT_TRUE(AvetmissCompare(base, with).compare());

        show(AvetmissViewCoursePage::create(record, 0));
        EXPECT_EQ("Program", title());
        EXPECT_EQ(wa, row("WA Code:|W2")) << system << "\n" << all();
        back();

        auto* list = AvetmissViewCoursesPage::create(with, 0);
        show(list);
        EXPECT_EQ(wa, offers(gridMenu(list), " Show WA Code")) << system;
        list->tickFor("WA Code").setTicked(true);
        list->columnTicked(nullptr);
        pump();
        EXPECT_TRUE(has(wa ? "Code|Name|WA Code" : "Code|Name")) << system << "\n" << all();
        EXPECT_TRUE(has(wa ? "BSB1|Business|W2" : "BSB1|Business")) << system << "\n" << all();
        back();

        auto* changed = AvetmissChangedCoursesPage::create(with, 8);
        show(changed);
        EXPECT_EQ("Changed WA Code", title());
        EXPECT_EQ(wa, offers(gridMenu(changed), " Show WA Code")) << system;
        EXPECT_TRUE(offers(gridMenu(changed), " Show Name"));
        back();
    }
}

TEST_F(AvetmissCoursePagesTest, NominalHoursWithoutAValueAreEmptyAndNoValueAgainstZeroIsAChange)
{
    com::Retained<AvetmissCollection> base(collection(2));
    com::Retained<AvetmissCollection> with(collection(2));
    course(base, "A", "Alpha");
    course(base, "B", "Beta")->setNominalHours(40);
    C* zero = course(with, "A", "Alpha");
    zero->setNominalHours(0);
    C* same = course(with, "B", "Beta");
    same->setNominalHours(40);
    C* none = course(with, "C", "Gamma");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());

    show(AvetmissViewCoursePage::create(none, 0));
    EXPECT_TRUE(row("Nominal Hours:|")) << all();
    back();
    show(AvetmissViewCoursePage::create(zero, 2));
    EXPECT_TRUE(row("Nominal Hours:|~|0")) << all();
    back();

    auto* list = AvetmissViewCoursesPage::create(with, 0);
    show(list);
    list->tickFor("Nominal Hours").setTicked(true);
    list->columnTicked(nullptr);
    pump();
    EXPECT_TRUE(has("Code|Name|Nominal Hours")) << all();
    EXPECT_TRUE(has("C|Gamma|")) << all();
    EXPECT_TRUE(has("A|Alpha|0")) << all();
    back();

    auto* changed = AvetmissChangedCoursesPage::create(with, 2);
    show(changed);
    EXPECT_EQ("Changed Nominal Hours", title());
    EXPECT_EQ((std::vector<AvetmissRecord*>{zero}), rowsOf(changed));
    EXPECT_TRUE(has("Code|OLD|NEW")) << all();
    EXPECT_TRUE(has("A|~|0")) << all();
}

TEST_F(AvetmissCoursePagesTest, TheListsShowCodesAloneAndALetterCaseChangeOfACodeIsListedNotGreyed)
{
    com::Retained<AvetmissCollection> base(collection(2));
    com::Retained<AvetmissCollection> with(collection(2));
    C* earlier = course(base, "BSB1", "Business");
    earlier->recognitionIdentifier = com::String("1a");
    C* later = course(with, "BSB1", "BUSINESS");
    later->recognitionIdentifier = com::String("1A");
    later->levelOfEducation = com::String("514");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    ASSERT_EQ(earlier, later->base());

    // The record page writes each code with its catalogue title; the base code that differs only
    // in letter case is not greyed.
    show(AvetmissViewCoursePage::create(later, 2));
    EXPECT_EQ("Changed Program", title());
    const std::string level = later->levelOfEducationTitle().cString();
    EXPECT_FALSE(level.empty());
    EXPECT_TRUE(row("Level Of Education:|~ |514 " + level)) << all();
    EXPECT_TRUE(row("Recognition:||1A ")) << all();
    EXPECT_TRUE(row("Name:||BUSINESS")) << all();
    back();

    auto* list = AvetmissViewCoursesPage::create(with, 0);
    show(list);
    list->tickFor("Level Of Education").setTicked(true);
    list->columnTicked(nullptr);
    pump();
    EXPECT_TRUE(has("BSB1|BUSINESS|514")) << all();
    EXPECT_FALSE(holds(level)) << all();
    back();

    struct Case {
        int field;
        const char* title;
        std::vector<AvetmissRecord*> rows;
    };
    for (const Case& each : std::vector<Case>{{0, "Changed Code", {}},
                                              {1, "Changed Name", {}},
                                              {3, "Changed Recognition", {later}},
                                              {4, "Changed Level Of Education", {later}}}) {
        auto* changed = AvetmissChangedCoursesPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.rows, rowsOf(changed)) << each.field;
        back();
    }
    show(AvetmissChangedCoursesPage::create(with, 3));
    EXPECT_TRUE(has("BSB1|~1a|1A")) << all();
    EXPECT_EQ("collection", assertionOf([] { AvetmissChangedCoursesPage::create(nullptr, 1); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewCoursesPage::create(nullptr, 0); }));
    EXPECT_EQ("record", assertionOf([] { AvetmissViewCoursePage::create(nullptr, 0); }));
}

TEST_F(AvetmissCoursePagesTest, TheRelatedListsOpenForTheRecordAndTheSelectedRow)
{
    com::Retained<AvetmissCollection> nat(collection(2));
    course(nat, "A", "Alpha");
    C* second = course(nat, "B", "Beta");
    const char* const captions[] = {"View Training Activities", "View Programs Completed"};
    const char* const names[] = {"AvetmissViewActivitiesPage.forCourse", "AvetmissViewQualificationsPage.forCourse"};

    show(AvetmissViewCoursePage::create(second, 0));
    for (size_t i = 0; i < 2; ++i) {
        com::Retained<qv::Menu> menu(fore()->makeActionMenu());
        const Opened got = openedBy(menu, captions[i]);
        EXPECT_EQ(names[i], got.name);
        EXPECT_EQ(second, got.object);
        EXPECT_EQ(0, got.number);
    }
    back();

    auto* list = AvetmissViewCoursesPage::create(nat, 0);
    show(list);
    select(list, second);
    for (size_t i = 0; i < 2; ++i) {
        com::Retained<qv::Menu> menu(list->makeGridMenu(list->listGrid(), true));
        ASSERT_NE(nullptr, shelltest::findLink(menu, "View Program"));
        const Opened got = openedBy(menu, captions[i]);
        EXPECT_EQ(names[i], got.name);
        EXPECT_EQ(second, got.object);
    }
}

TEST_F(AvetmissCoursePagesTest, TheFileAndCompareTablesOpenTheProgramPages)
{
    com::Retained<AvetmissCollection> base(collection(2));
    com::Retained<AvetmissCollection> with(collection(2));
    course(base, "A", "Old");
    course(base, "B", "Gone");
    course(with, "A", "New");
    course(with, "C", "Added");
    course(with, "D", "Added Too");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    expectTablesOpen(base, with,
                     {{"Programs", "Programs"},
                      {"2 added", "Added Programs"},
                      {"1 changed", "Changed Program"},
                      {"1 deleted", "Deleted Program"}},
                     "Changed Name");
}

}  // namespace
