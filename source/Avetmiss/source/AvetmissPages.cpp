/*
 * Draws a collection's file table and supplies the shared machinery for the pages opened from it,
 * which show one record, a list or a comparison of two sets. A click on the table goes through
 * openAvetmissPage, which builds a page by name and starts it as a process on top of the current
 * one. The view base writes label and value rows, and its compare methods put an earlier value,
 * greyed, in the cell before the later one. The list base draws in a fixed order: beginList,
 * column counting, writeGrid, writePager, headings, beginRows, then the rows. Its menu and pager
 * handlers change the page index or settings and call refresh.
 */
#include "Avetmiss/AvetmissPages.h"

#include <iterator>

#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissPageWriting.h"
#include "Avetmiss/AvetmissRecord.h"
#include "core/comException.h"
#include "entries/LinkNumber.h"
#include "entries/LinkRule.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"
#include "values/comEditText.h"

namespace {

using avetmisspages::Bold;
using avetmisspages::newCellIn;
using avetmisspages::newGrid;
using avetmisspages::RAPTSystem;

// The only record of a kind's list: none unless its first record is also its last.
template <class Kind>
AvetmissRecord* onlyRecord(AvetmissCollection& collection)
{
    auto& list = collection.list<Kind>();
    Kind* first = list.first();
    return first != nullptr && first == list.last() ? first : nullptr;
}

// A row of the file table: a file's pages and titles, or a summary's own.
struct FileRow {
    // A file's index, or -1, -2, -3 for the funding, outcome and RAPT funding summaries.
    int file;
    // Null marks a summary row. linkClicked tests this before it looks for a single record, so a
    // summary goes to its list page even when its count is 1.
    AvetmissRecord* (*only)(AvetmissCollection&);
    // The three strings below are read just for rows with a negative file; a row with a real file
    // takes its texts and pages from avetmisspages::Files.
    const char* singular = nullptr;
    const char* plural = nullptr;
    const char* summaryPage = nullptr;

    const char* label() const { return file >= 0 ? avetmisspages::Files[file].label : ""; }
    const char* title(int count) const
    {
        // A count of 0 takes the plural, as any count but 1 does.
        if (file < 0)
            return count == 1 ? singular : plural;
        return count == 1 ? avetmisspages::Files[file].singular : avetmisspages::Files[file].plural;
    }
    const char* recordPage() const { return file >= 0 ? avetmisspages::Files[file].recordPage : nullptr; }
    const char* listPage() const { return file >= 0 ? avetmisspages::Files[file].listPage : summaryPage; }
};

// Row order is display order and also the link numbering, so it differs from the file index once
// the summaries come in. Link 12 is position 11, which is file 9, while link 10 is position 9, the
// funding summary.
const FileRow NatRows[] = {
    {0, onlyRecord<AvetmissOrganisation>},
    {1, onlyRecord<AvetmissLocation>},
    {2, onlyRecord<AvetmissCourse>},
    {3, onlyRecord<AvetmissModule>},
    {4, onlyRecord<AvetmissStudent>},
    {5, onlyRecord<AvetmissPostal>},
    {6, onlyRecord<AvetmissDisability>},
    {7, onlyRecord<AvetmissPriorEducation>},
    {8, onlyRecord<AvetmissActivity>},
    {-1, nullptr, "Funding contract", "Funding contracts", "AvetmissViewFundingsPage"},
    {-2, nullptr, "Outcome", "Outcomes", "AvetmissViewOutcomesPage"},
    {9, onlyRecord<AvetmissQualification>},
};

// File numbers carry on from NatRows because both tables index the same Files array; link 3 here
// is position 2, the summary with file -3.
const FileRow RaptRows[] = {
    {10, onlyRecord<AvetmissRAPTStudent>},
    {11, onlyRecord<AvetmissRAPTEnrolment>},
    {-3, nullptr, "Funding Contract", "Funding Contracts", "AvetmissViewRAPTFundingsPage"},
};

bool isRAPT(const AvetmissCollection& collection) { return collection.system.identity() == RAPTSystem; }

// The summaries have no entry in counts, so each negative file needs its own case. A new summary
// row without one would fall to the default and pass a negative index to counts.
int countOf(const AvetmissCollection& collection, const FileRow& row)
{
    switch (row.file) {
    case -1: return collection.fundingCount;
    case -2: return collection.outcomeCount;
    case -3: return collection.raptFundingCount;
    default: return collection.counts(row.file).records;
    }
}

// Leaves the writer in the plain font, so text the caller adds next to it is not bold.
void boldThenPlain(qv::Write* writer, const com::String& text)
{
    writer->boldFont(Bold);
    writer->textString(text);
    writer->plainFont(Bold);
}

bool sameIgnoringCase(const com::String& a, const com::String& b) { return a.compareToIgnoringCase(b) == 0; }

}  // namespace

