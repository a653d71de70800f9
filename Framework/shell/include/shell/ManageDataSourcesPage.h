// The page that lists the data source definitions of the application's set and where the user
// adds, views, edits, deletes, clones, imports and exports them. It keeps no data of its own:
// every rebuild reads the set again, and what the pages it opens store comes back through their
// completions.
//
// Opened with no definition at all, it goes straight to the kind page, and the first definition
// stored completes its process, so that a caller that had none gets its answer. GUI thread only.
#pragma once

#include "core/comString.h"
#include "io/filePath.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPage.h"

namespace odbc {
class SignOn;
}

namespace framework {

class ManageDataSourcesPage : public qv::Page {
public:
    static ManageDataSourcesPage* create();

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeGridMenu(qv::Grid* grid, bool hasFocus) override;
    void willRefresh() override;
    void dealloc() override;

    // The links of the grid menu; all but add and import act on the focused row's data source.
    void addDataSource();
    void viewDataSource();
    void editDataSource();
    void deleteDataSource();
    void cloneDataSource();
    void importDataSource();
    void exportDataSource();
    // Reads an export file: a new name is stored at once, an existing one asks to replace it.
    void importFile(const file::Path& path);

    // "<name> Data Source.xml", with the characters a file name cannot hold as "-".
    static com::String exportFileName(const com::String& name);

    bool closeAfterAdd() const { return _closeAfterAdd; }
    odbc::SignOn* selection() const { return _selection; }
    qv::Grid* grid() const { return _grid; }
    // The last message shown (empty when none).
    const com::String& attention() const { return _attention; }

private:
    ManageDataSourcesPage();
    odbc::SignOn* focusedDataSource() const;
    // A new process under the page whose single step is `step`.
    void startStep(qv::Page* step, com::Object* answer, const Completion& completion);
    // The data source that was just stored becomes the selection; a LocalDB one shows its view.
    // Answers true when the view was opened.
    bool storedDataSource(odbc::SignOn* dataSource);
    void showFailure(const com::Exception& failure);
    void pageReturned(qv::Page* parent, com::Object* answer, bool& accepted);
    void replaceReturned(qv::Page* parent, com::Object* answer, bool& accepted);
    void activated(qv::Grid*) { viewDataSource(); }
    void addLink(qv::Link*) { addDataSource(); }
    void viewLink(qv::Link*) { viewDataSource(); }
    void editLink(qv::Link*) { editDataSource(); }
    void deleteLink(qv::Link*) { deleteDataSource(); }
    void cloneLink(qv::Link*) { cloneDataSource(); }
    void importLink(qv::Link*) { importDataSource(); }
    void exportLink(qv::Link*) { exportDataSource(); }

    bool _closeAfterAdd = true;
    bool _keepSelection = false;
    com::Retained<qv::Grid> _grid;
    com::Retained<odbc::SignOn> _selection;
    com::String _attention;
};

}  // namespace framework
