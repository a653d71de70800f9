// Current enrolments (in training or enrolled) without any module enrolment.
#pragma once

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

// Counts enrolments without modules for the home page and lists them on a page. The query here
// carries the status alone; the page's nested query derives from it and adds what the list shows
// and sorts by, so the count does without those values.
class AuditEnrolmentsWithNoModulesQuery : public fabrication::Query {
public:
    AuditEnrolmentsWithNoModulesQuery();
    ~AuditEnrolmentsWithNoModulesQuery() override;

    void applyConditions();

    fabrication::ChoiceValue status;
};

class AuditEnrolmentsWithNoModules : public Audit {
public:
    explicit AuditEnrolmentsWithNoModules(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{Enrolment|s} with no {Module|s}";

private:
    AuditEnrolmentsWithNoModulesQuery _query;
};

class AuditEnrolmentsWithNoModulesPage : public AuditListPage {
public:
    class EnrolmentQuery : public AuditEnrolmentsWithNoModulesQuery {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;

        // These values belong to the list alone; a condition in the base's `applyConditions`
        // cannot name them.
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

    AuditEnrolmentsWithNoModulesPage();
    static AuditEnrolmentsWithNoModulesPage* create();

    EnrolmentGrid grid;

protected:
    // Runs the inherited conditions. The function is not declared virtual in the base query, so
    // one declared in `EnrolmentQuery` would replace it here and the list could differ from the
    // count.
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
