// Parent-child relations: links, reference counts, ordered placing and iteration.
#include "containers/comContains.h"

#include "ContainerTestObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using containers_test::assertionOf;

namespace {

// Part names both classes as template arguments before either is defined, so the two pairs have to
// work with incomplete parent types at that point.
class Shelf;
class Box;

// Counted children in two pairs at once.
class Part : public com::Object, public com::Contains<Box, Part>::Item, public com::Contains<Shelf, Part>::Item {
public:
    // The log is optional: with a null pointer the destructor records nothing. A log that is
    // passed has to outlive the part.
    explicit Part(int number, std::vector<int>* freedLog = nullptr) : value(number), freed(freedLog) {}
    ~Part() override
    {
        if (freed)
            freed->push_back(value);
    }
    // A negative result orders this part before the other one: 10 against 30 gives -20. The values
    // must be close enough for their difference to fit in an int.
    int compare(Part* other) { return value - other->value; }
    int value;
    std::vector<int>* freed;
};

class Box : public com::Object, public com::Contains<Box, Part> {
public:
    using Parts = com::Contains<Box, Part>;
    std::vector<int> values() const
    {
        std::vector<int> result;
        // Part inherits one Item for each pair, so a plain next() would be ambiguous. The cast
        // picks the links of the Box pair.
        for (Part* part = Parts::first(); part; part = static_cast<Parts::Item*>(part)->next())
            result.push_back(part->value);
        return result;
    }
};

class Shelf : public com::Object, public com::Contains<Shelf, Part> {};

// A tree pair.
class Node : public com::Object, public com::Contains<Node, Node>, public com::Contains<Node, Node>::Item {
public:
    // Unlike in Part, the log is required here, because the destructor writes to it without
    // testing the pointer.
    explicit Node(int number, std::vector<int>* freedLog) : value(number), freed(freedLog) {}
    ~Node() override { freed->push_back(value); }
    int value;
    std::vector<int>* freed;
};

// A pair that does not count.
class Holder;
// There is no com::Object base here. The tests keep these as local variables, so the end of a
// scope destroys them, not a release.
class Plain : public com::DisableCopying, public com::Contains<Holder, Plain>::Item {
public:
    explicit Plain(int number) : value(number) {}
    int value;
};
class Holder : public com::Contains<Holder, Plain> {};

using BoxParts = com::Contains<Box, Part>;
using NodeItem = com::Contains<Node, Node>::Item;
using NodeChildren = com::Contains<Node, Node>;
using PlainItem = com::Contains<Holder, Plain>::Item;
using ShelfParts = com::Contains<Shelf, Part>;

// This and the two helpers below cast to the Item of the Box pair, so they see nothing of a part's
// place on a Shelf.
Part* partAfter(Part* part) { return static_cast<BoxParts::Item*>(part)->next(); }
Part* partBefore(Part* part) { return static_cast<BoxParts::Item*>(part)->previous(); }
Box* boxOf(Part* part) { return static_cast<BoxParts::Item*>(part)->parent(); }

// Cuts the asserted expression out of the full assertion text. Text without the marker, such as
// "no assertion", comes back whole, so a call that was not refused shows up readably in the failed
// comparison.
std::string failure(std::function<void()> call)
{
    std::string text = assertionOf(call);
    auto at = text.find(" - Assertion: ");
    if (at == std::string::npos)
        return text;
    // The marker is 14 characters long, counting its leading and trailing space; this moves past
    // it to the expression.
    at += 14;
    // assertionOf ends every line with a newline, so the search finds one after the marker and the
    // difference is the length of the expression.
    return text.substr(at, text.find('\n', at) - at);
}

// The fixture holds one reference to each of five parts valued 0, 10, 20, 30 and 40. A test that
// makes further parts has to release those itself.
class ContainsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = new Box;
        other = new Box;
        for (int i = 0; i < 5; ++i)
            parts.push_back(new Part(i * 10));
    }
    void TearDown() override
    {
        // The boxes go first, so that they give back their references to children still linked. In
        // the other order a linked part would show 2 in the check below.
        box->release();
        other->release();
        for (Part* part : parts) {
            EXPECT_EQ(1, part->retainCount()) << "part " << part->value;
            part->release();
        }
    }
    Box* box;
    Box* other;
    std::vector<Part*> parts;
};

