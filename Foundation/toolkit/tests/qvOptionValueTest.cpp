#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPara.h"
#include "ui/winFont.h"

namespace {

using namespace testing_support;

// An owner that records what it hears, with the selected item's text at each selection report.
class Recorder : public qv::OptionValueOwner {
public:
    qv::Field* field() override { return nullptr; }
    void itemsDidChange() override { log.push_back("items"); }
    void selectionDidChange() override
    {
        const qv::OptionItem* item = handle != nullptr ? handle->selectedItem() : nullptr;
        log.push_back("selection " +
                      (item == nullptr ? std::string("none") : "'" + std::string(item->text().text()) + "'"));
    }
    std::vector<std::string> log;
    qv::OptionValue* handle = nullptr;
};

std::string expression(const std::function<void()>& action)
{
    try {
        action();
    } catch (const e::Assertion& failure) {
        return failure.expression();
    }
    return "nothing";
}

TEST(OptionValues, TheFirstItemOfARequiredValueIsSelectedBeforeItsTextIsSet)
{
    for (int optional : {0, 1}) {
        Recorder owner;
        qv::OptionValue value(&owner, optional);
        owner.handle = &value;
        value.addItem(7, com::String("Full time"));
        value.addItem(8, com::String("Part time"));
        if (optional == 0)
            EXPECT_EQ(owner.log, (std::vector<std::string>{"selection ''", "items", "items", "items", "items"}));
        else
            EXPECT_EQ(owner.log, (std::vector<std::string>{"items", "items", "items", "items"}));
        EXPECT_EQ(value.selectedValue(), optional == 0 ? 7 : 0);
        owner.log.clear();
        value.select(value.selectedIndex());
        EXPECT_TRUE(owner.log.empty());
        EXPECT_EQ(expression([&] { value.select(2); }), "as>=0 && as<_numberOfItems");
        EXPECT_EQ(expression([&] { value.select(-1); }), optional == 0 ? "_optional==Optional" : "nothing");
    }
    EXPECT_EQ(expression([] { qv::OptionValue(nullptr, 1); }), "owner!=0");
}

TEST(OptionValues, RemovalsKeepOrMoveTheSelectionAndReportOnlyWhenTheSelectedItemGoes)
{
    struct Case {
        int count;
        int selected;
        int removed;
        int after;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {4, 2, 0, 1, {"items"}},  // before the selection: the same item
        {4, 3, 3, 2, {"selection 'item 2'", "items"}},  // the selected last: the new last
        {4, 1, 1, 1, {"selection 'item 2'", "items"}},  // the selected: the one moving in
        {1, 0, 0, -1, {"selection none", "items"}},  // the only one
        {4, -1, 3, -1, {"items"}},
    };
    for (const Case& c : cases) {
        Recorder owner;
        qv::OptionValue value(&owner, 1);
        owner.handle = &value;
        for (int i = 0; i < c.count; ++i)
            value.addItem(com::String(("item " + std::to_string(i)).c_str()));
        value.select(c.selected);
        owner.log.clear();
        qv::OptionItem* item = nullptr;
        ASSERT_TRUE(value.itemAt(c.removed, item));
        value.removeItem(item);
        EXPECT_EQ(value.selectedIndex(), c.after) << c.selected << " " << c.removed;
        EXPECT_EQ(owner.log, c.log) << c.selected << " " << c.removed;
    }
    Recorder owner;
    qv::OptionValue value(&owner, 0);
    owner.handle = &value;
    value.addNoYes(true);
    EXPECT_EQ(value.selectedText(), com::String("Yes"));
    owner.log.clear();
    value.removeAll();
    EXPECT_EQ(owner.log, (std::vector<std::string>{"selection none", "items"}));
    EXPECT_EQ(value.itemCount(), 0);
    qv::OptionValue other(1);
    qv::OptionItem* foreign = other.addItem(com::String("elsewhere"));
    EXPECT_EQ(expression([&] { value.removeItem(foreign); }), "item->_value==this");
    EXPECT_EQ(expression([&] { value.removeItem(nullptr); }), "item!=0");
}

// A menu after a label takes a line of its own where one holds it whole, rather than shrink and
// cut its selected text; where no line would hold it, it stays beside the label and shrinks.
using OptionMenuLines = ToolkitDesk;

TEST_F(OptionMenuLines, AMenuThatWouldBeCutStartsALineOfItsOwn)
{
    win::Font* font = win::Font::plain(1000);
    const int label = font->width(com::String("Summary: "));
    auto laidOut = [&](int width, qv::OptionMenu*& menu) {
        qv::Para* para = qv::Para::create();
        para->appendText(font, "Summary: ", -1);
        menu = qv::OptionMenu::create(1);
        menu->value().addItem(com::String("Dates to the left"));
        menu->value().select(0);
        para->appendPart(menu);
        para->measure();
        para->layout(width);
        return para;
    };
    qv::OptionMenu* probe = nullptr;
    laidOut(1000, probe);
    const int whole = probe->minimalWidth();
    ASSERT_GT(whole, label);
    const struct {
        int width;
        int lines;
        int x;  // where the menu stands
        bool cut;
    } cases[] = {
        {label + whole, 1, label, false},
        {label + whole - 1, 2, 0, false},
        {whole, 2, 0, false},
        {whole - 1, 1, label, true},
    };
    for (const auto& c : cases) {
        qv::OptionMenu* menu = nullptr;
        qv::Para* para = laidOut(c.width, menu);
        EXPECT_EQ(para->lineCount(), c.lines) << c.width;
        EXPECT_EQ(menu->position().x, c.x) << c.width;
        EXPECT_EQ(menu->width() < whole, c.cut) << c.width;
    }
}

// Option menus in one paragraph of a shown headless window.
class OptionMenus : public FieldDesk {
protected:
    qv::OptionMenu* menu(const std::vector<const char*>& texts, int selected = -1)
    {
        qv::OptionMenu* made = place(qv::OptionMenu::create(1));
        for (const char* text : texts)
            made->value().addItem(com::String(text));
        if (selected >= 0)
            made->value().select(selected);
        manager->relayout();
        pump();
        return made;
    }
    // A point of the pop-up's client area in the menu's coordinates.
    win::Point inMenu(qv::OptionMenu* m, int x, int y)
    {
        win::Point at;
        m->origin(at);
        window->clientToScreen(at);
        win::Point offset = at;
        m->popup()->screenToClient(offset);
        return win::Point(x - offset.x, y - offset.y);
    }

