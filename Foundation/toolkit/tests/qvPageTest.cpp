#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "system/comProcess.h"
#include "system/comRegistry.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvProgress.h"
#include "toolkit/qvWrite.h"

namespace {

using namespace testing_support;
using Log = std::vector<std::string>;

// A page thread that only pretends to run: a test ends it with didFinish.
class FakeThread : public qv::Thread {
public:
    explicit FakeThread(qv::Page* page) : qv::Thread(page) {}
    explicit FakeThread(qv::Lightbox* lightbox) : qv::Thread(lightbox) {}
    int32_t run(com::Progress*) override { return 0; }
    void start() override { started = true; }
    bool started = false;
};

// A page that logs what the chain tells it ("A undone", "B cancelled", ...) and does what a test
// sets up.
class TestPage : public qv::Page {
public:
    static TestPage* make(const char* title, Log& log) { return com::autorelease(new TestPage(title, log)); }
    TestPage(const char* title, Log& log) : qv::Page(com::String(title)), _log(log), _name(title) {}

    void becomeForeCancelled() override { note("cancelled"); }
    void stepUndone() override { note("undone"); }
    void didBecomeFore() override { note("fore"); }
    bool canBeRevisited() override { return revisitable; }
    void mayRevokeFore(bool& allow, qv::PageToBecomeFore*) override
    {
        note("asked");
        allow = allowRevoke;
        if (questionOnRevoke)
            pushPage(TestPage::make("Save or discard?", _log));
    }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        ++documents;
        if (refreshInside && documents == 1)
            refresh();
        if (whenWritten)
            whenWritten();
        return qv::Page::makeDocument(focus);
    }
    qv::Menu* makeActionMenu() override
    {
        ++actionMenus;
        if (!withActionMenu)
            return nullptr;
        qv::Menu* menu = qv::Menu::create(2);
        com::Retained<qv::Write> write = qv::Write::create();
        write->newPara(menu, false);
        write->link(qvtest::TestLinks::pass());
        write->text("Add a student");
        write->close();
        return menu;
    }
    qv::Thread* makeThread() override
    {
        if (!withThread)
            return nullptr;
        thread = com::autorelease(new FakeThread(this));
        return thread;
    }
    void completed(qv::Page* parent, com::Object* answer, bool& accepted)
    {
        note(std::string("completed ") + (accepted ? "accepted" : "refused"));
        accepted = acceptCompletion;
    }

    bool revisitable = true;
    bool allowRevoke = true;
    bool questionOnRevoke = false;
    bool refreshInside = false;
    bool withActionMenu = false;
    bool withThread = false;
    bool acceptCompletion = true;
    // Run as the document is written, as a page's parts are.
    std::function<void()> whenWritten;
    int documents = 0;
    int actionMenus = 0;
    com::Retained<FakeThread> thread;

private:
    void note(const std::string& what) { _log.push_back(_name + " " + what); }
    Log& _log;
    std::string _name;
};

// The home page of a new window, and the titles of what the window shows.
class PageChains : public ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        home = TestPage::make("Home", log);
    }
    void TearDown() override
    {
        if (qv::PageWindow* window = this->window(); window != nullptr && window->handle() != 0)
            window->destroy();
        pump();
        home.clear();
        ToolkitDesk::TearDown();
    }
    void start()
    {
        home->startToInteract();
        pump();
        log.clear();
    }
    qv::PageController* controller() const { return home->controller(); }
    qv::PageWindow* window() const { return controller() != nullptr ? controller()->window() : nullptr; }
    std::string shown()
    {
        qv::Document* document = window()->document();
        return document != nullptr ? document->title().cString() : "";
    }
    std::vector<std::string> menus()
    {
        std::vector<std::string> titles;
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            titles.push_back(frame->body()->title().cString());
        return titles;
    }
    // A process of the titled steps started below the home page.
    qv::Process* processOf(std::initializer_list<const char*> titles, qv::Page* parent = nullptr)
    {
        qv::Process* process = qv::Process::create(nullptr);
        for (const char* title : titles)
            process->appendStep(TestPage::make(title, log));
        return process;
    }
    TestPage* step(qv::Process* process, int index) { return static_cast<TestPage*>(process->stepAtIndex(index)); }

    Log log;
    com::Retained<TestPage> home;
};

