// The proposed date of a module row: an explicit date, or a count of days, weeks or months from a
// base date that the entry turns into the date it shows. The course template editor, the training
// event editor and their bulk-entry lightboxes put a start and an end entry on each module row.
//
// The entry is a composite (fabrication::EntryAndContainer) of three parts, a choice of the
// `ProposedType` state, a count and a date, each over a value of the caller's record; the entry is
// a member of its row or lightbox and owns its parts, the record owns the values. Its mode and
// simple-dates flag live as long as the entry and are never stored. The entry reports its parts'
// changes as changes of its own; computing a date reports nothing, so that an editor can cascade a
// start's new date into its end by the answers. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/Entry.h"
#include "entries/NumberEntries.h"
#include "odbc/odbcBuffer.h"

namespace com {
class Clock;
}

namespace fabrication {
class ChoiceValue;
class DateValue;
class GridWriter;
class NumberValue;
}  // namespace fabrication

// A base date that may be missing, as an editor hands it to its rows.
struct OptionalDate {
    OptionalDate() = default;
    OptionalDate(const OptionalDate& other) : date(other.date), set(other.set) {}
    OptionalDate& operator=(const OptionalDate& other)
    {
        date.assign(other.date);
        set = other.set;
        return *this;
    }

    odbc::Date date;
    bool set = false;
};

// Null date, flag clear.
void initOptionalDate(OptionalDate& out);
void copyOptionalDate(OptionalDate& out, const OptionalDate& from);

// A count of the entry's unit; `set` is clear when the count part holds no usable number.
struct ProposedDuration {
    std::int32_t count = 0;
    bool set = false;
};

void clearOptionalDuration(ProposedDuration& out);

class ProposedEntry : public fabrication::EntryAndContainer {
public:
    // What the user may do with the parts.
    enum Mode {
        // The state is `days` and the count takes the default when it is empty; the count stays
        // editable.
        FixedDays = 0,
        // No state at all; nothing is editable.
        NoDates = 1,
        // The state is `days` with a count of 0; nothing is editable.
        FixedZeroDays = 2,
        // The user chooses any state.
        Free = 3,
    };

    ProposedEntry(fabrication::EntryContainer& container, fabrication::ChoiceValue& state,
                  fabrication::NumberValue& count, fabrication::DateValue& date);

    // The state is `days`, `weeks` or `months`.
    bool usesDuration() const;
    // With a duration state: true, and the count part's number when it holds a valid one (set
    // clear otherwise). Without one: false, the holder untouched.
    bool duration(ProposedDuration& out) const;
    // duration(), but only for a change of this entry's state or count part.
    bool durationOf(const fabrication::Entry* changed, ProposedDuration& out) const;
    // The date part becomes the base plus the duration; without a base or a count it is cleared.
    // Nothing happens without a duration state. True when the date part changed.
    bool endFromDate(const OptionalDate& base, const ProposedDuration& duration);
    bool proposedEnd(const OptionalDate& base, const ProposedDuration& duration) { return endFromDate(base, duration); }
    // The date part becomes the last day of a period of the duration that begins on the start's
    // date; without a count (or with one below 1, or no start date) it is cleared. Nothing
    // happens without a duration state. True when the date part changed.
    bool endFromStart(const ProposedEntry& start, const ProposedDuration& duration);
    // The explicit date: the state is `date` and the date part holds a valid, non-null date.
    bool fixedDate(com::Clock& out) const;

    // The course template's behaviours choose the mode; a mode that fixes the state may not meet
    // simple dates (e::Assertion "!_simpleDates").
    void setMode(int mode, std::int32_t defaultCount = 0);
    // NoDates, or Free again.
    void setNoDates(bool noDates);
    // Enables the parts the mode and the state leave editable, or disables all of them. The
    // fields are made again with each document, so a writer calls it after writing the entry.
    void setEnabled(bool enable);
    int mode() const { return _mode; }
    bool simpleDates() const { return _simpleDates; }
    // With simple dates only the date is shown, and the state follows it.
    void setSimpleDates(bool simpleDates) { _simpleDates = simpleDates; }

    // The other entry's state, count and date.
    void copyFrom(const ProposedEntry& other);
    // The state; then the date for `date` or the count for a duration. A null state stops there.
    void setFrom(const fabrication::ChoiceValue& state, const fabrication::NumberValue& count,
                 const fabrication::DateValue& date);
    void clear();
    // Into the grid row's open cell: state, count and date separated by blanks, or the date alone.
    void writeColumns(fabrication::GridWriter& writer);

    // What the state does not use is emptied, after the parts stored their text.
    void storeOwn() override;
    bool allowsNull(fabrication::Entry* entry) override;
    using fabrication::EntryAndContainer::allowsNull;
    // The label is the date's field title.
    void writeFormHead(fabrication::FormWriter& writer) override;
    void writeFormBody(fabrication::FormWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;

    fabrication::ChoiceEntry& statePart() { return _state; }
    fabrication::NumberEntry& countPart() { return _count; }
    fabrication::DateEntry& datePart() { return _date; }
    const fabrication::DateValue& dateValue() const { return _dateValue; }

private:
    bool stateIs(const framework::ModelOfChoiceItem* item) const;
    void setStateQuietly(framework::ModelOfChoiceItem* item);
    // The parts on one line, the form's or the grid row's.
    template <class Writer>
    void writeParts(Writer& writer);
    // The answer of this entry's own container for the entry itself.
    bool entryMayBeEmpty();

    fabrication::ChoiceValue& _stateValue;
    fabrication::NumberValue& _countValue;
    fabrication::DateValue& _dateValue;
    fabrication::ChoiceEntry _state;
    fabrication::NumberEntry _count;
    fabrication::DateEntry _date;
    int _mode = Free;
    bool _simpleDates = false;
    // Set while the entry works on its own parts: their reports are folded into the one it makes.
    bool _busy = false;
};
