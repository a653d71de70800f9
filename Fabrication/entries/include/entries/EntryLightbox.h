// Lightboxes that hold entries as an entry page does: a modal panel over the fore page that loads
// and prepares its entries once, on the first document, and on every later redisplay only drops
// and rewrites their fields, so values the user typed survive a refresh or an "Attention" panel.
// EditLightbox edits one record and saves it in one transaction, DeleteLightbox shows one record
// and deletes it (turning to an in-use view when the row is still referenced), BulkLightbox
// collects values for an operation the subclass applies to many records.
//
// Lightboxes are counted like every qv::Lightbox: the page that shows one retains it until it
// closes. The record of an edit or delete lightbox belongs to the subclass (normally a member);
// the lightbox retains its identity object, which after a successful save holds the saved row's
// identity. Entries cannot start pages from a lightbox. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/Entry.h"
#include "toolkit/qvLightbox.h"
#include "values/varVariable.h"

namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

namespace fabrication {

class FormWriter;
class Record;
class SectWriter;

class EntryLightbox : public qv::Lightbox, public EntryBase {
public:
    EntryLightbox() = default;
    void dealloc() override;

    // Loads and prepares the first time, then drops the fields and writes the body anew.
    qv::Document* makeDocument(qv::Glyph*& focus) override;

    bool showAttention(const com::String& text) override;
    bool showAttentionForException(const com::Exception& exception) override;
    bool showAttentionLines(e::Trace* lines) override;
    virtual void defaultAction() {}
    // The next entry that takes the focus; Enter on the last one runs the default action.
    void advanceFrom(Entry* after) override;
    virtual void afterPrepare() {}
    virtual void load() {}
    virtual void afterLoad() {}
    virtual bool isAdding() { return false; }
    virtual void writeBody(SectWriter& writer) = 0;
    // Entries of a lightbox cannot start pages: e::ShouldNotGetHere.
    qv::Page* page() override;
    bool settings(json::JsonObject*& out, bool forWriting) override;

    void prepare() { EntryBase::prepare(isAdding()); }
    bool isPrepared() const { return _prepared; }
    // The focus goes after this entry when the document is next made.
    void setFocusEntry(Entry* entry) { _focusEntry = entry; }

    using EntryBase::prepare;
    // A redisplay: the toolkit asks for the document again; the entries keep their content.
    using qv::Lightbox::refresh;

protected:
    void cancelLink(qv::Link*) { cancel(); }

private:
    bool _prepared = false;
    Entry* _focusEntry = nullptr;
};

class EditLightbox : public EntryLightbox {
public:
    EditLightbox(Record& record, const com::String& title);
    void dealloc() override;

    void defaultAction() override { saveAction(); }
    void load() override;
    bool isAdding() override;
    void writeBody(SectWriter& writer) override;
    virtual void writeForm(SectWriter& section, FormWriter& form) = 0;
    // Accepts the lightbox.
    virtual void afterSave() { accept(); }
    // Inside the save's transaction: before the record's first statement, and after its last
    // (a throw from either rolls the save back).
    virtual void beforeSave(odbc::Transaction& transaction) {}
    virtual void afterSaveInTransaction(odbc::Transaction& transaction) {}

    // Checks, stores and saves; false when a check failed (nothing written). A failure of the
    // save gets "Could not save %s!" and passes on, the lightbox staying open.
    bool save();
    void saveAction();
    // e::Assertion "identity" without one.
    void setIdentity(var::Identity* identity);

    Record& record() const { return _record; }
    var::Identity* identity() const { return _identity; }
    const com::String& title() const { return _title; }

private:
    void saveLink(qv::Link*) { saveAction(); }

    com::Retained<var::Identity> _identity;
    bool _adding = false;
    bool _loaded = false;
    Record& _record;
    com::String _title;
};

class DeleteLightbox : public EntryLightbox {
public:
    DeleteLightbox(Record& record, const com::String& title);
    void dealloc() override;

    void load() override;
    void writeBody(SectWriter& writer) override;
    virtual void afterDelete(odbc::Command* command) {}
    virtual void afterDeleteInTransaction(odbc::Transaction& transaction) {}
    virtual void beforeDelete(odbc::Transaction& transaction) {}
    virtual void writeForm(SectWriter& section, FormWriter& form) = 0;
    // "Unable to delete whils record is in use", the referencing name, then the form.
    virtual void writeInUse(SectWriter& section, FormWriter& form, const com::String& inUseBy);

    // Deletes in one transaction and accepts; a row still referenced turns the lightbox to its
    // in-use view instead. Other failures get "Could not delete %s!" and pass on.
    void confirmDelete();
    void setIdentity(var::Identity* identity) { _identity = identity; }

    Record& record() const { return _record; }
    bool notFound() const { return _notFound; }
    bool inUse() const { return _inUse; }
    const com::String& inUseBy() const { return _inUseBy; }

private:
    void confirmLink(qv::Link*) { confirmDelete(); }

    com::Retained<var::Identity> _identity;
    Record& _record;
    bool _loaded = false;
    bool _notFound = false;
    bool _inUse = false;
    com::String _inUseBy;
    com::String _title;
};

// Values for an operation on many records. The flag is set at construction and cleared by
// clearFlag; only subclasses give it a meaning, and it reaches them unchanged.
class BulkLightbox : public EntryLightbox {
public:
    BulkLightbox() = default;

    void defaultAction() override { apply(); }
    void writeBody(SectWriter& writer) override;
    virtual void writeForm(SectWriter& section, FormWriter& form) = 0;
    // Accepts the lightbox.
    virtual void afterApply() { accept(); }

    // Checks the entries and, when they pass, afterApply.
    void apply();
    bool flag() const { return _flag; }
    void clearFlag() { _flag = false; }

private:
    void applyLink(qv::Link*) { apply(); }

    bool _flag = true;
};

}  // namespace fabrication
