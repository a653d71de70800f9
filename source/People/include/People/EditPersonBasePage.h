// The person part shared by every editor of a person in one of its roles (person, student,
// trainer, contact, user): the entries of the person's own columns, their order and layout, the
// single-name mode, the postal address that may follow the residential one ("As Above?"), and the
// search for an existing person before a new one is added.
//
// A new person is first edited in search mode: only its names, gender and date of birth show, and
// "Search for existing" pushes the existing-person check (ExistingPersonPage) with what was typed
// instead of saving. The check's answer goes to useExisting, where the role editor either takes
// over the chosen person or goes on adding; then the whole form shows. Leaving the check without
// an answer keeps search mode. A person with one name keeps it in the surname with an empty,
// non-null given name; empty middle names are stored as an empty text. The record's save keeps
// the person's name words in step (PersonAlter).
//
// The role editor owns its record and its EditPersonBase (members of the subclass); the page only
// points at them. GUI thread only.
#pragma once

#include "People/ExistingPerson.h"
#include "entries/AddressEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/EditPage.h"
#include "entries/Marker.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/PersonAlter.h"

namespace fabrication {
class SuperValue;
}

// The entries of one person's columns, made in the page's entry container in this order, which is
// the order of the page's checks; a role editor makes its own entries after these. It has no
// behaviour of its own: the page writes and drives them.
class EditPersonBase : public com::DisableCopying {
public:
    // A plain person page.
    EditPersonBase(fabrication::EntryContainer& page, PersonAlter& alter);
    // A role page: the role record's value that holds its person.
    EditPersonBase(fabrication::EntryContainer& page, PersonAlter& alter, fabrication::SuperValue& person);

    PersonAlter& alter;
    // The role's person, or none on a plain person page.
    fabrication::SuperValue* const rolePerson;
    fabrication::StringEntry title;
    fabrication::StringEntry surname;
    // Three paragraphs a role editor may fill (beside the surname, after the given name, after
    // the date of birth); the base writes them in place and leaves them empty.
    fabrication::Marker surnameMarker;
    fabrication::StringEntry givenName;
    fabrication::Marker givenNameMarker;
    fabrication::StringEntry middleNames;
    fabrication::ChoiceEntry gender;
    fabrication::DateEntry dob;
    fabrication::Marker dobMarker;
    fabrication::AddressEntry residential;
    fabrication::BooleanEntry postalAsAbove;
    fabrication::AddressEntry postal;
    fabrication::StringEntry homePhone;
    fabrication::StringEntry workPhone;
    fabrication::StringEntry mobile;
    fabrication::StringEntry email;
    fabrication::StringEntry emailAlternative;

private:
    EditPersonBase(fabrication::EntryContainer& page, PersonAlter& alter, fabrication::SuperValue* person);
};

class EditPersonBasePage : public fabrication::EditPage {
public:
    // Which role the page edits, and so which rows its form has.
    enum Layout { Contact = 0, Person = 1, Student = 2, Trainer = 3, User = 4 };

    // The record is the role's (given to EditPage); the person entries are the subclass's member.
    // The title is the role's "{Add} ..." text.
    EditPersonBasePage(fabrication::Record& record, EditPersonBase& person, const com::String& title, int layout);

    // Leaving the residential suburb fills an empty postal suburb, then the focus moves on.
    void advanceFrom(fabrication::Entry* after) override;
    // The postal address follows the residential one while "As Above?" is ticked; the name mode
    // is taken from the stored names.
    void afterPrepare() override;
    // Search mode for a new person; "As Above?" from whether the two addresses are equal.
    void afterLoad() override;
    // An empty, non-null given name for a single name; middle names never null.
    void afterStore() override;
    // The person's rows; subclasses write their own after calling it.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // Pushes the existing-person check with what was typed; nothing is saved.
    bool foundExisting() override;
    // The name entries and "As Above?"; subclasses call it from their own.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The given name may stay empty for a single name, the middle names always.
    bool allowsNull(fabrication::Entry* entry) override;
    // The answer of the check: identity 0 to go on adding, else the chosen person.
    virtual void useExisting(ExistingPerson* answer) = 0;

    int layout() const { return _layout; }
    bool singleName() const { return _singleName; }
    bool canBeSingleName() const { return _canBeSingleName; }
    EditPersonBase& person() const { return *_person; }
    fabrication::Marker& nameModeMarker() { return _nameModeMarker; }

    // The "Single Name" and "Multiple Names" link.
    void toggleNameMode(qv::Link* link = nullptr);
    // The check's completion.
    void existingAnswered(qv::Page* page, com::Object* answer, bool& accepted);

private:
    void writeNameMode(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void enableNames();
    void followResidential(bool follow);

    EditPersonBase* _person;
    int _layout;
    bool _singleName = false;
    bool _canBeSingleName = false;
    fabrication::Marker _nameModeMarker;
};
