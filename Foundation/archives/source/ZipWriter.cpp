#include "archives/ZipWriter.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "ZipRecords.h"
#include "ZlibStream.h"
#include "archives/archiveName.h"
#include "core/comException.h"
#include "core/comUnicode.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "platform/Files.h"

using namespace zip;

// A piece of an entry on its way through a worker (out of the anonymous namespace: the entry's
// sink, a friend of the writer, holds them). The worker is handed the piece's address, never the
// piece: a task that std::async cannot start on a thread of its own has already been moved from
// when it is run on the writer's thread instead, and a moved-from piece would be deflated empty.
namespace zip {
struct DeflatedPiece {
    // The bytes deflated and the 32 KiB of input before them: views into `input` and `before`
    // where the piece was copied in, or into the caller's bytes where they stay in place.
    std::string_view data;
    std::string_view window;
    bool last = false;
    std::string input;
    std::string before;
    // The output, of which the first `size` bytes are the piece's; never shrunk, so that a piece
    // that reuses it writes into memory already there.
    std::string bytes;
    size_t size = 0;
    uint32_t crc = 0;
    int status = Z_OK;
    int dataType = Z_UNKNOWN;
    // Last, so that it is destroyed first: destroying it waits for the worker.
    std::future<void> done;
};
}  // namespace zip

namespace {

void writerRequire(bool condition, const char* expression, int line)
{
    if (!condition)
        throw e::Assertion(expression, __FILE__, line);
}

// Closes a file the writer made; the stream may still be held elsewhere (an autorelease pool).
void closeFile(com::Stream* stream)
{
    if (auto* file = dynamic_cast<com::FileStream*>(stream))
        file->close();
}

// The Zip64 extra field: identifier, data size 16, uncompressed size, compressed size.
void putZip64Extra(uint8_t* extra, uint64_t uncompressed, uint64_t compressed)
{
    put16(extra, Zip64Extra_Identifier);
    put16(extra + 2, 16);
    put64(extra + 4, uncompressed);
    put64(extra + 12, compressed);
}

const Bytef* zlibBytes(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

// An entry of more than a piece is deflated a piece at a time on worker threads: each piece is
// a raw deflate stream of its own, primed with the 32 KiB of input before it and, but for the
// last, ended on a byte boundary by a sync flush, so that the pieces joined are one deflate stream
// (pigz's way). A whole national export holds some 50 MB of lines, which one level-9 state took
// seconds to deflate. Where pieces begin depends only on the data, never on the machine's cores,
// so an archive's bytes are the same everywhere; an entry of one piece or less is one stream, as a
// state of its own would make it.
constexpr size_t PieceSize = size_t(1) << 20;
constexpr size_t WindowSize = size_t(1) << 15;
// Level 9 with gzip's hash of 15 bits (zlib's memory level 8): on the fixed-width lines of the
// statutory files a hash of 16 bits (memory level 9) took an eighth longer to search and saved
// less than a thousandth of the output.
constexpr int DeflateLevel = 9;
constexpr int MemoryLevel = 8;

// Touches nothing but the piece and zlib: it runs on a worker, and its failure is told as a
// status for the writer's thread to raise. The piece's CRC is taken here too, off the writer's
// thread.
void deflatePiece(DeflatedPiece& piece)
{
    piece.crc = uint32_t(crc32_z(0, zlibBytes(piece.data), piece.data.size()));
    z_stream record;
    std::memset(&record, 0, sizeof record);
    record.data_type = Z_UNKNOWN;
    piece.status = deflateInit2(&record, DeflateLevel, Z_DEFLATED, -15, MemoryLevel, Z_DEFAULT_STRATEGY);
    if (piece.status != Z_OK)
        return;
    if (!piece.window.empty())
        piece.status = deflateSetDictionary(&record, zlibBytes(piece.window), uInt(piece.window.size()));
    if (piece.status == Z_OK) {
        const size_t bound = deflateBound(&record, uLong(piece.data.size())) + 64;
        if (piece.bytes.size() < bound)
            piece.bytes.resize(bound);
        record.next_in = const_cast<Bytef*>(zlibBytes(piece.data));
        record.avail_in = uInt(piece.data.size());
        record.next_out = reinterpret_cast<Bytef*>(piece.bytes.data());
        record.avail_out = uInt(piece.bytes.size());
        const int flush = piece.last ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            const int status = deflate(&record, flush);
            if (status == Z_STREAM_END || (!piece.last && status == Z_OK && record.avail_out != 0))
                break;
            if (status != Z_OK && status != Z_BUF_ERROR) {
                piece.status = status;
                break;
            }
            // More room than the bound, which a sync flush's marker may pass.
            const size_t used = piece.bytes.size() - record.avail_out;
            piece.bytes.resize(piece.bytes.size() + 65536);
            record.next_out = reinterpret_cast<Bytef*>(piece.bytes.data() + used);
            record.avail_out = uInt(piece.bytes.size() - used);
        }
        piece.size = piece.bytes.size() - record.avail_out;
        piece.dataType = record.data_type;
    }
    // A stream left after a sync flush ends as "discarded" (Z_DATA_ERROR): only the last must end
    // cleanly.
    const int ended = deflateEnd(&record);
    if (piece.status == Z_OK && piece.last && ended != Z_OK)
        piece.status = ended;
}

// As many pieces in hand at once as the machine has cores to deflate them, at least two so that
// the next piece is read while one is deflated.
size_t piecesInHand() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8); }

}  // namespace

