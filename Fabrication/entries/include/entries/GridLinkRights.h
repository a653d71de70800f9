// Which of a record grid's row links (add, delete, edit, view) are working links and which are
// written greyed. A set flag greys its link; whether a greyed link is shown at all is the
// application's choice (FabricationApplication::showItem). The value is copied, never shared.
//
// A flag read from the signed-in user's rights carries where it was read (its origin: the right the
// flag stands for, a Right), so that it can be read again as it is now: a right can be withdrawn
// while a page is open (the session ended), and a link written live, a double click or a key still
// reach the action. A flag is the rule its link is written by (LinkRule): the link asks its origin
// again each time it is followed, and a greyed one says which right the roles do not give. A flag
// and its origin are one value (Flag), set only together: a flag is read from its origin, copied
// whole from another link, or fixed by the grid itself with no origin and, when set, the reason
// that greys its link, so that no flag can say one thing and its origin, read again, another.
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "entries/LinkRule.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace fabrication {

struct GridLinkRights {
    // The four links, in the order of the flags.
    using Link = Right::Access;
    static constexpr Link Add = Right::Add;
    static constexpr Link Delete = Right::Delete;
    static constexpr Link Edit = Right::Edit;
    static constexpr Link View = Right::View;
    using Source = Right::Source;
    // The right a flag stands for: its own link's, or another's where a link follows another
    // right (a pre-event's delete follows the pre-enrolment's edit).
    using Origin = Right;

    // A link's flag (0 enables the link) with the origin it was read from. It reads as the flag;
    // it is set only by the rights' own members, or copied whole. It is the rule its link is
    // written by: its origin where it has one; else greyed for its reason while set.
    class Flag {
    public:
        constexpr Flag() = default;
        constexpr operator std::int32_t() const { return _flag; }
        const Origin& origin() const { return _origin; }
        // The rule of the link: the origin asked again as it is now, or the grid's own flag.
        operator LinkRule() const;

    private:
        friend struct GridLinkRights;
        constexpr explicit Flag(std::int32_t flag, const char* reason = nullptr) : _flag(flag), _reason(reason) {}
        Flag(std::int32_t flag, const Origin& origin) : _flag(flag), _origin(origin) {}

        std::int32_t _flag = 0;
        Origin _origin;
        // Why a flag the grid fixed greys its link (to be localised); none for a flag read.
        const char* _reason = nullptr;
    };

    Flag add;
    Flag remove;
    Flag edit;
    Flag view;

    constexpr GridLinkRights() = default;
    // Four flags the grid fixes itself, in the order of the links.
    constexpr GridLinkRights(std::int32_t addFlag, std::int32_t removeFlag, std::int32_t editFlag,
                             std::int32_t viewFlag)
        : add(addFlag), remove(removeFlag), edit(editFlag), view(viewFlag)
    {}

    // Every flag read from the one item as the signed-in user's rights are now, each link from
    // its own right (no program: every link working, as the base's hooks answer).
    static GridLinkRights read(Source source, framework::ModelOfChoiceItem* item);

    // Every link working; every link disabled; only view working.
    static const GridLinkRights allLinks;
    static const GridLinkRights noLinks;
    static const GridLinkRights viewOnly;

    // Flags fixed by the grid itself, with no origin: the link live, or greyed for the reason (a
    // literal, to be localised).
    void fix(Link link, std::int32_t flag) { slot(link) = Flag(flag); }
    void grey(Link link, const char* reason) { slot(link) = Flag(1, reason); }
    void clear() { setAll(0); }
    void setAll(std::int32_t flag) { *this = GridLinkRights(flag, flag, flag, flag); }
    // Every link follows the one flag, origin and all.
    void setAll(const Flag& flag) { add = remove = edit = view = flag; }
    void setThreeAndView(std::int32_t three, std::int32_t viewFlag)
    {
        *this = GridLinkRights(three, three, three, viewFlag);
    }
    void assign(const GridLinkRights& other) { *this = other; }

    bool any() const { return add != 0 || remove != 0 || edit != 0 || view != 0; }
    bool any(const GridLinkRights& other) const { return any() || other.any(); }
    // Whether the link is written disabled.
    bool denies(Link link) const { return (*this)[link] != 0; }
    const Flag& operator[](Link link) const { return const_cast<GridLinkRights*>(this)->slot(link); }
    // The same rights with every flag that has an origin read again from it as it is now.
    GridLinkRights now() const;

    static const GridLinkRights& readOnly(bool flag) { return flag ? noLinks : allLinks; }
    // From a permission record of four flags in the same order: no links when the fourth is set,
    // else view only when the first and third are both set, else all links. The second flag
    // plays no part.
    static const GridLinkRights& fromPermission(const std::int32_t (&permission)[4]);

    // The flag arithmetic of pages that combine permissions.
    static bool either(std::int32_t a, std::int32_t b) { return a != 0 || b != 0; }
    static bool either(std::int32_t a, std::int32_t b, std::int32_t c) { return a != 0 || b != 0 || c != 0; }
    static bool both(std::int32_t a, std::int32_t b) { return a != 0 && b != 0; }
    static bool all(std::int32_t a, std::int32_t b, std::int32_t c) { return a != 0 && b != 0 && c != 0; }
    static bool negation(std::int32_t a) { return a == 0; }
    static bool flag(std::int32_t a) { return a != 0; }

    // Equal when they disable the same links, wherever their flags were read.
    bool operator==(const GridLinkRights& other) const
    {
        return add == other.add && remove == other.remove && edit == other.edit && view == other.view;
    }

private:
    Flag& slot(Link link);
};

// The rights as they are now: read again from their origins (the signed-in user's rights at this
// moment), or as given where they have none.
inline GridLinkRights currentRights(const GridLinkRights& rights) { return rights.now(); }

// The refusal of the link's flag (LinkRule::refuse) in the caption, for an action reached past a
// link (a double click or Enter on a row): nothing while the flag, read again from its origin, lets
// the link be followed.
void refuseDeniedLink(const GridLinkRights& rights, GridLinkRights::Link link, const com::String& caption);

}  // namespace fabrication
