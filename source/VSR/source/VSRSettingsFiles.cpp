/*
 * Reads and writes settings as plain text: a line "-- Name" opens a section, "key: value" lines
 * fill it, and "-- End" closes the file. The reader stays one header ahead, so sections must be
 * asked for in the order of the file; each one loaded replaces the values of the one before, and
 * the getters look only at those. The writer collects its lines in a temporary file beside the
 * target, and commit() alone gives that file the target's name. Without a commit, abort() or the
 * destructor discards it.
 */
#include "VSR/VSRSettingsFiles.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "containers/adtMap.h"
#include "containers/comAtom.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "io/comFileStream.h"
#include "io/comStream.h"
#include "platform/System.h"
#include "platform/Win32Error.h"

namespace {

// advance() reads no values for a section of this name. commit() spells the closing line out by
// itself, so the two must stay in agreement.
const char* const EndSection = "End";

// The mark is three characters with its space, and advance() skips just as many to reach the name.
// A value line whose key began this way would be read as a header.
bool isSectionHeader(const com::String& line) { return line.hasPrefix("-- "); }

// A line is read as text up to its end: a NUL would cut its name or value short without a word.
// (The line reader keeps no byte after a NUL: the line is shown up to it, and where it stands.)
void refuseNul(const com::String& line)
{
    // Searches by the known length, since a search for the end of the text would stop at the very
    // NUL it should report. The column counts from 1: a NUL at offset 4 is column 5.
    const void* nul = line.length() > 0 ? std::memchr(line.cString(), 0, size_t(line.length())) : nullptr;
    if (nul == nullptr)
        return;
    e::Failure failure("Line holds a NUL character");
    failure.add(" - Line: %s", line.cString());
    failure.add(" - Column: %d", int(static_cast<const char*>(nul) - line.cString()) + 1);
    throw failure;
}

}  // namespace

// Reading

VSRReadSettings::VSRReadSettings() = default;

VSRReadSettings::~VSRReadSettings() { close(); }

