// The stored counter of an automatic identifier: one row of the system table FrameworkIdentifier
// (name, format, previous number, enabled flag, and the name of another identifier whose counter
// and format it shares), read and advanced for the schema's FrameworkIdentifier of one column.
//
// A format writes the identifier: '#' is a digit position, a leading '@' stands for the base
// value, every other character for itself. The number is previous + 1, padded with zeros to the
// count of '#'; a format that ends in '#' takes a longer number whole. WHS##### after 41 numbers
// gives WHS00042.
//
// Taking a number advances the row by compare and set on the caller's command, so that it belongs
// to the caller's transaction: an advance that finds the row moved on by another taker reads it
// again with a locking read (a plain one may still see the old number under MySQL's repeatable
// read) and tries again, a bounded number of times. An identifier longer than its column fails;
// cut, it could repeat an earlier one.
//
// Ownership: the counter retains its FrameworkIdentifier; nothing is kept between operations
// but what the last read found.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"

namespace odbc {
class Command;
}

namespace framework {

class Framework;
class FrameworkIdentifier;
class ModelOfTableField;

class IdentifierCounter : public com::Object {
public:
    // How often a take reads and advances before it gives up.
    static constexpr int TakeTries = 100;

    // The counter of the identifier, for a column of that many characters (0 for no limit).
    IdentifierCounter(FrameworkIdentifier* identifier, int columnLength);
    ~IdentifierCounter() override;

    // Takes the next number on the command, inside the caller's transaction, and writes the
    // identifier into `text`; false, leaving `text` alone, when numbering is off.
    bool take(odbc::Command* command, com::String& text);
    // The same for a record whose base can be reached: the row identity the record holds in the
    // reference field given (a field of the base field's chain of references). A format with a
    // leading '@' reserves nothing: its number follows the largest of the existing identifiers of
    // the same base.
    bool takeWithBase(odbc::Command* command, com::String& text, std::int32_t knownIdentity,
                      ModelOfTableField* knownReference);
    // The identifier the next number would give, changing nothing; false when numbering is off.
    bool preview(odbc::Command* command, com::String& text);
    // The same for a record whose base can be reached (as takeWithBase): a format with a leading
    // '@' follows the existing identifiers of the base; nothing is reserved.
    bool previewWithBase(odbc::Command* command, com::String& text, std::int32_t knownIdentity,
                         ModelOfTableField* knownReference);
    // Stores the row as enabled and unshared with the format and previous number given, inserting
    // it when there is none; e::NothingChanged when another user changed it since it was read.
    void define(odbc::Command* alterCommand, const com::String& format, std::int32_t previous);

    // One row a schema identifier with automatic numbering, in an empty FrameworkIdentifier table.
    static void createDefaults(Framework* schema, odbc::Command* command);

    // The identifier of a format for previous + 1 (and the base value for a leading '@') into
    // `out`; a number wider than a format not ending in '#' fails (e::Assertion), and so does a
    // result longer than `limit` characters (e::Failure; 0 for no limit).
    static void compose(const com::String& format, std::int32_t previous, const com::String& base, int limit,
                        com::String& out);
    // The number of an existing identifier written by a format with a leading '@' for the base
    // value; false when it does not match.
    static bool matchExisting(const char* format, const char* base, const char* identifier, std::int32_t& value);

    bool isEnabled() const { return _isEnabled.isTrue(); }
    std::int32_t previous() const { return _previous.value(); }

private:
    // Reads the row (and the row it shares); `locking` holds the rows against other takers.
    void read(odbc::Command* command, bool locking);
    bool advance(odbc::Command* command);
    // Reads and advances until an advance holds; a format with '@' needs the base.
    bool takeNumber(odbc::Command* command, com::String& text, bool withBase, std::int32_t knownIdentity,
                    ModelOfTableField* knownReference);
    void composeInto(com::String& text) const;
    // The base value and the largest number of the existing identifiers of that base, into
    // `base` and the previous number.
    void previousFromBase(odbc::Command* command, std::int32_t knownIdentity, ModelOfTableField* knownReference,
                          com::String& base);
    com::String writeBaseSelect(ModelOfTableField* knownReference) const;
    com::String writeExistingSelect() const;

    com::Retained<FrameworkIdentifier> _identifier;
    int _columnLength;
    odbc::Char<200> _name;
    odbc::Char<100> _format;
    odbc::Char<200> _share;
    odbc::Integer _identity;
    odbc::Integer _ordinal;
    odbc::Integer _previous;
    odbc::Integer _isEnabled;
};

}  // namespace framework
