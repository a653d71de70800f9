// The file set of a collection: its NAT or RAPT files read and written whole, loose in a folder or
// as the root entries of a zip archive.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "archives/ZipReader.h"
#include "archives/ZipWriter.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "system/comProgress.h"
#include "values/comClock.h"

namespace {

constexpr int CapitalTerritory = 8;
// What a line keeps of its bytes: a damaged file may hold one line of gigabytes.
constexpr int KeptOfLine = 65536;
constexpr int LineRoom = 1000;

// The first CR or LF from `at`, else `end`; eight bytes at a time, as a file of 160 MB has them.
const char* lineEnd(const char* at, const char* end)
{
    constexpr std::uint64_t EachByte = 0x0101010101010101u;
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    for (std::uint64_t word; end - at >= 8; at += 8) {
        std::memcpy(&word, at, 8);
        // A byte equal to CR or LF is zero in one of the two words, and a zero byte borrows.
        const std::uint64_t cr = word ^ (EachByte * '\r');
        const std::uint64_t lf = word ^ (EachByte * '\n');
        if ((((cr - EachByte) & ~cr) | ((lf - EachByte) & ~lf)) & HighBits)
            break;
    }
    while (at < end && *at != '\r' && *at != '\n')
        ++at;
    return at;
}

// What the first bytes of a file tell of UTF-16, which no AVETMISS file is (every other byte of
// its text a NUL): NULs at every odd place (little-endian) or every even place (big-endian) beside
// characters that are none, after the byte order mark when one stands there, and after the UTF-8
// mark that some writers put before it. A mark alone tells nothing: in Windows-1252 its two bytes
// are letters (y with diaeresis, thorn) a file may begin with. Empty when the bytes read as bytes.
std::string utf16Form(const std::string& head)
{
    std::string_view text(head);
    const bool afterUtf8Mark = text.substr(0, 3) == "\xEF\xBB\xBF";
    if (afterUtf8Mark)
        text.remove_prefix(3);
    const bool marked = text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF";
    if (marked)
        text.remove_prefix(2);
    // Without a mark, one character is too few to tell.
    const size_t pairs = text.size() / 2;
    if (pairs < (marked ? 1u : 2u))
        return std::string();
    size_t evenNuls = 0, oddNuls = 0;
    for (size_t at = 0; at < pairs * 2; at += 2) {
        evenNuls += text[at] == '\0';
        oddNuls += text[at + 1] == '\0';
    }
    std::string form;
    if (oddNuls == pairs && evenNuls == 0)
        form = "little-endian";
    else if (evenNuls == pairs && oddNuls == 0)
        form = "big-endian";
    if (!form.empty() && afterUtf8Mark)
        form += ", after a UTF-8 byte order mark";
    return form;
}

// Splits the bytes pushed into it into lines (CR LF, LF or CR ended) and hands every non-empty one
// to the line reader, NULs and all: the stream line reader's string copies stop at a NUL. A UTF-8
// byte order mark before the first line is dropped. A file in UTF-16 is one problem, its lines
// unread, and so are the files after it (AvetmissCollection::hasUtf16File) but for the same.
class AvetmissLineSplitter : public com::Sink {
public:
    AvetmissLineSplitter(AvetmissCollection* collection, AvetmissCollection::LineReader reader, int fileIndex)
        : _collection(collection), _reader(reader), _fileIndex(fileIndex)
    {}

    void write(const void* data, int32_t count, int32_t& taken) override
    {
        taken = count;
        const char* at = static_cast<const char*>(data);
        const char* const end = at + count;
        if (!_decided) {
            // The first bytes decide, however the file's bytes are handed over.
            const size_t wanted = HeadBytes - _head.size();
            const size_t given = size_t(end - at) < wanted ? size_t(end - at) : wanted;
            _head.append(at, given);
            at += given;
            if (_head.size() < HeadBytes)
                return;
            decide();
        }
        if (_skipping)
            return;
        split(at, end);
    }

