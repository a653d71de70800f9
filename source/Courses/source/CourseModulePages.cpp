/*
 * Places common modules in a course's folders, removes them again and lets the user pick which
 * ones. A choice travels as a CourseModules object, a set of module identities with the one folder
 * they belong to, and the adding page turns such a set into rows on a thread inside a single
 * transaction. Pages and threads write their answers into sets handed in by the caller, then move
 * to the next step, so the caller reads its own set afterwards. The selecting page fills those
 * sets either from modules already placed in the course or through a side process over the master
 * list. The registration at the end makes these pages reachable by name.
 */
#include "Courses/CourseModulePages.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/ListCoursesPage.h"
#include "Courses/ViewCoursePage.h"
#include "LinkPagesSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/WhereRules.h"
#include "schema/Localize.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace {

// The module as the new row names it.
class ModuleRow : public fabrication::Record {
public:
    // The base record is built first, so the two values can attach themselves to a live record.
    ModuleRow()
        : Record(schema::table::Module), identifier(*this, schema::column::Module_identifier),
          name(*this, schema::column::Module_name)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The pattern with "{}" standing for the name.
com::String filledPattern(const com::String& pattern, const char* name)
{
    // An empty pattern counts as "Select {}", so filling it with "{Module}" gives "Select
    // {Module}".
    std::string text = pattern.isEmpty() ? std::string("Select {}") : std::string(pattern.text());
    // Only the first "{}" is replaced, and a pattern without one comes back unchanged. The name
    // may carry braces of its own, as in "{Module|s}", because the text is searched once only.
    if (const size_t at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, name);
    return com::String(text.c_str());
}

}  // namespace

// ---- AddCourseModulesThread -------------------------------------------------------------------

AddCourseModulesThread::AddCourseModulesThread(qv::Page* page, adt::Set<unsigned int>* results, var::Identity* course,
                                               var::Identity* folder, adt::Set<unsigned int>* modules)
    : qv::Thread(page), _course(course), _folder(folder), _results(results), _modules(modules)
{}

