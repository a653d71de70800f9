/*
 * Shows one course as a page of five tabs, most of them grids of the rows that hang off the
 * course. Each build runs through writeBody, which loads the course, keeps its code and loan flag
 * for later steps, and then has the tabs written; writeTab aims the chosen grid's query at the
 * course before the grid is drawn. The grids share the page's course identity, answer their own
 * menu links by opening pages or changing rows, and refresh the page after a change they make
 * themselves. Common modules sit in folders and can be moved between them in one transaction.
 * Templates can be copied in from another course, which relies on this course having a common
 * module to place them under.
 */
#include "Courses/ViewCoursePage.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/CourseFolderPages.h"
#include "Courses/CourseModulePages.h"
#include "Courses/CoursePricingPages.h"
#include "Courses/CourseStudyModePages.h"
#include "Courses/CourseTemplatePages.h"
#include "Courses/CourseUnitOfStudyPages.h"
#include "Courses/DeleteCoursePage.h"
#include "Courses/EditCoursePage.h"
#include "Courses/EditCourseTemplatePage.h"
#include "Courses/ListCoursesPage.h"
#include "Courses/UnitOfStudyOpeners.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/Marker.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/Tga.h"
#include "io/filePath.h"
#include "odbc/odbcTransaction.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/WhereRules.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvProcess.h"
#include "values/AvetmissState.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const OneFolder = "Highlight one folder of the list first.";

}  // namespace

#ifndef VANTO_TGA_WEBSITE
// Stands only when the build defines no value of its own. It is both the text of the register link
// and the start of the address that registerAddress puts together, so it must not end in a slash.
#define VANTO_TGA_WEBSITE "https://training.gov.au"
#endif

namespace {

// A shortcut is a key code plus 16384, which lies above the key codes, so the sum keeps both parts
// apart: 'E' is 69 and gives 16453. Delete carries no such addition and is the bare code.
constexpr int CtrlE = 16384 + 'E';
constexpr int CtrlUp = 16384 + 0x26;
constexpr int CtrlDown = 16384 + 0x28;
constexpr int DeleteKey = 46;

// The rights of a course's own rows: all denied when viewing courses is denied, view only when
// adding and editing courses are both denied, else all.
fabrication::GridLinkRights courseChildRights() { return entryGridRights("course"); }

// The one column a move rewrites.
class MovingRow : public fabrication::Record {
public:
    // The record is bound to the placement table, not to the module table: moving a module changes
    // the row that places it in a folder and leaves the module itself alone.
    MovingRow()
        : Record(schema::table::CourseFolderHasModule),
          courseFolder(*this, schema::column::CourseFolderHasModule_courseFolder)
    {}
    // Registers itself with the record through the constructor's *this, so a MovingRow must stay
    // at one address while it is in use.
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
    // Identifier and hours belong to module rows only. The name column takes two values, so a
    // folder's name and the names of its modules share one column.
    addItemColumn(items.module.identifier);
    addColumn(folders.name, items.module.name);
    addItemColumn(items.nominalHours);
}

// Gives the identity of the one selected folder, or 0 when there is none. The identity object is
// made with 0 and filled by selectedFolder, so callers need to test only for 0.
std::int32_t ViewCoursePage::ModuleGrid::oneFolder() const
{
    com::Retained<var::Identity> folder = var::Identity::create(0);
    return selectedFolder(folder) ? folder->identity() : 0;
}

// Each link call starts a new link, and the shortcut, action and enabling calls that follow it
// apply to that link. A call put after the next link would therefore change the wrong entry.
void ViewCoursePage::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    // courseChildRights returns by value; binding the result to a const reference keeps it alive
    // until the end of this method.
    const fabrication::GridLinkRights& rights = courseChildRights();
    // An unfocused grid counts as having no folder selected here, so the folder links are disabled
    // even if a row is still marked.
    const bool oneFolder = focused && isOneFolderSelected();
    bool first = false, last = false;
    folderMoveLimits(first, last);

    writer.link(rights.add, com::String("Add {a CourseFolder-}"));
    writer.linkAction().bind(this, &ModuleGrid::newFolderClicked);
    writeAddItemLink(writer);
    writeViewLink(writer, focused, false);
    writer.link(rights.edit, com::String("Edit {CourseFolder-}"));
    writer.setShortcut(CtrlE);
    writer.linkAction().bind(this, &ModuleGrid::folderEditClicked);
    writer.setLinkEnabled({{oneFolder, OneFolder}});
    writer.link(rights.edit, com::String("Move {CourseFolder-} Up"));
    writer.setShortcut(CtrlUp);
    writer.linkAction().bind(this, &ModuleGrid::moveUpClicked);
    // Two conditions, each with its own reason: a folder must be selected, and it must not already
    // stand at the end it would move towards. With a single folder in the list both move links are
    // off.
    writer.setLinkEnabled({{oneFolder, OneFolder}, {!first, "The folder is the first already."}});
    writer.link(rights.edit, com::String("Move {CourseFolder-} Down"));
    writer.setShortcut(CtrlDown);
    writer.linkAction().bind(this, &ModuleGrid::moveDownClicked);
    writer.setLinkEnabled({{oneFolder, OneFolder}, {!last, "The folder is the last already."}});
    bool several = false;
    // Fills several as well as telling whether any module is selected, so it has to run before the
    // caption below picks the singular or plural form.
    const bool modules = itemSelection(several);
    // The list opens under the link, so the menu stays.
    writer.linkWithClose(rights.edit, false,
                         com::String(several ? "Move Common {Module|s} To" : "Move Common {Module} To"));
    writer.linkAction().bind(this, &ModuleGrid::moveToClicked);
    writer.setLinkEnabled({{modules, "Highlight the common modules to move first."}});
    writer.link(rights.remove, com::String("Delete {CourseFolder-}"));
    writer.setShortcut(DeleteKey);
    writer.linkAction().bind(this, &ModuleGrid::folderDeleteClicked);
    writer.setLinkEnabled({{oneFolder, OneFolder}});
    writeDeleteItemLink(writer, focused);
    writeSortMenus(writer);
}

