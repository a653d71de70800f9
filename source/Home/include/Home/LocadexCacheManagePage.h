// The upkeep of the postcode listing: the page that shows the date of the listing in use and how
// to get a new one, and imports a national postcode file (PC001 CSV) chosen by the user. The
// import compiles the file on a page thread, writes the installation's cache file, saves the
// listing as the database's one `Locadex` row and only then takes it into use; a failure on the
// way leaves the listing in use as it was (and the database as it was when the compile or the
// cache fails).
//
// The page retains its database (the application's when none is given), the progress display of
// the running import and, while it runs, the thread; the thread retains the page's database. The
// page's state changes on the GUI thread only.
#pragma once

#include "entries/EntryPage.h"
#include "io/filePath.h"
#include "reference/comLocadex.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"

namespace odbc {
class Database;
}

// Saves the listing's image and date as the `Locadex` row (the one row, inserted or updated) in a
// transaction of its own on the database's change connection (the application's when null). A
// failure rolls back and adds "Could not save Locadex data to database".
void saveLocadexToDatabase(com::Locadex::Memory* store, odbc::Database* database = nullptr);

class LocadexCacheManagePage : public fabrication::EntryPage {
public:
    enum State { Idle = 0, Importing = 1 };

    // A new page, autoreleased.
    static LocadexCacheManagePage* create(odbc::Database* database = nullptr);
    // A new page pushed as a new child process of the page.
    static void open(qv::Page* from);
    // Registers the page with the page factories under its class name.
    static void registerFactory();
    // The student identifier web site, where the postcode listing file is downloaded.
    static const char* webSite();

    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    void importClicked(qv::Link* link);
    void webSiteClicked(qv::Link* link);
    void cancelClicked(qv::Link* link);

    State state() const { return _state; }
    const file::Path& file() const { return _file; }
    com::Progress* progress() const { return _progress; }

private:
    explicit LocadexCacheManagePage(odbc::Database* database);

    file::Path _file;
    com::Retained<com::Progress> _progress;
    State _state = Idle;
    com::Retained<odbc::Database> _database;
    bool _running = false;
};

class LocadexCacheManageThread : public qv::Thread {
public:
    // A new thread for the page that imports the file, reporting into the progress; autoreleased.
    static LocadexCacheManageThread* create(qv::Page* page, com::Progress* progress, const file::Path& file,
                                            odbc::Database* database);

    // Compiles the file, writes the cache, saves to the database, then takes the listing into use.
    int32_t run(com::Progress* progress) override;
    void dealloc() override;

    file::Path file;

private:
    LocadexCacheManageThread(qv::Page* page, odbc::Database* database) : qv::Thread(page), _database(database) {}

    com::Retained<odbc::Database> _database;
};
