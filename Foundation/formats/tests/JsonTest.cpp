/*
 * Builds, writes, reads and compares JSON values, and checks the exact bytes written and the exact
 * texts of refusals. Text in memory is Windows-1252, while JSON text is ASCII with escapes on the
 * way out and UTF-8 or escapes on the way in, so many tests follow a character across that border.
 * The members of an object are ordered by the addresses of their key atoms, not by insertion, and
 * expected texts with several members have to allow for that. The helpers at the top turn values
 * and failures into plain strings for the comparisons, and Python serves as an independent reader
 * and writer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "FormatsTestSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "formats/JsonReader.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "platform/System.h"

namespace json_test {

using json::Json;
using json::JsonArray;
using json::JsonNumber;
using json::JsonObject;
using json::JsonReader;
using json::JsonString;

std::string compact(const Json* value)
{
    com::String text;
    value->writeToString(text);
    return std::string(text.cString(), text.length());
}

std::string indented(const Json* value)
{
    com::String text;
    value->writeIndentedToString(text);
    return std::string(text.cString(), text.length());
}

// The length is passed along, so the parser gets the whole text and not just the part before a
// zero byte.
Json* parse(const std::string& text) { return Json::parse(com::String(text.data(), int(text.size()))); }

std::string failureText(const std::string& text)
{
    try {
        parse(text);
    } catch (const com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "no failure";
}

// The Windows-1252 bytes of a text value.
std::string stringOf(const Json* value)
{
    // A value of another type gives a marker text, so a wrong type shows up as an ordinary
    // mismatch.
    com::String text;
    if (!value->getString(text))
        return "<not a string>";
    return std::string(text.text(), text.length());
}

class JsonTest : public ::testing::Test {
protected:
    // Opened before the body of each test, which creates values as raw pointers and does not
    // delete them.
    com::AutoreleaseScope scope;
};

// Strings read through the table of recent short texts come back exactly, however many differ.
TEST_F(JsonTest, RepeatedAndManyDifferentStringsReadExactly)
{
    // Each round adds a short text twice, once as a member and once as an item, and a text of 33
    // equal letters that comes back every 26 rounds. The objects have one member each, so their
    // order is fixed, and the text has no blanks, so writing must give back the input itself.
    std::string text = "[";
    for (int i = 0; i < 5000; ++i)
        text += std::string(i ? "," : "") + "{\"k\":\"t" + std::to_string(i) + "\"},\"t" + std::to_string(i) + "\",\"" +
            std::string(33, char('a' + i % 26)) + "\"";
    text += "]";
    EXPECT_EQ(text, compact(parse(text)));
}

TEST_F(JsonTest, CompactAndIndentedForms)
{
    JsonObject* object = JsonObject::create();
    JsonArray* items = JsonArray::create();
    items->appendNumber(1);
    items->appendString("x");
    object->add("items", items);
    EXPECT_EQ(compact(object), "{\"items\":[1,\"x\"]}");
    // The indented form uses two blanks per level and ends each line, the last one included, with
    // carriage return and line feed. Empty containers stay on one line, as the next checks show.
    EXPECT_EQ(indented(object), "{\r\n  \"items\": [\r\n    1,\r\n    \"x\"\r\n  ]\r\n}\r\n");

    EXPECT_EQ(compact(JsonObject::create()), "{}");
    EXPECT_EQ(indented(JsonObject::create()), "{}\r\n");
    EXPECT_EQ(compact(JsonArray::create()), "[]");
    JsonObject* nested = JsonObject::create();
    nested->add("a", JsonArray::create());
    EXPECT_EQ(indented(nested), "{\r\n  \"a\": []\r\n}\r\n");

    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    EXPECT_EQ(compact(JsonNumber::create(-2147483647 - 1)), "-2147483648");
    JsonArray* constants = JsonArray::create();
    constants->appendTrue();
    constants->appendFalse();
    constants->appendNull();
    constants->appendBoolean(true);
    EXPECT_EQ(compact(constants), "[true,false,null,true]");

    JsonObject* nullKey = JsonObject::create();
    // The cast picks the overload that takes an atom. A null atom counts as the empty key, both
    // when written and when compared with a parsed object.
    nullKey->addNumber(static_cast<com::Atom*>(nullptr), 1);
    EXPECT_EQ(compact(nullKey), "{\"\":1}");
    EXPECT_TRUE(parse("{\"\":1}")->equals(nullKey));
}

TEST_F(JsonTest, EscapesControlBytesAndSendsWindows1252AsUnicode)
{
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"\xE9", "\"\\u00e9\""},
        {"\x0B\x7F\t/", "\"\\u000b\\u007f\\t/\""},
        {"a\"b\\c\b\f\n\r", "\"a\\\"b\\\\c\\b\\f\\n\\r\""},
        {"\x01\x1F", "\"\\u0001\\u001f\""},
        // Euro sign, curly quotes and dashes leave as their own characters.
        {"\x80\x93\x94\x96\x97", "\"\\u20ac\\u201c\\u201d\\u2013\\u2014\""},
        // Bytes Windows-1252 leaves undefined keep their own number.
        {"\x81\x9D", "\"\\u0081\\u009d\""},
        {"\xA0\xFF", "\"\\u00a0\\u00ff\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compact(JsonString::create(c.text)), c.written) << c.written;
    // Keys go through the same escaping as text values.
    JsonObject* object = JsonObject::create();
    object->addTrue("say \"hi\"");
    EXPECT_EQ(compact(object), "{\"say \\\"hi\\\"\":true}");

    // Every byte but 0 survives writing and reading back.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(stringOf(parse(compact(JsonString::create(com::String(all.data(), int(all.size())))))), all);
}

TEST_F(JsonTest, TypedAccessAnswersWithoutRaising)
{
    // Starts as true, so the false that is read can be told from a variable left untouched.
    bool flag = true;
    EXPECT_TRUE(Json::falseValue()->getBoolean(flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(Json::trueValue()->isFalse());
    int32_t number = 5;
    // No conversion takes place: the text "7" is not a number, and the variable keeps its 5.
    EXPECT_FALSE(JsonString::create("7")->getNumber(number));
    EXPECT_EQ(number, 5);
    int64_t identity = 0;
    EXPECT_TRUE(JsonNumber::create(-7)->getNumber(identity));
    EXPECT_EQ(identity, -7);
    EXPECT_FALSE(JsonNumber::create(7)->equals(JsonString::create("7")));
    // Compared by pointer: the constants are shared objects, and cloning one gives the same object
    // back.
    EXPECT_EQ(Json::booleanValue(false), Json::falseValue());
    EXPECT_EQ(Json::trueValue()->clone(), Json::trueValue());

    JsonObject* object = JsonObject::create();
    EXPECT_TRUE(object->addNumber("n", 1));
    // Adding never replaces: the second call returns false and the member stays 1.
    EXPECT_FALSE(object->addNumber("n", 2));
    EXPECT_TRUE(object->findNumber(number, "n"));
    EXPECT_EQ(number, 1);
    // Replacing may change the type of the member, here from number to text, so the lookup as a
    // number fails afterwards.
    EXPECT_TRUE(object->replaceString(com::String("n"), "two"));
    com::String text;
    EXPECT_TRUE(object->findString(text, "n"));
    EXPECT_STREQ(text.cString(), "two");
    EXPECT_FALSE(object->findNumber(number, "n"));
    const JsonArray* array = nullptr;
    // A member of the wrong type and a missing member give the same answer, and the pointer stays
    // null in both cases.
    EXPECT_FALSE(object->findArray(array, "n"));
    EXPECT_FALSE(object->findArray(array, "missing"));
    EXPECT_EQ(array, nullptr);
    EXPECT_TRUE(object->contains(com::Atom::intern("n")));
    EXPECT_TRUE(object->remove("n"));
    EXPECT_FALSE(object->remove("n"));
    EXPECT_TRUE(object->isEmpty());

    JsonArray* items = JsonArray::create();
    Json* single = nullptr;
    // True for exactly one item: the empty array fails here, and the array of four fails further
    // down.
    EXPECT_FALSE(items->isSingle(single));
    JsonString* a = JsonString::create("a");
    items->append(a);
    EXPECT_TRUE(items->isSingle(single));
    EXPECT_EQ(single, a);
    EXPECT_FALSE(items->insertAfterNumber(1, JsonString::create("a")));  // equal, but another object
    EXPECT_TRUE(items->insertAfterNumber(1, a));
    // The array grows from ["a",1] to [null,"a",1], and the next call puts true in front. The
    // position is found by the object itself, not by an equal value.
    EXPECT_TRUE(items->insertBeforeNull(a));
    EXPECT_TRUE(items->prependTrue());
    EXPECT_FALSE(items->isSingle(single));
    EXPECT_EQ(compact(items), "[true,null,\"a\",1]");
    EXPECT_EQ(items->count(), 4);
    // Removal goes by identity as well, so a second call finds nothing.
    EXPECT_TRUE(items->remove(a));
    EXPECT_FALSE(items->remove(a));

    // A walk over a null container behaves like one over an empty container and ends at once.
    JsonArray::Iterate none(nullptr);
    Json* item;
    EXPECT_FALSE(none.next(item));
    JsonObject::IterateConst noMembers(nullptr);
    com::Atom* key;
    const Json* value;
    EXPECT_FALSE(noMembers.next(key, value));
}

TEST_F(JsonTest, EqualityAndDeepCopy)
{
    JsonObject* first = JsonObject::create();
    first->addNumber("a", 1);
    first->addString("b", "x");
    first->addNull("c");
    JsonObject* second = JsonObject::create();
    second->addNull("c");
    second->addString("b", "x");
    second->addNumber("a", 1);
    EXPECT_TRUE(first->equals(second));
    // The texts agree although the members were added in opposite order, because the order of the
    // key atoms decides.
    EXPECT_EQ(compact(first), compact(second));

    // In arrays the order counts, so the same two numbers swapped are not equal.
    JsonArray* one = JsonArray::create();
    one->appendNumber(1);
    one->appendNumber(2);
    JsonArray* other = JsonArray::create();
    other->appendNumber(2);
    other->appendNumber(1);
    EXPECT_FALSE(one->equals(other));

    first->add("list", one);
    Json* copy = first->clone();
    EXPECT_TRUE(copy->equals(first));
    JsonObject* copied;
    ASSERT_TRUE(copy->isObject(copied));
    JsonArray* copiedList;
    ASSERT_TRUE(copied->findArray(copiedList, "list"));
    // The copy has a list of its own. Adding a third item to it leaves the first list at two, and
    // the objects are then no longer equal.
    EXPECT_NE(copiedList, one);
    copiedList->appendNumber(3);
    EXPECT_EQ(one->count(), 2);
    EXPECT_FALSE(copy->equals(first));
}

// A walk goes on after the key it gave last, whatever was removed or added meanwhile: checked
// against an ordered map over a random mix of steps, removals (the member just given, the next
// one, earlier ones, later ones), additions, replacements and emptying.
TEST_F(JsonTest, ObjectWalksSurviveRemovalAndAddition)
{
    // 7919 leaves 59 when divided by 60 and shares no factor with it, so the loop gives each of
    // the 60 names once, as 0, 59, 58 and so on.
    std::vector<com::Atom*> keys;
    for (int i = 0; i < 60; ++i)
        keys.push_back(com::Atom::intern(("member" + std::to_string(i * 7919 % 60)).c_str()));
    // A fixed seed makes the sequence of steps the same in each run, though the addresses of the
    // atoms may still differ.
    std::mt19937 random(21);
    // The map is keyed by the address of the atom, which gives it the same order as the members of
    // the object.
    auto address = [](const com::Atom* key) { return reinterpret_cast<std::uintptr_t>(key); };
    for (int round = 0; round < 40; ++round) {
        JsonObject* object = JsonObject::create();
        std::map<std::uintptr_t, int32_t> expected;
        for (int i = 0; i < 40; ++i) {
            com::Atom* key = keys[random() % keys.size()];
            int32_t value = int32_t(random() % 1000);
            // Forty draws from 60 keys can repeat. Both sides then keep the first value and report
            // false, so the object may start with fewer than 40 members.
            EXPECT_EQ(object->addNumber(key, value), expected.emplace(address(key), value).second);
        }
        JsonObject::Iterate walk(object);
        // Together these hold the position of the walk: before the first member the next one is
        // the start of the map, later the first key above the last one given. That works even when
        // the last key has been removed.
        bool given = false;
        std::uintptr_t last = 0;
        for (int step = 0; step < 200; ++step) {
            com::Atom* key = keys[random() % keys.size()];
            // Two of the six outcomes, 4 and 5, advance the walk, and the others change the object
            // under it.
            switch (random() % 6) {
            case 0:
                // Before the walk has given a member there is no such key, and the random one is
                // removed instead.
                if (given)
                    key = reinterpret_cast<com::Atom*>(last);  // the member just given
                [[fallthrough]];
            // The key may be absent, so the result must be false exactly when the map had nothing
            // to erase.
            case 1: EXPECT_EQ(object->remove(key), expected.erase(address(key)) == 1); break;
            case 2: {
                auto following = given ? expected.upper_bound(last) : expected.begin();
                if (following != expected.end()) {  // the member the walk would give next
                    EXPECT_TRUE(object->remove(reinterpret_cast<com::Atom*>(following->first)));
                    expected.erase(following);
                }
                break;
            }
            case 3:
                // Replacing also adds a missing key and returns true either way, just as the
                // assignment to the map does. A key added behind the position is met later, one
                // added before it is not.
                EXPECT_TRUE(object->replaceNumber(key, step));
                expected[address(key)] = step;
                break;
            default: {
                auto following = given ? expected.upper_bound(last) : expected.begin();
                com::Atom* gotKey;
                Json* gotValue;
                bool more = walk.next(gotKey, gotValue);
                // Has to end the test on a mismatch, because the map's iterator is read below and
                // must not be at the end.
                ASSERT_EQ(more, following != expected.end()) << "round " << round << " step " << step;
                if (!more) {
                    // The break leaves only the switch, so the counter is set to its limit to end
                    // the loop. The count below is still checked once more.
                    step = 200;
                    break;
                }
                int32_t number = -1;
                EXPECT_EQ(address(gotKey), following->first);
                EXPECT_TRUE(gotValue->getNumber(number));
                EXPECT_EQ(number, following->second);
                given = true;
                last = following->first;
            }
            }
            ASSERT_EQ(object->count(), int32_t(expected.size()));
        }
        // In rounds 9, 19, 29 and 39 the object is emptied with the walk still alive, and the walk
        // must then find nothing.
        if (round % 10 == 9) {
            object->removeAll();
            com::Atom* key;
            Json* value;
            EXPECT_FALSE(walk.next(key, value));
        }
    }
}

// The reader sorts each object once it closes: the same members as adding them one by one, the
// first of equal keys kept, every key found.
TEST_F(JsonTest, ReadObjectsMatchObjectsBuiltByAdding)
{
    // With 3000 draws from 2000 keys at least 1000 repeat an earlier one, so keeping the first of
    // equal keys is well exercised.
    std::mt19937 random(46);
    std::string text = "{";
    JsonObject* built = JsonObject::create();
    for (int i = 0; i < 3000; ++i) {
        std::string key = "k" + std::to_string(random() % 2000);
        // Each value carries its index, as a number or, for multiples of three, as a text such as
        // "s6". A wrong choice among equal keys therefore shows in the value or even in its type.
        text += std::string(i ? "," : "") + "\"" + key +
            "\":" + (i % 3 ? std::to_string(i) : "\"s" + std::to_string(i) + "\"");
        // The result is ignored on purpose of the comparison: a repeated key is refused and the
        // first value stays, which is what the reader has to match.
        if (i % 3)
            built->addNumber(key.c_str(), i);
        else
            built->addString(key.c_str(), ("s" + std::to_string(i)).c_str());
    }
    text += "}";
    Json* read = parse(text);
    EXPECT_TRUE(read->equals(built));
    EXPECT_EQ(compact(read), compact(built));
    JsonObject* object;
    ASSERT_TRUE(read->isObject(object));
    EXPECT_EQ(object->count(), built->count());
    // The walk runs over the built object and the lookup over the one read, so a key out of place
    // in the sorted members would be missed here.
    JsonObject::Iterate members(built);
    com::Atom* key;
    Json* value;
    while (members.next(key, value)) {
        const Json* found = nullptr;
        ASSERT_TRUE(object->find(found, key));
        EXPECT_TRUE(found->equals(value));
    }
    // The keys run from k0 to k1999, so this one was never in the text.
    EXPECT_FALSE(object->contains("k2000"));
}

TEST_F(JsonTest, ReaderValuesAndWhiteSpace)
{
    // Reading and writing back normalises the text: blanks vanish, "-0" becomes 0, leading zeros
    // are dropped and "\/" is written as a plain slash. Of repeated keys the first is kept, so the
    // 2 in {"k":1,"k":2} is lost.
    struct Case {
        const char* text;
        const char* compact;
        // Members come in the order of their keys' atoms, that is of the atoms' addresses, which
        // the heap's history decides: two members may come either way.
        const char* orAlso = nullptr;
    } cases[] = {
        {"42", "42"},
        {"-0", "0"},
        {"007", "7"},
        {" \t\r\n [ 1 , \"a\" , true,false ,null ] \r\n", "[1,\"a\",true,false,null]"},
        {"[ ]", "[]"},
        {"{ }", "{}"},
        {"[1 , 2 ]", "[1,2]"},
        {"{\"a\" : 1 , \"b\":2 }", "{\"a\":1,\"b\":2}", "{\"b\":2,\"a\":1}"},
        {"\"a\x7F\"", "\"a\\u007f\""},  // DEL is no control character to JSON
        {"{\"k\":1,\"k\":2}", "{\"k\":1}"},
        // An inner object's members are its own: the first of each key kept at each level.
        {"{\"a\":{\"b\":1,\"c\":2,\"b\":5},\"a\":4}", "{\"a\":{\"b\":1,\"c\":2}}", "{\"a\":{\"c\":2,\"b\":1}}"},
        {"\"\\u0041\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"A\\\"\\\\/\\b\\f\\n\\r\\t\""},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"{\"o\":{\"p\":[[]]}}", "{\"o\":{\"p\":[[]]}}"},
    };
    for (const Case& c : cases) {
        std::string const written = compact(parse(c.text));
        // Fails only when the result matches neither order. Cases with a single possible order
        // leave the second text null.
        if (!c.orAlso || written != c.orAlso) {
            EXPECT_EQ(written, c.compact) << c.text;
        }
    }
}

TEST_F(JsonTest, ReaderRefusesWithTheStateItWasIn)
{
    // The failure texts name the reader's state, so renaming or renumbering a state changes this
    // table. A text that ends inside a word, such as "nu", is reported as an unexpected blank,
    // while an open array is reported as incomplete. Of the malformed UTF-8, C0 AF is an overlong
    // slash and ED A0 80 an encoded surrogate, and both are refused at the first byte that gives
    // them away.
    struct Case {
        const char* text;
        const char* failure;
    } cases[] = {
        {"", "in JsonReader::start()\nIncomplete JSON value\n - State: V0"},
        {" \r\n\t", "in JsonReader::start()\nIncomplete JSON value\n - State: V0"},
        {"[1", "in JsonReader::start()\nIncomplete JSON value\n - State: A5"},
        {"1e5", "in JsonReader::start()\nCharacter e not expected in state V2."},
        {"nu", "in JsonReader::start()\nCharacter   not expected in state N1."},
        {"- 1", "in JsonReader::start()\nCharacter   not expected in state D2."},
        {"\xEF\xBB\xBF{}", "in JsonReader::start()\nCharacter \\xef not expected in state V0."},
        {"\"a\tb\"", "in JsonReader::start()\nCharacter \\x09 not expected in state S2."},
        {"\"a\nb\"", "in JsonReader::start()\nCharacter \\x0a not expected in state S2."},
        {"\x7F", "in JsonReader::start()\nCharacter \\x7f not expected in state V0."},
        // A comma promises another item or member.
        {"[1,]", "in JsonReader::start()\nCharacter ] not expected in state A6."},
        {"[1, ]", "in JsonReader::start()\nCharacter ] not expected in state A6."},
        {"{\"a\" : 1 ,}", "in JsonReader::start()\nCharacter } not expected in state O9."},
        {"{\"a\":1,\n}", "in JsonReader::start()\nCharacter } not expected in state O9."},
        {"\"\\u0000\"", "in JsonReader::start()\nNull unicode character"},
        {"1 2", "in JsonReader::start()\nCharacter 2 not expected in state V3."},
        // Numbers beyond the 32-bit range are refused, not wrapped.
        {"2147483648", "in JsonReader::start()\nNumber out of range"},
        {"-2147483649", "in JsonReader::start()\nNumber out of range"},
        {"[99999999999999999999]", "in JsonReader::start()\nNumber out of range"},
        // Malformed UTF-8 inside a string.
        {"\"\xC3\"", "in JsonReader::start()\nCharacter \" not expected in state U1."},
        {"\"\xC0\xAF\"", "in JsonReader::start()\nCharacter \\xc0 not expected in state S0."},
        {"\"\xED\xA0\x80\"", "in JsonReader::start()\nCharacter \\xa0 not expected in state U2."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureText(c.text), c.failure) << c.text;

    try {
        parse("1.5");
        FAIL() << "1.5 was read";
    } catch (const e::NotWrittenYet& failure) {
        EXPECT_NE(std::string(failure.traceText().cString()).find("Not written yet!"), std::string::npos);
    }
}

TEST_F(JsonTest, ReaderStackHolds128OpenValues)
{
    std::string around = std::string(128, '[') + std::string(128, ']');
    EXPECT_EQ(compact(parse(around)), around);
    // The number needs a place on the stack too: inside 128 arrays it would be the 129th open
    // value, while the empty arrays above just fit.
    std::string number = std::string(128, '[') + "1" + std::string(128, ']');
    // Deeper nesting is the text's fault: an input failure, not an assertion.
    EXPECT_EQ(failureText(number), "in JsonReader::start()\nStack full");
    EXPECT_EQ(failureText(std::string(200, '[')), "in JsonReader::start()\nStack full");
}

TEST_F(JsonTest, PiecesOfOneByteReadAsTheWhole)
{
    // Holds escapes, sequences of two and three bytes and a surrogate pair, so cutting after each
    // byte splits all of them and the reader has to carry its state from one call to the next.
    std::string text =
        "{\"k\\u00e9y\" : [ 12, \"a\\\"b\xC3\xA9\xE2\x82\xAC\\ud83d\\ude00\", {\"n\":null} ], \"t\":true}";
    Json* whole = parse(text);
    JsonReader reader;
    for (char c : text)
        reader.writeAll(&c, 1);
    Json* pieces = reader.finish();
    EXPECT_TRUE(pieces->equals(whole));
    EXPECT_EQ(compact(pieces), compact(whole));

    // A number at the top level has no closing character. After "-1" more digits may follow, so
    // only finish can settle it as -123.
    JsonReader number;
    number.writeAll("-1", 2);
    number.writeAll("23", 2);
    EXPECT_EQ(compact(number.finish()), "-123");
}

TEST_F(JsonTest, ReaderTurnsUnicodeIntoWindows1252)
{
    // UTF-8 and \u escapes become the Windows-1252 byte of their character, or "?".
    struct Case {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"\"caf\xC3\xA9\"", "caf\xE9"},
        {"\"\xE2\x82\xAC 5\"", "\x80 5"},
        {"\"\xE2\x80\x9Cq\xE2\x80\x9D\"", "\x93q\x94"},
        {"\"\xE4\xB8\xAD\"", "?"},
        {"\"\xF0\x9F\x98\x80!\"", "?!"},
        {"\"\\u00e9\\u20AC\\u4e2d\"", "\xE9\x80?"},
        {"\"\\u0093x\\u0094\"", "?x?"},
        {"\"\\u0080\\u008a\\u009f\"", "???"},
        {"\"\xC2\x80\xC2\x8A\"", "??"},
        {"\"\\u0081\\u008d\\u008f\\u0090\\u009d\xC2\x81\"", "\x81\x8D\x8F\x90\x9D\x81"},
        {"\"\\u00a0\\u00ff\"", "\xA0\xFF"},
        {"\"\\ud83d\\ude00\"", "?"},
        {"\"\\ud83d\\ud83d\"", "??"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stringOf(parse(c.text)), c.bytes) << c.text;
    JsonObject* object;
    // Keys are converted like values: C3 AF in the text is found under the byte 0xEF.
    ASSERT_TRUE(parse("{\"na\xC3\xAFve\":1}")->isObject(object));
    EXPECT_TRUE(object->contains("na\xEFve"));
}

TEST_F(JsonTest, PythonReadsWhatWeWriteAndWeReadWhatItWrites)
{
    JsonObject* object = JsonObject::create();
    object->addString("name", "Ren\xE9\x80 \"quoted\" \\ /\t\x01");
    object->addNumber("low", -2147483647 - 1);
    object->addNumber("high", 2147483647);
    object->addTrue("yes");
    object->addFalse("no");
    object->addNull("none");
    object->addString("", "empty key");
    JsonArray* list = JsonArray::create();
    list->appendNumber(0);
    list->append(JsonObject::create());
    list->append(JsonArray::create());
    JsonObject* inner = JsonObject::create();
    inner->addString("k", "v");
    list->append(inner);
    object->add("list", list);

    // One Python literal serves both directions. Python compares dictionaries without regard to
    // order, so the address order of the members does not matter here.
    const char* expected =
        "{'name': 'Ren\\u00e9\\u20ac \"quoted\" \\\\ /\\t\\x01', 'low': -2147483648, 'high': 2147483647, "
        "'yes': True, 'no': False, 'none': None, '': 'empty key', 'list': [0, {}, [], {'k': 'v'}]}";
    // Decoding as ASCII raises an error on any byte above 0x7F, which proves that the writer
    // escaped them all.
    std::string check = std::string("import json, sys\nexpected = ") + expected +
        "\ntext = sys.stdin.buffer.read().decode('ascii')\n"
        "for part in text.split('\\x00'):\n"
        "    assert json.loads(part) == expected, part\n"
        "print('ok')\n";
    // The zero byte parts the two forms. It cannot occur within them, since control bytes are
    // written as escapes.
    EXPECT_EQ(formatstest::python(check, compact(object) + '\0' + indented(object)), "ok\n");

    std::string write = std::string("import json, sys\nvalue = ") + expected +
        "\nsys.stdout.buffer.write(json.dumps(value).encode('ascii') + b'\\x00')"
        "\nsys.stdout.buffer.write(json.dumps(value, indent=4, ensure_ascii=False).encode('utf-8'))\n";
    std::string output = formatstest::python(write);
    size_t zero = output.find('\0');
    // The two substr calls below rely on a real position, so the test ends here if the separator
    // is missing.
    ASSERT_NE(zero, std::string::npos);
    EXPECT_TRUE(parse(output.substr(0, zero))->equals(object)) << output.substr(0, zero);
    EXPECT_TRUE(parse(output.substr(zero + 1))->equals(object)) << output.substr(zero + 1);
}

TEST_F(JsonTest, ParsesStreamsAndWritesFiles)
{
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll("{\"a\":[1]}", 9);
    // Writing leaves the position at the end, and parsing reads from the current position, so
    // without this step there would be nothing to read.
    stream->seekFromBeginning(0);
    Json* value = Json::parse(stream);
    EXPECT_EQ(compact(value), "{\"a\":[1]}");

    std::string path = formatstest::temporaryFile("vanto-json");
    try {
        // The temporary file already exists, so creating it as new must fail, while writeToFile
        // below replaces it.
        value->writeToNewFile(file::Path(path.c_str()));
        // Records the failure without leaving the test, so the rest still runs and the file is
        // removed.
        ADD_FAILURE() << "wrote over an existing file";
    } catch (const com::Exception& failure) {
        EXPECT_NE(std::string(failure.traceText().cString()).find("Create new file for write"), std::string::npos);
    }
    value->writeToFile(file::Path(path.c_str()));
    // Binary mode keeps the carriage returns as they are in the file on platforms that translate
    // line ends.
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\r\n  \"a\": [\r\n    1\r\n  ]\r\n}\r\n");
    (void)platform::system::unlink(path);
}

}  // namespace json_test
