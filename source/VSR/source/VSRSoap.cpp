/*
 * Sends a SOAP request over HTTP and checks the answer before giving out its body. The Envelope
 * type is a plain SOAP 1.1 document; the Message type is a SOAP 1.2 envelope with addressing
 * headers inside a MIME message that can carry attachments. Creating the object builds the frame
 * around an empty body element, execute() sends it, and the body of an accepted answer ends up in
 * _result. Requests and answers are also written as files to the given folder. The vsrAnswer
 * functions read the results of single operations, and failures gain context on their way up.
 */
#include "VSR/VSRSoap.h"

#include <string>
#include <strings.h>

#include "core/comException.h"
#include "formats/mimeEncoder.h"
#include "formats/mimeMessage.h"
#include "formats/xmlItem.h"
#include "http/httpConnection.h"
#include "http/httpRequest.h"
#include "http/httpResponse.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "platform/System.h"
#include "system/comProgress.h"
#include "system/comUuid.h"

namespace {

const char* const SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
const char* const SchemaNamespace = "http://www.w3.org/2001/XMLSchema";
const char* const Soap11Namespace = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const Soap12Namespace = "http://www.w3.org/2003/05/soap-envelope";
const char* const AddressingNamespace = "http://www.w3.org/2005/08/addressing";
const char* const AnonymousAddress = "http://www.w3.org/2005/08/addressing/anonymous";
// An answer with this action is a fault. readMessage() then looks for its reason before it reports
// a mismatch.
const char* const AddressingFaultAction = "http://www.w3.org/2005/08/addressing/soap/fault";
const char* const XopNamespace = "http://www.w3.org/2004/08/xop/include";

// Collects what is written into one text, for the private file writer.
class VSRSoapTextSink : public com::Sink {
public:
    // Takes all the bytes in one call and says so through taken, so the writer has no remainder to
    // offer again.
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        text.append(static_cast<const char*>(data), size_t(count));
        taken = count;
    }
    std::string text;
};

com::Progress* vsrSoapStep(com::Progress* progress, const char* caption)
{
    // Progress is optional: without it the step is null as well, and callers check for that before
    // they ask for its child.
    return progress ? progress->beginStep(com::String(caption)) : nullptr;
}

// The child element's text, or false when the element or its text is missing.
bool vsrSoapChildText(const xml::Item* parent, const char* name, com::String& text)
{
    xml::Item* child = nullptr;
    xml::Item* value = nullptr;
    // An element with no text child counts the same as a missing element. In both cases text keeps
    // its old value.
    if (!parent->findChild(xml::Element, name, child) || !child->findChild(xml::Text, value))
        return false;
    text = value->value();
    return true;
}

// Compares a media type's attribute exactly, as the register's answers must give it.
void vsrSoapRequireAttribute(const mime::HeaderType* type, com::Atomi* name, const char* expected, const char* message)
{
    com::String value;
    if (!type->findAttribute(value, name) || !value.equalsText(expected))
        throw e::Failure(message);
}

bool vsrSoapIsMediaType(const mime::HeaderType* type, const char* expected)
{
    // Media types are compared without regard to case, so "Multipart/Related" passes. Their
    // attributes go through the exact comparison above.
    return type->mediaType() != nullptr && strcasecmp(type->mediaType()->text(), expected) == 0;
}

// The document of the body: entity declarations are never expanded or fetched by the reader.
xml::Item* vsrSoapParse(com::Stream* body, com::Progress* progress)
{
    // The stream was just filled or copied into a file, which can leave its position at the end,
    // so parsing has to go back to the start.
    body->seekFromBeginning(0);
    return xml::Item::read(body, progress, 1, false);
}

}  // namespace

VSRSoap* VSRSoap::create(Type type, const com::String& baseUrl, const com::String& path, const com::String& action,
                         const file::Path& folder)
{
    VSRSoap* soap = com::autorelease(new VSRSoap());
    soap->_type = type;
    soap->_baseUrl = baseUrl;
    soap->_path = path;
    soap->_action = action;
    soap->_folder = folder;
    try {
        soap->prepare();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not prepare SOAP request");
        failure.add(" - Action: %s", action.text());
        throw;
    }
    return soap;
}

