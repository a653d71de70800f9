#include "People/TrainerPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "toolkit/qvLink.h"

namespace trainerpages {

const PermissionEntry& trainerRights() { return entryPermission(schema::item::Entry_trainer); }

void requireTrainerRight(int right, const char* action) { refuseUnlessAllowed(right, action, "Trainer"); }

void fillTrainerLinkRights(fabrication::GridLinkRights& out) { out = entryLinkRights(schema::item::Entry_trainer); }

void stampUser(UserRefer& refer)
{
    const std::int32_t user = Application::singleton()->loginIdentity();
    if (user == 0)
        refer.setNull();
    else
        refer.loadReferred(user);
}

// The pages both grids open, each refused without its right.
void addOrEditTrainer(fabrication::Entry& grid, var::Identity* identity, bool adding)
{
    requireTrainerRight(adding ? trainerRights().add : trainerRights().edit, adding ? "Add" : "Edit");
    EditTrainerPage::open(grid, identity);
}

void removeTrainer(fabrication::Entry& grid, var::Identity* identity)
{
    requireTrainerRight(trainerRights().drop, "Delete");
    DeleteTrainerPage::open(grid, identity);
}

void viewTrainer(fabrication::Entry& grid, var::Identity* identity)
{
    requireTrainerRight(trainerRights().view, "View");
    ViewTrainerPage::open(grid, identity, nullptr);
}

}  // namespace trainerpages

using namespace trainerpages;

// ---- The editor -----------------------------------------------------------------------------------

EditTrainerPage::EditTrainerPage(var::Identity* identity)
    : EditPersonBasePage(row, persons, com::String("{Add} {Trainer}"), Trainer),
      persons(*this, row.person.superRecord(), row.person), phoneEntry(*this, row.phone),
      mobileEntry(*this, row.mobile), emailEntry(*this, row.email)
{
    setIdentity(identity);
}

EditTrainerPage* EditTrainerPage::create(var::Identity* identity)
{
    return com::autorelease(new EditTrainerPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditTrainerPage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void EditTrainerPage::push(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity));
}

void EditTrainerPage::dealloc() { EditPersonBasePage::dealloc(); }

void EditTrainerPage::afterLoad()
{
    EditPersonBasePage::afterLoad();
    stampUser(row.modifiedBy);
    if (isAdding())
        stampUser(row.createdBy);
}

void EditTrainerPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    EditPersonBasePage::writeForm(section, form);
    if (searchMode())
        return;
    form.writeHeading(com::String("{Trainer} Details"));
    form.writeEntry(phoneEntry);
    form.writeEntry(mobileEntry);
    form.writeEntry(emailEntry);
}

void EditTrainerPage::useExisting(ExistingPerson* answer)
{
    // A person has one trainer row at most: that one is edited rather than a second added.
    if (answer->trainer != 0)
        setIdentityValue(answer->trainer);
    else if (answer->identity != 0)
        setCopySource(row.person, answer->identity);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteTrainerPage::DeleteTrainerPage() : DeletePage(row, com::String("Delete {Trainer}?")) {}

DeleteTrainerPage* DeleteTrainerPage::create(var::Identity* identity)
{
    DeleteTrainerPage* page = com::autorelease(new DeleteTrainerPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteTrainerPage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void DeleteTrainerPage::push(qv::Page* page, var::Identity* identity)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPageThenPreviousStep(create(identity));
}

void DeleteTrainerPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.person.superRecord().name);
}

void DeleteTrainerPage::beforeDelete(odbc::Transaction&)
{
    // Removing the trainer resets its record, person and all.
    _person = row.person.record().identity();
}

void DeleteTrainerPage::afterDelete(odbc::Command* command)
{
    if (_person == 0)
        return;
    try {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(command);
        PersonAlter person;
        person.loadInTransaction(transaction, _person);
        person.remove(transaction);
        transaction.commit();
    } catch (const e::StillReferenced&) {
        // The person has another role, or rows that name it: it stays.
    } catch (const com::Exception& failure) {
        // The trainer is gone whatever happened to its person: the delete still completes.
        showAttentionForException(failure);
    }
    _person = 0;
}

// ---- The view -------------------------------------------------------------------------------------

ViewTrainerPage::TrainerQuery::TrainerQuery()
    : DerivedByQuery(schema::column::Trainer_person), alsoContact(person), alsoStudent(person), alsoUser(person),
      email(*this, schema::column::Trainer_email), mobile(*this, schema::column::Trainer_mobile),
      phone(*this, schema::column::Trainer_phone)
{}

ViewTrainerPage::TrainerQuery::~TrainerQuery() = default;

ViewTrainerPage::ViewTrainerPage() : ViewPersonBasePage(com::String("{Trainer}")) {}

ViewTrainerPage* ViewTrainerPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewTrainerPage* page = com::autorelease(new ViewTrainerPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    page->setContext(context);
    return page;
}

void ViewTrainerPage::push(qv::Page* page, var::Identity* identity, fabrication::PageContext* context)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(identity, context));
}

void ViewTrainerPage::open(fabrication::Entry& grid, var::Identity* identity, fabrication::PageContext* context)
{
    grid.startPage(create(identity, context));
}

