// Variables that hold references: pairs of variables and pointers to objects.
#include "values/varPair.h"
#include "values/varPointer.h"

#include "ContainerTestObjects.h"

#include <gtest/gtest.h>

using containers_test::Thing;

namespace {

// A second object type, so that two pointer variables can share a kind and still differ in type.
class Other : public com::Object {};

TEST(VarPair, KindsViewsAndAssignment)
{
    com::AutoreleaseScope scope;
    var::Identity* a = var::Identity::create(1);
    var::Identity* b = var::Identity::create(2);
    auto* pair = var::Pair<var::Identity, var::Identity>::create(a, b);
    EXPECT_EQ(8, pair->kind());
    var::Identity* identity = nullptr;
    var::String* text = nullptr;
    EXPECT_FALSE(pair->asIdentity(identity));
    EXPECT_FALSE(pair->asString(text));
    EXPECT_EQ(nullptr, identity);
    // One count comes from create() and goes when the scope drains; the other is the pair's.
    EXPECT_EQ(2, a->retainCount());

    auto* copy = var::Pair<var::Identity, var::Identity>::create(b, b);
    EXPECT_FALSE(copy->assign(a));
    EXPECT_FALSE(copy->assign(nullptr));
    EXPECT_EQ(b, copy->first());
    EXPECT_TRUE(copy->assign(pair));
    EXPECT_EQ(a, copy->first());
    EXPECT_EQ(b, copy->second());
    // The count of a is its own, the pair's and the copy's. b stood at 4, as the copy held it
    // twice, and assigning gave one of those back.
    EXPECT_EQ(3, a->retainCount());
    EXPECT_EQ(3, b->retainCount());
}

TEST(VarPointer, AssignOnlyFromTheSameType)
{
    // Made outside the scope, so the test owns one count of each and must release them itself at
    // the end.
    Thing* thing = new Thing(1);
    Thing* another = new Thing(2);
    Other* other = new Other;
    {
        com::AutoreleaseScope scope;
        auto* pointer = var::Pointer<Thing>::create(thing);
        auto* foreign = var::Pointer<Other>::create(other);
        EXPECT_EQ(9, pointer->kind());
        EXPECT_EQ(9, foreign->kind());
        // Both variables have kind 9, so the kind alone can't allow an assignment; the type of the
        // object pointed to has to match.
        EXPECT_FALSE(pointer->assign(foreign));
        EXPECT_EQ(thing, pointer->object());
        auto* same = var::Pointer<Thing>::create(another);
        EXPECT_TRUE(same->assign(pointer));
        EXPECT_EQ(thing, same->object());
        EXPECT_EQ(3, thing->retainCount());
        // The assignment let go of the object held before, which leaves only the test's own count.
        EXPECT_EQ(1, another->retainCount());
    }
    EXPECT_EQ(1, thing->retainCount());
    EXPECT_EQ(1, other->retainCount());
    thing->release();
    another->release();
    other->release();
}

}  // namespace
