/*
 * Defines the list query and grid shared by the certificate and statement checks; since the
 * template bodies are here, another check query needs its own instantiations below.
 */
#include "Audit/AuditAwardLists.h"

#include "Audit/AuditCertificateNotIssued.h"
#include "Audit/AuditStatementNotIssued.h"
#include "AuditSchema.h"

// The identifier is reached from the student through usiRow, and the sorts use completionDate and
// student, so those must be declared earlier in the class.
template <class CheckQuery>
AuditAwardEnrolmentQuery<CheckQuery>::AuditAwardEnrolmentQuery()
    : completionDate(*this, schema::column::Enrolment_completionDate),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), student(*this, schema::column::Enrolment_student),
      usiRow(student, schema::column::UniqueStudentIdentifier_student),
      usi(usiRow, schema::column::UniqueStudentIdentifier_usi),
      sorts(*this, completionDate, "{Enrolment.completionDate}", "completionDate", student)
{}

template <class CheckQuery>
AuditAwardEnrolmentQuery<CheckQuery>::~AuditAwardEnrolmentQuery() = default;

// The base receives query before it is built, so columns are added in the body; true turns on the
// deferred event link.
template <class CheckQuery>
AuditAwardEnrolmentGrid<CheckQuery>::AuditAwardEnrolmentGrid(fabrication::EntryContainer& page)
    : AuditEnrolmentGrid(page, query, true)
{
    addColumn(query.student);
    addColumn(query.usi);
    addColumn(query.course);
    addColumn(query.enrolmentDate);
    addColumn(query.completionDate);
}

template class AuditAwardEnrolmentQuery<AuditCertificateNotIssuedQuery>;
template class AuditAwardEnrolmentGrid<AuditCertificateNotIssuedQuery>;
template class AuditAwardEnrolmentQuery<AuditStatementNotIssuedQuery>;
template class AuditAwardEnrolmentGrid<AuditStatementNotIssuedQuery>;
