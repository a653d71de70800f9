// The training organisation pages, and through them the record, list and changed-field frames,
// drawn headless over collections made in memory and compared by AvetmissCompare. Pages these
// open by name are fakes that note what they were asked; greyed values read with a "~" before
// them, bold texts (where a test asks) between stars.
#include <random>

#include "AvetmissBrowse/AvetmissLocationPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;

// Takes the organisation pages through a user's steps: show a page, read its drawn text, tick or
// click, pump the waiting work and go back. Where a test needs marks, AvetmissCompare first pairs
// the records of two collections by identifier; one test sets the base by hand instead. Deleted
// records are looked up in the base collection, added and changed ones in the other. The names
// below stand in the order of the menu captions the tests click, and the loops treat entry 0 apart
// because it opens the real locations page, not a fake.
const char* const RelatedNames[] = {"AvetmissViewLocationsPage.forOrganisation",
                                    "AvetmissViewActivitiesPage.forOrganisation",
                                    "AvetmissViewQualificationsPage.forOrganisation"};

// A page of the tests' own over the record frame: a location's organisation as a reference row.
class LocationPage : public AvetmissKindPage<AvetmissLocation> {
public:
    // The four titles follow the marks: 0 for a plain record, 1 added, 2 changed, 3 deleted.
    LocationPage(AvetmissLocation* record, int mark)
        : AvetmissKindPage(AvetmissTitles{"Delivery Location", "Added", "Changed", "Deleted"}, record, mark, {})
    {}

protected:
    // The row is given a pointer to the member and not a value, so at mark 2 the same line can
    // read both the record and its base.
    void writeRows() override { referenceRow("RTO #", &AvetmissLocation::organisation); }
};

class AvetmissOrganisationPagesTest : public BrowsePagesTest {
protected:
    // The locations page is left out of the fakes on purpose of the checks below, which look into
    // the real page with picked(0), collection() and mark().
    AvetmissOrganisationPagesTest()
        : BrowsePagesTest(
              {"AvetmissViewActivitiesPage.forOrganisation", "AvetmissViewQualificationsPage.forOrganisation"})
    {}
};

// ---- The record page ---------------------------------------------------------------------------

