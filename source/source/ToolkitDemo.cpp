/*
 * Demonstrates the toolkit by drawing a sheet of samples, a flowing document, a page window and a
 * page of fields, on a display or into PNG files. The main method reads the command line and picks
 * one outcome: a write method that renders into a bitmap or a headless window, or a run method
 * that works on the display. The same drawing and building methods serve both routes, so a file
 * shows what the window would. The fields page keeps its state in one object shared by the whole
 * process, while the other samples are built afresh when asked for. A theme is set up before
 * anything is drawn, and windows are destroyed before the window system beneath them is taken
 * away.
 */
#include "application/ToolkitDemo.h"

#include "Application/Application.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/comObject.h"
#include "entries/LinkRule.h"
#include "io/comFileStream.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "system/comArgument.h"
#include "system/comClipboard.h"
#include "system/comProcess.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvFontChooser.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvShortCutText.h"
#include "toolkit/qvTick.h"
#include "ui/themeNamed.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"
#include "ui/winCanvas.h"
#include "ui/winDisplay.h"
#include "ui/winFont.h"
#include "ui/winPen.h"
#include "ui/winWindow.h"

using namespace theme::named;

namespace {

// The option's name without its dashes, as the options table and the parser in main use it.
// isRequested spells the same option out with dashes, so the two must change together.
constexpr const char* Switch = "toolkit-demo";

// The y given is that of the text, and the samples of a section start some 10 to 14 units below
// it: "Colours" is drawn at 84 and its first swatch at 94. Selects its own font and colour, so a
// caller that draws text afterwards must select again.
void heading(win::Canvas& canvas, int x, int y, const char* text)
{
    canvas.selectFont(win::Font::bold(1000));
    canvas.setTextColor(paperInk.value());
    canvas.drawText(x, y, text);
}

void label(win::Canvas& canvas, int x, int y, const char* text)
{
    canvas.selectFont(win::Font::plain(900));
    canvas.setTextColor(paperInk.value());
    canvas.drawText(x, y, text);
}

// Every named colour in the order of declaration: a framed swatch and its name, in two columns.
void drawColours(win::Canvas& canvas)
{
    // The list of colours is walked from its head and each colour is put at the front of the
    // vector, which reverses the list. That reversal is what gives the order of declaration.
    heading(canvas, 40, 84, "Colours");
    std::vector<theme::Color*> colours;
    for (theme::Color* color = theme::Theme::colors(); color != nullptr; color = color->next())
        colours.insert(colours.begin(), color);
    for (size_t row = 0; row < colours.size(); ++row) {
        // The first 18 colours go into the left column and the rest into the right, 19 units
        // apart. Row 20, for example, lands at x 226 and y 94 + 2 * 19 = 132. The two columns hold
        // 36 places, since row 36 would come back to y 94 in the right column.
        int x = row < 18 ? 40 : 226, y = 94 + int(row % 18) * 19;
        win::Rect swatch(x, y, x + 16, y + 14);
        canvas.fill(swatch, colours[row]->brush());
        // The pen object lives until the end of this pass of the loop, so it covers the frame
        // drawn on the next line.
        win::ApplyPen pen(canvas, entryShadow.pen());
        canvas.frame(swatch);
        label(canvas, x + 22, y + 11, colours[row]->name());
    }
}

// The left edge of the right-hand column.
constexpr int Right = 420;

void drawFrames(win::Canvas& canvas)
{
    // The samples stand side by side at 75 unit steps from the column's left edge: a plain frame,
    // a filled round rectangle, a top and left edge, and a filled box with the paper's edge drawn
    // over it.
    heading(canvas, Right, 84, "Frames and edges");
    {
        // The braces bound the life of the pen and the brush. The edge drawn after them is given
        // its pen as an argument and does not depend on either.
        win::ApplyPen pen(canvas, paperInk.pen());
        canvas.frame(win::Rect(Right, 96, Right + 60, 136));
        win::ApplyBrush brush(canvas, entry.brush());
        canvas.roundRect(win::Rect(Right + 75, 96, Right + 135, 136), 12);
    }
    canvas.drawTopLeftEdge(win::Rect(Right + 150, 96, Right + 210, 136), entryShadow.pen());
    canvas.fill(win::Rect(Right + 225, 96, Right + 285, 136), paperInactive.brush());
    // Drawn after the fill and over the same rectangle, because a later fill would cover the edge.
    paper.draw(canvas, Right + 225, 96, Right + 285, 136);
}

void drawShadows(win::Canvas& canvas)
{
    // Three boxes of falling size, each filled before its shadow is drawn, show how the shadow
    // follows the size of the box: 160 by 70, 85 by 70, and 5 by 4.
    heading(canvas, Right, 164, "Shadows");
    win::Rect card(Right, 176, Right + 160, 246);
    canvas.fill(card, menu.brush());
    canvas.drawShadow(card);
    canvas.selectFont(win::Font::bold(1000));
    canvas.setTextColor(menuInk.value());
    canvas.drawText(Right + 10, 196, "Menu");
    win::Rect note(Right + 185, 176, Right + 270, 246);
    canvas.fill(note, entry.brush());
    canvas.drawShadow(note);
    // Narrower and lower than the shadow's inset: only its corner shows.
    win::Rect tiny(Right + 290, 190, Right + 295, 194);
    canvas.fill(tiny, menuAttention.brush());
    canvas.drawShadow(tiny);
}

void drawFocus(win::Canvas& canvas)
{
    heading(canvas, Right, 278, "Focus");
    // Built up in layers: the fill, the frame, the text, and last the focus mark, which takes the
    // same rectangle as the frame and must come after it to stay visible.
    win::Rect field(Right, 292, Right + 160, 314);
    canvas.fill(field, entry.brush());
    {
        win::ApplyPen pen(canvas, entryShadow.pen());
        canvas.frame(field);
    }
    canvas.selectFont(win::Font::plain(1000));
    canvas.setTextColor(entryInk.value());
    canvas.drawText(Right + 5, 308, "Focused field");
    focus.draw(canvas, field);
    win::Rect thin(Right + 185, 292, Right + 285, 314);
    canvas.fill(thin, entry.brush());
    // The thin form of the mark goes on a box without frame or text, so the two forms can be
    // compared side by side.
    focus.drawThin(canvas, thin);
}

void drawGlyphs(win::Canvas& canvas)
{
    heading(canvas, Right, 344, "Glyphs");
    for (win::COLORREF ink : {paperInk.value(), theme::named::link.value()}) {
        // The ink also decides the place: the paper's ink draws at Right + 10 and the link's at
        // Right + 110. The two colours need different values, since equal ones would put both sets
        // of glyphs in the same spot.
        int x = ink == paperInk.value() ? Right + 10 : Right + 110;
        canvas.drawEllipsis(x, 350, ink);
        canvas.drawDownArrow(x + 30, 356, ink);
        canvas.drawUpDownArrows(x + 60, 358, ink);
    }
}

void drawFonts(win::Canvas& canvas)
{
    // Three rows: four styles of the plain face at 470, the fixed and symbol fonts at 492 and 494,
    // and the plain font in its steps of size at 526.
    heading(canvas, 40, 448, "Fonts");
    struct Sample {
        win::Font* font;
        const char* text;
    };
    const Sample samples[] = {
        {win::Font::plain(1000), "Plain: The quick brown fox"},
        {win::Font::bold(1000), "Bold: jumps over"},
        {win::Font::italic(1000), "Italic: the lazy dog"},
        {win::Font::boldItalic(1000), "Bold italic: 0123456789"},
    };
    int x = 40;
    canvas.setTextColor(paperInk.value());
    for (const Sample& sample : samples) {
        canvas.selectFont(sample.font);
        canvas.drawText(x, 470, sample.text);
        // The next sample starts 16 units after the measured end of this one. The width has to be
        // asked of the sample's own font, as the four styles differ in width.
        x += sample.font->width(sample.text) + 16;
    }
    win::Font* fixed = win::Font::fixed(1000);
    canvas.selectFont(fixed);
    // A position of its own, kept apart from x, which is set back to 40 for the row of sizes
    // further down.
    int tabbed = 40;
    const char* tabs = "Fixed\tpitch\twith tabs\t\xE9\xE8\x80";
    fixed->drawWithTabs(canvas, 40, tabbed, 492, tabs, int(std::strlen(tabs)), 80);
    win::Font* symbols = win::Font::windings(1400);
    canvas.selectFont(symbols);
    // The length is given as 5 because the string holds three symbol bytes with two blanks between
    // them. The blanks also end the hexadecimal escapes, which would otherwise take in any hex
    // digit that followed.
    canvas.drawText(Right, 494, "\x6C \xFC \xAB", 5);
    x = 40;
    // Runs over the steps from 0 up to StepCount - 1, so a step added to the font class appears
    // here without a change. The gap after each sample is 12.
    for (int step = 0; step < win::Font::StepCount; ++step) {
        win::Font* font = win::Font::plainByStep(step);
        canvas.selectFont(font);
        canvas.drawText(x, 526, "Aa");
        x += font->width("Aa") + 12;
    }
}

// The paragraph joins the document while still empty and is returned for the caller to fill. That
// works because measuring and layout come later, when the document is painted or shown.
qv::Para* paragraph(qv::Document* document, int alignment = qv::Para::Left)
{
    qv::Para* para = qv::Para::create();
    para->setAlignment(alignment);
    document->appendPara(para);
    return para;
}

void keyCaps(qv::Para* para, win::Font* font, std::initializer_list<const char*> keys)
{
    size_t n = 0;
    for (const char* key : keys) {
        ++n;
        // The two flags tell a key cap whether it is the first and whether another follows. For
        // Ctrl and S the calls get true, true and then false, false; for Tab alone they get true,
        // false. Counting n before the call makes the first key number 1.
        para->appendPart(qv::ShortCutText::create(font, com::String(key), n == 1, n < keys.size()));
    }
}

// Paints the document laid out to the width, over the paper, from the canvas's top-left.
void paintDocument(qv::Document* document, const win::Canvas::DC& dc, int width, int height)
{
    // The order matters: layout breaks lines by the widths found in measuring, and painting needs
    // the lines that layout made. All three run at each call, so a new width simply gives new line
    // breaks.
    document->measure();
    document->layout(width);
    qv::Canvas canvas(dc, nullptr);
    canvas.fillPaper(win::Rect(width, height));
    document->paint(canvas, 0, 0);
}

// What the demonstration's page window shows: it closes when asked and keeps no sizes.
class DemoContent : public com::Object, public qv::PageWindow::Content {
public:
    void showError(e::Trace* trace) override
    {
        platform::messageBox(ToolkitDemo::Title, e::Trace::text(trace).cString(), platform::MB_OK);
    }
    void focusDidChange(qv::Glyph*) override {}
    bool dismissLightbox() override { return true; }
    void mayClose(bool& allow) override { allow = true; }
    void setWindow(qv::PageWindow*) override {}
    void windowDidGo(qv::PageWindow*) override {}
    void saveWindowSize(int, int) override {}
    void showHelp() override {}
    void showAbout() override {}
    void windowWillClose() override {}
    // Both sizes are filled in from constants at each call, so a page window starts at the same
    // size however the last one was left, in keeping with saveWindowSize dropping what it is
    // given.
    void loadWindowSize(int& width, int& height) override
    {
        width = ToolkitDemo::PageWidth;
        height = ToolkitDemo::PageHeight;
    }
};

qv::Menu* linkMenu(const char* title, int kind, std::initializer_list<const char*> links)
{
    qv::Menu* menu = qv::Menu::create(kind);
    menu->setTitle(com::String(title));
    for (const char* text : links) {
        // A line of the menu is a run of three: the link part, its text, and the part that ends
        // the link. The text has to stand between the other two to belong to the link.
        qv::Para* para = qv::Para::create();
        // The demonstration's links ask nothing: it draws the toolkit over no database and no user.
        para->appendPart(fabrication::makeLink(fabrication::noRight(), com::String(text)));
        para->appendText(win::Font::plain(1000), text, -1);
        para->appendPart(qv::EndOfLink::create(false));
        menu->appendPara(para);
    }
    return menu;
}

// What the fields page does with its fields: suburbs suggested as they are typed (the typed
// start drawn bold, the postcode beside), a chosen suburb's postcode put into the postcode
// field, and the state of the reminder tick box shown in the window's title. One object for
// the process: the fields' closures point at it.
class FieldsDemo {
public:
    // Built on the first call and kept until the process ends, so the closures bound to it stay
    // valid when a page closes. It also means that ticks and the study mode carry over to a fields
    // page opened later.
    static FieldsDemo& shared()
    {
        static FieldsDemo demo;
        return demo;
    }

