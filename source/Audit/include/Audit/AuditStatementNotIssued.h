// Statements of attainment not issued, in two variants: enrolments completed successfully in a
// course that leads to a statement, and cancelled or unsuccessful enrolments with at least one
// module passed. An interim statement does not count as issued; an award deferred event does.
#pragma once

#include "Application/MissingAwards.h"
#include "Audit/Audit.h"
#include "Audit/AuditAwardLists.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/SubQueryValue.h"

class AuditStatementNotIssuedQuery : public fabrication::Query {
public:
    AuditStatementNotIssuedQuery();
    ~AuditStatementNotIssuedQuery() override;

    // Completed: the completed successfully variant; else the cancelled one.
    void applyConditions(bool completed);

    CourseRefer course;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::ChoiceValue status;
    // The rules the two statement deferral commands keep too: the enrolment's events and module
    // enrolments are its sub-queries.
    MissingAwardRules rules;
};

class AuditStatementNotIssued : public Audit {
public:
    explicit AuditStatementNotIssued(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{StatementOfAttainment|s} not issued";

private:
    AuditStatementNotIssuedQuery _completed;
    AuditStatementNotIssuedQuery _cancelled;
};

class AuditStatementNotIssuedPage : public AuditListPage {
public:
    using EnrolmentQuery = AuditAwardEnrolmentQuery<AuditStatementNotIssuedQuery>;
    using EnrolmentGrid = AuditAwardEnrolmentGrid<AuditStatementNotIssuedQuery>;

    explicit AuditStatementNotIssuedPage(bool completed);
    static AuditStatementNotIssuedPage* create(bool completed);

    bool completed() const { return _completed; }

    EnrolmentGrid grid;

protected:
    com::String sectionHeading() override;
    void applyConditions() override { grid.query.applyConditions(_completed); }
    fabrication::GridEntry& listGrid() override { return grid; }

private:
    bool _completed;
};
