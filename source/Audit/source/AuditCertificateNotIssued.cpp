/*
 * Counts the enrolments that its rules select as MissingCertificate, and pushes a page listing
 * them when the finding's link is opened.
 */
#include "Audit/AuditCertificateNotIssued.h"

#include "AuditSchema.h"
#include "toolkit/qvPage.h"

// levelOfEducation is reached through course, and rules is built over status and levelOfEducation,
// so those members must be constructed ahead of it.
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
    // No singular is passed; audit::writeFinding takes a null one to mean that the plural format
    // also serves a count of 1.
    audit::runCount(writer, _query, Heading, "{Enrolment|s}", nullptr, "%d {EnrolmentStatus.completedSuccessfully}",
                    CHOICE(Entry, enrolment));
}

void AuditCertificateNotIssued::open(qv::Page* page, qv::Link*)
{
    page->pushPage(AuditCertificateNotIssuedPage::create());
}

AuditCertificateNotIssuedPage::AuditCertificateNotIssuedPage()
    : AuditListPage(com::String(AuditCertificateNotIssued::Heading)), grid(*this)
{}

AuditCertificateNotIssuedPage* AuditCertificateNotIssuedPage::create()
{
    return com::autorelease(new AuditCertificateNotIssuedPage());
}
