#pragma once
// The in-memory model of a MIME message: a message is the top entity; each
// entity holds an ordered list of headers and either a body or child entities.
// Header and attribute names are case-insensitive atoms. The text form, written
// and read, is mimeEncoder.h and mimeDecoder.h.

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"
#include "values/comClock.h"

namespace com {
class Progress;
}
namespace file {
class Path;
}
namespace xml {
class Item;
}

namespace mime {

class Entity;
class HeaderType;

// The shared names, interned together on first use (internAtoms).
namespace atomi {
extern com::Atomi* application;
extern com::Atomi* application_soap_xml;
extern com::Atomi* application_xop_xml;
extern com::Atomi* boundary;
extern com::Atomi* charset;
extern com::Atomi* Content_Disposition;
extern com::Atomi* Content_Transfer_Encoding;
extern com::Atomi* Content_ID;
extern com::Atomi* Content_Type;
extern com::Atomi* csv;
extern com::Atomi* Date;
extern com::Atomi* Message_ID;
extern com::Atomi* multipart;
extern com::Atomi* multipart_related;
extern com::Atomi* octet_stream;
extern com::Atomi* related;
extern com::Atomi* start;
extern com::Atomi* start_info;
extern com::Atomi* Subject;
extern com::Atomi* text;
extern com::Atomi* type;
extern com::Atomi* xop_xml;
}  // namespace atomi

// Interns the shared names once, completely, before any thread uses them.
void internAtoms();

// The media type of a picture by its file name's extension ("image/png" for "logo.PNG"), or null
// for a name that is no picture's: a mail reader shows a part of another type as an attachment,
// whatever its Content-ID, so a picture the message's HTML shows inline must say what it is.
const char* pictureTypeOfName(const com::String& fileName);

class Header : public com::Object, public com::Contains<Entity, Header>::Item {
public:
    Header(com::Atomi* name, const com::String& value);

    com::Atomi* name() const { return _name; }
    const com::String& value() const { return _value; }
    Header* nextHeader() const { return com::Contains<Entity, Header>::Item::next(); }

protected:
    friend class HeaderType;
    com::Atomi* _name;
    com::String _value;
};

// A header whose value is also read as an Internet date.
class HeaderDate : public Header {
public:
    HeaderDate(com::Atomi* name, const com::String& value, const com::Clock& date) : Header(name, value), _date(date) {}
    const com::Clock& date() const { return _date; }

private:
    com::Clock _date;
};

class HeaderTypeAttribute : public com::Object, public com::Contains<HeaderType, HeaderTypeAttribute>::Item {
public:
    HeaderTypeAttribute(com::Atomi* name, const com::String& value) : _name(name), _value(value) {}

    com::Atomi* name() const { return _name; }
    const com::String& value() const { return _value; }

private:
    com::Atomi* _name;
    com::String _value;
};

// A header whose value is a media type (or a disposition) with attributes.
class HeaderType : public Header, public com::Contains<HeaderType, HeaderTypeAttribute> {
public:
    HeaderType(com::Atomi* name, const com::String& value);
    void dealloc() override;

    com::Atomi* mediaType() const { return _mediaType; }
    com::Atomi* subtype() const { return _subtype; }
    com::Atomi* type() const { return _type; }

