/*
 * Keeps the text of an edit field as a doubly linked list of spans that point into character
 * buffers, so an edit relinks spans instead of moving text. Spans displaced by an edit go into an
 * undo record, and undo or redo swaps them with whatever now lies between the same neighbours.
 * Successive keystrokes of one kind extend the open record, until _lastActionKind is reset by a
 * caret move or another action. EditText sits on top: it filters input, limits its length and
 * shares or takes over the edit::Text, which reports changes to its Owner. Spans, records and
 * buffers refer to each other by plain pointers, so they must be discarded together.
 */
#include "values/comEditText.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/comException.h"
#include "core/comReserve.h"
#include "core/comText.h"

namespace com {
namespace edit {

namespace {

// Gives the head and tail spans a non-null character pointer, so they can be read as empty runs.
char SharedEmpty[1] = {0};

// Created on first use, so setting a hook from another static initialiser works whatever the
// order.
std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}

ClipboardHook& clipboardHook()
{
    static ClipboardHook hook;
    return hook;
}

}  // namespace

Owner::~Owner() = default;

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

void beep()
{
    if (beepHook())
        beepHook()();
}

void setClipboardHook(ClipboardHook hook) { clipboardHook() = std::move(hook); }

// ---- Buffers -------------------------------------------------------------------------------

void Buffer::dealloc()
{
    _next.clear();
    Object::dealloc();
}

// Only the most recently stored run can be returned, since the buffer merely lowers its fill mark.
void Buffer::giveBack(const char* buffer, int length)
{
    COM_ASSERT(buffer+length==&_character[_numberOfCharactersUsed]);
    _numberOfCharactersUsed -= length;
}

// A run is stored in one piece, so a span needs only a pointer and a length. If it does not fit, a
// new buffer is started and the rest of the old one stays unused.
char* Buffers::add(const char* characters, int length)
{
    COM_ASSERT(length>0 && length<=BUFFER_SIZE);
    if (!_newest || BUFFER_SIZE - _newest->_numberOfCharactersUsed < length) {
        Buffer* buffer = new Buffer();
        // The older buffer is linked before _newest changes, so the chain is held throughout.
        buffer->_next = _newest.get();
        _newest.adopt(buffer);
    }
    char* answer = &_newest->_character[_newest->_numberOfCharactersUsed];
    std::memcpy(answer, characters, size_t(length));
    _newest->_numberOfCharactersUsed += length;
    return answer;
}

// Extends the run that ends at the fill mark of the newest buffer. Returns where the run starts
// now, which changes when the buffer was full, so the caller must store the result.
char* Buffers::appendCharacter(char* characters, int length, char character)
{
    COM_ASSERT(_newest);
    char* buffer = characters;
    char* answer = &_newest->_character[_newest->_numberOfCharactersUsed];
    COM_ASSERT(answer==buffer+length);
    if (_newest->_numberOfCharactersUsed == BUFFER_SIZE) {
        // The span moves to the start of a new buffer; its old copy stays for the undo list.
        Buffer* fresh = new Buffer();
        fresh->_next = _newest.get();
        _newest.adopt(fresh);
        // The run has to be shorter than a buffer to leave room for the new character; the limit
        // on maximumLength sees to that.
        std::memcpy(fresh->_character, buffer, size_t(length));
        fresh->_numberOfCharactersUsed = length;
        buffer = fresh->_character;
    }
    _newest->_character[_newest->_numberOfCharactersUsed++] = character;
    return buffer;
}

void Buffers::giveBack(const char* characters, int length)
{
    if (_newest)
        _newest->giveBack(characters, length);
}

int Buffers::count() const
{
    int n = 0;
    for (Buffer* b = _newest.get(); b; b = b->_next.get())
        ++n;
    return n;
}

int Buffers::charactersUsed() const
{
    int n = 0;
    for (Buffer* b = _newest.get(); b; b = b->_next.get())
        n += b->_numberOfCharactersUsed;
    return n;
}

// ---- Ranges --------------------------------------------------------------------------------

void Span::Range::reset()
{
    first = nullptr;
    last = nullptr;
    empty = true;
    total = 0;
}

// Links spans to each other only. The outer links of the first and last span stay as they were,
// and for spans taken from the text those still name the neighbours that undo needs.
void Span::Range::append(Span* span)
{
    if (empty) {
        first = span;
    } else {
        last->_next = span;
        span->_prev = last;
    }
    last = span;
    total += span->_length;
    empty = false;
}

void Span::Range::prepend(Span* span)
{
    if (empty) {
        last = span;
    } else {
        first->_prev = span;
        span->_next = first;
    }
    first = span;
    total += span->_length;
    empty = false;
}

// An empty range stands for a gap: first and last then hold the spans on either side of it, not
// members of the range.
void Span::Range::setInsertionBefore(Span* span)
{
    first = span->_prev;
    last = span;
    empty = true;
    total = 0;
}

// Puts other where this range sits in the list. Only the neighbours and other are relinked; the
// spans of this range keep their own outer links, from which swap later finds the place again.
void Span::Range::replaceWith(const Range& other)
{
    if (empty) {
        if (other.empty)
            return;
        first->_next = other.first;
        other.first->_prev = first;
        other.last->_next = last;
        last->_prev = other.last;
    } else if (other.empty) {
        // Nothing comes in, so the two neighbours are joined directly.
        first->_prev->_next = last->_next;
        last->_next->_prev = first->_prev;
    } else {
        first->_prev->_next = other.first;
        other.first->_prev = first->_prev;
        other.last->_next = last->_next;
        last->_next->_prev = other.last;
    }
}

// Exchanges the range with the spans now between its neighbours, so a second call restores the
// first state. Insertion of N between A and B is recorded as an empty range: the first swap joins
// A to B and leaves N in the range, the next puts N back and empties the range again.
void Span::Range::swap()
{
    Span* before = empty ? first : first->_prev;
    Span* after = empty ? last : last->_next;
    // What lies between is read before the relinking below overwrites these links.
    Span* firstBetween = before->_next;
    Span* lastBetween = after->_prev;
    const bool nothingBetween = firstBetween == after;

    if (!empty) {
        before->_next = first;
        first->_prev = before;
        after->_prev = last;
        last->_next = after;
    } else if (!nothingBetween) {
        before->_next = after;
        after->_prev = before;
    }
    // Nothing was in the list here, so the record becomes a gap that remembers both neighbours.
    if (nothingBetween) {
        first = before;
        last = after;
        empty = true;
        total = 0;
        return;
    }
    // The spans that lay between keep their links to before and after.
    first = firstBetween;
    last = lastBetween;
    empty = false;
    // The total is counted anew because the range now holds other spans.
    total = 0;
    for (Span* s = first;; s = s->_next) {
        total += s->_length;
        if (s == last)
            break;
    }
}

// ---- Spans ---------------------------------------------------------------------------------

struct Spans::Block {
    static constexpr int Count = 400;
    Block* next;
    int used;
    // Spans live in fixed blocks that never move, so pointers to them stay valid until reset.
    Span records[Count];
};

Spans::Spans() { reset(); }

Spans::~Spans()
{
    while (_blocks) {
        Block* next = _blocks->next;
        std::free(_blocks);
        _blocks = next;
    }
}

// Single spans are not freed, since an undo record may still point to one that has left the text;
// reset and the destructor release them by whole blocks.
Span* Spans::allocate(char* characters, int length)
{
    if (!_blocks || _blocks->used == Block::Count) {
        // calloc clears the block, so used starts at 0 without running constructors.
        Block* block = static_cast<Block*>(std::calloc(1, sizeof(Block)));
        if (!block)
            throw std::bad_alloc();
        block->next = _blocks;
        _blocks = block;
    }
    Span* span = &_blocks->records[_blocks->used++];
    span->_characters = characters;
    span->_length = length;
    span->_next = nullptr;
    span->_prev = nullptr;
    return span;
}

// The new span shares the stored characters; splitting a span copies no text.
Span* Spans::allocateFrom(const Span* span, int offset)
{
    return allocate(span->_characters + offset, span->_length - offset);
}

Span* Spans::allocatePart(const Span* span, int offset, int length)
{
    return allocate(span->_characters + offset, length);
}

// With spans of 3 and 4 characters, index 3 gives the second span with offset 0, index 5 gives
// offset 2, and index 7 gives the tail. A position between two spans therefore belongs to the
// right one.
Span* Spans::find(int index, int& offset)
{
    COM_ASSERT(index>=0);
    int at = 0;
    for (Span* span = _head._next; span != &_tail; span = span->_next) {
        if (index < at + span->_length) {
            offset = index - at;
            return span;
        }
        at += span->_length;
    }
    COM_ASSERT(index==at);
    offset = 0;
    return &_tail;
}

// The span keeps its own links, so an undo record can still find its old neighbours. The same
// holds for old in replace.
void Spans::unlink(Span* span)
{
    span->_prev->_next = span->_next;
    span->_next->_prev = span->_prev;
}

void Spans::replace(Span* old, Span* replacement)
{
    replacement->_prev = old->_prev;
    replacement->_next = old->_next;
    old->_prev->_next = replacement;
    old->_next->_prev = replacement;
}

// Removes the first character. With preserve the span itself is left unchanged for an undo record
// and a shorter one takes its place; without it the span is cut in place. A span of one character
// leaves the list either way.
void Spans::shrinkFromStart(Span* span, bool preserve)
{
    if (span->_length == 1)
        unlink(span);
    else if (preserve)
        replace(span, allocateFrom(span, 1));
    else {
        ++span->_characters;
        --span->_length;
    }
}

void Spans::shrinkFromEnd(Span* span, bool preserve)
{
    if (span->_length == 1)
        unlink(span);
    else if (preserve)
        replace(span, allocatePart(span, 0, span->_length - 1));
    else
        --span->_length;
}

// Invalidates every span pointer held elsewhere, so undo records must be cleared first, as
// Text::reset does.
void Spans::reset()
{
    while (_blocks) {
        Block* next = _blocks->next;
        std::free(_blocks);
        _blocks = next;
    }
    // The head's prev and the tail's next point to themselves, so following links never meets
    // null; Text::check tests this.
    _head = Span{SharedEmpty, 0, &_tail, &_head};
    _tail = Span{SharedEmpty, 0, &_tail, &_head};
}

int Spans::count() const
{
    int n = 0;
    for (const Span* s = _head._next; s != &_tail; s = s->_next)
        ++n;
    return n;
}

int Spans::blockCount() const
{
    int n = 0;
    for (const Block* b = _blocks; b; b = b->next)
        ++n;
    return n;
}

// ---- Undo records --------------------------------------------------------------------------

struct Actions::Block {
    static constexpr int Count = 100;
    Block* next = nullptr;
    int used = 0;
    Record records[Count];
};

Actions::~Actions() { clear(); }

// Opens an undo step holding the state before the edit, so call it before changing the length,
// scroll offset or selection. The returned range stays in place until clear, because blocks do not
// move.
Span::Range& Actions::push(int scrollOffset, int length, int selectionAt, int selectionSize)
{
    // A new edit changes the neighbours on which the redo records rely, so they can no longer be
    // applied.
    _redo = nullptr;
    if (!_blocks || _blocks->used == Block::Count) {
        Block* block = new Block();
        block->next = _blocks;
        _blocks = block;
    }
    Record* record = &_blocks->records[_blocks->used++];
    record->range.reset();
    record->link = _undo;
    _undo = record;
    record->scrollOffset = scrollOffset;
    record->length = length;
    record->selectionAt = selectionAt;
    record->selectionSize = selectionSize;
    return record->range;
}

// Undo and redo records share the same blocks, so both lists end together.
void Actions::clear()
{
    _undo = nullptr;
    _redo = nullptr;
    while (_blocks) {
        Block* next = _blocks->next;
        delete _blocks;
        _blocks = next;
    }
}

int Actions::undoCount() const
{
    int n = 0;
    for (const Record* r = _undo; r; r = r->link)
        ++n;
    return n;
}

// ---- Text ----------------------------------------------------------------------------------

Text::Text(int maximumLength) : _maximumLength(maximumLength) {}

Text::Text(EditText* container, Owner* owner, int maximumLength)
    : _container(container), _owner(owner), _maximumLength(maximumLength)
{}

void Text::dealloc()
{
    // The owner is dropped before reset, whose notification would otherwise reach it while the
    // text is being destroyed.
    _owner = nullptr;
    _container = nullptr;
    reset();
    _actions.clear();
    Object::dealloc();
}

void Text::notifyMessage()
{
    if (_owner)
        _owner->messageDidChange();
}

void Text::notifyCaret()
{
    if (_owner)
        _owner->caretDidMove();
}

void Text::notifySelection()
{
    if (_owner)
        _owner->selectionDidChange();
}

void Text::notifyText()
{
    if (_owner)
        _owner->textDidChange();
}

// An index equal to the length is valid: it is the position after the last character.
void Text::checkIndex(int index) const
{
    if (index < 0 || index > _length)
        throw e::OutOfBounds(String("com::EditText {index}"));
}

// _selectionAt is the fixed end and the size is signed: position 5 with size -3 covers 2 to 5.
// Without a selection the outputs are not set.
bool Text::selectionRange(int& start, int& end) const
{
    if (_selectionSize == 0)
        return false;
    start = _selectionSize < 0 ? _selectionAt + _selectionSize : _selectionAt;
    end = _selectionSize < 0 ? _selectionAt : _selectionAt + _selectionSize;
    return true;
}

// Both ends count as inside, including the position just after the last selected character.
bool Text::isInSelection(int index) const
{
    int start = 0;
    int end = 0;
    return selectionRange(start, end) && index >= start && index <= end;
}

String Text::selectedText() const
{
    int start = 0;
    int end = 0;
    if (!selectionRange(start, end))
        return String();
    Reserve reserve(end - start + 1);
    const int n = copyOut(start, reserve.buffer(), end - start);
    return String(reserve.buffer(), n);
}

String Text::text() const
{
    String out;
    out.reserve(_length);
    for (const Span* s = _span.first(); s != _span.tail(); s = s->next())
        out.appendCharacters(s->characters(), s->length());
    return out;
}

// Copies at most what remains after index, writes no terminating zero and returns the number
// copied.
int Text::copyOut(int index, char* destination, int count) const
{
    checkIndex(index);
    const int n = count < _length - index ? count : _length - index;
    int at = 0;
    int copied = 0;
    for (const Span* s = _span.first(); s != _span.tail() && copied < n; s = s->next()) {
        // Position within this span of the next character to copy: for index 4 and spans of 3 and
        // 5 characters, 4 skips the first span and 1 is where copying starts in the second.
        const int start = index + copied - at;
        if (start < s->length()) {
            int piece = s->length() - start;
            if (piece > n - copied)
                piece = n - copied;
            std::memcpy(destination + copied, s->characters() + start, size_t(piece));
            copied += piece;
        }
        at += s->length();
    }
    return copied;
}

// Clamps the target to the text. With extend the fixed end stays and the size changes; otherwise
// the selection collapses.
void Text::moveTo(int index, bool extend)
{
    const int target = index < 0 ? 0 : index > _length ? _length : index;
    // Ends the current run of keystrokes, even if the caret stays put, so the next one opens its
    // own undo step.
    _lastActionKind = None;
    if (extend) {
        if (cursor() == target)
            return;
        _selectionSize = target - _selectionAt;
        notifySelection();
    } else if (_selectionSize != 0) {
        _selectionAt = target;
        _selectionSize = 0;
        notifySelection();
    } else if (_selectionAt != target) {
        _selectionAt = target;
        notifyCaret();
    }
}

namespace {

// Word classes: blank, letters and digits, anything else.
enum WordClass { Blank, AlphaNumeric, OtherClass };

// Only the space is blank; a tab, for example, belongs to the other class.
WordClass wordClass(char c)
{
    if (c == ' ')
        return Blank;
    return isAlphaNumeric(static_cast<unsigned char>(c)) ? AlphaNumeric : OtherClass;
}

}  // namespace

// Skips blanks, then goes to the start of the run of one class: from the end of \"ab cd  \" the
// caret lands on 3, before \"cd\".
void Text::wordLeft(bool extend)
{
    const int at = cursor();
    if (at == 0)
        return;
    const String all = text();
    const char* p = all.cString();
    int i = at - 1;
    while (i > 0 && p[i] == ' ')
        --i;
    const WordClass c = wordClass(p[i]);
    // If only blanks lie to the left, the loop above stopped at 0 and this one must not run.
    while (i > 0 && wordClass(p[i - 1]) == c && c != Blank)
        --i;
    moveTo(i, extend);
}

// Passes the rest of the current run and the blanks behind it: from 0 in \"ab cd\" to 3.
void Text::wordRight(bool extend)
{
    const int at = cursor();
    if (at >= _length)
        return;
    const String all = text();
    const char* p = all.cString();
    int i = at;
    // Starting on a blank, a class that does not match it makes the first loop do nothing, and the
    // second skips the blanks.
    const WordClass c = p[i] == ' ' ? OtherClass : wordClass(p[i]);
    while (i < _length && wordClass(p[i]) == c)
        ++i;
    while (i < _length && p[i] == ' ')
        ++i;
    moveTo(i, extend);
}

void Text::selectAll()
{
    _lastActionKind = None;
    if (_selectionAt == 0 && _selectionSize == _length)
        return;
    // The fixed end goes to the start, so the cursor ends up behind the last character.
    _selectionAt = 0;
    _selectionSize = _length;
    notifySelection();
}

void Text::setScrollOffset(int index)
{
    checkIndex(index);
    _scrollOffset = index;
}

// Moves the position to the left end of the selection, from which the edits count.
void Text::normaliseSelection()
{
    if (_selectionSize < 0)
        _selectionAt += _selectionSize;
    _selectionSize = 0;
}

// Removing 3 characters at 2 moves a scroll offset of 10 to 7. An offset of 4 lay inside the
// removed part and goes to 2, where the cut was made.
void Text::applyRemovalToScroll(int at, int removed)
{
    if (at + removed < _scrollOffset)
        _scrollOffset -= removed;
    else if (at < _scrollOffset)
        _scrollOffset = at;
}

void Text::caretTo(int at)
{
    COM_ASSERT(at>=0 && at<=_length);
    _selectionAt = at;
    _selectionSize = 0;
}

// Replaces removeLength characters from the left end of the selection as one undo step. Replacing
// \"cd\" in the span \"abcdef\" by \"X\" records the old span and links in \"ab\", \"X\" and
// \"ef\". removeLength may exceed the selection, as when a single character is overwritten without
// one.
void Text::replaceSelection(int removeLength, const char* characters, int insertLength)
{
    const int left = _selectionSize < 0 ? _selectionAt + _selectionSize : _selectionAt;
    int offset = 0;
    Span* span = _span.find(left, offset);
    // Must come before normaliseSelection, so that undo restores the selection with its direction.
    Span::Range& record = _actions.push(_scrollOffset, _length, _selectionAt, _selectionSize);
    normaliseSelection();
    char* stored = insertLength > 0 ? _buffers.add(characters, insertLength) : nullptr;

    Span::Range fresh;
    if (removeLength <= 0) {
        COM_ASSERT(insertLength>0);
        if (offset > 0) {
            fresh.append(_span.allocatePart(span, 0, offset));
            fresh.append(_span.allocate(stored, insertLength));
            fresh.append(_span.allocateFrom(span, offset));
            record.append(span);
        } else {
            // At a span boundary nothing has to be split, so the record is just the gap before
            // this span.
            record.setInsertionBefore(span);
            fresh.append(_span.allocate(stored, insertLength));
        }
    } else {
        int rest = removeLength;
        if (offset > 0) {
            fresh.append(_span.allocatePart(span, 0, offset));
            // Whole spans go to the record, so the part kept on the left counts towards the
            // distance to walk.
            rest += offset;
        }
        if (insertLength > 0)
            fresh.append(_span.allocate(stored, insertLength));
        while (rest > 0 && span != _span.tail()) {
            // The removal ends inside this span; what follows it comes back as a span of its own.
            if (rest < span->length())
                fresh.append(_span.allocateFrom(span, rest));
            // Fetched first, because appending to the record can rewrite links.
            Span* next = span->next();
            record.append(span);
            rest -= span->length();
            span = next;
        }
    }
    record.replaceWith(fresh);
    applyRemovalToScroll(_selectionAt, removeLength > 0 ? removeLength : 0);
    _length += insertLength - (removeLength > 0 ? removeLength : 0);
    _lastActionKind = None;
    // The length has to be updated by now, as caretTo checks the position against it.
    caretTo(_selectionAt + insertLength);
    notifyText();
}

// Cuts the input to the free room, counting the selection as free: with maximum 10, length 8 and 3
// selected, 5 characters fit. If none fit, the selection is still removed.
void Text::insertText(const char* characters, int count)
{
    const int selected = std::abs(_selectionSize);
    if (_length - selected + count > _maximumLength)
        count = _maximumLength - _length + selected;
    if (count < 0)
        count = 0;
    if (count != 0 || selected != 0)
        replaceSelection(selected, characters, count);
}

// The first keystroke of a kind opens an undo step through replaceSelection; later ones extend
// that step, so one undo takes back the whole run. A character of 0 means that nothing is
// inserted.
void Text::typeCharacter(int kind, int removeLength, char character)
{
    // replaceSelection leaves the kind at None, so it has to be set after the call.
    if (_lastActionKind != kind) {
        replaceSelection(removeLength, character ? &character : nullptr, character ? 1 : 0);
        // A typing step that dropped its character has no span of typed characters to
        // extend, so the next typed character must open a step of its own.
        _lastActionKind = (character || kind == DeleteForward) ? kind : None;
        return;
    }
    COM_ASSERT(_selectionSize==0);
    COM_ASSERT(removeLength<2);
    int offset = 0;
    Span* span = _span.find(_selectionAt, offset);
    // During a run the caret sits right behind the typed span, so the position found is the start
    // of the next span.
    COM_ASSERT(offset==0);
    Actions::Record* open = _actions.undoTop();
    COM_ASSERT(open);
    // A span whose next is the open record's outer neighbour was made by this group and may
    // change in place; an older one must stay as it is for the undo record.
    const bool preserve = span->next() != open->range.last->next();
    Span* typed = span->prev();
    if (removeLength == 1) {
        _span.shrinkFromStart(span, preserve);
        // The displaced span joins the open record, so undo brings it back whole.
        if (preserve)
            open->range.append(span);
    }
    if (character)
        typed->_characters = _buffers.appendCharacter(typed->_characters, typed->_length++, character);

    applyRemovalToScroll(_selectionAt, removeLength);
    _length -= removeLength;
    _lastActionKind = kind;
    if (character) {
        ++_length;
        caretTo(_selectionAt + 1);
    }
    notifyText();
}

// A character of 0 only deletes the selection.
void Text::typeInsert(char character)
{
    const int selected = std::abs(_selectionSize);
    if (_length - selected < _maximumLength) {
        if (character || selected > 0)
            typeCharacter(TypeInsert, selected, character);
    } else if (selected > 0) {
        typeCharacter(TypeInsert, selected, 0);
    }
}

void Text::typeOverwrite(char character)
{
    const int selected = std::abs(_selectionSize);
    // Overwrites the selection, else the character at the caret, else nothing at the end of the
    // text. The removed character frees its place, so overwriting works in a full text, except at
    // its end.
    const int removal = selected > 0 ? selected : (_selectionAt < _length ? 1 : 0);
    if (_length - removal < _maximumLength) {
        if (character || removal > 0)
            typeCharacter(TypeOverwrite, removal, character);
    } else if (selected > 0) {
        typeCharacter(TypeOverwrite, selected, 0);
    }
}

// Deleting a selection is an undo step of its own; single deletions in a row share one.
void Text::deleteForward()
{
    if (_selectionSize != 0)
        replaceSelection(std::abs(_selectionSize), nullptr, 0);
    else if (_selectionAt < _length)
        typeCharacter(DeleteForward, 1, 0);
}

// Deletes the selection or the character before the caret. Repeated single deletions extend one
// record to the left, while deleteForward extends its record to the right.
void Text::backspace()
{
    if (_selectionSize != 0) {
        replaceSelection(std::abs(_selectionSize), nullptr, 0);
        return;
    }
    if (_selectionAt <= 0)
        return;
    COM_ASSERT(_selectionSize==0);
    COM_ASSERT(_selectionAt>0);
    int offset = 0;
    Span* span = _span.find(_selectionAt - 1, offset);
    if (_lastActionKind == Backspace) {
        COM_ASSERT(offset==span->length()-1);
        Actions::Record* open = _actions.undoTop();
        COM_ASSERT(open);
        // A span directly behind the record's left neighbour is the remainder made by this run and
        // can shrink in place. After \"abc\" is recorded and \"ab\" linked in, the next deletion
        // just cuts \"ab\" to \"a\". Any other span is older and goes into the record unchanged.
        if (span->prev() == open->range.first->prev()) {
            _span.shrinkFromEnd(span, false);
        } else {
            _span.shrinkFromEnd(span, true);
            open->range.prepend(span);
        }
    } else {
        Span::Range& record = _actions.push(_scrollOffset, _length, _selectionAt, _selectionSize);
        Span::Range fresh;
        // The span is replaced by what lies before and after the deleted character; either part
        // may be missing.
        if (offset > 0)
            fresh.append(_span.allocatePart(span, 0, offset));
        if (offset + 1 < span->length())
            fresh.append(_span.allocateFrom(span, offset + 1));
        record.append(span);
        record.replaceWith(fresh);
    }
    // Keeps the scroll offset on the same character, or on the caret if they coincided.
    if (_scrollOffset >= _selectionAt)
        --_scrollOffset;
    --_length;
    _lastActionKind = Backspace;
    caretTo(_selectionAt - 1);
    notifyText();
}

// Moves the whole text into one undo record and links in a single new span, which added receives,
// or null when count is 0. Callers must set length, selection and scroll offset afterwards, since
// the record takes their old values here.
void Text::replaceEverything(const char* characters, int count, Span*& added)
{
    Span::Range& record = _actions.push(_scrollOffset, _length, _selectionAt, _selectionSize);
    // An empty text has no spans to record, so the record becomes the gap between head and tail.
    if (_span.first() == _span.tail()) {
        record.setInsertionBefore(_span.tail());
    } else {
        Span* span = _span.first();
        while (span != _span.tail()) {
            Span* next = span->next();
            record.append(span);
            span = next;
        }
    }
    Span::Range fresh;
    added = nullptr;
    if (count > 0) {
        added = _span.allocate(_buffers.add(characters, count), count);
        fresh.append(added);
    }
    record.replaceWith(fresh);
}

// Can be undone, unlike reset, which also drops the history.
void Text::clear()
{
    Span* added = nullptr;
    replaceEverything(nullptr, 0, added);
    _scrollOffset = 0;
    _selectionAt = 0;
    _selectionSize = 0;
    _length = 0;
    _lastActionKind = None;
    notifyText();
}

void Text::replaceAll(const char* characters, int count)
{
    if (count < 0)
        count = 0;
    Span* added = nullptr;
    replaceEverything(characters, count, added);
    _scrollOffset = 0;
    _selectionAt = 0;
    // The new text is left fully selected, so the next typed character replaces it.
    _selectionSize = count;
    _length = count;
    _lastActionKind = None;
    notifyText();
}

// Replaces the text by a chosen value and tells the owner through chosenTextDidChange instead of
// textDidChange. Choices made in a row share one undo step, which leads back to the text before
// the first of them.
void Text::replaceAllChosen(const char* characters, int count, int value, Object* object)
{
    if (_lastActionKind == Chosen && count > 0) {
        Span* span = _span.first();
        COM_ASSERT(span->next()==_span.tail());
        // The previous choice is the last run stored, so its room can be returned; this must
        // happen before the new text is added.
        _buffers.giveBack(span->characters(), span->length());
        span->_characters = _buffers.add(characters, count);
        span->_length = count;
    } else {
        if (count < 0)
            count = 0;
        Span* added = nullptr;
        replaceEverything(characters, count, added);
        _lastActionKind = count > 0 ? Chosen : None;
    }
    _scrollOffset = 0;
    _selectionAt = count;
    _selectionSize = 0;
    _length = count;
    if (_owner)
        _owner->chosenTextDidChange(value, object);
}

// Sets the text without history, so it cannot be undone. The owner is notified twice, for the
// emptied text by reset and then for the new one.
void Text::initialise(const char* characters, int count)
{
    reset();
    if (count > 0) {
        Span::Range insertion;
        // This range only serves to link the span in and is not kept as an undo record.
        insertion.setInsertionBefore(_span.tail());
        Span::Range fresh;
        fresh.append(_span.allocate(_buffers.add(characters, count), count));
        insertion.replaceWith(fresh);
        _length = count;
    }
    notifyText();
}

void Text::reset()
{
    _lastActionKind = None;
    // Goes from users to storage: records point to spans, and spans point into buffers.
    _actions.clear();
    _span.reset();
    _buffers.clear();
    _scrollOffset = 0;
    _length = 0;
    _selectionAt = 0;
    _selectionSize = 0;
    notifyText();
}

// Removes spaces at both ends as one undo step, and makes no step when there are none. Other white
// space stays.
void Text::trim()
{
    if (_length == 0)
        return;
    const String all = text();
    const char* p = all.cString();
    int leading = 0;
    while (leading < _length && p[leading] == ' ')
        ++leading;
    if (leading == 0 && p[_length - 1] != ' ')
        return;
    int trailing = 0;
    // In a text of nothing but spaces, leading already covers everything; counting trailing ones
    // too would run past the start.
    if (leading < _length)
        while (p[_length - 1 - trailing] == ' ')
            ++trailing;
    const int kept = _length - leading - trailing;

    Span::Range& record = _actions.push(_scrollOffset, _length, _selectionAt, _selectionSize);
    Span::Range fresh;
    // Every span leaves for the record, and the kept run comes back as spans over the same
    // stored characters, so nothing is copied and undo relinks the old spans.
    int at = 0;
    Span* span = _span.first();
    while (span != _span.tail()) {
        Span* next = span->next();
        // start and stop bound the part of this span inside the kept run. For \"  ab \" in one
        // span, leading is 2 and kept is 2, so the new span covers 2 to 4.
        const int start = at > leading ? at : leading;
        const int stop = at + span->length() < leading + kept ? at + span->length() : leading + kept;
        if (stop > start)
            fresh.append(_span.allocatePart(span, start - at, stop - start));
        at += span->length();
        record.append(span);
        span = next;
    }
    record.replaceWith(fresh);

    const int newLength = kept;
    // Maps an old position to the trimmed text; positions in the removed spaces go to the nearer
    // end.
    auto place = [&](int value) {
        int v = value - leading;
        if (v < 0)
            v = 0;
        return v > newLength ? newLength : v;
    };
    const int newAt = place(_selectionAt);
    // Both ends of the selection are mapped before either field is changed, as cursor() depends on
    // them.
    const int newCursor = place(cursor());
    _scrollOffset = place(_scrollOffset);
    _selectionAt = newAt;
    _selectionSize = newCursor - newAt;
    _length = newLength;
    _lastActionKind = None;
    notifyText();
}

// Serves both directions: takes the top record of one list, exchanges its contents with the text
// and puts it on the other list. Records must be taken in this order, because each range relies on
// the neighbours it had when it was made.
bool Text::move(Actions::Record*& from, Actions::Record*& to)
{
    Actions::Record* record = from;
    if (!record)
        return false;
    from = record->link;
    record->range.swap();
    record->link = to;
    to = record;
    // Swapping leaves the current values in the record, which is what the opposite direction
    // needs.
    std::swap(record->scrollOffset, _scrollOffset);
    std::swap(record->length, _length);
    std::swap(record->selectionAt, _selectionAt);
    std::swap(record->selectionSize, _selectionSize);
    return true;
}

// With nothing to undo, the run of keystrokes still ends and the owner is still notified.
void Text::undo()
{
    move(_actions._undo, _actions._redo);
    _lastActionKind = None;
    notifyText();
}

void Text::redo()
{
    move(_actions._redo, _actions._undo);
    _lastActionKind = None;
    notifyText();
}

// The owner hears of a message only when it really changes.
void Text::setMessage(const String& message)
{
    if (_message.equals(message))
        return;
    _message = message;
    notifyMessage();
}

void Text::clearMessage()
{
    if (_message.isEmpty())
        return;
    _message.clear();
    notifyMessage();
}

// Walks the buffers and the span list and checks the links both ways; it changes nothing.
void Text::check() const
{
    for (Buffer* buffer = _buffers.newest(); buffer; buffer = buffer->_next.get()) {
        if (!Object::isValid(buffer))
            throw e::Assertion("buffer", __FILE__, __LINE__);
        COM_ASSERT(buffer->_numberOfCharactersUsed>=0);
        COM_ASSERT(buffer->_numberOfCharactersUsed<=BUFFER_SIZE);
    }
    const Span* prev = _span.head();
    COM_ASSERT(prev->prev()==prev);
    for (const Span* span = prev->next();; span = span->next()) {
        COM_ASSERT(span!=0);
        COM_ASSERT(span->prev()==prev);
        if (span == _span.tail()) {
            COM_ASSERT(span->next()==span);
            break;
        }
        prev = span;
    }
}

DumpSurface::~DumpSurface() = default;

namespace {

// Draws one line of the picture: boxes of text left to right, then an optional total.
class DumpLine {
public:
    DumpLine(DumpSurface& surface, int x, int y) : _surface(surface), _x(x), _y(y) {}