    // A last line without an end is still a line.
    void finish()
    {
        if (!_decided)
            decide();
        if (_skipping)
            return;
        if (!_line.empty())
            endLine();
    }

private:
    static constexpr size_t HeadBytes = 64;

    // Reads the head's bytes as the file's first, once it is known that the file is no UTF-16.
    void decide()
    {
        _decided = true;
        if (const std::string form = utf16Form(_head); !form.empty()) {
            _skipping = true;
            if (_fileIndex >= 0) {
                _collection->problems().addLineProblem(
                    _collection->fileName(_fileIndex), _fileIndex, 1,
                    com::String::formatted("the file is in UTF-16 (%s), where AVETMISS files are one byte a "
                                           "character: save it as ANSI (Windows-1252) or UTF-8; no line of it, nor "
                                           "of the files read after it, is read",
                                           form.c_str()));
            }
            _collection->hasUtf16File = true;
            return;
        }
        // A file after one in UTF-16 is only looked at for the same.
        _skipping = _collection->hasUtf16File;
        if (!_skipping)
            split(_head.data(), _head.data() + _head.size());
        _head = std::string();
    }

    void split(const char* at, const char* const end)
    {
        while (at < end) {
            if (_afterCR) {
                _afterCR = false;
                if (*at == '\n') {
                    ++at;
                    continue;
                }
            }
            // The run of bytes up to the next line end, kept up to what a line keeps.
            const char* stop = lineEnd(at, end);
            if (stop < end && _line.empty() && stop - at <= KeptOfLine) {
                // The whole line lies in these bytes: its text is made from them.
                endLine(at, int(stop - at));
                _afterCR = *stop == '\r';
                at = stop + 1;
                continue;
            }
            const size_t room = size_t(KeptOfLine) - _line.size();
            const size_t run = size_t(stop - at);
            _line.append(at, run < room ? run : room);
            if (run > room)
                _past += int64_t(run - room);
            if (stop == end)
                break;
            endLine();
            _afterCR = *stop == '\r';
            at = stop + 1;
        }
    }

    void endLine()
    {
        endLine(_line.data(), int(_line.size()));
        _line.clear();
    }

    void endLine(const char* bytes, int length)
    {
        ++_number;
        // The mark some writers of UTF-8 put before the first line is no character of it: a file
        // saved empty as "UTF-8 with BOM" is an empty file, and one whose first line is empty
        // begins with an empty line.
        if (_number == 1 && length >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
            bytes += 3;
            length -= 3;
        }
        if (length == 0) {
            _past = 0;
            return;
        }
        com::String::Ref* ref = com::String::Ref::create(length);
        std::memcpy(ref->characters(), bytes, size_t(length));
        ref->setLength(length);
        const com::String line(ref);
        _reader(_collection, line, _number);
        if (_past > 0 && _fileIndex >= 0) {
            NatReadContext context(_collection->problems(), _collection->fileName(_fileIndex), _fileIndex, _number,
                                   line);
            context.lineProblem(com::String::formatted("%lld more characters past the first %d are not read",
                                                       (long long)_past, KeptOfLine));
            _past = 0;
        }
    }