// Results, folder and modules are refused here when null because addModules uses them without
// asking again. The course may be null: the run reads the course from the folder instead. Progress
// is optional too.
AddCourseModulesThread* AddCourseModulesThread::create(qv::Page* page, com::Progress* progress,
                                                       adt::Set<unsigned int>* results, var::Identity* course,
                                                       var::Identity* folder, adt::Set<unsigned int>* modules)
{
    if (results == nullptr)
        throw e::Assertion("results", __FILE__, __LINE__);
    if (folder == nullptr)
        throw e::Assertion("folder", __FILE__, __LINE__);
    if (modules == nullptr)
        throw e::Assertion("modules", __FILE__, __LINE__);
    auto* thread = com::autorelease(new AddCourseModulesThread(page, results, course, folder, modules));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

// Drops the references this class holds before the base does its own part.
void AddCourseModulesThread::dealloc()
{
    _course.clear();
    _folder.clear();
    _results.clear();
    _modules.clear();
    qv::Thread::dealloc();
}

// The progress argument goes unused and the answer is 0 whenever it returns; a failure leaves
// addModules as an exception instead.
int32_t AddCourseModulesThread::run(com::Progress*)
{
    addModules();
    return 0;
}

// Adds one row for each chosen module, all of them or none. With modules 4, 7 and 9 chosen and 7
// already in the folder, two rows are inserted and _results ends up with the identities of those
// two new rows, not with the numbers 4 and 9.
void AddCourseModulesThread::addModules()
{
    com::AutoreleaseScope scope;
    // Emptied before anything can fail, so a set reused from an earlier run does not carry old row
    // identities into this one.
    _results->removeAll();
    try {
        odbc::Command* command = Application::singleton()->alterCommand();
        // Declared before the transaction, which calls them back when it rolls back.
        CourseFolderAlter folder;
        ModuleRow module;
        CourseFolderHasModuleAlter row;
        // Locals go in reverse order, so the transaction is destroyed first, while the folder,
        // module and row it may call back still exist. Moving it above them would break that.
        odbc::Transaction transaction(command);
        // Loaded once for the whole run: each new row points at this folder and takes its course
        // from it.
        folder.loadUsing(command, _folder->identity());
        adt::Set<unsigned int>::Iterate each(_modules.get());
        for (unsigned int identity = 0; each.next(identity);) {
            // A run the page no longer waits for stops here and rolls back.
            if (controller() != nullptr)
                checkStillWanted();
            // One record serves all passes and is loaded afresh for each module.
            module.loadUsing(command, static_cast<std::int32_t>(identity));
            // The row object is reused, so whatever the previous insert left in it has to go
            // before the next module is set.
            row.reset();
            // The row takes its course from the folder, whatever course the caller named.
            row.course.set(folder.course);
            row.courseFolder.set(folder);
            row.module.set(module);
            // A module already in the folder is skipped.
            if (courselinks::insertUnlessDuplicate(*command, [&] { row.save(transaction); }))
                _results->insert(static_cast<unsigned int>(row.identity()));
        }
        // The commit stands after the loop, so a failure at the last module also undoes the rows
        // inserted for the earlier ones.
        transaction.commit();
    } catch (com::Exception& failure) {
        // Nothing of the run remains, so nothing of it is handed back.
        _results->removeAll();
        // The context is added to the exception already in flight, and the bare throw passes on
        // that same object with its own type.
        failure.beginContext();
        failure.add("Could not add common modules");
        throw;
    }
}

// ---- AddCourseModulesPage ---------------------------------------------------------------------

AddCourseModulesPage::AddCourseModulesPage(adt::Set<unsigned int>* results, var::Identity* course,
                                           var::Identity* folder, adt::Set<unsigned int>* modules)
    : qv::Page(com::String("Add Common Modules")), _course(course), _folder(folder), _results(results),
      _modules(modules)
{}

// The objects are handed on unchanged to AddCourseModulesThread::create, which is where null ones
// are refused.
AddCourseModulesPage* AddCourseModulesPage::create(adt::Set<unsigned int>* results, var::Identity* course,
                                                   var::Identity* folder, adt::Set<unsigned int>* modules)
{
    return com::autorelease(new AddCourseModulesPage(results, course, folder, modules));
}

void AddCourseModulesPage::dealloc()
{
    _course.clear();
    _folder.clear();
    _results.clear();
    _modules.clear();
    _progress.clear();
    qv::Page::dealloc();
}

// The progress object this document is built around is the one makeThread gives to the thread,
// which ties what is shown to the run.
qv::Document* AddCourseModulesPage::makeDocument(qv::Glyph*& focus)
{
    return courselinks::documentWithProgress(*this, focus, _progress);
}

qv::Menu* AddCourseModulesPage::makeActionMenu()
{
    return courselinks::cancelMenu(this, &AddCourseModulesPage::cancelClicked);
}

// Stepping back past this page arms it again, so coming forward starts a new run. That run empties
// the results first and skips modules the earlier one has already placed.
void AddCourseModulesPage::stepUndone()
{
    qv::Page::stepUndone();
    _pending = true;
}

qv::Thread* AddCourseModulesPage::makeThread()
{
    // Every build asks; the run is once each time the process comes forward to this step, not
    // again when an error page over it closes.
    if (!_pending)
        return nullptr;
    // Cleared before the thread is made, so the next build of the page gets no second thread.
    _pending = false;
    return AddCourseModulesThread::create(this, _progress, _results, _course, _folder, _modules);
}

// A null trace means the run ended without failure, and the process moves on by itself with the
// results filled. With a trace nextStep is not called, and the base page deals with the failure.
void AddCourseModulesPage::threadDidFinish(e::Trace* trace)
{
    if (trace == nullptr) {
        nextStep();
        return;
    }
    qv::Page::threadDidFinish(trace);
}

// ---- DeleteCourseModulePage -------------------------------------------------------------------

DeleteCourseModulePage::DeleteCourseModulePage() : DeletePage(_row, com::String("Delete Common {Module}?")) {}

DeleteCourseModulePage::~DeleteCourseModulePage() = default;

// The constructor only ties the page to its row record; setIdentity says which row is meant.
DeleteCourseModulePage* DeleteCourseModulePage::create(var::Identity* identity)
{
    DeleteCourseModulePage* page = com::autorelease(new DeleteCourseModulePage());
    page->setIdentity(identity);
    return page;
}

void DeleteCourseModulePage::open(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

// Where open starts the page from a grid, this pushes it and asks for the previous step
// afterwards. That suits a caller that is showing the very row being deleted.
void DeleteCourseModulePage::pushThenBack(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

// The row joins a course to a module, so the question names both ends rather than the row itself.
void DeleteCourseModulePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(_row.course);
    form.writeReferValueWithLabel(_row.module);
}

// Taking a module out of a course is judged by the Delete right on the course entry, not by a
// right on modules.
fabrication::LinkRule DeleteCourseModulePage::deleteRule() { return entryRight("course", fabrication::Right::Delete); }

// ---- DeleteMultipleCourseModulesPage ----------------------------------------------------------

DeleteMultipleCourseModulesPage::Module::Module(fabrication::Record& course)
    : RecordChild(course, schema::column::CourseFolderHasModule_course),
      module(record(), schema::column::CourseFolderHasModule_module)
{}

// The base class is built before the members, so course and modules reach it as references to
// objects not yet constructed; it may keep them but must not use them in its constructor. The
// function given to modules makes one Module child for each row that is loaded.
DeleteMultipleCourseModulesPage::DeleteMultipleCourseModulesPage()
    : DeleteMultiplePage(course, modules, com::String("Delete Common {Module|s}?")), course(schema::table::Course),
      identifier(course, schema::column::Course_identifier), name(course, schema::column::Course_name),
      modules(course, [this] { return new Module(course); })
{}

DeleteMultipleCourseModulesPage::~DeleteMultipleCourseModulesPage() = default;

// The selection is put in place before setIdentity, so that loadChildren finds it whenever loading
// starts.
DeleteMultipleCourseModulesPage* DeleteMultipleCourseModulesPage::create(var::Identity* course,
                                                                         adt::Set<unsigned int>* identities)
{
    DeleteMultipleCourseModulesPage* page = com::autorelease(new DeleteMultipleCourseModulesPage());
    page->_course = course;
    // The page keeps its own copy, so later changes to the caller's set do not change what is up
    // for deletion. A null set gives an empty selection.
    page->_chosen.adopt(new adt::Set<unsigned int>);
    if (identities != nullptr)
        page->_chosen->insertAll(identities);
    page->setIdentity(course, nullptr);
    return page;
}

void DeleteMultipleCourseModulesPage::open(fabrication::EntryStart& start, var::Identity* course,
                                           adt::Set<unsigned int>* identities)
{
    start.startPageInProcess(create(course, identities));
}

void DeleteMultipleCourseModulesPage::dealloc()
{
    _course.clear();
    _chosen.clear();
    DeleteMultiplePage::dealloc();
}

// Loads the chosen rows, notes one that no longer exists and drops those of other courses. Say
// rows 3, 5 and 8 were chosen, 5 has since been deleted and 8 belongs to another course: _missing
// becomes 5 and only row 3 stays in modules.
void DeleteMultipleCourseModulesPage::loadChildren(std::int32_t parentIdentity)
{
    com::AutoreleaseScope scope;
    // The page may load again, so the children and the missing mark of the last load are dropped
    // first.
    modules.clear();
    _missing = 0;
    std::set<std::int32_t> wanted;
    adt::Set<unsigned int>::Iterate each(_chosen.get());
    for (unsigned int identity = 0; each.next(identity);)
        wanted.insert(static_cast<std::int32_t>(identity));
    modules.loadByIdentities(Application::singleton()->queryCommand(), wanted);
    // Zero in _missing means that nothing is missing, so just the first gap is kept; the set is
    // ordered, which makes it the lowest number. This check comes before the course filter below,
    // so a row of another course counts as found and is dropped without raising an error.
    for (std::int32_t identity : wanted)
        if (modules.findByIdentity(identity) == nullptr && _missing == 0)
            _missing = identity;
    // Only this course's rows go, whatever identities the caller gave.
    std::vector<fabrication::RecordChild_*> others;
    // Rows to drop are gathered first and removed in a second loop, because removing them during
    // the walk would change the list under its iterator.
    fabrication::RecordChildren_::Children::Iterate walk(&modules);
    while (fabrication::RecordChild_* child = walk.next())
        if (child->refer().identity() != parentIdentity)
            others.push_back(child);
    for (fabrication::RecordChild_* child : others)
        modules.Children::remove(child);
}

void DeleteMultipleCourseModulesPage::writeBody(fabrication::SectWriter& writer)
{
    // When the record of the page itself is not found, the base reports it; this branch covers a
    // chosen row that has gone while the course is still there.
    if (!notFound() && _missing != 0) {
        writer.subheading(com::String("Record Not Found!"));
        writer.writeFormat("Unable to load details of record #%d.", _missing);
        return;
    }
    DeleteMultiplePage::writeBody(writer);
}

void DeleteMultipleCourseModulesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // A row gone since it was chosen: the user chooses again rather than delete the rest unseen.
    if (_missing != 0 || notFound()) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &DeleteMultipleCourseModulesPage::cancelClicked);
        return;
    }
    DeleteMultiplePage::writeActionMenu(writer);
}

