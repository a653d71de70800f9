// Training activities and programs completed: the columns of their numbers and dates, the key
// readers, the bounds of the numbers, the hours, the summaries, the orders, the duplicates and the
// Simplify pass with its notices.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "support/AvetmissTestSupport.h"

// Named, not anonymous: the tests of the module build as one unit.
namespace activitiestest {

using avetmisstest::failureOf;
using avetmisstest::text;

// These numbers are cast straight to the release and system enumerations in collectionOf, so they
// must stay equal to the enumerators' values.
constexpr int R61 = 1, R70 = 2, R80 = 3;
constexpr int NSW = 1, VIC = 2, SA = 4, NCVER = 9;

// Takes plain numbers so that the case tables below can hold release and system as int columns.
AvetmissCollection* collectionOf(int release, int system)
{
    return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
}

// Goes through NatField's own reader, so tests write a date in the eight digits of the files:
// "01022024" is 1 February 2024.
com::Clock dateOf(const char* ddmmyyyy)
{
    com::String field(ddmmyyyy);
    com::Clock date;
    NatField::readDate(field, date);
    return date;
}

// The record joins the collection first and gets its key afterwards. Nothing here looks for a
// record that already has the key, so calling it twice with one key, as several tests do on
// purpose, gives two records.
template <class Kind>
Kind* keyed(AvetmissCollection* collection, const char* key)
{
    Kind* record = collection->add<Kind>();
    record->setIdentifier(com::String(key));
    return record;
}

// One organisation, location, client, subject and program, linked as the export links them.
struct World {
    AvetmissCollection* collection;
    AvetmissOrganisation* organisation;
    AvetmissLocation* location;
    AvetmissStudent* student;
    AvetmissModule* module;
    AvetmissCourse* course;

    // The collection is made in the initialiser list because each record in the body is added to
    // it.
    World(int release, int system) : collection(collectionOf(release, system))
    {
        organisation = keyed<AvetmissOrganisation>(collection, "O1");
        location = keyed<AvetmissLocation>(collection, "L1");
        // Needed for a world that Simplify leaves alone: a later case shows a location without
        // organisation being removed under 7.0, along with its activities.
        location->setOrganisation(organisation);
        student = keyed<AvetmissStudent>(collection, "S1");
        module = keyed<AvetmissModule>(collection, "M1");
        course = keyed<AvetmissCourse>(collection, "C1");
    }

