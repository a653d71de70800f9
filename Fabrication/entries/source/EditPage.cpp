/*
 * Edits one record on a page and saves it, whether the record is new, read by number, reached
 * through a refer, copied from another row or kept in memory. load() picks among these sources,
 * and the entries a person changes are gathered in _given. save() checks, stores the entries into
 * the record and writes it in a transaction, turning the failures a person can act on into
 * messages or further pages. _saved lets the page be left without a question. A commit whose
 * outcome was lost is kept in _unsettled and settled when the page comes to the fore again.
 */
#include "entries/EditPage.h"

#include "KeyCodes.h"

#include "core/comException.h"
#include "entries/DeletePage.h"
#include "entries/FabricationApplication.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/RefusedKey.h"
#include "records/SuperValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "shell/SaveOrDiscardPage.h"
#include "toolkit/qvProcess.h"

namespace fabrication {

namespace {

using keycodes::CtrlD;
using keycodes::CtrlS;

}  // namespace

// A table named Invoice is looked up as "{Invoice}", so messages use the localized name and not
// the schema's.
com::String tableCaption(const Record& record)
{
    return framework::localize(com::String::formatted("{%s}", com::Atom::text(record.tableModel()->name())));
}

EditPage::EditPage(Record& record, const com::String& title) : EntryPage(title), _record(record) {}

void EditPage::dealloc()
{
    _unsettled.clear();
    _identity.clear();
    _refer = nullptr;
    _referIdentity.clear();
    _copySource = nullptr;
    EntryPage::dealloc();
}

void EditPage::setIdentity(var::Identity* identity)
{
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _identity = identity;
}

// All three arguments are checked before the first is stored, so a refused call leaves the page as
// it was. The refer must belong to this record, because load() reads _record through it.
void EditPage::setRefer(var::Identity* identity, ReferValue& refer, var::Identity* referIdentity)
{
    if (refer.container() != static_cast<ValueContainer*>(&_record))
        throw e::Assertion("refer.container()==&_record", __FILE__, __LINE__);
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    if (referIdentity == nullptr)
        throw e::Assertion("referIdentity", __FILE__, __LINE__);
    _identity = identity;
    _refer = &refer;
    _referIdentity = referIdentity;
}

// Turns the page to another row. The refer and the copy source are dropped because load() would
// prefer them to the number, and an existing identity object is changed in place, so others that
// share it see the new number.
void EditPage::setIdentityValue(std::int32_t identity)
{
    _refer = nullptr;
    _copySource = nullptr;
    if (_identity)
        _identity->setIdentity(identity);
    else
        _identity = var::Identity::create(identity);
    _adding = false;
    // Must come before refresh(), so that the rebuilt page reads the new row and not the old one.
    setLoaded(false);
    refresh();
}

void EditPage::setCopySource(SuperValue& source, std::int32_t identity)
{
    _refer = nullptr;
    _adding = false;
    setLoaded(false);
    // Only the address is kept, so the source must live until it is replaced or the page is
    // deallocated.
    _copySource = &source;
    _copySourceIdentity = identity;
    refresh();
}

// The caller fills the record itself: load() then leaves it alone and save() stops after storing
// the entries, without a transaction.
void EditPage::setInMemory(bool adding)
{
    _inMemory = true;
    _adding = adding;
}

void EditPage::finishWithIdentity(std::int32_t identity)
{
    if (_identity)
        _identity->setIdentity(identity);
    else
        _identity = var::Identity::create(identity);
    // Set before finish(), so that mayRevokeFore() lets the page go without asking about unsaved
    // changes.
    _saved = true;
    finish();
}

// With a refer set, its number is the one that counts and the page's own identity is ignored. 0
// means that no row was given.
std::int32_t EditPage::givenNumber() const
{
    if (_refer != nullptr)
        return _referIdentity ? _referIdentity->identity() : 0;
    return _identity ? _identity->identity() : 0;
}

// Before loading, the number is the only clue; afterwards load() has decided. With a refer number
// of 12 that leads to no row, this says false before the load and true after it, if the record
// comes back new.
bool EditPage::isAdding()
{
    if (_inMemory || isLoaded())
        return _adding;
    return givenNumber() == 0;
}

void EditPage::load()
{
    if (_inMemory)
        return;
    resetEntries();
    if (_refer != nullptr) {
        _record.loadThroughRefer(*_refer, givenNumber());
        _adding = _record.isNew();
    } else if (_copySource == nullptr) {
        if (givenNumber() != 0) {
            _record.load(givenNumber());
            _adding = false;
        } else {
            _adding = true;
            _record.reset();
        }
    } else {
        // The record is blanked before the copied row is read, so a source that lies inside it
        // keeps what it reads. The page counts as adding: the copied row itself is not the one
        // being edited.
        _adding = true;
        _record.reset();
        _copySource->record().load(_copySourceIdentity);
    }
}

qv::Document* EditPage::makeDocument(qv::Glyph*& focus)
{
    // Coming back to a page that has been saved would offer the same record for saving again, so
    // it moves on and builds nothing.
    if (_saved) {
        nextStep();
        return nullptr;
    }
    // What the build itself sets in the entries is the record's, not the person's.
    _building = true;
    try {
        qv::Document* document = EntryPage::makeDocument(focus);
        _building = false;
        return document;
    } catch (...) {
        // The flag must fall on this path too, or what the person enters later would be taken for
        // the build's and left out of _given.
        _building = false;
        throw;
    }
}

void EditPage::entryChanged(Entry* entry, bool empty, bool valid)
{
    if (!_building && entry != nullptr)
        _given.insert(entry);
    EntryPage::entryChanged(entry, empty, valid);
}

// Also counts the entry as given by the person, but passes nothing on to EntryPage.
void EditPage::entryTouched(Entry* entry)
{
    if (!_building && entry != nullptr)
        _given.insert(entry);
}

void EditPage::getTitle(com::String& title, com::String& detail)
{
    com::String text;
    this->title(text);
    // A search may end in an existing row, so the title must not promise an addition. "{Add} " is
    // 6 characters long, so "{Add} Invoice" leaves "Invoice" and becomes "Add or Edit Invoice".
    if (_searchMode && text.hasPrefix("{Add} ")) {
        com::String rest;
        rest.setFromIndex(text, 6);
        text = com::String::formatted("Add or Edit %s", rest.text());
    }
    title = framework::localizeWithArticle(text, isAdding());
    this->detail(detail);
}

void EditPage::writeBody(SectWriter& writer)
{
    FormWriter form(writer, isAdding());
    writeForm(writer, form);
}

void EditPage::writeActionMenu(MenuWriter& writer)
{
    writer.link(saveRule(), saveCaption());
    writer.setShortcut(CtrlS);
    writer.linkAction().bind(this, &EditPage::saveLink);
    writer.link(noRight(), com::String("Discard Changes"));
    writer.setShortcut(CtrlD);
    writer.linkAction().bind(this, &EditPage::discardLink);
}

com::String EditPage::saveCaption() const { return com::String(_searchMode ? "Search for existing" : "Save Changes"); }

// Returns true once the record is saved, and false when the page must stay open, with the reason
// already shown by the handler that caught it. Failures a person cannot mend here are given
// context and thrown on. The specific handlers must stay ahead of the one for com::Exception,
// which would otherwise take their cases.
bool EditPage::save()
{
    saveRule().refuse(saveCaption());
    if (!check())
        return false;
    try {
        com::AutoreleaseScope scope;
        _record.clearAffects();
        beforeStore();
        storeAll();
        afterStore();
        // Runs after the entries are stored, so that it can search by what was typed, and before
        // the transaction, so that a match writes nothing.
        if (_searchMode && foundExisting())
            return false;
        if (!_inMemory)
            saveInTransaction();
    } catch (RequiredValueMissing& missing) {
        // Nothing reached the server: the page asks for the value as its entries ask for theirs.
        attendTo(missing.value(), missing);
        return false;
    } catch (KeyTaken& taken) {
        // A code found taken before the row went in, or a row the server refused by a key: said in
        // the words of the key's values, at the entry of one of them where the page has one.
        refuseTakenKey(taken);
        return false;
    } catch (CodeBeginsWithBlank& blank) {
        attendTo(blank.value(), blank);
        return false;
    } catch (e::Duplicate& failure) {
        failure.beginContext();
        failure.add("Could not save %s!", tableCaption(_record).text());
        pushPage(DuplicatePage::create(failure.trace()));
        return false;
    } catch (e::RecordHasChanged& changed) {
        // Saved again it would be refused again: the page says what happened and the way on.
        changed.add("Another user saved this %s after this page read it, so these changes would overwrite theirs.",
                    tableCaption(_record).text());
        changed.add("\"Discard Changes\" leaves this page, and the %s is read again as it now is; make the "
                    "changes again there.",
                    tableCaption(_record).text());
        showAttentionForException(changed);
        return false;
    } catch (e::CommitOutcomeUnknown& unknown) {
        // Not a failed save: typing it again could store it twice.
        _unsettled = unknown.commit();
        const com::String caption = tableCaption(_record);
        unknown.beginContext();
        unknown.add("Could not confirm the save of %s!", caption.text());
        pushPage(SaveNotConfirmedPage::create(caption, unknown.trace()));
        return false;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not save %s!", tableCaption(_record).text());
        throw;
    }
    _unsettled.clear();
    // These entries have been reported with this save; left in place they would be reported again
    // by a later one.
    _given.clear();
    _saved = true;
    return true;
}

void EditPage::didBecomeFore()
{
    // The lost commit is settled before the page is shown as usual. If it turns out to have been
    // stored, the page has already been finished and the base class is not called.
    if (_unsettled && !_saved) {
        readAgainAfterLostCommit();
        if (_saved)
            return;
    }
    EntryPage::didBecomeFore();
}

// Ends in one of three ways: stored, and the page finishes; not stored, and the person is asked to
// save again; or still unknown, where _unsettled is kept so that the next time the page comes to
// the fore it asks again.
void EditPage::readAgainAfterLostCommit()
{
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr || application->database() == nullptr)
        throw e::Assertion("application->database()", __FILE__, __LINE__);
    const com::String caption = tableCaption(_record);
    bool stored = false;
    try {
        stored = _unsettled->settle(*application->database());
    } catch (e::CommitNotYetKnown& unknown) {
        // markCleared() only chooses between the two wordings; neither case says whether the row
        // exists.
        if (unknown.markCleared())
            showAttentionFormat("The save of the %s whose connection was lost was too long ago to tell whether it was "
                                "stored: it is read again before it is saved.",
                                caption.text());
        else
            showAttentionFormat("The database has not yet finished with the save of the %s whose connection was "
                                "lost, so whether it was stored is not yet known: it is read again before it is saved.",
                                caption.text());
        return;
    } catch (com::Exception&) {
        showAttentionFormat("The connection to the database is not back yet, so the %s may have been stored: it is "
                            "read again before it is saved.",
                            caption.text());
        return;
    }
    _unsettled.clear();
    if (!stored) {
        showAttentionFormat("The %s was not stored before the connection was lost: save it again.", caption.text());
        return;
    }
    // Does what saveInTransaction() does after its commit, a step that was skipped when the
    // connection broke.
    if (_identity)
        _identity->setIdentity(_record.identity());
    _saved = true;
    finish();
}

