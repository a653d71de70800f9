// The register history's text files: what the reader makes of small files written here (each
// showing one case), with its exact failures, and what the writer leaves on disk, also when it is
// dropped, refused or its rename fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "FailureText.h"
#include "StreamTestSupport.h"
#include "VSR/VSRSettingsFiles.h"
#include "core/comException.h"
#include "values/comCalendar.h"

namespace {

using testing_support::failureText;

// Runs VSRReadSettings and VSRWriteSettings against real files in a temporary folder that the
// fixture holds, so nothing carries over from one test to the next. Reading tests put raw bytes on
// disk with the fixture's helper, open them and walk the sections in file order; writing tests
// create or replace a file, add sections and values, commit, and then compare the bytes on disk. A
// failure is compared as the text that failureText returns for a lambda. One test joins the two
// classes by reading back what it has just written.
class VSRSettingsFilesTest : public ::testing::Test {
protected:
    // The file "name" of the folder holding `bytes`.
    file::Path file(const char* name, const std::string& bytes)
    {
        // folder.file only forms the path; the file exists once writeFile has run. Tests therefore
        // call folder.file directly for names that must not exist yet.
        const file::Path path = folder.file(name);
        streamtest::writeFile(path.native(), bytes);
        return path;
    }
    bool exists(const file::Path& path) const { return std::filesystem::exists(path.native()); }
    std::string read(const file::Path& path) const { return streamtest::readFile(path.native()); }
    // The time parts default to zero, so a call with three arguments means midnight, which is what
    // a value read by getDate is compared with.
    static com::Clock time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        com::Calendar calendar;
        calendar.setYear(year);
        calendar.setMonth(month);
        calendar.setDay(day);
        calendar.setHour(hour);
        calendar.setMinute(minute);
        calendar.setSecond(second);
        return com::Clock(calendar);
    }

    streamtest::TemporaryFolder folder;
};

TEST_F(VSRSettingsFilesTest, TheReaderTakesSectionsInOrderAndValuesAsTheFormatSays)
{
    // LF, CR and CR LF ends, a last line without one, and names in any case.
    const file::Path path = file("values.txt",
                                 "-- header\nName:Smith\rGiven: Smith\r\nMiddle:  Smith\r\n--Nick: Bo: b\n"
                                 "key : spaced\nname: a\nNAME: b\nCount: -12\n-- Student\nIdentifier: 1\n"
                                 "-- STUDENT\nIdentifier: 2\n-- End");
    VSRReadSettings values;
    values.open(path);
    // The next section is header, so this returns false and must leave the reader where it is, or
    // the call for Header below would fail.
    EXPECT_FALSE(values.optionalSection("Student"));
    values.section("Header");
    // A line splits at its first colon and loses one space after it: "Middle:  Smith" gives "
    // Smith", and "--Nick: Bo: b" gives "Bo: b". Without a space after the dashes, --Nick is a
    // name and not a section. Of the three lines called name in any case, the first wins, so the
    // answer is Smith and neither a nor b.
    struct {
        const char* key;
        const char* value;
    } const cases[] = {{"name", "Smith"},   {"GIVEN", "Smith"}, {"Middle", " Smith"},
                       {"--Nick", "Bo: b"}, {"key ", "spaced"}, {"Count", "-12"}};
    for (const auto& each : cases) {
        com::String text;
        EXPECT_TRUE(values.find(each.key, text)) << each.key;
        EXPECT_STREQ(each.value, text.cString()) << each.key;
    }
    com::String absent("kept");
    // The space before the colon belongs to the name: "key " is found above, "key" is not.
    EXPECT_FALSE(values.find("key", absent));
    // A missing name leaves the caller's variable alone, so a default set beforehand survives. The
    // integer getter does the same: count stays -12 below.
    values.getText("Missing", absent);
    EXPECT_STREQ("kept", absent.cString());
    int32_t count = 7;
    values.getInteger("Count", count);
    EXPECT_EQ(-12, count);
    values.getInteger("Missing", count);
    EXPECT_EQ(-12, count);

    // A run of like sections, then the next name.
    com::String identifier;
    // A match moves the reader into that section, so the same call repeated walks the run of
    // Student sections, and a name that does not match (Other) costs nothing.
    ASSERT_TRUE(values.optionalSection("Student"));
    values.getText("Identifier", identifier);
    EXPECT_STREQ("1", identifier.cString());
    EXPECT_FALSE(values.optionalSection("Other"));
    ASSERT_TRUE(values.optionalSection("Student"));
    values.getText("Identifier", identifier);
    EXPECT_STREQ("2", identifier.cString());
    EXPECT_FALSE(values.optionalSection("Student"));
    values.section("End");
    // Values belong to the current section only; Identifier from the last Student is gone once End
    // is entered.
    EXPECT_FALSE(values.find("Identifier", identifier));
}