    void box(const char* characters, int count)
    {
        const int width = _surface.textWidth(characters, count) + 2 * Padding;
        _surface.fillBox(_x, _y, _x + width, _y + _surface.lineHeight());
        _surface.setBackground(DumpSurface::Desk);
        _surface.drawText(_x + Padding, _y, characters, count);
        // Moves on, so the next box is drawn to the right of this one.
        _x += width + Gap;
    }
    void total(int length)
    {
        const String text = String::formatted("<%d>", length);
        _surface.setBackground(DumpSurface::Paper);
        _surface.drawText(_x, _y, text.cString(), text.length());
    }

private:
    static constexpr int Padding = 2;
    static constexpr int Gap = 4;
    DumpSurface& _surface;
    int _x;
    int _y;
};

}  // namespace

// Draws the spans, the buffers from newest to oldest, and the undo and redo records with their
// saved lengths.
void Text::dump(DumpSurface& surface, int x, int y) const
{
    const int line = surface.lineHeight();
    surface.setTextColour(DumpSurface::PaperInk);
    auto title = [&](const char* text) {
        surface.setBackground(DumpSurface::Paper);
        surface.drawText(x, y, text, int(std::strlen(text)));
        y += line;
    };

    title("Spans:");
    DumpLine spans(surface, x, y);
    for (const Span* s = _span.first(); s != _span.tail(); s = s->next())
        spans.box(s->characters(), s->length());
    spans.total(_length);
    y += line * 2;

    title("Buffer:");
    for (const Buffer* b = _buffers.newest(); b; b = b->_next.get()) {
        DumpLine(surface, x, y).box(b->_character, b->_numberOfCharactersUsed);
        y += line;
    }
    y += line;

    auto records = [&](const char* name, const Actions::Record* record) {
        title(name);
        for (; record; record = record->link) {
            DumpLine spansOfRecord(surface, x, y);
            const Span::Range& range = record->range;
            // A gap is drawn as its two neighbours with a star at the place of insertion.
            if (range.empty) {
                spansOfRecord.box(range.first->characters(), range.first->length());
                spansOfRecord.box("*", 1);
                spansOfRecord.box(range.last->characters(), range.last->length());
            } else {
                for (const Span* s = range.first;; s = s->next()) {
                    spansOfRecord.box(s->characters(), s->length());
                    if (s == range.last)
                        break;
                }
            }
            spansOfRecord.total(record->length);
            y += line;
        }
        y += line;
    };
    records("Undo List:", _actions.undoTop());
    records("Redo List:", _actions.redoTop());
}

}  // namespace edit