// Starts the adding of modules to one folder. A null or zero folder is ignored, as the rows to be
// inserted need a folder to belong to.
void ViewCoursePage::ModuleGrid::addItem(var::Identity* folder)
{
    if (folder == nullptr || folder->identity() == 0)
        return;
    com::Retained<adt::Set<unsigned int>> added;
    // adopt takes over the reference that new created, without adding another, so the set is freed
    // once the last holder lets go of it.
    added.adopt(new adt::Set<unsigned int>);
    addItemsTo(folder, added);
}

// Runs two pages as one process. They share the modules set: the first page is given it to collect
// the choice, the second to place that choice in the folder. The identities set travels separately
// and comes back to modulesAdded as the answer.
void ViewCoursePage::ModuleGrid::addItemsTo(var::Identity* folder, adt::Set<unsigned int>* identities)
{
    com::Retained<adt::Set<unsigned int>> modules;
    modules.adopt(new adt::Set<unsigned int>);
    PageArguments arguments;
    arguments.object = modules;
    arguments.text = "Add {} to {Course}";
    arguments.caption = framework::localize(com::String("Add {Module|s} to {Course}")).text();
    qv::Process* process = qv::Process::create(nullptr);
    // The selection step must come first, since the adding step works on the set that it leaves
    // behind.
    process->appendStep(PageFactories::makePage("SelectModulePage", arguments));
    process->appendStep(AddCourseModulesPage::create(identities, _page.course(), folder, modules));
    process->setName(framework::localize(com::String("Add {Module|s} to {Course}")));
    // The completion is handed the same identities set that the adding page got, so modulesAdded
    // sees the rows without a new query.
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::modulesAdded), identities);
    startProcess(process);
}

// Runs when the process from addItemsTo ends. A missing answer, one of another type or an empty
// set means nothing was inserted, and the grid's selection is left as it was.
void ViewCoursePage::ModuleGrid::modulesAdded(qv::Page*, com::Object* answer, bool&)
{
    auto* added = dynamic_cast<adt::Set<unsigned int>*>(answer);
    if (added == nullptr || added->isEmpty())
        return;
    // Only the rows this run inserted: modules the folder held already stay unselected.
    selectSet(added, 1);
    itemsReturned(added);
}

// The identity is that of the placement row in CourseFolderHasModule, not of the module. Zero or
// null is ignored, so a call without a selected row opens nothing.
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

// The identity passed in names the placement row and is left unused, because the module page needs
// the module's own number. That number is the object itemRowObject attached to the row: if row 51
// places module 7, the page opens on 7.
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

// Attaches the module's identity to each item row while the query stands on it. viewItem reads it
// back later, when the query has moved on.
bool ViewCoursePage::ModuleGrid::itemRowObject(com::Object*& out)
{
    out = var::Identity::create(items.module.identity());
    return true;
}

// Unlike editing and deleting, this lets a zero identity through, since the folder has yet to be
// made. The course is passed along so that the new folder can be tied to it.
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
// Their links ask the rights they are written by.
void ViewCoursePage::ModuleGrid::newFolderClicked(qv::Link*) { addFolder(); }

// oneFolder is asked again at the click, so a shortcut pressed with no folder or several selected
// does nothing.
void ViewCoursePage::ModuleGrid::folderEditClicked(qv::Link*)
{
    if (const std::int32_t folder = oneFolder(); folder != 0)
        editFolder(var::Identity::create(folder));
}

void ViewCoursePage::ModuleGrid::moveToClicked(qv::Link* link) { showMoveToMenu(link); }

void ViewCoursePage::ModuleGrid::folderDeleteClicked(qv::Link*)
{
    if (const std::int32_t folder = oneFolder(); folder != 0)
        deleteFolder(var::Identity::create(folder));
}

// Moves the selected folder one place in the course's order. Nothing is done without exactly one
// folder, and a failure is shown and leaves the page without a refresh.
void ViewCoursePage::ModuleGrid::moveFolder(bool up)
{
    const std::int32_t folder = oneFolder();
    if (folder == 0)
        return;
    try {
        // The record is used only for its sequence and lives just for this block, so it is gone
        // before the page refreshes.
        CourseFolderAlter moving;
        if (up)
            moving.sequence.moveUp(folder);
        else
            moving.sequence.moveDown(folder);
    } catch (const com::Exception& failure) {
        showException(failure);
        return;
    }
    // The order on screen comes from the query, so the page must be rebuilt before the new place
    // of the folder is seen.
    _page.refresh();
}

