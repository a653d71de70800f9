/*
 * These tests pin down the text routines on plain character buffers and the com::String methods
 * that offer the same plural, spaced, capitalised and collapsed forms. Two helpers allocate just
 * the room a writer may use, call it, check the returned end pointer and hand back a std::string
 * for comparison with a table. The raw writers come first, followed by character tests and
 * temporary texts. The last test turns to the String methods, where it also matters whether a
 * buffer is shared, reused or replaced. Each test builds its own data, so the order in which they
 * run is free.
 */
#include "core/comText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/comObject.h"
#include "core/comReserve.h"
#include "core/comString.h"

namespace {

using Writer = char* (*)(char*, const char*, int);
using Measure = bool (*)(const char*, int, int&);

// Runs a writer into a buffer of exactly the room its measure asks for, so that the
// address sanitizer catches any write beyond it.
std::string wordForm(Writer write, Measure measure, const char* source)
{
    // The count is the number of characters the writer will insert, not the final length, so the
    // room is length + count + 1 with the NUL. "Address2Line" has 12 characters and gains 2
    // hyphens, which makes 15. The start value of -1 makes a measure that leaves the count unset
    // fail the length check below.
    const int length = int(std::strlen(source));
    int count = -1;
    measure(source, length, count);
    std::unique_ptr<char[]> buffer(new char[size_t(length + count + 1)]);
    // Writers return the address of the terminating NUL, so the distance from the start is the
    // length of the result.
    char* end = write(buffer.get(), source, length);
    EXPECT_EQ(end - buffer.get(), length + count) << source;
    EXPECT_EQ(*end, 0);
    return buffer.get();
}

TEST(TextWordForms, HyphenatedUnderscoredAndSpacedForms)
{
    struct Case {
        const char* source;
        const char* hyphenated;
        const char* spaced;
    };
    // A word starts at a capital, at a digit run and at the letter after one. A run of capitals
    // stays one word and keeps its case, and so does a single capital at the end: "saveA" gives
    // "save-A", while "CamelCase" gives "camel-case". In "HTMLFile" the last capital of the run
    // belongs to the next word. Blanks already in the source get no separator of their own.
    const Case cases[] = {
        {"CamelCase", "camel-case", "Camel Case"},
        {"camelCase", "camel-case", "Camel Case"},
        {"HTMLFile", "HTML-file", "HTML File"},
        {"Address2Line", "address-2-line", "Address 2 Line"},
        {"saveA", "save-A", "Save A"},
        {"Page9", "page-9", "Page 9"},
        {"v2beta", "v-2-beta", "V 2 Beta"},
        {"USI", "USI", "USI"},
        {"A", "A", "A"},
        {"abc", "abc", "Abc"},
        {"ABC9x", "ABC-9-x", "ABC 9 X"},
        {"Unit of study", "unit of study", "Unit of study"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordForm(com::writeHyphenated, com::measureHyphenated, c.source), c.hyphenated) << c.source;
        // The underscored form differs from the hyphenated one only in its separator, so it is
        // derived here. This holds while no source in the table contains a hyphen itself, because
        // that would be replaced as well.
        std::string underscored = c.hyphenated;
        for (char& ch : underscored) {
            if (ch == '-')
                ch = '_';
        }
        EXPECT_EQ(wordForm(com::writeUnderscored, com::measureUnderscored, c.source), underscored) << c.source;
        EXPECT_EQ(wordForm(com::writeSpacedWords, com::measureSpacedWords, c.source), c.spaced) << c.source;
    }
}

TEST(TextWordForms, MeasuresTellWhetherAnythingChanges)
{
    // A measure gives two answers. Its result says whether the text would change at all, and the
    // count says by how much it would grow. "camel" becomes "Camel" with no growth, so a count of
    // 0 alone does not mean that the source can be used as it is.
    int count = -1;
    EXPECT_FALSE(com::measureSpacedWords("Camel", 5, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(com::measureSpacedWords("camel", 5, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(com::measureHyphenated("Camel", 5, count));  // lower-cases the C
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(com::measureHyphenated("camel", 5, count));
    EXPECT_TRUE(com::measureUnderscored("HTMLFile", 8, count));
    EXPECT_EQ(count, 1);
    // Only n characters are read.
    EXPECT_FALSE(com::measureSpacedWords("CamelCase", 5, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(com::measureSpacedWords(nullptr, 5, count));
    EXPECT_EQ(count, 0);
}

TEST(TextWordForms, NullAndEmptyArguments)
{
    char buffer[8] = "xyz";
    // A null destination gives null back. A null source or a length of 0 still writes the NUL, so
    // the old "xyz" must be gone and the returned end is the buffer itself.
    EXPECT_EQ(com::writeHyphenated(nullptr, "Abc", 3), nullptr);
    EXPECT_EQ(com::writeHyphenated(buffer, nullptr, 3), buffer);
    EXPECT_STREQ(buffer, "");
    std::strcpy(buffer, "xyz");
    EXPECT_EQ(com::writeSpacedWords(buffer, "Abc", 0), buffer);
    EXPECT_STREQ(buffer, "");
}

std::string plural(const char* phrase)
{
    // Exactly the room the writer may need: the phrase, three characters and the NUL.
    const size_t length = std::strlen(phrase);
    // Three extra characters is the largest growth, reached by "child" to "children": 5 + 4 = 9
    // places hold 8 letters and the NUL.
    std::unique_ptr<char[]> buffer(new char[length + 4]);
    char* end = com::writePlural(buffer.get(), phrase);
    EXPECT_EQ(*end, 0);
    EXPECT_EQ(size_t(end - buffer.get()), std::strlen(buffer.get()));
    return buffer.get();
}

TEST(TextPlural, RegularIrregularAndPhraseForms)
{
    // The last word normally takes the plural, but "Unit of study" changes the word before " of ",
    // while "Unit of Box" changes Box. Irregular words keep the case of their first letter, as
    // Person and child show. A closing question mark stays last, so "Any box?" becomes "Any
    // boxes?". A last word of one or two letters, as in "Go", "Unit ID" and "Unit of a", is left
    // alone. An added ending is in lower case even after capitals.
    const char* cases[][2] = {
        {"Student", "Students"},
        {"USI", "USIs"},
        {"Unit of study", "Units of study"},
        {"Unit Of Study", "Units Of Study"},
        {"Course of Study", "Courses of Study"},
        {"Country", "Countries"},
        {"Day", "Daies"},
        {"Box", "Boxes"},
        {"Church", "Churches"},
        {"Wish", "Wishs"},
        {"Leaf", "Leaves"},
        {"Knife", "Knives"},
        {"Cliff", "Cliffs"},
        {"Radio", "Radios"},
        {"Hero", "Heroes"},
        {"Person", "People"},
        {"child", "children"},
        {"Contact person", "Contact people"},
        {"Index", "Indices"},
        {"Cactus", "Cacti"},
        {"deer", "deer"},
        {"Roof", "Roofs"},
        {"Delivery mode", "Delivery modes"},
        {"Student?", "Students?"},
        {"Any box?", "Any boxes?"},
        {"Go", "Go"},
        {"Unit ID", "Unit ID"},
        {"Unit of a", "Unit of a"},
        {"?", "?"},
        {"Unit of Box", "Unit of Boxes"},
        {"of study", "of studies"},  // nothing before " of ", so study itself is the plural
        {"VET STUDENT", "VET STUDENTs"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plural(c[0]), c[1]) << c[0];
}

TEST(TextPlural, InPlaceAndLimited)
{
    // Source and destination may be the same buffer as long as it has room for the longer text: 9
    // letters plus the s end at offset 10.
    char buffer[32] = "Enrolment";
    EXPECT_EQ(com::writePlural(buffer, buffer) - buffer, 10);
    EXPECT_STREQ(buffer, "Enrolments");

    char limited[16];
    com::writePlural(limited, "Boxwood", 3);  // only "Box" is read
    EXPECT_STREQ(limited, "Boxes");
}

TEST(TextCapitalised, EveryRunStartsUpperCase)
{
    char buffer[64];
    // A digit or an underscore continues a run, while a blank or a hyphen ends it. A run that
    // starts with a digit has used up its first place, so "9lives" keeps its small l, and the
    // letters after the first place become lower case.
    com::writeCapitalised(buffer, "hELLO wORLD_x2y-abc 9lives");
    EXPECT_STREQ(buffer, "Hello World_x2y-Abc 9lives");
    com::writeCapitalised(buffer, "ab cd", 4);
    EXPECT_STREQ(buffer, "Ab C");
    // Bytes above 127 are no letters: they end a run and keep their case.
    com::writeCapitalised(buffer, "caf\xc9s \xe9t\xe9");
    EXPECT_STREQ(buffer, "Caf\xc9S \xe9T\xe9");
}

TEST(TextCollapsedBlanks, RunsBecomeOneBlank)
{
    struct Case {
        const char* source;
        bool dropLeading;
        bool dropTrailing;
        const char* result;
    };
    // Blanks, tabs and line ends all count as blank, and a mixed run becomes one space. The two
    // flags work independently at either end. In a text of blanks alone the single run is both
    // leading and trailing, so one flag is enough to leave nothing.
    const Case cases[] = {
        {" \t a \r\n b  ", false, false, " a b "},
        {" \t a \r\n b  ", true, false, "a b "},
        {" \t a \r\n b  ", false, true, " a b"},
        {" \t a \r\n b  ", true, true, "a b"},
        {"   ", false, false, " "},
        {"   ", true, false, ""},
        {"   ", false, true, ""},
        {"a", true, true, "a"},
        {"", false, false, ""},
    };
    char buffer[32];
    for (const Case& c : cases) {
        // The limit of 100 is longer than every source, so reading has to stop at the NUL.
        char* end = com::writeCollapsedBlanks(buffer, c.source, 100, c.dropLeading, c.dropTrailing);
        EXPECT_STREQ(buffer, c.result) << '"' << c.source << '"' << c.dropLeading << c.dropTrailing;
        EXPECT_EQ(end, buffer + std::strlen(c.result));
    }
}

TEST(TextCopies, CopiesLengthsAndCase)
{
    char buffer[16];
    // The filling makes a write past the NUL visible in the check of buffer[4].
    std::memset(buffer, 'x', sizeof buffer);
    char* end = com::copyTextLimited(buffer, "abcde", 3);
    EXPECT_EQ(end, buffer + 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'x');  // three characters and a NUL, nothing more

    EXPECT_EQ(com::copyText(buffer, "hello") - buffer, 5);
    EXPECT_EQ(com::textLength(nullptr), 0);
    EXPECT_EQ(com::textLength("hello"), 5);
    // The limited length is the smaller of the limit and the distance to the NUL: 3 of "hello" for
    // a limit of 3, but 5 for a limit of 10.
    EXPECT_EQ(com::textLengthLimited("hello", 3), 3);
    EXPECT_EQ(com::textLengthLimited("hello", 10), 5);
    EXPECT_EQ(com::textLengthLimited("hello", 0), 0);
    EXPECT_EQ(com::textLengthLimited(nullptr, 10), 0);

    com::copyUppercase(buffer, "Mixed \xe9 Case");
    EXPECT_STREQ(buffer, "MIXED \xe9 CASE");
    com::copyLowercaseLimited(buffer, "ABCDEF", 4);
    EXPECT_STREQ(buffer, "abcd");
    com::copyLowercase(nullptr, "ABC");  // nothing happens
    std::strcpy(buffer, "mixed");
    com::toUpperCase(buffer);
    EXPECT_STREQ(buffer, "MIXED");

    // The reversing copies return the number of characters, not an end pointer as copyText does.
    // With a limit, the first characters are taken and then reversed, so "abcdef" with 2 gives
    // "ba" and not "fe".
    EXPECT_EQ(com::copyReversed(buffer, "abc"), 3);
    EXPECT_STREQ(buffer, "cba");
    EXPECT_EQ(com::copyReversedLimited(buffer, "abcdef", 2), 2);
    EXPECT_STREQ(buffer, "ba");
    EXPECT_EQ(com::copyReversed(nullptr, "abcd"), 4);  // measures only
    EXPECT_EQ(com::copyReversed(buffer, nullptr), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(TextCharacters, TestsAndHexDigits)
{
    // Only ASCII letters count. 0xC9 and 0xE9 are accented letters in Windows-1252, yet they are
    // neither upper nor lower case here and have no case partner.
    EXPECT_TRUE(com::isUpper('A') && com::isUpper('Z') && !com::isUpper('a') && !com::isUpper(0xC9));
    EXPECT_TRUE(com::isLower('a') && !com::isLower('A') && !com::isLower(0xE9));
    EXPECT_TRUE(com::isAlpha('q') && !com::isAlpha('1'));
    EXPECT_TRUE(com::isAlphaNumeric('7') && !com::isAlphaNumeric('_'));
    EXPECT_TRUE(com::isDigit('0') && com::isDigit('9') && !com::isDigit('a'));
    EXPECT_TRUE(com::isDigit(0x100 + '5'));  // the low 8 bits count
    EXPECT_TRUE(com::isHexDigit('f') && com::isHexDigit('F') && !com::isHexDigit('g'));
    EXPECT_TRUE(com::isPrintable(32) && com::isPrintable(126));
    EXPECT_FALSE(com::isPrintable(31) || com::isPrintable(127) || com::isPrintable(0xE9));
    EXPECT_EQ(com::toUpper('a'), 'A');
    EXPECT_EQ(com::toUpper(0xE9), 0xE9);
    EXPECT_EQ(com::toLower('Q'), 'q');
    // '[' directly follows 'Z' in ASCII, so this catches a range test that goes one too far.
    EXPECT_EQ(com::toLower('['), '[');
    EXPECT_TRUE(com::equalIgnoringCase('a', 'A'));
    EXPECT_FALSE(com::equalIgnoringCase(0xE9, 0xC9));

    // A character that is no hex digit gives 0, the same as '0', so a caller that must tell them
    // apart needs isHexDigit first.
    EXPECT_EQ(com::hexValue('g'), 0);
    EXPECT_EQ(com::hexValue('7'), 7);
    EXPECT_EQ(com::hexValue('a'), 10);
    EXPECT_EQ(com::hexValue('F'), 15);
    EXPECT_EQ(com::hexDigit(11), 'b');
    // Only the low four bits select the digit: 0x1F gives 15, which is 'f'.
    EXPECT_EQ(com::hexDigit(0x1F), 'f');
}

TEST(TextTemporary, PrintableCharAndCopies)
{
    EXPECT_STREQ(com::printableChar(9), "\\x09");
    EXPECT_STREQ(com::printableChar('A'), "A");
    EXPECT_STREQ(com::printableChar(0xE9), "\\xe9");
    // The low 8 bits are taken first, so -1 is shown as byte 0xff.
    EXPECT_STREQ(com::printableChar(-1), "\\xff");

    EXPECT_EQ(com::temporaryCopy(nullptr), nullptr);
    EXPECT_STREQ(com::temporaryCopy("copied"), "copied");
    const std::string large(200000, 'q');
    // A temporary copy is cut at 102,400 characters, unlike the formatted texts in the next test.
    EXPECT_EQ(std::strlen(com::temporaryCopy(large.c_str())), 102400u);
}

TEST(TextTemporary, FormattedTextsAreNeverCut)
{
    EXPECT_STREQ(com::formatTemporary("%d-%s", 42, "x"), "42-x");
    // A result beyond the default reservation of 10,240 characters grows instead of
    // becoming empty.
    const std::string large(10241, 'z');
    const char* text = com::formatTemporary("%s", large.c_str());
    EXPECT_EQ(std::string(text), large);
    // The size is only a first reservation and no limit: 16 characters come back whole from a
    // reservation of 4.
    const char* sized = com::formatTemporarySized(4, "%s", "longer than four");
    EXPECT_STREQ(sized, "longer than four");
    // Temporary texts stay readable while later ones are made.
    const char* first = com::formatTemporary("first %d", 1);
    const char* second = com::formatTemporary("second %d", 2);
    EXPECT_STREQ(first, "first 1");
    EXPECT_STREQ(second, "second 2");
}

TEST(TextTemporary, DebugOutputIsNeverCut)
{
    const std::string large(10241, 'd');
    // Capturing has to start before the output is made. The 7 after the long argument shows that
    // the rest of the format is still written.
    testing::internal::CaptureStderr();
    com::debugOutput("%s|%d", large.c_str(), 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), large + "|7");
}

TEST(TextStringForms, PluralSpacedCapitalisedAndCollapsed)
{
    // Declared first, the scope is destroyed last, after every String in this test.
    com::AutoreleaseScope scope;
    com::String source("Unit of study");
    com::String plural;
    plural.setPlural(source);
    EXPECT_STREQ(plural.cString(), "Units of study");
    EXPECT_STREQ(source.cString(), "Unit of study");

    // In place when the buffer is unique with room for three more characters.
    com::String own;
    own.reserve(20);
    own.setText("Knife");
    // The raw pointer serves only for comparison: the same Ref afterwards proves that "Knives" was
    // written into the reserved buffer and that no new one was made.
    com::String::Ref* before = own.ref();
    own.setPlural(own);
    EXPECT_STREQ(own.cString(), "Knives");
    EXPECT_EQ(own.ref(), before);

    // A shared source is never written.
    com::String shared("Box");
    com::String other(shared);
    // Both strings refer to one buffer here, so the plural needs a buffer of its own or other
    // would change too.
    shared.setPlural(shared);
    EXPECT_STREQ(shared.cString(), "Boxes");
    EXPECT_STREQ(other.cString(), "Box");

    com::String words;
    com::String camel("Camel");
    words.setSpacedWords(camel);  // nothing changes: the buffer is shared
    EXPECT_EQ(words.ref(), camel.ref());
    com::String identifier("addressLine2");
    // The 12 characters gain two blanks, which gives the length of 14 checked below. The stored
    // length has to follow the text.
    words.setSpacedWords(identifier);
    EXPECT_STREQ(words.cString(), "Address Line 2");
    EXPECT_EQ(words.length(), 14);
    // Without insertions a unique buffer changes in place.
    com::String lower("camel");
    com::String::Ref* buffer = lower.ref();
    lower.setSpacedWords(lower);
    EXPECT_STREQ(lower.cString(), "Camel");
    EXPECT_EQ(lower.ref(), buffer);

    // The apostrophe ends a run just as the hyphen does, so the B of O'Brien stays a capital.
    com::String name("jOHN o'BRIEN-smith");
    com::String capitalised;
    capitalised.setCapitalised(name);
    EXPECT_STREQ(capitalised.cString(), "John O'Brien-Smith");

    com::String blanks("  a \t\r\n b  ");
    com::String copy(blanks);
    // This method works on the string itself, so the copy made before must still show the old
    // blanks.
    blanks.collapseBlanks(true, true);
    EXPECT_STREQ(blanks.cString(), "a b");
    EXPECT_STREQ(copy.cString(), "  a \t\r\n b  ");
    copy.collapseBlanks(false, false);
    EXPECT_STREQ(copy.cString(), " a b ");
}

}  // namespace
