/*
 * Turns the directory of a compound file into a tree of folders and files, and adds entries to it.
 * loadRoot makes the root from directory entry 0, loadChildren hangs the rest below it, and the
 * find functions and Iterate then work on the sorted child lists alone. create changes the
 * directory bytes and the tree together, so that the two agree. Contents are reached through the
 * Stream that openRead and openWrite hand out; while one opened for writing lives, _fileIsOpen
 * keeps the entry from being opened again.
 */
#include "spreadsheets/poifsEntry.h"

#include <algorithm>
#include <cstring>

#include "biffBytes.h"
#include "core/comException.h"
#include "poifsLayout.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/biffTypes.h"
#include "spreadsheets/biffWriter.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsStream.h"

namespace poifs {

using biff::get16;
using biff::get32;
using biff::put16;
using biff::put32;

Entry::Entry(Drive* drive, uint32_t number, bool isFile) : _drive(drive), _number(number), _fileIsFile(isFile) {}

void Entry::dealloc()
{
    // A child that someone else still retains outlives this folder, so its way back up is cut
    // first.
    for (com::Retained<Entry>& child : _children)
        child->_parent = nullptr;
    _children.clear();
    com::Object::dealloc();
}

void Entry::releaseTree(Entry* root)
{
    if (!root)
        return;
    std::vector<com::Retained<Entry>> entries;
    entries.emplace_back(root);
    // Works by index, because the list grows while it is walked: a root with folders A and B gives
    // root, A, B, then the children of A and of B. Taking every child out of its folder first
    // means that no release can set off a chain of nested deallocs, however deep the tree is.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry* entry = entries[i].get();
        // An entry that outlives the tree then fails the _drive assertions of calls such as
        // openRead.
        entry->_drive = nullptr;
        for (com::Retained<Entry>& child : entry->_children) {
            child->_parent = nullptr;
            entries.push_back(std::move(child));
        }
        entry->_children.clear();
    }
    while (!entries.empty())
        entries.pop_back();
}

// Loading

com::String Entry::readName(const char* property)
{
    // The size is in bytes and counts the closing zero: "Book" is stored with 10, and 10 / 2 - 1
    // gives its 4 characters. The name field itself is 64 bytes long.
    int size = get16(property + PropertyNameSize);
    if (size < 2 || size > 64 || size % 2 != 0) {
        e::Failure failure("Invalid property name size");
        failure.add(" - Size: %d", size);
        throw failure;
    }
    com::String name;
    biff::UnitDecoder decoder;
    for (int i = 0; i < size / 2 - 1; ++i) {
        char16_t unit = get16(property + 2 * i);
        if (unit == 0)
            break;
        decoder.append(name, unit);
    }
    return name;
}

Entry* Entry::loadRoot(Drive* drive)
{
    const char* property = drive->property(0);
    if (property[PropertyType] != TypeRoot) {
        e::Failure failure("Invalid type of root property entry");
        failure.add(" - Type: %d", uint8_t(property[PropertyType]));
        throw failure;
    }
    com::Retained<Entry> root;
    root.adopt(new Entry(drive, 0, false));
    try {
        root->_name = readName(property);
        root->loadChildren();
    } catch (com::Exception&) {
        // A failed walk can leave a partly built tree of any depth; it is taken apart here without
        // recursion before the failure goes on.
        releaseTree(root.get());
        throw;
    }
    return com::autorelease(root.take());
}

// The tree below this folder, walked with a stack of its own (a damaged or very large directory
// must not run deep in calls). An entry is made with its children before its left and then its
// right sibling, as a recursive walk would; each entry is reached at most once, so the walk ends.
void Entry::loadChildren()
{
    // folder is a plain pointer: it stays valid because insertChild gives a folder to its parent
    // before any work below it is pushed.
    struct Work {
        Entry* folder;
        uint32_t number;
    };
    std::vector<Work> work{{this, get32(_drive->property(_number) + PropertyChild)}};
    while (!work.empty()) {
        Work next = work.back();
        work.pop_back();
        if (next.number == Drive::NoEntry)
            continue;
        try {
            // The directory's own blocks bound the entries a sibling or child field may name.
            if (next.number >= _drive->propertyCount()) {
                e::Failure failure("dirIndex<_propertyChain.length*4");
                failure.add(" - Entry: %u", next.number);
                failure.add(" - Entries: %u", _drive->propertyCount());
                throw failure;
            }
            if (_drive->propertyIsUsed(next.number)) {
                e::Failure failure("Property entry reached twice");
                failure.add(" - Entry: %u", next.number);
                throw failure;
            }
            const char* property = _drive->property(next.number);
            uint8_t type = uint8_t(property[PropertyType]);
            if (type != TypeFolder && type != TypeFile) {
                e::Failure failure("Invalid type in property entry");
                failure.add(" - Type: %d", type);
                throw failure;
            }
            com::Retained<Entry> child;
            child.adopt(new Entry(_drive, next.number, type == TypeFile));
            child->_name = readName(property);
            if (type == TypeFile)
                child->_size = get32(property + PropertyFileSize);
            next.folder->insertChild(child.get());
            // Pushed in reverse, because the last pushed is taken first: the entry's own children,
            // then the left sibling, then the right one.
            work.push_back({next.folder, get32(property + PropertyRight)});
            work.push_back({next.folder, get32(property + PropertyLeft)});
            if (type == TypeFolder)
                work.push_back({child.get(), get32(property + PropertyChild)});
        } catch (com::Exception& failure) {
            // Every enclosing folder, the outermost first.
            for (Entry* folder = next.folder; folder; folder = folder->_parent) {
                failure.beginContext();
                failure.add(" - Folder: %s", folder->_name.cString());
            }
            throw;
        }
    }
}