using edit::BUFFER_SIZE;

// ---- EditText ------------------------------------------------------------------------------

EditText::EditText(int maximumLength) { initialise(maximumLength, nullptr, Plain); }

EditText::EditText(int maximumLength, int mode) { initialise(maximumLength, nullptr, mode); }

EditText::EditText(int maximumLength, const CharacterSet* allowed) { initialise(maximumLength, allowed, Plain); }

EditText::EditText(int maximumLength, const CharacterSet* allowed, int mode)
{
    initialise(maximumLength, allowed, mode);
}

EditText::EditText(Owner* owner, int maximumLength)
{
    COM_ASSERT(owner!=0);
    COM_ASSERT(maximumLength<BUFFER_SIZE);
    _maximumLength = maximumLength;
    _owner = owner;
    _text.adopt(new edit::Text(this, owner, maximumLength));
}

// Shows the text of another field. If a container already displays that text, it is taken away and
// the container gets a new one; otherwise both fields share it.
EditText::EditText(Owner* owner, EditText& as)
{
    COM_ASSERT(owner!=0);
    _mode = as._mode;
    _allowed = as._allowed;
    _maximumLength = as._maximumLength;
    _owner = owner;
    edit::Text* text = as._text.get();
    if (text->_container)
        takeOver(*text->_container, as._maximumLength);
    else
        _text = text;
    _text->_container = this;
    _text->_owner = owner;
}

