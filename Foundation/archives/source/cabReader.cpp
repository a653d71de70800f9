#include "archives/cabReader.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mspack.h>
#include <mutex>

#include "archives/archiveName.h"
#include "core/comException.h"
#include "io/comFileStream.h"

namespace cab {

// One extraction. libmspack reaches the cabinet and the output through the file operations of an
// mspack_system: "files" are streams registered in a process-wide list under a pseudo path unique
// to the extraction, and its file handles are their numbers in that list. The cabinet is
// registered twice (the stream and a clone), since libmspack opens it once to read the headers
// and once more to extract; a handle that is closed leaves the list, except the output file's,
// which leaves it when the file is complete or has failed.
class Read : public com::DisableCopying {
public:
    class File;

    explicit Read(Reader& reader);
    ~Read() override;

    void run(com::Stream* stream);

    // The file operations, each with the failure of a callback stored instead of raised: nothing
    // may unwind through libmspack.
    int fileRead(File& file, void* buffer, int count);
    int fileWrite(File& file, const void* buffer, int count);
    int64_t fileSeek(File& file, int64_t distance, int origin);
    void fileClose(File& file);

private:
    // Asks the reader for the output of a file: 1 when it goes into a stream, 0 to skip it, -1 on
    // failure.
    int copyStart(const com::String& name, unsigned size);
    // Completes a file: 1, or -1 on failure.
    int copyFinish(const mscabd_file& file);
    void destinationFailed();

    // Runs a callback's body; a failure is stored with the callback's context lines and the
    // body's result becomes `failed`.
    template <class Body>
    auto guarded(const char* context, const com::String& name, Body body, decltype(body()) failed) -> decltype(body());
    void store(e::Trace* lines, const char* context, const com::String& name);
    // Raises the extraction failure; `member` names the file being extracted when libmspack
    // itself stopped, since then no callback's lines say which file it was.
    [[noreturn]] void fail(int code, const com::String& member = com::String());

    Reader& _reader;
    com::String _path;
    com::Retained<e::Trace> _failure;
    // The first failure of a callback when it was an assertion: a fault of the program (or of a
    // subclass), which must not pass for a damaged cabinet.
    std::exception_ptr _assertion;
    // The cabinet, the second handle on it, and the file being written.
    std::unique_ptr<File> _cabinet;
    std::unique_ptr<File> _second;
    std::unique_ptr<File> _destination;
};

class Read::File : public com::DisableCopying {
public:
    explicit File(Read& read) : _read(read) {}
    ~File() override { detach(); }

    // Enters the file into the process-wide list with the next free handle.
    void attach(com::Stream* stream, const com::String& path, const com::String& name, int size);
    // Leaves the list and releases the stream, which closes an output file.
    void detach();

    // The registered file of a handle, or null.
    static File* find(intptr_t handle);
    // Opens the first registered file under the path that is not open: the cabinet for reading,
    // the output for writing. Answers its handle, 0 when there is none.
    static intptr_t open(const char* path, bool forWriting);
    static int count();

    intptr_t handle() const { return _handle; }
    const com::String& name() const { return _name; }
    int size() const { return _size; }
    com::Stream* stream() const { return _stream; }
    int64_t position() const { return _position; }
    void setPosition(int64_t position) { _position = position; }
    void setClosed();
    Read& read() const { return _read; }

private:
    static std::mutex& listLock();
    static File*& first();
    bool containsThis() const;

