/*
 * Checks com::WideString, a UTF-16 string whose copies share one reference-counted buffer until
 * one of them changes. The tests go from the buffer rules through setting, decoding, cutting,
 * appending, comparing, searching and formatting to hashing. Many compare ref() pointers as well
 * as text, because the text alone can't show whether a buffer was shared, reused or copied. Tests
 * that may create autoreleased buffers open an AutoreleaseScope first, which must outlive the use
 * of such buffers. Python's codecs serve as the outside reference for decoding.
 */
#include "core/comWideString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "OutsideTool.h"
#include "core/comException.h"
#include "core/comHash.h"
#include "core/comString.h"

namespace {

using com::Encoding;
using com::WideString;

// Builds from the stored length instead of looking for a terminator, so a wrong length shows up in
// the comparison. Null and empty strings both give an empty result; a test that must tell them
// apart has to ask isNull().
std::u16string units(const WideString& s)
{
    return s.isNull() ? std::u16string() : std::u16string(s.cString(), size_t(s.length()));
}

// Runs the action and returns the trace text of the expected failure type. Another com::Exception
// comes back with a prefix, so the comparison fails with a readable text instead of ending the
// test. The expected type has to be caught first, since the first matching handler wins. Anything
// that is not a com::Exception passes through.
template <class Failure, class Action>
std::string failureOf(Action action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.traceText().cString();
    } catch (const com::Exception& other) {
        return std::string("other exception: ") + other.traceText().cString();
    }
    return "no failure";
}

TEST(WideStringBuffers, CopiesShareAndChangesCopy)
{
    com::AutoreleaseScope scope;
    WideString a(u"hello");
    WideString b(a);
    EXPECT_EQ(a.ref(), b.ref());
    // One count for each of the two strings: the copy took a share of the buffer and did not
    // duplicate the text.
    EXPECT_EQ(a.ref()->retainCount(), 2);

    // The buffer has two holders, so the append must move b to a buffer of its own. Writing in
    // place would change a as well.
    b.appendText(u" world");
    EXPECT_EQ(units(a), u"hello");
    EXPECT_EQ(units(b), u"hello world");
    EXPECT_NE(a.ref(), b.ref());

    // clear: a shared buffer is left to its other holder, a unique one is kept.
    WideString c(a);
    c.clear();
    EXPECT_EQ(c.ref(), WideString::emptyRef());
    EXPECT_EQ(units(a), u"hello");
    WideString::Ref* own = b.ref();
    // Noted before clear() to show that a sole holder keeps its room for later text, and not
    // merely the same pointer.
    const int capacity = b.capacity();
    b.clear();
    EXPECT_EQ(b.ref(), own);
    EXPECT_EQ(b.capacity(), capacity);
    EXPECT_TRUE(b.isEmpty());
    // The terminator has to be written when the text is emptied in place, or readers of cString()
    // would still see the old text.
    EXPECT_EQ(b.cString()[0], 0);

    // The empty buffer is never unique, so it is never written.
    WideString empty;
    empty.clear();
    EXPECT_FALSE(WideString::emptyRef()->isUnique());
    // The append has to allocate. Writing into the shared empty buffer would put an x into other
    // strings that hold it, which is why its length is checked afterwards.
    empty.appendCharacter(u'x');
    EXPECT_NE(empty.ref(), WideString::emptyRef());
    EXPECT_EQ(WideString::emptyRef()->length(), 0);
}

TEST(WideStringBuffers, NullStringsReadAsEmpty)
{
    // A null string has no buffer: cString() gives a null pointer, while length tests, searches
    // and comparisons treat it as empty. Code that passes cString() on must allow for that.
    WideString null;
    EXPECT_TRUE(null.isNull());
    EXPECT_TRUE(null.isEmpty());
    EXPECT_EQ(null.cString(), nullptr);
    EXPECT_EQ(null.characterAtIndex(0), 0);
    EXPECT_FALSE(null.endsWithCharacter(u'x'));
    EXPECT_EQ(null.compare(u""), 0);
    // Left unset on purpose: the search fails, so the value is not read.
    int index;
    EXPECT_FALSE(null.find(u'x', index));
    WideString other;
    // Assigning a null string keeps it null and does not turn it into the empty buffer.
    other.assign(null);
    EXPECT_TRUE(other.isNull());
}