// The new page becomes the single step of a fresh process that runs under the given page. The
// number reaches the page as its argument; this file passes a mark for files and 0 for summaries.
void openAvetmissPage(qv::Page* under, const char* name, com::Object* object, int number)
{
    if (under == nullptr)
        throw e::Assertion("page", __FILE__, __LINE__);
    PageArguments arguments;
    arguments.object = object;
    arguments.number = number;
    qv::Page* page = PageFactories::makePage(name, arguments);
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(page);
    under->startProcess(process);
}

// ---- The file table ----------------------------------------------------------------------------

AvetmissCollectionNavigate::~AvetmissCollectionNavigate() { _collection.clear(); }

void AvetmissCollectionNavigate::write(qv::Sect* sect)
{
    if (!_collection)
        throw e::Assertion("collection", __FILE__, __LINE__);
    qv::Write* writer = qv::Write::create();
    qv::Lay* layout = qv::Lay::create();
    qv::Grid* grid = newGrid(writer, sect);
    const bool rapt = isRAPT(*_collection);
    const FileRow* rows = rapt ? RaptRows : NatRows;
    const int count = rapt ? int(std::size(RaptRows)) : int(std::size(NatRows));
    // The first band is opened here and the later ones at the foot of the loop, so that no empty
    // band follows the last row.
    layout->addBlock(grid, qv::Block::Band);
    for (int i = 0; i < count; ++i) {
        const FileRow& row = rows[i];
        const int records = countOf(*_collection, row);
        newCellIn(writer, layout);
        boldThenPlain(writer, com::String(row.label()));
        newCellIn(writer, layout);
        writer->plainFont(Bold);
        // The collection's pages ask no right as they are followed: each shows another part of the
        // collection that the page which opened it asked the right to see.
        qv::Link* link = fabrication::openLink(*writer, fabrication::noRight(), com::String(row.title(records)));
        writer->text(row.title(records));
        writer->endLink();
        // Link numbers start at 1; linkClicked subtracts 1 to get back to the table position.
        fabrication::setLinkNumber(link, i + 1);
        link->action().bind(this, &AvetmissCollectionNavigate::linkClicked);
        // A row with no records stays in the table with its link disabled and the reason given,
        // and linkClicked repeats the test on the count at the time of the click.
        if (records == 0)
            fabrication::disableFor(*link, row.title(records), com::String("The set holds none of these."));
        newCellIn(writer, layout, 2);
        writer->plainFont(Bold);
        writer->format(records == 1 ? "%d record" : "%d records", records);
        // With the 12 rows of NatRows this runs 11 times; the last row is closed after the loop
        // instead.
        if (i + 1 < count) {
            writer->close();
            layout->nextRow();
            layout->addBlock(grid, qv::Block::Band);
        }
    }
    writer->close();
    layout->releaseBlock();
}

// Works out the table, row and count afresh from the collection, so the choice between record page
// and list page follows the count at the click, not the one that was drawn.
void AvetmissCollectionNavigate::linkClicked(qv::Link* link)
{
    if (!_collection || _page == nullptr)
        return;
    const bool rapt = isRAPT(*_collection);
    const int index = fabrication::linkNumber(link) - 1;
    const int count = rapt ? int(std::size(RaptRows)) : int(std::size(NatRows));
    // The two tables differ in length, so the position is checked against the table chosen now
    // before it is used as an index.
    if (index < 0 || index >= count)
        return;
    const FileRow& row = (rapt ? RaptRows : NatRows)[index];
    const int records = countOf(*_collection, row);
    if (records <= 0)
        return;
    if (row.only == nullptr) {
        // The summaries have no one-record page.
        openAvetmissPage(_page, row.listPage(), _collection, 0);
        return;
    }
    // The count decides the route, but the record itself comes from the list. If the list does not
    // hold exactly one, the lookup gives null and no page opens.
    if (records == 1) {
        if (AvetmissRecord* record = row.only(*_collection))
            openAvetmissPage(_page, row.recordPage(), record, AvetmissCollection::NoMark);
        return;
    }
    openAvetmissPage(_page, row.listPage(), _collection, AvetmissCollection::NoMark);
}

