/*
 * Keeps what the steps of an import have made so far, under the keys of the source, so that later
 * steps can turn a source key or code into the record in the database. A step adds an entry when
 * its record is in, or marks the key unavailable when the record failed; an identity of 0 is that
 * mark. Later lookups can thus tell a record that failed earlier from one the source never gave,
 * and word the failure accordingly. Overloads taking an odbc::Integer convert the key and pass it
 * on. Entries are autoreleased when made, and a repeated key mostly gives back the entry already
 * held.
 */
#include "Import/ImportMaps.h"

#include "core/comException.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/IntakeAlter.h"

namespace {

// Does not look at null, so a caller with a key that may be null tests it first, as `findNamed`
// does. A negative key wraps round, and the casts to int in the failures turn it back: -5 is held
// as 4294967295 - 4 and shown as -5.
unsigned int importKeyOf(const odbc::Integer& key) { return static_cast<unsigned int>(key.value()); }

// A caller's own mistake (the line is the caller's, in this file); the record handler records it
// like any failure.
void importAssert(bool holds, const char* expression, int line)
{
    if (!holds)
        throw e::Assertion(expression, __FILE__, line);
}

[[noreturn]] void failImportLookup(const char* line) { throw e::Failure(line); }

// The first entry of a key wins: `made` is built before the lookup, and is dropped where the key
// is held. The caller must go on with the entry returned, not with the one it passed in.
template <class Map, class Entry>
Entry* heldOrAdded(Map& map, unsigned int key, Entry* made)
{
    Entry* held = nullptr;
    // The base map is named outright, since the maps' own `find`, with other parameters, hides the
    // one wanted here.
    if (map.adt::template Map<unsigned int, Entry>::find(held, key))
        return held;
    map.insert(key, made);
    return made;
}

// Gives null for a key the map does not hold, leaving each caller to choose between a failure,
// false and a new entry. `Entry` cannot be deduced from the arguments, so calls name both types.
template <class Map, class Entry>
Entry* importEntryOf(const Map& map, unsigned int key)
{
    Entry* held = nullptr;
    map.adt::template Map<unsigned int, Entry>::find(held, key);
    return held;
}

}  // namespace

// ---- Identities ----------------------------------------------------------------------------------

ImportIdentities* ImportIdentities::create(const char* name) { return com::autorelease(new ImportIdentities(name)); }

bool ImportIdentities::add(unsigned int key, unsigned int identity) { return insert(key, identity); }

bool ImportIdentities::add(const odbc::Integer& key, unsigned int identity) { return add(importKeyOf(key), identity); }

// Marks the key as one whose record failed, unless it is held already: an identity stored before
// stays as it is.
void ImportIdentities::ensure(unsigned int key)
{
    if (!contains(key))
        insert(key, 0);
}

void ImportIdentities::ensure(const odbc::Integer& key) { ensure(importKeyOf(key)); }

// True means only that the key is held; the identity may still be 0 for a record that failed.
// Callers that need a usable one go through `findAvailable`.
bool ImportIdentities::find(unsigned int key, unsigned int& identity) const
{
    return adt::Map<unsigned int, unsigned int>::find(identity, key);
}

bool ImportIdentities::find(const odbc::Integer& key, unsigned int& identity) const
{
    return find(importKeyOf(key), identity);
}

// With key 17 held as 0, the failure says the record is not available due to an earlier error;
// with 17 not held at all, it says not found. An identity returned from here is not 0.
unsigned int ImportIdentities::findAvailable(unsigned int key) const
{
    unsigned int identity = 0;
    const bool held = find(key, identity);
    if (held && identity != 0)
        return identity;
    e::Failure failure;
    failure.add(held ? "%s not available due to earlier error" : "%s not found!", _name);
    failure.add(" - Identity: %d", static_cast<int>(key));
    throw failure;
}

unsigned int ImportIdentities::findAvailable(const odbc::Integer& key) const { return findAvailable(importKeyOf(key)); }