// One entry's data on its way into the archive. The local header is written when the first
// bytes arrive and rewritten with the sizes and the CRC when the entry is finished.
class ZipWriterMethod : public com::Sink {
public:
    ZipWriterMethod(ZipWriter& writer, ZipWriterFile* entry, bool zip64)
        : _entry(entry), _writer(writer), _stream(*writer._deflater), _zip64(zip64)
    {}

    void write(const void* data, int32_t count, int32_t& taken) override
    {
        if (_notStarted)
            begin();
        const char* bytes = static_cast<const char*>(data);
        size_t left = size_t(count);
        while (left > 0) {
            // A full piece goes out only when more follows: an entry of one piece stays one stream.
            if (_piece.size() == PieceSize)
                sendPiece(false);
            const size_t take = std::min(left, PieceSize - _piece.size());
            _piece.append(bytes, take);
            bytes += take;
            left -= take;
        }
        _entry->_uncompressedSize += uint64_t(count);
        taken = count;
    }

    // The entry's whole data, which stays where it is until the entry is finished: its pieces are
    // deflated where they lie, with no copy. Progress is told as a stream's copy tells it.
    void writeHeld(std::string_view data, com::Progress* progress)
    {
        const int32_t total = int32_t(std::min<size_t>(data.size(), INT32_MAX));
        if (progress)
            progress->setPercent(0, total);
        if (data.empty())
            return;
        begin();
        _entry->_uncompressedSize = data.size();
        _held = data;
        _whole = true;
        if (data.size() > PieceSize) {
            for (size_t at = 0; at < data.size(); at += PieceSize) {
                DeflatedPiece& piece = nextPiece();
                piece.data = data.substr(at, PieceSize);
                piece.window = data.substr(at - std::min(at, WindowSize), std::min(at, WindowSize));
                piece.last = at + PieceSize >= data.size();
                hand();
                if (progress)
                    progress->setPercent(int32_t(std::min<size_t>(at + piece.data.size(), INT32_MAX)), total);
            }
        } else if (progress) {
            progress->setPercent(total, total);
        }
    }

