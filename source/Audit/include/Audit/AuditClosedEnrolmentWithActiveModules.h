// Closed enrolments (did not start, cancelled, completed either way) whose modules are still
// proposed or in training. The count joins the module enrolments and counts distinct enrolments;
// the list asks for the existence of such a module, so each enrolment is listed once.
#pragma once

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"

class AuditClosedEnrolmentWithActiveModules : public Audit {
public:
    explicit AuditClosedEnrolmentWithActiveModules(qv::Page* page);
    ~AuditClosedEnrolmentWithActiveModules() override;

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "Closed {Enrolment|s} with active {Module|s}";

private:
    fabrication::Query _query;
    fabrication::ChoiceValue _status;
    fabrication::ReverseValue _module;
    fabrication::ChoiceValue _moduleStatus;
};

class AuditClosedEnrolmentWithActiveModulesPage : public AuditListPage {
public:
    class EnrolmentQuery : public fabrication::Query {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;

        void applyConditions();

        fabrication::DateValue completionDate;
        CourseRefer course;
        fabrication::ChoiceValue status;
        StudentRefer student;
        AuditEnrolmentSorts sorts;
    };
    class EnrolmentGrid : public AuditEnrolmentGrid {
    public:
        explicit EnrolmentGrid(fabrication::EntryContainer& page);
        EnrolmentQuery query;
    };

    AuditClosedEnrolmentWithActiveModulesPage();
    static AuditClosedEnrolmentWithActiveModulesPage* create();

    EnrolmentGrid grid;

protected:
    void applyConditions() override { grid.query.applyConditions(); }
    fabrication::GridEntry& listGrid() override { return grid; }
};
