/*
 * Builds the pages that list, edit, delete and show the users of a database, and registers the
 * list, the view and the editor by name. The list's grid opens the other pages, and the view leads
 * on to the editor, the delete page and the password page. An editor save passes through check(),
 * which can stop it to ask for a password; the answer puts a hash into the row and sets the save
 * going again. Saving, deleting and archiving share one order: an AdministratorGuard is made in
 * the transaction before the change, kept in _guard, and checked after it.
 */
#include "Users/UserPages.h"

#include "Application/AdministratorGuard.h"
#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Sessions.h"
#include "People/ExistingPerson.h"
#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "Users/SetPasswordPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/PersonWords.h"
#include "records/Record.h"
#include "records/RefusedKey.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"

namespace userpages {

// The role of the stored user, as the transaction sees it; 0 for none.
std::int32_t storedRole(odbc::Transaction& transaction, std::int32_t user)
{
    // 0 stands for a user not stored yet, so there is no row to load.
    if (user == 0)
        return 0;
    // A record of its own is loaded, not the editor's row: that row may already hold the newly
    // chosen role, and beforeSave() needs the stored one to compare with it.
    fabrication::Record stored(schema::table::User);
    RoleRefer role(stored, schema::column::User_role);
    stored.loadInTransaction(transaction, user);
    return role.identity();
}

// The role of whoever is signed in, or 0 when the login belongs to no user or its user has no
// role. afterLoad() takes it as a new user's default and beforeSave() as the one role allowed, so
// the two must go on using the same source.
std::int32_t ownRole()
{
    const std::int32_t me = Application::singleton()->loginIdentity();
    if (me == 0)
        return 0;
    fabrication::Record stored(schema::table::User);
    RoleRefer role(stored, schema::column::User_role);
    stored.load(me);
    return role.identity();
}

// The last argument, true for adding, is not used: the editor tells a new user from a stored one
// by the identity.
void addOrEditUser(fabrication::Entry& grid, var::Identity* identity, bool) { EditUserPage::open(grid, identity); }

}  // namespace userpages

using namespace userpages;

// ---- The list -----------------------------------------------------------------------------------

ManageUsersPage::UserQuery::Session::Session(fabrication::ValueContainer& user)
    : ReverseValue(user, schema::column::Session_user), heartbeat(*this, schema::column::Session_heartbeat),
      start(*this, schema::column::Session_start), now(*this, schema::column::Session_start)
{
    // `start` and `now` are bound to the same column, and this flag alone sets them apart.
    // writeCustomCell() measures both of its time spans up to `now`.
    now.serverTime = true;
}

// byRole has two sets of terms, the role's name and the person's names, so that users of one role
// are sorted among themselves by family, given and middle name.
ManageUsersPage::UserQuery::UserQuery()
    : Query(schema::table::User), person(*this, schema::column::User_person), login(*this, schema::column::User_login),
      role(*this, schema::column::User_role), session(*this), type(*this, schema::column::User_type),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byNameTerm(byName, person.name.family, person.name.given, person.name.middle),
      byRole(*this, com::String("{Role}"), com::Atom::intern("role")), byRoleTerm(byRole, role.name),
      byRoleNameTerm(byRole, person.name.family, person.name.given, person.name.middle),
      byLogin(*this, com::String("{User.login}"), com::Atom::intern("login")), byLoginTerm(byLogin, login)
{}

ManageUsersPage::UserQuery::~UserQuery() = default;

// loggedIn is a custom column rather than a field of the query: its heading and cells come from
// writeCustomHeader() and writeCustomCell().
ManageUsersPage::UserGrid::UserGrid(ManageUsersPage& page)
    : SimpleGridEntry(page, com::String("{User}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.person.name);
    addColumn(query.type);
    addColumn(query.role);
    addCustomColumn(loggedIn);
    addColumn(query.login);
}

const fabrication::GridLinkRights& ManageUsersPage::UserGrid::linkRights()
{
    // Kept in a member because the method returns a reference, and worked out again on each call
    // so that it follows the rights as they are now.
    _rights = entryLinkRights(schema::item::Entry_user);
    return _rights;
}

void ManageUsersPage::UserGrid::addRecord(var::Identity* identity) { addOrEditUser(*this, identity, true); }

void ManageUsersPage::UserGrid::editRecord(var::Identity* identity) { addOrEditUser(*this, identity, false); }

void ManageUsersPage::UserGrid::deleteRecord(var::Identity* identity) { DeleteUserPage::open(*this, identity); }

// No context is passed, so the view writes its action menu; with a context it would leave the menu
// empty.
void ManageUsersPage::UserGrid::viewRecord(var::Identity* identity) { ViewUserPage::open(*this, identity, nullptr); }

void ManageUsersPage::UserGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Logged in"));
}

