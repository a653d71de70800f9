/*
 * Reports enrolments that have a certificate event while their status is not
 * completedSuccessfully. The check's run hands its query to audit::runCount together with the
 * wording of the finding, and open pushes a page that lists the enrolments. The page's grid works
 * on a query member of its own, apart from the one that is counted.
 */
#include "Audit/AuditCertificateAndNotCompleted.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditCertificateAndNotCompletedQuery::AuditCertificateAndNotCompletedQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      course(*this, schema::column::Enrolment_course), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student),
      sorts(*this, commencementDate, "{Enrolment.commencementDate}", "commencementDate", student)
{}

AuditCertificateAndNotCompletedQuery::~AuditCertificateAndNotCompletedQuery() = default;

void AuditCertificateAndNotCompletedQuery::applyConditions()
{
    // Conditions are added to whatever the query already holds, so clearing first lets this be
    // called repeatedly without piling them up.
    clear();
    addChoiceNotEquals(status, CHOICE(EnrolmentStatus, completedSuccessfully));
    // An exists test rather than a join: an enrolment with two certificate events is still one
    // row.
    addExistsChoiceEquals(schema::column::Event_enrolment, schema::column::Event_type, CHOICE(EventType, certificate));
}

AuditCertificateAndNotCompleted::AuditCertificateAndNotCompleted(qv::Page* page) : Audit(page) {}

void AuditCertificateAndNotCompleted::run(AuditWriter& writer)
{
    audit::runCount(writer, _query, Heading, "{Enrolment|s}", "1 {Enrolment}", "%d {Enrolment|s}",
                    CHOICE(Entry, enrolment));
}

void AuditCertificateAndNotCompleted::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditCertificateAndNotCompletedPage::create());
}

AuditCertificateAndNotCompletedPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, false)
{
    addColumn(query.student);
    addColumn(query.course);
    addColumn(query.enrolmentDate);
    addColumn(query.commencementDate);
}

AuditCertificateAndNotCompletedPage::AuditCertificateAndNotCompletedPage()
    : AuditListPage(com::String(AuditCertificateAndNotCompleted::Heading)), grid(*this)
{}

AuditCertificateAndNotCompletedPage* AuditCertificateAndNotCompletedPage::create()
{
    return com::autorelease(new AuditCertificateAndNotCompletedPage());
}
