// The frames of the browse pages of every record kind of a collection, over the page bases of
// Avetmiss/AvetmissPages.h:
//
// - AvetmissKindPage<Kind>: the record page, a label and value form; in mark 2 (changed) the base
//   record's value, greyed, beside the record's own wherever the two differ. Its action menu opens
//   the lists of related records for the record shown.
// - AvetmissRecordListPage<Kind, RecordPage>: the list of one collection's records in one mark,
//   searched by name or identifier, sorted, paged by 100, widened by ticked columns.
// - AvetmissChangedListPage<Kind, RecordPage>: the records of the with collection of a comparison
//   whose one field differs from their base record ("OLD" beside "NEW"), in mark 2.
//
// A kind describes its list's columns once (AvetmissColumns<Kind>): the list and the changed-field
// list write the same cells from it. Pages retain what they show and rebuild their whole document
// from the collection on every refresh; the choices of a list (ticks, sort, search text, page,
// selection, focus) live in the page only. Pages reached from these ones are opened by name
// through PageFactories (the names of avetmisspages::Files, or a list's "<name>.for<Parent>" for
// one record), each as the one step of a new process. GUI thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissCompare.h"
#include "Avetmiss/AvetmissLayout.h"
#include "Avetmiss/AvetmissPageWriting.h"
#include "Avetmiss/AvetmissPages.h"
#include "Avetmiss/AvetmissRecord.h"
#include "containers/adtSortedSet.h"
#include "core/comException.h"
#include "entries/LinkRule.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvTick.h"
#include "toolkit/qvWrite.h"
#include "values/comEditText.h"

// A kind's page title by mark: the kind's name, and the same after Added, Changed and Deleted.
struct AvetmissTitles {
    const char* plain;
    const char* added;
    const char* changed;
    const char* deleted;

    com::String forMark(int mark) const
    {
        return com::String(AvetmissCollection::titleForMark(mark, plain, added, changed, deleted));
    }
};

// A list of another kind opened for one record: the link's caption and the list's page name
// ("AvetmissViewLocationsPage.forOrganisation").
struct AvetmissRelatedList {
    const char* caption;
    const char* page;
};

// What a browse page's link opens, carried as the link's parameter object: a page by name, with
// its object (retained; none for "the list's selected row") and number.
class AvetmissPageTarget : public com::Object {
public:
    static AvetmissPageTarget* create(const char* page, com::Object* object, int number);
    static const AvetmissPageTarget* of(const qv::Link* link);

    const char* page = nullptr;
    com::Retained<com::Object> object;
    int number = 0;

protected:
    void dealloc() override;
};

// The reporting systems and releases that decide which rows, columns and ticks a page has, by the
// identities the page copied from its collection. A system counts as itself alone: CSQ and BERT
// are not Queensland, RAPT is not Western Australia.
namespace avetmissconditions {

namespace layout = avetmisslayout;

inline bool victorian(const AvetmissBasePage& page) { return page.system.identity() == layout::Victoria; }
inline bool queensland(const AvetmissBasePage& page) { return page.system.identity() == layout::Queensland; }
inline bool westernAustralian(const AvetmissBasePage& page)
{
    return page.system.identity() == layout::WesternAustralia;
}
inline bool release61(const AvetmissBasePage& page) { return page.release.identity() == layout::Release61; }
inline bool release80(const AvetmissBasePage& page) { return page.release.identity() == layout::Release80; }
inline bool release61or70(const AvetmissBasePage& page)
{
    return page.release.identity() == layout::Release61 || page.release.identity() == layout::Release70;
}
inline bool release7or8(const AvetmissBasePage& page)
{
    return page.release.identity() == layout::Release70 || page.release.identity() == layout::Release80;
}

inline bool victorian7or8(const AvetmissBasePage& page) { return victorian(page) && release7or8(page); }
inline bool victorian80(const AvetmissBasePage& page) { return victorian(page) && release80(page); }

}  // namespace avetmissconditions

// Whether a text holds another, ignoring ASCII case; `at` takes where.
bool avetmissHoldsIgnoringCase(const com::String& text, const com::String& part, int& at);

// The factories' checks of a record a page is made for: e::Assertion "record" without one,
// "record->collection()" for a record of no collection.
void avetmissCheckRecord(const AvetmissRecord* record);

// ---- The record page -------------------------------------------------------------------------

class AvetmissRecordPage : public AvetmissViewPage {
public:
    void dealloc() override;
    qv::Document* makeDocument(qv::Glyph*& focus) override;
    // The related lists, one link a paragraph; none for a kind without them.
    qv::Menu* makeActionMenu() override;
    // The title by mark, and the record's name as the detail line.
    void getTitle(com::String& title, com::String& detail) override;

    AvetmissRecord* shown() const { return _record; }
    // Opens the link's target under this page.
    void targetClicked(qv::Link* link);

protected:
    AvetmissRecordPage(const AvetmissTitles& titles, AvetmissRecord* record, int mark,
                       std::vector<AvetmissRelatedList> related);
    static void checkRecord(const AvetmissRecord* record) { avetmissCheckRecord(record); }

