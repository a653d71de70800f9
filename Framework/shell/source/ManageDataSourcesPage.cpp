/*
 * Lists the data sources in a grid and runs the adding, viewing, editing, deleting, cloning,
 * importing and exporting of them. Most actions open another page as a process of its own through
 * startStep(); those that yield something pass an answer object, and pageReturned() or
 * replaceReturned() picks up from it. _selection and _keepSelection carry the highlighted row
 * across rebuilds of the grid. _closeAfterAdd makes the page close after a successful add instead
 * of showing the list.
 */
#include "shell/ManageDataSourcesPage.h"

#include "ShellCommon.h"
#include "ShellLinks.h"
#include "core/comException.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "shell/DataSourcePages.h"
#include "shell/EditDataSourcePage.h"
#include "shell/FrameworkApplication.h"
#include "shell/LocalDBPages.h"
#include "shell/PageModel.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "values/varPointer.h"
#include "values/varVariable.h"

namespace framework {

using namespace shellcommon;

ManageDataSourcesPage::ManageDataSourcesPage() : qv::Page("Manage Data Sources") {}

ManageDataSourcesPage* ManageDataSourcesPage::create() { return com::autorelease(new ManageDataSourcesPage()); }

void ManageDataSourcesPage::dealloc()
{
    _grid.clear();
    _selection.clear();
    qv::Page::dealloc();
}

// Rebuilds the grid from the set and highlights the row of _selection again. With an empty set it
// starts adding a data source straight away and leaves the grid out.
qv::Document* ManageDataSourcesPage::makeDocument(qv::Glyph*& focus)
{
    _grid.clear();
    qv::Document* document = qv::Page::makeDocument(focus);
    odbc::SignOnSet* set = dataSources();
    if (set->isEmpty()) {
        addDataSource();
        return document;
    }
    // Reached only when there is a list to show. From then on, an add or import comes back to this
    // page instead of closing it.
    _closeAfterAdd = false;
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Lay> lay = qv::Lay::create();
    write->newPara(document, false);
    write->setAlignment(3);
    _grid = write->grid(1);
    _grid->activation().bind(this, &ManageDataSourcesPage::activated);
    // Which links are enabled depends on the highlighted row, so the menu has to be rebuilt when
    // the selection changes.
    _grid->selectionChanged().bind(static_cast<qv::Page*>(this), &qv::Page::refreshGridMenu);
    writeGridHeadings(lay, _grid, write, {"Name", "Type", "Details"});
    qv::Block* selected = nullptr;
    odbc::SignOnSet::Iterate all(set);
    odbc::SignOn* dataSource = nullptr;
    while (all.next(dataSource)) {
        qv::Block* row = lay->addBlockWithParameterObject(_grid, qv::Block::Row, dataSource, 0);
        // Rows are matched by object, not by name, so a renamed data source keeps its highlight.
        // If it is no longer in the set, selected stays null.
        if (dataSource == _selection.get())
            selected = row;
        writeGridCell(lay, write, dataSource->name());
        // Hosted takes precedence over the type, so a hosted data source does not show its type
        // name.
        writeGridCell(lay, write, dataSource->isHosted() ? "Hosted" : odbc::SignOn::typeName(dataSource->type()));
        write->newPara(lay->cell(), false);
        write->plainFont(1000);
        // The details depend on the type: ODBC shows its data source name, LocalDB its database,
        // and the rest a pair such as "Sales on server1".
        if (dataSource->type() == odbc::SignOn::ODBC) {
            write->textString(dataSource->dataSource());
        } else if (dataSource->type() == odbc::SignOn::LocalDB) {
            write->textString(dataSource->database());
        } else {
            write->textString(dataSource->database());
            write->boldFont(1000);
            write->text(" on ");
            write->plainFont(1000);
            write->textString(dataSource->server());
        }
    }
    lay->releaseBlock();
    write->close();
    selectRow(_grid, selected);
    focus = _grid;
    return document;
}

// Serves only this page's grid and returns null for any other. The links come from one table, in
// the order shown.
qv::Menu* ManageDataSourcesPage::makeGridMenu(qv::Grid* grid, bool hasFocus)
{
    if (grid != _grid.get())
        return nullptr;
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(com::String("Data Sources"));
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    write->setSpacingBefore(10);
    struct Action {
        const char* text;
        void (ManageDataSourcesPage::*run)(qv::Link*);
        bool bold;
        // Marks actions that need no highlighted row. Others are disabled with a reason while the
        // grid has no focus row to act on.
        bool always;
    } actions[] = {{"Add Data Source", &ManageDataSourcesPage::addLink, false, true},
                   {"View Data Source", &ManageDataSourcesPage::viewLink, true, false},
                   {"Edit Data Source", &ManageDataSourcesPage::editLink, false, false},
                   {"Delete Data Source", &ManageDataSourcesPage::deleteLink, false, false},
                   {"Clone Data Source", &ManageDataSourcesPage::cloneLink, false, false},
                   {"Import Data Source", &ManageDataSourcesPage::importLink, false, false},
                   {"Export Data Source", &ManageDataSourcesPage::exportLink, false, false}};
    for (const Action& action : actions) {
        // Comparing addresses finds the first entry, which needs no paragraph break before it.
        if (&action != actions)
            write->nextPara();
        qv::Link* link = write->link(ShellLinks::pass());
        link->action().bind(this, action.run);
        if (!action.always && !hasFocus)
            qv::disableForReason(*link, com::String(action.text),
                                 com::String("Highlight a data source of the list first."));
        if (action.bold)
            write->boldFont(1000);
        write->text(action.text);
        write->endLink();
        if (action.bold)
            write->plainFont(1000);
    }
    write->close();
    return menu;
}

// Saves the highlighted data source before the grid is rebuilt. _keepSelection suppresses this
// once: after a store, _selection already names the new entry, and the old highlight would replace
// it.
void ManageDataSourcesPage::willRefresh()
{
    if (_keepSelection) {
        _keepSelection = false;
        return;
    }
    _selection = focusedDataSource();
}

// Prefers the row with focus and falls back to the first selected block. Returns null without a
// grid, without such a row, or for a block that carries no data source.
odbc::SignOn* ManageDataSourcesPage::focusedDataSource() const
{
    if (!_grid)
        return nullptr;
    qv::Block* block = _grid->focusRow();
    if (!block && !_grid->findFirstSelectedBlock(block))
        return nullptr;
    return block ? dynamic_cast<odbc::SignOn*>(block->parameterObject()) : nullptr;
}

// Runs one page as a process of its own. With an empty completion the answer is not used, which is
// why callers that expect nothing back pass nullptr and {}.
void ManageDataSourcesPage::startStep(qv::Page* step, com::Object* answer, const Completion& completion)
{
    qv::Process* process = qv::Process::create(nullptr);
    if (!completion.isEmpty())
        process->setCompletion(completion, answer);
    process->appendStep(step);
    startProcess(process);
}

void ManageDataSourcesPage::showFailure(const com::Exception& failure)
{
    _attention = failure.traceText();
    showAttentionForException(failure);
}

void ManageDataSourcesPage::addDataSource()
{
    AddDataSourceTypePage::Result* result = AddDataSourceTypePage::Result::create();
    startStep(AddDataSourceTypePage::create(result), result, Completion(this, &ManageDataSourcesPage::pageReturned));
}

void ManageDataSourcesPage::viewDataSource()
{
    odbc::SignOn* dataSource = focusedDataSource();
    if (!dataSource)
        return;
    _selection = dataSource;
    // Creating the view page is inside the try as well, so a failure there is shown on this page.
    try {
        if (dataSource->type() == odbc::SignOn::LocalDB)
            startStep(ViewLocalDBPage::create(dataSource, false), nullptr, {});
        else
            startStep(ViewDataSourcePage::create(dataSource), nullptr, {});
    } catch (const com::Exception& failure) {
        showFailure(failure);
    }
}

void ManageDataSourcesPage::editDataSource()
{
    if (odbc::SignOn* dataSource = focusedDataSource()) {
        _selection = dataSource;
        startStep(EditDataSourcePage::createForEdit(dataSource), nullptr, {});
    }
}

void ManageDataSourcesPage::deleteDataSource()
{
    if (odbc::SignOn* dataSource = focusedDataSource())
        startStep(DeleteDataSourcePage::create(dataSource), nullptr, {});
}

void ManageDataSourcesPage::cloneDataSource()
{
    odbc::SignOn* dataSource = focusedDataSource();
    if (!dataSource)
        return;
    // Starts out holding null. If it is still null when pageReturned() gets it, nothing was
    // stored.
    auto* stored = EditDataSourcePage::Answer::create(nullptr);
    startStep(EditDataSourcePage::createForClone(dataSource, stored), stored,
              Completion(this, &ManageDataSourcesPage::pageReturned));
}

// An exception from the file dialog or from the import itself is shown here; declining the dialog
// changes nothing.
void ManageDataSourcesPage::importDataSource()
{
    file::Path path;
    try {
        if (askForFile(this, file::Path::Dialogs::Open, "Import Data Source from", "Data Source import (*.xml)|*.xml",
                       "xml", path))
            importFile(path);
    } catch (const com::Exception& failure) {
        showFailure(failure);
    }
}

// Replaces the seven characters tested below with '-', so that the name can serve as a proposed
// file name: "Sales/EU: live" becomes "Sales-EU- live Data Source.xml". Two names can end up the
// same.
com::String ManageDataSourcesPage::exportFileName(const com::String& name)
{
    std::string text = name.text();
    for (char& c : text)
        if (c == '<' || c == '>' || c == ':' || c == '"' || c == '/' || c == '\\' || c == '|')
            c = '-';
    return com::String::formatted("%s Data Source.xml", text.c_str());
}

void ManageDataSourcesPage::exportDataSource()
{
    odbc::SignOn* dataSource = focusedDataSource();
    if (!dataSource)
        return;
    file::Path path(exportFileName(dataSource->name()));
    try {
        if (askForFile(this, file::Path::Dialogs::SaveAs, "Export Data Source to", "Data Source export (*.xml)|*.xml",
                       "xml", path))
            dataSource->exportFile(path);
    } catch (const com::Exception& failure) {
        showFailure(failure);
    }
}

// Reads the file into an editor and stores it only once the type and name checks have passed.
// Reached from the menu and from the add pages.
void ManageDataSourcesPage::importFile(const file::Path& path)
{
    _attention = com::String();
    odbc::SignOnEditor editor;
    editor.createInSet(dataSources());
    editor.importFile(path);
    // A LocalDB database name the private server would refuse is refused before anything is
    // stored, with the server's reason.
    if (editor.type() == odbc::SignOn::LocalDB)
        odbc::SignOn::checkLocalDBName(editor.database());
    odbc::SignOn* existing = nullptr;
    // A name already in use is not overwritten. The editor is dropped unsaved, and only the name
    // and path go to the confirmation page; replaceReturned() reads the file again.
    if (dataSources()->findByName(editor.name(), existing)) {
        auto* detail = ReplaceDataSourcePage::Detail::create(editor.name(), path);
        startStep(ReplaceDataSourcePage::create(detail), detail,
                  Completion(this, &ManageDataSourcesPage::replaceReturned));
        return;
    }
    odbc::SignOn* stored = editor.save();
    // True means a follow-up page has been started, and its return decides about closing. Closing
    // or refreshing here as well would interfere with that page.
    if (storedDataSource(stored))
        return;
    if (_closeAfterAdd)
        nextStep();
    else
        refresh();
}

// Makes the stored data source the one to highlight after the next refresh. For a LocalDB it also
// opens its view page and returns true, telling the caller to leave the rest to pageReturned().
// For other types it returns false and the caller finishes.
bool ManageDataSourcesPage::storedDataSource(odbc::SignOn* dataSource)
{
    _selection = dataSource;
    _keepSelection = true;
    if (dataSource->type() != odbc::SignOn::LocalDB)
        return false;
    auto* ended = var::Boolean::create(false);
    startStep(ViewLocalDBPage::create(dataSource, _closeAfterAdd), ended,
              Completion(this, &ManageDataSourcesPage::pageReturned));
    return true;
}

// Imports the file into the existing entry instead of creating a second one with the same name.
// The entry is looked up by name again because the detail holds no pointer to it.
void ManageDataSourcesPage::replaceReturned(qv::Page*, com::Object* answer, bool&)
{
    auto* detail = dynamic_cast<ReplaceDataSourcePage::Detail*>(answer);
    if (!detail)
        return;
    odbc::SignOn* dataSource = nullptr;
    if (!dataSources()->findByName(detail->name, dataSource))
        throw e::Assertion("FrameworkApplication::singleton().dataSourceSet()->find(dataSource, detail->name())",
                           __FILE__, __LINE__);
    odbc::SignOnEditor editor;
    editor.edit(dataSources(), dataSource);
    editor.importFile(detail->file);
    // This is a new editor filled from the file a second time, so the check made in importFile()
    // is repeated before saving.
    if (editor.type() == odbc::SignOn::LocalDB)
        odbc::SignOn::checkLocalDBName(editor.database());
    storedDataSource(editor.save());
}

// Shared completion for several steps, told apart by the type of the answer: the kind chosen for
// an add, the data source stored by an edit page, or the Boolean from the LocalDB page opened by
// storedDataSource().
void ManageDataSourcesPage::pageReturned(qv::Page*, com::Object* answer, bool&)
{
    if (auto* result = dynamic_cast<AddDataSourceTypePage::Result*>(answer)) {
        // Choosing a file to import ends the add here, since importFile() does the storing and any
        // closing itself.
        if (!result->importFile.isEmpty()) {
            importFile(result->importFile);
            return;
        }
        auto* stored = EditDataSourcePage::Answer::create(nullptr);
        // A hostedKind other than 0 selects the hosted form; only with 0 does result->type count.
        EditDataSourcePage* edit = result->hostedKind != 0
            ? EditDataSourcePage::createForAddHosted(stored, result->hostedKind)
            : EditDataSourcePage::createForAdd(result->type, stored);
        // Comes back to this same method, this time with an EditDataSourcePage::Answer, and so
        // takes the next branch.
        startStep(edit, stored, Completion(this, &ManageDataSourcesPage::pageReturned));
        return;
    }
    if (auto* stored = dynamic_cast<EditDataSourcePage::Answer*>(answer)) {
        // Stops if nothing was stored, or if a LocalDB page has been opened; in the second case
        // closing waits until that page returns its Boolean.
        if (!stored->object() || storedDataSource(stored->object()))
            return;
        if (_closeAfterAdd)
            nextStep();
        return;
    }
    if (dynamic_cast<var::Boolean*>(answer) && _closeAfterAdd)
        nextStep();
}

}  // namespace framework
