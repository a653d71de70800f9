/*
 * Builds the pages that manage, pick, view, edit and delete two kinds of row, Task and PreTask.
 * What differs between the kinds sits in two constant descriptions, and the shared query and pages
 * read their tables, columns and captions from these. A null process column is what marks a
 * PreTask, and the shared code branches on it. A family built for each table holds the functions
 * that create its pages, so code that knows only the family can open them. The view page leads on
 * to the edit and delete pages.
 */
#include "PreEnrolments/TaskPages.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"

namespace {

// Captureless lambdas turn into plain function pointers, which lets the table be constexpr. Each
// returns the page as a qv::Page, so the family code needs no knowledge of the page classes.
constexpr RowTable tasks = {
    .table = "Task",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditTaskPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteTaskPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewTaskPage::create(identity); },
};

constexpr RowTable preTasks = {
    .table = "PreTask",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditPreTaskPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeletePreTaskPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewPreTaskPage::create(identity); },
};

// Objects in one source file are initialized in the order they are defined. The families therefore
// stand after the row tables they are built from and before the kinds that refer to them.
const RowTableFamily taskRows(tasks);
const RowTableFamily preTaskRows(preTasks);

// The process column is set here, and that makes the shared code show the process entry, restrict
// the list by it and open the Task pages.
const TaskTemplateKind taskTemplates = {
    .family = taskRows,
    .table = &schema::table::Task,
    .name = &schema::column::Task_name,
    .process = &schema::column::Task_process,
    .introductionDate = &schema::column::Task_introductionDate,
};

// The null process means that TaskTemplateQuery creates no process value, so code that uses one
// must test the pointer first.
const TaskTemplateKind preTaskTemplates = {
    .family = preTaskRows,
    .table = &schema::table::PreTask,
    .name = &schema::column::PreTask_name,
    .process = nullptr,
    .introductionDate = &schema::column::PreTask_introductionDate,
};

// Turns a null identity into one holding 0, so the edit and delete pages have an object to pass to
// setIdentity whatever their caller gave.
var::Identity* orNew(var::Identity* identity) { return identity != nullptr ? identity : var::Identity::create(0); }

}  // namespace

// These four return references to the single objects above. Another file's static initializers
// should not call them, because the order between files is not fixed and the objects may not be
// built yet.
const TaskTemplateKind& taskKind() { return taskTemplates; }
const TaskTemplateKind& preTaskKind() { return preTaskTemplates; }
const RowFamily& taskFamily() { return taskRows; }
const RowFamily& preTaskFamily() { return preTaskRows; }

// ---- The lists ----------------------------------------------------------------------------------

TaskTemplateQuery::TaskTemplateQuery(const TaskTemplateKind& kind)
    : Query(*kind.table), name(*this, *kind.name),
      process(kind.process != nullptr ? std::make_unique<fabrication::ChoiceValue>(*this, *kind.process) : nullptr),
      introductionDate(*this, *kind.introductionDate),
      byName(*this, kind.family.caption(RowFamily::NameSort), com::Atom::intern("name")), byNameTerm(byName, name)
{}

TaskTemplateQuery::~TaskTemplateQuery() = default;

ManageTaskTemplatesPage::ManageTaskTemplatesPage(const TaskTemplateKind& kind)
    : ManageRowsPage(kind.family), processEntry(*this, criteria.process), _kind(kind)
{
    // Set for both kinds, but it takes effect only for tasks: the pre-task page neither shows the
    // entry nor has a process value to restrict.
    criteria.process.setItem(CHOICE(Process, enrolment));
}

// The form and the grid, with no headings.
void ManageTaskTemplatesPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

void ManageTaskTemplatesPage::writeSearchRow(fabrication::FormWriter& form)
{
    // The process goes ahead of the common search row, and is left out for a kind without one.
    if (_kind.process != nullptr)
        form.writeEntry(processEntry);
    ManageRowsPage::writeSearchRow(form);
}

