// The program completed pages over collections made in memory and compared by AvetmissCompare:
// the rows, columns and ticks by release and system, the three filters, the orders, the changed
// fields and the training activities each opens.
#include "AvetmissBrowse/AvetmissQualificationPages.h"
#include "AvetmissBrowse/AvetmissActivityPages.h"
#include "AvetmissBrowse/AvetmissStudentPages.h"
#include "AvetmissBrowseTestSupport.h"

namespace {

using namespace avetmissbrowsetest;
using Q = AvetmissQualification;

// Checks the program completed pages, from the fields a release and system give them to the pages
// their links and menus open. program() and completed() fill a collection, show() opens a page on
// it, and enter() types into one of the list's three filter rows. Picks and sorts are made on the
// controls directly, followed by a call of their handler and pump(), because the rows are read
// straight afterwards. Tests of changes fill both collections first, then run AvetmissCompare, and
// open the changed pages on the newer one.
class AvetmissQualificationPagesTest : public BrowsePagesTest {
protected:
    AvetmissQualificationPagesTest() : BrowsePagesTest({}) {}

    static AvetmissCourse* program(AvetmissCollection* nat, const char* code, const char* name)
    {
        AvetmissCourse* record = nat->addCourse();
        record->setIdentifier(com::String(code));
        record->nameText = com::String(name);
        return record;
    }
    // A null organisation, program or client leaves that link unset, and its cell on the list is
    // then empty. The parameters follow the column order RTO #, Course, Student.
    static Q* completed(AvetmissCollection* nat, O* by, AvetmissCourse* of, S* holder)
    {
        Q* record = nat->addQualification();
        if (by != nullptr)
            record->setOrganisation(by);
        if (of != nullptr)
            record->setCourse(of);
        if (holder != nullptr)
            record->setStudent(holder);
        return record;
    }
    // Row 0 filters by organisation, 1 by program and 2 by client. Text entered here takes the
    // place of a record picked in that row.
    void enter(AvetmissViewQualificationsPage* list, int row, const char* typed)
    {
        qv::Edit* edit = list->filterEditOf(row);
        edit->text().setString(com::String(typed));
        edit->onChange.call(edit);
        edit->onReturn.call(edit);
        pump();
    }
};

TEST_F(AvetmissQualificationPagesTest, TheRowsColumnsAndTicksAreTheReleasesAndSystems)
{
    struct Case {
        int release;
        int system;
        std::vector<std::string> rows;  // after the three links
        std::string heading;
        std::vector<std::string> ticks;
    };
    // The heading's columns after the three links plus the ticks add up to the further rows of the
    // record page: for 3/2, 4 + 5 = 9. Release 1 has Parchment Number before Parchment Issued and
    // release 3 the other way round, so the order matters too.
    const std::vector<Case> cases = {
        {1,
         4,
         {"Year", "Is Issued", "Parchment Number", "Parchment Issued"},
         "RTO #|Course|Student|Year|Is Issued",
         {" Show Parchment Number", " Show Parchment Issued"}},
        {3,
         2,
         {"Completion Date", "Is Issued", "Parchment Issued", "Parchment Number", "Commencement Date",
          "Proposed Completion Date", "Unique Supervised Hours", "Enrolment Status", "Identifier"},
         "RTO #|Course|Student|Completion Date|Is Issued|Commencement Date|Identifier",
         {" Show Parchment Issued", " Show Parchment Number", " Show Proposed Completion Date",
          " Show Unique Supervised Hours", " Show Enrolment Status"}},
        {2,
         2,
         {"Year", "Is Issued", "Commencement Date", "Proposed Completion Date", "Unique Supervised Hours"},
         "RTO #|Course|Student|Year|Is Issued|Commencement Date",
         {" Show Proposed Completion Date", " Show Unique Supervised Hours"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.release) + "/" + std::to_string(each.system));
        com::Retained<AvetmissCollection> nat(collectionOf(each.release, each.system));
        Q* record = completed(nat, organisation(nat, "90001", "College"), program(nat, "BSB", "Business"),
                              client(nat, "S1", "Ann Lee"));
        // Set in all three cases although Identifier is a row in 3/2 alone: a value in the record
        // must not bring a row onto the page that its release does not have.
        record->setIdentifier(com::String("E1"));
        show(AvetmissViewQualificationPage::create(record, 0));
        EXPECT_EQ("Program Completed", title());
        EXPECT_EQ("Ann Lee", detail());
        std::vector<std::string> rows = {"RTO #", "Course", "Student"};
        rows.insert(rows.end(), each.rows.begin(), each.rows.end());
        EXPECT_EQ(rows, labels());
        back();
        auto* list = AvetmissViewQualificationsPage::create(nat, 0);
        show(list);
        EXPECT_TRUE(has(each.heading)) << all();
        EXPECT_EQ(each.ticks, ticks(list));
        back();
    }
}

TEST_F(AvetmissQualificationPagesTest, TheOrdersAndTheFilters)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 2));
    O* college = organisation(nat, "90001", "Harbour College");
    AvetmissCourse* zoo = program(nat, "ZOO", "Zoology");
    AvetmissCourse* art = program(nat, "ART", "Art");
    S* bob = client(nat, "S2", "Bob Ray");
    S* ann = client(nat, "S1", "Ann Lee");
    Q* first = completed(nat, college, zoo, ann);
    Q* second = completed(nat, nullptr, art, bob);
    Q* third = completed(nat, college, art, ann);
    auto* list = AvetmissViewQualificationsPage::create(nat, 0);
    show(list);
    EXPECT_TRUE(list->listGrid()->hasFocus());
    EXPECT_EQ((std::vector<AvetmissRecord*>{first, second, third}), rowsOf(list));
    // Until a sort is chosen the rows stand in the order of adding. Sort 2 goes by program, ART
    // before ZOO, and within ART Ann Lee's row comes before Bob Ray's.
    list->sort().selectByValue(2);
    list->sortChanged(nullptr);
    pump();
    EXPECT_EQ((std::vector<AvetmissRecord*>{third, second, first}), rowsOf(list));
    // Sort 1 puts Ann Lee's two rows before Bob Ray's. The ZOO row stays ahead of the ART row, so
    // the program does not break the tie.
    list->sort().selectByValue(1);
    list->sortChanged(nullptr);
    pump();
    EXPECT_EQ((std::vector<AvetmissRecord*>{first, third, second}), rowsOf(list));

    // The filters narrow the list together: art leaves second and third, ann leaves first and
    // third, and third is the one in both.
    enter(list, 1, "art");
    enter(list, 2, "ann");
    EXPECT_EQ((std::vector<AvetmissRecord*>{third}), rowsOf(list));
    EXPECT_TRUE(list->filterEditOf(2)->hasFocus());
    // Both texts must go before the organisation is picked, or they would still hold the list down
    // to third.
    enter(list, 1, "");
    enter(list, 2, "");
    qv::Edit* edit = list->filterEditOf(0);
    edit->text().setChosenText(college->name(), 0, college);
    edit->onReturn.call(edit);
    pump();
    EXPECT_EQ(college, list->picked(0));
    EXPECT_EQ((std::vector<AvetmissRecord*>{first, third}), rowsOf(list));
    enter(list, 0, "Harbour Collegex");
    EXPECT_TRUE(rowsOf(list).empty());

    // The training activities of the selected row only: none without a row.
    com::Retained<qv::Menu> none(list->makeGridMenu(list->listGrid(), true));
    shelltest::findLink(none, "View Training Activities")->click();
    pump();
    EXPECT_EQ(list, fore());
    // Emptying the filter brings the rows back so that third can be selected. The menu is then
    // made anew, as the first one was made with no row selected.
    enter(list, 0, "");
    select(list, third);
    com::Retained<qv::Menu> grid(list->makeGridMenu(list->listGrid(), true));
    shelltest::findLink(grid, "View Training Activities")->click();
    pump();
    auto* activities = dynamic_cast<AvetmissViewActivitiesPage*>(fore());
    ASSERT_NE(nullptr, activities);
    // Filter row 5 of the activities list holds the program completed it was opened for.
    EXPECT_EQ(third, activities->picked(5));
}

