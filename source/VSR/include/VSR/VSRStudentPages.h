// The register's students after their submission: those still waiting for their number (the
// download works through them), and those whose number was supplied but who were not told it yet,
// with a notice printed for a student by a user report the page remembers for every user of the
// database. Printing a notice marks the student notified.
//
// The View links follow the user's view right on students, greyed when it is withheld and refused
// when the action runs all the same. Pages are made autoreleased by their create functions and own
// their queries and grids. GUI thread only.
#pragma once

#include <cstdint>

#include "VSR/VSRStudent.h"
#include "ViewPage/ViewPage.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/TimeValue.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvTick.h"

namespace qv {
class Link;
class OptionMenu;
class Tick;
}  // namespace qv

class VSROutstandingPage : public fabrication::EntryPage {
public:
    class OutstandingGrid : public fabrication::SimpleGridEntry {
    public:
        // The waiting students with the month of their first submission.
        class OutstandingQuery : public VSRWaitingStudents {
        public:
            OutstandingQuery();
            ~OutstandingQuery() override;

            fabrication::DateMinOf firstMonth;
            fabrication::Sort bySubmission;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _submissionMonth;
            fabrication::SortBy _submissionIdentifier;
            fabrication::SortBy _identifier;
            fabrication::SortByNames _names;
        };

        explicit OutstandingGrid(VSROutstandingPage& page);
        ~OutstandingGrid() override;

        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        OutstandingQuery query;
        CustomColumn firstSubmission;
        CustomColumn age;
        // "Show Over-age {Student|s}?", unticked when the page is made.
        qv::TickValue overAge;

    private:
        void overAgeChanged(qv::Tick*);
    };

    static VSROutstandingPage* create();
    ~VSROutstandingPage() override;
    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;

    OutstandingGrid& grid() { return _grid; }

private:
    VSROutstandingPage();

    OutstandingGrid _grid;
};

class VSRNotificationPage : public ViewPage {
public:
    // Rows keyed by the number's row; each row's object is the identity of its student.
    class NotificationGrid : public fabrication::SimpleGridEntry {
    public:
        // The supplied numbers with their students.
        class NotificationQuery : public fabrication::Query {
        public:
            class Student : public fabrication::ReferValue {
            public:
                explicit Student(fabrication::ValueContainer& number);

                fabrication::IdentifierValue identifier;
                VSRWaitingStudents::Person person;
            };

            NotificationQuery();
            ~NotificationQuery() override;

            fabrication::TimeValue allocated;
            fabrication::ChoiceValue status;
            fabrication::StringValue vsn;
            fabrication::TimeValue printed;
            Student student;
            fabrication::Sort byAllocated;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _allocated;
            fabrication::SortBy _allocatedIdentifier;
            fabrication::SortBy _identifier;
            fabrication::SortByNames _names;
        };

        // The items of "Recent".
        enum Recent { None = 1, Today = 2, Yesterday = 3, LastWeek = 4 };

        explicit NotificationGrid(VSRNotificationPage& page);
        ~NotificationGrid() override;

        // Enter or a double click prints the row.
        void openRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        void printClicked(qv::Link*);
        // The conditions of the "Recent" option, today being the local date at midnight.
        void restrict();

        NotificationQuery query;
        qv::OptionValue recent;

    private:
        void recentChanged(qv::OptionMenu*);

        VSRNotificationPage& _page;
    };

    static constexpr const char* SettingName = "VSRNotificationPage";

    static VSRNotificationPage* create();
    ~VSRNotificationPage() override;
    void dealloc() override;
    // The remembered print report.
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    // Remembers the report for every user of the database.
    void reportChosen() override;

    // Prints the number's row with the chosen report; a completed report marks it printed.
    void print(std::int32_t number);

    NotificationGrid& grid() { return _grid; }

private:
    VSRNotificationPage();
    void printed(qv::Page* parent, com::Object* answer, bool& accepted);

    NotificationGrid _grid;
};