// The list walks what loadChildren left in modules, so the question shows the rows of this course
// and none of those filtered out.
void DeleteMultipleCourseModulesPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(identifier);
    form.writeValueWithLabel(name);
    form.writeHeading(com::String("{Module|s}"));
    fabrication::RecordChildren<fabrication::Record, Module>::Iterate walk(modules);
    while (Module* each = walk.next())
        form.writeReferValueWithLabel(each->module);
}

// ---- SelectCourseModulesPage ------------------------------------------------------------------

CourseFolderQuery::CourseFolderQuery()
    : Query(schema::table::CourseFolder), course(*this, schema::column::CourseFolder_course),
      name(*this, schema::column::CourseFolder_name), sequence(*this, schema::column::CourseFolder_sequence),
      bySequence(*this, com::String("{CourseFolder.sequence}"), com::Atom::intern("sequence")),
      _sequenceTerm(bySequence, sequence)
{}

CourseFolderQuery::~CourseFolderQuery() = default;

SelectCourseModulesPage::ModuleGrid::Placed::Placed(fabrication::ValueContainer& modules)
    : ReverseValue(modules, schema::column::CourseFolderHasModule_module),
      courseFolder(*this, schema::column::CourseFolderHasModule_courseFolder)
{}

SelectCourseModulesPage::ModuleGrid::ItemQuery::ItemQuery()
    : Query(schema::table::Module), identifier(*this, schema::column::Module_identifier), placed(*this),
      name(*this, schema::column::Module_name),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")), _identifierTerm(byIdentifier, identifier),
      _nameTerm(byName, name), _nameIdentifier(byName, identifier)
{}

