// One AVETMISS data set in memory: the records of the twelve NAT and RAPT files and the three
// summaries, one list a kind, with the release and reporting system the set is made for, the
// choice of the plain or "A" name of two files, the tallies a comparison fills, the problems met
// while reading, and the look-ups of its files in a folder or zip archive.
//
// Ownership. A collection is made autoreleased by a factory and belongs to whoever retains it.
// Each list retains its entries; releasing the collection empties the lists in member order, so
// records retained elsewhere stay alive (without a collection).
//
// Keys. find<Kind> answers from an index by key, kept by the keyed kinds' setIdentifier: the first
// record added whose identifier equals the key byte for byte, case-sensitive, also after removals.
//
// Walks. Each list is walked with its relation's iterator, for instance
// com::Contains<AvetmissCollection, AvetmissStudent>::Iterate.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Avetmiss/AvetmissReadProblem.h"
#include "Avetmiss/AvetmissRecord.h"
#include "Avetmiss/NatField.h"
#include "containers/adtSortedSet.h"
#include "io/filePath.h"
#include "values/AvetmissSystem.h"

class ZipReader;
class ZipReaderFile;
class ZipWriter;

namespace com {
class Progress;
class Stream;
}  // namespace com

// What the Simplify pass did to one record: removed it or relinked it, and why. The record is
// kept, so that a caller that noted where each record came from can find it.
struct AvetmissSimplifyNotice {
    // The record's file index.
    int file = 0;
    // The record's identifier; an activity's subject code; empty for the kinds without a key.
    com::String key;
    // The identifier of the client the record belongs to (empty without one).
    com::String student;
    com::String reason;
    com::Retained<AvetmissRecord> record;
    // A record merged into another: the one it was merged into, and the field (its file's) the
    // notice is told at; -1 for the others.
    com::Retained<AvetmissRecord> other;
    int field = -1;
};

// The records of one keyed kind by identifier, each key's records in the order they were added.
// Records with an empty identifier are not indexed (the look-up of the empty key walks the list).
//
// An open-addressing table of key hashes and entry numbers over a dense array of entries, so that a
// look-up reads one slot and one entry: the reader of the activity file finds five parents a line
// among hundreds of thousands. The first record of a key is kept in its entry, the later ones (keys
// the files repeat, rarely) beside it.
template <class Kind>
class AvetmissKeyIndex {
public:
    Kind* find(std::string_view key) const
    {
        const size_t at = slotOf(key, hashOf(key));
        return _slots.empty() || _slots[at].entry == Empty ? nullptr : _entries[_slots[at].entry].first;
    }
    void insert(Kind* record, std::string_view key);
    void erase(Kind* record, std::string_view key);
    void clear()
    {
        _slots.clear();
        _entries.clear();
    }

private:
    static constexpr uint32_t Empty = UINT32_MAX;
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = Empty;
    };
    struct Entry {
        std::string key;
        Kind* first;
        // The later records of the same key, in sequence order.
        std::vector<Kind*> later;
    };

    static uint32_t hashOf(std::string_view key)
    {
        // FNV-1a: keys are short texts of digits and letters.
        uint32_t hash = 2166136261u;
        for (unsigned char byte : key)
            hash = (hash ^ byte) * 16777619u;
        return hash;
    }
    // The slot of the key, or the empty slot where it would go.
    size_t slotOf(std::string_view key, uint32_t hash) const
    {
        if (_slots.empty())
            return 0;
        const size_t mask = _slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = _slots[at];
            if (slot.entry == Empty || (slot.hash == hash && _entries[slot.entry].key == key))
                return at;
        }
    }
    void grow();
    void removeSlot(size_t at);

    std::vector<Slot> _slots;
    std::vector<Entry> _entries;
};