    // Sets type and subtype and the value to "type/subtype" (or the type alone).
    void setType(com::Atomi* type, com::Atomi* subtype);
    // Appends the attribute and "; name=\"value\"" to the value, with quote and backslash
    // escaped; a value with other characters than printable ASCII and tab is written in the
    // RFC 2231 form "; name*=utf-8''%XX...". A value holding CR or LF raises e::Failure and
    // nothing is added.
    HeaderTypeAttribute* addAttribute(com::Atomi* name, const com::String& value);
    bool findAttribute(HeaderTypeAttribute*& attribute, com::Atomi* name) const;
    bool findAttribute(com::String& result, com::Atomi* name) const;
    const com::String& attributeValue(com::Atomi* name) const;

private:
    friend class Decoder;
    com::Atomi* _mediaType = nullptr;
    com::Atomi* _subtype = nullptr;
    com::Atomi* _type = nullptr;
};

class Message;

class Entity : public com::Object,
               public com::Contains<Entity, Header>,
               public com::Contains<Entity, Entity>,
               public com::Contains<Entity, Entity>::Item {
public:
    using Headers = com::Contains<Entity, Header>;
    using Children = com::Contains<Entity, Entity>;

    Entity();
    void dealloc() override;
    virtual Message* message();
    // Appends a header of the kind its name asks for; the first Content-Type,
    // Content-Disposition, Content-Transfer-Encoding and Content-ID are kept.
    virtual void addHeader(com::Atomi* name, const com::String& value);

    Header* appendHeader(com::Atomi* name, const com::String& value);
    HeaderType* addTypeHeader(com::Atomi* name, const com::String& value);
    // A value that cannot be read as a date raises the calendar's failure; no header is added.
    HeaderDate* addDateHeader(com::Atomi* name, const com::String& value);

    void setContentTransferEncoding(const com::String& value);
    void setContentId(const com::String& value);
    HeaderType* setContentType(com::Atomi* type, com::Atomi* subtype);

    bool findContentEncoding(com::String& result) const;
    bool findContentId(Header*& header) const;
    bool findContentId(com::String& result) const;
    bool findContentType(HeaderType*& header) const;
    bool findHeader(Header*& header, com::Atomi* name) const;
    bool findChildByContentId(Entity*& child, const com::String& id) const;

    // The body as an XML document, made empty on first use; not while a body
    // stream is set (e::Assertion "_body==0"). The writer prefers the document.
    xml::Item* document();
    xml::Item* existingDocument() const { return _document; }
    com::Stream* body() const { return _body; }
    void setBody(com::Stream* body) { _body.assign(body); }
    void addChild(Entity* child) { Children::add(child); }
    Header* firstHeader() const { return Headers::first(); }
    Entity* firstChild() const { return Children::first(); }
    Entity* nextSibling() const { return Children::Item::next(); }
    Entity* parent() const { return Children::Item::parent(); }

    // Writes the entity without its own headers (its children's are written).
    void writeTo(com::Sink& sink);
    // Writes the entity with its headers into a file, created or truncated;
    // the new-file form fails when the file exists.
    void writeToFile(const file::Path& path);
    void writeToNewFile(const file::Path& path);

protected:
    friend class Decoder;
    com::Retained<com::Stream> _body;
    com::Retained<xml::Item> _document;
    com::Retained<HeaderType> _contentDisposition;
    com::Retained<Header> _contentEncoding;
    com::Retained<Header> _contentId;
    com::Retained<HeaderType> _contentType;
};

class Message : public Entity {
public:
    Message* message() override { return this; }

    // A multipart/related MTOM message (XOP) whose first child is the root part
    // (application/xop+xml); autoreleased. The first form hands out the root
    // part's XML document (the SOAP envelope), the second the root part itself.
    static Message* createXop(xml::Item*& document);
    static Message* createXop(Entity*& root);
    // Appends a binary part over `body` and sets `reference` to the text by
    // which the XML refers to it (as the href "cid:" + reference).
    Entity* addAttachment(com::String& reference, com::Stream* body);

    // A whole MIME message (headers and body) from a raw stream; autoreleased.
    static Message* decode(com::Stream* stream, com::Progress* progress);
    // A message whose headers come as a block of lines, each ended by a NUL and
    // the block by an empty line (an HTTP answer's raw headers, status line
    // first), and whose body is a separate stream; autoreleased.
    static Message* decode(const char* inet_headers, com::Stream* body, com::Progress* progress);

    // The content URI of the part with the given number (0 is the root part).
    static com::String contentUri(int number);
};

}  // namespace mime
