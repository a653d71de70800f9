// The text of a single-line field while it is edited, and the field's input rules.
//
// com::edit::Text is a piece table: characters, once stored, are never moved or changed.
// They are appended to fixed-size buffers, and the text is a doubly linked list of spans
// naming runs of stored characters. An edit takes a run of spans out of the list and links
// new ones in; the spans taken out go into an undo record, so undo and redo only relink
// spans. Runs of typing, backspacing, forward deleting, overwriting and choosing values are
// each one undo step. Memory is handed back only by reset() or at the end.
//
// com::EditText is what entries hold: a maximum length (at most 999), an upper-case mode and
// an optional set of allowed characters, applied to everything typed, pasted or set, but for a
// value shown as it was stored (initialiseStored, setStored), which keeps every character. An
// entry's model and the field that shows it share one com::edit::Text; at most one EditText
// (the field's, the one with an owner) is the text's container.
//
// The beep for a refused typed character and the clipboard go through hooks the toolkit
// installs (com::edit::setBeepHook, com::edit::setClipboardHook); without them there is no
// sound and no clipboard.
#pragma once

#include <functional>

#include "core/comObject.h"
#include "core/comString.h"
#include "values/comCharacterSet.h"

namespace com {

class EditText;

namespace edit {

constexpr int BUFFER_SIZE = 1000;

// Told about changes of a text; the toolkit's edit field implements it.
class Owner {
public:
    virtual ~Owner();
    virtual void messageDidChange() = 0;
    virtual void caretDidMove() = 0;
    virtual void selectionDidChange() = 0;
    virtual void textDidChange() = 0;
    virtual void chosenTextDidChange(int value, Object* object) = 0;
};

// Sounds the beep of a refused character (the toolkit's bell); null silences it.
void setBeepHook(std::function<void()> hook);
void beep();

// The clipboard as text: put stores a text, get fetches one (false when there is none).
struct ClipboardHook {
    std::function<void(const String&)> put;
    std::function<bool(String&)> get;
};
void setClipboardHook(ClipboardHook hook);

// What the debugging picture of a text needs of a drawing surface. The toolkit's canvas
// implements it with the plain font of size 1000 and the theme colours "Paper",
// "Paper Ink" and "Desk" (boxes are filled with the "Desk" brush).
class DumpSurface {
public:
    enum Colour { Paper, PaperInk, Desk };
    virtual ~DumpSurface();
    virtual int lineHeight() = 0;
    virtual int textWidth(const char* characters, int count) = 0;
    virtual void fillBox(int left, int top, int right, int bottom) = 0;
    virtual void setBackground(Colour colour) = 0;
    virtual void setTextColour(Colour colour) = 0;
    virtual void drawText(int x, int y, const char* characters, int count) = 0;
};

class Buffer : public Object {
public:
    Buffer() = default;
    void dealloc() override;
    void giveBack(const char* buffer, int length);

    char _character[BUFFER_SIZE];
    Retained<Buffer> _next;  // the buffer filled before this one
    int _numberOfCharactersUsed = 0;
};

class Buffers : public DisableCopying {
public:
    // Stores a copy of 1 to BUFFER_SIZE characters; returns where it lies.
    char* add(const char* characters, int length);
    // Extends a span whose characters end at the newest buffer's mark by one character;
    // returns the span's (possibly moved) start.
    char* appendCharacter(char* characters, int length, char character);
    void giveBack(const char* characters, int length);
    void clear() { _newest.clear(); }

    Buffer* newest() const { return _newest.get(); }
    int count() const;
    int charactersUsed() const;

private:
    Retained<Buffer> _newest;
};

class Span {
public:
    class Range;

    char* characters() const { return _characters; }
    int length() const { return _length; }
    Span* next() const { return _next; }
    Span* prev() const { return _prev; }

    char* _characters;
    int _length;
    Span* _next;
    Span* _prev;
};

// A chain of spans first..last (empty false), or with empty true an insertion point between
// first and last. Spans taken out of a text keep their outer links, which is what lets undo
// link them back.
class Span::Range : public DisableCopying {
public:
    void reset();
    void append(Span* span);
    void prepend(Span* span);
    void setInsertionBefore(Span* span);
    // Puts `other` (new spans, or nothing) where this range's spans or insertion point are.
    void replaceWith(const Range& other);
    // Exchanges the range's content with what lies between its neighbours (undo and redo).
    void swap();

    Span* first = nullptr;
    bool empty = true;
    int total = 0;
    Span* last = nullptr;
};

class Spans : public DisableCopying {
public:
    Spans();
    ~Spans() override;

    Span* allocate(char* characters, int length);
    Span* allocateFrom(const Span* span, int offset);
    Span* allocatePart(const Span* span, int offset, int length);
    // The span holding index and the offset in it; the length gives the tail and offset 0.
    Span* find(int index, int& offset);
    void shrinkFromStart(Span* span, bool preserve);
    void shrinkFromEnd(Span* span, bool preserve);
    void replace(Span* old, Span* replacement);
    void reset();