    AvetmissCollection* _collection;
    AvetmissCollection::LineReader _reader;
    int _fileIndex;
    std::string _line;
    int64_t _past = 0;
    int _number = 0;
    bool _afterCR = false;
    std::string _head;
    bool _decided = false;
    bool _skipping = false;
};

#define AVETMISS_READER(Kind)                                                                                          \
    [](AvetmissCollection* collection, const com::String& line, int number) {                                          \
        collection->read##Kind##Line(line, number);                                                                    \
    }

// The files of the NAT form in reading order: programs completed before the activities that
// name them.
struct NatReadStep {
    const char* name;
    const char* alternative;
    AvetmissCollection::LineReader reader;
    int file;
};
const NatReadStep NatReadSteps[] = {
    {"NAT00010.txt", "NAT00010A.txt", AVETMISS_READER(Organisation), 0},
    {"NAT00020.txt", nullptr, AVETMISS_READER(Location), 1},
    {"NAT00030.txt", "NAT00030A.txt", AVETMISS_READER(Course), 2},
    {"NAT00060.txt", nullptr, AVETMISS_READER(Module), 3},
    {"NAT00080.txt", nullptr, AVETMISS_READER(Student), 4},
    {"NAT00085.txt", nullptr, AVETMISS_READER(Postal), 5},
    {"NAT00090.txt", nullptr, AVETMISS_READER(Disability), 6},
    {"NAT00100.txt", nullptr, AVETMISS_READER(PriorEducation), 7},
    {"NAT00130.txt", nullptr, AVETMISS_READER(Qualification), 9},
    {"NAT00120.txt", nullptr, AVETMISS_READER(Activity), 8},
};
// The RAPT form, with the names older exports used.
const NatReadStep RaptReadSteps[] = {
    {"RAPT Student.txt", "Student.txt", AVETMISS_READER(RAPTStudent), 10},
    {"RAPT Enrolment.txt", "Enrol.txt", AVETMISS_READER(RAPTEnrolment), 11},
};
#undef AVETMISS_READER

const char* const NatImportSteps[] = {
    "Import Organisations",  "Import Locations",  "Import Courses",      "Import Modules",
    "Import Students",       "Import Postals",    "Import Disabilities", "Import PriorEducations",
    "Import Qualifications", "Import Activities", "Collect Fundings",    "Collect Outcomes",
};
const char* const NatExportSteps[] = {
    "Export Organisations", "Export Locations",      "Export Courses",      "Export Modules",
    "Export Students",      "Export Postals",        "Export Disabilities", "Export PriorEducations",
    "Export Activities",    "Export Qualifications",
};

const char* const ClearedNames[] = {
    "BTR00010.txt", "BTR00020.txt",  "BTR00021.txt", "BTR00030.txt",     "BTR00060.txt",       "BTR00080.txt",
    "BTR00085.txt", "BTR00090.txt",  "BTR00100.txt", "BTR00110.txt",     "BTR00120.txt",       "BTR00121.txt",
    "BTR00130.txt", "BTR00131.txt",  "NAT00000.txt", "NAT00010.txt",     "NAT00010A.txt",      "NAT00020.txt",
    "NAT00030.txt", "NAT00030A.txt", "NAT00060.txt", "NAT00080.txt",     "NAT00085.txt",       "NAT00090.txt",
    "NAT00100.txt", "NAT00120.txt",  "NAT00130.txt", "RAPT Student.txt", "RAPT Enrolment.txt",
};

template <class Steps>
void addSteps(com::Progress* progress, const Steps& steps)
{
    for (const char* caption : steps)
        progress->addStep(com::String(caption));
}

// Where the lines of a file go: a file or the memory stream of a zip entry, buffered.
class AvetmissLineOutput {
public:
    explicit AvetmissLineOutput(com::Stream* target) : _buffered(target->bufferedWriter(65536)) {}

    void line(const com::String& text)
    {
        _buffered->writeAll(text.text(), text.length());
        _buffered->writeAll("\r\n", 2);
    }
    void flush() { _buffered->flush(); }

private:
    com::WriteBufferedStream* _buffered;
};

// The file name less ".txt", as the failure line names it.
com::String baseName(const com::String& name) { return com::String(name.text(), name.length() - 4); }

}  // namespace

