// XML items: creating, linking, navigating and describing.
#include "formats/xmlItem.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "core/comException.h"

namespace xml {

namespace {

// Assertion texts with a kind in them; atoms keep them alive for the exception's life.
[[noreturn]] void raise(const char* text, int line) { throw e::Assertion(text, __FILE__, line); }

// One-kind formats leave `b` at its default; checkParent() passes two, the item's kind and the
// parent's.
const char* permanent(const char* format, const char* a, const char* b = "")
{
    return com::Atom::format(format, a, b)->text();
}

com::Atom* atomOf(const char* text) { return com::Atom::intern(text); }

// The files of items. An item keeps its file's number here, 4 bytes where an atom's address takes
// 8; a process reads few files and atoms live for ever, so the table only grows. Numbers are
// handed out under the lock; reading a file by its number takes none.
constexpr uint32_t FilesPerChunk = 1024;
// 1024 * 2048 is 2097152, or 2 to the 21st, so the highest usable number is 2097151. Raising
// either constant needs more bits in the item as well.
constexpr uint32_t FileChunks = 2048;  // numbers fit the item's 21 bits

// `numbers` finds a file's number and is used under the lock. `chunks` goes the other way, from
// number to file. A chunk stays at its address once stored, which is what lets Item::file() read
// without the lock.
struct ItemFiles {
    std::mutex lock;
    std::unordered_map<com::Atom*, uint32_t> numbers;
    std::atomic<com::Atom**> chunks[FileChunks] = {};
};

ItemFiles& itemFiles()
{
    // Allocated once and not deleted, so items that outlive static destruction can still look up
    // their file.
    static ItemFiles* files = new ItemFiles;
    return *files;
}

// 0 for no file.
uint32_t numberOfFile(com::Atom* file)
{
    // Leaving before the cache is consulted matters: `lastFile` starts as null, and a null file
    // must not be taken for a cache hit.
    if (!file)
        return 0;
    // A reader gives every item of a document the same file.
    thread_local com::Atom* lastFile = nullptr;
    // The pair is per thread, so a run of items from one file takes the lock once. It cannot go
    // stale, because a number that was returned stays with its file.
    thread_local uint32_t lastNumber = 0;
    if (file == lastFile)
        return lastNumber;
    ItemFiles& files = itemFiles();
    std::lock_guard<std::mutex> hold(files.lock);
    // The size is read before the insertion, so the first file gets 1 and 0 stays free to mean no
    // file. A file already in the table keeps its number and the proposed one is dropped.
    auto [found, added] = files.numbers.try_emplace(file, uint32_t(files.numbers.size() + 1));
    const uint32_t number = found->second;
    if (added) {
        // Number 2097152 would fall into chunk 2048, one past the end of the array. The entry is
        // taken out again before raising; otherwise the next call for this file would find it and
        // return a number that has no slot.
        if (number >= FilesPerChunk * FileChunks) {
            files.numbers.erase(found);
            raise("files<FilesPerChunk*FileChunks", __LINE__);
        }
        // Number 1025 goes to chunk 1, place 1. Place 0 of chunk 0 stays null because no file has
        // number 0.
        std::atomic<com::Atom**>& slot = files.chunks[number / FilesPerChunk];
        com::Atom** chunk = slot.load(std::memory_order_relaxed);
        if (!chunk) {
            chunk = new com::Atom*[FilesPerChunk]();
            // Pairs with the acquire load in Item::file(): a reader that sees the chunk's address
            // also sees its zeroed contents. The relaxed load above is enough because chunks are
            // stored under the lock.
            slot.store(chunk, std::memory_order_release);
        }
        chunk[number % FilesPerChunk] = file;
    }
    // Cached only after the table entry is written, so a raise above leaves the previous pair in
    // place.
    lastFile = file;
    lastNumber = number;
    return number;
}

}  // namespace

// Documents hold many items, so a new field has to fit this limit. The file number and the value
// that shares its place with the child list both serve it.
static_assert(sizeof(Item) <= 64, "an item takes 64 bytes");

com::Atom* Item::file() const
{
    if (_file == 0)
        return nullptr;
    // No check for a null chunk: an item gets a number other than 0 from numberOfFile(), which
    // returns it only after the chunk and its entry are stored.
    return itemFiles().chunks[_file / FilesPerChunk].load(std::memory_order_acquire)[_file % FilesPerChunk];
}

bool isWhitespace(int character)
{
    return character == '\t' || character == '\n' || character == '\r' || character == ' ';
}

// Takes exactly one kind, not a mask: a combination such as Document | Element falls to the
// default and gives an empty text.
const char* Item::kindName(int kind)
{
    switch (kind) {
    case Document: return "Document";
    case Prolog: return "Prolog";
    case Comment: return "Comment";
    case Processing: return "Processing";
    case Text: return "Text";
    case Element: return "Element";
    case Attribute: return "Attribute";
    default: return "";
    }
}

// Creating ------------------------------------------------------------------------------------

Item::Item(int kind) : _kindBit(static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(kind))))
{
    // The kind is kept as the position of its single bit, so 4 is stored as 2; a kind of 0 has no
    // such position and must not be passed. `_last` and `_value` share storage, and the kind
    // decides which one exists. The string has to be constructed in place here because the
    // compiler does not do it for a shared member.
    if (holdsChildren())
        _last = nullptr;
    else
        new (&_value) com::String();
}

