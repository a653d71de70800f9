// The missed module enrolments of last month: how many module enrolments were due to start in the
// previous calendar month and how many of those have no actual start date, how many were due for
// assessment (a proposed end in that month) and how many of those have no actual end date, grouped
// by the employer of the enrolment or by the module enrolment's trainer, narrowed by employer,
// report-to and trainer. One computation feeds three writers: the page's grid, a workbook and an
// RTF print, so the three can never disagree.
//
// The counts are kept until "Search" or leaving a filter entry invalidates them; printing,
// exporting and other refreshes reuse them. The period is taken from today at computation. GUI
// thread only.
#pragma once

#include <cstdint>

#include "containers/adtMap.h"
#include "core/comObject.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "formats/RtfPrinter.h"
#include "io/comFileStream.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
class GridWriter;
}  // namespace fabrication

class ModuleEnrolmentsMissedPage : public fabrication::EntryPage {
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

    // What the analysis is written to; AnalysisGrid::write calls begin, period, the filters set,
    // headings, the group rows in the group query's order, the unassigned row, the total row and
    // finish.
    class Writer : public com::DisableCopying {
    public:
        ~Writer() override;
        virtual void finish() {}
        virtual void period(const com::Clock& /*start*/, const com::Clock& /*end*/) {}
        virtual void employer(EmployerRefer& /*employer*/) {}
        virtual void reportTo(ReportToRefer& /*reportTo*/) {}
        virtual void trainer(TrainerRefer& /*trainer*/) {}
        virtual void begin(const com::String& /*title*/) {}
        virtual void unassignedRow(const Counter& counter) = 0;
        virtual void employerRow(std::int32_t identity, fabrication::StringValue& name, const Counter& counter) = 0;
        virtual void trainerRow(std::int32_t identity, PersonRefer& person, const Counter& counter) = 0;
        virtual void headings(const com::String& caption) = 0;
        virtual void totalRow(const Counter& counter) = 0;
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
        void write(Writer& writer);
        void writeGrid(fabrication::GridWriter& writer) override;
        // One group, handed to the writer with the group query's current row.
        virtual void writeGroupRow(Writer& writer, const Counter& counter) = 0;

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
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void advanceFrom(fabrication::Entry* after) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;

    void searchClicked(qv::Link* link = nullptr);
    void printClicked(qv::Link* link = nullptr);
    void exportClicked(qv::Link* link = nullptr);
    // The print or the workbook written into a new file of the temporary folders; its path. A
    // failure leaves no path.
    void writePrint(file::Path& written);
    void writeExcel(file::Path& written);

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

private:
    // Writes the document and hands it to the desktop; a failure shows on the page, a document
    // the desktop could not open offers its folder.
    void openWritten(void (ModuleEnrolmentsMissedPage::*write)(file::Path&));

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
        void writeGroupRow(Writer& writer, const Counter& counter) override;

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
        void writeGroupRow(Writer& writer, const Counter& counter) override;

        Trainers trainers;
    };

    // Autoreleased.
    static ModuleEnrolmentsMissedPage_Trainer* create();
    static void start(fabrication::EntryStart& start);

    Grid grid;

private:
    ModuleEnrolmentsMissedPage_Trainer();
};

// The analysis as the page's grid rows.
class ModuleEnrolmentsMissedPage_Writer_Grid : public ModuleEnrolmentsMissedPage::Writer {
public:
    explicit ModuleEnrolmentsMissedPage_Writer_Grid(fabrication::GridWriter& writer) : _writer(writer) {}
    void unassignedRow(const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void employerRow(std::int32_t identity, fabrication::StringValue& name,
                     const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void trainerRow(std::int32_t identity, PersonRefer& person,
                    const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void headings(const com::String& caption) override;
    void totalRow(const ModuleEnrolmentsMissedPage::Counter& counter) override;

private:
    void counterCells(const ModuleEnrolmentsMissedPage::Counter& counter);
    fabrication::GridWriter& _writer;
};

// The analysis as a workbook of one sheet named by the title, saved by finish.
class ModuleEnrolmentsMissedPage_Writer_Excel : public ModuleEnrolmentsMissedPage::Writer {
public:
    explicit ModuleEnrolmentsMissedPage_Writer_Excel(file::Path& written) : _written(written) {}
    void finish() override;
    void period(const com::Clock& start, const com::Clock& end) override;
    void employer(EmployerRefer& employer) override;
    void reportTo(ReportToRefer& reportTo) override;
    void trainer(TrainerRefer& trainer) override;
    void begin(const com::String& title) override;
    void unassignedRow(const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void employerRow(std::int32_t identity, fabrication::StringValue& name,
                     const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void trainerRow(std::int32_t identity, PersonRefer& person,
                    const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void headings(const com::String& caption) override;
    void totalRow(const ModuleEnrolmentsMissedPage::Counter& counter) override;

private:
    void filterRow(const char* label, const com::String& text);
    void counterCells(const ModuleEnrolmentsMissedPage::Counter& counter);
    file::Path& _written;
    file::Path _path;
    excel::ExcelWriter _book;
};

// The analysis as a landscape RTF document, its file made by begin and written out by finish.
class ModuleEnrolmentsMissedPage_Writer_Print : public ModuleEnrolmentsMissedPage::Writer {
public:
    explicit ModuleEnrolmentsMissedPage_Writer_Print(file::Path& written) : _written(written) {}
    ~ModuleEnrolmentsMissedPage_Writer_Print() override;
    void finish() override;
    void period(const com::Clock& start, const com::Clock& end) override;
    void employer(EmployerRefer& employer) override;
    void reportTo(ReportToRefer& reportTo) override;
    void trainer(TrainerRefer& trainer) override;
    void begin(const com::String& title) override;
    void unassignedRow(const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void employerRow(std::int32_t identity, fabrication::StringValue& name,
                     const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void trainerRow(std::int32_t identity, PersonRefer& person,
                    const ModuleEnrolmentsMissedPage::Counter& counter) override;
    void headings(const com::String& caption) override;
    void totalRow(const ModuleEnrolmentsMissedPage::Counter& counter) override;

private:
    void filterLine(const char* label, const com::String& text);
    void namedRow(const com::String& name, const ModuleEnrolmentsMissedPage::Counter& counter);
    void counterCells(const ModuleEnrolmentsMissedPage::Counter& counter);
    file::Path& _written;
    com::Retained<com::FileStream> _stream;
    com::Retained<rtf::RtfPrinter> _printer;
};
