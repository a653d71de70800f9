// The XML writer: formats, escaping and line ends; the entity table.
#include "formats/xmlWriter.h"

#include <charconv>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "io/filePath.h"

namespace xml {

// Entity table ---------------------------------------------------------------------------------

namespace {

// The atom stays null until buildEntityTable() has run, which is why both lookup functions below
// call that first.
struct Entity {
    const char* name;
    char character;
    com::Atom* atom;
};

Entity entities[] = {
    {"amp", '&', nullptr}, {"apos", '\'', nullptr}, {"gt", '>', nullptr}, {"lt", '<', nullptr}, {"quot", '"', nullptr},
};

// Lets the atoms be filled in exactly once; a thread that arrives while another is filling them
// waits until that is complete.
std::once_flag entitiesBuilt;

// Escape classes of the bytes.
enum Escape : unsigned char { AsIs, Line, Named, Ampersand, Reference, Forbidden };

// The switch has to come before the range tests, because tab, LF and CR are below 32 too and would
// otherwise be Forbidden. The parameter is unsigned so that a byte such as 0xE9 compares as 233
// and becomes a Reference; as a negative char it would fall below 32.
Escape escapeClass(unsigned char byte)
{
    switch (byte) {
    case '\t':
    case '\n':
    case '\r': return Line;
    case '<':
    case '>':
    case '"':
    case '\'': return Named;
    case '&': return Ampersand;
    default: break;
    }
    if (byte < 32)
        return Forbidden;
    if (byte >= 127)
        return Reference;
    return AsIs;
}

// The length of the well-formed reference that starts at text[0] ("&"), or 0 when there is
// none: "&name;", "&#digits;", "&#xhex;" (a capital X is no reference).
int referenceLength(const char* text, int length)
{
    // Digits, '-' and '.' are missing here because a name may not start with them; the loop
    // further down admits them from the second character on.
    auto isLetter = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ':' || c == '_';
    };
    int i = 1;
    if (i >= length)
        return 0;
    const unsigned char first = static_cast<unsigned char>(text[i]);
    if (first == '#') {
        ++i;
        if (i < length && text[i] == 'x') {
            ++i;
            const int start = i;
            while (i < length && com::isHexDigit(text[i]))
                ++i;
            // At least one digit must precede the semicolon, and the semicolon must lie within
            // length: "&#x41;" gives 6, while "&#x;" and an unterminated "&#x41" give 0.
            return i > start && i < length && text[i] == ';' ? i + 1 : 0;
        }
        const int start = i;
        while (i < length && text[i] >= '0' && text[i] <= '9')
            ++i;
        // "&#X41;" is turned down here: 'X' is no decimal digit, so i still equals start and the
        // result is 0.
        return i > start && i < length && text[i] == ';' ? i + 1 : 0;
    }
    if (!isLetter(first))
        return 0;
    ++i;
    // The name is not looked up in the entity table, so "&foo;" counts as a reference of length 5.
    // Running out of text before a semicolon falls through to 0, as for "&amp" at the end of a
    // value.
    while (i < length) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ';')
            return i + 1;
        if (!(isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return 0;
        ++i;
    }
    return 0;
}

}  // namespace

void buildEntityTable()
{
    std::call_once(entitiesBuilt, [] {
        for (Entity& entity : entities)
            entity.atom = com::Atom::intern(entity.name);
    });
}

// Matches by pointer, not by spelling, so the name must be an interned atom like those in the
// table. A null name matches nothing, and on false the character is left unassigned.
bool entityCharacter(const com::Atom* name, char& character)
{
    buildEntityTable();
    for (const Entity& entity : entities)
        if (name && entity.atom == name) {
            character = entity.character;
            return true;
        }
    return false;
}

// The reverse lookup, by character. On false the name keeps whatever the caller put in it, so a
// caller that uses it regardless must initialise it.
bool entityName(char character, com::Atom*& name)
{
    buildEntityTable();
    for (const Entity& entity : entities)
        if (entity.character == character) {
            name = entity.atom;
            return true;
        }
    return false;
}

bool hasEntity(char character)
{
    com::Atom* name;
    return entityName(character, name);
}

bool isEntityName(const com::Atom* name)
{
    char character;
    return entityCharacter(name, character);
}

// Escapes each '&', even one that begins a reference: "&lt;" becomes "&amp;lt;". That differs from
// writeEscaped(), which lets well-formed references through.
void escapeAmpersands(com::String& string)
{
    int index;
    if (!string.find('&', index))
        return;
    // The text pointer refers to the string being read, so the result is collected apart and
    // assigned only after the loop. A string without '&' never gets this far and is not touched.
    com::String result;
    const char* text = string.cString();
    for (int i = 0; i < string.length(); ++i) {
        if (text[i] == '&')
            result.appendText("&amp;");
        else
            result.appendCharacter(text[i]);
    }
    string = result;
}

