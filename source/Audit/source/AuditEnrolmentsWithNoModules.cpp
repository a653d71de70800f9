/*
 * Reports enrolments in training or enrolled that have no module enrolment at all. The check
 * counts them through audit::runCount, and open pushes a page that lists them by student, course
 * and enrolment date.
 */
#include "Audit/AuditEnrolmentsWithNoModules.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditEnrolmentsWithNoModulesQuery::AuditEnrolmentsWithNoModulesQuery()
    : Query(schema::table::Enrolment), status(*this, schema::column::Enrolment_status)
{}

AuditEnrolmentsWithNoModulesQuery::~AuditEnrolmentsWithNoModulesQuery() = default;

void AuditEnrolmentsWithNoModulesQuery::applyConditions()
{
    clear();
    addChoiceIn2(status, CHOICE(EnrolmentStatus, training), CHOICE(EnrolmentStatus, enrolled));
    // Matches on the link column alone, whatever the module's status: an enrolment whose single
    // module is only proposed still has a row there and is not reported.
    addNotExists(schema::column::ModuleEnrolment_enrolment);
}

AuditEnrolmentsWithNoModules::AuditEnrolmentsWithNoModules(qv::Page* page) : Audit(page) {}

void AuditEnrolmentsWithNoModules::run(AuditWriter& writer)
{
    audit::runCount(writer, _query, Heading, "{Enrolment|s}", "1 {Enrolment}", "%d {Enrolment|s}",
                    CHOICE(Entry, enrolment));
}

void AuditEnrolmentsWithNoModules::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditEnrolmentsWithNoModulesPage::create());
}

// Adds the columns and sorts that the list needs. It names no table and sets no conditions here;
// both come from its base.
AuditEnrolmentsWithNoModulesPage::EnrolmentQuery::EnrolmentQuery()
    : course(*this, schema::column::Enrolment_course), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      student(*this, schema::column::Enrolment_student),
      sorts(*this, enrolmentDate, "{Enrolment.enrolmentDate}", "enrolmentDate", student)
{}

AuditEnrolmentsWithNoModulesPage::EnrolmentQuery::~EnrolmentQuery() = default;

AuditEnrolmentsWithNoModulesPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, false)
{
    addColumn(query.student);
    addColumn(query.course);
    addColumn(query.enrolmentDate);
}

AuditEnrolmentsWithNoModulesPage::AuditEnrolmentsWithNoModulesPage()
    : AuditListPage(com::String(AuditEnrolmentsWithNoModules::Heading)), grid(*this)
{}

AuditEnrolmentsWithNoModulesPage* AuditEnrolmentsWithNoModulesPage::create()
{
    return com::autorelease(new AuditEnrolmentsWithNoModulesPage());
}
