// Enrolments that have a certificate event but were not completed successfully. An enrolment
// without a status is not counted: the comparison with null is not true.
#pragma once

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

// Counts one kind of suspect enrolment for the home page and lists the same rows on a page of
// their own. The check and the page's grid each hold a separate object of one query class, so a
// condition changed in `applyConditions` changes the count and the list together.
class AuditCertificateAndNotCompletedQuery : public fabrication::Query {
public:
    AuditCertificateAndNotCompletedQuery();
    ~AuditCertificateAndNotCompletedQuery() override;

    void applyConditions();

    fabrication::DateValue commencementDate;
    CourseRefer course;
    fabrication::DateValue enrolmentDate;
    fabrication::ChoiceValue status;
    StudentRefer student;
    AuditEnrolmentSorts sorts;
};

class AuditCertificateAndNotCompleted : public Audit {
public:
    explicit AuditCertificateAndNotCompleted(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "Certificate Issued but not Completed Successfully";

private:
    AuditCertificateAndNotCompletedQuery _query;
};

class AuditCertificateAndNotCompletedPage : public AuditListPage {
public:
    class EnrolmentGrid : public AuditEnrolmentGrid {
    public:
        explicit EnrolmentGrid(fabrication::EntryContainer& page);
        // Built after the `AuditEnrolmentGrid` base and destroyed before it, so the base's
        // constructor and destructor must not use the query or its values.
        AuditCertificateAndNotCompletedQuery query;
    };

    AuditCertificateAndNotCompletedPage();
    static AuditCertificateAndNotCompletedPage* create();

    EnrolmentGrid grid;

protected:
    // Sets the conditions on the grid's own query; those set on the check's `_query` do not reach
    // this list.
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