void EditPage::refuseTakenKey(const KeyTaken& taken)
{
    // What changes it: the fields of the key this page has entries for.
    const Value* first = nullptr;
    std::vector<std::string> shown;
    for (const Value* value : taken.values()) {
        Entry* entry = nullptr;
        // A key value without a model, or without an entry on this page, is passed over, as the
        // person cannot change it here.
        if (value->model() == nullptr || !findEntryForValue(entry, value))
            continue;
        if (first == nullptr)
            first = value;
        shown.emplace_back(framework::localize(value->model()->title()).cString());
    }
    // A text another row holds (a code, a student's number) is said at its entry, as a code found
    // taken before the save is: the entry is what changes it.
    if (taken.isTextTaken() && first != nullptr) {
        attendTo(*first, taken);
        return;
    }
    // Any other key: the "Duplicate" page, in the page's own words where it has them, else in the
    // words of the key's values with the fields that change it, or the row to open where the page
    // takes none of them; the server's refusal stays its detail.
    std::vector<com::String> words;
    if (!takenKeyWords(taken, words)) {
        words.push_back(taken.words());
        const com::String caption = tableCaption(_record);
        if (!shown.empty()) {
            std::string fields;
            // Joins the titles as a sentence would: one gives "A", two give "A or B", three give
            // "A, B or C". The test for the first title comes before the one for the last, so a
            // single title gets no " or ".
            for (size_t at = 0; at < shown.size(); ++at)
                fields += (at == 0 ? "" : at + 1 == shown.size() ? " or " : ", ") + shown[at];
            words.push_back(com::String::formatted("Change the %s to save this %s.", fields.c_str(), caption.text()));
        } else {
            words.push_back(com::String::formatted("This page changes none of them: open the %s that exists instead.",
                                                   caption.text()));
        }
    }
    // The context is added to a copy, as the caught exception is const here. The server's refusal
    // is appended behind it, so the detail page shows both.
    KeyTaken detail(taken);
    detail.beginContext();
    detail.add("Could not save %s!", tableCaption(_record).text());
    com::Retained<e::Trace> lines(detail.trace());
    e::Trace::appendList(lines, taken.refused());
    pushPage(DuplicatePage::create(lines.get(), words));
}

