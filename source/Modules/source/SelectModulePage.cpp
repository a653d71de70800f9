/*
 * Picks one or several modules and writes the choice into whichever of three answers the caller
 * supplied: a single identity, a set for one module or a set for many. The create methods fix that
 * answer, and it also decides the grid's selection mode. Search entries and optional intake limits
 * become conditions on the grid's query each time the body is written. Grid selection, a module
 * chosen in the search entry, returned records and imports all end in choose, which fills the
 * answer before moving to the next step.
 */
#include "Modules/SelectModulePage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Modules/ModulePages.h"
#include "ModulesImports.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvProcess.h"

// ---- The grid -----------------------------------------------------------------------------------

SelectModulePage::ModuleGrid::Enrolled::Enrolled(fabrication::ValueContainer& modules)
    : SubQuery(modules, schema::column::ModuleEnrolment_module),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment), intake(enrolment, schema::column::Enrolment_intake),
      group(intake, schema::column::Intake_group)
{}

// Sorting by name adds the identifier as a second term, so modules with the same name still come
// in a settled order.
SelectModulePage::ModuleGrid::ModuleQuery::ModuleQuery()
    : Query(schema::table::Module), identifier(*this, schema::column::Module_identifier),
      name(*this, schema::column::Module_name), package(*this, schema::column::Module_package), enrolled(*this),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

// The several flag sets the selection mode: 0 when the caller wants many modules, 1 when it wants
// a single one.
SelectModulePage::ModuleGrid::ModuleGrid(SelectModulePage& page, bool several)
    : SimpleGridEntry(page, com::String("{Module}"), query, fabrication::GridLinkRights::allLinks, several ? 0 : 1, 0),
      _page(page)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

// The result is a reference to a member that is overwritten by the next call, so a caller that
// must compare old and new rights needs a copy.
const fabrication::GridLinkRights& SelectModulePage::ModuleGrid::linkRights()
{
    // As the rights are now: a role changed while the picker is open counts at the next build.
    _rights = entryLinkRights(CHOICE(Entry, module));
    return _rights;
}

void SelectModulePage::ModuleGrid::writeLinks(fabrication::MenuWriter& writer,
                                              const fabrication::GridLinkRights& rights, bool focused,
                                              int selectionState)
{
    // Without a pattern from the caller the link falls back to a plain "Select {}", so it still
    // has a text to fill in.
    const com::String pattern = _page.pattern().isEmpty() ? com::String("Select {}") : _page.pattern();
    writeSelectLink(writer, focused, selectionState, false, pattern);
    writeAddLink(writer, rights.add);
    modules::writeImportLinks(writer, rights.add, this, &ModuleGrid::importUnitsClicked,
                              &ModuleGrid::importAccreditedModuleClicked);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, true);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void SelectModulePage::ModuleGrid::addRecord(var::Identity* identity)
{
    startPageFor(schema::table::Module, identity, modules::editModulePage(identity));
}

// A record that comes back with a real identity counts as the user's choice and finishes the
// picker. A null or 0 identity leaves the picker open with the answer untouched.
void SelectModulePage::ModuleGrid::recordReturned(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        selectRecord(identity);
}

void SelectModulePage::ModuleGrid::editRecord(var::Identity* identity)
{
    startPageFor(schema::table::Module, identity, modules::editModulePage(identity));
}

void SelectModulePage::ModuleGrid::deleteRecord(var::Identity* identity)
{
    startPageForIdentity(identity, DeleteModulePage::create(identity));
}

void SelectModulePage::ModuleGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr)
        startPageForIdentity(identity, ViewModulePage::create(identity->identity()));
}

// Takes the route through chooseOne, so a single row ends up in the same answer logic as a
// selection of several.
void SelectModulePage::ModuleGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.chooseOne(identity->identity());
}

void SelectModulePage::ModuleGrid::selectRecords(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr)
        throw e::Assertion("identities", __FILE__, __LINE__);
    _page.choose(*identities);
}

// The right is checked before anything is built. One set is given both to the import process, to
// be filled, and to the completion, so unitsImported receives the same object as its answer. The
// completion must be set before the process starts.
void SelectModulePage::ModuleGrid::importUnits()
{
    refuseDenied(fabrication::GridLinkRights::Add, "Import Units of Competency");
    com::Retained<adt::Set<unsigned int>> imported;
    imported.adopt(new adt::Set<unsigned int>);
    qv::Process* process = modules::importProcess("ImportUnitsPage", "Import Units of Competency", imported);
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::unitsImported), imported);
    startProcess(process);
}

