// A text from another system goes into its field whole or not at all. `whole(field)` offers the
// field's own setters; where the field would keep only the beginning of the text, the setter fails
// instead (an e::Failure naming the table, the field, the text's length and its start), so that
// the record being written fails as a whole and the import goes on with the next one. A look-up
// by a field so set compares the whole text or none, never a cut one.
//
// Texts the import makes of its own (codes, captions) go into their fields directly.
#pragma once

#include <type_traits>

#include "core/comString.h"
#include "odbc/odbcBuffer.h"

namespace fabrication {
class Value;
}

namespace importwhole {

// The failure for a text that the field, of the room given, does not hold.
[[noreturn]] void refuseCut(const fabrication::Value& field, int room, const com::String& text);

template <class Field>
class Whole {
public:
    explicit Whole(Field& field) : _field(field) {}

    void set(const com::String& text)
    {
        keep(text, [&] { return _field.set(text); });
    }
    // A suburb takes a buffer through set.
    void set(const odbc::CharT& chars)
    {
        keep(textOf(chars), [&] { return _field.set(chars); });
    }
    void setChars(const odbc::CharT& chars)
    {
        keep(textOf(chars), [&] { return _field.setChars(chars); });
    }
    void setOrNull(const com::String& text)
    {
        keep(text, [&] { return _field.setOrNull(text); });
    }
    void setLowerIfCaps(const com::String& text)
    {
        keep(text, [&] { return _field.setLowerIfCaps(text); });
    }
    void setCharsLowerIfCaps(const odbc::CharT& chars)
    {
        keep(textOf(chars), [&] { return _field.setCharsLowerIfCaps(chars); });
    }
    void setCapitalisedIfCaps(const com::String& text)
    {
        keep(text, [&] { return _field.setCapitalisedIfCaps(text); });
    }
    void setCharsCapitalisedIfCaps(const odbc::CharT& chars)
    {
        keep(textOf(chars), [&] { return _field.setCharsCapitalisedIfCaps(chars); });
    }
    void setPhone(const com::String& text)
    {
        keep(text, [&] { return _field.setPhone(text); });
    }
    void setCharsPhone(const odbc::CharT& chars)
    {
        keep(textOf(chars), [&] { return _field.setCharsPhone(chars); });
    }

private:
    static com::String textOf(const odbc::CharT& chars) { return chars.isNull() ? com::String("") : chars.toString(); }

    // A setter that answers whether it cut is asked after it ran (it may lay the text out longer,
    // as a phone number); one that answers nothing is spared a text longer than the field.
    template <class Setter>
    void keep(const com::String& text, Setter&& setter)
    {
        const int room = _field.storage().capacity();
        if constexpr (std::is_void_v<decltype(setter())>) {
            if (text.length() > room)
                refuseCut(_field, room, text);
            setter();
        } else if (setter()) {
            refuseCut(_field, room, text);
        }
    }

    Field& _field;
};

}  // namespace importwhole

// The field's setters for a text from another system: `whole(student.identifier).setChars(code)`.
template <class Field>
importwhole::Whole<Field> whole(Field& field)
{
    return importwhole::Whole<Field>(field);
}