TEST_F(AvetmissOrganisationPagesTest, TheRecordPageShowsTheRowsOfItsSystemAndRelease)
{
    struct Case {
        int release;
        int system;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Vendor software shows in the system 2 cases, joined by the vendor email from release 2.
    // System 5 at release 3 shows public or private instead, and system 9 at the same release
    // shows none of the three.
    const std::vector<Case> cases = {
        {1, 2, {"Vendor Software:|Tovik"}, {"Vendor Email:|", "Public Private:|"}},
        {2, 2, {"Vendor Software:|Tovik", "Vendor Email:|sales@tovik.example"}, {"Public Private:|"}},
        {3, 5, {"Public Private:|P"}, {"Vendor Software:|Tovik", "Vendor Email:|sales@tovik.example"}},
        {3, 9, {}, {"Vendor Software:|Tovik", "Vendor Email:|sales@tovik.example", "Public Private:|P"}},
    };
    for (const Case& each : cases) {
        com::Retained<AvetmissCollection> nat(
            AvetmissCollection::create(avetmiss::AvetmissRelease(each.release), avetmiss::AvetmissSystem(each.system)));
        O* record = organisation(nat, "90001", "Tovik College");
        record->typeIdentifier = com::String("91");
        record->address1 = com::String("1 Main St");
        record->state = com::State(2);
        // These three are set in all four cases, whatever the page offers, so an absent row shows
        // the page's choice and not an empty field.
        record->vendorSoftware = com::String("Tovik");
        record->vendorEmail = com::String("sales@tovik.example");
        record->publicPrivate = com::String("P");
        show(AvetmissViewOrganisationPage::create(record, 0));
        // The title comes from the record, so the expected row does not fix its wording. Were it
        // empty, the row would shrink to the code and a blank, and the check below would prove
        // nothing about titles.
        const com::String typeTitle = record->typeTitle();
        EXPECT_FALSE(typeTitle.isEmpty());
        // Address 2 and Email were not set, yet their rows are expected with nothing after the
        // bar: an empty field keeps its row.
        for (const std::string& line : std::vector<std::string>{
                 "RTO #:|90001", "Name:|Tovik College", "Type:|91 " + std::string(typeTitle.cString()),
                 "Address 1:|1 Main St", "Address 2:|", "State:|02", "Email:|"})
            EXPECT_TRUE(row(line)) << line << "\n" << all();
        for (const std::string& line : each.present)
            EXPECT_TRUE(row(line)) << each.system << " " << each.release << " " << line << "\n" << all();
        for (const std::string& line : each.absent)
            EXPECT_FALSE(row(line)) << each.system << " " << each.release << " " << line << "\n" << all();
        // The state's plain form is the code alone, not bold.
        EXPECT_TRUE(row("*State:*|02", true)) << all(true);
        back();
    }
}

TEST_F(AvetmissOrganisationPagesTest, TitlesByMarkTheNameAsDetailAndAnUnknownCodeWithoutTitle)
{
    com::Retained<AvetmissCollection> nat(victorian());
    O* named = organisation(nat, "90001", "Tovik College");
    named->typeIdentifier = com::String("ZZ");
    O* unnamed = organisation(nat, "90002", "");
    const char* const titles[] = {"Training Organisation", "Added Training Organisation",
                                  "Deleted Training Organisation"};
    // Mark 2 is missing here because a changed record needs a base to be drawn; its title is
    // checked where a compared pair exists.
    const int marks[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        // getTitle is called on pages that were not shown, so the title and detail must come from
        // the record and mark without a drawn document.
        com::String title, detail;
        AvetmissViewOrganisationPage::create(named, marks[i])->getTitle(title, detail);
        EXPECT_EQ(titles[i], std::string(title.cString()));
        EXPECT_EQ("Tovik College", std::string(detail.cString()));
    }
    // The detail starts as "x" so that the empty result proves getTitle overwrites what the caller
    // passed in when the name is empty.
    com::String title, detail("x");
    AvetmissViewOrganisationPage::create(unnamed, 0)->getTitle(title, detail);
    EXPECT_TRUE(detail.isEmpty());
    show(AvetmissViewOrganisationPage::create(named, 0));
    // An unknown code is drawn as the code and the blank that would part it from its title, hence
    // "ZZ " with a trailing space.
    EXPECT_TRUE(row("Type:|ZZ ")) << all();
}

TEST_F(AvetmissOrganisationPagesTest, TheRecordPageRefusesWhatItCannotShow)
{
    com::Retained<AvetmissCollection> nat(victorian());
    O* unmatched = organisation(nat, "90001", "College");
    // The record must be retained before removeOrganisation, so that this pointer stays good once
    // the collection lets go of it. It is then a live record without a collection, which create
    // has to refuse.
    com::Retained<O> loose(organisation(nat, "90002", "Loose"));
    nat->removeOrganisation(loose);
    EXPECT_EQ("record", assertionOf([] { AvetmissViewOrganisationPage::create(nullptr, 0); }));
    EXPECT_EQ("record->collection()", assertionOf([&] { AvetmissViewOrganisationPage::create(loose, 0); }));
    // Mark 2 without a base record.
    AvetmissViewOrganisationPage* page = AvetmissViewOrganisationPage::create(unmatched, 2);
    // With mark 2 the page is created without complaint. The missing base is noticed when the
    // document is made, so the assertion has to be caught around makeDocument and not around
    // create.
    EXPECT_EQ("_record->base()", assertionOf([&] {
                  qv::Glyph* focus = nullptr;
                  page->makeDocument(focus);
              }));
    // The registered name refuses an object of another kind as no record.
    PageArguments wrong;
    wrong.object = nat.get();
    EXPECT_EQ("record", assertionOf([&] { PageFactories::makePage("AvetmissViewOrganisationPage", wrong); }));
}

TEST_F(AvetmissOrganisationPagesTest, MarkTwoShowsTheBaseValueWhereTheTwoDiffer)
{
    com::Retained<AvetmissCollection> base(victorian());
    com::Retained<AvetmissCollection> with(victorian());
    O* earlier = organisation(base, "90001", "Tovik College");
    O* later = organisation(with, "90001", "TOVIK college");
    // The type changes in letter case alone, as the name above does, while the address and state
    // truly differ, the suburb is equal and the vendor software is left empty on the later side.
    // Together they give the row forms checked below.
    earlier->typeIdentifier = com::String("ab");
    later->typeIdentifier = com::String("AB");
    earlier->suburb = later->suburb = com::String("Melbourne");
    earlier->address1 = com::String("1 Old St");
    later->address1 = com::String("2 New St");
    earlier->state = com::State(2);
    later->state = com::State(1);
    earlier->vendorSoftware = com::String("Tovik");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // Everything below rests on this link: the later record reaches its old values through base(),
    // which the comparison set from the equal identifiers.
    ASSERT_EQ(earlier, later->base());
    // The comparison counts the type's change of case; the record page shows no base value for it.
    EXPECT_EQ(1, with->counts(0).fieldChanges[2]);
    // The name also changed in case alone, but unlike the type it is not counted: field 1 stays at
    // 0 while field 2 is at 1.
    EXPECT_EQ(0, with->counts(0).fieldChanges[1]);
    show(AvetmissViewOrganisationPage::create(later, 2));
    EXPECT_EQ("Changed Training Organisation", title());
    // At mark 2 a row has three parts: label, old value, new value. The old part stays empty where
    // the page sees no difference, as in "Suburb:||Melbourne". A value that was removed leaves the
    // new part empty, as in "Vendor Software:|~Tovik|".
    for (const std::string& line :
         std::vector<std::string>{"RTO #:||90001", "Name:||TOVIK college", "Type:||AB ", "Suburb:||Melbourne",
                                  "Address 1:|~1 Old St|2 New St", "Address 2:||", "Vendor Software:|~Tovik|"})
        EXPECT_TRUE(row(line)) << line << "\n" << all();
    // Changed states are drawn with their titles and the code in bold, unlike the plain "02" of an
    // unmarked page.
    EXPECT_TRUE(row("*State:*|~*02* VIC|*01* NSW", true)) << all(true);
    EXPECT_EQ("ok\n", drawnAs("changed-organisation-page.png"));
}

TEST_F(AvetmissOrganisationPagesTest, AReferenceRowGreysTheBaseAndOpensTheRecordPage)
{
    com::Retained<AvetmissCollection> base(victorian());
    com::Retained<AvetmissCollection> with(victorian());
    O* college = organisation(base, "90001", "College");
    O* later = organisation(with, "90001", "College");
    AvetmissLocation* gone = base->addLocation();
    gone->setIdentifier(com::String("L1"));
    gone->setOrganisation(college);
    AvetmissLocation* without = with->addLocation();
    without->setIdentifier(com::String("L1"));
    // The base is set by hand, with no comparison run, so the pair is exactly the one wanted: the
    // base location has an organisation and the later one has none.
    without->setBase(gone);
    show(com::autorelease(new LocationPage(without, 2)));
    EXPECT_TRUE(row("RTO #:|~90001 [College]|")) << all();
    back();
    // Absent in the base, present in the with record.
    AvetmissLocation* bare = base->addLocation();
    AvetmissLocation* linked = with->addLocation();
    // The opposite pair: now the later location has the organisation and its base has none, so the
    // old part of the row is empty and the link stands in the new part.
    linked->setOrganisation(later);
    linked->setBase(bare);
    show(com::autorelease(new LocationPage(linked, 2)));
    EXPECT_TRUE(row("RTO #:||90001 [College]")) << all();
    // The link's caption is the name alone; the brackets in the expected row are how the drawn
    // text marks a link.
    qv::Link* link = shelltest::findLink(window()->document(), "College");
    ASSERT_NE(nullptr, link);
    link->click();
    pump();
    auto* organisationPage = dynamic_cast<AvetmissViewOrganisationPage*>(fore());
    ASSERT_NE(nullptr, organisationPage);
    // The page must open on the later collection's record, not on the base's record of the same
    // identifier, and unmarked although the location was shown at mark 2.
    EXPECT_EQ(later, organisationPage->shown());
    EXPECT_EQ(0, organisationPage->mark());
}

TEST_F(AvetmissOrganisationPagesTest, MarkThreeShowsTheBaseRecordAndItsLinksListTheBaseCollection)
{
    com::Retained<AvetmissCollection> base(victorian());
    com::Retained<AvetmissCollection> with(victorian());
    O* gone = organisation(base, "90001", "Gone College");
    gone->suburb = com::String("Geelong");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // The with collection is empty, so the comparison marks the base's one organisation as
    // deleted. Mark 3 is shown for such a record, which lives in the base collection.
    ASSERT_TRUE(gone->deleted);
    show(AvetmissViewOrganisationPage::create(gone, 3));
    EXPECT_EQ("Deleted Training Organisation", title());
    EXPECT_TRUE(row("Suburb:|Geelong")) << all();
    EXPECT_TRUE(row("Name:|Gone College")) << all();
    EXPECT_EQ(
        (std::vector<std::string>{"View Delivery Locations", "View Training Activities", "View Programs Completed"}),
        [&] {
            std::vector<std::string> captions;
            com::Retained<qv::Menu> menu(fore()->makeActionMenu());
            // Takes one character off each end of a menu line, which leaves the bare caption: a
            // line of 10 characters gives the 8 from position 1. A line needs at least two
            // characters, because size() - 2 is unsigned and would wrap.
            for (const std::string& line : menuLines(menu))
                captions.push_back(line.substr(1, line.size() - 2));
            return captions;
        }());
    for (size_t i = 0; i < std::size(RelatedNames); ++i) {
        // Emptied for each link, so that the count of 1 below speaks of this click and not of an
        // earlier one.
        opened.clear();
        com::Retained<qv::Menu> menu(fore()->makeActionMenu());
        const char* captions[] = {"View Delivery Locations", "View Training Activities", "View Programs Completed"};
        qv::Link* link = shelltest::findLink(menu, captions[i]);
        ASSERT_NE(nullptr, link);
        link->click();
        pump();
        if (i == 0) {
            // The real list, of the base collection, with the organisation picked.
            auto* locations = dynamic_cast<AvetmissViewLocationsPage*>(fore());
            ASSERT_NE(nullptr, locations);
            EXPECT_EQ(gone, locations->picked(0));
            // A deleted organisation exists in the base collection alone, so its related list must
            // be drawn from there, and with mark 0, as an ordinary list and not one of deleted
            // locations.
            EXPECT_EQ(base.get(), locations->collection());
            EXPECT_EQ(0, locations->mark());
            back();
            continue;
        }
        ASSERT_EQ(1u, opened.size());
        EXPECT_EQ(RelatedNames[i], opened[0].name);
        EXPECT_EQ(gone, opened[0].object);
        EXPECT_EQ(0, opened[0].number);
        back();
    }
}

// ---- The list page -----------------------------------------------------------------------------

TEST_F(AvetmissOrganisationPagesTest, TheListPagesByHundreds)
{
    struct Case {
        int records;
        std::string pager;
        size_t rows;
    };
    for (const Case& each :
         std::vector<Case>{{0, "", 0}, {99, "", 99}, {100, "Page: *1*", 100}, {101, "Page: *1* [2]", 100}}) {
        com::Retained<AvetmissCollection> nat(victorian());
        // The padded numbers give distinct identifiers, 00001 to 00101 in the largest case. The
        // temporary string made by formatted lives until the call ends, long enough for its
        // cString().
        for (int i = 1; i <= each.records; ++i)
            organisation(nat, com::String::formatted("%05d", i).cString(), "College");
        auto* list = AvetmissViewOrganisationsPage::create(nat, 0);
        show(list);
        EXPECT_EQ("Training Organisations", title());
        EXPECT_EQ(each.pager, pager()) << each.records << "\n" << all(true);
        EXPECT_EQ(each.rows, rowsOf(list).size()) << each.records;
        EXPECT_TRUE(has("RTO #|Name")) << all();
        // With 101 records the second page holds the single one left over, and the pager swaps its
        // bold number and its link. At exactly 100 the pager already shows, but with one page; at
        // 99 it is absent.
        if (each.records == 101) {
            shelltest::findLink(window()->document(), "2")->click();
            pump();
            EXPECT_EQ(1u, rowsOf(list).size());
            EXPECT_EQ("Page: [1] *2*", pager());
        }
        back();
    }
}

TEST_F(AvetmissOrganisationPagesTest, TheMarksFilterTheRecordsAndEqualNamesKeepTheirRowOrder)
{
    com::Retained<AvetmissCollection> base(victorian());
    com::Retained<AvetmissCollection> with(victorian());
    organisation(base, "1", "Kept");
    O* deleted = organisation(base, "2", "Deleted");
    O* changedBase = organisation(base, "3", "Changed");
    organisation(with, "1", "Kept");
    O* changed = organisation(with, "3", "Changed");
    changed->suburb = com::String("Elsewhere");
    // The two added records share a name and join with identifier 4 before 0. Sorting by name must
    // keep that order, while sorting by identifier must turn it round, so the two sorts cannot be
    // mistaken for each other.
    O* added = organisation(with, "4", "Same");
    O* addedToo = organisation(with, "0", "Same");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    ASSERT_EQ(changedBase, changed->base());
    struct Case {
        AvetmissCollection* collection;
        int mark;
        std::vector<AvetmissRecord*> rows;
        const char* title;
    };
    // By name (the first sort), equal names in the order the records were added.
    for (const Case& each : std::vector<Case>{{with, 1, {added, addedToo}, "Added Training Organisations"},
                                              {with, 2, {changed}, "Changed Training Organisations"},
                                              {base, 3, {deleted}, "Deleted Training Organisations"}}) {
        // The collection varies with the mark: added and changed records are listed from the later
        // one, deleted records from the base. Identifier 1 is equal on both sides and appears in
        // none of the three lists.
        auto* list = AvetmissViewOrganisationsPage::create(each.collection, each.mark);
        show(list);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.rows, rowsOf(list)) << each.mark;
        back();
    }
    // By identifier the other way.
    auto* list = AvetmissViewOrganisationsPage::create(with, 1);
    show(list);
    // Choosing the value does not go through a user's click, so the handler is called by hand and
    // the queue pumped before the rows are read. Value 1 is the identifier.
    list->sort().selectByValue(1);
    list->sortChanged(nullptr);
    pump();
    EXPECT_EQ((std::vector<AvetmissRecord*>{addedToo, added}), rowsOf(list));
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewOrganisationsPage::create(nullptr, 0); }));
}

