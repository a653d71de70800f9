/*
 * Checks the colours a canvas puts into its device context, the chain that links focusable glyphs,
 * and timers run by the fixture's clock. The canvas tests change ink, paper or the selected flag
 * and then read the context back, so the canvas's stored state is compared with what drawing would
 * really use. The timer tests advance the clock and pump messages before they read a counter. The
 * focus chain needs no window: its two ends live in the test and are updated by reference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ToolkitTestSupport.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvTimer.h"

namespace {

using namespace testing_support;
using namespace theme::named;

class CanvasColours : public ToolkitDesk {
protected:
    // A canvas on a fresh bitmap; the DC's colours are read back after each step.
    struct Surface {
        Surface() : bitmap(win::Bitmap::createCompatible(screen, 8, 8)), dc(bitmap), canvas(dc, nullptr) {}
        win::COLORREF text() { return win::gdi::getTextColor(canvas.handle()); }
        win::COLORREF back() { return win::gdi::getBkColor(canvas.handle()); }
        // Members are built in the order declared here: the screen DC before the bitmap made
        // compatible with it, then the bitmap's DC, then the canvas on that DC. They are destroyed
        // in reverse, so the canvas goes while its DC still exists.
        win::Font::DC screen;
        com::Retained<win::Bitmap> bitmap;
        win::Bitmap::DC dc;
        qv::Canvas canvas;
    };
};

TEST_F(CanvasColours, StartsInPaperInkOnPaperAndSwapsBothForTheirPartnersWhenSelected)
{
    Surface surface;
    EXPECT_EQ(surface.canvas.currentInk(), &paperInk);
    EXPECT_EQ(surface.canvas.currentPaper(), &paper);
    EXPECT_EQ(surface.text(), paperInk.value());
    surface.canvas.setSelected(true);
    EXPECT_EQ(surface.canvas.currentInk(), &paperInkSelected);
    EXPECT_EQ(surface.canvas.currentPaper(), &paperSelected);
    EXPECT_EQ(surface.text(), paperInkSelected.value());
    EXPECT_EQ(surface.back(), paperSelected.value());

    // A second true touches no colour of the context.
    win::gdi::setTextColor(surface.canvas.handle(), win::rgb(1, 2, 3));
    surface.canvas.setSelected(true);
    // The odd colour was set behind the canvas's back, so finding it still there shows that the
    // repeated call set no text colour.
    EXPECT_EQ(surface.text(), win::rgb(1, 2, 3));
}

TEST_F(CanvasColours, PushWithoutPaperKeepsThePaperButAppliesTheFlagAndEndsWhereItBegan)
{
    Surface surface;
    surface.canvas.setInk(&theme::named::link);
    {
        // A null paper leaves the stored paper alone, while the true flag still switches the
        // context to the partners. That is why paper() answers paper but the background reads
        // paperSelected.
        qv::Canvas::Push push(surface.canvas, nullptr, true);
        EXPECT_EQ(surface.canvas.paper(), &paper);
        EXPECT_EQ(surface.back(), paperSelected.value());
        EXPECT_EQ(surface.text(), linkSelected.value());
        // once() is true for the first call in a scope and false for those after it.
        EXPECT_TRUE(push.once());
        EXPECT_FALSE(push.once());
        EXPECT_FALSE(push.once());
        {
            // The inner scope passes false, so its menu colours appear as they are although the
            // outer scope is selected.
            qv::Canvas::Push inner(surface.canvas, &menu, &menuInk, false);
            EXPECT_EQ(surface.back(), menu.value());
            EXPECT_EQ(surface.text(), menuInk.value());
        }
        // The inner end restores both ink and flag. The flag returns to true here, the outer
        // scope's value, and to false when the outer scope ends.
        EXPECT_EQ(surface.canvas.ink(), &theme::named::link);
        EXPECT_TRUE(surface.canvas.selected());
    }
    EXPECT_FALSE(surface.canvas.selected());
    EXPECT_EQ(surface.back(), paper.value());
    EXPECT_EQ(surface.text(), theme::named::link.value());
}

TEST_F(CanvasColours, InNestedGridScopesTheOuterGridGoverns)
{
    Surface surface;
    {
        qv::Canvas::PushGrid outer(surface.canvas, &paperOdd, false);
        EXPECT_TRUE(outer.active());
        {
            // A grid scope opened while another is registered with the canvas stays inactive:
            // neither its paper nor its true flag reaches the background.
            qv::Canvas::PushGrid inner(surface.canvas, &paperEven, true);
            EXPECT_FALSE(inner.active());
            EXPECT_EQ(surface.canvas.paper(), &paperOdd);
            EXPECT_EQ(surface.back(), paperOdd.value());
        }
        // The inner end changed nothing.
        EXPECT_EQ(surface.canvas.pushGrid(), &outer);
        EXPECT_EQ(surface.back(), paperOdd.value());
    }
    EXPECT_EQ(surface.canvas.pushGrid(), nullptr);
    EXPECT_EQ(surface.back(), paper.value());
}

TEST_F(CanvasColours, PixelInkUsesTheStoredInkNeverItsPartner)
{
    Surface surface;
    surface.canvas.setInk(&theme::named::link);
    surface.canvas.setSelected(true);
    surface.canvas.setPixelInk(2, 3);
    EXPECT_EQ(surface.canvas.pixel(2, 3), theme::named::link.value());
}

// The focus chain: three glyphs linked and unlinked in every position.
TEST(FocusChain, LinksInOrderAndUnlinkingJoinsTheNeighboursOrMovesTheEnds)
{
    com::AutoreleaseScope scope;
    FocusField* a = FocusField::create();
    FocusField* b = FocusField::create();
    FocusField* c = FocusField::create();
    // The chain's ends belong to the caller, and link and unlink rewrite them through these two
    // variables.
    qv::Glyph* first = nullptr;
    qv::Glyph* last = nullptr;
    for (FocusField* field : {a, b, c})
        field->link(first, last);
    EXPECT_EQ(first, a);
    EXPECT_EQ(last, c);
    EXPECT_EQ(a->next(), b);
    EXPECT_EQ(c->previous(), b);
    // The middle goes first, then the head, then the sole member, so each way of leaving the chain
    // is met once.
    b->unlink(first, last);
    EXPECT_EQ(a->next(), c);
    EXPECT_EQ(c->previous(), a);
    EXPECT_EQ(b->next(), nullptr);
    a->unlink(first, last);
    EXPECT_EQ(first, c);
    EXPECT_EQ(c->previous(), nullptr);
    c->unlink(first, last);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(last, nullptr);
    // A glyph that is not in the chain leaves it alone.
    a->link(first, last);
    // Like a, the lone member, b has no neighbours, so missing links cannot tell the two apart.
    // The ends must still point to a afterwards.
    b->unlink(first, last);
    EXPECT_EQ(first, a);
    EXPECT_EQ(last, a);
}

class Timers : public HeadlessDesk {
protected:
    struct Counter {
        void tick() { ++ticks; }
        int ticks = 0;
    };
};

TEST_F(Timers, TickAtTheirIntervalAndARestartTakesANewId)
{
    Counter counter;
    qv::Timer timer;
    timer.setAction(qv::Timer::Action::make(&counter, &Counter::tick));
    timer.setInterval(200);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.interval(), 200);
    ASSERT_TRUE(timer.start());
    EXPECT_FALSE(timer.start());
    EXPECT_EQ(qv::Timer::running(), &timer);
    // 199 and then 1 meet the interval of 200 exactly: no tick just before it, one on it.
    clock.advance(199);
    pump();
    EXPECT_EQ(counter.ticks, 0);
    clock.advance(1);
    pump();
    EXPECT_EQ(counter.ticks, 1);

    // Changing the interval of a running timer restarts it under another id, so a tick still on
    // its way for the old id is not counted. The new 50 runs from the change.
    uint32_t id = timer.id();
    timer.setInterval(50);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_NE(timer.id(), id);
    // A tick of the old id finds no timer.
    qv::Timer::tick(id);
    EXPECT_EQ(counter.ticks, 1);
    clock.advance(50);
    pump();
    EXPECT_EQ(counter.ticks, 2);

    timer.stop();
    EXPECT_EQ(qv::Timer::running(), nullptr);
    clock.advance(500);
    pump();
    EXPECT_EQ(counter.ticks, 2);
    // A stopped timer only keeps a new interval.
    timer.setInterval(70);
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(Timers, TheNewestRunningTimerIsFirstAndEachEndLeavesTheList)
{
    Counter first, second;
    // Held by pointer so that it can be destroyed while still running. Its destructor must take it
    // out of the list from behind the newer timer, after which the clock gives it no tick.
    auto older = std::make_unique<qv::Timer>();
    qv::Timer newer;
    older->setAction(qv::Timer::Action::make(&first, &Counter::tick));
    newer.setAction(qv::Timer::Action::make(&second, &Counter::tick));
    ASSERT_TRUE(older->start());
    ASSERT_TRUE(newer.start());
    EXPECT_EQ(qv::Timer::running(), &newer);
    older.reset();
    EXPECT_EQ(qv::Timer::running(), &newer);
    clock.advance(1000);
    pump();
    EXPECT_EQ(first.ticks, 0);
    EXPECT_EQ(second.ticks, 1);
}

}  // namespace
