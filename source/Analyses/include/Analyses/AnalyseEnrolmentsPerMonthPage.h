// The per-month analysis: for the current month and the eleven after it, how much training is
// active in each month, grouped by course, employer, report-to body or trainer. It measures
// enrolments, module enrolments or the scheduled hours of module enrolments. Beside the months a
// "Past" column holds what ended before the current month and an "Other" column what starts after
// the twelfth month or has no start; the groups whose reference is empty add up in "Not assigned",
// and a row of totals ends the table.
//
// One computation (prepare) is written through the lists' table writer to the page's grid, the
// print and the workbook (write), so the three never disagree. The counts stay until "Search" or a
// filter entry accepted invalidates them: a refresh, a print and an export reuse them, while the
// group query runs on every write, so names and order are the database's of that moment. The
// window is taken from today at prepare. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "containers/adtMap.h"
#include "core/comObject.h"
#include "entries/GridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "records/TableWriter.h"
#include "values/comCalendar.h"

namespace fabrication {
class GridWriter;
}

class AnalyseEnrolmentsPerMonthPage : public ListPage {
public:
    enum Group { Course = 0, Employer = 1, ReportTo = 2, Trainer = 3 };
    enum Measure { Enrolments = 0, ModuleEnrolments = 1, ScheduledHours = 2 };
    static constexpr int Months = 12;

    // What the analysis writes itself into: the grid, the print and the workbook are the lists'
    // table writers, and a test's recording writer reads the same calls.
    using Writer = fabrication::TableWriter;

    // The page title of a measure, a template ("Analyse per Month" for an unknown one).
    static const char* titleOf(int measure);

    class AnalysisGrid : public fabrication::GridEntry {
    public:
        // A month of the window: the day after it (exclusive end, days since 1601), its month
        // 1..12 and year, and what was counted in it.
        struct Bucket {
            std::int32_t end = 0;
            int month = 0;
            std::int32_t count = 0;
            int year = 0;
        };

        // One group's counts, zero when made; the map of rows owns them.
        class Row : public com::Object {
        public:
            // Autoreleased.
            static Row* create() { return com::autorelease(new Row()); }
            std::int32_t months[Months] = {};
            std::int32_t other = 0;
            std::int32_t past = 0;
        };

        // The group query and its order are the subclass's members: kept, not used, until written.
        AnalysisGrid(AnalyseEnrolmentsPerMonthPage& page, int measure, fabrication::Query& groups,
                     fabrication::Sort& order, const char* itemName);
        ~AnalysisGrid() override;

        void writeGrid(fabrication::GridWriter& writer) override;

        // The window from today, then the items of the measure counted; a measure outside 0..2
        // raises e::ShouldNotGetHere. A failure leaves the grid unprepared, so the next write
        // starts over.
        void prepare();
        void invalidate() { _prepared = false; }
        bool prepared() const { return _prepared; }

        // An item from its start day to its end day (0 for none) counted once in each month it is
        // active in; Other when it has no start or starts after the window, Past when it ended
        // before it.
        void count(std::uint32_t group, std::int32_t start, std::int32_t end);
        // An amount spread evenly over the calendar months from start to end, the remainder in the
        // end month; the shares of months outside the window are dropped.
        void addAmount(std::uint32_t group, std::int32_t start, std::int32_t end, std::int32_t amount);

        // The title, the filters set, the headings, a row a group in the group query's order,
        // "Not assigned" and the totals; prepared first when it is not.
        void write(Writer& writer);

        const Bucket& bucket(int month) const { return _months[month]; }
        std::int32_t past() const { return _past; }
        std::int32_t other() const { return _other; }
        std::int32_t rangeStart() const { return _rangeStart; }
        std::int32_t rangeEnd() const { return _rangeEnd; }
        // The row of a group (0 for none assigned), or null.
        const Row* rowOf(std::uint32_t group) const;

    protected:
        // The group query's current row as its group cells: one column on the screen and in the
        // print, three in the workbook.
        virtual void writeGroup(Writer& writer) = 0;
        virtual void writeNotAssigned(Writer& writer);
        // The cells after a group's first in the workbook, which gives the group three columns.
        static void skipGroupColumns(Writer& writer, int written);
        // The screen's grid writer while the grid is written, for what only the screen does (a
        // cell kept on one line, a code in bold); null otherwise.
        fabrication::GridWriter* screen() const { return _screen; }

        fabrication::Query& _groups;
        fabrication::Sort& _order;
        AnalyseEnrolmentsPerMonthPage& _page;

