/*
 * Builds the Employer pages: a list that can export contact details to a workbook, a picker, a
 * view with a grid of contacts, an editor and a delete page; it also adds the employers to an
 * employer group's view. A delivery location can be linked to an employer through its isEmployer
 * part. The editor creates or updates that location in the transaction that saves the employer,
 * copying name and address to it, and the delete page looks it up and announces that it goes too.
 * The list and the picker share one criterion object, which writes the group entry and restricts
 * the grid's query to the chosen group.
 */
#include "Lookups/EmployerPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "Lookups/ContactPages.h"
#include "Lookups/SimpleTypes.h"
#include "Shared/Documents.h"
#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/ListGrid.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "shell/FrameworkApplication.h"
#include "toolkit/qvLink.h"

namespace {

constexpr RowTable employers = {
    .table = "Employer",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditEmployerPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteEmployerPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewEmployerPage::create(identity); },
};

const RowTableFamily employerRows(employers);

// A null identity asks for a new employer. It becomes an identity of number 0, so the pages
// receive an object in either case.
var::Identity* employerOrNew(var::Identity* identity)
{
    return identity != nullptr ? identity : var::Identity::create(0);
}

// Controls whether a group can be searched for or entered. A group that an employer already has
// stays in its row, and the view and delete pages show it even while this is false.
bool groupsShown() { return Policy::global().get(Policy::employerGroup); }

qv::Page* groupPickerPage(EmployerGroupEntry& entry)
{
    // The text is a local passed by address, so the pointer is good for the duration of the call
    // below and no longer.
    const com::String typed = entry.text();
    return EmployerGroup::instance()->createSelectPage(entry.selectionAnswer(), &typed);
}

// ---- The contact export's columns ---------------------------------------------------------------

using Employers = ManageEmployersPage::EmployerGrid::Employers;
using fabrication::TableWriter;

// Each column names its heading, its width and the function that picks a value from the current
// row. Most of them point at a value; given names and state have a cell function of their own,
// because the text they write is computed from the row.
constexpr fabrication::TableColumn<Employers> ContactColumns[] = {
    fabrication::workbookColumn<Employers>("Employer", 40,
                                           [](Employers& row) -> fabrication::Value& { return row.name; }),
    fabrication::workbookColumn<Employers>("Email", 40,
                                           [](Employers& row) -> fabrication::Value& { return row.email; }),
    fabrication::workbookColumn<Employers>("Phone", 15,
                                           [](Employers& row) -> fabrication::Value& { return row.phone; }),
    fabrication::workbookColumn<Employers>("Contact Title", 5,
                                           [](Employers& row) -> fabrication::Value& { return row.contactTitle; }),
    fabrication::workbookColumn<Employers>(
        "Contact Surname", 20,
        [](Employers& row) -> fabrication::Value& { return row.primaryContact.person.name.family; }),
    {.caption = "Contact Given Names",
     .cell = [](Employers& row, TableWriter& writer) { writer.text(row.primaryContact.person.name.givenNames()); },
     .format = {.workbookWidth = 25},
     .shown = TableWriter::Workbook},
    fabrication::workbookColumn<Employers>("Contact Email", 40,
                                           [](Employers& row) -> fabrication::Value& { return row.contactEmail; }),
    fabrication::workbookColumn<Employers>("Contact Mobile", 15,
                                           [](Employers& row) -> fabrication::Value& { return row.contactMobile; }),
    fabrication::workbookColumn<Employers>("Contact Phone", 15,
                                           [](Employers& row) -> fabrication::Value& { return row.contactPhone; }),
    fabrication::workbookColumn<Employers>(
        "Postal Line 1", 20, [](Employers& row) -> fabrication::Value& { return row.mailingAddress.street1; }),
    fabrication::workbookColumn<Employers>(
        "Postal Line 2", 20, [](Employers& row) -> fabrication::Value& { return row.mailingAddress.street2; }),
    fabrication::workbookColumn<Employers>(
        "Postal Suburb", 20, [](Employers& row) -> fabrication::Value& { return row.mailingAddress.suburb; }),
    {.caption = "Postal State",
     .cell =
         [](Employers& row, TableWriter& writer) {
             // The state's code is asked for after the null test; a null state gives an empty
             // text.
             const fabrication::StateValue& state = row.mailingAddress.state;
             writer.text(state.isNull() ? com::String() : com::String(state.get().code()));
         },
     .format = {.workbookWidth = 5},
     .shown = TableWriter::Workbook},
    fabrication::workbookColumn<Employers>(
        "Postal Postcode", 5, [](Employers& row) -> fabrication::Value& { return row.mailingAddress.postcode; }),
};

}  // namespace