Item::~Item()
{
    // The mirror of the constructor: running the string's destructor on a kind that holds children
    // would treat the child pointer as a string.
    if (!holdsChildren())
        _value.~String();
}

// The new item carries its creator's reference. Callers link it if they need to and then pass that
// reference to autorelease.
Item* Item::make(int kind, com::Atom* name)
{
    Item* item = new Item(kind);
    item->_name = name;
    return item;
}

Item* Item::createDocument() { return com::autorelease(make(Document, nullptr)); }

Item* Item::createDocumentWithProlog(const char* version, const char* encoding)
{
    Item* document = createDocument();
    document->addProlog(version, encoding);
    return document;
}

// The common way to append a child. `partOf` is a format that takes the parent's kind, `emptyName`
// is the text to raise when the name is missing, or null for kinds that need no name, and
// `allowedParents` is a mask of kinds. Both checks come before the item is made, so a refused call
// changes nothing.
Item* Item::addChild(int kind, com::Atom* name, const com::String& value, const char* partOf, const char* emptyName,
                     int allowedParents)
{
    if (!(type() & allowedParents))
        raise(permanent(partOf, kindName(type())), __LINE__);
    if (emptyName && !name)
        raise(emptyName, __LINE__);
    Item* item = make(kind, name);
    // Kinds that hold children have no string to assign to; for them `value` is ignored.
    if (!item->holdsChildren())
        item->_value = value;
    // last() is null for an empty parent, which linkInto() takes as the head, so the first child
    // needs no case of its own. Attributes go into this same list, in the order they are added.
    item->linkInto(this, last());
    // linkInto() has taken a reference for the parent, so the creator's can go. The result stays
    // valid for as long as it sits in the tree, and a caller that detaches it later needs a
    // reference of its own.
    return com::autorelease(item);
}

// Appended at the tail like the other kinds, while body() accepts a prolog only as the first item.
// Call it before anything else is added to the document.
Item* Item::addProlog()
{
    return addChild(Prolog, atomOf("xml"), com::String(), "xml::Xml cannot be part of xml::%s!", nullptr, Document);
}

Item* Item::addProlog(const char* version, const char* encoding)
{
    Item* prolog = addProlog();
    // Null picks the default; an empty string is taken as given.
    prolog->addAttribute("version", version ? version : "1.0");
    prolog->addAttribute("encoding", encoding ? encoding : "utf-8");
    return prolog;
}

Item* Item::addComment(const com::String& text)
{
    return addChild(Comment, nullptr, text, "xml::Comment cannot be part of xml::%s!", nullptr, Document | Element);
}

Item* Item::addProcessing(com::Atom* target, const com::String& text)
{
    return addChild(Processing, target, text, "xml::Processing cannot be part of xml::%s!",
                    "xml::Processing cannot have an empty name!", Document | Element);
}

Item* Item::addProcessing(const char* target, const com::String& text) { return addProcessing(atomOf(target), text); }

// Adds a new item on every call and does not merge with a text before it. After two calls
// getText() returns false, because it accepts a single text only.
Item* Item::addText(const com::String& text)
{
    return addChild(Text, nullptr, text, "xml::Text cannot be part of xml::%s!", nullptr, Document | Element);
}

Item* Item::addElement(com::Atom* name)
{
    return addChild(Element, name, com::String(), "xml::Element cannot be part of xml::%s!",
                    "xml::Element cannot have an empty name!", Document | Element);
}

Item* Item::addElement(const char* name) { return addElement(atomOf(name)); }

// Returns the element, not the text. An empty `text` still adds a Text child.
Item* Item::addElementWithText(com::Atom* name, const com::String& text)
{
    Item* element = addElement(name);
    element->addText(text);
    return element;
}

Item* Item::addElementWithText(const char* name, const com::String& text)
{
    return addElementWithText(atomOf(name), text);
}

// Does not look for an attribute of the same name. Lookups return the first match, so
// setAttribute() or findOrAddAttribute() is the call to use when the name may already be there.
Item* Item::addAttribute(com::Atom* name, const com::String& value)
{
    return addChild(Attribute, name, value, "xml::Attribute cannot be part of xml::%s!",
                    "xml::Attribute cannot have an empty name!", Prolog | Element);
}

Item* Item::addAttribute(const char* name, const com::String& value) { return addAttribute(atomOf(name), value); }

// The element goes ahead of every present child, attributes included.
Item* Item::addElementAtHead(com::Atom* name)
{
    if (!(type() & (Document | Element)))
        raise(permanent("xml::Element cannot be part of xml::%s!", kindName(type())), __LINE__);
    if (!name)
        raise("xml::Element cannot have an empty name!", __LINE__);
    Item* item = make(Element, name);
    item->linkInto(this, nullptr);
    return com::autorelease(item);
}

