// The application's schema, declared through the builder: choice lists, classifications and
// tables with the handles by which the rest of the program reaches them (schemaHandles.h).
#pragma once

#include "definition/schemaHandles.h"

namespace com {
class Clock;
}

namespace framework {
class FrameworkApplication;
class FrameworkBuilder;
}  // namespace framework

namespace schema {

// Declares the whole schema into the builder's framework and sets every handle. Runs once, on the
// GUI thread, from the application's defineFramework; a failure leaves by exception.
void define(framework::FrameworkBuilder& builder);
// The same at the moment given: reporting years run to the year after it.
void define(framework::FrameworkBuilder& builder, const com::Clock& now);

// The last start-up step of an application whose schema this is: the shell builds the schema
// through defineFramework, and a catalogue that lacks one of its classifications stops start-up
// with "Classification not found in catalogue!" and the line " - Classification: %s", where the
// shell alone would go on to the login with no schema.
void initializeFramework(framework::FrameworkApplication& application);

}  // namespace schema