    void finish()
    {
        if (_notStarted) {
            writeEmptyEntry();
            return;
        }
        if (!_pieces.empty()) {
            if (!_whole)
                sendPiece(true);
            while (!_pieces.empty())
                deliverPiece();
        } else {
            const std::string_view input = _whole ? _held : std::string_view(_piece);
            _crc = uint32_t(crc32_z(0, zlibBytes(input), input.size()));
            _stream.setInput(input.data(), input.size());
            bool finished;
            do
                deliver(_stream.deflateInto(_buffer, Z_FINISH, finished));
            while (!finished);
            _dataType = _stream.record.data_type;
        }
        if (_dataType == Z_TEXT)
            _entry->_internalAttributes = 1;

        // Sizes that do not fit the 32-bit fields are written only into a Zip64 extra field.
        if (!_zip64)
            writerRequire(_entry->_uncompressedSize < Zip64Size && _entry->_compressedSize < Zip64Size,
                          "size<0xFFFFFFFF", __LINE__);
        put32(_header + 14, _crc);
        put32(_header + 18, _zip64 ? Zip64Size : uint32_t(_entry->_compressedSize));
        put32(_header + 22, _zip64 ? Zip64Size : uint32_t(_entry->_uncompressedSize));
        _writer.rewrite(_headerPosition, _header, ZipFileHeader_Size);
        if (_zip64) {
            putZip64Extra(_extra, _entry->_uncompressedSize, _entry->_compressedSize);
            _writer.rewrite(_extraPosition, _extra, Zip64Extra_Size);
        }
        _entry->_crc = _crc;
    }

private:
    void buildHeader(uint16_t version, uint16_t method, uint32_t sizes, uint16_t extraLength)
    {
        put32(_header, ZipFileHeader_Signature);
        put16(_header + 4, version);
        put16(_header + 6, _entry->_flags);
        put16(_header + 8, method);
        put16(_header + 10, _entry->_dosTime);
        put16(_header + 12, _entry->_dosDate);
        put32(_header + 14, 0);
        put32(_header + 18, sizes);
        put32(_header + 22, sizes);
        put16(_header + 26, uint32_t(_entry->_storedName.size()));
        put16(_header + 28, extraLength);
        _entry->_versionNeeded = version;
        _entry->_compressionMethod = method;
    }

    void begin()
    {
        _notStarted = false;
        _entry->_zip64 = _zip64;
        const int32_t nameLength = int32_t(_entry->_storedName.size());
        const uint16_t extraLength = _zip64 ? Zip64Extra_Size : 0;
        buildHeader(_zip64 ? VersionZip64 : VersionDeflated, MethodDeflated, _zip64 ? Zip64Size : 0, extraLength);
        _headerPosition = _writer.writeHeader(_header, ZipFileHeader_Size, nameLength + extraLength, true);
        _entry->_localHeaderOffset = _headerPosition;
        _writer.writeSplit(_entry->_storedName.data(), nameLength);
        _entry->_diskNumberStart = _writer._partNumber;
        // The writer's state, made for the first entry and reset for each later one (also after an
        // entry abandoned half way).
        if (_stream.initialised())
            zlib::check(deflateReset(&_stream.record));
        else
            _stream.initDeflate(DeflateLevel, -15, MemoryLevel);
        if (_zip64) {
            _extraPosition = _writer.position();
            putZip64Extra(_extra, 0, 0);
            _writer.writeSplit(_extra, Zip64Extra_Size);
        }
    }

    // An entry without data is stored, and its header needs no second writing.
    void writeEmptyEntry()
    {
        buildHeader(VersionStored, MethodStored, 0, 0);
        const int32_t nameLength = int32_t(_entry->_storedName.size());
        _headerPosition = _writer.writeHeader(_header, ZipFileHeader_Size, nameLength, false);
        _entry->_localHeaderOffset = _headerPosition;
        _writer.writeSplit(_entry->_storedName.data(), nameLength);
        _entry->_diskNumberStart = _writer._partNumber;
        _entry->_crc = 0;
    }

    void deliver(int produced) { deliver(_buffer.bytes, produced); }
    void deliver(const char* bytes, int32_t count)
    {
        if (count <= 0)
            return;
        _writer.writeSplit(bytes, count);
        _entry->_compressedSize += uint64_t(count);
    }

    // A piece to fill, at the end of those in hand, once the oldest has gone out when there are
    // enough of them: one gone out, or a new one. A large entry so takes its memory once, not a
    // megabyte and more a piece, which the system must map and clear each time.
    DeflatedPiece& nextPiece()
    {
        if (_pieces.size() >= _inHand)
            deliverPiece();
        if (_spares.empty()) {
            _pieces.push_back(std::make_unique<DeflatedPiece>());
        } else {
            _pieces.push_back(std::move(_spares.back()));
            _spares.pop_back();
        }
        return *_pieces.back();
    }

    // Starts a worker on the piece last filled.
    void hand()
    {
        auto work = [piece = _pieces.back().get()] { deflatePiece(*piece); };
        try {
            _pieces.back()->done = std::async(std::launch::async, work);
        } catch (const std::system_error&) {
            // No thread to be had: the piece is deflated here when its turn comes.
            _pieces.back()->done = std::async(std::launch::deferred, work);
        }
    }