EditText::~EditText()
{
    // The text may live on in another field, so its links back are cleared, but only if they point
    // to this one.
    if (_text && _text->_container == this) {
        _text->_container = nullptr;
        _text->_owner = nullptr;
    }
    _text.clear();
}

void EditText::initialise(int maximumLength, const CharacterSet* allowed, int mode)
{
    // Staying below BUFFER_SIZE lets the full text be stored as one run and leaves appendCharacter
    // room to move it.
    COM_ASSERT(maximumLength<BUFFER_SIZE);
    _maximumLength = maximumLength;
    _allowed = allowed;
    _mode = mode;
    _text.adopt(new edit::Text(maximumLength));
}

void EditText::takeOver(EditText& field, int maximumLength)
{
    // The reference moves without a retain; the field that showed the text starts afresh.
    edit::Text* text = field._text.take();
    field._text.adopt(new edit::Text(&field, field._owner, maximumLength));
    _text.adopt(text);
}

// Makes this field show the text of another. Without an owner it merely shares it; with one, it
// also becomes the container that receives the notifications.
void EditText::assign(EditText& as)
{
    if (_text.get() == as._text.get())
        return;
    COM_ASSERT(maximumLength()==as.maximumLength());
    if (!_owner) {
        _text = as._text.get();
        return;
    }
    // Detached first, since another holder may keep the old text alive and it must no longer
    // report to this owner.
    _text->_container = nullptr;
    _text->_owner = nullptr;
    edit::Text* text = as._text.get();
    if (text->_container) {
        _text.clear();
        // The container can be a field other than as, when as only shares the text.
        takeOver(*text->_container, as._maximumLength);
        _text->_container = this;
        _text->_owner = _owner;
    } else {
        _text = text;
        _text->_container = this;
        _text->_owner = _owner;
        _owner->textDidChange();
    }
}

