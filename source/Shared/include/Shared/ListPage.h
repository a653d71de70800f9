// The base of the list pages: criteria entries above one list, and the links "Search", "Print" and
// "Export to Excel". The page describes its list once, in write(TableWriter&), and the print and
// the workbook are that description written by their writers; the grid on the screen shows the
// same rows (a ListGrid's columns, or the page's own writing through a GridTableWriter).
//
// "Search" checks the entries and writes the page again; "Print" and "Export to Excel" check the
// entries too, since what is written is what the form shows, then write the document into a new
// file of the temporary folders and hand it to the desktop: a failure shows on the page, and a
// document the desktop could not open offers its folder. A list of a workbook alone offers no
// "Print"; a list whose workbook is laid out otherwise than most gives its layout as it is made.
// GUI thread only.
#pragma once

#include "Shared/WorkbookTableWriter.h"
#include "entries/EntryPage.h"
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
    // The criteria as a form, then the list.
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // A page that keeps what it found between searches forgets it here.
    virtual void searchClicked(qv::Link* link = nullptr);
    void printClicked(qv::Link* link = nullptr);
    void exportToExcelClicked(qv::Link* link = nullptr);

    // The print or the workbook written into a new file of the temporary folders; its path. A
    // failure leaves no path.
    void writePrint(file::Path& written);
    void writeWorkbook(file::Path& written);

    // The list as the writer's output shows it: begin with the documents' title, the lines and
    // criteria, the table, end.
    virtual void write(fabrication::TableWriter& writer) = 0;

protected:
    explicit ListPage(const com::String& title, bool landscape = true, WorkbookTableWriter::Layout workbook = {})
        : EntryPage(title), _landscape(landscape), _workbook(workbook)
    {}

    virtual void writeCriteria(fabrication::FormWriter& form) {}
    virtual void writeList(fabrication::SectWriter& writer) {}

    // Set by the page as it is made: false for a list of a workbook alone.
    bool printOffered = true;

private:
    bool _landscape;
    WorkbookTableWriter::Layout _workbook;
};