void ManageUsersPage::UserGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    const UserQuery::Session& session = query.session;
    // A user without a session has no start, and the cell stays empty.
    if (session.start.isNull())
        return;
    // A session with no heartbeat yet counts as silent for 0 seconds. With a start at 10:00:00, a
    // heartbeat at 10:04:30 and `now` at 10:05:00, the session has been silent for 30 seconds and
    // logged in for 300.
    const std::int64_t silent =
        session.heartbeat.isNull() ? 0 : wholeSecondsBetween(session.heartbeat.storage(), session.now.storage());
    writer.writeText(sessionLoggedInText(true, silent,
                                         wholeSecondsBetween(session.start.storage(), session.now.storage()),
                                         session.start.storage().toText()));
}

// The search entry works on _search, a record apart from the grid's query; writeBody() carries its
// conditions over to the query.
ManageUsersPage::ManageUsersPage() : EntryPage(com::String("{User|s}")), _searchEntry(*this, _search.user), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _searchEntry.setFilter(true);
}

// Text handed in becomes the search the page starts with, while empty text leaves the search entry
// untouched and the page lists all users.
ManageUsersPage* ManageUsersPage::create(const com::String& typed)
{
    ManageUsersPage* page = com::autorelease(new ManageUsersPage());
    if (!typed.isEmpty())
        page->_searchEntry.setSearchText(typed);
    return page;
}

void ManageUsersPage::open(qv::Page& page) { page.pushPage(create(com::String())); }

// Leaving the search entry has two outcomes. If one user was chosen, its view is opened; if there
// is only text, the page is written again and writeBody() filters the grid by it. Other entries
// keep the base class's behaviour.
void ManageUsersPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_searchEntry) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = _searchEntry.identityChosen();
    if (chosen == 0) {
        refresh();
        return;
    }
    ViewUserPage::push(this, var::Identity::create(chosen), nullptr);
}

void ManageUsersPage::writeBody(fabrication::SectWriter& writer)
{
    Application* application = Application::singleton();
    {
        // The braces end the form before the section writer goes on with the parts below it.
        fabrication::FormWriter form(writer, false);
        form.writeFieldLabel(com::String("Security"), true);
        // The sign-in refuses every login but the users' once the database holds one, whatever
        // the setting says.
        const bool hasUsers = userlogin::databaseHasUsers();
        // With the setting off and one user stored, the page still says "Enforced". Only with the
        // setting off and no user at all does it show guest mode and the present login.
        if (application->loginEnforced() || hasUsers) {
            form.writeText(com::String("Enforced"));
            // A guest who has just made its user still has the guest's rights.
            if (hasUsers && application->permissions().guest()) {
                // The paragraph is written to the section and not to the form, so the form's open
                // block is closed first.
                form.closeBlock();
                writer.openParagraph();
                writer.writeText(guestSignsInAgain());
                writer.endParagraph();
            }
        } else {
            form.writeText(com::String("Guest mode, waiting for successful login"));
            form.writeFieldLabel(com::String("Current {User.login}"), true);
            form.writeText(application->loginName());
        }
    }
    writeWithoutPassword(writer);
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(_searchEntry);
    }
    writer.heading(com::String(_searchEntry.text().isEmpty() ? "All {User|s}" : "{User|s} found"));
    // The grid's query lives as long as the page, while this method runs at every refresh. The
    // conditions of the last search are cleared before the present ones are filled in, or they
    // would still narrow the new result. Both steps must come before the grid is written.
    _grid.query.Where::clear();
    _searchEntry.fillRecord(_grid.query);
    writer.writeGridEntry(_grid);
}

