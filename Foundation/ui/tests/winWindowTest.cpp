/*
 * Drives windows, timers, carets, task icons, menus and message boxes on a window system without a
 * screen. A test queues input on the headless system and then pumps the loop, which delivers it;
 * pump answers true once the loop has been told to quit. What arrived is read from the window's
 * records, and what was drawn from its picture. Time comes from a clock the test advances itself.
 * Windows are usually placed at (100, 100), so a client point is the screen point less 100.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "core/comException.h"
#include "platform/MessageBox.h"
#include "ui/winMessageBox.h"
#include "ui/winTaskIcon.h"
#include "ui/winWindow.h"

namespace {

using testing_support::HeadlessDesk;
using testing_support::makeWindow;
using testing_support::RecordingWindow;
using namespace platform;

// Answers with the report of the failure, or with a fixed text when there was none, so that a
// search for the expected words then fails visibly. Exceptions of other types pass through to the
// test framework.
std::string messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const com::Exception& exception) {
        return com::Thread::messageText(exception);
    }
    return "no failure";
}

using WindowLife = HeadlessDesk;

TEST_F(WindowLife, CreatingTwiceFailsAndLeavesTheFirstNativeWindow)
{
    auto window = makeWindow();
    NativeWindow native = window->native();
    // The refusal must come before a second native window is made: the count stays 1 and the title
    // is still that of the first creation.
    EXPECT_NE(messageOf([&] { window->create(com::String("Again"), 10, 10, 0, 0); }).find("Window is already created"),
              std::string::npos);
    EXPECT_EQ(window->native(), native);
    EXPECT_EQ(headless->windows().size(), 1u);
    EXPECT_EQ(headless->window(native)->spec.title, "Test");
    window->destroy();
}

TEST_F(WindowLife, RefusedCreationLeavesNoHandleAndQuitsWhenAlone)
{
    com::Retained<RecordingWindow> window;
    window.adopt(new RecordingWindow());
    // The window itself turns its creation down, so the native window has to be taken back and the
    // object must end up in no list.
    window->acceptCreate = false;
    EXPECT_NE(messageOf([&] { window->create(com::String("No"), 100, 100, 0, 0); }).find("Could not create Window"),
              std::string::npos);
    EXPECT_EQ(window->handle(), 0u);
    EXPECT_FALSE(window->listed());
    EXPECT_TRUE(headless->windows().empty());
    EXPECT_TRUE(pump());  // no other window: the loop is told to quit
    // The object is reusable.
    window->acceptCreate = true;
    // The same object is created again, which works only if the refused attempt left no state
    // behind.
    window->create(com::String("Yes"), 100, 100, 0, 0);
    EXPECT_NE(window->handle(), 0u);
    window->destroy();
}

TEST_F(WindowLife, TheLastWindowsEndQuitsTheLoop)
{
    auto first = makeWindow();
    auto second = makeWindow();
    EXPECT_EQ(win::Window::windowCount(), 2);
    // Closing one of two windows must not end the loop; only the end of the second one does.
    first->sendClose();
    EXPECT_FALSE(pump());
    EXPECT_EQ(first->handle(), 0u);  // detached, still alive through the holder
    second->destroy();
    EXPECT_TRUE(pump());
    EXPECT_EQ(win::Window::windowCount(), 0);
}

TEST_F(WindowLife, WindowsWithTheDefaultIconsShareOneClass)
{
    auto window = makeWindow();
    // The first window has already registered its class, so a class made by one of the next five
    // would raise this count.
    const int classes = win::Window::WindowClass::count();
    for (int i = 0; i < 5; ++i)
        makeWindow()->destroy();
    EXPECT_EQ(win::Window::WindowClass::count(), classes);
    // Only the beginning of the class name is checked.
    EXPECT_EQ(headless->window(window->native())->spec.className.rfind("Tessaveron", 0), 0u);
    window->destroy();
}

// This is no fixture test, because the show command is given to the process when it is
// constructed.
TEST(WindowShowCommand, TheFirstWindowTakesTheStartUpShowCommand)
{
    com::AutoreleaseScope scope;
    com::Process process(SW_SHOWMINIMIZED);
    // The window system keeps a pointer to the process's loop, so the process has to be declared
    // first and outlive it.
    auto owned = std::make_unique<HeadlessWindowSystem>(&process.loop());
    // The plain pointer is taken before ownership moves to install, and it is good until another
    // system is installed.
    HeadlessWindowSystem* system = owned.get();
    WindowSystem::install(std::move(owned));
    auto first = makeWindow();
    auto second = makeWindow();
    // The start-up command is used up by the first window; the second one shows normally.
    EXPECT_TRUE(system->window(first->native())->minimized);
    EXPECT_FALSE(system->window(second->native())->minimized);
    EXPECT_TRUE(second->isVisible());
    first->destroy();
    second->destroy();
    // What the destroyed windows left in the queue is handled while the window system still
    // exists.
    testing_support::pumpMessages(process.loop());
    WindowSystem::install(nullptr);
}

using WindowInput = HeadlessDesk;

// Each row: what is injected after a move to (50, 60) of a window at (100, 100) and a press of
// the left button there, and what the window's log then holds after "move" and "down".
TEST_F(WindowInput, CaptureRules)
{
    // then injects the input under test, and the other fields hold what it must leave in the log,
    // the beeps and the keys.
    struct Case {
        const char* name;
        std::function<void(HeadlessWindowSystem&)> then;
        std::vector<std::string> log;
        std::vector<unsigned> beeps;
        std::vector<int> keys;
    };
    // While the button is held, the window gets events from outside its area as well: (170, 180)
    // arrives as 70,80. Once a capture is cancelled, later releases log nothing. In 0x201B the
    // Escape key, 0x1B, carries 0x2000 for Shift.
    const std::vector<Case> cases = {
        {"moves and release reach the capture",
         [](HeadlessWindowSystem& h) {
             h.movePointer(170, 180);
             h.releaseButton(1);
         },
         {"capture move 70,80", "capture up 70,80"},
         {},
         {}},
        {"a second button beeps and cancels, starting nothing",
         [](HeadlessWindowSystem& h) {
             h.pressButton(2);
             h.releaseButton(2);
             h.releaseButton(1);
         },
         {"cancel"},
         {MB_ICONINFORMATION},
         {}},
        {"releasing another button cancels without a beep",
         [](HeadlessWindowSystem& h) { h.releaseButton(16); },
         {"cancel"},
         {},
         {}},
        {"Escape cancels and is not passed on",
         [](HeadlessWindowSystem& h) {
             h.typeKey(VK_ESCAPE);
             h.releaseButton(1);
         },
         {"cancel"},
         {},
         {}},
        {"Shift+Escape is a key like others",
         [](HeadlessWindowSystem& h) { h.typeKey(VK_ESCAPE, true); },
         {},
         {},
         {0x201B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = makeWindow();
        // The beeps are recorded by the system, not by the window, so those of the previous row
        // have to go first.
        headless->clearRecords();
        headless->movePointer(150, 160);
        headless->pressButton(1);
        c.then(*headless);
        pump();
        // Each row begins with the same move and press; only what follows differs.
        std::vector<std::string> expected = {"move 50,60", "down 1 50,60"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(window->log, expected);
        EXPECT_EQ(headless->beeps(), c.beeps);
        EXPECT_EQ(window->keys, c.keys);
        window->destroy();
        headless->pressButton(1);  // leave no button held for the next case
        headless->releaseButton(1);
        pump();
    }
}

TEST_F(WindowInput, KeyCodesCarryTheirModifiers)
{
    auto window = makeWindow();
    // The last two arguments are Shift and Ctrl, in that order.
    headless->typeKey('Z', false, true);
    headless->typeKey('Z', true, true);
    headless->pressKey(VK_SHIFT);
    headless->releaseKey(VK_SHIFT);
    headless->typeKey(VK_TAB, true);
    headless->pressKey(VK_MENU);
    headless->typeKey(VK_F1);
    headless->releaseKey(VK_MENU);
    pump();
    // Shift adds 0x2000, Ctrl 0x4000 and Alt 0x8000 to the key code. 'Z' is 0x5A, so Ctrl gives
    // 0x405A and both together 0x605A. Pressing Shift or Alt alone reports no key.
    EXPECT_EQ(window->keys, (std::vector<int>{0x405A, 0x605A, 0x2009, 0x8070}));
    window->destroy();
}

// Control characters are keys, not text; Windows-1252's letters and signs arrive as they are, but
// for the bytes it leaves undefined, the no-break space and the soft hyphen.
TEST_F(WindowInput, OnlyTypeableCharactersArrive)
{
    auto window = makeWindow();
    // Six of the twelve arrive: the letter, the space, the tilde, 0x80, 0xE9 and 0xFF. The other
    // six are dropped on the way.
    for (int c : {int('a'), 0x1A, 0x0D, int(' '), int('~'), 0x7F, 0x80, 0x81, 0xA0, 0xAD, 0xE9, 0xFF})
        headless->typeCharacter(static_cast<unsigned char>(c));
    pump();
    EXPECT_EQ(window->characters, "a ~\x80\xE9\xFF");
    window->destroy();
}

TEST_F(WindowInput, DoubleClicksComeFromTimingAndDistance)
{
    auto window = makeWindow();
    headless->click(150, 150);
    headless->click(152, 148);  // within 2 pixels and 500 ms: a double click
    headless->click(152, 148);  // the press after a double click starts again
    pump();
    // One millisecond beyond the limit of 500, so the next click can't pair with the one before,
    // although it is at the same point.
    clock.advance(501);
    headless->click(152, 148);  // too late for a pair with the one before
    headless->click(155, 148);  // too far
    pump();
    std::vector<std::string> downs;
    // The log also holds moves and releases; only the two kinds of press matter here.
    for (const std::string& line : window->log)
        if (line.rfind("down", 0) == 0 || line.rfind("double", 0) == 0)
            downs.push_back(line);
    // The third click is at the place and time of a double click, yet counts as a single one
    // because the pair before it is complete. The last one is 3 pixels from its predecessor, one
    // too many.
    EXPECT_EQ(
        downs,
        (std::vector<std::string>{"down 1 50,50", "double 1 52,48", "down 1 52,48", "down 1 52,48", "down 1 55,48"}));
    window->destroy();
}

TEST_F(WindowInput, AWindowThatRefusesActivationStillGetsTheClick)
{
    // The two windows stand side by side, at x 0 and x 200, so each click below belongs to just
    // one of them.
    auto passive = makeWindow(100, 100, 0, 0, [](RecordingWindow& w) { w.setActivateOnClick(false); });
    auto active = makeWindow(100, 100, 200, 0);
    pump();
    ASSERT_TRUE(active->hasFocus());
    headless->click(50, 50);
    pump();
    // The press and release arrive as usual; only the focus stays where it was.
    EXPECT_EQ(passive->log, (std::vector<std::string>{"move 50,50", "down 1 50,50", "capture up 50,50"}));
    EXPECT_TRUE(active->hasFocus());
    headless->click(250, 50);
    headless->click(50, 50);  // an ordinary window takes the focus when clicked
    // The clicks above are still queued. The setting is changed before they are pumped, so it
    // already holds when the second one is delivered.
    passive->setActivateOnClick(true);
    pump();
    EXPECT_TRUE(passive->hasFocus());
    passive->destroy();
    active->destroy();
}

TEST_F(WindowInput, WheelNotchesArriveAsDeltasAtClientPoints)
{
    auto window = makeWindow();
    headless->movePointer(130, 140);
    headless->wheel(120);
    // Two notches turned at once arrive as one delta of -240, not as two calls.
    headless->wheel(-240);
    pump();
    EXPECT_EQ(window->log, (std::vector<std::string>{"move 30,40", "wheel 120 30,40", "wheel -240 30,40"}));
    window->destroy();
}

TEST_F(WindowInput, SizingCornerAnswersBottomRightInsideItsSquare)
{
    auto window = makeWindow(300, 200, 100, 100, [](RecordingWindow& w) { w.grip = 17; });
    // The hit test is sent rather than queued, so its answer is there at once. It takes screen
    // points, hence the 100 added to each coordinate.
    auto hit = [&](int x, int y) {
        intptr_t result = 0;
        loop.send(window->handle(), WM_NCHITTEST, 0, pointParam(100 + x, 100 + y), &result);
        return result;
    };
    // A square of 17 in a window of 300 by 200 begins at 300 - 17 = 283 and 200 - 17 = 183. These
    // two lines are left out, so 284 and 184 are the first to count.
    EXPECT_EQ(hit(299, 199), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(284, 184), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(283, 190), HTCLIENT);  // the corner's left boundary line
    EXPECT_EQ(hit(290, 183), HTCLIENT);  // its top boundary line
    EXPECT_EQ(hit(10, 10), HTCLIENT);
    // A press in the corner resizes instead of reaching the window.
    headless->click(100 + 295, 100 + 195);
    pump();
    // The press is turned into a resize request to the system; the window sees just the move that
    // led there.
    EXPECT_EQ(headless->resizes(), std::vector<NativeWindow>{window->native()});
    EXPECT_EQ(window->log, std::vector<std::string>{"move 295,195"});
    window->destroy();
}

TEST_F(WindowInput, ShowCursorAbove13IsTheArrow)
{
    auto window = makeWindow();
    // showCursor is not told which window is meant, so the pointer is first brought over this one.
    headless->movePointer(120, 120);
    pump();
    win::Window::showCursor(5);
    EXPECT_EQ(headless->window(window->native())->cursor, 5);
    // 14 is the first number past the range and falls back to cursor 1.
    win::Window::showCursor(14);
    EXPECT_EQ(headless->window(window->native())->cursor, 1);
    window->destroy();
}

using WindowTimers = HeadlessDesk;

TEST_F(WindowTimers, TimersRunOnTheInjectedClock)
{
    auto window = makeWindow();
    EXPECT_EQ(window->setTimer(7, 100), 7u);
    // One millisecond short of the interval nothing may fire; the next one brings the first call.
    clock.advance(99);
    pump();
    EXPECT_TRUE(window->timers.empty());
    clock.advance(1);
    pump();
    EXPECT_EQ(window->timers, std::vector<uintptr_t>{7});
    // Stopping id 0 must leave timer 7 running, which the second call after another 100 ms shows.
    window->killTimer(0);  // nothing
    clock.advance(100);
    pump();
    EXPECT_EQ(window->timers.size(), 2u);
    window->killTimer(7);
    // Five intervals pass without a call, so the timer is really gone and not just late.
    clock.advance(500);
    pump();
    EXPECT_EQ(window->timers.size(), 2u);
    window->destroy();

    // Without a native window there is nothing to stop, but starting a timer has to fail loudly,
    // as it would never fire.
    com::Retained<RecordingWindow> unmade;
    unmade.adopt(new RecordingWindow());
    unmade->killTimer(3);  // a window that is not created: nothing
    EXPECT_NE(messageOf([&] { unmade->setTimer(3, 10); }).find("SetTimer"), std::string::npos);
}

using WindowCaret = HeadlessDesk;

TEST_F(WindowCaret, NestedLocksHideOnceAndShowOnceAtTheOutermostEnd)
{
    auto window = makeWindow(40, 30, 0, 0);
    // The window is 40 pixels wide, so this index is the pixel (5, 10). A caret of 2 by 12 at (5,
    // 5) covers it. The mask removes the top byte, which is no colour.
    auto caretPixel = [&] { return headless->window(window->native())->picture[10 * 40 + 5] & 0xFFFFFF; };
    pump();
    // The paper colour is read after the first paint, since the later values are compared with it.
    const uint32_t paper = caretPixel();
    window->setCaretPosition(5, 5);  // before any caret: nothing
    EXPECT_FALSE(window->caretShown());
    window->createCaret(2, 12);
    window->setCaretPosition(5, 5);
    EXPECT_TRUE(window->caretShown());
    // The caret inverts what lies beneath it, so inverting again restores the picture. That is why
    // hides and shows have to balance: one too many would leave a stray caret behind.
    EXPECT_EQ(caretPixel(), paper ^ 0xFFFFFF);
    {
        win::Window::CaretLock outer(window.get());
        EXPECT_EQ(caretPixel(), paper);
        {
            win::Window::CaretLock inner(window.get());
            // The second lock only raises the count; the caret was already taken off the picture
            // by the first.
            EXPECT_EQ(window->caretHideCount(), 2);
        }
        EXPECT_EQ(caretPixel(), paper);  // still hidden
    }
    // Ending the inner lock changed nothing; the caret returns when the count is back at 0.
    EXPECT_EQ(caretPixel(), paper ^ 0xFFFFFF);
    window->clearCaret();
    EXPECT_EQ(caretPixel(), paper);
    window->destroy();
}

using WindowPaint = HeadlessDesk;

TEST_F(WindowPaint, InvalidationsMakeOnePaintThatReachesThePicture)
{
    struct Painter : RecordingWindow {
        void paint(win::Canvas::DC& dc) override
        {
            ++paints;
            win::Canvas canvas(dc);
            canvas.fill(win::Rect(10, 10, 20, 20), win::Brush::createUserDefined(win::rgb(255, 0, 0)));
        }
    };
    com::Retained<Painter> window;
    window.adopt(new Painter());
    window->create(com::String("Paint"), 40, 40, 0, 0);
    pump();
    // Creating the window has painted already, so the count starts again here.
    window->paints = 0;
    // The five calls only mark the window; the painting is done once, by the pump.
    for (int i = 0; i < 5; ++i)
        window->invalidate();
    pump();
    EXPECT_EQ(window->paints, 1);
    // (15, 15) lies within the filled square. The picture keeps red in bits 16 to 23, while the
    // colour given to the brush has it in the lowest byte.
    uint32_t pixel = headless->window(window->native())->picture[15 * 40 + 15];
    EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
    window->destroy();
}

TEST_F(WindowPaint, ChangesSentByAWorkerArePaintedTogetherAndTheLastIsShown)
{
    // A paint as slow as a whole page's: painting after every change would keep the worker waiting
    // for each paint.
    struct Painter : RecordingWindow {
        void paint(win::Canvas::DC& dc) override
        {
            ++paints;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            win::Canvas canvas(dc);
            canvas.fill(win::Rect(0, 0, 40, 40), win::Brush::createUserDefined(win::rgb(shown, 0, 0)));
        }
        // Set by the receiver below and read by paint. Both run when the loop is pumped, so the
        // value needs no lock.
        int shown = 0;
    };
    com::Retained<Painter> window;
    window.adopt(new Painter());
    window->create(com::String("Paint"), 40, 40, 0, 0);
    pump();
    window->paints = 0;
    // The changes come as a worker's progress does: sent to a window of the loop, each waited for,
    // with a little work between them.
    constexpr int Changes = 40;
    // The handler refers to the window and is called for each change the worker sends. It records
    // the value and invalidates, without painting itself.
    platform::WindowHandle receiver =
        loop.createWindow([&](platform::WindowHandle, std::uint32_t, std::uintptr_t wParam, std::intptr_t) {
            window->shown = static_cast<int>(wParam);
            window->invalidate();
            return std::intptr_t(0);
        });
    // Written by the worker and read by the pumping thread, hence atomic.
    std::atomic<bool> sent{false};
    std::thread worker([&] {
        for (int change = 1; change <= Changes; ++change) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The values run from 6 to 40 * 6 = 240, so the last one still fits a colour channel.
            loop.send(receiver, platform::WM_USER + 7, static_cast<std::uintptr_t>(change * 6));
        }
        sent = true;
    });
    // The worker waits inside each send until the loop has handled it. Joining without pumping
    // would leave both threads waiting for each other.
    while (!sent) {
        pump();
        loop.wait(5);
    }
    worker.join();
    // The last change may still be waiting to be painted when the worker ends.
    pump();
    EXPECT_GE(window->paints, 1);
    // Fewer than 20 paints for 40 changes: several must have been combined. The count itself
    // depends on timing, so only its bounds are checked.
    EXPECT_LT(window->paints, Changes / 2) << window->paints << " paints";
    uint32_t pixel = headless->window(window->native())->picture[20 * 40 + 20];
    // The last value sent has to be on show: 240 as red is 0xF00000. Combining paints may drop
    // steps on the way, but not the end.
    EXPECT_EQ(pixel & 0xFFFFFF, static_cast<uint32_t>(Changes * 6) << 16);
    // Nothing sent since: the next invalidation paints at once.
    window->paints = 0;
    window->invalidate();
    pump();
    EXPECT_EQ(window->paints, 1);
    // The receiver's handler refers to locals of this test, so it has to go before they do.
    loop.destroyWindow(receiver);
    window->destroy();
}

using TaskIcons = HeadlessDesk;

TEST_F(TaskIcons, IdentifiersAreOneMoreThanTheLargest)
{
    auto window = makeWindow();
    com::Retained<win::TaskIcon> first = window->addTaskIcon();
    first->release();  // the creator's reference now lives in the holder
    com::Retained<win::TaskIcon> second = window->addTaskIcon();
    second->release();
    // Showing gives an icon its identifier, so the order of these two calls decides who is 1 and
    // who is 2.
    first->show();
    second->show();
    EXPECT_EQ(first->id(), 1u);
    EXPECT_EQ(second->id(), 2u);
    first->remove();
    EXPECT_EQ(first->id(), 0u);
    // The largest identifier in use is now 2, so the icon comes back as 3; the freed 1 is not
    // given out again.
    first->show();
    EXPECT_EQ(first->id(), 3u);
    ASSERT_EQ(headless->trayIcons().size(), 2u);
    window->destroy();  // takes the icons out of the notification area, though they live on
    EXPECT_TRUE(headless->trayIcons().empty());
    EXPECT_EQ(first->owner(), nullptr);
    EXPECT_EQ(first->id(), 0u);
    // Without an owner there is no window to report to, and showing the icon does nothing.
    first->show();
    EXPECT_EQ(first->id(), 0u);
}

TEST_F(TaskIcons, TipsAreCutAt127AndChangesReachTheTray)
{
    auto window = makeWindow();
    com::Retained<win::TaskIcon> icon = window->addTaskIcon();
    icon->release();
    icon->setTip(com::String(std::string(200, 'x').c_str()));
    icon->setIconResource(1);
    icon->show();
    ASSERT_EQ(headless->trayIcons().size(), 1u);
    // Win32 gives the tip 128 characters including the final zero, so 127 of the 200 remain.
    EXPECT_EQ(headless->trayIcons()[0].tip, std::string(127, 'x'));
    EXPECT_EQ(headless->trayIcons()[0].icon.size(), 2u + 16 * 16);
    // The icon is on show already, so the new tip has to reach the tray without another call of
    // show.
    icon->setTip(com::String("Vanto"));
    EXPECT_EQ(headless->trayIcons()[0].tip, "Vanto");
    window->destroy();
}

TEST_F(TaskIcons, AnIconTheTrayDidNotTakeIsShownAgainLater)
{
    auto window = makeWindow();
    com::Retained<win::TaskIcon> icon = window->addTaskIcon();
    icon->release();
    // An icon that was not taken keeps identifier 0, which means not shown. If it kept a number,
    // the later call would take it for shown and never try again.
    headless->setTray(false);
    icon->show();
    EXPECT_EQ(icon->id(), 0u);
    headless->setTray(true, true);
    icon->show();
    EXPECT_EQ(icon->id(), 0u);
    headless->setTray(true);
    icon->show();
    EXPECT_EQ(icon->id(), 1u);
    // Three attempts must leave one icon, not one for each.
    EXPECT_EQ(headless->trayIcons().size(), 1u);
    window->destroy();
}

TEST_F(TaskIcons, MouseNotificationsReachTheOwnersOperations)
{
    auto window = makeWindow();
    com::Retained<win::TaskIcon> icon = window->addTaskIcon();
    icon->release();
    icon->show();
    headless->pressKey(VK_SHIFT);
    headless->pressKey(VK_CONTROL);
    // The keys are pumped first, so that the window system has them as held when the notifications
    // come in.
    pump();
    headless->trayMouse(window->native(), 1, WM_RBUTTONDBLCLK);
    headless->trayMouse(window->native(), 1, WM_MBUTTONDOWN);
    pump();
    // An id no icon has, and a message outside the mouse range: nothing, answer 0.
    intptr_t answer = -1;
    // The answer starts at -1, so a 0 shows that the message was answered and not merely left
    // alone.
    loop.send(window->handle(), win::Window::taskIconMessage(), 9, WM_LBUTTONDOWN, &answer);
    EXPECT_EQ(answer, 0);
    loop.send(window->handle(), win::Window::taskIconMessage(), 1, WM_KEYDOWN, &answer);
    // The right button is 2 and the middle one 16. The 12 is made up of 4 for Shift and 8 for
    // Ctrl, both held at the time.
    EXPECT_EQ(window->log, (std::vector<std::string>{"icon double 2 12", "icon down 16"}));
    headless->releaseKey(VK_CONTROL);
    headless->releaseKey(VK_SHIFT);
    window->destroy();
}

using Menus = HeadlessDesk;

// Makes a window with the menus "File" and "Help", and fills the caller's popup with three items,
// the middle one disabled. The popup is a parameter because it belongs to no window and the caller
// has to keep it.
com::Retained<RecordingWindow> windowWithMenuBar(win::SafeMenu& popup)
{
    auto window = makeWindow(400, 300, 100, 100);
    win::SafeMenu bar, file, help;
    bar.createMenuBar();
    file.createPopup();
    file.appendItem(com::String("&Open"), 11);
    file.appendSeparator();
    file.appendItem(com::String("E&xit"), 12);
    help.createPopup();
    help.appendItem(com::String("&About"), 21);
    bar.appendSubMenu(com::String("&File"), file);
    bar.appendSubMenu(com::String("&Help"), help);
    // The window takes the menu over. The local object gives up its handle, so that its end
    // doesn't destroy a menu that is in use.
    window->setMenuBar(bar);
    EXPECT_EQ(bar.handle(), nullptr);  // the window owns it now
    popup.createPopup();
    popup.appendItem(com::String("First"), 1);
    popup.appendItem(com::String("Disabled"), 2, win::MF_GRAYED);
    popup.appendItem(com::String("Third"), 3);
    return window;
}

// A caret above the client area (its field scrolled up out of view) is not drawn on the menu
// bar, where no later copy of the client would take it away again.
TEST_F(Menus, ACaretAboveTheClientLeavesTheMenuBarAlone)
{
    win::SafeMenu popup;
    auto window = windowWithMenuBar(popup);
    pump();
    const int bar = window->menuBarHeight();
    // The sample above the client lies 3 rows up and the caret reaches 6 rows up, so the bar has
    // to be higher than that.
    ASSERT_GT(bar, 8);
    // The picture holds the bar as well as the client area, so client row 0 is picture row bar.
    // Column 395 is far to the right of the two titles.
    auto pixel = [&](int x, int y) { return headless->window(window->native())->picture[y * 400 + x] & 0xFFFFFF; };
    const uint32_t menuPaper = pixel(395, bar - 3), clientPaper = pixel(395, bar + 3);
    window->createCaret(2, 12);
    // With a height of 12 the caret covers client rows -6 to 5. Its upper half would fall on the
    // bar.
    window->setCaretPosition(395, -6);
    EXPECT_EQ(pixel(395, bar - 3), menuPaper);
    EXPECT_EQ(pixel(395, bar + 3), clientPaper ^ 0xFFFFFF);  // the part in the client shows
    // Clearing must also invert only the visible part; otherwise it would draw on the bar what was
    // never drawn there before.
    window->clearCaret();
    EXPECT_EQ(pixel(395, bar - 3), menuPaper);
    EXPECT_EQ(pixel(395, bar + 3), clientPaper);
    window->destroy();
}

TEST_F(Menus, APopUpMenuReturnsItsChoiceOrZero)
{
    win::SafeMenu popup;
    auto window = windowWithMenuBar(popup);
    pump();
    // The window's top, the bar and the client row 40 at which the menu opens.
    const int top = 100 + window->menuBarHeight() + 40;  // the menu's top on the screen
    struct Case {
        const char* name;
        std::function<void(HeadlessWindowSystem&)> input;
        uint32_t choice;
    };
    // The first Down selects the first item. The second one passes over the disabled item and
    // lands on 3. A press outside the menu closes it without a choice, as Escape does.
    const std::vector<Case> cases = {
        {"Down, Enter", [](HeadlessWindowSystem& h) { h.typeKey(VK_DOWN), h.typeKey(VK_RETURN); }, 1},
        {"disabled items are passed over",
         [](HeadlessWindowSystem& h) { h.typeKey(VK_DOWN), h.typeKey(VK_DOWN), h.typeKey(VK_RETURN); }, 3},
        {"Escape", [](HeadlessWindowSystem& h) { h.typeKey(VK_DOWN), h.typeKey(VK_ESCAPE); }, 0},
        {"a press outside", [](HeadlessWindowSystem& h) { h.click(10, 10); }, 0},
        {"a click on an item", [&](HeadlessWindowSystem& h) { h.click(100 + 50 + 20, top + 6); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The input has to be queued beforehand: trackAt returns only once the menu is closed, so
        // nothing could be typed afterwards.
        c.input(*headless);
        EXPECT_EQ(popup.trackAt(window.get(), 50, 40), c.choice);
        // The menu captures the mouse while it is open and must give it back however it was
        // closed.
        EXPECT_EQ(headless->captured(), 0u);
        EXPECT_EQ(headless->windows().size(), 1u);  // the menu's window is gone
    }
    // track: the same choice arrives as WM_COMMAND.
    headless->typeKey(VK_DOWN);
    headless->typeKey(VK_RETURN);
    // Here the choice is not returned but sent to the window, and the pump delivers it.
    popup.track(window.get(), 50, 40);
    pump();
    EXPECT_EQ(window->commands, std::vector<uint32_t>{1});
    window->destroy();
}

TEST_F(Menus, TheMenuBarOpensItsDropDownsAndSendsTheCommand)
{
    win::SafeMenu popup;
    auto window = windowWithMenuBar(popup);
    pump();
    const int bar = window->menuBarHeight();
    ASSERT_GT(bar, 0);
    int x = 0, y = 0;
    window->clientToScreen(x, y);
    EXPECT_EQ(y, 100 + bar);  // the client area starts below the bar
    // Open "File", go right to "Help", choose "About".
    headless->movePointer(100 + 10, 100 + bar / 2);
    headless->pressButton(1);
    headless->releaseButton(1);
    // Right changes to the neighbouring drop-down while the first one is open. Down then selects
    // "About", which has identifier 21.
    headless->typeKey(VK_RIGHT);
    headless->typeKey(VK_DOWN);
    headless->typeKey(VK_RETURN);
    pump();
    EXPECT_EQ(window->commands, std::vector<uint32_t>{21});
    // The bar's own items were selected; a drop-down's items never reach menuSelect.
    EXPECT_EQ(window->menuSelects, (std::vector<int>{0, 1}));
    EXPECT_TRUE(window->log.empty());  // the bar's press never reached the client
    window->enableMenuItem(21, false);
    // The item is found by its identifier from the bar, although it belongs to a drop-down.
    EXPECT_NE(window->menuBar()->find(21)->flags & win::MF_GRAYED, 0u);
    window->destroy();
}

// Identifier 0 is an item like any other on the bar (the page windows' "E&xit" has it): only
// a drop-down closed without a choice sends nothing.
TEST_F(Menus, TheMenuBarSendsTheCommandZero)
{
    auto window = makeWindow(400, 300, 100, 100);
    win::SafeMenu bar, file;
    bar.createMenuBar();
    file.createPopup();
    file.appendItem(com::String("&Open"), 11);
    file.appendItem(com::String("E&xit"), 0);
    bar.appendSubMenu(com::String("&File"), file);
    window->setMenuBar(bar);
    pump();
    const int height = window->menuBarHeight();
    // Used twice, as each drop-down below is closed by its own ending.
    auto openFile = [&] {
        headless->movePointer(100 + 10, 100 + height / 2);
        headless->pressButton(1);
        headless->releaseButton(1);
    };
    openFile();
    headless->typeKey(VK_DOWN);
    // An item was selected when Escape came, yet no command may be sent. An empty list tells this
    // apart from the command 0 expected below.
    headless->typeKey(VK_ESCAPE);
    pump();
    EXPECT_TRUE(window->commands.empty());
    openFile();
    // With nothing selected yet, Up begins at the last item, which is the one with identifier 0.
    headless->typeKey(VK_UP);
    headless->typeKey(VK_RETURN);
    pump();
    EXPECT_EQ(window->commands, std::vector<uint32_t>{0});
    window->destroy();
}

using MessageBoxes = HeadlessDesk;

TEST_F(MessageBoxes, HeadlessBoxesAreRecordedAndAnswered)
{
    // The answer is set in advance, since a box that isn't drawn takes no input and returns at
    // once.
    headless->setBoxAnswer(IDNO);
    EXPECT_EQ(platform::messageBox("Vanto - Process", "Something failed", MB_YESNO), IDNO);
    ASSERT_EQ(headless->boxes().size(), 1u);
    EXPECT_EQ(headless->boxes()[0].caption, "Vanto - Process");
    EXPECT_EQ(headless->boxes()[0].text, "Something failed");
}

TEST_F(MessageBoxes, DrawnBoxesAnswerTheirKeys)
{
    // From here on a box is a window of its own that waits for keys instead of taking the prepared
    // answer.
    headless->setDrawBoxes(true);
    struct Case {
        unsigned flags;
        std::vector<int> keys;
        int answer;
    };
    // Escape gives OK where that is the only button, and Cancel where there is one. Right goes
    // from Yes to No; Left from the first button goes round to the last.
    const std::vector<Case> cases = {
        {MB_OK, {VK_RETURN}, IDOK},
        {MB_OK, {VK_ESCAPE}, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_YESNO, {VK_RIGHT, VK_RETURN}, IDNO},
        {MB_YESNO, {VK_ESCAPE, VK_SPACE}, IDYES},  // Escape cannot answer Yes or No
        {MB_YESNOCANCEL, {VK_LEFT, VK_RETURN}, IDCANCEL},
    };
    auto owner = makeWindow();
    for (const Case& c : cases) {
        // The keys are queued before the box opens, because the call does not return until the box
        // is answered.
        for (int key : c.keys)
            headless->typeKey(key);
        EXPECT_EQ(platform::messageBox("Caption", "A line of text\nand another", c.flags), c.answer);
        EXPECT_EQ(headless->windows().size(), 1u);
    }
    // Only boxes that are not drawn are recorded.
    EXPECT_TRUE(headless->boxes().empty());
    EXPECT_FALSE(pump());  // a box's end never ends the loop
    owner->destroy();
}

}  // namespace
