// Where a typed reference writes its summary: the members it shows, one form operation each.
//
// The form writer of the entry pages is the writer of summaries on a page; this interface holds
// the five operations a summary uses so that the references do not depend on the entries, and a
// writer need only say how a value, an inline value and a column's label are written. A summary
// nests: a reference member that is set writes its own summary through the same writer.
#pragma once

namespace fabrication {
class ReferValue;
class Value;
}  // namespace fabrication

class SummaryWriter {
public:
    virtual ~SummaryWriter() = default;

    // The value's display text in the current field cell.
    virtual void writeValue(fabrication::Value& value) = 0;
    // A text in bold followed by one blank; nothing for a null or empty text.
    virtual void writeInlineValue(fabrication::Value& value) = 0;
    // The label of the value's column, as a form writes labels beside their values.
    virtual void writeLabel(fabrication::Value& value) = 0;

    void writeValueWithLabel(fabrication::Value& value);
    // Nothing for a null reference; otherwise the reference's summary.
    void writeReferValue(fabrication::ReferValue& refer);
    // The label also when the reference is null.
    void writeReferValueWithLabel(fabrication::ReferValue& refer);
};

// The summary of any reference: that of its table's typed reference when it is one, else the
// reference's own display text.
void writeReferSummary(fabrication::ReferValue& refer, SummaryWriter& writer);
