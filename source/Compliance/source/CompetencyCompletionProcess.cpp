/*
 * Runs the export task as a setup page followed by a progress page, both working on one shared
 * detail object, and pushes a success page once the task completes. The setup page writes the
 * chosen year and state source into the detail, remembers the source as a setting and steps
 * forward; the progress page then starts a thread over the same detail. How the thread ends
 * decides the way out: a completed run steps forward, a stopped one steps back with a notice, and
 * one with a trace goes to the inherited handling. A pending flag keeps rebuilds of the progress
 * page from starting further runs.
 */
#include "Compliance/CompetencyCompletionProcess.h"

#include "Application/Application.h"
#include "Compliance/CompetencyCompletionSuccessPage.h"
#include "Compliance/CompetencyCompletionThread.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "formats/Json.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

namespace competencycompletionprocess {

// The target and the answer of the task's completion: a plain process cannot be the target, and
// the closure does not retain what it is bound to.
class Completion : public com::Object {
public:
    explicit Completion(CompetencyCompletionDetail* detail) : _detail(detail) {}
    void dealloc() override
    {
        _detail.clear();
        com::Object::dealloc();
    }
    // Only adapts the member signature the closure needs: the held detail takes the place of the
    // answer argument, which is ignored, and the static didComplete does the work.
    void completed(qv::Page* sender, com::Object*, bool&)
    {
        CompetencyCompletionProcess::didComplete(sender, _detail.get());
    }

private:
    com::Retained<CompetencyCompletionDetail> _detail;
};

}  // namespace competencycompletionprocess

// ---- CompetencyCompletionProcess ----------------------------------------------------------------

void CompetencyCompletionProcess::appendSteps(qv::Process& process)
{
    // The one detail of this task: what the setup page stores in it is what the thread reads and
    // the success page shows, so both steps and the completion must be given this same object.
    CompetencyCompletionDetail* detail = CompetencyCompletionDetail::create();
    process.appendStep(CompetencyCompletionSetupPage::create(detail));
    process.appendStep(CompetencyCompletionPage::create(detail));
    auto* completion = com::autorelease(new competencycompletionprocess::Completion(detail));
    process.setCompletion(qv::Page::Completion(completion, &competencycompletionprocess::Completion::completed),
                          completion);
    process.setName(com::String("Competency Completion"));
}

CompetencyCompletionProcess* CompetencyCompletionProcess::create()
{
    // Autoreleased at once, so that a failure below lets the half-made process go.
    auto* process = com::autorelease(new CompetencyCompletionProcess());
    appendSteps(*process);
    return process;
}

void CompetencyCompletionProcess::didComplete(qv::Page* sender, com::Object* answer)
{
    com::Object::assertValid(sender, "sender", __FILE__, __LINE__);
    // An answer of another type, or none, ends here quietly and no success page is pushed; a
    // missing sender is checked by the assertion above.
    auto* detail = dynamic_cast<CompetencyCompletionDetail*>(answer);
    if (detail == nullptr)
        return;
    sender->pushPage(CompetencyCompletionSuccessPage::create(detail));
}

// ---- CompetencyCompletionSetupPage --------------------------------------------------------------

CompetencyCompletionSetupPage::CompetencyCompletionSetupPage(CompetencyCompletionDetail* detail)
    : EntryPage(com::String("Setup")), yearEntry(*this, form.year), stateEntry(*this, form.competencyCompletionState),
      _detail(detail)
{}

CompetencyCompletionSetupPage* CompetencyCompletionSetupPage::create(CompetencyCompletionDetail* detail)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    auto* page = com::autorelease(new CompetencyCompletionSetupPage(detail));
    // The form starts from the detail's year and a default source. Both are set before the entries
    // are prepared; afterLoad may still replace the source, but not the year.
    page->form.year.storage().set(detail->year());
    page->form.competencyCompletionState.setItem(CHOICE(CompetencyCompletionState, enrolmentReportTo));
    page->prepareEntries();
    return page;
}

void CompetencyCompletionSetupPage::dealloc()
{
    _detail.clear();
    EntryPage::dealloc();
}