void EditText::setMode(int mode)
{
    // Existing text may hold lower-case letters, so it is discarded with its history instead of
    // being converted.
    if (mode != _mode && mode == UpperCase && !isEmpty())
        _text->reset();
    _mode = mode;
}

void EditText::setAllowedCharacters(const CharacterSet* set)
{
    if (set != _allowed && set && !isEmpty())
        _text->reset();
    _allowed = set;
}

// Passes the characters to operation after conversion and filtering. Without filters the caller's
// pointer goes through uncopied. The count can shrink to 0, which operation has to handle.
template <class Operation>
void EditText::filtered(const char* characters, int count, Operation operation)
{
    if (!characters)
        count = 0;
    if (!filters() || count <= 0) {
        operation(characters, count);
        return;
    }
    Reserve reserve(count < ReservePool::MaximumSize ? count + 1 : ReservePool::MaximumSize);
    reserve.grow(count + 1);
    char* buffer = reserve.buffer();
    int n = 0;
    for (int i = 0; i < count; ++i) {
        char c = characters[i];
        // Converted before the test, so a set for upper-case fields needs capital letters only.
        if (_mode == UpperCase)
            c = upperLetter(c);
        if (_allowed && !_allowed->contains(c))
            continue;
        buffer[n++] = c;
    }
    operation(buffer, n);
}

