// The number a link acts on (an option of a strip, a link of a menu), carried as the link's
// parameter object, since the toolkit's links carry an object only. A link holds a number or an
// object, never both.
#pragma once

#include "core/comObject.h"
#include "toolkit/qvLink.h"

namespace fabrication {

class LinkNumber : public com::Object {
public:
    static LinkNumber* create(int number) { return com::autorelease(new LinkNumber(number)); }
    explicit LinkNumber(int value) : number(value) {}
    const int number;
};

inline void setLinkNumber(qv::Link* link, int number) { link->setParameterObject(LinkNumber::create(number)); }

// 0 for a link without a number.
inline int linkNumber(const qv::Link* link)
{
    auto* held = dynamic_cast<LinkNumber*>(link != nullptr ? link->parameterObject() : nullptr);
    return held != nullptr ? held->number : 0;
}

}  // namespace fabrication
