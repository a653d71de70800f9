/*
 * Keeps linked records of the twelve AVETMISS file kinds, the counts of each file and the titles
 * of their fields. A file number from 0 to 11 ties these together: it indexes the counts, the
 * title tables and the totals of removeUnreadablyKeyed. Taking a record out cascades:
 * removeChildren removes its children, and detachLinks also cuts its links to parents. The release
 * and system set the two "A" file flags, and the release decides whether a variant name is tried.
 * The find methods fill in a path or zip entry, or throw with the names added.
 */
#include "Avetmiss/AvetmissCollection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "archives/ZipReader.h"
#include "platform/System.h"

namespace {

// These are identities, not release numbers: Release 8.0 has identity 3. The variant lookups test
// release.identity() >= ReleaseEight, so identities must rise with the releases.
constexpr int ReleaseEight = 3;
constexpr int Victoria = 2;
constexpr int AustralianCapitalTerritory = 8;

// The field titles of the twelve files, in the order of the fields of their lines (duplicates
// name distinct fields).
constexpr int TitleCounts[AvetmissCollection::FileCount] = {15, 12, 9, 7, 31, 19, 2, 3, 52, 15, 31, 29};
// Where each file's titles begin in Titles, as the running sum of TitleCounts: file 2 begins at 15
// + 12 = 27, and file 11 at 196, which with its 29 titles makes 225. A field added to one file
// moves the start of every later file by one, so both tables and the assertion below change
// together.
constexpr int FirstTitles[AvetmissCollection::FileCount] = {0, 15, 27, 36, 43, 74, 93, 95, 98, 150, 165, 196};
// A title's position within its file is also the field number under which AvetmissCompare counts
// changes. Moving a title means renumbering the match function of that file too.
constexpr const char* Titles[] = {
    // 0
    "RTO #",
    "Name",
    "Type",
    "Address 1",
    "Address 2",
    "Suburb",
    "Postcode",
    "State",
    "Contact",
    "Phone",
    "Facsimile",
    "Email",
    "Vendor Software",
    "Vendor Email",
    "Public Private",
    // 1
    "RTO #",
    "Identifier",
    "Name",
    "Postcode",
    "State",
    "Suburb",
    "Country",
    "Statistical Local Area",
    "Building",
    "Flat",
    "Street Number",
    "Street Name",
    // 2
    "Code",
    "Name",
    "Nominal Hours",
    "Recognition",
    "Level Of Education",
    "Field Of Education",
    "Anzsco",
    "Is Vet",
    "WA Code",
    // 3
    "Flag",
    "Code",
    "Name",
    "Field Of Education",
    "Is Vet",
    "Nominal Hours",
    "Code",
    // 4
    "Identifier",
    "Name",
    "Highest School Level Completed",
    "Year Highest School Level Completed",
    "Gender",
    "Date of Birth",
    "Postcode",
    "Indigenous Status",
    "Language",
    "Employment Status",
    "Country",
    "Disability",
    "Prior Education",
    "At School",
    "Proficiency In Spoken English",
    "Suburb",
    "Unique Student Identifier",
    "State",
    "Building",
    "Flat",
    "Street Number",
    "Street Name",
    "Survey Contact Status",
    "Statistical Local Area 1",
    "Statistical Local Area 2",
    "Victorian Student Number",
    "Industry Of Employment",
    "Occupation",
    "Learner Unique Identifier",
    "English Main Language Flag",
    "Education Identifier",
    // 5
    "Student",
    "Title",
    "Given Name",
    "Surname",
    "Address 1",
    "Address 2",
    "Building",
    "Flat",
    "Street Number",
    "Street Name",
    "Delivery Box",
    "Suburb",
    "Postcode",
    "State",
    "Phone Home",
    "Phone Work",
    "Mobile",
    "Email",
    "Email Alternative",
    // 6
    "Student",
    "Disability",
    // 7
    "Student",
    "Prior Education",
    "Recognition",
    // 8
    "RTO #",
    "Location",
    "Student",
    "Module",
    "Course",
    "Start Date",
    "End Date",
    "Delivery Mode",
    "Delivery Mode",
    "Outcome National",
    "Scheduled Hours",
    "Funding National",
    "Commencing Course",
    "Apprentice Contract",
    "Apprentice Student",
    "Study Reason",
    "Vet In Schools",
    "Specific Funding",
    "School Type",
    "Outcome",
    "Funding",
    "Tuition Fee",
    "Tuition Fee",
    "Concession Type",
    "Concession Type",
    "Purchasing Contract",
    "Purchasing Schedule",
    "Attended Hours",
    "Associated Course",
    "Scheduled Hours",
    "Predominant Delivery Mode",
    "Special Program",
    "Hours",
    "Commencement Date",
    "Eligibility Exemption",
    "Vet Fee Help",
    "Industry Code",
    "Enrolment Date",
    "Enrolment Identifier",
    "Other Fees",
    "Delivery ABN",
    "Funding Eligibility Key",
    "Qualification",
    "Full Time Attendance",
    "Booking ID",
    "Course/Site ID",
    "Training Plan Developed",
    "Enrolled School",
    "Training Type",
    "Delivery Mode WA",
    "Roll Identifier",
    "Enrolment Category",
    // 9
    "RTO #",
    "Course",
    "Student",
    "Year",
    "Completion Date",
    "Is Issued",
    "Parchment Issued",
    "Parchment Number",
    "Parchment Number",
    "Parchment Issued",
    "Commencement Date",
    "Proposed Completion Date",
    "Unique Supervised Hours",
    "Enrolment Status",
    "Identifier",
    // 10
    "Identifier",
    "Surname",
    "Given Names",
    "Date of Birth",
    "Gender",
    "Email",
    "Residential Line 1",
    "Residential Line 2",
    "Residential Suburb",
    "Residential State",
    "Residential Postcode",
    "Postal Line 1",
    "Postal Line 2",
    "Postal Suburb",
    "Postal State",
    "Postal Postcode",
    "Home Phone",
    "Work Phone",
    "Mobile",
    "Country",
    "Language Is English",
    "Language",
    "Proficiency In Spoken English",
    "Indigenous Status",
    "Disability",
    "Highest School Level Completed",
    "Year Highest School Level Completed",
    "At School",
    "Prior Education",
    "Employment Status",
    "Study Reason",
    // 11
    "Contracted Program Of Study",
    "Intake",
    "Unit Code",
    "Unit Name",
    "Unit Hours",
    "Delivery Strategy",
    "Concession Type",
    "Outcome",
    "Start Date",
    "End Date",
    "Location Suburb",
    "Location Postcode",
    "TRS Number",
    "Student",
    "Surname",
    "Given Names",
    "Date Of Birth",
    "Qualification Issued",
    "Course Fee",
    "Resource Fee",
    "Income Contingent Loan Liability",
    "Unique Student Number",
    "Delivery Mode Predominant",
    "Delivery Mode Supplementary 1",
    "Delivery Mode Supplementary 2",
    "Completion Date",
    "Employer Invoiced",
    "Funding Removed",
    "Survey Contact Status",
};
// Catches a title added or left out, but not two titles swapped or a wrong start in FirstTitles.
static_assert(sizeof(Titles) / sizeof(Titles[0]) == 225);

void checkFile(int file)
{
    // The cast folds both bounds into one test: -1 becomes the largest unsigned value and fails
    // just as 12 does.
    if (unsigned(file) >= unsigned(AvetmissCollection::FileCount))
        throw e::OutOfBounds(com::String("AvetmissCollection::file"));
}

// The path of a file of the folder: the exact name, else the one file whose name equals it
// ignoring ASCII case. Several such files are refused: which one Windows would open is not known.
bool locate(const file::Path& folder, const com::String& name, file::Path& path)
{
    // The path is written before the file is known to exist, so after a false return it still
    // holds the folder and exact name. Callers must go by the result, not by the path.
    path.setFolderAndName(folder, name);
    if (path.fileExists())
        return true;
    // A folder that cannot be opened counts as no match, so the caller goes on to the alternative
    // name or reports the file as not found.
    platform::Result<platform::Folder> opened = platform::Folder::open(folder.native());
    if (!opened)
        return false;
    std::vector<std::string> matches;
    std::string entry;
    while (opened->next(entry)) {
        file::Path candidate;
        candidate.setFolderAndName(folder, file::Path::fromNative(entry));
        if (file::Path::fromNative(entry).equalsIgnoringCase(name) && candidate.fileExists())
            matches.push_back(entry);
    }
    if (matches.empty())
        return false;
    if (matches.size() > 1) {
        // A folder lists its entries in no fixed order; sorting makes the message the same each
        // time for the same files.
        std::sort(matches.begin(), matches.end());
        com::String names;
        for (const std::string& match : matches) {
            if (!names.isEmpty())
                names.appendText(", ");
            names.append(file::Path::fromNative(match));
        }
        // Throwing instead of returning false also stops the caller from going on to the
        // alternative name and quietly taking another file. The caller's catch block adds the
        // names sought.
        throw e::Failure(com::String::formatted(" - Several files match: %s", names.text()));
    }
    // The path must take the spelling found in the folder: the given one has already failed the
    // test above, and would not open where file names are case-sensitive.
    path.setFolderAndName(folder, file::Path::fromNative(matches.front()));
    return true;
}

// Shared by the catch blocks of the four find methods, which then rethrow the same failure. A null
// alternative means there is none to name, and its line is left out.
void addFindContext(com::Exception& failure, const com::String& name, const com::String* alternative)
{
    failure.beginContext();
    failure.add("Could not find file");
    failure.add(" - File: %s", name.text());
    if (alternative)
        failure.add(" - Alternative: %s", alternative->text());
}

}  // namespace

