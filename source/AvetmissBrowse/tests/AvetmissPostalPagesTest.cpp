// The client postal detail pages over collections made in memory and compared by AvetmissCompare:
// the address fields by release, the "Student: " filter with its picked client, the order by the
// detail's own name, a detail without client, and the letter case and state in the changed-field
// lists.
#include "AvetmissBrowse/AvetmissPostalPages.h"
#include "AvetmissBrowse/AvetmissStudentPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using P = AvetmissPostal;

// Drives the postal detail pages and checks what they draw and how they answer filters, sorts and
// links. A test fills a collection through postal() and the base fixture's client(), opens a page
// with show(), then compares titles, labels, rows and drawn text with literal expectations. The
// helpers work filter row 0 through the edit's own handlers. Pages stack up, so a test leaves one
// with back() before it shows an unrelated one. Where changes are tested, both collections must be
// filled before AvetmissCompare runs, since the changed pages show its result.
class AvetmissPostalPagesTest : public BrowsePagesTest {
protected:
    AvetmissPostalPagesTest()
        : BrowsePagesTest({"AvetmissViewActivitiesPage.forStudent", "AvetmissViewQualificationsPage.forStudent"})
    {}

    // A null holder makes a detail that belongs to no client. Surname comes before given name
    // here, the reverse of the page's columns, so swapped arguments compile and show up as wrong
    // rows.
    static P* postal(AvetmissCollection* nat, S* holder, const char* surname, const char* given)
    {
        P* record = nat->addPostal();
        if (holder != nullptr)
            record->setStudent(holder);
        record->surname = com::String(surname);
        record->givenNames = com::String(given);
        return record;
    }
    // The text is set from code, so onChange and onReturn are called by hand in the order typing
    // causes them, and pump() lets the page catch up before rows are read. Because setString puts
    // in plain text, a client picked earlier is dropped.
    void enterStudent(AvetmissViewPostalsPage* list, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(0);
        edit->text().setString(com::String(typed));
        edit->onChange.call(edit);
        edit->onReturn.call(edit);
        pump();
    }
    // Calls neither onChange nor onReturn, so the listed rows stay as they were. The typed text
    // remains in the edit until the next enterStudent() overwrites it.
    std::vector<std::string> studentSuggestions(AvetmissViewPostalsPage* list, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(0);
        edit->text().setString(com::String(typed));
        qv::Edit::Suggestions found(edit);
        list->suggestFilter(edit, found);
        return suggestionTexts(found);
    }
};

TEST_F(AvetmissPostalPagesTest, TheAddressFieldsAreTheReleasesOnAllThreePages)
{
    const std::vector<std::string> early = {"Address 1", "Address 2"};
    const std::vector<std::string> later = {"Building", "Flat", "Street Number", "Street Name", "Delivery Box"};
    struct Case {
        int release;
        std::vector<std::string> address;
        bool alternative;
    };
    // Release 1 gives 4 + 2 + 7 = 13 fields, release 2 gives 4 + 5 + 7 = 16, and release 3 adds
    // the alternative email for 17. Release 2 has the later address without that last field.
    for (const Case& each : std::vector<Case>{{1, early, false}, {2, later, false}, {3, later, true}}) {
        SCOPED_TRACE(each.release);
        std::vector<std::string> fields = {"Student", "Title", "Given Name", "Surname"};
        fields.insert(fields.end(), each.address.begin(), each.address.end());
        for (const char* field : {"Suburb", "Postcode", "State", "Phone Home", "Phone Work", "Mobile", "Email"})
            fields.push_back(field);
        if (each.alternative)
            fields.push_back("Email Alternative");
        // The system does not count.
        com::Retained<AvetmissCollection> nat(collectionOf(each.release, 2));
        P* record = postal(nat, client(nat, "S1", "Ann Lee"), "Lee", "Ann");

        show(AvetmissViewPostalPage::create(record, 0));
        EXPECT_EQ("Client Postal Detail", title());
        EXPECT_EQ(fields, labels());
        back();

        std::vector<std::string> changedTicks;
        std::vector<std::string> listTicks;
        // Starting at 1 skips Student, which has no tick on either list. Given Name and Surname
        // are fixed columns of the plain list, so it offers no tick for them, while the changed
        // list does. For release 1 that makes 12 ticks on the changed list and 10 on the plain
        // one.
        for (size_t i = 1; i < fields.size(); ++i) {
            changedTicks.push_back(" Show " + fields[i]);
            if (fields[i] != "Given Name" && fields[i] != "Surname")
                listTicks.push_back(" Show " + fields[i]);
        }
        auto* list = AvetmissViewPostalsPage::create(nat, 0);
        show(list);
        EXPECT_EQ(listTicks, ticks(list));
        back();
        // No compare has run on this collection, so the ticks must follow from the release and not
        // from changes found. Field 3 is Surname, and it has a tick of its own too.
        auto* changed = AvetmissChangedPostalsPage::create(nat, 3);
        show(changed);
        EXPECT_EQ(changedTicks, ticks(changed));
        back();
    }
}