    // Gives an activity every link but the program completed, which is set when one is passed.
    // Tests of a missing link start from here and take one link away.
    AvetmissActivity* activity(AvetmissQualification* qualification = nullptr)
    {
        AvetmissActivity* activity = collection->addActivity();
        activity->setOrganisation(organisation);
        activity->setLocation(location);
        activity->setStudent(student);
        activity->setModule(module);
        activity->setCourse(course);
        if (qualification)
            activity->setQualification(qualification);
        return activity;
    }
    // The default empty key matters: repeated calls give records alike in key, organisation,
    // course and student, which is what the duplicate tests start from.
    AvetmissQualification* qualification(const char* key = "")
    {
        AvetmissQualification* record = keyed<AvetmissQualification>(collection, key);
        record->setOrganisation(organisation);
        record->setCourse(course);
        record->setStudent(student);
        return record;
    }
};

// Writes under the release and system of the activity's own collection, so the activity must still
// belong to one.
std::string line(const AvetmissActivity* activity)
{
    com::String out("");
    activity->writeLine(activity->collection()->release, activity->collection()->system, out);
    return text(out);
}

// Joins the problems one to a line, so a test can search the whole text for a file name or a
// message and print it when the search fails.
std::string problemsOf(const AvetmissCollection* collection)
{
    std::string out;
    for (const AvetmissReadProblem& problem : collection->readProblems())
        out += std::string(problem.text().text()) + "\n";
    return out;
}

// Flattens each notice to file|key|student|reason, as in "8||S1|Removed by Simplify: training
// activity without subject", where the empty part is the missing key. Comparing the whole text
// checks number, order and wording of the notices at once.
std::string noticesText(const std::vector<AvetmissSimplifyNotice>& notices)
{
    std::string out;
    for (const AvetmissSimplifyNotice& notice : notices)
        out += std::to_string(notice.file) + "|" + text(notice.key) + "|" + text(notice.student) + "|" +
            text(notice.reason) + "\n";
    return out;
}

// Follows the parent's own chain of children until the walk gives null, so the result shows the
// order in which the parent holds them, not just which ones it has.
template <class Parent, class Child>
std::vector<Child*> childrenOf(Parent* parent)
{
    std::vector<Child*> out;
    typename com::Contains<Parent, Child>::Iterate walk(parent);
    while (Child* child = walk.next())
        out.push_back(child);
    return out;
}

// The offsets given to substr count from zero, so offset 52 is the 53rd character of the line.
TEST(AvetmissActivityLines, NumbersDatesAndTheProgramCompletedKeyStandAtTheirColumns)
{
    World eight(R80, NCVER);
    AvetmissActivity* activity = eight.activity();
    activity->startDate = dateOf("01022024");
    activity->setTuitionFee(12345);
    activity->setScheduledHours(7);
    const std::string written = line(activity);
    EXPECT_EQ("01022024", written.substr(52, 8));
    EXPECT_EQ("12345", written.substr(117, 5));
    // A value shorter than its field is filled with zeros on the left: 7 in four places is "0007".
    EXPECT_EQ("0007", written.substr(153, 4));

    World sixOne(R61, NCVER);
    AvetmissActivity* older = sixOne.activity();
    older->setScheduledHours(7);
    older->specialProgram = com::String("SP");
    const std::string olderLine = line(older);
    // The scheduled hours again, but the 6.1 line holds them at offset 62 where the 8.0 line has
    // them at 153.
    EXPECT_EQ("0007", olderLine.substr(62, 4));
    // Without a length, substr runs to the end of the line. Two letters and eight blanks therefore
    // also fix the line at 122 + 10 = 132 characters, with no line end after them.
    EXPECT_EQ(std::string("SP") + std::string(8, ' '), olderLine.substr(122));

    // The Victorian 8.0 line ends with its program completed record's key, or blanks.
    World victoria(R80, VIC);
    AvetmissActivity* linked = victoria.activity(victoria.qualification("ENROL-1"));
    AvetmissActivity* unlinked = victoria.activity();
    // The key's 7 characters and 43 blanks make a field of 50, so the line must end at 254 + 50 =
    // 304.
    EXPECT_EQ("ENROL-1" + std::string(43, ' '), line(linked).substr(254));
    EXPECT_EQ(std::string(50, ' '), line(unlinked).substr(254));

    // 99999 unique supervised hours in the Victorian program completed line.
    AvetmissQualification* completed = victoria.qualification("ENROL-2");
    completed->setUniqueSupervisedHours(99999);
    com::String completedLine("");
    completed->writeLine(victoria.collection->release, victoria.collection->system, completedLine);
    // The largest value the setter accepts fills all five places of the field.
    EXPECT_EQ("99999", text(completedLine).substr(88, 5));
}

// What a line with blank keys links to once read.
TEST(AvetmissActivityLines, BlankKeysLinkAsTheirKindsRequire)
{
    // Written with no link at all: every key blank.
    const std::string blanks = line(collectionOf(R80, VIC)->addActivity());

    // A fresh collection, so the records counted below are those added here and those the reading
    // makes.
    AvetmissCollection* read = collectionOf(R80, VIC);
    // Stands ahead of the two records with empty keys, so that linking to whichever record comes
    // first would be noticed.
    AvetmissQualification* keyedFirst = keyed<AvetmissQualification>(read, "K");
    AvetmissQualification* firstEmpty = keyed<AvetmissQualification>(read, "");
    keyed<AvetmissQualification>(read, "");
    AvetmissActivity* one = read->readActivityLine(avetmisstest::bytes(blanks), 1);
    AvetmissActivity* two = read->readActivityLine(avetmisstest::bytes(blanks), 2);

    // No course, and none made.
    EXPECT_EQ(nullptr, one->course());
    // A count of zero shows that the blank course key did not leave a placeholder behind either.
    EXPECT_EQ(0, read->counts(AvetmissCourse::File).records);
    // One shared placeholder for each other blank key, each line told.
    EXPECT_EQ(one->student(), two->student());
    // Equal pointers mean that the second line found the placeholder made for the first instead of
    // making another.
    EXPECT_EQ(one->location(), two->location());
    EXPECT_EQ(one->module(), two->module());
    EXPECT_EQ(one->organisation(), two->organisation());
    // Stops the test here if a link is null, since the next check follows the student pointer.
    ASSERT_TRUE(one->student() && one->location() && one->module());
    EXPECT_TRUE(one->student()->placeholder && one->student()->identifier().isEmpty());
    // The first program completed record with an empty key, no placeholder.
    EXPECT_NE(keyedFirst, one->qualification());
    // Two records have the empty key; both lines must take the one added earlier.
    EXPECT_EQ(firstEmpty, one->qualification());
    EXPECT_EQ(firstEmpty, two->qualification());
    // The three records added above, so reading the two lines made no further one.
    EXPECT_EQ(3, read->counts(AvetmissQualification::File).records);
    const std::string problems = problemsOf(read);
    for (const char* file : {"NAT00010.txt", "NAT00020.txt", "NAT00080.txt", "NAT00060.txt"})
        EXPECT_NE(std::string::npos, problems.find(std::string("no record with key \"\" in ") + file)) << file;
    // The course and the program completed are the two blank keys that are not reported: the one
    // is left without a link, the other finds a record with an empty key.
    EXPECT_EQ(std::string::npos, problems.find("NAT00030")) << problems;
    EXPECT_EQ(std::string::npos, problems.find("NAT00130")) << problems;

    // A program completed line's blank course key links a placeholder course, which Simplify
    // takes for a course.
    World world(R70, NCVER);
    AvetmissQualification* source = world.qualification();
    // Makes the written line carry a blank course key while its organisation and student keys stay
    // filled.
    source->removeFromCourse();
    com::String completedLine("");
    source->writeLine(world.collection->release, world.collection->system, completedLine);
    // Taken out before the line is read back, so the record read is the one program completed in
    // the collection and the check on the first of the list after Simplify is about it.
    world.collection->removeQualification(source);
    AvetmissQualification* completed = world.collection->readQualificationLine(completedLine, 1);
    ASSERT_TRUE(completed->course());
    EXPECT_TRUE(completed->course()->identifier().isEmpty());
    std::vector<AvetmissSimplifyNotice> notices;
    world.collection->simplify(notices);
    // Still in the list after Simplify, so the placeholder course was enough to make the record
    // complete.
    EXPECT_EQ(completed, world.collection->list<AvetmissQualification>().first());
    EXPECT_EQ(std::string::npos, noticesText(notices).find("program completed without")) << noticesText(notices);
}

TEST(AvetmissActivityNumbers, BoundsByReleaseAndSystemAndTheHoursThatCount)
{
    // Pieces of the assertion texts that the setters fail with. In the table an empty failure
    // means that the value must be accepted.
    const std::string four = "as>=0 && as<=9999", five = "as>=0 && as<=99999";
    // The tuition fee's upper bound depends on release and system: 10000 is refused for Victoria
    // under 7.0 but accepted for Victoria under 8.0 and for New South Wales under 7.0. The other
    // setters are tried under one release and system, at or just past a bound.
    const struct {
        int release;
        int system;
        const char* setter;
        int value;
        std::string failure;
    } cases[] = {
        {R70, VIC, "tuition", 10000, four},       {R80, VIC, "tuition", 10000, ""},
        {R70, NSW, "tuition", 10000, ""},         {R80, NCVER, "tuition", 99999, ""},
        {R80, NCVER, "tuition", 100000, five},    {R61, SA, "tuition", -1, four},
        {R80, NCVER, "scheduled", 10000, four},   {R80, NCVER, "attended", -1, four},
        {R80, NCVER, "other", 100000, five},      {R80, NCVER, "other", 99999, ""},
        {R80, NCVER, "supervised", 100000, five}, {R80, NCVER, "supervised", 99999, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.setter) + " " + std::to_string(each.value) + " release " +
                     std::to_string(each.release) + " system " + std::to_string(each.system));
        // A new collection and new records for each case, so the null flags checked after a
        // refusal cannot have been cleared by an earlier case.
        AvetmissCollection* collection = collectionOf(each.release, each.system);
        AvetmissActivity* activity = collection->addActivity();
        AvetmissQualification* completed = collection->addQualification();
        // Copied to a string so that the comparisons below are of text and not of pointers.
        const std::string setter = each.setter;
        const std::string failure = failureOf([&] {
            if (setter == "tuition")
                activity->setTuitionFee(each.value);
            else if (setter == "scheduled")
                activity->setScheduledHours(each.value);
            else if (setter == "attended")
                activity->setAttendedHours(each.value);
            else if (setter == "other")
                activity->setOtherFees(each.value);
            else
                completed->setUniqueSupervisedHours(each.value);
        });
        if (each.failure.empty()) {
            EXPECT_EQ("", failure);
        } else {
            EXPECT_NE(std::string::npos, failure.find(each.failure)) << failure;
            // A refused value changes nothing.
            EXPECT_TRUE(activity->tuitionFeeNull && activity->scheduledHoursNull && activity->attendedHoursNull &&
                        activity->otherFeesNull && completed->uniqueSupervisedHoursNull);
        }
    }

