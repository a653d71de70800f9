// The contacts' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's own:
// the picker of one employer's contacts, the view with and without a context, the editor's primary
// contact and its choice of an existing person, the delete with the employer's primary contact and
// the person, and the rights of the "employer" entry on every action.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lookups/ContactPages.h"
#include "Lookups/LookupsPages.h"
#include "LookupsTestSupport.h"
#include "People/ExistingPerson.h"
#include "core/comException.h"
#include "entries/EntryPage.h"

using namespace lookupstest;

namespace contactpagestest {

using Lines = std::vector<std::string>;

class ContactPagesServer : public LookupsServer {
protected:
    // A contact of the employer with its own person, its position and phone given.
    int staff(int employer, const char* surname, const char* given, const char* position = "Manager")
    {
        const int row = contact(person(surname, given), employer);
        other("update [Contact] set [position] = '" + std::string(position) +
              "', [phone] = '07 3000 0000' where [_identity] = " + id(row));
        return row;
    }
    void makePrimary(int employer, int contact)
    {
        other("update [Employer] set [primaryContact] = " + id(contact) + " where [_identity] = " + id(employer));
    }
    std::string primaryOf(int employer)
    {
        return single("select [primaryContact] from [Employer] where [_identity] = " + id(employer));
    }
    std::string personOf(int contact)
    {
        return single("select [person] from [Contact] where [_identity] = " + id(contact));
    }
    // A new contact of the employer typed and saved through the editor: the names, the
    // existing-person check's answer (none: a new person), then the position; the save's refusal,
    // empty when saved.
    std::string add(EditContactPage& editor, const char* surname, ExistingPerson* answer = nullptr)
    {
        fill(editor, surname, answer);
        return save(editor);
    }
    void fill(EditContactPage& editor, const char* surname, ExistingPerson* answer = nullptr)
    {
        type(editor.persons.surname, surname);
        type(editor.persons.givenName, "Kim");
        editor.row.person.superRecord().gender.setItem(CHOICE(Gender, female));
        editor.persons.gender.refresh();
        pump();
        bool accepted = true;
        editor.existingAnswered(nullptr, answer != nullptr ? answer : ExistingPerson::create(0), accepted);
        editor.refresh();
        pump();
        if (editor.isAdding())
            type(editor.positionEntry, "Supervisor");
    }
    // Leaves an editor without saving.
    void leave(EditContactPage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    std::string save(EditContactPage& editor)
    {
        try {
            return editor.save() ? "" : "not saved " + ::testing::PrintToString(document());
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
    }
};

// The picker lists its employer's contacts only, whatever is typed; the primary contact's name
// chooses it at once, a row of the grid or one added through it too, and an added one is its
// employer's.
TEST_P(ContactPagesServer, ThePickerListsOneEmployersContactsAndAnswersTheChosenOne)
{
    const int acme = employer("Acme Pty Ltd");
    const int other = employer("Other Co");
    const int smith = staff(acme, "Smith", "Jo");
    const int jones = staff(acme, "Jones", "Al", "Driver");
    const int smithy = staff(other, "Smithers", "Lee");
    makePrimary(acme, jones);
    registerLookupsPages();

    enum { Typed, Primary, Selected, Added };
    for (int way : {Typed, Primary, Selected, Added}) {
        SCOPED_TRACE(way);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        PageArguments arguments;
        arguments.object = holder;
        arguments.number = acme;
        arguments.text = way == Typed ? "Smith" : "";
        auto* made = dynamic_cast<SelectContactPage*>(PageFactories::makePage("SelectContactPage", arguments));
        ASSERT_NE(nullptr, made);
        const int before = completed();
        SelectContactPage& picker = showPage(made);
        int expected = 0;
        switch (way) {
        case Typed:
            EXPECT_EQ((std::vector<int>{smith}), listed(picker.grid().query));
            EXPECT_EQ((Lines{"Select a Contact", "Search for",
                             "Employer:|Acme Pty Ltd|Primary Contact:|[Jones, Al]|Contact:|", "Select from",
                             "Person|Position", "Smith, Jo|Manager"}),
                      document());
            break;
        case Primary:
            EXPECT_EQ((std::vector<int>{jones, smith}), listed(picker.grid().query));
            click("Jones, Al");
            expected = jones;
            break;
        case Selected: expected = take(picker, false, smith); break;
        case Added: {
            picker.grid().add();
            pump();
            auto* editor = dynamic_cast<EditContactPage*>(fore());
            ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
            fill(*editor, "Newman");
            control('S');
            EXPECT_NE(editor, fore()) << ::testing::PrintToString(document());
            expected = std::stoi(single("select [_identity] from [Contact] where [position] = 'Supervisor'"));
            EXPECT_EQ(id(acme), single("select [employer] from [Contact] where [_identity] = " + id(expected)));
            break;
        }
        }
        EXPECT_EQ(expected, holder->identity());
        EXPECT_EQ(before + (expected != 0 ? 1 : 0), completed()) << ::testing::PrintToString(document());
    }
    EXPECT_EQ(id(jones), primaryOf(acme));
    (void)smithy;
}

// The view: the employer, the person's and the contact's details (not the position), the person's
// other roles; opened to answer a question (with a context) it has no links.
TEST_P(ContactPagesServer, TheViewShowsTheContactAndHasNoLinksWithAContext)
{
    const int acme = employer("Acme Pty Ltd");
    const int other = employer("Other Co");
    const int smith = staff(acme, "Smith", "Jo");
    const int person = std::stoi(personOf(smith));
    contact(person, other);
    student(person, "S100");
    for (bool withContext : {false, true}) {
        SCOPED_TRACE(withContext);
        showPage(ViewContactPage::create(var::Identity::create(smith),
                                         withContext ? fabrication::PageContext::create() : nullptr));
        const Lines lines = document();
        EXPECT_EQ("Contact", lines.at(0));
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        EXPECT_EQ(std::string::npos, text.find("Manager")) << text;
        for (const char* expected :
             {"Employer", "Acme Pty Ltd", "Personal Details", "Contact Details", "07 3000 0000", "Other Co", "S100"})
            EXPECT_NE(std::string::npos, text.find(expected)) << expected << "\n" << text;
        EXPECT_EQ(withContext ? "" : "[Edit Contact]", linkShown("Edit Contact"));
        EXPECT_EQ(withContext ? "" : "[Delete Contact]", linkShown("Delete Contact"));
    }
}

// Adding: the first contact becomes the employer's primary contact, a second leaves it; a person
// already a contact of this employer is edited rather than added twice, a contact of another
// employer gets a second contact row sharing its person.
TEST_P(ContactPagesServer, AddingSetsTheFirstPrimaryContactAndReusesAnExistingPerson)
{
    const int acme = employer("Acme Pty Ltd");
    const int other = employer("Other Co");
    const int elsewhere = staff(other, "Elsewhere", "Pat");
    const struct {
        const char* what;
        const char* surname;
        int person;  // the existing person chosen, 0 for a new one
        int contactsAdded;
        bool primaryIsNew;
    } cases[] = {
        {"the first contact", "First", 0, 1, true},
        {"a second contact", "Second", 0, 1, false},
        {"a contact of another employer", "Elsewhere", std::stoi(personOf(elsewhere)), 1, false},
        {"a contact of this employer", "First", -1, 0, false},
    };
    std::string primary;
    int first = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const int contactsBefore = std::stoi(count("Contact"));
        const int peopleBefore = std::stoi(count("Person"));
        EditContactPage& editor =
            showPage(EditContactPage::createWithEmployer(var::Identity::create(0), var::Identity::create(acme)));
        ExistingPerson* answer = nullptr;
        if (each.person != 0) {
            answer = ExistingPerson::create(0);
            answer->identity = each.person > 0 ? each.person : std::stoi(personOf(first));
        }
        EXPECT_EQ("", add(editor, each.surname, answer));
        EXPECT_EQ(contactsBefore + each.contactsAdded, std::stoi(count("Contact")));
        EXPECT_EQ(peopleBefore + (each.person == 0 ? 1 : 0), std::stoi(count("Person")));
        const int saved = editor.identity()->identity();
        if (first == 0)
            first = saved;
        if (each.primaryIsNew)
            primary = id(saved);
        EXPECT_EQ(primary, primaryOf(acme));
        EXPECT_EQ(id(acme), single("select [employer] from [Contact] where [_identity] = " + id(saved)));
        if (each.person > 0) {
            EXPECT_EQ(id(each.person), personOf(saved));
        }
        if (each.person < 0) {
            EXPECT_EQ(first, saved);
        }
    }
    EXPECT_EQ("1", count("Contact", "[person] = " + personOf(elsewhere) + " and [employer] = " + id(other)));
}

// Deleting: the primary contact leaves its employer without one; the person goes with the contact
// unless it is also a student (and on PostgreSQL the refused delete of the person leaves the
// transaction good); any other failure of the person's delete keeps the contact too.
TEST_P(ContactPagesServer, DeletingClearsThePrimaryContactAndTakesAnUnusedPerson)
{
    const int acme = employer("Acme Pty Ltd");
    const int primary = staff(acme, "Primary", "Ann");
    const int studying = staff(acme, "Studying", "Bea");
    const int alone = staff(acme, "Alone", "Cat");
    makePrimary(acme, alone);
    student(std::stoi(personOf(studying)), "S200");
    const struct {
        const char* what;
        int contact;
        bool primaryBefore;
        bool personStays;
    } cases[] = {
        {"a student's contact", studying, false, true},
        {"the primary contact, alone", primary, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        if (each.primaryBefore)
            makePrimary(acme, each.contact);
        const std::string person = personOf(each.contact);
        const std::string primaryBefore = primaryOf(acme);
        DeleteContactPage& deleting = showPage(DeleteContactPage::create(var::Identity::create(each.contact)));
        EXPECT_EQ("Delete Contact?", document().at(0));
        try {
            deleting.confirmDelete();
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        pump();
        EXPECT_EQ("0", count("Contact", "[_identity] = " + id(each.contact)));
        EXPECT_EQ(each.personStays ? "1" : "0", count("Person", "[_identity] = " + person));
        EXPECT_EQ(each.primaryBefore ? "" : primaryBefore, primaryOf(acme));
        if (each.personStays) {
            EXPECT_EQ("1", count("Student", "[person] = " + person));
        }
    }

    // Any other failure of the person's delete rolls the contact's back too, and is reported.
    const std::string person = personOf(alone);
    if (isMariaDB()) {
        other("create trigger refuse before delete on `Person` for each row signal sqlstate '45000' set "
              "message_text = 'refused by the test'");
    } else {
        other("create function refuse() returns trigger language plpgsql as $$ begin raise exception 'refused by "
              "the test'; end $$");
        other("create trigger refuse before delete on \"Person\" for each row execute function refuse()");
    }
    makePrimary(acme, alone);
    DeleteContactPage& deleting = showPage(DeleteContactPage::create(var::Identity::create(alone)));
    EXPECT_THROW(deleting.confirmDelete(), com::Exception);
    EXPECT_EQ("1", count("Contact", "[_identity] = " + id(alone)));
    EXPECT_EQ("1", count("Person", "[_identity] = " + person));
    EXPECT_EQ(id(alone), primaryOf(acme));
}

// Without a right on the "employer" entry the view's link is greyed, and the action, the save and
// the delete are refused before anything is written.
TEST_P(ContactPagesServer, EveryActionAsksTheEmployerRightsAgain)
{
    const int acme = employer("Acme Pty Ltd");
    const int smith = staff(acme, "Smith", "Jo");
    const std::string contacts = count("Contact");
    const std::string people = count("Person");
    const struct {
        Right denied;
        const char* link;
        std::function<void()> act;
    } cases[] = {
        {Add, nullptr,
         [&] {
             EditContactPage& editor =
                 showPage(EditContactPage::createWithEmployer(var::Identity::create(0), var::Identity::create(acme)));
             const std::string refused = add(editor, "Refused");
             EXPECT_NE(std::string::npos, refused.find("Save Changes\nYour Roles do not give the right to add"))
                 << refused;
             leave(editor);
         }},
        {Edit, "Edit Contact",
         [&] {
             EditContactPage& editor = showPage(EditContactPage::create(var::Identity::create(smith)));
             type(editor.positionEntry, "Changed");
             const std::string refused = save(editor);
             EXPECT_NE(std::string::npos, refused.find("Save Changes\nYour Roles do not give the right to edit"))
                 << refused;
             leave(editor);
         }},
        {Delete, "Delete Contact",
         [&] {
             DeleteContactPage& deleting = showPage(DeleteContactPage::create(var::Identity::create(smith)));
             EXPECT_THROW(deleting.confirmDelete(), e::AccessDenied);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.denied);
        deny(schema::item::Entry_employer, false, each.denied);
        if (each.link != nullptr) {
            ViewContactPage& view = showPage(ViewContactPage::create(var::Identity::create(smith), nullptr));
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
            const std::string refused = shelltest::followGreyed(window(), each.link);
            EXPECT_EQ(0u, refused.find(std::string("Access Denied\n - Access denied to: ") + each.link)) << refused;
            EXPECT_EQ(&view, fore());
        }
        com::Retained<var::Identity> holder = var::Identity::create(0);
        SelectContactPage& picker = showPage(SelectContactPage::create(holder, com::String(), acme));
        expectGridsRefuse({&picker.grid()}, each.denied, smith);
        each.act();
        allowEverything();
        EXPECT_EQ(contacts, count("Contact"));
        EXPECT_EQ(people, count("Person"));
        EXPECT_EQ("Manager", single("select [position] from [Contact] where [_identity] = " + id(smith)));
    }
    deny(schema::item::Entry_employer, false, View);
    com::Retained<var::Identity> holder = var::Identity::create(0);
    SelectContactPage& picker = showPage(SelectContactPage::create(holder, com::String(), acme));
    expectGridsRefuse({&picker.grid()}, View, smith);
    allowEverything();
}

ODBC_ON_BOTH_SERVERS(ContactPagesServer);

}  // namespace contactpagestest