TEST_F(AvetmissOrganisationPagesTest, TheGridMenuOffersTheTicksOfTheSystemAndLinksWhileFocused)
{
    struct Case {
        AvetmissCollection* collection;
        std::vector<std::string> offered;
        std::vector<std::string> withheld;
    };
    com::Retained<AvetmissCollection> vic61(victorian(1));
    com::Retained<AvetmissCollection> wa(
        AvetmissCollection::create(avetmiss::AvetmissRelease(3), avetmiss::AvetmissSystem(5)));
    for (const Case& each : std::vector<Case>{
             {vic61,
              {" Show Type", " Show State", " Show Vendor Software"},
              {" Show Vendor Email", " Show Public Private", " Show Name"}},
             {wa, {" Show Public Private", " Show Email"}, {" Show Vendor Software", " Show Vendor Email"}}}) {
        organisation(each.collection, "90001", "College");
        auto* list = AvetmissViewOrganisationsPage::create(each.collection, 0);
        show(list);
        // The false says that the grid is without focus. The menu still holds all the links, but
        // disabled, since there is no focused row for them to act on.
        com::Retained<qv::Menu> menu(list->makeGridMenu(list->listGrid(), false));
        ASSERT_NE(nullptr, menu.get());
        const std::vector<std::string> shown = menuLines(menu);
        for (const std::string& tick : each.offered)
            EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), tick)) << tick;
        // Name is withheld in the first case because it is a fixed column of the list and needs no
        // tick.
        for (const std::string& tick : each.withheld)
            EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), tick)) << tick;
        // A column the system does not offer stays hidden, ticked or not.
        list->tickFor(each.collection == vic61.get() ? "Public Private" : "Vendor Software").setTicked(true);
        // The tick was set in code, so the page is told of it here. The heading must stay at its
        // two fixed columns.
        list->columnTicked(nullptr);
        pump();
        EXPECT_TRUE(has("RTO #|Name")) << all();
        for (const char* link : {"View Training Organisation", "View Delivery Locations", "View Training Activities",
                                 "View Programs Completed"}) {
            qv::Link* unfocused = shelltest::findLink(menu, link);
            ASSERT_NE(nullptr, unfocused) << link;
            EXPECT_FALSE(unfocused->isEnabled());
            // The focus is handed over when a menu is made, so the enabled links are looked up in
            // a fresh menu and not in the one made above.
            com::Retained<qv::Menu> focused(list->makeGridMenu(list->listGrid(), true));
            EXPECT_TRUE(shelltest::findLink(focused, link)->isEnabled()) << link;
        }
        back();
    }
}

