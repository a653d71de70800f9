// The base of every object the schema model is made of: the Framework itself, tables, fields,
// choices, classifications, queries, formulas, content nodes and report statements.
//
// A model object remembers where it was declared: it retains its FrameworkSource (null for an
// object built in code) and reports its errors there, so that they name the file, line and column.
// The source is released by dealloc, before the destructor runs; subclasses drop their own
// references in their dealloc and then call this one.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "schema/FrameworkSource.h"

namespace framework {

class ModelOfObject : public com::Object {
public:
    // The source may be null.
    explicit ModelOfObject(FrameworkSource* source);

    FrameworkSource* source() const { return _source; }

    // Report at the object's source and answer com::Success::failed; e::Assertion "_source!=0"
    // for an object without a source.
    com::Success* error(com::String const& message) const;
    com::Success* errorFormat(char const* format, ...) const __attribute__((format(printf, 2, 3)));
    // The XML item the source stands on (e::Assertion "FrameworkSource is not XML!" for a source
    // of a report template).
    ::xml::Item* xml() const;

    void dealloc() override;

private:
    com::Retained<FrameworkSource> _source;
};

}  // namespace framework