TEST_F(PageChains, StepsMoveForwardAndBackAndOnlyTheForePageMoves)
{
    start();
    qv::Process* process = processOf({"A", "B", "C"});
    ASSERT_TRUE(home->startProcess(process));
    EXPECT_EQ(shown(), "A");
    TestPage *a = step(process, 0), *b = step(process, 1), *c = step(process, 2);
    // A page that is not fore: next is true and changes nothing, previous is false.
    EXPECT_TRUE(b->nextStep());
    EXPECT_FALSE(b->previousStep());
    EXPECT_TRUE(a->isFore());
    EXPECT_FALSE(home->isFore());
    EXPECT_FALSE(home->nextStep());

    // Two ahead fails; the next one succeeds without undoing the current step.
    log.clear();
    EXPECT_FALSE(process->becomeForeStep(qv::PageToBecomeFore::create(c)));
    EXPECT_TRUE(a->isFore());
    EXPECT_TRUE(process->becomeForeStep(qv::PageToBecomeFore::create(b)));
    EXPECT_EQ(log, (Log{"A asked", "B fore"}));
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(process->indexOfCurrentStep(), 1);

    // Back over a step that cannot be revisited undoes it too: from C to A.
    ASSERT_TRUE(b->nextStep());
    b->revisitable = false;
    log.clear();
    EXPECT_TRUE(c->previousStep());
    EXPECT_EQ(log, (Log{"C undone", "B undone", "A fore"}));
    EXPECT_TRUE(a->isFore());

    // Back from the first step ends the process; the page to become fore on completion hears it
    // was cancelled.
    TestPage* later = TestPage::make("Later", log);
    qv::Process* second = qv::Process::create(qv::PageToBecomeFore::create(later));
    second->appendStep(TestPage::make("D", log));
    ASSERT_TRUE(a->startProcess(second));
    log.clear();
    EXPECT_TRUE(second->stepAtIndex(0)->previousStep());
    EXPECT_EQ(log, (Log{"Later cancelled", "D undone", "A fore"}));
    EXPECT_EQ(a->childProcess(), nullptr);
}

// A part written lacking what another page adds asks to be read again: the page reads it once,
// before its next build, whenever it is shown again after another page, whichever way the person
// comes back ("Where am I", Back from the page opened, that page's own return), but not on a
// refresh of the page shown; a part that no longer asks is not read.
TEST_F(PageChains, APartLackingRowsIsReadAgainBeforeThePageIsShownAgain)
{
    int reads = 0, built = 0;
    const int part = 0;
    home->whenWritten = [&] {
        // Asked twice as the part is written twice: read once.
        for (int each = 0; each < 2; ++each)
            home->readAgainWhenShown(&part, [&] {
                ++reads;
                built = home->documents;
            });
    };
    start();
    EXPECT_TRUE(home->readsAgainWhenShown());
    home->refresh();
    pump();
    EXPECT_EQ(0, reads);
    const std::function<void(qv::Process*)> ways[] = {
        [&](qv::Process*) { EXPECT_TRUE(home->becomeFore()); },
        [&](qv::Process* process) { EXPECT_TRUE(step(process, 0)->previousStep()); },
        [&](qv::Process* process) { EXPECT_TRUE(step(process, 0)->nextStep()); },
    };
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        qv::Process* process = processOf({"Payment Methods"});
        ASSERT_TRUE(home->startProcess(process));
        EXPECT_EQ(way, reads);
        const int before = home->documents;
        ways[way](process);
        pump();
        EXPECT_EQ(shown(), "Home");
        EXPECT_EQ(way + 1, reads);
        // Read before the build that shows the page again.
        EXPECT_EQ(before, built);
        EXPECT_EQ(before + 1, home->documents);
    }
    home->whenWritten = nullptr;
    home->refresh();
    pump();
    ASSERT_TRUE(home->startProcess(processOf({"Payment Methods"})));
    home->becomeFore();
    pump();
    EXPECT_EQ(4, reads);
    EXPECT_FALSE(home->readsAgainWhenShown());
    ASSERT_TRUE(home->startProcess(processOf({"Payment Methods"})));
    home->becomeFore();
    pump();
    EXPECT_EQ(4, reads);
}

TEST_F(PageChains, APageThatStartsAChildProcessWhenAskedRefusesTheMove)
{
    start();
    qv::Process* process = processOf({"A", "B"});
    ASSERT_TRUE(home->startProcess(process));
    TestPage* a = step(process, 0);
    a->questionOnRevoke = true;
    log.clear();
    EXPECT_FALSE(process->becomeForeStep(qv::PageToBecomeFore::create(step(process, 1))));
    EXPECT_EQ(log.front(), "A asked");
    EXPECT_NE(a->childProcess(), nullptr);
    EXPECT_EQ(shown(), "Save or discard?");

    // A page that refuses outright keeps fore too; its own moves do not ask it.
    ASSERT_TRUE(a->childProcess()->stepAtIndex(0)->cancelProcess());
    a->questionOnRevoke = false;
    a->allowRevoke = false;
    EXPECT_FALSE(process->becomeForeStep(qv::PageToBecomeFore::create(step(process, 1))));
    EXPECT_FALSE(home->becomeFore());
    EXPECT_TRUE(a->isFore());
    EXPECT_TRUE(a->nextStep());
    EXPECT_TRUE(step(process, 1)->isFore());
}

