#pragma once
// The raw bytes of a MIME message for the decoder: a part is taken line by
// line or copied as a block, each stopping at the delimiter line that ends it.
// A mime::Context is one open multipart level (its boundary), kept on a stack
// in the stream; a delimiter of any open level ends the current part.

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace com {
class Progress;
}

namespace mime {

class Stream;

class Context : public com::DisableCopying {
public:
    Context() = default;
    // Pops the context when it is still the stream's top.
    ~Context() override;

    com::String boundary;
    Context* next = nullptr;
    Stream* stream = nullptr;
};

class Stream : public com::Object {
public:
    Stream();
    void dealloc() override;

    void setSource(com::Stream* raw, com::Progress* progress);

    // Opens a multipart level and skips its preamble up to its first delimiter.
    void push(Context& context, const com::String& boundary);
    // No context stands for the top when no level is open.
    bool isTop(const Context* context) const { return context == _top; }
    // Starts the next part of the innermost level (the multipart loop calls it
    // before each part).
    void nextPart() { _partEnded = false; }
    // True once every byte of the raw stream has been taken.
    bool exhausted();

    // The next line of the part, without its line end; false once the part's
    // delimiter has been consumed or the input has ended.
    bool readLine(const Context* context, com::String& line);
    // Appends the part's remaining bytes, up to its delimiter, to a stream.
    void copyPart(const Context* context, com::Stream* target);

private:
    friend class Context;

    enum { Room = 80, Block = 1000, Lookahead = 79 };
    enum Delimiter { NoDelimiter, PlainDelimiter, CloseDelimiter };

    bool fill();
    void keepLookahead();
    Delimiter recognise(int at);
    static bool isLineEnd(unsigned char byte) { return byte == '\r' || byte == '\n'; }
    // The bytes from the position up to the next CR or LF in the buffer (all when there is none).
    int runBeforeLineEnd() const;
    // At a CR or LF: keeps lookahead and recognises a delimiter that follows as CR LF "--", or
    // as LF "--" after a bare LF.
    Delimiter delimiterAtLineEnd();
    void consume(Delimiter kind);
    void skipToDelimiter();
    void reportProgress();

    int _position = 0;
    Context* _matched = nullptr;
    int _delimiterEnd = 0;
    bool _atEnd = false;
    int _length = 0;
    com::Progress* _progress = nullptr;
    Context* _top = nullptr;
    com::Stream* _raw = nullptr;
    bool _partEnded = false;
    unsigned char _buffer[Room + Block];
};

}  // namespace mime