namespace {

// Writes the lines of one kind: a record holding nothing but an empty key (a placeholder that a
// reader made for a blank key) is left out; any other keyed record with an empty key would give
// lines naming a parent the set lacks, so it stops the export.
template <class Kind>
void writeKind(const AvetmissCollection* collection, AvetmissLineOutput& output, com::Progress* step)
{
    com::String line;
    line.reserve(LineRoom);
    com::String placeholder;
    bool havePlaceholder = false;
    int lineNumber = 0;
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(collection);
    while (Kind* record = walk.next()) {
        // The one buffer of the kind, emptied for each record.
        line.clearWithCapacity(LineRoom);
        if constexpr (Kind::Keyed && !std::is_same_v<Kind, AvetmissQualification>) {
            if (record->identifier().isEmpty()) {
                if (!havePlaceholder) {
                    AvetmissCollection* empty = AvetmissCollection::create(collection->release, collection->system);
                    placeholder = com::String("");
                    empty->template add<Kind>()->writeLine(collection->release, collection->system, placeholder);
                    havePlaceholder = true;
                }
                record->writeLine(collection->release, collection->system, line);
                if (line == placeholder)
                    continue;
                e::Failure failure("Empty key");
                failure.beginContext();
                failure.add(" - Line: %d", lineNumber + 1);
                failure.addText(record->keyFieldLine(collection->release, collection->system));
                throw failure;
            }
        }
        try {
            record->writeLine(collection->release, collection->system, line);
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add(" - Line: %d", lineNumber + 1);
            throw;
        }
        output.line(line);
        ++lineNumber;
        if (step)
            step->nextItem();
    }
    collection->counts(Kind::File).written = lineNumber;
}

void writeFile(const AvetmissCollection* collection, int file, com::Stream* target, com::Progress* step)
{
    AvetmissLineOutput output(target);
    switch (file) {
    case 0: writeKind<AvetmissOrganisation>(collection, output, step); break;
    case 1: writeKind<AvetmissLocation>(collection, output, step); break;
    case 2: writeKind<AvetmissCourse>(collection, output, step); break;
    case 3: writeKind<AvetmissModule>(collection, output, step); break;
    case 4: writeKind<AvetmissStudent>(collection, output, step); break;
    case 5: writeKind<AvetmissPostal>(collection, output, step); break;
    case 6: writeKind<AvetmissDisability>(collection, output, step); break;
    case 7: writeKind<AvetmissPriorEducation>(collection, output, step); break;
    case 8: writeKind<AvetmissActivity>(collection, output, step); break;
    case 9: writeKind<AvetmissQualification>(collection, output, step); break;
    case 10: writeKind<AvetmissRAPTStudent>(collection, output, step); break;
    case 11: writeKind<AvetmissRAPTEnrolment>(collection, output, step); break;
    default: COM_ASSERT(false);
    }
    output.flush();
}

}  // namespace

// Reading

void AvetmissCollection::importFile(const file::Path& path, LineReader lineReader, com::Progress* progress,
                                    int fileIndex)
{
    try {
        com::AutoreleaseScope scope;
        com::FileStream* stream = com::FileStream::openForReadShared(path);
        const int32_t size = stream->getSize();
        AvetmissLineSplitter splitter(this, lineReader, fileIndex);
        char buffer[65536];
        int32_t done = 0;
        for (;;) {
            int32_t read = 0;
            stream->read(buffer, int32_t(sizeof buffer), read);
            if (read <= 0)
                break;
            int32_t taken = 0;
            splitter.write(buffer, read, taken);
            done += read;
            if (progress)
                progress->setPercent(done, size);
        }
        splitter.finish();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not import file");
        failure.add(" - File: %s", path.text());
        throw;
    }
}

void AvetmissCollection::importZipEntry(ZipReaderFile* entry, LineReader lineReader, com::Progress* progress,
                                        int fileIndex)
{
    try {
        // The lines are read as they inflate: no whole copy of an entry of hundreds of megabytes.
        AvetmissLineSplitter splitter(this, lineReader, fileIndex);
        entry->extractTo(splitter, progress);
        splitter.finish();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not import file");
        failure.add(" - File: %s", entry->name().text());
        throw;
    }
}

