// The due searches: enrolments with something falling due before a due-by date, worked out from
// three criteria ("Due within" or "Overdue by", a count and a unit) through the one rule of
// Application/DueType.h. Each page says which date of an enrolment falls due, compares it with the
// due-by date (earlier than, so a date on the due-by date is not listed) and shows it in the
// grid's due column.
//
// The due-by date is never kept: each use works it out from the criteria and the day it is used.
// The page keeps the day it was made for the days a row is away from falling due. GUI thread
// only; each page owns its query and grid.
#pragma once

#include <cstdint>

#include "Searches/SearchEnrolmentsBasePage.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
}

class SearchEnrolmentsDuePage : public SearchEnrolmentsBasePage {
public:
    // The module enrolments of an enrolment with their proposed ends and states, which the rules
    // of the page narrow.
    class Modules : public fabrication::SubQuery {
    public:
        explicit Modules(fabrication::ValueContainer& enrolments);
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue status;
    };

    // The base grid with its due column shown.
    class DueGrid : public BaseGrid {
    public:
        DueGrid(SearchEnrolmentsDuePage& page, Rows& query);
    };

    ~SearchEnrolmentsDuePage() override;

    // Today moved by the criteria: forward while "Due within", back while "Overdue by".
    com::Clock dueByDate() const;
    // The day the page was made.
    const com::Calendar& today() const { return _today; }

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void advanceFrom(fabrication::Entry* after) override;
    // The direction, the count, the unit and the due-by date on one row, then the base form.
    void writeCriteria(fabrication::FormWriter& form) override;
    // The base's conditions; the workbook's days count from the page's day.
    void restrictQuery() override;
    // "Due by:" and the due-by date first, then the base's rows.
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

    fabrication::BooleanEntry dueEntry;
    fabrication::NumberEntry dueCountEntry;
    fabrication::ChoiceEntry dueTypeEntry;
    fabrication::Marker dueMarker;

protected:
    SearchEnrolmentsDuePage(BaseGridNotSorted& grid, const char* title, bool within, std::int32_t count);

private:
    void writeDueMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);

    com::Calendar _today;
};

// Enrolments with a module enrolment in training due to end (or with no end proposed).
class SearchEnrolmentsDueForAssessmentPage : public SearchEnrolmentsDuePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsDueForAssessmentPage";
    static constexpr const char* Title = "{Enrolment|s} Due for Assessment";

    class DueRows : public Rows {
    public:
        DueRows();
        bool dueDate(com::Clock& due) override;

        // Those the rule keeps: in training, ending before the due-by date or with no end
        // proposed.
        Modules modules;
        fabrication::DateMinOf earliestEnd;
    };

    class Grid : public DueGrid {
    public:
        Grid(SearchEnrolmentsDueForAssessmentPage& page, DueRows& query);

        // The grid's first sort: the earliest proposed end, then the names and the identifier.
        fabrication::Sort byProposedEndDate;

    private:
        fabrication::SortBy _end;
        fabrication::SortByNames _endNames;
        fabrication::SortBy _endIdentifier;
    };

    static SearchEnrolmentsDueForAssessmentPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsDueForAssessmentPage() override;

    void restrictQuery() override;

private:
    SearchEnrolmentsDueForAssessmentPage();

    DueRows _rows;
    Grid _grid;
};

// Enrolled enrolments due to commence: by their proposed commencement, else their enrolment date.
class SearchEnrolmentsDueToCommencePage : public SearchEnrolmentsDuePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsDueToCommencePage";
    static constexpr const char* Title = "{Enrolment|s} Due to Commence";

    // Due on the proposed commencement, else the enrolment date: the workbook's due date (the
    // grid shows no due column).
    class DueRows : public Rows {
    public:
        bool dueDate(com::Clock& due) override;
    };

    static SearchEnrolmentsDueToCommencePage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsDueToCommencePage() override;

    void restrictQuery() override;

private:
    SearchEnrolmentsDueToCommencePage();

    DueRows _rows;
    BaseGrid _grid;
};

// Enrolments in training due to complete: by their proposed completion, else the latest proposed
// end of their open module enrolments, else (with neither) always.
class SearchEnrolmentsDueToCompletePage : public SearchEnrolmentsDuePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsDueToCompletePage";
    static constexpr const char* Title = "{Enrolment|s} Due to Complete";

    class DueRows : public Rows {
    public:
        DueRows();
        bool dueDate(com::Clock& due) override;

        // Those in training or proposed.
        Modules modules;
        fabrication::DateMaxOf latestEnd;
    };

    class Grid : public DueGrid {
    public:
        Grid(SearchEnrolmentsDueToCompletePage& page, DueRows& query);
    };

    static SearchEnrolmentsDueToCompletePage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsDueToCompletePage() override;

    void restrictQuery() override;

private:
    SearchEnrolmentsDueToCompletePage();

    DueRows _rows;
    Grid _grid;
};

// Traineeships and apprenticeships in training or suspended whose contract is due to complete.
class SearchEnrolmentsApprenticeshipDueToCompletePage : public SearchEnrolmentsDuePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsApprenticeshipDueToCompletePage";
    static constexpr const char* Title = "Traineeship/Apprenticeship {Enrolment|s} Due to Complete";

    class DueRows : public Rows {
    public:
        DueRows();
        bool dueDate(com::Clock& due) override;

        // The default funding's contract dates.
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
    };

    class Grid : public DueGrid {
    public:
        Grid(SearchEnrolmentsApprenticeshipDueToCompletePage& page, DueRows& query);
    };

    static SearchEnrolmentsApprenticeshipDueToCompletePage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsApprenticeshipDueToCompletePage() override;

    void restrictQuery() override;
    // After the due columns, with the apprenticeship dates policy on, "AAC Commencement" and
    // "AAC Completion".
    unsigned columnOptions() const override;

private:
    SearchEnrolmentsApprenticeshipDueToCompletePage();

    DueRows _rows;
    Grid _grid;
};

// The due searches' page names.
void registerSearchesDuePages();
