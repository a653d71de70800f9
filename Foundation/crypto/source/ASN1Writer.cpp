/*
 * Builds ASN.1 elements as a tree in memory and writes them with DER length headers to a sink. The
 * add methods append an item to the innermost open container; the begin and end methods move that
 * position down and up, with the outer containers kept on a stack. An element's length precedes
 * its content, so write makes two passes: encodedSize computes and stores the container lengths
 * from the leaves up, then the items are written using them. Each item belongs to its container
 * through the creator's reference, and the writer owns the root, which is made by the first add.
 */
#include "crypto/ASN1Writer.h"

#include <cstring>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "io/comMemoryBlock.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace crypto {

namespace {

// Content stays below 16 MiB, so three length bytes are always enough.
constexpr int kMaximumContent = 0x1000000;

void checkWriting(bool condition, const char* expression, int line)
{
    if (!condition)
        throw e::Assertion(expression, __FILE__, line);
}

// Bytes taken by the length field: one below 0x80, otherwise a byte giving the count and then one
// to three bytes of length.
int lengthOctets(int contentLength)
{
    checkWriting(contentLength >= 0 && contentLength < kMaximumContent, "contentLength<0x1000000", __LINE__);
    return contentLength < 0x80 ? 1 : contentLength < 0x100 ? 2 : contentLength < 0x10000 ? 3 : 4;
}

int elementSize(int contentLength) { return 1 + lengthOctets(contentLength) + contentLength; }

// The buffer fits the tag and the longest length field, 1 + 4 bytes. A SEQUENCE with 300 (0x12C)
// bytes of content starts 30 82 01 2C.
void writeHeader(com::Sink& sink, uint8_t tag, int contentLength)
{
    uint8_t header[5];
    int n = 0;
    header[n++] = tag;
    switch (lengthOctets(contentLength)) {
    case 1: header[n++] = uint8_t(contentLength); break;
    case 2:
        header[n++] = 0x81;
        header[n++] = uint8_t(contentLength);
        break;
    case 3:
        header[n++] = 0x82;
        header[n++] = uint8_t(contentLength >> 8);
        header[n++] = uint8_t(contentLength);
        break;
    default:
        header[n++] = 0x83;
        header[n++] = uint8_t(contentLength >> 16);
        header[n++] = uint8_t(contentLength >> 8);
        header[n++] = uint8_t(contentLength);
        break;
    }
    sink.writeAll(header, n);
}

// An element whose content bytes are known when it is added.
class ASN1Writer_Bytes : public ASN1Writer::Item {
public:
    ASN1Writer_Bytes(uint8_t tag, std::vector<uint8_t> content) : _tag(tag), _content(std::move(content)) {}
    int encodedSize() override { return elementSize(int(_content.size())); }
    void write(com::Sink& sink) override
    {
        writeHeader(sink, _tag, int(_content.size()));
        // An empty vector may have a null data pointer, so nothing is passed on for it.
        if (!_content.empty())
            sink.writeAll(_content.data(), int(_content.size()));
    }

private:
    uint8_t _tag;
    std::vector<uint8_t> _content;
};

// The root of the tree. It has no tag or length of its own, so several top-level elements are
// simply written one after another.
class ASN1Writer_Base : public ASN1Writer::Container {
public:
    int encodedSize() override { return _contentLength = itemsSize(); }
    void write(com::Sink& sink) override { writeItems(sink); }
};

// write uses the content length that the last encodedSize call stored, so encodedSize must run
// first and no item may be added between the two.
class ASN1Writer_Tagged : public ASN1Writer::Container {
public:
    explicit ASN1Writer_Tagged(uint8_t tag) : _tag(tag) {}
    int encodedSize() override { return elementSize(_contentLength = itemsSize()); }
    void write(com::Sink& sink) override
    {
        writeHeader(sink, _tag, _contentLength);
        writeItems(sink);
    }

private:
    uint8_t _tag;
};

class ASN1Writer_Sequence : public ASN1Writer_Tagged {
public:
    ASN1Writer_Sequence() : ASN1Writer_Tagged(0x30) {}
    bool isSequence() const override { return true; }
};

// Items in the order added: DER's sorting of SET OF is left to the caller.
class ASN1Writer_Set : public ASN1Writer_Tagged {
public:
    ASN1Writer_Set() : ASN1Writer_Tagged(0x31) {}
    bool isSet() const override { return true; }
};

// A BIT STRING whose content is itself encoded elements. _contentLength leaves out the leading
// count of unused bits, so both methods add 1 for it.
class ASN1Writer_Bit_Container : public ASN1Writer::Container {
public:
    bool isBit() const override { return true; }
    int encodedSize() override { return elementSize(1 + (_contentLength = itemsSize())); }
    void write(com::Sink& sink) override
    {
        writeHeader(sink, 0x03, 1 + _contentLength);
        static const uint8_t noUnusedBits = 0;
        sink.writeAll(&noUnusedBits, 1);
        writeItems(sink);
    }
};

// An element encoded beforehand, written as it stands without a further header. The block is
// retained and not copied, so its size must not change between encodedSize and write, or the
// lengths of the enclosing containers would be wrong.
class ASN1Writer_ASN1 : public ASN1Writer::Item {
public:
    explicit ASN1Writer_ASN1(com::MemoryBlock* block) : _block(block) { _block->retain(); }
    int encodedSize() override { return int(_block->size()); }
    void write(com::Sink& sink) override
    {
        if (_block->size() > 0)
            sink.writeAll(_block->data(), _block->size());
    }

protected:
    void dealloc() override
    {
        com::MemoryBlock* block = _block;
        _block = nullptr;
        block->release();
    }

private:
    com::MemoryBlock* _block;
};

// INTEGER content, most significant byte first; reversed takes input that starts with the least
// significant byte. INTEGER is signed, so a leading 00 keeps a number with its top bit set
// positive: 80 becomes 00 80. No input bytes mean zero, which still needs one content byte.
std::vector<uint8_t> integerContent(const uint8_t* data, int length, bool reversed)
{
    checkWriting(length >= 0, "length>=0", __LINE__);
    checkWriting(length == 0 || data != nullptr, "data", __LINE__);
    std::vector<uint8_t> content;
    if (length == 0) {
        content.push_back(0);
        return content;
    }
    content.reserve(size_t(length) + 1);
    uint8_t first = reversed ? data[length - 1] : data[0];
    if (first & 0x80)
        content.push_back(0);
    for (int i = 0; i < length; ++i)
        content.push_back(reversed ? data[length - 1 - i] : data[i]);
    return content;
}

// The first byte is the number of unused bits in the last byte, zero here because whole bytes are
// written.
std::vector<uint8_t> bitContent(const uint8_t* data, int length, bool reversed)
{
    checkWriting(length >= 0, "length>=0", __LINE__);
    checkWriting(length == 0 || data != nullptr, "data", __LINE__);
    std::vector<uint8_t> content;
    content.reserve(size_t(length) + 1);
    content.push_back(0);
    for (int i = 0; i < length; ++i)
        content.push_back(reversed ? data[length - 1 - i] : data[i]);
    return content;
}

// The characters of PrintableString (X.680).
bool isPrintableStringCharacter(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    // strchr also finds the terminating NUL of the list, so a NUL character has to be excluded
    // separately.
    return std::strchr(" '()+,-./:=?", c) != nullptr && c != 0;
}

std::vector<uint8_t> textBytes(const com::String& text)
{
    if (text.isEmpty())
        return {};
    const char* s = text.cString();
    return std::vector<uint8_t>(s, s + text.length());
}

// UTF8String content of a Windows-1252 text.
std::vector<uint8_t> utf8Bytes(const com::String& text)
{
    if (text.isEmpty())
        return {};
    std::string utf8 = com::utf8FromAnsi(text.cString(), text.length());
    return std::vector<uint8_t>(utf8.begin(), utf8.end());
}

}  // namespace

