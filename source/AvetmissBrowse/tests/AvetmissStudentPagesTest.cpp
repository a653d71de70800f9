// The client pages over collections made in memory and compared by AvetmissCompare: the fields by
// release and system, the state's two forms, the search by name or identifier, the letter case of
// codes and texts in the changed-field lists, and the five lists the client pages open (the real
// pages for the postal details, disabilities and prior educational achievements, fakes for the
// others).
#include "AvetmissBrowse/AvetmissStudentPages.h"
#include "AvetmissBrowse/AvetmissDisabilityPages.h"
#include "AvetmissBrowse/AvetmissPostalPages.h"
#include "AvetmissBrowse/AvetmissPriorEducationPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;

const char* const Links[] = {"View Client Postal Details", "View Disabilities", "View Prior Educational Achievements",
                             "View Training Activities", "View Programs Completed"};

// The fields some releases or systems have.
const std::vector<int> Conditional = {3, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

class AvetmissStudentPagesTest : public BrowsePagesTest {
protected:
    AvetmissStudentPagesTest()
        : BrowsePagesTest({"AvetmissViewActivitiesPage.forStudent", "AvetmissViewQualificationsPage.forStudent"})
    {}

    // Each of the five links of a menu opens its list for the client, in mark 0.
    void expectLinksOpenListsFor(qv::Menu* menu, S* client)
    {
        for (const char* caption : Links) {
            SCOPED_TRACE(caption);
            opened.clear();
            qv::Link* link = shelltest::findLink(menu, caption);
            ASSERT_NE(nullptr, link);
            ASSERT_TRUE(link->isEnabled());
            link->click();
            pump();
            if (opened.empty()) {
                auto* list = dynamic_cast<AvetmissListPage*>(fore());
                ASSERT_NE(nullptr, list) << title();
                EXPECT_EQ(client->collection(), list->collection());
                EXPECT_EQ(0, list->mark());
                AvetmissRecord* picked = nullptr;
                if (auto* postals = dynamic_cast<AvetmissViewPostalsPage*>(list))
                    picked = postals->picked(0);
                else if (auto* disabilities = dynamic_cast<AvetmissViewDisabilitiesPage*>(list))
                    picked = disabilities->picked(0);
                else if (auto* priors = dynamic_cast<AvetmissViewPriorEducationsPage*>(list))
                    picked = priors->picked(0);
                EXPECT_EQ(client, picked);
            } else {
                const std::string page = std::string(caption) == "View Training Activities"
                    ? "AvetmissViewActivitiesPage.forStudent"
                    : "AvetmissViewQualificationsPage.forStudent";
                EXPECT_EQ(page, opened[0].name);
                EXPECT_EQ(client, opened[0].object);
                EXPECT_EQ(0, opened[0].number);
            }
            back();
        }
    }
};

TEST_F(AvetmissStudentPagesTest, TheFieldsAreTheReleasesAndSystemsOnAllThreePages)
{
    struct Case {
        int release;
        int system;
        std::vector<int> shown;  // of the conditional fields
    };
    const std::vector<Case> cases = {
        {1, 1, {3, 14}},
        {3, 1, {16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {2, 2, {3, 14, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27}},
        {2, 3, {3, 14, 16, 17, 18, 19, 20, 21, 28}},
        {2, 11, {3, 14, 16, 17, 18, 19, 20, 21, 23, 24}},
        {2, 10, {3, 14, 16, 17, 18, 19, 20, 21}},
        {2, 14, {3, 14, 16, 17, 18, 19, 20, 21}},
        {1, 2, {3, 14, 25}},
        {1, 5, {3, 14, 29, 30}},
        {3, 5, {16, 17, 18, 19, 20, 21, 22, 23, 24, 29, 30}},
        {3, 12, {16, 17, 18, 19, 20, 21, 22, 23, 24}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.release) + "/" + std::to_string(each.system));
        std::vector<std::string> fields;
        for (int field = 0; field < AvetmissCollection::fieldCount(4); ++field)
            if (std::find(Conditional.begin(), Conditional.end(), field) == Conditional.end() ||
                std::find(each.shown.begin(), each.shown.end(), field) != each.shown.end())
                fields.push_back(AvetmissCollection::field(4, field));
        com::Retained<AvetmissCollection> nat(collectionOf(each.release, each.system));
        S* record = client(nat, "S1", "Ann Lee");

        show(AvetmissViewStudentPage::create(record, 0));
        EXPECT_EQ(fields, labels());
        back();

        std::vector<std::string> listTicks;
        std::vector<std::string> changedTicks;
        for (const std::string& field : fields) {
            if (field != "Identifier")
                changedTicks.push_back(" Show " + field);
            if (field != "Identifier" && field != "Name" && field != "Gender" && field != "Date of Birth")
                listTicks.push_back(" Show " + field);
        }
        auto* list = AvetmissViewStudentsPage::create(nat, 0);
        show(list);
        EXPECT_EQ(listTicks, ticks(list));
        back();
        auto* changed = AvetmissChangedStudentsPage::create(nat, 1);
        show(changed);
        EXPECT_EQ(changedTicks, ticks(changed));
        back();
    }
}

TEST_F(AvetmissStudentPagesTest, TheListShowsItsFixedColumnsAroundTheTickedOnesInFieldOrder)
{
    com::Retained<AvetmissCollection> nat(collectionOf(2, 2));
    S* record = client(nat, "S1", "Ann Lee");
    record->highestSchoolLevel = com::String("08");
    record->yearHighestSchoolLevel = com::String("2001");
    record->gender = com::String("F");
    record->dateOfBirth = isoDay("1990-03-04");
    record->postcode = com::String("3000");
    record->state = com::State(2);
    record->industryOfEmployment = com::String("A");
    auto* list = AvetmissViewStudentsPage::create(nat, 0);
    show(list);
    EXPECT_TRUE(has("Identifier|Name|Gender|Date of Birth")) << all();
    EXPECT_TRUE(has("S1|Ann Lee|F|04/03/1990")) << all();
    tickAll(list,
            {"Highest School Level Completed", "Year Highest School Level Completed", "Postcode", "State",
             "Industry Of Employment"});
    EXPECT_TRUE(has("Identifier|Name|Highest School Level Completed|Year Highest School Level Completed|Gender|Date "
                    "of Birth|Postcode|State|Industry Of Employment"))
        << all();
    EXPECT_TRUE(has("S1|Ann Lee|08|2001|F|04/03/1990|3000|*02* VIC|A", true)) << all(true);
}

TEST_F(AvetmissStudentPagesTest, TheStateIsTheCodeAloneInMarkZeroAndBothWithShortCodesInMarkTwo)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    S* earlier = client(base, "S1", "Ann Lee");
    S* later = client(with, "S1", "ANN LEE");
    earlier->state = later->state = com::State(1);
    earlier->gender = com::String("f");
    later->gender = com::String("F");
    earlier->suburb = com::String("Newtown");
    later->suburb = com::String("Glebe");
    earlier->dateOfBirth = isoDay("1990-03-04");
    later->dateOfBirth = isoDay("1990-04-03");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());

    show(AvetmissViewStudentPage::create(later, 0));
    EXPECT_EQ("Client", title());
    EXPECT_EQ("ANN LEE", detail());
    EXPECT_TRUE(row("*State:*|01", true)) << all(true);
    back();
    show(AvetmissViewStudentPage::create(later, 2));
    EXPECT_EQ("Changed Client", title());
    EXPECT_TRUE(row("*State:*||*01* NSW", true)) << all(true);
    // Letter case alone shows no base value, on the name and on a code.
    const std::string gender = later->genderTitle().cString();
    for (const std::string& line :
         std::vector<std::string>{"Name:||ANN LEE", "Gender:||F " + gender, "Suburb:|~Newtown|Glebe",
                                  "Date of Birth:|~04/03/1990|03/04/1990"})
        EXPECT_TRUE(row(line)) << line << "\n" << all();
    EXPECT_EQ("ok\n", drawnAs("changed-client-page.png"));
    back();
    later->state = com::State(2);
    show(AvetmissViewStudentPage::create(later, 2));
    EXPECT_TRUE(row("*State:*|~*01* NSW|*02* VIC", true)) << all(true);
    EXPECT_EQ("_record->base()", assertionOf([&] {
                  S* added = client(with, "S2", "New");
                  qv::Glyph* focus = nullptr;
                  com::Retained<AvetmissViewStudentPage> page(AvetmissViewStudentPage::create(added, 2));
                  page->makeDocument(focus);
              }));
}

