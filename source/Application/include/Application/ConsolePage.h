// The console: the first page of the program's first window. Each time its document is built it
// walks the start-up steps and stops at the first one that opens a page of its own (the shell's
// initialisation, the export folder check, the update page once a run, the login process); once
// signed in it registers the user's session with its heartbeat, opens the first home window and
// hides itself, and from then on shows what the session runs on and offers the maintenance
// commands. A second program of a signed-in user gets the already-logged-in section instead.
//
// It is an entry page in window mode 1: its window hides instead of closing while another window
// is open. The page lives as long as the console window; its ticks keep the five run-time
// switches of the application for this run only. The pages it opens that other modules build come
// from PageFactories by name. GUI thread only.
#pragma once

#include "entries/EntryPage.h"
#include "toolkit/qvTick.h"
#include "toolkit/qvTimer.h"
#include "ui/winFont.h"

namespace fabrication {
class FormWriter;
}

class ConsolePage : public fabrication::EntryPage {
public:
    // A new console page, autoreleased.
    static ConsolePage* create();

    void dealloc() override;
    // The start-up walk (see above).
    void writeBody(fabrication::SectWriter& writer) override;
    // The commands, while the session runs; nothing otherwise.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void writeConsoleInformation(fabrication::SectWriter& writer);
    // A home page in a window of its own; the console hides.
    void openHomeWindow();
    void chooseCalculation(qv::Link* link);
    // The section of a user whose session row exists already.
    void writeAlreadyLoggedIn(fabrication::SectWriter& writer);
    void forceMyWayIn(qv::Link* link);
    void tryAgain(qv::Link* link);
    void heartbeatDidEnd(e::Trace* trace) override;
    void windowWillClose() override;

    bool firstShow() const { return _firstShow; }

private:
    ConsolePage();
    void writeConnection(fabrication::FormWriter& form);
    void writeDatabase(fabrication::FormWriter& form);
    void newWindow(qv::Link*) { openHomeWindow(); }
    void createDatabase(qv::Link* link);
    void databaseCreated(qv::Page* page, com::Object* answer, bool& accepted);
    void calculate(int number, com::Object* object);
    void importTovik(qv::Link* link);
    void importVanto(qv::Link* link);
    void importAvetmiss(qv::Link* link);
    void importOstrand(qv::Link* link);
    void importVettrak(qv::Link* link);
    void deferMissing(qv::Link* link);
    void mergeEnrolments(qv::Link* link);
    void showSessions(qv::Link* link);
    void tickChanged(qv::Tick* tick);
    // Once a second while "Force my way in" waits: the section is written again with the server's
    // times, so the seconds fall and the link comes alive at 0.
    void countdownTick();

    bool _firstShow = true;
    // "Create Database" has finished on the database in use, which now holds the whole schema.
    bool _databaseCreated = false;
    qv::Timer _countdown;
    qv::TickValue _changeCourseModule;
    qv::TickValue _changeEnrolmentUuid;
    qv::TickValue _emailTestMode;
    qv::TickValue _mergingPersons;
    qv::TickValue _smsTestMode;
};