TEST_F(PageChains, CompletingAProcessRunsItsCompletionAndMovesFore)
{
    start();
    // Without a closure the process completes accepted and the parent is fore again.
    qv::Process* plain = processOf({"A"});
    ASSERT_TRUE(home->startProcess(plain));
    EXPECT_TRUE(plain->stepAtIndex(0)->nextStep());
    EXPECT_TRUE(home->isFore());
    EXPECT_EQ(home->childProcess(), nullptr);

    // A closure that clears the flag keeps the parent fore and the target hears of it.
    TestPage* target = TestPage::make("Target", log);
    qv::Process* refused = qv::Process::create(qv::PageToBecomeFore::create(target));
    refused->appendStep(TestPage::make("Q", log));
    refused->setCompletion(qv::Page::Completion(home.get(), &TestPage::completed), nullptr);
    home->acceptCompletion = false;
    ASSERT_TRUE(home->startProcess(refused));
    log.clear();
    EXPECT_TRUE(refused->stepAtIndex(0)->nextStep());
    EXPECT_EQ(log, (Log{"Q undone", "Home completed accepted", "Target cancelled", "Home fore"}));
    EXPECT_TRUE(home->isFore());

    // A target without a page, given by a fore step, closes the window.
    qv::Process* closing = processOf({"Last"});
    ASSERT_TRUE(home->startProcess(closing));
    EXPECT_TRUE(closing->stepAtIndex(0)->giveForeTo(qv::PageToBecomeFore::create(nullptr)));
    pump();
    EXPECT_EQ(controller(), nullptr);
}

TEST_F(PageChains, AppendingFollowsTheRulesOfAStartedProcess)
{
    qv::Process* process = processOf({"A", "B"});
    EXPECT_STREQ(process->name().cString(), "B");
    com::String title, detail;
    process->getTitle(title, detail);
    EXPECT_STREQ(title.cString(), "B");
    EXPECT_EQ(qv::Process::create(nullptr)->indexOfCurrentStep(), 0);
    qv::Process* other = processOf({"C"});
    try {
        other->appendStep(process->stepAtIndex(0));
        ADD_FAILURE();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "item->_parent==0");
    }
    start();
    ASSERT_TRUE(home->startProcess(process));
    // A step added to the running process would never be reached in its turn: our own mistake.
    try {
        process->appendStep(TestPage::make("Late", log));
        ADD_FAILURE();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "_parent==0");
    }
    process->appendStep(nullptr);
    EXPECT_EQ(process->stepCount(), 2);
}

// ---- Window sizes -------------------------------------------------------------------------------

class ConsolePage : public qv::Page {
public:
    ConsolePage() : qv::Page(com::String("Console")) {}
};

TEST_F(PageChains, WindowSizesLiveUnderTheClassNameAndDamagedValuesAreIgnored)
{
    com::Retained<ConsolePage> console;
    console.adopt(new ConsolePage());
    EXPECT_STREQ(console->windowSizeKey().cString(), "Window\\Console");
    console->saveWindowSize(900, 650);
    com::Retained<com::Registry> key = com::Registry::create();
    ASSERT_TRUE(key->openCurrentUser(com::String("Software\\Tessaveron\\Application\\Window\\Console")));
    int32_t width = 0;
    ASSERT_TRUE(key->getInteger(width, com::String("width")));
    EXPECT_EQ(width, 900);

    struct Case {
        const char* width;
        int height;
        int loadedWidth;
        int loadedHeight;
    };
    // A text width, a width outside 1..32767, and a missing height leave the caller's values.
    const Case cases[] = {{"1200", 800, 1200, 800},
                          {"wide", 800, 11, 22},
                          {"0", 800, 11, 22},
                          {"40000", 800, 11, 22},
                          {"1200", -1, 11, 22}};
    for (const Case& c : cases) {
        key->removeValue(com::String("height"));
        if (std::isdigit(static_cast<unsigned char>(c.width[0])))
            key->setInteger(com::String("width"), std::atoi(c.width));
        else
            key->setString(com::String("width"), com::String(c.width));
        if (c.height > 0)
            key->setInteger(com::String("height"), c.height);
        int loadedWidth = 11, loadedHeight = 22;
        console->loadWindowSize(loadedWidth, loadedHeight);
        EXPECT_EQ(loadedWidth, c.loadedWidth) << c.width;
        EXPECT_EQ(loadedHeight, c.loadedHeight) << c.width;
    }
}

// ---- The controller ----------------------------------------------------------------------------

// The links of a menu's paragraphs, and whether each is enabled.
std::vector<bool> linksOf(qv::Menu* menu)
{
    std::vector<bool> links;
    for (qv::Para* para = menu->firstPara(); para != nullptr; para = para->nextPara())
        for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
            qv::Link* link = nullptr;
            if (part->asLink(link))
                links.push_back(link->isEnabled());
        }
    return links;
}

TEST_F(PageChains, ARefreshInsideMakeDocumentLeavesNoStaleMenus)
{
    home->refreshInside = true;
    home->withActionMenu = true;
    start();
    EXPECT_EQ(home->documents, 2);
    EXPECT_EQ(home->actionMenus, 1);
    EXPECT_EQ(menus(), (std::vector<std::string>{"Where am I", "I would like to"}));
    EXPECT_EQ(shown(), "Home");
}

