// The address entry and its country part.

#include "entries/AddressEntry.h"

#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/AddressLightbox.h"
#include "entries/FormWriter.h"
#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "reference/varReference.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "shell/SelectClassificationPage.h"
#include "toolkit/qvLink.h"

namespace fabrication {

namespace {

bool isAustralianNumber(int number) { return number >= 1100 && number <= 1199; }

// The number of a four-digit code; 0 for none.
int numberOf(const com::String& code)
{
    // Leading zeros are dropped here and put back by "%04d" wherever a code is written: "0012"
    // becomes 12 and returns as "0012".
    int number = 0;
    for (const char* c = code.text(); *c; ++c) {
        // One character that is not a digit voids the whole code: "11A1" gives 0, not 11.
        if (*c < '0' || *c > '9')
            return 0;
        number = number * 10 + (*c - '0');
    }
    return number;
}

}  // namespace

// ---- Country ------------------------------------------------------------------------------------

CountryEntry::CountryEntry(EntryContainer& container, CountryValue& value) : OptionEntry(container), _value(value)
{
    // Titles are looked up with an empty state throughout this class, so a classification keyed by
    // state cannot serve here.
    if (value.classification() && value.classification()->hasState())
        throw e::Assertion("!_value.classification()->hasState()", __FILE__, __LINE__);
    // A national code goes with a state list's code, and the menu only offers countries.
    if (value.typedModel() && value.typedModel()->national())
        throw e::Assertion("!_value.model()->national()", __FILE__, __LINE__);
}

Value& CountryEntry::value() { return _value; }
const Value& CountryEntry::value() const { return _value; }

com::String CountryEntry::code() const
{
    const int number = selectedNumber();
    // "Other..." is a command rather than a country, so it reads as no code, just like an empty
    // selection.
    return number == 0 || number == Other ? com::String() : com::String::formatted("%04d", number);
}

void CountryEntry::addCode(int number)
{
    const com::String code = com::String::formatted("%04d", number);
    com::String title;
    framework::ModelOfClassification* classification = _value.classification();
    // A stored code the list does not know still gets an item, titled "Error", so that refresh()
    // can select its number and a later store keeps it.
    if (!classification || !classification->findTitle(code, title, com::State()))
        title.setText("Error");
    options().addItem(number, title);
}

void CountryEntry::refresh()
{
    const com::String stored = _value.isNull() ? com::String() : _value.code();
    // An empty value is shown as Australia without being written; it becomes the stored country
    // only when storeField() or a selection sets it.
    const int number = stored.isEmpty() ? Australia : numberOf(stored);
    _isAustralian = stored.isEmpty() || isAustralianNumber(number);
    Filling filling(*this);
    options().removeAll();
    options().addItem(Other, com::String("Other..."));
    options().addItem(Australia, com::String("Australia"));
    if (number != Australia)
        addCode(number);
    selectOnly(number);
}

void CountryEntry::setCode(const com::String& given)
{
    // An empty code means Australia. Unlike addCode(), a code without a title asserts. The value
    // is set at once, but _isAustralian and the report are left to the caller, as chosen() shows.
    const int number = given.isEmpty() ? Australia : numberOf(given);
    qv::OptionItem* item = nullptr;
    if (!options().findItemByValue(number, item)) {
        com::String title;
        const com::String code = com::String::formatted("%04d", number);
        if (!_value.classification() || !_value.classification()->findTitle(code, title, com::State()))
            throw e::Assertion("_value.classification()->findCodeAndGetDescription(code, description, "
                               "com::State::Null)",
                               __FILE__, __LINE__);
        Filling filling(*this);
        options().addItem(number, title);
    }
    if (!selectQuietly(number))
        throw e::Assertion("_optionEntry.setChosenItemByIdentity(identity)", __FILE__, __LINE__);
    _value.set(com::String::formatted("%04d", number));
}

void CountryEntry::report() { changed(false, true); }

void CountryEntry::userSelected()
{
    const int number = selectedNumber();
    // With nothing selected the address counts as Australian, while the value keeps the country it
    // had.
    if (number == 0) {
        _isAustralian = true;
        report();
        return;
    }
    if (number == Other) {
        // The menu goes back to the stored country; the picker's answer, if any, replaces it.
        const com::String stored = _value.isNull() ? com::String() : _value.code();
        selectQuietly(stored.isEmpty() ? Australia : numberOf(stored));
        // The same object goes to the picker and, through the completion, to chosen(), where an
        // empty code means that no country was picked.
        var::Classification* answer = var::Classification::create();
        startPageWithReturn(framework::SelectClassificationPage::create(_value.classification(), answer, com::State()),
                            qv::Page::Completion(this, &CountryEntry::chosen), answer);
        return;
    }
    _value.set(com::String::formatted("%04d", number));
    _isAustralian = isAustralianNumber(number);
    report();
}

void CountryEntry::chosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Classification*>(answer);
    // Nothing needs undoing here: the menu was put back to the stored country before the picker
    // opened.
    if (!chosen || chosen->code().isEmpty())
        return;
    setCode(chosen->code());
    // The suburb turns to the overseas form at once, not only at the next refresh.
    _isAustralian = isAustralianNumber(numberOf(chosen->code()));
    report();
}