void VSRSoap::dealloc()
{
    _request = nullptr;
    _document = nullptr;
    _body = nullptr;
    _result = nullptr;
    _response = nullptr;
    com::Object::dealloc();
}

// Builds the parts of the request that are the same for every operation and leaves _body as the
// empty element that the operation's own content goes into.
void VSRSoap::prepare()
{
    if (_type == Envelope) {
        _document = xml::Item::createDocumentWithProlog("1.0", "utf-8");
        xml::Item* envelope = _document->addElement("soap:Envelope");
        envelope->addAttribute("xmlns:xsi", com::String(SchemaInstanceNamespace));
        envelope->addAttribute("xmlns:xsd", com::String(SchemaNamespace));
        envelope->addAttribute("xmlns:soap", com::String(Soap11Namespace));
        _body = envelope->addElement("soap:Body");
    } else {
        // The server has to quote this id in the RelatesTo header of its answer. readMessage()
        // compares the two, so the answer to some other request is not accepted.
        com::UUID uuid;
        uuid.generate();
        _messageId = com::String::formatted("urn:uuid:%s", uuid.toString());
        xml::Item* document = nullptr;
        _request = mime::Message::createXop(document);
        xml::Item* envelope = document->addElement("s:Envelope");
        envelope->addAttribute("xmlns:s", com::String(Soap12Namespace));
        envelope->addAttribute("xmlns:a", com::String(AddressingNamespace));
        xml::Item* header = envelope->addElement("s:Header");
        xml::Item* action = header->addElementWithText("a:Action", _action);
        // By the SOAP standard this mark makes the receiver refuse the message if it cannot handle
        // the header, instead of passing over it.
        action->addAttribute("s:mustUnderstand", com::String("1"));
        header->addElementWithText("a:MessageID", _messageId);
        // The anonymous address asks for the reply on the same HTTP connection, where execute()
        // waits for it.
        header->addElement("a:ReplyTo")->addElementWithText("a:Address", com::String(AnonymousAddress));
        // The two texts are joined as they are, with no slash put between them.
        com::String to = _baseUrl;
        to.append(_path);
        header->addElementWithText("a:To", to)->addAttribute("s:mustUnderstand", com::String("1"));
        _body = envelope->addElement("s:Body");
    }
    // An action ending in "GetStudent" expects an answer whose action ends in
    // "GetStudentResponse". Only the Message form compares it, as the plain envelope carries no
    // action header.
    _responseAction = _action;
    _responseAction.appendText("Response");
}

// Stores the data as a separate part of the MIME message and leaves a reference to it in the
// element: the part "abc" is referred to as "cid:abc". Only the Message type has such parts, so
// any other is refused.
void VSRSoap::attach(xml::Item* element, com::Stream* data)
{
    if (_type != Message)
        throw e::Assertion("_type==Message", __FILE__, __LINE__);
    com::Object::assertValid(_request.get(), "_request", __FILE__, __LINE__);
    com::String reference;
    _request->addAttachment(reference, data);
    xml::Item* include = element->addElement("xop:Include");
    include->addAttribute("href", com::String::formatted("cid:%s", reference.text()));
    // The envelope does not declare this prefix, so each reference brings the declaration along.
    include->addAttribute("xmlns:xop", com::String(XopNamespace));
}

void VSRSoap::execute(http::Connection* connection, com::Progress* progress)
{
    try {
        // Limits the size of the answer, which is held in memory, and so has to be set before the
        // request goes out.
        connection->setBodyLimit(MaxAnswerBytes);
        http::Response* response = nullptr;
        if (_type == Message) {
            {
                // Written before sending, so the request is on file even if no answer comes, and
                // nothing is sent when the file cannot be written. The inner block frees the copy
                // before the wait for the server.
                VSRSoapTextSink sink;
                mime::Encoder::encode(_request.get(), sink, true);
                writeFile("Request.txt", sink.text);
            }
            response = connection->request(_path, http::SoapMessage::create(_request.get()),
                                           vsrSoapStep(progress, "Requesting..."));
        } else {
            {
                VSRSoapTextSink sink;
                _document->writeDocument(sink);
                writeFile("Request.xml", sink.text);
            }
            // SOAP 1.1 carries the action in an HTTP header, so it is handed over beside the
            // document. The Message form has it inside the envelope.
            response = connection->request(_path, http::Soap::create(_action, _document.get()),
                                           vsrSoapStep(progress, "Requesting..."));
        }
        readAnswer(response, progress);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not execute SOAP request");
        failure.add(" - Action: %s", _action.text());
        throw;
    }
}

