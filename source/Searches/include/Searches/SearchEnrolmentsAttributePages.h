// The searches by a fact about the student (age, tax file number, Queensland learner number),
// about the funding (student loan, apprenticeship numbers) or about the module enrolments and
// events of the enrolment (none, none remaining, interim assessments, VET in Schools results, the
// Queensland employment survey).
//
// A row of another table that refers to the enrolment or its student is joined outer, so that a
// missing row reads as empty values; several such rows give the enrolment once each. The ages
// count from today by the local clock, worked out each time the search runs. GUI thread only; each
// page owns its query and grid.
#pragma once

#include "Searches/SearchEnrolmentsBasePage.h"
#include "entries/DateEntries.h"
#include "entries/ReferOptionEntries.h"
#include "records/ClassificationValue.h"
#include "records/ReverseValue.h"

namespace fabrication {
class EntryStart;
}

// The students who turn 18 today or later.
class SearchEnrolmentsUnder18Page : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsUnder18Page";
    static constexpr const char* Title = "Search {Enrolment|s} under 18";

    class AgeRows : public Rows {
    public:
        AgeRows();
        fabrication::DateValue dob;
    };
    using Grid = BaseGrid;

    static SearchEnrolmentsUnder18Page* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsUnder18Page() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

private:
    SearchEnrolmentsUnder18Page();

    AgeRows _rows;
    Grid _grid;
};

// The enrolments a student loan may pay for, through the course, the default funding's type or the
// enrolment itself.
class SearchVetFeeHelpEnrolmentsPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchVetFeeHelpEnrolmentsPage";
    static constexpr const char* Title = "{Title.vetFeeHelp} {Enrolment|s}";

    class LoanRows : public Rows {
    public:
        LoanRows();
        fabrication::BooleanValue fundingTypeVetFeeHelp;
        fabrication::BooleanValue vetFeeHelp;
    };
    using Grid = BaseGrid;

    static SearchVetFeeHelpEnrolmentsPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchVetFeeHelpEnrolmentsPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

private:
    SearchVetFeeHelpEnrolmentsPage();

    LoanRows _rows;
    Grid _grid;
};

// The student loan enrolments (by the funding type or the enrolment) whose student has given no
// tax file number.
class SearchEnrolmentsWithNoTFNPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithNoTFNPage";
    static constexpr const char* Title = "{Enrolment|s} with no TFN";

    class TfnRows : public SearchVetFeeHelpEnrolmentsPage::LoanRows {
    public:
        class Number : public fabrication::ReverseValue {
        public:
            explicit Number(fabrication::ValueContainer& student);
            fabrication::StringValue tfn;
        };
        TfnRows();
        Number number;
    };
    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsWithNoTFNPage& page, TfnRows& query);
    };

    static SearchEnrolmentsWithNoTFNPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithNoTFNPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;

private:
    SearchEnrolmentsWithNoTFNPage();

    TfnRows _rows;
    Grid _grid;
};

// The VET in Schools enrolments, with or without a successful module.
class SearchEnrolmentsVETInSchoolsPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsVETInSchoolsPage";
    static constexpr const char* Title = "Search VET in Schools {Enrolment|s}";

    using Grid = BaseGrid;

    static SearchEnrolmentsVETInSchoolsPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsVETInSchoolsPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    // The base's enrolment-is choice and dates, then "Successful Modules?".
    void writeDateCriteria(fabrication::FormWriter& form) override;
    // Every enrolment here is one, whatever the base's tick says: the tick is not offered.
    void writeVetInSchoolsCriterion(fabrication::FormWriter&) override {}
    void restrictByVetInSchools() override;
    void restrictQuery() override;
    // The workbook's school column, first, with the school policy on.
    unsigned columnOptions() const override;

    fabrication::BooleanEntry successfulModulesEntry;

private:
    SearchEnrolmentsVETInSchoolsPage();

    Rows _rows;
    Grid _grid;
};

// The active enrolments of students under 18 this calendar year, reported to Queensland, whose
// student has no Queensland learner number.
class SearchEnrolmentsWithNoLUIPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithNoLUIPage";
    static constexpr const char* Title = "{Enrolment|s} with no LUI";

    class LuiRows : public Rows {
    public:
        class Avetmiss : public fabrication::ReverseValue {
        public:
            explicit Avetmiss(fabrication::ValueContainer& student);
            fabrication::StringValue queenslandStudentNumber;
            fabrication::ClassificationValue highestSchoolLevel;
            fabrication::StringValue yearOfHighestSchoolLevel;
            fabrication::ClassificationValue atSchool;
        };
        LuiRows();
        Avetmiss avetmiss;
        fabrication::DateValue dob;
    };
    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsWithNoLUIPage& page, LuiRows& query);
    };

    // e::Assertion "application.reportTo(AvetmissState::Queensland)" for an organisation that does
    // not report to Queensland: no page is made.
    static SearchEnrolmentsWithNoLUIPage* create();
    static void start(fabrication::EntryStart& start);
    // Whether the organisation reports to Queensland, and so the page may be made.
    static bool offered();
    ~SearchEnrolmentsWithNoLUIPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    // The body is Queensland's and fixed.
    void writeReportToCriterion(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

private:
    SearchEnrolmentsWithNoLUIPage();

    LuiRows _rows;
    Grid _grid;
};

