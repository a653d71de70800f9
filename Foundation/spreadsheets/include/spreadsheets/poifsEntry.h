// The directory of a compound file (poifsDrive.h) as a tree of entries: the root, folders and files
// (the format's storages and streams). A directory entry is 128 bytes:
//
//     0  name, UTF-16 with a terminating zero (at most 31 characters)
//    64  name size in bytes, the terminator included (even, 2 to 64)
//    66  type: 1 folder, 2 file, 5 root
//    67  colour (1, black, when written)
//    68  left sibling, 72 right sibling, 76 child (entry numbers, or 0xFFFFFFFF)
//   116  start block, 120 size (32-bit)
//
// Loading walks the sibling and child fields of every entry reached from the root without relying
// on their red-black order, and keeps each folder's children sorted by name. Names are Windows-1252
// text; a character that Windows-1252 lacks reads as "?".
//
// Ownership: a folder retains its children, the drive retains the root; an entry's drive link is
// not retained and becomes null when the drive goes (using the entry then fails "_drive!=0").
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"

namespace biff {
class Reader;
class Types;
class Writer;
}  // namespace biff

namespace poifs {

class Drive;
class Stream;

class Entry : public com::Object {
public:
    class Iterate;

    static constexpr int32_t MaximumNameLength = 31;
    static constexpr uint8_t TypeFolder = 1;
    static constexpr uint8_t TypeFile = 2;
    static constexpr uint8_t TypeRoot = 5;

    // The first child whose name equals `name` ignoring case: of any kind, a file, a folder.
    bool find(const com::String& name, Entry*& entry) const;
    bool findFile(const com::String& name, Entry*& entry) const;
    bool findFolder(const com::String& name, Entry*& entry) const;

    // Adds a file or a folder under this folder (autoreleased); the name is cut to 31 characters.
    // A name that this folder already holds is refused.
    Entry* createFile(const com::String& name);
    Entry* createFolder(const com::String& name);

    // A stream over the file (autoreleased): read-only, or writable on a writable drive.
    Stream* openRead();
    Stream* openWrite();
    biff::Reader* biffReader(const biff::Types* types);
    biff::Writer* biffWriter(const biff::Types* types);
    // Entries cannot be deleted: raises e::NotImplemented.
    void destroy();

    bool isFolder() const { return !_fileIsFile; }
    const com::String& name() const { return _name; }
    // A file's size in bytes.
    uint32_t size() const { return _size; }
    uint32_t number() const { return _number; }
    Entry* parent() const { return _parent; }
    Drive* drive() const { return _drive; }
    int32_t childCount() const { return int32_t(_children.size()); }
    Entry* child(int32_t index) const { return _children[size_t(index)].get(); }

    void dealloc() override;

private:
    friend class Drive;
    friend class Stream;
    Entry(Drive* drive, uint32_t number, bool isFile);

    // Builds the tree below the root entry of a drive (autoreleased root).
    static Entry* loadRoot(Drive* drive);
    // Detaches every entry below the root from its drive and parent and releases the tree one entry
    // at a time, so that a deep tree is not released through as deep a chain of calls.
    static void releaseTree(Entry* root);
    static com::String readName(const char* property);
    void loadChildren();
    void insertChild(Entry* child);
    Entry* create(const com::String& name, uint8_t type);
    template <class Match>
    bool findWhere(const com::String& name, Entry*& entry, Match match) const;

    Drive* _drive;
    uint32_t _number;
    std::vector<com::Retained<Entry>> _children;
    Entry* _parent = nullptr;
    bool _fileIsFile;
    bool _fileIsOpen = false;
    com::String _name;
    uint32_t _size = 0;
};

// The children of a folder, in name order.
class Entry::Iterate : public com::DisableCopying {
public:
    // The root's children.
    explicit Iterate(Drive* drive);
    explicit Iterate(Entry* entry);
    // The next child; false after the last.
    bool next(Entry*& entry);

private:
    com::Retained<Entry> _folder;
    int32_t _next = 0;
};

}  // namespace poifs
