#include "Events/EditEventTaskComplete.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "toolkit/qvLink.h"

namespace editeventtask {

// The task's label and its name as a link to the task, greyed without the view right on tasks;
// the link carries the task's identity.
void writeTask(fabrication::FormWriter& form, TaskRefer& task, void (*bind)(qv::Link*, void*), void* owner)
{
    form.writeFieldLabel(com::String("{Task}"), true);
    if (task.isNull())
        return;
    form.writeTextLink(entryRight(CHOICE(Entry, task), fabrication::Right::View),
                       task.name.isNull() ? com::String("") : task.name.displayText(), com::String("View {Task}"));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink())) {
        link->setParameterObject(var::Identity::create(task.identity()));
        bind(link, owner);
    }
}

// The task's own page, by name ("EditTaskPage", the task's number); asked again when used.
qv::Page* taskPage(qv::Link* link)
{
    auto* task = dynamic_cast<var::Identity*>(link != nullptr ? link->parameterObject() : nullptr);
    if (task == nullptr || task->identity() == 0)
        return nullptr;
    PageArguments arguments;
    arguments.number = task->identity();
    return PageFactories::makePage("EditTaskPage", arguments);
}

}  // namespace editeventtask

EditEventPage* EditEventPage::createTaskComplete(var::Identity* enrolment, var::Identity* task)
{
    EditEventPage* page = createWithDelegate(nullptr, enrolment);
    EditEventDelegate_taskComplete::createWithTask(*page, CHOICE(EventType, taskComplete), task);
    return page;
}

void EditEventPage::openTaskComplete(fabrication::EntryStart& opener, var::Identity* enrolment, var::Identity* task)
{
    startFromOpener(opener, createTaskComplete(enrolment, task));
}

void EditEventDelegate_taskComplete::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_taskComplete>(page, type);
}

void EditEventDelegate_taskComplete::createWithTask(EditEventPage& page, Item* type, var::Identity* task)
{
    events::attachNew<EditEventDelegate_taskComplete>(page, type)->task = task;
}

void EditEventDelegate_taskComplete::initNew()
{
    if (!task || task->identity() == 0)
        throw e::Assertion("_addWithTask", __FILE__, __LINE__);
    EventAlter::Task& part = record().task;
    part.setPresent(true);
    // The task may have gone since the opener listed it: a missing record, not our fault.
    if (!part.task.loadReferred(task->identity()))
        throw e::RecordNotFound();
    record().subject.assign(part.task.name);
}

void EditEventDelegate_taskComplete::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    editeventtask::writeTask(
        form, record().task.task,
        [](qv::Link* link, void* owner) {
            link->action().bind(static_cast<EditEventDelegate_taskComplete*>(owner),
                                &EditEventDelegate_taskComplete::openTask);
        },
        this);
    writeSubjectAndComment(form);
}

void EditEventDelegate_taskComplete::openTask(qv::Link* link)
{
    if (qv::Page* shown = editeventtask::taskPage(link))
        page().startPageInProcess(shown);
}

void ViewEventDelegate_taskComplete::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_taskComplete>(page, type);
}

void ViewEventDelegate_taskComplete::write(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeHeader(form);
    editeventtask::writeTask(
        form, eventQuery().eventTaskTask,
        [](qv::Link* link, void* owner) {
            link->action().bind(static_cast<ViewEventDelegate_taskComplete*>(owner),
                                &ViewEventDelegate_taskComplete::openTask);
        },
        this);
    writeFooter(form);
}

void ViewEventDelegate_taskComplete::openTask(qv::Link* link)
{
    if (qv::Page* shown = editeventtask::taskPage(link))
        page().startPageInProcess(shown);
}