// Codes are kept apart from the identities, so a key can have a code without being held.
// `findNamed` takes such a key as one that failed, and names it by the code. A later code for the
// key replaces the earlier one.
void ImportIdentities::setCode(const odbc::Integer& key, const com::String& code) { _codes[importKeyOf(key)] = code; }

// Like `findAvailable`, but the failure is written for someone reading the source's tables: it
// gives the code where one is kept, else the column and its value. `table` is the one the key
// should have been found in.
unsigned int ImportIdentities::findNamed(const odbc::Integer& key, const char* table, const char* column) const
{
    unsigned int identity = 0;
    // The null test comes first, so that the value of a null key is not looked up as if it were a
    // real one.
    const bool held = !key.isNull() && find(key, identity);
    if (held && identity != 0)
        return identity;
    const auto code = key.isNull() ? _codes.end() : _codes.find(importKeyOf(key));
    e::Failure failure;
    // A null key has neither an identity nor a code, so it ends in the other branch as not found,
    // shown as NULL.
    if (held || code != _codes.end()) {
        failure.add("%s not available due to earlier error", _name);
        if (code != _codes.end())
            failure.add(" - %s: %s", _name, code->second.text());
        else
            failure.add(" - %s: %d", column, static_cast<int>(key.value()));
    } else {
        failure.add("%s not found!", _name);
        if (key.isNull())
            failure.add(" - %s: NULL", column);
        else
            failure.add(" - %s: %d, which no %s row holds", column, static_cast<int>(key.value()), table);
    }
    throw failure;
}

// ---- Entries -------------------------------------------------------------------------------------

ImportCourse* ImportCourse::create(unsigned int identity, const com::String& level)
{
    ImportCourse* course = com::autorelease(new ImportCourse());
    course->identity = identity;
    course->setLevel(level);
    return course;
}

// What the course holds is let go before the base's dealloc, which comes last because the members
// are not to be touched after it.
void ImportCourse::dealloc()
{
    _derivedCourses.clear();
    _moduleFolders.clear();
    _derivedCourse.clear();
    com::Object::dealloc();
}

// Also sets the course up: it puts empty maps in place of the derived courses and module folders,
// so calling it on a course in use loses what was collected there.
void ImportCourse::setLevel(const com::String& level)
{
    _derivedCourses = ImportCourses::create();
    _moduleFolders.adopt(new adt::Map<unsigned int, unsigned int>());
    const std::string text = level.text();
    // The level is compared as exact text, so a blank or unlisted one gives 2. For example, "999"
    // gives 0 and "992" gives 1.
    if (text == "912" || text == "999")
        award = 0;
    else if (text == "991" || text == "992")
        award = 1;
    else
        award = 2;
}

// A module's own folder comes before the course's default. With a default of 40 and module 7
// mapped to 52, module 7 gives 52 and module 8 gives 40; with a default of 0, module 8 fails.
unsigned int ImportCourse::folderOfModule(unsigned int module) const
{
    // Without a map the default is returned as it is, even 0, and nothing fails. A course that
    // went through `setLevel` has a map.
    if (!_moduleFolders)
        return defaultFolder;
    unsigned int folder = 0;
    if (_moduleFolders->find(folder, module))
        return folder;
    if (defaultFolder != 0)
        return defaultFolder;
    e::Failure failure("Module to folder mapping not found!");
    failure.add(" - Course: %d", static_cast<int>(identity));
    failure.add(" - Module: %d", static_cast<int>(module));
    throw failure;
}

ImportCourse* ImportCourse::makeDerived(unsigned int identityOfDerived, const com::String& level)
{
    // An identity of 0 would read as a course that failed, so it is refused here as it is in the
    // maps.
    importAssert(identityOfDerived > 0, "identity>0", __LINE__);
    // The course keeps one derived course this way: a second call replaces the first. It is not
    // entered in `_derivedCourses`.
    _derivedCourse = ImportCourse::create(identityOfDerived, level);
    return _derivedCourse;
}

