/*
 * Builds the four pages for a person: an editor, a delete page, a view and a searchable list. The
 * list hands a row's identity to the other three through their open functions, while the view
 * reaches the editor and the delete page through push. Each create function returns an
 * autoreleased page, and in the editor, delete page and view it turns a null identity into one
 * holding 0. Rights hang on two entries, user for the list's own links and student for the view's,
 * so a page's rule has to match the way it was reached.
 */
#include "People/PersonPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "toolkit/qvLink.h"

namespace personpages {

const PermissionEntry& rightsOn(framework::ModelOfChoiceItem* entry) { return entryPermission(entry); }

}  // namespace personpages

using namespace personpages;

// ---- The editor -----------------------------------------------------------------------------------

EditPersonPage::EditPersonPage(var::Identity* identity)
    : EditPersonBasePage(row, entries, com::String("{Add} {Person}"), Person), entries(*this, row)
{
    // Set in the body because the members are built by then: the base constructor receives entries
    // before that member is initialised.
    setIdentity(identity);
}

EditPersonPage* EditPersonPage::create(var::Identity* identity)
{
    // The constructor never sees null: a missing identity becomes one holding 0, the same value
    // that useExisting() reads as no person chosen.
    return com::autorelease(new EditPersonPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditPersonPage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void EditPersonPage::push(qv::Page* page, var::Identity* identity)
{
    // Checked before create(), so a null page throws the assertion and no editor is made.
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity));
}

void EditPersonPage::dealloc() { EditPersonBasePage::dealloc(); }

// An answer of 42 turns this page into the editor of person 42, while 0 leaves its identity as it
// was. The answer is dereferenced at once, so it must not be null.
void EditPersonPage::useExisting(ExistingPerson* answer)
{
    // The chosen person is the one edited, with the whole form; none goes on adding.
    if (answer->identity != 0)
        setIdentityValue(answer->identity);
}

// ---- The delete page ----------------------------------------------------------------------------

DeletePersonPage::DeletePersonPage(framework::ModelOfChoiceItem* rightsEntry)
    : DeletePage(row, com::String("Delete {Person}?")), _rightsEntry(rightsEntry)
{}

// The rights entry decides what deleteRule() asks for, and it stays fixed for the life of the
// page. A null entry is allowed and selects the stricter rule that needs two rights.
DeletePersonPage* DeletePersonPage::create(var::Identity* identity, framework::ModelOfChoiceItem* rightsEntry)
{
    DeletePersonPage* page = com::autorelease(new DeletePersonPage(rightsEntry));
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeletePersonPage::open(fabrication::Entry& grid, var::Identity* identity)
{
    // The list takes its link rights from the user entry, so a deletion started there is checked
    // against the same entry.
    grid.startPage(create(identity, schema::item::Entry_user));
}

void DeletePersonPage::push(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    // The view writes its delete link under the student entry's right, so the page it pushes must
    // be given that entry too. Otherwise a person could follow the link and then be judged by a
    // different right.
    page->pushPageThenPreviousStep(create(identity, schema::item::Entry_student));
}

// The entry's own right; else both the users' and the students', as a person is both.
fabrication::LinkRule DeletePersonPage::deleteRule()
{
    if (_rightsEntry != nullptr)
        return entryRight(_rightsEntry, fabrication::Right::Delete);
    // Reached when create() was given a null entry, since open() and push() both name one.
    // andRight() joins the two, so holding the delete right on just one of the entries is not
    // enough.
    return fabrication::LinkRule(entryRight(schema::item::Entry_user, fabrication::Right::Delete))
        .andRight(entryRight(schema::item::Entry_student, fabrication::Right::Delete));
}

void DeletePersonPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
}

// ---- The view -------------------------------------------------------------------------------------

ViewPersonPage::PersonQuery::PersonQuery()
    : Query(schema::table::Person), title(*this, schema::column::Person_title),
      name(*this, schema::column::Person_name), gender(*this, schema::column::Person_gender),
      dob(*this, schema::column::Person_dob), residential(*this, schema::column::Person_residentialAddress),
      postal(*this, schema::column::Person_postalAddress), homePhone(*this, schema::column::Person_homePhone),
      workPhone(*this, schema::column::Person_workPhone), mobile(*this, schema::column::Person_mobile),
      email(*this, schema::column::Person_email), emailAlternative(*this, schema::column::Person_emailAlternative),
      alsoContact(*this), alsoStudent(*this), alsoTrainer(*this), alsoUser(*this)
{}

ViewPersonPage::PersonQuery::~PersonQuery() = default;

// The values are matched by position, so their order must follow the declaration of PersonFields.
// Two fields of one type could be swapped without a compile error and would then show under each
// other's label.
ViewPersonBasePage::PersonFields ViewPersonPage::PersonQuery::fields()
{
    return PersonFields{identity(), title,     name,      gender, dob,   residential,
                        postal,     homePhone, workPhone, mobile, email, emailAlternative};
}

ViewPersonPage::ViewPersonPage() : ViewPersonBasePage(com::String("{Person}")) {}

// The context may be null, which is the ordinary case. When one is given, writeActionMenu() leaves
// out the edit and delete links.
ViewPersonPage* ViewPersonPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewPersonPage* page = com::autorelease(new ViewPersonPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    page->setContext(context);
    return page;
}

void ViewPersonPage::push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity, context));
}

void ViewPersonPage::open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context)
{
    grid.startPage(create(identity, context));
}

