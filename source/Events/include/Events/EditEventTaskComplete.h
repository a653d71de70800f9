// The task-complete event (EditEventDelegate.h): an outstanding task of the enrolment is done. A
// new one is opened for the task (EditEventPage::openTaskComplete); its EventTask part names the
// task and its subject is the task's name. A stored one shows its task and needs none handed
// over. GUI thread only.
#pragma once

#include "Events/EditEventDelegate.h"
#include "Events/ViewEventDelegate.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

class EditEventDelegate_taskComplete : public EditEventDelegate {
public:
    using EditEventDelegate::EditEventDelegate;
    static void create(EditEventPage& page, Item* type);
    // The delegate of a new event for the task the identity names (retained).
    static void createWithTask(EditEventPage& page, Item* type, var::Identity* task);

    // e::Assertion "_addWithTask" without a task: only the opener makes a new one.
    void initNew() override;
    // The task's name links to the task ("EditTaskPage" by name, the task's number).
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void openTask(qv::Link* link);

    com::Retained<var::Identity> task;
};

class ViewEventDelegate_taskComplete : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void openTask(qv::Link* link);
};