    // Hands the piece copied in so far to a worker; the next is copied into the input of a piece
    // gone out.
    void sendPiece(bool last)
    {
        DeflatedPiece& piece = nextPiece();
        std::swap(piece.input, _piece);
        piece.before.swap(_window);
        piece.data = piece.input;
        piece.window = piece.before;
        piece.last = last;
        _window.assign(piece.input, piece.input.size() - std::min(piece.input.size(), WindowSize), std::string::npos);
        _piece.clear();
        _piece.reserve(PieceSize);
        hand();
    }

    // Writes out the oldest piece in hand, waiting for its worker. Its writes keep to the size of
    // the buffer, which the splitting write counts on.
    void deliverPiece()
    {
        std::unique_ptr<DeflatedPiece> piece = std::move(_pieces.front());
        _pieces.pop_front();
        piece->done.get();
        if (piece->status != Z_OK)
            throwZlibError(piece->status);
        if (_dataType == Z_UNKNOWN)
            _dataType = piece->dataType;
        // The CRC of no bytes is 0, so the first piece's is its own.
        _crc = uint32_t(crc32_combine(_crc, piece->crc, z_off_t(piece->data.size())));
        for (size_t at = 0; at < piece->size; at += zlib::BufferSize)
            deliver(piece->bytes.data() + at, int32_t(std::min(piece->size - at, size_t(zlib::BufferSize))));
        _spares.push_back(std::move(piece));
    }

    zlib::Buffer _buffer;
    uint8_t _extra[Zip64Extra_Size] = {};
    com::Retained<ZipWriterFile> _entry;
    uint8_t _header[ZipFileHeader_Size] = {};
    bool _notStarted = true;
    int64_t _headerPosition = 0;
    int64_t _extraPosition = 0;
    ZipWriter& _writer;
    zlib::Stream& _stream;
    bool _zip64;
    uint32_t _crc = 0;
    // The input of the piece being copied in, and the 32 KiB of input before it.
    std::string _piece;
    std::string _window;
    // The entry's whole data where it was given in place (writeHeld): every piece is in hand.
    std::string_view _held;
    bool _whole = false;
    // The pieces gone out, for the next pieces' input and output.
    std::vector<std::unique_ptr<DeflatedPiece>> _spares;
    // The pieces with the workers, oldest first; destroying one waits for its worker, so no
    // worker outlives the entry, also when a write fails.
    std::deque<std::unique_ptr<DeflatedPiece>> _pieces;
    size_t _inHand = piecesInHand();
    int _dataType = Z_UNKNOWN;
};

// ZipWriter

ZipWriter* ZipWriter::create(com::Stream* stream)
{
    com::Object::assertValid(stream, "stream", __FILE__, __LINE__);
    writerRequire(stream->streamHasPosition(), "stream->streamHasPosition()", __LINE__);
    writerRequire(stream->streamCanSeek(), "stream->streamCanSeek()", __LINE__);
    writerRequire(stream->streamCanResize(), "stream->streamCanResize()", __LINE__);
    stream->setSize(0);
    stream->seekFromBeginning(0);
    com::Retained<ZipWriter> writer;
    writer.adopt(new ZipWriter());
    writer->_stream = stream;
    return com::autorelease(writer.take());
}

ZipWriter* ZipWriter::createNewFile(const file::Path& path)
{
    ZipWriter* writer = create(com::FileStream::createNewPrivate(path));
    writer->_ownsFile = true;
    writer->_partPath = path;
    return writer;
}

ZipWriter* ZipWriter::createFile(const file::Path& path)
{
    ZipWriter* writer = create(com::FileStream::createPrivate(path));
    writer->_ownsFile = true;
    writer->_partPath = path;
    return writer;
}