void VSRSoap::writeFile(const char* name, const std::string& bytes) const { writeRegisterFile(_folder, name, bytes); }

// Puts the text into a file of this name in the folder. A write that fails throws, so an exchange
// does not go on without its record.
void writeRegisterFile(const file::Path& folder, const char* name, const std::string& bytes)
{
    file::Path path;
    path.setFolderAndName(folder, com::String(name));
    platform::Result<void> done = platform::writePrivateFile(path.native(), bytes);
    if (!done) {
        e::Win32 failure = e::Win32::fromErrno(done.error().code(), com::String(done.error().call()));
        failure.beginContext();
        failure.add("Could not write a file of the register exchange");
        failure.add(" - File: %s", path.text());
        throw failure;
    }
}

void VSRSoap::writeResponseDocument() const
{
    VSRSoapTextSink sink;
    _response->writeDocument(sink);
    writeFile("Response.xml", sink.text);
}

void VSRSoap::readAnswer(http::Response* response, com::Progress* progress)
{
    // Cleared first, so that after a failure nothing of an earlier answer can be taken for the new
    // one.
    _result = nullptr;
    _response = nullptr;
    // Only client errors end here. SOAP 1.1 faults arrive with HTTP status 500 and their reason in
    // the body, so the readers below have to see that body.
    if (response->isClientError())
        throw e::Http(response);
    if (_type == Message)
        readMessage(response, progress);
    else
        readEnvelope(response, progress);
}