    virtual const AvetmissRecord* baseOfShown() const = 0;
    // The detail line under the title.
    virtual com::String detailLine() const { return _record->name(); }
    // The kind's rows, each a label, its value or values, and the end of the row.
    virtual void writeRows() = 0;

    bool comparing() const { return mark() == AvetmissCollection::Changed; }
    void linkTo(qv::Link* link, const char* page, com::Object* object, int number);

private:
    com::Retained<AvetmissRecord> _record;
    std::vector<AvetmissRelatedList> _related;
};

// The rows of a kind's record page: the plain form of each writer, or in mark 2 its comparing form
// with the base record's value.
template <class Kind>
class AvetmissKindPage : public AvetmissRecordPage {
protected:
    using AvetmissRecordPage::AvetmissRecordPage;

    Kind* record() const { return static_cast<Kind*>(shown()); }
    const Kind* base() const { return record()->base(); }
    const AvetmissRecord* baseOfShown() const override { return record()->base(); }

    // A row: the label, then the plain form of its value, or in mark 2 the comparing form.
    template <class Plain, class Compare>
    void row(const char* label, Plain plain, Compare compare)
    {
        writeLabel(com::String(label));
        if (comparing())
            compare(*base(), *record());
        else
            plain(*record());
        endRow();
    }

    void identifierRow(const char* label)
    {
        row(
            label, [this](const Kind& r) { writeText(r.identifier()); },
            [this](const Kind& b, const Kind& w) { compareText(b.identifier(), w.identifier()); });
    }
    void textRow(const char* label, com::String Kind::*field)
    {
        row(
            label, [&](const Kind& r) { writeText(r.*field); },
            [&](const Kind& b, const Kind& w) { compareText(b.*field, w.*field); });
    }
    void codeRow(const char* label, com::String Kind::*field, com::String (Kind::*titleOf)() const)
    {
        row(
            label, [&](const Kind& r) { writeCodeAndTitle(r.*field, (r.*titleOf)()); },
            [&](const Kind& b, const Kind& w) {
                compareCodeAndTitle(b.*field, (b.*titleOf)(), w.*field, (w.*titleOf)());
            });
    }
    void codeWithoutZerosRow(const char* label, com::String Kind::*field, com::String (Kind::*titleOf)() const)
    {
        row(
            label, [&](const Kind& r) { writeCodeWithoutZeros(r.*field, (r.*titleOf)()); },
            [&](const Kind& b, const Kind& w) {
                compareCodeWithoutZeros(b.*field, (b.*titleOf)(), w.*field, (w.*titleOf)());
            });
    }
    // The two-digit code alone; in mark 2 both values with their short codes.
    void stateRow(const char* label, com::State Kind::*field)
    {
        row(
            label, [&](const Kind& r) { writeText(com::String((r.*field).avetmissCode())); },
            [&](const Kind& b, const Kind& w) { compareState(b.*field, w.*field); });
    }
    void dateRow(const char* label, com::Clock Kind::*field)
    {
        row(
            label, [&](const Kind& r) { writeDate(r.*field); },
            [&](const Kind& b, const Kind& w) { compareDate(b.*field, w.*field); });
    }
    void integerRow(const char* label, int32_t Kind::*value, bool Kind::*isNull)
    {
        row(
            label, [&](const Kind& r) { writeInteger(r.*value, r.*isNull); },
            [&](const Kind& b, const Kind& w) { compareInteger(b.*value, b.*isNull, w.*value, w.*isNull); });
    }
    // The referenced record's identifier and name, its name a link to its record page in mark 0
    // (in mark 2 the with value's).
    template <class Other>
    void referenceRow(const char* label, Other* (Kind::*reference)() const)
    {
        writeLabel(com::String(label));
        Other* with = (record()->*reference)();
        qv::Link* link = nullptr;
        if (comparing())
            compareRecordLink((base()->*reference)(), with, &link);
        else
            writeRecordLink(with, &link);
        if (link != nullptr)
            linkTo(link, avetmisspages::Files[Other::File].recordPage, with, AvetmissCollection::NoMark);
        endRow();
    }
};

// ---- The columns of a kind's lists -------------------------------------------------------------

template <class Kind>
struct AvetmissColumn {
    using Offered = bool (*)(const AvetmissBasePage& page);
    using Cell = void (*)(AvetmissListPage& page, const Kind& record);
    using Cells = void (*)(AvetmissListPage& page, const Kind& base, const Kind& with);

    const char* heading;
    // The field of the kind's file the column shows (its number in AvetmissCollection::field).
    int field;
    // The grid menu's tick that shows the column; a list's fixed columns have none.
    const char* tick;
    // Whether the page's release and system have the column (none: always).
    Offered offered;
    Cell cell;
    // The base record's value greyed, then the with record's.
    Cells cells;
    bool right = false;

    bool isOffered(const AvetmissBasePage& page) const { return offered == nullptr || offered(page); }
};

template <class Kind>
struct AvetmissSort {
    int value;
    const char* text;
    int (*compare)(const Kind*, const Kind*);
};

