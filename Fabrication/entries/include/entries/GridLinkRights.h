// Which of a record grid's row links (add, delete, edit, view) are working links and which are
// written disabled. A set flag disables its link; whether a disabled link is shown at all is the
// application's choice (FabricationApplication::showItem). The value is copied, never shared.
#pragma once

#include <cstdint>

namespace fabrication {

struct GridLinkRights {
    std::int32_t add = 0;
    std::int32_t remove = 0;
    std::int32_t edit = 0;
    std::int32_t view = 0;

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

    bool operator==(const GridLinkRights&) const = default;
};

}  // namespace fabrication