Item* Item::addElementAtHead(const char* name) { return addElementAtHead(atomOf(name)); }

Item* Item::addElementAfter(com::Atom* name)
{
    if (!_parent)
        raise("xml::Element cannot be inserted after an item with no parent", __LINE__);
    // The parent is checked, not this item: an attribute of a prolog has a parent too, but that
    // parent takes no elements.
    if (!(_parent->type() & (Document | Element)))
        raise(permanent("xml::Element cannot be part of xml::%s!", kindName(_parent->type())), __LINE__);
    if (!name)
        raise("xml::Element cannot have an empty name!", __LINE__);
    Item* item = make(Element, name);
    item->linkInto(_parent, this);
    return com::autorelease(item);
}

Item* Item::addElementAfter(const char* name) { return addElementAfter(atomOf(name)); }

Item* Item::addElementBefore(com::Atom* name)
{
    if (!_parent)
        raise("xml::Element cannot be inserted before an item with no parent", __LINE__);
    if (!(_parent->type() & (Document | Element)))
        raise(permanent("xml::Element cannot be part of xml::%s!", kindName(_parent->type())), __LINE__);
    if (!name)
        raise("xml::Element cannot have an empty name!", __LINE__);
    Item* item = make(Element, name);
    // previous() is null for the first child, and linkInto() then puts the new element at the
    // head. Finding the previous sibling walks the list from its start, so this costs more than
    // addElementAfter() in a long list.
    item->linkInto(_parent, previous());
    return com::autorelease(item);
}

Item* Item::addElementBefore(const char* name) { return addElementBefore(atomOf(name)); }

// `value` is used only when the attribute is missing; one that is found keeps its own value.
Item* Item::findOrAddAttribute(com::Atom* name, const com::String& value)
{
    if (Item* found = findAttribute(name))
        return found;
    return addAttribute(name, value);
}

Item* Item::findOrAddAttribute(const char* name, const com::String& value)
{
    return findOrAddAttribute(atomOf(name), value);
}

// Navigation ----------------------------------------------------------------------------------

namespace {

// On failure `out` is left untouched, so callers must test the result before they use it.
inline bool answer(Item* item, Item*& out)
{
    if (!item)
        return false;
    out = item;
    return true;
}

// Names are compared by address, which works because atoms are interned: equal texts share one
// atom. A test that is switched off ignores its argument, so the callers below pass 0 or null
// there.
inline bool passes(const Item* item, int mask, com::Atom* name, bool byMask, bool byName)
{
    return (!byMask || (item->type() & mask)) && (!byName || item->name() == name);
}

}  // namespace

bool Item::parent(Item*& out) const { return answer(_parent, out); }
bool Item::firstChild(Item*& out) const { return answer(firstItem(), out); }
bool Item::lastChild(Item*& out) const { return answer(last(), out); }
bool Item::nextSibling(Item*& out) const { return answer(next(), out); }
bool Item::previousSibling(Item*& out) const { return answer(previous(), out); }

// Counts the item itself among its siblings: a first child, or an item with no parent, gets
// itself. That is why this and lastSibling() always succeed.
bool Item::firstSibling(Item*& out) const
{
    out = _parent ? _parent->firstItem() : const_cast<Item*>(this);
    return true;
}

bool Item::lastSibling(Item*& out) const
{
    out = _parent ? _parent->last() : const_cast<Item*>(this);
    return true;
}

// Each macro is a whole function body and uses `mask`, `name` and `out` from the function around
// it. Functions that search by one of the two declare the other as a dummy.
#define XML_FIND_FORWARD(start, byMask, byName)                                                                        \
    for (Item* item = (start); item; item = item->next())                                                              \
        if (passes(item, mask, name, byMask, byName))                                                                  \
            return answer(item, out);                                                                                  \
    return false

// Without links back, the last match is the one a walk from the first meets last.
#define XML_FIND_BACKWARD(byMask, byName)                                                                              \
    Item* found = nullptr;                                                                                             \
    for (Item* item = firstItem(); item; item = item->next())                                                          \
        if (passes(item, mask, name, byMask, byName))                                                                  \
            found = item;                                                                                              \
    return answer(found, out)

bool Item::findChild(com::Atom* name, Item*& out) const
{
    const int mask = 0;
    XML_FIND_FORWARD(firstItem(), false, true);
}

bool Item::findChild(const char* name, Item*& out) const { return findChild(atomOf(name), out); }

bool Item::findChild(int mask, Item*& out) const
{
    com::Atom* name = nullptr;
    XML_FIND_FORWARD(firstItem(), true, false);
}

bool Item::findChild(int mask, com::Atom* name, Item*& out) const { XML_FIND_FORWARD(firstItem(), true, true); }

bool Item::findChild(int mask, const char* name, Item*& out) const { return findChild(mask, atomOf(name), out); }

bool Item::findLastChild(com::Atom* name, Item*& out) const
{
    const int mask = 0;
    XML_FIND_BACKWARD(false, true);
}

bool Item::findLastChild(int mask, Item*& out) const
{
    com::Atom* name = nullptr;
    XML_FIND_BACKWARD(true, false);
}

