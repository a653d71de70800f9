// What carries a course template through the events that apply it to an enrolment: the template
// (the identity), where the sequence stands (the step being run and the one after it, a running
// day number, the last event saved and its date) and one item a module of the template with what
// the sequence has done to that module so far.
//
// The enrolment pages make it, the template picker can write the chosen template into it as its
// answer, and the event edit page reads and updates it, most fields directly. It holds no rows and
// is never saved. The state owns its items (retained by the list, released first to last when the
// state goes); items are only added, never removed. The step numbers other than Completion are the
// event edit page's: the state keeps them without reading them. GUI thread only.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comObject.h"
#include "values/comClock.h"
#include "values/varVariable.h"

class CourseTemplateState;

// One module of the template as the sequence has met it; keyed by the module, never changed.
class CourseTemplateModule : public com::Object, public com::Contains<CourseTemplateState, CourseTemplateModule>::Item {
public:
    explicit CourseTemplateModule(std::int32_t forModule) : module(forModule) {}

    const std::int32_t module;
    // The day at which the module was put into training.
    std::int32_t trainedDay = 0;
    std::uint8_t assessed = 0;
    std::uint8_t successful = 0;
    // Trained or assessed in an event of the sequence.
    std::uint8_t started = 0;
    // The module enrolment the sequence made for the module, if any.
    com::Retained<var::Identity> moduleEnrolment;
};

class CourseTemplateState : public var::Identity, public com::Contains<CourseTemplateState, CourseTemplateModule> {
public:
    using Modules = com::Contains<CourseTemplateState, CourseTemplateModule>;

    // The step of a template whose behaviour is a completion.
    static constexpr std::int32_t Completion = 1;

    // A state for the template (0: none chosen yet), at day 1 and not started; autoreleased.
    static CourseTemplateState* create(std::int32_t courseTemplate);

    void dealloc() override;

    std::int32_t step() const { return _step; }
    // The module's item, from the first; none when the module has none.
    bool findModule(std::int32_t module, CourseTemplateModule*& found) const;
    // The module's item, appended when there was none.
    CourseTemplateModule& moduleFor(std::int32_t module);
    // dayStep becomes the change of day, then day becomes the given one.
    void advanceTo(std::int32_t toDay);
    // The smallest day noted since it was last cleared; noting day 0 clears it.
    void noteDue(std::int32_t dueDay);
    void setNextStep(std::int32_t next) { nextStep = next; }
    // The pending next step is dropped.
    void beginStep(std::int32_t begun);

    com::Clock lastEventDate;
    // The trainer of the last event saved (0 for none), which the award events take on.
    std::int32_t lastTrainer = 0;
    std::int32_t day = 1;
    std::int32_t dayStep = 0;
    // 0: no day noted.
    std::int32_t nextDueDay = 0;
    // The step after the current event; 0 ends the sequence.
    std::int32_t nextStep = 0;
    std::int32_t lastEvent = 0;

private:
    explicit CourseTemplateState(std::int32_t courseTemplate) : Identity(courseTemplate) {}

    // 0: not started.
    std::int32_t _step = 0;
};
