// The page that brings the structure of the database in use to the schema: the creation job (no
// transfer) runs on the page's thread while the page shows its steps. Once the job is done the
// page completes its process; a failure shows on an error page, and the page does not run the job
// again when it becomes fore after it.
//
// The page retains its steps display; the thread reports into it. GUI thread only, but for the
// thread's run.
#pragma once

#include "shell/StepsDisplay.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace framework {

class CreateDatabasePage : public StepsPage {
public:
    // Autoreleased.
    static CreateDatabasePage* create();
    // The steps display while the job is still to run; only the title after it.
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override { return cancelMenu("I would like to...", 0); }
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;

    // True until the thread has finished.
    bool willRun() const { return _run; }

protected:
    CreateDatabasePage() : StepsPage("Create Database") {}

private:
    void completeAtOnce();

    bool _run = true;
};

class CreateDatabaseThread : public qv::Thread {
public:
    // Autoreleased, bound to the page and reporting into the display.
    static CreateDatabaseThread* create(qv::Page* page, StepsDisplay* display);
    // The job over the application's schema on an alter command of the database in use.
    int32_t run(com::Progress* progress) override;

private:
    explicit CreateDatabaseThread(qv::Page* page) : qv::Thread(page) {}
};

}  // namespace framework