// ---- The page bases ----------------------------------------------------------------------------

AvetmissBasePage::AvetmissBasePage(const com::String& title, const AvetmissCollection* collection) : qv::Page(title)
{
    // This check serves both constructors, since the one taking a record delegates here.
    if (collection == nullptr)
        throw e::Assertion("collection", __FILE__, __LINE__);
    release = collection->release;
    system = collection->system;
}

// A null record is passed on as a null collection, so it ends in the same assertion instead of
// being dereferenced in the initialiser.
AvetmissBasePage::AvetmissBasePage(const com::String& title, const AvetmissRecord* record)
    : AvetmissBasePage(title, record != nullptr ? record->collection() : nullptr)
{}

// Each level lets go of its own members first and calls its base last; the derived versions below
// follow the same order.
void AvetmissBasePage::dealloc()
{
    layout = nullptr;
    writer = nullptr;
    qv::Page::dealloc();
}

// Has to run before any of the writing helpers, which use writer and layout without checking them.
// beginGrid and beginList both do this.
void AvetmissBasePage::makeWriters()
{
    writer = qv::Write::create();
    layout = qv::Lay::create();
}

AvetmissViewPage::AvetmissViewPage(const com::String& title, const AvetmissCollection* collection, int mark)
    : AvetmissBasePage(title, collection), _mark(mark)
{}

AvetmissViewPage::AvetmissViewPage(const com::String& title, const AvetmissRecord* record, int mark)
    : AvetmissBasePage(title, record), _mark(mark)
{}

void AvetmissViewPage::dealloc()
{
    grid = nullptr;
    AvetmissBasePage::dealloc();
}

void AvetmissViewPage::beginGrid(qv::Sect* sect)
{
    makeWriters();
    grid = newGrid(writer, sect);
    layout->addBlock(grid, qv::Block::Band);
}

// The font is set again for each cell, so bold left over from a heading or label does not carry
// into the value. Alignment 2 is the one the right-hand headings use.
void AvetmissViewPage::newCell(int alignment)
{
    newCellIn(writer, layout, alignment);
    writer->plainFont(Bold);
}

// Ends by opening the value's cell, so the caller writes the value straight away, or calls a
// compare method, and then endRow.
void AvetmissViewPage::writeLabel(const com::String& text)
{
    newCellIn(writer, layout, 2);
    writer->boldFont(Bold);
    writer->textString(text);
    writer->character(':');
    writer->plainFont(Bold);
    newCell();
}

void AvetmissViewPage::endRow()
{
    writer->close();
    layout->nextRow();
}

// Strips leading zeros alone: "00120" becomes "120" and "0105" becomes "105". A code made up of
// zeros, an empty one or one with no characters behind it gives empty text.
com::String AvetmissViewPage::withoutZeros(const com::String& code)
{
    const char* text = code.cString() != nullptr ? code.cString() : "";
    while (*text == '0')
        ++text;
    return com::String(text);
}

void AvetmissViewPage::writeText(const com::String& text) { writer->textString(text); }

void AvetmissViewPage::writeDate(const com::Clock& date)
{
    if (!date.isNull())
        writer->text(date.dateText());
}

// Null is a separate flag so that a real zero is printed as 0 while a missing value leaves the
// cell blank.
void AvetmissViewPage::writeInteger(int32_t value, bool isNull)
{
    if (!isNull)
        writer->format("%d", value);
}

// The AVETMISS code is written in bold whatever the state is; the ordinary code after it is left
// out when the state is not valid.
void AvetmissViewPage::writeState(const com::State& state)
{
    writer->boldFont(Bold);
    writer->text(state.avetmissCode());
    writer->plainFont(Bold);
    writer->character(' ');
    writer->text(state.isValid() ? state.code() : "");
}

void AvetmissViewPage::writeCodeAndTitle(const com::String& code, const com::String& title)
{
    boldThenPlain(writer, code);
    writer->character(' ');
    writer->textString(title);
}

void AvetmissViewPage::writeCodeWithoutZeros(const com::String& code, const com::String& title)
{
    writeCodeAndTitle(withoutZeros(code), title);
}