const RowFamily& employerFamily() { return employerRows; }

// ---- The lists ----------------------------------------------------------------------------------

EmployerListQuery::EmployerListQuery()
    : Query(schema::table::Employer), group(*this, schema::column::Employer_group),
      name(*this, schema::column::Employer_name),
      byName(*this, com::String("{Employer.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

EmployerListQuery::~EmployerListQuery() = default;

// The entry edits the same searched value that restrict reads later. This is how a choice made in
// the form reaches the query, and why that value has to live as long as the criterion.
EmployerGroupCriterion::EmployerGroupCriterion(fabrication::EntryContainer& page, EmployerGroupRefer& searched)
    : _searched(searched), _entry(page, searched)
{}

void EmployerGroupCriterion::write(fabrication::FormWriter& form)
{
    if (groupsShown())
        form.writeEntry(_entry);
}

void EmployerGroupCriterion::restrict(EmployerGroupRefer& listed)
{
    // Without a chosen group no condition is added, so employers of every group, and those without
    // one, are listed.
    if (!_searched.isNull())
        listed.whereEquals(_searched.identity());
}

qv::Page* EmployerGroupCriterion::pageFor(fabrication::Entry* entry)
{
    // Null means that the entry is not this criterion's, and the calling page then asks its base
    // class.
    return entry == &_entry ? groupPickerPage(_entry) : nullptr;
}

// The contact's email and phones hang on primaryContact, and the title hangs on that contact's
// person. One row therefore brings together the employer, the primary contact and the person,
// which is what the export's columns draw on.
ManageEmployersPage::EmployerGrid::Employers::Employers()
    : primaryContact(*this, schema::column::Employer_primaryContact), email(*this, schema::column::Employer_email),
      phone(*this, schema::column::Employer_phone), mailingAddress(*this, schema::column::Employer_mailingAddress),
      contactEmail(primaryContact, schema::column::Contact_email),
      contactMobile(primaryContact, schema::column::Contact_mobile),
      contactPhone(primaryContact, schema::column::Contact_phone),
      contactTitle(primaryContact.person, schema::column::Person_title)
{}

ManageEmployersPage::EmployerGrid::Employers::~Employers() = default;

ManageEmployersPage::EmployerGrid::EmployerGrid(ManageEmployersPage& page) : FamilyGrid(page, employerFamily(), query)
{
    // The grid shows two columns; the query's other values are there for the export.
    addColumn(query.name);
    addColumn(query.primaryContact);
}

ManageEmployersPage::ManageEmployersPage()
    : ManageRowsPage(employerFamily()), _employer(*this, _search.employer), _group(*this, _search.employerGroup),
      _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _employer.setFilter(true);
}

ManageEmployersPage* ManageEmployersPage::create() { return com::autorelease(new ManageEmployersPage()); }

void ManageEmployersPage::open(qv::Page& page) { page.pushPage(create()); }

void ManageEmployersPage::writeCriteria(fabrication::FormWriter& form) { _group.write(form); }

// The query passed in is not used, because the condition belongs on the group value that the
// grid's own query holds as a member.
void ManageEmployersPage::restrict(fabrication::Query&) { _group.restrict(_grid.query.group); }

qv::Page* ManageEmployersPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The group entry is asked first. Any other entry yields null here and goes on to the base
    // class.
    if (qv::Page* picker = _group.pageFor(entry))
        return picker;
    return ManageRowsPage::pageFor(entry, action, argument);
}

void ManageEmployersPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ManageRowsPage::writeActionMenu(writer);
    writer.link(fabrication::noRight(), com::String("Export Contact Details to Excel"));
    writer.linkAction().bind(this, &ManageEmployersPage::exportClicked);
}

void ManageEmployersPage::exportClicked(qv::Link*)
{
    // The lambda does the writing and receives the path by reference, so the name settled while
    // writing is available to openWritten.
    shared::openWritten(*this, [this](file::Path& written) { writeContacts(written); });
}

