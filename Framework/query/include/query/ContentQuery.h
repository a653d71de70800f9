// The query nodes of content: a "query" element read as a named model query of this layer (its
// "table" and "name" attributes, with the content builder as the context of its parent; its "join"
// and "sort" children as its definition). A query named like a scope the builder has open is
// refused ("Query name conflicts with an existing scope"), so that a name inside it has one meaning.
//
// The content builder sits below this layer and reads query elements only through the maker this
// layer installs, and only where the builder's mask admits them; the program's contents never do.
#pragma once

#include "formula/ModelOfContent.h"

namespace framework {

// Installs the maker on every content builder; the application calls it at start-up beside
// installBuiltIns. Calling it again changes nothing.
void installContentQueries();
// Leaves query elements refused again.
void removeContentQueries();

}  // namespace framework