// ---- Container

ASN1Writer::Container::~Container() = default;

// The list is emptied before the items are released, so the container holds no pointer to an item
// that is going away.
void ASN1Writer::Container::dealloc()
{
    std::vector<Item*> items;
    items.swap(_items);
    for (Item* item : items)
        item->release();
    Item::dealloc();
}

// Takes over the caller's reference without retaining, so the caller must not release the item
// afterwards.
void ASN1Writer::Container::add(Item* item)
{
    checkWriting(item != nullptr, "item", __LINE__);
    _items.push_back(item);
}

// Asking each item for its size also makes nested containers store theirs. The sum is 64-bit so
// that it cannot overflow before the limit is checked.
int ASN1Writer::Container::itemsSize()
{
    int64_t total = 0;
    for (Item* item : _items)
        total += item->encodedSize();
    checkWriting(total < kMaximumContent, "contentLength<0x1000000", __LINE__);
    return int(total);
}

void ASN1Writer::Container::writeItems(com::Sink& sink)
{
    for (Item* item : _items)
        item->write(sink);
}

// ---- Writer

ASN1Writer::ASN1Writer() = default;

// The stack holds an extra reference to each outer container, given back first; releasing the root
// then lets go of the whole tree. The innermost container has no reference of the writer's own.
ASN1Writer::~ASN1Writer()
{
    for (Container* container : _stack)
        container->release();
    _stack.clear();
    _current = nullptr;
    if (_base != nullptr) {
        Container* base = _base;
        _base = nullptr;
        base->release();
    }
}

