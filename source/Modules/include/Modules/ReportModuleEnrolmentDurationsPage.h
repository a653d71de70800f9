// How long the students of one course took over each module: for every module with assessed module
// enrolments of a competent outcome ("20" or "30"), the share of them that lasted 1 to 12 calendar
// months (and longer) and 1 to 52 weeks (and longer) from actual start to actual end, written by a
// worker thread into a workbook of a "Months" and a "Weeks" sheet, which is then opened.
//
// The process picks the course first (the course picker, by name) and hands the chosen identity to
// the report page, whose thread reads on a query connection of its own and counts every row on its
// progress node, so "Cancel" stops the run at the next row with nothing saved or opened. Rows
// without both actual dates are not counted. The thread touches no page state; the page is GUI
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Shared/WorkbookReportThread.h"
#include "core/comString.h"
#include "entries/ProgressPage.h"
#include "values/varVariable.h"

namespace excel {
class ExcelWriter;
}
namespace fabrication {
class EntryStart;
}
namespace qv {
class Process;
}

class ReportModuleEnrolmentDurationsThread : public WorkbookReportThread {
public:
    static constexpr int Weeks = 52;
    static constexpr int Months = 12;

    // One module of the course, in order of first appearance (module code order).
    struct ModuleRow {
        std::int32_t module = 0;
        com::String code;
        com::String name;
        std::int32_t weeks[Weeks] = {};
        std::int32_t weeksLonger = 0;
        std::int32_t months[Months] = {};
        std::int32_t monthsLonger = 0;
        std::int32_t total = 0;
    };

    // Autoreleased.
    static ReportModuleEnrolmentDurationsThread* create(qv::Page* page, com::Progress* progress, std::int32_t course);

    int32_t run(com::Progress* progress) override;
    // The path the workbook was saved at.
    file::Path writeWorkbook(com::Progress* progress);
    void collect(com::Progress* progress);
    // The row of the module, added (counters at 0) when it is new.
    size_t moduleRow(std::int32_t module, const com::String& code, const com::String& name);
    // Nothing for a negative duration; otherwise a week bucket, a month bucket and the total.
    void countDuration(size_t row, int weeks, int months);

    const std::vector<ModuleRow>& modules() const { return _modules; }

private:
    ReportModuleEnrolmentDurationsThread(qv::Page* page, std::int32_t course)
        : WorkbookReportThread(page), _course(course)
    {}
    void writeSheet(excel::ExcelWriter& writer, bool months, const com::String& code, const com::String& name);

    std::int32_t _course;
    std::vector<ModuleRow> _modules;
};

class ReportModuleEnrolmentDurationsPage : public fabrication::ProgressPage {
public:
    static constexpr const char* FactoryName = "ReportModuleEnrolmentDurationsProcess";
    static constexpr const char* Title = "{ModuleEnrolment} durations";

    // Retains the identity the course picker fills. Autoreleased.
    static ReportModuleEnrolmentDurationsPage* create(var::Identity* course);
    // The two steps: the course picker (by name), then the report over the same identity.
    static void appendSteps(qv::Process& process);
    static void start(fabrication::EntryStart& start);

    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    ReportModuleEnrolmentDurationsThread* thread() const { return _thread; }

private:
    explicit ReportModuleEnrolmentDurationsPage(var::Identity* course);

    com::Retained<var::Identity> _course;
    com::Retained<ReportModuleEnrolmentDurationsThread> _thread;
};
