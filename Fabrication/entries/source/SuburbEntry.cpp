// The suburb entry of an address.

#include "entries/SuburbEntry.h"

#include "EditClosures.h"
#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/AddressEntry.h"
#include "records/SuburbValue.h"
#include "reference/comLocadex.h"
#include "reference/varReference.h"
#include "schema/ModelOfTableString.h"
#include "shell/SelectSuburbPage.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

namespace {

// Runs an edit field for a suburb and turns the typed name into a suburb, a state and a postcode.
// In an Australian address the name is looked up through a listing cursor; in any other it is kept
// as typed, with a fixed overseas state and postcode. Typing over a stored Australian suburb
// clears it, and resolve() or the chooser page fills it again. The look-ups share _cursor and its
// position: a name must be found and its first code selected before state() or postcode() means
// anything, and take() stores whatever the cursor stands on.
constexpr const char* Overseas = "OVERSEAS";
// Category compared with a name's first code in suggest(), which leaves such names out of the
// list; resolve() makes no such test, so the name can still be typed in full.
constexpr int LargeVolumeReceiver = 3;

// The postcode a text holds, 0 when it holds none.
int postcodeOf(const com::String& text)
{
    // At most four characters keeps the sum below 10000. The overseas "OSPC" passes this test but
    // gives 0 at its first letter.
    if (text.isEmpty() || text.length() > 4)
        return 0;
    int postcode = 0;
    for (const char* c = text.text(); *c; ++c) {
        if (*c < '0' || *c > '9')
            return 0;
        // A leading zero is lost here: "0800" becomes 800. Whoever writes the number back must pad
        // it to four digits.
        postcode = postcode * 10 + (*c - '0');
    }
    return postcode;
}

com::String stateAndPostcode(const com::State& state, int postcode)
{
    return com::String::formatted("%s %04d", state.code(), postcode);
}

}  // namespace

// The field is forced to upper case, which is why suggest() only tests for A to Z. Without a model
// the text may be 40 characters long.
SuburbEntry::SuburbEntry(EntryContainer& container, AddressEntry* address, SuburbValue& value, CountryEntry& country,
                         bool assisted, com::Locadex* cursor)
    : ValueEntry(container), _address(address), _assisted(assisted), _country(country),
      _text(value.typedModel() ? value.typedModel()->length() : 40, com::EditText::UpperCase), _value(value)
{
    // A cursor passed in is shared, so look-ups here move the position its other users see.
    if (cursor)
        _cursor = cursor;
    else
        _cursor.adopt(new com::Locadex());
    // Always the entry's own, over the same store, so moving it leaves _cursor where it is.
    _look.adopt(new com::Locadex(_cursor->store()));
}

SuburbEntry::~SuburbEntry() { releaseFields(); }

qv::Field* SuburbEntry::field() { return _edit; }
Value& SuburbEntry::value() { return _value; }
const Value& SuburbEntry::value() const { return _value; }
bool SuburbEntry::australian() const { return _country.isAustralian(); }

void SuburbEntry::makeField(qv::Write* write)
{
    releaseFields();
    const framework::ModelOfTableSuburb* model = _value.typedModel();
    _edit = write->editText(_text, model ? model->sample() : com::String("SURRY HILLS"),
                            model && model->shortest() > 0 ? model->shortest() : 20);
    // Suggestions and the chooser button need the listing, so they are off overseas.
    // entryChanged() repeats this test when the country changes.
    const bool assisted = _assisted && australian();
    _edit->setSuggest(assisted);
    _edit->setButton(assisted);
    editing::bind(_edit.get(), this,
                  editing::EditHandlers<SuburbEntry>{&SuburbEntry::choose, &SuburbEntry::textChanged,
                                                     &SuburbEntry::editingDone, &SuburbEntry::suggest,
                                                     &SuburbEntry::suggestionTaken});
}

void SuburbEntry::releaseFields()
{
    if (!_edit)
        return;
    // Unbound before the reference goes, so that an edit still held elsewhere cannot call back
    // into this entry.
    editing::unbind(_edit);
    _edit.clear();
}

