// Lists, sets, sorted lists, stacks and queues on the linked design, and their cursors.
#include "containers/adtList.h"
#include "containers/adtQueueOfInt.h"
#include "containers/adtSet.h"
#include "containers/adtSortedList.h"
#include "containers/adtStack.h"
#include "core/comException.h"
#include "core/comString.h"

#include "ContainerTestObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <random>
#include <vector>

using containers_test::assertionOf;
using containers_test::Thing;
using containers_test::Things;

namespace {

// Walks with a cursor of its own and changes nothing, so a test can call it while another cursor
// stands in the same container. Values come back in walk order, which lets one comparison check
// both content and order.
template <class Container>
std::vector<unsigned int> valuesOf(Container* container)
{
    std::vector<unsigned int> values;
    typename Container::Iterate cursor(container);
    unsigned int value;
    while (cursor.next(value))
        values.push_back(value);
    return values;
}

// Pointer has to match what the cursor hands out. The default suits containers of Thing; for a set
// of Thing const the cursor yields Thing const*, so those callers name both template arguments.
template <class Container, class Pointer = Thing*>
std::vector<int> thingsOf(Container* container)
{
    std::vector<int> values;
    typename Container::Iterate cursor(container);
    Pointer thing;
    while (cursor.next(thing))
        values.push_back(thing->value);
    return values;
}

using Values = std::vector<unsigned int>;

// Traces 1 2 3 with the cursor on 2: inserting 4 gives 1 4 2 3, then inserting 5 gives 1 4 2 5 3.
// The walk goes on with 5 and 3, and only a fresh walk shows the 4.
TEST(LinkedCursor, SetCursorInsertsAroundItsPosition)
{
    auto* set = new adt::Set<unsigned int>;
    for (unsigned int v : {1u, 2u, 3u})
        set->insert(v);
    adt::Set<unsigned int>::Iterate cursor(set);
    unsigned int value;
    ASSERT_TRUE(cursor.next(value));
    ASSERT_TRUE(cursor.next(value));
    ASSERT_EQ(2u, value);
    EXPECT_TRUE(cursor.insert(4));  // before 2: the walk does not meet it
    EXPECT_TRUE(cursor.insertAndIterate(5));  // after 2: met next
    EXPECT_FALSE(cursor.insertAndIterate(1));  // already in the set
    EXPECT_FALSE(cursor.insert(3));
    ASSERT_TRUE(cursor.next(value));
    EXPECT_EQ(5u, value);
    ASSERT_TRUE(cursor.next(value));
    EXPECT_EQ(3u, value);
    EXPECT_FALSE(cursor.next(value));
    // The step that runs off the end also sets the plain value to zero, so a caller cannot mistake
    // the last element for a new one.
    EXPECT_EQ(0u, value);
    EXPECT_EQ((Values{1, 4, 2, 5, 3}), valuesOf(set));
    set->release();
}

// Removing the current element only marks it. The next step unlinks it, because the cursor still
// needs the element to find its successor.
TEST(LinkedCursor, DeferredRemoval)
{
    auto* list = new adt::List<unsigned int>;
    for (unsigned int v : {1u, 2u, 3u})
        list->append(v);
    {
        adt::List<unsigned int>::Iterate cursor(list);
        unsigned int value;
        // No element is current yet, so there is nothing to mark.
        EXPECT_FALSE(cursor.remove()) << "before the first step";
        cursor.next(value);
        cursor.next(value);
        EXPECT_TRUE(cursor.remove());
        EXPECT_FALSE(cursor.remove()) << "already marked";
        EXPECT_EQ(3, list->count()) << "freed by the next step, not before";
        ASSERT_TRUE(cursor.next(value));
        EXPECT_EQ(3u, value);
        // A second walk while the first cursor stands on 3: the step from 2 to 3 has already taken
        // 2 out of the list.
        EXPECT_EQ((Values{1, 3}), valuesOf(list));
        EXPECT_FALSE(cursor.next(value));
        EXPECT_FALSE(cursor.remove()) << "after the end";
    }
    {
        // A mark still pending when the cursor goes is not carried out.
        adt::List<unsigned int>::Iterate cursor(list);
        unsigned int value;
        cursor.next(value);
        cursor.remove();
    }
    EXPECT_EQ((Values{1, 3}), valuesOf(list));
    {
        // Marking every element on one walk empties the list.
        adt::List<unsigned int>::Iterate cursor(list);
        unsigned int value;
        // The last element is marked inside the loop and unlinked by the call to next that returns
        // false. Leaving the loop before that call would keep the element in the list.
        while (cursor.next(value))
            cursor.remove();
    }
    EXPECT_TRUE(list->isEmpty());
    list->release();
}

// Removing a given item acts at once when the item lies elsewhere in the list, and is deferred
// when it is the current one. Items on both sides of the cursor are tried, and the cursor must
// keep its place on things[2] throughout.
TEST(LinkedCursor, RemoveItemSearchesBothWays)
{
    Things things(5);
    auto* list = new adt::List<Thing>;
    for (int i = 0; i < 5; ++i)
        list->append(things[i]);
    {
        adt::List<Thing>::Iterate cursor(list);
        Thing* thing;
        for (int i = 0; i < 3; ++i)
            cursor.next(thing);
        ASSERT_EQ(things[2], thing);
        EXPECT_TRUE(cursor.remove(things[1]));  // directly before the cursor
        EXPECT_TRUE(cursor.remove(things[0]));
        EXPECT_TRUE(cursor.remove(things[4]));
        // One reference belongs to things and one belonged to the list; a count of 1 shows that
        // the list gave its own up without waiting for a step.
        EXPECT_EQ(1, things[1]->retainCount()) << "freed at once";
        EXPECT_TRUE(cursor.remove(things[2]));  // the current one: deferred
        EXPECT_FALSE(cursor.remove(things[2]));
        // Still 2, since a marked item stays in the list with its reference until the cursor moves
        // on.
        EXPECT_EQ(2, things[2]->retainCount());
        // The list is down to 2 3 here. This step carries out the pending removal of things[2] and
        // lands on things[3].
        ASSERT_TRUE(cursor.next(thing));
        EXPECT_EQ(things[3], thing);
        EXPECT_FALSE(cursor.remove(things[0])) << "no longer there";
    }
    EXPECT_EQ((std::vector<int>{3}), thingsOf(list));
    list->release();
}

// Follows the two insertions through the three cursor states. The list goes from 1 to 0 1 by the
// insertion at the front, and to 0 1 2 by the one at the back.
TEST(LinkedCursor, RefusedPositions)
{
    auto* list = new adt::List<unsigned int>;
    list->append(1);
    adt::List<unsigned int>::Iterate cursor(list);
    unsigned int value;
    // This insertion places a value behind the walk, and before the first step nothing lies behind
    // it.
    EXPECT_FALSE(cursor.insert(9)) << "before the first step every place is ahead of the walk";
    EXPECT_TRUE(cursor.insertAndIterate(0)) << "before the first step: at the front";
    cursor.next(value);
    EXPECT_EQ(0u, value);
    cursor.next(value);
    EXPECT_FALSE(cursor.next(value));
    EXPECT_FALSE(cursor.insertAndIterate(7)) << "after the end";
    EXPECT_TRUE(cursor.insert(2)) << "after the end: at the back";
    EXPECT_EQ((Values{0, 1, 2}), valuesOf(list));
    list->release();

    // A cursor over a missing container yields nothing and adds nothing.
    adt::List<unsigned int>::Iterate missing(static_cast<adt::List<unsigned int>*>(nullptr));
    // The casts name the pointer type without const, so these calls return false for want of a
    // container and do not raise the assertion of a constant cursor.
    EXPECT_FALSE(missing.next(value));
    EXPECT_FALSE(missing.insertAndIterate(1));
    EXPECT_FALSE(missing.remove());
    adt::List<Thing>::Iterate missingList(static_cast<adt::List<Thing>*>(nullptr));
    Thing* thing;
    EXPECT_FALSE(missingList.next(thing));
    adt::SortedList<Thing>::Iterate missingSorted(static_cast<adt::SortedList<Thing>*>(nullptr));
    EXPECT_FALSE(missingSorted.next(thing));
}

// A cursor over a constant container still compiles with the changing calls; they are refused at
// run time by an assertion. The table checks the assertion text and the source file for each
// container form.
TEST(LinkedCursor, ConstantCursorsRefuseChanges)
{
    auto* list = new adt::List<Thing>;
    auto* ints = new adt::List<unsigned int>;
    auto* set = new adt::Set<Thing>;
    auto* setOfInt = new adt::Set<unsigned int>;
    auto* sorted = new adt::SortedList<Thing>(&Thing::compare);
    auto* constants = new adt::Set<Thing const>;
    Thing* thing = new Thing;
    // The call is stored rather than made, so that the loop can run it under assertionOf and
    // compare the text it gets back.
    struct Case {
        std::function<void()> call;
        char const* expression;
        char const* file;
    };
    // These point at the same objects as the pointers above. Only the const in the type makes the
    // cursors below constant.
    adt::List<Thing> const* constList = list;
    adt::List<unsigned int> const* constInts = ints;
    adt::Set<Thing> const* constSet = set;
    adt::Set<unsigned int> const* constSetOfInt = setOfInt;
    adt::SortedList<Thing> const* constSorted = sorted;
    adt::Set<Thing const> const* constConstants = constants;
    // Each call works on a temporary cursor that has not taken a step. The sorted list cases
    // expect the wording of adt::List<>, so there the file name is what tells the two apart.
    Case const cases[] = {
        {[&] { adt::List<Thing>::Iterate(constList).insertAndIterate(thing); },
         "insertAndIterate called on a constant adt::List<>::Iterate", "adtList.cpp"},
        {[&] { adt::List<Thing>::Iterate(constList).insert(thing); },
         "insert called on a constant adt::List<>::Iterate", "adtList.cpp"},
        {[&] { adt::List<Thing>::Iterate(constList).remove(); }, "remove called on a constant adt::List<>::Iterate",
         "adtList.cpp"},
        {[&] { adt::List<Thing>::Iterate(constList).remove(thing); },
         "remove called on a constant adt::List<>::Iterate", "adtList.cpp"},
        {[&] { adt::List<unsigned int>::Iterate(constInts).insertAndIterate(1); },
         "insertAndIterate called on a constant adt::List<>::Iterate", "adtListOfInt.cpp"},
        {[&] { adt::List<unsigned int>::Iterate(constInts).insert(1); },
         "insert called on a constant adt::List<>::Iterate", "adtListOfInt.cpp"},
        {[&] { adt::List<unsigned int>::Iterate(constInts).remove(1); },
         "remove called on a constant adt::List<>::Iterate", "adtListOfInt.cpp"},
        {[&] { adt::Set<Thing>::Iterate(constSet).insertAndIterate(thing); },
         "insertAndIterate called on a constant adt::Set<>::Iterate", "adtSet.cpp"},
        {[&] { adt::Set<Thing>::Iterate(constSet).insert(thing); }, "insert called on a constant adt::Set<>::Iterate",
         "adtSet.cpp"},
        {[&] { adt::Set<Thing>::Iterate(constSet).remove(); }, "remove called on a constant adt::Set<>::Iterate",
         "adtSet.cpp"},
        {[&] { adt::Set<unsigned int>::Iterate(constSetOfInt).insertAndIterate(1); },
         "insertAndIterate called on a constant adt::Set<>::Iterate", "adtSetOfInt.cpp"},
        {[&] { adt::Set<unsigned int>::Iterate(constSetOfInt).insert(1); },
         "insert called on a constant adt::Set<>::Iterate", "adtSetOfInt.cpp"},
        {[&] { adt::Set<unsigned int>::Iterate(constSetOfInt).remove(1); },
         "remove called on a constant adt::Set<>::Iterate", "adtSetOfInt.cpp"},
        {[&] { adt::SortedList<Thing>::Iterate(constSorted).remove(); },
         "remove called on a constant adt::List<>::Iterate", "adtSortedList.cpp"},
        {[&] { adt::SortedList<Thing>::Iterate(constSorted).remove(thing); },
         "remove called on a constant adt::List<>::Iterate", "adtSortedList.cpp"},
        {[&] { adt::Set<Thing const>::Iterate(constConstants).insert(thing); },
         "insert called on a constant adt::Set<>::Iterate", "adtSetOfConst.cpp"},
        {[&] { adt::Set<Thing const>::Iterate(constConstants).insertAndIterate(thing); },
         "insertAndIterate called on a constant adt::Set<>::Iterate", "adtSetOfConst.cpp"},
        {[&] { adt::Set<Thing const>::Iterate(constConstants).remove(thing); },
         "remove called on a constant adt::Set<>::Iterate", "adtSetOfConst.cpp"},
    };
    for (Case const& c : cases) {
        std::string text = assertionOf(c.call);
        // The prefix and the closing newline pin the whole expression, so an assertion with extra
        // words before or after the expected ones does not match.
        EXPECT_NE(std::string::npos, text.find(std::string(" - Assertion: ") + c.expression + "\n")) << text;
        // The match stops before the line number, so moving code within a source file does not
        // break the test.
        EXPECT_NE(std::string::npos,
                  text.find(std::string(" - File: Foundation/containers/source/") + c.file + ", Line:"))
            << text;
    }
    // The refusal has to come before any change: every container is still empty.
    EXPECT_TRUE(list->isEmpty() && ints->isEmpty() && set->isEmpty() && setOfInt->isEmpty() && sorted->isEmpty() &&
                constants->isEmpty());
    // Only the reference from new is left, so no refused insertion kept a reference to the item.
    EXPECT_EQ(1, thing->retainCount());
    // The element type is spelled out because the pointers have different types, from which a
    // braced list could not deduce a common one.
    for (com::Object* o : std::initializer_list<com::Object*>{list, ints, set, setOfInt, sorted, constants, thing})
        o->release();
}

// Each typed form offers its core's operations under the core's names and no others: a set
// has no append, a list no insert, a sorted list inserts only in its order and not by cursor.
// In order: append, prepend, insert, insertFirst, removeFirst and removeLast, the cursor's
// insert and insertAndIterate.
using Offered = std::array<bool, 6>;
// Inside a template a requires expression turns a missing member into false instead of a compile
// error. The parameter v is an lvalue, so it can also bind to the output references of the
// removing calls.
template <class C, class V>
constexpr Offered offered{
    (requires(C c, V v) { c.append(v); }),
    (requires(C c, V v) { c.prepend(v); }),
    (requires(C c, V v) { c.insert(v); }),
    (requires(C c, V v) { c.insertFirst(v); }),
    (requires(C c, V v) { c.removeFirst(v), c.removeLast(v); }),
    (requires(typename C::Iterate i, V v) { i.insert(v), i.insertAndIterate(v); }),
};
// Read against the order given above: a list has append, prepend, both end removals and both
// cursor insertions, but neither insert nor insertFirst.
constexpr Offered listOperations{true, true, false, false, true, true};
// The false before the last entry means that removeFirst and removeLast are not both offered; an
// entry that names two calls is true only when both compile.
constexpr Offered setOperations{false, false, true, true, false, true};

static_assert(offered<adt::List<Thing>, Thing*> == listOperations);
static_assert(offered<adt::List<com::String>, com::String> == listOperations);
static_assert(offered<adt::List<unsigned int>, unsigned int> == listOperations);
static_assert(offered<adt::Set<Thing>, Thing*> == setOperations);
static_assert(offered<adt::Set<com::String>, com::String> == setOperations);
static_assert(offered<adt::Set<unsigned int>, unsigned int> == setOperations);
// The set of constant items differs from the other sets: it offers prepend where they offer
// insertFirst.
static_assert(offered<adt::Set<Thing const>, Thing const*> == Offered{false, true, true, false, false, true});
// The cursor entry is false because an insertion at a cursor position could break the sorted
// order.
static_assert(offered<adt::SortedList<Thing>, Thing*> == Offered{false, false, true, false, true, false});
// A plain number picks the typed removal of a cursor over plain values, not the core's.
static_assert((requires(adt::List<unsigned int>::Iterate i) { i.remove(7); }));

// A list stores the same object as often as it is added, and each entry holds its own reference:
// one from things plus two entries makes 3.
TEST(List, DuplicatesAndPositions)
{
    Things things(3);
    auto* list = new adt::List<Thing>;
    list->append(things[0]);
    list->append(things[0]);
    EXPECT_EQ(3, things[0]->retainCount());
    // With duplicates the first occurrence counts as the existing item. From 0 0, putting 1 before
    // it gives 1 0 0, and putting 2 after it gives 1 0 2 0.
    EXPECT_TRUE(list->insertBefore(things[1], things[0]));
    EXPECT_FALSE(list->insertAfter(things[2], things[2])) << "existing item absent";
    EXPECT_TRUE(list->insertAfter(things[2], things[0]));
    EXPECT_EQ((std::vector<int>{1, 0, 2, 0}), thingsOf(list));
    EXPECT_TRUE(list->remove(things[0]));  // the first occurrence only
    EXPECT_EQ(2, things[0]->retainCount());
    EXPECT_EQ((std::vector<int>{1, 2, 0}), thingsOf(list));
    Thing* out = nullptr;
    // The list holds three entries here, and single succeeds only for a lone one.
    EXPECT_FALSE(list->single(out));
    EXPECT_TRUE(list->first(out));
    EXPECT_EQ(things[1], out);
    EXPECT_TRUE(list->last(out));
    EXPECT_EQ(things[0], out);
    EXPECT_TRUE(list->contains(things[2]));
    list->clear();
    EXPECT_FALSE(list->first(out));
    EXPECT_EQ(things[0], out) << "untouched when empty";
    list->release();
}

// A removed item is handed out autoreleased: the caller never holds a freed object.
TEST(List, RemoveFirstAndLastHandOutAutoreleased)
{
    auto* list = new adt::List<Thing>;
    auto* sorted = new adt::SortedList<Thing>(&Thing::compare);
    Thing* a = new Thing(1);
    Thing* b = new Thing(2);
    list->append(a);
    list->append(b);
    sorted->insert(a);
    // With the creating references gone, the containers are the only owners: two references to a,
    // one to b. Any early release would free an object the test still reads.
    a->release();
    b->release();
    {
        com::AutoreleaseScope scope;
        Thing *first, *last, *only;
        ASSERT_TRUE(list->removeFirst(first));
        ASSERT_TRUE(list->removeLast(last));
        // The list is empty by now. The failed call leaves first as it was, which the next check
        // relies on.
        EXPECT_FALSE(list->removeFirst(first));
        EXPECT_EQ(a, first);
        EXPECT_EQ(b, last);
        // The list's reference was not dropped but passed to the scope, so the count stays 1 with
        // one release pending.
        EXPECT_EQ(1, last->retainCount());
        EXPECT_EQ(1, last->autoreleaseCount());
        EXPECT_EQ(2, last->value);  // still alive until the scope drains
        ASSERT_TRUE(sorted->removeLast(only));
        EXPECT_EQ(a, only);
        // Both references to a, from the list and from the sorted list, now wait for the scope to
        // drain.
        EXPECT_EQ(2, only->retainCount());
    }
    list->release();
    sorted->release();
}

// Membership goes by the object itself, and a refused insertion takes no reference: after two
// attempts the count is 2, one for things and one for the set.
TEST(Set, IdentityMembershipAndReferenceCounts)
{
    Things things(4);
    auto* set = new adt::Set<Thing>;
    EXPECT_TRUE(set->insert(things[0]));
    EXPECT_FALSE(set->insert(things[0]));
    EXPECT_EQ(2, things[0]->retainCount());
    EXPECT_TRUE(set->insertFirst(things[1]));
    EXPECT_FALSE(set->insertAfter(things[2], things[3])) << "existing absent";
    // The position exists, but the item is in the set already; it is neither added again nor
    // moved.
    EXPECT_FALSE(set->insertBefore(things[0], things[1])) << "already present";
    EXPECT_TRUE(set->insertBefore(things[2], things[0]));
    EXPECT_EQ((std::vector<int>{1, 2, 0}), thingsOf(set));
    auto* other = new adt::Set<Thing>;
    other->insert(things[3]);
    other->insert(things[2]);
    // Adds in the order of the other set and skips what is present: 3 goes to the back while 2
    // keeps its place.
    set->insertAll(other);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 3}), thingsOf(set));
    set->subtract(other);
    EXPECT_EQ((std::vector<int>{1, 0}), thingsOf(set));
    // The argument is the very set being shortened, so the walk over it has to survive the removal
    // of each element it meets.
    set->subtract(set);
    EXPECT_TRUE(set->isEmpty()) << "a set less itself is empty";
    set->release();
    other->release();

    auto* ids = new adt::Set<unsigned int>;
    ids->insert(7);
    unsigned int only = 0;
    EXPECT_TRUE(ids->single(only));
    EXPECT_EQ(7u, only);
    ids->release();

    // Raw pointers are kept as plain values, whole, and never retained.
    auto* pointers = new adt::SetOfPointer<Thing>;
    EXPECT_TRUE(pointers->insert(things[0]));
    // An address wider than 32 bits with no object behind it. The set may compare it but must not
    // follow it, as a retain would.
    EXPECT_TRUE(pointers->insert(reinterpret_cast<Thing*>(std::uintptr_t(0x7f0000000000) + things[0]->value)));
    EXPECT_TRUE(pointers->contains(things[0]));
    EXPECT_EQ(1, things[0]->retainCount());
    pointers->release();
}