// Builds the list of target folders for the selected modules and shows it at the link. Each entry
// carries a folder's identity as its value, which moveToFolder receives when the entry is chosen.
void ViewCoursePage::ModuleGrid::showMoveToMenu(qv::Link* link)
{
    int holding = 0;
    // True when all the selected modules lie in one folder, whose identity then goes to holding.
    // Holding means nothing when this is false.
    const bool inOne = folderOfSelection(holding);
    fabrication::ElectWriter writer;
    com::Closure<int, com::Object*> chosen(this, &ModuleGrid::moveToFolder);
    {
        com::AutoreleaseScope scope;
        // A query of its own, so the conditions and the position of the grid's folder query are
        // not disturbed while the menu is built.
        FolderQuery all;
        all.course.whereEquals(_page.course()->identity());
        all.selectSorted(&all.bySequence);
        // The list holds twenty at most: later folders are not offered.
        while (writer.elect()->count() < qv::Elect::Capacity && all.fetch()) {
            // The name as the user wrote it: no template of captions.
            writer.elect()->addItem(all.name.displayText());
            // The setters work on the entry just added, so they must follow addItem directly. One
            // closure serves every entry; the value tells the folders apart.
            writer.elect()->setItemValue(all.identity());
            writer.elect()->setItemClosure(chosen);
            // The folder that already holds the whole selection cannot be chosen. If all the
            // modules are in folder 5, entry 5 is disabled; if they are spread over folders 5 and
            // 8, both stay enabled, as either move changes something.
            writer.elect()->setItemEnabled(!inOne || all.identity() != holding);
        }
        all.close();
    }
    _page.showElect(writer.elect(), link);
}

// Puts the selected modules into the chosen folder, all or none: one transaction covers every row.
// Modules that are in that folder already are simply stored with the same value.
void ViewCoursePage::ModuleGrid::moveToFolder(int folder, com::Object*)
{
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    // The selection is read when the folder is chosen, not when the list was opened. Folder 0 or
    // an empty selection ends the move before a transaction is started.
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
            // Loading within the transaction makes the read and the later save of a row part of
            // the same unit of work.
            row.loadInTransaction(transaction, static_cast<std::int32_t>(identity));
            row.courseFolder.storeIdentity(folder);
            row.save(transaction);
        }
        // An exception before this point leaves the block without a commit, so the transaction
        // rolls back as it is destroyed and no module has moved.
        transaction.commit();
    } catch (const com::Exception& failure) {
        showException(failure);
        return;
    }
    _page.refresh();
}

// ---- The other grids -----------------------------------------------------------------------------

ViewCoursePage::UnitOfStudyGrid::UnitQuery::UnitQuery()
    : Query(schema::table::CourseHasUnitOfStudy), course(*this, schema::column::CourseHasUnitOfStudy_course),
      unitOfStudy(*this, schema::column::CourseHasUnitOfStudy_unitOfStudy),
      byIdentifier(*this, com::String("{UnitOfStudy.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{UnitOfStudy.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, unitOfStudy.identifier), _nameTerm(byName, unitOfStudy.name),
      _nameIdentifier(byName, unitOfStudy.identifier)
{}

ViewCoursePage::UnitOfStudyGrid::UnitQuery::~UnitQuery() = default;

ViewCoursePage::UnitOfStudyGrid::UnitOfStudyGrid(ViewCoursePage& page)
    : SimpleGridEntry(page, com::String("{UnitOfStudy-}"), query, courseChildRights(), 1, 0), _page(page)
{
    // The columns show the linked unit's own fields, while the grid's rows are those of the link
    // table CourseHasUnitOfStudy.
    addColumn(query.unitOfStudy.identifier);
    addColumn(query.unitOfStudy.name);
}

// Works in two steps like the adding of modules: the units set is filled by the selection page and
// then read by the adding page. The caller's identities set goes to the adding page only.
void ViewCoursePage::UnitOfStudyGrid::addRecordsTo(adt::Set<unsigned int>* identities)
{
    com::Retained<adt::Set<unsigned int>> units;
    units.adopt(new adt::Set<unsigned int>);
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(unitsofstudy::selectIntoSet(units, com::String("Add {} to {Course}"), false));
    process->appendStep(AddCourseUnitsOfStudyPage::create(identities, _page.course(), units));
    process->setName(framework::localize(com::String("Add {UnitOfStudy|s} to {Course}")));
    startProcess(process);
}

void ViewCoursePage::UnitOfStudyGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteCourseUnitOfStudyPage::open(*this, identity);
}

// The row's identity is that of the link, so the unit comes from the object that rowObject
// attached. The course goes along as the context in which the unit is viewed.
void ViewCoursePage::UnitOfStudyGrid::viewRecord(var::Identity*)
{
    com::Object* kept = nullptr;
    auto* unit = selectedObject(kept) ? dynamic_cast<var::Identity*>(kept) : nullptr;
    if (unit != nullptr && unit->identity() != 0)
        unitsofstudy::openViewWithContext(*this, unit, var::Identity::create(_page.course()->identity()));
}

// Reads the unit's identity while the query stands on this row; viewRecord gets it from the
// selection afterwards.
bool ViewCoursePage::UnitOfStudyGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(query.unitOfStudy.identity());
    return true;
}