ZipWriter* ZipWriter::createSplit(const file::Path& path, int32_t partSize)
{
    writerRequire(path.hasSuffixIgnoringCase(".zip"), "file.hasPostfixi(\".zip\")", __LINE__);
    com::Retained<ZipWriter> writer;
    writer.adopt(new ZipWriter());
    writer->_basePath.setLeft(path, path.length() - 4);
    writer->_partPath = com::String::formatted("%s.zip", writer->_basePath.cString());
    if (partSize <= 0 || partSize > MaximumPartSize)
        writer->_partSizeLimit = MaximumPartSize;
    else
        writer->_partSizeLimit = std::max(partSize, MinimumPartSize);
    writer->_stream = com::FileStream::createPrivate(writer->_partPath);
    writer->_ownsFile = true;
    // The split signature goes first, as Info-ZIP and PKZIP write it: without it the archive's
    // parts are not joined as one.
    uint8_t signature[4];
    put32(signature, ZipSplit_Signature);
    writer->_stream->writeAll(signature, 4);
    writer->_partWritten = 4;
    return com::autorelease(writer.take());
}

ZipWriter::ZipWriter() : _deflater(std::make_unique<zlib::Stream>()) {}

ZipWriter::~ZipWriter() = default;

void ZipWriter::dealloc()
{
    // Nothing is written here: an archive is completed by close(), whose failure its caller sees.
    // One that never was is no archive, and the file made for it goes.
    if (_stream)
        abandon();
    release();
    com::Object::dealloc();
}

template <class Copy>
void ZipWriter::addEntry(const com::String& name, const com::Clock& time, int attributes, bool zip64, Copy copy)
{
    writerRequire(_stream.get() != nullptr, "_stream!=0", __LINE__);
    com::Retained<ZipWriterFile> entry;
    entry.adopt(new ZipWriterFile());
    try {
        entry->set(name, time, attributes);
    } catch (com::Exception& failure) {
        if (!_partPath.isEmpty()) {
            failure.beginContext();
            failure.add("Could not add to archive");
            failure.add(" - Archive: %s", _partPath.cString());
        }
        throw;
    }
    ZipWriterMethod method(*this, entry, zip64);
    copy(method);
    method.finish();
    add(entry);
}

void ZipWriter::addStream(com::Stream* stream, const com::String& name, const com::Clock& time, int attributes,
                          com::Progress* progress)
{
    com::Object::assertValid(stream, "stream", __FILE__, __LINE__);
    // A memory stream's bytes stay where they are while the entry is written: deflated there.
    if (auto* memory = dynamic_cast<com::MemoryStream*>(stream)) {
        const std::string_view bytes(memory->bytes() ? memory->bytes() : "", size_t(memory->size()));
        addEntry(name, time, attributes, false, [&](ZipWriterMethod& method) { method.writeHeld(bytes, progress); });
        return;
    }
    if (stream->streamCanSeek())
        stream->seekFromBeginning(0);
    addEntry(name, time, attributes, false, [&](com::Sink& sink) { stream->writeTo(sink, progress); });
}

void ZipWriter::addFile(const file::Path& path, const com::String& name, const com::Clock& time, int attributes,
                        com::Progress* progress)
{
    com::AutoreleaseScope scope;
    addMapping(com::FileMapping::open(path), name, time, attributes, progress);
}

void ZipWriter::addMapping(com::FileMapping* mapping, const com::String& name, const com::Clock& time, int attributes,
                           com::Progress* progress)
{
    com::Object::assertValid(mapping, "mapping", __FILE__, __LINE__);
    const bool zip64 = mapping->size64() >= int64_t(Zip64Size);
    addEntry(name, time, attributes, zip64, [&](com::Sink& sink) { mapping->writeTo(sink, progress); });
}

bool ZipWriter::findFile(ZipWriterFile*& file, const com::String& name)
{
    return findNamed(this, ZipWriterFile::entryName(name), file);
}

int64_t ZipWriter::position()
{
    writerRequire(_stream.get() != nullptr, "_stream!=0", __LINE__);
    return _stream->position();
}

void ZipWriter::close()
{
    if (!_stream)
        return;
    try {
        writeDirectory();
    } catch (...) {
        abandon();
        throw;
    }
    release();
}

void ZipWriter::abandon()
{
    release();
    if (!_ownsFile || _partPath.isEmpty())
        return;
    // What removing leaves behind is no worse than the incomplete archive it would have been.
    for (int part = 1; part <= _partNumber; ++part)
        (void)platform::removeFile(file::Path(com::String::formatted("%s.z%02d", _basePath.cString(), part)).native());
    (void)platform::removeFile(_partPath.native());
    _partPath.clear();
}

