// The scheduled hours of one calendar year's module enrolments, course by course: how many (and how
// many hours) existed at the start of the year or commenced in it, and how many ended successful,
// unsuccessful or withdrawn within it or continue past it. The user chooses the year and presses
// "Report"; a worker thread writes a workbook of one sheet, "Course", which is then opened.
//
// The thread reads on a query connection of its own and counts every row on its progress node, so
// "Cancel" stops the run at the next row with nothing saved or opened. It receives the year as a
// plain value and touches no page state; the page is GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/WorkbookReportThread.h"
#include "containers/adtList.h"
#include "containers/adtMap.h"
#include "core/comObject.h"
#include "entries/NumberEntries.h"
#include "entries/ProgressPage.h"
#include "recordclasses/alter/SearchAlter.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
class TableWriter;
}  // namespace fabrication

// A count of module enrolments and the sum of their scheduled hours.
struct CountAndHours {
    std::int32_t count = 0;
    std::int32_t hours = 0;
    void add(std::int32_t scheduled)
    {
        ++count;
        hours += scheduled;
    }
};

// One course's row of the report, or the totals (identity 0).
class ReportModuleEnrolmentScheduledHoursEntry : public com::Object {
public:
    enum class Start { existing, commenced };
    enum class End { successful, unsuccessful, withdrawn, continuing };

    // Autoreleased.
    static ReportModuleEnrolmentScheduledHoursEntry* create(std::int32_t course, const com::String& code,
                                                            const com::String& name);
    static ReportModuleEnrolmentScheduledHoursEntry* createTotal() { return create(0, com::String(), com::String()); }

    void count(Start start, End end, std::int32_t hours);

    CountAndHours existing;
    CountAndHours commenced;
    com::String code;
    std::int32_t course = 0;
    com::String name;
    CountAndHours successful;
    CountAndHours unsuccessful;
    CountAndHours withdrawn;
    CountAndHours continuing;
    std::int32_t rows = 0;
};

class ReportModuleEnrolmentScheduledHoursThread : public WorkbookReportThread {
public:
    using Entry = ReportModuleEnrolmentScheduledHoursEntry;

    // Autoreleased.
    static ReportModuleEnrolmentScheduledHoursThread* create(qv::Page* page, com::Progress* progress,
                                                             std::int32_t year);
    void dealloc() override;

    int32_t run(com::Progress* progress) override;
    void loadCourses();
    void collect(com::Progress* progress);
    // Raises a failure for a course that is not in the map (one added since the courses were read).
    void countEnrolment(std::int32_t course, Entry::Start start, Entry::End end, std::int32_t hours);
    // The path the workbook was saved at.
    file::Path writeWorkbook();

    // What a module enrolment of the year counts as, by its dates (null clocks for none), its
    // status and its mark's success; false for one the year does not count.
    static bool classify(const com::Clock& yearStart, const com::Clock& yearEnd, const com::Clock& start,
                         const com::Clock& end, bool withdrawn, bool successful, Entry::Start& startClass,
                         Entry::End& endClass);

    Entry* total() const { return _total; }

private:
    ReportModuleEnrolmentScheduledHoursThread(qv::Page* page, std::int32_t year)
        : WorkbookReportThread(page), _year(year)
    {}
    static void writeCounts(fabrication::TableWriter& writer, const Entry& entry);
    static void writeCountAndHours(fabrication::TableWriter& writer, const CountAndHours& pair);

    com::Retained<adt::List<Entry>> _courseList;
    com::Retained<adt::Map<unsigned int, Entry>> _courseMap;
    com::Retained<Entry> _total;
    std::int32_t _year;
    com::Clock _yearStart;
    com::Clock _yearEnd;
};

class ReportModuleEnrolmentScheduledHoursPage : public fabrication::ProgressPage {
public:
    static constexpr const char* FactoryName = "ReportModuleEnrolmentScheduledHoursPage";
    static constexpr const char* Title = "{ModuleEnrolment} {ModuleEnrolment.scheduledHours}";

    // Autoreleased.
    static ReportModuleEnrolmentScheduledHoursPage* create();
    static void start(fabrication::EntryStart& start);

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    // Refuses an empty year; otherwise the page turns to its progress and its thread.
    void reportClicked(qv::Link* link = nullptr);
    bool running() const { return _running; }
    ReportModuleEnrolmentScheduledHoursThread* thread() const { return _thread; }

    // The year's option menu, which can say that it was left empty.
    class YearEntry : public fabrication::NumberEntryAsYear {
    public:
        using NumberEntryAsYear::NumberEntryAsYear;
        bool refuseBlank() { return showAttentionFormat("%s cannot be left blank!", caption().cString()); }
    };

    SearchAlter search;
    YearEntry yearEntry;

private:
    ReportModuleEnrolmentScheduledHoursPage();

    bool _running = false;
    com::Retained<ReportModuleEnrolmentScheduledHoursThread> _thread;
};
