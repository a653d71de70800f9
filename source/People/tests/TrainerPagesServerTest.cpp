// The trainer pages headless over MariaDB and PostgreSQL, read back with SQL of the test's own:
// adding a trainer for a person found by the existing-person check (a student's person, a person
// who is a trainer already), the delete that takes the person along only when nothing else refers
// to it and is refused while an enrolment names the trainer, the list and the picker with their
// search entry and the trainer added from the picker, the view's rows and links, the names the
// program opens them by, and the list's select as SQL Server and Firebird would get it. The view
// is held against its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew, to be looked at).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "People/PeoplePages.h"
#include "People/SubcontractorPages.h"
#include "People/TrainerPages.h"
#include "RowPagesTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/EntryPage.h"
#include "toolkit/qvLink.h"

using namespace peopletest;

namespace trainerpagestest {

// Adds the walk that tests share when they add a trainer: the editor first looks for an existing
// person and only afterwards takes the trainer's own details. Persons, trainers, students and the
// other roles come from helpers outside this class and are written before the pages open.
class TrainerPagesServer : public RowPagesServer {
protected:
    // The editor the grid's add link started, its check answered with the person given (0: none
    // chosen, a new person), back on the editor.
    EditTrainerPage* addThroughCheck(fabrication::SimpleGridEntry& grid, const char* surname, const char* given,
                                     int chosen)
    {
        grid.add();
        pump();
        auto* editor = dynamic_cast<EditTrainerPage*>(fore());
        // A fatal ASSERT needs a function returning void, so the helper records the failure and
        // returns null. Callers therefore assert on the result before they use it.
        EXPECT_NE(nullptr, editor);
        if (editor == nullptr)
            return nullptr;
        // A new editor opens in search mode. The first Ctrl+S there runs the search for an
        // existing person; a second one, after the answer, saves the trainer.
        EXPECT_TRUE(editor->searchMode());
        type(editor->persons.surname, surname);
        type(editor->persons.givenName, given);
        editor->persons.gender.options().selectByValue(schema::item::Gender_male->identity());
        control('S');
        // Without a check page there is no question to answer, and the helper goes straight on to
        // expect the editor.
        if (ExistingPersonPage* asked = check()) {
            if (chosen != 0) {
                // The person has to be selected and the selection applied before the button is
                // clicked, because the button itself doesn't say which person is meant.
                asked->grid().select(chosen, 0);
                asked->grid().applySelection();
                click("Yes, Use Existing Person");
            } else {
                click("No, Add New Person");
            }
        }
        // Whichever answer was given, the same editor object must be in front again, so the
        // pointer taken at the start is still the one to return.
        EXPECT_EQ(editor, fore()) << ::testing::PrintToString(document());
        return editor;
    }
};

TEST_P(TrainerPagesServer, AStudentsPersonFoundByTheCheckGetsOnlyATrainerRow)
{
    const int john = person("Smith", "John");
    const int studentRow = student(john, "S1");
    // The number of name rows before the trainer is added. If the person were stored a second
    // time, or its names written again, the count at the end would differ.
    const std::string words = count("PersonNames");
    ManageTrainersPage& list = showPage(ManageTrainersPage::create(com::String()));
    // The steps are taken one at a time here, since the list of candidates has to be read while
    // the check is still open.
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditTrainerPage*>(fore());
    ASSERT_NE(nullptr, editor);
    type(editor->persons.surname, "Smith");
    type(editor->persons.givenName, "John");
    // Persons made by the person() helper show as Female in the view test below, yet this one is
    // still offered when Male is picked: a different gender doesn't keep a person out of the
    // candidates.
    editor->persons.gender.options().selectByValue(schema::item::Gender_male->identity());
    control('S');
    ExistingPersonPage* asked = check();
    ASSERT_NE(nullptr, asked) << ::testing::PrintToString(document());
    // The check lists the person with its student role.
    ASSERT_NE(nullptr, asked->grid().list());
    // Each candidate is kept as a pair of the person's identity and its student row, so the
    // comparison below proves both who was found and which role came with it.
    std::vector<std::pair<int, int>> candidates;
    ExistingPersonList::List::Iterate walk(&asked->grid().list()->list());
    ExistingPerson* each = nullptr;
    while (walk.next(each))
        candidates.emplace_back(each->identity, each->student);
    // Exactly one pair is allowed, so a person listed twice would fail here as well.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{john, studentRow}}), candidates);
    asked->grid().select(john, 0);
    asked->grid().applySelection();
    click("Yes, Use Existing Person");
    ASSERT_EQ(editor, fore());
    // The search is over but the editor is still adding: the person is known now, while the
    // trainer row doesn't exist until the next save.
    EXPECT_FALSE(editor->searchMode());
    EXPECT_TRUE(editor->isAdding());
    EXPECT_EQ("Smith", std::string(editor->persons.surname.text().cString()));
    EXPECT_TRUE(mentions(document(), "Trainer Details|Phone:||Mobile:||Email:|"))
        << ::testing::PrintToString(document());
    // The phone number is regrouped on saving, so 03 9555 1234 is read back as (03) 9555 1234. The
    // mobile number and the address are stored as typed.
    type(editor->phoneEntry, "03 9555 1234");
    type(editor->mobileEntry, "0400 111 222");
    type(editor->emailEntry, "john@example.com");
    control('S');
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());

