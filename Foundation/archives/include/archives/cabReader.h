// Extracting the files of a Microsoft cabinet held in a stream or a file.
//
// libmspack decodes the cabinet (stored and MSZIP folders, and LZX and Quantum ones, with every
// data block's checksum checked); it reads the caller's stream and a clone of it through our own
// file operations and writes each file straight into the stream that the subclass gives for it.
// A subclass decides where each file goes (openDestination; the base skips every file) and hears
// about progress, completed files and files that failed:
//
//     class UpdateReader : public cab::Reader {
//         com::Stream* openDestination(const com::String& name, int size) override { ... }
//     };
//     UpdateReader reader;
//     reader.read(path);
//
// Member names are outside input: a name that could leave the destination folder ("..\x",
// "\x", "C:\x") fails the extraction before openDestination is asked. Only single cabinets are
// read; a cabinet that belongs to a set is refused.
//
// Every failure ends the extraction with e::Failure "Failure while reading cabinet file",
// " - Error # %d" and " - %s" (the numbers and texts of the Windows cabinet interface: 2 not a
// cabinet, 4 corrupt cabinet or checksum, 6 unknown compression, 7 bad compressed data, 8 a write
// that failed, 11 a refusal of ours), led by the lines of the first failure raised inside a
// callback; when libmspack itself stopped inside a file, a last line " - File: %s" names it, and
// a cabinet read from a file is named by the context "Cannot read cabinet file", " - File: %s". Files already completed stay written; the
// stream of a file in progress is released and reported to fileFailed. An e::Assertion raised
// inside a callback (a fault of the program or of a subclass, never of the cabinet) is not turned
// into that failure: it passes as itself, with the callback's context lines.
#pragma once

#include "io/comStream.h"
#include "io/filePath.h"
#include "values/comClock.h"

namespace cab {

class Read;

class Reader : public com::DisableCopying {
public:
    Reader() = default;
    ~Reader() override;

    // The stream of a file was released before the file was complete.
    virtual void fileFailed(const com::String& name);
    // A file is complete: its time in universal time (null when the cabinet gives no date), its
    // attributes (read-only 0x01, hidden 0x02, system 0x04, archive 0x20, others dropped) and
    // whether it is to be run after extraction.
    virtual void fileExtracted(const com::String& name, const com::Clock& time, int attributes, bool execute);
    // The stream to write a file into (autoreleased; the extraction retains it until the file is
    // complete), or null to skip the file.
    virtual com::Stream* openDestination(const com::String& name, int size);
    virtual void sourceProgress(int position, int size);
    virtual void destinationProgress(int position, int size);

    // Extracts the cabinet in the stream, from its start.
    void read(com::Stream* stream);
    // Extracts the cabinet in a file ("Open existing file for read").
    void read(const file::Path& path);

    // The number of cabinet files registered in the whole process (tests check that none stays).
    static int registeredFiles();

private:
    friend class Read;
    Read* _read = nullptr;
};

}  // namespace cab
