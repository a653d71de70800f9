/*
 * Edits a proposed date as three linked parts: a type, a count and a date. For days, weeks or
 * months the user enters the count and the date is computed from a base or start date; for a fixed
 * date the date itself is entered. The mode and _simpleDates decide which parts are enabled, and
 * entryChangedOwn keeps the parts in step, using _busy to hold back reports of changes it causes
 * itself. On storing, only what the chosen type needs is kept.
 */
#include "Courses/ProposedEntry.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "records/ChoiceValues.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableField.h"
#include "values/comClock.h"

void initOptionalDate(OptionalDate& out)
{
    out.date.setNull();
    out.set = false;
}

void copyOptionalDate(OptionalDate& out, const OptionalDate& from) { out = from; }

void clearOptionalDuration(ProposedDuration& out)
{
    out.count = 0;
    out.set = false;
}

namespace proposed {

// Sets a flag for its life.
class Busy {
public:
    // The earlier value is remembered and put back, so guards can nest: when an inner one ends,
    // the flag stays true for the outer one.
    explicit Busy(bool& flag) : _flag(flag), _was(flag) { flag = true; }
    ~Busy() { _flag = _was; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& _flag;
    bool _was;
};

}  // namespace proposed

ProposedEntry::ProposedEntry(fabrication::EntryContainer& container, fabrication::ChoiceValue& state,
                             fabrication::NumberValue& count, fabrication::DateValue& date)
    : EntryAndContainer(container), _stateValue(state), _countValue(count), _dateValue(date), _state(*this, state),
      _count(*this, count), _date(*this, date)
{}

bool ProposedEntry::stateIs(const framework::ModelOfChoiceItem* item) const
{
    return item != nullptr && _stateValue.is(item);
}

bool ProposedEntry::usesDuration() const
{
    return !_stateValue.isNull() &&
        _stateValue.isOneOf(CHOICE(ProposedType, days), CHOICE(ProposedType, weeks), CHOICE(ProposedType, months));
}

// The result and out.set answer different questions. The result says whether the type is a
// duration at all; out.set says whether a count is present. Weeks with an empty count gives true
// with out.set false and out.count left as it was.
bool ProposedEntry::duration(ProposedDuration& out) const
{
    if (!usesDuration())
        return false;
    std::int32_t number = 0;
    out.set = _count.numberIfSet(number);
    if (out.set)
        out.count = number;
    return true;
}

// Answers only for a change of the type or the count. A change of the date gives false, so a
// computed date does not set off another computation.
bool ProposedEntry::durationOf(const fabrication::Entry* changed, ProposedDuration& out) const
{
    if (changed != &_state && changed != &_count)
        return false;
    return duration(out);
}

bool ProposedEntry::endFromDate(const OptionalDate& base, const ProposedDuration& duration)
{
    if (!usesDuration())
        return false;
    // With the count or the base missing there is nothing to add up, but the date entry is still
    // set, from a default date, rather than left showing an earlier result.
    if (!duration.set || !base.set)
        return _date.setPlusDays(odbc::Date(), 0);
    if (stateIs(CHOICE(ProposedType, weeks)))
        return _date.setPlusWeeks(base.date, duration.count);
    if (stateIs(CHOICE(ProposedType, months)))
        return _date.setPlusMonths(base.date, duration.count);
    // Only days are left here: usesDuration() has ruled out every other type, and weeks and months
    // have returned above.
    return _date.setPlusDays(base.date, duration.count);
}

bool ProposedEntry::endFromStart(const ProposedEntry& start, const ProposedDuration& duration)
{
    if (!usesDuration())
        return false;
    // A period of no length has no last day.
    const int count = duration.set ? duration.count : 0;
    const odbc::Date& from = start._dateValue.date();
    if (stateIs(CHOICE(ProposedType, weeks)))
        return _date.setPeriodEndWeeks(from, count);
    if (stateIs(CHOICE(ProposedType, months)))
        return _date.setPeriodEndMonths(from, count);
    return _date.setPeriodEndDays(from, count);
}

// True only for a fixed date that is both valid and filled in; out is written in that case alone.
bool ProposedEntry::fixedDate(com::Clock& out) const
{
    if (!stateIs(CHOICE(ProposedType, date)) || !_date.isValid() || _dateValue.isNull())
        return false;
    out = _dateValue.date().clock();
    return true;
}

// A type that is already set is not set again, so repeated calls cause no further change.
void ProposedEntry::setStateQuietly(framework::ModelOfChoiceItem* item)
{
    if (item == nullptr)
        _state.clear();
    else if (!stateIs(item))
        _state.setChoice(item);
}

void ProposedEntry::setMode(int mode, std::int32_t defaultCount)
{
    // Setting the same mode again does nothing, so a new defaultCount has no effect then.
    if (mode == _mode)
        return;
    // With simple dates the type and count are not written, so a mode that fixes a duration would
    // rest on parts the user cannot see.
    if ((mode == FixedDays || mode == FixedZeroDays) && _simpleDates)
        throw e::Assertion("!_simpleDates", __FILE__, __LINE__);
    _mode = mode;
    switch (mode) {
    case NoDates:
        if (!_stateValue.isNull())
            setStateQuietly(nullptr);
        break;
    case FixedZeroDays:
        setStateQuietly(CHOICE(ProposedType, days));
        // Reported as the user's change of the count would be: an editor recomputes the date.
        _count.setNumber(0);
        break;
    case FixedDays:
        setStateQuietly(CHOICE(ProposedType, days));
        // A count already typed is kept; the default fills only an empty field.
        if (_count.buffer().isEmpty())
            _count.setNumber(defaultCount);
        break;
    default: break;
    }
}

// The 1 is just a placeholder: only FixedDays reads the default count.
void ProposedEntry::setNoDates(bool noDates) { setMode(noDates ? NoDates : Free, 1); }

void ProposedEntry::setEnabled(bool enable)
{
    if (_simpleDates) {
        _date.setEnabled(enable && _mode == Free);
        return;
    }
    _state.setEnabled(enable && _mode == Free);
    // In FixedDays the type is locked but the count stays open; in FixedZeroDays both are locked.
    _count.setEnabled(enable && usesDuration() && _mode != FixedZeroDays);
    _date.setEnabled(enable && stateIs(CHOICE(ProposedType, date)));
}

void ProposedEntry::copyFrom(const ProposedEntry& other)
{
    _state.setFromValue(other._stateValue);
    _count.setFromValue(other._countValue);
    _date.setFromValue(other._dateValue);
}

// Copies the type and then only the part that type uses; a null type ends the copy there.
// copyFrom, in contrast, takes all three.
void ProposedEntry::setFrom(const fabrication::ChoiceValue& state, const fabrication::NumberValue& count,
                            const fabrication::DateValue& date)
{
    _state.setFromValue(state);
    if (state.isNull())
        return;
    if (state.is(CHOICE(ProposedType, date)))
        _date.setFromValue(date);
    else
        _count.setFromValue(count);
}

void ProposedEntry::clear()
{
    // Clearing the parts would otherwise be reported as up to three separate changes;
    // entryChangedOwn ignores them while the flag is set.
    proposed::Busy busy(_busy);
    _state.clear();
    _count.clear();
    _date.clear();
}

template <class Writer>
void ProposedEntry::writeParts(Writer& writer)
{
    if (!_simpleDates) {
        writer.writeField(_state);
        writer.writeText(com::String(" "));
        writer.writeField(_count);
        writer.writeText(com::String(" "));
    }
    writer.writeField(_date);
}

void ProposedEntry::writeColumns(fabrication::GridWriter& writer) { writeParts(writer); }

void ProposedEntry::storeOwn()
{
    // A duration is kept as its state and count: the date it gives is computed again from the
    // editor's base date whenever the row is shown.
    if (_stateValue.isNull()) {
        _countValue.setNull();
        _dateValue.setNull();
    } else if (stateIs(CHOICE(ProposedType, date))) {
        // For example, 6 weeks is stored as weeks and 6 with a null date, while a fixed date is
        // stored with a null count.
        _countValue.setNull();
    } else {
        _dateValue.setNull();
    }
}

bool ProposedEntry::entryMayBeEmpty() { return EntryAndContainer::allowsNull(this); }

bool ProposedEntry::allowsNull(fabrication::Entry* entry)
{
    if (entry == &_state)
        return _mode != FixedDays && _mode != FixedZeroDays && entryMayBeEmpty();
    if (entry == &_count)
        return !usesDuration();
    if (entry == &_date) {
        if (!_simpleDates && stateIs(CHOICE(ProposedType, date)))
            return false;
        return entryMayBeEmpty();
    }
    return EntryAndContainer::allowsNull(entry);
}

void ProposedEntry::writeFormHead(fabrication::FormWriter& writer)
{
    const framework::ModelOfTableField* model = _dateValue.model();
    writer.writeFieldLabel(model != nullptr ? model->title() : com::String(), entryMayBeEmpty());
}

void ProposedEntry::writeFormBody(fabrication::FormWriter& writer) { writeParts(writer); }

void ProposedEntry::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    if (entry == &_state) {
        if (_busy)
            return;
        {
            // Clearing the count and date below comes back into this method, where the flag makes
            // those calls return without a report.
            proposed::Busy busy(_busy);
            const bool null = _stateValue.isNull();
            _count.setEnabled(!null && !stateIs(CHOICE(ProposedType, date)));
            _date.setEnabled(stateIs(CHOICE(ProposedType, date)));
            if (null) {
                _count.clear();
                _date.clear();
            }
        }
        // Stands outside the guarded block, so the flag is restored and the whole adjustment goes
        // out as one change.
        changed(empty, valid);
    } else if (entry == &_count) {
        if (!_busy)
            changed(empty, valid);
    } else if (entry == &_date) {
        if (_busy)
            return;
        if (_simpleDates) {
            proposed::Busy busy(_busy);
            // With simple dates the user never sees the type, so it follows the date: null when
            // the date is empty, otherwise the fixed date type.
            setStateQuietly(empty ? nullptr : CHOICE(ProposedType, date));
        }
        changed(empty, valid);
    }
}
