#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "io/comFileStream.h"
#include "io/filePath.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvMenuFrame.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvPopupManager.h"
#include "toolkit/qvPopupWindow.h"
#include "ui/winFont.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

using namespace testing_support;

// A field whose key handler throws.
class Throwing : public FocusField {
public:
    Throwing() : FocusField(40) {}
    bool keyDown(int) override { throw e::Failure("The handler failed"); }
};

qv::Document* documentOf(int paragraphs, int width = 200, int height = 30)
{
    qv::Document* document = qv::Document::create();
    for (int i = 0; i < paragraphs; ++i) {
        qv::Para* para = qv::Para::create();
        para->appendPart(Box::create(width, height, height));
        document->appendPara(para);
    }
    return document;
}

// A long document with one part in a paragraph of its own, 20 boxes above it and 40 below.
qv::Document* documentAround(qv::PartOfPara* part)
{
    qv::Document* document = documentOf(20);
    qv::Para* para = qv::Para::create();
    para->appendPart(part);
    document->appendPara(para);
    for (int i = 0; i < 40; ++i) {
        qv::Para* more = qv::Para::create();
        more->appendPart(Box::create(100, 30, 30));
        document->appendPara(more);
    }
    return document;
}

using PageWindows = PageWindowDesk;

TEST(PageWindowSize, TheStoredSizeIsRaisedToTheDefaultAndKeptInsideTheWorkArea)
{
    struct Case {
        win::Size stored;
        platform::Bounds work;
        win::Size opens;
    };
    for (const Case& c :
         {Case{{0, 0}, {0, 0, 1920, 1080}, {1000, 704}}, Case{{1600, 1200}, {0, 0, 1280, 984}, {1256, 920}},
          Case{{800, 600}, {0, 0, 1280, 984}, {1000, 704}}, Case{{0, 0}, {0, 0, 900, 600}, {876, 536}}})
        EXPECT_EQ(qv::PageWindow::openingSize(c.stored.width, c.stored.height, c.work), c.opens);
}

TEST_F(PageWindows, ResizingStoresTheOuterSizeButMinimisingStoresNothing)
{
    open();
    const win::Size before = manager->clientSize();
    const size_t stored = content->saved.size();
    window->didSize(1, 10, 10);
    EXPECT_EQ(content->saved.size(), stored);
    EXPECT_EQ(manager->clientSize(), before);
    window->didSize(0, 900, 650);
    ASSERT_EQ(content->saved.size(), stored + 1);
    EXPECT_EQ(manager->clientSize(), win::Size(900, 650));
}

TEST_F(PageWindows, AHandlersExceptionShowsInTheContent)
{
    open();
    qv::Document* document = qv::Document::create();
    qv::Para* para = qv::Para::create();
    com::Retained<Throwing> field;
    field.adopt(new Throwing());
    para->appendPart(field);
    document->appendPara(para);
    ASSERT_TRUE(manager->setDocument(document, field));
    pump();
    ASSERT_TRUE(field->hasFocus());
    headless->typeKey('Q');
    pump();
    ASSERT_EQ(content->errors.size(), 1u);
    EXPECT_NE(content->errors[0].find("The handler failed"), std::string::npos);
}

// F1 asks for help as the Help menu's item does, the focus in a field or not; a field's own keys
// and the Edit menu's shortcut texts stay theirs.
TEST_F(PageWindows, F1AsksForHelpAsTheHelpItemDoes)
{
    open();
    qv::Document* document = qv::Document::create();
    qv::Para* para = qv::Para::create();
    qv::Edit* edit = qv::Edit::create(20, com::String("sample"), 10);
    para->appendPart(edit);
    document->appendPara(para);
    ASSERT_TRUE(manager->setDocument(document, edit));
    pump();
    headless->typeKey(platform::VK_F1);
    pump();
    EXPECT_EQ(1, content->helps);
    manager->setFocus(nullptr);
    headless->typeKey(platform::VK_F1);
    headless->typeKey('Q');
    pump();
    EXPECT_EQ(2, content->helps);
    window->command(qv::PageWindow::Help);
    EXPECT_EQ(3, content->helps);
}

TEST_F(PageWindows, TheTitleNamesTheDocumentUntilItIsRemoved)
{
    open();
    qv::Document* document = documentOf(1);
    document->setTitle(com::String("Students"));
    manager->setDocument(document, nullptr);
    const std::string titled = manager->title().cString();
    EXPECT_EQ(titled.rfind("Application - Students (", 0), 0u) << titled;
    EXPECT_EQ(headless->window(window->native())->spec.title.empty(), false);
    manager->removeDocument();
    EXPECT_EQ(std::string(manager->title().cString()).rfind("Application (", 0), 0u);
}