TEST_F(PageChains, WhereAmIAndStepsInTaskFollowTheChain)
{
    start();
    // A page without menus and without a process: "Where am I" alone.
    EXPECT_EQ(menus(), std::vector<std::string>{"Where am I"});
    EXPECT_TRUE(linksOf(controller()->locationMenu()).empty());

    qv::Process* process = processOf({"Enrolment", "Payment"});
    process->setName(com::String("Add an Enrolment"));
    ASSERT_TRUE(home->startProcess(process));
    pump();
    EXPECT_EQ(menus(), (std::vector<std::string>{"Where am I", "Steps in Task"}));
    EXPECT_EQ(linksOf(controller()->locationMenu()), std::vector<bool>{true});
    EXPECT_TRUE(linksOf(controller()->stepsMenu()).empty());
    const win::Rect column(0, 0, window()->pageManager()->menuWidth(), 260);
    EXPECT_EQ(clientMatchesGolden(window(), column, "steps-first.png"), "ok\n");

    // On the second step the first is a link, unless it cannot be revisited.
    ASSERT_TRUE(process->stepAtIndex(0)->nextStep());
    EXPECT_EQ(linksOf(controller()->stepsMenu()), std::vector<bool>{true});
    step(process, 0)->revisitable = false;
    process->stepAtIndex(1)->refresh();
    pump();
    EXPECT_TRUE(linksOf(controller()->stepsMenu()).empty());
    EXPECT_EQ(clientMatchesGolden(window(), column, "steps-second.png"), "ok\n");

    // Step numbers are written whole, however many steps there are.
    ASSERT_TRUE(home->becomeFore());
    qv::Process* long_ = qv::Process::create(nullptr);
    for (int i = 0; i < 100; ++i)
        long_->appendStep(TestPage::make("Unit", log));
    ASSERT_TRUE(home->startProcess(long_));
    qv::Text* number = nullptr;
    ASSERT_TRUE(controller()->stepsMenu()->lastPara()->firstPart()->asText(number));
    EXPECT_STREQ(number->text().cString(), "100. Unit");

    // "Where am I" then takes the home page back.
    ASSERT_TRUE(home->becomeFore());
    EXPECT_EQ(shown(), "Home");
    EXPECT_EQ(log.back(), "Home fore");
}

// A home page of notices that come and go above a long list of links; following a link opens a
// page of its own.
class SectionsPage : public TestPage {
public:
    static SectionsPage* make(Log& log) { return com::autorelease(new SectionsPage(log)); }
    explicit SectionsPage(Log& log) : TestPage("Sections", log), _log(log) {}
    qv::Document* makeDocument(qv::Glyph*&) override
    {
        qv::Document* document = qv::Document::create();
        document->setTitle(com::String("Sections"));
        com::Retained<qv::Write> write = qv::Write::create();
        for (int at = 0; at < notices; ++at) {
            write->newPara(document, false);
            write->text("A notice of a section that comes and goes");
        }
        for (int at = 0; at < links; ++at) {
            write->newPara(document, false);
            write->link(qvtest::TestLinks::pass())->action().bind(this, &SectionsPage::followed);
            write->text(("Link " + std::to_string(at % 30)).c_str());
            write->endLink();
        }
        write->close();
        return document;
    }
    void followed(qv::Link*) { pushPage(TestPageOf(_log)); }
    static qv::Page* TestPageOf(Log& log) { return TestPage::make("Opened", log); }

    int notices = 4;
    int links = 60;

private:
    Log& _log;
};

