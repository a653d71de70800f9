// Helpers of the schema definition's tests: an application whose schema is the application's own,
// the records of the schema's data file, and the schema built once for the test program over the
// shipped catalogue.
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "containers/comAtom.h"
#include "definition/schemaDefinition.h"
#include "schema/Framework.h"
#include "values/comCalendar.h"

namespace schemadefinitiontest {

// The shell's test application with the schema's own definition and start-up check.
class SchemaApplication : public shelltest::TestApplication {
public:
    void initializeFramework() override { schema::initializeFramework(*this); }
    void defineFramework(framework::FrameworkBuilder& builder) override { schema::define(builder); }
};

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

#if defined(VANTO_CATALOGUE)
// What the application started over the shipped catalogue needs for as long as it lives. It keeps
// what it builds retained, so the test that starts it may drain its own pools.
struct Started {
    Started() : line("--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\"") { application.initialize(); }

    shelltest::PrivateFolders folders;
    shelltest::CommandLine line;
    SchemaApplication application;
};

inline std::unique_ptr<Started> started;

// Releases the started application before the program's own statics go.
class ReleaseStarted : public ::testing::Environment {
public:
    void TearDown() override { started.reset(); }
};

inline ::testing::Environment* const releaseStarted = ::testing::AddGlobalTestEnvironment(new ReleaseStarted);

// The application, started once for the test program over the shipped catalogue, whose schema
// the tests read.
inline SchemaApplication& builtApplication()
{
    if (!started)
        started = std::make_unique<Started>();
    return started->application;
}
inline framework::Framework* builtSchema() { return builtApplication().framework(); }
#endif

}  // namespace schemadefinitiontest
