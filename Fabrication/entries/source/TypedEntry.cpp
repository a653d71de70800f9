#include "entries/TypedEntry.h"

#include "core/comException.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

namespace {

// Sets a flag for its life: the entry's own changes of the text are not the user's typing.
class Writing {
public:
    explicit Writing(bool& flag) : _flag(flag), _was(flag) { flag = true; }
    ~Writing() { _flag = _was; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

private:
    bool& _flag;
    bool _was;
};

}  // namespace

TypedEntry::TypedEntry(EntryContainer& container, int maximumLength, const com::CharacterSet* allowed,
                       const com::String& sample, int width)
    : ValueEntry(container), _buffer(maximumLength, allowed), _sample(sample), _width(width)
{}

// A field the document still holds must not call into an entry that is gone.
TypedEntry::~TypedEntry() { TypedEntry::releaseFields(); }

qv::Field* TypedEntry::field() { return _edit; }

void TypedEntry::makeField(qv::Write* write)
{
    _edit = write->editText(_buffer, _sample, _width);
    _edit->onChange.bind(this, &TypedEntry::editChanged);
    _edit->onReturn.bind(this, &TypedEntry::editReturn);
}

void TypedEntry::releaseFields()
{
    if (_edit) {
        _edit->onChange.clear();
        _edit->onReturn.clear();
    }
    _edit.clear();
}

void TypedEntry::prepare(bool adding) { show(true); }

void TypedEntry::refresh() { show(false); }

void TypedEntry::show(bool initial)
{
    const bool null = value().isNull();
    const com::String text = null ? com::String() : valueText();
    // The value's text whole, whatever the field lets a person type (a stored -5 in a field of
    // unsigned digits), so that what is saved again unchanged is what was stored.
    Writing writing(_writing);
    if (initial)
        _buffer.initialiseStored(text);
    else
        _buffer.setStored(text);
    _shown = _buffer.text();
    _valid = null ? mayBeEmpty() : valueIsAcceptable();
}

void TypedEntry::textChanged()
{
    if (_writing)
        return;
    // The person's edit, even one that leaves the value as it was.
    touched();
    const bool wasValid = _valid;
    try {
        if (_buffer.isEmpty()) {
            if (mayBeEmpty()) {
                const bool due = !wasValid || !value().isNull();
                value().setNull();
                _valid = true;
                if (due)
                    changed(true, true);
            } else {
                value().setNull();
                _valid = false;
                if (wasValid)
                    changed(true, false);
            }
            return;
        }
        bool readable = true;
        try {
            read(_buffer.text());
        } catch (const com::Exception&) {
            readable = false;
        }
        if (!readable || !pendingPasses()) {
            value().setNull();
            _valid = false;
            if (wasValid)
                changed(false, false);
            return;
        }
        const bool due = !wasValid || value().isNull() || !valueHoldsPending();
        storePending();
        _valid = true;
        if (due)
            changed(false, true);
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

bool TypedEntry::validate(bool enter)
{
    // The text shown from the value and changed by nobody leaves the value as it was stored: read
    // back, the text would lose what it does not show (a time's fraction of a second), and its
    // full form is for what a person types. It is still checked as a typed one would be.
    const bool unchanged = !value().isNull() && !_shown.isEmpty() && _buffer.text().equals(_shown);
    {
        com::String text = _buffer.text();
        com::String trimmed = text;
        trimmed.trimLeft();
        trimmed.trimRight();
        if (trimmed != text)
            setText(trimmed);
    }
    if (_buffer.isEmpty()) {
        value().setNull();
        _valid = false;
        if (!mayBeEmpty())
            return showAttentionFormat("%s cannot be left blank!", caption().cString());
        _valid = true;
        return acceptsEmpty();
    }
    try {
        read(_buffer.text());
    } catch (const com::Exception& failure) {
        value().setNull();
        _valid = false;
        return showAttentionForException(failure);
    }
    if (!pendingPasses()) {
        value().setNull();
        _valid = false;
        return showCheckFailure();
    }
    _valid = true;
    if (unchanged)
        return acceptsContent();
    storePending();
    setText(pendingText());
    return acceptsContent();
}

bool TypedEntry::acceptsContent()
{
    EntryContainer* container = parent();
    return container == nullptr || container->accepts(this);
}

void TypedEntry::setText(const com::String& text)
{
    Writing writing(_writing);
    _buffer.setString(text);
}

void TypedEntry::setInitialText(const com::String& text)
{
    Writing writing(_writing);
    _buffer.initialiseText(text);
}

void TypedEntry::copyText(TypedEntry& other)
{
    // A copy, not the buffer's assign: that would make both entries edit one shared text.
    if (_buffer.maximumLength() != other._buffer.maximumLength())
        throw e::Assertion("maximumLength()==as.maximumLength()", __FILE__, __LINE__);
    setText(other._buffer.text());
}

com::String TypedEntry::caption() const
{
    const framework::ModelOfTableField* model = value().model();
    return model == nullptr ? com::String() : framework::localize(model->title());
}

}  // namespace fabrication