    // Adds one suggestion for each suburb whose name starts with the typed text, whatever its
    // case. Typing "ca" gives Camberwell, Carlton, Carlton North and Caulfield; "ringwood e"
    // leaves Ringwood East alone.
    void suggest(qv::Edit* edit, qv::Edit::Suggestions& list)
    {
        const com::String typed = edit->text().text();
        for (const Suburb& suburb : suburbs) {
            // The length is compared first because the prefix is cut from the raw name by the
            // typed length. Without that test, typing more letters than a name has would read past
            // the end of the name.
            com::String name(suburb.name);
            if (name.length() < typed.length() || !com::String(suburb.name, typed.length()).equalsIgnoringCase(typed))
                continue;
            qv::Edit::Suggestion suggestion;
            suggestion.text.appendHighlighted(0, typed.length(), name);
            suggestion.detail.append(com::String(suburb.postcode));
            // The suburb's number is what links a suggestion to its postcode: choose gets it back
            // as its value.
            suggestion.value = suburb.number;
            list.add(suggestion);
        }
        // With nothing to suggest, as for "xyz", the list is marked as a problem.
        list.problem = list.count == 0;
    }
    // Finds the suburb again by the number that suggest stored. The value 7, for instance, puts
    // "3134" into the postcode field. The numbers must stay unique, and nothing happens for a
    // number not in the table or before a postcode field has been given.
    void choose(qv::Edit*, qv::Edit::Suggestions&, int value, com::Object*)
    {
        for (const Suburb& suburb : suburbs)
            if (suburb.number == value && _postcode)
                _postcode->text().setString(com::String(suburb.postcode));
    }
    void reminded(qv::Tick*) { retitle(); }
    void studied(qv::OptionMenu*) { retitle(); }
    // The title shows the reminder tick and the study mode, so that a test can see them change.
    void retitle()
    {
        // Until written has been called there is no document to give a title to.
        if (!_document)
            return;
        // The title is built again from its base each time, so suffixes never pile up and one that
        // no longer applies disappears. With reminders ticked and Online chosen it reads "Toolkit
        // Demonstration: fields (reminders on) [Online]".
        com::String title("Toolkit Demonstration: fields");
        if (reminders.isTicked())
            title.appendText(" (reminders on)");
        if (!study.isNothingSelected())
            title.appendFormat(" [%s]", study.selectedText().text());
        _document->setTitle(title);
    }
    // Takes the page that the handlers act on. A later fields page replaces an earlier one here,
    // after which choices and titles go to the newer page. Both are retained by this object, so
    // they outlive their window until the next call.
    void written(qv::Document* document, qv::Edit* postcode)
    {
        _document = document;
        _postcode = postcode;
    }

