// The translation of an import's source keys into the rows it made, for one run: each map keeps
// one entry per source key (adding a key already held keeps the first entry and answers it), and
// a key whose record failed to import is kept with identity 0, so that a record depending on it
// fails "... not available due to earlier error" rather than "... not found!". A key the source
// names but does not hold is an e::Failure, never an assertion; the assertions are for a caller's
// own mistakes (identity 0, an empty code, a second identity for one student).
//
// Keys given as odbc::Integer read 0 when NULL.
#pragma once

#include <cstdint>
#include <map>

#include "containers/adtMap.h"
#include "containers/adtSet.h"
#include "containers/adtSortedMap.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "values/AvetmissState.h"
#include "values/comState.h"

namespace odbc {
class Command;
class Integer;
}  // namespace odbc

// Source keys to identities, with the name its messages give the kind ("Intake", "Course Folder").
class ImportIdentities : public adt::Map<unsigned int, unsigned int> {
public:
    static ImportIdentities* create(const char* name);
    explicit ImportIdentities(const char* name) : _name(name) {}

    const char* name() const { return _name; }
    // Stores the pair; false when the key is already held (the first stays).
    bool add(unsigned int key, unsigned int identity);
    bool add(const odbc::Integer& key, unsigned int identity);
    // Marks the key as seen but unavailable (identity 0), unless it is held.
    void ensure(unsigned int key);
    void ensure(const odbc::Integer& key);
    // False when absent, else true and the identity (0 included).
    bool find(unsigned int key, unsigned int& identity) const;
    bool find(const odbc::Integer& key, unsigned int& identity) const;
    // The identity; fails "%s not found!" or "%s not available due to earlier error", each with
    // " - Identity: %d".
    unsigned int findAvailable(unsigned int key) const;
    unsigned int findAvailable(const odbc::Integer& key) const;
    // The code of the key's record as its source holds it, which findNamed names it by.
    void setCode(const odbc::Integer& key, const com::String& code);
    // The identity of a key another row names. A key whose record was read but not imported fails
    // "%s not available due to earlier error" with " - %s: %s" (the map's name and the record's
    // code); a key no row read holds fails "%s not found!" with " - %s: %d, which no %s row holds"
    // (the source's column, the key and its table), or " - %s: NULL".
    unsigned int findNamed(const odbc::Integer& key, const char* table, const char* column) const;

private:
    const char* _name;
    std::map<unsigned int, com::String> _codes;
};

class ImportCourse;
class ImportCourses;

class ImportCourse : public com::Object {
public:
    // A new course, autoreleased, its award set from the level of education.
    static ImportCourse* create(unsigned int identity, const com::String& level);
    void dealloc() override;

    // Fresh derived courses and module folders; award 0 for "912" and "999", 1 for "991" and
    // "992", else 2.
    void setLevel(const com::String& level);
    // The folder of a module: its mapping, else the default folder; fails "Module to folder
    // mapping not found!" when the course maps modules and has no default.
    unsigned int folderOfModule(unsigned int module) const;
    // A new course of that identity becomes this course's derived course, and is answered.
    ImportCourse* makeDerived(unsigned int identity, const com::String& level);
    // A course made apart (ImportCourses::makeCourse) becomes this course's derived course, once
    // its row is committed.
    void setDerivedCourse(ImportCourse* derived) { _derivedCourse = derived; }

    ImportCourses* derivedCourses() const { return _derivedCourses; }
    adt::Map<unsigned int, unsigned int>* moduleFolders() const { return _moduleFolders; }
    ImportCourse* derivedCourse() const { return _derivedCourse; }

    com::String code;
    unsigned int identity = 0;
    com::String name;
    int32_t award = 2;  // 0 none, 1 statement of attainment, 2 qualification
    unsigned int defaultFolder = 0;

private:
    com::Retained<ImportCourses> _derivedCourses;
    com::Retained<adt::Map<unsigned int, unsigned int>> _moduleFolders;
    com::Retained<ImportCourse> _derivedCourse;
};