bool Item::findLastChild(int mask, com::Atom* name, Item*& out) const { XML_FIND_BACKWARD(true, true); }

// The search starts after this item, so calling it again on each result steps through the matches
// in order.
bool Item::findNextSibling(com::Atom* name, Item*& out) const
{
    const int mask = 0;
    XML_FIND_FORWARD(next(), false, true);
}

bool Item::findNextSibling(int mask, Item*& out) const
{
    com::Atom* name = nullptr;
    XML_FIND_FORWARD(next(), true, false);
}

bool Item::findNextSibling(int mask, com::Atom* name, Item*& out) const { XML_FIND_FORWARD(next(), true, true); }

#undef XML_FIND_FORWARD
#undef XML_FIND_BACKWARD

// Direct children only; a deeper descendant or a null item gives false.
bool Item::hasChild(const Item* item) const { return item && item->_parent == this; }

bool Item::findRoot(Item*& out) const
{
    const Item* top = this;
    while (top->_parent)
        top = top->_parent;
    // A tree that was detached, or not yet linked into a document, has another kind at its top. It
    // has no root in this sense, and `out` stays as it was.
    if (top->type() != Document)
        return false;
    out = const_cast<Item*>(top);
    return true;
}

// Attributes and text -------------------------------------------------------------------------

Item* Item::findAttribute(com::Atom* name) const
{
    // Attributes share the list with elements and texts, so the kind is tested as well: a child
    // element may carry the same name.
    for (Item* item = firstItem(); item; item = item->next())
        if (item->type() == Attribute && item->_name == name)
            return item;
    return nullptr;
}

// Tells a missing attribute (false, `out` unchanged) from an empty one (true, `out` empty).
// attributeText() gives an empty string for both.
bool Item::getAttribute(com::Atom* name, com::String& out) const
{
    Item* found = findAttribute(name);
    if (!found)
        return false;
    out = found->_value;
    return true;
}

bool Item::getAttribute(const char* name, com::String& out) const { return getAttribute(atomOf(name), out); }

com::String Item::attributeText(com::Atom* name) const
{
    Item* found = findAttribute(name);
    return found ? found->_value : com::String();
}

com::String Item::attributeText(const char* name) const { return attributeText(atomOf(name)); }

bool Item::hasAttribute(com::Atom* name) const { return findAttribute(name) != nullptr; }

bool Item::hasAttribute(const char* name) const { return hasAttribute(atomOf(name)); }

// Succeeds for an item with no children, as empty text, and for one whose only child is a text.
// Anything else gives false and leaves `out` alone. Attributes count as children: <a>hi</a> gives
// "hi", but <a x="1">hi</a> gives false.
bool Item::getText(com::String& out) const
{
    const Item* first = firstItem();
    if (!first) {
        out = com::String();
        return true;
    }
    if (first->type() == Text && !first->next()) {
        out = first->_value;
        return true;
    }
    return false;
}

// An attribute that exists keeps its place in the list and its position in the file; only the
// value changes. A new one goes to the tail.
void Item::setAttribute(com::Atom* name, const com::String& value)
{
    if (Item* found = findAttribute(name))
        found->setValue(value);
    else
        addAttribute(name, value);
}

void Item::setAttribute(const char* name, const com::String& value) { setAttribute(atomOf(name), value); }

void Item::setAttributeIfPresent(com::Atom* name, const com::String& value)
{
    if (Item* found = findAttribute(name))
        found->setValue(value);
}

void Item::setAttributeIfPresent(const char* name, const com::String& value)
{
    setAttributeIfPresent(atomOf(name), value);
}

// Takes the value and the file position from `as`, but not its name, so an attribute can be copied
// under a new name and still point to where its value was written.
void Item::setAttributeFrom(com::Atom* name, const Item* as)
{
    if (!as)
        raise("as!=0", __LINE__);
    if (as->type() != Attribute)
        raise("as->type()==xml::Attribute", __LINE__);
    Item* target = findAttribute(name);
    if (target)
        target->setValue(as->_value);
    else
        target = addAttribute(name, as->_value);
    target->setPosition(as->_line, as->_column, as->file());
}

void Item::setAttributeFrom(const char* name, const Item* as) { setAttributeFrom(atomOf(name), as); }

// `as` is checked before the lookup, so a wrong source raises even when this item has no such
// attribute.
void Item::copyAttributeIfPresent(com::Atom* name, const Item* as)
{
    if (!as)
        raise("as!=0", __LINE__);
    if (as->type() != Attribute)
        raise("as->type()==xml::Attribute", __LINE__);
    if (Item* target = findAttribute(name)) {
        target->setValue(as->_value);
        target->setPosition(as->_line, as->_column, as->file());
    }
}

void Item::copyAttributeIfPresent(const char* name, const Item* as) { copyAttributeIfPresent(atomOf(name), as); }

// Takes out the first match. The parent's reference goes with it, so a pointer to the attribute
// may be dangling afterwards unless the caller holds a reference.
void Item::removeAttribute(com::Atom* name)
{
    if (Item* found = findAttribute(name))
        found->detach();
}

