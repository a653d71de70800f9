// The demonstration's pages: a home page that starts a three-step task, a question in a
// lightbox on the second step, and a page thread on the third that counts while the page shows
// how far it got. Keys run the links: F2 starts the task, Enter goes on, Backspace goes back, F4
// asks the question (Enter answers it, Escape dismisses it).
#include "ToolkitDemoKeys.h"
#include "application/ToolkitDemo.h"
#include "core/comObject.h"
#include "entries/LinkRule.h"
#include "platform/Event.h"
#include "system/comClosure.h"
#include "system/comProcess.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "ui/themeTheme.h"
#include "ui/winDisplay.h"

namespace {

using demokeys::BackKey;
using demokeys::EnterKey;
using demokeys::F2;
using demokeys::F4;

// Each page is written afresh from its fields: a handler changes a field and calls refresh, and
// makeDocument puts the new state on the page. Home strings three Steps into a process and counts
// its completions; a Step's number decides what it shows, the question on 2 and the count on 3. A
// Counter waits on its own thread but hands each number to its page through the GUI thread.
// runProcess opens the display first and keeps theme and pages in a scope that ends before the
// display closes.
constexpr int Units = 5;

// A document of a title and a sentence, left open for more: the writer stays on its last
// paragraph.
qv::Document* startDocument(qv::Page* page, qv::Write* write, const char* text)
{
    qv::Document* document = page->makeTitleDocument(page->title());
    write->setPara(document->lastPara());
    write->nextPara();
    write->setAlignment(qv::Para::Left);
    write->plainFont(1000);
    write->text(text);
    return document;
}

// T is deduced from both the target and the action, so the two must name the same class. The link
// covers what is written between openLink and endLink, in the font the writer has at that point.
template <class T>
void linkLine(qv::Write* write, int key, T* target, void (T::*action)(qv::Link*), const char* text)
{
    write->nextPara();
    // The demonstration's links ask nothing: it draws the toolkit over no database and no user.
    qv::Link* link = fabrication::openLink(*write, fabrication::noRight(), com::String(text), key);
    link->action().bind(target, action);
    write->text(text);
    write->endLink();
}

class Question : public qv::Lightbox {
public:
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = qv::Document::create();
        com::Retained<qv::Write> write = qv::Write::create();
        write->newPara(document, false);
        write->boldFont(1300);
        write->text("Is the course studied full-time?");
        write->plainFont(1000);
        linkLine(write.get(), EnterKey, this, &Question::yes, "Yes, full-time");
        write->nextPara();
        write->text("Escape leaves the question unanswered.");
        write->close();
        return document;
    }
    void yes(qv::Link*) { accept(); }
};

class Step : public qv::Page {
public:
    Step(const char* title, const char* text, int number) : qv::Page(com::String(title)), _text(text), _number(number)
    {}
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        com::Retained<qv::Write> write = qv::Write::create();
        qv::Document* document = startDocument(this, write, _text);
        if (!_answer.isEmpty()) {
            write->nextPara();
            write->textString(_answer);
        }
        if (_number == 2)
            linkLine(write.get(), F4, this, &Step::ask, "Ask a question");
        if (_number == 3) {
            write->nextPara();
            write->boldFont(1000);
            write->format("Units counted: %d of %d", _counted, Units);
            // The links below set no font of their own, so without this they would follow in bold.
            write->plainFont(1000);
        }
        // On step 3 the way on waits for the count: at 3 of 5 only "Back" is offered, at 5 of 5
        // "Finish" joins it. Steps 1 and 2 have "Next" from the start.
        if (_number != 3 || _counted == Units)
            linkLine(write.get(), EnterKey, this, &Step::next, _number == 3 ? "Finish" : "Next");
        linkLine(write.get(), BackKey, this, &Step::back, "Back");
        write->close();
        return document;
    }
    qv::Thread* makeThread() override;
    // The flag falls before the page is refreshed. After a full count it is _counted, equal to
    // Units, that keeps makeThread from starting another counter.
    void threadDidFinish(e::Trace* trace) override
    {
        _counting = false;
        qv::Page::threadDidFinish(trace);
        refresh();
    }

    void counted(int units)
    {
        _counted = units;
        refresh();
    }
    void ask(qv::Link*)
    {
        com::Retained<Question> question;
        question.adopt(new Question());
        showLightboxForAnswer(question, qv::Lightbox::Completion(this, &Step::answered), nullptr, nullptr);
    }
    // The question has one answer, so its text is fixed here. It is kept in a field because the
    // next makeDocument starts from nothing and must write it again.
    void answered(qv::Lightbox*, com::Object*, bool& accepted)
    {
        _answer = com::String("Answered: full-time.");
        refresh();
    }
    void next(qv::Link*) { nextStep(); }
    void back(qv::Link*) { previousStep(); }

