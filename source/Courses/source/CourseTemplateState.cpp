/*
 * Tracks a course template's progress: current day, next due day, step counters and one record per
 * module. moduleFor makes a missing record and keeps it, while findModule only looks.
 */
#include "Courses/CourseTemplateState.h"

CourseTemplateState* CourseTemplateState::create(std::int32_t courseTemplate)
{
    return com::autorelease(new CourseTemplateState(courseTemplate));
}

void CourseTemplateState::dealloc()
{
    Modules::removeAll();
    Identity::dealloc();
}

bool CourseTemplateState::findModule(std::int32_t module, CourseTemplateModule*& found) const
{
    Modules::Iterate walk(this);
    while (CourseTemplateModule* item = walk.next()) {
        if (item->module == module) {
            found = item;
            return true;
        }
    }
    found = nullptr;
    return false;
}

CourseTemplateModule& CourseTemplateState::moduleFor(std::int32_t module)
{
    CourseTemplateModule* item = nullptr;
    if (findModule(module, item))
        return *item;
    com::Retained<CourseTemplateModule> made;
    made.adopt(new CourseTemplateModule(module));
    Modules::add(made);
    return *made;
}

void CourseTemplateState::advanceTo(std::int32_t toDay)
{
    // Computed before day is overwritten: going from day 3 to day 10 gives dayStep 7.
    dayStep = toDay - day;
    day = toDay;
}

void CourseTemplateState::noteDue(std::int32_t dueDay)
{
    // Zero stands for no due day yet; after that a due day is taken only if it is earlier.
    if (nextDueDay == 0 || dueDay < nextDueDay)
        nextDueDay = dueDay;
}

void CourseTemplateState::beginStep(std::int32_t begun)
{
    nextStep = 0;
    _step = begun;
}
