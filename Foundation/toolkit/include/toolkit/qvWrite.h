// The document writer: how pages write their documents, side menus and lightboxes.
//
// A writer keeps a current paragraph, a current font and the open link, label and marker, and
// appends text and inline items to the paragraph in writing order. Text never closes anything,
// so a link's text is all that is written between the link and its end; any other item closes
// an open link and label first (key caps and plain appends close nothing). Every writing
// operation needs a paragraph and fails with the assertion "_para!=0", writing nothing, without
// one. A writing job ends with close, which the last release runs too.
//
// Key caps show the names of the key-name tables: Windows virtual-key codes with 0x2000 for
// Shift, 0x4000 for Ctrl and 0x8000 for Alt.
//
// qv::WriteToWrite lets code that writes to a stream writer write into a page; qv::RememberFont
// changes a writer's font for a scope. GUI thread only.
#pragma once

#include <cstdarg>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"
#include "ui/winFont.h"

namespace com {
class EditText;
class Progress;
}  // namespace com

namespace qv {

class Edit;
class Grid;
class Memo;
class OptionMenu;
class OptionValue;
class Percent;
class Tick;
class TickValue;

class Write : public com::Object {
public:
    static constexpr int ShiftBit = 0x2000;
    static constexpr int CtrlBit = 0x4000;
    static constexpr int AltBit = 0x8000;

    // No paragraph, the plain 10-point font; autoreleased.
    static Write* create();
    Write();
    void dealloc() override;

    // ---- Paragraphs ---------------------------------------------------------------------------
    // A new paragraph at the end of the section, made current; with copyFormat its indents and
    // alignment come from the current paragraph when it is in that section, else from the
    // section's last paragraph. Asserts "sect!=0".
    void newPara(Sect* sect, bool copyFormat);
    // A new paragraph after the current one's section's last, in the same format.
    void nextPara();
    // Asserts "para!=0"; closes the writer first.
    void setPara(Para* para);
    // The text in a new paragraph, unless the current one is still empty.
    void para(const char* characters);
    void close();
    void setLeftIndent(int indent);
    void setWrapIndent(int indent);
    void setRightIndent(int indent);
    void setAlignment(int alignment);
    // Room above the current paragraph, beyond the section's gap between paragraphs.
    void setSpacingBefore(int spacing);
    int leftIndent() const;
    int wrapIndent() const;
    int rightIndent() const;
    int alignment() const;
    void noWrap(int limit);

    // ---- Text ---------------------------------------------------------------------------------
    // Newlines become line breaks; a run continues the paragraph's last text in the same font.
    void text(const char* characters);
    // Exactly `length` characters (nothing for 0 or less): the text need not end in a zero.
    void textWithLength(const char* characters, int length);
    void textString(const com::String& text);
    void character(char c);
    // The whole formatted text, however long; a null format writes nothing. Data is never the
    // format: a "%" in a person's name is text, written with text().
    void format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void formatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    // Each newline starts a new paragraph in the same format.
    void lines(const char* characters, int length);
    void linesCString(const char* characters);
    void linesString(const com::String& text);

    // ---- Fonts --------------------------------------------------------------------------------
    // Asserts "as!=0".
    void setFont(win::Font* font);
    win::Font* font() const { return _font; }
    void plainFont(int size);
    void boldFont(int size);
    void italicFont(int size);
    void boldItalicFont(int size);
    void fixedFont(int size);
    void symbolFont(int size);
    void windingsFont(int size);
    void windingsBoldFont(int size);
    void plainFontByStep(int step);
    void boldFontByStep(int step);
    void italicFontByStep(int step);
    void boldItalicFontByStep(int step);
    void fixedFontByStep(int step);
    void symbolFontByStep(int step);
    void windingsFontByStep(int step);
    void windingsBoldFontByStep(int step);

