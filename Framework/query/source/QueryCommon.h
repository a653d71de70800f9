// What the sources of the query model share: the two outcomes, interned names, the direction of
// bound parameters, and the source names that the internal checks report.
#pragma once

#include <cstdint>
#include <string>

#include "containers/comAtom.h"
#include "formats/xmlItem.h"
#include "schema/FrameworkSourceXml.h"
#include "system/comArgument.h"

namespace framework::querycommon {

inline com::Success* succeeded() { return &com::Success::succeeded; }
inline com::Success* failed() { return &com::Success::failed; }
inline com::Atom* atom(char const* text) { return com::Atom::intern(text); }

// The name with its first character in lower case ("Enrolment" gives "enrolment"): the name a
// query or variable over a table takes when it is given none.
inline com::Atom* lowerInitial(com::Atom* name)
{
    std::string text = com::Atom::text(name);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = char(text[0] - 'A' + 'a');
    return com::Atom::intern(text.c_str());
}

// The ODBC direction of every parameter a query binds: input only.
inline constexpr std::int16_t inputParameter = 1;

inline constexpr char const* querySource = "Framework/source/ModelOfQuery";
inline constexpr char const* fieldSource = "Framework/source/ModelOfQueryField";
inline constexpr char const* sortSource = "Framework/source/ModelOfQuerySort";
inline constexpr char const* conditionSource = "Framework/source/ModelOfQueryCondition";

// The child elements of an element, each with a source of its own, in document order; any other
// child but attributes and comments (text) is "Unexpected Element".
template <class Visit>
void eachChildElement(::xml::Item* element, Visit visit)
{
    ::xml::Item::Iterate walk(element);
    ::xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == ::xml::Attribute || kind == ::xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind == ::xml::Element)
            visit(at.source(), item->name());
        else
            at->error("Unexpected Element");
    }
}

// The attributes of an element that holds nothing else, each with a source of its own; any other
// child but comments is "Unexpected element".
template <class Visit>
void eachAttributeOnly(::xml::Item* element, Visit visit)
{
    ::xml::Item::Iterate walk(element);
    ::xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == ::xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind == ::xml::Attribute)
            visit(at.source(), item->name());
        else
            at->error("Unexpected element");
    }
}

}  // namespace framework::querycommon