// There is no edit link: a row only ties a unit to the course. Adding uses the plural form because
// addRecordsTo takes a whole selection at once.
void ViewCoursePage::UnitOfStudyGrid::writeLinks(fabrication::MenuWriter& writer,
                                                 const fabrication::GridLinkRights& rights, bool focused,
                                                 int selectionState)
{
    writePluralAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

// The rights are worked out anew at each call and kept in _rights, since the method returns a
// reference and courseChildRights gives only a temporary value.
const fabrication::GridLinkRights& ViewCoursePage::UnitOfStudyGrid::linkRights()
{
    _rights = courseChildRights();
    return _rights;
}

ViewCoursePage::SupersedeGrid::SupersedeQuery::SupersedeQuery()
    : Query(schema::table::CourseSupersede), course(*this, schema::column::CourseSupersede_course),
      supersedes(*this, schema::column::CourseSupersede_supersedes),
      byIdentifier(*this, com::String("{Course.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Course.name}"), com::Atom::intern("name")),
      _identifierTerm(byIdentifier, supersedes.identifier), _nameTerm(byName, supersedes.name),
      _nameIdentifier(byName, supersedes.identifier)
{}

ViewCoursePage::SupersedeGrid::SupersedeQuery::~SupersedeQuery() = default;

ViewCoursePage::SupersedeGrid::SupersedeGrid(ViewCoursePage& page)
    : SimpleGridEntry(page, com::String("{CourseSupersede}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.supersedes);
}

void ViewCoursePage::SupersedeGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewCoursePage::open(*this, var::Identity::create(identity->identity()));
}

// Offers viewing and sorting alone, so this grid cannot change which courses are superseded,
// whatever rights the user has.
void ViewCoursePage::SupersedeGrid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

// The grid is constructed with all links allowed, and this replaces that with the rights on
// courses, filled into the member so that the returned reference stays valid.
const fabrication::GridLinkRights& ViewCoursePage::SupersedeGrid::linkRights()
{
    fillCourseLinkRights(_rights);
    return _rights;
}

// One query for tables that have a course and a name, with the columns passed in; the template and
// pricing grids both use it. The sort title is given as well because it names the table's own
// caption.
ViewCoursePage::NamedQuery::NamedQuery(framework::ModelOfTable* table, framework::ModelOfTableRefer* courseColumn,
                                       framework::ModelOfTableString* nameColumn, const char* sortTitle)
    : Query(table), course(*this, courseColumn), name(*this, nameColumn),
      byName(*this, com::String(sortTitle), com::Atom::intern("name")), _nameTerm(byName, name)
{}

ViewCoursePage::NamedQuery::~NamedQuery() = default;

// The base is built before the query member, so at that moment it can only keep the reference. The
// column is added in the body, where the query exists.
ViewCoursePage::TemplateGrid::TemplateGrid(ViewCoursePage& page)
    : SimpleGridEntry(page, com::String("{CourseTemplate-}"), query, courseTemplateLinkRights(), 1, 0),
      query(schema::table::CourseTemplate, schema::column::CourseTemplate_course, schema::column::CourseTemplate_name,
            "{CourseTemplate.name}"),
      _page(page)
{
    addColumn(query.name);
}

void ViewCoursePage::TemplateGrid::addRecord(var::Identity* identity)
{
    // The course number is handed over in a new identity object, so the edit page does not share
    // the one this page holds.
    EditCourseTemplatePage::startInCourse(*this, identity, var::Identity::create(_page.course()->identity()));
}

void ViewCoursePage::TemplateGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteCourseTemplatePage::startFromGrid(*this, identity);
}

void ViewCoursePage::TemplateGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        EditCourseTemplatePage::startFromGrid(*this, identity);
}

void ViewCoursePage::TemplateGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewCourseTemplatePage::startFromGrid(*this, identity);
}

const fabrication::GridLinkRights& ViewCoursePage::TemplateGrid::linkRights()
{
    _rights = courseTemplateLinkRights();
    return _rights;
}