    NoCaptureSupport support;
};

TEST_F(OptionMenus, AOneItemMenuNeverOpensAndCopyGivesCodeAndText)
{
    qv::OptionMenu* single = menu({"Only"}, 0);
    EXPECT_EQ(single->mouseDown(&support, 1, 0, 3, 3), nullptr);
    EXPECT_TRUE(single->hasFocus());
    EXPECT_EQ(single->popup(), nullptr);
    EXPECT_TRUE(single->keyDown(platform::VK_DOWN));
    EXPECT_EQ(single->popup(), nullptr);

    single->keyDown(qv::ControlKey | 'C');
    single->copy();
    EXPECT_EQ(headless->clipboardText(), "Only");
    single->value().selectedItem()->setCode(com::String("AUS"));
    single->copy();
    EXPECT_EQ(headless->clipboardText(), "AUS: Only");

    // Short items: the box is as wide as "Minimal Size".
    qv::OptionMenu* small = menu({"A", "B"});
    const int minimal = win::Font::plain(1000)->width(com::String("Minimal Size"));
    EXPECT_EQ(small->width(), minimal);
    small->value().addItem(com::String("A text far longer than the words Minimal Size"));
    small->measure();
    EXPECT_GT(small->width(), minimal);
}

TEST_F(OptionMenus, ASecondMenuForTheSameHandleCutsTheFirstLoose)
{
    qv::OptionValue application(0);
    application.addItem(com::String("First"));
    application.addItem(com::String("Second"));
    qv::OptionMenu* older = place(qv::OptionMenu::create(application));
    qv::OptionMenu* newer = place(qv::OptionMenu::create(application));
    EXPECT_EQ(older->value().itemCount(), 0);
    EXPECT_EQ(newer->value().itemCount(), 2);
    int changes = 0;
    struct Count {
        void changed(qv::OptionMenu*) { ++*n; }
        int* n;
    } count{&changes};
    newer->changed().bind(&count, &Count::changed);
    application.select(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(newer->value().selectedText(), com::String("Second"));
}

// The list opens with the selected row over the box; near the screen's edges it moves below or
// above the box.
TEST_F(OptionMenus, TheListPutsTheSelectedRowOverTheBoxAndStaysOnTheScreen)
{
    qv::OptionMenu* m = menu({"One", "Two", "Three", "Four"}, 2);
    win::Point origin;
    m->origin(origin);
    window->clientToScreen(origin);
    ASSERT_TRUE(m->openPopup());
    qv::OptionMenu::Window* list = m->popup();
    EXPECT_EQ(list->top(), origin.y - 2 * list->rowHeight() - 4);
    EXPECT_EQ(headless->window(list->native())->bounds.y, list->top());
    EXPECT_TRUE(headless->window(list->native())->spec.popup);
    EXPECT_TRUE(m->hasFocus());
    m->cancelMode();
    pump();
    EXPECT_EQ(m->popup(), nullptr);

    headless->setWorkArea(platform::Bounds{0, origin.y - 10, 1280, 10 + m->height() + 20});
    ASSERT_TRUE(m->openPopup());
    EXPECT_EQ(m->popup()->top(), origin.y + m->height());  // above the screen: below the box
    m->cancelMode();
    headless->setWorkArea(platform::Bounds{0, 0, 1280, origin.y + m->height()});
    ASSERT_TRUE(m->openPopup());
    // Below it, and too tall to end at the box's top (an event template's Type list near the
    // bottom of a short screen): it starts at the screen's top, where its first rows are read.
    const int height = m->popup()->height();
    ASSERT_LT(origin.y, height);
    EXPECT_EQ(m->popup()->top(), 0);
    m->cancelMode();
    // With the room above, it ends at the box's top.
    m->value().select(0);
    headless->setWorkArea(platform::Bounds{0, origin.y - height, 1280, height + m->height()});
    ASSERT_TRUE(m->openPopup());
    EXPECT_EQ(m->popup()->top(), origin.y - height);
    m->cancelMode();
}

TEST_F(OptionMenus, TypeAheadFindsTheTextAfterTheHighlightWithinHalfASecond)
{
    qv::OptionMenu* m = menu({"apple", "Beetroot", "banana", "berry", "cherry"}, 2);
    m->setFocus();
    ASSERT_TRUE(m->openPopup());
    EXPECT_TRUE(m->character('b'));
    qv::OptionMenu::Window* list = m->popup();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->hot(), 3);  // after "banana", the highlight when the burst began
    clock.advance(300);
    m->character('e');
    EXPECT_EQ(list->hot(), 3);  // "berry" starts with "be"
    clock.advance(600);
    m->character('b');
    EXPECT_EQ(list->hot(), 1);  // a new burst from "berry": round to "Beetroot"
    const size_t beeps = headless->beeps().size();
    clock.advance(600);
    m->character('z');
    EXPECT_EQ(headless->beeps().size(), beeps + 1);
    EXPECT_EQ(list->hot(), 1);
    m->keyDown(platform::VK_RETURN);
    pump();
    EXPECT_EQ(m->value().selectedText(), com::String("Beetroot"));
    EXPECT_EQ(m->popup(), nullptr);
}

// Closed, the menu chooses as it is typed, by the same bursts, and its list stays closed; Tab
// then leaves the choice made.
TEST_F(OptionMenus, TypingInAClosedMenuChoosesWithoutOpeningIt)
{
    qv::OptionMenu* m = menu({"apple", "Beetroot", "banana", "berry", "cherry"}, 2);
    qv::OptionMenu* after = menu({"x", "y"}, 0);
    std::vector<std::string> chosen;
    struct Log {
        void changed(qv::OptionMenu* menu) { chosen->push_back(menu->value().selectedText().text()); }
        std::vector<std::string>* chosen;
    } log{&chosen};
    m->changed().bind(&log, &Log::changed);
    m->setFocus();
    const size_t beeps = headless->beeps().size();
    const struct {
        char typed;
        int wait;
        const char* selected;
    } cases[] = {
        {'b', 0, "berry"},  // after "banana", the selection when the burst began
        {'E', 300, "berry"},  // "be" within the burst: "berry" still
        {'b', 600, "Beetroot"},  // a new burst from "berry": round to "Beetroot"
        {'C', 600, "cherry"},   {'z', 600, "cherry"},  // nothing starts with "z": a beep, the choice stays
    };
    for (const auto& c : cases) {
        clock.advance(c.wait);
        EXPECT_TRUE(m->character(c.typed)) << c.typed;
        EXPECT_EQ(m->value().selectedText(), com::String(c.selected)) << c.typed;
        EXPECT_EQ(m->popup(), nullptr) << c.typed;
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"berry", "Beetroot", "cherry"}));
    EXPECT_EQ(headless->beeps().size(), beeps + 1);
    manager->keyDown(9);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(m->value().selectedText(), com::String("cherry"));
    // An empty menu leaves the character to others.
    qv::OptionMenu* empty = menu({});
    EXPECT_FALSE(empty->character('a'));
}

