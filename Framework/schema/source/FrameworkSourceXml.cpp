#include "schema/FrameworkSourceXml.h"

#include <cstdint>
#include <cstring>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "schema/Framework.h"

namespace framework {

using namespace schemacommon;

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Values come from attributes and element text, where a file may wrap a value on its own lines:
// the blanks trimmed are XML's (space, tab, line ends), not the space alone. The value trimmed as
// a range of its own characters.
void trimmedRange(com::String const& value, char const*& characters, int& length)
{
    char const* text = value.text();
    int first = 0, end = value.length();
    while (first < end && xml::isWhitespace(static_cast<unsigned char>(text[first])))
        ++first;
    while (end > first && xml::isWhitespace(static_cast<unsigned char>(text[end - 1])))
        --end;
    characters = text + first;
    length = end - first;
}

com::String trimmed(com::String const& value)
{
    char const* characters = nullptr;
    int length = 0;
    trimmedRange(value, characters, length);
    // Most values have no blanks around them: they keep their buffer.
    if (length == value.length())
        return value;
    return com::String(characters, length);
}

bool rangeIs(char const* characters, int length, char const* word)
{
    const size_t size = std::strlen(word);
    return size_t(length) == size && std::memcmp(characters, word, size) == 0;
}

}  // namespace

namespace {

// The text of a source that is no attribute, without a string made for each.
const com::String noText;

// The names this thread read lately, by the place of the text they were read from: the XML reader
// gives equal values one buffer, so a name met in every table (a field's, a referred table's) is
// looked up in the atom table once for its buffer. The text is compared all the same, since a
// freed buffer's place may hold another text later; a stale place is only ever compared.
struct RecentNames {
    static constexpr size_t Slots = 64;
    char const* texts[Slots] = {};
    com::Atom* names[Slots] = {};
};

thread_local RecentNames recentNames;

com::Atom* internName(char const* characters, int length)
{
    const size_t slot = (reinterpret_cast<uintptr_t>(characters) >> 4) % RecentNames::Slots;
    com::Atom* known = recentNames.names[slot];
    if (recentNames.texts[slot] == characters && com::Atom::length(known) == length &&
        std::memcmp(com::Atom::text(known), characters, size_t(length)) == 0)
        return known;
    com::Atom* name = com::Atom::intern(characters, length);
    recentNames.texts[slot] = characters;
    recentNames.names[slot] = name;
    return name;
}

}  // namespace

FrameworkSourceXml::FrameworkSourceXml(xml::Item* item)
    : FrameworkSource(item->type() == xml::Attribute ? item->value() : noText, '"'), _holdsItem(true), _xml(item)
{
    com::retain(item);
}

FrameworkSourceXml::FrameworkSourceXml(xml::Item* item, Lent)
    : FrameworkSource(noText, '"'), _holdsItem(false), _textPending(item->type() == xml::Attribute), _xml(item)
{}

FrameworkSourceXml::FrameworkSourceXml(FrameworkSourceXml const* other, int start, int end)
    : FrameworkSource(other, start, end), _holdsItem(true), _fileName(other->_fileName), _xml(other->_xml)
{
    com::retain(_xml);
    // A range of an At's source that has not taken its text yet.
    if (other->_textPending)
        setText(_xml->value());
}

FrameworkSourceXml* FrameworkSourceXml::forDocumentElement(xml::Item* item)
{
    auto* source = new FrameworkSourceXml(item);
    source->_fileName = com::Atom::text(item->file());
    return com::autorelease(source);
}

FrameworkSource* FrameworkSourceXml::range(int start, int end)
{
    if (isRange(start, end))
        return this;
    return com::autorelease(new FrameworkSourceXml(this, start, end));
}

com::String FrameworkSourceXml::documentName() const
{
    if (!_fileName.isEmpty())
        return _fileName;
    return com::String(com::Atom::text(_xml->file()));
}

bool FrameworkSourceXml::lineAndColumn(int& line, int& column) const
{
    line = _xml->line();
    column = _xml->column();
    return true;
}

void FrameworkSourceXml::describe(com::String& text) const
{
    _xml->describeWithValues(text, com::Atom::intern("name"));
}

xml::Item* FrameworkSourceXml::xml() const { return _xml; }

com::Success* FrameworkSourceXml::report(bool hasRange, int start, int end, com::String const& message)
{
    takeText();
    Framework::singleton()->addError(this, message, hasRange, start, end, delimiter());
    return failed();
}

com::Success* FrameworkSourceXml::errorWithLines(FrameworkError*& recorded, com::String const& message)
{
    takeText();
    recorded = Framework::singleton()->addError(this, message, hasRange(), start(), end(), delimiter());
    return failed();
}

