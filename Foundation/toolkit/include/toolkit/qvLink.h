// Links: the clickable runs of text inside paragraphs.
//
// A link is a pair of items around ordinary text: qv::Link opens it (a field with a click action
// and an optional shortcut key) and qv::EndOfLink closes it. The link takes no room and draws
// nothing itself; it switches the paint walk's ink to the link colours, and while the paragraph
// places its parts every text piece between the two items hands the link its rectangle, which is
// how the link knows where it lies (hit tests, the hot look, placing a pop-up under it).
//
// A link may carry a guard, which the application gives it: asked each time the link is followed
// (a click, its key) before the action runs, it refuses by throwing, so that the action never runs
// while what the guard asks is denied, whatever the action does. A disabled link runs no action; with
// a guard it still takes a press, and its key while it answers one, and asks its guard alone, which
// says why it is disabled. A greyed link is a disabled one drawn as a greyed caption. The toolkit
// knows nothing of what a guard asks. Clicking runs the guard and the action under an interaction
// lock with the link retained, so the action may rebuild the document that holds it; an exception
// from either passes on after the lock ends.
//
// A link is made only with a pass (Link::Pass), which the toolkit gives to a few doors, each a
// class of its module's own sources that no module above can include: the entries' writers
// (fabrication::WriterLinks), which write every link of the application's pages by its rule, so
// that a page cannot write a link that does not say the right it asks or that it needs none; and,
// below the signed-in user's rights, the toolkit's own dialogs and page chain (ToolkitLinks), the
// sign-on page (SignOnLinks) and the shell's pages of data sources, sign-in and pickers
// (framework::ShellLinks); and the toolkit's tests (qvtest::TestLinks).
//
// Rectangle nodes come from one process-wide pool, allocated 100 at a time and never given back.
// GUI thread only.
#pragma once

#include <cstdint>

#include "core/comException.h"
#include "core/comString.h"
#include "system/comClosure.h"
#include "toolkit/qvField.h"

namespace fabrication {
class WriterLinks;
}
namespace framework {
class ShellLinks;
}
namespace qvtest {
class TestLinks;
}

namespace qv {

class SignOnLinks;
class ToolkitLinks;

class Link : public Field {
public:
    // What making a link takes: held by the doors alone (above).
    class Pass {
        Pass() = default;
        friend class ToolkitLinks;
        friend class SignOnLinks;
        friend class framework::ShellLinks;
        friend class fabrication::WriterLinks;
        friend class qvtest::TestLinks;
    };

    struct RectNode {
        RectNode* next;
        win::Rect rect;
    };

    // Follows the press of a left button: the hot look while the mouse is on the link, a click
    // on a release there.
    class Capture : public Glyph::Capture {
    public:
        Capture(Link* link, Glyph::Capture::Support* support);
        bool setCursor(int x, int y) override;
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override;
        virtual bool hitTest(int x, int y);

    private:
        com::Retained<Link> _link;
    };

    static Link* create(const Pass& pass, int shortCut = 0);
    explicit Link(const Pass&, int shortCut = 0) : _shortCut(shortCut) {}
    void dealloc() override;

    // While a tip is looked for under the mouse, a greyed link with a tip answers hit tests too:
    // it takes no click, but it can say why it is greyed.
    class TipSearch : public com::DisableCopying {
    public:
        TipSearch() { ++_searches; }
        ~TipSearch() override { --_searches; }
    };

    // What is asked before the link is followed: it throws to refuse (in words a person reads) and
    // returns to let the link be followed.
    class Guard : public com::Object {
    public:
        virtual void ask(Link& link) = 0;
    };

