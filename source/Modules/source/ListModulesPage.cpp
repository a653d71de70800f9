/*
 * Shows the modules in a sortable grid with links to add, import, view, edit and delete them, and
 * builds on it the page that manages modules with a search by module and package. The grid itself
 * changes no module: each link starts another page or process, and the answer that comes back
 * opens or selects the module concerned. The search entries are turned into conditions of the
 * grid's query each time the body is written, so a refresh is all that a new search takes.
 */
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Modules/ListModulesPages.h"
#include "ModulesImports.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvProcess.h"

// ---- The shared grid ----------------------------------------------------------------------------

ListModulesPage::ModuleQuery::ModuleQuery()
    : Query(schema::table::Module), identifier(*this, schema::column::Module_identifier),
      name(*this, schema::column::Module_name),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

ListModulesPage::Grid::Grid(ListModulesPage& page, ModuleQuery& query, bool several)
    : SimpleGridEntry(page, com::String("{Module}"), query, fabrication::GridLinkRights::allLinks, several ? 0 : 1, 0),
      _modules(query)
{}

// A derived grid calls this in its constructor ahead of its own columns, so that code and name
// come first.
void ListModulesPage::Grid::addSharedColumns()
{
    addColumn(_modules.identifier);
    addColumn(_modules.name);
}

// Worked out anew on each call and kept in a member, because the result is returned by reference.
const fabrication::GridLinkRights& ListModulesPage::Grid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, module));
    return _rights;
}

void ListModulesPage::Grid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                       bool focused, int selectionState)
{
    writeAddLink(writer, rights.add);
    // Both imports follow the right to add, as each brings in new modules.
    modules::writeImportLinks(writer, rights.add, this, &Grid::importUnitsClicked,
                              &Grid::importAccreditedModuleClicked);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

// Adding and editing use the same page; the identity passed tells it which is meant.
void ListModulesPage::Grid::addRecord(var::Identity* identity)
{
    startPageFor(schema::table::Module, identity, modules::editModulePage(identity));
}

// Opens the module that came back. A null or 0 identity means there is none to show, and the list
// stays as it is.
void ListModulesPage::Grid::recordReturned(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewModulePage::open(*this, identity);
}

void ListModulesPage::Grid::editRecord(var::Identity* identity)
{
    startPageFor(schema::table::Module, identity, modules::editModulePage(identity));
}

// Nothing is deleted here; that is left to the page this starts.
void ListModulesPage::Grid::deleteRecord(var::Identity* identity)
{
    startPageForIdentity(identity, DeleteModulePage::create(identity));
}

void ListModulesPage::Grid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPageForIdentity(identity, ViewModulePage::create(identity->identity()));
}

void ListModulesPage::Grid::importUnits()
{
    // The right is checked where the import starts too, and not only by the link.
    refuseDenied(fabrication::GridLinkRights::Add, "Import Units of Competency");
    com::Retained<adt::Set<unsigned int>> imported;
    imported.adopt(new adt::Set<unsigned int>);
    qv::Process* process = modules::importProcess("ImportUnitsPage", "Import Units of Competency", imported);
    // The process and its completion share one set, so what the import puts into it is what
    // unitsImported receives.
    process->setCompletion(qv::Page::Completion(this, &Grid::unitsImported), imported);
    startProcess(process);
}

void ListModulesPage::Grid::importAccreditedModule()
{
    refuseDenied(fabrication::GridLinkRights::Add, "Import Accredited Module");
    // Starts at 0, which accreditedModuleImported reads as nothing imported.
    com::Retained<var::Identity> imported = var::Identity::create(0);
    qv::Process* process = modules::importProcess("ImportAccreditedModulePage", "Import Accredited Module", imported);
    process->setCompletion(qv::Page::Completion(this, &Grid::accreditedModuleImported), imported);
    startProcess(process);
}

// Of several imported units only the one the set gives first is selected. An empty set, or an
// answer of another kind, leaves the selection alone.
void ListModulesPage::Grid::unitsImported(qv::Page*, com::Object* answer, bool&)
{
    unsigned int first = 0;
    if (auto* imported = dynamic_cast<adt::Set<unsigned int>*>(answer); imported != nullptr && imported->first(first))
        select(static_cast<std::int32_t>(first), 0);
}