SelectCourseModulesPage::ModuleGrid::ItemQuery::~ItemQuery() = default;

SelectCourseModulesPage::ModuleGrid::ModuleGrid(SelectCourseModulesPage& page, bool single)
    : FolderGridEntry(page, com::String("{Module}"), folders, items, fabrication::GridLinkRights::allLinks,
                      single ? 1 : 0),
      _page(page)
{
    // The identifier column belongs to module rows alone. The second column is shared: it shows
    // the folder's name on a folder row and the module's name on the rows beneath it.
    addItemColumn(items.identifier);
    addColumn(folders.name, items.name);
}

void SelectCourseModulesPage::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    // The link gets the page's pattern, so its wording can follow the purpose the caller gave.
    writeSelectItemLink(writer, focused, false, _page.pattern());
    writeSortMenus(writer);
}

// The set passed in is not used. The page also needs the folder each module stands under, so it
// reads both from the grid.
void SelectCourseModulesPage::ModuleGrid::selectItems(adt::Set<unsigned int>*) { _page.chooseSelected(); }

// Of answer and results exactly one is given, which the two create functions see to. A non-null
// answer is what switches the page and its grid to choosing a single module.
SelectCourseModulesPage::SelectCourseModulesPage(var::Identity* course, CourseModules* answer,
                                                 adt::Set<CourseModules>* results, const com::String& pattern,
                                                 bool fixedTitle)
    : EntryPage(com::String("Select {Module|s}")), _pattern(pattern), _fixedTitle(fixedTitle), _course(course),
      _grid(*this, answer != nullptr), _answer(answer), _results(results), _single(answer != nullptr)
{}

SelectCourseModulesPage::~SelectCourseModulesPage() = default;

// For several modules: results receives one CourseModules for each folder that has a selected
// module in it.
SelectCourseModulesPage* SelectCourseModulesPage::create(var::Identity* course, adt::Set<CourseModules>* results,
                                                         const com::String& pattern, bool fixedTitle)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (results == nullptr)
        throw e::Assertion("results", __FILE__, __LINE__);
    return com::autorelease(new SelectCourseModulesPage(course, nullptr, results, pattern, fixedTitle));
}

// For one module: the caller's answer object is filled in place with the folder and the module, so
// no new object is handed back.
SelectCourseModulesPage* SelectCourseModulesPage::createSingle(var::Identity* course, CourseModules* answer,
                                                               const com::String& pattern, bool fixedTitle)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    return com::autorelease(new SelectCourseModulesPage(course, answer, nullptr, pattern, fixedTitle));
}