    intptr_t _handle = 0;
    com::String _path;
    com::String _name;
    File* _next = nullptr;
    bool _open = false;
    int64_t _position = 0;
    Read& _read;
    int _size = 0;
    com::Retained<com::Stream> _stream;
};

namespace {

// The texts of the Windows cabinet interface's error numbers, which our failures keep.
const char* errorText(int code)
{
    static const char* const texts[] = {"Success",
                                        "Cabinet not found",
                                        "Not a cabinet",
                                        "Unknown cabinet version",
                                        "Corrupt cabinet",
                                        "Memory allocation failed",
                                        "Unknown compression type",
                                        "Failure decompressing data",
                                        "Failure writing to target file",
                                        "Cabinets in set have different RESERVE sizes",
                                        "Cabinet returned on fdintNEXT_CABINET is incorrect",
                                        "User aborted"};
    return code >= 0 && code < int(std::size(texts)) ? texts[code] : "Unknown error";
}

enum ErrorCode {
    CabinetNotFound = 1,
    NotACabinet = 2,
    CorruptCabinet = 4,
    MemoryAllocationFailed = 5,
    UnknownCompressionType = 6,
    FailureDecompressingData = 7,
    FailureWritingToTargetFile = 8,
    UserAborted = 11,
};

// libmspack's failures as the cabinet interface numbers them. While the headers are read, a
// cabinet too short for them is no cabinet at all; later it is a damaged one.
int errorCodeOf(int status, bool opening)
{
    switch (status) {
    case MSPACK_ERR_OPEN: return opening ? CabinetNotFound : FailureWritingToTargetFile;
    case MSPACK_ERR_READ: return opening ? NotACabinet : CorruptCabinet;
    case MSPACK_ERR_WRITE: return FailureWritingToTargetFile;
    case MSPACK_ERR_NOMEMORY: return MemoryAllocationFailed;
    case MSPACK_ERR_SIGNATURE: return NotACabinet;
    case MSPACK_ERR_DECRUNCH: return FailureDecompressingData;
    default: return CorruptCabinet;  // bad format, checksum or seek
    }
}

// The mspack_system over registered files. libmspack's file pointers are our handles.
intptr_t handleOf(mspack_file* file) { return reinterpret_cast<intptr_t>(file); }

mspack_file* systemOpen(mspack_system*, const char* path, int mode)
{
    if (mode != MSPACK_SYS_OPEN_READ && mode != MSPACK_SYS_OPEN_WRITE)
        return nullptr;
    return reinterpret_cast<mspack_file*>(Read::File::open(path, mode == MSPACK_SYS_OPEN_WRITE));
}

void systemClose(mspack_file* handle)
{
    if (Read::File* file = Read::File::find(handleOf(handle)))
        file->read().fileClose(*file);
}

int systemRead(mspack_file* handle, void* buffer, int count)
{
    Read::File* file = Read::File::find(handleOf(handle));
    return file ? file->read().fileRead(*file, buffer, count) : -1;
}

int systemWrite(mspack_file* handle, void* buffer, int count)
{
    Read::File* file = Read::File::find(handleOf(handle));
    return file ? file->read().fileWrite(*file, buffer, count) : -1;
}

// libmspack wants 0 for a seek that worked.
int systemSeek(mspack_file* handle, off_t distance, int origin)
{
    Read::File* file = Read::File::find(handleOf(handle));
    return file && file->read().fileSeek(*file, int64_t(distance), origin) >= 0 ? 0 : -1;
}

off_t systemTell(mspack_file* handle)
{
    Read::File* file = Read::File::find(handleOf(handle));
    return file ? off_t(file->position()) : -1;
}

// libmspack's warnings (unusual versions, trailing bytes) are not failures.
void systemMessage(mspack_file*, const char*, ...) {}

// Zero-filled, as the cabinet interface's allocations are.
void* systemAlloc(mspack_system*, size_t bytes) { return std::calloc(1, bytes); }
void systemFree(void* memory) { std::free(memory); }
void systemCopy(void* from, void* to, size_t bytes) { std::memmove(to, from, bytes); }

std::atomic<uint32_t> extractions{0};

}  // namespace

// The process-wide list

std::mutex& Read::File::listLock()
{
    static std::mutex lock;
    return lock;
}

Read::File*& Read::File::first()
{
    static File* list = nullptr;
    return list;
}

bool Read::File::containsThis() const
{
    for (File* file = first(); file; file = file->_next)
        if (file == this)
            return true;
    return false;
}

void Read::File::attach(com::Stream* stream, const com::String& path, const com::String& name, int size)
{
    std::lock_guard<std::mutex> hold(listLock());
    if (containsThis())
        throw e::Assertion("!containsThis()", __FILE__, __LINE__);
    _path = path;
    _name = name;
    _size = size;
    _stream = stream;
    _open = false;
    _position = 0;
    intptr_t largest = 0;
    File** end = &first();
    for (; *end; end = &(*end)->_next)
        largest = std::max(largest, (*end)->_handle);
    _handle = largest + 1;
    _next = nullptr;
    *end = this;
}

void Read::File::detach()
{
    {
        std::lock_guard<std::mutex> hold(listLock());
        for (File** at = &first(); *at; at = &(*at)->_next) {
            if (*at == this) {
                *at = _next;
                break;
            }
        }
        _next = nullptr;
        _handle = 0;
        _open = false;
    }
    _path.clear();
    _name.clear();
    _stream.clear();
}

Read::File* Read::File::find(intptr_t handle)
{
    std::lock_guard<std::mutex> hold(listLock());
    for (File* file = first(); file; file = file->_next)
        if (file->_handle == handle)
            return file;
    return nullptr;
}

intptr_t Read::File::open(const char* path, bool forWriting)
{
    std::lock_guard<std::mutex> hold(listLock());
    for (File* file = first(); file; file = file->_next) {
        const bool output = file == file->_read._destination.get();
        if (file->_open || output != forWriting || file->_path.compareToIgnoringCase(path) != 0)
            continue;
        file->_open = true;
        return file->_handle;
    }
    return 0;
}

void Read::File::setClosed()
{
    std::lock_guard<std::mutex> hold(listLock());
    _open = false;
}

int Read::File::count()
{
    std::lock_guard<std::mutex> hold(listLock());
    int n = 0;
    for (File* file = first(); file; file = file->_next)
        ++n;
    return n;
}

// Read

Read::Read(Reader& reader)
    : _reader(reader), _cabinet(std::make_unique<File>(*this)), _second(std::make_unique<File>(*this)),
      _destination(std::make_unique<File>(*this))
{
    _path = com::String::formatted("\\%08x\\", unsigned(++extractions));
    _reader._read = this;
}

Read::~Read() { _reader._read = nullptr; }

template <class Body>
auto Read::guarded(const char* context, const com::String& name, Body body, decltype(body()) failed) -> decltype(body())
{
    try {
        return body();
    } catch (e::Assertion& assertion) {
        if (!_failure) {
            store(assertion.trace(), context, name);
            assertion.beginContext();
            assertion.add("%s", context);
            assertion.add(" - File: %s", name.cString());
            _assertion = std::current_exception();
        }
    } catch (com::Exception& failure) {
        store(failure.trace(), context, name);
    } catch (const std::exception& failure) {
        store(e::Trace::create(failure.what()), context, name);
    } catch (...) {
        store(e::Trace::create("Unknown exception"), context, name);
    }
    return failed;
}

// The first failure leads the extraction's failure; what fails after it is a consequence.
void Read::store(e::Trace* lines, const char* context, const com::String& name)
{
    if (_failure)
        return;
    com::Retained<e::Trace> list;
    e::Trace::appendList(list, lines);
    com::Exception::writeLine(list, "%s", context);
    com::Exception::writeLine(list, " - File: %s", name.cString());
    _failure = list;
}

void Read::fail(int code, const com::String& member)
{
    if (_assertion)
        std::rethrow_exception(_assertion);
    com::Retained<e::Trace> list;
    e::Trace::appendList(list, _failure);
    com::Exception::writeLine(list, "Failure while reading cabinet file");
    com::Exception::writeLine(list, " - Error # %d", code);
    com::Exception::writeLine(list, " - %s", errorText(code));
    if (!_failure && !member.isEmpty())
        com::Exception::writeLine(list, " - File: %s", member.cString());
    throw e::Failure(list.get());
}

int Read::fileRead(File& file, void* buffer, int count)
{
    return guarded(
        "Exception in cab::Read::fileRead()", file.name(),
        [&] {
            int32_t got = 0;
            file.stream()->readPart(buffer, count, got);
            file.setPosition(file.position() + got);
            if (&file != _destination.get())
                _reader.sourceProgress(int(file.position()), file.size());
            return int(got);
        },
        -1);
}

int Read::fileWrite(File& file, const void* buffer, int count)
{
    return guarded(
        "Exception in cab::Read::fileWrite()", file.name(),
        [&] {
            int32_t written = 0;
            file.stream()->write(buffer, count, written);
            file.setPosition(file.position() + written);
            if (&file == _destination.get())
                _reader.destinationProgress(int(file.position()), file.size());
            return int(written);
        },
        -1);
}

int64_t Read::fileSeek(File& file, int64_t distance, int origin)
{
    // Streams address 2 GiB: a farther offset comes from a damaged header and fails as such.
    if (distance < INT32_MIN || distance > INT32_MAX)
        return -1;
    return guarded(
        "Exception in cab::Read::fileSeek()", file.name(),
        [&]() -> int64_t {
            int32_t position;
            switch (origin) {
            case MSPACK_SYS_SEEK_START: position = file.stream()->seekFromBeginning(int32_t(distance)); break;
            case MSPACK_SYS_SEEK_CUR: position = file.stream()->seekFromCurrent(int32_t(distance)); break;
            case MSPACK_SYS_SEEK_END: position = file.stream()->seekFromEnd(int32_t(distance)); break;
            default: throw e::Failure("Unknown 'how' value in cab::Read::fileSeek()");
            }
            file.setPosition(position);
            if (&file == _destination.get())
                _reader.destinationProgress(position, file.size());
            else
                _reader.sourceProgress(position, file.size());
            return position;
        },
        int64_t(-1));
}

// libmspack closes the output when it has written it, also when it failed: whether the file was
// completed is decided by the extraction's result (copyFinish or destinationFailed), so the output
// stays registered until then.
void Read::fileClose(File& file)
{
    file.setClosed();
    if (&file != _destination.get())
        file.detach();
}

int Read::copyStart(const com::String& name, unsigned size)
{
    return guarded(
        "Exception in cab::Read::copyStart()", name,
        [&] {
            if (_destination->handle() != 0)
                throw e::Assertion("_destination->handle()==0", __FILE__, __LINE__);
            archive::checkName(name);
            const int length = int(std::min<unsigned>(size, INT32_MAX));
            com::Stream* stream = _reader.openDestination(name, length);
            if (!stream)
                return 0;
            _destination->attach(stream, _path, name, length);
            return 1;
        },
        -1);
}

int Read::copyFinish(const mscabd_file& file)
{
    const com::String name = _destination->name();
    return guarded(
        "Exception in cab::Read::copyFinish()", name,
        [&] {
            if (_destination->handle() == 0)
                throw e::Assertion("_destination->handle()!=0", __FILE__, __LINE__);
            _destination->detach();
            // libmspack hands the DOS date and time over as their fields.
            const uint16_t date = uint16_t(((file.date_y - 1980) << 9) | (file.date_m << 5) | file.date_d);
            const uint16_t time = uint16_t((file.time_h << 11) | (file.time_m << 5) | (file.time_s >> 1));
            com::Clock when;
            if (date != 0) {
                when.setDosDateTime(date, time);
                when.toUniversal();
            }
            _reader.fileExtracted(name, when, file.attribs & 0x37, (file.attribs & MSCAB_ATTRIB_EXEC) != 0);
            return 1;
        },
        -1);
}

void Read::destinationFailed()
{
    if (_destination->handle() == 0)
        return;
    const com::String name = _destination->name();
    _destination->detach();
    guarded(
        "Exception in cab::Read::fileClose()", name,
        [&] {
            _reader.fileFailed(name);
            return 0;
        },
        -1);
}

void Read::run(com::Stream* stream)
{
    const int size = stream->streamHasSize() ? stream->getSize() : 0;
    _cabinet->attach(stream, _path, "cabinet.cab", size);
    {
        com::AutoreleaseScope scope;
        _second->attach(stream->clone(), _path, "cabinet.cab", size);
    }

    mspack_system system = {systemOpen,    systemClose, systemRead, systemWrite, systemSeek, systemTell,
                            systemMessage, systemAlloc, systemFree, systemCopy,  nullptr};
    struct Decompressor {
        mscab_decompressor* d;
        mscabd_cabinet* cabinet = nullptr;
        ~Decompressor()
        {
            if (cabinet)
                d->close(d, cabinet);
            mspack_destroy_cab_decompressor(d);
        }
    };
    mscab_decompressor* made = mspack_create_cab_decompressor(&system);
    if (!made)
        fail(MemoryAllocationFailed);
    Decompressor decompressor{made};
    // Damaged data is never salvaged: every block's checksum is checked and a bad one fails.
    made->set_param(made, MSCABD_PARAM_SALVAGE, 0);
    made->set_param(made, MSCABD_PARAM_FIXMSZIP, 0);

    decompressor.cabinet = made->open(made, _path.cString());
    if (!decompressor.cabinet)
        fail(errorCodeOf(made->last_error(made), true));
    mscabd_cabinet* cabinet = decompressor.cabinet;
    if (cabinet->flags & (MSCAB_HDR_PREVCAB | MSCAB_HDR_NEXTCAB)) {
        // The cabinet interface asks for the next cabinet, which is refused; we refuse at once, so
        // that nothing of an incomplete set is written.
        _failure = e::Trace::create("Cabinet is part of a set");
        fail(UserAborted);
    }
    for (mscabd_folder* folder = cabinet->folders; folder; folder = folder->next)
        if (MSCABD_COMP_METHOD(folder->comp_type) > MSCAB_COMP_LZX)
            fail(UnknownCompressionType);

    for (mscabd_file* file = cabinet->files; file; file = file->next) {
        // The output stream is freed when its file is done, not when the whole cabinet is.
        com::AutoreleaseScope scope;
        const com::String name(file->filename);
        const int start = copyStart(name, file->length);
        if (start < 0)
            fail(UserAborted);
        if (start == 0)
            continue;
        const int status = made->extract(made, file, _path.cString());
        if (status != MSPACK_ERR_OK) {
            destinationFailed();
            fail(errorCodeOf(status, false), name);
        }
        if (copyFinish(*file) < 0)
            fail(UserAborted);
    }
}

// Reader

Reader::~Reader() = default;

void Reader::fileFailed(const com::String&) {}

void Reader::fileExtracted(const com::String&, const com::Clock&, int, bool) {}

com::Stream* Reader::openDestination(const com::String&, int) { return nullptr; }

void Reader::sourceProgress(int, int) {}

void Reader::destinationProgress(int, int) {}

void Reader::read(com::Stream* stream)
{
    if (_read)
        throw e::Assertion("_read==0", __FILE__, __LINE__);
    if (!stream)
        throw e::Assertion("stream!=0", __FILE__, __LINE__);
    Read extraction(*this);
    extraction.run(stream);
}

void Reader::read(const file::Path& path)
{
    com::AutoreleaseScope scope;
    com::FileStream* stream = com::FileStream::openForRead(path);
    try {
        read(stream);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot read cabinet file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
}

int Reader::registeredFiles() { return Read::File::count(); }

}  // namespace cab