// Writes nothing when no login lacks a password; otherwise it names those logins and explains what
// that means for the data source in use.
void ManageUsersPage::writeWithoutPassword(fabrication::SectWriter& writer)
{
    std::vector<com::String> logins;
    {
        // The scope releases the command as soon as the logins are read. The vector is declared
        // outside it and so outlives it.
        com::AutoreleaseScope scope;
        logins = Application::loginsWithoutPassword(*Application::singleton()->queryCommand());
    }
    if (logins.empty())
        return;
    com::String names;
    for (const com::String& login : logins) {
        // The list is still empty only at the first login, so the separator goes between names:
        // "a", "b" and "c" give "a, b, c".
        if (!names.isEmpty())
            names.appendText(", ");
        names.appendText(login.text());
    }
    {
        fabrication::FormWriter form(writer, false);
        form.writeFieldLabel(com::String("Without a password"), true);
        form.writeText(names);
    }
    writer.openParagraph();
    // The logins listed are the same either way. The text depends on the present data source:
    // either they are shut out here, or only through a data source that checks the Vanto password
    // alone.
    writer.writeText(com::String(
        userlogin::passwordAloneChecksLogin()
            ? "This data source leaves the check of a login to its Vanto password, so these cannot sign in through it "
              "until each has one (\"Set Password\" with \"Required?\" ticked)."
            : "These sign in only where the database server checks the login: through a data source in \"Shared "
              "Authentication\" a login is checked by its Vanto password alone, and a {User} without one cannot sign "
              "in there."));
    writer.endParagraph();
}

void ManageUsersPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManageUsersPage::searchClicked);
}

// ---- The editor -----------------------------------------------------------------------------------

EditUserPage::EditUserPage(var::Identity* identity)
    : EditPersonBasePage(row, persons, com::String("{Add} {User}"), User),
      persons(*this, row.person.superRecord(), row.person), loginEntry(*this, row.login), typeEntry(*this, row.type),
      roleEntry(*this, row.role)
{
    // Bound once here; writeForm() places the marker, and each loginNotes.rewrite() has
    // writeLoginNotes() write it anew from the current _lockOut.
    loginNotes.writer().bind(this, &EditUserPage::writeLoginNotes);
    setIdentity(identity);
}

EditUserPage::~EditUserPage() = default;

EditUserPage* EditUserPage::create(var::Identity* identity)
{
    // Identity 0 makes this the page for a new user, so a null identity means adding.
    return com::autorelease(new EditUserPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditUserPage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void EditUserPage::push(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity));
}

void EditUserPage::dealloc()
{
    // A save that fails between beforeSave() and afterSave() leaves its guard behind; it is
    // dropped before the base class is taken down.
    _guard.reset();
    EditPersonBasePage::dealloc();
}

void EditUserPage::afterLoad()
{
    EditPersonBasePage::afterLoad();
    // The defaults below are for new users only; a stored user keeps its type and role as loaded.
    if (!row.isNew())
        return;
    row.type.setItem(CHOICE(UserType, normal));
    // Without the right to edit roles a new user holds the role of whoever adds it.
    if (!userlogin::mayEditRoles()) {
        // beforeSave() holds a new user to this same role. If the adder's role is 7, the row gets
        // 7 and passes; if the adder has none, the row stays at 0, which passes as well.
        const std::int32_t role = ownRole();
        if (role != 0)
            row.role.loadReferred(role);
    }
}

void EditUserPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // A search is for a person, so the user's own fields are left out; allowsNull() and check()
    // make the matching exceptions for the login.
    if (!searchMode()) {
        form.writeFieldLabel(com::String("Current {User.login}"), true);
        form.writeText(Application::singleton()->loginName());
        form.writeEntry(loginEntry);
        form.writeEntry(typeEntry);
        form.writeEntry(roleEntry);
        // Below the user's own rows, which keep their places.
        form.writeMarker(loginNotes);
        // Greying only keeps the field from being edited here; beforeSave() compares the role
        // again in the transaction.
        roleEntry.setEnabled(userlogin::mayEditRoles());
    }
    EditPersonBasePage::writeForm(section, form);
}

bool EditUserPage::allowsNull(fabrication::Entry* entry)
{
    // The login is not written in search mode, so its being empty must not hold up the search.
    if (entry == &loginEntry && searchMode())
        return true;
    return EditPersonBasePage::allowsNull(entry);
}

// An answer that is already a user switches the page to that user, and this is tested first
// because such an answer can carry a person's identity too. A person who is no user yet becomes
// the source to copy from, and an answer with neither leaves the row as it is. In each case the
// login is the next field to fill in.
void EditUserPage::useExisting(ExistingPerson* answer)
{
    // A person is one user at most: that one is edited rather than a second added.
    if (answer->user != 0)
        setIdentityValue(answer->user);
    else if (answer->identity != 0)
        setCopySource(row.person, answer->identity);
    setFocusEntry(&loginEntry, false);
}