TEST_F(VSRSettingsFilesTest, TheReadersFailuresNameTheFileAndWhatWasWrong)
{
    // The expected texts append the file name straight to this, so it has to end with a separator.
    const std::string dir = folder.path().cString();
    struct {
        const char* name;
        // A std::string, because two cases contain a NUL and must give their length: 11 bytes for
        // the header line, 17 for the Identifier line and 8 for the End line make the 36 of
        // nul.txt. The columns expected there count from 1: "Identifier: a" is 13 characters, so
        // the NUL is at 14.
        std::string bytes;
        // Left null where open itself must fail, since open already reads the first line. A bad
        // value line shows up later, when section reads the values of the section it enters.
        std::function<void(VSRReadSettings&)> steps;
        std::string failure;
    } const cases[] = {
        {"end.txt", "-- End\r\n",
         [](VSRReadSettings& r) {
             // Entering End does not use it up: the next request still reports End as the section
             // found, not the end of the file.
             r.section("End");
             r.section("Header");
         },
         "Section not in settings file\n - File: " + dir + "end.txt\n - Want: Header\n - Found: End"},
        {"empty.txt", "", nullptr,
         "Could not read settings file\n - File: " + dir + "empty.txt\nFirst line is not a section\n - Line: "},
        {"value.txt", "Name: x\r\n-- Header\r\n", nullptr,
         "Could not read settings file\n - File: " + dir + "value.txt\nFirst line is not a section\n - Line: Name: x"},
        {"nospace.txt", "-- Header\r\n--Name\r\n", [](VSRReadSettings& r) { r.section("Header"); },
         "Could not read next section\n - File: " + dir +
             "nospace.txt\n - Section: Header\nValue line is missing ':'\n - Line: --Name"},
        {"blank.txt", "-- Header\r\nA: 1\r\n\r\n-- End\r\n", [](VSRReadSettings& r) { r.section("Header"); },
         "Could not read next section\n - File: " + dir +
             "blank.txt\n - Section: Header\nValue line is missing ':'\n - Line: "},
        {"noend.txt", "-- Header\r\nA: 1\r\n",
         [](VSRReadSettings& r) {
             // Header reads without complaint although the file stops after it. Only asking for
             // End reveals a file that was cut short, so a caller has to finish with that request.
             r.section("Header");
             r.section("End");
         },
         "Section not in settings file\n - File: " + dir + "noend.txt\n - Want: End\nEnd of File"},
        {"integer.txt", "-- Header\r\nCount: 1x\r\n",
         [](VSRReadSettings& r) {
             r.section("Header");
             int32_t count = 0;
             // The whole text must be a number, so 1x is not taken as 1. The failure gives the
             // name as the caller spelled it, count, not Count as in the file.
             r.getInteger("count", count);
         },
         "Invalid integer value in settings file\n - File: " + dir +
             "integer.txt\n - Section: Header\n - Name: count\n - Value: 1x\n"},
        {"date.txt", "-- Header\r\nDay: 2024-02-30\r\n",
         [](VSRReadSettings& r) {
             r.section("Header");
             com::Clock day;
             // The date has the right shape but February has no 30th day; it must fail rather than
             // roll over into March.
             r.getDate("Day", day);
         },
         "Invalid date value in settings file\n - File: " + dir +
             "date.txt\n - Section: Header\n - Name: Day\n - Value: 2024-02-30\n"},
        {"nul.txt", std::string("-- Header\r\nIdentifier: a\0b\r\n-- End\r\n", 36),
         [](VSRReadSettings& r) { r.section("Header"); },
         "Could not read next section\n - File: " + dir +
             "nul.txt\n - Section: Header\nLine holds a NUL character\n - Line: Identifier: a\n - Column: 14"},
        {"nulheader.txt", std::string("-- Head\0er\r\n", 12), nullptr,
         "Could not read settings file\n - File: " + dir +
             "nulheader.txt\nLine holds a NUL character\n - Line: -- Head\n - Column: 8"},
        {"time.txt", "-- Header\r\nAt: 2024-02-01T25:00:00\r\n",
         [](VSRReadSettings& r) {
             r.section("Header");
             com::Clock at;
             r.getTime("At", at);
         },
         "Invalid time value in settings file\n - File: " + dir +
             "time.txt\n - Section: Header\n - Name: At\n - Value: 2024-02-01T25:00:00\n"},
    };
    for (const auto& each : cases) {
        const file::Path path = file(each.name, each.bytes);
        // A new reader for each case, because one that has a file open refuses another.
        VSRReadSettings reader;
        const std::string text = failureText([&] {
            reader.open(path);
            if (each.steps)
                each.steps(reader);
        });
        // The parsers' own lines follow the value's.
        EXPECT_EQ(each.failure, text.substr(0, each.failure.size())) << each.name << "\n" << text;
    }

    // Missing: nothing opened; opened twice: refused, the first still read.
    VSRReadSettings reader;
    // A missing file is a plain false, and the same reader can still open another file afterwards.
    EXPECT_FALSE(reader.openIfExists(folder.path(), com::String("none.txt")));
    const file::Path end = folder.file("end.txt");
    ASSERT_TRUE(reader.openIfExists(end));
    EXPECT_EQ("Already reading settings file\n - File: " + dir + "end.txt", failureText([&] { reader.open(end); }));
    // Succeeds only if the refused second open did not disturb the file already being read.
    reader.section("End");
}