com::Success* FrameworkSourceXml::readString(com::Atom* attribute, com::String& text)
{
    const int kind = _xml->type();
    if (kind == xml::Attribute || kind == xml::Text) {
        text = trimmed(_xml->value());
        return succeeded();
    }
    // The tree holds the children while they are read.
    xml::Item* supplier = nullptr;
    Children walk(_xml);
    xml::Item* child;
    while (walk.next(child)) {
        // A child gets a source of its own only to be reported at.
        if (attribute) {
            if (child->type() != xml::Attribute || child->name() != attribute) {
                errorf("Expecting %s=''", attribute->text());
                continue;
            }
            if (supplier) {
                At(child)->error("Repeated attribute");
                continue;
            }
        } else if (child->type() != xml::Text) {
            At(child)->error("Expecting textual value");
            continue;
        }
        supplier = child;
    }
    if (!supplier)
        return failed();
    text = trimmed(supplier->value());
    // Later errors on this source point at the attribute or text that gave the value; the text
    // stays the one of the item the source stood on.
    takeText();
    standOn(supplier);
    return succeeded();
}

bool FrameworkSourceXml::ownValue(com::Atom* attribute, char const*& characters, int& length) const
{
    const int kind = _xml->type();
    if (attribute || (kind != xml::Attribute && kind != xml::Text))
        return false;
    trimmedRange(_xml->value(), characters, length);
    return true;
}

com::Success* FrameworkSourceXml::readBoolean(com::Atom* attribute, bool& flag)
{
    // An attribute read at its own source, as most are, is read in place.
    char const* characters = nullptr;
    int length = 0;
    com::String text;
    if (!ownValue(attribute, characters, length)) {
        if (readString(attribute, text) != succeeded())
            return failed();
        characters = text.text();
        length = text.length();
    }
    if (rangeIs(characters, length, "yes") || rangeIs(characters, length, "true")) {
        flag = true;
        return succeeded();
    }
    if (rangeIs(characters, length, "no") || rangeIs(characters, length, "false")) {
        flag = false;
        return succeeded();
    }
    return error("Invalid boolean value");
}

com::Success* FrameworkSourceXml::readInteger(com::Atom* attribute, int& value)
{
    // In place where no blank trails the number, so that the value's own end ends it.
    char const* characters = nullptr;
    int length = 0;
    com::String text;
    if (!ownValue(attribute, characters, length) || characters[length] != '\0') {
        if (readString(attribute, text) != succeeded())
            return failed();
        characters = text.cString();
    }
    int number = 0;
    bool empty = false;
    if (!com::parseInteger(characters, number, empty))
        return error("Invalid integer value");
    if (empty)
        return error("Expecing value");
    value = number;
    return succeeded();
}

com::Success* FrameworkSourceXml::readName(com::Atom* attribute, com::Atom*& name, bool capital)
{
    char const* characters = nullptr;
    int length = 0;
    if (ownValue(attribute, characters, length))
        return validateName(name, characters, length, capital);
    com::String text;
    if (readString(attribute, text) != succeeded())
        return failed();
    return validateName(name, text, capital);
}

com::Success* FrameworkSourceXml::validateName(com::Atom*& name, com::String const& text, bool capital)
{
    return validateName(name, text.text(), text.length(), capital);
}

com::Success* FrameworkSourceXml::validateName(com::Atom*& name, char const* characters, int length, bool capital)
{
    if (length == 0)
        return error("Name is empty");
    if (!isLetter(characters[0]))
        return error("Name must start with an A..Z or a..z");
    for (int i = 1; i < length; ++i)
        if (!isLetter(characters[i]) && !isDigit(characters[i]))
            return error("Name can only contain A..Z, a..z or 0..9");
    if (capital && !(characters[0] >= 'A' && characters[0] <= 'Z'))
        return error("Name must start with A..Z");
    if (!capital && !(characters[0] >= 'a' && characters[0] <= 'z'))
        return error("Name must start with a..z");
    name = internName(characters, length);
    return succeeded();
}

com::Success* FrameworkSourceXml::readPath(com::Atom* attribute, com::Atom*& path, bool& qualified)
{
    com::String text;
    if (readString(attribute, text) != succeeded())
        return failed();
    char const* characters = text.text();
    int length = text.length();
    const bool isQualified = length > 0 && characters[0] == '@';
    if (isQualified) {
        ++characters;
        --length;
    }
    if (length == 0)
        return error("Name (path) is empty");
    bool partStarts = true;
    for (int i = 0; i < length; ++i) {
        const char c = characters[i];
        if (partStarts) {
            if (c != '_' && !isLetter(c))
                return error("Name (in path) must start with _, A..Z or a..z");
            partStarts = false;
        } else if (c == '.') {
            partStarts = true;
        } else if (!isLetter(c) && !isDigit(c)) {
            return error("Name (in path) can only contain A..Z, a..z or 0..9");
        }
    }
    if (partStarts)
        return error("Name (path) can not end with a dot");
    path = com::Atom::intern(characters, length);
    qualified = isQualified;
    return succeeded();
}

