// The page that downloads the built-in reports still pending: a progress display with "Cancel",
// over a thread that works the catalogue off. A clean end moves the page's process on (the page
// closes); a failure shows on the toolkit's error page. A report stored before a stop or a failure
// stays stored.
//
// The page retains its display (the progress page's) and its thread, once started, for its life;
// it starts one download in its life, so that a cancelled one is not started again by the next
// build. GUI thread, apart from the thread's run.
#pragma once

#include "entries/ProgressPage.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"

namespace odbc {
class Database;
}

class BuiltinReportsThread : public qv::Thread {
public:
    // The database is the application's when null.
    BuiltinReportsThread(qv::Page* page, odbc::Database* database);
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

private:
    com::Retained<odbc::Database> _database;
};

class BuiltinReportsPage : public fabrication::ProgressPage {
public:
    // A new page, autoreleased; its downloads go to the database given (the application's when
    // null).
    static BuiltinReportsPage* create(odbc::Database* database = nullptr);

    qv::Thread* makeThread() override;
    void dealloc() override;

    BuiltinReportsThread* thread() const { return _thread; }

private:
    explicit BuiltinReportsPage(odbc::Database* database);

    com::Retained<odbc::Database> _database;
    com::Retained<BuiltinReportsThread> _thread;
};