TEST(WideStringBuffers, CapacityAndAppendGrowth)
{
    com::AutoreleaseScope scope;
    WideString ten(u"0123456789");
    // Capacity counts units without the terminator, so ten characters fill a capacity of ten
    // exactly.
    EXPECT_EQ(ten.capacity(), 10);
    // The second holder makes the next append copy, so the test sees growth and separation in one
    // step. Thirteen units are needed, and the new buffer must have room for at least 16.
    WideString sharer(ten);
    ten.appendCharacters(u"abc", 3);
    EXPECT_GE(ten.capacity(), 16);
    EXPECT_EQ(units(ten), u"0123456789abc");
    EXPECT_EQ(units(sharer), u"0123456789");

    // A unique buffer with room is reused.
    WideString::Ref* ref = ten.ref();
    // This makes 14 units, and the five of "short" fit as well, so neither change may allocate
    // while the string is the sole holder.
    ten.appendCharacter(u'd');
    ten.setText(u"short");
    EXPECT_EQ(ten.ref(), ref);

    // Allocator steps become capacity: a request just over 128 bytes takes the whole step.
    WideString large;
    large.reserve(100);
    EXPECT_GE(large.capacity(), 100);
    // Each unit takes two bytes and the terminator one more unit. A capacity of 100 would need 44
    // + 2 * 101 = 246 bytes, which is no multiple of 128. The next multiple is 256, which gives a
    // capacity of 105, since 44 + 2 * 106 = 256.
    EXPECT_EQ((28 + 16 + 2 * (large.capacity() + 1)) % 128, 0);

    WideString cleared(u"abc");
    // A capacity of zero makes the call do nothing, so the text stays. The call with 50 below both
    // empties the string and makes room.
    cleared.clearWithCapacity(0);
    EXPECT_EQ(units(cleared), u"abc");
    cleared.clearWithCapacity(50);
    EXPECT_TRUE(cleared.isEmpty());
    EXPECT_GE(cleared.capacity(), 50);

    // The trace text of an assertion holds more than the condition, so the test searches for that
    // part instead of comparing the whole.
    EXPECT_NE(failureOf<e::Assertion>([] { WideString::Ref::create(0); }).find(" - Assertion: capacity>0"),
              std::string::npos);
}

TEST(WideStringSetting, TextsAndCreation)
{
    com::AutoreleaseScope scope;
    WideString s;
    s.setText(u"abc");
    EXPECT_EQ(units(s), u"abc");
    // The count is an upper limit. Copying stops at the terminator if that comes first, as in the
    // next call, where a limit of 10 takes just the two units of "ab".
    s.setTextUpTo(u"abcdef", 4);
    EXPECT_EQ(units(s), u"abcd");
    s.setTextUpTo(u"ab", 10);
    EXPECT_EQ(units(s), u"ab");
    s.setCharacter(u'\u00e9');
    EXPECT_EQ(units(s), u"\u00e9");
    // A zero unit can't be stored as text, since it would read as the terminator; the result is an
    // empty string.
    s.setCharacter(0);
    EXPECT_TRUE(s.isEmpty());
    WideString sharer(s);
    s.setText(nullptr);  // a shared buffer is let go for the empty one
    EXPECT_EQ(s.ref(), WideString::emptyRef());

    // A null text, an empty text and a limit of zero all give the one shared empty buffer, so no
    // memory is taken for them.
    EXPECT_EQ(WideString::createWithText(nullptr), WideString::emptyRef());
    EXPECT_EQ(WideString::createWithText(u""), WideString::emptyRef());
    EXPECT_EQ(WideString::createWithTextUpTo(u"abc", 0), WideString::emptyRef());
    // The raw pointer is kept alive by the autorelease scope opened at the top. To hold the buffer
    // beyond that scope, a WideString must take its own share, as kept does.
    WideString::Ref* made = WideString::createWithTextUpTo(u"abcdef", 3);
    EXPECT_EQ(made->length(), 3);
    EXPECT_EQ(made->autoreleaseCount(), 1);  // handed over autoreleased
    WideString kept(made);
    EXPECT_EQ(units(kept), u"abc");
}