TEST_F(AvetmissPostalPagesTest, AListMadeForAClientKeepsToItThoughAnotherSharesItsName)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 1));
    S* first = client(nat, "S1", "Ann Lee");
    S* second = client(nat, "S2", "Ann Lee");
    postal(nat, first, "Lee", "Ann");
    P* theirs = postal(nat, second, "Lee", "Annie");
    theirs->title = com::String("Ms");
    // A filter on the text Ann Lee would list both details. The list is made with the client's
    // record instead, so the one of S2 remains, and the identifier in the filter's message tells
    // the two clients apart.
    auto* list = AvetmissViewPostalsPage::createForStudent(second, 0);
    show(list);
    EXPECT_EQ("Client Postal Details", title());
    EXPECT_EQ((std::vector<AvetmissRecord*>{theirs}), rowsOf(list));
    EXPECT_EQ("Ann Lee", std::string(list->filterText(0).text().cString()));
    EXPECT_EQ("S2", std::string(list->filterText(0).message().cString()));
    // No search row: the filter alone, and the grid has the focus.
    EXPECT_EQ(nullptr, list->searchEdit());
    EXPECT_TRUE(list->listGrid()->hasFocus());
    EXPECT_TRUE(has("Student|Given Name|Surname")) << all();
    tickAll(list, {"Title"});
    EXPECT_TRUE(has("S2|Ms|Annie|Lee")) << all();
}

