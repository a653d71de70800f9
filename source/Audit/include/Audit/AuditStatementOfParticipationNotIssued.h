// Enrolments completed successfully in a course of level 912 with neither a statement of
// participation nor an award deferred event. The home page adds it only while the policy offers
// statements of participation.
#pragma once

#include "Application/MissingAwards.h"
#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

class AuditStatementOfParticipationNotIssuedQuery : public fabrication::Query {
public:
    AuditStatementOfParticipationNotIssuedQuery();
    ~AuditStatementOfParticipationNotIssuedQuery() override;

    void applyConditions();

    CourseRefer course;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::ChoiceValue status;
    // The rules the participation deferral command keeps too.
    MissingAwardRules rules;
};

class AuditStatementOfParticipationNotIssued : public Audit {
public:
    explicit AuditStatementOfParticipationNotIssued(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{StatementOfParticipation|s} not issued";

private:
    AuditStatementOfParticipationNotIssuedQuery _query;
};

class AuditStatementOfParticipationNotIssuedPage : public AuditListPage {
public:
    class EnrolmentQuery : public AuditStatementOfParticipationNotIssuedQuery {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;

        fabrication::DateValue completionDate;
        fabrication::DateValue enrolmentDate;
        StudentRefer student;
        AuditEnrolmentSorts sorts;
    };
    class EnrolmentGrid : public AuditEnrolmentGrid {
    public:
        explicit EnrolmentGrid(fabrication::EntryContainer& page);
        EnrolmentQuery query;
    };

    AuditStatementOfParticipationNotIssuedPage();
    static AuditStatementOfParticipationNotIssuedPage* create();

    EnrolmentGrid grid;

protected:
    com::String sectionHeading() override;
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
