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

namespace {

constexpr RowTable trainers = {
    .table = "Trainer",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditTrainerPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteTrainerPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewTrainerPage::create(identity, nullptr); },
};

const RowTableFamily trainerRows(trainers);

void stampUser(UserRefer& refer)
{
    const std::int32_t user = Application::singleton()->loginIdentity();
    if (user == 0)
        refer.setNull();
    else
        refer.loadReferred(user);
}

}  // namespace

const RowFamily& trainerFamily() { return trainerRows; }

// ---- The editor -----------------------------------------------------------------------------------

EditTrainerPage::EditTrainerPage(var::Identity* identity)
    : EditPersonBasePage(row, persons, trainerFamily().caption(RowFamily::EditTitle), Trainer),
      persons(*this, row.person.superRecord(), row.person), phoneEntry(*this, row.phone),
      mobileEntry(*this, row.mobile), emailEntry(*this, row.email)
{
    setIdentity(identity);
}

EditTrainerPage* EditTrainerPage::create(var::Identity* identity)
{
    return com::autorelease(new EditTrainerPage(orNewRow(identity)));
}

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

DeleteTrainerPage::DeleteTrainerPage() : DeleteRowPage(trainerFamily(), row) {}

DeleteTrainerPage* DeleteTrainerPage::create(var::Identity* identity)
{
    DeleteTrainerPage* page = com::autorelease(new DeleteTrainerPage());
    page->setIdentity(orNewRow(identity));
    return page;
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

ViewTrainerPage::ViewTrainerPage() : ViewPersonBasePage(trainerFamily().caption(RowFamily::Item)) {}

ViewTrainerPage* ViewTrainerPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewTrainerPage* page = com::autorelease(new ViewTrainerPage());
    page->setIdentity(orNewRow(identity));
    page->setContext(context);
    return page;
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
    const RowFamily& family = trainerFamily();
    menu.link(family.rule(fabrication::GridLinkRights::Edit), family.caption(RowFamily::EditLink));
    menu.linkAction().bind(this, &ViewTrainerPage::editClicked);
    menu.link(family.rule(fabrication::GridLinkRights::Delete), family.caption(RowFamily::DeleteLink));
    menu.linkAction().bind(this, &ViewTrainerPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_trainer);
    writePrintMenu(menu, "Trainer", shownIdentity());
    writeMergeTrainerLink(menu);
}

void ViewTrainerPage::editClicked(qv::Link*)
{
    pushPage(EditTrainerPage::create(var::Identity::create(shownIdentity())));
}

void ViewTrainerPage::deleteClicked(qv::Link*)
{
    trainerFamily().startDeleteFromPage(*this, var::Identity::create(shownIdentity()));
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

ManageTrainersPage::TrainerGrid::TrainerGrid(ManageTrainersPage& page) : FamilyGrid(page, trainerFamily(), query)
{
    addColumn(query.person.name);
    addColumn(query.person.dob);
    addColumn(query.person.gender);
}

ManageTrainersPage::ManageTrainersPage()
    : ManageRowsPage(trainerFamily()), _picker(*this, _search.trainer), _grid(*this)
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

// ---- The picker -----------------------------------------------------------------------------------

SelectTrainerPage::TrainerGrid::TrainerGrid(SelectTrainerPage& page) : FamilyPickerGrid(page, trainerFamily(), query)
{
    addColumn(query.person.name);
}

SelectTrainerPage::SelectTrainerPage(var::Identity* holder)
    : PickRowPage(trainerFamily(), holder), _picker(*this, search.trainer), _grid(*this)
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

fabrication::LinkRule EditTrainerPage::saveRule()
{
    return entryRight("trainer", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

fabrication::Right ViewTrainerPage::pageRight()
{
    return entryRight(schema::item::Entry_trainer, fabrication::Right::View);
}