// Converts the character in place. A refused keystroke beeps, while filtered drops characters
// silently.
bool EditText::filterTyped(char& character) const
{
    if (_mode == UpperCase)
        character = upperLetter(character);
    if (_allowed && !_allowed->contains(character)) {
        edit::beep();
        return false;
    }
    return true;
}

void EditText::typeInsert(char character)
{
    if (filterTyped(character))
        _text->typeInsert(character);
}

void EditText::typeOverwrite(char character)
{
    if (filterTyped(character))
        _text->typeOverwrite(character);
}

void EditText::insert(const char* characters, int count)
{
    filtered(characters, count, [this](const char* c, int n) { _text->insertText(c, n); });
}

void EditText::insert(const char* text)
{
    if (text)
        insert(text, textLength(text));
}

void EditText::insertLimited(const char* text, int maximum)
{
    if (text)
        insert(text, textLengthLimited(text, maximum));
}

namespace {

int cut(int count, int maximumLength)
{
    if (count < 0)
        return 0;
    return count > maximumLength ? maximumLength : count;
}

}  // namespace

// The length is cut before filtering, so refused characters use up room: with maximum 5 and digits
// only, \"1-2-3-4\" becomes \"123\". insert differs, as its limit applies after the filter.
void EditText::initialiseText(const char* characters, int count)
{
    filtered(characters, cut(count, _maximumLength), [this](const char* c, int n) {
        if (n <= 0)
            _text->reset();
        else
            _text->initialise(c, n);
    });
}