class ImportModule : public com::Object {
public:
    com::String code;
    unsigned int identity = 0;
    com::String name;
};

class ImportStudent : public com::Object {
public:
    com::State state;
    // Kept for one import's own use (the DELTA number of a Victorian student, for one).
    com::String firstOwnText;
    com::String secondOwnText;
    int32_t ownNumber = 0;
    unsigned int employer = 0;
    unsigned int employerContact = 0;
    com::String studentIdentifier;  // as the source gives it, for messages
    unsigned int identity = 0;
    com::String studentName;  // "Surname, Given"
};

class ImportModules;

class ImportInstitute : public com::Object {
public:
    void dealloc() override;
    // The institute's files lie in "institut/" and its path text; its maps start empty.
    void setFolder(const com::String& name, const com::String& path);

    ImportCourses* courses() const { return _courses; }
    ImportModules* modules() const { return _modules; }
    ImportCourses* furtherCourses() const { return _furtherCourses; }

    file::Path folder;
    unsigned int identity = 0;
    com::String name;

private:
    com::Retained<ImportCourses> _courses;
    com::Retained<ImportModules> _modules;
    com::Retained<ImportCourses> _furtherCourses;
};

class ImportIntakeGroup : public com::Object {
public:
    void dealloc() override;
    // A fresh intakes map: course identity to the Intake row made for this group.
    void makeIntakes();
    ImportIdentities* intakes() const { return _intakes; }
    // The identity of this group's intake for the course: the one made earlier in the run, or a
    // new Intake row committed on its own, so that a later failed enrolment does not take it back.
    unsigned int intakeForCourse(odbc::Command* command, unsigned int course);

    uint32_t words[4] = {};
    unsigned int identity = 0;

private:
    com::Retained<ImportIdentities> _intakes;
};

class ImportFundingTypes;

class ImportReportTo : public com::Object {
public:
    // A report-to of that row and AVETMISS state with the funding types of the row loaded
    // (Import/ImportMatching.h); autoreleased. A state the choice list lacks fails
    // "State_->findItemByIdentity(_item, _state.identity())".
    static ImportReportTo* create(unsigned int identity, int avetmissState, odbc::Command* command);
    // Made and destroyed where the funding types are whole, so that this header is enough alone.
    ImportReportTo();
    ~ImportReportTo() override;
    void dealloc() override;
    ImportFundingTypes* fundingTypes() const { return _fundingTypes; }

    com::State state;
    unsigned int identity = 0;
    avetmiss::AvetmissState avetmissState;

private:
    com::Retained<ImportFundingTypes> _fundingTypes;
};

class ImportDetContract : public com::Object {
public:
    com::String bookingIdentifier;
    com::String contractIdentifier;
    com::String name;
};

class ImportMark : public com::Object {
public:
    // 1 for "99" and "42", 2 for "40", 3 for "12" to "14", 0 for "@@", "70", "90" and no code,
    // 4 for every other code.
    static int32_t kindOf(const com::String& code);
    // The codes of a passed result.
    static bool isPassed(const com::String& code);

    com::String code;
    unsigned int sourceKey = 0;
    unsigned int mark = 0;  // the Mark row, 0 when none is kept
    bool passed = false;
    com::String abbreviation;
    int32_t kind = 0;
};

class ImportCourses : public adt::Map<unsigned int, ImportCourse> {
public:
    static ImportCourses* create();
    ImportCourse* add(unsigned int key, unsigned int identity, const com::String& level);
    ImportCourse* add(const odbc::Integer& key, unsigned int identity, const com::String& level);
    // The same course, not stored, autoreleased.
    static ImportCourse* makeCourse(unsigned int identity, const com::String& level);
    void addUnavailable(unsigned int key);
    void addUnavailable(const odbc::Integer& key);
    ImportCourse* find(unsigned int key) const;
    ImportCourse* find(const odbc::Integer& key) const;
    ImportCourse* findAvailable(unsigned int key) const;
    ImportCourse* findAvailable(const odbc::Integer& key) const;
};

