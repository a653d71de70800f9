// The entry model: the elements of an entry page that are bound to data, the containers that hold
// them and the broadcasts by which a page drives them.
//
// An entry is not counted and not copyable. It is a member object of the page, lightbox, row or
// composite entry that is also its container, so it lives as long as its owner; its constructor
// appends it to the container's list and its destructor unlinks it. Destroying a container first
// only clears the links of the entries still in it. The list order is the order of construction,
// and every broadcast visits the entries in that order.
//
// The page tells its entries when to get ready for a record (prepare), when to drop the toolkit
// fields they made (releaseFields, before the document is made again), when to show their values
// again (refresh), when to check and when to store. Broadcasts catch nothing: an exception from one
// entry ends the broadcast and reaches the page. GUI thread only.
//
// The reactions that a container answers for itself run after its broadcast through the "Own"
// hooks (prepareOwn, releaseFieldsOwn, refreshOwn, storeOwn, entryChangedOwn, afterWriteOwn): in
// C++ a container's broadcast and its own reaction cannot share one name.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvPage.h"

namespace com {
class Exception;
}

namespace e {
class Trace;
}

namespace json {
class JsonObject;
}

namespace qv {
class Elect;
class Field;
class Glyph;
class Grid;
class Link;
class Menu;
class Process;
class Write;
}  // namespace qv

namespace fabrication {

class Entry;
class EntryBase;
class EntryContainer;
class FormWriter;
class Value;

// Six reactions of a thing that shows data. The base reacts to another entry's change and to the
// end of writing by doing nothing.
class EntryBehaviour {
public:
    // Another entry reported a change: it now holds nothing (empty) or its content is acceptable
    // in its present state (valid).
    virtual void entryChanged(Entry* entry, bool empty, bool valid) {}
    virtual void prepare(bool adding) = 0;
    virtual void afterWrite() {}
    virtual void releaseFields() = 0;
    virtual void refresh() = 0;
    virtual void store() = 0;

protected:
    ~EntryBehaviour() = default;
};

// Four ways to start another page or a pop-up.
class EntryStart {
public:
    // The completion and answer are set on the process before its page starts.
    virtual void startPageWithClosure(const qv::Page::Completion& completion, com::Object* answer, qv::Page* page);
    virtual void showElect(qv::Elect* elect, qv::Link* link) = 0;
    virtual void startPage(qv::Page* page);
    virtual void startProcess(qv::Process* process) = 0;

    // A new process whose only step is the page, given to startProcess.
    void startPageInProcess(qv::Page* page);

protected:
    ~EntryStart() = default;
};

// An ordered list of child entries; it answers for them what they ask of their container.
class EntryContainer : public com::Contains<EntryContainer, Entry> {
public:
    EntryContainer() = default;
    virtual ~EntryContainer();

    // The page a child asks for (action and argument are the child's); none here.
    virtual qv::Page* pageFor(Entry* entry, int action, int argument);
    // The number range a child number entry may hold; true when there is one.
    virtual bool numberRange(Entry* entry, std::int32_t& minimum, std::int32_t& maximum) = 0;
    // Whether the child may stay empty.
    virtual bool allowsNull(Entry* entry) = 0;
    virtual bool accepts(Entry* entry) = 0;
    // writeFormHead, then writeFormBody.
    virtual void writeForm(FormWriter& writer);
    // e::NotWrittenYet unless a container writes itself.
    virtual void writeFormHead(FormWriter& writer);
    virtual void writeFormBody(FormWriter& writer);
    virtual EntryBase* base() = 0;
    virtual qv::Page* page() = 0;
    // The hosting page's settings object; when writing, the page marks its settings changed.
    virtual bool settings(json::JsonObject*& out, bool forWriting) = 0;

    // The object stored under the key in the page's settings; when writing and there is none, a
    // new empty object stored under the key. False when there is no object.
    bool settingsFor(json::JsonObject*& out, const com::String& key, bool forWriting);
};

// A container that also reacts: prepare, releaseFields and refresh go to its own hooks, and
// store is a broadcast followed by storeOwn.
class EntryContainerWithBehaviour : public EntryContainer, public EntryBehaviour {
public:
    bool settings(json::JsonObject*& out, bool forWriting) override;

    virtual void prepareOwn(bool adding) {}
    virtual void releaseFieldsOwn() {}
    virtual void refreshOwn() {}
    virtual void storeOwn() {}

