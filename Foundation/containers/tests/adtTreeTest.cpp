// The threaded AVL tree cores against a standard-library model.
#include "containers/adtMap.h"
#include "containers/adtSortedMap.h"
#include "containers/adtSortedSet.h"
#include "core/comException.h"

#include "ContainerTestObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

using containers_test::assertionOf;
using containers_test::Thing;
using containers_test::Things;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Identity maps walk in address order: checks that, and gives the pairs in key order.
Pairs byKey(Pairs pairs, std::vector<com::Object const*> const& keys)
{
    // Starts at 1 to compare each key with the one before it. The comparison is strict, so a key
    // met twice fails as well. Sorting comes afterwards because address order depends on
    // allocation and says nothing about the numbers in the model.
    for (std::size_t i = 1; i < keys.size(); ++i)
        EXPECT_LT(keys[i - 1], keys[i]) << "identity keys walk in ascending address order";
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// The cores hand their comparator plain com::Object pointers. The casts are valid because the
// trees built with this function hold nothing but Things.
int compareThings(com::Object const* a, com::Object const* b)
{
    return Thing::compare(static_cast<Thing const*>(a), static_cast<Thing const*>(b));
}

// Each adapter speaks to one core in model terms: keys and values are small
// integers; object keys and values are the things of a pool with those numbers.
struct IntToInt {
    // Tells the model test whether the adapter has put and replace. Where it is false, those calls
    // sit in discarded if constexpr branches and need not exist.
    static constexpr bool valued = true;
    adt::MapOfIntToInt* map = new adt::MapOfIntToInt;
    explicit IntToInt(Things&) {}
    // Gives up the reference that came with new, so the map ends together with its adapter.
    ~IntToInt() { map->release(); }
    // Model keys 0 to 99 become -50 to 49, so that negative keys are ordered and found too; walk()
    // adds the 50 back. Key 10, for instance, is stored as -40.
    bool insert(int k, int v) { return map->insert(k - 50, v); }
    bool put(int k, int v) { return map->put(k - 50, v); }
    bool replace(int k, int v) { return map->replace(k - 50, v); }
    bool remove(int k) { return map->remove(k - 50); }
    bool find(int k, int& v)
    {
        // 777 lies outside the model's values 0 to 99, so a write on a miss would show.
        std::uintptr_t w = 777;
        bool found = map->find(w, k - 50);
        EXPECT_EQ(found, map->contains(k - 50));
        if (!found) {
            EXPECT_EQ(777u, w) << "a miss leaves the out value as it was";
        }
        v = int(w);
        return found;
    }
    Pairs walk()
    {
        Pairs pairs;
        adt::MapOfIntToInt::Iterate_ cursor(map);
        std::intptr_t k;
        std::uintptr_t v;
        while (cursor.next(k, v))
            pairs.emplace_back(int(k) + 50, int(v));
        return pairs;
    }
    // The base class gives the test check(), count() and isEmpty() for all adapters alike.
    adt::TreeCore_* core() { return map; }
};

struct IntToObject {
    static constexpr bool valued = true;
    // The pool is shared, not owned. The test declares it outside the block that holds the
    // adapter, so the map lets go of its things while the pool still exists.
    Things& things;
    adt::MapOfInt* map = new adt::MapOfInt;
    explicit IntToObject(Things& shared) : things(shared) {}
    ~IntToObject() { map->release(); }
    bool insert(int k, int v) { return map->insert(k - 50, things[v]); }
    bool put(int k, int v) { return map->put(k - 50, things[v]); }
    bool replace(int k, int v) { return map->replace(k - 50, things[v]); }
    bool remove(int k) { return map->remove(k - 50); }
    bool find(int k, int& v)
    {
        com::Object* o = nullptr;
        bool found = map->find(o, k - 50);
        // o is null after a miss and must not be dereferenced; -1 is no value of the model.
        v = found ? static_cast<Thing*>(o)->value : -1;
        return found;
    }
    Pairs walk()
    {
        Pairs pairs;
        adt::MapOfInt::Iterate_ cursor(map);
        // Keys come back as 32-bit integers here, while the cursor of MapOfIntToInt yields
        // pointer-sized ones.
        std::int32_t k;
        com::Object* v;
        while (cursor.next(k, v))
            pairs.emplace_back(k + 50, static_cast<Thing*>(v)->value);
        return pairs;
    }
    adt::TreeCore_* core() { return map; }
};

struct SortedObjectToInt {
    static constexpr bool valued = true;
    Things& things;
    // Ordered by the things' values, so the walk must already be in model order and is returned
    // unsorted.
    adt::SortedMapToInt* map = new adt::SortedMapToInt(compareThings);
    explicit SortedObjectToInt(Things& shared) : things(shared) {}
    ~SortedObjectToInt() { map->release(); }
    bool insert(int k, int v) { return map->insert(things[k], v); }
    bool put(int k, int v) { return map->put(things[k], v); }
    bool replace(int k, int v) { return map->replace(things[k], v); }
    bool remove(int k) { return map->remove(things[k]); }
    bool find(int k, int& v)
    {
        std::uintptr_t w = 0;
        bool found = map->find(w, things[k]);
        // Only meaningful after a hit; the model test compares the value only when the model has
        // the key.
        v = int(w);
        return found;
    }
    Pairs walk()
    {
        Pairs pairs;
        adt::SortedMapToInt::Iterate_ cursor(map);
        com::Object* k;
        std::uintptr_t v;
        while (cursor.next(k, v))
            pairs.emplace_back(static_cast<Thing*>(k)->value, int(v));
        return pairs;
    }
    adt::TreeCore_* core() { return map; }
};

struct ObjectToInt {
    static constexpr bool valued = true;
    Things& things;
    adt::MapToInt* map = new adt::MapToInt;
    explicit ObjectToInt(Things& shared) : things(shared) {}
    ~ObjectToInt() { map->release(); }
    bool insert(int k, int v) { return map->insert(things[k], v); }
    bool put(int k, int v) { return map->put(things[k], v); }
    // This core calls the operation change(); it has the same contract as replace: false for an
    // absent key, and nothing is added.
    bool replace(int k, int v) { return map->change(things[k], v); }
    bool remove(int k) { return map->remove(things[k]); }
    bool find(int k, int& v)
    {
        std::uintptr_t w = 0;
        bool found = map->find(w, things[k]);
        v = int(w);
        return found;
    }
    Pairs walk()
    {
        Pairs pairs;
        // Kept in walk order beside the pairs, since byKey needs the addresses themselves to check
        // their order.
        std::vector<com::Object const*> keys;
        adt::MapToInt::Iterate_ cursor(map);
        com::Object* k;
        std::uintptr_t v;
        while (cursor.next(k, v)) {
            pairs.emplace_back(static_cast<Thing*>(k)->value, int(v));
            keys.push_back(k);
        }
        return byKey(pairs, keys);
    }
    adt::TreeCore_* core() { return map; }
};

template <class Core>
struct ObjectToObject {
    static constexpr bool valued = true;
    Things& things;
    Core* map;
    explicit ObjectToObject(Things& shared) : things(shared)
    {
        // Only SortedMap_ takes a comparator. As the condition depends on the template parameter,
        // the branch not taken is not instantiated, so neither core needs the other's constructor.
        if constexpr (std::is_same_v<Core, adt::SortedMap_>)
            map = new adt::SortedMap_(compareThings);
        else
            map = new Core;
    }
    ~ObjectToObject() { map->release(); }
    bool insert(int k, int v) { return map->insert(things[k], things[v]); }
    bool put(int k, int v) { return map->put(things[k], things[v]); }
    bool replace(int k, int v) { return map->replace(things[k], things[v]); }
    bool remove(int k) { return map->remove(things[k]); }
    bool find(int k, int& v)
    {
        com::Object* o = nullptr;
        bool found = map->find(o, things[k]);
        v = found ? static_cast<Thing*>(o)->value : -1;
        return found;
    }
    Pairs walk()
    {
        Pairs pairs;
        std::vector<com::Object const*> keys;
        // One cursor type of the common base PairMap_ walks both the identity map and the sorted
        // one.
        adt::PairMap_::Iterate_ cursor(map);
        com::Object *k, *v;
        while (cursor.next(k, v)) {
            pairs.emplace_back(static_cast<Thing*>(k)->value, static_cast<Thing*>(v)->value);
            keys.push_back(k);
        }
        // Only the identity map is sorted for the comparison. The sorted map's pairs go back as
        // they came, so that a wrong order makes the test fail instead of being repaired here.
        if constexpr (std::is_same_v<Core, adt::Map_>)
            return byKey(pairs, keys);
        return pairs;
    }
    adt::TreeCore_* core() { return map; }
};

struct SortedObjects {
    static constexpr bool valued = false;
    Things& things;
    adt::SortedSet_* set = new adt::SortedSet_(compareThings);
    explicit SortedObjects(Things& shared) : things(shared) {}
    ~SortedObjects() { set->release(); }
    // Takes a value only to share the shape of the other adapters; the set has nowhere to put it.
    bool insert(int k, int) { return set->insert(things[k]); }
    bool remove(int k) { return set->remove(things[k]); }
    bool find(int k, int& v)
    {
        // Starts as a real object, so that null after a miss proves the set wrote it. The maps
        // above leave the out value alone instead.
        com::Object* o = things[0];
        bool found = set->find(o, things[k]);
        EXPECT_EQ(found, set->contains(things[k]));
        if (!found) {
            EXPECT_EQ(nullptr, o) << "a miss sets the out item to none";
        }
        v = 0;
        return found;
    }
    Pairs walk()
    {
        Pairs pairs;
        adt::SortedSet_::Iterate_ cursor(set);
        com::Object* item;
        while (cursor.next(item))
            pairs.emplace_back(static_cast<Thing*>(item)->value, 0);
        return pairs;
    }
    adt::TreeCore_* core() { return set; }
};

struct SortedInts {
    static constexpr bool valued = false;
    adt::SortedSetOfInt* set = new adt::SortedSetOfInt;
    explicit SortedInts(Things&) {}
    ~SortedInts() { set->release(); }
    bool insert(int k, int) { return set->insert(k - 50); }
    bool remove(int k) { return set->remove(k - 50); }
    bool find(int k, int& v)
    {
        // 99 lies outside the stored range -50 to 49, so a miss must be seen to write 0. Model key
        // 50 is stored as 0, so there a hit and a miss give the same out value and only the result
        // tells them apart.
        std::int32_t out = 99;
        bool found = set->find(out, k - 50);
        EXPECT_EQ(found ? k - 50 : 0, out);
        v = 0;
        return found;
    }
    Pairs walk()
    {
        Pairs pairs;
        adt::SortedSetOfInt::Iterate_ cursor(set);
        std::int32_t k;
        while (cursor.next(k))
            pairs.emplace_back(k + 50, 0);
        return pairs;
    }
    adt::TreeCore_* core() { return set; }
};

template <class Adapter>
class TreeModelTest : public ::testing::Test {};

using Adapters = ::testing::Types<IntToInt, IntToObject, SortedObjectToInt, ObjectToInt, ObjectToObject<adt::Map_>,
                                  ObjectToObject<adt::SortedMap_>, SortedObjects, SortedInts>;
// Instantiates the test below once for each adapter in the list, so a new core joins by adding an
// adapter with the same members.
TYPED_TEST_SUITE(TreeModelTest, Adapters);

// Random insertions, replacements and removals agree with std::map, the tree
// passes its check after every operation, and every reference comes back.
TYPED_TEST(TreeModelTest, AgreesWithModel)
{
    // Keys and values both index this pool, hence 100 things for numbers 0 to 99. One thing may be
    // key and value at once, or the value of many keys.
    Things things(100);
    {
        TypeParam tree(things);
        std::map<int, int> model;
        // The fixed seed makes the operations the same on every run, so a step number in a failure
        // message can be reached again.
        std::mt19937 random(20261216);
        for (int step = 0; step < 4000; ++step) {
            int key = int(random() % 100), value = int(random() % 100);
            // Sets draw from the first three cases only: insert, remove and find. Maps also get
            // put and replace.
            int operation = int(random() % (TypeParam::valued ? 5 : 3));
            switch (operation) {
            case 0: {
                bool added = tree.insert(key, value);
                EXPECT_EQ(!model.count(key), added);
                // emplace leaves an existing key's value alone, just as the tree's insert does
                // when it refuses, so both sides keep the older value.
                model.emplace(key, value);
                break;
            }
            case 1: {
                bool removed = tree.remove(key);
                EXPECT_EQ(model.count(key) == 1, removed);
                model.erase(key);
                break;
            }
            case 2: {
                int found = -1;
                EXPECT_EQ(model.count(key) == 1, tree.find(key, found));
                // Sets report 0 as the value, which would not agree with the random value in the
                // model.
                if (TypeParam::valued && model.count(key)) {
                    EXPECT_EQ(model[key], found);
                }
                break;
            }
            case 3:
                if constexpr (TypeParam::valued) {
                    // put succeeds for new and present keys alike, so no presence check is needed.
                    EXPECT_TRUE(tree.put(key, value));
                    model[key] = value;
                }
                break;
            case 4:
                if constexpr (TypeParam::valued) {
                    bool present = model.count(key) == 1;
                    EXPECT_EQ(present, tree.replace(key, value));
                    if (present)
                        model[key] = value;
                }
                break;
            }
            ASSERT_NO_THROW(tree.core()->check()) << "after step " << step;
            // The structure is checked after every step, but the full walk only every sixteenth.
            // Trees of fewer than four nodes are always walked, because there the root, its
            // threads and the empty state change most often.
            if (step % 16 == 0 || model.size() < 4) {
                Pairs expected(model.begin(), model.end());
                // The model remembers a random value even for sets, whose walk yields 0, so the
                // expected values are cleared.
                if (!TypeParam::valued)
                    for (auto& pair : expected)
                        pair.second = 0;
                ASSERT_EQ(expected, tree.walk()) << "after step " << step;
                ASSERT_EQ(int(model.size()), tree.core()->count());
                ASSERT_EQ(model.empty(), tree.core()->isEmpty());
            }
        }
        // Ascending runs make the most rotations; then everything goes in a shuffled order.
        for (int key = 0; key < 100; ++key) {
            // The result is ignored because some keys are left from the random phase. insert and
            // emplace both keep the old value then, and afterwards all 100 keys are present.
            tree.insert(key, key);
            model.emplace(key, key);
            ASSERT_NO_THROW(tree.core()->check());
        }
        std::vector<int> keys;
        for (auto& pair : model)
            keys.push_back(pair.first);
        // A shuffled order makes removal meet leaves, inner nodes and roots in trees of shrinking
        // size, which a sorted order would not.
        std::shuffle(keys.begin(), keys.end(), random);
        for (int key : keys) {
            ASSERT_TRUE(tree.remove(key));
            ASSERT_NO_THROW(tree.core()->check());
        }
        EXPECT_TRUE(tree.core()->isEmpty());
        EXPECT_TRUE(tree.walk().empty());
    }
}

TEST(ThreadedTree, AscendingThousandStaysBalancedAndThreaded)
{
    adt::SortedSet<unsigned int>* set = new adt::SortedSet<unsigned int>;
    for (unsigned int value = 1; value <= 1000; ++value) {
        ASSERT_TRUE(set->insert(value));
        ASSERT_NO_THROW(set->validate());
    }
    // A value from the middle is refused while the tree is full; the count at the end confirms
    // that it was not added.
    EXPECT_FALSE(set->insert(500u));
    // Every thread leads to the in-order successor, none after the greatest.
    adt::ThreadedTree tree(__FILE__, adt::ThreadedTree::Order::Signed, adt::ThreadedTree::NoObjects);
    for (int value = 1; value <= 1000; ++value)
        tree.insert(std::uintptr_t(value), 0, false);
    int height = 0;
    // Follows the left links down to the smallest value. An AVL tree of 1000 nodes has at most
    // about 1.44 * log2(1002), or 14 levels, so 15 is a bound no path may pass.
    for (adt::TreeNode* node = tree.root(); node; node = node->left)
        ++height;
    EXPECT_LE(height, 15);
    std::vector<adt::TreeNode*> order;
    // The walk is declared in the loop head and lives as long as the loop; step() ends it by
    // returning null.
    for (adt::TreeWalk walk(&tree); adt::TreeNode const* node = walk.step();)
        order.push_back(const_cast<adt::TreeNode*>(node));
    ASSERT_EQ(1000u, order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i]->threaded) {
            // In a threaded node, right is no child but the link to the next node in order. The
            // last node has no successor, so null is expected there.
            EXPECT_EQ(i + 1 < order.size() ? order[i + 1] : nullptr, order[i]->right);
        }

    adt::SortedSet<unsigned int>::Iterate cursor(set);
    unsigned int expected = 1, value;
    while (cursor.next(value))
        EXPECT_EQ(expected++, value);
    // expected rises once per element from 1, so 1001 means that exactly 1000 values were met.
    EXPECT_EQ(1001u, expected);
    set->release();
}

