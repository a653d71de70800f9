#include "shell/LocalDBPages.h"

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
    file::Path dataFile, logFile;
    _dataSource->localDBFiles(dataFile, logFile);
    const bool exists = dataFile.fileExists();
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
    struct Action {
        const char* text;
        void (ViewLocalDBPage::*action)(qv::Link*);
        bool enabled;
    } actions[] = {{"Create Database", &ViewLocalDBPage::create, !exists},
                   {"Backup Database", &ViewLocalDBPage::backup, exists},
                   {"Restore Database", &ViewLocalDBPage::restore, true},
                   {"Delete Database", &ViewLocalDBPage::askToDelete, true}};
    for (const Action& each : actions) {
        lay->addBlock(grid, qv::Block::Band);
        lay->reserve(1, 1);
        write->newPara(lay->cell(), false);
        write->plainFont(1000);
        qv::Link* link = write->link();
        link->action().bind(this, each.action);
        link->setEnabled(each.enabled);
        write->text(each.text);
        write->endLink();
    }
    lay->releaseBlock();
    write->close();
    return document;
}

void ViewLocalDBPage::create(qv::Link*) { pushPage(CreateLocalDBPage::create(_dataSource)); }

void ViewLocalDBPage::backup(qv::Link*) { pushPage(BackupLocalDBPage::create(_dataSource)); }

void ViewLocalDBPage::restore(qv::Link*)
{
    file::Path file;
    if (askForFile(this, file::Path::Dialogs::Open, "Restore database from", "Local DB backup (*.bak)|*.bak", "bak",
                   file))
        pushPage(RestoreLocalDBPage::create(_dataSource, file));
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
    refresh();
}

void ViewLocalDBPage::deleteDatabase()
{
    com::AutoreleaseScope scope;
    // The database goes from the server first: deleting only the files left every row on the
    // server, and a failed drop now leaves both files, so the database is still whole.
    odbc::SignOn::checkLocalDBName(_dataSource->database());
    odbc::SignOn* server = _dataSource->connectionCopy();
    server->setDatabase(com::String());
    odbc::Database* database = odbc::Database::openSignOn(&FrameworkApplication::singleton()->critical(), server);
    odbc::Command* command = database->queryCommand();
    command->execute(com::String::formatted("DROP DATABASE IF EXISTS [%s]", _dataSource->database().text()));
    command->reset();
    file::Path dataFile, logFile;
    _dataSource->localDBFiles(dataFile, logFile);
    if (dataFile.fileExists())
        dataFile.deleteFile();
    if (logFile.fileExists())
        logFile.deleteFile();
}

// ---- The delete question ------------------------------------------------------------------------

DeleteLocalDBLightbox* DeleteLocalDBLightbox::create(var::Boolean* answer)
{
    return com::autorelease(new DeleteLocalDBLightbox(answer));
}

void DeleteLocalDBLightbox::dealloc()
{
    _answer.clear();
    qv::Lightbox::dealloc();
}

qv::Document* DeleteLocalDBLightbox::makeDocument(qv::Glyph*&)
{
    if (_answer)
        _answer->setValue(false);
    qv::Document* document = qv::Document::create();
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->boldFontByStep(4);
    write->text("Delete Database?");
    write->newPara(document, false);
    write->plainFont(1000);
    write->text("Yes, ");
    write->link()->action().bind(this, &DeleteLocalDBLightbox::yes);
    write->text("Delete");
    write->endLink();
    write->text(" Database");
    write->newPara(document, false);
    write->link()->action().bind(this, &DeleteLocalDBLightbox::no);
    write->text("No, Keep Database");
    write->endLink();
    write->close();
    return document;
}

void DeleteLocalDBLightbox::yes(qv::Link*)
{
    if (_answer)
        _answer->setValue(true);
    accept();
}

// ---- The work pages -----------------------------------------------------------------------------

LocalDBWorkPage::LocalDBWorkPage(Work work, odbc::SignOn* dataSource, const file::Path& backupFile)
    : StepsPage(titleOf(work)), _work(work), _dataSource(dataSource), _backupFile(backupFile)
{}

LocalDBWorkPage* LocalDBWorkPage::create(Work work, odbc::SignOn* dataSource, const file::Path& backupFile)
{
    com::Object::assertValid(dataSource, "dataSource", __FILE__, __LINE__);
    return com::autorelease(new LocalDBWorkPage(work, dataSource, backupFile));
}

void LocalDBWorkPage::dealloc()
{
    _dataSource.clear();
    _thread.clear();
    StepsPage::dealloc();
}

qv::Document* LocalDBWorkPage::makeDocument(qv::Glyph*& focus)
{
    if (_made.isEmpty())
        return StepsPage::makeDocument(focus);
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->text("The database was backed up to ");
    write->textString(_made);
    write->newPara(document, true);
    qv::Link* link = write->link();
    link->action().bind(this, &LocalDBWorkPage::openFolder);
    write->text("Open the folder");
    write->endLink();
    write->close();
    focus = link;
    return document;
}

qv::Menu* LocalDBWorkPage::makeActionMenu()
{
    if (_made.isEmpty())
        return cancelMenu("I would like to...", 0);
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("I would like to..."));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->link()->action().bind(this, &LocalDBWorkPage::backFromLink);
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
    // The page built again to name the backup has nothing more to run.
    if (!_made.isEmpty())
        return nullptr;
    _thread = reporting(new LocalDBThread(this, _work, _dataSource, _backupFile));
    return _thread;
}

void LocalDBWorkPage::threadDidFinish(e::Trace* trace)
{
    com::Retained<qv::Thread> ended = std::move(_thread);
    if (!trace) {
        auto* thread = static_cast<LocalDBThread*>(ended.get());
        if (_tellsWhere && thread && !thread->made().isEmpty()) {
            _made = thread->made();
            refresh();
            refreshActionMenu();
            return;
        }
        nextStep();
        return;
    }
    if (!trace->isTerminated())
        pushPageOnFore(qv::Error::create(trace));
}

int32_t LocalDBThread::run(com::Progress* progress)
{
    try {
        switch (_work) {
        case LocalDBWorkPage::Create: _dataSource->createLocalDB(progress); break;
        case LocalDBWorkPage::Backup: _dataSource->backupLocalDB(progress, &_made); break;
        case LocalDBWorkPage::Restore: _dataSource->restoreLocalDB(progress, _backupFile); break;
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
