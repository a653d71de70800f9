// The text entries: single fields of an entry page bound to one text value of the page's record.
//
// Each entry is a member of its page (or of a composite entry) like every entry, and neither owns
// nor retains its value: the value is a member of the record that the page edits. The field is
// made by the writer when the document is written, retained from makeField until releaseFields,
// and its callbacks lead back to the entry only while the entry holds it.
//
// A typed entry owns its edit buffer (com::EditText); the edit that shows it shares its content,
// so the buffer keeps the text across rebuilds of the document. The buffer's maximum length,
// allowed characters and case come from the value's field when the entry is built.
//
// An entry tells the page about its content with the pair (empty, valid) of Entry::changed. The
// typed entries report a pair only when it differs from the last one, unless built to report
// every change. Text that the entry puts into its buffer itself (prepare, refresh, copyFrom,
// setUsed) reports nothing: the pair is set quietly beside it. GUI thread only.
//
// A value is shown as it was stored, whatever the field lets a person type (a USI with a "1", an
// identifier in small letters): the case and the allowed set filter typing only. A stored text
// that its field's checks refuse is flagged under the field in the checks' words and, while it
// stands unchanged, is saved again as it is, so that the rest of the record can be saved; a text
// typed is checked whole.
#pragma once

#include <functional>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/Entry.h"
#include "toolkit/qvOptionValue.h"
#include "values/comEditText.h"

namespace qv {
class Edit;
class Memo;
}  // namespace qv

namespace fabrication {

class IdentifierValue;
class MemoValue;
class StringValue;

// The edit of a typed entry: its buffer, the field that shows it, the last reported pair.
class EntryEdit : public com::DisableCopying {
public:
    EntryEdit(int maximumLength, const com::CharacterSet* allowed, int mode, bool reportEveryChange);
    ~EntryEdit() override;

    // Makes the edit over the buffer in the writer, with the sample and shortest width of the
    // value's field, and retains it, cutting any previous one loose; the entry then binds the
    // edit's change and Enter callbacks.
    qv::Edit* make(qv::Write* write, const StringValue& value);
    // Cuts the field's callbacks and lets it go.
    void release();
    // Shows the value's text as stored, without reporting: null, or empty where a blank means
    // null, sets the pair (empty, emptyValid), any other text (text, valid).
    void showValue(const StringValue& value, bool blankIsNull, bool emptyValid, bool initial);
    // The text last shown from the value, and whether the buffer still holds it.
    const com::String& shownValue() const { return _shown; }
    bool showsValue() const { return !_shown.isEmpty() && _buffer.text().equals(_shown); }
    // After an edit of the text: an empty buffer that counts as empty gives (empty, emptyValid),
    // other text (text, unchecked), reported as `report` does with the option applying. Nothing
    // while the entry sets the text itself; a failure is shown by the page.
    void typed(EntryNotContainer& entry, bool blankIsNull, const std::function<bool()>& emptyValid);

    // Reports the pair through the entry when it differs from the last one, or when the entry
    // reports every change and `optionApplies`.
    void report(Entry& entry, bool empty, bool valid, bool optionApplies);
    // Sets the pair without reporting it.
    void setQuietly(bool empty, bool valid)
    {
        _lastEmpty = empty;
        _lastValid = valid;
    }
    // Replaces the buffer's text as one undoable edit (or as its initial text, which clears the
    // undo history) without running the change handler.
    void showQuietly(const com::String& text, bool initial);

    com::EditText& buffer() { return _buffer; }
    const com::EditText& buffer() const { return _buffer; }
    qv::Edit* field() const { return _field; }
    bool reportsEveryChange() const { return _reportEveryChange; }
    bool lastEmpty() const { return _lastEmpty; }
    bool lastValid() const { return _lastValid; }

private:
    bool _reportEveryChange;
    com::EditText _buffer;
    com::Retained<qv::Edit> _field;
    com::String _shown;
    bool _lastEmpty = true;
    bool _lastValid = true;
    bool _quiet = false;
};

// A single-line edit of a text value. The framework type of the value's field decides which
// characters can be typed and how validation checks and normalises a typed text (e-mail addresses,
// phone numbers, postcodes, years, business and student identifiers); a stored text nobody changed
// is neither checked nor normalised. Validation leaves the value alone except for setting an empty
// one null; storing copies the text into the value.
class StringEntry : public ValueEntry {
public:
    StringEntry(EntryContainer* parent, StringValue& value, bool reportEveryChange = false, bool masked = false);
    StringEntry(EntryContainer& parent, StringValue& value, bool reportEveryChange = false, bool masked = false)
        : StringEntry(&parent, value, reportEveryChange, masked)
    {}
    ~StringEntry() override;

    com::String text() const;
    // A Year field's text read as a number; false for other types, an empty text or no number.
    bool yearIfSet(int& out) const;
    // Takes the other entry's blank rule, text (through this buffer's rules) and last pair;
    // reports nothing.
    void copyFrom(const StringEntry& other);
    bool blankIsNull() const { return _blankIsNull; }
    // With false an empty text is stored as the empty text and checked by the field's type.
    void setBlankIsNull(bool blankIsNull) { _blankIsNull = blankIsNull; }
    bool masked() const { return _masked; }
    com::EditText& buffer() { return _edit.buffer(); }
    bool lastEmpty() const { return _edit.lastEmpty(); }
    bool lastValid() const { return _edit.lastValid(); }

