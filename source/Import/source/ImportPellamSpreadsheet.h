// The walk of the site's OpenDocument spreadsheets (the activity report and the engagement
// export): elements found by name among an element's children, and a paragraph's plain text.
#pragma once

#include <cstring>

#include "core/comString.h"
#include "formats/xmlItem.h"

namespace pellamsheet {

inline bool isElement(const xml::Item* item, const char* name)
{
    return item->type() == xml::Element && std::strcmp(item->nameText(), name) == 0;
}

// The first child element of the name (`first`), or the next sibling element of it; null when
// there is none.
inline xml::Item* nextElement(xml::Item* item, const char* name, bool first)
{
    for (xml::Item* at = first ? item->first() : item->next(); at != nullptr; at = at->next())
        if (isElement(at, name))
            return at;
    return nullptr;
}

// The text of an element without markup inside it (attributes aside); false when it holds any.
inline bool takeText(const xml::Item* element, com::String& text)
{
    text = com::String();
    const xml::Item* found = nullptr;
    for (const xml::Item* at = element->first(); at != nullptr; at = at->next()) {
        if (at->type() == xml::Attribute)
            continue;
        if (at->type() != xml::Text || found != nullptr)
            return false;
        found = at;
    }
    if (found != nullptr)
        text = found->value();
    return true;
}

// The rows of a table.
inline int rowCount(xml::Item* table)
{
    int rows = 0;
    for (xml::Item* row = nextElement(table, "table:table-row", true); row != nullptr;
         row = nextElement(row, "table:table-row", false))
        ++rows;
    return rows;
}

}  // namespace pellamsheet