    // Only the trainer table may have grown. There is still one person, its name rows are as many
    // as before, and the new row points to that person.
    EXPECT_EQ("1", count("Person"));
    EXPECT_EQ(words, count("PersonNames"));
    EXPECT_EQ("1", count("Trainer"));
    EXPECT_EQ(std::to_string(john), single("select [person] from [Trainer]"));
    EXPECT_EQ("(03) 9555 1234|0400 111 222|john@example.com",
              single("select [phone] from [Trainer]") + "|" + single("select [mobile] from [Trainer]") + "|" +
                  single("select [email] from [Trainer]"));
}

TEST_P(TrainerPagesServer, APersonWhoIsATrainerAlreadySwitchesTheEditorToThatTrainer)
{
    const int john = person("Smith", "John");
    const int trainerRow = trainer(john);
    // The phone 111 marks the existing row. Finding it in the editor later proves that the stored
    // trainer was loaded, not just its person.
    other("update [Trainer] set [phone] = '111' where [_identity] = " + std::to_string(trainerRow));
    ManageTrainersPage& list = showPage(ManageTrainersPage::create(com::String()));
    EditTrainerPage* editor = addThroughCheck(list.grid(), "Smith", "John", john);
    ASSERT_NE(nullptr, editor);
    // Choosing this person turns the adding editor into one that edits: it stops adding and takes
    // over the identity of the existing trainer row.
    EXPECT_FALSE(editor->isAdding());
    EXPECT_EQ(trainerRow, editor->row.identity());
    EXPECT_EQ("111", std::string(editor->phoneEntry.text().cString()));
    type(editor->phoneEntry, "222");
    control('S');
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
    // Still one trainer, now with phone 222: the save updated the row and didn't insert a second
    // one for the same person.
    EXPECT_EQ("1", count("Trainer"));
    EXPECT_EQ("222", single("select [phone] from [Trainer]"));
    EXPECT_EQ("1", count("Person"));
}