void SelectCourseModulesPage::dealloc()
{
    _course.clear();
    _answer.clear();
    _results.clear();
    EntryPage::dealloc();
}

// The base title stays when the caller fixed it or gave no pattern; otherwise the pattern is
// filled with the plural module label.
void SelectCourseModulesPage::title(com::String& out)
{
    if (_fixedTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{Module|s}"));
}

void SelectCourseModulesPage::writeBody(fabrication::SectWriter& writer)
{
    courselinks::writeCourse(writer, _course->identity());
    writer.heading(com::String("Select from Common {Module|s}"));
    ModuleGrid::FolderQuery& folders = _grid.folders;
    // The grid and its queries live as long as the page, while this method runs each time the body
    // is written. Without clearing, every rewrite would add the same conditions again.
    folders.Where::clear();
    folders.course.whereEquals(_course->identity());
    // The item rows of the folder row being written: its identity is read as each folder row is
    // fetched, so only modules placed in a folder of this course are offered, under that folder.
    _grid.items.Where::clear();
    _grid.items.addRule(new fabrication::WhereRefer(_grid.items.placed.courseFolder, &folders.identityBuffer(), true));
    writer.writeGridEntry(_grid);
}

// Neither link asks for a right, as choosing here only fills the caller's objects and stores
// nothing.
void SelectCourseModulesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Select {Module|s} from Master list"));
    writer.linkAction().bind(this, &SelectCourseModulesPage::masterListClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectCourseModulesPage::cancelClicked);
}

// Copies the grid's selection into the caller's object and moves on. The single form fills
// _answer, the other rebuilds _results.
void SelectCourseModulesPage::chooseSelected()
{
    // Holds the page until this method returns, even if nextStep lets go of it.
    com::Retained<SelectCourseModulesPage> keep = this;
    qv::Grid* shown = _grid.grid();
    if (_single) {
        int module = 0, folder = 0;
        // The answer is changed only once the module and its folder have both been read, so the
        // two are replaced together.
        if (_grid.isOneItemSelected() && _grid.selectedIdentityNumber(module) && _grid.folderOfSelection(folder)) {
            _answer->removeAll();
            _answer->folder = folder;
            _answer->insert(static_cast<unsigned int>(module));
        }
    } else {
        if (!_results)
            throw e::Assertion("_page._results", __FILE__, __LINE__);
        _results->clear();
        CourseModules* current = nullptr;
        std::int32_t folder = 0;
        // Rows come in display order: a level 0 row is a folder, and the rows after it are its
        // modules. With 4 and 7 selected under folder 12, nothing under 15 and 9 under 20, the
        // results are {4, 7} for folder 12 and {9} for folder 20. No grid means no results.
        for (qv::Block* row = shown != nullptr ? shown->firstBlock() : nullptr; row != nullptr;
             row = row->nextBlock()) {
            if (row->level() == 0) {
                folder = row->identity();
                current = nullptr;
                continue;
            }
            if (!row->selected())
                continue;
            // The set is made at the first selected module of a folder, so a folder without a
            // selection adds no empty set. Setting current to null at each folder row is what
            // starts a new one.
            if (current == nullptr) {
                current = CourseModules::create(folder);
                _results->insert(current);
            }
            current->insert(static_cast<unsigned int>(row->identity()));
        }
    }
    nextStep();
}

// Starts a side process of two steps that share one CourseModules object: the first page picks
// modules into it, the second gets it together with the course to settle the folder. Until then
// its folder is 0.
void SelectCourseModulesPage::masterList()
{
    CourseModules* chosen = CourseModules::create(0);
    qv::Process* process = qv::Process::create(nullptr);
    PageArguments arguments;
    arguments.object = chosen;
    // The raw pattern goes along as the text and the filled one as the caption. For "Add {}" the
    // caption is "Add {Module}" in the single form and "Add {Module|s}" otherwise.
    arguments.text = _pattern.isEmpty() ? std::string("Select {}") : std::string(_pattern.text());
    arguments.caption = filledPattern(_pattern, _single ? "{Module}" : "{Module|s}").text();
    // Several modules replace the set's contents; one module goes into it alone.
    process->appendStep(PageFactories::makePage(_single ? "SelectModulePage.intoSet" : "SelectModulePage", arguments));
    process->appendStep(SelectCourseFolderPage::createForModules(_course, chosen));
    nameProcess(process, _pattern.isEmpty() ? com::String("Select {}") : _pattern,
                com::String(_single ? "{Module}" : "{Module|s}"));
    // The shared object is registered as the answer, which is how masterListReturned receives it.
    process->setCompletion(qv::Page::Completion(this, &SelectCourseModulesPage::masterListReturned), chosen);
    startProcess(process);
}