void SuburbEntry::setText(const com::String& text, bool initial)
{
    // Makes textChanged() ignore changes caused by this write. Otherwise showing a text could
    // clear the very value it was taken from.
    _updating = true;
    try {
        if (initial)
            _text.initialiseText(text);
        else
            _text.setString(text);
    } catch (...) {
        // The flag must fall on failure too, or later typing would be ignored.
        _updating = false;
        throw;
    }
    _updating = false;
}

void SuburbEntry::show(bool initial)
{
    com::String message;
    // A null value leaves the message empty, which also wipes the one shown for an earlier suburb.
    if (!_value.isNull()) {
        if (australian())
            message =
                com::String::formatted("%s %s", _value.state().get().code(), _value.postcode().displayText().text());
        else
            message.setText(Overseas);
    }
    setText(_value.isNull() ? com::String() : _value.displayText(), initial);
    _text.setMessage(message);
}

void SuburbEntry::prepare(bool) { show(true); }

void SuburbEntry::refresh() { show(false); }

void SuburbEntry::copyFrom(const SuburbValue& other)
{
    _value.copy(other);
    refresh();
}

void SuburbEntry::report() { changed(_text.isEmpty(), !_value.isNull()); }

void SuburbEntry::entryChanged(Entry* entry, bool, bool)
{
    if (entry != &_country)
        return;
    if (australian()) {
        // Only the overseas mark is removed; a message with a state and postcode stays.
        if (_text.message().equals(com::String(Overseas)))
            _text.clearMessage();
    } else {
        _text.setMessage(com::String(Overseas));
    }
    if (_edit) {
        _edit->setSuggest(_assisted && australian());
        _edit->setButton(_assisted && australian());
    }
    // An Australian text that was never resolved has left the value null. Overseas no look-up is
    // needed, so the text becomes the value at once.
    if (!australian() && _value.isNull()) {
        _value.set(_text.text());
        report();
    }
}

void SuburbEntry::textChanged(qv::Edit*)
{
    if (_updating)
        return;
    if (australian()) {
        // The stored suburb no longer says what the field shows: it comes back with a look-up.
        if (!_value.isNull()) {
            // The postcode has to go with the name: resolve() falls back on the stored one, and
            // would otherwise apply the old suburb's postcode to the new name.
            _value.setNull();
            _value.state().setNull();
            _value.postcode().setNull();
            _text.clearMessage();
        }
    } else {
        _value.set(_text.text());
    }
    // Typed text is reported as not valid, even overseas where the value is already set; that is
    // left to a later check.
    changed(_text.isEmpty(), false);
}

// The cursor must already stand on the wanted name and postcode, as resolve() leaves it. The
// postcode is stored as four digits, so 800 becomes "0800".
void SuburbEntry::take(const com::String& suburb)
{
    _value.set(suburb);
    _value.state().set(_cursor->state());
    _value.postcode().set(com::String::formatted("%04d", _cursor->postcode()));
    _text.setMessage(stateAndPostcode(_cursor->state(), _cursor->postcode()));
}

// Completes the value from the field's text and returns false, with the value untouched, when the
// name is unknown or its postcode is undecided. A requested postcode of 0 means none was asked
// for. Overseas only the state and postcode are set here; the name is stored by textChanged() or
// storeField().
bool SuburbEntry::resolve(int requested)
{
    if (!australian()) {
        _value.state().set(com::State(com::State::Overseas));
        _value.postcode().set(com::String("OSPC"));
        return true;
    }
    const com::String typed = _text.text();
    if (typed.isEmpty() || !_cursor->findName(typed.text()) || !_cursor->firstCodeOfName())
        return false;
    // Keeps an earlier choice among several postcodes when an unchanged field is validated again.
    // An "OSPC" left from an overseas address counts as none.
    if (requested == 0)
        requested = postcodeOf(_value.postcode().isNull() ? com::String() : _value.postcode().displayText());
    // A name with one postcode is taken with it; with several, only with one asked for.
    if (!_cursor->hasSingleCode()) {
        if (requested == 0)
            return false;
        // The cursor is on the first code already, so it is tested before stepping. With codes
        // 2000 and 2001 and 2001 requested, this test fails and one step finds it.
        bool found = _cursor->postcode() == requested;
        while (!found && _cursor->nextCodeOfName())
            found = _cursor->postcode() == requested;
        if (!found)
            return false;
    }
    take(typed);
    return true;
}