void ManageTaskTemplatesPage::restrict(fabrication::Query& query)
{
    // The grids on both managing pages hold a TaskTemplateQuery. A grid with another type of query
    // would make this cast throw std::bad_cast.
    auto& templates = dynamic_cast<TaskTemplateQuery&>(query);
    // The first test is for the kind, since a pre-task query has no process value. The second is
    // for the criteria: with the process left empty, no condition is added.
    if (templates.process && !criteria.process.isNull())
        templates.process->whereEqualsValue(criteria.process);
}

void ManageTaskTemplatesPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // The base class handles the change first, for whichever entry it was; the process then needs
    // the extra steps below.
    ManageRowsPage::entryChanged(entry, empty, valid);
    // Another process lists its own tasks at once, and its box offers only them.
    if (entry == &processEntry && _kind.process != nullptr) {
        // Cleared before the refresh, because what the box holds was entered under the former
        // process and would otherwise still act as the grid's search.
        picker().clear();
        refresh();
    }
}

// The base class is constructed before the member query, so it receives a reference to an object
// that does not exist yet. It may keep that reference but must not use it in its constructor,
// which is why the columns are added in the body here.
ManageTasksPage::TaskGrid::TaskGrid(ManageTasksPage& page) : FamilyGrid(page, taskFamily(), query), query(taskKind())
{
    addColumn(query.name);
    // Dereferenced without a test, which holds only because taskKind has a process column. The
    // pre-task grid must not do the same, as its pointer is null.
    addColumn(*query.process);
    addColumn(query.introductionDate);
}

ManageTasksPage::ManageTasksPage() : ManageTaskTemplatesPage(taskKind()), _task(*this, criteria.task), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _task.setFilter(true);
}

ManageTasksPage* ManageTasksPage::create() { return com::autorelease(new ManageTasksPage()); }

void ManageTasksPage::open(qv::Page& page) { page.pushPage(create()); }

// Moving on from the task box with a row chosen opens that row's view at once. With row 42 chosen,
// chosen is 42 and its view is pushed; with no row chosen, or from another entry, it is 0 and the
// base class carries on as usual.
void ManageTasksPage::advanceFrom(fabrication::Entry* entry)
{
    const std::int32_t chosen = entry == &_task ? _task.identityChosen() : 0;
    if (chosen == 0) {
        ManageTaskTemplatesPage::advanceFrom(entry);
        return;
    }
    pushPage(ViewTaskPage::create(var::Identity::create(chosen)));
}

ManagePreTasksPage::PreTaskGrid::PreTaskGrid(ManagePreTasksPage& page)
    : FamilyGrid(page, preTaskFamily(), query), query(preTaskKind())
{
    addColumn(query.name);
    addColumn(query.introductionDate);
}

ManagePreTasksPage::ManagePreTasksPage()
    : ManageTaskTemplatesPage(preTaskKind()), _preTask(*this, criteria.preTask), _grid(*this)
{
    // As in the task list, the typed text is kept as the grid's search.
    _preTask.setFilter(true);
}

ManagePreTasksPage* ManagePreTasksPage::create() { return com::autorelease(new ManagePreTasksPage()); }

// Starts through an EntryStart in a process, whereas the task list is pushed onto the page that
// opens it.
void ManagePreTasksPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// ---- The pickers --------------------------------------------------------------------------------

SelectTaskPage::TaskGrid::TaskGrid(SelectTaskPage& page)
    : FamilyPickerGrid(page, taskFamily(), query), query(taskKind())
{
    addColumn(query.name);
}

SelectTaskPage::SelectTaskPage(var::Identity* holder)
    : PickRowPage(taskFamily(), holder), _task(*this, search.task), _grid(*this)
{
    _task.setFilter(true);
}

