// The small text files that carry a training organisation's register history from one
// installation to another: named sections ("-- Name") of "key: value" lines, ending with "-- End".
//
// Lines are 8-bit text taken byte for byte; written with CR LF, read ending at CR LF, LF or CR.
// A value holds no line break and no NUL: the writer refuses one, and the reader refuses a line
// holding a NUL rather than cut it there.
// Section names and keys compare without regard to case and are never trimmed: a space before ":"
// belongs to the key, and only the one space after ":" is dropped from the value. When a section
// repeats a key, its first value counts. Empty values are not written: an absent key stands for no
// value.
//
// The reader goes through the sections strictly in file order and cannot go back; a run of like
// sections is read by asking `optionalSection` with the same name until it answers false.
//
// The writer writes beside the target, into the target's name followed by ".writing" (made
// exclusively), and puts it in place at `commit` in one rename: the target is the old file or the
// whole new one, never a part, and a writer dropped before `commit` leaves nothing behind.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "values/comClock.h"

namespace adt {
template <class K, class V>
class Map;
}

namespace com {
class Atomi;
class FileStream;
class Progress;
class ReadFromStream;
class WriteToStream;
}  // namespace com

class VSRReadSettings : public com::DisableCopying {
public:
    VSRReadSettings();
    ~VSRReadSettings() override;

    // Opens the file and reads its first line, which must be a section header; `progress`, when
    // given, follows the reading through the file.
    void open(const file::Path& path, com::Progress* progress = nullptr);
    void open(const com::String& folder, const com::String& name, com::Progress* progress = nullptr);
    // False, and nothing opened, when there is no such file.
    bool openIfExists(const file::Path& path, com::Progress* progress = nullptr);
    bool openIfExists(const com::String& folder, const com::String& name, com::Progress* progress = nullptr);

    // Moves to the next section, which must be named `name`: `section` fails where
    // `optionalSection` answers false (and keeps the header for another ask).
    void section(const char* name);
    bool optionalSection(const char* name);

    // A value of the current section; an absent key leaves the out-parameter as it was, a value
    // that does not read as its kind fails. A date is the clock at midnight; an empty date or time
    // gives the zero clock.
    void getInteger(const char* key, int32_t& value);
    void getDate(const char* key, com::Clock& value);
    void getTime(const char* key, com::Clock& value);
    void getText(const char* key, com::String& value);
    bool find(const char* key, com::String& value);

    void close();
    const file::Path& path() const { return _path; }

private:
    bool advance(const char* name, bool required);
    void readSection();
    // The value of the key handed to `parse`, which fails for a text not of its kind.
    template <class Parse>
    void readValue(const char* key, const char* message, Parse&& parse);
    // The context of a value that did not read as its kind.
    void addValueContext(com::Exception& failure, const char* message, const char* key, const com::String& text);

    file::Path _path;
    com::String _pending;
    com::Retained<com::ReadFromStream> _reader;
    com::Atomi* _section = nullptr;
    com::Retained<adt::Map<com::Atomi, com::String>> _values;
};

class VSRWriteSettings : public com::DisableCopying {
public:
    VSRWriteSettings();
    ~VSRWriteSettings() override;

    // Opens for a new file: fails "File already exists" when the target exists, then or when the
    // file is put in place.
    void create(const file::Path& path);
    void create(const com::String& folder, const com::String& name);
    // Opens for a file that replaces any target at `commit`.
    void replace(const file::Path& path);
    void replace(const com::String& folder, const com::String& name);

    void section(const char* name);
    // A line "key: value"; nothing for a null or empty text. A text holding CR or LF (or, given
    // as a string, a NUL) is refused, naming the file and the key.
    void write(const char* key, const char* text);
    void writeAtom(const char* key, const com::Atomi* atom);
    void writeInteger(const char* key, int32_t value);
    void writeString(const char* key, const com::String& value);
    // Nothing for the zero clock.
    void writeDate(const char* key, const com::Clock& value);
    void writeTime(const char* key, const com::Clock& value);

    // Ends the file with "-- End", makes it durable and renames it over the target in one step.
    // When that fails the target is as it was and the complete ".writing" file stays beside it.
    void commit();
    // Drops the file being written; the target is untouched.
    void abort();

private:
    void open(const file::Path& path, bool replacing);
    void line(const char* text);

    file::Path _target;
    file::Path _temporary;
    bool _replace = false;
    com::Retained<com::FileStream> _file;
    com::Retained<com::WriteToStream> _writer;
};
