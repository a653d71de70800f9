// The training plan events (EditEventTrain.h): a plan names the trainer, the proposed
// commencement and completion and the scheduled modules with their proposed dates (and, for a
// VET FEE-HELP course, the units of study with their census dates); a revised plan a new trainer,
// completion and the modules scheduled again. Module dates of a plan count from its proposed
// commencement when it has one. A plan can take its trainer, dates and per-module dates from a
// course template of the course, and enrol the template's units of study.
//
// A plan made without dates (the course template behaviour, or an existing plan none of whose
// modules has a proposed start or end) leaves the proposed dates of its rows switched off and
// empty; otherwise a scheduled row needs both. GUI thread only.
#pragma once

#include "Events/EditEventTrain.h"
#include "Events/ViewEventDelegate.h"
#include "values/varVariable.h"

class EditEventDelegate_trainingPlan : public EditEventDelegate_train {
public:
    class TrainingPlanGrid : public ScheduledGrid {
    public:
        using ScheduledGrid::ScheduledGrid;
    };

    EditEventDelegate_trainingPlan(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);
    // The plan without proposed dates.
    static void createWithoutDates(EditEventPage& page, Item* type);

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void afterPrepare() override;
    qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) override;
    bool validateEntry(fabrication::Entry* entry) override;
    void fillNewFromEnrolment() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeMenu(fabrication::MenuWriter& writer) override;
    void unitOfStudyRowAdded(EditEventDelegate::UnitOfStudy& row) override;
    fabrication::DateEntry* commencementEntry() override { return &commencementDateEntry; }
    void refreshScheduledMenu() override { planGrid.refreshMenu(); }
    bool baseDate(OptionalDate& out) override;

    // The template's trainer, dates and module dates and unit-of-study links on the plan's rows
    // (the rows of modules the enrolment lacks are left alone).
    void applyCourseTemplate(std::int32_t courseTemplate);
    // The template's units of study on the plan, made where missing, with their dates, and the
    // modules linked to them.
    void enrolCourseTemplateUnits(std::int32_t courseTemplate);
    // Whether the enrolment's course offers VET FEE-HELP: the census grid and "Enrol" only then.
    bool vetFeeHelpCourse() const;

    TrainerEntry trainerEntry;
    fabrication::DateEntry commencementDateEntry;
    fabrication::DateEntry completionDateEntry;
    CensusGrid censusGrid;
    TrainingPlanGrid planGrid;

private:
    // The course template picker of the enrolment's course, answering into the holder.
    void askForTemplate(const char* title,
                        void (EditEventDelegate_trainingPlan::*then)(qv::Page*, com::Object*, bool&));
    void applyLink(qv::Link*);
    void enrolLink(qv::Link*);
    void templateToApply(qv::Page*, com::Object* answer, bool&);
    void templateToEnrol(qv::Page*, com::Object* answer, bool&);
    // The module's link to the template row's unit of study: none unlinks it; a unit the plan
    // does not show leaves it as it was.
    void linkToTemplateUnit(Module& row, std::int32_t unitOfStudy);
    UnitOfStudy* unitRowFor(std::int32_t unitOfStudy) const;
    Module* moduleRowFor(std::int32_t module) const;

    com::Retained<var::Identity> _chosenTemplate;
    // The commencement last seen, to tell a real change from a repeated report; 0 for none.
    std::int32_t _commencementDay = 0;
};

class EditEventDelegate_trainingPlanRevised : public EditEventDelegate_train {
public:
    EditEventDelegate_trainingPlanRevised(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    void afterPrepare() override;
    qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) override;
    void fillNewFromEnrolment() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void refreshScheduledMenu() override { scheduledGrid.refreshMenu(); }

    TrainerEntry trainerEntry;
    fabrication::DateEntry completionDateEntry;
    // Kept with the family's rows; a revised plan never shows units of study.
    CensusGrid censusGrid;
    ScheduledGrid scheduledGrid;
};

// The plan as the event view shows it: the assigned trainer and the proposed dates under
// "Scheduled {Course} {Enrolment}", then the modules.
class ViewEventDelegate_trainingPlan : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_trainingPlanRevised : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};