// The link of a list followed last stays where it stood when the page is shown again, whatever
// came and went above it and though the page comes back scrolled where it was left: a click aimed
// where it stood opens it again. Its words and its place among the links of those words find it
// (the list names each link twice, the second one out of sight). At the page's top a notice gone leaves blank paper above, and
// on a page too short to scroll a notice come leaves it below. A page whose document lacks it
// keeps its scroll position.
TEST_F(PageChains, TheLinkFollowedStaysWhereItStoodWhenThePageComesBack)
{
    SectionsPage* sections = SectionsPage::make(log);
    home = sections;
    start();
    qv::PageManager* manager = window()->pageManager();
    auto linkAt = [&](const char* text, int occurrence) -> qv::Link* {
        int seen = 0;
        std::function<qv::Link*(qv::Glyph*)> walk = [&](qv::Glyph* glyph) -> qv::Link* {
            qv::Link* link = nullptr;
            if (glyph->asLink(link)) {
                qv::Text* words = nullptr;
                if (link->nextPart() != nullptr && link->nextPart()->asText(words) && words->text().equals(text) &&
                    seen++ == occurrence)
                    return link;
                return nullptr;
            }
            if (qv::Glyph::Iterate* children = glyph->iterate())
                while (qv::Glyph* child = children->next())
                    if (qv::Link* found = walk(child))
                        return found;
            return nullptr;
        };
        return walk(manager->document());
    };
    auto topOf = [](qv::Link* link) {
        win::Point origin;
        link->origin(origin);
        return origin.y + link->rects()->rect.top;
    };
    struct Case {
        int position;
        int notices;
        int links;
        int change;
    };
    // (position, notices, links, notices come (+) or gone (-) meanwhile)
    for (const Case& each :
         {Case{300, 4, 60, -3}, Case{300, 4, 60, 2}, Case{0, 4, 60, -3}, Case{0, 4, 60, 2}, Case{0, 3, 4, 2}}) {
        SCOPED_TRACE(testing::Message() << each.position << " " << each.notices << " " << each.change);
        sections->notices = each.notices;
        sections->links = each.links;
        sections->refresh();
        pump();
        manager->vertical()->setPosition(each.position);
        pump();
        const char* words = each.links > 30 ? "Link 12" : "Link 2";
        qv::Link* followed = linkAt(words, 0);
        ASSERT_NE(nullptr, followed);
        const int stood = topOf(followed);
        followed->click();
        pump();
        ASSERT_EQ("Opened", shown());
        sections->notices += each.change;
        ASSERT_TRUE(sections->becomeFore());
        pump();
        ASSERT_EQ("Sections", shown());
        qv::Link* again = linkAt(words, 0);
        ASSERT_NE(nullptr, again);
        EXPECT_EQ(stood, topOf(again));
        // A click there finds it.
        win::Point origin;
        again->origin(origin);
        EXPECT_EQ(again, manager->glyphAt(origin.x + again->rects()->rect.left + 1, stood + 1));
    }
    // Back from a page opened by no link of its document, the page keeps its position alone.
    sections->links = 60;
    sections->refresh();
    pump();
    manager->vertical()->setPosition(300);
    pump();
    const int position = manager->vertical()->position();
    ASSERT_TRUE(sections->pushPage(TestPage::make("Opened", log)));
    pump();
    sections->notices += 1;
    ASSERT_TRUE(sections->becomeFore());
    pump();
    EXPECT_EQ(position, manager->vertical()->position());
}

// A title wraps at its blanks in "Where am I"; a word too wide for the menu ends in an ellipsis
// that keeps it inside instead of being cut at the edge.
TEST_F(PageChains, AWordWiderThanWhereAmIEndsInAnEllipsis)
{
    start();
    const std::string wide = "ReportASQAAuditActivityRequestPageOfAVeryLongName";
    ASSERT_TRUE(home->startProcess(processOf({wide.c_str()})));
    pump();
    std::string last;
    win::Font* font = nullptr;
    qv::Para* para = controller()->locationMenu()->lastPara();
    for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
        qv::Text* text = nullptr;
        if (part->asText(text)) {
            last += text->text().cString();
            font = text->font();
        }
    }
    ASSERT_TRUE(font);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(char(0x85), last.back()) << last;
    EXPECT_EQ(0u, wide.rfind(last.substr(0, last.size() - 1), 0)) << last;
    const int width = win::Font::plain(1000)->width(qv::PageManager::NavigationText);
    EXPECT_LE(font->width(last.c_str()), width);
    EXPECT_GT(font->width((last.substr(0, last.size() - 1) + wide[last.size() - 1] + char(0x85)).c_str()), width);

    // A title with blanks is written as it is, to wrap there.
    ASSERT_TRUE(home->becomeFore());
    ASSERT_TRUE(home->startProcess(processOf({"Search Students Who Enrolled In Australian Apprenticeships"})));
    pump();
    last.clear();
    para = controller()->locationMenu()->lastPara();
    for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart())
        if (qv::Text* text = nullptr; part->asText(text))
            last += text->text().cString();
    EXPECT_EQ("Search Students Who Enrolled In Australian Apprenticeships", last);
}

TEST_F(PageChains, AChangeAskedWhileTheThreadRunsWaitsAndTheLastOneHappensWhenItEnds)
{
    home->withThread = true;
    start();
    com::Retained<FakeThread> thread = home->thread;
    ASSERT_TRUE(thread && thread->started);
    EXPECT_NO_THROW(thread->checkStillWanted());

    EXPECT_FALSE(home->startProcess(processOf({"First"})));
    EXPECT_TRUE(thread->stopRequested());
    EXPECT_EQ(controller()->waitingKind(), qv::PageController::StartProcess);
    EXPECT_EQ(shown(), "Home");
    ASSERT_NE(window()->document()->lastPara(), nullptr);
    EXPECT_FALSE(home->pushPage(TestPage::make("Second", log)));
    EXPECT_FALSE(home->nextStep());

    log.clear();
    thread->didFinish(nullptr);
    EXPECT_EQ(shown(), "Second");
    EXPECT_EQ(controller()->waitingKind(), qv::PageController::NoChange);
    EXPECT_EQ(log, Log{"Second fore"});
    // The thread is no longer expected: its GUI calls are refused.
    try {
        thread->checkStillWanted();
        ADD_FAILURE();
    } catch (const e::Failure& failure) {
        EXPECT_NE(std::string(failure.traceText().cString()).find("Thread has been terminated"), std::string::npos);
    }
}