void EditText::initialiseTextLimited(const char* text, int maximum)
{
    if (!text)
        _text->reset();
    else
        initialiseText(text, textLengthLimited(text, maximum));
}

void EditText::setText(const char* characters, int count)
{
    filtered(characters, cut(count, _maximumLength), [this](const char* c, int n) {
        if (n <= 0)
            _text->clear();
        else
            _text->replaceAll(c, n);
    });
}

void EditText::setTextLimited(const char* text, int maximum)
{
    if (!text)
        _text->clear();
    else
        setText(text, textLengthLimited(text, maximum));
}

// Takes a stored value as it is, without upper-case conversion or the allowed set; only the length
// is limited.
void EditText::initialiseStored(const String& text)
{
    const int n = cut(text.length(), _maximumLength);
    if (n <= 0)
        _text->reset();
    else
        _text->initialise(text.cString(), n);
}

// Also unfiltered, but kept as an undo step, unlike initialiseStored.
void EditText::setStored(const String& text)
{
    const int n = cut(text.length(), _maximumLength);
    if (n <= 0)
        _text->clear();
    else
        _text->replaceAll(text.cString(), n);
}

void EditText::setChosenText(const char* characters, int count, int value, Object* object)
{
    filtered(characters, cut(count, _maximumLength),
             [&](const char* c, int n) { _text->replaceAllChosen(c, n, value, object); });
}