void ManageEmployersPage::writeContacts(file::Path& written)
{
    com::AutoreleaseScope scope;
    // One localized text serves twice: the file name is made from it, and begin receives it as the
    // title, although no title row is written.
    const com::String title = framework::localize(com::String("{Employer|s}"));
    // The headings are the sheet's first row: no title, date or gap above them.
    WorkbookTableWriter writer(written,
                               {.fileName = WorkbookTableWriter::searchFileName(title),
                                .sheet = "Employers",
                                .dated = nullptr,
                                .gap = false,
                                .titleRow = false});
    writer.begin(title);
    // Under the rules of the last search, whatever page of it the grid shows.
    fabrication::writeQuery(writer, _grid.query, ContactColumns, &_grid.query.byName);
    writer.end();
}

SelectEmployerPage::EmployerGrid::EmployerGrid(SelectEmployerPage& page)
    : FamilyPickerGrid(page, employerFamily(), query)
{
    addColumn(query.name);
}

SelectEmployerPage::SelectEmployerPage(var::Identity* holder)
    : PickRowPage(employerFamily(), holder), _employer(*this, search.employer), _group(*this, search.employerGroup),
      _grid(*this)
{
    // As in the list page, the typed text is a search for the grid and is not to be replaced by a
    // chosen employer.
    _employer.setFilter(true);
}

SelectEmployerPage* SelectEmployerPage::create(var::Identity* holder, const com::String& typed)
{
    SelectEmployerPage* page = com::autorelease(new SelectEmployerPage(holder));
    // With nothing typed the entry is left as the constructor made it.
    if (!typed.isEmpty())
        page->_employer.setSearchText(typed);
    return page;
}

void SelectEmployerPage::writeCriteria(fabrication::FormWriter& form) { _group.write(form); }

void SelectEmployerPage::restrict(fabrication::Query&) { _group.restrict(_grid.query.group); }

qv::Page* SelectEmployerPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (qv::Page* picker = _group.pageFor(entry))
        return picker;
    return PickRowPage::pageFor(entry, action, argument);
}

// ---- The view -----------------------------------------------------------------------------------

ViewEmployerPage::EmployerQuery::EmployerQuery()
    : ArchivedQuery(schema::table::Employer), address(*this, schema::column::Employer_address),
      link(*this, schema::column::DeliveryLocationIsEmployer_employer),
      location(link, schema::column::DeliveryLocationIsEmployer_deliveryLocation),
      email(*this, schema::column::Employer_email), facsimile(*this, schema::column::Employer_facsimile),
      group(*this, schema::column::Employer_group), mailingAddress(*this, schema::column::Employer_mailingAddress),
      name(*this, schema::column::Employer_name), phone(*this, schema::column::Employer_phone),
      primaryContact(*this, schema::column::Employer_primaryContact)
{}

ViewEmployerPage::EmployerQuery::~EmployerQuery() = default;

// Contacts sort by family name, then given name, then middle name, so two people with the same
// surname are ordered by their given names.
ViewEmployerPage::ContactGrid::Contacts::Contacts()
    : Query(schema::table::Contact), email(*this, schema::column::Contact_email),
      employer(*this, schema::column::Contact_employer), mobile(*this, schema::column::Contact_mobile),
      person(*this, schema::column::Contact_person), phone(*this, schema::column::Contact_phone),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byNameTerm(byName, person.name.family, person.name.given, person.name.middle)
{}

ViewEmployerPage::ContactGrid::Contacts::~Contacts() = default;

ViewEmployerPage::ContactGrid::ContactGrid(ViewEmployerPage& page)
    : FamilyActions(contactFamily(), page, contactFamily().caption(RowFamily::Item), query,
                    fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    // The name is a custom column so that writeCustomCell can mark the primary contact.
    addCustomColumn(_name);
    addColumn(query.phone);
    addColumn(query.mobile);
    addColumn(query.email);
}

// A contact added from this grid belongs to the employer on view, so that employer's number goes
// along to the contact editor.
void ViewEmployerPage::ContactGrid::addRecord(var::Identity* identity)
{
    EditContactPage::startWithEmployer(*this, identity, var::Identity::create(_page.shown()->identity()));
}

