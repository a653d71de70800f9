/*
 * Provides the pages that add or rename, delete and choose a folder of a course. Adding needs the
 * course beforehand, so such a page is made through the IntoCourse functions, and afterLoad() puts
 * the course into the new record. The choosing page lists one course's folders and writes the
 * chosen number into an object shared with its caller, either a CourseModules or an identity,
 * before it moves to the next step. Rights are those of the course throughout.
 */
#include "Courses/CourseFolderPages.h"

#include "Application/LinkRights.h"
#include "Courses/ListCoursesPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvPage.h"

// The object is autoreleased, so a caller that needs it longer must retain it. The folder given
// here is a starting value, which SelectCourseFolderPage::choose() overwrites.
CourseModules* CourseModules::create(std::int32_t folder)
{
    auto* modules = com::autorelease(new CourseModules);
    modules->folder = folder;
    return modules;
}

// ---- EditCourseFolderPage ---------------------------------------------------------------------

EditCourseFolderPage::EditCourseFolderPage()
    : EditPage(_folder, com::String("{Add} {CourseFolder}")), _name(*this, _folder.name)
{}

EditCourseFolderPage::~EditCourseFolderPage() = default;

EditCourseFolderPage* EditCourseFolderPage::create(var::Identity* identity)
{
    EditCourseFolderPage* page = com::autorelease(new EditCourseFolderPage());
    page->setIdentity(identity);
    return page;
}

void EditCourseFolderPage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void EditCourseFolderPage::push(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

// The course is used when a record is added; for an existing folder afterLoad() returns before
// looking at it.
EditCourseFolderPage* EditCourseFolderPage::createIntoCourse(var::Identity* identity, var::Identity* course)
{
    EditCourseFolderPage* page = create(identity);
    page->_addIntoCourse = course;
    return page;
}

void EditCourseFolderPage::openIntoCourse(fabrication::Entry& grid, var::Identity* identity, var::Identity* course)
{
    grid.startPage(createIntoCourse(identity, course));
}

void EditCourseFolderPage::pushIntoCourse(qv::Page& page, var::Identity* identity, var::Identity* course)
{
    page.pushPage(createIntoCourse(identity, course));
}

void EditCourseFolderPage::dealloc()
{
    _addIntoCourse.clear();
    EditPage::dealloc();
}

void EditCourseFolderPage::afterLoad()
{
    if (!isAdding())
        return;
    // An adding page made through plain create() ends here, since a new folder cannot do without
    // its course.
    if (!_addIntoCourse)
        throw e::Assertion("_addIntoCourse", __FILE__, __LINE__);
    _folder.course.loadReferred(_addIntoCourse->identity());
}

void EditCourseFolderPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // The course is shown as text and the name is the one field, so a folder cannot be moved to
    // another course from this page.
    form.writeReferValueWithLabel(_folder.course);
    form.writeEntry(_name);
}

