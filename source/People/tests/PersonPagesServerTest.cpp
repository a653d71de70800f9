// The person pages headless over MariaDB and PostgreSQL: the list's name search against SQL of its
// own, the pages its grid and search entry open, the editor's existing-person answer, the delete
// refused while the person is in use and the view that closes after a delete, the delete's rights
// by its opener, the view's other roles and its links, and the view against its reference image
// (VANTO_UPDATE_GOLDEN=1 makes it anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FailureText.h"
#include "People/PeoplePages.h"
#include "People/PersonPages.h"
#include "PeopleTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/FormWriter.h"
#include "toolkit/qvLink.h"

using namespace peopletest;

namespace personpagestest {

// Drives the person pages as a user would, through links, keys and the list's grid, and judges
// them by the page in front, the text drawn and the rows read back with SQL. Drawn text is
// compared line by line: cells are parted by a bar, a lit link stands in brackets and a greyed one
// is bare. The fixture keeps the page last shown in one holder, so showing another page lets go of
// the one before. Rights are replaced in the running application and reach a page when it is built
// or refreshed.
bool has(const std::vector<std::string>& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Matches a part of a line, so "Edit Person" is found lit or greyed. That suits checks that
// something is absent; to tell greyed from lit, has must be used, since it wants the whole line.
bool mentions(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A contact's view as far as the base goes: the person, then its contacts but the one shown.
class ContactLikeView : public ViewPersonBasePage {
public:
    // The page's identity is the person's, and the contact is kept beside it: the query below
    // loads by person, and the contact serves just to be left out of the roles.
    ContactLikeView(int person, int contact) : ViewPersonBasePage(com::String("{Contact}")), shownContact(contact)
    {
        setIdentity(var::Identity::create(person));
    }
    void writeBody(fabrication::SectWriter& section) override
    {
        ViewPersonPage::PersonQuery query;
        query.load(shownIdentity());
        fabrication::FormWriter form(section, false);
        const PersonFields person = query.fields();
        writePersonName(form, person);
        // Gets all contacts of the person together with the one to skip; the list must then hold
        // the others alone.
        writeContactRoles(form, person, query.alsoContact, shownContact);
    }

    int shownContact;
};

class PersonPagesServer : public ExistingPersonServerTest {
protected:
    void TearDown() override
    {
        // The page is released before the base fixture takes down what it runs on.
        shown.clear();
        ExistingPersonServerTest::TearDown();
    }

    ManagePeoplePage& showList(const char* text = "")
    {
        auto* made = ManagePeoplePage::create(com::String(text));
        // Held before it is shown, so the reference returned stays good at least until the next
        // page is put into the holder.
        shown = made;
        show(made);
        return *made;
    }
    ViewPersonPage& showView(int identity, fabrication::PageContext* context = nullptr)
    {
        // Without a context the view offers its edit and delete links; given one, it leaves them
        // out.
        auto* made = ViewPersonPage::create(var::Identity::create(identity), context);
        shown = made;
        show(made);
        return *made;
    }
    // The identities the grid's query selects as the page last wrote it, in order.
    static std::vector<int> listed(ManagePeoplePage& list)
    {
        com::AutoreleaseScope scope;
        std::vector<int> rows;
        // Runs the grid's own query again instead of reading the drawn rows, so rows outside the
        // visible part count too.
        list.grid().query.select();
        while (list.grid().query.fetch())
            rows.push_back(list.grid().query.identity());
        return rows;
    }
    // The persons with a name word beginning with each word given, by SQL of the test's own.
    std::vector<int> withWords(const std::vector<std::string>& words)
    {
        // The condition that is always true lets each word append its own "and exists"; with no
        // words all persons are listed.
        std::string sql = "select [p].[_identity] from [Person] [p] where 1 = 1";
        for (const std::string& word : words)
            sql += " and exists (select 1 from [PersonNames] [n] inner join [Word] [w] on [w].[_identity] = "
                   "[n].[word] where [n].[person] = [p].[_identity] and upper([w].[word]) like upper('" +
                word + "%'))";
        // The same order as the page's list, so the two results can be compared row by row.
        const std::string out = other(sql + " order by [p].[surname], [p].[givenName], [p].[middleNames]");
        std::vector<int> rows;
        size_t start = 0;
        // Splits at line ends and skips empty lines: "3\n\n5\n" gives 3 and 5. Text after the last
        // line end is not read.
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            if (end > start)
                rows.push_back(std::stoi(out.substr(start, end - start)));
        return rows;
    }

    com::Retained<qv::Page> shown;
};

TEST_P(PersonPagesServer, TypedWordsListOnlyThePersonsWithANameWordStartingWithEach)
{
    const int john = person("Smith", "John");
    const int mary = person("Smith", "Mary");
    person("Jones", "John");
    const int johnny = person("Smithson", "Johnny", "Paul");
    const int jo = person("Brown", "Jo", "Smithers");
    // Every typed word must begin some name word of the person, in whichever part. "smi jo"
    // therefore takes Brown, Jo Smithers, but not Jones, John, who has nothing beginning with smi.
    struct Case {
        const char* typed;
        // The words the typed text should be cut into: a hyphen parts two words, and a digit is no
        // word at all.
        std::vector<std::string> words;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"smi jo", {"smi", "jo"}, {jo, john, johnny}},
        {"Jo-Smith", {"jo", "smith"}, {jo, john, johnny}},
        {"smithson", {"smithson"}, {johnny}},
        {"smi 2 mar", {"smi", "mar"}, {mary}},
    };
    ManagePeoplePage& list = showList();
    EXPECT_EQ(5u, listed(list).size());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.typed);
        list.searchEntry().editText().setString(com::String(each.typed));
        // Called by hand, because the text was set in code and not typed.
        list.searchEntry().textChanged();
        // Enter on text that names no single person filters; it is not refused.
        list.advanceFrom(&list.searchEntry());
        pump();
        // Fatal, since a view opened by mistake would make the rows read below meaningless.
        ASSERT_EQ(&list, fore()) << ::testing::PrintToString(document());
        const std::vector<int> rows = listed(list);
        // Compares rows and order with independent SQL; the sorted comparison after it checks the
        // same rows against a list written by hand, in case both queries err alike.
        EXPECT_EQ(withWords(each.words), rows);
        std::vector<int> sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected = each.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, sorted);
    }
    // A search text given to the page filters its first showing.
    ManagePeoplePage& given = showList("smithson");
    EXPECT_EQ(std::vector<int>{johnny}, listed(given));
    EXPECT_TRUE(mentions(document(), "Smithson")) << ::testing::PrintToString(document());
    // The earlier list still filtered by typed text; this page got its text at creation and must
    // filter before anything is typed.
    EXPECT_FALSE(mentions(document(), "Jones"));
}