    void prepare(bool adding) override { prepareOwn(adding); }
    void releaseFields() override { releaseFieldsOwn(); }
    void refresh() override { refreshOwn(); }
    void store() override;
};

// The root container of a page or lightbox. The page supplies its qv::Page, its settings and the
// "Attention" panel; the broadcasts are here.
class EntryBase : public EntryContainerWithBehaviour {
public:
    qv::Page* pageFor(Entry* entry, int action, int argument) override { return nullptr; }
    // The range declared by the entry's own number field (a number entry's modelRange).
    bool numberRange(Entry* entry, std::int32_t& minimum, std::int32_t& maximum) override;
    // The entry's own allowsNull.
    bool allowsNull(Entry* entry) override;
    bool accepts(Entry* entry) override { return true; }
    EntryBase* base() override { return this; }

    // Each answers false on a page, so that a failing validation can return it.
    virtual bool showAttention(const com::String& text) = 0;
    virtual bool showAttentionForException(const com::Exception& exception) = 0;
    virtual bool showAttentionLines(e::Trace* lines) = 0;
    // broadcastEntryChanged, then entryChangedOwn.
    void entryChanged(Entry* entry, bool empty, bool valid) override;
    // The person edited the entry's text, whether or not its value changed (the same date typed
    // again); nothing here.
    virtual void entryTouched(Entry* entry) {}
    virtual void entryChangedOwn(Entry* entry, bool empty, bool valid) {}
    // The page moves the focus on; nothing here.
    virtual void advanceFrom(Entry* entry) {}
    // Stops at the first entry that is not acceptable.
    virtual bool check();
    void afterWrite() override;
    // The page's context object and identity (an entry page's; none here).
    virtual com::Object* pageContext() { return nullptr; }
    virtual com::Object* pageIdentity() { return nullptr; }

    void prepare(bool adding) override;
    void releaseFields() override;
    void refresh() override;
    void storeAll();
    bool findEntryForField(Entry*& out, qv::Glyph* field);
    // The entry bound to the value, looked for in composites too.
    bool findEntryForValue(Entry*& out, const Value* value);
    bool focusedEntry(Entry*& out);
    // The next entry after the given one (the first for none) that takes the focus.
    bool focusAfter(Entry* entry);
    bool fieldAfter(Entry* entry, qv::Glyph*& out);
    void broadcastEntryChanged(Entry* entry, bool empty, bool valid);
};

// One entry, a member of exactly one container.
class Entry : public com::DisableCopying,
              public com::Contains<EntryContainer, Entry>::Item,
              public EntryBehaviour,
              public EntryStart {
public:
    // Appended at the tail of the container's list; a null container fails "container".
    explicit Entry(EntryContainer* container);
    explicit Entry(EntryContainer& container) : Entry(&container) {}
    ~Entry() override;

    // Validates; true when the content is acceptable.
    virtual bool check() = 0;
    virtual bool isEntryFor(const Value* value) { return false; }
    // Forgets what was built for the previous record.
    virtual void reset() {}
    void startProcess(qv::Process* process) override;
    void showElect(qv::Elect* elect, qv::Link* link) override;
    virtual bool allowsNull() { return true; }
    virtual bool entryForField(Entry*& out, qv::Glyph* field) = 0;
    virtual bool focusedEntry(Entry*& out) = 0;
    virtual bool ownsGrid(qv::Grid* grid) { return false; }
    virtual qv::Menu* makeGridMenu(bool focused) { return nullptr; }
    // A grid entry copies its grid's selection.
    virtual void rememberSelection() {}
    // The focus walk: `current` is the entry to move past, cleared once passed.
    virtual bool focusAfter(Entry*& current) = 0;
    virtual bool fieldAfter(Entry*& current, qv::Glyph*& out) = 0;

    EntryContainer* parent() const { return Item::parent(); }
    // Reports a change of this entry to the root.
    void changed(bool empty, bool valid);
    // Reports to the root that the person edited this entry (EntryBase::entryTouched).
    void touched();
    qv::Page* askParentPageFor(Entry* entry, int action, int argument);
    // The hosting page (the parent's page) and its context and identity.
    qv::Page* page() const;
    com::Object* pageContext() const;
    bool hasPageContext() const { return pageContext() != nullptr; }
    // e::Assertion "virtual pageIdentity() returned NULL" when the page has none.
    com::Object* pageIdentity() const;
    // A new process whose only step is the page; with a completion closure and answer.
    void startPageWithReturn(qv::Page* page, const qv::Page::Completion& completion, com::Object* answer);
    void showError(e::Trace* error);
    bool showAttention(const com::String& text);
    bool showAttentionForException(const com::Exception& exception);
    bool showAttentionLines(e::Trace* lines);
    bool showAttentionFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    EntryBase* root() const;
};

// A leaf entry.
class EntryNotContainer : public Entry {
public:
    using Entry::Entry;

