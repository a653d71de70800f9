#include "Lookups/ContactPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/PersonWords.h"
#include "records/Record.h"
#include "toolkit/qvLink.h"

namespace {

constexpr RowTable contacts = {
    .table = "Contact",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditContactPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteContactPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewContactPage::create(identity, nullptr); },
};

const RowTableFamily contactRows(contacts);

var::Identity* contactOrNew(var::Identity* identity)
{
    return identity != nullptr ? identity : var::Identity::create(0);
}

}  // namespace

const RowFamily& contactFamily() { return contactRows; }

EmployerPrimary::EmployerPrimary()
    : Record(schema::table::Employer), primaryContact(*this, schema::column::Employer_primaryContact)
{}

EmployerPrimary::~EmployerPrimary() = default;

// ---- The editor ---------------------------------------------------------------------------------

EditContactPage::EditContactPage(var::Identity* identity)
    : EditPersonBasePage(row, persons, com::String("{Add} {Contact}"), Contact),
      persons(*this, row.person.superRecord(), row.person), positionEntry(*this, row.position),
      phoneEntry(*this, row.phone), mobileEntry(*this, row.mobile), emailEntry(*this, row.email),
      facsimileEntry(*this, row.facsimile)
{
    // An empty position is stored as an empty text.
    positionEntry.setBlankIsNull(false);
    setIdentity(identity);
}

EditContactPage::~EditContactPage() = default;

EditContactPage* EditContactPage::create(var::Identity* identity)
{
    return com::autorelease(new EditContactPage(contactOrNew(identity)));
}

void EditContactPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void EditContactPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

EditContactPage* EditContactPage::createWithEmployer(var::Identity* identity, var::Identity* employer)
{
    EditContactPage* page = create(identity);
    page->_addWithEmployer = employer;
    return page;
}

void EditContactPage::startWithEmployer(fabrication::EntryStart& starter, var::Identity* identity,
                                        var::Identity* employer)
{
    starter.startPageInProcess(createWithEmployer(identity, employer));
}

void EditContactPage::dealloc()
{
    _addWithEmployer.clear();
    EditPersonBasePage::dealloc();
}

void EditContactPage::afterLoad()
{
    EditPersonBasePage::afterLoad();
    const std::int32_t me = Application::singleton()->loginIdentity();
    row.modifiedBy.storeIdentity(me);
    if (!row.isNew())
        return;
    row.createdBy.storeIdentity(me);
    if (!_addWithEmployer || _addWithEmployer->identity() == 0)
        throw e::Assertion("_addWithEmployer && _addWithEmployer->value()", __FILE__, __LINE__);
    row.employer.loadReferred(_addWithEmployer->identity());
}

void EditContactPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    EditPersonBasePage::writeForm(section, form);
    if (searchMode())
        return;
    form.writeHeading(com::String("{Contact} Details"));
    form.writeEntry(positionEntry);
    form.writeEntry(phoneEntry);
    form.writeEntry(mobileEntry);
    form.writeEntry(emailEntry);
    form.writeEntry(facsimileEntry);
}

bool EditContactPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &positionEntry)
        return searchMode();
    return EditPersonBasePage::allowsNull(entry);
}

void EditContactPage::useExisting(ExistingPerson* answer)
{
    if (answer->identity == 0)
        return;
    // One person is one contact of an employer at most: that contact is edited rather than a second
    // added.
    fabrication::Query existing(schema::table::Contact);
    fabrication::ReferValue employer(existing, schema::column::Contact_employer);
    fabrication::ReferValue person(existing, schema::column::Contact_person);
    employer.whereEquals(row.employer.isNull() ? 0 : row.employer.identity());
    person.whereEquals(answer->identity);
    existing.select(1);
    const bool found = existing.fetch();
    const std::int32_t contact = found ? existing.identity() : 0;
    existing.close();
    if (contact != 0)
        setIdentityValue(contact);
    else
        setCopySource(row.person, answer->identity);
    setFocusEntry(&positionEntry, false);
}

fabrication::LinkRule EditContactPage::saveRule()
{
    return contactFamily().rule(row.isNew() ? fabrication::GridLinkRights::Add : fabrication::GridLinkRights::Edit);
}

void EditContactPage::afterSave(odbc::Transaction& transaction)
{
    EditPersonBasePage::afterSave(transaction);
    if (!isAdding() || row.employer.isNull())
        return;
    EmployerPrimary employer;
    employer.loadUsing(transaction.command(), row.employer.identity());
    if (!employer.primaryContact.isNull())
        return;
    employer.primaryContact.storeIdentity(row.identity());
    employer.save(transaction);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteContactPage::DeleteContactPage() : DeleteRowPage(contactFamily(), row) {}

DeleteContactPage* DeleteContactPage::create(var::Identity* identity)
{
    DeleteContactPage* page = com::autorelease(new DeleteContactPage());
    page->setIdentity(contactOrNew(identity));
    return page;
}

void DeleteContactPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteContactPage::startFromPage(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

void DeleteContactPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.person.superRecord().name);
}

void DeleteContactPage::beforeDelete(odbc::Transaction& transaction)
{
    // Removing the contact resets its record, person and all.
    _person = row.person.record().identity();
    if (row.employer.isNull())
        return;
    EmployerPrimary employer;
    employer.loadInTransaction(transaction, row.employer.identity());
    if (employer.primaryContact.isNull() || employer.primaryContact.identity() != row.identity())
        return;
    employer.primaryContact.setNull();
    employer.save(transaction);
}

void DeleteContactPage::afterDeleteInTransaction(odbc::Transaction& transaction)
{
    const std::int32_t person = _person;
    _person = 0;
    removePersonIfUnused(transaction, person);
}

