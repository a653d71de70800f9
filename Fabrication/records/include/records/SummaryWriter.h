// Where a reference or a reverse value writes its summary: the form writer of the entry pages.
// The records know it only through this face, so that they do not depend on the layers that lay
// pages out. A summary nests: a reference member that is set writes its own summary through the
// same writer.
#pragma once

namespace fabrication {

class ReferValue;
class Value;

class SummaryWriter {
public:
    // The value's display text in the writer's current cell.
    virtual void writeValue(Value& value) = 0;
    // The value in bold followed by one blank; nothing for a null or empty text.
    virtual void writeInlineValue(Value& value) = 0;
    // The label of the value's column, as the writer writes labels beside their values.
    virtual void writeLabel(Value& value) = 0;

    // A writer with a form operation of its own for these writes it; the defaults build them from
    // the three above.
    virtual void writeValueWithLabel(Value& value);
    // Nothing for a null reference; otherwise the reference's own summary.
    virtual void writeReferValue(ReferValue& refer);
    // The label also when the reference is null.
    virtual void writeReferValueWithLabel(ReferValue& refer);

protected:
    ~SummaryWriter() = default;
};

}  // namespace fabrication