// What a kind's lists are made of: its columns (the list page's fixed ones first, the
// changed-field list's key ones first), its sorts and the related lists of its grid menu. A kind
// whose lists write the columns in another order than the table's gives each list's order by
// column index (the subjects' flag stands left of the fixed code on the list page only).
template <class Kind>
struct AvetmissColumns {
    std::vector<AvetmissColumn<Kind>> columns;
    int fixedColumns;
    int keyColumns;
    std::vector<AvetmissSort<Kind>> sorts;
    int defaultSort;
    std::vector<AvetmissRelatedList> related;
    std::vector<size_t> listOrder = {};
    std::vector<size_t> changedOrder = {};
};

namespace avetmisscolumns {

// Field is the kind's member (of the kind or of a base of it).
template <class Kind, auto Field>
const com::String& member(const Kind& record)
{
    return record.*Field;
}
template <class Kind, com::State Kind::*Field>
const com::State& stateMember(const Kind& record)
{
    return record.*Field;
}
template <class Kind, com::Clock Kind::*Field>
const com::Clock& dateMember(const Kind& record)
{
    return record.*Field;
}
template <class Kind>
const com::String& identifierOf(const Kind& record)
{
    return record.identifier();
}
template <class Kind>
const com::String& nameOf(const Kind& record)
{
    return record.name();
}

// A column of one value of the record: its cell writer, and its pair writer for the base and the
// with value.
template <class Kind, class Value, const Value& (*Get)(const Kind&), void (AvetmissListPage::*Cell)(const Value&),
          void (AvetmissListPage::*Cells)(const Value&, const Value&)>
AvetmissColumn<Kind> column(const char* heading, int field, const char* tick,
                            typename AvetmissColumn<Kind>::Offered offered)
{
    return {heading,
            field,
            tick,
            offered,
            [](AvetmissListPage& page, const Kind& record) { (page.*Cell)(Get(record)); },
            [](AvetmissListPage& page, const Kind& base, const Kind& with) { (page.*Cells)(Get(base), Get(with)); }};
}

template <class Kind, auto Field>
AvetmissColumn<Kind> text(const char* heading, int field, const char* tick = nullptr,
                          typename AvetmissColumn<Kind>::Offered offered = nullptr)
{
    return column<Kind, com::String, &member<Kind, Field>, &AvetmissListPage::writeTextCell,
                  &AvetmissListPage::compareTextCells>(heading, field, tick, offered);
}

template <class Kind, com::State Kind::*Field>
AvetmissColumn<Kind> state(const char* heading, int field, const char* tick = nullptr,
                           typename AvetmissColumn<Kind>::Offered offered = nullptr)
{
    return column<Kind, com::State, &stateMember<Kind, Field>, &AvetmissListPage::writeStateCell,
                  &AvetmissListPage::compareStateCells>(heading, field, tick, offered);
}

// A code with its leading "0"s taken off on both sides.
template <class Kind, auto Field>
AvetmissColumn<Kind> codeWithoutZeros(const char* heading, int field, const char* tick = nullptr,
                                      typename AvetmissColumn<Kind>::Offered offered = nullptr)
{
    return column<Kind, com::String, &member<Kind, Field>, &AvetmissListPage::writeCodeCell,
                  &AvetmissListPage::compareCodeCells>(heading, field, tick, offered);
}

template <class Kind, com::Clock Kind::*Field>
AvetmissColumn<Kind> date(const char* heading, int field, const char* tick = nullptr,
                          typename AvetmissColumn<Kind>::Offered offered = nullptr)
{
    return column<Kind, com::Clock, &dateMember<Kind, Field>, &AvetmissListPage::writeDateCell,
                  &AvetmissListPage::compareDateCells>(heading, field, tick, offered);
}

template <class Kind>
AvetmissColumn<Kind> identifier(const char* heading, int field, const char* tick = nullptr)
{
    return column<Kind, com::String, &identifierOf<Kind>, &AvetmissListPage::writeTextCell,
                  &AvetmissListPage::compareTextCells>(heading, field, tick, nullptr);
}

template <class Kind>
AvetmissColumn<Kind> name(const char* heading, int field, const char* tick = nullptr)
{
    return column<Kind, com::String, &nameOf<Kind>, &AvetmissListPage::writeTextCell,
                  &AvetmissListPage::compareTextCells>(heading, field, tick, nullptr);
}

// A whole number with its no-value mark, right-aligned; empty without a value.
template <class Kind, int32_t Kind::*Value, bool Kind::*IsNull>
AvetmissColumn<Kind> number(const char* heading, int field, const char* tick = nullptr,
                            typename AvetmissColumn<Kind>::Offered offered = nullptr)
{
    return {heading,
            field,
            tick,
            offered,
            [](AvetmissListPage& page, const Kind& record) { page.writeIntegerCell(record.*Value, record.*IsNull); },
            [](AvetmissListPage& page, const Kind& base, const Kind& with) {
                page.compareIntegerCells(base.*Value, base.*IsNull, with.*Value, with.*IsNull);
            },
            true};
}

// The identifier of the record another one belongs to; empty without one. Reference is the kind's
// getter of it (a member of the kind or of a base of it).
template <class Kind, auto Reference>
AvetmissColumn<Kind> reference(const char* heading, int field, const char* tick = nullptr,
                               typename AvetmissColumn<Kind>::Offered offered = nullptr)
{
    return {heading,
            field,
            tick,
            offered,
            [](AvetmissListPage& page, const Kind& record) { page.writeIdentifierCell((record.*Reference)()); },
            [](AvetmissListPage& page, const Kind& base, const Kind& with) {
                page.compareIdentifierCells((base.*Reference)(), (with.*Reference)());
            }};
}

// The columns of a kind's field table in the order of the numbers given.
template <class Kind>
std::vector<AvetmissColumn<Kind>> picked(const std::vector<AvetmissColumn<Kind>>& fields,
                                         std::initializer_list<int> numbers)
{
    std::vector<AvetmissColumn<Kind>> columns;
    for (int field : numbers)
        columns.push_back(fields[size_t(field)]);
    return columns;
}

// The sorts of a kind under a client: its row number, or its client's identifier or name (each
// then the client's row number, then its own), the name first.
template <class Kind>
std::vector<AvetmissSort<Kind>> byClient()
{
    return {{0, "Row Number", &Kind::compareBySequence},
            {1, "Identifier", &Kind::compareByStudent},
            {2, "Name", &Kind::compareByStudentName}};
}

}  // namespace avetmisscolumns