    // The values stand here and not in the tick boxes and the option menu, which are created over
    // them. That is why retitle can read the state without holding the fields themselves.
    qv::TickValue reminders;
    qv::TickValue receipt;
    qv::OptionValue study{1};

private:
    struct Suburb {
        const char* name;
        const char* postcode;
        int number;
    };
    // The numbers are keys for choose and need not follow the order of the rows; suggestions
    // appear in the order of the rows.
    static constexpr Suburb suburbs[] = {
        {"Camberwell", "3124", 1},  {"Carlton", "3053", 2},  {"Carlton North", "3054", 3}, {"Caulfield", "3162", 4},
        {"Collingwood", "3066", 5}, {"Richmond", "3121", 6}, {"Ringwood", "3134", 7},      {"Ringwood East", "3135", 8},
    };
    com::Retained<qv::Document> _document;
    com::Retained<qv::Edit> _postcode;
};

// A labelled line of the fields page: the label, a blank, then the field.
template <class Field>
Field* labelled(qv::Document* document, const char* label, Field* field)
{
    qv::Para* para = qv::Para::create();
    para->appendText(win::Font::plain(1000), label, -1);
    para->appendPart(field);
    document->appendPara(para);
    return field;
}

// The demonstration's window: the sheet or the document below a menu bar, and a pop-up menu on
// the right button.
class DemoWindow : public win::Window {
public:
    // These values are the ids of the menu items, and command switches on them. None is 0, and an
    // id not listed here falls into the default case and does nothing.
    enum Command : uint32_t {
        Exit = 1,
        About = 2,
        Sheet = 3,
        Document = 4,
        Page = 5,
        Fields = 6,
        Copy = 10,
        Paste = 11
    };