void ZipWriter::release()
{
    _previousPart.clear();
    if (_ownsFile)
        closeFile(_stream);
    _stream.clear();
    removeAll();
    _deflater->end();
}

// The directory and the end records go out whole with writeAll into the last part, whatever its
// size limit. More than 65,535 entries take the Zip64 end records, whose counts do not wrap.
void ZipWriter::writeDirectory()
{
    _previousPart.clear();
    const int64_t directoryOffset = _stream->position();
    uint64_t count = 0;
    Iterate entries(this);
    while (ZipWriterFile* entry = entries.next()) {
        uint8_t record[ZipDirectory_Size];
        const bool zip64 = entry->_zip64;
        put32(record, ZipDirectory_Signature);
        // MS-DOS (0) as host but for a name in UTF-8: Info-ZIP's unzip reads the name of an entry
        // from MS-DOS in its code page 437, flag or no flag.
        const uint16_t host = (entry->_flags & FlagUtf8Name) != 0 ? MadeByWindowsNtfs : 0;
        put16(record + 4, std::max<uint16_t>(entry->_versionNeeded, VersionDeflated) | host);
        put16(record + 6, entry->_versionNeeded);
        put16(record + 8, entry->_flags);
        put16(record + 10, entry->_compressionMethod);
        put16(record + 12, entry->_dosTime);
        put16(record + 14, entry->_dosDate);
        put32(record + 16, entry->_crc);
        put32(record + 20, zip64 ? Zip64Size : uint32_t(entry->_compressedSize));
        put32(record + 24, zip64 ? Zip64Size : uint32_t(entry->_uncompressedSize));
        put16(record + 28, uint32_t(entry->_storedName.size()));
        put16(record + 30, zip64 ? Zip64Extra_Size : 0);
        put16(record + 32, 0);
        put16(record + 34, uint32_t(entry->_diskNumberStart));
        put16(record + 36, entry->_internalAttributes);
        put32(record + 38, entry->_externalAttributes);
        put32(record + 42, uint32_t(entry->_localHeaderOffset));
        _stream->writeAll(record, ZipDirectory_Size);
        _stream->writeAll(entry->_storedName.data(), int32_t(entry->_storedName.size()));
        if (zip64) {
            uint8_t extra[Zip64Extra_Size];
            putZip64Extra(extra, entry->_uncompressedSize, entry->_compressedSize);
            _stream->writeAll(extra, Zip64Extra_Size);
        }
        ++count;
    }
    const int64_t directoryEnd = _stream->position();
    const uint64_t directorySize = uint64_t(directoryEnd - directoryOffset);
    const bool zip64 = count > Zip64Count;
    if (zip64) {
        uint8_t record64[ZipEndOfDirectory64_Size];
        put32(record64, ZipEndOfDirectory64_Signature);
        put64(record64 + 4, ZipEndOfDirectory64_Size - 12);
        put16(record64 + 12, VersionZip64);
        put16(record64 + 14, VersionZip64);
        put32(record64 + 16, uint32_t(_partNumber));
        put32(record64 + 20, uint32_t(_partNumber));
        put64(record64 + 24, count);
        put64(record64 + 32, count);
        put64(record64 + 40, directorySize);
        put64(record64 + 48, uint64_t(directoryOffset));
        _stream->writeAll(record64, ZipEndOfDirectory64_Size);
        uint8_t locator[ZipEndOfDirectoryLocator_Size];
        put32(locator, ZipEndOfDirectoryLocator_Signature);
        put32(locator + 4, uint32_t(_partNumber));
        put64(locator + 8, uint64_t(directoryEnd));
        put32(locator + 16, uint32_t(_partNumber) + 1);
        _stream->writeAll(locator, ZipEndOfDirectoryLocator_Size);
    }
    uint8_t end[ZipEndOfDirectory_Size];
    put32(end, ZipEndOfDirectory_Signature);
    put16(end + 4, uint32_t(_partNumber));
    put16(end + 6, uint32_t(_partNumber));
    put16(end + 8, zip64 ? Zip64Count : uint32_t(count));
    put16(end + 10, zip64 ? Zip64Count : uint32_t(count));
    put32(end + 12, uint32_t(directorySize));
    put32(end + 16, uint32_t(directoryOffset));
    put16(end + 20, 0);
    _stream->writeAll(end, ZipEndOfDirectory_Size);
}

