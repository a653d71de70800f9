#include "People/TrainingOrganisationPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"
#include "values/AvetmissState.h"

namespace {

constexpr RowTable organisations = {
    .table = "TrainingOrganisation",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditTrainingOrganisationPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* {
        return DeleteTrainingOrganisationPage::create(identity);
    },
    // The view is of the one organisation, whatever the identity.
    .createView = [](var::Identity*) -> qv::Page* { return ViewTrainingOrganisationPage::create(); },
};

const RowTableFamily organisationRows(organisations);

bool reportsTo(avetmiss::AvetmissState::Value state)
{
    return Application::singleton()->reportToBodies().reportTo(avetmiss::AvetmissState(state));
}

// Read-only without the edit right: rows can be looked at, never added, changed or dropped, and
// each of those links asks the organisation's edit right again at its click; a row is looked at by
// the right to view the organisation it is part of, which its own page asks as well.
fabrication::GridLinkRights organisationGridRights()
{
    fabrication::GridLinkRights rights = organisationRows.linkRights();
    rights.add = rights.edit;
    rights.remove = rights.edit;
    return rights;
}

// A report-to page of the other module's, for the row (and the organisation it belongs to).
qv::Page* reportToPage(const char* name, var::Identity* row, std::int32_t organisation)
{
    PageArguments arguments;
    arguments.number = organisation;
    arguments.object = row;
    return PageFactories::makePage(name, arguments);
}

qv::Page* reportToRowPage(const char* name, var::Identity* row)
{
    PageArguments arguments;
    arguments.number = row->identity();
    arguments.object = row;
    return PageFactories::makePage(name, arguments);
}

}  // namespace

const RowFamily& trainingOrganisationFamily() { return organisationRows; }

// ---- The editor -----------------------------------------------------------------------------------

EditTrainingOrganisationPage::EditTrainingOrganisationPage(var::Identity* identity,
                                                           fabrication::TgaTrainingOrganisation* lookup)
    : EditRowPage(trainingOrganisationFamily(), row), identifierEntry(*this, row.identifier, &_source),
      typeEntry(*this, row.type, &_source, &fabrication::TgaObject::type), nameEntry(*this, row.name, &_source),
      abnEntry(*this, row.abn), addressEntry(*this, row.address, 1, false), contactEntry(*this, row.contact),
      phoneEntry(*this, row.phone), facsimileEntry(*this, row.facsimile), emailEntry(*this, row.email), _lookup(lookup)
{
    identifierEntry.setOrganisation(true);
    setIdentity(identity);
}

EditTrainingOrganisationPage* EditTrainingOrganisationPage::create(var::Identity* identity)
{
    return com::autorelease(
        new EditTrainingOrganisationPage(orNewRow(identity), fabrication::TgaTrainingOrganisation::create()));
}

void EditTrainingOrganisationPage::dealloc()
{
    _source = nullptr;
    _lookup.clear();
    EditRowPage::dealloc();
}

void EditTrainingOrganisationPage::afterLoad()
{
    EditRowPage::afterLoad();
    if (isAdding())
        return;
    const com::String stored = row.identifier.isNull() ? com::String() : row.identifier.displayText();
    if (stored.isEmpty() || !_lookup->find(stored))
        return;
    _source = _lookup.get();
    _lookedUp = stored;
    identifierEntry.clearMatch();
    nameEntry.updateMatch();
    typeEntry.updateMatch();
}

void EditTrainingOrganisationPage::lookUpTyped()
{
    const com::String typed = identifierEntry.entry().text();
    if (typed.equals(_lookedUp)) {
        redrawMarkers();
        return;
    }
    _lookedUp = typed;
    if (!typed.isEmpty() && _lookup->find(typed)) {
        _source = _lookup.get();
        nameEntry.updateMatchConverted();
        typeEntry.updateMatchConverted();
    } else {
        _source = nullptr;
        nameEntry.resetMatch();
        typeEntry.resetMatch();
    }
    redrawMarkers();
}

void EditTrainingOrganisationPage::redrawMarkers()
{
    identifierEntry.refreshMarker();
    nameEntry.refresh();
    typeEntry.refresh();
}

void EditTrainingOrganisationPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    if (identifierEntry.isEntry(entry))
        lookUpTyped();
    nameEntry.entryDidChange(entry);
    typeEntry.entryDidChange(entry);
    EditRowPage::entryChanged(entry, empty, valid);
}

bool EditTrainingOrganisationPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &abnEntry)
        return !reportsTo(avetmiss::AvetmissState::Vic);
    return EditRowPage::allowsNull(entry);
}

void EditTrainingOrganisationPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    identifierEntry.write(form);
    typeEntry.write(form);
    nameEntry.write(form);
    // Marked as required by the page's rule, not by the column.
    form.writeEntryAs(abnEntry, allowsNull(&abnEntry));
    form.writeText(com::String(" only used in Victorian AVETMISS reporting"));
    form.writeContainer(addressEntry);
    form.writeEntry(contactEntry);
    form.writeEntry(phoneEntry);
    form.writeEntry(facsimileEntry);
    form.writeEntry(emailEntry);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteTrainingOrganisationPage::DeleteTrainingOrganisationPage() : DeleteRowPage(trainingOrganisationFamily(), row) {}

DeleteTrainingOrganisationPage* DeleteTrainingOrganisationPage::create(var::Identity* identity)
{
    DeleteTrainingOrganisationPage* page = com::autorelease(new DeleteTrainingOrganisationPage());
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeleteTrainingOrganisationPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.identifier);
    form.writeValueWithLabel(row.type);
    form.writeValueWithLabel(row.name);
}

// ---- The view's queries and grids ---------------------------------------------------------------

ViewTrainingOrganisationPage::TrainingOrganisationQuery::TrainingOrganisationQuery()
    : Query(schema::table::TrainingOrganisation), abn(*this, schema::column::TrainingOrganisation_abn),
      address(*this, schema::column::TrainingOrganisation_address),
      contact(*this, schema::column::TrainingOrganisation_contact),
      email(*this, schema::column::TrainingOrganisation_email),
      facsimile(*this, schema::column::TrainingOrganisation_facsimile),
      identifier(*this, schema::column::TrainingOrganisation_identifier),
      name(*this, schema::column::TrainingOrganisation_name), phone(*this, schema::column::TrainingOrganisation_phone),
      type(*this, schema::column::TrainingOrganisation_type)
{}

ViewTrainingOrganisationPage::TrainingOrganisationQuery::~TrainingOrganisationQuery() = default;

ViewTrainingOrganisationPage::ReportToQuery::ReportToQuery()
    : Query(schema::table::ReportTo), identifier(*this, schema::column::ReportTo_identifier),
      state(*this, schema::column::ReportTo_state),
      trainingOrganisation(*this, schema::column::ReportTo_trainingOrganisation),
      byState(*this, com::String("{ReportTo.state}"), com::Atom::intern("state")), byStateTerm(byState, state)
{}

ViewTrainingOrganisationPage::ReportToQuery::~ReportToQuery() = default;

ViewTrainingOrganisationPage::ReportToGrid::ReportToGrid(ViewTrainingOrganisationPage& page)
    : SimpleGridEntry(page, com::String("{ReportTo}"), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page)
{
    addColumn(query.state);
    addColumn(query.identifier);
}

const fabrication::GridLinkRights& ViewTrainingOrganisationPage::ReportToGrid::linkRights()
{
    _rights = organisationGridRights();
    return _rights;
}

void ViewTrainingOrganisationPage::ReportToGrid::writeLinks(fabrication::MenuWriter& writer,
                                                            const fabrication::GridLinkRights& rights, bool focused,
                                                            int selectionState)
{
    if (_page._identity->identity() == 0) {
        // A report-to row belongs to the organisation: before it is saved there is none, and the
        // row's editor, which has no field for it, could only refuse the save.
        const fabrication::LinkRule unsaved = fabrication::LinkRule::greyed(com::String(NoOrganisation));
        writer.writeLink(unsaved, true, true, linkCaption(fabrication::GridLinkRights::Add));
        writer.writeLink(unsaved, true, true, com::String("Add {ReportTo} {AvetmissState.ncver}"));
    } else {
        writeAddLink(writer, rights.add);
        // One NCVER row at most: greyed once the organisation reports to NCVER.
        writer.link(static_cast<fabrication::LinkRule>(rights.add)
                        .greyedIf(reportsTo(avetmiss::AvetmissState::NCVER),
                                  com::String("The {TrainingOrganisation} reports to NCVER already.")),
                    com::String("Add {ReportTo} {AvetmissState.ncver}"));
        writer.linkAction().bind(this, &ReportToGrid::addNcverClicked);
    }
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

bool ViewTrainingOrganisationPage::ReportToGrid::refuseWithoutOrganisation()
{
    if (_page._identity->identity() != 0)
        return false;
    _page.showAttention(com::String(NoOrganisation));
    return true;
}

void ViewTrainingOrganisationPage::ReportToGrid::addRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Add);
    if (refuseWithoutOrganisation())
        return;
    startPageInProcess(reportToPage("EditReportToPage", identity, _page._identity->identity()));
}

