// The reference-data variables: kinds, typed views and assignment within one kind only.
#include <gtest/gtest.h>

#include "reference/varReference.h"

namespace var_reference_test {

TEST(ReferenceVariable, KindsViewsAndAssignment)
{
    com::AutoreleaseScope scope;
    var::Classification* classification = var::Classification::create(com::String("1101"), com::String("Australia"));
    var::State* state = var::State::create(com::State(com::State::QLD));
    var::Suburb* suburb = var::Suburb::create(com::String("MILTON"), com::State(com::State::QLD), com::String("4064"));
    var::AvetmissStateVariable* avetmiss = var::AvetmissStateVariable::create();
    EXPECT_EQ(classification->kind(), 3);
    EXPECT_EQ(state->kind(), 12);
    EXPECT_EQ(suburb->kind(), 14);

    // Each answers its own view with itself, and only that one.
    var::Variable* const all[] = {classification, state, suburb, avetmiss};
    for (var::Variable* v : all) {
        var::Classification* asClassification = nullptr;
        var::State* asState = nullptr;
        var::Suburb* asSuburb = nullptr;
        EXPECT_EQ(v->asClassification(asClassification), v == classification);
        EXPECT_EQ(v->asState(asState), v == state);
        EXPECT_EQ(v->asSuburb(asSuburb), v == suburb);
        EXPECT_EQ(asClassification, v == classification ? classification : nullptr);
        EXPECT_EQ(asState, v == state ? state : nullptr);
        EXPECT_EQ(asSuburb, v == suburb ? suburb : nullptr);
    }

    // Another kind, or none, changes nothing.
    EXPECT_FALSE(suburb->assign(state));
    EXPECT_FALSE(state->assign(suburb));
    EXPECT_FALSE(classification->assign(nullptr));
    EXPECT_FALSE(avetmiss->assign(nullptr));
    EXPECT_FALSE(avetmiss->assign(state));
    EXPECT_STREQ(suburb->name().cString(), "MILTON");
    EXPECT_EQ(suburb->state().value(), com::State::QLD);
    EXPECT_STREQ(suburb->postcode().cString(), "4064");

    // The same kind copies every field; a later change to one leaves the other alone.
    var::Classification* copy = var::Classification::create();
    EXPECT_STREQ(copy->code().cString(), "");
    EXPECT_TRUE(copy->assign(classification));
    classification->setCode(com::String("1201"));
    classification->setText(com::String("New Zealand"));
    EXPECT_STREQ(copy->code().cString(), "1101");
    EXPECT_STREQ(copy->text().cString(), "Australia");

    var::Suburb* other =
        var::Suburb::create(com::String("PARRAMATTA"), com::State(com::State::NSW), com::String("2150"));
    EXPECT_TRUE(suburb->assign(other));
    EXPECT_STREQ(suburb->name().cString(), "PARRAMATTA");
    EXPECT_EQ(suburb->state().value(), com::State::NSW);
    EXPECT_STREQ(suburb->postcode().cString(), "2150");
    EXPECT_TRUE(state->assign(var::State::create(com::State(com::State::Overseas))));
    EXPECT_EQ(state->state().value(), 99);
}

}  // namespace var_reference_test
