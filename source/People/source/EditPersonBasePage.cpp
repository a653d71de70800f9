/*
 * Edits the details of a person on a page that, for a new person, first works as a short search
 * for someone already stored and then as the full form. The entries are bound to one PersonAlter,
 * and afterLoad decides from the state of the records which of the two modes shows. foundExisting
 * hands the typed details to another page, and existingAnswered takes over the person chosen
 * there. Two settings run through the methods: whether the person has a single name, and whether
 * the postal address follows the residential one.
 */
#include "People/EditPersonBasePage.h"

#include "People/ExistingPersonPage.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "records/SuperValue.h"
#include "toolkit/qvLink.h"

namespace {

// Null and stored empty text both come out as "", so a caller that must tell them apart has to ask
// isNull() itself, as afterPrepare does.
com::String nameText(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.storage().toString();
}

}  // namespace

// ---- The entries --------------------------------------------------------------------------------

EditPersonBase::EditPersonBase(fabrication::EntryContainer& page, PersonAlter& person)
    : EditPersonBase(page, person, nullptr)
{}

EditPersonBase::EditPersonBase(fabrication::EntryContainer& page, PersonAlter& person,
                               fabrication::SuperValue& rolePersonValue)
    : EditPersonBase(page, person, &rolePersonValue)
{}

// Both public constructors end here. A null rolePersonValue means that no role record refers to
// the person, and afterLoad then judges newness by the PersonAlter alone.
EditPersonBase::EditPersonBase(fabrication::EntryContainer& page, PersonAlter& person,
                               fabrication::SuperValue* rolePersonValue)
    : alter(person), rolePerson(rolePersonValue), title(page, person.title), surname(page, person.name.family),
      givenName(page, person.name.given), middleNames(page, person.name.middle), gender(page, person.gender),
      dob(page, person.dob), residential(page, person.residentialAddress, 0, true),
      postalAsAbove(page, person.postalAsAbove), postal(page, person.postalAddress, 1, false),
      homePhone(page, person.homePhone), workPhone(page, person.workPhone), mobile(page, person.mobile),
      email(page, person.email), emailAlternative(page, person.emailAlternative)
{}

// ---- The page -----------------------------------------------------------------------------------

EditPersonBasePage::EditPersonBasePage(fabrication::Record& record, EditPersonBase& person, const com::String& title,
                                       int layout)
    : EditPage(record, title), _person(&person), _layout(layout)
{
    _nameModeMarker.writer().bind(this, &EditPersonBasePage::writeNameMode);
}

void EditPersonBasePage::afterLoad()
{
    EditPage::afterLoad();
    PersonAlter& alter = _person->alter;
    // A role record being added has a person only once an existing one was taken over.
    const bool isNew = isAdding() && _person->rolePerson != nullptr ? _person->rolePerson->isNull() : alter.isNew();
    // A new person starts in search mode, where writeForm stops after the date of birth.
    setSearchMode(isNew);
    // Every part counts: ticked on equal street lines and suburb alone, the postal entry would
    // take the residential state, postcode and country over a postal address that differs in
    // them, and the next save would store that.
    alter.postalAsAbove.storage().set(isNew || alter.postalAddress.sameAs(alter.residentialAddress) ? 1 : 0);
}

void EditPersonBasePage::afterPrepare()
{
    EditPage::afterPrepare();
    followResidential(_person->postalAsAbove.booleanValue());
    const fabrication::StringValue& given = _person->alter.name.given;
    const fabrication::StringValue& middle = _person->alter.name.middle;
    _canBeSingleName = true;
    // A given name that is stored but empty is the mark of a single name, which afterStore writes.
    // A middle name held beside it overrules the mark just below: given "" with middle "Ann" ends
    // with _singleName false.
    if (!given.isNull() && nameText(given).isEmpty())
        _singleName = true;
    // A null given name is a person not stored yet: a choice made in search mode stays.
    if (!nameText(given).isEmpty() || !nameText(middle).isEmpty()) {
        _canBeSingleName = false;
        _singleName = false;
    }
}

// The link runs from the residential entry to the postal one. It is set on prepare and again on
// each change of the tick, so the link and the tick agree.
void EditPersonBasePage::followResidential(bool follow)
{
    if (follow)
        _person->residential.linkTo(&_person->postal);
    else
        _person->residential.unlink();
}

void EditPersonBasePage::enableNames()
{
    _person->givenName.setEnabled(!_singleName);
    _person->middleNames.setEnabled(!_singleName);
}

void EditPersonBasePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    EditPersonBase& p = *_person;
    if (!searchMode())
        form.writeEntry(p.title);
    form.writeEntry(p.surname);
    form.writeText(com::String(" "));
    form.writeMarker(_nameModeMarker);
    form.writeMarker(p.surnameMarker);
    form.writeEntry(p.givenName);
    form.writeMarker(p.givenNameMarker);
    form.writeEntryAs(p.middleNames, true);
    // Comes after the name entries are written, so that a form drawn again in single name mode has
    // both of them disabled.
    enableNames();
    // The search does not ask the gender: it is asked once the whole form shows.
    form.writeEntryAs(p.gender, searchMode());
    form.writeEntry(p.dob);
    form.writeMarker(p.dobMarker);
    // The search form ends here: contact details and addresses wait until the person is known to
    // be new or an existing one is taken over.
    if (searchMode())
        return;
    if (_layout == Contact || _layout == Trainer)
        form.writeHeading(com::String("Personal Details"));
    // The Contact layout leaves out both addresses and the home and work phones; mobile and the
    // two emails are written for every layout.
    if (_layout != Contact) {
        form.writeContainer(p.residential);
        form.writeContainerHead(p.postal);
        form.writeField(p.postalAsAbove);
        form.writeText(com::String(" As Above?"));
        form.breakLine();
        form.writeContainerBody(p.postal);
        p.postal.setEnabled(!p.postalAsAbove.booleanValue());
        form.writeEntry(p.homePhone);
        form.writeEntry(p.workPhone);
    }
    form.writeEntry(p.mobile);
    form.writeEntry(p.email);
    form.writeEntry(p.emailAlternative);
}