// The enrolments of the last 12 months, one row for each apprenticeship funding whose numbers are
// missing: the contract number, and the student number where the body's state needs it.
class SearchEnrolmentsWithNoApprenticeshipNumbersPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithNoApprenticeshipNumbersPage";
    static constexpr const char* Title = "{Enrolment|s} missing Apprenticeship Numbers";

    class NumberRows : public Rows {
    public:
        class Fundings : public fabrication::ReverseValue {
        public:
            explicit Fundings(fabrication::ValueContainer& enrolment);
            fabrication::StringValue apprenticeshipContract;
            fabrication::StringValue apprenticeshipStudent;
            FundingTypeRefer type;
        };
        NumberRows();
        Fundings fundings;
        fabrication::ChoiceValue reportToState;
    };
    using Grid = BaseGrid;

    static SearchEnrolmentsWithNoApprenticeshipNumbersPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithNoApprenticeshipNumbersPage() override;

    void restrictQuery() override;

private:
    SearchEnrolmentsWithNoApprenticeshipNumbersPage();

    NumberRows _rows;
    Grid _grid;
};

// The enrolments with, or without, a Queensland employment survey event.
class SearchEnrolmentsWithQueenslandEmploymentSurveyPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithQueenslandEmploymentSurveyPage";
    static constexpr const char* Title = "{Enrolment|s} with {EventType.queenslandEmploymentSurvey}";

    class SurveyRows : public Rows {
    public:
        class Events : public fabrication::SubQuery {
        public:
            explicit Events(fabrication::ValueContainer& enrolments);
            fabrication::ChoiceValue type;
        };
        SurveyRows();
        Events events;
    };
    using Grid = BaseGrid;

    static SearchEnrolmentsWithQueenslandEmploymentSurveyPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithQueenslandEmploymentSurveyPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    // Empty asks for no survey, as "No" does.
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

    fabrication::BooleanEntry surveyEntry;

private:
    SearchEnrolmentsWithQueenslandEmploymentSurveyPage();

    SurveyRows _rows;
    Grid _grid;
};

// One row for each training event of an enrolment that holds an interim assessment, within the
// assessment dates and of the mark asked for. The assessment's dates and mark are criteria of their
// own, apart from the base's enrolment dates.
class SearchEnrolmentsWithInterimAssessmentsPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithInterimAssessmentsPage";
    static constexpr const char* Title = "Search {Enrolment|s} with {MarkType.interimAssessment|s}";

    class AssessmentRows : public Rows {
    public:
        class ModuleEvents : public fabrication::SubQuery {
        public:
            explicit ModuleEvents(fabrication::ValueContainer& events);
            MarkRefer mark;
        };
        class Events : public fabrication::ReverseValue {
        public:
            explicit Events(fabrication::ValueContainer& enrolment);
            fabrication::DateValue date;
            fabrication::StringValue subject;
            fabrication::ChoiceValue type;
            ModuleEvents moduleEvents;
        };
        AssessmentRows();
        Events events;
    };
    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsWithInterimAssessmentsPage& page, AssessmentRows& query);
    };

    static SearchEnrolmentsWithInterimAssessmentsPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithInterimAssessmentsPage() override;

    void advanceFrom(fabrication::Entry* after) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

    // The assessment's criteria: its dates and mark.
    SearchAlter assessment;
    fabrication::DateEntry assessedFromEntry;
    fabrication::DateEntry assessedThruEntry;
    fabrication::ReferEntryAsOption markEntry;

private:
    SearchEnrolmentsWithInterimAssessmentsPage();

    AssessmentRows _rows;
    Grid _grid;
};

// The active enrolments without a module enrolment.
class SearchEnrolmentsWithNoModulesPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithNoModulesPage";
    static constexpr const char* Title = "{Enrolment|s} with no {Module|s}";

    using Grid = BaseGrid;

    static SearchEnrolmentsWithNoModulesPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithNoModulesPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

private:
    SearchEnrolmentsWithNoModulesPage();

    Rows _rows;
    Grid _grid;
};

// The active enrolments without a module enrolment proposed or in training, none at all included.
class SearchEnrolmentsWithNoRemainingModulesPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithNoRemainingModulesPage";
    static constexpr const char* Title = "{Enrolment|s} with no remaining {Module|s}";

    class RemainingRows : public Rows {
    public:
        class Modules : public fabrication::SubQuery {
        public:
            explicit Modules(fabrication::ValueContainer& enrolments);
            fabrication::ChoiceValue status;
        };
        RemainingRows();
        Modules modules;
    };
    using Grid = BaseGrid;

    static SearchEnrolmentsWithNoRemainingModulesPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithNoRemainingModulesPage() override;

    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

private:
    SearchEnrolmentsWithNoRemainingModulesPage();

    RemainingRows _rows;
    Grid _grid;
};

void registerSearchesAttributePages();