// The trainer goes; its person only when no other row refers to it; an enrolment keeps both.
TEST_P(TrainerPagesServer, ADeleteTakesThePersonAlongOnlyWhenNothingElseRefersToIt)
{
    // What is set up is given by isStudent and enrolled, what must be gone afterwards by the last
    // two fields. The name serves both as the trace and as the person's given name, which tells
    // the persons apart although they share a surname.
    struct Case {
        const char* name;
        bool isStudent;
        bool enrolled;
        bool trainerGone;
        bool personGone;
    };
    // In the student case the trainer goes and the person stays. In the enrolment case the whole
    // delete is refused, so the person stays too, although it has no other role.
    for (const Case& each :
         {Case{"no other role", false, false, true, true}, Case{"also a student", true, false, true, false},
          Case{"named by an enrolment", false, true, false, false}}) {
        SCOPED_TRACE(each.name);
        const int someone = person("Brown", each.name);
        const int row = trainer(someone);
        if (each.isStudent)
            student(someone, "S1");
        if (each.enrolled)
            insert(schema::table::Enrolment, {{"trainer", std::to_string(row)}});
        // Counted for this person alone, because the student case leaves its person and names
        // behind for the case after it.
        const std::string words = count("PersonNames", "[person] = " + std::to_string(someone));
        ViewTrainerPage& view = showPage(ViewTrainerPage::create(var::Identity::create(row), nullptr));
        click("Delete Trainer");
        ASSERT_NE(nullptr, dynamic_cast<DeleteTrainerPage*>(fore()));
        EXPECT_TRUE(has(document(), "Delete Trainer?")) << ::testing::PrintToString(document());
        EXPECT_TRUE(mentions(document(), "Brown, " + std::string(each.name)));
        click("Confirm Delete");
        // A trainer that is to be gone also means an accepted delete, so this flag decides which
        // page to expect in front.
        if (each.trainerGone) {
            EXPECT_NE(&view, fore());
            EXPECT_EQ(nullptr, dynamic_cast<DeleteTrainerPage*>(fore()));
        } else {
            EXPECT_TRUE(mentions(document(), "Record in use by ")) << ::testing::PrintToString(document());
            // A refused delete leaves its page open, so the test steps back from it before reading
            // the tables.
            fore()->previousStep();
            pump();
        }
        const std::string person = std::to_string(someone);
        EXPECT_EQ(each.trainerGone ? "0" : "1", count("Trainer", "[_identity] = " + std::to_string(row)));
        EXPECT_EQ(each.personGone ? "0" : "1", count("Person", "[_identity] = " + person));
        // The name rows share the person's fate: none are left when it goes, and just as many as
        // before when it stays.
        EXPECT_EQ(each.personGone ? "0" : words, count("PersonNames", "[person] = " + person));
        // Taking the trainer away must not touch the student row that keeps the person.
        EXPECT_EQ(each.isStudent ? "1" : "0", count("Student", "[person] = " + person));
    }
}

TEST_P(TrainerPagesServer, TheListsPickerFiltersByTypedWordsAndOpensTheChosenTrainer)
{
    const int smith = trainer(person("Smith", "John"));
    const int smithson = trainer(person("Smithson", "Mary"));
    trainer(person("Jones", "Ann"));
    // Paul Smith is a person but no trainer. He must not be counted among the three rows, nor turn
    // up when the list is filtered by "smi".
    person("Smith", "Paul");
    ManageTrainersPage& list = showPage(ManageTrainersPage::create(com::String()));
    EXPECT_EQ(3u, listed(list.grid().query).size());
    EXPECT_TRUE(mentions(document(), "Jones, Ann")) << ::testing::PrintToString(document());
    // Text naming no single trainer refreshes the list filtered by its words.
    list.picker().editText().setString(com::String("smi"));
    list.picker().textChanged();
    list.advanceFrom(&list.picker());
    pump();
    ASSERT_EQ(&list, fore());
    // Both Smith and Smithson contain the typed letters, and they come in the list's order by
    // surname.
    EXPECT_EQ((std::vector<int>{smith, smithson}), listed(list.grid().query));
    EXPECT_FALSE(mentions(document(), "Jones")) << ::testing::PrintToString(document());
    // A chosen trainer opens its view.
    list.picker().suggestionChosen(smithson);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewTrainerPage*>(fore());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(smithson, view->shownIdentity());
    // A view opened from the list has no page context. One that has a context leaves out the edit
    // and delete links, as the view test shows.
    EXPECT_EQ(nullptr, view->pageContext());

    // A text given to the page filters its first showing.
    ManageTrainersPage& given = showPage(ManageTrainersPage::create(com::String("jon")));
    EXPECT_EQ(1u, listed(given.grid().query).size());

    // The grid follows the trainer rights.
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {schema::item::Entry_trainer, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Deny});
    // The page was opened before this change, so its grid has to look at the rights when it is
    // asked, not keep those it found on opening.
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    EXPECT_EQ(1, given.grid().linkRights().add);
    EXPECT_EQ(0, given.grid().linkRights().edit);
    // Opening a record is checked when it is done, so a call that bypasses the links is refused
    // too.
    EXPECT_THROW(given.grid().openRecord(var::Identity::create(smith)), e::AccessDenied);
}

