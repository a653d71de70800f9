#include "archives/ZipReader.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "ZipRecords.h"
#include "ZlibStream.h"
#include "archives/archiveName.h"
#include "core/comException.h"
#include "core/comRandom.h"
#include "core/comUnicode.h"
#include "io/comFileStream.h"
#include "platform/FileRename.h"
#include "platform/Win32Error.h"
#include "system/comProgress.h"

using namespace zip;

namespace {

constexpr int64_t MaximumView = com::FileMapping::maximumSizeOfView;

// The bytes of an archive come from outside the program, so a fault in them is refused as input
// (e::Failure), never as an assertion: the first line is the broken condition as the format code
// names it, then what that means and, where it is known, the offset of the record in the archive.
[[noreturn]] void refuse(const char* check, const char* meaning, int64_t offset = -1)
{
    e::Failure failure(check);
    failure.add(" - %s", meaning);
    if (offset >= 0)
        failure.add(" - Offset: %lld", static_cast<long long>(offset));
    throw failure;
}

void refuseUnless(bool condition, const char* check, const char* meaning, int64_t offset = -1)
{
    if (!condition)
        refuse(check, meaning, offset);
}

// The methods of the zip format's list that we meet in the wild, for the message that refuses
// them; only stored (0) and deflated (8) entries are read.
const char* methodName(uint16_t method)
{
    switch (method) {
    case 1: return "Shrink";
    case 2:
    case 3:
    case 4:
    case 5: return "Reduce";
    case 6: return "Implode";
    case 9: return "Deflate64";
    case 10: return "PKWARE DCL Implode";
    case 12: return "bzip2";
    case 14: return "LZMA";
    case 16: return "IBM z/OS CMPSC";
    case 18: return "IBM TERSE";
    case 19: return "IBM LZ77 z";
    case 20:
    case 93: return "Zstandard";
    case 94: return "MP3";
    case 95: return "XZ";
    case 96: return "JPEG";
    case 97: return "WavPack";
    case 98: return "PPMd";
    case 99: return "AES encryption";
    default: return "unknown";
    }
}

// Progress counts units of 4 KiB.
int32_t progressUnits(uint64_t bytes) { return int32_t(std::min<uint64_t>(bytes / 4096, INT32_MAX)); }

}  // namespace

// Methods: the output side of an extraction, which counts, checks and delivers the plain bytes.

class ZipReader::Method : public com::DisableCopying {
public:
    void begin(com::Sink& sink, uint64_t total, uint64_t compressed, com::Progress* progress)
    {
        _crc = uint32_t(crc32_z(0, nullptr, 0));
        _at = 0;
        _total = total;
        _progress = progress;
        _sink = &sink;
        // The size is only a hint to the sink (a memory stream makes room for it): a size that the
        // entry's data cannot reach is not passed on, so an archive cannot make us reserve memory
        // it never fills.
        if (total <= uint64_t(INT32_MAX) && total <= compressed * 1032 + 1024)
            sink.prepareForSize(int32_t(total));
        if (progress)
            progress->setPercent(0, progressUnits(total));
    }

    // Takes a run of the entry's data; answers whether the entry is complete.
    virtual bool write(const char* data, size_t size) { return deliver(data, size); }

    void finish(uint32_t crc)
    {
        if (_at != _total) {
            e::Failure failure("_at==_total");
            failure.add(" - The entry's data is shorter than the directory says");
            failure.add(" - Size in directory: %llu", static_cast<unsigned long long>(_total));
            failure.add(" - Size of data: %llu", static_cast<unsigned long long>(_at));
            throw failure;
        }
        if (_crc != crc) {
            e::Failure failure("_crc==crc");
            failure.add(" - The entry's data does not match its CRC-32");
            failure.add(" - CRC in directory: %08X", unsigned(crc));
            failure.add(" - CRC of data: %08X", unsigned(_crc));
            throw failure;
        }
    }

protected:
    // Delivers plain bytes. Bytes beyond the declared size are refused before any of them is
    // written, so an entry cannot inflate past what its directory promised.
    bool deliver(const char* data, size_t size)
    {
        if (size > _total - _at) {
            e::Failure failure("_at==_total");
            failure.add(" - The entry's data is longer than the directory says");
            failure.add(" - Size in directory: %llu", static_cast<unsigned long long>(_total));
            throw failure;
        }
        for (size_t done = 0; done < size;) {
            int32_t piece = int32_t(std::min<size_t>(size - done, 0x40000000));
            _sink->writeAll(data + done, piece);
            done += size_t(piece);
        }
        _crc = uint32_t(crc32_z(_crc, reinterpret_cast<const Bytef*>(data), size));
        _at += size;
        if (_progress)
            _progress->setPercent(progressUnits(_at), progressUnits(_total));
        return _at == _total;
    }

private:
    uint64_t _at = 0;
    uint32_t _crc = 0;
    com::Progress* _progress = nullptr;
    com::Sink* _sink = nullptr;
    uint64_t _total = 0;
};

