// Strings as container elements: identity containers keep buffers, ordered ones compare texts.
#include "containers/adtList.h"
#include "containers/adtMap.h"
#include "containers/adtSet.h"
#include "containers/adtSortedList.h"
#include "containers/adtSortedMap.h"
#include "containers/adtSortedSet.h"
#include "containers/comAtom.h"

#include "ContainerTestObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using containers_test::Thing;

namespace {

using com::String;

// Copies what the container's own cursor yields, in walk order and with duplicates, so one
// comparison checks order, count and texts together. A null String becomes "<null>" and cannot
// pass for an empty one.
template <class Container>
std::vector<std::string> textsOf(Container const* container)
{
    std::vector<std::string> texts;
    typename Container::Iterate cursor(container);
    String text;
    while (cursor.next(text))
        texts.push_back(text.isNull() ? "<null>" : text.cString());
    return texts;
}

using Texts = std::vector<std::string>;

TEST(StringElements, ListsAndSetsKeepBuffers)
{
    String a("alpha"), again("alpha"), b("beta");
    auto* list = new adt::List<String>;
    // a and again have the same text but were made separately, so they are two different elements
    // here.
    list->append(a);
    list->append(again);
    list->prepend(b);
    EXPECT_EQ((Texts{"beta", "alpha", "alpha"}), textsOf(list));
    EXPECT_TRUE(list->contains(again));
    EXPECT_FALSE(list->contains(String("beta"))) << "membership is by buffer";
    a.appendText("!");  // the caller's copy changes; the element does not
    EXPECT_EQ((Texts{"beta", "alpha", "alpha"}), textsOf(list));
    String first;
    EXPECT_TRUE(list->removeFirst(first));
    EXPECT_STREQ("beta", first.cString());
    // With "beta" gone, two alphas remain. Removal goes by buffer and takes the one appended from
    // again, which leaves one element for single() to return.
    EXPECT_TRUE(list->remove(again));
    EXPECT_TRUE(list->single(first));
    EXPECT_STREQ("alpha", first.cString());
    list->release();

    auto* set = new adt::Set<String>;
    EXPECT_TRUE(set->insert(b));
    EXPECT_FALSE(set->insert(b));
    // Inserting b twice offers the same buffer and is refused; a fresh String("beta") has its own
    // and gets in.
    EXPECT_TRUE(set->insert(String("beta"))) << "the same wording made again is another member";
    EXPECT_EQ((Texts{"beta", "beta"}), textsOf(set));
    set->release();

    // Unlike the set, the sorted list keeps equal texts: b, a, c, a comes out as a, a, b, c.
    auto* sorted = new adt::SortedList<String>;
    for (char const* text : {"b", "a", "c", "a"})
        sorted->insert(String(text));
    EXPECT_EQ((Texts{"a", "a", "b", "c"}), textsOf(sorted));
    sorted->release();
}

TEST(StringElements, SortedSetsIgnoreCaseUnlessTold)
{
    auto* set = adt::SortedSet<String>::create();
    EXPECT_TRUE(set->insert(String("b")));
    EXPECT_TRUE(set->insert(String("A")));
    EXPECT_FALSE(set->insert(String("a")));
    // A default-made String is an ordinary member: it sorts before "A" and reads back as "".
    EXPECT_TRUE(set->insert(String()));
    EXPECT_EQ((Texts{"", "A", "b"}), textsOf(set));
    String found;
    EXPECT_TRUE(set->find(found, String("B")));
    EXPECT_STREQ("b", found.cString());
    EXPECT_FALSE(set->find(found, String("z")));
    // A miss empties the out string, which still held "b" from the lookup before. Map::find
    // behaves differently and leaves it alone.
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(set->remove(String("a")));
    set->check();

    // With the exact comparator 'B' (0x42) and 'b' (0x62) are two members, the capital first.
    auto* exact = new adt::SortedSet<String>(&adt::compareStrings);
    EXPECT_TRUE(exact->insert(String("b")));
    EXPECT_TRUE(exact->insert(String("B")));
    EXPECT_EQ((Texts{"B", "b"}), textsOf(exact));
    exact->release();
}

TEST(StringElements, StringKeyedMaps)
{
    // Without a comparator this map tells "b" from "B", whereas the default SortedSet of strings
    // folds case.
    auto* order = new adt::SortedMap<String, unsigned int>;
    EXPECT_TRUE(order->insert(String("b"), 2u));
    EXPECT_TRUE(order->insert(String("a"), 1u));
    EXPECT_TRUE(order->insert(String("B"), 3u));
    EXPECT_FALSE(order->insert(String("a"), 9u));
    String stored("a");
    // put overwrites where insert refused: the value of "a" goes from 1 to 5, and the refused 9
    // leaves no trace.
    EXPECT_TRUE(order->put(String("a"), 5u));
    unsigned int value = 0;
    EXPECT_TRUE(order->find(value, String("a")));
    EXPECT_EQ(5u, value);
    // replace changes present keys only, so "z" is not added and the walk below shows three pairs.
    EXPECT_TRUE(order->replace(String("B"), 4u));
    EXPECT_FALSE(order->replace(String("z"), 4u));
    {
        adt::SortedMap<String, unsigned int>::Iterate cursor(order);
        String key;
        std::vector<std::pair<std::string, unsigned int>> pairs;
        while (cursor.next(key, value))
            pairs.emplace_back(key.cString(), value);
        EXPECT_EQ((std::vector<std::pair<std::string, unsigned int>>{{"B", 4}, {"a", 5}, {"b", 2}}), pairs);
    }
    order->release();

    Thing* thing = new Thing(1);
    auto* byName = new adt::SortedMap<String, Thing>(&adt::compareStringsIgnoringCase);
    EXPECT_TRUE(byName->insert(String("Smith"), thing));
    EXPECT_FALSE(byName->insert(String("SMITH"), thing));
    // One reference is the test's and one the map's; the refused "SMITH" added none.
    EXPECT_EQ(2, thing->retainCount());
    Thing* found = nullptr;
    EXPECT_TRUE(byName->find(found, String("smith")));
    EXPECT_EQ(thing, found);
    byName->release();
    EXPECT_EQ(1, thing->retainCount());
    thing->release();

    // Counting by buffer: the same text made twice is counted apart.
    auto* usage = new adt::Map<String, int>;
    String code("BSB"), twin("BSB");
    EXPECT_TRUE(usage->insert(code, 1));
    EXPECT_TRUE(usage->insert(twin, 1));
    // change sets the value rather than adding to it: 1 becomes 2, not 3. The entry under twin is
    // separate, hence a count of 2.
    EXPECT_TRUE(usage->change(code, 2));
    int count = 0;
    EXPECT_TRUE(usage->find(count, code));
    EXPECT_EQ(2, count);
    EXPECT_EQ(2, usage->count());
    usage->release();

    auto* names = new adt::Map<String, Thing>;
    Thing* other = new Thing(2);
    EXPECT_TRUE(names->put(code, other));
    // Replacing a value by itself must keep the references balanced, or the count after release
    // would not be 1.
    EXPECT_TRUE(names->replace(code, other));
    names->release();
    EXPECT_EQ(1, other->retainCount());
    other->release();
}

TEST(StringElements, StringValues)
{
    auto* names = new adt::Map<unsigned int, String>;
    String name("Smith");
    EXPECT_TRUE(names->insert(7u, name));
    EXPECT_TRUE(names->put(3u, String("Jones")));
    name.appendText(" Jr");  // the stored value keeps its text
    String found("untouched");
    EXPECT_FALSE(names->find(found, 5u));
    EXPECT_STREQ("untouched", found.cString());
    EXPECT_TRUE(names->find(found, 7u));
    EXPECT_STREQ("Smith", found.cString());
    {
        // Key 3 comes first although 7 was inserted before it: the walk follows key order.
        adt::Map<unsigned int, String>::Iterate cursor(names);
        unsigned int key;
        String value;
        ASSERT_TRUE(cursor.next(key, value));
        EXPECT_EQ(3u, key);
        EXPECT_STREQ("Jones", value.cString());
    }
    names->release();

    auto* headers = new adt::Map<com::Atomi, String>;
    com::Atomi* type = com::Atomi::intern("Content-Type");
    EXPECT_TRUE(headers->insert(type, String("text/plain")));
    // Both spellings intern to one Atomi, so the lookup succeeds with the very pointer that was
    // stored.
    EXPECT_TRUE(headers->find(found, com::Atomi::intern("content-type")));
    EXPECT_STREQ("text/plain", found.cString());
    headers->release();
}

}  // namespace