void ViewTrainerPage::writeBody(fabrication::SectWriter& section)
{
    TrainerQuery query;
    query.load(shownIdentity());
    fabrication::FormWriter form(section, false);
    writeDerivedByWithHeading(form, query);
    form.writeHeading(com::String("{Trainer} Details"));
    form.writeValueWithLabel(query.phone);
    form.writeValueWithLabel(query.mobile);
    form.writeValueWithLabel(query.email);
    const PersonFields person = query.person.fields();
    writeContactRoles(form, person, query.alsoContact, 0);
    writeStudentRole(form, person, query.alsoStudent);
    writeUserRole(form, person, query.alsoUser);
}

void ViewTrainerPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Opened to answer a question, the view offers only the question.
    if (pageContext() != nullptr)
        return;
    menu.link(trainerRights().edit != 0, com::String("Edit {Trainer}"));
    menu.linkAction().bind(this, &ViewTrainerPage::editClicked);
    menu.link(trainerRights().drop != 0, com::String("Delete {Trainer}"));
    menu.linkAction().bind(this, &ViewTrainerPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_trainer);
    writePrintMenu(menu, "Trainer", shownIdentity());
    writeMergeTrainerLink(menu);
}

void ViewTrainerPage::editClicked(qv::Link*)
{
    requireTrainerRight(trainerRights().edit, "Edit");
    EditTrainerPage::push(this, var::Identity::create(shownIdentity()));
}

void ViewTrainerPage::deleteClicked(qv::Link*)
{
    requireTrainerRight(trainerRights().drop, "Delete");
    DeleteTrainerPage::push(this, var::Identity::create(shownIdentity()));
}

// ---- The lists ------------------------------------------------------------------------------------

TrainerListQuery::Person::Person(fabrication::ValueContainer& container)
    : PersonRefer(container, schema::column::Trainer_person), dob(this, schema::column::Person_dob),
      gender(this, schema::column::Person_gender)
{}

TrainerListQuery::Person::~Person() = default;

TrainerListQuery::TrainerListQuery()
    : Query(schema::table::Trainer), person(*this),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _nameTerm(byName, person.name.family, person.name.given, person.name.middle)
{}

TrainerListQuery::~TrainerListQuery() = default;

ManageTrainersPage::TrainerGrid::TrainerGrid(ManageTrainersPage& page)
    : SimpleGridEntry(page, com::String("{Trainer}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.person.name);
    addColumn(query.person.dob);
    addColumn(query.person.gender);
}

const fabrication::GridLinkRights& ManageTrainersPage::TrainerGrid::linkRights()
{
    fillTrainerLinkRights(_rights);
    return _rights;
}

void ManageTrainersPage::TrainerGrid::addRecord(var::Identity* identity) { addOrEditTrainer(*this, identity, true); }

void ManageTrainersPage::TrainerGrid::editRecord(var::Identity* identity) { addOrEditTrainer(*this, identity, false); }

void ManageTrainersPage::TrainerGrid::deleteRecord(var::Identity* identity) { removeTrainer(*this, identity); }

void ManageTrainersPage::TrainerGrid::viewRecord(var::Identity* identity) { viewTrainer(*this, identity); }

ManageTrainersPage::ManageTrainersPage()
    : EntryPage(com::String("{Trainer|s}")), _picker(*this, _search.trainer), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

ManageTrainersPage* ManageTrainersPage::create(const com::String& typed)
{
    ManageTrainersPage* page = com::autorelease(new ManageTrainersPage());
    if (!typed.isEmpty())
        page->_picker.setSearchText(typed);
    return page;
}

void ManageTrainersPage::push(qv::Page* page)
{
    if (page == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    page->pushPage(create(com::String()));
}

void ManageTrainersPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_picker) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = _picker.identityChosen();
    if (chosen == 0) {
        refresh();
        return;
    }
    requireTrainerRight(trainerRights().view, "View");
    ViewTrainerPage::push(this, var::Identity::create(chosen), nullptr);
}

void ManageTrainersPage::writeBody(fabrication::SectWriter& writer)
{
    SelectRowPage::writeRestricted(writer, _picker, _grid, nullptr);
}

void ManageTrainersPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ManageTrainersPage::searchClicked);
}

// ---- The picker -----------------------------------------------------------------------------------

SelectTrainerPage::TrainerGrid::TrainerGrid(SelectTrainerPage& page) : RowGrid(page, com::String("{Trainer}"), query)
{
    addColumn(query.person.name);
}

const fabrication::GridLinkRights& SelectTrainerPage::TrainerGrid::linkRights()
{
    fillTrainerLinkRights(_rights);
    return _rights;
}

void SelectTrainerPage::TrainerGrid::addRecord(var::Identity* identity) { addOrEditTrainer(*this, identity, true); }

void SelectTrainerPage::TrainerGrid::editRecord(var::Identity* identity) { addOrEditTrainer(*this, identity, false); }

void SelectTrainerPage::TrainerGrid::deleteRecord(var::Identity* identity) { removeTrainer(*this, identity); }

void SelectTrainerPage::TrainerGrid::viewRecord(var::Identity* identity) { viewTrainer(*this, identity); }

SelectTrainerPage::SelectTrainerPage(var::Identity* holder)
    : SelectRowPage(com::String("Select {a Trainer}"), holder), _picker(*this, search.trainer), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

SelectTrainerPage* SelectTrainerPage::create(var::Identity* holder, const com::String& typed)
{
    SelectTrainerPage* page = com::autorelease(new SelectTrainerPage(holder));
    if (!typed.isEmpty())
        page->_picker.setSearchText(typed);
    return page;
}
