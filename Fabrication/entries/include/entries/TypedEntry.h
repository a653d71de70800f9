// The typed entries of numbers and dates: one single-line edit over an edit buffer of their own,
// whose bound value follows the text while the user types. Every text that reads as an acceptable
// content is put into the value at once and every other text makes the value null, so storing has
// nothing left to do; validation rewrites a typed text in its full form, and leaves a value whose
// text nobody changed since it was shown as it was stored.
//
// The entry does not own its value (a member of the record the page edits) and retains its edit
// from makeField until releaseFields. The `valid` flag says whether the value holds what the text
// says: a page reads the content only while it is set. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/Entry.h"
#include "values/comEditText.h"

namespace qv {
class Edit;
}

namespace fabrication {

class TypedEntry : public ValueEntry {
public:
    // The buffer's maximum length and allowed characters (not copied: a constant of the kind), and
    // the sample text and shortest width the edit is made with.
    TypedEntry(EntryContainer& container, int maximumLength, const com::CharacterSet* allowed,
               const com::String& sample, int width);
    ~TypedEntry() override;

    qv::Field* field() override;
    void makeField(qv::Write* write) override;
    // The value follows the text: nothing to copy.
    void storeField() override {}
    // The value's text becomes the buffer's initial text (nothing for null).
    void prepare(bool adding) override;
    void releaseFields() override;
    // The value's text replaces the buffer's as one undoable edit; nothing is reported.
    void refresh() override;
    void store() override { storeField(); }
    // Blanks around the text are removed; an empty text is acceptable where the entry may be
    // empty; otherwise the text is read, checked, and (unless it is the value's as shown) stored
    // and written back in full.
    bool validate(bool enter) override;

    com::EditText& buffer() { return _buffer; }
    bool isValid() const { return _valid; }
    // The handler of every edit of the text; the edit calls it, tests may too.
    void textChanged();

protected:
    // Reads the text into the kind's pending content, or throws the reader's failure.
    virtual void read(const com::String& text) = 0;
    // The kind's extra check of the pending content.
    virtual bool pendingPasses() { return true; }
    // Shows why the pending content failed the extra check; answers false.
    virtual bool showCheckFailure() { return false; }
    virtual bool valueHoldsPending() const = 0;
    virtual void storePending() = 0;
    virtual com::String pendingText() const = 0;
    // The text of the (not null) value, and whether such a value is acceptable as it is.
    virtual com::String valueText() const = 0;
    virtual bool valueIsAcceptable() { return true; }
    // The answer of validation for acceptable content: the container's by default.
    virtual bool acceptsContent();
    // The answer of validation for an empty text where the entry may be empty.
    virtual bool acceptsEmpty() { return acceptsContent(); }

    void setValid(bool valid) { _valid = valid; }
    // Sets the buffer's text without taking it as typed.
    void setText(const com::String& text);
    void setInitialText(const com::String& text);
    // The other entry's text; the two buffers must have the same maximum length.
    void copyText(TypedEntry& other);
    // The value's title through the brace templates, for messages.
    com::String caption() const;

private:
    // The value's text as the buffer's initial text or as an undoable replacement.
    void show(bool initial);
    void editChanged(qv::Edit* edit) { textChanged(); }
    void editReturn(qv::Edit* edit) { validateAndAccept(); }

    com::EditText _buffer;
    com::Retained<qv::Edit> _edit;
    com::String _sample;
    int _width;
    bool _valid = false;
    bool _writing = false;
    // The text last shown from the value.
    com::String _shown;
};

}  // namespace fabrication
