// The comparison of two collections: small collections made in memory against the marks and counts
// they must give, every field of every file altered one at a time on the fixture, a collection
// compared twice, and a stopped comparison.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCompare.h"
#include "AvetmissFixture.h"
#include "StreamTestSupport.h"

namespace avetmisscomparetest {

using Build = std::function<void(AvetmissCollection*)>;

// The counts a comparison should leave for one file. The fields must be listed in ascending order,
// since they are compared as text with counts printed in that order.
struct Outcome {
    int32_t added = 0;
    int32_t changed = 0;
    int32_t deleted = 0;
    // Field number and count, for the counts that are not 0.
    std::vector<std::pair<int, int32_t>> fields;
};

// Turns the counts into a line such as "added 0, changed 1, deleted 0, fields 6:1", so one failed
// check shows all of them together.
std::string describe(const AvetmissCollection::FileCounts& counts)
{
    std::string text = "added " + std::to_string(counts.added) + ", changed " + std::to_string(counts.changed) +
        ", deleted " + std::to_string(counts.deleted) + ", fields";
    // Fields with a count of 0 are left out, which lets the expected side name only what changed.
    for (size_t field = 0; field < counts.fieldChanges.size(); ++field)
        if (counts.fieldChanges[field])
            text += " " + std::to_string(field) + ":" + std::to_string(counts.fieldChanges[field]);
    return text;
}

// Must print exactly as the overload above does, because the tests compare the two texts.
std::string describe(const Outcome& outcome)
{
    std::string text = "added " + std::to_string(outcome.added) + ", changed " + std::to_string(outcome.changed) +
        ", deleted " + std::to_string(outcome.deleted) + ", fields";
    for (const auto& [field, count] : outcome.fields)
        text += " " + std::to_string(field) + ":" + std::to_string(count);
    return text;
}

// Day 0 is 1 March 2024, so day(1) is 2 March. The hour gives two different clock values that fall
// on the same date.
com::Clock day(int n, int hour = 0)
{
    com::Clock clock;
    clock.setIsoDate("2024-03-01");
    clock.addDays(n);
    clock.addHours(hour);
    return clock;
}

// The defaults make two records with the same key equal in every field, so a case varies just the
// argument it is about.
AvetmissOrganisation* organisation(AvetmissCollection* c, const char* key, const char* name = "College",
                                   const char* type = "91")
{
    AvetmissOrganisation* record = c->addOrganisation();
    record->setIdentifier(com::String(key));
    record->nameText = com::String(name);
    record->typeIdentifier = com::String(type);
    return record;
}

// The default postcode is the value that matches; passing another one produces a change in field
// 6.
AvetmissStudent* client(AvetmissCollection* c, const char* key, const char* postcode = "3000")
{
    AvetmissStudent* record = c->addStudent();
    record->setIdentifier(com::String(key));
    record->postcode = com::String(postcode);
    return record;
}

// A null organisationKey makes a location without a parent. Any other key reuses the organisation
// of that key or makes it first.
AvetmissLocation* location(AvetmissCollection* c, const char* organisationKey, const char* key)
{
    AvetmissLocation* record = c->addLocation();
    record->setIdentifier(com::String(key));
    if (organisationKey) {
        AvetmissOrganisation* parent = nullptr;
        // The kind to look up follows from the type of the second argument. Making the parent only
        // when it is missing avoids a second organisation with the same key, which would count as
        // a record of its own.
        if (!c->find(com::String(organisationKey), parent))
            parent = organisation(c, organisationKey);
        record->setOrganisation(parent);
    }
    return record;
}

// An activity of client "C1" in subject "M1" (made when missing), commenced on day 0 at "L1".
AvetmissActivity* activity(AvetmissCollection* c, const std::function<void(AvetmissActivity*)>& set = {})
{
    AvetmissStudent* student = nullptr;
    // Client and subject are looked up first, so that several activities in one collection share
    // them.
    if (!c->find(com::String("C1"), student))
        student = client(c, "C1");
    AvetmissModule* subject = nullptr;
    if (!c->find(com::String("M1"), subject)) {
        subject = c->addModule();
        subject->setIdentifier(com::String("M1"));
    }
    AvetmissActivity* record = c->addActivity();
    record->setStudent(student);
    record->setModule(subject);
    // This date belongs to the key that pairs activities, while the start date below is an
    // ordinary compared field. Moving the first by a day gives one added and one deleted record;
    // moving the second gives one change.
    record->commencementDate = day(0);
    record->startDate = day(0);
    // Runs last so that it can replace the values set above; an empty function is skipped. The
    // record has no location unless set gives it one.
    if (set)
        set(record);
    return record;
}

// Finds the location, or makes it under organisation 90001, so that it is not made twice in one
// collection.
AvetmissLocation* locationL1(AvetmissCollection* c)
{
    AvetmissLocation* found = nullptr;
    return c->find(com::String("L1"), found) ? found : location(c, "90001", "L1");
}

// One row of the table: two builders that fill the collections, and the counts that the named file
// must show afterwards. Other files may differ too, and only marks can look at them.
struct Case {
    const char* name;
    int file;
    Build base;
    Build with;
    Outcome expected;
    // Checks of the marks on the two collections after the comparison.
    std::function<void(AvetmissCollection* base, AvetmissCollection* with)> marks;
};

using avetmisstest::listOf;

// No record of any file is changed or deleted.
void expectNothingChanged(AvetmissCollection* base, AvetmissCollection* with)
{
    // The tag is there for its type, from which the lambda derives the record kind; its value is
    // not used.
    avetmisstest::forEachKind([&](auto* tag) {
        using Kind = std::remove_pointer_t<decltype(tag)>;
        for (Kind* record : listOf<Kind>(with))
            EXPECT_FALSE(record->changed) << Kind::File;
        for (Kind* record : listOf<Kind>(base))
            EXPECT_FALSE(record->deleted) << Kind::File;
    });
}

TEST(AvetmissCompare, SmallCollectionsGiveTheirMarksAndCounts)
{
    auto none = [](AvetmissCollection*) {};
    // Most rows differ in a single point. A tuition fee going from 100 to 120 counts in fields 21
    // and 22, because both name the one value. An attended time of 0 against an empty one is a
    // change, so the empty state is compared as well as the number.
    const Case cases[] = {
        {"both empty", 0, none, none, {}, expectNothingChanged},
        {"empty base",
         0,
         none,
         [](AvetmissCollection* c) {
             organisation(c, "1");
             organisation(c, "2");
             organisation(c, "3");
         },
         {3, 0, 0, {}},
         [](AvetmissCollection*, AvetmissCollection* with) {
             // Added records show it only by the missing base; the changed mark is kept for
             // records that have one.
             for (auto* record : listOf<AvetmissOrganisation>(with))
                 EXPECT_TRUE(!record->base() && !record->changed);
         }},
        {"empty with",
         4,
         [](AvetmissCollection* c) {
             client(c, "A");
             client(c, "B");
             client(c, "C");
         },
         none,
         {0, 0, 3, {}},
         [](AvetmissCollection* base, AvetmissCollection*) {
             // Deletion is marked on the base collection's records, while its count is kept with
             // the newer collection.
             for (auto* record : listOf<AvetmissStudent>(base))
                 EXPECT_TRUE(record->deleted);
         }},
        {"two with clients of one key",
         4,
         [](AvetmissCollection* c) { client(c, "A"); },
         [](AvetmissCollection* c) {
             // The first client with the key takes the base record although the second equals it
             // exactly. The first thus counts as changed in field 6 and the second as added:
             // pairing goes by list order, not by likeness.
             client(c, "A", "3001");
             client(c, "A");
         },
         {1, 1, 0, {{6, 1}}},
         [](AvetmissCollection* base, AvetmissCollection* with) {
             auto w = listOf<AvetmissStudent>(with);
             EXPECT_EQ(w[0]->base(), listOf<AvetmissStudent>(base)[0]);
             EXPECT_TRUE(w[0]->changed);
             EXPECT_TRUE(!w[1]->base() && !w[1]->changed);
         }},
        {"two base clients of one key",
         4,
         [](AvetmissCollection* c) {
             // A base record serves only one partner, so the second of these is left over and
             // counts as deleted.
             client(c, "A");
             client(c, "A");
         },
         [](AvetmissCollection* c) { client(c, "A"); },
         {0, 0, 1, {}},
         [](AvetmissCollection* base, AvetmissCollection* with) {
             auto b = listOf<AvetmissStudent>(base);
             EXPECT_EQ(listOf<AvetmissStudent>(with)[0]->base(), b[0]);
             EXPECT_FALSE(b[0]->deleted);
             EXPECT_TRUE(b[1]->deleted);
         }},
        {"organisation name in other letter case",
         0,
         [](AvetmissCollection* c) { organisation(c, "1", "Vanto College"); },
         [](AvetmissCollection* c) { organisation(c, "1", "VANTO college"); },
         {},
         expectNothingChanged},
        {"organisation type in other letter case",
         0,
         [](AvetmissCollection* c) { organisation(c, "1", "College", "a1"); },
         [](AvetmissCollection* c) { organisation(c, "1", "College", "A1"); },
         {0, 1, 0, {{2, 1}}},
         {}},
        {"location under another organisation",
         1,
         [](AvetmissCollection* c) { location(c, "1", "L"); },
         [](AvetmissCollection* c) {
             // Organisation 1 exists on both sides, so the location's parent is the difference
             // that counts. The parent is part of a location's key, which makes this one added and
             // one deleted location.
             organisation(c, "1");
             location(c, "2", "L");
         },
         {1, 0, 1, {}},
         {}},
        {"base location without organisation",
         1,
         [](AvetmissCollection* c) {
             // L gains an organisation and no longer pairs, while K has none on either side and
             // does. Two missing parents are therefore equal.
             location(c, nullptr, "L");
             location(c, nullptr, "K");
         },
         [](AvetmissCollection* c) {
             location(c, "1", "L");
             location(c, nullptr, "K");
         },
         {1, 0, 1, {}},
         [](AvetmissCollection* base, AvetmissCollection* with) {
             auto w = listOf<AvetmissLocation>(with);
             EXPECT_FALSE(w[0]->base());
             EXPECT_EQ(w[1]->base(), listOf<AvetmissLocation>(base)[1]);
         }},
        {"commencement a day later",
         8,
         [](AvetmissCollection* c) { activity(c); },
         [](AvetmissCollection* c) { activity(c, [](AvetmissActivity* a) { a->commencementDate = day(1); }); },
         {1, 0, 1, {}},
         {}},
        {"start a day later",
         8,
         [](AvetmissCollection* c) { activity(c); },
         [](AvetmissCollection* c) { activity(c, [](AvetmissActivity* a) { a->startDate = day(1); }); },
         {0, 1, 0, {{5, 1}}},
         {}},
        {"tuition fee changed",
         8,
         [](AvetmissCollection* c) { activity(c, [](AvetmissActivity* a) { a->setTuitionFee(100); }); },
         [](AvetmissCollection* c) { activity(c, [](AvetmissActivity* a) { a->setTuitionFee(120); }); },
         {0, 1, 0, {{21, 1}, {22, 1}}},
         {}},
        {"number empty on both sides",
         8,
         [](AvetmissCollection* c) { activity(c); },
         [](AvetmissCollection* c) { activity(c); },
         {},
         expectNothingChanged},
        {"number 0 against empty",
         8,
         [](AvetmissCollection* c) { activity(c); },
         [](AvetmissCollection* c) { activity(c, [](AvetmissActivity* a) { a->setAttendedHours(0); }); },
         {0, 1, 0, {{27, 1}}},
         {}},
        {"location gone",
         8,
         [](AvetmissCollection* c) { activity(c, [c](AvetmissActivity* a) { a->setLocation(locationL1(c)); }); },
         [](AvetmissCollection* c) { activity(c); },
         {0, 1, 0, {{1, 1}}},
         {}},
        {"matched disability",
         6,
         [](AvetmissCollection* c) {
             // Student and disability type together form the key, and the file has no field beyond
             // these two. A pair can thus be matched but not changed.
             AvetmissDisability* record = c->addDisability();
             record->setStudent(client(c, "A"));
             record->disabilityType = com::String("11");
         },
         [](AvetmissCollection* c) {
             AvetmissDisability* record = c->addDisability();
             record->setStudent(client(c, "A"));
             record->disabilityType = com::String("11");
         },
         {},
         [](AvetmissCollection* base, AvetmissCollection* with) {
             EXPECT_EQ(listOf<AvetmissDisability>(with)[0]->base(), listOf<AvetmissDisability>(base)[0]);
         }},
        {"one day at two times",
         4,
         [](AvetmissCollection* c) { client(c, "A")->dateOfBirth = day(0, 0); },
         [](AvetmissCollection* c) { client(c, "A")->dateOfBirth = day(0, 9); },
         {0, 1, 0, {{5, 1}}},
         {}},
    };
    // Both collections are new for each row, since a comparison leaves marks and counts on them.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        com::Retained<AvetmissCollection> base(AvetmissCollection::create());
        com::Retained<AvetmissCollection> with(AvetmissCollection::create());
        each.base(base.get());
        each.with(with.get());
        // The counts are read from the second collection afterwards; the first receives only its
        // deleted marks.
        AvetmissCompare(base.get(), with.get()).compare();
        EXPECT_EQ(describe(with->counts(each.file)), describe(each.expected));
        // A file without any records must still have a full row of field counts, so that readers
        // can index it by field number.
        for (int file = 0; file < AvetmissCollection::FileCount; ++file)
            EXPECT_EQ(with->counts(file).fieldChanges.size(), size_t(AvetmissCollection::fieldCount(file))) << file;
        if (each.marks)
            each.marks(base.get(), with.get());
    }
}