// ---- What the two lists share ------------------------------------------------------------------

template <class Kind, class RecordPage>
class AvetmissKindListPage : public AvetmissListPage {
public:
    void writeColumnTicks() override
    {
        for (size_t i : order())
            if (i >= firstTicked() && _columns.columns[i].tick != nullptr && _columns.columns[i].isOffered(*this))
                addColumnTick(_ticks[i], com::String(_columns.columns[i].tick));
    }
    // The related lists for the selected row, enabled while the grid has the focus.
    void writeGridMenuItems(bool hasFocus) override
    {
        for (const AvetmissRelatedList& related : _columns.related) {
            qv::Write* menu = menuWriter();
            menu->nextPara();
            // Another list of the collection, which the page's opener asked the right to see.
            qv::Link* link = fabrication::openLink(*menu, fabrication::noRight(), com::String(related.caption));
            menu->text(related.caption);
            menu->endLink();
            if (!hasFocus)
                fabrication::disableFor(*link, related.caption, com::String(fabrication::aRowHighlighted(false).unmet));
            link->setParameterObject(AvetmissPageTarget::create(related.page, nullptr, AvetmissCollection::NoMark));
            link->action().bind(this, &AvetmissKindListPage::relatedClicked);
        }
    }
    com::String recordTitle() override { return com::String(avetmisspages::Files[Kind::File].singular); }
    qv::Page* makeViewPage(AvetmissRecord* record) override { return RecordPage::create(kindOf(record), viewMark()); }

    // The tick of the column under the heading (the tests' and the menus' way to it); of two
    // columns of one heading, the one that has a tick, of the page's release and system first.
    qv::TickValue& tickFor(const char* heading)
    {
        size_t found = _columns.columns.size();
        for (size_t i = firstTicked(); i < _columns.columns.size(); ++i) {
            const AvetmissColumn<Kind>& each = _columns.columns[i];
            if (each.tick == nullptr || com::String(each.heading) != com::String(heading))
                continue;
            if (each.isOffered(*this))
                return _ticks[i];
            if (found == _columns.columns.size())
                found = i;
        }
        if (found == _columns.columns.size())
            throw e::Assertion("heading", __FILE__, __LINE__);
        return _ticks[found];
    }

    // A related list for the selected row (nothing without a single selected row).
    void relatedClicked(qv::Link* link)
    {
        const AvetmissPageTarget* target = AvetmissPageTarget::of(link);
        com::Object* object = nullptr;
        if (target == nullptr || !listGrid() || !listGrid()->findSelectedParameterObject(object))
            return;
        openAvetmissPage(this, target->page, kindOf(object), AvetmissCollection::NoMark);
    }

protected:
    AvetmissKindListPage(const com::String& title, const AvetmissColumns<Kind>& columns, AvetmissCollection* collection,
                         int mark)
        : AvetmissListPage(title, collection, mark), _columns(columns),
          _ticks(new qv::TickValue[columns.columns.size()])
    {
        setCollection(collection);
        for (size_t i = 0; i < columns.columns.size(); ++i)
            _tableOrder.push_back(i);
    }

    static void checkCollection(const AvetmissCollection* collection)
    {
        if (collection == nullptr)
            throw e::Assertion("collection", __FILE__, __LINE__);
    }
    static Kind* kindOf(com::Object* object)
    {
        auto* record = dynamic_cast<Kind*>(object);
        if (record == nullptr)
            throw e::Assertion("record", __FILE__, __LINE__);
        return record;
    }

    // The first column a tick may show: the list's after its fixed ones, the changed-field
    // list's after its key ones.
    virtual size_t firstTicked() const = 0;
    virtual int viewMark() const { return mark(); }
    // The column indices in the order this list writes them.
    virtual const std::vector<size_t>& order() const = 0;
    const std::vector<size_t>& orderOr(const std::vector<size_t>& given) const
    {
        return given.empty() ? _tableOrder : given;
    }

