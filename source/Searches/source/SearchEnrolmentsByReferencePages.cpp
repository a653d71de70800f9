#include "Searches/SearchEnrolmentsByReferencePages.h"

#include "SearchPageMaking.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "recordclasses/alter/DeliveryMethodAlter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

namespace referencesearch {

// The page searches at once when the entry's value is accepted; false for another entry.
bool refreshesOn(qv::Page& page, fabrication::Entry* after, fabrication::Entry& entry)
{
    if (after != &entry)
        return false;
    page.refresh();
    return true;
}

void activeOnly(SearchEnrolmentsBasePage& page)
{
    page.searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, active));
    page.enrolmentIsEntry.refresh();
}

// The item of the choice that the name names; none for a name the choice does not hold.
const framework::ModelOfChoiceItem* itemNamed(framework::ModelOfChoice* choice, const std::string& name)
{
    com::Atom* atom = nullptr;
    framework::ModelOfChoiceItem* item = nullptr;
    if (!name.empty() && com::Atom::find(name.c_str(), static_cast<int>(name.size()), atom) &&
        choice->findItemByName(item, atom))
        return item;
    return nullptr;
}

using fabrication::TableWriter;
using BaseRows = SearchEnrolmentsBasePage::Rows;

constexpr unsigned AgentOption = SearchEnrolmentsBasePage::PageOption;

constexpr searchmaking::Column Agent[] = {
    {.caption = "Agent",
     .cell =
         [](BaseRows& q, TableWriter& out) {
             out.text(static_cast<SearchEnrolmentsByAgentPage::AgentRows&>(q).agent.name.displayText());
         },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = AgentOption},
};

constexpr searchmaking::Column Subcontracted[] = {
    {.caption = "{Module|s}",
     .cell =
         [](BaseRows& q, TableWriter& out) {
             fabrication::CountOf& count =
                 static_cast<SearchEnrolmentsSubcontractorPage::SubcontractedRows&>(q).subcontracted;
             out.count(count.isNull() ? 0 : count.storage().value());
         },
     .format = {10},
     .shown = TableWriter::Workbook},
};

}  // namespace referencesearch

// ---- By agent -----------------------------------------------------------------------------------

SearchEnrolmentsByAgentPage::AgentRows::AgentRows() : agent(*this, schema::column::Enrolment_agent) {}

SearchEnrolmentsByAgentPage::Grid::Grid(SearchEnrolmentsByAgentPage& page, AgentRows& query) : BaseGrid(page, query) {}

void SearchEnrolmentsByAgentPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                   const fabrication::GridLinkRights& rights, bool focused,
                                                   int selectionState)
{
    BaseGrid::writeLinks(writer, rights, focused, selectionState);
    writer.tick(com::String("Export {Agent}"), exportAgent);
}

SearchEnrolmentsByAgentPage::SearchEnrolmentsByAgentPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), agentEntry(*this, searchRecord.agent), _grid(*this, _rows)
{
    addColumns(Place::Last, referencesearch::Agent);
    prepareEntries();
}

SearchEnrolmentsByAgentPage::~SearchEnrolmentsByAgentPage() = default;

SearchEnrolmentsByAgentPage* SearchEnrolmentsByAgentPage::create()
{
    auto* page = new SearchEnrolmentsByAgentPage();
    referencesearch::activeOnly(*page);
    return searchmaking::made(page);
}

void SearchEnrolmentsByAgentPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

qv::Page* SearchEnrolmentsByAgentPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &agentEntry) {
        if (qv::Page* picker = registeredPicker(
                "SelectAgentPage", agentEntry, chosen(searchRecord.agent) ? searchRecord.agent.identity() : 0, nullptr))
            return picker;
    }
    return SearchEnrolmentsBasePage::pageFor(entry, action, argument);
}

void SearchEnrolmentsByAgentPage::advanceFrom(fabrication::Entry* after)
{
    if (!referencesearch::refreshesOn(*this, after, agentEntry))
        SearchEnrolmentsBasePage::advanceFrom(after);
}

void SearchEnrolmentsByAgentPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(agentEntry);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsByAgentPage::restrictQuery()
{
    if (chosen(searchRecord.agent))
        _rows.addReferEquals(_rows.agent, searchRecord.agent.identity());
    SearchEnrolmentsBasePage::restrictQuery();
}

void SearchEnrolmentsByAgentPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    if (chosen(searchRecord.agent))
        writer.criterion(framework::localize(com::String("{Agent}:")), searchRecord.agent.name.displayText());
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

unsigned SearchEnrolmentsByAgentPage::columnOptions() const
{
    const unsigned agent = _grid.exportAgent.isTicked() ? referencesearch::AgentOption : 0;
    return SearchEnrolmentsBasePage::columnOptions() | agent;
}

// ---- With no agent ------------------------------------------------------------------------------

SearchEnrolmentsNoAgentPage::AgentRows::AgentRows() : agent(*this, schema::column::Enrolment_agent) {}

SearchEnrolmentsNoAgentPage::SearchEnrolmentsNoAgentPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsNoAgentPage::~SearchEnrolmentsNoAgentPage() = default;

SearchEnrolmentsNoAgentPage* SearchEnrolmentsNoAgentPage::create()
{
    auto* page = new SearchEnrolmentsNoAgentPage();
    referencesearch::activeOnly(*page);
    return searchmaking::made(page);
}

void SearchEnrolmentsNoAgentPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsNoAgentPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Agent}", com::String("None assigned"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsNoAgentPage::restrictQuery()
{
    _rows.addNull(_rows.agent);
    SearchEnrolmentsBasePage::restrictQuery();
}

void SearchEnrolmentsNoAgentPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    writer.criterion(com::String("Agent:"), com::String("None assigned"));
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// ---- By status ----------------------------------------------------------------------------------

SearchEnrolmentsByStatusPage::StatusRows::Modules::Modules(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      status(*this, schema::column::ModuleEnrolment_status)
{}

SearchEnrolmentsByStatusPage::StatusRows::StatusRows() : modules(*this) {}

SearchEnrolmentsByStatusPage::SearchEnrolmentsByStatusPage(const framework::ModelOfChoiceItem* status,
                                                           const framework::ModelOfChoiceItem* moduleStatus)
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _status(status), _moduleStatus(moduleStatus),
      _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsByStatusPage::~SearchEnrolmentsByStatusPage() = default;

SearchEnrolmentsByStatusPage* SearchEnrolmentsByStatusPage::create(const framework::ModelOfChoiceItem* status,
                                                                   const framework::ModelOfChoiceItem* moduleStatus)
{
    if (status == nullptr)
        throw e::Assertion("status", __FILE__, __LINE__);
    if (moduleStatus == nullptr)
        throw e::Assertion("moduleStatus", __FILE__, __LINE__);
    return searchmaking::made(new SearchEnrolmentsByStatusPage(status, moduleStatus));
}

void SearchEnrolmentsByStatusPage::start(fabrication::EntryStart& from, const framework::ModelOfChoiceItem* status,
                                         const framework::ModelOfChoiceItem* moduleStatus)
{
    from.startPage(create(status, moduleStatus));
}

void SearchEnrolmentsByStatusPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{EnrolmentStatus}", _status->title());
    searchmaking::fixedLine(form, "{ModuleEnrolmentStatus}", _moduleStatus->title());
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsByStatusPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    _rows.addChoiceEquals(_rows.status, _status);
    _rows.modules.Where::clear();
    _rows.modules.addChoiceEquals(_rows.modules.status, _moduleStatus);
    _rows.addSubQueryExists(_rows.modules);
}

void SearchEnrolmentsByStatusPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    writer.criterion(framework::localize(com::String("{EnrolmentStatus}:")), _status->title());
    writer.criterion(framework::localize(com::String("{ModuleEnrolmentStatus}:")), _moduleStatus->title());
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// ---- By delivery method -------------------------------------------------------------------------

SearchEnrolmentsDeliveryMethodPage::MethodRows::MethodRows()
    : deliveryMethod(*this, schema::column::Enrolment_defaultDeliveryMethod)
{}