void CountryEntry::storeField()
{
    // A country bound to another column of its row ("null if") is stored null while that column is:
    // no street, no country.
    if (framework::ModelOfTableStorage* other = _value.model() ? _value.model()->nullIf() : nullptr) {
        Value* found = nullptr;
        // This reads the other column's value, not its field, so that column must have stored
        // first. If it cannot be found, the menu's country is stored as usual.
        if (_value.container() && _value.container()->findValue(found, other) && found->isNull()) {
            _value.setNull();
            return;
        }
    }
    const int number = selectedNumber();
    if (number != 0 && number != Other)
        _value.set(com::String::formatted("%04d", number));
}

bool CountryEntry::validate(bool)
{
    // A menu that has no items yet passes; only a filled menu with no selection is refused.
    if (options().itemCount() > 0 && options().isNothingSelected())
        return showAttentionFormat("%s cannot be left blank!", writing::caption(_value).text());
    return true;
}

// ---- Address ------------------------------------------------------------------------------------

AddressEntry::AddressEntry(EntryContainer& container, AddressValue& value, int kind, bool reportEveryChange,
                           com::Locadex* cursor)
    : EntryAndContainer(container), line1(this, value.street1, reportEveryChange),
      line2(this, value.street2, reportEveryChange), country(*this, value.country),
      suburb(*this, this, value.suburb, country, true, cursor), _kind(kind), _value(value)
{}

void AddressEntry::setPassedCheck(bool passed)
{
    // A chain that comes back round stops where it began.
    for (AddressEntry* entry = this; entry != nullptr; entry = entry->_linked) {
        // The walk ends at null or on coming back to this entry, so later entries must not form a
        // loop that leaves this one out.
        entry->_passedCheck = passed;
        if (entry->_linked == this)
            break;
    }
}

void AddressEntry::enableParts()
{
    const bool rest = _enabled && !line1.text().isEmpty();
    line2.setEnabled(rest);
    suburb.setEnabled(rest);
    country.setEnabled(rest);
}

void AddressEntry::setEnabled(bool enabled)
{
    // Set before enableParts(), which reads it.
    _enabled = enabled;
    line1.setEnabled(enabled);
    enableParts();
}

void AddressEntry::copyFrom(AddressEntry& other)
{
    setPassedCheck(other._passedCheck);
    line1.copyFrom(other.line1);
    line2.copyFrom(other.line2);
    // The suburb is copied from the other address's value, not from its entry, so that value has
    // to be current.
    suburb.copyFrom(other._value.suburb);
    country.copyFrom(other.country);
}

void AddressEntry::linkTo(AddressEntry* other)
{
    _linked = other;
    if (!other)
        return;
    other->copyFrom(*this);
    // Set again after the copy, since a change reported during copying would clear it through
    // entryChanged().
    other->_passedCheck = _passedCheck;
}

