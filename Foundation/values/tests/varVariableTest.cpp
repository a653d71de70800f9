/*
 * Checks variables for identities, strings, booleans and AVETMISS states through their kind
 * numbers, their views and assign(). A view works as a checked downcast that fills an
 * out-parameter, and assign() takes a value only from a variable of the same kind. Each test opens
 * an AutoreleaseScope first, since create() hands out autoreleased objects that the tests do not
 * release.
 */
#include "values/varVariable.h"

#include <gtest/gtest.h>

using avetmiss::AvetmissState;
using var::AvetmissStateVariable;

namespace {

TEST(Variable, KindsAndViews)
{
    com::AutoreleaseScope scope;
    var::Identity* identity = var::Identity::create(42);
    var::String* text = var::String::create(com::String("hello"));
    var::Boolean* flag = var::Boolean::create(true);
    EXPECT_EQ(identity->kind(), 6);
    EXPECT_EQ(text->kind(), 13);
    EXPECT_EQ(flag->kind(), 2);
    EXPECT_EQ(identity->autoreleaseCount(), 1);

    // Each answers only its own view, with itself; the others leave the out-parameter alone.
    var::Variable* const all[] = {identity, text, flag};
    for (var::Variable* v : all) {
        // The address is a marker and is never followed. Starting from null could not tell a view
        // that leaves the parameter alone from one that sets it to null on refusal.
        var::Identity* asIdentity = reinterpret_cast<var::Identity*>(uintptr_t(0x1234));
        var::String* asString = reinterpret_cast<var::String*>(uintptr_t(0x1234));
        var::Boolean* asBoolean = reinterpret_cast<var::Boolean*>(uintptr_t(0x1234));
        var::State* asState = reinterpret_cast<var::State*>(uintptr_t(0x1234));
        // Comparing the pointers gives the expected answer for all three variables with the same
        // lines: true just for the object that the view belongs to.
        EXPECT_EQ(v->asIdentity(asIdentity), v == identity);
        EXPECT_EQ(v->asString(asString), v == text);
        EXPECT_EQ(v->asBoolean(asBoolean), v == flag);
        // None of the three is a state, so this view refuses each time and the marker must still
        // be there.
        EXPECT_FALSE(v->asState(asState));
        EXPECT_EQ(asIdentity, v == identity ? identity : reinterpret_cast<var::Identity*>(uintptr_t(0x1234)));
        EXPECT_EQ(asString, v == text ? text : reinterpret_cast<var::String*>(uintptr_t(0x1234)));
        EXPECT_EQ(asBoolean, v == flag ? flag : reinterpret_cast<var::Boolean*>(uintptr_t(0x1234)));
        EXPECT_EQ(asState, reinterpret_cast<var::State*>(uintptr_t(0x1234)));
        EXPECT_EQ(v->retainCount(), 1);  // views lend, they do not retain
    }
}

TEST(Variable, AssignOnlyFromTheSameKind)
{
    com::AutoreleaseScope scope;
    var::String* text = var::String::create(com::String("keep"));
    var::Identity* identity = var::Identity::create(7);
    var::Boolean* flag = var::Boolean::create(false);

    // A refused assignment changes nothing, so the text is still "keep".
    EXPECT_FALSE(text->assign(identity));
    EXPECT_STREQ(text->text().cString(), "keep");
    EXPECT_FALSE(identity->assign(text));
    EXPECT_FALSE(flag->assign(identity));
    EXPECT_FALSE(text->assign(nullptr));

    var::String* other = var::String::create(com::String("shared"));
    EXPECT_TRUE(text->assign(other));
    EXPECT_STREQ(text->text().cString(), "shared");
    // The assigned text shares the source's buffer; the characters are not copied.
    EXPECT_EQ(text->text().ref(), other->text().ref());  // one buffer

    EXPECT_TRUE(identity->assign(var::Identity::create(-3)));
    EXPECT_EQ(identity->identity(), -3);
    EXPECT_TRUE(flag->assign(var::Boolean::create(true)));
    EXPECT_TRUE(flag->value());
    EXPECT_STREQ(var::String::create()->text().cString(), "");
}

TEST(Variable, AvetmissState)
{
    com::AutoreleaseScope scope;
    AvetmissStateVariable* variable = AvetmissStateVariable::create();
    EXPECT_EQ(variable->kind(), 1);
    // A new variable holds 0, which the AvetmissState constructor would refuse, so readers can't
    // count on a valid state here.
    EXPECT_EQ(variable->state().value(), 0);
    variable->set(42);  // stored without a check
    EXPECT_EQ(variable->state().value(), 42);
    var::Identity* asIdentity = nullptr;
    EXPECT_FALSE(variable->asIdentity(asIdentity));
    EXPECT_FALSE(variable->assign(nullptr));
    // 3 would be a valid state number, but an identity is another kind of variable and is refused
    // whatever it holds.
    EXPECT_FALSE(variable->assign(var::Identity::create(3)));
    AvetmissStateVariable* other = AvetmissStateVariable::create();
    other->set(AvetmissState::NCVER);
    EXPECT_TRUE(variable->assign(other));
    EXPECT_STREQ(variable->state().code(), "NCVER");
}

}  // namespace