// Both clone links go by the right to add, since a clone is a new template. Cloning here needs a
// highlighted row; cloning from another course does not, and depends on the flag writeBody sets.
void ViewCoursePage::TemplateGrid::writeLinks(fabrication::MenuWriter& writer,
                                              const fabrication::GridLinkRights& rights, bool focused,
                                              int selectionState)
{
    writeAddLink(writer, rights.add);
    writer.link(rights.add, com::String("Clone {CourseTemplate-}"));
    writer.linkAction().bind(this, &TemplateGrid::cloneClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writer.link(rights.add, com::String("Clone {CourseTemplate-|s} from another {Course}"));
    writer.linkAction().bind(this, &TemplateGrid::cloneFromCourseClicked);
    writer.setLinkEnabled({{cloneFromCourseAvailable, "No other course has templates to clone."}});
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

// Opens the edit page on a copy of the selected template. The target identity is 0, as the copy
// does not exist yet, and the source must be exactly one selected row with a number other than 0.
void ViewCoursePage::TemplateGrid::cloneSelected()
{
    int source = 0;
    if (selectionState() != 1 || !selectedIdentityNumber(source) || source == 0)
        return;
    EditCourseTemplatePage::startClone(*this, var::Identity::create(0), var::Identity::create(source));
}

// Asks for the course whose templates are to be copied. The chosen identity starts at 0 and is
// given both to the page and to the completion, so courseChosen can tell from a remaining 0 that
// no course was picked.
void ViewCoursePage::TemplateGrid::chooseCourseToCloneFrom()
{
    com::Retained<var::Identity> chosen = var::Identity::create(0);
    startPageWithClosure(qv::Page::Completion(this, &TemplateGrid::courseChosen), chosen,
                         SelectSingleCoursePage::create(chosen, var::Identity::create(_page.course()->identity()),
                                                        com::String("Clone {CourseTemplate-|s} from {}"), false));
}

// Copies the templates once a course is picked, then refreshes. Units that had to be dropped are
// reported by a notice kept on the page.
void ViewCoursePage::TemplateGrid::courseChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (chosen == nullptr || chosen->identity() == 0)
        return;
    int leftOut = 0;
    try {
        cloneFrom(chosen->identity(), leftOut);
    } catch (const com::Exception& failure) {
        // Copies are committed one by one, so some may exist although a later one failed. The
        // refresh shows those before the message appears.
        _page.refresh();
        showException(failure);
        return;
    }
    // The notice is handed over before the refresh, so it is already waiting when the page next
    // comes to the front.
    if (leftOut > 0)
        _page.showAfterBuild(com::String::formatted("%d {UnitOfStudy|s} of other {Course|s} left out", leftOut));
    _page.refresh();
}

// Copies each template of the source course that has exactly one module, and places the copy under
// a folder and module of this course. Returns the number of copies; unitsLeftOut counts the units
// dropped from them.
int ViewCoursePage::TemplateGrid::cloneFrom(std::int32_t sourceCourse, int& unitsLeftOut)
{
    unitsLeftOut = 0;
    const std::int32_t course = _page.course()->identity();
    // Zero means not found. Both are taken from the same row, so the folder is the one that really
    // holds the module.
    std::int32_t folder = 0, module = 0;
    {
        com::AutoreleaseScope scope;
        fabrication::Query placed(schema::table::CourseFolderHasModule);
        fabrication::ReferValue placedCourse(placed, schema::column::CourseFolderHasModule_course);
        fabrication::ReferValue placedFolder(placed, schema::column::CourseFolderHasModule_courseFolder);
        fabrication::ReferValue placedModule(placed, schema::column::CourseFolderHasModule_module);
        placedCourse.whereEquals(course);
        placed.select();
        // Only the first row is read. The ways into this method are open only when the module
        // count is 1, so there is no choice to make between rows.
        if (placed.fetch()) {
            folder = placedFolder.identity();
            module = placedModule.identity();
        }
        placed.close();
    }
    // Checked before anything is written: without a module, the copies would have nowhere to go
    // and none is made.
    if (module == 0)
        throw e::Failure(framework::localize(com::String("The {Course} has no common {Module}")));
    // The units of study linked to this course: a copied template may name only those.
    std::set<std::int32_t> ownUnits;
    // Only identities are collected here. The query is closed before the copying starts, so
    // templates inserted by the loop cannot turn up among its sources.
    std::vector<std::int32_t> sources;
    {
        com::AutoreleaseScope scope;
        fabrication::Query linked(schema::table::CourseHasUnitOfStudy);
        fabrication::ReferValue linkedCourse(linked, schema::column::CourseHasUnitOfStudy_course);
        fabrication::ReferValue linkedUnit(linked, schema::column::CourseHasUnitOfStudy_unitOfStudy);
        linkedCourse.whereEquals(course);
        linked.select();
        while (linked.fetch())
            ownUnits.insert(linkedUnit.identity());
        linked.close();
        fabrication::Query templates(schema::table::CourseTemplate);
        fabrication::ReferValue templateCourse(templates, schema::column::CourseTemplate_course);
        templateCourse.whereEquals(sourceCourse);
        templates.select();
        while (templates.fetch())
            sources.push_back(templates.identity());
        templates.close();
    }
    // In the order they were made, whatever order the server gives them in.
    std::sort(sources.begin(), sources.end());
    int copies = 0;
    // Each turn has its own release scope and record, so the objects of one copy are released
    // before the next is loaded.
    for (const std::int32_t source : sources) {
        com::AutoreleaseScope scope;
        CourseTemplateAlter copy;
        copy.load(source);
        // Templates with no module or with several are passed over without being counted, because
        // the one module found above can replace only one. This also guarantees that
        // modules.first() below has something to return.
        if (copy.modules.count() != 1)
            continue;
        CourseTemplateAlter::UnitOfStudy* unit = nullptr;
        for (fabrication::RecordChildren<CourseTemplateAlter, CourseTemplateAlter::UnitOfStudy>::Iterate walk(
                 copy.unitsOfStudy);
             (unit = walk.next()) != nullptr;) {
            if (ownUnits.count(unit->unitOfStudy.identity()) != 0)
                continue;
            // Drops the unit from the copy. If this course links units 4 and 9 and the template
            // names 4, 7 and 9, only 7 goes and the count rises by 1; a second template naming 7
            // raises it again, so it counts omissions, not distinct units.
            unit->record().setPresent(false);
            ++unitsLeftOut;
        }
        // Must follow the load and come before the save: the loaded content is kept, but is saved
        // as a new template and the source course's own stays as it was.
        copy.makeNew(true);
        copy.course.storeIdentity(course);
        CourseTemplateAlter::Module& only = *copy.modules.first();
        only.courseFolder.storeIdentity(folder);
        only.module.storeIdentity(module);
        // One transaction for each template. If the third of five fails, the first two remain, the
        // third is rolled back and the last two are not tried.
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        copy.save(transaction);
        transaction.commit();
        ++copies;
    }
    return copies;
}

ViewCoursePage::PricingGrid::PricingGrid(ViewCoursePage& page)
    : SimpleGridEntry(page, com::String("{CoursePricing-}"), query, courseChildRights(), 1, 0),
      query(schema::table::CoursePricing, schema::column::CoursePricing_course, schema::column::CoursePricing_name,
            "{CoursePricing.name}"),
      _page(page)
{
    // The name is the single column shown, and also what the query sorts by.
    addColumn(query.name);
}

// Hands the new row's identity on unchecked, as adding may start from 0, while the other actions
// of this grid turn 0 away.
void ViewCoursePage::PricingGrid::addRecord(var::Identity* identity)
{
    EditCoursePricingPage::openIntoCourse(*this, identity, var::Identity::create(_page.course()->identity()));
}

void ViewCoursePage::PricingGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteCoursePricingPage::open(*this, identity);
}

