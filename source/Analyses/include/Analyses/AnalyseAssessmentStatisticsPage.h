// The assessment statistics: for a period of assessment end dates, how many students and module
// enrolments each assessor assessed (or saw withdrawn) and the hours they carry, by the course's
// industry, by funding code and by mark, with the same for all assessors together and for the
// module enrolments without one ("Unknown"), then every combination counted. The page asks for
// the period; "Print" runs a worker thread that collects the figures, writes the RTF document
// "Assessment Statistics.rtf" into a new temporary folder and hands it to the desktop, and the
// form shows again.
//
// Assessors, industries and marks are ordered by name and then identity, so namesakes each get
// their own part, row or column. At most seven industries fit the tables: an eighth ends the run
// with "Too many industries involved!". Every row tests the stop request: "Cancel" ends the run at
// the next row with nothing opened and no error page. GUI thread, apart from the thread's run.
#pragma once

#include <cstdint>

#include "Shared/WorkbookReportThread.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ProgressPage.h"
#include "io/filePath.h"
#include "recordclasses/alter/SearchAlter.h"

namespace fabrication {
class FormWriter;
}
#include "values/comClock.h"

class AnalyseAssessmentStatisticsThread : public WorkbookReportThread {
public:
    static constexpr const char* FileName = "Assessment Statistics.rtf";

    // Autoreleased; the period of assessment end dates, both ends counted.
    static AnalyseAssessmentStatisticsThread* create(qv::Page* page, com::Progress* progress, const com::Clock& from,
                                                     const com::Clock& thru);

    int32_t run(com::Progress* progress) override;
    // The figures of the period collected and written to a new temporary file; its path. The
    // failures carry "Could not collect statistics" or "Could not print Assessment Statistics".
    static file::Path writeReport(com::Progress* progress, const com::Clock& from, const com::Clock& thru);

private:
    AnalyseAssessmentStatisticsThread(qv::Page* page, const com::Clock& from, const com::Clock& thru)
        : WorkbookReportThread(page), _from(from), _thru(thru)
    {}

    com::Clock _from;
    com::Clock _thru;
};

// The page of an assessment report that first asks for its period of assessment end dates (last
// month to begin with) and runs on "Print": its progress while the thread works, then the form
// again, with a failure's error page over it and nothing after a stop.
class AssessmentPeriodPage : public fabrication::ProgressPage {
public:
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    // When every entry checks, the page turns to its progress and its thread.
    void print(qv::Link* link = nullptr);
    bool running() const { return _running; }
    WorkbookReportThread* reportThread() const { return _thread; }

    SearchAlter search;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;

protected:
    explicit AssessmentPeriodPage(const char* title);
    // The run's thread over the page's display and period, autoreleased.
    virtual WorkbookReportThread* newThread(com::Progress* progress, const com::Clock& from,
                                            const com::Clock& thru) = 0;
    // The form's rows after the period's.
    virtual void writeMoreForm(fabrication::FormWriter& form) {}

private:
    bool _running = false;
    com::Retained<WorkbookReportThread> _thread;
};

class AnalyseAssessmentStatisticsPage : public AssessmentPeriodPage {
public:
    static constexpr const char* FactoryName = "AnalyseAssessmentStatisticsPage";

    // Autoreleased; last month.
    static AnalyseAssessmentStatisticsPage* create();

    AnalyseAssessmentStatisticsThread* thread() const
    {
        return static_cast<AnalyseAssessmentStatisticsThread*>(reportThread());
    }

protected:
    WorkbookReportThread* newThread(com::Progress* progress, const com::Clock& from, const com::Clock& thru) override
    {
        return AnalyseAssessmentStatisticsThread::create(this, progress, from, thru);
    }

private:
    AnalyseAssessmentStatisticsPage() : AssessmentPeriodPage("Assessment Statistics") {}
};
