// The grid in which the pages of one enrolment show its module enrolments, filed under the folders
// of the enrolment's course: a folder row for each course folder in folder order (never
// selectable), each followed by the module enrolments filed in it, with the module's code and name
// and, in ModuleEnrolmentsGrid, the start and end dates and a mark column that tells the state of
// each at a glance. Module enrolments that none of the course's folders holds (a folder of another
// course, or none) follow the last folder under a folder row "Not in a {CourseFolder}", so that
// every module enrolment of the enrolment is listed; "No {ModuleEnrolment|s}." stands alone only
// when there are neither folders nor module enrolments.
//
// A nested module enrolment (its internalTransfer set) is listed without dates, shows "Nested"
// (writeNestedMark) and cannot be selected, opened or acted on.
//
// The enrolment pages derive their module grids from ModuleEnrolmentsGrid. Before the grid is
// written a user restricts the folder query to the enrolment's course and the item query to the
// enrolment (folders.course.whereEquals, items.enrolment.whereEquals); the grid itself ties the
// items to the folder rows while it writes, so a user that clears the item query's conditions
// loses nothing of the grid's. A user writes its own grid menu (writeViewLink and writeSortMenus
// always, writeAddItemLink where it offers adding: the add link here follows the add right alone),
// and may add values to the item query and columns after the grid's own, answering
// writeCustomItemCell and writeCustomHeader for them and handing the grid's columns back here.
//
// The item order the user picks is kept by its sort name under "sortItemBy" in the page settings
// (under the grid's class name) and restored whenever the grid is written. The queries are
// members of the grid, built with it; the hosting page outlives the grid. Writing costs one
// select for the folders, one a folder and one for the unfiled rows. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "entries/FolderGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"

class ModuleEnrolmentsBaseGrid : public fabrication::FolderGridEntry {
public:
    // The course folders, in sequence order.
    class Folders : public fabrication::Query {
    public:
        Folders();
        fabrication::ReferValue course;
        fabrication::StringValue name;
        fabrication::SequenceValue sequence;
        fabrication::Sort bySequence;

    private:
        fabrication::SortBy _sequenceTerm;
    };

    // The module enrolments, by module code or by module name; every order ends with the module
    // date, so that a module taken twice lists its enrolments in the order they were made.
    class Items : public fabrication::Query {
    public:
        Items();
        fabrication::DateValue moduleDate;
        fabrication::ReferValue enrolment;
        fabrication::ReferValue folder;
        fabrication::ReferValue internalTransfer;
        ModuleRefer module;
        fabrication::ChoiceValue status;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _identifierTerm, _identifierDate;
        fabrication::SortBy _nameTerm, _nameIdentifier, _nameDate;
    };

    // The display option is the grid entry's selection mode (every user passes 0).
    ModuleEnrolmentsBaseGrid(fabrication::EntryContainer& page, int displayOption);
    ~ModuleEnrolmentsBaseGrid() override;

    void writeGrid(fabrication::GridWriter& writer) override;
    // The module enrolment view page for the identity, with the hosting page's context, in a new
    // page process.
    void viewItem(var::Identity* identity) override;
    bool folderRowsSelectable() override { return false; }
    // True exactly when the current row is not nested.
    bool itemRowsSelectable() override;
    std::int32_t folderRowIdentity() override;
    bool selectUnfiledItems() override;
    // "Not in a {CourseFolder}", as the event editor heads the same rows.
    com::String unfiledFolderTitle() override;
    // The add link follows the add right alone, whatever is selected.
    bool itemsNeedNoFolder() override { return true; }

    // The page made for viewing a module enrolment ("ViewModuleEnrolmentPage" by name).
    qv::Page* makeViewPage(var::Identity* identity);

    Folders folders;
    Items items;

private:
    class FolderTie;

    // Set while the grid writes; the item query's own rule, removed again afterwards.
    FolderTie* _tie = nullptr;
};

class ModuleEnrolmentsGrid : public ModuleEnrolmentsBaseGrid {
public:
    ModuleEnrolmentsGrid(fabrication::EntryContainer& page, int displayOption);
    ~ModuleEnrolmentsGrid() override;

    void viewItem(var::Identity* identity) override;
    void writeCustomFolderCell(fabrication::GridWriter& writer, const CustomColumn& key) override {}
    // The start and end dates (the actual one, else the proposed one greyed) and the mark.
    void writeCustomItemCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
    void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
    // The mark cell of a nested row: "Nested".
    virtual void writeNestedMark(fabrication::GridWriter& writer);

    // Added to the base's item query.
    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    MarkRefer mark;
    fabrication::NumberValue scheduledHours;
    fabrication::Sort byStartDate;
    fabrication::Sort byEndDate;
    CustomColumn startColumn, endColumn, markColumn;

private:
    fabrication::SortByCoalesce2 _startTerm;
    fabrication::SortBy _startIdentifier;
    fabrication::SortByCoalesce2 _endTerm;
    fabrication::SortBy _endIdentifier;
};