namespace {

// Raw deflate data (window bits -15), complete only at the end of its deflate stream.
class ZipInflateMethod : public ZipReader::Method {
public:
    bool write(const char* data, size_t size) override
    {
        if (!_stream.initialised())
            _stream.initInflate(-15);
        _stream.setInput(data, size);
        bool finished = false;
        do {
            deliver(_buffer.bytes, size_t(_stream.inflateInto(_buffer, finished)));
            if (finished) {
                if (_stream.hasInput())
                    throw e::Failure("End of stream reached with remaining data to process");
                return true;
            }
        } while (_stream.hasInput() || _stream.outputFull());
        return false;
    }

private:
    zlib::Buffer _buffer;
    zlib::Stream _stream;
};

}  // namespace

// Storage: a cursor over the bytes of the archive's parts. It holds one view at a time; a run
// never crosses a part, and a position past the end of a part goes on in the next one.

class ZipReader::Storage : public com::DisableCopying {
public:
    explicit Storage(ZipReader& reader) : _reader(reader) {}

    void seek(uint32_t disk, int64_t position)
    {
        _disk = disk;
        _position = position;
    }

    // The next run of at most `wanted` bytes, from the current position on.
    void next(uint64_t wanted, const char*& data, size_t& length)
    {
        int64_t size = partSize();
        while (_position >= size) {
            if (_disk >= uint32_t(_reader._primaryDisk))
                refuse("Entry data runs past the end of the archive", "The entry's sizes or offset are wrong",
                       _position);
            _position -= size;
            ++_disk;
            size = partSize();
        }
        if (!_view || _viewDisk != _disk || _position < _viewPosition || _position >= _viewPosition + _view->size())
            map(std::min<uint64_t>(wanted, uint64_t(size - _position)));
        int64_t inView = _position - _viewPosition;
        length = size_t(std::min<uint64_t>(wanted, uint64_t(_view->size() - inView)));
        data = _view->data() + inView;
        _position += int64_t(length);
    }

    void read(void* out, size_t count)
    {
        char* to = static_cast<char*>(out);
        while (count > 0) {
            const char* data;
            size_t length;
            next(count, data, length);
            std::copy(data, data + length, to);
            to += length;
            count -= length;
        }
    }

    // The size of the current part (mapping it, for a part other than the last).
    int64_t partSize()
    {
        if (_disk != uint32_t(_reader._primaryDisk))
            return _reader.secondaryMapping(_disk)->size64();
        return _reader._primaryBlock ? _reader._primaryBlock->size() : _reader._primaryMapping->size64();
    }

private:
    void map(uint64_t wanted)
    {
        _viewDisk = _disk;
        if (_disk == uint32_t(_reader._primaryDisk) && _reader._primaryBlock) {
            _view = _reader._primaryBlock.get();
            _viewPosition = 0;
            return;
        }
        com::FileMapping* mapping =
            _disk == uint32_t(_reader._primaryDisk) ? _reader._primaryMapping.get() : _reader.secondaryMapping(_disk);
        // The view leaves the pool at once: only the cursor holds it, and the next view replaces it.
        com::AutoreleaseScope scope;
        _view = mapping->mapViewUpTo(_position, int64_t(wanted));
        _viewPosition = _position;
    }

    ZipReader& _reader;
    com::Retained<com::MemoryBlock> _view;
    int64_t _viewPosition = 0;
    uint32_t _viewDisk = 0;
    uint32_t _disk = 0;
    int64_t _position = 0;
};