TEST_F(AvetmissOrganisationPagesTest, TwoTicksWidenTheListAndTheRelatedLinksActOnTheSelectedRow)
{
    com::Retained<AvetmissCollection> nat(victorian(2));
    O* first = organisation(nat, "90001", "Alpha College");
    first->state = com::State(2);
    first->vendorEmail = com::String("it@alpha.example");
    O* second = organisation(nat, "90002", "Beta College");
    second->state = com::State(5);
    auto* list = AvetmissViewOrganisationsPage::create(nat, 0);
    show(list);
    list->tickFor("State").setTicked(true);
    list->tickFor("Vendor Email").setTicked(true);
    // Both ticks are set first and the handler called once, so a single redraw must take in the
    // two new columns: with RTO # and Name that makes 4.
    list->columnTicked(nullptr);
    pump();
    EXPECT_EQ(4, list->columnCount());
    EXPECT_TRUE(has("RTO #|Name|State|Vendor Email")) << all();
    EXPECT_TRUE(has("90001|Alpha College|02 VIC|it@alpha.example")) << all();
    EXPECT_TRUE(has("90002|Beta College|05 WA|")) << all();
    EXPECT_EQ("ok\n", drawnAs("organisations-two-ticks.png"));

    // The second row is selected, not the first, so a link that fell back on the first record
    // would fail. The menu is made anew in each round because coming back from a page precedes the
    // next click.
    select(list, second);
    for (size_t i = 0; i < std::size(RelatedNames); ++i) {
        opened.clear();
        const char* captions[] = {"View Delivery Locations", "View Training Activities", "View Programs Completed"};
        com::Retained<qv::Menu> again(list->makeGridMenu(list->listGrid(), true));
        shelltest::findLink(again, captions[i])->click();
        pump();
        if (i == 0) {
            auto* locations = dynamic_cast<AvetmissViewLocationsPage*>(fore());
            ASSERT_NE(nullptr, locations);
            EXPECT_EQ(second, locations->picked(0));
            EXPECT_EQ("Beta College", std::string(locations->filterText(0).text().cString()));
            back();
            continue;
        }
        ASSERT_EQ(1u, opened.size());
        EXPECT_EQ(RelatedNames[i], opened[0].name);
        EXPECT_EQ(second, opened[0].object);
        EXPECT_EQ(0, opened[0].number);
        back();
    }
}