    // Tells the root that this entry was accepted.
    void accept();
    void showException(const com::Exception& exception);
};

// A leaf entry with one toolkit field that can take the keyboard focus.
class EntryWithFocus : public EntryNotContainer {
public:
    using EntryNotContainer::EntryNotContainer;

    // Validates with the Enter flag clear; an entry whose content is not valid takes the focus.
    bool check() override;
    bool entryForField(Entry*& out, qv::Glyph* field) override;
    bool focusedEntry(Entry*& out) override;
    bool focusAfter(Entry*& current) override;
    bool fieldAfter(Entry*& current, qv::Glyph*& out) override;

    // None before the document is made.
    virtual qv::Field* field() = 0;
    // Enter: the user pressed Enter in the field; clear when the page checks its entries.
    virtual bool validate(bool enter) = 0;
    virtual void setEnabled(bool enabled);
    virtual void makeField(qv::Write* write) = 0;

    // The field's Enter: validates with the Enter flag set and, when the content is acceptable,
    // tells the root that the entry was accepted, so that the page moves the focus on.
    bool validateAndAccept();
    // Gives the keyboard focus to the field when it exists and can take it.
    bool focus();
    // The field exists and may take the focus.
    bool fieldCanTakeFocus();
};

// A focusable entry bound to one value.
class ValueEntry : public EntryWithFocus {
public:
    using EntryWithFocus::EntryWithFocus;

    bool isEntryFor(const Value* value) override;
    // The allow-nulls flag of the value's model field.
    bool allowsNull() override;
    // Copies the typed content into the value.
    virtual void storeField() = 0;
    virtual Value& value() = 0;
    virtual const Value& value() const = 0;

    // The parent's answer (the entry's own without one).
    bool mayBeEmpty();
};

// The face of the boolean entries through which the form writer chooses an automatic label: a
// tick box needs no mandatory mark, the three-state option menu follows the model.
class BooleanEntryFace {
public:
    virtual ValueEntry& entry() = 0;
    virtual bool showsOptionMenu() = 0;

protected:
    ~BooleanEntryFace() = default;
};

// The face of the number entries through which a root container reads the range that the entry's
// own number field declares.
class NumberEntryFace {
public:
    virtual bool modelRange(std::int32_t& minimum, std::int32_t& maximum) = 0;

protected:
    ~NumberEntryFace() = default;
};

// An entry whose reactions go to four own hooks that do nothing.
class EntryWithDefaultBehaviour : public Entry {
public:
    using Entry::Entry;

    virtual void prepareOwn(bool adding) {}
    virtual void releaseFieldsOwn() {}
    virtual void refreshOwn() {}
    virtual void storeOwn() {}
    virtual void entryChangedOwn(Entry* entry, bool empty, bool valid) {}
    virtual void afterWriteOwn() {}

    void prepare(bool adding) override { prepareOwn(adding); }
    void releaseFields() override { releaseFieldsOwn(); }
    void refresh() override { refreshOwn(); }
    void store() override { storeOwn(); }
};

// A composite entry: its reactions are broadcasts over its sub-entries, which are constructed with
// the composite as their container, followed by its own hooks.
class EntryAndContainer : public EntryWithDefaultBehaviour, public EntryContainer {
public:
    explicit EntryAndContainer(EntryContainer* container) : EntryWithDefaultBehaviour(container) {}
    explicit EntryAndContainer(EntryContainer& container) : EntryWithDefaultBehaviour(container) {}

    bool check() override;
    void entryChanged(Entry* entry, bool empty, bool valid) override;
    bool entryForField(Entry*& out, qv::Glyph* field) override;
    bool focusedEntry(Entry*& out) override;
    void prepare(bool adding) override;
    void afterWrite() override;
    void releaseFields() override;
    void refresh() override;
    bool focusAfter(Entry*& current) override;
    bool fieldAfter(Entry*& current, qv::Glyph*& out) override;
    void store() override;

    EntryBase* base() override;
    qv::Page* pageFor(Entry* entry, int action, int argument) override;
    bool numberRange(Entry* entry, std::int32_t& minimum, std::int32_t& maximum) override;
    bool allowsNull(Entry* entry) override;
    using Entry::allowsNull;
    bool accepts(Entry* entry) override;
    qv::Page* page() override;
    bool settings(json::JsonObject*& out, bool forWriting) override;
};

}  // namespace fabrication
