/*
 * Lays out a list page as introduction, criteria and list, and offers to search it, print it or
 * export it. Print and export send the same writeTo through different table writers, so a change
 * there shows in both documents. All three actions stop when checkEntries fails.
 */
#include "Shared/ListPage.h"

#include "Shared/Documents.h"
#include "Shared/PrintTableWriter.h"
#include "Shared/WorkbookTableWriter.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

void ListPage::writeBody(fabrication::SectWriter& writer)
{
    writeIntroduction(writer);
    {
        fabrication::FormWriter form(writer, false);
        writeCriteria(form);
    }
    writeList(writer);
}

void ListPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    using fabrication::TableWriter;
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ListPage::searchClicked);
    // _documents is a set of bits: each document's link appears only when its bit is set.
    if ((_documents & TableWriter::Print) != 0) {
        writer.link(writeRule(TableWriter::Print), com::String("Print"));
        writer.linkAction().bind(this, &ListPage::printClicked);
    }
    if ((_documents & TableWriter::Workbook) != 0) {
        writer.link(writeRule(TableWriter::Workbook), com::String("Export to Excel"));
        writer.linkAction().bind(this, &ListPage::exportToExcelClicked);
    }
}

void ListPage::searchClicked(qv::Link*)
{
    if (!checkEntries())
        return;
    // The subclass hears of the search before the page is rewritten, so the new list can reflect
    // it.
    searched();
    refresh();
}

void ListPage::writeAndOpen(const std::function<void(file::Path&)>& write)
{
    if (checkEntries())
        shared::openWritten(*this, write);
}

void ListPage::printClicked(qv::Link*)
{
    writeAndOpen([this](file::Path& written) { writePrint(written); });
}

void ListPage::exportToExcelClicked(qv::Link*)
{
    writeAndOpen([this](file::Path& written) { writeWorkbook(written); });
}

void ListPage::writePrint(file::Path& written)
{
    // Declared before the writer so that it is destroyed after it; objects autoreleased while
    // writing outlive the writer.
    com::AutoreleaseScope scope;
    PrintTableWriter writer(written, _landscape);
    writeTo(writer);
}

void ListPage::writeWorkbook(file::Path& written)
{
    com::AutoreleaseScope scope;
    WorkbookTableWriter writer(written, _workbook);
    writeTo(writer);
}