// The order builds up as 1, then 0 1, then 0 1 2, then 0 1 3 2; the refused insertion in between
// changes nothing.
TEST(SetOfConst, PlacesAndCursor)
{
    Things things(4);
    auto* set = new adt::Set<Thing const>;
    EXPECT_FALSE(set->insertAfter(things[0], things[1])) << "empty set";
    EXPECT_TRUE(set->insert(things[1]));
    EXPECT_TRUE(set->prepend(things[0]));
    EXPECT_TRUE(set->insertAfter(things[2], things[1]));
    EXPECT_FALSE(set->insert(things[2]));
    EXPECT_TRUE(set->insertBefore(things[3], things[2]));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((std::vector<int>{0, 1, 3, 2}), (thingsOf<adt::Set<Thing const>, Thing const*>(set)));
    {
        adt::Set<Thing const>::Iterate cursor(set);
        Thing const* thing;
        cursor.next(thing);
        cursor.next(thing);
        // The cursor stands on things[1]. Removing its neighbour happens at once, while removing
        // the current item waits for the step that reaches things[3].
        EXPECT_TRUE(cursor.remove(things[0])) << "the item just before the current one";
        EXPECT_TRUE(cursor.remove());
        EXPECT_FALSE(cursor.remove());
        ASSERT_TRUE(cursor.next(thing));
        EXPECT_EQ(things[3], thing);
    }
    EXPECT_EQ((std::vector<int>{3, 2}), (thingsOf<adt::Set<Thing const>, Thing const*>(set)));
    auto* other = new adt::Set<Thing const>;
    other->insert(things[2]);
    set->removeAllOf(other);
    EXPECT_EQ((std::vector<int>{3}), (thingsOf<adt::Set<Thing const>, Thing const*>(set)));
    set->release();
    other->release();
}