// Construction and release

AvetmissCollection::AvetmissCollection(avetmiss::AvetmissRelease givenRelease, avetmiss::AvetmissSystem givenSystem)
    : release(givenRelease), system(givenSystem)
{
    // Both flags start true for Release 8 outside Victoria and false otherwise. The two choose
    // methods below can turn them off but not on.
    organisationFileA = courseFileA = release.identity() == ReleaseEight && system.identity() != Victoria;
    // Each field gets its slot from the start, so a file not compared yet reports zeros and not an
    // empty list.
    for (int file = 0; file < FileCount; ++file)
        _counts[file].fieldChanges.assign(size_t(TitleCounts[file]), 0);
}

AvetmissCollection* AvetmissCollection::create()
{
    // System 9 is neither of the two systems named at the top, so a collection made this way
    // starts with both "A" flags set.
    return create(avetmiss::AvetmissRelease(ReleaseEight), avetmiss::AvetmissSystem(9));
}

AvetmissCollection* AvetmissCollection::create(avetmiss::AvetmissSystem givenSystem)
{
    return create(avetmiss::AvetmissRelease(ReleaseEight), givenSystem);
}

AvetmissCollection* AvetmissCollection::create(avetmiss::AvetmissRelease givenRelease)
{
    return create(givenRelease, avetmiss::AvetmissSystem(9));
}