// The link goes on the name, with the identifier in bold before it, or on the identifier when
// there is no name. No action is bound here: the caller receives the link through the out
// parameter and binds it. False means the record was null and nothing was written.
bool AvetmissViewPage::writeRecordLink(const AvetmissRecord* record, qv::Link** link)
{
    // Cleared before the early return, so a caller does not go on to use a pointer left from a
    // previous call.
    if (link != nullptr)
        *link = nullptr;
    if (record == nullptr)
        return false;
    qv::Link* written = nullptr;
    if (record->name().isEmpty()) {
        written = fabrication::openLink(*writer, fabrication::noRight(), record->identifier());
        writer->textString(record->identifier());
        writer->endLink();
    } else {
        if (!record->identifier().isEmpty()) {
            boldThenPlain(writer, record->identifier());
            writer->character(' ');
        }
        written = fabrication::openLink(*writer, fabrication::noRight(), record->name());
        writer->textString(record->name());
        writer->endLink();
    }
    if (link != nullptr)
        *link = written;
    return true;
}

// Whatever the callback writes falls inside the label, which endLink closes before it is disabled.
// The callback must therefore write to this page's writer and stay within the current cell.
template <class Writing>
void AvetmissViewPage::greyed(Writing writing)
{
    qv::Label* label = writer->label();
    writing();
    writer->endLink();
    label->setEnabled(false);
}

// Expects the earlier value's cell to be open already, as writeLabel leaves it. Equal dates leave
// that cell blank, but the next cell is opened either way, so the later value stays in its own
// column. The other compare methods for views work the same way.
void AvetmissViewPage::compareDate(const com::Clock& earlier, const com::Clock& later)
{
    if (earlier.value() != later.value())
        greyed([&] { writeDate(earlier); });
    newCell();
    writeDate(later);
}

// Two nulls are equal whatever the integers beside them hold, and null against 0 is a difference.
// For 5 and 7 the first cell shows a greyed 5 and the second 7; for 7 and 7 the first is blank.
void AvetmissViewPage::compareInteger(int32_t earlier, bool earlierNull, int32_t later, bool laterNull)
{
    if (earlierNull != laterNull || (!earlierNull && earlier != later))
        greyed([&] { writeInteger(earlier, earlierNull); });
    newCell();
    writeInteger(later, laterNull);
}

void AvetmissViewPage::compareState(const com::State& earlier, const com::State& later)
{
    if (earlier.value() != later.value())
        greyed([&] { writeState(earlier); });
    newCell();
    writeState(later);
}

void AvetmissViewPage::compareText(const com::String& earlier, const com::String& later)
{
    // A change of letter case alone is no change to the register.
    if (!sameIgnoringCase(earlier, later))
        greyed([&] { writeText(earlier); });
    newCell();
    writeText(later);
}

// The codes alone decide: "abc01" against "ABC01" leaves the earlier cell blank, and so does a
// title that changed under the same code.
void AvetmissViewPage::compareCodeAndTitle(const com::String& earlierCode, const com::String& earlierTitle,
                                           const com::String& laterCode, const com::String& laterTitle)
{
    if (!sameIgnoringCase(earlierCode, laterCode))
        greyed([&] { writeCodeAndTitle(earlierCode, earlierTitle); });
    newCell();
    writeCodeAndTitle(laterCode, laterTitle);
}

// Codes are compared before their zeros are removed, so "051" and "51" count as different although
// both are shown as "51".
void AvetmissViewPage::compareCodeWithoutZeros(const com::String& earlierCode, const com::String& earlierTitle,
                                               const com::String& laterCode, const com::String& laterTitle)
{
    if (!sameIgnoringCase(earlierCode, laterCode))
        greyed([&] { writeCodeWithoutZeros(earlierCode, earlierTitle); });
    newCell();
    writeCodeWithoutZeros(laterCode, laterTitle);
}

// Records differ when just one of them exists or when their identifiers differ; a changed name
// under the same identifier is not shown. The result and the out parameter concern the later
// record alone.
bool AvetmissViewPage::compareRecordLink(const AvetmissRecord* earlier, const AvetmissRecord* later, qv::Link** link)
{
    const bool differ = (earlier == nullptr) != (later == nullptr) ||
        (earlier != nullptr && later != nullptr && earlier->identifier() != later->identifier());
    // The earlier record is the other collection's: its link greys with its label and opens nothing.
    if (differ && earlier != nullptr)
        greyed([&] {
            qv::Link* old = nullptr;
            // The text passed on is the one writeRecordLink put in the link: the name, or the
            // identifier when the name is empty.
            if (writeRecordLink(earlier, &old) && old != nullptr)
                fabrication::disableFor(*old, earlier->name().isEmpty() ? earlier->identifier() : earlier->name(),
                                        com::String("The record is the earlier set's: this page opens the later "
                                                    "set's records only."));
        });
    newCell();
    return writeRecordLink(later, link);
}