TEST_P(PersonPagesServer, ThePagesTheListOpens)
{
    const int john = person("Smith", "John");
    ManagePeoplePage& list = showList();
    // Choosing a suggestion names one person, so going on from the entry opens that person's view
    // instead of filtering the list.
    list.searchEntry().suggestionChosen(john);
    list.advanceFrom(&list.searchEntry());
    pump();
    auto* view = dynamic_cast<ViewPersonPage*>(fore());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(john, view->shownIdentity());
    fore()->previousStep();
    pump();

    list.grid().viewRecord(var::Identity::create(john));
    pump();
    view = dynamic_cast<ViewPersonPage*>(fore());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(john, view->shownIdentity());
    // The list passes no context, which leaves the view its edit and delete links.
    EXPECT_EQ(nullptr, view->pageContext());
    fore()->previousStep();
    pump();
    list.grid().editRecord(var::Identity::create(john));
    pump();
    auto* editor = dynamic_cast<EditPersonPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_FALSE(editor->searchMode());
    EXPECT_EQ("John", std::string(editor->entries.givenName.text().cString()));
    // Leaves the editor without saving, so the list is in front again for the next step.
    editor->discard();
    pump();
    list.grid().deleteRecord(var::Identity::create(john));
    pump();
    EXPECT_NE(nullptr, dynamic_cast<DeletePersonPage*>(fore()));
    fore()->previousStep();
    pump();

    // The grid's links follow the rights on users.
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {schema::item::Entry_user, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    // In these rights 1 means greyed and 0 lit: add and view were denied in the row above, edit
    // was not.
    EXPECT_EQ(1, list.grid().linkRights().add);
    EXPECT_EQ(1, list.grid().linkRights().view);
    EXPECT_EQ(0, list.grid().linkRights().edit);
    // Enter and a double click, past the greyed link, are refused.
    EXPECT_THROW(list.grid().openRecord(var::Identity::create(john)), e::AccessDenied);
}

TEST_P(PersonPagesServer, AddStartsInSearchModeAndAnExistingAnswerEditsThatPerson)
{
    const int john = person("Smith", "John");
    ManagePeoplePage& list = showList();
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditPersonPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_TRUE(editor->searchMode());
    EXPECT_TRUE(editor->isAdding());
    type(editor->entries.surname, "Smith");
    type(editor->entries.givenName, "John");
    editor->entries.gender.options().selectByValue(schema::item::Gender_male->identity());
    // Saving in search mode does not store at once: the name is checked first, and the check page
    // comes up because Smith, John exists.
    control('S');
    ExistingPersonPage* asked = check();
    ASSERT_NE(asked, nullptr) << ::testing::PrintToString(document());
    asked->grid().select(john, 0);
    asked->grid().applySelection();
    click("Yes, Use Existing Person");
    // The editor is not replaced: the same page turns from adding to editing the chosen person, so
    // its identity and its row must both switch.
    ASSERT_EQ(editor, fore());
    EXPECT_FALSE(editor->searchMode());
    EXPECT_FALSE(editor->isAdding());
    EXPECT_EQ(john, editor->identity()->identity());
    EXPECT_EQ(john, editor->row.identity());
    EXPECT_TRUE(has(menuLines(), "Edit Person")) << ::testing::PrintToString(menuLines());
    type(editor->entries.middleNames, "Paul");
    control('S');
    // The second save returns straight to the list without asking again, because search mode has
    // ended.
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
    // Still one person: the answer led to an update of John's row, not to a second row.
    EXPECT_EQ("1", single("select count(*) from [Person]"));
    EXPECT_EQ("Paul", single("select [middleNames] from [Person]"));
}

TEST_P(PersonPagesServer, ADeleteIsRefusedWhileInUseAndAConfirmedOneClosesTheView)
{
    const int john = person("Smith", "John");
    // The student row names the person and is what makes the delete impossible.
    student(john, "S1");
    ViewPersonPage& view = showView(john);
    click("Delete Person");
    ASSERT_NE(nullptr, dynamic_cast<DeletePersonPage*>(fore()));
    EXPECT_TRUE(has(document(), "Delete Person?")) << ::testing::PrintToString(document());
    click("Confirm Delete");
    ASSERT_NE(nullptr, dynamic_cast<DeletePersonPage*>(fore()));
    EXPECT_TRUE(has(document(), "Unable to delete while record is in use")) << ::testing::PrintToString(document());
    // After the refusal the page stays but no longer offers the delete.
    EXPECT_EQ(nullptr, findLink("Confirm Delete"));
    EXPECT_EQ("1", single("select count(*) from [Person]"));
    // The name words must outlive the refused delete too, or the person could no longer be found
    // by name.
    EXPECT_LT(0, std::stoi(single("select count(*) from [PersonNames]")));
    fore()->previousStep();
    pump();
    EXPECT_EQ(&view, fore());

    const int mary = person("Jones", "Mary");
    showView(mary);
    click("Delete Person");
    click("Confirm Delete");
    // The view would show a person who is gone, so it has to close along with the delete page.
    EXPECT_EQ(nullptr, dynamic_cast<ViewPersonPage*>(fore()));
    EXPECT_EQ(nullptr, dynamic_cast<DeletePersonPage*>(fore()));
    EXPECT_EQ("0", single("select count(*) from [Person] where [_identity] = " + std::to_string(mary)));
    EXPECT_EQ("0", single("select count(*) from [PersonNames] where [person] = " + std::to_string(mary)));
}

TEST_P(PersonPagesServer, TheViewsActionsFollowItsContextAndTheStudentRights)
{
    const int john = person("Smith", "John");
    showView(john);
    EXPECT_TRUE(has(menuLines(), "[Edit Person]")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(has(menuLines(), "[Delete Person]"));
    click("Edit Person");
    auto* editor = dynamic_cast<EditPersonPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(john, editor->row.identity());
    editor->discard();
    pump();

    // Being given any context is enough to drop both links altogether, not merely to grey them.
    showView(john, fabrication::PageContext::create());
    EXPECT_FALSE(mentions(menuLines(), "Edit Person")) << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(mentions(menuLines(), "Delete Person"));

    grantRights(*application, {schema::item::Entry_student});
    showView(john);
    // Compared as a whole line, so the missing brackets show the edit link greyed while the delete
    // link stays lit: the two follow separate rights.
    EXPECT_TRUE(has(menuLines(), "Edit Person")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(has(menuLines(), "[Delete Person]"));
}

TEST_P(PersonPagesServer, OtherRolesShowOnlyTheRolesThePersonHas)
{
    const int alone = person("Brown", "Ann");
    showView(alone);
    EXPECT_FALSE(mentions(document(), "Other Roles")) << ::testing::PrintToString(document());

    const int john = person("Smith", "John");
    // The title shows in the name line of the document but is not part of personName, as the
    // checks below tell apart.
    other("update [Person] set [title] = 'Mr' where [_identity] = " + std::to_string(john));
    const int studentRow = student(john, "S1");
    const int trainerRow = trainer(john);
    const int userRow = user(john, "jsmith");
    // Made before Acme but expected after it: contacts are listed by employer name, not in order
    // of creation.
    contact(john, employer("Zeta Pty Ltd"));
    const int acme = contact(john, employer("Acme"));
    ViewPersonPage& view = showView(john);
    // The second entry is the whole form as one line. Two bars in a row mark a field without a
    // value, and the brackets leave the employer, the student's identifier and the login outside
    // the links.
    EXPECT_EQ((std::vector<std::string>{
                  "Person",
                  "Name:|Mr Smith, John|Gender:|Female|D.O.B.:||Residential Address:|No Address|Postal "
                  "Address:|No Address|Home Phone:||Work Phone:||Mobile:||Email:||Email Alternative:||Other "
                  "Roles|Contact:|[Smith, John] @ Acme|Contact:|[Smith, John] @ Zeta Pty Ltd|Student:|S1 "
                  "[Smith, John]|Trainer:|[Smith, John]|User:|[Smith, John] (jsmith)"}),
              document());
    EXPECT_EQ("Smith, John", std::string(view.personName.cString()));
    EXPECT_EQ(std::vector<int>({studentRow, trainerRow, userRow}),
              std::vector<int>({view.studentIdentity, view.trainerIdentity, view.userIdentity}));
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "person-view-roles.png",
                                                   "source/People/tests/data"));
    // The first link is the contact at Acme: its view opens with the page's context.
    click("Smith, John");
    // Names the page asked for and its identity, which must be that of the contact and not of the
    // person.
    EXPECT_EQ(std::vector<std::string>{"ViewContactPage " + std::to_string(acme)}, opened);

    // Without the view right on students the student's link is greyed.
    grantRights(*application);
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {schema::item::Entry_student, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    showView(john);
    // The student's name has lost its brackets while the trainer's keeps them, so the right on
    // students greys that one link and hides nothing.
    EXPECT_TRUE(mentions(document(), "Student:|S1 Smith, John|Trainer:|[Smith, John]"))
        << ::testing::PrintToString(document());
}

// A contact's view lists the person's other contacts, so only a person with two or more has any.
TEST_P(PersonPagesServer, AContactViewListsOnlyThePersonsOtherContacts)
{
    const int john = person("Smith", "John");
    const int acme = contact(john, employer("Acme"));
    struct Case {
        bool second;
        const char* expected;
    };
    // The order matters: the first case needs John with a single contact, and the one added for
    // the second case stays.
    for (const Case& each : {Case{false, nullptr}, Case{true, "Other Roles|Contact:|[Smith, John] @ Zeta"}}) {
        SCOPED_TRACE(each.second);
        if (each.second)
            contact(john, employer("Zeta"));
        com::Retained<ContactLikeView> view;
        view.adopt(new ContactLikeView(john, acme));
        shown = view.get();
        show(view);
        const std::vector<std::string> lines = document();
        if (each.expected == nullptr)
            EXPECT_FALSE(mentions(lines, "Other Roles")) << ::testing::PrintToString(lines);
        else
            EXPECT_TRUE(mentions(lines, each.expected)) << ::testing::PrintToString(lines);
        // Holds in both cases: the contact being viewed is left out even when others are listed.
        EXPECT_FALSE(mentions(lines, "@ Acme"));
    }
}

// The delete page asks the drop right its opener's link followed: the list's on users, the view's
// on students, and opened by name both. Without it, reached so or left open as the right went, it
// is drawn with "Confirm Delete" greyed and the delete driven past the link is refused, the person
// kept.
TEST_P(PersonPagesServer, TheDeletePageAsksItsOpenersRightAndRefusesWithoutIt)
{
    const int john = person("Smith", "John");
    // The cases that open the page by name need it registered; the names are taken out again at
    // the end, so the registration does not reach into other tests.
    registerPeoplePages();
    enum Opener { List, View, ByName };
    struct Case {
        const char* what;
        Opener opener;
        framework::ModelOfChoiceItem* denied;
        // True when the right goes after the page has opened, as needed for the list and the view,
        // whose own links would otherwise stop the opening.
        bool deniedWhileOpen;
        // The list asks the right on users alone, so losing the one on students does not hinder
        // its delete page; opened by name, losing either is enough.
        bool refused;
    } const cases[] = {
        {"the list's, the user right gone", List, schema::item::Entry_user, true, true},
        {"the list's, the student right gone", List, schema::item::Entry_student, true, false},
        {"the view's, the student right gone", View, schema::item::Entry_student, true, true},
        {"by name without the user right", ByName, schema::item::Entry_user, false, true},
        {"by name without the student right", ByName, schema::item::Entry_student, false, true},
    };
    auto denyDrop = [&](framework::ModelOfChoiceItem* entry) {
        PermissionTables::Rows rows;
        rows.entry.push_back({entry, 1, Permission::Skip, Permission::Deny, Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Undoes the denial of the case before.
        grantRights(*application);
        if (!each.deniedWhileOpen)
            denyDrop(each.denied);
        switch (each.opener) {
        case List:
            showList().grid().deleteRecord(var::Identity::create(john));
            pump();
            break;
        case View:
            showView(john);
            click("Delete Person");
            break;
        case ByName: {
            PageArguments arguments;
            arguments.number = john;
            show(PageFactories::makePage("DeletePersonPage", arguments));
            break;
        }
        }
        // Held here because the page is refreshed and then left while the checks still use it.
        com::Retained<DeletePersonPage> remove = dynamic_cast<DeletePersonPage*>(fore());
        ASSERT_NE(nullptr, remove.get());
        if (each.deniedWhileOpen) {
            denyDrop(each.denied);
            // The page was built while the right was there, so it has to be built again to take up
            // the loss.
            remove->refresh();
            pump();
        }
        EXPECT_EQ(each.refused, remove->deleteRule().greys());
        // Refused, the page refuses its own build and writes no link.
        EXPECT_EQ(each.refused, remove->buildRefused());
        EXPECT_EQ(!each.refused, has(menuLines(), "[Confirm Delete]")) << ::testing::PrintToString(menuLines());
        if (each.refused) {
            const char* right = each.denied == schema::item::Entry_user ? "Users" : "Students";
            // The text names the right that is missing, Users or Students, which shows which of
            // the two rules did the refusing.
            EXPECT_EQ(
                std::string("Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the right to "
                            "delete ") +
                    right + ".",
                testing_support::failureText([&] { remove->confirmDelete(); }));
        }
        // Where the delete is allowed it is not carried out, so all cases can work on the same
        // person.
        EXPECT_EQ("1", single("select count(*) from [Person]"));
        remove->previousStep();
        pump();
    }
    for (const char* name :
         {"ManagePeoplePage", "EditPersonPage", "DeletePersonPage", "ExistingPersonPage", "EditStudentPage"})
        PageFactories::remove(name);
}

// The program finds the pages by their names, the view with the context it is given.
TEST_P(PersonPagesServer, ThePagesAreRegisteredUnderTheirNames)
{
    const int john = person("Smith", "John");
    registerPeoplePages();
    PageArguments arguments;
    arguments.number = john;
    // Kept in a holder of its own, so the view can be checked for having this very object and not
    // a copy.
    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    arguments.object = context;
    // These pages are made but not shown, so the holders alone keep them alive.
    com::Retained<qv::Page> made = PageFactories::makePage("ViewPersonPage", arguments);
    auto* view = dynamic_cast<ViewPersonPage*>(made.get());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(john, view->shownIdentity());
    EXPECT_EQ(context.get(), view->pageContext());
    com::Retained<qv::Page> list = PageFactories::makePage("ManagePeoplePage", arguments);
    EXPECT_NE(nullptr, dynamic_cast<ManagePeoplePage*>(list.get()));
    com::Retained<qv::Page> editor = PageFactories::makePage("EditPersonPage", arguments);
    // Fatal, because the next line uses the cast without a test for null.
    ASSERT_NE(nullptr, dynamic_cast<EditPersonPage*>(editor.get()));
    EXPECT_EQ(john, dynamic_cast<EditPersonPage*>(editor.get())->identity()->identity());
    com::Retained<qv::Page> remover = PageFactories::makePage("DeletePersonPage", arguments);
    EXPECT_NE(nullptr, dynamic_cast<DeletePersonPage*>(remover.get()));
    for (const char* name :
         {"ManagePeoplePage", "EditPersonPage", "DeletePersonPage", "ExistingPersonPage", "EditStudentPage"})
        PageFactories::remove(name);
}

ODBC_ON_BOTH_SERVERS(PersonPagesServer);

}  // namespace personpagestest