TEST_F(PageWindows, AWheelNotchScrolls30PixelsAndOutsideTheClientNothing)
{
    open();
    manager->setDocument(documentOf(60), nullptr);
    pump();
    ASSERT_GT(manager->vertical()->content(), manager->vertical()->visible());
    const win::Size size = manager->clientSize();
    manager->mouseWheel(-120, size.width / 2, 100);
    EXPECT_EQ(manager->vertical()->position(), 30);
    manager->mouseWheel(-120, size.width + 5, 100);
    EXPECT_EQ(manager->vertical()->position(), 30);
    manager->mouseWheel(120, size.width / 2, 100);
    EXPECT_EQ(manager->vertical()->position(), 0);
}

TEST_F(PageWindows, TheHorizontalBarAppearsOnePixelPastTheViewport)
{
    open();
    const int viewport = manager->horizontal()->visible();
    manager->setDocument(documentOf(1, viewport - 20 - 40), nullptr);
    pump();
    EXPECT_FALSE(manager->showsHorizontalBar());
    // The document's width is its box plus the margins of the document (40) and the sheet (20).
    manager->setDocument(documentOf(1, viewport - 20 - 40 + 1), nullptr);
    pump();
    EXPECT_TRUE(manager->showsHorizontalBar());
    EXPECT_EQ(manager->vertical()->visible(), manager->clientSize().height - 17);
}

TEST_F(PageWindows, AFocusedGlyphScrollsTo32PixelsBelowTheTop)
{
    open();
    FocusField* field = FocusField::create();
    manager->setDocument(documentAround(field), nullptr);
    pump();
    manager->setFocus(nullptr);
    // From the end of the document, above the view: its top comes to 32.
    manager->scrollTo(0, manager->vertical()->content());
    ASSERT_TRUE(field->setFocus());
    win::Point at;
    field->origin(at);
    EXPECT_EQ(at.y, 32);
    // From the top, below the view: its bottom comes to 32 above the view's end.
    manager->setFocus(nullptr);
    manager->scrollTo(0, 0);
    manager->scrollIntoView(field);
    field->origin(at);
    EXPECT_EQ(at.y + 0, manager->vertical()->visible() - 32);
}

// The focused field's caret moves with the page as it scrolls, and goes while the field is out of
// view: it is never left drawn where the field was.
TEST_F(PageWindows, TheCaretFollowsItsFieldAndGoesWhileTheFieldIsOutOfView)
{
    open();
    qv::Edit* edit = qv::Edit::create(40, com::String("A sample of a name"), 0);
    manager->setDocument(documentAround(edit), nullptr);
    pump();
    // The document's first field takes the focus as the page opens.
    edit->setFocus();
    qv::Glyph* focused = nullptr;
    ASSERT_TRUE(manager->getFocus(focused) && focused == edit);
    qv::Window* shown = nullptr;
    ASSERT_TRUE(manager->getWindow(shown));
    ASSERT_TRUE(shown->caretShown());
    const win::Point before = shown->caretPosition();

    manager->scrollTo(0, manager->vertical()->content());
    EXPECT_FALSE(shown->caretShown()) << "the field is above the view";
    manager->scrollIntoView(edit);
    ASSERT_TRUE(shown->caretShown());
    win::Point at;
    edit->origin(at);
    EXPECT_GE(shown->caretPosition().y, at.y);
    EXPECT_NE(before.y, shown->caretPosition().y);
}