    // The tuition fee's bound is the collection's: without one there is none to take.
    AvetmissCollection* owner = collectionOf(R80, NCVER);
    // The retained pointer keeps the activity alive after the collection lets go of it, so the
    // setter can be called on an activity that has no collection.
    com::Retained<AvetmissActivity> orphan(owner->addActivity());
    owner->removeActivity(orphan.get());
    EXPECT_NE(std::string::npos, failureOf([&] { orphan->setTuitionFee(1); }).find("collection()!=0"));

    // Scheduled hours are 30 and attended hours 12 where a row has them. Outcome "60" gives 0
    // whether or not hours are set, "40" gives the attended hours and "20" the scheduled ones,
    // each without falling back on the other. "600" gives 30, which shows that the whole code is
    // compared and not its first two characters.
    const struct {
        const char* outcome;
        bool scheduled;
        bool attended;
        int hours;
        bool isNull;
    } hours[] = {
        {"60", false, false, 0, false}, {"60", true, true, 0, false},  {"40", true, false, 0, true},
        {"40", true, true, 12, false},  {"20", true, true, 30, false}, {"20", false, true, 0, true},
        {"600", true, true, 30, false},
    };
    for (const auto& each : hours) {
        SCOPED_TRACE(std::string(each.outcome) + (each.scheduled ? " scheduled" : "") +
                     (each.attended ? " attended" : ""));
        AvetmissActivity* activity = owner->addActivity();
        activity->outcomeNational = com::String(each.outcome);
        if (each.scheduled)
            activity->setScheduledHours(30);
        if (each.attended)
            activity->setAttendedHours(12);
        // Null hours also read as 0, so the number alone cannot tell a "40" without attended hours
        // from a "60"; the null flag checked next does.
        EXPECT_EQ(each.hours, activity->hours());
        EXPECT_EQ(each.isNull, activity->hoursIsNull());
    }
}

