// The recalculation of the values derived from other rows, for every row of one table: the
// enrolments', module enrolments' and unit of study enrolments' columns that their events give,
// or the persons' name index. The console pushes the page for one of the four kinds; its thread
// visits the table's rows by identity, each row recomputed and committed in a transaction of its
// own, so that a failure or a "Cancel" keeps the rows done and leaves the rest untouched.
//
// The page retains the progress display its body last wrote (ProgressPage) and, once started,
// its thread; the thread retains the display it reports into. The page is touched only on the GUI
// thread, the database only on the worker. A clean end closes the page, a failure shows its error
// page, and a cancelled run leaves the page with its progress as it stood (ProgressPage).
#pragma once

#include "core/comObject.h"
#include "entries/ProgressPage.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

class CalculateDatabaseThread;
namespace odbc {
class Database;
}

class CalculateDatabasePage : public fabrication::ProgressPage {
public:
    // The kinds, in the order of the console's choice list.
    enum Kind : int { Enrolments = 0, ModuleEnrolments = 1, PersonNames = 2, UnitOfStudyEnrolments = 3 };

    // A new page for the kind (0 to 3), autoreleased.
    static CalculateDatabasePage* create(int kind);
    // Registers the page under its class name, the kind given as the arguments' number.
    static void registerFactory();

    void dealloc() override;
    qv::Thread* makeThread() override;

    int kind() const { return _kind; }
    CalculateDatabaseThread* thread() const { return _thread; }

private:
    explicit CalculateDatabasePage(int kind);

    int _kind;
    com::Retained<CalculateDatabaseThread> _thread;
};

class CalculateDatabaseThread : public qv::Thread {
public:
    // The step caption of the kind ("Enrolments", ...); e::Assertion for a kind out of range.
    static const char* stepCaption(int kind);
    // A new thread for the page reporting into the progress, autoreleased; the signed-in
    // database's when none is given.
    static CalculateDatabaseThread* create(qv::Page* page, com::Progress* progress, int kind,
                                           odbc::Database* database = nullptr);

    // Recomputes every row of the kind's table in identity order; 0 when they are exhausted.
    int32_t run(com::Progress* progress) override;

    int kind() const { return _kind; }

private:
    CalculateDatabaseThread(qv::Page* page, int kind, odbc::Database* database)
        : qv::Thread(page), _kind(kind), _database(database)
    {}

    int _kind;
    odbc::Database* _database;
};