// Works like importUnits, but the shared object is a single identity that starts at 0, and
// accreditedModuleImported reads a remaining 0 as nothing imported.
void SelectModulePage::ModuleGrid::importAccreditedModule()
{
    refuseDenied(fabrication::GridLinkRights::Add, "Import Accredited Module");
    com::Retained<var::Identity> imported = var::Identity::create(0);
    qv::Process* process = modules::importProcess("ImportAccreditedModulePage", "Import Accredited Module", imported);
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::accreditedModuleImported), imported);
    startProcess(process);
}

// Finishes the picker whether or not the import brought modules. With units 21 and 22 and a caller
// that wants one module, choose takes only the set's first element; a caller that wants many gets
// both.
void SelectModulePage::ModuleGrid::unitsImported(qv::Page*, com::Object* answer, bool&)
{
    auto* imported = dynamic_cast<adt::Set<unsigned int>*>(answer);
    if (imported == nullptr)
        return;
    unsigned int first = 0;
    if (imported->first(first))
        select(static_cast<std::int32_t>(first), 0);
    // An import that brought nothing still answers: the holder is left without a module.
    _page.choose(*imported);
    // choose returns early on an empty set, so the step is made here. For a filled set choose has
    // already made it, and a second call would step twice.
    if (imported->isEmpty())
        _page.nextStep();
}

// Unlike unitsImported, an import without a result returns to the open picker, so the user can
// still choose something else.
void SelectModulePage::ModuleGrid::accreditedModuleImported(qv::Page*, com::Object* answer, bool&)
{
    auto* variable = dynamic_cast<var::Variable*>(answer);
    var::Identity* imported = nullptr;
    // The order matters: the variable is tested before it is asked for an identity, and the
    // identity is read only if that succeeded. A 0 must stop here, because chooseOne would pass it
    // on as a real choice.
    if (variable == nullptr || !variable->asIdentity(imported) || imported->identity() == 0)
        return;
    _page.chooseOne(imported->identity());
}

// ---- The page -----------------------------------------------------------------------------------

SelectModulePage* SelectModulePage::create(var::Identity* answer, const com::String& searchText,
                                           const com::String& pattern, bool keepTitle)
{
    // Exactly one of the three answers is given to the constructor. choose falls back to this one
    // when neither set is present, so it must not be null.
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    SelectModulePage* page = com::autorelease(new SelectModulePage(answer, nullptr, nullptr, pattern, keepTitle));
    // The text is placed in the search entry, so the first writing of the body already filters the
    // list by it.
    if (!searchText.isEmpty())
        page->_moduleEntry.setSearchText(searchText);
    return page;
}

// Builds the page through create, which also checks the answer, and then sets the limit. This
// works because the intake is read when the body is written, not during construction.
SelectModulePage* SelectModulePage::createForIntake(var::Identity* answer, std::int32_t intake,
                                                    const com::String& pattern, bool keepTitle)
{
    SelectModulePage* page = create(answer, com::String(), pattern, keepTitle);
    page->_intake = intake;
    return page;
}

SelectModulePage* SelectModulePage::createForIntakeGroup(var::Identity* answer, std::int32_t intakeGroup,
                                                         const com::String& pattern, bool keepTitle)
{
    SelectModulePage* page = create(answer, com::String(), pattern, keepTitle);
    page->_intakeGroup = intakeGroup;
    return page;
}

// For callers that keep a set but want a single module: the grid allows one row, and choose
// replaces the set's content with one identity.
SelectModulePage* SelectModulePage::createIntoSet(adt::Set<unsigned int>* answer, const com::String& pattern,
                                                  bool keepTitle)
{
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new SelectModulePage(nullptr, answer, nullptr, pattern, keepTitle));
}

// Filling the third answer is what switches the grid to selecting several rows and makes choose
// copy the whole selection.
SelectModulePage* SelectModulePage::createMany(adt::Set<unsigned int>* answer, const com::String& pattern,
                                               bool keepTitle)
{
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new SelectModulePage(nullptr, nullptr, answer, pattern, keepTitle));
}

// Wraps the picker as the one step of a new process, with the answer set passed along so that the
// grid starting it can receive the result.
void SelectModulePage::startMultiple(fabrication::SimpleGridEntry& grid, adt::Set<unsigned int>* answer,
                                     const com::String& pattern, bool keepTitle)
{
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(createMany(answer, pattern, keepTitle));
    grid.startProcessWithAnswer(answer, process);
}

