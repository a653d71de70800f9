#include "records/TableWriter.h"

#include "records/Value.h"

namespace fabrication {

void TableWriter::value(Value& value) { text(value.displayText()); }

void TableWriter::criterionParts(const com::String& label, std::span<const Part> parts)
{
    criterion(label, joined(parts));
}

void TableWriter::textParts(std::span<const Part> parts) { text(joined(parts)); }

com::String TableWriter::joined(std::span<const Part> parts)
{
    com::String all;
    for (const Part& part : parts) {
        if (&part != parts.data() && !part.joined)
            all.appendCharacter(' ');
        if (part.kind == Part::Day)
            all.appendText(part.day.isNull() ? "" : part.day.dateText());
        else
            all.append(part.text);
    }
    return all;
}

}  // namespace fabrication