TEST_F(VSRSettingsFilesTest, AFileWrittenReadsBackAsItWasWritten)
{
    const file::Path path = folder.file("Settings.txt");
    {
        VSRWriteSettings writer;
        writer.create(path);
        writer.section("Header");
        // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an
        // int as a literal.
        writer.writeInteger("Count", -2147483647 - 1);
        writer.writeDate("Day", time(2024, 2, 29));
        writer.writeTime("Created", time(2016, 11, 3, 14, 5, 9));
        // The value starts with a space and the writer adds its own after the colon, so the line
        // has two; the reader drops one and the value comes back whole.
        writer.writeString("Text", com::String(" a: b  c "));
        writer.writeAtom("Atom", com::Atomi::intern("Victoria"));
        // Nothing for empty values.
        writer.writeDate("NoDay", com::Clock());
        writer.writeTime("NoTime", com::Clock());
        writer.write("Null", nullptr);
        writer.write("Empty", "");
        writer.writeString("NoText", com::String());
        writer.writeAtom("NoAtom", nullptr);
        writer.section("Student");
        writer.write("Identifier", "S1");
        // Writes the closing "-- End" line and moves the finished file from its ".writing" name to
        // the real one.
        writer.commit();
    }
    EXPECT_EQ("-- Header\r\nCount: -2147483648\r\nDay: 2024-02-29\r\nCreated: 2016-11-03T14:05:09\r\n"
              "Text:  a: b  c \r\nAtom: Victoria\r\n-- Student\r\nIdentifier: S1\r\n-- End\r\n",
              read(path));
    EXPECT_FALSE(exists(folder.file("Settings.txt.writing")));

    VSRReadSettings reader;
    reader.open(path);
    reader.section("Header");
    int32_t count = 0;
    // none starts with a real time so that the check below can tell an untouched variable from one
    // that was cleared.
    com::Clock day, created, none = time(2000, 1, 1);
    com::String text, atom;
    reader.getInteger("Count", count);
    reader.getDate("Day", day);
    reader.getTime("Created", created);
    reader.getText("Text", text);
    reader.getText("Atom", atom);
    reader.getTime("NoTime", none);
    EXPECT_EQ(-2147483647 - 1, count);
    EXPECT_EQ(time(2024, 2, 29).value(), day.value());
    EXPECT_EQ(time(2016, 11, 3, 14, 5, 9).value(), created.value());
    EXPECT_STREQ(" a: b  c ", text.cString());
    EXPECT_STREQ("Victoria", atom.cString());
    EXPECT_EQ(time(2000, 1, 1).value(), none.value());
    reader.section("Student");
    reader.section("End");
}