TEST(AvetmissActivityLinks, IncompleteActivitiesAndDuplicateProgramsCompleted)
{
    // Which missing link makes an activity incomplete, by release and system.
    const struct {
        // Each row takes one link from an otherwise complete activity. The organisation counts
        // under 8.0 but not under 7.0, the program completed counts for Victoria under 8.0 but not
        // in the other two rows that lack it, and a missing course leaves the activity complete.
        int release;
        int system;
        const char* missing;
        bool incomplete;
    } links[] = {
        {R80, NCVER, "organisation", true}, {R70, NCVER, "organisation", false},
        {R61, VIC, "location", true},       {R70, NSW, "student", true},
        {R80, SA, "module", true},          {R80, VIC, "qualification", true},
        {R70, VIC, "qualification", false}, {R80, NCVER, "qualification", false},
        {R80, VIC, "course", false},        {R80, NCVER, "none", false},
    };
    for (const auto& each : links) {
        SCOPED_TRACE(std::string(each.missing) + " release " + std::to_string(each.release) + " system " +
                     std::to_string(each.system));
        World world(each.release, each.system);
        // Starts with all six links set, so the one removed below is the sole possible cause of an
        // incomplete result.
        AvetmissActivity* activity = world.activity(world.qualification("Q"));
        // The "none" row matches no branch and so checks that the untouched activity counts as
        // complete.
        const std::string missing = each.missing;
        if (missing == "organisation")
            activity->removeFromOrganisation();
        else if (missing == "location")
            activity->removeFromLocation();
        else if (missing == "student")
            activity->removeFromStudent();
        else if (missing == "module")
            activity->removeFromModule();
        else if (missing == "qualification")
            activity->removeFromQualification();
        else if (missing == "course")
            activity->removeFromCourse();
        EXPECT_EQ(each.incomplete, activity->isIncomplete(world.collection->release, world.collection->system));
    }

    // The fields that make two programs completed the same, and those that do not.
    const struct {
        // The "course" row sets a second course whose key is also "C1" and still expects a
        // difference, so the courses are compared as records and not by key. The "student" row
        // compares a set link with a missing one.
        const char* changed;
        bool same;
    } fields[] = {
        {"none", true},
        {"organisation", true},
        {"issued", true},
        {"parchmentNumber", true},
        {"parchmentIssued", true},
        {"proposed", true},
        {"supervised", true},
        {"status", true},
        {"course", false},
        {"student", false},
        {"year", false},
        {"completion", false},
        {"commencement", false},
        {"identifier", false},
    };
    for (const auto& each : fields) {
        SCOPED_TRACE(each.changed);
        World world(R80, VIC);
        // Both records get the same key, organisation, course and student, so they are the same
        // until one field of the second is changed.
        AvetmissQualification* first = world.qualification("E");
        AvetmissQualification* other = world.qualification("E");
        const std::string changed = each.changed;
        if (changed == "organisation")
            other->setOrganisation(keyed<AvetmissOrganisation>(world.collection, "O2"));
        else if (changed == "issued")
            other->issued = com::String("Y");
        else if (changed == "parchmentNumber")
            other->parchmentNumber = com::String("P2");
        else if (changed == "parchmentIssued")
            other->parchmentIssued = dateOf("01012024");
        else if (changed == "proposed")
            other->proposedCompletionDate = dateOf("01012024");
        else if (changed == "supervised")
            other->setUniqueSupervisedHours(5);
        else if (changed == "status")
            other->enrolmentStatus = com::String("E");
        else if (changed == "course")
            other->setCourse(keyed<AvetmissCourse>(world.collection, "C1"));
        else if (changed == "student")
            other->removeFromStudent();
        else if (changed == "year")
            other->year = com::String("2024");
        else if (changed == "completion")
            other->completionDate = dateOf("01012024");
        else if (changed == "commencement")
            other->commencementDate = dateOf("01012024");
        else if (changed == "identifier")
            other->setIdentifier(com::String("F"));
        EXPECT_EQ(each.same, first->sameAs(other));
        // Asked the other way round too, because the answer must not depend on which record is the
        // earlier.
        EXPECT_EQ(each.same, other->sameAs(first));
    }

    // The collection's own removal of duplicates takes their activities with them.
    World world(R80, NCVER);
    AvetmissQualification* kept = world.qualification();
    world.activity(kept);
    AvetmissQualification* later = world.qualification();
    world.activity(later);
    // Differs in its year and so must survive, which leaves two records: this one and the one
    // kept.
    world.qualification()->year = com::String("2020");
    world.collection->removeDuplicateQualifications(kept);
    EXPECT_EQ(2, world.collection->counts(AvetmissQualification::File).records);
    // The activity of the removed record is gone as well; it was not moved to the kept one, unlike
    // in the Simplify test below.
    EXPECT_EQ(1, world.collection->counts(AvetmissActivity::File).records);
    // A record without a collection is how these tests recognise a removed one.
    EXPECT_EQ(nullptr, later->collection());
}