void ImportInstitute::dealloc()
{
    _courses.clear();
    _modules.clear();
    _furtherCourses.clear();
    com::Object::dealloc();
}

// The path goes below "institut", so "north" becomes "institut/north". The three maps start empty
// again, so this belongs before any course or module is added.
void ImportInstitute::setFolder(const com::String& instituteName, const com::String& path)
{
    folder = file::Path(com::String::formatted("institut/%s", path.text()));
    name = instituteName;
    _courses = ImportCourses::create();
    _modules = ImportModules::create();
    _furtherCourses = ImportCourses::create();
}

void ImportIntakeGroup::dealloc()
{
    _intakes.clear();
    com::Object::dealloc();
}

// The map runs from a course's identity to the intake made for it in this group; "Intake" is the
// name its failures use. A second call forgets the intakes held so far.
void ImportIntakeGroup::makeIntakes() { _intakes = ImportIdentities::create("Intake"); }

// Makes the group's intake of a course the first time it is asked for, and answers the same one
// from then on. `course` is the identity in the database, not the source's key, since it is
// written to the intake as it stands. The group needs its own identity by then, as the intake
// refers to it.
unsigned int ImportIntakeGroup::intakeForCourse(odbc::Command* command, unsigned int course)
{
    if (!_intakes)
        makeIntakes();
    unsigned int held = 0;
    if (_intakes->find(course, held))
        return held;
    odbc::Transaction transaction(command);
    IntakeAlter intake;
    // Only the identity is written: the course's display values are not wanted here.
    intake.course.storeIdentity(static_cast<std::int32_t>(course));
    intake.group.setIdentity(static_cast<std::int32_t>(identity));
    // An intake's code and name must be given, the code unique within its course; a group holds
    // one intake of a course, so the group's identity serves for both.
    intake.identifier.set(com::String::formatted("%u", identity));
    // Taken from the identifier just set, so the order matters: group 31 gives an intake with both
    // code and name "31".
    intake.name.set(intake.identifier.string());
    intake.save(transaction);
    transaction.commit();
    const auto made = static_cast<unsigned int>(intake.identity());
    // Remembered only after the commit. A save or commit that throws leaves no entry, so the next
    // call tries again rather than answer an intake that is not there.
    _intakes->add(course, made);
    return made;
}

// Sorts a mark's code into the kinds 0 to 4 by exact text. A blank code falls in with "@@", "70"
// and "90" as 0, and a code not listed, such as "20", gives 4.
int32_t ImportMark::kindOf(const com::String& code)
{
    const std::string text = code.text();
    if (text == "99" || text == "42")
        return 1;
    if (text == "40")
        return 2;
    if (text == "12" || text == "13" || text == "14")
        return 3;
    if (text == "@@" || text == "70" || text == "90" || text.empty())
        return 0;
    return 4;
}

// Independent of the kind: "51" is passed and of kind 4, while "40" is not passed and of kind 2. A
// blank or unlisted code is not passed.
bool ImportMark::isPassed(const com::String& code)
{
    const std::string text = code.text();
    for (const char* passed : {"20", "25", "50", "51", "53", "60", "81"})
        if (text == passed)
            return true;
    return false;
}

// ---- Courses -------------------------------------------------------------------------------------

ImportCourses* ImportCourses::create() { return com::autorelease(new ImportCourses()); }

// For a key already held, the identity and level given are ignored and the held course comes back.
// That includes one marked unavailable, whose identity stays 0.
ImportCourse* ImportCourses::add(unsigned int key, unsigned int identity, const com::String& level)
{
    importAssert(identity > 0, "identity>0", __LINE__);
    return heldOrAdded(*this, key, ImportCourse::create(identity, level));
}

ImportCourse* ImportCourses::add(const odbc::Integer& key, unsigned int identity, const com::String& level)
{
    return add(importKeyOf(key), identity, level);
}

// Builds a course without entering it in the map, so it cannot be found by a key until something
// adds it.
ImportCourse* ImportCourses::makeCourse(unsigned int identity, const com::String& level)
{
    importAssert(identity > 0, "identity>0", __LINE__);
    return ImportCourse::create(identity, level);
}