// ---- The list base -----------------------------------------------------------------------------

AvetmissListPage::AvetmissListPage(const com::String& title, AvetmissCollection* collection, int mark)
    : AvetmissViewPage(title, collection, mark)
{}

void AvetmissListPage::dealloc()
{
    _collection.clear();
    _listGrid.clear();
    _selected = nullptr;
    _menuWriter = nullptr;
    AvetmissViewPage::dealloc();
}

// Starts a fresh drawing: the old grid is dropped and the column count goes back to the columns
// that are always shown. Optional ones are added through countColumnIf before writePager uses the
// total as its span.
qv::Lay* AvetmissListPage::beginList(int fixedColumns)
{
    _listGrid.clear();
    _columnCount = fixedColumns;
    makeWriters();
    return layout;
}

// Hands the flag back so that the caller can count a column and keep its condition in one step.
// Three fixed columns and two true flags give a span of 5.
bool AvetmissListPage::countColumnIf(bool flag)
{
    if (flag)
        ++_columnCount;
    return flag;
}

void AvetmissListPage::writeGrid(qv::Sect* sect)
{
    _listGrid = newGrid(writer, sect, 3);
    _listGrid->activation().bind(this, &AvetmissListPage::rowActivated);
}

// Call this before beginRows, which works out the rows to skip from the page index corrected here.
// If a page held 50 rows, a total of 120 with index 5 would give 119 / 50 = 2, the third page, and
// (120 + 49) / 50 = 3 page numbers. A negative total leaves the index alone and writes no pager.
void AvetmissListPage::writePager(int total)
{
    // A page past the last (the list shrank since the page was chosen) shows the last page, so
    // the records found are never out of reach.
    if (total >= 0 && _pageIndex * RowsPerPage >= total)
        _pageIndex = total > 0 ? (total - 1) / RowsPerPage : 0;
    if (total < RowsPerPage)
        return;
    writer->close();
    layout->addBlock(_listGrid, qv::Block::Band);
    newCellIn(writer, layout, 0, _columnCount);
    avetmisspages::writePageNumbers(
        writer, (total + RowsPerPage - 1) / RowsPerPage, _pageIndex,
        [this](qv::Link* link) { link->action().bind(this, &AvetmissListPage::pageClicked); });
}

void AvetmissListPage::beginHeadingRow()
{
    writer->close();
    layout->addBlock(_listGrid, qv::Block::Band);
    writer->boldFont(Bold);
}

void AvetmissListPage::writeHeading(const com::String& text)
{
    newCellIn(writer, layout);
    layout->setCellWidth(30);
    writer->boldFont(Bold);
    writer->textString(text);
}

// The flag should be the one given to countColumnIf for this column, or the headings and the
// pager's span will not match.
void AvetmissListPage::writeHeadingIf(bool flag, const com::String& text)
{
    if (flag)
        writeHeading(text);
}

void AvetmissListPage::writeRightHeading(const com::String& text)
{
    newCellIn(writer, layout, 2);
    layout->setCellWidth(30);
    writer->boldFont(Bold);
    writer->textString(text);
}

void AvetmissListPage::writeRightHeadingIf(bool flag, const com::String& text)
{
    if (flag)
        writeRightHeading(text);
}

// Rows of earlier pages are passed over one by one in beginRow. If a page held 50 rows, index 2
// would skip 100.
void AvetmissListPage::beginRows()
{
    writer->plainFont(Bold);
    _rowsOnPage = 0;
    _rowsToSkip = _pageIndex * RowsPerPage;
}

// True means the record belongs to an earlier page: the caller must write no cells for it and move
// on to the next. False means a row is open for its cells.
bool AvetmissListPage::beginRow(AvetmissRecord* record)
{
    if (_rowsToSkip > 0) {
        --_rowsToSkip;
        return true;
    }
    writer->close();
    // The record travels with the row as its parameter object, which is how viewSelected and
    // rememberSelection find it again.
    layout->addBlockWithParameterObject(_listGrid, qv::Block::Row, record, 0);
    // Puts the highlight back on the record noted by rememberSelection, as the redrawn grid is a
    // new one.
    if (record != nullptr && record == _selected)
        layout->selectBlock(true);
    return false;
}