    com::Closure<Link*>& action() { return _action; }
    // What the link says when the mouse rests on it, greyed or not; empty: nothing.
    void setTip(const com::String& tip) { _tip = tip; }
    const com::String& tip() const { return _tip; }
    // Asked before every follow; none: the link is followed unasked.
    void setGuard(Guard* guard) { _guard = guard; }
    Guard* guard() const { return _guard; }
    // Greyed, it is disabled and drawn as a greyed caption (no underline), as a denied one is.
    void setGreyed(bool greyed);
    bool isGreyed() const { return _greyed; }
    // A disabled link with a guard answers its key (none unless set): set where the link it
    // stands in for would be enabled, so that the key says why where the link would have acted.
    void setAnswersKey(bool answers) { _answersKey = answers; }
    bool answersKey() const { return _answersKey; }
    void setShortCut(int key) { _shortCut = key; }
    int shortCut() const { return _shortCut; }
    // Asks the guard (its refusal passes on), then runs the action; a disabled link runs none.
    void click();
    // Below the lowest piece, at the leftmost edge, from the link's origin (the origin alone
    // when disabled without a tip, or not placed).
    void pointBelow(win::Point& out);
    int firstTextWidth();
    virtual RectNode* addRect(const win::Rect& rect);
    RectNode* rects() const { return _rects; }
    void clearRects();
    bool hits(int x, int y) const;
    const Para::LineCursor& placedCursor() const { return _placedCursor; }

    bool asLink(Link*& out) override
    {
        out = this;
        return true;
    }
    void setCursor(int x, int y) override;
    void paintHot(Canvas& canvas, int x, int y, bool hot) override;
    void paintAlone(Canvas& canvas, int x, int y) override;
    // An enabled link of the key, or a disabled one with a guard that answers its key.
    void collectShortCuts(adt::Set<Link>* links, int key) override;
    Glyph::Capture* mouseDoubleClick(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x,
                                     int y) override
    {
        return nullptr;
    }
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    void origin(win::Point& out) override;
    bool tracksHot() override { return isEnabled(); }
    void paintInLine(Canvas& canvas, Para::LineCursor& cursor) override;
    void layoutInLine(Para::LineBuilder& builder) override;
    void measureInLine(Para::MeasureContext& context) override;
    Glyph* glyphAtInLine(int x, int y) override;
    void itemSize(Metrics& out) override { out = Metrics(); }
    void placed(Para::LineCursor& cursor, Glyph*& owner) override;

    static int poolBlockCount();

private:
    void paintFollowing(Canvas& canvas, int x, int y, int mode, theme::Color* ink);

    com::Closure<Link*> _action;
    Para::LineCursor _placedCursor;
    RectNode* _rects = nullptr;
    int32_t _shortCut;
    com::String _tip;
    com::Retained<Guard> _guard;
    bool _greyed = false;
    bool _answersKey = false;
    static inline int _searches = 0;
};

// What a link that cannot be followed for a reason of its own (no right: what it needs is not
// there yet) says when it is followed: "Not Available", " - Not available: <caption>", then the
// reason, in the caller's words as the person reads them.
class LinkNotAvailable : public com::Exception {
public:
    LinkNotAvailable(const com::String& caption, const com::String& reason);
    LinkNotAvailable(const LinkNotAvailable&) = default;
    void describe(com::Retained<e::Trace>& list) const override;

private:
    com::String _caption;
};

// The link disabled for the reason: the reason its tip, and a click (or its key, where it answers
// one) refused with LinkNotAvailable in the caption. Where the page is written by a layer that
// asks rights, its rule's reason does the same (fabrication::LinkRule::greyed).
void disableForReason(Link& link, const com::String& caption, const com::String& reason);

class EndOfLink : public ItemOfPara {
public:
    static constexpr int MarkWidth = 10;
    static EndOfLink* create(bool marked);
    explicit EndOfLink(bool marked) : _marked(marked) {}

    int baseline() override { return _markHeight; }
    void paint(Canvas& canvas, int x, int y) override;
    win::Size size() override { return _marked ? win::Size(MarkWidth, _markHeight) : win::Size(); }
    void paintInLine(Canvas& canvas, Para::LineCursor& cursor) override;
    void measureInLine(Para::MeasureContext& context) override;
    void itemSize(Metrics& out) override;
    void placed(Para::LineCursor& cursor, Glyph*& owner) override { owner = nullptr; }
    bool marked() const { return _marked; }
    int markHeight() const { return _markHeight; }

private:
    int32_t _markHeight = 0;
    bool _marked;
};

}  // namespace qv