// The link names the mode that a click leads to, not the current one. It is greyed only on the way
// to a single name while a given or middle name is filled; the way back is open.
void EditPersonBasePage::writeNameMode(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    // Changes the form only: its save asks the right.
    writer.link(fabrication::noRight(), com::String(_singleName ? "Multiple Names" : "Single Name"));
    qv::Link* link = writer.lastLink();
    link->action().bind(this, &EditPersonBasePage::toggleNameMode);
    if (!_singleName && !_canBeSingleName)
        fabrication::disableFor(
            *link, com::String("Single Name"),
            com::String("A single name leaves the given and middle names empty: clear them first."));
}

// Tests the texts of the entries themselves instead of _canBeSingleName, and refuses with a
// message naming the first entry that is not empty. The mode changes only when both are empty, so
// no typed name is dropped.
void EditPersonBasePage::toggleNameMode(qv::Link*)
{
    if (_singleName) {
        _singleName = false;
    } else if (!_person->givenName.text().isEmpty()) {
        showAttention(com::String("{Person.givenName} must be empty"));
        return;
    } else if (!_person->middleNames.text().isEmpty()) {
        showAttention(com::String("{Person.middleNames} must be empty"));
        return;
    } else {
        _singleName = true;
    }
    _nameModeMarker.rewrite(this);
    enableNames();
}

void EditPersonBasePage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditPersonBase& p = *_person;
    if (entry == &p.givenName || entry == &p.middleNames) {
        const bool could = _canBeSingleName;
        // The marker is rewritten only when the answer flips. Typing "J" into an empty given name
        // turns it from true to false and redraws the link; going on to "Jo" does not.
        _canBeSingleName = p.givenName.text().isEmpty() && p.middleNames.text().isEmpty();
        if (could != _canBeSingleName)
            _nameModeMarker.rewrite(this);
    } else if (entry == &p.postalAsAbove) {
        const bool ticked = p.postalAsAbove.booleanValue();
        p.postal.setEnabled(!ticked);
        followResidential(ticked);
    }
    EditPage::entryChanged(entry, empty, valid);
}

// Relaxes the base rules for three entries: the given name in single name mode, the middle names
// at any time, and the gender while searching, because the search form does not ask it.
bool EditPersonBasePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &_person->givenName)
        return _singleName || EditPage::allowsNull(entry);
    if (entry == &_person->middleNames)
        return true;
    if (entry == &_person->gender && searchMode())
        return true;
    return EditPage::allowsNull(entry);
}

void EditPersonBasePage::advanceFrom(fabrication::Entry* after)
{
    EditPersonBase& p = *_person;
    // Offers the residential suburb as a start for the postal one. The length test keeps a postal
    // suburb that is already filled.
    if (after == &p.residential.suburb && p.postal.suburb.text().length() == 0)
        p.postal.suburb.copyFrom(p.alter.residentialAddress.suburb);
    EditPage::advanceFrom(after);
}

void EditPersonBasePage::afterStore()
{
    EditPage::afterStore();
    PersonAlter& alter = _person->alter;
    if (_singleName)
        alter.name.given.set(com::String(""));
    // Missing middle names are stored as empty text, not null, whatever the name mode.
    if (alter.name.middle.isNull())
        alter.name.middle.set(com::String(""));
}

// Carries the typed names, gender and birth date in a probe to the page that looks for existing
// persons. The answer arrives later in existingAnswered, so nothing on this page has changed when
// true is returned.
bool EditPersonBasePage::foundExisting()
{
    PersonAlter& alter = _person->alter;
    ExistingPerson* probe = ExistingPerson::create(0);
    probe->surname = nameText(alter.name.family);
    probe->givenName = nameText(alter.name.given);
    probe->middleNames = nameText(alter.name.middle);
    probe->setGender(alter.gender.item());
    if (!alter.dob.isNull())
        probe->dob = alter.dob.storage().clock();
    pushPageForAnswer(ExistingPersonPage::createForAdding(probe),
                      qv::Page::Completion(this, &EditPersonBasePage::existingAnswered), probe);
    return true;
}

void EditPersonBasePage::existingAnswered(qv::Page*, com::Object* answer, bool&)
{
    auto* existing = dynamic_cast<ExistingPerson*>(answer);
    // An answer of another kind, or none, leaves the page in search mode with what was typed.
    if (existing == nullptr)
        return;
    // Search mode ends before the focus is set, because the title is written only on the full
    // form.
    setSearchMode(false);
    setFocusEntry(&_person->title, false);
    useExisting(existing);
}