    // Creates the window, then builds the menus, sets the bar and resizes. The returned handle
    // keeps the window alive, so callers hold on to it while messages run.
    static com::Retained<DemoWindow> open()
    {
        com::Retained<DemoWindow> window;
        // The new object goes straight into the handle through adopt, so there is no separate
        // release to balance the new.
        window.adopt(new DemoWindow());
        window->create(com::String(ToolkitDemo::Title), ToolkitDemo::SheetWidth, ToolkitDemo::SheetHeight, 40, 40);
        win::SafeMenu bar, file, view, help;
        bar.createMenuBar();
        file.createPopup();
        file.appendItem(com::String("E&xit\tAlt+F4"), Exit);
        help.createPopup();
        help.appendItem(com::String("&About"), About);
        view.createPopup();
        view.appendItem(com::String("&Sheet"), Sheet);
        view.appendItem(com::String("&Document"), Document);
        view.appendItem(com::String("&Page window"), Page);
        view.appendItem(com::String("&Fields"), Fields);
        // The order on the bar comes from these calls, not from the order in which the menus were
        // made above.
        bar.appendSubMenu(com::String("&File"), file);
        bar.appendSubMenu(com::String("&Help"), help);
        bar.appendSubMenu(com::String("&View"), view);
        window->setMenuBar(bar);
        // The client keeps the sheet's size below the bar.
        window->resize(ToolkitDemo::SheetWidth, ToolkitDemo::SheetHeight + window->menuBarHeight());
        return window;
    }

    bool getMinMaxInfo(win::MinMaxInfo* info) override
    {
        // Keeps the user from dragging the window smaller than 500 by 300. Returning true reports
        // that the structure was filled in.
        info->minTrackSize = win::Point(500, 300);
        return true;
    }

    void paint(win::Canvas::DC& dc) override
    {
        // The held document decides what is shown: when there is one it is laid out to the present
        // client width, so its lines break anew after a resize; when there is none the sheet is
        // drawn at its fixed places.
        if (_document) {
            win::Rect client;
            clientRect(client);
            paintDocument(_document, dc, client.width(), client.height());
            return;
        }
        win::Canvas canvas(dc);
        ToolkitDemo::drawSheet(canvas);
    }