TEST(ThreadedTree, CheckReportsBrokenTrees)
{
    // The path given here is the one the tree names in its assertion text, which is verified
    // further down.
    adt::ThreadedTree tree("Foundation/containers/source/adtMapOfIntToInt.cpp", adt::ThreadedTree::Order::Signed,
                           adt::ThreadedTree::NoObjects);
    for (int value : {2, 1, 3})
        tree.insert(std::uintptr_t(value), 0, false);
    adt::TreeNode* root = tree.root();
    // Inserting 2, 1, 3 gives root 2 with leaves 1 and 3. A skew of 7 is none of the three allowed
    // values.
    root->skew = 7;
    EXPECT_NE(std::string::npos,
              assertionOf([&] { tree.check(); }).find(" - Assertion: skew not in (Left, None, Right)\n"));
    // Right claims that the right side is one level deeper. Both sides have height 1, so 1 + 1 ==
    // 1 fails.
    root->skew = adt::TreeNode::Right;
    EXPECT_NE(std::string::npos, assertionOf([&] { tree.check(); }).find(" - Assertion: leftHeight+1==rightHeight\n"));
    // The damage is undone before the next is made, so each message comes from a single broken
    // field.
    root->skew = adt::TreeNode::None;
    adt::TreeNode* left = root->left;
    // Node 1 is a threaded leaf whose right link must lead to its successor, the root 2.
    left->right = nullptr;
    std::string text = assertionOf([&] { tree.check(); });
    EXPECT_NE(std::string::npos, text.find(" - Assertion: node->right==thread\n"));
    EXPECT_NE(std::string::npos, text.find(" - File: Foundation/containers/source/adtMapOfIntToInt.cpp, Line:"));
    left->right = root;
    EXPECT_NO_THROW(tree.check());
    // Without the threaded flag, right counts as a real child, and such a child may not be null.
    left->threaded = false;
    left->right = nullptr;
    EXPECT_NE(std::string::npos, assertionOf([&] { tree.check(); }).find(" - Assertion: node->right!=0\n"));
    // Leaves the tree intact again before it goes out of scope.
    left->threaded = true;
    left->right = root;
}

