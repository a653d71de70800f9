// The browsing surface of an AVETMISS collection: the table of its files with their record counts
// (AvetmissCollectionNavigate), the bases of every record page (AvetmissBasePage, the label and
// value grid of AvetmissViewPage with its comparing writers, the paged list of AvetmissListPage),
// and the tables of a comparison of two collections (AvetmissCompareNavigate in an
// AvetmissComparePage) with their links to the added, changed and deleted records.
//
// The record, list, changed-field and summary pages themselves are the browse pages' own: they are
// opened by their class names through the page factories, the record or the collection as the
// arguments' object, the mark or the field index as its number. Each is started as the one step
// of a new process under the page that shows the table.
//
// The navigations are plain objects held by value in their pages and retain their collections
// until released; the pages retain what they show. GUI thread only.
#pragma once

#include <cstdint>

#include "Avetmiss/AvetmissCollection.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvTick.h"
#include "values/comState.h"

namespace com {
class EditText;
}
namespace qv {
class Cell;
class Edit;
class Grid;
class Lay;
class Link;
class Menu;
class Sect;
class Write;
}  // namespace qv

// Opens the named page as the one step of a new process under the page (none when nothing is
// registered under the name: the factories then open their placeholder).
void openAvetmissPage(qv::Page* under, const char* name, com::Object* object, int number);

class AvetmissCollectionNavigate : public com::DisableCopying {
public:
    explicit AvetmissCollectionNavigate(qv::Page* page) : _page(page) {}
    ~AvetmissCollectionNavigate() override;

    void setCollection(AvetmissCollection* collection) { _collection = collection; }
    void releaseCollection() { _collection.clear(); }
    AvetmissCollection* collection() const { return _collection; }
    // The file table: the twelve NAT rows, or the three RAPT rows of a RAPT collection.
    void write(qv::Sect* sect);

private:
    void linkClicked(qv::Link* link);

    com::Retained<AvetmissCollection> _collection;
    qv::Page* _page;
};

class AvetmissBasePage : public qv::Page {
public:
    AvetmissBasePage(const com::String& title, const AvetmissCollection* collection);
    AvetmissBasePage(const com::String& title, const AvetmissRecord* record);
    void dealloc() override;

    avetmiss::AvetmissRelease release;
    avetmiss::AvetmissSystem system;

protected:
    qv::Lay* layout = nullptr;
    qv::Write* writer = nullptr;
    // A new writer and layout for the document being built (autoreleased, not kept past it).
    void makeWriters();
};

class AvetmissViewPage : public AvetmissBasePage {
public:
    AvetmissViewPage(const com::String& title, const AvetmissCollection* collection, int mark);
    AvetmissViewPage(const com::String& title, const AvetmissRecord* record, int mark);
    void dealloc() override;

    int mark() const { return _mark; }

    // The label and value grid: a new paragraph of the section holding a grid with its first row.
    void beginGrid(qv::Sect* sect);
    // The label cell, right-aligned and bold with ":", then the value cell; the caller ends the row.
    void writeLabel(const com::String& text);
    void endRow();

    void writeText(const com::String& text);
    void writeDate(const com::Clock& date);
    void writeInteger(int32_t value, bool isNull);
    // The two-digit AVETMISS code in bold, a blank and the short code ("02 VIC").
    void writeState(const com::State& state);
    void writeCodeAndTitle(const com::String& code, const com::String& title);
    void writeCodeWithoutZeros(const com::String& code, const com::String& title);
    // False (and no link) for no record.
    bool writeRecordLink(const AvetmissRecord* record, qv::Link** link = nullptr);

    // Mark 2: the earlier value in a disabled label when the two differ, then a cell of its own
    // with the later value.
    void compareDate(const com::Clock& earlier, const com::Clock& later);
    void compareInteger(int32_t earlier, bool earlierNull, int32_t later, bool laterNull);
    void compareState(const com::State& earlier, const com::State& later);
    void compareText(const com::String& earlier, const com::String& later);
    void compareCodeAndTitle(const com::String& earlierCode, const com::String& earlierTitle,
                             const com::String& laterCode, const com::String& laterTitle);
    void compareCodeWithoutZeros(const com::String& earlierCode, const com::String& earlierTitle,
                                 const com::String& laterCode, const com::String& laterTitle);
    bool compareRecordLink(const AvetmissRecord* earlier, const AvetmissRecord* later, qv::Link** link = nullptr);

    // Every leading "0" taken off.
    static com::String withoutZeros(const com::String& code);

protected:
    qv::Grid* grid = nullptr;
    // A new cell in the current row with a paragraph, in the plain font.
    void newCell(int alignment = 0);
    // Writes into a label that is then disabled.
    template <class Writing>
    void greyed(Writing writing);

private:
    int _mark;
};

class AvetmissListPage : public AvetmissViewPage {
public:
    static constexpr int RowsPerPage = 100;

    AvetmissListPage(const com::String& title, AvetmissCollection* collection, int mark);
    void dealloc() override;
    qv::Menu* makeGridMenu(qv::Grid* grid, bool hasFocus) override;
    qv::Menu* makeActionMenu() override;

