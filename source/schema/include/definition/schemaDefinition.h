// The application's schema, declared through the builder: choice lists, classifications and
// tables with the handles by which the rest of the program reaches them (schemaHandles.h).
#pragma once

#include "definition/schemaHandles.h"

namespace com {
class Clock;
}

namespace framework {
class Framework;
class FrameworkBuilder;
}  // namespace framework

namespace schema {

// Declares the whole schema into the builder's framework and sets every handle. Runs once, on the
// GUI thread, from the application's defineFramework; a failure leaves by exception.
void define(framework::FrameworkBuilder& builder);
// The same at the moment given: reporting years run to the year after it.
void define(framework::FrameworkBuilder& builder, const com::Clock& now);

// A schema the shell could not build (its framework null) because the catalogue lacks one of its
// classifications stops start-up: "Classification not found in catalogue!" with the line
// " - Classification: %s".
void requireFramework(const framework::Framework* built);

// The last start-up step of an application whose schema this is (a framework::FrameworkApplication,
// which the definition does not depend on): the shell builds the schema through defineFramework,
// and a catalogue that lacks one of its classifications stops start-up, where the shell alone
// would go on to the login with no schema.
template <class Application>
void initializeFramework(Application& application)
{
    application.initializeBuiltInFramework();
    requireFramework(application.framework());
}

}  // namespace schema