TEST(ThreadedTree, RemovingRootsAndInnerNodes)
{
    adt::MapOfIntToInt* map = new adt::MapOfIntToInt;
    EXPECT_TRUE(map->insert(7, 70));
    // The root is also the only node, so removal must leave the tree properly empty, with nothing
    // for a cursor to find.
    EXPECT_TRUE(map->remove(7));
    EXPECT_TRUE(map->isEmpty());
    adt::MapOfIntToInt::Iterate_ empty(map);
    std::intptr_t key;
    std::uintptr_t value;
    EXPECT_FALSE(empty.next(key, value));
    // A node with two children gives way to the greatest node of its left subtree.
    for (int k : {50, 30, 70, 20, 40, 60, 80, 35, 45})
        map->insert(k, k);
    // The root 50 has the left child 30, under which 40 holds 35 and 45. The greatest key on that
    // side is 45, so it takes the place of 50, and the order of the others is unchanged.
    EXPECT_TRUE(map->remove(50));
    map->check();
    adt::MapOfIntToInt::Iterate_ cursor(map);
    std::vector<int> keys;
    while (cursor.next(key, value))
        keys.push_back(int(key));
    EXPECT_EQ((std::vector<int>{20, 30, 35, 40, 45, 60, 70, 80}), keys);
    // Shows that the key is really gone and not merely passed over by the cursor.
    EXPECT_FALSE(map->remove(50));
    map->release();
}