    win::Capture* mouseDown(int button, unsigned, int x, int y) override
    {
        // The menu is built for each press and tracked at the pointer, and the chosen id goes
        // through command just as an id from the bar does. About therefore needs one handler for
        // both menus.
        if (button == 2) {
            win::SafeMenu menu;
            menu.createPopup();
            menu.appendItem(com::String("&Copy the title"), Copy);
            menu.appendItem(com::String("&Paste as the title"), Paste);
            menu.appendSeparator();
            menu.appendItem(com::String("&About"), About);
            command(menu.trackAt(this, x, y));
        }
        // No capture is started for any button, so the window does not follow the mouse after the
        // press.
        return nullptr;
    }

    void command(win::WPARAM id) override
    {
        switch (id) {
        case Exit: destroy(); break;
        case Sheet:
            // Letting go of the document is what switches paint back to the sheet; invalidate then
            // asks for the repaint.
            _document.clear();
            invalidate();
            break;
        case Document:
            // A fresh document is built each time and replaces the one held before.
            _document = ToolkitDemo::makeDocument();
            invalidate();
            break;
        case Page: ToolkitDemo::openPage(); break;
        case Fields: ToolkitDemo::openFields(); break;
        case About:
            platform::messageBox(ToolkitDemo::AboutCaption,
                                 "Vanto\nThe toolkit demonstration: the drawing layer, "
                                 "native windows, menus and message boxes.",
                                 platform::MB_OK | win::MB_ICONINFORMATION);
            break;
        // The braces around this case and the next are required: both declare objects with
        // constructors, and C++ does not allow a switch to jump past those into a later case. They
        // also end the clipboard object's life before the switch is left.
        case Copy: {
            com::Clipboard clipboard(this);
            clipboard.empty();
            clipboard.setText(ToolkitDemo::Title);
            break;
        }
        case Paste: {
            com::Clipboard clipboard(this);
            com::String text;
            // The title changes only if the clipboard gave text; otherwise the window keeps the
            // one it has.
            if (clipboard.getText(text))
                setTitle(text);
            break;
        }
        default: break;
        }
    }

private:
    com::Retained<qv::Document> _document;
};

}  // namespace

ToolkitDemo::ToolkitDemo() : Application("Vanto", "Vanto") {}

std::span<const com::Argument::Help> ToolkitDemo::options()
{
    // The table is static, so the span returned still points at living data after the method ends.
    // Each name here has a matching test in main, and a new option needs both.
    static constexpr com::Argument::Help demonstration[] = {
        {Switch, nullptr, "the toolkit demo: what the toolkit draws, in a window"},
        {"png", "FILE", "draws the demo's sheet into a PNG file"},
        {"window-png", "FILE", "draws the demo's window into a PNG file"},
        {"document-png", "FILE", "draws the demo's document into a PNG file"},
        {"page-png", "FILE", "draws the demo's page window into a PNG file"},
        {"page", nullptr, "opens the demo's page window alone"},
        {"fields", nullptr, "opens the demo's page of fields alone"},
        {"process", nullptr, "opens the demo's pages of a three-step task"},
        {"sign-ons", nullptr, "opens the demo's sign-ons over a scratch key store"},
    };
    return demonstration;
}

bool ToolkitDemo::isRequested(int argc, char** argv)
{
    // Starts at 1 to pass over the program's own name. The match is exact, so the option must
    // stand as an argument of its own with nothing attached.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--toolkit-demo") == 0)
            return true;
    return false;
}

// Paints from back to front: the desk over the whole area, the paper 20 units in from each side
// with its shadow, then the title and the sections. The background has to come first, as its fills
// would cover anything drawn before them. Used by both the window's paint and writeSheet.
void ToolkitDemo::drawSheet(win::Canvas& canvas)
{
    canvas.fill(win::Rect(SheetWidth, SheetHeight), desk.brush());
    win::Rect sheet(20, 20, SheetWidth - 20, SheetHeight - 20);
    canvas.fill(sheet, paper.brush());
    canvas.drawShadow(sheet);
    canvas.selectFont(win::Font::boldByStep(4));
    canvas.setTextColor(paperInk.value());
    canvas.drawText(40, 58, "Vanto toolkit: the drawing layer");
    drawColours(canvas);
    drawFrames(canvas);
    drawShadows(canvas);
    drawFocus(canvas);
    drawGlyphs(canvas);
    drawFonts(canvas);
}