TEST_F(AvetmissStudentPagesTest, TheSearchMatchesTheNameOrElseTheIdentifierIgnoringCase)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 1));
    S* ann = client(nat, "ab123", "Ann Lee");
    S* bob = client(nat, "XY999", "Bob Ray");
    auto* list = AvetmissViewStudentsPage::create(nat, 0);
    show(list);
    EXPECT_TRUE(list->searchEdit()->hasFocus());
    EXPECT_EQ((std::vector<AvetmissRecord*>{ann, bob}), rowsOf(list));
    struct Case {
        const char* typed;
        std::vector<AvetmissRecord*> rows;
    };
    for (const Case& each : std::vector<Case>{{"AB1", {ann}}, {"y9", {bob}}, {"RAY", {bob}}, {"zz", {}}}) {
        qv::Edit* search = list->searchEdit();
        search->text().setString(com::String(each.typed));
        search->onReturn.call(search);
        pump();
        EXPECT_EQ(each.rows, rowsOf(list)) << each.typed;
    }
    qv::Edit* search = list->searchEdit();
    search->text().setString(com::String("e"));
    qv::Edit::Suggestions found(search);
    list->suggest(search, found);
    EXPECT_EQ(0, found.count);
    search->text().setString(com::String("b1"));
    qv::Edit::Suggestions byIdentifier(search);
    list->suggest(search, byIdentifier);
    EXPECT_EQ((std::vector<std::string>{"Ann Lee/ab123 d1+2"}), suggestionTexts(byIdentifier));
}