// Writer ---------------------------------------------------------------------------------------

Writer::Writer(com::Sink& sink, int format, int keepApostrophes)
    : _format(format), _sink(&sink), _keepApostrophes(keepApostrophes)
{}

// With asDocument the item itself is not written, only its children, each at depth 0; a null item
// then writes nothing. Without it the item is written, and a null one fails the assertion in
// writeItem().
void Writer::write(const Item* item, bool asDocument)
{
    try {
        buildEntityTable();
        if (asDocument) {
            for (const Item* child = item ? item->first() : nullptr; child; child = child->next()) {
                writeItem(child, 0);
                // In format 1 the items end their own lines, so the line end is added only for
                // format 0. The test relies on writeItem() having put _format back after mixed
                // content, where it is 0 for a while.
                if (_format == 0)
                    writeRaw("\n", 1);
            }
        } else {
            writeItem(item, 0);
            if (_format == 0)
                writeRaw("\n", 1);
        }
    } catch (com::Exception& ex) {
        // The context is added through the reference to the exception in flight, so the bare throw
        // passes on the same object with its type intact.
        ex.beginContext();
        ex.add("In xml::Item::writeToStream()");
        throw;
    }
}

// The writer's output goes to the sink through here, which is how each LF becomes CR LF. For
// "a\nb" the sink gets "a", then CR LF, then "b"; stretches without LF go out in one call, and
// empty ones are skipped.
void Writer::writeRaw(const char* bytes, int length)
{
    int start = 0;
    while (start < length) {
        const void* found = std::memchr(bytes + start, '\n', size_t(length - start));
        if (!found)
            break;
        // The offset counts from bytes, not from start, so that it can be compared with start and
        // length.
        const int i = int(static_cast<const char*>(found) - bytes);
        if (i > start)
            _sink->writeAll(bytes + start, i - start);
        _sink->writeAll("\r\n", 2);
        start = i + 1;
    }
    if (length > start)
        _sink->writeAll(bytes + start, length - start);
}

void Writer::writeText(const char* text)
{
    int length = 0;
    while (text[length])
        ++length;
    writeRaw(text, length);
}

// Formats into a string first instead of straight to the sink, so that line ends in the result are
// converted by writeRaw() as well.
void Writer::writeFormatted(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    writeRaw(text.cString(), text.length());
}

void Writer::writeReference(int code)
{
    // A reference is written for every character beyond ASCII: printf for each would be most of
    // the writer's time.
    char text[16] = "&#";
    // The limit keeps the last byte of the array free for the semicolon. For 8364 the digits fill
    // text[2] to text[5], the semicolon goes to text[6], and 7 bytes are written; no terminating
    // zero is needed.
    const std::to_chars_result end = std::to_chars(text + 2, text + sizeof text - 1, code);
    *end.ptr = ';';
    writeRaw(text, int(end.ptr + 1 - text));
}

void Writer::writeEndTag(const Item* item, bool lineEnd)
{
    writeRaw("</", 2);
    writeText(item->nameText());
    writeRaw(lineEnd ? ">\n" : ">", lineEnd ? 2 : 1);
}

void Writer::writeIndent(int depth)
{
    static const char spaces[] = "                                ";  // 32
    // Two spaces for each level, taken from the constant in pieces of at most 32: depth 20 needs
    // 40 and writes 32, then 8. Depth 0 writes nothing.
    int count = 2 * depth;
    while (count > 0) {
        const int piece = count > 32 ? 32 : count;
        writeRaw(spaces, piece);
        count -= piece;
    }
}

// The line end depends on the current _format, so an item inside mixed content, where _format is
// 0, closes without one.
void Writer::endLine(const char* text)
{
    writeText(text);
    if (_format == 1)
        writeRaw("\n", 1);
}

