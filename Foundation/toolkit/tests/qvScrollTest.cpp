#include <gtest/gtest.h>

#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "toolkit/qvScroll.h"

namespace {

using namespace testing_support;
using qv::ScrollBar;

// A host that records the bars' scrolling.
class Host : public Box {
public:
    static Host* create() { return com::autorelease(new Host()); }
    void horizontalDidScroll(qv::Horizontal*) override { ++told; }
    void verticalDidScroll(qv::Vertical*) override { ++told; }
    int told = 0;
};

// A capture support that records what the bar asks of the manager.
struct Support : qv::Glyph::Capture::Support {
    void highlightCapture(bool on) override { log.push_back(on ? "highlight" : "plain"); }
    void clearHot() override { log.push_back("clear hot"); }
    bool makeCaptureHot() override
    {
        log.push_back("hot");
        return true;
    }
    uint32_t trackMenu(win::SafeMenu&, int, int) override { return 0; }
    std::vector<std::string> log;
};

class ScrollBars : public ToolkitDesk {
protected:
    qv::Vertical* bar(int content, int visible)
    {
        qv::Vertical* vertical = qv::Vertical::create(host);
        vertical->setVisible(visible);
        vertical->setContent(content);
        return vertical;
    }
    Host* host = Host::create();
};

TEST_F(ScrollBars, TheThumbIsAtLeast18LongAndSpansTheTrackBetweenTheArrows)
{
    qv::Vertical* vertical = bar(1000, 100);
    EXPECT_EQ(vertical->thumbLength(), 18);  // 100 x 66 / 1000 = 6
    EXPECT_EQ(vertical->thumbStart(), 17);
    vertical->setPosition(900);
    EXPECT_EQ(vertical->thumbStart() + vertical->thumbLength(), 100 - 17);
    EXPECT_EQ(vertical->hitTest(5), ScrollBar::Back);
    EXPECT_EQ(vertical->hitTest(20), ScrollBar::TrackBefore);
    EXPECT_EQ(vertical->hitTest(70), ScrollBar::Thumb);
    EXPECT_EQ(vertical->hitTest(90), ScrollBar::Forward);
    EXPECT_EQ(bar(80, 100)->hitTest(50), ScrollBar::Nothing);
    EXPECT_EQ(bar(400, 200)->thumbLength(), 200 * 166 / 400);
}

TEST_F(ScrollBars, PositionsAreClampedSnappedAndToldOnlyWhenTheyChange)
{
    qv::Horizontal* horizontal = qv::Horizontal::create(host);
    horizontal->setVisible(100);
    horizontal->setContent(1000);
    horizontal->setLineStep(16);
    horizontal->setSnap(true);
    horizontal->setPosition(23);
    EXPECT_EQ(horizontal->position(), 16);
    horizontal->setPosition(24);
    EXPECT_EQ(horizontal->position(), 32);
    EXPECT_EQ(host->told, 2);
    horizontal->setPosition(5000);
    EXPECT_EQ(horizontal->position(), 900);
    horizontal->setPosition(-3);
    EXPECT_EQ(horizontal->position(), 0);
    EXPECT_EQ(host->told, 4);
    horizontal->setPosition(900);
    // Shrinking the content pulls the position in without telling the host.
    horizontal->setContent(500);
    EXPECT_EQ(horizontal->position(), 400);
    horizontal->setContent(60);
    EXPECT_EQ(horizontal->position(), 0);
    EXPECT_EQ(host->told, 5);
    horizontal->setLineStep(0);
    EXPECT_EQ(horizontal->lineStep(), 1);
    horizontal->setVisible(10);
    EXPECT_EQ(horizontal->visible(), ScrollBar::MinimumVisible);
}

TEST_F(ScrollBars, PagingOverlapsByTheLineStepOrThePageOverlap)
{
    qv::Horizontal* horizontal = qv::Horizontal::create(host);
    horizontal->setVisible(200);
    horizontal->setContent(2000);
    horizontal->setLineStep(16);
    horizontal->step(ScrollBar::TrackAfter);
    EXPECT_EQ(horizontal->position(), 184);
    qv::Vertical* vertical = bar(2000, 200);
    vertical->setLineStep(16);
    vertical->setPageOverlap(10);
    vertical->step(ScrollBar::TrackAfter);
    EXPECT_EQ(vertical->position(), 190);
    vertical->step(ScrollBar::Back);
    EXPECT_EQ(vertical->position(), 174);
    vertical->setPageOverlap(80);
    EXPECT_EQ(vertical->pageOverlap(), 50);
}

TEST_F(ScrollBars, TheTrackPagesEvery200msUntilAMovingMouseFindsTheThumb)
{
    qv::Vertical* vertical = bar(1000, 100);
    Support support;
    com::Retained<qv::Glyph::Capture> capture = vertical->mouseDown(&support, 1, 0, 8, 90 - 17 - 1);
    ASSERT_TRUE(capture);
    EXPECT_EQ(vertical->position(), 100);  // paged once at once
    EXPECT_TRUE(ScrollBar::captureActive());
    clock.advance(200);
    pump();
    EXPECT_EQ(vertical->position(), 200);
    clock.advance(400);
    pump();
    pump();
    EXPECT_GE(vertical->position(), 300);
    // The thumb has come under the still pointer; a move finds it and paging stops.
    const int thumb = vertical->thumbStart() + 2;
    capture->mouseMove(8, thumb);
    const int stopped = vertical->position();
    clock.advance(1000);
    pump();
    EXPECT_EQ(vertical->position(), stopped);
    capture->mouseUp(8, thumb);
    EXPECT_FALSE(ScrollBar::captureActive());
    // Right and middle buttons start nothing, nor does a bar with nothing to scroll.
    EXPECT_EQ(vertical->mouseDown(&support, 2, 0, 8, 50), nullptr);
    EXPECT_EQ(bar(50, 100)->mouseDown(&support, 1, 0, 8, 50), nullptr);
}

TEST_F(ScrollBars, DraggingTheThumbFollowsTheMouseAndAboveTheStartKeepsZero)
{
    qv::Vertical* vertical = bar(1000, 200);
    vertical->setPosition(400);
    Support support;
    const int grab = vertical->thumbStart() + 5;
    com::Retained<qv::Glyph::Capture> capture = vertical->mouseDown(&support, 1, 0, 8, grab);
    ASSERT_TRUE(capture);
    EXPECT_EQ(vertical->position(), 400);
    capture->mouseMove(8, grab + 20);
    EXPECT_GT(vertical->position(), 400);
    EXPECT_NEAR(vertical->thumbStart() + 5, grab + 20, 1);
    capture->mouseMove(8, -50);
    EXPECT_EQ(vertical->position(), 0);
    capture->mouseUp(8, -50);
}

TEST_F(ScrollBars, ABarWithNoFreeLengthDoesNotDrag)
{
    // At the 52-pixel floor the thumb (18) fills the track (52 - 34): nothing to drag over.
    qv::Vertical* vertical = bar(60, 52);
    vertical->setPosition(4);
    ASSERT_EQ(vertical->freeLength(), 0);
    Support support;
    com::Retained<qv::Glyph::Capture> capture = vertical->mouseDown(&support, 1, 0, 8, 20);
    ASSERT_TRUE(capture);
    capture->mouseMove(8, 40);
    EXPECT_EQ(vertical->position(), 4);
    capture->mouseUp(8, 40);
}

TEST_F(ScrollBars, APaintedBarShowsItsThumbWhereTheModelPutsIt)
{
    qv::Vertical* vertical = bar(1000, 120);
    vertical->setPosition(500);
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 17, 120);
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);
    canvas.fill(win::Rect(17, 120), theme::named::link.brush());
    vertical->paint(canvas, 0, 0);
    const int start = vertical->thumbStart();
    // Across the middle of the thumb its fill shows; on the track beside it the track does, and
    // nothing of the bar's length is left unpainted.
    EXPECT_NE(canvas.pixel(8, start + 8), canvas.pixel(8, start - 2));
    EXPECT_EQ(canvas.pixel(8, start - 2), canvas.pixel(8, start + vertical->thumbLength() + 2));
    for (int y = 0; y < 120; ++y)
        EXPECT_NE(canvas.pixel(0, y), theme::named::link.value()) << y;
}

}  // namespace
