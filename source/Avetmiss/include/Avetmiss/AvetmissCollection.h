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
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Avetmiss/AvetmissReadProblem.h"
#include "Avetmiss/AvetmissRecord.h"
#include "containers/adtSortedSet.h"
#include "io/filePath.h"
#include "values/AvetmissSystem.h"

class ZipReader;
class ZipReaderFile;

// The records of one keyed kind by identifier, each key's records in the order they were added.
// Records with an empty identifier are not indexed (the look-up of the empty key walks the list).
template <class Kind>
class AvetmissKeyIndex {
public:
    Kind* find(std::string_view key) const
    {
        auto found = _map.find(key);
        return found == _map.end() ? nullptr : found->second.front();
    }
    void insert(Kind* record, std::string_view key);
    void erase(Kind* record, std::string_view key);
    void clear() { _map.clear(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::vector<Kind*>, Hash, std::equal_to<>> _map;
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
    // and lastSequence are kept by add and remove.
    struct FileCounts {
        int32_t added = 0;
        std::vector<int32_t> fieldChanges;
        int32_t changed = 0;
        int32_t deleted = 0;
        int32_t records = 0;
        int32_t lastSequence = 0;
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

    // Called by the export before writing.
    void chooseOrganisationFile();
    void chooseCourseFile();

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
void AvetmissKeyIndex<Kind>::insert(Kind* record, std::string_view key)
{
    if (key.empty())
        return;
    auto found = _map.find(key);
    if (found == _map.end())
        found = _map.emplace(std::string(key), std::vector<Kind*>()).first;
    std::vector<Kind*>& records = found->second;
    auto place = records.end();
    while (place != records.begin() && (*(place - 1))->sequence > record->sequence)
        --place;
    records.insert(place, record);
}

template <class Kind>
void AvetmissKeyIndex<Kind>::erase(Kind* record, std::string_view key)
{
    auto found = _map.find(key);
    if (found == _map.end())
        return;
    std::vector<Kind*>& records = found->second;
    for (auto at = records.begin(); at != records.end(); ++at) {
        if (*at == record) {
            records.erase(at);
            break;
        }
    }
    if (records.empty())
        _map.erase(found);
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
    FileCounts& tally = _counts[Kind::File];
    Kind* record = new Kind();
    record->sequence = tally.lastSequence + 1;
    list<Kind>().add(record);
    record->release();
    ++tally.records;
    ++tally.lastSequence;
    return com::autorelease(com::retain(record));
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
