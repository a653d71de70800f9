// The delivery location pages over collections made in memory and compared by AvetmissCompare: the
// address fields by release and system, the state's two forms, the "RTO #: " filter with its
// picked organisation, the country's letter case, and the pages the locations open.
#include "AvetmissBrowse/AvetmissLocationPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using L = AvetmissLocation;

class AvetmissLocationPagesTest : public BrowsePagesTest {
protected:
    AvetmissLocationPagesTest() : BrowsePagesTest({"AvetmissViewActivitiesPage.forLocation"}) {}

    static AvetmissCollection* collection(int release, int system)
    {
        return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    }
    static L* location(AvetmissCollection* nat, O* holder, const char* key, const char* name)
    {
        L* record = nat->addLocation();
        record->setIdentifier(com::String(key));
        record->nameText = com::String(name);
        if (holder != nullptr)
            record->setOrganisation(holder);
        return record;
    }
    // The organisation field typed into and Enter pressed.
    void enterOrganisation(AvetmissViewLocationsPage* list, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(0);
        edit->text().setString(com::String(typed));
        edit->onReturn.call(edit);
        pump();
    }
    // A suggestion of the organisation field chosen.
    void choose(AvetmissViewLocationsPage* list, O* organisation)
    {
        qv::Edit* edit = list->filterEditOf(0);
        edit->text().setChosenText(organisation->name(), 0, organisation);
        edit->onReturn.call(edit);
        pump();
    }
    std::vector<std::string> organisationSuggestions(AvetmissViewLocationsPage* list, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(0);
        edit->text().setString(com::String(typed));
        qv::Edit::Suggestions found(edit);
        list->suggestFilter(edit, found);
        for (int i = 0; i < found.count; ++i)
            EXPECT_NE(nullptr, dynamic_cast<O*>(found.items[i].object.get()));
        return suggestionTexts(found);
    }

    static constexpr const char* Headings[] = {
        "Postcode", "State", "Suburb",        "Country",    "Statistical Local Area",
        "Building", "Flat",  "Street Number", "Street Name"};
};

TEST_F(AvetmissLocationPagesTest, TheAddressFieldsAreTheReleasesAndSystemsOnAllThreePages)
{
    struct Case {
        int release;
        int system;
        std::vector<std::string> extra;  // rows, columns and ticks past "Country"
    };
    const std::vector<Case> cases = {
        {2, 1, {}},
        {1, 2, {"Statistical Local Area"}},
        {3, 2, {"Building", "Flat", "Street Number", "Street Name"}},
        {3, 5, {}},
    };
    const std::vector<std::string> always = {"Postcode", "State", "Suburb", "Country"};
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.release) + "/" + std::to_string(each.system));
        std::vector<std::string> fields = always;
        fields.insert(fields.end(), each.extra.begin(), each.extra.end());
        com::Retained<AvetmissCollection> base(collection(each.release, each.system));
        com::Retained<AvetmissCollection> with(collection(each.release, each.system));
        location(base, nullptr, "L1", "Old");
        L* record = location(with, nullptr, "L1", "Site");
        record->postcode = com::String("3000");
        record->state = com::State(2);
        for (com::String* field : {&record->suburb, &record->countryIdentifier, &record->statisticalLocalArea,
                                   &record->building, &record->flat, &record->streetNumber, &record->streetName})
            *field = com::String("x");
        ASSERT_TRUE(AvetmissCompare(base, with).compare());

        show(AvetmissViewLocationPage::create(record, 0));
        EXPECT_EQ("Delivery Location", title());
        std::string rows = "RTO #:||Identifier:|L1|Name:|Site";
        for (const std::string& field : fields)
            rows += "|" + field + ":|" +
                (field == "Postcode"      ? "3000"
                     : field == "State"   ? "02"
                     : field == "Country" ? "x "
                                          : "x");
        EXPECT_TRUE(has(rows)) << rows << "\n" << all();
        back();

        std::vector<std::string> listTicks;
        std::string heading = "RTO #|Identifier|Name";
        for (const std::string& field : fields) {
            listTicks.push_back(" Show " + field);
            heading += "|" + field;
        }
        auto* list = AvetmissViewLocationsPage::create(with, 0);
        show(list);
        EXPECT_EQ(listTicks, ticks(list));
        tickAll(list, std::vector<const char*>(std::begin(Headings), std::end(Headings)));
        // A row whose first cell is empty reads on the heading's line.
        EXPECT_TRUE(holds(heading + "|L1|Site|3000|02 VIC|x")) << all();
        back();

        listTicks.insert(listTicks.begin(), " Show Name");
        auto* changed = AvetmissChangedLocationsPage::create(with, 2);
        show(changed);
        EXPECT_EQ(listTicks, ticks(changed));
        back();
    }
}

