// The in-memory form of an XML document: a tree of reference-counted items.
//
// Attributes are children like any other, kept in the one child list of their element. A parent
// holds one reference on each child; the parent link is not a reference. Names are interned
// atoms (case-sensitive), so name tests are identity tests.
//
// Text in item values is Windows-1252, like every com::String of the system. The reader turns
// the document's encoding into it; a character Windows-1252 lacks is kept as its numeric
// character reference ("&#20013;"), which the writer passes through unchanged, so nothing is lost
// on a round trip. The writer turns the bytes back into references of their code points.
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "core/comArena.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace com {
class Progress;
class Sink;
class Stream;
class Well;
}  // namespace com

namespace file {
class Path;
}

namespace xml {

// Item kinds: single bits, so that a mask can name several.
enum Kind : int {
    Document = 1,
    Prolog = 2,
    Comment = 4,
    Processing = 8,
    Text = 16,
    Element = 32,
    Attribute = 64,
};

// The input encoding of the reader. Latin1 is the encoding a document declares as "ISO-8859-1";
// its bytes are taken as Windows-1252, as browsers do. Automatic settles by a byte order mark or
// the encoding declaration, else ASCII; AutomaticUtf8 the same, else UTF-8, as XML itself reads a
// document that names no encoding (a file an editor saved as UTF-8 without a declaration).
enum Charset : int {
    Automatic = 0,
    ASCII = 1,
    UTF8 = 2,
    UTF16BE = 3,
    UTF16LE = 4,
    Latin1 = 5,
    AutomaticUtf8 = 6,
};

// TAB, LF, CR and space.
bool isWhitespace(int character);

class Item : public com::Object {
public:
    class Iterate;

    // Creating.
    static Item* createDocument();
    static Item* createDocumentWithProlog(const char* version, const char* encoding);
    Item* addProlog();
    Item* addProlog(const char* version, const char* encoding);
    Item* addComment(const com::String& text);
    Item* addProcessing(com::Atom* target, const com::String& text);
    Item* addProcessing(const char* target, const com::String& text);
    Item* addText(const com::String& text);
    Item* addElement(com::Atom* name);
    Item* addElement(const char* name);
    Item* addElementWithText(com::Atom* name, const com::String& text);
    Item* addElementWithText(const char* name, const com::String& text);
    Item* addAttribute(com::Atom* name, const com::String& value);
    Item* addAttribute(const char* name, const com::String& value);
    Item* addElementAtHead(com::Atom* name);
    Item* addElementAtHead(const char* name);
    Item* addElementAfter(com::Atom* name);
    Item* addElementAfter(const char* name);
    Item* addElementBefore(com::Atom* name);
    Item* addElementBefore(const char* name);
    Item* findOrAddAttribute(com::Atom* name, const com::String& value);
    Item* findOrAddAttribute(const char* name, const com::String& value);

    // Navigation: true with the item, or false leaving `out` untouched.
    int type() const { return 1 << _kindBit; }
    bool parent(Item*& out) const;
    bool firstChild(Item*& out) const;
    bool lastChild(Item*& out) const;
    bool nextSibling(Item*& out) const;
    bool previousSibling(Item*& out) const;
    bool firstSibling(Item*& out) const;
    bool lastSibling(Item*& out) const;
    bool findChild(com::Atom* name, Item*& out) const;
    bool findChild(const char* name, Item*& out) const;
    bool findChild(int mask, Item*& out) const;
    bool findChild(int mask, com::Atom* name, Item*& out) const;
    bool findChild(int mask, const char* name, Item*& out) const;
    bool findLastChild(com::Atom* name, Item*& out) const;
    bool findLastChild(int mask, Item*& out) const;
    bool findLastChild(int mask, com::Atom* name, Item*& out) const;
    bool findNextSibling(com::Atom* name, Item*& out) const;
    bool findNextSibling(int mask, Item*& out) const;
    bool findNextSibling(int mask, com::Atom* name, Item*& out) const;
    bool hasChild(const Item* item) const;
    bool findRoot(Item*& out) const;
    bool isDocument() const { return _kindBit == 0; }
    bool isEmpty() const { return firstItem() == nullptr; }

