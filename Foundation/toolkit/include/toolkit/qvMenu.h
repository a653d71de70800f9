// The body shown in a side panel of a page window, with a type that selects the panel's
// colours (the menu frame paints type 1, type 2 and any other type differently). The type is
// fixed from the moment the menu is attached.
#pragma once

#include "toolkit/qvSect.h"

namespace qv {

class Menu : public Body {
public:
    static constexpr int Margin = 10;
    static Menu* create(int type);
    explicit Menu(int type) : Body(Margin), _type(type) {}

    // Asserts "Cannot set qv::Menu::Type whilst attached to a page!" while attached.
    void setType(int type);
    int type() const { return _type; }
    bool isDocument() override { return false; }

private:
    int32_t _type;
};

}  // namespace qv