void ViewCoursePage::PricingGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        EditCoursePricingPage::open(*this, identity);
}

void ViewCoursePage::PricingGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewCoursePricingPage::open(*this, identity);
}

// Pricings go by the rights on courses, not by a right of their own; the same holds for the study
// modes, but templates have separate rights.
const fabrication::GridLinkRights& ViewCoursePage::PricingGrid::linkRights()
{
    _rights = courseChildRights();
    return _rights;
}

ViewCoursePage::StudyModeGrid::StudyModeQuery::StudyModeQuery()
    : Query(schema::table::CourseStudyMode), course(*this, schema::column::CourseStudyMode_course),
      studyMode(*this, schema::column::CourseStudyMode_studyMode), load(*this, schema::column::CourseStudyMode_load),
      duration(*this, schema::column::CourseStudyMode_duration),
      byName(*this, com::String("{StudyMode.name}"), com::Atom::intern("name")), _nameTerm(byName, studyMode.name)
{}

ViewCoursePage::StudyModeGrid::StudyModeQuery::~StudyModeQuery() = default;

ViewCoursePage::StudyModeGrid::StudyModeGrid(ViewCoursePage& page)
    : SimpleGridEntry(page, com::String("{CourseStudyMode-}"), query, courseChildRights(), 1, 0), _page(page)
{
    // The study mode is a reference to another row, while load and duration are stored on the
    // course's own row; sorting goes by the name of the referenced mode.
    addColumn(query.studyMode);
    addColumn(query.load);
    addColumn(query.duration);
}

void ViewCoursePage::StudyModeGrid::addRecord(var::Identity* identity)
{
    EditCourseStudyModePage::openIntoCourse(*this, identity, var::Identity::create(_page.course()->identity()));
}

void ViewCoursePage::StudyModeGrid::deleteRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        DeleteCourseStudyModePage::open(*this, identity);
}

void ViewCoursePage::StudyModeGrid::editRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        EditCourseStudyModePage::open(*this, identity);
}

void ViewCoursePage::StudyModeGrid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewCourseStudyModePage::open(*this, identity);
}

// Refreshed at each call, so a change in the user's rights shows the next time the grid asks.
const fabrication::GridLinkRights& ViewCoursePage::StudyModeGrid::linkRights()
{
    _rights = courseChildRights();
    return _rights;
}

// ---- The course query ---------------------------------------------------------------------------

ViewCoursePage::CourseQuery::Modules::Modules(fabrication::ValueContainer& courses)
    : SubQuery(courses, schema::column::CourseFolderHasModule_course),
      module(*this, schema::column::CourseFolderHasModule_module)
{}

ViewCoursePage::CourseQuery::Templates::Templates(fabrication::ValueContainer& courses)
    : SubQuery(courses, schema::column::CourseTemplate_course), name(*this, schema::column::CourseTemplate_name)
{}

ViewCoursePage::CourseQuery::CourseQuery()
    : ArchivedQuery(schema::table::Course), anzsco(*this, schema::column::Course_anzsco),
      basedOn(*this, schema::column::Course_basedOn), countAs(*this, schema::column::Course_countAs),
      defaultUniqueSupervisedHours(*this, schema::column::Course_defaultUniqueSupervisedHours),
      fieldOfEducation(*this, schema::column::Course_fieldOfEducation),
      identifier(*this, schema::column::Course_identifier), isVet(*this, schema::column::Course_isVet),
      levelOfEducation(*this, schema::column::Course_levelOfEducation), name(*this, schema::column::Course_name),
      nominalHours(*this, schema::column::Course_nominalHours), package(*this, schema::column::Course_package),
      recognition(*this, schema::column::Course_recognition), reportAs(*this, schema::column::Course_reportAs),
      suggestedWords(*this, schema::column::Course_suggestedWords),
      vetFeeHelp(*this, schema::column::Course_vetFeeHelp), modules(*this), moduleCount(modules, modules.module),
      templates(*this), templateCount(templates, templates.name)
{}

ViewCoursePage::CourseQuery::~CourseQuery() = default;

// ---- ViewCoursePage -----------------------------------------------------------------------------

void ViewCoursePage::Tab::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // The cast needs no check because tabs are made only in the page's constructor, with that page
    // as their view.
    static_cast<ViewCoursePage&>(view()).writeTab(index, section, form);
}

// The tab argument decides which tab is open at first. The grids are given the page before its
// constructor has finished, so in their own constructors they may keep the reference but not use
// the page.
ViewCoursePage::ViewCoursePage(var::Identity* course, int tab)
    : ViewPage(com::String("{Course}")), _course(course), _moduleGrid(*this), _pricingGrid(*this), _templateGrid(*this),
      _studyModeGrid(*this), _supersedeGrid(*this), _unitOfStudyGrid(*this)
{
    // The position of a caption is the index its tab carries, and writeTab switches on that index.
    // A caption moved here without its constant would stand above another tab's content.
    const char* captions[5] = {"Detail", "Common {Module|s}", "{CourseTemplate-|s}", "{CoursePricing-|s}",
                               "{CourseStudyMode-|s}"};
    for (int index = 0; index < 5; ++index) {
        // The page keeps plain pointers to autoreleased tabs, so it relies on addTab to keep them
        // alive.
        _tabs[index] = com::autorelease(new Tab(*this, captions[index], index));
        addTab(_tabs[index], index == tab);
    }
}