    Span* head() { return &_head; }
    Span* tail() { return &_tail; }
    const Span* head() const { return &_head; }
    const Span* tail() const { return &_tail; }
    Span* first() const { return _head._next; }
    int count() const;
    int blockCount() const;

private:
    struct Block;
    void unlink(Span* span);

    Block* _blocks = nullptr;
    Span _head;
    Span _tail;
};

class Actions : public DisableCopying {
public:
    struct Record {
        int scrollOffset;
        int length;
        Record* link;
        Span::Range range;
        int selectionAt;
        int selectionSize;
    };

    ~Actions() override;
    Span::Range& push(int scrollOffset, int length, int selectionAt, int selectionSize);
    void clear();

    Record* undoTop() const { return _undo; }
    Record* redoTop() const { return _redo; }
    int undoCount() const;

private:
    friend class Text;
    struct Block;
    Block* _blocks = nullptr;
    Record* _redo = nullptr;
    Record* _undo = nullptr;
};

class Text : public Object {
public:
    // The group an undo step is still open for.
    enum ActionKind { None = 0, Backspace = 1, TypeInsert = 2, DeleteForward = 3, TypeOverwrite = 4, Chosen = 5 };

    explicit Text(int maximumLength);
    Text(EditText* container, Owner* owner, int maximumLength);
    void dealloc() override;

    // Queries.
    int length() const { return _length; }
    int maximumLength() const { return _maximumLength; }
    int cursor() const { return _selectionAt + _selectionSize; }
    int selectionAt() const { return _selectionAt; }
    int selectionSize() const { return _selectionSize; }
    int scrollOffset() const { return _scrollOffset; }
    int lastActionKind() const { return _lastActionKind; }
    bool selectionRange(int& start, int& end) const;
    bool isInSelection(int index) const;
    String selectedText() const;
    String text() const;
    int copyOut(int index, char* destination, int count) const;
    bool canUndo() const { return _actions.undoTop() != nullptr; }
    bool canRedo() const { return _actions.redoTop() != nullptr; }
    const String& message() const { return _message; }

    // Caret and selection.
    void moveTo(int index, bool extend);
    void moveToStart(bool extend) { moveTo(0, extend); }
    void moveToEnd(bool extend) { moveTo(_length, extend); }
    void moveLeft(bool extend) { moveTo(cursor() - 1, extend); }
    void moveRight(bool extend) { moveTo(cursor() + 1, extend); }
    void wordLeft(bool extend);
    void wordRight(bool extend);
    void selectAll();
    void setScrollOffset(int index);

    // Edits.
    void typeInsert(char character);
    void typeOverwrite(char character);
    void backspace();
    void deleteForward();
    void insertText(const char* characters, int count);
    void clear();
    void reset();
    void initialise(const char* characters, int count);
    void replaceAll(const char* characters, int count);
    void replaceAllChosen(const char* characters, int count, int value, Object* object);
    void trim();
    void undo();
    void redo();

    void setMessage(const String& message);
    void clearMessage();

    // Internal rules; a broken one raises e::Assertion.
    void check() const;
    // A picture of the spans, buffers and undo and redo records, top left at x, y.
    void dump(DumpSurface& surface, int x, int y) const;

    // Inspection (tests and diagnostics).
    const Spans& spans() const { return _span; }
    Spans& spans() { return _span; }
    const Buffers& buffers() const { return _buffers; }
    const Actions& actions() const { return _actions; }

    // The field that shows the text and its owner (set by com::EditText).
    EditText* _container = nullptr;
    Owner* _owner = nullptr;

private:
    void checkIndex(int index) const;
    void normaliseSelection();
    void applyRemovalToScroll(int at, int removed);
    void replaceSelection(int removeLength, const char* characters, int insertLength);
    void typeCharacter(int kind, int removeLength, char character);
    // Opens a step that takes every span out of the text and links `count` new characters.
    void replaceEverything(const char* characters, int count, Span*& added);
    void caretTo(int at);
    bool move(Actions::Record*& from, Actions::Record*& to);

    void notifyMessage();
    void notifyCaret();
    void notifySelection();
    void notifyText();

    Actions _actions;
    Buffers _buffers;
    String _message;
    int _lastActionKind = None;
    int _scrollOffset = 0;
    int _length = 0;
    int _maximumLength;
    int _selectionAt = 0;
    int _selectionSize = 0;
    Spans _span;
};

}  // namespace edit

class EditText : public DisableCopying {
public:
    using Owner = edit::Owner;
    enum Mode { Plain = 0, UpperCase = 1 };