TEST_F(AvetmissOrganisationPagesTest, TheSearchFiltersOnEnterAndSuggestsFromTwoCharacters)
{
    com::Retained<AvetmissCollection> nat(victorian());
    O* twelve = organisation(nat, "41234", "Harbour College");
    organisation(nat, "50000", "Inland Institute");
    // Eleven names holding "ab": ten suggestions at most, names first.
    for (int i = 0; i < 11; ++i)
        organisation(nat, com::String::formatted("7%04d", i).cString(),
                     com::String::formatted("Lab %02d", i).cString());
    // This record holds "ab" in its identifier alone. Eleven names hold it too, so with names
    // first and a limit of ten there is no place left for it.
    organisation(nat, "AB999", "Key Only");
    auto* list = AvetmissViewOrganisationsPage::create(nat, 0);
    show(list);
    qv::Edit* edit = list->searchEdit();
    ASSERT_NE(nullptr, edit);
    // Asks the page for suggestions directly, without key strokes. A result reads as title,
    // identifier and the place of the match: t or d for title or detail, then start and length,
    // counted from 0.
    auto suggestions = [&](const char* typed) {
        edit->text().setString(com::String(typed));
        qv::Edit::Suggestions found(edit);
        list->suggest(edit, found);
        return suggestionTexts(found);
    };
    EXPECT_TRUE(suggestions("1").empty());
    // In 41234 the "12" starts at position 1 and is 2 long, hence d1+2. The single "1" before it
    // gives nothing, though the same identifier holds it.
    EXPECT_EQ((std::vector<std::string>{"Harbour College/41234 d1+2"}), suggestions("12"));
    const std::vector<std::string> ab = suggestions("ab");
    ASSERT_EQ(10u, ab.size());
    EXPECT_EQ("Lab 00/70000 t1+2", ab[0]);
    EXPECT_EQ(ab.end(), std::find(ab.begin(), ab.end(), "Key Only/AB999 d0+2"));
    EXPECT_EQ((std::vector<std::string>{"Key Only/AB999 d1+2"}),
              suggestions("b9"));  // "AB999" holds it from its second character

    // One character filters on Enter; "12" finds the identifier; a text matching nothing leaves
    // the heading row alone.
    edit->text().setString(com::String("o"));
    // Calls the handler for Enter. The "o" is found in "Harbour College" and, letter case aside,
    // in "Key Only", which makes the two rows expected.
    edit->onReturn.call(edit);
    pump();
    EXPECT_EQ(2u, rowsOf(list).size());
    // The edit is asked for again after each filter, so the test does not lean on a pointer from
    // before the page was redrawn.
    edit = list->searchEdit();
    edit->text().setString(com::String("12"));
    edit->onReturn.call(edit);
    pump();
    EXPECT_EQ((std::vector<AvetmissRecord*>{twelve}), rowsOf(list));
    edit = list->searchEdit();
    edit->text().setString(com::String("nothing like it"));
    edit->onReturn.call(edit);
    pump();
    EXPECT_TRUE(rowsOf(list).empty());
    EXPECT_TRUE(has("RTO #|Name")) << all();
}