// A null course is refused at once, since every later step reads its identity. The page opens on
// the common modules.
ViewCoursePage* ViewCoursePage::create(var::Identity* course)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    return com::autorelease(new ViewCoursePage(course, ModulesTab));
}

void ViewCoursePage::open(fabrication::EntryStart& start, var::Identity* course)
{
    start.startPageInProcess(create(course));
}

// Makes the page open on the templates and asks writeBody to start the cloning choice. The flag
// alone does nothing; writeBody still checks that the course is fit for it.
ViewCoursePage* ViewCoursePage::createOnTemplates(var::Identity* course)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    auto* page = com::autorelease(new ViewCoursePage(course, TemplatesTab));
    page->_cloneOnOpen = true;
    return page;
}

void ViewCoursePage::openOnTemplates(fabrication::EntryStart& start, var::Identity* course)
{
    start.startPageInProcess(createOnTemplates(course));
}

// Joins the register's base, a fixed path and the code: for the code ABC123 the result ends in
// /Training/Details/ABC123. The code is inserted as it is.
com::String ViewCoursePage::registerAddress(const com::String& code)
{
    return com::String::formatted("%s/Training/Details/%s", VANTO_TGA_WEBSITE, code.text());
}

// The tab pointers are only reset, not released, as the page does not own them. The base comes
// last, because nothing of the page may be touched after it.
void ViewCoursePage::dealloc()
{
    for (Tab*& tab : _tabs)
        tab = nullptr;
    _course.clear();
    ViewPage::dealloc();
}

// Gives -1 when no tab is current, so callers must not use the result as an index without a check.
int ViewCoursePage::currentTabIndex() const
{
    auto* tab = dynamic_cast<Tab*>(currentTab());
    return tab != nullptr ? tab->index : -1;
}

// Accepts 0 to 4 and raises an assertion for anything else, before the array is read.
void ViewCoursePage::chooseTab(int index)
{
    if (index < 0 || index >= 5)
        throw e::Assertion("index", __FILE__, __LINE__);
    selectTab(_tabs[index]);
}

// Runs at each build, so the fields set here follow the stored course after an edit. They must be
// set before writeTabs at the end, because writeModules reads the loan flag.
void ViewCoursePage::writeBody(fabrication::SectWriter& writer)
{
    CourseQuery query;
    query.load(_course->identity());
    loadHeader(query);
    _code = query.identifier.displayText();
    _detail = com::String::formatted("%s %s", _code.text(), query.name.displayText().text());
    // An empty field counts as no loan course, the same as a stored 0.
    _loanCourse = !query.vetFeeHelp.storage().isNull() && query.vetFeeHelp.storage().value() != 0;

    // A null count is read as 0, so a course without any rows passes the comparisons below like
    // any other number.
    const std::int32_t modules = query.moduleCount.storage().isNull() ? 0 : query.moduleCount.storage().value();
    const std::int32_t templates = query.templateCount.storage().isNull() ? 0 : query.templateCount.storage().value();
    // Cloning from another course replaces each template's module by this course's own, which is
    // only unambiguous when there is exactly one.
    _templateGrid.cloneFromCourseAvailable = modules == 1;
    // A course made from one module offers at once the templates of the courses like it.
    if (_cloneOnOpen && modules == 1 && templates == 0) {
        // Cleared before the choice is opened, so that the next build writes the page instead of
        // asking again. This build ends here with no form written.
        _cloneOnOpen = false;
        _templateGrid.chooseCourseToCloneFrom();
        return;
    }

    fabrication::FormWriter form(writer, false);
    form.writeValueWithLabel(query.identifier);
    // The register knows a code as one kind at most: the first that answers ends the lookups.
    com::Retained<fabrication::TgaAccreditedCourse> accredited = fabrication::TgaAccreditedCourse::create();
    com::Retained<fabrication::TgaQualification> qualification = fabrication::TgaQualification::create();
    com::Retained<fabrication::TgaSkillSet> skillSet = fabrication::TgaSkillSet::create();
    _registerLinked = accredited->find(_code) || qualification->find(_code) || skillSet->find(_code);
    if (_registerLinked) {
        form.writeText(com::String(" ("));
        form.writeTextLink(fabrication::noRight(), com::String(VANTO_TGA_WEBSITE));
        // The link just written is cast and tested before the action is bound, so nothing is bound
        // when the form has no link of that type to give.
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &ViewCoursePage::registerClicked);
        form.writeText(com::String(")"));
    }
    form.writeValueWithLabel(query.name);
    writeTabs(writer, form);
}

// Sets up and writes the content of one tab. Grid tabs close the form block first, as a grid goes
// into the section and not into the form. An unknown index writes nothing.
void ViewCoursePage::writeTab(int index, fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    switch (index) {
    case DetailTab: writeDetail(section, form); break;
    case ModulesTab: writeModules(section, form); break;
    case TemplatesTab:
        form.closeBlock();
        // The grid and its query live as long as the page, while this runs at every build. Without
        // the clearing, a further condition would be added each time. The other grids are reset in
        // the same way.
        _templateGrid.query.Where::clear();
        _templateGrid.query.course.whereEquals(_course->identity());
        section.writeGridEntry(_templateGrid);
        break;
    case PricingsTab:
        form.closeBlock();
        _pricingGrid.query.Where::clear();
        _pricingGrid.query.course.whereEquals(_course->identity());
        section.writeGridEntry(_pricingGrid);
        break;
    case StudyModesTab:
        form.closeBlock();
        _studyModeGrid.query.Where::clear();
        _studyModeGrid.query.course.whereEquals(_course->identity());
        section.writeGridEntry(_studyModeGrid);
        break;
    default: break;
    }
}