bool SuburbEntry::validate(bool interactive)
{
    _interactive = interactive;
    if (_text.isEmpty()) {
        if (!allowsNull()) {
            // With the chooser available the user gets that page instead of a message. False tells
            // the caller not to accept yet, as the answer arrives later in chosen().
            if (interactive && australian() && _assisted) {
                choose();
                return false;
            }
            return showAttentionFormat("%s cannot be left blank!", writing::caption(_value).text());
        }
        _value.setNull();
        _value.state().setNull();
        _value.postcode().setNull();
        _text.clearMessage();
        return true;
    }
    if (!resolve(0)) {
        // Reached both for an unknown name and for one with several postcodes and none decided;
        // the chooser can settle either.
        if (interactive && australian() && _assisted) {
            choose();
            return false;
        }
        return showAttentionFormat("Invalid %s!", writing::caption(_value).text());
    }
    return true;
}

void SuburbEntry::storeField()
{
    if (_text.isEmpty()) {
        // An empty text in a field that must be filled leaves the stored value alone.
        if (allowsNull())
            _value.setNull();
        return;
    }
    _value.set(_text.text());
}

// Lists one suggestion for each postcode of a name, up to the maximum. The postcode is the
// suggestion's value, which suggestionTaken() hands to resolve() to pick that one. Moves _cursor.
void SuburbEntry::suggestPostcodesOf(const com::String& name, qv::Edit::Suggestions& suggestions)
{
    if (!_cursor->findName(name.text()) || !_cursor->firstCodeOfName())
        return;
    do {
        qv::Edit::Suggestion suggestion;
        suggestion.text.appendHighlighted(0, name.length(), name);
        suggestion.detail.set(stateAndPostcode(_cursor->state(), _cursor->postcode()));
        suggestion.value = _cursor->postcode();
        suggestions.add(suggestion);
    } while (suggestions.count < qv::Edit::MaximumSuggestions && _cursor->nextCodeOfName());
}