void ASN1Writer::add(Item* item)
{
    if (_base == nullptr) {
        _base = new ASN1Writer_Base;
        _current = _base;
    }
    // The container takes the creator's reference.
    _current->add(item);
}

// add comes first because it creates the root if there is none and puts the new container under
// its parent. The parent is then retained for the stack before the position moves down.
void ASN1Writer::begin(Container* container)
{
    add(container);
    _current->retain();
    _stack.push_back(_current);
    _current = container;
}

// Closes the innermost container, which must be of the kind named by isKind: ending a SET as a
// SEQUENCE is an assertion, reported with the expression and line of the calling end method.
void ASN1Writer::end(bool (Item::*isKind)() const, const char* expression, int line)
{
    checkWriting(_current != nullptr, "_current", __LINE__);
    checkWriting((_current->*isKind)(), expression, line);
    if (_stack.empty())
        return;
    Container* popped = _stack.back();
    _stack.pop_back();
    _current = popped;
    popped->release();  // the base and the containers stay held by their parents
}

void ASN1Writer::beginSequence() { begin(new ASN1Writer_Sequence); }
void ASN1Writer::endSequence() { end(&Item::isSequence, "_current->isSequence()", __LINE__); }
void ASN1Writer::beginSet() { begin(new ASN1Writer_Set); }
void ASN1Writer::endSet() { end(&Item::isSet, "_current->isSet()", __LINE__); }
void ASN1Writer::beginBit() { begin(new ASN1Writer_Bit_Container); }
void ASN1Writer::endBit() { end(&Item::isBit, "_current->isBit()", __LINE__); }

// The shortest two's complement form, as DER requires: 127 is 7F, 128 needs 00 80, -128 is 80 and
// -129 is FF 7F.
void ASN1Writer::addInteger(int32_t value)
{
    int n = (value >= -128 && value <= 127)       ? 1
        : (value >= -32768 && value <= 32767)     ? 2
        : (value >= -8388608 && value <= 8388607) ? 3
                                                  : 4;
    std::vector<uint8_t> content;
    uint32_t bits = uint32_t(value);
    for (int i = n - 1; i >= 0; --i)
        content.push_back(uint8_t(bits >> (8 * i)));
    add(new ASN1Writer_Bytes(0x02, std::move(content)));
}

