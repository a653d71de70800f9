// The schema's own application for the tests that start it through the shell: the shell's test
// application with the schema's definition and its start-up check.
#pragma once

#include "ShellTestSupport.h"
#include "definition/schemaDefinition.h"

namespace schemadefinitiontest {

class SchemaApplication : public shelltest::TestApplication {
public:
    void initializeFramework() override { schema::initializeFramework(*this); }
    void defineFramework(framework::FrameworkBuilder& builder) override { schema::define(builder); }
};

}  // namespace schemadefinitiontest
