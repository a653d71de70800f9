// The grid in which the pages of one enrolment show its units of study: a bold folder row for each
// unit-of-study enrolment (its unit's code and name, start, census and end dates and its mark or
// status), each followed by the module enrolments of the enrolment that belong to it (their
// module's code and name, start and end, and their mark or status). What is not yet so (a
// proposed date, a status still open) is written greyed. Item rows cannot be selected: every
// selection is of unit-of-study enrolments. The enrolment view's student loan tab and the
// unit-of-study enrolment picker derive it, each writing its own grid menu.
//
// A user restricts the grid to one enrolment before it is written (restrictTo): the folder query
// to the enrolment's unit-of-study enrolments, the item query to its module enrolments whose
// unit-of-study enrolment is the folder row being written, each replacing the earlier rules. The
// orders the user picks (four a level) are kept under the page settings like any folder grid's.
// Viewing a folder opens "ViewUnitOfStudyEnrolmentPage" and viewing an item
// "ViewModuleEnrolmentPage", each by name in a new process. Writing costs one select for the
// units and one a unit. GUI thread only.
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
    // The enrolment's unit-of-study enrolments, by unit code, by name, by start or by end.
    class Folders : public fabrication::Query {
    public:
        Folders();
        ~Folders() override;
        fabrication::DateValue actualEndDate;
        fabrication::DateValue censusDate;
        fabrication::ReferValue enrolment;
        fabrication::ChoiceValue mark;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue status;
        UnitOfStudyRefer unitOfStudy;
        fabrication::DateValue unitOfStudyDate;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;
        fabrication::Sort byStart;
        fabrication::Sort byEnd;

    private:
        fabrication::SortBy _identifierCode, _identifierDate;
        fabrication::SortBy _nameName, _nameCode, _nameDate;
        fabrication::SortBy _startDate, _startCode;
        fabrication::SortByCoalesce2 _endDate;
        fabrication::SortBy _endCode;
    };

    // The module enrolments under a unit, by module code, by name, by start or by end.
    class Items : public fabrication::Query {
    public:
        Items();
        ~Items() override;
        fabrication::DateValue actualEndDate;
        fabrication::DateValue actualStartDate;
        fabrication::ReferValue enrolment;
        MarkRefer mark;
        ModuleRefer module;
        fabrication::DateValue moduleDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue status;
        fabrication::ReferValue unitOfStudyEnrolment;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;
        fabrication::Sort byStart;
        fabrication::Sort byEnd;

    private:
        fabrication::SortBy _identifierCode, _identifierDate;
        fabrication::SortBy _nameName, _nameCode, _nameDate;
        fabrication::SortByCoalesce2 _startDate;
        fabrication::SortBy _startCode;
        fabrication::SortByCoalesce2 _endDate;
        fabrication::SortBy _endCode;
    };

    // The item rights are the signed-in user's on module enrolments.
    UnitOfStudyEnrolmentsGrid(fabrication::EntryContainer& page, int flags);
    ~UnitOfStudyEnrolmentsGrid() override;

    void restrictTo(std::int32_t enrolment);
    void viewFolder(var::Identity* identity) override;
    void viewItem(var::Identity* identity) override;
    bool itemRowsSelectable() override { return false; }
    void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
    void writeCustomFolderCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
    void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

    Folders folders;
    Items items;
    CustomColumn startColumn, censusColumn, endColumn, markColumn;
};
