// The general enrolment search, opened from the home page: the base search as it stands, its grid
// counting the matching enrolments on every page.
#pragma once

#include "Searches/SearchEnrolmentsBasePage.h"

namespace fabrication {
class EntryStart;
}

class SearchEnrolmentsPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsPage";
    static constexpr const char* Title = "Search {Enrolment|s}";

    class Grid : public BaseGrid {
    public:
        Grid(SearchEnrolmentsPage& page, Rows& query);
    };

    // Autoreleased, with the default criteria.
    static SearchEnrolmentsPage* create();
    static void start(fabrication::EntryStart& start);

    ~SearchEnrolmentsPage() override;

private:
    SearchEnrolmentsPage();

    Rows _rows;
    Grid _grid;
};
