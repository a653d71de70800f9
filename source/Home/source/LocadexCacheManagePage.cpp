/*
 * Shows how old the postcode and suburb data is, explains how to fetch a new listing and imports
 * it on a thread. Choosing a file sets the state to Importing and refreshes; that build draws a
 * progress bar instead of the texts, and makeThread then finds the progress it needs and starts
 * the import. The thread reads the file, writes the cache file, saves to the database and finally
 * puts the new listing into use. When it ends, threadDidFinish decides whether the page returns to
 * its texts.
 */
#include "Home/LocadexCacheManagePage.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/PostcodeCache.h"
#include "core/comException.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/LocadexAlter.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "values/comClock.h"

#ifndef VANTO_USI_WEBSITE
#define VANTO_USI_WEBSITE "https://www.usi.gov.au"
#endif

namespace {

// The caption of the Locadex table, or its name in a schema without one.
com::String locadexTitle()
{
    // The checks run from left to right: a schema must be loaded before the table is looked up,
    // and the table found before its title is read.
    framework::ModelOfTable* table = nullptr;
    if (framework::Framework::current() && framework::findTable(table, com::Atom::intern("Locadex")) &&
        !table->title().isEmpty())
        return table->title();
    return com::String("Australian suburb and postcode data");
}

}  // namespace

// Stores the listing in the single Locadex row, data and date in one transaction, so that the two
// cannot get out of step. A null database is allowed; databaseOr settles which one is used.
void saveLocadexToDatabase(com::Locadex::Memory* store, odbc::Database* database)
{
    try {
        com::AutoreleaseScope scope;
        database = Application::databaseOr(database);
        LocadexAlter row;
        odbc::Transaction transaction(database->alterCommand());
        // Selected through the transaction's own command, so reading and saving the row belong to
        // the same transaction.
        row.selectSingleton(transaction.command());
        row.data.set(store->toStream());
        // Zero means that the listing has no date; it is stored as null, since a clock made from
        // zero would look like a real time.
        if (store->date() == 0)
            row.updated.storage().setNull();
        else
            row.updated.storage().setClock(com::Clock(store->date()));
        row.save(transaction);
        transaction.commit();
    } catch (com::Exception& failure) {
        // Adds what was being done to the error and passes the same exception on, so the caller
        // still sees the original cause.
        failure.beginContext();
        failure.add("Could not save Locadex data to database");
        throw;
    }
}

// ---- The page -----------------------------------------------------------------------------------

LocadexCacheManagePage* LocadexCacheManagePage::create(odbc::Database* database)
{
    return com::autorelease(new LocadexCacheManagePage(database));
}

LocadexCacheManagePage::LocadexCacheManagePage(odbc::Database* database)
    : EntryPage(locadexTitle()), _database(database)
{}

// The page gets a process of its own, started from the page the user is on.
void LocadexCacheManagePage::open(qv::Page* from)
{
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(create());
    from->startProcess(process);
}

void LocadexCacheManagePage::registerFactory()
{
    PageFactories::addPage("LocadexCacheManagePage", [](const PageFactories::Arguments&) { return create(); });
}

const char* LocadexCacheManagePage::webSite() { return VANTO_USI_WEBSITE; }

void LocadexCacheManagePage::dealloc()
{
    _progress.clear();
    _database.clear();
    EntryPage::dealloc();
}

// Starts an import when three things are true: a file was chosen, none is running, and writeBody
// has stored the progress of this build. Otherwise null tells the toolkit that there is nothing to
// run.
qv::Thread* LocadexCacheManagePage::makeThread()
{
    // The toolkit asks after every build: one import at a time.
    if (_state != Importing || _running || !_progress)
        return nullptr;
    _running = true;
    return LocadexCacheManageThread::create(this, _progress, _file, _database);
}

// Called for success, cancelling and failure alike. The running flag is cleared first in each
// case, as makeThread would otherwise refuse any later import.
void LocadexCacheManagePage::threadDidFinish(e::Trace* trace)
{
    _running = false;
    // A stopped import is a cancelled one: the page goes back to its texts instead of starting
    // the same import again at the next build.
    if (trace == nullptr || trace->isTerminated()) {
        _state = Idle;
        refresh();
        return;
    }
    // Any other failure shows on the error page; the page stays importing, so that its next build
    // tries the same file again.
    EntryPage::threadDidFinish(trace);
}