TEST_F(ContainsTest, AddLinksAndRetains)
{
    box->add(parts[1]);
    EXPECT_EQ(parts[1], box->BoxParts::first());
    EXPECT_EQ(parts[1], box->BoxParts::last());
    EXPECT_EQ(nullptr, partAfter(parts[1]));
    EXPECT_EQ(nullptr, partBefore(parts[1]));
    EXPECT_EQ(box, boxOf(parts[1]));
    // One reference belongs to the fixture and one to the relation.
    EXPECT_EQ(2, parts[1]->retainCount());
    other->addFirst(parts[2]);
    EXPECT_EQ(parts[2], other->BoxParts::first());
    EXPECT_EQ(parts[2], other->BoxParts::last());
    box->add(parts[3]);
    box->addFirst(parts[0]);
    EXPECT_EQ((std::vector<int>{0, 10, 30}), box->values());
    EXPECT_EQ(3, box->BoxParts::count());
    EXPECT_EQ(parts[0], partBefore(parts[1]));
    EXPECT_EQ(parts[3], box->BoxParts::last());
}

// The expected strings are the spelling of the assertions in the relation's code, so rewording a
// condition there breaks this test even if the behaviour stays the same.
TEST_F(ContainsTest, RefusedCallsChangeNothing)
{
    box->add(parts[0]);
    other->add(parts[1]);
    EXPECT_EQ("child!=0", failure([&] { box->add(nullptr); }));
    EXPECT_EQ("item->_parent==0", failure([&] { box->add(parts[0]); }));
    EXPECT_EQ("item->_parent==0", failure([&] { box->addFirst(parts[1]); }));
    EXPECT_EQ("item->_parent==static_cast<Parent*>(this)", failure([&] { box->remove(parts[1]); }));
    EXPECT_EQ("item->_parent==static_cast<Parent*>(this)", failure([&] { box->remove(parts[2]); }));
    EXPECT_EQ("afterChild!=0", failure([&] { box->addAfter(parts[2], nullptr); }));
    EXPECT_EQ("afterItem->_parent==this", failure([&] { box->addAfter(parts[2], parts[1]); }));
    EXPECT_EQ("beforeItem->_parent==this", failure([&] { box->addBefore(parts[2], parts[1]); }));
    // parts[0] is in this box, so the check of the neighbour passes and the refusal comes from
    // parts[1], which still belongs to the other box.
    EXPECT_EQ("item->_parent==0", failure([&] { box->addBefore(parts[1], parts[0]); }));
    // failure() keeps the expression alone, so the file entry has to be looked up in the full
    // text.
    EXPECT_NE(std::string::npos, assertionOf([&] {
                                     box->add(nullptr);
                                 }).find(" - File: Foundation/containers/include/containers/comContains.h, Line:"));
    EXPECT_EQ((std::vector<int>{0}), box->values());
    EXPECT_EQ((std::vector<int>{10}), other->values());
    EXPECT_EQ(2, parts[1]->retainCount());
    EXPECT_EQ(1, parts[2]->retainCount());
}

TEST_F(ContainsTest, ChildOfTwoPairs)
{
    Shelf* shelf = new Shelf;
    box->add(parts[0]);
    box->add(parts[1]);
    shelf->add(parts[1]);
    // The fixture, the box and the shelf hold one reference each.
    EXPECT_EQ(3, parts[1]->retainCount());
    box->remove(parts[1]);
    EXPECT_EQ(parts[1], shelf->ShelfParts::first()) << "its place in the other pair stays";
    EXPECT_EQ(nullptr, partAfter(parts[0]));
    EXPECT_EQ(parts[0], box->BoxParts::last());
    shelf->release();
}

TEST_F(ContainsTest, RemoveUnlinksAndReleases)
{
    box->add(parts[0]);
    box->remove(parts[0]);
    EXPECT_EQ(nullptr, box->BoxParts::first());
    EXPECT_EQ(nullptr, box->BoxParts::last());
    EXPECT_EQ(nullptr, boxOf(parts[0]));
    // A child that nobody else holds is destroyed during the call.
    std::vector<int> freed;
    // The count goes from 1 to 2 with add, back to 1 with release, and to 0 with remove, which
    // runs the destructor and logs 99.
    Part* lone = new Part(99, &freed);
    box->add(lone);
    lone->release();
    box->remove(lone);
    EXPECT_EQ((std::vector<int>{99}), freed);
}

TEST_F(ContainsTest, AddSortedIsStable)
{
    // A second part with value 20, to tell apart from parts[2] by address when the order of equals
    // is checked.
    Part* equal = new Part(20);
    box->addSorted(parts[2], &Part::compare);
    box->addSorted(parts[4], &Part::compare);  // none sorts after it: last
    box->addSorted(parts[0], &Part::compare);  // all sort after it: first
    box->addSorted(equal, &Part::compare);  // after the equal child
    box->addSorted(parts[3], &Part::compare);
    EXPECT_EQ((std::vector<int>{0, 20, 20, 30, 40}), box->values());
    EXPECT_EQ(parts[2], partBefore(equal));
    // A comparator that throws leaves the relation as it was.
    EXPECT_THROW(box->addSorted(parts[1], [](Part*, Part*) -> int { throw e::Failure("no order"); }), e::Failure);
    EXPECT_EQ(nullptr, boxOf(parts[1]));
    EXPECT_EQ(5, box->BoxParts::count());
    // This part is not in the fixture's list, so TearDown would not release it. Removing it drops
    // the count from 2 to 1, and the release below destroys it.
    box->BoxParts::remove(equal);
    equal->release();
}