void ViewEmployerPage::ContactGrid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    writeAddLink(writer, rights.add);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    int selected = 0;
    // If this is false, selected may still be 0, so the conditions below combine it with focused
    // before the link is enabled.
    const bool one = selectionState == 1 && selectedIdentityNumber(selected) && selected != 0;
    // Setting the primary contact changes the employer: its edit right, refused in the link's name.
    writer.writeLink(employerFamily().rule(fabrication::GridLinkRights::Edit), true, true,
                     com::String("Set as Primary Contact"));
    writer.linkAction().bind(this, &ContactGrid::setAsPrimaryClicked);
    // Two conditions, the second with its own explanation. With primary contact 7, selecting
    // contact 7 is refused with that text, while contact 9 passes. An employer without a primary
    // contact has 0 there, which no selected contact equals.
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && one),
                           {selected != _page.primaryContact(), "The contact is the primary contact already."}});
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void ViewEmployerPage::ContactGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeValueTitle(query.person.name);
}

void ViewEmployerPage::ContactGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    // Ruling out 0 first keeps a row of number 0 from being starred when the employer has no
    // primary contact.
    if (_page.primaryContact() != 0 && rowIdentity() == _page.primaryContact())
        writer.writeText(com::String::formatted("%s *", query.person.name.surnameFirst().cString()));
    else
        writer.writeValue(query.person.name);
}

void ViewEmployerPage::ContactGrid::setAsPrimaryClicked(qv::Link*)
{
    int selected = 0;
    // The selection is tested again at the click, so the handler does not depend on the state the
    // link was drawn with.
    if (selectionState() == 1 && selectedIdentityNumber(selected) && selected != 0)
        setAsPrimary(selected);
}

void ViewEmployerPage::ContactGrid::setAsPrimary(std::int32_t contact)
{
    {
        // The inner block ends the transaction and drops the record before the page is refreshed,
        // so the refresh reads the employer as committed.
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(framework::FrameworkApplication::singleton()->alterCommand());
        EmployerPrimary employer;
        // Loaded in the transaction that also saves it, so reading and writing the employer form
        // one unit.
        employer.loadInTransaction(transaction, _page.shown()->identity());
        employer.primaryContact.storeIdentity(contact);
        employer.save(transaction);
        transaction.commit();
    }
    _page.refresh();
}

ViewEmployerPage::ViewEmployerPage(var::Identity* row) : ViewRowPage(employerFamily(), row), _grid(*this) {}

ViewEmployerPage* ViewEmployerPage::create(var::Identity* identity, fabrication::PageContext* context)
{
    ViewEmployerPage* page = com::autorelease(new ViewEmployerPage(identity));
    // Without a context the page keeps the one it was made with.
    if (context != nullptr)
        page->setContext(context);
    return page;
}

void ViewEmployerPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void ViewEmployerPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewEmployerPage::writeBody(fabrication::SectWriter& section)
{
    // The query lasts for this call alone, while the links written below are clicked later. The
    // numbers their handlers need are therefore copied into the page.
    EmployerQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    _group = query.group.isNull() ? 0 : query.group.identity();
    // Has to be set before the grid is written, because the grid compares its rows with the page's
    // primary contact to place the star. As with the group, 0 stands for none.
    _primary = query.primaryContact.isNull() ? 0 : query.primaryContact.identity();
    {
        // The block finishes the form before the grid is written to the same section.
        fabrication::FormWriter form(section, false);
        if (_group != 0) {
            form.writeLabelOf(query.group);
            form.writeValueLink(EmployerGroup::instance()->linkRights().view, query.group.name,
                                com::String("View {EmployerGroup}"));
            // The handler can be bound to a qv::Link alone; if the form's last link is of another
            // kind, or there is none, the value is left without one.
            if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
                link->action().bind(this, &ViewEmployerPage::groupClicked);
        }
        form.writeValueWithLabel(query.name);
        form.writeValueWithLabel(query.address);
        form.writeValueWithLabel(query.mailingAddress);
        form.writeValueWithLabel(query.phone);
        form.writeValueWithLabel(query.facsimile);
        form.writeValueWithLabel(query.email);
        // The link leads from the employer to its delivery location. It is null for an employer
        // without one, and then the whole section is left out.
        if (!query.link.isNull()) {
            form.writeHeading(com::String("{DeliveryLocation}"));
            form.writeValueWithLabel(query.location.identifier);
            form.writeValueWithLabel(query.location.name);
        }
        form.writeHeading(com::String("{Contact|s}"));
        // The label is written even if there is no primary contact, so the reader sees that none
        // is set.
        form.writeFieldLabel(com::String("Primary Contact"), true);
        if (_primary != 0) {
            form.writeValueLink(entryRight(schema::item::Entry_student, fabrication::Right::View),
                                query.primaryContact.person.name, com::String("View {Contact}"));
            if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
                link->action().bind(this, &ViewEmployerPage::primaryClicked);
        }
    }
    // This method runs again at each refresh on the same grid, so the conditions of the previous
    // write have to go before the employer's is added.
    _grid.query.Where::clear();
    _grid.query.employer.whereEquals(shown()->identity());
    section.writeGridEntry(_grid);
}

void ViewEmployerPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    ViewRowPage::writeActionMenu(menu);
    writePrintMenu(menu, "Employer", shown()->identity());
}

void ViewEmployerPage::groupClicked(qv::Link*)
{
    // The right is checked at the click as well, ahead of starting the group's page and under the
    // same link text.
    fabrication::refuseDeniedLink(EmployerGroup::instance()->linkRights(), fabrication::GridLinkRights::View,
                                  com::String("View {EmployerGroup}"));
    EmployerGroup::instance()->startView(*this, var::Identity::create(_group));
}

void ViewEmployerPage::primaryClicked(qv::Link*)
{
    if (_primary != 0)
        ViewContactPage::open(*this, var::Identity::create(_primary), nullptr);
}

// ---- The editor ---------------------------------------------------------------------------------

EditEmployerPage::EditEmployerPage(var::Identity* identity)
    : EditRowPage(employerFamily(), row), nameEntry(*this, row.name, true), groupEntry(*this, row.group),
      addressEntry(*this, row.address, 0, true), mailingAsAboveEntry(*this, row.mailingAsAbove),
      mailingEntry(*this, row.mailingAddress, 1, false), phoneEntry(*this, row.phone),
      facsimileEntry(*this, row.facsimile), emailEntry(*this, row.email),
      locationEntry(*this, row.useAsDeliveryLocation), identifierEntry(*this, location.identifier),
      locationNameEntry(*this, location.name), _asAbove(addressEntry, mailingAsAboveEntry, mailingEntry)
{
    // A switch beside its heading, not a choice between the column's two texts.
    locationEntry.setForceTick(true);
    // Comes after the entries and the as-above helper are built, since identity and loading act on
    // them.
    setIdentity(identity);
}

EditEmployerPage* EditEmployerPage::create(var::Identity* identity)
{
    return com::autorelease(new EditEmployerPage(employerOrNew(identity)));
}

void EditEmployerPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditEmployerPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

EditEmployerPage* EditEmployerPage::createForDeliveryLocation(var::Identity* identity, var::Identity* location)
{
    EditEmployerPage* page = create(identity);
    // Has to be set before the page loads its row: afterLoad reads it to copy the location's name
    // and address.
    page->_fromLocation = location;
    return page;
}

void EditEmployerPage::openForDeliveryLocation(qv::Page& page, var::Identity* identity, var::Identity* location)
{
    page.pushPage(createForDeliveryLocation(identity, location));
}

void EditEmployerPage::startForDeliveryLocation(fabrication::EntryStart& starter, var::Identity* identity,
                                                var::Identity* location)
{
    starter.startPageInProcess(createForDeliveryLocation(identity, location));
}

EditEmployerPage* EditEmployerPage::createWithContext(var::Identity* identity, var::Identity* group)
{
    EditEmployerPage* page = create(identity);
    // Taken up by afterLoad as the group of a new employer; an existing employer keeps its own.
    page->_context = group;
    return page;
}

void EditEmployerPage::startWithContext(fabrication::EntryStart& starter, var::Identity* identity, var::Identity* group)
{
    starter.startPageInProcess(createWithContext(identity, group));
}

// The page's own references are dropped first, because no member may be touched once the base
// class has run its dealloc.
void EditEmployerPage::dealloc()
{
    _fromLocation.clear();
    _context.clear();
    EditRowPage::dealloc();
}

// A null identity and one of number 0 both mean that the page was not opened from a stored
// delivery location.
bool EditEmployerPage::fromLocation() const { return _fromLocation && _fromLocation->identity() != 0; }

