// Child record entries: one entry of a page that stands for a whole list of child records of the
// page's record (the fee lines of an event, the funding rows of an enrolment). For every child the
// list entry keeps one row, a small container of entries bound to that child's values, and passes
// the page's broadcasts (prepare, release fields, refresh, check, store) into every row, so the
// page never deals with the rows one by one.
//
// Rows are counted: the list entry holds one reference to each, made while preparing or refreshing
// (one per child without a row, appended in list order) and released all together by reset or by
// the list entry's destruction. A row does not retain its child record: the parent record's child
// list owns it. The row's entries are members of the page's row class, constructed with the row as
// their container. GUI thread only.
#pragma once

#include "containers/comContains.h"
#include "core/comObject.h"
#include "entries/Entry.h"
#include "records/RecordChildren.h"

namespace fabrication {

class EntryPage;
class EntryRecords_;

class EntryRecord_ : public com::Object,
                     public com::Contains<EntryRecords_, EntryRecord_>::Item,
                     public EntryContainerWithBehaviour {
public:
    explicit EntryRecord_(RecordChild_& record) : _record(record) {}
    ~EntryRecord_() override;

    // What the row's entries ask of their container goes to the list entry's own container.
    EntryBase* base() override;
    qv::Page* pageFor(Entry* entry, int action, int argument) override;
    bool numberRange(Entry* entry, std::int32_t& minimum, std::int32_t& maximum) override;
    bool allowsNull(Entry* entry) override;
    bool accepts(Entry* entry) override;
    // The row's entries, stopping at the first that is not acceptable.
    virtual bool check();
    // The page that hosts the list entry; e::Assertion "Parent::parent()" once detached.
    EntryPage* hostPage();
    qv::Page* page() override;

    // The row's entries prepared with the hosting page's adding state.
    void prepareEntries();
    bool showAttention(const com::String& text);
    bool showAttentionForException(const com::Exception& exception);
    bool showAttentionLines(e::Trace* lines);
    bool showAttentionFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    RecordChild_& record() const { return _record; }
    EntryRecords_* list() const { return com::Contains<EntryRecords_, EntryRecord_>::Item::parent(); }

private:
    EntryRecords_& attached() const;

    RecordChild_& _record;
};

// A row of a page's list: it also knows the page that owns the list.
template <class Page>
class EntryRecord : public EntryRecord_ {
public:
    EntryRecord(Page& page, RecordChild_& record) : EntryRecord_(record), _page(page) {}
    Page& ownerPage() const { return _page; }

private:
    Page& _page;
};

class EntryRecords_ : public EntryWithDefaultBehaviour, public com::Contains<EntryRecords_, EntryRecord_> {
public:
    using Rows = com::Contains<EntryRecords_, EntryRecord_>;

    EntryRecords_(EntryContainer& container, RecordChildren_& children)
        : EntryWithDefaultBehaviour(container), _children(children)
    {}
    ~EntryRecords_() override { Rows::removeAll(); }

    // Rows of present children only: an absent child is not saved, so its content cannot block.
    bool check() override;
    // Every row goes; the next prepare makes one for each child of the record as loaded then.
    void reset() override { Rows::removeAll(); }
    void entryChanged(Entry* entry, bool empty, bool valid) override;
    bool entryForField(Entry*& out, qv::Glyph* field) override;
    bool focusedEntry(Entry*& out) override;
    // A row for every child that has none, at the end; then every row's entries and its own hook.
    void prepare(bool adding) override;
    void afterWrite() override;
    // The rows' entries drop their fields with the page's, so that none keeps a field of a
    // document that is gone; then the rows' own hooks.
    void releaseFields() override;
    void refresh() override;
    bool focusAfter(Entry*& current) override;
    bool fieldAfter(Entry*& current, qv::Glyph*& out) override;
    void store() override;

    // Makes and appends the row of a child; e::Assertion "child" for a child of another class.
    virtual bool makeRecordEntries(EntryRecord_*& out, RecordChild_* child) = 0;
    bool findRecord(EntryRecord_*& out, const RecordChild_* child) const;

    RecordChildren_& children() const { return _children; }

protected:
    // The row joins the tail of the list, which takes one reference.
    void append(EntryRecord_* row) { Rows::add(row); }

private:
    void addMissingRows();

    RecordChildren_& _children;
};

// The list entry of a page's child list: each child of class Child gets a row of class Row, made
// with the page and the typed child.
template <class Page, class Row, class Parent, class Child>
class EntryRecords : public EntryRecords_ {
public:
    EntryRecords(Page& page, RecordChildren<Parent, Child>& children)
        : EntryRecords_(page, children), _page(page), _typed(children)
    {}

    bool makeRecordEntries(EntryRecord_*& out, RecordChild_* child) override
    {
        Child* typed = dynamic_cast<Child*>(child);
        if (typed == nullptr)
            throw e::Assertion("child", __FILE__, __LINE__);
        out = add(*typed);
        return true;
    }
    // The row of a child of the right class already in hand (one the page has just created).
    Row* add(Child& child)
    {
        com::Retained<Row> row;
        row.adopt(new Row(_page, child));
        append(row.get());
        return row.get();
    }

    RecordChildren<Parent, Child>& typedChildren() const { return _typed; }

private:
    Page& _page;
    RecordChildren<Parent, Child>& _typed;
};

}  // namespace fabrication