// Call once after a row's cells. It turns true on the row that fills the page, which tells the
// caller to stop.
bool AvetmissListPage::rowWritten() { return ++_rowsOnPage >= RowsPerPage; }

void AvetmissListPage::writeTextCell(const com::String& text)
{
    newCell();
    writeText(text);
}

void AvetmissListPage::writeDateCell(const com::Clock& date)
{
    newCell();
    writeDate(date);
}

void AvetmissListPage::writeIntegerCell(int32_t value, bool isNull)
{
    newCell(2);
    writeInteger(value, isNull);
}

void AvetmissListPage::writeStateCell(const com::State& state)
{
    newCell();
    writeState(state);
}

// The cell is opened even for a null record, so the columns after it stay in line.
void AvetmissListPage::writeIdentifierCell(const AvetmissRecord* record)
{
    newCell();
    if (record != nullptr)
        writeText(record->identifier());
}

void AvetmissListPage::writeCodeCell(const com::String& code)
{
    newCell();
    writeText(withoutZeros(code));
}

// Unlike compareText, this opens both cells itself and greys the earlier value without testing for
// a difference. The other paired-cell methods below do the same.
void AvetmissListPage::compareTextCells(const com::String& earlier, const com::String& later)
{
    newCell();
    greyed([&] { writeText(earlier); });
    writeTextCell(later);
}

void AvetmissListPage::compareDateCells(const com::Clock& earlier, const com::Clock& later)
{
    newCell();
    greyed([&] { writeDate(earlier); });
    writeDateCell(later);
}

void AvetmissListPage::compareIntegerCells(int32_t earlier, bool earlierNull, int32_t later, bool laterNull)
{
    newCell(2);
    greyed([&] { writeInteger(earlier, earlierNull); });
    writeIntegerCell(later, laterNull);
}

void AvetmissListPage::compareStateCells(const com::State& earlier, const com::State& later)
{
    newCell();
    greyed([&] { writeState(earlier); });
    writeStateCell(later);
}

// A missing earlier record leaves its cell blank, and writeIdentifierCell does the same for a
// missing later one, so two columns are filled in every case.
void AvetmissListPage::compareIdentifierCells(const AvetmissRecord* earlier, const AvetmissRecord* later)
{
    newCell();
    if (earlier != nullptr)
        greyed([&] { writeText(earlier->identifier()); });
    writeIdentifierCell(later);
}

void AvetmissListPage::compareCodeCells(const com::String& earlier, const com::String& later)
{
    newCell();
    greyed([&] { writeText(withoutZeros(earlier)); });
    writeCodeCell(later);
}

// Writes a whole row and hands the new field back through edit, so the caller can reach it after
// drawing.
void AvetmissListPage::writeSearchField(const com::String& label, com::Retained<qv::Edit>& edit, com::EditText& text)
{
    newCellIn(writer, layout);
    boldThenPlain(writer, label);
    newCell();
    edit = writer->editText(text, com::String("Shirley Fitzge"), 10);
    writer->close();
    layout->nextRow();
}

// Shows the identifier with the name after it, or whichever of them exists. A record with neither
// still gets the word "Selected.", so the line does not look empty.
void AvetmissListPage::writeSelectedRecord(const com::String& label, const AvetmissRecord* record)
{
    if (record == nullptr)
        return;
    newCellIn(writer, layout);
    boldThenPlain(writer, label);
    newCell();
    if (record->identifier().isEmpty()) {
        writeText(record->name().isEmpty() ? com::String("Selected.") : record->name());
    } else {
        boldThenPlain(writer, record->identifier());
        if (!record->name().isEmpty()) {
            writer->character(' ');
            writeText(record->name());
        }
    }
    writer->close();
    layout->nextRow();
}

void AvetmissListPage::writeFilterLine(const com::String& label, const com::String& text)
{
    newCellIn(writer, layout);
    boldThenPlain(writer, label);
    newCell();
    writeText(text);
    writer->close();
    layout->nextRow();
}

