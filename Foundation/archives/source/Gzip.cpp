#include "archives/Gzip.h"

#include "ZlibStream.h"
#include "core/comException.h"

void throwZlibError(int status)
{
    static const struct {
        int status;
        const char* line;
    } lines[] = {
        {Z_OK, " - OK"},
        {Z_STREAM_END, " - End of stream"},
        {Z_NEED_DICT, " - Need dictionary"},
        {Z_ERRNO, " - errno"},
        {Z_STREAM_ERROR, " - Stream error"},
        {Z_DATA_ERROR, " - Data error"},
        {Z_MEM_ERROR, " - Memory error"},
        {Z_BUF_ERROR, " - Buffer error"},
        {Z_VERSION_ERROR, " - Version error"},
    };
    const char* line = " - Unknown";
    for (const auto& entry : lines)
        if (entry.status == status)
            line = entry.line;
    e::Failure failure("zlib Error");
    failure.addText(line);
    throw failure;
}

// The deflate side of a GzipSink. Window bits 31 make zlib write the gzip header (no name, no
// comment, time 0) and the trailer itself.
class GzipMethod : public com::Object {
public:
    GzipMethod(com::Sink& target, int level) : _target(&target) { _stream.initDeflate(level, 31); }

    void dealloc() override
    {
        // A member that was never finished (its sink abandoned) is ended without writing anything.
        _stream.end();
        com::Object::dealloc();
    }

    void write(const void* data, int32_t count)
    {
        _stream.setInput(data, size_t(count));
        bool finished;
        while (_stream.hasInput())
            deliver(_stream.deflateInto(_buffer, Z_NO_FLUSH, finished));
    }

    void finish()
    {
        if (!_stream.initialised())
            return;
        _stream.setInput(nullptr, 0);
        bool finished;
        do
            deliver(_stream.deflateInto(_buffer, Z_FINISH, finished));
        while (!finished);
        zlib::check(_stream.end());
    }

private:
    void deliver(int produced)
    {
        if (produced > 0)
            _target->writeAll(_buffer.bytes, produced);
    }

    zlib::Buffer _buffer;
    com::Sink* _target;
    zlib::Stream _stream;
};

// The inflate side of a GunzipSink. Window bits 31 take the gzip wrapper only, so zlib-wrapped or
// raw deflate data fails as a data error.
class GunzipMethod : public com::Object {
public:
    explicit GunzipMethod(com::Sink& target) : _target(&target) { _stream.initInflate(31); }

    void dealloc() override
    {
        _stream.end();
        com::Object::dealloc();
    }

    void write(const void* data, int32_t count)
    {
        if (_finished)
            return;
        _stream.setInput(data, size_t(count));
        // A call that fills the buffer exactly may leave output inside the inflater: it is drained
        // at once, so the last write of a member loses nothing.
        do {
            int produced = _stream.inflateInto(_buffer, _finished);
            if (produced > 0)
                _target->writeAll(_buffer.bytes, produced);
            if (_finished) {
                // What follows the member (a second member, padding) is taken and ignored.
                _stream.end();
                return;
            }
        } while (_stream.hasInput() || _stream.outputFull());
    }

    bool finished() const { return _finished; }

private:
    zlib::Buffer _buffer;
    com::Sink* _target;
    zlib::Stream _stream;
    bool _finished = false;
};

// GzipSink

GzipSink::GzipSink(com::Sink& target, int level) { _method.adopt(new GzipMethod(target, level)); }

GzipSink::~GzipSink() = default;

void GzipSink::write(const void* data, int32_t count, int32_t& taken)
{
    _method->write(data, count);
    taken = count;
}

void GzipSink::finish() { _method->finish(); }

// GunzipSink

GunzipSink::GunzipSink(com::Sink& target) { _method.adopt(new GunzipMethod(target)); }

GunzipSink::~GunzipSink() = default;

void GunzipSink::write(const void* data, int32_t count, int32_t& taken)
{
    _method->write(data, count);
    taken = count;
}

void GunzipSink::finish()
{
    if (!_method->finished())
        throwZlibError(Z_BUF_ERROR);
}

bool GunzipSink::finished() const { return _method->finished(); }

// GunzipWell

GunzipWell::GunzipWell(com::Well& source) : _source(&source) {}

void GunzipWell::writeTo(com::Sink& sink, com::Progress* progress)
{
    GunzipSink gunzip(sink);
    _source->writeTo(gunzip, progress);
    gunzip.finish();
}