// Each paragraph shows one ability of the layout: wrapping, justified text with a first indent,
// centring with a forced line break, key caps within a sentence, a hanging number, and a collapsed
// paragraph. The document comes back without having been measured, which is left to whoever shows
// it.
qv::Document* ToolkitDemo::makeDocument()
{
    qv::Document* document = qv::Document::create();
    win::Font* plain = win::Font::plain(1000);
    win::Font* bold = win::Font::bold(1000);
    paragraph(document)->appendText(win::Font::boldByStep(4), "Vanto toolkit: documents", -1);
    paragraph(document)->appendText(
        plain,
        "A document is a stack of paragraphs. Each paragraph breaks its text into lines by the "
        "widths of its fonts: words are never split, spaces at a break take no room, and a "
        "justified paragraph stretches its spaces so that every line but the last reaches the "
        "right edge.",
        -1);
    qv::Para* justified = paragraph(document, qv::Para::Justified);
    justified->appendText(bold, "Justified. ", -1);
    justified->appendText(plain,
                          "Training organisations keep their students, courses, units and enrolments "
                          "here; this paragraph is set justified, with its first line indented.",
                          -1);
    justified->setFirstIndent(24);
    paragraph(document, qv::Para::Centre)->appendText(win::Font::italic(1000), "A centred line\nand a second one", -1);
    qv::Para* keys = paragraph(document);
    keys->appendText(plain, "Save with", -1);
    // The words and the key caps are parts of one paragraph, appended in reading order, so they
    // wrap together as a single sentence.
    keyCaps(keys, plain, {"Ctrl", "S"});
    keys->appendText(plain, ", close with", -1);
    keyCaps(keys, plain, {"Alt", "F4"});
    keys->appendText(plain, " and leave a field with", -1);
    keyCaps(keys, plain, {"Tab"});
    keys->appendText(plain, ".", -1);
    qv::Para* numbered = paragraph(document);
    // The wrap indent and the indent space work as a pair: the first sets where the following
    // lines start, and the second carries the text after "1." to that same place on the first
    // line.
    numbered->setWrapIndent(30);
    numbered->appendText(bold, "1.", -1);
    numbered->appendPart(qv::IndentSpace::create(plain));
    numbered->appendText(plain,
                         "An indent space lines the text up with the wrap indent, as the lines "
                         "that follow it are.",
                         -1);
    qv::Para* collapsed = paragraph(document);
    collapsed->setNoWrap(40);
    collapsed->appendText(plain,
                          "A no-wrap paragraph shows its first line only, followed by a link that "
                          "opens the rest: this one goes on long enough to need three lines of the "
                          "window's width or more.",
                          -1);
    return document;
}

// Fills the window completely before showing it: the document with its links and long text, then
// the two side menus. The result is a plain pointer, which writePage and runWindow keep in a
// retained handle.
qv::PageWindow* ToolkitDemo::openPage()
{
    com::Retained<DemoContent> content;
    content.adopt(new DemoContent());
    qv::PageWindow* page = qv::PageWindow::create(content);
    qv::Document* document = makeDocument();
    document->setTitle(com::String("Toolkit Demonstration"));
    writeLinks(document, page);
    win::Font* plain = win::Font::plain(1000);
    for (int i = 1; i <= 30; ++i) {
        qv::Para* para = qv::Para::create();
        // Even paragraphs are justified and odd ones set left, giving 15 of each. Those with a
        // remainder of 1 after division by 6 are bold: 1, 7, 13, 19 and 25, all of them odd and so
        // set left.
        para->setAlignment(i % 2 == 0 ? qv::Para::Justified : qv::Para::Left);
        para->appendText(i % 6 == 1 ? win::Font::bold(1000) : plain,
                         "A page window shows a long document on a sheet of paper with its scroll bars, "
                         "the side menus at its left and the menu bar above.",
                         -1);
        document->appendPara(para);
    }
    // One word wider than the window gives the horizontal bar too.
    qv::Para* wide = qv::Para::create();
    wide->appendText(plain,
                     "https://training.gov.au/Training/Details/BSB50420/an-address-that-is-one-word-and-never-"
                     "breaks-so-the-sheet-grows-wider-than-the-window",
                     -1);
    document->appendPara(wide);
    page->setDocument(document, nullptr);
    page->addMenu(linkMenu("Where am I", 0, {"Home", "Toolkit Demonstration"}));
    page->addMenu(linkMenu("I would like to", 2, {"Add a student", "Find an enrolment", "Print a statement"}));
    page->show();
    return page;
}