void EditPage::attendTo(const Value& value, const com::Exception& failure)
{
    Entry* entry = nullptr;
    // Placing the focus is optional: the page may have no entry for the value, or one that takes
    // no focus. The message is shown in either case.
    if (findEntryForValue(entry, &value))
        if (auto* focusable = dynamic_cast<EntryWithFocus*>(entry))
            focusable->focus();
    showAttentionForException(failure);
}

void EditPage::saveInTransaction()
{
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr)
        throw e::Assertion("application", __FILE__, __LINE__);
    // Without a commit the transaction rolls back as it goes, and the records joined to it undo
    // their in-memory changes.
    odbc::Transaction transaction(application->alterCommand());
    // Both hooks run inside the transaction, so an exception from either one undoes the save as
    // well.
    beforeSave(transaction);
    _record.save(transaction);
    afterSave(transaction);
    // The values the person gave, by the rows that hold them, now that new rows have theirs.
    std::vector<FabricationApplication::GivenValue> given;
    // Collected after the save because a new row has no identity before it. Entries that carry no
    // value, or a value without a model, have no field to report.
    for (Entry* entry : _given) {
        auto* valued = dynamic_cast<ValueEntry*>(entry);
        if (valued == nullptr)
            continue;
        Value& value = valued->value();
        if (value.model() == nullptr)
            continue;
        // The row of the value: the record that holds it, through the values it lies in.
        Record* row = nullptr;
        // Climbs from the value to its container, and on while the container is itself a value,
        // until a record is met. A container that is neither ends the climb with no row.
        for (ValueContainer* at = value.container(); at != nullptr && row == nullptr;) {
            row = dynamic_cast<Record*>(at);
            auto* holder = dynamic_cast<Value*>(at);
            at = holder != nullptr ? holder->container() : nullptr;
        }
        // The record found must be of the table the field belongs to, and must have been stored;
        // otherwise the pair would name a row that does not hold the value.
        if (row != nullptr && row->model() == value.model()->table() && !row->isNew())
            given.push_back({value.model(), row->identity()});
    }
    if (!given.empty())
        application->valuesGiven(transaction, given);
    transaction.commit();
    // Only after the commit, so a failed save does not give the holders of the identity a number
    // that was rolled back.
    if (_identity)
        _identity->setIdentity(_record.identity());
}