TEST_F(AvetmissPostalPagesTest, TheStudentFilterMatchesTextUntilAClientIsPicked)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 1));
    S* ann = client(nat, "AB100", "Ann Lee");
    S* bob = client(nat, "XY200", "Bob Ray");
    P* hers = postal(nat, ann, "Lee", "Ann");
    P* his = postal(nat, bob, "Ray", "Bob");
    P* loose = postal(nat, nullptr, "Loose", "Lou");
    auto* list = AvetmissViewPostalsPage::create(nat, 0);
    show(list);
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers, loose, his}), rowsOf(list));
    // No client: no "Student" value in the cell.
    EXPECT_TRUE(holds("AB100|Ann|Lee|Lou|Loose\n")) << all();

    // One character: no suggestions, and Enter filters by name or identifier, keeping the focus.
    EXPECT_TRUE(studentSuggestions(list, "y").empty());
    enterStudent(list, "y");
    EXPECT_EQ((std::vector<AvetmissRecord*>{his}), rowsOf(list));
    EXPECT_TRUE(list->filterEditOf(0)->hasFocus());
    // The b is found in the identifier AB100 and in the name Bob Ray, so both are searched and
    // letter case does not count.
    enterStudent(list, "b");
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers, his}), rowsOf(list));

    // In the expected text t marks a hit in the name and d one in the identifier, followed by
    // offset and length: LE begins at offset 4 of Ann Lee and runs for 2, xy begins at offset 0 of
    // XY200.
    EXPECT_EQ((std::vector<std::string>{"Ann Lee/AB100 t4+2"}), studentSuggestions(list, "LE"));
    EXPECT_EQ((std::vector<std::string>{"Bob Ray/XY200 d0+2"}), studentSuggestions(list, "xy"));
    // A pick filters by the record; one more character falls back to the text match.
    qv::Edit* edit = list->filterEditOf(0);
    edit->text().setChosenText(ann->name(), 0, ann);
    edit->onReturn.call(edit);
    pump();
    EXPECT_EQ(ann, list->picked(0));
    EXPECT_EQ("AB100", std::string(list->filterText(0).message().cString()));
    EXPECT_EQ((std::vector<AvetmissRecord*>{hers}), rowsOf(list));
    // Had the pick been kept, the row of Ann Lee would still be listed. As plain text, Ann Leex
    // matches no client.
    enterStudent(list, "Ann Leex");
    EXPECT_EQ(nullptr, list->picked(0));
    EXPECT_TRUE(rowsOf(list).empty());

    // Coming back from a record page: the grid has the focus, with the row selected.
    enterStudent(list, "");
    select(list, his);
    // Typing leaves the focus in the filter edit. It has to be on the grid before the record page
    // opens, or the focus check after back() would say nothing about its return.
    ASSERT_TRUE(list->listGrid()->setFocus() || list->listGrid()->hasFocus());
    list->viewSelected();
    pump();
    auto* record = dynamic_cast<AvetmissViewPostalPage*>(fore());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ("Bob Ray", detail());
    back();
    com::Object* selected = nullptr;
    ASSERT_TRUE(list->listGrid()->findSelectedParameterObject(selected));
    EXPECT_EQ(his, selected);
    EXPECT_TRUE(list->listGrid()->hasFocus());
}

TEST_F(AvetmissPostalPagesTest, TheSortsAreTheDetailsOwnNameAndTheClientsIdentifierWithoutClientFirst)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 1));
    S* zed = client(nat, "A1", "Zed Zee");
    S* amy = client(nat, "B2", "Amy Ash");
    P* second = postal(nat, zed, "Ash", "Bea");
    P* first = postal(nat, amy, "Ash", "Ann");
    P* again = postal(nat, zed, "Ash", "Ann");
    P* loose = postal(nat, nullptr, "Moss", "Max");
    auto* list = AvetmissViewPostalsPage::create(nat, 0);
    show(list);
    // Ash, Ann comes twice: first belongs to B2 and again to A1, yet first leads, so the client's
    // identifier does not break the tie.
    EXPECT_EQ((std::vector<AvetmissRecord*>{first, again, second, loose}), rowsOf(list));
    struct Case {
        int sort;
        std::vector<AvetmissRecord*> rows;
    };
    // Sort 0 gives the order of adding. Sort 1 goes by the client's identifier: none, A1, B2.
    // Within A1, second stays before again although Bea follows Ann, so the detail's own name does
    // not break ties there.
    for (const Case& each : std::vector<Case>{{0, {second, first, again, loose}}, {1, {loose, second, again, first}}}) {
        list->sort().selectByValue(each.sort);
        list->sortChanged(nullptr);
        pump();
        EXPECT_EQ(each.rows, rowsOf(list)) << each.sort;
    }
    // Without a client: dropped by a student text, no "Student" value and no detail line.
    enterStudent(list, "a");
    EXPECT_EQ((std::vector<AvetmissRecord*>{second, again, first}), rowsOf(list));
    back();
    show(AvetmissViewPostalPage::create(loose, 0));
    EXPECT_TRUE(row("Student:||Title:|")) << all();
    EXPECT_EQ("", detail());
}