// Alters one field of a record, by its field number, to another value of its kind and width: a
// text another last letter, a number one less or more (or a value when it has none), a date a
// day later, a link another
// record of the parent's kind (or none when the link may be empty and there is no other).
class Alter {
public:
    // The target is a field number. With -1 nothing is hit, which gives a visit that changes
    // nothing.
    explicit Alter(int target) : _target(target) {}

    // Stays false when the visit does not reach the target, or when a link has no other record to
    // go to. The sweep skips such a field.
    bool altered = false;

    // The width is not needed, because the replacement is as long as the old text, or one letter
    // when that was empty.
    void text(int title, com::String& value, int)
    {
        if (hit(title))
            value = otherText(value);
    }
    void number(int title, int32_t& value, bool& isNull, int)
    {
        if (hit(title)) {
            // Empty becomes 7, 100 becomes 99 and 0 becomes 1. Counting down keeps a positive
            // number from growing a digit and leaving its column width.
            value = isNull ? 7 : value > 0 ? value - 1 : 1;
            isNull = false;
        }
    }
    void state(int title, com::State& value)
    {
        // State 3 becomes 4 and any other state becomes 3, so the value differs in each case.
        if (hit(title))
            value.setValue(value.value() == 3 ? 4 : 3);
    }
    void birthDate(int title, com::Clock& value)
    {
        // A whole day is added because a smaller step could leave the date the same once it is
        // written to a file.
        if (hit(title))
            value = value.isNull() ? day(0) : com::Clock(value.value() + com::Clock::Day);
    }
    void date(int title, com::Clock& value) { birthDate(title, value); }
    void strategy(int title, com::String& value)
    {
        // Swaps between two digit codes instead of changing the last letter: "06" becomes "05",
        // anything else "06".
        if (hit(title))
            value = com::String(value.equalsText("06") ? "05" : "06");
    }
    void glued(int title, com::String& value) { text(title, value, 1); }
    template <class Kind>
    void key(int title, Kind& record, int)
    {
        // Goes through setIdentifier so that the collection's key index follows the change; the
        // readers and tests look records up by it.
        if (hit(title))
            record.setIdentifier(otherText(record.identifier()));
    }
    // The link may end up empty here, unlike in link below, and that is the only difference
    // between the two.
    template <class Parent, class Self>
    void optionalLink(int title, Self& record, int)
    {
        relink<Parent>(title, record, true);
    }
    template <class Parent, class Self>
    void link(int title, Self& record, int)
    {
        relink<Parent>(title, record, false);
    }

private:
    // As long as the text (a letter when empty), and different from it in any letter case.
    static com::String otherText(const com::String& value)
    {
        if (value.isEmpty())
            return com::String("q");
        std::string text = avetmisstest::text(value);
        // "ABC" becomes "ABq" and "Q" becomes "x". Some texts are compared without regard to
        // letter case, so turning "Q" into "q" might not count as a change.
        text.back() = text.back() == 'q' || text.back() == 'Q' ? 'x' : 'q';
        return com::String(text.c_str());
    }
    bool hit(int title)
    {
        if (title != _target)
            return false;
        // Noted before the caller writes the value, so a true result must always be followed by a
        // real change.
        altered = true;
        return true;
    }
    template <class Parent, class Self>
    void relink(int title, Self& record, bool mayBeEmpty)
    {
        if (title != _target)
            return;
        Parent* now = record.template parentOf<Parent>();
        // A parent with the same identifier is passed over, because a comparison by key would see
        // no difference after the link.
        for (Parent* other : listOf<Parent>(record.collection()))
            if (other != now && !(now && other->identifier().equals(now->identifier()))) {
                record.template link<Parent>(other);
                altered = true;
                return;
            }
        // Reached only when no other parent was found. A link that must be filled stays as it is
        // then, and altered stays false.
        if (mayBeEmpty && now) {
            record.template unlink<Parent>();
            altered = true;
        }
    }
    int _target;
};

