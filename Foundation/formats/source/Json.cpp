/*
 * Keeps a JSON value tree in memory, edits, compares and copies it, and writes it as compact or
 * indented text. The base class answers false to the type questions and each kind overrides those
 * it can answer, so a caller tests and fetches in one call. Arrays pass their work to a list;
 * objects keep a block of members sorted by the address of the interned key, on which lookup,
 * equality and iteration rely. The stream, string and file forms meet in writeText, which calls
 * write or writeIndented, and these recurse into the children. Parsing is handed to a JsonReader,
 * which fills objects through takeMembers.
 */
#include "formats/Json.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"
#include "formats/JsonReader.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"

namespace json {

namespace {

// The constants: created in the order false, null, true before the program's
// main code runs, destroyed after it in reverse.
JsonFalse falseInstance;
JsonNull nullInstance;
JsonTrue trueInstance;

// For each byte: 0 when it is written unchanged, else the letter of its escape
// ('u' for the \u form). Built completely before the first writer uses it.
const char* escapeTable()
{
    // Function-local statics, so the table is filled on first use; call_once makes threads that
    // arrive together wait until the fill is complete.
    static char table[256];
    static std::once_flag built;
    std::call_once(built, [] {
        // The general rule comes first and the lines below override it, so the order matters: 0x0A
        // gets 'u' here and 'n' afterwards. The quote and the backslash lie in the printable range
        // and would go out bare without their own lines. The slash stays 0 and is written as it
        // is.
        for (int i = 0; i < 256; ++i)
            table[i] = (i < 0x20 || i >= 0x7F) ? 'u' : 0;
        table[0x08] = 'b';
        table[0x09] = 't';
        table[0x0A] = 'n';
        table[0x0C] = 'f';
        table[0x0D] = 'r';
        table['"'] = '"';
        table['\\'] = '\\';
    });
    return table;
}

const char spaces[] = "                                                                ";  // 64

// Writes two spaces for each level. While more than 32 levels remain, a full block of 64 spaces
// covers 32 of them: level 40 gives 64 spaces and then 16. Level 32 skips the loop and takes all
// 64 in the last call, the most the block holds, so the loop bound and the block size must change
// together. Level 0 writes nothing.
void writeIndentation(com::Sink& sink, int level)
{
    int remaining = level;
    while (remaining > 32) {
        sink.writeAll(spaces, 64);
        remaining -= 32;
    }
    if (remaining > 0)
        sink.writeAll(spaces, 2 * remaining);
}

const char lineEnd[] = "\r\n";

void writeQuoted(com::Sink& sink, const char* text, int length)
{
    sink.writeAll("\"", 1);
    Json::writeEscaped(sink, text, length);
    sink.writeAll("\"", 1);
}

// JsonObject compares keys by address, so a text key must first become its interned atom. That
// holds for lookups too: merely asking for a key interns its text.
com::Atom* atomOf(const char* key) { return com::Atom::intern(key); }
com::Atom* atomOf(const com::String& key) { return com::Atom::intern(key.cString(), key.length()); }

}  // namespace

// ---------------------------------------------------------------------------
// Json

bool Json::getArray(JsonArray*&) { return false; }
// These defaults leave the caller's variable untouched, so the returned bool must be tested before
// the variable is read.
bool Json::getArray(const JsonArray*&) const { return false; }
bool Json::getBoolean(bool&) const { return false; }
bool Json::isFalse() const { return false; }
bool Json::isNull() const { return false; }
bool Json::getNumber(int32_t&) const { return false; }
bool Json::isObject(JsonObject*&) { return false; }
bool Json::isObject(const JsonObject*&) const { return false; }
bool Json::getString(com::String&) const { return false; }
bool Json::isTrue() const { return false; }

// Scalars look the same in both layouts, so the level is ignored here; JsonArray and JsonObject
// override this to break lines.
void Json::writeIndented(int, com::Sink& sink) const { write(sink); }

// Widens the 32-bit answer, so a kind has to supply only that one. The local must be an int32_t to
// select the 32-bit overload; with an int64_t this method would call itself without end.
bool Json::getNumber(int64_t& value) const
{
    int32_t number;
    if (!getNumber(number))
        return false;
    value = number;
    return true;
}

// The shared instances are handed out with no reference added. Containers retain and release them
// like other values, which balances out and leaves the instance's own reference in place.
Json* Json::trueValue() { return &trueInstance; }
Json* Json::falseValue() { return &falseInstance; }
Json* Json::nullValue() { return &nullInstance; }
Json* Json::booleanValue(bool value) { return value ? trueValue() : falseValue(); }

// Sends unchanged stretches in one call each; run is the index of the first byte not yet written.
// For the text ab"c the quote at index 2 sends ab, then the backslash and quote pair, and sets run
// to 3; the call after the loop sends c. Text without escapes goes out in a single call, and
// length 0 writes nothing.
void Json::writeEscaped(com::Sink& sink, const char* text, int length)
{
    const char* table = escapeTable();
    // The bytes are read as unsigned because a plain char from 0x80 up may be negative and would
    // index in front of the table.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    int run = 0;
    for (int i = 0; i < length; ++i) {
        char escape = table[bytes[i]];
        if (!escape)
            continue;
        if (i > run)
            sink.writeAll(text + run, i - run);
        run = i + 1;
        if (escape != 'u') {
            char pair[2] = {'\\', escape};
            sink.writeAll(pair, 2);
            continue;
        }
        // Bytes from 0x80 are Windows-1252: the euro sign, curly quotes and
        // dashes leave as their own characters, not as C1 controls.
        unsigned code = com::windows1252ToUnicode(bytes[i]);
        // The digits go out from the highest four bits to the lowest: byte 0x80 has the code
        // 0x20AC, so its digits are 2, 0, A and C.
        char form[6] = {'\\',
                        'u',
                        com::hexDigit(code >> 12),
                        com::hexDigit(code >> 8),
                        com::hexDigit(code >> 4),
                        com::hexDigit(code)};
        sink.writeAll(form, 6);
    }
    if (length > run)
        sink.writeAll(text + run, length - run);
}

void Json::writeText(com::Sink& sink, bool indented) const
{
    if (indented)
        writeIndentedText(sink);
    else
        write(sink);
}

// The final line end belongs to the document and not to the value, so it is written here and not
// in writeIndented, which also runs for nested values. The compact form gets no line end.
void Json::writeIndentedText(com::Sink& sink) const
{
    writeIndented(0, sink);
    sink.writeAll(lineEnd, 2);
}

// The sink lives only for this call, so it is gone before the string and file forms copy from the
// stream or close it.
void Json::writeToStream(com::Stream* stream, bool indented) const
{
    com::Stream::Sink sink(stream);
    writeText(sink, indented);
}

void Json::writeIndentedToStream(com::Stream* stream) const { writeToStream(stream, true); }

void Json::writeToString(com::String& text, bool indented) const
{
    // The scope bounds the life of whatever is autoreleased during the write, so the text is
    // copied out while it is still open.
    com::AutoreleaseScope scope;
    com::MemoryStream* memory = com::MemoryStream::create(0);
    writeToStream(memory, indented);
    memory->copyTo(text);
}

void Json::writeIndentedToString(com::String& text) const { writeToString(text, true); }

void Json::writeToFile(const file::Path& path, bool indented) const
{
    com::AutoreleaseScope scope;
    com::FileStream* file = com::FileStream::createAlways(path);
    writeToStream(file, indented);
    // Reached only when the whole value has been written, and still inside the scope.
    file->close();
}

void Json::writeToNewFile(const file::Path& path, bool indented) const
{
    com::AutoreleaseScope scope;
    com::FileStream* file = com::FileStream::createNew(path);
    writeToStream(file, indented);
    file->close();
}

// The reader lives on the stack, yet the tree outlives it, because the reader retains and
// autoreleases its result. The caller owns no reference and must retain the value to keep it
// beyond the current pool. Malformed text is reported by an exception, not by a null result.
Json* Json::parse(com::Well& well, com::Progress* progress)
{
    JsonReader reader;
    return reader.start(well, progress);
}

Json* Json::parse(com::Well& well) { return parse(well, nullptr); }

Json* Json::parse(com::Stream* stream) { return parse(stream, nullptr); }

Json* Json::parse(com::Stream* stream, com::Progress* progress)
{
    com::Stream::Well well(stream);
    return parse(well, progress);
}

Json* Json::parse(const com::String& text)
{
    JsonReader reader;
    return reader.start(text);
}

// ---------------------------------------------------------------------------
// JsonArray

JsonArray::JsonArray() : Json(KindArray), _items(new adt::List<Json>()) {}

// The one reference from new goes to the autorelease pool, so the caller must retain the array, or
// put it into a container, to keep it. JsonReader calls new directly and adopts that reference,
// which avoids the pool entry.
JsonArray* JsonArray::create()
{
    auto* array = new JsonArray();
    array->autorelease();
    return array;
}

// The field is cleared before the list is released, so the array no longer points at a list that
// is going away. The base part comes last because it ends the object itself.
void JsonArray::dealloc()
{
    adt::List<Json>* items = _items;
    _items = nullptr;
    if (items)
        items->release();
    Json::dealloc();
}

// A deep copy: cloning [1,[2]] makes two new arrays and two new numbers, and later changes to one
// tree don't show in the other. The constants clone to their shared instance.
Json* JsonArray::clone() const
{
    JsonArray* copy = create();
    IterateConst items(this);
    const Json* item;
    while (items.next(item))
        copy->append(item->clone());
    return copy;
}

// Walks both arrays in step, so order counts. Both iterators advance before the answers are
// compared, which is how a difference in length shows: [1,2] against [1] fails in the second step,
// when only one side still has an item. Two empty arrays are equal.
bool JsonArray::equals(const Json* other) const
{
    const JsonArray* array;
    if (!other->getArray(array))
        return false;
    IterateConst mine(this), theirs(array);
    for (;;) {
        const Json* a;
        const Json* b;
        bool more = mine.next(a);
        if (more != theirs.next(b))
            return false;
        if (!more)
            return true;
        if (!a->equals(b))
            return false;
    }
}

bool JsonArray::getArray(JsonArray*& array)
{
    array = this;
    return true;
}

bool JsonArray::getArray(const JsonArray*& array) const
{
    array = this;
    return true;
}

void JsonArray::write(com::Sink& sink) const
{
    sink.writeAll("[", 1);
    IterateConst items(this);
    const Json* item;
    // The comma goes in front of each item but the first, so the loop needs no look ahead to know
    // which item is the last.
    bool first = true;
    while (items.next(item)) {
        if (!first)
            sink.writeAll(",", 1);
        first = false;
        item->write(sink);
    }
    sink.writeAll("]", 1);
}

// The opening bracket is written without indentation because the caller has already placed the
// cursor, after a key or after its own indentation. At level 0, [1,2] becomes a line with the
// bracket, two lines indented by two spaces, and the closing bracket at the margin. No line end
// follows it: the parent adds a comma or a line end of its own.
void JsonArray::writeIndented(int level, com::Sink& sink) const
{
    if (isEmpty()) {
        sink.writeAll("[]", 2);
        return;
    }
    sink.writeAll("[\r\n", 3);
    IterateConst items(this);
    const Json* item;
    bool first = true;
    while (items.next(item)) {
        if (!first)
            sink.writeAll(",\r\n", 3);
        first = false;
        writeIndentation(sink, level + 1);
        item->writeIndented(level + 1, sink);
    }
    sink.writeAll(lineEnd, 2);
    writeIndentation(sink, level);
    sink.writeAll("]", 1);
}

bool JsonArray::append(Json* value) { return _items->append(value); }
bool JsonArray::appendBoolean(bool value) { return append(booleanValue(value)); }
bool JsonArray::appendFalse() { return append(falseValue()); }
bool JsonArray::appendNull() { return append(nullValue()); }
bool JsonArray::appendTrue() { return append(trueValue()); }
// The typed forms hand the new value's one reference to the container: a tree read from a large
// document keeps no autorelease entry for each of its values. A value the container refuses goes
// at once instead of with the pool.
bool JsonArray::appendNumber(int32_t value)
{
    com::Retained<Json> number;
    number.adopt(new JsonNumber(value));
    return append(number.get());
}
bool JsonArray::appendString(const com::String& text)
{
    com::Retained<Json> string;
    string.adopt(new JsonString(text));
    return append(string.get());
}
// Moves the text into the new value, so a string the reader has just built is not passed through
// another constructor copy. The list's answer is not passed on.
void JsonArray::appendNewString(com::String&& text)
{
    com::Retained<Json> string;
    string.adopt(new JsonString(std::move(text)));
    append(string.get());
}

bool JsonArray::prepend(Json* value) { return _items->prepend(value); }
bool JsonArray::prependBoolean(bool value) { return prepend(booleanValue(value)); }
bool JsonArray::prependFalse() { return prepend(falseValue()); }
bool JsonArray::prependNull() { return prepend(nullValue()); }
bool JsonArray::prependTrue() { return prepend(trueValue()); }
// Goes through create, unlike appendNumber, so the number has an autorelease entry and lives at
// least until its pool is emptied.
bool JsonArray::prependNumber(int32_t value) { return prepend(JsonNumber::create(value)); }
bool JsonArray::prependString(const com::String& text) { return prepend(JsonString::create(text)); }

// The list works on non-const items, hence the cast; the anchor only marks the place and this
// method does not change it.
bool JsonArray::insertAfter(Json* value, const Json* anchor)
{
    return _items->insertAfter(value, const_cast<Json*>(anchor));
}
bool JsonArray::insertAfterBoolean(bool value, const Json* anchor) { return insertAfter(booleanValue(value), anchor); }
bool JsonArray::insertAfterFalse(const Json* anchor) { return insertAfter(falseValue(), anchor); }
bool JsonArray::insertAfterNull(const Json* anchor) { return insertAfter(nullValue(), anchor); }
bool JsonArray::insertAfterTrue(const Json* anchor) { return insertAfter(trueValue(), anchor); }
bool JsonArray::insertAfterNumber(int32_t value, const Json* anchor)
{
    return insertAfter(JsonNumber::create(value), anchor);
}
bool JsonArray::insertAfterString(const com::String& text, const Json* anchor)
{
    return insertAfter(JsonString::create(text), anchor);
}

bool JsonArray::insertBefore(Json* value, const Json* anchor)
{
    return _items->insertBefore(value, const_cast<Json*>(anchor));
}
bool JsonArray::insertBeforeBoolean(bool value, const Json* anchor)
{
    return insertBefore(booleanValue(value), anchor);
}
bool JsonArray::insertBeforeFalse(const Json* anchor) { return insertBefore(falseValue(), anchor); }
bool JsonArray::insertBeforeNull(const Json* anchor) { return insertBefore(nullValue(), anchor); }
bool JsonArray::insertBeforeTrue(const Json* anchor) { return insertBefore(trueValue(), anchor); }
bool JsonArray::insertBeforeNumber(int32_t value, const Json* anchor)
{
    return insertBefore(JsonNumber::create(value), anchor);
}
bool JsonArray::insertBeforeString(const com::String& text, const Json* anchor)
{
    return insertBefore(JsonString::create(text), anchor);
}

bool JsonArray::remove(const Json* item) { return _items->remove(const_cast<Json*>(item)); }
void JsonArray::removeAll() { _items->clear(); }
int32_t JsonArray::count() const { return _items->count(); }
bool JsonArray::isEmpty() const { return _items->isEmpty(); }
bool JsonArray::first(Json*& item) { return _items->first(item); }
// A const Json*& cannot be handed to the list, which fills in a Json*, so a local receives the
// item first. The caller's variable is set only on success. The const forms of last and isSingle
// and IterateConst::next work the same way.
bool JsonArray::first(const Json*& item) const
{
    Json* found;
    if (!_items->first(found))
        return false;
    item = found;
    return true;
}
bool JsonArray::last(Json*& item) { return _items->last(item); }
bool JsonArray::last(const Json*& item) const
{
    Json* found;
    if (!_items->last(found))
        return false;
    item = found;
    return true;
}
bool JsonArray::isSingle(Json*& item) { return _items->single(item); }
bool JsonArray::isSingle(const Json*& item) const
{
    Json* found;
    if (!_items->single(found))
        return false;
    item = found;
    return true;
}

// A null array is passed on as a null list instead of being dereferenced.
JsonArray::Iterate::Iterate(JsonArray* array) : _cursor(array ? array->_items : nullptr) {}
bool JsonArray::Iterate::next(Json*& item) { return _cursor.next(item); }

JsonArray::IterateConst::IterateConst(const JsonArray* array) : _cursor(array ? array->_items : nullptr) {}
bool JsonArray::IterateConst::next(const Json*& item)
{
    Json* found;
    if (!_cursor.next(found))
        return false;
    item = found;
    return true;
}

// ---------------------------------------------------------------------------
// JsonObject

JsonObject::JsonObject() : Json(KindObject) {}

JsonObject* JsonObject::create()
{
    auto* object = new JsonObject();
    object->autorelease();
    return object;
}

void JsonObject::dealloc()
{
    releaseMembers();
    Json::dealloc();
}

namespace {

// Orders keys by address. The pointers are compared as integers because the language does not
// specify < for pointers to unrelated objects. This order has nothing to do with spelling or with
// the order of insertion, so the members of an object can be written in a different order from one
// run to the next.
bool keyBefore(const com::Atom* a, const com::Atom* b)
{
    return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
}

}  // namespace

// Finds the first index whose key does not come before the given one, or _count when there is
// none. With keys at addresses 10, 20 and 30, key 20 gives 1 and the absent 25 gives 2. The result
// is thus the key's own place or the place to insert it; the caller tells which by checking
// against _count and then comparing the key there.
int32_t JsonObject::lowerBound(const com::Atom* key) const
{
    int32_t low = 0, high = _count;
    while (low < high) {
        // Adding half the distance to low avoids the sum low + high, which could overflow.
        int32_t middle = low + (high - low) / 2;
        if (keyBefore(_members[middle].key, key))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Finds the first index whose key comes after the given one. With addresses 10, 20 and 30, key 20
// gives 2, and so does the absent 25. Iteration uses this to go on behind a key whether or not it
// is still a member.
int32_t JsonObject::upperBound(const com::Atom* key) const
{
    int32_t low = 0, high = _count;
    while (low < high) {
        int32_t middle = low + (high - low) / 2;
        if (keyBefore(key, _members[middle].key))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The size in bytes chooses between the arena and malloc, and freeMembers repeats the same test.
// Its capacity argument must therefore be exactly the one used here, or the block could go back to
// the wrong allocator. The block comes back uninitialised.
JsonObject::Member* JsonObject::allocateMembers(int32_t capacity)
{
    const size_t bytes = size_t(capacity) * sizeof(Member);
    void* members = bytes <= com::Arena::Largest ? com::Arena::allocate(bytes) : std::malloc(bytes);
    if (!members)
        throw std::bad_alloc();
    return static_cast<Member*>(members);
}

void JsonObject::freeMembers(Member* members, int32_t capacity)
{
    if (!members)
        return;
    const size_t bytes = size_t(capacity) * sizeof(Member);
    if (bytes <= com::Arena::Largest)
        com::Arena::release(members, bytes);
    else
        std::free(members);
}

// Grows by doubling, from at least 4: the first member makes room for 4 and the fifth for 8. Above
// half of INT32_MAX a doubling would overflow, so the capacity jumps to the maximum. An object
// filled by takeMembers can start from an odd size: a full capacity of 5 goes to 10.
void JsonObject::reserve(int32_t wanted)
{
    if (wanted <= _capacity)
        return;
    int32_t capacity = _capacity < 4 ? 4 : _capacity;
    while (capacity < wanted)
        capacity = capacity > (INT32_MAX / 2) ? INT32_MAX : capacity * 2;
    // The new block is obtained before the old one is touched, so the object is unchanged if this
    // throws.
    Member* grown = allocateMembers(capacity);
    // The members move together with the references they hold, so nothing is retained or released.
    // The test also keeps the null block of a new object out of memcpy.
    if (_count > 0)
        std::memcpy(grown, _members, size_t(_count) * sizeof(Member));
    freeMembers(_members, _capacity);
    _members = grown;
    _capacity = capacity;
}

// The index must come from lowerBound for this same key, with no change to the object in between,
// and the key must be absent; otherwise the sorted order or the uniqueness of keys breaks. The
// value is retained, while the key is stored as a bare pointer.
void JsonObject::insertAt(int32_t at, com::Atom* key, Json* value)
{
    // Comes first because it can throw and can replace _members. After it, with 3 members and an
    // insertion at 1, the two members from index 1 on move up one place.
    reserve(_count + 1);
    std::memmove(_members + at + 1, _members + at, size_t(_count - at) * sizeof(Member));
    _members[at] = Member{key, com::retain(value)};
    ++_count;
}

void JsonObject::releaseMembers()
{
    // The object is empty before any value goes: a release may run code that
    // reaches back into it.
    Member* members = _members;
    int32_t count = _count;
    int32_t capacity = _capacity;
    _members = nullptr;
    _count = 0;
    _capacity = 0;
    // Only the values carry a reference; the keys are atoms that the object never retained.
    for (int32_t i = 0; i < count; ++i)
        com::release(members[i].value);
    freeMembers(members, capacity);
}

// Takes over the references held by the given members, sorts them in place and keeps the first of
// each key. For {"a":1,"a":2} the stable sort leaves 1 in front of 2, so a is 1 and the value 2 is
// released. Afterwards the caller must drop its entries without releasing them, as each reference
// has been moved or given up. A count of 0 leaves the object empty.
void JsonObject::takeMembers(Member* members, int32_t count)
{
    COM_ASSERT(_count==0);
    // Objects are mostly small: an insertion sort, which is stable, takes no buffer.
    const auto before = [](const Member& a, const Member& b) { return keyBefore(a.key, b.key); };
    if (count <= 32) {
        for (int32_t i = 1; i < count; ++i) {
            const Member member = members[i];
            int32_t at = i;
            for (; at > 0 && before(member, members[at - 1]); --at)
                members[at] = members[at - 1];
            members[at] = member;
        }
    } else {
        std::stable_sort(members, members + count, before);
    }
    // Equal keys are neighbours after the sort, so comparing with the previous one finds the
    // duplicates. Counting them first lets the block have exactly the size needed.
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i)
        kept += i == 0 || members[i].key != members[i - 1].key;
    if (kept == 0)
        return;
    // If this throws, no reference has moved yet and the caller's list still owns them all.
    _members = allocateMembers(kept);
    _capacity = kept;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0 && members[i].key == members[i - 1].key)
            com::release(members[i].value);
        else
            _members[_count++] = members[i];
    }
}

// The copy is deep, like an array's. The keys arrive in sorted order, so each add lands at the end
// and moves no members.
Json* JsonObject::clone() const
{
    JsonObject* copy = create();
    IterateConst members(this);
    com::Atom* key;
    const Json* value;
    while (members.next(key, value))
        copy->add(key, value->clone());
    return copy;
}

// Both objects are sorted by the same atom addresses, so equal keys meet in step whatever order
// they were added in: {"a":1,"b":2} equals {"b":2,"a":1}. Equal texts share one atom, which is why
// comparing the key pointers is enough.
bool JsonObject::equals(const Json* other) const
{
    const JsonObject* object;
    if (!other->isObject(object))
        return false;
    IterateConst mine(this), theirs(object);
    for (;;) {
        com::Atom *keyA, *keyB;
        const Json *a, *b;
        bool more = mine.next(keyA, a);
        if (more != theirs.next(keyB, b))
            return false;
        if (!more)
            return true;
        if (keyA != keyB || !a->equals(b))
            return false;
    }
}

bool JsonObject::isObject(JsonObject*& object)
{
    object = this;
    return true;
}

bool JsonObject::isObject(const JsonObject*& object) const
{
    object = this;
    return true;
}

void JsonObject::write(com::Sink& sink) const
{
    sink.writeAll("{", 1);
    IterateConst members(this);
    com::Atom* key;
    const Json* value;
    bool first = true;
    while (members.next(key, value)) {
        if (!first)
            sink.writeAll(",", 1);
        first = false;
        writeQuoted(sink, com::Atom::text(key), com::Atom::length(key));
        sink.writeAll(":", 1);
        value->write(sink);
    }
    sink.writeAll("}", 1);
}

// Follows the layout of arrays, with the key after the indentation and a space after the colon.
// The value starts on the same line, so a nested object opens right behind its key and closes at
// the key's indentation.
void JsonObject::writeIndented(int level, com::Sink& sink) const
{
    if (isEmpty()) {
        sink.writeAll("{}", 2);
        return;
    }
    sink.writeAll("{\r\n", 3);
    IterateConst members(this);
    com::Atom* key;
    const Json* value;
    bool first = true;
    while (members.next(key, value)) {
        if (!first)
            sink.writeAll(",\r\n", 3);
        first = false;
        writeIndentation(sink, level + 1);
        sink.writeAll("\"", 1);
        writeEscaped(sink, com::Atom::text(key), com::Atom::length(key));
        sink.writeAll("\": ", 3);
        value->writeIndented(level + 1, sink);
    }
    sink.writeAll(lineEnd, 2);
    writeIndentation(sink, level);
    sink.writeAll("}", 1);
}

// The C-text and com::String key forms intern their key and go on as the atom form.
#define JSON_KEY_FORMS(result, name, constness, parameters, arguments)                                                 \
    result JsonObject::name(parameters, const char* key) constness { return name(arguments, atomOf(key)); }            \
    result JsonObject::name(parameters, const com::String& key) constness { return name(arguments, atomOf(key)); }
// For methods whose only parameter is the key. An empty constness argument produces a non-const
// method.
#define JSON_KEY_FORMS_ONLY(result, name, constness)                                                                   \
    result JsonObject::name(const char* key) constness { return name(atomOf(key)); }                                   \
    result JsonObject::name(const com::String& key) constness { return name(atomOf(key)); }
// For methods that take the key first. The last macro argument must repeat the parameter's name,
// because the generated body passes it on by that name.
#define JSON_KEY_FORMS_FIRST(result, name, parameters, arguments)                                                      \
    result JsonObject::name(const char* key, parameters) { return name(atomOf(key), arguments); }                      \
    result JsonObject::name(const com::String& key, parameters) { return name(atomOf(key), arguments); }

bool JsonObject::find(Json*& value, com::Atom* key)
{
    // The test against _count must come before the member is read, since a key behind all the
    // others gives an index past the last member. The value found still belongs to the object and
    // is not retained for the caller.
    int32_t at = lowerBound(key);
    if (at == _count || _members[at].key != key)
        return false;
    value = _members[at].value;
    return true;
}
// Shares the search with the non-const form, which changes nothing in the object; only the type of
// the result differs.
bool JsonObject::find(const Json*& value, com::Atom* key) const
{
    Json* found;
    if (!const_cast<JsonObject*>(this)->find(found, key))
        return false;
    value = found;
    return true;
}
JSON_KEY_FORMS(bool, find, , Json*& value, value)
JSON_KEY_FORMS(bool, find, const, const Json*& value, value)

bool JsonObject::findArray(JsonArray*& value, com::Atom* key)
{
    Json* found;
    // False means either that the key is missing or that its value is of another kind; the caller
    // cannot tell which. The && also keeps the getter from being called through a pointer that
    // find did not set. The other typed lookups follow this pattern.
    return find(found, key) && found->getArray(value);
}
bool JsonObject::findArray(const JsonArray*& value, com::Atom* key) const
{
    const Json* found;
    return find(found, key) && found->getArray(value);
}
JSON_KEY_FORMS(bool, findArray, , JsonArray*& value, value)
JSON_KEY_FORMS(bool, findArray, const, const JsonArray*& value, value)

bool JsonObject::findBoolean(bool& value, com::Atom* key) const
{
    const Json* found;
    return find(found, key) && found->getBoolean(value);
}
JSON_KEY_FORMS(bool, findBoolean, const, bool& value, value)

bool JsonObject::findNumber(int32_t& value, com::Atom* key) const
{
    const Json* found;
    return find(found, key) && found->getNumber(value);
}
JSON_KEY_FORMS(bool, findNumber, const, int32_t& value, value)

bool JsonObject::findNumber(int64_t& value, com::Atom* key) const
{
    const Json* found;
    return find(found, key) && found->getNumber(value);
}
JSON_KEY_FORMS(bool, findNumber, const, int64_t& value, value)

bool JsonObject::findObject(JsonObject*& value, com::Atom* key)
{
    Json* found;
    return find(found, key) && found->isObject(value);
}
bool JsonObject::findObject(const JsonObject*& value, com::Atom* key) const
{
    const Json* found;
    return find(found, key) && found->isObject(value);
}
JSON_KEY_FORMS(bool, findObject, , JsonObject*& value, value)
JSON_KEY_FORMS(bool, findObject, const, const JsonObject*& value, value)

bool JsonObject::findString(com::String& value, com::Atom* key) const
{
    const Json* found;
    return find(found, key) && found->getString(value);
}
JSON_KEY_FORMS(bool, findString, const, com::String& value, value)

bool JsonObject::contains(com::Atom* key) const
{
    int32_t at = lowerBound(key);
    return at < _count && _members[at].key == key;
}
JSON_KEY_FORMS_ONLY(bool, contains, const)

bool JsonObject::add(com::Atom* key, Json* value)
{
    // A key that is already present keeps its value: after adding a with 1, adding a with 2
    // returns false and changes nothing. Use replace to overwrite.
    int32_t at = lowerBound(key);
    if (at < _count && _members[at].key == key)
        return false;
    insertAt(at, key, value);
    return true;
}
bool JsonObject::addBoolean(com::Atom* key, bool value) { return add(key, booleanValue(value)); }
bool JsonObject::addFalse(com::Atom* key) { return add(key, falseValue()); }
bool JsonObject::addNull(com::Atom* key) { return add(key, nullValue()); }
bool JsonObject::addTrue(com::Atom* key) { return add(key, trueValue()); }
bool JsonObject::addNumber(com::Atom* key, int32_t value)
{
    com::Retained<Json> number;
    number.adopt(new JsonNumber(value));
    return add(key, number.get());
}
bool JsonObject::addString(com::Atom* key, const com::String& value)
{
    com::Retained<Json> string;
    string.adopt(new JsonString(value));
    return add(key, string.get());
}
JSON_KEY_FORMS_FIRST(bool, add, Json* value, value)
JSON_KEY_FORMS_FIRST(bool, addBoolean, bool value, value)
JSON_KEY_FORMS_ONLY(bool, addFalse, )
JSON_KEY_FORMS_ONLY(bool, addNull, )
JSON_KEY_FORMS_ONLY(bool, addTrue, )
JSON_KEY_FORMS_FIRST(bool, addNumber, int32_t value, value)
JSON_KEY_FORMS_FIRST(bool, addString, const com::String& value, value)

bool JsonObject::replace(com::Atom* key, Json* value)
{
    // Adds the member when the key is missing, using the index just found, and overwrites it
    // otherwise. Both ways return true.
    int32_t at = lowerBound(key);
    if (at == _count || _members[at].key != key) {
        insertAt(at, key, value);
        return true;
    }
    Json* old = _members[at].value;
    // The new value is retained and stored before the old one is released. If both are the same
    // object, its count cannot fall to zero in between, and code run by the release finds the new
    // value in place.
    _members[at].value = com::retain(value);
    com::release(old);
    return true;
}
bool JsonObject::replaceBoolean(com::Atom* key, bool value) { return replace(key, booleanValue(value)); }
bool JsonObject::replaceFalse(com::Atom* key) { return replace(key, falseValue()); }
bool JsonObject::replaceNull(com::Atom* key) { return replace(key, nullValue()); }
bool JsonObject::replaceTrue(com::Atom* key) { return replace(key, trueValue()); }
bool JsonObject::replaceNumber(com::Atom* key, int32_t value) { return replace(key, JsonNumber::create(value)); }
bool JsonObject::replaceString(com::Atom* key, const com::String& value)
{
    return replace(key, JsonString::create(value));
}
JSON_KEY_FORMS_FIRST(bool, replace, Json* value, value)
JSON_KEY_FORMS_FIRST(bool, replaceBoolean, bool value, value)
JSON_KEY_FORMS_ONLY(bool, replaceFalse, )
JSON_KEY_FORMS_ONLY(bool, replaceNull, )
JSON_KEY_FORMS_ONLY(bool, replaceTrue, )
JSON_KEY_FORMS_FIRST(bool, replaceNumber, int32_t value, value)
JSON_KEY_FORMS_FIRST(bool, replaceString, const com::String& value, value)

bool JsonObject::remove(com::Atom* key)
{
    int32_t at = lowerBound(key);
    if (at == _count || _members[at].key != key)
        return false;
    Json* value = _members[at].value;
    // Closes the gap: with 4 members and a removal at 1, the two behind it move down one place.
    // The capacity stays as it is.
    std::memmove(_members + at, _members + at + 1, size_t(_count - at - 1) * sizeof(Member));
    --_count;
    // Released only when the object is whole again.
    com::release(value);
    return true;
}
JSON_KEY_FORMS_ONLY(bool, remove, )

#undef JSON_KEY_FORMS
#undef JSON_KEY_FORMS_ONLY
#undef JSON_KEY_FORMS_FIRST

void JsonObject::removeAll() { releaseMembers(); }
int32_t JsonObject::count() const { return _count; }
bool JsonObject::isEmpty() const { return _count == 0; }

JsonObject::Iterate::Iterate(JsonObject* object) : _object(object) {}
bool JsonObject::Iterate::next(com::Atom*& key, Json*& value)
{
    if (!_object)
        return false;
    // _next is the index behind the member given last, so that member should still stand at _next
    // - 1. If the keys are A, B and C and A is removed after it was given, index 0 now holds B;
    // upperBound of A is then 0, and B comes next instead of being skipped.
    int32_t at = _next;
    // Members removed or added since the last step moved the one given last:
    // go on after its key.
    if (_given && (at > _object->_count || _object->_members[at - 1].key != _last))
        at = _object->upperBound(_last);
    // Clearing the object makes the end final: later calls return false even if members are added.
    // A null object given to the constructor ends the same way at once.
    if (at >= _object->_count) {
        _object = nullptr;
        return false;
    }
    const Member& member = _object->_members[at];
    key = member.key;
    value = member.value;
    _last = member.key;
    _given = true;
    _next = at + 1;
    return true;
}

// The cast lets both iterators share one cursor, which only reads the object; values come out as
// const again.
JsonObject::IterateConst::IterateConst(const JsonObject* object) : _cursor(const_cast<JsonObject*>(object)) {}
bool JsonObject::IterateConst::next(com::Atom*& key, const Json*& value)
{
    Json* found;
    if (!_cursor.next(key, found))
        return false;
    value = found;
    return true;
}

// ---------------------------------------------------------------------------
// JsonString, JsonNumber

JsonString::JsonString(const com::String& text) : Json(KindString), _text(text) {}
JsonString::JsonString(com::String&& text) : Json(KindString), _text(std::move(text)) {}

JsonString* JsonString::create(const com::String& text)
{
    auto* string = new JsonString(text);
    string->autorelease();
    return string;
}

Json* JsonString::clone() const { return create(_text); }

// Other kinds answer false to getString, so the string "1" does not equal the number 1.
bool JsonString::equals(const Json* other) const
{
    com::String text;
    return other->getString(text) && _text.equals(text);
}

bool JsonString::getString(com::String& text) const
{
    text = _text;
    return true;
}

void JsonString::write(com::Sink& sink) const { writeQuoted(sink, _text.cString(), _text.length()); }

JsonNumber::JsonNumber(int32_t value) : Json(KindNumber), _value(value) {}

JsonNumber* JsonNumber::create(int32_t value)
{
    auto* number = new JsonNumber(value);
    number->autorelease();
    return number;
}

Json* JsonNumber::clone() const { return create(_value); }

bool JsonNumber::equals(const Json* other) const
{
    int32_t value;
    return other->getNumber(value) && value == _value;
}

bool JsonNumber::getNumber(int32_t& value) const
{
    value = _value;
    return true;
}

// The longest text, -2147483648, has 11 characters and fits with its terminating zero. snprintf
// returns the length without that zero, which is what the sink needs.
void JsonNumber::write(com::Sink& sink) const
{
    char text[16];
    int length = snprintf(text, sizeof text, "%d", _value);
    sink.writeAll(text, length);
}

// ---------------------------------------------------------------------------
// The constants

JsonTrue::JsonTrue() : Json(KindTrue) {}
// The shared instance has static storage and must not end like a value made with new. Arriving
// here means that more references were released than were taken. The other two constants do the
// same.
void JsonTrue::dealloc() { throw e::ShouldNotGetHere(__FILE__, __LINE__); }
Json* JsonTrue::clone() const { return trueValue(); }
// Compares by asking the other value what it is, so no cast is needed and each other kind simply
// answers false.
bool JsonTrue::equals(const Json* other) const { return other->isTrue(); }
bool JsonTrue::getBoolean(bool& value) const
{
    value = true;
    return true;
}
bool JsonTrue::isTrue() const { return true; }
void JsonTrue::write(com::Sink& sink) const { sink.writeAll("true", 4); }

JsonFalse::JsonFalse() : Json(KindFalse) {}
void JsonFalse::dealloc() { throw e::ShouldNotGetHere(__FILE__, __LINE__); }
Json* JsonFalse::clone() const { return falseValue(); }
bool JsonFalse::equals(const Json* other) const { return other->isFalse(); }
bool JsonFalse::getBoolean(bool& value) const
{
    value = false;
    return true;
}
bool JsonFalse::isFalse() const { return true; }
void JsonFalse::write(com::Sink& sink) const { sink.writeAll("false", 5); }

JsonNull::JsonNull() : Json(KindNull) {}
void JsonNull::dealloc() { throw e::ShouldNotGetHere(__FILE__, __LINE__); }
Json* JsonNull::clone() const { return nullValue(); }
bool JsonNull::equals(const Json* other) const { return other->isNull(); }
bool JsonNull::isNull() const { return true; }
void JsonNull::write(com::Sink& sink) const { sink.writeAll("null", 4); }

}  // namespace json
