/*
 * Tests a list of choices with actions and the pop-up window that shows it below a link. The
 * setters of an elect act on the item added last, so each test adds an item and then describes it.
 * In the window tests a small page with one link is built, showElect opens the list for it, and
 * clicks travel through the headless window system in screen coordinates. Chooser is the target of
 * the actions: it notes what was run and whether the list had already gone by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvElectWindow.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvPageWindow.h"

namespace {

using namespace testing_support;

// Records the actions run: "number object-name", and whether the list was still there.
class Chooser : public com::Object {
public:
    void chosen(int number, com::Object* object)
    {
        // The object leaves a trace in the text: " named" for the known one, " other" for a
        // different one, nothing for null. Item 3 with the known object gives "3 named".
        runs.push_back(std::to_string(number) + (object == named.get() ? " named" : object ? " other" : ""));
        // Without a manager, as in the test that opens no window, this check is left out.
        // Otherwise the list must be detached from the manager and the page window be the one
        // window still visible.
        if (manager != nullptr)
            windowGoneWhenRun = manager->electWindow() == nullptr && shownWindows() == 1;
    }
    void fails(int, com::Object*) { throw e::Assertion("chosen item failed", __FILE__, __LINE__); }
    int shownWindows() const
    {
        int count = 0;
        for (platform::NativeWindow one : headless->windows())
            count += headless->window(one)->visible ? 1 : 0;
        return count;
    }

    std::vector<std::string> runs;
    com::Retained<com::Object> named = com::autorelease(new com::Object());
    qv::PageManager* manager = nullptr;
    platform::HeadlessWindowSystem* headless = nullptr;
    bool windowGoneWhenRun = false;
};

TEST(Elects, TheTwentyFirstItemIsRefusedAndTheSettersThenChangeNothing)
{
    com::AutoreleaseScope scope;
    com::Retained<Chooser> chooser;
    chooser.adopt(new Chooser());
    qv::Elect* elect = qv::Elect::create();
    for (int i = 1; i <= 20; ++i) {
        ASSERT_TRUE(elect->addItemFormat("Item %d", i));
        elect->setItemValue(i);
        elect->setItemClosure(qv::Elect::Action(chooser.get(), &Chooser::chosen));
    }
    EXPECT_FALSE(elect->addItem(com::String("Twenty-first")));
    // The refused item leaves the setters with nothing to act on. They must not fall back on item
    // 20, so all of them are called here and that item is examined afterwards.
    elect->setItemValue(99);
    elect->setItemDetail(com::String("Wrong"));
    elect->setItemEnabled(false);
    elect->setItemMarked(true);
    elect->setItemObject(chooser->named);
    elect->setItemClosure(qv::Elect::Action(chooser.get(), &Chooser::fails));
    EXPECT_EQ(elect->count(), 20);
    qv::Elect::Item& last = elect->item(19);
    EXPECT_STREQ(last.text().cString(), "Item 20");
    EXPECT_TRUE(last.detail().isEmpty());
    EXPECT_TRUE(last.enabled());
    EXPECT_FALSE(last.marked());
    EXPECT_EQ(last.object(), nullptr);
    // Running the item shows that both its value and its action survived: the number passed is 20,
    // and no suffix follows because it has no object.
    last.run();
    EXPECT_EQ(chooser->runs, std::vector<std::string>{"20"});

    // Valid indexes are 0 to 19, so these are the nearest ones on either side.
    for (int index : {-1, 20}) {
        try {
            elect->item(index);
            ADD_FAILURE() << index;
        } catch (const e::OutOfBounds& failure) {
            EXPECT_NE(std::string(failure.traceText().cString()).find("qv::Elect"), std::string::npos);
        }
    }

    // A copy shares actions and objects; the original may be refilled at once.
    com::Retained<qv::Elect> small = qv::Elect::create();
    small->addItem(com::String("One"));
    small->setItemObject(chooser->named);
    small->setItemValue(7);
    small->setItemClosure(qv::Elect::Action(chooser.get(), &Chooser::chosen));
    com::Retained<qv::Elect> copy = small->copy();
    // The test gives up its hold on the original before the copy runs, so the copy must stand on
    // its own.
    small.clear();
    copy->item(0).run();
    EXPECT_EQ(chooser->runs.back(), "7 named");
}

class ElectWindows : public PageWindowDesk {
protected:
    void SetUp() override
    {
        PageWindowDesk::SetUp();
        chooser.adopt(new Chooser());
        open();
        chooser->manager = manager;
        chooser->headless = headless;
        qv::Document* document = qv::Document::create();
        qv::Para* para = qv::Para::create();
        link = qv::Link::create(qvtest::TestLinks::pass());
        para->appendPart(link);
        para->appendText(win::Font::plain(1000), "Choose", -1);
        para->appendPart(qv::EndOfLink::create(true));
        document->appendPara(para);
        manager->setDocument(document, nullptr);
        // Pumping lets the page settle before a list is placed under the link.
        pump();
    }
    // An elect of the rows given: "-" a separator, "!" before a text a disabled item.
    qv::Elect* electOf(std::initializer_list<const char*> rows)
    {
        qv::Elect* elect = qv::Elect::create();
        int number = 0;
        for (const char* row : rows) {
            if (std::string(row) == "-") {
                elect->addSeparator();
                continue;
            }
            elect->addItem(com::String(row[0] == '!' ? row + 1 : row));
            elect->setItemEnabled(row[0] != '!');
            // Separators are skipped above and take no number, while disabled items do. In
            // {"Enrol", "-", "!Withdraw", "Transfer"} the last item has the value 3.
            elect->setItemValue(++number);
            elect->setItemClosure(qv::Elect::Action(chooser.get(), &Chooser::chosen));
        }
        return elect;
    }
    qv::ElectWindow* show(qv::Elect* elect)
    {
        manager->showElect(link, elect);
        pump();
        return manager->electWindow();
    }
    const platform::HeadlessWindowSystem::Window* shown(qv::ElectWindow* list)
    {
        return headless->window(list->native());
    }
    // A click at a client point of the list.
    void clickAt(qv::ElectWindow* list, int x, int y)
    {
        // The click is sent in screen coordinates, so the list's position is added to the client
        // point. Two pumps follow, so that work posted while the click is handled is carried out
        // as well.
        const platform::Bounds bounds = shown(list)->bounds;
        headless->click(bounds.x + x, bounds.y + y);
        pump();
        pump();
    }

    com::Retained<Chooser> chooser;
    qv::Link* link = nullptr;
};

TEST_F(ElectWindows, TheListOpensBelowTheLinkSizedByItsRowsAndHitsRowsOnly)
{
    qv::Elect* elect = electOf({"Enrol", "-", "!Withdraw", "Transfer"});
    // The last item added is "Transfer", so the detail and the mark go to it and make it the
    // widest row.
    elect->setItemDetail(com::String("Later:"));
    elect->setItemMarked(true);
    qv::ElectWindow* list = show(elect);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(shown(list)->spec.popup);
    EXPECT_NE(headless->focus(), list->native());
    win::Point below;
    link->pointBelow(below);
    window->clientToScreen(below);
    EXPECT_EQ(shown(list)->bounds.x, below.x);
    EXPECT_EQ(shown(list)->bounds.y, below.y + 1);

    win::Font* plain = win::Font::plain(1000);
    const int rowHeight = plain->height() + 4;
    EXPECT_EQ(list->rowHeight(), rowHeight);
    // 4 above, three text rows, 7 for the separator and 4 below.
    EXPECT_EQ(list->height(), 4 + 3 * rowHeight + 7 + 4);
    // The widest row is a margin of 8, the mark, the bold detail, a space, the text and another 8.
    // A list of short rows is still as wide as "Minimal Size".
    const int marked = 8 + win::Font::windingsBold(1000)->width('\xAB') + win::Font::bold(1000)->width("Later:") +
        plain->width(' ') + plain->width("Transfer") + 8;
    EXPECT_EQ(list->width(), std::max(marked, plain->width("Minimal Size")));
    EXPECT_EQ(shown(list)->bounds.width, list->width());

    struct Case {
        int x, y;
        bool hit;
        int row;
    };
    const int w = list->width();
    // Hits start at y = 6 and run from x = 8 to w - 9. Row 0 ends before 6 + rowHeight, the
    // separator takes the next 7 pixels without a hit, and row 2 begins right after it. Separators
    // count as rows here, so "Transfer" is row 3.
    const Case cases[] = {
        {20, 6, true, 0},
        {20, 5, false, -1},
        {7, 10, false, -1},
        {8, 10, true, 0},
        {w - 9, 10, true, 0},
        {w - 8, 10, false, -1},
        {20, 6 + rowHeight, false, -1},
        {20, 6 + rowHeight + 6, false, -1},
        {20, 6 + rowHeight + 7, true, 2},
        {20, 6 + 3 * rowHeight + 6, true, 3},
        {20, 6 + 3 * rowHeight + 7, false, -1},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so that a miss is seen to write -1 itself.
        int row = 5;
        EXPECT_EQ(list->rowAt(c.x, c.y, row), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

TEST_F(ElectWindows, AChoiceRunsItsActionOnceAfterTheWindowHasGone)
{
    qv::Elect* elect = electOf({"Enrol", "-", "!Withdraw", "Transfer"});
    elect->setItemObject(chooser->named);
    qv::ElectWindow* list = show(elect);
    ASSERT_NE(list, nullptr);
    const int rowHeight = list->rowHeight();
    // The separator, the disabled item and the margin choose nothing and leave the list open.
    clickAt(list, 20, 6 + rowHeight + 3);
    clickAt(list, 20, 6 + rowHeight + 7 + 2);
    clickAt(list, 3, 10);
    EXPECT_TRUE(chooser->runs.empty());
    ASSERT_EQ(manager->electWindow(), list);

    // Past row 0, the separator's 7 pixels and the disabled row, 2 pixels into "Transfer".
    clickAt(list, 20, 6 + rowHeight + 7 + rowHeight + 2);
    EXPECT_EQ(manager->electWindow(), nullptr);
    EXPECT_EQ(chooser->runs, std::vector<std::string>{"3 named"});
    EXPECT_TRUE(chooser->windowGoneWhenRun);
    // One more pump shows that the action was not queued a second time.
    pump();
    EXPECT_EQ(chooser->runs.size(), 1u);

    // A list of separators alone cannot be chosen from.
    list = show(electOf({"-", "-"}));
    // Each separator is 7 pixels high from y = 6 on, so 8 falls in the first and 14 in the second.
    clickAt(list, 20, 8);
    clickAt(list, 20, 14);
    EXPECT_EQ(manager->electWindow(), list);
    EXPECT_EQ(chooser->runs.size(), 1u);

    // Cancelling modes closes the list without a choice.
    manager->cancelMode();
    pump();
    EXPECT_EQ(manager->electWindow(), nullptr);
    EXPECT_EQ(chooser->runs.size(), 1u);
}

TEST_F(ElectWindows, AFailingActionShowsItsErrorInThePageWindow)
{
    qv::Elect* elect = electOf({"Fail"});
    // Replaces the recording action that electOf gave to its last item.
    elect->setItemClosure(qv::Elect::Action(chooser.get(), &Chooser::fails));
    qv::ElectWindow* list = show(elect);
    clickAt(list, 20, 10);
    // The exception does not come out of the click: its message ends up among the errors of the
    // page's content.
    ASSERT_EQ(content->errors.size(), 1u);
    EXPECT_NE(content->errors[0].find("chosen item failed"), std::string::npos);
    // Nothing chosen is left to run.
    pump();
    EXPECT_EQ(content->errors.size(), 1u);
}

TEST_F(ElectWindows, AListThatWouldPassTheScreensBottomEndsThere)
{
    // The work area is cut to a height of 200, so that eight rows below the link do not fit. The
    // list is then moved up until its bottom edge stands at 200.
    headless->setWorkArea(platform::Bounds{0, 0, 1280, 200});
    qv::ElectWindow* list = show(electOf({"A", "B", "C", "D", "E", "F", "G", "H"}));
    ASSERT_GT(list->height(), 100);
    EXPECT_EQ(shown(list)->bounds.y, 200 - list->height());
}

TEST_F(ElectWindows, ADisabledItemDrawsInactiveEvenWhenHighlighted)
{
    using namespace theme::named;
    qv::ElectWindow* list = show(electOf({"Enrol", "!Withdraw"}));
    const int rowHeight = list->rowHeight();
    // The pointer over the disabled row highlights it.
    list->mouseMove(20, 6 + rowHeight + 2);
    // A disabled row can be hot although it cannot be chosen.
    EXPECT_EQ(list->hot(), 1);
    pump();
    // Searches a row for one pixel of the colour, leaving out the margins of 8 at either side. The
    // background is read separately at x = 2, inside the margin, where no text is drawn.
    auto rowHas = [&](int top, win::COLORREF colour) {
        for (int y = top; y < top + rowHeight; ++y)
            for (int x = 8; x < list->width() - 8; ++x)
                if (colourAt(list, x, y) == colour)
                    return true;
        return false;
    };
    // Painted rows begin at 4, the height of the top border.
    const int disabledTop = 4 + rowHeight;
    EXPECT_EQ(colourAt(list, 2, disabledTop + 1), entrySelected.value());
    // The highlight changes the background alone: the text keeps its inactive colour and does not
    // take the selected ink.
    EXPECT_TRUE(rowHas(disabledTop, entryInactive.value()));
    EXPECT_FALSE(rowHas(disabledTop, entryInkSelected.value()));
    EXPECT_EQ(colourAt(list, 2, 5), entry.value());
    EXPECT_TRUE(rowHas(4, entryInk.value()));
    list->mouseLeave();
    EXPECT_EQ(list->hot(), -1);
}

}  // namespace
