// Training activities and programs completed: their links, numbers, orders and duplicates, the
// funding and outcome summaries built from the activities, and the Simplify pass.
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "core/comException.h"
#include "system/comProgress.h"

namespace {

// The failure carries the text of the rule as its message, but the source position is the one in
// this helper, so only the rule tells which kind of setter was called. For -1 the converted value
// is 4294967295, which one comparison rejects for either bound.
void checkBound(int32_t as, uint32_t upper, const char* rule)
{
    // Taken unsigned, a negative value is above the bound too.
    if (uint32_t(as) > upper)
        throw e::Assertion(rule, __FILE__, __LINE__);
}

void checkFourDigits(int32_t as) { checkBound(as, 9999u, "as>=0 && as<=9999"); }
void checkFiveDigits(int32_t as) { checkBound(as, 99999u, "as>=0 && as<=99999"); }

// Brings a 64-bit difference down to -1, 0 or 1 before it becomes an int. Narrowing the difference
// itself could lose its sign or its value: 4294967296 would arrive as 0 and read as equal.
int sign(int64_t value) { return (value > 0) - (value < 0); }

// A missing record before every present one, as no date before every date.
template <class Kind>
int compareLinked(const Kind* a, const Kind* b)
{
    // Two missing records compare equal here, as does a record with itself, so below this at most
    // one of the two is null.
    if (a == b)
        return 0;
    if (!a || !b)
        return a ? 1 : -1;
    return Kind::compareByIdentifier(a, b);
}

int compareDates(const com::Clock& a, const com::Clock& b) { return sign(a.value() - b.value()); }

// The bytes of the keys, each with its length, so that no two key sets give the same text.
void appendKey(std::string& out, const com::String& text)
{
    // The length goes in first as four raw bytes, then the text. Without it "ab" with "c" and "a"
    // with "bc" would both give "abc"; with it they begin with the lengths 2 and 1. The bytes are
    // in the machine's own order, so a key is for use in memory and not for a file.
    const uint32_t length = uint32_t(text.length());
    out.append(reinterpret_cast<const char*>(&length), sizeof length);
    out.append(text.text(), size_t(text.length()));
}

// Copies the value as it lies in memory, without a length, because each type has a fixed size. A
// pointer goes in as its address, so two keys agree only when they link to the very same record. A
// type with padding bytes would not suit, since those bytes may differ between equal values.
template <class Value>
void appendBytes(std::string& out, const Value& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// Activities: links

void AvetmissActivity::setOrganisation(AvetmissOrganisation* as) { moveToParent<AvetmissOrganisation>(this, as); }
void AvetmissActivity::setLocation(AvetmissLocation* as) { moveToParent<AvetmissLocation>(this, as); }
void AvetmissActivity::setStudent(AvetmissStudent* as) { moveToParent<AvetmissStudent>(this, as); }
void AvetmissActivity::setModule(AvetmissModule* as) { moveToParent<AvetmissModule>(this, as); }
void AvetmissActivity::setCourse(AvetmissCourse* as) { moveToParent<AvetmissCourse>(this, as); }
void AvetmissActivity::setQualification(AvetmissQualification* as) { moveToParent<AvetmissQualification>(this, as); }

// Each method made here refuses a record that is in no collection before it touches the link. The
// Simplify pass calls unlink directly, since the records it walks come from the collection's own
// list.
#define AVETMISS_REMOVE_FROM(Kind, Name, Parent)                                                                       \
    void Kind::removeFrom##Name()                                                                                      \
    {                                                                                                                  \
        if (!collection())                                                                                             \
            throw e::Assertion("collection()", __FILE__, __LINE__);                                                    \
        unlink<Parent>();                                                                                              \
    }

AVETMISS_REMOVE_FROM(AvetmissActivity, Organisation, AvetmissOrganisation)
AVETMISS_REMOVE_FROM(AvetmissActivity, Location, AvetmissLocation)
AVETMISS_REMOVE_FROM(AvetmissActivity, Student, AvetmissStudent)
AVETMISS_REMOVE_FROM(AvetmissActivity, Module, AvetmissModule)
AVETMISS_REMOVE_FROM(AvetmissActivity, Course, AvetmissCourse)
AVETMISS_REMOVE_FROM(AvetmissActivity, Qualification, AvetmissQualification)
AVETMISS_REMOVE_FROM(AvetmissQualification, Organisation, AvetmissOrganisation)
AVETMISS_REMOVE_FROM(AvetmissQualification, Course, AvetmissCourse)
AVETMISS_REMOVE_FROM(AvetmissQualification, Student, AvetmissStudent)
#undef AVETMISS_REMOVE_FROM

// Activities: numbers

void AvetmissActivity::setScheduledHours(int32_t as)
{
    // The check comes before both assignments, so a refused value leaves the old number and its
    // null flag as they were. The other number setters keep the same order, and each clears the
    // flag together with storing the value.
    checkFourDigits(as);
    scheduledHours = as;
    scheduledHoursNull = false;
}

// The limit depends on the collection, so the activity must already be in one, with its release
// and system set. Five digits are allowed under Release 8.0 or for New South Wales, four
// otherwise: 12000 passes for New South Wales under any release, and for another system only under
// Release 8.0. The value is checked when it is set; this code does not check it again if the
// release or system changes later.
void AvetmissActivity::setTuitionFee(int32_t as)
{
    const AvetmissCollection* owner = collection();
    if (!owner)
        throw e::Assertion("collection()!=0", __FILE__, __LINE__);
    if (owner->release.identity() != avetmisslayout::Release80 &&
        owner->system.identity() != avetmisslayout::NewSouthWales)
        checkFourDigits(as);
    else
        checkFiveDigits(as);
    tuitionFee = as;
    tuitionFeeNull = false;
}

void AvetmissActivity::clearTuitionFee()
{
    // The number goes back to 0 along with the flag, so code that reads the field without looking
    // at the flag gets 0 and not the former fee.
    tuitionFee = 0;
    tuitionFeeNull = true;
}

void AvetmissActivity::setAttendedHours(int32_t as)
{
    checkFourDigits(as);
    attendedHours = as;
    attendedHoursNull = false;
}

void AvetmissActivity::clearAttendedHours()
{
    attendedHours = 0;
    attendedHoursNull = true;
}

void AvetmissActivity::setOtherFees(int32_t as)
{
    checkFiveDigits(as);
    otherFees = as;
    otherFeesNull = false;
}

void AvetmissActivity::clearOtherFees()
{
    otherFees = 0;
    otherFeesNull = true;
}

// The hours that count depend on the national outcome. With 50 scheduled and 12 attended hours,
// outcome "60" gives 0, "40" gives 12 and any other outcome 50. A null number also reads as
// whatever the field holds, so ask hoursIsNull to tell an absent value from a real 0.
int32_t AvetmissActivity::hours() const
{
    if (outcomeNational == com::String("60"))
        return 0;
    if (outcomeNational == com::String("40"))
        return attendedHours;
    return scheduledHours;
}

// Must test the same outcomes as hours, so that the flag belongs to the number returned there.
// Outcome "60" is never null, because its 0 is a definite answer whatever the two hour fields
// hold.
bool AvetmissActivity::hoursIsNull() const
{
    if (outcomeNational == com::String("60"))
        return false;
    if (outcomeNational == com::String("40"))
        return attendedHoursNull;
    return scheduledHoursNull;
}

namespace {

// The first link the release and system require that the activity lacks, as the notices name
// it; null when complete.
const char* missingLink(const AvetmissActivity* activity, avetmiss::AvetmissRelease release,
                        avetmiss::AvetmissSystem system)
{
    // The tests run in a fixed order and the first gap is the one named, so an activity without
    // location and client is reported for its location alone. A missing program (course) is never
    // a gap here, under any release.
    const bool is80 = release.identity() == avetmisslayout::Release80;
    if (is80 && !activity->organisation())
        return "training organisation";
    if (!activity->location())
        return "delivery location";
    if (!activity->student())
        return "client";
    if (!activity->module())
        return "subject";
    if (is80 && system.identity() == avetmisslayout::Victoria && !activity->qualification())
        return "program completed";
    return nullptr;
}

// For a program completed the three links are required whatever the release and system, which is
// why this overload takes neither.
const char* missingLink(const AvetmissQualification* record)
{
    if (!record->organisation())
        return "training organisation";
    if (!record->course())
        return "program";
    if (!record->student())
        return "client";
    return nullptr;
}

}  // namespace

bool AvetmissActivity::isIncomplete(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system) const
{
    return missingLink(this, release, system) != nullptr;
}

// Activities: orders

int AvetmissActivity::compareByStudent(const AvetmissActivity* a, const AvetmissActivity* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    // A result other than 0 settles the order at once; 0 passes on to the next key. The three
    // orders of activities share the same five keys and differ only in which come first.
    if (int order = compareLinked(a->student(), b->student()))
        return order;
    if (int order = compareDates(a->commencementDate, b->commencementDate))
        return order;
    if (int order = compareLinked(a->course(), b->course()))
        return order;
    if (int order = compareLinked(a->module(), b->module()))
        return order;
    // Sequence separates activities whose other keys are all equal, such as two enrolments of one
    // client in the same subject from the same day.
    return a->sequence - b->sequence;
}

int AvetmissActivity::compareByCourse(const AvetmissActivity* a, const AvetmissActivity* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    if (int order = compareLinked(a->course(), b->course()))
        return order;
    if (int order = compareDates(a->commencementDate, b->commencementDate))
        return order;
    if (int order = compareLinked(a->student(), b->student()))
        return order;
    if (int order = compareLinked(a->module(), b->module()))
        return order;
    return a->sequence - b->sequence;
}

int AvetmissActivity::compareByCommencementDate(const AvetmissActivity* a, const AvetmissActivity* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    if (int order = compareDates(a->commencementDate, b->commencementDate))
        return order;
    if (int order = compareLinked(a->course(), b->course()))
        return order;
    if (int order = compareLinked(a->student(), b->student()))
        return order;
    if (int order = compareLinked(a->module(), b->module()))
        return order;
    return a->sequence - b->sequence;
}

// Programs completed

void AvetmissQualification::setOrganisation(AvetmissOrganisation* as) { moveToParent<AvetmissOrganisation>(this, as); }
void AvetmissQualification::setCourse(AvetmissCourse* as) { moveToParent<AvetmissCourse>(this, as); }
void AvetmissQualification::setStudent(AvetmissStudent* as) { moveToParent<AvetmissStudent>(this, as); }

void AvetmissQualification::setUniqueSupervisedHours(int32_t as)
{
    checkFiveDigits(as);
    uniqueSupervisedHours = as;
    uniqueSupervisedHoursNull = false;
}

// Links are compared by address, so two client records with equal identifiers still count as
// different, while two records that both lack a client agree on it. The organisation is not
// compared. duplicateKey must cover the same six values: a key added to one belongs in the other
// as well.
bool AvetmissQualification::sameAs(const AvetmissQualification* other) const
{
    COM_ASSERT(other);
    return course() == other->course() && student() == other->student() && year == other->year &&
        completionDate == other->completionDate && commencementDate == other->commencementDate &&
        enrolmentIdentifier() == other->enrolmentIdentifier();
}

bool AvetmissQualification::isIncomplete(avetmiss::AvetmissRelease, avetmiss::AvetmissSystem) const
{
    return missingLink(this) != nullptr;
}

// The caller owns the set, and what it held before is lost. It receives the activities linked to
// this program completed at the time of the call; later links do not show up in it.
void AvetmissQualification::collectActivities(adt::SortedSet<AvetmissActivity>* answer) const
{
    com::Object::assertValid(answer, "answer", __FILE__, __LINE__);
    answer->clear();
    com::Contains<AvetmissQualification, AvetmissActivity>::Iterate walk(this);
    while (AvetmissActivity* activity = walk.next())
        answer->insert(activity);
}

int AvetmissQualification::compareByStudent(const AvetmissQualification* a, const AvetmissQualification* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    if (int order = compareLinked(a->student(), b->student()))
        return order;
    return a->sequence - b->sequence;
}

int AvetmissQualification::compareByCourse(const AvetmissQualification* a, const AvetmissQualification* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    if (int order = compareLinked(a->course(), b->course()))
        return order;
    if (int order = compareLinked(a->student(), b->student()))
        return order;
    return a->sequence - b->sequence;
}

namespace {

// The keys sameAs compares, as one text.
std::string duplicateKey(const AvetmissQualification* record)
{
    // The course and student enter as addresses, so a key means something only while those records
    // exist. Simplify keeps to this: it uses the keys in its second step and removes courses and
    // students only in later ones.
    std::string key;
    appendBytes(key, record->course());
    appendBytes(key, record->student());
    appendKey(key, record->year);
    appendBytes(key, record->completionDate.value());
    appendBytes(key, record->commencementDate.value());
    appendKey(key, record->enrolmentIdentifier());
    return key;
}

}  // namespace

// Keeps the given record and removes the ones after it in the list that sameAs finds alike; a
// duplicate that stands before it stays. To clear a whole list, call it from the front onwards.
// Unlike Simplify, it neither compares the lines nor moves the activities of a removed record to
// the one kept.
void AvetmissCollection::removeDuplicateQualifications(AvetmissQualification* record)
{
    com::Object::assertValid(record, "record", __FILE__, __LINE__);
    COM_ASSERT(record->collection() == this);
    AvetmissQualification* later = record->nextEntry();
    while (later) {
        // Taken before the removal, after which the record's own place in the list can no longer
        // be relied on.
        AvetmissQualification* next = later->nextEntry();
        if (later->sameAs(record))
            remove(later);
        later = next;
    }
}

// Summaries

bool AvetmissFunding::matches(const AvetmissActivity* activity) const
{
    return fundingState == activity->fundingState && purchasingContract == activity->purchasingContract &&
        purchasingSchedule == activity->purchasingSchedule;
}

void AvetmissFunding::setKeysFrom(const AvetmissActivity* activity)
{
    fundingState = activity->fundingState;
    purchasingContract = activity->purchasingContract;
    purchasingSchedule = activity->purchasingSchedule;
}

bool AvetmissOutcome::matches(const AvetmissActivity* activity) const
{
    return outcomeNational == activity->outcomeNational && outcomeOrganisation == activity->outcomeOrganisation;
}

void AvetmissOutcome::setKeysFrom(const AvetmissActivity* activity)
{
    outcomeNational = activity->outcomeNational;
    outcomeOrganisation = activity->outcomeOrganisation;
}

namespace {

// The first parameter is never read. Its type alone picks the overload for the summary being
// built, so collectSummaries can pass a null pointer.
std::string summaryKey(const AvetmissFunding*, const AvetmissActivity* activity)
{
    std::string key;
    appendKey(key, activity->fundingState);
    appendKey(key, activity->purchasingContract);
    appendKey(key, activity->purchasingSchedule);
    return key;
}

std::string summaryKey(const AvetmissOutcome*, const AvetmissActivity* activity)
{
    std::string key;
    appendKey(key, activity->outcomeNational);
    appendKey(key, activity->outcomeOrganisation);
    return key;
}

std::string summaryKey(const AvetmissRAPTFunding*, const AvetmissRAPTEnrolment* enrolment)
{
    std::string key;
    appendKey(key, enrolment->contractedProgramOfStudy);
    appendKey(key, enrolment->intake);
    return key;
}

// Whether the record has the summary's keys, byte for byte (a NUL included).
bool sameBytes(const com::String& a, const com::String& b)
{
    // The readers share one text among the records of each short code.
    return a.length() == b.length() &&
        (a.text() == b.text() || std::memcmp(a.text(), b.text(), size_t(a.length())) == 0);
}
// Each overload must compare exactly the fields that summaryKey writes for the same summary. If it
// compared fewer, the quick tries in collectSummaries would put a record under a summary that the
// map would not have chosen.
bool hasKeys(const AvetmissFunding* summary, const AvetmissActivity* activity)
{
    return sameBytes(summary->fundingState, activity->fundingState) &&
        sameBytes(summary->purchasingContract, activity->purchasingContract) &&
        sameBytes(summary->purchasingSchedule, activity->purchasingSchedule);
}
bool hasKeys(const AvetmissOutcome* summary, const AvetmissActivity* activity)
{
    return sameBytes(summary->outcomeNational, activity->outcomeNational) &&
        sameBytes(summary->outcomeOrganisation, activity->outcomeOrganisation);
}
bool hasKeys(const AvetmissRAPTFunding* summary, const AvetmissRAPTEnrolment* enrolment)
{
    return sameBytes(summary->contractedProgramOfStudy, enrolment->contractedProgramOfStudy) &&
        sameBytes(summary->intake, enrolment->intake);
}

// The summaries' own names for taking their keys and counting their records.
void takeKeys(AvetmissFunding* summary, const AvetmissActivity* activity) { summary->setKeysFrom(activity); }
void takeKeys(AvetmissOutcome* summary, const AvetmissActivity* activity) { summary->setKeysFrom(activity); }
void takeKeys(AvetmissRAPTFunding* summary, const AvetmissRAPTEnrolment* enrolment) { summary->setKey(enrolment); }
// Returns a reference so that the shared template can increment the count, whose field has a
// different name in the RAPT summary.
int32_t& recordCount(AvetmissFunding* summary) { return summary->activityCount; }
int32_t& recordCount(AvetmissOutcome* summary) { return summary->activityCount; }
int32_t& recordCount(AvetmissRAPTFunding* summary) { return summary->enrolmentCount; }

}  // namespace

// Rebuilds the summaries of one kind from the records in the collection. For outcomes A, A, B, A
// the first record creates a summary, the second matches the last one used, the third finds
// nothing and creates another, and the fourth misses the last one but matches among the first
// made. Everything from an earlier run is dropped first, so calling it again does not count a
// record twice.
template <class Summary, class Child>
void AvetmissCollection::collectSummaries(com::Progress* progress, int32_t& count)
{
    com::Contains<AvetmissCollection, Summary>& summaries = list<Summary>();
    while (Summary* summary = summaries.first()) {
        // The records are detached from the old summary before it goes, so that they are free to
        // join a new one and stay in the collection.
        summary->children().removeAll();
        summaries.remove(summary);
    }
    count = 0;

    // The list stays in the order of compare; the map finds an activity's summary at once.
    std::unordered_map<std::string, Summary*> byKeys;
    const int32_t total = _counts[Child::File].records;
    int32_t done = 0;
    typename com::Contains<AvetmissCollection, Child>::Iterate walk(this);
    // Records of one summary tend to follow each other: the last one found is tried first, then
    // the first few made (a set has a handful of outcomes and fundings, and nearly every record
    // one of them), and only then the map, whose key is a text made for the record.
    Summary* last = nullptr;
    // Bounds the scan for each record. A ninth summary and those after it are still found, through
    // the last one used or through the map.
    constexpr int Tried = 8;
    Summary* firstMade[Tried];
    int made = 0;
    while (Child* record = walk.next()) {
        Summary* found = last && hasKeys(last, record) ? last : nullptr;
        // The summary used last has already failed the comparison, so it is passed over here.
        for (int at = 0; !found && at < made; ++at)
            if (firstMade[at] != last && hasKeys(firstMade[at], record))
                found = firstMade[at];
        if (!found) {
            // Looking up a key that is not there inserts a null pointer, which is how a new
            // summary is recognised. The reference into the map stays good until it is filled
            // below, because nothing else is inserted in between.
            Summary*& byKey = byKeys[summaryKey(static_cast<Summary*>(nullptr), record)];
            if (!byKey) {
                Summary* summary = new Summary();
                takeKeys(summary, record);
                Summary* after = summaries.first();
                // Walks past summaries that compare equal as well, so among equals the one created
                // first stays first.
                while (after && Summary::compare(after, summary) <= 0)
                    after = after->nextEntry();
                if (after)
                    summaries.addBefore(summary, after);
                else
                    summaries.add(summary);
                // Gives up the creator's reference now that the list holds the summary. The map
                // and the array keep plain pointers, which is enough because no summary is removed
                // during the walk.
                summary->release();
                ++count;
                byKey = summary;
                if (made < Tried)
                    firstMade[made++] = summary;
            }
            found = byKey;
        }
        last = found;
        found->children().add(record);
        ++recordCount(found);
        if (progress)
            progress->setPercent(++done, total);
    }
    // Reports the end even if the walk met fewer records than the count announced.
    if (progress)
        progress->setPercent(total, total);
}

void AvetmissCollection::collectFundings(com::Progress* progress)
{
    collectSummaries<AvetmissFunding, AvetmissActivity>(progress, fundingCount);
}

void AvetmissCollection::collectOutcomes(com::Progress* progress)
{
    collectSummaries<AvetmissOutcome, AvetmissActivity>(progress, outcomeCount);
}

void AvetmissCollection::collectRAPTFundings(com::Progress* progress)
{
    collectSummaries<AvetmissRAPTFunding, AvetmissRAPTEnrolment>(progress, raptFundingCount);
}

// Simplify

namespace {

// The names are indexed by the File constant of each kind, so their order must follow those
// constants and the argument must be from 0 to 11; nothing checks it. A new kind needs its name at
// the matching place.
const char* kindName(int file)
{
    static const char* const names[] = {
        "training organisation",
        "delivery location",
        "program",
        "subject",
        "client",
        "postal details",
        "disability",
        "prior educational achievement",
        "training activity",
        "program completed",
        "RAPT student",
        "RAPT enrolment",
    };
    return names[file];
}

// The client a notice belongs to: a client's own identifier, or the one reached through the link
// of the five kinds that have it. It is empty for other kinds and for a record without a client.
// The choice is made at compile time because the other kinds need not have a student method at
// all.
template <class Kind>
com::String studentOf(const Kind* record)
{
    if constexpr (std::is_same_v<Kind, AvetmissStudent>)
        return record->identifier();
    else if constexpr (std::is_same_v<Kind, AvetmissActivity> || std::is_same_v<Kind, AvetmissQualification> ||
                       std::is_same_v<Kind, AvetmissPostal> || std::is_same_v<Kind, AvetmissDisability> ||
                       std::is_same_v<Kind, AvetmissPriorEducation>)
        return record->student() ? record->student()->identifier() : com::String("");
    else
        return com::String("");
}

template <class Kind>
com::String keyOf(const Kind* record)
{
    // An activity is told by the identifier of its subject, and by an empty text when it has none,
    // which happens when it is removed for that very reason.
    if constexpr (std::is_same_v<Kind, AvetmissActivity>)
        return record->module() ? record->module()->identifier() : com::String("");
    else
        return record->identifier();
}

}  // namespace

// Call it while the record's links are still in place, since the key and the client are read
// through them. It adds at the end, and simplify relies on that when it completes the notice just
// made through notices.back().
template <class Kind>
void AvetmissCollection::notice(std::vector<AvetmissSimplifyNotice>& notices, Kind* record, const com::String& reason)
{
    AvetmissSimplifyNotice told;
    told.file = Kind::File;
    told.key = keyOf(record);
    told.student = studentOf(record);
    told.reason = reason;
    told.record = record;
    notices.push_back(told);
}

// Tells every child of the record's list that its removal will take with it.
template <class Child, class Parent>
void AvetmissCollection::noticeChildren(std::vector<AvetmissSimplifyNotice>& notices, Parent* parent)
{
    const com::String reason = com::String::formatted("Removed by Simplify with its %s", kindName(Parent::File));
    typename com::Contains<Parent, Child>::Iterate walk(parent);
    // Nothing is removed during this walk; the children go later, together with the parent. A
    // child that does not belong to this collection gets no notice.
    while (Child* child = walk.next())
        if (child->collection() == this)
            notice(notices, child, reason);
}

template <class Kind>
void AvetmissCollection::simplifyRemove(std::vector<AvetmissSimplifyNotice>& notices, Kind* record,
                                        const com::String& reason)
{
    // The notices come before the removal, the record's own first and then those of its children.
    // Courses and subjects need no branch, because simplify removes them only once they have no
    // activities or programs completed left.
    notice(notices, record, reason);
    if constexpr (std::is_same_v<Kind, AvetmissLocation>) {
        noticeChildren<AvetmissActivity>(notices, record);
    } else if constexpr (std::is_same_v<Kind, AvetmissStudent>) {
        noticeChildren<AvetmissPostal>(notices, record);
        noticeChildren<AvetmissDisability>(notices, record);
        noticeChildren<AvetmissPriorEducation>(notices, record);
        noticeChildren<AvetmissActivity>(notices, record);
        noticeChildren<AvetmissQualification>(notices, record);
    }
    remove(record);
}

// Walks one list, removing each record `reasonFor` names a reason for (null: it stays). The next
// record is taken before a removal: no removal of the pass takes a record of the list walked.
template <class Kind, class Reason>
void AvetmissCollection::simplifyList(std::vector<AvetmissSimplifyNotice>& notices, Reason reasonFor)
{
    Kind* record = list<Kind>().first();
    while (record) {
        // Holds the record until the end of the turn, so it stays valid while it is taken out of
        // the collection.
        com::Retained<Kind> keep(record);
        Kind* next = record->nextEntry();
        const com::String reason = reasonFor(record);
        // An empty text is the answer that keeps a record; any other text removes it and becomes
        // the reason in its notice.
        if (!reason.isEmpty())
            simplifyRemove(notices, record, reason);
        record = next;
    }
}

// The order of the steps matters, since a removal can leave other records without children. A
// location without organisation takes its activities with it; if one of them was the only activity
// of its subject, the subject then goes in its own step, which must come later. Training
// organisations and RAPT students are never removed. The notices are added to what the vector
// already holds.
void AvetmissCollection::simplify(std::vector<AvetmissSimplifyNotice>& notices)
{
    const avetmiss::AvetmissRelease passRelease = release;
    const avetmiss::AvetmissSystem passSystem = system;
    // Shared by the first two steps: it is asked again for each activity that the second step
    // unlinks.
    auto activityReason = [&](AvetmissActivity* activity) {
        const char* missing = missingLink(activity, passRelease, passSystem);
        return missing ? com::String::formatted("Removed by Simplify: training activity without %s", missing)
                       : com::String("");
    };

    // 1. Activities that lack a link the release and system require.
    simplifyList<AvetmissActivity>(notices, activityReason);

    // 2. Programs completed: of the records the duplicate rule (sameAs) finds alike, a later one
    // whose line is the first's in every field goes, its activities moved to the first; a later one
    // whose line differs (a parchment of its own, another issue) stays beside it, for the file's
    // uniqueness check to refuse with the fields that differ: dropping it would lose what only it
    // holds. An incomplete record goes, its activities unlinked (and removed when that leaves them
    // incomplete). Activities are training that happened: they are never dropped with the record
    // that named them.
    AvetmissLineFormat format;
    format.release = passRelease;
    format.system = passSystem;
    // Holds the records that stay, in list order. One key can have several, because records that
    // are alike but have different lines are all kept.
    std::unordered_map<std::string, std::vector<AvetmissQualification*>> alike;
    // Where an activity names its program completed: Victoria's program enrolment identifier from
    // Release 8.0, else its program.
    const bool namesItsRecord =
        passSystem.identity() == avetmisslayout::Victoria && passRelease.identity() == avetmisslayout::Release80;
    const int movedField = namesItsRecord ? 42 : 4;
    AvetmissQualification* record = list<AvetmissQualification>().first();
    while (record) {
        com::Retained<AvetmissQualification> keep(record);
        AvetmissQualification* next = record->nextEntry();
        AvetmissQualification* kept = nullptr;
        const std::string keys = duplicateKey(record);
        auto found = alike.find(keys);
        // A record is compared with each one kept under its key, not just the first. If B differs
        // from A, and C has the same line as B, then C fails against A and is merged into B.
        // Incomplete records are never entered, so activities move only to a complete one.
        if (found != alike.end())
            for (AvetmissQualification* earlier : found->second)
                if (avetmisslayout::differingFields(*earlier, *record, format).empty()) {
                    kept = earlier;
                    break;
                }
        if (kept) {
            notice(notices, record,
                   com::String("Merged by Simplify into an earlier program completed whose line is the same"));
            // Both values complete the notice just added for the record, so they must be set
            // before the loop adds notices for the activities.
            notices.back().other = kept;
            notices.back().field = avetmisslayout::uniqueKeyOf(*record, format).back();
            // Setting the new link takes the activity out of this record's list, so the first
            // entry is a different one each time and the loop ends when the list is empty. The
            // record is removed only after that and takes no activity with it.
            while (AvetmissActivity* activity = record->children<AvetmissActivity>().first()) {
                activity->setQualification(kept);
                notice(notices, activity,
                       com::String("Moved by Simplify to an earlier program completed that is the same"));
                notices.back().field = movedField;
            }
            remove(record);
        } else if (const char* missing = missingLink(record)) {
            notice(notices, record,
                   com::String::formatted("Removed by Simplify: program completed without %s", missing));
            const com::String unlinked =
                com::String::formatted("Unlinked by Simplify from a program completed without %s", missing);
            while (AvetmissActivity* activity = record->children<AvetmissActivity>().first()) {
                com::Retained<AvetmissActivity> held(activity);
                activity->unlink<AvetmissQualification>();
                // Asked only after the unlinking, because that may be what makes the activity
                // incomplete. For Victoria under Release 8.0 it now lacks its program completed
                // and is removed; elsewhere it stays with the notice that it was unlinked.
                const com::String removal = activityReason(activity);
                if (removal.isEmpty())
                    notice(notices, activity, unlinked);
                else
                    simplifyRemove(notices, activity, removal);
            }
            remove(record);
        } else {
            // Only a complete record that was not merged gets here, and it becomes a candidate for
            // the later ones to merge into.
            alike[keys].push_back(record);
        }
        record = next;
    }

    // 3 to 8. Records nothing reports on.
    simplifyList<AvetmissLocation>(notices, [](AvetmissLocation* location) {
        // Tested before the activities, so a location that has neither is reported for its
        // organisation. This is the case in which a location can still have activities, and they
        // are removed with it.
        if (!location->organisation())
            return com::String("Removed by Simplify: delivery location without training organisation");
        if (!location->children<AvetmissActivity>().first())
            return com::String("Removed by Simplify: delivery location without training activities");
        return com::String("");
    });
    simplifyList<AvetmissCourse>(notices, [](AvetmissCourse* course) {
        return course->children<AvetmissActivity>().first() || course->children<AvetmissQualification>().first()
            ? com::String("")
            : com::String("Removed by Simplify: program without training activities or programs completed");
    });
    simplifyList<AvetmissModule>(notices, [](AvetmissModule* module) {
        return module->children<AvetmissActivity>().first()
            ? com::String("")
            : com::String("Removed by Simplify: subject without training activities");
    });
    // Runs after the locations, whose removal may have taken a client's last activity. A client
    // that goes here can still have postal details, disabilities and prior education, which get
    // notices of their own.
    simplifyList<AvetmissStudent>(notices, [](AvetmissStudent* student) {
        return student->children<AvetmissActivity>().first() || student->children<AvetmissQualification>().first()
            ? com::String("")
            : com::String("Removed by Simplify: client without training activities or programs completed");
    });
    // Makes the test for the three kinds that describe a client. The name is captured by value
    // because the inner function outlives the call that made it, and its auto parameter lets one
    // body serve all three types.
    auto withoutClient = [](const char* kind) {
        return [kind](auto* part) {
            return part->student() ? com::String("")
                                   : com::String::formatted("Removed by Simplify: %s without client", kind);
        };
    };
    // The parts of clients removed above are already gone, so these three passes find the ones
    // that had no client to begin with.
    simplifyList<AvetmissPostal>(notices, withoutClient("postal details"));
    simplifyList<AvetmissDisability>(notices, withoutClient("disability"));
    simplifyList<AvetmissPriorEducation>(notices, withoutClient("prior educational achievement"));
    simplifyList<AvetmissRAPTEnrolment>(notices, [](AvetmissRAPTEnrolment* enrolment) {
        return enrolment->parentOf<AvetmissRAPTStudent>()
            ? com::String("")
            : com::String("Removed by Simplify: RAPT enrolment without RAPT student");
    });
}
