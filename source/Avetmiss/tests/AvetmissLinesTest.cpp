// The NAT lines of every NAT file: their lengths and
// positions against the layout tables, both directions through the independent layout reader
// (data/natfiles.py), the readers' values and problems, placeholders and repeated keys, and the
// calling rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "core/comUnicode.h"
#include "platform/System.h"
#include "support/AvetmissFixture.h"
#include "support/AvetmissTestSupport.h"

namespace {

using avetmisstest::bytes;
using avetmisstest::failureOf;
using avetmisstest::text;

// Makes an empty collection with its file names chosen. The numbers are cast straight to the
// enumerations, so callers keep to releases 1 to 3 and systems 1 to 14.
AvetmissCollection* collectionOf(int release, int system)
{
    // The plain file names, as the export chooses them.
    AvetmissCollection* collection =
        AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    collection->chooseOrganisationFile();
    collection->chooseCourseFile();
    return collection;
}

// The code by which the layout reader is told the release: 1 is "6.1", 2 is "7.0" and any other
// number "8.0".
std::string releaseCode(int release) { return release == 1 ? "6.1" : release == 2 ? "7.0" : "8.0"; }

using avetmisstest::problemsOf;

// A temporary folder that lives as long as the object. The destructor removes the whole tree, so
// files are to be read back before the scope ends; declared inside a loop, it gives each pass an
// empty folder.
struct Folder {
    std::string path = platform::system::mkdtemp("/tmp/vanto-nat-XXXXXX").value();
    ~Folder() { testing_support::removeTree(path); }
};

// The line lengths of the layout tables, by file index, release (1 to 3) and system (1 to 14).
int expectedLength(int file, int release, int system)
{
    // The systems with columns of their own in several files. The conditions exclude one another,
    // so the order in which the cases below ask for them does not change a result.
    const bool victoria = system == 2, westernAustralia = system == 5, queensland = system == 3;
    const bool newSouthWalesApl = system == 10 || system == 14;
    switch (file) {
    // Victoria gains 80 characters after release 1, from column 469 on (468 + 80 = 548). Western
    // Australia has one character more than the rest, at column 449.
    case 0: return victoria ? (release == 1 ? 468 : 548) : westernAustralia ? 449 : 448;
    // The release is asked first, so Victoria too has 184 in release 1. Its longer line of 345
    // starts with release 2.
    case 1: return release == 1 ? 184 : victoria ? 345 : 180;
    case 2: return westernAustralia ? 140 : 130;
    // Release 3 is one character shorter, and Western Australia adds 12 at the end: 124 + 12 = 136
    // in releases 1 and 2, 123 + 12 = 135 in release 3.
    case 3: return (release == 3 ? 123 : 124) + (westernAustralia ? 12 : 0);
    case 4: {
        // One row for each release; the columns are the other systems, New South Wales APL,
        // Victoria, Queensland and Western Australia. From release 2 to release 3 each column
        // loses 4 characters, such as 351 to 347.
        static const int table[3][5] = {
            {154, 154, 163, 164, 170}, {351, 331, 362, 341, 367}, {347, 327, 358, 337, 363}};
        // Systems 10 and 14 share a column here, unlike in case 8. Release 3 with system 3 takes
        // row 2, column 3: 337.
        const int column = newSouthWalesApl ? 1 : victoria ? 2 : queensland ? 3 : westernAustralia ? 4 : 0;
        return table[release - 1][column];
    }
    // The same for all systems. The 80 characters that release 3 adds to release 2 are its last
    // field, from column 478 to 557.
    case 5: return release == 1 ? 390 : release == 2 ? 477 : 557;
    case 6: return 12;
    // The extra character stands at column 14, after the 13 that all systems have.
    case 7: return victoria && release != 1 ? 14 : 13;
    case 8: {
        // New South Wales, Victoria, Queensland, Western Australia, New South Wales APL, the others
        // (the claim systems 11, 13 and 14 among them).
        static const int table[3][6] = {
            {92, 134, 123, 146, 143, 132}, {112, 238, 143, 166, 163, 142}, {126, 304, 159, 182, 179, 158}};
        // System 10 alone takes the APL column and system 14 falls to the others, so release 2
        // gives 163 for system 10 and 142 for system 14.
        const int column = system == 1 ? 0
            : victoria                 ? 1
            : queensland               ? 2
            : westernAustralia         ? 3
            : system == 10             ? 4
                                       : 5;
        return table[release - 1][column];
    }
    // File 9. Release 3 is settled first, so the 68 of system 4 and the 56 of Victoria hold for
    // earlier releases: system 4 has 68 in releases 1 and 2, Victoria 56 in release 2 and 35 in
    // release 1.
    default:
        if (release == 3)
            return victoria ? 145 : 72;
        return system == 4 ? 68 : victoria && release == 2 ? 56 : 35;
    }
}

// Runs 3 releases by 14 systems, 42 collections of the same fixture, and judges each folder twice:
// by the lengths above and by a separate script that reads the files on its own.
TEST(AvetmissLines, LengthsOfEveryReleaseAndSystemEqualTheLayoutsAndPassTheLayoutReader)
{
    for (int release = 1; release <= 3; ++release) {
        for (int system = 1; system <= 14; ++system) {
            SCOPED_TRACE(releaseCode(release) + " system " + std::to_string(system));
            AvetmissCollection* collection = collectionOf(release, system);
            avetmisstest::buildFixture(collection);
            Folder folder;
            avetmisstest::writeFolder(collection, folder.path);
            for (int file = 0; file < 10; ++file) {
                const std::string data =
                    testing_support::readFile(folder.path + "/" + collection->fileName(file).text());
                // An empty file would give eachLine no line to call back for, and the length check
                // would pass with nothing checked.
                ASSERT_FALSE(data.empty()) << file;
                avetmisstest::eachLine(data, [&](const com::String& line, int number) {
                    EXPECT_EQ(expectedLength(file, release, system), line.length())
                        << "file " << file << " line " << number;
                });
            }
            // The script judges the folder as a whole. Its output is added to the message, as the
            // status alone would not tell which file or field it refused.
            int status = 0;
            const std::string output =
                avetmisstest::natfiles({"read", releaseCode(release), std::to_string(system), folder.path}, &status);
            EXPECT_EQ(0, status) << output;
        }
    }
}

// Both directions through the layout reader, and the golden files of two of the cases.
TEST(AvetmissLines, TheLayoutReaderReadsOurFilesAndWeReadItsFiles)
{
    // A null golden name means that the case has no stored files to compare with, and the last
    // step of the loop is left out for it.
    const struct {
        int release;
        int system;
        const char* golden;
    } cases[] = {{3, 9, "golden-8.0-NCVER"},
                 {2, 2, "golden-7.0-Victoria"},
                 {2, 10, nullptr},
                 {1, 3, nullptr},
                 {3, 5, nullptr},
                 {3, 2, nullptr},
                 {2, 1, nullptr},
                 {1, 5, nullptr}};
    const std::string fixture = avetmisstest::dataPath("collection.json");
    for (const auto& each : cases) {
        const std::string release = releaseCode(each.release), system = std::to_string(each.system);
        SCOPED_TRACE(release + " system " + system);
        int status = 0;
        // The script turns the fixture into the values that this release and system can carry.
        // That one object is the expected result in both directions, so a value lost in writing
        // and a value lost in reading both show up against it.
        const std::string projected = avetmisstest::natfiles({"project", release, system, fixture}, &status);
        ASSERT_EQ(0, status) << projected;
        json::JsonObject* expected = avetmisstest::parseObject(projected);
        ASSERT_TRUE(expected);

        // Ours, read by the script.
        AvetmissCollection* ours = collectionOf(each.release, each.system);
        avetmisstest::buildFixture(ours);
        // collectionOf chose the names while the collection was empty. They are chosen again now
        // that the records are in, before the folder is written and the names are used for the
        // golden files.
        ours->chooseOrganisationFile();
        ours->chooseCourseFile();
        Folder written;
        avetmisstest::writeFolder(ours, written.path);
        const std::string read = avetmisstest::natfiles({"read", release, system, written.path}, &status);
        ASSERT_EQ(0, status) << read;
        std::string where;
        // sameJson leaves the place of the first difference it reports in `where`, which is
        // emptied before the second comparison so that its message speaks of that one alone.
        EXPECT_TRUE(avetmisstest::sameJson(avetmisstest::parseObject(read), expected, where)) << where;

        // The script's, read by us.
        Folder theirs;
        const std::string wrote = avetmisstest::natfiles({"write", release, system, fixture, theirs.path}, &status);
        ASSERT_EQ(0, status) << wrote;
        // A new collection, so that nothing in the dump can come from the fixture built above.
        AvetmissCollection* back = collectionOf(each.release, each.system);
        back->chooseOrganisationFile();
        back->chooseCourseFile();
        avetmisstest::readFolder(back, theirs.path);
        // Files that follow the layout must be read without any problem, not just with the right
        // values.
        EXPECT_EQ("", problemsOf(back));
        where.clear();
        EXPECT_TRUE(avetmisstest::sameJson(avetmisstest::dump(back), expected, where)) << where;

        // Byte for byte, which also covers what the comparisons of values cannot see, such as
        // padding and line ends.
        if (each.golden) {
            for (int file = 0; file < 10; ++file) {
                const std::string name = ours->fileName(file).text();
                EXPECT_EQ(testing_support::readFile(avetmisstest::dataPath(std::string(each.golden) + "/" + name)),
                          testing_support::readFile(written.path + "/" + name))
                    << name;
            }
        }
    }
}

// Each text field holds "#" at its first character and blanks elsewhere in the line.
struct Marker {
    // The index of the field to mark, counted as visitFields counts its titles.
    int wanted;
    // The other text fields are emptied, so that the mark can appear in one place alone.
    void text(int title, com::String& value, int) { value = com::String(title == wanted ? "#" : ""); }
    // Null rather than 0, so that no number is put into the record.
    void number(int, int32_t& value, bool& isNull, int) { isNull = true, value = 0; }
    void state(int, com::State& value) { value.clear(); }
    // Dates and links stay as a new record has them. The methods are still needed, because
    // visitFields calls one for each kind of field it meets.
    void birthDate(int, com::Clock&) {}
    void date(int, com::Clock&) {}
    template <class Kind>
    void key(int title, Kind& record, int)
    {
        // An identifier is set through its setter and not as a plain string, but it can carry the
        // mark like any text.
        record.setIdentifier(com::String(title == wanted ? "#" : ""));
    }
    template <class Parent, class Self>
    void link(int, Self&, int)
    {}
    template <class Parent, class Self>
    void optionalLink(int, Self&, int)
    {}
};

// The first column of `value` in the line of the record: where the layout puts the field.
TEST(AvetmissLines, FieldsStandAtTheColumnsOfTheLayouts)
{
    // Columns count from 1. Title 11 of file 5 moves from 195 in release 1 to 282 in release 2,
    // the same 87 characters by which the line grows from 390 to 477, so what follows from there
    // has kept its length.
    const struct {
        int release;
        int system;
        int file;
        int title;
        int column;
    } cases[] = {
        {2, 9, 4, 16, 155}, {2, 9, 4, 21, 262}, {2, 9, 4, 23, 332}, {2, 2, 4, 25, 352}, {3, 9, 4, 16, 150},
        {3, 9, 4, 22, 327}, {3, 9, 4, 23, 328}, {1, 9, 5, 11, 195}, {2, 9, 5, 11, 282}, {3, 9, 5, 17, 398},
        {3, 9, 5, 18, 478}, {1, 9, 1, 7, 181},  {2, 2, 1, 8, 181},  {3, 5, 2, 8, 131},  {1, 5, 3, 6, 125},
        {3, 5, 3, 6, 124},  {2, 2, 0, 13, 469}, {3, 5, 0, 14, 449}, {2, 2, 7, 2, 14},   {3, 3, 4, 28, 328},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(releaseCode(each.release) + " system " + std::to_string(each.system) + " file " +
                     std::to_string(each.file) + " title " + std::to_string(each.title));
        AvetmissCollection* collection = collectionOf(each.release, each.system);
        AvetmissLineFormat every;
        // The visit is to reach fields whatever the layout, and is told neither release nor
        // system. These go to writeLine alone, which decides where a field stands.
        every.everyField = true;
        Marker marker{each.title};
        com::String line("");
        // The tag serves for its type alone. The call is made for each kind of record, and those
        // of other files return at once; if no kind matched, the line would stay empty and the
        // search for the mark would fail.
        avetmisstest::forEachKind([&](auto* tag) {
            using Kind = std::remove_pointer_t<decltype(tag)>;
            if (Kind::File != each.file)
                return;
            Kind* record = collection->add<Kind>();
            record->visitFields(every, marker);
            record->writeLine(collection->release, collection->system, line);
        });
        const std::string written = text(line);
        // Column 155 is position 154 in the string.
        EXPECT_EQ(size_t(each.column - 1), written.find('#'));
        // First and last mark are the same one, so the field was written once.
        EXPECT_EQ(written.rfind('#'), written.find('#'));
    }
}

// One line read into a new record of its file: what the record holds and the problems.
TEST(AvetmissLines, ReadingLinesGivesValuesAndProblems)
{
    // Builds a line of blanks with values laid over it at columns counted from 1: {111, "0040"}
    // fills positions 110 to 113. Each value replaces as many blanks as it has characters, so the
    // length stays as given while the value ends within the line.
    auto line = [](int length, std::initializer_list<std::pair<int, std::string>> fields) {
        std::string out(size_t(length), ' ');
        for (const auto& [column, value] : fields)
            out.replace(size_t(column - 1), value.size(), value);
        return out;
    };
    // Tells a null from a 0, which the number alone would not.
    auto hours = [](AvetmissCollection* c) {
        com::Contains<AvetmissCollection, AvetmissCourse>::Iterate walk(c);
        AvetmissCourse* course = walk.next();
        return course->nominalHoursNull ? std::string("null") : std::to_string(course->nominalHours);
    };
    auto state = [](AvetmissCollection* c) {
        com::Contains<AvetmissCollection, AvetmissOrganisation>::Iterate walk(c);
        return std::to_string(walk.next()->state.value());
    };
    auto birth = [](AvetmissCollection* c) {
        com::Contains<AvetmissCollection, AvetmissStudent>::Iterate walk(c);
        const com::Clock date = walk.next()->dateOfBirth;
        // This local hides the function text, so the return below names avetmisstest::text in
        // full.
        com::String text("");
        if (!date.isNull())
            NatField::writeDate(text, date);
        return date.isNull() ? std::string("null") : avetmisstest::text(text);
    };
    // The brackets make an empty recognition visible as "[]". The student is the one the reader
    // linked, even where no student line was read.
    auto recognition = [](AvetmissCollection* c) {
        com::Contains<AvetmissCollection, AvetmissPriorEducation>::Iterate walk(c);
        AvetmissPriorEducation* prior = walk.next();
        return text(prior->student()->identifier()) + " " + text(prior->priorEducation) + " [" +
            text(prior->recognition) + "]";
    };
    // The number of organisations shows that a line naming an unknown one has added a record for
    // it: "[90009] of 1" comes from a single location line.
    auto organisationOf = [](AvetmissCollection* c) {
        com::Contains<AvetmissCollection, AvetmissLocation>::Iterate walk(c);
        AvetmissLocation* location = walk.next();
        return "[" + text(location->organisation()->identifier()) + "] of " + std::to_string(c->counts(0).records);
    };
    using Read = std::function<void(AvetmissCollection*, const com::String&)>;
    using Value = std::function<std::string(AvetmissCollection*)>;
    // Each reader gets line number 1, which comes back in the text of the problems.
    const Read course = [](AvetmissCollection* c, const com::String& l) { c->readCourseLine(l, 1); };
    const Read organisation = [](AvetmissCollection* c, const com::String& l) { c->readOrganisationLine(l, 1); };
    const Read student = [](AvetmissCollection* c, const com::String& l) { c->readStudentLine(l, 1); };
    const Read prior = [](AvetmissCollection* c, const com::String& l) { c->readPriorEducationLine(l, 1); };
    const Read location = [](AvetmissCollection* c, const com::String& l) { c->readLocationLine(l, 1); };
    const std::string hoursAt = "NAT00030.txt line 1, Nominal Hours (columns 111-114): ";
    const std::string stateAt = "NAT00010.txt line 1, State (columns 267-268): ";
    // Numbers may have blanks on either side, and "12.5" is cut to 12; "4O12" holds a letter and
    // gives null. A state code is stricter: "2 " is refused where "40  " passes as a number. "00"
    // and "10" both leave state 0 but say different things. For a date, blanks and "@@@@@@@@" mean
    // none and are no problem, while 31022019 is no day of the calendar; 29022000 is one, as 2000
    // was a leap year.
    const struct {
        int release;
        int system;
        Read read;
        std::string line;
        Value value;
        std::string expected;
        // The text of all problems in the order they were reported: one about the whole line comes
        // before those about its fields. In Victoria's release 2 the 14th character is a
        // recognition, and for system 9 the same line is one character too long.
        std::string problems;
    } cases[] = {
        {3, 9, course, line(130, {{111, "0040"}}), hours, "40", ""},
        {3, 9, course, line(130, {{111, "  40"}}), hours, "40", ""},
        {3, 9, course, line(130, {{111, "40  "}}), hours, "40", ""},
        {3, 9, course, line(130, {{111, "12.5"}}), hours, "12", hoursAt + "fraction dropped: \"12.5\" read as 12\n"},
        {3, 9, course, line(130, {{111, "-001"}}), hours, "-1",
         hoursAt + "below zero: \"-001\", which no field of the files holds, read as -1\n"},
        {3, 9, course, line(130, {}), hours, "null", ""},
        {3, 9, course, line(130, {{111, "4O12"}}), hours, "null", hoursAt + "not a number: \"4O12\"\n"},
        {3, 9, organisation, line(448, {{267, "02"}}), state, "2", ""},
        {3, 9, organisation, line(448, {{267, "99"}}), state, "99", ""},
        {3, 9, organisation, line(448, {{267, "00"}}), state, "0", stateAt + "\"00\" read as no state\n"},
        {3, 9, organisation, line(448, {{267, "10"}}), state, "0", stateAt + "not a state code: \"10\"\n"},
        {3, 9, organisation, line(448, {{267, "2 "}}), state, "0", stateAt + "not a state code: \"2\"\n"},
        {3, 9, student, line(347, {{74, "@@@@@@@@"}}), birth, "null", ""},
        {3, 9, student, line(347, {{74, "31022019"}}), birth, "null",
         "NAT00080.txt line 1, Date of Birth (columns 74-81): not a date (ddmmyyyy): \"31022019\"\n"},
        {3, 9, student, line(347, {}), birth, "null", ""},
        {3, 9, student, line(347, {{74, "29022000"}}), birth, "29022000", ""},
        {1, 2, prior, "S1        008", recognition, "S1 008 []",
         "NAT00100.txt line 1, Student (columns 1-10): no record with key \"S1\" in NAT00080.txt\n"},
        {2, 2, prior, "S1        008A", recognition, "S1 008 [A]",
         "NAT00100.txt line 1, Student (columns 1-10): no record with key \"S1\" in NAT00080.txt\n"},
        {2, 9, prior, "S1        008A", recognition, "S1 008 []",
         "NAT00100.txt line 1: 14 characters where the layout has 13; \"A\" past the layout is ignored\n"
         "NAT00100.txt line 1, Student (columns 1-10): no record with key \"S1\" in NAT00080.txt\n"},
        {3, 9, location, line(180, {{1, "90009"}}), organisationOf, "[90009] of 1",
         "NAT00020.txt line 1, RTO # (columns 1-10): no record with key \"90009\" in NAT00010.txt\n"},
        {3, 9, location, line(180, {}), organisationOf, "[] of 1",
         "NAT00020.txt line 1, RTO # (columns 1-10): no record with key \"\" in NAT00010.txt\n"},
        {3, 9, location, std::string("90009") + std::string(5, ' ') + "L1", organisationOf, "[90009] of 1",
         "NAT00020.txt line 1: 12 characters where the layout has 180; the fields from Name on are empty\n"
         "NAT00020.txt line 1, RTO # (columns 1-10): no record with key \"90009\" in NAT00010.txt\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(releaseCode(each.release) + " system " + std::to_string(each.system) + " [" + each.line + "]");
        // A new collection for each case, so the first record a walk returns is the one just read.
        AvetmissCollection* collection = collectionOf(each.release, each.system);
        each.read(collection, bytes(each.line));
        EXPECT_EQ(each.expected, each.value(collection));
        EXPECT_EQ(each.problems, problemsOf(collection));
    }

    // A field the layout leaves out keeps what the record holds.
    AvetmissCollection* kept = collectionOf(3, 9);
    AvetmissStudent* client = kept->addStudent();
    // Neither this field nor the next is in the layout of release 3 for system 9. Values set
    // beforehand show whether parsing touches them.
    client->victorianStudentNumber = com::String("123456789");
    client->proficiencyInSpokenEnglish = com::String("1");
    // 2 + 345 = 347 characters, the full length of the line, so no field is missing from it.
    com::String clientLine = bytes("S1" + std::string(345, ' '));
    client->parse(kept->release, kept->system, clientLine);
    EXPECT_EQ("S1", text(client->identifier()));
    EXPECT_EQ("123456789", text(client->victorianStudentNumber));
    EXPECT_EQ("1", text(client->proficiencyInSpokenEnglish));
    // parse takes the fields off the front of the string it is given, and nothing is left at the
    // end.
    EXPECT_TRUE(clientLine.isEmpty());

    // -001 goes back as it came.
    AvetmissCollection* collection = collectionOf(3, 9);
    // setNominalHours refuses a number below 0, but reading stores -1 and reports it, so the value
    // survives being written again.
    AvetmissCourse* read = collection->readCourseLine(bytes(line(130, {{111, "-001"}})));
    com::String written("");
    read->writeLine(collection->release, collection->system, written);
    // Position 110 is column 111, the first of the four of Nominal Hours.
    EXPECT_EQ("-001", text(written).substr(110, 4));
}

// A line's bytes above 0x7F are UTF-8 where they form its sequences (its writer padded the name by
// characters, so the fields after it stand where the layout puts them) and Windows-1252 elsewhere;
// a byte order mark before the first line is no character. Each field so read says how, and a
// character Windows-1252 lacks is "?" with a problem.
TEST(AvetmissLines, LettersAboveAsciiAreReadAsUtf8OrWindows1252AndSaidSo)
{
    // The program's line in Windows-1252, its name holding `name`.
    auto program = [](const std::string& name) {
        // The line has 130 characters with the key at column 1, the name at 11 and the hours at
        // 111.
        std::string out(130, ' ');
        out.replace(0, 2, "C1");
        out.replace(10, name.size(), name);
        out.replace(110, 4, "0040");
        return out;
    };
    // Converts the finished line, blanks included. For "Caf\xE9 Zo\xEB" the two letters take two
    // bytes each, so 130 characters become 132 bytes and the hours stand two bytes further on.
    auto utf8 = [](const std::string& ansi) { return com::utf8FromAnsi(ansi.c_str(), int(ansi.size())); };
    // Puts two bytes in the place of one, leaving the rest of the line as it was. Position 13 is
    // the fourth letter of the name, as the name starts at 10.
    auto replaced = [](std::string text, size_t at, const char* with) { return text.replace(at, 1, with); };
    const std::string at = "NAT00030.txt line 1, Name (columns 11-110): ";
    // In the third case the first letter is UTF-8 and the second a single byte, so one field gives
    // both messages. In the last the two bytes form U+0141, which is one character and takes the
    // place of the one "?" it replaced.
    const struct {
        const char* what;
        std::string bytes;
        std::string name;
        std::string problems;
    } cases[] = {
        {"UTF-8", utf8(program("Caf\xE9 Zo\xEB")), "Caf\xE9 Zo\xEB", at + "read as UTF-8: \"Caf\xE9 Zo\xEB\"\n"},
        {"Windows-1252", program("Caf\xE9 Zo\xEB"), "Caf\xE9 Zo\xEB",
         at + "read as Windows-1252: \"Caf\xE9 Zo\xEB\"\n"},
        {"both", replaced(program("Caf\xE9 Zo\xEB"), 13, "\xC3\xA9"), "Caf\xE9 Zo\xEB",
         at + "read as UTF-8: \"Caf\xE9 Zo\xEB\"\n" + at + "read as Windows-1252: \"Caf\xE9 Zo\xEB\"\n"},
        {"a character Windows-1252 lacks", replaced(program("?odz"), 10, "\xC5\x81"), "?odz",
         at + "character U+0141 has no Windows-1252 form, read as \"?\"\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        AvetmissCollection* collection = collectionOf(3, 9);
        collection->readCourseLine(bytes(each.bytes), 1);
        com::Contains<AvetmissCollection, AvetmissCourse>::Iterate walk(collection);
        AvetmissCourse* course = walk.next();
        EXPECT_EQ(each.name, text(course->nameText));
        // The hours follow the name. They come out right only if the columns are counted in
        // characters after decoding, not in bytes.
        EXPECT_EQ(40, course->nominalHours);
        EXPECT_EQ(each.problems, problemsOf(collection));
        // How letters were read is worth telling but does not spoil the record, so these problems
        // are warnings.
        for (const AvetmissReadProblem& problem : collection->readProblems())
            EXPECT_TRUE(problem.isWarning());
    }
}

// A line of blanks, a short and a long line of each file: one record each, empty, linked to the
// parent of the empty key, and the whole-line problems.
TEST(AvetmissLines, BlankShortAndLongLinesOfEveryFile)
{
    // Files 0 to 7 in release 3 for system 9. firstMissing is the field that follows column 10,
    // and so the first one that a line of 10 characters leaves without any text.
    const struct {
        int file;
        int length;
        const char* firstMissing;
    } files[] = {{0, 448, "Name"}, {1, 180, "Identifier"}, {2, 130, "Name"},      {3, 123, "Name"},
                 {4, 347, "Name"}, {5, 557, "Title"},      {6, 12, "Disability"}, {7, 13, "Prior Education"}};
    for (const auto& each : files) {
        SCOPED_TRACE("file " + std::to_string(each.file));
        // Exact length, too short and two characters too long. For file 6 the last is 14
        // characters where the layout has 12, and the control byte is quoted as \x01 so that the
        // message stays printable.
        const struct {
            std::string line;
            std::string problem;
        } lines[] = {
            {std::string(size_t(each.length), ' '), ""},
            {std::string(10, ' '),
             "10 characters where the layout has " + std::to_string(each.length) + "; the fields from " +
                 each.firstMissing + " on are empty"},
            {std::string(size_t(each.length), ' ') + "X\x01",
             std::to_string(each.length + 2) + " characters where the layout has " + std::to_string(each.length) +
                 "; \"X\\x01\" past the layout is ignored"},
        };
        for (const auto& read : lines) {
            AvetmissCollection* collection = collectionOf(3, 9);
            com::String line = bytes(read.line);
            // Each reader returns its own type of record; the base type is enough for what is
            // checked here.
            AvetmissRecord* record = nullptr;
            switch (each.file) {
            case 0: record = collection->readOrganisationLine(line, 4); break;
            case 1: record = collection->readLocationLine(line, 4); break;
            case 2: record = collection->readCourseLine(line, 4); break;
            case 3: record = collection->readModuleLine(line, 4); break;
            case 4: record = collection->readStudentLine(line, 4); break;
            case 5: record = collection->readPostalLine(line, 4); break;
            case 6: record = collection->readDisabilityLine(line, 4); break;
            default: record = collection->readPriorEducationLine(line, 4); break;
            }
            EXPECT_EQ("", text(record->identifier()));
            EXPECT_EQ("", text(record->name()));
            // Even a line that is too short or wholly blank makes a record, so nothing in a file
            // is dropped without a trace.
            EXPECT_EQ(1, collection->counts(each.file).records);
            std::string expected;
            if (!read.problem.empty())
                expected += std::string(collection->fileName(each.file).text()) + " line 4: " + read.problem + "\n";
            // A location belongs to an organisation, and the files from 5 on to a student. The
            // other files have no parent, so a blank line of theirs gives no problem about a key.
            const int parent = each.file == 1 ? 0 : each.file >= 5 ? 4 : -1;
            if (parent >= 0) {
                // The parent was made for the empty key, and counts as a record like one that was
                // read.
                EXPECT_EQ(1, collection->counts(parent).records);
                // The problem about the key comes after the one about the whole line. Field 0 is
                // the key of the parent, which is why its columns are 1 to 10 in each of these
                // files.
                expected += std::string(collection->fileName(each.file).text()) + " line 4, " +
                    AvetmissCollection::field(each.file, 0) + " (columns 1-10): no record with key \"\" in " +
                    collection->fileName(parent).text() + "\n";
            }
            EXPECT_EQ(expected, problemsOf(collection));
        }
    }
    // Of a very long line the problem quotes the start.
    AvetmissCollection* longLine = collectionOf(3, 9);
    // The first 12 characters fill the layout, and 12 + 100000 gives the length reported. The
    // quotation stops after 40 characters.
    longLine->readDisabilityLine(bytes("S1        11" + std::string(100000, 'x')), 2);
    EXPECT_EQ("NAT00090.txt line 2: 100012 characters where the layout has 12; \"" + std::string(40, 'x') +
                  "...\" past the layout is ignored\n"
                  "NAT00090.txt line 2, Student (columns 1-10): no record with key \"S1\" in NAT00080.txt\n",
              problemsOf(longLine));

    AvetmissCollection* collection = collectionOf(3, 9);
    AvetmissCourse* course = collection->readCourseLine(bytes(std::string(130, ' ')));
    // Blank hours are null, not 0, so they can be told from a course of no hours.
    EXPECT_TRUE(course->nominalHoursNull);
    AvetmissStudent* student = collection->readStudentLine(bytes(std::string(347, ' ')));
    EXPECT_TRUE(student->dateOfBirth.isNull());
}

TEST(AvetmissLines, PlaceholdersAndRepeatedKeysAreReportedAndLinkedAsRead)
{
    AvetmissCollection* collection = collectionOf(3, 9);
    // 2 + 555 = 557 characters, the full line of a postal record, so the missing student is all
    // there is to report.
    const std::string postal = "S9" + std::string(555, ' ');
    // The first line adds a student under the key "S9". The second links to that same student, yet
    // reports the key again, because no student line has been read for it.
    collection->readPostalLine(bytes(postal), 1);
    collection->readPostalLine(bytes(postal), 2);
    ASSERT_EQ(1, collection->counts(4).records);
    AvetmissStudent* placeholder = nullptr;
    ASSERT_TRUE(collection->findStudent(com::String("S9"), placeholder));
    EXPECT_EQ(2, placeholder->children<AvetmissPostal>().count());
    EXPECT_EQ("NAT00085.txt line 1, Student (columns 1-10): no record with key \"S9\" in NAT00080.txt\n"
              "NAT00085.txt line 2, Student (columns 1-10): no record with key \"S9\" in NAT00080.txt\n",
              problemsOf(collection));

    AvetmissCollection* students = collectionOf(3, 9);
    // Both lines fill the layout: 10 + 5 + 332 and 10 + 6 + 331 are 347.
    AvetmissStudent* first = students->readStudentLine(bytes("S1        First" + std::string(332, ' ')), 3);
    AvetmissStudent* second = students->readStudentLine(bytes("S1        Second" + std::string(331, ' ')), 7);
    EXPECT_EQ(2, students->counts(4).records);
    AvetmissStudent* found = nullptr;
    // Both records are kept and the key goes on leading to the first. The problem stands at the
    // later line and names the earlier one.
    ASSERT_TRUE(students->findStudent(com::String("S1"), found));
    EXPECT_EQ(first, found);
    EXPECT_NE(first, second);
    EXPECT_EQ("NAT00080.txt line 7: key \"S1\" already on line 3\n", problemsOf(students));

    // A NUL in a field is that field's problem; the fields after it keep their bytes.
    AvetmissCollection* withNul = collectionOf(3, 9);
    // The NUL is added as a string of its own, since a literal converted to std::string would end
    // there. Key 10, name 5 and blanks 55 make 70 characters, so the school level starts at column
    // 71, the gender at 73 and the date at 74.
    std::string line = "S2        Na" + std::string(1, '\0') + "me" + std::string(55, ' ') + "12F15041992";
    // 81 characters are in place, and 266 blanks complete the line.
    line += std::string(size_t(347 - int(line.size())), ' ');
    AvetmissStudent* nul = withNul->readStudentLine(bytes(line), 1);
    EXPECT_EQ("12", text(nul->highestSchoolLevel));
    EXPECT_EQ("F", text(nul->gender));
    EXPECT_FALSE(nul->dateOfBirth.isNull());
    // Searches for the one message, as the text may hold other problems too.
    EXPECT_NE(std::string::npos, problemsOf(withNul).find("Name (columns 11-70): byte 0x00 outside the character set"))
        << problemsOf(withNul);
}

// A key naming a parent read before links to it; a key holding letters still has its field
// reported, whether or not its parent is found. A key holding a character no reader can give (a
// byte outside the character set) keeps its bytes: it links to the record of those bytes alone,
// never to one whose key reads "?" there, and the line's record is marked not to be imported.
TEST(AvetmissLines, KeysOfParentsReadBeforeLinkAndKeepTheirProblems)
{
    const std::string at = "NAT00090.txt line 1, Student (columns 1-10): ";
    // A pattern for com::String::formatted, which puts the byte in: holding(1) says "byte 0x01".
    const std::string unreadable = "key holding byte 0x%02X, outside the character set: the record of this line is "
                                   "not imported\n";
    const auto holding = [&](int byte) { return at + com::String::formatted(unreadable.c_str(), byte).text(); };
    // The keys are padded to 10 characters, not bytes: "Zo\xC3\xAB" has four bytes and takes 7
    // blanks, just like "Zo\xEB". The disability type "11" follows at column 11. The byte 0x02 is
    // in no student's key, so that line gives two problems, one for the byte and one for the
    // missing record.
    const struct {
        const char* what;
        std::string line;
        std::string parent;
        std::string problems;
        bool unreadableKey;
    } cases[] = {
        {"a plain key", "S1        11", "S1", "", false},
        {"a key with trailing blanks cut", "Zo\xEB       11", "Zo\xEB", at + "read as Windows-1252: \"Zo\xEB\"\n",
         false},
        {"a key read as UTF-8", "Zo\xC3\xAB       11", "Zo\xEB", at + "read as UTF-8: \"Zo\xEB\"\n", false},
        {"a key holding 0x01", "S\x01        11", "S\x01", holding(1), true},
        {"a key holding 0x02, whose bytes no student holds", "S\x02        11", "S\x02",
         holding(2) + at + "no record with key \"S\\x02\" in NAT00080.txt\n", true},
        {"a key holding U+0141, which Windows-1252 lacks, in UTF-8", "S\xC5\x81        11", "S\xC5\x81",
         at + "key holding character U+0141, which Windows-1252 lacks: the record of this line is not imported\n",
         true},
        {"a key of no record", "S2        11", "S2", at + "no record with key \"S2\" in NAT00080.txt\n", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        AvetmissCollection* collection = collectionOf(3, 9);
        // "S?" is the student that a key would wrongly lead to if its unreadable character were
        // turned into "?" before the look-up.
        for (const std::string key : {"S1", "Zo\xEB", "S?", "S\x01", "S\xC5\x81"})
            collection->addStudent()->setIdentifier(bytes(key));
        AvetmissDisability* read = collection->readDisabilityLine(bytes(each.line), 1);
        // There is a parent even where the key was not found, as one is then added under the bytes
        // of the key.
        ASSERT_NE(nullptr, read->student());
        EXPECT_EQ(each.parent, text(read->student()->identifier()));
        // Shows that the field after the key starts at the right place, also when the key has more
        // bytes than characters.
        EXPECT_EQ("11", text(read->disabilityType));
        EXPECT_EQ(each.problems, problemsOf(collection));
        EXPECT_EQ(each.unreadableKey, read->unreadableKey);
    }

    // The same where more fields follow the key's last bytes: a location's organisation.
    for (const std::string key : {"1234567890", "12345678\x01"}) {
        SCOPED_TRACE(key);
        const bool outside = key.back() == '\x01';
        AvetmissCollection* collection = collectionOf(3, 9);
        // Added first and equal to the second key but for the "?", so it would be the one found if
        // the byte were replaced.
        collection->addOrganisation()->setIdentifier(bytes("12345678?"));
        collection->addOrganisation()->setIdentifier(bytes(key));
        std::string line(180, ' ');
        // Both replacements keep the length at 180. The location's identifier goes to column 11.
        line.replace(0, key.size(), key).replace(10, 2, "L1");
        AvetmissLocation* location = collection->readLocationLine(bytes(line), 1);
        ASSERT_NE(nullptr, location->organisation());
        EXPECT_EQ(key, text(location->organisation()->identifier()));
        EXPECT_EQ(outside ? "NAT00020.txt line 1, RTO # (columns 1-10): key holding byte 0x01, outside the character "
                            "set: the record of this line is not imported\n"
                          : "",
                  problemsOf(collection));
        EXPECT_EQ(outside, location->unreadableKey);
    }
}

// Breaks the rules of the setters, comparisons and collectors one at a time. failureOf gives the
// failed assertion as text, so the test can tell which rule stopped the call.
TEST(AvetmissLines, CallingRulesFailTheirAssertions)
{
    AvetmissCollection* one = collectionOf(3, 9);
    AvetmissCollection* other = collectionOf(3, 9);
    AvetmissCourse* course = one->addCourse();
    AvetmissModule* module = one->addModule();
    // The bounds and the numbers next to them. The field has four columns, so 9999 is the largest
    // it can hold and 10000 would need a fifth.
    const struct {
        int32_t hours;
        bool fails;
    } hours[] = {{10000, true}, {-1, true}, {0, false}, {9999, false}};
    for (const auto& each : hours) {
        const std::string courseFailure = failureOf([&] { course->setNominalHours(each.hours); });
        const std::string moduleFailure = failureOf([&] { module->setNominalHours(each.hours); });
        EXPECT_EQ(each.fails, courseFailure.find("as>=0 && as<=9999") != std::string::npos)
            << each.hours << courseFailure;
        EXPECT_EQ(each.fails, moduleFailure.find("as>=0 && as<=9999") != std::string::npos) << each.hours;
        if (!each.fails) {
            // Read only after an accepted call, when the field must hold the new number.
            EXPECT_EQ(each.hours, course->nominalHours);
        }
    }

    AvetmissLocation* location = one->addLocation();
    AvetmissPostal* postal = one->addPostal();
    AvetmissOrganisation* foreignOrganisation = other->addOrganisation();
    AvetmissStudent* foreignStudent = other->addStudent();
    // Both are taken out of their collection below and still called afterwards, so they are held
    // here across the removal.
    com::Retained<AvetmissLocation> loose(other->addLocation());
    com::Retained<AvetmissPostal> loosePostal(other->addPostal());
    // Belongs to the collection the loose records came from, so what stops their call is that they
    // are no longer in one themselves.
    AvetmissOrganisation* otherOrganisation = other->addOrganisation();
    AvetmissStudent* otherStudent = other->addStudent();
    other->removeLocation(loose.get());
    other->removePostal(loosePostal.get());
    // The text of each condition as the failure quotes it. Line breaks after it matter: with one,
    // "a" does not match "as", nor "as" the longer "as->collection()==collection()".
    const struct {
        std::function<void()> call;
        const char* assertion;
    } rules[] = {
        {[&] { location->setOrganisation(nullptr); }, "as"},
        {[&] { location->setOrganisation(foreignOrganisation); }, "as->collection()==collection()"},
        {[&] { loose->setOrganisation(otherOrganisation); }, "collection()"},
        {[&] { postal->setStudent(nullptr); }, "as"},
        {[&] { postal->setStudent(foreignStudent); }, "as->collection()==collection()"},
        {[&] { loosePostal->setStudent(otherStudent); }, "collection()"},
        {[&] { AvetmissCourse::compareByIdentifier(nullptr, course); }, "a"},
        {[&] { AvetmissCourse::compareByName(course, nullptr); }, "b"},
        {[&] { AvetmissPostal::compareByName(nullptr, postal); }, "a"},
        {[&] { AvetmissPostal::compareByStudent(nullptr, postal); }, "a"},
        {[&] { one->addStudent()->collectPostals(nullptr); }, "answer"},
    };
    for (const auto& rule : rules) {
        const std::string failure = failureOf(rule.call);
        EXPECT_NE(std::string::npos, failure.find(std::string("Assertion: ") + rule.assertion + "\n"))
            << rule.assertion << ": " << failure;
    }

    // Sorting postal details by student when some have none: those first, by sequence.
    AvetmissStudent* student = one->addStudent();
    student->setIdentifier(com::String("S1"));
    // The earlier calls with a null and a foreign student were stopped, so this is the first link
    // of the postal record.
    postal->setStudent(student);
    // Both orphans come after `postal` in the file. Sorted by sequence alone they would stand
    // behind it, so finding them in front shows that the missing student decides first.
    AvetmissPostal* orphan = one->addPostal();
    AvetmissPostal* secondOrphan = one->addPostal();
    // The two comparisons sort by different things of the student, and each has to cope with there
    // being none.
    for (auto* compare : {&AvetmissPostal::compareByStudent, &AvetmissPostal::compareByStudentName}) {
        auto* set = adt::SortedSet<AvetmissPostal>::create(compare);
        one->sortedPostals(set);
        std::vector<AvetmissPostal*> order;
        adt::SortedSet<AvetmissPostal>::Iterate walk(set);
        AvetmissPostal* each = nullptr;
        while (walk.next(each))
            order.push_back(each);
        // These are the three postal records of the collection, so a set that took two of them for
        // equal would come out short.
        EXPECT_EQ((std::vector<AvetmissPostal*>{orphan, secondOrphan, postal}), order);
    }
    // Sorting has read the missing link without making a student for it.
    EXPECT_EQ(nullptr, orphan->student());
}

TEST(AvetmissLines, OrdersAreByteOrderThenFileOrderAndLinksMoveToTheEnd)
{
    AvetmissCollection* collection = collectionOf(3, 9);
    // The sequences are 1 to 5 in this order, and the key "B" occurs twice.
    const char* identifiers[] = {"b", "B", "\xE9", "z", "B"};
    std::vector<AvetmissCourse*> courses;
    for (const char* identifier : identifiers) {
        courses.push_back(collection->addCourse());
        courses.back()->setIdentifier(com::String(identifier));
    }
    auto* set = adt::SortedSet<AvetmissCourse>::create(AvetmissCourse::compareByIdentifier);
    collection->sortedCourses(set);
    std::string order;
    adt::SortedSet<AvetmissCourse>::Iterate walk(set);
    AvetmissCourse* course = nullptr;
    while (walk.next(course))
        order += std::to_string(course->sequence);
    // By unsigned bytes: "B" 0x42 with sequences 2 and 5, "b" 0x62 with 1, "z" 0x7A with 4, 0xE9
    // with 3. As signed characters 0xE9 would come first. The equal keys are both kept, as the
    // sequence decides between them.
    EXPECT_EQ("25143", order);

    // Postal details of one person in file order; a student's postal details into a set.
    AvetmissStudent* student = collection->addStudent();
    AvetmissPostal* first = collection->addPostal();
    AvetmissPostal* second = collection->addPostal();
    // Linked in reverse, so the student holds them as second, first. The set below must bring them
    // back into file order by itself.
    for (AvetmissPostal* postal : {second, first}) {
        postal->surname = com::String("Lee");
        postal->givenNames = com::String("Ann");
        postal->setStudent(student);
    }
    // Surname and given names are equal, which leaves the sequence to decide.
    EXPECT_LT(AvetmissPostal::compareByName(first, second), 0);
    auto* postals = adt::SortedSet<AvetmissPostal>::create(AvetmissPostal::compareBySequence);
    student->collectPostals(postals);
    adt::SortedSet<AvetmissPostal>::Iterate postalWalk(postals);
    AvetmissPostal* inSet = nullptr;
    ASSERT_TRUE(postalWalk.next(inSet));
    EXPECT_EQ(first, inSet);
    ASSERT_TRUE(postalWalk.next(inSet));
    EXPECT_EQ(second, inSet);

    AvetmissOrganisation* organisation = collection->addOrganisation();
    AvetmissLocation* a = collection->addLocation();
    AvetmissLocation* b = collection->addLocation();
    a->setOrganisation(organisation);
    b->setOrganisation(organisation);
    // Linking to the organisation it already has is not without effect: the location goes from the
    // front to the end, and the order becomes b, a.
    a->setOrganisation(organisation);
    com::Contains<AvetmissOrganisation, AvetmissLocation>::Iterate locations(organisation);
    EXPECT_EQ(b, locations.next());
    EXPECT_EQ(a, locations.next());
    // The same for a student, whose links stood as second, first since the loop above. Linking the
    // second again puts it last.
    second->setStudent(student);
    com::Contains<AvetmissStudent, AvetmissPostal>::Iterate ofStudent(student);
    EXPECT_EQ(first, ofStudent.next());
    EXPECT_EQ(second, ofStudent.next());
}

}  // namespace
