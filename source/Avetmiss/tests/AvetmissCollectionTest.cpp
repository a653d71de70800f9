/*
 * Exercises a collection of linked records through its public calls: making it, adding, keying,
 * finding, sorting, linking, removing and marking records, and gathering the problems met while
 * reading lines. A record comes from an add call of its collection and takes its sequence there;
 * the per-file counts, the key lookups and the child lists of its parents must then agree after
 * each change. Collections and records are held as raw pointers, so a test that makes them first
 * opens an AutoreleaseScope, which keeps even removed records readable until it closes. The table
 * of file and field titles needs no collection and is checked on its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/NatField.h"
#include "AvetmissTestSupport.h"

using avetmisstest::failureOf;
using avetmisstest::text;

namespace {

using Organisations = com::Contains<AvetmissCollection, AvetmissOrganisation>;

// Lets a table of plain ints drive create, which takes the release and the system as two separate
// types. The caller needs an open AutoreleaseScope, as for the other create calls here.
AvetmissCollection* collection(int release, int system)
{
    return AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
}

template <class Kind>
std::vector<int> sequences(const AvetmissCollection* owner)
{
    std::vector<int> result;
    typename com::Contains<AvetmissCollection, Kind>::Iterate walk(owner);
    while (Kind* record = walk.next())
        result.push_back(record->sequence);
    return result;
}

// One of each kind, linked as the files link them.
struct Web {
    // Members are initialised in the order they are declared, so owner must stay first: the
    // initialisers below it call add on it. A Web holds raw pointers only and must be made inside
    // an AutoreleaseScope.
    AvetmissCollection* owner = AvetmissCollection::create();
    AvetmissOrganisation* organisation = owner->addOrganisation();
    AvetmissLocation* location = owner->addLocation();
    AvetmissCourse* course = owner->addCourse();
    AvetmissModule* module = owner->addModule();
    AvetmissStudent* student = owner->addStudent();
    AvetmissPostal* postal = owner->addPostal();
    AvetmissDisability* disability = owner->addDisability();
    AvetmissPriorEducation* prior = owner->addPriorEducation();
    // Two activities tell a partial cascade from a full one: removing a parent of both leaves 0,
    // removing a parent of only one leaves 1.
    AvetmissActivity* activity = owner->addActivity();
    AvetmissActivity* otherActivity = owner->addActivity();
    AvetmissQualification* qualification = owner->addQualification();
    AvetmissFunding* funding = owner->addFunding();
    AvetmissOutcome* outcome = owner->addOutcome();
    AvetmissRAPTStudent* raptStudent = owner->addRAPTStudent();
    AvetmissRAPTEnrolment* raptEnrolment = owner->addRAPTEnrolment();
    AvetmissRAPTFunding* raptFunding = owner->addRAPTFunding();

    Web()
    {
        location->link(organisation);
        // Both activities get the same seven parents, so removing the organisation, location,
        // course, module or student must take both of them away.
        for (AvetmissActivity* a : {activity, otherActivity}) {
            a->link(organisation);
            a->link(location);
            a->link(student);
            a->link(module);
            a->link(course);
            a->link(funding);
            a->link(outcome);
        }
        // Only the first activity hangs on the qualification. Removing the qualification must
        // therefore leave otherActivity, which gives the 1 in column 8 of that row in the cascade
        // table.
        activity->link(qualification);
        qualification->link(organisation);
        qualification->link(course);
        qualification->link(student);
        postal->link(student);
        disability->link(student);
        prior->link(student);
        raptEnrolment->link(raptStudent);
        raptEnrolment->link(raptFunding);
    }

    // Gives one count for each file number in ascending order, so the result compares directly
    // with a row of the cascade table. Funding, outcome and RAPT funding records have no column in
    // it.
    std::vector<int> records() const
    {
        std::vector<int> result;
        for (int file = 0; file < AvetmissCollection::FileCount; ++file)
            result.push_back(owner->counts(file).records);
        return result;
    }
};

}  // namespace

TEST(AvetmissTitles, TheTitleTableIsTheFilesFieldList)
{
    // The index is the file number. The twelve counts add up to 225, the number of titles the list
    // below must hold, so a changed field count means changing both numbers and the list.
    const int counts[] = {15, 12, 9, 7, 31, 19, 2, 3, 52, 15, 31, 29};
    for (int file = 0; file < AvetmissCollection::FileCount; ++file)
        EXPECT_EQ(AvetmissCollection::fieldCount(file), counts[file]) << file;
    // The macro must expand to a quoted string, because it is joined to the path as adjacent
    // literals.
    std::ifstream list(VANTO_SOURCE_DIR "/source/Avetmiss/tests/data/FieldTitles.tsv");
    // Stops the test here, since an unopened list would give no rows and leave only a wrong total
    // to explain the failure.
    ASSERT_TRUE(list) << "the list of titles";
    std::string row;
    int titles = 0;
    while (std::getline(list, row)) {
        if (row.empty() || row[0] == '#')
            continue;
        // A row is file, tab, field, tab, title. For file 8, field 7 the tabs stand at 1 and 3, so
        // the pieces are "8", "7" and everything from position 4 on, "Delivery Mode".
        const size_t tab1 = row.find('\t'), tab2 = row.find('\t', tab1 + 1);
        const int file = std::stoi(row.substr(0, tab1));
        const int field = std::stoi(row.substr(tab1 + 1, tab2 - tab1 - 1));
        EXPECT_EQ(AvetmissCollection::field(file, field), row.substr(tab2 + 1)) << row;
        ++titles;
    }
    // The loop checks only rows that are present; the total catches a list that has lost or gained
    // some.
    EXPECT_EQ(titles, 225);
    // Two fields of one file may carry the same title, so a title does not identify a field; its
    // number does.
    EXPECT_STREQ(AvetmissCollection::field(8, 7), "Delivery Mode");
    EXPECT_STREQ(AvetmissCollection::field(8, 8), "Delivery Mode");
    EXPECT_STREQ(AvetmissCollection::field(3, 6), "Code");
}

TEST(AvetmissTitles, BadIndexesFailOutOfBoundsNamingTheirDomain)
{
    // File 12 is the first number past the twelve files, and field 2 the first past the two fields
    // of file 6. The count flag chooses between fieldCount, which checks the file alone, and
    // field, which checks both indexes.
    const struct {
        int file, field;
        bool count;
        const char* domain;
    } cases[] = {{12, 0, false, "AvetmissCollection::file"},
                 {12, 0, true, "AvetmissCollection::file"},
                 {-1, 0, true, "AvetmissCollection::file"},
                 {6, 2, false, "AvetmissCollection::field"},
                 {6, -1, false, "AvetmissCollection::field"}};
    for (const auto& c : cases) {
        const std::string failure = failureOf([&] {
            if (c.count)
                AvetmissCollection::fieldCount(c.file);
            else
                AvetmissCollection::field(c.file, c.field);
        });
        EXPECT_NE(failure.find("Out of bounds"), std::string::npos) << failure;
        EXPECT_NE(failure.find(std::string(" - Domain: ") + c.domain), std::string::npos) << failure;
    }
    // Marks 1, 2 and 3 choose the added, changed and deleted titles. Mark 0 and the out-of-range
    // mark 4 both fall back to the plain title instead of failing.
    for (int mark = 0; mark <= 4; ++mark) {
        const char* expected[] = {"plain", "added", "changed", "deleted", "plain"};
        EXPECT_STREQ(AvetmissCollection::titleForMark(mark, "plain", "added", "changed", "deleted"), expected[mark]);
    }
}

TEST(AvetmissCollectionCreate, FactoriesAndTheChoiceOfTheAFiles)
{
    com::AutoreleaseScope scope;
    // Without arguments the release is 3 and the system 9. The two calls that give only one of
    // them fill in the other with the same default.
    AvetmissCollection* plain = AvetmissCollection::create();
    EXPECT_EQ(plain->release.identity(), 3);
    EXPECT_EQ(plain->system.identity(), 9);
    EXPECT_EQ(AvetmissCollection::create(avetmiss::AvetmissSystem(2))->release.identity(), 3);
    EXPECT_EQ(AvetmissCollection::create(avetmiss::AvetmissRelease(1))->system.identity(), 9);
    // release, system, flags when created, after chooseOrganisationFile and chooseCourseFile.
    const struct {
        // Both flags start true just for release 3 with a system other than 2. After the two
        // choices only system 8 keeps its course flag, and no row keeps its organisation flag.
        int release, system;
        bool created, organisationA, courseA;
    } cases[] = {
        {3, 9, true, false, false},  {3, 2, false, false, false}, {3, 8, true, false, true},
        {3, 1, true, false, false},  {3, 12, true, false, false}, {2, 9, false, false, false},
        {2, 8, false, false, false}, {1, 2, false, false, false},
    };
    for (const auto& c : cases) {
        AvetmissCollection* owner = collection(c.release, c.system);
        SCOPED_TRACE(std::to_string(c.release) + "/" + std::to_string(c.system));
        EXPECT_EQ(owner->organisationFileA, c.created);
        EXPECT_EQ(owner->courseFileA, c.created);
        // The choices are made on a collection without records, so the expected flags hold for an
        // empty one.
        owner->chooseOrganisationFile();
        owner->chooseCourseFile();
        EXPECT_EQ(owner->organisationFileA, c.organisationA);
        EXPECT_EQ(owner->courseFileA, c.courseA);
        // The change counts have a slot for each of the 52 fields of file 8 from creation on,
        // before any comparison has run.
        EXPECT_EQ(owner->counts(8).fieldChanges.size(), 52u);
    }
}

TEST(AvetmissCollectionAdd, SequenceGoesOnAfterARemovalWhileRecordsGoesBack)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* owner = AvetmissCollection::create();
    AvetmissStudent* first = owner->addStudent();
    EXPECT_EQ(first->sequence, 1);
    EXPECT_EQ(first->collection(), owner);
    // The record leaves the collection but the autorelease pool still holds it, which is why its
    // collection can be asked for, and found null, at the end of the test.
    owner->removeStudent(first);
    AvetmissStudent* second = owner->addStudent();
    EXPECT_EQ(second->sequence, 2);
    // The record count went 1, 0, 1 while the last sequence went 1, 1, 2. A sequence is not given
    // out again, so it cannot serve as a position in the list or as a count.
    EXPECT_EQ(owner->counts(4).records, 1);
    EXPECT_EQ(owner->counts(4).lastSequence, 2);
    EXPECT_EQ(owner->addActivity()->sequence, 1) << "sequences are per kind";
    EXPECT_EQ(first->collection(), nullptr);
}

TEST(AvetmissCollectionFind, TheFirstRecordAddedWithTheKeyByteForByte)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* owner = AvetmissCollection::create();
    AvetmissStudent* a = owner->addStudent();
    AvetmissStudent* b = owner->addStudent();
    AvetmissStudent* c = owner->addStudent();
    // This record never gets an identifier and so answers to the empty key, which is looked up
    // like any other.
    AvetmissStudent* keyless = owner->addStudent();
    // Keys set after adding, out of order: the first added still wins.
    c->setIdentifier("S1");
    b->setIdentifier("S1");
    a->setIdentifier("S2");
    AvetmissStudent* found = nullptr;
    // S1 gives b although c received that key first, because b was added earlier. The lower-case
    // key and the one with a trailing space miss: a lookup neither folds case nor trims.
    const struct {
        const char* key;
        AvetmissStudent* expected;
    } cases[] = {{"S1", b}, {"S2", a}, {"s1", nullptr}, {"S1 ", nullptr}, {"", keyless}};
    for (const auto& k : cases) {
        // The same variable is used for each row, so a miss must set it to null; otherwise the
        // record of the row before would show through.
        EXPECT_EQ(owner->findStudent(k.key, found), k.expected != nullptr) << k.key;
        EXPECT_EQ(found, k.expected) << k.key;
    }
    // A changed key leaves its old one.
    b->setIdentifier("S3");
    // With b moved to S3, the next record still holding S1 has to come forward, so a lookup cannot
    // remember just one record for a key.
    EXPECT_TRUE(owner->findStudent("S1", found));
    EXPECT_EQ(found, c);
    EXPECT_TRUE(owner->findStudent("S3", found));
    EXPECT_EQ(found, b);
    // A removed record is found no more; its key changes without the collection.
    owner->removeStudent(c);
    // No holder of S1 is left now: b has another key and c is out of the collection.
    EXPECT_FALSE(owner->findStudent("S1", found));
    EXPECT_EQ(found, nullptr);
    c->setIdentifier("S2");
    EXPECT_TRUE(owner->findStudent("S2", found));
    EXPECT_EQ(found, a);
    // A detached record stays in the list and is still found.
    owner->detachStudent(a);
    EXPECT_TRUE(owner->findStudent("S2", found));
    EXPECT_EQ(found, a);
    // Every keyed kind has its own index.
    AvetmissRAPTStudent* rapt = owner->addRAPTStudent();
    // Student b also has the key S3, yet each kind must find its own record.
    rapt->setIdentifier("S3");
    AvetmissRAPTStudent* raptFound = nullptr;
    EXPECT_TRUE(owner->findRAPTStudent("S3", raptFound));
    EXPECT_EQ(raptFound, rapt);
}

TEST(AvetmissCollectionFind, TheIndexAnswersAsAWalkOfTheListThroughAddsChangesAndRemovals)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* owner = AvetmissCollection::create();
    // The fixed seed gives the same steps on each run, so a failure can be repeated.
    std::mt19937 random(160);
    auto keyOf = [&](int n) { return com::String::formatted("K%d", n); };
    // The slow reference answer: the first course in list order with the key, or null. The index
    // must agree with it after any mix of changes.
    auto walk = [&](const com::String& key) -> AvetmissCourse* {
        com::Contains<AvetmissCollection, AvetmissCourse>::Iterate each(owner);
        while (AvetmissCourse* course = each.next())
            if (course->identifier().equals(key))
                return course;
        return nullptr;
    };
    std::vector<AvetmissCourse*> live;
    // Half of the steps add, a quarter change a key and a quarter remove, so about 1500 courses
    // remain. Spread over 700 keys that is about two for each key, which makes shared keys, the
    // hard case for the index, common.
    for (int step = 0; step < 6000; ++step) {
        const int action = int(random() % 4);
        // An empty live list forces an add, because the other two actions take a remainder by its
        // size and would divide by zero.
        if (action <= 1 || live.empty()) {
            AvetmissCourse* course = owner->addCourse();
            // The course enters the collection with an empty key and is keyed afterwards, so an
            // add also tests a key change.
            course->setIdentifier(keyOf(int(random() % 700)));
            live.push_back(course);
        } else if (action == 2) {
            live[random() % live.size()]->setIdentifier(keyOf(int(random() % 700)));
        } else {
            const size_t at = random() % live.size();
            // Removal comes before the erase, which would shift another course into this position.
            owner->removeCourse(live[at]);
            live.erase(live.begin() + long(at));
        }
    }
    for (int n = 0; n < 700; ++n) {
        // Reset for each key and compared whatever findCourse returns, so a key that nobody holds
        // must give null on both sides.
        AvetmissCourse* found = nullptr;
        owner->findCourse(keyOf(n), found);
        EXPECT_EQ(found, walk(keyOf(n))) << n;
    }
    EXPECT_EQ(owner->counts(2).records, int(live.size()));
}

TEST(AvetmissCollectionSorted, EqualKeysKeepEveryRecordInTheOrderAdded)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* owner = AvetmissCollection::create();
    // The rows become sequences 1 to 5, and the last has neither key nor name. Each key and each
    // surname occurs twice, so ties have to be settled.
    const char* keys[][2] = {{"B", "Smith"}, {"A", "Jones"}, {"B", "Jones"}, {"A", "Smith"}, {"", ""}};
    for (auto& k : keys) {
        AvetmissStudent* s = owner->addStudent();
        s->setIdentifier(k[0]);
        s->nameText = k[1];
    }
    // Sorts the owner's students with the given comparison and returns their sequences in the
    // resulting order.
    auto order = [&](adt::SortedSet<AvetmissStudent>::Compare compare) {
        adt::SortedSet<AvetmissStudent>* answer = adt::SortedSet<AvetmissStudent>::create(compare);
        // A stray record is put into the answer and then taken out of the owner. If sortedStudents
        // did not clear the answer first, the stray would turn up as a sixth entry.
        answer->insert(owner->addStudent());  // cleared first; removed again below
        // Records are added at the end of the list, so the last one is the stray. Strays use up
        // sequences 6 and on and leave 1 to 5 to the real rows.
        owner->removeStudent(owner->list<AvetmissStudent>().last());
        owner->sortedStudents(answer);
        std::vector<int> result;
        adt::SortedSet<AvetmissStudent>::Iterate walk(answer);
        AvetmissStudent* s = nullptr;
        while (walk.next(s))
            result.push_back(s->sequence);
        return result;
    };
    // The empty key comes first, then A for 2 and 4, then B for 1 and 3; equal keys stay in the
    // order added. By name the pairs are Jones for 2 and 3 and Smith for 1 and 4.
    EXPECT_EQ(order(AvetmissStudent::compareByIdentifier), (std::vector<int>{5, 2, 4, 1, 3}));
    EXPECT_EQ(order(AvetmissStudent::compareByName), (std::vector<int>{5, 2, 3, 1, 4}));
    EXPECT_EQ(order(AvetmissStudent::compareBySequence), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NE(failureOf([&] { owner->sortedStudents(nullptr); }).find("answer"), std::string::npos);

    AvetmissRAPTStudent* rapt = owner->addRAPTStudent();
    rapt->surname = "Smith";
    rapt->givenNames = "Jo Anne";
    EXPECT_EQ(text(rapt->name()), "Smith, Jo Anne");
    // With both names empty the result is empty too, without a lone comma.
    EXPECT_EQ(text(owner->addPostal()->name()), "");
}

TEST(AvetmissCollectionRemove, EachKindsCascadeAndTheRecordsOfEveryFileItTouches)
{
    // Files: 0 organisation, 1 location, 2 course, 3 module, 4 student, 5 postal, 6 disability,
    // 7 prior education, 8 activities (2), 9 qualification, 10 RAPT student, 11 RAPT enrolment.
    const std::vector<int> all = {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1};
    // Each row gives the counts left after removing one record. Removing the student also takes
    // the postal, disability, prior education, activity and qualification records, while removing
    // the location takes the activities but leaves the qualification.
    const struct {
        const char* kind;
        std::vector<int> records;
    } cases[] = {
        {"Organisation", {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
        {"Location", {1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}},
        {"Course", {1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
        {"Module", {1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1}},
        {"Student", {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"Postal", {1, 1, 1, 1, 1, 0, 1, 1, 2, 1, 1, 1}},
        {"Disability", {1, 1, 1, 1, 1, 1, 0, 1, 2, 1, 1, 1}},
        {"PriorEducation", {1, 1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 1}},
        {"Activity", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Qualification", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
        {"RAPTStudent", {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 0, 0}},
        {"RAPTEnrolment", {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        com::AutoreleaseScope scope;
        // A removal alters the whole web, so each row starts from a new one in its own scope.
        Web web;
        ASSERT_EQ(web.records(), all);
        const std::string kind = c.kind;
        // The last branch takes whatever name is left over, so a new kind in the table needs a
        // branch of its own, or an enrolment is removed in its place.
        if (kind == "Organisation")
            web.owner->removeOrganisation(web.organisation);
        else if (kind == "Location")
            web.owner->removeLocation(web.location);
        else if (kind == "Course")
            web.owner->removeCourse(web.course);
        else if (kind == "Module")
            web.owner->removeModule(web.module);
        else if (kind == "Student")
            web.owner->removeStudent(web.student);
        else if (kind == "Postal")
            web.owner->removePostal(web.postal);
        else if (kind == "Disability")
            web.owner->removeDisability(web.disability);
        else if (kind == "PriorEducation")
            web.owner->removePriorEducation(web.prior);
        else if (kind == "Activity")
            web.owner->removeActivity(web.activity);
        else if (kind == "Qualification")
            web.owner->removeQualification(web.qualification);
        else if (kind == "RAPTStudent")
            web.owner->removeRAPTStudent(web.raptStudent);
        else
            web.owner->removeRAPTEnrolment(web.raptEnrolment);
        EXPECT_EQ(web.records(), c.records);
        // The lists hold exactly what records counts, and no parent keeps a removed child.
        EXPECT_EQ(web.owner->list<AvetmissActivity>().count(), c.records[8]);
        // Both activities belong to the funding and the organisation, so these child counts must
        // equal the activity count in each row. In the first row the organisation itself was
        // removed; the pool keeps it readable, with no children.
        EXPECT_EQ(web.funding->children().count(), c.records[8]);
        EXPECT_EQ(web.organisation->children<AvetmissActivity>().count(), c.records[8]);
    }
}

TEST(AvetmissCollectionRemove, DetachOfARecordOfAnotherCollectionChangesNothingAndRemoveRefusesIt)
{
    com::AutoreleaseScope scope;
    Web web;
    AvetmissCollection* other = AvetmissCollection::create();
    // Detaching would normally cut the links of a record. Here the record belongs to another
    // collection, so its activities, its parent and both collections' counts must stay as they
    // were.
    other->detachStudent(web.student);
    other->detachLocation(web.location);
    EXPECT_EQ(web.student->children<AvetmissActivity>().count(), 2);
    EXPECT_EQ(web.location->parentOf<AvetmissOrganisation>(), web.organisation);
    EXPECT_EQ(other->counts(4).records, 0);
    const std::string refused = failureOf([&] { other->removeStudent(web.student); });
    // The expected text is the source of the asserted condition, so rewording that condition, even
    // its spacing, means changing this string as well.
    EXPECT_NE(refused.find("item->_parent==static_cast<Parent*>(this)"), std::string::npos) << refused;
    EXPECT_EQ(web.owner->counts(4).records, 1);
    EXPECT_EQ(web.student->collection(), web.owner);
    EXPECT_NE(failureOf([&] { other->removeStudent(nullptr); }).find("item"), std::string::npos);
    // Links stay within one collection.
    AvetmissStudent* stranger = other->addStudent();
    EXPECT_NE(failureOf([&] { web.postal->link(stranger); }).find("as->collection()==collection()"), std::string::npos);
    // The parent kind is written out because it cannot be deduced from nullptr.
    EXPECT_NE(failureOf([&] { web.postal->link<AvetmissStudent>(nullptr); }).find("as"), std::string::npos);
    // The two refused links must leave the earlier parent in place.
    EXPECT_EQ(web.postal->parentOf<AvetmissStudent>(), web.student);
    // Removing twice counts once: detach first, then remove.
    web.owner->detachPostal(web.postal);
    web.owner->removePostal(web.postal);
    // The count goes from 1 to 0 and must not reach -1.
    EXPECT_EQ(web.owner->counts(5).records, 0);
}

TEST(AvetmissCollectionMarks, FirstAddedChangedAndDeleted)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* older = AvetmissCollection::create();
    AvetmissCollection* newer = AvetmissCollection::create();
    AvetmissModule* o1 = older->addModule();
    AvetmissModule* o2 = older->addModule();
    AvetmissModule* n1 = newer->addModule();
    AvetmissModule* n2 = newer->addModule();
    AvetmissModule* n3 = newer->addModule();
    AvetmissModule* found = nullptr;
    // A record counts as added when it has no base, so before a comparison the first record of the
    // list qualifies.
    EXPECT_TRUE(newer->firstAddedModule(found));
    EXPECT_EQ(found, n1) << "never compared: the first record";
    EXPECT_FALSE(newer->firstChangedModule(found));
    EXPECT_FALSE(older->firstDeletedModule(found));
    // The marks are set by hand here: two records get a base, and only n3 is left without one.
    n1->setBase(o1);
    n2->setBase(o2);
    n3->changed = true;
    o2->deleted = true;
    EXPECT_TRUE(newer->firstAddedModule(found));
    EXPECT_EQ(found, n3);
    EXPECT_TRUE(newer->firstChangedModule(found));
    EXPECT_EQ(found, n3);
    EXPECT_TRUE(older->firstDeletedModule(found));
    EXPECT_EQ(found, o2);
    // Gives the variable a known value before a search that must miss. Unlike the find calls,
    // which set it to null, the first-marked calls leave it alone.
    found = n1;
    n3->setBase(o1);
    EXPECT_FALSE(newer->firstAddedModule(found));
    EXPECT_EQ(found, n1) << "out unchanged";
}

TEST(AvetmissOwnership, ACollectionOfLinkedRecordsLeavesNothingBehind)
{
    // LeakSanitizer judges: every record of every kind, linked, released with its collection.
    com::AutoreleaseScope scope;
    AvetmissCollection* owner = AvetmissCollection::create();
    com::Retained<AvetmissCollection> older = AvetmissCollection::create();
    for (int i = 0; i < 10000; ++i) {
        // Ten keys are shared by 10000 organisations, 1000 to each, while every student has a key
        // of its own. Both kinds of index entry are thus released with the collection.
        AvetmissOrganisation* organisation = owner->addOrganisation();
        organisation->setIdentifier(com::String::formatted("%d", i % 10));
        AvetmissStudent* student = owner->addStudent();
        student->setIdentifier(com::String::formatted("%d", i));
        AvetmissLocation* location = owner->addLocation();
        location->link(organisation);
        AvetmissCourse* course = owner->addCourse();
        AvetmissModule* module = owner->addModule();
        AvetmissQualification* qualification = owner->addQualification();
        qualification->link(student);
        qualification->link(course);
        AvetmissActivity* activity = owner->addActivity();
        activity->link(organisation);
        activity->link(location);
        activity->link(student);
        activity->link(module);
        activity->link(course);
        activity->link(qualification);
        owner->addPostal()->link(student);
        owner->addDisability()->link(student);
        owner->addPriorEducation()->link(student);
        AvetmissRAPTStudent* rapt = owner->addRAPTStudent();
        owner->addRAPTEnrolment()->link(rapt);
        // A base record in the other collection; a base that is itself.
        activity->setBase(older->addActivity());
        // A base is retained, as the retain count in the next test shows, so a record left as its
        // own base could keep itself alive. The null that follows takes the link away.
        student->setBase(student);
        student->setBase(nullptr);
    }
    // The summaries hold activities and enrolments too.
    AvetmissFunding* funding = owner->addFunding();
    AvetmissOutcome* outcome = owner->addOutcome();
    AvetmissRAPTFunding* raptFunding = owner->addRAPTFunding();
    // The summaries are linked during a walk of the owner's list; linking adds to the child lists
    // of the summaries, not to the list being walked.
    com::Contains<AvetmissCollection, AvetmissActivity>::Iterate activities(owner);
    while (AvetmissActivity* activity = activities.next()) {
        activity->link(funding);
        activity->link(outcome);
    }
    com::Contains<AvetmissCollection, AvetmissRAPTEnrolment>::Iterate enrolments(owner);
    while (AvetmissRAPTEnrolment* enrolment = enrolments.next())
        enrolment->link(raptFunding);
    EXPECT_EQ(funding->children().count(), 10000);
    EXPECT_EQ(owner->counts(8).records, 10000);
}

TEST(AvetmissOwnership, ARecordRetainedElsewhereOutlivesItsCollectionAndItsChildLists)
{
    // Declared outside the block so that these three outlive the scope, the collection and its
    // lists.
    com::Retained<AvetmissStudent> kept;
    com::Retained<AvetmissActivity> activity;
    com::Retained<AvetmissModule> base;
    {
        com::AutoreleaseScope scope;
        AvetmissCollection* owner = AvetmissCollection::create();
        kept = owner->addStudent();
        kept->setIdentifier("K");
        activity = owner->addActivity();
        activity->link(kept.get());
        AvetmissModule* module = owner->addModule();
        base = owner->addModule();
        module->setBase(base.get());
        module->setBase(base.get());  // the same record again stays alive
        // A second setBase with the same record must not add a holder, which would give 5, nor
        // drop one, which would give 3.
        EXPECT_EQ(base->retainCount(), 4) << "its list, the pool, this test and the module";
    }
    // The record must not point to a collection that is gone, while its key and its links to other
    // living records stay usable.
    EXPECT_EQ(kept->collection(), nullptr);
    EXPECT_EQ(text(kept->identifier()), "K");
    EXPECT_EQ(kept->children<AvetmissActivity>().first(), activity.get());
    EXPECT_EQ(activity->parentOf<AvetmissStudent>(), kept.get());
    // The list, the pool and the module have let go, which leaves the one held by this test.
    EXPECT_EQ(base->retainCount(), 1);
}

TEST(AvetmissReadProblems, AFileKeepsItsFirstThousandAndCountsTheRest)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* owner = AvetmissCollection::create();
    for (int line = 1; line <= 5000; ++line) {
        // Inside the loop this name hides the helper function text; the helper is used again
        // below, after the loop has ended.
        com::String text("ABCD");
        // A context is made for each line, so the limit cannot be counted in it. The tally lives
        // in the collection's problems, which all contexts share.
        NatReadContext context(owner->problems(), "NAT00120.txt", 8, line, text);
        int32_t value = 0;
        bool isNull = false;
        NatField::readNumber(text, value, isNull, 4, context.at(10));
    }
    com::String good("EFGH");
    NatReadContext other(owner->problems(), "NAT00080.txt", 4, 1, good);
    // The limit is per file: this problem gets a full entry of its own although the other file is
    // already past its thousand.
    other.lineProblem("line shorter than 347 characters");
    const std::vector<AvetmissReadProblem>& problems = owner->readProblems();
    // One thousand entries and one closing entry for the first file, which stands for the other
    // 5000 - 1000 = 4000, and one entry for the second file make 1002.
    ASSERT_EQ(problems.size(), 1002u);
    EXPECT_EQ(text(problems[999].text()),
              "NAT00120.txt line 1000, Scheduled Hours (columns 1-4): not a number: \"ABCD\"");
    EXPECT_EQ(problems[1000].more, 4000);
    EXPECT_EQ(text(problems[1000].text()),
              "NAT00120.txt: and 4000 more problems like this, the first at line 1001, "
              "Scheduled Hours (columns 1-4): not a number: \"ABCD\"");
    EXPECT_EQ(text(problems[1001].text()), "NAT00080.txt line 1: line shorter than 347 characters");

    AvetmissCollection* clean = AvetmissCollection::create();
    // The line splits into "0042", "ABC " and "07032019", 4 + 4 + 8 = 16 characters. The read
    // calls below name no starting position, so they must run in the order of the columns.
    com::String line("0042ABC 07032019");
    NatReadContext context(clean->problems(), "NAT00060.txt", 3, 1, line);
    int32_t value = 0;
    bool isNull = false;
    com::String name;
    com::Clock date;
    NatField::readNumber(line, value, isNull, 4, context.at(5));
    NatField::readText(line, name, 4, context.at(2));
    NatField::readDate(line, date, context.at(3));
    // Good values must add no entry at all, padding and leading zeros included.
    EXPECT_TRUE(clean->readProblems().empty());
}
