/*
 * Tests com::String: how its counted buffers are sized, shared and detached, and how cutting,
 * searching, comparing, formatting and encoding behave at their limits. Many checks compare ref()
 * pointers, because equal text alone would not show whether a buffer was shared, reused or
 * replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "comException.h"
#include "comString.h"

using com::String;

namespace {

std::string str(const String& s)
{
    return std::string(s.cString(), size_t(s.length()));
}

}  // namespace

TEST(ComString, CapacityPolicy)
{
    struct Case {
        int request, granted;
    };
    // Requests of 1 and 83 are granted exactly. Above that the grants lie 128 apart, and a request
    // equal to a grant moves on to the next: 84 gets 211, but 211 gets 339. From 4052 the step is
    // larger, as 8147 is 4096 above 4051.
    for (Case c : {Case{1, 1}, Case{83, 83}, Case{84, 211}, Case{211, 339}, Case{4051, 4179}, Case{4052, 8147}}) {
        EXPECT_EQ(String::Ref::grantedCapacity(c.request), c.granted) << c.request;
    }
    try {
        String::Ref::create(0);
        ADD_FAILURE();
    } catch (e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "capacity>0");
    }

    String s;
    s.setText("abc");
    EXPECT_EQ(s.capacity(), 3);
    EXPECT_EQ(s.length(), 3);
    s.appendCharacter('d');
    // The first text gets exactly its 3 characters; growing by an append leaves spare room, so the
    // next four characters fit (8 of 16).
    EXPECT_EQ(s.capacity(), 16);
    EXPECT_EQ(str(s), "abcd");
    String::Ref* before = s.ref();
    s.appendText("efgh");  // room left: in place
    EXPECT_EQ(s.ref(), before);
}

TEST(ComString, SharingAndCopyOnWrite)
{
    String a("hello");
    String b(a);
    EXPECT_EQ(a.ref(), b.ref());
    // The append has to give b a buffer of its own first, or a would change too.
    b.appendText(" world");
    EXPECT_EQ(str(a), "hello");
    EXPECT_EQ(str(b), "hello world");

    // clear keeps a unique buffer, drops a shared one.
    int capacity = b.capacity();
    b.clear();
    EXPECT_EQ(b.capacity(), capacity);
    EXPECT_TRUE(b.isEmpty());
    String c(a);
    c.clear();
    // c shared its buffer with a, so clear switches to the common empty buffer instead of writing
    // into the shared one.
    EXPECT_EQ(c.ref(), String::emptyRef());
    EXPECT_EQ(str(a), "hello");
    // A count of at least 2 means that c is not the last holder, so releasing c cannot free the
    // common buffer.
    EXPECT_GE(String::emptyRef()->retainCount(), 2);
}

TEST(ComString, Cutting)
{
    String source("0123456789");
    String s;
    s.setRight(String("abc"), 10);
    EXPECT_EQ(str(s), "abc");
    s.setRight(String("abc"), 0);
    EXPECT_TRUE(s.isEmpty());
    s.setSubstring(source, 5, 100);
    EXPECT_EQ(str(s), "56789");
    EXPECT_EQ(source.length(), 10);
    // A negative start uses up part of the count: positions -2 to 2 are asked for, and only 0 to 2
    // exist.
    s.setSubstring(source, -2, 5);
    EXPECT_EQ(str(s), "012");
    s.setFromIndex(source, 0);
    EXPECT_EQ(s.ref(), source.ref());
    s.setTrimmed(String("   "));
    EXPECT_TRUE(s.isEmpty());
    // Only spaces are trimmed. The tabs stop the trimming at both ends and stay in the result.
    s.setTrimmed(String(" \ta b\t "));
    EXPECT_EQ(str(s), "\ta b\t");
}

TEST(ComString, Searching)
{
    String s("abcabc");
    int index = -7;
    EXPECT_TRUE(s.find('b', index));
    EXPECT_EQ(index, 1);
    int from = -7;
    // The search starts behind the given index, so -1 covers the whole text and 1 skips the match
    // at 1.
    EXPECT_TRUE(s.findFrom(-1, 'b', from));
    EXPECT_EQ(from, index);
    EXPECT_TRUE(s.findFrom(1, 'b', index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(s.findFrom(4, 'b', index));
    EXPECT_EQ(index, 4);  // untouched
    try {
        s.find(0, index);
        ADD_FAILURE();
    } catch (e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "character!=0");
    }
    EXPECT_TRUE(s.findText("ca", index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(s.findTextIgnoringCase("BCA", index));
    EXPECT_EQ(index, 1);
    // An empty pattern counts as not found, not as a match at 0.
    EXPECT_FALSE(s.findText("", index));
}

TEST(ComString, ComparingWithNull)
{
    String s("abc");
    EXPECT_EQ(s.compare(nullptr), 1);
    // The move hands "abc" to the new string; s is not read afterwards.
    String null(std::move(s));
    String empty;
    EXPECT_TRUE(null.equals(String("abc")));
}

TEST(ComString, Formatting)
{
    String s;
    s.format("%d-%s", 42, "x");
    EXPECT_EQ(str(s), "42-x");
    s.appendFormat("%05.1f", 2.5);
    EXPECT_EQ(str(s), "42-x002.5");
    // A result longer than a temporary buffer grows instead of becoming empty.
    s.format("%10241d", 7);
    // The width pads with 10240 blanks, which puts the digit at index 10240.
    EXPECT_EQ(s.length(), 10241);
    EXPECT_EQ(s.characterAtIndex(10240), '7');
    EXPECT_EQ(String::formatted("%c%c", 'o', 'k').compare("ok"), 0);
}

TEST(ComString, EncodeReferencesAndAscii)
{
    const char16_t text[] = {u'a', 0x00E9, 0xD83D, 0xDE00, 0};
    String s;
    s.encode(text, 4, String::Encoding::CharacterReferences);
    // The length 4 counts UTF-16 units. The surrogate pair D83D DE00 becomes one reference here,
    // while in Ascii each of its units gives its own question mark.
    EXPECT_EQ(str(s), "a&#xe9;&#x1f600;");
    s.encode(text, 4, String::Encoding::Ascii);
    EXPECT_EQ(str(s), "a???");
}