TEST_F(AvetmissQualificationPagesTest, TheChangedFieldsAndTheirLetterCase)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 2));
    com::Retained<AvetmissCollection> with(collectionOf(3, 2));
    Q* was = completed(base, nullptr, nullptr, client(base, "S1", "Ann"));
    was->enrolmentStatus = com::String("ab");
    Q* now = completed(with, nullptr, nullptr, client(with, "S1", "Ann"));
    now->enrolmentStatus = com::String("AB");
    // Hours of 0 against hours left unset count as a change, so zero must not be treated as empty.
    now->setUniqueSupervisedHours(0);
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    ASSERT_EQ(was, now->base());
    struct Case {
        int field;
        const char* title;
        std::string cells;
    };
    // An empty cell leaves just its bar, even at the start of a row. So ||S1|||~ab|AB reads: no
    // RTO, no course, S1, no commencement date, no identifier, then old and new. Letter case
    // counts for the enrolment status, while fields 10 and 14 are equal on both sides and list
    // nothing.
    for (const Case& each : std::vector<Case>{{12, "Changed Unique Supervised Hours", "||S1|||~|0"},
                                              {13, "Changed Enrolment Status", "||S1|||~ab|AB"},
                                              {10, "Changed Commencement Date", ""},
                                              {14, "Changed Identifier", ""}}) {
        SCOPED_TRACE(each.field);
        auto* changed = AvetmissChangedQualificationsPage::create(with, each.field);
        show(changed);
        EXPECT_EQ(each.title, title());
        // The listed rows are held against the compare's own count for the field, where 9 is the
        // kind number of programs completed.
        EXPECT_EQ(with->counts(9).fieldChanges[size_t(each.field)], int(rowsOf(changed).size()));
        if (each.cells.empty())
            EXPECT_TRUE(rowsOf(changed).empty());
        else
            EXPECT_TRUE(holds("RTO #|Course|Student|Commencement Date|Identifier|OLD|NEW" + each.cells)) << all();
        back();
    }
    show(AvetmissViewQualificationPage::create(now, 2));
    EXPECT_EQ("Changed Program Completed", title());
    // For ab against AB the record page leaves the old cell empty, although the list of field 13
    // has that row. For the hours the old cell carries the mark of a change but no value.
    EXPECT_TRUE(row("Enrolment Status:||AB ")) << all();
    EXPECT_TRUE(row("Unique Supervised Hours:|~|0")) << all();
}

