// The assessed module enrolments whose evidence has not been verified: ended on or after the
// policy's "Evidence Verified since" date, with no "Evidence Verified" module event. The
// criteria, grid, links and workbook of a sheet per trainer are the frame's; the delivery
// location, employer and trainer the page shows narrow its list after its own conditions, so the
// sheets list what their criteria rows name. Without the policy date set every assessed module
// enrolment with an end date is considered.
//
// Made autoreleased by create(). GUI thread only.
#pragma once

#include "Modules/ModuleEnrolmentsBySheetPages.h"

class ModuleEnrolmentsNotVerifiedPage : public ModuleEnrolmentsBySheetPage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsNotVerifiedPage";
    static constexpr const char* Title = "{ModuleEnrolment|s} not Verified";

    // The module's events of a module enrolment that verify its evidence.
    class Verified : public fabrication::SubQuery {
    public:
        explicit Verified(fabrication::ValueContainer& moduleEnrolments);
        fabrication::ReferValue event;
        fabrication::ChoiceValue type;
    };
    class VerifiedRows : public Rows {
    public:
        VerifiedRows();
        Verified verified;
    };

    class Grid : public BySheetGrid {
    public:
        Grid(ModuleEnrolmentsNotVerifiedPage& page, Rows& query);

        fabrication::Sort byEnd;

    private:
        fabrication::SortBy _end;
        fabrication::SortByNames _endNames;
        fabrication::SortBy _endIdentifier;
    };

    static ModuleEnrolmentsNotVerifiedPage* create();
    static void open(fabrication::EntryStart& start);

    void addConditions() override;

    VerifiedRows rows;
    Grid grid;

private:
    ModuleEnrolmentsNotVerifiedPage();
};
