/*
 * Asks for confirmation before a course is deleted, and counts the enrolments in it for the
 * heading shown when it is in use. Both ways in, from a grid and from a page, go through the one
 * factory, which gives the same identity object to the base page and to _kept. The in-use count
 * reads _kept, and dealloc drops it before the base page is torn down.
 */
#include "Courses/DeleteCoursePage.h"

#include "Application/LinkRights.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "toolkit/qvPage.h"

namespace {

// The enrolments in one course, counted for the in-use heading.
class EnrolmentsOf : public fabrication::Query {
public:
    EnrolmentsOf() : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course) {}
    fabrication::ReferValue course;
};

}  // namespace

DeleteCoursePage::DeleteCoursePage()
    : DeletePage(course, com::String("Delete {Course}?")), _folders(course, _folder, _folder.course)
{}

DeleteCoursePage::~DeleteCoursePage() = default;

DeleteCoursePage* DeleteCoursePage::create(var::Identity* identity)
{
    DeleteCoursePage* page = com::autorelease(new DeleteCoursePage());
    page->setIdentity(identity);
    page->_kept = identity;
    return page;
}

void DeleteCoursePage::open(fabrication::Entry& grid, var::Identity* identity) { grid.startPage(create(identity)); }

void DeleteCoursePage::pushThenBack(qv::Page& page, var::Identity* identity)
{
    page.pushPageThenPreviousStep(create(identity));
}

void DeleteCoursePage::dealloc()
{
    _kept.clear();
    DeletePage::dealloc();
}

void DeleteCoursePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // The user confirms against the code and the name.
    form.writeValueWithLabel(course.identifier);
    form.writeValueWithLabel(course.name);
}

void DeleteCoursePage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                  const com::String& constraint)
{
    EnrolmentsOf enrolled;
    // Without a kept identity the query asks for course 0 instead of following a null pointer.
    enrolled.course.whereEquals(_kept ? _kept->identity() : 0);
    // A folder's module, a template, a pricing, a study mode or a course that supersedes this one
    // may hold it.
    writeInUseCounting(section, form, constraint, enrolled.count(false), "enrolment", "enrolments");
}

// The delete right on courses decides whether the page's action is allowed.
fabrication::LinkRule DeleteCoursePage::deleteRule() { return entryRight("course", fabrication::Right::Delete); }