// A new item goes behind those it compares equal to. Inserting 3, 1, 0, 2 and 1 again, with values
// 3, 1, 0, 1 and 1, gives 0, 1, 2, 1, 3.
TEST(SortedList, EqualItemsKeepInsertionOrder)
{
    Things things(4);
    things[2]->value = 1;  // things 1 and 2 compare equal
    auto* list = new adt::SortedList<Thing>(&Thing::compare);
    for (int i : {3, 1, 0, 2})
        list->insert(things[i]);
    list->insert(things[1]);  // the same object again: stored twice
    // Collects pointers because things 1 and 2 have the same value, so a list of values could not
    // show which came first.
    std::vector<Thing*> order;
    {
        adt::SortedList<Thing>::Iterate cursor(list);
        Thing* thing;
        while (cursor.next(thing))
            order.push_back(thing);
    }
    EXPECT_EQ((std::vector<Thing*>{things[0], things[1], things[2], things[1], things[3]}), order);
    EXPECT_EQ(3, things[1]->retainCount());
    list->release();
    // An empty comparator is refused on construction, before any item could need ordering.
    EXPECT_NE(std::string::npos, assertionOf([] {
                                     new adt::SortedList_(adt::Comparator());
                                 }).find(" - Assertion: adt::SortedList_<> must have a non-null comparator\n"));
}

