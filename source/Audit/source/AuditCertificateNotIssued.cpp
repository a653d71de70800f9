#include "Audit/AuditCertificateNotIssued.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

AuditCertificateNotIssuedQuery::AuditCertificateNotIssuedQuery()
    : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      levelOfEducation(course, schema::column::Course_levelOfEducation),
      status(*this, schema::column::Enrolment_status), rules(*this, status, levelOfEducation)
{}

AuditCertificateNotIssuedQuery::~AuditCertificateNotIssuedQuery() = default;

void AuditCertificateNotIssuedQuery::applyConditions() { rules.where(MissingCertificate); }

AuditCertificateNotIssued::AuditCertificateNotIssued(qv::Page* page) : Audit(page) {}

void AuditCertificateNotIssued::run(AuditWriter& writer)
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

void AuditCertificateNotIssued::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditCertificateNotIssuedPage::create());
}

AuditCertificateNotIssuedPage::EnrolmentQuery::EnrolmentQuery()
    : completionDate(*this, schema::column::Enrolment_completionDate),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), student(*this, schema::column::Enrolment_student),
      usiRow(student, schema::column::UniqueStudentIdentifier_student),
      usi(usiRow, schema::column::UniqueStudentIdentifier_usi),
      byCompletionDate(*this, com::String("{Enrolment.completionDate}"), com::Atom::intern("completionDate")),
      byCompletionDateTerm(byCompletionDate, completionDate),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, student.identifier),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      byNameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
{}

AuditCertificateNotIssuedPage::EnrolmentQuery::~EnrolmentQuery() = default;

AuditCertificateNotIssuedPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, true)
{
    addColumn(query.student);
    addColumn(query.usi);
    addColumn(query.course);
    addColumn(query.enrolmentDate);
    addColumn(query.completionDate);
}

AuditCertificateNotIssuedPage::AuditCertificateNotIssuedPage()
    : AuditListPage(com::String(AuditCertificateNotIssued::Heading)), grid(*this)
{}

AuditCertificateNotIssuedPage* AuditCertificateNotIssuedPage::create()
{
    return com::autorelease(new AuditCertificateNotIssuedPage());
}
