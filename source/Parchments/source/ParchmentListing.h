// What the register and the not-sent lists share: the kind's captions, the pages a row opens by
// name, the checks of a kind's form, and the search record's type field of a typed kind.
#pragma once

#include <cstdint>

#include "Events/EventPrinting.h"
#include "entries/EntryPage.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/TableWriter.h"

namespace parchmentlisting {

// The pattern with the kind's table name for its "%s" ("{%s} Register").
com::String kindCaption(const Parchment& kind, const char* pattern);
// The page of that name for the row's identity in a new process; nothing for 0.
void startPageByName(fabrication::EntryStart& start, const char* name, std::int32_t identity);
// A fixed-width column's padding is no content.
void trimmedText(fabrication::TableWriter& out, const com::String& text);
// The kind, when it has the form asked for (e::Assertion otherwise).
const Parchment& plainKind(const Parchment& kind);
const Parchment& typedKind(const Parchment& kind);
// The search record's field of the kind's type, and the type's name inside it.
fabrication::ReferValue& searchTypeOf(SearchAlter& search, const Parchment& kind);
fabrication::StringValue& typeNameOf(fabrication::ReferValue& type, const Parchment& kind);
// The heading of the column of the parchment's type field ("{Letter.type}").
std::string typeFieldHeading(const Parchment& kind);

}  // namespace parchmentlisting
