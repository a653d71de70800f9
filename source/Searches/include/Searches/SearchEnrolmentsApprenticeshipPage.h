// The traineeship and apprenticeship search: the general search over the enrolments whose default
// funding is of an apprenticeship funding type, with the apprenticeship centre as one more
// criterion, and the centre and its two dates as optional columns of the export.
#pragma once

#include "Searches/SearchEnrolmentsBasePage.h"

namespace fabrication {
class EntryStart;
}

class SearchEnrolmentsApprenticeshipPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsApprenticeshipPage";
    static constexpr const char* Title = "Search Traineeship/Apprenticeship {Enrolment|s}";

    // The enrolments with the apprenticeship dates of their default funding.
    class Rows : public SearchEnrolmentsBasePage::Rows {
    public:
        Rows();
        ~Rows() override;

        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
    };

    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsApprenticeshipPage& page, Rows& query);

        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        // Unticked whenever the grid is made; it changes only the next export.
        qv::TickValue exportApprenticeshipCentre;
    };

    // Autoreleased, with the default criteria.
    static SearchEnrolmentsApprenticeshipPage* create();
    static void start(fabrication::EntryStart& start);

    ~SearchEnrolmentsApprenticeshipPage() override;

    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    void writeExcelCriteria(fabrication::TableWriter& writer) override;
    // The apprenticeship centre when ticked; the contract dates with their policy on.
    unsigned columnOptions() const override;

    ApprenticeshipCentreEntry apprenticeshipCentreEntry;

private:
    SearchEnrolmentsApprenticeshipPage();

    Rows _rows;
    Grid _grid;
};
