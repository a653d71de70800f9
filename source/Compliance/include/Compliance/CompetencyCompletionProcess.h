// The competency completion export as a task of two steps over one detail: the setup page (the
// year and where a row's state comes from), then the page that runs the export thread and shows
// its progress. A run that writes its files completes the task, and the completion opens the
// success page for the detail; "Cancel" while the thread runs steps back to the setup page with a
// message, and the files of an earlier export stay as they were.
//
// The state source chosen is remembered under the setting "CompetencyCompletionSetupPage"
// {"state": the item's name}; the year is not: every task starts with the year before today's.
//
// Ownership: the process holds, as its completion answer, the completion that retains the detail
// (a process made by the page factories is a plain one, so the completion cannot be its own); each page retains it. The
// export page retains the thread it made until the thread has ended, and reads the detail only
// after that. GUI thread only.
#pragma once

#include "Compliance/CompetencyCompletion.h"
#include "core/comObject.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/NumberEntries.h"
#include "entries/ProgressPage.h"
#include "recordclasses/alter/SearchAlter.h"
#include "toolkit/qvProcess.h"

class CompetencyCompletionThread;

class CompetencyCompletionProcess : public qv::Process {
public:
    static constexpr const char* FactoryName = "CompetencyCompletionProcess";

    // A new detail for the year before today's, the two steps over it, the completion and the
    // name "Competency Completion"; autoreleased.
    static CompetencyCompletionProcess* create();
    // The same steps, completion and name on a process made elsewhere (the page factories').
    static void appendSteps(qv::Process& process);
    // Opens the success page for the detail from the sender (required, "sender"); an answer that
    // is no detail opens nothing.
    static void didComplete(qv::Page* sender, com::Object* answer);
};

class CompetencyCompletionSetupPage : public fabrication::EntryPage {
public:
    static constexpr const char* SettingName = "CompetencyCompletionSetupPage";

    // Autoreleased; the detail is required ("detail"). The year is the detail's, the state source
    // "Report AVETMISS to".
    static CompetencyCompletionSetupPage* create(CompetencyCompletionDetail* detail);
    void dealloc() override;

    void defaultAction() override { continueExport(); }
    // The remembered state source, when the setting holds the name of one.
    void afterLoad() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void documentTitle(com::String& out) override;

    // "Continue Export": the year and the source into the detail, the source remembered, then the
    // next step. Without a source the page says so and stays.
    void continueExport(qv::Link* link = nullptr);

    CompetencyCompletionDetail* detail() const { return _detail; }

    SearchAlter form;
    fabrication::NumberEntryAsYear yearEntry;
    fabrication::ChoiceEntry stateEntry;

private:
    explicit CompetencyCompletionSetupPage(CompetencyCompletionDetail* detail);

    com::Retained<CompetencyCompletionDetail> _detail;
};

class CompetencyCompletionPage : public fabrication::ProgressPage {
public:
    static constexpr const char* CancelledText = "The export was cancelled; no files were saved";

    // Autoreleased; the detail is required ("detail").
    static CompetencyCompletionPage* create(CompetencyCompletionDetail* detail);
    void dealloc() override;

    // A new export each time the task comes forward to the page, not again when an error page
    // over it closes.
    qv::Thread* makeThread() override;
    // A run that wrote its files moves on (and completes the task); a stopped run goes back to
    // the setup page with CancelledText; a failure shows on an error page.
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;
    void documentTitle(com::String& out) override;

    CompetencyCompletionDetail* detail() const { return _detail; }

private:
    explicit CompetencyCompletionPage(CompetencyCompletionDetail* detail);

    com::Retained<CompetencyCompletionDetail> _detail;
    com::Retained<CompetencyCompletionThread> _thread;
    bool _pending = true;
};
