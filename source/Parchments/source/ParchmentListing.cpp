/*
 * Helpers that turn a parchment kind into captions, checked references and search fields, and open
 * a row's page by name. The two search lookups chain: searchTypeOf gives the type field that
 * typeNameOf then looks inside. A wrong form or a missing field throws e::Assertion, so callers
 * need not test what they get back.
 */
#include "ParchmentListing.h"

#include "Parchments/ParchmentEventGrid.h"

#include "Application/PageFactories.h"
#include "core/comException.h"
#include "records/StringValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace parchmentlisting {

com::String kindCaption(const Parchment& kind, const char* pattern)
{
    return com::String::formatted(pattern, kind.tableName());
}

void startPageByName(fabrication::EntryStart& start, const char* name, std::int32_t identity)
{
    // Tested before the arguments are filled, so a row without an identity makes no page and
    // starts no process.
    if (identity == 0)
        return;
    PageArguments arguments;
    arguments.number = identity;
    start.startPageInProcess(PageFactories::makePage(name, arguments));
}

void trimmedText(fabrication::TableWriter& out, const com::String& text)
{
    // trimRight works in place and the parameter is const, hence the copy; leading blanks stay.
    com::String kept = text;
    kept.trimRight();
    out.text(kept);
}

const Parchment& plainKind(const Parchment& kind)
{
    if (kind.hasTypeTable())
        throw e::Assertion("!kind.hasTypeTable()", __FILE__, __LINE__);
    return kind;
}

const Parchment& typedKind(const Parchment& kind)
{
    if (!kind.hasTypeTable())
        throw e::Assertion("kind.hasTypeTable()", __FILE__, __LINE__);
    return kind;
}

fabrication::ReferValue& searchTypeOf(SearchAlter& search, const Parchment& kind)
{
    fabrication::ReferValue* type = nullptr;
    // The kind's own S_type descriptor selects the field; the pointer is followed only after the
    // lookup succeeded.
    if (!search.findValueOf(type, kind.S_type.get()))
        throw e::Assertion("search.findValueOf(type, kind.S_type)", __FILE__, __LINE__);
    return *type;
}

fabrication::StringValue& typeNameOf(fabrication::ReferValue& type, const Parchment& kind)
{
    fabrication::StringValue* name = nullptr;
    if (!type.findValueOf(name, kind.T_name.get()))
        throw e::Assertion("type.findValueOf(name, kind.T_name)", __FILE__, __LINE__);
    return *name;
}

std::string typeFieldHeading(const Parchment& kind)
{
    return std::string("{") + com::Atom::text(kind.P_->name()) + "." + com::Atom::text(kind.P_type->name()) + "}";
}

}  // namespace parchmentlisting

void startParchmentListPage(fabrication::EntryStart& start, const char* name, std::int32_t identity)
{
    parchmentlisting::startPageByName(start, name, identity);
}