// Leaves a course already held alone, so marking a key late does not undo one that is in. The
// level here merely gives the entry an award of 1; the identity of 0 is what `findAvailable` goes
// by.
void ImportCourses::addUnavailable(unsigned int key)
{
    if (!contains(key))
        insert(key, ImportCourse::create(0, com::String("991")));
}

void ImportCourses::addUnavailable(const odbc::Integer& key) { addUnavailable(importKeyOf(key)); }

// Throws for a key not held, so the result is never null, but it may be an entry with an identity
// of 0. Use `findAvailable` where the identity is to be written anywhere.
ImportCourse* ImportCourses::find(unsigned int key) const
{
    ImportCourse* course = importEntryOf<ImportCourses, ImportCourse>(*this, key);
    if (course == nullptr)
        failImportLookup("Course not found!");
    return course;
}

ImportCourse* ImportCourses::find(const odbc::Integer& key) const { return find(importKeyOf(key)); }

ImportCourse* ImportCourses::findAvailable(unsigned int key) const
{
    ImportCourse* course = find(key);
    if (course->identity == 0) {
        e::Failure failure("Course not available due to earlier error");
        // Named by its code where the step kept it with the failed key.
        if (!course->code.isEmpty())
            failure.add(" - Course: %s", course->code.text());
        throw failure;
    }
    return course;
}

ImportCourse* ImportCourses::findAvailable(const odbc::Integer& key) const { return findAvailable(importKeyOf(key)); }

ImportCoursesByCode* ImportCoursesByCode::create() { return com::autorelease(new ImportCoursesByCode()); }

// The first record of a code wins: a later one with the same code changes neither identity, name
// nor level. Unlike `ImportCourses::add`, it does not check that the identity is above 0.
ImportCourse* ImportCoursesByCode::add(unsigned int identity, const com::String& code, const com::String& name,
                                       const com::String& level)
{
    ImportCourse* held = nullptr;
    if (adt::SortedMap<com::String, ImportCourse>::find(held, code))
        return held;
    ImportCourse* course = ImportCourse::create(identity, level);
    course->code = code;
    course->name = name;
    insert(code, course);
    return course;
}

bool ImportCoursesByCode::contains(const com::String& code) const
{
    // The base is named because the plain name would call this method again without end.
    return adt::SortedMap<com::String, ImportCourse>::contains(code);
}

ImportCourse* ImportCoursesByCode::find(const com::String& code) const
{
    ImportCourse* course = nullptr;
    if (adt::SortedMap<com::String, ImportCourse>::find(course, code))
        return course;
    e::Failure failure("Course not found!");
    failure.add(" - Course: %s", code.text());
    throw failure;
}

// ---- Modules -------------------------------------------------------------------------------------

ImportModules* ImportModules::create() { return com::autorelease(new ImportModules()); }

namespace {

ImportModule* makeImportModule(unsigned int identity)
{
    ImportModule* module = com::autorelease(new ImportModule());
    module->identity = identity;
    return module;
}

}  // namespace

// The identity must be above 0, since 0 marks a failed module. A repeated key gives back the
// module held, whatever identity comes with it.
ImportModule* ImportModules::add(unsigned int key, unsigned int identity)
{
    importAssert(identity > 0, "identity>0", __LINE__);
    return heldOrAdded(*this, key, makeImportModule(identity));
}

ImportModule* ImportModules::add(const odbc::Integer& key, unsigned int identity)
{
    return add(importKeyOf(key), identity);
}

// The entry has no code of its own; a step that knows the code can set it on the entry `find`
// gives, and `findAvailable` then names it.
void ImportModules::addUnavailable(unsigned int key)
{
    if (!contains(key))
        insert(key, makeImportModule(0));
}

void ImportModules::addUnavailable(const odbc::Integer& key) { addUnavailable(importKeyOf(key)); }