    private:
        Row& rowFor(std::uint32_t group);
        void collectEnrolments();
        void collectModuleEnrolments(bool hours);
        void writeCounts(Writer& writer, const Row& row);

        int _measure;
        bool _prepared = false;
        com::Calendar _calendar;
        std::int32_t _rangeStart = 0;
        std::int32_t _rangeEnd = 0;
        Bucket _months[Months];
        std::int32_t _past = 0;
        std::int32_t _other = 0;
        com::Retained<adt::Map<unsigned int, Row>> _rows;
        const char* _itemName;
        fabrication::GridWriter* _screen = nullptr;
    };

    // A new page of the grouping's class (autoreleased); a group outside 0..3 raises e::Assertion
    // "Unknown AnalyseEnrolmentsPerMonthPage::Group".
    static AnalyseEnrolmentsPerMonthPage* create(int measure, int group);

    void dealloc() override;
    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void writeTo(fabrication::TableWriter& writer) override;

    AnalysisGrid& analysis() const { return *_grid; }
    int group() const { return _group; }
    int measure() const { return _measure; }

    SearchAlter search;
    CourseEntry courseEntry;
    EmployerEntry employerEntry;
    ReportToEntry reportToEntry;
    TrainerEntry trainerEntry;

protected:
    AnalyseEnrolmentsPerMonthPage(int measure, int group);
    void setGrid(AnalysisGrid& grid);
    // The filters but the grouping's own, in the order course, employer, report-to, trainer.
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    // The analysis reads the filters as they stand; "Search" has never checked them first.
    bool checkEntries() override { return true; }
    // The counts kept are dropped, to be made again from the filters as they stand.
    void searched() override;

private:
    int _measure;
    int _group;
    AnalysisGrid* _grid = nullptr;
};

class AnalyseEnrolmentsPerMonthPage_Course : public AnalyseEnrolmentsPerMonthPage {
public:
    static constexpr const char* FactoryName = "AnalyseEnrolmentsPerMonthPage_Course";

    class Grid : public AnalysisGrid {
    public:
        // The courses by name.
        class Courses : public fabrication::Query {
        public:
            Courses();
            ~Courses() override;
            fabrication::IdentifierValue identifier;
            fabrication::StringValue name;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _nameTerm;
        };

        Grid(AnalyseEnrolmentsPerMonthPage& page, int measure);
        Courses courses;

    protected:
        void writeGroup(Writer& writer) override;
    };

    explicit AnalyseEnrolmentsPerMonthPage_Course(int measure);
    Grid grid;
};

class AnalyseEnrolmentsPerMonthPage_Employer : public AnalyseEnrolmentsPerMonthPage {
public:
    static constexpr const char* FactoryName = "AnalyseEnrolmentsPerMonthPage_Employer";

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

        Grid(AnalyseEnrolmentsPerMonthPage& page, int measure);
        Employers employers;

    protected:
        void writeGroup(Writer& writer) override;
    };

    explicit AnalyseEnrolmentsPerMonthPage_Employer(int measure);
    Grid grid;
};

class AnalyseEnrolmentsPerMonthPage_ReportTo : public AnalyseEnrolmentsPerMonthPage {
public:
    static constexpr const char* FactoryName = "AnalyseEnrolmentsPerMonthPage_ReportTo";

    class Grid : public AnalysisGrid {
    public:
        // The report-to bodies by their state.
        class Bodies : public fabrication::Query {
        public:
            Bodies();
            ~Bodies() override;
            fabrication::AvetmissStateValue state;
            fabrication::Sort byState;

        private:
            fabrication::SortBy _stateTerm;
        };

        Grid(AnalyseEnrolmentsPerMonthPage& page, int measure);
        Bodies bodies;

    protected:
        void writeGroup(Writer& writer) override;
    };

    explicit AnalyseEnrolmentsPerMonthPage_ReportTo(int measure);
    Grid grid;
};

class AnalyseEnrolmentsPerMonthPage_Trainer : public AnalyseEnrolmentsPerMonthPage {
public:
    static constexpr const char* FactoryName = "AnalyseEnrolmentsPerMonthPage_Trainer";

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

        Grid(AnalyseEnrolmentsPerMonthPage& page, int measure);
        Trainers trainers;

    protected:
        void writeGroup(Writer& writer) override;
    };

    explicit AnalyseEnrolmentsPerMonthPage_Trainer(int measure);
    Grid grid;
};