TEST_F(AvetmissOrganisationPagesTest, TheRowOpensItsRecordAndComingBackSelectsItInTheFocusedGrid)
{
    com::Retained<AvetmissCollection> nat(victorian());
    organisation(nat, "90001", "Alpha");
    O* second = organisation(nat, "90002", "Beta");
    auto* list = AvetmissViewOrganisationsPage::create(nat, 0);
    // Keeps the list page alive while the record page is in front, because the pointer is used
    // again after coming back.
    com::Retained<AvetmissViewOrganisationsPage> held(list);
    show(list);
    // The search field has the focus at first.
    EXPECT_TRUE(list->searchEdit()->hasFocus());
    select(list, second);
    // Either answer will do: the focus moved to the grid now, or the selection had already brought
    // it there.
    ASSERT_TRUE(list->listGrid()->setFocus() || list->listGrid()->hasFocus());
    list->viewSelected();
    pump();
    auto* record = dynamic_cast<AvetmissViewOrganisationPage*>(fore());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(second, record->shown());
    EXPECT_EQ(0, record->mark());
    back();
    // The same page object must return, not a new one like it; its selection and focus are what
    // the next lines check.
    ASSERT_EQ(list, fore());
    com::Object* selected = nullptr;
    ASSERT_TRUE(list->listGrid()->findSelectedParameterObject(selected));
    EXPECT_EQ(second, selected);
    EXPECT_TRUE(list->listGrid()->hasFocus());
    EXPECT_FALSE(list->searchEdit()->hasFocus());
}