AvetmissCollection* AvetmissCollection::create(avetmiss::AvetmissRelease givenRelease,
                                               avetmiss::AvetmissSystem givenSystem)
{
    // The caller receives an autoreleased object and has to retain it to keep it past the current
    // pool.
    return com::autorelease(new AvetmissCollection(givenRelease, givenSystem));
}

void AvetmissCollection::dealloc()
{
    // The index points at records without holding them: it goes before the lists let them go.
    _organisations.clear();
    _locations.clear();
    _courses.clear();
    _modules.clear();
    _students.clear();
    _qualifications.clear();
    _raptStudents.clear();
    list<AvetmissOrganisation>().removeAll();
    list<AvetmissLocation>().removeAll();
    list<AvetmissCourse>().removeAll();
    list<AvetmissModule>().removeAll();
    list<AvetmissStudent>().removeAll();
    list<AvetmissPostal>().removeAll();
    list<AvetmissDisability>().removeAll();
    list<AvetmissPriorEducation>().removeAll();
    list<AvetmissActivity>().removeAll();
    list<AvetmissFunding>().removeAll();
    list<AvetmissOutcome>().removeAll();
    list<AvetmissQualification>().removeAll();
    list<AvetmissRAPTStudent>().removeAll();
    list<AvetmissRAPTEnrolment>().removeAll();
    list<AvetmissRAPTFunding>().removeAll();
    // The base class's part comes last: the lists emptied above are members of this object and
    // must still exist while they are cleared.
    com::Object::dealloc();
}

AvetmissCollection::FileCounts& AvetmissCollection::counts(int file)
{
    // What is returned is the live entry, not a copy: AvetmissCompare resets the counts and adds
    // to them through this reference.
    checkFile(file);
    return _counts[file];
}