// Children are kept in byte order of their names; a name equal to one present goes after it.
void Entry::insertChild(Entry* child)
{
    auto at = std::upper_bound(
        _children.begin(), _children.end(), child->_name,
        [](const com::String& name, const com::Retained<Entry>& other) { return name.compareTo(other->_name) < 0; });
    child->_parent = this;
    _children.emplace(at, child);
}

// Finding

template <class Match>
bool Entry::findWhere(const com::String& name, Entry*& entry, Match match) const
{
    // A plain scan: the list is in byte order, which a comparison without case cannot search by
    // halves. With both "BOOK" and "Book" present, "book" finds "BOOK", the first in byte order.
    // Without a match, entry is left as it was.
    for (const com::Retained<Entry>& child : _children)
        if (match(child.get()) && child->_name.compareToIgnoringCase(name) == 0) {
            entry = child.get();
            return true;
        }
    return false;
}

bool Entry::find(const com::String& name, Entry*& entry) const
{
    return findWhere(name, entry, [](const Entry*) { return true; });
}

bool Entry::findFile(const com::String& name, Entry*& entry) const
{
    return findWhere(name, entry, [](const Entry* child) { return !child->isFolder(); });
}

bool Entry::findFolder(const com::String& name, Entry*& entry) const
{
    return findWhere(name, entry, [](const Entry* child) { return child->isFolder(); });
}

// Creating: the new entry becomes the folder's child, with the previous child as its right
// sibling, so that the entries this writes form a chain to the right.

Entry* Entry::createFile(const com::String& name) { return create(name, TypeFile); }

Entry* Entry::createFolder(const com::String& name) { return create(name, TypeFolder); }

Entry* Entry::create(const com::String& name, uint8_t type)
{
    COM_ASSERT(_drive!=0);
    COM_ASSERT(!_drive->isReadOnly());
    COM_ASSERT(isFolder());
    com::String cut;
    // Cut before the search: two long names that differ only beyond the limit count as the same
    // entry, and the second is refused.
    cut.setLeft(name, MaximumNameLength);
    Entry* existing = nullptr;
    if (find(cut, existing)) {
        e::Failure failure("Entry already exists");
        failure.add(" - Name: %s", cut.cString());
        throw failure;
    }
    uint32_t number = _drive->allocateProperty();
    char* property = _drive->property(number);
    std::memset(property, 0, PropertySize);
    for (int i = 0; i < cut.length(); ++i)
        put16(property + 2 * i, biff::unitOfCharacter(cut.characterAtIndex(i)));
    // Two bytes a character and two for the closing zero left by memset, as readName expects: 4
    // characters give 10.
    put16(property + PropertyNameSize, uint32_t(2 * cut.length() + 2));
    property[PropertyType] = char(type);
    property[PropertyColour] = 1;
    char* parent = _drive->property(_number);
    // An absent link must be NoEntry: the zero from memset would name entry 0, the root. The
    // folder's old child is read into the right link before the folder's own field is overwritten.
    // If the folder pointed to 5 and the new entry is 7, then 7 has 5 on its right and the folder
    // points to 7.
    put32(property + PropertyLeft, Drive::NoEntry);
    put32(property + PropertyRight, get32(parent + PropertyChild));
    put32(property + PropertyChild, Drive::NoEntry);
    put32(property + PropertyStart, Drive::EndOfChain);
    put32(parent + PropertyChild, number);
    _drive->markDirty();
    com::Retained<Entry> entry;
    entry.adopt(new Entry(_drive, number, type == TypeFile));
    entry->_name = cut;
    insertChild(entry.get());
    return com::autorelease(entry.take());
}

// Streams

Stream* Entry::openRead()
{
    // Reading leaves _fileIsOpen alone, so several readers may be open on one entry at a time.
    COM_ASSERT(_drive!=0);
    COM_ASSERT(_fileIsFile);
    COM_ASSERT(_fileIsOpen==0);
    com::Retained<Stream> stream;
    stream.adopt(new Stream(_drive, this, true));
    stream->load();
    return com::autorelease(stream.take());
}

Stream* Entry::openWrite()
{
    COM_ASSERT(_drive!=0);
    COM_ASSERT(!_drive->isReadOnly());
    COM_ASSERT(_fileIsFile);
    COM_ASSERT(_fileIsOpen==0);
    com::Retained<Stream> stream;
    stream.adopt(new Stream(_drive, this, false));
    stream->load();
    // Set only after load has succeeded; Stream::dealloc clears it again.
    _fileIsOpen = true;
    return com::autorelease(stream.take());
}

biff::Reader* Entry::biffReader(const biff::Types* types) { return biff::Reader::create(openRead(), types); }

biff::Writer* Entry::biffWriter(const biff::Types* types)
{
    COM_ASSERT(types!=0);
    return biff::Writer::create(openWrite(), types->continueType());
}

void Entry::destroy()
{
    COM_ASSERT(_drive!=0);
    COM_ASSERT(!_drive->isReadOnly());
    throw e::NotImplemented("poifs::Entry::destroy()");
}

// Iterating

Entry::Iterate::Iterate(Drive* drive) : _folder(drive->root()) {}

Entry::Iterate::Iterate(Entry* entry) : _folder(entry) { COM_ASSERT(entry->isFolder()); }

bool Entry::Iterate::next(Entry*& entry)
{
    // At the end, entry keeps its last value. The position is an index into the sorted list, so
    // creating a child that sorts before it during the iteration would show one child twice.
    if (!_folder || _next >= _folder->childCount())
        return false;
    entry = _folder->child(_next++);
    return true;
}

}  // namespace poifs
