// The list pages of the certificate and statement checks show the same enrolments the same way:
// each check's query with the student, the USI, the course and both dates, sorted as the audit
// lists sort enrolments, and a link to add the award deferred event.
#pragma once

#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// Made for the checks' own queries only; the source file instantiates them.
template <class CheckQuery>
class AuditAwardEnrolmentQuery : public CheckQuery {
public:
    AuditAwardEnrolmentQuery();
    ~AuditAwardEnrolmentQuery() override;

    fabrication::DateValue completionDate;
    fabrication::DateValue enrolmentDate;
    StudentRefer student;
    fabrication::ReverseValue usiRow;
    fabrication::StringValue usi;
    AuditEnrolmentSorts sorts;
};

template <class CheckQuery>
class AuditAwardEnrolmentGrid : public AuditEnrolmentGrid {
public:
    explicit AuditAwardEnrolmentGrid(fabrication::EntryContainer& page);
    AuditAwardEnrolmentQuery<CheckQuery> query;
};