// Each call breaks one precondition: a link to a record of another collection, a null link, a null
// side of a comparison or a null place for the answer.
TEST(AvetmissActivityLinks, CallingRulesFailTheirAssertionsAndChangeNothing)
{
    World world(R80, VIC);
    // Same release, system and keys as the first world, so the collection is what sets its records
    // apart and a check by key would let them through.
    World other(R80, VIC);
    AvetmissActivity* activity = world.activity();
    AvetmissQualification* completed = world.qualification("Q");
    AvetmissQualification* foreign = other.qualification("Q");
    // The text beside each call is looked for in the failure message, so it needs to be just a
    // part of the assertion's wording.
    const struct {
        std::function<void()> call;
        const char* failure;
    } cases[] = {
        {[&] { activity->setQualification(foreign); }, "as->collection()==collection()"},
        {[&] { activity->setStudent(other.student); }, "as->collection()==collection()"},
        {[&] { completed->setCourse(other.course); }, "as->collection()==collection()"},
        {[&] { activity->setModule(nullptr); }, "as"},
        {[&] { AvetmissActivity::compareByStudent(activity, nullptr); }, "b"},
        {[&] { AvetmissQualification::compareByCourse(nullptr, completed); }, "a"},
        {[&] { completed->collectActivities(nullptr); }, "answer"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.failure);
        // The call after the stream operator runs only when the expectation fails, to show the
        // message.
        EXPECT_NE(std::string::npos, failureOf(each.call).find(each.failure)) << failureOf(each.call);
    }
    // Looked at after all the calls, so these pointers must still be the ones that World set, and
    // the program completed must still be unset.
    EXPECT_EQ(world.student, activity->student());
    EXPECT_EQ(world.module, activity->module());
    EXPECT_EQ(nullptr, activity->qualification());
    EXPECT_EQ(world.course, completed->course());
}