class ImportCoursesByCode : public adt::SortedMap<com::String, ImportCourse> {
public:
    static ImportCoursesByCode* create();
    ImportCourse* add(unsigned int identity, const com::String& code, const com::String& name,
                      const com::String& level);
    bool contains(const com::String& code) const;
    // Exact bytes: a code in other capitals is another code.
    ImportCourse* find(const com::String& code) const;
};

class ImportModules : public adt::Map<unsigned int, ImportModule> {
public:
    static ImportModules* create();
    ImportModule* add(unsigned int key, unsigned int identity);
    ImportModule* add(const odbc::Integer& key, unsigned int identity);
    void addUnavailable(unsigned int key);
    void addUnavailable(const odbc::Integer& key);
    ImportModule* find(unsigned int key) const;
    ImportModule* find(const odbc::Integer& key) const;
    ImportModule* findAvailable(unsigned int key) const;
    ImportModule* findAvailable(const odbc::Integer& key) const;
};

class ImportModulesByCode : public adt::SortedMap<com::String, ImportModule> {
public:
    static ImportModulesByCode* create();
    ImportModule* add(const com::String& code, unsigned int identity);
    ImportModule* addRecord(unsigned int identity, const com::String& code, const com::String& name);
    // A code whose unit was refused: it is tried once, and what names it fails on its look-up.
    void addUnavailable(const com::String& code);
    bool contains(const com::String& code) const;
    // Each failure names the code (" - Module: %s").
    ImportModule* find(const com::String& code) const;
    ImportModule* findAvailable(const com::String& code) const;
};

class ImportStudents : public adt::Map<unsigned int, ImportStudent> {
public:
    static ImportStudents* create();
    // A student held without identity (marked unavailable) takes it; one with an identity fails.
    ImportStudent* add(unsigned int key, unsigned int identity);
    ImportStudent* add(const odbc::Integer& key, unsigned int identity);
    ImportStudent* addEmployer(unsigned int key, unsigned int employer, unsigned int employerContact);
    void addUnavailable(unsigned int key);
    void addUnavailable(const odbc::Integer& key);
    ImportStudent* findAvailable(unsigned int key) const;
    ImportStudent* findAvailable(const odbc::Integer& key) const;
};

class ImportInstitutes : public adt::Map<unsigned int, ImportInstitute> {
public:
    static ImportInstitutes* create();
    ImportInstitute* add(unsigned int key, const com::String& name, const com::String& path);
    ImportInstitute* find(unsigned int key) const;
};

class ImportIntakeGroups : public adt::Map<unsigned int, ImportIntakeGroup> {
public:
    static ImportIntakeGroups* create();
    ImportIntakeGroup* add(unsigned int key, unsigned int identity);
    void addUnavailable(unsigned int key);
    // False when absent; a group marked unavailable fails "Intake not available due to earlier
    // error".
    bool find(unsigned int key, ImportIntakeGroup*& group) const;
};

class ImportReportTos : public adt::Map<unsigned int, ImportReportTo> {
public:
    static ImportReportTos* create();
    // ImportReportTo::create, stored under the AVETMISS state.
    ImportReportTo* addReportTo(unsigned int identity, int avetmissState, odbc::Command* command);
    bool find(unsigned int key, ImportReportTo*& reportTo) const;
};

class ImportDetContracts : public adt::Map<unsigned int, ImportDetContract> {
public:
    static ImportDetContracts* create();
    ImportDetContract* add(unsigned int key, const com::String& identifier, bool isBooking, const com::String& name);
    // A key the source names but does not hold fails "Det Contract not found!".
    ImportDetContract* find(unsigned int key) const;
};

class ImportMarks : public adt::Set<ImportMark> {
public:
    static ImportMarks* create();
    ImportMark* add(unsigned int sourceKey, const com::String& code, const com::String& abbreviation,
                    unsigned int mark);
    ImportMark* addOfKind(int32_t kind);
    ImportMark* addRplUnderway(unsigned int mark);
    bool find(const com::String& code, const com::String& abbreviation, ImportMark*& mark) const;
    bool findBySourceKey(unsigned int sourceKey, ImportMark*& mark) const;
};
