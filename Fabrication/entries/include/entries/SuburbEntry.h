// The suburb part of an address entry. For an Australian address the user types a suburb name (or
// the first digits of a postcode) and the entry suggests suburbs from the national postcode listing,
// resolves the typed suburb to one postcode and state, and writes suburb, state and postcode into
// the address at once; the state and postcode show as the field's message. A button opens the
// suburb picker. For an overseas address the field is plain text with the message "OVERSEAS".
//
// The entry is a member of its address entry (its container), which it tells when its editing is
// done; it owns its edit text and a cursor over the postcode listing, and retains the edit from
// makeField until releaseFields. The suburb value (which reaches the address's state, postcode and
// country) belongs to the record. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/Entry.h"
#include "toolkit/qvEdit.h"
#include "values/comEditText.h"

namespace com {
class Locadex;
}

namespace fabrication {

class AddressEntry;
class CountryEntry;
class SuburbValue;

class SuburbEntry : public ValueEntry {
public:
    // `address` may be null (the entry then accepts itself when its editing is done); `cursor`
    // null means a cursor over the process's listing.
    SuburbEntry(EntryContainer& container, AddressEntry* address, SuburbValue& value, CountryEntry& country,
                bool assisted, com::Locadex* cursor = nullptr);
    ~SuburbEntry() override;

    qv::Field* field() override;
    bool validate(bool interactive) override;
    void makeField(qv::Write* write) override;
    void storeField() override;
    Value& value() override;
    const Value& value() const override;
    void prepare(bool adding) override;
    void releaseFields() override;
    void refresh() override;
    void store() override { storeField(); }
    void entryChanged(Entry* entry, bool empty, bool valid) override;

    // The other address's country, suburb, state and postcode, then shown.
    void copyFrom(const SuburbValue& other);
    // Takes the typed suburb with the requested postcode (0: the stored one, or the only one).
    bool resolve(int requestedPostcode);
    com::EditText& text() { return _text; }
    qv::Edit* edit() const { return _edit; }
    bool australian() const;

    // The edit's closures, and the picker's completion.
    void choose(qv::Edit* edit = nullptr);
    void textChanged(qv::Edit* edit);
    void editingDone(qv::Edit* edit);
    void suggest(qv::Edit* edit, qv::Edit::Suggestions& suggestions);
    void suggestionTaken(qv::Edit* edit, qv::Edit::Suggestions& suggestions, int value, com::Object* object);
    void chosen(qv::Page* parent, com::Object* answer, bool& accepted);

private:
    void show(bool initial);
    void setText(const com::String& text, bool initial);
    // One suggestion for each postcode of the typed name.
    void suggestPostcodesOf(const com::String& name, qv::Edit::Suggestions& suggestions);
    // The suburb, the state and postcode of the cursor's code, and the message.
    void take(const com::String& suburb);
    void report();

    AddressEntry* _address;
    bool _assisted;
    com::Retained<com::Locadex> _cursor;
    com::Retained<com::Locadex> _look;
    CountryEntry& _country;
    com::EditText _text;
    com::Retained<qv::Edit> _edit;
    bool _updating = false;
    bool _interactive = false;
    SuburbValue& _value;
};

}  // namespace fabrication
