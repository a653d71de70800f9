#include "PreEnrolments/PreEnrolmentLinks.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Courses/ViewCoursePage.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/FormWriter.h"
#include "entries/LinkNumber.h"
#include "toolkit/qvLink.h"

namespace {

// The last link the form wrote, bound to the handler with the row's identity.
template <class Handler>
void bindLast(fabrication::FormWriter& form, PreEnrolmentLinks* owner, Handler handler, std::int32_t row)
{
    qv::Link* link = nullptr;
    if (form.lastLink() == nullptr || !form.lastLink()->asLink(link))
        return;
    link->action().bind(owner, handler);
    fabrication::setLinkNumber(link, row);
}

void openByName(fabrication::EntryPage& page, const char* name, int row)
{
    PageArguments arguments;
    arguments.number = row;
    page.pushPage(PageFactories::makePage(name, arguments));
}

}  // namespace

void PreEnrolmentLinks::writeReportTo(fabrication::FormWriter& form, ReportToRefer& reportTo)
{
    form.writeLabelOf(reportTo);
    if (reportTo.isNull())
        return;
    // The body reported to is a row of the training organisation's.
    form.writeValueLink(entryRight(CHOICE(Entry, trainingOrganisation), fabrication::Right::View), reportTo.state,
                        com::String("View {ReportTo}"));
    bindLast(form, this, &PreEnrolmentLinks::reportToClicked, reportTo.identity());
}

void PreEnrolmentLinks::writeStudent(fabrication::FormWriter& form, StudentRefer& student)
{
    form.writeLabelOf(student);
    if (student.isNull())
        return;
    form.writeInlineValue(student.identifier);
    form.writeValueLink(entryRight(CHOICE(Entry, student), fabrication::Right::View), student.person.name,
                        com::String("View {Student}"));
    bindLast(form, this, &PreEnrolmentLinks::studentClicked, student.identity());
}

void PreEnrolmentLinks::writeCourse(fabrication::FormWriter& form, CourseRefer& course)
{
    form.writeLabelOf(course);
    if (course.isNull())
        return;
    form.writeInlineValue(course.identifier);
    form.writeValueLink(entryRight(CHOICE(Entry, course), fabrication::Right::View), course.name,
                        com::String("View {Course}"));
    bindLast(form, this, &PreEnrolmentLinks::courseClicked, course.identity());
}

void PreEnrolmentLinks::write(fabrication::FormWriter& form, ReportToRefer& reportTo, StudentRefer& student,
                              CourseRefer& course)
{
    writeReportTo(form, reportTo);
    writeStudent(form, student);
    writeCourse(form, course);
}

void PreEnrolmentLinks::reportToClicked(qv::Link* link)
{
    openByName(_page, "ViewReportToPage", fabrication::linkNumber(link));
}

void PreEnrolmentLinks::studentClicked(qv::Link* link)
{
    openByName(_page, "ViewStudentPage", fabrication::linkNumber(link));
}

void PreEnrolmentLinks::courseClicked(qv::Link* link)
{
    ViewCoursePage::open(_page, var::Identity::create(fabrication::linkNumber(link)));
}