namespace {

// The look-ups and readers of one place the set lies in, so that the folder and the zip read the
// same files in the same order.
template <class Place>
void importSet(AvetmissCollection* collection, Place& place, com::Progress* progress)
{
    if (collection->system.identity() == avetmisslayout::RAPT) {
        const char* const steps[] = {"Import RAPTStudents", "Import RAPTEnrolments", "Collect RAPTFundings"};
        addSteps(progress, steps);
        for (const NatReadStep& step : RaptReadSteps) {
            const com::String alternative(step.alternative);
            place.read(com::String(step.name), &alternative, nullptr, false, step.reader, step.file,
                       progress->nextStep());
        }
        collection->collectRAPTFundings(progress->nextStep());
        return;
    }
    addSteps(progress, NatImportSteps);
    for (const NatReadStep& step : NatReadSteps) {
        const com::String name(step.name);
        bool* flag = nullptr;
        bool prefer = false;
        if (std::strcmp(step.name, "NAT00010.txt") == 0) {
            flag = &collection->organisationFileA;
        } else if (std::strcmp(step.name, "NAT00030.txt") == 0) {
            flag = &collection->courseFileA;
            prefer = collection->system.identity() == CapitalTerritory;
        }
        const com::String alternative(step.alternative ? step.alternative : "");
        place.read(name, step.alternative ? &alternative : nullptr, flag, prefer, step.reader, step.file,
                   progress->nextStep());
    }
    collection->collectFundings(progress->nextStep());
    collection->collectOutcomes(progress->nextStep());
}

struct FolderPlace {
    AvetmissCollection* collection;
    const file::Path& folder;

    void read(const com::String& name, const com::String* alternative, bool* flag, bool prefer,
              AvetmissCollection::LineReader reader, int fileIndex, com::Progress* step)
    {
        file::Path path;
        if (flag) {
            // Before Release 8.0 the plain name alone counts, and the flag says so.
            bool isAlternative = false;
            collection->findVariantFile(folder, path, name, *alternative, isAlternative, prefer);
            *flag = isAlternative;
        } else {
            AvetmissCollection::findFile(folder, path, name, alternative);
        }
        if (reader)
            collection->importFile(path, reader, step, fileIndex);
    }
};

struct ZipPlace {
    AvetmissCollection* collection;
    ZipReader* zip;

    void read(const com::String& name, const com::String* alternative, bool* flag, bool prefer,
              AvetmissCollection::LineReader reader, int fileIndex, com::Progress* step)
    {
        ZipReaderFile* entry = nullptr;
        if (flag) {
            bool isAlternative = false;
            collection->findVariantZipEntry(zip, entry, name, *alternative, isAlternative, prefer);
            *flag = isAlternative;
        } else {
            AvetmissCollection::findZipEntry(zip, entry, name, alternative);
        }
        if (reader)
            collection->importZipEntry(entry, reader, step, fileIndex);
    }
};

com::Progress* orSilent(com::Progress* progress) { return progress ? progress : com::ProgressBlackHole::create(); }

}  // namespace

void AvetmissCollection::importFolder(const file::Path& folder, com::Progress* progress)
{
    try {
        FolderPlace place{this, folder};
        importSet(this, place, orSilent(progress));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot import AVETMISS Files from folder");
        failure.add(" - Folder: %s", folder.text());
        throw;
    }
}

void AvetmissCollection::importZip(ZipReader* zip, bool detectSystem, com::Progress* progress)
{
    try {
        com::Object::assertValid(zip, "zip", __FILE__, __LINE__);
        if (detectSystem) {
            ZipReaderFile* entry = nullptr;
            const bool nat =
                zip->findFile(entry, com::String("NAT00010.txt")) || zip->findFile(entry, com::String("NAT00010A.txt"));
            system = avetmiss::AvetmissSystem(nat ? 9 : avetmisslayout::RAPT);
        }
        ZipPlace place{this, zip};
        importSet(this, place, orSilent(progress));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot import AVETMISS Files from zip");
        throw;
    }
}

void AvetmissCollection::importZipFile(const file::Path& path, bool detectSystem, com::Progress* progress)
{
    try {
        com::AutoreleaseScope scope;
        importZip(ZipReader::open(path), detectSystem, progress);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot import AVETMISS Files from zip file");
        failure.add(" - File: %s", path.text());
        throw;
    }
}

void AvetmissCollection::importZipStream(com::Stream* stream, bool detectSystem, com::Progress* progress)
{
    if (!stream)
        throw e::Assertion("stream", __FILE__, __LINE__);
    try {
        com::AutoreleaseScope scope;
        // Our own stored exports: copied whole, as the archive reader wants its bytes at hand.
        com::MemoryStream* copy = stream->cloneAsMemoryStream(nullptr);
        importZip(ZipReader::openInMemory(copy->takeBlock()), detectSystem, progress);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot import AVETMISS Files from zip stream");
        throw;
    }
}