// Bytes that need no change are gathered in a run from run to i and written in one piece. A byte
// that needs escaping first flushes the run, then writes its replacement and starts a new run
// behind itself.
void Writer::writeEscaped(const char* bytes, int length, bool attributeMode)
{
    int i = 0;
    if (!attributeMode && length > 0 && (bytes[0] == '\n' || bytes[0] == '\r')) {
        // A line end at the very start would read back as indentation and be dropped, in every
        // format: mixed content is written compact.
        writeReference(bytes[0]);
        i = 1;
    }
    // The run starts at i, not 0, so that a first line end already written as a reference is not
    // written twice.
    int run = i;
    auto flush = [&](int end) {
        if (end > run)
            writeRaw(bytes + run, end - run);
    };
    while (i < length) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        const Escape kind = escapeClass(byte);
        if (kind == AsIs) {
            ++i;
            continue;
        }
        if (kind == Ampersand) {
            const int reference = referenceLength(bytes + i, length - i);
            // A reference already in the value stays part of the run and leaves unchanged:
            // "&#20013;" is skipped as 8 bytes. An '&' that starts none goes on to be written as
            // "&amp;".
            if (reference > 0) {
                i += reference;
                continue;
            }
        }
        // Attribute values are written between double quotes, so an apostrophe left as it is
        // cannot end one.
        if (kind == Named && byte == '\'' && _keepApostrophes == 1) {
            ++i;
            continue;
        }
        flush(i);
        switch (kind) {
        case Line:
            // A parser turns a bare tab or line end inside an attribute value into a space, so
            // here they become references such as "&#9;" and survive being read back.
            if (attributeMode)
                writeReference(byte);
            else if (byte == '\r' && i + 1 < length && bytes[i + 1] == '\n')
                ;  // the LF that follows leaves as CR LF: one line end, not CR CR LF
            else if (byte == '\r')
                writeText("&#13;");  // a lone CR would read back as LF
            else
                writeRaw(bytes + i, 1);
            break;
        case Named:
        case Ampersand: {
            com::Atom* name = nullptr;
            // Finds a name for each byte classed Named or Ampersand, since those five characters
            // are the ones in the table. A character newly classed as Named needs an entry there
            // too, or name stays null.
            entityName(static_cast<char>(byte), name);
            writeRaw("&", 1);
            writeText(com::Atom::text(name));
            writeRaw(";", 1);
            break;
        }
        case Reference: writeReference(static_cast<int>(com::windows1252ToUnicode(byte))); break;
        case Forbidden:
            // XML 1.0 has no form for these characters, not even a reference.
            writeText("&#65533;");
            break;
        case AsIs: break;
        }
        ++i;
        run = i;
    }
    flush(i);
}

void Writer::writeComment(const com::String& value)
{
    // References mean nothing inside a comment: characters beyond ASCII leave as UTF-8.
    const std::string utf8 = com::utf8FromAnsi(value.cString(), value.length());
    writeRaw(utf8.data(), static_cast<int>(utf8.size()));
}

// Writes the attributes wherever they stand among the children and reports whether another kind of
// child exists; writeItem() uses that to choose between "/>" and a separate end tag.
bool Writer::writeAttributes(const Item* item)
{
    // Interned once for the process, so the test below can compare atom pointers.
    static com::Atom* const encoding = com::Atom::intern("encoding");
    bool content = false;
    for (const Item* child = item->first(); child; child = child->next()) {
        if (child->type() != Attribute) {
            content = true;
            continue;
        }
        writeRaw(" ", 1);
        writeText(child->nameText());
        writeRaw("=\"", 2);
        const com::String& value = child->value();
        if (item->type() == Prolog && child->name() == encoding &&
            (value.hasPrefixIgnoringCase("utf-16") || value.hasPrefixIgnoringCase("ucs-2") ||
             value.hasPrefixIgnoringCase("utf-32")))
            writeText("utf-8");  // what is written is 7-bit text: a wide declaration would be false
        else
            writeEscaped(value.cString(), value.length(), true);
        writeRaw("\"", 1);
    }
    return content;
}