TEST(WideStringDecode, EncodingsAndReplacement)
{
    com::AutoreleaseScope scope;
    WideString s;
    // The string holds "old" before each round, so a decoder that returned early on empty input
    // without clearing would be caught.
    for (Encoding encoding : {Encoding::Ascii, Encoding::CodePage, Encoding::Utf8, Encoding::Utf8WithReferences}) {
        s.setText(u"old");
        s.decode(com::String(""), encoding);
        EXPECT_TRUE(s.isEmpty());
    }

    // Length counts UTF-16 units, not characters. The four bytes are the single character U+1F600,
    // which is stored as the surrogate pair D83D DE00.
    s.decode(com::String("\xF0\x9F\x98\x80"), Encoding::Utf8);
    EXPECT_EQ(s.length(), 2);
    EXPECT_EQ(units(s), u"\U0001F600");

    s.decode(com::String("Caf\xC3\xA9"), Encoding::Utf8);
    EXPECT_EQ(units(s), u"Caf\u00e9");
    // The same bytes as above, but Ascii judges each byte by itself. C3 and A9 are both above
    // 0x7F, so one accented letter turns into two replacement characters.
    s.decode(com::String("Caf\xC3\xA9"), Encoding::Ascii);
    EXPECT_EQ(units(s), u"Caf\ufffd\ufffd");
    s.decode(com::String("Caf\xE9 \x80"), Encoding::CodePage);
    EXPECT_EQ(units(s), u"Caf\u00e9 \u20ac");
    // A reference may be decimal or hexadecimal with a small x; the one with a capital X is left
    // as plain text. A reference beyond U+FFFF gives a surrogate pair.
    s.decode(com::String("&#65;&#x1f600;&#X41;"), Encoding::Utf8WithReferences);
    EXPECT_EQ(units(s), u"A\U0001F600&#X41;");
    // C0 80 is an overlong form of zero. The two bytes together give one replacement character, so
    // no zero unit gets into the text and the x after them survives.
    s.decode(com::String("\xC0\x80x"), Encoding::Utf8);
    EXPECT_EQ(units(s), u"\ufffdx");

    // A unique buffer with room is decoded into in place.
    s.reserve(40);
    WideString::Ref* ref = s.ref();
    s.decode(com::String("in place"), Encoding::Utf8);
    EXPECT_EQ(s.ref(), ref);
    EXPECT_EQ(units(s), u"in place");
    // A shared one is left alone.
    WideString sharer(s);
    // Despite its name, decodeInPlace() must move to a new buffer when the current one has a
    // second holder.
    s.decodeInPlace(com::String("other"), Encoding::Ascii);
    EXPECT_EQ(units(s), u"other");
    EXPECT_EQ(units(sharer), u"in place");

    // The casts make values outside the range on either side. Each method names itself in the
    // message, so both refusals are checked.
    EXPECT_EQ(failureOf<e::Failure>([&] { s.decode(com::String("x"), Encoding(4)); }),
              "Invalid encoding in WideString::decode()");
    EXPECT_EQ(failureOf<e::Failure>([&] { s.decodeInPlace(com::String("x"), Encoding(-1)); }),
              "Invalid encoding in WideString::decodeInPlace()");
}

