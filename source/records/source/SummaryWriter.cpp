/*
 * Writes a record's values with or without their labels, label first; a null reference gets no
 * summary, though its label is still written.
 */
#include "recordclasses/SummaryWriter.h"

#include "records/ReferValue.h"

void SummaryWriter::writeValueWithLabel(fabrication::Value& value)
{
    writeLabel(value);
    writeValue(value);
}

void SummaryWriter::writeReferValue(fabrication::ReferValue& refer)
{
    if (!refer.isNull())
        writeReferSummary(refer, *this);
}

void SummaryWriter::writeReferValueWithLabel(fabrication::ReferValue& refer)
{
    writeLabel(refer);
    writeReferValue(refer);
}