TEST_P(TrainerPagesServer, ThePickerCompletesWithTheChosenOrTheAddedTrainerAndCancelLeavesTheHolder)
{
    const int smith = trainer(person("Smith", "John"));
    trainer(person("Jones", "Ann"));
    struct Case {
        const char* name;
        int way;
    };
    // Apart from Typed and Cancelled, each way ends with an identity in the holder. Typed only
    // filters, and Cancelled closes the picker with the holder still at 0.
    enum { Typed, Chosen, Selected, Added, Cancelled };
    for (const Case& each : {Case{"typed", Typed}, Case{"chosen", Chosen}, Case{"selected", Selected},
                             Case{"added", Added}, Case{"cancelled", Cancelled}}) {
        SCOPED_TRACE(each.name);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        // Completions add up over the whole loop, so only the difference made by this case counts.
        const int before = completed();
        SelectTrainerPage& picker = showPage(SelectTrainerPage::create(holder, com::String()));
        // The picker works on the caller's own object, not on a copy; that is how the caller gets
        // to see the result.
        EXPECT_EQ(holder.get(), picker.pageIdentity());
        int expected = 0;
        switch (each.way) {
        case Typed:
            // "jon" matches Jones alone of the two trainers, and even a single match isn't taken
            // as a choice.
            picker.picker().editText().setString(com::String("jon"));
            picker.picker().textChanged();
            picker.advanceFrom(&picker.picker());
            pump();
            EXPECT_EQ(&picker, fore());
            EXPECT_EQ(1u, listed(picker.grid().query).size());
            break;
        case Chosen:
            picker.picker().suggestionChosen(smith);
            picker.advanceFrom(&picker.picker());
            pump();
            expected = smith;
            break;
        case Selected:
            picker.grid().openRecord(var::Identity::create(smith));
            pump();
            expected = smith;
            break;
        case Added: {
            // The 0 asks for a new person. The helper stops at the editor with the search done, so
            // the Ctrl+S below is the one that stores the person and the trainer and completes the
            // picker.
            EditTrainerPage* editor = addThroughCheck(picker.grid(), "Nguyen", "Lan", 0);
            ASSERT_NE(nullptr, editor);
            EXPECT_FALSE(editor->searchMode());
            control('S');
            // The new trainer is the last one inserted in this case, so the highest identity is
            // taken as its own.
            expected = std::stoi(single("select max([_identity]) from [Trainer]"));
            EXPECT_EQ("1", count("Person", "[surname] = 'Nguyen'"));
            break;
        }
        case Cancelled: click("Cancel"); break;
        }
        EXPECT_EQ(expected, holder->identity());
        // One completion for a result and none without: a picker that reported twice would fail
        // here even with the right identity in the holder.
        EXPECT_EQ(before + (expected != 0 ? 1 : 0), completed()) << ::testing::PrintToString(document());
    }
    // Without a holder the picker would have nowhere to put its result, so creating one with null
    // is refused at once, before any page is shown.
    EXPECT_THROW(SelectTrainerPage::create(nullptr, com::String()), e::Assertion);
}