TEST_F(VSRSettingsFilesTest, TheWriterPutsOnlyAWholeFileInPlace)
{
    const std::string dir = folder.path().cString();
    const file::Path path = file("List.txt", "old");
    const file::Path temporary = folder.file("List.txt.writing");

    // create over an existing file: refused, both left alone.
    {
        VSRWriteSettings writer;
        // The refusal comes from create itself, before a temporary file is made, and not first at
        // commit.
        EXPECT_EQ("Could not write settings file\n - File: " + dir + "List.txt\nFile already exists",
                  failureText([&] { writer.create(path); }));
        EXPECT_EQ("old", read(path));
        EXPECT_FALSE(exists(temporary));
    }
    // replace: the old file stays until the commit; a dropped writer leaves nothing.
    {
        VSRWriteSettings writer;
        writer.replace(path);
        writer.section("Header");
        writer.write("A", "1");
        writer.write("B", "2");
        EXPECT_TRUE(exists(temporary));
        EXPECT_EQ("old", read(path));
        // The message names List.txt, the file in progress, not the Other.txt that was asked for.
        EXPECT_EQ("Already writing settings file\n - File: " + dir + "List.txt",
                  failureText([&] { writer.create(folder.file("Other.txt")); }));
    }
    EXPECT_FALSE(exists(temporary));
    EXPECT_EQ("old", read(path));
    {
        VSRWriteSettings writer;
        writer.create(folder.file("New.txt"));
        writer.section("Header");
        writer.write("A", "1");
        writer.write("B", "2");
    }
    EXPECT_FALSE(exists(folder.file("New.txt")));
    EXPECT_FALSE(exists(folder.file("New.txt.writing")));
    {
        VSRWriteSettings writer;
        writer.replace(path);
        writer.section("Header");
        writer.commit();
        // A commit closes the writer, so one object can write several files in turn. The target of
        // replace need not exist, and with no section the file is just its End line.
        writer.replace(folder.path(), com::String("Missing.txt"));
        writer.commit();
    }
    EXPECT_EQ("-- Header\r\n-- End\r\n", read(path));
    EXPECT_EQ("-- End\r\n", read(folder.file("Missing.txt")));

    // A file made while the new one was written is not replaced by create.
    {
        VSRWriteSettings writer;
        writer.create(folder.file("Raced.txt"));
        file("Raced.txt", "theirs");
        // The target is checked again at commit, since it was absent when create ran. By then the
        // new file is complete, and it stays under its ".writing" name.
        EXPECT_EQ("File already exists\n - File: " + dir + "Raced.txt", failureText([&] { writer.commit(); }));
        EXPECT_EQ("theirs", read(folder.file("Raced.txt")));
        EXPECT_EQ("-- End\r\n", read(folder.file("Raced.txt.writing")));
    }
    // A rename that fails leaves the target as it was and the whole new file beside it.
    std::filesystem::create_directories(folder.native() + "/Busy.txt/inside");
    {
        VSRWriteSettings writer;
        // Busy.txt is a directory with something in it, so a file cannot be renamed over it.
        writer.replace(folder.file("Busy.txt"));
        writer.section("Header");
        EXPECT_NE("", failureText([&] { writer.commit(); }));
        EXPECT_TRUE(std::filesystem::is_directory(folder.native() + "/Busy.txt/inside"));
        EXPECT_EQ("-- Header\r\n-- End\r\n", read(folder.file("Busy.txt.writing")));
        // The writer is closed again and can go on with another file.
        writer.create(folder.file("After.txt"));
        writer.commit();
    }
    EXPECT_EQ("-- End\r\n", read(folder.file("After.txt")));

    // A stale ".writing" file is another writer's: not taken over.
    file("Stale.txt.writing", "partial");
    {
        VSRWriteSettings writer;
        // Only the start of the failure is compared; what follows it is left open.
        EXPECT_EQ(0u, failureText([&] {
                          writer.replace(folder.file("Stale.txt"));
                      }).find("Could not write settings file\n - File: " + dir + "Stale.txt\n"));
    }
    // The writer that failed has been destroyed by now, and must not have deleted a temporary file
    // it did not make.
    EXPECT_EQ("partial", read(folder.file("Stale.txt.writing")));
}

TEST_F(VSRSettingsFilesTest, AValueWithALineBreakOrANulIsRefusedAndAClosedWriterIsOurMistake)
{
    const std::string dir = folder.path().cString();
    VSRWriteSettings writer;
    // Calling a writer before create or replace is a programming error, so it gives an assertion
    // and not a settings failure.
    EXPECT_EQ(0u, failureText([&] { writer.section("Header"); }).find("Assertion failed\n"));
    EXPECT_NE(std::string::npos, failureText([&] { writer.write("A", "1"); }).find("_writer"));
    writer.create(folder.file("Break.txt"));
    writer.section("Student");
    // The first text would read back as Identifier S1 followed by a section End, ending the file
    // early. A lone CR or LF is refused too, because the reader ends a line at either.
    for (const char* text : {"S1\r\n-- End", "a\rb", "a\nb"})
        EXPECT_EQ("Settings value holds a line break\n - File: " + dir + "Break.txt\n - Name: Identifier",
                  failureText([&] { writer.write("Identifier", text); }));
    // A NUL would end the line's value there: "a\0b" read back as "a".
    for (const std::string& text : {std::string("a\0b", 3), std::string("\0", 1), std::string("S1\0", 3)})
        EXPECT_EQ("Settings value holds a NUL character\n - File: " + dir + "Break.txt\n - Name: Identifier",
                  failureText([&] { writer.writeString("Identifier", com::String(text.data(), int(text.size()))); }));
    // The six refusals left the writer open and wrote nothing: the file below has a single
    // Identifier line.
    writer.write("Identifier", "S1");
    writer.commit();
    EXPECT_EQ("-- Student\r\nIdentifier: S1\r\n-- End\r\n", read(folder.file("Break.txt")));
}

}  // namespace
