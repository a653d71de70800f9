/*
 * Checks com::String, a string whose buffer is reference-counted and shared between copies until
 * one of them changes. Much of the testing compares ref() pointers, since whether a call reuses,
 * shares or replaces a buffer is part of what is pinned here. A shared buffer is never to be
 * written, and empty strings made by default share one immortal buffer. Further tests cover
 * cutting, formatting, comparing, searching and encoding, including sources that lie in the
 * string's own buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/comException.h"
#include "core/comString.h"

using com::String;

namespace {

// Copies by length() rather than up to the terminator, so a wrong length shows up in the
// comparison.
std::string str(const String& s) { return std::string(s.cString(), size_t(s.length())); }

// Returns the expression text of the assertion that the action raises, "" if the assertion has
// none, or "(none)" if nothing was raised.
template <class Action>
std::string assertionExpression(Action action)
{
    try {
        action();
    } catch (e::Assertion& failure) {
        return failure.expression() ? failure.expression() : "";
    }
    return "(none)";
}

}  // namespace

TEST(ComString, CapacityPolicy)
{
    struct Case {
        int request, granted;
    };
    // The pairs sit on the edges of the policy. 83 is granted as asked, while 84 jumps to 211. A
    // request of 211 gets 339, so asking for a granted size again does not return the same size.
    // 4051 gets 4179, and one more jumps to 8147.
    for (Case c : {Case{1, 1}, Case{83, 83}, Case{84, 211}, Case{211, 339}, Case{4051, 4179}, Case{4052, 8147}})
        EXPECT_EQ(String::Ref::grantedCapacity(c.request), c.granted) << c.request;
    EXPECT_EQ(assertionExpression([] { String::Ref::create(0); }), "capacity>0");
    EXPECT_EQ(assertionExpression([] { String::Ref::createExact(0); }), "capacity>0");

    // An exact buffer is not widened, and a text in one still grows as any other.
    String exact(String::Ref::createExact(211));
    // Through the normal path a request for 211 would give 339, as the table above shows.
    EXPECT_EQ(exact.capacity(), 211);
    exact.setText(std::string(211, 'x').c_str());
    EXPECT_EQ(exact.capacity(), 211);
    exact.appendCharacter('y');
    EXPECT_EQ(str(exact), std::string(211, 'x') + "y");

    String s;
    s.setText("abc");
    // A first text gets exactly the room it needs; spare room comes with the first append, which
    // takes this string from 3 to 16.
    EXPECT_EQ(s.capacity(), 3);
    EXPECT_EQ(s.length(), 3);
    s.appendCharacter('d');
    EXPECT_EQ(s.capacity(), 16);
    EXPECT_EQ(str(s), "abcd");
    String::Ref* before = s.ref();
    // 4 + 12 characters fill the 16 exactly, so the buffer must not move. The next character makes
    // 17 and forces a new one.
    s.appendText("efghijklmnop");  // room left: in place
    EXPECT_EQ(s.ref(), before);
    EXPECT_EQ(s.capacity(), 16);
    s.appendText("q");  // 17 needed: 32 requested
    EXPECT_EQ(s.capacity(), 32);

    String r;
    r.reserve(100);
    // The request of 100 falls under the widening rule and is granted 211.
    EXPECT_EQ(r.capacity(), 211);
    r.setText("x");
    EXPECT_EQ(r.capacity(), 211);  // a unique buffer with room is reused
    String shared(r);
    shared.reserve(50);  // enough room: a shared buffer stays shared
    EXPECT_EQ(shared.ref(), r.ref());
    // Clearing must not empty the buffer that r still reads, so the string leaves it and gets one
    // of its own.
    shared.clearWithCapacity(10);  // shared: a new empty buffer
    EXPECT_NE(shared.ref(), r.ref());
    EXPECT_EQ(str(r), "x");
}

TEST(ComString, SharingAndCopyOnWrite)
{
    String a("hello");
    String b(a);
    EXPECT_EQ(a.ref(), b.ref());
    b.appendText(" world");
    EXPECT_EQ(str(a), "hello");
    EXPECT_EQ(str(b), "hello world");

    int capacity = b.capacity();
    b.clear();
    // A sole owner keeps its room when cleared; a sharing string, like c below, lets go of its
    // buffer and takes the common empty one.
    EXPECT_EQ(b.capacity(), capacity);
    EXPECT_TRUE(b.isEmpty());
    String c(a);
    c.clear();
    EXPECT_EQ(c.ref(), String::emptyRef());
    EXPECT_EQ(str(a), "hello");
    EXPECT_GE(String::emptyRef()->retainCount(), 2);
    EXPECT_TRUE(String::empty().isEmpty());

    // Changing operations never write a shared buffer.
    String d(a);
    d.setCharacterAtIndex(0, 'j');
    // Source and target are the same string here; the source must be read correctly although it is
    // being replaced.
    d.setUppercase(d);
    String e(a);
    e.trimRight();
    // The text is already lower case, so the result equals the source; what matters is that a
    // keeps its own text.
    e.setLowercase(a);
    EXPECT_EQ(str(d), "JELLO");
    EXPECT_EQ(str(a), "hello");
}

// Every empty string holds the one empty buffer, which no copy, move or drop counts and no change
// writes: its count stays immortal and its text empty.
TEST(ComString, TheEmptyBufferIsSharedAndNeverCounted)
{
    // Taken once at the start, so the checks below compare with the same pointer and can tell
    // whether the buffer was changed in between.
    String::Ref* const empty = String::emptyRef();
    EXPECT_TRUE(empty->isImmortal());
    {
        String made;
        String copied(made);
        // The moved-from string is listed below as well: after the move it must hold the empty
        // buffer and not a null pointer.
        String moved(std::move(copied));
        String assigned("x");
        assigned = made;
        String fromNull(static_cast<String::Ref*>(nullptr));
        String cleared(made);
        cleared.clear();
        const String* const all[] = {&made, &copied, &moved, &assigned, &fromNull, &cleared, &String::empty()};
        for (const String* each : all)
            EXPECT_EQ(each->ref(), empty);
        String grown(made);
        // Growing an empty string has to leave the common buffer, otherwise every other empty
        // string would read "abc".
        grown.appendText("abc");
        EXPECT_NE(grown.ref(), empty);
        // Move assignment from an empty string must drop the grown buffer and end up at the common
        // one again.
        grown = std::move(moved);
        EXPECT_EQ(grown.ref(), empty);
    }
    EXPECT_TRUE(empty->isImmortal());
    EXPECT_EQ(empty->length(), 0);
    EXPECT_EQ(empty->capacity(), 0);
    EXPECT_STREQ(String().text(), "");
}

TEST(ComString, TextIsNeverNull)
{
    String s;
    // A fatal check, because the comparison after it needs a real pointer to say anything about
    // the text.
    ASSERT_NE(s.text(), nullptr);
    EXPECT_STREQ(s.text(), "");
    s.setText("abc");
    EXPECT_EQ(s.text(), s.cString());
    s.clear();
    EXPECT_STREQ(s.text(), "");
}

TEST(ComString, SettingText)
{
    String s;
    s.setCharacters("abcdef", 3);
    EXPECT_EQ(str(s), "abc");
    s.setTextUpTo("abcdef", 4);
    EXPECT_EQ(str(s), "abcd");
    // The UpTo form stops at the terminator, so a limit longer than the text does no harm;
    // setCharacters() above is given the number of characters to take.
    s.setTextUpTo("ab", 4);
    EXPECT_EQ(str(s), "ab");
    // Null is accepted as "no text" and leads back to the common empty buffer, not to an emptied
    // one.
    s.setText(nullptr);
    EXPECT_EQ(s.ref(), String::emptyRef());
    s.setCharacter('q');
    EXPECT_EQ(str(s), "q");
    // A zero character can't be stored in a terminated text, so it makes the string empty rather
    // than one character long.
    s.setCharacter(0);
    EXPECT_TRUE(s.isEmpty());
    // Its own text as a source.
    s.setText("0123456789");
    // The source points into the buffer being written and overlaps the target, so the characters
    // must be moved in a way that allows overlap.
    s.setCharacters(s.cString() + 2, 3);
    EXPECT_EQ(str(s), "234");
}

TEST(ComString, Cutting)
{
    String source("0123456789");
    String s;
    s.setRight(String("abc"), 10);
    EXPECT_EQ(str(s), "abc");
    s.setRight(String("abc"), 0);
    EXPECT_TRUE(s.isEmpty());
    s.setRight(source, 3);
    EXPECT_EQ(str(s), "789");
    // The length is cut to what the source has: from index 5 only 5 of the 100 characters exist.
    s.setSubstring(source, 5, 100);
    EXPECT_EQ(str(s), "56789");
    EXPECT_EQ(source.length(), 10);
    // A negative start is clipped after the end is fixed: -2 plus 5 ends before index 3, so "012"
    // remains and not five characters.
    s.setSubstring(source, -2, 5);
    EXPECT_EQ(str(s), "012");
    s.setSubstring(source, 2, 3);
    EXPECT_EQ(str(s), "234");
    s.setSubstring(source, 10, 3);
    EXPECT_TRUE(s.isEmpty());
    // When the whole text is wanted, the string shares the source's buffer instead of copying;
    // setLeft() with 40 below does the same.
    s.setFromIndex(source, 0);
    EXPECT_EQ(s.ref(), source.ref());
    s.setFromIndex(source, 12);
    EXPECT_TRUE(s.isEmpty());
    s.setLeft(source, 4);
    EXPECT_EQ(str(s), "0123");
    s.setLeft(source, 40);
    EXPECT_EQ(s.ref(), source.ref());

    // In place on a unique buffer of its own.
    String own("abcdefgh");
    String::Ref* buffer = own.ref();
    // Keeps "abcdef", and the next call drops two characters from its front. Both work inside the
    // one buffer, as the pointer check shows.
    own.setLeft(own, 6);
    own.setFromIndex(own, 2);
    EXPECT_EQ(str(own), "cdef");
    EXPECT_EQ(own.ref(), buffer);
}

TEST(ComString, Trimming)
{
    String s;
    s.setTrimmed(String("   "));
    EXPECT_TRUE(s.isEmpty());
    // Trimming removes blanks and stops at other characters, so the tabs stay, and the blank
    // between "a" and "b" isn't touched.
    s.setTrimmed(String(" \ta b\t "));
    EXPECT_EQ(str(s), "\ta b\t");
    String t("  x  ");
    t.trimLeft();
    EXPECT_EQ(str(t), "x  ");
    t.trimRight();
    EXPECT_EQ(str(t), "x");
    String u("Mixed Case 9");
    s.setLowercase(u);
    EXPECT_EQ(str(s), "mixed case 9");
    s.setUppercase(u);
    EXPECT_EQ(str(s), "MIXED CASE 9");
}

TEST(ComString, Appending)
{
    String s("ab");
    String shared(s);
    // The source is the string itself, and its buffer is shared too. The old characters must stay
    // readable until the doubled text is built, and the other owner keeps "ab".
    s.append(s);
    EXPECT_EQ(str(s), "abab");
    EXPECT_EQ(str(shared), "ab");
    s.appendTextUpTo("xyz", 2);
    // A zero character is ignored; stored, it would make length() and the visible text disagree.
    s.appendCharacter(0);
    EXPECT_EQ(str(s), "ababxy");

    String separated;
    // Meant for separators: nothing is added to an empty string, and a second call finds the
    // character already at the end.
    separated.appendCharacterUnlessLast('/');
    EXPECT_TRUE(separated.isEmpty());
    separated.setText("a");
    separated.appendCharacterUnlessLast('/');
    separated.appendCharacterUnlessLast('/');
    EXPECT_EQ(str(separated), "a/");

    String lines("x");
    // A lone "\n" becomes "\r\n", while an existing "\r\n" is kept as it is and not given a second
    // "\r". The 15 counts the source characters, before the additions.
    lines.appendWithLineEnds("\none\r\ntwo\nthree", 15);
    EXPECT_EQ(str(lines), "x\r\none\r\ntwo\r\nthree");
}

TEST(ComString, Formatting)
{
    String s;
    s.format("%d-%s", 42, "x");
    EXPECT_EQ(str(s), "42-x");
    s.appendFormat("%05.1f", 2.5);
    EXPECT_EQ(str(s), "42-x002.5");
    // Both arguments point into the buffer that receives the result, so the text has to be
    // complete before that buffer is overwritten or released.
    s.format("%s and %s", s.cString(), s.cString());  // its own text as an argument
    EXPECT_EQ(str(s), "42-x002.5 and 42-x002.5");
    s.format(nullptr);
    EXPECT_TRUE(s.isEmpty());

    // A result longer than a temporary buffer grows instead of becoming empty.
    s.format("%10241d", 7);
    EXPECT_EQ(s.length(), 10241);
    EXPECT_EQ(s.characterAtIndex(10240), '7');
    // 10,241 + 200,000 characters, so the appended part must grow as well and the existing text
    // must stay in front of it.
    s.appendFormat("%200000d", 8);
    EXPECT_EQ(s.length(), 210241);

    EXPECT_EQ(String::formatted("%c%c", 'o', 'k').compare("ok"), 0);
    EXPECT_EQ(String("n=5").compareFormat("n=%d", 5), 0);
    EXPECT_LT(String("N=4").compareFormatIgnoringCase("n=%d", 5), 0);
    // A null format compares like a null text: the string counts as greater.
    EXPECT_EQ(String("x").compareFormat(nullptr), 1);

    com::AutoreleaseScope scope;
    String::Ref* ref = nullptr;
    // A variadic lambda is a compact way to get a va_list for the function under test.
    [&](const char* format, ...) {
        va_list arguments;
        va_start(arguments, format);
        ref = String::newFormattedList(format, arguments);
        va_end(arguments);
    }("%d%%", 50);
    EXPECT_STREQ(ref->characters(), "50%");
    EXPECT_EQ(ref->autoreleaseCount(), 1);
    // The new reference goes to the string, which therefore no longer depends on the one in the
    // pool.
    String kept(com::retain(ref));
    EXPECT_EQ(str(kept), "50%");
}

TEST(ComString, Reading)
{
    String s("abc");
    // Reading outside the text gives 0 instead of failing, both before the start and at the
    // terminator's place; setCharacterAtIndex() throws for the same indexes.
    EXPECT_EQ(s.characterAtIndex(-1), 0);
    EXPECT_EQ(s.characterAtIndex(3), 0);
    EXPECT_TRUE(s.endsWithCharacter('c'));
    EXPECT_FALSE(String().endsWithCharacter('c'));
}

TEST(ComString, Comparing)
{
    String s("abc");
    EXPECT_EQ(s.compare(nullptr), 1);
    EXPECT_EQ(s.compareIgnoringCase(nullptr), 1);
    EXPECT_FALSE(s.equalsText(nullptr));
    EXPECT_LT(s.compare("abd"), 0);
    EXPECT_GT(s.compare("ab"), 0);
    EXPECT_LT(String("a").compare("\xe9"), 0);  // bytes compare unsigned
    EXPECT_EQ(s.compareIgnoringCase("ABC"), 0);
    // '_' (0x5f) lies between 'A' (0x41) and 'a' (0x61), so folding to upper case would reverse
    // this result.
    EXPECT_GT(String("a").compareIgnoringCase("_"), 0);  // folded to lower case, as _strcmpi
    EXPECT_TRUE(s.equalsIgnoringCase(String("AbC")));
    EXPECT_FALSE(s.equals(String("abC")));

    // The limit applies to the argument alone: "abc" is compared with "ab" and is longer. It
    // doesn't mean "equal in the first 2 characters".
    EXPECT_EQ(s.compareCharacters("abx", 2), 1);  // equal for 2, but longer
    EXPECT_EQ(String("ab").compareCharacters("abx", 2), 0);
    EXPECT_EQ(s.compareCharacters(nullptr, 2), 1);
    // A negative length is treated like a null text, even though the characters match.
    EXPECT_EQ(s.compareCharacters("abc", -1), 1);
    EXPECT_EQ(String("AB").compareCharactersIgnoringCase("abz", 2), 0);

    EXPECT_TRUE(s.hasPrefix(""));
    EXPECT_TRUE(s.hasPrefix("ab"));
    // An empty prefix matches, a null one does not. The cast picks the overload for plain text.
    EXPECT_FALSE(s.hasPrefix(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(s.hasPrefix("abcd"));
    EXPECT_TRUE(s.hasPrefixIgnoringCase(String("AB")));
    EXPECT_TRUE(s.hasSuffix("bc"));
    EXPECT_TRUE(s.hasSuffixIgnoringCase("BC"));
    // The limit cuts the suffix from its end: "xBC" becomes "xB", which doesn't match, and "BCx"
    // below becomes "BC", which does.
    EXPECT_TRUE(s.hasSuffixIgnoringCase("xBC", 2) == false);
    EXPECT_TRUE(s.hasSuffixIgnoringCase("BCx", 2));
    EXPECT_EQ(s.commonPrefixLength(String("abx")), 2);
    EXPECT_EQ(s.commonPrefixLength(String("a")), 1);
    // The count ends at the shorter text: 'D' has no partner in "abc".
    EXPECT_EQ(s.commonPrefixLengthIgnoringCase("ABCD", 4), 3);
}

TEST(ComString, Searching)
{
    String s("abcabc");
    int index = -7;
    EXPECT_TRUE(s.find('b', index));
    EXPECT_EQ(index, 1);
    int from = -7;
    // The start index is exclusive: the search begins one behind it, so -1 covers the whole text.
    // A found index can therefore be passed straight back to get the next match, as 1 leads to 4
    // below.
    EXPECT_TRUE(s.findFrom(-1, 'b', from));
    EXPECT_EQ(from, index);
    EXPECT_TRUE(s.findFrom(1, 'b', index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(s.findFrom(4, 'b', index));
    EXPECT_EQ(index, 4);  // untouched
    EXPECT_TRUE(s.findLast('a', index));
    EXPECT_EQ(index, 3);
    // The lower bound is exclusive as well: the last 'a' is at 3, so a bound of 3 excludes it and
    // 2 admits it.
    EXPECT_FALSE(s.findLastAfter(3, 'a', index));
    EXPECT_TRUE(s.findLastAfter(2, 'a', index));
    EXPECT_TRUE(s.contains('c'));
    EXPECT_FALSE(s.contains('z'));

    // Zero would match the terminator, so it is refused by an assertion instead of being reported
    // as not found.
    EXPECT_EQ(assertionExpression([&] { s.find(0, index); }), "character!=0");
    EXPECT_EQ(assertionExpression([&] { s.findText(nullptr, index); }), "string!=0");
    EXPECT_EQ(assertionExpression([&] { s.findText(nullptr, 2, index); }), "string!=0");

    EXPECT_TRUE(s.findText("ca", index));
    EXPECT_EQ(index, 2);
    // The length cuts the text searched for, not the string: "bcx" is searched as "bc".
    EXPECT_TRUE(s.findText("bcx", 2, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(s.findTextUpTo("cab", 2, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(s.findTextFrom(1, "bc", index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(s.findTextFrom(4, "bc", index));
    EXPECT_TRUE(s.findTextIgnoringCase("BCA", index));
    EXPECT_EQ(index, 1);
    // Empty text is never found here, in contrast to hasPrefix(""), which is true.
    EXPECT_FALSE(s.findText("", index));
    EXPECT_FALSE(s.findText("abcabcd", index));
}

TEST(ComString, SetCharacterAtIndex)
{
    String s("abc");
    String shared(s);
    // The character is compared before the buffer is separated, which saves a copy when nothing
    // changes.
    s.setCharacterAtIndex(1, 'b');
    EXPECT_EQ(s.ref(), shared.ref());  // the same character: still shared
    s.setCharacterAtIndex(1, 'X');
    EXPECT_EQ(str(s), "aXc");
    EXPECT_EQ(str(shared), "abc");
    EXPECT_EQ(assertionExpression([&] { s.setCharacterAtIndex(0, 0); }), "as!=0");
    // Tries the index just before the text and the one of the terminator; overwriting the latter
    // would leave the text without an end.
    for (int i : {-1, 3}) {
        try {
            s.setCharacterAtIndex(i, 'z');
            ADD_FAILURE();
        } catch (e::OutOfBounds& failure) {
            EXPECT_EQ(std::string(failure.traceText().cString()),
                      "Out of bounds\n - Domain: com::String::setCharacterAtIndex()");
        }
    }
}

TEST(ComString, Encoding)
{
    // One ASCII letter, one letter below 0x100 and a surrogate pair. 0xD83D and 0xDE00 combine to
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const char16_t text[] = {u'a', 0x00E9, 0xD83D, 0xDE00, 0};
    String s;
    s.encode(text, 4, String::Encoding::CharacterReferences);
    EXPECT_EQ(str(s), "a&#xe9;&#x1f600;");
    // Here each 16-bit unit that doesn't fit gives a question mark, so the pair yields two. In the
    // Ansi form below the pair yields one.
    s.encode(text, 4, String::Encoding::Ascii);
    EXPECT_EQ(str(s), "a???");
    s.encode(text, 4, String::Encoding::Utf8);
    EXPECT_EQ(str(s), "a\xC3\xA9\xF0\x9F\x98\x80");
    s.encode(text, 4, String::Encoding::Ansi);
    EXPECT_EQ(str(s), "a\xE9?");
    s.encodeText(text, 2, String::Encoding::Ansi);
    EXPECT_EQ(str(s), "a\xE9");
    s.encodeText(nullptr, 2, String::Encoding::Ansi);
    EXPECT_TRUE(s.isEmpty());

    const char16_t withNul[] = {u'x', 0, u'y'};
    // The text ends at the embedded zero although 3 units were given, so the length agrees with
    // the terminated text.
    s.encode(withNul, 3, String::Encoding::Utf8);
    EXPECT_EQ(str(s), "x");

    // Value 4 names no encoding. Both functions have to reject it, each with its own name in the
    // message, so they are called through member pointers.
    for (auto call : {&String::encode, &String::encodeInPlace}) {
        try {
            (s.*call)(text, 4, static_cast<String::Encoding>(4));
            ADD_FAILURE();
        } catch (e::Failure& failure) {
            EXPECT_EQ(std::string(failure.traceText().cString()),
                      call == &String::encode ? "Invalid encoding in String::encode()"
                                              : "Invalid encoding in String::encodeInPlace()");
        }
    }

    // A unique buffer with room is reused.
    String big;
    big.reserve(40);
    String::Ref* buffer = big.ref();
    // The UTF-8 result needs 1 + 2 + 4 = 7 bytes, well within the 40 reserved.
    big.encode(text, 4, String::Encoding::Utf8);
    EXPECT_EQ(big.ref(), buffer);
}

// Buffers of every size, on both sides of the largest one kept in the arena, go back by the size
// they were made with: a buffer returned under another size would be handed out twice, and two
// live strings would then share their characters.
TEST(ComString, BuffersOfEverySizeStayApart)
{
    // Appends one character at a time, so a long string passes through several buffer sizes and
    // gives back the smaller ones on the way. The letters depend on length and round, so a buffer
    // shared by two strings would be noticed.
    auto fill = [](int length, int round) {
        String s;
        for (int i = 0; i < length; ++i)
            s.appendCharacter(char('a' + (length + i + round) % 26));
        return s;
    };
    auto expected = [](int length, int round) {
        // Builds the same pattern in a std::string, independent of the buffers under test.
        std::string text;
        for (int i = 0; i < length; ++i)
            text += char('a' + (length + i + round) % 26);
        return text;
    };
    std::vector<String> strings;
    for (int length = 1; length <= 400; ++length)
        strings.push_back(fill(length, 0));
    // Returns the buffers of the odd lengths while the even ones stay alive, so the next loop can
    // be handed returned memory lying among live strings.
    for (int length = 1; length <= 400; length += 2)
        strings[size_t(length - 1)] = String();
    for (int length = 1; length <= 400; length += 2)
        strings[size_t(length - 1)] = fill(length, 1);
    // Odd lengths were filled again in round 1 and even ones still hold round 0, so length % 2
    // gives the round to expect.
    for (int length = 1; length <= 400; ++length)
        ASSERT_EQ(str(strings[size_t(length - 1)]), expected(length, length % 2)) << length;
}
