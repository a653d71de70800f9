// The Queensland employment survey event: one student's answers to the four questions of the
// survey about a course (why the student trained, how satisfied the student was, whether the
// training was completed and what it did for the student's work or study). The answers live in
// the event's survey row, which goes with every save of the event. The view shows the heading and
// the footer only. GUI thread only.
#pragma once

#include "Events/EditEventDelegate.h"
#include "Events/ViewEventDelegate.h"
#include "entries/ChoiceEntries.h"

class EditEventDelegate_queenslandEmploymentSurvey : public EditEventDelegate {
public:
    static constexpr int Questions = 4;

    EditEventDelegate_queenslandEmploymentSurvey(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    // The survey row is written with the event, a new one inserted.
    void afterPrepare() override;
    // Each question's text above its answer.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    // question1 to question4 of the survey row, in order.
    fabrication::ChoiceEntry answerEntries[Questions];
};

class ViewEventDelegate_queenslandEmploymentSurvey : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};