// ZipReader

ZipReader* ZipReader::open(const file::Path& path)
{
    com::Retained<ZipReader> reader;
    reader.adopt(new ZipReader());
    try {
        com::AutoreleaseScope scope;
        com::FileMapping* mapping = com::FileMapping::open(path);
        reader->_primaryFile = path;
        if (mapping->size64() > MaximumView)
            reader->_primaryMapping = mapping;
        else
            reader->_primaryBlock = mapping->mapView(0, int32_t(mapping->size64()));
        reader->readDirectory();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot open zip file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
    return com::autorelease(reader.take());
}

ZipReader* ZipReader::openInMemory(com::MemoryBlock* block)
{
    com::Retained<ZipReader> reader;
    reader.adopt(new ZipReader());
    try {
        com::Object::assertValid(block, "block", __FILE__, __LINE__);
        reader->_primaryBlock = block;
        reader->readDirectory();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot open zip file (in memory)");
        throw;
    }
    return com::autorelease(reader.take());
}

void ZipReader::dealloc()
{
    _primaryBlock.clear();
    _primaryMapping.clear();
    _secondaryMapping.clear();
    removeAll();
    com::Object::dealloc();
}

bool ZipReader::findFile(ZipReaderFile*& file, const com::String& name)
{
    return findNamed(this, archive::withSeparators(name, '/', '\\'), file);
}

com::FileMapping* ZipReader::secondaryMapping(int disk)
{
    if (_secondaryMapping && _secondaryDisk == disk)
        return _secondaryMapping;
    _secondaryMapping.clear();
    _secondaryDisk = -1;
    // Disk 0 is name.z01, disk 1 name.z02, and so on; the last part is name.zip.
    file::Path part;
    part.setLeft(_primaryFile, _primaryFile.length() - 3);
    part.appendFormat("z%02d", disk + 1);
    com::AutoreleaseScope scope;
    _secondaryMapping = com::FileMapping::open(part);
    _secondaryDisk = disk;
    return _secondaryMapping;
}

// The end record is searched backwards in the last bytes of the last part, where the longest
// comment still leaves it. Every record it leads to must lie in that region: one that starts before
// it fails "offset64>block64", one that runs past its place fails "size>=directorySize".
void ZipReader::readDirectory()
{
    com::AutoreleaseScope scope;
    com::MemoryBlock* region = _primaryBlock;
    int64_t block64 = 0;
    if (!region) {
        int64_t fileSize = _primaryMapping->size64();
        int64_t length = std::min(MaximumView, fileSize);
        block64 = fileSize - length;
        region = _primaryMapping->mapView(block64, int32_t(length));
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(region->data());
    const int64_t size = region->size();

    int64_t end = -1;
    const int64_t lowest = size - std::min<int64_t>(ZipEndOfDirectory_Size + ZipComment_Maximum, size);
    for (int64_t at = size - ZipEndOfDirectory_Size; at >= lowest; --at) {
        if (get32(bytes + at) == ZipEndOfDirectory_Signature) {
            end = at;
            break;
        }
    }
    refuseUnless(end >= 0, "size>0", "Not a zip file: it has no end of central directory record");
    const uint8_t* record = bytes + end;
    _offsetOfEndOfDirectory = uint64_t(block64 + end);

    _primaryDisk = get16(record + 4);
    refuseUnless(get16(record + 6) == _primaryDisk, "endOfDirectory->diskWithDirectory==_primaryDisk",
                 "The central directory starts in another part than the end record", int64_t(_offsetOfEndOfDirectory));
    if (_primaryDisk != 0) {
        if (_primaryFile.isEmpty())
            throw e::Failure("Zip file is in multiple parts but only one part is available");
        refuseUnless(_primaryFile.hasSuffixIgnoringCase("zip"), "_primaryFile.hasPostfixi(\"zip\")",
                     "A split archive is read from its last part, whose name ends with \"zip\"");
    }

    uint64_t directorySize = get32(record + 12);
    uint64_t directoryOffset = get32(record + 16);
    // The directory ends at the latest where the record that follows it begins.
    int64_t directoryLimit = end;
    if (directoryOffset == Zip64Size || directorySize == Zip64Size) {
        const int64_t locatorAt = block64 + end - ZipEndOfDirectoryLocator_Size;
        refuseUnless(end >= ZipEndOfDirectoryLocator_Size, "offset64>block64",
                     "The Zip64 end of central directory locator lies before the part of the archive read");
        const uint8_t* locator = record - ZipEndOfDirectoryLocator_Size;
        refuseUnless(get32(locator) == ZipEndOfDirectoryLocator_Signature,
                     "endOfDirectoryLocator->signature==ZipEndOfDirectoryLocator_Signature",
                     "No Zip64 end of central directory locator before the end record", locatorAt);
        refuseUnless(get32(locator + 4) == 0, "endOfDirectoryLocator->diskWithDirectory==0",
                     "The Zip64 end of central directory record lies in another part", locatorAt);
        refuseUnless(get32(locator + 16) == 1, "endOfDirectoryLocator->numberOfDisks==1",
                     "A Zip64 archive in several parts is not read", locatorAt);
        uint64_t offset64 = get64(locator + 8);
        refuseUnless(offset64 >= uint64_t(block64), "offset64>block64",
                     "The Zip64 end of central directory record lies before the part of the archive read", locatorAt);
        const int64_t locatorInRegion = end - ZipEndOfDirectoryLocator_Size;
        refuseUnless(locatorInRegion >= ZipEndOfDirectory64_Size &&
                         offset64 - uint64_t(block64) <= uint64_t(locatorInRegion - ZipEndOfDirectory64_Size),
                     "size>=directorySize", "The Zip64 end of central directory record runs past its locator",
                     locatorAt);
        const int64_t record64At = int64_t(offset64 - uint64_t(block64));
        const uint8_t* record64 = bytes + record64At;
        refuseUnless(get32(record64) == ZipEndOfDirectory64_Signature,
                     "endOfDirectory64->signature==ZipEndOfDirectory64_Signature",
                     "No Zip64 end of central directory record where its locator says", int64_t(offset64));
        refuseUnless(get32(record64 + 16) == 0, "endOfDirectory64->diskNumber==0",
                     "The Zip64 end of central directory record names another part", int64_t(offset64));
        refuseUnless(get32(record64 + 20) == 0, "endOfDirectory64->diskWithDirectory==0",
                     "The Zip64 end of central directory record names another part", int64_t(offset64));
        directorySize = get64(record64 + 40);
        directoryOffset = get64(record64 + 48);
        directoryLimit = record64At;
    }
    // An archive without entries has its directory at offset 0, where the region of a file of up
    // to 64 MiB begins.
    refuseUnless(directoryOffset >= uint64_t(block64), "offset64>block64",
                 "The central directory lies before the part of the archive read", int64_t(_offsetOfEndOfDirectory));
    const uint64_t directoryStart = directoryOffset - uint64_t(block64);
    refuseUnless(directoryStart <= uint64_t(directoryLimit) &&
                     directorySize <= uint64_t(directoryLimit) - directoryStart,
                 "size>=directorySize", "The central directory runs past the end of central directory record",
                 int64_t(_offsetOfEndOfDirectory));

    const uint8_t* at = bytes + directoryStart;
    uint64_t remaining = directorySize;
    while (remaining > 0) {
        const int64_t recordAt = block64 + (at - bytes);
        refuseUnless(remaining >= uint64_t(ZipDirectory_Size), "size>=ZipDirectory_Size",
                     "The central directory ends inside a record", recordAt);
        refuseUnless(get32(at) == ZipDirectory_Signature, "directory->signature==ZipDirectory_Signature",
                     "Not a central directory record", recordAt);
        const uint32_t nameLength = get16(at + 28), extraLength = get16(at + 30), commentLength = get16(at + 32);
        const uint64_t directorySizeOfEntry = uint64_t(ZipDirectory_Size) + nameLength + extraLength + commentLength;
        refuseUnless(remaining >= directorySizeOfEntry, "size>=directorySize",
                     "A central directory record runs past the end of the directory", recordAt);

        com::Retained<ZipReaderFile> file;
        file.adopt(new ZipReaderFile());
        file->_compressionMethod = get16(at + 10);
        file->_crc = get32(at + 16);
        file->_compressedSize = get32(at + 20);
        file->_uncompressedSize = get32(at + 24);
        file->_diskNumberStart = get16(at + 34);
        file->_localHeaderOffset = get32(at + 42);
        // A name flagged as UTF-8 is read into the program's Windows-1252, as it was written.
        const char* name = reinterpret_cast<const char*>(at + ZipDirectory_Size);
        const std::string read = (get16(at + 8) & FlagUtf8Name) != 0 ? com::ansiFromUtf8(name, int(nameLength))
                                                                     : std::string(name, nameLength);
        const com::String stored(read.data(), int(read.size()));
        file->_name = archive::withSeparators(stored, '/', '\\');
        file->readZip64Extra(at + ZipDirectory_Size + nameLength, extraLength);
        // Archives without dates (date 0) are common; such an entry has no time.
        const uint16_t dosTime = get16(at + 12), dosDate = get16(at + 14);
        if (dosDate != 0) {
            try {
                file->_time.setDosDateTime(dosDate, dosTime);
            } catch (com::Exception&) {
                // The platform's refusal of the date is a fault of the archive's bytes.
                e::Failure failure("Invalid date in zip entry");
                failure.add(" - Date: 0x%04x, time: 0x%04x", dosDate, dosTime);
                failure.add(" - Entry: %s", file->_name.cString());
                failure.add(" - Offset: %lld", static_cast<long long>(recordAt));
                throw failure;
            }
        }
        add(file);

        at += directorySizeOfEntry;
        remaining -= directorySizeOfEntry;
    }
}

void ZipReader::extractEntry(ZipReaderFile& file, com::Sink& sink, com::Progress* progress)
{
    // Every failure names the entry and the archive: a caller that reads several entries, or an
    // archive from a download, could not tell otherwise which one was at fault.
    try {
        std::unique_ptr<Method> method;
        switch (file._compressionMethod) {
        case MethodStored: method = std::make_unique<Method>(); break;
        case MethodDeflated: method = std::make_unique<ZipInflateMethod>(); break;
        default: {
            e::Failure failure("Unknown compression method");
            failure.add(" - Method: %d", int(file._compressionMethod));
            failure.add(" - Compression: %s", methodName(file._compressionMethod));
            throw failure;
        }
        }
        method->begin(sink, file._uncompressedSize, file._compressedSize, progress);
        copyEntry(file, *method);
        method->finish(file._crc);
    } catch (com::Exception& failure) {
        failure.beginContext();
        if (_primaryFile.isEmpty()) {
            failure.add("Cannot extract zip entry (in memory)");
            failure.add(" - Entry: %s", file._name.cString());
        } else {
            failure.add("Cannot extract zip entry");
            failure.add(" - Entry: %s", file._name.cString());
            failure.add(" - File: %s", _primaryFile.cString());
        }
        throw;
    }
}

void ZipReader::copyEntry(ZipReaderFile& file, Method& method)
{
    Storage storage(*this);
    const uint32_t disk = file._diskNumberStart;
    const int64_t offset = int64_t(file._localHeaderOffset);
    refuseUnless(offset >= 0, "offset>=0", "The entry's local header offset is out of range");
    if (disk > uint32_t(_primaryDisk)) {
        e::Failure failure("Entry starts in a part after the last one");
        failure.add(" - Disk: %u", unsigned(disk));
        throw failure;
    }
    storage.seek(disk, offset);
    // The local header must lie inside its part, before the directory in the last one.
    if (disk == uint32_t(_primaryDisk))
        refuseUnless(uint64_t(offset) + ZipFileHeader_Size <= _offsetOfEndOfDirectory,
                     "offset+ZipFileHeader_Size<_reader._offsetOfEndOfDirectory",
                     "The entry's local header lies past the central directory", offset);
    else
        refuseUnless(offset + ZipFileHeader_Size <= storage.partSize(),
                     "offset+ZipFileHeader_Size<_reader._secondaryMapping->size64()",
                     "The entry's local header lies past the end of its part", offset);
    uint8_t header[ZipFileHeader_Size];
    storage.read(header, sizeof header);
    storage.seek(disk, offset + ZipFileHeader_Size + get16(header + 26) + get16(header + 28));

    uint64_t remaining = file._compressedSize;
    while (remaining > 0) {
        const char* data;
        size_t length;
        storage.next(remaining, data, length);
        remaining -= length;
        if (method.write(data, length) && remaining > 0)
            throw e::Failure("End of stream reached with remaining data to process");
    }
}

// ZipReaderFile

void ZipReaderFile::readZip64Extra(const uint8_t* extra, uint32_t length)
{
    // The Zip64 field holds, in this order, only the values whose own fields are full.
    while (length >= 4) {
        const uint32_t identifier = get16(extra), size = get16(extra + 2);
        if (size > length - 4)
            return;
        if (identifier == Zip64Extra_Identifier) {
            const uint8_t* value = extra + 4;
            uint32_t left = size;
            auto take = [&](uint64_t& field, uint64_t full, uint32_t width) {
                if (field != full || left < width)
                    return;
                field = width == 8 ? get64(value) : get32(value);
                value += width;
                left -= width;
            };
            take(_uncompressedSize, Zip64Size, 8);
            take(_compressedSize, Zip64Size, 8);
            take(_localHeaderOffset, Zip64Size, 8);
            uint64_t disk = _diskNumberStart;
            take(disk, Zip64Count, 4);
            _diskNumberStart = uint32_t(disk);
            return;
        }
        extra += 4 + size;
        length -= 4 + size;
    }
}

void ZipReaderFile::extractTo(com::Sink& sink, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    if (ZipReader* reader = parent())
        reader->extractEntry(*this, sink, progress);
}

void ZipReaderFile::extractToNewFile(const file::Path& path, com::Progress* progress)
{
    extractThroughTemporary(path, false, progress);
}

void ZipReaderFile::extractToFile(const file::Path& path, com::Progress* progress)
{
    extractThroughTemporary(path, true, progress);
}

void ZipReaderFile::extractInto(const file::Path& folder, com::Progress* progress)
{
    file::Path path = archive::pathInFolder(folder, _name);
    int slash = path.length() - 1;
    while (slash > 0 && path.characterAtIndex(slash) != '/')
        --slash;
    file::Path parentFolder;
    parentFolder.setLeft(path, slash + 1);
    parentFolder.createFolders();
    if (slash < path.length() - 1)
        extractToFile(path, progress);
}

// The entry is written into a new file beside the destination, which takes the destination's
// place only when the length and the CRC have been checked: a failed extraction leaves no file
// behind and an existing file untouched. A new file's name is claimed first, so that an existing
// one fails before anything is inflated.
void ZipReaderFile::extractThroughTemporary(const file::Path& path, bool replace, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    if (!replace)
        com::FileStream::createNewPrivate(path)->close();
    file::Path temporary;
    com::FileStream* stream = nullptr;
    try {
        for (int attempt = 0; !stream; ++attempt) {
            temporary = path;
            temporary.appendFormat(".%08x.part", com::randomInteger(0xFFFFFFFFu));
            try {
                stream = com::FileStream::open(temporary, com::FileStream::Write, 0, com::FileStream::CreateNew,
                                               com::FileStream::Private);
            } catch (e::Win32& failure) {
                if (failure.code() != platform::win32::FileExists || attempt >= 100)
                    throw;
            }
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add(replace ? "Create/Truncate file for write" : "Create new file for write");
        failure.add(" - File: %s", path.cString());
        if (!replace)
            path.deleteFile();
        throw;
    }
    try {
        com::Stream::Sink sink(stream);
        extractTo(sink, progress);
        stream->close();
        try {
            platform::renameReplacing(temporary.native(), path.native());
        } catch (const std::system_error& failure) {
            e::Win32 moved = e::Win32::fromErrno(failure.code().value(), "MoveFileEx");
            moved.beginContext();
            moved.add("Could not move file");
            moved.add(" - From: %s", temporary.cString());
            throw moved;
        }
    } catch (...) {
        stream->close();
        try {
            temporary.deleteFile();
            if (!replace)
                path.deleteFile();
        } catch (com::Exception&) {
            // The failure of the extraction is the one the caller needs to see.
        }
        throw;
    }
}

// ZipReaderWell

void ZipReaderWell::writeTo(com::Sink& sink, com::Progress* progress)
{
    com::Object::assertValid(_file, "_file", __FILE__, __LINE__);
    _file->extractTo(sink, progress);
}