    // A fixed column shows where the page's release and system have it; another where ticked too.
    bool shows(size_t column) const
    {
        const AvetmissColumn<Kind>& each = _columns.columns[column];
        if (column < firstTicked())
            return each.isOffered(*this);
        return each.tick != nullptr && each.isOffered(*this) && _ticks[column].isTicked();
    }
    // The fixed columns shown, for the pager's span.
    int fixedShown() const
    {
        int shown = 0;
        for (size_t i = 0; i < firstTicked(); ++i)
            shown += shows(i) ? 1 : 0;
        return shown;
    }
    void fillSorts()
    {
        if (_sortsFilled)
            return;
        _sortsFilled = true;
        for (const AvetmissSort<Kind>& each : _columns.sorts)
            sort().addItem(each.value, com::String(each.text));
        sort().selectByValue(_columns.defaultSort);
    }
    adt::SortedSet<Kind>* newSortedSet()
    {
        int (*compare)(const Kind*, const Kind*) = &Kind::compareBySequence;
        int chosen = _columns.defaultSort;
        sort().getSelectedValue(chosen);
        for (const AvetmissSort<Kind>& each : _columns.sorts)
            if (each.value == chosen)
                compare = each.compare;
        return adt::SortedSet<Kind>::create(compare);
    }
    void countTicked()
    {
        for (size_t i = firstTicked(); i < _columns.columns.size(); ++i)
            countColumnIf(shows(i));
    }
    void writeHeadingOf(const AvetmissColumn<Kind>& column)
    {
        if (column.right)
            writeRightHeading(com::String(column.heading));
        else
            writeHeading(com::String(column.heading));
    }

    const AvetmissColumns<Kind>& _columns;
    std::unique_ptr<qv::TickValue[]> _ticks;

private:
    std::vector<size_t> _tableOrder;
    bool _sortsFilled = false;
};

// ---- The record list ---------------------------------------------------------------------------

template <class Kind, class RecordPage>
class AvetmissRecordListPage : public AvetmissKindListPage<Kind, RecordPage> {
    using Frame = AvetmissKindListPage<Kind, RecordPage>;

public:
    static constexpr int SearchLength = 100;

    void dealloc() override
    {
        _edit.clear();
        _byName.clear();
        _byIdentifier.clear();
        Frame::dealloc();
    }

    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        this->beginList(this->fixedShown());
        this->fillSorts();
        adt::SortedSet<Kind>* set = this->newSortedSet();
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(this->collection());
        while (Kind* record = walk.next())
            if (passesMark(*record) && passesFilter(*record) && passesSearch(*record))
                set->insert(record);

        qv::Document* document = qv::Page::makeDocument(focus);
        this->beginGrid(document);
        _edit.clear();
        if (_searched) {
            this->writeSearchField(com::String("Search: "), _edit, _search);
            _edit->setSuggest(true);
            _edit->onReturn.bind(this, &AvetmissRecordListPage::searchEntered);
            _edit->onSuggest.bind(this, &AvetmissRecordListPage::suggest);
        }
        writeFilterRows();
        if (_focusMemory == SearchFocus || (_focusMemory == FilterFocus && filterEdit() == nullptr))
            focus = _edit.get();
        else if (_focusMemory == FilterFocus)
            focus = filterEdit();
        this->countTicked();
        this->writeGrid(document);
        if (_focusMemory == GridFocus)
            focus = this->listGrid();

        const int total = set->count();
        this->writePager(total);
        this->beginHeadingRow();
        for (size_t i : order())
            if (this->shows(i))
                this->writeHeadingOf(this->_columns.columns[i]);
        this->beginRows();
        typename adt::SortedSet<Kind>::Iterate rows(set);
        Kind* record = nullptr;
        while (rows.next(record)) {
            if (this->beginRow(record))
                continue;
            for (size_t i : order())
                if (this->shows(i))
                    this->_columns.columns[i].cell(*this, *record);
            if (this->rowWritten())
                break;
        }
        this->writePager(total);
        return document;
    }

    // The search field again when the page comes back, or the grid when it had the focus, with
    // its selected row; a list without a search comes back to its grid.
    void didRevokeFore() override
    {
        const bool gridHadFocus = this->rememberSelection();
        _focusMemory = gridHadFocus || !_searched ? GridFocus : SearchFocus;
    }

    com::EditText& search() { return _search; }
    qv::Edit* searchEdit() const { return _edit; }

    void searchEntered(qv::Edit*)
    {
        _focusMemory = SearchFocus;
        this->searchClicked(nullptr);
    }

    // From two characters typed: the records whose name holds the text (the stretch highlighted),
    // then those whose identifier does, of the whole collection, ten at most.
    void suggest(qv::Edit* edit, qv::Edit::Suggestions& list)
    {
        const com::String typed = edit->text().text();
        if (typed.length() < 2)
            return;
        if (!_byName) {
            _byName = adt::SortedSet<Kind>::create(&Kind::compareByName);
            _byIdentifier = adt::SortedSet<Kind>::create(&Kind::compareByIdentifier);
            this->collection()->sorted(_byName.get());
            this->collection()->sorted(_byIdentifier.get());
        }
        for (bool byName : {true, false}) {
            typename adt::SortedSet<Kind>::Iterate walk(byName ? _byName.get() : _byIdentifier.get());
            Kind* record = nullptr;
            while (walk.next(record)) {
                if (list.count >= qv::Edit::MaximumSuggestions)
                    return;
                int at = 0;
                const com::String& searched = byName ? record->name() : record->identifier();
                if (!avetmissHoldsIgnoringCase(searched, typed, at))
                    continue;
                qv::Edit::Suggestion suggestion;
                if (byName) {
                    suggestion.text.appendHighlighted(at, typed.length(), record->name());
                    suggestion.detail.append(record->identifier());
                } else {
                    suggestion.text.append(record->name());
                    suggestion.detail.appendHighlighted(at, typed.length(), record->identifier());
                }
                suggestion.setObject(record);
                list.add(suggestion);
            }
        }
    }

