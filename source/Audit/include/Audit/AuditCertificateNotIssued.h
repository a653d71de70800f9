// Enrolments completed successfully in a course that leads to a certificate, with neither a
// certificate nor an award deferred event.
#pragma once

#include "Application/MissingAwards.h"
#include "Audit/Audit.h"
#include "Audit/AuditAwardLists.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"

// Finds completed enrolments that lack an award, for a count on the home page and for a list. The
// check holds this query as it stands, while the page's grid holds `AuditAwardEnrolmentQuery`
// derived from it, which inherits the conditions and adds the student, the USI and both dates. A
// value added here therefore becomes part of both.
class AuditCertificateNotIssuedQuery : public fabrication::Query {
public:
    AuditCertificateNotIssuedQuery();
    ~AuditCertificateNotIssuedQuery() override;

    void applyConditions();

    CourseRefer course;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::ChoiceValue status;
    // The rules the certificate deferral command keeps too.
    MissingAwardRules rules;
};

class AuditCertificateNotIssued : public Audit {
public:
    explicit AuditCertificateNotIssued(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{Certificate|s} not issued";

private:
    AuditCertificateNotIssuedQuery _query;
};

class AuditCertificateNotIssuedPage : public AuditListPage {
public:
    using EnrolmentQuery = AuditAwardEnrolmentQuery<AuditCertificateNotIssuedQuery>;
    using EnrolmentGrid = AuditAwardEnrolmentGrid<AuditCertificateNotIssuedQuery>;

    AuditCertificateNotIssuedPage();
    static AuditCertificateNotIssuedPage* create();

    EnrolmentGrid grid;

protected:
    // The derived query declares no `applyConditions` of its own, so this call reaches the one in
    // `AuditCertificateNotIssuedQuery` that the check's query has too.
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
