// The state that carries a course template through the events applying it: its start, the module
// items it keeps, and how the due day, the day and the steps move.
#include <gtest/gtest.h>

#include <vector>

#include "Courses/CourseTemplateState.h"
#include "core/comObject.h"

namespace {

// Drives a course template state directly, without a page or a database, each case opening an
// autorelease scope before it makes its states. The cases read the public fields after each call,
// so they fix what a call leaves behind as well as what it returns. Zero is the resting value of
// the due day, the pending step and the last event, while the day itself starts at 1.
TEST(CourseTemplateState, StartsAtDayOneNotStartedWithNoModules)
{
    com::AutoreleaseScope scope;
    CourseTemplateState* state = CourseTemplateState::create(12);
    EXPECT_EQ(state->identity(), 12);
    EXPECT_EQ(state->day, 1);
    EXPECT_EQ(state->step(), 0);
    EXPECT_EQ(state->dayStep, 0);
    EXPECT_EQ(state->nextDueDay, 0);
    EXPECT_EQ(state->nextStep, 0);
    EXPECT_EQ(state->lastEvent, 0);
    EXPECT_TRUE(state->lastEventDate.isNull());
    EXPECT_EQ(state->Modules::count(), 0);
    // A state for the template picker to fill.
    EXPECT_EQ(CourseTemplateState::create(0)->identity(), 0);
}

TEST(CourseTemplateState, KeepsOneItemAModuleInTheOrderFirstAskedFor)
{
    com::AutoreleaseScope scope;
    com::Retained<CourseTemplateState> state = CourseTemplateState::create(1);
    // Starts on a module of another state, so that the null expected below shows a failed search
    // clearing the pointer.
    CourseTemplateModule* found = &CourseTemplateState::create(2)->moduleFor(9);
    EXPECT_FALSE(state->findModule(40, found));
    EXPECT_EQ(found, nullptr);

    CourseTemplateModule& first = state->moduleFor(40);
    first.trainedDay = 3;
    CourseTemplateModule& second = state->moduleFor(41);
    // Asked for again after 41 was added, module 40 is still the same object, so a reference taken
    // earlier stays good and its trained day of 3 is kept.
    EXPECT_EQ(&state->moduleFor(40), &first);
    EXPECT_EQ(state->moduleFor(40).trainedDay, 3);
    EXPECT_EQ(state->Modules::count(), 2);
    EXPECT_EQ(state->Modules::first(), &first);
    EXPECT_EQ(state->Modules::last(), &second);
    EXPECT_EQ(second.module, 41);
    EXPECT_EQ(second.trainedDay + second.assessed + second.successful + second.started, 0);
    EXPECT_FALSE(second.moduleEnrolment);
    ASSERT_TRUE(state->findModule(41, found));
    EXPECT_EQ(found, &second);
}

TEST(CourseTemplateState, TheDueDayKeepsTheSmallestUntilDayZeroClearsIt)
{
    com::AutoreleaseScope scope;
    CourseTemplateState* state = CourseTemplateState::create(1);
    // The rows share one state, so each builds on the one before: 7 is passed over while 3 is
    // held, but taken once 0 has cleared it.
    const struct {
        int noted;
        int kept;
    } steps[] = {{5, 5}, {3, 3}, {7, 3}, {0, 0}, {7, 7}};
    for (const auto& each : steps) {
        state->noteDue(each.noted);
        EXPECT_EQ(state->nextDueDay, each.kept) << "after noting " << each.noted;
    }
}

TEST(CourseTemplateState, AdvancingKeepsTheChangeOfDayAndBeginningAStepDropsThePendingOne)
{
    com::AutoreleaseScope scope;
    CourseTemplateState* state = CourseTemplateState::create(1);
    state->advanceTo(10);
    // The change is the new day less the old one: 10 - 1 = 9 from the starting day, then 0 - 10 =
    // -10 for a move back.
    EXPECT_EQ(state->dayStep, 9);
    EXPECT_EQ(state->day, 10);
    state->advanceTo(0);
    EXPECT_EQ(state->dayStep, -10);
    EXPECT_EQ(state->day, 0);

    state->setNextStep(4);
    EXPECT_EQ(state->nextStep, 4);
    // The step begun is the one passed in, not the pending 4, which is set back to 0.
    state->beginStep(CourseTemplateState::Completion);
    EXPECT_EQ(state->step(), CourseTemplateState::Completion);
    EXPECT_EQ(state->nextStep, 0);
}

}  // namespace
