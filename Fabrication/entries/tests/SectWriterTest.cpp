// The section and menu writers, inspected as the glyph tree they build: paragraphs and their
// indents, links that the application may leave out, short cuts, menus that finish to none, and
// columns that wrap after the last one.

#include <gtest/gtest.h>

#include "EntriesTestSupport.h"
#include "FailureText.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvSect.h"

using namespace entriestest;
using Words = std::vector<std::string>;

namespace {

// Keeps the document for the length of a test, so the paragraphs a writer built can still be read
// after the writer has gone out of scope.
class Writers : public testing_support::ToolkitDesk {
protected:
    // Follows the chain of sibling paragraphs in order. The pointers are plain ones into the
    // section and hold only while it keeps those paragraphs.
    std::vector<qv::Para*> parasOf(qv::Sect* sect)
    {
        std::vector<qv::Para*> all;
        for (qv::Para* para = sect->firstPara(); para != nullptr; para = para->nextPara())
            all.push_back(para);
        return all;
    }

    Schema schema;
    HooksApplication application;
    com::Retained<qv::Document> document = qv::Document::create();
};

TEST_F(Writers, HeadingsIndentTheParagraphsAfterThem)
{
    {
        fabrication::PageWriter writer(document);
        writer.heading(com::String("{Agent|s}"));
        writer.writeText(com::String("Running text"));
        writer.writeBoldText(com::String(" in bold"));
        writer.breakLine();
        // Ending the paragraph makes the next text open a new one, which is why three paragraphs
        // come out: the heading, the running text with its bold part and break, and "Second".
        writer.endParagraph();
        writer.writeText(com::String("Second"));
    }
    std::vector<qv::Para*> paras = parasOf(document);
    ASSERT_EQ(paras.size(), 3u);
    EXPECT_EQ(textOf(paras[0]), "Agents");
    EXPECT_EQ(paras[0]->firstIndent(), 0);
    EXPECT_TRUE(firstText(paras[0])->font()->isBold());
    EXPECT_EQ(partsOf(paras[1]), (Words{"text Running text", "text  in bold", "break"}));
    // The heading itself starts at 0 and leaves an indent of 20 behind it, which both following
    // paragraphs take.
    EXPECT_EQ(paras[1]->firstIndent(), 20);
    EXPECT_EQ(paras[1]->wrapIndent(), 20);
    EXPECT_EQ(paras[2]->firstIndent(), 20);
}

TEST_F(Writers, FieldParagraphsAndBulletsSetTheIndent)
{
    com::EditText buffer(20);
    Agent agent(schema);
    RootEntries root;
    TextEntry entry(root, agent.name);
    {
        fabrication::PageWriter writer(document);
        // Without an open paragraph a line break writes nothing.
        writer.breakLine();
        EXPECT_EQ(document->firstPara(), nullptr);
        writer.heading(com::String("Details"));
        writer.writeFieldParagraph(entry);
        // The field's paragraph drops the indent the heading had set and closes itself, so "after"
        // opens a paragraph of its own at 0.
        EXPECT_EQ(writer.indent(), 0);
        EXPECT_FALSE(writer.paragraphOpen());
        writer.writeText(com::String("after"));
        writer.bullet();
        writer.writeText(com::String("item"));
        writer.leadItem(com::String("1."));
        writer.writeText(com::String("lead"));
        // The field and its title join the paragraph that leadItem opened: no sixth paragraph
        // appears, and the title follows the field with a space before it.
        writer.writeFieldThenTitle(entry);
    }
    std::vector<qv::Para*> paras = parasOf(document);
    ASSERT_EQ(paras.size(), 5u);
    EXPECT_EQ(partsOf(paras[1]), (Words{"edit"}));
    EXPECT_EQ(paras[2]->firstIndent(), 0);
    EXPECT_EQ(partsOf(paras[3]), (Words{"text \x9F", "indent", "text item"}));
    EXPECT_EQ(paras[3]->firstIndent(), 0);
    // A first indent of 0 with a wrap indent of 20 hangs the bullet: wrapped lines of the item
    // start to the right of it.
    EXPECT_EQ(paras[3]->wrapIndent(), 20);
    EXPECT_EQ(paras[3]->alignment(), qv::Para::Justified);
    EXPECT_EQ(text(firstText(paras[3])->font()->face()), "Windings");
    EXPECT_EQ(partsOf(paras[4]), (Words{"text 1.", "indent", "text lead", "edit", "text  Name"}));
}

TEST_F(Writers, RunningLinksFollowTheApplication)
{
    application.hideDisabled = true;
    fabrication::PageWriter writer(document);
    writer.link(fabrication::noRight(), com::String("Add {a Agent}"), 0);
    qv::Link* added = writer.lastLink();
    ASSERT_NE(added, nullptr);
    writer.link(greyedForTest(), com::String("Delete"), 0);
    // A link left out also resets lastLink to null, so a caller cannot go on to change the "Add"
    // link by mistake.
    EXPECT_EQ(writer.lastLink(), nullptr);
    application.hideDisabled = false;
    writer.writeLink(greyedForTest(), true, com::String("Edit"), 0);
    // Unlike link and writeLink, which share the first paragraph with a skip of 10 between them,
    // linkLine gives its link a paragraph of its own. The number is its short cut, shown below as
    // Ctrl+ and S.
    writer.linkLine(fabrication::noRight(), com::String("Save Changes"), 16467);
    qv::Link* save = writer.lastLink();
    writer.linkLine(fabrication::noRight(), com::String("Cancel"));
    writer.setShortcut(27);
    // The writer is still in scope when the paragraphs are read, so the writing is closed
    // explicitly first.
    writer.write()->close();

    std::vector<qv::Para*> paras = parasOf(document);
    ASSERT_EQ(paras.size(), 3u);
    EXPECT_EQ(partsOf(paras[0]), (Words{"link", "text Add an Agent", "end", "skip 10", "greyed", "text Edit", "end"}));
    // A greyed link takes no action; it says why as its tip and when followed.
    auto* edit = dynamic_cast<qv::Link*>(paras[0]->firstPart()->nextPart()->nextPart()->nextPart()->nextPart());
    // The greyed link is the fifth part, four steps after the first: link, text, end and skip come
    // before it. A part added to the paragraph moves it.
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(text(edit->tip()), "Not yet.");
    EXPECT_EQ("Not Available\n - Not available: Edit\nNot yet.", failureOf([&] { edit->click(); }));
    // A link made with its short cut writes the key after it.
    EXPECT_EQ(save->shortCut(), 16467);
    EXPECT_EQ(partsOf(paras[1]), (Words{"link", "text Save Changes", "end", "cap _Ctrl+", "cap S"}));
    EXPECT_EQ(partsOf(paras[2]), (Words{"link", "text Cancel", "end", "cap _ESC"}));
    EXPECT_EQ(added->shortCut(), 0);
    // The application is asked once for each link, the left-out one included: Add, Delete, Edit,
    // Save Changes and Cancel make five.
    EXPECT_EQ(application.asked, 5);
}

TEST_F(Writers, ASecondShortCutFails)
{
    fabrication::PageWriter writer(document);
    writer.linkLine(fabrication::noRight(), com::String("Save Changes"));
    writer.setShortcut(16467);
    // A short cut may only be set while the link has none, that is while it is 0. The failure is
    // found by the text of that condition.
    EXPECT_NE(failureOf([&] { writer.setShortcut(16452); }).find("0==_link->shortCut()"), std::string::npos);

    fabrication::MenuWriter menu;
    menu.link(fabrication::noRight(), com::String("Confirm Delete"));
    menu.setShortcut(16452);
    EXPECT_NE(failureOf([&] { menu.setShortcut(27); }).find("0==_link->shortCut()"), std::string::npos);
    // The refused second call leaves the first key in place.
    EXPECT_EQ(menu.currentLink()->shortCut(), 16452);
}

TEST_F(Writers, AMenuWhoseEveryLinkWasRefusedFinishesToNone)
{
    application.refuseAll = true;
    fabrication::MenuWriter writer(com::String("{Agent|s}"));
    writer.link(fabrication::noRight(), com::String("Add"));
    writer.linkStyled(greyedForTest(), false, com::String("Delete"));
    // The action of a refused link may be assigned; nothing runs it.
    int runs = 0;
    // bind takes an object and a member function, hence the small struct. It keeps a pointer to
    // the count, so the test reads the same number the action would raise.
    struct Counter {
        int* runs;
        void run(qv::Link*) { ++*runs; }
    } counter{&runs};
    writer.linkAction().bind(&counter, &Counter::run);
    writer.setLinkValue(3);
    // With no current link these calls still have to pass quietly; a page can then write its menu
    // without testing after each link whether it was refused.
    writer.setLinkEnabled({{false, "Not now."}});
    EXPECT_EQ(writer.currentLink(), nullptr);
    // A title alone does not make a menu: finish answers null when no link got in, and the second
    // writer below shows that one link is enough.
    EXPECT_EQ(writer.finish(), nullptr);
    EXPECT_EQ(runs, 0);

    application.refuseAll = false;
    fabrication::MenuWriter shown(com::String("{Agent|s}"));
    shown.link(fabrication::noRight(), com::String("Add"));
    qv::Menu* menu = shown.finish();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(text(menu->title()), "Agents");
}

// A link disabled for want of what it needs says the first need unmet, as its tip and when it is
// clicked, after its right; a later call that finds every need met leaves it working and saying
// nothing, as a grid's writer that asks again for the delete link does.
TEST_F(Writers, ALinkDisabledForANeedSaysWhichWhenClicked)
{
    fabrication::MenuWriter writer(com::String("{Agent|s}"));
    int runs = 0;
    struct Counter {
        int* runs;
        void run(qv::Link*) { ++*runs; }
    } counter{&runs};
    writer.link(fabrication::noRight(), com::String("View"));
    writer.linkAction().bind(&counter, &Counter::run);
    // The needs are taken in order and the first unmet one speaks. The first is met, so its text
    // is not used; two highlighted rows fail the second, whose text becomes the tip.
    writer.setLinkEnabled({{true, "Never said."}, fabrication::oneRowHighlighted(true, 2)});
    // currentLink moves on with the next link, so "View" has to be taken now. It is retained
    // because it is clicked after the menu is finished.
    com::Retained<qv::Link> view = writer.currentLink();
    writer.link(fabrication::noRight(), com::String("Delete"));
    writer.linkAction().bind(&counter, &Counter::run);
    writer.setLinkEnabled({fabrication::aRowHighlighted(false)});
    // The second call replaces the outcome of the first: it enables the link again and empties the
    // tip the unmet need had left.
    writer.setLinkEnabled({fabrication::aRowHighlighted(true)});
    com::Retained<qv::Link> remove = writer.currentLink();
    com::Retained<qv::Menu> menu = writer.finish();

    EXPECT_FALSE(view->isEnabled());
    EXPECT_EQ(text(view->tip()), "Highlight one row of the list only.");
    EXPECT_EQ(testing_support::failureText([&] { view->click(); }),
              "Not Available\n - Not available: View\nHighlight one row of the list only.");
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(text(remove->tip()), "");
    EXPECT_EQ(testing_support::failureText([&] { remove->click(); }), "");
    // Both links are bound to the same counter, so 1 means that "Delete" ran and the disabled
    // "View" did not reach its action.
    EXPECT_EQ(runs, 1);
}

TEST_F(Writers, MenuLinesAndItems)
{
    qv::OptionValue sort;
    sort.addItem(1, com::String("Name"));
    qv::TickValue archived;
    com::Retained<qv::Menu> menu = qv::Menu::create(0);
    fabrication::MenuWriter writer(menu);
    writer.heading(com::String("Actions"));
    writer.linkWithClose(fabrication::noRight(), false, com::String("First"));
    writer.setLinkValue(7);
    // Taken before appendLink makes "Second" the current link; the value 7 is read back from it at
    // the end.
    qv::Link* first = writer.currentLink();
    // linkWithClose was told false and left its paragraph open, so this link joins it. The
    // paragraph therefore holds two links with a skip of 10 between them.
    writer.appendLink(fabrication::noRight(), true, com::String("Second"));
    writer.linkStyled(fabrication::noRight(), false, com::String("Bold"));
    writer.label(com::String("Shown"));
    writer.setLabelEnabled(false);
    writer.option(com::String("Sort by"), sort);
    writer.optionAction();
    writer.tick(com::String("Show Archived?"), archived);
    writer.tickAction();
    // The last item started is the tick, so calls meant for a link, a label or an option fail.
    // Each of these calls belongs to the kind of item being built.
    EXPECT_NE(failureOf([&] { writer.linkAction(); }).find("_building==Link"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.setLabelEnabled(true); }).find("_building==Label"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.optionAction(); }).find("_building==Option"), std::string::npos);
    writer.link(fabrication::noRight(), com::String("Closed"));
    // link has closed its paragraph, so there is nothing started to append to. The title is
    // refused for another reason: this writer was given its menu.
    EXPECT_NE(failureOf([&] { writer.appendText(com::String("more")); }).find("_started"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.setTickEnabled(true); }).find("_building==Tick"), std::string::npos);
    EXPECT_NE(failureOf([&] { writer.setTitle(com::String("x")); }).find("_answer"), std::string::npos);
    // A writer of a given menu hands nothing back.
    EXPECT_EQ(writer.finish(), nullptr);
    EXPECT_EQ(fabrication::linkNumber(first), 7);

    std::vector<qv::Para*> paras = parasOf(menu);
    // Heading, the two joined links, "Bold", the label, the option, the tick and "Closed" make
    // seven; the refused calls added no paragraph.
    ASSERT_EQ(paras.size(), 7u);
    EXPECT_EQ(textOf(paras[0]), "Actions");
    EXPECT_EQ(paras[0]->firstIndent(), 0);
    EXPECT_EQ(partsOf(paras[1]), (Words{"link", "text First", "end", "skip 10", "link", "text Second", "end"}));
    EXPECT_EQ(paras[1]->firstIndent(), 10);
    EXPECT_EQ(paras[1]->wrapIndent(), 20);
    EXPECT_TRUE(firstText(paras[2])->font()->isBold());
    EXPECT_FALSE(firstText(paras[1])->font()->isBold());
    EXPECT_EQ(partsOf(paras[3]), (Words{"label", "text Shown", "end label"}));
    EXPECT_EQ(textOf(paras[4]), "Sort by: ");
    EXPECT_EQ(partsOf(paras[5]), (Words{"tick", "text  Show Archived?"}));
}