// Recursive over elements; depth matters only for indentation in format 1. Each case that ends a
// line does so itself, so callers add nothing between children.
void Writer::writeItem(const Item* item, int depth)
{
    if (!item)
        throw e::Assertion("item!=0", __FILE__, __LINE__);
    switch (item->type()) {
    case Prolog:
        if (_format == 1)
            writeIndent(depth);
        writeText("<?xml");
        writeAttributes(item);
        endLine("?>");
        break;
    case Comment:
        if (_format == 1)
            writeIndent(depth);
        writeText("<!--");
        writeComment(item->value());
        endLine("-->");
        break;
    case Processing: {
        if (_format == 1)
            writeIndent(depth);
        const com::String& value = item->value();
        // Handled first because the code below reads the first character of the value, and so that
        // no space is left before "?>".
        if (value.isEmpty()) {
            writeFormatted("<?%s?>", item->nameText());
            if (_format == 1)
                writeRaw("\n", 1);
            break;
        }
        // A value that begins with whitespace already separates itself from the name; adding a
        // space would make it grow.
        if (isWhitespace(static_cast<unsigned char>(value.cString()[0])))
            writeFormatted("<?%s", item->nameText());
        else
            writeFormatted("<?%s ", item->nameText());
        writeEscaped(value.cString(), value.length(), false);
        endLine("?>");
        break;
    }
    case Text: writeEscaped(item->value().cString(), item->value().length(), false); break;
    case Element: {
        if (_format == 1)
            writeIndent(depth);
        writeRaw("<", 1);
        writeText(item->nameText());
        if (!writeAttributes(item)) {
            endLine("/>");
            break;
        }
        // Without indentation the children follow one another directly, and whether there is text
        // among them makes no difference.
        if (_format != 1) {
            writeRaw(">", 1);
            for (const Item* child = item->first(); child; child = child->next())
                if (child->type() != Attribute)
                    writeItem(child, depth + 1);
            writeEndTag(item, false);
            break;
        }
        bool hasText = false;
        // Looks at direct children only: text deeper down makes just its own parent mixed, and
        // this element is still indented.
        for (const Item* child = item->first(); child; child = child->next())
            if (child->type() == Text)
                hasText = true;
        if (hasText) {
            // Mixed content keeps its exact whitespace: no indentation inside.
            _format = 0;
            try {
                writeRaw(">", 1);
                for (const Item* child = item->first(); child; child = child->next())
                    if (child->type() != Attribute)
                        writeItem(child, depth + 1);
            } catch (...) {
                // The writer's state has to be restored on failure too, before the exception moves
                // on to the enclosing elements.
                _format = 1;
                throw;
            }
            _format = 1;
            writeEndTag(item, true);
        } else {
            // For an element a with an empty child b at depth 0 this gives "<a>", "  <b/>" and
            // "</a>" on lines of their own.
            writeRaw(">\n", 2);
            for (const Item* child = item->first(); child; child = child->next())
                if (child->type() != Attribute)
                    writeItem(child, depth + 1);
            writeIndent(depth);
            writeEndTag(item, true);
        }
        break;
    }
    default:
        // A Document's children are written by write(); an attribute by its element.
        break;
    }
}

// Item's writing operations --------------------------------------------------------------------

void Item::writeChildren(com::Sink& sink, int format, int keepApostrophes) const
{
    Writer writer(sink, format, keepApostrophes);
    writer.write(this, true);
}

void Item::writeItem(com::Sink& sink, int format, int keepApostrophes) const
{
    Writer writer(sink, format, keepApostrophes);
    writer.write(this, false);
}

// Writes from the root, whichever item of the tree it is called on; without a root nothing is
// written.
void Item::writeDocument(com::Sink& sink, int format, int keepApostrophes) const
{
    Item* root;
    if (!findRoot(root))
        return;
    root->writeChildren(sink, format, keepApostrophes);
}

namespace {

// Closing is part of saving: on success a failure of close() reaches the caller, because buffered
// bytes may only be written then.
template <class Write>
void saveTo(com::FileStream* stream, Write write)
{
    com::Stream::Sink sink(stream);
    try {
        write(sink);
    } catch (...) {
        // The writer's failure is the one to report, not a failed flush of its half-written file.
        try {
            stream->close();
        } catch (...) {
        }
        // The inner handler has finished by now, so this rethrows the writer's exception and not
        // the one from close().
        throw;
    }
    stream->close();
}

}  // namespace

void Item::saveChildrenToFile(const file::Path& path, int format) const
{
    // Must be declared before the stream is created: the stream is never released by hand, so the
    // scope has to be there to take it.
    com::AutoreleaseScope scope;
    saveTo(com::FileStream::createAlways(path), [&](com::Sink& sink) { writeChildren(sink, format); });
}

void Item::saveItemToFile(const file::Path& path, int format) const
{
    com::AutoreleaseScope scope;
    saveTo(com::FileStream::createAlways(path), [&](com::Sink& sink) { writeItem(sink, format); });
}

void Item::saveToFile(const file::Path& path, int format) const
{
    com::AutoreleaseScope scope;
    saveTo(com::FileStream::createAlways(path), [&](com::Sink& sink) { writeDocument(sink, format); });
}

void Item::saveChildrenToNewFile(const file::Path& path, int format) const
{
    com::AutoreleaseScope scope;
    saveTo(com::FileStream::createNew(path), [&](com::Sink& sink) { writeChildren(sink, format); });
}

void Item::saveItemToNewFile(const file::Path& path, int format) const
{
    com::AutoreleaseScope scope;
    saveTo(com::FileStream::createNew(path), [&](com::Sink& sink) { writeItem(sink, format); });
}

void Item::saveToNewFile(const file::Path& path, int format) const
{
    com::AutoreleaseScope scope;
    saveTo(com::FileStream::createNew(path), [&](com::Sink& sink) { writeDocument(sink, format); });
}

}  // namespace xml