TEST_F(AvetmissLocationPagesTest, TheStateIsBoldWithItsShortCodeInTheCellsAndAloneOnTheRecordPage)
{
    com::Retained<AvetmissCollection> base(collection(3, 2));
    com::Retained<AvetmissCollection> with(collection(3, 2));
    O* college = organisation(with, "90001", "College");
    location(base, organisation(base, "90001", "College"), "L1", "Site")->state = com::State(1);
    L* record = location(with, college, "L1", "Site");
    record->state = com::State(2);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());

    show(AvetmissViewLocationPage::create(record, 0));
    EXPECT_TRUE(row("*State:*|02", true)) << all(true);
    back();
    auto* list = AvetmissViewLocationsPage::create(with, 0);
    show(list);
    tickAll(list, {"State"});
    EXPECT_TRUE(has("90001|L1|Site|*02* VIC", true)) << all(true);
    back();
    show(AvetmissChangedLocationsPage::create(with, 4));
    EXPECT_EQ("Changed State", title());
    EXPECT_TRUE(has("90001|L1|~*01* NSW|*02* VIC", true)) << all(true);
}

TEST_F(AvetmissLocationPagesTest, TheOrganisationFilterMatchesTextUntilAnOrganisationIsPicked)
{
    com::Retained<AvetmissCollection> nat(collection(3, 2));
    O* harbour = organisation(nat, "41234", "Harbour College");
    O* inland = organisation(nat, "50000", "Inland Institute");
    L* atHarbour = location(nat, harbour, "H1", "Harbour Site");
    L* atInland = location(nat, inland, "I1", "Inland Site");
    L* alone = location(nat, nullptr, "X1", "Nowhere");
    auto* list = AvetmissViewLocationsPage::create(nat, 0);
    show(list);
    EXPECT_EQ((std::vector<AvetmissRecord*>{atHarbour, atInland, alone}), rowsOf(list));
    EXPECT_TRUE(holds("50000|I1|Inland Site|X1|Nowhere")) << all();

    // One character: no suggestions, and Enter filters by name or identifier, keeping the focus.
    EXPECT_TRUE(organisationSuggestions(list, "5").empty());
    enterOrganisation(list, "5");
    EXPECT_EQ((std::vector<AvetmissRecord*>{atInland}), rowsOf(list));
    EXPECT_TRUE(list->filterEditOf(0)->hasFocus());
    enterOrganisation(list, "h");
    EXPECT_EQ((std::vector<AvetmissRecord*>{atHarbour}), rowsOf(list));
    enterOrganisation(list, "E");
    EXPECT_EQ((std::vector<AvetmissRecord*>{atHarbour, atInland}), rowsOf(list));

    // The name, else the identifier, the typed stretch marked.
    EXPECT_EQ((std::vector<std::string>{"Harbour College/41234 t8+2"}), organisationSuggestions(list, "co"));
    EXPECT_EQ((std::vector<std::string>{"Inland Institute/50000 d1+2"}), organisationSuggestions(list, "00"));
    EXPECT_EQ((std::vector<std::string>{"Harbour College/41234 d1+2"}), organisationSuggestions(list, "12"));

    // A pick filters by the record, its identifier the field's message; one more character falls
    // back to the text match.
    choose(list, harbour);
    EXPECT_EQ(harbour, list->picked(0));
    EXPECT_EQ((std::vector<AvetmissRecord*>{atHarbour}), rowsOf(list));
    EXPECT_EQ("41234", std::string(list->filterText(0).message().cString()));
    enterOrganisation(list, "Harbour Collegei");
    EXPECT_EQ(nullptr, list->picked(0));
    EXPECT_TRUE(list->filterText(0).message().isEmpty());
    EXPECT_TRUE(rowsOf(list).empty());
    enterOrganisation(list, "");
    EXPECT_EQ(3u, rowsOf(list).size());

    // Ten at most, in file order.
    for (int i = 0; i < 11; ++i)
        organisation(nat, com::String::formatted("7%04d", i).cString(),
                     com::String::formatted("Lab %02d", i).cString());
    const std::vector<std::string> labs = organisationSuggestions(list, "lab");
    ASSERT_EQ(10u, labs.size());
    EXPECT_EQ("Lab 00/70000 t0+3", labs.front());
    EXPECT_EQ("Lab 09/70009 t0+3", labs.back());
}

TEST_F(AvetmissLocationPagesTest, AListMadeForAnOrganisationKeepsToItThoughAnotherSharesItsName)
{
    com::Retained<AvetmissCollection> nat(collection(3, 2));
    O* first = organisation(nat, "11111", "Shared College");
    O* second = organisation(nat, "22222", "Shared College");
    location(nat, first, "A1", "First Campus");
    L* theirs = location(nat, second, "B1", "Second Campus");
    L* alsoTheirs = location(nat, second, "B2", "Annex");
    location(nat, nullptr, "C1", "Loose");
    auto* list = AvetmissViewLocationsPage::createForOrganisation(second, 0);
    show(list);
    EXPECT_EQ("Delivery Locations", title());
    EXPECT_EQ((std::vector<AvetmissRecord*>{alsoTheirs, theirs}), rowsOf(list));
    EXPECT_EQ("Shared College", std::string(list->filterText(0).text().cString()));
    EXPECT_EQ("22222", std::string(list->filterText(0).message().cString()));
    EXPECT_EQ("ok\n", drawnAs("locations-picked-organisation.png"));

    // The search narrows within the pick.
    qv::Edit* search = list->searchEdit();
    search->text().setString(com::String("camp"));
    search->onReturn.call(search);
    pump();
    EXPECT_EQ((std::vector<AvetmissRecord*>{theirs}), rowsOf(list));
    EXPECT_EQ(second, list->picked(0));

    EXPECT_EQ("record", assertionOf([] { AvetmissViewLocationsPage::createForOrganisation(nullptr, 0); }));
    com::Retained<O> loose(organisation(nat, "33333", "Loose"));
    nat->removeOrganisation(loose);
    EXPECT_EQ("record->collection()", assertionOf([&] { AvetmissViewLocationsPage::createForOrganisation(loose, 0); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewLocationsPage::create(nullptr, 0); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissChangedLocationsPage::create(nullptr, 2); }));
}

