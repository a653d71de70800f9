// Writing ZIP archives entry by entry into a seekable stream.
//
// Every entry with data is deflated (zlib level 9, raw deflate) and streamed out as it is
// produced; its local header is written first with zero sizes and rewritten in place when the
// entry is complete, so the output must report its position, seek and resize. An entry of more
// than 1 MiB is deflated in pieces of 1 MiB on worker threads and joined into one deflate stream,
// the same bytes on every machine; the writer itself still belongs to one thread. An entry
// without data is stored. close() writes the central directory and the end record:
//
//     ZipWriter* zip = ZipWriter::createFile(path);
//     zip->addStream(stream, "NAT00010.txt", com::Clock(), 0, progress);
//     zip->close();              // the archive is complete only now; failures raise here
//
// Finishing is the caller's explicit step, so that its failure is seen. A writer released
// without close(), or whose close() failed, leaves no archive: the files it made go (a writer
// over a caller's stream leaves it without a directory, which no reader opens).
//
// A split archive is written in parts of a chosen size, name.z01, name.z02, ..., name.zip, the
// last one holding the whole central directory. Entries from files of 4 GiB or more carry Zip64
// sizes (version needed 4.5), and an archive of more than 65,535 entries gets the Zip64 end
// records; output streams are limited to 2 GiB.
//
// Ownership: the writer retains its stream and its entries until it is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "containers/comContains.h"
#include "io/comFileMapping.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "values/comClock.h"

class ZipWriterFile;
class ZipWriterMethod;

namespace zlib {
class Stream;
}

class ZipWriter : public com::Object, public com::Contains<ZipWriter, ZipWriterFile> {
public:
    // Part sizes of split archives: at least 4 MiB and at most 1 GiB (also for 0 or less).
    static constexpr int32_t MinimumPartSize = 4194304;
    static constexpr int32_t MaximumPartSize = 1073741824;

    // A writer over a stream that reports its position, seeks and resizes (autoreleased); the
    // stream is emptied first.
    static ZipWriter* create(com::Stream* stream);
    // The files of these three are the user's alone (0600, FileStream::Private): the program's
    // archives hold students' records.
    // A writer over a new file, which must not exist ("Create new file for write").
    static ZipWriter* createNewFile(const file::Path& path);
    // A writer over a file, created or truncated.
    static ZipWriter* createFile(const file::Path& path);
    // A writer over parts of about partSize bytes; the path ends with ".zip". The first part
    // begins with the split signature.
    static ZipWriter* createSplit(const file::Path& path, int32_t partSize);

    // Adds an entry with the whole content of the stream (from its start when it can seek).
    // Names are written with "/": "\" becomes "/", a drive ("C:") and one leading "/" are dropped,
    // and a name with a ".." part is refused ("Unsafe name in archive"). A name with characters
    // beyond ASCII is written in UTF-8 with the flag that says so; one of more than 65,535 bytes so
    // written is refused ("Name too long for an archive"). A refused name writes nothing, and its
    // failure names the archive's file. A null time stamps the entry with the current local time;
    // attributes keep read-only, hidden, system and archive.
    void addStream(com::Stream* stream, const com::String& name, const com::Clock& time, int attributes,
                   com::Progress* progress);
    // Adds an entry with the content of a file, read through mapped views.
    void addFile(const file::Path& path, const com::String& name, const com::Clock& time, int attributes,
                 com::Progress* progress);
    void addMapping(com::FileMapping* mapping, const com::String& name, const com::Clock& time, int attributes,
                    com::Progress* progress);

    // The first entry added whose name equals `name` (written as entries are) ignoring case.
    bool findFile(ZipWriterFile*& file, const com::String& name);
    // The position in the output (in the current part of a split archive).
    int64_t position();
    // Writes the central directory and the end record, then releases the entries and the stream;
    // also after a failure, which leaves the archive incomplete. A closed writer does nothing.
    void close();
    bool isOpen() const { return _stream.get() != nullptr; }

    void dealloc() override;
    ~ZipWriter() override;

private:
    friend class ZipWriterMethod;
    ZipWriter();

    template <class Copy>
    void addEntry(const com::String& name, const com::Clock& time, int attributes, bool zip64, Copy copy);
    void writeDirectory();
    // Writes bytes of an entry, beginning a new part where the current one is full.
    void writeSplit(const void* data, int32_t count);
    // Writes a local header where it fits whole with the `following` bytes of its name and extra
    // field; answers its position.
    int64_t writeHeader(const void* header, int32_t count, int32_t following, bool patchPending);
    // Writes bytes again at a position of the part that holds the local header being completed.
    void rewrite(int64_t position, const void* data, int32_t count);
    void beginPart();
    void release();
    // Releases as release does, and removes the files made for an archive that cannot be whole.
    void abandon();

    int32_t _partNumber = 0;
    file::Path _basePath;
    // The file being written, which goes when the archive is abandoned: the archive's own, or the
    // current part of a split one; empty over a caller's stream.
    file::Path _partPath;
    bool _headerPatchPending = false;
    int64_t _partSizeLimit = 0;
    com::Retained<com::Stream> _stream;
    int64_t _partWritten = 0;
    com::Retained<com::Stream> _previousPart;
    // The writer made its file itself and closes it when it closes.
    bool _ownsFile = false;
    // One deflate state for every entry, reset between them: making its 400 KB afresh for each
    // of many small files costs more than compressing them.
    std::unique_ptr<zlib::Stream> _deflater;
};

class ZipWriterFile : public com::Object, public com::Contains<ZipWriter, ZipWriterFile>::Item {
public:
    uint8_t internalAttributes() const { return _internalAttributes; }
    uint32_t externalAttributes() const { return _externalAttributes; }
    uint64_t compressedSize() const { return _compressedSize; }
    uint16_t compressionMethod() const { return _compressionMethod; }
    uint32_t crc() const { return _crc; }
    int32_t diskNumberStart() const { return _diskNumberStart; }
    const com::Clock& time() const { return _time; }
    const com::String& name() const { return _name; }
    int64_t localHeaderOffset() const { return _localHeaderOffset; }
    uint64_t uncompressedSize() const { return _uncompressedSize; }
    uint16_t versionNeeded() const { return _versionNeeded; }
    bool isZip64() const { return _zip64; }

    // The name as an entry stores it: "/" separators, no drive, no leading "/".
    static com::String entryName(const com::String& name);

private:
    friend class ZipWriter;
    friend class ZipWriterMethod;
    ZipWriterFile() = default;
    void set(const com::String& name, const com::Clock& time, int attributes);

    uint8_t _internalAttributes = 0;
    uint32_t _externalAttributes = 0;
    uint64_t _compressedSize = 0;
    uint16_t _compressionMethod = 0;
    uint32_t _crc = 0;
    int32_t _diskNumberStart = 0;
    com::Clock _time;
    uint16_t _dosDate = 0;
    uint16_t _dosTime = 0;
    com::String _name;
    // The name's bytes as the archive holds them, and the general purpose flags that say how.
    std::string _storedName;
    uint16_t _flags = 0;
    int64_t _localHeaderOffset = 0;
    uint64_t _uncompressedSize = 0;
    uint16_t _versionNeeded = 0;
    bool _zip64 = false;
};
