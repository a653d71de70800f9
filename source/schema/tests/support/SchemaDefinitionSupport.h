// Helpers of the schema definition's tests: the records of the schema's data file, the schema built
// once for the test program over the shipped catalogue as the shell builds it (no shell needed),
// and a database made for it as a sign-in makes one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "builder/FrameworkBuilder.h"
#include "containers/comAtom.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/IdentifierCounter.h"
#include "definition/schemaDefinition.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcDatabase.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace schemadefinitiontest {

// One framework lives at a time (the builder of a second fills the first): the schema a test
// program builds once for its tests without an application (builtSchema) goes before an
// application builds its own, and is built again when a test asks for it after. Its generation
// counts the builds, so that what was prepared for an earlier one (a shared database's choice
// identities) is prepared again.
inline std::function<void()> releaseBuiltSchema = [] {};
inline int builtGeneration = 0;

// The words of a natural name, blank-separated; empty for none.
inline std::string words(com::Atomi::Chain const* chain)
{
    std::string text;
    for (; chain; chain = chain->next())
        text += (text.empty() ? "" : " ") + std::string(com::Atomi::text(chain->atom()));
    return text;
}

// A line of the expected listing (read from the schema's description) as the schema has it: it
// mends two faults of the description. Reporting years run to the year after the current one, and
// the register's password is wide enough for its protected form.
inline void mendListing(std::string& line)
{
    if (line.find("column year number range=2000..2020 ") != std::string::npos) {
        com::Calendar today;
        today.setNow();
        line.replace(line.find("range=2000..2020"), 16,
                     "range=2000.." + std::to_string(std::max(2020, int(today.year) + 1)));
    }
    if (line.find("column pass string length=30 sample=placeholder ") != std::string::npos)
        line.replace(line.find("length=30"), 9, "length=250");
}

// The records of the data file whose first field is the kind given, each split at its tabs.
inline std::vector<std::vector<std::string>> dataRecords(const std::string& kind)
{
    std::ifstream file(std::string(VANTO_SOURCE_DIR) + "/source/schema/data/schema.tsv");
    std::vector<std::vector<std::string>> records;
    std::string line;
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t'))
            fields.push_back(field);
        if (!fields.empty() && fields[0] == kind)
            records.push_back(fields);
    }
    return records;
}

// Makes the structure of a new database as a sign-in does (the creation job, the choice items,
// the default identifiers: FrameworkApplication::prepareDatabase), under three steps of the
// progress. With a key, the structure is a copy of what the job made once in the run for that key
// (testsupport::prepareFromTemplate).
inline void prepareDatabase(framework::Framework* schema, odbc::Database* database, com::Progress* progress,
                            testsupport::Server server = testsupport::Server::MariaDB, const std::string& name = {},
                            const std::string& key = {})
{
    com::AutoreleaseScope scope;
    com::Progress* structure = progress->nextStep();
    auto job = [&] { framework::CreateDatabaseJob(schema, nullptr).run(database->alterCommand(), structure, {}); };
    if (key.empty())
        job();
    else
        testsupport::prepareFromTemplate(server, name, key, job);
    progress->nextStep();
    std::vector<framework::ModelOfChoice*> choices;
    framework::Framework::Choices::Iterate walk(schema);
    while (framework::ModelOfChoice* choice = walk.next())
        choices.push_back(choice);
    framework::ModelOfChoice::loadItems(database->batchCommand(), choices);
    progress->nextStep();
    framework::IdentifierCounter::createDefaults(schema, database->queryCommand());
}

#if defined(VANTO_CATALOGUE)
// The schema over the shipped catalogue, built as the shell builds it at start-up: the catalogue
// open for the classifications, the function library and the field compiler installed, the schema
// declared through the builder. It keeps what it builds retained, so the test that builds it may
// drain its own pools.
struct BuiltSchema {
    BuiltSchema()
    {
        com::AutoreleaseScope scope;
        catalogue = cat::Schema::create(VANTO_CATALOGUE);
        framework::ModelOfClassification::setCatalogue(catalogue);
        framework::installBuiltIns();
        framework::FrameworkBuilder builder;
        made = builder.framework();
        schema::define(builder);
        made->completeNames();
    }
    ~BuiltSchema()
    {
        made.clear();
        if (framework::ModelOfClassification::catalogue() == catalogue)
            framework::ModelOfClassification::setCatalogue(nullptr);
    }

    com::Retained<cat::Schema> catalogue;
    com::Retained<framework::Framework> made;
};

inline std::unique_ptr<BuiltSchema> built;

// Releases the schema before the program's own statics go.
class ReleaseBuilt : public ::testing::Environment {
public:
    void TearDown() override { built.reset(); }
};

inline ::testing::Environment* const releaseBuilt = ::testing::AddGlobalTestEnvironment(new ReleaseBuilt);

// The schema, built once for the test program while no application builds its own.
inline framework::Framework* builtSchema()
{
    if (!built) {
        built = std::make_unique<BuiltSchema>();
        ++builtGeneration;
        releaseBuiltSchema = [] { built.reset(); };
    }
    return built->made;
}
#endif

}  // namespace schemadefinitiontest
