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
#include "records/SubQueryValue.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvTick.h"

namespace qv {
class Link;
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