// Creates the picker for a process that must not be null, and throws before a page is allocated if
// it is. The answer is handed on to the base class as the holder of the choice.
SelectTaskPage* SelectTaskPage::create(var::Identity* answer, framework::ModelOfChoiceItem* process,
                                       const com::String& typed)
{
    if (process == nullptr)
        throw e::Assertion("process", __FILE__, __LINE__);
    SelectTaskPage* page = com::autorelease(new SelectTaskPage(answer));
    // The box offers the process's tasks; the list is not restricted by it.
    page->search.process.setItem(process);
    // Text typed in the calling entry carries over into the search box, so the user need not type
    // it again. Empty text leaves the box alone.
    if (!typed.isEmpty())
        page->_task.setSearchText(typed);
    return page;
}

SelectPreTaskPage::SelectGrid::SelectGrid(SelectPreTaskPage& page)
    : FamilyPickerGrid(page, preTaskFamily(), query), query(preTaskKind())
{
    addColumn(query.name);
}

SelectPreTaskPage::SelectPreTaskPage(var::Identity* holder)
    : PickRowPage(preTaskFamily(), holder), _preTask(*this, search.preTask), _grid(*this)
{
    _preTask.setFilter(true);
}

// Works like the task picker but asks for no process, since pre-tasks have none.
SelectPreTaskPage* SelectPreTaskPage::create(var::Identity* answer, const com::String& typed)
{
    SelectPreTaskPage* page = com::autorelease(new SelectPreTaskPage(answer));
    if (!typed.isEmpty())
        page->_preTask.setSearchText(typed);
    return page;
}

// ---- The views ----------------------------------------------------------------------------------

ViewTaskTemplatePage::ViewTaskTemplatePage(const TaskTemplateKind& kind, var::Identity* row)
    : ViewRowPage(kind.family, row), _kind(kind)
{}

// Loads the row again each time the body is written, so a change made on the edit page shows on
// the next write. The two kinds have separate query classes, hence the two branches. Each query is
// a local that ends with its branch, so the name is put into _detail before that.
void ViewTaskTemplatePage::writeBody(fabrication::SectWriter& section)
{
    fabrication::FormWriter form(section, false);
    if (_kind.process != nullptr) {
        ViewTaskPage::TaskQuery query;
        query.load(shown()->identity());
        loadHeader(query);
        _detail = query.name.displayText();
        form.writeValueWithLabel(query.process);
        form.writeValueWithLabel(query.name);
    } else {
        ViewPreTaskPage::PreTaskQuery query;
        query.load(shown()->identity());
        loadHeader(query);
        _detail = query.name.displayText();
        form.writeValueWithLabel(query.name);
    }
}

void ViewTaskTemplatePage::writeActionMenu(fabrication::MenuWriter& menu)
{
    const RowFamily& family = _kind.family;
    // Each linkAction call binds the link written just before it, so every link and its bind must
    // stay together and in this order. The family supplies the rule and the caption for both
    // kinds.
    menu.link(family.rule(fabrication::GridLinkRights::Edit), family.caption(RowFamily::EditLink));
    menu.linkAction().bind(this, &ViewTaskTemplatePage::editClicked);
    menu.link(family.rule(fabrication::GridLinkRights::Delete), family.caption(RowFamily::DeleteLink));
    menu.linkAction().bind(this, &ViewTaskTemplatePage::deleteClicked);
    writeArchivedToggle(menu, nullptr);
}

void ViewTaskTemplatePage::editClicked(qv::Link*)
{
    // The editor gets an Identity of its own with the same number, so it does not share the object
    // this page holds.
    var::Identity* row = var::Identity::create(shown()->identity());
    // Tasks are pushed onto the current pages while pre-tasks are started with startPage, in line
    // with the way their managing pages are opened.
    if (_kind.process != nullptr)
        pushPage(EditTaskPage::create(row));
    else
        startPage(EditPreTaskPage::create(row));
}