// Settles which delivery location goes with the employer, and so how the tick starts. A new
// employer opened from a location takes that location's name and address; any other new one
// follows the policy. An existing employer is ticked exactly when a linked location is found.
void EditEmployerPage::afterLoad()
{
    EditRowPage::afterLoad();
    // The tick says what the page will save, whatever was stored.
    bool wanted = false;
    if (isAdding()) {
        if (fromLocation()) {
            location.load(_fromLocation->identity());
            row.name.assign(location.name);
            row.address.assign(location.address);
            wanted = true;
        } else {
            wanted = Policy::global().get(Policy::employerAsDeliveryLocation);
        }
        if (_context && _context->identity() != 0)
            row.group.loadReferred(_context->identity());
    } else {
        // The employer's number is put into the empty location record as the value to search by,
        // and loadByValue then fills the record from the match.
        location.isEmployer.employer.storeIdentity(row.identity());
        wanted = location.loadByValue(location.isEmployer.employer);
        // Clears the search value again, so that the location counts as new and carries no
        // leftover link.
        if (!wanted)
            location.reset();
    }
    row.useAsDeliveryLocation.storage().set(wanted ? 1 : 0);
    if (!wanted)
        identifierEntry.setUsed(false, isAdding());
    // Left until the end, when the address has its final value, which may have been copied from
    // the location above.
    _asAbove.afterLoad(row.mailingAsAbove);
}

void EditEmployerPage::advanceFrom(fabrication::Entry* entry)
{
    _asAbove.advanceFrom(entry);
    EditRowPage::advanceFrom(entry);
}

// The location's name is never typed: it mirrors the employer's name, or is null when no location
// is wanted. The value is set directly in the record, so the entry has to be refreshed to show it.
void EditEmployerPage::showLocationName(bool shown)
{
    if (shown)
        location.name.set(nameEntry.text());
    else
        location.name.setNull();
    locationNameEntry.refresh();
}

void EditEmployerPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    _asAbove.entryChanged(entry);
    const bool ticked = locationEntry.booleanValue();
    // While the tick is set, the location's name follows each change of the employer's name. This
    // holds for a linked location too, as afterSave will give it that name.
    if (entry == &nameEntry && ticked) {
        showLocationName(true);
    } else if (entry == &locationEntry && location.isNew()) {
        // Only a delivery location still to be made follows the tick: a linked one stays linked,
        // its identifier and name kept, whatever the tick says.
        identifierEntry.setUsed(ticked, true);
        showLocationName(ticked);
    }
    EditRowPage::entryChanged(entry, empty, valid);
}

void EditEmployerPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    if (groupsShown())
        form.writeEntry(groupEntry);
    form.writeContainer(addressEntry);
    _asAbove.writeMailing(form);
    form.writeEntry(phoneEntry);
    form.writeEntry(facsimileEntry);
    form.writeEntry(emailEntry);
    // One of three cases. A page opened from a location is going to be connected to it, so no tick
    // is offered; a location still to be made depends on the tick; one that is linked already is
    // announced as changing along with the employer.
    if (fromLocation()) {
        form.writeHeading(com::String("{DeliveryLocation}"));
        form.writeWideText(com::String("The following {DeliveryLocation} will be connected to this {Employer}."));
    } else if (location.isNew()) {
        form.writeHeading(com::String("{DeliveryLocation}?"));
        form.writeEntryAutoLabel(locationEntry);
        form.writeWideText(com::String("The {DeliveryLocation.name} and {DeliveryLocation.address} of this "
                                       "{DeliveryLocation} will be the same as above."));
    } else {
        form.writeHeading(com::String("{DeliveryLocation}"));
        form.writeWideText(com::String("The {DeliveryLocation.name} and {DeliveryLocation.address} of this "
                                       "{DeliveryLocation} will also be changed."));
    }
    form.writeEntry(identifierEntry);
    // The identifier depends on the tick just where the tick is on the form. In the other two
    // cases the location exists, and its identifier can be edited at once.
    if (location.isNew() && !fromLocation())
        identifierEntry.setEnabled(locationEntry.booleanValue());
    form.writeEntry(locationNameEntry);
    // For display alone, since the name is taken from the employer.
    locationNameEntry.setEnabled(false);
}

bool EditEmployerPage::allowsNull(fabrication::Entry* entry)
{
    // Identifier and name may be blank when no location will be saved. Once one is wanted they are
    // required, even though the user may have typed nothing else about it.
    if (entry == &identifierEntry || entry == &locationNameEntry)
        return !locationWanted();
    return EditRowPage::allowsNull(entry);
}

