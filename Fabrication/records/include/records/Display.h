// What a value writes its display into. Records and values describe how they are shown through
// this face of their own layer and never see the screen: runs of text, stretches of them in bold,
// line breaks, and stretches greyed out (a template's "grey" part). The entries module puts it
// over the toolkit's document writer, so a value lands in a page's paragraphs
// (entries/WriteDisplay.h); TextDisplay below gathers the plain text, as a workbook cell or a
// line of a list wants it.
//
// Bold and grey stretches nest: every begin has its end, in the reverse order (Display::Bold and
// Display::Grey keep the pairs for the length of a scope).
#pragma once

#include "core/comString.h"

namespace fabrication {

class Display {
public:
    virtual void text(const com::String& text) = 0;
    virtual void lineBreak() = 0;
    virtual void beginBold() = 0;
    virtual void endBold() = 0;
    virtual void beginGrey() = 0;
    virtual void endGrey() = 0;

    // A text in bold.
    void boldText(const com::String& text);

    class Bold {
    public:
        explicit Bold(Display& display) : _display(display) { _display.beginBold(); }
        ~Bold() { _display.endBold(); }
        Bold(const Bold&) = delete;
        Bold& operator=(const Bold&) = delete;

    private:
        Display& _display;
    };

    class Grey {
    public:
        explicit Grey(Display& display) : _display(display) { _display.beginGrey(); }
        ~Grey() { _display.endGrey(); }
        Grey(const Grey&) = delete;
        Grey& operator=(const Grey&) = delete;

    private:
        Display& _display;
    };

protected:
    ~Display() = default;
};

// The plain text of a display: bold and grey leave the characters as they are, a line break is a
// blank.
class TextDisplay final : public Display {
public:
    void text(const com::String& text) override { _text.append(text); }
    void lineBreak() override { _text.appendCharacter(' '); }
    void beginBold() override {}
    void endBold() override {}
    void beginGrey() override {}
    void endGrey() override {}

    const com::String& result() const { return _text; }

private:
    com::String _text;
};

}  // namespace fabrication