// While a change waits for a page's work to end, a way back along the chain cannot be taken, and
// says so as its tip and when it is clicked.
TEST_F(PageChains, AWayBackWhileAChangeWaitsSaysWhyItCannotBeTaken)
{
    start();
    qv::Process* process = processOf({"First", "Second"});
    step(process, 1)->withThread = true;
    ASSERT_TRUE(home->startProcess(process));
    ASSERT_TRUE(process->stepAtIndex(0)->nextStep());
    pump();
    ASSERT_EQ(shown(), "Second");
    com::Retained<FakeThread> thread = step(process, 1)->thread;
    EXPECT_EQ(linksOf(controller()->locationMenu()), std::vector<bool>{true});
    EXPECT_EQ(linksOf(controller()->stepsMenu()), std::vector<bool>{true});
    EXPECT_FALSE(step(process, 1)->pushPage(TestPage::make("Third", log)));
    pump();
    for (qv::Menu* menu : {controller()->locationMenu(), controller()->stepsMenu()}) {
        ASSERT_EQ(linksOf(menu), std::vector<bool>{false});
        qv::Link* link = nullptr;
        for (qv::Para* para = menu->firstPara(); para != nullptr && link == nullptr; para = para->nextPara())
            for (qv::PartOfPara* part = para->firstPart(); part != nullptr && link == nullptr; part = part->nextPart())
                part->asLink(link);
        ASSERT_NE(link, nullptr);
        const std::string why = "A page of the chain is still at work: wait until it has done.";
        EXPECT_EQ(std::string(link->tip().cString()), why);
        try {
            link->click();
            ADD_FAILURE() << "the link was followed";
        } catch (const com::Exception& failure) {
            EXPECT_NE(std::string(failure.traceText().cString()).find(why), std::string::npos)
                << failure.traceText().cString();
        }
    }
    thread->didFinish(nullptr);
    pump();
    EXPECT_EQ(shown(), "Third");
}

TEST_F(PageChains, ClosingWhileAThreadRunsWaitsForItsEnd)
{
    home->withThread = true;
    start();
    com::Retained<FakeThread> thread = home->thread;
    window()->sendClose();
    pump();
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(controller()->waitingKind(), qv::PageController::Close);
    thread->didFinish(nullptr);
    pump();
    EXPECT_EQ(controller(), nullptr);
}

TEST_F(PageChains, ClosingWithAnotherThreadShowsWaitingUntilItEnds)
{
    start();
    com::Retained<FakeThread> other;
    other.adopt(new FakeThread(home.get()));
    window()->sendClose();
    pump();
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(controller()->isClosing());
    EXPECT_EQ(shown(), "Waiting...");
    EXPECT_FALSE(home->isFore());
    other->didFinish(nullptr);
    pump();
    EXPECT_EQ(controller(), nullptr);
}

// With a process object the waiting document's progress has a thread to own its step: the
// step's block shows the waiting text with a busy bar.
class WaitingPages : public PageChains {
protected:
    com::Process process;
    com::AutoreleaseRoot autoreleaseRoot;
};

TEST_F(WaitingPages, TheWaitingDocumentShowsItsStepWithABusyBar)
{
    home->withThread = true;
    start();
    com::Retained<FakeThread> thread = home->thread;
    EXPECT_FALSE(home->startProcess(processOf({"First"})));
    qv::Document* document = window()->document();
    ASSERT_NE(document->firstProgress(), nullptr);
    qv::Progress* item = nullptr;
    ASSERT_TRUE(document->firstProgress()->asProgress(item));
    window()->pageManager()->refreshProgress();
    qv::Block* block = item->firstBlock();
    ASSERT_NE(block, nullptr);
    std::string text;
    qv::Percent* bar = nullptr;
    for (qv::Cell* cell = block->firstCell(); cell != nullptr; cell = cell->nextCell())
        for (qv::PartOfPara* part = cell->firstPara()->firstPart(); part != nullptr; part = part->nextPart()) {
            qv::Text* run = nullptr;
            if (part->asText(run))
                text += run->text().cString();
            part->asPercent(bar);
        }
    EXPECT_EQ(text, qv::PageController::WaitingText);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->busy());
    thread->didFinish(nullptr);
    EXPECT_EQ(shown(), "First");
}

// A heartbeat that only pretends to run.
class FakeHeartbeat : public qv::Heartbeat {
public:
    int32_t run(com::Progress*) override { return 0; }
    void start() override { started = true; }
    bool started = false;
};

class BeatingPage : public TestPage {
public:
    using TestPage::TestPage;
    void heartbeat() override { ++beats; }
    void heartbeatDidEnd(e::Trace* trace) override { ++ends; }
    int beats = 0;
    int ends = 0;
};