void ZipWriter::writeSplit(const void* data, int32_t count)
{
    const char* bytes = static_cast<const char*>(data);
    if (_partSizeLimit > 0 && _partWritten + count > _partSizeLimit) {
        const int32_t fits = int32_t(_partSizeLimit - _partWritten);
        _stream->writeAll(bytes, fits);
        beginPart();
        _stream->writeAll(bytes + fits, count - fits);
        _partWritten = count - fits;
        return;
    }
    _stream->writeAll(bytes, count);
    _partWritten += count;
}

int64_t ZipWriter::writeHeader(const void* header, int32_t count, int32_t following, bool patchPending)
{
    _previousPart.clear();
    if (_partSizeLimit > 0 && _partWritten + count + following > _partSizeLimit)
        beginPart();
    const int64_t at = _stream->position();
    _stream->writeAll(header, count);
    _partWritten += count;
    _headerPatchPending = patchPending;
    return at;
}

void ZipWriter::rewrite(int64_t at, const void* data, int32_t count)
{
    com::Stream* target = _previousPart ? _previousPart.get() : _stream.get();
    const int32_t back = target->position();
    target->seekFromBeginning(int32_t(at));
    target->writeAll(data, count);
    target->seekFromBeginning(back);
    _headerPatchPending = false;
}

// The part being written is always base.zip; a full part is renamed base.z01, base.z02, ... so that
// the last part, which holds the directory, keeps the archive's name.
void ZipWriter::beginPart()
{
    // Disk numbers are 16-bit in the directory, and 0xFFFF would claim Zip64 records.
    writerRequire(_partNumber < Zip64Count - 1, "_partNumber<0xFFFE", __LINE__);
    closeFile(_stream);
    _stream.clear();
    ++_partNumber;
    file::Path full(com::String::formatted("%s.z%02d", _basePath.cString(), _partNumber));
    _partPath.moveTo(full);
    _stream = com::FileStream::createPrivate(_partPath);
    if (_headerPatchPending) {
        _previousPart = com::FileStream::openForWrite(full);
        _headerPatchPending = false;
    }
    _partWritten = 0;
}

// ZipWriterFile

com::String ZipWriterFile::entryName(const com::String& name)
{
    com::String result = archive::withSeparators(name, '\\', '/');
    if (result.characterAtIndex(1) == ':')
        result.setFromIndex(com::String(result), 2);
    if (result.characterAtIndex(0) == '/')
        result.setFromIndex(com::String(result), 1);
    return result;
}

void ZipWriterFile::set(const com::String& name, const com::Clock& time, int attributes)
{
    _name = entryName(name);
    // A ".." part would let the archive write outside the folder it is extracted into; a name
    // that still begins with "/" (it had two) is refused for the same reason.
    archive::checkName(_name);
    // A name beyond ASCII is stored in UTF-8 and says so, as every reader takes it; an ASCII one is
    // the same bytes either way and keeps its flags clear.
    const bool ascii = std::all_of(_name.text(), _name.text() + _name.length(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    _storedName =
        ascii ? std::string(_name.text(), size_t(_name.length())) : com::utf8FromAnsi(_name.text(), _name.length());
    _flags = ascii ? 0 : FlagUtf8Name;
    // The headers give a name 16 bits of length; a name beyond ASCII takes up to three bytes a
    // letter in UTF-8, so a name of Windows-1252 the archive could once hold may not fit here.
    if (_storedName.size() > MaximumNameSize) {
        e::Failure failure("Name too long for an archive");
        failure.add(" - Name: %s...", com::String(_name.text(), 40).cString());
        failure.add(" - Length: %d bytes, at most %d", int(_storedName.size()), int(MaximumNameSize));
        throw failure;
    }
    _time = time;
    if (_time.isNull())
        _time.setNow();
    _time.toDosDateTime(_dosDate, _dosTime);
    _externalAttributes = uint32_t(attributes) & 0x27;
}