protected:
    // A list without the "Search: " row (its kind's filter rows alone) starts on its grid.
    AvetmissRecordListPage(const AvetmissTitles& titles, const AvetmissColumns<Kind>& columns,
                           AvetmissCollection* collection, int mark, bool searched = true)
        : Frame(titles.forMark(mark), columns, collection, mark), _searched(searched),
          _focusMemory(searched ? SearchFocus : GridFocus)
    {}

    size_t firstTicked() const override { return size_t(this->_columns.fixedColumns); }
    const std::vector<size_t>& order() const override { return this->orderOr(this->_columns.listOrder); }

    // A kind's own filter rows after "Search: ", their filter and the field of them that keeps
    // the focus after its Enter (filterEntered).
    virtual void writeFilterRows() {}
    virtual bool passesFilter(const Kind&) const { return true; }
    virtual qv::Edit* filterEdit() const { return nullptr; }
    void filterEntered()
    {
        _focusMemory = FilterFocus;
        this->searchClicked(nullptr);
    }

    bool passesMark(const Kind& record) const
    {
        switch (this->mark()) {
        case AvetmissCollection::Added: return record.base() == nullptr;
        case AvetmissCollection::Changed: return record.changed;
        case AvetmissCollection::Deleted: return record.deleted;
        default: return true;
        }
    }
    // The name holds the search text, or else the identifier does, ignoring case.
    bool passesSearch(const Kind& record) const
    {
        const com::String text = _search.text();
        int at = 0;
        return !_searched || text.isEmpty() || avetmissHoldsIgnoringCase(record.name(), text, at) ||
            avetmissHoldsIgnoringCase(record.identifier(), text, at);
    }

private:
    com::EditText _search{SearchLength};
    com::Retained<qv::Edit> _edit;
    com::Retained<adt::SortedSet<Kind>> _byName;
    com::Retained<adt::SortedSet<Kind>> _byIdentifier;
    bool _searched;
    enum Focus { SearchFocus, FilterFocus, GridFocus };
    Focus _focusMemory;
};

// ---- The changed-field list --------------------------------------------------------------------

template <class Kind, class RecordPage>
class AvetmissChangedListPage : public AvetmissKindListPage<Kind, RecordPage> {
    using Frame = AvetmissKindListPage<Kind, RecordPage>;

public:
    int field() const { return _field; }

    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        this->beginList(this->fixedShown());
        this->fillSorts();
        adt::SortedSet<Kind>* set = this->newSortedSet();
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(this->collection());
        while (Kind* record = walk.next())
            if (record->base() != nullptr && AvetmissCompare::fieldDiffers(record->base(), record, _field))
                set->insert(record);

        qv::Document* document = qv::Page::makeDocument(focus);
        this->countTicked();
        this->writeGrid(document);
        focus = this->listGrid();
        const AvetmissColumn<Kind>* compared = nullptr;
        for (const AvetmissColumn<Kind>& each : this->_columns.columns)
            if (each.field == _field)
                compared = &each;

        const int total = set->count();
        this->writePager(total);
        this->beginHeadingRow();
        for (size_t i : order())
            if (i < firstTicked() && this->shows(i))
                this->writeHeadingOf(this->_columns.columns[i]);
        this->writeHeading(com::String("OLD"));
        this->writeHeading(com::String("NEW"));
        for (size_t i : order())
            if (i >= firstTicked() && this->shows(i))
                this->writeHeadingOf(this->_columns.columns[i]);
        this->beginRows();
        typename adt::SortedSet<Kind>::Iterate rows(set);
        Kind* record = nullptr;
        while (rows.next(record)) {
            if (this->beginRow(record))
                continue;
            for (size_t i : order())
                if (i < firstTicked() && this->shows(i))
                    this->_columns.columns[i].cell(*this, *record);
            if (compared != nullptr)
                compared->cells(*this, *record->base(), *record);
            for (size_t i : order())
                if (i >= firstTicked() && this->shows(i))
                    this->_columns.columns[i].cell(*this, *record);
            if (this->rowWritten())
                break;
        }
        this->writePager(total);
        return document;
    }
    void didRevokeFore() override {}

