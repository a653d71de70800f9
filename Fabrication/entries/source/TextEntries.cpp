#include "entries/TextEntries.h"

#include <algorithm>
#include <cstring>

#include "WriterSupport.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/StringValue.h"
#include "schema/FrameworkType.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

namespace {

namespace type = framework::frameworkType;

constexpr com::CharacterSet
    emailCharacters("!#$%&'*+-./0123456789=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz{|}~");
constexpr com::CharacterSet phoneCharacters("0123456789 ()-+");
constexpr com::CharacterSet digitCharacters("0123456789");
// "@" stands for a year that is not specified.
constexpr com::CharacterSet yearCharacters("0123456789@");
// A USI leaves out the digits and letters that read alike: 0 and O, 1 and I.
constexpr com::CharacterSet usiCharacters("23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
// Every printable character but the blank.
constexpr com::CharacterSet identifierCharacters(
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~");

int maximumLengthOf(const framework::ModelOfTableString* model)
{
    return std::clamp(model != nullptr ? model->length() : 0, 0, com::edit::BUFFER_SIZE - 1);
}

// The characters a string field of this type takes, and its case; none for any character.
const com::CharacterSet* allowedCharactersOf(const framework::ModelOfTableString* model, int& mode)
{
    mode = com::EditText::Plain;
    if (model == nullptr)
        return nullptr;
    const framework::FrameworkType* kind = &model->type();
    if (kind == &type::email)
        return &emailCharacters;
    if (kind == &type::phone)
        return &phoneCharacters;
    if (kind == &type::postcode)
        return &digitCharacters;
    if (kind == &type::year)
        return model->notSpecified() ? &yearCharacters : &digitCharacters;
    if (kind == &type::USI) {
        // The case goes first, so a lower-case letter typed arrives as its capital.
        mode = com::EditText::UpperCase;
        return &usiCharacters;
    }
    return nullptr;
}

bool acceptedByParent(Entry& entry)
{
    EntryContainer* container = entry.parent();
    return container == nullptr || container->accepts(&entry);
}

bool fieldAllowsNull(const Value& value)
{
    const framework::ModelOfTableField* model = value.model();
    return model == nullptr || model->nullable();
}

const char* captionOf(const Value& value) { return writing::caption(value).cString(); }

// Runs the validation of an Enter; a failure is shown by the page and goes no further.
void validateAndAcceptShowing(EntryWithFocus& entry)
{
    try {
        entry.validateAndAccept();
    } catch (const com::Exception& failure) {
        entry.showException(failure);
    }
}

// A flag set for the life of the scope.
class Setting : public com::DisableCopying {
public:
    explicit Setting(bool& flag) : _flag(flag), _was(flag) { _flag = true; }
    ~Setting() override { _flag = _was; }

private:
    bool& _flag;
    bool _was;
};

}  // namespace

// ---- EntryEdit ---------------------------------------------------------------------------------

EntryEdit::EntryEdit(int maximumLength, const com::CharacterSet* allowed, int mode, bool reportEveryChange)
    : _reportEveryChange(reportEveryChange), _buffer(maximumLength, allowed, mode)
{}

EntryEdit::~EntryEdit() { release(); }

qv::Edit* EntryEdit::make(qv::Write* write, const StringValue& value)
{
    const framework::ModelOfTableString* model = value.typedModel();
    qv::Edit* edit = write->editText(_buffer, model != nullptr ? model->sample() : com::String(),
                                     model != nullptr ? model->shortest() : 0);
    release();
    _field = edit;
    return edit;
}

void EntryEdit::showValue(const StringValue& value, bool blankIsNull, bool emptyValid, bool initial)
{
    const com::String text = value.isNull() ? com::String() : value.string();
    if (value.isNull() || (text.isEmpty() && blankIsNull))
        setQuietly(true, emptyValid);
    else
        setQuietly(false, true);
    Setting quiet(_quiet);
    if (initial)
        _buffer.initialiseStored(text);
    else
        _buffer.setStored(text);
    _shown = _buffer.text();
}

void EntryEdit::typed(EntryNotContainer& entry, bool blankIsNull, const std::function<bool()>& emptyValid)
{
    if (_quiet)
        return;
    try {
        // Typed text is unchecked until validation.
        if (_buffer.isEmpty() && blankIsNull)
            report(entry, true, emptyValid(), true);
        else
            report(entry, false, false, true);
    } catch (const com::Exception& failure) {
        entry.showException(failure);
    }
}

void EntryEdit::release()
{
    // The document may keep the edit after the entry let it go: it must not call back.
    if (_field) {
        _field->onChange.clear();
        _field->onReturn.clear();
    }
    _field.clear();
}

void EntryEdit::report(Entry& entry, bool empty, bool valid, bool optionApplies)
{
    if (empty == _lastEmpty && valid == _lastValid && !(optionApplies && _reportEveryChange))
        return;
    _lastEmpty = empty;
    _lastValid = valid;
    entry.changed(empty, valid);
}

void EntryEdit::showQuietly(const com::String& text, bool initial)
{
    Setting quiet(_quiet);
    if (initial)
        _buffer.initialiseText(text);
    else
        _buffer.setString(text);
}

// ---- StringEntry -------------------------------------------------------------------------------

namespace {

com::EditText::Mode modeOf(const StringValue& value)
{
    int mode = com::EditText::Plain;
    allowedCharactersOf(value.typedModel(), mode);
    return static_cast<com::EditText::Mode>(mode);
}

const com::CharacterSet* allowedOf(const StringValue& value)
{
    int mode = com::EditText::Plain;
    return allowedCharactersOf(value.typedModel(), mode);
}

}  // namespace

StringEntry::StringEntry(EntryContainer* parent, StringValue& value, bool reportEveryChange, bool masked)
    : ValueEntry(parent),
      _edit(maximumLengthOf(value.typedModel()), allowedOf(value), modeOf(value), reportEveryChange), _masked(masked),
      _value(value)
{}

StringEntry::~StringEntry() = default;

com::String StringEntry::text() const { return _edit.buffer().text(); }

bool StringEntry::yearIfSet(int& out) const
{
    const framework::ModelOfTableString* model = _value.typedModel();
    if (model == nullptr || &model->type() != &type::year)
        return false;
    int year = 0;
    bool empty = true;
    if (!com::parseInteger(text().cString(), year, empty) || empty)
        return false;
    out = year;
    return true;
}

void StringEntry::copyFrom(const StringEntry& other)
{
    _blankIsNull = other._blankIsNull;
    _edit.showQuietly(other.text(), false);
    _edit.setQuietly(other.lastEmpty(), other.lastValid());
}

qv::Field* StringEntry::field() { return _edit.field(); }

Value& StringEntry::value() { return _value; }

const Value& StringEntry::value() const { return _value; }

void StringEntry::prepare(bool adding) { _edit.showValue(_value, _blankIsNull, mayBeEmpty(), true); }

void StringEntry::refresh() { _edit.showValue(_value, _blankIsNull, mayBeEmpty(), false); }

void StringEntry::makeField(qv::Write* write)
{
    qv::Edit* edit = _edit.make(write, _value);
    edit->onChange.bind(this, &StringEntry::textChanged);
    edit->onReturn.bind(this, &StringEntry::enterPressed);
    if (_masked)
        edit->setPassword(true);
    const com::String refusal = storedRefusal();
    if (refusal.isEmpty())
        return;
    write->lineBreak();
    write->textString(com::String::formatted(
        "The stored %s is kept as it is until it is changed, but its checks refuse it:", captionOf(_value)));
    const char* line = refusal.cString();
    for (const char* end = line;; line = end + 1) {
        end = std::strchr(line, '\n');
        write->lineBreak();
        write->textWithLength(line, end != nullptr ? int(end - line) : int(std::strlen(line)));
        if (end == nullptr)
            break;
    }
}

void StringEntry::textChanged(qv::Edit*)
{
    _edit.typed(*this, _blankIsNull, [this] { return mayBeEmpty(); });
}

void StringEntry::enterPressed(qv::Edit*) { validateAndAcceptShowing(*this); }

bool StringEntry::validate(bool enter)
{
    // A stored text nobody changed is saved as it was stored: the normal form its checks give a
    // typed text (a phone number laid out, blanks trimmed) is not forced on a text nobody touched,
    // and one they refuse is flagged under the field; either way refusing or rewriting it would
    // only change what nobody touched and refuse the record's other changes.
    if (_edit.showsValue()) {
        _edit.report(*this, false, true, false);
        return acceptedByParent(*this);
    }
    com::EditText& buffer = _edit.buffer();
    buffer.trim();
    if (buffer.isEmpty() && _blankIsNull) {
        if (!mayBeEmpty())
            return showAttentionFormat("%s cannot be left blank!", captionOf(_value));
        _value.setNull();
        return acceptedByParent(*this);
    }
    try {
        checkByType();
    } catch (const com::Exception& failure) {
        return showAttentionForException(failure);
    }
    _edit.report(*this, false, true, false);
    return acceptedByParent(*this);
}

namespace {

// The checks of a text field's type, on the text alone: the text as they normalise it (an ABN
// spaced, a phone number laid out, a year written whole), or a failure in their words. A plain
// text, a street and a URL are kept as typed: no check of their form is made.
void checkOfType(const StringValue& value, com::String& text)
{
    const framework::ModelOfTableString* model = value.typedModel();
    const framework::FrameworkType* kind = model != nullptr ? &model->type() : &type::string;
    if (kind == &type::string || kind == &type::street || kind == &type::URL)
        return;
    if (kind == &type::ABN)
        text.validateABN();
    else if (kind == &type::ACN)
        text.validateACN();
    else if (kind == &type::CHESSN)
        text.validateCHESSN();
    else if (kind == &type::email)
        text.validateEmail();
    else if (kind == &type::LUI)
        text.validateLUI();
    else if (kind == &type::phone)
        // No default area code: an 8-digit local number is refused.
        text.formatPhoneNumber(0);
    else if (kind == &type::TFN)
        text.validateTFN();
    else if (kind == &type::USI)
        text.validateUSI();
    else if (kind == &type::VSN)
        text.validateVSN();
    else if (kind == &type::year) {
        if (model->notSpecified() && text.contains('@')) {
            text = com::String("@@@@");
            return;
        }
        if (text.length() != 4)
            throw e::Failure(com::String::formatted("%s must be four digits long!", captionOf(value)));
        const int year = com::integerOf(text.cString());
        if (year < 1900 || year > 2090)
            throw e::Failure(com::String::formatted("%s must be between 1900 and 2090!", captionOf(value)));
        text = com::String::formatted("%i", year);
    } else if (kind == &type::postcode) {
        if (text.length() != 4)
            throw e::Failure(com::String::formatted("%s must be four digits long!", captionOf(value)));
        for (int i = 0; i < 4; ++i)
            if (text.cString()[i] < '0' || text.cString()[i] > '9')
                throw e::Failure(com::String::formatted("%s can only contain digits!", captionOf(value)));
    } else if (kind == &type::suburb) {
        // Suburbs are edited by the suburb entry, which completes them from the postcode listing.
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    } else {
        e::Failure failure("Unknown string sub-type");
        failure.add(" - Type: %s", kind->title().cString());
        throw failure;
    }
}

}  // namespace

com::String StringEntry::storedRefusal() const
{
    if (!_edit.showsValue())
        return com::String();
    com::String text = _edit.shownValue();
    text.trimLeft();
    text.trimRight();
    try {
        checkOfType(_value, text);
    } catch (const com::Exception& failure) {
        return failure.traceText();
    }
    return com::String();
}

void StringEntry::checkByType()
{
    com::EditText& buffer = _edit.buffer();
    com::String text = buffer.text();
    checkOfType(_value, text);
    if (!text.equals(buffer.text()))
        buffer.setString(text);
}

void StringEntry::storeField()
{
    if (_edit.buffer().isEmpty() && _blankIsNull && mayBeEmpty())
        _value.setNull();
    else
        _value.set(text());
}

// ---- IdentifierEntry ---------------------------------------------------------------------------

IdentifierEntry::IdentifierEntry(EntryContainer* parent, IdentifierValue& value, bool reportEveryChange)
    : ValueEntry(parent),
      _edit(maximumLengthOf(value.typedModel()), &identifierCharacters, com::EditText::UpperCase, reportEveryChange),
      _value(value)
{}

IdentifierEntry::~IdentifierEntry() = default;

com::String IdentifierEntry::text() const { return _edit.field() != nullptr ? _edit.buffer().text() : com::String(); }

qv::Field* IdentifierEntry::field() { return _edit.field(); }

Value& IdentifierEntry::value() { return _value; }

const Value& IdentifierEntry::value() const { return _value; }

void IdentifierEntry::prepare(bool adding)
{
    if (_used)
        _value.propose(adding);
    _edit.showValue(_value, true, fieldAllowsNull(_value), true);
}

void IdentifierEntry::refresh() { _edit.showValue(_value, true, fieldAllowsNull(_value), false); }

void IdentifierEntry::setEnabled(bool enabled) { ValueEntry::setEnabled(enabled && !_value.isAutomatic()); }

void IdentifierEntry::makeField(qv::Write* write)
{
    qv::Edit* edit = _edit.make(write, _value);
    edit->onChange.bind(this, &IdentifierEntry::textChanged);
    edit->onReturn.bind(this, &IdentifierEntry::enterPressed);
    if (_value.isAutomatic())
        edit->setEnabled(false);
}

void IdentifierEntry::textChanged(qv::Edit*)
{
    _edit.typed(*this, true, [this] { return fieldAllowsNull(_value); });
}

void IdentifierEntry::enterPressed(qv::Edit*) { validateAndAcceptShowing(*this); }

bool IdentifierEntry::validate(bool enter)
{
    // A stored identifier nobody changed is saved as it was stored, blanks and all.
    if (_edit.showsValue()) {
        _edit.report(*this, false, true, true);
        return true;
    }
    com::EditText& buffer = _edit.buffer();
    buffer.trim();
    if (buffer.isEmpty()) {
        if (!mayBeEmpty())
            return showAttentionFormat("%s cannot be left blank!", captionOf(_value));
        _value.setNull();
        return true;
    }
    // Any identifier the user types is taken as it is.
    _edit.report(*this, false, true, true);
    return true;
}

void IdentifierEntry::storeField()
{
    if (_edit.buffer().isEmpty() && fieldAllowsNull(_value))
        _value.setNull();
    else
        _value.set(_edit.buffer().text());
}

void IdentifierEntry::setUsed(bool used, bool adding)
{
    if (used == _used)
        return;
    _used = used;
    if (used)
        _value.propose(adding);
    else
        _value.set(com::String(""));
    _edit.showValue(_value, true, fieldAllowsNull(_value), false);
    setEnabled(used);
}

// ---- MemoEntry ---------------------------------------------------------------------------------

MemoEntry::MemoEntry(EntryContainer* parent, MemoValue& value) : ValueEntry(parent), _value(value) {}

MemoEntry::~MemoEntry() { release(); }

void MemoEntry::release()
{
    if (_memo)
        _memo->onReturn.clear();
    _memo.clear();
}

qv::Field* MemoEntry::field() { return _memo; }

Value& MemoEntry::value() { return _value; }

const Value& MemoEntry::value() const { return _value; }

namespace {

com::String memoText(const MemoValue& value)
{
    com::String text;
    if (!value.isNull())
        value.storage().toString(text);
    return text;
}

}  // namespace

// The text typed and not yet stored outlives the field: the document is made again from the
// value, as the page is shown again after another page or refreshed. A memo still showing what it
// was given leaves the value alone, which the page may have changed meanwhile.
void MemoEntry::releaseFields()
{
    storeField();
    release();
}

void MemoEntry::makeField(qv::Write* write)
{
    qv::Memo* made = write->memoText();
    release();
    _memo = made;
    made->setString(memoText(_value));
    _shown = made->text();
    made->onReturn.bind(this, &MemoEntry::enterPressed);
}

void MemoEntry::refresh()
{
    if (!_memo)
        return;
    _memo->setString(memoText(_value));
    _shown = _memo->text();
}

void MemoEntry::enterPressed(qv::Memo*) { validateAndAcceptShowing(*this); }

bool MemoEntry::validate(bool enter)
{
    if (_memo && _memo->isEmpty()) {
        if (!fieldAllowsNull(_value))
            return showAttentionFormat("%s cannot be left blank!", captionOf(_value));
        _value.setNull();
    }
    return acceptedByParent(*this);
}

void MemoEntry::storeField()
{
    if (!_memo || _memo->text().equals(_shown))
        return;
    if (_memo->isEmpty() && fieldAllowsNull(_value))
        _value.setNull();
    else
        _value.storage().setString(_memo->text());
}

// ---- StringEntryAsOption -----------------------------------------------------------------------

StringEntryAsOption::StringEntryAsOption(EntryContainer* parent, StringValue& value) : ValueEntry(parent), _value(value)
{}

StringEntryAsOption::~StringEntryAsOption() { release(); }

void StringEntryAsOption::release()
{
    if (_menu) {
        _menu->changed().clear();
        _menu->enter().clear();
    }
    _menu.clear();
}

void StringEntryAsOption::releaseFields() { release(); }

qv::Field* StringEntryAsOption::field() { return _menu; }

Value& StringEntryAsOption::value() { return _value; }

const Value& StringEntryAsOption::value() const { return _value; }

void StringEntryAsOption::addOption(const com::String& text) { _options.addItem(++_added, text); }

void StringEntryAsOption::clearOptions()
{
    _value.setNull();
    {
        Setting quiet(_quiet);
        _options.removeAll();
    }
    _added = 0;
    if (_menu)
        _menu->setEnabled(false);
}

void StringEntryAsOption::refresh()
{
    // The menu reports the new selection; the value, which may hold a text that is no item, must
    // not follow it.
    Setting quiet(_quiet);
    if (_value.isNull() || !_options.selectByText(_value.string()))
        _options.selectNothing();
}

void StringEntryAsOption::makeField(qv::Write* write)
{
    qv::OptionMenu* made = write->optionMenuForValue(_options);
    release();
    _menu = made;
    made->changed().bind(this, &StringEntryAsOption::selectionChanged);
    made->enter().bind(this, &StringEntryAsOption::enterPressed);
    if (_options.itemCount() == 0)
        made->setEnabled(false);
}

void StringEntryAsOption::selectionChanged(qv::OptionMenu*)
{
    if (_quiet)
        return;
    try {
        qv::OptionItem* item = _options.selectedItem();
        if (item != nullptr)
            _value.set(item->text());
        else
            _value.setNull();
        changed(false, item != nullptr);
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

void StringEntryAsOption::enterPressed(qv::OptionMenu*) { validateAndAcceptShowing(*this); }

bool StringEntryAsOption::validate(bool enter)
{
    if (mayBeEmpty() || !_options.isNothingSelected())
        return true;
    return showAttentionFormat("%s cannot be left blank!", framework::localize(writing::caption(_value)).cString());
}

}  // namespace fabrication