TEST(AvetmissSummaries, OneSummaryPerKeysInByteOrderListingActivitiesInCollectionOrder)
{
    AvetmissCollection* collection = collectionOf(R80, NCVER);
    // Rows one and five share their funding keys but not their outcome keys, and rows two and six
    // likewise, so the two kinds of summary must group the same activities differently.
    const struct {
        const char* state;
        const char* contract;
        const char* schedule;
        const char* national;
        const char* organisation;
    } activities[] = {
        {"2", "C", "S1", "20", "A"}, {"11", "C", "S1", "20", ""}, {"2", "C", "S2", "20", "A"},
        {"", "", "", "40", "A"},     {"2", "C", "S1", "20", ""},  {"11", "C", "S1", "", ""},
    };
    std::vector<AvetmissActivity*> added;
    for (const auto& each : activities) {
        AvetmissActivity* activity = collection->addActivity();
        activity->fundingState = com::String(each.state);
        activity->purchasingContract = com::String(each.contract);
        activity->purchasingSchedule = com::String(each.schedule);
        activity->outcomeNational = com::String(each.national);
        activity->outcomeOrganisation = com::String(each.organisation);
        added.push_back(activity);
    }
    // Prints each summary as its keys, its activity count and the sequence numbers of the
    // activities linked to it, then the collection's own counter, so that stored counts are
    // checked against the real lists.
    auto fundings = [&] {
        std::string out;
        for (AvetmissFunding* summary : avetmisstest::listOf<AvetmissFunding>(collection)) {
            out += text(summary->fundingState) + "/" + text(summary->purchasingContract) + "/" +
                text(summary->purchasingSchedule) + " " + std::to_string(summary->activityCount) + ":";
            for (AvetmissActivity* activity : childrenOf<AvetmissFunding, AvetmissActivity>(summary))
                out += " " + std::to_string(activity->sequence);
            out += "\n";
        }
        return out + std::to_string(collection->fundingCount);
    };
    auto outcomes = [&] {
        std::string out;
        for (AvetmissOutcome* summary : avetmisstest::listOf<AvetmissOutcome>(collection)) {
            out += text(summary->outcomeNational) + "/" + text(summary->outcomeOrganisation) + " " +
                std::to_string(summary->activityCount) + ":";
            for (AvetmissActivity* activity : childrenOf<AvetmissOutcome, AvetmissActivity>(summary))
                out += " " + std::to_string(activity->sequence);
            out += "\n";
        }
        return out + std::to_string(collection->outcomeCount);
    };
    // "11/C/S1 2: 2 6" reads as state 11, contract C, schedule S1, two activities, numbers 2 and
    // 6. Byte order puts "11" before "2", and the activity with blank keys gets a summary of its
    // own, which comes first. The closing 4 is the number of summaries.
    const std::string expectedFundings = "// 1: 4\n11/C/S1 2: 2 6\n2/C/S1 2: 1 5\n2/C/S2 1: 3\n4";
    // Activity 6 has neither outcome code and so forms the first summary; a blank organisation
    // code sorts ahead of "A" under the same national code 20.
    const std::string expectedOutcomes = "/ 1: 6\n20/ 2: 2 5\n20/A 2: 1 3\n40/A 1: 4\n4";
    // The second round must give the same text, so collecting again has to replace the earlier
    // summaries and counts and not add to them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        collection->collectFundings(nullptr);
        collection->collectOutcomes(nullptr);
        EXPECT_EQ(expectedFundings, fundings());
        EXPECT_EQ(expectedOutcomes, outcomes());
    }
    // Checks the link from the activity's side: the first one, with state 2, leads to a summary of
    // that state.
    EXPECT_EQ("2", text(added[0]->funding()->fundingState));
}

TEST(AvetmissOrders, EveryOrderIsStrictOverMissingLinks)
{
    World world(R80, NCVER);
    AvetmissStudent* second = keyed<AvetmissStudent>(world.collection, "S0");
    AvetmissCourse* otherCourse = keyed<AvetmissCourse>(world.collection, "C0");
    std::vector<AvetmissActivity*> activities;
    std::vector<AvetmissQualification*> completed;
    // The remainders by 3, 4 and 5 spread the missing links unevenly over twelve records, so that
    // they also fall together: activity 9 lacks both course and student, activity 0 both course
    // and module.
    for (int at = 0; at < 12; ++at) {
        AvetmissActivity* activity = world.activity();
        if (at % 3 == 0)
            activity->removeFromCourse();
        if (at % 4 == 1)
            activity->removeFromStudent();
        if (at % 4 == 2)
            activity->setStudent(second);
        if (at % 5 == 0)
            activity->removeFromModule();
        // Even numbers keep no date; 3 and 9 get the 2023 date and the remaining odd numbers the
        // 2024 one, so missing, equal and different dates all meet.
        if (at % 2)
            activity->commencementDate = dateOf(at % 3 ? "01012024" : "01012023");
        if (at == 7)
            activity->setCourse(otherCourse);
        activities.push_back(activity);
        AvetmissQualification* record = world.qualification();
        if (at % 3 == 1)
            record->removeFromCourse();
        if (at % 4 == 3)
            record->removeFromStudent();
        if (at % 4 == 0)
            record->setStudent(second);
        completed.push_back(record);
    }
    // Tries all pairs and triples for what a sort relies on: a record equals itself, two different
    // records compare with opposite signs, and a before b before c puts a before c.
    auto strict = [](const auto& records, auto compare, const char* name) {
        SCOPED_TRACE(name);
        for (auto* a : records) {
            for (auto* b : records) {
                const int ab = compare(a, b), ba = compare(b, a);
                if (a == b) {
                    EXPECT_EQ(0, ab);
                    continue;
                }
                // No ties are allowed between different records. Activities 4 and 8, for example,
                // have the same links and no date, yet one must come first.
                EXPECT_NE(0, ab) << a->sequence << " " << b->sequence;
                EXPECT_EQ(ab > 0, ba < 0);
                for (auto* c : records) {
                    if (ab < 0 && compare(b, c) < 0) {
                        EXPECT_LT(compare(a, c), 0);
                    }
                }
            }
        }
    };
    strict(activities, AvetmissActivity::compareByStudent, "activities by student");
    strict(activities, AvetmissActivity::compareByCourse, "activities by course");
    strict(activities, AvetmissActivity::compareByCommencementDate, "activities by commencement date");
    strict(completed, AvetmissQualification::compareByStudent, "completed by student");
    strict(completed, AvetmissQualification::compareByCourse, "completed by course");
    // A missing client sorts first.
    EXPECT_LT(AvetmissActivity::compareByStudent(activities[1], activities[0]), 0);
    // Record 3 has lost its student while record 1 still has "S1".
    EXPECT_LT(AvetmissQualification::compareByStudent(completed[3], completed[1]), 0);
}

