// The page on which one record is added or edited: it loads the record (by identity, through a
// reference value, as a copy of another row's referred record or as a new blank record), lets
// its subclass write the form, checks and stores the entries into the record, saves the record in
// one transaction on the application's alter command and then completes its step. Leaving it with
// unsaved changes asks "Save Changes?"; a save that would duplicate a unique key is told in the
// words of the key's values (KeyTaken): a key of one text at its entry, as a code found taken is,
// any other on DuplicatePage in those words with the fields to change; a row another user saved since it
// was read ("Record Has Changed") is said on the page with the way on, "Discard Changes", which
// reads it again; any other failure gets "Could not save %s!" and goes to the toolkit, after the
// transaction has rolled back and the records have undone their changes. A save whose commit lost
// its connection may have been stored: SaveNotConfirmedPage says so, and when the page is fore
// again it reads what the database holds (the commit's own mark, once the server has ended the
// session that made it; without marks the records' rows, found by their identities): stored, the
// page finishes as saved; not stored, it keeps what was typed for the next save. Until the
// connection is back, and while the server may still be storing the save, the read is tried again,
// at the latest by the next save.
//
// The record belongs to the subclass (normally a member of it); the page retains its identity
// objects. GUI thread only.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "entries/EntryPage.h"
#include "entries/LinkRule.h"
#include "odbc/odbcTransaction.h"
#include "values/varVariable.h"

namespace fabrication {

class FormWriter;
class KeyTaken;
class Record;
class ReferValue;
class SuperValue;

class EditPage : public EntryPage {
public:
    EditPage(Record& record, const com::String& title);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    // An entry the person changed (typed, chose, ticked) since the page was shown: its value is
    // theirs at the next save, whatever it holds (FabricationApplication::valuesGiven).
    void entryChanged(Entry* entry, bool empty, bool valid) override;
    void entryTouched(Entry* entry) override;
    void didBecomeFore() override;
    void getTitle(com::String& title, com::String& detail) override;
    bool canBeRevisited() override { return !_saved; }
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore* target) override;
    bool isAdding() override;
    void defaultAction() override { saveAndFinish(); }
    void load() override;
    void writeBody(SectWriter& writer) override;
    void writeActionMenu(MenuWriter& writer) override;
    com::Object* pageIdentity() override { return _identity; }

    virtual void afterStore() {}
    virtual void beforeStore() {}
    virtual void afterSave(odbc::Transaction& transaction) {}
    // The rule "Save Changes" is written by (LinkRule: the right the save needs, and any other
    // reason that stops it): greyed while it greys, saying why, and asked first whenever a save runs
    // (the link, Enter on the last field), refused in its words before anything is stored. Asked also
    // while the menu is written, so it only answers. The base needs nothing.
    virtual LinkRule saveRule() { return LinkRule(); }
    virtual void beforeSave(odbc::Transaction& transaction) {}
    virtual void writeForm(SectWriter& section, FormWriter& form) = 0;
    // In search mode: true when the subclass went to an existing record instead of saving.
    virtual bool foundExisting() { return false; }
    // The words of a key another row holds, for the "Duplicate" page, where the page says them
    // itself: what the person typed or the page shows, and what to change. False leaves them to the
    // key's own words, which name each field of the key.
    virtual bool takenKeyWords(const KeyTaken& taken, std::vector<com::String>& words) { return false; }
    virtual void finish() { nextStep(); }

    // Which record to edit. e::Assertion "identity" without one.
    void setIdentity(var::Identity* identity);
    // The record of this table whose reference value points at the row of the refer identity; a
    // new one for that row when there is none. Assertions "refer.container()==&_record",
    // "identity" and "referIdentity".
    void setRefer(var::Identity* identity, ReferValue& refer, var::Identity* referIdentity);
    // Starts again on that row.
    void setIdentityValue(std::int32_t identity);
    // Starts again on a new record whose super record (reached through the value) is loaded from
    // the row: an existing person taken over by a new student.
    void setCopySource(SuperValue& source, std::int32_t identity);
    void setInMemory(bool adding);
    void setSearchMode(bool searchMode) { _searchMode = searchMode; }
    void finishWithIdentity(std::int32_t identity);

    // Checks, stores and saves; true when the page may finish.
    bool save();
    // "Save Changes", or "Search for existing" in search mode.
    com::String saveCaption() const;
    void saveAndFinish();
    void discard() { previousStep(); }

    Record& record() const { return _record; }
    var::Identity* identity() const { return _identity; }
    bool inMemory() const { return _inMemory; }
    bool searchMode() const { return _searchMode; }
    bool isSaved() const { return _saved; }

private:
    void saveLink(qv::Link*) { saveAndFinish(); }
    void discardLink(qv::Link*) { discard(); }
    void saveOrDiscardAnswered(qv::Page* page, com::Object* answer, bool& ok);
    void saveInTransaction();
    // Reads whether the commit whose connection was lost stored the record, and finishes as saved
    // when it did; while the database cannot be reached it says so and the commit stays unsettled.
    void readAgainAfterLostCommit();
    std::int32_t givenNumber() const;
    // A save the record layer stopped at one value: its entry takes the focus and the failure is
    // shown for it.
    void attendTo(const Value& value, const com::Exception& failure);
    // A save refused by a unique key (a code found taken before the save, or the server's refusal
    // read back to the schema's key), in the words of the key's values: a key of one text at its
    // entry, any other on DuplicatePage with the fields of it this page has.
    void refuseTakenKey(const KeyTaken& taken);

    bool _inMemory = false;
    com::Retained<var::Identity> _identity;
    bool _adding = false;
    bool _searchMode = false;
    Record& _record;
    ReferValue* _refer = nullptr;
    com::Retained<var::Identity> _referIdentity;
    bool _saved = false;
    // The entries changed since the page was shown, outside its builds.
    std::set<Entry*> _given;
    bool _building = false;
    SuperValue* _copySource = nullptr;
    std::int32_t _copySourceIdentity = 0;
    // The commit of the last save, when its connection was lost before it answered.
    com::Retained<odbc::UnsettledCommit> _unsettled;
};

// Shown when a save's commit lost its connection: the changes may have been stored, and the page
// reads them again before anything is saved twice. "View Error Detail" shows the failure.
class SaveNotConfirmedPage : public EntryPage {
public:
    // Assertion "trace" without one.
    static SaveNotConfirmedPage* create(const com::String& caption, e::Trace* trace);
    void dealloc() override;

    void writeBody(SectWriter& writer) override;
    void writeActionMenu(MenuWriter& writer) override;

private:
    SaveNotConfirmedPage(const com::String& caption, e::Trace* trace);
    void viewError(qv::Link*) { showErrorObject(_trace); }

    com::String _caption;
    com::Retained<e::Trace> _trace;
};

// The localized caption of a record's table, for the context lines of failures.
com::String tableCaption(const Record& record);

}  // namespace fabrication
