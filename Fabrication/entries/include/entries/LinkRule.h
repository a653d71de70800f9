// What a link is written by and asked again each time it is followed: the right of the signed-in
// user it follows, a reason of another kind that greys it, or nothing.
//
// A link that a right greys is written with that right (Right: an item of the entry kinds, read a
// right at a time or reduced as a whole for a grid, a type of events, a feature or a user report,
// with the access asked), so that the right that greys a link and the right its follow asks are
// one and the same: written, the link is greyed while the roles deny the right, with the right
// they do not give as its tip; followed (a click, its key), it is refused before its action runs
// while the right is denied at that moment, in the one wording (refuseClick), whatever the action
// does. A link greyed for another reason carries that reason, its tip and what it says when
// followed. The writers take a rule where they took a bare flag, and give each link they write
// the rule's guard (guardLink); a link that needs no right is written with noRight() and carries
// no guard, which the program's test of every page holds to its list of such links.
//
// The application reads the rights (FabricationApplication::rightNow, rightDenied); the toolkit's
// link only asks its guard. GUI thread only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/comException.h"
#include "core/comString.h"
#include "toolkit/qvLink.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace qv {
class Write;
}  // namespace qv

namespace fabrication {

// A right of the signed-in user: where it is read, and the access of it asked.
struct Right {
    enum Access : std::uint8_t { Add, Delete, Edit, View };
    // Where it is read: none (no right); an item of the entry kinds, a right by itself
    // (EntryLinks) or the four reduced as a whole, as the grids that follow a kind of entry read
    // them (EntryGrid: GridLinkRights::fromPermission); the rights on events of a type
    // (EventLinks); a feature (Feature: the access plays no part); a user report (Report, its
    // identity in `report`). A null item stands for the defaults of its kind.
    enum class Source : std::uint8_t { None, EntryLinks, EntryGrid, EventLinks, Feature, Report };

    Source source = Source::None;
    // The schema's item, which outlives every page.
    framework::ModelOfChoiceItem* item = nullptr;
    Access access = Add;
    std::uint32_t report = 0;

    bool operator==(const Right& other) const = default;
};

class LinkRule {
public:
    // Needs no right, and nothing greys it.
    LinkRule() = default;
    // Greyed while the signed-in user's roles deny the right (none: needs no right), and refused
    // when followed while they do.
    LinkRule(const Right& right) : _rights{right} {}
    // Greyed for a reason that is no right (to be localised), said as its tip and when followed;
    // an empty reason gives a rule that greys nothing.
    static LinkRule greyed(const com::String& reason);
    // The same rule, greyed besides for the reason while the condition holds.
    LinkRule greyedIf(bool condition, const com::String& reason) const;
    // The same rule asking another right besides (an action that needs several: merging asks to
    // edit and to delete, removing a transfer asks an event's right and an enrolment's), at most
    // three in all (assertion "rights<3"); the first denied is the one said.
    LinkRule andRight(const Right& another) const;

    // The same rule asking its rights alone, without its other reason.
    LinkRule rightsOnly() const;
    // The first right; each of them in turn (none after the last).
    const Right& right() const { return _rights[0]; }
    const Right& right(int index) const { return _rights[index]; }
    static constexpr int MostRights = 3;
    bool hasRight() const { return _rights[0].source != Right::Source::None; }
    // Neither a right nor a reason: a link written by it needs no right and carries no guard.
    bool isNone() const { return !hasRight() && _reason.isEmpty(); }
    const com::String& reason() const { return _reason; }

    // Whether a right of it is denied now.
    bool denied() const;
    // Whether a link written by the rule now is greyed: its right denied, or a reason given.
    bool greys() const { return !_reason.isEmpty() || denied(); }
    // Why, in a person's words (localised): the right the roles do not give, then the reason;
    // empty when nothing greys the link now.
    com::String whyGreyed() const;
    // Nothing while the link may be followed; otherwise the refusal in the caption: e::AccessDenied
    // with the right the roles do not give (refuseClick), else LinkGreyed with the reason.
    void refuse(const com::String& caption) const;

private:
    // The right denied now, or none.
    const Right* deniedRight() const;

    Right _rights[MostRights];
    com::String _reason;
};

// What a link needs before it can be followed now, beside its right (a row highlighted, a course
// chosen), with the words (a literal, to be localised) that say so while it is not met: a link
// disabled for want of it says them as its tip and when it is followed.
struct LinkNeed {
    bool met;
    const char* unmet;
};

// The words of the first need not met, or none.
const char* firstUnmet(std::initializer_list<LinkNeed> needs);

// The needs of a grid's row links: the grid focused (its rows' links act on its highlighted rows
// only while it has the focus) with a row highlighted, or exactly one; in a grid of single
// selection, whose focus row is its highlighted one, the focus alone.
LinkNeed aRowHighlighted(bool focused, int selectionState);
LinkNeed oneRowHighlighted(bool focused, int selectionState);
inline LinkNeed aRowHighlighted(bool focused) { return aRowHighlighted(focused, 1); }
// Two rows or more highlighted (a bulk entry over them).
LinkNeed rowsHighlighted(bool focused, int highlighted);

// A link that needs no right: what the writers write unasked.
inline const LinkRule& noRight()
{
    static const LinkRule none;
    return none;
}

// A greyed link followed: its caption, then why it is greyed (localised), in the toolkit's words.
class LinkGreyed : public qv::LinkNotAvailable {
public:
    LinkGreyed(const com::String& caption, const com::String& reason);
    LinkGreyed(const LinkGreyed&) = default;
};

// The one refusal of an action reached by a click: e::AccessDenied naming what was clicked by its
// caption (localised: "Access denied to: View Course") and, on a line of its own, the right the
// user's roles do not give (localised: "Your Roles do not give the right to view Courses.").
[[noreturn]] void refuseClick(const com::String& caption, const com::String& whyDenied);

// The written link follows the rule: a rule that is none leaves it as it is; otherwise the link
// asks it each time it is followed, refused in the caption (localised) while the rule greys it,
// and a greyed link says why as its tip.
void guardLink(qv::Link& link, const LinkRule& rule, const com::String& caption);

// A link written through the toolkit's writer itself that cannot be followed now for a reason
// (to be localised) that is no right: disabled, it says the reason as its tip and when it is
// followed, in the caption (localised).
void disableFor(qv::Link& link, const com::String& caption, const com::String& reason);

// The rule the link asks each time it is followed (guardLink), or none for a link that carries no
// rule: what the program's test of every page reads of each link it follows.
const LinkRule* ruleOf(const qv::Link& link);

// A link of the text (localised) written by the rule where a page writes through the toolkit's
// writer itself: greyed while the rule greys it, and guarded as guardLink says.
qv::Link* writeLink(qv::Write& write, const LinkRule& rule, const com::String& text);
// As writeLink, for a link whose text the page writes itself (as it stands, in fonts of its own)
// until it ends the link; refused in the caption given.
qv::Link* openLink(qv::Write& write, const LinkRule& rule, const com::String& caption, int shortCut = 0);
// As openLink, for a paragraph a page puts together itself (qv::Para::appendPart).
qv::Link* makeLink(const LinkRule& rule, const com::String& caption, int shortCut = 0);

}  // namespace fabrication