// Python's codecs are the outside reference: it prints each sample's UTF-8 bytes and its
// UTF-16 units, and the Windows-1252 unit of every byte.
TEST(WideStringDecode, AgreesWithPythonCodecs)
{
    // Backslashes are doubled so that Python, not C++, reads the escapes. Lines marked U hold a
    // sample's UTF-8 bytes and UTF-16 units; lines marked C hold one byte and its unit. Where
    // Python's cp1252 has no character the script expects the byte's own value, so 0x81 must
    // decode to U+0081. Byte 0 is left out.
    const char* script = "import sys\n"
                         "samples = [\"plain\", \"Caf\\u00e9\", \"\\u20ac 5\", \"\\U0001F600 ok\", \"\\u4e2d\\u6587\", "
                         "\"\\U0010FFFF\\u0800\\u07ff\\u0080\"]\n"
                         "for s in samples:\n"
                         "    u = s.encode(\"utf-16-le\")\n"
                         "    print(\"U\", s.encode(\"utf-8\").hex(), \" \".join(\"%04x\" % int.from_bytes(u[i:i+2], "
                         "\"little\") for i in range(0, len(u), 2)))\n"
                         "for b in range(1, 256):\n"
                         "    try: c = bytes([b]).decode(\"cp1252\")\n"
                         "    except UnicodeDecodeError: c = chr(b)\n"
                         "    print(\"C\", \"%02x\" % b, \"%04x\" % ord(c))\n";
    const std::string output = testing_support::runPython(script);
    ASSERT_FALSE(output.empty());

    com::AutoreleaseScope scope;
    std::istringstream lines(output);
    std::string line;
    int checked = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, hex;
        fields >> kind >> hex;
        std::string bytes;
        // Two hex digits make a byte: "c3a9" becomes C3 and A9.
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        std::u16string expected;
        std::string unit;
        // The rest of the line is a list of units, one for a C line. Surrogates are listed singly,
        // so "d83d de00" adds two units for one character.
        while (fields >> unit)
            expected += char16_t(std::stoi(unit, nullptr, 16));
        WideString decoded;
        decoded.decode(com::String(bytes.data(), int(bytes.size())), kind == "U" ? Encoding::Utf8 : Encoding::CodePage);
        EXPECT_EQ(units(decoded), expected) << line;
        ++checked;
    }
    // Six samples and the bytes 1 to 255. Without this count, output that stopped halfway would
    // pass.
    EXPECT_EQ(checked, 6 + 255);
}

TEST(WideStringDerived, SubstringsAndTrimming)
{
    com::AutoreleaseScope scope;
    WideString source(u"abcde");
    WideString s;
    // The arguments are a start and a count, and a count that reaches past the end is cut to what
    // is there.
    s.setSubstring(source, 2, 100);
    EXPECT_EQ(units(s), u"cde");
    EXPECT_EQ(source.length(), 5);
    // The range is clipped, not shifted: four units from -2 cover -2 to 1, of which only 0 and 1
    // exist, so the result is "ab" and not "abcd".
    s.setSubstring(source, -2, 4);
    EXPECT_EQ(units(s), u"ab");
    s.setSubstring(source, 1, 2);
    EXPECT_EQ(units(s), u"bc");
    s.setSubstring(source, 5, 2);
    EXPECT_TRUE(s.isEmpty());
    s.setSubstring(WideString(), 1, 2);
    EXPECT_TRUE(s.isEmpty());

    // Taking the whole text shares the source's buffer instead of copying it.
    s.setFromIndex(source, 0);
    EXPECT_EQ(s.ref(), source.ref());
    s.setFromIndex(source, 9);
    EXPECT_TRUE(s.isEmpty());
    s.setFromIndex(source, 3);
    EXPECT_EQ(units(s), u"de");

    s.setLeft(source, 2);
    EXPECT_EQ(units(s), u"ab");
    s.setLeft(source, 0);
    EXPECT_TRUE(s.isEmpty());

    // On its own unique buffer the cut and the removal happen in place.
    WideString own(u"0123456789");
    WideString::Ref* ref = own.ref();
    // Source and target are the same string, so the text has to be moved within its own buffer:
    // "01234567" after the first call, "234567" after the second, then three units from index 1,
    // "345".
    own.setLeft(own, 8);
    own.setFromIndex(own, 2);
    own.setSubstring(own, 1, 3);
    EXPECT_EQ(own.ref(), ref);
    EXPECT_EQ(units(own), u"345");
    // On a shared one it copies.
    WideString sharer(own);
    own.setFromIndex(own, 1);
    EXPECT_EQ(units(own), u"45");
    EXPECT_EQ(units(sharer), u"345");

    s.setTrimmed(WideString(u"   "));
    EXPECT_TRUE(s.isEmpty());
    s.setTrimmed(WideString(u" x "));
    EXPECT_EQ(units(s), u"x");
    s.setTrimmed(WideString(u"\tx "));  // only U+0020 counts as a blank
    EXPECT_EQ(units(s), u"\tx");
    WideString leftOnly(u"x ");
    // With no leading blank to remove, the result shares the source's buffer; the trailing blank
    // stays.
    s.setTrimmedLeft(leftOnly);
    EXPECT_EQ(s.ref(), leftOnly.ref());
    s.setTrimmedLeft(WideString(u"  y"));
    EXPECT_EQ(units(s), u"y");
    s.setTrimmedRight(WideString(u" y  "));
    EXPECT_EQ(units(s), u" y");
    s.setTrimmedRight(WideString());
    EXPECT_TRUE(s.isEmpty());
}