TEST_F(PageWindows, ALightboxSitsAtLeastAt50OverTheDimmedPageAndTakesTheFocusAndPresses)
{
    open();
    qv::Document* document = qv::Document::create();
    qv::Para* para = qv::Para::create();
    FocusField* behind = FocusField::create();
    para->appendPart(behind);
    document->appendPara(para);
    manager->setDocument(document, nullptr);
    pump();
    ASSERT_TRUE(behind->hasFocus());

    qv::Document* box = qv::Document::create();
    qv::Para* inside = qv::Para::create();
    FocusField* a = FocusField::create();
    FocusField* b = FocusField::create();
    inside->appendPart(a);
    inside->appendPart(b);
    inside->appendText(win::Font::plain(1000), " a long text that asks for a wide lightbox to hold it on one line", -1);
    box->appendPara(inside);
    ASSERT_TRUE(manager->showLightbox(box, nullptr));
    pump();
    const win::Size size = manager->clientSize();
    EXPECT_LE(manager->lightboxSize().width, size.width * 2 / 3);
    EXPECT_GE(manager->lightboxOrigin().x, 50);
    EXPECT_GE(manager->lightboxOrigin().y, 50);
    EXPECT_TRUE(a->hasFocus());
    manager->keyDown(9);
    EXPECT_TRUE(b->hasFocus());
    manager->keyDown(9);
    EXPECT_TRUE(a->hasFocus());

    // The page is dimmed: black at 0x66 over the desk.
    const win::COLORREF desk = theme::named::desk.value();
    auto dimmed = [](int c) { return (c * (255 - 0x66) + 127) / 255; };
    const win::COLORREF seen = colourAt(window, 2, size.height - 2);
    EXPECT_NEAR(win::redOf(seen), dimmed(win::redOf(desk)), 1);
    EXPECT_NEAR(win::blueOf(seen), dimmed(win::blueOf(desk)), 1);

    // A press outside goes to the overlay, which asks the content; it closes the box.
    EXPECT_EQ(manager->glyphAt(5, 5), manager->overlay());
    manager->mouseDown(1, 0, 5, 5);
    EXPECT_EQ(content->dismissals, 1);
    EXPECT_EQ(manager->lightbox(), nullptr);
    EXPECT_TRUE(behind->hasFocus());
}

// A question put up over the page takes the press that comes before its first paint, as one
// follows at once the click that asked it, the pointer still where its link appears: the press
// finds the link it will be drawn with, not the page under it.
TEST_F(PageWindows, ALightboxsLinkTakesAPressThatComesBeforeItsFirstPaint)
{
    open();
    manager->setDocument(documentOf(3), nullptr);
    pump();
    struct Clicks {
        void clicked(qv::Link*) { ++count; }
        int count = 0;
    };
    Clicks clicks;
    auto question = [&]() {
        qv::Document* box = qv::Document::create();
        qv::Para* para = qv::Para::create();
        qv::Link* link = qv::Link::create(qvtest::TestLinks::pass());
        link->action().bind(&clicks, &Clicks::clicked);
        para->appendPart(link);
        para->appendText(win::Font::plain(1000), "No, Keep Database", -1);
        para->appendPart(qv::EndOfLink::create(false));
        box->appendPara(para);
        return std::make_pair(box, link);
    };
    // Where the link stands once drawn.
    auto [shown, drawn] = question();
    ASSERT_TRUE(manager->showLightbox(shown, nullptr));
    pump();
    ASSERT_NE(nullptr, drawn->rects());
    win::Point at;
    drawn->origin(at);
    const win::Rect piece = drawn->rects()->rect;
    const win::Point press(at.x + piece.left + 3, at.y + (piece.top + piece.bottom) / 2);
    manager->closeLightbox();
    pump();

    // The same question again, pressed before anything paints it.
    auto [again, link] = question();
    ASSERT_TRUE(manager->showLightbox(again, nullptr));
    EXPECT_EQ(manager->glyphAt(press.x, press.y), link);
    com::Retained<win::Capture> capture = manager->mouseDown(1, 0, press.x, press.y);
    ASSERT_TRUE(capture);
    capture->mouseUp(press.x, press.y);
    EXPECT_EQ(1, clicks.count);
}

TEST_F(PageWindows, ALightboxLargerThanTheClientStartsAt50)
{
    open();
    qv::Document* big = documentOf(60, 3000);
    manager->showLightbox(big, nullptr);
    pump();
    const int width = manager->clientSize().width;
    EXPECT_EQ(manager->lightboxSize().width, width * 2 / 3);
    EXPECT_EQ(manager->lightboxOrigin(), win::Point(std::max((width - width * 2 / 3) / 2, 50), 50));
}