void EditText::copyToClipboard() const
{
    if (edit::clipboardHook().put && hasSelection())
        edit::clipboardHook().put(selectedText());
}

void EditText::cutToClipboard()
{
    // Without a clipboard to receive it, the selection is not deleted.
    if (!edit::clipboardHook().put || !hasSelection())
        return;
    copyToClipboard();
    // With a selection present, backspace removes exactly that, as one undo step.
    _text->backspace();
}

void EditText::pasteFromClipboard()
{
    String text;
    if (edit::clipboardHook().get && edit::clipboardHook().get(text))
        insert(text);
}

int EditText::copyTextFrom(int index, char* destination, int count) const
{
    // Returns before index is checked, so a bad index throws only when something is to be copied.
    if (!destination || count <= 0)
        return 0;
    return _text->copyOut(index, destination, count);
}

// Runs the check on a copy and writes it back only when the method returns true. If it throws, the
// field keeps its text.
void EditText::normalise(bool (String::*changes)())
{
    String value = text();
    if ((value.*changes)())
        setString(value);
}

// These three work on a temporary copy, so they never alter the field.
void EditText::validateLUI() const { text().validateLUI(); }

void EditText::validateUSI() const { text().validateUSI(); }

void EditText::validateVSN() const { text().validateVSN(); }

void EditText::validateABN() { normalise(&String::validateABN); }

void EditText::validateACN() { normalise(&String::validateACN); }

void EditText::validateCHESSN() { normalise(&String::validateCHESSN); }

void EditText::validateEmail() { normalise(&String::validateEmail); }

void EditText::formatPhoneNumber()
{
    // No default area code: an 8-digit local number is refused.
    String value = text();
    if (value.formatPhoneNumber(0))
        setString(value);
}

void EditText::validateTFN() { normalise(&String::validateTFN); }

void EditText::check() const
{
    if (!Object::isValid(_text.get()))
        throw e::Assertion("_text", __FILE__, __LINE__);
    // A field with an owner must be the container of its text; one without an owner may share a
    // text that belongs to another field.
    if (_owner) {
        COM_ASSERT(_text->_container==this);
        COM_ASSERT(_text->_owner==_owner);
    }
    _text->check();
}

}  // namespace com