TEST_F(AvetmissStudentPagesTest, ACodeChangedInLetterCaseIsListedAndANameNot)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    client(base, "S1", "Ann Lee")->gender = com::String("f");
    client(base, "S2", "Bob Ray")->gender = com::String("M");
    client(base, "S3", "Cy Dee")->dateOfBirth = isoDay("2000-01-02");
    S* caseOnly = client(with, "S1", "ANN LEE");
    caseOnly->gender = com::String("F");
    S* renamed = client(with, "S2", "Robert Ray");
    renamed->gender = com::String("M");
    S* undated = client(with, "S3", "Cy Dee");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    struct Case {
        int field;
        const char* title;
        std::vector<AvetmissRecord*> rows;
    };
    for (const Case& each : std::vector<Case>{{4, "Changed Gender", {caseOnly}},
                                              {1, "Changed Name", {renamed}},
                                              {5, "Changed Date of Birth", {undated}},
                                              {0, "Changed Identifier", {}}}) {
        auto* changed = AvetmissChangedStudentsPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        EXPECT_EQ(each.rows, rowsOf(changed)) << each.field;
        EXPECT_EQ(int(each.rows.size()), with->counts(4).fieldChanges[each.field]) << each.field;
        back();
    }
    show(AvetmissChangedStudentsPage::create(with, 4));
    EXPECT_TRUE(has("Identifier|OLD|NEW") && has("S1|~f|F")) << all();
    back();
    show(AvetmissChangedStudentsPage::create(with, 5));
    EXPECT_TRUE(has("S3|~02/01/2000|")) << all();
    back();
    show(AvetmissViewStudentPage::create(caseOnly, 2));
    EXPECT_TRUE(row("Gender:||F " + std::string(caseOnly->genderTitle().cString()))) << all();
}

