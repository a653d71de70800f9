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
    audit::runCount(writer, _query, Heading, "{Enrolment|s}", nullptr, "%d {EnrolmentStatus.completedSuccessfully}",
                    CHOICE(Entry, enrolment));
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
      sorts(*this, completionDate, "{Enrolment.completionDate}", "completionDate", student)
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