TEST(WideStringDerived, SetCharacterAtIndex)
{
    com::AutoreleaseScope scope;
    WideString a(u"abc");
    WideString b(a);
    a.setCharacterAtIndex(1, u'B');
    EXPECT_EQ(units(a), u"aBc");
    EXPECT_EQ(units(b), u"abc");

    WideString c(b);
    c.setCharacterAtIndex(0, u'a');  // the same unit: the buffer stays shared
    EXPECT_EQ(c.ref(), b.ref());

    // Valid indexes run from 0 to length - 1. Index 3 of "abc" is the terminator's place, and
    // writing there would leave the text without its end.
    EXPECT_EQ(failureOf<e::OutOfBounds>([&] { c.setCharacterAtIndex(-1, u'x'); }),
              "Out of bounds\n - Domain: com::WideString::setCharacterAtIndex()");
    EXPECT_EQ(failureOf<e::OutOfBounds>([&] { c.setCharacterAtIndex(3, u'x'); }),
              "Out of bounds\n - Domain: com::WideString::setCharacterAtIndex()");
    WideString null;
    EXPECT_NE(failureOf<e::Assertion>([&] { null.setCharacterAtIndex(0, u'x'); }).find(" - Assertion: _!=0"),
              std::string::npos);
    // A zero unit is refused because it would end the text early while the length stayed the same.
    // This is an assertion, whereas a bad index throws OutOfBounds.
    EXPECT_NE(failureOf<e::Assertion>([&] { c.setCharacterAtIndex(0, 0); }).find(" - Assertion: as!=0"),
              std::string::npos);
}

TEST(WideStringAppend, AppendingAndSeparators)
{
    com::AutoreleaseScope scope;
    WideString s;
    s.appendCharacters(u"ab", 2);  // a null string takes the text
    EXPECT_EQ(units(s), u"ab");
    // A null text or a count of zero changes nothing, even where the other argument looks usable.
    s.appendCharacters(nullptr, 3);
    s.appendCharacters(u"x", 0);
    s.appendTextUpTo(u"cdef", 2);
    s.appendText(nullptr);
    EXPECT_EQ(units(s), u"abcd");
    // The source is the buffer being grown, so its old text must stay readable until it has been
    // copied and its length must be taken before the append changes it.
    s.append(s);
    EXPECT_EQ(units(s), u"abcdabcd");

    WideString path;
    // A separator is added only after text that doesn't already end in one. Null and empty strings
    // stay as they are, so a path with no directory doesn't begin with a backslash.
    path.appendSeparator(u'\\');
    EXPECT_TRUE(path.isNull());
    path.setText(u"");
    path.appendSeparator(u'\\');
    EXPECT_TRUE(path.isEmpty());
    path.setText(u"dir\\");
    path.appendSeparator(u'\\');
    EXPECT_EQ(units(path), u"dir\\");
    path.setText(u"dir");
    path.appendSeparator(u'\\');
    EXPECT_EQ(units(path), u"dir\\");

    // Many appends grow in steps, never losing text.
    WideString grown;
    std::u16string expected;
    for (int i = 0; i < 3000; ++i) {
        // The letters cycle through the alphabet, so a unit lost or moved while the buffer grows
        // shows up as a mismatch, which a run of equal letters would hide.
        const char16_t unit = char16_t(u'a' + i % 26);
        grown.appendCharacter(unit);
        expected += unit;
    }
    EXPECT_EQ(units(grown), expected);
}