void AddressEntry::prepare(bool adding)
{
    // The flag belongs to the text that was checked, so newly shown content has to pass again.
    _passedCheck = false;
    EntryAndContainer::prepare(adding);
}

void AddressEntry::refresh()
{
    _passedCheck = false;
    EntryAndContainer::refresh();
}

bool AddressEntry::check()
{
    // A part's validation reports its content as checked, which reaches entryChanged like typing
    // does; it changes no text, so the flag it clears is put back.
    const bool passed = _passedCheck;
    if (!line1.validate(false))
        return false;
    if (line1.text().isEmpty()) {
        // An empty address is valid where line 1 may be empty; the rest goes with it.
        line2.buffer().setString(com::String());
        suburb.text().setString(com::String());
        // The lightbox check is skipped and the country menu keeps its choice; storeField() nulls
        // the country where its column is bound to a null one.
        return true;
    }
    if (!line2.validate(false) || !suburb.validate(false) || !country.validate(false))
        return false;
    if (passed) {
        setPassedCheck(true);
        return true;
    }
    return checkWithLightbox();
}

bool AddressEntry::checkWithLightbox()
{
    AddressLightbox* box = AddressLightbox::create(*this);
    // The check runs before the box is shown, so a passing address never displays it. On failure
    // the answer is false even though the box is now open.
    if (box->check()) {
        setPassedCheck(true);
        return true;
    }
    line1.focus();
    if (qv::Page* host = page())
        host->showLightbox(box, nullptr);
    return false;
}

void AddressEntry::acceptAfterCheck()
{
    if (!_passedCheck && !checkWithLightbox())
        return;
    suburb.accept();
}

void AddressEntry::showTranslation(qv::Link*)
{
    AddressLightbox* box = AddressLightbox::create(*this);
    // The result is ignored: the box is shown either way, and the passed-check flag stays as it
    // was.
    box->check();
    if (qv::Page* host = page())
        host->showLightbox(box, nullptr);
}

void AddressEntry::storeOwn()
{
    // The parts have stored themselves; an overseas address has no Australian state or postcode.
    if (!_value.street1.isNull() && !_value.country.isAustralian()) {
        _value.state.set(com::State(com::State::Overseas));
        _value.postcode.set(com::String("OSPC"));
    }
}

void AddressEntry::writeFormHead(FormWriter& writer)
{
    writer.writeFieldLabel(writing::caption(_value), line1.allowsNull());
}

void AddressEntry::writeFormBody(FormWriter& writer)
{
    writer.writeField(line1);
    writer.breakLine();
    writer.writeField(line2);
    writer.breakLine();
    writer.writeField(suburb);
    writer.breakLine();
    writer.writeField(country);
    writer.writeText(com::String(" "));
    // This has to be the last link written when lastLink() is read below, or the handler would go
    // to another one.
    writer.writeTextLink(noRight(), com::String("AVETMISS release 7.0"));
    if (auto* link = dynamic_cast<qv::Link*>(writer.lastLink()))
        link->action().bind(this, &AddressEntry::showTranslation);
    enableParts();
}

void AddressEntry::entryChanged(Entry* entry, bool empty, bool valid)
{
    EntryAndContainer::entryChanged(entry, empty, valid);
    if (entry == &line1) {
        if (_linked)
            _linked->line1.copyFrom(line1);
        setPassedCheck(false);
        const bool rest = _enabled && !empty;
        line2.setEnabled(rest);
        suburb.setEnabled(rest);
        country.setEnabled(rest);
        return;
    }
    if (entry != &line2 && entry != &suburb && entry != &country)
        return;
    if (_linked) {
        if (entry == &line2)
            _linked->line2.copyFrom(line2);
        else if (entry == &suburb)
            _linked->suburb.copyFrom(_value.suburb);
        else
            _linked->country.copyFrom(country);
    }
    // A change to any part voids the check along the whole chain of linked addresses; check()
    // restores the flag when only its own validation caused the report.
    setPassedCheck(false);
}

}  // namespace fabrication