qv::Page* EditUserPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &roleEntry)
        return SelectRolePage::create(roleEntry.selectionAnswer(), roleEntry.text(), com::String("Select {}"), false);
    return EditPersonBasePage::pageFor(entry, action, argument);
}

// Returning false does not always mean bad input: it also puts the save off while the user answers
// the lock-out warning or the password page. Both answers start the save again, and this method
// then runs from the top, so each question needs a mark that it has been answered: _keptLogin for
// the warning, a hash in row.pass for the password.
bool EditUserPage::check()
{
    if (!EditPersonBasePage::check())
        return false;
    if (searchMode())
        return true;
    // The login is refused here, where it is typed, before the password page is asked.
    const bool first = row.isNew() && userlogin::addsFirstUser();
    // True for whoever signs in next with this row: the first user of the database, or the
    // signed-in user editing its own row. Signed in as 5, it is true for row 5 and false for row
    // 8.
    const bool firstOrSelf = first || (!row.isNew() && row.identity() == Application::singleton()->loginIdentity());
    const com::String refusal = userlogin::loginRefusal(firstOrSelf, loginEntry.text());
    if (!refusal.isEmpty()) {
        setFocusEntry(&loginEntry, false);
        loginEntry.focus();
        showAttention(refusal);
        return false;
    }
    const com::String typed = loginEntry.text();
    // A login another user holds, as the server compares them, is said at its field before the
    // password is asked for, rather than by the save that follows the password page.
    const com::String held = userlogin::loginHeldByAnother(typed, row.isNew() ? 0 : row.identity());
    // `held` is the login as the other user's row has it, which can differ from the typed text
    // where the server takes the two as equal.
    if (!held.isEmpty()) {
        // The message is built from row.login, so the typed text is stored into the row first.
        loginEntry.store();
        setFocusEntry(&loginEntry, false);
        loginEntry.focus();
        showAttention(fabrication::textTakenWords(row.login, held));
        return false;
    }
    // Said before anything is saved: once the user is, the present login would be refused.
    if (!typed.equals(_keptLogin)) {
        // With present login "a" held by no other user and logins not yet enforced, typing "b"
        // gives the warning. Choosing to save with "b" sets _keptLogin to "b", and the next check
        // skips this step; changing the field to "c" brings the question back.
        _lockOut = userlogin::lockOutWarning(typed, row.isNew() ? 0 : row.identity());
        if (!_lockOut.isEmpty()) {
            loginNotes.rewrite(this);
            setFocusEntry(&loginEntry, false);
            loginEntry.focus();
            return false;
        }
    }
    // A user who goes without a password still has NoPasswordHash here, so null means only that
    // the question has not been answered.
    if (!row.pass.isNull())
        return true;
    // A user row is never stored without a hash: the password is asked for first.
    com::String names = persons.surname.text();
    // "Doe", "Jane" and "Ann" become "Doe, Jane Ann"; without a given name the result is "Doe
    // Ann", with no comma.
    if (!persons.givenName.text().isEmpty())
        names = com::String::formatted("%s, %s", names.text(), persons.givenName.text().text());
    if (!persons.middleNames.text().isEmpty())
        names = com::String::formatted("%s %s", names.text(), persons.middleNames.text().text());
    // The request is for a user not stored yet, so the password page writes nothing to the
    // database: it puts the hash into the request, which comes back to passwordAnswered().
    SetPassword* request = SetPassword::forNewUser(loginEntry.text(), names);
    // The password page words its refusal by this, and by it decides whether to tell where else a
    // password is taken.
    request->signsInHere = firstOrSelf;
    pushPageForAnswer(SetPasswordPage::create(request), qv::Page::Completion(this, &EditUserPage::passwordAnswered),
                      request);
    // This save ends here; passwordAnswered() sets the next one going once there is a hash.
    return false;
}