SearchEnrolmentsDeliveryMethodPage::SearchEnrolmentsDeliveryMethodPage(std::int32_t deliveryMethod)
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _deliveryMethod(deliveryMethod), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsDeliveryMethodPage::~SearchEnrolmentsDeliveryMethodPage() = default;

SearchEnrolmentsDeliveryMethodPage* SearchEnrolmentsDeliveryMethodPage::create(std::int32_t deliveryMethod)
{
    return searchmaking::made(new SearchEnrolmentsDeliveryMethodPage(deliveryMethod));
}

void SearchEnrolmentsDeliveryMethodPage::start(fabrication::EntryStart& start, std::int32_t deliveryMethod)
{
    start.startPageInProcess(create(deliveryMethod));
}

void SearchEnrolmentsDeliveryMethodPage::writeCriteria(fabrication::FormWriter& form)
{
    com::String name;
    if (_deliveryMethod != 0) {
        DeliveryMethodAlter method;
        method.load(_deliveryMethod);
        name = method.name.displayText();
    }
    searchmaking::fixedLine(form, "{DeliveryMethod}", name);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsDeliveryMethodPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    if (_deliveryMethod != 0)
        _rows.addReferEquals(_rows.deliveryMethod, _deliveryMethod);
    else
        _rows.addNull(_rows.deliveryMethod);
}

// ---- By subcontractor ---------------------------------------------------------------------------

SearchEnrolmentsSubcontractorPage::SubcontractedRows::Modules::Modules(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      subcontractor(*this, schema::column::ModuleEnrolment_subcontractor)
{}

SearchEnrolmentsSubcontractorPage::SubcontractedRows::SubcontractedRows()
    : modules(*this), subcontracted(modules, modules.subcontractor)
{}

SearchEnrolmentsSubcontractorPage::Grid::Grid(SearchEnrolmentsSubcontractorPage& page, SubcontractedRows& query)
    : BaseGrid(page, query), _query(query)
{
    addCustomColumn(_modules);
}

void SearchEnrolmentsSubcontractorPage::Grid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                const CustomColumn& key)
{
    if (&key == &_modules)
        writer.writeText(framework::localize(com::String("{Module|s}")));
    else
        BaseGrid::writeCustomHeader(writer, key);
}

void SearchEnrolmentsSubcontractorPage::Grid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &_modules)
        writer.writeValue(_query.subcontracted);
    else
        BaseGrid::writeCustomCell(writer, key);
}

SearchEnrolmentsSubcontractorPage::SearchEnrolmentsSubcontractorPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), subcontractorEntry(*this, searchRecord.subcontractor),
      _grid(*this, _rows)
{
    addColumns(Place::Last, referencesearch::Subcontracted);
    prepareEntries();
}

SearchEnrolmentsSubcontractorPage::~SearchEnrolmentsSubcontractorPage() = default;

SearchEnrolmentsSubcontractorPage* SearchEnrolmentsSubcontractorPage::create()
{
    return searchmaking::made(new SearchEnrolmentsSubcontractorPage());
}

void SearchEnrolmentsSubcontractorPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

qv::Page* SearchEnrolmentsSubcontractorPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &subcontractorEntry) {
        if (qv::Page* picker = registeredPicker(
                "SelectSubcontractorPage", subcontractorEntry,
                chosen(searchRecord.subcontractor) ? searchRecord.subcontractor.identity() : 0, nullptr))
            return picker;
    }
    return SearchEnrolmentsBasePage::pageFor(entry, action, argument);
}

void SearchEnrolmentsSubcontractorPage::advanceFrom(fabrication::Entry* after)
{
    if (!referencesearch::refreshesOn(*this, after, subcontractorEntry))
        SearchEnrolmentsBasePage::advanceFrom(after);
}

void SearchEnrolmentsSubcontractorPage::writeCriteria(fabrication::FormWriter& form)
{
    searchmaking::fixedLine(form, "{Subcontractor}", com::String("Yes"));
    form.writeEntry(subcontractorEntry);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsSubcontractorPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    SubcontractedRows::Modules& modules = _rows.modules;
    modules.Where::clear();
    if (chosen(searchRecord.subcontractor))
        modules.addReferEquals(modules.subcontractor, searchRecord.subcontractor.identity());
    else
        modules.addNotNull(modules.subcontractor);
    _rows.addSubQueryExists(modules);
}

void SearchEnrolmentsSubcontractorPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    if (chosen(searchRecord.subcontractor))
        writer.criterion(framework::localize(com::String("{Subcontractor}:")),
                         searchRecord.subcontractor.name.displayText());
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

// ---- With no trainer ----------------------------------------------------------------------------

SearchEnrolmentsWithNoTrainerPage::SearchEnrolmentsWithNoTrainerPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsWithNoTrainerPage::~SearchEnrolmentsWithNoTrainerPage() = default;

SearchEnrolmentsWithNoTrainerPage* SearchEnrolmentsWithNoTrainerPage::create()
{
    return searchmaking::made(new SearchEnrolmentsWithNoTrainerPage());
}

void SearchEnrolmentsWithNoTrainerPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsWithNoTrainerPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntryLabel(trainerEntry);
    form.writeText(com::String("None assigned"));
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsWithNoTrainerPage::restrictByTrainer() { rows().addNull(rows().trainer); }

void SearchEnrolmentsWithNoTrainerPage::writeExcelTrainerCriterion(fabrication::TableWriter& writer)
{
    writer.criterion(com::String("Trainer:"), com::String("None assigned"));
}

// ---- With a placement ---------------------------------------------------------------------------

SearchEnrolmentsWithPlacementPage::PlacementRows::PlacementRows()
    : employerIsPlacement(*this, schema::column::Enrolment_employerIsPlacement)
{}

SearchEnrolmentsWithPlacementPage::SearchEnrolmentsWithPlacementPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title), true),
      employerIsPlacementEntry(*this, searchRecord.employerIsPlacement), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsWithPlacementPage::~SearchEnrolmentsWithPlacementPage() = default;

SearchEnrolmentsWithPlacementPage* SearchEnrolmentsWithPlacementPage::create()
{
    auto* page = searchmaking::made(new SearchEnrolmentsWithPlacementPage());
    page->searchRecord.employerIsPlacement.storage().set(1);
    page->employerIsPlacementEntry.refresh();
    return page;
}

void SearchEnrolmentsWithPlacementPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsWithPlacementPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntryAutoLabel(employerIsPlacementEntry);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsWithPlacementPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    const bool placement =
        !searchRecord.employerIsPlacement.isNull() && searchRecord.employerIsPlacement.storage().value() != 0;
    _rows.addBooleanEquals(_rows.employerIsPlacement, placement);
}

void SearchEnrolmentsWithPlacementPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    if (!searchRecord.employerIsPlacement.isNull())
        writer.criterion(framework::localize(com::String("{Search.employerIsPlacement}:")),
                         searchRecord.employerIsPlacement.displayText());
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

void registerSearchesByReferencePages()
{
    searchmaking::addPage<SearchEnrolmentsByAgentPage>();
    searchmaking::addPage<SearchEnrolmentsNoAgentPage>();
    searchmaking::addPage<SearchEnrolmentsSubcontractorPage>();
    searchmaking::addPage<SearchEnrolmentsWithNoTrainerPage>();
    searchmaking::addPage<SearchEnrolmentsWithPlacementPage>();
    // The analysis of enrolment statuses asks with the names of the cell's two items, the
    // enrolment status first: "training assessed".
    PageFactories::addPage(SearchEnrolmentsByStatusPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        const std::size_t blank = given.text.find(' ');
        const std::string status = given.text.substr(0, blank);
        const std::string moduleStatus = blank == std::string::npos ? std::string() : given.text.substr(blank + 1);
        return SearchEnrolmentsByStatusPage::create(
            referencesearch::itemNamed(schema::EnrolmentStatus_, status),
            referencesearch::itemNamed(schema::ModuleEnrolmentStatus_, moduleStatus));
    });
    PageFactories::addPage(SearchEnrolmentsDeliveryMethodPage::FactoryName,
                           [](const PageArguments& given) -> qv::Page* {
                               return SearchEnrolmentsDeliveryMethodPage::create(given.number);
                           });
}