namespace {

// The collection comes from one of the create forms, so the short forms take their defaults.
// It is autoreleased: a failing import leaves it to its pool.
AvetmissCollection* filledFromFolder(AvetmissCollection* collection, const file::Path& folder, com::Progress* progress)
{
    collection->importFolder(folder, progress);
    return collection;
}

AvetmissCollection* filledFromZipFile(AvetmissCollection* collection, bool detectSystem, const file::Path& path,
                                      com::Progress* progress)
{
    collection->importZipFile(path, detectSystem, progress);
    return collection;
}

// The stream is checked before the collection is made.
com::Stream* givenStream(com::Stream* stream)
{
    if (!stream)
        throw e::Assertion("stream", __FILE__, __LINE__);
    return stream;
}

AvetmissCollection* filledFromZipStream(AvetmissCollection* collection, bool detectSystem, com::Stream* stream,
                                        com::Progress* progress)
{
    collection->importZipStream(stream, detectSystem, progress);
    return collection;
}

}  // namespace

AvetmissCollection* AvetmissCollection::createFromFolder(const file::Path& folder, com::Progress* progress)
{
    return filledFromFolder(create(), folder, progress);
}

AvetmissCollection* AvetmissCollection::createFromFolder(avetmiss::AvetmissSystem system, const file::Path& folder,
                                                         com::Progress* progress)
{
    return filledFromFolder(create(system), folder, progress);
}

AvetmissCollection* AvetmissCollection::createFromFolder(avetmiss::AvetmissRelease release, const file::Path& folder,
                                                         com::Progress* progress)
{
    return filledFromFolder(create(release), folder, progress);
}