ImportModule* ImportModules::find(unsigned int key) const
{
    ImportModule* module = importEntryOf<ImportModules, ImportModule>(*this, key);
    if (module == nullptr)
        failImportLookup("Module not found!");
    return module;
}

ImportModule* ImportModules::find(const odbc::Integer& key) const { return find(importKeyOf(key)); }

ImportModule* ImportModules::findAvailable(unsigned int key) const
{
    ImportModule* module = find(key);
    if (module->identity == 0) {
        e::Failure failure("Module not available due to earlier error");
        // Named by its code where the step kept it with the failed key.
        if (!module->code.isEmpty())
            failure.add(" - Module: %s", module->code.text());
        throw failure;
    }
    return module;
}

ImportModule* ImportModules::findAvailable(const odbc::Integer& key) const { return findAvailable(importKeyOf(key)); }

ImportModulesByCode* ImportModulesByCode::create() { return com::autorelease(new ImportModulesByCode()); }

// Refuses a blank code, under which unrelated modules would run together. The code is only the key
// here: the entry's own `code` stays unset unless `addRecord` sets it.
ImportModule* ImportModulesByCode::add(const com::String& code, unsigned int identity)
{
    importAssert(!code.isEmpty(), "!from.isEmpty()", __LINE__);
    ImportModule* held = nullptr;
    if (adt::SortedMap<com::String, ImportModule>::find(held, code))
        return held;
    ImportModule* module = makeImportModule(identity);
    insert(code, module);
    return module;
}

// For a code already held the identity stays but the name is replaced. After (5, "A1", "First")
// and then (9, "A1", "Second"), the entry has identity 5 and name "Second".
ImportModule* ImportModulesByCode::addRecord(unsigned int identity, const com::String& code, const com::String& name)
{
    ImportModule* module = add(code, identity);
    module->code = code;
    module->name = name;
    return module;
}

void ImportModulesByCode::addUnavailable(const com::String& code)
{
    if (!contains(code))
        insert(code, makeImportModule(0));
}

bool ImportModulesByCode::contains(const com::String& code) const
{
    return adt::SortedMap<com::String, ImportModule>::contains(code);
}

ImportModule* ImportModulesByCode::find(const com::String& code) const
{
    ImportModule* module = nullptr;
    if (!adt::SortedMap<com::String, ImportModule>::find(module, code)) {
        e::Failure failure("Module not found!");
        failure.add(" - Module: %s", code.text());
        throw failure;
    }
    return module;
}

ImportModule* ImportModulesByCode::findAvailable(const com::String& code) const
{
    ImportModule* module = find(code);
    if (module->identity == 0) {
        e::Failure failure("Module not available due to earlier error");
        // Named by the code asked for, as an entry made by `addUnavailable` has none of its own.
        failure.add(" - Module: %s", code.text());
        throw failure;
    }
    return module;
}

// ---- Students ------------------------------------------------------------------------------------

ImportStudents* ImportStudents::create() { return com::autorelease(new ImportStudents()); }

// Fills in an entry that has no identity yet, whether `addEmployer` made it or an earlier failure
// did, so whatever employer it holds is kept. A key that already has an identity is a caller's
// mistake, unlike in the course and module maps.
ImportStudent* ImportStudents::add(unsigned int key, unsigned int identity)
{
    if (ImportStudent* exist = importEntryOf<ImportStudents, ImportStudent>(*this, key)) {
        importAssert(exist->identity == 0, "exist->_identity==0", __LINE__);
        exist->identity = identity;
        return exist;
    }
    ImportStudent* student = com::autorelease(new ImportStudent());
    student->identity = identity;
    insert(key, student);
    return student;
}

ImportStudent* ImportStudents::add(const odbc::Integer& key, unsigned int identity)
{
    return add(importKeyOf(key), identity);
}