// Builds the page in three stages: the text, the fields with their handlers bound to the shared
// object, and last the call that tells that object which document and postcode field to act on.
qv::Document* ToolkitDemo::makeFieldsDocument()
{
    FieldsDemo& demo = FieldsDemo::shared();
    qv::Document* document = qv::Document::create();
    document->setTitle(com::String("Toolkit Demonstration: fields"));
    paragraph(document)->appendText(win::Font::boldByStep(4), "Vanto toolkit: fields", -1);
    paragraph(document)->appendText(win::Font::plain(1000),
                                    "Type a suburb to see suggestions; Up, Down and Enter or the mouse choose one, "
                                    "and its postcode follows.",
                                    -1);
    qv::Edit* suburb = labelled(document, "Suburb ", qv::Edit::create(40, com::String("Ringwood East"), 0));
    suburb->onSuggest.bind(&demo, &FieldsDemo::suggest);
    suburb->onChoose.bind(&demo, &FieldsDemo::choose);
    qv::Edit* postcode = labelled(document, "Postcode ", qv::Edit::create(4, com::String(), 9));
    postcode->text().setMessage(com::String("VIC"));
    qv::Edit* password = labelled(document, "Password ", qv::Edit::create(20, com::String("A password"), 0));
    password->setPassword(true);
    qv::Tick* reminders = labelled(document, "Send reminders by e-mail ", qv::Tick::create(demo.reminders));
    reminders->changed().bind(&demo, &FieldsDemo::reminded);
    labelled(document, "Print a receipt ", qv::Tick::create(demo.receipt));
    // The study values belong to the shared object and outlast the page, so they are filled once.
    // Without this test a second fields page would offer eight modes instead of four.
    if (demo.study.itemCount() == 0) {
        const char* const modes[][2] = {
            {"FT", "Full time"}, {"PT", "Part time"}, {"OL", "Online"}, {"WB", "Workplace based"}};
        // A row holds the code first and the wording second; the item is added by its wording and
        // then given its code.
        for (const auto& mode : modes)
            demo.study.addItem(com::String(mode[1]))->setCode(com::String(mode[0]));
    }
    qv::OptionMenu* study = labelled(document, "Study mode ", qv::OptionMenu::create(demo.study));
    study->changed().bind(&demo, &FieldsDemo::studied);
    labelled(document, "Notes ", qv::Memo::create(false, false));
    // Comes last because it needs the finished postcode field. Before it, the handlers would still
    // act on an earlier page, or on none.
    demo.written(document, postcode);
    return document;
}

qv::PageWindow* ToolkitDemo::openFields()
{
    com::Retained<DemoContent> content;
    content.adopt(new DemoContent());
    qv::PageWindow* page = qv::PageWindow::create(content);
    page->setDocument(makeFieldsDocument(), nullptr);
    page->show();
    return page;
}

// Opens the real page window on a headless window system, lets it handle its messages, and saves
// the picture it ended up with. No display is opened on this route.
void ToolkitDemo::writePage(const com::String& path)
{
    com::AutoreleaseScope scope;
    theme::Theme theme;
    platform::MessageLoop& loop = com::Process::current()->loop();
    // Ownership passes to install with the unique_ptr, and the plain pointer is kept to reach the
    // window's picture later. It must not be used after install(nullptr) at the end.
    auto* headless = new platform::HeadlessWindowSystem(&loop);
    platform::WindowSystem::install(std::unique_ptr<platform::WindowSystem>(headless));
    {
        com::Retained<qv::PageWindow> page = openPage();
        platform::Message message;
        // Handles the messages already waiting and stops when there are none, so unlike a normal
        // run it does not wait for input. The picture is complete only after this loop, since the
        // painting happens through it.
        while (loop.peek(message) && message.message != platform::WM_QUIT) {
            com::AutoreleaseScope each;
            loop.dispatch(message);
        }
        // The picture and its bounds are read before the window is destroyed, as they belong to
        // the window being closed on the next step.
        writeImage(headless->window(page->native())->picture, headless->window(page->native())->bounds.width,
                   headless->window(page->native())->bounds.height, path);
        page->destroy();
    }
    platform::WindowSystem::install(nullptr);
}

// Copies the pixels into a bitmap of the same size and writes that as a PNG. The caller must pass
// width times height pixels of 32 bits, row after row without gaps: a picture of 640 by 480 is
// 307,200 pixels, or 1,228,800 bytes.
void ToolkitDemo::writeImage(std::span<const uint32_t> pixels, int width, int height, const com::String& path)
{
    win::Font::DC screen;
    win::Canvas canvas(screen);
    void* bits = nullptr;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createDIBSection(canvas, width, height, &bits);
    // The count comes from the span and not from width and height, so a span larger than the
    // bitmap would write past the end of its bits.
    std::memcpy(bits, pixels.data(), pixels.size() * sizeof(uint32_t));
    com::FileStream* file = com::FileStream::createAlways(file::Path(path));
    bitmap->writePng(file);
    file->close();
}

// Needs no window: the document is painted straight into a bitmap at a fixed size, through the
// same paintDocument that the window uses.
void ToolkitDemo::writeDocument(const com::String& path)
{
    com::AutoreleaseScope scope;
    theme::Theme theme;
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, DocumentWidth, DocumentHeight);
    {
        // The braces end the drawing context before the bitmap is written out, so that the bitmap
        // is no longer in use for drawing. writeSheet does the same.
        win::Bitmap::DC dc(bitmap);
        paintDocument(makeDocument(), dc, DocumentWidth, DocumentHeight);
    }
    com::FileStream* file = com::FileStream::createAlways(file::Path(path));
    bitmap->writePng(file);
    file->close();
}

void ToolkitDemo::writeSheet(const com::String& path)
{
    com::AutoreleaseScope scope;
    theme::Theme theme;
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, SheetWidth, SheetHeight);
    {
        win::Bitmap::DC dc(bitmap);
        win::Canvas canvas(dc);
        drawSheet(canvas);
    }
    com::FileStream* file = com::FileStream::createAlways(file::Path(path));
    bitmap->writePng(file);
    file->close();
}

