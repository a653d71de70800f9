// Enrolments whose VET fee help flag disagrees with the flag of one of their funding types. The
// count is over the enrolment and funding pairs, so two disagreeing funding rows count twice.
#pragma once

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"

class AuditVetFeeHelpDoesNotMatchFundingQuery : public fabrication::Query {
public:
    AuditVetFeeHelpDoesNotMatchFundingQuery();
    ~AuditVetFeeHelpDoesNotMatchFundingQuery() override;

    void applyConditions();

    // The path runs from the enrolment to its funding rows, to a row's type and to that type's
    // flag, declared in that order because members are built so. An enrolment with its own flag
    // set and three funding rows, whose types have the flag unset, unset and set, makes two
    // disagreeing pairs and adds 2 to the count.
    fabrication::ReverseValue funding;
    fabrication::ReferValue fundingType;
    fabrication::BooleanValue fundingTypeVetFeeHelp;
    fabrication::BooleanValue vetFeeHelp;
};

class AuditVetFeeHelpDoesNotMatchFunding : public Audit {
public:
    explicit AuditVetFeeHelpDoesNotMatchFunding(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{Title.vetFeeHelp} does not match {FundingType}";

private:
    AuditVetFeeHelpDoesNotMatchFundingQuery _query;
};

class AuditVetFeeHelpDoesNotMatchFundingPage : public AuditListPage {
public:
    // Inherits applyConditions from the check's query, so the list keeps the same rule as the
    // count; the added values serve to show and sort the rows. The sorts come last because they
    // are built from a date and the student.
    class EnrolmentQuery : public AuditVetFeeHelpDoesNotMatchFundingQuery {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;

        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        StudentRefer student;
        AuditEnrolmentSorts sorts;
    };
    class EnrolmentGrid : public AuditEnrolmentGrid {
    public:
        explicit EnrolmentGrid(fabrication::EntryContainer& page);
        EnrolmentQuery query;
    };

    AuditVetFeeHelpDoesNotMatchFundingPage();
    static AuditVetFeeHelpDoesNotMatchFundingPage* create();

    EnrolmentGrid grid;

protected:
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