// Puts the source remembered by continueExport back into the form. With no setting, no "state"
// text in it, or a name that matches no item, the default from create stays.
void CompetencyCompletionSetupPage::afterLoad()
{
    json::JsonObject* stored = nullptr;
    try {
        if (!Application::singleton()->settingLoad(stored, com::String(SettingName)) || stored == nullptr)
            return;
    } catch (com::Exception&) {
        // A setting that cannot be read only loses the remembered source: the default stays.
        return;
    }
    com::String name;
    if (!stored->findString(name, "state"))
        return;
    framework::ModelOfChoiceItem* item = nullptr;
    // The setting holds the item's name, so the lookup goes by name and changes the form only when
    // an item is found.
    if (schema::CompetencyCompletionState_->findItemByName(item, com::Atom::intern(name.text())))
        form.competencyCompletionState.setItem(item);
}

void CompetencyCompletionSetupPage::writeBody(fabrication::SectWriter& writer)
{
    fabrication::FormWriter rows(writer, false);
    rows.writeEntry(yearEntry);
    rows.writeEntry(stateEntry);
}

void CompetencyCompletionSetupPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Continue Export"));
    writer.linkAction().bind(this, &CompetencyCompletionSetupPage::continueExport);
}

void CompetencyCompletionSetupPage::documentTitle(com::String& out)
{
    out = com::String("Competency Completion Export Setup");
}

void CompetencyCompletionSetupPage::continueExport(qv::Link*)
{
    framework::ModelOfChoiceItem* source = form.competencyCompletionState.item();
    // The queries need one of the three sources to tell a row's state.
    if (source == nullptr) {
        showAttention(com::String("{Search.competencyCompletionState} cannot be left blank!"));
        return;
    }
    // The detail is written only after the source has been checked, and before nextStep, since the
    // next page hands this detail to its thread.
    _detail->setYear(form.year.storage().value());
    _detail->setStateSource(source);
    com::Retained<json::JsonObject> settings = json::JsonObject::create();
    settings->replaceString("state", com::String(com::Atom::text(source->name())));
    Application::singleton()->settingSave(com::String(SettingName), settings);
    nextStep();
}

// ---- CompetencyCompletionPage -------------------------------------------------------------------

CompetencyCompletionPage::CompetencyCompletionPage(CompetencyCompletionDetail* detail)
    : ProgressPage(com::String("AQTF Competency Completion Export")), _detail(detail)
{}

CompetencyCompletionPage* CompetencyCompletionPage::create(CompetencyCompletionDetail* detail)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    return com::autorelease(new CompetencyCompletionPage(detail));
}

void CompetencyCompletionPage::dealloc()
{
    _thread.clear();
    _detail.clear();
    ProgressPage::dealloc();
}

void CompetencyCompletionPage::documentTitle(com::String& out)
{
    out = com::String("AQTF Competency Completion Export");
}

void CompetencyCompletionPage::stepUndone()
{
    // Arms the run again, so that coming back to this page after the step was undone starts a new
    // thread instead of showing the page without one.
    ProgressPage::stepUndone();
    _pending = true;
}

qv::Thread* CompetencyCompletionPage::makeThread()
{
    // Every build of the page asks; the run is once each time the task comes forward to it.
    if (!_pending)
        return nullptr;
    // Cleared before the thread is made, so the next build of the page returns null above and
    // leaves the running thread alone.
    _pending = false;
    _thread = CompetencyCompletionThread::create(this, progress(), _detail.get());
    return _thread.get();
}

void CompetencyCompletionPage::threadDidFinish(e::Trace* trace)
{
    // The result has to be read before the thread is released on the next line. It is also false
    // when no thread is held.
    const bool written = _thread && _thread->completed();
    _thread.clear();
    if (trace != nullptr) {
        // With a trace the page stays where it is. The pending flag remains false, so a mere
        // rebuild does not repeat the failed run; stepUndone arms it again.
        EntryPage::threadDidFinish(trace);
        return;
    }
    // The steps below can take this page off the task and drop its last reference, while members
    // are still used afterwards; this reference keeps it alive until the method returns.
    com::Retained<CompetencyCompletionPage> keep = this;
    if (written) {
        nextStep();
        return;
    }
    // A stopped run wrote nothing over the earlier files: there is nothing to show them.
    _pending = true;
    previousStep();
    // The notice belongs on the page now in front, which is looked up only after stepping back. If
    // that is still this page, or there is none, no notice is shown.
    qv::Page* fore = nullptr;
    if (forePage(fore) && fore != nullptr && fore != this)
        fore->showAttention(com::String(CancelledText));
}
