/*
 * Reduces values and lists of formatted parts to plain text and passes it on to text() and
 * criterion(). A period is first built as such a list, which can then be flattened with single
 * spaces between parts not marked as joined.
 */
#include "records/TableWriter.h"

#include "records/Value.h"

namespace fabrication {

void TableWriter::value(Value& value) { text(value.displayText()); }

void TableWriter::criterionParts(const com::String& label, std::span<const Part> parts)
{
    criterion(label, joined(parts));
}

void TableWriter::textParts(std::span<const Part> parts) { text(joined(parts)); }

// With "from" and "to" and both clocks set, either value of runOn flattens to "from start to end":
// the spaces lie inside the words when runOn is true and come from joined() otherwise. A null
// clock drops its word and its day.
std::vector<TableWriter::Part> TableWriter::periodParts(const com::Clock& start, const com::Clock& end,
                                                        const char* from, const char* thru, bool runOn)
{
    std::vector<Part> parts;
    if (!start.isNull()) {
        parts.push_back({Part::Bold, runOn ? com::String::formatted("%s ", from) : com::String(from)});
        parts.push_back({Part::Day, com::String(), start, runOn});
    }
    if (!end.isNull()) {
        // The leading space is needed just when a start precedes it; an end alone gives "to end".
        const bool after = runOn && !parts.empty();
        parts.push_back({Part::Bold,
                         !runOn      ? com::String(thru)
                             : after ? com::String::formatted(" %s ", thru)
                                     : com::String::formatted("%s ", thru),
                         {},
                         after});
        parts.push_back({Part::Day, com::String(), end, runOn});
    }
    return parts;
}

com::String TableWriter::joined(std::span<const Part> parts)
{
    com::String all;
    for (const Part& part : parts) {
        // Comparing addresses finds the first part, which gets no space before it.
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
