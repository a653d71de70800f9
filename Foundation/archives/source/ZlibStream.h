// The zlib stream record as the gzip and zip code drive it: one 16 KiB output buffer reused for
// every call, zlib's default allocation, and every failing status turned into "zlib Error".
#pragma once

#include <cstddef>
#include <cstring>
#include <zlib.h>

#include "archives/Gzip.h"

namespace zlib {

constexpr int BufferSize = 16384;

struct Buffer {
    char bytes[BufferSize];
};

inline void check(int status)
{
    if (status != Z_OK)
        throwZlibError(status);
}

// A z_stream with the state it holds: zeroed, data type unknown, ended by its destructor when
// nobody ended it (an abandoned sink), without writing anything.
class Stream {
public:
    Stream()
    {
        std::memset(&record, 0, sizeof record);
        record.data_type = Z_UNKNOWN;
    }
    ~Stream() { end(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Raw deflate or inflate for negative window bits, the gzip wrapper for 31.
    void initDeflate(int level, int windowBits, int memoryLevel = 9)
    {
        check(deflateInit2(&record, level, Z_DEFLATED, windowBits, memoryLevel, Z_DEFAULT_STRATEGY));
        _state = Deflating;
    }
    void initInflate(int windowBits)
    {
        check(inflateInit2(&record, windowBits));
        _state = Inflating;
    }
    bool initialised() const { return _state != None; }
    // Ends the state; answers zlib's status (Z_OK when there was none).
    int end()
    {
        int status = Z_OK;
        if (_state == Deflating)
            status = deflateEnd(&record);
        else if (_state == Inflating)
            status = inflateEnd(&record);
        _state = None;
        return status;
    }

    void setInput(const void* data, size_t count)
    {
        record.next_in = static_cast<Bytef*>(const_cast<void*>(data));
        record.avail_in = static_cast<uInt>(count);
    }
    bool hasInput() const { return record.avail_in > 0; }

    // One deflate call into the buffer; answers the bytes produced and sets `finished` at the
    // end of the data (after Z_FINISH). Any other status than OK raises.
    int deflateInto(Buffer& buffer, int flush, bool& finished)
    {
        point(buffer);
        int status = deflate(&record, flush);
        finished = status == Z_STREAM_END;
        if (status != Z_OK && status != Z_STREAM_END)
            throwZlibError(status);
        return produced();
    }

    // One inflate call into the buffer with Z_SYNC_FLUSH; answers the bytes produced and sets
    // `finished` at the end of the data. A call that can make no progress (all input used and
    // nothing held back) produces nothing; a negative status or a dictionary request raises.
    int inflateInto(Buffer& buffer, bool& finished)
    {
        point(buffer);
        int status = inflate(&record, Z_SYNC_FLUSH);
        finished = status == Z_STREAM_END;
        if (status == Z_BUF_ERROR && produced() == 0)
            return 0;
        if (status != Z_OK && status != Z_STREAM_END)
            throwZlibError(status);
        return produced();
    }
    // Whether the last call filled the buffer, so that the inflater may hold more output.
    bool outputFull() const { return record.avail_out == 0; }

    z_stream record;

private:
    enum State { None, Deflating, Inflating };

    void point(Buffer& buffer)
    {
        record.next_out = reinterpret_cast<Bytef*>(buffer.bytes);
        record.avail_out = BufferSize;
    }
    int produced() const { return BufferSize - static_cast<int>(record.avail_out); }

    State _state = None;
};

}  // namespace zlib
