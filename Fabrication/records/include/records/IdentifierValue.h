// The value of an identifier column: a text that users see and search by (a student number, an
// invoice number) and that the system may number by itself from the field's numbering definition
// (framework::IdentifierCounter over the field's framework::FrameworkIdentifier).
//
// Numbering is global for the column, or scoped by a base field reached through references: one
// sequence per base row (one per course, say). While a new record is edited the value shows the
// next number without consuming it; the number is taken for real on the insert's own command,
// inside its transaction, so that it commits and rolls back with the row. The automatic flag
// tells a proposed or taken text from one the user typed or the database gave: a typed
// identifier is never replaced, and a text read from a row is never renumbered.
//
// A scoped numbering cannot give a number before the base row is known (the reference still
// empty, the parent record not saved): the value then proposes nothing, and an insert that still
// cannot tell the base row fails naming the field and the base table.
//
// The identifier of a code column (framework::ModelOfTableField::codeKey) writes the code's key
// beside itself: on every insert, and on an update whose text is not the one read (a row whose key
// an upgrade set apart keeps it until its code changes). Whatever record writes the code, the key
// goes with it. A look-up by the value (Record::loadByValue) compares the keys, so that a code met
// in another case or with trailing blanks finds the stored row on every server, and accents stay
// apart.
#pragma once

#include <cstdint>
#include <memory>

#include "core/comObject.h"
#include "records/StringValue.h"

namespace framework {
class FrameworkIdentifier;
class IdentifierCounter;
class ModelOfTableIdentifier;
}  // namespace framework

namespace fabrication {

// The text a code column's value is compared as: trailing blanks removed, every letter in its
// capital (com::String::setCapitals).
com::String codeAsCompared(const com::String& text);
// What the code's key column keeps of a code (framework::ModelOfTableField::codeKey), which the
// identifier writes beside it: the bytes of codeAsCompared as two hexadecimal digits each, "0" to
// "9" and "A" to "F". Digits are the same under every collation, so that the key's unique index
// compares byte for byte on every server and keeps accented letters apart; no key holds "#", which
// an upgrade gives a row holding another's code ("#" and its identity), so that such a row is kept
// without taking the other's key.
com::String codeKeyOf(const com::String& text);

class IdentifierValue : public StringValue {
public:
    IdentifierValue(ValueContainer& container, framework::ModelOfTableIdentifier* model);
    IdentifierValue(ValueContainer* container, framework::ModelOfTableIdentifier* model);
    ~IdentifierValue() override;

    framework::ModelOfTableIdentifier* identifierModel() const { return _identifierModel; }
    // Whether the text came from the numbering (proposed or taken) rather than typed or read.
    bool isAutomaticText() const { return _automatic; }

    // The field has a numbering definition and the last read of it found numbering on.
    bool isAutomatic() const;
    // A text that differs from the one stored is the user's own: the flag goes off. The same text
    // again changes nothing, so a proposal stays a proposal.
    bool set(const com::String& text);
    bool setChars(const odbc::CharT& chars);
    virtual bool setTyped(const com::String& text);
    void copyFrom(const IdentifierValue& other);
    // Shows the next number in a new record that wants one (read on the application's query
    // command, nothing consumed); a saved record, or a caller that wants none, only re-reads the
    // definition.
    void propose(bool wanted);
    void proposeUsing(odbc::Command* command, bool wanted);
    // For scoped numbering: the identity the record holds in the nearest reference of the base
    // field's path whose row is known, and that reference field; false when the numbering is not
    // scoped or the row cannot be told yet.
    bool findScope(std::int32_t& identity, framework::ModelOfTableField*& reference);
    // Whether the text is the one last read from the record's row; false when none was read
    // since the value was cleared, copied or bound to a query's columns.
    bool sameAsRead() const;
    // Whether the record's row was inserted with this text since the last call: true once.
    bool takeJustInserted();
    // A look-up by this value alone (Record::loadByValue) found no row of the code: the insert
    // that follows it in an import need not ask the code's key again, while the text is the one
    // looked up. The key's unique index still refuses a row another writer added meanwhile.
    void noteNoRowOfCode();
    bool knownNoRowOfCode() const;

    // The Value face.
    void clear() override;
    void setNull() override;
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void assign(const Value& value) override;
    void beforeInsert(odbc::Command& command) override;
    void afterInsert(odbc::Command& command) override;
    bool actsAroundInsert() const override { return true; }
    void writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void writeInsertValue(com::String& text) override;
    void writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    void writeWhereEquals(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override;

    // The formula face: a text set by a formula counts as typed.
    void setString(com::String const& text) override { set(text); }

private:
    // The numbering definition and its counter, made on first use; false without numbering.
    bool numbering();
    // The definition names a base field reached through at least one reference.
    bool isScoped() const;
    // A scoped numbering whose base row cannot be told yet.
    [[noreturn]] void failWithoutScope() const;
    // The key of the code column, null for any other; bindKey fills its buffer from the text and
    // binds it as the next parameter.
    framework::ModelOfTableString* codeKey() const;
    void bindKey(odbc::Command& command, std::uint16_t& parameter);

    framework::ModelOfTableIdentifier* _identifierModel;
    com::Retained<framework::FrameworkIdentifier> _definition;
    com::Retained<framework::IdentifierCounter> _counter;
    bool _automatic = false;
    com::String _read;
    bool _readKnown = false;
    bool _justInserted = false;
    std::unique_ptr<odbc::CharN> _key;
    com::String _noRowOf;
    bool _noRowKnown = false;
};

}  // namespace fabrication
