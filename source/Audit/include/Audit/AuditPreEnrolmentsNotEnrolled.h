// Finished pre-enrolments that point at no enrolment: the audit check that counts them, its list
// page, and the fix page that links one of them to an enrolment of the same student in the same
// course.
//
// The list page lists what the check counts (both apply the same conditions). From it, "Fix %s"
// opens the fix page for the selected pre-enrolment, which shows the pre-enrolment and the
// student's enrolments in its course; "Link to %s" stores the chosen enrolment in the
// pre-enrolment, in a transaction of its own, and closes the fix page. The link writes a
// pre-enrolment, so it follows the user's edit right on pre-enrolments (it is greyed, and checked
// again before the write), and it refuses a pre-enrolment that changed since the fix page showed
// it. The view pages of enrolments and pre-enrolments open through PageFactories
// ("ViewEnrolmentPage", "ViewPreEnrolmentPage", with the row's identity as the number).
//
// The check lives in its owner page (see Audit.h); the pages are counted, made autoreleased by
// their create functions; each grid is a member of its page over a query that is a member too.
// The fix page retains the identity of its pre-enrolment. GUI thread only.
#pragma once

#include <cstdint>

#include "Audit/Audit.h"
#include "ViewPage/ViewPage.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "values/varVariable.h"

class AuditPreEnrolmentsNotEnrolledQuery : public fabrication::Query {
public:
    AuditPreEnrolmentsNotEnrolledQuery();
    ~AuditPreEnrolmentsNotEnrolledQuery() override;

    // Finished, and no enrolment.
    void applyConditions();

    fabrication::ReferValue enrolment;
    CourseRefer course;
    fabrication::ChoiceValue status;
    StudentRefer student;
    fabrication::Sort byIdentifier;
    fabrication::SortBy identifierTerm;
    fabrication::Sort byName;
    fabrication::SortByNames nameTerms;
};

class AuditPreEnrolmentsNotEnrolled : public Audit {
public:
    explicit AuditPreEnrolmentsNotEnrolled(qv::Page* page);
    void run(AuditWriter& writer) override;
    // Pushes the list page on the page.
    void open(qv::Page* page, qv::Link* link) override;

private:
    AuditPreEnrolmentsNotEnrolledQuery _query;
};

class AuditPreEnrolmentsNotEnrolledPage : public fabrication::EntryPage {
public:
    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        EnrolmentGrid(AuditPreEnrolmentsNotEnrolledPage& page, AuditPreEnrolmentsNotEnrolledQuery& query);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The pre-enrolment's view page.
        void viewRecord(var::Identity* identity) override;
        // The fix page (Enter or a double click too).
        void openRecord(var::Identity* identity) override;
        void fixClicked(qv::Link* link);
    };

    // New, autoreleased.
    static AuditPreEnrolmentsNotEnrolledPage* create();
    AuditPreEnrolmentsNotEnrolledPage();
    void writeBody(fabrication::SectWriter& section) override;

    AuditPreEnrolmentsNotEnrolledQuery query;
    EnrolmentGrid grid;
};

class FixPreEnrolmentsNotEnrolledPage : public ViewPage {
public:
    class PreEnrolmentQuery : public fabrication::Query {
    public:
        PreEnrolmentQuery();
        ~PreEnrolmentQuery() override;
        CourseRefer course;
        fabrication::DateValue finishDate;
        fabrication::DateValue startDate;
        fabrication::ChoiceValue status;
        StudentRefer student;
    };

    class EnrolmentQuery : public fabrication::Query {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        fabrication::ChoiceValue status;
        fabrication::ReferValue student;
        // By the first of commencement, proposed commencement and enrolment date, then by course.
        fabrication::Sort byDate;
        fabrication::SortByCoalesce3 dateTerm;
        fabrication::SortBy courseTerm;
    };

    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        EnrolmentGrid(FixPreEnrolmentsNotEnrolledPage& page, EnrolmentQuery& query);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The enrolment's view page.
        void viewRecord(var::Identity* identity) override;
        // Links the pre-enrolment to the enrolment and closes the fix page.
        void openRecord(var::Identity* identity) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void linkClicked(qv::Link* link);

    private:
        FixPreEnrolmentsNotEnrolledPage& _page;
        CustomColumn _commencement;
        CustomColumn _completion;
    };

    // New, autoreleased, for the pre-enrolment.
    static FixPreEnrolmentsNotEnrolledPage* create(var::Identity* preEnrolment);
    static FixPreEnrolmentsNotEnrolledPage* create(std::int32_t preEnrolment);
    explicit FixPreEnrolmentsNotEnrolledPage(var::Identity* preEnrolment);
    void dealloc() override;
    void writeBody(fabrication::SectWriter& section) override;
    // The user's edit right on pre-enrolments, which "Link to" writes: 0 allows.
    static fabrication::Right preEnrolmentEditRight();

    EnrolmentQuery enrolments;
    EnrolmentGrid grid;
    com::Retained<var::Identity> preEnrolment;

private:
    // The row version of the pre-enrolment as this page last showed it.
    std::int32_t _shownVersion = 0;
};