// The fields each file pairs its records by, and the values two field numbers name.
const std::set<int> Keys[AvetmissCollection::FileCount] = {
    {0}, {0, 1}, {0}, {1}, {0}, {0}, {0, 1}, {0, 1}, {2, 3, 4, 33}, {0, 1, 2, 10, 14}, {0}, {0, 1, 2, 13}};

// Gives the other field number that names the same value, or -1 when there is none. In file 8,
// field 21 gives 22 and 22 gives 21, so altering either must count in both.
int twinOf(int file, int field)
{
    static const int pairs[][3] = {{8, 21, 22}, {8, 10, 29}, {8, 23, 24}, {9, 6, 9}, {9, 7, 8}};
    for (const auto& pair : pairs)
        if (pair[0] == file && (pair[1] == field || pair[2] == field))
            return pair[1] == field ? pair[2] : pair[1];
    return -1;
}

TEST(AvetmissCompare, EachFieldOfEachFileIsComparedAsItsKindWants)
{
    AvetmissLineFormat every;
    every.everyField = true;
    auto sweep = [&](auto* tag) {
        using Kind = std::remove_pointer_t<decltype(tag)>;
        const int file = Kind::File;
        int swept = 0;
        // The round with -1 alters nothing and must give no counts at all. Without it, a fixture
        // that differs from its own copy would blur the other rounds.
        for (int field = -1; field < AvetmissCollection::fieldCount(file); ++field) {
            // The title is looked up only for real fields, since an index of -1 fails as out of
            // bounds.
            SCOPED_TRACE(std::to_string(file) + " " + std::to_string(field) + " " +
                         (field < 0 ? "unaltered" : AvetmissCollection::field(file, field)));
            com::Retained<AvetmissCollection> base(AvetmissCollection::create());
            com::Retained<AvetmissCollection> with(AvetmissCollection::create());
            avetmisstest::buildFixture(base.get());
            avetmisstest::buildFixture(with.get());
            Alter alter(field);
            // Only the first record is altered, so each expected count is 1.
            Kind* first = with->list<Kind>().first();
            ASSERT_TRUE(first);
            first->visitFields(every, alter);
            if (field >= 0 && !alter.altered)
                continue;
            ++swept;
            AvetmissCompare(base.get(), with.get()).compare();
            const AvetmissCollection::FileCounts& counts = with->counts(file);
            Outcome expected;
            // The empty branch leaves the expected counts at zero, both for the unaltered round
            // and for field 32 of file 8, where an altered value is not to be counted.
            if (field < 0 || (file == 8 && field == 32)) {
            } else if (Keys[file].count(field)) {
                // An altered key parts the pair: the new record has no base and the old one no
                // partner. The base check at the end cannot hold then, hence the continue.
                EXPECT_EQ(counts.added, 1);
                EXPECT_EQ(counts.deleted, 1);
                continue;
            } else {
                expected.changed = 1;
                const int twin = twinOf(file, field);
                // The lower number goes first, as describe prints fields in ascending order:
                // altering field 29 of file 8 expects "10:1 29:1".
                expected.fields.push_back({std::min(field, twin < 0 ? field : twin), 1});
                if (twin >= 0)
                    expected.fields.push_back({std::max(field, twin), 1});
                EXPECT_TRUE(first->changed);
            }
            EXPECT_EQ(describe(counts), describe(expected));
            // Altering a field outside the key must not disturb the pairing.
            EXPECT_EQ(first->base(), base->list<Kind>().first());
        }
        // The unaltered pair and at least one altered field.
        EXPECT_GT(swept, 1) << file;
    };
    avetmisstest::forEachKind(sweep);
    avetmisstest::forEachRaptKind(sweep);
}