void Item::removeAttribute(const char* name) { removeAttribute(atomOf(name)); }

void Item::setValue(const com::String& text)
{
    // These kinds keep their child list where the others keep the value, so assigning a string
    // here would overwrite the pointer to the last child.
    if (type() & (Document | Prolog | Element))
        raise(permanent("xml::%s cannot have a value!", kindName(type())), __LINE__);
    _value = text;
}

void Item::setName(com::Atom* name)
{
    // A prolog does have a name, the fixed "xml" from addProlog(), but it cannot be changed.
    if (!(type() & (Processing | Element | Attribute)))
        raise(permanent("xml::%s cannot have a name!", kindName(type())), __LINE__);
    if (!name)
        raise(permanent("xml::%s cannot have an empty name!", kindName(type())), __LINE__);
    _name = name;
}

void Item::setName(const char* name) { setName(atomOf(name)); }

void Item::setPosition(int line, int column, com::Atom* file)
{
    _line = line;
    _column = column;
    _file = numberOfFile(file);
}

void Item::setMark(int mark)
{
    // One flag: any mark other than 0 counts as 1.
    _mark = mark != 0;
    // Round the ring from the last child, which a parent holds, back to it.
    Item* last = holdsChildren() ? _last : nullptr;
    if (!last)
        return;
    // The walk starts at the last child, so the first step reaches the first child and the loop
    // ends once the last has been marked. With a single child the successor is the child itself
    // and the body runs once. Children that can hold children recurse; the rest are set directly.
    Item* item = last;
    do {
        item = item->successor();
        if (item->holdsChildren())
            item->setMark(mark);
        else
            item->_mark = mark != 0;
    } while (item != last);
}

// Linking -------------------------------------------------------------------------------------

void Item::checkLink() const
{
    // A free item only; linking one that sits in a tree would corrupt both lists.
    if (_parent)
        raise("_parent==0", __LINE__);
}

void Item::checkParent(const Item* parent) const
{
    // A text, comment, processing instruction or attribute keeps its value where a parent keeps
    // its first child.
    if (!parent->holdsChildren())
        raise(permanent("xml::%s cannot be part of xml::%s!", kindName(type()), kindName(parent->type())), __LINE__);
}

Item* Item::previous() const
{
    if (!_parent)
        return nullptr;
    Item* first = _parent->firstItem();
    if (first == this)
        return nullptr;
    // Links run forward only, so the sibling before is found by walking from the first. The walk
    // ends because this item is in its parent's ring.
    Item* walk = first;
    while (walk->successor() != this)
        walk = walk->successor();
    return walk;
}

void Item::linkInto(Item* parent, Item* previous)
{
    // Into the ring after `previous`, or at its head (after the last) when there is none.
    _parent = parent;
    // The children form a ring: each `_link` holds the address of the next sibling, and the last
    // one points back to the first with the LastLink bit set. The parent keeps only the last
    // child, which gives both ends at once. The item must be free, and `previous` must be null or
    // a child of `parent`.
    Item* last = parent->_last;
    if (!last) {
        // An only child is its own successor and carries the last flag.
        _link = reinterpret_cast<uintptr_t>(this) | LastLink;
        parent->_last = this;
    } else if (!previous) {
        // The last child's link without its flag is the old first child, which now follows this
        // item. The last child keeps the flag and points here, so `_last` does not change.
        _link = last->_link & ~LastLink;
        last->_link = reinterpret_cast<uintptr_t>(this) | LastLink;
    } else {
        // Copying the link copies the flag too. In the ring A, B with C added after B, C takes B's
        // link to A with the flag, B gets a plain link to C, and `_last` then moves to C.
        _link = previous->_link;
        previous->_link = reinterpret_cast<uintptr_t>(this);
        if (previous == last)
            parent->_last = this;
    }
    // The parent owns one reference to each child; detach() and dealloc() give it back.
    retain();
}

// The link methods take a free item and raise if it already has a parent; the attach methods move
// one that may sit in a tree. No checkParent() is needed here, since the parent of `after`
// evidently holds children.
void Item::linkAfter(Item* after)
{
    if (!after)
        raise("after!=0", __LINE__);
    if (!after->_parent)
        raise("xml::Item cannot be attached after an item with no parent", __LINE__);
    checkLink();
    linkInto(after->_parent, after);
}

void Item::linkBefore(Item* before)
{
    if (!before)
        raise("before!=0", __LINE__);
    if (!before->_parent)
        raise("xml::Item cannot be attached before an item with no parent", __LINE__);
    checkLink();
    linkInto(before->_parent, before->previous());
}

void Item::linkAsHead(Item* parent)
{
    if (!parent)
        raise("parent!=0", __LINE__);
    checkLink();
    checkParent(parent);
    linkInto(parent, nullptr);
}

void Item::linkAsTail(Item* parent)
{
    if (!parent)
        raise("parent!=0", __LINE__);
    checkLink();
    checkParent(parent);
    // An empty parent has a null `_last`, which linkInto() handles as the head.
    linkInto(parent, parent->_last);
}

