/*
 * Checks the manager of a document window: when it paints, which glyph is hot or has the focus,
 * and where it sends keys and double clicks. build() sets a document with six focusable fields
 * and, when asked to show it, lets the first paint happen and then zeroes the paint counter, so
 * that a test counts only the paints it causes. The fields log what reaches them, and the tests
 * clear that log just before the step they examine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "system/comThread.h"

namespace {

using namespace testing_support;

// A worker that is never started and records the stop requests it gets.
class Worker : public com::Thread {
public:
    int32_t run(com::Progress*) override { return 0; }
    void terminate() override { ++stops; }
    int stops = 0;
};

// A focusable glyph that says it is a memo and keeps Tab.
class MemoDouble : public FocusField {
public:
    MemoDouble() : FocusField(40) {}
    bool asMemo(qv::Memo*& out) override { return true; }
    // Keeps 9 alone; with the Shift bit added the value differs and the answer is false.
    bool keyDown(int key) override { return key == 9; }
};

class Managers : public FieldDesk {
protected:
    void build(bool show)
    {
        window = openDocumentWindow();
        manager = window->documentManager();
        document = qv::Document::create();
        para = qv::Para::create();
        document->appendPara(para);
        for (int i = 0; i < 6; ++i) {
            FocusField* field = FocusField::create();
            para->appendPart(field);
            fields.push_back(field);
        }
        manager->setDocument(document);
        if (show) {
            window->show();
            pump();
            window->paints = 0;
        }
    }
    std::vector<FocusField*> fields;
};

TEST_F(Managers, NothingInvalidatesBeforeTheFirstPaintWhichPaintsEverything)
{
    build(false);
    EXPECT_FALSE(manager->firstPaintDone());
    // Neither this call nor the next may queue anything: the window has not been painted yet, and
    // its first paint covers everything anyway, so a single paint is counted below.
    fields[0]->repaint();
    manager->invalidateAll();
    EXPECT_TRUE(manager->isPaintLocked());
    window->show();
    pump();
    EXPECT_EQ(window->paints, 1);
    EXPECT_TRUE(manager->firstPaintDone());
    EXPECT_FALSE(manager->isPaintLocked());
    EXPECT_EQ(manager->dirtyCount(), 0);
    ASSERT_NE(manager->bitmap(), nullptr);
    EXPECT_EQ(manager->tickTimer(), qv::Manager::TickTimer);
}

TEST_F(Managers, FiveDirtyGlyphsUnderALockMakeOneFullRepaint)
{
    build(true);
    {
        // Up to four glyphs wait in the queue separately. The fifth empties it and asks for a full
        // paint instead, so the count goes from 4 to 0.
        qv::Glyph::PaintLock lock(manager);
        for (int i = 0; i < 4; ++i)
            fields[i]->repaint();
        EXPECT_EQ(manager->dirtyCount(), 4);
        fields[0]->repaint();  // already queued
        EXPECT_EQ(manager->dirtyCount(), 4);
        fields[4]->repaint();
        EXPECT_EQ(manager->dirtyCount(), 0);
        EXPECT_TRUE(manager->needsFullPaint());
    }
    // The lock has ended with its scope, so the pending paint can now run, once for all five.
    pump();
    EXPECT_EQ(window->paints, 1);
    EXPECT_FALSE(manager->needsFullPaint());
}

TEST_F(Managers, TheHotGlyphRepaintsAtOnce)
{
    build(true);
    qv::Link* link = qv::Link::create(qvtest::TestLinks::pass());
    para->appendPart(link);
    para->appendText(win::Font::plain(1000), "hot", -1);
    para->appendPart(qv::EndOfLink::create(false));
    // The link was added after the document had been laid out, so it has no rectangles until this
    // call.
    manager->relayout();
    ASSERT_NE(link->rects(), nullptr);
    win::Point at;
    link->origin(at);
    const win::Rect piece = link->rects()->rect;
    // The rectangle is relative to the link's origin; adding `at` turns it into the position the
    // manager expects.
    manager->hover(at.x + piece.left + 1, at.y + piece.top + 1, true);
    ASSERT_EQ(manager->hotGlyph(), link);
    link->repaint();
    // The hot link skips the queue, and the window's own paint count stays 0 as well.
    EXPECT_EQ(manager->dirtyCount(), 0);
    pump();
    EXPECT_EQ(window->paints, 0);
    manager->hover(1, 1, true);
    EXPECT_EQ(manager->hotGlyph(), nullptr);
}

TEST_F(Managers, SetFocusGivesTheWindowTheKeyboardEvenForTheCurrentFocus)
{
    build(true);
    ASSERT_TRUE(fields[0]->setFocus());
    fields[0]->log.clear();
    EXPECT_TRUE(manager->setFocus(nullptr));
    // A null focus takes it from the field, which is told to cancel its mode before it is told of
    // the loss.
    EXPECT_EQ(fields[0]->log, (std::vector<std::string>{"cancel mode", "lost focus"}));
    EXPECT_FALSE(manager->setFocus(FocusField::create()));  // in no body of the manager
}

TEST_F(Managers, TabStaysWithAMemoThatKeepsItButShiftTabAlwaysMoves)
{
    build(true);
    com::Retained<MemoDouble> memo;
    memo.adopt(new MemoDouble());
    para->appendPart(memo);
    ASSERT_TRUE(memo->setFocus());
    EXPECT_TRUE(manager->keyDown(9));
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_TRUE(manager->keyDown(qv::ShiftKey | 9));
    // The memo was appended after the six fields, so moving back from it reaches the last of them.
    EXPECT_TRUE(fields.back()->hasFocus());
}

TEST_F(Managers, EscapeAsksARunningWorkerToStopAndIsThenAKeyLikeAnother)
{
    build(true);
    ASSERT_TRUE(fields[0]->setFocus());
    com::Retained<Worker> worker;
    worker.adopt(new Worker());
    manager->setBusyTask(worker);
    fields[0]->log.clear();
    manager->keyDown(27);
    EXPECT_EQ(worker->stops, 1);
    // The stop request does not use up the key: the focused field receives it as well.
    EXPECT_EQ(fields[0]->log, (std::vector<std::string>{"key 27"}));
    manager->clearBusy();
    EXPECT_EQ(manager->busyTask(), nullptr);
}

TEST_F(Managers, ADoubleClickWhoseFirstPressBroughtNewContentBeeps)
{
    build(true);
    win::Point at;
    fields[0]->origin(at);
    // Set by hand to act as a first press that replaced the content.
    manager->setContentReplaced(true);
    EXPECT_EQ(manager->mouseDoubleClick(1, 0, at.x + 1, at.y + 1), nullptr);
    EXPECT_EQ(headless->beeps().size(), 1u);
    // The flag works once: the refused double click clears it, so the next one reaches the field
    // as a press.
    EXPECT_FALSE(manager->contentReplaced());
    fields[0]->log.clear();
    manager->mouseDoubleClick(1, 0, at.x + 1, at.y + 1);
    EXPECT_EQ(fields[0]->log, (std::vector<std::string>{"down"}));
}

}  // namespace
