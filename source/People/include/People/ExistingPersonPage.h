// The existing-person check: before a new person is stored, or before a viewed person is merged
// into another, the persons already stored who may be the same human being.
//
// The caller fills a probe (ExistingPerson::create(0), then its names, gender and date of birth)
// and pushes the page for an answer with the probe as the answer object. A worker thread selects
// the candidates by their name words and date of birth and scores them in memory (see
// ExistingPersonScoring); the page lists them, and the user may open any of them in its view pages
// and answer there. When the page's process completes the probe holds the chosen person's identity
// and roles, or identity 0 (add a new person; merge nothing). "Cancel" while searching, or a step
// back, completes nothing.
//
// The page retains its probe (the caller's, which outlives it) and its progress display while it
// searches; the grid retains the list of the latest thread, which the page reads only once that
// thread has ended, so no lock is taken. GUI thread, apart from the thread's run.
#pragma once

#include <cstdint>

#include "People/ExistingPerson.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

class ExistingPersonPage;

// Selects and scores the candidates of one probe into its own list.
class ExistingPersonThread : public qv::Thread {
public:
    ExistingPersonThread(qv::Page* page, com::Progress* progress, ExistingPerson* probe, ExistingPersonList* list,
                         std::int32_t excludedIdentity);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

    // The search itself, on the calling thread: what run does. A probe with nothing to look for
    // finds nobody without asking the database.
    static void search(const ExistingPerson& probe, std::int32_t excludedIdentity, ExistingPersonList& list,
                       com::Progress* progress);

private:
    std::int32_t _excludedIdentity;
    com::Retained<ExistingPerson> _probe;
    com::Retained<ExistingPersonList> _list;
};

// The question a view page opened from the check asks: use (or merge with) the person it shows, or
// not. The view page receives it as its page context and retains it.
class ExistingPersonContext : public fabrication::PageContext {
public:
    enum Answer { None = 0, No = 1, Yes = 2 };

    // A new unanswered context for the candidate; autoreleased.
    static ExistingPersonContext* create(ExistingPerson* person, bool mergeMode);
    void dealloc() override;

    bool isAnswered() override { return _answer != None; }
    void writeQuestionMenu(fabrication::MenuWriter& writer, const com::Closure<qv::Link*>& answered) override;
    // Keeps the link's value and moves the view page on.
    void answer(qv::Page* page, int chosen) override;

    int answerGiven() const { return _answer; }
    ExistingPerson* person() const { return _person; }
    bool mergeMode() const { return _mergeMode; }

private:
    ExistingPersonContext(ExistingPerson* person, bool mergeMode) : _person(person), _mergeMode(mergeMode) {}

    int _answer = None;
    com::Retained<ExistingPerson> _person;
    bool _mergeMode;
};

class ExistingPersonPage : public fabrication::EntryPage {
public:
    // The grid "Similar {Person|s}" of the candidates, one row each keyed by the person.
    class SimilarGrid : public fabrication::GridEntry {
    public:
        explicit SimilarGrid(ExistingPersonPage& page);
        void releaseList() { _list.clear(); }

        void activate() override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        ExistingPersonList* list() const { return _list; }
        // A new empty list in place of the last; the list.
        ExistingPersonList* renewList();
        // The candidate of the highlighted row, or null.
        ExistingPerson* highlighted() const;

    private:
        ExistingPersonPage* _page;
        com::Retained<ExistingPersonList> _list;
    };

    // Asserts "person" without a probe. Autoreleased.
    static ExistingPersonPage* createForAdding(ExistingPerson* probe);
    static ExistingPersonPage* createForMerging(ExistingPerson* probe, std::int32_t excludedIdentity,
                                                const com::String& title);
    void dealloc() override;

    // The probe's one search. The controller asks after every build: while the search runs (or
    // after it failed) there is nothing to start; only a search the controller stopped, the page
    // having left the window, is started again.
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    bool mergeMode() const { return _mergeMode; }
    bool searching() const { return _searching; }
    std::int32_t excludedIdentity() const { return _excludedIdentity; }
    ExistingPerson* probe() const { return _probe; }
    SimilarGrid& grid() { return _grid; }

    // The view pages of the highlighted candidate, each pushed for an answer with a new context.
    void viewPerson(qv::Link* link);
    void viewStudent(qv::Link* link);
    void viewTrainer(qv::Link* link);
    void viewContacts(qv::Link* link);
    void viewUser(qv::Link* link);
    void contactChosen(int contact, com::Object* person);
    // The answer of a view page: a context answered "yes" makes its person the answer; any
    // answer completes the check.
    void viewPageAnswered(qv::Page* page, com::Object* answer, bool& accepted);

protected:
    ExistingPersonPage(ExistingPerson* probe, bool mergeMode, std::int32_t excludedIdentity, const com::String& title);

private:
    void useHighlighted(qv::Link* link);
    void continueWithout(qv::Link* link);
    void cancel(qv::Link* link) { previousStep(); }
    // Pushes the view page of that name for the identity, its context made for the candidate.
    void openView(const char* name, std::int32_t identity, ExistingPerson* person);

    bool _mergeMode;
    std::int32_t _excludedIdentity;
    com::Retained<ExistingPerson> _probe;
    com::Retained<com::Progress> _progress;
    bool _searching = true;
    // The search of the probe, from its start until it ended well; a failed one is kept, so that
    // the page stays searching without asking again.
    com::Retained<qv::Thread> _search;
    SimilarGrid _grid;
};
