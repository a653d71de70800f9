// The customer e-learning import's page and thread. The page shows the run's progress and a
// "Cancel" link; its thread owns one run's core, event finder, log and five jobs, runs the
// set-up steps in their order, then walks day by day from the earliest restart point of the jobs
// up to today, each day's jobs in turn, and saves the log workbook, which the page opens when the
// thread has ended (a failure before the workbook exists shows on the error page instead).
//
// The page's operations run on the GUI thread; the thread's run on its worker, which touches the
// page only through the progress display and the report holder the log fills when it saves. A
// "Cancel" or a closed window stops the run at its next progress operation; the stop is written to
// the workbook like any failure of a step.
#pragma once

#include <cstdint>

#include "Import/ImportPellamActivity.h"
#include "Import/ImportPellamEngagement.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamFeedback.h"
#include "Import/ImportPellamGrade.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamSubmission.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"

namespace var {
class String;
}

class ImportPellamPage : public qv::Page {
public:
    static constexpr const char* FactoryName = "ImportPellamPage";

    static ImportPellamPage* create();
    // Pushes a new page as the single step of a new process of the home page.
    static void open(qv::Page* home);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;

    var::String* report() const { return _report.get(); }

private:
    ImportPellamPage();
    void cancel(qv::Link* link);

    com::Retained<com::Progress> _progress;
    com::Retained<var::String> _report;
};

class ImportPellamThread : public qv::Thread {
public:
    // The steps of the run, in their order.
    static constexpr const char* Steps[] = {"Initialize Hosting",
                                            "Initialize Modules",
                                            "Initialize Students",
                                            "Initialize Trainers",
                                            "Initialize Moodle",
                                            "Initialize Activity",
                                            "Initialize Engagement",
                                            "Initialize Submission",
                                            "Initialize Feedback",
                                            "Initialize Grade",
                                            "Import"};

    static ImportPellamThread* create(qv::Page* page, com::Progress* progress, var::String* report);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

    ImportPellamCore& core() { return _core; }
    ImportPellamLog& log() { return _log; }

private:
    explicit ImportPellamThread(qv::Page* page);
    void importJobs(com::Progress* progress);

    ImportPellamCore _core;
    ImportPellamEvent _event;
    ImportPellamLog _log;
    ImportPellamActivityJob _activity;
    ImportPellamEngagementJob _engagement;
    ImportPellamFeedbackJob _feedback;
    ImportPellamGradeJob _grade;
    ImportPellamSubmissionJob _submission;
};
