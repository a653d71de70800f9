// The proposed module enrolments whose start is due: those whose expected start (their own
// proposed start, else their enrolment's proposed commencement, else its enrolment date) lies
// before a due date counted from today. The due line, delivery location, employer and trainer
// criteria, the grid's links and ticks and the workbook of a sheet per trainer are the due
// frame's; this page sets the conditions, its date columns (the start headed "Due", greyed when
// the date is the enrolment's, and in the sheets the days to it) and the default order by that
// start.
//
// Made autoreleased by create(). GUI thread only.
#pragma once

#include "Modules/ModuleEnrolmentsBySheetPages.h"

class ModuleEnrolmentsDueToStartPage : public ModuleEnrolmentsBySheetDuePage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsDueToStartPage";
    static constexpr const char* Title = "{ModuleEnrolment|s} Due to Start";

    class Grid : public BySheetGrid {
    public:
        Grid(ModuleEnrolmentsDueToStartPage& page, Rows& query);

        fabrication::Sort byStart;

    private:
        fabrication::SortByCoalesce3 _start;
        fabrication::SortByNames _startNames;
        fabrication::SortBy _startIdentifier;
    };

    static ModuleEnrolmentsDueToStartPage* create();
    static void open(fabrication::EntryStart& start);

    void addDueConditions(const com::Clock& due) override;

    Rows rows;
    Grid grid;

private:
    ModuleEnrolmentsDueToStartPage();
};
