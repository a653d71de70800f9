#pragma once

#include "core/comObject.h"

namespace fabrication {

// While one is held on a thread, every row a record reads there (by identity, by its values,
// through a reference or as the singleton) is remembered as read with its extensions and super rows
// (Record::rememberRead): a save of the values as read writes nothing, and the row keeps its version
// and change time. An import holds one for its run, so that a set imported again leaves the rows it
// finds as they stand. Scopes nest; each puts back what it found.
class RememberRowsRead : public com::DisableCopying {
public:
    RememberRowsRead();
    ~RememberRowsRead() override;
    // Whether one is held on this thread.
    static bool held();

private:
    bool _before;
};

}  // namespace fabrication
