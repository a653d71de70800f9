// Which of a record grid's row links (add, delete, edit, view) are working links and which are
// written disabled. A set flag disables its link; whether a disabled link is shown at all is the
// application's choice (FabricationApplication::showItem). The value is copied, never shared.
//
// Flags read from the signed-in user's rights say where each was read (its origin), so that they
// can be read again as they are now: a right can be withdrawn while a page is open (the session
// ended), and a link written live, a double click or a key still reach the action. The program
// reads them (FabricationApplication::readGridRights) and says which right a flag stands for
// (FabricationApplication::gridRightDenied); flags a grid fixes itself have no origin and stay as
// they are.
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
    // Where the flags were read: the rights on an item of the entry kinds, a flag a right
    // (EntryLinks) or the four reduced as a whole (EntryGrid, GridLinkRights::fromPermission); or
    // the rights on events of a type (EventLinks). A null item stands for the defaults of its kind.
    enum class Source : std::uint8_t { Fixed, EntryLinks, EntryGrid, EventLinks };

    struct Origin {
        Source source = Source::Fixed;
        // The schema's item, which outlives every page.
        framework::ModelOfChoiceItem* item = nullptr;
    };

    std::int32_t add = 0;
    std::int32_t remove = 0;
    std::int32_t edit = 0;
    std::int32_t view = 0;
    // Where each flag was read, in the order of the flags.
    Origin origins[4] = {};

    // Every link working; every link disabled; only view working.
    static const GridLinkRights allLinks;
    static const GridLinkRights noLinks;
    static const GridLinkRights viewOnly;

    void clear() { setAll(0); }
    void setAll(std::int32_t flag) { add = remove = edit = view = flag; }
    void setThreeAndView(std::int32_t three, std::int32_t viewFlag)
    {
        add = remove = edit = three;
        view = viewFlag;
    }
    void assign(const GridLinkRights& other) { *this = other; }

    bool any() const { return add != 0 || remove != 0 || edit != 0 || view != 0; }
    bool any(const GridLinkRights& other) const { return any() || other.any(); }
    // Whether the link is written disabled.
    bool denies(Link link) const;
    std::int32_t& flag(Link link);
    // Every flag read from the one origin.
    void readFrom(Source source, framework::ModelOfChoiceItem* item);
    // The link's flag and where it was read taken from other rights: a grid whose links follow
    // rights of more than one kind (adding an event of a type to an enrolment's list).
    void take(Link link, const GridLinkRights& other);
    bool hasOrigin() const;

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
};

// The rights as they are now: read again from their source (the signed-in user's rights at this
// moment), or as given when they have none.
GridLinkRights currentRights(const GridLinkRights& rights);

// e::AccessDenied naming the link by its caption (localised: "Access denied to: View Course"),
// with the line saying which right the user's roles do not give where the rights know it, when
// the rights disable the link; nothing otherwise. The caller asks the rights as they are now.
void refuseDeniedLink(const GridLinkRights& rights, GridLinkRights::Link link, const com::String& caption);

}  // namespace fabrication