TEST_F(AvetmissStudentPagesTest, TheFiveLinksOpenTheClientsListsFromTheRecordPageAndBothGridMenus)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    S* earlier = client(base, "S1", "Ann Lee");
    S* later = client(with, "S1", "Ann Leigh");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());

    show(AvetmissViewStudentPage::create(later, 2));
    com::Retained<qv::Menu> menu(fore()->makeActionMenu());
    std::vector<std::string> captions;
    for (const std::string& line : menuLines(menu))
        captions.push_back(line.substr(1, line.size() - 2));
    EXPECT_EQ(std::vector<std::string>(std::begin(Links), std::end(Links)), captions);
    expectLinksOpenListsFor(menu, later);
    back();

    for (AvetmissListPage* list : std::vector<AvetmissListPage*>{AvetmissViewStudentsPage::create(with, 0),
                                                                 AvetmissChangedStudentsPage::create(with, 1)}) {
        show(list);
        EXPECT_EQ((std::vector<AvetmissRecord*>{later}), rowsOf(list));
        select(list, later);
        com::Retained<qv::Menu> grid(list->makeGridMenu(list->listGrid(), true));
        ASSERT_NE(nullptr, shelltest::findLink(grid, "View Client"));
        expectLinksOpenListsFor(grid, later);
        back();
    }
    EXPECT_EQ(earlier, later->base());
}

TEST_F(AvetmissStudentPagesTest, ADeletedClientsDisabilitiesListTheBaseCollectionInMarkZero)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    S* gone = client(base, "S1", "Ann Lee");
    S* other = client(base, "S2", "Ann Lee");
    AvetmissDisability* hers = base->addDisability();
    hers->setStudent(gone);
    hers->disabilityType = com::String("11");
    base->addDisability()->setStudent(other);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    ASSERT_TRUE(gone->deleted);
    show(AvetmissViewStudentPage::create(gone, 3));
    EXPECT_EQ("Deleted Client", title());
    qv::Link* link = shelltest::findLink(com::Retained<qv::Menu>(fore()->makeActionMenu()), "View Disabilities");
    ASSERT_NE(nullptr, link);
    link->click();
    pump();
    auto* list = dynamic_cast<AvetmissViewDisabilitiesPage*>(fore());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ("Disabilities", title());
    EXPECT_EQ(base.get(), list->collection());
    EXPECT_EQ(0, list->mark());
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers}), rowsOf(list));
}

TEST_F(AvetmissStudentPagesTest, TheFactoriesRefuseWhatTheyCannotShow)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 1));
    com::Retained<S> loose(client(nat, "S9", "Loose"));
    nat->removeStudent(loose);
    EXPECT_EQ("record", assertionOf([] { AvetmissViewStudentPage::create(nullptr, 0); }));
    EXPECT_EQ("record->collection()", assertionOf([&] { AvetmissViewStudentPage::create(loose, 0); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissViewStudentsPage::create(nullptr, 0); }));
    EXPECT_EQ("collection", assertionOf([] { AvetmissChangedStudentsPage::create(nullptr, 1); }));
    for (auto make : {+[](S* s) -> qv::Page* { return AvetmissViewPostalsPage::createForStudent(s, 0); },
                      +[](S* s) -> qv::Page* { return AvetmissViewDisabilitiesPage::createForStudent(s, 0); },
                      +[](S* s) -> qv::Page* { return AvetmissViewPriorEducationsPage::createForStudent(s, 0); }}) {
        EXPECT_EQ("record", assertionOf([&] { make(nullptr); }));
        EXPECT_EQ("record->collection()", assertionOf([&] { make(loose); }));
    }
    auto* list = AvetmissViewStudentsPage::create(nat, 0);
    show(list);
    EXPECT_EQ("record", assertionOf([&] { list->makeViewPage(nat->addPostal()); }));
}

TEST_F(AvetmissStudentPagesTest, TheFileAndCompareTablesOpenTheClientPages)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    client(base, "A", "Old");
    client(base, "B", "Gone");
    client(with, "A", "New");
    client(with, "C", "Added");
    client(with, "D", "Added Too");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    expectTablesOpen(base, with,
                     {{"Clients", "Clients"},
                      {"2 added", "Added Clients"},
                      {"1 changed", "Changed Client"},
                      {"1 deleted", "Deleted Client"}},
                     "Changed Name");
}

}  // namespace