// Tells ahead of the save whether afterSave will write a location: the page came from one, one is
// linked already, or the tick asks for a new one.
bool EditEmployerPage::locationWanted() const
{
    return fromLocation() || !location.isNew() || locationEntry.booleanValue();
}

qv::Page* EditEmployerPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &groupEntry)
        return groupPickerPage(groupEntry);
    return EditRowPage::pageFor(entry, action, argument);
}

// Runs inside the employer's transaction, so the employer and its location are stored together or
// not at all.
void EditEmployerPage::afterSave(odbc::Transaction& transaction)
{
    EditRowPage::afterSave(transaction);
    // Both halves are needed. A location passed in by the caller is loaded and so not new, yet it
    // may lack the isEmployer part, which then has to be added below.
    const bool linked = !location.isNew() && location.isEmployer.isPresent();
    if (!linked) {
        // Neither opened from a location nor ticked, so there is nothing to write.
        if (!fromLocation() && !locationEntry.booleanValue())
            return;
        location.isEmployer.setPresent(true);
        // By this point the employer has been saved, so a new one has the identity that the link
        // refers to.
        location.isEmployer.employer.set(row);
    }
    // Copied for new and linked locations alike, which is what the form has told the user. Changes
    // made to the location's own name or address elsewhere are overwritten.
    location.name.assign(row.name);
    location.address.assign(row.address);
    location.save(transaction);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteEmployerPage::DeleteEmployerPage()
    : DeleteRowPage(employerFamily(), row), _locations(row, location, location.isEmployer, location.isEmployer.employer)
{}

DeleteEmployerPage* DeleteEmployerPage::create(var::Identity* identity)
{
    DeleteEmployerPage* page = com::autorelease(new DeleteEmployerPage());
    page->setIdentity(employerOrNew(identity));
    return page;
}

void DeleteEmployerPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteEmployerPage::startFromPage(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

void DeleteEmployerPage::afterLoad()
{
    DeleteRowPage::afterLoad();
    // Drops the location of an earlier load, so that the early return for a new row leaves an
    // empty record.
    location.reset();
    if (row.isNew())
        return;
    location.isEmployer.employer.storeIdentity(row.identity());
    // With no match the stored search value is cleared. writeQuestion then finds location.isNew()
    // true and mentions no delivery location.
    if (!location.loadByValue(location.isEmployer.employer))
        location.reset();
}

void DeleteEmployerPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
    // A group that is set is shown even where groups are switched off, because it is part of the
    // row about to be deleted.
    if (groupsShown() || !row.group.isNull())
        form.writeReferValueWithLabel(row.group);
    if (location.isNew())
        return;
    form.writeHeading(com::String("{DeliveryLocation}"));
    form.writeWideText(com::String("The following {DeliveryLocation} will be deleted also."));
    form.writeValueWithLabel(location.identifier);
    form.writeValueWithLabel(location.name);
}

// ---- The employer group's view ------------------------------------------------------------------

ViewEmployerGroupPage::EmployerGrid::EmployerGrid(ViewEmployerGroupPage& page)
    : FamilyGrid(page, employerFamily(), query), _page(page)
{
    addColumn(query.name);
}

void ViewEmployerGroupPage::EmployerGrid::addRecord(var::Identity* identity)
{
    // An employer added from this grid gets the group on view, which the editor's afterLoad fills
    // in.
    EditEmployerPage::startWithContext(*this, identity, _page.shown());
}

ViewEmployerGroupPage::ViewEmployerGroupPage(var::Identity* row)
    : ViewSimpleTypePage(*EmployerGroup::instance(), row), _grid(*this)
{}

ViewEmployerGroupPage* ViewEmployerGroupPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewEmployerGroupPage(identity));
}

void ViewEmployerGroupPage::writeBody(fabrication::SectWriter& section)
{
    // The base class writes the group's own values first, and the employers follow under their
    // heading.
    ViewSimpleTypePage::writeBody(section);
    section.heading(com::String("{Employer|s}"));
    // As with the contacts of an employer, the old condition is cleared because the same grid is
    // written again at each refresh.
    _grid.query.Where::clear();
    _grid.query.group.whereEquals(shown()->identity());
    section.writeGridEntry(_grid);
}