TEST(WideStringCompare, OrdersAndCase)
{
    WideString abc(u"abc");
    EXPECT_EQ(abc.compareCharacters(u"ab", 2), 1);
    // The count is a limit, and the comparison also ends at the terminator, so 5 with a three-unit
    // text compares as equal. Below, a null text or a negative count sorts before "abc".
    EXPECT_EQ(abc.compareCharacters(u"abc", 5), 0);
    EXPECT_EQ(abc.compareCharacters(u"abd", 3), -1);
    EXPECT_EQ(abc.compareCharacters(nullptr, 2), 1);
    EXPECT_EQ(abc.compareCharacters(u"abc", -1), 1);
    EXPECT_EQ(abc.compareCharactersIgnoringCase(u"ABC", 3), 0);

    WideString null;
    WideString x(u"x");
    // These take pointers to strings, in the manner of a sort callback. Null strings are equal to
    // each other and come before "x".
    EXPECT_EQ(WideString::compareStrings(&null, &null), 0);
    EXPECT_EQ(WideString::compareStrings(&null, &x), -1);
    EXPECT_EQ(WideString::compareStrings(&x, &null), 1);
    EXPECT_LT(WideString::compareStrings(&abc, &x), 0);
    WideString upper(u"ABC");
    EXPECT_EQ(WideString::compareStringsIgnoringCase(&abc, &upper), 0);

    EXPECT_TRUE(abc.equals(WideString(u"abc")));
    EXPECT_FALSE(abc.equals(null));
    EXPECT_TRUE(abc.equalsIgnoringCase(upper));
    EXPECT_EQ(abc.compare(nullptr), 1);
    EXPECT_EQ(abc.compareTo(null), 1);
    EXPECT_GT(abc.compare(u"ab"), 0);
    EXPECT_LT(abc.compare(u"abd"), 0);
    // Units compare unsigned; only ASCII letters fold.
    EXPECT_LT(abc.compare(u"\u00e9"), 0);
    // Case folding stops at ASCII, so the small and capital forms of an accented letter differ
    // even without case.
    EXPECT_NE(WideString(u"\u00e9").compareIgnoringCase(u"\u00c9"), 0);
    // _wcsicmp folds to lower case, so "_" (0x5F) sorts before "A" without case and after it with.
    EXPECT_LT(WideString(u"_").compareIgnoringCase(u"A"), 0);
    // Unfolded, 0x5F is above the 0x41 of "A"; folded to "a" it is below 0x61. Folding to upper
    // case instead would reverse the order in the comparison above.
    EXPECT_GT(WideString(u"_").compare(u"A"), 0);
}

