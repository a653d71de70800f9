/*
 * Runs a small modal dialog in which the user picks a font face and size. The chooser's
 * constructor builds a document with two option menus and two buttons and hands it to the window's
 * manager, which measures and paints it. runModal then waits until _answer leaves Waiting or the
 * window is gone, and choose copies the picked values into the caller's choice when the answer is
 * Ok. Sizes are whole points in the menu but hundredths of a point in the choice.
 */
#include "toolkit/qvFontChooser.h"

#include <cstdlib>

#include "containers/adtSet.h"
#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "qvToolkitLinks.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "ui/winCanvas.h"
#include "ui/winFont.h"
#include "ui/winModalLoop.h"
#include "ui/winMulDiv.h"

namespace qv {

// ---- Dialog manager -------------------------------------------------------------------------

void DialogManager::dealloc()
{
    // Detaching has to come before clear(), because afterwards there is no document left to tell
    // that this manager is going away.
    if (_document)
        _document->detachManager(this);
    _document.clear();
    Manager::dealloc();
}

void DialogManager::setDocument(Document* document)
{
    if (_document)
        _document->detachManager(this);
    _document = document;
    // Null is allowed and leaves an empty dialog; measure, paint and collectShortCuts check for
    // it.
    if (document != nullptr)
        document->insertIntoManager(this);
    relayout();
}

void DialogManager::resize(int width, int height)
{
    setClientSize(width, height);
    relayout();
    invalidateAll();
}

void DialogManager::measure()
{
    if (!_document)
        return;
    _document->measure();
    _document->layout(clientSize().width);
}

void DialogManager::paint(Canvas& canvas, int x, int y)
{
    canvas.fillPaper(win::Rect(clientSize().width, clientSize().height));
    if (_document)
        _document->paint(canvas, x, y);
}

void DialogManager::collectShortCuts(adt::Set<Link>* links, int key)
{
    if (_document)
        _document->collectShortCuts(links, key);
}

// ---- Dialog window --------------------------------------------------------------------------

DialogWindow::DialogWindow() { _manager.adopt(new DialogManager(this)); }

void DialogWindow::dealloc()
{
    _manager.clear();
    Window::dealloc();
}

bool DialogWindow::keyDown(int key)
{
    // The base window gets the key first, so Escape and Return reach the dialog only when the base
    // has not used them.
    if (Window::keyDown(key))
        return true;
    if (key == platform::VK_ESCAPE) {
        cancel();
        return true;
    }
    if (key == platform::VK_RETURN) {
        ok();
        return true;
    }
    return false;
}

void DialogWindow::close()
{
    // Closing an unanswered window counts as Cancelled, while an answer already given is kept.
    if (_answer == Waiting)
        _answer = Cancelled;
    Window::close();
}

bool DialogWindow::runModal(win::Window* owner, const com::String& title, int width, int height, Glyph* focus)
{
    // Holds a reference through the modal loop, so the object still exists when _answer is read at
    // the end.
    com::Retained<DialogWindow> keep = this;
    platform::Bounds area = platform::WindowSystem::current().workArea();
    create(owner, title, width, height, area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
    bringToFront();
    setFocus();
    if (focus == nullptr && _manager && _manager->document())
        _manager->document()->firstFocus(focus);
    if (focus != nullptr && _manager)
        _manager->setFocus(focus);
    // Losing the window also ends the loop; if _answer is still Waiting then, the result is false,
    // as for a cancel.
    win::runModalLoop([&] { return _answer != Waiting || handle() == 0; });
    return _answer == Ok;
}

void DialogWindow::dismiss()
{
    if (handle() != 0)
        destroy();
}

// ---- The chooser ----------------------------------------------------------------------------

const std::vector<int>& FontChooser::sizes()
{
    static const std::vector<int> points = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72};
    return points;
}

namespace {

Para* line(Document* document, const char* label)
{
    Para* para = Para::create();
    if (label != nullptr)
        para->appendText(win::Font::plain(1000), label, -1);
    document->appendPara(para);
    return para;
}

// The text becomes part of the link by standing between it and its EndOfLink, so the three appends
// must stay in this order.
Link* button(Para* para, const char* text)
{
    Link* link = Link::create(ToolkitLinks::pass());
    para->appendPart(link);
    para->appendText(win::Font::bold(1000), text, -1);
    para->appendPart(EndOfLink::create(false));
    return link;
}

}  // namespace

FontChooser::FontChooser(const theme::Font::Choice& choice)
{
    Document* document = Document::create();
    document->setTitle(com::String("Font"));
    _faces = OptionMenu::create(0);
    Para* face = line(document, "Font ");
    face->appendPart(_faces);
    for (const com::String& family : win::Font::families())
        _faces->value().addItem(family);
    // A face missing from the installed families is added to the menu; otherwise confirming would
    // swap it for another one.
    if (!_faces->value().selectByTextIgnoringCase(choice.face)) {
        _faces->value().addItem(choice.face);
        _faces->value().selectByText(choice.face);
    }
    _sizes = OptionMenu::create(0);
    Para* size = line(document, "Size ");
    size->appendPart(_sizes);
    // The size offered nearest the current one is selected.
    const int current =
        choice.pointSize != 0 ? choice.pointSize : -win::MulDiv(choice.height, 7200, win::Canvas::dpiY.load());
    // Compares in hundredths of a point. A height of -16 at 96 dpi gives 1200, which picks 12;
    // 1050 is equally far from 10 and 11, and the strict comparison keeps the earlier 10.
    int nearest = 0;
    for (size_t i = 0; i < sizes().size(); ++i) {
        _sizes->value().addItem(sizes()[i], com::String::formatted("%d", sizes()[i]));
        if (std::abs(sizes()[i] * 100 - current) < std::abs(sizes()[static_cast<size_t>(nearest)] * 100 - current))
            nearest = static_cast<int>(i);
    }
    _sizes->value().select(nearest);
    _faces->enter().bind(this, &FontChooser::menuEntered);
    _sizes->enter().bind(this, &FontChooser::menuEntered);
    Para* buttons = line(document, nullptr);
    button(buttons, "OK")->action().bind(this, &FontChooser::okClicked);
    buttons->appendText(win::Font::plain(1000), "    ", -1);
    button(buttons, "Cancel")->action().bind(this, &FontChooser::cancelClicked);
    // Set last, because setDocument asks for a layout and the content should be complete by then.
    _manager->setDocument(document);
}

bool FontChooser::choose(win::Window* owner, theme::Font::Choice& choice)
{
    com::Retained<FontChooser> chooser;
    chooser.adopt(new FontChooser(choice));
    const bool confirmed = chooser->runModal(owner, com::String("Font"), Width, Height, nullptr);
    if (confirmed) {
        // Reached on Ok only, so a cancelled dialog leaves choice untouched. The height reverses
        // the constructor's conversion: 12 points are stored as 1200, which at 96 dpi gives -16.
        choice.face = chooser->_faces->value().selectedText();
        choice.pointSize = chooser->_sizes->value().selectedValue() * 100;
        choice.height = -win::MulDiv(choice.pointSize, win::Canvas::dpiY.load(), 7200);
    }
    chooser->dismiss();
    return confirmed;
}

void FontChooser::install() { theme::Font::setChooser(&FontChooser::choose); }

}  // namespace qv