// Hands the master list's choice to the caller in the same shape as chooseSelected does, then
// moves on.
void SelectCourseModulesPage::masterListReturned(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<CourseModules*>(answer);
    // The cast also gives null for a null answer; the caller's objects are then left alone and
    // this page does not move on.
    if (chosen == nullptr)
        return;
    com::Retained<SelectCourseModulesPage> keep = this;
    if (_single) {
        _answer->removeAll();
        _answer->folder = chosen->folder;
        _answer->insertAll(chosen);
    } else {
        // All modules picked from the master list go into one folder, so the results hold a single
        // set here.
        _results->clear();
        _results->insert(chosen);
    }
    nextStep();
}

// ---- Names --------------------------------------------------------------------------------------

namespace {

// The pickers by name: the course as the number, the answer as the object, the title pattern as
// the text.
var::Identity* courseOf(const PageArguments& given) { return var::Identity::create(given.number); }

// An empty text becomes "Select {}", so pages made by name do have a pattern and title() fills it
// in.
com::String patternOf(const PageArguments& given)
{
    return given.text.empty() ? com::String("Select {}") : com::String(given.text.c_str());
}

}  // namespace

// Ties each page name to a function that builds a new page from plain arguments. It has to run
// before these pages are asked for by name. Objects arrive untyped and are cast, so one of another
// type is treated like none at all.
void registerCourseModulePages()
{
    PageFactories::addPage(ViewCoursePage::FactoryName,
                           [](const PageArguments& given) { return ViewCoursePage::create(courseOf(given)); });
    PageFactories::addPage("ViewCoursePage.openOnTemplates", [](const PageArguments& given) {
        return ViewCoursePage::createOnTemplates(courseOf(given));
    });
    PageFactories::addPage(DeleteCourseModulePage::FactoryName, [](const PageArguments& given) {
        return DeleteCourseModulePage::create(var::Identity::create(given.number));
    });
    // If the object is not a set of identities, create gets null and starts with an empty
    // selection.
    PageFactories::addPage(DeleteMultipleCourseModulesPage::FactoryName, [](const PageArguments& given) {
        return DeleteMultipleCourseModulesPage::create(var::Identity::create(given.number),
                                                       dynamic_cast<adt::Set<unsigned int>*>(given.object));
    });
    // The folder and the modules to add as the CourseModules object, the course as the number; the
    // rows inserted are the page's results.
    PageFactories::addPage(AddCourseModulesPage::FactoryName, [](const PageArguments& given) {
        com::Retained<CourseModules> adding = dynamic_cast<CourseModules*>(given.object);
        if (!adding)
            adding = CourseModules::create(0);
        // adopt takes over the reference that new returns, whereas objects from a create function
        // come autoreleased and are simply assigned.
        com::Retained<adt::Set<unsigned int>> results;
        results.adopt(new adt::Set<unsigned int>);
        return AddCourseModulesPage::create(results, courseOf(given), var::Identity::create(adding->folder), adding);
    });
    // A caller that passes its own set reads the choice from it afterwards; otherwise the page
    // gets a new one.
    PageFactories::addPage("SelectCourseModulesPage", [](const PageArguments& given) {
        com::Retained<adt::Set<CourseModules>> results = dynamic_cast<adt::Set<CourseModules>*>(given.object);
        if (!results)
            results.adopt(new adt::Set<CourseModules>);
        return SelectCourseModulesPage::create(courseOf(given), results, patternOf(given), false);
    });
    // The caller's CourseModules is filled directly, and a fresh one with folder 0 stands in when
    // none was passed.
    PageFactories::addPage("SelectCourseModulesPage.createSingle", [](const PageArguments& given) {
        CourseModules* answer = dynamic_cast<CourseModules*>(given.object);
        return SelectCourseModulesPage::createSingle(
            courseOf(given), answer != nullptr ? answer : CourseModules::create(0), patternOf(given), false);
    });
}

// The same right as for deleting a single placement, so both ways of deleting open to the same
// users.
fabrication::LinkRule DeleteMultipleCourseModulesPage::deleteRule()
{
    return entryRight("course", fabrication::Right::Delete);
}