TEST_F(PageWindows, MenuFramesStackWithGapsThatHitNothingAndKindTwoIsAttention)
{
    open();
    qv::Menu* first = qv::Menu::create(0);
    first->appendPara(qv::Para::create());
    first->lastPara()->appendPart(Box::create(50, 20, 20));
    first->setTitle(com::String("Where am I"));
    qv::Menu* second = qv::Menu::create(2);
    second->appendPara(qv::Para::create());
    second->lastPara()->appendPart(Box::create(50, 20, 20));
    manager->addMenuAfter(first, nullptr);
    manager->addMenuAfter(second, first);
    pump();
    EXPECT_EQ(qv::MenuFrame::titlePaper(2), &theme::named::menuAttention);
    EXPECT_EQ(qv::MenuFrame::titlePaper(1), &theme::named::menuQuestion);
    EXPECT_EQ(qv::MenuFrame::titlePaper(0), &theme::named::menu);
    qv::MenuFrame* frame = manager->firstFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->body(), first);
    EXPECT_EQ(frame->next()->body(), second);
    const int titleHeight = qv::MenuFrame::titleHeight();
    const int gapTop = 10 + titleHeight + first->size().height;
    EXPECT_EQ(manager->glyphAt(20, 12), frame);
    EXPECT_EQ(manager->glyphAt(20, gapTop + 5), nullptr);
    EXPECT_EQ(manager->glyphAt(20, gapTop + 10 + 2), frame->next());
    // The title bar of the attention menu is painted in its colour.
    EXPECT_EQ(colourAt(window, 30, gapTop + 10 + 5), theme::named::menuAttention.value());
    EXPECT_THROW(qv::MenuFrame::create(nullptr), e::Failure);
    qv::ManagerMenuIterate* menus = manager->menuIterate();
    EXPECT_EQ(menus->next(), first);
    EXPECT_EQ(menus->next(), second);
    EXPECT_EQ(menus->next(), nullptr);
    manager->removeMenuOfBody(first);
    EXPECT_EQ(manager->firstFrame()->body(), second);
}

// A side menu's title too wide for its bar breaks at spaces onto further lines, each a title
// font's height more, and the menu's body and the next frame move down with it.
TEST_F(PageWindows, ALongMenuTitleBreaksOntoLinesOfItsBar)
{
    open();
    const char* const title = "Program level of education identifier";
    qv::Menu* first = qv::Menu::create(0);
    first->appendPara(qv::Para::create());
    first->lastPara()->appendPart(Box::create(50, 20, 20));
    first->setTitle(com::String(title));
    qv::Menu* second = qv::Menu::create(0);
    second->appendPara(qv::Para::create());
    second->lastPara()->appendPart(Box::create(50, 20, 20));
    second->setTitle(com::String("Options"));
    manager->addMenuAfter(first, nullptr);
    manager->addMenuAfter(second, first);
    pump();
    qv::MenuFrame* frame = manager->firstFrame();
    ASSERT_NE(frame, nullptr);
    const std::vector<com::String>& lines = frame->titleLines();
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    com::Retained<win::Font> bold = win::Font::bold(1000);
    for (const com::String& line : lines) {
        joined += (joined.empty() ? "" : " ") + std::string(line.cString());
        EXPECT_LE(bold->width(line), frame->size().width - 4 * qv::MenuFrame::TitleInset) << line.cString();
    }
    EXPECT_EQ(joined, title);
    const int height = qv::MenuFrame::titleHeight() + static_cast<int>(lines.size() - 1) * bold->height();
    EXPECT_EQ(frame->size().height, height);
    win::Rect body;
    frame->bodyRect(body, first);
    EXPECT_EQ(body.top, 10 + height);
    EXPECT_EQ(frame->next()->titleLines().size(), 1u);
    EXPECT_EQ(manager->glyphAt(20, 10 + height + first->size().height + 10 + 2), frame->next());

    // A title that changes takes the lines it needs.
    first->setTitle(com::String("Options"));
    pump();
    EXPECT_EQ(frame->titleLines().size(), 1u);
    EXPECT_EQ(frame->size().height, qv::MenuFrame::titleHeight());
}

// The first stripe of a busy bar's pattern sits at its inner left edge plus the phase: a tick
// shows as the bar's top row moving right by one pixel in the window.
bool showsBusyPhase(win::Window* window, qv::Percent* bar, int phase)
{
    win::Point at;
    bar->origin(at);
    return colourAt(window, at.x + 1 + phase, at.y + 1) == qv::Percent::stripe(16, 0) &&
        colourAt(window, at.x + 2 + phase, at.y + 1) == qv::Percent::stripe(17, 0);
}