TEST_F(AvetmissPostalPagesTest, TheChangedListsLeaveOutLetterCaseAndShowBothStates)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    P* moved = postal(base, client(base, "S1", "Ann Lee"), "lee", "Ann");
    moved->state = com::State(1);
    S* ann = client(with, "S1", "Ann Lee");
    P* now = postal(with, ann, "LEE", "Ann");
    now->state = com::State(2);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    auto* surnames = AvetmissChangedPostalsPage::create(with, 3);
    show(surnames);
    EXPECT_EQ("Changed Surname", title());
    EXPECT_TRUE(rowsOf(surnames).empty());
    back();
    // State is field 13 although it is the twelfth label on a release 3 page, so field numbers are
    // not positions on the page.
    auto* states = AvetmissChangedPostalsPage::create(with, 13);
    show(states);
    EXPECT_EQ("Changed State", title());
    EXPECT_EQ((std::vector<AvetmissRecord*>{now}), rowsOf(states));
    EXPECT_TRUE(has("Student|OLD|NEW")) << all();
    EXPECT_TRUE(has("S1|~*01* NSW|*02* VIC", true)) << all(true);
    back();

    show(AvetmissViewPostalPage::create(now, 2));
    EXPECT_EQ("Changed Client Postal Detail", title());
    // In mark 2 an old and a new cell follow the label. For lee against LEE the old one is empty,
    // as if unchanged, while the state fills both: 01 NSW and 02 VIC.
    EXPECT_TRUE(row("Surname:||LEE")) << all();
    EXPECT_TRUE(row("*State:*|~*01* NSW|*02* VIC", true)) << all(true);
    EXPECT_TRUE(row("Student:||S1 [Ann Lee]")) << all();
    // The client's link opens its record page in mark 0.
    shelltest::findLink(window()->document(), "Ann Lee")->click();
    pump();
    auto* page = dynamic_cast<AvetmissViewStudentPage*>(fore());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(ann, page->shown());
    EXPECT_EQ(0, page->mark());
    back();
    back();
    show(AvetmissViewPostalPage::create(now, 0));
    EXPECT_TRUE(row("*State:*|02", true)) << all(true);
    EXPECT_EQ(nullptr, com::Retained<qv::Menu>(fore()->makeActionMenu()).get());
}

TEST_F(AvetmissPostalPagesTest, TheFileAndCompareTablesOpenThePostalDetailPages)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 1));
    com::Retained<AvetmissCollection> with(collectionOf(3, 1));
    // The same clients on both sides, so that only the postal details' counts are links.
    for (AvetmissCollection* nat : {base.get(), with.get()})
        for (const char* key : {"A", "B", "C", "D"})
            client(nat, key, key);
    S* a = nullptr;
    S* b = nullptr;
    S* c = nullptr;
    S* d = nullptr;
    // The pointer a is looked up twice, here in base and below in with. A client belongs to one
    // collection, so a detail added to with needs the client found there.
    ASSERT_TRUE(base->findStudent(com::String("A"), a) && base->findStudent(com::String("B"), b));
    postal(base, a, "Old", "X");
    postal(base, b, "Gone", "X");
    ASSERT_TRUE(with->findStudent(com::String("A"), a) && with->findStudent(com::String("C"), c) &&
                with->findStudent(com::String("D"), d));
    postal(with, a, "Old", "Y");
    postal(with, c, "Added", "X");
    postal(with, d, "Added", "Z");
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    // A goes from given name X to Y, B has a detail in base alone, C and D in with alone: 1
    // changed, 1 deleted, 2 added. Each pair holds a table's text and the title of the page it
    // opens, singular where the count is 1.
    expectTablesOpen(base, with,
                     {{"Client Postal Details", "Client Postal Details"},
                      {"2 added", "Added Client Postal Details"},
                      {"1 changed", "Changed Client Postal Detail"},
                      {"1 deleted", "Deleted Client Postal Detail"}},
                     "Changed Given Name");
}

}  // namespace