    // Attributes and text.
    bool getAttribute(com::Atom* name, com::String& out) const;
    bool getAttribute(const char* name, com::String& out) const;
    com::String attributeText(com::Atom* name) const;
    com::String attributeText(const char* name) const;
    bool hasAttribute(com::Atom* name) const;
    bool hasAttribute(const char* name) const;
    bool getText(com::String& out) const;
    void setAttribute(com::Atom* name, const com::String& value);
    void setAttribute(const char* name, const com::String& value);
    void setAttributeIfPresent(com::Atom* name, const com::String& value);
    void setAttributeIfPresent(const char* name, const com::String& value);
    void setAttributeFrom(com::Atom* name, const Item* as);
    void setAttributeFrom(const char* name, const Item* as);
    void copyAttributeIfPresent(com::Atom* name, const Item* as);
    void copyAttributeIfPresent(const char* name, const Item* as);
    void removeAttribute(com::Atom* name);
    void removeAttribute(const char* name);
    void setValue(const com::String& text);
    void setName(com::Atom* name);
    void setName(const char* name);
    void setPosition(int line, int column, com::Atom* file);
    void setMark(int mark);
    // The mark of this item alone. A mark is a flag: any value but 0 reads back as 1.
    void setOwnMark(int mark) { _mark = mark != 0; }

    // Fields.
    com::Atom* name() const { return _name; }
    const char* nameText() const { return com::Atom::text(_name); }
    const com::String& value() const { return holdsChildren() ? com::String::empty() : _value; }
    int line() const { return _line; }
    int column() const { return _column; }
    com::Atom* file() const;
    int mark() const { return _mark; }
    int progress() const { return _progress; }
    // Raw links (null at the ends), for walks that need no flag. An item keeps no link to its
    // previous sibling: previous() walks from the first.
    Item* parentItem() const { return _parent; }
    Item* first() const { return firstItem(); }
    Item* last() const { return holdsChildren() ? _last : nullptr; }
    Item* next() const { return _link & LastLink ? nullptr : reinterpret_cast<Item*>(_link); }
    Item* previous() const;

    // Linking a free item, and moving an item that may sit in a tree.
    void linkAfter(Item* after);
    void linkBefore(Item* before);
    void linkAsHead(Item* parent);
    void linkAsTail(Item* parent);
    void attachAfter(Item* after);
    void attachBefore(Item* before);
    void attachAsHead(Item* parent);
    void attachAsTail(Item* parent);
    void detach();

    // Descriptions for messages.
    void path(com::String& out) const;
    void describe(com::String& out) const;
    void pathWithValues(com::String& path, com::String& values, com::Atom* attribute) const;
    void describeWithValues(com::String& out, com::Atom* attribute) const;

    // The single element of the document that holds this item (e::Failure when there is none,
    // several, or something else beside it).
    Item* body(com::Atom* expected) const;
    Item* body(const char* expected) const;
    Item* body() const { return body(static_cast<com::Atom*>(nullptr)); }

    static const char* kindName(int kind);
    void normaliseWhitespace(bool trim);
    int countItems() const;
    void computeProgress();

    // Reading (xmlReader.cpp). The whitespace mode 1 skips indentation; each returns a new
    // Document, autoreleased.
    static Item* read(com::Well& well, com::Progress* progress, com::Atom* file, int whitespace, bool lenient);
    static Item* read(com::Well& well, int whitespace, bool lenient);
    static Item* read(com::Well& well, com::Progress* progress, int whitespace, bool lenient);
    static Item* read(com::Well& well, com::Atom* file, int whitespace, bool lenient);
    static Item* read(com::Well& well, com::Progress* progress, com::Atom* file, int whitespace, bool lenient,
                      Charset charset);
    static Item* read(com::Stream* stream, com::Progress* progress, com::Atom* file, int whitespace, bool lenient);
    static Item* read(com::Stream* stream, int whitespace, bool lenient);
    static Item* read(com::Stream* stream, com::Progress* progress, int whitespace, bool lenient);
    static Item* read(com::Stream* stream, com::Atom* file, int whitespace, bool lenient);
    static Item* readStrict(com::Stream* stream, com::Progress* progress, com::Atom* file);
    static Item* readLenient(com::Stream* stream, com::Progress* progress, com::Atom* file);
    static Item* read(com::Stream* stream, com::Progress* progress, com::Atom* file, int whitespace, bool lenient,
                      Charset charset);
    static Item* read(com::Stream* stream, com::Progress* progress, int whitespace, bool lenient, Charset charset);
    static Item* readStrict(com::Stream* stream, com::Progress* progress, com::Atom* file, Charset charset);
    // File forms; a null file atom is the path's last name.
    static Item* readFile(const file::Path& path, com::Progress* progress, com::Atom* file, int whitespace,
                          bool lenient);
    static Item* readFile(const file::Path& path, com::Progress* progress, int whitespace, bool lenient);
    static Item* readFile(const file::Path& path, com::Atom* file, int whitespace, bool lenient);
    static Item* readFile(const file::Path& path, int whitespace, bool lenient);
    static Item* readFileStrict(const file::Path& path, com::Progress* progress = nullptr, com::Atom* file = nullptr);
    static Item* readFileLenient(const file::Path& path, com::Progress* progress = nullptr, com::Atom* file = nullptr);
    static Item* readFile(const file::Path& path, com::Progress* progress, com::Atom* file, int whitespace,
                          bool lenient, Charset charset);