// A value whose top bit would read as a sign gets one byte more: 0x80 becomes 00 80, and from
// 0x80000000 on there are five bytes. 65537 is 01 00 01.
void ASN1Writer::addUnsigned(uint32_t value)
{
    int n = value < 0x80 ? 1 : value < 0x8000 ? 2 : value <= 0x7FFFFF ? 3 : value < 0x80000000u ? 4 : 5;
    std::vector<uint8_t> content;
    // The fifth byte is set to 0 directly because shifting a 32-bit value by 32 is undefined.
    for (int i = n - 1; i >= 0; --i)
        content.push_back(i >= 4 ? 0 : uint8_t(value >> (8 * i)));
    add(new ASN1Writer_Bytes(0x02, std::move(content)));
}

void ASN1Writer::addIntegerBytes(const void* data, int length)
{
    add(new ASN1Writer_Bytes(0x02, integerContent(static_cast<const uint8_t*>(data), length, false)));
}

void ASN1Writer::addIntegerBytesReversed(const void* data, int length)
{
    add(new ASN1Writer_Bytes(0x02, integerContent(static_cast<const uint8_t*>(data), length, true)));
}

void ASN1Writer::addBits(const void* data, int length)
{
    add(new ASN1Writer_Bytes(0x03, bitContent(static_cast<const uint8_t*>(data), length, false)));
}

void ASN1Writer::addBitsReversed(const void* data, int length)
{
    add(new ASN1Writer_Bytes(0x03, bitContent(static_cast<const uint8_t*>(data), length, true)));
}

void ASN1Writer::addNull() { add(new ASN1Writer_Bytes(0x05, {})); }

void ASN1Writer::addObject(ASN1Object* object)
{
    checkWriting(object != nullptr, "object", __LINE__);
    add(new ASN1Writer_Bytes(0x06,
                             std::vector<uint8_t>(object->content(), object->content() + object->contentLength())));
}

// PrintableString when each character is allowed there, which includes the empty text; otherwise
// UTF8String. One '@' or '_' is enough to change the type.
void ASN1Writer::addString(const com::String& text)
{
    bool printable = true;
    for (int i = 0; printable && i < text.length(); ++i)
        printable = isPrintableStringCharacter(text.characterAtIndex(i));
    if (printable)
        add(new ASN1Writer_Bytes(0x13, textBytes(text)));
    else
        add(new ASN1Writer_Bytes(0x0C, utf8Bytes(text)));
}

void ASN1Writer::addIA5String(const com::String& text)
{
    bool ascii = true;
    for (int i = 0; ascii && i < text.length(); ++i)
        ascii = (uint8_t(text.characterAtIndex(i)) & 0x80) == 0;
    if (ascii)
        add(new ASN1Writer_Bytes(0x16, textBytes(text)));
    else
        add(new ASN1Writer_Bytes(0x0C, utf8Bytes(text)));
}

// 13 characters are the length of the form YYMMDDHHMMSSZ. They are copied while the calendar that
// supplied the text still exists.
void ASN1Writer::addUTCTime(const com::Clock& clock)
{
    com::Calendar calendar;
    calendar.setClock(clock);
    const char* text = calendar.asn1UtcTimeText();
    add(new ASN1Writer_Bytes(0x17, std::vector<uint8_t>(text, text + 13)));
}

// Writes A0 00, an empty constructed element with context-specific tag 0.
void ASN1Writer::addUnknown() { add(new ASN1Writer_Bytes(0xA0, {})); }

void ASN1Writer::addEncoded(com::MemoryBlock* block)
{
    com::Object::assertValid(block, "block", __FILE__, __LINE__);
    add(new ASN1Writer_ASN1(block));
}

// Containers still open are closed first, which brings the position back to the root. The tree is
// kept, so later elements are added at the top level and another write repeats the earlier ones. A
// writer to which nothing was added fails.
void ASN1Writer::write(com::Sink& sink)
{
    checkWriting(_current != nullptr, "_current", __LINE__);
    while (!_stack.empty()) {
        _current = _stack.back();
        _stack.pop_back();
        _current->release();
    }
    // Must come before the write below: it stores the lengths that the containers put into their
    // headers.
    int total = _base->encodedSize();
    sink.prepareForSize(total);
    _base->write(sink);
}

}  // namespace crypto