// Loads the course again, because the query in writeBody is local to that method. The details are
// thus read only when this tab is written.
void ViewCoursePage::writeDetail(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    CourseQuery query;
    query.load(_course->identity());
    form.writeHeading(com::String("Behaviour"));
    form.writeReferValueWithLabel(query.package);
    form.writeReferValueWithLabel(query.basedOn);
    form.writeValueWithLabel(query.reportAs);
    form.writeValueWithLabel(query.countAs);
    form.writeHeading(com::String("Classification"));
    form.writeValueWithLabel(query.nominalHours);
    form.writeValueWithLabel(query.recognition);
    form.writeValueWithLabel(query.levelOfEducation);
    form.writeValueWithLabel(query.fieldOfEducation);
    form.writeValueWithLabel(query.anzsco);
    form.writeValueWithLabel(query.isVet);
    // The supervised hours matter only where reports go to state 2, which the heading names as
    // Victoria; elsewhere both heading and field are left out.
    if (Application::singleton()->reportToBodies().reportTo(avetmiss::AvetmissState(2))) {
        form.writeHeading(com::String("Victoria"));
        form.writeValueWithLabel(query.defaultUniqueSupervisedHours);
        form.writeText(com::String(" (PUSH)"));
    }
    // Depends on the global policy, not on the course: with the policy on, the field appears even
    // for a course that has no value in it.
    if (Policy::global().get(Policy::vetFeeHelp)) {
        form.writeHeading(com::String("{Title.vetFeeHelp}"));
        form.writeValueWithLabel(query.vetFeeHelp);
    }
    form.writeHeading(com::String("{StatementOfAttainment}"));
    form.writeValueWithLabel(query.suggestedWords);
    form.closeBlock();
    section.heading(com::String("Superseded {Course|s}"));
    _supersedeGrid.query.Where::clear();
    _supersedeGrid.query.course.whereEquals(_course->identity());
    section.writeGridEntry(_supersedeGrid);
}

void ViewCoursePage::writeModules(fabrication::SectWriter& writer, fabrication::FormWriter& form)
{
    form.closeBlock();
    // Loan courses show their units of study above the modules. The heading for the modules is
    // written only then, as a single grid is already named by its tab.
    if (_loanCourse) {
        writer.heading(com::String("{UnitOfStudy|s}"));
        _unitOfStudyGrid.query.Where::clear();
        _unitOfStudyGrid.query.course.whereEquals(_course->identity());
        writer.writeGridEntry(_unitOfStudyGrid);
        writer.heading(com::String("Common {Module|s}"));
    }
    ModuleGrid::FolderQuery& folders = _moduleGrid.folders;
    folders.Where::clear();
    folders.course.whereEquals(_course->identity());
    // Each folder row's modules: the rule reads the identity of the folder row being written, so a
    // row whose folder is not one of this course's is never shown.
    ModuleGrid::ItemQuery& items = _moduleGrid.items;
    // The rule below is added anew at each build, so the old one has to go first. It holds the
    // address of the folder query's buffer, not a number: with folder 3 current the items are
    // those of folder 3, then of the next folder without a new rule.
    items.Where::clear();
    items.addRule(new fabrication::WhereRefer(items.courseFolder, &folders.identityBuffer(), true));
    writer.writeGridEntry(_moduleGrid);
}

// Editing and deleting each ask for their own right on courses, so a user may be offered one
// without the other.
void ViewCoursePage::writeActionMenu(fabrication::MenuWriter& menu)
{
    menu.link(entryRight("course", fabrication::Right::Edit), com::String("Edit {Course}"));
    menu.linkAction().bind(this, &ViewCoursePage::editClicked);
    menu.link(entryRight("course", fabrication::Right::Delete), com::String("Delete {Course}"));
    menu.linkAction().bind(this, &ViewCoursePage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_course);
    writePrintMenu(menu, "Course", _course->identity());
}

void ViewCoursePage::editClicked(qv::Link*) { EditCoursePage::push(*this, var::Identity::create(_course->identity())); }

void ViewCoursePage::deleteClicked(qv::Link*)
{
    // The view of a deleted course would have nothing to show.
    DeleteCoursePage::pushThenBack(*this, var::Identity::create(_course->identity()));
}

// Keeps one text until the page comes to the front. A second call before then replaces the first
// text.
void ViewCoursePage::showAfterBuild(const com::String& text) { _notice = text; }

// Shows the waiting notice once. The base runs first, so the page has finished coming forward
// before the message appears.
void ViewCoursePage::didBecomeFore()
{
    ViewPage::didBecomeFore();
    if (_notice.isEmpty())
        return;
    // The text is copied and the field emptied before the message is shown. If showing it brings
    // the page forward again, the field is already empty and the notice does not repeat.
    const com::String notice = _notice;
    _notice = com::String();
    showAttention(notice);
}

// Opens the register's page for this course. It uses the code that writeBody stored, so the page
// must have been built before this is called.
void ViewCoursePage::openRegister() { file::Path(registerAddress(_code)).openDocument(); }

// Viewing the page takes the same right as viewing courses; editing and deleting are decided
// separately in the action menu.
fabrication::Right ViewCoursePage::pageRight() { return entryRight("course", fabrication::Right::View); }
