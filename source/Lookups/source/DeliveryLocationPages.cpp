#include "Lookups/DeliveryLocationPages.h"

#include "Application/LinkRights.h"
#include "Lookups/EmployerPages.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const NotEmployers = "The location is no employer's.";

}  // namespace

namespace {

constexpr RowTable locations = {
    .table = "DeliveryLocation",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditDeliveryLocationPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteDeliveryLocationPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewDeliveryLocationPage::create(identity); },
};

const RowTableFamily locationRows(locations);

var::Identity* locationOrNew(var::Identity* identity)
{
    return identity != nullptr ? identity : var::Identity::create(0);
}

// The employers' right an action needs, as its link is written by it.
fabrication::LinkRule employerRule(fabrication::GridLinkRights::Link link) { return employerFamily().rule(link); }

// Separating saves the delivery location without its employer's link: an edit of both.
fabrication::LinkRule separatingRule()
{
    return deliveryLocationFamily()
        .rule(fabrication::GridLinkRights::Edit)
        .andRight(employerFamily().right(fabrication::GridLinkRights::Edit));
}

}  // namespace

const RowFamily& deliveryLocationFamily() { return locationRows; }

// ---- The lists ----------------------------------------------------------------------------------

DeliveryLocationListQuery::DeliveryLocationListQuery(bool nameThenIdentifier)
    : Query(schema::table::DeliveryLocation), identifier(*this, schema::column::DeliveryLocation_identifier),
      name(*this, schema::column::DeliveryLocation_name),
      byName(*this, com::String("{DeliveryLocation.name}"), com::Atom::intern("name")), byNameTerm(byName, name),
      byIdentifier(*this, com::String("{DeliveryLocation.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, identifier)
{
    // The list tells two places of one name apart by their identifiers; the picker keeps to names.
    if (nameThenIdentifier)
        _byNameIdentifierTerm = std::make_unique<fabrication::SortBy>(byName, identifier);
}

DeliveryLocationListQuery::~DeliveryLocationListQuery() = default;

ManageDeliveryLocationsPage::DeliveryLocationGrid::Locations::Locations()
    : DeliveryLocationListQuery(true), link(*this, schema::column::DeliveryLocationIsEmployer_deliveryLocation),
      employer(link, schema::column::DeliveryLocationIsEmployer_employer)
{}

ManageDeliveryLocationsPage::DeliveryLocationGrid::Locations::~Locations() = default;

ManageDeliveryLocationsPage::DeliveryLocationGrid::DeliveryLocationGrid(ManageDeliveryLocationsPage& page)
    : FamilyGrid(page, deliveryLocationFamily(), query)
{
    addColumn(query.identifier);
    addColumn(query.name);
    addCustomColumn(_isEmployer);
}

bool ManageDeliveryLocationsPage::DeliveryLocationGrid::rowObject(com::Object*& out)
{
    out = query.employer.newIdentity();
    return true;
}

void ManageDeliveryLocationsPage::DeliveryLocationGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                          const CustomColumn&)
{
    writer.writeText(com::String("{Employer}?"));
}

void ManageDeliveryLocationsPage::DeliveryLocationGrid::writeCustomCell(fabrication::GridWriter& writer,
                                                                        const CustomColumn&)
{
    writer.writeText(com::String(query.link.isNull() ? "No" : "Yes"));
}

std::int32_t ManageDeliveryLocationsPage::DeliveryLocationGrid::selectedEmployer() const
{
    com::Object* selected = nullptr;
    if (selectionState() != 1 || !selectedObject(selected))
        return 0;
    auto* employer = dynamic_cast<var::Identity*>(selected);
    return employer != nullptr ? employer->identity() : 0;
}

void ManageDeliveryLocationsPage::DeliveryLocationGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                   const fabrication::GridLinkRights& rights,
                                                                   bool focused, int selectionState)
{
    const bool one = focused && selectionState == 1;
    const bool isEmployers = one && selectedEmployer() != 0;
    writeAddLink(writer, rights.add);
    writer.writeLink(employerRule(fabrication::GridLinkRights::Add), true, true, com::String("Save as {Employer}"));
    writer.linkAction().bind(this, &DeliveryLocationGrid::saveAsEmployerClicked);
    writer.setLinkEnabled(
        {fabrication::aRowHighlighted(one), {!isEmployers, "The location is an employer's already."}});
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writer.writeLink(employerRule(fabrication::GridLinkRights::Edit), true, true, com::String("Edit {Employer}"));
    writer.linkAction().bind(this, &DeliveryLocationGrid::editEmployerClicked);
    writer.setLinkEnabled({{isEmployers, NotEmployers}});
    writer.writeLink(separatingRule(), true, true, com::String("Separate from {Employer}"));
    writer.linkAction().bind(this, &DeliveryLocationGrid::separateClicked);
    writer.setLinkEnabled({{isEmployers, NotEmployers}});
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void ManageDeliveryLocationsPage::DeliveryLocationGrid::saveAsEmployer()
{
    var::Identity* selected = var::Identity::create(0);
    if (selectionState() != 1 || !selectedIdentity(selected) || selected->identity() == 0 || selectedEmployer() != 0)
        return;
    EditEmployerPage::startForDeliveryLocation(*this, var::Identity::create(0), selected);
}

void ManageDeliveryLocationsPage::DeliveryLocationGrid::separateFromEmployer()
{
    var::Identity* selected = var::Identity::create(0);
    if (selectionState() != 1 || !selectedIdentity(selected) || selected->identity() == 0)
        return;
    EditDeliveryLocationPage::startSeparating(*this, selected);
}

void ManageDeliveryLocationsPage::DeliveryLocationGrid::editEmployer()
{
    const std::int32_t employer = selectedEmployer();
    if (employer != 0)
        EditEmployerPage::start(*this, var::Identity::create(employer));
}

ManageDeliveryLocationsPage::ManageDeliveryLocationsPage()
    : ManageRowsPage(deliveryLocationFamily()), _location(*this, _search.deliveryLocation), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _location.setFilter(true);
}

