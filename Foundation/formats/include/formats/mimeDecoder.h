#pragma once
// Reads MIME text into a mime::Message: headers with continuation lines and
// Q-encoded words, type values with parameters, multipart bodies nested to any
// depth, base-64, quoted-printable and unencoded bodies. Malformed input from
// the network is an e::Failure that says what was wrong.

#include "core/comObject.h"
#include "core/comString.h"
#include "formats/mimeMessage.h"
#include "io/comStream.h"

namespace mime {

class Context;
class Stream;

class Decoder : public com::Object {
public:
    // A whole message (headers and body) from a raw stream.
    static void decode(Message* message, com::Stream* raw, com::Progress* progress);
    // Headers from a block of NUL-ended lines (ended by an empty line), the body
    // from a separate stream.
    static void decode(Message* message, const char* headers, com::Stream* body, com::Progress* progress);

    // Fills type, subtype, media type and attributes of a type header from its value.
    static void parseType(HeaderType* header, const com::String& value);
    // A header value with its Q-encoded words decoded.
    static com::String decodeWords(const char* text, int length);

    void dealloc() override;

    // Multipart levels open at once; a deeper message is refused.
    enum { MaximumDepth = 128 };

private:
    explicit Decoder(Entity* entity, Message* message);

    void headerLine(const com::String& line);
    void addCollected();
    void decodeEntity(Stream* stream, const Context* context);
    void decodeBody(Stream* stream, const Context* context);
    void decodeMultipart(Stream* stream, const com::String& boundary);
    void decodeBase64(Stream* stream, const Context* context);
    void decodeQuotedPrintable(Stream* stream, const Context* context);

    bool _firstLine = true;
    com::Retained<Entity> _entity;
    com::Atomi* _headerName = nullptr;
    com::String _headerValue;
    com::Retained<Message> _message;
    bool _softBreak = false;
    int _depth = 0;
};

}  // namespace mime