TEST_F(PageChains, TheHeartbeatBeatsOnTheHomePageAndKeepsTheWindowOpenUntilItEnds)
{
    com::Retained<BeatingPage> beating;
    beating.adopt(new BeatingPage("Console", log));
    home = beating;
    start();
    com::Retained<FakeHeartbeat> heartbeat;
    heartbeat.adopt(new FakeHeartbeat());
    home->startHeartbeat(heartbeat);
    EXPECT_TRUE(heartbeat->started);
    EXPECT_TRUE(home->hasHeartbeat());
    try {
        home->startHeartbeat(heartbeat);
        ADD_FAILURE();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "_heartbeat==0");
    }
    heartbeat->beat();
    EXPECT_EQ(beating->beats, 1);

    window()->sendClose();
    pump();
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(heartbeat->stopRequested());
    heartbeat->didFinish(nullptr);
    pump();
    EXPECT_EQ(beating->ends, 1);
    EXPECT_EQ(controller(), nullptr);
    heartbeat->beat();
    EXPECT_EQ(beating->beats, 1);
}

// A page of two grids whose menus tell whether their grid had the focus.
class GridPage : public TestPage {
public:
    using TestPage::TestPage;
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        qv::Document* document = qv::Document::create();
        com::Retained<qv::Write> write = qv::Write::create();
        com::Retained<qv::Lay> lay = qv::Lay::create();
        write->newPara(document, false);
        for (qv::Grid*& grid : grids) {
            grid = write->grid(1);
            for (int identity = 1; identity <= 3; ++identity) {
                lay->addBlock(grid, qv::Block::Row, identity, 0);
                qv::Para* para = qv::Para::create();
                para->appendPart(Box::create(40, 14, 12));
                lay->cell()->appendPara(para);
            }
            lay->releaseBlock();
            write->lineBreak();
        }
        write->close();
        return document;
    }
    qv::Menu* makeGridMenu(qv::Grid* grid, bool hasFocus) override
    {
        if (grid == grids[1] && !hasFocus && dropSecond)
            return nullptr;
        qv::Menu* menu = qv::Menu::create(0);
        menu->setTitle(com::String::formatted("Grid %d%s", grid == grids[0] ? 1 : 2, hasFocus ? " (focus)" : ""));
        return menu;
    }
    qv::Grid* grids[2] = {nullptr, nullptr};
    bool dropSecond = false;
};

TEST_F(PageChains, AGridTakingTheFocusRemakesItsMenu)
{
    com::Retained<GridPage> page;
    page.adopt(new GridPage("Grids", log));
    home = page;
    start();
    // The first grid took the focus with the document.
    using Titles = std::vector<std::string>;
    EXPECT_EQ(menus(), (Titles{"Where am I", "Grid 1 (focus)", "Grid 2"}));
    ASSERT_TRUE(page->grids[1]->setFocus());
    EXPECT_EQ(menus(), (Titles{"Where am I", "Grid 1", "Grid 2 (focus)"}));
    EXPECT_EQ(controller()->focusedGrid(), page->grids[1]);
    qv::Block* block = nullptr;
    EXPECT_FALSE(page->focusedBlock(block));
    ASSERT_TRUE(page->grids[0]->setFocus());
    EXPECT_EQ(menus(), (Titles{"Where am I", "Grid 1 (focus)", "Grid 2"}));
    // A grid whose page gives no menu without the focus loses its menu with the focus.
    page->dropSecond = true;
    ASSERT_TRUE(page->grids[1]->setFocus());
    ASSERT_TRUE(page->grids[0]->setFocus());
    EXPECT_EQ(menus(), (Titles{"Where am I", "Grid 1 (focus)"}));
    EXPECT_EQ(controller()->gridMenu(page->grids[1]), nullptr);
}

// ---- Lightboxes and errors ----------------------------------------------------------------------

class TestLightbox : public qv::Lightbox {
public:
    static TestLightbox* make(Log& log) { return com::autorelease(new TestLightbox(log)); }
    explicit TestLightbox(Log& log) : _log(log) {}
    void mayClose(bool& allow) override { allow = allowClose; }
    void didClose() override { _log.push_back("lightbox closed"); }
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        ++documents;
        if (refreshInside && documents == 1)
            refresh();
        qv::Document* document = qv::Document::create();
        document->setTitle(com::String::formatted("Question %d", documents));
        return document;
    }
    qv::Thread* makeThread() override
    {
        if (!withThread)
            return nullptr;
        thread = com::autorelease(new FakeThread(this));
        return thread;
    }
    void answered(qv::Lightbox*, com::Object*, bool& accepted)
    {
        _log.push_back("answered");
        accepted = keepAccepted;
    }

    bool allowClose = true;
    bool refreshInside = false;
    bool withThread = false;
    bool keepAccepted = true;
    int documents = 0;
    com::Retained<FakeThread> thread;

private:
    Log& _log;
};

