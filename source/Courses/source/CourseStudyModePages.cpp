/*
 * Shows, adds, edits and deletes the study modes of a course through three pages. The view loads
 * its row into a local query whenever its body is written, and its menu pushes the edit and delete
 * pages, handing each a new identity object made from its own number. A study mode being added
 * needs a course, so createIntoCourse() stores one on the page and afterLoad() later loads it into
 * the record. Saving, editing and deleting are judged by the rights on "course".
 */
#include "Courses/CourseStudyModePages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/TableRights.h"
#include "Courses/ListCoursesPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

// ---- EditCourseStudyModePage ------------------------------------------------------------------

EditCourseStudyModePage::EditCourseStudyModePage()
    : EditPage(_studyMode, com::String("{Add} {CourseStudyMode}")),
      _mode(*this, _studyMode.studyMode, _studyMode.studyMode.name), _load(*this, _studyMode.studyLoad),
      _duration(*this, _studyMode.duration)
{}

EditCourseStudyModePage::~EditCourseStudyModePage() = default;

EditCourseStudyModePage* EditCourseStudyModePage::create(var::Identity* identity)
{
    // The page is autoreleased, so the caller gets a pointer it does not own and must retain the
    // page to keep it.
    EditCourseStudyModePage* page = com::autorelease(new EditCourseStudyModePage());
    page->setIdentity(identity);
    return page;
}

void EditCourseStudyModePage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

// Builds the page through create() and then records the course. The course is not put into the
// record here, because that happens in afterLoad(), once the page has its record.
EditCourseStudyModePage* EditCourseStudyModePage::createIntoCourse(var::Identity* identity, var::Identity* course)
{
    EditCourseStudyModePage* page = create(identity);
    page->_addIntoCourse = course;
    return page;
}

void EditCourseStudyModePage::openIntoCourse(fabrication::EntryStart& start, var::Identity* identity,
                                             var::Identity* course)
{
    start.startPage(createIntoCourse(identity, course));
}

void EditCourseStudyModePage::dealloc()
{
    // Drops the page's hold on the course before the base class tears down the rest.
    _addIntoCourse.clear();
    EditPage::dealloc();
}

void EditCourseStudyModePage::afterLoad()
{
    // A row being edited keeps the course it was loaded with; the course is filled in for a new
    // row alone.
    if (!isAdding())
        return;
    // Adding without a course is a programming error: a page made by create() or open() has no
    // _addIntoCourse, so it throws here if it turns out to be adding.
    if (!_addIntoCourse)
        throw e::Assertion("_addIntoCourse", __FILE__, __LINE__);
    _studyMode.course.loadReferred(_addIntoCourse->identity());
}

void EditCourseStudyModePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(_mode);
    form.writeEntry(_load);
    form.writeEntry(_duration);
}

fabrication::LinkRule EditCourseStudyModePage::saveRule()
{
    // The right is asked on the course, and the kind depends on the page's state: Add for a new
    // study mode, Edit for an existing one.
    return entryRight("course", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

// ---- ViewCourseStudyModePage ------------------------------------------------------------------

ViewCourseStudyModePage::CourseStudyModeQuery::CourseStudyModeQuery()
    : ModifiedQuery(schema::table::CourseStudyMode), duration(*this, schema::column::CourseStudyMode_duration),
      studyLoad(*this, schema::column::CourseStudyMode_load),
      studyMode(*this, schema::column::CourseStudyMode_studyMode)
{}

ViewCourseStudyModePage::CourseStudyModeQuery::~CourseStudyModeQuery() = default;

ViewCourseStudyModePage::ViewCourseStudyModePage(var::Identity* row)
    : ViewPage(com::String("{CourseStudyMode}")), _identity(row)
{}

ViewCourseStudyModePage::~ViewCourseStudyModePage() = default;

ViewCourseStudyModePage* ViewCourseStudyModePage::create(var::Identity* identity)
{
    // Checked here because writeBody() and the click handlers dereference the identity without a
    // test.
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    return com::autorelease(new ViewCourseStudyModePage(identity));
}

void ViewCourseStudyModePage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

void ViewCourseStudyModePage::dealloc()
{
    _identity.clear();
    ViewPage::dealloc();
}

void ViewCourseStudyModePage::writeBody(fabrication::SectWriter& section)
{
    CourseStudyModeQuery query;
    // The load must come first: the header, _detail and the form values below are all read from
    // this query.
    query.load(_identity->identity());
    loadHeader(query);
    _detail = query.studyMode.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeReferValueWithLabel(query.studyMode);
    form.writeValueWithLabel(query.studyLoad);
    form.writeValueWithLabel(query.duration);
}

void ViewCourseStudyModePage::writeActionMenu(fabrication::MenuWriter& menu)
{
    menu.link(entryRight("course", fabrication::Right::Edit), com::String("Edit {CourseStudyMode}"));
    menu.linkAction().bind(this, &ViewCourseStudyModePage::editClicked);
    menu.link(entryRight("course", fabrication::Right::Delete), com::String("Delete {CourseStudyMode}"));
    menu.linkAction().bind(this, &ViewCourseStudyModePage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_course);
}

void ViewCourseStudyModePage::editClicked(qv::Link*)
{
    // The edit page gets its own identity object with the same number, so nothing it does to that
    // object reaches the one this view reloads from.
    pushPage(EditCourseStudyModePage::create(var::Identity::create(_identity->identity())));
}

void ViewCourseStudyModePage::deleteClicked(qv::Link*)
{
    // The view of a deleted row would have nothing to show: the view steps back with the delete.
    pushPageThenPreviousStep(DeleteCourseStudyModePage::create(var::Identity::create(_identity->identity())));
}

// ---- DeleteCourseStudyModePage ----------------------------------------------------------------

DeleteCourseStudyModePage::DeleteCourseStudyModePage()
    : DeletePage(_studyMode, com::String("Delete {CourseStudyMode}?"))
{}

DeleteCourseStudyModePage::~DeleteCourseStudyModePage() = default;

DeleteCourseStudyModePage* DeleteCourseStudyModePage::create(var::Identity* identity)
{
    DeleteCourseStudyModePage* page = com::autorelease(new DeleteCourseStudyModePage());
    page->setIdentity(identity);
    return page;
}

void DeleteCourseStudyModePage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPage(create(identity));
}

void DeleteCourseStudyModePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeReferValueWithLabel(_studyMode.studyMode);
}

fabrication::LinkRule DeleteCourseStudyModePage::deleteRule()
{
    // Matches the right on the view's delete link, so the link and the deletion itself follow one
    // rule.
    return entryRight("course", fabrication::Right::Delete);
}

fabrication::Right ViewCourseStudyModePage::pageRight()
{
    return entryRight(tablerights::entryOf("CourseStudyMode"), fabrication::Right::View);
}
