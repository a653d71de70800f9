// One request to the Victorian Student Register and its answer. The register's report service
// speaks SOAP 1.1 (a text/xml body with a SOAPAction header); its training file service speaks
// SOAP 1.2 with WS-Addressing headers, carried as an MTOM message both ways.
//
// The operations make one exchange per call: create, add the operation element below body(),
// execute over an open connection, read result(). Each exchange leaves its request and answer in
// the register folder ("Request.txt" or "Request.xml", "Response.txt", "Response.xml"), replacing
// those of the exchange before, so that a failed upload can be examined. They hold students'
// names, dates of birth and numbers, so they are the user's alone (mode 0600).
//
// The answer is outside input: an answer of another shape than expected ends in e::Failure with
// the check that failed, never in an assertion, and a body longer than MaxAnswerBytes ends the
// transfer.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include <string>

#include "io/filePath.h"

namespace com {
class Progress;
class Stream;
}  // namespace com
namespace http {
class Connection;
class Response;
}  // namespace http
namespace mime {
class Message;
}
namespace xml {
class Item;
}

// Writes the bytes into the file of that name in the register folder, for the user alone; a
// failure names the file.
void writeRegisterFile(const file::Path& folder, const char* name, const std::string& bytes);

class VSRSoap : public com::Object {
public:
    enum Type { Message = 0, Envelope = 1 };

    // The longest answer read: the register's answers are small, an upload's answer included.
    static constexpr int64_t MaxAnswerBytes = 16 * 1024 * 1024;

    // A new exchange (autoreleased) with its request prepared. `baseUrl` ends with "/"; `path` is
    // the service's path below it. Failures get "Could not prepare SOAP request" and the action.
    static VSRSoap* create(Type type, const com::String& baseUrl, const com::String& path, const com::String& action,
                           const file::Path& folder);
    void dealloc() override;

    // The request's Body element: the caller adds its operation element here.
    xml::Item* body() const { return _body.get(); }
    // After a successful execute: the answer's Body element.
    xml::Item* result() const { return _result.get(); }
    const com::String& messageId() const { return _messageId; }
    const com::String& action() const { return _action; }
    Type type() const { return _type; }

    // Message only: adds the data as a binary part and gives the element an xop:Include that
    // refers to it.
    void attach(xml::Item* element, com::Stream* data);
    // Runs the exchange. Statuses 400 to 499 are e::Http (so that callers tell 407 apart); other
    // statuses, 500 with a fault among them, are read from the answer's envelope. Failures get
    // "Could not execute SOAP request" and the action.
    void execute(http::Connection* connection, com::Progress* progress);
    // What execute does with the answer once the request is sent: the status, the MIME parts or
    // the body, the envelope and its fault, and the answer's files in the register folder. The
    // failures are execute's, without its context lines.
    void readAnswer(http::Response* response, com::Progress* progress);

private:
    VSRSoap() = default;
    void prepare();
    void readMessage(http::Response* response, com::Progress* progress);
    void readEnvelope(http::Response* response, com::Progress* progress);
    // Writes the bytes into the register folder's file of that name, for the user alone.
    void writeFile(const char* name, const std::string& bytes) const;
    void writeResponseDocument() const;

    com::String _action;
    file::Path _folder;
    com::String _baseUrl;
    com::String _messageId;
    com::Retained<mime::Message> _request;
    com::Retained<xml::Item> _document;
    com::Retained<xml::Item> _body;
    com::Retained<xml::Item> _result;
    com::String _responseAction;
    com::Retained<xml::Item> _response;
    com::String _path;
    Type _type = Message;
};

// The operations' readers of an answer's Body element (VSRSoap::result). An answer of another
// shape fails below "Unexpected response body" with what it lacks.
namespace vsrAnswer {

// The training file service's answer: the info element whose flag reads "true" (lower case only).
void requireTrue(const xml::Item* result, const char* info, const char* flag);
// The report service's answer for one student: the student's number, or `vsn` left as it was when
// the answer holds no report; a report of another student fails.
void readStudentVSN(const xml::Item* result, const com::String& providerStudentId, com::String& vsn);

}  // namespace vsrAnswer
