#include "Courses/ViewCoursePage.h"

#include <memory>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Courses/CourseFolderPages.h"
#include "Courses/CourseModulePages.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "records/WhereRules.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableNumber.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvProcess.h"

namespace {

constexpr int CtrlE = 16384 + 'E';
constexpr int CtrlUp = 16384 + 0x26;
constexpr int CtrlDown = 16384 + 0x28;
constexpr int DeleteKey = 46;

// The rights of a course's own rows: all denied when viewing courses is denied, view only when
// adding and editing courses are both denied, else all.
const fabrication::GridLinkRights& courseChildRights()
{
    const PermissionEntry rights = Application::singleton()->entryRights("course");
    const std::int32_t flags[4] = {rights.add, rights.drop, rights.edit, rights.view};
    return fabrication::GridLinkRights::fromPermission(flags);
}

// The one column a move rewrites.
class MovingRow : public fabrication::Record {
public:
    MovingRow()
        : Record(schema::table::CourseFolderHasModule),
          courseFolder(*this, schema::column::CourseFolderHasModule_courseFolder)
    {}
    fabrication::ReferValue courseFolder;
};

}  // namespace

// ---- Queries ------------------------------------------------------------------------------------

ViewCoursePage::ModuleGrid::ItemQuery::ItemQuery()
    : Query(schema::table::CourseFolderHasModule),
      courseFolder(*this, schema::column::CourseFolderHasModule_courseFolder),
      module(*this, schema::column::CourseFolderHasModule_module),
      nominalHours(static_cast<fabrication::ValueContainer&>(module), schema::column::Module_nominalHours),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, module.identifier), _nameTerm(byName, module.name),
      _nameIdentifier(byName, module.identifier)
{}

ViewCoursePage::ModuleGrid::ItemQuery::~ItemQuery() = default;

// ---- ModuleGrid ---------------------------------------------------------------------------------

ViewCoursePage::ModuleGrid::ModuleGrid(ViewCoursePage& page)
    : FolderGridEntry(page, com::String("{CourseFolder}"), com::String("Common {Module}"), folders, items,
                      courseChildRights(), 0),
      _page(page)
{
    addItemColumn(items.module.identifier);
    addColumn(folders.name, items.module.name);
    addItemColumn(items.nominalHours);
}

std::int32_t ViewCoursePage::ModuleGrid::oneFolder() const
{
    com::Retained<var::Identity> folder = var::Identity::create(0);
    return selectedFolder(folder) ? folder->identity() : 0;
}

void ViewCoursePage::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    const fabrication::GridLinkRights& rights = courseChildRights();
    const bool oneFolder = focused && isOneFolderSelected();
    bool first = false, last = false;
    folderMoveLimits(first, last);

    writer.link(rights.add != 0, com::String("Add {a CourseFolder-}"));
    writer.linkAction().bind(this, &ModuleGrid::newFolderClicked);
    writeAddItemLink(writer);
    writeViewLink(writer, focused, false);
    writer.link(rights.edit != 0, com::String("Edit {CourseFolder-}"));
    writer.setShortcut(CtrlE);
    writer.linkAction().bind(this, &ModuleGrid::folderEditClicked);
    writer.setLinkEnabled(oneFolder);
    writer.link(rights.edit != 0, com::String("Move {CourseFolder-} Up"));
    writer.setShortcut(CtrlUp);
    writer.linkAction().bind(this, &ModuleGrid::moveUpClicked);
    writer.setLinkEnabled(oneFolder && !first);
    writer.link(rights.edit != 0, com::String("Move {CourseFolder-} Down"));
    writer.setShortcut(CtrlDown);
    writer.linkAction().bind(this, &ModuleGrid::moveDownClicked);
    writer.setLinkEnabled(oneFolder && !last);
    bool several = false;
    const bool modules = itemSelection(several);
    // The list opens under the link, so the menu stays.
    writer.linkWithClose(rights.edit != 0, false,
                         com::String(several ? "Move Common {Module|s} To" : "Move Common {Module} To"));
    writer.linkAction().bind(this, &ModuleGrid::moveToClicked);
    writer.setLinkEnabled(modules);
    writer.link(rights.remove != 0, com::String("Delete {CourseFolder-}"));
    writer.setShortcut(DeleteKey);
    writer.linkAction().bind(this, &ModuleGrid::folderDeleteClicked);
    writer.setLinkEnabled(oneFolder);
    writeDeleteItemLink(writer, focused);
    writeSortMenus(writer);
}

void ViewCoursePage::ModuleGrid::addItem(var::Identity* folder)
{
    if (folder == nullptr || folder->identity() == 0)
        return;
    com::Retained<adt::Set<unsigned int>> added;
    added.adopt(new adt::Set<unsigned int>);
    addItemsTo(folder, added);
}

void ViewCoursePage::ModuleGrid::addItemsTo(var::Identity* folder, adt::Set<unsigned int>* identities)
{
    com::Retained<adt::Set<unsigned int>> modules;
    modules.adopt(new adt::Set<unsigned int>);
    PageArguments arguments;
    arguments.object = modules;
    arguments.text = "Add {} to {Course}";
    arguments.caption = framework::localize(com::String("Add {Module|s} to {Course}")).text();
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectModulePage", arguments));
    process->appendStep(AddCourseModulesPage::create(identities, _page.course(), folder, modules));
    process->setName(framework::localize(com::String("Add {Module|s} to {Course}")));
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::modulesAdded), identities);
    startProcess(process);
}