const AvetmissCollection::FileCounts& AvetmissCollection::counts(int file) const
{
    checkFile(file);
    return _counts[file];
}

// Summaries

AvetmissFunding* AvetmissCollection::addFunding()
{
    AvetmissFunding* summary = new AvetmissFunding();
    list<AvetmissFunding>().add(summary);
    // The list holds the summary by now, so the reference that came with new is given back.
    // Without this the summary would outlive the list.
    summary->release();
    ++fundingCount;
    // The extra retain, paired with the autorelease, keeps the returned summary usable until the
    // pool drains, even if the list lets it go sooner.
    return com::autorelease(com::retain(summary));
}

AvetmissOutcome* AvetmissCollection::addOutcome()
{
    // The ownership steps are those of addFunding, here and in addRAPTFunding.
    AvetmissOutcome* summary = new AvetmissOutcome();
    list<AvetmissOutcome>().add(summary);
    summary->release();
    ++outcomeCount;
    return com::autorelease(com::retain(summary));
}

AvetmissRAPTFunding* AvetmissCollection::addRAPTFunding()
{
    AvetmissRAPTFunding* summary = new AvetmissRAPTFunding();
    list<AvetmissRAPTFunding>().add(summary);
    summary->release();
    ++raptFundingCount;
    return com::autorelease(com::retain(summary));
}

// The detach cascade

template <class Child, class Parent>
void AvetmissCollection::removeChildren(Parent* parent)
{
    com::Contains<Parent, Child>& children = parent->template children<Child>();
    // The first child is fetched anew on each pass, since remove may take several children off the
    // list at once and would upset an iterator. Each pass unlinks at least the child it fetched,
    // so the loop ends.
    while (Child* child = children.first()) {
        // remove may drop the last reference, and the child's pointer is still needed for the test
        // below.
        com::Retained<Child> keep(child);
        // A child that belongs to another collection stays there and loses its link to this parent
        // in the step below.
        if (child->collection() == this)
            remove(child);
        // A child counted out before and linked again afterwards is still here: let it go.
        if (children.first() == child)
            children.remove(child);
    }
}

void AvetmissCollection::detachLinks(AvetmissOrganisation* item)
{
    // An organisation has no parents to unlink. Some activities may already have gone with their
    // location when their own turn comes; removeChildren then finds fewer or none.
    removeChildren<AvetmissLocation>(item);
    removeChildren<AvetmissActivity>(item);
    removeChildren<AvetmissQualification>(item);
}

void AvetmissCollection::detachLinks(AvetmissLocation* item)
{
    // The two directions differ: activities below the location are removed with it, while the
    // organisation above stays and loses one child.
    removeChildren<AvetmissActivity>(item);
    item->unlink<AvetmissOrganisation>();
}

void AvetmissCollection::detachLinks(AvetmissCourse* item)
{
    removeChildren<AvetmissActivity>(item);
    removeChildren<AvetmissQualification>(item);
}

void AvetmissCollection::detachLinks(AvetmissModule* item) { removeChildren<AvetmissActivity>(item); }

void AvetmissCollection::detachLinks(AvetmissStudent* item)
{
    // All five kinds point at the student. Left behind, they would carry an absent reference, and
    // AvetmissCompare would write that into their keys.
    removeChildren<AvetmissPostal>(item);
    removeChildren<AvetmissDisability>(item);
    removeChildren<AvetmissPriorEducation>(item);
    removeChildren<AvetmissActivity>(item);
    removeChildren<AvetmissQualification>(item);
}

void AvetmissCollection::detachLinks(AvetmissPostal* item) { item->unlink<AvetmissStudent>(); }

void AvetmissCollection::detachLinks(AvetmissDisability* item) { item->unlink<AvetmissStudent>(); }

void AvetmissCollection::detachLinks(AvetmissPriorEducation* item) { item->unlink<AvetmissStudent>(); }

void AvetmissCollection::detachLinks(AvetmissActivity* item)
{
    // An activity has no children, so the cascade ends here. Its funding and outcome summaries are
    // unlinked like the other parents and stay in their lists.
    item->unlink<AvetmissOrganisation>();
    item->unlink<AvetmissLocation>();
    item->unlink<AvetmissStudent>();
    item->unlink<AvetmissModule>();
    item->unlink<AvetmissCourse>();
    item->unlink<AvetmissQualification>();
    item->unlink<AvetmissFunding>();
    item->unlink<AvetmissOutcome>();
}