TEST(Stack, OrderPopAndDrop)
{
    Thing* a = new Thing(1);
    Thing* b = new Thing(2);
    Thing* c = new Thing(3);
    auto* stack = new adt::Stack<Thing>;
    for (Thing* thing : {a, b, c}) {
        stack->push(thing);
        // Leaves the stack as the only owner, so the counts checked below are the stack's own.
        thing->release();
    }
    EXPECT_EQ((std::vector<int>{3, 2, 1}), thingsOf(stack));
    {
        com::AutoreleaseScope scope;
        Thing* top = nullptr;
        ASSERT_TRUE(stack->pop(top));
        EXPECT_EQ(c, top);
        EXPECT_EQ(1, top->autoreleaseCount());
        EXPECT_EQ(3, top->value) << "survives until the pool drains";
    }
    Thing* top = nullptr;
    // Only looks: b stays on the stack, and the drop below removes it.
    EXPECT_TRUE(stack->top(top));
    EXPECT_EQ(b, top);
    // Unlike pop, drop does not defer the release, so without this reference b would be gone
    // before its count could be read.
    b->retain();
    EXPECT_TRUE(stack->drop());
    EXPECT_EQ(1, b->retainCount()) << "drop releases at once";
    b->release();
    stack->clear();
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_FALSE(stack->drop());
    stack->release();
}