TEST(ThreadedTree, IntegerMapsOrderNegativeKeysFirst)
{
    Things things(3);
    // Keys compare as signed numbers. If the bits of -5 were taken as unsigned, it would be the
    // greatest key and come last.
    adt::Map<int, Thing>* map = new adt::Map<int, Thing>;
    map->insert(-5, things[0]);
    map->insert(3, things[1]);
    map->insert(0, things[2]);
    adt::Map<int, Thing>::Iterate cursor(map);
    int key;
    Thing* value;
    std::vector<int> keys;
    while (cursor.next(key, value))
        keys.push_back(key);
    EXPECT_EQ((std::vector<int>{-5, 0, 3}), keys);
    // A miss leaves the out value as it was.
    Thing* out = things[0];
    EXPECT_FALSE(map->find(out, 4));
    EXPECT_EQ(things[0], out);
    map->release();

    adt::Map<unsigned int, unsigned int>* numbers = new adt::Map<unsigned int, unsigned int>;
    // Above 2147483647, the greatest 32-bit int, so the key must pass unharmed through the tree's
    // key word.
    numbers->put(4000000000u, 1u);
    unsigned int found = 0;
    EXPECT_TRUE(numbers->find(found, 4000000000u));
    EXPECT_EQ(1u, found);
    numbers->release();
}