TEST_F(PageWindows, BarsInSideMenusAnimateAndBehindALightboxOnlyTheLightboxsDo)
{
    open();
    com::Retained<qv::Write> write = qv::Write::create();
    com::Retained<qv::Document> document = qv::Document::create();
    write->newPara(document, false);
    qv::Percent* onPage = write->percent();
    write->close();
    manager->setDocument(document, nullptr);
    qv::Menu* menu = qv::Menu::create(0);
    write->newPara(menu, false);
    qv::Percent* inMenu = write->percent();
    write->close();
    manager->addMenuAfter(menu, nullptr);
    pump();
    ASSERT_TRUE(showsBusyPhase(window, inMenu, 0));

    manager->timer(qv::Manager::TickTimer);
    EXPECT_EQ(inMenu->phase(), 1);
    EXPECT_EQ(onPage->phase(), 1);
    EXPECT_TRUE(showsBusyPhase(window, inMenu, 1));
    EXPECT_TRUE(showsBusyPhase(window, onPage, 1));

    // A menu alone keeps the animation going.
    manager->removeDocument();
    pump();
    EXPECT_TRUE(manager->hasAnimated());

    // Behind a lightbox the page is dimmed and still.
    manager->setDocument(document, nullptr);
    qv::Document* box = qv::Document::create();
    write->newPara(box, false);
    qv::Percent* inBox = write->percent();
    write->close();
    ASSERT_TRUE(manager->showLightbox(box, nullptr));
    pump();
    win::Point at;
    inMenu->origin(at);
    const win::COLORREF dimmed = colourAt(window, at.x + 1, at.y + 1);
    const int menuPhase = inMenu->phase();
    manager->timer(qv::Manager::TickTimer);
    EXPECT_EQ(inMenu->phase(), menuPhase);
    EXPECT_EQ(colourAt(window, at.x + 1, at.y + 1), dimmed);
    EXPECT_EQ(inBox->phase(), 1);
    EXPECT_TRUE(showsBusyPhase(window, inBox, 1));
}

// A page window of a long, wide document, two side menus and both bars, as the headless window
// system shows it. The golden image is rewritten only on request: VANTO_UPDATE_GOLDEN=1.
TEST_F(PageWindows, APageWindowWithALongDocumentMenusAndBothBarsMatchesItsGoldenImage)
{
    open();
    win::Font* plain = win::Font::plain(1000);
    qv::Document* document = qv::Document::create();
    document->setTitle(com::String("Sample"));
    for (int i = 0; i < 40; ++i) {
        qv::Para* para = qv::Para::create();
        para->setAlignment(i % 3 == 0 ? qv::Para::Justified : qv::Para::Left);
        para->appendText(i % 5 == 0 ? win::Font::bold(1000) : plain,
                         "Students, courses and enrolments fill a long page of paragraphs that the "
                         "window scrolls through with its bars.",
                         -1);
        document->appendPara(para);
    }
    qv::Para* wide = qv::Para::create();
    wide->appendPart(Box::create(1400, 12, 10));
    document->appendPara(wide);
    manager->setDocument(document, nullptr);
    for (int kind : {0, 2}) {
        qv::Menu* menu = qv::Menu::create(kind);
        menu->setTitle(com::String(kind == 0 ? "Where am I" : "I would like to"));
        qv::Para* line = qv::Para::create();
        line->appendPart(qv::Link::create(qvtest::TestLinks::pass()));
        line->appendText(plain, kind == 0 ? "Home" : "Add a student", -1);
        line->appendPart(qv::EndOfLink::create(false));
        menu->appendPara(line);
        manager->addMenuAfter(menu, nullptr);
    }
    pump();
    ASSERT_TRUE(manager->showsHorizontalBar());
    ASSERT_GT(manager->vertical()->content(), manager->vertical()->visible());

    EXPECT_EQ(clientMatchesGolden(window, win::Rect(), "page-window.png"), "ok\n");
}