// Checks the answer from the outside in: media type, starting part, envelope headers, body.
// _result is set as the last step, so it stays null whenever a check throws.
void VSRSoap::readMessage(http::Response* response, com::Progress* progress)
{
    com::Progress* step = vsrSoapStep(progress, "Receiving...");
    mime::Message* answer = response->message(step ? step->child() : nullptr);
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
    {
        // The answer is written down before it is checked, so one that is refused below can still
        // be looked at. The empty line parts the HTTP headers from the content, as it does on the
        // wire.
        VSRSoapTextSink sink;
        sink.text = response->rawHeaders();
        sink.text.append("\r\n");
        mime::Encoder::encode(answer, sink, false);
        writeFile("Response.txt", sink.text);
    }

    mime::HeaderType* type = nullptr;
    // Remembered because the handler below may use type only when a header was found.
    const bool typed = answer->findContentType(type);
    try {
        if (!typed || !vsrSoapIsMediaType(type, "multipart/related"))
            throw e::Failure("Content-Type is not multipart/related!");
        vsrSoapRequireAttribute(type, mime::atomi::type, "application/xop+xml",
                                "Content-Type(type) is not application/xop+xml!");
        vsrSoapRequireAttribute(type, mime::atomi::start_info, "application/soap+xml",
                                "Content-Type(start-info) is not application/soap+xml!");
        // In multipart/related content, start names the root part by its Content-ID. The envelope
        // is therefore looked up by that id and not taken as the first part.
        com::String start;
        if (!type->findAttribute(start, mime::atomi::start))
            throw e::Failure("Content-Type(start) is missing!");
        mime::Entity* part = nullptr;
        if (!answer->findChildByContentId(part, start))
            throw e::Failure("Starting part is missing!");
        mime::HeaderType* partType = nullptr;
        if (!part->findContentType(partType) || !vsrSoapIsMediaType(partType, "application/xop+xml"))
            throw e::Failure("Start Content-Type is not application/xop+xml!");
        vsrSoapRequireAttribute(partType, mime::atomi::type, "application/soap+xml",
                                "Start Content-Type(type) is not application/soap+xml!");
        step = vsrSoapStep(progress, "Decoding...");
        if (part->body() == nullptr)
            throw e::Failure("Starting part is empty!");
        _response = vsrSoapParse(part->body(), step);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unexpected response content");
        if (typed)
            failure.add(" - Content-Type: %s\n", type->value().text());
        throw;
    }
    // Stored once the XML is readable but before the envelope is judged, so the file also exists
    // for a fault or a mismatch.
    writeResponseDocument();

    try {
        xml::Item* envelope = _response->body("s:Envelope");
        xml::Item* header = nullptr;
        if (!envelope->findChild(xml::Element, "s:Header", header))
            throw e::Failure("Header section missing");
        com::String action;
        if (!vsrSoapChildText(header, "a:Action", action))
            throw e::Failure("Action header is missing");
        if (action != _responseAction) {
            xml::Item* fault = nullptr;
            xml::Item* reason = nullptr;
            xml::Item* faultBody = nullptr;
            com::String message;
            // The order of the tests matters, as each one searches in the element found by the one
            // before. If any piece of the fault is missing, the mismatch below is reported
            // instead, with both actions.
            if (action.equalsText(AddressingFaultAction) && envelope->findChild(xml::Element, "s:Body", faultBody) &&
                faultBody->findChild(xml::Element, "s:Fault", fault) &&
                fault->findChild(xml::Element, "s:Reason", reason) && vsrSoapChildText(reason, "s:Text", message)) {
                e::Failure failure("SOAP Fault");
                failure.add(" - Message: %s", message.text());
                throw failure;
            }
            e::Failure failure("Action header mismatch");
            failure.add(" - Expected: %s", _responseAction.text());
            failure.add(" - Response: %s", action.text());
            throw failure;
        }
        com::String relatesTo;
        if (!vsrSoapChildText(header, "a:RelatesTo", relatesTo))
            throw e::Failure("RelatesTo header is missing");
        // The id must match exactly, "urn:uuid:" included, because the server returns the whole
        // text of the request's MessageID.
        if (relatesTo != _messageId) {
            e::Failure failure("RelatesTo header mismatch");
            failure.add(" - Expected: %s", _messageId.text());
            failure.add(" - Response: %s", relatesTo.text());
            throw failure;
        }
        xml::Item* body = nullptr;
        if (!envelope->findChild(xml::Element, "s:Body", body))
            throw e::Failure("Body section missing");
        _result = body;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unexpected response envelope");
        throw;
    }
}

// Reads a plain SOAP 1.1 answer. There are no addressing headers to compare here, so the checks
// are that the XML is readable, that envelope and body are present, and that the body holds no
// fault.
void VSRSoap::readEnvelope(http::Response* response, com::Progress* progress)
{
    com::Progress* step = vsrSoapStep(progress, "Receiving...");
    // Gathered in memory because the bytes are needed twice, for the file and for the parser. With
    // no stream in the answer it stays empty.
    com::Retained<com::MemoryStream> body(com::MemoryStream::create(0));
    if (com::Stream* stream = response->stream()) {
        com::Stream::Sink sink(body.get());
        stream->writeTo(sink, step ? step->child() : nullptr);
    }
    // Written before parsing, so an answer that is not XML is still on file as it came.
    writeFile("Response.txt", std::string(body->bytes(), size_t(body->size())));

    step = vsrSoapStep(progress, "Decoding...");
    try {
        _response = vsrSoapParse(body.get(), step);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unexpected response content");
        com::String type;
        if (response->findHeader("Content-Type", type))
            failure.add(" - Content-Type: %s\n", type.text());
        throw;
    }
    writeResponseDocument();

    xml::Item* soapBody = nullptr;
    try {
        xml::Item* envelope = _response->body("soap:Envelope");
        if (!envelope->findChild(xml::Element, "soap:Body", soapBody))
            throw e::Failure("Body section missing");
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unexpected response envelope");
        throw;
    }
    _result = soapBody;

    xml::Item* fault = nullptr;
    // In this form a fault shows as an element in the body and not through an action header, so it
    // can only be found after the body.
    if (soapBody->findChild(xml::Element, "soap:Fault", fault)) {
        com::String code, message;
        const bool hasCode = vsrSoapChildText(fault, "faultcode", code);
        const bool hasMessage = vsrSoapChildText(fault, "faultstring", message);
        // Whatever the fault does contain is reported. With a text but no code the failure holds
        // the message and "Missing: faultcode"; with neither, only the code is named as missing.
        e::Failure failure("SOAP Fault");
        if (hasCode)
            failure.add(" - Code: %s", code.text());
        if (hasMessage)
            failure.add(" - Message: %s", message.text());
        if (!hasCode)
            failure.add(" - Missing: faultcode");
        else if (!hasMessage)
            failure.add(" - Missing: faultstring");
        // Only an incomplete fault is also marked as an unexpected envelope. One with both texts
        // is a proper answer that reports an error.
        if (!hasCode || !hasMessage) {
            failure.beginContext();
            failure.add("Unexpected response envelope");
        }
        // Taken back before the throw, so a caller that catches the failure finds no fault content
        // standing as a result.
        _result = nullptr;
        throw failure;
    }
}