void ViewCoursePage::ModuleGrid::modulesAdded(qv::Page*, com::Object* answer, bool&)
{
    auto* added = dynamic_cast<adt::Set<unsigned int>*>(answer);
    if (added == nullptr || added->isEmpty())
        return;
    // Only the rows this run inserted: modules the folder held already stay unselected.
    selectSet(added, 1);
    itemsReturned(added);
}

void ViewCoursePage::ModuleGrid::deleteItem(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteCourseModulePage::open(*this, identity);
}

void ViewCoursePage::ModuleGrid::deleteItems(adt::Set<unsigned int>* identities)
{
    if (identities != nullptr && !identities->isEmpty())
        DeleteMultipleCourseModulesPage::open(*this, _page.course(), identities);
}

void ViewCoursePage::ModuleGrid::viewItem(var::Identity*)
{
    com::Object* kept = nullptr;
    auto* module = selectedObject(kept) ? dynamic_cast<var::Identity*>(kept) : nullptr;
    if (module == nullptr || module->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = module->identity();
    startPageInProcess(PageFactories::makePage("ViewModulePage", arguments));
}

bool ViewCoursePage::ModuleGrid::itemRowObject(com::Object*& out)
{
    out = var::Identity::create(items.module.identity());
    return true;
}

void ViewCoursePage::ModuleGrid::addFolderRecord(var::Identity* identity)
{
    EditCourseFolderPage::openIntoCourse(*this, identity, _page.course());
}

void ViewCoursePage::ModuleGrid::editFolder(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        EditCourseFolderPage::open(*this, identity);
}

void ViewCoursePage::ModuleGrid::deleteFolder(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteCourseFolderPage::open(*this, identity);
}

// The folder actions ask for the selection again: a short cut reaches them whatever the menu shows.
void ViewCoursePage::ModuleGrid::folderEditClicked(qv::Link*)
{
    if (const std::int32_t folder = oneFolder(); folder != 0)
        editFolder(var::Identity::create(folder));
}

void ViewCoursePage::ModuleGrid::folderDeleteClicked(qv::Link*)
{
    if (const std::int32_t folder = oneFolder(); folder != 0)
        deleteFolder(var::Identity::create(folder));
}

void ViewCoursePage::ModuleGrid::moveFolder(bool up)
{
    const std::int32_t folder = oneFolder();
    if (folder == 0)
        return;
    try {
        CourseFolderAlter moving;
        if (up)
            moving.sequence.moveUp(folder);
        else
            moving.sequence.moveDown(folder);
    } catch (const com::Exception& failure) {
        showException(failure);
        return;
    }
    _page.refresh();
}

void ViewCoursePage::ModuleGrid::showMoveToMenu(qv::Link* link)
{
    int holding = 0;
    const bool inOne = folderOfSelection(holding);
    fabrication::ElectWriter writer;
    com::Closure<int, com::Object*> chosen(this, &ModuleGrid::moveToFolder);
    {
        com::AutoreleaseScope scope;
        FolderQuery all;
        all.course.whereEquals(_page.course()->identity());
        all.selectSorted(&all.bySequence);
        // The list holds twenty at most: later folders are not offered.
        while (writer.elect()->count() < qv::Elect::Capacity && all.fetch()) {
            // The name as the user wrote it: no template of captions.
            writer.elect()->addItem(all.name.displayText());
            writer.elect()->setItemValue(all.identity());
            writer.elect()->setItemClosure(chosen);
            writer.elect()->setItemEnabled(!inOne || all.identity() != holding);
        }
        all.close();
    }
    _page.showElect(writer.elect(), link);
}

void ViewCoursePage::ModuleGrid::moveToFolder(int folder, com::Object*)
{
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    if (folder == 0 || !selectedItems(chosen))
        return;
    try {
        com::AutoreleaseScope scope;
        odbc::Command* command = Application::singleton()->alterCommand();
        // Declared before the transaction, which calls them back when it rolls back.
        std::vector<std::unique_ptr<MovingRow>> rows;
        odbc::Transaction transaction(command);
        adt::Set<unsigned int>::Iterate each(chosen.get());
        for (unsigned int identity = 0; each.next(identity);) {
            rows.push_back(std::make_unique<MovingRow>());
            MovingRow& row = *rows.back();
            row.loadInTransaction(transaction, static_cast<std::int32_t>(identity));
            row.courseFolder.storeIdentity(folder);
            row.save(transaction);
        }
        transaction.commit();
    } catch (const com::Exception& failure) {
        showException(failure);
        return;
    }
    _page.refresh();
}

// ---- ViewCoursePage -----------------------------------------------------------------------------

ViewCoursePage::ViewCoursePage(var::Identity* course)
    : ViewPage(com::String("{Course}")), _course(course), _moduleGrid(*this)
{}

ViewCoursePage* ViewCoursePage::create(var::Identity* course)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    return com::autorelease(new ViewCoursePage(course));
}

void ViewCoursePage::open(fabrication::EntryStart& start, var::Identity* course)
{
    start.startPageInProcess(create(course));
}

void ViewCoursePage::dealloc()
{
    _course.clear();
    ViewPage::dealloc();
}

void ViewCoursePage::writeBody(fabrication::SectWriter& writer)
{
    ModuleGrid::FolderQuery& folders = _moduleGrid.folders;
    folders.Where::clear();
    folders.course.whereEquals(_course->identity());
    // Each folder row's modules: the rule reads the identity of the folder row being written, so a
    // row whose folder is not one of this course's is never shown.
    ModuleGrid::ItemQuery& items = _moduleGrid.items;
    items.Where::clear();
    items.addRule(new fabrication::WhereRefer(items.courseFolder, &folders.identityBuffer(), true));
    writer.writeGridEntry(_moduleGrid);
}
