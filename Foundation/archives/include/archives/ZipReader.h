// Reading ZIP archives held in a file or in memory.
//
// A ZipReader lists the entries of the central directory once, when it is opened; entries are
// found by name (ignoring case, "\" as separator) or walked in directory order, and extracted,
// stored or deflated, into a sink, a new file or an overwritten file. Every extraction checks the
// length and the CRC-32 of what it delivers, and stops as soon as an entry passes its declared
// size. Archives split by Info-ZIP into name.z01, name.z02, ..., name.zip are read from their
// .zip part; Zip64 end records and Zip64 sizes and offsets are read.
//
// Archives come from outside the program (a file the user chose, a download), so every fault of
// their bytes is an input failure (e::Failure), never an assertion: a damaged directory fails the
// opening, naming the archive and the record's offset; a damaged entry, or one compressed with a
// method other than stored and deflate (bzip2, LZMA, ...), fails only when that entry is
// extracted, under "Cannot extract zip entry" with the entry's name and the archive.
//
// Archives are never copied: a file of up to 64 MiB is read through one mapped view, larger files
// through views of at most 64 MiB, and an archive in memory in place. The reader is read-only and
// complete once opened.
//
// Ownership: the reader holds its entries (com::Contains); an entry belongs to its reader, and a
// well holds neither. Keep the reader alive while its entries are used: an entry whose reader has
// gone extracts nothing.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "io/comFileMapping.h"
#include "io/comMemoryBlock.h"
#include "io/filePath.h"
#include "values/comClock.h"

class ZipReaderFile;

class ZipReader : public com::Object, public com::Contains<ZipReader, ZipReaderFile> {
public:
    class Method;
    class Storage;

    // A reader over an archive file (autoreleased); failures carry "Cannot open zip file" and
    // " - File: %s".
    static ZipReader* open(const file::Path& path);
    // A reader over an archive in memory (retained); failures carry "Cannot open zip file (in
    // memory)". A split archive cannot be read this way.
    static ZipReader* openInMemory(com::MemoryBlock* block);

    // The first entry, in directory order, whose name equals `name` ignoring case.
    bool findFile(ZipReaderFile*& file, const com::String& name);

    void dealloc() override;

    // Where the end-of-directory record lies in the last part.
    uint64_t offsetOfEndOfDirectory() const { return _offsetOfEndOfDirectory; }
    // The disk number of the last part (0 for an archive in one part).
    int primaryDisk() const { return _primaryDisk; }

private:
    friend class ZipReaderFile;
    ZipReader() = default;

    void readDirectory();
    void extractEntry(ZipReaderFile& file, com::Sink& sink, com::Progress* progress);
    void copyEntry(ZipReaderFile& file, Method& method);
    // The mapping of a part other than the last one, mapped when another part is mapped now.
    com::FileMapping* secondaryMapping(int disk);

    uint64_t _offsetOfEndOfDirectory = 0;
    com::Retained<com::MemoryBlock> _primaryBlock;
    com::Retained<com::FileMapping> _primaryMapping;
    int _primaryDisk = 0;
    file::Path _primaryFile;
    int _secondaryDisk = -1;
    com::Retained<com::FileMapping> _secondaryMapping;
};

class ZipReaderFile : public com::Object, public com::Contains<ZipReader, ZipReaderFile>::Item {
public:
    // Extracts the entry into the sink.
    void extractTo(com::Sink& sink, com::Progress* progress);
    // The files of these three are the user's alone (0600, FileStream::Private), as the records
    // the program's archives hold.
    // Extracts the entry into a file that must not exist yet ("Create new file for write").
    void extractToNewFile(const file::Path& path, com::Progress* progress);
    // Extracts the entry into a file, replacing one that exists.
    void extractToFile(const file::Path& path, com::Progress* progress);
    // Extracts the entry below a folder under its own name (archive::pathInFolder), making the
    // folders on the way; an entry that names a folder (ending with "\") only makes the folder.
    void extractInto(const file::Path& folder, com::Progress* progress);

    uint64_t compressedSize() const { return _compressedSize; }
    uint16_t compressionMethod() const { return _compressionMethod; }
    uint32_t crc() const { return _crc; }
    uint32_t diskNumberStart() const { return _diskNumberStart; }
    // The local time of the entry; null when the archive gives no date.
    const com::Clock& time() const { return _time; }
    // The stored name with every "/" written "\".
    const com::String& name() const { return _name; }
    uint64_t localHeaderOffset() const { return _localHeaderOffset; }
    uint64_t uncompressedSize() const { return _uncompressedSize; }

private:
    friend class ZipReader;
    ZipReaderFile() = default;
    // Takes the 64-bit sizes, offset and disk of a Zip64 extra field for the fields that are full.
    void readZip64Extra(const uint8_t* extra, uint32_t length);
    // Extracts into a file made by `create` through a temporary file beside it, which takes the
    // file's place only when the whole entry has been checked.
    void extractThroughTemporary(const file::Path& path, bool replace, com::Progress* progress);

    uint64_t _compressedSize = 0;
    uint16_t _compressionMethod = 0;
    uint32_t _crc = 0;
    uint32_t _diskNumberStart = 0;
    com::Clock _time;
    com::String _name;
    uint64_t _localHeaderOffset = 0;
    uint64_t _uncompressedSize = 0;
};

// The content of one entry as a well (the entry is not retained: keep it and its reader alive).
class ZipReaderWell : public com::Well {
public:
    explicit ZipReaderWell(ZipReaderFile* file) : _file(file) {}
    void writeTo(com::Sink& sink, com::Progress* progress) override;

private:
    ZipReaderFile* _file;
};
