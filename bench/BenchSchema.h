// The application's schema defined in memory over the shipped catalogue (VANTO_CATALOGUE), as the
// start-up step defines it, for the benchmarks that work on it.
#pragma once

#include "builder/FrameworkBuilder.h"
#include "core/comObject.h"
#include "definition/schemaDefinition.h"
#include "formula/FieldCompiler.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"

namespace bench {

// The catalogue is opened into the caller's holder, which keeps it for as long as the schema is
// used; the definition itself (the part a benchmark may time) is the callback `timed` is given.
template <class Timed>
com::Retained<framework::Framework> defineSchema(com::Retained<cat::Schema>& catalogue, Timed timed)
{
    catalogue = cat::Schema::create(com::String(VANTO_CATALOGUE));
    framework::ModelOfClassification::setCatalogue(catalogue);
    framework::installBuiltIns();
    com::Retained<framework::Framework> schema;
    com::AutoreleaseScope scope;
    timed([&] {
        framework::FrameworkBuilder builder;
        schema = builder.framework();
        framework::ModelOfClassification::bindCatalogue();
        schema::define(builder);
        schema->completeNames();
    });
    return schema;
}

}  // namespace bench