ManageDeliveryLocationsPage* ManageDeliveryLocationsPage::create()
{
    return com::autorelease(new ManageDeliveryLocationsPage());
}

void ManageDeliveryLocationsPage::open(qv::Page& page) { page.pushPage(create()); }

void ManageDeliveryLocationsPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

SelectDeliveryLocationPage::DeliveryLocationGrid::DeliveryLocationGrid(SelectDeliveryLocationPage& page)
    : FamilyPickerGrid(page, deliveryLocationFamily(), query), query(false)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

SelectDeliveryLocationPage::SelectDeliveryLocationPage(var::Identity* holder)
    : PickRowPage(deliveryLocationFamily(), holder), _location(*this, search.deliveryLocation), _grid(*this)
{
    _location.setFilter(true);
}

SelectDeliveryLocationPage* SelectDeliveryLocationPage::create(var::Identity* holder, const com::String& typed)
{
    SelectDeliveryLocationPage* page = com::autorelease(new SelectDeliveryLocationPage(holder));
    if (!typed.isEmpty())
        page->_location.setSearchText(typed);
    return page;
}

// ---- The view -----------------------------------------------------------------------------------

ViewDeliveryLocationPage::DeliveryLocationQuery::DeliveryLocationQuery()
    : ArchivedQuery(schema::table::DeliveryLocation), address(*this, schema::column::DeliveryLocation_address),
      link(*this, schema::column::DeliveryLocationIsEmployer_deliveryLocation),
      employer(link, schema::column::DeliveryLocationIsEmployer_employer),
      identifier(*this, schema::column::DeliveryLocation_identifier), name(*this, schema::column::DeliveryLocation_name)
{}

ViewDeliveryLocationPage::DeliveryLocationQuery::~DeliveryLocationQuery() = default;

ViewDeliveryLocationPage::ViewDeliveryLocationPage(var::Identity* row) : ViewRowPage(deliveryLocationFamily(), row) {}

ViewDeliveryLocationPage* ViewDeliveryLocationPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewDeliveryLocationPage(identity));
}

void ViewDeliveryLocationPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void ViewDeliveryLocationPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewDeliveryLocationPage::writeBody(fabrication::SectWriter& section)
{
    DeliveryLocationQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    _employer = query.employer.isNull() ? 0 : query.employer.identity();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.identifier);
    if (_employer == 0)
        form.writeValueWithLabel(query.name);
    else
        form.writeReferValueWithLabel(query.employer);
    form.writeValueWithLabel(query.address);
}

void ViewDeliveryLocationPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    const RowFamily& locations = deliveryLocationFamily();
    menu.link(employerRule(fabrication::GridLinkRights::Add), com::String("Save as {Employer}"));
    menu.linkAction().bind(this, &ViewDeliveryLocationPage::saveAsEmployerClicked);
    menu.setLinkEnabled({{_employer == 0, "The location is an employer's already."}});
    menu.link(locations.rule(fabrication::GridLinkRights::Edit), com::String("Edit {DeliveryLocation}"));
    menu.linkAction().bind(this, &ViewDeliveryLocationPage::editClicked);
    menu.link(employerRule(fabrication::GridLinkRights::Edit), com::String("Edit {Employer}"));
    menu.linkAction().bind(this, &ViewDeliveryLocationPage::editEmployerClicked);
    menu.setLinkEnabled({{_employer != 0, NotEmployers}});
    menu.link(separatingRule(), com::String("Separate from {Employer}"));
    menu.linkAction().bind(this, &ViewDeliveryLocationPage::separateClicked);
    menu.setLinkEnabled({{_employer != 0, NotEmployers}});
    menu.link(locations.rule(fabrication::GridLinkRights::Delete), com::String("Delete {DeliveryLocation}"));
    menu.linkAction().bind(this, &ViewDeliveryLocationPage::deleteClicked);
    // The tick follows archiveRights, so the entry it is given is not read.
    writeArchivedToggle(menu, nullptr);
}

void ViewDeliveryLocationPage::saveAsEmployer()
{
    if (_employer == 0)
        EditEmployerPage::openForDeliveryLocation(*this, var::Identity::create(0),
                                                  var::Identity::create(shown()->identity()));
}

void ViewDeliveryLocationPage::editClicked(qv::Link*)
{
    EditDeliveryLocationPage::open(*this, var::Identity::create(shown()->identity()));
}

void ViewDeliveryLocationPage::editEmployer()
{
    if (_employer != 0)
        EditEmployerPage::open(*this, var::Identity::create(_employer));
}

void ViewDeliveryLocationPage::separateFromEmployer()
{
    if (_employer != 0)
        EditDeliveryLocationPage::openSeparating(*this, var::Identity::create(shown()->identity()));
}

void ViewDeliveryLocationPage::deleteClicked(qv::Link*) { DeleteDeliveryLocationPage::startFromPage(*this, shown()); }

// ---- The editor ---------------------------------------------------------------------------------

EditDeliveryLocationPage::EditDeliveryLocationPage(var::Identity* identity, bool separating)
    : EditRowPage(deliveryLocationFamily(), row),
      employerAddress(row.isEmployer.employer, schema::column::Employer_address),
      identifierEntry(*this, row.identifier), nameEntry(*this, row.name), addressEntry(*this, row.address, 0, false),
      _separating(separating)
{
    setIdentity(identity);
}

EditDeliveryLocationPage* EditDeliveryLocationPage::create(var::Identity* identity)
{
    return com::autorelease(new EditDeliveryLocationPage(locationOrNew(identity), false));
}

void EditDeliveryLocationPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditDeliveryLocationPage::open(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

EditDeliveryLocationPage* EditDeliveryLocationPage::createSeparating(var::Identity* identity)
{
    return com::autorelease(new EditDeliveryLocationPage(locationOrNew(identity), true));
}

void EditDeliveryLocationPage::startSeparating(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(createSeparating(identity));
}

void EditDeliveryLocationPage::openSeparating(qv::Page& page, var::Identity* identity)
{
    page.pushPage(createSeparating(identity));
}

void EditDeliveryLocationPage::afterLoad()
{
    EditRowPage::afterLoad();
    // Saved without its link part, the link row is deleted: that is the separation.
    if (_separating)
        row.isEmployer.setPresent(false);
}

void EditDeliveryLocationPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(identifierEntry);
    if (linked()) {
        form.writeWideText(
            com::String("Edit the {Employer} to change the {DeliveryLocation.name} and {DeliveryLocation.address}."));
        form.writeReferValueWithLabel(row.isEmployer.employer);
        form.writeValueWithLabel(employerAddress);
    } else {
        form.writeEntry(nameEntry);
        form.writeContainer(addressEntry);
    }
}

void EditDeliveryLocationPage::afterStore()
{
    EditRowPage::afterStore();
    if (!linked())
        return;
    // The employer may have been changed since the page loaded: its name and address as they are.
    row.isEmployer.employer.reloadReferred();
    row.name.assign(row.isEmployer.employer.name);
    row.address.assign(employerAddress);
}

fabrication::LinkRule EditDeliveryLocationPage::saveRule()
{
    return _separating ? separatingRule() : EditRowPage::saveRule();
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteDeliveryLocationPage::DeleteDeliveryLocationPage() : DeleteRowPage(deliveryLocationFamily(), row) {}

DeleteDeliveryLocationPage* DeleteDeliveryLocationPage::create(var::Identity* identity)
{
    DeleteDeliveryLocationPage* page = com::autorelease(new DeleteDeliveryLocationPage());
    page->setIdentity(locationOrNew(identity));
    return page;
}

void DeleteDeliveryLocationPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteDeliveryLocationPage::startFromPage(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

void DeleteDeliveryLocationPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
}