    // ---- Inline items -------------------------------------------------------------------------
    // Before the insert point, else at the end; closes nothing.
    void append(PartOfPara* part);
    void lineBreak();
    void indentSpace();
    void horizontalSkip(int width);
    // Fields. Each closes an open link and label first, needs a paragraph ("_para!=0") and is
    // held by the paragraph alone; the page keeps the pointer to configure it.
    // An edit with its own text; its width is given in characters of the sample text.
    Edit* edit(int maximumLength, const com::String& sample, int widthCharacters);
    // An edit over the caller's text, which must outlive the edit.
    Edit* editText(com::EditText& text, const com::String& sample, int widthCharacters);
    Memo* memo(bool fixedPitch, bool hangingIndent);
    // A proportional memo with the hanging indent; a fixed-pitch one without it.
    Memo* memoText() { return memo(false, true); }
    Memo* memoFixed() { return memo(true, false); }
    // A tick box with its own value, or one that takes over the shared state of a value.
    Tick* tick();
    Tick* tickForValue(TickValue& value);
    // An option menu with its own value (optional: the menu offers "no choice"), or bound to one.
    OptionMenu* optionMenu(bool optional);
    OptionMenu* optionMenuForValue(OptionValue& value);
    // A busy percent bar, for the page to give values.
    Percent* percent();
    // A progress grid with its display; the root of its tree, for the page's worker (null when
    // the display has stopped).
    com::Progress* progress();
    // An empty grid (selection mode 1: single; other values: multiple), for a lay to fill.
    Grid* grid(int selectionMode);
    Label* label();
    // Its text is what is written until the link is closed. Made with a pass (Link::Pass): the
    // application's pages write their links through the entries' writers, each by its rule.
    Link* link(const Link::Pass& pass, int shortCutKey = 0);
    // Ends an open link (followed by the caps of its shortcut) and an open label.
    void endLink();
    // Ends an open link with a small down arrow after it (a link that opens a list); an open
    // label stays open.
    void endLinkWithArrow();
    Marker* marker();
    void endMarker();
    // Writing goes on before the marker's end marker (or, without one, at the end of its
    // paragraph, the marker open). The old content stays: callers clear the marker first.
    void rewriteMarker(Marker* marker);
    void shortCutText(const com::String& keyName, bool leadingSpace, bool plus);
    // The caps of a key: Ctrl+, Alt+, Shift+ (unless the shifted table names the key) and the
    // key's own name.
    void shortCutKey(int key, bool leadingSpace);

    // The names of the key-name tables (null for a key without one).
    static const char* keyName(int code);
    static const char* shiftedKeyName(int code);

    Para* currentPara() const { return _para; }
    PartOfPara* insertPoint() const { return _insertPoint; }
    Label* openLabel() const { return _openLabel; }
    Link* openLink() const { return _openLink; }
    Marker* openMarker() const { return _openMarker; }

protected:
    // Throws "_para!=0" without a current paragraph.
    void requirePara() const;

private:
    void endLinkAs(bool arrow);
    void closeLinkAndLabel() { endLink(); }
    void appendItem(PartOfPara* part);
    template <class Item>
    Item* appended(Item* item);

    com::Retained<PartOfPara> _insertPoint;
    com::Retained<win::Font> _font;
    Label* _openLabel = nullptr;
    Link* _openLink = nullptr;
    Marker* _openMarker = nullptr;
    com::Retained<Para> _para;
};

// A stream writer whose text goes into a writer's page: a new line is a new paragraph.
class WriteToWrite : public com::StreamWriter {
public:
    // Asserts that the writer is a valid object ("write").
    static WriteToWrite* create(Write* write);
    void dealloc() override;
    void newLine() override;
    void write(const void* data, int32_t count) override;

private:
    com::Retained<Write> _write;
};

// Changes a writer's font for a scope: the font current before the first set comes back at the
// end, also when an exception leaves the scope.
class RememberFont : public com::DisableCopying {
public:
    explicit RememberFont(Write* write) : _write(write) {}
    ~RememberFont() override;
    void set(win::Font* font);

private:
    com::Retained<win::Font> _saved;
    bool _isSaved = false;
    Write* _write;
};

}  // namespace qv
