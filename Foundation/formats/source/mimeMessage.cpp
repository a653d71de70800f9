#include "formats/mimeMessage.h"

#include <cstring>
#include <mutex>
#include <strings.h>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "formats/mimeDecoder.h"
#include "formats/mimeEncoder.h"
#include "formats/xmlItem.h"
#include "io/comFileStream.h"
#include "io/filePath.h"
#include "system/comUuid.h"
#include "values/comCalendar.h"

namespace mime {

namespace atomi {
com::Atomi* application;
com::Atomi* application_soap_xml;
com::Atomi* application_xop_xml;
com::Atomi* boundary;
com::Atomi* charset;
com::Atomi* Content_Disposition;
com::Atomi* Content_Transfer_Encoding;
com::Atomi* Content_ID;
com::Atomi* Content_Type;
com::Atomi* csv;
com::Atomi* Date;
com::Atomi* Message_ID;
com::Atomi* multipart;
com::Atomi* multipart_related;
com::Atomi* octet_stream;
com::Atomi* related;
com::Atomi* start;
com::Atomi* start_info;
com::Atomi* Subject;
com::Atomi* text;
com::Atomi* type;
com::Atomi* xop_xml;
}  // namespace atomi

void internAtoms()
{
    static std::once_flag interned;
    std::call_once(interned, [] {
        using com::Atomi;
        atomi::application = Atomi::intern("application");
        atomi::application_soap_xml = Atomi::intern("application/soap+xml");
        atomi::application_xop_xml = Atomi::intern("application/xop+xml");
        atomi::boundary = Atomi::intern("boundary");
        atomi::charset = Atomi::intern("charset");
        atomi::Content_Disposition = Atomi::intern("Content-Disposition");
        atomi::Content_Transfer_Encoding = Atomi::intern("Content-Transfer-Encoding");
        atomi::Content_ID = Atomi::intern("Content-ID");
        atomi::Content_Type = Atomi::intern("Content-Type");
        atomi::csv = Atomi::intern("csv");
        atomi::Date = Atomi::intern("Date");
        atomi::Message_ID = Atomi::intern("Message-ID");
        atomi::multipart = Atomi::intern("multipart");
        atomi::multipart_related = Atomi::intern("multipart/related");
        atomi::octet_stream = Atomi::intern("octet-stream");
        atomi::related = Atomi::intern("related");
        atomi::start = Atomi::intern("start");
        atomi::start_info = Atomi::intern("start-info");
        atomi::Subject = Atomi::intern("Subject");
        atomi::text = Atomi::intern("text");
        atomi::type = Atomi::intern("type");
        atomi::xop_xml = Atomi::intern("xop+xml");
    });
}

const char* pictureTypeOfName(const com::String& fileName)
{
    static const struct {
        const char* extension;
        const char* type;
    } pictures[] = {
        {"png", "image/png"},    {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"jpe", "image/jpeg"},
        {"gif", "image/gif"},    {"bmp", "image/bmp"},  {"webp", "image/webp"}, {"svg", "image/svg+xml"},
        {"ico", "image/x-icon"}, {"tif", "image/tiff"}, {"tiff", "image/tiff"},
    };
    const char* name = fileName.text();
    const char* dot = std::strrchr(name, '.');
    if (!dot || std::strchr(dot, '/') || std::strchr(dot, '\\'))
        return nullptr;
    for (const auto& each : pictures)
        if (strcasecmp(dot + 1, each.extension) == 0)
            return each.type;
    return nullptr;
}

namespace {

// The scheme and placeholder host of the parts' content URIs (".invalid" is
// reserved for names that must never resolve).
const char contentUriBase[] = "http://attachments.invalid/";

template <class T>
T* adopted(T* object, com::Retained<T>& holder)
{
    holder.assign(object);
    return object;
}

// The attribute-char of RFC 2231: a token character other than "*", "'" and "%".
bool isAttributeCharacter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return std::strchr("!#$&+-.^_`|~", c) != nullptr && c != 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Headers

Header::Header(com::Atomi* name, const com::String& value) : _name(name), _value(value) {}

HeaderType::HeaderType(com::Atomi* name, const com::String& value) : Header(name, value) {}

void HeaderType::dealloc()
{
    Contains<HeaderType, HeaderTypeAttribute>::removeAll();
    Header::dealloc();
}

void HeaderType::setType(com::Atomi* type, com::Atomi* subtype)
{
    if (!type)
        throw e::Assertion("type!=0", __FILE__, __LINE__);
    _type = type;
    _subtype = subtype;
    // Written in lower case: an atom keeps the spelling it was first interned with, which any
    // other part of the program may have chosen.
    if (subtype) {
        _value.setLowercase(com::String::formatted("%s/%s", type->text(), subtype->text()));
        _mediaType = com::Atomi::intern(_value.cString());
    } else {
        _value.setLowercase(com::String(type->text()));
        _mediaType = type;
    }
}

HeaderTypeAttribute* HeaderType::addAttribute(com::Atomi* name, const com::String& value)
{
    const char* text = value.text();
    int length = value.length();
    // A line break would end the header and let the value write headers of its own.
    bool plain = true;
    for (int i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            e::Failure failure("MIME header attribute value holds a line break");
            failure.add(" - Attribute: %s", com::Atomi::text(name));
            throw failure;
        }
        if ((c < 0x20 && c != '\t') || c >= 0x7F)
            plain = false;
    }
    // The name in lower case, whatever spelling its atom was first interned with (names are
    // compared without regard to case).
    com::String spelled;
    spelled.setLowercase(com::String(com::Atomi::text(name)));
    com::String written;
    if (plain) {
        // RFC 2045: a quoted string, with quote and backslash as quoted pairs.
        written.format("; %s=\"", spelled.text());
        for (int i = 0; i < length; ++i) {
            if (text[i] == '"' || text[i] == '\\')
                written.appendCharacter('\\');
            written.appendCharacter(text[i]);
        }
        written.appendCharacter('"');
    } else {
        // RFC 2231: header text is ASCII, so other characters go as the percent-encoded bytes of
        // their UTF-8 form.
        written.format("; %s*=utf-8''", spelled.text());
        for (unsigned char c : com::utf8FromAnsi(text, length)) {
            if (isAttributeCharacter(c))
                written.appendCharacter(char(c));
            else
                written.appendFormat("%%%02X", c);
        }
    }
    auto* attribute = new HeaderTypeAttribute(name, value);
    Contains<HeaderType, HeaderTypeAttribute>::add(attribute);
    attribute->release();
    _value.append(written);
    return attribute;
}

bool HeaderType::findAttribute(HeaderTypeAttribute*& attribute, com::Atomi* name) const
{
    Contains<HeaderType, HeaderTypeAttribute>::Iterate attributes(this);
    while (HeaderTypeAttribute* each = attributes.next()) {
        if (each->name() == name) {
            attribute = each;
            return true;
        }
    }
    attribute = nullptr;
    return false;
}

bool HeaderType::findAttribute(com::String& result, com::Atomi* name) const
{
    HeaderTypeAttribute* attribute;
    if (!findAttribute(attribute, name)) {
        result.clear();
        return false;
    }
    result = attribute->value();
    return true;
}

const com::String& HeaderType::attributeValue(com::Atomi* name) const
{
    HeaderTypeAttribute* attribute;
    return findAttribute(attribute, name) ? attribute->value() : com::String::empty();
}

// ---------------------------------------------------------------------------
// Entity

Entity::Entity() { internAtoms(); }

void Entity::dealloc()
{
    _body.clear();
    _document.clear();
    _contentDisposition.clear();
    _contentEncoding.clear();
    _contentId.clear();
    _contentType.clear();
    Children::removeAll();
    Headers::removeAll();
    com::Object::dealloc();
}

xml::Item* Entity::document()
{
    if (_body)
        throw e::Assertion("_body==0", __FILE__, __LINE__);
    if (!_document)
        _document.assign(xml::Item::createDocument());
    return _document;
}

Message* Entity::message()
{
    Entity* parent = this->parent();
    return parent ? parent->message() : nullptr;
}

void Entity::addHeader(com::Atomi* name, const com::String& value)
{
    if (name == atomi::Content_Disposition && !_contentDisposition)
        adopted(addTypeHeader(name, value), _contentDisposition);
    else if (name == atomi::Content_Transfer_Encoding && !_contentEncoding)
        adopted(appendHeader(name, value), _contentEncoding);
    else if (name == atomi::Content_ID && !_contentId)
        adopted(appendHeader(name, value), _contentId);
    else if (name == atomi::Content_Type && !_contentType)
        adopted(addTypeHeader(name, value), _contentType);
    else
        appendHeader(name, value);
}

Header* Entity::appendHeader(com::Atomi* name, const com::String& value)
{
    auto* header = new Header(name, value);
    Headers::add(header);
    header->release();
    return header;
}

HeaderType* Entity::addTypeHeader(com::Atomi* name, const com::String& value)
{
    auto* header = new HeaderType(name, value);
    try {
        Decoder::parseType(header, value);
    } catch (...) {
        header->release();
        throw;
    }
    Headers::add(header);
    header->release();
    return header;
}

HeaderDate* Entity::addDateHeader(com::Atomi* name, const com::String& value)
{
    com::Calendar calendar;
    calendar.setRfc2822Text(value.text());
    auto* header = new HeaderDate(name, value, com::Clock(calendar));
    Headers::add(header);
    header->release();
    return header;
}

void Entity::setContentTransferEncoding(const com::String& value)
{
    if (_contentEncoding)
        throw e::Assertion("_contentEncoding==0", __FILE__, __LINE__);
    adopted(appendHeader(atomi::Content_Transfer_Encoding, value), _contentEncoding);
}

void Entity::setContentId(const com::String& value)
{
    if (_contentId)
        throw e::Assertion("_contentId==0", __FILE__, __LINE__);
    adopted(appendHeader(atomi::Content_ID, value), _contentId);
}

HeaderType* Entity::setContentType(com::Atomi* type, com::Atomi* subtype)
{
    if (_contentType)
        throw e::Assertion("_contentType==0", __FILE__, __LINE__);
    auto* header = new HeaderType(atomi::Content_Type, com::String());
    try {
        header->setType(type, subtype);
    } catch (...) {
        header->release();
        throw;
    }
    Headers::add(header);
    header->release();
    return adopted(header, _contentType);
}

bool Entity::findContentEncoding(com::String& result) const
{
    if (!_contentEncoding)
        return false;
    result = _contentEncoding->value();
    return true;
}

bool Entity::findContentId(Header*& header) const
{
    header = _contentId;
    return header != nullptr;
}

bool Entity::findContentId(com::String& result) const
{
    if (!_contentId)
        return false;
    result = _contentId->value();
    return true;
}

bool Entity::findContentType(HeaderType*& header) const
{
    header = _contentType;
    return header != nullptr;
}

bool Entity::findHeader(Header*& header, com::Atomi* name) const
{
    Headers::Iterate headers(this);
    while (Header* each = headers.next()) {
        if (each->name() == name) {
            header = each;
            return true;
        }
    }
    header = nullptr;
    return false;
}

bool Entity::findChildByContentId(Entity*& child, const com::String& id) const
{
    Children::Iterate children(this);
    while (Entity* each = children.next()) {
        com::String value;
        if (each->findContentId(value) && value.equals(id)) {
            child = each;
            return true;
        }
    }
    child = nullptr;
    return false;
}

void Entity::writeTo(com::Sink& sink) { Encoder(sink).encode(this, false); }

void Entity::writeToFile(const file::Path& path)
{
    com::AutoreleaseScope scope;
    com::FileStream* file = com::FileStream::createAlways(path);
    com::Stream::Sink sink(file);
    Encoder(sink).encode(this, true);
    file->close();
}

void Entity::writeToNewFile(const file::Path& path)
{
    com::AutoreleaseScope scope;
    com::FileStream* file = com::FileStream::createNew(path);
    com::Stream::Sink sink(file);
    Encoder(sink).encode(this, true);
    file->close();
}

// ---------------------------------------------------------------------------
// Message

com::String Message::contentUri(int number) { return com::String::formatted("%s%d", contentUriBase, number); }

Message* Message::createXop(xml::Item*& document)
{
    Entity* root;
    Message* message = createXop(root);
    document = root->document();
    return message;
}

Message* Message::createXop(Entity*& root)
{
    try {
        internAtoms();
        com::UUID uuid;
        uuid.generate();
        com::String boundary = com::String::formatted("uuid:%s", uuid.toString());
        com::String start = com::String::formatted("<%s>", contentUri(0).cString());

        auto* message = com::autorelease(new Message());
        message->addHeader(com::Atomi::intern("MIME-Version"), "1.0");
        HeaderType* type = message->setContentType(atomi::multipart, atomi::related);
        type->addAttribute(atomi::type, "application/xop+xml");
        type->addAttribute(atomi::start, start);
        type->addAttribute(atomi::boundary, boundary);
        type->addAttribute(atomi::start_info, "application/soap+xml");

        auto* part = new Entity();
        message->addChild(part);
        part->release();
        part->setContentId(start);
        part->setContentTransferEncoding("8bit");
        HeaderType* partType = part->setContentType(atomi::application, atomi::xop_xml);
        partType->addAttribute(atomi::charset, "utf-8");
        partType->addAttribute(atomi::type, "application/soap+xml");
        root = part;
        return message;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not create an application/xop+xml message!");
        throw;
    }
}

Entity* Message::addAttachment(com::String& reference, com::Stream* body)
{
    int number = Children::count();
    com::String uri = contentUri(number);
    reference.clear();
    for (int i = 0; i < uri.length(); ++i) {
        char c = uri.characterAtIndex(i);
        if (c == ':')
            reference.appendText("%3A");
        else if (c == '/')
            reference.appendText("%2F");
        else
            reference.appendCharacter(c);
    }
    auto* part = new Entity();
    addChild(part);
    part->release();
    part->setContentId(com::String::formatted("<%s>", uri.cString()));
    part->setContentTransferEncoding("binary");
    part->setContentType(atomi::application, atomi::octet_stream);
    part->setBody(body);
    return part;
}

Message* Message::decode(com::Stream* stream, com::Progress* progress)
{
    com::Object::assertValid(stream, "stream", __FILE__, __LINE__);
    auto* message = com::autorelease(new Message());
    Decoder::decode(message, stream, progress);
    return message;
}

Message* Message::decode(const char* inet_headers, com::Stream* body, com::Progress* progress)
{
    if (!inet_headers)
        throw e::Assertion("inet_headers", __FILE__, __LINE__);
    com::Object::assertValid(body, "body", __FILE__, __LINE__);
    auto* message = com::autorelease(new Message());
    Decoder::decode(message, inet_headers, body, progress);
    return message;
}

}  // namespace mime
