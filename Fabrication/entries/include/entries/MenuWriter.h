// The writer of one side-panel menu: lines of headings, labels, text, links, option menus and
// tick boxes. It makes its own menu (handed back by finish only when something was written, so an
// empty menu is never shown) or writes into a given one. The application decides through
// FabricationApplication::showItem whether a link is written at all; a refused link starts no
// line, and its action holder is a stand-in whose closure nothing runs, as a greyed link's is.
// Every text is localized. GUI thread only.
#pragma once

#include "entries/LinkRule.h"
#include "entries/SectWriter.h"
#include "system/comClosure.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvTick.h"

namespace fabrication {

class MenuWriter : public SectWritable {
public:
    enum Building { Nothing = 0, Label = 1, Link = 2, Option = 3, Tick = 4 };

    // A new menu of type 0, handed back by finish.
    MenuWriter();
    // Writes into the menu; finish hands nothing back.
    explicit MenuWriter(qv::Menu* menu);
    // A new menu of type 0 with the localized title.
    explicit MenuWriter(const com::String& title);
    ~MenuWriter() override;

    qv::Sect* sect() override { return _menu; }
    // A line at indent 0 holding a new grid; the alignment is not used.
    qv::Grid* beginParagraph(int alignment, int selectionMode) override;
    // The menu made by the writer when it holds a paragraph, else none.
    qv::Menu* finish();
    // Assert "_answer".
    void setTitle(const com::String& text);
    void setType(int type);

    // Bold at size step 3; later lines are indented by 10.
    void heading(const com::String& text);
    void label(const com::String& text);
    // Asserts "_building==Label".
    void setLabelEnabled(bool enabled);
    void text(const com::String& text);
    void textFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Links, each written by its rule (LinkRule): live, and asking the rule again when followed;
    // or greyed while the rule greys it, saying why as its tip and when followed (a press, its key).
    void link(const LinkRule& rule, const com::String& text) { writeLink(rule, true, true, text); }
    void linkFormat(const LinkRule& rule, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void linkStyled(const LinkRule& rule, bool plain, const com::String& text) { writeLink(rule, true, plain, text); }
    void linkStyledFormat(const LinkRule& rule, bool plain, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    void linkWithClose(const LinkRule& rule, bool close, const com::String& text)
    {
        writeLink(rule, close, true, text);
    }
    void linkWithCloseFormat(const LinkRule& rule, bool close, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // Bold unless plain; a link left open leaves the line open for more links.
    void writeLink(const LinkRule& rule, bool close, bool plain, const com::String& text);
    void writeLinkFormat(const LinkRule& rule, bool close, bool plain, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    // Further links and text on the line already started (assert "_started").
    void appendLink(const LinkRule& rule, bool close, const com::String& text)
    {
        appendLinkStyled(rule, close, true, text);
    }
    void appendLinkStyled(const LinkRule& rule, bool close, bool plain, const com::String& text);
    void appendText(const com::String& text);

    // Assert "_building==Link". The link is enabled while each of its needs is met; where one is
    // not, it is disabled and says the first unmet need's words as its tip and when it is clicked
    // (after the right of its rule, which is asked first). A greyed link is never enabled: the
    // needs say whether it answers its key.
    void setLinkEnabled(std::initializer_list<LinkNeed> needs);
    // The key's name is written after the link; a second short cut fails "0==_link->shortCut()". A
    // greyed link takes the key, without its name, so that the key says why it is greyed.
    void setShortcut(int key);
    void setLinkValue(int number);
    void setLinkObject(com::Object* object);
    com::Closure<qv::Link*>& linkAction();

    // The text, ": " and an option menu over the value.
    void option(const com::String& text, qv::OptionValue& value);
    // Asserts "_building==Option".
    com::Closure<qv::OptionMenu*>& optionAction();
    // A tick box over the value, " " and the text.
    void tick(const com::String& text, qv::TickValue& value);
    // Assert "_building==Tick".
    void setTickEnabled(bool enabled);
    com::Closure<qv::Tick*>& tickAction();

    qv::Menu* menu() const { return _menu; }
    qv::Link* currentLink() const { return _link; }
    int building() const { return _building; }
    bool started() const { return _started; }
    qv::Write* write() const { return _write; }

private:
    // Records the item's kind and forgets the last item.
    void beginItem(int kind);
    void startLine(int indent);
    void requireBuilding(int kind, const char* expression, int line) const;
    // The link or greyed link of writeLink on the line already started.
    void writeLinkOnLine(const LinkRule& rule, bool close, bool plain, const com::String& text);

    com::Retained<qv::Menu> _answer;
    qv::Menu* _menu = nullptr;
    int _building = Nothing;
    int _indent = 0;
    qv::Label* _label = nullptr;
    qv::Link* _link = nullptr;
    // The rule and text of the link last written, which a need unmet adds its words to.
    LinkRule _rule;
    com::String _linkText;
    // The link last written greyed, which takes the key and the state, never an action.
    qv::Link* _greyed = nullptr;
    qv::OptionMenu* _optionMenu = nullptr;
    bool _started = false;
    qv::Tick* _tick = nullptr;
    com::Retained<qv::Write> _write;
};

}  // namespace fabrication