void ViewTrainingOrganisationPage::ReportToGrid::addNcverClicked(qv::Link*)
{
    refuseDenied(fabrication::GridLinkRights::Add, "Add {ReportTo} {AvetmissState.ncver}");
    if (refuseWithoutOrganisation())
        return;
    // The link can be reached greyed (a shortcut): a second NCVER row is the database's to refuse.
    if (reportsTo(avetmiss::AvetmissState::NCVER))
        return;
    var::Identity* row = var::Identity::create(0);
    startPageForIdentity(row, reportToPage("EditReportToPage.forNcver", row, _page._identity->identity()));
}

void ViewTrainingOrganisationPage::ReportToGrid::editRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Edit);
    startPageInProcess(reportToPage("EditReportToPage", identity, _page._identity->identity()));
}

void ViewTrainingOrganisationPage::ReportToGrid::deleteRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Delete);
    startPageInProcess(reportToRowPage("DeleteReportToPage", identity));
}

void ViewTrainingOrganisationPage::ReportToGrid::viewRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::View);
    startPageInProcess(reportToRowPage("ViewReportToPage", identity));
}

ViewTrainingOrganisationPage::BrandQuery::BrandQuery()
    : Query(schema::table::Brand), name(*this, schema::column::Brand_name),
      byName(*this, com::String("{Brand.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

ViewTrainingOrganisationPage::BrandQuery::~BrandQuery() = default;

ViewTrainingOrganisationPage::BrandGrid::BrandGrid(ViewTrainingOrganisationPage& page)
    : SimpleGridEntry(page, com::String("{Brand}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.name);
}

const fabrication::GridLinkRights& ViewTrainingOrganisationPage::BrandGrid::linkRights()
{
    _rights = organisationGridRights();
    return _rights;
}

// ---- The view -------------------------------------------------------------------------------------

ViewTrainingOrganisationPage::ViewTrainingOrganisationPage()
    : EntryPage(trainingOrganisationFamily().caption(RowFamily::Item)), _identity(var::Identity::create(0)),
      _reportTo(*this), _brands(*this)
{}

ViewTrainingOrganisationPage* ViewTrainingOrganisationPage::create()
{
    return com::autorelease(new ViewTrainingOrganisationPage());
}

void ViewTrainingOrganisationPage::dealloc()
{
    _identity.clear();
    EntryPage::dealloc();
}

void ViewTrainingOrganisationPage::writeBody(fabrication::SectWriter& section)
{
    Application* application = Application::singleton();
    application->reloadTrainingOrganisation();
    TrainingOrganisationQuery query;
    query.select(1);
    if (query.fetch()) {
        _identity->setIdentity(query.identity());
        _name = query.name.displayText();
    } else {
        _identity->setIdentity(0);
        _name = com::String();
    }
    {
        fabrication::FormWriter form(section, false);
        form.writeValueWithLabel(query.identifier);
        form.writeValueWithLabel(query.type);
        form.writeValueWithLabel(query.name);
        form.writeValueWithLabel(query.abn);
        form.writeValueWithLabel(query.address);
        form.writeValueWithLabel(query.contact);
        form.writeValueWithLabel(query.phone);
        form.writeValueWithLabel(query.facsimile);
        form.writeValueWithLabel(query.email);
    }
    section.heading(com::String("{ReportTo|s}"));
    _reportTo.query.Where::clear();
    _reportTo.query.trainingOrganisation.whereEquals(_identity->identity());
    section.writeGridEntry(_reportTo);
    if (Policy::global().get(Policy::brand) || application->brands().count() > 1) {
        section.heading(com::String("{Brand|s}"));
        _brands.query.Where::clear();
        section.writeGridEntry(_brands);
    }
}

void ViewTrainingOrganisationPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    using Link = fabrication::GridLinkRights::Link;
    if (_identity->identity() == 0)
        menu.link(organisationRows.rule(Link::Add), com::String("Add {TrainingOrganisation}"));
    else
        menu.link(organisationRows.rule(Link::Edit), organisationRows.caption(RowFamily::EditLink));
    menu.linkAction().bind(this, &ViewTrainingOrganisationPage::editClicked);
    // With no organisation yet there is nothing to delete.
    menu.link(organisationRows.rule(Link::Delete)
                  .greyedIf(_identity->identity() == 0, com::String("No {TrainingOrganisation} is saved yet.")),
              organisationRows.caption(RowFamily::DeleteLink));
    menu.linkAction().bind(this, &ViewTrainingOrganisationPage::deleteClicked);
}

void ViewTrainingOrganisationPage::editClicked(qv::Link*) { pushPage(EditTrainingOrganisationPage::create(_identity)); }

void ViewTrainingOrganisationPage::deleteClicked(qv::Link*) { organisationRows.startDeleteFromPage(*this, _identity); }

fabrication::Right ViewTrainingOrganisationPage::pageRight()
{
    return entryRight(schema::item::Entry_trainingOrganisation, fabrication::Right::View);
}
