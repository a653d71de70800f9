/*
 * Reads MIME headers and bodies into an entity, and multipart bodies into a tree of child
 * entities. Both decode methods set up a Decoder for the message, feed header lines to headerLine
 * and then run decodeBody, which picks the way to read the body from the headers found. A header
 * stays pending in the decoder until addCollected hands it to the entity, so addCollected has to
 * run before the body is looked at. For a multipart body, decodeMultipart gives each part an
 * entity and a Decoder of its own, and these take the same path one level deeper. Malformed input
 * that cannot be read leniently ends the decoding with an e::Failure.
 */
#include "formats/mimeDecoder.h"

#include <array>
#include <cstring>
#include <string>
#include <strings.h>

#include "core/comException.h"
#include "core/comText.h"
#include "core/comUnicode.h"
#include "formats/Base64.h"
#include "formats/mimeStream.h"
#include "io/comMemoryStream.h"

namespace mime {

namespace {

// Bytes 33 to 126 except the tspecials of RFC 2045.
constexpr std::array<bool, 256> tokenCharacters = [] {
    std::array<bool, 256> table{};
    for (int b = 33; b <= 126; ++b)
        table[b] = true;
    // "*", "'" and "%" are not in this list, so a parameter name such as filename* and an unquoted
    // extended value such as utf-8''a%20b are each read as one token.
    for (unsigned char b : {'(', ')', '<', '>', '@', ',', ';', ':', '\\', '"', '/', '[', ']', '?', '='})
        table[b] = false;
    return table;
}();

// The cast keeps the index within 0 to 255; a plain char may be negative for bytes above 127.
bool isToken(char c) { return tokenCharacters[static_cast<unsigned char>(c)]; }

// The characters of an encoded word's text: 33 to 126 except "?".
bool isEncodedText(char c)
{
    unsigned char b = static_cast<unsigned char>(c);
    return b >= 33 && b <= 126 && b != '?';
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The byte written as two hexadecimal digits, or -1.
int hexByte(const char* digits)
{
    // The second digit is read only when the first one is a digit, so text that ends in a zero
    // byte after one digit is not read past its end. "3D" gives 3 * 16 + 13 = 61.
    if (!com::isHexDigit(digits[0]) || !com::isHexDigit(digits[1]))
        return -1;
    return com::hexValue(digits[0]) * 16 + com::hexValue(digits[1]);
}

// Does not return, so the parser can call it in a plain if and rely on the opposite condition in
// the lines after it.
[[noreturn]] void malformedValue(const char* expected, const com::String& value)
{
    e::Failure failure("Malformed MIME header value");
    failure.add(" - Expected: %s", expected);
    failure.add(" - Value: %s", value.text());
    throw failure;
}

[[noreturn]] void malformedLine(const char* message, const com::String& line)
{
    e::Failure failure(message);
    failure.add(" - Line: %s", line.text());
    throw failure;
}

// An RFC 2231 value, charset'language'percent-encoded bytes, in place; false leaves a value
// it cannot read (another form, a charset other than UTF-8 and the Latin ones) as it was.
bool decodeExtendedValue(com::String& value)
{
    const char* text = value.text();
    const char* charsetEnd = std::strchr(text, '\'');
    const char* languageEnd = charsetEnd ? std::strchr(charsetEnd + 1, '\'') : nullptr;
    // Both apostrophes must be there, though the language between them may be empty, as in
    // utf-8''name. The language is skipped and not kept.
    if (!languageEnd)
        return false;
    std::string charset(text, charsetEnd);
    bool utf8 = ::strcasecmp(charset.c_str(), "utf-8") == 0;
    if (!utf8 && ::strcasecmp(charset.c_str(), "us-ascii") != 0 && ::strcasecmp(charset.c_str(), "iso-8859-1") != 0 &&
        ::strcasecmp(charset.c_str(), "windows-1252") != 0)
        return false;
    // The decoded bytes gather in a separate string because text points into value, which must
    // also stay untouched if a later escape proves bad.
    std::string bytes;
    for (const char* p = languageEnd + 1; *p; ++p) {
        if (*p != '%') {
            bytes.push_back(*p);
            continue;
        }
        // A percent sign without two hexadecimal digits after it rejects the whole value, not just
        // that escape.
        int byte = p[1] ? hexByte(p + 1) : -1;
        if (byte < 0)
            return false;
        bytes.push_back(char(byte));
        p += 2;
    }
    // Conversion waits until all escapes are decoded, since one UTF-8 character may span several
    // of them: %C3%A9 is two bytes but one character.
    if (utf8)
        bytes = com::ansiFromUtf8(bytes.data(), int(bytes.size()));
    value.setCharacters(bytes.data(), int(bytes.size()));
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Values

void Decoder::parseType(HeaderType* header, const com::String& value)
{
    // One cursor, p, moves through the value and is shared by both lambdas. For "text/plain;
    // charset=utf-8" the type is "text", the subtype "plain" and the media type "text/plain"; the
    // loop then reads the parameter. Blanks before the type are not skipped, so the value must
    // start with it. The type fields are set before the parameters are read, so they keep their
    // new values if a parameter throws.
    const char* p = value.text();
    const char* end = p + value.length();
    // Sets start to the cursor, moves the cursor past the token and returns the token's length; 0
    // means there was none, and the cursor has not moved.
    auto token = [&](const char*& start) {
        start = p;
        while (p < end && isToken(*p))
            ++p;
        return int(p - start);
    };
    auto skipBlanks = [&] {
        while (p < end && isBlank(*p))
            ++p;
    };

    const char* typeStart;
    int length = token(typeStart);
    if (length == 0)
        malformedValue("a media type", value);
    header->_type = com::Atomi::intern(typeStart, length);
    header->_subtype = nullptr;
    // Without a "/" the media type is the type alone and the subtype stays null.
    header->_mediaType = header->_type;
    if (p < end && *p == '/') {
        ++p;
        const char* subtypeStart;
        if (token(subtypeStart) == 0)
            malformedValue("a subtype after \"/\"", value);
        header->_subtype = com::Atomi::intern(subtypeStart, int(p - subtypeStart));
        // The cursor now stands after the subtype, so this span covers type, slash and subtype
        // together.
        header->_mediaType = com::Atomi::intern(typeStart, int(p - typeStart));
    }
    skipBlanks();
    while (p < end) {
        if (*p != ';')
            malformedValue("\";\" before a parameter", value);
        ++p;
        skipBlanks();
        // A semicolon at the very end, with or without blanks after it, is accepted.
        if (p == end)
            break;
        const char* nameStart;
        int nameLength = token(nameStart);
        if (nameLength == 0)
            malformedValue("a parameter name", value);
        skipBlanks();
        if (p == end || *p != '=')
            malformedValue("\"=\" after a parameter name", value);
        ++p;
        skipBlanks();
        com::String text;
        if (p < end && *p == '"') {
            ++p;
            while (p < end && *p != '"') {
                // A backslash is dropped and the character after it taken literally, so \" does
                // not close the string. A backslash that is the last character has nothing to
                // escape and is kept, after which the missing quote is reported.
                if (*p == '\\' && p + 1 < end)
                    ++p;
                text.appendCharacter(*p);
                ++p;
            }
            if (p == end)
                malformedValue("a closing double quote", value);
            ++p;
        } else {
            const char* valueStart;
            int valueLength = token(valueStart);
            if (valueLength == 0)
                malformedValue("a parameter value", value);
            text.setCharacters(valueStart, valueLength);
        }
        skipBlanks();
        // The star goes only if the value could be decoded: filename*=utf-8''a%20b becomes
        // filename with "a b". Otherwise the name keeps its star, which tells a reader that the
        // text is still encoded. A name that is just "*" is left alone, so no name becomes empty.
        if (nameLength > 1 && nameStart[nameLength - 1] == '*' && decodeExtendedValue(text))
            --nameLength;
        // The value text stays as it was read: the attribute is linked, not added.
        auto* attribute = new HeaderTypeAttribute(com::Atomi::intern(nameStart, nameLength), text);
        header->com::Contains<HeaderType, HeaderTypeAttribute>::add(attribute);
        attribute->release();
    }
}

// Copies the text and replaces each encoded word by its decoded bytes. In "=?iso-8859-1?Q?a=20b?="
// j stops at 12, the "?" after the charset, and k at 20, the "?" that closes the text; "a b" is
// appended and reading goes on at 22.
com::String Decoder::decodeWords(const char* text, int length)
{
    com::String result;
    // Everything before this index is already in the result; plain text is copied in one piece
    // when the next word or the end is reached.
    int copied = 0;
    int i = 0;
    while (i + 1 < length) {
        if (text[i] != '=' || text[i + 1] != '?') {
            ++i;
            continue;
        }
        // "=?" charset "?" Q "?" encoded-text "?="; anything else is ordinary text.
        int j = i + 2;
        while (j < length && isToken(text[j]))
            ++j;
        bool word = j > i + 2 && j + 2 < length && text[j] == '?' && (text[j + 1] == 'Q' || text[j + 1] == 'q') &&
            text[j + 2] == '?';
        int k = j + 3;
        if (word) {
            while (k < length && isEncodedText(text[k]))
                ++k;
            word = k + 1 < length && text[k] == '?' && text[k + 1] == '=';
        }
        // Only one character is passed over, so a real encoded word that begins inside the
        // rejected text is still found.
        if (!word) {
            ++i;
            continue;
        }
        result.appendCharacters(text + copied, i - copied);
        for (int at = j + 3; at < k; ++at) {
            // Both digits must lie before k, the end of the encoded text. An "=" without them is
            // copied as it is.
            int byte = text[at] == '=' && at + 2 < k ? hexByte(text + at + 1) : -1;
            if (byte >= 0) {
                result.appendCharacter(char(byte));
                at += 2;
            } else {
                result.appendCharacter(text[at]);
            }
        }
        i = k + 2;
        copied = i;
    }
    result.appendCharacters(text + copied, length - copied);
    return result;
}

// ---------------------------------------------------------------------------
// Decoding

Decoder::Decoder(Entity* entity, Message* message) : _entity(entity), _message(message) { internAtoms(); }

void Decoder::dealloc()
{
    _entity.clear();
    _message.clear();
    com::Object::dealloc();
}

// Hands the pending header to the entity. A header can't be added as soon as its line is read,
// because continuation lines may still extend its value. With nothing pending this does nothing,
// so an extra call is harmless.
void Decoder::addCollected()
{
    if (!_headerName)
        return;
    // The pending state is cleared before the call, so the header is no longer pending even if
    // addHeader throws.
    com::Atomi* name = _headerName;
    com::String value = _headerValue;
    _headerName = nullptr;
    _headerValue.clear();
    _entity->addHeader(name, value);
}

// Takes one line of a header block: a line that starts with a blank continues the pending header,
// and another line first completes that header and then starts a new one.
void Decoder::headerLine(const com::String& line)
{
    const char* p = line.text();
    int n = line.length();
    if (n > 0 && isBlank(p[0])) {
        int i = 0;
        while (i < n && isBlank(p[i]))
            ++i;
        // A line of blanks alone is ignored, and the pending header stays open for further
        // continuation lines.
        if (i == n)
            return;
        if (!_headerName)
            malformedLine("Header continuation line without a header", line);
        _headerValue.append(decodeWords(p + i, n - i));
        return;
    }
    // This must come before the check for a first header below, which would otherwise miss a
    // header that is still pending.
    addCollected();
    int at = 0;
    while (at < n && static_cast<unsigned char>(p[at]) >= 33 && static_cast<unsigned char>(p[at]) <= 126 &&
           p[at] != ':')
        ++at;
    if (at == 0)
        malformedLine("Header line without a name", line);
    // Blanks between the name and the colon are accepted, so "Subject : x" has the name "Subject"
    // and the value "x".
    int i = at;
    while (i < n && isBlank(p[i]))
        ++i;
    if (i < n && p[i] == ':') {
        ++i;
        while (i < n && isBlank(p[i]))
            ++i;
        _headerName = com::Atomi::intern(p, at);
        _headerValue = decodeWords(p + i, n - i);
        return;
    }
    // The first line of an HTTP answer's header block is its status line.
    if (_entity->firstHeader())
        malformedLine("Expecting ':' after header name", line);
    // The whole line is kept, undecoded, under the empty name. In "HTTP/1.1 200 OK" the name scan
    // stops at the first space and finds "2" where a colon would be.
    _headerName = com::Atomi::intern("");
    _headerValue = line;
}

void Decoder::decodeEntity(Stream* stream, const Context* context)
{
    com::String line;
    // The empty line that ends the headers is consumed here, so the body starts with the line
    // after it.
    while (stream->readLine(context, line) && !line.isEmpty())
        headerLine(line);
    // The last header has no following header line to complete it, and decodeBody may need it to
    // find the content type or encoding.
    addCollected();
    decodeBody(stream, context);
}

// Needs the headers to be in the entity already. A multipart type without a boundary can't be
// split and is read like a simple body. An encoding other than the two named here leaves the bytes
// as they are.
void Decoder::decodeBody(Stream* stream, const Context* context)
{
    HeaderType* contentType;
    com::String boundary;
    if (_entity->findContentType(contentType) && contentType->type() == atomi::multipart &&
        contentType->findAttribute(boundary, atomi::boundary)) {
        decodeMultipart(stream, boundary);
    } else {
        com::String encoding;
        bool encoded = _entity->findContentEncoding(encoding);
        if (encoded && encoding.equalsIgnoringCase("base64")) {
            decodeBase64(stream, context);
        } else if (encoded && encoding.equalsIgnoringCase("quoted-printable")) {
            decodeQuotedPrintable(stream, context);
        } else {
            com::MemoryStream* body = com::MemoryStream::create(0);
            _entity->setBody(body);
            stream->copyPart(context, body);
        }
    }
    com::Stream* body = _entity->body();
    // Writing leaves the stream at its end, so it is rewound for whoever reads the body next. The
    // multipart branch sets no body itself, hence the null check.
    if (body && body->streamCanSeek())
        body->seekFromBeginning(0);
}

void Decoder::decodeMultipart(Stream* stream, const com::String& boundary)
{
    // Each level is a frame of this decoder's recursion: a message nested without end must
    // fail here, not run out of stack.
    if (_depth >= MaximumDepth) {
        e::Failure failure("MIME multipart nested too deeply");
        failure.add(" - Maximum: %d", int(MaximumDepth));
        throw failure;
    }
    // Lives on this call's stack and marks this level in the stream by its address; the loop goes
    // on while this level is the innermost one.
    Context context;
    stream->push(context, boundary);
    // A body that ends without its close delimiter ends the level too.
    while (stream->isTop(&context) && !stream->exhausted()) {
        stream->nextPart();
        com::Retained<Entity> child;
        child.adopt(new Entity());
        com::Retained<Decoder> decoder;
        decoder.adopt(new Decoder(child, nullptr));
        decoder->_depth = _depth + 1;
        // The part's decoder gets this level's context for its reads. The child joins the parent
        // only once it is complete, so a part that throws is not added.
        decoder->decodeEntity(stream, &context);
        _entity->addChild(child);
    }
}

void Decoder::decodeBase64(Stream* stream, const Context* context)
{
    com::MemoryStream* body = com::MemoryStream::create(0);
    _entity->setBody(body);
    const signed char* values = base64::Base64::valueTable();
    com::String line;
    while (stream->readLine(context, line)) {
        int n = line.length();
        if (n == 0)
            continue;
        // Each line is decoded on its own and no bits carry over to the next, so it must consist
        // of whole groups of four characters.
        if (n % 4 != 0) {
            e::Failure failure("Uneven size in base64 MIME stream");
            failure.add(" - Length: %d", n);
            throw failure;
        }
        // This limit keeps the array below large enough: 76 characters are 19 groups of at most 3
        // bytes, which makes 57.
        if (n > 76)
            throw e::Failure("Oversize in base64 MIME stream");
        const unsigned char* p = reinterpret_cast<const unsigned char*>(line.cString());
        unsigned char bytes[57];
        int count = 0;
        for (int g = 0; g < n; g += 4) {
            int a = values[p[g]], b = values[p[g + 1]];
            if (a < 0 || b < 0)
                throw e::Failure("Invalid byte in base64 MIME stream");
            // Four values of 6 bits make three bytes. "TWFu" has the values 19, 22, 5 and 46 and
            // gives 77, 97 and 110; the casts drop the bits above the low eight.
            bytes[count++] = static_cast<unsigned char>((a << 2) | (b >> 4));
            // Padding is tested before the table is asked for a value. Here the group yields one
            // byte, and with "=" only in the fourth place it yields two.
            if (p[g + 2] == '=')
                break;
            int c = values[p[g + 2]];
            if (c < 0)
                throw e::Failure("Invalid byte in base64 MIME stream");
            bytes[count++] = static_cast<unsigned char>((b << 4) | (c >> 2));
            if (p[g + 3] == '=')
                break;
            int d = values[p[g + 3]];
            if (d < 0)
                throw e::Failure("Invalid byte in base64 MIME stream");
            bytes[count++] = static_cast<unsigned char>((c << 6) | d);
        }
        body->writeAll(bytes, count);
    }
}

void Decoder::decodeQuotedPrintable(Stream* stream, const Context* context)
{
    com::MemoryStream* body = com::MemoryStream::create(0);
    _entity->setBody(body);
    _firstLine = true;
    _softBreak = false;
    com::String line;
    while (stream->readLine(context, line)) {
        const char* p = line.text();
        int n = line.length();
        // Blanks at the end of a line are not content. Dropping them first also lets an "="
        // followed by blanks count as a soft break, while an encoded blank, =20, ends in a digit
        // and survives.
        while (n > 0 && isBlank(p[n - 1]))
            --n;
        // The line end is written before a line, not after it, so the body gets none after its
        // last line and a soft break can suppress the one that would follow.
        if (_softBreak)
            _softBreak = false;
        else if (!_firstLine)
            body->writeAll("\r\n", 2);
        _firstLine = false;
        // Start of the literal bytes not yet written. For "a=3Db", "a" is written, then the byte
        // 61; run becomes 4 and "b" goes out after the loop. An "=" that is neither an escape nor
        // last in the line stays in the run and is written as it is.
        int run = 0;
        for (int i = 0; i < n; ++i) {
            if (p[i] != '=')
                continue;
            int value = i + 2 < n ? hexByte(p + i + 1) : -1;
            if (value >= 0) {
                if (i > run)
                    body->writeAll(p + run, i - run);
                unsigned char byte = static_cast<unsigned char>(value);
                body->writeAll(&byte, 1);
                i += 2;
                run = i + 1;
            } else if (i == n - 1) {
                // A soft line break: the next line continues this one.
                if (i > run)
                    body->writeAll(p + run, i - run);
                // Keeps the "=" itself out of the write after the loop.
                run = n;
                _softBreak = true;
            }
        }
        if (n > run)
            body->writeAll(p + run, n - run);
    }
}

void Decoder::decode(Message* message, com::Stream* raw, com::Progress* progress)
{
    com::Object::assertValid(message, "message", __FILE__, __LINE__);
    com::Object::assertValid(raw, "raw_stream", __FILE__, __LINE__);
    com::Retained<Stream> stream;
    stream.adopt(new Stream());
    stream->setSource(raw, progress);
    com::Retained<Decoder> decoder;
    decoder.adopt(new Decoder(message, message));
    // The outermost level has no enclosing multipart, hence the null context.
    decoder->decodeEntity(stream, nullptr);
}

void Decoder::decode(Message* message, const char* headers, com::Stream* body, com::Progress* progress)
{
    com::Object::assertValid(message, "message", __FILE__, __LINE__);
    com::Object::assertValid(body, "body", __FILE__, __LINE__);
    if (!headers)
        throw e::Assertion("headers", __FILE__, __LINE__);
    com::Retained<Decoder> decoder;
    decoder.adopt(new Decoder(message, message));
    // The headers are zero-terminated lines one after another, ended by an empty one: "A: 1",
    // zero, "B: 2", zero, zero. The step is the line's length plus its zero byte.
    for (const char* line = headers; *line; line += strlen(line) + 1)
        decoder->headerLine(com::String(line));
    // Completes the last header before the body is read, as decodeEntity does for headers that
    // come from a stream.
    decoder->addCollected();
    com::Retained<Stream> stream;
    stream.adopt(new Stream());
    stream->setSource(body, progress);
    decoder->decodeBody(stream, nullptr);
}

}  // namespace mime