private:
    // A pointer, not a copy: the text must outlive the page, as the literals in Home::enrol do.
    const char* _text;
    int _number;
    int _counted = 0;
    // A refresh while the counter runs makes no second one.
    bool _counting = false;
    com::String _answer;
};

// Counts the units one by one, showing each on its page.
class Counter : public qv::Thread {
public:
    explicit Counter(Step* step) : qv::Thread(step), _step(step) {}
    int32_t run(com::Progress*) override
    {
        // Nothing sets this event, so each wait below runs its full time and serves as a pause.
        platform::Event never;
        for (int unit = 1; unit <= Units; ++unit) {
            com::Thread::waitFor(never, 150);
            _unit = unit;
            com::callInGuiThread(com::Closure<>(this, &Counter::show));
        }
        return 0;
    }
    void show() { _step->counted(_unit); }

private:
    Step* _step;
    int _unit = 0;
};

// Only step 3 counts, and only while units are missing and no counter runs. The flag goes up here,
// before the thread has begun, so that a refresh made by counted (at 1 of 5, say) gets null.
qv::Thread* Step::makeThread()
{
    if (_number != 3 || _counted == Units || _counting)
        return nullptr;
    _counting = true;
    return com::autorelease(new Counter(this));
}

class Home : public qv::Page {
public:
    Home() : qv::Page(com::String("Toolkit Demonstration")) {}
    com::String className() const override { return com::String("DemoHomePage"); }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        com::Retained<qv::Write> write = qv::Write::create();
        qv::Document* document = startDocument(this, write,
                                               "A page of pages: a task of three steps runs below this one, and "
                                               "\"Where am I\" and \"Steps in Task\" follow it.");
        if (_enrolled > 0) {
            write->nextPara();
            write->format("Students enrolled: %d", _enrolled);
        }
        linkLine(write.get(), F2, this, &Home::enrol, "Enrol a student");
        write->close();
        return document;
    }
    void enrol(qv::Link*)
    {
        qv::Process* process = qv::Process::create(nullptr);
        process->setName(com::String("Enrol a Student"));
        // i is the step's number and, less one, the index of its title and text: 3 gives "Count
        // the Units" and the Step that counts. Reordering the titles means changing Step's tests
        // on _number too.
        for (int i = 1; i <= 3; ++i) {
            static const char* const titles[] = {"Choose a Student", "Choose a Course", "Count the Units"};
            static const char* const texts[] = {"The first step: the student is chosen here.",
                                                "The second step: the course, and a question about it.",
                                                "The third step: a page thread counts the units."};
            com::Retained<Step> step;
            step.adopt(new Step(titles[i - 1], texts[i - 1], i));
            process->appendStep(step);
        }
        process->setCompletion(qv::Page::Completion(this, &Home::completed), nullptr);
        startProcess(process);
    }
    void completed(qv::Page*, com::Object*, bool&)
    {
        ++_enrolled;
        refresh();
    }

private:
    int _enrolled = 0;
};

}  // namespace

bool ToolkitDemo::runProcess()
{
    com::Process* process = com::Process::current();
    if (!win::Display::open(process->loop()))
        return false;
    {
        com::AutoreleaseScope scope;
        theme::Theme theme;
        {
            // This reference goes before the loop runs; from then on the page lives by what the
            // toolkit holds.
            com::Retained<Home> home;
            home.adopt(new Home());
            home->startToInteract();
        }
        process->run();
    }
    win::Display::close();
    return true;
}
