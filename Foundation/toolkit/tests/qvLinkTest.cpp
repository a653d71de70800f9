/*
 * Checks how a link in a paragraph is hit, drawn, pressed and followed. Layout gives the link a
 * chain of rectangles, from which the tests take the points they press and the areas they scan for
 * colour. A press with the first button returns a capture that takes the moves and the release,
 * reports to its support and decides whether the action runs. Small recorders stand in for the
 * support, the action and the guard, and the last test uses a real window because it needs a
 * manager that counts interaction locks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "containers/adtSet.h"
#include "core/comException.h"

namespace {

using namespace testing_support;

// A capture support that records what the link asks of the manager.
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

// Whether the manager is locked has to be read inside the callback, because the lock is gone again
// once click() returns. `manager` stays null for links tested outside a window, and the question
// is then skipped.
struct Clicks {
    void clicked(qv::Link* link)
    {
        ++count;
        if (manager != nullptr)
            lockedDuringClick = manager->isInteractionLocked();
    }
    int count = 0;
    qv::Manager* manager = nullptr;
    bool lockedDuringClick = false;
};

// A 400 x 40 canvas of paper to paint a paragraph on.
struct Picture {
    // Members are built in the order they are declared, not in the order written here. The bitmap
    // needs `screen`, `dc` needs the bitmap and the canvas needs `dc`, so the declarations below
    // must keep their order.
    Picture() : bitmap(win::Bitmap::createCompatible(screen, 400, 40)), dc(bitmap), canvas(dc, nullptr)
    {
        canvas.fillPaper(win::Rect(400, 40));
    }
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap;
    win::Bitmap::DC dc;
    qv::Canvas canvas;
};

class Links : public ToolkitDesk {
protected:
    // A paragraph "Open the <link text> now" laid out to the width.
    qv::Link* linkIn(qv::Para* para, const char* text, int width, bool marked = false)
    {
        win::Font* font = win::Font::plain(1000);
        para->appendText(font, "Open the ", -1);
        qv::Link* link = qv::Link::create(qvtest::TestLinks::pass());
        // The link part opens the linked stretch and the EndOfLink part closes it, so the text
        // that belongs to the link must be appended between the two.
        para->appendPart(link);
        para->appendText(font, text, -1);
        para->appendPart(qv::EndOfLink::create(marked));
        para->appendText(font, " now", -1);
        // The link has rectangles to read only after the layout, and the tests read them as soon
        // as this method returns.
        para->measure();
        para->layout(width);
        return link;
    }
};

TEST_F(Links, AWrappedLinkHitsOnBothPiecesAndOpensBelowTheLowestAtTheLeftmostEdge)
{
    win::Font* font = win::Font::plain(1000);
    qv::Para* para = qv::Para::create();
    // The width just holds "Open the student enrolment", so "record" goes to a second line and the
    // link falls into two pieces.
    qv::Link* link = linkIn(para, "student enrolment record", font->width("Open the student enrolment"));
    ASSERT_GE(para->lineCount(), 2);
    // The starting values lie outside the possible range, so the first rectangle replaces both.
    int pieces = 0, left = 1 << 20, bottom = -1;
    for (qv::Link::RectNode* node = link->rects(); node != nullptr; node = node->next) {
        ++pieces;
        const win::Rect& rect = node->rect;
        EXPECT_EQ(para->glyphAt(rect.left + 1, rect.top + 1), link);
        left = std::min(left, rect.left);
        bottom = std::max(bottom, rect.bottom);
    }
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(left, 0);  // the second piece starts the second line
    win::Point below;
    link->pointBelow(below);
    // The two coordinates may come from different pieces: the smallest left edge of all and the
    // largest bottom of all.
    EXPECT_EQ(below, win::Point(left, bottom));
    // Text before the link is not the link.
    EXPECT_EQ(para->glyphAt(1, 2), nullptr);
}

TEST_F(Links, ADisabledLinkIsNotHitAndDrawsInTheInactiveColour)
{
    qv::Para* para = qv::Para::create();
    qv::Link* link = linkIn(para, "Details", 400);
    // Taken while the link is still enabled, so that the same spot can be tried and scanned after
    // it is disabled.
    const win::Rect piece = link->rects()->rect;
    link->setEnabled(false);
    EXPECT_EQ(para->glyphAt(piece.left + 1, piece.top + 2), nullptr);
    win::Point below;
    link->pointBelow(below);
    // A disabled link offers no place to open below: the point keeps its default value.
    EXPECT_EQ(below, win::Point());

    Picture picture;
    qv::Canvas& canvas = picture.canvas;
    // Painted at 0, 0, so paragraph coordinates such as those of `piece` are also canvas
    // coordinates.
    para->paint(canvas, 0, 0);
    // One pixel of exactly this colour inside the link's rectangle is enough, so the shapes of the
    // letters do not matter.
    auto holds = [&](win::COLORREF colour) {
        for (int y = piece.top; y < piece.bottom; ++y)
            for (int x = piece.left; x < piece.right; ++x)
                if (canvas.pixel(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(holds(theme::named::linkInactive.value()));
    EXPECT_FALSE(holds(theme::named::link.value()));
}

TEST_F(Links, PressMoveOffAndReleaseDoesNotClickButMovingBackOnDoes)
{
    qv::Para* para = qv::Para::create();
    qv::Link* link = linkIn(para, "Details", 400);
    Clicks clicks;
    link->action().bind(&clicks, &Clicks::clicked);
    const win::Rect piece = link->rects()->rect;
    Support support;
    com::Retained<qv::Glyph::Capture> capture = link->mouseDown(&support, 1, 0, piece.left + 1, piece.top + 1);
    ASSERT_TRUE(capture);
    // Well to the right of the link, so the release that follows is outside it and must not click.
    capture->mouseMove(piece.right + 40, piece.top);
    capture->mouseUp(piece.right + 40, piece.top);
    EXPECT_EQ(clicks.count, 0);
    capture = link->mouseDown(&support, 1, 0, piece.left + 1, piece.top + 1);
    capture->mouseMove(piece.right + 40, piece.top);
    capture->mouseMove(piece.left + 2, piece.top + 2);
    capture->mouseUp(piece.left + 2, piece.top + 2);
    EXPECT_EQ(clicks.count, 1);
    // The first entry is the move off in the first gesture, whose release outside adds nothing.
    // The other three are the second gesture: off, back on, and the release that clicks.
    EXPECT_EQ(support.log, (std::vector<std::string>{"clear hot", "clear hot", "hot", "clear hot"}));
    // Right and double clicks make no capture.
    EXPECT_EQ(link->mouseDown(&support, 2, 0, piece.left + 1, piece.top + 1), nullptr);
    EXPECT_EQ(link->mouseDoubleClick(&support, 1, 0, piece.left + 1, piece.top + 1), nullptr);
}

// A guard that counts its questions and refuses while told to.
struct Asking : qv::Link::Guard {
    void ask(qv::Link&) override
    {
        // Counted before the refusal, so a question that ends in an exception counts too.
        ++asked;
        if (refuses)
            throw std::runtime_error("refused");
    }
    int asked = 0;
    bool refuses = true;
};

// The guard is asked before every follow and its refusal keeps the action from running; a greyed
// link with a guard runs no action at all, but takes a press (so its guard says why) and, where
// it answers its key, the key; without a guard it takes neither.
TEST_F(Links, AGuardIsAskedBeforeTheActionAndAGreyedLinkTakesAPressToSayWhy)
{
    qv::Para* para = qv::Para::create();
    qv::Link* link = linkIn(para, "Details", 400);
    link->setShortCut('E');
    Clicks clicks;
    link->action().bind(&clicks, &Clicks::clicked);
    Asking* guard = com::autorelease(new Asking);
    link->setGuard(guard);
    // The refusal leaves click() as an exception before the action is reached, so the click count
    // stays 0.
    EXPECT_THROW(link->click(), std::runtime_error);
    EXPECT_EQ(1, guard->asked);
    EXPECT_EQ(0, clicks.count);
    guard->refuses = false;
    link->click();
    EXPECT_EQ(2, guard->asked);
    EXPECT_EQ(1, clicks.count);

    link->setGreyed(true);
    EXPECT_FALSE(link->isEnabled());
    // A greyed link still asks its guard, which makes three questions, but the action does not run
    // even though the guard no longer refuses.
    link->click();
    EXPECT_EQ(3, guard->asked);
    EXPECT_EQ(1, clicks.count);
    const win::Rect piece = link->rects()->rect;
    EXPECT_EQ(link, para->glyphAt(piece.left + 1, piece.top + 2));
    auto collects = [&] {
        // A new set for each call, so an earlier answer cannot show up in a later one.
        adt::Set<qv::Link> found;
        link->collectShortCuts(&found, 'E');
        return found.contains(link);
    };
    EXPECT_FALSE(collects());
    link->setAnswersKey(true);
    EXPECT_TRUE(collects());
    // The link is still greyed and still set to answer its key, but without a guard it has nothing
    // to say, so both the key and the press are lost.
    link->setGuard(nullptr);
    EXPECT_FALSE(collects());
    EXPECT_EQ(nullptr, para->glyphAt(piece.left + 1, piece.top + 2));
}

TEST_F(Links, AMarkedEndAddsTenPixelsAndItsArrow)
{
    win::Font* font = win::Font::plain(1000);
    qv::Para* plain = qv::Para::create();
    qv::Link* unmarked = linkIn(plain, "Choose", 400, false);
    qv::Para* marked = qv::Para::create();
    qv::Link* arrowed = linkIn(marked, "Choose", 400, true);
    EXPECT_EQ(marked->naturalWidth(), plain->naturalWidth() + qv::EndOfLink::MarkWidth);
    // The mark widens the paragraph but not the link's rectangle, which ends with the text in both
    // cases.
    EXPECT_EQ(unmarked->rects()->rect.right, arrowed->rects()->rect.right);
    // The arrow is drawn in the link's ink just after the text, centred on half the ascent.
    Picture picture;
    qv::Canvas& canvas = picture.canvas;
    marked->paint(canvas, 0, 0);
    // Seven pixels past the text is within the mark. The baseline less the ascent is the top of
    // the text, and half the ascent below that is the middle: with a baseline and an ascent of 12,
    // y would be 6.
    const int x = arrowed->rects()->rect.right + 7;
    const int y = marked->baseline() - font->ascent() + font->ascent() / 2;
    bool inked = false;
    // Looks three pixels up and down as well, so the arrow need not pass through exactly the
    // computed row.
    for (int dy = -3; dy <= 3; ++dy)
        inked = inked || canvas.pixel(x, y + dy) == theme::named::link.value();
    EXPECT_TRUE(inked);
}

class LinksInAWindow : public ToolkitDesk {
protected:
    // A test may stop before the window is opened, or close it itself, so both are checked. The
    // window goes before the base class takes down the desk it was opened on.
    void TearDown() override
    {
        if (window && window->handle() != 0)
            window->destroy();
        window.clear();
        ToolkitDesk::TearDown();
    }
    com::Retained<DocumentWindow> window;
};

TEST_F(LinksInAWindow, AClickRunsUnderAnInteractionLockAndALinkWithoutActionTakesNone)
{
    window = openDocumentWindow();
    DocumentManager* manager = window->documentManager();
    qv::Document* document = qv::Document::create();
    qv::Para* para = qv::Para::create();
    document->appendPara(para);
    qv::Link* link = qv::Link::create(qvtest::TestLinks::pass());
    para->appendPart(link);
    manager->setDocument(document);
    Clicks clicks;
    clicks.manager = manager;
    link->click();  // no action: nothing, no lock
    EXPECT_EQ(manager->interactionLocks(), 0);
    link->action().bind(&clicks, &Clicks::clicked);
    link->click();
    EXPECT_EQ(clicks.count, 1);
    EXPECT_TRUE(clicks.lockedDuringClick);
    // The lock lasts no longer than the action.
    EXPECT_FALSE(manager->isInteractionLocked());
}

}  // namespace