void AvetmissCollection::detachLinks(AvetmissQualification* item)
{
    // A qualification stands in the middle of the cascade: it takes its activities along, and is
    // itself taken by its organisation, course or student.
    removeChildren<AvetmissActivity>(item);
    item->unlink<AvetmissOrganisation>();
    item->unlink<AvetmissCourse>();
    item->unlink<AvetmissStudent>();
}

void AvetmissCollection::detachLinks(AvetmissRAPTStudent* item) { removeChildren<AvetmissRAPTEnrolment>(item); }

void AvetmissCollection::detachLinks(AvetmissRAPTEnrolment* item)
{
    item->unlink<AvetmissRAPTStudent>();
    item->unlink<AvetmissRAPTFunding>();
}

namespace {

template <class Kind>
void removeFlagged(AvetmissCollection& collection, std::vector<int>& removed)
{
    // Records are gathered first and removed afterwards, because removing one during the walk
    // would change the list under the iterator.
    std::vector<Kind*> flagged;
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(&collection);
    while (Kind* record = walk.next())
        if (record->unreadableKey)
            flagged.push_back(record);
    // The list holds the records: one removed may go at once.
    for (Kind* record : flagged)
        collection.remove(record);
    // Adds the flagged records alone. Records that went with them in the cascade are not in the
    // total.
    removed[size_t(Kind::File)] += int(flagged.size());
}

}  // namespace

std::vector<int> AvetmissCollection::removeUnreadablyKeyed()
{
    // The result has one total per file number. Children are handled before their parents so that
    // each flagged record is counted under its own file: with students first, the cascade would
    // take a flagged activity along with its flagged student, and the activity total would be one
    // short.
    std::vector<int> removed(FileCount, 0);
    removeFlagged<AvetmissActivity>(*this, removed);
    removeFlagged<AvetmissQualification>(*this, removed);
    removeFlagged<AvetmissPostal>(*this, removed);
    removeFlagged<AvetmissDisability>(*this, removed);
    removeFlagged<AvetmissPriorEducation>(*this, removed);
    removeFlagged<AvetmissStudent>(*this, removed);
    removeFlagged<AvetmissModule>(*this, removed);
    removeFlagged<AvetmissCourse>(*this, removed);
    removeFlagged<AvetmissLocation>(*this, removed);
    removeFlagged<AvetmissOrganisation>(*this, removed);
    removeFlagged<AvetmissRAPTEnrolment>(*this, removed);
    removeFlagged<AvetmissRAPTStudent>(*this, removed);
    return removed;
}

// File names

void AvetmissCollection::chooseOrganisationFile()
{
    // Gives up the "A" form of the organisation file. The condition is the constructor's, so where
    // it fails the flag started out false anyway.
    if (release.identity() == ReleaseEight && system.identity() != Victoria)
        organisationFileA = false;
}

void AvetmissCollection::chooseCourseFile()
{
    // The Australian Capital Territory is left out here, so there courseFileA keeps the true it
    // was constructed with, although organisationFileA can be cleared.
    if (release.identity() == ReleaseEight && system.identity() != Victoria &&
        system.identity() != AustralianCapitalTerritory)
        courseFileA = false;
}

// Titles

int AvetmissCollection::fieldCount(int file)
{
    checkFile(file);
    return TitleCounts[file];
}

const char* AvetmissCollection::field(int file, int index)
{
    checkFile(file);
    // The index is held to the file's own count because one step past it would still lie inside
    // Titles and give the first title of the next file. As an example, field(3, 1) is Titles[36 +
    // 1], "Code". The text is static and is not for the caller to free.
    if (index < 0 || index >= TitleCounts[file])
        throw e::OutOfBounds(com::String("AvetmissCollection::field"));
    return Titles[FirstTitles[file] + index];
}

const char* AvetmissCollection::titleForMark(int mark, const char* plain, const char* added, const char* changed,
                                             const char* deleted)
{
    // Any mark other than the three gets the plain title. The result is one of the caller's own
    // pointers and lives as long as that text does.
    switch (mark) {
    case Added: return added;
    case Changed: return changed;
    case Deleted: return deleted;
    default: return plain;
    }
}

// Files