class AvetmissCollection : public com::Object,
                           public com::Contains<AvetmissCollection, AvetmissOrganisation>,
                           public com::Contains<AvetmissCollection, AvetmissLocation>,
                           public com::Contains<AvetmissCollection, AvetmissCourse>,
                           public com::Contains<AvetmissCollection, AvetmissModule>,
                           public com::Contains<AvetmissCollection, AvetmissStudent>,
                           public com::Contains<AvetmissCollection, AvetmissPostal>,
                           public com::Contains<AvetmissCollection, AvetmissDisability>,
                           public com::Contains<AvetmissCollection, AvetmissPriorEducation>,
                           public com::Contains<AvetmissCollection, AvetmissActivity>,
                           public com::Contains<AvetmissCollection, AvetmissFunding>,
                           public com::Contains<AvetmissCollection, AvetmissOutcome>,
                           public com::Contains<AvetmissCollection, AvetmissQualification>,
                           public com::Contains<AvetmissCollection, AvetmissRAPTStudent>,
                           public com::Contains<AvetmissCollection, AvetmissRAPTEnrolment>,
                           public com::Contains<AvetmissCollection, AvetmissRAPTFunding> {
public:
    static constexpr int FileCount = 12;
    enum Mark { NoMark = 0, Added = 1, Changed = 2, Deleted = 3 };

    // The tallies of one file: a comparison fills the first four on the newer collection; records
    // and lastSequence are kept by add and remove; written is the count of lines the last export of
    // the file wrote (a placeholder record is no line).
    struct FileCounts {
        int32_t added = 0;
        std::vector<int32_t> fieldChanges;
        int32_t changed = 0;
        int32_t deleted = 0;
        int32_t records = 0;
        int32_t lastSequence = 0;
        mutable int32_t written = 0;
    };

    // New empty collections, autoreleased: Release 8.0 and NCVER unless given.
    static AvetmissCollection* create();
    static AvetmissCollection* create(avetmiss::AvetmissSystem system);
    static AvetmissCollection* create(avetmiss::AvetmissRelease release);
    static AvetmissCollection* create(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system);

    avetmiss::AvetmissRelease release;
    avetmiss::AvetmissSystem system;
    // The organisation file is "NAT00010A.txt", the program file "NAT00030A.txt".
    bool organisationFileA = false;
    bool courseFileA = false;
    // A file of the set read was in UTF-16: the lines of the files after it are not read, and each
    // of them is only looked at for the same (a file in UTF-16 is one problem that keeps the set
    // out, where its lines would read as hundreds of broken ones).
    bool hasUtf16File = false;
    int32_t fundingCount = 0;
    int32_t outcomeCount = 0;
    int32_t raptFundingCount = 0;

    FileCounts& counts(int file);
    const FileCounts& counts(int file) const;

    // The list of one kind (records and summaries alike).
    template <class Kind>
    com::Contains<AvetmissCollection, Kind>& list()
    {
        return *this;
    }
    template <class Kind>
    const com::Contains<AvetmissCollection, Kind>& list() const
    {
        return *this;
    }

    // The operations every record kind shares, by kind; the named forms below call them.
    template <class Kind>
    Kind* add();
    template <class Kind>
    bool find(const com::String& key, Kind*& out) const;
    // The first record of a key that is not empty, given as its bytes; null when there is none.
    template <class Kind>
    Kind* findKeyBytes(std::string_view key) const
    {
        return index<Kind>().find(key);
    }
    template <class Kind>
    void sorted(adt::SortedSet<Kind>* answer) const;
    template <class Kind>
    void detach(Kind* item);
    template <class Kind>
    void remove(Kind* item);
    template <class Kind>
    bool firstAdded(Kind*& out) const;
    template <class Kind>
    bool firstChanged(Kind*& out) const;
    template <class Kind>
    bool firstDeleted(Kind*& out) const;

#define AVETMISS_KIND_OPERATIONS(Kind, Plural)                                                                         \
    Avetmiss##Kind* add##Kind() { return add<Avetmiss##Kind>(); }                                                      \
    void sorted##Plural(adt::SortedSet<Avetmiss##Kind>* answer) const { sorted(answer); }                              \
    void detach##Kind(Avetmiss##Kind* item) { detach(item); }                                                          \
    void remove##Kind(Avetmiss##Kind* item) { remove(item); }                                                          \
    bool firstAdded##Kind(Avetmiss##Kind*& out) const { return firstAdded(out); }                                      \
    bool firstChanged##Kind(Avetmiss##Kind*& out) const { return firstChanged(out); }                                  \
    bool firstDeleted##Kind(Avetmiss##Kind*& out) const { return firstDeleted(out); }
#define AVETMISS_KEYED_OPERATIONS(Kind, Plural)                                                                        \
    AVETMISS_KIND_OPERATIONS(Kind, Plural)                                                                             \
    bool find##Kind(const com::String& key, Avetmiss##Kind*& out) const { return find(key, out); }

    AVETMISS_KEYED_OPERATIONS(Organisation, Organisations)
    AVETMISS_KEYED_OPERATIONS(Location, Locations)
    AVETMISS_KEYED_OPERATIONS(Course, Courses)
    AVETMISS_KEYED_OPERATIONS(Module, Modules)
    AVETMISS_KEYED_OPERATIONS(Student, Students)
    AVETMISS_KIND_OPERATIONS(Postal, Postals)
    AVETMISS_KIND_OPERATIONS(Disability, Disabilities)
    AVETMISS_KIND_OPERATIONS(PriorEducation, PriorEducations)
    AVETMISS_KIND_OPERATIONS(Activity, Activities)
    AVETMISS_KEYED_OPERATIONS(Qualification, Qualifications)
    AVETMISS_KEYED_OPERATIONS(RAPTStudent, RAPTStudents)
    AVETMISS_KIND_OPERATIONS(RAPTEnrolment, RAPTEnrolments)
#undef AVETMISS_KEYED_OPERATIONS
#undef AVETMISS_KIND_OPERATIONS

    // New summaries at the end of their lists (the collectors order them), counted.
    AvetmissFunding* addFunding();
    AvetmissOutcome* addOutcome();
    AvetmissRAPTFunding* addRAPTFunding();

    // The name of a file of the set ("NAT00010A.txt" when the A form is chosen).
    com::String fileName(int file) const;

    // The line readers: each adds one record and reads the line into it, the fields a layout
    // leaves out untouched. `lineNumber` is the line's physical number in its file (from 1) for
    // the problems; 0 takes the new record's sequence. A line shorter or longer than the layout, a
    // parent key the collection lacks and a key read before are reported as read problems; the
    // record is added and linked all the same. The record returned is the collection's (not
    // autoreleased): it lives while the collection or another holder keeps it.
    AvetmissOrganisation* readOrganisationLine(const com::String& line, int lineNumber = 0);
    AvetmissLocation* readLocationLine(const com::String& line, int lineNumber = 0);
    AvetmissCourse* readCourseLine(const com::String& line, int lineNumber = 0);
    AvetmissModule* readModuleLine(const com::String& line, int lineNumber = 0);
    AvetmissStudent* readStudentLine(const com::String& line, int lineNumber = 0);
    AvetmissPostal* readPostalLine(const com::String& line, int lineNumber = 0);
    AvetmissDisability* readDisabilityLine(const com::String& line, int lineNumber = 0);
    AvetmissPriorEducation* readPriorEducationLine(const com::String& line, int lineNumber = 0);
    // Program completed lines go before the activity lines, which may name them by key.
    AvetmissQualification* readQualificationLine(const com::String& line, int lineNumber = 0);
    AvetmissActivity* readActivityLine(const com::String& line, int lineNumber = 0);
    // The tab-separated lines: too few or too many fields are reported as a problem of the line.
    AvetmissRAPTStudent* readRAPTStudentLine(const com::String& line, int lineNumber = 0);
    AvetmissRAPTEnrolment* readRAPTEnrolmentLine(const com::String& line, int lineNumber = 0);

    // The parent a line names by key: the first of its kind with that identifier, or a new one
    // holding only the key (a placeholder); a placeholder named is reported to `context` (at the
    // key's field, `column` and `width`, or in a RAPT line its field number as `column`).
    template <class Parent>
    Parent* parentForKey(const com::String& key, NatReadContext* context, int column, int width,
                         bool tabSeparated = false);

    // Called by the export before writing.
    void chooseOrganisationFile();
    void chooseCourseFile();
    // Removes the records the files must not hold (incomplete activities and programs completed,
    // later duplicates of a program completed, records nothing reports on); each record removed or
    // relinked gets a notice appended to `notices`, in the order the pass acts.
    void simplify(std::vector<AvetmissSimplifyNotice>& notices);
    // Removes every later program completed record that is the same as `record`, with its
    // activities (the Simplify pass moves them instead).
    void removeDuplicateQualifications(AvetmissQualification* record);
    // Removes every record whose line holds a key no reader can give (AvetmissRecord::unreadableKey,
    // each a read problem of its line), the records that name others before those they name, so
    // that nothing an import takes of the set joins one record's lines to another's. Answers how
    // many it removed of each file.
    std::vector<int> removeUnreadablyKeyed();

    // Rebuild the summaries from the activities present, in the order of their keys; `progress`
    // (may be null) hears each activity.
    void collectFundings(com::Progress* progress);
    void collectOutcomes(com::Progress* progress);
    // Rebuilds the RAPT funding summaries, one a program of study and intake, from the enrolments.
    void collectRAPTFundings(com::Progress* progress);

    // The problems met while reading files into this collection, in the order met.
    const std::vector<AvetmissReadProblem>& readProblems() const { return _problems.list(); }
    AvetmissReadProblems& problems() { return _problems; }

    // The field titles of the twelve files (constant data), and the title of a mark.
    static int fieldCount(int file);
    static const char* field(int file, int index);
    static const char* titleForMark(int mark, const char* plain, const char* added, const char* changed,
                                    const char* deleted);

    // Files of a folder. Windows finds a name in any letter case; here the exact name is taken
    // first, then the one name of the folder equal to it ignoring ASCII case (several refused).
    static void deleteFile(const file::Path& folder, const com::String& name);
    static void findFile(const file::Path& folder, file::Path& path, const com::String& name,
                         const com::String* alternative);
    void findVariantFile(const file::Path& folder, file::Path& path, const com::String& name,
                         const com::String& alternative, bool& isAlternative, bool preferAlternative) const;
    static void findZipEntry(ZipReader* zip, ZipReaderFile*& entry, const com::String& name,
                             const com::String* alternative);

    // The file set, loose in a folder or as the root entries of a zip archive. Reading adds to
    // this collection (the A flags tell which organisation and program names were present; a zip
    // read with detection takes the NAT form when it holds an organisation file, else RAPT);
    // writing leaves the collection as it is. Every failure names the set, the file and the line.
    static void clearFolder(const file::Path& folder);
    // The names clearFolder deletes, in its order.
    static std::span<const char* const> clearedNames();
    void importFolder(const file::Path& folder, com::Progress* progress);
    void importZip(ZipReader* zip, bool detectSystem, com::Progress* progress);
    void importZipFile(const file::Path& path, bool detectSystem, com::Progress* progress);
    void importZipStream(com::Stream* stream, bool detectSystem, com::Progress* progress);
    // New collections filled from a set, autoreleased: Release 8.0 and NCVER unless given, as
    // create. A zip read without a system given tells the form from its entries; one with a system
    // keeps it, so a caller that checks the system it passed finds it again.
    static AvetmissCollection* createFromFolder(const file::Path& folder, com::Progress* progress);
    static AvetmissCollection* createFromFolder(avetmiss::AvetmissSystem system, const file::Path& folder,
                                                com::Progress* progress);
    static AvetmissCollection* createFromFolder(avetmiss::AvetmissRelease release, const file::Path& folder,
                                                com::Progress* progress);
    static AvetmissCollection* createFromFolder(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system,
                                                const file::Path& folder, com::Progress* progress);
    static AvetmissCollection* createFromZipFile(const file::Path& path, com::Progress* progress);
    static AvetmissCollection* createFromZipFile(avetmiss::AvetmissSystem system, const file::Path& path,
                                                 com::Progress* progress);
    static AvetmissCollection* createFromZipFile(avetmiss::AvetmissRelease release, const file::Path& path,
                                                 com::Progress* progress);
    static AvetmissCollection* createFromZipFile(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system,
                                                 const file::Path& path, com::Progress* progress);
    // e::Assertion "stream" without a stream, before anything is made.
    static AvetmissCollection* createFromZipStream(com::Stream* stream, com::Progress* progress);
    static AvetmissCollection* createFromZipStream(avetmiss::AvetmissSystem system, com::Stream* stream,
                                                   com::Progress* progress);
    static AvetmissCollection* createFromZipStream(avetmiss::AvetmissRelease release, com::Stream* stream,
                                                   com::Progress* progress);
    static AvetmissCollection* createFromZipStream(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system,
                                                   com::Stream* stream, com::Progress* progress);
    void exportFolder(const file::Path& folder, com::Progress* progress) const;
    // The files of this collection's form written into the folder as the zip it was read from
    // holds them, byte for byte, under the names exportFolder gives them: a set made before the
    // writers took their present rules is saved again as it was made, not refused or changed.
    void exportStoredFolder(ZipReader* zip, const file::Path& folder, com::Progress* progress) const;
    void exportZip(ZipWriter* writer, com::Progress* progress) const;
    void exportZipFile(const file::Path& path, com::Progress* progress) const;
    void exportZipStream(com::Stream* stream, com::Progress* progress) const;
    // Lines of a file: CR LF, LF or CR ended, empty ones skipped, NULs kept. A line keeps its
    // first 65,536 bytes; the rest is counted, and reported against `fileIndex` (none when -1).
    using LineReader = void (*)(AvetmissCollection* collection, const com::String& line, int lineNumber);
    void importFile(const file::Path& path, LineReader lineReader, com::Progress* progress, int fileIndex = -1);
    void importZipEntry(ZipReaderFile* entry, LineReader lineReader, com::Progress* progress, int fileIndex = -1);
    void findVariantZipEntry(ZipReader* zip, ZipReaderFile*& entry, const com::String& name,
                             const com::String& alternative, bool& isAlternative, bool preferAlternative) const;

    void dealloc() override;

private:
    template <class Self, int FileIndex, class... Children>
    friend class AvetmissKeyedKind;

    AvetmissCollection(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system);

    template <class Kind>
    AvetmissKeyIndex<Kind>& index()
    {
        return const_cast<AvetmissKeyIndex<Kind>&>(std::as_const(*this).index<Kind>());
    }
    template <class Kind>
    const AvetmissKeyIndex<Kind>& index() const
    {
        if constexpr (std::is_same_v<Kind, AvetmissOrganisation>)
            return _organisations;
        else if constexpr (std::is_same_v<Kind, AvetmissLocation>)
            return _locations;
        else if constexpr (std::is_same_v<Kind, AvetmissCourse>)
            return _courses;
        else if constexpr (std::is_same_v<Kind, AvetmissModule>)
            return _modules;
        else if constexpr (std::is_same_v<Kind, AvetmissStudent>)
            return _students;
        else if constexpr (std::is_same_v<Kind, AvetmissQualification>)
            return _qualifications;
        else
            return _raptStudents;
    }
    template <class Kind>
    void keyChanged(Kind* record, const com::String& from, const com::String& to);

    template <class Kind>
    Kind* readLine(const com::String& line, int lineNumber);
    // As add, the record held by its list alone: a file of a million lines would otherwise put a
    // million records in the pool of the thread reading it.
    template <class Kind>
    Kind* addToList();

    // What detach does beyond the count, per kind.
    void detachLinks(AvetmissOrganisation* item);
    void detachLinks(AvetmissLocation* item);
    void detachLinks(AvetmissCourse* item);
    void detachLinks(AvetmissModule* item);
    void detachLinks(AvetmissStudent* item);
    void detachLinks(AvetmissPostal* item);
    void detachLinks(AvetmissDisability* item);
    void detachLinks(AvetmissPriorEducation* item);
    void detachLinks(AvetmissActivity* item);
    void detachLinks(AvetmissQualification* item);
    void detachLinks(AvetmissRAPTStudent* item);
    void detachLinks(AvetmissRAPTEnrolment* item);
    // Removes every child of one of the parent's lists from the collection.
    template <class Child, class Parent>
    void removeChildren(Parent* parent);

    template <class Summary, class Child>
    void collectSummaries(com::Progress* progress, int32_t& count);

    // The steps of simplify and the notices they give.
    template <class Kind>
    void notice(std::vector<AvetmissSimplifyNotice>& notices, Kind* record, const com::String& reason);
    template <class Child, class Parent>
    void noticeChildren(std::vector<AvetmissSimplifyNotice>& notices, Parent* parent);
    template <class Kind>
    void simplifyRemove(std::vector<AvetmissSimplifyNotice>& notices, Kind* record, const com::String& reason);
    template <class Kind, class Reason>
    void simplifyList(std::vector<AvetmissSimplifyNotice>& notices, Reason reasonFor);

    FileCounts _counts[FileCount];
    AvetmissKeyIndex<AvetmissOrganisation> _organisations;
    AvetmissKeyIndex<AvetmissLocation> _locations;
    AvetmissKeyIndex<AvetmissCourse> _courses;
    AvetmissKeyIndex<AvetmissModule> _modules;
    AvetmissKeyIndex<AvetmissStudent> _students;
    AvetmissKeyIndex<AvetmissQualification> _qualifications;
    AvetmissKeyIndex<AvetmissRAPTStudent> _raptStudents;
    AvetmissReadProblems _problems;
};