TEST_F(ContainsTest, AddAfterAndBefore)
{
    box->add(parts[1]);
    box->addAfter(parts[3], parts[1]);
    EXPECT_EQ(parts[3], box->BoxParts::last());
    box->addBefore(parts[0], parts[1]);
    EXPECT_EQ(parts[0], box->BoxParts::first());
    box->addAfter(parts[2], parts[1]);
    // The order grows from 10, 30 to 0, 10, 30, then 0, 10, 20, 30, and now 40 goes in front of 30
    // because placing by neighbour ignores the values.
    box->addBefore(parts[4], parts[3]);
    EXPECT_EQ((std::vector<int>{0, 10, 20, 40, 30}), box->values());
    EXPECT_EQ(parts[4], partBefore(parts[3]));
    EXPECT_EQ(parts[2], partBefore(parts[4]));
}

TEST_F(ContainsTest, RepositionKeepsTheReference)
{
    box->add(parts[2]);
    // With a sole child there is nothing to compare against, and it must end up as both first and
    // last again.
    box->reposition(parts[2], &Part::compare);
    EXPECT_EQ(parts[2], box->BoxParts::first());
    EXPECT_EQ(parts[2], box->BoxParts::last());
    for (int i : {0, 1, 3, 4})
        box->addSorted(parts[i], &Part::compare);
    // Changing the value does not move a linked child; the order is restored by the reposition
    // call that follows. Here 35 belongs between 30 and 40.
    parts[1]->value = 35;
    box->reposition(parts[1], &Part::compare);
    EXPECT_EQ((std::vector<int>{0, 20, 30, 35, 40}), box->values());
    parts[1]->value = 50;
    box->reposition(parts[1], &Part::compare);
    EXPECT_EQ(parts[1], box->BoxParts::last());
    EXPECT_EQ(nullptr, partAfter(parts[1]));
    parts[1]->value = -1;
    box->reposition(parts[1], &Part::compare);
    EXPECT_EQ(parts[1], box->BoxParts::first());
    EXPECT_EQ(nullptr, partBefore(parts[1]));
    EXPECT_EQ((std::vector<int>{-1, 0, 20, 30, 40}), box->values());
    EXPECT_EQ(2, parts[1]->retainCount());
    EXPECT_EQ("item->_parent==static_cast<Parent*>(this)",
              failure([&] { other->reposition(parts[1], &Part::compare); }));
}

TEST_F(ContainsTest, Iterate)
{
    {
        BoxParts::Iterate none(static_cast<Box*>(nullptr));
        EXPECT_EQ(nullptr, none.next());
        BoxParts::Iterate empty(box);
        EXPECT_EQ(nullptr, empty.next());
        box->add(parts[0]);
        EXPECT_EQ(nullptr, empty.next()) << "once at the end it stays there";
    }
    box->add(parts[1]);
    // The box holds 0 and 10. After 0 is returned the changes below make it 30, 0, 40, so the next
    // call yields 40. The successor must therefore be read when next() is called, not stored
    // beforehand.
    BoxParts::Iterate walk(box);
    std::vector<int> seen;
    while (Part* part = walk.next()) {
        seen.push_back(part->value);
        if (part == parts[0]) {
            box->add(parts[4]);  // behind the walk: met
            box->addFirst(parts[3]);  // in front of it: not met
            box->remove(parts[1]);  // not the child just returned
        }
    }
    EXPECT_EQ((std::vector<int>{0, 40}), seen);
}

TEST_F(ContainsTest, IterateWithRemove)
{
    for (int i = 0; i < 5; ++i)
        box->add(parts[i]);
    {
        // This iterator allows removing the child it has just returned, here at the start, in the
        // middle and at the end, and still visits all five.
        BoxParts::IterateWithRemove walk(box);
        std::vector<int> seen;
        while (Part* part = walk.next()) {
            seen.push_back(part->value);
            if (part->value % 20 == 0)  // 0 (the first), 20 and 40 (the last)
                walk.remove(part);
        }
        EXPECT_EQ((std::vector<int>{0, 10, 20, 30, 40}), seen);
        EXPECT_EQ((std::vector<int>{10, 30}), box->values());
    }
    BoxParts::IterateWithRemove walk(box);
    int visited = 0;
    while (Part* part = walk.next()) {
        ++visited;
        walk.remove(part);
    }
    EXPECT_EQ(2, visited);
    EXPECT_EQ(nullptr, box->BoxParts::first());
    EXPECT_EQ(nullptr, box->BoxParts::last());
}