TEST(ThreadedTree, RawPointerMapsKeepWholeAddresses)
{
    // Pointers above 4 GiB must neither collide nor be cut to 32 bits.
    Things things(2);
    // Made-up addresses that serve only as keys and must not be dereferenced. Their low 32 bits
    // are both 0x1000, so a map that cut them would refuse the second insert.
    auto* high = reinterpret_cast<Thing*>(std::uintptr_t(0x7f0000001000));
    auto* low = reinterpret_cast<Thing*>(std::uintptr_t(0x000000001000));
    adt::Map<Thing*, Thing*>* map = new adt::Map<Thing*, Thing*>;
    EXPECT_TRUE(map->insert(high, things[0]));
    EXPECT_TRUE(map->insert(low, things[1]));
    Thing* found = nullptr;
    EXPECT_TRUE(map->find(found, high));
    EXPECT_EQ(things[0], found);
    // With Thing* as the element type the map stores plain addresses; with Thing, as in the next
    // test, it holds references. The caller must keep the objects alive here.
    EXPECT_EQ(1, things[0]->retainCount()) << "raw pointers are not retained";
    map->release();
}

TEST(ThreadedTree, StoredKeysStayAndRefusedItemsAreNotRetained)
{
    com::AutoreleaseScope scope;
    Thing* first = new Thing(5);
    Thing* twin = new Thing(5);
    auto* sorted = new adt::SortedMap<Thing, unsigned int>(&Thing::compare);
    EXPECT_TRUE(sorted->insert(first, 1u));
    EXPECT_FALSE(sorted->insert(twin, 2u));
    // twin compares equal to first, so put finds that entry and changes its value from 1 to 3. The
    // stored key object remains first.
    EXPECT_TRUE(sorted->put(twin, 3u));
    EXPECT_EQ(1, twin->retainCount()) << "the key passed to put is not stored";
    adt::SortedMap<Thing, unsigned int>::Iterate cursor(sorted);
    Thing* key;
    unsigned int value;
    ASSERT_TRUE(cursor.next(key, value));
    EXPECT_EQ(first, key);
    EXPECT_EQ(3u, value);

    // Equal contents are one key of a sorted map but two keys of an identity map.
    auto* identity = new adt::Map<Thing, Thing>;
    EXPECT_TRUE(identity->insert(first, twin));
    EXPECT_TRUE(identity->insert(twin, first));
    EXPECT_FALSE(identity->insert(first, first));
    EXPECT_EQ(2, identity->count());
    // first is held by the test, as key of sorted, and as both key and value in identity: 4. twin
    // is held by the test and as value and key in identity: 3. The refused insert(first, first)
    // adds nothing.
    EXPECT_EQ(4, first->retainCount());
    EXPECT_EQ(3, twin->retainCount());

    auto* set = adt::SortedSet<Thing>::create(&Thing::compare);
    EXPECT_TRUE(set->insert(first));
    EXPECT_FALSE(set->insert(twin));
    EXPECT_EQ(3, twin->retainCount());
    Thing* stored = nullptr;
    // The lookup goes by comparison, so twin finds the stored object, which is first.
    EXPECT_TRUE(set->find(stored, twin));
    EXPECT_EQ(first, stored);

    sorted->release();
    identity->release();
    // Emptying the set drops its reference to first, so the counts can be checked at once without
    // waiting for the set itself to go.
    set->clear();
    EXPECT_EQ(1, first->retainCount());
    EXPECT_EQ(1, twin->retainCount());
    first->release();
    twin->release();

    auto* counts = new adt::Map<Thing, int>;
    Thing* a = new Thing(1);
    Thing* b = new Thing(1);
    EXPECT_TRUE(counts->insert(a, 1));
    EXPECT_TRUE(counts->insert(b, 2));
    EXPECT_FALSE(counts->insert(a, 9));
    Thing* absent = new Thing(8);
    // A failed change neither creates an entry nor retains the key it was given.
    EXPECT_FALSE(counts->change(absent, 1));
    EXPECT_FALSE(counts->contains(absent));
    EXPECT_EQ(1, absent->retainCount());
    absent->release();
    int n = 0;
    EXPECT_TRUE(counts->find(n, a));
    EXPECT_EQ(1, n);
    // Only the keys hold references here, so a and b fall back to the test's own.
    counts->release();
    EXPECT_EQ(1, a->retainCount());
    a->release();
    b->release();
}