// Templates

template <class Kind>
void AvetmissKeyIndex<Kind>::grow()
{
    const size_t size = _slots.empty() ? 64 : _slots.size() * 2;
    _slots.assign(size, Slot());
    for (uint32_t number = 0; number < _entries.size(); ++number) {
        const std::string& key = _entries[number].key;
        const uint32_t hash = hashOf(key);
        const size_t at = slotOf(key, hash);
        _slots[at] = Slot{hash, number};
    }
}

template <class Kind>
void AvetmissKeyIndex<Kind>::insert(Kind* record, std::string_view key)
{
    if (key.empty())
        return;
    // At most half full, so that a probe meets an empty slot soon.
    if ((_entries.size() + 1) * 2 > _slots.size())
        grow();
    const uint32_t hash = hashOf(key);
    const size_t at = slotOf(key, hash);
    if (_slots[at].entry == Empty) {
        _slots[at] = Slot{hash, uint32_t(_entries.size())};
        _entries.push_back(Entry{std::string(key), record, {}});
        return;
    }
    Entry& entry = _entries[_slots[at].entry];
    if (record->sequence < entry.first->sequence)
        std::swap(record, entry.first);
    auto place = entry.later.end();
    while (place != entry.later.begin() && (*(place - 1))->sequence > record->sequence)
        --place;
    entry.later.insert(place, record);
}