namespace {

// A move next to the item itself or into its own subtree would tie the lists into a loop.
bool isSelfOrAncestorOf(const Item* item, const Item* place)
{
    // Starts at `place` itself, so an item is also refused as its own neighbour or parent.
    for (const Item* walk = place; walk; walk = walk->parentItem())
        if (walk == item)
            return true;
    return false;
}

}  // namespace

void Item::attachAfter(Item* after)
{
    if (!after)
        raise("xml::Item cannot be attached after a null item", __LINE__);
    if (!after->_parent)
        raise("xml::Item cannot be attached after an item with no parent", __LINE__);
    // Every check comes before detach(), so a refused move leaves the item where it was.
    if (isSelfOrAncestorOf(this, after))
        raise("xml::Item cannot be attached inside itself", __LINE__);
    // detach() releases the parent's reference, which may be the last one. This hold keeps the
    // item alive until linkInto() has taken a reference for the new parent.
    com::Retained<Item> hold(this);
    detach();
    linkInto(after->_parent, after);
}

void Item::attachBefore(Item* before)
{
    if (!before)
        raise("xml::Item cannot be attached before a null item", __LINE__);
    if (!before->_parent)
        raise("xml::Item cannot be attached before an item with no parent", __LINE__);
    if (isSelfOrAncestorOf(this, before))
        raise("xml::Item cannot be attached inside itself", __LINE__);
    com::Retained<Item> hold(this);
    detach();
    // previous() has to be asked after detach(). If this item stood directly before `before`,
    // asking earlier would name the item itself as its own predecessor.
    linkInto(before->_parent, before->previous());
}

void Item::attachAsHead(Item* parent)
{
    if (!parent)
        raise("xml::Item cannot be attached as head of a null item", __LINE__);
    if (isSelfOrAncestorOf(this, parent))
        raise("xml::Item cannot be attached inside itself", __LINE__);
    checkParent(parent);
    com::Retained<Item> hold(this);
    detach();
    linkInto(parent, nullptr);
}

void Item::attachAsTail(Item* parent)
{
    if (!parent)
        raise("xml::Item cannot be attached as tail of a null item", __LINE__);
    if (isSelfOrAncestorOf(this, parent))
        raise("xml::Item cannot be attached inside itself", __LINE__);
    checkParent(parent);
    com::Retained<Item> hold(this);
    detach();
    // `_last` is read after detach() for the same reason: when the item was already the last child
    // of `parent`, it now names the sibling before it, or is null if there was none.
    linkInto(parent, parent->_last);
}

void Item::detach()
{
    Item* parent = _parent;
    if (!parent)
        return;
    // The sibling before in the ring: the last one before the first, so that emptying a list from
    // its head walks nothing.
    Item* before = parent->_last;
    // Ends because the ring contains this item. Removing the first child stops at once; removing
    // the last walks the whole ring.
    while (before->successor() != this)
        before = before->successor();
    if (before == this) {
        parent->_last = nullptr;
    } else {
        // The sibling before takes over this item's successor, and is flagged as last if either of
        // the two was. From A, B, C: removing C gives B a flagged link to A, removing A gives C a
        // flagged link to B, and removing B gives A a plain link to C.
        before->_link = (_link & ~LastLink) | ((before->_link | _link) & LastLink);
        if (parent->_last == this)
            parent->_last = before;
    }
    // Cleared before the release, which may free the item; nothing may touch its fields after that
    // call. An item that someone else still holds is left free and can be linked again.
    _parent = nullptr;
    _link = 0;
    release();
}

void Item::dealloc()
{
    // The children go first to last, each unlinked as detach() would (the first follows the
    // last), the list whole between them.
    while (Item* last = holdsChildren() ? _last : nullptr) {
        // Taking the first child each time needs no search, because the last child leads straight
        // to it.
        Item* first = last->successor();
        if (first == last)
            _last = nullptr;
        else
            last->_link = first->_link | LastLink;
        // Someone may still hold the child, so it must not keep a pointer to a parent that is
        // going away. With both fields cleared it is a free item again.
        first->_parent = nullptr;
        first->_link = 0;
        first->release();
    }
    com::Object::dealloc();
}

// Descriptions --------------------------------------------------------------------------------

namespace {

// The elements from the top down to the item (the item itself when it is one), and whether the
// top is a Document.
int chain(const Item* item, const Item** elements, int room, bool& rooted)
{
    // The first pass counts the elements and finds the top; the second fills the array from the
    // deep end, so that the result runs from the top down.
    int count = 0;
    const Item* top = item;
    for (const Item* walk = item; walk; walk = walk->parentItem()) {
        top = walk;
        if (walk->type() == Element)
            ++count;
    }
    rooted = top->type() == Document;
    int index = count;
    // `index` drops for every element, stored or not, so the topmost ones are kept when room runs
    // out. With 300 elements and room for 256, indices 299 to 256 are skipped and 255 to 0 are
    // filled.
    for (const Item* walk = item; walk; walk = walk->parentItem())
        if (walk->type() == Element && --index < room)
            elements[index] = walk;
    return count < room ? count : room;
}

}  // namespace