// The rights asked are those of the "course" entry, so someone who may add courses but not edit
// them can add a folder yet not rename one.
fabrication::LinkRule EditCourseFolderPage::saveRule()
{
    return entryRight("course", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

// ---- DeleteCourseFolderPage -------------------------------------------------------------------

DeleteCourseFolderPage::DeleteCourseFolderPage() : DeletePage(_folder, com::String("Delete {CourseFolder}?")) {}

DeleteCourseFolderPage::~DeleteCourseFolderPage() = default;

DeleteCourseFolderPage* DeleteCourseFolderPage::create(var::Identity* identity)
{
    DeleteCourseFolderPage* page = com::autorelease(new DeleteCourseFolderPage());
    page->setIdentity(identity);
    return page;
}

void DeleteCourseFolderPage::open(fabrication::Entry& grid, var::Identity* identity)
{
    grid.startPage(create(identity));
}

void DeleteCourseFolderPage::pushThenBack(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

void DeleteCourseFolderPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(_folder.course);
    form.writeValueWithLabel(_folder.name);
}

// ---- SelectCourseFolderPage -------------------------------------------------------------------

SelectCourseFolderPage::CourseFolderGrid::FolderQuery::FolderQuery()
    : Query(schema::table::CourseFolder), course(*this, schema::column::CourseFolder_course),
      name(*this, schema::column::CourseFolder_name), sequence(*this, schema::column::CourseFolder_sequence),
      bySequence(*this, com::String("{CourseFolder.name}"), com::Atom::intern("sequence")),
      _sequenceTerm(bySequence, sequence)
{}

SelectCourseFolderPage::CourseFolderGrid::FolderQuery::~FolderQuery() = default;

SelectCourseFolderPage::CourseFolderGrid::CourseFolderGrid(SelectCourseFolderPage& page)
    : SimpleGridEntry(page, com::String("{CourseFolder}"), query, fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    addColumn(query.name);
}

// A row chosen by hand takes the same path as the automatic pick in writeBody(): both end in
// choose().
void SelectCourseFolderPage::CourseFolderGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.choose(identity->identity());
}

void SelectCourseFolderPage::CourseFolderGrid::writeLinks(fabrication::MenuWriter& writer,
                                                          const fabrication::GridLinkRights&, bool focused,
                                                          int selectionState)
{
    // The rights passed in are not consulted, because the one link written here is the selecting
    // one.
    writeDefaultSelectLink(writer, focused, selectionState, false);
}

const fabrication::GridLinkRights& SelectCourseFolderPage::CourseFolderGrid::linkRights()
{
    // Filled again at each call, so the answer follows the current rights. The reference returned
    // points into the grid and lives no longer than it.
    fillCourseLinkRights(_rights);
    return _rights;
}

// One of the two targets must be given and the other null. The two create functions ensure this,
// and choose() relies on it.
SelectCourseFolderPage::SelectCourseFolderPage(var::Identity* course, CourseModules* modules, var::Identity* identity)
    : EntryPage(com::String("Select {a CourseFolder}")), _course(course), _modulesTarget(modules),
      _identityTarget(identity), _grid(*this)
{}

SelectCourseFolderPage::~SelectCourseFolderPage() = default;

SelectCourseFolderPage* SelectCourseFolderPage::createForIdentity(var::Identity* course, var::Identity* identity)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    return com::autorelease(new SelectCourseFolderPage(course, nullptr, identity));
}

SelectCourseFolderPage* SelectCourseFolderPage::createForModules(var::Identity* course, CourseModules* modules)
{
    if (course == nullptr)
        throw e::Assertion("course", __FILE__, __LINE__);
    if (modules == nullptr)
        throw e::Assertion("modules", __FILE__, __LINE__);
    return com::autorelease(new SelectCourseFolderPage(course, modules, nullptr));
}

void SelectCourseFolderPage::dealloc()
{
    _course.clear();
    _modulesTarget.clear();
    _identityTarget.clear();
    EntryPage::dealloc();
}

void SelectCourseFolderPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Select from"));
    // The body can be written more than once, so the condition of an earlier build is dropped
    // before the course is set again.
    _grid.query.Where::clear();
    _grid.query.course.whereEquals(_course->identity());
    writer.writeGridEntry(_grid);
    if (!_autoPick)
        return;
    // Cleared before choose(), so the automatic pick happens once. A course with a single folder
    // moves straight on, but a user who steps back then sees the list instead of being sent
    // forward again. With no folder or with several, the page waits for the user.
    _autoPick = false;
    bool none = false;
    bool one = false;
    int folder = 0;
    if (_grid.rowCountState(none, one) && one && _grid.selectedIdentityNumber(folder))
        choose(folder);
}

void SelectCourseFolderPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectCourseFolderPage::cancelClicked);
}

void SelectCourseFolderPage::choose(std::int32_t folder)
{
    // A null modules target means the page was made by createForIdentity(), so the identity target
    // is set. The result must be written before nextStep(), as the following page may read it.
    if (_modulesTarget)
        _modulesTarget->folder = folder;
    else
        _identityTarget->setIdentity(folder);
    // nextStep() may release the last other reference to this page; the local one keeps the object
    // alive until the call has returned.
    com::Retained<SelectCourseFolderPage> keep = this;
    nextStep();
}

void SelectCourseFolderPage::cancel()
{
    // Armed again, so that entering the page anew after a cancel picks a single folder by itself
    // as the first time.
    _autoPick = true;
    previousStep();
}

// As with saving, the right comes from the "course" entry: whoever may not delete courses may not
// delete their folders.
fabrication::LinkRule DeleteCourseFolderPage::deleteRule() { return entryRight("course", fabrication::Right::Delete); }