void ViewTaskTemplatePage::deleteClicked(qv::Link*)
{
    var::Identity* row = var::Identity::create(shown()->identity());
    // Deleting does not use the plain pushPage that editing does: once the row is deleted, this
    // view would have nothing to load on return.
    if (_kind.process != nullptr)
        pushPageThenPreviousStep(DeleteTaskPage::create(row));
    else
        startPage(DeletePreTaskPage::create(row));
}

ViewTaskPage::TaskQuery::TaskQuery()
    : ArchivedQuery(schema::table::Task), name(*this, schema::column::Task_name),
      process(*this, schema::column::Task_process)
{}

ViewTaskPage::TaskQuery::~TaskQuery() = default;

ViewTaskPage::ViewTaskPage(var::Identity* row) : ViewTaskTemplatePage(taskKind(), row) {}

ViewTaskPage* ViewTaskPage::create(var::Identity* identity) { return com::autorelease(new ViewTaskPage(identity)); }

void ViewTaskPage::open(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

ViewPreTaskPage::PreTaskQuery::PreTaskQuery()
    : ArchivedQuery(schema::table::PreTask), name(*this, schema::column::PreTask_name)
{}

ViewPreTaskPage::PreTaskQuery::~PreTaskQuery() = default;

ViewPreTaskPage::ViewPreTaskPage(var::Identity* row) : ViewTaskTemplatePage(preTaskKind(), row) {}

ViewPreTaskPage* ViewPreTaskPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewPreTaskPage(identity));
}

void ViewPreTaskPage::open(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// ---- The editors --------------------------------------------------------------------------------

EditTaskPage::EditTaskPage(var::Identity* identity)
    : EditRowPage(taskFamily(), row), processEntry(*this, row.process), nameEntry(*this, row.name),
      introductionDateEntry(*this, row.introductionDate)
{
    // Done in the body, when row and the entries bound to it have been built. The base constructor
    // gets row before that point.
    setIdentity(identity);
}

EditTaskPage* EditTaskPage::create(var::Identity* identity)
{
    // A null identity is allowed and becomes 0 through orNew.
    return com::autorelease(new EditTaskPage(orNew(identity)));
}

void EditTaskPage::open(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditTaskPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(processEntry);
    form.writeEntry(nameEntry);
    form.writeEntry(introductionDateEntry);
}

EditPreTaskPage::EditPreTaskPage(var::Identity* identity)
    : EditRowPage(preTaskFamily(), row), nameEntry(*this, row.name), introductionDateEntry(*this, row.introductionDate)
{
    // Follows the same order as the task editor: members first, then the identity.
    setIdentity(identity);
}

EditPreTaskPage* EditPreTaskPage::create(var::Identity* identity)
{
    return com::autorelease(new EditPreTaskPage(orNew(identity)));
}

void EditPreTaskPage::open(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditPreTaskPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(introductionDateEntry);
}

// ---- The delete pages ---------------------------------------------------------------------------

DeleteTaskPage::DeleteTaskPage() : DeleteRowPage(taskFamily(), row) {}

DeleteTaskPage* DeleteTaskPage::create(var::Identity* identity)
{
    DeleteTaskPage* page = com::autorelease(new DeleteTaskPage());
    // Unlike the editors, the delete pages take their identity after construction. A page made
    // with the constructor alone has no row, so pages should come from create.
    page->setIdentity(orNew(identity));
    return page;
}

void DeleteTaskPage::open(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// Shows the process beside the name, which tells apart tasks whose names are alike.
void DeleteTaskPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
    form.writeValueWithLabel(row.process);
}

DeletePreTaskPage::DeletePreTaskPage() : DeleteRowPage(preTaskFamily(), row) {}

DeletePreTaskPage* DeletePreTaskPage::create(var::Identity* identity)
{
    DeletePreTaskPage* page = com::autorelease(new DeletePreTaskPage());
    // Null becomes 0 here too, so setIdentity is not given a null pointer.
    page->setIdentity(orNew(identity));
    return page;
}

void DeletePreTaskPage::open(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// The name is all there is to show, as a pre-task has no process.
void DeletePreTaskPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
}