void Item::path(com::String& out) const
{
    // An item deeper than 256 elements is described by its 256 topmost ones.
    const Item* elements[256];
    bool rooted;
    const int count = chain(this, elements, 256, rooted);
    out.clear();
    // Marks a tree that is not in a document: element b inside a gives "a/b" in a document and
    // "?/a/b" outside one. Kinds other than elements add nothing of their own, so an attribute has
    // the path of its element.
    if (!rooted)
        out.appendCharacter('?');
    for (int i = 0; i < count; ++i) {
        if (!out.isEmpty())
            out.appendCharacter('/');
        out.appendText(elements[i]->nameText());
    }
}

void Item::pathWithValues(com::String& path, com::String& values, com::Atom* attribute) const
{
    const Item* elements[256];
    bool rooted;
    const int count = chain(this, elements, 256, rooted);
    path.clear();
    values.clear();
    // A flag rather than a test for an empty `values`: the first element may lack the attribute,
    // and the slash after its empty place is still needed to keep both texts in step.
    bool first = true;
    if (!rooted) {
        path.appendCharacter('?');
        values.appendCharacter('?');
        first = false;
    }
    // The top element is the same for every item of a document: it says nothing about the item
    // unless the item is that element.
    const int start = rooted && count > 1 ? 1 : 0;
    for (int i = start; i < count; ++i) {
        if (!first) {
            path.appendCharacter('/');
            values.appendCharacter('/');
        }
        first = false;
        path.appendText(elements[i]->nameText());
        com::String value;
        // An element without the attribute leaves its place empty: if a has the value 7 and b has
        // none, path "a/b" goes with values "7/".
        if (elements[i]->getAttribute(attribute, value))
            values.append(value);
    }
}

// `values` may be null, and the bracketed part is then left out. An attribute id on the element at
// path "a/b" reads "<a/b> id=", or "<a/b> [7/] id=" with values. A document ignores both and is
// always "<>".
void Item::describeWith(com::String& out, const com::String& path, const com::String* values) const
{
    com::String prefix;
    if (values)
        prefix.format("<%s> [%s]", path.cString(), values->cString());
    else
        prefix.format("<%s>", path.cString());
    switch (type()) {
    case Document: out = "<>"; return;
    case Prolog: out.format("%s <?xml?>", prefix.cString()); return;
    case Comment: out.format("%s <!-- -->", prefix.cString()); return;
    case Processing: out.format("%s <?%s ?>", prefix.cString(), nameText()); return;
    case Text: {
        com::String shown;
        // Keeps messages short: "Hello world", 11 long, is shown as 'Hello worl...', while a text
        // of exactly 10 is shown whole.
        if (_value.length() > 10) {
            shown.setLeft(_value, 10);
            shown.appendText("...");
        } else {
            shown = _value;
        }
        out.format("%s '%s'", prefix.cString(), shown.cString());
        return;
    }
    case Element: out = prefix; return;
    case Attribute: out.format("%s %s=", prefix.cString(), nameText()); return;
    default: COM_SHOULD_NOT_GET_HERE();
    }
}

void Item::describe(com::String& out) const
{
    com::String where;
    path(where);
    describeWith(out, where, nullptr);
}

void Item::describeWithValues(com::String& out, com::Atom* attribute) const
{
    com::String where, values;
    pathWithValues(where, values, attribute);
    describeWith(out, where, &values);
}

// Body ----------------------------------------------------------------------------------------

Item* Item::body(com::Atom* expected) const
{
    // The failures below are thrown inside the try so that the handler can add the same context to
    // each of them.
    try {
        Item* root;
        if (!findRoot(root))
            throw e::Assertion("findRoot(item)", __FILE__, __LINE__);
        // A prolog is skipped in first place only; further on it is an unexpected item like a text
        // or a processing instruction.
        Item* item = root->firstItem();
        if (item && item->type() == Prolog)
            item = item->next();
        // Reached when there is nothing at all or just a prolog. A document with only comments
        // passes here and fails below for having no body.
        if (!item)
            throw e::Failure("Xml document is empty");
        Item* found = nullptr;
        for (; item; item = item->next()) {
            if (item->type() == Comment)
                continue;
            if (item->type() != Element)
                throw e::Failure(com::String::formatted("Xml document contains unexpected item of type xml::%s",
                                                        kindName(item->type())));
            // Tested before the check for a second body, so a second element with another name is
            // reported as unexpected, not as one body too many.
            if (expected && item->_name != expected)
                throw e::Failure(
                    com::String::formatted("Xml document contains unexpected element <%s>", item->nameText()));
            if (found)
                throw e::Failure("Xml document contains more than one body");
            found = item;
        }
        if (!found)
            throw e::Failure("Xml document has no body");
        return found;
    } catch (com::Exception& ex) {
        // The exception is caught by reference and rethrown with a bare throw, so the added lines
        // travel with the original object.
        ex.beginContext();
        ex.add("Xml document is invalid");
        if (expected)
            ex.add("Looking for body element <%s>", expected->text());
        throw;
    }
}

// Null means any name will do, so it is passed on as a null atom and not interned.
Item* Item::body(const char* expected) const { return body(expected ? atomOf(expected) : nullptr); }

