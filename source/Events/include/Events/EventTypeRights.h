// The signed-in user's rights on events of a type and the grid links they allow, as the events
// area names them.
#pragma once

#include "Application/LinkRights.h"

namespace events {

using ::eventTypeRights;
using ::gridLinkRights;

}  // namespace events