// The counts of the files of the collection's form, as the comparer prints them.
std::string countsText(const AvetmissCollection* with)
{
    // Keyed by text on purpose: the files come out as 0, 1, 10, 11, 2 and so on, and the result is
    // compared letter by letter with the comparer's output.
    std::map<std::string, int> files;
    avetmisstest::forEachKindOf(with, [&](auto* tag) {
        const int file = std::remove_pointer_t<decltype(tag)>::File;
        files[std::to_string(file)] = file;
    });
    std::string text = "{";
    for (const auto& [name, file] : files) {
        const AvetmissCollection::FileCounts& counts = with->counts(file);
        // The text is only "{" before the first file, so its length tells whether a comma is due.
        // An entry reads like "0": [1, 0, 1, [0, 0]], with a number for each field, zeros
        // included.
        text += (text.size() > 1 ? ", \"" : "\"") + name + "\": [" + std::to_string(counts.added) + ", " +
            std::to_string(counts.changed) + ", " + std::to_string(counts.deleted) + ", [";
        for (size_t field = 0; field < counts.fieldChanges.size(); ++field)
            text += (field ? ", " : "") + std::to_string(counts.fieldChanges[field]);
        text += "]]";
    }
    return text + "}";
}

// Two file sets of each form, the second with a few fields of every record altered (keys too, so that
// records are added and deleted), written by our writers and read back by our readers, counted as
// the comparer of the tests counts the files themselves.
TEST(AvetmissCompare, TheTestsComparerCountsTheSameFileSetsAlike)
{
    const struct {
        int release;
        int system;
        const char* code;
    } sets[] = {{3, 9, "8.0"}, {2, 2, "7.0"}, {3, 12, "8.0"}};
    for (const auto& set : sets) {
        SCOPED_TRACE(std::string(set.code) + " system " + std::to_string(set.system));
        com::AutoreleaseScope scope;
        // Both collections start from the same fixture, so the differences found later come from
        // the alterations below.
        AvetmissCollection* earlier = avetmisstest::fixtureOf(set.release, set.system);
        AvetmissCollection* later = avetmisstest::fixtureOf(set.release, set.system);
        AvetmissLineFormat format;
        format.release = later->release;
        format.system = later->system;
        avetmisstest::forEachKindOf(later, [&](auto* tag) {
            using Kind = std::remove_pointer_t<decltype(tag)>;
            int at = 0;
            for (Kind* record : listOf<Kind>(later)) {
                for (int step : {1, 8, 15, 22}) {
                    // Spreads the alterations over records and files. The first record of file 0,
                    // with 15 fields, gets 1, 8, 15 and 22 modulo 15, which is fields 1, 8, 0 and
                    // 7; field 0 is its key.
                    Alter alter((at * 5 + 3 * Kind::File + step) % AvetmissCollection::fieldCount(Kind::File));
                    // Visits with the format the collection is written in. Whether a field was
                    // altered is not checked, since a form may lack it.
                    record->visitFields(format, alter);
                }
                ++at;
            }
        });
        streamtest::TemporaryFolder base, with;
        earlier->exportFolder(base.path(), nullptr);
        later->exportFolder(with.path(), nullptr);

        const avetmiss::AvetmissRelease release(set.release);
        const avetmiss::AvetmissSystem system(set.system);
        AvetmissCollection* read = AvetmissCollection::createFromFolder(release, system, with.path(), nullptr);
        // The earlier set is needed only for the comparison; the counts to check stay on read.
        AvetmissCompare(AvetmissCollection::createFromFolder(release, system, base.path(), nullptr), read).compare();
        int status = 0;
        const std::string theirs =
            avetmisstest::comparer({set.code, std::to_string(set.system), base.native(), with.native()}, &status);
        // The comparer's output is added to the message, since it explains a failed run better
        // than the status alone.
        ASSERT_EQ(status, 0) << theirs;
        EXPECT_EQ(countsText(read), theirs);
        int32_t marked = 0;
        for (int file = 0; file < AvetmissCollection::FileCount; ++file)
            marked += read->counts(file).added + read->counts(file).changed;
        // Two sides that both found nothing would agree as well, so some records must really have
        // been added or changed.
        EXPECT_GT(marked, 5);
    }
}