template <class Kind>
void AvetmissKeyIndex<Kind>::erase(Kind* record, std::string_view key)
{
    if (key.empty() || _slots.empty())
        return;
    const size_t at = slotOf(key, hashOf(key));
    if (_slots[at].entry == Empty)
        return;
    Entry& entry = _entries[_slots[at].entry];
    if (entry.first != record) {
        for (auto later = entry.later.begin(); later != entry.later.end(); ++later) {
            if (*later == record) {
                entry.later.erase(later);
                break;
            }
        }
        return;
    }
    if (!entry.later.empty()) {
        entry.first = entry.later.front();
        entry.later.erase(entry.later.begin());
        return;
    }
    removeSlot(at);
}

// Takes a key out: its entry's place goes to the last entry, and the slots after it in its probe
// run move back so that no look-up stops short at the hole.
template <class Kind>
void AvetmissKeyIndex<Kind>::removeSlot(size_t at)
{
    const uint32_t number = _slots[at].entry;
    const uint32_t last = uint32_t(_entries.size() - 1);
    if (number != last) {
        const std::string& lastKey = _entries[last].key;
        _slots[slotOf(lastKey, hashOf(lastKey))].entry = number;
        _entries[number] = std::move(_entries[last]);
    }
    _entries.pop_back();
    const size_t mask = _slots.size() - 1;
    size_t hole = at;
    _slots[hole] = Slot();
    for (size_t next = (hole + 1) & mask; _slots[next].entry != Empty; next = (next + 1) & mask) {
        const size_t home = _slots[next].hash & mask;
        // The slot may stay only when its home lies in (hole, next] going round.
        const bool stays = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!stays) {
            _slots[hole] = _slots[next];
            _slots[next] = Slot();
            hole = next;
        }
    }
}