// ---- The picker ---------------------------------------------------------------------------------

SelectContactPage::ContactGrid::Contacts::Contacts()
    : Query(schema::table::Contact), employer(*this, schema::column::Contact_employer),
      person(*this, schema::column::Contact_person), position(*this, schema::column::Contact_position),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byNameTerm(byName, person.name.family, person.name.given, person.name.middle)
{}

SelectContactPage::ContactGrid::Contacts::~Contacts() = default;

SelectContactPage::ContactGrid::ContactGrid(SelectContactPage& page, std::int32_t employer)
    : FamilyPickerGrid(page, contactFamily(), query), _employer(employer)
{
    addColumn(query.person);
    addColumn(query.position);
}

void SelectContactPage::ContactGrid::addRecord(var::Identity* identity)
{
    EditContactPage::startWithEmployer(*this, identity, var::Identity::create(_employer));
}

SelectContactPage::SelectContactPage(var::Identity* holder, std::int32_t employer)
    : PickRowPage(contactFamily(), holder), _employer(employer), _contact(*this, search.employerContact),
      _grid(*this, employer)
{
    search.employer.loadReferred(employer);
    _contact.setFilter(true);
}

SelectContactPage* SelectContactPage::create(var::Identity* holder, const com::String& typed, std::int32_t employer)
{
    SelectContactPage* page = com::autorelease(new SelectContactPage(holder, employer));
    if (!typed.isEmpty())
        page->_contact.setSearchText(typed);
    return page;
}

void SelectContactPage::writeSearchRow(fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(search.employer);
    EmployerPrimary employer;
    if (_employer != 0)
        employer.load(_employer);
    _primary = employer.primaryContact.isNull() ? 0 : employer.primaryContact.identity();
    form.writeLabelOf(employer.primaryContact);
    if (_primary != 0) {
        form.writeValueLink(fabrication::noRight(), employer.primaryContact.person.name);
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()); link != nullptr)
            link->action().bind(this, &SelectContactPage::primaryClicked);
    }
    form.writeEntry(_contact);
}

void SelectContactPage::restrict(fabrication::Query&) { _grid.query.employer.whereEquals(_employer); }

void SelectContactPage::primaryClicked(qv::Link*)
{
    if (_primary != 0)
        choose(_primary);
}

// ---- The view -----------------------------------------------------------------------------------

ViewContactPage::ContactQuery::ContactQuery()
    : DerivedByQuery(schema::column::Contact_person), alsoContact(person), alsoStudent(person), alsoTrainer(person),
      alsoUser(person), employer(*this, schema::column::Contact_employer), email(*this, schema::column::Contact_email),
      facsimile(*this, schema::column::Contact_facsimile), mobile(*this, schema::column::Contact_mobile),
      phone(*this, schema::column::Contact_phone)
{}

ViewContactPage::ContactQuery::~ContactQuery() = default;

ViewContactPage::ViewContactPage() : ViewPersonBasePage(com::String("{Contact}")) {}

ViewContactPage::~ViewContactPage() = default;

ViewContactPage* ViewContactPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewContactPage* page = com::autorelease(new ViewContactPage());
    page->setIdentity(contactOrNew(identity));
    page->setContext(context);
    return page;
}

void ViewContactPage::open(qv::Page& page, var::Identity* identity, fabrication::PageContext* context)
{
    page.pushPage(create(identity, context));
}

void ViewContactPage::start(fabrication::EntryStart& starter, var::Identity* identity,
                            fabrication::PageContext* context)
{
    starter.startPageInProcess(create(identity, context));
}

void ViewContactPage::writeBody(fabrication::SectWriter& section)
{
    ContactQuery query;
    query.load(shownIdentity());
    fabrication::FormWriter form(section, false);
    writeDerivedByName(form, query);
    form.writeHeading(com::String("{Employer}"));
    form.writeValueWithLabel(query.employer.name);
    const PersonFields person = query.person.fields();
    form.writeHeading(com::String("Personal Details"));
    form.writeValueWithLabel(person.mobile);
    form.writeValueWithLabel(person.email);
    form.writeHeading(com::String("{Contact} Details"));
    form.writeValueWithLabel(query.phone);
    form.writeValueWithLabel(query.mobile);
    form.writeValueWithLabel(query.email);
    form.writeValueWithLabel(query.facsimile);
    writeContactRoles(form, person, query.alsoContact, shownIdentity());
    writeStudentRole(form, person, query.alsoStudent);
    writeTrainerRole(form, person, query.alsoTrainer);
    writeUserRole(form, person, query.alsoUser);
}

void ViewContactPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Opened to answer a question, the view offers only the question.
    if (pageContext() != nullptr)
        return;
    menu.link(contactFamily().rule(fabrication::GridLinkRights::Edit), com::String("Edit {Contact}"));
    menu.linkAction().bind(this, &ViewContactPage::editClicked);
    menu.link(contactFamily().rule(fabrication::GridLinkRights::Delete), com::String("Delete {Contact}"));
    menu.linkAction().bind(this, &ViewContactPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_employer);
}

void ViewContactPage::editClicked(qv::Link*) { EditContactPage::open(*this, var::Identity::create(shownIdentity())); }

void ViewContactPage::deleteClicked(qv::Link*)
{
    DeleteContactPage::startFromPage(*this, var::Identity::create(shownIdentity()));
}

// A contact is an employer's: seen by the right to view employers.
fabrication::Right ViewContactPage::pageRight()
{
    return entryRight(schema::item::Entry_employer, fabrication::Right::View);
}
