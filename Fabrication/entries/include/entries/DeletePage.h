// The pages that delete records and the one that explains a duplicate.
//
// DeletePage confirms and deletes one record in one transaction on the application's alter
// command. When the database refuses because another row still refers to the record, the page
// shows "Unable to Delete!" naming what holds the record ("Record in use by a Pre-Enrolment.", the
// constraint's name where the schema has no reference of that name) instead of the question and
// offers only "Cancel"; a record that cannot be loaded shows "Not Found!". DeleteMultiplePage deletes every
// child row of one parent after one confirmation. DuplicatePage is shown by an edit page whose
// save would break a unique key; it keeps the failure's trace for "View Error Detail".
//
// The records and the children list belong to the subclass; the pages retain their identity
// objects and traces. A transaction that ends without commit rolls back and the records undo
// their in-memory changes. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "entries/EntryPage.h"
#include "entries/LinkRule.h"
#include "values/varVariable.h"

namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

namespace framework {
class ModelOfTableField;
}

namespace fabrication {

class FormWriter;
class Record;
class RecordChildren_;
class ReferValue;

class DeletePage : public EntryPage {
public:
    DeletePage(Record& record, const com::String& title);
    void dealloc() override;

    void stepUndone() override;
    void load() override;
    void writeDetailsMenu(MenuWriter& writer) override;
    void writeBody(SectWriter& writer) override;
    void writeActionMenu(MenuWriter& writer) override;
    void documentTitle(com::String& out) override;
    com::Object* pageIdentity() override { return _identity; }

    virtual void afterDelete(odbc::Command* command) {}
    // The rule "Confirm Delete" is written by (LinkRule: the right the delete needs, and any other
    // reason that stops it): greyed while it greys, saying why, and asked first when the delete runs,
    // refused in its words before anything is deleted. Asked also while the menu is written, so it
    // only answers. Its right is the page's too: the page refuses its own build without it. The base
    // needs nothing.
    virtual LinkRule deleteRule() { return LinkRule(); }
    Right pageRight() override { return deleteRule().right(); }
    LinkRule pageRule() override { return deleteRule().rightsOnly(); }
    virtual void afterDeleteInTransaction(odbc::Transaction& transaction) {}
    virtual void beforeDelete(odbc::Transaction& transaction) {}
    // The record's details, written by each table's page.
    virtual void writeQuestion(SectWriter& section, FormWriter& form) = 0;
    virtual void writeInUse(SectWriter& section, FormWriter& form, const com::String& constraint);
    // The in-use form of a record that rows of one kind hold: the details, then their number as
    // the heading. With none of those rows another reference refused the delete, and the standard
    // form names its constraint: a count of 0 would explain nothing.
    void writeInUseCounting(SectWriter& section, FormWriter& form, const com::String& constraint, int count,
                            const char* singular, const char* plural);
    // "Unable to delete while 1 enrolment exists." or "... while 3 enrolments exist.": the count
    // agrees with its noun.
    static com::String inUseHeading(int count, const char* singular, const char* plural);

    void setIdentity(var::Identity* identity);
    // The record of this table whose reference value points at the row of the identity
    // (assertion "refer.container()==&_record").
    void setRefer(ReferValue& refer, var::Identity* identity);
    void confirmDelete();
    void cancel() { previousStep(); }

    Record& record() const { return _record; }
    bool notFound() const { return _notFound; }
    bool inUse() const { return _inUse; }
    const com::String& constraint() const { return _constraint; }
    // The reference whose key refused the delete (its table's rows hold the record), or null.
    framework::ModelOfTableField* holdingReference() const;
    // That table in words ("a Pre-Enrolment"), or the constraint's name without one.
    com::String holderInWords() const;

private:
    void confirmLink(qv::Link*) { confirmDelete(); }
    void cancelLink(qv::Link*) { cancel(); }

    com::Retained<var::Identity> _identity;
    ReferValue* _refer = nullptr;
    Record& _record;
    bool _loaded = false;
    bool _notFound = false;
    bool _inUse = false;
    com::String _constraint;
};

// Deletes all the child rows of one parent record.
class DeleteMultiplePage : public EntryPage {
public:
    DeleteMultiplePage(Record& parent, RecordChildren_& children, const com::String& title);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void stepUndone() override;
    void writeBody(SectWriter& writer) override;
    void writeActionMenu(MenuWriter& writer) override;
    com::Object* pageIdentity() override { return _identity; }
    virtual void writeQuestion(SectWriter& section, FormWriter& form) = 0;
    // The rule the confirming link is written by, asked again when the delete runs, and whose
    // right the page's build asks, as DeletePage's; the base needs nothing.
    virtual LinkRule deleteRule() { return LinkRule(); }
    Right pageRight() override { return deleteRule().right(); }
    LinkRule pageRule() override { return deleteRule().rightsOnly(); }

    // The parent's identity; the load object is kept for the children's load.
    void setIdentity(var::Identity* identity, com::Object* loadObject);
    void confirmDelete();
    void cancel() { previousStep(); }

    bool notFound() const { return _notFound; }
    com::Object* loadObject() const { return _loadObject; }

protected:
    // Loads the children of the parent row; the base loads the list on the application's query
    // command. The load object is there for lists that read more than the parent's children.
    virtual void loadChildren(std::int32_t parentIdentity);

private:
    // The confirming link's caption: the title without its question mark.
    com::String confirmCaption();
    void confirmLink(qv::Link*) { confirmDelete(); }
    void cancelLink(qv::Link*) { cancel(); }

    RecordChildren_& _children;
    com::Retained<com::Object> _loadObject;
    Record& _parent;
    com::Retained<var::Identity> _identity;
    bool _loaded = false;
    bool _notFound = false;
};

class DuplicatePage : public EntryPage {
public:
    // A new page holding the trace (assertion "trace"), autoreleased; the words, when given, say
    // under the fixed sentence what the key holds (a refusal by a key of the schema), and the trace
    // is then the refusal's detail.
    static DuplicatePage* create(e::Trace* trace, const std::vector<com::String>& words = {});
    void dealloc() override;

    void writeBody(SectWriter& writer) override;
    void writeActionMenu(MenuWriter& writer) override;
    e::Trace* trace() const { return _trace; }

private:
    DuplicatePage(e::Trace* trace, const std::vector<com::String>& words);
    void viewError(qv::Link*) { showErrorObject(_trace); }

    com::Retained<e::Trace> _trace;
    std::vector<com::String> _words;
};

}  // namespace fabrication