inline std::string_view avetmissKeyBytes(const com::String& text)
{
    return std::string_view(text.text(), size_t(text.length()));
}

template <class Self, int FileIndex, class... Children>
void AvetmissKeyedKind<Self, FileIndex, Children...>::setIdentifier(const com::String& key)
{
    if (AvetmissCollection* owner = this->collection())
        owner->keyChanged(static_cast<Self*>(this), _identifier, key);
    _identifier = key;
}

template <class Kind>
void AvetmissCollection::keyChanged(Kind* record, const com::String& from, const com::String& to)
{
    AvetmissKeyIndex<Kind>& keys = index<Kind>();
    keys.erase(record, avetmissKeyBytes(from));
    keys.insert(record, avetmissKeyBytes(to));
}

template <class Kind>
Kind* AvetmissCollection::add()
{
    return com::autorelease(com::retain(addToList<Kind>()));
}

template <class Kind>
Kind* AvetmissCollection::addToList()
{
    FileCounts& tally = _counts[Kind::File];
    Kind* record = new Kind();
    record->sequence = tally.lastSequence + 1;
    list<Kind>().add(record);
    record->release();
    ++tally.records;
    ++tally.lastSequence;
    return record;
}

template <class Parent>
Parent* AvetmissCollection::parentForKey(const com::String& key, NatReadContext* context, int column, int width,
                                         bool tabSeparated)
{
    Parent* parent = nullptr;
    // Every line naming a placeholder is told, not only the one that made it.
    if (find(key, parent) && !parent->placeholder)
        return parent;
    if (!parent) {
        parent = add<Parent>();
        parent->setIdentifier(key);
        parent->placeholder = true;
    }
    if (context) {
        const com::String quoted = avetmissVisibleBytes(key);
        context->report(
            column, width, tabSeparated, key.text(), key.length(), AvetmissReadReason::Line,
            com::String::formatted("no record with key \"%s\" in %s", quoted.text(), fileName(Parent::File).text()));
    }
    return parent;
}