TEST_F(AvetmissQualificationPagesTest, TheRecordsOfOtherKindsOpenTheRealPages)
{
    com::Retained<AvetmissCollection> nat(collectionOf(3, 2));
    S* ann = client(nat, "S1", "Ann Lee");
    Q* record = completed(nat, nullptr, nullptr, ann);
    record->setIdentifier(com::String("E1"));
    AvetmissActivity* activity = nat->addActivity();
    activity->setStudent(ann);
    activity->setQualification(record);
    show(AvetmissViewActivityPage::create(activity, 0));
    shelltest::findLink(window()->document(), "E1")->click();
    pump();
    auto* page = dynamic_cast<AvetmissViewQualificationPage*>(fore());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(record, page->shown());
    // The temporary Retained lasts to the end of the whole statement, so the menu is still there
    // when its link is clicked.
    shelltest::findLink(com::Retained<qv::Menu>(fore()->makeActionMenu()), "View Training Activities")->click();
    pump();
    auto* activities = dynamic_cast<AvetmissViewActivitiesPage*>(fore());
    ASSERT_NE(nullptr, activities);
    EXPECT_EQ((std::vector<AvetmissRecord*>{activity}), rowsOf(activities));
    // Three pages are open, the activities list over the program completed over the activity, so
    // it takes three steps back.
    back();
    back();
    back();
    show(AvetmissViewStudentPage::create(ann, 0));
    shelltest::findLink(com::Retained<qv::Menu>(fore()->makeActionMenu()), "View Programs Completed")->click();
    pump();
    auto* list = dynamic_cast<AvetmissViewQualificationsPage*>(fore());
    ASSERT_NE(nullptr, list);
    // Coming from the client's menu, the list has that client picked as a record in filter row 2,
    // not typed as text.
    EXPECT_EQ(ann, list->picked(2));
    EXPECT_EQ((std::vector<AvetmissRecord*>{record}), rowsOf(list));
}

TEST_F(AvetmissQualificationPagesTest, TheFileAndCompareTablesOpenTheProgramCompletedPages)
{
    com::Retained<AvetmissCollection> base(collectionOf(3, 2));
    com::Retained<AvetmissCollection> with(collectionOf(3, 2));
    for (AvetmissCollection* nat : {base.get(), with.get()})
        client(nat, "A", "A");
    S* inBase = nullptr;
    S* inWith = nullptr;
    ASSERT_TRUE(base->findStudent(com::String("A"), inBase) && with->findStudent(com::String("A"), inWith));
    // One client holds these records, so the identifier decides the pairs: E1 is on both sides and
    // gains an issued value, E2 is gone, E3 and E4 are new. That gives 1 changed, 1 deleted and 2
    // added.
    completed(base, nullptr, nullptr, inBase)->setIdentifier(com::String("E1"));
    completed(base, nullptr, nullptr, inBase)->setIdentifier(com::String("E2"));
    Q* changed = completed(with, nullptr, nullptr, inWith);
    changed->setIdentifier(com::String("E1"));
    changed->issued = com::String("Y");
    completed(with, nullptr, nullptr, inWith)->setIdentifier(com::String("E3"));
    completed(with, nullptr, nullptr, inWith)->setIdentifier(com::String("E4"));
    ASSERT_TRUE(AvetmissCompare(base, with).compare());
    expectTablesOpen(base, with,
                     {{"Programs Completed", "Programs Completed"},
                      {"2 added", "Added Programs Completed"},
                      {"1 changed", "Changed Program Completed"},
                      {"1 deleted", "Deleted Program Completed"}},
                     "Changed Is Issued");
}

}  // namespace
