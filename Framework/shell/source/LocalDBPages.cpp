/*
 * Shows the LocalDB database behind a data source and lets a person create, back up, restore or
 * delete it. The view page decides from the data file which links are live. Restore and delete
 * first ask through a lightbox that puts its answer in a shared boolean, which the completion
 * method reads. Create, backup and restore then run in a thread owned by a work page, and deletion
 * runs directly from the view. When the thread ends, the work page moves on, shows the result in
 * its own place or pushes an error page.
 */
#include "shell/LocalDBPages.h"

#include "ShellLinks.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "shell/FrameworkApplication.h"
#include "shell/PageModel.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"

namespace framework {

namespace {

void labelRow(qv::Lay* lay, qv::Grid* grid, qv::Write* write, const char* label, const com::String& value)
{
    writeFormRow(lay, grid, write, label);
    write->textString(value);
}

void headingRow(qv::Lay* lay, qv::Grid* grid, qv::Write* write, const char* heading)
{
    lay->addBlock(grid, qv::Block::Band);
    write->newPara(lay->cell(2), false);
    write->boldFontByStep(3);
    write->text(heading);
}

// The default branch stands for Restore, the one remaining kind of work.
const char* titleOf(LocalDBWorkPage::Work work)
{
    switch (work) {
    case LocalDBWorkPage::Create: return "Create LocalDB Database";
    case LocalDBWorkPage::Backup: return "Backup LocalDB Database";
    default: return "Restore LocalDB Database";
    }
}

}  // namespace

// ---- The view -----------------------------------------------------------------------------------

ViewLocalDBPage::ViewLocalDBPage(odbc::SignOn* dataSource, bool moveOn)
    : qv::Page("View Data Source"), _dataSource(dataSource), _moveOn(moveOn)
{}

ViewLocalDBPage* ViewLocalDBPage::create(odbc::SignOn* dataSource, bool moveOn)
{
    if (!dataSource)
        throw e::Assertion("dataSource", __FILE__, __LINE__);
    return com::autorelease(new ViewLocalDBPage(dataSource, moveOn));
}

void ViewLocalDBPage::dealloc()
{
    _dataSource.clear();
    qv::Page::dealloc();
}

qv::Document* ViewLocalDBPage::makeDocument(qv::Glyph*& focus)
{
    if (!_dataSource)
        throw e::Assertion("_dataSource", __FILE__, __LINE__);
    // Whether the database exists is judged by its data file alone, and the state of every link
    // below follows from that.
    file::Path dataFile, logFile;
    _dataSource->localDBFiles(dataFile, logFile);
    const bool exists = dataFile.fileExists();
    // As a step in a sequence, the page has nothing to ask once the database is there. It goes on
    // to the next step and returns no document. If the file is missing it stays, so that the
    // person can create or restore the database.
    if (_moveOn && exists) {
        nextStep();
        return nullptr;
    }
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    qv::Grid* grid = write->grid(1);
    labelRow(lay, grid, write, "Type:", odbc::SignOn::typeName(_dataSource->type()));
    labelRow(lay, grid, write, "Name:", _dataSource->name());
    labelRow(lay, grid, write, "Database:", _dataSource->database());
    headingRow(lay, grid, write, "LocalDB Files");
    labelRow(lay, grid, write, "Data file:", dataFile.text());
    labelRow(lay, grid, write, "Log file:", logFile.text());
    headingRow(lay, grid, write, "LocalDB Actions");
    // A restore makes the database when there is none, so it is never greyed; what needs the
    // database, or needs it gone, says so on its greyed link.
    struct Action {
        const char* text;
        void (ViewLocalDBPage::*action)(qv::Link*);
        // Null leaves the link live; a text greys it and is given as the reason.
        const char* greyedBecause;
    } actions[] = {
        {"Create Database", &ViewLocalDBPage::create,
         exists ? "The database exists: delete it first to create it empty, or restore a backup over it" : nullptr},
        {"Backup Database", &ViewLocalDBPage::backup,
         exists ? nullptr : "There is no database to back up yet: create it or restore a backup first"},
        {"Restore Database", &ViewLocalDBPage::restore, nullptr},
        {"Delete Database", &ViewLocalDBPage::askToDelete, exists ? nullptr : "There is no database to delete"}};
    for (const Action& each : actions) {
        lay->addBlock(grid, qv::Block::Band);
        lay->reserve(1, 1);
        write->newPara(lay->cell(), false);
        write->plainFont(1000);
        qv::Link* link = write->link(ShellLinks::pass());
        link->action().bind(this, each.action);
        if (each.greyedBecause)
            qv::disableForReason(*link, com::String(each.text), com::String(each.greyedBecause));
        write->text(each.text);
        write->endLink();
    }
    lay->releaseBlock();
    write->close();
    return document;
}

void ViewLocalDBPage::create(qv::Link*) { pushPage(CreateLocalDBPage::create(_dataSource)); }

void ViewLocalDBPage::backup(qv::Link*) { pushPage(BackupLocalDBPage::create(_dataSource)); }

// Changes nothing itself. It asks for the file, reads what the backup says of itself, finds out
// who is signed in and then puts the question; the work starts in restoreAnswered(). Cancelling
// the file dialog ends it without a message.
void ViewLocalDBPage::restore(qv::Link*)
{
    file::Path file;
    if (!askForFile(this, file::Path::Dialogs::Open, "Restore database from", "Local DB backup (*.bak)|*.bak", "bak",
                    file))
        return;
    // A restore replaces every record: the person hears which database and which backup first.
    com::String backup;
    // Reading the backup before the question means that a file which cannot be read is reported
    // here, while the database is untouched.
    try {
        odbc::SignOn::LocalDBBackup told = odbc::SignOn::readLocalDBBackup(file);
        // Builds the phrase used in the question and on the result page. A backup of Sales gives
        // "the backup of Sales", followed by " made on ..." if it tells its date; without a name
        // it is "the backup of a database".
        backup = com::String::formatted("the backup of %s",
                                        told.database.isEmpty() ? "a database" : told.database.cString());
        if (!told.made.isEmpty())
            backup.appendFormat(" made on %s", told.made.cString());
    } catch (e::ThreadTerminated&) {
        // The end of the thread is passed on and not shown as a failed restore.
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not restore LocalDB database");
        failure.add(" - Restore from: %s", file.text());
        showException(failure);
        return;
    }
    file::Path dataFile, logFile;
    // The files are looked up again, because the database may have come or gone since the page was
    // built.
    _dataSource->localDBFiles(dataFile, logFile);
    const bool exists = dataFile.fileExists();
    // Whoever works in the database loses the login with it: they are named first. A database
    // that cannot tell (a damaged one is what a restore mends) says so and may still be restored.
    std::vector<com::String> signedIn;
    com::String unread;
    if (exists) {
        try {
            signedIn = FrameworkApplication::singleton()->signedInTo(*_dataSource);
        } catch (e::ThreadTerminated&) {
            throw;
        } catch (com::Exception& failure) {
            std::string text = failure.traceText().cString();
            // Keeps the first line of the trace, as the question has room for a reason but not for
            // a whole trace. Without a line break find() gives npos, and substr() then takes the
            // full text.
            unread = com::String(text.substr(0, text.find('\n')).c_str());
        }
    }
    // The answer comes later through the completion, when the local variables are gone, so the
    // file and its description wait in the page.
    _restoreFrom = file;
    _restoreWhat = backup;
    // Starts as false and is handed both to the lightbox, which sets it, and to the completion,
    // which reads it.
    var::Boolean* answer = var::Boolean::create(false);
    showLightboxForAnswer(
        RestoreLocalDBLightbox::create(answer, _dataSource->database(), exists, backup, file, signedIn, unread),
        qv::Lightbox::Completion(this, &ViewLocalDBPage::restoreAnswered), answer, nullptr);
}

void ViewLocalDBPage::restoreAnswered(qv::Lightbox*, com::Object* answer, bool&)
{
    auto* yes = dynamic_cast<var::Boolean*>(answer);
    // Anything but a clear yes ends here: no answer object, one of another type, or false.
    if (!yes || !yes->value())
        return;
    LocalDBWorkPage* page = RestoreLocalDBPage::create(_dataSource, _restoreFrom);
    // Gives the work page the description of the backup. threadDidFinish() needs it to be
    // non-empty to show the result of a restore instead of moving on.
    page->setRestoring(_restoreWhat);
    pushPage(page);
}

void ViewLocalDBPage::askToDelete(qv::Link*)
{
    var::Boolean* answer = var::Boolean::create(false);
    showLightboxForAnswer(DeleteLocalDBLightbox::create(answer),
                          qv::Lightbox::Completion(this, &ViewLocalDBPage::deleteAnswered), answer, nullptr);
}

void ViewLocalDBPage::deleteAnswered(qv::Lightbox*, com::Object* answer, bool&)
{
    auto* yes = dynamic_cast<var::Boolean*>(answer);
    if (!yes || !yes->value())
        return;
    deleteDatabase();
    // Builds the page again, so that the links follow the files: after a deletion "Create
    // Database" becomes live, and backup and delete are greyed.
    refresh();
}

void ViewLocalDBPage::deleteDatabase()
{
    com::AutoreleaseScope scope;
    // The database goes from the server first: deleting only the files left every row on the
    // server, and a failed drop now leaves both files, so the database is still whole.
    odbc::SignOn::checkLocalDBName(_dataSource->database());
    odbc::SignOn* server = _dataSource->connectionCopy();
    // The connection is opened without a database, since SQL Server does not drop one that is in
    // use, and this session would itself be using it. The copy keeps the change away from
    // _dataSource, whose database name is still needed below.
    server->setDatabase(com::String());
    odbc::Database* database = odbc::Database::openSignOn(&FrameworkApplication::singleton()->critical(), server);
    odbc::Command* command = database->queryCommand();
    // IF EXISTS lets the method go on when the server no longer knows the database but its files
    // are still there.
    command->execute(com::String::formatted("DROP DATABASE IF EXISTS [%s]", _dataSource->database().text()));
    command->reset();
    file::Path dataFile, logFile;
    _dataSource->localDBFiles(dataFile, logFile);
    // SQL Server normally removes the files of a dropped database itself, so each one is deleted
    // only if it is still found.
    if (dataFile.fileExists())
        dataFile.deleteFile();
    if (logFile.fileExists())
        logFile.deleteFile();
}

// ---- The questions ------------------------------------------------------------------------------

void LocalDBQuestion::dealloc()
{
    _answer.clear();
    qv::Lightbox::dealloc();
}

qv::Document* LocalDBQuestion::makeDocument(qv::Glyph*&)
{
    // Set back to false with each build, so that the answer is yes only after yes() has run,
    // however else the lightbox is closed.
    if (_answer)
        _answer->setValue(false);
    qv::Document* document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->boldFontByStep(4);
    write->text(_heading);
    write->newPara(document, false);
    write->plainFont(1000);
    for (const com::String& line : _lines) {
        write->textString(line);
        write->newPara(document, false);
    }
    // Only the verb is a link: with "Restore" the line reads "Yes, Restore Database".
    write->text("Yes, ");
    write->link(ShellLinks::pass())->action().bind(this, &LocalDBQuestion::yes);
    write->text(_verb);
    write->endLink();
    write->text(" Database");
    write->newPara(document, false);
    write->link(ShellLinks::pass())->action().bind(this, &LocalDBQuestion::no);
    write->text(_no);
    write->endLink();
    write->close();
    return document;
}

void LocalDBQuestion::yes(qv::Link*)
{
    // The answer is set before accept(), so that it is in place when the completion reads it.
    if (_answer)
        _answer->setValue(true);
    accept();
}

DeleteLocalDBLightbox* DeleteLocalDBLightbox::create(var::Boolean* answer)
{
    return com::autorelease(new DeleteLocalDBLightbox(answer));
}

RestoreLocalDBLightbox* RestoreLocalDBLightbox::create(var::Boolean* answer, const com::String& database, bool exists,
                                                       const com::String& backup, const file::Path& file,
                                                       const std::vector<com::String>& signedIn,
                                                       const com::String& unread)
{
    // The first line tells apart what is at stake: with a database present its records are
    // replaced, without one it is newly made. The wording of the refusing link follows the same
    // test.
    com::String does = exists
        ? com::String::formatted("Every record of the database %s is replaced by %s.", database.cString(),
                                 backup.cString())
        : com::String::formatted("The database %s is made from %s.", database.cString(), backup.cString());
    std::vector<com::String> lines = {does};
    if (!signedIn.empty()) {
        com::String names;
        // The separator is left out while the list is still empty, so two entries come out as
        // "first, second" with no comma at the start.
        for (const com::String& one : signedIn)
            names.appendFormat("%s%s", names.isEmpty() ? "" : ", ", one.cString());
        lines.push_back(com::String::formatted(
            "Signed in to it now: %s. The restore ends their login sessions, and what they have not saved is lost.",
            names.cString()));
    }
    if (!unread.isEmpty())
        lines.push_back(com::String::formatted("Who is signed in to it could not be read: %s", unread.cString()));
    lines.push_back(com::String::formatted("Backup file: %s", file.text()));
    return com::autorelease(new RestoreLocalDBLightbox(answer, "Restore Database?", std::move(lines), "Restore",
                                                       exists ? "No, Keep Database" : "No, Do Not Restore"));
}

// ---- The work pages -----------------------------------------------------------------------------

LocalDBWorkPage::LocalDBWorkPage(Work work, odbc::SignOn* dataSource, const file::Path& backupFile)
    : StepsPage(titleOf(work)), _work(work), _dataSource(dataSource), _backupFile(backupFile)
{}

LocalDBWorkPage* LocalDBWorkPage::create(Work work, odbc::SignOn* dataSource, const file::Path& backupFile)
{
    // The page reads the data source when it names the database and passes it to the thread, so it
    // is checked here, before the page is made.
    com::Object::assertValid(dataSource, "dataSource", __FILE__, __LINE__);
    return com::autorelease(new LocalDBWorkPage(work, dataSource, backupFile));
}

void LocalDBWorkPage::dealloc()
{
    _dataSource.clear();
    _thread.clear();
    StepsPage::dealloc();
}

// The page has three faces: the steps while the work is to be done or running, the report of a
// restore, and the report of a backup with a link to its folder. threadDidFinish() sets _restored
// or _made and then rebuilds the page to change the face.
qv::Document* LocalDBWorkPage::makeDocument(qv::Glyph*& focus)
{
    if (_restored) {
        qv::Document* document = qv::Page::makeDocument(focus);
        com::Retained<qv::Write> write = qv::Write::create();
        write->newPara(document, false);
        write->textString(com::String::formatted("The database %s was restored from %s.",
                                                 _dataSource->database().cString(), _restoring.cString()));
        write->newPara(document, false);
        write->textString(com::String::formatted("Backup file: %s", _backupFile.text()));
        write->close();
        return document;
    }
    if (_made.isEmpty())
        return StepsPage::makeDocument(focus);
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->text("The database was backed up to ");
    write->textString(_made);
    write->newPara(document, true);
    qv::Link* link = write->link(ShellLinks::pass());
    link->action().bind(this, &LocalDBWorkPage::openFolder);
    write->text("Open the folder");
    write->endLink();
    write->close();
    focus = link;
    return document;
}

// Offers to cancel until there is a result to show. After that there is nothing left to cancel,
// and the menu leads back instead.
qv::Menu* LocalDBWorkPage::makeActionMenu()
{
    if (_made.isEmpty() && !_restored)
        return cancelMenu("I would like to...", 0);
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to..."));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link(ShellLinks::pass())->action().bind(this, &LocalDBWorkPage::backFromLink);
    write->text("Go back");
    write->endLink();
    write->close();
    return menu;
}

void LocalDBWorkPage::openFolder(qv::Link*)
{
    const std::string path = _made.native();
    file::Path::fromNative(path.substr(0, path.rfind('/'))).explore();
}

qv::Thread* LocalDBWorkPage::makeThread()
{
    // The page built again to name the backup or the restore has nothing more to run.
    if (!_made.isEmpty() || _restored)
        return nullptr;
    // Only a restore gets the list of session tables; the thread passes it to restoreLocalDB().
    // The other kinds of work are given an empty list.
    _thread = reporting(new LocalDBThread(this, _work, _dataSource, _backupFile,
                                          _work == Restore ? FrameworkApplication::singleton()->sessionTables()
                                                           : std::vector<com::String>()));
    return _thread;
}

void LocalDBWorkPage::threadDidFinish(e::Trace* trace)
{
    // The page gives up its thread at once, but the local reference keeps the object alive,
    // because the path of the backup is still read from it below.
    com::Retained<qv::Thread> ended = std::move(_thread);
    // No trace means success. A restore with a description and a backup whose page is to tell the
    // place stay on this page and report; other work goes on to the next step.
    if (!trace) {
        if (_work == Restore && !_restoring.isEmpty()) {
            // Has to be set before refresh(). The rebuilt page reads it to show the report, and
            // makeThread() reads it to avoid running the restore a second time.
            _restored = true;
            refresh();
            refreshActionMenu();
            return;
        }
        auto* thread = static_cast<LocalDBThread*>(ended.get());
        // The cast relies on makeThread(), which stores nothing but a LocalDBThread in _thread.
        if (_tellsWhere && thread && !thread->made().isEmpty()) {
            _made = thread->made();
            refresh();
            refreshActionMenu();
            return;
        }
        nextStep();
        return;
    }
    // Work that was terminated ends without a message; any other failure is shown on an error page
    // with its trace.
    if (!trace->isTerminated())
        pushPageOnFore(qv::Error::create(trace));
}

// Does the work itself. A failure gets a context that says which work failed, and for a restore
// also from which file, and is then thrown on, so that it ends up in the trace given to
// threadDidFinish().
int32_t LocalDBThread::run(com::Progress* progress)
{
    try {
        switch (_work) {
        case LocalDBWorkPage::Create: _dataSource->createLocalDB(progress); break;
        // The path of the backup is put in _made, from where the page fetches it once the thread
        // has ended.
        case LocalDBWorkPage::Backup: _dataSource->backupLocalDB(progress, &_made); break;
        case LocalDBWorkPage::Restore: _dataSource->restoreLocalDB(progress, _backupFile, _emptied); break;
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        switch (_work) {
        case LocalDBWorkPage::Create: failure.add("Could not create LocalDB database"); break;
        case LocalDBWorkPage::Backup: failure.add("Could not backup LocalDB database"); break;
        case LocalDBWorkPage::Restore:
            failure.add("Could not restore LocalDB database");
            failure.add(" - Restore from: %s", _backupFile.text());
            break;
        }
        // A bare throw passes on the same exception object with the context added above and keeps
        // its type.
        throw;
    }
    return 0;
}

void LocalDBThread::dealloc()
{
    _dataSource.clear();
    qv::Thread::dealloc();
}

}  // namespace framework