TEST(AvetmissCompare, ASecondComparisonLeavesOnlyItsOwnMarks)
{
    com::Retained<AvetmissCollection> first(AvetmissCollection::create());
    com::Retained<AvetmissCollection> second(AvetmissCollection::create());
    com::Retained<AvetmissCollection> with(AvetmissCollection::create());
    // These postcodes differ from the default, so the first comparison marks both clients as
    // changed and gives both a base. The second has to clear that.
    client(first.get(), "A", "1111");
    client(first.get(), "B", "1111");
    client(second.get(), "B");
    client(with.get(), "A");
    client(with.get(), "B");
    AvetmissCompare(first.get(), with.get()).compare();
    AvetmissCompare(second.get(), with.get()).compare();

    com::Retained<AvetmissCollection> once(AvetmissCollection::create());
    client(once.get(), "A");
    client(once.get(), "B");
    // The yardstick: equal clients compared only with the second base, without an earlier run.
    AvetmissCompare(second.get(), once.get()).compare();
    EXPECT_EQ(describe(with->counts(4)), describe(once->counts(4)));
    auto twice = listOf<AvetmissStudent>(with.get());
    auto single = listOf<AvetmissStudent>(once.get());
    for (size_t at = 0; at < single.size(); ++at) {
        EXPECT_EQ(twice[at]->changed, single[at]->changed) << at;
        // Both runs used the same base collection, so even the base pointers must be equal.
        EXPECT_EQ(twice[at]->base(), single[at]->base()) << at;
    }
    // A has no partner in the second base and must lose its old one, while B now matches with
    // postcode 3000 and must lose its changed mark.
    EXPECT_FALSE(twice[0]->base());
    EXPECT_FALSE(twice[1]->changed);
}