    // Writing (xmlWriter.cpp). Formats: 1 indented, 0 compact with a line end after each
    // top-level item, 2 compact without line ends.
    void writeChildren(com::Sink& sink, int format = 1, int keepApostrophes = 0) const;
    void writeItem(com::Sink& sink, int format = 1, int keepApostrophes = 0) const;
    void writeDocument(com::Sink& sink, int format = 1, int keepApostrophes = 0) const;
    void saveChildrenToFile(const file::Path& path, int format = 1) const;
    void saveItemToFile(const file::Path& path, int format = 1) const;
    void saveToFile(const file::Path& path, int format = 1) const;
    void saveChildrenToNewFile(const file::Path& path, int format = 1) const;
    void saveItemToNewFile(const file::Path& path, int format = 1) const;
    void saveToNewFile(const file::Path& path, int format = 1) const;

    void dealloc() override;
    ~Item() override;

    // Items come from the arena of small pieces, in large pages (see core/comArena.h).
    static void* operator new(size_t size) { return com::Arena::allocate(size); }
    static void operator delete(void* piece, size_t size) { com::Arena::release(piece, size); }

private:
    explicit Item(int kind);
    static Item* make(int kind, com::Atom* name);
    Item* addChild(int kind, com::Atom* name, const com::String& value, const char* partOf, const char* emptyName,
                   int allowedParents);
    Item* findAttribute(com::Atom* name) const;
    void checkLink() const;
    void checkParent(const Item* parent) const;
    void linkInto(Item* parent, Item* previous);
    void describeWith(com::String& out, const com::String& path, const com::String* values) const;

    // The kinds that hold children (a Prolog its attributes) have no value, and those with a value
    // hold no children: the two share one place.
    bool holdsChildren() const { return _kindBit <= 1 || _kindBit == 5; }
    Item* firstItem() const { return holdsChildren() && _last ? _last->successor() : nullptr; }
    // The sibling after this one in the ring of its parent's children: the first after the last.
    Item* successor() const { return reinterpret_cast<Item*>(_link & ~LastLink); }

    // A large document is millions of items (a 50 MB export two million), so that each 8 bytes of
    // an item are 16 MB of its tree. So the kind (the number of its bit), the mark, the progress
    // (0 to 100) and the file (its number in the table of item files) fill the tail of com::Object
    // together. The children are a ring of next links, the last child's marked in its low bit and
    // leading to the first; a parent keeps only its last child, in the place a value takes in the
    // kinds that hold no children, and no item links back. Every walk in use goes forwards, and
    // adding at the tail, as a reader does, takes the last child straight from the parent.
    static constexpr uintptr_t LastLink = 1;
    uint32_t _kindBit : 3;
    uint32_t _mark : 1 = 0;
    uint32_t _progress : 7 = 0;
    uint32_t _file : 21 = 0;
    int _column = 0;
    int _line = 0;
    Item* _parent = nullptr;
    uintptr_t _link = 0;
    com::Atom* _name = nullptr;
    union {
        Item* _last;
        com::String _value;
    };
};

// Walks an item's children: all of them, those with a name, those whose kind is in a mask, or
// both. The handed-out item stays valid until the autorelease pool drains, even when the caller
// detaches it; the walk goes on with the sibling that followed it.
class Item::Iterate : public com::DisableCopying {
public:
    explicit Iterate(const Item* item);
    Iterate(const Item* item, com::Atom* name);
    Iterate(const Item* item, const char* name);
    Iterate(const Item* item, int mask);
    Iterate(const Item* item, int mask, com::Atom* name);
    Iterate(const Item* item, int mask, const char* name);
    ~Iterate() override;

    virtual bool next(Item*& out);

private:
    bool matches(const Item* item) const;
    void seek(Item* from);

    int _mode;
    Item* _current = nullptr;
    int _mask = 0;
    com::Atom* _name = nullptr;
};

}  // namespace xml
