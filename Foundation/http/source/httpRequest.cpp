/*
 * Builds the headers and bodies of outgoing requests: JSON, SOAP, forms and signed storage calls.
 * The create methods of the JSON and SOAP kinds write the whole body into a memory stream at once,
 * forms grow field by field, and storage requests keep the caller's stream and read it when the
 * body is written. For each kind, contentLength has to give exactly the number of bytes that
 * writeBody sends, and writeHeaders has to agree with what the body contains, such as its
 * boundary.
 */
#include "http/httpRequest.h"

#include <cstring>

#include "core/comException.h"
#include "core/comRandom.h"
#include "crypto/HashAlgorithm.h"
#include "formats/Base64.h"
#include "formats/Json.h"
#include "formats/mimeEncoder.h"
#include "formats/mimeMessage.h"
#include "formats/xmlItem.h"
#include "http/httpClient.h"
#include "httpText.h"
#include "values/comCalendar.h"

namespace http {

namespace {

// A field or file name inside a quoted Content-Disposition parameter. A quote or a line break
// would end the parameter or the header line and let the name write part headers of its own,
// so they are percent-encoded as browsers do (RFC 7578, section 4.2).
com::String dispositionName(const com::String& name)
{
    // For example, the name a"b becomes a%22b; characters other than these three pass through
    // unchanged.
    com::String result;
    for (int i = 0; i < name.length(); ++i) {
        char c = name.characterAtIndex(i);
        if (c == '"')
            result.appendText("%22");
        else if (c == '\r')
            result.appendText("%0D");
        else if (c == '\n')
            result.appendText("%0A");
        else
            result.appendCharacter(c);
    }
    return result;
}

}  // namespace

// A null text counts as empty.
void Headers::addText(const char* text) { addLines(com::String(text ? text : "")); }

void Headers::addText(const char* text, int length) { addLines(com::String(text, length)); }

void Headers::addFormat(const char* format, ...)
{
    com::String lines;
    va_list arguments;
    va_start(arguments, format);
    lines.formatList(format, arguments);
    va_end(arguments);
    addLines(lines);
}

// An unknown verb gets no name but ends in the assertion below the switch. Some create methods
// call this just for that check.
const char* Request::verbName(int verb)
{
    switch (verb) {
    case Get: return "GET";
    case Head: return "HEAD";
    case Post: return "POST";
    case Put: return "PUT";
    case Delete: return "DELETE";
    }
    COM_SHOULD_NOT_GET_HERE();
}

// ---------------------------------------------------------------------------
// Bodies built in memory

BodyRequest::BodyRequest(int verb) : Request(verb), _body(com::MemoryStream::create(1024)) {}

int BodyRequest::contentLength() { return _body->size(); }

void BodyRequest::writeBody(com::Sink& sink, com::Progress* progress)
{
    // Building the body leaves the position at its end. Rewinding also lets the same request be
    // written again.
    _body->seekFromBeginning(0);
    _body->writeTo(sink, progress);
}

com::String BodyRequest::bodyText() const { return com::String(_body->bytes(), _body->size()); }

PostJson* PostJson::create(const json::Json* json)
{
    COM_ASSERT(json);
    PostJson* request = com::autorelease(new PostJson());
    // The JSON is written out now, so later changes to the object do not reach the request.
    com::Stream::Sink sink(request->body());
    json->writeText(sink, false);
    return request;
}

void PostJson::writeHeaders(Headers& headers)
{
    headers.addText("Content-Type: application/json\r\n");
    if (!_authorization.isEmpty())
        headers.addFormat("Authorization: %s\r\n", text(_authorization));
}

// Shared by the SOAP kinds whose body is the bare document. Kind must be default constructible and
// have an _action, which its own writeHeaders then places.
template <class Kind>
Kind* SoapRequest<Kind>::create(const com::String& action, const xml::Item* document)
{
    COM_ASSERT(document);
    Kind* request = com::autorelease(new Kind());
    request->_action = action;
    com::Stream::Sink sink(request->body());
    document->writeDocument(sink);
    return request;
}

// The template body is visible in this source alone, so each kind used elsewhere needs an
// instantiation here; without it the program would not link.
template class SoapRequest<Soap>;
template class SoapRequest<Soap12>;

void Soap::writeHeaders(Headers& headers)
{
    headers.addText("Content-Type: text/xml; charset=utf-8\r\n");
    // SOAP 1.1 names the action in a header of its own, in quotes; SOAP 1.2 below makes it a
    // parameter of the content type.
    headers.addFormat("SOAPAction: \"%s\"\r\n", text(_action));
}

void Soap12::writeHeaders(Headers& headers)
{
    headers.addFormat("Content-Type: application/soap+xml; charset=utf-8; action=\"%s\"\r\n", text(_action));
}

// Used both in the body and in the Content-Type header; a receiver finds the part only if the two
// are the same.
const char* const Soap12Multipart::Boundary = "http_Soap12_boundary";

Soap12Multipart* Soap12Multipart::create(const com::String& action, const xml::Item* document)
{
    COM_ASSERT(document);
    Soap12Multipart* request = com::autorelease(new Soap12Multipart());
    request->_action = action;
    com::Stream::Sink body(request->body());
    // The root part names itself the way MIME messages of the program name their root part.
    com::String root = mime::Message::contentUri(0);
    body.writeFormat("--%s\r\n", Boundary);
    // The same URI is given as the start parameter in writeHeaders, which is how the receiver
    // recognizes the root part.
    body.writeFormat("Content-ID: <%s>\r\n", text(root));
    body.writeText("Content-Transfer-Encoding: 8bit\r\n");
    body.writeText("Content-Type: application/xop+xml; charset=utf-8; type=\"application/soap+xml\"\r\n");
    body.writeText("\r\n");
    document->writeDocument(body);
    body.writeFormat("--%s--\r\n", Boundary);
    return request;
}

void Soap12Multipart::writeHeaders(Headers& headers)
{
    headers.addFormat("Content-Type: multipart/related; type=\"application/xop+xml\"; start=\"<%s>\"; boundary=\"%s\"; "
                      "start-info=\"application/soap+xml\"",
                      text(mime::Message::contentUri(0)), Boundary);
}

SoapMessage* SoapMessage::create(mime::Message* message)
{
    COM_ASSERT(message);
    mime::HeaderType* contentType = nullptr;
    // The call inside the assertion also fetches contentType, so the macro has to evaluate its
    // argument in every build.
    COM_ASSERT(message->findContentType(contentType));
    SoapMessage* request = com::autorelease(new SoapMessage());
    request->_contentType.format("Content-Type: %s", text(contentType->value()));
    com::Stream::Sink sink(request->body());
    mime::Encoder::encode(message, sink, false);
    return request;
}

void SoapMessage::writeHeaders(Headers& headers) { headers.addString(_contentType); }

// ---------------------------------------------------------------------------
// Forms

Form* Form::create(int kind)
{
    COM_ASSERT(kind == MultiPart || kind == UrlEncoded);
    Form* form = com::autorelease(new Form(kind));
    // Body, boundary and content type must exist before the first field, because each multipart
    // part begins with the boundary.
    form->prepare();
    return form;
}

void Form::prepare()
{
    _body = com::MemoryStream::create(1024);
    if (_type == MultiPart) {
        // Three random numbers of four hex digits each make it unlikely that a field or file
        // contains the boundary. It stays the same for the life of the form, since the parts
        // already written carry it.
        _boundary.format("--------------------------%04x%04x%04x", unsigned(com::randomInteger(0xFFFF)),
                         unsigned(com::randomInteger(0xFFFF)), unsigned(com::randomInteger(0xFFFF)));
        _contentType.format("Content-Type: multipart/form-data; boundary=%s\r\n", text(_boundary));
    } else {
        _contentType = "Content-Type: application/x-www-form-urlencoded\r\n";
    }
}

void Form::addField(const com::String& name, const com::String& value)
{
    // writeBody moves the position of this stream, so each addition first returns to the end;
    // otherwise it would overwrite earlier fields.
    _body->seekFromEnd(0);
    com::Stream::Sink body(_body.get());
    if (_type == MultiPart) {
        body.writeFormat("--%s\r\n", text(_boundary));
        body.writeFormat("Content-Disposition: form-data; name=\"%s\"\r\n", text(dispositionName(name)));
        body.writeText("\r\n");
        // Written by length and without escaping: in a multipart body the boundary marks the end
        // of the value, so its bytes can go as they are.
        body.writeAll(text(value), value.length());
        body.writeText("\r\n");
    } else {
        // The separator goes in front of each field but the first, so a=1 followed by b=2 gives
        // a=1&b=2 with no trailing sign.
        if (_hasContent)
            body.writeText("&");
        com::String escaped(name);
        // Name and value are escaped separately, before they are joined, so that a & or = inside
        // them is not taken for a separator.
        escape(escaped, false);
        body.writeString(escaped);
        body.writeText("=");
        escaped = value;
        escape(escaped, false);
        body.writeString(escaped);
    }
    _hasContent = true;
}

// Opens a file part and leaves it open: the caller must write the content next and then the line
// break that ends it. Only multipart forms can hold files. A null content type becomes
// application/octet-stream.
void Form::beginFile(const com::String& name, const com::String& fileName, const char* contentType)
{
    COM_ASSERT(_type==MultiPart);
    _body->seekFromEnd(0);
    com::Stream::Sink body(_body.get());
    body.writeFormat("--%s\r\n", text(_boundary));
    body.writeFormat("Content-Disposition: form-data; name=\"%s\"; filename=\"%s\"\r\n", text(dispositionName(name)),
                     text(dispositionName(fileName)));
    body.writeFormat("Content-Type: %s\r\n", contentType ? contentType : "application/octet-stream");
    body.writeText("\r\n");
}

void Form::addFile(const com::String& name, const com::String& fileName, const void* bytes, int length,
                   const char* contentType)
{
    beginFile(name, fileName, contentType);
    com::Stream::Sink body(_body.get());
    // A length of zero still produces a complete part with empty content, and bytes is then not
    // read.
    if (length > 0)
        body.writeAll(bytes, length);
    body.writeText("\r\n");
    _hasContent = true;
}

void Form::addFile(const com::String& name, const com::String& fileName, com::Stream* bytes, const char* contentType)
{
    COM_ASSERT(bytes);
    beginFile(name, fileName, contentType);
    // A stream that cannot seek gives the rest from where it stands.
    if (bytes->streamCanSeek())
        bytes->seekFromBeginning(0);
    com::Stream::Sink body(_body.get());
    // The content is copied into the form here, so the stream is not needed once this returns.
    bytes->writeTo(body, nullptr);
    body.writeText("\r\n");
    _hasContent = true;
}

com::String Form::bodyText() const { return com::String(_body->bytes(), _body->size()); }

int Form::contentLength()
{
    // The closing line is not stored in _body but added by writeBody, so it is counted here: two
    // dashes before the boundary, two after it and a line break make 6. A boundary of 38
    // characters thus adds 44 bytes.
    if (_type == MultiPart)
        return _body->size() + _boundary.length() + 6;
    return _body->size();
}

void Form::writeBody(com::Sink& sink, com::Progress* progress)
{
    _body->seekFromBeginning(0);
    _body->writeTo(sink, progress);
    // The closing line is written only on sending, so the stored body stays open for more fields.
    if (_type == MultiPart) {
        com::String closing;
        closing.format("--%s--\r\n", text(_boundary));
        sink.writeString(closing);
    }
}

void Form::writeHeaders(Headers& headers) { headers.addString(_contentType); }

// ---------------------------------------------------------------------------
// Cloud storage

AWS* AWS::create(int verb)
{
    verbName(verb);
    AWS* request = com::autorelease(new AWS(verb));
    // The date is part of the signed text, so it is set at creation, before sign can be called.
    request->setDateNow();
    return request;
}

AWS* AWS::create(int verb, const com::String& contentType, com::Stream* content)
{
    COM_ASSERT(content);
    AWS* request = create(verb);
    request->_contentType = contentType;
    request->_content = content;
    return request;
}

// Calling this after sign makes the signature stale, since the Date header would no longer match
// the signed date.
void AWS::setDateNow()
{
    com::Calendar now;
    now.setNow();
    _date = now.rfc2822Text();
}

com::String AWS::stringToSign(const com::String& resource) const
{
    com::String result;
    // The empty second line is the place of Content-MD5, which these requests do not send. A PUT
    // of text/plain gives PUT, an empty line, text/plain, the date, the ACL line if one is set,
    // and last the resource without a line break.
    result.format("%s\n\n%s\n%s\n", verbName(), text(_contentType), text(_date));
    if (!_acl.isEmpty())
        result.appendFormat("x-amz-acl:%s\n", text(_acl));
    result.append(resource);
    return result;
}

// Call this after content type, date and ACL have their final values: writeHeaders sends them as
// they are then, and the server computes the signature again from what it receives.
void AWS::sign(const com::String& resource, const com::String& accessKeyId, const com::String& secretKey)
{
    com::AutoreleaseScope scope;
    crypto::HMACAlgorithm* hmac =
        crypto::HMACAlgorithm::create(crypto::HashAlgorithm::SHA1, text(secretKey), secretKey.length());
    hmac->update(stringToSign(resource));
    crypto::HashDigest digest;
    hmac->final(digest);
    com::String signature;
    // The SHA-1 digest has 20 bytes, which gives 28 Base64 characters; the single-line form keeps
    // line breaks out of the header.
    base64::Base64::encodeToString(signature, base64::Base64Encoder::SingleLine, digest.bytes(), digest.length());
    _authorization.format("AWS %s:%s", text(accessKeyId), text(signature));
}

int AWS::contentLength() { return _content.get() ? _content->getSize() : 0; }

void AWS::writeBody(com::Sink& sink, com::Progress* progress)
{
    if (!_content.get())
        return;
    // contentLength reports the size of the whole stream, so writing starts at its beginning
    // wherever the caller left it.
    _content->seekFromBeginning(0);
    _content->writeTo(sink, progress);
}

void AWS::writeHeaders(Headers& headers)
{
    if (!_contentType.isEmpty())
        headers.addFormat("Content-Type: %s\r\n", text(_contentType));
    if (!_date.isEmpty())
        headers.addFormat("Date: %s\r\n", text(_date));
    if (!_acl.isEmpty())
        headers.addFormat("x-amz-acl: %s\r\n", text(_acl));
    if (!_authorization.isEmpty())
        headers.addFormat("Authorization: %s\r\n", text(_authorization));
}

}  // namespace http
