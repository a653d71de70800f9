// Which of a record grid's row links (add, delete, edit, view) are working links and which are
// written disabled. A set flag disables its link; whether a disabled link is shown at all is the
// application's choice (FabricationApplication::showItem). The value is copied, never shared.
//
// A flag read from the signed-in user's rights carries where it was read (its origin: the item and
// the right of it the flag stands for), so that it can be read again as it is now: a right can be
// withdrawn while a page is open (the session ended), and a link written live, a double click or a
// key still reach the action. The program reads a flag's origin again
// (FabricationApplication::gridRightNow) and says which right it stands for
// (FabricationApplication::gridRightDenied). A flag and its origin are one value (Flag), set only
// together: a flag is read from its origin, copied whole from another link, or fixed by the grid
// itself with no origin, so that no flag can say one thing and its origin, read again, another.
#pragma once

#include <cstdint>

#include "core/comString.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace fabrication {

struct GridLinkRights {
    // The four links, in the order of the flags.
    enum Link : std::uint8_t { Add, Delete, Edit, View };
    // Where a flag was read: the rights on an item of the entry kinds, a flag a right (EntryLinks)
    // or the four reduced as a whole (EntryGrid, GridLinkRights::fromPermission); or the rights on
    // events of a type (EventLinks). A null item stands for the defaults of its kind.
    enum class Source : std::uint8_t { Fixed, EntryLinks, EntryGrid, EventLinks };

    struct Origin {
        Source source = Source::Fixed;
        // The schema's item, which outlives every page.
        framework::ModelOfChoiceItem* item = nullptr;
        // The right of the item the flag stands for: its own link's, or another's where a link
        // follows another right (a pre-event's delete follows the pre-enrolment's edit).
        Link right = Add;

        bool operator==(const Origin& other) const = default;
    };

    // A link's flag (0 enables the link) with the origin it was read from. It reads as the flag;
    // it is set only by the rights' own members, or copied whole.
    class Flag {
    public:
        constexpr Flag() = default;
        constexpr operator std::int32_t() const { return _flag; }
        const Origin& origin() const { return _origin; }

    private:
        friend struct GridLinkRights;
        constexpr explicit Flag(std::int32_t flag) : _flag(flag) {}
        Flag(std::int32_t flag, const Origin& origin) : _flag(flag), _origin(origin) {}

        std::int32_t _flag = 0;
        Origin _origin;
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

    // Flags fixed by the grid itself, with no origin.
    void fix(Link link, std::int32_t flag) { slot(link) = Flag(flag); }
    void clear() { setAll(0); }
    void setAll(std::int32_t flag) { *this = GridLinkRights(flag, flag, flag, flag); }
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
    bool hasOrigin() const;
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

// The one refusal of an action reached by a click: e::AccessDenied naming what was clicked by its
// caption (localised: "Access denied to: View Course") and, on a line of its own, the right the
// user's roles do not give (localised: "Your Roles do not give the right to view Courses.").
[[noreturn]] void refuseClick(const com::String& caption, const com::String& whyDenied);

// The same when the rights disable the link, the line saying which right of the link's origin
// the user's roles do not give (FabricationApplication::gridRightDenied; none where it cannot be
// said); nothing otherwise. The caller asks the rights as they are now.
void refuseDeniedLink(const GridLinkRights& rights, GridLinkRights::Link link, const com::String& caption);

}  // namespace fabrication