void LocadexCacheManagePage::writeBody(fabrication::SectWriter& writer)
{
    if (_state == Importing) {
        // Kept for makeThread, which hands it to the thread so that the bar drawn here shows the
        // import's steps.
        _progress = writer.writeProgress();
        return;
    }
    writer.openParagraph();
    writer.writeText("Vanto uses postcode and suburb data to help you enter valid address details.");
    writer.endParagraph();
    int64_t updated = 0;
    {
        // The date is copied to a plain number outside this scope, so nothing released at its end
        // is needed afterwards.
        com::AutoreleaseScope scope;
        updated = com::Locadex::Store::shared()->date();
    }
    // A date of zero means that no data is loaded, and the page warns about addresses instead of
    // showing an age.
    if (updated != 0) {
        com::Clock when(updated);
        writer.heading(com::String(when.relativeDateText(false)));
        writer.openParagraph();
        writer.writeText("Your postcode and suburb data was last updated on the ");
        writer.writeBoldText(com::String(when.relativeDateTimeText(false)));
        writer.writeText(".");
        writer.endParagraph();
    } else {
        writer.heading("Not available");
        for (const char* line :
             {"No postcode and suburb data is available.", "Please update with the instructions below.",
              "NOTE: Until you update the postcode and suburb data, you will not be able to "
              "enter any addresses into Vanto."}) {
            writer.openParagraph();
            writer.writeText(line);
            writer.endParagraph();
        }
    }
    writer.heading("Update Instructions");
    writer.openParagraph();
    writer.writeText("You can update your postcode and suburb data by completing the following steps:");
    writer.endParagraph();

    // A part of a step: plain or bold text, a line break (the rest in an unnumbered paragraph of
    // its own) or one of the page's two links.
    enum Kind { Text, Bold, Break, WebSite, Import };
    struct Part {
        Kind kind;
        const char* text;
    };
    struct Step {
        const char* number;
        std::initializer_list<Part> parts;
    };
    // The texts of breaks and of the web site link are empty because the loop below does not read
    // them: a break has no text, and the link shows the address from webSite.
    const Step steps[] = {
        {"1.", {{Text, "Go to the USI website:"}, {Break, ""}, {WebSite, ""}, {Text, ","}}},
        {"2.",
         {{Text, "Login to the USI Organisation Portal,"},
          {Break, ""},
          {Text, "(start with a button titled "},
          {Bold, "Training Organisation Login"},
          {Text, " or "},
          {Bold, "I want to login to the USI Registry System"},
          {Text, ")"}}},
        {"3.", {{Text, "Click the "}, {Bold, "View Reports"}, {Text, " button,"}}},
        {"4.",
         {{Text, "Click on "},
          {Bold, "standard_postcode_file_pc001.csv"},
          {Text, " to download the Post Code listing file,"}}},
        {"5.",
         {{Text, "Save or Save As the file to a location you can find later,"},
          {Break, ""},
          {Text, "(do not open and save from Excel as this will convert the file to a format not readable by Vanto)"}}},
        {"6.", {{Text, "Return to this page and click "}, {Import, "Import"}, {Text, ","}}},
        {"7.", {{Text, "Select the saved Post Code listing file,"}}},
        {"8.", {{Text, "If the import is successful, the last updated time at the top of this page will change."}}},
    };
    for (const Step& step : steps) {
        writer.leadItem(com::String(step.number));
        for (const Part& part : step.parts) {
            switch (part.kind) {
            case Text: writer.writeText(com::String(part.text)); break;
            case Bold: writer.writeBoldText(com::String(part.text)); break;
            case Break:
                // Closing and reopening the paragraph starts a new line that has no number, since
                // leadItem is called once for each step.
                writer.endParagraph();
                writer.openParagraph();
                break;
            case WebSite:
                writer.link(fabrication::noRight(), com::String(webSite()));
                writer.lastLink()->action().bind(this, &LocadexCacheManagePage::webSiteClicked);
                break;
            case Import:
                writer.link(fabrication::noRight(), com::String(part.text));
                writer.lastLink()->action().bind(this, &LocadexCacheManagePage::importClicked);
                break;
            }
        }
        writer.endParagraph();
    }
}

// "Cancel" is offered during an import; at other times the page adds no action.
void LocadexCacheManagePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_state != Importing)
        return;
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &LocadexCacheManagePage::cancelClicked);
}

void LocadexCacheManagePage::importClicked(qv::Link*)
{
    qv::PageWindow* window = findWindow();
    file::Path chosen;
    // Closing the dialog without a choice leaves the state alone, so the page stays as it was.
    if (!chosen.requestFileToOpen(window != nullptr ? window->handle() : 0, com::String("Select an PC001 file"),
                                  com::String("PC001 (*.csv)|*.csv"), com::String("csv")))
        return;
    // File and state are both set before the refresh, because the build it causes is what starts
    // the thread with them.
    _file = chosen;
    _state = Importing;
    refresh();
}

void LocadexCacheManagePage::webSiteClicked(qv::Link*) { file::Path(webSite()).openDocument(); }

// Just asks the thread to stop. The page changes back in threadDidFinish, once the thread has
// really ended.
void LocadexCacheManagePage::cancelClicked(qv::Link*) { stopThread(); }

// ---- The thread ---------------------------------------------------------------------------------

LocadexCacheManageThread* LocadexCacheManageThread::create(qv::Page* page, com::Progress* progress,
                                                           const file::Path& file, odbc::Database* database)
{
    // The file and the progress are set before the thread is returned, and so before the toolkit
    // can start it.
    LocadexCacheManageThread* thread = com::autorelease(new LocadexCacheManageThread(page, database));
    thread->file = file;
    thread->setProgress(progress);
    return thread;
}

void LocadexCacheManageThread::dealloc()
{
    _database.clear();
    qv::Thread::dealloc();
}

// The three steps are announced up front and each nextStep moves to the following one, so the
// calls must stay equal in number and order to the steps added. An exception on the way skips the
// rest, and the listing in use is then not replaced.
int32_t LocadexCacheManageThread::run(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    progress->addStep("Importing");
    progress->addStep("Writing cache file");
    progress->addStep("Saving to database");
    // Reading gets the first step's own progress, so it can report how far it has come within that
    // step.
    com::Locadex::Memory* store = com::Locadex::Memory::fromCsv(com::String(file.text()), progress->nextStep());
    progress->nextStep();
    writeLocadexCache(store);
    progress->nextStep();
    saveLocadexToDatabase(store, _database);
    // Saved is done: the listing in use follows the database's, whatever is asked of the thread now.
    com::Locadex::Store::setShared(store);
    return 0;
}