protected:
    // "Changed %s" with the field's name; a field outside the file's fields makes no page.
    AvetmissChangedListPage(const AvetmissColumns<Kind>& columns, AvetmissCollection* collection, int field)
        : Frame(com::String::formatted("Changed %s", AvetmissCollection::field(Kind::File, field)), columns, collection,
                AvetmissCollection::Changed),
          _field(field)
    {}

    size_t firstTicked() const override { return size_t(this->_columns.keyColumns); }
    const std::vector<size_t>& order() const override { return this->orderOr(this->_columns.changedOrder); }
    int viewMark() const override { return AvetmissCollection::Changed; }

private:
    int _field;
};

// ---- A list filtered by several related records ------------------------------------------------

// One filter row of such a list: its label, the record of a row that it compares, and how it
// walks and recognises the records of that kind.
template <class Kind>
struct AvetmissFilterKind {
    const char* label;
    AvetmissRecord* (*of)(const Kind& record);
    bool (*isKind)(const com::Object* object);
    // Each record of the kind in file order while the visitor answers true.
    void (*walk)(AvetmissCollection* collection, const std::function<bool(AvetmissRecord*)>& visit);
    // Matched and suggested by the identifier alone.
    bool identifierOnly;
    // Whether the page's release and system have the row's edit (none: always); without it a
    // picked record stands as a fixed line.
    bool (*editable)(const AvetmissBasePage& page);
};

namespace avetmissfilters {

template <class Kind, class Parent, auto Get>
AvetmissRecord* recordOf(const Kind& record)
{
    return (record.*Get)();
}
template <class Parent>
bool isKind(const com::Object* object)
{
    return dynamic_cast<const Parent*>(object) != nullptr;
}
template <class Parent>
void walk(AvetmissCollection* collection, const std::function<bool(AvetmissRecord*)>& visit)
{
    typename com::Contains<AvetmissCollection, Parent>::Iterate each(collection);
    while (Parent* record = each.next())
        if (!visit(record))
            return;
}

// The row of the records of Parent that Get gives a record of Kind.
template <class Kind, class Parent, auto Get>
AvetmissFilterKind<Kind> row(const char* label, bool identifierOnly = false,
                             bool (*editable)(const AvetmissBasePage&) = nullptr)
{
    return {label, &recordOf<Kind, Parent, Get>, &isKind<Parent>, &walk<Parent>, identifierOnly, editable};
}

}  // namespace avetmissfilters

// A list whose filter rows (after its search, where it has one) each pick a related record (a
// suggestion chosen, or the record the list was made for) or match a text against the names and
// identifiers of the rows' records of that kind, ignoring case; a row without that record is
// dropped by any text. Editing a row's text forgets its pick; Enter keeps the focus in the row.
template <class Kind, class RecordPage>
class AvetmissFilterRowsListPage : public AvetmissRecordListPage<Kind, RecordPage> {
    using Frame = AvetmissRecordListPage<Kind, RecordPage>;

public:
    static constexpr int FilterTextLength = 100;

    void dealloc() override
    {
        for (size_t row = 0; row < _filters.size(); ++row) {
            _rows[row].edit.clear();
            _rows[row].picked.clear();
        }
        Frame::dealloc();
    }

    com::EditText& filterText(int row) { return _rows[row].text; }
    qv::Edit* filterEditOf(int row) const { return _rows[row].edit; }
    AvetmissRecord* picked(int row) const { return _rows[row].picked; }

    void filterChanged(qv::Edit* edit)
    {
        const int row = rowOf(edit);
        if (row < 0)
            return;
        _rows[row].picked.clear();
        _rows[row].text.clearMessage();
    }
    void filterReturned(qv::Edit* edit)
    {
        const int row = rowOf(edit);
        if (row < 0)
            return;
        _enteredRow = row;
        this->filterEntered();
    }
    // From two characters typed: the records of the row's kind in file order whose name, or else
    // identifier, holds the text (the stretch highlighted), ten at most.
    void suggestFilter(qv::Edit* edit, qv::Edit::Suggestions& list)
    {
        const int row = rowOf(edit);
        const com::String typed = edit->text().text();
        if (row < 0 || typed.length() < 2)
            return;
        const bool identifierOnly = _filters[size_t(row)].identifierOnly;
        _filters[size_t(row)].walk(this->collection(), [&](AvetmissRecord* record) {
            if (list.count >= qv::Edit::MaximumSuggestions)
                return false;
            qv::Edit::Suggestion suggestion;
            int at = 0;
            if (identifierOnly) {
                if (!avetmissHoldsIgnoringCase(record->identifier(), typed, at))
                    return true;
                suggestion.text.appendHighlighted(at, typed.length(), record->identifier());
            } else if (avetmissHoldsIgnoringCase(record->name(), typed, at)) {
                suggestion.text.appendHighlighted(at, typed.length(), record->name());
                suggestion.detail.append(record->identifier());
            } else if (avetmissHoldsIgnoringCase(record->identifier(), typed, at)) {
                suggestion.text.append(record->name());
                suggestion.detail.appendHighlighted(at, typed.length(), record->identifier());
            } else {
                return true;
            }
            suggestion.setObject(record);
            list.add(suggestion);
            return true;
        });
    }
    void filterChosen(qv::Edit* edit, qv::Edit::Suggestions&, int, com::Object* object)
    {
        const int row = rowOf(edit);
        if (row < 0 || !_filters[size_t(row)].isKind(object))
            return;
        auto* record = dynamic_cast<AvetmissRecord*>(object);
        _rows[row].picked = record;
        _rows[row].text.setMessage(record->identifier());
    }

protected:
    AvetmissFilterRowsListPage(const AvetmissTitles& titles, const AvetmissColumns<Kind>& columns,
                               const std::vector<AvetmissFilterKind<Kind>>& filters, AvetmissCollection* collection,
                               int mark, bool searched = false)
        : Frame(titles, columns, collection, mark, searched), _filters(filters), _rows(new FilterRow[filters.size()])
    {}