TEST(WideStringSearch, UnitsAndTexts)
{
    WideString s(u"abcabc");
    // Starts at a value that none of these searches should give, so a search that returns true
    // without setting it is noticed.
    int index = -7;
    EXPECT_TRUE(s.find(u'b', index));
    EXPECT_EQ(index, 1);
    // The search starts behind the given index, not at it, so the b at 1 is skipped and the one at
    // 4 found. A negative index, as in the next search, begins at the start of the text.
    EXPECT_TRUE(s.findAfter(1, u'b', index));
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(s.findAfter(-5, u'a', index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(s.findLast(u'a', index));
    EXPECT_EQ(index, 3);
    // The last a stands at 3 itself and only later places count, so nothing is found; from 2 the
    // same a qualifies.
    EXPECT_FALSE(s.findLastAfter(3, u'a', index));
    EXPECT_TRUE(s.findLastAfter(2, u'a', index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(s.contains(u'z'));
    EXPECT_TRUE(s.findText(u"ca", 2, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(s.findTextAfter(0, u"ab", 2, index));
    EXPECT_EQ(index, 3);
    // A search for no units fails instead of matching at the start.
    EXPECT_FALSE(s.findText(u"ab", 0, index));
    EXPECT_FALSE(s.findText(u"abcabcx", 7, index));

    WideString mixed(u"xAB");
    EXPECT_TRUE(mixed.findTextIgnoringCase(u"ab", 2, index));
    EXPECT_EQ(index, 1);
    WideString a(u"A");
    // The low byte of U+0141 is 0x41, the code of "A". Folding that cut units to eight bits would
    // report a match here.
    EXPECT_FALSE(a.findTextIgnoringCase(u"\u0141", 1, index));

    EXPECT_NE(failureOf<e::Assertion>([&] { s.find(0, index); }).find(" - Assertion: character!=0"), std::string::npos);
    EXPECT_NE(failureOf<e::Assertion>([&] { s.contains(0); }).find(" - Assertion: character!=0"), std::string::npos);
    EXPECT_NE(failureOf<e::Assertion>([&] { s.findText(nullptr, 1, index); }).find(" - Assertion: string!=0"),
              std::string::npos);
}

TEST(WideStringSearch, PrefixesSuffixesAndCommonPrefixes)
{
    WideString s(u"Hello");
    WideString he(u"He");
    WideString null;
    EXPECT_TRUE(s.hasPrefix(he));
    EXPECT_TRUE(s.hasPrefix(he.ref()));
    EXPECT_TRUE(s.hasPrefix(u"Hel"));
    // Limited to three units, "Help" becomes "Hel" and matches. The overload with a plain count
    // does the same with two units of "Hexx".
    EXPECT_TRUE(s.hasPrefixUpTo(u"Help", 3));
    EXPECT_TRUE(s.hasPrefix(u"Hexx", 2));
    EXPECT_FALSE(s.hasPrefix(u"hel"));
    EXPECT_TRUE(s.hasPrefixIgnoringCase(u"hEL"));
    // A null prefix does not match, although an empty text would be a prefix of anything. The UpTo
    // forms below differ: there a null text counts as empty and matches.
    EXPECT_FALSE(s.hasPrefix(null));
    // The cast picks the text overload; a bare nullptr would fit more than one.
    EXPECT_FALSE(s.hasPrefix(static_cast<const char16_t*>(nullptr)));
    EXPECT_TRUE(s.hasPrefixUpTo(nullptr, 4));  // a null text up to n counts as empty
    EXPECT_TRUE(s.hasSuffixUpTo(nullptr, 4));
    EXPECT_FALSE(s.hasPrefix(u"Hello!"));

    EXPECT_TRUE(s.hasSuffix(u"llo"));
    EXPECT_TRUE(s.hasSuffixIgnoringCase(WideString(u"LLO")));
    EXPECT_TRUE(s.hasSuffix(u"lo", 2));
    EXPECT_FALSE(s.hasSuffix(u"Hello!"));

    EXPECT_EQ(s.commonPrefixLength(WideString(u"Help")), 3);
    EXPECT_EQ(s.commonPrefixLength(null), 0);
    EXPECT_EQ(s.commonPrefixLength(static_cast<const char16_t*>(nullptr)), 0);
    EXPECT_EQ(s.commonPrefixLengthIgnoringCase(u"HELLO WORLD"), 5);
    // The count caps the result: all five units agree, but just two are compared.
    EXPECT_EQ(s.commonPrefixLength(u"Hello", 2), 2);
}

TEST(WideStringFormat, WindowsWideRules)
{
    com::AutoreleaseScope scope;
    WideString s;
    // As in Windows wide formatting, %s takes a UTF-16 text. Eight-bit texts need %hs or %S, and
    // mixing them up would read the argument with the wrong unit size.
    s.format(u"%s=%d", u"count", 42);
    EXPECT_EQ(units(s), u"count=42");
    s.format(u"[%5s|%-5s|%.2s]", u"ab", u"cd", u"xyz");
    EXPECT_EQ(units(s), u"[   ab|cd   |xy]");
    s.format(u"%hs and %S", "caf\xe9", "\x80");  // 8-bit texts read as Windows-1252
    EXPECT_EQ(units(s), u"caf\u00e9 and \u20ac");
    s.format(u"%c%c%hc", u'\u00e9', 0x20AC, 'x');
    EXPECT_EQ(units(s), u"\u00e9\u20acx");
    // The field %05.1f rounds 3.14159 to 3.1 and fills up to five characters with zeros, giving
    // 003.1. %I64d and %lld both read 64-bit values.
    s.format(u"%I64d %lld %u %05.1f %x %X %%", (long long)-9000000000LL, 123LL, 4000000000u, 3.14159, 255, 255);
    EXPECT_EQ(units(s), u"-9000000000 123 4000000000 003.1 ff FF %");
    // Each star takes an int ahead of its value: width 4 for the 7, width 3 aligned left for the
    // 8, and at most two units of "abc".
    s.format(u"%*d|%-*d|%.*s", 4, 7, 3, 8, 2, u"abc");
    EXPECT_EQ(units(s), u"   7|8  |ab");
    s.format(u"%s", static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(units(s), u"(null)");
    // A null format empties the string, while appendFormat() with one, further down, leaves the
    // text alone.
    s.format(nullptr);
    EXPECT_TRUE(s.isEmpty());

    s.setText(u"a");
    s.appendFormat(u"%d", 1);
    s.appendFormat(nullptr);
    EXPECT_EQ(units(s), u"a1");

    WideString made = WideString::createWithFormat(u"%s-%d", u"\U0001F600", 5);
    EXPECT_EQ(units(made), u"\U0001F600-5");
    EXPECT_EQ(WideString::createWithFormat(nullptr).ref(), WideString::emptyRef());

    EXPECT_EQ(made.compareFormat(u"%s-%d", u"\U0001F600", 5), 0);
    EXPECT_NE(made.compareFormat(u"%s-%d", u"\U0001F600", 6), 0);
    EXPECT_EQ(WideString(u"ABC").compareFormatIgnoringCase(u"%s", u"abc"), 0);
    EXPECT_EQ(made.compareFormat(nullptr), 1);
    EXPECT_EQ(WideString().compareFormat(u""), 0);  // a null string compares as empty
}

TEST(WideStringFormat, LongResultsAreNeverCut)
{
    com::AutoreleaseScope scope;
    // Long enough that a modest fixed buffer would cut it. The two brackets bring the length to
    // 20002, and the append to 40002; compareFormat() must build its text in full too, or it would
    // report a difference.
    std::u16string large(20000, u'w');
    WideString s;
    s.format(u"<%s>", large.c_str());
    EXPECT_EQ(s.length(), 20002);
    EXPECT_EQ(units(s), u"<" + large + u">");
    s.appendFormat(u"%s", large.c_str());
    EXPECT_EQ(s.length(), 40002);
    EXPECT_EQ(s.compareFormat(u"<%s>%s", large.c_str(), large.c_str()), 0);
}

TEST(WideStringHash, TextsHashWithTheirTerminator)
{
    com::AutoreleaseScope scope;
    // "A" is the unit 0x0041, low byte first, followed by the two zero bytes of the terminator.
    // Leaving the terminator out would change the hash values of existing texts.
    const unsigned char bytes[] = {0x41, 0x00, 0x00, 0x00};
    WideString a(u"A");
    EXPECT_EQ(com::Hash::hashOf(a), com::Hash::hashBytes(bytes, 4));

    // Equal texts hash equal whatever their capacity.
    WideString roomy;
    // The spare room behind the terminator must stay out of the hash, or equal texts could land
    // under different keys.
    roomy.reserve(200);
    roomy.setText(u"A");
    EXPECT_EQ(com::Hash::hashOf(roomy), com::Hash::hashOf(a));
    // The empty text mixes the two zero bytes of its terminator.
    const unsigned char zeros[] = {0, 0};
    WideString empty;
    // A fresh string is null, so it is cleared first to test the empty text.
    empty.clear();
    EXPECT_EQ(com::Hash::hashOf(empty), com::Hash::hashBytes(zeros, 2));
}

}  // namespace