void EditUserPage::writeLoginNotes(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    // The server's note stands whenever it applies, with or without a lock-out warning below it.
    const com::String server = userlogin::serversLoginNote();
    if (!server.isEmpty()) {
        writer.breakLine();
        writer.text(server);
    }
    if (_lockOut.isEmpty())
        return;
    writer.breakLine();
    writer.text(com::String::formatted("%s ", _lockOut.text()));
    // Each saves the user, as "Save Changes" does, by its rule.
    writer.link(saveRule(), com::String::formatted("Save with \"%s\"", Application::singleton()->loginName().text()));
    // lastLink() is the link just written, so each action is bound before the next link is added.
    writer.lastLink()->action().bind(this, &EditUserPage::saveWithPresentLogin);
    writer.text(com::String(" or "));
    writer.link(saveRule(), com::String::formatted("Save with \"%s\"", loginEntry.text().text()));
    writer.lastLink()->action().bind(this, &EditUserPage::saveWithTypedLogin);
}

// The warning names a state of the login field, so it goes as soon as that field changes or one of
// its links is followed.
void EditUserPage::takeWarningBack()
{
    if (_lockOut.isEmpty())
        return;
    // Emptied before the rewrite, because writeLoginNotes() reads it to decide whether to write
    // the warning and its links.
    _lockOut = com::String();
    loginNotes.rewrite(this);
}

void EditUserPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditPersonBasePage::entryChanged(entry, empty, valid);
    if (entry == &loginEntry)
        takeWarningBack();
}

void EditUserPage::saveWithPresentLogin(qv::Link*)
{
    // The save goes through check() again; with the typed login equal to the present one,
    // lockOutWarning() has nothing to say.
    loginEntry.buffer().setString(Application::singleton()->loginName());
    takeWarningBack();
    saveAndFinish();
}

void EditUserPage::saveWithTypedLogin(qv::Link*)
{
    // Remembers the text and not merely a yes, so the consent holds for this login alone.
    _keptLogin = loginEntry.text();
    takeWarningBack();
    saveAndFinish();
}

void EditUserPage::passwordAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* request = dynamic_cast<SetPassword*>(answer);
    // Without a request as the answer the row keeps its null hash, and the next save asks for the
    // password again.
    if (request == nullptr)
        return;
    row.pass.set(request->hash);
    // The save runs once the editor is fore again.
    setPendingAction();
}

fabrication::LinkRule EditUserPage::saveRule()
{
    // The links in the login notes use this rule too, so they ask for the same right as the save
    // they start.
    return entryRight(schema::item::Entry_user, row.isNew() ? fabrication::Right::Add : fabrication::Right::Edit);
}

void EditUserPage::beforeSave(odbc::Transaction& transaction)
{
    // Made before the row is written, so that it knows the users as they were; afterSave() reads
    // that count. It must stay above the return below, or those who may edit roles would save
    // without a guard.
    _guard = std::make_unique<AdministratorGuard>(transaction);
    if (userlogin::mayEditRoles())
        return;
    // Whoever may not edit roles may not hand one out either.
    const std::int32_t allowed = row.isNew() ? ownRole() : storedRole(transaction, row.identity());
    // An unchanged role needs no right: with 3 allowed, a row holding 3 passes, while one holding
    // 4 asks for the right to edit roles.
    if (row.role.identity() != allowed)
        refuseRight(entryRight(schema::item::Entry_role, fabrication::Right::Edit), "Change the Role of a User");
}

