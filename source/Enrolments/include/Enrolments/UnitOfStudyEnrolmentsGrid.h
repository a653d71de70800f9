// The grid in which the pages of one enrolment show its units of study: a bold folder row for each
// unit-of-study enrolment (its unit's code and name, start, census and end dates and mark), each
// followed by the module enrolments of the enrolment grouped under it (their module's code and
// name, start and end, the actual date else the proposed one, and their mark or status).
//
// A user restricts the grid to one enrolment before it is written (restrictTo): the folder query
// to the enrolment's unit-of-study enrolments, the item query to its module enrolments whose
// unit-of-study enrolment is the folder row being written, each replacing the earlier rules. The
// orders the user picks are kept under the page settings like any folder grid's. A user writes
// its own grid menu. Writing costs one select for the units and one a unit. GUI thread only.
#pragma once

#include <cstdint>

// The record classes' references name field models (dates among them) their header does not bring.
#include "schema/ModelOfTableNumber.h"

#include "entries/FolderGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

class UnitOfStudyEnrolmentsGrid : public fabrication::FolderGridEntry {
public:
    // The enrolment's unit-of-study enrolments, by unit code, by name or by dates.
    class Folders : public fabrication::Query {
    public:
        Folders();
        ~Folders() override;
        fabrication::ReferValue enrolment;
        UnitOfStudyRefer unitOfStudy;
        fabrication::DateValue unitOfStudyDate;
        fabrication::DateValue proposedStartDate;
        fabrication::DateValue censusDate;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue mark;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;
        fabrication::Sort byDates;

    private:
        fabrication::SortBy _identifierCode, _identifierDate;
        fabrication::SortBy _nameName, _nameCode, _nameDate;
        fabrication::SortBy _datesStart, _datesEnd, _datesCode;
    };

    // The module enrolments under a unit, by their end and then code.
    class Items : public fabrication::Query {
    public:
        Items();
        ~Items() override;
        fabrication::ReferValue enrolment;
        fabrication::ReferValue unitOfStudyEnrolment;
        ModuleRefer module;
        fabrication::DateValue moduleDate;
        fabrication::DateValue actualStartDate;
        fabrication::DateValue actualEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::DateValue proposedEndDate;
        MarkRefer mark;
        fabrication::ChoiceValue status;
        fabrication::Sort byEnd;

    private:
        fabrication::SortByCoalesce2 _endTerm;
        fabrication::SortBy _codeTerm, _dateTerm;
    };

    UnitOfStudyEnrolmentsGrid(fabrication::EntryContainer& page, const fabrication::GridLinkRights& rights);
    ~UnitOfStudyEnrolmentsGrid() override;

    void restrictTo(std::int32_t enrolment);
    // The module enrolment's view ("ViewModuleEnrolmentPage" by name) in a new process.
    void viewItem(var::Identity* identity) override;
    void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
    void writeCustomFolderCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
    void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

    Folders folders;
    Items items;
    CustomColumn startColumn, censusColumn, endColumn, markColumn;
};
