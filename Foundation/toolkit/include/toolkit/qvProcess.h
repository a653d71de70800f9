// Processes: the ordered step pages a parent page runs below itself (a task of several pages, or
// one page pushed on another). One step is current; forward makes the next one current, back
// undoes the current one (and each earlier one that cannot be revisited), and forward from the
// last step completes the process: the parent page becomes fore again, the completion closure
// receives the answer, and fore may then pass to a page named in advance. Each move asks the
// pages that would lose fore and may be postponed by the controller while a page thread runs; a
// refusal stops an unwinding where it happened.
//
// A process retains its steps, answer, completion and page to become fore; its parent page holds
// it. GUI thread only.
#pragma once

#include "containers/comContains.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvPage.h"

namespace qv {

class Process : public com::Object, public com::Contains<Process, Page> {
public:
    using Steps = com::Contains<Process, Page>;

    // A given page to become fore must be valid ("pageToBecomeForeOnCompletion").
    static Process* create(PageToBecomeFore* pageToBecomeForeOnCompletion);
    Process();
    void dealloc() override;

    virtual void getTitle(com::String& title, com::String& detail);
    virtual void complete(Page* parent, bool& accepted);

    // Nothing for null; once started "_parent==0", and a page of another process fails
    // "item->_parent==0".
    void appendStep(Page* page);
    void setName(const com::String& name);
    const com::String& name() const { return _name; }
    // A given answer must be valid ("answer").
    void setCompletion(const Page::Completion& completion, com::Object* answer);
    bool hasCompletion() const { return !_completion.isEmpty(); }
    // Asserts "_parent==0".
    void setPageToBecomeForeOnCompletion(PageToBecomeFore* target);
    PageToBecomeFore* pageToBecomeForeOnCompletion() const { return _pageToBecomeFore; }
    // Asserts "page!=0" and "_parent==0".
    void setParent(Page* page);
    void forgetParent(Page* page);
    Page* parentPage() const { return _parent; }

    bool hasGotAtLeastOneStep() const { return first() != nullptr; }
    int stepCount() const { return count(); }
    bool currentStep(Page*& out) const;
    bool indexOfStep(int& out, Page* page) const;
    int indexOfCurrentStep() const;
    bool stepAt(Page*& out, int index) const;
    Page* stepAtIndex(int index) const;
    bool findController(PageController*& out);
    bool homePage(Page*& out);
    PageWindow* findWindow();
    bool forePage(Page*& out);

    bool becomeForeStep(PageToBecomeFore* target);
    bool forward();
    bool back(Page* page);
    bool cancel(Page* page);
    bool toFirstStep(Page* page);
    bool revokeToFirst(PageToBecomeFore* target);
    bool revokeAll(PageToBecomeFore* target);
    bool reaches(Page* page, Page* target);

private:
    bool unwind(PageToBecomeFore* target, bool askCurrent);
    void tellCancelled();

    Page* _current = nullptr;
    com::Retained<com::Object> _answer;
    com::String _name;
    bool _nameFollowsSteps = true;
    Page::Completion _completion;
    com::Retained<PageToBecomeFore> _pageToBecomeFore;
    Page* _parent = nullptr;
};

}  // namespace qv
