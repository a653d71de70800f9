// What one HTTP request sends: its verb, its own header lines and its body.
#pragma once

#include <cstdarg>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"

namespace json {
class Json;
}

namespace com {
class Progress;
}  // namespace com

namespace mime {
class Message;
}

namespace xml {
class Item;
}

namespace http {

// Receives the header lines a request adds; one call may carry several lines, each ended
// by CR LF (the last line's CR LF may be left out).
class Headers {
public:
    virtual ~Headers() = default;
    virtual void addLines(const com::String& lines) = 0;

    void addText(const char* text);
    void addText(const char* text, int length);
    void addString(const com::String& text) { addLines(text); }
    void addFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

class Request : public com::Object {
public:
    enum Verb { Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4 };

    int verb() const { return _verb; }
    // "GET", "HEAD", "POST" or "PUT"; any other verb is a programming fault.
    static const char* verbName(int verb);
    const char* verbName() const { return verbName(_verb); }

    virtual bool hasBody() = 0;
    virtual int contentLength() = 0;
    virtual void writeBody(com::Sink& sink, com::Progress* progress) = 0;
    virtual void writeHeaders(Headers& headers) = 0;
    virtual bool hasHeaders() { return hasBody(); }

protected:
    explicit Request(int verb) : _verb(verb) {}

private:
    int _verb;
};

// A request whose body is built in memory when it is made; every send writes it again from
// its beginning.
class BodyRequest : public Request {
public:
    bool hasBody() override { return _body.get() != nullptr; }
    int contentLength() override;
    void writeBody(com::Sink& sink, com::Progress* progress) override;
    // The body as built (for the tests and the log): the bytes, not the stream's position.
    com::String bodyText() const;

protected:
    explicit BodyRequest(int verb);
    com::MemoryStream* body() const { return _body.get(); }

private:
    com::Retained<com::MemoryStream> _body;
};

// A JSON value posted in its compact form.
class PostJson : public BodyRequest {
public:
    static PostJson* create(const json::Json* json);

    // The Authorization header's value ("Bearer ..."); not sent when empty.
    void setAuthorization(const com::String& text) { _authorization = text; }
    const com::String& authorization() const { return _authorization; }

    void writeHeaders(Headers& headers) override;

private:
    PostJson() : BodyRequest(Post) {}
    com::String _authorization;
};

// A posted form: multipart/form-data with fields and files, or url-encoded fields.
class Form : public Request {
public:
    enum Kind { MultiPart = 0, UrlEncoded = 1 };

    static Form* create(int kind);

    void addField(const com::String& name, const com::String& value);
    // A file's part says "application/octet-stream" unless the caller knows its type.
    void addFile(const com::String& name, const com::String& fileName, const void* bytes, int length,
                 const char* contentType = nullptr);
    // The whole stream, from its beginning.
    void addFile(const com::String& name, const com::String& fileName, com::Stream* bytes,
                 const char* contentType = nullptr);

    int kind() const { return _type; }
    const com::String& boundary() const { return _boundary; }
    com::String bodyText() const;

    bool hasBody() override { return _hasContent; }
    int contentLength() override;
    void writeBody(com::Sink& sink, com::Progress* progress) override;
    void writeHeaders(Headers& headers) override;

private:
    explicit Form(int kind) : Request(Post), _type(kind) {}
    void prepare();
    void beginFile(const com::String& name, const com::String& fileName, const char* contentType);

    com::String _boundary;
    com::Retained<com::MemoryStream> _body;
    bool _hasContent = false;
    com::String _contentType;
    int _type;
};

// A SOAP envelope posted with its action; the kinds differ in the headers that carry it.
template <class Kind>
class SoapRequest : public BodyRequest {
public:
    static Kind* create(const com::String& action, const xml::Item* document);

protected:
    SoapRequest() : BodyRequest(Post) {}
    com::String _action;
};

// SOAP 1.1: the action in the SOAPAction header.
class Soap : public SoapRequest<Soap> {
public:
    void writeHeaders(Headers& headers) override;
};

// SOAP 1.2: the action as a parameter of the media type.
class Soap12 : public SoapRequest<Soap12> {
public:
    void writeHeaders(Headers& headers) override;
};

// A SOAP 1.2 envelope as the root part of an MTOM (XOP) multipart/related body.
class Soap12Multipart : public BodyRequest {
public:
    static Soap12Multipart* create(const com::String& action, const xml::Item* document);
    void writeHeaders(Headers& headers) override;

    static const char* const Boundary;

private:
    Soap12Multipart() : BodyRequest(Post) {}
    com::String _action;
};

// A prepared MIME message (an MTOM message with attachments): its top-level Content-Type
// becomes the request's, the rest is the body.
class SoapMessage : public BodyRequest {
public:
    static SoapMessage* create(mime::Message* message);
    void writeHeaders(Headers& headers) override;

private:
    SoapMessage() : BodyRequest(Post) {}
    com::String _contentType;
};

// A cloud storage request signed in the "AWS key:signature" scheme (HMAC-SHA1 over the verb,
// content type, date, access control and resource).
class AWS : public Request {
public:
    static AWS* create(int verb);
    static AWS* create(int verb, const com::String& contentType, com::Stream* content);

    void setAcl(const com::String& value) { _acl = value; }
    void setDateNow();
    void setDate(const com::String& date) { _date = date; }
    // Computes the authorization; call it after the last field is set.
    void sign(const com::String& resource, const com::String& accessKeyId, const com::String& secretKey);

    const com::String& acl() const { return _acl; }
    const com::String& authorization() const { return _authorization; }
    const com::String& contentType() const { return _contentType; }
    const com::String& date() const { return _date; }
    com::String stringToSign(const com::String& resource) const;

    bool hasBody() override { return _content.get() != nullptr; }
    int contentLength() override;
    void writeBody(com::Sink& sink, com::Progress* progress) override;
    void writeHeaders(Headers& headers) override;
    bool hasHeaders() override { return true; }

private:
    explicit AWS(int verb) : Request(verb) {}

    com::String _acl;
    com::String _authorization;
    com::Retained<com::Stream> _content;
    com::String _contentType;
    com::String _date;
};

}  // namespace http