template <class Kind>
bool AvetmissCollection::find(const com::String& key, Kind*& out) const
{
    out = nullptr;
    if (key.isNull())
        return false;
    if (key.isEmpty()) {
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(this);
        while (Kind* record = walk.next()) {
            if (record->identifier().isEmpty()) {
                out = record;
                return true;
            }
        }
        return false;
    }
    out = index<Kind>().find(avetmissKeyBytes(key));
    return out != nullptr;
}

template <class Kind>
void AvetmissCollection::sorted(adt::SortedSet<Kind>* answer) const
{
    com::Object::assertValid(answer, "answer", __FILE__, __LINE__);
    answer->clear();
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(this);
    while (Kind* record = walk.next())
        answer->insert(record);
}

template <class Kind>
void AvetmissCollection::detach(Kind* item)
{
    com::Object::assertValid(item, "item", __FILE__, __LINE__);
    if (item->collection() != this || item->_detached)
        return;
    item->_detached = true;
    --_counts[Kind::File].records;
    detachLinks(item);
}

template <class Kind>
void AvetmissCollection::remove(Kind* item)
{
    detach(item);
    if constexpr (Kind::Keyed) {
        if (item->collection() == this)
            index<Kind>().erase(item, avetmissKeyBytes(item->identifier()));
    }
    list<Kind>().remove(item);
}

template <class Kind>
bool AvetmissCollection::firstAdded(Kind*& out) const
{
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(this);
    while (Kind* record = walk.next()) {
        if (!record->base()) {
            out = record;
            return true;
        }
    }
    return false;
}

template <class Kind>
bool AvetmissCollection::firstChanged(Kind*& out) const
{
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(this);
    while (Kind* record = walk.next()) {
        if (record->changed) {
            out = record;
            return true;
        }
    }
    return false;
}

template <class Kind>
bool AvetmissCollection::firstDeleted(Kind*& out) const
{
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(this);
    while (Kind* record = walk.next()) {
        if (record->deleted) {
            out = record;
            return true;
        }
    }
    return false;
}