TEST(ThreadedTree, CursorsSurviveChangesElsewhere)
{
    adt::MapOfIntToInt* map = new adt::MapOfIntToInt;
    for (int k = 0; k < 20; k += 2)
        map->insert(k, 0);
    adt::MapOfIntToInt::Iterate_ cursor(map);
    std::intptr_t key;
    std::uintptr_t value;
    std::vector<int> seen;
    while (cursor.next(key, value)) {
        seen.push_back(int(key));
        // The changes happen while the cursor stands between 6 and 8. Inserting may rotate the
        // tree under it, yet the walk must neither lose nor repeat an element.
        if (key == 6) {
            map->insert(1, 0);  // before the cursor: not met
            map->insert(13, 0);  // after it: met
            map->remove(10);  // not the next element
        }
    }
    EXPECT_EQ((std::vector<int>{0, 2, 4, 6, 8, 12, 13, 14, 16, 18}), seen);
    map->check();
    map->release();

    // A cursor over a null container is allowed and simply yields nothing; k and v are not read
    // afterwards.
    adt::MapOfInt::Iterate_ missing(nullptr);
    std::int32_t k;
    com::Object* v;
    EXPECT_FALSE(missing.next(k, v));
    adt::PairMap_::Iterate_ missingMap(nullptr);
    com::Object* o;
    EXPECT_FALSE(missingMap.next(o, v));
}

TEST(ThreadedTree, ComparatorCoresNeedAComparator)
{
    // The constructor reports the empty comparator by throwing. The language then frees the memory
    // of the new expression, so there is no object to release. The three cores give their own
    // names in the message, hence three separate checks.
    EXPECT_NE(std::string::npos, assertionOf([] {
                                     new adt::SortedSet_(adt::Comparator());
                                 }).find(" - Assertion: adt::SortedSet_<> must have a non-null comparator\n"));
    EXPECT_NE(std::string::npos, assertionOf([] {
                                     new adt::SortedMap_(adt::Comparator());
                                 }).find(" - Assertion: adt::SortedMap_<> must have a non-null comparator\n"));
    EXPECT_NE(std::string::npos, assertionOf([] {
                                     new adt::SortedMapToInt(adt::Comparator());
                                 }).find(" - Assertion: adt::SortedMapToInt<> must have a non-null comparator\n"));
}

}  // namespace
