#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvTick.h"

namespace {

using namespace testing_support;

struct Reports {
    void changed(qv::Tick* tick) { states.push_back(tick->value().isTicked()); }
    void entered(qv::Tick*) { ++enters; }
    std::vector<bool> states;
    int enters = 0;
};

// Tick boxes in one paragraph of a shown headless window, reporting their changes.
class Ticks : public FieldDesk {
protected:
    qv::Tick* place(qv::Tick* tick)
    {
        FieldDesk::place(tick);
        tick->changed().bind(&reports, &Reports::changed);
        return tick;
    }

    Reports reports;
    NoCaptureSupport support;
};

TEST_F(Ticks, SettingTheSameStateRunsNothingAndTheApplicationsHandleIsTheBoxsValue)
{
    qv::TickValue application;
    qv::Tick* tick = place(qv::Tick::create(application));
    application.setTicked(false);
    EXPECT_TRUE(reports.states.empty());
    application.setTicked(true);
    EXPECT_EQ(reports.states, std::vector<bool>{true});
    EXPECT_TRUE(tick->value().isTicked());
    tick->value().setTicked(false);
    EXPECT_FALSE(application.isTicked());
    EXPECT_EQ(reports.states, (std::vector<bool>{true, false}));
    EXPECT_THROW(qv::TickValue(nullptr), e::Assertion);
    EXPECT_THROW(qv::TickValue(nullptr, application), e::Assertion);
}

// A press shows what the release would give; only a release on the box commits, with one report.
TEST_F(Ticks, APressCommitsOnlyWhenReleasedOnTheBox)
{
    struct Case {
        const char* name;
        bool ticked;
        std::vector<win::Point> moves;
        bool releaseOn;
        bool cancel;
        bool after;
        int reports;
    };
    const std::vector<Case> cases = {
        {"ticked, off and released off", true, {{50, 50}}, false, false, true, 0},
        {"ticked, off and back on", true, {{50, 50}, {2, 2}}, true, false, false, 1},
        {"unticked, released on", false, {}, true, false, true, 1},
        {"ticked, cancelled while off", true, {{50, 50}}, false, true, true, 0},
        {"unticked, cancelled while on", false, {}, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::TickValue application;
        application.setTicked(c.ticked);
        qv::Tick* tick = place(qv::Tick::create(application));
        reports.states.clear();
        com::Retained<qv::Glyph::Capture> capture = tick->mouseDown(&support, 1, 0, 2, 2);
        ASSERT_TRUE(capture);
        EXPECT_EQ(application.isTicked(), !c.ticked);  // shown as the release would leave it
        EXPECT_TRUE(reports.states.empty());
        for (const win::Point& at : c.moves)
            capture->mouseMove(at.x, at.y);
        if (c.cancel)
            capture->cancel();
        else
            capture->mouseUp(c.releaseOn ? 2 : 50, c.releaseOn ? 2 : 50);
        EXPECT_EQ(application.isTicked(), c.after);
        EXPECT_EQ(static_cast<int>(reports.states.size()), c.reports);
        EXPECT_EQ(tick->value().value()->reported, c.after);
    }
}

TEST_F(Ticks, ADisabledBoxTakesNoClickNoHitAndNoFocusAndDrawsInactive)
{
    qv::Tick* tick = place(qv::Tick::create());
    tick->setEnabled(false);
    EXPECT_EQ(tick->mouseDown(&support, 1, 0, 2, 2), nullptr);
    EXPECT_EQ(tick->glyphAt(2, 2), nullptr);
    qv::Glyph* first = nullptr;
    EXPECT_FALSE(tick->firstFocus(first));
    EXPECT_FALSE(tick->setFocus());
    tick->setEnabled(true);
    EXPECT_EQ(tick->mouseDown(&support, 2, 0, 2, 2), nullptr);  // only the left button

    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 60, 60);
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);
    tick->setEnabled(false);
    tick->paint(canvas, 10, 10);
    EXPECT_EQ(canvas.pixel(10 + tick->size().width - 2, 10 + tick->size().height - 2),
              theme::named::entryInactive.value());
    EXPECT_EQ(canvas.pixel(10, 10 + tick->size().height - 1), theme::named::entryShadow.value());
}

TEST_F(Ticks, ASecondBoxForTheSameHandleCutsTheFirstLoose)
{
    qv::TickValue application;
    qv::Tick* older = place(qv::Tick::create(application));
    qv::Tick* newer = place(qv::Tick::create(application));
    com::Retained<qv::Glyph::Capture> press = older->mouseDown(&support, 1, 0, 2, 2);
    press->mouseUp(2, 2);
    EXPECT_TRUE(older->value().isTicked());
    EXPECT_FALSE(application.isTicked());
    press = newer->mouseDown(&support, 1, 0, 2, 2);
    press->mouseUp(2, 2);
    EXPECT_TRUE(application.isTicked());
    // The application's changes reach only the newer box.
    reports.states.clear();
    application.setTicked(false);
    EXPECT_EQ(reports.states, std::vector<bool>{false});
    EXPECT_TRUE(older->value().isTicked());
    EXPECT_EQ(older->value().value()->bound, &older->value());
}

TEST_F(Ticks, KeysSpaceTogglesEnterIsAlwaysHandled)
{
    qv::Tick* tick = place(qv::Tick::create());
    EXPECT_TRUE(tick->keyDown(platform::VK_RETURN));  // no enter closure
    tick->enter().bind(&reports, &Reports::entered);
    EXPECT_TRUE(tick->keyDown(platform::VK_RETURN));
    EXPECT_EQ(reports.enters, 1);
    EXPECT_TRUE(tick->keyDown(platform::VK_SPACE));
    EXPECT_TRUE(tick->keyDown(platform::VK_SPACE));
    EXPECT_EQ(reports.states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(tick->keyDown('A'));
    EXPECT_FALSE(tick->keyDown(platform::VK_TAB));
}

// The 22.5-point mark reaches beyond the box: taking it away repaints the whole window.
TEST_F(Ticks, UntickingInvalidatesTheWindowTickingRepaintsTheBoxAlone)
{
    qv::Tick* tick = place(qv::Tick::create());
    ASSERT_FALSE(manager->needsFullPaint());
    tick->value().setTicked(true);
    EXPECT_FALSE(manager->needsFullPaint());
    ASSERT_EQ(manager->dirtyCount(), 1);
    EXPECT_EQ(manager->dirtyGlyph(0), tick);
    pump();
    tick->value().setTicked(false);
    EXPECT_TRUE(manager->needsFullPaint());
}

TEST_F(Ticks, TheMarkIsDrawnCentredOnTheBoxUnlessTheBoxIsTheFocus)
{
    qv::Tick* tick = place(qv::Tick::create());
    win::Font* plain = win::Font::plain(1000);
    EXPECT_EQ(tick->size(), win::Size(plain->ascent() + plain->descent(), plain->ascent() + plain->descent()));
    tick->value().setTicked(true);
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 80, 80);
    win::Bitmap::DC dc(bitmap);
    auto inked = [&](qv::Glyph* focus) {
        qv::Canvas canvas(dc, focus);
        canvas.fillPaper(win::Rect(80, 80));
        tick->paint(canvas, 30, 30);
        int count = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                count += canvas.pixel(x, y) == theme::named::entryInk.value();
        return count;
    };
    EXPECT_GT(inked(nullptr), 20);
    EXPECT_EQ(inked(tick), 0);
}

}  // namespace