// One entry serves a key both as student and as employer, in either order. After addEmployer(8,
// 300, 301), key 8 has an employer but still counts as unavailable as a student, until add(8, 120)
// gives it the identity 120.
ImportStudent* ImportStudents::addEmployer(unsigned int key, unsigned int employer, unsigned int employerContact)
{
    ImportStudent* student = importEntryOf<ImportStudents, ImportStudent>(*this, key);
    if (student != nullptr)
        importAssert(student->employer == 0, "exist->_employer==0", __LINE__);
    else {
        student = com::autorelease(new ImportStudent());
        insert(key, student);
    }
    // Set on new and existing entries alike, without touching the student's identity.
    student->employer = employer;
    student->employerContact = employerContact;
    return student;
}

void ImportStudents::addUnavailable(unsigned int key)
{
    if (!contains(key))
        insert(key, com::autorelease(new ImportStudent()));
}

void ImportStudents::addUnavailable(const odbc::Integer& key) { addUnavailable(importKeyOf(key)); }

// A key known only through `addEmployer` fails here too, with the wording for an earlier error, as
// its identity is still 0.
ImportStudent* ImportStudents::findAvailable(unsigned int key) const
{
    ImportStudent* student = importEntryOf<ImportStudents, ImportStudent>(*this, key);
    if (student == nullptr)
        failImportLookup("Student not found!");
    if (student->identity == 0)
        failImportLookup("Student not available due to earlier error");
    return student;
}

ImportStudent* ImportStudents::findAvailable(const odbc::Integer& key) const { return findAvailable(importKeyOf(key)); }

// ---- Institutes, intake groups, report-tos, contracts ---------------------------------------------

ImportInstitutes* ImportInstitutes::create() { return com::autorelease(new ImportInstitutes()); }

ImportInstitute* ImportInstitutes::add(unsigned int key, const com::String& name, const com::String& path)
{
    if (ImportInstitute* held = importEntryOf<ImportInstitutes, ImportInstitute>(*this, key))
        return held;
    ImportInstitute* institute = com::autorelease(new ImportInstitute());
    // The key itself serves as the identity, so institutes have no unavailable state of the kind
    // the other entries have.
    institute->identity = key;
    // Done before the institute is entered, so that one found in the map has its folder and its
    // empty maps.
    institute->setFolder(name, path);
    insert(key, institute);
    return institute;
}

ImportInstitute* ImportInstitutes::find(unsigned int key) const
{
    ImportInstitute* institute = importEntryOf<ImportInstitutes, ImportInstitute>(*this, key);
    if (institute == nullptr)
        failImportLookup("Institute not found!");
    return institute;
}

ImportIntakeGroups* ImportIntakeGroups::create() { return com::autorelease(new ImportIntakeGroups()); }

// A group marked unavailable earlier can still become available: it takes the identity and keeps
// the intake map made for it then. Adding a group that already has an identity is a caller's
// mistake.
ImportIntakeGroup* ImportIntakeGroups::add(unsigned int key, unsigned int identity)
{
    if (ImportIntakeGroup* exist = importEntryOf<ImportIntakeGroups, ImportIntakeGroup>(*this, key)) {
        importAssert(exist->identity == 0, "exist->_identity==0", __LINE__);
        exist->identity = identity;
        return exist;
    }
    ImportIntakeGroup* group = com::autorelease(new ImportIntakeGroup());
    group->identity = identity;
    group->makeIntakes();
    insert(key, group);
    return group;
}

void ImportIntakeGroups::addUnavailable(unsigned int key)
{
    if (contains(key))
        return;
    ImportIntakeGroup* group = com::autorelease(new ImportIntakeGroup());
    // Made even for a failed group, so that `add` has only the identity left to fill in.
    group->makeIntakes();
    insert(key, group);
}

// Has three outcomes: true with the group set, false for a key not held, with `group` left as it
// was, and a failure for a group that did not get in.
bool ImportIntakeGroups::find(unsigned int key, ImportIntakeGroup*& group) const
{
    ImportIntakeGroup* held = importEntryOf<ImportIntakeGroups, ImportIntakeGroup>(*this, key);
    if (held == nullptr)
        return false;
    if (held->identity == 0)
        failImportLookup("Intake not available due to earlier error");
    group = held;
    return true;
}