void EditUserPage::afterSave(odbc::Transaction&)
{
    // Taken out of the member at once, so that _guard is empty for the next save even if something
    // below throws.
    std::unique_ptr<AdministratorGuard> guard = std::move(_guard);
    if (!guard)
        return;
    guard->check();
    const std::int32_t me = Application::singleton()->loginIdentity();
    // The count from before the save is used because the new user is stored by now: in a database
    // that was empty, before().users is 0 while a fresh count would find one.
    const bool first = me == 0 && guard->before().users == 0;
    // The same refusal as in check(), now asked of the login the row holds rather than of the text
    // in the field.
    const com::String login = userlogin::loginRefusal(first || row.identity() == me, row.login.displayText());
    if (!login.isEmpty())
        throw e::Failure(login);
    // The password page keeps every other user from going without a password where that locks
    // them out; here only whoever signs in next is held to it, so that another user's other fields
    // still save.
    const com::String password = first || row.identity() == me
        ? userlogin::passwordRefusal(true, !row.pass.displayText().equals(NoPasswordHash))
        : com::String();
    if (!password.isEmpty()) {
        // The password page is asked again at the next save, where it can be mended.
        row.pass.setNull();
        throw e::Failure(
            com::String::formatted("%s The password is asked for again at the next save.", password.text()));
    }
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteUserPage::DeleteUserPage() : DeletePage(row, com::String("Delete {User}?")) {}

DeleteUserPage::~DeleteUserPage() = default;

DeleteUserPage* DeleteUserPage::create(var::Identity* identity)
{
    DeleteUserPage* page = com::autorelease(new DeleteUserPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteUserPage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void DeleteUserPage::push(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    // The editor uses a plain pushPage(); here the page underneath may be showing the very user
    // that is deleted, so it is not simply returned to.
    page->pushPageThenPreviousStep(create(identity));
}

void DeleteUserPage::dealloc()
{
    // Still set only if a deletion failed before its guard was checked.
    _guard.reset();
    DeletePage::dealloc();
}

void DeleteUserPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.login);
    form.writeValueWithLabel(row.person.superRecord().name);
}

fabrication::LinkRule DeleteUserPage::deleteRule()
{
    return entryRight(schema::item::Entry_user, fabrication::Right::Delete);
}

void DeleteUserPage::beforeDelete(odbc::Transaction& transaction)
{
    // The guard has to see the users while this one is still among them; it is checked once the
    // row is gone.
    _guard = std::make_unique<AdministratorGuard>(transaction);
    // Removing the user resets its record, person and all.
    _person = row.person.record().identity();
}

void DeleteUserPage::afterDeleteInTransaction(odbc::Transaction& transaction)
{
    std::unique_ptr<AdministratorGuard> guard = std::move(_guard);
    // Checked before the person is touched, so a refusal leaves this method at once.
    if (guard)
        guard->check();
    // Copied and set back to 0, so that the page holds no person's identity after the deletion.
    const std::int32_t personIdentity = _person;
    _person = 0;
    // This comes after the user's own row is deleted, since until then that row itself refers to
    // the person.
    removePersonIfUnused(transaction, personIdentity);
}

// ---- The view -------------------------------------------------------------------------------------

ViewUserPage::UserQuery::UserQuery()
    : DerivedQuery(schema::column::User_person), alsoContact(person), alsoStudent(person), alsoTrainer(person),
      login(*this, schema::column::User_login), role(*this, schema::column::User_role),
      type(*this, schema::column::User_type)
{}

ViewUserPage::UserQuery::~UserQuery() = default;

ViewUserPage::ViewUserPage() : ViewPersonBasePage(com::String("{User}")) {}

ViewUserPage::~ViewUserPage() = default;

ViewUserPage* ViewUserPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewUserPage* page = com::autorelease(new ViewUserPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    page->setContext(context);
    return page;
}

void ViewUserPage::push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity, context));
}

void ViewUserPage::open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context)
{
    grid.startPage(create(identity, context));
}

void ViewUserPage::dealloc()
{
    _guard.reset();
    ViewPersonBasePage::dealloc();
}

void ViewUserPage::writeBody(fabrication::SectWriter& section)
{
    UserQuery query;
    query.load(shownIdentity());
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.login);
    form.writeValueWithLabel(query.type);
    // The query ends with this method, while links are clicked later. What they need is therefore
    // copied into members: the role here, the names, mobile number and e-mail address below.
    _role = query.role.identity();
    form.writeLabelOf(query.role);
    form.writeValueLink(roleFamily().rule(fabrication::GridLinkRights::View), query.role, com::String("View {Role}"));
    qv::Link* link = nullptr;
    // The action is bound only if the form has a last link and that link really is a qv::Link;
    // otherwise the role is shown without one.
    if (form.lastLink() != nullptr && form.lastLink()->asLink(link))
        link->action().bind(this, &ViewUserPage::roleClicked);
    writeDerivedWithHeading(form, query);
    const PersonFields person = query.person.fields();
    // Null becomes empty text, so that the menu can test with isEmpty() and the trial messages
    // always have a text to insert.
    _given = person.name.given.isNull() ? com::String("") : person.name.given.displayText();
    _surname = person.name.family.isNull() ? com::String("") : person.name.family.displayText();
    _mobile = person.mobile.isNull() ? com::String("") : person.mobile.displayText();
    _email = person.email.isNull() ? com::String("") : person.email.displayText();
    writeContactRoles(form, person, query.alsoContact, 0);
    writeStudentRole(form, person, query.alsoStudent);
    writeTrainerRole(form, person, query.alsoTrainer);
}

void ViewUserPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Opened to answer a question, the view offers only the question.
    if (pageContext() != nullptr)
        return;
    const fabrication::Right edit = entryRight(schema::item::Entry_user, fabrication::Right::Edit);
    menu.link(edit, com::String("Edit {User}"));
    menu.linkAction().bind(this, &ViewUserPage::editClicked);
    menu.link(entryRight(schema::item::Entry_user, fabrication::Right::Delete), com::String("Delete {User}"));
    menu.linkAction().bind(this, &ViewUserPage::deleteClicked);
    menu.link(edit, com::String("Set Password"));
    menu.linkAction().bind(this, &ViewUserPage::setPasswordClicked);
    // Needs more than "Set Password" does: the rights to edit and to delete users and the right to
    // edit roles, because a reset does not ask for the old password.
    menu.link(userlogin::resetRule(), com::String("Reset Password"));
    menu.linkAction().bind(this, &ViewUserPage::resetPasswordClicked);
    // _mobile and _email are what writeBody() last read; until it has run they are empty and both
    // trial links are greyed.
    menu.link(fabrication::LinkRule(edit).greyedIf(_mobile.isEmpty(), com::String("The {User} has no mobile number.")),
              com::String("Send Trial SMS"));
    menu.linkAction().bind(this, &ViewUserPage::trialSmsClicked);
    menu.link(fabrication::LinkRule(edit).greyedIf(_email.isEmpty(), com::String("The {User} has no e-mail address.")),
              com::String("Send Trial Email"));
    menu.linkAction().bind(this, &ViewUserPage::trialEmailClicked);
    writeArchivedToggle(menu, schema::item::Entry_user);
    writePrintMenu(menu, "User", shownIdentity());
}

void ViewUserPage::archiveBegun(odbc::Transaction& transaction)
{
    // Archiving is guarded like saving and deleting: the guard is made before the change and
    // checked in archiveSaved().
    _guard = std::make_unique<AdministratorGuard>(transaction);
}

void ViewUserPage::archiveSaved(odbc::Transaction&)
{
    std::unique_ptr<AdministratorGuard> guard = std::move(_guard);
    if (guard)
        guard->check();
}

void ViewUserPage::roleClicked(qv::Link*)
{
    // A user without a role has 0 here, and there is no role page to open.
    if (_role == 0)
        return;
    ViewRolePage::open(*this, var::Identity::create(_role));
}

void ViewUserPage::editClicked(qv::Link*) { EditUserPage::push(this, var::Identity::create(shownIdentity())); }

void ViewUserPage::deleteClicked(qv::Link*) { DeleteUserPage::push(this, var::Identity::create(shownIdentity())); }

void ViewUserPage::setPasswordClicked(qv::Link*)
{
    // The request is loaded at the click, so it carries the login and hash as stored at that
    // moment. The page asks for the old password unless the stored hash is NoPasswordHash.
    pushPage(SetPasswordPage::create(SetPassword::forUser(shownIdentity())));
}

void ViewUserPage::resetPasswordClicked(qv::Link*)
{
    // The same page, but its old-password field is disabled. Its save asks for the reset rights
    // itself, whatever the menu allowed.
    pushPage(SetPasswordPage::create(SetPassword::forReset(shownIdentity())));
}

void ViewUserPage::trialSmsClicked(qv::Link*) { sendTrialSms(_given, _mobile); }

// The address shown on the page serves as both sender and recipient of the message.
void ViewUserPage::trialEmailClicked(qv::Link*) { sendTrialEmail(_given, _surname, _email); }

// ---- Registration ---------------------------------------------------------------------------------

void registerUsersPages()
{
    // Each page reads the shared arguments in its own way; the list takes only the text, as its
    // first search.
    PageFactories::addPage("ManageUsersPage", [](const PageArguments& given) -> qv::Page* {
        return ManageUsersPage::create(com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewUserPage", [](const PageArguments& given) -> qv::Page* {
        // An object that is no PageContext gives a null context, and the view then offers its full
        // action menu.
        return ViewUserPage::create(var::Identity::create(given.number),
                                    dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("EditUserPage", [](const PageArguments& given) -> qv::Page* {
        // An Identity passed as the object goes before the number. With neither, the number 0
        // opens the editor for a new user.
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditUserPage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
}

fabrication::Right ViewUserPage::pageRight() { return entryRight(schema::item::Entry_user, fabrication::Right::View); }