// The answer is read through the general variable type, and each step has to succeed before the
// selection moves: a variable, one that holds an identity, and an identity other than 0.
void ListModulesPage::Grid::accreditedModuleImported(qv::Page*, com::Object* answer, bool&)
{
    auto* variable = dynamic_cast<var::Variable*>(answer);
    var::Identity* imported = nullptr;
    if (variable != nullptr && variable->asIdentity(imported) && imported->identity() != 0)
        select(imported->identity(), 0);
}

// ---- The manage page ----------------------------------------------------------------------------

ManageModulesPage::ModuleQuery::ModuleQuery()
    : nominalHours(*this, schema::column::Module_nominalHours), package(*this, schema::column::Module_package),
      defaultAssessmentMethod(*this, schema::column::Module_defaultAssessmentMethod),
      defaultDeliveryMethod(*this, schema::column::Module_defaultDeliveryMethod)
{}

ManageModulesPage::ModuleGrid::ModuleGrid(ManageModulesPage& page) : Grid(page, query, false), _page(page)
{
    addSharedColumns();
    addColumn(query.nominalHours);
    addShortColumn(query.defaultAssessmentMethod);
    addShortColumn(query.defaultDeliveryMethod);
    // Comes after the columns are added, since it sets the visibility of two of them.
    showMethods();
}

// The method columns need both the policy and the tick. With the tick set and the policy off they
// are hidden, though the tick itself is kept.
void ManageModulesPage::ModuleGrid::showMethods()
{
    const bool shown = Policy::global().get(Policy::trainingPlanMethod) && methodsTick.isTicked();
    setColumnVisible(query.defaultAssessmentMethod, shown);
    setColumnVisible(query.defaultDeliveryMethod, shown);
}

void ManageModulesPage::ModuleGrid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    Grid::writeLinks(writer, rights, focused, selectionState);
    // Without the policy the tick is not offered at all, in step with showMethods, which would
    // hide the columns anyway.
    if (!Policy::global().get(Policy::trainingPlanMethod))
        return;
    writer.tick(com::String("Show {TrainingPlanMethod|s}"), methodsTick);
    writer.tickAction().bind(this, &ModuleGrid::methodsTicked);
}

void ManageModulesPage::ModuleGrid::methodsTicked(qv::Tick*)
{
    // The columns are switched first, so that the refresh writes the grid with the new choice.
    showMethods();
    _page.refresh();
}

ManageModulesPage* ManageModulesPage::create() { return com::autorelease(new ManageModulesPage()); }

ManageModulesPage::ManageModulesPage()
    : ListModulesPage(com::String("{Module|s}")), moduleEntry(*this, search.module),
      packageEntry(*this, search.package), grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    moduleEntry.setFilter(true);
    packageEntry.setFilter(true);
}

// Only the package entry is handled here, and only if a factory provides its picker. The picker
// answers into the entry's own holder, so the choice lands in the search without further steps.
qv::Page* ManageModulesPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry != &packageEntry || !PageFactories::has("SelectPackagePage"))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = packageEntry.selectionAnswer();
    arguments.text = packageEntry.text().text();
    return PageFactories::makePage("SelectPackagePage", arguments);
}

// Leaving the package entry searches again. Leaving the module entry opens the module if one was
// chosen; if text was only typed, the chosen identity is 0 and the text serves as a search.
void ManageModulesPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry == &packageEntry) {
        refresh();
        return;
    }
    if (entry != &moduleEntry) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = moduleEntry.identityChosen();
    if (chosen == 0) {
        refresh();
        return;
    }
    startPage(ViewModulePage::create(chosen));
}

void ManageModulesPage::writeBody(fabrication::SectWriter& writer)
{
    {
        // The inner block ends the form writer before the grid is written to the same section.
        fabrication::FormWriter form(writer, false);
        form.writeEntry(moduleEntry);
        form.writeEntry(packageEntry);
    }
    ModuleQuery& query = grid.query;
    // The query outlives each writing of the page, so the conditions of the last search are
    // cleared first; otherwise they would pile up, and a package since removed from its entry
    // would still narrow the list.
    query.Where::clear();
    packageEntry.fillReferValue(query, query.package);
    moduleEntry.fillRecord(query);
    // A policy switched off since the tick was set hides the columns again.
    grid.showMethods();
    writer.writeGridEntry(grid);
}

void ManageModulesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // Searching asks for no right, so the link is open to whoever can see the page.
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManageModulesPage::searchClicked);
}