// ---- The operations' answers --------------------------------------------------------------------

namespace {

// The element named below the parent, whatever its kind, or the failure with the message.
xml::Item* vsrRequireChild(const xml::Item* parent, const char* name, const char* message)
{
    xml::Item* child = nullptr;
    if (!parent->findChild(name, child))
        throw e::Failure(message);
    return child;
}

// The text of the parent's element of that name; the messages tell a missing element from a
// missing text (the same message when one is given).
com::String vsrRequireText(const xml::Item* parent, const char* name, const char* missing, const char* noText)
{
    xml::Item* child = nullptr;
    xml::Item* text = nullptr;
    if (!parent->findChild(xml::Element, name, child))
        throw e::Failure(missing);
    if (!child->findChild(xml::Text, text))
        throw e::Failure(noText);
    return text->value();
}

}  // namespace

namespace vsrAnswer {

// Passes only if the flag's text is exactly "true"; "True" and "1" are refused, although XML
// Schema allows "1" for a Boolean. For info "Upload" and flag "Done" the failures read "Upload
// missing", "Upload/Done missing" or "Upload/Done is not true".
void requireTrue(const xml::Item* result, const char* info, const char* flag)
{
    try {
        xml::Item* received = nullptr;
        if (!result->findChild(xml::Element, info, received))
            throw e::Failure(com::String::formatted("%s missing", info));
        // Held in a variable because its text is passed twice: a missing element and a missing
        // text give the same message here.
        const com::String missing = com::String::formatted("%s/%s missing", info, flag);
        if (!vsrRequireText(received, flag, missing.text(), missing.text()).equalsText("true"))
            throw e::Failure(com::String::formatted("%s/%s is not true", info, flag));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unexpected response body");
        throw;
    }
}

// Goes down the nested elements of the report to the first student entry and takes the number from
// it. The wrapping elements are required, and a missing one is a failure that names its path.
void readStudentVSN(const xml::Item* result, const com::String& providerStudentId, com::String& vsn)
{
    try {
        xml::Item* item = vsrRequireChild(result, "StudentVSNReportResponse", "StudentVSNReportResponse missing");
        item =
            vsrRequireChild(item, "StudentVSNReportResult", "StudentVSNReportResponse/StudentVSNReportResult missing");
        item = vsrRequireChild(item, "StudentVSNReportCollection",
                               "StudentVSNReportResponse/StudentVSNReportResult/StudentVSNReportCollection missing");
        xml::Item* found = nullptr;
        // An empty collection is a valid answer that holds no report for the student. vsn then
        // keeps its value, which is how the caller can tell.
        if (!item->findChild(xml::Element, "StudentVSNReport", found))
            return;
        const com::String id = vsrRequireText(found, "ProviderStudentID", "StudentVSNReport/ProviderStudentID missing",
                                              "StudentVSNReport/ProviderStudentID text missing");
        // Compared before vsn is touched, so a number reported for another student is never handed
        // to this one.
        if (id != providerStudentId)
            throw e::Failure("StudentVSNReport/ProviderStudentID does not match requested Student");
        vsn = vsrRequireText(found, "VSN", "StudentVSNReport/VSN missing", "StudentVSNReport/VSN text missing");
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unexpected response body");
        throw;
    }
}

}  // namespace vsrAnswer
