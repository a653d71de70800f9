/*
 * Counts enrolments that lack a statement of participation and lists them with their dates. The
 * check hands its query to audit::runCount, and following the line pushes the list page. The
 * page's query adds the fields that only the list shows and sorts by, so the count does without
 * them.
 */
#include "Audit/AuditStatementOfParticipationNotIssued.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditStatementOfParticipationNotIssuedQuery::AuditStatementOfParticipationNotIssuedQuery()
    : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      levelOfEducation(course, schema::column::Course_levelOfEducation),
      status(*this, schema::column::Enrolment_status), rules(*this, status, levelOfEducation)
{}

AuditStatementOfParticipationNotIssuedQuery::~AuditStatementOfParticipationNotIssuedQuery() = default;

// The status and the level of education were given to the rules at construction, so here only the
// rule has to be named.
void AuditStatementOfParticipationNotIssuedQuery::applyConditions() { rules.where(MissingParticipation); }

AuditStatementOfParticipationNotIssued::AuditStatementOfParticipationNotIssued(qv::Page* page) : Audit(page) {}

void AuditStatementOfParticipationNotIssued::run(AuditWriter& writer)
{
    // Null stands where other checks pass a wording for exactly one row. The line names a status
    // rather than a thing, so the %d wording serves 1 as well as 2.
    audit::runCount(writer, _query, Heading, "{Enrolment|s}", nullptr, "%d {EnrolmentStatus.completedSuccessfully}",
                    CHOICE(Entry, enrolment));
}

void AuditStatementOfParticipationNotIssued::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditStatementOfParticipationNotIssuedPage::create());
}

// Only the dates and the student are added; the course shown by the grid comes from the check's
// query. The sort is offered on the completion date, with the student passed along.
AuditStatementOfParticipationNotIssuedPage::EnrolmentQuery::EnrolmentQuery()
    : completionDate(*this, schema::column::Enrolment_completionDate),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), student(*this, schema::column::Enrolment_student),
      sorts(*this, completionDate, "{Enrolment.completionDate}", "completionDate", student)
{}

AuditStatementOfParticipationNotIssuedPage::EnrolmentQuery::~EnrolmentQuery() = default;

AuditStatementOfParticipationNotIssuedPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, true)
{
    addColumn(query.student);
    addColumn(query.course);
    addColumn(query.enrolmentDate);
    addColumn(query.completionDate);
}

AuditStatementOfParticipationNotIssuedPage::AuditStatementOfParticipationNotIssuedPage()
    : AuditListPage(com::String(AuditStatementOfParticipationNotIssued::Heading)), grid(*this)
{}

AuditStatementOfParticipationNotIssuedPage* AuditStatementOfParticipationNotIssuedPage::create()
{
    return com::autorelease(new AuditStatementOfParticipationNotIssuedPage());
}

com::String AuditStatementOfParticipationNotIssuedPage::sectionHeading()
{
    return com::String("{Enrolment|s} that have {EnrolmentStatus.completedSuccessfully}");
}
