/*
 * Writes a value as its label followed by its content, and lets a reference that is not null write
 * its own summary.
 */
#include "records/SummaryWriter.h"

#include "records/ReferValue.h"

namespace fabrication {

void SummaryWriter::writeValueWithLabel(Value& value)
{
    writeLabel(value);
    writeValue(value);
}

void SummaryWriter::writeReferValue(ReferValue& refer)
{
    // A null reference adds nothing, although the labelled form has written its label by then.
    if (!refer.isNull())
        refer.writeSummary(*this);
}

void SummaryWriter::writeReferValueWithLabel(ReferValue& refer)
{
    writeLabel(refer);
    writeReferValue(refer);
}

}  // namespace fabrication