// ---- The changed-field list --------------------------------------------------------------------

TEST_F(AvetmissOrganisationPagesTest, TheChangedFieldListShowsOldAndNewOfDifferingRecordsOnly)
{
    com::Retained<AvetmissCollection> base(victorian());
    com::Retained<AvetmissCollection> with(victorian());
    O* caseOnly = organisation(base, "1", "Tovik College");
    caseOnly->typeIdentifier = com::String("ab");
    organisation(base, "2", "Old Name");
    // Record 1 differs from its base in letter case alone, in both name and type. It must be
    // missing from the list of field 1 and present in the list of field 2.
    organisation(with, "1", "TOVIK COLLEGE")->typeIdentifier = com::String("AB");
    O* renamedNow = organisation(with, "2", "New Name");
    // An added record has no base and so no old value, which keeps it out of the changed-field
    // lists even though its name is new.
    organisation(with, "3", "Added");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());

    show(AvetmissChangedOrganisationsPage::create(with, 1));
    EXPECT_EQ("Changed Name", title());
    EXPECT_TRUE(has("RTO #|OLD|NEW")) << all();
    EXPECT_TRUE(has("2|~Old Name|New Name")) << all();
    EXPECT_FALSE(holds("TOVIK")) << all();
    EXPECT_FALSE(holds("Added")) << all();
    // A row opens the record page in mark 2.
    auto* list = dynamic_cast<AvetmissChangedOrganisationsPage*>(fore());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ((std::vector<AvetmissRecord*>{renamedNow}), rowsOf(list));
    select(list, renamedNow);
    list->viewSelected();
    pump();
    auto* record = dynamic_cast<AvetmissViewOrganisationPage*>(fore());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(2, record->mark());
    // Two pages are open, the record over the list, so it takes two steps back to leave both.
    back();
    back();

    // The type's change of letter case counts and is listed; the ticked name follows NEW.
    auto* types = AvetmissChangedOrganisationsPage::create(with, 2);
    show(types);
    EXPECT_EQ("Changed Type", title());
    types->tickFor("Name").setTicked(true);
    types->columnTicked(nullptr);
    pump();
    EXPECT_TRUE(has("RTO #|OLD|NEW|Name")) << all();
    // The ticked column shows the later record's name, in capitals, although that change of case
    // does not count as a change of name.
    EXPECT_TRUE(has("1|~ab|AB|TOVIK COLLEGE")) << all();
    com::Retained<qv::Menu> menu(types->makeGridMenu(types->listGrid(), true));
    const std::vector<std::string> shown = menuLines(menu);
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), " Show Name"));

    EXPECT_EQ("collection", assertionOf([] { AvetmissChangedOrganisationsPage::create(nullptr, 1); }));
    // Starts empty so that a call which does not throw fails the last check: find then gives npos.
    // The text searched for shows that the refusal comes from the collection's own field lookup.
    std::string outOfBounds;
    try {
        AvetmissChangedOrganisationsPage::create(with, 15);
    } catch (e::OutOfBounds& failure) {
        outOfBounds = failure.traceText().cString();
    }
    EXPECT_NE(std::string::npos, outOfBounds.find("AvetmissCollection::field")) << outOfBounds;
}