TEST_F(Writers, AThreeColumnWriterWrapsAfterEveryThirdColumn)
{
    // A count of zero columns is refused on construction. The page writer used for it lives inside
    // the lambda and is gone before the one below opens the same document.
    EXPECT_NE(failureOf([&] {
                  fabrication::PageWriter page(document);
                  fabrication::ColumnWriter none(page, 0);
              }).find("columnCount>0"),
              std::string::npos);

    fabrication::PageWriter page(document);
    fabrication::ColumnWriter columns(page, 3);
    for (int i = 1; i <= 7; ++i) {
        columns.writeFormat("Column %d", i);
        // Moving on after the third and sixth columns starts a new row. After "Column 7" the
        // position is row 2, column 1, where the next text lands in spite of its wording.
        columns.nextColumn();
    }
    columns.writeText(com::String("after a new row"));
    // Row 2 ends with its third column unwritten, and no cell is expected for it. The next text
    // starts row 3.
    columns.nextRow();
    columns.writeText(com::String("next row"));
    columns.write()->close();

    std::vector<CellPlan> cells = cellsOf(columns.grid()->firstBlock());
    const std::vector<CellPlan> expected = {
        {0, 0, 1, "Column 1", 0}, {0, 1, 1, "Column 2", 0},        {0, 2, 1, "Column 3", 0},
        {1, 0, 1, "Column 4", 0}, {1, 1, 1, "Column 5", 0},        {1, 2, 1, "Column 6", 0},
        {2, 0, 1, "Column 7", 0}, {2, 1, 1, "after a new row", 0}, {3, 0, 1, "next row", 0},
    };
    EXPECT_EQ(cells, expected);
}

}  // namespace