    qv::Field* field() override;
    bool validate(bool enter) override;
    void makeField(qv::Write* write) override;
    void storeField() override;
    Value& value() override;
    const Value& value() const override;
    void prepare(bool adding) override;
    void releaseFields() override { _edit.release(); }
    void refresh() override;
    void store() override { storeField(); }

    // The field's callbacks.
    void textChanged(qv::Edit* edit);
    void enterPressed(qv::Edit* edit);

    // What the field's checks say of the stored text it shows unchanged; empty when they take it
    // (or the text was typed).
    com::String storedRefusal() const;

private:
    // The check of the field's type, the buffer set to the text as the check normalises it; a
    // refusal is thrown in the check's words.
    void checkByType();

    bool _blankIsNull = true;
    EntryEdit _edit;
    bool _masked;
    StringValue& _value;
};

// A StringEntry whose field shows its text masked. Its text is a secret: it is never logged or
// shown, and protecting it at rest is the task of the page that stores it.
class PasswordEntry : public StringEntry {
public:
    PasswordEntry(EntryContainer* parent, StringValue& value) : StringEntry(parent, value, false, true) {}
    PasswordEntry(EntryContainer& parent, StringValue& value) : StringEntry(&parent, value, false, true) {}
};

// A single-line edit of an identifier (a student or invoice number). When the identifier is used,
// preparing a new record shows the number its field's numbering proposes; while the numbering is
// automatic the field stays disabled. Any non-empty text is valid.
class IdentifierEntry : public ValueEntry {
public:
    IdentifierEntry(EntryContainer* parent, IdentifierValue& value, bool reportEveryChange = false);
    IdentifierEntry(EntryContainer& parent, IdentifierValue& value, bool reportEveryChange = false)
        : IdentifierEntry(&parent, value, reportEveryChange)
    {}
    ~IdentifierEntry() override;

    // The typed text; the empty text before the field is made.
    com::String text() const;
    // Turned on, the value proposes the next number again and the field is enabled unless the
    // numbering is automatic; turned off, the value and the buffer become empty and the field
    // disabled.
    void setUsed(bool used, bool adding);
    bool used() const { return _used; }
    bool lastEmpty() const { return _edit.lastEmpty(); }
    bool lastValid() const { return _edit.lastValid(); }

    qv::Field* field() override;
    bool validate(bool enter) override;
    // Forced off while the numbering is automatic.
    void setEnabled(bool enabled) override;
    void makeField(qv::Write* write) override;
    void storeField() override;
    Value& value() override;
    const Value& value() const override;
    void prepare(bool adding) override;
    void releaseFields() override { _edit.release(); }
    void refresh() override;
    void store() override { storeField(); }

    void textChanged(qv::Edit* edit);
    void enterPressed(qv::Edit* edit);

private:
    bool _used = true;
    EntryEdit _edit;
    IdentifierValue& _value;
};

// A multi-line memo of a memo value. The memo field keeps the text while it is shown, and the
// value takes what was typed as the field goes, so that a document made again shows it; Enter
// breaks lines, so the field's accept callback runs only for a memo that a page sets to accept on
// Enter. A stored text nobody changed is stored again as it was, its "\r\n" line ends included.
class MemoEntry : public ValueEntry {
public:
    MemoEntry(EntryContainer* parent, MemoValue& value);
    MemoEntry(EntryContainer& parent, MemoValue& value) : MemoEntry(&parent, value) {}
    ~MemoEntry() override;

    qv::Memo* memo() const { return _memo; }

    qv::Field* field() override;
    bool validate(bool enter) override;
    void makeField(qv::Write* write) override;
    void storeField() override;
    Value& value() override;
    const Value& value() const override;
    void prepare(bool adding) override {}
    void releaseFields() override;
    void refresh() override;
    void store() override { storeField(); }

    void enterPressed(qv::Memo* memo);

private:
    void release();

    com::Retained<qv::Memo> _memo;
    MemoValue& _value;
    // What the memo made of the value when it last showed it (its line ends without "\r"): while
    // the memo still holds it, the value is stored again as it was.
    com::String _shown;
};

// An option menu over texts that the page supplies, bound to a text value. The value follows the
// selection as the user chooses; a value whose text is not among the items shows no selection and
// keeps its text.
class StringEntryAsOption : public ValueEntry {
public:
    StringEntryAsOption(EntryContainer* parent, StringValue& value);
    StringEntryAsOption(EntryContainer& parent, StringValue& value) : StringEntryAsOption(&parent, value) {}
    ~StringEntryAsOption() override;

    // Adds an item numbered one more than the items added so far.
    void addOption(const com::String& text);
    // Sets the value null, removes every item and disables the menu.
    void clearOptions();
    qv::OptionValue& options() { return _options; }
    qv::OptionMenu* menu() const { return _menu; }

    qv::Field* field() override;
    bool validate(bool enter) override;
    void makeField(qv::Write* write) override;
    // The value follows each selection.
    void storeField() override {}
    Value& value() override;
    const Value& value() const override;
    void prepare(bool adding) override { refresh(); }
    void releaseFields() override;
    void refresh() override;
    void store() override {}

    void selectionChanged(qv::OptionMenu* menu);
    void enterPressed(qv::OptionMenu* menu);

private:
    void release();

    int _added = 0;
    qv::OptionValue _options;
    com::Retained<qv::OptionMenu> _menu;
    StringValue& _value;
    bool _quiet = false;
};

}  // namespace fabrication