TEST(Queue, FirstInFirstOut)
{
    auto* queue = new adt::Queue<unsigned int>;
    unsigned int value = 0;
    EXPECT_FALSE(queue->pop(value));
    for (unsigned int v : {5u, 6u, 7u})
        queue->push(v);
    EXPECT_EQ((Values{5, 6, 7}), valuesOf(queue));
    EXPECT_TRUE(queue->first(value));
    EXPECT_EQ(5u, value);
    EXPECT_TRUE(queue->pop(value));
    // Discards 6 without handing it out, which is why the next pop yields 7.
    EXPECT_TRUE(queue->removeFirst());
    EXPECT_TRUE(queue->pop(value));
    EXPECT_EQ(7u, value);
    EXPECT_TRUE(queue->isEmpty());
    queue->push(8);  // an emptied queue starts over at the head
    EXPECT_EQ((Values{8}), valuesOf(queue));
    queue->removeAll();
    EXPECT_TRUE(queue->isEmpty());
    adt::Queue<unsigned int>::Iterate cursor(queue);
    EXPECT_FALSE(cursor.next(value));
    // Stepping again after the end keeps returning false.
    EXPECT_FALSE(cursor.next(value));
    queue->release();
}

}  // namespace

namespace {

// A standard-library model of a list cursor: before the first element, on an
// element (possibly marked for removal), or after the end.
struct ModelCursor {
    // Holds the caller's list by reference, so changes made through this cursor show in the list
    // the test compares at the end.
    explicit ModelCursor(std::list<unsigned int>& model) : list(model) {}
    std::list<unsigned int>& list;
    enum { Before, On, After } state = Before;
    // Means something only in the state On. An iterator of std::list stays valid while other
    // elements come and go, so it need not be repaired after an insertion or removal elsewhere.
    std::list<unsigned int>::iterator current;
    bool pending = false;

