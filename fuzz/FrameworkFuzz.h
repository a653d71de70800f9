// What the framework file targets share: the bytes read as an XML document named "Fuzz.xml" and
// its first element, the root a framework is made on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/comException.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"

namespace fuzz {

// The document's first element, or null when the XML reader refuses the bytes or finds none, or
// for more than 64 KiB (a framework file's faults show long before). The document lives in the
// current autorelease scope.
inline xml::Item* frameworkRoot(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 16))
        return nullptr;
    xml::Item* document;
    try {
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(size));
        stream->writeAll(data, int32_t(size));
        stream->seekFromBeginning(0);
        document = xml::Item::read(stream, nullptr, com::Atom::intern("Fuzz.xml"), 1, false);
    } catch (com::Exception&) {
        return nullptr;
    }
    xml::Item* root = document->first();
    while (root && root->type() != xml::Element)
        root = root->next();
    return root;
}

}  // namespace fuzz