void SuburbEntry::suggest(qv::Edit*, qv::Edit::Suggestions& suggestions)
{
    try {
        if (!australian())
            return;
        const com::String typed = _text.text();
        if (typed.isEmpty())
            return;
        // Names: the listing's letter table leads from the first letter to the names holding the text.
        const char first = typed.characterAtIndex(0);
        if (first >= 'A' && first <= 'Z') {
            const char* name = nullptr;
            int start = 0;
            int length = 0;
            for (bool more = _cursor->startSuggestions(typed, name, start, length);
                 more && suggestions.count < qv::Edit::MaximumSuggestions;
                 more = _cursor->nextSuggestion(name, start, length)) {
                const com::String suggested(name);
                // A second cursor looks the name up, so that the suggestion walk keeps its place.
                com::Locadex* look = _look;
                if (!look->findName(name) || !look->firstCodeOfName() || look->category() == LargeVolumeReceiver)
                    continue;
                qv::Edit::Suggestion suggestion;
                suggestion.text.appendHighlighted(start, length, suggested);
                if (look->hasSingleCode()) {
                    suggestion.detail.set(stateAndPostcode(look->state(), look->postcode()));
                    suggestion.value = look->postcode();
                } else {
                    // The value 0 marks a name with several postcodes. Taking it makes resolve()
                    // fail for want of a postcode, and suggestionTaken() then lists them.
                    suggestion.detail.set(com::String(" ..."));
                    suggestion.value = 0;
                }
                suggestions.add(suggestion);
            }
        }
        // Postcodes: one to four digits stand for the postcodes they begin (30 for 3000 on).
        const int digits = typed.length();
        bool allDigits = digits >= 1 && digits <= 4;
        int postcode = 0;
        for (int i = 0; allDigits && i < digits; ++i) {
            const char c = typed.characterAtIndex(i);
            allDigits = c >= '0' && c <= '9';
            postcode = postcode * 10 + (c - '0');
        }
        if (suggestions.count == 0 && allDigits) {
            // "08" is read as 8 and grows to 80, then 800, which is postcode 0800.
            for (int i = digits; i < 4; ++i)
                postcode *= 10;
            // Four digits must be found exactly. Fewer need not exist as a padded postcode, so a
            // miss is allowed and the prefix test below decides.
            if (_cursor->findPostcode(postcode) || digits < 4) {
                do {
                    const com::String written = com::String::formatted("%04d", _cursor->postcode());
                    // Compared as padded text, so "08" matches 0800. Stopping at the first
                    // mismatch relies on nextCode() going in postcode order.
                    if (!written.hasPrefix(typed))
                        break;
                    qv::Edit::Suggestion suggestion;
                    suggestion.text.set(com::String(_cursor->name()));
                    suggestion.detail.append(com::String::formatted("%s ", _cursor->state().code()));
                    suggestion.detail.appendHighlighted(0, digits, written);
                    suggestion.value = _cursor->postcode();
                    suggestions.add(suggestion);
                } while (suggestions.count < qv::Edit::MaximumSuggestions && _cursor->nextCode());
            }
        }
        if (suggestions.count != 1)
            return;
        const qv::Edit::Suggestion& only = suggestions.items[0];
        if (only.value == 0) {
            // Copied first, because clear() empties the list that the reference points into.
            const com::String name(only.text.text().text());
            suggestions.clear();
            // A lone name with several postcodes is replaced by those postcodes, which saves the
            // user a step.
            suggestPostcodesOf(name, suggestions);
        } else if (only.text.text().equals(typed) && resolve(only.value)) {
            report();
        }
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

void SuburbEntry::suggestionTaken(qv::Edit*, qv::Edit::Suggestions& suggestions, int value, com::Object*)
{
    try {
        // resolve() reads the name from _text, so the field must hold the taken suggestion's text
        // by now.
        if (resolve(value)) {
            report();
            return;
        }
        const com::String typed = _text.text();
        // Called by hand to clear a stale value and report the field as not valid while a postcode
        // is still to be picked.
        textChanged(nullptr);
        suggestPostcodesOf(typed, suggestions);
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

// Opens the chooser page, from the field's button with an edit or from validate() without one. A
// call while unassisted or overseas raises an assertion, which is shown like other failures.
void SuburbEntry::choose(qv::Edit* edit)
{
    try {
        if (!_assisted)
            throw e::Assertion("_assisted", __FILE__, __LINE__);
        if (!australian())
            throw e::Assertion("_country.isAustralia()", __FILE__, __LINE__);
        if (edit)
            _interactive = false;
        const com::String postcode = _value.postcode().isNull() ? com::String() : _value.postcode().displayText();
        // One object carries the present text, state and postcode to the page and is handed to
        // chosen() as the answer.
        var::Suburb* answer = var::Suburb::create(_text.text(), _value.state().get(), postcode);
        startPageWithReturn(framework::SelectSuburbPage::create(answer, _cursor),
                            qv::Page::Completion(this, &SuburbEntry::chosen), answer);
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

void SuburbEntry::chosen(qv::Page*, com::Object* answer, bool&)
{
    auto* suburb = dynamic_cast<var::Suburb*>(answer);
    // Without a suburb in the answer, the field and value stay as they were.
    if (!suburb || suburb->name().isEmpty())
        return;
    _value.set(suburb->name());
    _value.state().set(suburb->state());
    _value.postcode().set(suburb->postcode());
    // Written through setText() so that textChanged() does not clear the value just stored.
    setText(_value.displayText(), false);
    _text.setMessage(com::String::formatted("%s %s", suburb->state().code(), suburb->postcode().text()));
    report();
    focus();
}

void SuburbEntry::editingDone(qv::Edit*)
{
    try {
        // False also covers an opened chooser. chosen() only reports and refocuses, so acceptance
        // waits for editing to end again.
        if (!validate(true))
            return;
        // Within an address, acceptance is handed to the address instead of this entry accepting
        // by itself.
        if (_address)
            _address->acceptAfterCheck();
        else
            accept();
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

}  // namespace fabrication