com::Success* FrameworkSourceXml::readRelativePath(com::Atom* attribute, com::Atom*& path)
{
    com::Atom* read = nullptr;
    bool qualified = false;
    if (readPath(attribute, read, qualified) != succeeded())
        return failed();
    if (qualified)
        return error("Name (path) can not be fully qualified (start with an @ character)");
    path = read;
    return succeeded();
}

com::Success* FrameworkSourceXml::readAttributeAndText(com::Atom* attribute, com::String& attributeText,
                                                       com::String& elementText)
{
    COM_ASSERT(xml()->type()==xml::Element);
    bool haveAttribute = false, haveText = false;
    com::String attributeValue, textValue;
    Children walk(_xml);
    xml::Item* child;
    while (walk.next(child)) {
        switch (child->type()) {
        case xml::Comment: break;
        case xml::Text: {
            At at(child);
            if (haveText) {
                at->error("Repeated text");
                break;
            }
            haveText = true;
            textValue = child->value();
            break;
        }
        case xml::Attribute: {
            At at(child);
            if (child->name() != attribute) {
                errorf("Expecting %s=''", com::Atom::text(attribute));
                break;
            }
            if (haveAttribute) {
                at->error("Repeated attribute");
                break;
            }
            haveAttribute = true;
            attributeValue = child->value();
            break;
        }
        default: {
            At at(child);
            at->error("Unexpected element");
            break;
        }
        }
    }
    if (!haveAttribute || !haveText)
        return failed();
    attributeText = trimmed(attributeValue);
    elementText = trimmed(textValue);
    return succeeded();
}

com::Success* FrameworkSourceXml::readNamedText(com::Atom* attribute, com::Atom*& name, com::String& elementText,
                                                bool capital)
{
    com::String attributeText, text;
    if (readAttributeAndText(attribute, attributeText, text) != succeeded())
        return failed();
    com::Atom* validated = nullptr;
    if (validateName(validated, attributeText, capital) != succeeded())
        return failed();
    name = validated;
    elementText = text;
    return succeeded();
}

void FrameworkSourceXml::reportChildItems()
{
    Children walk(_xml);
    xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment || kind == xml::Attribute)
            continue;
        At at(item);
        at->error(kind == xml::Element ? "Unexpected element" : "Unexpected item");
    }
}

void FrameworkSourceXml::dealloc()
{
    if (_holdsItem)
        com::release(_xml);
    _xml = nullptr;
    FrameworkSource::dealloc();
}

void FrameworkSourceXml::standOn(xml::Item* item)
{
    if (_holdsItem) {
        com::retain(item);
        com::release(_xml);
    }
    _xml = item;
}

void FrameworkSourceXml::keepItem()
{
    takeText();
    if (_holdsItem)
        return;
    com::retain(_xml);
    _holdsItem = true;
}

void FrameworkSourceXml::takeItemText()
{
    setText(_xml->value());
    _textPending = false;
}

void FrameworkSourceXml::park()
{
    // A parked source was only ever lent its item; a text it took goes, so that the next At
    // starts from none.
    _xml = nullptr;
    if (!text().isEmpty())
        setText(noText);
    if (!_fileName.isEmpty())
        _fileName.clear();
}

void FrameworkSourceXml::restartAt(xml::Item* item)
{
    // The text is none already, and the item's value is taken when it is needed.
    restart('"');
    _textPending = item->type() == xml::Attribute;
    _xml = item;
}

namespace {

// The source an At of this thread left for the next one, holding no item; released as the thread
// ends.
struct SpareSource {
    FrameworkSourceXml* source = nullptr;
    ~SpareSource() { com::release(source); }
};

thread_local SpareSource spare;

}  // namespace

FrameworkSourceXml::At::At(xml::Item* item)
{
    if (FrameworkSourceXml* kept = spare.source) {
        spare.source = nullptr;
        kept->restartAt(item);
        _source = kept;
    } else {
        _source = new FrameworkSourceXml(item, Lent());
    }
}

FrameworkSourceXml::At::~At()
{
    // A source that a model object, an error or a pool holds is theirs from now on, with its item.
    if (!_source->isUnique()) {
        _source->keepItem();
        _source->release();
        return;
    }
    if (spare.source) {
        _source->release();
        return;
    }
    _source->park();
    spare.source = _source;
}

}  // namespace framework