void EditPage::saveAndFinish()
{
    if (save())
        finish();
}

// An unsaved page refuses to go at once and starts a process that asks whether to save or discard.
// The target goes into that process, so the person's destination is not lost while the question is
// open.
void EditPage::mayRevokeFore(bool& allow, qv::PageToBecomeFore* target)
{
    if (_saved)
        return;
    allow = false;
    com::Retained<qv::Process> process = qv::Process::create(target);
    com::Retained<var::Boolean> answer = var::Boolean::create(false);
    process->setCompletion(qv::Page::Completion(this, &EditPage::saveOrDiscardAnswered), answer);
    process->appendStep(framework::SaveOrDiscardPage::create(tableCaption(_record), isAdding(), answer));
    startProcess(process);
}

void EditPage::saveOrDiscardAnswered(qv::Page*, com::Object* answer, bool& ok)
{
    var::Boolean* save = dynamic_cast<var::Boolean*>(answer);
    // Anything but a clear yes means discard: ok is left as it came and the leaving goes on.
    if (save == nullptr || !save->value())
        return;
    // The local variable hides the method of the same name, hence this->. A save that fails sets
    // ok to false, so the page is not left with its changes unsaved.
    if (!this->save()) {
        ok = false;
        forgetFocusEntry();
        setPendingAction();
    }
}

// ---- SaveNotConfirmedPage -----------------------------------------------------------------------

SaveNotConfirmedPage::SaveNotConfirmedPage(const com::String& caption, e::Trace* trace)
    : EntryPage(com::String("Save Not Confirmed")), _caption(caption), _trace(trace)
{}

SaveNotConfirmedPage* SaveNotConfirmedPage::create(const com::String& caption, e::Trace* trace)
{
    // The menu offers the error's detail, so the page cannot do without a trace.
    if (trace == nullptr)
        throw e::Assertion("trace", __FILE__, __LINE__);
    return com::autorelease(new SaveNotConfirmedPage(caption, trace));
}

void SaveNotConfirmedPage::dealloc()
{
    _trace.clear();
    EntryPage::dealloc();
}

// Says neither saved nor failed, since a person told of a failure might enter the record a second
// time.
void SaveNotConfirmedPage::writeBody(SectWriter& writer)
{
    writer.writeFormat("The connection to the database was lost while the %s was saved, so it may have been stored. "
                       "It is read again when the connection is back, so that nothing is saved twice.",
                       _caption.text());
}

void SaveNotConfirmedPage::writeActionMenu(MenuWriter& writer)
{
    writer.link(noRight(), com::String("View Error Detail"));
    writer.linkAction().bind(this, &SaveNotConfirmedPage::viewError);
}

}  // namespace fabrication