AvetmissCollection* AvetmissCollection::createFromFolder(avetmiss::AvetmissRelease release,
                                                         avetmiss::AvetmissSystem system, const file::Path& folder,
                                                         com::Progress* progress)
{
    return filledFromFolder(create(release, system), folder, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipFile(const file::Path& path, com::Progress* progress)
{
    return filledFromZipFile(create(), true, path, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipFile(avetmiss::AvetmissSystem system, const file::Path& path,
                                                          com::Progress* progress)
{
    return filledFromZipFile(create(system), false, path, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipFile(avetmiss::AvetmissRelease release, const file::Path& path,
                                                          com::Progress* progress)
{
    return filledFromZipFile(create(release), true, path, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipFile(avetmiss::AvetmissRelease release,
                                                          avetmiss::AvetmissSystem system, const file::Path& path,
                                                          com::Progress* progress)
{
    return filledFromZipFile(create(release, system), false, path, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipStream(com::Stream* stream, com::Progress* progress)
{
    givenStream(stream);
    return filledFromZipStream(create(), true, stream, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipStream(avetmiss::AvetmissSystem system, com::Stream* stream,
                                                            com::Progress* progress)
{
    givenStream(stream);
    return filledFromZipStream(create(system), false, stream, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipStream(avetmiss::AvetmissRelease release, com::Stream* stream,
                                                            com::Progress* progress)
{
    givenStream(stream);
    return filledFromZipStream(create(release), true, stream, progress);
}

AvetmissCollection* AvetmissCollection::createFromZipStream(avetmiss::AvetmissRelease release,
                                                            avetmiss::AvetmissSystem system, com::Stream* stream,
                                                            com::Progress* progress)
{
    givenStream(stream);
    return filledFromZipStream(create(release, system), false, stream, progress);
}

// Writing

namespace {

// The files of the collection's form in writing order, one step each: `write` is called with each
// file's index, name and step.
template <class Write>
void forEachExportFile(const AvetmissCollection* collection, com::Progress* progress, Write write)
{
    const bool rapt = collection->system.identity() == avetmisslayout::RAPT;
    if (rapt) {
        const char* const steps[] = {"Export RAPTStudents", "Export RAPTEnrolments"};
        addSteps(progress, steps);
    } else {
        addSteps(progress, NatExportSteps);
    }
    for (int file = rapt ? 10 : 0; file < (rapt ? 12 : 10); ++file) {
        const com::String name = collection->fileName(file);
        com::Progress* step = progress->nextStepOfItems(com::String("Record"), collection->counts(file).records);
        try {
            com::AutoreleaseScope scope;
            write(file, name, step);
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Could not export %s.txt", baseName(name).text());
            throw;
        }
    }
}

// Each file written into the stream `open` gives for its name, then handed to `done`.
template <class Open, class Done>
void exportSet(const AvetmissCollection* collection, com::Progress* progress, Open open, Done done)
{
    forEachExportFile(collection, progress, [&](int file, const com::String& name, com::Progress* step) {
        com::Stream* target = open(name);
        writeFile(collection, file, target, step);
        done(name, target, step);
    });
}

}  // namespace

void AvetmissCollection::exportFolder(const file::Path& folder, com::Progress* progress) const
{
    try {
        exportSet(
            this, orSilent(progress),
            [&](const com::String& name) -> com::Stream* {
                file::Path path;
                path.setFolderAndName(folder, name);
                return com::FileStream::createPrivate(path);
            },
            // Closed here, where a write the buffer held back can still fail the export: the
            // release of the stream would only note the failure.
            [](const com::String&, com::Stream* target, com::Progress*) {
                static_cast<com::FileStream*>(target)->close();
            });
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot export AVETMISS Files to folder");
        failure.add(" - Folder: %s", folder.text());
        throw;
    }
}

void AvetmissCollection::exportStoredFolder(ZipReader* zip, const file::Path& folder, com::Progress* progress) const
{
    try {
        com::Object::assertValid(zip, "zip", __FILE__, __LINE__);
        forEachExportFile(this, orSilent(progress), [&](int file, const com::String& name, com::Progress* step) {
            // Found as the reader found it: the A names are in the name, the older RAPT names are
            // the alternatives.
            const char* older = file >= 10 ? RaptReadSteps[file - 10].alternative : nullptr;
            const com::String alternative(older ? older : "");
            ZipReaderFile* entry = nullptr;
            findZipEntry(zip, entry, name, older ? &alternative : nullptr);
            file::Path path;
            path.setFolderAndName(folder, name);
            entry->extractToFile(path, step);
        });
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot export AVETMISS Files to folder");
        failure.add(" - Folder: %s", folder.text());
        throw;
    }
}

void AvetmissCollection::exportZip(ZipWriter* writer, com::Progress* progress) const
{
    try {
        com::Object::assertValid(writer, "writer", __FILE__, __LINE__);
        com::MemoryStream* memory = com::MemoryStream::create(1 << 20);
        exportSet(
            this, orSilent(progress),
            [&](const com::String&) -> com::Stream* {
                memory->setSize(0);
                memory->seekFromBeginning(0);
                return memory;
            },
            [&](const com::String& name, com::Stream* target, com::Progress* step) {
                writer->addStream(target, name, com::Clock(), 0, step);
            });
        writer->close();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot export AVETMISS Files to zip");
        throw;
    }
}

void AvetmissCollection::exportZipFile(const file::Path& path, com::Progress* progress) const
{
    try {
        com::AutoreleaseScope scope;
        exportZip(ZipWriter::createFile(path), progress);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot export AVETMISS Files to zip file");
        failure.add(" - File: %s", path.text());
        throw;
    }
}

void AvetmissCollection::exportZipStream(com::Stream* stream, com::Progress* progress) const
{
    com::AutoreleaseScope scope;
    exportZip(ZipWriter::create(stream), progress);
}

std::span<const char* const> AvetmissCollection::clearedNames() { return ClearedNames; }

void AvetmissCollection::clearFolder(const file::Path& folder)
{
    try {
        for (const char* name : ClearedNames)
            deleteFile(folder, com::String(name));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot clear AVETMISS Files from folder");
        failure.add(" - Folder: %s", folder.text());
        throw;
    }
}