// An entry's enter moves the focus on; Enter that closes the open list only chooses, so Tab goes
// from the menu to the field after it, not one further (round to the first field).
TEST_F(OptionMenus, EnterInTheOpenListChoosesAndTheMenuKeepsTheFocusForTab)
{
    qv::OptionMenu* first = menu({"a", "b"}, 0);
    qv::OptionMenu* m = menu({"Female", "Male", "Other"});
    qv::OptionMenu* next = menu({"x", "y"}, 0);
    int entered = 0;
    struct Advance {
        void entered(qv::OptionMenu* menu)
        {
            ++*count;
            menu->focusNext();
        }
        int* count;
    } advance{&entered};
    m->enter().bind(&advance, &Advance::entered);
    m->setFocus();
    ASSERT_TRUE(m->keyDown(platform::VK_DOWN));
    ASSERT_TRUE(m->popup());
    m->keyDown(platform::VK_DOWN);
    EXPECT_TRUE(m->keyDown(platform::VK_RETURN));
    pump();
    EXPECT_EQ(m->value().selectedText(), com::String("Male"));
    EXPECT_EQ(m->popup(), nullptr);
    EXPECT_EQ(entered, 0);
    EXPECT_TRUE(m->hasFocus());
    manager->keyDown(9);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_FALSE(first->hasFocus());
    // Closed, Enter is the entry's.
    m->setFocus();
    EXPECT_TRUE(m->keyDown(platform::VK_RETURN));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(OptionMenus, AQuickClickStaysOpenAndAPressDragAndReleaseChooses)
{
    qv::OptionMenu* m = menu({"One", "Two", "Three"});
    com::Retained<qv::Glyph::Capture> press = m->mouseDown(&support, 1, 0, 5, 5);
    ASSERT_TRUE(press);
    press->mouseUp(5, 5);
    ASSERT_TRUE(m->popup());
    EXPECT_EQ(m->popup()->hot(), -1);
    // Down from nothing highlights the first row, Up from nothing the last.
    EXPECT_TRUE(m->keyDown(platform::VK_DOWN));
    EXPECT_EQ(m->popup()->hot(), 0);
    m->keyDown(platform::VK_ESCAPE);
    pump();
    ASSERT_EQ(m->popup(), nullptr);
    EXPECT_TRUE(m->keyDown(platform::VK_UP));
    EXPECT_EQ(m->popup()->hot(), 2);
    m->cancelMode();
    pump();

    press = m->mouseDown(&support, 1, 0, 5, 5);
    qv::OptionMenu::Window* list = m->popup();
    const int rowTop = 4 + list->rowHeight();  // the second row's top edge
    const win::Point onRow = inMenu(m, 10, rowTop);
    press->mouseMove(onRow.x, onRow.y);
    EXPECT_EQ(list->hot(), 1);
    press->mouseUp(onRow.x, onRow.y);
    pump();
    EXPECT_EQ(m->value().selectedText(), com::String("Two"));
    EXPECT_EQ(m->popup(), nullptr);

    // A click on the margin above the rows closes without a choice.
    ASSERT_TRUE(m->openPopup());
    int row = 0;
    EXPECT_FALSE(m->popup()->rowAt(10, 3, row));
    m->popup()->choose(10, 3);
    pump();
    EXPECT_EQ(m->popup(), nullptr);
    EXPECT_EQ(m->value().selectedText(), com::String("Two"));
}

}  // namespace