ImportReportTos* ImportReportTos::create() { return com::autorelease(new ImportReportTos()); }

// False leaves `reportTo` as it was, so the caller must test the answer before using it. There is
// no check for a failed entry here.
bool ImportReportTos::find(unsigned int key, ImportReportTo*& reportTo) const
{
    ImportReportTo* held = importEntryOf<ImportReportTos, ImportReportTo>(*this, key);
    if (held == nullptr)
        return false;
    reportTo = held;
    return true;
}

ImportDetContracts* ImportDetContracts::create() { return com::autorelease(new ImportDetContracts()); }

// The identifier goes to one of two fields by `isBooking`, and the other stays unset. A second
// call for the same key changes nothing, even with the other value of `isBooking`.
ImportDetContract* ImportDetContracts::add(unsigned int key, const com::String& identifier, bool isBooking,
                                           const com::String& name)
{
    if (ImportDetContract* held = importEntryOf<ImportDetContracts, ImportDetContract>(*this, key))
        return held;
    ImportDetContract* contract = com::autorelease(new ImportDetContract());
    (isBooking ? contract->bookingIdentifier : contract->contractIdentifier) = identifier;
    contract->name = name;
    insert(key, contract);
    return contract;
}

ImportDetContract* ImportDetContracts::find(unsigned int key) const
{
    if (ImportDetContract* contract = importEntryOf<ImportDetContracts, ImportDetContract>(*this, key))
        return contract;
    e::Failure failure("Det Contract not found!");
    failure.add(" - Identity: %d", static_cast<int>(key));
    throw failure;
}

// ---- Marks ---------------------------------------------------------------------------------------

ImportMarks* ImportMarks::create() { return com::autorelease(new ImportMarks()); }

// Marks are entered without a key, and nothing looks for one already there: the same code and
// abbreviation can be added twice, and the lookups stop at the first match they come to. Whether
// it is passed and its kind both follow from the code.
ImportMark* ImportMarks::add(unsigned int sourceKey, const com::String& code, const com::String& abbreviation,
                             unsigned int mark)
{
    ImportMark* made = com::autorelease(new ImportMark());
    made->code = code;
    made->sourceKey = sourceKey;
    made->mark = mark;
    made->passed = ImportMark::isPassed(code);
    made->abbreviation = abbreviation;
    made->kind = ImportMark::kindOf(code);
    insert(made);
    return made;
}

// Sets nothing but the kind, leaving code, source key and the mark's identity at their initial
// values.
ImportMark* ImportMarks::addOfKind(int32_t kind)
{
    ImportMark* made = com::autorelease(new ImportMark());
    made->kind = kind;
    insert(made);
    return made;
}

ImportMark* ImportMarks::addRplUnderway(unsigned int mark)
{
    ImportMark* made = add(0, com::String("52"), com::String("RAU"), mark);
    // Has to follow `add`, which works the kind out from the code and gives 4 for "52". The code
    // is not among the passed ones, so the mark stays not passed.
    made->kind = 3;
    return made;
}

// Both texts must match, so marks that share a code are told apart by their abbreviation. Without
// a match, `mark` is left as it was.
bool ImportMarks::find(const com::String& code, const com::String& abbreviation, ImportMark*& mark) const
{
    Iterate each(this);
    ImportMark* candidate = nullptr;
    while (each.next(candidate))
        if (candidate->code.equals(code) && candidate->abbreviation.equals(abbreviation)) {
            mark = candidate;
            return true;
        }
    return false;
}

// Goes through the marks one by one, as they are not keyed. Key 0 is no test for absence: the mark
// `addRplUnderway` makes carries it and can be found by it.
bool ImportMarks::findBySourceKey(unsigned int sourceKey, ImportMark*& mark) const
{
    Iterate each(this);
    ImportMark* candidate = nullptr;
    while (each.next(candidate))
        if (candidate->sourceKey == sourceKey) {
            mark = candidate;
            return true;
        }
    return false;
}