    virtual void writeGridMenuItems(bool hasFocus) = 0;
    virtual void writeColumnTicks() = 0;
    virtual void setCollection(AvetmissCollection* collection) { _collection = collection; }
    virtual com::String recordTitle() = 0;
    virtual qv::Page* makeViewPage(AvetmissRecord* record) = 0;

    AvetmissCollection* collection() const { return _collection; }
    qv::Grid* listGrid() const { return _listGrid; }
    AvetmissRecord* selected() const { return _selected; }
    int pageIndex() const { return _pageIndex; }
    int columnCount() const { return _columnCount; }
    qv::OptionValue& sort() { return _sort; }

    // ---- Building the list, in this order ----
    qv::Lay* beginList(int fixedColumns);
    bool countColumnIfTicked(const qv::TickValue& tick) { return countColumnIf(tick.isTicked()); }
    bool countColumnIf(bool flag);
    void writeGrid(qv::Sect* sect);
    // "Page: " with a number a page from 100 records on; the pages past the last show the last.
    void writePager(int total);
    void beginHeadingRow();
    void writeHeading(const com::String& text);
    void writeHeadingIfTicked(const qv::TickValue& tick, const com::String& text)
    {
        writeHeadingIf(tick.isTicked(), text);
    }
    void writeHeadingIf(bool flag, const com::String& text);
    void writeRightHeading(const com::String& text);
    void writeRightHeadingIfTicked(const qv::TickValue& tick, const com::String& text)
    {
        writeRightHeadingIf(tick.isTicked(), text);
    }
    void writeRightHeadingIf(bool flag, const com::String& text);
    void beginRows();
    // True when the record falls before the page shown (the caller skips it).
    bool beginRow(AvetmissRecord* record);
    // True when the page is full (the caller stops).
    bool rowWritten();

    void writeTextCell(const com::String& text);
    void writeDateCell(const com::Clock& date);
    void writeIntegerCell(int32_t value, bool isNull);
    void writeStateCell(const com::State& state);
    void writeIdentifierCell(const AvetmissRecord* record);
    void writeCodeCell(const com::String& code);
    void compareTextCells(const com::String& earlier, const com::String& later);
    void compareDateCells(const com::Clock& earlier, const com::Clock& later);
    void compareIntegerCells(int32_t earlier, bool earlierNull, int32_t later, bool laterNull);
    void compareStateCells(const com::State& earlier, const com::State& later);
    void compareIdentifierCells(const AvetmissRecord* earlier, const AvetmissRecord* later);
    void compareCodeCells(const com::String& earlier, const com::String& later);

    // A row of the label and an edit over the holder's text; `edit` takes the new field.
    void writeSearchField(const com::String& label, com::Retained<qv::Edit>& edit, com::EditText& text);
    void writeSelectedRecord(const com::String& label, const AvetmissRecord* record);
    // A row of the label in bold and the text.
    void writeFilterLine(const com::String& label, const com::String& text);

    void addColumnTick(qv::TickValue& tick, const com::String& text);
    void viewSelected();
    bool rememberSelection();

    void rowActivated(qv::Grid* grid);
    void viewClicked(qv::Link*) { viewSelected(); }
    // The writer of the grid menu while its items and ticks are written (none otherwise).
    qv::Write* menuWriter() const { return _menuWriter; }
    // A search or a new sort order starts again from the first page; a column tick keeps it.
    void searchClicked(qv::Link* link);
    void columnTicked(qv::Tick* tick);
    void sortChanged(qv::OptionMenu* menu);
    void pageClicked(qv::Link* link);

private:
    com::Retained<AvetmissCollection> _collection;
    com::Retained<qv::Grid> _listGrid;
    AvetmissRecord* _selected = nullptr;
    qv::Write* _menuWriter = nullptr;
    int _columnCount = 0;
    int _pageIndex = 0;
    int _rowsOnPage = 0;
    int _rowsToSkip = 0;
    qv::OptionValue _sort{0};
};

class AvetmissCompareNavigate : public com::DisableCopying {
public:
    explicit AvetmissCompareNavigate(qv::Page* page) : _page(page) {}
    ~AvetmissCompareNavigate() override;

    void setBase(AvetmissCollection* collection) { _base = collection; }
    void setWith(AvetmissCollection* collection) { _with = collection; }
    void releaseCollections()
    {
        _base.clear();
        _with.clear();
    }
    AvetmissCollection* base() const { return _base; }
    AvetmissCollection* with() const { return _with; }
    // The table of added, changed and deleted records per file, then the changed fields.
    void write(qv::Sect* sect);

private:
    void linkClicked(qv::Link* link);
    void fieldClicked(qv::Link* link);

    com::Retained<AvetmissCollection> _base;
    qv::Page* _page;
    com::Retained<AvetmissCollection> _with;
};

class AvetmissComparePage : public qv::Page {
public:
    explicit AvetmissComparePage(const com::String& title) : qv::Page(title), navigate(this) {}
    void dealloc() override;

    AvetmissCompareNavigate navigate;
};