void VSRReadSettings::open(const file::Path& path, com::Progress* progress)
{
    // Thrown ahead of the try block, so the file already being read stays open and its state is
    // untouched.
    if (_reader) {
        e::Failure failure("Already reading settings file");
        failure.add(" - File: %s", _path.cString());
        throw failure;
    }
    try {
        _path = path;
        com::FileStream* stream = com::FileStream::openForRead(path);
        _reader = stream->reader(progress);
        _values.adopt(new adt::Map<com::Atomi, com::String>);
        _section = nullptr;
        // The first header is read ahead, as readSection() later does for the following ones, so
        // that the first call of section() finds it waiting.
        _pending = _reader->readLine();
        refuseNul(_pending);
        if (!isSectionHeader(_pending)) {
            e::Failure failure("First line is not a section");
            failure.add(" - Line: %s", _pending.cString());
            throw failure;
        }
    } catch (com::Exception& failure) {
        // close() empties _path, so the message below names the file by the parameter. Afterwards
        // the object can be opened again.
        close();
        failure.beginContext();
        failure.add("Could not read settings file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
}

void VSRReadSettings::open(const com::String& folder, const com::String& name, com::Progress* progress)
{
    file::Path path;
    path.setFolderAndName(folder, name);
    open(path, progress);
}

// False means only that the file is not there. A file that exists but cannot be read still throws
// from open().
bool VSRReadSettings::openIfExists(const file::Path& path, com::Progress* progress)
{
    if (!path.fileExists())
        return false;
    open(path, progress);
    return true;
}

bool VSRReadSettings::openIfExists(const com::String& folder, const com::String& name, com::Progress* progress)
{
    file::Path path;
    path.setFolderAndName(folder, name);
    return openIfExists(path, progress);
}

void VSRReadSettings::section(const char* name) { advance(name, true); }

bool VSRReadSettings::optionalSection(const char* name) { return advance(name, false); }

// Compares the waiting header with the wanted name and loads the section when they match. A
// mismatch consumes nothing: with "-- Students" waiting, optionalSection("Staff") returns false,
// the values of the earlier section stay, and section("Students") then succeeds.
bool VSRReadSettings::advance(const char* name, bool required)
{
    COM_ASSERT(name != nullptr && *name != 0);
    COM_ASSERT(_reader);
    com::Atomi* want = com::Atomi::intern(name);
    // An empty _pending means that readSection() ran to the end of the file without meeting
    // another header.
    const bool atEnd = _pending.isEmpty();
    com::Atomi* found = atEnd ? nullptr : com::Atomi::intern(_pending.cString() + 3);
    // Atoms are interned, one object for each text, so comparing the pointers compares the names.
    if (atEnd || found != want) {
        if (!required)
            return false;
        e::Failure failure("Section not in settings file");
        failure.add(" - File: %s", _path.cString());
        failure.add(" - Want: %s", name);
        if (atEnd)
            failure.add("End of File");
        else
            failure.add(" - Found: %s", found->text());
        throw failure;
    }
    _section = want;
    // A fresh map keeps a key missing in this section from being answered with a value of the one
    // before.
    _values.adopt(new adt::Map<com::Atomi, com::String>);
    // Nothing is read past the closing header. It stays pending, so whatever follows it in the
    // file is ignored.
    if (want == com::Atomi::intern(EndSection))
        return true;
    try {
        readSection();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not read next section");
        failure.add(" - File: %s", _path.cString());
        failure.add(" - Section: %s", name);
        throw;
    }
    return true;
}

// Fills the map up to the next header, which is kept in _pending for the next advance(), or up to
// the end of the file, which leaves _pending empty.
void VSRReadSettings::readSection()
{
    _pending = com::String();
    while (!_reader->atEnd()) {
        com::String line = _reader->readLine();
        refuseNul(line);
        if (isSectionHeader(line)) {
            _pending = line;
            return;
        }
        const char* text = line.cString();
        // Only the first colon divides the line: "Start: 10:30" gives the key "Start" and the
        // value "10:30". One space after it is dropped and further ones belong to the value. A
        // line with no colon is refused, and so is a blank one.
        const char* colon = std::strchr(text, ':');
        if (colon == nullptr) {
            e::Failure failure("Value line is missing ':'");
            failure.add(" - Line: %s", text);
            throw failure;
        }
        const char* value = colon + 1;
        if (*value == ' ')
            ++value;
        // The first value of a key counts: insert keeps what is there.
        _values->insert(com::Atomi::intern(text, int(colon - text)), com::String(value));
    }
}

bool VSRReadSettings::find(const char* key, com::String& value)
{
    // The map exists only between open() and close(), so a lookup outside of that is an error of
    // the caller.
    COM_ASSERT(_values);
    return _values->find(value, com::Atomi::intern(key));
}

void VSRReadSettings::getText(const char* key, com::String& value) { find(key, value); }

void VSRReadSettings::addValueContext(com::Exception& failure, const char* message, const char* key,
                                      const com::String& text)
{
    failure.beginContext();
    failure.addText(com::String(message));
    failure.add(" - File: %s", _path.cString());
    failure.add(" - Section: %s", com::Atomi::text(_section));
    failure.add(" - Name: %s", key);
    failure.add(" - Value: %s", text.cString());
}

template <class Parse>
void VSRReadSettings::readValue(const char* key, const char* message, Parse&& parse)
{
    // A missing key is no failure: parse is not called and the caller's variable keeps what it
    // held, so a default can be set beforehand. A key whose value does not parse throws, with
    // file, section, name and text added.
    com::String text;
    if (!find(key, text))
        return;
    try {
        parse(text.cString());
    } catch (com::Exception& failure) {
        addValueContext(failure, message, key, text);
        throw;
    }
}

void VSRReadSettings::getInteger(const char* key, int32_t& value)
{
    readValue(key, "Invalid integer value in settings file", [&](const char* text) { value = com::integerOf(text); });
}

void VSRReadSettings::getDate(const char* key, com::Clock& value)
{
    readValue(key, "Invalid date value in settings file", [&](const char* text) {
        // Parsed into a local first, so a text that fails leaves the caller's value as it was.
        // getTime does the same.
        com::Clock date;
        date.setIsoDate(text);
        value = date;
    });
}

void VSRReadSettings::getTime(const char* key, com::Clock& value)
{
    readValue(key, "Invalid time value in settings file", [&](const char* text) {
        com::Clock time;
        time.setIsoDateTime(text);
        value = time;
    });
}

// Puts every member back to its unopened state. It does no harm when nothing is open, which the
// destructor and the failure path in open() rely on.
void VSRReadSettings::close()
{
    _path = file::Path();
    _pending = com::String();
    _reader.clear();
    _values.clear();
    _section = nullptr;
}

// Writing

VSRWriteSettings::VSRWriteSettings() = default;

VSRWriteSettings::~VSRWriteSettings() { abort(); }

void VSRWriteSettings::create(const file::Path& path) { open(path, false); }

void VSRWriteSettings::create(const com::String& folder, const com::String& name)
{
    file::Path path;
    path.setFolderAndName(folder, name);
    open(path, false);
}

void VSRWriteSettings::replace(const file::Path& path) { open(path, true); }

void VSRWriteSettings::replace(const com::String& folder, const com::String& name)
{
    file::Path path;
    path.setFolderAndName(folder, name);
    open(path, true);
}

void VSRWriteSettings::open(const file::Path& path, bool replacing)
{
    if (_writer) {
        e::Failure failure("Already writing settings file");
        failure.add(" - File: %s", _target.cString());
        throw failure;
    }
    _target = path;
    // "a.txt" is written as "a.txt.writing" in the same folder, which lets commit() finish with a
    // plain rename inside one file system.
    _temporary = path;
    _temporary.appendText(".writing");
    _replace = replacing;
    try {
        // An early answer that spares the caller the work of writing. A file may still appear
        // later, so commit() tests again as part of the rename.
        if (!replacing && path.exists())
            throw e::Failure("File already exists");
        // Exclusive: a ".writing" file already there is another writer's, or planted.
        _file = com::FileStream::createNew(_temporary);
        _writer = com::WriteToStream::create(_file);
    } catch (com::Exception& failure) {
        abort();
        failure.beginContext();
        failure.add("Could not write settings file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
}

void VSRWriteSettings::line(const char* text)
{
    COM_ASSERT(_writer);
    _writer->writeText(text);
    _writer->newLine();
}

void VSRWriteSettings::section(const char* name)
{
    COM_ASSERT(_writer);
    line(com::String::formatted("-- %s", name).cString());
}

void VSRWriteSettings::write(const char* key, const char* text)
{
    COM_ASSERT(_writer);
    // A null or empty text writes no line at all, so on reading back the key is missing rather
    // than present with an empty value. Null dates and times are left out in the same way.
    if (text == nullptr || *text == 0)
        return;
    // A line break would end the value and could start a section of its own when read back.
    if (std::strpbrk(text, "\r\n") != nullptr) {
        e::Failure failure("Settings value holds a line break");
        failure.add(" - File: %s", _target.cString());
        failure.add(" - Name: %s", key);
        throw failure;
    }
    line(com::String::formatted("%s: %s", key, text).cString());
}

void VSRWriteSettings::writeAtom(const char* key, const com::Atomi* atom)
{
    write(key, atom == nullptr ? nullptr : atom->text());
}

void VSRWriteSettings::writeInteger(const char* key, int32_t value) { write(key, com::integerText(value)); }

void VSRWriteSettings::writeString(const char* key, const com::String& value)
{
    COM_ASSERT(_writer);
    // The line would end the value at the NUL, and the rest would be lost without a word.
    if (value.length() > 0 && std::memchr(value.cString(), 0, size_t(value.length())) != nullptr) {
        e::Failure failure("Settings value holds a NUL character");
        failure.add(" - File: %s", _target.cString());
        failure.add(" - Name: %s", key);
        throw failure;
    }
    write(key, value.cString());
}

void VSRWriteSettings::writeDate(const char* key, const com::Clock& value)
{
    COM_ASSERT(_writer);
    if (!value.isNull())
        write(key, value.isoDateText());
}

void VSRWriteSettings::writeTime(const char* key, const com::Clock& value)
{
    COM_ASSERT(_writer);
    if (!value.isNull())
        write(key, value.isoDateTimeText());
}

// Finishes the file in a fixed order: closing header, flush, sync to disk, close, and only then
// the rename. Were the rename to come first, a crash could leave a partial file under the target's
// name.
void VSRWriteSettings::commit()
{
    COM_ASSERT(_writer);
    try {
        line("-- End");
        _file->flush();
        if (platform::Result<void> synced = platform::system::fsync(_file->descriptor()); !synced)
            throw e::Win32::fromErrno(synced.error().code(), com::String("FlushFileBuffers"));
        _file->close();
    } catch (com::Exception&) {
        // The file is not whole: it goes, and the target stays as it was.
        abort();
        throw;
    }
    // Letting go of _file before the rename makes a later abort(), the destructor's included, find
    // nothing to unlink. That is what keeps the complete temporary file when the rename fails.
    _writer.clear();
    _file.clear();
    const std::string from = _temporary.native(), to = _target.native();
    const bool replacing = _replace;
    _replace = false;
    // One rename: the target is the old file or the new one at every moment. When it fails, the
    // complete new file stays beside the old one.
    platform::Result<void> renamed =
        replacing ? platform::system::rename(from, to) : platform::system::renameNoReplace(from, to);
    if (!renamed) {
        // The target appeared after open() had looked for it. The caller gets the same message as
        // from the early test.
        if (!replacing && renamed.error().code() == EEXIST) {
            e::Failure failure("File already exists");
            failure.add(" - File: %s", _target.cString());
            throw failure;
        }
        e::Win32 failure(file::win32ErrorForPath(renamed.error().code(), to, platform::win32::FileExists),
                         "MoveFileEx");
        failure.add(" - From: %s", _temporary.cString());
        failure.add(" - To: %s", _target.cString());
        throw failure;
    }
    // Syncing the folder makes the rename itself last through a crash. The result is dropped
    // because the new file is already in place. The folder of "/a/b.txt" is "/a", of "/b.txt" it
    // is "/", and of a bare "b.txt" it is ".".
    const std::size_t slash = to.find_last_of('/');
    (void)platform::system::fsyncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash));
}

void VSRWriteSettings::abort()
{
    _writer.clear();
    // _file is set only once createNew() has succeeded, so a temporary file belonging to another
    // writer is not removed here. After a commit there is nothing left to do.
    if (_file) {
        // A failure to close does not matter for a file about to be deleted, and it must not
        // escape, since the destructor runs this too.
        try {
            _file->close();
        } catch (com::Exception&) {
        }
        _file.clear();
        (void)platform::system::unlink(_temporary.native());
    }
    _replace = false;
}
