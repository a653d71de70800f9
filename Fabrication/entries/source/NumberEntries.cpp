/*
 * Lets the user enter whole numbers, money, percentages, study loads and numbers picked from a
 * list. In the typed entries, read turns the text into _pending, the checks look at it, and
 * storePending moves it to the value's storage; pendingText and valueText write either one back in
 * the same format. All typed kinds store an odbc::Integer, so TypedNumberEntry can set, clear and
 * copy them without knowing the format. The option entries have no text to read: prepare fills the
 * list, and the chosen item's number goes straight to storage, with 0 standing for null.
 */
#include "entries/NumberEntries.h"

#include <cstdio>

#include "core/comException.h"
#include "core/comInteger.h"
#include "records/FixedPointValues.h"
#include "records/ScalarValues.h"
#include "schema/EFTSL.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableNumber.h"
#include "toolkit/qvOptionValue.h"
#include "values/comCalendar.h"
#include "values/comMoney.h"

namespace fabrication {

namespace {

constexpr com::CharacterSet UnsignedDigits("0123456789,");
constexpr com::CharacterSet SignedDigits("0123456789,-+");
constexpr com::CharacterSet MoneyCharacters("0123456789.$()-+,");
constexpr com::CharacterSet PercentCharacters("%0123456789,.");
constexpr com::CharacterSet EFTSLCharacters("0123456789.");

const framework::ModelOfTableNumber* numberModel(const NumberValue& value) { return value.typedModel(); }

// On false the two bounds are left untouched, so callers set them to something first.
bool rangeOf(const framework::ModelOfTableNumber* model, std::int32_t& minimum, std::int32_t& maximum)
{
    if (model == nullptr || !model->range())
        return false;
    minimum = model->minimum();
    maximum = model->maximum();
    return true;
}

int numberLength(const NumberValue& value)
{
    const framework::ModelOfTableNumber* model = numberModel(value);
    return model != nullptr ? model->width() : 12;
}

// Signs are kept out only when a range is known and starts at 0 or above. A range of 0 to 99 gets
// the unsigned set; -5 to 5, or no range at all, gets the signed one.
const com::CharacterSet* numberCharacters(const NumberValue& value)
{
    std::int32_t minimum = 0, maximum = 0;
    return rangeOf(numberModel(value), minimum, maximum) && minimum >= 0 ? &UnsignedDigits : &SignedDigits;
}

// The largest number allowed is preferred: a range of 1 to 500 gives "500". Without a range the
// model's own sample is used, and "100000" when that is empty or there is no model.
com::String numberSample(const NumberValue& value)
{
    const framework::ModelOfTableNumber* model = numberModel(value);
    if (model != nullptr && model->range())
        return com::String(com::integerText(model->maximum()));
    if (model != nullptr && !model->sample().isEmpty())
        return model->sample();
    return com::String("100000");
}

int percentLength(const PercentValue& value)
{
    const framework::ModelOfTablePercent* model = value.typedModel();
    return model != nullptr ? model->width() : 12;
}

com::String percentSample(const PercentValue& value)
{
    const framework::ModelOfTablePercent* model = value.typedModel();
    return model != nullptr ? model->sample() : com::String("1000.00%");
}

}  // namespace

// ---- TypedNumberEntry --------------------------------------------------------------------------

bool TypedNumberEntry::numberIfSet(std::int32_t& out) const
{
    // Storage alone is not enough: the entry must also be valid. On false, out keeps what the
    // caller had in it.
    if (!isValid() || storage().isNull())
        return false;
    out = storage().value();
    return true;
}

bool TypedNumberEntry::holdsNumber(std::int32_t number) const { return isValid() && storage().equalsValue(number); }

// Setting the number already held does nothing, neither a redraw nor a report. Otherwise storage
// is set before refresh and changed, so both work with the new number.
void TypedNumberEntry::setNumberAndShow(std::int32_t number)
{
    if (holdsNumber(number))
        return;
    storage().set(number);
    refresh();
    if (_reports)
        changed(false, true);
}

void TypedNumberEntry::clearNumber()
{
    // The buffer is tested as well as storage, because text can stand in the field while the value
    // is null. When the entry reports, the shortcut is not taken, and the change is reported even
    // if the entry was already empty.
    if (!_reports && storage().isNull() && buffer().isEmpty())
        return;
    storage().setNull();
    setText(com::String());
    // An emptied entry is valid only if it may be empty.
    setValid(mayBeEmpty());
    if (_reports)
        changed(true, isValid());
}

void TypedNumberEntry::takeNumberOf(const odbc::Integer& other)
{
    if (other.isNull())
        clearNumber();
    else
        setNumberAndShow(other.value());
}

// Copies the number and the text but reports nothing; a caller that needs others told must do so
// itself. Validity is not copied: a null is judged by this entry's own mayBeEmpty, which can
// differ from the other's, and a number counts as valid.
void TypedNumberEntry::copyNumberFrom(TypedNumberEntry& other)
{
    if (other.storage().isNull())
        storage().setNull();
    else
        storage().set(other.storage().value());
    copyText(other);
    setValid(storage().isNull() ? mayBeEmpty() : true);
}

// Compares without storing, so it can tell whether storePending would change anything.
bool TypedNumberEntry::valueHoldsPending() const { return storage().equalsValue(_pending); }

void TypedNumberEntry::storePending() { storage().set(_pending); }

// ---- NumberEntry -------------------------------------------------------------------------------

NumberEntry::NumberEntry(EntryContainer& container, NumberValue& value)
    : TypedNumberEntry(container, true, numberLength(value), numberCharacters(value), numberSample(value), 1),
      _value(value)
{}

Value& NumberEntry::value() { return _value; }
const Value& NumberEntry::value() const { return _value; }
odbc::Integer& NumberEntry::storage() { return _value.storage(); }
const odbc::Integer& NumberEntry::storage() const { return _value.storage(); }

bool NumberEntry::modelRange(std::int32_t& minimum, std::int32_t& maximum)
{
    return rangeOf(_value.typedModel(), minimum, maximum);
}

// The container's answer replaces the model's range and is not combined with it. The model's range
// is used directly only when there is no parent.
bool NumberEntry::range(std::int32_t& minimum, std::int32_t& maximum)
{
    EntryContainer* container = parent();
    return container != nullptr ? container->numberRange(this, minimum, maximum) : modelRange(minimum, maximum);
}

// Both ends belong to the range: with 1 to 10, 10 passes and 11 does not. Without a range any
// number passes.
bool NumberEntry::inRange(std::int32_t number)
{
    std::int32_t minimum = 0, maximum = 0;
    return !range(minimum, maximum) || (number >= minimum && number <= maximum);
}

void NumberEntry::read(const com::String& text)
{
    // The buffer lets a comma in, so a number typed with thousands separators reads as the money
    // reader would read it; a comma anywhere else still fails.
    com::String plain;
    const char* characters = text.cString();
    // A comma is dropped only straight after a digit, judged in the text as typed. "1,234" becomes
    // "1234", while ",5" keeps its comma, as does the second comma of "1,,2", and the conversion
    // then refuses them. The groups are not counted, so "12,3" reads as 123.
    for (int i = 0; characters[i] != 0; ++i)
        if (!(characters[i] == ',' && i > 0 && characters[i - 1] >= '0' && characters[i - 1] <= '9'))
            plain.appendCharacter(characters[i]);
    try {
        _pending = com::integerOf(plain.cString());
    } catch (const e::InvalidFormat&) {
        // Thrown again with the user's own text, commas included, because the inner exception
        // knows only the stripped copy. Other exceptions pass through unchanged.
        throw e::InvalidFormat(text);
    }
}

bool NumberEntry::showCheckFailure()
{
    // The range is asked for again so that the message names the container's bounds where it sets
    // them. The zeros are what would be shown if no range came back.
    std::int32_t minimum = 0, maximum = 0;
    range(minimum, maximum);
    return showAttentionFormat("%s must be between %d and %d", caption().cString(), minimum, maximum);
}

com::String NumberEntry::pendingText() const { return com::String(com::integerText(_pending)); }
com::String NumberEntry::valueText() const { return com::String(com::integerText(_value.storage().value())); }
// Puts the stored number through the same test as a typed one, so a value that was loaded and not
// typed can also be found out of range.
bool NumberEntry::valueIsAcceptable() { return inRange(_value.storage().value()); }

// ---- MoneyEntry --------------------------------------------------------------------------------

MoneyEntry::MoneyEntry(EntryContainer& container, MoneyValue& value)
    : TypedNumberEntry(container, false, 12, &MoneyCharacters, com::String("$100.00"), 4), _value(value)
{}

Value& MoneyEntry::value() { return _value; }
const Value& MoneyEntry::value() const { return _value; }
odbc::Integer& MoneyEntry::storage() { return _value.storage(); }
const odbc::Integer& MoneyEntry::storage() const { return _value.storage(); }

// If the parser throws, _pending keeps its earlier number, so it means something only after a read
// that returned.
void MoneyEntry::read(const com::String& text) { _pending = com::parseMoney(text.cString()); }
com::String MoneyEntry::pendingText() const { return com::String(com::formatMoney(_pending)); }
com::String MoneyEntry::valueText() const { return com::String(com::formatMoney(_value.storage().value())); }

// ---- PercentEntry ------------------------------------------------------------------------------

PercentEntry::PercentEntry(EntryContainer& container, PercentValue& value)
    : TypedNumberEntry(container, false, percentLength(value), &PercentCharacters, percentSample(value), 4),
      _value(value)
{}

Value& PercentEntry::value() { return _value; }
const Value& PercentEntry::value() const { return _value; }
odbc::Integer& PercentEntry::storage() { return _value.storage(); }
const odbc::Integer& PercentEntry::storage() const { return _value.storage(); }

void PercentEntry::read(const com::String& text) { _pending = com::parsePercent(text.cString()); }
com::String PercentEntry::pendingText() const { return com::String(com::formatPercent(_pending)); }
com::String PercentEntry::valueText() const { return com::String(com::formatPercent(_value.storage().value())); }

// ---- EFTSLEntry --------------------------------------------------------------------------------

EFTSLEntry::EFTSLEntry(EntryContainer& container, EFTSLValue& value)
    : TypedNumberEntry(container, true, 11, &EFTSLCharacters, com::String("0.000000000"), 11), _value(value)
{}

Value& EFTSLEntry::value() { return _value; }
const Value& EFTSLEntry::value() const { return _value; }
odbc::Integer& EFTSLEntry::storage() { return _value.storage(); }
const odbc::Integer& EFTSLEntry::storage() const { return _value.storage(); }

// A load above one full load is replaced by the smallest number above it. Both 1.5 and 3.0 end up
// one step over the limit, which fits the signed field, so the overflow never reaches _pending.
void EFTSLEntry::read(const com::String& text)
{
    const framework::EFTSL load = framework::EFTSLParse(text.cString());
    // A load above one full load does not fit the column's signed integer beyond about 2.1; it is
    // refused by the extra check, so only its size matters here.
    _pending = load > framework::EFTSLOne ? std::int32_t(framework::EFTSLOne) + 1 : std::int32_t(load);
}

// The sign is tested first, while the number is still signed; after the cast to EFTSL it could no
// longer be relied on.
bool EFTSLEntry::pendingPasses() { return _pending >= 0 && framework::EFTSLIsValid(framework::EFTSL(_pending)); }

bool EFTSLEntry::showCheckFailure()
{
    return showAttentionFormat("%s must be between 0.0 and 1.0", caption().cString());
}

com::String EFTSLEntry::pendingText() const
{
    return com::String(framework::EFTSLToString(framework::EFTSL(_pending)));
}

com::String EFTSLEntry::valueText() const
{
    return com::String(framework::EFTSLToString(framework::EFTSL(_value.storage().value())));
}

// The stored integer is signed and need not have come through read, so it gets the same two tests
// as a typed load.
bool EFTSLEntry::valueIsAcceptable()
{
    const std::int32_t load = _value.storage().value();
    return load >= 0 && framework::EFTSLIsValid(framework::EFTSL(load));
}

// ---- NumberOptionEntry -------------------------------------------------------------------------

NumberOptionEntry::NumberOptionEntry(EntryContainer& container, NumberValue& value)
    : OptionEntry(container), _value(value)
{}

Value& NumberOptionEntry::value() { return _value; }
const Value& NumberOptionEntry::value() const { return _value; }

// Starts from an empty list, so it can run again without doubling items. The blank choice goes in
// first as number 0, then the subclass's items, and the selection comes last because it needs the
// items to be there. A failure is shown on the entry and does not reach the caller.
void NumberOptionEntry::prepare(bool adding)
{
    try {
        Filling filling(*this);
        options().removeAll();
        if (allowsNull())
            options().addItem(0, emptyText());
        addItems();
        options().selectByValue(_value.storage().value());
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

void NumberOptionEntry::refresh() { selectQuietly(_value.storage().value()); }

// Number 0 is the blank choice and is stored as null. Storage is written before changed is called,
// so whoever is told reads the new value.
void NumberOptionEntry::userSelected()
{
    const int number = selectedNumber();
    if (number != 0)
        _value.storage().set(number);
    else
        _value.storage().setNull();
    changed(false, !options().isNothingSelected());
}

bool NumberOptionEntry::validate(bool enter)
{
    // An empty list passes, since the user has nothing to pick from. The blank item counts as a
    // selection, so where null is allowed, choosing it passes too; only a list with nothing
    // selected is refused.
    if (options().itemCount() == 0 || !options().isNothingSelected())
        return true;
    return showAttentionFormat("%s cannot be left blank!", caption().cString());
}

// ---- NumberEntryAsYear -------------------------------------------------------------------------

NumberEntryAsYear::NumberEntryAsYear(EntryContainer& container, NumberValue& value)
    : NumberOptionEntry(container, value)
{}

void NumberEntryAsYear::addItems()
{
    // A year set in _thisYear takes the place of today's; 0 means the calendar is asked.
    int last = _thisYear;
    if (last == 0) {
        com::Calendar today;
        today.setToday();
        last = today.year;
    }
    // Ten years with the last one included, oldest first: 2024 gives 2015 to 2024.
    for (int year = last - 9; year <= last; ++year) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d", year);
        options().addItem(year, com::String(text));
    }
}

// ---- NumberEntryAsOption -----------------------------------------------------------------------

NumberEntryAsOption::NumberEntryAsOption(EntryContainer& container, NumberValue& value, const com::String& emptyText)
    : NumberOptionEntry(container, value), _emptyText(emptyText)
{
    // addItems uses the model without testing it and needs both bounds, so an unsuitable value is
    // stopped here, when the entry is made.
    if (value.typedModel() == nullptr || !value.typedModel()->range())
        throw e::Assertion("_value.model()->range()", __FILE__, __LINE__);
}

void NumberEntryAsOption::addItems()
{
    const framework::ModelOfTableNumber* model = _value.typedModel();
    // The counter is wider than the bounds. With a maximum of 2147483647 a 32-bit counter would
    // overflow on the last step and the loop could not end properly. Both ends are listed, so 1 to
    // 3 gives three items.
    for (std::int64_t number = model->minimum(); number <= model->maximum(); ++number)
        options().addItem(int(number), com::String(com::integerText(int(number))));
}

}  // namespace fabrication