void AvetmissCollection::deleteFile(const file::Path& folder, const com::String& name)
{
    try {
        file::Path path;
        path.setFolderAndName(folder, name);
        // A missing file is no failure, a missing folder is (the path's own rule).
        path.deleteFile();
        // Windows deletes the file whatever the case of its name: so do we, every variant.
        platform::Result<platform::Folder> opened = platform::Folder::open(folder.native());
        // The exact name has been dealt with by now, so a folder that cannot be listed ends the
        // work without a failure.
        if (!opened)
            return;
        // Names are gathered before the first is deleted, since what a listing returns while its
        // folder is changing is not fixed.
        std::vector<file::Path> variants;
        std::string entry;
        while (opened->next(entry)) {
            file::Path variant = file::Path::fromNative(entry);
            if (variant.equalsIgnoringCase(name))
                variants.push_back(variant);
        }
        for (const file::Path& variant : variants) {
            file::Path other;
            other.setFolderAndName(folder, variant);
            if (other.fileExists())
                other.deleteFile();
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not delete %s", name.text());
        // A bare throw passes on the same object with the context just added; throwing failure by
        // name would copy it and cut a derived type down to com::Exception.
        throw;
    }
}

void AvetmissCollection::findFile(const file::Path& folder, file::Path& path, const com::String& name,
                                  const com::String* alternative)
{
    try {
        // locate tries the name in its exact case and then in any case, so a differently cased
        // name wins over an exact alternative.
        if (locate(folder, name, path))
            return;
        if (alternative && locate(folder, *alternative, path))
            return;
        // Thrown inside the try so that a plain miss gets the same context as a failure from
        // locate.
        throw e::Failure("File not found");
    } catch (com::Exception& failure) {
        addFindContext(failure, name, alternative);
        throw;
    }
}

void AvetmissCollection::findVariantFile(const file::Path& folder, file::Path& path, const com::String& name,
                                         const com::String& alternative, bool& isAlternative,
                                         bool preferAlternative) const
{
    // Before Release 8.0 there is no "A" form: the alternative is not tried, nor named.
    const com::String* variant = release.identity() >= ReleaseEight ? &alternative : nullptr;
    try {
        // With preferAlternative the plain name is not tried, unless the release has no
        // alternative form, in which case the preference is ignored. At release identity 3, true
        // looks for the alternative alone, and false for the name and then the alternative.
        // isAlternative is set on success and keeps its earlier value when this throws.
        if (!(variant && preferAlternative) && locate(folder, name, path)) {
            isAlternative = false;
            return;
        }
        if (variant && locate(folder, *variant, path)) {
            isAlternative = true;
            return;
        }
        throw e::Failure("File not found");
    } catch (com::Exception& failure) {
        addFindContext(failure, name, variant);
        throw;
    }
}

void AvetmissCollection::findZipEntry(ZipReader* zip, ZipReaderFile*& entry, const com::String& name,
                                      const com::String* alternative)
{
    try {
        // The check sits inside the try, so an invalid reader is reported with the names sought,
        // as a missing entry is.
        com::Object::assertValid(zip, "zip", __FILE__, __LINE__);
        if (zip->findFile(entry, name))
            return;
        if (alternative && zip->findFile(entry, *alternative))
            return;
        // Cleared so that the caller is not left holding an entry from a failed search.
        entry = nullptr;
        throw e::Failure("File not found");
    } catch (com::Exception& failure) {
        addFindContext(failure, name, alternative);
        throw;
    }
}

void AvetmissCollection::findVariantZipEntry(ZipReader* zip, ZipReaderFile*& entry, const com::String& name,
                                             const com::String& alternative, bool& isAlternative,
                                             bool preferAlternative) const
{
    // The choice of names follows findVariantFile. locate is not used for archives, so how letter
    // case is treated is up to ZipReader's findFile.
    const com::String* variant = release.identity() >= ReleaseEight ? &alternative : nullptr;
    try {
        com::Object::assertValid(zip, "zip", __FILE__, __LINE__);
        if (!(variant && preferAlternative) && zip->findFile(entry, name)) {
            isAlternative = false;
            return;
        }
        if (variant && zip->findFile(entry, *variant)) {
            isAlternative = true;
            return;
        }
        entry = nullptr;
        throw e::Failure("File not found");
    } catch (com::Exception& failure) {
        addFindContext(failure, name, variant);
        throw;
    }
}