    // A list made for a record (of the record's collection, after avetmissCheckRecord) with the
    // record picked in its row: its name the row's text and its identifier the text's message,
    // or its identifier the text for a row matched by identifiers.
    template <class Page>
    static Page* presetRow(Page* page, int row, AvetmissRecord* record)
    {
        AvetmissFilterRowsListPage& list = *page;
        FilterRow& preset = list._rows[row];
        preset.picked = record;
        if (list._filters[size_t(row)].identifierOnly) {
            preset.text.setString(record->identifier());
        } else {
            preset.text.setString(record->name());
            preset.text.setMessage(record->identifier());
        }
        return com::autorelease(page);
    }

    // Lines written before the filter rows, and a further filter of the kind's own.
    virtual void writeLeadingLines() {}
    virtual bool passesOwnFilter(const Kind&) const { return true; }

    void writeFilterRows() override
    {
        writeLeadingLines();
        for (size_t row = 0; row < _filters.size(); ++row) {
            FilterRow& each = _rows[row];
            each.edit.clear();
            const com::String label(_filters[row].label);
            if (_filters[row].editable != nullptr && !_filters[row].editable(*this)) {
                this->writeSelectedRecord(label, each.picked);
                continue;
            }
            this->writeSearchField(label, each.edit, each.text);
            each.edit->setSuggest(true);
            each.edit->onChange.bind(this, &AvetmissFilterRowsListPage::filterChanged);
            each.edit->onReturn.bind(this, &AvetmissFilterRowsListPage::filterReturned);
            each.edit->onSuggest.bind(this, &AvetmissFilterRowsListPage::suggestFilter);
            each.edit->onChoose.bind(this, &AvetmissFilterRowsListPage::filterChosen);
        }
    }
    bool passesFilter(const Kind& record) const override
    {
        for (size_t row = 0; row < _filters.size(); ++row) {
            const FilterRow& each = _rows[row];
            const AvetmissRecord* related = _filters[row].of(record);
            if (each.picked) {
                if (related != each.picked.get())
                    return false;
                continue;
            }
            const com::String text = each.text.text();
            int at = 0;
            if (!text.isEmpty() &&
                (related == nullptr ||
                 !((!_filters[row].identifierOnly && avetmissHoldsIgnoringCase(related->name(), text, at)) ||
                   avetmissHoldsIgnoringCase(related->identifier(), text, at))))
                return false;
        }
        return passesOwnFilter(record);
    }
    qv::Edit* filterEdit() const override { return _rows[_enteredRow].edit; }

private:
    int rowOf(const qv::Edit* edit) const
    {
        for (size_t row = 0; row < _filters.size(); ++row)
            if (edit != nullptr && _rows[row].edit.get() == edit)
                return int(row);
        return -1;
    }

    struct FilterRow {
        com::EditText text{FilterTextLength};
        com::Retained<qv::Edit> edit;
        com::Retained<AvetmissRecord> picked;
    };
    const std::vector<AvetmissFilterKind<Kind>>& _filters;
    std::unique_ptr<FilterRow[]> _rows;
    int _enteredRow = 0;
};

// ---- The pages of a client's records -----------------------------------------------------------

// The record page of a kind under a client (postal details, disabilities, prior educational
// achievements): its client's name is the detail line, none without a client.
template <class Kind>
class AvetmissClientPartPage : public AvetmissKindPage<Kind> {
protected:
    using AvetmissKindPage<Kind>::AvetmissKindPage;

    com::String detailLine() const override
    {
        const AvetmissStudent* student = this->record()->student();
        return student != nullptr ? student->name() : com::String();
    }
    // The client, a link to its record page; nothing without one.
    void studentRow() { this->template referenceRow<AvetmissStudent>("Student", &Kind::student); }
};

// Their lists have no search of their own: only the "Student: " filter, and they come back to
// their grid.
template <class Kind, class RecordPage>
class AvetmissClientPartListPage : public AvetmissFilterRowsListPage<Kind, RecordPage> {
protected:
    AvetmissClientPartListPage(const AvetmissTitles& titles, const AvetmissColumns<Kind>& columns,
                               AvetmissCollection* collection, int mark)
        : AvetmissFilterRowsListPage<Kind, RecordPage>(titles, columns, studentFilter(), collection, mark)
    {}

private:
    static const std::vector<AvetmissFilterKind<Kind>>& studentFilter()
    {
        static const std::vector<AvetmissFilterKind<Kind>> filters = {
            avetmissfilters::row<Kind, AvetmissStudent, &Kind::student>("Student: ")};
        return filters;
    }
};