    bool next(unsigned int& out)
    {
        // Cleared before anything else, so a step that fails yields zero, as the real cursor does.
        out = 0;
        if (state == After)
            return false;
        // Erasing the marked element returns its successor, the same place a plain step would
        // reach.
        auto it = state == Before ? list.begin() : pending ? list.erase(current) : std::next(current);
        pending = false;
        if (it == list.end()) {
            state = After;
            return false;
        }
        state = On;
        current = it;
        out = *it;
        return true;
    }
    bool remove()
    {
        if (state != On || pending)
            return false;
        return pending = true;
    }
    bool insertAndIterate(unsigned int value)
    {
        if (state == After)
            return false;
        // Goes directly after the current element, so the latest insertion is met first: on 2,
        // adding 5 and then 7 gives 2 7 5.
        list.insert(state == Before ? list.begin() : std::next(current), value);
        return true;
    }
    bool insert(unsigned int value)
    {
        if (state == Before)
            return false;
        // After the end there is no current element, and the value goes to the back.
        list.insert(state == On ? current : list.end(), value);
        return true;
    }
    // With duplicates the search order decides which one goes: the current element, then backwards
    // to the front, then forwards. In 1 2 1 with the cursor on 2, removing 1 takes the first.
    bool removeValue(unsigned int value)
    {
        if (state == On && *current == value) {
            // A marked current element ends the search with false, even when an equal value stands
            // elsewhere.
            if (pending)
                return false;
            return pending = true;
        }
        if (state != Before) {
            auto it = state == On ? current : list.end();
            while (it != list.begin()) {
                --it;
                if (*it == value) {
                    list.erase(it);
                    return true;
                }
            }
        }
        // After the end the backward search has covered the whole list. Before the first step that
        // search was skipped, so this one starts at the front.
        if (state != After)
            for (auto it = state == On ? std::next(current) : list.begin(); it != list.end(); ++it)
                if (*it == value) {
                    list.erase(it);
                    return true;
                }
        return false;
    }
};

TEST(LinkedCursor, RandomWalksAgreeWithModel)
{
    // The fixed seed repeats the same rounds on every run, so a reported round and step can be
    // reproduced. Adding or dropping a draw changes everything after it.
    std::mt19937 random(1216);
    for (int round = 0; round < 200; ++round) {
        auto* list = new adt::List<unsigned int>;
        std::list<unsigned int> model;
        for (int i = 0; i < int(random() % 12); ++i) {
            // Only six different values, so duplicates and successful searches are common.
            unsigned int value = random() % 6, existing = random() % 6;
            switch (random() % 4) {
            case 0:
                list->append(value);
                model.push_back(value);
                break;
            case 1:
                list->prepend(value);
                model.push_front(value);
                break;
            case 2: {
                // Finds the first occurrence, which the list must choose as well; otherwise the
                // order differs when the value occurs twice.
                auto it = std::find(model.begin(), model.end(), existing);
                EXPECT_EQ(it != model.end(), list->insertAfter(value, existing));
                if (it != model.end())
                    model.insert(std::next(it), value);
                break;
            }
            case 3: {
                auto it = std::find(model.begin(), model.end(), existing);
                EXPECT_EQ(it != model.end(), list->insertBefore(value, existing));
                if (it != model.end())
                    model.insert(it, value);
                break;
            }
            }
        }
        {
            adt::List<unsigned int>::Iterate cursor(list);
            ModelCursor expected(model);
            for (int step = 0; step < 30; ++step) {
                // The two start values differ, so a step that leaves its output unwritten fails
                // the comparison, even when both cursors report the end.
                unsigned int value = random() % 6, got = 99, want = 98;
                switch (random() % 5) {
                case 0:
                    ASSERT_EQ(expected.next(want), cursor.next(got)) << "round " << round << " step " << step;
                    ASSERT_EQ(want, got);
                    break;
                case 1: ASSERT_EQ(expected.remove(), cursor.remove()); break;
                case 2: ASSERT_EQ(expected.insertAndIterate(value), cursor.insertAndIterate(value)); break;
                case 3: ASSERT_EQ(expected.insert(value), cursor.insert(value)); break;
                case 4: ASSERT_EQ(expected.removeValue(value), cursor.remove(value)); break;
                }
            }
            // Finish the walk so that a pending removal is carried out in both.
            unsigned int got, want;
            while (expected.next(want))
                ASSERT_TRUE(cursor.next(got));
            // The model has reached its end, and this step takes the list's cursor there too,
            // carrying out a mark left on its last element.
            ASSERT_FALSE(cursor.next(got));
        }
        ASSERT_EQ(std::vector<unsigned int>(model.begin(), model.end()), valuesOf(list)) << "round " << round;
        // The stored count is checked apart from the walk, since a removal could unlink an element
        // and still miscount.
        ASSERT_EQ(int(model.size()), list->count());
        list->release();
    }
}

}  // namespace