// Differs from writeSheet in going through the actual window, so the picture comes from the
// window's own painting at its outer bounds, on a headless system as in writePage.
void ToolkitDemo::writeWindow(const com::String& path)
{
    com::AutoreleaseScope scope;
    theme::Theme theme;
    platform::MessageLoop& loop = com::Process::current()->loop();
    auto* headless = new platform::HeadlessWindowSystem(&loop);
    platform::WindowSystem::install(std::unique_ptr<platform::WindowSystem>(headless));
    com::Retained<DemoWindow> window = DemoWindow::open();
    platform::Message message;
    while (loop.peek(message) && message.message != platform::WM_QUIT) {
        com::AutoreleaseScope each;
        loop.dispatch(message);
    }
    const auto* shown = headless->window(window->native());
    writeImage(shown->picture, shown->bounds.width, shown->bounds.height, path);
    // The window is closed while its window system is still installed.
    window->destroy();
    platform::WindowSystem::install(nullptr);
}

// Shows one window and runs the message loop until it ends. Returns false if no display could be
// opened, which main turns into a message and exit code 2. If both flags are set, the page window
// wins.
bool ToolkitDemo::runWindow(bool pageOnly, bool fieldsOnly)
{
    com::Process* process = com::Process::current();
    if (!win::Display::open(process->loop()))
        return false;
    // Tools > Display Options chooses the theme's font in the toolkit's own chooser.
    qv::FontChooser::install();
    {
        com::AutoreleaseScope scope;
        theme::Theme theme;
        // Holds the window for as long as the loop runs. On leaving the braces the window handle
        // goes first, then the theme, then the autorelease scope, and all three are gone before
        // the display is closed.
        com::Retained<win::Window> window;
        if (pageOnly)
            window = openPage();
        else if (fieldsOnly)
            window = openFields();
        else
            window = DemoWindow::open();
        process->run();
    }
    win::Display::close();
    return true;
}

// Reads all the options before acting, so their order does not matter, except that help, version
// or an unknown option ends the run where it is met. Exit codes are 0 for success, 2 when nothing
// could be shown, and whatever refuseCommandLine returns for an unknown option.
int ToolkitDemo::main()
{
    com::String png, windowPng, documentPng, pagePng;
    bool pageOnly = false, fieldsOnly = false, processOnly = false, signOnsOnly = false;
    com::Argument::Iterate arguments;
    com::Argument* argument;
    while (arguments.next(argument)) {
        if (argument->isOption("png"))
            argument->getValueOrNext("png", arguments, png);
        else if (argument->isOption("window-png"))
            argument->getValueOrNext("window-png", arguments, windowPng);
        else if (argument->isOption("document-png"))
            argument->getValueOrNext("document-png", arguments, documentPng);
        else if (argument->isOption("page-png"))
            argument->getValueOrNext("page-png", arguments, pagePng);
        else if (argument->isOption("page"))
            pageOnly = true;
        else if (argument->isOption("fields"))
            fieldsOnly = true;
        else if (argument->isOption("process"))
            processOnly = true;
        else if (argument->isOption("sign-ons"))
            signOnsOnly = true;
        else if (argument->isOption("help")) {
            // The program's usage is the program's application's (inside this class, a plain
            // "Application" names the base, com::Application).
            std::fputs(::Application::usage().c_str(), stdout);
            return 0;
        } else if (argument->isOption("version")) {
            std::printf("%s\n", ::Application::versionLine());
            return 0;
        } else if (!argument->isOption(Switch))
            return ::Application::refuseCommandLine(
                com::String::formatted("Unrecognised command line option: %s", argument->text().text()).text());
    }
    // Flushed at once because stdout may be buffered when it is not a terminal, and the line would
    // otherwise appear only after the window is closed.
    std::printf("%s\n", ::Application::versionLine());
    std::fflush(stdout);
    // One output per run: the first path given, in the order sheet, window, document, page, is
    // written and the rest are passed over. With both --png and --page-png, only the sheet is
    // written.
    if (!png.isEmpty()) {
        writeSheet(png);
        return 0;
    }
    if (!windowPng.isEmpty()) {
        writeWindow(windowPng);
        return 0;
    }
    if (!documentPng.isEmpty()) {
        writeDocument(documentPng);
        return 0;
    }
    if (!pagePng.isEmpty()) {
        writePage(pagePng);
        return 0;
    }
    // Without a file to write, sign-ons come before the process, and the process before the
    // windows. The three run methods share one meaning for false, which leads to the message
    // below.
    if (signOnsOnly ? runSignOns() : processOnly ? runProcess() : runWindow(pageOnly, fieldsOnly))
        return 0;
    std::fprintf(stderr,
                 "The toolkit demonstration needs a display (set DISPLAY), or draws into a PNG file: "
                 "vanto --%s --png FILE\n",
                 Switch);
    return 2;
}
