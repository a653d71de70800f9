/*
 * Checks how documents, paragraphs and glyphs lay out, paint, take the focus and answer keys, on
 * the headless desktop of ToolkitDesk. The section tests mostly build a bare document and measure
 * or lay it out by hand, while the GlyphManager tests put one paragraph of two focus fields into a
 * shown window and drive its manager directly. Results are read from what the test glyphs and the
 * window record: paint counts, beeps and the text log of each FocusField. Paints are counted after
 * pump(), so a test has to pump before it looks at them. Failed preconditions surface as
 * e::Assertion, whose expression text is compared word for word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvShortCutText.h"

namespace {

using namespace testing_support;

// A document that counts what its descendants tell it.
class CountingDocument : public qv::Document {
public:
    // Counts the notice and then hands it to the base class, so that the document still does its
    // own work for an attached glyph.
    void descendantAttached(qv::Glyph* glyph) override
    {
        ++attached;
        qv::Document::descendantAttached(glyph);
    }
    void descendantDetached(qv::Glyph* glyph) override
    {
        ++detached;
        qv::Document::descendantDetached(glyph);
    }
    int attached = 0;
    int detached = 0;
};

// Gives a paragraph of one box, 10 wide. The box's third argument equals its height, so a first
// paragraph of 20 under a top margin of 20 puts the document's baseline at 40.
qv::Para* paraOfHeight(int height)
{
    qv::Para* para = qv::Para::create();
    para->appendPart(Box::create(10, height, height));
    return para;
}

using Sections = ToolkitDesk;

TEST_F(Sections, ParagraphsOf20And30InADocumentStackWithOneGapAndTheGapHitsNothing)
{
    qv::Document* document = qv::Document::create();
    qv::Para* first = paraOfHeight(20);
    qv::Para* second = paraOfHeight(30);
    document->appendPara(first);
    document->appendPara(second);
    // The gap is half the plain font's height once measured under a theme (10 before: 100 high).
    document->measure();
    // The positions asked for below depend on this layout; 300 becomes the whole width of the
    // document, margins included.
    document->layout(300);
    const int gap = qv::Sect::paragraphGap();
    EXPECT_EQ(gap, win::Font::plain(1000)->height() / 2);
    // Height from top to bottom: margin 20, first paragraph 20, the gap, second paragraph 30,
    // margin 20. With a gap of 10 that is 100.
    EXPECT_EQ(document->size(), win::Size(300, 20 + 20 + gap + 30 + 20));
    win::Point at;
    ASSERT_TRUE(document->originOfPara(at, second));
    EXPECT_EQ(at, win::Point(20, 40 + gap));
    // x = 25 lies inside the boxes, which run from 20 to 30, so in these three probes only the y
    // coordinate can cause the miss.
    EXPECT_EQ(document->glyphAt(25, 40 + gap - 2), nullptr);  // in the gap
    EXPECT_EQ(document->glyphAt(25, 10), nullptr);  // in the top margin
    // The second paragraph ends at 70 + gap, and 15 further down is still within the bottom margin
    // of 20.
    EXPECT_EQ(document->glyphAt(25, 70 + gap + 15), nullptr);  // below the last paragraph
    EXPECT_EQ(document->baseline(), 40);
    // A paragraph that was not appended to this document has no origin in it, which is reported by
    // the result and not by an assertion.
    EXPECT_FALSE(document->originOfPara(at, paraOfHeight(5)));
}

TEST_F(Sections, PaintingSkipsTheParagraphsOutsideTheClip)
{
    qv::Document* document = qv::Document::create();
    Box* boxes[3];
    // The loop variable is a reference to the pointer, so the assignment in the body fills the
    // array.
    for (Box*& box : boxes) {
        qv::Para* para = qv::Para::create();
        box = Box::create(10, 20, 20);
        para->appendPart(box);
        document->appendPara(para);
    }
    document->layout(100);
    BitmapSurface surface(100, 200);
    win::Bitmap::DC dc(surface.bitmap());
    qv::Canvas canvas(dc, nullptr);
    {
        // The second paragraph lies from 20 + 20 + gap.
        const int top = 40 + qv::Sect::paragraphGap();
        // Five rows inside the second paragraph, which is 20 high. The clip ends with this block,
        // so the later paint reaches the third box again.
        win::Canvas::Clip clip(canvas, win::Rect(0, top + 5, 100, top + 10));
        document->paint(canvas, 0, 0);
    }
    EXPECT_TRUE(boxes[0]->painted.empty());
    EXPECT_EQ(boxes[1]->painted.size(), 1u);
    EXPECT_TRUE(boxes[2]->painted.empty());
    document->paint(canvas, 0, 0);
    EXPECT_EQ(boxes[2]->painted.size(), 1u);
}

TEST_F(Sections, AnEmptySectionIsItsMargins)
{
    qv::Document* document = qv::Document::create();
    document->measure();
    document->layout(200);
    // With no paragraphs the left and right margins of 20 are all that remains, and the baseline
    // sits at the bottom of the top margin.
    EXPECT_EQ(document->desiredWidth(), 40);
    EXPECT_EQ(document->minimumWidth(), 40);
    EXPECT_EQ(document->size().height, 40);
    EXPECT_EQ(document->baseline(), 20);
    EXPECT_EQ(document->title(), com::String("Document"));
    EXPECT_TRUE(document->titleIsDefault());
}

TEST_F(Sections, TheWidthPercentageScalesTheNaturalWidthButNeverBelowTheMinimum)
{
    win::Font* font = win::Font::plain(1000);
    qv::Document* document = qv::Document::create();
    qv::Para* para = qv::Para::create();
    para->appendText(font, "aaaa aaaa aaaa aaaa aaaa", -1);
    document->appendPara(para);
    document->measure();
    // The margins are taken off because the percentage scales the text width alone: naturalWidth()
    // is 40 plus the scaled width.
    const int natural = document->naturalWidth() - 40;
    document->setWidthPercentage(50);
    document->measure();
    EXPECT_EQ(document->naturalWidth() - 40, natural / 2);
    // The percentage is held between 10 and 200, so 1 becomes 10 here and 500 becomes 200 below.
    document->setWidthPercentage(1);
    EXPECT_EQ(document->widthPercentage(), 10);
    document->measure();
    // A tenth of the 24 characters is narrower than one word of four, and a word is not broken, so
    // the width stops at "aaaa".
    EXPECT_EQ(document->naturalWidth() - 40, font->width("aaaa"));
    document->setWidthPercentage(500);
    EXPECT_EQ(document->widthPercentage(), 200);
    document->setMinimumWidth(100);
    // The setting is kept without the margins: 100 less 40 is 60.
    EXPECT_EQ(document->minimumWidthSetting(), 60);
}

TEST_F(Sections, AppendingChecksTheParagraph)
{
    qv::Document* document = qv::Document::create();
    // FAIL() is reached only when nothing was thrown; it records the failure and leaves the test.
    try {
        document->appendPara(nullptr);
        FAIL();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "para!=0");
    }
    qv::Para* para = paraOfHeight(10);
    document->appendPara(para);
    try {
        // The paragraph still belongs to the first document. It has to be removed there before
        // another section accepts it.
        qv::Document::create()->appendPara(para);
        FAIL();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "_sect==0");
    }
    // Removing null is tolerated, unlike appending it.
    document->removePara(nullptr);
    document->removePara(para);
    EXPECT_EQ(document->lastPara(), nullptr);
}

TEST_F(Sections, AThreePartParagraphAttachedBelowABodyTellsItFourTimes)
{
    com::Retained<CountingDocument> document;
    document.adopt(new CountingDocument());
    qv::Para* para = qv::Para::create();
    para->appendPart(Box::create(1, 1, 1));
    para->appendPart(Box::create(1, 1, 1));
    para->appendPart(Box::create(1, 1, 1));
    document->appendPara(para);
    // One notice for the paragraph and one for each of its three parts. The parts were added while
    // the paragraph was loose, so the document hears of them when the whole subtree is attached.
    EXPECT_EQ(document->attached, 4);
    document->removePara(para);
    EXPECT_EQ(document->detached, 4);
}

TEST_F(Sections, FocusablesJoinTheBodysChainInTheOrderOfWriting)
{
    qv::Document* document = qv::Document::create();
    qv::Para* para = qv::Para::create();
    FocusField* a = FocusField::create();
    FocusField* b = FocusField::create();
    // The paragraph is attached while empty, so the fields must join the chain one at a time as
    // they are appended.
    document->appendPara(para);
    para->appendPart(a);
    para->appendPart(b);
    EXPECT_EQ(document->firstFocusable(), a);
    EXPECT_EQ(document->lastFocusable(), b);
    qv::Glyph* found = nullptr;
    ASSERT_TRUE(document->firstFocus(found));
    EXPECT_EQ(found, a);
    ASSERT_TRUE(a->nextFocus(found));
    EXPECT_EQ(found, b);
    // The chain itself ends at the last field. Wrapping round is done by the manager when it
    // handles Tab.
    EXPECT_FALSE(b->nextFocus(found));
    para->removePart(a);
    EXPECT_EQ(document->firstFocusable(), b);
}

TEST_F(Sections, AMenusTypeIsFixedOnceAttachedAndABodyRefusesASecondManager)
{
    auto window = openDocumentWindow();
    qv::Menu* menu = qv::Menu::create(2);
    menu->setType(0);
    // Before the menu has a manager its type may be changed as often as wanted.
    menu->setType(2);
    DocumentManager* manager = window->documentManager();
    EXPECT_FALSE(menu->insertIntoManager(nullptr));
    ASSERT_TRUE(menu->insertIntoManager(manager));
    // Inserting again into the same manager counts as success, while null and a second manager are
    // refused with false.
    EXPECT_TRUE(menu->insertIntoManager(manager));
    try {
        menu->setType(1);
        FAIL();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "Cannot set qv::Menu::Type whilst attached to a page!");
    }
    EXPECT_EQ(menu->type(), 2);
    auto other = openDocumentWindow();
    EXPECT_FALSE(menu->insertIntoManager(other->documentManager()));
    EXPECT_EQ(menu->attachedManager(), manager);
    // Detaching from a manager the menu is not attached to leaves the real attachment alone.
    menu->detachManager(other->documentManager());
    EXPECT_EQ(menu->attachedManager(), manager);
    menu->detachManager(manager);
    menu->setType(1);
    window->destroy();
    other->destroy();
}

// ---- Manager services of the glyph base -----------------------------------------------------

class GlyphManager : public ToolkitDesk {
protected:
    // Builds the tree, hands it to the manager, then shows the window and pumps so that the first
    // paint is over. The paint count is zeroed last, which lets each test count just the paints it
    // causes.
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        window = openDocumentWindow();
        manager = window->documentManager();
        document = qv::Document::create();
        para = qv::Para::create();
        first = FocusField::create();
        second = FocusField::create();
        para->appendPart(first);
        para->appendPart(second);
        document->appendPara(para);
        manager->setDocument(document);
        window->show();
        pump();
        window->paints = 0;
    }
    // A test may have destroyed the window itself, hence the check of the handle. The window goes
    // before the desk it was opened on.
    void TearDown() override
    {
        if (window->handle() != 0)
            window->destroy();
        window.clear();
        ToolkitDesk::TearDown();
    }

    com::Retained<DocumentWindow> window;
    DocumentManager* manager = nullptr;
    qv::Document* document = nullptr;
    qv::Para* para = nullptr;
    FocusField* first = nullptr;
    FocusField* second = nullptr;
};

TEST_F(GlyphManager, NestedPaintLocksRepaintOnceWhenTheOuterEnds)
{
    ASSERT_TRUE(manager->firstPaintDone());
    {
        qv::Glyph::PaintLock outer(first);
        {
            // One lock is made from a glyph and the other from the manager; both must hold back
            // the same manager for the nesting to count.
            qv::Glyph::PaintLock inner(manager);
            first->invalidate();
            second->repaint();
        }
        // The inner lock has ended but the outer still holds, so pumping here must paint nothing.
        pump();
        EXPECT_EQ(window->paints, 0);
    }
    pump();
    EXPECT_EQ(window->paints, 1);
    // Without a manager a lock does nothing.
    qv::Glyph::PaintLock none(FocusField::create());
}

TEST_F(GlyphManager, SettingTheCurrentFocusAgainSendsNothing)
{
    ASSERT_TRUE(first->setFocus());
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->log, (std::vector<std::string>{"got focus"}));
    EXPECT_EQ(window->focusChanges, 1);
    // False means that nothing changed, not that the field refused: it still has the focus.
    EXPECT_FALSE(first->setFocus());
    EXPECT_EQ(first->log, (std::vector<std::string>{"got focus"}));
    EXPECT_EQ(window->focusChanges, 1);
    ASSERT_TRUE(second->setFocus());
    // The field losing the focus is first told to cancel its mode and then that the focus is gone.
    EXPECT_EQ(first->log, (std::vector<std::string>{"got focus", "cancel mode", "lost focus"}));
    // Clearing the focus always succeeds.
    EXPECT_TRUE(manager->setFocus(nullptr));
    EXPECT_FALSE(second->hasFocus());
}

TEST_F(GlyphManager, UnderAnInteractionLockKeysAndEditCommandsReachNothingAndAClickBeeps)
{
    ASSERT_TRUE(first->setFocus());
    // The pointer move is pumped before the log is cleared, so that whatever it causes is not
    // taken for input passing the lock.
    headless->movePointer(300, 300);
    pump();
    first->log.clear();
    {
        qv::Glyph::InteractionLock lock(first);
        qv::Glyph::InteractionLock again(manager);
        EXPECT_EQ(headless->window(window->native())->cursor, qv::WaitCursor);
        // A locked manager claims keys and characters as handled, though they reach no glyph.
        EXPECT_TRUE(manager->keyDown(qv::ControlKey | 'C'));
        manager->copy();
        win::Point at;
        first->origin(at);
        EXPECT_EQ(manager->mouseDown(1, 0, at.x + 1, at.y + 1), nullptr);
        EXPECT_TRUE(manager->character('x'));
        EXPECT_TRUE(first->log.empty() || first->log == std::vector<std::string>{"cancel mode"});
        // Four inputs were tried (key, copy, click, character) and three beeps are expected in
        // all; the check does not tell which input stays silent.
        EXPECT_EQ(headless->beeps().size(), 3u);
    }
    EXPECT_FALSE(manager->isInteractionLocked());
    first->log.clear();
    manager->keyDown(qv::ControlKey | 'C');
    manager->copy();
    // The logged number is the key with its modifier bits: 16384 for Control plus 67 for 'C'.
    EXPECT_EQ(first->log, (std::vector<std::string>{"key 16451", "copy"}));
}

TEST_F(GlyphManager, AFieldAfterADisabledMasterIsDisabledAndEnablingRepaintsBoth)
{
    qv::Label* master = qv::Label::create();
    para->appendPart(master);
    second->setEnabledBy(master);
    master->setEnabled(false);
    EXPECT_FALSE(second->isEnabled());
    // A field's own setting cannot override its master: it stays disabled as long as the master
    // is.
    second->setEnabled(true);
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(second->log.back(), "disabled");
    second->log.clear();
    {
        // The lock keeps the repaint waiting, so the list of dirty glyphs can be read before it is
        // painted and emptied.
        qv::Glyph::PaintLock lock(master);
        master->setEnabled(true);
        EXPECT_TRUE(second->isEnabled());
        EXPECT_EQ(second->log, (std::vector<std::string>{"enabled"}));
        EXPECT_EQ(manager->dirtyCount(), 2);
        EXPECT_EQ(manager->dirtyGlyph(0), master);
        EXPECT_EQ(manager->dirtyGlyph(1), second);
    }
    pump();
    EXPECT_EQ(window->paints, 1);
    qv::Field* found = nullptr;
    ASSERT_TRUE(second->enabledBy(found));
    EXPECT_EQ(found, master);
    second->setEnabledBy(nullptr);
    EXPECT_FALSE(second->enabledBy(found));
}

TEST_F(GlyphManager, DisablingTheFocusMovesItOn)
{
    ASSERT_TRUE(first->setFocus());
    first->setEnabled(false);
    EXPECT_TRUE(second->hasFocus());
    // The last focusable glyph disabled: nothing else can take the focus, so it is cleared.
    first->setEnabled(true);
    // The focus stayed with the second field when the first was enabled again, so it is the next
    // line that takes the focus from the last field able to hold it.
    first->setEnabled(false);
    second->setEnabled(false);
    qv::Glyph* focus = nullptr;
    EXPECT_FALSE(manager->getFocus(focus));
}

TEST_F(GlyphManager, TabAndShiftTabWalkTheFocusChainAndWrap)
{
    // With no focus yet, Tab starts at the first field of the chain.
    manager->keyDown(9);
    EXPECT_TRUE(first->hasFocus());
    manager->keyDown(9);
    EXPECT_TRUE(second->hasFocus());
    manager->keyDown(9);
    EXPECT_TRUE(first->hasFocus());
    manager->keyDown(qv::ShiftKey | 9);
    EXPECT_TRUE(second->hasFocus());
    manager->keyDown(qv::ShiftKey | 9);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(GlyphManager, AKeyTheFocusLeavesClicksTheOneLinkWithThatShortcutAndTwoBeep)
{
    int clicks = 0;
    // A local class cannot use the local variables of its function, so it carries a pointer to the
    // count.
    struct Counter {
        int* clicks;
        void clicked(qv::Link*) { ++*clicks; }
    } counter{&clicks};
    qv::Link* save = qv::Link::create(qvtest::TestLinks::pass(), qv::ControlKey | 'S');
    save->action().bind(&counter, &Counter::clicked);
    para->appendPart(save);
    // The result is false even though the link was clicked, so it must not be read as "nothing
    // happened".
    EXPECT_FALSE(manager->keyDown(qv::ControlKey | 'S'));
    EXPECT_EQ(clicks, 1);
    qv::Link* again = qv::Link::create(qvtest::TestLinks::pass(), qv::ControlKey | 'S');
    para->appendPart(again);
    manager->keyDown(qv::ControlKey | 'S');
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(headless->beeps().size(), 1u);
    // A disabled link does not count as a match, which leaves one link for the key and ends the
    // ambiguity.
    again->setEnabled(false);
    manager->keyDown(qv::ControlKey | 'S');
    EXPECT_EQ(clicks, 2);
}

// A focus that takes every key (an edit takes Ctrl+A for select all and Delete for the character
// after the cursor) still leaves a Ctrl+letter to the link that shows it; other keys stay its own.
TEST_F(GlyphManager, ALinksCtrlLetterWinsOverTheFocusButOtherKeysStayWithIt)
{
    int clicks = 0;
    struct Counter {
        int* clicks;
        void clicked(qv::Link*) { ++*clicks; }
    } counter{&clicks};
    for (int key : {qv::ControlKey | 'A', int(platform::VK_DELETE), qv::ControlKey | platform::VK_UP}) {
        qv::Link* link = qv::Link::create(qvtest::TestLinks::pass(), key);
        link->action().bind(&counter, &Counter::clicked);
        para->appendPart(link);
    }
    ASSERT_TRUE(first->setFocus());
    // From here the field claims the keys it is given, so a click can only come from a link asked
    // before the focus.
    first->handlesKeys = true;
    first->log.clear();
    // For each key, the clicks expected and what the focus logs. Delete and Ctrl+Up are shortcuts
    // of links too but go to the focus; Ctrl+Up is logged as 16384 + 38 = 16422.
    const struct {
        int key;
        int clicks;
        std::vector<std::string> focusSaw;
    } cases[] = {
        {qv::ControlKey | 'A', 1, {}},
        {int(platform::VK_DELETE), 0, {"key 46"}},
        {qv::ControlKey | platform::VK_UP, 0, {"key 16422"}},
        {qv::ControlKey | 'C', 0, {"key 16451"}},  // no link shows it
    };
    for (const auto& c : cases) {
        clicks = 0;
        first->log.clear();
        manager->keyDown(c.key);
        EXPECT_EQ(clicks, c.clicks) << c.key;
        EXPECT_EQ(first->log, c.focusSaw) << c.key;
    }
    // Two links with one Ctrl+letter: a beep, and the focus does not take the key either.
    qv::Link* twice = qv::Link::create(qvtest::TestLinks::pass(), qv::ControlKey | 'A');
    para->appendPart(twice);
    clicks = 0;
    first->log.clear();
    // Beeps add up over the whole test, so only the increase is compared.
    const size_t beeps = headless->beeps().size();
    manager->keyDown(qv::ControlKey | 'A');
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(headless->beeps().size(), beeps + 1);
    EXPECT_TRUE(first->log.empty());
}

// ---- Key caps -------------------------------------------------------------------------------

TEST(KeyCaps, TheMarginMakesTheCapAtLeastSquareAndEven)
{
    // A key name 10 wide in a font 16 high with internal leading 2: margin 6, box 18.
    EXPECT_EQ(qv::ShortCutText::margin(10, 16, 2), 6);
    EXPECT_EQ(qv::ShortCutText::margin(30, 16, 3), 10);
    // A square box of 18 leaves 18 - 9 - 2 = 7 for the margin, which is raised to the even 8 so
    // that both sides get the same.
    EXPECT_EQ(qv::ShortCutText::margin(9, 16, 2), 8);
}

TEST_F(Sections, AKeyCapsBoxIsItsNameAndMarginAndAPlusFollowsIt)
{
    win::Font* font = win::Font::plain(1000);
    // The first flag asks for a gap before the cap, the second for a plus sign after it.
    qv::ShortCutText* cap = qv::ShortCutText::create(font, com::String("Ctrl"), false, true);
    const int name = cap->keyFont()->width("Ctrl");
    const int margin = qv::ShortCutText::margin(name, font->height(), font->internalLeading());
    EXPECT_EQ(cap->keyFont()->face(), com::String("Tahoma"));
    // The 2 is one pixel of border on each side, which is why the text starts at 1 plus half the
    // margin.
    EXPECT_EQ(cap->boxWidth(), margin + name + 2);
    EXPECT_EQ(cap->totalWidth(), cap->boxWidth() + cap->keyFont()->width('+'));
    EXPECT_EQ(cap->textOffset(), 1 + margin / 2);
    qv::ShortCutText* spaced = qv::ShortCutText::create(font, com::String("S"), true, false);
    EXPECT_EQ(spaced->leadingGap(), font->spaceWidth());
    // The leading gap is reported on its own and is not part of the total width.
    EXPECT_EQ(spaced->totalWidth(), spaced->boxWidth());
    try {
        qv::ShortCutText::create(nullptr, com::String("S"), false, false);
        FAIL();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "font");
    }
}

}  // namespace
