// The generation of refresher letters behind the letters page's "Generate": a page thread reads the
// settings and the refresher model on its own connection, then every successful completion that may
// fall due (of one student, or of all), and writes each student's letters as it goes, one
// transaction a letter (Parchments/RefresherLetterGenerate.h). Leaving the page stops the run at
// the next completion read, quietly, with the letters committed so far kept; a failure shows on the
// error page under "Could not generate Refresher Letters", but for a run without any refresher,
// which stays on the page saying so, with the link to the list that adds them. A clean end steps
// back to the letters page, which lists what was written; a run that wrote no letter stays, saying
// so and why a letter is written, since the letters page alone would look as if nothing had
// happened.
//
// The thread owns its model, settings and working data and touches no page; the user who writes the
// events is taken when it is made, on the GUI thread. The page is GUI thread only.
#pragma once

#include <cstdint>

#include "Parchments/RefresherLetterGenerate.h"
#include "Parchments/RefresherLetterModel.h"
#include "entries/ProgressPage.h"
#include "toolkit/qvLightbox.h"

namespace fabrication {
class EntryStart;
}

class RefresherLetterGenerateThread : public qv::Thread {
public:
    // Autoreleased; the progress shows in the paragraph given; 0 for every student.
    static RefresherLetterGenerateThread* create(qv::Page* page, com::Progress* progress, std::int32_t student);

    // The steps "Setup" and "Generate"; failures gain "Could not generate Refresher Letters".
    std::int32_t run(com::Progress* progress) override;
    void dealloc() override;

    const RefresherLetterGenerateEvent& letters() const { return _event; }
    // The run found no refresher to follow and wrote nothing: no failure, the page says so.
    bool noRefreshers() const { return _noRefreshers; }

private:
    RefresherLetterGenerateThread(qv::Page* page, std::int32_t student, std::int32_t user);

    RefresherLetterGenerateEvent _event;
    RefresherLetterGenerateModel _model;
    RefresherLetterSettings _settings;
    std::int32_t _student;
    std::int32_t _user;
    bool _noRefreshers = false;
};

class RefresherLetterGeneratePage : public fabrication::ProgressPage {
public:
    static constexpr const char* Title = "Generate {RefresherLetter|s}";
    // What a run that wrote no letter shows in place of its progress.
    static constexpr const char* NoneGenerated = "No {RefresherLetter|s} were generated.";
    static constexpr const char* WhenGenerated =
        "A letter is generated for a {Module} completed successfully whose refresher falls due within the dates "
        "of the Settings, once for each {Enrolment}.";
    // What a run shows when no module has a refresher, and the way to give one.
    static constexpr const char* NoRefreshers = "No refresher Modules defined!";
    static constexpr const char* WhereRefreshers =
        "A letter follows the refresher of a {Module} completed successfully; refreshers are added on ";
    static constexpr const char* ManageRefreshers = "Manage {ModuleRefresher|s}";

    // Autoreleased; 0 for every student.
    static RefresherLetterGeneratePage* create(std::int32_t student);
    // Pushed over the page given: for every student, or for one.
    static void open(qv::Page& page);
    static void open(qv::Page& page, std::int32_t student);

    // "Cancel" steps back, which ends the run.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void writeBody(fabrication::SectWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    void cancelClicked(qv::Link* link = nullptr) { previousStep(); }
    // The list of refreshers, greyed and refused without the right to view modules; back from it
    // the page runs again.
    void manageRefreshersClicked(qv::Link* link = nullptr);
    RefresherLetterGenerateThread* thread() const { return _thread; }
    std::int32_t student() const { return _student; }
    // The run ended without writing a letter.
    bool noneGenerated() const { return _noneGenerated; }
    // The run found no refresher.
    bool noRefreshers() const { return _noRefreshers; }

private:
    explicit RefresherLetterGeneratePage(std::int32_t student);

    std::int32_t _student;
    com::Retained<RefresherLetterGenerateThread> _thread;
    bool _noneGenerated = false;
    bool _noRefreshers = false;
};
