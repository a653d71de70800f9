// The user pages: the list of users with the installation's security state and each user's
// sign-in state, the editor of a user with its person, the view with the password and trial
// message links, and the delete, which takes the person with the user when nothing else refers
// to it.
//
// A user is a User row over a Person row: a login, a stored password hash (made only by the
// password page, asked for before a new user's first save), a role and a type. Every link and
// grid follows the signed-in user's rights on the "user" entry, and each action asks them again
// when it runs (e::AccessDenied). What hands out rights asks for edit of roles besides: without it
// the role entry is read-only (an existing user keeps its role, a new one takes the signed-in
// user's), and the save refuses a role changed past the page. The editor's save, the archive tick
// and the delete are guarded (AdministratorGuard), so that no change through these pages leaves
// users but nobody able to edit users and roles, and a save that would lock the first user or the
// signed-in user out at the next start (a login or a password the data source cannot supply) is
// refused; both write nothing. While no sign-in has matched a user, a save that would leave the
// present login no user is stopped first, with a warning that saves with either login.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids
// as members; identities and contexts are retained. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "People/EditPersonBasePage.h"
#include "People/ViewPersonBasePage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/Marker.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/UserAlter.h"
#include "records/ReverseValue.h"
#include "records/TimeValue.h"

class AdministratorGuard;
class SetPassword;

namespace fabrication {
class PageContext;
}

class ManageUsersPage : public fabrication::EntryPage {
public:
    // Each user with its person, role and type, and its session when it has one (the server's now
    // read beside it).
    class UserQuery : public fabrication::Query {
    public:
        class Session : public fabrication::ReverseValue {
        public:
            explicit Session(fabrication::ValueContainer& user);
            fabrication::TimeValue heartbeat;
            fabrication::TimeValue start;
            // The start's column once more, reading the server's current time.
            fabrication::TimeValue now;
        };

        UserQuery();
        ~UserQuery() override;

        PersonRefer person;
        fabrication::StringValue login;
        RoleRefer role;
        Session session;
        fabrication::ChoiceValue type;
        fabrication::Sort byName;
        fabrication::SortByNames byNameTerm;
        fabrication::Sort byRole;
        fabrication::SortBy byRoleTerm;
        fabrication::SortByNames byRoleNameTerm;
        fabrication::Sort byLogin;
        fabrication::SortBy byLoginTerm;
    };

    class UserGrid : public fabrication::SimpleGridEntry {
    public:
        explicit UserGrid(ManageUsersPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        UserQuery query;
        CustomColumn loggedIn;

    private:
        fabrication::GridLinkRights _rights;
    };

    // A text is put into the search field as typed.
    static ManageUsersPage* create(const com::String& typed);
    static void open(qv::Page& page);

    // Enter in the search field: the user chosen there opens, typed text searches again.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    UserEntry& searchEntry() { return _searchEntry; }
    UserGrid& grid() { return _grid; }

private:
    ManageUsersPage();
    void searchClicked(qv::Link*) { refresh(); }
    // Under "Security": the logins of the users without a password, and where they cannot sign in.
    void writeWithoutPassword(fabrication::SectWriter& writer);

    SearchAlter _search;
    UserEntry _searchEntry;
    UserGrid _grid;
};

class EditUserPage : public EditPersonBasePage {
public:
    // An identity without a value adds a user, and holds the new user's after the save.
    static EditUserPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    static void push(qv::Page* page, var::Identity* identity);

    ~EditUserPage() override;
    void dealloc() override;
    // A new user is "normal", and takes the signed-in user's role when that user may not edit
    // roles.
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // A person who is a user already: that user is edited; another person: a new user of that
    // person; none: a new person. The login entry then takes the focus.
    void useExisting(ExistingPerson* answer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    // The entries' checks; a new user without a hash yet pushes the password page instead. While
    // no sign-in has matched a user, a login that would leave the present one no user is stopped
    // first with the warning beside it, which saves with the present login or with the one typed.
    bool check() override;
    // A changed login takes the warning back.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The add right for a new user, the edit right otherwise.
    fabrication::LinkRule saveRule() override;
    // The guard, then the role the rights let the user take.
    void beforeSave(odbc::Transaction& transaction) override;
    // The guard's census, and whether the saved user can sign in again.
    void afterSave(odbc::Transaction& transaction) override;

    // The password page's answer: its hash is stored and the save runs once the editor is fore.
    void passwordAnswered(qv::Page* page, com::Object* answer, bool& accepted);

    // The warning's links: the save with the present login, or with the one typed.
    void saveWithPresentLogin(qv::Link* link);
    void saveWithTypedLogin(qv::Link* link);

    UserAlter row;
    EditPersonBase persons;
    fabrication::StringEntry loginEntry;
    fabrication::ChoiceEntry typeEntry;
    RoleEntry roleEntry;
    // Below the user's rows: the server's logins where the data source takes them, and the warning.
    fabrication::Marker loginNotes;

private:
    explicit EditUserPage(var::Identity* identity);
    void writeLoginNotes(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void takeWarningBack();

    std::unique_ptr<AdministratorGuard> _guard;
    com::String _lockOut;
    // The login the warning was answered for: saved as typed.
    com::String _keptLogin;
};

class DeleteUserPage : public fabrication::DeletePage {
public:
    static DeleteUserPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    // The page steps back once the user is deleted.
    static void push(qv::Page* page, var::Identity* identity);

    ~DeleteUserPage() override;
    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The delete right; the page refuses its build without it.
    fabrication::LinkRule deleteRule() override;
    // The guard, and the user's person known before the row goes.
    void beforeDelete(odbc::Transaction& transaction) override;
    // The guard's census, then the person under a savepoint: a person still referenced stays,
    // any other failure rolls the user's delete back too.
    void afterDeleteInTransaction(odbc::Transaction& transaction) override;

    UserAlter row;

private:
    DeleteUserPage();

    std::int32_t _person = 0;
    std::unique_ptr<AdministratorGuard> _guard;
};

class ViewUserPage : public ViewPersonBasePage {
public:
    fabrication::Right pageRight() override;
    // The user with its person, the person's other roles and the user's own columns.
    class UserQuery : public DerivedQuery {
    public:
        UserQuery();
        ~UserQuery() override;

        AlsoContact alsoContact;
        AlsoStudent alsoStudent;
        AlsoTrainer alsoTrainer;
        fabrication::StringValue login;
        RoleRefer role;
        fabrication::ChoiceValue type;
    };

    // The identity of the User row; the context may be null.
    static ViewUserPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context);
    static void open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context);

    ~ViewUserPage() override;
    void dealloc() override;
    // Refused (e::AccessDenied) without the view right on users.
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;
    // The archive tick is guarded.
    void archiveBegun(odbc::Transaction& transaction) override;
    void archiveSaved(odbc::Transaction& transaction) override;

    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);
    void setPasswordClicked(qv::Link*);
    void resetPasswordClicked(qv::Link*);
    void trialSmsClicked(qv::Link*);
    void trialEmailClicked(qv::Link*);

private:
    ViewUserPage();
    void roleClicked(qv::Link*);

    std::int32_t _role = 0;
    com::String _given;
    com::String _surname;
    com::String _mobile;
    com::String _email;
    std::unique_ptr<AdministratorGuard> _guard;
};

// Registers the user pages with PageFactories.
void registerUsersPages();
