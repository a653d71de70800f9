// The schema's version against its structure: an existing database is upgraded only when its
// stored version is older than the schema's, so a change of tables, columns, keys or choice items
// that keeps the version would never reach the databases already made. Each version's structure
// fingerprint (the digest of the structure document) is recorded in data/versions.tsv.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "SchemaDefinitionSupport.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "schema/Framework.h"

namespace schema_version_test {

const char* const VersionsFile = "source/schema/data/versions.tsv";

// The fingerprint recorded for each version: lines of "version<TAB>fingerprint<TAB>what changed",
// "#" lines aside.
std::map<int, std::string> recordedFingerprints()
{
    std::ifstream file(std::string(VANTO_SOURCE_DIR) + "/" + VersionsFile);
    std::map<int, std::string> recorded;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::stringstream fields(line);
        std::string version, fingerprint;
        std::getline(fields, version, '\t');
        std::getline(fields, fingerprint, '\t');
        recorded[std::stoi(version)] = fingerprint;
    }
    return recorded;
}

TEST(SchemaVersion, TheStructureIsTheOneRecordedForTheVersion)
{
    framework::Framework* schema = schemadefinitiontest::builtSchema();
    ASSERT_TRUE(schema);
    com::AutoreleaseScope scope;
    com::String hash;
    schema->ddlHash(hash);
    const std::string fingerprint = hash.text();
    const int version = schema->version();
    std::map<int, std::string> recorded = recordedFingerprints();
    ASSERT_FALSE(recorded.empty()) << VersionsFile << " is missing or empty";

    for (const auto& [each, itsFingerprint] : recorded) {
        if (each != version) {
            EXPECT_NE(fingerprint, itsFingerprint)
                << "The schema's structure is that of version " << each << ", yet its version is " << version;
        }
    }
    auto current = recorded.find(version);
    ASSERT_NE(recorded.end(), current) << "No structure fingerprint is recorded for the schema's version " << version
                                       << ": add the line \"" << version << "\\t" << fingerprint
                                       << "\\t(what changed)\" to " << VersionsFile << ".";
    EXPECT_EQ(current->second, fingerprint)
        << "The schema's structure changed but its version is still " << version << ". Databases of version " << version
        << " would never be upgraded to it. Raise the version on the \"version\" line of "
           "source/schema/data/schema.tsv to "
        << version + 1 << " (tools/schema-generate), add the upgrade step that existing databases need to "
        << "the application's upgrade hooks where rows must be moved or filled, and add the line \"" << version + 1
        << "\\t" << fingerprint << "\\t(what changed)\" to " << VersionsFile << ".";
    EXPECT_EQ(version, recorded.rbegin()->first)
        << "The newest version recorded in " << VersionsFile << " is not the schema's.";
}

}  // namespace schema_version_test