class Lightboxes : public PageChains {
protected:
    void SetUp() override
    {
        PageChains::SetUp();
        start();
        process = processOf({"A", "B"});
        ASSERT_TRUE(home->startProcess(process));
        a = step(process, 0);
        b = step(process, 1);
        lightbox = TestLightbox::make(log);
        log.clear();
    }
    void show(qv::Page* target)
    {
        a->showLightboxForAnswer(lightbox, qv::Lightbox::Completion(lightbox.get(), &TestLightbox::answered), nullptr,
                                 qv::PageToBecomeFore::create(target));
        pump();
    }
    qv::Body* shownLightbox() { return window()->pageManager()->lightbox(); }

    qv::Process* process = nullptr;
    TestPage* a = nullptr;
    TestPage* b = nullptr;
    com::Retained<TestLightbox> lightbox;
};

TEST_F(Lightboxes, AcceptCancelAndDismissTellThePages)
{
    show(b);
    ASSERT_NE(shownLightbox(), nullptr);
    lightbox->accept();
    EXPECT_EQ(log, (Log{"lightbox closed", "answered", "B fore"}));
    EXPECT_EQ(shownLightbox(), nullptr);

    // Cancelling, and a dismiss request of the window, tell the page to become fore.
    ASSERT_TRUE(b->previousStep());
    for (bool dismiss : {false, true}) {
        show(b);
        log.clear();
        if (dismiss)
            EXPECT_TRUE(controller()->dismissLightbox());
        else
            lightbox->cancel();
        EXPECT_EQ(log, (Log{"lightbox closed", "B cancelled"})) << dismiss;
        EXPECT_TRUE(a->isFore());
    }

    // A closure that clears the flag ends it: nobody moves, nobody is told.
    lightbox->keepAccepted = false;
    show(b);
    log.clear();
    lightbox->accept();
    EXPECT_EQ(log, (Log{"lightbox closed", "answered"}));
    EXPECT_TRUE(a->isFore());

    // Accepted towards no page, the window closes.
    lightbox->keepAccepted = true;
    show(nullptr);
    lightbox->accept();
    pump();
    EXPECT_EQ(controller(), nullptr);
}

TEST_F(Lightboxes, ARefusedDismissBeepsAndBlocksEveryChangeOfFore)
{
    lightbox->allowClose = false;
    show(b);
    headless->clearRecords();
    EXPECT_FALSE(controller()->dismissLightbox());
    EXPECT_EQ(headless->beeps().size(), 1u);
    EXPECT_FALSE(a->nextStep() && b->isFore());
    EXPECT_FALSE(home->becomeFore());
    EXPECT_TRUE(a->isFore());
    EXPECT_NE(shownLightbox(), nullptr);
    lightbox->allowClose = true;
    EXPECT_TRUE(a->nextStep());
    EXPECT_TRUE(b->isFore());
}

TEST_F(Lightboxes, ARefreshInsideItsOwnDocumentShowsOnce)
{
    lightbox->refreshInside = true;
    show(b);
    EXPECT_EQ(lightbox->documents, 2);
    ASSERT_NE(shownLightbox(), nullptr);
    EXPECT_STREQ(shownLightbox()->title().cString(), "Question 2");
}

TEST_F(Lightboxes, AStoppedThreadShowsNoErrorAndAFailedOneAnErrorPage)
{
    // A page thread ended by a stop request: its trace is marked, and no error page comes.
    a->withThread = true;
    a->refresh();
    com::Retained<FakeThread> thread = a->thread;
    ASSERT_TRUE(thread && thread->started);
    a->stopThread();
    thread->didFinish(e::Trace::create(com::String("Stopped")));
    EXPECT_TRUE(a->isFore());

    // A thread that fails by itself makes its page push an error page.
    a->refresh();
    thread = a->thread;
    com::Retained<e::Trace> trace = e::Trace::createWithNext(com::String("The export failed"),
                                                             e::Trace::create(com::String(" - File: students.csv")));
    thread->didFinish(trace);
    ASSERT_EQ(shown(), "Error");
    qv::Para* title = window()->document()->firstPara();
    qv::Para* first = title->nextPara();
    ASSERT_NE(first, nullptr);
    qv::Para* second = first->nextPara();
    ASSERT_NE(second, nullptr);
    qv::Text *titleText = nullptr, *firstText = nullptr, *secondText = nullptr;
    ASSERT_TRUE(title->firstPart()->asText(titleText));
    ASSERT_TRUE(first->firstPart()->asText(firstText));
    ASSERT_TRUE(second->firstPart()->asText(secondText));
    EXPECT_STREQ(titleText->text().cString(), "Error");
    EXPECT_EQ(title->alignment(), qv::Para::Centre);
    EXPECT_TRUE(titleText->font()->isBold());
    EXPECT_EQ(titleText->font()->size(), 2500);
    EXPECT_STREQ(firstText->text().cString(), "The export failed");
    EXPECT_TRUE(firstText->font()->isBold());
    EXPECT_EQ(firstText->font()->size(), 1500);
    EXPECT_EQ(first->spacingBefore(), 20);
    EXPECT_STREQ(secondText->text().cString(), " - File: students.csv");
    EXPECT_FALSE(secondText->font()->isBold());
    EXPECT_EQ(secondText->font()->size(), 1000);
}

}  // namespace
