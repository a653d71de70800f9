// Where a reference or a reverse value writes its summary: the form writer of the entry pages.
// The records know it only through this face, so that they do not depend on the layers that lay
// pages out.
#pragma once

namespace fabrication {

class Value;

class SummaryWriter {
public:
    // The value's display text in the writer's current cell.
    virtual void writeValue(Value& value) = 0;

protected:
    ~SummaryWriter() = default;
};

}  // namespace fabrication
