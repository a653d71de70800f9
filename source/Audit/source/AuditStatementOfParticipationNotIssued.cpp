#include "Audit/AuditStatementOfParticipationNotIssued.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditStatementOfParticipationNotIssuedQuery::AuditStatementOfParticipationNotIssuedQuery()
    : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      levelOfEducation(course, schema::column::Course_levelOfEducation),
      status(*this, schema::column::Enrolment_status), rules(*this, status, levelOfEducation)
{}

AuditStatementOfParticipationNotIssuedQuery::~AuditStatementOfParticipationNotIssuedQuery() = default;

void AuditStatementOfParticipationNotIssuedQuery::applyConditions() { rules.where(MissingParticipation); }

AuditStatementOfParticipationNotIssued::AuditStatementOfParticipationNotIssued(qv::Page* page) : Audit(page) {}

void AuditStatementOfParticipationNotIssued::run(AuditWriter& writer)
{
    if (writer.isCollecting()) {
        _query.applyConditions();
        _query.writeCount(writer, false);
        return;
    }
    audit::writeFinding(writer, _query.readCount(writer), Heading, "{Enrolment|s}", nullptr,
                        "%d {EnrolmentStatus.completedSuccessfully}",
                        audit::entryRights(CHOICE(Entry, enrolment)).view);
}

void AuditStatementOfParticipationNotIssued::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditStatementOfParticipationNotIssuedPage::create());
}

AuditStatementOfParticipationNotIssuedPage::EnrolmentQuery::EnrolmentQuery()
    : completionDate(*this, schema::column::Enrolment_completionDate),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), student(*this, schema::column::Enrolment_student),
      byCompletionDate(*this, com::String("{Enrolment.completionDate}"), com::Atom::intern("completionDate")),
      byCompletionDateTerm(byCompletionDate, completionDate),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, student.identifier),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      byNameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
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
