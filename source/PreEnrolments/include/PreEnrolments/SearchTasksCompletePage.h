// The completed tasks: every enrolment event that completed an enrolment task (an event with its
// task row) dated within a period, for one course or all, for one process's tasks or one task,
// and their workbook. One row is one completing event, so an enrolment that completed two tasks
// in the period has two. Its start shows the commencement date, else the proposed one, else the
// enrolment date; its end the completion date, else the proposed one.
//
// The period ("Last Month" at first) sets From and Thru from today; a typed From or Thru makes it
// "custom"; both bounds always apply, so an empty one lists nothing. A chosen task lists its events
// whatever the process; without one the process decides. The list is described once, as a column
// table of the grid and the workbook; the grid's conditions are made anew from the criteria on
// the screen at every build and before the export writes, after the entries' checks, so the
// workbook's "Completed:" line and its rows agree. Made autoreleased by create; the page owns its
// criteria record, entries, query and grid. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"

class SearchTasksCompletePage : public ListPage {
public:
    static constexpr const char* FactoryName = "SearchTasksCompletePage";
    static constexpr const char* Title = "{Task|s} Completed";

    // The enrolments, one row per event of theirs that completed a task.
    class Completions : public fabrication::Query {
    public:
        Completions();
        ~Completions() override;

        // The derived days: the start and the end the enrolment has, or is proposed to have.
        bool commencement(com::Clock& day) const;
        bool completion(com::Clock& day) const;

        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        DeliveryLocationRefer deliveryLocation;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        fabrication::ChoiceValue status;
        StudentRefer student;
        TrainerRefer trainer;
        fabrication::ReverseValue event;
        fabrication::DateValue eventDate;
        fabrication::ReverseValue eventTask;
        TaskRefer task;
        fabrication::Sort byEventDate, byIdentifier, byName;

    private:
        fabrication::SortBy _eventDate;
        fabrication::SortByNames _eventNames;
        fabrication::SortBy _eventIdentifier, _identifier;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier;
    };

    class EnrolmentGrid : public fabrication::ListGrid<Completions> {
    public:
        EnrolmentGrid(SearchTasksCompletePage& page, Completions& query);

        void viewRecord(var::Identity* identity) override;
        // The row's student.
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        void viewStudentClicked(qv::Link* link = nullptr);

    private:
        fabrication::GridLinkRights _rights;
    };

    // Autoreleased: last month, the `enrolment` process, no course and no task.
    static SearchTasksCompletePage* create();

    void advanceFrom(fabrication::Entry* after) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // The workbook: the title, "Completed:" with the two days, the course, process and task as the
    // form shows them now, "Printed:" today, the headings and the rows under the conditions they
    // make, by event date.
    void writeTo(fabrication::TableWriter& writer) override;

    // The grid's conditions from the criteria as the form shows them now.
    void restrictQuery();

    SearchAlter search;
    Completions query;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    CourseEntry courseEntry;
    fabrication::ChoiceEntry processEntry;
    TaskEntry taskEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    SearchTasksCompletePage();
};
