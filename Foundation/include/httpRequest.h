// What one HTTP request sends: its verb, its own header lines and its body.
#pragma once

#include <cstdarg>

#include "comObject.h"
#include "comString.h"

namespace com {
class Progress;
class Sink;
}  // namespace com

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
    enum Verb { Get = 0, Head = 1, Post = 2, Put = 3 };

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

}  // namespace http