TEST_F(PageWindows, APopupOpensBelowItsLinkWithoutTheActivationAndGrowsWithItsContent)
{
    open();
    qv::Document* document = qv::Document::create();
    qv::Para* para = qv::Para::create();
    qv::Link* link = qv::Link::create(qvtest::TestLinks::pass());
    para->appendPart(link);
    para->appendText(win::Font::plain(1000), "Details", -1);
    para->appendPart(qv::EndOfLink::create(true));
    document->appendPara(para);
    manager->setDocument(document, nullptr);
    pump();
    qv::Document* shownInside = documentOf(1, 100);
    manager->showPopup(link, shownInside);
    pump();
    qv::PopupWindow* popup = manager->popupWindow();
    ASSERT_NE(popup, nullptr);
    const auto* shown = headless->window(popup->native());
    EXPECT_TRUE(shown->spec.popup);
    EXPECT_EQ(shown->bounds.width, 140);
    win::Point below;
    link->pointBelow(below);
    window->clientToScreen(below);
    EXPECT_EQ(shown->bounds.x, below.x);
    EXPECT_EQ(shown->bounds.y, below.y + 1);
    EXPECT_NE(headless->focus(), popup->native());

    // Content that asks for layout again is laid out again and the window resized.
    qv::Para* more = qv::Para::create();
    shownInside->appendPara(more);
    more->appendPart(Box::create(300, 20, 20));
    pump();
    EXPECT_EQ(popup->popupManager()->size().width, 340);
    EXPECT_EQ(headless->window(popup->native())->bounds.width, 340);

    manager->closePopup();
    pump();
    EXPECT_EQ(manager->popupWindow(), nullptr);
}

// A link's tip shows in a pop-up once the mouse has rested on it, also on a greyed link, which
// still takes no press; moving off, or a press, closes it; a link without a tip shows none.
TEST_F(PageWindows, ARestingMouseShowsTheTipOfALinkGreyedOrNot)
{
    open();
    qv::Document* document = qv::Document::create();
    auto line = [&](const char* caption, bool enabled, const char* tip) {
        qv::Para* para = qv::Para::create();
        qv::Link* link = qv::Link::create(qvtest::TestLinks::pass());
        link->setEnabled(enabled);
        link->setGreyed(!enabled);
        if (tip != nullptr)
            link->setTip(com::String(tip));
        para->appendPart(link);
        para->appendText(win::Font::plain(1000), caption, -1);
        para->appendPart(qv::EndOfLink::create(false));
        document->appendPara(para);
        return link;
    };
    qv::Link* greyed = line("Manage Agents", false, "Switched off in Manage Policy");
    qv::Link* live = line("Manage Users", true, "Opens the list of users");
    qv::Link* silent = line("Manage Trainers", false, nullptr);
    manager->setDocument(document, nullptr);
    pump();
    auto inside = [&](qv::Link* link) {
        EXPECT_NE(nullptr, link->rects());
        const win::Rect& piece = link->rects()->rect;
        win::Point at;
        link->origin(at);
        return win::Point(at.x + piece.left + 3, at.y + (piece.top + piece.bottom) / 2);
    };
    auto restOn = [&](qv::Link* link) {
        const win::Point at = inside(link);
        window->mouseMove(at.x, at.y);
        manager->timer(qv::PageManager::TipTimer);
        pump();
    };
    auto tipShown = [&]() -> std::string {
        qv::PopupWindow* popup = manager->popupWindow();
        if (popup == nullptr || !manager->showsTip())
            return "-";
        std::string text;
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (auto* shown = dynamic_cast<qv::Text*>(each))
                text += shown->text().text();
            if (qv::Glyph::Iterate* children = each->iterate())
                while (qv::Glyph* child = children->next())
                    walk(child);
        };
        walk(popup->popupManager()->content());
        return text;
    };

    restOn(greyed);
    EXPECT_EQ("Switched off in Manage Policy", tipShown());
    const win::Point onGreyed = inside(greyed);
    // A press does not reach the greyed link.
    EXPECT_NE(static_cast<qv::Glyph*>(greyed), manager->glyphAt(onGreyed.x, onGreyed.y));
    restOn(live);
    EXPECT_EQ("Opens the list of users", tipShown());
    restOn(silent);
    EXPECT_EQ("-", tipShown());
    EXPECT_EQ(nullptr, manager->tipLink());
    restOn(greyed);
    EXPECT_EQ("Switched off in Manage Policy", tipShown());
    manager->willMouseDown();
    pump();
    EXPECT_EQ("-", tipShown());
    EXPECT_EQ(nullptr, manager->popupWindow());
}

TEST_F(PageWindows, PopupsLayOutAtTheirNaturalWidthUpTo400)
{
    // A document's natural width is its content and its margins of 20.
    for (int natural : {1200, 250}) {
        com::Retained<qv::PopupManager> popup = qv::PopupManager::create(nullptr);
        qv::Document* body = documentOf(1, natural - 40);
        popup->setContent(body);
        EXPECT_EQ(popup->size().width, std::min(natural, 400)) << natural;
        EXPECT_EQ(popup->glyphAt(-1, 5), nullptr);
        popup->setContent(nullptr);
    }
}

}  // namespace
