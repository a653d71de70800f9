/*
 * Checks how single fields are taken off and put on the lines of two formats, one with fields of
 * fixed width and one with fields ended by tabs. A reader removes its field from the front of the
 * line, answers through its reference arguments and adds what it could not read to a list of
 * problems, so reading goes on after a bad field. A writer appends to the line, or refuses with a
 * message and leaves the line as it was. Tables of cases drive both sides, and a last test writes
 * whole lines and reads them back in the same order, since nothing but the order tells one field
 * from the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Avetmiss/NatField.h"
#include "AvetmissTestSupport.h"
#include "values/comCalendar.h"

using avetmisstest::failureOf;
using avetmisstest::text;

namespace {

// The parts are cast to 16 bits without a check, so the year 10000 that the date writers must
// refuse gets through; a part above 65535 would wrap.
com::Clock date(int day, int month, int year)
{
    com::Calendar calendar;
    calendar.day = uint16_t(day);
    calendar.month = uint16_t(month);
    calendar.year = uint16_t(year);
    return com::Clock(calendar);
}

// Bypasses the check of the value, which lets the tests hold states such as 10 and -1 and see the
// writers refuse them.
com::State state(int value)
{
    com::State made;
    made.setValueUnchecked(value);
    return made;
}

// Includes the time of day, so a reader that set one would show: 7 March 2019 has to come out as
// "07/03/2019 00:00".
std::string dateText(const com::Clock& value)
{
    if (value.isNull())
        return "null";
    com::Calendar calendar;
    calendar.setClock(value);
    // The usual result takes 16 characters and the terminator; a longer one would be cut by
    // snprintf, not written past the end.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d", calendar.day, calendar.month, calendar.year,
                  calendar.hour, calendar.minute);
    return buffer;
}

// The order counts: whatever stands at TabText or after it is treated as a reader of tabbed lines,
// by comparison with >=. A new reader of fixed columns has to go before TabText.
enum class Reader { Text, Number, Date, State, TabText, TabNumber, TabDate, TabState };

// One row of the read table. The value is kept as text whatever the reader, so that one comparison
// serves all eight.
struct ReadCase {
    Reader reader;
    std::string field;  // the field and what follows it on the line
    // 0 in the date and state rows, whose readers are given no width.
    int width;  // width or maximum width
    std::string value;  // text, number ("null"), date ("null") or state number
    std::string rest;  // what the reader leaves of the line
    std::string problem;  // the problem's text after "NAT00080.txt line 3, " (empty: none)
};

// Reads one field, after a first two-character field that shows the columns and field numbers
// follow from what was consumed; answers the value as text.
std::string readOne(const ReadCase& c, com::String& line, AvetmissReadProblems& problems)
{
    const bool tabbed = c.reader >= Reader::TabText;
    // The two characters "XX" come first in both formats. In fixed columns they make the tested
    // field start at column 3, so a width of 4 is reported as "columns 3-6"; in tabbed lines they
    // make it the second field.
    NatReadContext context(problems, tabbed ? "RAPT Student.txt" : "NAT00080.txt", tabbed ? 10 : 4, 3,
                           avetmisstest::bytes((tabbed ? "XX\t" : "XX") + c.field));
    // Handed back through the reference, so the caller can check what is left of it once the field
    // has been read.
    line = context.line();
    com::String first;
    if (tabbed)
        NatField::readTabText(line, first, 10, context.at(0));
    else
        NatField::readText(line, first, 2, context.at(0));
    // An EXPECT, because the ASSERT macros of GoogleTest return without a value and cannot stand
    // in a function that answers a string.
    EXPECT_EQ(text(first), "XX");
    // The field's title: Postcode (file 4, 6) and Surname (file 10, 1).
    NatReadContext* at = context.at(tabbed ? 1 : 6);
    com::String textValue;
    // This and the clock and state below start at values no row expects, -1, 1 and 3, so a reader
    // that leaves its argument untouched is noticed.
    int32_t number = -1;
    bool isNull = false;
    com::Clock clock(1);
    com::State state(3);
    switch (c.reader) {
    case Reader::Text: NatField::readText(line, textValue, c.width, at); return text(textValue);
    case Reader::TabText: NatField::readTabText(line, textValue, c.width, at); return text(textValue);
    case Reader::Number:
    case Reader::TabNumber:
        if (c.reader == Reader::Number)
            NatField::readNumber(line, number, isNull, c.width, at);
        else
            NatField::readTabNumber(line, number, isNull, c.width, at);
        // A null has to clear the number as well as set the flag: the -1 from above must have
        // become 0. The word "null" then keeps a blank field apart from a written 0 in the table.
        if (isNull) {
            EXPECT_EQ(number, 0) << "a null number reads as 0";
            return "null";
        }
        return std::to_string(number);
    // No width is passed: the reader takes eight columns by itself, so "07032019NEXT" leaves
    // "NEXT". The state reader below takes two in the same way.
    case Reader::Date: NatField::readDate(line, clock, at); return dateText(clock);
    case Reader::TabDate: NatField::readTabDate(line, clock, at); return dateText(clock);
    case Reader::State: NatField::readState(line, state, at); return std::to_string(state.value());
    case Reader::TabState: NatField::readTabState(line, state, at); return std::to_string(state.value());
    }
    // Not reached for the enumerators, each of which returns above; it gives the function a result
    // for any other value.
    return "";
}

}  // namespace

TEST(NatFieldRead, EveryReaderTakesItsFieldAndReportsWhatItCouldNotRead)
{
    // Near neighbours mark the rules. "12.0" reads as 12 in silence, since nothing is lost, while
    // " 1.5" reads as 1 with a problem. Eleven nines do not fit 32 bits and read as null. In
    // tabbed lines the width is only a maximum: "ABCDE" at 3 gives "ABC", yet the field is
    // consumed up to its tab, and trailing spaces count, so "AB" with two spaces is too long.
    // Strings holding a zero byte are built with an explicit length, as a plain literal would end
    // there.
    const std::vector<ReadCase> cases = {
        {Reader::Text, "AB  CD", 4, "AB", "CD", ""},
        {Reader::Text, "AB", 4, "AB", "", ""},
        {Reader::Text, "  AB", 4, "  AB", "", ""},
        // A byte outside the set reads as "?", the problem naming the first.
        {Reader::Text, std::string("A\0BC", 4) + "NEXT", 4, "A?BC", "NEXT",
         "Postcode (columns 3-6): byte 0x00 outside the character set, read as \"?\""},
        {Reader::Text, "A\x7F\x81Z", 4, "A??Z", "",
         "Postcode (columns 3-6): byte 0x7F outside the character set, read as \"?\""},
        // Letters above 0x7F: UTF-8 where they form its sequences, the field's width counting
        // characters; Windows-1252 elsewhere; a character 1252 lacks as "?". Each is said.
        {Reader::Text, "\xE9t\xE9 ", 4, "\xE9t\xE9", "", "Postcode (columns 3-6): read as Windows-1252: \"\xE9t\xE9\""},
        {Reader::Text, "Zo\xC3\xAB NEXT", 4, "Zo\xEB", "NEXT", "Postcode (columns 3-6): read as UTF-8: \"Zo\xEB\""},
        {Reader::Text, "\xC5\x81odzNEXT", 4, "?odz", "NEXT",
         "Postcode (columns 3-6): character U+0141 has no Windows-1252 form, read as \"?\""},
        {Reader::Text, "\xC3\x28  ", 4, "\xC3(", "", "Postcode (columns 3-6): read as Windows-1252: \"\xC3(\""},
        {Reader::TabText, "Zo\xC3\xAB\tXY", 5, "Zo\xEB", "XY", "Surname (field 2): read as UTF-8: \"Zo\xEB\""},
        {Reader::Number, "0012", 4, "12", "", ""},
        {Reader::Number, "    NEXT", 4, "null", "NEXT", ""},
        {Reader::Number, "12ABNEXT", 4, "null", "NEXT", "Postcode (columns 3-6): not a number: \"12AB\""},
        {Reader::Number, " 1.5NEXT", 4, "1", "NEXT", "Postcode (columns 3-6): fraction dropped: \" 1.5\" read as 1"},
        {Reader::Number, "12.0", 4, "12", "", ""},
        {Reader::Number, "-003", 4, "-3", "",
         "Postcode (columns 3-6): below zero: \"-003\", which no field of the files holds, read as -3"},
        {Reader::Number, "+7  ", 4, "7", "", ""},
        {Reader::Number, "1.  ", 4, "null", "", "Postcode (columns 3-6): not a number: \"1.\""},
        {Reader::Number, "99999999999", 11, "null", "", "Postcode (columns 3-13): not a number: \"99999999999\""},
        {Reader::Number, "1\t2 ", 4, "null", "", "Postcode (columns 3-6): not a number: \"1\\x092\""},
        {Reader::Date, "07032019NEXT", 0, "07/03/2019 00:00", "NEXT", ""},
        {Reader::Date, "31022019NEXT", 0, "null", "NEXT",
         "Postcode (columns 3-10): not a date (ddmmyyyy): \"31022019\""},
        {Reader::Date, "00032019", 0, "null", "", "Postcode (columns 3-10): not a date (ddmmyyyy): \"00032019\""},
        {Reader::Date, "29022020", 0, "29/02/2020 00:00", "", ""},
        {Reader::Date, "29022019", 0, "null", "", "Postcode (columns 3-10): not a date (ddmmyyyy): \"29022019\""},
        {Reader::Date, "        NEXT", 0, "null", "NEXT", ""},
        {Reader::Date, "0703", 0, "null", "", "Postcode (columns 3-10): not a date (ddmmyyyy): \"0703\""},
        {Reader::State, "05NEXT", 0, "5", "NEXT", ""},
        {Reader::State, "99", 0, "99", "", ""},
        {Reader::State, "00", 0, "0", "", "Postcode (columns 3-4): \"00\" read as no state"},
        {Reader::State, "00NEXT", 0, "0", "NEXT", "Postcode (columns 3-4): \"00\" read as no state"},
        {Reader::State, "09", 0, "9", "", ""},
        {Reader::State, "10NEXT", 0, "0", "NEXT", "Postcode (columns 3-4): not a state code: \"10\""},
        {Reader::State, "5 NEXT", 0, "0", "NEXT", "Postcode (columns 3-4): not a state code: \"5\""},
        {Reader::State, "  NEXT", 0, "0", "NEXT", ""},
        {Reader::TabText, "ABCDE\tXY", 3, "ABC", "XY", "Surname (field 2): longer than 3 characters: \"ABCDE\""},
        {Reader::TabText, "ABCDE", 3, "ABC", "", "Surname (field 2): longer than 3 characters: \"ABCDE\""},
        {Reader::TabText, "ABC", 3, "ABC", "", ""},
        {Reader::TabNumber, "123456", 5, "12345", "", "Surname (field 2): longer than 5 characters: \"123456\""},
        {Reader::TabText, "\tXY", 3, "", "XY", ""},
        {Reader::TabText, "AB  \tXY", 3, "AB", "XY", "Surname (field 2): longer than 3 characters: \"AB  \""},
        {Reader::TabText, "A\rB\tXY", 5, "A?B", "XY",
         "Surname (field 2): byte 0x0D outside the character set, read as \"?\""},
        {Reader::TabNumber, "123456\tXY", 5, "12345", "XY", "Surname (field 2): longer than 5 characters: \"123456\""},
        {Reader::TabNumber, "12x\tXY", 5, "null", "XY", "Surname (field 2): not a number: \"12x\""},
        {Reader::TabNumber, "\tXY", 5, "null", "XY", ""},
        {Reader::TabDate, "7/3/2019\tXY", 0, "07/03/2019 00:00", "XY", ""},
        {Reader::TabDate, "07.03.2019", 0, "07/03/2019 00:00", "", ""},
        {Reader::TabDate, "31/02/2019\tXY", 0, "null", "XY",
         "Surname (field 2): not a date (dd/mm/yyyy): \"31/02/2019\""},
        {Reader::TabDate, std::string("7/3/2019\0x", 10), 0, "null", "",
         "Surname (field 2): not a date (dd/mm/yyyy): \"7/3/2019\\x00x\""},
        {Reader::TabState, "nsw\tXY", 0, "1", "XY", ""},
        {Reader::TabState, "Wa", 0, "5", "", ""},
        {Reader::TabState, "\tXY", 0, "0", "XY", ""},
        {Reader::TabState, "NZ\tXY", 0, "0", "XY", "Surname (field 2): not a state code: \"NZ\""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.field);
        // New for each row, so that the count below belongs to this field alone.
        AvetmissReadProblems problems;
        com::String line;
        // Has to run before the line is looked at, as it both fills and shortens it.
        EXPECT_EQ(readOne(c, line, problems), c.value);
        EXPECT_EQ(text(line), c.rest);
        if (c.problem.empty()) {
            // Prints each problem instead of just their number, so a failing row says what the
            // reader objected to.
            for (const AvetmissReadProblem& problem : problems.list())
                ADD_FAILURE() << "unexpected problem: " << problem.text().cString();
            continue;
        }
        // Guards the access to the first element. Exactly one is expected even where several bytes
        // are bad, as in the row with 0x7F and 0x81. A failure here ends the test and leaves the
        // later rows unread.
        ASSERT_EQ(problems.count(), 1);
        // Has to agree with the file names and the line number 3 that readOne gives its context.
        const std::string file = c.reader >= Reader::TabText ? "RAPT Student.txt" : "NAT00080.txt";
        EXPECT_EQ(text(problems.list()[0].text()), file + " line 3, " + c.problem);
    }
}

TEST(NatFieldRead, ProblemKeepsTheRawFieldAndItsPlace)
{
    AvetmissReadProblems problems;
    // Two fields side by side: "0000" in columns 1-4 and " 1.5" with four trailing spaces in
    // columns 5-12.
    com::String line("0000 1.5    ");
    NatReadContext context(problems, "NAT00120.txt", 8, 12, line);
    int32_t value = 0;
    bool isNull = true;
    // Reads as 0 without a problem. Its purpose is to consume four columns, which is what puts the
    // next field at column 5.
    NatField::readNumber(line, value, isNull, 4, context.at(9));
    NatField::readNumber(line, value, isNull, 8, context.at(10));
    ASSERT_EQ(problems.count(), 1);
    const AvetmissReadProblem& problem = problems.list()[0];
    EXPECT_EQ(text(problem.file), "NAT00120.txt");
    EXPECT_EQ(problem.line, 12);
    // The index passed to at(), counted from 0. The texts for tabbed lines count from 1, which is
    // why at(1) appears as "field 2" in the table above.
    EXPECT_EQ(problem.field, 10);
    EXPECT_EQ(problem.column, 5);
    EXPECT_EQ(problem.width, 8);
    // The raw bytes keep all eight columns, trailing spaces included, whereas the text below shows
    // the field without them.
    EXPECT_EQ(text(problem.bytes), " 1.5    ");
    EXPECT_EQ(problem.reason, AvetmissReadReason::FractionDropped);
    EXPECT_EQ(text(problem.text()),
              "NAT00120.txt line 12, Scheduled Hours (columns 5-12): fraction dropped: \" 1.5\" read as 1");
}

TEST(NatFieldWrite, WritersAppendTheFieldsOfTheirWidth)
{
    struct WriteCase {
        std::string expected;
        // A plain function pointer suffices, because these lambdas capture nothing and get the
        // line as their argument.
        void (*write)(com::String&);
    };
    // Fixed text is filled with spaces on the right and cut when too long, so "ABCDEFG" at 5
    // becomes "ABCDE". Numbers are filled with zeros, the sign taking one of the columns: -5 at 4
    // is "-005". The null flag outweighs the value, so 42 marked null is written blank. Tabbed
    // fields get no filling, and an empty one is just its tab.
    const std::vector<WriteCase> cases = {
        {"ABC  ", [](com::String& l) { NatField::writeText(l, "ABC", 5); }},
        {"ABCDE", [](com::String& l) { NatField::writeText(l, "ABCDEFG", 5); }},
        {"   ", [](com::String& l) { NatField::writeText(l, "", 3); }},
        {"0042", [](com::String& l) { NatField::writeNumber(l, 42, false, 4); }},
        {"-005", [](com::String& l) { NatField::writeNumber(l, -5, false, 4); }},
        {"    ", [](com::String& l) { NatField::writeNumber(l, 42, true, 4); }},
        {"0000", [](com::String& l) { NatField::writeNumber(l, 0, false, 4); }},
        {"9999", [](com::String& l) { NatField::writeNumber(l, 9999, false, 4); }},
        {"07032019", [](com::String& l) { NatField::writeDate(l, date(7, 3, 2019)); }},
        {"        ", [](com::String& l) { NatField::writeDate(l, com::Clock()); }},
        {"05", [](com::String& l) { NatField::writeState(l, com::State(5)); }},
        {"99", [](com::String& l) { NatField::writeState(l, com::State(99)); }},
        {"  ", [](com::String& l) { NatField::writeState(l, com::State()); }},
        {"ABC\t", [](com::String& l) { NatField::writeTabText(l, "ABC", 3); }},
        {"\t", [](com::String& l) { NatField::writeTabText(l, "", 3); }},
        {"-12\t", [](com::String& l) { NatField::writeTabNumber(l, -12, false); }},
        {"\t", [](com::String& l) { NatField::writeTabNumber(l, 12, true); }},
        {"07/03/2019\t", [](com::String& l) { NatField::writeTabDate(l, date(7, 3, 2019)); }},
        {"\t", [](com::String& l) { NatField::writeTabDate(l, com::Clock()); }},
        {"ACT\t", [](com::String& l) { NatField::writeTabState(l, com::State(8)); }},
        {"\t", [](com::String& l) { NatField::writeTabState(l, com::State(9)); }},
        {"\t", [](com::String& l) { NatField::writeTabState(l, com::State(99)); }},
    };
    for (const WriteCase& c : cases) {
        // The mark in front shows that a writer adds to the line and does not replace what it
        // holds.
        com::String line("<");
        c.write(line);
        EXPECT_EQ(text(line), "<" + c.expected);
    }
}

// All refusals work on the same line, so a writer that appended even part of a field before
// failing would be caught by the single check after the tables.
TEST(NatFieldWrite, WritersRefuseWhatWouldBreakTheLineAndAppendNothing)
{
    com::String line("<");
    EXPECT_NE(failureOf([&] { NatField::writeNumber(line, 12345, false, 4); }).find("Number 12345 wider than 4 digits"),
              std::string::npos);
    // The four digits would fit, but the sign needs a fifth column.
    EXPECT_NE(failureOf([&] { NatField::writeNumber(line, -1234, false, 4); }).find("Number -1234 wider than 4 digits"),
              std::string::npos);
    const struct {
        char byte;
        const char* message;
    } refused[] = {{'\r', "Byte 0x0D outside the character set"},   {'\n', "Byte 0x0A outside the character set"},
                   {'\t', "Byte 0x09 outside the character set"},   {'\0', "Byte 0x00 outside the character set"},
                   {'\x07', "Byte 0x07 outside the character set"}, {'\x7F', "Byte 0x7F outside the character set"},
                   {'\x81', "Byte 0x81 outside the character set"}, {'\x80', "Byte 0x80 outside the character set"},
                   {'\xE9', "Byte 0xE9 outside the character set"}, {'\xA0', "Byte 0xA0 outside the character set"}};
    for (const auto& r : refused) {
        // The byte stands between two good letters, so the check has to look past the first
        // character. Three characters are within the width of 5, which leaves the byte as the only
        // ground for refusal.
        const com::String value = avetmisstest::bytes(std::string("A") + r.byte + "B");
        EXPECT_NE(failureOf([&] { NatField::writeText(line, value, 5); }).find(r.message), std::string::npos)
            << r.message;
        EXPECT_NE(failureOf([&] { NatField::writeTabText(line, value, 5); }).find(r.message), std::string::npos)
            << r.message;
    }
    // What could only be written as another value: read back it would not be what is held.
    const struct {
        const char* message;
        // Needs std::function, not a pointer as in the test above, since these lambdas capture the
        // shared line.
        std::function<void()> write;
    } changed[] = {
        {"Text \"0199\" longer than 2 characters", [&] { NatField::writeTabText(line, "0199", 2); }},
        {"Text \"AB\" longer than 1 character", [&] { NatField::writeTabText(line, "AB", 1); }},
        {"Text \"ABCDEFGHIJKLMNOPQRS TU\" longer than 20 characters",
         [&] { NatField::writeTabText(line, "ABCDEFGHIJKLMNOPQRS TU", 20); }},
        {"Text \"AB\" longer than 1 character", [&] { NatField::writeGluedCharacter(line, "AB"); }},
        {"State 10 has no code", [&] { NatField::writeState(line, state(10)); }},
        {"State -1 has no code", [&] { NatField::writeState(line, state(-1)); }},
        {"State 10 has no code", [&] { NatField::writeTabState(line, state(10)); }},
        {"Year 10000 wider than 4 digits", [&] { NatField::writeDate(line, date(1, 1, 10000)); }},
        {"Year 10000 wider than 4 digits", [&] { NatField::writeTabDate(line, date(1, 1, 10000)); }},
    };
    // Tabbed text that is too long is refused here, "0199" at 2 for instance, while writeText at a
    // fixed width cuts it.
    for (const auto& c : changed)
        EXPECT_NE(failureOf(c.write).find(c.message), std::string::npos) << c.message;
    EXPECT_EQ(text(line), "<");
    // A letter of Windows-1252 is the export's to give its ASCII form: the codec changes nothing.
    EXPECT_NE(
        failureOf([&] { NatField::writeGluedCharacter(line, "\xE9"); }).find("Byte 0xE9 outside the character set"),
        std::string::npos);
    // An empty answer means nothing was refused. 0x7E is accepted although its neighbour 0x7F is
    // not, and two characters exactly fill the width.
    EXPECT_EQ(failureOf([&] { NatField::writeText(line, "~ ", 2); }), "");
    EXPECT_EQ(failureOf([&] { NatField::writeTabText(line, "~ ", 2); }), "");
    // The mark, then "~ " twice. The tabbed writer keeps the trailing space and adds its tab.
    EXPECT_EQ(text(line), "<~ ~ \t");
}

// The loops that read must follow the order and the widths of the loops that write. One field too
// many or too few would shift everything after it.
TEST(NatFieldRoundTrip, ALineWrittenFieldByFieldReadsBackTheSameValues)
{
    const com::Clock dates[] = {date(7, 3, 2019), com::Clock(), date(29, 2, 2020), date(31, 12, 1999)};
    // 0 and null stand next to each other because they must stay apart on the way back. The width
    // applies to the fixed line only; 1234, 7 and 99999 fill theirs completely.
    const struct {
        int32_t value;
        bool isNull;
        int width;
    } numbers[] = {{0, false, 4}, {0, true, 4}, {1234, false, 4}, {-12, false, 4}, {7, false, 1}, {99999, false, 5}};
    const int states[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 99};
    // None ends in a space, as the fixed line could not give it back: trailing spaces there are
    // indistinguishable from filling. Leading spaces do survive.
    const char* texts[] = {"ABC", "", "  lead", "O'Brien~", "0123456789"};

    com::String fixed, tabbed;
    for (const char* t : texts) {
        NatField::writeText(fixed, t, 10);
        NatField::writeTabText(tabbed, t, 10);
    }
    for (const auto& n : numbers) {
        NatField::writeNumber(fixed, n.value, n.isNull, n.width);
        NatField::writeTabNumber(tabbed, n.value, n.isNull);
    }
    for (const com::Clock& d : dates) {
        NatField::writeDate(fixed, d);
        NatField::writeTabDate(tabbed, d);
    }
    for (int s : states) {
        NatField::writeState(fixed, com::State(s));
        NatField::writeTabState(tabbed, com::State(s));
    }
    // The numbers in order at their widths: 0 as "0000", null as four spaces, 1234, -12 as "-012"
    // and 7 as "7".
    EXPECT_NE(text(fixed).find("0000    1234-0127"), std::string::npos) << "null blank, 0 as zeros";

    // Shared by both contexts, so the count at the end covers the two lines together.
    AvetmissReadProblems problems;
    // Made once the lines are complete, as each context is handed the text its columns and fields
    // are counted in.
    NatReadContext fixedContext(problems, "NAT00085.txt", 5, 1, fixed);
    NatReadContext tabContext(problems, "RAPT Enrolment.txt", 11, 1, tabbed);
    for (const char* t : texts) {
        com::String a, b;
        NatField::readText(fixed, a, 10, fixedContext.at(1));
        NatField::readTabText(tabbed, b, 10, tabContext.at(1));
        EXPECT_EQ(text(a), t);
        EXPECT_EQ(text(b), t);
    }
    for (const auto& n : numbers) {
        // The starting values differ from every expected number, so an untouched argument fails
        // the comparison.
        int32_t a = -1, b = -1;
        bool aNull = false, bNull = false;
        NatField::readNumber(fixed, a, aNull, n.width, fixedContext.at(1));
        NatField::readTabNumber(tabbed, b, bNull, 10, tabContext.at(1));
        EXPECT_EQ(aNull, n.isNull);
        EXPECT_EQ(bNull, n.isNull);
        EXPECT_EQ(a, n.isNull ? 0 : n.value);
        EXPECT_EQ(b, n.isNull ? 0 : n.value);
    }
    for (const com::Clock& d : dates) {
        com::Clock a(1), b(1);
        NatField::readDate(fixed, a, fixedContext.at(1));
        NatField::readTabDate(tabbed, b, tabContext.at(1));
        // Compares the stored values, which covers the null date as well: it has to come back as
        // the value of an empty clock.
        EXPECT_EQ(a.value(), d.value());
        EXPECT_EQ(b.value(), d.value());
    }
    for (int s : states) {
        com::State a(3), b(3);
        NatField::readState(fixed, a, fixedContext.at(1));
        NatField::readTabState(tabbed, b, tabContext.at(1));
        EXPECT_EQ(a.value(), s);
        // The short codes end at the territories: Other and Overseas are written empty.
        EXPECT_EQ(b.value(), s >= 1 && s <= 8 ? s : 0);
    }
    // Nothing left over means that every reader took exactly what its writer had appended.
    EXPECT_EQ(text(fixed), "");
    EXPECT_EQ(text(tabbed), "");
    // Read back as written; a number below zero, which no field of the files holds, with its word.
    for (const AvetmissReadProblem& problem : problems.list())
        if (problem.reason != AvetmissReadReason::BelowZero || !problem.isWarning())
            ADD_FAILURE() << problem.text().cString();
    // Both come from -12, once in the fixed line and once in the tabbed one.
    EXPECT_EQ(problems.count(), 2);
}