TEST_F(AvetmissOrganisationPagesTest, EveryFieldListsAsManyRecordsAsTheComparisonCounts)
{
    // The fixed seed gives the same records on each run, so a failure can be repeated.
    std::mt19937 random(20261229);
    com::Retained<AvetmissCollection> base(victorian(2));
    com::Retained<AvetmissCollection> with(victorian(2));
    // The texts hold an empty one and pairs that differ in case alone, such as "a" and "A", so
    // fields that heed case and fields that ignore it both get put to the proof.
    const char* const texts[] = {"", "a", "A", "b", "Bee", "bee"};
    auto fill = [&](O* record) {
        for (com::String* field :
             {&record->nameText, &record->typeIdentifier, &record->address1, &record->address2, &record->suburb,
              &record->postcode, &record->contactName, &record->telephone, &record->facsimile, &record->email,
              &record->vendorSoftware, &record->vendorEmail, &record->publicPrivate})
            *field = com::String(texts[random() % std::size(texts)]);
        record->state = com::State(int(random() % 3));
    };
    // Each side gets 90 records over 60 possible keys, so at least 30 repeat an identifier within
    // their own collection. Other keys may occur on one side alone. The counts have to agree with
    // the lists through all of this.
    for (int i = 0; i < 90; ++i) {
        const std::string key = std::to_string(random() % 60);
        fill(organisation(base, key.c_str(), ""));
        fill(organisation(with, (std::to_string(random() % 60)).c_str(), ""));
    }
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    int listed = 0;
    for (int field = 0; field < AvetmissCollection::fieldCount(0); ++field) {
        auto* list = AvetmissChangedOrganisationsPage::create(with, field);
        show(list);
        // The rows can be compared with the full count because at most 90 records are listed,
        // fewer than the 100 that fill a page.
        EXPECT_EQ(size_t(with->counts(0).fieldChanges[size_t(field)]), rowsOf(list).size()) << field;
        listed += int(rowsOf(list).size());
        back();
    }
    // Guards against an empty success: if nothing differed, all the counts above would agree at
    // zero.
    EXPECT_LT(50, listed);
}

TEST_F(AvetmissOrganisationPagesTest, WithoutTicksThePageRowSpansTheKeyColumns)
{
    com::Retained<AvetmissCollection> base(victorian());
    com::Retained<AvetmissCollection> with(victorian());
    // All 120 names change, which fills one page of 100 and leaves 20 for the second, so the row
    // with the pager is drawn.
    for (int i = 0; i < 120; ++i) {
        const std::string key = std::to_string(i);
        organisation(base, key.c_str(), "Old");
        organisation(with, key.c_str(), "New");
    }
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    auto* list = AvetmissChangedOrganisationsPage::create(with, 1);
    show(list);
    EXPECT_EQ("Page: *1* [2]", pager());
    // The key, OLD and NEW count as a single column here, and a ticked field adds one to it. The
    // pager's row must fit both widths.
    EXPECT_EQ(1, list->columnCount());
    EXPECT_EQ(100u, rowsOf(list).size());
    list->tickFor("Suburb").setTicked(true);
    list->columnTicked(nullptr);
    pump();
    EXPECT_EQ(2, list->columnCount());
}

// ---- Reached from the tables -------------------------------------------------------------------

TEST_F(AvetmissOrganisationPagesTest, TheFileAndCompareTablesOpenTheOrganisationPages)
{
    com::Retained<AvetmissCollection> base(victorian());
    com::Retained<AvetmissCollection> with(victorian());
    organisation(base, "1", "Old");
    organisation(base, "2", "Gone");
    organisation(with, "1", "New");
    organisation(with, "3", "Added");
    organisation(with, "4", "Added Too");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // Identifier 1 is renamed, 2 is deleted, 3 and 4 are added. A count of one leads to the record
    // page's singular title; the list would have a plural title even with one row.
    expectTablesOpen(base, with,
                     {{"Training Organisations", "Training Organisations"},
                      {"2 added", "Added Training Organisations"},
                      {"1 changed", "Changed Training Organisation"},
                      {"1 deleted", "Deleted Training Organisation"}},
                     "Changed Name");
}

}  // namespace