TEST(AvetmissSimplify, RemovesWhatTheFilesMustNotHoldAndTellsEachRecord)
{
    // The activity lacking a subject goes, and its orphaned location, program, client and postal
    // details after it; the organisation stays.
    {
        World world(R80, NCVER);
        // Linked to the client, so it can go only as a consequence of the client's removal.
        world.collection->addPostal()->setStudent(world.student);
        AvetmissActivity* activity = world.activity();
        activity->removeFromModule();
        std::vector<AvetmissSimplifyNotice> notices;
        world.collection->simplify(notices);
        // The activity's notice comes first because its removal is what leaves the others without
        // use; the rest follow by file number. The postal notice has an empty key but still names
        // client S1, although that client has gone by then.
        EXPECT_EQ("8||S1|Removed by Simplify: training activity without subject\n"
                  "1|L1||Removed by Simplify: delivery location without training activities\n"
                  "2|C1||Removed by Simplify: program without training activities or programs completed\n"
                  "3|M1||Removed by Simplify: subject without training activities\n"
                  "4|S1|S1|Removed by Simplify: client without training activities or programs completed\n"
                  "5||S1|Removed by Simplify with its client\n",
                  noticesText(notices));
        ASSERT_FALSE(notices.empty());
        // The cast gives both sides the base type of the notice's pointer. The notice still leads
        // to the record after the collection has removed it.
        EXPECT_EQ(static_cast<AvetmissRecord*>(activity), notices.front().record.get());
        EXPECT_EQ(1, world.collection->counts(AvetmissOrganisation::File).records);
        // File 0 is the organisations, checked on the line before; starting at 1 requires all the
        // other files to be empty.
        for (int file = 1; file < AvetmissCollection::FileCount; ++file)
            EXPECT_EQ(0, world.collection->counts(file).records) << file;
    }
    // A program kept by its complete program completed. Of completions the duplicate rule finds
    // alike, one whose line is the first's goes, its activities moved to the first; one with a
    // parchment number of its own stays beside it, for the uniqueness check to refuse.
    {
        World world(R80, NCVER);
        // Gets no activity at all, just one program completed, which must be enough for Simplify
        // to keep it.
        AvetmissCourse* completedOnly = keyed<AvetmissCourse>(world.collection, "C2");
        AvetmissQualification* first = world.qualification();
        first->parchmentNumber = com::String("P1");
        AvetmissQualification* same = world.qualification();
        same->parchmentNumber = com::String("P1");
        AvetmissQualification* ownParchment = world.qualification();
        ownParchment->parchmentNumber = com::String("P2");
        AvetmissActivity* own = world.activity(first);
        AvetmissActivity* moved = world.activity(same);
        AvetmissActivity* staying = world.activity(ownParchment);
        AvetmissQualification* other = world.qualification();
        other->setCourse(completedOnly);
        // Each differs from the first in one of the fields that count: none is a duplicate.
        std::vector<AvetmissQualification*> kept{first, ownParchment, other};
        // In turn the key, the year, the completion date, the commencement date and the student
        // are changed. The sixth field that counts, the course, is covered by the record for "C2"
        // above.
        for (int field = 0; field < 5; ++field) {
            AvetmissQualification* differing = world.qualification(field == 0 ? "E" : "");
            if (field == 1)
                differing->year = com::String("2024");
            if (field == 2)
                differing->completionDate = dateOf("01012024");
            if (field == 3)
                differing->commencementDate = dateOf("01012024");
            // The new client has no activity, and the absence of a notice about it shows that a
            // program completed is enough to keep a client.
            if (field == 4)
                differing->setStudent(keyed<AvetmissStudent>(world.collection, "S2"));
            kept.push_back(differing);
        }
        std::vector<AvetmissSimplifyNotice> notices;
        world.collection->simplify(notices);
        // One record is merged and its one activity moved. No other notice may appear, so the
        // parchment number P2 and the five single differences are each left alone.
        EXPECT_EQ("9||S1|Merged by Simplify into an earlier program completed whose line is the same\n"
                  "8|M1|S1|Moved by Simplify to an earlier program completed that is the same\n",
                  noticesText(notices));
        // Must hold before the two notices are read by index.
        ASSERT_EQ(2u, notices.size());
        // The merged record names the one it went into, at the last field of its file's key.
        EXPECT_EQ(static_cast<AvetmissRecord*>(first), notices[0].other.get());
        EXPECT_EQ(4, notices[0].field);
        EXPECT_EQ(nullptr, notices[1].other.get());
        // The moved activity at the field that names its program (NCVER's line names no record).
        EXPECT_EQ(4, notices[1].field);
        // The activity that was already there stays ahead of the one moved in.
        EXPECT_EQ((std::vector<AvetmissActivity*>{own, moved}),
                  (childrenOf<AvetmissQualification, AvetmissActivity>(first)));
        EXPECT_EQ((std::vector<AvetmissActivity*>{staying}),
                  (childrenOf<AvetmissQualification, AvetmissActivity>(ownParchment)));
        // Compares the whole list in order; the merged record is the only one made here that was
        // not put into the expected list.
        EXPECT_EQ(kept, avetmisstest::listOf<AvetmissQualification>(world.collection));
        EXPECT_EQ(3, world.collection->counts(AvetmissActivity::File).records);
        EXPECT_EQ(completedOnly->collection(), world.collection);
    }
    // An incomplete completion goes; its activities stay unlinked, unless Victorian 8.0 needs the
    // link, where they go with one notice each.
    for (int system : {NCVER, VIC}) {
        SCOPED_TRACE(system);
        World world(R80, system);
        AvetmissQualification* complete = world.qualification("Q1");
        // Keeps the location, subject, client and program in use when the second activity goes or
        // is unlinked, so no further notices turn up.
        world.activity(complete);
        AvetmissQualification* incomplete = world.qualification("Q2");
        incomplete->removeFromOrganisation();
        AvetmissActivity* activity = world.activity(incomplete);
        std::vector<AvetmissSimplifyNotice> notices;
        world.collection->simplify(notices);
        // The same first notice for both systems; what differs is the fate of the activity.
        const std::string removed = "9|Q2|S1|Removed by Simplify: program completed without training organisation\n";
        if (system == NCVER) {
            EXPECT_EQ(removed + "8|M1|S1|Unlinked by Simplify from a program completed without training organisation\n",
                      noticesText(notices));
            // Still in the collection but without its program completed, as NCVER's 8.0 rules do
            // not count that link when judging an activity complete.
            EXPECT_EQ(world.collection, activity->collection());
            EXPECT_EQ(nullptr, activity->qualification());
        } else {
            EXPECT_EQ(removed + "8|M1|S1|Removed by Simplify: training activity without program completed\n",
                      noticesText(notices));
            EXPECT_EQ(nullptr, activity->collection());
        }
        EXPECT_EQ(1, world.collection->counts(AvetmissQualification::File).records);
    }
    // A location without organisation goes with its activities under 7.0; RAPT enrolments
    // without RAPT student go.
    {
        World world(R70, NCVER);
        // Uses L1 and the other base records, so that they survive the removal of the second
        // activity.
        world.activity();
        AvetmissLocation* loose = keyed<AvetmissLocation>(world.collection, "L2");
        world.activity()->setLocation(loose);
        world.collection->addRAPTEnrolment();
        // A RAPT student without any enrolment, which must stay: the rule works from the enrolment
        // to the student and not back.
        keyed<AvetmissRAPTStudent>(world.collection, "R1");
        std::vector<AvetmissSimplifyNotice> notices;
        world.collection->simplify(notices);
        // The activity is complete in itself and goes only because of its location, which its own
        // wording tells. The enrolment has neither key nor client, hence the empty parts after 11.
        EXPECT_EQ("1|L2||Removed by Simplify: delivery location without training organisation\n"
                  "8|M1|S1|Removed by Simplify with its delivery location\n"
                  "11|||Removed by Simplify: RAPT enrolment without RAPT student\n",
                  noticesText(notices));
        EXPECT_EQ(1, world.collection->counts(AvetmissActivity::File).records);
        EXPECT_EQ(1, world.collection->counts(AvetmissRAPTStudent::File).records);
    }
    // Postal details, disabilities and prior educations without client; nothing else to remove.
    {
        World world(R80, NCVER);
        world.activity();
        // Has its client and so must not be named in the notices, unlike the two records added
        // next without one.
        world.collection->addPostal()->setStudent(world.student);
        world.collection->addDisability();
        world.collection->addPriorEducation();
        std::vector<AvetmissSimplifyNotice> notices;
        world.collection->simplify(notices);
        EXPECT_EQ("6|||Removed by Simplify: disability without client\n"
                  "7|||Removed by Simplify: prior educational achievement without client\n",
                  noticesText(notices));
        // Emptied so that the text below can come from the second pass alone. That pass must find
        // nothing, which shows that one pass was enough to settle the collection.
        notices.clear();
        world.collection->simplify(notices);
        EXPECT_EQ("", noticesText(notices));
    }
}

}  // namespace activitiestest