// Whitespace and counting ---------------------------------------------------------------------

void Item::normaliseWhitespace(bool trim)
{
    // Set once a text child has been met. Elements after it stand inside running text, where the
    // spaces at their edges separate words.
    bool seenText = false;
    for (Item* child = firstItem(); child; child = child->next()) {
        if (child->type() == Text) {
            // Only the outer edges of the parent's content are trimmed: the start of its first
            // child and the end of its last. Spaces next to a sibling are kept as one.
            const bool dropLeading = trim && child == firstItem();
            const bool dropTrailing = trim && !child->next();
            com::String result;
            const char* text = child->_value.cString();
            const int length = child->_value.length();
            bool inRun = false;
            bool atStart = true;
            for (int i = 0; i < length && text[i]; ++i) {
                if (isWhitespace(static_cast<unsigned char>(text[i]))) {
                    inRun = true;
                    continue;
                }
                // A run is written as one space when the next visible character arrives, so its
                // length does not matter. " a  b " becomes "a b" when both edges are dropped and "
                // a b " when neither is.
                if (inRun && !(atStart && dropLeading))
                    result.appendCharacter(' ');
                inRun = false;
                atStart = false;
                result.appendCharacter(text[i]);
            }
            // A run at the end has no character after it and is settled here. A text of white
            // space only is still at its start, so dropping either edge leaves it empty; otherwise
            // it becomes one space.
            if (inRun && !(atStart && dropLeading) && !dropTrailing)
                result.appendCharacter(' ');
            child->_value = result;
            seenText = true;
        } else if (child->type() == Element) {
            // In <p>one <b> two </b></p> with trim on, the text before b turns trimming off for
            // it, and " two " keeps its spaces. An element ahead of any text is trimmed like its
            // parent.
            child->normaliseWhitespace(trim && !seenText);
        }
    }
}

// Counts the item itself and everything below it, attributes and texts included.
int Item::countItems() const
{
    int count = 1;
    for (Item* child = firstItem(); child; child = child->next())
        count += child->countItems();
    return count;
}

// Works on the whole document whichever of its items it is called on, and does nothing for a tree
// without a Document at its top.
void Item::computeProgress()
{
    Item* root;
    if (!findRoot(root))
        return;
    const int total = root->countItems();
    int next = 0;
    struct Walk {
        static void run(Item* item, int& next, int total)
        {
            for (Item* child = item->firstItem(); child; child = child->next())
                run(child, next, total);
            // Children are numbered before their parent, so the document comes last. With 4 items
            // the values are 0, 25, 50 and 75; 100 is not reached. The product is taken in 64 bits
            // because an int would overflow beyond some 21 million items.
            item->_progress = static_cast<uint32_t>(static_cast<int64_t>(next) * 100 / total);
            ++next;
        }
    };
    Walk::run(root, next, total);
}

// Iterate -------------------------------------------------------------------------------------

Item::Iterate::Iterate(const Item* item) : _mode(0) { seek(item ? item->firstItem() : nullptr); }

// The mode records which tests apply: 0 none, 1 the name, 2 the mask, 3 both. A null item gives an
// iteration with nothing in it.
Item::Iterate::Iterate(const Item* item, com::Atom* name) : _mode(1), _name(name)
{
    seek(item ? item->firstItem() : nullptr);
}

Item::Iterate::Iterate(const Item* item, const char* name) : Iterate(item, atomOf(name)) {}

Item::Iterate::Iterate(const Item* item, int mask) : _mode(2), _mask(mask) { seek(item ? item->firstItem() : nullptr); }

Item::Iterate::Iterate(const Item* item, int mask, com::Atom* name) : _mode(3), _mask(mask), _name(name)
{
    seek(item ? item->firstItem() : nullptr);
}

Item::Iterate::Iterate(const Item* item, int mask, const char* name) : Iterate(item, mask, atomOf(name)) {}

// An iteration left early still holds the item it would have returned next.
Item::Iterate::~Iterate() { com::release(_current); }

bool Item::Iterate::matches(const Item* item) const
{
    switch (_mode) {
    case 1: return item->_name == _name;
    case 2: return (item->type() & _mask) != 0;
    case 3: return (item->type() & _mask) != 0 && item->_name == _name;
    default: return true;
    }
}

// Overwrites `_current` without releasing it, so a caller must have taken over the old reference
// first, as next() does. The found item is retained so that it survives being removed from the
// tree before it is returned.
void Item::Iterate::seek(Item* from)
{
    Item* found = from;
    while (found && !matches(found))
        found = found->next();
    _current = com::retain(found);
}

bool Item::Iterate::next(Item*& out)
{
    Item* held = _current;
    if (!held)
        return false;
    out = held;
    _current = nullptr;
    // The following match is found before this one is handed out, so the caller may detach the
    // returned item and the loop still goes on.
    seek(held->next());
    // Passes the iterator's reference on to the autorelease, so the returned item stays valid for
    // the caller even if it is detached in the loop.
    held->autorelease();
    return true;
}

}  // namespace xml