void ViewPersonPage::writeBody(fabrication::SectWriter& section)
{
    PersonQuery query;
    // The query is local, so each writing of the body reads the person afresh. Loading comes
    // before fields(), which also passes on the query's identity, and before the role writers that
    // use the also... parts.
    query.load(shownIdentity());
    fabrication::FormWriter form(section, false);
    const PersonFields person = query.fields();
    writePerson(form, person);
    writeContactRoles(form, person, query.alsoContact, 0);
    writeStudentRole(form, person, query.alsoStudent);
    writeTrainerRole(form, person, query.alsoTrainer);
    writeUserRole(form, person, query.alsoUser);
}

void ViewPersonPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Opened to answer a question, the view offers only the question.
    if (pageContext() != nullptr)
        return;
    // linkAction() takes nothing to tell links apart, so each bind must directly follow the link
    // it belongs to. Putting another link in between would give the handler to the wrong one.
    menu.link(entryRight(schema::item::Entry_student, fabrication::Right::Edit), com::String("Edit {Person}"));
    menu.linkAction().bind(this, &ViewPersonPage::editClicked);
    menu.link(entryRight(schema::item::Entry_student, fabrication::Right::Delete), com::String("Delete {Person}"));
    menu.linkAction().bind(this, &ViewPersonPage::deleteClicked);
}

// Passes a new identity object built from the shown number, so the editor does not share one with
// this view. The editor can change its identity in useExisting().
void ViewPersonPage::editClicked(qv::Link*) { EditPersonPage::push(this, var::Identity::create(shownIdentity())); }

void ViewPersonPage::deleteClicked(qv::Link*) { DeletePersonPage::push(this, var::Identity::create(shownIdentity())); }

// ---- The list -------------------------------------------------------------------------------------

ManagePeoplePage::PersonGrid::PersonListQuery::PersonListQuery()
    : Query(schema::table::Person), name(*this, schema::column::Person_name), dob(*this, schema::column::Person_dob),
      gender(*this, schema::column::Person_gender),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _nameTerm(byName, name.family, name.given, name.middle)
{}

ManagePeoplePage::PersonGrid::PersonListQuery::~PersonListQuery() = default;

ManagePeoplePage::PersonGrid::PersonGrid(ManagePeoplePage& page)
    : SimpleGridEntry(page, com::String("{Person}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.name);
    addColumn(query.dob);
    addColumn(query.gender);
}

// The constructor passes allLinks to the base, and this method supplies the rights of the user
// entry. They are worked out on each call and kept in _rights because a reference is returned: a
// local would be gone by then. The next call overwrites what an earlier reference points to.
const fabrication::GridLinkRights& ManagePeoplePage::PersonGrid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_user);
    return _rights;
}

// Adding and editing open the same editor, and saveRule() tells the two apart later through
// isAdding().
void ManagePeoplePage::PersonGrid::addRecord(var::Identity* identity) { EditPersonPage::open(*this, identity); }

void ManagePeoplePage::PersonGrid::editRecord(var::Identity* identity) { EditPersonPage::open(*this, identity); }

void ManagePeoplePage::PersonGrid::deleteRecord(var::Identity* identity) { DeletePersonPage::open(*this, identity); }

void ManagePeoplePage::PersonGrid::viewRecord(var::Identity* identity)
{
    // The null context makes the view write its edit and delete links.
    ViewPersonPage::open(*this, identity, nullptr);
}

ManagePeoplePage::ManagePeoplePage()
    : EntryPage(com::String("{Person|s}")), _searchEntry(*this, _search.person), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _searchEntry.setFilter(true);
}

ManagePeoplePage* ManagePeoplePage::create(const com::String& searchText)
{
    ManagePeoplePage* page = com::autorelease(new ManagePeoplePage());
    // Empty text, as push() passes, leaves the search entry untouched, so the list opens without a
    // search.
    if (!searchText.isEmpty())
        page->_searchEntry.setSearchText(searchText);
    return page;
}

void ManagePeoplePage::push(qv::Page* page)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(com::String()));
}

// Leaving the search entry has two outcomes. With 0 chosen the page is refreshed, and writeBody()
// narrows the grid by what was typed; with 57 chosen the view of person 57 is pushed instead.
// Other entries keep the base behaviour.
void ManagePeoplePage::advanceFrom(fabrication::Entry* entry)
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
    // Picked in the search field, past the grid's view link.
    refuseRight(entryRight(schema::item::Entry_user, fabrication::Right::View), "View {Person}");
    ViewPersonPage::push(this, var::Identity::create(chosen), nullptr);
}

void ManagePeoplePage::writeBody(fabrication::SectWriter& writer)
{
    {
        // The inner braces end the form writer's life before the grid is written to the same
        // section writer.
        fabrication::FormWriter form(writer, false);
        form.writeEntry(_searchEntry);
    }
    // The grid's query outlives a single writing of the page, so its conditions are emptied before
    // the current search is put in. Without this, those of an earlier search would still narrow
    // the list.
    _grid.query.Where::clear();
    _searchEntry.fillRecord(_grid.query);
    writer.writeGridEntry(_grid);
}

void ManagePeoplePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManagePeoplePage::searchClicked);
}

fabrication::LinkRule EditPersonPage::saveRule()
{
    // Saving needs the add right for a new person and the edit right for an existing one, both on
    // the student entry, even when the editor was opened from the list with its user rights.
    return entryRight("student", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}
