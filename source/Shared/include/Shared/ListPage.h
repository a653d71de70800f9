// The base of the list pages: criteria entries above one list, and the links "Search", "Print" and
// "Export to Excel". The page describes its list once, in writeTo(TableWriter&), and the print and
// the workbook are that description written by their writers; the grid on the screen shows the
// same rows (a ListGrid's columns, or the page's own writing through a GridTableWriter).
//
// "Search" checks the entries and writes the page again; "Print" and "Export to Excel" check the
// entries too, since what is written is what the form shows, then write the document into a new
// file of the temporary folders and hand it to the desktop: a failure shows on the page, and a
// document the desktop could not open offers its folder. A page may offer one of the documents
// only, or none and links of its own after the base's, and grey a document's link for a user who
// may not have it; a page whose workbook is laid out otherwise than a list's gives its layout as
// it is made. GUI thread only.
#pragma once

#include <functional>

#include "Shared/WorkbookTableWriter.h"
#include "entries/EntryPage.h"
#include "entries/LinkRule.h"
#include "io/filePath.h"
#include "records/TableWriter.h"

namespace fabrication {
class FormWriter;
}
namespace qv {
class Link;
}

class ListPage : public fabrication::EntryPage {
public:
    // The introduction, the criteria as a form, then the list.
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    void searchClicked(qv::Link* link = nullptr);
    void printClicked(qv::Link* link = nullptr);
    void exportToExcelClicked(qv::Link* link = nullptr);

    // The print or the workbook written into a new file of the temporary folders; its path. A
    // failure leaves no path.
    void writePrint(file::Path& written);
    void writeWorkbook(file::Path& written);

    // The list as the writer's output shows it: begin with the documents' title, the lines and
    // criteria, the table, end.
    virtual void writeTo(fabrication::TableWriter& writer) = 0;

protected:
    // The documents offered: Workbook, Print or both (TableWriter outputs), or none for a page
    // whose documents are links of its own.
    explicit ListPage(const com::String& title, bool landscape = true, WorkbookTableWriter::Layout workbook = {},
                      unsigned documents = fabrication::TableWriter::Documents)
        : EntryPage(title), _landscape(landscape), _workbook(workbook), _documents(documents)
    {}

    // What stands above the criteria: a line saying what the list is for, a heading.
    virtual void writeIntroduction(fabrication::SectWriter& writer) {}
    virtual void writeCriteria(fabrication::FormWriter& form) {}
    virtual void writeList(fabrication::SectWriter& writer) {}
    // The layout the page was made with, for a workbook of its own link.
    const WorkbookTableWriter::Layout& workbookLayout() const { return _workbook; }
    // A document of the page's own link written and handed to the desktop as the base's are, once
    // the entries let it go ahead.
    void writeAndOpen(const std::function<void(file::Path&)>& write);
    // The rule the document's link is written by (LinkRule: the right the document needs, and any
    // other reason that stops it): greyed while it greys, saying why, and refused in the link's name
    // when followed. The base needs nothing.
    virtual fabrication::LinkRule writeRule(fabrication::TableWriter::Output document) { return {}; }
    // Whether the entries let a search or a document go ahead: their checks, unless the page's
    // list itself says what is wrong with them.
    virtual bool checkEntries() { return check(); }
    // After "Search" has passed the entries' checks, before the page is written again: a page
    // that keeps what it found between searches forgets it here.
    virtual void searched() {}

private:
    bool _landscape;
    WorkbookTableWriter::Layout _workbook;
    unsigned _documents;
};
