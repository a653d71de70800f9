// Gzip compression and decompression as push filters of the stream family, over zlib.
//
// A GzipSink deflates what is written to it and passes the gzip member on to its target; a
// GunzipSink inflates one gzip member and passes the plain bytes on. The target is not retained:
// the caller keeps it alive for the sink's life. Both end with an explicit finish(), whose failure
// the caller sees; the destructors only clean up:
//
//     com::Stream::Sink out(stream);
//     GzipSink gzip(out);
//     source->writeTo(gzip, progress);
//     gzip.finish();            // the rest of the data and the trailer reach `out` here
//
// A GzipSink destroyed without finish() leaves its output without the trailer, which no reader
// takes for complete. A GunzipSink passes on only the first member and ignores what follows it;
// its finish() fails ("zlib Error", " - Buffer error") when the member did not end, so input that
// stops early never passes for the whole.
#pragma once

#include <cstdint>

#include "io/comStream.h"

class GzipMethod;
class GunzipMethod;

// Raises e::Failure "zlib Error" with one line naming the zlib status.
[[noreturn]] void throwZlibError(int status);

class GzipSink : public com::Sink {
public:
    // zlib's strongest level by default: the data kept this way is small and stored long.
    explicit GzipSink(com::Sink& target, int level = 9);
    ~GzipSink() override;

    // Compresses the data; all of it is always taken.
    void write(const void* data, int32_t count, int32_t& taken) override;
    // Completes the member: the rest of the compressed data and the trailer (CRC-32 and length)
    // go to the target. Later calls do nothing.
    void finish();

private:
    com::Retained<GzipMethod> _method;
};

class GunzipSink : public com::Sink {
public:
    explicit GunzipSink(com::Sink& target);
    ~GunzipSink() override;

    // Inflates the data; all of it is always taken, also past the end of the member.
    void write(const void* data, int32_t count, int32_t& taken) override;
    // Fails when the end of the member was not reached.
    void finish();
    // Whether the end of the member was reached.
    bool finished() const;

private:
    com::Retained<GunzipMethod> _method;
};

// The inflated content of another well (not retained: the caller keeps it alive).
class GunzipWell : public com::Well {
public:
    explicit GunzipWell(com::Well& source);
    // Inflates the source's data into the sink; fails when the member did not end.
    void writeTo(com::Sink& sink, com::Progress* progress) override;

private:
    com::Well* _source;
};