TEST_F(AvetmissLocationPagesTest, ACountryCodeChangedInLetterCaseIsListedButNotGreyed)
{
    com::Retained<AvetmissCollection> base(collection(3, 2));
    com::Retained<AvetmissCollection> with(collection(3, 2));
    location(base, nullptr, "L1", "Site")->countryIdentifier = com::String("ab");
    location(base, nullptr, "L2", "Other")->countryIdentifier = com::String("1101");
    L* caseOnly = location(with, nullptr, "L1", "SITE");
    caseOnly->countryIdentifier = com::String("AB");
    location(with, nullptr, "L2", "Other")->countryIdentifier = com::String("1101");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    struct Case {
        int field;
        const char* title;
        std::vector<AvetmissRecord*> rows;
    };
    for (const Case& each : std::vector<Case>{{0, "Changed RTO #", {}},
                                              {1, "Changed Identifier", {}},
                                              {2, "Changed Name", {}},
                                              {6, "Changed Country", {caseOnly}}}) {
        auto* changed = AvetmissChangedLocationsPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.rows, rowsOf(changed)) << each.field;
        back();
    }
    show(AvetmissChangedLocationsPage::create(with, 6));
    EXPECT_TRUE(has("RTO #|Identifier|OLD|NEW|L1|~ab|AB")) << all();
    back();
    show(AvetmissViewLocationPage::create(caseOnly, 2));
    EXPECT_EQ("Changed Delivery Location", title());
    EXPECT_TRUE(row("Country:||AB ")) << all();
    EXPECT_TRUE(row("Name:||SITE")) << all();
}

TEST_F(AvetmissLocationPagesTest, TheLocationOpensItsOrganisationAndItsTrainingActivities)
{
    com::Retained<AvetmissCollection> nat(collection(3, 2));
    O* college = organisation(nat, "90001", "College");
    L* record = location(nat, college, "L1", "Site");
    record->countryIdentifier = com::String("1101");
    show(AvetmissViewLocationPage::create(record, 0));
    const std::string country = record->countryTitle().cString();
    EXPECT_FALSE(country.empty());
    EXPECT_TRUE(row("Country:|1101 " + country)) << all();
    EXPECT_TRUE(row("RTO #:|90001 [College]")) << all();
    com::Retained<qv::Menu> menu(fore()->makeActionMenu());
    Opened got = openedBy(menu, "View Training Activities");
    EXPECT_EQ("AvetmissViewActivitiesPage.forLocation", got.name);
    EXPECT_EQ(record, got.object);
    EXPECT_EQ(0, got.number);
    shelltest::findLink(window()->document(), "College")->click();
    pump();
    auto* organisationPage = dynamic_cast<AvetmissViewOrganisationPage*>(fore());
    ASSERT_NE(nullptr, organisationPage);
    EXPECT_EQ(college, organisationPage->shown());
    EXPECT_EQ(0, organisationPage->mark());
    back();
    back();

    auto* list = AvetmissViewLocationsPage::create(nat, 0);
    show(list);
    select(list, record);
    com::Retained<qv::Menu> grid(list->makeGridMenu(list->listGrid(), true));
    ASSERT_NE(nullptr, shelltest::findLink(grid, "View Delivery Location"));
    got = openedBy(grid, "View Training Activities");
    EXPECT_EQ("AvetmissViewActivitiesPage.forLocation", got.name);
    EXPECT_EQ(record, got.object);
}

TEST_F(AvetmissLocationPagesTest, TheFileAndCompareTablesOpenTheLocationPages)
{
    com::Retained<AvetmissCollection> base(collection(3, 2));
    com::Retained<AvetmissCollection> with(collection(3, 2));
    location(base, nullptr, "A", "Old");
    location(base, nullptr, "B", "Gone");
    location(with, nullptr, "A", "New");
    location(with, nullptr, "C", "Added");
    location(with, nullptr, "D", "Added Too");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    expectTablesOpen(base, with,
                     {{"Delivery Locations", "Delivery Locations"},
                      {"2 added", "Added Delivery Locations"},
                      {"1 changed", "Changed Delivery Location"},
                      {"1 deleted", "Deleted Delivery Location"}},
                     "Changed Name");
}

}  // namespace
