// The missed module enrolments of last month: how many module enrolments were due to start in the
// previous calendar month and how many of those have no actual start date, how many were due for
// assessment (a proposed end in that month) and how many of those have no actual end date, grouped
// by the employer of the enrolment or by the module enrolment's trainer, narrowed by employer,
// report-to and trainer. One computation is written through one table description to the page's
// grid, a workbook and an RTF print, so the three can never disagree.
//
// The counts are kept until "Search" or leaving a filter entry invalidates them; printing,
// exporting and other refreshes reuse them. The period is taken from today at computation. GUI
// thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "containers/adtMap.h"
#include "core/comObject.h"
#include "entries/GridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "records/TableWriter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
class GridWriter;
}  // namespace fabrication

class ModuleEnrolmentsMissedPage : public ListPage {
public:
    static constexpr const char* Title = "{ModuleEnrolment|s} Missed";

    // The four counts of one group or of the totals.
    class Counter : public com::DisableCopying {
    public:
        void countStart(bool missed);
        void countAssessment(bool missed);
        void clear();

        std::int32_t assessmentDue = 0;
        std::int32_t assessmentMissed = 0;
        std::int32_t startDue = 0;
        std::int32_t startMissed = 0;
    };

    class AnalysisGrid : public fabrication::GridEntry {
    public:
        class Group : public com::Object {
        public:
            // Autoreleased.
            static Group* create() { return com::autorelease(new Group()); }
            Counter counter;
        };

        // The group query and its order are the subclass's members: kept, not used, until written.
        AnalysisGrid(ModuleEnrolmentsMissedPage& page, fabrication::Query& groups, fabrication::Sort& order,
                     const char* title);
        ~AnalysisGrid() override;

        // The whole calendar month before today's, both ends at midnight.
        static void periodOf(const com::Calendar& today, com::Clock& start, com::Clock& end);

        void compute();
        void invalidate() { _computed = false; }
        bool computed() const { return _computed; }
        // The title, the period and the filters set; the two heading rows, a row a group in the
        // group query's order, "Not assigned" and the totals.
        void writeTo(fabrication::TableWriter& writer);
        void writeGrid(fabrication::GridWriter& writer) override;
        // The row of one group, the group query's current row.
        virtual void writeGroupRow(fabrication::TableWriter& writer, const Counter& counter) = 0;

        // The group of a key (0 for none assigned), or null.
        const Group* groupOf(std::uint32_t key) const;
        const Counter& totals() const { return _totals; }
        const com::Clock& periodStart() const { return _periodStart; }
        const com::Clock& periodEnd() const { return _periodEnd; }

    protected:
        fabrication::Query& _groups;
        fabrication::Sort& _order;

    private:
        ModuleEnrolmentsMissedPage& _page;
        bool _computed = false;
        com::Clock _periodStart;
        com::Clock _periodEnd;
        com::Retained<adt::Map<unsigned int, Group>> _groupMap;
        Counter _totals;
        com::String _title;
    };

    void dealloc() override;
    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void writeTo(fabrication::TableWriter& writer) override;

    AnalysisGrid& analysis() const { return *_grid; }
    // 0 by employer, 1 by trainer.
    int mode() const { return _mode; }

    SearchAlter search;
    EmployerEntry employerEntry;
    ReportToEntry reportToEntry;
    TrainerEntry trainerEntry;

protected:
    explicit ModuleEnrolmentsMissedPage(int mode);
    void setGrid(AnalysisGrid& grid);
    // The period asked for and the filters that the grouping leaves.
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    // The analysis reads the filters as they stand: neither "Search" nor a document has ever
    // checked them first.
    bool checkEntries() override { return true; }
    // The counts kept are dropped, to be made again from the filters as they stand.
    void searched() override;

private:
    int _mode;
    AnalysisGrid* _grid = nullptr;
};

class ModuleEnrolmentsMissedPage_Employer : public ModuleEnrolmentsMissedPage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsMissedPage_Employer";

    class Grid : public AnalysisGrid {
    public:
        // The employers by name.
        class Employers : public fabrication::Query {
        public:
            Employers();
            ~Employers() override;
            fabrication::StringValue name;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _nameTerm;
        };

        explicit Grid(ModuleEnrolmentsMissedPage& page);
        void writeGroupRow(fabrication::TableWriter& writer, const Counter& counter) override;

        Employers employers;
    };

    // Autoreleased.
    static ModuleEnrolmentsMissedPage_Employer* create();
    static void start(fabrication::EntryStart& start);

    Grid grid;

private:
    ModuleEnrolmentsMissedPage_Employer();
};

class ModuleEnrolmentsMissedPage_Trainer : public ModuleEnrolmentsMissedPage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsMissedPage_Trainer";

    class Grid : public AnalysisGrid {
    public:
        // The trainers by their person's names.
        class Trainers : public fabrication::Query {
        public:
            Trainers();
            ~Trainers() override;
            PersonRefer person;
            fabrication::Sort byNames;

        private:
            fabrication::SortByNames _namesTerm;
        };

        explicit Grid(ModuleEnrolmentsMissedPage& page);
        void writeGroupRow(fabrication::TableWriter& writer, const Counter& counter) override;

        Trainers trainers;
    };

    // Autoreleased.
    static ModuleEnrolmentsMissedPage_Trainer* create();
    static void start(fabrication::EntryStart& start);

    Grid grid;

private:
    ModuleEnrolmentsMissedPage_Trainer();
};
