#include "toolkit/qvMenu.h"

#include "core/comException.h"

namespace qv {

Menu* Menu::create(int type) { return com::autorelease(new Menu(type)); }

void Menu::setType(int type)
{
    if (attachedManager() != nullptr)
        throw e::Assertion("Cannot set qv::Menu::Type whilst attached to a page!", __FILE__, __LINE__);
    _type = type;
}

}  // namespace qv