    explicit EditText(int maximumLength);
    EditText(int maximumLength, int mode);
    EditText(int maximumLength, const CharacterSet* allowed);
    EditText(int maximumLength, const CharacterSet* allowed, int mode);
    EditText(Owner* owner, int maximumLength);
    EditText(Owner* owner, EditText& as);
    ~EditText() override;

    void assign(EditText& as);
    void setMode(int mode);
    void setAllowedCharacters(const CharacterSet* set);

    int mode() const { return _mode; }
    const CharacterSet* allowedCharacters() const { return _allowed; }
    int maximumLength() const { return _maximumLength; }
    Owner* owner() const { return _owner; }
    edit::Text* editText() const { return _text.get(); }

    // Editing through the filters.
    void typeInsert(char character);
    void typeOverwrite(char character);
    void insert(const char* characters, int count);
    void insert(const String& text) { insert(text.cString(), text.length()); }
    void insert(const char* text);
    void insertLimited(const char* text, int maximum);
    void initialiseText(const char* characters, int count);
    void initialiseText(const String& text) { initialiseText(text.cString(), text.length()); }
    void initialiseTextLimited(const char* text, int maximum);
    void setText(const char* characters, int count);
    void setString(const String& text) { setText(text.cString(), text.length()); }
    void setTextLimited(const char* text, int maximum);
    // A value read from where it is kept (a database row, a settings row) shown as it is: the case
    // and the allowed set are what a person may type, and are not applied to it, so that what is
    // shown, and saved again unchanged, is what was stored. Cut to the maximum length only.
    void initialiseStored(const String& text);
    void setStored(const String& text);
    void setChosenText(const char* characters, int count, int value, Object* object);
    void setChosenText(const String& text, int value, Object* object)
    {
        setChosenText(text.cString(), text.length(), value, object);
    }
    void clear() { _text->clear(); }
    void reset() { _text->reset(); }
    void backspace() { _text->backspace(); }
    void deleteForward() { _text->deleteForward(); }
    void trim() { _text->trim(); }
    void undo() { _text->undo(); }
    void redo() { _text->redo(); }
    void setMessage(const String& message) { _text->setMessage(message); }
    void clearMessage() { _text->clearMessage(); }

    // The clipboard (through the installed hook): copy the selection; cut it; paste as
    // inserted text. Without a hook or a selection nothing happens.
    void copyToClipboard() const;
    void cutToClipboard();
    void pasteFromClipboard();

    // Caret and selection.
    void moveTo(int index, bool extend) { _text->moveTo(index, extend); }
    void moveToStart(bool extend) { _text->moveToStart(extend); }
    void moveToEnd(bool extend) { _text->moveToEnd(extend); }
    void moveLeft(bool extend) { _text->moveLeft(extend); }
    void moveRight(bool extend) { _text->moveRight(extend); }
    void wordLeft(bool extend) { _text->wordLeft(extend); }
    void wordRight(bool extend) { _text->wordRight(extend); }
    void selectAll() { _text->selectAll(); }
    void setScrollOffset(int index) { _text->setScrollOffset(index); }

    // Queries.
    String text() const { return _text->text(); }
    const String& message() const { return _text->message(); }
    int length() const { return _text->length(); }
    bool isEmpty() const { return _text->length() == 0; }
    int cursor() const { return _text->cursor(); }
    bool hasSelection() const { return _text->selectionSize() != 0; }
    bool canUndo() const { return _text->canUndo(); }
    bool canRedo() const { return _text->canRedo(); }
    int scrollOffset() const { return _text->scrollOffset(); }
    bool selectionRange(int& start, int& end) const { return _text->selectionRange(start, end); }
    bool isInSelection(int index) const { return _text->isInSelection(index); }
    String selectedText() const { return _text->selectedText(); }
    int copyText(char* destination, int count) const { return copyTextFrom(0, destination, count); }
    int copyTextFrom(int index, char* destination, int count) const;

    // Identifier checks on the content; a normalised value replaces it as one undo step.
    void validateLUI() const;
    void validateUSI() const;
    void validateVSN() const;
    void validateABN();
    void validateACN();
    void validateCHESSN();
    void validateEmail();
    void formatPhoneNumber();
    void validateTFN();

    void check() const;

private:
    void initialise(int maximumLength, const CharacterSet* allowed, int mode);
    bool filters() const { return _mode == UpperCase || _allowed != nullptr; }
    // The characters after the case and set filters, in a temporary buffer when they change.
    template <class Operation>
    void filtered(const char* characters, int count, Operation operation);
    bool filterTyped(char& character) const;
    // Takes over the text of a field that shows `as`, leaving that field a new empty text.
    void takeOver(EditText& field, int maximumLength);
    // Runs a normalising check on the content; a changed value replaces it as one undo step.
    void normalise(bool (String::*check)());

    int _mode = Plain;
    const CharacterSet* _allowed = nullptr;
    int _maximumLength = 0;
    Owner* _owner = nullptr;
    Retained<edit::Text> _text;
};

}  // namespace com
