/*
 * Runs an ordered list of pages as steps, with one current step and a parent page that the process
 * hangs under. Steps are appended first, then setParent starts the process and closes the list.
 * Each move asks ForeChanging for permission, gets rid of child processes and asks the steps being
 * left before the current step changes. Running off either end hands control to the parent, and
 * questions the process can't answer go up to it too.
 */
#include "toolkit/qvProcess.h"

#include "core/comException.h"
#include "toolkit/qvPageController.h"

namespace qv {

namespace {

void assertThis(const Process* process) { com::Object::assertValid(process, "this", __FILE__, __LINE__); }

}  // namespace

Process* Process::create(PageToBecomeFore* pageToBecomeForeOnCompletion)
{
    if (pageToBecomeForeOnCompletion != nullptr)
        com::Object::assertValid(pageToBecomeForeOnCompletion, "pageToBecomeForeOnCompletion", __FILE__, __LINE__);
    Process* process = com::autorelease(new Process());
    process->_pageToBecomeFore = pageToBecomeForeOnCompletion;
    return process;
}

Process::Process() : _name("Steps") {}

void Process::dealloc()
{
    // Reset before the steps are removed, so that it never points at a page already gone.
    _current = nullptr;
    removeAll();
    _answer.clear();
    _completion.clear();
    _pageToBecomeFore.clear();
    com::Object::dealloc();
}

void Process::getTitle(com::String& title, com::String& detail)
{
    // A single step speaks for the whole process; otherwise only the title is set and detail stays
    // as the caller passed it.
    if (stepCount() == 1) {
        first()->getTitle(title, detail);
        return;
    }
    title = _name;
}

void Process::complete(Page* parent, bool& accepted)
{
    // Both are copied to locals because the callback may replace the completion or release the
    // process while it runs.
    Page::Completion completion = _completion;
    com::Retained<com::Object> answer = _answer;
    completion.call(parent, answer.get(), accepted);
}

// ---- Building -----------------------------------------------------------------------------------

void Process::appendStep(Page* page)
{
    assertThis(this);
    if (page == nullptr)
        return;
    // Appended to a running process, the step would be passed over or reached with what its
    // builder meant for the steps before it: a process is built whole, then started.
    if (_parent != nullptr)
        throw e::Assertion("_parent==0", __FILE__, __LINE__);
    com::Object::assertValid(page, "step", __FILE__, __LINE__);
    add(page);
    // The first step appended becomes the current one, while the name keeps following the latest
    // step until setName fixes it.
    if (_current == nullptr)
        _current = page;
    if (_nameFollowsSteps)
        _name = page->title();
}

void Process::setName(const com::String& name)
{
    _name = name;
    _nameFollowsSteps = false;
}

void Process::setCompletion(const Page::Completion& completion, com::Object* answer)
{
    if (answer != nullptr)
        com::Object::assertValid(answer, "answer", __FILE__, __LINE__);
    _completion = completion;
    _answer = answer;
}

void Process::setPageToBecomeForeOnCompletion(PageToBecomeFore* target)
{
    if (_parent != nullptr)
        throw e::Assertion("_parent==0", __FILE__, __LINE__);
    _pageToBecomeFore = target;
}

void Process::setParent(Page* page)
{
    if (page == nullptr)
        throw e::Assertion("page!=0", __FILE__, __LINE__);
    if (_parent != nullptr)
        throw e::Assertion("_parent==0", __FILE__, __LINE__);
    _parent = page;
}

void Process::forgetParent(Page* page)
{
    // A page that is not the parent changes nothing, so a late call from a former parent can't cut
    // off the present one.
    if (_parent == page)
        _parent = nullptr;
}

// ---- Queries ------------------------------------------------------------------------------------

bool Process::currentStep(Page*& out) const
{
    out = _current;
    return out != nullptr;
}

bool Process::indexOfStep(int& out, Page* page) const
{
    int index = 0;
    for (Page* step = first(); step != nullptr; step = step->next(), ++index)
        if (step == page) {
            out = index;
            return true;
        }
    return false;
}

int Process::indexOfCurrentStep() const
{
    int index = 0;
    // Zero means either the first step or no current step; currentStep tells the two apart.
    return _current != nullptr && indexOfStep(index, _current) ? index : 0;
}

bool Process::stepAt(Page*& out, int index) const
{
    out = stepAtIndex(index);
    return out != nullptr;
}

Page* Process::stepAtIndex(int index) const
{
    if (index < 0)
        return nullptr;
    Page* step = first();
    for (int i = 0; step != nullptr && i < index; ++i)
        step = step->next();
    return step;
}

bool Process::findController(PageController*& out)
{
    out = nullptr;
    return _parent != nullptr && _parent->findController(out);
}

bool Process::homePage(Page*& out)
{
    out = nullptr;
    return _parent != nullptr && _parent->homePage(out);
}

PageWindow* Process::findWindow() { return _parent != nullptr ? _parent->findWindow() : nullptr; }

bool Process::forePage(Page*& out)
{
    out = nullptr;
    // Unlike the lookups above, this one goes down through the current step rather than up to the
    // parent.
    return _current != nullptr && _current->forePage(out);
}

// ---- Moves --------------------------------------------------------------------------------------

bool Process::becomeForeStep(PageToBecomeFore* target)
{
    assertThis(this);
    com::Object::assertValid(target, "pageToBecomeFore", __FILE__, __LINE__);
    Page* step = target->page();
    com::Object::assertValid(step, "step", __FILE__, __LINE__);
    // Pages called below may drop the last outside reference, so the process holds itself until
    // the move is over.
    com::Retained<Process> keep = this;
    ForeChanging changing(this);
    if (!changing.mayBecomeFore(step))
        return false;
    // Already at this step: only a child process running on top of it has to go.
    if (step == _current)
        return step->revokeChildProcess(target);
    if (_current != nullptr && step == _current->next()) {
        if (!_current->revokeChildProcess(target) || !_current->agreesToRevokeFore(target))
            return false;
        _current = step;
        return true;
    }
    // Only an earlier step may be gone back to.
    bool earlier = false;
    for (Page* each = first(); each != nullptr && each != _current; each = each->next())
        if (each == step) {
            earlier = true;
            break;
        }
    if (!earlier || _current == nullptr)
        return false;
    if (!_current->revokeChildProcess(target))
        return false;
    // Going from D back to B in A, B, C, D asks and undoes D, then C, and stops at B without
    // asking it. If C refuses, D is already undone and C stays current.
    while (_current != step) {
        if (!_current->agreesToRevokeFore(target))
            return false;
        _current->stepUndone();
        _current = _current->previous();
    }
    return true;
}

bool Process::forward()
{
    assertThis(this);
    // A step covered by a child process can't move on until that child has ended.
    if (_current == nullptr || _current->childProcess() != nullptr)
        return false;
    com::Retained<Process> keep = this;
    ForeChanging changing(this);
    if (!changing.mayGoToNextStep(_current))
        return false;
    // The current step is not changed here; that is left to the next page's becomeFore. After the
    // last step the parent completes the process.
    if (Page* next = _current->next())
        return next->becomeFore();
    return _parent != nullptr && _parent->completeProcess(_pageToBecomeFore, this);
}

void Process::tellCancelled()
{
    if (_pageToBecomeFore && _pageToBecomeFore->page() != nullptr)
        _pageToBecomeFore->page()->becomeForeCancelled();
}

bool Process::back(Page* page)
{
    assertThis(this);
    if (page == nullptr || page != _current)
        return false;
    com::Retained<Process> keep = this;
    ForeChanging changing(this);
    if (!changing.mayGoToPreviousStep(page))
        return false;
    // Permission is asked once, then steps that can't be revisited are undone and passed over.
    // With A, B, C at C and B not revisitable, C and B are undone and A becomes current; if A
    // can't be revisited either, the process is abandoned.
    while (true) {
        if (_current == first()) {
            tellCancelled();
            return _parent != nullptr && _parent->abandonChildProcess(PageToBecomeFore::create(_parent));
        }
        _current->stepUndone();
        Page* previous = _current->previous();
        if (previous == nullptr)
            throw e::Assertion("step", __FILE__, __LINE__);
        _current = previous;
        if (_current->canBeRevisited())
            return true;
    }
}

bool Process::cancel(Page* page)
{
    assertThis(this);
    if (page == nullptr || page != _current)
        return false;
    com::Retained<Process> keep = this;
    ForeChanging changing(this);
    if (!changing.mayCancelProcess(page))
        return false;
    // Told before the parent abandons the process; the steps are not undone here.
    tellCancelled();
    return _parent != nullptr && _parent->abandonChildProcess(PageToBecomeFore::create(_parent));
}

bool Process::toFirstStep(Page* page)
{
    for (Page* step = first(); step != nullptr; step = step->next())
        if (step->canBeRevisited())
            return step == page || step->becomeFore();
    return false;
}

// Undoes the steps from the current one back to and including the first, which is left current.
// With askCurrent false only the current step is spared the question; earlier ones can still
// refuse, and the process then stops at the one that did.
bool Process::unwind(PageToBecomeFore* target, bool askCurrent)
{
    com::Retained<Process> keep = this;
    ForeChanging changing(this);
    // With no steps there is nothing to refuse, so this counts as success.
    if (_current == nullptr)
        return true;
    if (!_current->revokeChildProcess(target))
        return false;
    bool ask = askCurrent;
    while (true) {
        if (ask && !_current->agreesToRevokeFore(target))
            return false;
        ask = true;
        _current->stepUndone();
        if (_current == first())
            return true;
        _current = _current->previous();
    }
}

bool Process::revokeToFirst(PageToBecomeFore* target) { return unwind(target, true); }

bool Process::revokeAll(PageToBecomeFore* target) { return unwind(target, false); }

bool Process::reaches(Page* page, Page* target)
{
    // Reachable from a page are the steps up to it and the one right after. From B in A, B, C, D
    // that is A, B and C, while D is left for the parent to decide.
    for (Page* step = first(); step != nullptr; step = step->next()) {
        if (step == target)
            return true;
        if (step == page) {
            Page* next = step->next();
            if (next == target)
                return true;
            break;
        }
    }
    return _parent != nullptr && _parent->canReach(target);
}

}  // namespace qv