TEST(AvetmissCompare, AStoppedComparisonLeavesNoCounts)
{
    com::Retained<AvetmissCollection> base(AvetmissCollection::create());
    com::Retained<AvetmissCollection> with(AvetmissCollection::create());
    organisation(base.get(), "1");
    organisation(with.get(), "2");
    // Set before the start, so the comparison has to stop by itself and return false.
    const std::atomic<bool> stop(true);
    EXPECT_FALSE(AvetmissCompare(base.get(), with.get()).compare(&stop));
    for (int file = 0; file < AvetmissCollection::FileCount; ++file)
        EXPECT_EQ(describe(with->counts(file)), describe(Outcome{})) << file;
    // The same two collections are compared again without the stop flag: a stopped run must not
    // spoil a later one. The different keys then give one added and one deleted organisation.
    EXPECT_TRUE(AvetmissCompare(base.get(), with.get()).compare());
    EXPECT_EQ(describe(with->counts(0)), describe(Outcome{1, 0, 1, {}}));
}

TEST(AvetmissCompare, BothCollectionsMustBeThere)
{
    com::Retained<AvetmissCollection> one(AvetmissCollection::create());
    // Each row leaves out one collection and names the word that the assertion must mention, so a
    // swapped check would be noticed.
    for (const auto& [base, with, text] :
         {std::tuple<AvetmissCollection*, AvetmissCollection*, const char*>{nullptr, one.get(), "base"},
          {one.get(), nullptr, "with"}}) {
        try {
            // Construction and comparison share the try block, so the assertion may come from
            // either.
            AvetmissCompare(base, with).compare();
            ADD_FAILURE() << text;
        } catch (e::Assertion& assertion) {
            EXPECT_NE(std::string(assertion.traceText().text()).find(text), std::string::npos) << text;
        }
    }
}

}  // namespace avetmisscomparetest