// Gives null for any grid but the current list's, so other grids get no menu from here. Without
// focus the View item is kept but disabled, with the reason attached.
qv::Menu* AvetmissListPage::makeGridMenu(qv::Grid* shown, bool hasFocus)
{
    if (shown == nullptr || shown != _listGrid.get())
        return nullptr;
    qv::Menu* menu = qv::Menu::create(0);
    qv::Write* menuWriter = qv::Write::create();
    menuWriter->newPara(menu, false);
    menuWriter->setSpacingBefore(10);
    menuWriter->boldFont(Bold);
    qv::Link* view = fabrication::openLink(*menuWriter, fabrication::noRight(), com::String("View"));
    menuWriter->textString(com::String::formatted("View %s", recordTitle().cString()));
    menuWriter->endLink();
    view->action().bind(this, &AvetmissListPage::viewClicked);
    if (!hasFocus)
        fabrication::disableFor(*view, com::String::formatted("View %s", recordTitle().cString()),
                                com::String(fabrication::aRowHighlighted(false).unmet));
    menuWriter->plainFont(Bold);
    // Set just while the two hooks that add items are running, because addColumnTick writes
    // through it. It is cleared again before the menu is returned.
    _menuWriter = menuWriter;
    writeGridMenuItems(hasFocus);
    menuWriter->nextPara();
    menuWriter->text("Sort by: ");
    qv::OptionMenu* choice = menuWriter->optionMenuForValue(_sort);
    choice->changed().bind(this, &AvetmissListPage::sortChanged);
    writeColumnTicks();
    _menuWriter = nullptr;
    menuWriter->close();
    return menu;
}

// Can be used only from within makeGridMenu's hooks; at other times there is no menu to write to
// and it throws.
void AvetmissListPage::addColumnTick(qv::TickValue& tick, const com::String& text)
{
    if (_menuWriter == nullptr)
        throw e::Assertion("_menuWriter", __FILE__, __LINE__);
    _menuWriter->nextPara();
    qv::Tick* field = _menuWriter->tickForValue(tick);
    field->changed().bind(this, &AvetmissListPage::columnTicked);
    _menuWriter->textString(text);
}

qv::Menu* AvetmissListPage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    qv::Write* menuWriter = qv::Write::create();
    menuWriter->newPara(menu, false);
    menuWriter->setSpacingBefore(10);
    menuWriter->boldFont(Bold);
    qv::Link* search = fabrication::openLink(*menuWriter, fabrication::noRight(), com::String("Search"));
    menuWriter->text("Search");
    menuWriter->endLink();
    search->action().bind(this, &AvetmissListPage::searchClicked);
    menuWriter->close();
    return menu;
}

// Does nothing without a grid, without a selected row, or when the row carries no record.
// Otherwise makeViewPage supplies the page, which runs as a process of its own under this list.
void AvetmissListPage::viewSelected()
{
    com::Object* object = nullptr;
    if (!_listGrid || !_listGrid->findSelectedParameterObject(object))
        return;
    auto* record = dynamic_cast<AvetmissRecord*>(object);
    if (record == nullptr)
        return;
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(makeViewPage(record));
    startProcess(process);
}

// Must run before beginList drops the old grid, as the selection is read from it. A grid with
// nothing selected clears the remembered record. The result tells the caller whether the grid had
// the focus, which the new grid would not know.
bool AvetmissListPage::rememberSelection()
{
    if (!_listGrid)
        return false;
    com::Object* object = nullptr;
    _selected = _listGrid->findSelectedParameterObject(object) ? dynamic_cast<AvetmissRecord*>(object) : nullptr;
    return _listGrid->hasFocus();
}

void AvetmissListPage::rowActivated(qv::Grid*) { viewSelected(); }

// A new search can find quite different records, so the list starts again from its first page.
void AvetmissListPage::searchClicked(qv::Link*)
{
    _pageIndex = 0;
    refresh();
}

// Columns do not alter which records are listed, so the page index is kept, unlike after a search
// or a new sort.
void AvetmissListPage::columnTicked(qv::Tick*) { refresh(); }

// Once the order changes, the same page number covers other records, so the list goes back to the
// first page.
void AvetmissListPage::sortChanged(qv::OptionMenu*)
{
    _pageIndex = 0;
    refresh();
}

// Page links count from 1 and the index from 0, so link 3 gives index 2. A number beyond the last
// page is not checked here; writePager brings it back in range on the redraw.
void AvetmissListPage::pageClicked(qv::Link* link)
{
    const int number = fabrication::linkNumber(link);
    if (number <= 0)
        return;
    _pageIndex = number - 1;
    refresh();
}