TEST_F(ContainsTest, RemoveAllAndDestroyingTheParent)
{
    box->add(parts[0]);
    box->add(parts[1]);
    box->removeAll();
    EXPECT_EQ(nullptr, box->BoxParts::first());
    EXPECT_EQ(nullptr, boxOf(parts[0]));
    EXPECT_EQ(nullptr, partAfter(parts[0]));
    // Adding again works only because removeAll cleared the child's parent; otherwise add would
    // refuse it.
    box->add(parts[1]);
    EXPECT_EQ(parts[1], box->BoxParts::first());

    // The parent releases its children first to last; a child held elsewhere lives on, unlinked.
    std::vector<int> freed;
    Box* doomed = new Box;
    for (int v : {1, 2, 3}) {
        Part* part = new Part(v, &freed);
        doomed->add(part);
        // After this the parent holds the sole reference, so destroying the parent destroys the
        // part and fills the log.
        part->release();
    }
    doomed->add(parts[4]);
    doomed->release();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), freed);
    EXPECT_EQ(nullptr, boxOf(parts[4]));
    EXPECT_EQ(nullptr, partBefore(parts[4]));
}

TEST(Contains, DestroyingTheRootOfATreeFreesTheSubtree)
{
    std::vector<int> freed;
    Node* root = new Node(0, &freed);
    Node* kept = new Node(9, &freed);
    for (int v : {1, 2}) {
        Node* child = new Node(v, &freed);
        root->add(child);
        for (int w : {10 * v, 10 * v + 1}) {
            Node* grandchild = new Node(w, &freed);
            child->add(grandchild);
            grandchild->release();
        }
        child->release();
    }
    // The extra node becomes the third child of node 1. The test keeps its own reference, so 9
    // must be absent from the log after the root is gone.
    static_cast<NodeChildren*>(root->first())->add(kept);
    root->release();
    // A destructor's body runs before those of its bases, so each node logs itself before its
    // children are released: 0, then 1 with 10 and 11, then 2 with 20 and 21.
    EXPECT_EQ((std::vector<int>{0, 1, 10, 11, 2, 20, 21}), freed);
    EXPECT_EQ(nullptr, static_cast<NodeItem*>(kept)->parent());
    // This last release logs 9, so the log still has to be alive here.
    kept->release();
}

TEST(Contains, UncountedChildrenLeaveWhenDestroyed)
{
    Holder holder;
    Plain a(1), c(3);
    {
        Plain b(2);
        holder.add(&a);
        holder.add(&b);
        holder.add(&c);
        EXPECT_EQ(3, holder.count());
    }
    // The end of the inner block destroyed the middle child while linked; its neighbours must now
    // point at each other.
    EXPECT_EQ(&a, holder.first());
    EXPECT_EQ(&c, static_cast<PlainItem&>(a).next());
    EXPECT_EQ(&a, static_cast<PlainItem&>(c).previous());
    holder.removeAll();
    EXPECT_EQ(nullptr, static_cast<PlainItem&>(a).parent());
    {
        // Here the parent dies first, with c and a linked in that order, and must clear the links
        // of children that outlive it.
        Holder scoped;
        scoped.add(&a);
        scoped.addFirst(&c);
    }
    EXPECT_EQ(nullptr, static_cast<PlainItem&>(c).next());
}

// A counted child that is destroyed while still linked has been released once
// too often. Its neighbours are joined, and the relation does not release it again.
TEST(Contains, MiscountedChildIsUnlinkedNotReleasedTwice)
{
    std::vector<int> freed;
    Box* box = new Box;
    Part* a = new Part(1, &freed);
    Part* b = new Part(2, &freed);
    Part* c = new Part(3, &freed);
    for (Part* part : {a, b, c})
        box->add(part);
    // Each part starts at 1 and has 2 once added. These three releases leave the box as the sole
    // holder of each.
    a->release();
    c->release();
    b->release();
    b->release();  // one release too many: b is destroyed while linked
    EXPECT_EQ((std::vector<int>{2}), freed);
    EXPECT_EQ((std::vector<int>{1, 3}), box->values());
    EXPECT_EQ(a, partBefore(c));
    // The box releases the two remaining children in order, so 1 and 3 follow 2 in the log and 2
    // does not appear again.
    box->release();
    EXPECT_EQ((std::vector<int>{2, 1, 3}), freed);
}

}  // namespace
