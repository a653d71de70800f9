// What the sources of the schema model share: the two outcomes and the test of an element's or
// attribute's name.
#pragma once

#include <cstring>

#include "containers/comAtom.h"
#include "core/comText.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfObject.h"
#include "system/comArgument.h"

namespace framework::schemacommon {

inline com::Success* succeeded() { return &com::Success::succeeded; }
inline com::Success* failed() { return &com::Success::failed; }

inline bool named(com::Atom const* atom, char const* text) { return atom->equalsText(text, int(std::strlen(text))); }

// Whether a field's name is another name with a capital first letter made small ("colour" for
// "Colour"), as a field named after the choice or table it takes is.
inline bool namedAfter(com::Atom const* field, com::Atom const* other)
{
    const int length = com::Atom::length(other);
    if (com::Atom::length(field) != length)
        return false;
    if (length == 0)
        return true;
    const char* own = com::Atom::text(field);
    const char* theirs = com::Atom::text(other);
    const char first = theirs[0] >= 'A' && theirs[0] <= 'Z' ? char(theirs[0] - 'A' + 'a') : theirs[0];
    return own[0] == first && std::memcmp(own + 1, theirs + 1, size_t(length - 1)) == 0;
}

// com::Atom::compare's order (the null name first) of a listed model's name against a new one's,
// compared in place: a load places each of its tables and fields by walking those placed before,
// and most names differ in their first letter.
inline int compareNames(com::Atom const* listed, com::Atom const* name)
{
    if (listed == name)
        return 0;
    if (!listed || !name)
        return int(listed != nullptr) - int(name != nullptr);
    const char* listedText = com::Atom::text(listed);
    const char* text = com::Atom::text(name);
    if (*listedText != *text)
        return int(static_cast<unsigned char>(*listedText)) - int(static_cast<unsigned char>(*text));
    return std::strcmp(listedText, text);
}

// A name's words spaced as a title ("firstName" gives "First Name"), written straight from the
// atom's text: a load titles every field it reads.
inline com::String spacedWords(com::Atom const* name)
{
    const char* text = com::Atom::text(name);
    const int length = com::Atom::length(name);
    int inserted = 0;
    if (!com::measureSpacedWords(text, length, inserted))
        return com::String(text, length);
    com::String::Ref* ref = com::String::Ref::create(length + inserted);
    ref->setLength(int(com::writeSpacedWords(ref->characters(), text, length) - ref->characters()));
    return com::String(ref);
}

// The "name" attribute of an element that takes no other, read as a name with a lower-case first
// letter: "Unexpected attribute" at any other, "Name already set" at a second; a name that `taken`
// answers true for fails at once with `duplicate` at the object, no name with "Name is missing".
template <class Taken>
com::Success* readOnlyName(ModelOfObject const* object, com::Atom*& name, Taken taken, char const* duplicate)
{
    FrameworkSourceXml::Children walk(object->xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        if (!named(attribute->name(), "name")) {
            at->error("Unexpected attribute");
            continue;
        }
        if (name) {
            at->error("Name already set");
            continue;
        }
        com::Atom* read = nullptr;
        if (at->readName(nullptr, read, false) != succeeded())
            continue;
        if (taken(read))
            return object->error(duplicate);
        name = read;
    }
    if (!name)
        return object->error("Name is missing");
    return succeeded();
}

}  // namespace framework::schemacommon