TEST_P(TrainerPagesServer, TheViewShowsTheTrainersRowsBetweenThePersonAndItsOtherRoles)
{
    const int john = person("Smith", "John");
    const int row = trainer(john);
    // The stamps are set to fixed times, as ones taken from the clock would differ with each run,
    // and this view is compared with a stored image.
    other("update [Trainer] set [phone] = '03 9555 1234', [mobile] = '0400 111 222', [email] = 'js@example.com', "
          "[_created] = '2021-03-01 09:30:00', [_modified] = '2021-03-02 10:45:00' where [_identity] = " +
          std::to_string(row));
    student(john, "S1");
    user(john, "jsmith");
    contact(john, employer("Acme"));
    ViewTrainerPage& view = showPage(ViewTrainerPage::create(var::Identity::create(row), nullptr));
    // Labels and values alternate, and an empty value shows as two bars with nothing between them.
    // The trainer's own rows come after the person's details; Other Roles then names the contact,
    // the student and the user, but not the trainer being viewed.
    EXPECT_EQ((std::vector<std::string>{
                  "Trainer",
                  "Name:|Smith, John|Gender:|Female|D.O.B.:||Personal Details|Residential Address:|No "
                  "Address|Postal Address:|No Address|Home Phone:||Work Phone:||Mobile:||Email:||Email "
                  "Alternative:||Trainer Details|Phone:|03 9555 1234|Mobile:|0400 111 222|Email:|js@example.com|Other "
                  "Roles|Contact:|[Smith, John] @ Acme|Student:|S1 [Smith, John]|User:|[Smith, John] (jsmith)"}),
              document());
    EXPECT_EQ("Smith, John", std::string(view.personName.cString()));
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "trainer-view.png", "source/People/tests/data"));
    click("Edit Trainer");
    auto* editor = dynamic_cast<EditTrainerPage*>(fore());
    ASSERT_NE(nullptr, editor);
    // The editor must hold the trainer's row identity, which is a different number from the
    // person's identity that the row refers to.
    EXPECT_EQ(row, editor->row.identity());
    editor->discard();
    pump();

    // The actions in order; while merging is enabled the merge link comes last.
    application->setMergingPersonsEnabled(true);
    showPage(ViewTrainerPage::create(var::Identity::create(row), nullptr));
    const std::vector<std::string> actions = menuLines();
    // The comparison below reaches up to begin() + 7, so fewer than seven lines must stop the test
    // here. The first two lines are skipped, as they aren't among the actions.
    ASSERT_LE(7u, actions.size()) << ::testing::PrintToString(actions);
    EXPECT_EQ((std::vector<std::string>{"[Edit Trainer]", "[Delete Trainer]", " Archived?", "[Print Trainer] as [PDF]",
                                        "[Merge Trainer into ...]"}),
              std::vector<std::string>(actions.begin() + 2, actions.begin() + 7));
    // The setting belongs to the application, not to a page, so it is turned off again for the
    // views opened after this.
    application->setMergingPersonsEnabled(false);

    // Opened from the check, the view offers only the check's question.
    showPage(ViewTrainerPage::create(var::Identity::create(row), fabrication::PageContext::create()));
    EXPECT_FALSE(mentions(menuLines(), "Edit Trainer")) << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(mentions(menuLines(), "Delete Trainer"));

    // Without the edit right the edit link is greyed.
    grantRights(*application, {schema::item::Entry_trainer});
    showPage(ViewTrainerPage::create(var::Identity::create(row), nullptr));
    EXPECT_TRUE(has(menuLines(), "Edit Trainer")) << ::testing::PrintToString(menuLines());
    // The delete link stays live while the edit link is grey: the two follow separate rights.
    EXPECT_TRUE(has(menuLines(), "[Delete Trainer]"));
}