SelectModulePage::SelectModulePage(var::Identity* answer, adt::Set<unsigned int>* oneSet,
                                   adt::Set<unsigned int>* severalSet, const com::String& pattern, bool keepTitle)
    : EntryPage(com::String("Select {a Module}")), _pattern(pattern), _keepTitle(keepTitle), _answer(answer),
      _oneSet(oneSet), _severalSet(severalSet), _moduleEntry(*this, _search.module),
      _packageEntry(*this, _search.package), _grid(*this, severalSet != nullptr)
{
    // What is typed stays as typed: it is the grid's search.
    _moduleEntry.setFilter(true);
    // As for the module entry, the typed text acts as a filter, so part of a package name can
    // narrow the list without a package being chosen.
    _packageEntry.setFilter(true);
}

SelectModulePage::~SelectModulePage() = default;

// Gives up all three answers, of which the unused two are null, before the base class tears the
// page down.
void SelectModulePage::dealloc()
{
    _answer.clear();
    _oneSet.clear();
    _severalSet.clear();
    EntryPage::dealloc();
}

void SelectModulePage::title(com::String& out)
{
    if (_keepTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{Module|s}"));
}

// Serves the package entry alone, and only where a package picker is registered; other entries, or
// a missing picker, fall back to the base class. The picker gets the entry's answer object to fill
// and the text typed so far.
qv::Page* SelectModulePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry != &_packageEntry || !PageFactories::has("SelectPackagePage"))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = _packageEntry.selectionAnswer();
    arguments.text = _packageEntry.text().text();
    return PageFactories::makePage("SelectPackagePage", arguments);
}

void SelectModulePage::advanceFrom(fabrication::Entry* entry)
{
    // A change of package never finishes the page; it only rewrites the body so the module list
    // follows the new filter.
    if (entry == &_packageEntry) {
        refresh();
        return;
    }
    if (entry != &_moduleEntry) {
        EntryPage::advanceFrom(entry);
        return;
    }
    // Typed text without a chosen module gives 0, so the list is filtered by that text. A nonzero
    // identity means a definite module, which is taken at once and ends the picker.
    const std::int32_t chosen = _moduleEntry.identityChosen();
    if (chosen == 0)
        refresh();
    else
        chooseOne(chosen);
}

void SelectModulePage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(_moduleEntry);
        form.writeEntry(_packageEntry);
    }
    writer.heading(com::String("Select from"));
    ModuleGrid::ModuleQuery& query = _grid.query;
    // Both queries keep their conditions between writings. Clearing the inner one as well stops an
    // earlier intake condition from being added a second time when the page refreshes.
    query.Where::clear();
    query.enrolled.Where::clear();
    _moduleEntry.fillRecord(query);
    // The list follows the chosen package, as the module list's does.
    _packageEntry.fillReferValue(query, query.package);
    // The intake limits sit in a subquery: a module is listed if at least one enrolment in it
    // belongs to the wanted intake or group. With intake 7, a module with twenty enrolments in
    // that intake still appears once. With neither limit the subquery is left out, so modules
    // without enrolments appear too.
    if (_intake != 0 || _intakeGroup != 0) {
        if (_intake != 0)
            query.enrolled.addReferEquals(query.enrolled.intake, _intake);
        if (_intakeGroup != 0)
            query.enrolled.addReferEquals(query.enrolled.group, _intakeGroup);
        query.addSubQueryExists(query.enrolled);
    }
    writer.writeGridEntry(_grid);
}

void SelectModulePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SelectModulePage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectModulePage::cancelClicked);
}

// Wraps the identity in a temporary set so that the three kinds of answer are handled in one
// place. choose copies what it needs, so the set may go when this method ends.
void SelectModulePage::chooseOne(std::int32_t identity)
{
    com::Retained<adt::Set<unsigned int>> one;
    one.adopt(new adt::Set<unsigned int>);
    one->insert(static_cast<unsigned int>(identity));
    choose(*one);
}

// Writes to the first answer present: the set for many takes the whole selection, the set for one
// takes a single element, and otherwise the identity is set. An empty selection leaves the old
// answer and the page as they are.
void SelectModulePage::choose(const adt::Set<unsigned int>& identities)
{
    unsigned int first = 0;
    if (!identities.first(first))
        return;
    if (_severalSet) {
        // The set may be the answer itself (the caller's own set handed back).
        if (&identities != _severalSet.get()) {
            // Old content is removed so the answer holds just this selection; the test above keeps
            // this from emptying the selection itself.
            _severalSet->removeAll();
            _severalSet->insertAll(&identities);
        }
    } else if (_oneSet) {
        _oneSet->removeAll();
        _oneSet->insert(first);
    } else {
        _answer->setIdentity(static_cast<std::int32_t>(first));
    }
    // Reached after the answer is filled, since whatever follows the picker reads it from there.
    nextStep();
}