// The program finds the pages by their names.
TEST_P(TrainerPagesServer, ThePagesAreRegisteredUnderTheirNames)
{
    const int row = trainer(person("Smith", "John"));
    // The registration has to come first, because makePage() finds a page only by its registered
    // name.
    registerPeoplePages();
    com::Retained<var::Identity> holder = var::Identity::create(0);
    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    // One set of arguments serves many kinds of page: the number is the row, the object is a page
    // context or a picker's holder, and the text is a filter for the list. The test changes it
    // step by step, so the order of the calls below matters.
    PageArguments arguments;
    arguments.number = row;
    arguments.object = context;
    com::Retained<qv::Page> view = PageFactories::makePage("ViewTrainerPage", arguments);
    ASSERT_NE(nullptr, dynamic_cast<ViewTrainerPage*>(view.get()));
    EXPECT_EQ(row, dynamic_cast<ViewTrainerPage*>(view.get())->shownIdentity());
    // The view must get the very context object that was passed in, as the context decides which
    // links it offers.
    EXPECT_EQ(context.get(), dynamic_cast<ViewTrainerPage*>(view.get())->pageContext());
    com::Retained<qv::Page> editor = PageFactories::makePage("EditTrainerPage", arguments);
    ASSERT_NE(nullptr, dynamic_cast<EditTrainerPage*>(editor.get()));
    EXPECT_EQ(row, dynamic_cast<EditTrainerPage*>(editor.get())->identity()->identity());
    EXPECT_NE(nullptr, dynamic_cast<DeleteTrainerPage*>(PageFactories::makePage("DeleteTrainerPage", arguments)));
    arguments.text = "smi";
    EXPECT_NE(nullptr, dynamic_cast<ManageTrainersPage*>(PageFactories::makePage("ManageTrainersPage", arguments)));
    // The picker needs the caller's holder.
    EXPECT_THROW(PageFactories::makePage("SelectTrainerPage", arguments), e::Assertion);
    arguments.object = holder;
    auto* picker = dynamic_cast<SelectTrainerPage*>(PageFactories::makePage("SelectTrainerPage", arguments));
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(holder.get(), picker->pageIdentity());
    // The subcontractor pages beside them, the list as the management page opens it.
    EXPECT_NE(nullptr,
              dynamic_cast<ManageSubcontractoresPage*>(
                  PageFactories::makePage("ManageSubcontractoresPage", PageArguments())));
    EXPECT_NE(nullptr,
              dynamic_cast<SelectSubcontractorPage*>(PageFactories::makePage("SelectSubcontractorPage", arguments)));
    // The number is still the trainer's and no subcontractor was inserted, so making these pages
    // must succeed without a matching row. Only their creation is checked here, not what they
    // show.
    for (const char* name : {"EditSubcontractorPage", "ViewSubcontractorPage", "DeleteSubcontractorPage"})
        EXPECT_NE(nullptr, PageFactories::makePage(name, arguments)) << name;
    for (const char* name : {"ManagePeoplePage", "EditPersonPage", "DeletePersonPage", "ExistingPersonPage",
                             "EditStudentPage", "ManageTrainersPage", "SelectTrainerPage", "EditTrainerPage",
                             "DeleteTrainerPage", "ManageSubcontractoresPage", "SelectSubcontractorPage",
                             "EditSubcontractorPage", "ViewSubcontractorPage", "DeleteSubcontractorPage"})
        PageFactories::remove(name);
}

// Cases whose text or drawing is the same on every server: run on one.
class TrainerPagesMariaDB : public TrainerPagesServer {};

// SQL Server and Firebird run nowhere here: the list's select as they would get it.
TEST_P(TrainerPagesMariaDB, TheListsSelectAsSqlServerAndFirebirdReadIt)
{
    // No page is involved: the query object alone builds the text, sorted by the column handed to
    // it.
    TrainerListQuery query;
    const std::string sql = selectForEveryProduct(query, &query.byName);
    EXPECT_NE(std::string::npos, sql.find(" from [Trainer] ")) << sql;
    // The name is kept with the person, not the trainer, so the sort by surname works only with
    // this join in place.
    EXPECT_NE(std::string::npos, sql.find("join [Person] on [Person].[_identity] = [Trainer].[person]")) << sql;
    // Only the start of the sort is fixed. Unlike the subcontractor list's check, this one lets
    // further sort columns follow the surname.
    EXPECT_NE(std::string::npos, sql.find(" order by [Person].[surname]")) << sql;
}

// The tests of the first fixture run on both servers, those of the second on MariaDB alone. A test
// is placed by the fixture named in its TEST_P.
ODBC_ON_BOTH_SERVERS(TrainerPagesServer);
ODBC_ON_MARIADB(TrainerPagesMariaDB);

}  // namespace trainerpagestest
